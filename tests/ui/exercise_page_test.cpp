// The page "Übung" in the real window: loops drawn with the mouse (also in
// parts across the edge) and with the keyboard, removed again, graded, the
// solution shown, the score kept, the series from its seed, and the PDF
// worksheet of the series.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include "exact/text.hpp"
#include "exercise/loop_draft.hpp"
#include "exercise/worksheet.hpp"
#include "support/latex_run.hpp"
#include "ui/exercise/exercise_map.hpp"
#include "ui/exercise/exercise_page.hpp"
#include "ui/exercise/worksheet_pdf.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Drives the exercise page in a shown window with mouse and key events and reads the outcome from
// the map's model, the lists and the labels. Most tests open the page with ShowPage and fix the
// exercise with StartSeries, then let the exact minimiser work out the expected answer. DrawCover
// splits such an answer into blocks of the map and hands them to Drag, which presses, moves and
// releases at cell centres. The tests close by comparing w.errors with an empty list, because an
// exception in a handler is collected there and would otherwise go unnoticed.
ExercisePage& PageOf(TForm1& form)
{
    auto* page = form.findChild<ExercisePage*>();
    // qFatal ends the program, so a null pointer is not dereferenced below. QVERIFY cannot be used
    // here: on failure it returns without a value, and this function has to return a reference.
    if (!page)
        qFatal("no exercise page");
    return *page;
}

ExercisePage& ShowPage(TForm1& form)
{
    ExercisePage& page = PageOf(form);
    // The tab widget holds the page's parent, not the page itself, so the parent is the widget to
    // select. The page has to be in front before mouse and key events are sent to it.
    form.TabbedNotebook1->setCurrentWidget(page.parentWidget());
    return page;
}

QPoint CellCentre(const ExerciseMapView& map, pages::KvCell cell)
{
    return map.Geometry().CellRect(cell.row, cell.column).center().toPoint();
}

// A drag from one cell to another; with Ctrl it adds to the last loop.
void Drag(ExerciseMapView& map, pages::KvCell from, pages::KvCell to, Qt::KeyboardModifiers modifiers = {})
{
    // An item view takes its mouse events on the viewport, and the cell rectangles are used in the
    // same coordinates. The pointer jumps straight to the last cell without visiting those
    // between. Equal cells for from and to give a loop of one cell.
    QTest::mousePress(map.viewport(), Qt::LeftButton, modifiers, CellCentre(map, from));
    QTest::mouseMove(map.viewport(), CellCentre(map, to));
    QTest::mouseRelease(map.viewport(), Qt::LeftButton, modifiers, CellCentre(map, to));
}

exact::RowSet Rows(std::initializer_list<int> rows)
{
    // The result is a set, so the order of the numbers does not matter: {7, 6, 15, 14} equals {6,
    // 7, 14, 15}. Callers can list rows in the order in which they lie on the map.
    exact::RowSet set;
    for (const int v : rows)
        set.Set(v);
    return set;
}

// Draws a cover as a learner would: each block with the mouse, its further
// parts (across an edge) with Ctrl.
void DrawCover(ExerciseMapView& map, const std::vector<exact::Cube>& cover, int n)
{
    // n has to be the variable count of the exercise on the page, or the blocks would be worked
    // out for a map of another size.
    const pages::KvLayout layout = pages::MakeKvLayout(n);
    for (const exact::Cube& cube : cover) {
        // Starts anew for each cube: its first block is drawn without Ctrl and opens a new loop.
        // Were the flag kept, all cubes after the first would be added to one loop.
        bool first = true;
        for (const pages::KvBlock& block : pages::CubeBlocks(layout, cube)) {
            // The far corner is inclusive, hence the minus one: a block at (0, 0) of two rows and
            // one column is dragged from (0, 0) to (1, 0).
            Drag(map, {block.row, block.column}, {block.row + block.rows - 1, block.column + block.columns - 1},
                 first ? Qt::KeyboardModifiers{} : Qt::ControlModifier);
            first = false;
        }
    }
}

exact::ExactResult MinimumOf(const exercise::Exercise& exercise)
{
    // The tests need the cover only, so counting and step recording are switched off. The result
    // can still be passed to MinimalSolutions, which lists the covers itself.
    exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    return exact::MinimiseExact(exercise.function, exercise.form, params);
}

