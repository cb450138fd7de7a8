// The stock-ledger look-ups on one fixture: two stores, batches, a lot not
// yet passed, a service item, reservations in every state, sales and a
// return; and the pay-state statements.

#include "documents/Lookups.h"

#include "documents/DocumentsFixture.h"
#include "platform/db/FbStatement.h"

#include "support/QtPrinters.h"

#include <functional>

namespace {

// Lots of M1: store 1 holds 6 of lot 1 (batch B1, passed) and 4 of lot 2
// (batch B2, not passed); store 2 holds 7 of lot 3 (batch B1). FW1 is a
// service item with a stray lot; U2 is another unit.
void fillLedger(DocumentsDatabase& db) {
    // Each row is a lot: In_Num less Out_Num is what it still holds, Audit_State 'V' marks it as
    // passed, and Unit_Price values what is left.
    const QString lot =
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price) values ";
    // Lot 1 keeps 10-4=6 at price 2, worth 12. Its 4 go out on XS1 below.
    db.exec(lot + "('U1', 1, 'RK1', 1, 'M1', 1, '2008-03-01', 10, 4, 0, 'B1', 'V', 2)");
    // Lot 2 keeps 5-1=4 at price 3, worth 12. It is not passed ('I') and comes in on 03-03, after
    // the first as-of date, so it drops out of both.
    db.exec(lot + "('U1', 2, 'RK2', 1, 'M1', 1, '2008-03-03', 5, 1, 0, 'B2', 'I', 3)");
    // Store 2's lot supplies the 7 that raise all stores to 17 and batch B1 to 13.
    db.exec(lot + "('U1', 3, 'RK3', 1, 'M1', 2, '2008-03-02', 7, 0, 0, 'B1', 'V', 2)");
    // FW1's lot of 9 must never show: every FW1 answer expects 0.
    db.exec(lot + "('U1', 4, 'RK4', 1, 'FW1', 1, '2008-03-01', 9, 0, 0, '', 'V', 1)");
    // Another unit's 100 of M1 is never included in any expected total.
    db.exec(lot + "('U2', 5, 'RK5', 1, 'M1', 1, '2008-03-01', 100, 0, 0, 'B1', 'V', 1)");
    // M2 keeps 1 here, to be set against the issue of 0.9999995 below.
    db.exec(lot + "('U1', 6, 'RK6', 1, 'M2', 1, '2008-03-01', 1, 0, 0, '', 'V', 3)");
    // An issue takes PerOut_Num from the lot named by OutList_No and OutInWare_No on PerOut_Date.
    // oBillType_ID 2 marks a return, and Out_UnitPrice is the sale price.
    const QString issue =
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, "
        "OutList_No, OutInWare_No, PerOut_Num, PerOut_Date, Unit_Price, Batch_No, Audit_State, "
        "oBillType_ID, Client_ID2, Out_UnitPrice) values ";
    db.exec(issue + "('U1', 1, 'XS1', 'M1', 1, 1, 'RK1', 4, '2008-03-02', 2, 'B1', 'V', 1, 'C1', 0)");
    db.exec(issue + "('U1', 2, 'XS2', 'M1', 1, 2, 'RK2', 1, '2008-03-04', 3, 'B2', 'I', 1, 'C1', 0)");
    // This leaves M2 with 1-0.9999995=0.0000005, which is under the 0.000001 at which the
    // as-of-date answer reads 0/0.
    db.exec(issue + "('U1', 3, 'XS3', 'M2', 1, 6, 'RK6', 0.9999995, '2008-03-04', 1, '', 'V', 1, 'C1', 0)");
    // Sales of M3: the same date twice for C1, a later one for C2, a later
    // return and another unit's sale.
    db.exec(issue + "('U1', 10, 'XS4', 'M3', 1, 0, '', 1, '2008-03-01', 0, '', 'V', 1, 'C1', 10)");
    // This row is inserted before XS6 yet gives C1's last price: a same-date tie goes to the
    // higher Order_ID (12 over 11), not to insert order.
    db.exec(issue + "('U1', 12, 'XS5', 'M3', 1, 0, '', 1, '2008-03-03', 0, '', 'V', 1, 'C1', 11.5)");
    db.exec(issue + "('U1', 11, 'XS6', 'M3', 1, 0, '', 1, '2008-03-03', 0, '', 'V', 1, 'C1', 11)");
    db.exec(issue + "('U1', 13, 'XS7', 'M3', 1, 0, '', 1, '2008-03-04', 0, '', 'V', 1, 'C2', 12)");
    // This return comes later than every sale and carries 99, yet neither last-price answer picks
    // it.
    db.exec(issue + "('U1', 14, 'TH1', 'M3', 1, 0, '', -1, '2008-03-05', 0, '', 'V', 2, 'C1', 99)");
    // This is the latest row of all, but it belongs to U2, so 77 is never the answer.
    db.exec(issue + "('U2', 15, 'XS8', 'M3', 1, 0, '', 1, '2008-03-06', 0, '', 'V', 1, 'C1', 77)");
    // Reservations of M1: open 4 in store 1 (H1) and 3 in store 2 (H2); the
    // closed ones never count.
    const QString hold =
        "insert into aHold (ComUnit_ID, List_No, Hold_No, Material_ID, StorePos_ID, Hold_Num, "
        "OutH_Num, Hold_State, Hold_Date, Hold_Days) values ";
    // Open: 5 held less 1 already out leaves 4. Dated today with 30 days, it does not lapse.
    db.exec(hold + "('U1', 1, 'H1', 'M1', 1, 5, 1, 'N', current_date, 30)");
    // State 'G' counts as held just like 'N' (7 = 4 + 3). Being long overdue, it lapses to 'C'.
    db.exec(hold + "('U1', 2, 'H2', 'M1', 2, 3, 0, 'G', '2000-01-01', 1)");
    db.exec(hold + "('U1', 3, 'H3', 'M1', 1, 10, 0, 'C', '2000-01-01', 1)");
    // 'L' and 'E' rows are neither counted nor lapsed.
    db.exec(hold + "('U1', 4, 'H4', 'M1', 1, 20, 0, 'L', '2000-01-01', 1)");
    db.exec(hold + "('U1', 5, 'H5', 'M1', 1, 40, 0, 'E', '2000-01-01', 1)");
    // Another unit's hold stays out of every held total, yet LapseOverdueHolds still closes it.
    db.exec(hold + "('U2', 6, 'H6', 'M1', 1, 80, 0, 'N', '2000-01-01', 1)");
}

