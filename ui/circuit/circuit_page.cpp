/*
 * Turns truth functions into a gate circuit and shows it as a picture, as HDL text and as cost
 * figures. A changed function goes through SetSource, which drops the covers of the former one;
 * ShowCircuit then finds or computes the cover for the chosen form, builds netlist and layout from
 * it and fills the widgets. Long computations leave through RunInBackground and come back by
 * calling ShowCircuit again. The generation counter and the stop flag keep results for former
 * functions out of the display. While the page is hidden, changes of the function or the hazard
 * setting set dirty_, and showEvent catches up.
 */
#include "circuit_page.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "circuit/summary.hpp"
#include "exact/minimum.hpp"
#include "exact/multi_output.hpp"
#include "pages/kv_cover.hpp"
#include "ui/circuit/circuit_view.hpp"
#include "ui/colours.hpp"
#include "ui/exception_display.hpp"
#include "ui/fonts.hpp"

namespace termwerk::ui {

namespace {

// The combo box lists the forms in this order. Each entry carries its enum value as data, so
// reordering changes the display but not the meaning of a choice; the first entry is the one
// selected at the start.
constexpr circuit::GateForm kForms[] = {circuit::GateForm::AndOr, circuit::GateForm::OrAnd, circuit::GateForm::NandNand,
                                        circuit::GateForm::NorNor};

// First index into covers_: 0 for DNF, 1 for KNF. Gate forms with the same cover form share a
// slot, so a switch between them needs no new minimisation.
int Slot(exact::Form form) { return form == exact::Form::Dnf ? 0 : 1; }

QString FormCaption(circuit::GateForm form)
{
    const QString name = QString::fromLatin1(circuit::FormName(form));
    return name + (circuit::CoverForm(form) == exact::Form::Dnf ? QStringLiteral(" (aus der DNF)")
                                                                : QStringLiteral(" (aus der KNF)"));
}

// Names for the table's inputs, counted up from 'A': n = 3 gives A, B, C, and n = 0 an empty list.
// The eight inputs that ShowCircuit accepts at most end at H.
std::vector<std::string> Letters(int n)
{
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k)
        names.emplace_back(1, static_cast<char>('A' + k));
    return names;
}

QPushButton* Button(const QString& caption, const QString& tip, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    // Without this, the Enter key inside a dialog could press an export button.
    button->setAutoDefault(false);
    button->setToolTip(tip);
    return button;
}

}  // namespace

// Counts how often each gate is used, both by gates of the output stage and directly by outputs,
// then reports the term gates used more than once. A term feeding two output gates has two users
// and counts as one shared gate; a term with a single user does not count.
int SharedGates(const circuit::Netlist& netlist)
{
    std::vector<int> users(netlist.gates.size(), 0);
    for (const circuit::Gate& gate : netlist.gates)
        if (gate.stage == circuit::Stage::Output)
            for (const circuit::Signal& input : gate.inputs)
                if (input.kind == circuit::Signal::Kind::Gate)
                    ++users[static_cast<std::size_t>(input.index)];
    // An output may take its signal straight from a term gate, with no output-stage gate between.
    // Without this loop such a use would be missed: a term that feeds one output gate and is also
    // an output itself has two users.
    for (const circuit::CircuitOutput& output : netlist.outputs)
        if (output.source.kind == circuit::Signal::Kind::Gate)
            ++users[static_cast<std::size_t>(output.source.index)];
    int shared = 0;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g)
        if (netlist.gates[g].stage == circuit::Stage::Term && users[g] > 1)
            ++shared;
    return shared;
}

// The prompts a new page starts with. A cancelled file dialog returns an empty name, which is what
// save_name promises its caller.
CircuitPrompts DialogPrompts()
{
    CircuitPrompts prompts;
    prompts.save_name = [](QWidget* parent, const QString& title, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(parent, title, suggested, filter);
    };
    prompts.fault = [](QWidget* parent, const QString& title, const QString& message) {
        QMessageBox::warning(parent, title, message);
    };
    return prompts;
}

