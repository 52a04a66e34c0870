/*
 * Both public functions walk a text from left to right with the same two checks, PrintableAscii
 * for one byte and Utf8Length for a longer sequence. They differ when both fail: QuotedInput
 * writes that byte as an escape and goes on, IsPrintableUtf8 answers false. A blank passes only in
 * QuotedInput.
 */
#include "pla/quoted.hpp"

#include <cstdint>

namespace {

// Length of the valid UTF-8 sequence of a non-ASCII character starting at
// text[i], or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    // 0x80 to 0xBF can only continue a sequence, and 0xC0 and 0xC1 could only begin an overlong
    // form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07U;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text; without this check the loop below would read past
    // it.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80U)
            return 0;
        // Six bits per byte: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        code = (code << 6) | (byte(i + k) & 0x3FU);
    }
    // Overlong forms, UTF-16 surrogates and code points past U+10FFFF.
    if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) || (code >= 0xD800 && code <= 0xDFFF) ||
        code > 0x10FFFF)
        return 0;
    // C1 control characters.
    if (code >= 0x80 && code < 0xA0)
        return 0;
    return length;
}

// Bytes from 0x80 up fail whether char is signed (negative) or unsigned (above 0x7F).
bool PrintableAscii(char c) { return c > ' ' && c < 0x7F; }

}  // namespace

std::string QuotedInput(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    static const char* const kHex = "0123456789ABCDEF";
    std::string out = "\"";
    std::size_t shown = 0;
    std::size_t i = 0;
    while (i < text.size() && shown < kShown) {
        const char c = text[i];
        if (PrintableAscii(c) || c == ' ') {
            out += c;
            ++i;
        } else if (const std::size_t length = Utf8Length(text, i); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            const auto byte = static_cast<std::uint8_t>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xFU];
            ++i;
        }
        // Counts characters, not bytes written: a two-byte letter and a four-character escape each
        // count as one.
        ++shown;
    }
    // A text of exactly 40 characters is complete and gets no ellipsis.
    if (i < text.size())
        out += "…";
    return out + "\"";
}

bool IsPrintableUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        if (PrintableAscii(text[i])) {
            ++i;
        } else if (const std::size_t length = Utf8Length(text, i); length > 0) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}
