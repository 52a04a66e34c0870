/*
 * Runs the KV page: it reads the table's function, has covers computed for it and shows them on
 * the map, in the legend and in the labels, while entries on the map are written back into the
 * table. A change in the table leads through ColumnChanged and Refresh to ShowCover, which brings
 * the controls into line with shown_. Long work runs in threads started by RunInBackground, and
 * its results are taken over on the page's own thread. Results for a function that has been
 * replaced are dropped by comparing generation_.
 */
#include "kv_page.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QThread>
#include <QVBoxLayout>

#include "kv_model.hpp"
#include "kv_view.hpp"
#include "term_colours.hpp"
#include "ui/controls/anchored_layout.hpp"
#include "ui/controls/string_grid.hpp"
#include "ui/exception_display.hpp"
#include "ui/colours.hpp"
#include "ui/fonts.hpp"
#include "ui/table_function.hpp"
#include "minimise/free_row.hpp"
#include "text/counted.hpp"

namespace termwerk::ui {

namespace {

// The page's panel at the window's opening size, which its places are for.
const QSize kKvPanelSize(908, 649);

QString Count(int count, const char* one, const char* many)
{
    return QString::fromStdString(text::Counted(count, one, many));
}

// The term's loop in small: dashed for a consensus term, as on the map.
QIcon SwatchIcon(const QColor& colour, bool dashed)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour, 2.5);
    if (dashed) {
        // Qt's dash pattern counts in pen widths; at this size its long
        // dashes would leave a single gap in the outline, and square caps
        // would close the short ones.
        pen.setDashPattern({1.2, 1.2});
        pen.setCapStyle(Qt::FlatCap);
    }
    painter.setPen(pen);
    painter.drawRoundedRect(QRectF(2, 3, 12, 10), 3, 3);
    return QIcon(pixmap);
}

}  // namespace

// The table is watched last, so a change cannot reach a page whose controls do not exist yet. The
// source of minima is kept because Refresh passes it to each new KvCovers.
KvPage::KvPage(StringGrid& grid, pages::KvCovers::MinimumSource minimum, QWidget* parent)
    : QWidget(parent), grid_(grid), minimum_(std::move(minimum)), model_(new KvModel(this))
{
    setObjectName(QStringLiteral("KvPage"));
    CreateControls();
    BindControls();
    WatchTableFunction(grid_, this, [this] { ColumnChanged(); });
}

KvPage::~KvPage()
{
    // A search must not outlive the page.
    stale_->store(true);
    // The finished handlers run only through the event loop, so none of them changes searches_
    // during this loop. The flag goes to the hazard-free computation; a search for solutions is
    // waited for until it ends by itself.
    for (QThread* search : searches_) {
        search->wait();
        delete search;
    }
}

// Answers for the chosen form only: switching to KNF can give false while a DNF search still runs.
bool KvPage::SearchingSolutions() const { return searching_[ChosenForm() == exact::Form::Dnf ? 0 : 1]; }

bool KvPage::ComputingHazardFree() const { return computingHazardFree_[ChosenForm() == exact::Form::Dnf ? 0 : 1]; }

// Runs work in a new thread and, after it, done on the page's thread. work must not touch the
// page, its widgets or covers_, so callers hand it copies and a shared result that done reads once
// the thread has finished.
void KvPage::RunInBackground(std::function<void()> work, std::function<void()> done)
{
    QThread* worker = QThread::create(std::move(work));
    searches_.push_back(worker);
    // The number at the start is kept for comparison at the end: if it was 4 and an edit has made
    // it 5, the handler only tidies up the thread and skips done.
    const std::uint64_t generation = generation_;
    connect(worker, &QThread::finished, this, [this, worker, generation, done = std::move(done)] {
        searches_.erase(std::find(searches_.begin(), searches_.end(), worker));
        worker->deleteLater();
        if (generation == generation_)
            done();
    });
    worker->start(QThread::LowPriority);
}

void KvPage::ComputeHazardFreeInBackground(exact::Form form)
{
    const int slot = form == exact::Form::Dnf ? 0 : 1;
    if (computingHazardFree_[slot])
        return;
    computingHazardFree_[slot] = true;
    auto result = std::make_shared<exact::ExactResult>();
    // A copy, since Refresh may replace covers_ while the thread runs. The closure holds its own
    // share of the result and the stale flag for the same reason.
    const exact::TruthFunction f = covers_->Function();
    RunInBackground([f, form, result, stale = stale_] { *result = pages::ComputeHazardFree(f, form, stale.get()); },
                    [this, result, form, slot] {
                        computingHazardFree_[slot] = false;
                        covers_->SetHazardFree(form, std::move(*result));
                        // If the user has chosen another view meanwhile, the result is only
                        // stored; ShowCover finds it when this form and source are chosen again.
                        if (form == ChosenForm() && ChosenSource() == pages::KvSource::HazardFree)
                            RunGuarded([this] { ShowCover(); });
                    });
}

