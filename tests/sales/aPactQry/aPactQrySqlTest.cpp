// What a contract's state allows in its query window, and the reset of the
// window's opening: a contract no outbound row of its unit names is
// undelivered again, even while outbound rows without a contract number
// exist, and can then be deleted.

#include "sales/aPactQry/aPactQrySql.h"
#include "../../documents/DocumentsFixture.h"
#include "documents/BillSave.h"

#include <gtest/gtest.h>

namespace apact_qry_sql_test {

TEST(aPactQryGuards, AnUndeliveredContractChangesAPartlyDeliveredOneIsHandedBack) {
    const struct {
        const char* state;
        bool admin;
        paperqry::PaperCommands commands; // modify, delete, hand back, browse
        bool warning;                     // the modify asks first
    } cases[] = {
        {"未出库", false, {true, true, true, true}, false},
        {"部分出库", false, {false, false, true, true}, true},
        {"全部出库 ", false, {false, false, false, true}, true},
        {"超额出库", false, {false, false, false, true}, true},
        {"未出库", true, {true, true, true, true}, false},
        {"部分出库", true, {true, false, true, true}, true},
        {"全部出库", true, {true, false, false, true}, true},
        {"超额出库", true, {true, false, false, true}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(apactqry::CommandsByState(c.state, c.admin), c.commands) << c.state << " admin " << c.admin;
        EXPECT_EQ(apactqry::ModifyNeedsWarning(c.state), c.warning) << c.state;
    }
}

struct ContractDatabase : DocumentsDatabase {
    ContractDatabase() { exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')"); }

    void contract(const QString& unit, const QString& number, const QString& state) {
        ++serial;
        exec(QString("insert into aPact (ComUnit_ID, List_No, Pact_No, RowNo, Pact_State) values ('%1', %2, "
                     "'%3', 1, '%4')")
                 .arg(unit)
                 .arg(serial)
                 .arg(number, state));
    }
    void outbound(const QString& unit, const QString& pactNo) {
        ++serial;
        exec(QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values ('%1', "
                     "%2, 'XS%2', 1, %3)")
                 .arg(unit)
                 .arg(serial)
                 .arg(pactNo));
    }
    QString states() {
        return scalar("select list(r, '; ') from (select trim(ComUnit_ID) || ' ' || trim(Pact_No) || ' ' || "
                      "trim(Pact_State) as r from aPact order by ComUnit_ID, Pact_No)");
    }

    int serial = 0;
};

TEST(aPactQrySql, TheResetFreesContractsNoBillNamesWhateverRowsLackANumber) {
    ContractDatabase db;
    // HT1's bills were all deleted; HT2 is still delivered to; U2's HT3 is
    // another unit's business.
    db.contract("U1", "HT1", "E");
    db.contract("U1", "HT2", "G");
    db.contract("U2", "HT3", "E");
    db.outbound("U1", "'HT2'");
    db.outbound("U1", "NULL");
    db.outbound("U1", "''");

    db.exec(apactqry::BuildStateResetSql("U1"));

    EXPECT_EQ(db.states(), "U1 HT1 N; U1 HT2 G; U2 HT3 E");
    TDBVar::ConnectionBillSaveRunner runner(db.database.connection());
    const TDBVar::BillSaveResult deleted =
        TDBVar::RunBillSave(apactqry::BuildPaperDeleteRequest("HT1", "U1", &runner), runner);
    EXPECT_TRUE(deleted.saved) << deleted.error.toStdString() << deleted.refusal.text.toStdString();
    EXPECT_EQ(db.states(), "U1 HT2 G; U2 HT3 E");
}

} // namespace apact_qry_sql_test
