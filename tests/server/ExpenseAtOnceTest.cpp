// Two workstations of one unit pay a supplier with the same cheque at the
// same moment: the second waits for the first under the unit's lock, sees
// its row and is refused, so the cheque is paid once.

#include "server/SharedDatabase.h"

#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/SupplierPay/SupplierPaySql.h"

#include <gtest/gtest.h>

namespace expense_at_once_test {

SaveBuilder paymentOn(const QString& connection, const finance::SupplierPayRow& row) {
    return [connection, row](TDBVar::BillSaveRunner&) {
        return finance::BuildSupplierPaySaveRequest('A', row, finance::ConnectionReader(connection));
    };
}

TEST(ExpenseAtOnce, OneChequeSavedTwiceAtOnceIsPaidOnce) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    UnitU1Scope state;
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    finance::SupplierPayRow row;
    row.unit = "U1";
    row.supplier = "S1";
    row.cheque = "ZP7";
    row.date = "2024-06-01";
    row.kind = "3";
    row.paid = TMVars::Money::fromText("25");
    row.operatorName = "op";
    row.entryDate = "2024-06-01";
    const SavedAtOnce run = saveTwoAtOnce(db, paymentOn("at-once-one", row), paymentOn("at-once-two", row));
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited);
    ASSERT_TRUE(run.results[0].saved) << run.results[0].error.toStdString();
    EXPECT_FALSE(run.results[1].saved);
    EXPECT_EQ(run.results[1].refusal.text, finance::DuplicateChequeText)
        << run.results[1].error.toStdString();
    EXPECT_EQ(db.scalar("select count(*) || ' ' || max(ListNo) from aSupplierPay where CheQue_No='ZP7'"),
              "1 1");
}

} // namespace expense_at_once_test
