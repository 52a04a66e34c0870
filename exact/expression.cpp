#include "exact/expression.hpp"

#include <cctype>
#include <initializer_list>
#include <span>

#include "text/counted.hpp"
#include "text/quoted.hpp"

namespace termwerk::exact {

namespace {

// Recursive descent over
//   sum     = product { or product }
//   product = factor { [and] factor }
//   factor  = { not } (letter | "0" | "1") { "'" } | "(" sum ")"
// building a small tree whose nodes carry their value on every row, so the
// text is read and evaluated in one pass. The first error ends the reading.
struct Node {
    enum class Kind { Literal, Constant, And, Or } kind = Kind::Constant;
    int variable = 0;      // Literal: 0 for A
    bool positive = true;  // Literal: upper case; Constant: 1
    std::vector<int> children;
    std::size_t begin = 0, end = 0;  // source span, parentheses included
    RowSet value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The 1-based character number of byte `pos`, counting a UTF-8 sequence as
// one character.
std::size_t CharacterNumber(std::string_view text, std::size_t pos)
{
    std::size_t number = 1;
    for (std::size_t i = 0; i < pos && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++number;
    return number;
}

// The signs of each operator, the one list the reader and HasLearnersSign
// share. AND and OR start with the report's own '*' and '+'; every other sign
// is a learners' sign, and a text with any of them names its variables in
// either case: who writes a' or a&b means the variable a, not the report's
// "a is 0".
constexpr std::string_view kAndSigns[] = {"*", "&", "·", "∧"};
constexpr std::string_view kOrSigns[] = {"+", "|", "∨"};
constexpr std::string_view kPrefixNotSigns[] = {"!", "/", "~", "¬"};
constexpr std::string_view kPostfixNot = "'";

bool HasAnyOf(std::string_view text, std::span<const std::string_view> signs)
{
    for (const std::string_view sign : signs)
        if (text.find(sign) != std::string_view::npos)
            return true;
    return false;
}

bool HasLearnersSign(std::string_view text)
{
    return HasAnyOf(text, std::span(kAndSigns).subspan(1)) || HasAnyOf(text, std::span(kOrSigns).subspan(1)) ||
           HasAnyOf(text, kPrefixNotSigns) || text.find(kPostfixNot) != std::string_view::npos;
}

// The character at `pos` quoted for a message, escaped as every echo is.
std::string Quoted(std::string_view text, std::size_t pos) { return text::QuotedGerman(text::CharacterAt(text, pos)); }

std::string VariableRange(int n)
{
    const char last = static_cast<char>('A' + n - 1);
    if (n == 1)
        return "nur A und a";
    return std::string("nur A bis ") + last + " und a bis " + static_cast<char>(last - 'A' + 'a');
}

class Reader {
public:
    Reader(std::string_view text, int n) : text_(text), n_(n), all_(RowSet::All(n)), names_(HasLearnersSign(text)) {}

    std::optional<ParseError> error;
    std::vector<Node> nodes;
    int highest = -1;

    // The root node, or -1 after an error.
    int ReadAll()
    {
        if (text_.size() > kMaxExpressionLength) {
            Fail(kMaxExpressionLength,
                 "Der Ausdruck ist zu lang: höchstens " + std::to_string(kMaxExpressionLength) + " Zeichen.");
            return -1;
        }
        SkipBlanks();
        if (Peek() == 'Q') {
            const std::size_t q = pos_;
            ++pos_;
            SkipBlanks();
            if (Peek() != '=') {
                Fail(q, "„Q“ an Stelle " + Where(q) + " ist keine Variable; nur „Q =“ am Anfang ist erlaubt.");
                return -1;
            }
            ++pos_;
            SkipBlanks();
        }
        if (AtEnd()) {
            Fail(pos_, "Der Ausdruck ist leer.");
            return -1;
        }
        const int root = ReadSum(0);
        if (error)
            return -1;
        if (!AtEnd()) {
            if (Peek() == ')')
                Fail(pos_, "Zur schließenden Klammer an Stelle " + Where(pos_) + " fehlt die öffnende.");
            else
                Unexpected();
            return -1;
        }
        return root;
    }

private:
    std::string Where(std::size_t pos) const { return std::to_string(CharacterNumber(text_, pos)); }
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    // The length of the sign among `signs` that starts at pos_, or 0.
    template <std::size_t N>
    std::size_t SignAt(const std::string_view (&signs)[N]) const
    {
        for (const std::string_view sign : signs)
            if (text_.substr(pos_).starts_with(sign))
                return sign.size();
        return 0;
    }
    std::size_t AndAt() const { return SignAt(kAndSigns); }
    std::size_t OrAt() const { return SignAt(kOrSigns); }
    std::size_t NotAt() const { return SignAt(kPrefixNotSigns); }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[pos_]))
            ++pos_;
    }
    void Fail(std::size_t pos, std::string message)
    {
        if (!error)
            error = ParseError{pos, std::move(message)};
    }
    // The character at pos_ cannot stand where it is.
    void Unexpected()
    {
        const char c = Peek();
        const int upper = std::toupper(static_cast<unsigned char>(c));
        if (upper >= 'A' && upper <= 'H')
            Fail(pos_, "Die Variable " + std::string(1, c) + " an Stelle " + Where(pos_) + " gibt es bei " +
                           text::Counted(n_, "Variable", "Variablen") + " nicht (" + VariableRange(n_) + ").");
        else if (std::isalpha(static_cast<unsigned char>(c)))
            Fail(pos_, "Unbekannte Variable „" + std::string(1, c) + "“ an Stelle " + Where(pos_) + " (" +
                           VariableRange(n_) + ").");
        else if (c == '=')
            Fail(pos_, "Das Gleichheitszeichen an Stelle " + Where(pos_) + " ist nur in „Q =“ am Anfang erlaubt.");
        else
            Fail(pos_, "Unerwartetes Zeichen " + Quoted(text_, pos_) + " an Stelle " + Where(pos_) + ".");
    }

