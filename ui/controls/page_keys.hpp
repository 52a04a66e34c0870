#pragma once
// The keys that switch the notebook's pages work wherever the focus is.
//
// Grids take the arrow and page keys for themselves, so without help a
// learner whose focus is in a map or chart could not leave the page by
// keyboard. Ctrl+Tab and Ctrl+Shift+Tab are the notebook's own keys; it gets
// them when the focused control passes them on. Ctrl+PageDown and
// Ctrl+PageUp, the other common pair, are added for the whole window.

#include <QTableView>

class QKeyEvent;
class QTabWidget;

namespace termwerk::ui {

// Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown, Ctrl+PageUp.
bool SwitchesPage(const QKeyEvent& event);

// Ctrl+PageDown and Ctrl+PageUp step through the notebook's pages from any
// control of its window, round from the last page to the first.
void AddPageKeys(QTabWidget& notebook);

// A table view that is one stop in the focus chain: Tab and Shift+Tab leave
// it, arrow keys move inside it, and the page keys reach the notebook.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace termwerk::ui
