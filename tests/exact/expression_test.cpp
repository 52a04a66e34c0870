#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "exact/checker.hpp"
#include "exact/expression.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

namespace {

// The column of an expression's values ('0'/'1' per row), or the error as
// "@position: message".
std::string Read(const std::string& text, int n)
{
    const auto parsed = ParseExpression(text, n);
    if (const auto* error = std::get_if<ParseError>(&parsed))
        return "@" + std::to_string(error->position) + ": " + error->message;
    TruthFunction f;
    f.n = n;
    f.ones = std::get<ParsedExpression>(parsed).value;
    return ColumnText(f);
}

}  // namespace

TEST(ParseExpression, ValuesOnEveryRow)
{
    struct Row {
        const char* text;
        int n;
        std::string column;
    } const rows[] = {
        {"A", 1, "01"},
        {"a", 1, "10"},
        {"1", 2, "1111"},
        {"0", 2, "0000"},
        {"A*B", 2, "0001"},
        {"AB", 2, "0001"},
        {"a b", 2, "1000"},
        {"A+B", 2, "0111"},
        {"A+b*C", 3, "01001111"},  // AND binds tighter
        {"(A+b)*C", 3, "01000101"},
        {"(A+b)(a+B)", 2, "1001"},
        {"Q = (a*b)+(B*c)", 3, "11100010"},  // a report line as it is
        {"Q=a", 1, "10"},
        {"  ( ( A ) )  ", 1, "01"},
        {"A*a", 1, "00"},
        {"A", 8, std::string(128, '0') + std::string(128, '1')},  // A is the high bit
        {"H", 8,
         [] {
             std::string c;
             for (int i = 0; i < 128; ++i)
                 c += "01";
             return c;
         }()},
        {"a*b*c*d*e*f*g*h", 8, "1" + std::string(255, '0')},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Read(row.text, row.n), row.column) << row.text;
}

// The notations learners write, and how each is read: with a negation sign
// anywhere, letters name variables in either case; without one, the case is
// the negation as in the report.
TEST(ParseExpression, LearnersNotationsAndHowTheyAreRead)
{
    struct Row {
        const char* text;
        int n;
        std::string column;
        const char* reading;
    } const rows[] = {
        {"a'b'+Bc'", 3, "11100010", "(a*b)+(B*c)"},
        {"!a*!b", 2, "1000", "a*b"},
        {"!A*!B", 2, "1000", "a*b"},
        {"~a~b", 2, "1000", "a*b"},
        {"/a /b", 2, "1000", "a*b"},
        {"¬a", 1, "10", "a"},
        {"¬a ∧ b", 2, "0100", "a*B"},
        {"a' ∨ b", 2, "1101", "a+B"},
        {"a · b'", 2, "0010", "A*b"},
        {"ab'", 2, "0010", "A*b"},  // a negation sign makes "a" the variable A
        {"a''", 1, "01", "A"},      // negated twice
        {"!1 + A", 1, "01", "0+A"},
        {"(a | !b) & c", 3, "01000101", "(A+b)*C"},
        // A learner's operator also makes letters the variables' names.
        {"a&b", 2, "0001", "A*B"},
        {"a ∧ B | A", 2, "0011", "(A*B)+A"},
        // With only the report's signs its notation holds: ab is a = 0 and b = 0.
        {"ab + C", 3, "11010101", "(a*b)+C"},
        {"Q = (a*b)+(B*c)", 3, "11100010", "(a*b)+(B*c)"},
        {"((A))", 1, "01", "A"},
        {"(A*B)*C + (A+B)", 3, "00111111", "(A*B*C)+A+B"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Read(row.text, row.n), row.column) << row.text;
        const auto parsed = ParseExpression(row.text, row.n);
        if (const auto* e = std::get_if<ParsedExpression>(&parsed)) {
            EXPECT_EQ(e->reading, row.reading) << row.text;
            // The reading is in the report's notation and reads back the same.
            EXPECT_EQ(Read(e->reading, row.n), row.column) << row.text;
        }
    }
}

