// The sales and staff reports' statements: the SQL Server texts exactly, and
// the Firebird statements over the seeded pharmacy ledgers with the shared
// texts a run makes of the report's conditions.

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "reports/BeginRpt/BeginRptConditions.h"
#include "reports/BeginRpt/BeginRptParams.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"
#include "reports/support/StockSalesFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace salessqltest {

namespace ss = reports::stocksales;

using Build = std::function<QString(const reports::RunTexts&)>;

// Builds every sales and staff statement under the SQL Server dialect and compares the exact text.
// Each shared fragment is given a distinctive value so its place in each statement can be seen.
TEST(SalesSql, SqlServerTextsKeepTheLedgerStatementsWithDecimalMoney) {
    // The dialect is saved here and restored at the end, and TSysPara is reset to a default
    // record. Every check is non-fatal, so both always run.
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    // With DigitNumOfNum set to "2", the expected having clause rounds the quantity sum to
    // numeric(18,2).
    TSysPara.DigitNumOfNum = "2";
    reports::RunTexts texts;
    texts.CommonWhere = " and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and Client_ID2 = 'C1' ";
    texts.OutAuditWhere = " and a.Audit_State='V' ";
    texts.OutStoreWhere = " and a.OStorePos_ID = '2' ";
    texts.OutDateWhere = " and PerOut_Date between '2026-12-01' and '2026-12-31' ";
    texts.NoServiceWhere = " and b.Material_BigType<>'FW' ";
    texts.NoTransferWhere = " and a.oBillType_ID<>2 ";
    texts.ZeroHaving = " having sum(a.In_Num-a.Out_Num)<>0 "; // the stock reports' own: never read here
    // Fragment copies used to splice the expected texts. A statement that skips a fragment simply
    // leaves its copy out.
    const QString common = texts.CommonWhere, audit = texts.OutAuditWhere, store = texts.OutStoreWhere,
                  dates = texts.OutDateWhere, noService = texts.NoServiceWhere,
                  noTransfer = texts.NoTransferWhere;
    const QString sales = "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Out_UnitPrice as numeric(18,4)))";
    const QString cost = "sum(cast(a.PerOut_Num as numeric(18,4))*cast(a.Unit_Price as numeric(18,4)))";
    const QString having = " having(cast(sum(a.PerOut_Num) as numeric(18,2)))<>0 ";
    const QString goodsJoins =
        "left join aMaterial b on a.Material_ID=b.Material_ID left join cMaterialBigType c "
        "on b.Material_BigType = c.MaterialBigType_ID left join cMaterialUnit e on "
        "e.MaterialUnit_ID = b.Material_Unit ";
    // Reading the cases: GoodsRankingSql's first flag adds the zero-sum having and its second flag
    // picks the order. SalesDetailSql's flag inserts "PerOut_Num<>0" right after the store clause.
    // The monthly text filters by datepart year with a literal FW clause and no store or date
    // fragments. Returns take only PerOut_Num<0 lines, negated. Operators skip store and transfer.
    // Salesmen skip store and service.
    const struct {
        const char* name;
        Build build;
        QString sql;
    } cases[] = {
        {"goods ranking by amount, zero sums left out",
         [](const reports::RunTexts& t) { return ss::GoodsRankingSql(t, true, true); },
         "select a.ComUnit_ID,a.Material_ID,b.Material_Name,c.MaterialBigType_Name,e.MaterialUnit_Name,"
         "b.Material_Pattern,sum(a.PerOut_Num) as PerOut_Num, " +
             sales +
             " as CurOut_Amt  from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID left join "
             "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID left join cMaterialUnit e on "
             "e.MaterialUnit_ID = b.Material_Unit  where 1=1 " +
             common + audit + store + dates + noService + noTransfer +
             " group by a.ComUnit_ID,MaterialBigType_Name,a.Material_ID,Material_Name,MaterialUnit_Name,"
             "Material_Pattern " +
             having + " order by CurOut_Amt DESC "},
        {"goods ranking by quantity",
         [](const reports::RunTexts& t) { return ss::GoodsRankingSql(t, false, false); },
         "select a.ComUnit_ID,a.Material_ID,b.Material_Name,c.MaterialBigType_Name,e.MaterialUnit_Name,"
         "b.Material_Pattern,sum(a.PerOut_Num) as PerOut_Num, " +
             sales +
             " as CurOut_Amt  from aOutMemo a left join aMaterial b on a.Material_ID=b.Material_ID left join "
             "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID left join cMaterialUnit e on "
             "e.MaterialUnit_ID = b.Material_Unit  where 1=1 " +
             common + audit + store + dates + noService + noTransfer +
             " group by a.ComUnit_ID,MaterialBigType_Name,a.Material_ID,Material_Name,MaterialUnit_Name,"
             "Material_Pattern  order by PerOut_Num DESC "},
        {"performance per store and day, transfers left out too",
         [](const reports::RunTexts& t) { return ss::SalesPerformanceSql(t, true); },
         "select a.ComUnit_ID,a.OStorePos_ID,a.PerOut_Date,sum(cast(PerOut_Num as numeric(18,4))*"
         "cast(Out_UnitPrice as numeric(18,4))) as OShould_Amt, sum(cast(OReal_Amt as numeric(18,4))) as "
         "OReal_Amt,sum(cast(a.OShould_Amt as numeric(18,4))-cast(a.OReal_Amt as numeric(18,4))) as Owe_Amt, "
         "sum(cast(a.PerOut_Num as numeric(18,4))*(cast(a.Retail_Price as "
         "numeric(18,4))-cast(a.Out_UnitPrice "
         "as numeric(18,4)))) as FitPrice  from aOutMemo a where 1=1 " +
             common + audit + store + dates + noService + noTransfer +
             " group by a.ComUnit_ID,a.OStorePos_ID,a.PerOut_Date order by a.PerOut_Date "},
        {"performance per day", [](const reports::RunTexts& t) { return ss::SalesPerformanceSql(t, false); },
         "select a.ComUnit_ID,a.PerOut_Date,sum(cast(PerOut_Num as numeric(18,4))*"
         "cast(Out_UnitPrice as numeric(18,4))) as OShould_Amt, sum(cast(OReal_Amt as numeric(18,4))) as "
         "OReal_Amt,sum(cast(a.OShould_Amt as numeric(18,4))-cast(a.OReal_Amt as numeric(18,4))) as Owe_Amt, "
         "sum(cast(a.PerOut_Num as numeric(18,4))*(cast(a.Retail_Price as "
         "numeric(18,4))-cast(a.Out_UnitPrice "
         "as numeric(18,4)))) as FitPrice  from aOutMemo a where 1=1 " +
             common + audit + store + dates + noService + noTransfer +
             " group by a.ComUnit_ID,a.PerOut_Date order by a.PerOut_Date "},
        {"detail, quantity 0 left out as a line",
         [](const reports::RunTexts& t) { return ss::SalesDetailSql(t, true); },
         "select a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
         "c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,sum(a.PerOut_Num) as "
         "PerOut_Num,a.Out_UnitPrice," +
             sales + " as Out_Amt,a.Client_Name  from aOutMemo a " + goodsJoins +
             " left join aStorePos f on f.StorePos_ID = a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID  where "
             "1=1 " +
             common + audit + store + " and a.PerOut_Num<>0 " + dates + noService + noTransfer +
             " group by  a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
             "c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,a.PerOut_Date,a.Out_UnitPrice,"
             "a.Client_Name  order by a.PerOut_Date,a.OStorePos_ID,a.Material_ID "},
        {"summary per goods item and price",
         [](const reports::RunTexts& t) { return ss::SalesSummarySql(t, true); },
         "select a.ComUnit_ID,a.Material_ID,b.Material_Name, c.MaterialBigType_Name,e.MaterialUnit_Name,"
         "b.Material_Pattern, a.Out_UnitPrice,sum(a.PerOut_Num) as PerOut_Num, " +
             sales + " as CurOut_Amt  from aOutMemo a " + goodsJoins + " where 1=1 " + common + audit +
             store + dates + noService + noTransfer +
             " group by a.ComUnit_ID,MaterialBigType_Name,a.Material_ID,Material_Name,MaterialUnit_Name,"
             "Material_Pattern,Out_UnitPrice " +
             having + " order by a.Material_ID "},
        {"months of a year without services",
         [](const reports::RunTexts& t) { return ss::MonthlySalesSql(t, 2026, true); },
         "select a.ComUnit_ID,b.Material_Name,  c.MaterialBigType_Name,e.MaterialUnit_Name,  "
         "b.Material_Pattern, "
         "a.Out_UnitPrice, convert(char(7),a.PerOut_Date,21)  as PerOut_Date, sum(a.PerOut_Num) as "
         "PerOut_Num, " +
             sales + " as CurOut_Amt   from aOutMemo a  " + goodsJoins +
             " where 1=1 and  datepart(yyyy,a.PerOut_Date) ='2026' " + common + audit +
             " and b.Material_BigType<>'FW' " + noTransfer +
             " group by a.ComUnit_ID,MaterialBigType_Name, convert(char(7),a.PerOut_Date,21) ,  "
             "Material_Name,"
             "MaterialUnit_Name,Material_Pattern,Out_UnitPrice" +
             having + " order by a.ComUnit_ID,PerOut_Date "},
        {"returns shown positive", [](const reports::RunTexts& t) { return ss::SalesReturnsSql(t); },
         "select a.ComUnit_ID,a.OStorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
         "c.MaterialBigType_Name,e.MaterialUnit_Name,a.Out_Name,a.OutRemark,b.Material_Pattern,  "
         "a.PerOut_Date,"
         "(-1*a.PerOut_Num) as PerOut_Num,  cast((-1*a.PerOut_Num) as numeric(18,4))*cast(Out_UnitPrice as "
         "numeric(18,4)) as CurOut_Amt,a.Client_Name  from aOutMemo a   left join aMaterial b on "
         "a.Material_ID=b.Material_ID  left join cMaterialBigType c on b.Material_BigType = "
         "c.MaterialBigType_ID "
         "  left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on "
         "f.StorePos_ID = a.OStorePos_ID and a.ComUnit_ID=f.ComUnit_ID  where 1=1 and PerOut_Num<0 " +
             common + audit + store + dates},
        {"operators per day and class",
         [](const reports::RunTexts& t) { return ss::OperatorSalesSql(t, true); },
         "select a.ComUnit_ID, c.MaterialBigType_Name, a.Input_Man,  a.Input_Date,sum(a.PerOut_Num) as "
         "PerOut_Num , " +
             cost + " as CurIn_Amt, " + sales +
             " as CurOut_Amt    from aOutMemo a  left join aMaterial b on a.Material_ID=b.Material_ID  left "
             "join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  where 1=1 " +
             common + audit + dates + noService +
             " group by a.ComUnit_ID,a.Input_Man,a.Input_Date,c.MaterialBigType_Name " + having},
        {"salesman ranking by quantity",
         [](const reports::RunTexts& t) { return ss::SalesmanRankingSql(t, false); },
         "select a.ComUnit_ID,a.Co_Seller, " + cost + " as CurIn_Amt,  sum(a.PerOut_Num) as PerOut_Num, " +
             sales +
             " as CurOut_Amt,sum(cast(TrafficFee as numeric(18,4))) as TrafficFee  from aOutMemo a  where "
             "1=1 " +
             common + audit + dates + noTransfer +
             " group by a.ComUnit_ID,a.Co_Seller  order by PerOut_Num DESC "},
    };
    // Each builder gets the same texts; a mismatch names its case through SCOPED_TRACE.
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        EXPECT_EQ(one.build(texts), one.sql);
    }
    TrSetup.DBKind = savedKind;
    TSysPara = TSysParaRecord{};
}

