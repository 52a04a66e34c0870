/*
 * Minimises a copy of the function whose free rows have become 0-rows.
 */
#include "table_result.hpp"

namespace termwerk::minimise {

TableReport MinimiseLikeTable(const exact::TruthFunction& f)
{
    exact::TruthFunction table = f;
    table.free = exact::RowSet{};
    return MinimiseTable(table, true);
}

}  // namespace termwerk::minimise
