// The stock-in form's bill commands on a real database: the grid popup's
// set-up, the catalogue price shortcuts, goods by category, zeroing, the
// information windows, printing, price labels and the purchase invoices.

#include "purchasing/InMemo/InMemo.h"

#include "../codes/RecordingPopups.h"
#include "../shell/PickDialogs/WhenModal.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/services/PrintServices.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/CheckList.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/InMemoFixture.h"
#include "purchasing/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/Waits.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace inmemo;

namespace {

// Sets the globals every test relies on: the goods word, BreakToTiny, the P1 right and a rights
// check that grants everything. It also gives all goods category 01, unit 盒, agio 9, work price
// 4.5, cost price 5 and first price 6. G2 alone gets cost price 7, which the category-pick rows
// show.
class InMemoCommands : public testing::Test {
  protected:
    InMemoCommands() {
        TSysPara.GoodsWord = "商品";
        TSysPara.BreakToTiny = "Y";
        TsOperator.P1 = true;
        TDBVar::openKinds() = {};
        bindings().rightCheck = [](const QString&) { return true; };
        registerPurchasing();
        db.exec("insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')");
        db.exec("insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('1','盒')");
        db.exec("update aMaterial set Material_BigType='01', MidType_ID='-', Material_TinyType='01', "
                "Material_Unit='1', Use_Flag='Y', In_Agio=9, Work_Price=4.5, Cost_Price=5, First_Price=6");
        db.exec("update aMaterial set Cost_Price=7 where Material_ID='G2'");
    }
    // Clears the open kinds and the code hand-back so that a price handed back in one test is not
    // picked up by the next.
    ~InMemoCommands() override {
        TDBVar::openKinds() = {};
        TCodeResult = TCodeResultRecord{};
    }

    // InKind is set before the form is constructed. A return, kind 'Y', opens under the
    // InMemoDel_F name and every other kind under InMemoNew_F. The add click starts an empty bill
    // before the form is shown.
    std::unique_ptr<TInMemo_F> newBill(QChar kind = 'N') {
        TDBVar::openKinds().InKind = kind;
        auto form = std::make_unique<TInMemo_F>(kind == 'Y' ? "InMemoDel_F" : "InMemoNew_F");
        form->btnAdd->click();
        form->show();
        return form;
    }

    static QAction* item(TInMemo_F& form, const char* name) {
        return form.findChild<QAction*>(QLatin1String(name));
    }
    // Opens and closes the grid popup on a cell.
    static void popUp(TInMemo_F& form, int col, int row = 1) {
        form.StringGrid1->moveCurrent(col, row);
        form.PopupMenu1->popup(QPoint(0, 0));
        form.PopupMenu1->hide();
    }
    // Row data matching the fixture: the name is 药 plus the id, the pattern is 10片 and the store
    // is "2". The stores that the information windows query come from here.
    static void goods(TInMemo_F& form, int row, const QString& id, const QString& quantity = {}) {
        form.StringGrid1->setCell(colMaterial_ID, row, id);
        form.StringGrid1->setCell(colMaterial_Name, row, "药" + id);
        form.StringGrid1->setCell(colMaterial_Pattern, row, "10片");
        form.StringGrid1->setCell(colStorePos_ID, row, "2");
        form.StringGrid1->setCell(colIn_Num, row, quantity);
    }