    int Add(Node node)
    {
        nodes.push_back(std::move(node));
        return static_cast<int>(nodes.size()) - 1;
    }

    // `op` is the operator just read (its position), or npos at the start of
    // a sum; it names the place of a missing operand.
    int ReadSum(int depth, std::size_t opening = std::string_view::npos)
    {
        const int first = ReadProduct(depth, opening);
        if (error || OrAt() == 0)
            return first;
        Node sum;
        sum.kind = Node::Kind::Or;
        sum.begin = nodes[static_cast<std::size_t>(first)].begin;
        sum.value = nodes[static_cast<std::size_t>(first)].value;
        sum.children.push_back(first);
        while (!error && OrAt() != 0) {
            const std::size_t op = pos_;
            pos_ += OrAt();
            SkipBlanks();
            const int next = ReadProduct(depth, op);
            if (error)
                return -1;
            sum.value |= nodes[static_cast<std::size_t>(next)].value;
            sum.children.push_back(next);
        }
        sum.end = nodes[static_cast<std::size_t>(sum.children.back())].end;
        return Add(std::move(sum));
    }

    bool StartsFactor() const
    {
        const char c = Peek();
        return c == '(' || c == '0' || c == '1' || std::isalpha(static_cast<unsigned char>(c)) || NotAt() != 0;
    }

    int ReadProduct(int depth, std::size_t op)
    {
        const int first = ReadFactor(depth, op);
        if (error || (AndAt() == 0 && !StartsFactor()))
            return first;
        Node product;
        product.kind = Node::Kind::And;
        product.begin = nodes[static_cast<std::size_t>(first)].begin;
        product.value = nodes[static_cast<std::size_t>(first)].value;
        product.children.push_back(first);
        while (!error && (AndAt() != 0 || StartsFactor())) {
            std::size_t star = std::string_view::npos;
            if (AndAt() != 0) {
                star = pos_;
                pos_ += AndAt();
                SkipBlanks();
            }
            const int next = ReadFactor(depth, star);
            if (error)
                return -1;
            product.value &= nodes[static_cast<std::size_t>(next)].value;
            product.children.push_back(next);
        }
        product.end = nodes[static_cast<std::size_t>(product.children.back())].end;
        return Add(std::move(product));
    }

    void MissingOperand(std::size_t op)
    {
        if (op == std::string_view::npos || op >= text_.size()) {
            if (Peek() == ')')
                Fail(pos_, "Vor der schließenden Klammer an Stelle " + Where(pos_) + " fehlt ein Operand.");
            else
                Unexpected();
            return;
        }
        const std::string what = text_[op] == '(' ? "der öffnenden Klammer" : Quoted(text_, op);
        if (AtEnd())
            Fail(pos_, "Nach " + what + " an Stelle " + Where(op) + " fehlt ein Operand.");
        else if (Peek() == ')')
            Fail(pos_, "Nach " + what + " an Stelle " + Where(op) + " fehlt vor der schließenden Klammer ein Operand.");
        else if (OrAt() != 0 || AndAt() != 0)
            Fail(pos_,
                 "Nach " + what + " an Stelle " + Where(op) + " fehlt ein Operand vor " + Quoted(text_, pos_) + ".");
        else
            Unexpected();
    }

