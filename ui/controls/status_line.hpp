#pragma once
// A status bar with one simple text. A new text is painted before the setter
// returns, because the caller may block the window for a while next.

#include <QStatusBar>

class QLabel;

namespace termwerk::ui {

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent);

    QString SimpleText() const;
    void SetSimpleText(const QString& text);

private:
    QLabel* text_;
};

}  // namespace termwerk::ui