// The conditions a case sets on the report centre; the rest are December
// 2026 of unit 01 with services left out.
struct Conditions {
    // An empty store or client adds no clause.
    QString store{}, client{};
    bool noTransfer = false; // "不包含库间调拨" on both tabs
    bool audited = false;    // "出库需要审核"
    bool shift = false;      // hours 9 to 10
};

class SalesStatements : public StockSalesFixture {
  protected:
    // Makes the texts a real run would make for the report. It starts from the current parameters
    // with the audit switch taken from the case, fixes unit 01 and December 2026, and sets the
    // transfer switch on both tabs. The conditions are those of branch 'A' for the report's name,
    // so each report gets only the clauses it uses.
    reports::RunTexts textsFor(const QString& reportName, const Conditions& conditions) {
        reports::BeginRptParams params = reports::CurrentBeginRptParams();
        params.needAudit = conditions.audited;
        reports::ConditionValues values;
        values.unit = "01";
        values.start = QDate(2026, 12, 1);
        values.end = QDate(2026, 12, 31);
        values.store = conditions.store;
        values.client = conditions.client;
        // Both tabs get the same transfer switch: the statistics tab feeds most statements and the
        // second tab feeds the monthly one.
        values.kuNone = values.kuNone2 = conditions.noTransfer;
        values.shift = conditions.shift;
        // The hours apply only when the shift switch is set. In the shifted detail case this keeps
        // 2 of the 6 lines.
        values.fromHour = 9;
        values.toHour = 10;
        return reports::BuildRunTexts(
            reportName, reports::ReportConditions(QLatin1Char('A'), reportName, params), values, params);
    }
};

