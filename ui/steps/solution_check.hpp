#pragma once
// "Lösung prüfen": a line for an expression in the report's notation, a
// button (Enter in the line does the same) and the verdict in plain German
// under them. Bad text gets the reader's message, and the character it
// stumbled on is selected in the line, where the typing goes on.
//
// The verdict is also the line's accessible description: the focus stays in
// the line after Enter, and a screen reader speaks a changed description of
// the focused control, not a change of a label elsewhere.
//
// It only reads the function it is given; nothing typed here reaches the table.

#include <QGroupBox>

#include "exact/checker.hpp"
#include "exact/function.hpp"
#include "pages/window_minimum.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace termwerk::ui {

class SolutionCheck : public QGroupBox {
    Q_OBJECT
public:
    explicit SolutionCheck(pages::MinimumSource minimum, QWidget* parent = nullptr);

    // The function answers are checked against, and the form read first for
    // an expression that is both a product and a sum. Clears the verdict,
    // which was about the function before.
    void SetFunction(const exact::TruthFunction& f, exact::Form form);

    void Check();

    QLineEdit* Ausdruck_Edit = nullptr;
    QPushButton* Pruefen_Button = nullptr;
    QLabel* Urteil_Label = nullptr;
    // Holds the verdict; scrolls when it has more lines than fit.
    QScrollArea* Urteil_Area = nullptr;

private:
    // The three lines on the notations an answer may use.
    static QString NotationText();
    QPalette Muted() const;
    void MarkError(std::size_t bytePosition);
    void ShowVerdict(const QString& text, bool error);

    pages::MinimumSource minimum_;
    exact::TruthFunction function_;
    exact::Form form_ = exact::Form::Dnf;
};

}  // namespace termwerk::ui
