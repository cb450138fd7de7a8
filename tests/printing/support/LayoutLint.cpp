/*
 * Holds the table of layout rows that test files add while the binary starts, and spells a band
 * kind the way the rows and layout files do.
 */
#include "printing/support/LayoutLint.h"

#include "platform/rpt/Band.h"

namespace layoutlint {

// Filled while the test binary starts, before any test runs.
std::vector<Row>& rowTable() {
    // A function-local static, so the table exists before any test file's initialiser adds to it,
    // whatever their order.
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

// Any value outside the six listed kinds gives an empty word.
const char* bandKindWord(rpt::BandKind kind) {
    switch (kind) {
    case rpt::BandKind::Title:
        return "title";
    case rpt::BandKind::PageHeader:
        return "pageHeader";
    case rpt::BandKind::ColumnHeader:
        return "columnHeader";
    case rpt::BandKind::Detail:
        return "detail";
    case rpt::BandKind::Summary:
        return "summary";
    case rpt::BandKind::PageFooter:
        return "pageFooter";
    }
    return "";
}

} // namespace layoutlint
