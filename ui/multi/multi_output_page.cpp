/*
 * Edits a truth table with several outputs, minimises all outputs together on a worker thread and
 * shows the expressions, terms, totals and one map per output. The model holds the table; its
 * change signal stops a running minimisation and clears the old result, so a result on the page
 * belongs to the table beside it. Minimise hands a copy of the table to a Run, RunEnded picks the
 * Run up on the page's thread, and ShowRun turns it into the view that ShowMaps also draws from.
 * The map strip holds the current output, which the name field, the large map and the grid's
 * cursor follow or set.
 */
#include "ui/multi/multi_output_page.hpp"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include "exact/multi_output.hpp"
#include "ui/controls/page_keys.hpp"
#include "ui/exception_display.hpp"
#include "ui/kv/term_colours.hpp"
#include "ui/multi/multi_table_model.hpp"
#include "ui/multi/output_maps.hpp"

namespace termwerk::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A run that ends sooner shows no busy bar: it would only flicker.
constexpr int kBusyDelayMs = 250;

const QString kExplanation = QStringLiteral(
    "Bündelminimierung: alle Ausgänge werden zusammen minimiert, und ein gemeinsamer Term, den mehrere "
    "Ausgänge nutzen, wird nur einmal gebaut und gezählt.");

// The grid takes 0, 1 and - (a free row) into an output cell and goes on
// to the next row, as the table page does; Tab leaves it.
class MultiGrid : public GridView {
public:
    MultiGrid(MultiTableModel& model, QWidget* parent) : GridView(parent), model_(model) {}

protected:
    // Reads a value from the typed text, writes it to the current output cell and steps down one
    // row. In a table of 8 rows, typing in row 6 moves on to row 7, and typing in row 7 stays
    // there.
    void keyPressEvent(QKeyEvent* event) override
    {
        const QModelIndex at = currentIndex();
        // A negative output stands for no current cell or a column that is not an output; nothing
        // can be typed there.
        const int output = at.isValid() ? model_.OutputOf(at.column()) : -1;
        const QString text = event->text();
        char value = 0;
        if (text == QLatin1String("0") || text == QLatin1String("1"))
            value = text.at(0).toLatin1();
        else if (text == QLatin1String("-") || text == QString::fromUtf8("\xE2\x80\x93"))
            value = '-';
        // The mask binds tighter than ||, so the modifier test is one operand of its own. Arrows,
        // Tab and Ctrl or Alt combinations go on to the base class unchanged.
        if (value == 0 || output < 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return GridView::keyPressEvent(event);
        RunGuarded([&] { model_.SetCell(at.row(), output, value); });
        if (at.row() + 1 < model_.rowCount())
            setCurrentIndex(model_.index(at.row() + 1, at.column()));
        event->accept();
    }

private:
    MultiTableModel& model_;
};

// Draws a rounded outline in the term's colour, as a list icon that looks like the loops on the
// maps. The rectangle runs from 1.5 to 12.5 and the pen of width 3 adds 1.5 on either side, so the
// stroke just fills the 14 pixels.
QIcon Swatch(int colour)
{
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(TermColour(colour), 3));
    painter.drawRoundedRect(QRectF(1.5, 1.5, 11, 11), 3, 3);
    return QIcon(pixmap);
}

