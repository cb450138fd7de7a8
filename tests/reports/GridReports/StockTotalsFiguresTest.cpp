// Supplier receipts against sales, old stock, stock history and month-end
// stock: each set-based fill reads the rows of the statement-by-statement
// fill it replaced, run on the same ledgers (one correlated update per
// figure, one pair of sums per goods item and cut-off).

#include "reports/GridReports/GridReportsFixture.h"
#include "reports/GridReports/StockTotalsSupport.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace stocktotalsfigurestest {

using reports::RunTexts;
using stocktotals::Fields;
using stocktotals::sortedLines;

// The four report names a case picks through Fields::report; both formerRows and fillOf treat any
// other name as the month-end report.
const QString receiptStat = QStringLiteral("采购销售一览表");
const QString inDateWarn = QStringLiteral("入库日期预警");
const QString kcHis = QStringLiteral("库存历史表");
const QString kcMonth = QStringLiteral("月份库存表");

// Dates go into the former fills' SQL literals in this form, for example 2026-12-01.
QString date(const QDate& day) {
    return day.toString("yyyy-MM-dd");
}

class StockTotalsFigures : public GridReportsFixture {
  protected:
    // The database copy's connection; sumOf and ids query on it, and formerRows opens and rolls
    // back its transaction on it.
    QSqlDatabase connection() const { return database.copy.connection(); }

    // Runs a statement list split at its separators.
    void execList(const QString& list) {
        // Empty pieces between separators are dropped by the split, and pieces of only spaces,
        // such as the one after the final separator, are dropped by the trim check.
        for (const QString& sql : list.split(';', Qt::SkipEmptyParts))
            if (!sql.trimmed().isEmpty())
                exec(sql);
    }

