// The stock-in detail, purchase returns and the three stock listings: their
// SQL Server texts, their rows over the seeded ledgers, the printed tables
// through the report centre, and the three reports the centre hands to the
// routines that own them.

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/PrintServices.h"
#include "platform/rpt/Document.h"
#include "printing/support/ShownPreviews.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReportsSql.h"
#include "reports/support/StockSalesFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace stocklisttest {

using namespace reports::stocksales;
using shownpreviews::filledTexts;

// Lots the seeded ledgers lack: a line of quantity 0, a goods item sold out
// (B002, no stock left in store 1) and one sold below zero (A002 in store 3).
const char* const extraLots[] = {
    "'01',9,'RK9','2026-12-14','A002',0,5.1,0,2,'S2',1,'V','李强','',10",
    "'01',10,'RK10','2026-12-02','B002',6,4,6,1,'S1',1,'V','张敏','',9",
    "'01',11,'RK11','2026-12-03','A002',1,4.8,3,3,'S2',1,'V','张敏','',9",
};

// Each test builds on the fixture's seeded ledgers plus the three lots above. The report centre
// form, choose(), run(), asked and messages all come from StockSalesFixture and are used here as
// it exposes them.
class StockList : public StockSalesFixture {
  protected:
    StockList() {
        // Both operator rights are set before any report is chosen; the destructor puts the whole
        // operator record back to its default so later tests start without them.
        TsOperator.P1 = TsOperator.P2 = true;
        // Each lot becomes the values list of one insert, in the column order named here. The
        // second lot brings 6 B002 into store 1 and takes 6 out, leaving 0. The third brings 1
        // A002 into store 3 and takes 3 out, leaving -2, which the listings show as 3 A002 at 4.8
        // with an amount of -9.6.
        for (const char* lot : extraLots)
            database.exec(
                QString("insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,"
                        "Unit_Price,Out_Num,StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,"
                        "InRemark,Input_Time) values(%1)")
                    .arg(QString::fromUtf8(lot)));
    }
    // The handlers are cleared because tests here install lambdas that capture a test's local list
    // by reference; left in place they would refer to a list that no longer exists.
    ~StockList() override {
        TsOperator = TsOperatorRecord{};
        bindings().stockWarningReport = nullptr;
        bindings().validDateWarningReport = nullptr;
        bindings().printStockRemainTable = nullptr;
    }

