#include "radio_group.hpp"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace termwerk::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 0, 4, 2);
    column->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        // Items share the height of the group evenly, as one column.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        group_->addButton(button, i);
        column->addWidget(button);
        buttons_.push_back(button);
    }
    // idToggled fires for user and code changes alike, twice per change;
    // comparing with the last index seen leaves one event per real change.
    connect(group_, &QButtonGroup::idToggled, this, [this](int, bool) { SelectionToggled(); });
    MoveTabStop();
}

void RadioGroup::MoveTabStop()
{
    // Only the tab stop takes the focus from Tab; the others still take it
    // from a click or an arrow key.
    const int stop = std::max(group_->checkedId(), 0);
    for (int i = 0; i < ItemCount(); ++i)
        buttons_[static_cast<std::size_t>(i)]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int RadioGroup::ItemIndex() const { return lastIndex_; }

int RadioGroup::ItemCount() const { return static_cast<int>(buttons_.size()); }

QRadioButton* RadioGroup::Item(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }

void RadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, ItemCount() - 1);
    if (index == lastIndex_)
        return;
    {
        // The change is reported below, in this call, not through the toggles.
        const QSignalBlocker quiet(group_);
        CheckOnly(index);
    }
    MoveTabStop();
    lastIndex_ = index;
    guard_([this] {
        if (OnClick)
            OnClick(this);
    });
}

void RadioGroup::CheckOnly(int index)
{
    if (index >= 0) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    if (QAbstractButton* checked = group_->checkedButton()) {
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

void RadioGroup::SelectionToggled()
{
    const int now = group_->checkedId();
    MoveTabStop();
    if (now == lastIndex_)
        return;
    lastIndex_ = now;
    guard_([this] {
        if (OnClick)
            OnClick(this);
    });
}

}  // namespace termwerk::ui