// Makes a label whose mnemonic, the letter after the &, moves the focus to the buddy. The label
// has no parent until a layout takes it in.
QLabel* Caption(const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// One minimisation, shared by the page and its worker thread. The table and the form are set
// before the thread starts; result and fault are written by the worker and read only after it has
// finished. The stop flag is the one member both sides touch during the run, so it is atomic. The
// shared pointers in the thread's function and in the finished handler keep the Run alive after
// the page has let go of it.
struct MultiOutputPage::Run {
    std::atomic<bool> stop{false};
    pages::MultiTable table;
    exact::Form form = exact::Form::Dnf;
    std::optional<pages::MultiRun> result;
    std::string fault;
};

// The order matters: BindControls needs the widgets, and ShowCurrent picks the large map from the
// list that ShowMaps fills. The starting table counts as saved, so a fresh page reports no change.
MultiOutputPage::MultiOutputPage(QWidget* parent) : QFrame(parent), model_(new MultiTableModel(this))
{
    setObjectName(QStringLiteral("MehrereAusgaenge_Panel"));
    saved_ = model_->Table();
    CreateControls();
    BindControls();
    ShowMaps();
    ShowCurrent();
}

// Asks the current run to stop and then waits for each thread still listed, including those of
// runs stopped earlier, whose flags are already set. The wait lasts until the worker notices the
// flag.
MultiOutputPage::~MultiOutputPage()
{
    if (running_)
        running_->stop = true;
    for (QThread* thread : threads_) {
        // Cuts the link to RunEnded, which would otherwise schedule a second deletion of a thread
        // deleted here.
        thread->disconnect(this);
        thread->wait();
        delete thread;
    }
}

// Builds the three columns: the table with its file buttons, the shared minimum, and the maps.
// Most widgets are created without a parent and get the page as theirs once their layouts join the
// outer one.
void MultiOutputPage::CreateControls()
{
    // The table and its file.
    InputsSpin = new QSpinBox;
    InputsSpin->setRange(1, exact::kExactMaxVariables);
    InputsSpin->setValue(model_->Table().Inputs());
    InputsSpin->setAccessibleName(QStringLiteral("Eingänge"));
    OutputsSpin = new QSpinBox;
    OutputsSpin->setRange(1, pages::kMultiMaxOutputs);
    OutputsSpin->setValue(model_->Table().Outputs());
    OutputsSpin->setAccessibleName(QStringLiteral("Ausgänge"));
    NameEdit = new QLineEdit;
    NameEdit->setAccessibleName(QStringLiteral("Name des Ausgangs"));
    NameEdit->setMaxLength(40);
    auto* size = new QHBoxLayout;
    size->addWidget(Caption(QStringLiteral("&Eingänge:"), InputsSpin));
    size->addWidget(InputsSpin);
    size->addWidget(Caption(QStringLiteral("A&usgänge:"), OutputsSpin));
    size->addWidget(OutputsSpin);
    size->addWidget(Caption(QStringLiteral("&Name:"), NameEdit));
    size->addWidget(NameEdit, 1);

    Grid = new MultiGrid(*model_, this);
    // The grid needs the model twice: by reference for its calls about output cells, and here as
    // the model of the view. This call also creates the selection model that BindControls connects
    // to.
    Grid->setModel(model_);
    Grid->setAccessibleName(QStringLiteral("Wahrheitstabelle mit mehreren Ausgängen"));
    Grid->setAccessibleDescription(
        QStringLiteral("In einer Spalte eines Ausgangs geben 0, 1 und - (frei) den Wert der Zeile ein."));
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid->horizontalHeader()->setMinimumSectionSize(24);
    Grid->verticalHeader()->setDefaultSectionSize(20);
    Grid->setMinimumWidth(200);

    ExamplesButton = new QPushButton(QStringLiteral("&Beispiele"));
    ExamplesButton->setAccessibleName(QStringLiteral("Beispiele"));
    OpenFileButton = new QPushButton(QStringLiteral("Ö&ffnen …"));
    OpenFileButton->setAccessibleName(QStringLiteral("Öffnen"));
    SaveFileButton = new QPushButton(QStringLiteral("&Speichern"));
    SaveFileButton->setAccessibleName(QStringLiteral("Speichern"));
    ToTableButton = new QPushButton(QStringLiteral("Ausgang in die &Tabelle"));
    ToTableButton->setAccessibleName(QStringLiteral("Ausgang in die Tabelle"));
    ToTableButton->setToolTip(
        QStringLiteral("Der gewählte Ausgang kommt auf die Seite Tabelle (und so zum "
                       "KV-Diagramm und zum Lösungsweg)."));
    auto* fileButtons = new QGridLayout;
    fileButtons->addWidget(ExamplesButton, 0, 0);
    fileButtons->addWidget(OpenFileButton, 0, 1);
    fileButtons->addWidget(SaveFileButton, 0, 2);
    fileButtons->addWidget(ToTableButton, 1, 0, 1, 3);

    auto* left = new QVBoxLayout;
    left->addLayout(size);
    left->addWidget(Grid, 1);
    left->addLayout(fileButtons);

    // The shared minimum.
    auto* explanation = new QLabel(kExplanation);
    explanation->setWordWrap(true);
    explanation->setAccessibleName(QStringLiteral("Bündelminimierung"));
    MinimiseButton = new QPushButton(QStringLiteral("&Minimieren"));
    MinimiseButton->setAccessibleName(QStringLiteral("Minimieren"));
    KnfCheck = new QCheckBox(QStringLiteral("&KNF statt DNF"));
    KnfCheck->setAccessibleName(QStringLiteral("KNF statt DNF"));
    CircuitButton = new QPushButton(QStringLiteral("Als Schaltung &zeigen"));
    CircuitButton->setAccessibleName(QStringLiteral("Als Schaltung zeigen"));
    // Stays hidden until something connects to CircuitRequested; connectNotify then shows it.
    CircuitButton->setVisible(false);
    auto* actions = new QHBoxLayout;
    actions->addWidget(MinimiseButton);
    actions->addWidget(KnfCheck);
    actions->addStretch(1);
    actions->addWidget(CircuitButton);
    BusyBar = new QProgressBar;
    // Equal limits make Qt show a moving busy bar, since the length of a run is not known.
    BusyBar->setRange(0, 0);
    BusyBar->setAccessibleName(QStringLiteral("Minimieren läuft"));
    BusyBar->setVisible(false);
    BusyLabel = new QLabel(QStringLiteral("Minimiert … Eine Änderung der Tabelle bricht ab."));
    BusyLabel->setVisible(false);
    HeadingLabel = new QLabel;
    HeadingLabel->setWordWrap(true);
    // Keeps room for two lines even when empty, so the lists below do not jump when a short
    // heading comes or goes. A line spacing of 16 gives 36 pixels.
    HeadingLabel->setMinimumHeight(2 * HeadingLabel->fontMetrics().lineSpacing() + 4);
    HeadingLabel->setAccessibleName(QStringLiteral("Ergebnis"));
    ExpressionList = new QListWidget;
    ExpressionList->setAccessibleName(QStringLiteral("Ausdrücke der Ausgänge"));
    TermList = new QListWidget;
    TermList->setAccessibleName(QStringLiteral("Terme und die Ausgänge, die sie nutzen"));
    Totals = new QTableWidget(3, 3);
    Totals->setAccessibleName(QStringLiteral("Einzeln und gemeinsam minimiert"));
    Totals->setHorizontalHeaderLabels(
        {QStringLiteral("einzeln"), QStringLiteral("gemeinsam"), QStringLiteral("Ersparnis")});
    Totals->setVerticalHeaderLabels(
        {QStringLiteral("Terme"), QStringLiteral("Literale"), QStringLiteral("Gattereingänge")});
    Totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Totals->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Totals->verticalHeader()->setDefaultSectionSize(20);
    // Header, three rows of 20 pixels and 4 to spare: with a header of 24 that makes 88. Both
    // scroll bars are off, so the rows have to fit.
    Totals->setFixedHeight(Totals->horizontalHeader()->sizeHint().height() + 3 * 20 + 4);
    Totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Totals->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* middle = new QVBoxLayout;
    middle->addWidget(explanation);
    middle->addLayout(actions);
    middle->addWidget(BusyBar);
    middle->addWidget(BusyLabel);
    middle->addWidget(HeadingLabel);
    middle->addWidget(Caption(QStringLiteral("&Ausdrücke:"), ExpressionList));
    middle->addWidget(ExpressionList, 2);
    middle->addWidget(Caption(QStringLiteral("Te&rme (gemeinsame Terme zuerst gefärbt):"), TermList));
    middle->addWidget(TermList, 3);
    middle->addWidget(Caption(QStringLiteral("Gr&öße der Schaltung:"), Totals));
    middle->addWidget(Totals);

    // A map per output.
    Maps = new OutputMaps;
    LargeMap = new LargeOutputMap;
    auto* right = new QVBoxLayout;
    right->addWidget(Caption(QStringLiteral("KV-&Diagramme der Ausgänge:"), Maps));
    right->addWidget(Maps, 2);
    right->addWidget(LargeMap, 3);

    // Installed on the page itself, so adding the columns gives their widgets the page as parent.
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->addLayout(left, 3);
    columns->addLayout(middle, 4);
    columns->addLayout(right, 4);

    // Started with each run and stopped when the run ends or is dropped, so the busy bar appears
    // only if a run outlasts the delay.
    busyTimer_ = new QTimer(this);
    busyTimer_->setSingleShot(true);
    busyTimer_->setInterval(kBusyDelayMs);

    // Through the page in reading order: table first, then what it gives.
    setTabOrder(InputsSpin, OutputsSpin);
    setTabOrder(OutputsSpin, NameEdit);
    setTabOrder(NameEdit, Grid);
    setTabOrder(Grid, ExamplesButton);
    setTabOrder(ExamplesButton, OpenFileButton);
    setTabOrder(OpenFileButton, SaveFileButton);
    setTabOrder(SaveFileButton, ToTableButton);
    setTabOrder(ToTableButton, MinimiseButton);
    setTabOrder(MinimiseButton, KnfCheck);
    setTabOrder(KnfCheck, CircuitButton);
    setTabOrder(CircuitButton, ExpressionList);
    setTabOrder(ExpressionList, TermList);
    setTabOrder(TermList, Totals);
    setTabOrder(Totals, Maps);
}

// Wires the controls to the model and the model back to the page. Actions that may throw go
// through RunGuarded, because an exception must not travel through Qt's signal delivery.
void MultiOutputPage::BindControls()
{
    connect(model_, &MultiTableModel::TableChanged, this, [this] { TableChanged(); });
    connect(InputsSpin, &QSpinBox::valueChanged, this, [this] { RunGuarded([this] { SizeChosen(); }); });
    connect(OutputsSpin, &QSpinBox::valueChanged, this, [this] { RunGuarded([this] { SizeChosen(); }); });
    // Uses textEdited, which setText does not emit, so ShowCurrent can fill the field without
    // renaming anything. Typing \" sum out \" gives the name \"sumout\"; an emptied field leaves
    // the old name in the model.
    connect(NameEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
        // A name is one word in a PLA file.
        const QString name = text.simplified().remove(QLatin1Char(' '));
        if (!name.isEmpty())
            model_->SetOutputName(CurrentOutput(), name.toStdString());
    });
    connect(Grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        // A click steps an output cell through 0, 1 and free.
        const int output = model_->OutputOf(at.column());
        if (output < 0)
            return;
        const char now = model_->Cell(at.row(), output);
        RunGuarded([&] { model_->SetCell(at.row(), output, now == '0' ? '1' : now == '1' ? '-' : '0'); });
    });
    // Moving into an output's column makes that output current; other columns leave the choice as
    // it was.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& at) {
        const int output = model_->OutputOf(at.column());
        if (output >= 0)
            SetCurrentOutput(output);
    });
    // The grid and the page select an output through the map strip, so this one signal brings the
    // name and the large map up to date.
    connect(Maps, &OutputMaps::CurrentChanged, this, [this] { ShowCurrent(); });
    connect(ExamplesButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { NextExample(); }); });
    connect(MinimiseButton, &QPushButton::clicked, this, [this] { RunGuarded([this] { Minimise(); }); });
    // ClearResults also redraws the maps, and ShowMaps reads the new state of this box for their
    // form.
    connect(KnfCheck, &QCheckBox::toggled, this, [this] {
        // The result shown is of the other form.
        StopRun();
        ClearResults();
    });
    connect(CircuitButton, &QPushButton::clicked, this, [this] {
        const pages::MultiTable& table = Values();
        emit CircuitRequested(table.input_names, table.output_names, table.outputs);
    });
    connect(busyTimer_, &QTimer::timeout, this, [this] {
        BusyBar->setVisible(true);
        BusyLabel->setVisible(true);
    });
}

