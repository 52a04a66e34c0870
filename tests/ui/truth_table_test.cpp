// The table for each count and display mode, what a rebuild keeps of the
// output column, and that picking the count already chosen runs nothing.

#include <ctime>

#include "generators/random_source.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

enum class Action { ModeToLiterals, CountAwayAndBack, ClearAll, SameCountAgain };

}  // namespace

}  // namespace termwerk::ui

// The macro specialises a Qt template at global scope, which is why the namespace is closed above
// and opened again below. It has to come before the enum is used as a test column.
Q_DECLARE_METATYPE(termwerk::ui::Action)

namespace termwerk::ui {

// Qt Test runs each test slot once for every row its _data partner adds. Each run opens a fresh
// window, so no table, list or generator state passes from one row to the next.
class TruthTableTest : public QObject {
    Q_OBJECT
private slots:
    void tableForCountAndMode_data();
    void tableForCountAndMode();
    void whatRebuildsKeep_data();
    void whatRebuildsKeep();
    void currentCountAgainRunsNothing_data();
    void currentCountAgainRunsNothing();
    void countChangeReseedsFromTheClock_data();
    void countChangeReseedsFromTheClock();
};

void TruthTableTest::tableForCountAndMode_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("headerRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("rowCells");

    const QStringList oneVariable{"ZW", " A", " Q"};
    QTest::newRow("1 variable, row 1") << 1 << 0 << oneVariable << 1 << QStringList{"  0", " 0", ""};
    QTest::newRow("1 variable, row 2") << 1 << 0 << oneVariable << 2 << QStringList{"  1", " 1", ""};
    // Row r shows the number r - 1, padded to three characters. Row 6 is 5 = 101 in binary, and as
    // literals a 1 gives a capital and a 0 a small letter: A b C.
    QTest::newRow("3 variables as literals")
        << 3 << 1 << QStringList{"ZW", "2^2", "2^1", "2^0", " Q"} << 6 << QStringList{"  5", " A", " b", " C", ""};
    QTest::newRow("8 variables, last row")
        << 8 << 0 << QStringList{"ZW", " A", " B", " C", " D", " E", " F", " G", " H", " Q"} << 256
        << QStringList{"255", " 1", " 1", " 1", " 1", " 1", " 1", " 1", " 1", ""};
    // Row 13 is 12 = 00001100. Only 2^3 and 2^2 are set, so E and F are capitals; the row also
    // shows that A is the highest bit.
    QTest::newRow("8 variables as literals")
        << 8 << 1 << QStringList{"ZW", "2^7", "2^6", "2^5", "2^4", "2^3", "2^2", "2^1", "2^0", " Q"} << 13
        << QStringList{" 12", " a", " b", " c", " d", " E", " F", " g", " h", ""};
}

void TruthTableTest::tableForCountAndMode()
{
    QFETCH(int, n);
    QFETCH(int, mode);
    QFETCH(QStringList, headerRow);
    QFETCH(int, row);
    QFETCH(QStringList, rowCells);

    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    // Radio items count from 0, so item n - 1 stands for n variables.
    ChooseItem(*w.form->AnzahlVar_RadioGroup, n - 1);
    ChooseItem(*w.form->RadioGroup2, mode);

    // One number column, n variables and the output column; below, 2^n rows and the header. Eight
    // variables give 10 columns and 257 rows, the last being row 256.
    QCOMPARE(grid.ColCount(), n + 2);
    QCOMPARE(grid.RowCount(), (1 << n) + 1);
    QCOMPARE(GridRow(grid, 0), headerRow);
    QCOMPARE(GridRow(grid, row), rowCells);
    // After a rebuild the current cell is the first output cell, ready for typing.
    QCOMPARE(grid.Col(), n + 1);
    QCOMPARE(grid.Row(), 1);
    QCOMPARE(w.errors, QStringList());
}

void TruthTableTest::whatRebuildsKeep_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<bool>("listKept");
    QTest::addColumn<bool>("reportKept");

    // The test types only the first three values. The other five cells start blank and are
    // expected to hold "0" once the table has been minimised.
    const QStringList entered{"1", "0", "1", "0", "0", "0", "0", "0"};
    const QStringList empty(8, QString());
    QTest::newRow("display mode keeps the output") << Action::ModeToLiterals << entered << true << true;
    QTest::newRow("another count empties it") << Action::CountAwayAndBack << empty << false << true;
    QTest::newRow("\" Alles löschen\" empties it") << Action::ClearAll << empty << false << false;
    QTest::newRow("the same count keeps everything") << Action::SameCountAgain << entered << true << true;
}