// The fields are set before the click because New reads them. With changed values it begins a
// series at exercise 1; with unchanged ones it moves on to the next exercise. Form and count are
// left alone, so tests that use this rely on the page's starting values, DNF and 10, unless they
// set the form themselves.
void StartSeries(ExercisePage& page, int seed, int variables, bool freeRows)
{
    page.SeedSpin->setValue(seed);
    page.VariablesSpin->setValue(variables);
    page.FreeCheck->setChecked(freeRows);
    QTest::mouseClick(page.NewButton, Qt::LeftButton);
}

}  // namespace

// Each test builds its own ShownWindow, so score, loops and fields start fresh and no test depends
// on another having run. A slot ending in _data fills the table for the slot of the same name.
class ExercisePageTest : public QObject {
    Q_OBJECT
private slots:
    void pageSitsBetweenStepsAndHelp();
    void mouseDrawsLoopsInPartsAndRemovesThem();
    void keyboardDrawsAcrossTheEdgeAndRemoves();
    void drawnCoverIsGradedAndScored();
    void mistakesAreNamedAndMarked();
    void typedAnswerIsGraded();
    void solutionShowsAMinimalCover();
    void everyMinimalSolutionCounts();
    void seedGivesTheSameSeries();
    void deleteActsOnTheMapOnly();
    void changedLoopsDropTheVerdict_data();
    void changedLoopsDropTheVerdict();
    void assistiveTechnologiesReadCellsLoopsAndVerdicts();
    void worksheetPdfHoldsTheSeries_data();
    void worksheetPdfHoldsTheSeries();
};

