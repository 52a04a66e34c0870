#pragma once
// The program's only window: the truth table, the variable count and display
// mode, the action buttons, the selected-terms list, the report and a help
// page. The handlers keep the names of the events they serve.

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "controls/bit_button.hpp"
#include "controls/radio_group.hpp"
#include "controls/status_line.hpp"
#include "controls/string_grid.hpp"
#include "engine/term.hpp"
#include "file_prompter.hpp"
#include "generators/generator_window.hpp"
#include "generators/random_source.hpp"
#include "minimise/window_ops.hpp"
#include "pages/window_file.hpp"
#include "pages/window_minimum.hpp"

class QCheckBox;
class QFrame;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
namespace termwerk::ui {

class MultiOutputPage;

// The window's size when it opens, on a screen that has room for it.
inline constexpr QSize kOpeningSize(912, 674);

// The window's opening size: the designed one, but no larger than the
// screen's available area less the window frame.
QSize OpeningSize(const QSize& designed, const QSize& available, const QSize& frame);

class TForm1 : public QWidget, public minimise::MinimiseWindow, public generators::GeneratorWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Controls; the window owns them.
    QTabWidget* TabbedNotebook1 = nullptr;
    QFrame* Panel1 = nullptr;
    StringGrid* StringGrid_DCBA = nullptr;
    RadioGroup* AnzahlVar_RadioGroup = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    StatusLine* StatusBar1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    BitButton* Minimieren_BitBtn = nullptr;
    QCheckBox* KNF_CheckBox = nullptr;
    BitButton* Beispiele_BitBtn = nullptr;
    BitButton* BitBtn1 = nullptr;
    BitButton* AusgabeClear_BitBtn = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* AusgabeMemo = nullptr;
    QFrame* Panel2 = nullptr;
    QTextEdit* Memo1 = nullptr;
    // The page "Mehrere Ausgänge"; it holds its own table and file.
    termwerk::ui::MultiOutputPage* MultiPage = nullptr;

    // The variable count of the last table build; 0 before the first.
    int PrevVarCount = 0;
    // The grid row where keyboard entry continues; rebuilds leave it alone.
    int EntryRow = 1;
    // The row terms of the current table, indexed by grid row (slot 0 empty).
    engine::TermTable RowTerms;
    // The number of the example shown last; 0 before the first.
    int ExampleIndex = 0;
    // Behind "Zulalll"; the count handler reseeds it from the clock.
    generators::RandomSource Random;

    // The proved minimum of the table's function, shared by the pages.
    pages::WindowMinimum Minimum;

    // The PLA file the function was opened from or saved to; none at start.
    std::optional<pages::WindowFile> File;
    // The function an example or the random function filled in last: without
    // a file, only a function other than this one was typed and is asked about.
    exact::TruthFunction GeneratedFunction;
    // Asks for file names and answers; tests put their own in its place.
    std::unique_ptr<FilePrompter> Prompter;

    // Opening and saving (window_file_actions.cpp). Each returns whether it
    // happened; a fault has been shown to the user.
    bool OpenFile();                     // Ctrl+O
    bool OpenPath(const QString& path);  // the command line, a dropped file
    bool SaveFile();                     // Ctrl+S
    bool SaveFileAs();                   // Ctrl+Shift+S
    // Asks before a changed or typed function is left; false: stay.
    bool MayLeaveFunction();
    // The page "Mehrere Ausgänge": its file saved, its chosen output sent to
    // the table page.
    bool SaveOutputsFile();
    bool SaveOutputsFileAs();
    bool OutputToTable();
    // Asks before the page's changed table is left, as MayLeaveFunction does.
    bool MayLeaveOutputs();
    bool FileChanged() const;

    // Start-up (Main_unit.cpp).
    void FormShow(QObject* Sender);

    // The truth table (truth_table.cpp).
    void BuildTable();
    void ClearTable();
    void AnzahlVar_RadioGroupClick(QObject* Sender);
    void RadioGroup2Click(QObject* Sender);
    void AusgabeClear_BitBtnClick(QObject* Sender);

    // Entry into the output column (output_entry.cpp).
    void StringGrid_DCBAKeyPress(QObject* Sender, QChar& Key);
    void StringGrid_DCBAKeyUp(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void StringGrid_DCBAClick(QObject* Sender);
    void StringGrid_DCBASetEditText(QObject* Sender, int ACol, int ARow, const QString& Value);
    void StringGrid_DCBAMouseDown(QObject* Sender);
    void StringGrid_DCBAMouseEnter(QObject* Sender);
    void StringGrid_DCBAMouseActivate(QObject* Sender);

    // The action buttons (Main_unit.cpp).
    void Minimieren_BitBtnClick(QObject* Sender);
    void Beispiele_BitBtnClick(QObject* Sender);
    void BitBtn1Click(QObject* Sender);

    // What the minimise run needs (window_operations.cpp).
    int GridColCount() const override;
    int GridRowCount() const override;
    std::string CellText(int col, int row) const override;
    void SetCellText(int col, int row, const std::string& text) override;
    void ClearList() override;
    void AppendListLine(const std::string& line) override;
    void ClearReport() override;
    void AppendReportLine(const std::string& line) override;
    void ShowStatus(const std::string& text) override;
    bool KnfChecked() const override;
    int VariableCount() const override;

    // What the generators need (window_operations.cpp).
    void SelectVariableCount(int n) override;
    void SetExamplesCaption(const std::string& caption) override;
    void ClickMinimise() override;
    void RepaintWindow() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // While a minimise run works, the lines it writes to the list and the
    // report are held back and shown when it ends, in one update each: an
    // accessibility client gets a handful of events instead of one per line
    // (window_operations.cpp).
    struct HeldOutput {
        int depth = 0;
        bool listCleared = false;
        bool reportCleared = false;
        QStringList list;
        QStringList report;
    };
    class OutputHold;
    void HoldOutput();
    void ShowHeldOutput();
    HeldOutput held_;
    // The window has been shown; it is fitted to the screen again then.
    bool shownOnce_ = false;

    // Construction steps (form_controls.cpp, form_bindings.cpp).
    void SetupForm();
    void CreateTablePage();
    void CreateTableControls(QWidget* panel);
    void CreateActionControls(QWidget* panel);
    void CreateOutputControls(QWidget* panel);
    void CreateHelpPage();
    void CreateStepsPage();    // steps/steps_page.cpp
    void CreateCircuitPage();  // circuit/circuit_window.cpp
    std::shared_ptr<const exact::ExactResult> MinimumOf(const exact::TruthFunction& f, exact::Form form);
    void BindEvents();
    // Files (window_file_actions.cpp).
    void CreateFileActions();
    bool LoadFile(const QString& path);
    bool WriteFile(const QString& path);
    void ShowFunction(const exact::TruthFunction& f);
    void UpdateTitle();
    void CentreOnScreen();
};

}  // namespace termwerk::ui
