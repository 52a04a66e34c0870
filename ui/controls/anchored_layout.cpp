#include "anchored_layout.hpp"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace termwerk::ui {

namespace {

// One direction: the start and length of a control given its anchors at
// the near and far edge and how much the page grew (less than 0: shrank).
std::pair<int, int> Anchored(int start, int length, bool nearEdge, bool farEdge, int grown)
{
    if (nearEdge && farEdge)
        return {start, length + grown};
    if (farEdge)
        return {start + grown, length};
    if (!nearEdge)
        return {start + grown / 2, length};
    return {start, length};
}

}  // namespace

QRect AnchoredPlace(const QRect& place, Anchors anchors, const QSize& designed, const QSize& size)
{
    const auto [x, width] = Anchored(place.x(), place.width(), (anchors & kAnchorLeft) != 0,
                                     (anchors & kAnchorRight) != 0, size.width() - designed.width());
    const auto [y, height] = Anchored(place.y(), place.height(), (anchors & kAnchorTop) != 0,
                                      (anchors & kAnchorBottom) != 0, size.height() - designed.height());
    return {x, y, width, height};
}

AnchoredLayout::AnchoredLayout(QWidget* page, const QSize& designed) : QLayout(page), designed_(designed)
{
    setContentsMargins(0, 0, 0, 0);
}

AnchoredLayout::~AnchoredLayout()
{
    for (const Entry& entry : entries_)
        delete entry.item;
}

void AnchoredLayout::Add(QWidget* control, const QRect& place, Anchors anchors)
{
    addChildWidget(control);
    entries_.push_back({new QWidgetItem(control), place, anchors});
    invalidate();
}

void AnchoredLayout::addItem(QLayoutItem* item)
{
    // Without a place of its own, an item covers the designed page.
    entries_.push_back({item, QRect(QPoint(0, 0), designed_), kAnchorAll});
}

QLayoutItem* AnchoredLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? entries_[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* AnchoredLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = entries_[static_cast<std::size_t>(index)].item;
    entries_.erase(entries_.begin() + index);
    return item;
}

int AnchoredLayout::count() const { return static_cast<int>(entries_.size()); }

void AnchoredLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    // The places are in the page's own coordinates, a frame included, as a
    // control's geometry is; never smaller than the minimum, below which
    // the scroll area takes over.
    const QWidget* page = parentWidget();
    const QSize size = (page ? page->size() : rect.size()).expandedTo(minimumSize());
    for (const Entry& entry : entries_) {
        const QRect place = AnchoredPlace(entry.place, entry.anchors, designed_, size);
        // A control gets its place as designed: a layout item would bound
        // it by its size policy (a button to the height of its text).
        if (QWidget* control = entry.item->widget())
            control->setGeometry(place);
        else
            entry.item->setGeometry(place);
    }
}

QSize AnchoredLayout::sizeHint() const { return designed_; }

// Every control that stretches shrinks by the same amount as the page, so
// the page shrinks as far as the one with the least room allows.
QSize AnchoredLayout::minimumSize() const
{
    int roomAcross = std::numeric_limits<int>::max();
    int roomDown = std::numeric_limits<int>::max();
    for (const Entry& entry : entries_) {
        const QSize least = entry.item->minimumSize();
        if ((entry.anchors & kAnchorLeft) && (entry.anchors & kAnchorRight))
            roomAcross = std::min(roomAcross, std::max(0, entry.place.width() - least.width()));
        if ((entry.anchors & kAnchorTop) && (entry.anchors & kAnchorBottom))
            roomDown = std::min(roomDown, std::max(0, entry.place.height() - least.height()));
    }
    if (roomAcross == std::numeric_limits<int>::max())
        roomAcross = 0;
    if (roomDown == std::numeric_limits<int>::max())
        roomDown = 0;
    return {designed_.width() - roomAcross, designed_.height() - roomDown};
}

namespace {

// Laid out while hidden at a size smaller than its content (every page
// but the first, before the window has its size), Qt's scroll area keeps
// a scroll bar of that size when it is shown at a larger one. Each size
// decides here whether the content needs a bar at all.
class PageScrollArea : public QScrollArea {
protected:
    void resizeEvent(QResizeEvent* event) override
    {
        if (const QWidget* content = widget()) {
            // One bar takes room from the other direction.
            const QSize least = content->minimumSizeHint().expandedTo(content->minimumSize());
            const int barWidth = verticalScrollBar()->sizeHint().width();
            const int barHeight = horizontalScrollBar()->sizeHint().height();
            bool down = least.height() > height();
            const bool across = least.width() > width() - (down ? barWidth : 0);
            down = least.height() > height() - (across ? barHeight : 0);
            setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            setVerticalScrollBarPolicy(down ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        }
        QScrollArea::resizeEvent(event);
    }
};

}  // namespace

QScrollArea* AddScrollArea(QWidget& page, QWidget* content)
{
    auto* area = new PageScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    return area;
}

}  // namespace termwerk::ui
