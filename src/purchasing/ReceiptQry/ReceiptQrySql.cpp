/*
 * Statement text for the receipt query. It covers the list and line bases over V_aReceipt; the
 * line, range, use-count, store-count and delete statements, all filtered by unit; the delete
 * request, which also frees the answered order when no other receipt answers it; the command
 * states for each state word; and the column rules drawn from the parameters and the price rights.
 * Values enter the statements only through db::quote.
 */
#include "purchasing/ReceiptQry/ReceiptQrySql.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "documents/QueryWindow/QueryWindowSql.h"
#include "maint/Conditions/QueryConditions.h"
#include "platform/db/SqlText.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"

namespace purchasing {

namespace {

bool receiptSwitch(const QString& value) {
    // Only exact "Y" counts as on; empty, lowercase or padded values count as off.
    return value == QLatin1String("Y");
}

// The unit's other receipts that answer the order.
QString otherAnswersSql(const QString& receiptNo, const QString& orderNo, const QString& unit) {
    // The trailing space lets callers wrap the statement in count(*) or if not exists.
    return "select * from aReceipt where ComUnit_ID=" + db::quote(unit) +
           " and InDent_No=" + db::quote(orderNo) + " and Receipt_No<>" + db::quote(receiptNo) + " ";
}

} // namespace

// Each designed line ends with its line break.
QString ReceiptBaseSql() {
    return QStringLiteral(" select distinct Receipt_State,Receipt_No,Self_No,Receipt_Date,\n"
                          "InDent_No,Deliver_Date,Deliver_Addr,\n"
                          " SupplierCom_Name,Should_Amt,Tax_Rate,ShouldTax_Amt,Handle_Man\n"
                          " ,Input_Man,Input_Date,Remark,SupplierCom_ID\n"
                          " from V_aReceipt where RowNo=1\n");
}

QString ReceiptLineBaseSql() {
    return QStringLiteral(
        " select "
        "RowNo,MaterialBigType_Name,MaterialTinyType_Name,Material_ID,Material_Name,MaterialUnit_Name,\n"
        " Unit_Price,In_Num,In_Amt,Material_Pattern,Tax_Rate,\n"
        " UnitPrice_Tax,InTax_Amt,Color_Name,Create_Addr,StorePos_Name,\n"
        " Bar_No,Row_Remark,MidType_Name,IsAgentSale,InI_Num,Odd_Num\n"
        " from V_aReceipt where 1=1\n");
}

QString BuildReceiptLinesSql(const QString& lineBaseSql, const QString& receiptNo, const QString& unit) {
    return lineBaseSql + " and Receipt_No=" + db::quote(receiptNo) + " and ComUnit_ID = " + db::quote(unit) +
           " ";
}

QString BuildReceiptRangeSql(const QString& unit, const QDate& begin, const QDate& end, bool ownRowsOnly,
                             const QString& operatorName) {
    QueryConditions range;
    range.addDateRange(QStringLiteral("Receipt_Date"), QStringLiteral("开单日期 从"), begin, end, false);
    // The own-rows limit applies only when ownRowsOnly is set.
    return BuildQueryWindowSql(ReceiptBaseSql(), unit, range.fragments(),
                               BuildOwnRowsLimit(ownRowsOnly, operatorName), QString());
}

QString BuildReceiptUsedCountSql(const QString& receiptNo, const QString& unit) {
    // The number is trimmed so that padded grid text still matches. A nonzero count of aAuditor
    // rows naming the receipt blocks deletion.
    return "select count(*) from aAuditor where Receipt_No=" + db::quote(receiptNo.trimmed()) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildReceiptDeleteSql(const QString& receiptNo, const QString& unit) {
    return " delete from aReceipt where Receipt_No =" + db::quote(receiptNo.trimmed()) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

TDBVar::BillSaveRequest BuildReceiptDeleteRequest(const QString& receiptNo, const QString& orderNo,
                                                  const QString& unit) {
    // Both numbers are trimmed once and captured by value, so the lambdas keep them when they run
    // later.
    const QString receipt = receiptNo.trimmed();
    const QString order = orderNo.trimmed();
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // A delete draws no number: the save passes the receipt's own, which
    // its statements name.
    request.modifyNumber = receipt;
    // Firebird reads the other answers here, under the lock; a SQL Server
    // batch asks itself.
    request.statements = [receipt, order, unit](const QString&) {
        // The receipt's own delete always comes first; without an order number, nothing else
        // follows.
        QStringList sql{BuildReceiptDeleteSql(receipt, unit)};
        if (order.isEmpty())
            return sql;
        const QString others = otherAnswersSql(receipt, order, unit);
        // On SQL Server the existence test runs inside the batch. On Firebird the other answers
        // are counted while the statements are built, and the order is freed only when that count
        // is exactly "0".
        if (!IsFirebird())
            sql << " if not exists (" + others + ") begin " + BuildFreedOrderStateSql(unit, order) + " end ";
        else if (TMVars::QueryScalarText("select count(*) from (" + others + ") answers") == "0")
            sql << BuildFreedOrderStateSql(unit, order);
        return sql;
    };
    // The question was asked outside the lock: a stock-in saved since then
    // keeps the receipt. A count that could not be read proves nothing.
    request.check = [receipt, unit](const QString&) {
        // The recheck uses the same trimmed number and unit as btnDelClick's first question.
        if (TMVars::QueryScalarText(BuildReceiptUsedCountSql(receipt, unit)) == "0")
            return TDBVar::BillSaveRefusal{};
        return TDBVar::BillSaveRefusal(receiptUsedText);
    };
    return request;
}

QString BuildReceiptStoreCountSql(const QString& receiptNo, const QString& unit) {
    // For example, rows at stores A, A and B count 2, which btnGetInforClick refuses.
    return "select count(distinct StorePos_ID) from aReceipt where Receipt_No=" +
           db::quote(receiptNo.trimmed()) + " and ComUnit_ID=" + db::quote(unit) + " ";
}

ReceiptCommandStates ReceiptCommandsByState(const QString& stateWord) {
    // The word is trimmed, so padded state text maps the same way.
    const QString word = stateWord.trimmed();
    // Full or over stock-in gives the default-constructed states; 部分入库 sets the first two flags
    // but not the third; any other word, empty included, sets all three.
    if (word == QStringLiteral("全部入库") || word == QStringLiteral("超额入库"))
        return {};
    if (word == QStringLiteral("部分入库"))
        return {true, true, false};
    return {true, true, true};
}

QList<BillInColumnRule> ReceiptGridColumnRules(const TSysParaRecord& para, const PriceRights& rights) {
    // Only the cost-price right decides these columns.
    const bool costPriceRight = rights.P1;
    const bool tax = !receiptSwitch(para.HideInTax);
    // The tax-inclusive price and amount need both tax and the cost right, Color_Name is shown
    // unless PF7 is on, and SupplierCom_ID is always hidden. For example, HideInTax "N" with P1
    // false shows Tax_Rate but hides UnitPrice_Tax, InTax_Amt, Unit_Price, In_Amt and Should_Amt.
    return {
        {true, "Bar_No", receiptSwitch(para.ScanBar)},
        {true, "Tax_Rate", tax},
        {true, "UnitPrice_Tax", tax && costPriceRight},
        {true, "InTax_Amt", tax && costPriceRight},
        {true, "IsAgentSale", receiptSwitch(para.AgentSale)},
        {true, "MidType_Name", receiptSwitch(para.FourDir)},
        {true, "Color_Name", !receiptSwitch(para.PF7)},
        {true, "Row_Remark", receiptSwitch(para.ViewRow_Remark)},
        {true, "Create_Addr", receiptSwitch(para.ViewCreate_Addr)},
        {true, "Unit_Price", costPriceRight},
        {true, "In_Amt", costPriceRight},
        {false, "Should_Amt", costPriceRight},
        {false, "SupplierCom_ID", false},
    };
}

} // namespace purchasing
