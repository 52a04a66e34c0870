/*
 * Runs a learner through a series of map exercises: controls choose the parameters, a seeded
 * series is made from them, and each answer is graded against a minimum computed when its exercise
 * appears. Control flows from StartSeries or NewExercise to ShowExercise, then to Check or
 * ShowSolution, and ends in UpdateControls, which sets the score line and the buttons. The drawn
 * loops live in the map model, whose signal rebuilds the loop list and withdraws a verdict that no
 * longer fits. The series index, the findings and the checked loops are shared state and have to
 * be renewed before the widgets that read them.
 */
#include "exercise_page.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <random>

#include "exact/text.hpp"
#include "exercise/worksheet.hpp"
#include "ui/controls/anchored_layout.hpp"
#include "ui/exception_display.hpp"
#include "ui/exercise/exercise_map.hpp"
#include "ui/exercise/worksheet_pdf.hpp"
#include "ui/colours.hpp"
#include "ui/fonts.hpp"
#include "ui/kv/term_colours.hpp"
#include "text/counted.hpp"

namespace termwerk::ui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The page's panel at the window's opening size, which its places are for.
const QSize kExercisePanelSize(908, 649);

// For controls placed by hand inside a group box: the place is in the parent's own coordinates and
// stays fixed. The buddy gets the focus when the letter after & in the text is pressed with Alt,
// so it has to exist before its caption.
QLabel* Caption(const QString& text, QWidget* parent, QWidget* buddy, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    label->setBuddy(buddy);
    return label;
}

