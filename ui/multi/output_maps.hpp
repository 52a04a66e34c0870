#pragma once
// A KV map per output of the page "Mehrere Ausgänge" as small multiples,
// and the chosen output's map large. A term keeps its colour on every map
// that shows it, so a shared term is seen at once wherever it is used.
// The maps are painted with the KV page's cell and loop painters.

#include <QString>
#include <QWidget>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"

namespace termwerk::ui {

// What one output's map shows: its function, and the terms of its
// expression with their colour numbers (TermColour) once minimised.
struct OutputMap {
    QString name;
    exact::TruthFunction function;
    exact::Form form = exact::Form::Dnf;
    std::vector<exact::Cube> terms;
    std::vector<int> colours;  // one per term
};

// Paints one output's map into `area`; with `axes`, with the variables'
// codes, names and bars and the cells' row values.
void PaintOutputMap(QPainter& painter, const QRectF& area, const OutputMap& map, bool axes);

// The small maps in a grid, with the outputs' names above them; a click or
// the arrow keys choose one.
class OutputMaps : public QWidget {
    Q_OBJECT
public:
    explicit OutputMaps(QWidget* parent = nullptr);

    void SetMaps(std::vector<OutputMap> maps);
    const std::vector<OutputMap>& Maps() const { return maps_; }
    int Current() const { return current_; }
    void SetCurrent(int output);
    // Where output `output`'s small map lies.
    QRect MapRect(int output) const;

    QSize sizeHint() const override { return {300, 240}; }

signals:
    void CurrentChanged(int output);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int Columns() const;
    void Describe();

    std::vector<OutputMap> maps_;
    int current_ = 0;
};

// The chosen output's map, large.
class LargeOutputMap : public QWidget {
    Q_OBJECT
public:
    explicit LargeOutputMap(QWidget* parent = nullptr);

    void SetMap(OutputMap map);
    const OutputMap& Map() const { return map_; }

    QSize sizeHint() const override { return {300, 300}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    OutputMap map_;
};

}  // namespace termwerk::ui