void ExercisePageTest::pageSitsBetweenStepsAndHelp()
{
    ShownWindow w;
    QTabWidget& tabs = *w.form->TabbedNotebook1;
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    const int exercise = titles.indexOf(QStringLiteral("Übung"));
    // The neighbours are compared rather than a fixed index, so tabs may be added elsewhere
    // without breaking the test.
    QCOMPARE(titles.at(exercise - 1), QStringLiteral("Schaltung"));
    QCOMPARE(titles.at(exercise + 1), QStringLiteral("Help"));
    ShowPage(*w.form);
    // Measured with the page in front: content that forced the window to grow would be noticed
    // here.
    QCOMPARE(w.form->size(), QSize(912, 674));
    QCOMPARE(w.form->windowTitle(), QStringLiteral("Termwerk:   Gleichungen minimieren"));
    // No series was started here, so this also shows that the page opens with its first exercise
    // ready.
    QCOMPARE(PageOf(*w.form).ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 0 richtig"));
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::mouseDrawsLoopsInPartsAndRemovesThem()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    // Nothing is graded in this test, so the function drawn from the seed does not matter; only
    // the numbering of the cells does.
    StartSeries(page, 5, 4, false);
    ExerciseMapView& map = *page.Map;
    // Columns AB = 00 and AB = 10 are the left and right edge: one block b*c*... in two parts.
    Drag(map, {0, 0}, {1, 0});
    Drag(map, {0, 3}, {1, 3}, Qt::ControlModifier);
    Drag(map, {2, 1}, {3, 2});
    // Columns run AB = 00, 01, 11, 10 and rows CD likewise, with A as the highest bit. Cell (2, 1)
    // is therefore 0111 = 7 and cell (3, 2) is 1110 = 14. Three drags give two loops because the
    // one with Ctrl joined the loop before it.
    QCOMPARE(page.MapModel().Loops(), (std::vector<exact::RowSet>{Rows({0, 1, 8, 9}), Rows({7, 6, 15, 14})}));
    QCOMPARE(ListLines(*page.LoopList), (QStringList{QStringLiteral("Schleife 1: 4 Felder, 0, 1, 8, 9"),
                                                     QStringLiteral("Schleife 2: 4 Felder, 6, 7, 14, 15")}));
    // A drag out of the map on the left goes on at the right edge.
    const QRectF cells = map.Geometry().cells;
    // The point lies a third of a cell left of the map, at the height of row 1. Going on from the
    // right edge adds column 3 to column 0, which for rows 0 and 1 gives 0, 1, 8 and 9.
    const QPoint leftOfRow1(static_cast<int>(cells.left() - map.Geometry().cell / 3), CellCentre(map, {1, 0}).y());
    QTest::mousePress(map.viewport(), Qt::LeftButton, {}, CellCentre(map, {0, 0}));
    QTest::mouseMove(map.viewport(), leftOfRow1);
    // Read before the release: the picture has to show the loop while the button is still down.
    QCOMPARE(page.MapModel().Picture().draft, Rows({0, 1, 8, 9}));
    QTest::mouseRelease(map.viewport(), Qt::LeftButton, {}, leftOfRow1);
    QCOMPARE(page.MapModel().Loops().back(), Rows({0, 1, 8, 9}));
    // Cell (1, 3) is row 9, which lies in loop 1 and in the equal loop 3 just drawn. One click
    // takes only one of the two, so equal loops are kept and removed separately.
    QTest::mouseClick(map.viewport(), Qt::RightButton, {}, CellCentre(map, {1, 3}));
    QCOMPARE(page.MapModel().Loops().size(), std::size_t{2});
    // The right button removes the newest loop on the cell.
    QTest::mouseClick(map.viewport(), Qt::RightButton, {}, CellCentre(map, {0, 3}));
    QCOMPARE(page.MapModel().Loops(), (std::vector<exact::RowSet>{Rows({7, 6, 15, 14})}));
    // The button removes the chosen loop, or the last.
    QTest::mouseClick(page.RemoveButton, Qt::LeftButton);
    QVERIFY(page.MapModel().Loops().empty());
    QVERIFY(!page.RemoveButton->isEnabled());
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::keyboardDrawsAcrossTheEdgeAndRemoves()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 5, 4, false);
    ExerciseMapView& map = *page.Map;
    map.setFocus();
    QVERIFY(map.hasFocus());
    // From the top left cell: Enter opens, Left and Up stretch round both
    // edges to the four corners, Enter closes.
    QTest::keyClick(&map, Qt::Key_Return);
    QVERIFY(map.Drafting());
    QTest::keyClick(&map, Qt::Key_Left);
    QTest::keyClick(&map, Qt::Key_Up);
    // From (0, 0), Left wraps to column 3 and Up to row 3. The draft then holds rows 0 and 3 in
    // columns 0 and 3, which are the values 0, 8, 2 and 10.
    QCOMPARE(page.MapModel().Picture().draft, Rows({0, 2, 8, 10}));
    QTest::keyClick(&map, Qt::Key_Return);
    QVERIFY(!map.Drafting());
    QCOMPARE(page.MapModel().Loops(), std::vector<exact::RowSet>{Rows({0, 2, 8, 10})});
    // Two parts: Space keeps the first and starts another at the cell.
    QTest::keyClick(&map, Qt::Key_Right);  // (3, 0) after the corner (3, 3)
    QTest::keyClick(&map, Qt::Key_Return);
    QTest::keyClick(&map, Qt::Key_Space);
    QTest::keyClick(&map, Qt::Key_Right);
    QTest::keyClick(&map, Qt::Key_Right);
    QTest::keyClick(&map, Qt::Key_Space);
    // Escape drops the whole draft, including the parts already kept with Space. The loop closed
    // earlier has to stay, hence the size of one below.
    QTest::keyClick(&map, Qt::Key_Escape);
    QCOMPARE(page.MapModel().Loops().size(), std::size_t{1});
    QCOMPARE(page.MapModel().Picture().draft, exact::RowSet{});
    // Delete on a cell of the loop, the corner (3, 3), removes it.
    QTest::keyClick(&map, Qt::Key_Right);
    // Escape left the current cell at (3, 2), so the one step to the right has reached the corner,
    // row 10, which belongs to the loop. On a cell outside it, Delete would have nothing to
    // remove.
    QTest::keyClick(&map, Qt::Key_Delete);
    QVERIFY(page.MapModel().Loops().empty());
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::drawnCoverIsGradedAndScored()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    // A four-variable exercise with free rows, as a learner would take it.
    StartSeries(page, 4711, 4, true);
    // Guards the choice of seed: without a free row the exercise would not show that grading copes
    // with them.
    QVERIFY(page.Current().function.free.Any());
    const exact::ExactResult minimum = MinimumOf(page.Current());
    DrawCover(*page.Map, minimum.cover, 4);
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    // The first line says what was graded, loops or expression, and the last one carries the
    // overall result. The tests lean on this order.
    const QStringList verdicts = ListLines(*page.VerdictList);
    QCOMPARE(verdicts.first(), QStringLiteral("Geprüft: Ihre Schleifen."));
    QVERIFY2(verdicts.last().startsWith(QStringLiteral("Richtig: ")), qPrintable(verdicts.join('\n')));
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 1 richtig"));
    // The values are unchanged, so New goes on to exercise 2 of the same series. The score is
    // kept, while loops and verdict are cleared.
    QTest::mouseClick(page.NewButton, Qt::LeftButton);
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 2 von 10, 1 richtig"));
    QVERIFY(page.MapModel().Loops().empty());
    QVERIFY(page.VerdictList->count() == 0);
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::mistakesAreNamedAndMarked()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 4711, 4, true);
    const exact::TruthFunction f = page.Current().function;
    // One loop on a 0-cell and nothing else.
    const int zero = f.Zeros().Next();
    const pages::KvCell cell = pages::CellOfRowValue(pages::MakeKvLayout(4), zero);
    Drag(*page.Map, cell, cell);
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    const QStringList verdicts = ListLines(*page.VerdictList);
    // Three lines are needed before they are read by index: the heading, the loop on a 0-cell, and
    // the ones left uncovered.
    QVERIFY2(verdicts.size() >= 3, qPrintable(verdicts.join('\n')));
    QVERIFY2(verdicts.at(1).startsWith(QStringLiteral("Schleife 1 (")) &&
                 verdicts.at(1).contains(QStringLiteral(", das 0 ist; in der DNF umfassen Schleifen nur Einsen")),
             qPrintable(verdicts.at(1)));
    QVERIFY2(verdicts.at(2).contains(QStringLiteral("liegen in keiner Schleife")), qPrintable(verdicts.at(2)));
    // The first finding's cell is marked; choosing another marks its cells.
    QCOMPARE(page.MapModel().Picture().marked, Rows({zero}));
    page.VerdictList->setCurrentRow(2);
    // The only loop lies on a 0-cell, so no 1 is covered and the finding marks all of f.ones. Free
    // rows are not among them, since they need not be covered.
    QCOMPARE(page.MapModel().Picture().marked, f.ones);
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 0 richtig"));
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::typedAnswerIsGraded()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 12, 3, false);
    const exercise::Exercise exercise = page.Current();
    const exact::ExactResult minimum = MinimumOf(exercise);
    page.ExpressionEdit->setFocus();
    QTest::keyClicks(page.ExpressionEdit, QStringLiteral("Q = 0"));
    // Return in the field grades just as the button does, and the heading shows that the
    // expression was taken and not the loops.
    QTest::keyClick(page.ExpressionEdit, Qt::Key_Return);
    QCOMPARE(ListLines(*page.VerdictList).first(), QStringLiteral("Geprüft: Ihr Ausdruck."));
    QVERIFY(!ListLines(*page.VerdictList).last().startsWith(QStringLiteral("Richtig")));
    page.ExpressionEdit->clear();
    // CoverExpression gives the right-hand side without "Q = ", so the field has to accept an
    // answer with the prefix, as typed above, and without it.
    QTest::keyClicks(page.ExpressionEdit,
                     QString::fromStdString(exact::CoverExpression(minimum.cover, exercise.function.n, exercise.form)));
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    QVERIFY2(ListLines(*page.VerdictList).last().startsWith(QStringLiteral("Richtig: ")),
             qPrintable(ListLines(*page.VerdictList).join('\n')));
    // The wrong first attempt does not cost the point: a later right answer to the same exercise
    // still counts.
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 1 richtig"));
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::solutionShowsAMinimalCover()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 99, 5, false);
    // StartSeries does not set the form, so it is chosen here and New is clicked once more. The
    // progress label further down still says exercise 1, which shows that a new series began.
    page.KnfButton->setChecked(true);
    QTest::mouseClick(page.NewButton, Qt::LeftButton);  // the parameters changed: a new series
    QCOMPARE(page.Current().form, exact::Form::Knf);
    const exact::ExactResult minimum = MinimumOf(page.Current());
    QTest::mouseClick(page.SolutionButton, Qt::LeftButton);
    std::vector<exact::RowSet> loops;
    for (const exact::Cube& cube : minimum.cover)
        loops.push_back(cube.Rows(5));
    // The comparison includes the order: the solution draws its loops in the order of the cubes in
    // the cover. The 5 passed to Rows has to match the variable count of the series.
    QCOMPARE(page.MapModel().Loops(), loops);
    QCOMPARE(ListLines(*page.VerdictList).first(),
             QStringLiteral("Lösung, eine konjunktive Minimalform: Q = ") +
                 QString::fromStdString(exact::CoverExpression(minimum.cover, 5, exact::Form::Knf)));
    QVERIFY(!page.CheckButton->isEnabled());
    // Drawing is over for this exercise; a right answer now does not count.
    Drag(*page.Map, {0, 0}, {0, 0});
    QCOMPARE(page.MapModel().Loops(), loops);
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 0 richtig"));
    QCOMPARE(w.errors, QStringList());
}