    // The named columns of the statement's rows, sorted: the order is the
    // SQL Server text's concern.
    QStringList picked(const QString& columns, const QString& sql) {
        // The statement becomes a derived table named q, so any of its columns can be picked by
        // name whatever the statement's own select list and order by are.
        QStringList rows = rowsOf("select " + columns + " from (" + sql + ") q");
        // Sorting makes the comparison independent of the statement's order by, which the SQL
        // Server text test checks separately.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    std::vector<shownpreviews::Shown> previews() { return shownpreviews::takePreviews(); }
};

// Base conditions every statement case starts from: unit 01 and December of the test year for
// stock-in dates, with the matching period text. Audit, store and zero conditions stay at their
// defaults, so each case adds only what it tests.
reports::RunTexts unitTexts() {
    reports::RunTexts texts;
    texts.CommonWhere = " and a.ComUnit_ID = '01' ";
    texts.InDateWhere = " and In_Date between '2026-12-01' and '2026-12-31' ";
    texts.PeriodText = reports::PeriodText(QDate(2026, 12, 1), QDate(2026, 12, 31));
    return texts;
}

// Starts from a fresh unitTexts() each time and lets the lambda change only the fields a case
// needs, so no two cases share a modified copy.
reports::RunTexts with(std::function<void(reports::RunTexts&)> change) {
    reports::RunTexts texts = unitTexts();
    change(texts);
    return texts;
}

// Audit condition; the statements place it right after the common condition, as the SQL Server
// text test shows.
const QString audited = " and a.Audit_State='V' ";
// Having clause that drops groups whose stock sums to zero, such as B002 in store 1, where 6 in
// and 6 out leave 0.
const QString zeroHaving = " having sum(a.In_Num-a.Out_Num)<>0 ";

// Each case runs one statement builder over the seeded database and compares sorted rows of the
// chosen columns. Amounts are quantity times price: 6 B002 at 4 give 24, and the return of -5 A001
// at 10.2 gives -51.
TEST_F(StockList, StatementsGiveTheLedgersFigures) {
    const reports::RunTexts unit = unitTexts();
    const reports::RunTexts auditedOnly = with([](auto& t) { t.InAuditWhere = audited; });
    const reports::RunTexts nonZero = with([](auto& t) { t.ZeroHaving = zeroHaving; });
    // In the cost cases a true second argument takes the dictionary price instead of the lot
    // price, so A001 in store 1 is 20 at 10, or 200, against 190 at the lot price. A true third
    // argument drops stock below zero, such as A002 at -2 in store 3. The retail amounts give 300
    // for 20 A001, 15 each; the wholesale ones give 12 each, or 240.
    const struct {
        const char* name;
        QString sql;
        QString columns;
        QStringList rows;
    } cases[] = {
        {"stock-ins of the period without bill type 7, services and unit 02",
         StockInDetailSql(unit, false),
         "In_Date, StorePos_Name, Material_ID, In_Num, In_Amt",
         {"2026-12-02 一号库 B002 6 24", "2026-12-03 门市库 A002 1 4.8", "2026-12-05 二号库 A001 50 510",
          "2026-12-08 二号库 A001 -5 -51", "2026-12-14 二号库 A002 0 0", "2026-12-15 二号库 A002 12 61.2"}},
        {"stock-ins without lines of quantity 0",
         StockInDetailSql(unit, true),
         "In_Date, Material_ID",
         {"2026-12-02 B002", "2026-12-03 A002", "2026-12-05 A001", "2026-12-08 A001", "2026-12-15 A002"}},
        {"stock-ins audited only",
         StockInDetailSql(auditedOnly, true),
         "In_Date",
         {"2026-12-02", "2026-12-03", "2026-12-05", "2026-12-08"}},
        {"stock-ins of a shift and a store",
         StockInDetailSql(with([](auto& t) {
                              // The shift condition is appended to the unit condition rather than
                              // replacing it; with store 2 added, the expected rows are the -5
                              // A001 line and the quantity-0 A002 line entered at 10.
                              t.CommonWhere += " and Input_Time between 9 and 12 ";
                              t.InStoreWhere = " and a.StorePos_ID = '2' ";
                          }),
                          false),
         "In_Date, Material_ID, In_Num",
         {"2026-12-08 A001 -5", "2026-12-14 A002 0"}},
        {"purchase returns shown positive",
         PurchaseReturnsSql(unit),
         "Material_ID, SupplierCom_Name, In_Num, In_Name, InRemark, In_Amt",
         {"A001 康达医药公司 5 李强 破损退回 51"}},
        {"purchase returns of another store",
         PurchaseReturnsSql(with([](auto& t) { t.InStoreWhere = " and a.StorePos_ID = '1' "; })),
         "Material_ID",
         {}},
        {"stock per store, goods item and lot price",
         StockListSql(unit),
         "StorePos_ID, Material_ID, Cost_Price, Unit_Price, Remain_Num, Remain_Amt",
         {"1 A001 10 9.5 20 190", "1 A002 5 4.8 25 120", "1 B002 4 4 0 0", "2 A001 10 10.2 35 357",
          "2 A002 5 5.1 12 61.2", "3 A002 5 4.8 -2 -9.6", "3 B001 3 2.9 18 52.2"}},
        {"stock without zero sums, audited lots only",
         StockListSql(with([](auto& t) {
             // Audited lots plus the zero having. B002 in store 1 drops out for summing to 0, and
             // 2 A002 goes too, its 12 coming from the unaudited lot of the 15th. A002 at -2 in
             // store 3 stays because the having keeps any non-zero sum.
             t.InAuditWhere = audited;
             t.ZeroHaving = zeroHaving;
         })),
         "StorePos_ID, Material_ID, Remain_Num",
         {"1 A001 20", "1 A002 25", "2 A001 35", "3 A002 -2", "3 B001 18"}},
        {"cost at the dictionary price lists zero stock too",
         StockCostSql(unit, true, false),
         "StorePos_ID, Material_ID, Cost_Price, Remain_Num, Remain_Amt",
         {"1 A001 10 20 200", "1 A002 5 25 125", "1 B002 4 0 0", "2 A001 10 35 350", "2 A002 5 12 60",
          "3 A002 5 -2 -10", "3 B001 3 18 54"}},
        {"cost at the dictionary price without zero sums",
         StockCostSql(nonZero, true, false),
         "StorePos_ID, Material_ID",
         {"1 A001", "1 A002", "2 A001", "2 A002", "3 A002", "3 B001"}},
        {"cost at the dictionary price without stock below zero",
         StockCostSql(unit, true, true),
         "StorePos_ID, Material_ID",
         {"1 A001", "1 A002", "2 A001", "2 A002", "3 B001"}},
        {"cost at the lot price lists only goods with stock in some store",
         StockCostSql(unit, false, false),
         "StorePos_ID, Material_ID, Cost_Price, Remain_Num, Remain_Amt",
         {"1 A001 9.5 20 190", "1 A002 4.8 25 120", "2 A001 10.2 35 357", "2 A002 5.1 12 61.2",
          "3 A002 4.8 -2 -9.6", "3 B001 2.9 18 52.2"}},
        {"cost at the lot price of one store",
         StockCostSql(with([](auto& t) { t.InStoreWhere = " and a.StorePos_ID = '3' "; }), false, true),
         "StorePos_ID, Material_ID, Remain_Amt",
         {"3 B001 52.2"}},
        {"stock at the retail price",
         StockSellSql(unit, false, false),
         "StorePos_ID, Material_ID, Remain_Num, SaveSell_Amt",
         {"1 A001 20 300", "1 A002 25 200", "1 B002 0 0", "2 A001 35 525", "2 A002 12 96", "3 A002 -2 -16",
          "3 B001 18 108"}},
        {"stock at the wholesale price, on hand only",
         StockSellSql(unit, true, true),
         "StorePos_ID, Material_ID, Job_Price, SaveSell_Amt",
         {"1 A001 12 240", "1 A002 6.5 162.5", "2 A001 12 420", "2 A002 6.5 78", "3 B001 4.5 81"}},
    };
    // SCOPED_TRACE puts the case name into each failure message, since one test body checks every
    // statement.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(picked(c.columns, c.sql), c.rows);
    }
}

