/*
 * Turns the grid's last column into a truth function and reports changes that could alter it.
 * TableFunction reads the cells afresh at each call and keeps nothing. The watch passes no
 * function along, so its callback has to call TableFunction for the current one.
 */
#include "table_function.hpp"

#include <QAbstractItemModel>
#include <bit>

#include "controls/string_grid.hpp"
#include "minimise/free_row.hpp"

namespace termwerk::ui {

exact::TruthFunction TableFunction(const StringGrid& grid)
{
    exact::TruthFunction f;
    const int rows = grid.RowCount() - 1;
    // The grid always has 2^n data rows; a shape between two builds gives the
    // constant 0 of one variable rather than a wrong function.
    if (rows < 2 || rows > exact::RowSet::kRows || !std::has_single_bit(static_cast<unsigned>(rows)))
        return f;
    // The trailing zeros of a power of two are its exponent: 8 rows give n = 3.
    f.n = std::countr_zero(static_cast<unsigned>(rows));
    const int q = grid.ColCount() - 1;
    const QString free = QString::fromUtf8(minimise::kFreeCellText);
    for (int r = 1; r <= rows; ++r) {
        const QString cell = grid.Cell(q, r);
        // Grid row 0 holds the headings, so grid row r is function row r - 1.
        if (cell == QStringLiteral("1"))
            f.ones.Set(r - 1);
        else if (cell == free)
            f.free.Set(r - 1);
    }
    return f;
}

void WatchTableFunction(const StringGrid& grid, QObject* context, std::function<void()> changed)
{
    // The model is looked up once, so the watch stays with the one the grid has now.
    const QAbstractItemModel* model = grid.model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::columnsInserted, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, context, [changed] { changed(); });
}

}  // namespace termwerk::ui
