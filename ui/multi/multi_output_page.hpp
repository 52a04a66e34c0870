#pragma once
// The page "Mehrere Ausgänge": a truth table with several output columns,
// minimised together ("Bündelminimierung") in the background, with each
// output's expression, the terms several outputs share, the circuit's size
// alone against together, and a KV map per output.
//
// The page keeps its state in values: the table (pages::MultiTable), the
// file it came from, the last result shown. What it computes lives in
// pages/multi_output_page.hpp.

#include <QFrame>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/multi_output_page.hpp"
#include "pages/window_file.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTableWidget;
class QThread;
class QTimer;

namespace termwerk::ui {

class LargeOutputMap;
class MultiTableModel;
class OutputMaps;

class MultiOutputPage : public QFrame {
    Q_OBJECT
public:
    explicit MultiOutputPage(QWidget* parent = nullptr);
    ~MultiOutputPage() override;
    MultiOutputPage(const MultiOutputPage&) = delete;
    MultiOutputPage& operator=(const MultiOutputPage&) = delete;

    // Controls; the page owns them.
    QSpinBox* InputsSpin = nullptr;
    QSpinBox* OutputsSpin = nullptr;
    QLineEdit* NameEdit = nullptr;  // the chosen output's name
    QTableView* Grid = nullptr;
    QPushButton* ExamplesButton = nullptr;  // "Beispiele"
    QPushButton* OpenFileButton = nullptr;
    QPushButton* SaveFileButton = nullptr;
    QPushButton* ToTableButton = nullptr;  // "Ausgang in die Tabelle"
    QPushButton* MinimiseButton = nullptr;
    QCheckBox* KnfCheck = nullptr;
    QPushButton* CircuitButton = nullptr;  // shown while a receiver of CircuitRequested is connected
    QProgressBar* BusyBar = nullptr;
    QLabel* BusyLabel = nullptr;
    QLabel* HeadingLabel = nullptr;
    QListWidget* ExpressionList = nullptr;
    QListWidget* TermList = nullptr;
    QTableWidget* Totals = nullptr;
    OutputMaps* Maps = nullptr;
    LargeOutputMap* LargeMap = nullptr;

    const pages::MultiTable& Values() const;
    const MultiTableModel& Model() const { return *model_; }
    // A new table; a run under way stops, the results go.
    void SetTable(pages::MultiTable table);
    // The output the maps and the name field show, which "Ausgang in die
    // Tabelle" sends.
    int CurrentOutput() const;
    void SetCurrentOutput(int output);

    // The file the table was opened from or saved to.
    const std::optional<pages::WindowFile>& File() const { return file_; }
    void ShowFile(std::string path, pla::Pla pla);
    // What saving writes, and the file after a successful save.
    pla::Pla PlaToSave() const;
    void Saved(std::string path, pla::Pla pla);
    // The table differs from the file's (or, without one, from the last
    // example or the empty table).
    bool Changed() const;

    // "Minimieren": starts a run in the background; one under way stops.
    void Minimise();
    bool Running() const { return running_ != nullptr; }

signals:
    // "Als Schaltung zeigen" (the button shows once a receiver is connected): the inputs' and outputs' names and the
    // outputs' functions, for a page that draws them as a circuit.
    void CircuitRequested(const std::vector<std::string>& input_names, const std::vector<std::string>& output_names,
                          const std::vector<exact::TruthFunction>& functions);
    // A run has ended and its result is shown (or its fault).
    void MinimiseFinished();

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    void CreateControls();
    void BindControls();

    void TableChanged();
    void SizeChosen();
    void NextExample();
    void StopRun();
    struct Run;
    void RunEnded(QThread* thread, const std::shared_ptr<Run>& run);
    void ShowRun(const pages::MultiRun& run);
    void ClearResults();
    void ShowMaps();
    void ShowCurrent();

    MultiTableModel* model_;
    std::optional<pages::WindowFile> file_;
    pages::MultiTable saved_;
    int example_ = 0;
    // The last result shown, for the table it was made for.
    std::optional<pages::MultiView> view_;
    // The run under way, its stop flag and its answer; threads of stopped
    // runs end on their own and are waited for when the page goes.
    std::shared_ptr<Run> running_;
    std::vector<QThread*> threads_;
    QTimer* busyTimer_ = nullptr;
};

// Adds the page to the notebook just before `before` (the page "Übung").
MultiOutputPage* CreateMultiOutputPage(QTabWidget& notebook, QWidget* before);

}  // namespace termwerk::ui
