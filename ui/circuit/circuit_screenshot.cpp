/*
 * Drives the window with simulated clicks and keys to enter a truth table, then opens the circuit
 * page and saves a grab of the whole window; false means the page is missing or the save failed.
 */
#include "circuit_screenshot.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ui/Main_unit.hpp"
#include "ui/circuit/circuit_page.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/screenshot_keys.hpp"

namespace termwerk::ui {

bool SaveCircuitScreenshot(TForm1& window, const QString& path)
{
    window.AnzahlVar_RadioGroup->SetItemIndex(3);
    StringGrid* grid = window.StringGrid_DCBA;
    const QRect firstOutput = grid->ShowCell(grid->ColCount() - 1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstOutput.center());
    TypeKeys(QStringLiteral("1101110001001111"));

    // The plain minimum, whatever an earlier picture chose on the KV page.
    if (auto* kv = window.findChild<KvPage*>())
        kv->HazardFreeBox->setChecked(false);
    auto* page = window.findChild<termwerk::ui::CircuitPage*>();
    if (!page)
        return false;
    QTabWidget* tabs = window.TabbedNotebook1;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tabs->indexOf(page)).center());
    // Events must keep running while the page computes; a grab taken before Computing() turns
    // false could miss the finished circuit.
    while (page->Computing())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return window.grab().save(path, "PNG");
}

}  // namespace termwerk::ui