// For captions directly on the panel: the place goes through the anchored layout, so the caption
// needs the same horizontal anchor as its control to stay beside it.
QLabel* Caption(const QString& text, QWidget* buddy, AnchoredLayout& layout, const QRect& place, Anchors anchors)
{
    auto* label = new QLabel(text, layout.parentWidget());
    layout.Add(label, place, anchors);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

// The model comes first because the map view is built on it. Signals are connected only after the
// controls have their starting values, so filling them runs no handler. The first series starts
// last, since it reads the spin boxes and writes to the labels and lists.
ExercisePage::ExercisePage(QWidget* parent) : QFrame(parent), model_(new ExerciseMapModel(this))
{
    setObjectName(QStringLiteral("Uebung_Panel"));
    setFont(NamedFont(FontFamily::Tahoma, 12));
    // The raised panel scrolls with the controls on a small screen.
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The palette is a copy, so the silver applies to the panel and not to the page; without the
    // automatic fill below, a plain frame would not paint that colour.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colour::kSilver);
    panel->setPalette(colours);
    panel->setAutoFillBackground(true);
    CreateControls(*panel);
    AddScrollArea(*this, panel);
    BindControls();
    StartSeries(ChosenParams());
}

// Places are written for kExercisePanelSize. Widgets added to the layout carry anchors; those
// inside the group box "Neue Aufgabe" have fixed places relative to the box. In the right column
// the verdict list is the one anchored at top and bottom: it ends at 422 + 176 = 598, just above
// the worksheet button at 604.
void ExercisePage::CreateControls(QWidget& panel)
{
    auto& layout = *new AnchoredLayout(&panel, kExercisePanelSize);
    Map = new ExerciseMapView(model_, &panel);
    Map->setObjectName(QStringLiteral("Uebung_Map"));
    layout.Add(Map, {8, 8, 560, 560}, kAnchorAll);
    Map->setAccessibleName(QStringLiteral("KV-Diagramm der Aufgabe"));
    // Smaller, the cell numbers of six variables would not be legible.
    Map->setMinimumSize(240, 240);
    Map->setAccessibleDescription(QStringLiteral(
        "Eingabetaste öffnet und schließt eine Schleife, Pfeiltasten ziehen sie, auch über den Rand; Leertaste "
        "beginnt einen weiteren Teil, Escape verwirft sie, Entf entfernt die Schleife am Feld."));
    auto* keys = new QLabel(&panel);
    layout.Add(keys, {8, 572, 560, 64}, kAnchorBottomLeft | kAnchorRight);
    keys->setWordWrap(true);
    keys->setFont(NamedFont(FontFamily::Tahoma, 11));
    keys->setText(QStringLiteral(
        "Maus: Ziehen über Felder zeichnet eine Schleife, über den Rand hinaus geht sie auf der anderen Seite "
        "weiter; mit Strg zeichnet man einen weiteren Teil der letzten, die rechte Maustaste entfernt eine "
        "Schleife. Tastatur: Eingabetaste öffnet und schließt eine Schleife, Pfeiltasten ziehen sie, Leertaste "
        "beginnt einen weiteren Teil, Entf entfernt."));

    auto* task = new QGroupBox(QStringLiteral("Neue Aufgabe"), &panel);
    layout.Add(task, {576, 4, 322, 134}, kAnchorTopRight);
    SeedSpin = new QSpinBox(task);
    SeedSpin->setGeometry(52, 20, 90, 24);
    // A QSpinBox holds an int, hence the cast. RandomSeries draws from this same range, 0 to
    // kSeriesMaxSeed inclusive, so both have to change together.
    SeedSpin->setRange(0, static_cast<int>(exercise::kSeriesMaxSeed));
    SeedSpin->setValue(1);
    SeedSpin->setAccessibleName(QStringLiteral("Serie"));
    Caption(QStringLiteral("&Serie:"), task, SeedSpin, {8, 20, 44, 24});
    CountSpin = new QSpinBox(task);
    CountSpin->setGeometry(244, 20, 64, 24);
    CountSpin->setRange(1, exercise::kSeriesMaxCount);
    CountSpin->setValue(10);
    CountSpin->setAccessibleName(QStringLiteral("Aufgaben"));
    Caption(QStringLiteral("&Aufgaben:"), task, CountSpin, {164, 20, 78, 24});
    VariablesSpin = new QSpinBox(task);
    VariablesSpin->setGeometry(82, 48, 60, 24);
    VariablesSpin->setRange(exercise::kSeriesMinVariables, exercise::kSeriesMaxVariables);
    VariablesSpin->setValue(4);
    VariablesSpin->setAccessibleName(QStringLiteral("Variablen"));
    Caption(QStringLiteral("&Variablen:"), task, VariablesSpin, {8, 48, 74, 24});
    FreeCheck = new QCheckBox(QStringLiteral("mit &freien Zeilen (–)"), task);
    FreeCheck->setGeometry(164, 48, 150, 24);
    DnfButton = new QRadioButton(QStringLiteral("&DNF"), task);
    DnfButton->setGeometry(8, 76, 70, 22);
    KnfButton = new QRadioButton(QStringLiteral("&KNF"), task);
    KnfButton->setGeometry(84, 76, 70, 22);
    auto* forms = new QButtonGroup(task);
    forms->addButton(DnfButton);
    forms->addButton(KnfButton);
    DnfButton->setChecked(true);
    NewButton = new QPushButton(QStringLiteral("&Neue Aufgabe"), task);
    NewButton->setGeometry(8, 102, 146, 26);
    RandomButton = new QPushButton(QStringLiteral("&Zufällige Serie"), task);
    RandomButton->setGeometry(162, 102, 146, 26);

    ProgressLabel = new QLabel(&panel);
    ProgressLabel->setObjectName(QStringLiteral("Uebung_Progress"));
    layout.Add(ProgressLabel, {578, 140, 320, 20}, kAnchorTopRight);
    ProgressLabel->setFont(NamedFont(FontFamily::Tahoma, 12, true));
    TaskLabel = new QLabel(&panel);
    layout.Add(TaskLabel, {578, 160, 320, 36}, kAnchorTopRight);
    TaskLabel->setWordWrap(true);
    TaskLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TaskLabel->setFont(NamedFont(FontFamily::Tahoma, 11));

    LoopList = new QListWidget(&panel);
    LoopList->setObjectName(QStringLiteral("Uebung_Loops"));
    layout.Add(LoopList, {578, 216, 320, 72}, kAnchorTopRight);
    LoopList->setAccessibleName(QStringLiteral("Schleifen"));
    Caption(QStringLiteral("Sc&hleifen"), LoopList, layout, {578, 198, 200, 18}, kAnchorTopRight);
    RemoveButton = new QPushButton(QStringLiteral("Schleife &entfernen"), &panel);
    layout.Add(RemoveButton, {578, 292, 156, 26}, kAnchorTopRight);

    ExpressionEdit = new QLineEdit(&panel);
    layout.Add(ExpressionEdit, {578, 340, 320, 24}, kAnchorTopRight);
    ExpressionEdit->setAccessibleName(QStringLiteral("Ausdruck"));
    ExpressionEdit->setPlaceholderText(QStringLiteral("oder als Ausdruck, z. B. Q = (a*B)+C"));
    Caption(QStringLiteral("A&usdruck (statt Schleifen):"), ExpressionEdit, layout, {578, 322, 320, 18},
            kAnchorTopRight);

    CheckButton = new QPushButton(QStringLiteral("&Prüfen"), &panel);
    layout.Add(CheckButton, {578, 370, 156, 28}, kAnchorTopRight);
    SolutionButton = new QPushButton(QStringLiteral("&Lösung zeigen"), &panel);
    layout.Add(SolutionButton, {742, 370, 156, 28}, kAnchorTopRight);

    VerdictList = new QListWidget(&panel);
    VerdictList->setObjectName(QStringLiteral("Uebung_Verdicts"));
    layout.Add(VerdictList, {578, 422, 320, 176}, kAnchorTopRight | kAnchorBottom);
    VerdictList->setWordWrap(true);
    VerdictList->setMinimumHeight(64);
    VerdictList->setAccessibleName(QStringLiteral("Bewertung"));
    VerdictList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Caption(QStringLiteral("&Bewertung"), VerdictList, layout, {578, 404, 200, 18}, kAnchorTopRight);

    SheetButton = new QPushButton(QStringLiteral("Arbeitsblatt spei&chern …"), &panel);
    layout.Add(SheetButton, {578, 604, 320, 28}, kAnchorBottomRight);
    // In a dialog an auto-default button is pressed by Enter typed elsewhere. Return in the
    // expression field is meant to run Check alone.
    for (QPushButton* button : {NewButton, RandomButton, RemoveButton, CheckButton, SolutionButton, SheetButton})
        button->setAutoDefault(false);
}

void ExercisePage::BindControls()
{
    // Makes a slot that runs a handler inside RunGuarded. The returned lambda copies the member
    // pointer, because it is called long after this function has ended.
    const auto guarded = [this](void (ExercisePage::*handler)()) {
        return [this, handler] { RunGuarded([&] { (this->*handler)(); }); };
    };
    connect(NewButton, &QPushButton::clicked, this, guarded(&ExercisePage::NewExercise));
    connect(RandomButton, &QPushButton::clicked, this, guarded(&ExercisePage::RandomSeries));
    connect(CheckButton, &QPushButton::clicked, this, guarded(&ExercisePage::Check));
    connect(ExpressionEdit, &QLineEdit::returnPressed, this, guarded(&ExercisePage::Check));
    connect(SolutionButton, &QPushButton::clicked, this, guarded(&ExercisePage::ShowSolution));
    connect(SheetButton, &QPushButton::clicked, this, guarded(&ExercisePage::SaveWorksheetAs));
    connect(RemoveButton, &QPushButton::clicked, this, [this] {
        const int row = LoopList->currentRow();
        // List rows and loop indices are the same numbers, as LoopsChanged fills the list in loop
        // order. With no row chosen, the newest loop goes: of three loops, index 2.
        model_->RemoveLoop(row >= 0 ? row : static_cast<int>(model_->Loops().size()) - 1);
    });
    connect(model_, &ExerciseMapModel::loopsChanged, this, [this] { LoopsChanged(); });
    connect(VerdictList, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row 0 says what was checked; the findings follow.
        const bool finding = row >= 1 && row <= static_cast<int>(findings_.size());
        // Row 2 marks the cells of findings_[1]. Row 0, and row -1 after the list is cleared, take
        // the marks away, as do the lines of a shown solution, because findings_ is empty then.
        model_->SetMarked(finding ? findings_[static_cast<std::size_t>(row - 1)].cells : exact::RowSet{});
    });
    // Changing a parameter leaves the running series alone; it only relabels and enables the
    // button that would start a new one.
    for (QSpinBox* spin : {SeedSpin, CountSpin, VariablesSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] { UpdateControls(); });
    connect(FreeCheck, &QCheckBox::toggled, this, [this] { UpdateControls(); });
    // One radio button is enough: the two exclude each other, so each switch between the forms
    // toggles this one as well.
    connect(KnfButton, &QRadioButton::toggled, this, [this] { UpdateControls(); });
}

