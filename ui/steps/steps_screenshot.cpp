/*
 * Fills the table, opens the steps page and enters an answer through simulated clicks and keys,
 * then saves the window's picture. The tab is clicked before the list is read, because StepsPage
 * puts off its work while hidden. A missing page or a failed save gives false.
 */
#include "steps_screenshot.hpp"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "ui/Main_unit.hpp"
#include "ui/screenshot_keys.hpp"
#include "ui/steps/steps_page.hpp"

namespace termwerk::ui {

bool SaveStepsScreenshot(TForm1& window, const QString& path)
{
    // Three variables, ones in the rows 0, 1, 2, 5, 6 and 7: six prime terms,
    // each row covered by two of them, no essential one, two minimal answers.
    window.AnzahlVar_RadioGroup->SetItemIndex(2);
    StringGrid* grid = window.StringGrid_DCBA;
    const QRect firstOutput = grid->ShowCell(grid->ColCount() - 1, 1);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, firstOutput.center());
    TypeKeys(QStringLiteral("11100111"));

    auto* page = window.findChild<StepsPage*>();
    if (!page)
        return false;
    QTabWidget* tabs = window.TabbedNotebook1;
    const int index = tabs->indexOf(page->parentWidget());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());

    QListWidget* steps = page->Schritte_ListBox;
    for (int i = 0; i < steps->count(); ++i)
        if (steps->item(i)->text().contains(QStringLiteral("Zyklischer Rest")))
            QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, steps->visualItemRect(steps->item(i)).center());

    QLineEdit* answer = page->Pruefen_GroupBox->Ausdruck_Edit;
    QTest::mouseClick(answer, Qt::LeftButton);
    // Capitals stand for 1, small letters for 0: a*b covers rows 0 and 1, B*c rows 2 and 6, A*C
    // rows 5 and 7, together exactly the six ones.
    QTest::keyClicks(answer, QStringLiteral("a*b + B*c + A*C"));
    QTest::keyClick(answer, Qt::Key_Return);
    return window.grab().save(path, "PNG");
}

}  // namespace termwerk::ui