// Builds every statement under the SQL Server kind with every condition field filled, and compares
// the exact text, so spacing, the letter case of table names and the order of the appended
// conditions all count.
TEST(StockListSql, SqlServerTextsAreTheStatementsWithDecimalMoney) {
    // TrSetup is global, so its kind is saved here; every text in cases is built while it is "MS".
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    reports::RunTexts rich;
    rich.CommonWhere = " and a.ComUnit_ID = '01'  and b.Material_BigType = '01'  and Client_ID2 = 'C1'  and "
                       "Input_Time between 8 and 18 ";
    rich.InAuditWhere = rich.OutAuditWhere = audited;
    rich.InStoreWhere = " and a.StorePos_ID = '2' ";
    rich.OutStoreWhere = " and a.OStorePos_ID = '2' ";
    rich.InDateWhere = " and In_Date between '2026-12-01' and '2026-12-31' ";
    rich.OutDateWhere = " and PerOut_Date between '2026-12-01' and '2026-12-31' ";
    rich.ShiftText = "  班次：从 8 时 至 18 时";
    rich.ZeroHaving = zeroHaving;
    // The audit condition follows the common condition directly in every statement, so the
    // expected texts join them once here.
    const QString where = rich.CommonWhere + audited;
    // Services are the goods whose code starts with FW; every statement here except the purchase
    // returns appends this condition.
    const QString notService = " and substring(a.Material_ID,1,2)<>'FW' ";
    // Remaining amount: 0 when the quantity sums to 0, otherwise the sum of quantity times the
    // price %1, both cast to numeric(18,4).
    const QString remain = "case sum(a.In_Num-a.Out_Num) when 0 then 0 else sum(cast(a.In_Num-a.Out_Num as "
                           "numeric(18,4))*cast(%1 as numeric(18,4))) end";
    // %1 is the big-type table's name, written cMaterialBigType in the cost statement and
    // CMaterialBigType in the stock list; the exact comparison keeps the difference.
    const QString joins = "left join aMaterial b on a.Material_ID=b.Material_ID  left join %1 c on "
                          "b.Material_BigType = c.MaterialBigType_ID  left join cMaterialUnit e on "
                          "e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = "
                          "a.StorePos_ID and a.ComUnit_ID=f.ComUnit_ID ";
    // QString::arg fills every remaining %1, so one arg call sets both the Cost_Price column and
    // the price inside the remaining amount; the joins' own %1 is filled above.
    const QString costHead =
        "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
        "b.Material_BigType, c.MaterialBigType_Name, b.Material_Pattern, e.MaterialUnit_Name,"
        "%1 as Cost_Price,sum(a.In_Num-a.Out_Num) as Remain_Num, " +
        remain + " Remain_Amt from aAuditor a   " + joins.arg("cMaterialBigType") + " where 1=1 " + where +
        rich.InStoreWhere + notService;
    // The group keys end with the same price column as Cost_Price, again through %1.
    const QString costGroup =
        " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
        "b.Material_BigType,c.MaterialBigType_Name,e.MaterialUnit_Name,Material_Pattern,%1";
    // The selling statement selects and groups both dictionary prices; its only %1 is the price
    // inside SaveSell_Amt, retail or wholesale.
    const QString sellHead =
        "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
        "b.Material_BigType, "
        "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern, b.Retail_Price,b.Job_Price,"
        "sum(a.In_Num-a.Out_Num) as Remain_Num, " +
        remain +
        " SaveSell_Amt   from aAuditor a  left join aMaterial b on a.Material_ID=b.Material_ID  left join "
        "CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID  left join cMaterialUnit e on "
        "e.MaterialUnit_ID = b.Material_Unit left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
        "a.ComUnit_ID=f.ComUnit_ID where 1=1 " +
        where + rich.InStoreWhere + notService +
        " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
        "b.Material_BigType,"
        "c.MaterialBigType_Name, e.MaterialUnit_Name,Material_Pattern,b.Job_Price,b.Retail_Price";
    // The stock-in detail leaves quantity-0 lines out with a where condition ahead of the store
    // and date ones, and excludes bill type 7 last. Purchase returns take In_Num<0 and negate
    // quantity and amount. The on-hand lot-price cost adds a subquery of goods with a non-zero sum
    // per store, and swaps the zero having for a positive one.
    const struct {
        const char* name;
        QString sql;
        QString expected;
    } cases[] = {
        {"stock-in detail, zero lines left out as a where condition", StockInDetailSql(rich, true),
         "select a.ComUnit_ID,a.In_Date,a.StorePos_ID,f.StorePos_Name,a.Supplier_Com,a.Material_ID,"
         "b.Material_Name, b.Material_BigType,c.MaterialBigType_Name,e.MaterialUnit_Name,b.Material_Pattern,"
         "a.In_Num,a.Unit_Price,(cast(a.Unit_Price as numeric(18,4))*cast(a.In_Num as numeric(18,4))) as "
         "In_Amt "
         " from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  left join "
         "cMaterialBigType c "
         "on b.Material_BigType = c.MaterialBigType_ID   left join cMaterialUnit e on e.MaterialUnit_ID = "
         "b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
         "a.ComUnit_ID=f.ComUnit_ID "
         " where 1=1 " +
             where + " and a.In_Num<>0 " + rich.InStoreWhere + rich.InDateWhere + notService +
             "and a.iBillType_ID<>7  order by a.ComUnit_ID,a.In_Date,a.StorePos_ID,a.Material_ID "},
        {"purchase returns", PurchaseReturnsSql(rich),
         "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
         "c.MaterialBigType_Name,e.MaterialUnit_Name,h.SupplierCom_Name,b.Material_Pattern,(-1*a.In_Num) as "
         "In_Num,a.In_Name,a.InRemark,a.In_Date,cast(a.Unit_Price as numeric(18,4))*cast((-1*a.In_Num) as "
         "numeric(18,4)) as In_Amt  from aAuditor a   left join aMaterial b on a.Material_ID=b.Material_ID  "
         "left join CMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID   left join "
         "cMaterialUnit e "
         "on e.MaterialUnit_ID = b.Material_Unit  left join aStorePos f on f.StorePos_ID = a.StorePos_ID and "
         "a.ComUnit_ID=f.ComUnit_ID  left join cSupplierCom h on h.ComUnit_ID = a.ComUnit_ID and "
         "h.SupplierCom_ID = a.Supplier_Com where 1=1 and In_Num<0 " +
             where + rich.InStoreWhere + rich.InDateWhere},
        {"stock list", StockListSql(rich),
         "select a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
         "b.Material_BigType,"
         "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern, b.Cost_Price,a.Unit_Price,"
         "sum(a.In_Num-a.Out_Num) as Remain_Num, " +
             remain.arg("a.Unit_Price") + " Remain_Amt from aAuditor a   " + joins.arg("CMaterialBigType") +
             " where 1=1 " + where + rich.InStoreWhere + notService +
             " group by a.ComUnit_ID,a.StorePos_ID,f.StorePos_Name,a.Material_ID,b.Material_Name, "
             "b.Material_BigType,c.MaterialBigType_Name, e.MaterialUnit_Name,Material_Pattern,b.Cost_Price,"
             "a.Unit_Price" +
             zeroHaving},
        {"stock cost at the dictionary price", StockCostSql(rich, true, false),
         costHead.arg("b.Cost_Price") + costGroup.arg("b.Cost_Price") + zeroHaving +
             " order by a.Material_ID,Material_Pattern"},
        {"stock cost at the lot price, on hand only", StockCostSql(rich, false, true),
         costHead.arg("a.Unit_Price") +
             " and  a.Material_ID in ( select a.Material_ID  from aAuditor a  left join aMaterial b on "
             "a.Material_ID=b.Material_ID  where 1=1 " +
             where + rich.InStoreWhere + notService +
             " group by a.ComUnit_ID,a.StorePos_ID,a.Material_ID having sum(a.In_Num-a.Out_Num)<>0) " +
             costGroup.arg("a.Unit_Price") +
             " having sum(a.In_Num-a.Out_Num)>0  order by "
             "a.Material_ID,Material_Pattern"},
        {"stock at the retail price", StockSellSql(rich, false, false),
         sellHead.arg("b.Retail_Price") + zeroHaving},
        {"stock at the wholesale price, on hand only", StockSellSql(rich, true, true),
         sellHead.arg("b.Job_Price") + " having sum(a.In_Num-a.Out_Num)>0 "},
    };
    // Restored before the comparisons, because cases already holds finished strings and a failed
    // EXPECT must not leave the global kind switched.
    TrSetup.DBKind = savedKind;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.sql, c.expected);
    }
}

