// The line, fee, payment-mode, salesman and card statements of an outbound
// save, run as the save runs them (one transaction) on an embedded database
// with lots; the SQL Server batches as golden files.

#include "sales/OutMemo/OutMemoSaveSql.h"
#include "../../documents/DocumentsFixture.h"
#include "OutMemoReopened.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "sales/OutMemo/OutMemoChecks.h"
#include "sales/OutMemo/OutMemoSave.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

#include <optional>

namespace save_sql_test {

using namespace outmemo;

// Builds one goods line for the given code and quantity, with a fixed name, store position 1, sale
// price 10, retail price 12 and agio 1. Quantities and prices are text, as the form's grid holds
// them.
CheckLine goods(const QString& code, const QString& quantity) {
    CheckLine line;
    line.iID = code;
    line.iName = "甲";
    line.iNum = quantity;
    line.iStorePos_ID = "1";
    line.iOut_UnitPrice = "10";
    line.iRetail_Price = "12";
    line.iOut_Agio = "1";
    return line;
}

// Builds a bill for unit U1 and client C1 dated 2008-03-05, holding the given lines. The remark
// holds an apostrophe, so the statements built from the bill have to quote it. The stored remark
// "O'Neil" in the aOtherAmtMode check depends on that quoting.
SaveLinesBill sale(const QList<CheckLine>& lines) {
    SaveLinesBill bill;
    bill.unitId = "U1";
    bill.outDate = "2008-03-05";
    bill.invoiceNo = "P1";
    bill.clientTypeId = "01";
    bill.clientId = "C1";
    bill.remark = "O'Neil的单";
    bill.outName = "张三";
    bill.operatorName = "op";
    bill.serverDate = "2008-03-05";
    bill.hour = "10";
    bill.lines = lines;
    return bill;
}

// Concatenates the statement lists in the given order and then drops every empty string. A builder
// that has nothing to do therefore adds no statement. For example, BuildFeeUpdateSql returns ""
// for a cash bill.
QStringList joined(std::initializer_list<QStringList> parts) {
    QStringList sql;
    for (const QStringList& part : parts)
        sql << part;
    sql.removeAll(QString());
    return sql;
}

// The request as the form's save makes it, less the header and the other
// sides of the bill.
TDBVar::BillSaveRequest saveOf(const SaveLinesBill& bill) {
    // A new bill gets a numbering statement that produces its number. A bill that was already
    // saved keeps its number as the number to modify.
    TDBVar::BillSaveRequest request;
    request.unitId = bill.unitId;
    if (bill.isNew())
        request.numberStatement = BuildOutNumberSql(bill);
    else
        request.modifyNumber = bill.number;
    // The lambda captures the bill by value and receives the bill number only when the request
    // runs. The order is: line declarations, client salesman, lines, other payment modes, card
    // debit, and the fee update last. The fee update sets columns on the aOutMemo rows of this
    // number, so it has to run after the line statements have written those rows.
    request.statements = [bill](const QString& number) {
        const std::optional<QStringList> lines =
            bill.isNew() ? BuildNewLinesSql(bill, number) : BuildSavedLinesSql(bill);
        return joined({{BuildLineDeclarationsSql(bill), BuildClientSellerSql(bill)},
                       lines.value_or(QStringList{"failed"}),
                       BuildOtherAmtModesSql(bill, number),
                       BuildCardDebitSql(bill),
                       {BuildFeeUpdateSql(bill, number)}});
    };
    return request;
}

class OutMemoSaveSql : public testing::Test {
  protected:
    // The unit's format 'XS;YYMMDD001' makes the first bill of 2008-03-05 number XS080305001.
    // Clients C1 and C2 each start with a card balance of 100, which the card cases measure
    // against.
    OutMemoSaveSql() {
        db.exec("insert into cComUnit (ComUnit_ID, OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
        db.exec("insert into aClient (ComUnit_ID, Client_ID, CardRemain_Amt) values ('U1', 'C1', 100)");
        db.exec("insert into aClient (ComUnit_ID, Client_ID, CardRemain_Amt) values ('U1', 'C2', 100)");
        // M1 in lots 1 (2) and 2 (5); M2, M3 and M4 in one lot of 10 each.
        lot(1, "M1", "2008-03-01", 2);
        lot(2, "M1", "2008-03-02", 5);
        lot(3, "M2", "2008-03-01", 10);
        lot(4, "M3", "2008-03-01", 10);
        lot(5, "M4", "2008-03-01", 10);
    }
    // The auditing test sets TSysPara.NeedAudit globally. Resetting the record here keeps that
    // setting out of later tests.
    ~OutMemoSaveSql() override { TSysPara = TSysParaRecord{}; }

    // Inserts one lot with nothing issued or returned, in store 1 with audit state 'V' and unit
    // price 5. The first arg() fills both %1 places (the list number and 'RK'+number), the pair
    // fills %2 and %3, and the last arg() fills %4.
    void lot(int listNo, const QString& item, const QString& inDate, int in) {
        db.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                        "StorePos_ID, In_Date, In_Num, Out_Num, Back_Num, Audit_State, Unit_Price) values "
                        "('U1', %1, 'RK%1', 1, '%2', 1, '%3', %4, 0, 0, 'V', 5)")
                    .arg(listNo)
                    .arg(item, inDate)
                    .arg(in));
    }

