#pragma once
// A captioned group of radio items with one item index, -1 for none.
//
// Its click event fires exactly once per real change of the index, whether a
// user picked another item or code set the index; picking the item that is
// already selected, or setting the current index again, fires nothing. The
// table and the generators rely on that to rebuild only on a real change.
//
// The group is one stop in the focus chain, on its checked item (on the
// first while none is checked); arrow keys move between the items.

#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "handler_guard.hpp"
#include "notify_event.hpp"

class QButtonGroup;
class QRadioButton;

namespace termwerk::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

    int ItemIndex() const;
    // Clamped to -1 .. item count - 1. Runs OnClick when the index changes;
    // inside another handler its exceptions reach that handler.
    void SetItemIndex(int index);

    int ItemCount() const;
    QRadioButton* Item(int index) const;
    // How OnClick is run (ui/controls/handler_guard.hpp).
    void SetHandlerGuard(HandlerGuard guard) { guard_ = std::move(guard); }

    NotifyEvent OnClick;

private:
    void SelectionToggled();
    void CheckOnly(int index);
    void MoveTabStop();

    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
    int lastIndex_ = -1;
    HandlerGuard guard_ = RunUnguarded;
};

}  // namespace termwerk::ui
