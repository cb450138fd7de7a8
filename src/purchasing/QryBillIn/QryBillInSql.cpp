/*
 * Builds the SQL and the column rules of the stock-in bill query. The bill list reads distinct
 * header fields from rows with aOrder_ID=1, so each bill appears once. The line query reads the
 * same view filtered by bill number and unit. Column rules are {lower, field, shown} entries
 * derived from TSysPara switches and the operator's three price rights. The window applies lower
 * rules to the line grid and the others to the bill list.
 */
#include "purchasing/QryBillIn/QryBillInSql.h"

#include "purchasing/QryAuditor/QryAuditorSql.h"

#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace purchasing {

namespace {

bool on(const QString& value) {
    // Parameters are stored as strings, and only an exact "Y" counts as on, so "y" or an empty
    // value is off.
    return value == QLatin1String("Y");
}

bool gspKind(QChar kind) {
    // ProductKind '1', '3' or '5' turns on the authorization number, reagent type and generic-name
    // columns.
    return kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5');
}

} // namespace

// Each designed line ends with its line break.
QString BillInBaseSql() {
    // aOrder_ID=1 keeps only each bill's first line, and distinct removes any remaining repeats.
    // Rows with an empty Supplier_Com never appear.
    return QStringLiteral(" select distinct iBillType_Name,InWare_No,In_Date,Invoice_No,\n"
                          "SupplierCom_Name,Tax_Rate,sPay_EndDays,ShouldPay_Date,InRemark,\n"
                          "Input_Man,In_Name,StorePos_Name,StorePos_ID,Supplier_Com\n"
                          ",Should_Amt,Real_Amt,Owe_Amt,Input_Date,Input_Time,AmtMode_Name,\n"
                          "AmtMode_ID,HeadOutBase_No,Chk_Man,Keep_Man,Acc_Man,Buy_Man,\n"
                          "Audit_Man,Audit_Date,Audit_State,Indent_No,Receipt_No,Head_No\n"
                          " from v_aAuditor where aOrder_ID=1 and Supplier_Com<>''\n");
}

QString BillInLineBaseSql() {
    return QStringLiteral(
        " select List_No,InWare_No,aOrder_ID,MaterialBigType_Name,MaterialTinyType_Name,"
        "Material_ID,Material_Name,MaterialUnit_Name,\n"
        "Unit_Price,In_Num,In_Amt,Material_Pattern,Out_Num,Remain_Num,Remain_Amt,Out_Date\n"
        ",Tax_Rate,UnitPrice_Tax,InTax_Amt,Batch_No,Valid_Date,Color_Name,Create_Addr,"
        "Retail_Price,\n"
        "Create_Date,Pre_RetailPrice,Pre_JobPrice,Face_Quali,Chk_Conclu,Bar_No,Row_Remark,"
        "MidType_Name\t\n"
        ",IsAgentSale,Gen_Name,ReagentType_Name,Authorize_No,Reg_Mark,StorePos_Name,StorePos_ID\n"
        " from V_aAuditor where 1=1 \n");
}

// Example: 'T' gives " and iBillType_ID=8 " plus the tail excluding type 7 and empty suppliers,
// while 'A' adds nothing. Unlike the line form's tail, this one requires a supplier rather than a
// bill number.
QString BuildBillInKindFilter(QChar inKind) {
    if (inKind == QLatin1Char('A'))
        return {};
    return BuildInboundKindFilter(inKind) +
           QStringLiteral(" and ((iBillType_ID<>7) or (iBillType_ID is NULL)) and Supplier_Com<>'' ");
}

// lineBaseSql must already contain a where clause, since the bill and unit conditions are appended
// with " and".
QString BuildBillInLinesSql(const QString& lineBaseSql, const QString& billNo, const QString& unit) {
    return lineBaseSql + " and InWare_No=" + db::quote(billNo) + " and ComUnit_ID = " + db::quote(unit) + " ";
}

QString BillInPrintBaseSql() {
    return QStringLiteral(" select * from V_aAuditor where 1=1 ");
}

QString BuildBillPriceLabelsSql(const QString& billNo, const QString& unit) {
    return "select * from V_aAuditor where InWare_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(unit) + " order by Material_ID ";
}

QString BuildGoodsPriceLabelSql(const QString& goodsId) {
    return "select * from V_aMaterial where Material_ID=" + db::quote(goodsId) + " ";
}

QString BuildBillSupplierWhere(const QString& supplierId, const QString& unit) {
    return " and SupplierCom_ID=" + db::quote(supplierId) + " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildGoodsRecordWhere(const QString& goodsId) {
    return " and Material_ID=" + db::quote(goodsId) + " ";
}

QChar GoodsRecordKind(const QString& goodsId) {
    return goodsId.startsWith(QLatin1String("FW")) ? QLatin1Char('F') : QLatin1Char('M');
}