// Ticking the work-time box with hours 9 and 14 must reach the printed period line as the shift
// text after the dates. This report asks for right D2 and shows no message.
TEST_F(StockList, TheStockInDetailPrintsThePeriodAndShiftOfTheCentre) {
    choose("入库明细表");
    form->cbWorkTime->setChecked(true);
    form->eBeginHour->setValue(9);
    form->eEndHour->setValue(14);
    run();
    EXPECT_TRUE(asked.contains("D2"));
    EXPECT_TRUE(messages.port.shown.isEmpty());
    const auto shown = previews();
    ASSERT_EQ(shown.size(), 1u);
    // Page 1 of the single preview carries the header labels checked below.
    const rpt::Document& pages = *shown[0].pages;
    EXPECT_EQ(filledTexts(pages, 1, "lIn_Date"),
              "统计日期：2026-12-01 至 2026-12-31  班次：从 9 时 至 14 时");
    EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name"), "所有仓库");
    EXPECT_EQ(filledTexts(pages, 1, "lComName1"), "单位名称：仁心药房");
    EXPECT_EQ(filledTexts(pages, 1, "lRptMan1"), "制表人：王制表");
    EXPECT_EQ(filledTexts(pages, 1, "lRptDate1"), "制表日期：2026-12-16");
    // Lots entered 9 to 14 o'clock, the line of quantity 0 left out.
    EXPECT_EQ(shownpreviews::detailRows(pages, 1), 4);
}

