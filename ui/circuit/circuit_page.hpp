#pragma once
// The page "Schaltung": the proved minimum of the table's function (its
// free rows used as the KV page uses them) drawn as a two-level circuit of
// gates, in one of four forms, with NOT gates or negated inputs, in the
// symbols of DIN EN 60617 or the US shapes; its cost beside it; the
// hazard-free cover when "hasardfrei" is chosen on the KV page; and the
// same circuit as PNG, SVG, LaTeX (circuitikz), Verilog and VHDL.
//
// With ShowFunctions it draws one circuit for several outputs, built from
// their shared minimum, so that a term several outputs use is one gate;
// it does so until the table's function changes.
//
// Like the other pages it follows the table but computes only while it is
// shown. The covers of a form are kept until the function changes, so a
// switch of form, inputs or symbols only builds and lays out the netlist.
// A hazard-free cover at seven or eight variables and a shared minimum are
// computed on a worker thread; the page shows "wird berechnet" meanwhile.

#include <QFrame>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "circuit/layout.hpp"
#include "circuit/netlist.hpp"
#include "exact/function.hpp"
#include "pages/window_minimum.hpp"
#include "ui/circuit/circuit_picture.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QThread;

namespace termwerk::ui {

class CircuitView;

// What the page draws: the functions and where they come from.
struct CircuitSource {
    std::vector<std::string> input_names;
    std::vector<std::string> output_names;
    std::vector<exact::TruthFunction> functions;
    bool shared = false;      // several outputs from their shared minimum
    bool from_table = false;  // the table's function

    bool operator==(const CircuitSource&) const = default;
};

// What is drawn, as a value: the tests read it, the painter paints it.
struct ShownCircuit {
    circuit::Netlist netlist;
    circuit::Layout layout;
    circuit::CircuitCost cost;
    bool hazard_free = false;  // from the hazard-free cover
    bool proved = true;        // every cover in it proved minimal
};

// How the page asks where to save and tells of a failure; tests answer in
// place of the dialogs.
struct CircuitPrompts {
    // A file name to write to, or empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& title, const QString& suggested, const QString& filter)>
        save_name;
    std::function<void(QWidget* parent, const QString& title, const QString& message)> fault;
};
CircuitPrompts DialogPrompts();

// The gates of the first level that feed more than one output.
int SharedGates(const circuit::Netlist& netlist);

class CircuitPage : public QFrame {
    Q_OBJECT
public:
    using FunctionSource = std::function<exact::TruthFunction()>;
    CircuitPage(FunctionSource table, pages::MinimumSource minimum, QWidget* parent = nullptr);
    ~CircuitPage() override;

    // Controls; the page owns them.
    QComboBox* FormBox = nullptr;           // UND-ODER, ODER-UND, NAND-NAND, NOR-NOR
    QCheckBox* NegatedInputsBox = nullptr;  // "negierte Eingänge"
    QCheckBox* UsSymbolsBox = nullptr;      // "US-Symbole"
    // The cost: gates, gate inputs, levels.
    QLabel* GatesValue = nullptr;
    QLabel* GateInputsValue = nullptr;
    QLabel* LevelsValue = nullptr;
    QLabel* NoteLabel = nullptr;  // what is drawn, or that it is being computed
    QTabWidget* Views = nullptr;  // "Schaltbild", "Verilog", "VHDL"
    CircuitView* Picture = nullptr;
    QScrollArea* PictureArea = nullptr;
    QPlainTextEdit* VerilogText = nullptr;
    QPlainTextEdit* VhdlText = nullptr;
    QPushButton* PngButton = nullptr;
    QPushButton* SvgButton = nullptr;
    QPushButton* LatexButton = nullptr;
    QPushButton* VerilogButton = nullptr;
    QPushButton* VhdlButton = nullptr;
    QPushButton* CopyButton = nullptr;

    // Asked when a file is saved; the program's dialogs unless replaced.
    CircuitPrompts Prompts;

    // The circuit drawn, none while its covers are being computed.
    const std::optional<ShownCircuit>& Shown() const { return shown_; }
    const CircuitSource& Source() const { return source_; }
    bool Computing() const { return computing_; }
    bool OutOfDate() const { return dirty_; }
    CircuitPictureStyle PictureStyle() const;

    // The exports of the shown circuit; each writes through a temporary
    // file (files/whole_file.hpp) and returns the failure's German words,
    // or an empty string.
    QString SaveImage(const QString& path) const;  // .svg gives SVG, else PNG
    QString SaveText(const QString& path, const std::string& text) const;
    std::string Verilog() const;
    std::string Vhdl() const;
    std::string Latex() const;
    // The picture, or the HDL text where a text view is shown.
    void CopyToClipboard() const;

public slots:
    // The table's function changed.
    void FunctionChanged();
    // "hasardfrei" on the KV page.
    void SetHazardFree(bool hazard_free);
    // One circuit for several outputs with shared first-level gates.
    void ShowFunctions(const std::vector<std::string>& input_names, const std::vector<std::string>& output_names,
                       const std::vector<exact::TruthFunction>& functions);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void BindControls();
    void Refresh();
    void SetSource(CircuitSource source);
    void ShowCircuit();
    void ShowNothing(const QString& note);
    circuit::GateForm ChosenForm() const;
    QString Note() const;
    void SaveAs(const QString& title, const QString& suggested, const QString& filter,
                const std::function<QString(const QString&)>& write);
    void RunInBackground(std::function<void()> work, std::function<void()> done);

    FunctionSource table_;
    pages::MinimumSource minimum_;
    CircuitSource source_;
    exact::TruthFunction tableFunction_;
    bool tableSeen_ = false;
    bool hazardFree_ = false;
    bool dirty_ = true;
    // The covers per cover form (DNF, KNF) of the source, with or without
    // the hazard-free cover; kept until the source changes.
    struct Covers {
        std::vector<circuit::NamedCover> outputs;
        bool proved = true;
    };
    std::optional<Covers> covers_[2][2];
    std::optional<ShownCircuit> shown_;
    bool computing_ = false;
    std::uint64_t generation_ = 0;
    std::shared_ptr<std::atomic<bool>> stale_ = std::make_shared<std::atomic<bool>>(false);
    std::vector<QThread*> workers_;
};

// The page, inserted into the notebook right after the page `after`.
CircuitPage* CreateCircuitPage(QTabWidget& notebook, QWidget* after, CircuitPage::FunctionSource table,
                               pages::MinimumSource minimum);

}  // namespace termwerk::ui