    InMemoDatabase db;
};

TEST_F(InMemoCommands, PopupShowsAndEnablesItsItemsByModeKindFillRowAndSwitches) {
    const struct {
        const char* name;
        QChar kind;
        QChar mode;
        bool permitOut;
        bool iniFill;
        bool savedRow;
        const char* agioSwitch; // the switch set "Y", if any
        bool viewBatch;
        int col;
        bool rowGoods;
        // what the popup offers (a hidden item is disabled too)
        bool zero;
        bool byTypeShown, byTypeEnabled;
        bool splitShown, splitEnabled;
        bool prices;
        bool paste;
    } cases[] = {
        {"new bill: no zeroing, split waits for goods", 'N', 'A', true, false, false, nullptr, false,
         colMaterial_ID, false, false, true, true, true, false, false, false},
        {"modify with PermitOut zeroes; a saved row takes no picks", 'N', 'E', true, false, true, nullptr,
         false, colIn_Num, true, true, true, false, true, true, false, false},
        {"modify of an unsaved row picks", 'N', 'E', true, false, false, nullptr, false, colIn_Num, true,
         true, true, true, true, true, false, false},
        {"modify without PermitOut: no zeroing", 'N', 'E', false, false, false, nullptr, false, colIn_Num,
         true, false, true, true, true, true, false, false},
        {"return: no split", 'Y', 'A', true, false, false, nullptr, false, colIn_Num, true, false, true, true,
         false, false, false, false},
        {"return with batches picks from lots, not by category", 'Y', 'A', true, false, false, nullptr, true,
         colIn_Num, true, false, false, false, false, false, false, false},
        {"batches leave a stock-in's category pick", 'N', 'A', true, false, false, nullptr, true, colIn_Num,
         true, false, true, true, true, true, false, false},
        {"an opening-stock fill: no category pick", 'I', 'A', true, true, false, nullptr, false, colIn_Num,
         true, false, false, false, true, true, false, false},
        {"agio on the price of goods", 'N', 'A', true, false, false, "ViewInAgio", false, colUnit_Price, true,
         false, true, true, true, true, true, false},
        {"job agio alike", 'N', 'A', true, false, false, "InIsJobAgio", false, colUnit_Price, true, false,
         true, true, true, true, true, false},
        {"agio off the price column", 'N', 'A', true, false, false, "ViewInAgio", false, colIn_Num, true,
         false, true, true, true, true, false, false},
        {"agio on a row without goods", 'N', 'A', true, false, false, "ViewInAgio", false, colUnit_Price,
         false, false, true, true, true, false, false, false},
        {"the remark column offers paste", 'N', 'A', true, false, false, nullptr, false, colRow_Remark, true,
         false, true, true, true, true, false, true},
    };
    // TSysPara is global, so each case sets PermitOut, ViewBatch_No and both agio switches again
    // rather than inherit them from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.PermitOut = c.permitOut ? "Y" : "N";
        TSysPara.ViewBatch_No = c.viewBatch ? "Y" : "N";
        TSysPara.ViewInAgio = TSysPara.InIsJobAgio = "N";
        // At most one agio switch is turned on, chosen by the name in the case.
        if (c.agioSwitch)
            (QLatin1String(c.agioSwitch) == QLatin1String("ViewInAgio") ? TSysPara.ViewInAgio
                                                                        : TSysPara.InIsJobAgio) = "Y";
        auto form = newBill(c.kind);
        TInMemo_F& f = *form;
        f.EditMode = c.mode;
        f.IniFill = c.iniFill ? 'Y' : 'N';
        if (c.rowGoods)
            goods(f, 1, "G1");
        // A List_No marks the row as already saved. In modify mode such a row is not offered the
        // category pick.
        if (c.savedRow)
            f.StringGrid1->setCell(colList_No, 1, "7");
        popUp(f, c.col);
        EXPECT_EQ(item(f, "NZero")->isVisible(), c.zero);
        EXPECT_EQ(item(f, "NSelByType")->isVisible(), c.byTypeShown);
        EXPECT_EQ(item(f, "NSelByType")->isEnabled(), c.byTypeEnabled);
        EXPECT_EQ(item(f, "NSplitNum")->isVisible(), c.splitShown);
        EXPECT_EQ(item(f, "NSplitNum")->isEnabled(), c.splitEnabled);
        for (const char* price : {"NWork_Price", "NCost_Price", "N3"})
            EXPECT_EQ(item(f, price)->isVisible(), c.prices) << price;
        if (c.prices) {
            // The caption combines In_Agio 9 and Work_Price 4.5 from the fixture. The cost-price
            // caption shows Cost_Price 5.
            EXPECT_EQ(item(f, "NWork_Price")->text(), "折后进货价：[9折] 4.5");
            EXPECT_EQ(item(f, "NCost_Price")->text(), "固定进货价：5");
        }
        EXPECT_EQ(item(f, "NPaste")->isVisible(), c.paste);
        // These menu items must follow their buttons' enabled and hidden state in every case.
        const std::pair<const char*, QPushButton*> mirrored[] = {
            {"NLoc", f.btnLoc}, {"NInsert", f.btnInsert}, {"NDelete", f.btnDelete}};
        for (const auto& [name, button] : mirrored) {
            EXPECT_EQ(item(f, name)->isEnabled(), button->isEnabled()) << name;
            EXPECT_EQ(item(f, name)->isVisible(), !button->isHidden()) << name;
        }
    }
}

