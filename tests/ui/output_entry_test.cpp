// Typing the function into the output column with real key events.


#include "window_fixture.hpp"

class OutputEntryTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void fromEightToThreeVariablesWithoutClick();
    void keyInAVariableColumnLandsInTheOutputColumn();
    void keypadAsAnX11KeyboardSendsIt_data();
    void keypadAsAnX11KeyboardSendsIt();
};

void OutputEntryTest::typing_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("output");  // rows 1 .. 8 of three variables
    QTest::addColumn<int>("currentRow");

    const QString e;
    QTest::newRow("typing at start-up without a click")
        << QStringList{"1", "0", "1"} << QStringList{"1", "0", "1", e, e, e, e, e} << 4;
    QTest::newRow("x is ignored") << QStringList{"@1", "x"} << QStringList{e, e, e, e, e, e, e, e} << 1;
    QTest::newRow("0 1 1 after clicking row 1")
        << QStringList{"@1", "0", "1", "1"} << QStringList{"0", "1", "1", e, e, e, e, e} << 4;
    QTest::newRow("Enter moves on and writes nothing")
        << QStringList{"@1", "1", "Enter", "0"} << QStringList{"1", e, "0", e, e, e, e, e} << 4;
    QTest::newRow("keypad digits") << QStringList{"@1", "KP1", "KP0"} << QStringList{"1", "0", e, e, e, e, e, e} << 3;
    QTest::newRow("the last row stays, one character per cell")
        << QStringList{"@7", "1", "0", "1"} << QStringList{e, e, e, e, e, e, "1", "1"} << 8;
    QTest::newRow("Backspace and letters are cancelled")
        << QStringList{"@2", "1", "@2", "Backspace", "a"} << QStringList{e, "1", e, e, e, e, e, e} << 2;
    QTest::newRow("a click sets where entry goes on")
        << QStringList{"@1", "1", "1", "@6", "0"} << QStringList{"1", "1", e, e, e, "0", e, e} << 7;
}

void OutputEntryTest::typing()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, output);
    QFETCH(int, currentRow);

    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    Enter(grid, steps);

    QCOMPARE(OutputColumn(grid), output);
    QCOMPARE(grid.Row(), currentRow);
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(w.form->EntryRow, currentRow);
    QCOMPARE(QApplication::focusWidget(), grid.Editor());
    QCOMPARE(w.errors, QStringList());
}

void OutputEntryTest::fromEightToThreeVariablesWithoutClick()
{
    ShownWindow w;
    QVERIFY(w.active);
    TForm1& form = *w.form;
    StringGrid& grid = *form.StringGrid_DCBA;
    ChooseItem(*form.AnzahlVar_RadioGroup, 7);
    ClickCell(grid, 9, 200);
    QCOMPARE(form.EntryRow, 200);
    ChooseItem(*form.AnzahlVar_RadioGroup, 2);

    // The key lands in the current cell, row 1 after the rebuild; the entry
    // row, still 200 from the click, is brought back into the table.
    Enter(grid, {"1"});

    const QString e;
    QCOMPARE(OutputColumn(grid), QStringList({"1", e, e, e, e, e, e, e}));
    QCOMPARE(form.EntryRow, 8);
    QCOMPARE(grid.Row(), 8);
    QCOMPARE(w.errors, QStringList());
}

void OutputEntryTest::keyInAVariableColumnLandsInTheOutputColumn()
{
    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    Enter(grid, {"@3"});
    // Code moves the current cell the way keyboard navigation could.
    grid.SetCol(2);
    QCOMPARE(QApplication::focusWidget(), grid.Editor());

    Enter(grid, {"1"});

    QCOMPARE(grid.Cell(2, 3), QStringLiteral(" 1"));
    QCOMPARE(grid.Cell(4, 3), QStringLiteral("1"));
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(grid.Row(), 4);
    QCOMPARE(w.errors, QStringList());
}

void OutputEntryTest::keypadAsAnX11KeyboardSendsIt_data()
{
    QTest::addColumn<int>("pressedKey");
    QTest::addColumn<QString>("pressedText");
    QTest::addColumn<int>("releasedKey");
    QTest::addColumn<QString>("firstOutput");

    // Num Lock switched between press and release (xdotool does so): the
    // key goes up as End, yet it is the keypad 1 that was pressed.
    QTest::newRow("keypad 1 going up as End") << int(Qt::Key_1) << "1" << int(Qt::Key_End) << "1";
    QTest::newRow("keypad Enter without text") << int(Qt::Key_Enter) << "" << int(Qt::Key_Enter) << "";
}

void OutputEntryTest::keypadAsAnX11KeyboardSendsIt()
{
    QFETCH(int, pressedKey);
    QFETCH(QString, pressedText);
    QFETCH(int, releasedKey);
    QFETCH(QString, firstOutput);

    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    Enter(grid, {"@1"});
    // Off the output column, so that the key-press handler shows it ran.
    grid.SetCol(2);
    const quint32 scanCode = 87;
    QKeyEvent press(QEvent::KeyPress, pressedKey, Qt::KeypadModifier, scanCode, 0, 0, pressedText);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
    QKeyEvent release(QEvent::KeyRelease, releasedKey, Qt::KeypadModifier, scanCode, 0, 0);
    QApplication::sendEvent(QApplication::focusWidget(), &release);

    QCOMPARE(grid.Cell(4, 1), firstOutput);
    QCOMPARE(grid.Cell(2, 1), QStringLiteral(" 0"));
    QCOMPARE(grid.Col(), 4);
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(w.errors, QStringList());
}

TERMWERK_UI_TEST_MAIN(OutputEntryTest)
#include "output_entry_test.moc"