TEST(ParseExpression, BadTextNamesThePlace)
{
    struct Row {
        const char* text;
        int n;
        const char* error;  // "@byte offset: message"
    } const rows[] = {
        {"", 3, "@0: Der Ausdruck ist leer."},
        {"Q =  ", 3, "@5: Der Ausdruck ist leer."},
        {"A+", 3, "@2: Nach „+“ an Stelle 2 fehlt ein Operand."},
        {"A*", 3, "@2: Nach „*“ an Stelle 2 fehlt ein Operand."},
        {"A++B", 3, "@2: Nach „+“ an Stelle 2 fehlt ein Operand vor „+“."},
        {"+A", 3, "@0: Unerwartetes Zeichen „+“ an Stelle 1."},
        {"(A+B", 3, "@0: Die Klammer an Stelle 1 wird nicht geschlossen."},
        {"A+B)", 3, "@3: Zur schließenden Klammer an Stelle 4 fehlt die öffnende."},
        {"A*()", 3, "@3: Leere Klammer an Stelle 3."},
        {"(A+)", 3, "@3: Nach „+“ an Stelle 3 fehlt vor der schließenden Klammer ein Operand."},
        {")", 3, "@0: Vor der schließenden Klammer an Stelle 1 fehlt ein Operand."},
        {"A+D", 3, "@2: Die Variable D an Stelle 3 gibt es bei 3 Variablen nicht (nur A bis C und a bis c)."},
        {"b", 1, "@0: Die Variable b an Stelle 1 gibt es bei 1 Variable nicht (nur A und a)."},
        {"A+X", 3, "@2: Unbekannte Variable „X“ an Stelle 3 (nur A bis C und a bis c)."},
        {"A=B", 3, "@1: Das Gleichheitszeichen an Stelle 2 ist nur in „Q =“ am Anfang erlaubt."},
        {"Q A", 3, "@0: „Q“ an Stelle 1 ist keine Variable; nur „Q =“ am Anfang ist erlaubt."},
        {"A+2", 3, "@2: Unerwartetes Zeichen „2“ an Stelle 3."},
        {"ä+A", 3, "@0: Unerwartetes Zeichen „ä“ an Stelle 1."},
        {"A+ä", 3, "@2: Unerwartetes Zeichen „ä“ an Stelle 3."},
        {"äö+!", 3, "@0: Unerwartetes Zeichen „ä“ an Stelle 1."},
        // Bytes that could steer the terminal or the line's direction are escaped.
        {"!(A+B)", 2, "@0: Das Zeichen „!“ an Stelle 1 verneint nur eine Variable, keine Klammer."},
        {"(AB)'", 2, "@4: Das Zeichen „'“ an Stelle 5 verneint nur eine Variable, keine Klammer."},
        {"A+¬", 2, "@4: Nach „¬“ an Stelle 3 fehlt ein Operand."},
        {"A ∧∧ B", 2, "@5: Nach „∧“ an Stelle 3 fehlt ein Operand vor „∧“."},
        {"'A", 2, "@0: Unerwartetes Zeichen „'“ an Stelle 1."},
        {"A+\x01", 3, "@2: Unerwartetes Zeichen „\\x01“ an Stelle 3."},
        {"A+\xff", 3, "@2: Unerwartetes Zeichen „\\xFF“ an Stelle 3."},
        {"A+\xf5\x80\x80", 3, "@2: Unerwartetes Zeichen „\\xF5“ an Stelle 3."},
        {"A \xed\xa0\x80", 3, "@2: Unerwartetes Zeichen „\\xED“ an Stelle 3."},      // a surrogate
        {"A+\xc2\x9b", 3, "@2: Unerwartetes Zeichen „\\u{009B}“ an Stelle 3."},      // C1 control CSI
        {"A+\xe2\x80\xae", 3, "@2: Unerwartetes Zeichen „\\u{202E}“ an Stelle 3."},  // right-to-left override
        {"A+\xe2\x81\xa6", 3, "@2: Unerwartetes Zeichen „\\u{2066}“ an Stelle 3."},
        {"A \xe2\x80\xaa", 3, "@2: Unerwartetes Zeichen „\\u{202A}“ an Stelle 3."},
        {"A äB", 3, "@2: Unerwartetes Zeichen „ä“ an Stelle 3."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Read(row.text, row.n), row.error) << row.text;
}

TEST(ParseExpression, LimitsOfLengthAndNesting)
{
    const std::string deep =
        std::string(kMaxExpressionDepth + 1, '(') + "A" + std::string(kMaxExpressionDepth + 1, ')');
    EXPECT_EQ(Read(deep, 1), "@200: Zu viele Klammern ineinander an Stelle 201 (höchstens 200).");
    const std::string fits = std::string(kMaxExpressionDepth, '(') + "A" + std::string(kMaxExpressionDepth, ')');
    EXPECT_EQ(Read(fits, 1), "01");
    EXPECT_EQ(Read(std::string(kMaxExpressionLength + 1, 'A'), 1),
              "@10000: Der Ausdruck ist zu lang: höchstens 10000 Zeichen.");
    EXPECT_EQ(Read(std::string(kMaxExpressionLength, 'A'), 1), "01");
}

// Random byte strings over the expression alphabet and a few others: the
// reader answers each with a value or an error inside the text, never more.
TEST(ParseExpression, AnyBytesGiveAValueOrAnError)
{
    const std::string alphabet = "AaBbCcHhQq01+*()= \t\xc3\xa4\xff#";
    std::mt19937 random(20261215);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[random() % alphabet.size()];
        const auto parsed = ParseExpression(text, 3);
        if (const auto* error = std::get_if<ParseError>(&parsed)) {
            EXPECT_LE(error->position, text.size()) << "seed 20261215, case " << i << ": " << text;
            EXPECT_FALSE(error->message.empty());
        }
    }
}