    int ReadFactor(int depth, std::size_t op)
    {
        Node node;
        node.begin = pos_;
        bool negated = false;
        std::size_t sign = std::string_view::npos;
        while (NotAt() != 0) {
            sign = pos_;
            negated = !negated;
            pos_ += NotAt();
            SkipBlanks();
        }
        const char c = Peek();
        if (sign != std::string_view::npos && c == '(') {
            Fail(sign, NotOnGroup(sign));
            return -1;
        }
        if (sign != std::string_view::npos && !(c == '0' || c == '1' || std::isalpha(static_cast<unsigned char>(c)))) {
            MissingOperand(sign);
            return -1;
        }
        if (c == '0' || c == '1') {
            node.kind = Node::Kind::Constant;
            node.positive = c == '1';
            ++pos_;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            const int variable = std::toupper(static_cast<unsigned char>(c)) - 'A';
            if (variable >= n_) {
                Unexpected();
                return -1;
            }
            node.kind = Node::Kind::Literal;
            node.variable = variable;
            // Without any negation sign in the text, case is the negation.
            node.positive = names_ || std::isupper(static_cast<unsigned char>(c)) != 0;
            highest = std::max(highest, variable);
            ++pos_;
        } else if (c == '(') {
            const std::size_t open = pos_;
            if (depth >= kMaxExpressionDepth) {
                Fail(open, "Zu viele Klammern ineinander an Stelle " + Where(open) + " (höchstens " +
                               std::to_string(kMaxExpressionDepth) + ").");
                return -1;
            }
            ++pos_;
            SkipBlanks();
            if (Peek() == ')') {
                Fail(pos_, "Leere Klammer an Stelle " + Where(open) + ".");
                return -1;
            }
            const int inner = ReadSum(depth + 1, open);
            if (error)
                return -1;
            if (Peek() != ')') {
                if (AtEnd())
                    Fail(open, "Die Klammer an Stelle " + Where(open) + " wird nicht geschlossen.");
                else
                    Unexpected();
                return -1;
            }
            ++pos_;
            Node& group = nodes[static_cast<std::size_t>(inner)];
            group.begin = open;
            group.end = pos_;
            SkipBlanks();
            if (Peek() == kPostfixNot.front()) {
                Fail(pos_, NotOnGroup(pos_));
                return -1;
            }
            return inner;
        } else {
            MissingOperand(op);
            return -1;
        }
        node.end = pos_;
        SkipBlanks();
        while (Peek() == kPostfixNot.front()) {
            negated = !negated;
            node.end = ++pos_;
            SkipBlanks();
        }
        if (negated)
            node.positive = !node.positive;
        if (node.kind == Node::Kind::Constant)
            node.value = node.positive ? all_ : RowSet{};
        else
            node.value = RowSet::WithBit(n_ - 1 - node.variable, node.positive) & all_;
        return Add(std::move(node));
    }

    std::string NotOnGroup(std::size_t sign) const
    {
        return "Das Zeichen " + Quoted(text_, sign) + " an Stelle " + Where(sign) +
               " verneint nur eine Variable, keine Klammer.";
    }