CircuitPage::CircuitPage(FunctionSource table, pages::MinimumSource minimum, QWidget* parent)
    : QFrame(parent), Prompts(DialogPrompts()), table_(std::move(table)), minimum_(std::move(minimum))
{
    setObjectName(QStringLiteral("CircuitPage"));
    // The controls must be complete before they are bound: adding the first entry to an empty
    // combo box changes its current index, and a signal connected by then would run ShowCircuit on
    // a half-built page.
    CreateControls();
    BindControls();
}

CircuitPage::~CircuitPage()
{
    // A computation must not outlive the page.
    stale_->store(true);
    // Workers of earlier sources are still in the list until their finished signal has been
    // handled; SetSource has already set their stop flags. A worker that has been handled has left
    // the list, so none is deleted twice.
    for (QThread* worker : workers_) {
        worker->wait();
        delete worker;
    }
}

void CircuitPage::CreateControls()
{
    QPalette silver = palette();
    silver.setColor(QPalette::Window, Colour::kSilver);
    setPalette(silver);
    // The palette's Window colour is painted only when the widget fills its own background.
    setAutoFillBackground(true);
    setFont(NamedFont(QStringLiteral("Tahoma"), 13));

    Views = new QTabWidget(this);
    Views->setObjectName(QStringLiteral("CircuitViews"));
    // Created without a parent: setWidget hands the picture to the scroll area, and addTab hands
    // the area and the text views to the tab widget.
    PictureArea = new QScrollArea;
    PictureArea->setBackgroundRole(QPalette::Base);
    Picture = new CircuitView;
    Picture->setObjectName(QStringLiteral("CircuitPicture"));
    PictureArea->setWidget(Picture);
    PictureArea->setAccessibleName(QStringLiteral("Schaltbild"));
    Views->addTab(PictureArea, QStringLiteral("Schaltbild"));
    const QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    VerilogText = new QPlainTextEdit;
    VhdlText = new QPlainTextEdit;
    for (auto [text, name] :
         {std::pair{VerilogText, QStringLiteral("Verilog")}, std::pair{VhdlText, QStringLiteral("VHDL")}}) {
        text->setReadOnly(true);
        text->setFont(mono);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setAccessibleName(name);
        Views->addTab(text, name);
    }

    auto* side = new QWidget(this);
    side->setFixedWidth(276);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);

    auto* shape = new QGroupBox(QStringLiteral("Gatter"), side);
    auto* shapeColumn = new QVBoxLayout(shape);
    FormBox = new QComboBox(shape);
    FormBox->setObjectName(QStringLiteral("CircuitForm"));
    for (const circuit::GateForm form : kForms)
        FormBox->addItem(FormCaption(form), static_cast<int>(form));
    FormBox->setAccessibleName(QStringLiteral("Form der Schaltung"));
    shapeColumn->addWidget(FormBox);
    NegatedInputsBox = new QCheckBox(QStringLiteral("negierte Eingänge"), shape);
    NegatedInputsBox->setToolTip(
        QStringLiteral("Jede Variable steht auch negiert als Eingang bereit, "
                       "statt über ein NOT-Gatter"));
    shapeColumn->addWidget(NegatedInputsBox);
    UsSymbolsBox = new QCheckBox(QStringLiteral("US-Symbole"), shape);
    UsSymbolsBox->setToolTip(QStringLiteral("Die amerikanischen Gatterformen statt der Rechtecke nach DIN EN 60617"));
    shapeColumn->addWidget(UsSymbolsBox);
    column->addWidget(shape);

    auto* cost = new QGroupBox(QStringLiteral("Aufwand"), side);
    auto* costRows = new QFormLayout(cost);
    // The pairs hold the addresses of the member pointers, so the loop sets GatesValue,
    // GateInputsValue and LevelsValue themselves. The accessible name is the caption without its
    // colon.
    for (auto [value, caption] : {std::pair{&GatesValue, QStringLiteral("Gatter:")},
                                  std::pair{&GateInputsValue, QStringLiteral("Gattereingänge:")},
                                  std::pair{&LevelsValue, QStringLiteral("Stufen:")}}) {
        *value = new QLabel(cost);
        (*value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto* name = new QLabel(caption, cost);
        name->setBuddy(*value);
        (*value)->setAccessibleName(caption.chopped(1));
        costRows->addRow(name, *value);
    }
    column->addWidget(cost);

    NoteLabel = new QLabel(side);
    NoteLabel->setObjectName(QStringLiteral("CircuitNote"));
    NoteLabel->setWordWrap(true);
    NoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NoteLabel->setMinimumHeight(64);
    column->addWidget(NoteLabel);
    // Takes up the spare height, so the export group stays at the lower end of the column.
    column->addStretch(1);

    auto* exports = new QGroupBox(QStringLiteral("Export"), side);
    auto* exportColumn = new QVBoxLayout(exports);
    PngButton = Button(QStringLiteral("Als PNG speichern …"), QStringLiteral("Das Schaltbild als PNG-Bild"), exports);
    SvgButton = Button(QStringLiteral("Als SVG speichern …"), QStringLiteral("Das Schaltbild als SVG-Grafik"), exports);
    LatexButton = Button(QStringLiteral("LaTeX (circuitikz) …"),
                         QStringLiteral("Das Schaltbild als LaTeX-Dokument mit circuitikz, für pdflatex"), exports);
    VerilogButton =
        Button(QStringLiteral("Verilog …"), QStringLiteral("Die Schaltung als Verilog-Modul aus Gattern"), exports);
    VhdlButton = Button(QStringLiteral("VHDL …"), QStringLiteral("Die Schaltung als VHDL-Entity"), exports);
    CopyButton =
        Button(QStringLiteral("In die Zwischenablage"),
               QStringLiteral("Das Schaltbild, oder den gezeigten Text, in die Zwischenablage kopieren"), exports);
    for (QPushButton* button : {PngButton, SvgButton, LatexButton, VerilogButton, VhdlButton, CopyButton})
        exportColumn->addWidget(button);
    column->addWidget(exports);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->addWidget(Views, 1);
    row->addWidget(side);
}