// Looks for the other minimal covers of one form in the background; it returns at once when they
// are known or a search for them is under way.
void KvPage::SearchSolutionsInBackground(exact::Form form)
{
    const int slot = form == exact::Form::Dnf ? 0 : 1;
    if (!covers_ || covers_->SolutionsKnown(form) || searching_[slot])
        return;
    const exact::ExactResult& minimum = covers_->Minimum(form);
    // Unproved, there is nothing to enumerate: the empty list makes SetSolutions store the found
    // cover alone, marked as incomplete.
    if (!minimum.proved) {
        covers_->SetSolutions(form, {}, false);
        return;
    }
    searching_[slot] = true;
    auto found = std::make_shared<pages::FoundSolutions>();
    // minimum is a reference here, but the closure holds a copy of the result, so the thread does
    // not read from covers_.
    RunInBackground([minimum, found] { *found = pages::SearchSolutions(minimum); },
                    [this, found, form, slot] {
                        searching_[slot] = false;
                        covers_->SetSolutions(form, std::move(found->covers), found->all);
                        // The map need not change: SetSolutions puts the cover the search found in
                        // front, so only the count and the button are out of date.
                        if (form == ChosenForm() && ChosenSource() == pages::KvSource::Minimum)
                            RunGuarded([this] { UpdateSolutionControls(); });
                    });
}

