// Two workstations save the receivables tab of the opening balances at
// once, both read before either saved: the first is kept, the second is
// refused, and every client has one opening row.

#include "server/SharedDatabase.h"

#include "finance/IniAmt/IniAmtSql.h"
#include "finance/Settlement/SettlementSql.h"

#include <gtest/gtest.h>

namespace opening_at_once_test {

using finance::OpeningSave;
using TMVars::Money;

// The tab as a workstation reads it through the test's connection, with
// `due` typed for every client.
OpeningSave typedTab(SharedDatabase& db, const char* due) {
    const finance::SettlementReader reader = finance::ConnectionReader(db.connection().connectionName());
    OpeningSave s;
    s.side = &finance::ClientOpeningSide();
    s.unit = "U1";
    s.handler = "op";
    s.operatorName = "op";
    s.workDate = "2024-05-31";
    s.entryDate = "2024-06-01";
    s.rows = finance::ReadOpeningRows(*s.side, "U1", {}, reader).value_or(QList<finance::OpeningRow>());
    for (finance::OpeningRow& row : s.rows)
        row.due = Money::fromText(due);
    return s;
}

SaveBuilder openingOn(const QString& connection, const OpeningSave& save) {
    return [connection, save](TDBVar::BillSaveRunner&) {
        return finance::BuildOpeningSaveRequest(save, finance::ConnectionReader(connection));
    };
}

TEST(OpeningAtOnce, TheSecondSaveOfOneTabIsRefused) {
    SharedDatabase db;
    ASSERT_EQ(db.error, QString());
    UnitU1Scope state;
    db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '一店')");
    for (const char* c : {"C1", "C2", "C3"})
        db.exec(
            QString("insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('U1', '%1', '客户%1')")
                .arg(c));
    const OpeningSave first = typedTab(db, "10");
    const OpeningSave second = typedTab(db, "20");
    ASSERT_EQ(first.rows.size(), 3);

    const SavedAtOnce run =
        saveTwoAtOnce(db, openingOn("at-once-one", first), openingOn("at-once-two", second));
    EXPECT_TRUE(run.held);
    EXPECT_TRUE(run.waited);
    ASSERT_TRUE(run.results[0].saved) << run.results[0].error.toStdString();
    EXPECT_TRUE(run.results[1].refused) << run.results[1].error.toStdString();
    EXPECT_EQ(run.results[1].refusal.text, finance::OpeningChangedText);
    EXPECT_EQ(db.scalar("select list(trim(Get_ComName) || ' ' || cast(sGet_Amt as integer), '; ') from "
                        "(select * from aShouldGet where EarnType_ID=0 order by Get_ComName)"),
              "C1 10; C2 10; C3 10");
}

} // namespace opening_at_once_test