// Series 12 begins with a function of two minimal solutions: the one the
// solution does not show is right as well, and the solution tells of both.
void ExercisePageTest::everyMinimalSolutionCounts()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 12, 4, false);
    const exact::ExactResult minimum = MinimumOf(page.Current());
    const exact::MinimalCovers all = exact::MinimalSolutions(minimum, 20);
    // Checks the premise that the seed yields two solutions. If the generator ever gave another
    // function, the test would stop here and not at a confusing line below.
    QCOMPARE(all.covers.size(), std::size_t{2});
    // Takes the cover that the minimiser did not return, since that one is the less obvious right
    // answer.
    const auto other = all.covers[0] == minimum.cover ? all.covers[1] : all.covers[0];
    DrawCover(*page.Map, other, 4);
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    QVERIFY2(ListLines(*page.VerdictList).last().startsWith(QStringLiteral("Richtig: ")),
             qPrintable(ListLines(*page.VerdictList).join('\n')));
    QTest::mouseClick(page.SolutionButton, Qt::LeftButton);
    QCOMPARE(ListLines(*page.VerdictList).last(),
             QStringLiteral("Es gibt 2 minimale Lösungen; jede gilt als richtig."));
    // Looking at the solution after a right answer does not take the point back.
    QCOMPARE(page.ProgressLabel->text(), QStringLiteral("Aufgabe 1 von 10, 1 richtig"));
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::seedGivesTheSameSeries()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 4711, 6, true);
    // The values stand in the order seed, count, variables, free rows, form. The count of 10 and
    // the DNF are the page's starting values, which StartSeries leaves as they are.
    const auto series = exercise::MakeSeries({4711, 10, 6, true, exact::Form::Dnf});
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(page.Current().function, series[static_cast<std::size_t>(i)].function);
        QTest::mouseClick(page.NewButton, Qt::LeftButton);
    }
    QCOMPARE(w.errors, QStringList());
}