void CircuitPage::BindControls()
{
    // The three controls that shape the circuit share one handler. It leaves the source alone, so
    // ShowCircuit can reuse covers it already has.
    const auto redraw = [this] { RunGuarded([this] { ShowCircuit(); }); };
    connect(FormBox, &QComboBox::currentIndexChanged, this, redraw);
    connect(NegatedInputsBox, &QCheckBox::toggled, this, redraw);
    connect(UsSymbolsBox, &QCheckBox::toggled, this, redraw);
    connect(PngButton, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            SaveAs(QStringLiteral("Als PNG speichern"), QStringLiteral("schaltung.png"),
                   QStringLiteral("PNG-Bild (*.png)"), [this](const QString& path) { return SaveImage(path); });
        });
    });
    connect(SvgButton, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            SaveAs(QStringLiteral("Als SVG speichern"), QStringLiteral("schaltung.svg"),
                   QStringLiteral("SVG-Grafik (*.svg)"), [this](const QString& path) { return SaveImage(path); });
        });
    });
    // Binds one text export. The click handler keeps copies of the title, name and filter, since
    // the references end with this call, and a pointer to the member function that makes the text,
    // so the text is made after the click and not at binding time.
    const auto text = [this](QPushButton* button, const QString& title, const QString& name, const QString& filter,
                             std::string (CircuitPage::*make)() const) {
        connect(button, &QPushButton::clicked, this, [this, title, name, filter, make] {
            RunGuarded([&] {
                SaveAs(title, name, filter, [&](const QString& path) { return SaveText(path, (this->*make)()); });
            });
        });
    };
    text(LatexButton, QStringLiteral("LaTeX speichern"), QStringLiteral("schaltung.tex"),
         QStringLiteral("LaTeX-Dokument (*.tex)"), &CircuitPage::Latex);
    text(VerilogButton, QStringLiteral("Verilog speichern"), QStringLiteral("schaltung.v"),
         QStringLiteral("Verilog (*.v)"), &CircuitPage::Verilog);
    text(VhdlButton, QStringLiteral("VHDL speichern"), QStringLiteral("schaltung.vhd"), QStringLiteral("VHDL (*.vhd)"),
         &CircuitPage::Vhdl);
    connect(CopyButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { CopyToClipboard(); }); });
}

void CircuitPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // True at the first showing too, since dirty_ starts as true; a page that is never opened
    // computes nothing here.
    if (dirty_)
        RunGuarded([this] { Refresh(); });
}

