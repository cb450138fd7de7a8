// The stock warning: which goods it lists and what it prints for them, how
// the login's run differs from a user's request, the right, the function
// panel and the progress bar, the login reaching it through its binding, and
// the SQL Server statement.

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/rpt/Document.h"
#include "printing/engine/Preview/Preview.h"
#include "reports/Warnings/WarningsSql.h"
#include "reports/support/StatFixture.h"
#include "shell/login/LoginSteps.h"

#include "printing/support/ShownPreviews.h"
#include "support/ActingMessages.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingRights.h"

#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <algorithm>

namespace stockwarningtest {

using shownpreviews::filledTexts;

const QString unitW1 = QStringLiteral(" and a.ComUnit_ID = 'W1' ");
// A unit whose only goods item holds more than its limit.
const QString unitW2 = QStringLiteral(" and a.ComUnit_ID = 'W2' ");
const QString running = QStringLiteral("正在计算库存预警信息...");

// Goods of unit W1 around their lower limits: WA01 short in all stores and in
// each, WA02 (limit 0) below zero, WA07 short only when unaudited stock-ins do
// not count, WA06 short by less than the quantity decimals; the others never
// listed (limit 0 with stock, no ledger rows, a service, an item not in use).
class StockWarning : public statfixture::StatLayouts, protected RecordingRights {
  protected:
    StockWarning() {
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.DigitNumOfNum = "3";
        TsOperator.P2 = true; // the price column unmasked
        TMVars::state().PendingCaption = "库存预警";
        main.function = "商品资料";
        database.exec("update or insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) "
                      "values ('WX', '西药')");
        database.exec("update or insert into cMaterialUnit (MaterialUnit_ID, MaterialUnit_Name) "
                      "values ('W1', '盒')");
        const struct {
            const char* id;
            const char* name;
            const char* lowest;
            const char* useFlag;
            const char* retail;
            const char* job;
        } goods[] = {
            {"WA01", "阿莫西林胶囊", "10", "Y", "12.5", "10.8"},
            {"WA02", "复方甘草片", "0", "Y", "8", "7"},
            {"WA03", "维生素C片", "0", "Y", "3", "2.5"},
            {"WA04", "板蓝根颗粒", "10", "Y", "15", "13"},
            {"WA05", "停用口罩", "10", "N", "1", "0.8"},
            {"WA06", "创可贴", "5", "Y", "2", "1.5"},
            {"WA07", "头孢克肟片", "5", "Y", "30", "26"},
            {"FWW1", "煎药费", "10", "Y", "5", "5"},
        };
        for (const auto& g : goods)
            database.exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_BigType, "
                                  "Material_Unit, Material_Pattern, Create_Addr, Cost_Price, Retail_Price, "
                                  "Job_Price, Lowest_Num, Use_Flag) values ('%1', '%2', 'WX', 'W1', '盒装', "
                                  "'华北制药', 1, %3, %4, %5, '%6')")
                              .arg(g.id, g.name, g.retail, g.job, g.lowest, g.useFlag));
        const struct {
            const char* unit;
            const char* goods;
            int store;
            const char* in;
            const char* out;
            bool audited;
        } lots[] = {
            {"W1", "WA01", 1, "4", "0", true}, {"W1", "WA01", 2, "3", "0", false},
            {"W1", "WA02", 1, "2", "5", true}, {"W1", "WA03", 1, "5", "0", true},
            {"W1", "WA05", 1, "1", "0", true}, {"W1", "WA06", 1, "5", "0.0004", true},
            {"W1", "WA07", 1, "2", "0", true}, {"W1", "WA07", 1, "10", "0", false},
            {"W1", "FWW1", 1, "1", "0", true}, {"W2", "WA02", 1, "100", "0", true},
        };
        int listNo = 0;
        for (const auto& lot : lots)
            database.exec(QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, "
                                  "StorePos_ID, In_Date, In_Num, Out_Num, Audit_State) values ('%1', %2, "
                                  "'RKW%2', '%3', %4, '2026-12-01', %5, %6, %7)")
                              .arg(lot.unit)
                              .arg(++listNo)
                              .arg(lot.goods)
                              .arg(lot.store)
                              .arg(lot.in, lot.out, lot.audited ? "'V'" : "null"));
    }
    ~StockWarning() override { previews(); }

    // The pages of every preview the run opened, in the main window or on
    // its own; the windows are released.
    std::vector<std::shared_ptr<const rpt::Document>> previews() {
        std::vector<std::shared_ptr<const rpt::Document>> pages;
        for (QMdiSubWindow* child : main.childArea.subWindowList()) {
            if (auto* preview = qobject_cast<TPreview_F*>(child->widget()))
                pages.push_back(preview->document());
            delete child;
        }
        for (const shownpreviews::Shown& shown : shownpreviews::takePreviews())
            pages.push_back(shown.pages);
        return pages;
    }

    // The run a user asks for from the menu or the report centre.
    static void request(const QString& storeName, const QString& where) {
        bindings().stockWarningReport(storeName, "王店长", "2026-12-16", where, QLatin1Char('Y'));
    }

    // Every position the progress bar was moved to while shown.
    QList<int> steps() const {
        QList<int> moved = main.progressHistory;
        moved.removeAll(0);
        return moved;
    }

    FakeMainWindow main;
};

