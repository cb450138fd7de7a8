#include "printing/support/LayoutLint.h"

namespace layoutlint {

// Filled while the test binary starts, before any test runs.
std::vector<Row>& rowTable() {
    static std::vector<Row> all;
    return all;
}

bool addRows(std::vector<Row> rows) {
    for (Row& row : rows)
        rowTable().push_back(std::move(row));
    return true;
}

const std::vector<Row>& rows() {
    return rowTable();
}

} // namespace layoutlint
