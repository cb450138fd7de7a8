// "进销存一览表": the one statement gives the rows of the scratch-table fill it
// replaced (that fill run step by step on the same ledgers), for end dates of
// today and before; the printed table of services; the SQL Server text.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/SqlText.h"
#include "platform/rpt/Document.h"
#include "printing/support/ShownPreviews.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"
#include "reports/support/StockSalesFixture.h"

#include <QCheckBox>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace stockflowtest {

using reports::RunTexts;
using reports::stocksales::StockFlowConditions;
using shownpreviews::filledTexts;

const QString reportName = QStringLiteral("进销存一览表");
const QDate today(2026, 12, 16);

// What the fields hold and the two audit switches.
struct Fields {
    // The fields are set by position in the test cases, in this order: start, end, bigClass,
    // tinyClass, goods, store, then the four switches. So {"…", "", "0101"} sets only tinyClass,
    // and a lone false after four empty strings clears notFW. The cases call that "services
    // counted".
    QDate start{}, end{};
    QString bigClass{}, tinyClass{}, goods{}, store{};
    bool notFW = true, agentSale = false, needAudit = false, needInAudit = false;
};

// The builder starts from the current BeginRpt parameters and overrides only the two audit
// switches. It fills the values with unit "01" and builds the where-fragments through the report's
// own BuildRunTexts and ReportConditions. Store, notFW and agentSale therefore reach the SQL only
// as text inside the returned RunTexts.
RunTexts textsOf(const Fields& fields) {
    reports::BeginRptParams params = reports::CurrentBeginRptParams();
    params.needAudit = fields.needAudit;
    params.needInAudit = fields.needInAudit;
    reports::ConditionValues values;
    values.unit = "01";
    values.start = fields.start;
    values.end = fields.end;
    values.bigClass = fields.bigClass;
    values.tinyClass = fields.tinyClass;
    values.goods = fields.goods;
    values.store = fields.store;
    values.notFW = fields.notFW;
    values.agentSale = fields.agentSale;
    return reports::BuildRunTexts(reportName, reports::ReportConditions(QLatin1Char('A'), reportName, params),
                                  values, params);
}

// Only unit, classes, goods and dates go into the conditions; store, service and audit choices
// stay in the RunTexts. midClass is left empty here, and only the SqlServerText test sets it.
// today is pinned so that the choice between stock now and stock at the end date never depends on
// the clock.
StockFlowConditions conditionsOf(const Fields& fields) {
    StockFlowConditions conditions;
    conditions.unit = "01";
    conditions.bigClass = fields.bigClass;
    conditions.tinyClass = fields.tinyClass;
    conditions.goods = fields.goods;
    conditions.start = fields.start;
    conditions.end = fields.end;
    conditions.today = today;
    return conditions;
}

// Rows one per line, as a failure prints them.
std::string lines(const QStringList& rows) {
    // The rows are joined into one string so that a mismatch prints the whole table on both sides.
    return rows.join('\n').toStdString();
}

class StockFlowReport : public StockSalesFixture {
  protected:
    // This runs statements whose result sets are not read, such as the scratch-table deletes,
    // inserts and updates.
    void exec(const QString& sql) { database.exec(sql); }

    // The first row's values.
    QVariantList firstRow(const QString& sql) {
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        QVariantList row;
        if (query.next())
            for (int i = 0; i < 2; ++i)
                row << query.value(i);
        return row;
    }

