/*
 * Builds the SQL text and the column-visibility rules behind the outbound bill query, all over the
 * view V_aOutMemo. The bill list's base select keeps only RowNo=1, so each bill gives one row,
 * while the line select keeps every row and is cut down to one bill and unit by
 * BuildBillOutLinesSql. The filter builders return fragments that begin with " and ", so they can
 * be appended to either base text's where clause. BillOutRules and BillOutPriceColumns turn the
 * system parameters and the price rights into show-or-hide decisions per column.
 */
#include "sales/QryBillOut/QryBillOutSql.h"

#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/services/DueDateFilter.h"
#include "platform/db/SqlText.h"

namespace salesdoc {

// Each bill's rows in the view carry a RowNo, and "RowNo=1" with "distinct" leaves one list row
// per bill; the trailing space lets " and ..." fragments be appended directly.
QString BillOutBaseSql() {
    return QStringLiteral(
        "select distinct PerOut_Date,ClientType_ID,Client_Property,ClientType_Name,Client_ID2,Client_Name,"
        "OutBase_No,Invoice_No,Out_Name,OutRemark,Leaguer_Card,Input_Man,Input_Date,Input_Time,\n"
        "OShould_Amt,OReal_Amt,Owe_Amt,StorePos_Name,AmtMode_ID,AmtMode_Name,oBizType_Name,Car_Type,Car_No,"
        "Car_KM,CurState,Fix_No,Work_Man,Settle_Date,AutoAgio_State,DuePay_Date,oBillType_Name,\n"
        "TrafficMode_Name,Traffic_Fee,Traffic_ToAmt,Receive_Man,Chk_Man,Keep_Man,Acc_Man,Check_Man,Co_Seller,"
        "Audit_Man,Audit_Date,Audit_State,IS_Invoice,Price_No,Pact_No,Hold_No,Head_No,\n"
        "DrawMate_Man,MediFlow_Code,City_Name,Get_Days,RecMedi_No from V_aOutMemo where RowNo=1 ");
}

// "where 1=1" has no effect on the rows returned and lets every appended filter start with " and
// ".
QString BillOutLineBaseSql() {
    return QStringLiteral(
        "select Order_ID,RowNo,Material_ID,Material_Name,MaterialUnit_Name,In_Date,PerOut_Num,Out_UnitPrice,"
        "Retail_Price,In_Amt,CurOut_Amt,CardFee,InvoiceFee,Profit_Amt,Out_Agio,\n"
        "StorePos_Name,Sell_Amt,Batch_No,Valid_Date,Create_Date,Material_Pattern,Color_Name,Create_Addr,"
        "OBat_No,Row_Remark,Bar_No,Out_Tax,MaterialBigType_Name,MidType_Name,\n"
        "MaterialTinyType_Name,FitPrice,ReagentType_Name,IsAgentSale,outList_No,OutInWare_No,Protect_Month,"
        "Score_Amt,InvoiceState,OutBase_No from V_aOutMemo where 1=1 ");
}

// Both values go through db::quote, so bill "X1" of unit "U" appends " and OutBase_No=" plus the
// quoted "X1" and " and ComUnit_ID = " plus the quoted "U".
QString BuildBillOutLinesSql(const QString& lineBaseSql, const QString& billNo, const QString& unit) {
    return lineBaseSql + " and OutBase_No=" + db::quote(billNo) + " and ComUnit_ID = " + db::quote(unit) +
           " ";
}

// BuildDueDateFilter writes its Get_Days condition for the given day count into due; the added
// comparison then keeps only bills whose should-pay amount still exceeds the amount received.
QString BuildReceivablesDueFilter(int days) {
    QString due;
    TDBVar::BuildDueDateFilter(QStringLiteral("Get_Days"), days, due);
    return due + QStringLiteral(" and OShould_Amt>OReal_Amt ");
}

// Sorting by date and then by bill number puts the bills of one day in number order.
QString BillOutListOrder() {
    return QStringLiteral(" order by PerOut_Date,OutBase_No ");
}

QString BuildBillOfUnitWhere(const QString& billNo, const QString& unit) {
    return " and ComUnit_ID=" + db::quote(unit) + " and OutBase_No=" + db::quote(billNo) + " ";
}

// The head number is matched against OutBase_No, and with no RowNo condition every line row of
// that bill comes back with all the view's columns.
QString BuildSourceBillSql(const QString& headNo, const QString& unit) {
    return "select * from V_aOutMemo where OutBase_No=" + db::quote(headNo) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

// Both statements share one where clause, so the repair order rows in bCarFix and the outbound
// rows in aOutMemo that carry the same Fix_No in the unit all get CurState 'O'; the repair order's
// update is listed first.
QStringList BuildRepairToPartsDrawnSql(const QString& fixNo, const QString& unit) {
    const QString where = " where Fix_No = " + db::quote(fixNo) + " and ComUnit_ID=" + db::quote(unit) + " ";
    return {"update bCarFix set CurState='O'" + where, "update aOutMemo set CurState='O'" + where};
}

QString BuildClientRecordWhere(const QString& clientId, const QString& unit) {
    return " and Client_ID=" + db::quote(clientId) + " and ComUnit_ID=" + db::quote(unit) + " ";
}

// There is no RowNo or unit condition here, so callers must append their own filters to restrict
// it.
QString BillOutSettlementPrintSql() {
    return QStringLiteral(" select * from V_aOutMemo where 1=1 ");
}

// In each entry the first flag picks the line grid (true) or the bill list (false) and the third
// says whether that column shows. For example, ProductKind '4' with Store_Fix off shows the car
// columns and DrawMate_Man but hides Work_Man, CurState and Settle_Date. With PF6 off, both
// Leaguer_Card and Score_Amt show. Out_Agio needs rights P2 and P5 together, and Out_Tax needs
// only one of its two parameters.
QList<BillOutRule> BillOutRules(const TSysParaRecord& para, const BillOutRights& rights) {
    const QChar kind = para.ProductKind;
    const bool repair = kind == QLatin1Char('4');
    const bool repairStore = repair && isOn(para.Store_Fix);
    const bool points = !isOn(para.PF6);
    return {
        {false, "Get_Days", isOn(para.ViewGetDays)},
        {false, "DuePay_Date", isOn(para.ViewGetDays)},
        {false, "Out_Name", !isOn(para.HideHandleMan), true},
        {false, "AmtMode_Name", !isOn(para.HideAmtMode)},
        {false, "Leaguer_Card", points},
        {false, "Pact_No", isOn(para.ViewPact)},
        {false, "Hold_No", isOn(para.ViewHold)},
        {false, "Audit_Man", isOn(para.NeedAudit)},
        {false, "Audit_Date", isOn(para.NeedAudit)},
        {false, "Audit_State", isOn(para.NeedAudit)},
        {false, "Co_Seller", isOn(para.ViewSeller)},
        {false, "Chk_Man", isOn(para.ViewChkMan)},
        {false, "Keep_Man", isOn(para.ViewKeepMan)},
        {false, "Acc_Man", isOn(para.ViewAccMan)},
        {false, "Check_Man", isOn(para.OutReCheckMan)},
        {false, "TrafficMode_Name", isOn(para.ViewTraffic)},
        {false, "Traffic_Fee", isOn(para.ViewTraffic)},
        {false, "Traffic_ToAmt", isOn(para.ViewTraffic)},
        {false, "Receive_Man", isOn(para.ViewReceiveMan)},
        {false, "IS_Invoice", isOn(para.ProfitRidInvoice)},
        {false, "oBizType_Name", isOn(para.ViewBizType)},
        {false, "MediFlow_Code", Products::IsDrugKind(kind)},
        {false, "RecMedi_No", kind == QLatin1Char('1')},
        {false, "Car_Type", repair},
        {false, "Car_No", repair},
        {false, "Car_KM", repair},
        {false, "Fix_No", repair},
        {false, "DrawMate_Man", repair},
        {false, "Work_Man", repairStore},
        {false, "CurState", repairStore},
        {false, "Settle_Date", repairStore},
        {false, "OShould_Amt", rights.P2, true},
        {false, "OReal_Amt", rights.P2, true},
        {false, "Owe_Amt", rights.P2, true},
        {true, "InvoiceState", isOn(para.SaleInvoiceNum)},
        {true, "OBat_No", isOn(para.OBatchNo)},
        {true, "Protect_Month", isOn(para.OutProtectMonth)},
        {true, "IsAgentSale", isOn(para.AgentSale)},
        {true, "MidType_Name", isOn(para.FourDir)},
        {true, "Batch_No", isOn(para.ViewBatch_No)},
        {true, "Valid_Date", isOn(para.ViewValid_Date)},
        {true, "Create_Date", isOn(para.ViewCreate_Date)},
        {true, "ReagentType_Name", Products::IsDrugKind(kind)},
        {true, "Color_Name", !isOn(para.PF7)},
        {true, "Row_Remark", isOn(para.ViewRow_Remark)},
        {true, "StorePos_Name", isOn(para.MutiStoreOut)},
        {true, "Score_Amt", points},
        {true, "FitPrice", isOn(para.CacuFitPrice)},
        {true, "In_Amt", rights.P1},
        {true, "Retail_Price", rights.P2},
        {true, "Sell_Amt", rights.P2},
        {true, "Out_UnitPrice", rights.P2},
        {true, "CurOut_Amt", rights.P2},
        {true, "Out_Agio", rights.P2 && rights.P5},
        {true, "Out_Tax", isOn(para.ViewOutTax) || isOn(para.OutMemoTax)},
        {true, "Profit_Amt", rights.P6},
        {true, "CardFee", isOn(para.ProfitRidCard) && rights.P2},
        {true, "InvoiceFee", isOn(para.ProfitRidInvoice) && rights.P2},
        {true, "Bar_No", isOn(para.ScanBar)},
    };
}

// There are nine entries, six for line columns and three for list columns. FitPrice is always true
// here, while BillOutRules shows it only when CacuFitPrice is on.
QList<purchasing::PriceColumn> BillOutPriceColumns(const BillOutRights& rights) {
    return {
        {true, "Retail_Price", rights.P2},  {true, "Sell_Amt", rights.P2},
        {true, "Out_UnitPrice", rights.P2}, {true, "FitPrice", true},
        {true, "CurOut_Amt", rights.P2},    {true, "Out_Agio", rights.P2 && rights.P5},
        {false, "OShould_Amt", rights.P2},  {false, "OReal_Amt", rights.P2},
        {false, "Owe_Amt", rights.P2},
    };
}

} // namespace salesdoc