// Delete belongs to the map: pressed in the verdict list, or anywhere else
// on the page, it leaves the loops alone.
void ExercisePageTest::deleteActsOnTheMapOnly()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 4711, 4, true);
    const int zero = page.Current().function.Zeros().Next();
    const pages::KvCell cell = pages::CellOfRowValue(pages::MakeKvLayout(4), zero);
    Drag(*page.Map, cell, cell);
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    const QStringList verdict = ListLines(*page.VerdictList);
    // The loop on a 0-cell makes sure there is a finding below the heading; item(1) is clicked
    // next and has to exist.
    QVERIFY(verdict.size() >= 2);
    // The map's current cell is on the loop, so a Delete that reached the
    // map would remove it.
    QCOMPARE(page.Map->currentIndex(), page.Map->model()->index(cell.row, cell.column));
    QTest::mouseClick(page.VerdictList->viewport(), Qt::LeftButton, {},
                      page.VerdictList->visualItemRect(page.VerdictList->item(1)).center());
    QVERIFY(page.VerdictList->hasFocus());
    for (QWidget* focused : {static_cast<QWidget*>(page.VerdictList), static_cast<QWidget*>(page.LoopList),
                             static_cast<QWidget*>(page.CheckButton), static_cast<QWidget*>(page.SeedSpin)}) {
        focused->setFocus();
        // No widget is named, so the key goes wherever the focus is, unlike keyClick with the map
        // as its target. In the seed field it may edit the number, which must not touch the loops
        // before New is clicked.
        PressKey(Qt::Key_Delete);
        PressKey(Qt::Key_Backspace);
        QCOMPARE(page.MapModel().Loops().size(), std::size_t{1});
    }
    QCOMPARE(ListLines(*page.VerdictList), verdict);
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::changedLoopsDropTheVerdict_data()
{
    // The texts select the branch in the test. "draw" has no branch of its own but falls to the
    // last else, so a new row with an unknown text would draw a loop as well.
    QTest::addColumn<QString>("change");
    QTest::newRow("Delete on the map") << "delete";
    QTest::newRow("right button on the loop") << "right button";
    QTest::newRow("the remove button") << "button";
    QTest::newRow("another loop drawn") << "draw";
}