void TruthTableTest::whatRebuildsKeep()
{
    QFETCH(Action, action);
    QFETCH(QStringList, output);
    QFETCH(bool, listKept);
    QFETCH(bool, reportKept);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;
    // One click on row 1 is enough for three digits: the expected column has them in rows 1, 2 and
    // 3, so the current cell must move down after each.
    Enter(grid, {"@1", "1", "0", "1"});
    QTest::mouseClick(form.Minimieren_BitBtn, Qt::LeftButton);
    const QStringList list = ListLines(*form.ListBox1);
    const QStringList report = ReportLines(*form.AusgabeMemo);
    // Both must hold something before the action, otherwise a cleared list or report could not be
    // told from a kept one.
    QCOMPARE(list.size(), 2);
    QVERIFY(!report.isEmpty());

    switch (action) {
    case Action::ModeToLiterals:
        ChooseItem(*form.RadioGroup2, 1);
        // Proves that the mode really changed; a click that missed would keep the output too and
        // pass unnoticed.
        QCOMPARE(grid.Cell(1, 0), QStringLiteral("2^2"));
        break;
    case Action::CountAwayAndBack:
        // Item 3 is four variables and item 2 is three again. The table ends in its old shape, so
        // the checks after the switch fit all four actions, and an emptied column can only come
        // from the rebuilds.
        ChooseItem(*form.AnzahlVar_RadioGroup, 3);
        ChooseItem(*form.AnzahlVar_RadioGroup, 2);
        break;
    case Action::ClearAll: QTest::mouseClick(form.AusgabeClear_BitBtn, Qt::LeftButton); break;
    case Action::SameCountAgain: ChooseItem(*form.AnzahlVar_RadioGroup, 2); break;
    }

    QCOMPARE(grid.ColCount(), 5);
    QCOMPARE(GridRow(grid, 0).first(), QStringLiteral("ZW"));
    QCOMPARE(GridRow(grid, 8).first(), QStringLiteral("  7"));
    QCOMPARE(OutputColumn(grid), output);
    QCOMPARE(ListLines(*form.ListBox1), listKept ? list : QStringList());
    QCOMPARE(ReportLines(*form.AusgabeMemo), reportKept ? report : QStringList());
    QCOMPARE(form.StatusBar1->SimpleText(), QStringLiteral("Warte auf Arbeit!"));
    QCOMPARE(w.errors, QStringList());
}

void TruthTableTest::currentCountAgainRunsNothing_data()
{
    QTest::addColumn<bool>("byCode");
    QTest::newRow("user clicks the selected item") << false;
    QTest::newRow("code selects the current count") << true;
}

void TruthTableTest::currentCountAgainRunsNothing()
{
    QFETCH(bool, byCode);

    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;
    // Row 5 is away from row 1, where a rebuild puts the current cell, so a rebuild would be
    // noticed.
    ClickCell(grid, 4, 5);
    form.AppendListLine("  4 = hex 04: Abc");

    // A run of the count handler would reseed the generator, rebuild the
    // table (current cell back to row 1) and clear the list.
    form.Random.Reseed(1234);
    // The first number after seed 1234 is noted and the seed set again. The next draw repeats it
    // only if nothing reseeds or draws in between.
    const unsigned firstDraw = form.Random.Draw();
    form.Random.Reseed(1234);
    // SelectVariableCount takes the count itself, the radio group an index from 0: 3 and 2 both
    // mean three variables.
    if (byCode)
        form.SelectVariableCount(3);
    else
        ChooseItem(*form.AnzahlVar_RadioGroup, 2);

    QCOMPARE(form.Random.Draw(), firstDraw);
    QCOMPARE(grid.Row(), 5);
    QCOMPARE(ListLines(*form.ListBox1), QStringList{"  4 = hex 04: Abc"});
    QCOMPARE(w.errors, QStringList());
}

void TruthTableTest::countChangeReseedsFromTheClock_data()
{
    QTest::addColumn<bool>("byCode");
    QTest::newRow("user picks four variables") << false;
    QTest::newRow("code selects four variables") << true;
}

void TruthTableTest::countChangeReseedsFromTheClock()
{
    QFETCH(bool, byCode);

    ShownWindow w;
    QVERIFY(w.active);
    // A known seed replaces whatever the window started with, so a clock seed found later cannot
    // be left over from its construction.
    w.form->Random.Reseed(1234);
    // The clock is read on both sides of the change, since a second may tick over during it.
    const auto before = static_cast<unsigned>(std::time(nullptr));
    if (byCode)
        w.form->SelectVariableCount(4);
    else
        ChooseItem(*w.form->AnzahlVar_RadioGroup, 3);
    const auto after = static_cast<unsigned>(std::time(nullptr));
    const unsigned drawn = w.form->Random.Draw();

    // The seed is the time in seconds when the count changed.
    QList<unsigned> fromTheClock;
    // With before = 100 and after = 101, the seeds 100 and 101 are both tried. Each gets a new
    // generator and gives its first number, so the window's generator must not have drawn any
    // between its reseed and the draw above.
    for (unsigned second = before; second <= after; ++second) {
        generators::RandomSource clockSeeded;
        clockSeeded.Reseed(second);
        fromTheClock << clockSeeded.Draw();
    }
    QVERIFY2(fromTheClock.contains(drawn), "the count change did not reseed the generator from the clock");
    // Four variables make 4 + 2 = 6 columns, which shows that the count did change.
    QCOMPARE(w.form->StringGrid_DCBA->ColCount(), 6);
}

}  // namespace termwerk::ui

// Defines main, so it stands outside the namespace; the macro itself puts termwerk::ui:: before
// the class name.
TERMWERK_UI_TEST_MAIN(TruthTableTest)
#include "truth_table_test.moc"
