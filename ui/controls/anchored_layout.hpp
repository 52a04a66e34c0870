#pragma once
// A page laid out as it was designed for the window's opening size, which
// follows a larger or smaller window by anchors: each control keeps its
// distance to the edges it is anchored to. Anchored left and right it
// stretches across, anchored right only it moves with the right edge, and
// the same downwards; a control anchored to neither edge of a direction
// keeps its place in the middle. At the designed size every control is
// exactly where the design puts it.
//
// The page shrinks only as far as every stretching control keeps its
// minimum size; below that the page is as small as it gets, and the scroll
// area around it (AddScrollArea) shows scroll bars.

#include <QLayout>
#include <QRect>
#include <vector>

class QScrollArea;

namespace termwerk::ui {

using Anchors = unsigned;
inline constexpr Anchors kAnchorLeft = 1;
inline constexpr Anchors kAnchorTop = 2;
inline constexpr Anchors kAnchorRight = 4;
inline constexpr Anchors kAnchorBottom = 8;
inline constexpr Anchors kAnchorTopLeft = kAnchorLeft | kAnchorTop;
inline constexpr Anchors kAnchorTopRight = kAnchorRight | kAnchorTop;
inline constexpr Anchors kAnchorBottomLeft = kAnchorLeft | kAnchorBottom;
inline constexpr Anchors kAnchorBottomRight = kAnchorRight | kAnchorBottom;
inline constexpr Anchors kAnchorAll = kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom;

// Where a control designed at `place` on a page of size `designed` goes on
// a page of size `size`.
QRect AnchoredPlace(const QRect& place, Anchors anchors, const QSize& designed, const QSize& size);

class AnchoredLayout : public QLayout {
public:
    // `designed`: the size of the page the places are given for.
    AnchoredLayout(QWidget* page, const QSize& designed);
    ~AnchoredLayout() override;

    // The control at its designed place (in the page's coordinates).
    void Add(QWidget* control, const QRect& place, Anchors anchors);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    struct Entry {
        QLayoutItem* item;
        QRect place;
        Anchors anchors;
    };
    QSize designed_;
    std::vector<Entry> entries_;
};

// Puts `content` into a scroll area that fills `page`, with no frame, no
// background and no keyboard stop of its own: where the content fits
// nothing of the area shows; below the content's minimum size it scrolls,
// and a control reached by Tab is scrolled into view.
QScrollArea* AddScrollArea(QWidget& page, QWidget* content);

}  // namespace termwerk::ui
