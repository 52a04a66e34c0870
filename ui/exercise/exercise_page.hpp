#pragma once
// The page "Übung": a series of KV-map exercises from a seed, answered by
// drawing loops on the map or by typing an expression, graded against the
// proved minimum with one sentence per mistake, with the solution on
// request, the score of the series and the series as a PDF worksheet.
//
// The page keeps its state in values: the series' parameters and
// exercises, the learner's progress, the minimum of the exercise shown.

#include <QFrame>
#include <optional>
#include <vector>

#include "exact/minimum.hpp"
#include "exercise/grading.hpp"
#include "exercise/progress.hpp"
#include "exercise/series.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace termwerk::ui {

class ExerciseMapModel;
class ExerciseMapView;

class ExercisePage : public QFrame {
    Q_OBJECT
public:
    explicit ExercisePage(QWidget* parent = nullptr);

    // Controls; the page owns them.
    QSpinBox* SeedSpin = nullptr;
    QSpinBox* CountSpin = nullptr;
    QSpinBox* VariablesSpin = nullptr;
    QCheckBox* FreeCheck = nullptr;
    QRadioButton* DnfButton = nullptr;
    QRadioButton* KnfButton = nullptr;
    QPushButton* NewButton = nullptr;     // "Neue Aufgabe"
    QPushButton* RandomButton = nullptr;  // "Zufällige Serie"
    QLabel* ProgressLabel = nullptr;      // "Aufgabe 4 von 10, 3 richtig"
    QLabel* TaskLabel = nullptr;
    ExerciseMapView* Map = nullptr;
    QListWidget* LoopList = nullptr;
    QPushButton* RemoveButton = nullptr;  // "Schleife entfernen"
    QLineEdit* ExpressionEdit = nullptr;
    QPushButton* CheckButton = nullptr;     // "Prüfen"
    QPushButton* SolutionButton = nullptr;  // "Lösung zeigen"
    QListWidget* VerdictList = nullptr;
    QPushButton* SheetButton = nullptr;  // "Arbeitsblatt speichern …"

    const ExerciseMapModel& MapModel() const { return *model_; }
    ExerciseMapModel& MapModel() { return *model_; }
    const exercise::SeriesParams& Params() const { return params_; }
    const exercise::SeriesProgress& Progress() const { return progress_; }
    const exercise::Exercise& Current() const;
    // The parameters the controls show.
    exercise::SeriesParams ChosenParams() const;

    // Writes the series the controls show as a PDF worksheet; false when
    // the file cannot be written.
    bool SaveWorksheet(const QString& path) const;

private:
    void CreateControls(QWidget& panel);
    void BindControls();

    void StartSeries(const exercise::SeriesParams& params);
    void ShowExercise();
    void NewExercise();
    void RandomSeries();
    void Check();
    void ShowSolution();
    void ShowGrade(const QString& answer, const exercise::Grade& grade);
    void LoopsChanged();
    void SaveWorksheetAs();
    // The score line and which buttons work now.
    void UpdateControls();

    ExerciseMapModel* model_;
    exercise::SeriesParams params_;
    std::vector<exercise::Exercise> series_;
    exercise::SeriesProgress progress_;
    exact::ExactResult minimum_;
    std::vector<exercise::Finding> findings_;
    // The loops the shown verdict graded; none when it graded a typed
    // expression or there is no verdict.
    std::optional<std::vector<exact::RowSet>> checkedLoops_;
    bool solutionShown_ = false;
};

// Adds the page to the notebook just before `before` (the page "Help").
ExercisePage* CreateExercisePage(QTabWidget& notebook, QWidget* before);

}  // namespace termwerk::ui