    // Fails the test when SaveBill reports that the whole request did not go through.
    void save(const SaveLinesBill& bill) { ASSERT_TRUE(TDBVar::SaveBill(saveOf(bill))); }

    // The bill's rows as the opener loads them back: one line per row.
    // A two-line sale stored, then reopened with one line up by 1, one down
    // by 1 and one added.
    SaveLinesBill storedSaleChanged() {
        // When stored, M1 4 becomes two rows (lot 1: 2, lot 2: 2) and M2 3 becomes one row.
        // Reopened, lines[0] and lines[1] are the M1 rows and lines[2] is M2. So setting lines[1]
        // to 3 is +1 and setting lines[2] to 2 is −1.
        save(sale({goods("M1", "4"), goods("M2", "3")}));
        SaveLinesBill changed = reopened(sale({}), "XS080305001");
        changed.auditLetter = 'D';
        changed.lines[1].iNum = "3";
        changed.lines[2].iNum = "2";
        changed.lines << goods("M4", "2");
        return changed;
    }

    // Statements as SQL Server takes them, the unit numbering by day, on
    // 2008-03-05 at 10:00.
    void onSqlServer() {
        // DBKind is set before FillSqlLang so the dialect it fills is SQL Server's.
        TrSetup.DBKind = "MS";
        TDBVar::FillSqlLang();
        TCompanyInfor.OutBasePre = "XS";
        TCompanyInfor.OutBaseFmt = "YYMMDD001";
        TMVars::state().ServerDateText = "2008-03-05";
        // The clock is fixed at 10:00 on the same day as ServerDateText, so the number and times
        // in the golden batches do not change between runs.
        clock.emplace(QDateTime(QDate(2008, 3, 5), QTime(10, 0)));
    }
    // Empty unless onSqlServer is called, so the embedded-database tests run on the normal clock.
    std::optional<FixedClock> clock;

    // Keeps the header fields of the bill that is passed in and replaces its lines with one line
    // per stored row of that number. The goods helper builds those lines.
    SaveLinesBill reopened(SaveLinesBill bill, const QString& number) {
        bill.number = number;
        bill.lines = ReopenedOutLines(db, number, goods);
        return bill;
    }

    // Renders each stored row as "RowNo/Order_ID code lotN quantity", ordered by row and joined
    // with "; ", using the embedded database's list aggregate.
    QString rows() {
        return db.scalar(
            "select list(RowNo || '/' || Order_ID || ' ' || trim(Material_ID) || ' lot' || "
            "OutList_No || ' ' || cast(PerOut_Num as integer), '; ') from (select * from aOutMemo "
            "order by RowNo)");
    }
    // Renders "List_No:Out_Num" for every lot, including lots never drawn, which show 0.
    QString lotsIssued() {
        return db.scalar("select list(List_No || ':' || cast(Out_Num as integer), ' ') from (select * from "
                         "aAuditor order by List_No)");
    }
    // Renders each client's card balance as an integer, ordered by client id.
    QString balances() {
        return db.scalar("select list(trim(Client_ID) || ' ' || cast(CardRemain_Amt as integer), '; ') from "
                         "(select * from "
                         "aClient order by Client_ID)");
    }

    DocumentsDatabase db;
};