TEST(ParseExpression, ShapesAndTerms)
{
    struct Row {
        const char* text;
        ParsedExpression::Shape shape;
        std::vector<std::string> terms;
        bool both;  // also read the other way
    } const rows[] = {
        {"(a*b)+(B*c)", ParsedExpression::Shape::SumOfProducts, {"(a*b)", "(B*c)"}, false},
        {"a b + B c", ParsedExpression::Shape::SumOfProducts, {"ab", "Bc"}, false},
        {"(b+c)*(a+B)", ParsedExpression::Shape::ProductOfSums, {"(b+c)", "(a+B)"}, false},
        {"A", ParsedExpression::Shape::SumOfProducts, {"A"}, true},
        {"A*b", ParsedExpression::Shape::SumOfProducts, {"A*b"}, true},
        {"A+b", ParsedExpression::Shape::SumOfProducts, {"A", "b"}, true},
        {"1", ParsedExpression::Shape::Constant, {"1"}, true},
        {"0", ParsedExpression::Shape::Constant, {}, true},
        {"A*(B+c*A)", ParsedExpression::Shape::Other, {}, false},
        {"A*a+B", ParsedExpression::Shape::Other, {}, false},
        {"A+1", ParsedExpression::Shape::Other, {}, false},
    };
    for (const Row& row : rows) {
        const auto parsed = ParseExpression(row.text, 3);
        ASSERT_TRUE(std::holds_alternative<ParsedExpression>(parsed)) << row.text;
        const auto& e = std::get<ParsedExpression>(parsed);
        EXPECT_EQ(e.shape, row.shape) << row.text;
        EXPECT_EQ(e.term_texts, row.terms) << row.text;
        EXPECT_EQ(e.as_sum_of_products.has_value() && e.as_product_of_sums.has_value(), row.both) << row.text;
    }
    // A clause is held as the cube of rows it is 0 on: (b+c) is 0 on B*C, a on A.
    const auto parsed = ParseExpression("(b+c)*a", 3);
    const auto& knf = std::get<ParsedExpression>(parsed);
    ASSERT_TRUE(knf.as_product_of_sums);
    EXPECT_EQ(knf.as_product_of_sums->terms, (std::vector<Cube>{Cube{0b011, 0b011}, Cube{0b100, 0b100}}));
    EXPECT_EQ(knf.as_product_of_sums->literals, 3);
}

// The help's line on the learners' notation (also in --help and the manual
// page) names each sign the reader takes: every NOT form negates, every AND
// and OR sign is that operator, and each makes "a" the variable A.
TEST(ParseExpression, EverySignTheHelpNamesIsRead)
{
    const std::string line = kNotationLines[1];
    const std::string notPart = "NICHT ", andPart = "; UND auch ", orPart = "; ODER auch ";
    const std::size_t n0 = line.find(notPart), a0 = line.find(andPart), o0 = line.find(orPart);
    ASSERT_NE(n0, std::string::npos);
    ASSERT_NE(a0, std::string::npos);
    ASSERT_NE(o0, std::string::npos);
    ASSERT_EQ(line.back(), '.');
    const auto split = [](const std::string& list) {
        std::vector<std::string> items;
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t comma = std::min(list.find(", ", at), list.size());
            items.push_back(list.substr(at, comma - at));
            at = comma + 2;
        }
        return items;
    };
    const auto nots = split(line.substr(n0 + notPart.size(), a0 - n0 - notPart.size()));
    const auto ands = split(line.substr(a0 + andPart.size(), o0 - a0 - andPart.size()));
    const auto ors = split(line.substr(o0 + orPart.size(), line.size() - 1 - o0 - orPart.size()));
    EXPECT_EQ(nots.size(), 5u);
    EXPECT_EQ(ands.size(), 3u);
    EXPECT_EQ(ors.size(), 2u);
    struct Row {
        std::string text;
        int n;
        std::string column;
    };
    std::vector<Row> rows;
    for (const std::string& form : nots)  // "!a": the negation of the variable A
        rows.push_back({form, 1, "10"});
    for (const std::string& sign : ands)
        rows.push_back({"a" + sign + "b", 2, "0001"});
    for (const std::string& sign : ors)
        rows.push_back({"a" + sign + "b", 2, "0111"});
    for (const Row& row : rows)
        EXPECT_EQ(Read(row.text, row.n), row.column) << row.text;
}

}  // namespace termwerk::exact