exercise::SeriesParams ExercisePage::ChosenParams() const
{
    exercise::SeriesParams params;
    params.seed = static_cast<std::uint64_t>(SeedSpin->value());
    params.count = CountSpin->value();
    params.variables = VariablesSpin->value();
    params.freeRows = FreeCheck->isChecked();
    params.form = KnfButton->isChecked() ? exact::Form::Knf : exact::Form::Dnf;
    return params;
}

// The reference points into series_ and is invalid once StartSeries replaces that vector. An index
// outside the series throws std::out_of_range.
const exercise::Exercise& ExercisePage::Current() const
{
    return series_.at(static_cast<std::size_t>(progress_.current));
}

// All three values have to be in place before ShowExercise: Current() indexes series_ with
// progress_, and UpdateControls compares the controls with params_.
void ExercisePage::StartSeries(const exercise::SeriesParams& params)
{
    params_ = params;
    series_ = exercise::MakeSeries(params);
    progress_ = exercise::StartSeries(params.count);
    ShowExercise();
}

// The minimum is computed once here and serves both Check and ShowSolution for this exercise.
// Solutions are not counted at this point; ShowSolution asks for them only when the learner does.
void ExercisePage::ShowExercise()
{
    const exercise::Exercise& exercise = Current();
    exact::ExactParams exact;
    exact.count_solutions = false;
    exact.record_steps = false;
    minimum_ = exact::MinimiseExact(exercise.function, exercise.form, exact);
    solutionShown_ = false;
    // The old verdict goes before the model gets the new map, so that LoopsChanged finds nothing
    // to withdraw when the loops disappear.
    findings_.clear();
    checkedLoops_.reset();
    model_->SetExercise(exercise.function, exercise.form);
    VerdictList->clear();
    ExpressionEdit->clear();
    TaskLabel->setText(Q(exercise::TaskSentence(exercise)));
    UpdateControls();
}

