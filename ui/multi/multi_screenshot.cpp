/*
 * Drives the page with simulated mouse clicks, as a user would: example, minimise, choose a map.
 * It blocks in a local event loop until the run has ended, then grabs the whole window, and gives
 * up early when no terms came out.
 */
#include "ui/multi/multi_screenshot.hpp"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "ui/Main_unit.hpp"
#include "ui/multi/multi_output_page.hpp"
#include "ui/multi/output_maps.hpp"

namespace termwerk::ui {

bool SaveMultiOutputScreenshot(TForm1& window, const QString& path)
{
    termwerk::ui::MultiOutputPage* page = window.MultiPage;
    if (page == nullptr)
        return false;
    for (int i = 0; i < window.TabbedNotebook1->count(); ++i)
        if (window.TabbedNotebook1->widget(i)->isAncestorOf(page))
            window.TabbedNotebook1->setCurrentIndex(i);
    // The first example is the decoder.
    QTest::mouseClick(page->ExamplesButton, Qt::LeftButton);
    // The spy connects before the click, so the run's end can't slip past; wait() gives it up to
    // 60 seconds.
    QSignalSpy finished(page, &termwerk::ui::MultiOutputPage::MinimiseFinished);
    QTest::mouseClick(page->MinimiseButton, Qt::LeftButton);
    if (!finished.wait(60'000) || page->TermList->count() == 0)
        return false;
    // Segment b shares terms with its neighbours; its map shows large.
    QTest::mouseClick(page->Maps, Qt::LeftButton, {}, page->Maps->MapRect(1).center());
    return window.grab().save(path, "PNG");
}

}  // namespace termwerk::ui