// Each listing is chosen in turn on the same form, and each prints its own number of lines.
TEST_F(StockList, EachListingAsksItsRightAndPrintsItsRows) {
    const struct {
        const char* report;
        const char* right;
        const char* storeLabel;
        int rows;
    } cases[] = {
        {"采购退货清单", "DJ", "lStorePos_Name", 1},
        {"库存一览表", "D3", "lStorePos_Name", 6},
        // "数量<0的不打印" is ticked as the centre opens.
        {"库存成本一览表", "D3", "lStorePos_Name4", 5},
        {"库存预售表", "DL", "lStorePos_Name21", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // asked is cleared first so that its first entry is the right asked by this listing.
        asked.clear();
        choose(c.report);
        run();
        EXPECT_EQ(asked.value(0), c.right);
        EXPECT_TRUE(messages.port.shown.isEmpty());
        const auto shown = previews();
        ASSERT_EQ(shown.size(), 1u);
        // The store label differs per table layout, but every listing reports all stores when no
        // store is chosen.
        EXPECT_EQ(filledTexts(*shown[0].pages, 1, c.storeLabel), "所有仓库");
        EXPECT_EQ(shownpreviews::detailRows(*shown[0].pages, 1), c.rows);
    }
}

// With JobPriceSale "Y" the selling-price table prints Job_Price, and the amounts are quantity
// times it: 20 A001 at 12 give 240. With cbNotPrnLessZero ticked, A002 at -2 in store 3 is left
// out, leaving the five lines of the wholesale on-hand statement case.
TEST_F(StockList, TheSellingPriceTablePrintsTheWholesalePriceWhenTheShopSellsAtIt) {
    TSysPara.JobPriceSale = "Y";
    choose("库存预售表");
    form->cbNotPrnLessZero->setChecked(true);
    run();
    const auto shown = previews();
    ASSERT_EQ(shown.size(), 1u);
    const rpt::Document& pages = *shown[0].pages;
    // The values printed for one field are joined with '|', each in two decimals.
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText9"), "12.00|6.50|12.00|6.50|4.50");
    EXPECT_EQ(filledTexts(pages, 1, "QRDBText8"), "240.00|162.50|420.00|78.00|81.00");
}

// Installs the three hand-off handlers. Each flattens its arguments into one '|'-joined line in
// calls, so a case compares the whole call as one string and also checks that exactly one call was
// made.
TEST_F(StockList, HandOffsReceiveTheCentresConditions) {
    QStringList calls;
    bindings().printStockRemainTable = [&calls](const TDBVar::StockRemainTableRequest& r) {
        calls << QStringList{r.storeName,
                             r.reportMan,
                             r.reportDate,
                             r.extraWhere,
                             r.having,
                             r.noRowsMessage ? "Y" : "N",
                             r.forceOwnNumbers ? "own" : "ask"}
                     .join('|');
    };
    bindings().stockWarningReport = [&calls](const QString& store, const QString& maker, const QString& date,
                                             const QString& where, QChar mode) {
        calls << QStringList{store, maker, date, where, mode}.join('|');
    };
    bindings().validDateWarningReport = [&calls](const QString& extra, const QString& store,
                                                 const QString& maker, const QString& date,
                                                 const QString& storeCode, const QDate& limit, QChar mode) {
        calls << QStringList{extra, store, maker, date, storeCode, limit.toString("yyyy-MM-dd"), mode}.join(
            '|');
    };
    // Need_InAudit "Y" adds the audit condition, which in the expected calls appears only in the
    // valid-date warning's condition, between the unit and the store.
    TSysPara.Need_InAudit = "Y";
    // The store edit holds " 2 " in every case; the conditions carry it as '2' without the spaces,
    // and the valid-date warning also receives the bare code 2.
    const QString unitStore = " and a.ComUnit_ID = '01'  and a.StorePos_ID = '2' ";
    const struct {
        const char* report;
        std::function<void(TBeginRpt_F&)> set;
        QString call;
    } cases[] = {
        {"库存数量表",
         [](TBeginRpt_F& f) {
             // With print-zero ticked the request carries the non-zero having, and with the
             // self-defined number box ticked it forces own numbers. Unticking both, in the next
             // case, gives an empty having and "ask".
             f.cbPrintZero->setChecked(true);
             f.cbSelfDefNo->setChecked(true);
         },
         "二号库|王制表|2026-12-16|" + unitStore + "| having sum(a.In_Num-a.Out_Num)<>0 |Y|own"},
        {"库存数量表",
         [](TBeginRpt_F& f) {
             f.cbPrintZero->setChecked(false);
             f.cbSelfDefNo->setChecked(false);
         },
         "二号库|王制表|2026-12-16|" + unitStore + "||Y|ask"},
        {"库存预警", [](TBeginRpt_F&) {}, "二号库|王制表|2026-12-16|" + unitStore + "|Y"},
        {"有效期预警", [](TBeginRpt_F& f) { f.eValidWarnMonths->setDate(QDate(2027, 3, 16)); },
         " and a.ComUnit_ID = '01'  and a.Audit_State='V'  and a.StorePos_ID = '2' "
         "|二号库|王制表|2026-12-16|2|2027-03-16|Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        calls.clear();
        choose(c.report);
        // Store code and name are set after choose() so they apply to the chosen report; c.set
        // then adjusts that report's own boxes.
        form->eStorePos_ID->setText(" 2 ");
        form->pStorePos_Name->setText("二号库");
        c.set(*form);
        run();
        // The list must hold exactly this one call, so no hand-off runs twice and no other one
        // runs.
        EXPECT_EQ(calls, QStringList{c.call});
        EXPECT_TRUE(messages.port.shown.isEmpty());
    }
}

// With both warning handlers cleared, the centre shows one message, answered OK, and builds no
// preview.
TEST_F(StockList, AWarningNotInstalledSaysSo) {
    bindings().stockWarningReport = nullptr;
    bindings().validDateWarningReport = nullptr;
    for (const char* report : {"库存预警", "有效期预警"}) {
        SCOPED_TRACE(report);
        messages.port.shown.clear();
        // The scripted answer is queued before run() so the message box has a reply waiting.
        messages.port.answer(ui::AnswerOk);
        choose(report);
        run();
        EXPECT_EQ(messages.port.shown.size(), 1);
        EXPECT_TRUE(previews().empty());
    }
}

// Codes containing quotes go into the store, big-type and tiny-type edits. Each report must find
// no rows, show one info message and print nothing.
TEST_F(StockList, HostileCodesFindNothingAndBreakNothing) {
    const QString noRows = "没有满足条件的记录！";
    const struct {
        const char* report;
        std::function<void(TBeginRpt_F&)> set;
        QString message;
    } cases[] = {
        {"入库明细表", [](TBeginRpt_F& f) { f.eStorePos_ID->setText("1' or '1'='1"); }, noRows},
        {"库存一览表", [](TBeginRpt_F& f) { f.eStorePos_ID->setText("2'--"); }, noRows},
        {"库存成本一览表", [](TBeginRpt_F& f) { f.eMaterial_BigType->setText("01' or 'x'='x"); }, noRows},
        {"库存预售表",
         [](TBeginRpt_F& f) {
             f.eMaterial_BigType->setText("01");
             f.eMaterial_TinyType->setText("0101'");
         },
         noRows},
        // The routines the centre hands over to, with their own messages.
        {"库存预警", [](TBeginRpt_F& f) { f.eStorePos_ID->setText("1'"); }, "当前没有库存预警信息！"},
        {"有效期预警", [](TBeginRpt_F& f) { f.eStorePos_ID->setText("1' or '1'='1"); },
         "当前没有有效期预警信息！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // Messages are cleared per case so the count below checks only this run.
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        choose(c.report);
        c.set(*form);
        run();
        EXPECT_TRUE(previews().empty());
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, "Info");
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        // The edits are emptied after each case because the same form serves the next choose(),
        // and a code left behind would narrow the next report as well.
        form->eStorePos_ID->setText("");
        form->eMaterial_BigType->setText("");
        form->eMaterial_TinyType->setText("");
    }
}

} // namespace stocklisttest