// One look-up: setUp sets flags on a freshly reset TSysPara, and answer joins one or more results
// into the single string compared with expected.
struct LookupCase {
    const char* name;
    std::function<void()> setUp;
    std::function<QString()> answer;
    QString expected;
};

// GetHeldNum gives no value when reservations are not shown; "untouched" makes that case visible
// in the compare.
QString held(const QString& item, const QString& store, const QString& no, const QString& caption) {
    return TDBVar::GetHeldNum(item, store, no, caption).value_or("untouched");
}

// The store is always "1". A lot number n is paired with stock-in number "RKn", as the fixture
// writes them, and an empty lot sends empty for both.
QString atDate(const QString& date, const QString& item, const QString& listNo = {},
               const QString& batch = {}) {
    const TDBVar::StockAtDate stock = TDBVar::GetStockNumAtDate(true, date, item, "1", listNo,
                                                                listNo.isEmpty() ? "" : "RK" + listNo, batch);
    // The amount is optional: the first argument true asks for it. An amount left empty reads
    // "untouched".
    return stock.quantity + "/" + stock.amount.value_or("untouched");
}

const LookupCase lookupCases[] = {
    {"stock of all stores", [] {}, [] { return TDBVar::GetStockNum("M1", " "); }, "17"},
    {"stock of one store", [] {}, [] { return TDBVar::GetStockNum("M1", "1"); }, "10"},
    {"Need_InAudit: only passed lots", [] { TSysPara.Need_InAudit = "Y"; },
     [] { return TDBVar::GetStockNum("M1", "1") + " " + TDBVar::GetStockNum("M1", ""); }, "6 13"},
    {"quantity and cost value", [] {},
     [] {
         // "10 24.00" is 6 at 2 plus 4 at 3, with the amount formatted to two places.
         const auto stock = TDBVar::GetStockNumAndAmt("M1", "1");
         return stock.quantity + " " + stock.amount;
     },
     "10 24.00"},
    {"a service item has no stock nor reservations", [] { TSysPara.ViewHold = "Y"; },
     [] {
         const auto stock = TDBVar::GetStockNumAndAmt("FW1", "1");
         // Six results are concatenated, so "000000" needs each one to be exactly "0".
         return TDBVar::GetStockNum("FW1", "") + TDBVar::GetBatchStockNum("FW1", "", "") +
                TDBVar::GetLotRemainNum("FW1", "4", "RK4") + stock.quantity + stock.amount +
                held("FW1", "", "", "");
     },
     "000000"},
    {"one batch in all stores and in one", [] {},
     [] {
         // B1 covers lot 1 (6) and lot 3 (7) across all stores, but only lot 1 in store 1.
         return TDBVar::GetBatchStockNum("M1", "", "B1") + " " + TDBVar::GetBatchStockNum("M1", "1", "B1");
     },
     "13 6"},
    {"the caller's condition", [] {},
     [] { return TDBVar::GetBatchStockNumWhere("M1", "1", "", " and List_No=2 "); }, "4"},
    {"a lot's remainder and issued quantity", [] {},
     [] {
         // Lot 2's remainder is 5-1=4, and 1 has been issued from it.
         return TDBVar::GetLotRemainNum("M1", "2", "RK2") + " " + TDBVar::GetLotIssuedNum("M1", "2", "RK2");
     },
     "4 1"},
    {"an unpassed lot under Need_InAudit", [] { TSysPara.Need_InAudit = "Y"; },
     [] {
         // Under Need_InAudit the unpassed lot 2 reads 0 for both the remainder and the issued
         // quantity.
         return TDBVar::GetLotRemainNum("M1", "2", "RK2") + " " + TDBVar::GetLotIssuedNum("M1", "2", "RK2");
     },
     "0 0"},
    {"no lot number: nothing issued", [] {}, [] { return TDBVar::GetLotIssuedNum("M1", " ", "RK1"); }, "0"},
    {"no stock reads 0 even when the format blanks zero", [] { TSysPara.ZeroNumToNull = "Y"; },
     [] { return TDBVar::GetStockNum("M9", ""); }, "0"},
    {"as of a date: quantity and cost value", [] {}, [] { return atDate("2008-03-02", "M1"); }, "6/12.00"},
    {"as of a later date", [] {}, [] { return atDate("2008-03-04", "M1"); }, "10/24.00"},
    {"as of a date, one lot", [] {}, [] { return atDate("2008-03-04", "M1", "2"); }, "4/12.00"},
    {"as of a date, one batch", [] {}, [] { return atDate("2008-03-04", "M1", "", " B2 "); }, "4/12.00"},
    {"as of a date, passed rows only", [] { TSysPara.Need_InAudit = "Y", TSysPara.NeedAudit = "Y"; },
     [] { return atDate("2008-03-04", "M1"); }, "6/12.00"},
    {"a remainder within 0.000001 is worth 0", [] {}, [] { return atDate("2008-03-04", "M2"); }, "0/0"},
    {"as of a date: zero stays blank when the format blanks it", [] { TSysPara.ZeroNumToNull = "Y"; },
     [] { return atDate("2008-02-01", "M1"); }, "/0"},
    {"as of a date without value leaves the amount", [] {},
     [] {
         // With false only the quantity is computed, and the amount stays empty.
         const auto stock = TDBVar::GetStockNumAtDate(false, "2008-03-04", "M1", "1", "", "", "");
         return stock.quantity + "/" + stock.amount.value_or("untouched");
     },
     "10/untouched"},
    {"held by open reservations", [] { TSysPara.ViewHold = "Y"; }, [] { return held("M1", "", "", ""); },
     "7"},
    {"held in one store", [] { TSysPara.ViewHold = "Y"; }, [] { return held("M1", "1", "", ""); }, "4"},
    {"the reservation being edited is left out", [] { TSysPara.ViewHold = "Y"; },
     [] { return held("M1", "", "H1", "预留单号"); }, "3"},
    {"a contract's number leaves nothing out", [] { TSysPara.ViewHold = "Y"; },
     [] { return held("M1", "", "H1", "合同编号"); }, "7"},
    {"ViewHold N leaves the output", [] {}, [] { return held("M1", "", "", ""); }, "untouched"},
    {"last sale: the later of a same-date tie", [] {},
     [] { return TDBVar::GetLastSalePrice("C1", "M3").value_or("untouched"); }, "11.50"},
    {"last sale to anyone, returns ignored", [] {},
     [] { return TDBVar::GetLastSalePrice("", "M3").value_or("untouched"); }, "12.00"},
    {"never sold", [] {}, [] { return TDBVar::GetLastSalePrice("C1", "M9").value_or("untouched"); }, "0.00"},
    {"no item leaves the output", [] {},
     [] { return TDBVar::GetLastSalePrice("C1", "").value_or("untouched"); }, "untouched"},
};

