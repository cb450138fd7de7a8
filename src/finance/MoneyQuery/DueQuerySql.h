#pragma once

#include <QString>

namespace db {
class Dataset;
}
namespace grid {
class DataGrid;
}

// The statements of the receivables and payables lists, built from values;
// each side (client or supplier) is one table of names.
namespace finance {

// A list of bills still to be collected or paid, one row per bill, with the
// ledger rows of the bill under the cursor.
struct DueQuerySide {
    // The bill heads: " select distinct ... from V_aOutMemo where RowNo=1 and
    // Client_Name<>''".
    QString baseSql;
    QString billView;  // "V_aOutMemo"
    QString billField; // "OutBase_No"
    // The ledger rows: "select GetOrder_ID,... from aShouldGet where 1=1 ".
    QString ledgerBaseSql;
    QString ledgerBillField; // "OutListNo"
    QString ledgerKindField; // "EarnType_ID"
    // Under XF the operator sees only the bills he sold; the purchases know
    // no such limit.
    bool salesmanLimit = false;
    QString browseRight; // "CJ"
    QString modifyRight; // "BY"
    void (*openBill)(db::Dataset& query, grid::DataGrid* grid, QChar mode) = nullptr;
};

const DueQuerySide& ReceivablesSide();
const DueQuerySide& PayablesSide();

// The money received or paid against one bill of the unit: business money
// only, never other kinds booked on the same number.
QString BuildDueLedgerSql(const DueQuerySide& side, const QString& billNo, const QString& unit);
// His own entries under VT, his own sales under XF where the side has them.
QString BuildDueOwnLimits(const DueQuerySide& side, bool ownEntriesOnly, bool ownSalesOnly,
                          const QString& operatorName);

} // namespace finance
