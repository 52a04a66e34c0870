#include "table_result.hpp"

TableReport MinimiseLikeTable(const TruthFunction& f)
{
    TruthFunction table = f;
    table.free = RowSet{};
    return MinimiseTable(table, true);
}