// The verdict names loops by number and marks cells: after a change to the
// loops it is gone, with a line that says why, and so are its marks. A
// verdict on a typed expression stays.
void ExercisePageTest::changedLoopsDropTheVerdict()
{
    QFETCH(QString, change);
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 4711, 4, true);
    const exact::TruthFunction f = page.Current().function;
    const pages::KvCell zero = pages::CellOfRowValue(pages::MakeKvLayout(4), f.Zeros().Next());
    Drag(*page.Map, zero, zero);
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    // The verdict and its marks have to be there before the change, or the checks for their
    // absence below would pass without proving anything.
    QVERIFY(page.VerdictList->count() >= 3);
    QVERIFY(page.MapModel().Picture().marked.Any());

    ExerciseMapView& map = *page.Map;
    if (change == QLatin1String("delete")) {
        map.setFocus();
        // The drag left the map's current cell on the loop, so Delete finds it there.
        QTest::keyClick(&map, Qt::Key_Delete);
    } else if (change == QLatin1String("right button")) {
        QTest::mouseClick(map.viewport(), Qt::RightButton, {}, CellCentre(map, zero));
    } else if (change == QLatin1String("button")) {
        QTest::mouseClick(page.RemoveButton, Qt::LeftButton);
    } else {
        // Here the graded loop stays and a second one on a 1-cell joins it. The verdict has to go
        // all the same, because it no longer describes all the loops.
        const pages::KvCell one = pages::CellOfRowValue(pages::MakeKvLayout(4), f.ones.Next());
        Drag(map, one, one);
    }
    QCOMPARE(ListLines(*page.VerdictList),
             QStringList{QStringLiteral("Die Schleifen wurden geändert; „Prüfen“ bewertet sie neu.")});
    QCOMPARE(page.MapModel().Picture().marked, exact::RowSet{});
    // The remaining line is a notice without cells, so choosing it must not bring the old marks
    // back.
    page.VerdictList->setCurrentRow(0);
    QCOMPARE(page.MapModel().Picture().marked, exact::RowSet{});

    // A typed answer's verdict does not speak of the loops.
    page.ExpressionEdit->setText(QStringLiteral("Q = 0"));
    // With text in the field, Check grades the expression even if loops are still drawn, as they
    // are in the "draw" row.
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    const QStringList typed = ListLines(*page.VerdictList);
    QCOMPARE(typed.first(), QStringLiteral("Geprüft: Ihr Ausdruck."));
    Drag(map, {0, 0}, {0, 0});
    QCOMPARE(ListLines(*page.VerdictList), typed);
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::assistiveTechnologiesReadCellsLoopsAndVerdicts()
{
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    StartSeries(page, 5, 4, false);
    Drag(*page.Map, {0, 0}, {0, 1});
    const ExerciseMapModel& model = page.MapModel();
    const QString first = model.data(model.index(0, 0), Qt::AccessibleTextRole).toString();
    QVERIFY2(first.endsWith(QStringLiteral("Zeile 0 (abcd), in Schleife 1")), qPrintable(first));
    const QString other = model.data(model.index(3, 3), Qt::AccessibleTextRole).toString();
    // Cell (3, 3) is A = 1, B = 0, C = 1, D = 0, that is 8 + 2 = 10; a capital stands for 1 and a
    // small letter for 0. Only the end of the text is compared.
    QVERIFY2(other.endsWith(QStringLiteral("Zeile 10 (AbCd), in keiner Schleife")), qPrintable(other));
    QTest::mouseClick(page.CheckButton, Qt::LeftButton);
    QAccessibleInterface* verdicts = QAccessible::queryAccessibleInterface(page.VerdictList);
    QVERIFY(verdicts);
    QCOMPARE(verdicts->text(QAccessible::Name), QStringLiteral("Bewertung"));
    QAccessibleInterface* map = QAccessible::queryAccessibleInterface(page.Map);
    // tableInterface() is null for a widget that is not exposed as a table, so it is checked
    // before the rows are counted.
    QVERIFY(map && map->tableInterface());
    QCOMPARE(map->tableInterface()->rowCount(), 4);
    QCOMPARE(QAccessible::queryAccessibleInterface(page.LoopList)->text(QAccessible::Name),
             QStringLiteral("Schleifen"));
    QCOMPARE(w.errors, QStringList());
}

