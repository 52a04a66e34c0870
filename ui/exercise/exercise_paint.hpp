#pragma once
// Painting a KV map of an exercise: the cells with their values (or empty,
// for a worksheet) and the axes with the KV page's own painters, the
// learner's loops (a block as the page outlines a term, anything else cell
// by cell, dashed), the loop being drawn, and the cells a verdict points
// at; the row values last, over the loops. The page's view and the
// worksheet's PDF paint with it.

#include <QPainter>
#include <optional>
#include <vector>

#include "exact/function.hpp"
#include "exact/row_set.hpp"
#include "ui/kv/kv_picture.hpp"

namespace termwerk::ui {

struct ExerciseMapPicture {
    exact::TruthFunction function;
    exact::Form form = exact::Form::Dnf;
    bool values = true;                    // 1, 0 and – in the cells
    std::vector<exact::RowSet> loops;      // each in the colour of its number
    exact::RowSet draft;                   // the loop being drawn
    exact::RowSet marked;                  // cells a verdict points at
    std::optional<pages::KvCell> current;  // the keyboard's cell, drawn dashed
};

void PaintExerciseMap(QPainter& painter, const KvGeometry& geometry, const ExerciseMapPicture& picture);

}  // namespace termwerk::ui
