/*
 * Explains step by step how the minimum of the table's function is found, with a list of steps,
 * the text of the current one, the prime chart after it and a box for checking an answer. A change
 * of form or table goes to FunctionChanged, which runs Recompute at once on a visible page and
 * otherwise leaves it to showEvent. Recompute fetches function and minimum, refills the controls
 * and ends in ShowEntry, which a change of the current list line also reaches. The chart must hold
 * the new result before ShowEntry runs, because entries_ refers to its steps.
 */
#include "steps_page.hpp"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>

#include "text/counted.hpp"
#include "ui/Main_unit.hpp"
#include "ui/controls/anchored_layout.hpp"
#include "ui/controls/page_keys.hpp"
#include "ui/exception_display.hpp"
#include "ui/colours.hpp"
#include "ui/fonts.hpp"
#include "ui/table_function.hpp"

namespace termwerk::ui {

namespace {

// The page's panel at the window's opening size, which its places are for.
const QSize kStepsPanelSize(908, 649);

// A group box whose one child fills it below the caption.
template <typename Child>
Child* FilledGroup(QGroupBox* box, Child* child)
{
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(9, 6, 9, 9);
    layout->addWidget(child);
    return child;
}

}  // namespace

StepsPage::StepsPage(FunctionSource source, pages::MinimumSource minimum, QWidget* parent)
    : QFrame(parent), source_(std::move(source)), minimum_(std::move(minimum))
{
    setObjectName(QStringLiteral("Loesungsweg_Panel"));
    setFont(NamedFont(FontFamily::Tahoma, 11));
    // The raised panel scrolls with the controls on a small screen.
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colour::kSilver);
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
    CreateControls(*panel);
    AddScrollArea(*this, panel);
}

