/*
 * Plays a user's clicks and keys on the real window to fill the table and free six map cells, then
 * saves a grab of the whole window.
 */
#include "kv_free_screenshot.hpp"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

#include "kv_model.hpp"
#include "kv_page.hpp"
#include "kv_view.hpp"
#include "ui/Main_unit.hpp"
#include "ui/screenshot_keys.hpp"

namespace termwerk::ui {

bool SaveFreeRowsScreenshot(TForm1& window, const QString& path)
{
    // The digits 0 to 9 typed into the table; the codes 10 to 15 made free
    // on the map with the key "-", as a learner would.
    window.AnzahlVar_RadioGroup->SetItemIndex(3);
    StringGrid* grid = window.StringGrid_DCBA;
    const QRect firstOutput = grid->ShowCell(grid->ColCount() - 1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstOutput.center());
    TypeKeys(QStringLiteral("1011011111"));

    auto* page = window.findChild<KvPage*>();
    if (!page)
        return false;
    window.TabbedNotebook1->setCurrentWidget(page);
    KvView* map = page->Map;
    const KvModel& model = page->Model();
    map->setFocus();
    for (int v = 10; v <= 15; ++v) {
        // Consecutive codes need not follow a line of the map: 10 lies at row 3, column 3, and 11
        // at row 2, column 3.
        const pages::KvCell cell = pages::CellOfRowValue(model.Layout(), v);
        map->setCurrentIndex(model.index(cell.row, cell.column));
        QTest::keyClick(map, Qt::Key_Minus);
    }
    map->clearFocus();
    // The search reports its end through the event loop, so waiting must keep processing events; a
    // plain sleep would not see it finish.
    while (page->SearchingSolutions())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return window.grab().save(path, "PNG");
}

}  // namespace termwerk::ui
