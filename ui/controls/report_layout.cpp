#include "report_layout.hpp"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace termwerk::ui {

ReportLayout::ReportLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

std::vector<int> ReportLayout::GroupBreaks(const QString& text)
{
    std::vector<int> breaks;
    int depth = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            depth = std::max(depth - 1, 0);
        else if (depth == 0 && (c == QLatin1Char('+') || c == QLatin1Char('*'))) {
            int after = i + 1;
            while (after < text.size() && text.at(after) == QLatin1Char(' '))
                ++after;
            if (after < text.size())
                breaks.push_back(after);
        }
    }
    return breaks;
}

QRectF ReportLayout::blockBoundingRect(const QTextBlock& block) const
{
    // A block without lines is laid out by the base on demand. The text
    // edit also has the base lay out blocks directly, so every block is
    // checked here, where painting and scrolling ask for it.
    if (block.isValid()) {
        if (block.layout()->lineCount() == 0)
            QPlainTextDocumentLayout::blockBoundingRect(block);
        Rewrap(block);
    }
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void ReportLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // The base lays out a changed block at once when the change stays
    // inside it; the others wait for blockBoundingRect.
    const QTextBlock last = document()->findBlock(from + charsAdded);
    for (QTextBlock block = document()->findBlock(from); block.isValid(); block = block.next()) {
        if (block.layout()->lineCount() > 0)
            Rewrap(block);
        if (block == last)
            break;
    }
}

void ReportLayout::Rewrap(QTextBlock block) const
{
    QTextLayout* layout = block.layout();
    if (layout->lineCount() <= 1)
        return;  // it fits: there is nothing to choose
    const std::vector<int> breaks = GroupBreaks(block.text());
    if (breaks.empty())
        return;
    const int length = static_cast<int>(block.text().size());
    // The last group break that fits between start and end, or -1.
    const auto lastBreak = [&breaks](int start, int end) {
        const auto fitting = std::upper_bound(breaks.begin(), breaks.end(), end);
        return fitting != breaks.begin() && *(fitting - 1) > start ? *(fitting - 1) : -1;
    };
    bool chosen = true;
    for (int i = 0; i + 1 < layout->lineCount() && chosen; ++i) {
        const QTextLine line = layout->lineAt(i);
        chosen = std::binary_search(breaks.begin(), breaks.end(), line.textStart() + line.textLength());
    }
    if (chosen)
        return;

    // The base's own measures: its line width and where its first line sits.
    const qreal width = layout->lineAt(0).width();
    const QPointF origin = layout->lineAt(0).position();
    qreal y = origin.y();
    // Laid out to fill each line to its end, then cut back to the last group
    // break on it; a group too long for a whole line is cut where it must.
    const QTextOption option = layout->textOption();
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    layout->setTextOption(anywhere);
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        const int start = line.textStart();
        const int end = start + line.textLength();
        if (end < length) {
            if (const int wanted = lastBreak(start, end); wanted > 0)
                line.setNumColumns(wanted - start);
        }
        line.setPosition(QPointF(origin.x(), y));
        y += line.height();
        if (line.leading() < 0)
            y += std::ceil(line.leading());
    }
    layout->endLayout();
    layout->setTextOption(option);

    const int lines = layout->lineCount();
    if (block.lineCount() != lines) {
        const int before = document()->lineCount();
        block.setLineCount(lines);
        if (document()->lineCount() != before)
            emit const_cast<ReportLayout*>(this)->documentSizeChanged(documentSize());
    }
}

}  // namespace termwerk::ui