// The rectangles are meant for a panel of kKvPanelSize; the anchor given with each tells
// AnchoredLayout how to move it when the size changes. The radio buttons sit at fixed places
// inside their group box.
void KvPage::CreateControls()
{
    auto* panel = new QFrame;
    auto* layout = new AnchoredLayout(panel, kKvPanelSize);
    QPalette silver = panel->palette();
    silver.setColor(QPalette::Window, Colour::kSilver);
    panel->setPalette(silver);
    panel->setAutoFillBackground(true);
    panel->setFont(NamedFont(FontFamily::Tahoma, 13));

    Map = new KvView(model_, panel);
    Map->setObjectName(QStringLiteral("KvMap"));
    layout->Add(Map, {8, 8, 604, 630}, kAnchorAll);
    Map->setAccessibleName(QStringLiteral("KV-Diagramm"));
    // Smaller, the cell numbers of eight variables would not be legible.
    Map->setMinimumSize(240, 240);

    auto* shown = new QGroupBox(QStringLiteral("Anzeige"), panel);
    layout->Add(shown, {620, 4, 276, 78}, kAnchorTopRight);
    DnfButton = new QRadioButton(QStringLiteral("DNF (Einsen)"), shown);
    DnfButton->setGeometry(8, 22, 112, 22);
    KnfButton = new QRadioButton(QStringLiteral("KNF (Nullen)"), shown);
    KnfButton->setGeometry(120, 22, 154, 22);
    MinimumButton = new QRadioButton(QStringLiteral("Minimum"), shown);
    MinimumButton->setGeometry(8, 48, 112, 22);
    TableButton = new QRadioButton(QStringLiteral("Ergebnis der Tabelle"), shown);
    TableButton->setGeometry(120, 48, 154, 22);
    using Pair = std::pair<QRadioButton*, QRadioButton*>;
    // Radio buttons with one parent exclude each other, so without two groups choosing "Minimum"
    // would switch off "DNF". The defaults are set before BindControls, so no handler runs for
    // them.
    for (const auto& [first, second] : {Pair{DnfButton, KnfButton}, Pair{MinimumButton, TableButton}}) {
        auto* group = new QButtonGroup(shown);
        group->addButton(first);
        group->addButton(second);
        first->setChecked(true);
    }

    CountsLabel = new QLabel(panel);
    layout->Add(CountsLabel, {620, 88, 276, 22}, kAnchorTopRight);
    SolutionLabel = new QLabel(panel);
    layout->Add(SolutionLabel, {620, 112, 276, 22}, kAnchorTopRight);
    NextSolutionButton = new QPushButton(QStringLiteral("Nächste Lösung"), panel);
    layout->Add(NextSolutionButton, {620, 136, 136, 26}, kAnchorTopRight);
    NextSolutionButton->setAutoDefault(false);
    HazardFreeBox = new QCheckBox(QStringLiteral("hasardfrei"), panel);
    layout->Add(HazardFreeBox, {764, 136, 132, 26}, kAnchorTopRight);
    HazardFreeBox->setToolTip(
        QStringLiteral("Die kleinste Form ohne statische Hasards: jedes Paar benachbarter "
                       "Einsen (bei der KNF Nullen) liegt in einem gemeinsamen Term"));
    ComparisonLabel = new QLabel(panel);
    layout->Add(ComparisonLabel, {620, 168, 276, 40}, kAnchorTopRight);
    ComparisonLabel->setWordWrap(true);
    ComparisonLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* legendCaption = new QLabel(QStringLiteral("Terme"), panel);
    layout->Add(legendCaption, {620, 210, 276, 20}, kAnchorTopRight);
    Legend = new QListWidget(panel);
    Legend->setObjectName(QStringLiteral("KvLegend"));
    layout->Add(Legend, {620, 230, 276, 194}, kAnchorTopRight | kAnchorBottom);
    Legend->setAccessibleName(QStringLiteral("Terme des Diagramms"));
    Legend->setMinimumHeight(64);
    Legend->setMouseTracking(true);
    // A hazard's line is longer than the list is wide.
    Legend->setWordWrap(true);
    // The list has no signal for the mouse leaving it, so eventFilter watches the viewport, which
    // receives the mouse events.
    Legend->viewport()->installEventFilter(this);
    legendCaption->setBuddy(Legend);

    EntryHint = new QLabel(QStringLiteral("Klick oder Leertaste auf ein Feld: 0 \u2192 1 \u2192 \u2013 \u2192 0. "
                                          "Die Tasten 0, 1 und - setzen den Wert. \u2013 ist frei: "
                                          "das Minimum darf das Feld nutzen, muss es aber nicht."),
                           panel);
    EntryHint->setObjectName(QStringLiteral("KvEntryHint"));
    layout->Add(EntryHint, {620, 426, 276, 58}, kAnchorBottomRight);
    EntryHint->setWordWrap(true);
    EntryHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EntryHint->setFont(NamedFont(FontFamily::Tahoma, 11));

    ExpressionText = new QPlainTextEdit(panel);
    layout->Add(ExpressionText, {620, 488, 276, 52}, kAnchorBottomRight);
    ExpressionText->setReadOnly(true);
    ExpressionText->setWordWrapMode(QTextOption::WrapAnywhere);
    ExpressionText->setAccessibleName(QStringLiteral("Ausdruck"));

    OpenFileButton = new QPushButton(QStringLiteral("Datei öffnen …"), panel);
    layout->Add(OpenFileButton, {620, 578, 136, 28}, kAnchorBottomRight);
    OpenFileButton->setAutoDefault(false);
    OpenFileButton->setToolTip(QStringLiteral("Eine Funktion aus einer PLA-Datei laden (Strg+O)"));
    SaveFileButton = new QPushButton(QStringLiteral("Datei speichern …"), panel);
    layout->Add(SaveFileButton, {760, 578, 136, 28}, kAnchorBottomRight);
    SaveFileButton->setAutoDefault(false);
    SaveFileButton->setToolTip(QStringLiteral("Die Funktion als PLA-Datei speichern (Strg+S)"));

    CopyButton = new QPushButton(QStringLiteral("Ausdruck kopieren"), panel);
    layout->Add(CopyButton, {620, 610, 136, 28}, kAnchorBottomRight);
    CopyButton->setAutoDefault(false);
    SaveButton = new QPushButton(QStringLiteral("Bild speichern …"), panel);
    layout->Add(SaveButton, {760, 610, 136, 28}, kAnchorBottomRight);
    SaveButton->setAutoDefault(false);
    LatexButton = new QPushButton(QStringLiteral("Als LaTeX kopieren"), panel);
    layout->Add(LatexButton, {620, 546, 276, 28}, kAnchorBottomRight);
    LatexButton->setAutoDefault(false);
    AddScrollArea(*this, panel);
}