TEST_F(OutMemoSaveSql, ANewSaleIssuesEachLineFromItsLotsInOneTransaction) {
    // A line whose name is cleared. Its lot 5 stays at 0 below because the line is never written.
    CheckLine unnamed = goods("M4", "9");
    unnamed.iName.clear();
    SaveLinesBill bill = sale({goods("M1", "4"), unnamed, goods("M2", "3"), goods("M3", "1")});
    bill.seller = "王五";
    // Mode "2" is the one that carries the card fee (see the fee cases). The stored-value card
    // mode is "-1".
    bill.amtModeId = "2";
    bill.profitRidCard = true;
    bill.cardAgio = "1.5";
    bill.otherModesTicked = true;
    // The second row has no mode code and is not stored. The other two keep their own row numbers,
    // 1 and 3, so the stored rows are not renumbered.
    bill.otherModes = {{1, "3", "支票", "20", "O'Neil"}, {2, "", "", "9", ""}, {3, "4", "汇款", "5", ""}};
    save(bill);
    EXPECT_EQ(TCodeResult.crNewNo, "XS080305001");
    // M1 takes lot 1 whole and the rest from lot 2; the unnamed line is
    // not stored.
    EXPECT_EQ(rows(), "1/1 M1 lot1 2; 2/2 M1 lot2 2; 3/3 M2 lot3 3; 4/4 M3 lot4 1");
    EXPECT_EQ(lotsIssued(), "1:2 2:2 3:3 4:1 5:0");
    // The credit card's fee of 1.5% on every row, in hundredths.
    EXPECT_EQ(db.scalar("select list(cast(CardFee * 100 as integer), ' ') from (select * from aOutMemo "
                        "order by RowNo)"),
              "30 30 45 15");
    EXPECT_EQ(db.scalar("select list(RowNo || ' ' || trim(AmtMode_ID) || ' ' || cast(Real_Amt as integer) || "
                        "' ' || Remark, '; ') from (select * from aOtherAmtMode order by RowNo)"),
              "1 3 20 O'Neil; 3 4 5 ");
    EXPECT_EQ(db.scalar("select trim(C_Seller) from aClient where Client_ID = 'C1'"), "王五");
    // Mode 2 does not touch the stored-value card, so both balances stay at 100.
    EXPECT_EQ(balances(), "C1 100; C2 100");
}

TEST_F(OutMemoSaveSql, AModificationMovesTheLotsByTheDifference) {
    save(sale({goods("M1", "4"), goods("M2", "3"), goods("M3", "1")}));
    SaveLinesBill changed = reopened(sale({}), "XS080305001");
    changed.auditLetter = 'D';
    // Rows: M1 from lot 1 (2) and lot 2 (2), M2 (3), M3 (1).
    changed.lines[1].iNum = "1";       // down by 1
    changed.lines[2].iNum = "5";       // up by 2
    changed.lines[3].iNum = "0";       // set to 0
    changed.lines << goods("M4", "2"); // added
    save(changed);
    // The M3 row set to 0 stays as a row with quantity 0 rather than being deleted. Its lot goes
    // back to 0 issued.
    EXPECT_EQ(rows(), "1/1 M1 lot1 2; 2/2 M1 lot2 1; 3/3 M2 lot3 5; 4/4 M3 lot4 0; 5/5 M4 lot5 2");
    EXPECT_EQ(lotsIssued(), "1:2 2:1 3:5 4:0 5:2");
    // Saving it again unchanged moves nothing.
    save(reopened(changed, "XS080305001"));
    EXPECT_EQ(lotsIssued(), "1:2 2:1 3:5 4:0 5:2");
}