const pages::MultiTable& MultiOutputPage::Values() const { return model_->Table(); }

// Puts a whole new table on the page and sets the size controls to match, with their signals
// blocked. Otherwise, going from 3 inputs and 2 outputs to a table of 4 and 1, setting the inputs
// to 4 would call SizeChosen while the outputs control still said 2, and the new table would grow
// a second output.
void MultiOutputPage::SetTable(pages::MultiTable table)
{
    model_->SetTable(std::move(table));
    // The size controls follow without resizing the table again.
    const QSignalBlocker inputs(InputsSpin);
    const QSignalBlocker outputs(OutputsSpin);
    InputsSpin->setValue(Values().Inputs());
    OutputsSpin->setValue(Values().Outputs());
}

// Serves both size controls and reads both, so a change of one keeps the other's value. The
// blocked signals in SetTable keep this from calling itself.
void MultiOutputPage::SizeChosen()
{
    SetTable(pages::ResizedTable(Values(), InputsSpin->value(), OutputsSpin->value()));
}

// Shows the examples in turn, starting over after the last: with three of them the index runs 0,
// 1, 2, 0. The example does not come from a file, so the open file is dropped, and it counts as
// saved until it is edited.
void MultiOutputPage::NextExample()
{
    const auto& examples = pages::MultiExamples();
    const pages::MultiExample& example = examples[static_cast<std::size_t>(example_)];
    example_ = (example_ + 1) % static_cast<int>(examples.size());
    file_.reset();
    SetTable(example.table);
    saved_ = example.table;
}

