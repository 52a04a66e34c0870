#include "report.hpp"

namespace termwerk::minimise {

const std::string Separator(161, '-');

std::string JoinLiterals(const engine::Term& term, char op)
{
    std::string joined;
    for (std::size_t i = 0; i < term.size(); ++i) {
        if (i > 0) {
            joined += op;
        }
        joined += term[i];
    }
    return joined;
}

namespace detail {

void StripBlanks(std::string& text) { std::erase(text, ' '); }

}  // namespace detail

namespace {

// "(a*b*c) + (a*b*C)": every term in full, parenthesised.
std::string CanonicalLine(const char* start, const engine::TermTable& terms, int count, char op, const char* between)
{
    std::string line = start;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += between;
        }
        line += '(';
        line += JoinLiterals(terms[static_cast<std::size_t>(i)], op);
        line += ')';
    }
    return line;
}

// "(a*b) + C": merged terms without their blanks; a single literal bare.
std::string MinimisedLine(const char* start, const engine::TermTable& terms, int count, char op, const char* between)
{
    std::string line = start;
    for (int i = 0; i < count; ++i) {
        std::string term = terms[static_cast<std::size_t>(i)];
        detail::StripBlanks(term);
        const std::string joined = JoinLiterals(term, op);
        if (i > 0) {
            line += between;
        }
        if (joined.size() < 2) {
            line += joined;
        } else {
            line += '(';
            line += joined;
            line += ')';
        }
    }
    return line;
}

}  // namespace

std::string CanonicalDnfLine(const engine::TermTable& terms, int count)
{
    return CanonicalLine("Q =  ", terms, count, '*', " + ");
}

std::string CanonicalKnfLine(const engine::TermTable& terms, int count)
{
    return CanonicalLine("Q = ", terms, count, '+', " * ");
}

std::string MinimisedDnfLine(const engine::TermTable& terms, int count)
{
    if (count > 0 && terms[0].find_first_not_of(' ') == std::string::npos) {
        return "Q = 1";  // everything merged into the constant one
    }
    return MinimisedLine("Q =  ", terms, count, '*', " + ");
}

std::string MinimisedKnfLine(const engine::TermTable& terms, int count)
{
    return MinimisedLine("Q = ", terms, count, '+', " * ");
}

void LoadExpression(ReportRun& run, const std::string& line)
{
    run.ExprBuffer = line.substr(line.find('=') + 1);
    detail::StripBlanks(run.ExprBuffer);
}

namespace {

struct BlockTexts {
    const char* heading;
    const std::string* canonical;
    bool clause;
    std::string (*minimisedLine)(const engine::TermTable& terms, int count);
    const char* reducedHeading;    // after at least one operand was dropped
    const char* unreducedHeading;  // when none was
};

// Writes the heading, the canonical line and the reduced minimised line. The
// headings are the program's own texts, spelling included.
engine::TermTable ReportBlock(std::vector<std::string>& report, int n, ReportRun& run, const BlockTexts& texts,
                              const engine::TermTable& terms, int count, ReduceStep reduce)
{
    report.push_back(texts.heading);
    report.push_back(*texts.canonical);
    LoadExpression(run, texts.minimisedLine(terms, count));
    const std::vector<bool> kept = reduce(terms, count, n, texts.clause);
    engine::TermTable left;
    for (int i = 0; i < count; ++i) {
        if (kept[static_cast<std::size_t>(i)]) {
            left.push_back(terms[static_cast<std::size_t>(i)]);
        }
    }
    const bool reduced = static_cast<int>(left.size()) < count;
    if (reduced) {
        LoadExpression(run, texts.minimisedLine(left, static_cast<int>(left.size())));
    }
    report.push_back(reduced ? texts.reducedHeading : texts.unreducedHeading);
    report.push_back("Q = " + run.ExprBuffer);
    report.push_back(Separator);
    return left;
}

}  // namespace

namespace detail {

engine::TermTable ReportDnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
                            const engine::TermTable& terms, int count, ReduceStep reduce)
{
    return ReportBlock(report, n, run,
                       {"Disjuktive Normalform (ODER-Normalform):", &canonicalLine, false, MinimisedDnfLine,
                        "Mnimierte disjuktive Normalform:", "Mnimierte disjuktive Normalform:"},
                       terms, count, reduce);
}

engine::TermTable ReportKnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
                            const engine::TermTable& terms, int count, ReduceStep reduce)
{
    return ReportBlock(report, n, run,
                       {"Kojuktive Normalform (UND-Normalform):", &canonicalLine, true, MinimisedKnfLine,
                        "Mnimierte konjutive Normalform:", "Mnimierte kojuntive Normalform:"},
                       terms, count, reduce);
}

}  // namespace detail

}  // namespace termwerk::minimise
