/*
 * Builds the SQL text of the data clearing without touching the database. Whole groups of tables
 * are emptied with statements joined by the current dialect's separator, and settled bills in a
 * PruneRange are pruned from aOutMemo and aAuditor. Outbound pruning needs its steps in order. The
 * amount-mode fix runs first, so rows with a NULL AmtMode_ID can pass the condition's AmtMode_ID
 * tests. The score groups are then read and carried forward with BuildScoreRowsSql, numbered from
 * BuildNextOrderIdSql and BuildMaxScoreNoSql. The delete comes last, because it removes the rows
 * the groups are summed from.
 */
#include "maint/ClearDB/ClearDBSql.h"

#include "core/sql/SqlLang.h"
#include "core/text/TextHelpers.h"
#include "platform/db/SqlText.h"

namespace maint {

namespace {

// Kinds '1', '3' and '5' decide both whether the Gsp button shows and whether AllInfo also empties
// the GSP tables.
bool clearSellsDrugs(QChar productKind) {
    return productKind == '1' || productKind == '3' || productKind == '5';
}

// Shared by the Gsp group and AllInfo, so both empty the same five tables.
const QStringList clearGspTables = {"gEquipment", "gNotQuaMedi", "gStoreRec", "gTrainRec", "gMediCare"};

// Mode 'D' never adds the goods and class tables; kind '4' still adds bSettle.
QString businessClearSql(QChar productKind) {
    return BuildEmptyTablesSql(BusinessTables('D', productKind));
}

// Every statement ends with the dialect's separator, so pieces from different builders can be
// concatenated into one text.
QString clearStatement(const QString& sql) {
    return sql + TSQLLang.StmtSeparator;
}

} // namespace

QStringList BusinessTables(QChar mode, QChar productKind) {
    QStringList tables = {"aAuditor", "aIntegral", "aOutMemo", "aCheck",      "aShouldGet", "aSupplierPay",
                          "aComeAmt", "aGoAmt",    "aIndent",  "aReceipt",    "aOutPrice",  "aPact",
                          "aHold",    "sLog",      "skLog",    "r_ShouldGet", "rSalePrize", "aCraft"};
    // Any mode other than 'M' gives only the eighteen base tables.
    if (mode == 'M')
        tables << "cMaterialBigType"
               << "cMidType"
               << "cMaterialTinyType"
               << "aMaterial";
    if (productKind == '4')
        tables << "bSettle";
    return tables;
}

QString BuildEmptyTablesSql(const QStringList& tables) {
    // An empty list yields an empty string, not an empty statement.
    QString sql;
    for (const QString& table : tables)
        sql += clearStatement(TSQLLang.ClearTable + table);
    return sql;
}

QString ClearButtonName(ClearGroup group) {
    switch (group) {
    case ClearGroup::StockReset:
        return "Button2";
    case ClearGroup::Business:
        return "btnBiz";
    case ClearGroup::Supplier:
        return "btnSupplier";
    case ClearGroup::Client:
        return "btnClient";
    case ClearGroup::Gsp:
        return "btnGSP";
    case ClearGroup::CashFlow:
        return "btnCashFlow";
    case ClearGroup::Fix:
        return "btnFix";
    case ClearGroup::CarPre:
        return "btnCarPre";
    case ClearGroup::AllInfo:
        return "btnComUnit";
    }
    // Reached only for a value outside the enum, giving an empty name.
    return {};
}

bool ClearButtonVisible(ClearGroup group, QChar productKind, const QString& hideCharge) {
    switch (group) {
    case ClearGroup::Gsp:
        return clearSellsDrugs(productKind);
    case ClearGroup::CashFlow:
        // Only exactly "Y" hides the button; an empty or any other value shows it.
        return hideCharge != "Y";
    case ClearGroup::Fix:
    case ClearGroup::CarPre:
        return productKind == '4';
    default:
        return true;
    }
}

QString ClearQuestion(ClearGroup group, QChar productKind) {
    switch (group) {
    case ClearGroup::StockReset:
        return "确实要将库存数全部清0吗？";
    case ClearGroup::Business:
        // With kind '4' the settlement item is inserted into the list, matching bSettle being
        // emptied for that kind.
        return QString("确实要清除业务〔包括入库、出库") + (productKind == '4' ? "、结算" : "") +
               "、财务、操作日志〕信息吗？";
    case ClearGroup::Supplier:
        return "确实要清除 供应商 信息吗？\r\n注：采购、销售、财务等信息也将被同时清除";
    case ClearGroup::Client:
        return "确实要清除 客户 信息吗？\r\n注：销售、收入等信息也将被同时清除";
    case ClearGroup::Gsp:
        return "确实要清除 GSP 数据吗？";
    case ClearGroup::CashFlow:
        return "确实要清除 现金流水 记录吗？";
    case ClearGroup::Fix:
        return "确实要清除 报修 信息吗？\r\n注：领料出库、结算、财务信息将被同时清除";
    case ClearGroup::CarPre:
        return "确实要清除 车辆订购 信息吗？";
    case ClearGroup::AllInfo:
        return "确实要清除 所有信息 吗？\r\n注：除代码表之外的所有数据都将被清除";
    }
    return {};
}

QString BuildClearSql(ClearGroup group, QChar productKind) {
    switch (group) {
    case ClearGroup::StockReset:
        // No table is emptied. Each aAuditor row's Out_Num becomes its In_Num, so no row keeps
        // In_Num<>Out_Num, the test that BuildInDeleteSql uses to keep bills.
        return clearStatement(" update aAuditor set Out_Num=In_Num ");
    case ClearGroup::Business:
        return businessClearSql(productKind);
    case ClearGroup::Supplier:
        // The business tables come first, then the supplier table.
        return businessClearSql(productKind) + BuildEmptyTablesSql({"cSupplierCom"});
    case ClearGroup::Client: {
        QStringList tables = {"aIntegral", "aOutMemo", "aShouldGet", "aComeAmt",   "aOutPrice",
                              "aPact",     "aHold",    "sLog",       "r_ShouldGet"};
        if (productKind == '4')
            tables << "bSettle";
        tables << "aCardInAmt"
               << "aClient";
        // Out_Num is zeroed on every aAuditor row before the client tables are emptied in list
        // order, with aClient last.
        return clearStatement(" update aAuditor set Out_Num=0 ") + BuildEmptyTablesSql(tables);
    }
    case ClearGroup::Gsp:
        return BuildEmptyTablesSql(clearGspTables);
    case ClearGroup::CashFlow:
        return BuildEmptyTablesSql({"aCashFlow"});
    case ClearGroup::Fix:
        // Empties bSettle whatever the product kind, unlike Business, which does so only for kind
        // '4'.
        return BuildEmptyTablesSql({"bCarSubFix", "bCarFix", "bSettle", "aIntegral", "aOutMemo", "aComeAmt",
                                    "aShouldGet", "r_ShouldGet"});
    case ClearGroup::CarPre:
        return BuildEmptyTablesSql({"bCarPre"});
    case ClearGroup::AllInfo: {
        QStringList tables = {"cComUnit", "aStuff", "cSupplierCom", "aClient"};
        if (clearSellsDrugs(productKind))
            tables << clearGspTables;
        if (productKind == '4')
            tables << "bCarSubFix"
                   << "bCarFix"
                   << "bCarPre";
        // The business tables come first; for kind '4' bSettle arrives through businessClearSql,
        // and the car tables are added after the units.
        return businessClearSql(productKind) + BuildEmptyTablesSql(tables);
    }
    }
    return {};
}

// In SQL a NULL AmtMode_ID fails both <> tests, so such bills are left out unless
// BuildOutAmtModeFixSql ran first. The text opens with " and " so it can follow "where 1=1".
QString BuildOutConditionSql(const PruneRange& range) {
    return " and ComUnit_ID=" + db::quote(range.unit) + " and PerOut_Date between " + db::quote(range.start) +
           " and " + db::quote(range.end) + " and AmtMode_ID<>0 and AmtMode_ID<>5 " +
           (range.needAudit ? " and Audit_State='V' " : "");
}

QString BuildOutAmtModeFixSql(const PruneRange& range) {
    // Only bills with no amount mode whose should and real amounts are equal are set to mode 1.
    // Other NULL rows stay excluded from pruning.
    return " update aOutMemo set AmtMode_ID=1 where AmtMode_ID is NULL and OShould_AMT=OReal_AMT  and "
           "ComUnit_ID=" +
           db::quote(range.unit) + " and PerOut_Date between " + db::quote(range.start) + " and " +
           db::quote(range.end);
}

QString BuildBillType7CountSql() {
    return "select count(*) from coBillType where oBillType_ID=7 ";
}

// The insert has no existence check of its own. Run it only when BuildBillType7CountSql returns
// zero.
QString BuildBillType7Sql() {
    return "insert into coBillType(oBillType_ID,oBillType_Name) values(7,'清库前历史积分')";
}

QString BuildScoreGroupsSql(const QString& condition) {
    // The column order is the contract with BuildScoreRowSql: four key fields at indices 0 to 3,
    // then the seven sums at indices 4 to 10.
    return "select ClientType_ID,Client_ID2,Leaguer_Card,Client_Name,sum(Product_AddCent) as "
           "Product_AddCent,sum(Halve_Enjoyment) as Halve_Enjoyment,sum(Other_AddCent) as "
           "Other_AddCent,sum(Individual_Integral) as Individual_Integral,sum(Enlist_AddCent) as "
           "Enlist_AddCent,sum(Integral_Consume) as Integral_Consume,sum(Balance_Integral) as "
           "Balance_Integral from aOutmemo where 1=1 " +
           condition + " group by ClientType_ID,Client_ID2,Leaguer_Card,Client_Name";
}

QString BuildNextOrderIdSql(const QString& unit) {
    return "select max(Order_ID)+1 from aOutMemo where ComUnit_ID=" + db::quote(unit);
}

QString BuildMaxScoreNoSql(const QString& unit, bool firebird) {
    // The tail is the seven characters after the six-character "LS-JF-" prefix. For
    // "LS-JF-0000012" both dialects give "0000012".
    const QString tail = firebird ? "max(SUBSTRING(OutBase_No from 7 for 7))" : "max(right(OutBase_No,7))";
    return "select " + tail + " from aOutMemo where ComUnit_ID=" + db::quote(unit) +
           " and OutBase_No like 'LS-JF-%' ";
}

QString BuildScoreRowSql(const QString& unit, const QString& orderId, const QString& billNo,
                         const QString& workDate, const QStringList& values) {
    // values: type, client, card, name, then the seven sums.
    QStringList sums;
    // Indices 4 to 10 hold the seven sums. A missing index yields an empty string through
    // QStringList::value, which is quoted as ''.
    for (int i = 4; i < 11; ++i)
        sums << db::quote(values.value(i));
    // orderId goes in unquoted. Each row is fixed as Material_ID '-1', bill type 7, amount mode 1
    // and RowNo 1, dated workDate.
    return "insert into "
           "aOutMemo(ComUnit_ID,Order_ID,Client_ID2,OutBase_No,Material_ID,In_Date,Product_AddCent,"
           "Halve_Enjoyment,Other_AddCent,Individual_Integral,Enlist_AddCent,Integral_Consume,Balance_"
           "Integral,"
           "oBillType_ID,AmtMode_ID,ClientType_ID,Leaguer_Card,Client_Name,RowNo) values(" +
           db::quote(unit) + "," + orderId + "," + db::quote(values.value(1)) + "," + db::quote(billNo) +
           ",'-1'," + db::quote(workDate) + "," + sums.join(",") + ",7,1," + db::quote(values.value(0)) +
           "," + db::quote(values.value(2)) + "," + db::quote(values.value(3)) + ",1)";
}

QStringList BuildScoreRowsSql(const QString& unit, const QString& nextOrderId, const QString& lastTail,
                              const QString& workDate, const QList<QStringList>& groups) {
    // For example, "41" with two groups gives Order_IDs 41 and 42. Non-numeric text converts to 0
    // through QString::toLongLong.
    qlonglong orderId = nextOrderId.isEmpty() ? 1 : nextOrderId.toLongLong();
    QString tail = lastTail;
    QStringList rows;
    for (const QStringList& values : groups) {
        // The tail is advanced before each row, so the first row takes the number after lastTail
        // rather than lastTail itself.
        tail = TMVars::IncrementNumberPadded(tail, 7);
        rows << BuildScoreRowSql(unit, QString::number(orderId++), "LS-JF-" + tail, workDate, values);
    }
    return rows;
}

QString BuildOutDeleteSql(const QString& condition) {
    return "delete from aOutMemo where 1=1 " + condition;
}

QString BuildInAmtModeFixSql(const PruneRange& range) {
    return " update aAuditor set AmtMode_ID=1 where AmtMode_ID is NULL and Should_AMT=Real_AMT  and "
           "ComUnit_ID=" +
           db::quote(range.unit) + " and In_Date between " + db::quote(range.start) + " and " +
           db::quote(range.end);
}

QString BuildInConditionSql(const PruneRange& range) {
    return " and ComUnit_ID=" + db::quote(range.unit) + " and In_Date between " + db::quote(range.start) +
           " and " + db::quote(range.end) + " and AmtMode_ID<>0 and AmtMode_ID<>5 " +
           (range.needAudit ? " and Audit_State='V' " : "");
}

QString BuildInDeleteSql(const QString& condition) {
    // A bill is kept whole if any of its lines in the range has In_Num<>Out_Num. The subquery
    // repeats the condition, so only lines in the range count.
    return "delete from aAuditor where 1=1 " + condition +
           " and InWare_No not in (select distinct InWare_No from aAuditor where 1=1 " + condition +
           " and In_Num<>Out_Num ) ";
}

} // namespace maint
