/*
 * Supplies the quotation query's SQL, header fields, line labels and command guards to the shared
 * paper query rules. It bundles them into one static PaperQueryStatements that the query window
 * reads. Header rows and line rows both come from V_aOutPrice, and deletes go through the shared
 * paperqry builders with the quotation kind.
 */
#include "sales/OutPriceQry/OutPriceQrySql.h"

#include "core/records/SysPara.h"

namespace outpriceqry {

namespace {

const salesdoc::PaperKind& kind() {
    return salesdoc::KindOf(salesdoc::Kind::Quotation);
}

} // namespace

// RowNo=1 keeps only each quotation's first row, the one that carries the total, so the grid gets
// one line per quotation.
QString BaseSql() {
    return QStringLiteral("select distinct Price_State,Price_No,Price_Date,oBizType_ID,oBizType_Name,"
                          "ClientType_ID,ClientType_Name,Client_ID2,Client_Name,Price_Name,Sum_Amt,Input_Man,"
                          "Input_Date,Remark from V_aOutPrice where RowNo=1");
}

// The "where 1=1" lets the caller append its " and …" conditions for the number and unit without a
// special first case.
QString LineBaseSql() {
    return QStringLiteral("select RowNo,Material_ID,Material_Name,Price_Num,Retail_Price,Out_Agio,UnitPrice"
                          ",FitPrice,Material_Pattern,Color_Name,Create_Addr,MaterialUnit_Name,Row_Remark,"
                          "MaterialBigType_Name,MaterialTinyType_Name,"
                          "MidType_Name,CurOut_Amt,Sell_Amt from V_aOutPrice where 1=1");
}

QList<QueryField> Fields() {
    return {
        {"Price_State", "报价单状态"},
        {"Price_No", "报价单号"},
        {"Price_Date", "报价日期", 2},
        {"oBizType_Name", "业务类型", 1},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Name", "客户名称", 1},
        {"Price_Name", "负责人"},
        {"Sum_Amt", "金额合计", 4},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"Client_ID2", "客户编号", 0, false},
        {"oBizType_ID", "业务类型编号", 0, false},
        {"ClientType_ID", "客户类别编号", 0, false},
    };
}

QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para) {
    return paperqry::PaperLineLabels(
        {"RowNo", "Material_ID", "Material_Name", "Material_Pattern", "MaterialUnit_Name", "Create_Addr",
         "Price_Num", "Retail_Price", "Sell_Amt", "Out_Agio", "UnitPrice", "CurOut_Amt", "FitPrice",
         "Row_Remark", "MaterialBigType_Name", "MidType_Name", "MaterialTinyType_Name", "Color_Name"},
        para);
}

// Only the trimmed state word decides, and the admin flag is ignored. Any state but stateDelivered
// turns on the first three commands, and the fourth is always on; for example "已出库 " gives {false,
// false, false, true}.
paperqry::PaperCommands CommandsByState(const QString& stateWord, bool) {
    const bool open = stateWord.trimmed() != stateDelivered;
    return {open, open, open, true};
}

QString BuildPaperDeleteSql(const QString& number, const QString& unit) {
    return paperqry::BuildPaperDeleteSql(kind(), number, unit);
}

TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner) {
    return paperqry::BuildPaperDeleteRequest(kind(), number, unit, runner);
}

const paperqry::PaperQueryStatements& Statements() {
    // Built once on first use and shared by every window. The strings name the state, number and
    // date columns, then the date range caption.
    static const paperqry::PaperQueryStatements statements{
        salesdoc::Kind::Quotation, &BaseSql,      &LineBaseSql, &Fields,      &LineLabels,
        &CommandsByState,          "Price_State", "Price_No",   "Price_Date", "报价日期 从"};
    return statements;
}

} // namespace outpriceqry