    // The report as it was filled before: every goods item of the classes
    // into the scratch table, one correlated sum per figure, and for an end
    // date before today the stock at that date per goods item; then the
    // table's non-zero rows.
    QStringList scratchFill(const RunTexts& t, const StockFlowConditions& c) {
        // The first batch is built as one string and split on this separator, so each statement
        // runs on its own.
        const QString sep = ";";
        const auto date = [](const QDate& d) { return db::quote(d.toString("yyyy-MM-dd")); };
        // Both period windows use between, so the start and end days are both counted: stock-ins
        // by In_Date, outbound lines by PerOut_Date.
        const QString inDateWhere = " and In_Date between " + date(c.start) + " and " + date(c.end) + " ";
        const QString outDateWhere =
            " and PerOut_Date between " + date(c.start) + " and " + date(c.end) + " ";
        // The class filters name aMaterial as b, which holds both in the insert and in the
        // correlated subqueries below. An empty class adds nothing.
        QString classIds;
        if (!c.bigClass.isEmpty())
            classIds += " and b.Material_BigType=" + db::quote(c.bigClass) + " ";
        if (!c.midClass.isEmpty())
            classIds += " and b.MidType_ID=" + db::quote(c.midClass) + " ";
        if (!c.tinyClass.isEmpty())
            classIds += " and b.Material_TinyType=" + db::quote(c.tinyClass) + " ";
        const QString goodsId = c.goods.isEmpty() ? "" : " and b.Material_ID=" + db::quote(c.goods) + " ";
        // This ties each correlated sum to the scratch row being updated, by unit and item. It
        // also closes the parenthesis that "=(select" opens.
        const QString closing = " and a.ComUnit_ID=rStatTmp.ComUnit_ID and a.Material_ID = rStatTmp.Item_ID)";
        // Period sums take the run's common, audit, store and service fragments, plus goods and
        // date.
        const QString inConditions =
            t.CommonWhere + goodsId + inDateWhere + t.InAuditWhere + t.InStoreWhere + t.NoServiceWhere;
        const QString outConditions =
            t.CommonWhere + goodsId + outDateWhere + t.OutAuditWhere + t.OutStoreWhere + t.NoServiceWhere;
        // The statement list clears the scratch table and inserts one row per goods item of the
        // chosen classes, including items that never moved; those drop out at the final filter. It
        // then fills Amt_1 (quantity in), Amt_2 (in at Unit_Price), Amt_5 (quantity out) and Amt_6
        // (out at Out_UnitPrice).
        QString list =
            " delete from  rStatTmp" + sep + " insert into rStatTmp(ComUnit_ID,Item_ID)" + " select " +
            db::quote(c.unit) + ",b.Material_ID from aMaterial b where 1=1 " + classIds + goodsId + sep +
            " update rStatTmp set Amt_1=(select sum(a.In_Num) from aAuditor a" +
            "  left join aMaterial b on a.Material_ID=b.Material_ID" +
            "  left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID" + " where 1=1 " +
            inConditions + closing + sep +
            " update rStatTmp set Amt_2=(select sum(a.In_Num*a.Unit_Price) from aAuditor a  left join "
            "aMaterial "
            "b on a.Material_ID=b.Material_ID  left join cMaterialBigType c on b.Material_BigType = "
            "c.MaterialBigType_ID where 1=1  " +
            inConditions + closing + sep +
            "  update rStatTmp set Amt_5=(select sum(a.PerOut_Num) from aOutMemo a left join aMaterial b on "
            "a.Material_ID=b.Material_ID left join cMaterialBigType c on b.Material_BigType = "
            "c.MaterialBigType_ID  where 1=1 " +
            outConditions + closing + sep +
            "  update rStatTmp set Amt_6=(select sum(PerOut_Num*Out_UnitPrice) from aOutMemo a left join "
            "aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c on b.Material_BigType = "
            "c.MaterialBigType_ID  where 1=1 " +
            outConditions + closing + sep;
        // A correlated sum over no rows is NULL. Without zeroing it, Amt_7 = Amt_3-(Amt_1-Amt_5)
        // would also become NULL.
        for (const char* amount : {"Amt_1", "Amt_2", "Amt_5", "Amt_6"})
            list += QString(" update rStatTmp set %1=0 where %1 is null").arg(amount) + sep;
        // SkipEmptyParts drops the empty piece after the trailing separator.
        for (const QString& sql : list.split(sep, Qt::SkipEmptyParts))
            exec(sql);

        // When the end date is today or later, the closing stock is the running In_Num-Out_Num
        // kept on the stock-in ledger rows, with no date limit. Otherwise it is rebuilt per item
        // from the rows up to the end date.
        if (c.end >= c.today) {
            const QString stock = " from aAuditor a  left join aMaterial b on a.Material_ID=b.Material_ID  "
                                  "left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
                                  "where 1=1 " +
                                  t.CommonWhere + goodsId + t.InAuditWhere + t.InStoreWhere +
                                  t.NoServiceWhere + closing;
            exec(" update rStatTmp set Amt_3=(select sum(a.In_Num-a.Out_Num)" + stock);
            exec(" update rStatTmp set Amt_4=(select sum((a.In_Num-a.Out_Num)*a.Unit_Price)" + stock);
            exec(" update rStatTmp set Amt_3=0 where Amt_3 is null");
            exec(" update rStatTmp set Amt_4=0 where Amt_4 is null");
            // A zero quantity forces a zero stock amount, so no value is left over on a row with
            // nothing in stock.
            exec(" update rStatTmp set Amt_4=0 where Amt_3=0");
        } else {
            // The item ids are read completely first, and only then is each row updated.
            QStringList ids;
            QSqlQuery items(database.copy.connection());
            EXPECT_TRUE(items.exec("select Item_ID from rStatTmp"));
            while (items.next())
                ids << items.value(0).toString();
            const QString end = date(c.end);
            for (const QString& id : ids) {
                // For the closing stock, only the audit and store fragments apply, not CommonWhere
                // or NoServiceWhere. Services and the run's class filters therefore still count
                // toward the stock at the end date.
                const QVariantList in = firstRow(
                    " select sum(a.In_Num),sum(a.In_Num*a.Unit_Price) from aAuditor a where a.Material_ID=" +
                    db::quote(id) + " and a.In_Date<=" + end + " and a.ComUnit_ID=" + db::quote(c.unit) +
                    " " + t.InAuditWhere + t.InStoreWhere);
                // Outbound lines are valued at a.Unit_Price, their cost, not at Out_UnitPrice.
                // Closing amount is cost in minus cost out.
                const QVariantList out = firstRow(
                    " select sum(a.PerOut_Num),sum(a.PerOut_Num*a.Unit_Price) from aOutMemo a  where "
                    "a.Material_ID=" +
                    db::quote(id) + " and a.PerOut_Date<=" + end + " and a.ComUnit_ID=" + db::quote(c.unit) +
                    " " + t.OutAuditWhere + t.OutStoreWhere);
                // 17 significant digits write the double back without rounding it.
                exec(" update rStatTmp set Amt_3=" +
                     QString::number(in[0].toDouble() - out[0].toDouble(), 'g', 17) +
                     ",Amt_4=" + QString::number(in[1].toDouble() - out[1].toDouble(), 'g', 17) +
                     " where Item_ID=" + db::quote(id) + " ");
            }
        }
        // The opening quantity is derived as closing minus the period's net movement. For A001:
        // 55-(45-10) gives 20.
        exec(" update rStatTmp set Amt_7=Amt_3-(Amt_1-Amt_5)");
        // This is repeated here because the per-item branch does not zero Amt_4 itself.
        exec(" update rStatTmp set Amt_4=0 where Amt_3=0");
        // A row is kept when any of Amt_1, Amt_3, Amt_4, Amt_5 or Amt_7 is non-zero. Period
        // amounts alone do not keep a row. Rows are ordered by Material_ID so they line up with
        // the statement's output.
        return rowsOf(" select a.ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name, "
                      "e.MaterialUnit_Name,b.Material_Pattern,sum(a.Amt_7) as Prior_Num, sum(a.Amt_1) as "
                      "In_Num,sum(a.Amt_2) "
                      "as In_Amt, sum(a.Amt_3) as Remain_Num,sum(a.Amt_4) as Remain_Amt, sum(a.Amt_5) as "
                      "PerOut_Num,sum(a.Amt_6) as CurOut_Amt  from rStatTmp a left join aMaterial b on "
                      "a.Item_ID=b.Material_ID left join cMaterialBigType c on b.Material_BigType = "
                      "c.MaterialBigType_ID "
                      "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit where 1=1 and "
                      "b.Material_ID<>'' "
                      "and ((Amt_1<>0) or (Amt_3<>0) or (Amt_4<>0) or (Amt_5<>0) or (Amt_7<>0)) "
                      " group by a.ComUnit_ID,MaterialBigType_Name,Material_ID,Material_Name,"
                      " MaterialUnit_Name,Material_Pattern order by b.Material_ID");
    }
};