TEST_F(OutMemoSaveSql, WithAuditingOnlyAPassedBillDrawsItsLots) {
    // Auditing is switched on both in the in-memory parameters and in the stored sPaEx row.
    TSysPara.NeedAudit = "Y";
    db.exec("update or insert into sPaEx (Para_ID, Para_Name) values ('NeedAudit', 'Y') matching (Para_ID)");
    const struct {
        const char* name;
        QChar letter;
        QString lots;
    } cases[] = {
        {"not passed: rows change, lots stay", 'U', "1:0 2:0 3:0 4:0 5:0"},
        {"passed: every line draws its whole quantity", 'V', "1:2 2:2 3:5 4:0 5:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with no rows and no lot drawn, so what the previous case left does not
        // count.
        db.exec("delete from aOutMemo");
        db.exec("update aAuditor set Out_Num = 0");
        SaveLinesBill bill = sale({goods("M1", "4"), goods("M2", "3")});
        bill.needAudit = true;
        save(bill);
        EXPECT_EQ(lotsIssued(), "1:0 2:0 3:0 4:0 5:0");
        // Reopened under the number that the first save just produced.
        SaveLinesBill audited = reopened(bill, TCodeResult.crNewNo);
        audited.auditLetter = c.letter;
        // lines[2] is M2, raised from 3 to 5. The passed case draws M1's 4 over lots 1 and 2 and
        // M2's new 5 from lot 3.
        audited.lines[2].iNum = "5";
        save(audited);
        EXPECT_EQ(lotsIssued(), c.lots);
    }
}

TEST(OutMemoSaveFees, TheFeesFollowTheModeTheTickAndValidRates) {
    const QString card = " CardFee=PerOut_Num*Out_UnitPrice*1.5/100";
    const QString invoice = " InvoiceFee=PerOut_Num*Out_UnitPrice*6/100 ";
    const QString where = " where OutBase_No='XS1' and ComUnit_ID='U1' ";
    const struct {
        const char* name;
        QString mode, cardAgio, invoiceRate;
        bool ticked;
        QString sql;
    } cases[] = {
        {"credit card", "2", "1.5", "6", false, " update aOutMemo set " + card + where},
        {"cash pays no card fee", "1", "1.5", "6", false, ""},
        {"credit card and invoice", "2", "1.5", "6", true,
         " update aOutMemo set " + card + ", " + invoice + where},
        {"invoice alone", "1", "1.5", "6", true, " update aOutMemo set " + invoice + where},
        {"rates that are no number or too large count as 0", "2", "x", "99999999999999", true, ""},
    };
    for (const auto& c : cases) {
        // Only the fee statement is built. The empty number argument shows that the where clause
        // takes the bill's own number XS1.
        SaveLinesBill bill = sale({});
        bill.number = "XS1";
        bill.amtModeId = c.mode;
        // Both fee flags are on, so only the mode, the tick and the rates decide what is written.
        bill.profitRidCard = bill.profitRidInvoice = true;
        bill.cardAgio = c.cardAgio;
        bill.invoiceRate = c.invoiceRate;
        bill.invoiceTicked = c.ticked;
        EXPECT_EQ(BuildFeeUpdateSql(bill, {}), c.sql) << c.name;
    }
}

// The loaded fields describe the bill as first saved and reopened. The other fields describe the
// change, and balances is the expected result.
struct CardCase {
    const char* name;
    QString loadedMode, loadedAmt, mode, amt;
    QString loadedClient, client;
    QString balances;
};

TEST_F(OutMemoSaveSql, AModificationMovesTheCardByWhatItPaid) {
    // The first save debits the card whenever the loaded mode is "-1". In the difference case, 100
    // − 30 after the first save, then 15 more for the rise to 45, leaves 55.
    const CardCase cases[] = {
        {"card to cash: the card gets its 30 back", "-1", "30", "1", "30", "C1", "C1", "C1 100; C2 100"},
        {"cash to card: the card pays 40", "1", "30", "-1", "40", "C1", "C1", "C1 60; C2 100"},
        {"card to card with a new amount: the difference", "-1", "30", "-1", "45", "C1", "C1",
         "C1 55; C2 100"},
        {"card, another client: the first gets it back", "-1", "30", "-1", "30", "C1", "C2", "C1 100; C2 70"},
    };
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a balance of 100 for each client.
        db.exec("update aClient set CardRemain_Amt = 100");
        SaveLinesBill loaded = sale({goods("M2", "1")});
        loaded.amtModeId = c.loadedMode;
        loaded.realAmt = c.loadedAmt;
        loaded.clientId = c.loadedClient;
        save(loaded);
        SaveLinesBill changed = reopened(loaded, TCodeResult.crNewNo);
        changed.auditLetter = 'D';
        // The amount the card paid when the bill was loaded. The save moves the card by the
        // difference between this and the new card part.
        changed.loadedCardPart = CardPart(c.loadedMode, c.loadedAmt.toDouble());
        changed.loadedClientId = c.loadedClient;
        changed.amtModeId = c.mode;
        changed.realAmt = c.amt;
        changed.clientId = c.client;
        save(changed);
        EXPECT_EQ(balances(), c.balances);
    }
}

TEST_F(OutMemoSaveSql, OnSqlServerTheSaleAndItsModificationAreGolden) {
    // The stored sale is written on the embedded database before the dialect switches to SQL
    // Server. The switch would otherwise change the statements that store it.
    SaveLinesBill changed = storedSaleChanged();
    changed.amtModeId = "-1";
    changed.realAmt = "50";
    // The change raises the card payment from 30 to 50, so the modification batch moves the card
    // by the difference.
    changed.loadedCardPart = 30;

    onSqlServer();
    SaveLinesBill twoLines = sale({goods("M1", "4"), goods("M2", "3")});
    twoLines.seller = "王五";
    twoLines.amtModeId = "-1";
    twoLines.realAmt = "42";
    twoLines.profitRidInvoice = true;
    twoLines.invoiceRate = "6";
    twoLines.invoiceTicked = true;
    twoLines.otherModesTicked = true;
    twoLines.otherModes = {{1, "3", "支票", "20", "O'Neil"}};
    ExpectGoldenFiles("sales/outmemo-save",
                      {{"two-line-sale", TDBVar::BillSaveBatchSql(saveOf(twoLines), true)},
                       {"modification", TDBVar::BillSaveBatchSql(saveOf(changed), true)}});
}

