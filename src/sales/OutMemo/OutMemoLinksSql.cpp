/*
 * Builds the SQL that links an outbound bill to the repair shop's records and copies batch data
 * between aAuditor rows. BuildRepairLinksSql walks the bill's stored lines and asks BuildSettleSql
 * and BuildCarSubFixSql for one procedure call each, keeping the non-empty ones. The batch-copy
 * builders supply the queries and updates that CopyBatchToReceivingRows runs in sequence.
 * Procedure calls are spelled through TSQLLang, so one builder serves both database dialects.
 */
#include "sales/OutMemo/OutMemoLinksSql.h"

#include "core/sql/SqlLang.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoSaveSql.h"

namespace outmemo {

namespace links_sql {

// The procedures' number parameters take no blank and no separator.
QString number(const QString& text) {
    // Example: blank text gives '0'. The value is quoted even though it is a number.
    const QString plain = TMVars::VariantToNumberText(text).trimmed();
    return db::quote(plain.isEmpty() ? QStringLiteral("0") : plain);
}

bool service(const CheckLine& line) {
    // The match is trimmed but case-sensitive, so only an upper-case FW prefix counts.
    return line.iID.trimmed().startsWith(QLatin1String("FW"));
}

QString lotRow(const QString& unit, const QString& listNo, const QString& inWareNo, const QString& goods) {
    // Keys one lot row by list number, in-ware number, goods and unit.
    return " where List_No=" + db::quote(listNo) + " and InWare_No=" + db::quote(inWareNo) +
           " and Material_ID=" + db::quote(goods) + " and ComUnit_ID=" + db::quote(unit) + " ";
}

bool blankDate(const QString& date) {
    const QString d = date.trimmed();
    // A blank date and the placeholder date that CheckLines fills in on Firebird both count as no
    // date.
    return d.isEmpty() || d.startsWith(QLatin1String("1900-01-01"));
}

} // namespace links_sql

QString ProcedureCallSql(const QString& name, const QStringList& arguments) {
    // The exec keyword and the argument brackets come from TSQLLang, so the call text follows the
    // current dialect.
    return TSQLLang.ExecWord + name + " " + TSQLLang.ArgsOpen + arguments.join(',') + TSQLLang.ArgsClose;
}

QString BuildCarSubFixSql(const RepairLinkBill& bill, const CheckLine& line) {
    const QString order = bill.fixNo.trimmed();
    // Only service lines of a car-repair bill that has a repair order and no store fixing get a
    // call. Every other case returns empty, and the caller drops it.
    if (!bill.carRepair || bill.storeFix || order.isEmpty() || !links_sql::service(line))
        return {};
    using db::quote;
    return ProcedureCallSql("P_bCarSubFix",
                            {quote(bill.unitId), quote(order), "-1", quote(line.iID.trimmed()),
                             quote(line.iName), quote(QString()), quote(line.iRow_Remark), quote("N"),
                             links_sql::number(line.iOut_UnitPrice), quote(QString())});
}

QString BuildSettleSql(const RepairLinkBill& bill, const CheckLine& line) {
    // This call needs car repair, store fixing and a settled bill all together. So for any line,
    // at most one of this builder and BuildCarSubFixSql yields a call.
    if (!bill.carRepair || !bill.storeFix || !bill.settled)
        return {};
    using db::quote;
    using links_sql::number;
    // A line with an Order_ID already exists in the database and is sent as E with its id. A new
    // line is sent as A with -1.
    const bool saved = !line.iOrder_ID.trimmed().isEmpty();
    const QString empty = quote(QString());
    // The arguments are positional, so inserting or moving one shifts every parameter after it.
    return ProcedureCallSql("P_bSettle", {quote(saved ? "E" : "A"),
                                          quote(bill.unitId),
                                          quote(bill.number.trimmed()),
                                          "-1",
                                          quote(line.iID.trimmed()),
                                          number(line.iNum),
                                          number(line.iOut_UnitPrice),
                                          quote(line.iRow_Remark),
                                          quote(bill.operatorName),
                                          quote(bill.saveTime),
                                          number({}),
                                          saved ? number(line.iOrder_ID) : QStringLiteral("-1"),
                                          number(line.iRetail_Price),
                                          number(line.iOut_Agio),
                                          number({}),
                                          empty,
                                          number({}),
                                          quote(bill.clientId),
                                          number(line.iStorePos_ID),
                                          quote(bill.handler),
                                          empty,
                                          empty,
                                          empty,
                                          quote(bill.fixNo.trimmed()),
                                          quote(bill.carType),
                                          quote(bill.carNo),
                                          number(bill.carKm),
                                          quote(bill.workMan),
                                          quote(bill.outDate),
                                          number(bill.amtModeId),
                                          number({}),
                                          number({})});
}

QStringList BuildRepairLinksSql(const RepairLinkBill& bill) {
    QStringList sql;
    for (const CheckLine& line : bill.lines) {
        // IsStoredLine decides which lines are saved, and only those lines get links.
        if (!IsStoredLine(line))
            continue;
        // The settle call comes before the repair sub-fix call in the list, and empty results are
        // dropped.
        for (const QString& statement : {BuildSettleSql(bill, line), BuildCarSubFixSql(bill, line)})
            if (!statement.isEmpty())
                sql << statement;
    }
    return sql;
}

QString BuildSettledCountSql(const QString& unit, const QString& number) {
    return "select count(*) from bSettle where ComUnit_ID=" + db::quote(unit) +
           " and Settle_No=" + db::quote(number.trimmed()) + " ";
}

QString BuildReceivingRowsLackingBatchSql(const QString& number, const QString& receivingUnit) {
    // Column order matters here. The form reads goods at 0, the list and in-ware numbers at 1 and
    // 2, and the five batch fields from 3 onward.
    return "select Material_ID,List_No,InWare_No,Batch_No,Create_Date,Valid_Date,Face_Quali,Chk_Conclu,"
           "In_Num,Unit_Price from aAuditor where HeadOutBase_No=" +
           db::quote(number.trimmed()) + " and ComUnit_ID=" + db::quote(receivingUnit) +
           " and (Batch_No='' or Create_Date=" + db::quote(TSQLLang.EmptyDate) + " or Valid_Date='') ";
}

QString BuildIssuedLotSql(const QString& unit, const QString& number, const QString& goods,
                          const QString& batch) {
    return "select OutList_No,OutInWare_No from aOutMemo where OutBase_No=" + db::quote(number.trimmed()) +
           " and Material_ID=" + db::quote(goods) + " and Batch_No=" + db::quote(batch) +
           " and ComUnit_ID=" + db::quote(unit) + " ";
}

QString BuildLotBatchSql(const QString& unit, const QString& listNo, const QString& inWareNo,
                         const QString& goods) {
    return "select Batch_No,Create_Date,Valid_Date,Face_Quali,Chk_Conclu from aAuditor" +
           links_sql::lotRow(unit, listNo, inWareNo, goods);
}

QStringList BuildBatchCopySql(const QString& receivingUnit, const QString& listNo, const QString& inWareNo,
                              const QString& goods, const BatchData& row, const BatchData& lot) {
    const QString where = links_sql::lotRow(receivingUnit, listNo, inWareNo, goods);
    QStringList sql;
    // Appends an update only when the receiving row lacks the field and the lot has a non-blank
    // value. Every update shares the same where clause.
    const auto fill = [&](const char* column, const QString& from, bool lacking) {
        if (lacking && !from.trimmed().isEmpty())
            sql << " update aAuditor set " + QString::fromLatin1(column) + "=" + db::quote(from.trimmed()) +
                       where;
    };
    fill("Batch_No", lot.batchNo, row.batchNo.trimmed().isEmpty());
    // A placeholder production date on the lot is turned into blank, so it is never copied.
    fill("Create_Date", links_sql::blankDate(lot.createDate) ? QString() : lot.createDate,
         links_sql::blankDate(row.createDate));
    fill("Valid_Date", lot.validDate, row.validDate.trimmed().isEmpty());
    fill("Face_Quali", lot.faceQuali, row.faceQuali.trimmed().isEmpty());
    fill("Chk_Conclu", lot.chkConclu, row.chkConclu.trimmed().isEmpty());
    // The list may be empty when the lot has nothing the row lacks. Example: if the row's batch is
    // blank, the lot's batch is "B7" and everything else is filled, the result is one update of
    // Batch_No.
    return sql;
}

} // namespace outmemo
