/*
 * Builds the report centre's inputs for a grid-report test, reruns the older
 * statement-by-statement fills of the daily balances and the journal, and turns any dataset into
 * sorted row texts for comparison. Each former fill opens a transaction on the copy connection,
 * clears its scratch table, writes one cumulative stock sum per goods item and day (rKCMemo) or
 * per journal row (rJXCMemo), then readRolledBack opens the table's read statement and rolls the
 * transaction back. runFill instead hands a fill under test to a scratch run of its own, with a
 * step callback that continues unless the test gives one.
 */
#include "reports/GridReports/GridBalancesFixture.h"

#include "finance/Scratch/ScratchRun.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptParams.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

#include <gtest/gtest.h>

namespace gridbalancestest {

// Starts from the current BeginRpt parameters and overrides only the two audit switches; the unit
// is always "01", and skipZero is handed over as printZero.
reports::RunTexts textsOf(const QString& reportName, const Fields& fields) {
    reports::BeginRptParams params = reports::CurrentBeginRptParams();
    params.needAudit = fields.needAudit;
    params.needInAudit = fields.needInAudit;
    reports::ConditionValues values;
    values.unit = "01";
    values.start = fields.start;
    values.end = fields.end;
    values.bigClass = fields.bigClass;
    values.goods = fields.goods;
    values.store = fields.store;
    values.notFW = fields.notFW;
    values.printZero = fields.skipZero;
    return reports::BuildRunTexts(reportName, reports::ReportConditions(QLatin1Char('A'), reportName, params),
                                  values, params);
}

reports::gridreports::GridReportRequest requestOf(const Fields& fields) {
    reports::gridreports::GridReportRequest request;
    request.unit = "01";
    request.bigClass = fields.bigClass;
    request.goods = fields.goods;
    request.start = fields.start;
    request.end = fields.end;
    // A fixed day, so no result depends on the clock.
    request.today = QDate(2026, 12, 16);
    request.skipZero = fields.skipZero;
    request.goodsWord = "药品";
    return request;
}

// A NULL prints as "-"; a time of exactly midnight prints as a date alone, so date and datetime
// columns of the same day compare equal.
QString valueText(const QString& column, const QVariant& value) {
    if (value.isNull())
        return "-";
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString("yyyy-MM-dd");
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        return at.toString(at.time() == QTime(0, 0) ? "yyyy-MM-dd" : "yyyy-MM-dd hh:mm:ss");
    }
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
        // A column ending in "Amt" is rounded to the cent, e.g. 44.4 gives "44.40"; any other
        // number gets four decimals, so 3 gives "3.0000".
        if (column.endsWith("Amt", Qt::CaseInsensitive))
            return QString::number(qRound64(value.toDouble() * 100) / 100.0, 'f', 2);
        return QString::number(qRound64(value.toDouble() * 10000) / 10000.0, 'f', 4);
    default:
        // Trimming makes a fixed-width text with trailing blanks compare equal to the bare value.
        return value.toString().trimmed();
    }
}

QStringList rowTexts(const db::Dataset& rows, const QStringList& columns) {
    db::Dataset read = rows;
    QStringList texts;
    for (read.first(); !read.eof(); read.next()) {
        QStringList values;
        for (const QString& column : columns) {
            // A missing column fails the test, but its value is still read so the remaining
            // columns are reported.
            EXPECT_GE(read.fieldIndex(column), 0) << column.toStdString();
            values << valueText(column, read.value(column));
        }
        texts << values.join(' ');
    }
    // Sorting makes the comparison independent of the order the statement returns rows in.
    texts.sort();
    return texts;
}

// A number as the former fills wrote a difference into their statements.
QString numberText(double value) {
    // Fifteen significant digits without trailing zeros, so 4 - 3 is written as "1" and 1.5 as
    // "1.5".
    return QString::number(value, 'g', 15);
}

} // namespace gridbalancestest

using gridbalancestest::numberText;

bool GridBalancesFixture::runFill(Fill fill, const reports::RunTexts& texts,
                                  const reports::gridreports::GridReportRequest& request, db::Dataset& rows,
                                  reports::gridreports::FillStep step) {
    // An empty step becomes one that always answers true, so every step goes on.
    if (!step)
        step = [](const QString&, int) { return true; };
    // The result is RunScratchReport's; the fill writes its window's rows into `rows`.
    return TDBVar::RunScratchReport(
        [&](TDBVar::ScratchRun& run) { return fill(run, texts, request, step, rows); });
}