    std::string_view text_;
    int n_;
    RowSet all_;
    bool names_;  // letters name variables in either case; negation by sign only
    std::size_t pos_ = 0;
};

// The leaves under `node` through nodes of one kind ("(A*B)*C" -> A, B, C).
void Flatten(const std::vector<Node>& nodes, int node, Node::Kind kind, std::vector<int>& out)
{
    const Node& x = nodes[static_cast<std::size_t>(node)];
    if (x.kind != kind) {
        out.push_back(node);
        return;
    }
    for (const int child : x.children)
        Flatten(nodes, child, kind, out);
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (!IsBlank(c))
            out += c;
    return out;
}

// The cube of a product of literals (`product`) or of the rows a clause of
// literals is 0 on; nullopt when the node is not such a product/clause or
// holds a variable in both cases (then it is a constant, not a cube). A
// literal written a second time goes to `repeated` as written.
std::optional<Cube> CubeOf(const std::vector<Node>& nodes, int node, int n, bool product, int& literals,
                           std::string_view text, std::string& repeated)
{
    std::vector<int> leaves;
    Flatten(nodes, node, product ? Node::Kind::And : Node::Kind::Or, leaves);
    Cube cube;
    for (const int leaf : leaves) {
        const Node& x = nodes[static_cast<std::size_t>(leaf)];
        if (x.kind != Node::Kind::Literal)
            return std::nullopt;
        const auto bit = static_cast<std::uint8_t>(1 << (n - 1 - x.variable));
        // A clause is 0 where each of its literals is 0.
        const bool one = x.positive == product;
        if ((cube.care & bit) != 0) {
            if (((cube.value & bit) != 0) != one)
                return std::nullopt;
            if (repeated.empty())
                repeated = WithoutBlanks(text.substr(x.begin, x.end - x.begin));
        }
        cube.care |= bit;
        if (one)
            cube.value |= bit;
        ++literals;
    }
    return cube;
}

// The reading as a sum of products (product = true: terms joined by '+',
// each a product of literals) or a product of sums.
std::optional<ParsedExpression::Reading> ReadingOf(const std::vector<Node>& nodes, int root, int n, bool products,
                                                   std::string_view text)
{
    const Node& top = nodes[static_cast<std::size_t>(root)];
    ParsedExpression::Reading reading;
    if (top.kind == Node::Kind::Constant) {
        // 1 = the sum with the empty product; 0 = the product with the empty clause.
        if (top.positive == products) {
            reading.terms.push_back(Cube{});
            reading.term_texts.push_back(top.positive ? "1" : "0");
            reading.repeated_literals.emplace_back();
        }
        return reading;
    }
    std::vector<int> terms;
    Flatten(nodes, root, products ? Node::Kind::Or : Node::Kind::And, terms);
    for (const int term : terms) {
        std::string repeated;
        const auto cube = CubeOf(nodes, term, n, products, reading.literals, text, repeated);
        if (!cube)
            return std::nullopt;
        const Node& x = nodes[static_cast<std::size_t>(term)];
        reading.terms.push_back(*cube);
        reading.term_texts.push_back(WithoutBlanks(text.substr(x.begin, x.end - x.begin)));
        reading.repeated_literals.push_back(std::move(repeated));
    }
    return reading;
}

// The tree in the report's notation: upper case for the variable, lower
// case for its negation, products in parentheses inside a sum and sums in
// parentheses inside a product.
std::string Written(const std::vector<Node>& nodes, int node, Node::Kind outer)
{
    const Node& x = nodes[static_cast<std::size_t>(node)];
    switch (x.kind) {
    case Node::Kind::Constant: return x.positive ? "1" : "0";
    case Node::Kind::Literal: return std::string(1, static_cast<char>((x.positive ? 'A' : 'a') + x.variable));
    case Node::Kind::And:
    case Node::Kind::Or: break;
    }
    const char sign = x.kind == Node::Kind::And ? '*' : '+';
    std::string text;
    for (const int child : x.children) {
        if (!text.empty())
            text += sign;
        text += Written(nodes, child, x.kind);
    }
    const bool nested = outer == Node::Kind::And || outer == Node::Kind::Or;
    return nested && outer != x.kind ? "(" + text + ")" : text;
}

}  // namespace

std::variant<ParsedExpression, ParseError> ParseExpression(std::string_view text, int n)
{
    if (n < 1 || n > 8)
        return ParseError{0, "Die Anzahl der Variablen muss zwischen 1 und 8 liegen."};
    Reader reader(text, n);
    const int root = reader.ReadAll();
    if (reader.error)
        return *reader.error;

    ParsedExpression parsed;
    parsed.highest_variable = reader.highest;
    parsed.value = reader.nodes[static_cast<std::size_t>(root)].value;
    parsed.as_sum_of_products = ReadingOf(reader.nodes, root, n, true, text);
    parsed.as_product_of_sums = ReadingOf(reader.nodes, root, n, false, text);
    parsed.reading = Written(reader.nodes, root, Node::Kind::Constant);
    if (reader.nodes[static_cast<std::size_t>(root)].kind == Node::Kind::Constant)
        parsed.shape = ParsedExpression::Shape::Constant;
    else if (parsed.as_sum_of_products)
        parsed.shape = ParsedExpression::Shape::SumOfProducts;
    else if (parsed.as_product_of_sums)
        parsed.shape = ParsedExpression::Shape::ProductOfSums;
    const auto& plain = parsed.as_sum_of_products ? parsed.as_sum_of_products : parsed.as_product_of_sums;
    if (plain) {
        parsed.terms = plain->terms;
        parsed.term_texts = plain->term_texts;
    }
    return parsed;
}

std::optional<ParsedExpression::Reading> ReadCover(std::string_view text, int n, Form form)
{
    const auto parsed = ParseExpression(text, n);
    const auto* expression = std::get_if<ParsedExpression>(&parsed);
    if (!expression)
        return std::nullopt;
    return form == Form::Dnf ? expression->as_sum_of_products : expression->as_product_of_sums;
}

}  // namespace termwerk::exact