// Brings the page in line with a changed table. The old view has to go before the maps are
// rebuilt, because ShowMaps indexes it by the outputs of the present table.
void MultiOutputPage::TableChanged()
{
    // The run and the result were about the table before.
    StopRun();
    ClearResults();
    ShowMaps();
    ShowCurrent();
}

int MultiOutputPage::CurrentOutput() const { return Maps->Current(); }

void MultiOutputPage::SetCurrentOutput(int output) { Maps->SetCurrent(output); }

void MultiOutputPage::ShowCurrent()
{
    const int output = CurrentOutput();
    // The strip's choice may not fit the table, for instance when there is none or the table has
    // fewer outputs; the display then stays as it is.
    if (output < 0 || output >= Values().Outputs())
        return;
    const QString name = Q(Values().output_names[static_cast<std::size_t>(output)]);
    // While the field has the focus its text is left alone: the model holds the cleaned name, and
    // writing that back would remove a space just typed and move the cursor.
    if (NameEdit->text() != name && !NameEdit->hasFocus())
        NameEdit->setText(name);
    // Checked against the list of maps itself, which can be shorter than the table until ShowMaps
    // has run.
    if (output < static_cast<int>(Maps->Maps().size()))
        LargeMap->SetMap(Maps->Maps()[static_cast<std::size_t>(output)]);
    ToTableButton->setAccessibleDescription(QStringLiteral("Ausgang %1").arg(name));
}

