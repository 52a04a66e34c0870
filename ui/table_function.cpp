#include "table_function.hpp"

#include <QAbstractItemModel>

#include "controls/string_grid.hpp"
#include "minimise/free_row.hpp"

std::string TableColumn(const StringGrid& grid)
{
    const int q = grid.ColCount() - 1;
    const QString free = QString::fromUtf8(kFreeCellText);
    std::string column;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const QString cell = grid.Cell(q, r);
        column += cell == QStringLiteral("1") ? '1' : cell == free ? '-' : '0';
    }
    return column;
}

TruthFunction TableFunction(const StringGrid& grid)
{
    // The grid always has 2^n data rows; a shape between two builds gives the
    // constant 0 of one variable rather than a wrong function.
    return FunctionFromColumn(TableColumn(grid)).value_or(TruthFunction{});
}

void WatchTableFunction(const StringGrid& grid, QObject* context, std::function<void()> changed)
{
    const QAbstractItemModel* model = grid.model();
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::modelReset, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::columnsInserted, context, [changed] { changed(); });
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, context, [changed] { changed(); });
}
