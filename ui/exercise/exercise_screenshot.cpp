/*
 * Clicks and drags through the exercise page as a user would, then grabs the window as a PNG; a
 * second entry point only asks the same page for its worksheet. The picture needs its order: tab,
 * settings, new exercise, loops, check, grab. Both return false when the window holds no exercise
 * page.
 */
#include "exercise_screenshot.hpp"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "exact/minimum.hpp"
#include "ui/Main_unit.hpp"
#include "ui/exercise/exercise_map.hpp"
#include "ui/exercise/exercise_page.hpp"

namespace termwerk::ui {

namespace {

// Geometry is asked for at each cell, so the points follow the map's present layout. The events go
// to the viewport, whose coordinates the cell rectangles are taken to be in.
void Drag(ExerciseMapView& map, pages::KvCell from, pages::KvCell to, Qt::KeyboardModifiers modifiers)
{
    const auto centre = [&](pages::KvCell cell) {
        return map.Geometry().CellRect(cell.row, cell.column).center().toPoint();
    };
    QTest::mousePress(map.viewport(), Qt::LeftButton, modifiers, centre(from));
    QTest::mouseMove(map.viewport(), centre(to));
    QTest::mouseRelease(map.viewport(), Qt::LeftButton, modifiers, centre(to));
}

}  // namespace

bool SaveExerciseScreenshot(TForm1& window, const QString& path)
{
    auto* page = window.findChild<ExercisePage*>();
    if (!page)
        return false;
    QTabWidget* tabs = window.TabbedNotebook1;
    const int index = tabs->indexOf(page->parentWidget());
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
    page->SeedSpin->setValue(4711);
    page->VariablesSpin->setValue(4);
    page->FreeCheck->setChecked(true);
    QTest::mouseClick(page->NewButton, Qt::LeftButton);

    // The minimal cover, block by block, its parts across an edge with
    // Ctrl; the last block only half, so that it can be doubled.
    exact::ExactParams params;
    // Only the one cover in `minimum` is used below, so neither a count nor the steps are asked
    // for.
    params.count_solutions = false;
    params.record_steps = false;
    const exercise::Exercise& exercise = page->Current();
    const exact::ExactResult minimum = exact::MinimiseExact(exercise.function, exercise.form, params);
    const pages::KvLayout layout = pages::MakeKvLayout(exercise.function.n);
    for (std::size_t i = 0; i < minimum.cover.size(); ++i) {
        const auto blocks = pages::CubeBlocks(layout, minimum.cover[i]);
        const bool last = i + 1 == minimum.cover.size();
        for (std::size_t b = 0; b < (last ? 1 : blocks.size()); ++b) {
            const pages::KvBlock& block = blocks[b];
            // Rows are halved first, columns only in a block of one row: 2 by 4 becomes 1 by 4, 1
            // by 4 becomes 1 by 2, and a single cell stays.
            const int rows = last && block.rows > 1 ? block.rows / 2 : block.rows;
            const int columns = last && block.rows == 1 && block.columns > 1 ? block.columns / 2 : block.columns;
            Drag(*page->Map, {block.row, block.column}, {block.row + rows - 1, block.column + columns - 1},
                 b == 0 ? Qt::KeyboardModifiers{} : Qt::ControlModifier);
        }
    }
    QTest::mouseClick(page->CheckButton, Qt::LeftButton);
    return window.grab().save(path, "PNG");
}

bool SaveExerciseWorksheet(TForm1& window, const QString& path)
{
    auto* page = window.findChild<ExercisePage*>();
    return page && page->SaveWorksheet(path);
}

}  // namespace termwerk::ui