// The places are pixels at kStepsPanelSize. The left column ends at 12 + 330 = 342, 12 short of
// the chart at 354; chart and explanation both end at 468, 6 above the check box; chart and check
// box share the right edge 881. Moving one box means checking these sums again.
void StepsPage::CreateControls(QWidget& panel)
{
    auto* layout = new AnchoredLayout(&panel, kStepsPanelSize);
    Form_RadioGroup = new RadioGroup(QStringLiteral("Form"), {QStringLiteral("DNF"), QStringLiteral("KNF")}, &panel);
    Form_RadioGroup->setObjectName(QStringLiteral("Form_RadioGroup"));
    Form_RadioGroup->SetHandlerGuard(RunGuarded);
    layout->Add(Form_RadioGroup, {12, 12, 100, 52}, kAnchorTopLeft);
    Form_RadioGroup->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    // Set before OnClick is, so this first choice cannot start FunctionChanged while the controls
    // that Recompute fills are still to be created.
    Form_RadioGroup->SetItemIndex(0);
    Form_RadioGroup->OnClick = [this](QObject*) { FunctionChanged(); };

    Funktion_Label = new QLabel(&panel);
    Funktion_Label->setObjectName(QStringLiteral("Funktion_Label"));
    layout->Add(Funktion_Label, {124, 18, 218, 46}, kAnchorTopLeft);
    Funktion_Label->setFont(NamedFont(FontFamily::Tahoma, 13));
    Funktion_Label->setWordWrap(true);

    Schritte_GroupBox = new QGroupBox(QStringLiteral("Schritte"), &panel);
    Schritte_GroupBox->setObjectName(QStringLiteral("Schritte_GroupBox"));
    layout->Add(Schritte_GroupBox, {12, 70, 330, 210}, kAnchorTopLeft);
    Schritte_GroupBox->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    Schritte_ListBox = FilledGroup(Schritte_GroupBox, new QListWidget);
    Schritte_ListBox->setObjectName(QStringLiteral("Schritte_ListBox"));
    Schritte_ListBox->setAccessibleName(QStringLiteral("Schritte"));
    // A child inherits its parent's font, so without one of its own the list would take the bold
    // of the group's caption. The other grouped controls set theirs for the same reason.
    Schritte_ListBox->setFont(NamedFont(FontFamily::Tahoma, 13));
    Schritte_ListBox->setWordWrap(true);
    Schritte_ListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(Schritte_ListBox, &QListWidget::currentRowChanged, this,
            [this](int row) { RunGuarded([this, row] { ShowEntry(row); }); });

    Erlaeuterung_GroupBox = new QGroupBox(QStringLiteral("Erläuterung"), &panel);
    Erlaeuterung_GroupBox->setObjectName(QStringLiteral("Erlaeuterung_GroupBox"));
    // Shorter than the chart by the verdict's room below; it grows with the page.
    layout->Add(Erlaeuterung_GroupBox, {12, 286, 330, 182}, kAnchorTopLeft | kAnchorBottom);
    // What a small screen leaves: a few lines of text, a few rows of the chart.
    Erlaeuterung_GroupBox->setMinimumHeight(72);
    Erlaeuterung_GroupBox->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    Erlaeuterung_Memo = FilledGroup(Erlaeuterung_GroupBox, new QPlainTextEdit);
    Erlaeuterung_Memo->setObjectName(QStringLiteral("Erlaeuterung_Memo"));
    Erlaeuterung_Memo->setAccessibleName(QStringLiteral("Erläuterung"));
    Erlaeuterung_Memo->setFont(NamedFont(FontFamily::Tahoma, 13));
    Erlaeuterung_Memo->setReadOnly(true);

    Tafel_GroupBox = new QGroupBox(QString::fromUtf8(pages::WordsFor(exact::Form::Dnf).chart), &panel);
    Tafel_GroupBox->setObjectName(QStringLiteral("Tafel_GroupBox"));
    layout->Add(Tafel_GroupBox, {354, 12, 527, 456}, kAnchorAll);
    Tafel_GroupBox->setMinimumSize(200, 160);
    Tafel_GroupBox->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    Tafel_Grid = FilledGroup(Tafel_GroupBox, new GridView);
    Tafel_Grid->setObjectName(QStringLiteral("Tafel_Grid"));
    Tafel_Grid->setFont(NamedFont(FontFamily::Tahoma, 12));
    // The grid owns the model. Its font has to be set by now, because the model builds the header
    // fonts from the copy passed here.
    Chart = new PrimeChartModel(Tafel_Grid);
    Chart->SetFont(Tafel_Grid->font());
    Tafel_Grid->setModel(Chart);
    Tafel_Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tafel_Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // Fixed sections: sizing to contents would ask every one of up to
    // 576 x 256 cells for its text.
    QHeaderView* across = Tafel_Grid->horizontalHeader();
    across->setSectionResizeMode(QHeaderView::Fixed);
    across->setDefaultSectionSize(30);
    across->setMinimumSectionSize(20);
    across->setHighlightSections(false);
    QHeaderView* down = Tafel_Grid->verticalHeader();
    down->setSectionResizeMode(QHeaderView::Fixed);
    down->setDefaultSectionSize(20);
    down->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    down->setHighlightSections(false);

    Legende_Label = new QLabel(Tafel_GroupBox);
    Legende_Label->setObjectName(QStringLiteral("Legende_Label"));
    Legende_Label->setFont(NamedFont(FontFamily::Tahoma, 12));
    Legende_Label->setTextFormat(Qt::RichText);
    Legende_Label->setAccessibleName(QStringLiteral("Legende"));
    Legende_Label->setWordWrap(true);
    Tafel_GroupBox->layout()->addWidget(Legende_Label);

    Pruefen_GroupBox = new SolutionCheck(minimum_, &panel);
    Pruefen_GroupBox->setObjectName(QStringLiteral("Pruefen_GroupBox"));
    // Room for a verdict of six lines, the usual longest.
    layout->Add(Pruefen_GroupBox, {12, 474, 869, 160}, kAnchorBottomLeft | kAnchorRight);
    Pruefen_GroupBox->setFont(NamedFont(FontFamily::Tahoma, 13, true));
    for (QWidget* child : {static_cast<QWidget*>(Pruefen_GroupBox->Ausdruck_Edit),
                           static_cast<QWidget*>(Pruefen_GroupBox->Pruefen_Button),
                           static_cast<QWidget*>(Pruefen_GroupBox->Urteil_Label)})
        child->setFont(NamedFont(FontFamily::Tahoma, 13));
}

// No choice, or an index other than 1, counts as DNF.
exact::Form StepsPage::ChosenForm() const
{
    return Form_RadioGroup->ItemIndex() == 1 ? exact::Form::Knf : exact::Form::Dnf;
}

// A hidden page, for instance one behind another tab, just notes that it is stale. However many
// edits follow, the minimum is then worked out once, when the page is next shown.
void StepsPage::FunctionChanged()
{
    if (isVisible())
        RunGuarded([this] { Recompute(); });
    else
        outOfDate_ = true;
}

void StepsPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (outOfDate_)
        RunGuarded([this] { Recompute(); });
}

