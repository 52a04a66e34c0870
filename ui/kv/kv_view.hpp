#pragma once
// The map on the page: a table view over KvModel that paints the whole
// picture itself (PaintKvMap) and places its cells where the picture has
// them, so that clicks, the keyboard's current cell and the accessibility
// table (cells, headers, their places on screen) come from Qt's table view.

#include "ui/controls/page_keys.hpp"

#include "kv_picture.hpp"

class KvModel;

class KvView : public GridView {
    Q_OBJECT
public:
    explicit KvView(KvModel* model, QWidget* parent = nullptr);

    const KvGeometry& Geometry() const { return geometry_; }

    QRect visualRect(const QModelIndex& index) const override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // A cell was clicked, or Space pressed on the current one.
    void cellActivated(int rowValue);
    // 0, 1 or - typed on the current cell: '0', '1' or '-'.
    void cellValueTyped(int rowValue, char value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override { return 0; }
    QRegion visualRegionForSelection(const QItemSelection&) const override;

private:
    void UpdateGeometry();

    KvModel* model_;
    KvGeometry geometry_;
    // The current cell across a reset of the model (a toggle redraws the
    // whole map); row -1 for none.
    QPoint keptCell_{-1, -1};
};
