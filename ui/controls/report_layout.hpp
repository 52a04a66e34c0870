#pragma once
// The layout of the report: lines that do not fit wrap after a "+" or "*"
// that joins two groups, never inside a group, so that "Q =" stays with its
// first group and every visual line holds whole terms. The expressions have
// no blanks to break at, and Qt's own line breaking would cut them anywhere.
//
// Only where the lines break changes: the document's text, and so what is
// copied or read out, stays as it is. Where no such place fits on a line,
// Qt's own break stands.

#include <QPlainTextDocumentLayout>
#include <vector>

namespace termwerk::ui {

class ReportLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit ReportLayout(QTextDocument* document);

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Where a line of this text may end: after a "+" or "*" outside every
    // parenthesis, and after the blanks that follow it. Ascending.
    static std::vector<int> GroupBreaks(const QString& text);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    void Rewrap(QTextBlock block) const;
};

}  // namespace termwerk::ui
