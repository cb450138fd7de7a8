/*
 * Supplies the reservation query's SQL texts, column captions, line labels and state rule, and
 * gathers them into one PaperQueryStatements that the query window reads through Statements().
 * Deletion goes to the shared paper query code under the Hold kind, so the reservation rules for
 * removing a slip live there, not here.
 */
#include "sales/aHoldQry/aHoldQrySql.h"

#include "core/records/SysPara.h"

namespace aholdqry {

namespace {

const salesdoc::PaperKind& kind() {
    return salesdoc::KindOf(salesdoc::Kind::Hold);
}

} // namespace

// Each designed line ends with its line break.
QString BaseSql() {
    // The header repeats on every line of a slip, so filtering on RowNo=1 gives one row per slip,
    // the row that carries Sum_Amt; distinct collapses any rows the view still repeats.
    return QStringLiteral(
        "select distinct Hold_No,Hold_Date,StorePos_ID,StorePos_Name,oBizType_ID,oBizType_Name,\n"
        "ClientType_ID,ClientType_Name,Client_ID2,Client_Name,Duty_Name,Sum_Amt,Input_Man,\n"
        "Input_Date,Remark,Hold_State,Hold_Days\n"
        "from V_aHold where RowNo=1\n");
}

QString LineBaseSql() {
    // The "where 1=1" tail lets the caller append "and ..." conditions for the slip's number and
    // unit without checking for a first condition.
    return QStringLiteral("select RowNo,Material_ID,Material_Name,Hold_Num,Retail_Price,Out_Agio,UnitPrice\n"
                          ",FitPrice,Material_Pattern,Color_Name,Create_Addr,MaterialUnit_Name,Row_Remark,\n"
                          "MaterialBigType_Name,MaterialTinyType_Name,\n"
                          "MidType_Name,CurOut_Amt,Sell_Amt,OutH_Num,Odd_Num\n"
                          "from V_aHold where 1=1\n");
}

QList<QueryField> Fields() {
    return {
        {"Hold_State", "预留单状态"},
        {"Hold_No", "预留单号"},
        {"Hold_Date", "预留日期", 2},
        {"StorePos_Name", "仓库", 1},
        {"oBizType_Name", "业务类型", 1},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Name", "客户名称", 1},
        {"Sum_Amt", "金额合计", 4},
        {"Duty_Name", "负责人"},
        {"Hold_Days", "预留天数"},
        {"Input_Man", "录入人"},
        {"Input_Date", "录入日期", 2},
        {"Remark", "说明"},
        {"Client_ID2", "客户编号", 0, false},
        {"oBizType_ID", "业务类型编号", 0, false},
        {"ClientType_ID", "客户类别编号", 0, false},
        {"StorePos_ID", "", 0, false},
    };
}

// The labels are resolved against the system parameters, so the caller must pass the current
// TSysParaRecord.
QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para) {
    return paperqry::PaperLineLabels({"RowNo",
                                      "Material_ID",
                                      "Material_Name",
                                      "Hold_Num",
                                      "OutH_Num",
                                      "Odd_Num",
                                      "Retail_Price",
                                      "Sell_Amt",
                                      "Out_Agio",
                                      "UnitPrice",
                                      "CurOut_Amt",
                                      "FitPrice",
                                      "Material_Pattern",
                                      "Create_Addr",
                                      "MaterialUnit_Name",
                                      "Row_Remark",
                                      "MaterialBigType_Name",
                                      "MidType_Name",
                                      "MaterialTinyType_Name",
                                      "Color_Name"},
                                     para);
}

paperqry::PaperCommands CommandsByState(const QString& stateWord, bool) {
    // Trimmed so that a state padded by the view still matches the state words; an empty or
    // unknown word counts as live.
    const QString state = stateWord.trimmed();
    // Trace: "部分出库" gives live true and the second command false; "全部出库", "超额出库" and "失效" give
    // false for the first three; the last command is true in every state. The admin flag is
    // ignored.
    const bool live = state != stateWhole && state != stateOver && state != stateExpired;
    return {live, live && state != statePart, live, true};
}

QString BuildPaperDeleteSql(const QString& number, const QString& unit) {
    return paperqry::BuildPaperDeleteSql(kind(), number, unit);
}

TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner) {
    return paperqry::BuildPaperDeleteRequest(kind(), number, unit, runner);
}

QString HoldDaysRepairSql() {
    // Touches only rows whose Hold_Days is NULL, so running it on every window open changes
    // nothing the second time.
    return QStringLiteral("update aHold set Hold_Days=0 where Hold_Days is NULL ");
}

const paperqry::PaperQueryStatements& Statements() {
    // Built once on first call and shared by every window; it holds plain function pointers, the
    // state and number columns and the date caption for the range filter.
    static const paperqry::PaperQueryStatements statements{
        salesdoc::Kind::Hold, &BaseSql,     &LineBaseSql, &Fields,     &LineLabels,
        &CommandsByState,     "Hold_State", "Hold_No",    "Hold_Date", "预留日期 从"};
    return statements;
}

} // namespace aholdqry