// The cases cover both sides of the today check, each filter alone and each audit switch, so both
// the stock-now and the stock-at-date paths are compared.
TEST_F(StockFlowReport, OneStatementGivesTheRowsOfTheScratchTableFill) {
    const QDate yesterday = today.addDays(-1);
    const QDate yearAgo = today.addYears(-1);
    const struct {
        const char* name;
        Fields fields;
    } cases[] = {
        {"end today", {QDate(2026, 12, 1), today}},
        {"end after today", {QDate(2026, 12, 1), QDate(2026, 12, 31)}},
        {"end yesterday", {QDate(2026, 12, 1), yesterday}},
        {"end a year ago", {QDate(2025, 6, 1), yearAgo}},
        {"class, end today", {QDate(2026, 12, 1), today, "01"}},
        {"class, end yesterday", {QDate(2026, 12, 1), yesterday, "02"}},
        {"small class only, end yesterday", {QDate(2026, 12, 1), yesterday, "", "0101"}},
        {"goods, end today", {QDate(2026, 12, 1), today, "", "", "A001"}},
        {"goods, end a year ago", {QDate(2025, 6, 1), yearAgo, "", "", "A001"}},
        {"store, end today", {QDate(2026, 12, 1), today, "", "", "", "2"}},
        {"store, end yesterday", {QDate(2026, 12, 1), yesterday, "", "", "", "1"}},
        {"services counted, end today", {QDate(2026, 12, 1), today, "", "", "", "", false}},
        {"services counted, end yesterday", {QDate(2026, 12, 1), yesterday, "", "", "", "", false}},
        {"consignment only, end yesterday", {QDate(2026, 12, 1), yesterday, "", "", "", "", true, true}},
        {"outbound audited, end today", {QDate(2026, 12, 1), today, "", "", "", "", true, false, true}},
        {"outbound audited, end yesterday",
         {QDate(2026, 12, 1), yesterday, "", "", "", "", true, false, true}},
        {"stock-ins audited, end yesterday",
         {QDate(2026, 12, 1), yesterday, "", "", "", "", true, false, false, true}},
        {"stock-ins audited, end today",
         {QDate(2026, 12, 1), today, "", "", "", "", true, false, false, true}},
    };
    // SCOPED_TRACE names the failing case. The check for a non-empty result stops two empty tables
    // from passing as equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunTexts texts = textsOf(c.fields);
        const StockFlowConditions conditions = conditionsOf(c.fields);
        const QStringList rows = rowsOf(reports::stocksales::StockFlowSql(texts, conditions));
        EXPECT_FALSE(rows.isEmpty());
        // scratchFill runs after StockFlowSql on the same ledgers, and it rewrites rStatTmp each
        // time.
        EXPECT_EQ(lines(rows), lines(scratchFill(texts, conditions)));
    }
}

