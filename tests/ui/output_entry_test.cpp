// Typing the function into the output column with real key events.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// One key event as the X11 platform delivers it.
struct XKey {
    bool press;
    char c;
    bool autoRepeat;
    ulong time;  // ms
};

void Send(const XKey& k)
{
    const int key = k.c == '1' ? Qt::Key_1 : Qt::Key_0;
    const quint32 scanCode = k.c == '1' ? 10 : 19;
    const QString text = k.press ? QString(QLatin1Char(k.c)) : QString();
    QKeyEvent event(k.press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, scanCode, k.c, 0, text,
                    k.autoRepeat);
    event.setTimestamp(k.time);
    QApplication::sendEvent(QApplication::focusWidget(), &event);
}

// Keys typed by a program with no delay between them ("xdotool key --delay 0"):
// a release is called auto-repeat when the next press of the same key has
// the same time stamp, and that press is then auto-repeat too.
QList<XKey> TypedWithoutDelay(const QString& keys, ulong start)
{
    QList<XKey> events;
    for (int i = 0; i < keys.size(); ++i) {
        const char c = keys.at(i).toLatin1();
        const bool sameAsBefore = i > 0 && keys.at(i - 1) == keys.at(i);
        const bool sameNext = i + 1 < keys.size() && keys.at(i + 1) == keys.at(i);
        events << XKey{true, c, sameAsBefore, start + ulong(i)} << XKey{false, c, sameNext, start + ulong(i) + 1};
    }
    return events;
}

// A key held down until the keyboard repeats it three times.
QList<XKey> HeldDown(char c, ulong start)
{
    return {{true, c, false, start},       {false, c, true, start + 500}, {true, c, true, start + 500},
            {false, c, true, start + 540}, {true, c, true, start + 540},  {false, c, true, start + 580},
            {true, c, true, start + 580},  {false, c, false, start + 600}};
}

}  // namespace