// Runs at every window creation and sets In_Date from Input_Date on rows whose In_Date still holds
// 1900-01-01.
QString BillInDateRepairSql() {
    return QStringLiteral("update aAuditor set In_Date=Input_Date where In_Date='1900-01-01' ");
}

// Lower true targets the line grid. Unlike the field rules, the taxed price and amount also need
// P1, and the store, agent-sale, middle-type, batch and other line columns are included.
// StorePos_ID is always hidden.
QList<BillInColumnRule> BillInGridColumnRules(const TSysParaRecord& para, const PriceRights& rights) {
    const bool gsp = gspKind(para.ProductKind);
    const bool tax = !on(para.HideInTax);
    QList<BillInColumnRule> rules = {
        {true, "Authorize_No", gsp || on(para.ViewAuthorNo)},
        {true, "ReagentType_Name", gsp},
        {true, "Gen_Name", gsp},
        {true, "Tax_Rate", tax},
        {true, "UnitPrice_Tax", tax && rights.P1},
        {true, "InTax_Amt", tax && rights.P1},
        {true, "StorePos_Name", on(para.MutiStoreIn)},
        {true, "Pre_RetailPrice", on(para.ViewPreRetailPrice) && rights.P2},
        {true, "Pre_JobPrice", on(para.ViewPreJobPrice) && rights.P3},
        {false, "AmtMode_Name", !on(para.HideAmtMode)},
        {false, "Audit_Man", on(para.Need_InAudit)},
        {false, "Audit_Date", on(para.Need_InAudit)},
        {false, "Audit_State", on(para.Need_InAudit)},
        {true, "IsAgentSale", on(para.AgentSale)},
        {false, "Chk_Man", on(para.ViewChkMan)},
        {false, "Keep_Man", on(para.ViewKeepMan)},
        {false, "Acc_Man", on(para.ViewAccMan)},
        {false, "Buy_Man", on(para.ViewBuyMan)},
        {true, "MidType_Name", on(para.FourDir)},
        {true, "Batch_No", on(para.ViewBatch_No)},
        {true, "Valid_Date", on(para.ViewValid_Date)},
        {true, "Row_Remark", on(para.ViewRow_Remark)},
        {true, "Color_Name", !on(para.PF7)},
        {true, "Create_Addr", on(para.ViewCreate_Addr)},
        {true, "Create_Date", on(para.ViewCreate_Date)},
        {true, "Face_Quali", on(para.ViewFace_Quali)},
        {true, "Chk_Conclu", on(para.ViewChk_Conclu)},
        {true, "Unit_Price", rights.P1},
        {true, "In_Amt", rights.P1},
        {true, "Remain_Amt", rights.P1},
        {false, "Should_Amt", rights.P1},
        {false, "Real_Amt", rights.P1},
        {false, "Owe_Amt", rights.P1},
        {true, "Retail_Price", rights.P2},
        {false, "Receipt_No", on(para.ViewReceipt)},
        {true, "Bar_No", on(para.ScanBar)},
        {true, "StorePos_ID", false},
    };
    return rules;
}

// Applied once at creation. Indent_No is always shown, and the taxed columns here depend only on
// HideInTax.
QList<BillInColumnRule> BillInFieldRules(const TSysParaRecord& para, const PriceRights& rights) {
    const bool gsp = gspKind(para.ProductKind);
    const bool tax = !on(para.HideInTax);
    const bool audit = on(para.Need_InAudit);
    return {
        {true, "Authorize_No", gsp || on(para.ViewAuthorNo)},
        {true, "ReagentType_Name", gsp},
        {true, "Gen_Name", gsp},
        {true, "Tax_Rate", tax},
        {true, "UnitPrice_Tax", tax},
        {true, "InTax_Amt", tax},
        {true, "Pre_RetailPrice", on(para.ViewPreRetailPrice) && rights.P2},
        {true, "Pre_JobPrice", on(para.ViewPreJobPrice) && rights.P3},
        {false, "AmtMode_Name", !on(para.HideAmtMode)},
        {false, "Audit_Man", audit},
        {false, "Audit_Date", audit},
        {false, "Audit_State", audit},
        {false, "Chk_Man", on(para.ViewChkMan)},
        {false, "Keep_Man", on(para.ViewKeepMan)},
        {false, "Acc_Man", on(para.ViewAccMan)},
        {false, "Buy_Man", on(para.ViewBuyMan)},
        {false, "Indent_No", true},
        {false, "Receipt_No", on(para.ViewReceipt)},
    };
}

// Every price column follows P1: five line columns and three bill totals.
QList<PriceColumn> BillInPriceColumns(const PriceRights& rights) {
    QList<PriceColumn> columns;
    for (const char* field : {"In_Amt", "InTax_Amt", "Remain_Amt", "Unit_Price", "UnitPrice_Tax"})
        columns << PriceColumn{true, QLatin1String(field), rights.P1};
    for (const char* field : {"Should_Amt", "Real_Amt", "Owe_Amt"})
        columns << PriceColumn{false, QLatin1String(field), rights.P1};
    return columns;
}

} // namespace purchasing
