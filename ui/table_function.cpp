#include "table_function.hpp"

#include <QAbstractItemModel>

#include "controls/string_grid.hpp"

std::string TableColumn(const StringGrid& grid)
{
    const int q = grid.ColCount() - 1;
    std::string column;
    for (int r = 1; r < grid.RowCount(); ++r)
        column += grid.Cell(q, r) == QStringLiteral("1") ? '1' : '0';
    return column;
}

TruthFunction TableFunction(const StringGrid& grid)
{
    TruthFunction f;
    const std::string column = TableColumn(grid);
    int n = 0;
    while ((std::size_t{1} << n) < column.size())
        ++n;
    f.n = n < 1 ? 1 : n;
    for (std::size_t v = 0; v < column.size() && v < RowSet::kRows; ++v)
        if (column[v] == '1')
            f.ones.Set(static_cast<int>(v));
    return f;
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