TEST_F(InMemoCommands, ZeroingOnceHiddenStaysHiddenAndZeroesEveryQuantityOnYes) {
    TSysPara.PermitOut = "Y";
    auto form = newBill();
    TInMemo_F& f = *form;
    goods(f, 1, "G1", "3");
    goods(f, 2, "G2", "2");
    f.CacuInSum();
    f.EditMode = 'E';
    popUp(f, colIn_Num);
    ASSERT_TRUE(item(f, "NZero")->isVisible());

    // The first trigger is answered No. shown[0] is that question, which is why the Yes run's
    // question is read from shown[1] and its notice from shown[2].
    db.messages.port.answer(ui::AnswerNo);
    item(f, "NZero")->trigger();
    EXPECT_EQ(f.StringGrid1->cell(colIn_Num, 1), "3") << "No leaves the bill";
    db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    item(f, "NZero")->trigger();
    EXPECT_EQ(db.messages.port.shown[1].text,
              "确实要将当前单据清零吗？\r\n当前单据的数量都将被设置为0，即作废当前单据！");
    EXPECT_EQ(db.messages.port.shown[2].text, "清零完毕，请点击保存按钮进行最后的保存！");
    EXPECT_EQ(f.StringGrid1->cell(colIn_Num, 1), "0");
    EXPECT_EQ(f.StringGrid1->cell(colIn_Num, 2), "0");
    // The quantity total is recounted after zeroing: 3 + 2 becomes 0.
    EXPECT_EQ(f.eNumSum->text(), "0");
    EXPECT_EQ(db.scalar("select count(*) from aAuditor"), "0") << "nothing is written before the save";

    // Opening the popup once in add mode hides the zeroing item, and returning to modify mode does
    // not bring it back.
    f.EditMode = 'A';
    popUp(f, colIn_Num);
    f.EditMode = 'E';
    popUp(f, colIn_Num);
    EXPECT_FALSE(item(f, "NZero")->isVisible()) << "hidden for the life of the form";
}

TEST_F(InMemoCommands, PriceShortcutsTakeTheCataloguePriceIntoTheRow) {
    TSysPara.ViewInAgio = "Y";
    auto form = newBill();
    TInMemo_F& f = *form;
    goods(f, 1, "G1", "2");
    popUp(f, colUnit_Price);
    item(f, "NWork_Price")->trigger();
    // Work price 4.5 × quantity 2 = 9.00 payable. The cost price that follows gives 5 × 2 = 10.00.
    EXPECT_EQ(f.StringGrid1->cell(colUnit_Price, 1), "4.5");
    EXPECT_EQ(f.eShould_Amt->text(), "9.00");
    item(f, "NCost_Price")->trigger();
    EXPECT_EQ(f.StringGrid1->cell(colUnit_Price, 1), "5");
    EXPECT_EQ(f.eShould_Amt->text(), "10.00");
}

// The grid's rows by goods, quantity and prices, up to the first empty row.
QStringList gridRows(const TInMemo_F& f) {
    // Column 0 holds the row number. The row list stops at the first row without a goods name, so
    // trailing empty rows are ignored.
    QStringList rows;
    for (int row = 1; row < f.StringGrid1->rowCount(); ++row) {
        const auto at = [&](int col) { return f.StringGrid1->cell(col, row); };
        if (at(colMaterial_Name).isEmpty())
            break;
        rows << at(0) + " " + at(colMaterial_ID) + " " + at(colMaterialUnit_Name) + " " + at(colIn_Num) +
                    " " + at(colFirst_Price) + " " + at(colUnit_Price) + " " + at(colTax_Rate);
    }
    return rows;
}

