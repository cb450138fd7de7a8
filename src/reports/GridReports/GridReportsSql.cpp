#include "reports/GridReports/GridReportsSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "reports/BeginRpt/BeginRptSql.h"

#include <QStringList>

namespace reports::gridreports {

namespace stocktotalssql {

QString dateText(const QDate& date) {
    return db::quote(date.toString(QStringLiteral("yyyy-MM-dd")));
}

// A statement of its own, so that the scratch run may commit it before the
// run's transaction begins.
QString emptySql(const char* table) {
    return TSQLLang.ClearTable + QLatin1String(table);
}

// The classes of the goods listed, as the fields name them.
QString classIds(const GridReportRequest& request) {
    QString ids;
    if (!request.bigClass.isEmpty())
        ids += QStringLiteral(" and b.Material_BigType=") + db::quote(request.bigClass) + QLatin1Char(' ');
    if (!request.midClass.isEmpty())
        ids += QStringLiteral(" and b.MidType_ID=") + db::quote(request.midClass) + QLatin1Char(' ');
    if (!request.tinyClass.isEmpty())
        ids += QStringLiteral(" and b.Material_TinyType=") + db::quote(request.tinyClass) + QLatin1Char(' ');
    return ids;
}

QString unitWhere(const GridReportRequest& request) {
    return LedgerUnitWhere(request.unit);
}

// The goods the stock-history reports list: in use, of the run's classes
// (and goods item), no service.
QString listedGoods(const RunTexts& texts, const GridReportRequest& request) {
    QString listed = QStringLiteral("b.Use_Flag = 'Y' ") + texts.CommonWhere;
    if (!request.goods.isEmpty())
        listed += QStringLiteral(" and b.Material_ID=") + db::quote(request.goods) + QLatin1Char(' ');
    return listed + QStringLiteral(" and b.Material_BigType<>'FW' ");
}

// One ledger's rows of the listed goods grouped per goods item.
QString grouped(const char* table, const QStringList& figures, const QString& where) {
    return QStringLiteral("select a.Material_ID,") + figures.join(QLatin1Char(',')) +
           QStringLiteral(" from ") + QLatin1String(table) +
           QStringLiteral(" a join aMaterial b on a.Material_ID=b.Material_ID where 1=1 ") + where +
           QStringLiteral(" group by a.Material_ID");
}

// The quantity of the rows up to a cut-off, or of every row when the
// condition is empty.
QString sumUpTo(const QString& condition, const char* quantity) {
    if (condition.isEmpty())
        return QStringLiteral("sum(") + QLatin1String(quantity) + QLatin1Char(')');
    return QStringLiteral("sum(case when ") + condition + QStringLiteral(" then ") + QLatin1String(quantity) +
           QStringLiteral(" else 0 end)");
}

// Which lots and outbound lines count to the stock at a cut-off.
struct CutOff {
    QString lots;     // condition on a.In_Date; empty: every lot
    QString outbound; // condition on a.PerOut_Date
};

// Every listed goods item into `table` with the stock-ins less the outbound
// up to each cut-off in Ku_Num1 …, the columns past the cut-offs 0. The
// listed goods come in as rows of zeros beside the two ledgers' groupings,
// so an item that never moved has a row of zeros without an outer join.
QString stockAtCutOffsSql(const char* table, int columns, const QList<CutOff>& cutOffs, const RunTexts& texts,
                          const GridReportRequest& request) {
    const QString listed = QStringLiteral(" and ") + listedGoods(texts, request);
    QStringList names, goods, lots, outbound, written;
    for (int k = 1; k <= columns; ++k) {
        const QString name = QStringLiteral("Ku_Num") + QString::number(k);
        names << name;
        if (k > cutOffs.size()) {
            written << QStringLiteral("0");
            continue;
        }
        const CutOff& cutOff = cutOffs[k - 1];
        goods << QStringLiteral("0 as ") + name;
        lots << sumUpTo(cutOff.lots, "a.In_Num");
        outbound << QLatin1Char('-') + sumUpTo(cutOff.outbound, "a.PerOut_Num");
        written << QStringLiteral("sum(x.") + name + QLatin1Char(')');
    }
    return QStringLiteral("insert into ") + QLatin1String(table) + QStringLiteral("(Material_ID,") +
           names.join(QLatin1Char(',')) + QStringLiteral(") select x.Material_ID,") +
           written.join(QLatin1Char(',')) + QStringLiteral(" from (select b.Material_ID,") +
           goods.join(QLatin1Char(',')) + QStringLiteral(" from aMaterial b where 1=1 ") + listed +
           QStringLiteral(" union all ") +
           grouped("aAuditor", lots, listed + unitWhere(request) + texts.InAuditWhere + texts.InStoreWhere) +
           QStringLiteral(" union all ") +
           grouped("aOutMemo", outbound,
                   listed + unitWhere(request) + texts.OutAuditWhere + texts.OutStoreWhere) +
           QStringLiteral(") x group by x.Material_ID");
}

// Empties the table, fills it and reads the window's rows, the status label
// naming each step; false when a statement failed or the fill was stopped.
bool fillAndRead(TDBVar::ScratchRun& run, const FillStep& step, const char* table, const QString& fill,
                 const QString& status, const QString& base, db::Dataset& rows) {
    return step(QStringLiteral("正在准备统计..."), 8) && run.exec(emptySql(table)) && step(status, 2) &&
           run.exec(fill) && step(QStringLiteral("正在读取统计结果..."), 60) && run.read(base, rows);
}

} // namespace stocktotalssql

QString LedgerUnitWhere(const QString& unit) {
    return (IsFirebird() ? QStringLiteral(" and a.ComUnit_ID||''=") : QStringLiteral(" and a.ComUnit_ID=")) +
           db::quote(unit) + QLatin1Char(' ');
}

QString WithLedgerUnit(const QString& commonWhere, const QString& unit) {
    QString where = commonWhere;
    return where.replace(QStringLiteral(" and a.ComUnit_ID = ") + db::quote(unit) + QLatin1Char(' '),
                         LedgerUnitWhere(unit));
}

// The figures of the scratch-table fill they replace: every goods item of
// the classes with a correlated sum per figure and ledger. Each ledger is
// read once here, only its rows of goods of the classes, and grouped per
// goods item; the goods are joined to the sums, so an item with no row in
// any ledger is left out as its three zero quantities left it out.
QString ReceiptStatSql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace stocktotalssql;
    const QString common = WithLedgerUnit(texts.CommonWhere, request.unit);
    const QString ofClasses = unitWhere(request) + classIds(request);
    const QString zero = QStringLiteral("0");
    const QString receipts =
        grouped("aReceipt",
                {QStringLiteral("sum(a.In_Num) as In_Num"),
                 DecimalProductSum(QStringLiteral("a.In_Num"), QStringLiteral("a.Unit_Price")) +
                     QStringLiteral(" as In_Amt"),
                 QStringLiteral("0 as Remain_Num"), QStringLiteral("0 as Remain_Amt"),
                 QStringLiteral("0 as PerOut_Num"), QStringLiteral("0 as CurOut_Amt")},
                common + texts.DeliverDateWhere + texts.InStoreWhere + texts.NoServiceWhere + ofClasses);
    // The current stock, whatever the dates.
    const QString lots = grouped(
        "aAuditor",
        {zero, zero, QStringLiteral("sum(a.In_Num-a.Out_Num)"),
         DecimalProductSum(QStringLiteral("a.In_Num-a.Out_Num"), QStringLiteral("a.Unit_Price")), zero, zero},
        common + texts.InStoreWhere + texts.InAuditWhere + texts.NoServiceWhere + ofClasses);
    const QString outbound =
        grouped("aOutMemo",
                {zero, zero, zero, zero, QStringLiteral("sum(a.PerOut_Num)"),
                 DecimalProductSum(QStringLiteral("a.PerOut_Num"), QStringLiteral("a.Out_UnitPrice"))},
                common + texts.OutDateWhere + texts.OutAuditWhere + texts.OutStoreWhere +
                    texts.NoServiceWhere + ofClasses);
    // The former grouped select gave the rows by class name and goods item.
    return QStringLiteral("select cast(") + db::quote(request.unit) +
           QStringLiteral(
               " as varchar(15)) as ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name,"
               "e.MaterialUnit_Name,b.Material_Pattern,s.In_Num,s.In_Amt,s.Remain_Num,"
               "case when s.Remain_Num=0 then 0 else s.Remain_Amt end as Remain_Amt,"
               "s.PerOut_Num,s.CurOut_Amt"
               " from (select x.Material_ID,sum(x.In_Num) as In_Num,sum(x.In_Amt) as In_Amt,"
               "sum(x.Remain_Num) as Remain_Num,sum(x.Remain_Amt) as Remain_Amt,"
               "sum(x.PerOut_Num) as PerOut_Num,sum(x.CurOut_Amt) as CurOut_Amt from (") +
           receipts + QStringLiteral(" union all ") + lots + QStringLiteral(" union all ") + outbound +
           QStringLiteral(") x group by x.Material_ID) s"
                          " join aMaterial b on b.Material_ID=s.Material_ID"
                          " left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID"
                          " left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit"
                          " where b.Material_ID<>'' and (s.In_Num<>0 or s.Remain_Num<>0 or s.PerOut_Num<>0)"
                          " order by c.MaterialBigType_Name,b.Material_ID");
}