void ExercisePageTest::worksheetPdfHoldsTheSeries_data()
{
    QTest::addColumn<int>("variables");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("freeRows");
    // Exercises and solutions fill separate pages, each part rounded up. Five exercises make 3 + 3
    // pages, one makes 1 + 1, and three with six variables make 3 + 2, as solutions still go two
    // to a page.
    QTest::addColumn<int>("pages");
    // Two exercises or solutions to a page; from five variables on one
    // exercise to a page.
    QTest::newRow("four, five exercises") << 4 << 5 << true << 6;
    QTest::newRow("two, one exercise") << 2 << 1 << false << 2;
    QTest::newRow("six, three exercises") << 6 << 3 << true << 5;
}

void ExercisePageTest::worksheetPdfHoldsTheSeries()
{
    QFETCH(int, variables);
    QFETCH(int, count);
    QFETCH(bool, freeRows);
    QFETCH(int, pages);
    // The PDF is read with outside programs. Where one is not installed the test is skipped, which
    // is reported differently from a failure.
    if (!FindProgram("pdftotext") || !FindProgram("pdfinfo"))
        QSKIP("pdftotext or pdfinfo not installed");
    ShownWindow w;
    ExercisePage& page = ShowPage(*w.form);
    // New is not clicked: the worksheet is made from the values in the fields, not from the series
    // being worked on.
    page.SeedSpin->setValue(4711);
    page.CountSpin->setValue(count);
    page.VariablesSpin->setValue(variables);
    page.FreeCheck->setChecked(freeRows);
    // The directory and the PDF in it are deleted when this object goes out of scope, so the file
    // has to be read before the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    QVERIFY(page.SaveWorksheet(path));
    const std::filesystem::path pdf = path.toStdString();
    QCOMPARE(PdfPages(pdf), pages);
    // The same exercises as termwerk-cli --arbeitsblatt with these values.
    const exercise::Worksheet sheet = exercise::MakeWorksheet({4711, count, variables, freeRows, exact::Form::Dnf});
    // The PDF text and the expected strings both pass through Squeezed, so they are compared in
    // the same form.
    const std::string text = Squeezed(PdfText(pdf));
    QVERIFY(text.find(Squeezed(sheet.title)) != std::string::npos);
    QVERIFY(text.find("Lösungen") != std::string::npos);
    for (const exercise::WorksheetEntry& entry : sheet.entries) {
        const std::size_t first = text.find(Squeezed(entry.heading));
        QVERIFY2(first != std::string::npos, entry.heading.c_str());
        // The heading has to occur twice, with the exercise and again with its solution. The
        // second search starts one character past the first hit so that it cannot find the same
        // place again.
        QVERIFY2(text.find(Squeezed(entry.heading), first + 1) != std::string::npos, entry.heading.c_str());
        for (const exercise::WorksheetSolution& solution : entry.solutions)
            QVERIFY2(text.find(Squeezed(solution.expression)) != std::string::npos, solution.expression.c_str());
    }
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(ExercisePageTest)
#include "exercise_page_test.moc"