TEST_F(InMemoCommands, GoodsByCategoryKeepThePickersOrderInEveryMode) {
    const auto pickAll = [](TSelByType_F* picker) { picker->btnOKClick(); };
    const auto pickSecond = [](TSelByType_F* picker) {
        picker->dxDBGrid1->setFocusedRow(1);
        picker->dxDBGrid1->OnDblClick();
    };
    const auto tickAll = [](TSelByType_F* picker) {
        picker->PageControl1->setCurrentIndex(1);
        picker->btnSelAllClick();
        picker->btnOKClick();
    };
    const auto cancel = [](TSelByType_F* picker) { picker->btnCancelClick(); };
    // Each row reads: id, unit 盒, an empty quantity, first price 6.00, the cost price as unit
    // price (7.00 for G2), and tax 0.13. old is the pre-filled X1 row, with empty cells after the
    // id.
    const QString g1 = "G1 盒  6.00 5.00 0.13", g2 = "G2 盒  6.00 7.00 0.13", g3 = "G3 盒  6.00 5.00 0.13";
    const QString old = "X1     ";
    const struct {
        const char* name;
        QChar kind;
        bool filledRow;
        std::function<void(TSelByType_F*)> pick;
        QStringList rows;
    } cases[] = {
        {"mode 0 on an empty row", 'N', false, pickAll, {"1 " + g1, "2 " + g2, "3 " + g3}},
        {"mode 0 before a filled row", 'N', true, pickAll, {"1 " + g1, "2 " + g2, "3 " + g3, "4 " + old}},
        {"mode 1 on an empty row", 'N', false, pickSecond, {"1 " + g2}},
        {"mode 1 before a filled row", 'N', true, pickSecond, {"1 " + g2, "2 " + old}},
        {"mode 3 on an empty row", 'N', false, tickAll, {"1 " + g1, "2 " + g2, "3 " + g3}},
        {"mode 3 before a filled row", 'N', true, tickAll, {"1 " + g1, "2 " + g2, "3 " + g3, "4 " + old}},
        {"cancelled", 'N', true, cancel, {"1 " + old}},
        {"a return gets -1",
         'Y',
         false,
         pickAll,
         {"1 G1 盒 -1 6.00 5.00 0.13", "2 G2 盒 -1 6.00 7.00 0.13", "3 G3 盒 -1 6.00 5.00 0.13"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newBill(c.kind);
        TInMemo_F& f = *form;
        if (c.filledRow) {
            f.StringGrid1->setCell(colMaterial_ID, 1, "X1");
            f.StringGrid1->setCell(colMaterial_Name, 1, "旧");
        }
        // The pick inserts at the current row, so the cursor is placed on row 1 before the
        // trigger.
        f.StringGrid1->moveCurrent(colMaterial_ID, 1);
        QString caption;
        QString classWhere;
        whenModal<TSelByType_F>([&](TSelByType_F* picker) {
            caption = picker->windowTitle();
            classWhere = picker->BigTypeWhere;
            c.pick(picker);
        });
        item(f, "NSelByType")->trigger();
        EXPECT_EQ(caption, "按类别选择");
        // The picker is limited to categories other than FW.
        EXPECT_EQ(classWhere, " and MaterialBigType_ID<>'FW' ");
        EXPECT_EQ(gridRows(f), c.rows);
        EXPECT_TRUE(f.btnOK->isEnabled());
    }
}

TEST_F(InMemoCommands, InformationWindowsOfTheCurrentRow) {
    QStringList inOut;
    // The in-out history goes through a binding. Its store argument is the "2" that goods() wrote
    // into the row.
    bindings().itemInOutHistory = [&](const QString& id, const QString& name, const QString& store) {
        inOut << id + "|" + name + "|" + store;
    };
    auto form = newBill();
    TInMemo_F& f = *form;
    f.eSupplier_Com->setText("S1");
    goods(f, 1, "G1");
    f.StringGrid1Enter();
    f.StringGrid1->moveCurrent(colIn_Num, 1);
    item(f, "NInOutHis")->trigger();
    EXPECT_EQ(inOut, QStringList({"G1|药G1|2"}));

    RecordingPopups popups;
    const struct {
        const char* command;
        QString caption;
        QString sqlHas;
    } cases[] = {
        {"NInHis", "G1 药G1 入库历史", " and StorePos_ID='2' "},
        {"NOutHis", "G1 药G1 出库历史", " and OStorePos_ID='2' "},
        {"NRemainNum", "G1 药G110片： 最新库存", "G1"},
        {"btnHisPrice", "G1 药G1 10片 历次进货价", "G1"},
        {"NSupHis", "S1 供应商一 供货历史", "S1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // btnHisPrice has no menu action by that name, so item returns null for it and the button
        // is clicked instead.
        if (QAction* action = item(f, c.command))
            action->trigger();
        else
            f.btnHisPrice->click();
        ASSERT_FALSE(popups.calls.isEmpty());
        // Field 1 of the browse is the window caption. The supplier caption takes S1's name from
        // the test database.
        EXPECT_EQ(popups.last().browse[1], c.caption);
        EXPECT_TRUE(popups.last().request.sql.contains(c.sqlHas)) << popups.last().request.sql.toStdString();
        popups.calls.clear();
    }
    // The F3 key press reaches the grid's shortcut only when the form is the active window and the
    // grid has focus.
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, patientWaitMs));
    f.StringGrid1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    ASSERT_EQ(popups.calls.size(), 1) << "F3 in the grid";
    EXPECT_EQ(popups.last().browse[1], "G1 药G110片： 最新库存");
    // The popup's other shortcuts work in the grid too, those of its
    // submenus included.
    for (const char* name : {"NSelByType", "NSplitNum", "NInvoiceNum", "NPosNext", "NCopyToBoard"})
        EXPECT_TRUE(f.StringGrid1->actions().contains(item(f, name))) << name;
}

TEST_F(InMemoCommands, APurchasePriceHandedBackNeedsTheCostPriceRight) {
    for (const bool p1 : {true, false}) {
        SCOPED_TRACE(p1 ? "P1" : "without P1");
        // The form is rebuilt for each value of P1, so only the right decides whether the
        // handed-back price is taken.
        TsOperator.P1 = p1;
        auto form = newBill();
        TInMemo_F& f = *form;
        goods(f, 1, "G1", "2");
        f.StringGrid1->setCell(colUnit_Price, 1, "1");
        f.StringGrid1Enter();
        RecordingPopups popups;
        // The seventh field of the planned row, 3.5, is the purchase price handed back by the
        // history popup.
        popups.planRow({"", "", "", "", "", "", "3.5"});
        f.btnHisPrice->click();
        ASSERT_EQ(popups.calls.size(), 1);
        // Without P1 the row keeps its price of 1. With it the price becomes 3.5 and the payable
        // becomes 3.5 × 2 = 7.00.
        EXPECT_EQ(f.StringGrid1->cell(colUnit_Price, 1), p1 ? "3.5" : "1");
        if (p1) {
            EXPECT_EQ(TCodeResult.crFields[6], "") << "the hand-back is used once";
            EXPECT_EQ(f.eShould_Amt->text(), "7.00");
        }
    }
}

TEST_F(InMemoCommands, PrintsLabelsAndInvoicesReachTheirEntriesWithTheRightRequest) {
    QStringList printed;
    bindings().printDocument = [&](const TDBVar::PrintRequest& r) {
        printed << r.kind + "|" + r.baseSql + "|" + r.billNo + "|" + r.extraKey + "|" + QString(r.mode);
    };
    QStringList invoiced;
    bindings().purchaseInvoiceEntry = [&](const TDBVar::PurchaseInvoiceEntryRequest& r) {
        invoiced << r.caption + "|" + r.goodsId + "|" + r.listNo + "|" + r.billNo + "|" + r.unitPrice + "|" +
                        (r.lookUpSupplier ? "1" : "0");
    };
    db.addLot(1, "G1", 5);
    auto form = newBill();
    TInMemo_F& f = *form;
    const QString stockIn = " select * from V_aAuditor where 1=1 ";

    // With no bill saved in this form yet, the print button prints nothing.
    f.btnPrintIn->click();
    EXPECT_EQ(printed, QStringList()) << "nothing saved yet in this form";
    f.SavedInWare_No = "RK1";
    f.btnPrintIn->click();
    f.btnQuickPrint->click();
    item(f, "NPrnPriceLabel")->trigger();
    // The normal print uses mode V and the quick print uses mode P. In add mode the price-label
    // query selects the last saved bill RK1 for unit U1.
    EXPECT_EQ(printed, QStringList({"入库单|" + stockIn + "|RK1||V", "入库单|" + stockIn + "|RK1||P",
                                    "价签|select * from V_aAuditor where InWare_No='RK1' and ComUnit_ID='U1' "
                                    "order by Material_ID |||V"}))
        << "a new bill prints the bill saved last";

    printed.clear();
    f.EditMode = 'E';
    // In modify mode the bill number is taken from the edit with its spaces trimmed. Price labels
    // are refused there with a request to save first.
    f.eInWare_No->setText(" RK2 ");
    f.btnPrintIn->click();
    db.messages.port.answer(ui::AnswerOk);
    item(f, "NPrnPriceLabel")->trigger();
    EXPECT_EQ(printed, QStringList({"入库单|" + stockIn + "|RK2||V"}));
    EXPECT_EQ(db.messages.port.shown.last().text, "请保存后再打印价签");

    goods(f, 1, "G1");
    f.StringGrid1->setCell(colList_No, 1, "1");
    // The price is handed to the invoice entry trimmed, as "5.00". A second trigger in add mode
    // adds nothing, since the entry opens only in modify mode.
    f.StringGrid1->setCell(colUnit_Price, 1, " 5.00");
    f.StringGrid1->moveCurrent(colIn_Num, 1);
    item(f, "NInvoiceNum")->trigger();
    f.EditMode = 'A';
    item(f, "NInvoiceNum")->trigger();
    EXPECT_EQ(invoiced, QStringList({"浏览采购开票信息|G1|1|RK2|5.00|0"})) << "in modify mode only";
}

TEST_F(InMemoCommands, UnboundPrintAndInvoiceEntriesSayNotInstalledOnce) {
    db.addLot(1, "G1", 5);
    auto form = newBill();
    TInMemo_F& f = *form;
    f.SavedInWare_No = "RK1";
    const std::function<void()> commands[] = {
        [&] { f.btnPrintIn->click(); },
        [&] { f.btnQuickPrint->click(); },
        [&] { item(f, "NPrnPriceLabel")->trigger(); },
        [&] {
            f.EditMode = 'E';
            goods(f, 1, "G1");
            f.StringGrid1->setCell(colList_No, 1, "1");
            item(f, "NInvoiceNum")->trigger();
        },
    };
    // Each command queues one Ok answer and must show exactly one message, the not-installed
    // notice.
    for (const auto& command : commands) {
        const int before = int(db.messages.port.shown.size());
        db.messages.port.answer(ui::AnswerOk);
        command();
        ASSERT_EQ(int(db.messages.port.shown.size()), before + 1);
        EXPECT_EQ(db.messages.port.shown.last().text, "此功能尚未安装");
    }
}

TEST_F(InMemoCommands, HelpAddsTheNotesOfItsKindAndTheInsertKeysWhileRowsCanBeInserted) {
    const QString returnNote = "换货时请先退货，然后再新建所需要的货物。\r\n退货时数量必须录入负数。";
    const QString openingNote = "\r\n期初库存：指使用本软件前所有商品的原始库存！\r\n";
    const QString insertKeys = "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    const struct {
        QChar kind;
        bool insertShown;
        bool returnNote, openingNote;
    } cases[] = {{'N', true, false, false}, {'Y', true, true, false}, {'I', false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.toLatin1());
        auto form = newBill(c.kind);
        // Whether the Alt+Insert and Alt+Delete keys appear in the help follows only the insert
        // button's visibility, which is set here by hand.
        form->btnInsert->setVisible(c.insertShown);
        db.messages.port.answer(ui::AnswerOk);
        item(*form, "NHelp")->trigger();
        const ScriptedMessages::Shown& help = db.messages.port.shown.last();
        EXPECT_EQ(help.kind, "Help");
        EXPECT_EQ(help.caption, "帮助");
        EXPECT_TRUE(help.text.startsWith("录入新数据时，请先点击 新建 按钮！\r\nF1："));
        EXPECT_TRUE(
            help.text.contains("\r\n找零 ＝ 收款 － 实付金额\r\n应付款日期 ＝ 入库日期 ＋ 付款期限\r\n"));
        EXPECT_EQ(help.text.contains(insertKeys), c.insertShown);
        // The return note ends the help text only for kind 'Y'. The opening-stock note appears
        // only for kind 'I'.
        EXPECT_EQ(help.text.endsWith(returnNote), c.returnNote);
        EXPECT_EQ(help.text.contains(openingNote), c.openingNote);
    }
}

} // namespace