std::pair<double, double> GridBalancesFixture::sums(const QString& sql) {
    QSqlQuery query(database.copy.connection());
    EXPECT_TRUE(query.exec(sql) && query.next())
        << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return {query.value(0).toDouble(), query.value(1).toDouble()};
}

db::Dataset GridBalancesFixture::readRolledBack(const QString& sql) {
    db::Dataset rows(database.copy.connection());
    // The rows are opened before the rollback, so the dataset holds what the fill wrote, while the
    // rollback leaves the ledger as committed for the next fill.
    rows.setSql(sql);
    EXPECT_TRUE(rows.open()) << rows.lastError().toStdString();
    EXPECT_TRUE(database.copy.connection().rollback());
    return rows;
}

db::Dataset GridBalancesFixture::formerDailyBalances(const reports::RunTexts& t,
                                                     const reports::gridreports::GridReportRequest& r) {
    // This transaction stays open until readRolledBack ends it, so the two must run in that order.
    EXPECT_TRUE(database.copy.connection().transaction());
    const QString unitWhere = " and a.ComUnit_ID=" + db::quote(r.unit) + " ";
    exec(" delete from " + QString(" rKCMemo "));
    QStringList ids;
    {
        QSqlQuery list(database.copy.connection());
        // Only in-use goods that pass the common condition, optionally one goods item, and whose
        // big type is not FW.
        const QString sql = "select b.Material_ID from aMaterial b where b.Use_Flag = 'Y' " + t.CommonWhere +
                            (r.goods.isEmpty() ? QString() : " and b.Material_ID=" + db::quote(r.goods)) +
                            " and b.Material_BigType<>'FW' ";
        EXPECT_TRUE(list.exec(sql)) << list.lastError().text().toStdString();
        while (list.next())
            ids << list.value(0).toString();
    }
    for (const QString& id : ids) {
        // One balance per goods item for every day from start to end inclusive, each summing all
        // stock-ins and sales up to and including that day.
        for (QDate day = r.start; day <= r.end; day = day.addDays(1)) {
            const QString d = day.toString("yyyy-MM-dd");
            const auto [inNum, inAmt] =
                sums(" select sum(a.In_Num),sum(a.In_Num*a.Unit_Price) from aAuditor a where a.Material_ID=" +
                     db::quote(id) + " and a.In_Date<=" + db::quote(d) + " " + unitWhere + t.InAuditWhere +
                     t.InStoreWhere);
            const auto [outNum, outAmt] = sums(" select sum(a.PerOut_Num),sum(a.PerOut_Num*a.Unit_Price) "
                                               "from aOutMemo a  where a.Material_ID=" +
                                               db::quote(id) + " and a.PerOut_Date<=" + db::quote(d) +
                                               unitWhere + t.OutAuditWhere + t.OutStoreWhere);
            // With skipZero, a day whose stock-in quantity equals its sold quantity writes no row.
            if (r.skipZero && inNum == outNum)
                continue;
            exec(" insert into rKCMemo(Biz_Date,Material_ID,Ku_Num,Ku_Amt) values(" + db::quote(d) + "," +
                 db::quote(id) + "," + numberText(inNum - outNum) + "," + numberText(inAmt - outAmt) + ")");
        }
    }
    // A zero quantity forces a zero amount, e.g. 4 in at 10.35 and 4 out at 10.2 would otherwise
    // leave 0.6.
    exec("update rKCMemo set Ku_Amt=0 where Ku_Num=0;");
    return readRolledBack(reports::gridreports::KCMemoReadSql());
}

