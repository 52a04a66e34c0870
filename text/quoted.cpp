/*
 * Walks UTF-8 text one character at a time, either to build a quotation of limited width or to
 * examine single characters. Everything rests on one decoder that reports a sequence's byte
 * length, with 0 for bytes it does not accept. The quoting loop asks for each character's escaped
 * form, adds it while the width allows, and moves on by the bytes used. No state outlives a call.
 */
#include "text/quoted.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace termwerk::text {

namespace {

// Length of the UTF-8 sequence at text[i] and its code point, or 0 when the
// bytes there are not well-formed UTF-8 (overlong forms and surrogates count
// as malformed).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp)
{
    // Plain char may be signed; a lead such as 0xC3 would then be negative and miss every range
    // below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    struct Form {
        unsigned char firstLead, lastLead, leadBits;
        std::size_t length;
        char32_t min;  // smaller code points in this form are overlong
    };
    // ASCII and continuation bytes match no row, so they give length 0 and callers must treat
    // ASCII themselves. 0xC0 and 0xC1 could only begin overlong forms.
    static constexpr Form kForms[] = {
        {0xC2, 0xDF, 0x1F, 2, 0x80},
        {0xE0, 0xEF, 0x0F, 3, 0x800},
        {0xF0, 0xF4, 0x07, 4, 0x10000},
    };
    const unsigned char lead = byte(i);
    const Form* form = nullptr;
    for (const Form& f : kForms) {
        if (lead >= f.firstLead && lead <= f.lastLead) {
            form = &f;
        }
    }
    if (form == nullptr) {
        return 0;
    }
    const std::size_t length = form->length;
    const char32_t min = form->min;
    cp = lead & form->leadBits;
    // Tested before the loop, so that a sequence cut off by the end of the text is not read past
    // it.
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Six bits per continuation byte: for C3 A4 the lead leaves 3, and (3 << 6) | 0x24 gives
        // 0xE4, "ä".
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // E0 80 80 passes the lead and continuation tests but decodes to 0, below the minimum 0x800.
    // `cp` is already overwritten here, so callers must look at the length first.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// C1 controls, and the invisible format characters that reorder or hide text
// (bidirectional overrides and isolates, zero-width characters).
bool IsHiddenControl(char32_t cp)
{
    return (cp >= 0x80 && cp <= 0x9F) || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF;
}

std::string Hex(const char* format, std::uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, static_cast<unsigned>(value));
    return buffer;
}

// The escaped form of the character at text[i], its byte length in `used`
// and its width on screen in `width`.
std::string Shown(std::string_view text, std::size_t i, std::size_t& used, std::size_t& width)
{
    const char c = text[i];
    used = 1;
    switch (c) {
    case '\n': width = 2; return "\\n";
    case '\r': width = 2; return "\\r";
    case '\t': width = 2; return "\\t";
    case '\x1B': width = 2; return "\\e";
    case '"': width = 2; return "\\\"";
    case '\\': width = 2; return "\\\\";
    default: break;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        width = 4;
        return Hex("\\x%02X", byte);
    }
    if (byte < 0x80) {
        width = 1;
        return std::string(1, c);
    }
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, i, cp);
    // Only one byte is used up, so the next is tried afresh: C3 followed by "A" shows as \xC3 and
    // then A.
    if (length == 0) {
        width = 4;
        return Hex("\\x%02X", byte);
    }
    used = length;
    if (IsHiddenControl(cp)) {
        std::string escaped = Hex("\\u{%04X}", static_cast<std::uint32_t>(cp));
        width = escaped.size();
        return escaped;
    }
    width = 1;
    return std::string(text.substr(i, length));
}

}  // namespace

namespace {

std::string QuotedBetween(std::string_view text, std::size_t limit, std::string_view open, std::string_view close)
{
    std::string quoted(open);
    std::size_t shownWidth = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t used = 0;
        std::size_t width = 0;
        const std::string piece = Shown(text, i, used, width);
        // Tested before the piece is added, so an escape is never split. With limit 4, "abc" and a
        // newline reach 3 + 2 = 5 and give abc…; the ellipsis and the quotation marks are not
        // counted.
        if (shownWidth + width > limit) {
            quoted += "…";
            break;
        }
        quoted += piece;
        shownWidth += width;
        i += used;
    }
    quoted += close;
    return quoted;
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t limit) { return QuotedBetween(text, limit, "\"", "\""); }

std::string QuotedGerman(std::string_view text, std::size_t limit) { return QuotedBetween(text, limit, "„", "“"); }

std::string_view CharacterAt(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return {};
    char32_t cp = 0;
    // At least one byte, so a caller that advances by the result's size always moves on.
    return text.substr(pos, std::max<std::size_t>(DecodeUtf8(text, pos, cp), 1));
}

bool IsPrintableUtf8(std::string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Blanks, controls and DEL fall through to the decoder, which gives 0 for ASCII and so
        // rejects them. Empty text passes.
        if (byte > ' ' && byte < 0x7F) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t length = DecodeUtf8(text, i, cp);
        if (length == 0 || IsHiddenControl(cp)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace termwerk::text