// The whole request of the form's save, as SQL Server runs it: the lines
// between the bill's own statements, the receiving bill after the outbound.
TEST_F(OutMemoSaveSql, OnSqlServerTheWholeSaveIsOneGoldenBatch) {
    SaveLinesBill changed = storedSaleChanged();

    onSqlServer();
    // The runner works on the embedded connection, which BuildOutMemoSaveRequest is given while it
    // builds each request.
    TDBVar::ConnectionBillSaveRunner runner(db.database.connection());
    // Fills the save header from the bill and adds one catalogue statement, one record link and
    // one log statement. The golden batch then shows where each of them falls relative to the
    // lines.
    const auto input = [](const SaveLinesBill& bill, const QString& billType) {
        OutMemoSaveInput in;
        in.bill = bill;
        in.head.unit = bill.unitId;
        in.head.clientId = bill.clientId;
        in.head.billDate = bill.outDate;
        in.head.billTypeId = billType;
        in.head.amtModeId = "1";
        in.head.shouldAmt = in.head.realAmt = "61";
        in.head.handler = bill.outName;
        in.head.operatorName = bill.operatorName;
        in.head.saveTime = "2008-03-05 10:00:00";
        in.catalogueStatements = {" update aMaterial set Retail_Price='12' where Material_ID='M1' "};
        in.recordLinks.recMediNo = "BL1";
        in.logStatements = {" insert into sLog(Log_Text) values('改价') "};
        return in;
    };
    // Builds the receiving side from the outbound bill. Only bill type "5" names a client, branch
    // B1.
    const auto receiving = [](const SaveLinesBill& bill, const QString& billType) {
        ReceivingBill r;
        r.billType = billType;
        r.unitId = bill.unitId;
        r.unitName = "总店";
        r.outDate = bill.outDate;
        r.outName = bill.outName;
        r.amtModeId = "1";
        r.shouldAmt = r.realAmt = "61";
        r.storeId = "1";
        r.storeName = "源仓";
        r.destStoreId = "2";
        r.destStoreName = "目的仓";
        r.clientId = billType == "5" ? "B1" : QString();
        r.clientName = billType == "5" ? "东区分店" : QString();
        r.operatorName = bill.operatorName;
        r.entryDate = bill.outDate;
        r.hour = bill.hour;
        r.lines = bill.lines;
        return r;
    };
    // A request that cannot be built shows up in the golden file as "failed" instead of as a
    // batch.
    const auto batch = [&runner](const OutMemoSaveInput& in) {
        const std::optional<TDBVar::BillSaveRequest> request = BuildOutMemoSaveRequest(in, runner);
        return request ? TDBVar::BillSaveBatchSql(*request, true) : QStringLiteral("failed");
    };

    OutMemoSaveInput twoLines = input(sale({goods("M1", "4"), goods("M2", "3")}), "1");
    twoLines.bill.otherModesTicked = true;
    twoLines.bill.otherModes = {{1, "3", "支票", "20", "O'Neil"}};
    OutMemoSaveInput transfer = input(sale({goods("M1", "1"), goods("M3", "2")}), "2");
    transfer.receiving = receiving(transfer.bill, "2");
    transfer.receivingSide = {"U1", "1", "2", "3"};
    OutMemoSaveInput distribution = input(sale({goods("M1", "1"), goods("M3", "2")}), "5");
    // The bill and its header both name the branch B1 as the client.
    distribution.bill.clientId = distribution.head.clientId = "B1";
    distribution.receiving = receiving(distribution.bill, "5");
    distribution.receivingSide = {"B1", "U1", "1", "4"};
    ExpectGoldenFiles("sales/outmemo-save-request", {{"two-line-sale", batch(twoLines)},
                                                     {"modification", batch(input(changed, "1"))},
                                                     {"transfer", batch(transfer)},
                                                     {"distribution", batch(distribution)}});
}

} // namespace save_sql_test