// One printed row per detail line: code, stock, shortage and price, sorted
// by code and stock (the statement names no order).
QStringList printedRows(const rpt::Document& pages) {
    const QStringList ids = filledTexts(pages, 1, "QRDBText4").split('|');
    const QStringList stock = filledTexts(pages, 1, "QRDBText9").split('|');
    const QStringList owe = filledTexts(pages, 1, "QRDBText11").split('|');
    const QStringList price = filledTexts(pages, 1, "QRDBText13").split('|');
    QStringList rows;
    for (int i = 0; i < ids.size(); ++i)
        rows << ids[i] + ' ' + stock.value(i) + ' ' + owe.value(i) + ' ' + price.value(i);
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST_F(StockWarning, ListsTheGoodsBelowTheirLimitWithWhatTheParametersAndStoreAsk) {
    const struct {
        const char* name;
        QString needInAudit;
        QString jobPriceSale;
        QString storeName;
        QStringList rows; // code, stock, shortage, price
        QString storeLabel;
        QString priceHead;
    } cases[] = {
        {"every store, retail prices",
         "N",
         "N",
         "  ",
         {"WA01 7 3 12.50", "WA02 -3 3 8.00"},
         "所有仓库",
         "零售价"},
        {"audited stock-ins only",
         "Y",
         "N",
         "",
         {"WA01 4 6 12.50", "WA02 -3 3 8.00", "WA07 2 3 30.00"},
         "所有仓库",
         "零售价"},
        {"a store's name groups per store",
         "N",
         "N",
         "一号库",
         {"WA01 3 7 12.50", "WA01 4 6 12.50", "WA02 -3 3 8.00"},
         "仓库：一号库",
         "零售价"},
        {"wholesale prices", "N", "Y", "", {"WA01 7 3 10.80", "WA02 -3 3 7.00"}, "所有仓库", "批发价"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.Need_InAudit = c.needInAudit;
        TSysPara.JobPriceSale = c.jobPriceSale;
        main.progressHistory.clear();
        request(c.storeName, unitW1);
        EXPECT_TRUE(messages.port.shown.isEmpty());
        const auto shown = previews();
        ASSERT_EQ(shown.size(), 1u);
        const rpt::Document& pages = *shown[0];
        EXPECT_EQ(printedRows(pages), c.rows);
        EXPECT_EQ(filledTexts(pages, 1, "lStorePos_Name"), c.storeLabel);
        EXPECT_EQ(filledTexts(pages, 1, "lRetail_Price"), c.priceHead);
        EXPECT_EQ(filledTexts(pages, 1, "lComName"), "单位名称：仁心药房");
        EXPECT_EQ(filledTexts(pages, 1, "lRptMan"), "制表人：王店长");
        EXPECT_EQ(filledTexts(pages, 1, "lRptDate"), "制表日期：2026-12-16");
        EXPECT_EQ(filledTexts(pages, 1, "lTolPage"), " / 共 1 页");
        const rpt::PageFormat& format = pages.page(1).format;
        EXPECT_EQ(format.orientation, QPageLayout::Portrait);
        EXPECT_EQ(format.paperWidth, 2970);
        EXPECT_EQ(steps(), (QList<int>{20, 50, 80}));
        EXPECT_FALSE(main.progressShown);
        EXPECT_EQ(main.function, "库存预警");
    }
    EXPECT_EQ(asked, QStringList(4, "D1"));
}

// A condition on the goods, as the report centre's class filter is, narrows
// the items whose lots are summed.
TEST_F(StockWarning, AConditionOnTheGoodsNarrowsTheItems) {
    TSysPara.Need_InAudit = "N";
    TSysPara.JobPriceSale = "N";
    request("", unitW1 + " and b.Retail_Price>10 ");
    const auto shown = previews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(printedRows(*shown[0]), QStringList{"WA01 7 3 12.50"});
}

// The start-up run stays out of sight unless it has rows to show; a user's
// request always answers. The panel names the run while it computes and
// gets the pending caption back; without the right nothing but its box.
TEST_F(StockWarning, AnswersByModeSwitchAndRight) {
    const struct {
        const char* name;
        QChar mode;
        QString pf10;
        QString where;
        bool rightRefused;
        QStringList boxes; // kind: text
        QStringList asked;
        QString panelAfter;
    } cases[] = {
        {"login with the switch off", 'N', "N", unitW1, false, {}, {}, "商品资料"},
        {"login with nothing short", 'N', "Y", unitW2, false, {}, {"D1"}, "库存预警"},
        {"request with nothing short",
         'Y',
         "N",
         unitW2,
         false,
         {"Info: 当前没有库存预警信息！"},
         {"D1"},
         "库存预警"},
        {"request without the right",
         'Y',
         "Y",
         unitW1,
         true,
         {"Warning: 权限不够，请与超级管理员联系！"},
         {"D1"},
         "商品资料"},
        {"login without the right",
         'N',
         "Y",
         unitW1,
         true,
         {"Warning: 权限不够，请与超级管理员联系！"},
         {"D1"},
         "商品资料"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedMessagesScope scoped;
        QString panelAtBox;
        ActingMessages acting(scoped.port, "当前没有库存预警信息！", [&] { panelAtBox = main.function; });
        for (int i = 0; i < c.boxes.size(); ++i)
            scoped.port.answer(ui::AnswerOk);
        TSysPara.PF10 = c.pf10;
        refused = c.rightRefused ? QStringList{"D1"} : QStringList{};
        asked.clear();
        main.function = "商品资料";
        main.progressHistory.clear();
        bindings().stockWarningReport("", "王店长", "2026-12-16", c.where, c.mode);
        QStringList boxes;
        for (const auto& box : scoped.port.shown)
            boxes << box.kind + ": " + box.text;
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(previews().empty());
        EXPECT_EQ(main.function, c.panelAfter);
        EXPECT_FALSE(main.progressShown);
        if (c.mode == 'Y' && !c.rightRefused) {
            EXPECT_EQ(panelAtBox, running);
            EXPECT_EQ(steps(), (QList<int>{20, 50}));
        } else {
            EXPECT_TRUE(steps().isEmpty()) << "the login's run moves no bar";
        }
    }
}

// After the reports register, the login's start-up warnings reach the stock
// warning through its binding: the unit's shortages previewed, no box, no bar.
TEST_F(StockWarning, TheLoginRunsItThroughItsBinding) {
    EXPECT_TRUE(hookStates().value("stockWarningReport"));
    TSysPara.PF10 = "Y";
    TDBVar::state().CurComUnit_ID = "W1";
    TsOperator.Operator_Name = "李店员";
    TMVars::state().LoginDateText = "2026-12-16";
    shell::RunStartupWarnings();
    EXPECT_TRUE(messages.port.shown.isEmpty());
    const auto shown = previews();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(printedRows(*shown[0]), (QStringList{"WA01 7 3 12.50", "WA02 -3 3 8.00"}));
    EXPECT_EQ(filledTexts(*shown[0], 1, "lRptMan"), "制表人：李店员");
    EXPECT_TRUE(steps().isEmpty());
    EXPECT_FALSE(main.progressShown);
}

TEST(StockWarningSql, SqlServerTextGroupsByStoreAndComparesAtTheQuantityDecimals) {
    const QString savedKind = TrSetup.DBKind;
    TrSetup.DBKind = "MS";
    TSysPara.DigitNumOfNum = "2";
    const QString sql = reports::warnings::BuildStockWarningSql(" and a.ComUnit_ID = '01' ", true);
    TrSetup.DBKind = savedKind;
    TSysPara = TSysParaRecord{};
    EXPECT_EQ(sql,
              "select s.ComUnit_ID,s.StorePos_ID,s.Material_ID,b.Material_Name, b.Material_BigType, "
              "c.MaterialBigType_Name,  e.MaterialUnit_Name,b.Material_Pattern,b.Create_Addr,b.Cost_Price,"
              "b.Retail_Price,b.Job_Price,b.Lowest_Num,s.Remain_Num, (b.Lowest_Num-s.Remain_Num) as Owe_Num "
              "from (select a.ComUnit_ID,a.StorePos_ID,a.Material_ID,sum(a.In_Num-a.Out_Num) as Remain_Num "
              "from aAuditor a  where 1=1  and a.ComUnit_ID = '01'  and substring(a.Material_ID,1,2)<>'FW' "
              " group by a.ComUnit_ID,a.StorePos_ID,a.Material_ID) s "
              "left join aMaterial b on s.Material_ID=b.Material_ID "
              "left join cMaterialBigType c on b.Material_BigType = c.MaterialBigType_ID "
              "left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit "
              " where b.Use_Flag='Y' and cast((b.Lowest_Num-s.Remain_Num) as numeric(18,2))>0 ");
}

} // namespace stockwarningtest
