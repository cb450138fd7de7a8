// The SQL Server text of every builder, each wrapped as the save batch that
// carries it, equals its committed golden file; sqlfluff parses the files
// (tests/CMakeLists). With ZQ_UPDATE_GOLDEN set the test rewrites them
// instead; reviewers read the diff.

#include "documents/Allocation.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"

#include "core/records/Operator.h"
#include "documents/DocumentsFixture.h"

#include "support/FixedClock.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <map>

namespace {

// The one date passed to every numbering builder, equal to the frozen clock's date and to each
// line's Out_Date, so no text depends on the day the test runs.
const QDate goldenDate(2008, 3, 5);

// A batch as SaveBill sends it: the unit's lock first, then the statements.
QString saveBatch(const QString& statements) {
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = statements;
    // The trailing newline matches the one the helpers that call BillSaveBatchSql directly append,
    // so every golden text ends the same way.
    return TDBVar::BillSaveBatchSql(request, true) + "\n";
}

// Every field but the item and the quantity is fixed, so the allocation texts differ only in those
// two; a negative quantity, as for M1 at -2 and M3 at -1, gives the return cases.
TZwVar::OutLine goldenLine(const QString& item, double quantity) {
    TZwVar::OutLine l;
    l.Material_ID = item;
    l.Out_Date = "2008-03-05";
    l.OutRemark = "备注";
    l.Out_UnitPrice = "12.5";
    l.ClientType_ID = "01";
    l.Client_ID2 = "C1";
    l.Retail_Price = "13";
    l.Out_Agio = "1";
    l.Input_Man = "张三";
    l.Out_Name = "李四";
    l.Invoice_No = "P1";
    l.StorePos_ID = "1";
    l.Quantity = quantity;
    l.OBat_No = "OB1";
    l.Row_Remark = "行";
    l.Out_Tax = "0";
    l.Protect_Month = "0";
    l.Score_Amt = "0";
    l.Batch_No = "B1";
    l.Create_Date = "2008-01-01";
    l.List_No = "1";
    l.InWare_No = "RK1";
    l.Order_ID = "7";
    l.Audit_State = "I";
    return l;
}

// An outbound bill's batch: its number, the allocation's variables, a line.
QString outboundBatch(const std::optional<QString>& line) {
    // A builder that gives no line still yields a batch, with the word "failed" where the line
    // would stand, so a missing line shows up as a golden-file difference rather than an
    // exception.
    return saveBatch(TDBVar::NextOutBaseNoSql(goldenDate) + TZwVar::AllocationDeclarations() +
                     line.value_or("failed"));
}

// Three stock-in bills in one save: the first numbered as a bill alone is,
// each later one counting on over the bills before it.
QString threeStockIns() {
    // One statement shared by all three bills, naming whichever number @NewNo holds when it runs.
    const QStringList line{"update aAuditor set Audit_State='I' where ComUnit_ID='U1' and InWare_No=@NewNo"};
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    // Only the first bill passes true and the default fragment; bills two and three pass false and
    // Continued, which is what the golden text records as the counting-on form.
    request.numberStatement = TDBVar::NextInWareNoSql("U1", true, goldenDate);
    request.statements = [line](const QString&) { return line; };
    for (int bill = 2; bill <= 3; ++bill)
        request.furtherBills.append(
            {TDBVar::NextInWareNoSql("U1", false, goldenDate, TDBVar::NumberFragment::Continued),
             [line](const QString&, const QStringList&) { return line; }});
    return TDBVar::BillSaveBatchSql(request, true) + "\n";
}

// A transfer: the outbound bill, then its receiving stock-in bill, numbered
// into @NewNoI while @NewNo keeps the outbound number its rows name; the
// batch hands back the two numbers in that order.
QString outboundAndReceiving() {
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement = TDBVar::NextOutBaseNoSql(goldenDate);
    request.statements = [](const QString&) {
        return QStringList{"update aOutMemo set Audit_State='I' where ComUnit_ID='U1' and OutBase_No=@NewNo"};
    };
    TDBVar::FurtherBill receiving{TDBVar::NextLinkedInWareNoSql("U1", goldenDate),
                                  [](const QString&, const QStringList&) {
                                      return QStringList{"update aAuditor set HeadOutBase_No=@NewNo where "
                                                         "ComUnit_ID='U1' and InWare_No=@NewNoI"};
                                  }};
    // Naming @NewNoI here is what lets the statement above read both numbers: @NewNo for the
    // outbound bill, @NewNoI for this receiving one.
    receiving.numberVariable = "@NewNoI";
    request.furtherBills = {receiving};
    return TDBVar::BillSaveBatchSql(request, true) + "\n";
}

// Fixes the company, card and system settings, then builds one text per key. The order matters:
// BigFixNo and NeedAudit are switched on partway and stay on for every builder after them, so
// moving a line across those switches changes its golden text.
std::map<QString, QString> goldenTexts(DocumentsDatabase& db) {
    std::map<QString, QString> texts;
    // These prefixes and formats shape every number below; InWareFmt alone carries a dash, so the
    // stock-in numbers differ in form from the outbound ones built from YYMMDD001.
    TCompanyInfor.OutBasePre = "XS";
    TCompanyInfor.OutBaseFmt = "YYMMDD001";
    TCompanyInfor.InWarePre = "RK";
    TCompanyInfor.InWareFmt = "YYMMDD-001";
    TCompanyInfor.InDentPre = "CG";
    TCompanyInfor.InDentFmt = "YYMMDD001";
    TCompanyInfor.PactFmt = TCompanyInfor.HoldFmt = TCompanyInfor.PriceFmt = "YYMM00001";
    TCompanyInfor.ChkFmt = TCompanyInfor.FixFmt = "YYMMDD001";
    TCompanyInfor.FixPre = "WX";
    TDBVar::state().LeaguerCard_Pre = "VIP";
    TSysPara.CardTypePre = "Y";
    TSysPara.PactFmtClient = "Y";
    // C1 gets its own contract prefix in the database before the per-buyer contract text is built;
    // if that builder returns no text, an empty statement is wrapped instead.
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C1', 'HT')");

    texts["numbering-outbound"] = saveBatch(TDBVar::NextOutBaseNoSql(goldenDate));
    texts["numbering-stock-in"] = saveBatch(TDBVar::NextInWareNoSql("U1", true, goldenDate));
    texts["save-three-stock-ins"] = threeStockIns();
    texts["save-outbound-and-receiving"] = outboundAndReceiving();
    // A distribution from U2 to its branch U1 also locks U3: the units locked
    // lowest first, only U2 needing its row.
    TDBVar::BillSaveRequest distribution;
    // Built without saveBatch because its unit is U2 and it carries further units to lock, unlike
    // the U1 batches around it.
    distribution.unitId = "U2";
    distribution.extraLockUnits = {"U3", "U1"};
    distribution.numberStatement = TDBVar::NextOutBaseNoSql(goldenDate);
    texts["save-further-unit-locks"] = TDBVar::BillSaveBatchSql(distribution, true) + "\n";
    texts["numbering-stock-in-both"] =
        saveBatch(TDBVar::NextOutBaseNoSql(goldenDate) + TDBVar::NextLinkedInWareNoSql("U2", goldenDate));
    texts["numbering-contract"] = saveBatch(TDBVar::NextPactNoSql(goldenDate));
    texts["numbering-contract-per-buyer"] =
        saveBatch(TDBVar::NextClientPactNoSql("C1", goldenDate).value_or(""));
    texts["numbering-reservation"] = saveBatch(TDBVar::NextHoldNoSql(goldenDate));
    texts["numbering-quotation"] = saveBatch(TDBVar::NextPriceNoSql(goldenDate));
    texts["numbering-stocktaking"] = saveBatch(TDBVar::NextChkNoSql(goldenDate));
    texts["numbering-receipt"] = saveBatch(TDBVar::NextReceiptNoSql(goldenDate));
    texts["numbering-purchase-order"] = saveBatch(TDBVar::NextInDentNoSql(goldenDate));
    // Three customer kinds for the repair number; the third is built only after BigFixNo is
    // switched on, so the files hold the text under both settings.
    texts["numbering-repair"] = saveBatch(TDBVar::NextFixNoSql("散客", goldenDate));
    texts["numbering-repair-rental"] = saveBatch(TDBVar::NextFixNoSql("汽车租赁", goldenDate));
    TSysPara.BigFixNo = "Y";
    texts["numbering-repair-big"] = saveBatch(TDBVar::NextFixNoSql("大车", goldenDate));
    texts["numbering-repair-year"] = saveBatch(TDBVar::NextFixYearNoSql(goldenDate));
    texts["numbering-care"] = saveBatch(TDBVar::NextCareNoSql(goldenDate));
    texts["numbering-client"] = saveBatch(TDBVar::NextClientIdSql("01", true));
    texts["numbering-card"] = saveBatch(TDBVar::NextMemberCardNoSql("01", "C9"));
    texts["numbering-supplier"] = saveBatch(TDBVar::NextSupplierIdSql(true));
    texts["numbering-supplier-own"] = saveBatch(TDBVar::NextSupplierSelfNoSql("A", "11", true));
    texts["numbering-goods"] = saveBatch(TDBVar::NextMaterialIdSql("50"));
    texts["numbering-colour"] = saveBatch(TDBVar::NextColorIdSql());
    texts["numbering-goods-unit"] = saveBatch(TDBVar::NextMaterialUnitIdSql());

    texts["pay-state-outbound"] = saveBatch(TDBVar::MakeOutBillPayStateSql("XS1", "100", "40"));
    texts["pay-state-stock-in"] = saveBatch(TDBVar::MakeInBillPayStateSql("RK1", "100", "100"));

    // The test's lots give M1 5 and then 10 in with none out, and M2 3 in with all 3 out; 8 of M1
    // is more than its first lot holds, while M3 has no lot at all.
    texts["allocation-cursor"] = outboundBatch(TZwVar::AllocateStockLots(goldenLine("M1", 8)));
    texts["allocation-newest-lot"] = outboundBatch(TZwVar::AllocateStockLots(goldenLine("M2", 3)));
    texts["allocation-return"] = outboundBatch(TZwVar::AllocateStockLots(goldenLine("M1", -2)));
    texts["allocation-batch-cursor"] = outboundBatch(TZwVar::AllocateBatchLots(goldenLine("M1", 8)));
    texts["allocation-batch-newest-lot"] = outboundBatch(TZwVar::AllocateBatchLots(goldenLine("M2", 3)));
    // M3 has never been in the store: the batch makes its zero lot.
    texts["allocation-zero-lot"] = outboundBatch(TZwVar::AllocateStockLots(goldenLine("M3", 3)));
    texts["allocation-batch-zero-lot-return"] =
        outboundBatch(TZwVar::AllocateBatchLots(goldenLine("M3", -1)));
    // Reallocation of 3 fits in M1's first lot of 5, while 7 runs past it into the second, giving
    // the own-lot and spread cases.
    texts["reallocation-own-lot"] = outboundBatch(TZwVar::ReallocateStockLots(goldenLine("M1", 3)));
    texts["reallocation-spread"] = outboundBatch(TZwVar::ReallocateStockLots(goldenLine("M1", 7)));
    texts["reallocation-batch-spread"] = outboundBatch(TZwVar::ReallocateBatchLots(goldenLine("M1", 7)));
    // NeedAudit on and the line's Audit_State set to V give the audited variant of the spread
    // case, with the same 7 of M1 as the unaudited one.
    TSysPara.NeedAudit = "Y";
    TZwVar::OutLine audited = goldenLine("M1", 7);
    audited.Audit_State = "V";
    texts["reallocation-spread-audited"] = outboundBatch(TZwVar::ReallocateStockLots(audited));
    return texts;
}

// Inserts stock lots, switches to the SQL Server texts, freezes the dates, clock and operator,
// builds every text and compares them all against the golden files at once.
TEST(GoldenText, EveryBuilderEqualsItsGoldenFile) {
    DocumentsDatabase db;
    const QString lot =
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price, iBillType_ID) values ";
    // Lot rows for items M1 and M2 in unit U1, written as plain SQL before the switch to SQL
    // Server texts below.
    db.exec(lot + "('U1', 1, 'RK1', 1, 'M1', 1, '2008-03-01', 5, 0, 0, 'B1', 'V', 2, 1)");
    db.exec(lot + "('U1', 2, 'RK2', 1, 'M1', 1, '2008-03-02', 10, 0, 0, 'B1', 'V', 3, 1)");
    db.exec(lot + "('U1', 3, 'RK3', 1, 'M2', 1, '2008-03-02', 3, 3, 0, 'B1', 'V', 5, 1)");
    // The SQL Server texts are filled only after the inserts; the fixture's destructor later sets
    // DBKind back to FB and refills them.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    // Server and login dates and the operator name are fixed so any of them that reaches a text
    // stays the same on every run.
    TMVars::state().ServerDateText = "2008-03-06";
    TMVars::state().LoginDateText = "2008-03-05";
    TsOperator.Operator_Name = "店员";
    // The clock holds goldenDate at 9:30 for the whole of goldenTexts and is released when the
    // test ends.
    FixedClock clock(QDateTime(goldenDate, QTime(9, 30)));
    const std::map<QString, QString> texts = goldenTexts(db);
    // DocumentsDatabase's destructor does not reset the operator or TSysPara, so they are cleared
    // here to keep later tests from seeing the values set above.
    TsOperator = TsOperatorRecord{};
    TSysPara = TSysParaRecord{};

    ExpectGoldenFiles("documents", texts);
}

} // namespace
