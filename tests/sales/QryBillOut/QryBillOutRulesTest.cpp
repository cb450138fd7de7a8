// The bill query's column and field rules as a table, and the SQL Server
// text of its statements.

#include "sales/OutboundQuery/OutboundQuerySql.h"
#include "sales/QryBillOut/QryBillOutSql.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"

#include "support/GoldenFiles.h"

#include <QSet>

#include <gtest/gtest.h>

#include <functional>

namespace {

using salesdoc::BillOutRights;
using salesdoc::BillOutRule;

// Every switch set to show, every price right held, a pharmacy.
TSysParaRecord everythingShown() {
    // Starts from a default record with ProductKind '1' and every listed switch set to "Y". In
    // that state the car fields are the only ones any rule hides. Each case below clears or sets
    // one switch on a fresh copy of this state.
    TSysParaRecord para;
    para.ProductKind = QLatin1Char('1');
    // OutMemoTax is set here along with ViewOutTax. Clearing ViewOutTax alone therefore hides
    // nothing, and L:Out_Tax only goes in the case that clears both.
    for (QString* on :
         {&para.ViewGetDays,     &para.ViewPact,       &para.ViewHold,       &para.NeedAudit,
          &para.ViewSeller,      &para.ViewChkMan,     &para.ViewKeepMan,    &para.ViewAccMan,
          &para.OutReCheckMan,   &para.ViewTraffic,    &para.ViewReceiveMan, &para.ProfitRidInvoice,
          &para.ViewBizType,     &para.SaleInvoiceNum, &para.OBatchNo,       &para.OutProtectMonth,
          &para.AgentSale,       &para.FourDir,        &para.ViewBatch_No,   &para.ViewValid_Date,
          &para.ViewCreate_Date, &para.ViewRow_Remark, &para.MutiStoreOut,   &para.CacuFitPrice,
          &para.ViewOutTax,      &para.ProfitRidCard,  &para.ScanBar,        &para.Store_Fix,
          &para.OutMemoTax})
        *on = QStringLiteral("Y");
    return para;
}

// "U:" upper (list) fields, "L:" line columns; "*" marks a rule that only
// hides the list's column.
QStringList sorted(const QSet<QString>& fields) {
    // Copies the set into a list and sorts it, so two field sets compare equal under EXPECT_EQ
    // whatever order QSet yields them in.
    QStringList list(fields.begin(), fields.end());
    list.sort();
    return list;
}

// Runs the rules for these parameters and rights and keeps only the rules whose field is not
// shown, each tagged as above. Collecting into a set means a field that two rules hide counts
// once.
QStringList hidden(const TSysParaRecord& para, const BillOutRights& rights) {
    QSet<QString> fields;
    for (const BillOutRule& rule : salesdoc::BillOutRules(para, rights)) {
        if (!rule.shown)
            fields << (rule.lower ? "L:" : "U:") + rule.field + (rule.columnOnly ? "*" : "");
    }
    return sorted(fields);
}

// The repair fields. With ProductKind '1' nothing shows them, so they make up the whole hidden set
// of the baseline. They are also part of every case's expectation unless the case lists them under
// shows.
const QSet<QString> carFields = {"U:Car_Type",     "U:Car_No",   "U:Car_KM",   "U:Fix_No",
                                 "U:DrawMate_Man", "U:Work_Man", "U:CurState", "U:Settle_Date"};

TEST(QryBillOutRules, EachParameterAndRightHidesExactlyItsFields) {
    const BillOutRights all{true, true, true, true};
    // ASSERT, not EXPECT, because every case is measured against this baseline. A wrong baseline
    // would make all of them fail for one reason.
    ASSERT_EQ(hidden(everythingShown(), all), sorted(carFields));
    // Each case names itself, edits the parameters or rights through its lambda, and lists the
    // fields it should newly hide and the baseline fields it should bring back.
    const struct {
        const char* what;
        std::function<void(TSysParaRecord&, BillOutRights&)> change;
        QSet<QString> hides;
        QSet<QString> shows;
    } cases[] = {
        {"ViewGetDays", [](auto& p, auto&) { p.ViewGetDays = "N"; }, {"U:Get_Days", "U:DuePay_Date"}, {}},
        {"HideHandleMan", [](auto& p, auto&) { p.HideHandleMan = "Y"; }, {"U:Out_Name*"}, {}},
        {"HideAmtMode", [](auto& p, auto&) { p.HideAmtMode = "Y"; }, {"U:AmtMode_Name"}, {}},
        {"PF6 hides points", [](auto& p, auto&) { p.PF6 = "Y"; }, {"U:Leaguer_Card", "L:Score_Amt"}, {}},
        {"PF7 hides colour", [](auto& p, auto&) { p.PF7 = "Y"; }, {"L:Color_Name"}, {}},
        {"ViewPact", [](auto& p, auto&) { p.ViewPact = ""; }, {"U:Pact_No"}, {}},
        {"ViewHold", [](auto& p, auto&) { p.ViewHold = ""; }, {"U:Hold_No"}, {}},
        {"NeedAudit",
         [](auto& p, auto&) { p.NeedAudit = "N"; },
         {"U:Audit_Man", "U:Audit_Date", "U:Audit_State"},
         {}},
        {"ViewSeller", [](auto& p, auto&) { p.ViewSeller = ""; }, {"U:Co_Seller"}, {}},
        {"ViewChkMan", [](auto& p, auto&) { p.ViewChkMan = ""; }, {"U:Chk_Man"}, {}},
        {"ViewKeepMan", [](auto& p, auto&) { p.ViewKeepMan = ""; }, {"U:Keep_Man"}, {}},
        {"ViewAccMan", [](auto& p, auto&) { p.ViewAccMan = ""; }, {"U:Acc_Man"}, {}},
        {"OutReCheckMan", [](auto& p, auto&) { p.OutReCheckMan = ""; }, {"U:Check_Man"}, {}},
        {"ViewTraffic",
         [](auto& p, auto&) { p.ViewTraffic = ""; },
         {"U:TrafficMode_Name", "U:Traffic_Fee", "U:Traffic_ToAmt"},
         {}},
        {"ViewReceiveMan", [](auto& p, auto&) { p.ViewReceiveMan = ""; }, {"U:Receive_Man"}, {}},
        {"ProfitRidInvoice",
         [](auto& p, auto&) { p.ProfitRidInvoice = ""; },
         {"U:IS_Invoice", "L:InvoiceFee"},
         {}},
        {"ViewBizType", [](auto& p, auto&) { p.ViewBizType = ""; }, {"U:oBizType_Name"}, {}},
        {"SaleInvoiceNum", [](auto& p, auto&) { p.SaleInvoiceNum = ""; }, {"L:InvoiceState"}, {}},
        {"OBatchNo", [](auto& p, auto&) { p.OBatchNo = ""; }, {"L:OBat_No"}, {}},
        {"OutProtectMonth", [](auto& p, auto&) { p.OutProtectMonth = ""; }, {"L:Protect_Month"}, {}},
        {"AgentSale", [](auto& p, auto&) { p.AgentSale = ""; }, {"L:IsAgentSale"}, {}},
        {"FourDir", [](auto& p, auto&) { p.FourDir = ""; }, {"L:MidType_Name"}, {}},
        {"ViewBatch_No", [](auto& p, auto&) { p.ViewBatch_No = ""; }, {"L:Batch_No"}, {}},
        {"ViewValid_Date", [](auto& p, auto&) { p.ViewValid_Date = ""; }, {"L:Valid_Date"}, {}},
        {"ViewCreate_Date", [](auto& p, auto&) { p.ViewCreate_Date = ""; }, {"L:Create_Date"}, {}},
        {"ViewRow_Remark", [](auto& p, auto&) { p.ViewRow_Remark = ""; }, {"L:Row_Remark"}, {}},
        {"MutiStoreOut", [](auto& p, auto&) { p.MutiStoreOut = ""; }, {"L:StorePos_Name"}, {}},
        {"CacuFitPrice", [](auto& p, auto&) { p.CacuFitPrice = ""; }, {"L:FitPrice"}, {}},
        {"either tax switch shows the tax", [](auto& p, auto&) { p.ViewOutTax = ""; }, {}, {}},
        {"neither tax switch",
         [](auto& p, auto&) {
             // Clearing ViewOutTax alone, as the case above does, leaves the tax shown; only with
             // OutMemoTax cleared as well does L:Out_Tax join the hidden set.
             p.ViewOutTax = "";
             p.OutMemoTax = "";
         },
         {"L:Out_Tax"},
         {}},
        {"ProfitRidCard", [](auto& p, auto&) { p.ProfitRidCard = ""; }, {"L:CardFee"}, {}},
        {"ScanBar", [](auto& p, auto&) { p.ScanBar = ""; }, {"L:Bar_No"}, {}},
        {"P1", [](auto&, auto& r) { r.P1 = false; }, {"L:In_Amt"}, {}},
        {"P2",
         [](auto&, auto& r) { r.P2 = false; },
         {"U:OShould_Amt*", "U:OReal_Amt*", "U:Owe_Amt*", "L:Retail_Price", "L:Sell_Amt", "L:Out_UnitPrice",
          "L:CurOut_Amt", "L:Out_Agio", "L:CardFee", "L:InvoiceFee"},
         {}},
        {"P5", [](auto&, auto& r) { r.P5 = false; }, {"L:Out_Agio"}, {}},
        {"P6", [](auto&, auto& r) { r.P6 = false; }, {"L:Profit_Amt"}, {}},
        {"a shop of kind 3 keeps the supervision code, not the record number",
         [](auto& p, auto&) { p.ProductKind = QLatin1Char('3'); },
         {"U:RecMedi_No"},
         {}},
        {"a trading firm",
         [](auto& p, auto&) { p.ProductKind = QLatin1Char('2'); },
         {"U:RecMedi_No", "U:MediFlow_Code", "L:ReagentType_Name"},
         {}},
        {"a repair shop with its store",
         [](auto& p, auto&) { p.ProductKind = QLatin1Char('4'); },
         {"U:RecMedi_No", "U:MediFlow_Code", "L:ReagentType_Name"},
         carFields},
        {"a repair shop without its store",
         [](auto& p, auto&) {
             // Kind '4' without Store_Fix brings back only the first five car fields. Work_Man,
             // CurState and Settle_Date stay hidden beside the three fields kind '4' drops.
             p.ProductKind = QLatin1Char('4');
             p.Store_Fix = "N";
         },
         {"U:RecMedi_No", "U:MediFlow_Code", "L:ReagentType_Name"},
         {"U:Car_Type", "U:Car_No", "U:Car_KM", "U:Fix_No", "U:DrawMate_Man"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy of the baseline and of the rights for each case, so no change leaks into
        // the next one.
        TSysParaRecord para = everythingShown();
        BillOutRights rights = all;
        c.change(para, rights);
        // Expected set = baseline minus what the case shows, plus what it hides. For "a repair
        // shop with its store", every car field is removed and RecMedi_No, MediFlow_Code and
        // ReagentType_Name are added.
        EXPECT_EQ(hidden(para, rights), sorted((carFields - c.shows) + c.hides));
    }
}

TEST(QryBillOutRules, UntickingHidePricesOffersOnlyWhatTheRightsAllow) {
    // Lists, in the order BillOutPriceColumns returns them, the fields whose column is marked
    // allowed for these rights.
    const auto allowed = [](const BillOutRights& rights) {
        QStringList fields;
        for (const purchasing::PriceColumn& column : salesdoc::BillOutPriceColumns(rights)) {
            if (column.allowed)
                fields << column.field;
        }
        return fields;
    };
    EXPECT_EQ(allowed({true, true, true, true}),
              QStringList({"Retail_Price", "Sell_Amt", "Out_UnitPrice", "FitPrice", "CurOut_Amt", "Out_Agio",
                           "OShould_Amt", "OReal_Amt", "Owe_Amt"}));
    // Withdrawing the third right takes only Out_Agio off the offer.
    EXPECT_EQ(allowed({true, true, false, true}),
              QStringList({"Retail_Price", "Sell_Amt", "Out_UnitPrice", "FitPrice", "CurOut_Amt",
                           "OShould_Amt", "OReal_Amt", "Owe_Amt"}));
    // Without the second right only FitPrice stays on offer: every sale price and amount is
    // withheld.
    EXPECT_EQ(allowed({true, false, true, true}), QStringList({"FitPrice"}));
}

TEST(QryBillOutRules, SqlServerTextOfTheStatements) {
    // Fixed so that any statement reading the login date gives the same text on each run as its
    // golden file.
    TMVars::SetLoginDate(QDate(2006, 1, 20));
    // Builds the bill list statement from a date range, a text comparison on Client_Name and a car
    // number. It adds own-data limits for the operator name given, then the kind 'N' filter and
    // the list order. Only the car number differs between the two list files.
    const auto list = [](const QString& carNumber) {
        QueryConditions where;
        where.addDateRange("PerOut_Date", "出库日期 从", QDate(2006, 1, 1), QDate(2006, 1, 31), false);
        where.addComparison({"Client_Name", "客户名称", ConditionType::Text}, "包含", "茶社", "并且");
        where.addCarNumber(carNumber);
        return BuildQueryWindowSql(salesdoc::BillOutBaseSql(), "01", where.fragments(),
                                   sales::BuildOutboundOwnDataLimits(true, true, "店长"),
                                   sales::BuildOutboundKindFilter(QLatin1Char('N')) +
                                       salesdoc::BillOutListOrder());
    };
    // Each named text is compared with its file under sales/qrybillout. The quoted-car entry
    // records how the apostrophe in the car number reaches the SQL. The repair-parts entry joins
    // its several statements with newlines.
    ExpectGoldenFiles(
        "sales/qrybillout",
        {{"bill-list", list("沪A1")},
         {"bill-list-quoted-car", list("沪A'1")},
         {"bill-list-warning",
          BuildQueryWindowSql(salesdoc::BillOutBaseSql(), "01", {}, {},
                              salesdoc::BuildReceivablesDueFilter(0) + salesdoc::BillOutListOrder())},
         {"bill-lines", salesdoc::BuildBillOutLinesSql(salesdoc::BillOutLineBaseSql(), "XS001", "01")},
         {"linked-bill",
          BuildQueryWindowSql(salesdoc::BillOutBaseSql(), "01", {}, {},
                              salesdoc::BuildBillOfUnitWhere("XS001", "01") + salesdoc::BillOutListOrder())},
         {"source-bill", salesdoc::BuildSourceBillSql("XS001", "01")},
         {"repair-parts-drawn", salesdoc::BuildRepairToPartsDrawnSql("WX'01", "01").join("\n")}});
}

} // namespace
