// The window by keyboard alone: every grid is one stop in the focus chain,
// the page keys work from inside the grids, the KV map's current cell stays
// where the learner left it, and Tab into a radio group lands on its
// checked item.

#include <QTabWidget>

#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_fixture.hpp"

namespace termwerk::ui {

namespace {

// Opens the page that holds `grid` and gives the grid the focus on its first cell.
QTableView* FocusGrid(TForm1& form, const QString& grid)
{
    QTableView* view = nullptr;
    if (grid == QLatin1String("KV map")) {
        auto* page = form.findChild<KvPage*>();
        form.TabbedNotebook1->setCurrentWidget(page);
        view = page->Map;
    } else {
        auto* page = form.findChild<StepsPage*>();
        // The notebook's tab is the parent of the steps page, whereas the KV page is a tab itself;
        // setCurrentWidget needs the widget that was added as the tab.
        form.TabbedNotebook1->setCurrentWidget(page->parentWidget());
        view = page->Tafel_Grid;
    }
    // The page is raised first because a widget on a hidden page can't take the focus yet. The
    // current cell is set last, so it ends on (0, 0) whatever taking the focus did.
    view->setFocus(Qt::OtherFocusReason);
    view->setCurrentIndex(view->model()->index(0, 0));
    return view;
}

bool FocusIn(const QWidget& widget)
{
    // isAncestorOf doesn't count the widget itself, hence the separate comparison. No focus at all
    // gives false.
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus));
}

}  // namespace

// Each test opens its own window, puts the focus in a known place, sends real key presses and then
// reads the focus, the notebook page or the table. The helpers above supply the starting focus and
// the test for whether the focus is still inside a widget.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void gridsAreOneStopAndPassThePageKeys_data();
    void gridsAreOneStopAndPassThePageKeys();
    void kvMapKeepsItsCurrentCellAcrossAToggle();
    void tabIntoARadioGroupLandsOnTheCheckedItem_data();
    void tabIntoARadioGroupLandsOnTheCheckedItem();
};

void KeyboardTest::gridsAreOneStopAndPassThePageKeys_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("pageStep");     // how the notebook's page moves
    QTest::addColumn<bool>("focusStays");  // in the grid
    QTest::addColumn<bool>("cellMoves");

    for (const char* grid : {"KV map", "Primimplikantentafel"}) {
        QTest::addRow("%s: Tab leaves", grid) << grid << int(Qt::Key_Tab) << 0 << 0 << false << false;
        // Qt delivers Shift+Tab as Key_Backtab with the Shift modifier still set, so both are
        // given here.
        QTest::addRow("%s: Shift+Tab leaves", grid)
            << grid << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 0 << false << false;
        QTest::addRow("%s: Ctrl+Tab, next page", grid)
            << grid << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1 << false << false;
        QTest::addRow("%s: Ctrl+Shift+Tab, page before", grid)
            << grid << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1 << false << false;
        QTest::addRow("%s: Ctrl+PageDown, next page", grid)
            << grid << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1 << false << false;
        QTest::addRow("%s: Ctrl+PageUp, page before", grid)
            << grid << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1 << false << false;
        QTest::addRow("%s: Right moves inside", grid) << grid << int(Qt::Key_Right) << 0 << 0 << true << true;
        QTest::addRow("%s: Down moves inside", grid) << grid << int(Qt::Key_Down) << 0 << 0 << true << true;
    }
}