void CircuitPage::FunctionChanged()
{
    // A page on a tab that is not selected counts as invisible, so edits of the table cost nothing
    // until the user turns to this page.
    if (isVisible())
        RunGuarded([this] { Refresh(); });
    else
        dirty_ = true;
}

void CircuitPage::SetHazardFree(bool hazard_free)
{
    if (hazardFree_ == hazard_free)
        return;
    hazardFree_ = hazard_free;
    // Only the choice of cover has changed, so the table need not be read again. If a refresh is
    // already due, it stays due, and Refresh will use the new setting.
    if (isVisible() && !dirty_)
        RunGuarded([this] { ShowCircuit(); });
    else
        dirty_ = true;
}

void CircuitPage::ShowFunctions(const std::vector<std::string>& input_names,
                                const std::vector<std::string>& output_names,
                                const std::vector<exact::TruthFunction>& functions)
{
    RunGuarded([&] {
        for (const exact::TruthFunction& f : functions)
            if (static_cast<std::size_t>(f.n) != input_names.size())
                throw std::invalid_argument("ShowFunctions: a function's variable count differs from its inputs'");
        if (output_names.size() != functions.size())
            throw std::invalid_argument("ShowFunctions: one name per function");
        // Only two or more functions use the shared minimum; a single one is minimised alone. An
        // empty list passes the checks above and ends in the note that there is no function.
        SetSource({input_names, output_names, functions, functions.size() > 1, false});
        // Shown until the table's function changes from what it is now.
        tableFunction_ = table_();
        // The table's present function is remembered as already seen, so a later Refresh keeps
        // these functions as long as the table still gives the same one.
        tableSeen_ = true;
        if (isVisible())
            ShowCircuit();
        else
            dirty_ = true;
    });
}

void CircuitPage::Refresh()
{
    dirty_ = false;
    const exact::TruthFunction f = table_();
    // The table's function replaces functions shown by ShowFunctions only
    // when it changes.
    if (!tableSeen_ || !(f == tableFunction_)) {
        // tableSeen_ makes the first call take the table's function even if it equals the default
        // value of tableFunction_.
        tableSeen_ = true;
        tableFunction_ = f;
        SetSource({Letters(f.n), {"Q"}, {f}, false, true});
    }
    ShowCircuit();
}

// Replaces the functions to draw and makes everything derived from the old ones invalid. An equal
// source returns at once, which keeps its covers and lets a running computation go on.
void CircuitPage::SetSource(CircuitSource source)
{
    if (source == source_)
        return;
    source_ = std::move(source);
    for (auto& form : covers_)
        for (auto& covers : form)
            covers.reset();
    // The order of roles matters here: the old flag tells a running worker to stop, then a new
    // flag is made, as the next worker would otherwise start out already stopped. The old worker
    // shares ownership of its own flag. The new generation makes its result be dropped even if it
    // finishes normally, and computing_ is cleared so that the new source can start a worker
    // without waiting for it.
    ++generation_;
    stale_->store(true);
    stale_ = std::make_shared<std::atomic<bool>>(false);
    computing_ = false;
}

circuit::GateForm CircuitPage::ChosenForm() const
{
    return static_cast<circuit::GateForm>(FormBox->currentData().toInt());
}

CircuitPictureStyle CircuitPage::PictureStyle() const
{
    CircuitPictureStyle style;
    style.us_symbols = UsSymbolsBox->isChecked();
    return style;
}

// Runs work on a new thread and then done on the page's thread, as the finished signal is
// delivered to this object. The generation is noted at the start: if SetSource has run since, the
// worker is still removed and deleted, but done is not called. Work must not touch the page's
// members, because the page goes on changing them meanwhile.
void CircuitPage::RunInBackground(std::function<void()> work, std::function<void()> done)
{
    QThread* worker = QThread::create(std::move(work));
    workers_.push_back(worker);
    const std::uint64_t generation = generation_;
    // Connected before the start, so that even a very short computation cannot finish unnoticed.
    connect(worker, &QThread::finished, this, [this, worker, generation, done = std::move(done)] {
        workers_.erase(std::find(workers_.begin(), workers_.end(), worker));
        worker->deleteLater();
        if (generation == generation_)
            RunGuarded(done);
    });
    worker->start(QThread::LowPriority);
}

