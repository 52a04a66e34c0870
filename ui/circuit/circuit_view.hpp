#pragma once
// The circuit's picture as a widget: it paints the page's layout at its
// style, and its size is the picture's, so that a scroll area around it
// scrolls a large circuit.

#include <QWidget>

#include "ui/circuit/circuit_picture.hpp"

namespace termwerk::ui {

class CircuitView : public QWidget {
    Q_OBJECT
public:
    explicit CircuitView(QWidget* parent = nullptr);

    void SetPicture(circuit::Layout layout, const CircuitPictureStyle& style);
    const circuit::Layout& Layout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    circuit::Layout layout_;
    CircuitPictureStyle style_;
};

}  // namespace termwerk::ui