    // The first field of the first row; an empty sum reads as 0.
    double sumOf(const QString& sql) {
        QSqlQuery query(connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return query.next() ? query.value(0).toDouble() : 0;
    }

    // Every row's first column, in the order the query returns them.
    QStringList ids(const QString& sql) {
        QStringList found;
        QSqlQuery query(connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
        while (query.next())
            found << query.value(0).toString();
        return found;
    }

    // The former fill, in a transaction rolled back after its rows are read.
    QStringList formerRows(const Fields& fields) {
        // The former fill runs after the new one, and its rollback undoes the report-table rows it
        // wrote, so the next case starts from the same ledgers.
        EXPECT_TRUE(connection().transaction());
        const RunTexts t = stocktotals::textsOf(fields);
        QStringList rows;
        if (fields.report == receiptStat)
            rows = receiptStatFill(t, fields);
        else if (fields.report == inDateWarn)
            rows = inDateWarnFill(t, fields);
        else if (fields.report == kcHis)
            rows = kcHisFill(t, fields);
        else
            rows = kcMonthFill(t, fields);
        EXPECT_TRUE(connection().rollback());
        return rows;
    }

    // Rebuilds the statement list: empty rStatTmp, add one row per goods item of the chosen
    // classes, then set six figures on every row with correlated subqueries. Those figures are
    // receipt quantity and value, stock quantity and value, and outbound quantity and value. NULL
    // figures then become 0, and the grouped select reads the goods with any receipts, stock or
    // sales.
    QStringList receiptStatFill(const RunTexts& t, const Fields& f) {
        const QString unit = "01";
        const QString sep = ";";
        QString classIds;
        // The class filters apply only to which goods get a row; the subqueries do not repeat
        // them.
        if (!f.bigClass.isEmpty())
            classIds += " and b.Material_BigType='" + f.bigClass + "' ";
        if (!f.tinyClass.isEmpty())
            classIds += " and b.Material_TinyType='" + f.tinyClass + "' ";
        // Ties each correlated sum to its own rStatTmp row by unit and goods item, and closes the
        // parenthesis opened by "=(select".
        const QString closing = " and a.ComUnit_ID=rStatTmp.ComUnit_ID and a.Material_ID = rStatTmp.Item_ID)";
        const QString joins = "  left join aMaterial b on a.Material_ID=b.Material_ID"
                              "  left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID";
        // Receipts are bounded by delivery date and store but not by audit; stock takes no date
        // bound at all, so it is the stock now.
        const QString receipts = " where 1=1 " + t.CommonWhere + t.DeliverDateWhere + t.InStoreWhere +
                                 t.NoServiceWhere + closing + sep;
        const QString stock = " where 1=1 " + t.CommonWhere + t.InStoreWhere + t.InAuditWhere +
                              t.NoServiceWhere + closing + sep;
        const QString outJoins =
            " left join aMaterial b on a.Material_ID=b.Material_ID"
            " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID ";
        // Sales take their own date, audit and store conditions from the outbound texts.
        const QString outbound = " where 1=1 " + t.CommonWhere + t.OutDateWhere + t.OutAuditWhere +
                                 t.OutStoreWhere + t.NoServiceWhere + closing + sep;
        QString list =
            " delete from  rStatTmp" + sep + " insert into rStatTmp(ComUnit_ID,Item_ID)" + " select '" +
            unit + "',b.Material_ID from aMaterial b where 1=1 " + classIds + sep +
            " update rStatTmp set Amt_1=(select sum(a.In_Num) from aReceipt a" + joins + receipts +
            " update rStatTmp set Amt_2=(select sum(a.In_Num*a.Unit_Price) from aReceipt a" + joins +
            receipts + " update rStatTmp set Amt_3=(select sum(a.In_Num-a.Out_Num) from aAuditor a" + joins +
            stock +
            " update rStatTmp set Amt_4=(select sum((a.In_Num-a.Out_Num)*a.Unit_Price) from aAuditor a" +
            joins + stock + "  update rStatTmp set Amt_5=(select sum(a.PerOut_Num) from aOutMemo a" +
            outJoins + outbound +
            "  update rStatTmp set Amt_6=(select sum(PerOut_Num*Out_UnitPrice) from aOutMemo a" + outJoins +
            outbound;
        // A subquery with no matching rows leaves NULL; zeroing it lets the row filter and the
        // sums below treat the goods item as having none.
        for (int i = 1; i <= 6; ++i)
            list += QString(" update rStatTmp set Amt_%1=0 where Amt_%1 is null").arg(i) + sep;
        // The stock value is dropped where the quantity is zero. For B002, for example, 4 in at 4
        // and -4 at 3.5 leave quantity 0 but value 16 - 14 = 2, which this line turns into 0.
        list += " update rStatTmp set Amt_4=0 where Amt_3=0" + sep;
        execList(list);
        // Keeps only the goods that have receipts, stock or sales, summed per unit, class and
        // goods item.
        return rowsOf(
            " select a.ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name, "
            "e.MaterialUnit_Name,b.Material_Pattern, sum(a.Amt_1) as In_Num,sum(a.Amt_2) as In_Amt, "
            "sum(a.Amt_3) "
            "as Remain_Num,sum(a.Amt_4) as Remain_Amt, sum(a.Amt_5) as PerOut_Num,sum(a.Amt_6) as CurOut_Amt "
            " "
            "from rStatTmp a left join aMaterial b on a.Item_ID=b.Material_ID left join cMaterialBigType c "
            "on "
            "b.Material_BigType = c.MaterialBigType_ID left join cMaterialUnit e on e.MaterialUnit_ID = "
            "b.Material_Unit where 1=1 and b.Material_ID<>'' and ((Amt_1<>0) or (Amt_3<>0) or (Amt_5<>0)) "
            " group by a.ComUnit_ID,MaterialBigType_Name,Material_ID,Material_Name,"
            " MaterialUnit_Name,Material_Pattern ");
    }

    // Lots that came in before today minus the chosen months. For example, 2026-12-16 less 3
    // months is 2026-09-16; with -1 the limit is 2027-01-16, a month ahead, so the December lots
    // count too.
    QStringList inDateWarnFill(const RunTexts& t, const Fields& f) {
        const QString limit = date(f.today.addMonths(-f.inDateWarnMonths));
        // A production date of 1900-01-01 is written as NULL, and only lots with stock left
        // (In_Num greater than Out_Num) are copied.
        execList(
            " delete from  rInDateWarn; insert into rInDateWarn(Material_ID,Batch_No,"
            "Valid_Date,Create_Date,In_Date,Owe_Num,iwUnit_Price,iwIn_Amt)"
            " select a.Material_ID,a.Batch_No,a.Valid_Date,"
            "case a.Create_Date when '1900-01-01' then NULL else a.Create_Date end Create_Date,"
            "a.In_Date,(a.In_Num-a.Out_Num),a.Unit_Price,(a.In_Num-a.Out_Num)*a.Unit_Price from aAuditor a "
            "left join aMaterial b on a.Material_ID=b.Material_ID "
            " where 1=1 and a.In_Date < '" +
            limit + "' " + t.CommonWhere + t.InAuditWhere + t.InStoreWhere + " and a.In_Num>a.Out_Num ;");
        return rowsOf(
            "select a.*,b.Material_Name,\nc.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern\n"
            ",b.Job_Price,b.Retail_Price\nfrom rInDateWarn a\n"
            "left join aMaterial b on a.Material_ID=b.Material_ID\n"
            "left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID\n"
            "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\nwhere  a.Owe_Num>0");
    }

    // The per-goods list, with the chosen goods item.
    QStringList goodsList(const RunTexts& t, const Fields& f) {
        const QString commonWhere =
            t.CommonWhere + (f.goods.isEmpty() ? "" : " and b.Material_ID='" + f.goods + "'");
        return ids("select b.Material_ID from aMaterial b where b.Use_Flag = 'Y' " + commonWhere +
                   " and b.Material_BigType<>'FW' ");
    }

    // Stock-in quantity of one goods item in unit 01 under the stock-in audit and store
    // conditions; callers append the date bound, or none for the stock now.
    QString inBase(const RunTexts& t, const QString& g) {
        return " select sum(a.In_Num) from aAuditor a where a.Material_ID='" + g + "' " + unitWhere +
               t.InAuditWhere + t.InStoreWhere;
    }
    // The matching outbound quantity from aOutMemo under the outbound audit and store conditions.
    QString outBase(const RunTexts& t, const QString& g) {
        return " select sum(a.PerOut_Num) from aOutMemo a  where a.Material_ID='" + g + "' " + unitWhere +
               t.OutAuditWhere + t.OutStoreWhere;
    }

    // For each goods item, three stock figures: before the start date (strictly earlier), through
    // the end date (inclusive), and now. With start 2026-12-01, for example, the first counts
    // In_Date < '2026-12-01'.
    QStringList kcHisFill(const RunTexts& t, const Fields& f) {
        exec(" delete from  rKCHis ");
        for (const QString& g : goodsList(t, f)) {
            const double in1 = sumOf(inBase(t, g) + " and a.In_Date<'" + date(f.start) + "' ");
            const double in2 = sumOf(inBase(t, g) + " and a.In_Date<='" + date(f.end) + "' ");
            const double out1 = sumOf(outBase(t, g) + " and a.PerOut_Date<'" + date(f.start) + "' ");
            const double out2 = sumOf(outBase(t, g) + " and a.PerOut_Date<='" + date(f.end) + "' ");
            // Stays 0 when the current stock is not asked for, so Ku_Num3 is written as 0.
            double now = 0;
            if (f.currentStock)
                now = sumOf(inBase(t, g)) - sumOf(outBase(t, g));
            exec(" insert into rKCHis(Material_ID,Ku_Num1,Ku_Num2,Ku_Num3) values('" + g + "'," +
                 number(in1 - out1) + "," + number(in2 - out2) + "," + number(now) + ")");
        }
        return rowsOf("select a.Material_ID,a.Ku_Num1,a.Ku_Num2,a.Ku_Num3,b.Material_Name\n"
                      ",b.Material_Pattern,b.Create_Addr,e.MaterialUnit_Name from rKCHis a\n"
                      "left join aMaterial b on a.Material_ID=b.Material_ID\n"
                      "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\nwhere 1=1");
    }

    // The first cut-off is the cut day of today's month less one day: for 2026-12-16 with day 1,
    // 2026-12-01 gives 2026-11-30; with day 16 it gives 2026-12-15.
    QStringList kcMonthFill(const RunTexts& t, const Fields& f) {
        const QDate c1 =
            QDate::fromString(f.today.toString("yyyy-MM") + "-" + QString::number(f.monthCutDay), "yyyy-MM-d")
                .addDays(-1);
        // fromString gives no valid date for a day today's month lacks; every case runs in
        // December, where days 1 to 31 all exist.
        EXPECT_TRUE(c1.isValid());
        exec(" delete from  rKCMonth ");
        for (const QString& g : goodsList(t, f)) {
            QStringList values;
            for (int k = 1; k <= 12; ++k) {
                // Columns past the asked month count are written as 0, so all twelve are always
                // filled.
                if (k > f.monthCount) {
                    values << "0";
                    continue;
                }
                // Each further cut-off is one more whole month back, and addMonths keeps to the
                // month's last day. For example, from 2026-12-30, ten months back gives
                // 2026-02-28.
                const QString cutOff = date(c1.addMonths(-(k - 1)));
                // The stock at a cut-off counts stock-ins and sales on that day as well.
                values << number(sumOf(inBase(t, g) + " and a.In_Date<=" + "'" + cutOff + "' ") -
                                 sumOf(outBase(t, g) + " and a.PerOut_Date<=" + "'" + cutOff + "' "));
            }
            exec(" insert into "
                 "rKCMonth(Material_ID,Ku_Num1,Ku_Num2,Ku_Num3,Ku_Num4,Ku_Num5,Ku_Num6,Ku_Num7,Ku_Num8,"
                 "Ku_Num9,Ku_Num10,Ku_Num11,Ku_Num12) values('" +
                 g + "'," + values.join(",") + ")");
        }
        return rowsOf(
            "select a.Material_ID,a.Ku_Num1,a.Ku_Num2,a.Ku_Num3,a.Ku_Num4,a.Ku_Num5,a.Ku_Num6,a.Ku_Num7,"
            "a.Ku_Num8,a.Ku_Num9,a.Ku_Num10,a.Ku_Num11,a.Ku_Num12,b.Material_Name\n"
            ",b.Material_Pattern,b.Create_Addr,e.MaterialUnit_Name from rKCMonth a\n"
            "left join aMaterial b on a.Material_ID=b.Material_ID\n"
            "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\nwhere 1=1");
    }

    // Fifteen significant digits, so sums such as 52.2 go into the insert as "52.2" rather than
    // with binary noise.
    static QString number(double value) { return QString::number(value, 'g', 15); }

    // Unit 01, appended to every per-goods sum.
    const QString unitWhere = " and a.ComUnit_ID='01' ";
};

// Maps a report name to its set-based fill, with the same month-end default as formerRows.
stocktotals::Fill fillOf(const QString& report) {
    namespace g = reports::gridreports;
    if (report == receiptStat)
        return g::RunReceiptStat;
    if (report == inDateWarn)
        return g::RunInDateWarn;
    return report == kcHis ? g::RunKCHis : g::RunKCMonth;
}

TEST_F(StockTotalsFigures, EachFillReadsTheRowsOfTheFillItReplaced) {
    // A second old lot of A001 in store 2 with a lot number, unaudited.
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,In_Name,InRemark,Input_Time,Batch_No,Create_Date) "
         "values('01',11,'RK11','2026-01-05','A001',30,9.6,10,2,'S1',1,'张敏','',9,'B2','2025-11-01')");
    // B002 received and returned at another price: no stock left, but a
    // value.
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) "
         "values('01',13,'RK13','2026-12-02','B002',4,4,0,1,'S1',1,'V','张敏','',9)");
    // Two B002 lots in which the return undoes the quantity but not the value.
    exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) "
         "values('01',14,'RK14','2026-12-03','B002',-4,3.5,0,1,'S1',1,'V','张敏','',9)");
    // A matching supplier receipt, so B002 appears among the receipts.
    exec("insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Deliver_Date,SupplierCom_ID,Material_ID,In_Num,"
         "Unit_Price,StorePos_ID) values('01',5,'HZ5','2026-12-02','S1','B002',4,4,1)");
    // A production date never filled in.
    exec("update aAuditor set Create_Date='1900-01-01' where List_No=1");
    const struct {
        const char* name;
        Fields fields;
    } cases[] = {
        {"receipts: every store", {.report = receiptStat}},
        {"receipts: store 2", {.report = receiptStat, .store = "2"}},
        {"receipts: class 01", {.report = receiptStat, .bigClass = "01"}},
        {"receipts: small class 0201", {.report = receiptStat, .bigClass = "02", .tinyClass = "0201"}},
        {"receipts: November, services counted",
         {.report = receiptStat, .start = QDate(2026, 11, 1), .end = QDate(2026, 11, 30), .notFW = false}},
        {"receipts: outbound audited", {.report = receiptStat, .needAudit = true}},
        {"receipts: stock-ins audited", {.report = receiptStat, .needInAudit = true}},
        {"old stock: 3 months", {.report = inDateWarn}},
        {"old stock: 11 months, store 2", {.report = inDateWarn, .store = "2", .inDateWarnMonths = 11}},
        {"old stock: a month ahead", {.report = inDateWarn, .inDateWarnMonths = -1}},
        {"old stock: a month ahead, class 02",
         {.report = inDateWarn, .bigClass = "02", .inDateWarnMonths = -1}},
        {"old stock: a month ahead, stock-ins audited",
         {.report = inDateWarn, .needInAudit = true, .inDateWarnMonths = -1}},
        {"history: December", {.report = kcHis}},
        {"history: without the current stock", {.report = kcHis, .currentStock = false}},
        {"history: 2025 second half, store 1",
         {.report = kcHis, .start = QDate(2025, 7, 1), .end = QDate(2025, 12, 31), .store = "1"}},
        {"history: goods A001, 6 to 8 December",
         {.report = kcHis, .start = QDate(2026, 12, 6), .end = QDate(2026, 12, 8), .goods = "A001"}},
        {"history: class 02", {.report = kcHis, .bigClass = "02"}},
        {"history: outbound audited", {.report = kcHis, .needAudit = true}},
        {"history: stock-ins audited, store 2", {.report = kcHis, .store = "2", .needInAudit = true}},
        {"month ends: 3 from the 1st", {.report = kcMonth}},
        {"month ends: 1 from the 16th", {.report = kcMonth, .monthCutDay = 16, .monthCount = 1}},
        {"month ends: 12 from the 7th", {.report = kcMonth, .monthCutDay = 7, .monthCount = 12}},
        {"month ends: goods A001, store 2, 12 from the 31st",
         {.report = kcMonth, .goods = "A001", .store = "2", .monthCutDay = 31, .monthCount = 12}},
        {"month ends: outbound audited, from the 15th",
         {.report = kcMonth, .needAudit = true, .monthCutDay = 15}},
        {"month ends: stock-ins audited, class 01, from the 16th",
         {.report = kcMonth, .bigClass = "01", .needInAudit = true, .monthCutDay = 16}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The new fill runs first, in its own scratch run, and then the former fill runs inside
        // its rolled-back transaction.
        const QStringList filled = stocktotals::filledRows(fillOf(c.fields.report), c.fields);
        // Guards against two empty results comparing equal.
        EXPECT_FALSE(filled.isEmpty());
        // Sorting the lines makes the comparison ignore row order, which neither fill's select
        // fixes.
        EXPECT_EQ(sortedLines(filled), sortedLines(formerRows(c.fields)));
    }
}

} // namespace stocktotalsfigurestest