class OutputEntryTest : public QObject {
    Q_OBJECT
private slots:
    void typing_data();
    void typing();
    void fromEightToThreeVariablesWithoutClick();
    void keyInAVariableColumnLandsInTheOutputColumn();
    void keypadAsAnX11KeyboardSendsIt_data();
    void keypadAsAnX11KeyboardSendsIt();
    void keysSentWithoutDelay_data();
    void keysSentWithoutDelay();
    void pasteIntoTheOutputColumn_data();
    void pasteIntoTheOutputColumn();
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
    // Delete types no character: the editor deletes the text, and the edit
    // leaves the cell empty; the entry row stays.
    QTest::newRow("Delete empties the cell")
        << QStringList{"@2", "1", "@2", "Delete"} << QStringList{e, e, e, e, e, e, e, e} << 2;
    QTest::newRow("Delete in an empty cell") << QStringList{"@3", "Delete"} << QStringList{e, e, e, e, e, e, e, e} << 3;
    // The entry row follows clicks and accepted keys only: after the arrow
    // keys an accepted key writes where they went, and the next goes on
    // from the entry row.
    QTest::newRow("arrow keys move the cell, not the entry row")
        << QStringList{"@1", "1", "Down", "Down", "Down", "1", "1"} << QStringList{"1", e, "1", e, "1", e, e, e} << 4;
    // Fixed: the cursor before the old text used to keep the old text.
    QTest::newRow("a digit typed before the old one replaces it")
        << QStringList{"@1", "0", "@1", "Left", "1"} << QStringList{"1", e, e, e, e, e, e, e} << 2;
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

void OutputEntryTest::keysSentWithoutDelay_data()
{
    QTest::addColumn<QList<XKey>>("events");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<int>("currentRow");

    const QString e;
    QTest::newRow("1 1 0 0 1 1 0 0") << TypedWithoutDelay("11001100", 1000)
                                     << QStringList{"1", "1", "0", "0", "1", "1", "0", "0"} << 8;
    QTest::newRow("eight times 1") << TypedWithoutDelay("11111111", 1000) << QStringList(8, QStringLiteral("1")) << 8;
    QTest::newRow("1 held down, then 0") << HeldDown('1', 1000) + TypedWithoutDelay("0", 2000)
                                         << QStringList{"1", "0", e, e, e, e, e, e} << 3;
}

void OutputEntryTest::keysSentWithoutDelay()
{
    QFETCH(QList<XKey>, events);
    QFETCH(QStringList, output);
    QFETCH(int, currentRow);

    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    Enter(grid, {"@1"});
    for (const XKey& k : events)
        Send(k);

    QCOMPARE(OutputColumn(grid), output);
    QCOMPARE(grid.Row(), currentRow);
    QCOMPARE(w.errors, QStringList());
}

void OutputEntryTest::pasteIntoTheOutputColumn_data()
{
    QTest::addColumn<QString>("before");  // the first output cell's text
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("firstOutput");
    QTest::addColumn<int>("currentRow");

    // One rule for every way: a single 0 or 1 is typed, anything else refused.
    for (const char* how : {"Ctrl+V", "Shift+Insert", "menu", "middle click", "drop"}) {
        QTest::addRow("1 by %s", how) << ""
                                      << "1" << how << "1" << 2;
        QTest::addRow("0 by %s", how) << ""
                                      << "0" << how << "0" << 2;
        QTest::addRow("x by %s", how) << ""
                                      << "x" << how << "" << 1;
        QTest::addRow("10x by %s", how) << ""
                                        << "10x" << how << "" << 1;
        QTest::addRow("01 by %s", how) << ""
                                       << "01" << how << "" << 1;
        QTest::addRow("1 over 1 by %s", how) << "1"
                                             << "1" << how << "1" << 2;
        QTest::addRow("10 over 0 by %s", how) << "0"
                                              << "10" << how << "0" << 1;
        QTest::addRow("0 over 1 by %s", how) << "1"
                                             << "0" << how << "0" << 2;
    }
}

void OutputEntryTest::pasteIntoTheOutputColumn()
{
    QFETCH(QString, before);
    QFETCH(QString, clipboard);
    QFETCH(QString, how);
    QFETCH(QString, firstOutput);
    QFETCH(int, currentRow);

    ShownWindow w;
    QVERIFY(w.active);
    StringGrid& grid = *w.form->StringGrid_DCBA;
    if (how == QLatin1String("middle click") && !QApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste with the middle button");
    Enter(grid, {"@1"});
    if (!before.isEmpty())
        Enter(grid, {before, "@1"});
    QLineEdit* editor = grid.Editor();
    QApplication::clipboard()->setText(clipboard);

    if (how == QLatin1String("Ctrl+V")) {
        PressKey(Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (how == QLatin1String("middle click")) {
        QApplication::clipboard()->setText(clipboard, QClipboard::Selection);
        QTest::mouseClick(editor, Qt::MiddleButton, {}, editor->rect().center());
    } else if (how == QLatin1String("menu")) {
        // The menu a right click opens, as the user sees it.
        QContextMenuEvent request(QContextMenuEvent::Mouse, editor->rect().center(),
                                  editor->mapToGlobal(editor->rect().center()));
        QApplication::sendEvent(editor, &request);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const QList<QAction*> actions = menu->actions();
        const auto paste = std::find_if(actions.begin(), actions.end(), [](const QAction* a) {
            return a->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"));
        });
        QVERIFY(paste != actions.end());
        (*paste)->trigger();
        menu->close();
    } else {
        QMimeData data;
        data.setText(clipboard);
        const QPoint at = editor->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &drop);
    }
    QCoreApplication::processEvents();

    QCOMPARE(grid.Cell(4, 1), firstOutput);
    QCOMPARE(grid.Editor()->text(), grid.Cell(4, grid.Row()));
    QCOMPARE(grid.Row(), currentRow);
    QCOMPARE(w.errors, QStringList());
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(OutputEntryTest)
#include "output_entry_test.moc"
