#pragma once
// A table view that paints a whole Karnaugh map itself and places its cells
// where the picture has them, so that clicks, the keyboard's current cell
// and the accessibility table come from Qt's table view. The KV page's map
// and the exercise map differ only in what they paint and how they answer
// the mouse and the keys.

#include "kv_picture.hpp"
#include "ui/controls/page_keys.hpp"

namespace termwerk::ui {

class MapView : public GridView {
    Q_OBJECT
public:
    explicit MapView(QWidget* parent = nullptr);

    const KvGeometry& Geometry() const { return geometry_; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    // The whole map is always in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    // The map's cells laid out in the viewport; again after a resize or a
    // new layout.
    void PlaceMap(const pages::KvLayout& layout);
    virtual const pages::KvLayout& MapLayout() const = 0;

    void resizeEvent(QResizeEvent* event) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    QRegion visualRegionForSelection(const QItemSelection&) const override;

    KvGeometry geometry_;
};

}  // namespace termwerk::ui