// The look-ups only read: every case shares one ledger.
TEST(Lookups, EachAnswersFromTheLedger) {
    DocumentsDatabase db;
    fillLedger(db);
    for (const LookupCase& c : lookupCases) {
        SCOPED_TRACE(c.name);
        // TSysPara is reset before each case so that a flag set by one setUp never carries into
        // the next.
        TSysPara = TSysParaRecord{};
        c.setUp();
        EXPECT_EQ(c.answer(), c.expected);
    }
}

// On a new database (no index statistics yet) the engine would join every
// index a look-up's conditions allow: the unit's primary key and the date
// index each match most of the ledger. Each look-up reads by one index led
// by the goods (with the batch when it names one).
TEST(Lookups, EveryLookUpReadsByTheGoodsIndexAlone) {
    DocumentsDatabase db;
    // With all three flags on, the texts also carry their audit and reservation conditions, and
    // each plan must still name a single index.
    TSysPara.Need_InAudit = "Y";
    TSysPara.NeedAudit = "Y";
    TSysPara.ViewHold = "Y";
    // The as-of-date build gives two texts, in and out, and each plan is checked separately.
    const TDBVar::StockAtDateSql atDate =
        TDBVar::BuildStockAtDateSql(true, "2008-03-02", "M1", "1", "", "", "B1");
    const struct {
        const char* name;
        QString sql;
        QString plan;
    } cases[] = {
        {"stock of a store and batch", TDBVar::BuildStockSql("sum(In_Num-Out_Num)", "M1", "1", "B1", ""),
         "PLAN (AAUDITOR INDEX (IDX_AAUDITOR_BATCH))"},
        {"stock taken in by a date", atDate.in, "PLAN (A INDEX (IDX_AAUDITOR_BATCH))"},
        {"stock taken out by a date", atDate.out, "PLAN (A INDEX (IDX_AOUTMEMO1))"},
        {"held quantity", TDBVar::BuildHeldNumSql("M1", "1", "H1", "预留单号"),
         "PLAN (AHOLD INDEX (IDX_AHOLD_MATERIAL))"},
        {"last sale price", TDBVar::BuildLastSalePriceSql("", "M1"),
         "PLAN SORT (AOUTMEMO INDEX (IDX_AOUTMEMO1))"},
    };
    for (const auto& c : cases) {
        QString error;
        // The case name and any error text from the plan request are printed only when the plan
        // differs.
        EXPECT_EQ(db::firebirdPlan(db.database.connection(), c.sql, &error), c.plan)
            << c.name << error.toStdString();
    }
}