db::Dataset GridBalancesFixture::formerJournal(const reports::RunTexts& t,
                                               const reports::gridreports::GridReportRequest& r) {
    EXPECT_TRUE(database.copy.connection().transaction());
    const QString unitWhere = " and a.ComUnit_ID=" + db::quote(r.unit) + " ";
    const QString common =
        t.CommonWhere + (r.goods.isEmpty() ? QString() : " and b.Material_ID=" + db::quote(r.goods));
    exec(" delete from " + QString(" rJXCMemo "));
    {
        QSqlQuery select(database.copy.connection());
        // One 'I' row per date and goods item summing stock-ins at Unit_Price and one 'O' row
        // summing sales at Out_UnitPrice, both within the date range; the stock columns start at 0
        // and are set below.
        const QString sql =
            " select a.In_Date,a.Material_ID,'I',sum(In_Num),sum(In_Num*Unit_Price),0,0 from aAuditor a"
            " left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 " +
            common + t.InDateWhere + t.InAuditWhere + t.InStoreWhere + t.NoServiceWhere +
            " group by a.In_Date,a.Material_ID union all"
            " select a.PerOut_Date,a.Material_ID,'O',sum(PerOut_Num),sum(PerOut_Num*Out_UnitPrice),0,0 from "
            "aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 " +
            common + t.OutDateWhere + t.OutAuditWhere + t.OutStoreWhere + t.NoServiceWhere +
            " group by a.PerOut_Date,a.Material_ID";
        EXPECT_TRUE(select.exec(sql)) << select.lastError().text().toStdString();
        QSqlQuery insert(database.copy.connection());
        insert.prepare(
            "insert into rJXCMemo(ListNo,Biz_Date,Material_ID,BillType_Name,Biz_Num,Biz_Amt,Ku_Num,"
            "Ku_Amt) values(?,?,?,?,?,?,?,?)");
        // ListNo counts from 1 in the select's order, and the select's seven columns fill the
        // remaining seven parameters in turn.
        for (int listNo = 1; select.next(); ++listNo) {
            insert.bindValue(0, listNo);
            for (int i = 0; i < 7; ++i)
                insert.bindValue(i + 1, select.value(i));
            EXPECT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }
    struct Row {
        QString listNo, date, goods, kind;
    };
    QList<Row> rows;
    {
        QSqlQuery list(database.copy.connection());
        // Rows are revisited by date, goods item, kind and ListNo, and each date is formatted as
        // it is quoted back into the sums.
        EXPECT_TRUE(list.exec("select ListNo,Biz_Date,Material_ID,BillType_Name from rJXCMemo order by "
                              "Biz_Date,Material_ID,BillType_Name,ListNo "));
        while (list.next()) {
            const QDateTime at = list.value(1).toDateTime();
            rows.append({list.value(0).toString(),
                         at.toString(at.time() == QTime(0, 0) ? "yyyy-MM-dd" : "yyyy-MM-dd hh:mm:ss"),
                         list.value(2).toString(), list.value(3).toString().trimmed()});
        }
    }
    // An 'O' row counts that day's sales and an 'I' row does not; with nothing earlier, 4 in and 3
    // out on one day give 4 on the 'I' row and 1 on the 'O' row.
    for (const Row& row : rows) {
        const auto [inNum, inAmt] =
            sums(" select sum(a.In_Num),sum(a.In_Num*a.Unit_Price) from aAuditor a where a.Material_ID=" +
                 db::quote(row.goods) + " and a.In_Date<" + "=" + db::quote(row.date) + " " + unitWhere +
                 t.InAuditWhere + t.InStoreWhere);
        const auto [outNum, outAmt] = sums(
            " select sum(a.PerOut_Num),sum(a.PerOut_Num*a.Unit_Price) from aOutMemo a  where a.Material_ID=" +
            db::quote(row.goods) + " and a.PerOut_Date<" + (row.kind == "O" ? "=" : "") +
            db::quote(row.date) + unitWhere + t.OutAuditWhere + t.OutStoreWhere);
        // ListNo and kind together pick out the single row to update.
        exec(" update rJXCMemo set Ku_Num=" + numberText(inNum - outNum) +
             ",Ku_Amt=" + numberText(inAmt - outAmt) + " where ListNo=" + db::quote(row.listNo) +
             " and BillType_Name=" + db::quote(row.kind) + " ");
    }
    exec("update rJXCMemo set Ku_Amt=0 where Ku_Num=0;");
    return readRolledBack(reports::gridreports::JXCMemoReadSql());
}

int GridBalancesFixture::committedRows(const QString& table) {
    return committedValue("select count(*) from " + table).toInt();
}

void GridBalancesFixture::addTimedRows() {
    // A stock-in of 4 at 10.35 at 18:00 and a sale of 3 at 14.8 (cost 10.2, amount 44.4) at 08:00
    // on the same day, both timed.
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) "
         "values('01',11,'RK11','2026-12-09 18:00:00','A001',4,10.35,0,2,'S1',1,'V','张敏','',18)");
    exec("insert into "
         "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
         "Unit_Price,Retail_Price,OStorePos_ID,oBillType_ID,Co_Seller,TrafficFee,Client_ID2,Client_Name,"
         "Input_Man,Input_Date,Input_Time,OShould_Amt,OReal_Amt,Audit_State,Out_Name,OutRemark) "
         "values('01',11,'XS11','A001','2026-12-09 08:00:00',3,14.8,10.2,15,2,1,'王芳',0,'C1','城东诊所',"
         "'张敏','2026-12-09',8,44.4,44.4,'V','张敏','')");
}