// The one button has two meanings: with changed parameters it starts a new series at its first
// exercise, otherwise it moves on by one. At the last exercise with unchanged parameters it does
// nothing.
void ExercisePage::NewExercise()
{
    if (ChosenParams() != params_) {
        StartSeries(ChosenParams());
        return;
    }
    if (exercise::LastExercise(progress_))
        return;
    progress_ = exercise::NextExercise(progress_);
    ShowExercise();
}

void ExercisePage::RandomSeries()
{
    // Only the choice of a new series number comes from outside; the series
    // itself follows from the number.
    std::random_device device;
    // The remainder by kSeriesMaxSeed + 1 can be kSeriesMaxSeed itself. The number goes through
    // the spin box and is read back by ChosenParams, so the learner sees the number that repeats
    // this series; the other parameters stay as chosen.
    SeedSpin->setValue(static_cast<int>(device() % (exercise::kSeriesMaxSeed + 1)));
    StartSeries(ChosenParams());
}

void ExercisePage::UpdateControls()
{
    QString line = Q(exercise::ProgressLine(progress_));
    // The comparison is with the parameters of the running series. At exercise 10 of 10 the button
    // is off; raising the count to 12 turns it on as "Neue Serie" and drops the end note, and
    // setting it back to 10 undoes both.
    const bool changed = ChosenParams() != params_;
    if (exercise::LastExercise(progress_) && !changed)
        line += QStringLiteral(" – Ende der Serie");
    ProgressLabel->setText(line);
    ProgressLabel->setAccessibleName(line);
    NewButton->setEnabled(changed || !exercise::LastExercise(progress_));
    NewButton->setText(changed ? QStringLiteral("&Neue Serie") : QStringLiteral("&Neue Aufgabe"));
    SolutionButton->setEnabled(!solutionShown_);
    CheckButton->setEnabled(!solutionShown_);
    ExpressionEdit->setEnabled(!solutionShown_);
}