// By hand from the seeded ledgers: B002 never moved and is left out; the
// closing stock at an earlier end date counts every row up to it, services
// and unaudited rows included, outbound lines at their cost.
TEST_F(StockFlowReport, FiguresOfThePeriodAndTheClosingStock) {
    // Each row lists unit, class, goods, name, unit, pattern, then opening, in, in amount,
    // closing, closing amount, out and out amount.
    const struct {
        const char* name;
        Fields fields;
        QStringList rows;
    } cases[] = {
        {"the stock now",
         {QDate(2026, 12, 1), QDate(2026, 12, 31), "", "", "", "", false},
         {"01 西药 A001 阿莫西林胶囊 盒 0.25g*24 20 45 459 55 547 10 146",
          "01 西药 A002 维C片 瓶 100片 0 42 205.2 37 181.2 5 24",
          "01 中成药 B001 板蓝根颗粒 盒 10g*20 40 0 0 18 52.2 22 121",
          "01 服务 FW01 代煎服务 盒  0 10 0 8 0 2 10"}},
        {"the stock at yesterday",
         {QDate(2026, 12, 1), today.addDays(-1)},
         {"01 西药 A001 阿莫西林胶囊 盒 0.25g*24 20 45 459 55 547 10 146",
          "01 西药 A002 维C片 瓶 100片 0 42 205.2 37 181.2 5 24",
          "01 中成药 B001 板蓝根颗粒 盒 10g*20 40 0 0 18 52.2 22 121",
          "01 服务 FW01 代煎服务 盒  8 0 0 8 0 0 0"}},
        {"the stock at 2026-12-07, outbound audited",
         {QDate(2026, 12, 6), QDate(2026, 12, 7), "", "", "", "", true, false, true},
         {"01 西药 A001 阿莫西林胶囊 盒 0.25g*24 70 0 0 62 618.4 8 116",
          "01 中成药 B001 板蓝根颗粒 盒 10g*20 40 0 0 40 116 0 0"}},
    };
    // Worked rows: B001 opens at 40 = 18-(0-22). Counted as a service, FW01 now opens at 0 =
    // 8-(10-2). At yesterday with services left out of the period, FW01 keeps only its closing 8
    // and opens at 8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lines(rowsOf(reports::stocksales::StockFlowSql(textsOf(c.fields), conditionsOf(c.fields)))),
                  lines(c.rows));
    }
}