TEST(Lookups, OverdueHoldsLapseOnlyWhenReservationsAreShown) {
    for (const char* viewHold : {"N", "Y"}) {
        SCOPED_TRACE(viewHold);
        // Each ViewHold value gets a fresh database, so the first pass's lapses cannot colour the
        // second.
        DocumentsDatabase db;
        fillLedger(db);
        TSysPara.ViewHold = viewHold;
        TDBVar::LapseOverdueHolds();
        // list() joins each Hold_No with its state in List_No order. With Y, the overdue N and G
        // rows (H2, H6) become C while H1 stays N. With N, nothing changes.
        EXPECT_EQ(
            db.scalar("select list(Hold_No || Hold_State, ' ') from (select * from aHold order by List_No)"),
            QString(viewHold) == "Y" ? "H1N H2C H3C H4L H5E H6C" : "H1N H2G H3C H4L H5E H6N");
    }
}

// Received is measured against total: part gives AmtMode_ID 0, nothing gives 5 (even of a zero
// total), and all gives 1. The 1 update only touches a row still at 0 or 5.
TEST(PayState, TheBillIsOwingUnpaidOrPaid) {
    SqlServerTexts texts;
    const QString key = " where OutBase_No ='XS1' and ComUnit_ID='U1'";
    const struct {
        const char* name;
        // A QVariant lets the received amount be text with separators or a double.
        // 33.33+33.33+33.34 need not be exactly 100 in binary floating point, yet it still counts
        // as paid.
        QVariant total;
        QVariant received;
        QString expected;
    } cases[] = {
        {"part received", "100", "40", " update aOutMemo set AmtMode_ID=0" + key + ";"},
        {"nothing received", "100", "0", " update aOutMemo set AmtMode_ID=5" + key + ";"},
        {"nothing of nothing", "0", "0", " update aOutMemo set AmtMode_ID=5" + key + ";"},
        {"all received", "100", "100",
         " update aOutMemo set AmtMode_ID=1" + key + " and (AmtMode_ID=0 or AmtMode_ID=5);"},
        {"thousands separators", "1,000.00", "1000",
         " update aOutMemo set AmtMode_ID=1" + key + " and (AmtMode_ID=0 or AmtMode_ID=5);"},
        {"parts adding up to the total", "100", 33.33 + 33.33 + 33.34,
         " update aOutMemo set AmtMode_ID=1" + key + " and (AmtMode_ID=0 or AmtMode_ID=5);"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TDBVar::MakeOutBillPayStateSql("XS1", c.total, c.received), c.expected) << c.name;
    // The stock-in bill gets the same codes, but updates aAuditor by InWare_No.
    EXPECT_EQ(TDBVar::MakeInBillPayStateSql("RK1", "100", "40"),
              " update aAuditor set AmtMode_ID=0 where InWare_No ='RK1' and ComUnit_ID='U1';");
}

} // namespace