void KvPage::BindControls()
{
    // Wraps a member function for connect so that it runs inside RunGuarded. Computing a cover can
    // throw, and Qt does not support an exception that leaves a slot.
    const auto guarded = [this](void (KvPage::*handler)()) {
        return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
    };
    const auto choiceChanged = [this](bool checked) {
        // Each switch sends one "on" for the new choice; the "off" of the
        // old one is no new state.
        if (checked)
            RunGuarded([this] {
                solution_ = 0;
                ShowCover();
            });
    };
    for (QRadioButton* button : {DnfButton, KnfButton, MinimumButton, TableButton})
        connect(button, &QRadioButton::toggled, this, choiceChanged);
    connect(HazardFreeBox, &QCheckBox::toggled, this, [this] {
        RunGuarded([this] {
            solution_ = 0;
            ShowCover();
        });
    });
    connect(NextSolutionButton, &QPushButton::clicked, this, [this] {
        RunGuarded([this] {
            // Counting past the end is allowed: at the last of 3 solutions the index becomes 3,
            // Shown wraps it to 0 and ShowCover stores that.
            ++solution_;
            ShowCover();
        });
    });
    connect(CopyButton, &QPushButton::clicked, this, guarded(&KvPage::CopyExpression));
    connect(SaveButton, &QPushButton::clicked, this, guarded(&KvPage::SaveImageAs));
    connect(LatexButton, &QPushButton::clicked, this, guarded(&KvPage::CopyLatex));
    connect(Map, &KvView::cellActivated, this, [this](int rowValue) { RunGuarded([&] { ToggleRow(rowValue); }); });
    connect(Map, &KvView::cellValueTyped, this,
            [this](int rowValue, char value) { RunGuarded([&] { SetRow(rowValue, value); }); });
    connect(Legend, &QListWidget::currentRowChanged, this, [this] { UpdateHighlight(); });
    connect(Legend, &QListWidget::entered, this, [this](const QModelIndex& index) {
        hoveredTerm_ = index.row();
        UpdateHighlight();
    });
}

// Ends the highlight by hovering when the mouse leaves the list. The event is passed on, so the
// list still gets it.
bool KvPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Legend->viewport() && event->type() == QEvent::Leave) {
        hoveredTerm_ = -1;
        UpdateHighlight();
    }
    return QWidget::eventFilter(watched, event);
}

// The term under the mouse goes before the selected one; with neither, currentRow() is -1 and
// nothing stands out.
void KvPage::UpdateHighlight() { model_->SetHighlightedTerm(hoveredTerm_ >= 0 ? hoveredTerm_ : Legend->currentRow()); }

void KvPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (dirty_)
        RunGuarded([this] { Refresh(); });
}

// A hidden page only notes the change, so ten digits typed into the table cost one Refresh at the
// next show, not ten.
void KvPage::ColumnChanged()
{
    if (isVisible())
        RunGuarded([this] { Refresh(); });
    else
        dirty_ = true;
}

exact::Form KvPage::ChosenForm() const { return KnfButton->isChecked() ? exact::Form::Knf : exact::Form::Dnf; }

// The table's result goes first: a tick in "hasardfrei" stays but has no effect while that result
// is chosen.
pages::KvSource KvPage::ChosenSource() const
{
    if (TableButton->isChecked())
        return pages::KvSource::Table;
    return HazardFreeBox->isChecked() ? pages::KvSource::HazardFree : pages::KvSource::Minimum;
}

void KvPage::Refresh()
{
    dirty_ = false;
    const exact::TruthFunction f = TableFunction(grid_);
    // An edit that leaves the function as it was keeps the covers, the solutions found and the
    // place among them.
    if (covers_ && covers_->Function() == f)
        return;
    covers_ = std::make_unique<pages::KvCovers>(f, minimum_);
    // From here on the running threads belong to an old function. The new number makes the page
    // skip their done calls, and the old flag tells a hazard-free computation to stop. The flag is
    // replaced and not set back, as the threads share the old one and false would let them go on.
    ++generation_;
    stale_->store(true);
    stale_ = std::make_shared<std::atomic<bool>>(false);
    // The skipped done calls would have cleared these; left set, they would block the searches for
    // the new function.
    searching_[0] = searching_[1] = false;
    computingHazardFree_[0] = computingHazardFree_[1] = false;
    solution_ = 0;
    ShowCover();
}