QDate InDateWarnLimit(const QDate& today, int months) {
    return today.addMonths(-months);
}

QString InDateWarnFillSql(const RunTexts& texts, const QDate& limit) {
    using namespace stocktotalssql;
    // A production date never filled in holds the kind's empty date: the
    // window shows it blank.
    return QStringLiteral(
               " insert into rInDateWarn(Material_ID,Batch_No,Valid_Date,Create_Date,In_Date,Owe_Num,"
               "iwUnit_Price,iwIn_Amt) select a.Material_ID,a.Batch_No,a.Valid_Date,case a.Create_Date "
               "when ") +
           db::quote(TSQLLang.EmptyDate) +
           QStringLiteral(
               " then NULL else a.Create_Date end Create_Date,a.In_Date,(a.In_Num-a.Out_Num),"
               "a.Unit_Price,(a.In_Num-a.Out_Num)*a.Unit_Price from aAuditor a left join aMaterial b on "
               "a.Material_ID=b.Material_ID  where 1=1 and a.In_Date < ") +
           dateText(limit) + QLatin1Char(' ') + texts.CommonWhere + texts.InAuditWhere + texts.InStoreWhere +
           QStringLiteral(" and a.In_Num>a.Out_Num ");
}

QString InDateWarnBaseSql() {
    return QStringLiteral("select a.*,b.Material_Name,\n"
                          "c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern\n"
                          ",b.Job_Price,b.Retail_Price\n"
                          "from rInDateWarn a\n"
                          "left join aMaterial b on a.Material_ID=b.Material_ID\n"
                          "left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID\n"
                          "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\n"
                          "where  a.Owe_Num>0");
}

