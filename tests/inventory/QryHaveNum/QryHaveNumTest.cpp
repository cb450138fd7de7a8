// The stock window on a real database: what each page lists and sums, the
// audit and service filters, show-all, the conditions a page change keeps,
// the goods-state condition, the colours, the column and field rules, the
// drill-downs' states and the overview's embedding.

#include "core/dialogs/ChildForm.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/MainMenu.h"
#include "support/FakeMainWindow.h"
#include "support/ScriptedFileDialogs.h"

#include "StockOnHandFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using inventory::StockPage;

class QryHaveNumTest : public StockOnHandFixture {};

// Each page is searched with the same G1 condition, and its Remain_Num footer must be 7. On the
// summary page, for example, -2 + 3 + 6 = 7.
TEST_F(QryHaveNumTest, EachPageListsAndSumsTheUnitsStockOfTheGoods) {
    const struct {
        const char* name;
        StockPage page;
        QStringList fields;
        QStringList expected;
        const char* remainSum;
    } cases[] = {
        {"summary",
         StockPage::Sum,
         {"StorePos_Name", "Audit_State", "In_Num", "Remain_Num"},
         {"分库|通过|2|-2", "总库|未审核|3|3", "总库|通过|15|6"},
         "7"},
        {"detail",
         StockPage::Memo,
         {"StorePos_Name", "Batch_No", "Valid_Date", "Remain_Num"},
         {"分库|B3||-2", "总库|B1|20240701|6", "总库|B2|20250101|0", "总库|B2|20250101|3"},
         "7"},
        {"stock-in rows",
         StockPage::InRec,
         {"List_No", "InWare_No", "Remain_Num"},
         {"1|RK1|6", "2|RK1|0", "3|RK2|3", "4|RK2|-2"},
         "7"},
        {"by supplier",
         StockPage::Supply,
         {"StorePos_Name", "SupplierCom_Name", "Remain_Num"},
         {"分库|甲公司|-2", "总库|乙公司|0", "总库|甲公司|3", "总库|甲公司|6"},
         "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TQryHaveNum_F> form = openStock();
        // The index of a page widget in PageControl1 equals its StockPage value, so int(c.page)
        // selects the page under test.
        toPage(*form, form->PageControl1->widget(int(c.page)));
        condition(*form, "商品号", " =", "G1");
        form->bAppend->click();
        // pageQuery and pageGrid pick a page's dataset and grid, so the same checks run for all
        // four pages.
        const db::Dataset& query = form->pageQuery(c.page);
        EXPECT_EQ(rows(query, c.fields), c.expected);
        grid::DataGrid& grid = form->pageGrid(c.page);
        EXPECT_EQ(grid.footerText(grid.columnOfField("Remain_Num")), c.remainSum);
        // The other pages were not searched.
        for (StockPage other : inventory::StockPages) {
            if (other != c.page) {
                EXPECT_EQ(form->pageQuery(other).recordCount(), 0);
            }
        }
    }
}

// The first search runs with the audit switch at its default and lists G1 in both stores and G2.
TEST_F(QryHaveNumTest, AuditedStockInHidesUnpassedRowsAndServicesNeverShow) {
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    form->bAppend->click();
    const QStringList all = rows(form->QSearch, {"Material_ID", "StorePos_Name", "Remain_Num"});
    EXPECT_EQ(all, QStringList({"G1|分库|-2", "G1|总库|3", "G1|总库|6", "G2|总库|7"}));

    // With Need_InAudit set to Y, every page's search must drop unaudited rows and service goods.
    // This is checked by the absence of 未审核 and of any FW id.
    TSysPara.Need_InAudit = "Y";
    for (QWidget* page : {form->tsSum, form->tsMemo, form->tsInRec, form->tsHaveSupply}) {
        toPage(*form, page);
        form->bAppend->click();
        const db::Dataset& query = form->pageQuery(form->activePage());
        EXPECT_EQ(rows(query, {"Audit_State"}).filter("未审核"), QStringList())
            << page->objectName().toStdString();
        EXPECT_EQ(rows(query, {"Material_ID"}).filter("FW"), QStringList())
            << page->objectName().toStdString();
    }
}

TEST_F(QryHaveNumTest, ShowAllReopensTheActivePageWithEveryUnit) {
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    form->bAppend->click();
    toPage(*form, form->tsMemo);
    // NViewAllRec is reached through the grid popup on the detail page. It rereads QMemo across
    // every unit, service goods included.
    form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    const QStringList units = rows(form->QMemo, {"ComUnit_ID"});
    EXPECT_TRUE(units.contains("02"));
    EXPECT_TRUE(rows(form->QMemo, {"Material_ID"}).contains("FW1"));
    // The summary page keeps its own search.
    EXPECT_FALSE(rows(form->QSearch, {"ComUnit_ID"}).contains("02"));
}

// Conditions are entered on one page, then the page changes. Only the conditions the new page can
// run stay, in both eSql and WhereList.
TEST_F(QryHaveNumTest, APageChangeKeepsOnlyTheConditionsTheNewPageCanRun) {
    const struct {
        const char* name;
        QWidget* TQryHaveNum_F::*from;
        QStringList conditions; // captions, each compared with "X"
        QWidget* TQryHaveNum_F::*to;
        QStringList kept;
    } cases[] = {
        {"a batch leaves for the summary", &TQryHaveNum_F::tsMemo, {"批号"}, &TQryHaveNum_F::tsSum, {}},
        {"a store stays everywhere", &TQryHaveNum_F::tsMemo, {"仓库"}, &TQryHaveNum_F::tsSum, {"仓库"}},
        {"two dropped, the next kept",
         &TQryHaveNum_F::tsInRec,
         {"批号", "入库单号", "规格型号"},
         &TQryHaveNum_F::tsHaveSupply,
         {"规格型号"}},
        {"a stock-in amount is no summary amount",
         &TQryHaveNum_F::tsInRec,
         {"预零售金额"},
         &TQryHaveNum_F::tsSum,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TQryHaveNum_F> form = openStock();
        toPage(*form, (*form).*c.from);
        for (const QString& caption : c.conditions) {
            if (caption == "仓库") {
                // A code field is compared with the picked name.
                condition(*form, caption, "包含", QString());
                // A store condition is added with an empty value, and the store name goes in
                // pCode_Name instead.
                form->pCode_Name->setText("总库");
            } else {
                condition(*form, caption, "包含", "X");
            }
            // Each caption adds one fragment, which the ASSERT below checks before the page
            // changes.
            form->AddCondition();
        }
        ASSERT_EQ(form->WhereList.fragments().size(), c.conditions.size());
        toPage(*form, (*form).*c.to);
        QStringList kept;
        // A kept condition is recognised by its caption appearing in the text of one of eSql's
        // items.
        for (int i = 0; i < form->eSql->count(); ++i) {
            for (const QString& caption : c.conditions) {
                if (form->eSql->item(i)->text().contains(caption))
                    kept << caption;
            }
        }
        // kept follows the order of c.conditions. In the third case 规格型号 is kept after the two
        // dropped ones.
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(form->WhereList.fragments().size(), c.kept.size());
        // What is kept runs on the new page.
        form->RunQuery();
        EXPECT_TRUE(form->pageQuery(form->activePage()).isOpen());
    }
}

TEST_F(QryHaveNumTest, TheGoodsStateConditionIsAddedOnce) {
    // G2 is disabled so that the goods-state condition has a row to hide.
    database.exec("update aMaterial set Use_Flag='N' where Material_ID='G2'");
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    // bAppend is clicked twice with cbMateState ticked, yet WhereList must hold the Use_Flag
    // fragment only once.
    form->cbMateState->setChecked(true);
    form->bAppend->click();
    form->bAppend->click();
    EXPECT_EQ(form->WhereList.fragments(), QStringList({" and Use_Flag='Y' "}));
    EXPECT_EQ(form->WhereList.texts(), QStringList({"并且 (已禁用的商品不显示)"}));
    EXPECT_FALSE(rows(form->QSearch, {"Material_ID"}).contains("G2"));
    // Unticking leaves it to the user to take it off.
    form->cbMateState->setChecked(false);
    form->bAppend->click();
    // The fragment is still there after unticking, exactly once.
    EXPECT_EQ(form->WhereList.fragments().size(), 1);
}

// StockCellColour is checked directly against a fixed day before the grid is checked against the
// fixture's clock.
TEST_F(QryHaveNumTest, TheColoursMarkStockGoneLotsNearExpiryAndOldStock) {
    const QDate today = clock.now().date();
    // Every date bound in the cases counts from this day, so the ASSERT stops the test if the
    // clock is set to another day.
    ASSERT_EQ(today, QDate(2024, 6, 15));
    const QColor none;
    const struct {
        StockPage page;
        const char* field;
        const char* value;
        const char* warnMonths;
        QColor colour;
    } cases[] = {
        {StockPage::Sum, "Remain_Num", "0", "3", Qt::red},
        {StockPage::Supply, "Remain_Num", "-2", "3", Qt::red},
        {StockPage::Sum, "Remain_Num", "0.0001", "3", Qt::red},
        {StockPage::Sum, "Remain_Num", "0.0002", "3", none},
        {StockPage::Memo, "Valid_Date", "20240915", "3", Qt::red},
        {StockPage::Memo, "Valid_Date", "20240916", "3", none},
        {StockPage::Memo, "Valid_Date", "", "3", none},
        {StockPage::InRec, "Valid_Date", "20240515", "-1", Qt::red},
        {StockPage::InRec, "Valid_Date", "20240516", "-1", none},
        {StockPage::Memo, "Valid_Date", "20240915", "", Qt::red},
        {StockPage::InRec, "In_Date", "2023-06-15", "3", Qt::blue},
        {StockPage::InRec, "In_Date", "2023-06-16", "3", Qt::darkGreen},
        {StockPage::InRec, "In_Date", "2023-12-15", "3", Qt::darkGreen},
        {StockPage::InRec, "In_Date", "2023-12-16", "3", none},
        {StockPage::Memo, "In_Date", "2020-01-01", "3", none},
        {StockPage::InRec, "Remain_Num", "仓库 : 0", "3", none},
        {StockPage::InRec, "Valid_Date", "有效期 : 20240101", "3", none},
    };
    // The cases fix the bounds. Remain_Num 0.0001 is red, 0.0002 is not. With 3 warn months,
    // Valid_Date 20240915 is red and 20240916 is not. With -1, 20240515 is red and 20240516 is
    // not. An empty warnMonths still marks 20240915. On the stock-in rows page only, an In_Date a
    // year back or more is blue and six months back or more is dark green. Group texts such as "仓库
    // : 0" take no colour.
    for (const auto& c : cases) {
        EXPECT_EQ(inventory::StockCellColour(c.page, c.field, c.value, today, c.warnMonths), c.colour)
            << int(c.page) << " " << c.field << " " << c.value << " " << c.warnMonths;
    }

    // The grid's cells read the clock's day: lot B1 (20240701) is red, lot B9
    // (20260101) is not.
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    toPage(*form, form->tsMemo);
    form->bAppend->click();
    grid::DataGrid& grid = *form->dxDBGrid2;
    const int valid = grid.columnOfField("Valid_Date");
    // The lot is read from the dataset by field index, while the colour is asked for the grid's
    // Valid_Date column.
    const int batch = form->QMemo.fieldIndex("Batch_No");
    for (int record = 0; record < form->QMemo.recordCount(); ++record) {
        const QString lot = form->QMemo.textAt(record, batch).trimmed();
        if (lot == "B1") {
            EXPECT_EQ(form->cellColour(StockPage::Memo, record, valid), QColor(Qt::red));
        }
        if (lot == "B9") {
            EXPECT_FALSE(form->cellColour(StockPage::Memo, record, valid).isValid());
        }
    }
}

// Each case sets switches or rights, opens a fresh window, and checks one column on its page and
// whether its caption is offered in eField.
TEST_F(QryHaveNumTest, SwitchesAndRightsShowColumnsAndOfferFields) {
    const struct {
        const char* name;
        std::function<void()> set;
        StockPage page;
        const char* field;
        const char* caption;
        bool column;
        bool offered;
    } cases[] = {
        {"cost without P1", [] { TsOperator.P1 = false; }, StockPage::Sum, "In_Amt", "入库金额", false,
         false},
        {"stock value without P1", [] { TsOperator.P1 = false; }, StockPage::Memo, "Remain_Amt", "库存金额",
         false, false},
        {"tax amount with P1", [] {}, StockPage::Sum, "InTax_Amt", "含税入库金额", true, true},
        {"tax amount hidden", [] { TSysPara.HideInTax = "Y"; }, StockPage::Sum, "InTax_Amt", "含税入库金额",
         false, false},
        {"own numbers off", [] {}, StockPage::Sum, "SelfDef_No", "自设编号", false, false},
        {"own numbers on", [] { TSysPara.SelfDef = "Y"; }, StockPage::Supply, "SelfDef_No", "自设编号", true,
         true},
        {"batches off", [] { TSysPara.ViewBatch_No = "N"; }, StockPage::Memo, "Batch_No", "批号", false,
         false},
        {"colours hidden", [] { TSysPara.PF7 = "Y"; }, StockPage::Sum, "Color_Name", "颜色", false, false},
        {"profit without P6", [] { TsOperator.P6 = false; }, StockPage::Sum, "PreProfit_Amt", "默认预售利润",
         false, false},
        {"stock-in retail price on", [] { TSysPara.ViewPreRetailPrice = "Y"; }, StockPage::InRec,
         "Pre_RetailPrice", "预定零售价", true, true},
        {"stock-in retail price without P2",
         [] {
             TSysPara.ViewPreRetailPrice = "Y";
             TsOperator.P2 = false;
         },
         StockPage::InRec, "InPreSell_Amt", "预零售金额", false, true},
        {"store id", [] {}, StockPage::InRec, "StorePos_ID", "仓库编号", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        std::unique_ptr<TQryHaveNum_F> form = openStock();
        form->SetColumnVisibility();
        toPage(*form, form->PageControl1->widget(int(c.page)));
        EXPECT_EQ(columnShown(form->pageGrid(c.page), c.field), c.column);
        // Column and offer can differ: without P2, InPreSell_Amt is not shown as a column but is
        // still offered as a condition.
        EXPECT_EQ(form->eField->findText(c.caption) >= 0, c.offered);
        // The reset restores the defaults every case assumes: goods word 商品, batch and validity
        // columns on, and rights P1, P2, P3 and P6 held.
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ViewBatch_No = "Y";
        TSysPara.ViewValid_Date = "Y";
        for (bool* right : {&TsOperator.P1, &TsOperator.P2, &TsOperator.P3, &TsOperator.P6})
            *right = true;
    }

    // NHoldNum is visible only when ViewHold is Y, and the empty value hides it.
    TSysPara.ViewHold = "Y";
    EXPECT_TRUE(openStock()->NHoldNum->isVisible());
    TSysPara.ViewHold = "";
    EXPECT_FALSE(openStock()->NHoldNum->isVisible());
}

// NIsPrice toggles the amount columns. The first trigger hides In_Amt, InTax_Amt and Remain_Amt,
// and the second shows them again only for an operator with P1.
TEST_F(QryHaveNumTest, HidingPricesNeverShowsCostToAnOperatorWithoutTheRight) {
    for (bool cost : {true, false}) {
        SCOPED_TRACE(cost ? "with P1" : "without P1");
        TsOperator.P1 = cost;
        std::unique_ptr<TQryHaveNum_F> form = openStock();
        form->SetColumnVisibility();
        // The shortcut is checked together with the action's place among the window's own actions,
        // because a Qt action's shortcut only fires from a widget it was added to.
        EXPECT_EQ(form->NIsPrice->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        EXPECT_TRUE(form->actions().contains(form->NIsPrice));
        form->NIsPrice->trigger();
        for (const char* field : {"In_Amt", "InTax_Amt", "Remain_Amt"})
            EXPECT_FALSE(columnShown(*form->dxDBGrid1, field)) << field;
        form->NIsPrice->trigger();
        for (const char* field : {"In_Amt", "InTax_Amt", "Remain_Amt"})
            EXPECT_EQ(columnShown(*form->dxDBGrid1, field), cost) << field;
    }
}

// ViewHold is set so that NHoldNum is among the drill-downs. All of them stay disabled until a
// search finds rows on the active page.
TEST_F(QryHaveNumTest, DrillDownsWaitForRowsOnTheActivePage) {
    TSysPara.ViewHold = "Y";
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    const auto drillDowns = [&form] {
        return QList<QAction*>{form->NInHis,    form->NOutHis,     form->NRemainNum, form->NHoldNum,
                               form->NInOutHis, form->NPatternNum, form->NMaterial};
    };
    for (QAction* item : drillDowns())
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    form->bAppend->click();
    for (QAction* item : drillDowns())
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // NLinkOut stays disabled on the summary page even after its search.
    EXPECT_FALSE(form->NLinkOut->isEnabled());
    // Another page has not been searched yet.
    toPage(*form, form->tsInRec);
    // NLink is visible on the stock-in rows page and hidden again on the summary page.
    EXPECT_TRUE(form->NLink->isVisible());
    for (QAction* item : drillDowns())
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    form->bAppend->click();
    EXPECT_TRUE(form->NLinkOut->isEnabled());
    // A condition matching no goods empties the page, which disables every drill-down and NLinkOut
    // again.
    condition(*form, "商品号", " =", "NONE");
    form->bAppend->click();
    for (QAction* item : drillDowns() + QList<QAction*>{form->NLinkOut})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    toPage(*form, form->tsSum);
    EXPECT_FALSE(form->NLink->isVisible());
}

// The embedded window sits in the panel with Panel1 hidden and only the first tab visible. Its
// summary is already searched, and no child form is registered for it.
TEST_F(QryHaveNumTest, TheOverviewShowsOnlyTheSummaryOfGoodsInStock) {
    QWidget panel;
    TQryHaveNum_F* form = inventory::EmbedStockOnHand(&panel);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->parentWidget(), &panel);
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_TRUE(form->PageControl1->isTabVisible(0));
    for (int page = 1; page < 4; ++page)
        EXPECT_FALSE(form->PageControl1->isTabVisible(page)) << page;
    // The summary lists three rows and leaves out the 分库 row of -2.
    EXPECT_EQ(rows(form->QSearch, {"Material_ID", "StorePos_Name", "Remain_Num"}),
              QStringList({"G1|总库|3", "G1|总库|6", "G2|总库|7"}));
    EXPECT_EQ(TMVars::FindChildForm("QryHaveNum_F"), nullptr);
}

TEST_F(QryHaveNumTest, ThePageNamesItsSpreadsheetAndTheStockTableTakesTheUnit) {
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    const struct {
        QWidget* TQryHaveNum_F::*page;
        const char* title;
    } pages[] = {{&TQryHaveNum_F::tsSum, "库存汇总表"},
                 {&TQryHaveNum_F::tsMemo, "库存明细表"},
                 {&TQryHaveNum_F::tsInRec, "库存表(按入库记录显示)"},
                 {&TQryHaveNum_F::tsHaveSupply, "库存汇总表(按供应商)"}};
    // Each page gets a fresh dialog scope, and N_EXCEL must propose that page's title as the file
    // name.
    for (const auto& page : pages) {
        ScriptedFileDialogsScope dialogs;
        dialogs.port.choose({});
        toPage(*form, (*form).*page.page);
        form->pmdxGrid->findChild<QAction*>("N_EXCEL")->trigger();
        ASSERT_EQ(dialogs.port.asked.size(), 1);
        EXPECT_EQ(dialogs.port.asked[0].fileName, page.title);
    }

    QList<TDBVar::StockRemainTableRequest> printed;
    bindings().printStockRemainTable = [&printed](const TDBVar::StockRemainTableRequest& request) {
        printed << request;
    };
    // The unit id 0' carries a quote, and the request's extraWhere must double it.
    TDBVar::state().CurComUnit_ID = "0'";
    form->btnRemainNum->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].extraWhere, " and a.ComUnit_ID = '0''' ");
    EXPECT_EQ(printed[0].having, " having sum(a.In_Num-a.Out_Num)<>0 ");
    // The report date is the day of the fixture's clock.
    EXPECT_EQ(printed[0].reportDate, "2024-06-15");
    EXPECT_TRUE(printed[0].noRowsMessage);
    EXPECT_FALSE(printed[0].forceOwnNumbers);
}

// The histories keep to the row's store.
TEST_F(QryHaveNumTest, TheGoodsCommandsTakeTheActivePagesFocusedRow) {
    QStringList called;
    bindings().itemInOutHistory = [&called](const QString& id, const QString& name, const QString& store) {
        called << id + " " + name + " " + store;
    };
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    form->bAppend->click();
    // The stock-in page is searched on its own, and its row 4 is G1 in store 2.
    toPage(*form, form->tsInRec);
    form->bAppend->click();
    ASSERT_TRUE(purchasing::FocusRowWithText(form->QInRec, *form->dxDBGrid3, "List_No", "4"));
    form->NInOutHis->trigger();
    toPage(*form, form->tsSum);
    ASSERT_TRUE(purchasing::FocusRowWithText(form->QSearch, *form->dxDBGrid1, "Material_ID", "G2"));
    form->NInOutHis->trigger();
    // The first entry comes from stock-in row 4 with store 2, and the second from the summary's G2
    // row with store 1.
    EXPECT_EQ(called, QStringList({"G1 感冒灵 2", "G2 板蓝根 1"}));
}

// A corrected issued quantity is written and the stock-in row shows again
// with its new stock, the cursor on it.
TEST_F(QryHaveNumTest, ACorrectedIssuedQuantityShowsOnItsRowAgain) {
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    toPage(*form, form->tsInRec);
    form->bAppend->click();
    ASSERT_TRUE(purchasing::FocusRowWithText(form->QInRec, *form->dxDBGrid3, "List_No", "3"));
    // The scripted reply supplies the text 1 as the new issued quantity.
    messages.port.answer(1, "1");
    form->NChangeOutNum->trigger();
    // After the rewrite, the cursor is back on row 3, whose Remain_Num now reads 2.
    EXPECT_EQ(purchasing::FocusedRecordText(form->QInRec, *form->dxDBGrid3, "List_No"), "3");
    EXPECT_EQ(purchasing::FocusedRecordText(form->QInRec, *form->dxDBGrid3, "Remain_Num"), "2");
}

// The repairs that write every row run from the popup after their question
// and show the page again with the repaired ledger.
TEST_F(QryHaveNumTest, TheLedgerRepairsShowThePageAgainRepaired) {
    // The aOutMemo row is the one draw on RK1. Row 3's emptied validity date and supplier are what
    // the other two repairs must fill back in.
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, OutList_No, OutInWare_No, "
                  "PerOut_Num, Audit_State) values ('01', 1, 'XS1', 1, 'RK1', 1, 'V')");
    database.exec("update aAuditor set Valid_Date='', Supplier_Com='' where ComUnit_ID='01' and List_No=3");
    const struct {
        const char* name;
        QAction* TQryHaveNum_F::*item;
        StockPage page;
        QStringList fields;
        const char* repaired;
    } cases[] = {
        // Lot 1 issued 4 but only 1 was drawn on it; lot 3 takes lot 2's
        // values, the same goods and batch.
        {"recount", &TQryHaveNum_F::NAutoOut_Num, StockPage::InRec, {"List_No", "Remain_Num"}, "1|9"},
        {"validity dates",
         &TQryHaveNum_F::NUpdateValidDate,
         StockPage::InRec,
         {"List_No", "Valid_Date"},
         "3|20250101"},
        {"suppliers",
         &TQryHaveNum_F::NUpdateSupplierCom,
         StockPage::Supply,
         {"SupplierCom_Name", "Remain_Num"},
         "乙公司|3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TQryHaveNum_F> form = openStock();
        toPage(*form, form->PageControl1->widget(int(c.page)));
        form->bAppend->click();
        EXPECT_FALSE(rows(form->pageQuery(c.page), c.fields).contains(c.repaired));
        // The recount asks a yes/no question first, and every repair then shows a box answered
        // with OK.
        if (c.item == &TQryHaveNum_F::NAutoOut_Num)
            messages.port.answer(ui::AnswerYes);
        messages.port.answer(ui::AnswerOk);
        (form.get()->*c.item)->trigger();
        // The repaired value appears in the same page's dataset without another click on bAppend.
        EXPECT_TRUE(rows(form->pageQuery(c.page), c.fields).contains(c.repaired));
    }
}

// The menu item NEC is run twice and must still leave exactly one window.
TEST_F(QryHaveNumTest, TheMenuOpensOneWindowThatWaitsForASearch) {
    FakeMainWindow main;
    ASSERT_TRUE(runMenuItem("NEC"));
    ASSERT_TRUE(runMenuItem("NEC"));
    int windows = 0;
    for (QWidget* widget : QApplication::allWidgets())
        windows += qobject_cast<TQryHaveNum_F*>(widget) != nullptr;
    EXPECT_EQ(windows, 1);
    auto* form = qobject_cast<TQryHaveNum_F*>(TMVars::FindChildForm("QryHaveNum_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "库存查询");
    EXPECT_EQ(form->QSearch.recordCount(), 0);
    // Each grid opened from the menu carries a layout file.
    for (grid::DataGrid* grid : {form->dxDBGrid1, form->dxDBGrid2, form->dxDBGrid3})
        EXPECT_FALSE(grid->layoutFile.isEmpty()) << grid->objectName().toStdString();
    // The column step ran: the stock-in retail price is off by default.
    EXPECT_FALSE(columnShown(*form->dxDBGrid3, "Pre_RetailPrice"));
    form->close();
}

} // namespace

namespace {

// Adds lot B8 of G2 for the images only, then saves the detail page and the stock-in rows page,
// each after its own search.
TEST_F(QryHaveNumTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    lot("01", 7, "RK5", "2023-10-01", 1, "G2", "B8", "20240801", 6, 0, 3, "'V'", "S1");
    std::unique_ptr<TQryHaveNum_F> form = openStock();
    form->SetColumnVisibility();
    form->resize(1280, 720);
    form->show();
    toPage(*form, form->tsMemo);
    form->bAppend->click();
    EXPECT_TRUE(form->grab().save(folder + "/stock-on-hand-detail.png"));
    toPage(*form, form->tsInRec);
    form->bAppend->click();
    EXPECT_TRUE(form->grab().save(folder + "/stock-on-hand-stock-in-rows.png"));
}

} // namespace