// Rebuilds each output's map from the table and, when there is a result, adds the terms that
// output uses. Without a view the maps show values only.
void MultiOutputPage::ShowMaps()
{
    const pages::MultiTable& table = Values();
    std::vector<OutputMap> maps;
    for (int k = 0; k < table.Outputs(); ++k) {
        OutputMap map;
        map.name = Q(table.output_names[static_cast<std::size_t>(k)]);
        map.function = table.outputs[static_cast<std::size_t>(k)];
        map.form = KnfCheck->isChecked() ? exact::Form::Knf : exact::Form::Dnf;
        if (view_) {
            // The view lists term numbers per output, so a shared term turns up in several maps
            // with the same colour. Cube and colour are added in pairs and belong together by
            // position.
            for (int t : view_->output_terms[static_cast<std::size_t>(k)]) {
                map.terms.push_back(view_->terms[static_cast<std::size_t>(t)].cube);
                map.colours.push_back(view_->terms[static_cast<std::size_t>(t)].colour);
            }
        }
        maps.push_back(std::move(map));
    }
    Maps->SetMaps(std::move(maps));
}

// Loads a PLA as the open file. The conversion comes first, so a PLA with too many outputs throws
// before the page has changed. The PLA itself is moved away last and kept as the basis for
// PlaToSave.
void MultiOutputPage::ShowFile(std::string path, pla::Pla pla)
{
    auto table = pages::TableOfPla(pla);
    if (!table)
        throw std::invalid_argument("ShowFile: too many outputs");
    SetTable(*table);
    saved_ = *table;
    file_ = pages::OpenedFile(std::move(path), std::move(pla), 0);
}

// Builds the PLA from the present table on top of the opened one, or on an empty one if no file is
// open.
pla::Pla MultiOutputPage::PlaToSave() const { return pages::PlaOfTable(Values(), file_ ? file_->pla : pla::Pla{}); }

// Makes the given path and PLA the open file and the present table the saved state, so Changed
// turns false and the next save builds on this PLA.
void MultiOutputPage::Saved(std::string path, pla::Pla pla)
{
    saved_ = Values();
    file_ = pages::OpenedFile(std::move(path), std::move(pla), 0);
}

// Compares contents and not edits: a cell set from 0 to 1 and back to 0 leaves the table
// unchanged.
bool MultiOutputPage::Changed() const { return !(Values() == saved_); }

// Starts a run on a thread of its own and returns at once; the result arrives through RunEnded. A
// run still going is dropped first, so at most one run counts, though the threads of older ones
// may still be winding down.
void MultiOutputPage::Minimise()
{
    StopRun();
    auto run = std::make_shared<Run>();
    // A copy, so the worker never reads the table the user goes on editing.
    run->table = Values();
    run->form = KnfCheck->isChecked() ? exact::Form::Knf : exact::Form::Dnf;
    running_ = run;
    // The worker captures the Run and not the page, so it touches no widget. An exception that
    // left this function would end the program, hence the text kept in fault.
    QThread* thread = QThread::create([run] {
        try {
            run->result = pages::RunMultiOutput(run->table, run->form, &run->stop);
        } catch (const std::exception& e) {
            run->fault = e.what();
        }
    });
    // Listed so that the destructor can wait for it, even after StopRun has let go of the run.
    threads_.push_back(thread);
    // With the page as context the handler runs on the page's thread, where widgets may be used.
    // It is connected before the start, so that even a very short run is not missed.
    connect(thread, &QThread::finished, this, [this, thread, run] { RunEnded(thread, run); });
    busyTimer_->start();
    thread->start();
}