// Runs on each loopsChanged of the model, whether the learner or ShowSolution changed the loops.
void ExercisePage::LoopsChanged()
{
    LoopList->setUpdatesEnabled(false);
    LoopList->clear();
    // Each line in its loop's colour, so that list and map read together.
    for (int i = 0; i < static_cast<int>(model_->Loops().size()); ++i) {
        auto* item = new QListWidgetItem(model_->LoopText(i));
        item->setForeground(TermColour(i));
        LoopList->addItem(item);
    }
    LoopList->setUpdatesEnabled(true);
    RemoveButton->setEnabled(model_->Editable() && !model_->Loops().empty());
    // A verdict names loops by number and marks their cells: once they
    // change it would speak of loops that are no longer there.
    if (checkedLoops_ && *checkedLoops_ != model_->Loops()) {
        // The loops are compared by value, so a signal without a real change keeps the verdict.
        // After a typed answer checkedLoops_ is empty, and drawing does not disturb that verdict.
        // Once withdrawn, a verdict does not return when the old loops are drawn again.
        checkedLoops_.reset();
        findings_.clear();
        model_->SetMarked({});
        // The marks are already gone, so the row changes caused by refilling the list need not
        // reach the handler.
        const QSignalBlocker block(VerdictList);
        VerdictList->clear();
        VerdictList->addItem(QStringLiteral("Die Schleifen wurden geändert; „Prüfen“ bewertet sie neu."));
    }
}

void ExercisePage::Check()
{
    if (solutionShown_)
        return;
    const exercise::Exercise& exercise = Current();
    // Blanks alone count as no expression. A typed expression takes precedence over drawn loops,
    // which are then not graded.
    const std::string text = ExpressionEdit->text().trimmed().toStdString();
    if (text.empty() && model_->Loops().empty()) {
        // An empty answer returns before AfterCheck, so it leaves the score as it is.
        findings_.clear();
        checkedLoops_.reset();
        VerdictList->clear();
        VerdictList->addItem(
            QStringLiteral("Zeichnen Sie Schleifen ins Diagramm oder schreiben Sie einen Ausdruck, dann prüfen Sie."));
        return;
    }
    const bool typed = !text.empty();
    const exercise::Grade grade =
        typed ? exercise::GradeExpression(exercise.function, exercise.form, text, minimum_)
              : exercise::GradeLoops(exercise.function, exercise.form, model_->Loops(), minimum_);
    // Progress is told whether the answer is minimal, not merely whether it is correct.
    progress_ = exercise::AfterCheck(progress_, grade.minimal);
    if (typed)
        checkedLoops_.reset();
    else
        checkedLoops_ = model_->Loops();
    ShowGrade(typed ? QStringLiteral("Geprüft: Ihr Ausdruck.") : QStringLiteral("Geprüft: Ihre Schleifen."), grade);
    UpdateControls();
}

void ExercisePage::ShowGrade(const QString& answer, const exercise::Grade& grade)
{
    // Set before the rows, because the row handler looks up its cells here.
    findings_ = grade.findings;
    VerdictList->setUpdatesEnabled(false);
    {
        // While the list is refilled, row changes would pair old rows with new findings. The block
        // ends with this scope, since the selection below has to signal: that is what marks the
        // first finding's cells, or clears the marks when there are none.
        const QSignalBlocker block(VerdictList);
        VerdictList->clear();
        VerdictList->addItem(answer);
        for (const exercise::Finding& finding : findings_)
            VerdictList->addItem(Q(finding.sentence));
    }
    VerdictList->setUpdatesEnabled(true);
    // The first finding's cells are marked at once.
    VerdictList->setCurrentRow(findings_.empty() ? 0 : 1);
}

