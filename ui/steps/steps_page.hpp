#pragma once
// The page "Lösungsweg": how the proved minimum of the table's function is
// found, step by step, with the prime chart as it stands after the step
// chosen in the list, and a line where a learner's own answer is graded.
//
// It follows the table's output column: a change while the page is shown is
// worked out at once, a change while it is hidden only marks it out of date,
// and showing it works it out then.

#include <QFrame>
#include <functional>
#include <memory>
#include <vector>

#include "exact/minimum.hpp"
#include "ui/controls/radio_group.hpp"
#include "ui/steps/chart_model.hpp"
#include "ui/steps/solution_check.hpp"
#include "pages/step_texts.hpp"
#include "pages/window_minimum.hpp"

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableView;

namespace termwerk::ui {

class StepsPage : public QFrame {
    Q_OBJECT
public:
    using FunctionSource = std::function<exact::TruthFunction()>;
    StepsPage(FunctionSource source, pages::MinimumSource minimum, QWidget* parent = nullptr);

    // The table changed.
    void FunctionChanged();
    exact::Form ChosenForm() const;

    RadioGroup* Form_RadioGroup = nullptr;
    QLabel* Funktion_Label = nullptr;
    QGroupBox* Schritte_GroupBox = nullptr;
    QListWidget* Schritte_ListBox = nullptr;
    QGroupBox* Erlaeuterung_GroupBox = nullptr;
    QPlainTextEdit* Erlaeuterung_Memo = nullptr;
    QGroupBox* Tafel_GroupBox = nullptr;
    QTableView* Tafel_Grid = nullptr;
    PrimeChartModel* Chart = nullptr;
    QLabel* Legende_Label = nullptr;
    SolutionCheck* Pruefen_GroupBox = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls(QWidget& panel);
    void Recompute();
    void ShowEntry(int index);

    FunctionSource source_;
    pages::MinimumSource minimum_;
    bool outOfDate_ = true;
    std::vector<pages::StepEntry> entries_;
};

}  // namespace termwerk::ui
