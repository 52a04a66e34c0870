#include "report.hpp"

#include "engine/evaluate.hpp"
#include "engine/reduce.hpp"

std::string DnfText;
std::string KnfText;
std::string Separator;

void BuildSeparator()
{
    Separator.clear();
    for (int i = 0; i < 161; ++i) {
        Separator += "-";
    }
}

std::string JoinLiterals(const Term& term, char op)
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

void StripBlanks(std::string& text) { std::erase(text, ' '); }

namespace {

struct BlockTexts {
    const char* heading;
    const std::string* canonical;
    char separator;
    const char* reducedHeading;    // after at least one operand was dropped
    const char* unreducedHeading;  // when none was
};

// Writes the heading, the canonical line and the reduced expression of
// ExprBuffer. The headings are the program's own texts, spelling included.
void ReportBlock(MinimiseWindow& window, const BlockTexts& texts)
{
    const int n = window.VariableCount();
    window.AppendReportLine(texts.heading);
    window.AppendReportLine(*texts.canonical);
    const std::string saved = "Q = " + ExprBuffer;
    if (ReduceExpression(n, texts.separator) > 0) {
        window.AppendReportLine(texts.reducedHeading);
        window.AppendReportLine("Q = " + ExprBuffer);
    } else {
        window.AppendReportLine(texts.unreducedHeading);
        window.AppendReportLine(saved);
    }
    window.AppendReportLine(Separator);
}

}  // namespace

void ReportDnf(MinimiseWindow& window)
{
    ReportBlock(window, {"Disjuktive Normalform (ODER-Normalform):", &DnfText, '+',
                         "Mnimierte disjuktive Normalform:", "Mnimierte disjuktive Normalform:"});
}

void ReportKnf(MinimiseWindow& window)
{
    ReportBlock(window, {"Kojuktive Normalform (UND-Normalform):", &KnfText, '*',
                         "Mnimierte konjutive Normalform:", "Mnimierte kojuntive Normalform:"});
}
