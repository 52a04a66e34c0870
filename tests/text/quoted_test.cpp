#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "text/quoted.hpp"

namespace termwerk::text {

namespace {

std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

}  // namespace

TEST(Quoted, EscapesAndCutsWithoutBreakingACharacter)
{
    struct Case {
        std::string text;
        std::size_t limit;
        std::string quoted;
    };
    const Case cases[] = {
        {"", 32, "\"\""},
        {std::string(32, 'a'), 32, '"' + std::string(32, 'a') + '"'},
        {std::string(33, 'a'), 32, '"' + std::string(32, 'a') + "…\""},
        {std::string(31, 'a') + "\n", 32, '"' + std::string(31, 'a') + "…\""},  // no half escape
        {"äöüß", 32, "\"äöüß\""},
        {Repeat("ä", 40), 32, '"' + Repeat("ä", 32) + "…\""},  // one character each
        {"a\"b\\c", 32, "\"a\\\"b\\\\c\""},
        {"\xff\xc0\xaf", 32, "\"\\xFF\\xC0\\xAF\""},  // not UTF-8; overlong
        {"\xed\xa0\x80", 32, "\"\\xED\\xA0\\x80\""},  // a surrogate
        {"\xc3", 32, "\"\\xC3\""},                    // cut short
        {"x\xe2\x80\x8by", 32, "\"x\\u{200B}y\""},    // zero width space
        {"\x01\x1b\x7f\t", 32, "\"\\x01\\e\\x7F\\t\""},
        // The PLA reader's limit for words from a file.
        {std::string(40, 'a'), 40, '"' + std::string(40, 'a') + '"'},
        {std::string(41, 'a'), 40, '"' + std::string(40, 'a') + "…\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Quoted(c.text, c.limit), c.quoted);
    }
}

TEST(IsPrintableUtf8, AcceptsOnlyVisibleCharacters)
{
    struct Case {
        std::string text;
        bool printable;
    };
    const Case cases[] = {
        {"x_1[0]", true},
        {"Größe", true},
        {"a b", false},  // a blank
        {"a\x7f", false},
        {"\xc2\x85", false},          // C1 control NEL
        {"\xc3", false},              // cut short
        {"\xe0\x80\x80", false},      // overlong
        {"\xed\xa0\x80", false},      // a surrogate
        {"Q\xe2\x80\xae", false},     // U+202E turns the rest of the line round
        {"\xe2\x81\xa6Q", false},     // U+2066, an isolate
        {"\xe2\x80\x8b", false},      // zero-width space
        {"\xf5\x80\x80\x80", false},  // no UTF-8 lead byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsPrintableUtf8(c.text), c.printable) << c.text;
    }
}

TEST(QuotedGerman, EscapesLikeQuotedBetweenGermanMarks)
{
    EXPECT_EQ(QuotedGerman("ä"), "„ä“");
    EXPECT_EQ(QuotedGerman("\xc2\x9b"), "„\\u{009B}“");
    EXPECT_EQ(QuotedGerman("\xe2\x80\xae"), "„\\u{202E}“");
    EXPECT_EQ(QuotedGerman("\xf5"), "„\\xF5“");
}

TEST(CharacterAt, TakesAWholeSequenceOrOneByte)
{
    struct Case {
        std::string text;
        std::size_t pos;
        std::string character;
    };
    const Case cases[] = {
        {"aäb", 1, "ä"},
        {"a\xe2\x88\xa7"
         "b",
         1, "\xe2\x88\xa7"},
        {"\xf5\x80\x80", 0, "\xf5"},  // 0xF5 leads no sequence: not three bytes
        {"\xe2\x88", 0, "\xe2"},      // cut short
        {"ab", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharacterAt(c.text, c.pos), c.character) << c.text;
}

}  // namespace termwerk::text
