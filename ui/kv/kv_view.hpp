#pragma once
// The map on the page: a table view over KvModel that paints the whole
// picture itself (PaintKvMap) and places its cells where the picture has
// them, so that clicks, the keyboard's current cell and the accessibility
// table (cells, headers, their places on screen) come from Qt's table view.

#include "map_view.hpp"

namespace termwerk::ui {

class KvModel;

class KvView : public MapView {
    Q_OBJECT
public:
    explicit KvView(KvModel* model, QWidget* parent = nullptr);

signals:
    // A cell was clicked, or Space pressed on the current one.
    void cellActivated(int rowValue);
    // 0, 1 or - typed on the current cell: '0', '1' or '-'.
    void cellValueTyped(int rowValue, char value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    const pages::KvLayout& MapLayout() const override;

private:
    KvModel* model_;
    // The current cell across a reset of the model (a toggle redraws the
    // whole map); row -1 for none.
    QPoint keptCell_{-1, -1};
};

}  // namespace termwerk::ui