// Raises the flag and lets go of the run without waiting, so the page stays responsive. The thread
// ends in its own time, and RunEnded then only tidies up after it. Does nothing when no run is
// going.
void MultiOutputPage::StopRun()
{
    if (!running_)
        return;
    running_->stop = true;
    running_.reset();
    busyTimer_->stop();
    BusyBar->setVisible(false);
    BusyLabel->setVisible(false);
}

void MultiOutputPage::RunEnded(QThread* thread, const std::shared_ptr<Run>& run)
{
    // Taken off the list before deletion is scheduled, so that the destructor does not wait for or
    // delete the same thread again.
    std::erase(threads_, thread);
    thread->deleteLater();
    if (run != running_)
        return;  // stopped: a newer table or run has taken its place
    running_.reset();
    busyTimer_->stop();
    BusyBar->setVisible(false);
    BusyLabel->setVisible(false);
    if (!run->fault.empty())
        HeadingLabel->setText(QStringLiteral("Nicht minimiert: %1").arg(Q(run->fault)));
    else if (run->result && !run->result->stopped)
        ShowRun(*run->result);
    // Sent after a fault as well as after a result, but not for a run that was dropped above.
    emit MinimiseFinished();
}

// Shows the result of a run that is still current, so the table on the page is the one it was
// computed from. The view is stored first because the maps at the end draw their terms from it.
void MultiOutputPage::ShowRun(const pages::MultiRun& run)
{
    view_ = pages::ViewOf(Values(), run);
    HeadingLabel->setText(Q(view_->heading));
    QStringList expressions;
    for (const std::string& line : view_->expressions)
        expressions << Q(line);
    ExpressionList->clear();
    ExpressionList->addItems(expressions);
    TermList->clear();
    for (const pages::TermRow& term : view_->terms) {
        auto* item = new QListWidgetItem(Swatch(term.colour), Q(term.line));
        if (term.shared) {
            QFont bold = TermList->font();
            bold.setBold(true);
            item->setFont(bold);
        }
        TermList->addItem(item);
    }
    for (int row = 0; row < static_cast<int>(view_->totals.size()); ++row) {
        const pages::TotalsRow& totals = view_->totals[static_cast<std::size_t>(row)];
        // The saving is the difference: 14 literals alone and 11 together give 3. It would be
        // negative if the shared solution were larger.
        const int values[] = {totals.alone, totals.together, totals.alone - totals.together};
        for (int column = 0; column < 3; ++column) {
            auto* item = new QTableWidgetItem(QString::number(values[column]));
            item->setTextAlignment(Qt::AlignCenter);
            // The table widget owns the item and deletes the one it replaces.
            Totals->setItem(row, column, item);
        }
    }
    ShowMaps();
    ShowCurrent();
}

// Empties everything a run has filled. The view is reset first, so that ShowMaps draws the maps
// without terms; clearContents leaves the headers of the totals in place.
void MultiOutputPage::ClearResults()
{
    view_.reset();
    HeadingLabel->clear();
    ExpressionList->clear();
    TermList->clear();
    Totals->clearContents();
    ShowMaps();
    ShowCurrent();
}

// Qt calls this when a signal of the page gets a receiver. The circuit button is shown only then,
// since without one a click would do nothing.
void MultiOutputPage::connectNotify(const QMetaMethod& signal)
{
    if (signal == QMetaMethod::fromSignal(&MultiOutputPage::CircuitRequested))
        CircuitButton->setVisible(true);
}

// Wraps the page in a plain widget and puts it as a tab in front of the given one; if that is not
// in the notebook, indexOf returns -1 and the tab goes to the end. The notebook owns the widgets,
// so the returned pointer is not for the caller to delete.
MultiOutputPage* CreateMultiOutputPage(QTabWidget& notebook, QWidget* before)
{
    auto* page = new QWidget;
    auto* multi = new MultiOutputPage(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(multi);
    notebook.insertTab(notebook.indexOf(before), page, QStringLiteral("Mehrere Ausgänge"));
    return multi;
}

}  // namespace termwerk::ui