// Unit 01's December lines (XS2 … XS8) and, for 2025, XS1; unit 02's XS9
// never shows. Rows whose order the statement leaves open compare sorted.
TEST_F(SalesStatements, FirebirdRowsFollowTheLedgers) {
    // Worked examples. Audited goods drop the unaudited XS3 (2 × 15), taking A001 from 10 / 146 to
    // 8 / 116. Performance on 12-06 shows should 116 and real 100, so owe is 116 - 100 = 16.
    // Leaving out the transfer DB6 leaves A002 with a zero sum, which the having flag then
    // removes.
    const struct {
        const char* name;
        const char* report;
        Build build;
        Conditions conditions;
        QStringList rows;
        // Set false where the statement's order by does not fix the row order; both lists are then
        // sorted before comparing.
        bool ordered = true;
    } cases[] = {
        {"goods by quantity, the service left out",
         "药品销售排行榜",
         [](const auto& t) { return ss::GoodsRankingSql(t, false, false); },
         {},
         {"01 B001 板蓝根颗粒 中成药 盒 10g*20 22 121", "01 A001 阿莫西林胶囊 西药 盒 0.25g*24 10 146",
          "01 A002 维C片 西药 瓶 100片 5 24"}},
        {"goods by amount",
         "药品销售排行榜",
         [](const auto& t) { return ss::GoodsRankingSql(t, false, true); },
         {},
         {"01 A001 阿莫西林胶囊 西药 盒 0.25g*24 10 146", "01 B001 板蓝根颗粒 中成药 盒 10g*20 22 121",
          "01 A002 维C片 西药 瓶 100片 5 24"}},
        {"goods audited only: XS3 left out",
         "药品销售排行榜",
         [](const auto& t) { return ss::GoodsRankingSql(t, false, false); },
         {.audited = true},
         {"01 B001 板蓝根颗粒 中成药 盒 10g*20 22 121", "01 A001 阿莫西林胶囊 西药 盒 0.25g*24 8 116",
          "01 A002 维C片 西药 瓶 100片 5 24"}},
        {"goods without the transfer DB6: A002's zero sum kept",
         "药品销售排行榜",
         [](const auto& t) { return ss::GoodsRankingSql(t, false, false); },
         {.noTransfer = true},
         {"01 B001 板蓝根颗粒 中成药 盒 10g*20 22 121", "01 A001 阿莫西林胶囊 西药 盒 0.25g*24 10 146",
          "01 A002 维C片 西药 瓶 100片 0 0"}},
        {"goods without the transfer, zero sums left out",
         "药品销售排行榜",
         [](const auto& t) { return ss::GoodsRankingSql(t, true, false); },
         {.noTransfer = true},
         {"01 B001 板蓝根颗粒 中成药 盒 10g*20 22 121", "01 A001 阿莫西林胶囊 西药 盒 0.25g*24 10 146"}},

        {"performance per day, services counted",
         "销售业绩表",
         [](const auto& t) { return ss::SalesPerformanceSql(t, false); },
         {},
         {"01 2026-12-06 116 100 16 4", "01 2026-12-07 30 30 0 0", "01 2026-12-09 137.5 137.5 0 12.5",
          "01 2026-12-11 -16.5 -16.5 0 -1.5", "01 2026-12-12 10 10 0 0", "01 2026-12-13 24 24 0 16",
          "01 2026-12-14 0 0 0 0"}},
        {"performance without the transfer",
         "销售业绩表",
         [](const auto& t) { return ss::SalesPerformanceSql(t, false); },
         {.noTransfer = true},
         {"01 2026-12-06 116 100 16 4", "01 2026-12-07 30 30 0 0", "01 2026-12-09 137.5 137.5 0 12.5",
          "01 2026-12-11 -16.5 -16.5 0 -1.5", "01 2026-12-12 10 10 0 0", "01 2026-12-14 0 0 0 0"}},
        {"performance of store 3",
         "销售业绩表",
         [](const auto& t) { return ss::SalesPerformanceSql(t, true); },
         {.store = "3"},
         {"01 3 2026-12-09 137.5 137.5 0 12.5", "01 3 2026-12-11 -16.5 -16.5 0 -1.5"}},

        {"detail",
         "销售明细表",
         [](const auto& t) { return ss::SalesDetailSql(t, false); },
         {},
         {"01 2 二号库 A001 阿莫西林胶囊 西药 盒 0.25g*24 2026-12-06 8 14.5 116 城东诊所",
          "01 2 二号库 A001 阿莫西林胶囊 西药 盒 0.25g*24 2026-12-07 2 15 30 零售客户",
          "01 3 门市库 B001 板蓝根颗粒 中成药 盒 10g*20 2026-12-09 25 5.5 137.5 零售客户",
          "01 3 门市库 B001 板蓝根颗粒 中成药 盒 10g*20 2026-12-11 -3 5.5 -16.5 零售客户",
          "01 1 一号库 A002 维C片 西药 瓶 100片 2026-12-13 5 4.8 24 ",
          "01 1 一号库 A002 维C片 西药 瓶 100片 2026-12-14 0 8 0 城东诊所"}},
        {"detail without the quantity-0 line XS8, the transfer kept",
         "销售明细表",
         [](const auto& t) { return ss::SalesDetailSql(t, true); },
         {.shift = true},
         {"01 2 二号库 A001 阿莫西林胶囊 西药 盒 0.25g*24 2026-12-06 8 14.5 116 城东诊所",
          "01 1 一号库 A002 维C片 西药 瓶 100片 2026-12-13 5 4.8 24 "}},
        {"detail of one client",
         "销售明细表",
         [](const auto& t) { return ss::SalesDetailSql(t, true); },
         {.client = "C2", .noTransfer = true},
         {"01 2 二号库 A001 阿莫西林胶囊 西药 盒 0.25g*24 2026-12-07 2 15 30 零售客户",
          "01 3 门市库 B001 板蓝根颗粒 中成药 盒 10g*20 2026-12-09 25 5.5 137.5 零售客户",
          "01 3 门市库 B001 板蓝根颗粒 中成药 盒 10g*20 2026-12-11 -3 5.5 -16.5 零售客户"}},

        {"summary per price",
         "销售情况汇总表",
         [](const auto& t) { return ss::SalesSummarySql(t, true); },
         {.noTransfer = true, .audited = true},
         {"01 A001 阿莫西林胶囊 西药 盒 0.25g*24 14.5 8 116",
          "01 B001 板蓝根颗粒 中成药 盒 10g*20 5.5 22 121"}},
        {"summary of store 3",
         "销售情况汇总表",
         [](const auto& t) { return ss::SalesSummarySql(t, false); },
         {.store = "3"},
         {"01 B001 板蓝根颗粒 中成药 盒 10g*20 5.5 22 121"}},

        {"months of 2026 without services and transfers, no zero sum",
         "销售情况月份汇总表",
         [](const auto& t) { return ss::MonthlySalesSql(t, 2026, true); },
         {.noTransfer = true},
         {"01 阿莫西林胶囊 西药 盒 0.25g*24 14.5 2026-12 8 116",
          "01 阿莫西林胶囊 西药 盒 0.25g*24 15 2026-12 2 30",
          "01 板蓝根颗粒 中成药 盒 10g*20 5.5 2026-12 22 121"},
         false},
        {"months of 2026 with services and transfers, audited",
         "销售情况月份汇总表",
         [](const auto& t) { return ss::MonthlySalesSql(t, 2026, false); },
         {.audited = true},
         {"01 阿莫西林胶囊 西药 盒 0.25g*24 14.5 2026-12 8 116",
          "01 板蓝根颗粒 中成药 盒 10g*20 5.5 2026-12 22 121", "01 维C片 西药 瓶 100片 4.8 2026-12 5 24",
          "01 代煎服务 服务 盒  5 2026-12 2 10"},
         false},
        {"months of 2025",
         "销售情况月份汇总表",
         [](const auto& t) { return ss::MonthlySalesSql(t, 2025, true); },
         {},
         {"01 阿莫西林胶囊 西药 盒 0.25g*24 14 2025-07 80 1120"}},

        {"returns",
         "销售退货清单",
         [](const auto& t) { return ss::SalesReturnsSql(t); },
         {},
         {"01 3 门市库 B001 板蓝根颗粒 中成药 盒 李强 客户退货 10g*20 2026-12-11 3 16.5 零售客户"}},
        {"returns of store 1",
         "销售退货清单",
         [](const auto& t) { return ss::SalesReturnsSql(t); },
         {.store = "1"},
         {}},

        {"operators per day and class, zero sums left out",
         "登录人员销售统计表",
         [](const auto& t) { return ss::OperatorSalesSql(t, true); },
         {},
         {"01 西药 张敏 2026-12-06 8 81.6 116", "01 西药 李强 2026-12-07 2 20.4 30",
          "01 中成药 李强 2026-12-09 25 72.5 137.5", "01 中成药 李强 2026-12-11 -3 -8.7 -16.5",
          "01 服务 张敏 2026-12-12 2 0 10", "01 西药 张敏 2026-12-13 5 24 24"},
         false},

        {"salesmen by quantity",
         "业务员销售排行榜",
         [](const auto& t) { return ss::SalesmanRankingSql(t, false); },
         {},
         {"01 刘洋 84.2 24 151 3", "01 王芳 105.6 15 150 5"}},
        {"salesmen by amount without the transfer",
         "业务员销售排行榜",
         [](const auto& t) { return ss::SalesmanRankingSql(t, true); },
         {.noTransfer = true},
         {"01 刘洋 84.2 24 151 3", "01 王芳 81.6 10 126 5"}},
        {"salesmen audited, by quantity",
         "业务员销售排行榜",
         [](const auto& t) { return ss::SalesmanRankingSql(t, false); },
         {.audited = true},
         {"01 刘洋 63.8 22 121 3", "01 王芳 105.6 15 150 5"}},
        {"salesmen audited, by amount",
         "业务员销售排行榜",
         [](const auto& t) { return ss::SalesmanRankingSql(t, true); },
         {.audited = true},
         {"01 王芳 105.6 15 150 5", "01 刘洋 63.8 22 121 3"}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // Each case's rows come from running its statement over the seeded ledgers with the texts
        // its report's conditions make.
        QStringList rows = rowsOf(one.build(textsFor(QString::fromUtf8(one.report), one.conditions)));
        // A month's char(7) text comes back blank-padded to its UTF-8 bytes;
        // the printed cell shows the text alone.
        rows.replaceInStrings(QRegularExpression("(\\d{4}-\\d{2}) {2,}"), "\\1 ");
        QStringList expected = one.rows;
        // Ordered cases compare as returned, so they also check the statement's order by. For
        // example, the salesman rankings flip between 24 before 15 by quantity and 150 before 121
        // by amount.
        if (!one.ordered) {
            std::sort(rows.begin(), rows.end());
            std::sort(expected.begin(), expected.end());
        }
        EXPECT_EQ(rows, expected);
    }
}

} // namespace salessqltest