// P1 and P2 are set on the operator before the run. The big class is cleared and notFW is
// unchecked so services are counted. The mid and small class captions only reach the header text;
// the figures still cover all four goods.
TEST_F(StockFlowReport, PrintsServicesWithoutQuantitiesAndTheirAmountsInTheTotals) {
    TsOperator.P1 = true;
    TsOperator.P2 = true;
    choose(reportName);
    form->eMaterial_BigType->setText("");
    form->cbNotFW->setChecked(false);
    form->pMidType_Name->setCaption("抗生素");
    form->pMaterialTinyType_Name->setCaption("胶囊剂");
    run();
    // The run is expected to record exactly one prompt, D9.
    EXPECT_EQ(asked, QStringList{"D9"});
    const auto shown = shownpreviews::takePreviews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    const auto quantity = [](const char* value) { return TMVars::FormatQuantity(QString(value)); };
    EXPECT_EQ(filledTexts(pages, 1, "lTitle"), reportName);
    EXPECT_EQ(filledTexts(pages, 1, "lStatDate"), "统计日期：2026-12-01 至 2026-12-31");
    EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name"), "所有仓库 中类：抗生素 小类：胶囊剂");
    // QRDBText9 holds each printed row's out quantity, joined with '|'. It shows 10, 5 and 22 for
    // A001, A002 and B001, but no quantity from the FW01 service line.
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText9"),
              quantity("10") + "|" + quantity("5") + "|" + quantity("22"));
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText11"),
              quantity("55") + "|" + quantity("37") + "|" + quantity("18"));
    // The quantity totals leave the service out: 10+5+22 gives 37, and closing 55+37+18 gives 110.
    EXPECT_EQ(filledTexts(pages, 1, "lSaleNumTotal"), quantity("37"));
    EXPECT_EQ(filledTexts(pages, 1, "lRemainNumTotal"), quantity("110"));
    // The amount total does include the service: 146+24+121+10 gives 301.
    EXPECT_EQ(filledTexts(pages, 1, "QRExpr4"), TMVars::FormatAmountGrouped(QString("301")));
}