// Brings the controls into line with the chosen form, source and solution. shown_ is set first,
// and the rest is built from it. A switch may be used before the first Refresh, when there are no
// covers yet.
void KvPage::ShowCover()
{
    if (!covers_)
        return;
    const exact::Form form = ChosenForm();
    const pages::KvSource source = ChosenSource();
    // Until the hazard-free cover is there, the plain minimum with the
    // hazards it will close.
    const bool pending = source == pages::KvSource::HazardFree && !covers_->HazardFreeKnown(form) &&
                         pages::HazardFreeTakesLong(covers_->Function());
    // Returns at once if the computation is already running. Its end calls ShowCover again, which
    // then finds the form known and leaves the interim view.
    if (pending)
        ComputeHazardFreeInBackground(form);
    shown_ = pending ? covers_->PendingHazardFree(form) : covers_->Shown(form, source, solution_);
    solution_ = shown_.solution;

    std::vector<KvTerm> terms;
    // One index serves the cube, its text, its colour and its legend row. consensus may be shorter
    // than cubes; terms beyond its end are drawn solid.
    for (std::size_t i = 0; i < shown_.cubes.size(); ++i)
        terms.push_back({shown_.cubes[i], QString::fromStdString(shown_.termTexts.at(i)),
                         TermColour(static_cast<int>(i)), i < shown_.consensus.size() && shown_.consensus[i]});

    // One reset of the list and one of the model: at eight variables a
    // change per item would keep assistive technologies busy for seconds.
    hoveredTerm_ = -1;
    Legend->setUpdatesEnabled(false);
    {
        // Clearing and filling could send currentRowChanged, and UpdateHighlight would then apply
        // rows of the new list to the terms the model still holds.
        const QSignalBlocker block(Legend);
        Legend->clear();
        for (std::size_t i = 0; i < terms.size(); ++i) {
            auto* item = new QListWidgetItem(Swatch(static_cast<int>(i), terms[i].dashed), terms[i].text);
            if (terms[i].dashed) {
                // The dashes are a picture; a screen reader says what they mean.
                item->setData(Qt::AccessibleTextRole, terms[i].text + QStringLiteral(", Konsensterm, gestrichelt"));
                item->setToolTip(
                    QStringLiteral("Konsensterm: schließt einen statischen Hasard, im Diagramm "
                                   "gestrichelt"));
            }
            Legend->addItem(item);
        }
        // After the terms, so that a row of the list stays the term of the map.
        for (const exact::Hazard& hazard : shown_.hazards)
            Legend->addItem(QString::fromStdString(exact::HazardLine(hazard, covers_->Function().n)));
        Legend->setCurrentRow(-1);
    }
    Legend->setUpdatesEnabled(true);
    // terms is moved away here, so the lines below use shown_. SetMap also clears the highlight,
    // which the blocked signals left alone.
    model_->SetMap(covers_->Function(), form, std::move(terms), shown_.hazards);

    const QString counts =
        Count(shown_.terms, "Term", "Terme") + QStringLiteral(", ") + Count(shown_.literals, "Literal", "Literale");
    const std::string hazards =
        text::Counted(static_cast<long long>(shown_.hazards.size()), "statischen Hasard", "statischen Hasards");
    const std::string comparison =
        pending ? "Bis dahin das Minimum: " + text::Counted(shown_.terms, "Term", "Terme") + " mit " + hazards + "."
        : source == pages::KvSource::HazardFree
            ? "Die hasardfreie Form hat " + text::Counted(shown_.terms, "Term", "Terme") + ", das Minimum " +
                  text::Counted(covers_->Minimum(form).terms, "Term", "Terme") + " mit " + hazards + "."
            : pages::ComparisonLine(covers_->Function(), covers_->Table(form), covers_->Minimum(form), form);
    ComparisonLabel->setText(QString::fromStdString(comparison));
    if (pending)
        CountsLabel->setText(QStringLiteral("Hasardfreie Form wird berechnet …"));
    else if (source == pages::KvSource::Minimum)
        CountsLabel->setText(counts + (shown_.proved ? QStringLiteral(" – bewiesen minimal")
                                                     : QStringLiteral(" – Suche abgebrochen, nicht bewiesen")));
    else if (source == pages::KvSource::HazardFree)
        CountsLabel->setText(counts + (shown_.proved ? QStringLiteral(" – bewiesen minimal")
                                                     : QStringLiteral(" – nicht als minimal bewiesen")));
    else
        CountsLabel->setText(shown_.expression.empty() ? QStringLiteral("Kein Ausdruck der Tabelle") : counts);
    UpdateSolutionControls();
    ExpressionText->setPlainText(Expression());
    CopyButton->setEnabled(!shown_.expression.empty());
    // Comes last, so the controls already show the cover when the search for its alternatives
    // starts.
    if (source == pages::KvSource::Minimum)
        SearchSolutionsInBackground(form);
}