namespace {

QString Count(long long count, const char* one, const char* many)
{
    return QString::fromStdString(text::Counted(count, one, many));
}

// "Funktion der Tabelle: 3 Variablen, 2 1-Zeilen, 6 0-Zeilen", the free
// rows after them when there are any.
QString FunctionSummary(const exact::TruthFunction& f)
{
    QString text = QStringLiteral("Funktion der Tabelle: %1, %2, %3")
                       .arg(Count(f.n, "Variable", "Variablen"), Count(f.ones.Count(), "1-Zeile", "1-Zeilen"),
                            Count(f.Zeros().Count(), "0-Zeile", "0-Zeilen"));
    if (f.free.Any())
        text += QStringLiteral(", ") + Count(f.free.Count(), "freie Zeile", "freie Zeilen");
    return text;
}

// Under the chart's legend: why the free rows have no column.
QString FreeRowsNote(const exact::TruthFunction& f)
{
    // Empty without free rows. The leading break starts a new line after the legend, to which
    // Recompute appends this note.
    if (!f.free.Any())
        return {};
    return QStringLiteral("<br>Freie Zeilen (\u2013) sind keine Spalten der Tafel: sie müssen nicht überdeckt werden.");
}

}  // namespace

void StepsPage::Recompute()
{
    // Cleared before the work starts, so a computation that throws is not repeated at each
    // showing; the next change of the function starts a new one.
    outOfDate_ = false;
    const exact::Form form = ChosenForm();
    const pages::FormWords words = pages::WordsFor(form);
    const exact::TruthFunction f = source_();
    // The window's one minimum: the page explains the cover the KV page
    // draws and the answers are graded against.
    const std::shared_ptr<const exact::ExactResult> result = minimum_(f, form);
    // Entries and chart come from the same result, so the step numbers in entries_ fit the model.
    // The pointer is used unchecked: minimum_ has to deliver a result.
    entries_ = pages::DescribeSteps(*result);

    Funktion_Label->setText(FunctionSummary(f));
    Tafel_GroupBox->setTitle(QString::fromUtf8(words.chart));
    Tafel_Grid->setAccessibleName(QString::fromUtf8(words.chart));
    Legende_Label->setText(PrimeChartModel::Legend(form) + FreeRowsNote(f));
    Chart->SetResult(result);
    // Small charts get room to read; large ones keep as much on screen as they can.
    const bool small = Chart->columnCount() <= 16;
    // The count is that of the new result, since SetResult has run. Sixteen columns at 36 pixels
    // take 576, seventeen at 30 take 510. The row height follows the number of columns too, not
    // the number of terms.
    Tafel_Grid->horizontalHeader()->setDefaultSectionSize(small ? 36 : 30);
    Tafel_Grid->verticalHeader()->setDefaultSectionSize(small ? 24 : 20);
    Pruefen_GroupBox->SetFunction(f, form);

    // One reset of the list, not one event per line.
    QStringList titles;
    for (const pages::StepEntry& e : entries_)
        titles << QString::fromStdString(e.title);
    {
        // Clearing and selecting could each emit currentRowChanged and run ShowEntry in between.
        // With the signals held back, the call after this block is the one that shows the first
        // entry.
        const QSignalBlocker quiet(Schritte_ListBox);
        Schritte_ListBox->clear();
        Schritte_ListBox->addItems(titles);
        Schritte_ListBox->setCurrentRow(0);
    }
    ShowEntry(0);
}

// A list without a current line reports -1, which is ignored and leaves chart and text as they
// were. The index is a line of the list; the chart gets the step stored in that entry.
void StepsPage::ShowEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    const pages::StepEntry& e = entries_[static_cast<std::size_t>(index)];
    Chart->ShowStep(e.step);
    Erlaeuterung_Memo->setPlainText(QString::fromStdString(e.detail));
    // Asked after ShowStep, which sets the focus. EnsureVisible scrolls no further than needed, so
    // the chart stays still if the cell is already in view.
    if (const QModelIndex focus = Chart->FocusIndex(); focus.isValid())
        Tafel_Grid->scrollTo(focus, QAbstractItemView::EnsureVisible);
}

// Needs StringGrid_DCBA and Panel2 to exist already. If Panel2's parent is not a tab, indexOf
// gives -1 and the new page goes to the end.
void TForm1::CreateStepsPage()
{
    auto* page = new QWidget;
    // The page reaches the window through two callbacks: one reads the table whenever asked, the
    // other passes function and form to MinimumOf. Both hold plain pointers, so grid and window
    // have to be alive whenever the page recomputes.
    auto* steps =
        new StepsPage([grid = StringGrid_DCBA] { return TableFunction(*grid); },
                      [this](const exact::TruthFunction& f, exact::Form form) { return MinimumOf(f, form); }, page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(steps);
    // Just before "Help", wherever other pages put it.
    TabbedNotebook1->insertTab(TabbedNotebook1->indexOf(Panel2->parentWidget()), page, QStringLiteral("Lösungsweg"));
    WatchTableFunction(*StringGrid_DCBA, steps, [steps] { steps->FunctionChanged(); });
}

}  // namespace termwerk::ui