QString KCHisFillSql(const RunTexts& texts, const GridReportRequest& request) {
    using namespace stocktotalssql;
    const QString start = dateText(request.start);
    const QString end = dateText(request.end);
    QList<CutOff> cutOffs{{QStringLiteral("a.In_Date<") + start, QStringLiteral("a.PerOut_Date<") + start},
                          {QStringLiteral("a.In_Date<=") + end, QStringLiteral("a.PerOut_Date<=") + end}};
    if (request.currentStock)
        cutOffs.append(CutOff{});
    return stockAtCutOffsSql("rKCHis", 3, cutOffs, texts, request);
}

QString KCHisBaseSql() {
    return QStringLiteral("select a.Material_ID,a.Ku_Num1,a.Ku_Num2,a.Ku_Num3,b.Material_Name\n"
                          ",b.Material_Pattern,b.Create_Addr,e.MaterialUnit_Name from rKCHis a\n"
                          "left join aMaterial b on a.Material_ID=b.Material_ID\n"
                          "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\n"
                          "where 1=1");
}

// Each ledger row is first given the oldest cut-off it lies on or before
// (it counts to that month and every newer one) and the rows are summed per
// goods item and month; the twelve columns then add those few sums. One
// comparison chain per row instead of twelve conditional sums.
QString KCMonthFillSql(const RunTexts& texts, const GridReportRequest& request, const QList<QDate>& cutOffs) {
    using namespace stocktotalssql;
    const QList<QDate> months = cutOffs.mid(0, 12);
    const auto monthOf = [&months](const QString& date) {
        QString month = QStringLiteral("case");
        for (qsizetype k = months.size(); k >= 1; --k)
            month += QStringLiteral(" when ") + date + QStringLiteral("<=") + dateText(months[k - 1]) +
                     QStringLiteral(" then ") + QString::number(k);
        return month + QStringLiteral(" else 0 end");
    };
    const QString newest = months.isEmpty() ? QString() : dateText(months.first());
    const QString listed = QStringLiteral(" and ") + listedGoods(texts, request);
    QStringList names, columns;
    for (int k = 1; k <= 12; ++k) {
        names << QStringLiteral("Ku_Num") + QString::number(k);
        columns << (k > months.size() ? QStringLiteral("0")
                                      : QStringLiteral("sum(case when y.m>=") + QString::number(k) +
                                            QStringLiteral(" then y.q else 0 end)"));
    }
    const QString ledgerRows =
        months.isEmpty()
            ? QString()
            : QStringLiteral(" union all select a.Material_ID,") + monthOf(QStringLiteral("a.In_Date")) +
                  QStringLiteral(",a.In_Num from aAuditor a join aMaterial b on a.Material_ID=b.Material_ID "
                                 "where a.In_Date<=") +
                  newest + listed + unitWhere(request) + texts.InAuditWhere + texts.InStoreWhere +
                  QStringLiteral(" union all select a.Material_ID,") +
                  monthOf(QStringLiteral("a.PerOut_Date")) +
                  QStringLiteral(",-a.PerOut_Num from aOutMemo a join aMaterial b on "
                                 "a.Material_ID=b.Material_ID where a.PerOut_Date<=") +
                  newest + listed + unitWhere(request) + texts.OutAuditWhere + texts.OutStoreWhere;
    return QStringLiteral("insert into rKCMonth(Material_ID,") + names.join(QLatin1Char(',')) +
           QStringLiteral(") select y.Material_ID,") + columns.join(QLatin1Char(',')) +
           QStringLiteral(" from (select x.Material_ID,x.m,sum(x.q) as q from (select b.Material_ID,0 as m,"
                          "0 as q from aMaterial b where 1=1 ") +
           listed + ledgerRows + QStringLiteral(") x group by x.Material_ID,x.m) y group by y.Material_ID");
}

