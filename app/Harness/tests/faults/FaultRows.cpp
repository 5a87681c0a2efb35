/*
 * Joins the row groups into one table, built at the first call and then kept, so an index stays
 * with its row.
 */
#include "Harness/tests/faults/FaultRows.h"

#include "Harness/tests/faults/RowGroups.h"

namespace fault_matrix {

const std::vector<Row>& rows() {
    static const std::vector<Row> table = [] {
        std::vector<Row> all;
        for (auto group : {launchRows(), avatarRows(), imageToolRows()}) {
            for (auto& row : group) all.push_back(std::move(row));
        }
        return all;
    }();
    return table;
}

}  // namespace fault_matrix
