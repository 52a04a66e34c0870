/*
 * Types a three-variable function into the real window, switches the map to its hazard-free form
 * by mouse and saves a grab of the whole window.
 */
#include "kv_hazard_screenshot.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QTest>

#include "kv_page.hpp"
#include "ui/Main_unit.hpp"
#include "ui/screenshot_keys.hpp"

namespace termwerk::ui {

bool SaveHazardFreeScreenshot(TForm1& window, const QString& path)
{
    window.AnzahlVar_RadioGroup->SetItemIndex(2);
    StringGrid* grid = window.StringGrid_DCBA;
    const QRect firstOutput = grid->ShowCell(grid->ColCount() - 1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstOutput.center());
    TypeKeys(QStringLiteral("00100111"));

    auto* page = window.findChild<KvPage*>();
    if (!page)
        return false;
    window.TabbedNotebook1->setCurrentWidget(page);
    QTest::mouseClick(page->HazardFreeBox, Qt::LeftButton);
    // Showing the page with the plain minimum starts a search for more solutions; its end arrives
    // as an event, so the loop must process events.
    while (page->SearchingSolutions())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return window.grab().save(path, "PNG");
}

}  // namespace termwerk::ui