void KvPage::UpdateSolutionControls()
{
    if (ChosenSource() != pages::KvSource::Minimum || !shown_.proved) {
        SolutionLabel->setText(QString());
        NextSolutionButton->setEnabled(false);
        return;
    }
    // Asked afresh, since shown_ may date from before the search ended, with a solutionCount of 0.
    // The label counts from 1: index 0 of 3 reads "Lösung 1 von 3", or "Lösung 1 von 3 gefundenen"
    // if the search was not complete.
    const pages::KvShownCover counted = covers_->Shown(ChosenForm(), pages::KvSource::Minimum, solution_);
    const int shown = solution_ + 1;
    if (counted.solutionCount == 0)
        SolutionLabel->setText(QStringLiteral("Lösung %1, weitere werden gesucht …").arg(shown));
    else if (counted.allSolutions)
        SolutionLabel->setText(QStringLiteral("Lösung %1 von %2").arg(shown).arg(counted.solutionCount));
    else
        SolutionLabel->setText(QStringLiteral("Lösung %1 von %2 gefundenen, Anzahl nicht ermittelt")
                                   .arg(shown)
                                   .arg(counted.solutionCount));
    NextSolutionButton->setEnabled(counted.solutionCount > 1);
}

// Icons are drawn once for each term number and kept, solid and dashed apart: asking for term 5
// with 2 kept draws 2 to 5. Adding icons can move the vector's storage, so the reference is for
// use at once.
const QIcon& KvPage::Swatch(int term, bool dashed)
{
    std::vector<QIcon>& swatches = swatches_[dashed ? 1 : 0];
    while (static_cast<int>(swatches.size()) <= term)
        swatches.push_back(SwatchIcon(TermColour(static_cast<int>(swatches.size())), dashed));
    return swatches[static_cast<std::size_t>(term)];
}

QString KvPage::Expression() const { return QString::fromStdString(shown_.expression); }

// Steps from 1 to free, from free to 0 and from 0 to 1. The state is read from the table, not from
// the map.
void KvPage::ToggleRow(int rowValue)
{
    const int row = rowValue + 1;
    if (row >= grid_.RowCount())
        return;
    const exact::TruthFunction f = TableFunction(grid_);
    SetRow(rowValue, f.ones.Test(rowValue) ? '-' : f.free.Test(rowValue) ? '0' : '1');
}

void KvPage::SetRow(int rowValue, char value)
{
    // As if typed into the output cell: the cell's text, then the table's
    // own handler for an edit; the current cell and the entry row stay.
    const int col = grid_.ColCount() - 1;
    // Row 0 of the grid is its heading, so row value v stands in grid row v + 1.
    const int row = rowValue + 1;
    if (row >= grid_.RowCount())
        return;
    const QString text = value == '-' ? QString::fromUtf8(minimise::kFreeCellText) : QString(QLatin1Char(value));
    grid_.SetCell(col, row, text);
    // Nothing here repaints the map: the change comes back through the watch set up in the
    // constructor, then ColumnChanged and Refresh.
    if (grid_.OnSetEditText)
        grid_.OnSetEditText(&grid_, col, row, text);
}

void KvPage::CopyExpression()
{
    // With no expression the clipboard keeps its content.
    if (!shown_.expression.empty())
        QApplication::clipboard()->setText(Expression());
}

void KvPage::SaveImageAs()
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Bild speichern"), QDir::home().filePath(QStringLiteral("kv-diagramm.png")),
        QStringLiteral("%1;;%2").arg(QLatin1String(kPngFilter), QLatin1String(kSvgFilter)), &filter);
    if (chosen.isEmpty())
        return;
    // The picked filter decides the suffix only if the name has none: "kv" with the SVG filter
    // becomes "kv.svg". SaveImage then chooses the format by the suffix.
    const QString path = WithImageSuffix(chosen, filter);
    if (!SaveImage(path))
        QMessageBox::warning(this, QStringLiteral("Bild speichern"),
                             QStringLiteral("Das Bild konnte nicht nach %1 geschrieben werden.").arg(path));
}

// addTab makes the notebook the page's owner, so the caller must not delete the returned pointer.
// The page keeps a reference to the grid, which must outlive it.
KvPage* CreateKvPage(QTabWidget& notebook, StringGrid& grid, pages::KvCovers::MinimumSource minimum)
{
    auto* page = new KvPage(grid, std::move(minimum));
    notebook.addTab(page, QStringLiteral("KV-Diagramm"));
    return page;
}

}  // namespace termwerk::ui