// Clears the circuit and all that is derived from it, and disables the exports, which have nothing
// to write until ShowCircuit succeeds.
void CircuitPage::ShowNothing(const QString& note)
{
    shown_.reset();
    Picture->SetPicture({}, PictureStyle());
    VerilogText->clear();
    VhdlText->clear();
    for (QLabel* value : {GatesValue, GateInputsValue, LevelsValue})
        value->clear();
    NoteLabel->setText(note);
    for (QPushButton* button : {PngButton, SvgButton, LatexButton, VerilogButton, VhdlButton, CopyButton})
        button->setEnabled(false);
}

// Draws the source with the present settings. It may be called again at any time on the page's
// thread: covers that are present are reused, short computations run here, and for long ones it
// shows a note and returns; the worker's completion calls it again.
void CircuitPage::ShowCircuit()
{
    // Accepts one to eight variables and judges by the first function; ShowFunctions has made sure
    // that all have the same number. With n = 0 or n = 9 the page shows the note instead.
    const bool usable =
        !source_.functions.empty() && source_.functions.front().n >= 1 && source_.functions.front().n <= 8;
    if (!usable) {
        ShowNothing(QStringLiteral("Keine Funktion in der Tabelle."));
        return;
    }
    const circuit::GateForm form = ChosenForm();
    const exact::Form cover_form = circuit::CoverForm(form);
    // The hazard-free setting applies to single functions only; a shared minimum is kept in the
    // slot without it, so switching the setting does not compute it again.
    const bool hazard = hazardFree_ && !source_.shared;
    std::optional<Covers>& covers = covers_[Slot(cover_form)][hazard ? 1 : 0];
    if (!covers) {
        const exact::TruthFunction& f = source_.functions.front();
        if (!source_.shared && !hazard && source_.from_table) {
            const std::shared_ptr<const exact::ExactResult> minimum = minimum_(f, cover_form);
            covers = Covers{{{source_.output_names.front(), minimum->cover}}, minimum->proved};
        } else if (!source_.shared && !hazard) {
            // Not through the window's one kept minimum, which belongs to
            // the table's function.
            exact::ExactParams params;
            params.count_solutions = false;
            params.record_steps = false;
            const exact::ExactResult minimum = exact::MinimiseExact(f, cover_form, params);
            covers = Covers{{{source_.output_names.front(), minimum.cover}}, minimum.proved};
        } else if (!source_.shared && !pages::HazardFreeTakesLong(f)) {
            // Short enough to run directly, so no intermediate note appears.
            const exact::ExactResult result = pages::ComputeHazardFree(f, cover_form);
            covers = Covers{{{source_.output_names.front(), result.cover}}, result.proved};
        } else {
            // One worker per source at a time. If the user switches from DNF to KNF while the DNF
            // cover is being computed, only the note is shown; when the DNF cover arrives,
            // ShowCircuit finds the KNF slot empty and starts the next worker.
            if (!computing_) {
                computing_ = true;
                auto result = std::make_shared<Covers>();
                // The worker gets its own copy, since source_ may be replaced while it runs. The
                // result is shared by both functions but never used by both at once: the second
                // runs only after the thread has finished.
                const CircuitSource source = source_;
                RunInBackground(
                    [source, cover_form, result, stale = stale_] {
                        if (source.shared) {
                            exact::MultiOutputParams params;
                            params.count_solutions = false;
                            // A plain pointer is enough for the minimiser, because the lambda's
                            // captured stale keeps the flag alive after SetSource has replaced
                            // stale_.
                            params.stop = stale.get();
                            const exact::MultiOutputResult shared =
                                exact::MinimiseMultiOutput(source.functions, cover_form, params);
                            for (std::size_t k = 0; k < source.functions.size(); ++k)
                                result->outputs.push_back({source.output_names[k], shared.expressions[k]});
                            result->proved = shared.proved;
                        } else {
                            const exact::ExactResult hazard_free =
                                pages::ComputeHazardFree(source.functions.front(), cover_form, stale.get());
                            result->outputs.push_back({source.output_names.front(), hazard_free.cover});
                            result->proved = hazard_free.proved;
                        }
                    },
                    [this, result, cover_form, hazard] {
                        // Reached only if the source is still the same, so the covers belong to
                        // it. They go into the slot they were computed for, which need not be the
                        // one chosen now; ShowCircuit looks up the present choice anew.
                        computing_ = false;
                        covers_[Slot(cover_form)][hazard ? 1 : 0] = std::move(*result);
                        ShowCircuit();
                    });
            }
            ShowNothing(source_.shared ? QStringLiteral("Das gemeinsame Minimum wird berechnet …")
                                       : QStringLiteral("Die hasardfreie Form wird berechnet …"));
            return;
        }
    }

    // Built aside and moved in when complete, so an exception while building leaves the former
    // circuit in shown_.
    ShownCircuit shown;
    shown.netlist = circuit::BuildNetlist(source_.input_names, covers->outputs, {form, NegatedInputsBox->isChecked()});
    shown.layout = circuit::LayoutOf(shown.netlist);
    shown.cost = circuit::Cost(shown.netlist);
    shown.hazard_free = hazard;
    shown.proved = covers->proved;
    shown_ = std::move(shown);

    Picture->SetPicture(shown_->layout, PictureStyle());
    Picture->setAccessibleDescription(QString::fromStdString(circuit::Summary(shown_->netlist)));
    VerilogText->setPlainText(QString::fromStdString(Verilog()));
    VhdlText->setPlainText(QString::fromStdString(Vhdl()));
    GatesValue->setNum(shown_->cost.gates);
    GateInputsValue->setNum(shown_->cost.gate_inputs);
    LevelsValue->setNum(shown_->cost.levels);
    // Reads shown_, so it must come after the assignment above.
    NoteLabel->setText(Note());
    for (QPushButton* button : {PngButton, SvgButton, LatexButton, VerilogButton, VhdlButton, CopyButton})
        button->setEnabled(true);
}

