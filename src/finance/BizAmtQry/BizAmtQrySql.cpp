/*
 * Pure functions that turn the takings query's filter values into SQL text over V_aOutMemo and
 * into column rules, with no widget access. The head statement keeps rows with RowNo=1; the caller
 * appends BuildBizAmtWhere, whose every part starts with " and". The line statements take the base
 * select, which ends in "where 1=1", and add either one bill's number and unit or the whole
 * window. Every user value reaches the SQL through db::quote. CheckBizAmtRange and
 * BizAmtRangeMessage go together: the fault the first returns picks the text the second gives.
 */
#include "finance/BizAmtQry/BizAmtQrySql.h"

#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

// Fixed formats with zero-padded fields, so the text does not depend on the workstation's locale;
// for example, a time of 9:05:07 is written "09:05:07".
QString stamp(const QDate& date, const QTime& time) {
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("HH:mm:ss"));
}

// A filter of blanks only is no filter.
QString filterFor(const char* column, const QString& value) {
    // Only the test trims; a value that holds more than blanks is quoted exactly as typed,
    // surrounding spaces included.
    if (value.trimmed().isEmpty())
        return {};
    return QStringLiteral(" and ") + QLatin1String(column) + QLatin1Char('=') + db::quote(value) +
           QLatin1Char(' ');
}

} // namespace

QString BizAmtHeadBaseSql() {
    // distinct together with RowNo=1 leaves one row per bill, because only a bill's first line
    // carries its header values and totals.
    return QStringLiteral("select distinct PerOut_Date,Input_Datetime,OutBase_No,Client_Name,Leaguer_Card,\n"
                          "OShould_Amt,OReal_Amt,Owe_Amt,\n"
                          "AmtMode_Name,oBillType_Name,Input_Man,Co_Seller,OutRemark\n"
                          " from V_aOutMemo where RowNo=1");
}

QString BizAmtLineBaseSql() {
    // "where 1=1" lets each appended condition start with " and".
    return QStringLiteral(
        " select Order_ID,RowNo,Material_ID,Material_Name,MaterialUnit_Name,In_Date,PerOut_Num,Out_UnitPrice,"
        "Retail_Price,\n"
        "In_Amt,CurOut_Amt,Profit_Amt,Out_Agio,StorePos_Name\n"
        ",Sell_Amt,Batch_No,Valid_Date,Create_Date\n"
        ",Material_Pattern,Color_Name,Create_Addr,OBat_No,Row_Remark,Bar_No,Out_Tax,\n"
        "MaterialBigType_Name,MaterialTinyType_Name,FitPrice,MidType_Name\n"
        ",ReagentType_Name,IsAgentSale,outList_No,Protect_Month\n"
        " from V_aOutMemo where 1=1 ");
}

// The dates compare as texts "YYYY-MM-DD", which order as the days do; the
// times only on one day.
BizAmtRangeFault CheckBizAmtRange(const BizAmtFilter& filter) {
    const QString startDay = filter.startDate.toString(QStringLiteral("yyyy-MM-dd"));
    const QString endDay = filter.endDate.toString(QStringLiteral("yyyy-MM-dd"));
    if (startDay > endDay)
        return BizAmtRangeFault::StartDateAfterEnd;
    // Both times are zero-padded "HH:mm:ss", so their text order matches clock order; on one day,
    // a start of 18:00:00 against an end of 09:30:00 is refused.
    if (startDay == endDay && filter.startTime.toString(QStringLiteral("HH:mm:ss")) >
                                  filter.endTime.toString(QStringLiteral("HH:mm:ss")))
        return BizAmtRangeFault::StartTimeAfterEnd;
    return BizAmtRangeFault::None;
}

QString BizAmtRangeMessage(BizAmtRangeFault fault) {
    // None leaves the switch and returns the empty string, which is the agreed "no message".
    switch (fault) {
    case BizAmtRangeFault::StartDateAfterEnd:
        return QStringLiteral("起始日期不能大于截至日期！");
    case BizAmtRangeFault::StartTimeAfterEnd:
        return QStringLiteral("起始时间不能大于截至时间！");
    case BizAmtRangeFault::None:
        break;
    }
    return {};
}

QString BuildBizAmtWhere(const BizAmtFilter& filter) {
    // The unit and both bounds are always written. With >= and <=, a bill entered in the very
    // second of either bound is included. The optional filters come last, each one empty when
    // blank.
    return QStringLiteral(" and ComUnit_ID=") + db::quote(filter.unit) +
           QStringLiteral(" and Input_Datetime>=") + db::quote(stamp(filter.startDate, filter.startTime)) +
           QStringLiteral(" and Input_Datetime<=") + db::quote(stamp(filter.endDate, filter.endTime)) +
           QLatin1Char(' ') + filterFor("Input_Man", filter.operatorName) +
           filterFor("Co_Seller", filter.seller) + filterFor("AmtMode_ID", filter.amtModeId);
}

QString BuildBizAmtBillLinesSql(const QString& billNo, const QString& unit) {
    // One bill's lines depend only on its number and the unit, not on the window or the other
    // filters.
    return BizAmtLineBaseSql() + QStringLiteral(" and OutBase_No=") + db::quote(billNo) +
           QStringLiteral(" and ComUnit_ID = ") + db::quote(unit) + QLatin1Char(' ');
}

QString BuildBizAmtAllLinesSql(const BizAmtFilter& filter) {
    return BizAmtLineBaseSql() + BuildBizAmtWhere(filter) + QStringLiteral(" and ComUnit_ID = ") +
           db::quote(filter.unit) + QLatin1Char(' ');
}

QString BuildBizAmtSellerPickWhere(const QString& unit) {
    return QStringLiteral("  and ComUnit_ID=") + db::quote(unit) + QLatin1Char(' ');
}

QList<BizAmtColumnRule> BizAmtLineColumnRules(const TSysParaRecord& para, const BizAmtRights& rights) {
    // A rule's flag is true when its column stays shown. Color_Name is inverted and is shown only
    // while PF7 is off. Out_Agio appears twice, so it needs both P2 and P5. Out_Tax is shown when
    // either tax parameter is on.
    return {
        {"OBat_No", isOn(para.OBatchNo)},
        {"Protect_Month", isOn(para.OutProtectMonth)},
        {"IsAgentSale", isOn(para.AgentSale)},
        {"MidType_Name", isOn(para.FourDir)},
        {"Batch_No", isOn(para.ViewBatch_No)},
        {"Valid_Date", isOn(para.ViewValid_Date)},
        {"Create_Date", isOn(para.ViewCreate_Date)},
        {"ReagentType_Name", Products::IsDrugKind(para.ProductKind)},
        {"Color_Name", !isOn(para.PF7)},
        {"Row_Remark", isOn(para.ViewRow_Remark)},
        {"StorePos_Name", isOn(para.MutiStoreOut)},
        {"FitPrice", isOn(para.CacuFitPrice)},
        {"In_Amt", rights.P1},
        {"Retail_Price", rights.P2},
        {"CurOut_Amt", rights.P2},
        {"Out_UnitPrice", rights.P2},
        {"Sell_Amt", rights.P2},
        {"Out_Agio", rights.P2},
        {"Out_Agio", rights.P5},
        {"Out_Tax", isOn(para.ViewOutTax) || isOn(para.OutMemoTax)},
    };
}

} // namespace finance