// Replaces the learner's loops on the map with those of the computed minimum and closes the
// exercise to further answers.
void ExercisePage::ShowSolution()
{
    const exercise::Exercise& exercise = Current();
    solutionShown_ = true;
    // Reset before SetLoops, or LoopsChanged would take the solution for an edit of the checked
    // loops.
    checkedLoops_.reset();
    progress_ = exercise::AfterShowing(progress_);
    std::vector<exact::RowSet> loops;
    for (const exact::Cube& cube : minimum_.cover)
        loops.push_back(cube.Rows(exercise.function.n));
    // Must come before SetLoops: LoopsChanged reads Editable() to decide whether the remove button
    // works, and would otherwise leave it on for the solution's loops.
    model_->SetEditable(false);
    model_->SetLoops(std::move(loops));
    findings_.clear();
    model_->SetMarked({});
    VerdictList->clear();
    VerdictList->addItem(QStringLiteral("Lösung, eine %1: Q = %2")
                             .arg(Q(exercise::MinimalFormName(exercise.form)),
                                  Q(exact::CoverExpression(minimum_.cover, exercise.function.n, exercise.form))));
    VerdictList->addItem(Q(text::Counted(minimum_.terms, "Term", "Terme") + ", " +
                           text::Counted(minimum_.literals, "Literal", "Literale") + "."));
    // Up to a handful the count is worth saying: any of them counts as right.
    constexpr int kSolutionsTold = 20;
    // The search is limited to 20 covers. Three covers give "3"; 20 covers with more set give
    // "mehr als 20". A search that ended incomplete without more gives no number, and a single
    // cover adds no line.
    const exact::MinimalCovers all = exact::MinimalSolutions(minimum_, kSolutionsTold);
    const int count = static_cast<int>(all.covers.size());
    const QString how = all.more ? QStringLiteral("mehr als ") : QString();
    if (count > 1 && !all.complete && !all.more)
        VerdictList->addItem(
            QStringLiteral("Es gibt mehrere minimale Lösungen (Anzahl nicht ermittelt); jede gilt als richtig."));
    else if (count > 1)
        VerdictList->addItem(
            QStringLiteral("Es gibt %1%2 minimale Lösungen; jede gilt als richtig.").arg(how).arg(count));
    UpdateControls();
}

// Builds the series anew from the controls, not from series_, so the sheet can differ from the
// exercises on screen when the parameters were changed but not yet started.
bool ExercisePage::SaveWorksheet(const QString& path) const
{
    return SaveWorksheetPdf(exercise::MakeWorksheet(ChosenParams()), path);
}

void ExercisePage::SaveWorksheetAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Arbeitsblatt speichern"),
                                                      QDir::home().filePath(QStringLiteral("arbeitsblatt.pdf")),
                                                      QStringLiteral("PDF-Dokument (*.pdf)"));
    // The dialog returns an empty path when it is cancelled.
    if (path.isEmpty())
        return;
    // "blatt" becomes "blatt.pdf" and "blatt.txt" becomes "blatt.txt.pdf", while "blatt.PDF" stays
    // as it is.
    const QString file =
        path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".pdf");
    if (!SaveWorksheet(file))
        QMessageBox::warning(this, QStringLiteral("Arbeitsblatt speichern"),
                             QStringLiteral("Das Arbeitsblatt konnte nicht nach %1 geschrieben werden.").arg(file));
}

// The tab is a plain widget that holds the page without margins. The notebook takes ownership of
// it, so the returned pointer is for access only. If `before` is not in the notebook, indexOf
// gives -1 and insertTab appends the page at the end.
ExercisePage* CreateExercisePage(QTabWidget& notebook, QWidget* before)
{
    auto* page = new QWidget;
    auto* exercise = new ExercisePage(page);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(exercise);
    notebook.insertTab(notebook.indexOf(before), page, QStringLiteral("Übung"));
    return exercise;
}

}  // namespace termwerk::ui
