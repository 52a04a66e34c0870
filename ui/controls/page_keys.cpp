/*
 * Lets page-switching keys past a table view and adds window-wide shortcuts that step through a
 * notebook. GridView asks SwitchesPage before its base class sees a key, while the shortcuts act
 * on the notebook directly.
 */
#include "page_keys.hpp"

#include <QKeyEvent>
#include <QShortcut>
#include <QTabWidget>

namespace termwerk::ui {

bool SwitchesPage(const QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

void AddPageKeys(QTabWidget& notebook)
{
    const auto step = [&notebook](int by) {
        const int count = notebook.count();
        // Adding count keeps the remainder from going negative: with four pages, stepping back
        // from 0 gives (0 - 1 + 4) % 4 = 3.
        if (count > 1)
            notebook.setCurrentIndex((notebook.currentIndex() + by + count) % count);
    };
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), &notebook);
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), &notebook);
    for (QShortcut* shortcut : {next, previous})
        shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(next, &QShortcut::activated, &notebook, [step] { step(1); });
    QObject::connect(previous, &QShortcut::activated, &notebook, [step] { step(-1); });
}

GridView::GridView(QWidget* parent) : QTableView(parent)
{
    // A table view moves from cell to cell on Tab by default, which keeps
    // the focus in it for ever.
    setTabKeyNavigation(false);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (SwitchesPage(*event)) {
        // An ignored key event travels on to the parent widgets, and so to a notebook around the
        // grid.
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

}  // namespace termwerk::ui