// DBKind is switched to "MS" for the SQL Server text and restored once both statements are built,
// before any expectation runs.
TEST(StockFlowReportSql, SqlServerText) {
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    RunTexts texts;
    // The fragments are written by hand, so the expected text does not depend on the stored
    // BeginRpt parameters.
    texts.CommonWhere = " and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and b.IsAgentSale = '是' ";
    texts.InAuditWhere = " and a.Audit_State='V' ";
    texts.InStoreWhere = " and a.StorePos_ID = '2' ";
    texts.OutStoreWhere = " and a.OStorePos_ID = '2' ";
    texts.NoServiceWhere = " and b.Material_BigType<>'FW' ";
    StockFlowConditions conditions;
    conditions.unit = "01";
    conditions.bigClass = "01";
    conditions.midClass = "M1";
    // The quote in the goods id shows up doubled in the text, as 'A''01'.
    conditions.goods = "A'01";
    conditions.start = QDate(2026, 12, 1);
    conditions.end = QDate(2026, 12, 15);
    conditions.today = today;
    // An end of 2026-12-15 lies before today, so this is the stock-at-date form. Setting the end
    // to today then gives the stock-now form.
    const QString past = reports::stocksales::StockFlowSql(texts, conditions);
    conditions.end = today;
    const QString now = reports::stocksales::StockFlowSql(texts, conditions);
    TrSetup.DBKind = savedKind;
    // The ledgers grouped first, the goods joined to the sums.
    const QString head =
        "select cast('01' as varchar(15)) as "
        "ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name,e.MaterialUnit_Name,b.Material_"
        "Pattern,s.Remain_Num-(s.In_Num-s.PerOut_Num) "
        "as Prior_Num,s.In_Num,s.In_Amt,s.Remain_Num,case when s.Remain_Num=0 then 0 else s.Stock_Amt "
        "end as Remain_Amt,s.PerOut_Num,s.CurOut_Amt from (select x.Material_ID,sum(x.In_Num) as "
        "In_Num,sum(x.In_Amt) "
        "as In_Amt,sum(x.Stock_Num) as Remain_Num,sum(x.Stock_Amt) as Stock_Amt,sum(x.PerOut_Num) as "
        "PerOut_Num,sum(x.CurOut_Amt) as CurOut_Amt";
    // The outer filters repeat the class and goods choices on b. They keep a goods item when its
    // in, closing or out quantity is non-zero.
    const QString tail =
        ") x group by x.Material_ID) s join aMaterial b on b.Material_ID=s.Material_ID left join "
        "cMaterialBigType "
        "c on b.Material_BigType=c.MaterialBigType_ID left join cMaterialUnit e on "
        "e.MaterialUnit_ID=b.Material_Unit "
        "where 1=1  and b.Material_BigType='01'  and b.MidType_ID='M1'  and b.Material_ID='A''01'  and "
        "b.Material_ID<>'' and (s.In_Num<>0 or s.Remain_Num<>0 or s.PerOut_Num<>0) order by b.Material_ID";
    // The closing stock at the end date: every row up to it, the outbound
    // lines at their cost, the period's figures under the run's conditions.
    EXPECT_EQ(
        past.toStdString(),
        (head +
         " from (select a.Material_ID,sum(case when 1=1  and a.ComUnit_ID = '01'  and b.Material_BigType "
         "= '01'  and b.IsAgentSale = '是'  and b.Material_BigType<>'FW'  and In_Date between '2026-12-01' "
         "and '2026-12-15'  then a.In_Num else 0 end) as In_Num,sum(case when 1=1  and a.ComUnit_ID = "
         "'01'  and b.Material_BigType = '01'  and b.IsAgentSale = '是'  and b.Material_BigType<>'FW'  "
         "and In_Date between '2026-12-01' and '2026-12-15'  then cast(a.In_Num as "
         "numeric(18,4))*cast(a.Unit_Price "
         "as numeric(18,4)) else 0 end) as In_Amt,sum(a.In_Num) as Stock_Num,sum(cast(a.In_Num as "
         "numeric(18,4))*cast(a.Unit_Price "
         "as numeric(18,4))) as Stock_Amt,0 as PerOut_Num,0 as CurOut_Amt from aAuditor a join aMaterial "
         "b on a.Material_ID=b.Material_ID where 1=1  and a.ComUnit_ID='01'  and a.Material_ID='A''01' "
         " and a.Audit_State='V'  and a.StorePos_ID = '2'  and a.In_Date<='2026-12-15'  and "
         "b.Material_BigType='01' "
         " and b.MidType_ID='M1'  group by a.Material_ID union all select "
         "a.Material_ID,0,0,-sum(a.PerOut_Num),-sum(cast(a.PerOut_Num "
         "as numeric(18,4))*cast(a.Unit_Price as numeric(18,4))),sum(case when 1=1  and a.ComUnit_ID = "
         "'01'  and b.Material_BigType = '01'  and b.IsAgentSale = '是'  and b.Material_BigType<>'FW'  "
         "and PerOut_Date between '2026-12-01' and '2026-12-15'  then a.PerOut_Num else 0 end),sum(case "
         "when 1=1  and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and b.IsAgentSale = '是'  and "
         "b.Material_BigType<>'FW'  and PerOut_Date between '2026-12-01' and '2026-12-15'  then "
         "cast(a.PerOut_Num "
         "as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4)) else 0 end) from aOutMemo a join "
         "aMaterial "
         "b on a.Material_ID=b.Material_ID where 1=1  and a.ComUnit_ID='01'  and a.Material_ID='A''01' "
         " and a.OStorePos_ID = '2'  and a.PerOut_Date<='2026-12-15'  and b.Material_BigType='01'  and "
         "b.MidType_ID='M1'  group by a.Material_ID" +
         tail)
            .toStdString());
    // The stock now, under the run's conditions.
    EXPECT_EQ(
        now.toStdString(),
        (head +
         " from (select a.Material_ID,sum(case when 1=1  and In_Date between '2026-12-01' and '2026-12-16' "
         " then a.In_Num else 0 end) as In_Num,sum(case when 1=1  and In_Date between '2026-12-01' and "
         "'2026-12-16'  then cast(a.In_Num as numeric(18,4))*cast(a.Unit_Price as numeric(18,4)) else "
         "0 end) as In_Amt,sum(a.In_Num-a.Out_Num) as Stock_Num,sum(cast(a.In_Num-a.Out_Num as "
         "numeric(18,4))*cast(a.Unit_Price "
         "as numeric(18,4))) as Stock_Amt,0 as PerOut_Num,0 as CurOut_Amt from aAuditor a join aMaterial "
         "b on a.Material_ID=b.Material_ID where 1=1  and a.ComUnit_ID='01'  and a.Material_ID='A''01' "
         " and a.Audit_State='V'  and a.StorePos_ID = '2'  and a.ComUnit_ID = '01'  and b.Material_BigType "
         "= '01'  and b.IsAgentSale = '是'  and b.Material_BigType<>'FW'  and b.Material_BigType='01'  "
         "and b.MidType_ID='M1'  group by a.Material_ID union all select "
         "a.Material_ID,0,0,0,0,sum(a.PerOut_Num),sum(cast(a.PerOut_Num "
         "as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4))) from aOutMemo a join aMaterial b on "
         "a.Material_ID=b.Material_ID where 1=1  and a.ComUnit_ID='01'  and a.Material_ID='A''01'  and "
         "a.OStorePos_ID = '2'  and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and b.IsAgentSale "
         "= '是'  and b.Material_BigType<>'FW'  and PerOut_Date between '2026-12-01' and '2026-12-16'  "
         "and b.Material_BigType='01'  and b.MidType_ID='M1'  group by a.Material_ID" +
         tail)
            .toStdString());
}

} // namespace stockflowtest
