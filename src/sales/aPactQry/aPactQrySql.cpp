/*
 * Supplies the contract query's SQL texts, field labels and state rules, gathered into one static
 * PaperQueryStatements for the paper query code. Contract rows come from each contract's first
 * line in V_aPact, and lines come from the same view filtered later. The Chinese state words
 * decide which commands a contract allows and whether a modify warns.
 */
#include "sales/aPactQry/aPactQrySql.h"

#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

namespace apactqry {

namespace {

// The contract's paper kind, used by both delete builders.
const salesdoc::PaperKind& kind() {
    return salesdoc::KindOf(salesdoc::Kind::Contract);
}

} // namespace

// Each designed line ends with its line break.
QString BaseSql() {
    // RowNo=1 picks each contract's first line, the row that carries Sum_Amt.
    return QStringLiteral("select distinct Pact_No,Pact_Date,Pact_Addr,Pact_Name,oBizType_ID,oBizType_Name,\n"
                          "Pact_State,ClientType_ID,ClientType_Name,Client_ID2,Client_Name,SupplierCom_ID,"
                          "SupplierCom_Name,Sum_Amt,Duty_Name,\n"
                          "Quali_Term,Deliver_Addr,Traffic_Desc,Bad_Cacu,Pack_Recy,Check_Doubt,Bak_Serve,"
                          "Settle_Term,Pact_Affix,Fell_Duty,Bother_Solve,Other_Matter,\n"
                          "TrafficMode_ID,TrafficMode_Name,Traffic_Fee,Remark,Input_Date,Input_Man\n"
                          "from V_aPact where RowNo=1\n");
}

QString LineBaseSql() {
    // Ends in "where 1=1" so the number and unit conditions can be appended with "and".
    return QStringLiteral("select RowNo,Material_ID,Material_Name,Pact_Num,Deliver_Num,Odd_Num,Retail_Price,"
                          "Out_Agio,UnitPrice\n"
                          ",FitPrice,Material_Pattern,Color_Name,Create_Addr,MaterialUnit_Name,Row_Remark,\n"
                          "MaterialBigType_Name,MaterialTinyType_Name,\n"
                          "MidType_Name,CurOut_Amt,Sell_Amt\n"
                          "from V_aPact where 1=1\n");
}

// Each column BaseSql selects appears here exactly once, with the five id columns last.
QList<QueryField> Fields() {
    return {
        {"Pact_State", "合同状态"},
        {"Pact_No", "合同编号"},
        {"Pact_Date", "签订日期", 2},
        {"Pact_Addr", "签订地点"},
        {"ClientType_Name", "客户类别", 1},
        {"Client_Name", "需方", 1},
        {"SupplierCom_Name", "供方", 1},
        {"Sum_Amt", "金额合计", 4},
        {"Pact_Name", "合同名称"},
        {"Duty_Name", "负责人"},
        {"oBizType_Name", "业务类型", 1},
        {"Quali_Term", "质量要求和期限"},
        {"Deliver_Addr", "交（提）货地点"},
        {"Traffic_Desc", "运输及费用说明"},
        {"Bad_Cacu", "损耗及计算方法"},
        {"Pack_Recy", "包装标准"},
        {"Check_Doubt", "验收标准"},
        {"Bak_Serve", "备品及供应方法"},
        {"Settle_Term", "结算方式及期限"},
        {"Pact_Affix", "合同附件"},
        {"Fell_Duty", "违约责任"},
        {"Bother_Solve", "纠纷解决方式"},
        {"Other_Matter", "其他约定事项"},
        {"TrafficMode_Name", "货运方式名称", 1},
        {"Traffic_Fee", "运费", 4},
        {"Remark", "说明"},
        {"Input_Date", "录入日期", 2},
        {"Input_Man", "录入人"},
        {"oBizType_ID", "业务类型编号", 0, false},
        {"ClientType_ID", "客户类别编号", 0, false},
        {"Client_ID2", "客户编号", 0, false},
        {"SupplierCom_ID", "供应商编号", 0, false},
        {"TrafficMode_ID", "货运方式编号", 0, false},
    };
}

QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para) {
    // Names every column LineBaseSql selects, in display order; PaperLineLabels turns them into
    // name and label pairs using the system parameters.
    return paperqry::PaperLineLabels({"RowNo",
                                      "Material_ID",
                                      "Material_Name",
                                      "Material_Pattern",
                                      "MaterialUnit_Name",
                                      "Pact_Num",
                                      "Deliver_Num",
                                      "Odd_Num",
                                      "Retail_Price",
                                      "Sell_Amt",
                                      "Out_Agio",
                                      "UnitPrice",
                                      "CurOut_Amt",
                                      "FitPrice",
                                      "Row_Remark",
                                      "Create_Addr",
                                      "MaterialBigType_Name",
                                      "MidType_Name",
                                      "MaterialTinyType_Name",
                                      "Color_Name"},
                                     para);
}

bool ModifyNeedsWarning(const QString& stateWord) {
    const QString state = stateWord.trimmed();
    // The text is trimmed before comparing, so padded state text still matches; undelivered, empty
    // or unknown text needs no warning.
    return state == stateWhole || state == stateOver || state == statePart;
}

paperqry::PaperCommands CommandsByState(const QString& stateWord, bool admin) {
    const bool open = !ModifyNeedsWarning(stateWord);
    // Example: 部分出库 for a non-admin gives {false, false, true, true}; 全部出库 for an admin gives
    // {true, false, false, true}; 未出库 gives all true.
    return {open || admin, open, open || stateWord.trimmed() == statePart, true};
}

QString BuildPaperDeleteSql(const QString& number, const QString& unit) {
    return paperqry::BuildPaperDeleteSql(kind(), number, unit);
}

TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner) {
    return paperqry::BuildPaperDeleteRequest(kind(), number, unit, runner);
}

// "not in" over the outbound contract numbers is never true once one of them
// is NULL; "not exists" asks what is meant.
QString BuildStateResetSql(const QString& unit) {
    // Only resets to 'N'; contracts that some outbound row names keep their state.
    return "update aPact set Pact_State='N' where ComUnit_ID=" + db::quote(unit) +
           " and not exists (select 1 from aOutMemo where aOutMemo.Pact_No=aPact.Pact_No and "
           "aOutMemo.ComUnit_ID=" +
           db::quote(unit) + ") ";
}

const paperqry::PaperQueryStatements& Statements() {
    // Built on first use and shared; the function pointers and the state, number and date column
    // names go in the positional order PaperQueryStatements declares.
    static const paperqry::PaperQueryStatements statements{
        salesdoc::Kind::Contract, &BaseSql,     &LineBaseSql, &Fields,     &LineLabels,
        &CommandsByState,         "Pact_State", "Pact_No",    "Pact_Date", "签订日期 从"};
    return statements;
}

} // namespace apactqry