// Says which cover the circuit was built from. Needs a circuit in shown_; ShowCircuit calls it
// right after setting one.
QString CircuitPage::Note() const
{
    const QString cover =
        circuit::CoverForm(shown_->netlist.form) == exact::Form::Dnf ? QStringLiteral("DNF") : QStringLiteral("KNF");
    QString note;
    if (source_.shared) {
        const int shared = SharedGates(shown_->netlist);
        // The German verb follows the number: none and 1 take "dient", 2 and more take "dienen".
        const std::string gates = shared == 0   ? "kein Gatter der ersten Stufe dient"
                                  : shared == 1 ? "1 Gatter der ersten Stufe dient"
                                                : std::to_string(shared) + " Gatter der ersten Stufe dienen";
        note = QString::fromStdString("Das gemeinsame Minimum (" + cover.toStdString() + ") von " +
                                      std::to_string(source_.functions.size()) + " Ausgängen; " + gates +
                                      " mehreren Ausgängen.");
    } else if (shown_->hazard_free) {
        note = QStringLiteral("Die hasardfreie %1, da auf der Seite KV-Diagramm „hasardfrei“ gewählt ist.").arg(cover);
    } else if (source_.from_table) {
        note = QStringLiteral("Die minimale %1 der Tabelle.").arg(cover);
    } else {
        // Both values are put in by one call, so a "%1" inside an output's name is not taken for a
        // placeholder.
        note =
            QStringLiteral("Die minimale %1 von %2.").arg(cover, QString::fromStdString(source_.output_names.front()));
    }
    if (!shown_->proved)
        note += QStringLiteral(" Die Suche wurde abgebrochen, das Minimum ist nicht bewiesen.");
    return note;
}

CircuitPage* CreateCircuitPage(QTabWidget& notebook, QWidget* after, CircuitPage::FunctionSource table,
                               pages::MinimumSource minimum)
{
    auto* page = new CircuitPage(std::move(table), std::move(minimum));
    // The notebook takes ownership of the page. If after is not one of its pages, indexOf gives -1
    // and the page becomes the first tab.
    notebook.insertTab(notebook.indexOf(after) + 1, page, QStringLiteral("Schaltung"));
    return page;
}

}  // namespace termwerk::ui