QString KCMonthBaseSql() {
    return QStringLiteral("select a.Material_ID,a.Ku_Num1,a.Ku_Num2,a.Ku_Num3,a.Ku_Num4,a.Ku_Num5,a.Ku_Num6,"
                          "a.Ku_Num7,a.Ku_Num8,a.Ku_Num9,a.Ku_Num10,a.Ku_Num11,a.Ku_Num12,b.Material_Name\n"
                          ",b.Material_Pattern,b.Create_Addr,e.MaterialUnit_Name from rKCMonth a\n"
                          "left join aMaterial b on a.Material_ID=b.Material_ID\n"
                          "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit\n"
                          "where 1=1");
}

bool RunReceiptStat(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                    const FillStep& step, db::Dataset& rows) {
    const QString status = QStringLiteral("正在统计：回执供货、库存和销售...");
    return step(status, 20) && run.read(ReceiptStatSql(texts, request), rows) && step(status, 50);
}

bool RunInDateWarn(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                   const FillStep& step, db::Dataset& rows) {
    const QDate limit = InDateWarnLimit(request.today, request.inDateWarnMonths);
    const QString status = QStringLiteral("正在统计：") + limit.toString(QStringLiteral("yyyy-MM-dd")) +
                           QStringLiteral("之前入库且有库存的批次...");
    return stocktotalssql::fillAndRead(run, step, "rInDateWarn", InDateWarnFillSql(texts, limit), status,
                                       InDateWarnBaseSql(), rows);
}

bool RunKCHis(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
              const FillStep& step, db::Dataset& rows) {
    const QString status =
        QStringLiteral("正在统计：各") + request.goodsWord + QStringLiteral("的历史库存...");
    return stocktotalssql::fillAndRead(run, step, "rKCHis", KCHisFillSql(texts, request), status,
                                       KCHisBaseSql(), rows);
}

bool RunKCMonth(TDBVar::ScratchRun& run, const RunTexts& texts, const GridReportRequest& request,
                const FillStep& step, db::Dataset& rows) {
    const QString status =
        QStringLiteral("正在统计：各") + request.goodsWord + QStringLiteral("的月份库存...");
    const QList<QDate> cutOffs = MonthCutOffs(request.today, request.monthCutDay, request.monthCount);
    return stocktotalssql::fillAndRead(run, step, "rKCMonth", KCMonthFillSql(texts, request, cutOffs), status,
                                       KCMonthBaseSql(), rows);
}

QList<QDate> MonthCutOffs(const QDate& today, int cutDay, int count) {
    const QDate first(today.year(), today.month(), 1);
    // The day before day `cutDay`; a month that has no such day ends first.
    const QDate newest =
        cutDay > first.daysInMonth() ? first.addDays(first.daysInMonth() - 1) : first.addDays(cutDay - 2);
    QList<QDate> cutOffs;
    for (int k = 0; k < count; ++k)
        cutOffs.append(newest.addMonths(-k));
    return cutOffs;
}

} // namespace reports::gridreports