void KeyboardTest::gridsAreOneStopAndPassThePageKeys()
{
    QFETCH(QString, grid);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, pageStep);
    QFETCH(bool, focusStays);
    QFETCH(bool, cellMoves);

    ShownWindow w;
    QVERIFY(w.active);
    // Four variables with a cyclic chart: both grids have rows and columns to move in.
    SetColumn(*w.form, QStringLiteral("0111011011101101"));
    QTableView* view = FocusGrid(*w.form, grid);
    QVERIFY(view->hasFocus());
    // Page and cell are read after FocusGrid, which changes both; earlier values would make the
    // comparison below meaningless.
    const int page = w.form->TabbedNotebook1->currentIndex();
    const QModelIndex cell = view->currentIndex();

    PressKey(Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const int pages = w.form->TabbedNotebook1->count();
    // Adding the page count keeps the left operand of % from going negative: from page 0 of 5, a
    // step of -1 gives (0 - 1 + 5) % 5 = 4, the last page.
    QCOMPARE(w.form->TabbedNotebook1->currentIndex(), (page + pageStep + pages) % pages);
    QCOMPARE(FocusIn(*view), focusStays);
    // Once the focus has left, the grid's current cell is of no interest, so cellMoves counts only
    // for rows where the focus stays.
    if (focusStays)
        QCOMPARE(view->currentIndex() != cell, cellMoves);
    QCOMPARE(w.errors, QStringList());
}

void KeyboardTest::kvMapKeepsItsCurrentCellAcrossAToggle()
{
    ShownWindow w;
    QVERIFY(w.active);
    // Sixteen values make four variables, and starting from zeros means that each 1 found later
    // came from a toggle.
    SetColumn(*w.form, QString(16, QLatin1Char('0')));
    auto* page = w.form->findChild<KvPage*>();
    w.form->TabbedNotebook1->setCurrentWidget(page);
    KvView& map = *page->Map;
    const auto& model = static_cast<const KvModel&>(*map.model());
    const pages::KvCell clicked = pages::CellOfRowValue(model.Layout(), 5);
    QTest::mouseClick(map.viewport(), Qt::LeftButton, {},
                      map.visualRect(model.index(clicked.row, clicked.column)).center());
    // The output column follows the four variable columns, and row 0 is the heading, so row value
    // 5 sits in grid row 6.
    QCOMPARE(w.form->StringGrid_DCBA->Cell(5, 6), QStringLiteral("1"));

    // Right starts from the current cell. Had the toggle sent it back to the first cell, this step
    // would reach row value 4 instead of 13.
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Space);

    const int beside = model.RowValue(clicked.row, clicked.column + 1);
    // Columns run AB = 00, 01, 11, 10. Row value 5 is AB = 01, CD = 01; one column to the right AB
    // becomes 11, which gives 1101, or 13.
    QCOMPARE(beside, 13);
    QStringList ones;
    for (int v = 0; v < 16; ++v)
        if (w.form->StringGrid_DCBA->Cell(5, v + 1) == QLatin1String("1"))
            ones << QString::number(v);
    QCOMPARE(ones, (QStringList{QStringLiteral("5"), QStringLiteral("13")}));
}

void KeyboardTest::tabIntoARadioGroupLandsOnTheCheckedItem_data()
{
    QTest::addColumn<int>("checked");
    QTest::addColumn<int>("key");
    QTest::newRow("4 - ABCD, Tab") << 3 << int(Qt::Key_Tab);
    QTest::newRow("4 - ABCD, Shift+Tab") << 3 << int(Qt::Key_Backtab);
    QTest::newRow("1 - A, Tab") << 0 << int(Qt::Key_Tab);
    QTest::newRow("8 - ABCDEFGH, Shift+Tab") << 7 << int(Qt::Key_Backtab);
}

void KeyboardTest::tabIntoARadioGroupLandsOnTheCheckedItem()
{
    QFETCH(int, checked);
    QFETCH(int, key);

    ShownWindow w;
    QVERIFY(w.active);
    RadioGroup& group = *w.form->AnzahlVar_RadioGroup;
    ChooseItem(group, checked);
    // The walk has to begin outside the group, or the loop below would end before a single key
    // press.
    w.form->StringGrid_DCBA->SetFocus();
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    // The limit of 40 presses ends the loop when the group is never reached; the comparison after
    // it then fails instead of the test hanging.
    for (int presses = 0; presses < 40 && !FocusIn(group); ++presses)
        PressKey(Qt::Key(key), modifiers);

    QCOMPARE(QApplication::focusWidget(), group.Item(checked));
    // One stop: the next Tab leaves the group.
    PressKey(Qt::Key(key), modifiers);
    QVERIFY(!FocusIn(group));
}

}  // namespace termwerk::ui

TERMWERK_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
