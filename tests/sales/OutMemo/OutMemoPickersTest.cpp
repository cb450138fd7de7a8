// The pickers of an outbound line: which picker the switches and the bill
// call for and with what condition, the 100-row warning, the service store,
// the sold lines of a return, goods by category and the unit commands.

#include "OutMemoFixture.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include "../../codes/RecordingPopups.h"
#include "../../shell/PickDialogs/WhenModal.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/SplitNum/SplitNum.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace outmemo;

namespace {

// Condition that keeps out goods whose first two code characters are FW. Several expected
// statements below contain it word for word, so any change in its spacing breaks those
// comparisons.
const QString pickerNoServices = QStringLiteral(" and substring(Material_ID from 1 for 2)<>'FW' ");

// Fixture for the pickers. Each picker request is caught by popups, which records its statement
// and search text and answers with whatever row was planned beforehand.
class OutMemoPickers : public OutMemoForm {
  protected:
    // Clears the shared code result so that a row picked in one case cannot be read in the next.
    ~OutMemoPickers() override { TCodeResult = TCodeResultRecord{}; }

    // A sales bill being entered, header store "1", the cursor on row 1.
    std::unique_ptr<TOutMemo_F> newBill(const QString& billType = "1") {
        // Every call builds a fresh form owned by the caller. Flags such as FNoRowWarn therefore
        // start anew, and nothing from one case leaks into the next.
        auto form = std::make_unique<TOutMemo_F>("TOutMemo_F");
        form->OutBillType = billType;
        form->FAction = 'A';
        form->eStorePos_ID->setText("1");
        // The pick acts on the current cell, so the cursor starts on the goods-code column. Cases
        // that need another column move it there afterwards.
        form->StringGrid1->moveCurrent(iID, 1);
        return form;
    }

    // findChild matches on the action's object name. Callers trigger the result at once, so the
    // name must be one the form creates.
    static QAction* item(TOutMemo_F& form, const char* name) {
        return form.findChild<QAction*>(QLatin1String(name));
    }

    // Text that is not a number converts to 0.
    int count(const QString& sql) { return committedText(sql).toInt(); }

    // A pick with no planned row comes back empty. The cases below read that outcome as a
    // cancelled pick.
    RecordingPopups popups;
};

// One row of the picker choice: the switches, the bill and the cell, and the
// statement the picker was opened with (empty: no picker).
struct PickerCase {
    // Label shown by SCOPED_TRACE when a case fails.
    const char* name;
    // Runs after TSysPara has been reset and before the form is built, so the form sees only this
    // case's switches.
    std::function<void()> switches;
    QString billType;
    // Text typed into the goods-code cell of row 1 before the pick.
    QString code;
    // Column made current before the pick; the goods columns and other columns lead to different
    // pickers.
    int col;
    // Called only after the switches have run, so codes::goodsPickSettings() reads the same
    // settings as the form. An empty result means no picker may open.
    std::function<QString()> expectedSql;
};

TEST_F(OutMemoPickers, TheSwitchesAndTheBillChooseThePickerAndItsCondition) {
    // Expected statement of the goods picker for a given mode letter and extra condition, built
    // with the same settings the form uses.
    const auto goods = [](QChar mode, const QString& where) {
        return
            [mode, where] { return codes::BuildPickGoodsSql(mode, where, codes::goodsPickSettings()).sql; };
    };
    // Unit 01 and header store 1, with the doubled spaces the form produces; the texts are
    // compared exactly.
    const QString unitStore = " and ComUnit_ID='01'  and StorePos_ID = '1' ";
    // Returns a setter rather than assigning at once, because each case first resets TSysPara.
    const auto set = [](QString TSysParaRecord::*field, const char* value) {
        return [field, value] { TSysPara.*field = value; };
    };
    // Runs two switch setters in order, for cases that need two parameters.
    const auto both = [](std::function<void()> a, std::function<void()> b) {
        return [a, b] {
            a();
            b();
        };
    };
    using P = TSysParaRecord;
    const auto none = [] {};
    // Worked example, the transfer case: bill type 2, header store 1 and second store 2. The
    // condition excludes store 2, then requires store 1 and unit 01. Note that "sold lines only in
    // returns" uses bill type 1, so it falls through to the batch statement.
    const PickerCase cases[] = {
        {"the service prefix, any letter case", both(set(&P::SellPopFW, "Y"), set(&P::PopFwPre, "fw")), "1",
         "Fw", iID, goods('F', "")},
        {"the service prefix switched off", set(&P::PopFwPre, "fw"), "1", "Fw", iID, goods('A', "")},
        {"a return from sold lines", set(&P::OutRidByOuted, "Y"), "4", "", iID,
         [&] {
             return codes::BuildSoldGoodsLineSql(" and ComUnit_ID='01'  and OStorePos_ID = '1' " +
                                                     pickerNoServices + " and Client_ID2 = 'C1' ",
                                                 codes::goodsPickSettings())
                 .sql;
         }},
        {"sold lines only in returns", both(set(&P::OutRidByOuted, "Y"), set(&P::OutArith, "B")), "1", "",
         iName,
         [&] {
             return codes::BuildStockBatchSql(unitStore + pickerNoServices, codes::goodsPickSettings()).sql;
         }},
        {"batch mode", set(&P::OutArith, "B"), "1", "", iUnit,
         [&] {
             return codes::BuildStockBatchSql(unitStore + pickerNoServices, codes::goodsPickSettings()).sql;
         }},
        {"batch mode off a goods column", set(&P::OutArith, "B"), "1", "", iNum, [] { return QString(); }},
        {"stock by store", none, "1", "", iID, goods('A', "")},
        {"the catalogue instead", set(&P::OutMateFromDic, "Y"), "1", "", iID, goods('M', "")},
        {"beyond stock", set(&P::PermitOut, "Y"), "1", "", iID, goods('M', "")},
        {"a return without sold lines", none, "4", "", iID, goods('M', "")},
        {"services kept apart", set(&P::Store_Fix, "Y"), "1", "", iID, goods('A', pickerNoServices)},
        {"stock of each store", set(&P::OutRemainNum, "Y"), "1", "", iCreate_Addr,
         goods('K', " and StorePos_ID='1'  and ComUnit_ID='01' ")},
        {"stock of each store beyond stock", both(set(&P::OutRemainNum, "Y"), set(&P::PermitOut, "Y")), "1",
         "", iID, goods('K', "")},
        {"stock of each store in a transfer", set(&P::OutRemainNum, "Y"), "2", "", iID,
         goods('K', " and StorePos_ID<>'2'  and StorePos_ID='1'  and ComUnit_ID='01' ")},
        {"stock of each store in a return", set(&P::OutRemainNum, "Y"), "4", "", iID, goods('M', "")},
        {"off a goods column", none, "1", "", iNum, [] { return QString(); }},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets every parameter so that the previous case's switches cannot leak in.
        TSysPara = TSysParaRecord();
        c.switches();
        auto form = newBill(c.billType);
        // The client and the second store are set in every case, but they only appear in the
        // conditions of the return and transfer cases.
        form->eClient_ID2->setText("C1");
        form->eStorePos_ID2->setText("2");
        form->StringGrid1->setCell(iID, 1, c.code);
        form->StringGrid1->moveCurrent(c.col, 1);
        // Cleared so that exactly this pick's request is counted.
        popups.calls.clear();
        form->PickGoodsForRow();
        const QString expected = c.expectedSql();
        // An empty expectation means the picker must not open at all. The statement check is
        // skipped in that case.
        if (expected.isEmpty()) {
            EXPECT_TRUE(popups.calls.isEmpty());
            continue;
        }
        ASSERT_EQ(popups.calls.size(), 1);
        EXPECT_EQ(popups.last().request.sql, expected);
    }
    // The picker searches the code, or the name in the concise interface.
    for (const quint8 model : {0, 1}) {
        TSysPara = TSysParaRecord();
        TSysPara.SysModel = model;
        auto form = newBill();
        form->StringGrid1->setCell(iID, 1, "G7");
        form->StringGrid1->setCell(iName, 1, "绿茶");
        form->PickGoodsForRow();
        // popups is not cleared here; last() is the request of this iteration's pick.
        EXPECT_EQ(popups.last().request.initText, model == 1 ? "绿茶" : "G7");
    }
}

TEST_F(OutMemoPickers, EachButtonOfTheHundredRowWarning) {
    // answer gives the button pressed on the warning. Per the case names, 1 means do not warn
    // again, 2 means stop entering and 3 means go on. picked says whether the picker opened, and
    // silenced is the expected FNoRowWarn.
    const struct {
        const char* name;
        QChar action;
        int rows;
        int answer; // 0: no box
        bool picked;
        bool silenced;
    } cases[] = {
        {"100 rows", 'A', 100, 0, true, false},       {"do not warn again", 'A', 101, 1, true, true},
        {"stop entering", 'A', 101, 2, false, false}, {"go on", 'A', 101, 3, true, false},
        {"a saved bill", 'E', 101, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newBill();
        form->FAction = c.action;
        form->StringGrid1->setRowCount(c.rows);
        // Answers are queued before the pick, because the warning box takes the next queued
        // answer.
        if (c.answer)
            messages.port.answer(c.answer);
        const int before = int(messages.port.shown.size());
        popups.calls.clear();
        form->PickGoodsForRow();
        EXPECT_EQ(popups.calls.size(), c.picked ? 1 : 0);
        EXPECT_EQ(form->FNoRowWarn, c.silenced);
        // At most one box per pick. Only answer 2 keeps the picker shut.
        ASSERT_EQ(messages.port.shown.size(), before + (c.answer ? 1 : 0));
        if (c.answer) {
            // Three is the kind of box with three buttons.
            EXPECT_EQ(messages.port.shown.last().kind, "Three");
            EXPECT_EQ(messages.port.shown.last().caption, "警告！");
        }
        // The next pick warns again unless silenced.
        if (c.answer && !c.silenced)
            messages.port.answer(3);
        form->PickGoodsForRow();
        EXPECT_EQ(messages.port.shown.size(), before + (c.answer ? (c.silenced ? 1 : 2) : 0));
    }
}

// A code that begins with the service prefix opens the service picker. The picked row gets
// quantity 1 and the service store, and the cursor moves to the quantity.
TEST_F(OutMemoPickers, AServiceLeavesFromTheServiceStoreMadeOnceForTheUnit) {
    TSysPara.SellPopFW = "Y";
    TSysPara.PopFwPre = "..";
    auto form = newBill();
    grid::StringGrid& g = *form->StringGrid1;
    for (int row : {1, 2}) {
        g.setCell(iID, row, "..");
        g.moveCurrent(iID, row);
        popups.planRow({"FW01", "洗车", "", "30"});
        form->PickGoodsForRow();
        // The prefix itself is not passed on as search text.
        EXPECT_EQ(popups.last().request.initText, "");
        EXPECT_EQ(g.cell(iID, row), "FW01");
        EXPECT_EQ(g.cell(iName, row), "洗车");
        EXPECT_EQ(g.cell(iNum, row), "1");
        EXPECT_EQ(g.cell(iRetail_Price, row), "30");
        EXPECT_EQ(g.cell(iStorePos_ID, row), "-1");
        EXPECT_EQ(g.cell(iStorePos_Name, row), "服务仓库");
        EXPECT_EQ(g.col(), iNum);
    }
    // Two service rows are picked, yet the service store exists only once for the unit. The second
    // pick reuses the store the first one created.
    EXPECT_EQ(count("select count(*) from aStorePos where ComUnit_ID='01' and StorePos_ID=-1 and "
                    "StorePos_Name='服务仓库' and StorePos_Abbr='FWCK'"),
              1);
    EXPECT_TRUE(form->btnOK->isEnabled());

    // The menu's command runs from any column; a cancelled pick leaves the row.
    g.moveCurrent(iNum, 3);
    // With no row planned the pick comes back empty, so row 3 stays blank. The command still opens
    // the service picker even though the cursor is on the quantity column.
    form->NSelFWClick();
    EXPECT_EQ(popups.last().request.sql, codes::BuildPickGoodsSql('F', " ", codes::goodsPickSettings()).sql);
    EXPECT_EQ(g.cell(iID, 3), "");
}

// Bill type 4 with OutRidByOuted picks from sold lines. A missing client or store stops the pick
// with an information box, and the typed code is kept.
TEST_F(OutMemoPickers, SoldLinesNeedAClientAndAStore) {
    TSysPara.OutRidByOuted = "Y";
    const struct {
        const char* name;
        QString store;
        QString client;
        QString message;
    } cases[] = {
        {"no client", "1", "", "请先选择客户"},
        {"no store", "", "C1", "请先选择仓库"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newBill("4");
        form->eStorePos_ID->setText(c.store);
        form->eClient_ID2->setText(c.client);
        form->StringGrid1->setCell(iID, 1, "G1");
        // Answers the information box, which comes before any picker.
        messages.port.answer(ui::AnswerOk);
        popups.calls.clear();
        form->PickGoodsForRow();
        EXPECT_TRUE(popups.calls.isEmpty());
        EXPECT_EQ(messages.port.shown.last().text, c.message);
        EXPECT_EQ(form->StringGrid1->cell(iID, 1), "G1");
    }
}

// The row is filled from the planned sold-line row. Fields left unset stay empty strings, so the
// checks below show which fields the form takes from the picked row.
TEST_F(OutMemoPickers, ASoldLineFillsTheRowAndNamesTheBillItWasSoldOn) {
    TSysPara.OutRidByOuted = "Y";
    database.exec("insert into aMaterial(Material_ID,Material_Name,Retail_Price,Lowest_Amt,Cost_Price) "
                  "values('G1','绿茶',12.5,9,7)");
    auto form = newBill("4");
    // The quantity of the filled line is taken from FDefOutNum, giving -1.
    form->FDefOutNum = "-1";
    form->eClient_ID2->setText("C1");
    QStringList sold(25);
    sold[0] = "G1";
    sold[1] = "绿茶";
    sold[2] = "盒";
    sold[4] = "一号库";
    sold[5] = "8";
    sold[8] = "B1";
    sold[21] = "1";
    // This field ends up as the bill number the line was sold on, FHead_No.
    sold[24] = "XS001";
    popups.planRow(sold);
    form->PickGoodsForRow();
    const grid::StringGrid& g = *form->StringGrid1;
    EXPECT_EQ(form->FHead_No, "XS001");
    EXPECT_EQ(g.cell(iBatch_No, 1), "B1");
    EXPECT_EQ(g.cell(iStorePos_ID, 1), "1");
    EXPECT_EQ(g.cell(iNum, 1), "-1");
    // Both prices come from the goods record, 12.5 shown as 12.50; the planned row carries no
    // price.
    EXPECT_EQ(g.cell(iRefPrice, 1), "12.50");
    EXPECT_EQ(g.cell(iRetail_Price, 1), "12.50");
    // The stock is the lot's own, not the picker's.
    EXPECT_EQ(g.cell(iSaveNum, 1), "0");
}

// Three goods G1 … G3 in the category list; row 1 already filled.
TEST_F(OutMemoPickers, CategoryPicksKeepThePickersOrderAboveTheFilledRows) {
    // Each of G1 to G3 has list price 5 and default quantity 2, so every picked line reads
    // quantity 2 at price 5.00.
    database.exec(
        "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')");
    database.exec("insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('1','盒')");
    for (const char* code : {"G1", "G2", "G3"})
        database.exec(
            QString("insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,"
                    "Material_TinyType,Material_Unit,Use_Flag,Retail_Price,Def_Num) values('%1','茶%1',"
                    "'01','-','01','1','Y',5,2)")
                .arg(code));
    // Registers the real category picker, so the menu command creates it and whenModal can drive
    // it.
    bindings().forms.add({"TSelByType_F"}, [] { return std::make_unique<TSelByType_F>(); });
    // Each filled row as its row number, code, quantity and price, read from column 0 upward.
    const auto names = [](const TOutMemo_F& form) {
        QStringList rows;
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            if (!form.StringGrid1->cell(iID, row).isEmpty())
                rows << form.StringGrid1->cell(0, row) + " " + form.StringGrid1->cell(iID, row) + " " +
                            form.StringGrid1->cell(iNum, row) + " " +
                            form.StringGrid1->cell(iRetail_Price, row);
        return rows;
    };
    const struct {
        const char* name;
        std::function<void(TSelByType_F*)> pick;
        QStringList rows;
    } cases[] = {
        {"every listed row",
         [](TSelByType_F* p) { p->btnOKClick(); },
         {"1 G1 2 5.00", "2 G2 2 5.00", "3 G3 2 5.00", "4 X1 3 "}},
        {"the current row",
         [](TSelByType_F* p) {
             // The focused row is zero-based, so row 1 is G2.
             p->dxDBGrid1->setFocusedRow(1);
             p->dxDBGrid1->OnDblClick();
         },
         {"1 G2 2 5.00", "2 X1 3 "}},
        {"the ticked rows",
         [](TSelByType_F* p) {
             p->PageControl1->setCurrentIndex(1);
             p->btnSelAllClick();
             p->btnOKClick();
         },
         {"1 G1 2 5.00", "2 G2 2 5.00", "3 G3 2 5.00", "4 X1 3 "}},
        {"nothing", [](TSelByType_F* p) { p->btnCancelClick(); }, {"1 X1 3 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newBill();
        form->StringGrid1->setCell(iID, 1, "X1");
        form->StringGrid1->setCell(iName, 1, "旧");
        form->StringGrid1->setCell(iNum, 1, "3");
        form->StringGrid1->setCell(0, 1, "1");
        QString caption;
        // Runs once the picker goes modal. It records the window title and then drives the case's
        // choice.
        whenModal<TSelByType_F>([&](TSelByType_F* picker) {
            caption = picker->windowTitle();
            c.pick(picker);
        });
        item(*form, "NSelByType")->trigger();
        // The picker's title is the menu item's own text.
        EXPECT_EQ(caption, item(*form, "NSelByType")->text());
        EXPECT_EQ(names(*form), c.rows);
    }
}

TEST_F(OutMemoPickers, UnitSplittingRefusesSmallUnitsAndAsksAboutIncompletePacking) {
    TSysPara.GoodsWord = "商品";
    database.exec("insert into aMaterial(Material_ID,Material_Name,Pack_Num,Mid_Unit,Tiny_Unit) values "
                  "('G1','阿莫西林',10,'盒','片')");
    database.exec("insert into aMaterial(Material_ID,Material_Name,Pack_Num,Mid_Unit,Tiny_Unit) values "
                  "('G2','维C',0,'','')");
    bindings().forms.add({"TSplitNum_F"}, [] { return std::make_unique<TSplitNum_F>(); });
    // Pack_Num 10 means 6 in the small unit is 0.6 in the middle unit. G2 has no pack size, so the
    // question is asked, and with 4 typed in the dialog 6 becomes 1.5.
    const struct {
        const char* name;
        QString code;
        QString unit;
        int question; // the answer to the packing question; 0: none asked
        bool dialog;
        QString info;
        QString quantity;
    } cases[] = {
        {"a line in the small unit", "G1", "片", 0, false, "以小单位为计量单位进行核算时，只能进行入库拆零！",
         "6"},
        {"a line in the middle unit", "G1", "盒", 0, true, {}, "0.6"},
        {"incomplete packing, No", "G2", "瓶", ui::AnswerNo, false, {}, "6"},
        {"incomplete packing, Yes", "G2", "瓶", ui::AnswerYes, true, {}, "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = newBill();
        item(*form, "NSplitNum")->setVisible(true);
        form->StringGrid1->setCell(iID, 1, c.code);
        form->StringGrid1->setCell(iUnit, 1, c.unit);
        form->StringGrid1->setCell(iNum, 1, "6");
        // Answers are queued in the order the boxes appear: first the information box, then the
        // packing question.
        if (!c.info.isEmpty())
            messages.port.answer(ui::AnswerOk);
        if (c.question)
            messages.port.answer(c.question);
        bool opened = false;
        QString labels;
        if (c.dialog)
            whenModal<TSplitNum_F>([&](TSplitNum_F* dialog) {
                opened = true;
                labels = dialog->windowTitle() + "|" + dialog->SplitMode + "|" + dialog->lUnit1->text() +
                         "|" + dialog->lUnit2->text() + "|" + dialog->ePack_Num->text();
                // The dialog opens with no usable pack size for G2, so a pack size is typed in.
                if (c.code == "G2") // the pack size typed in the dialog
                    dialog->ePack_Num->setText("4");
                dialog->eNum1->setText("6");
                // Recalc works out the converted quantity that OK writes back to the line.
                dialog->Recalc();
                dialog->btnOKClick();
            });
        const int before = int(messages.port.shown.size());
        item(*form, "NSplitNum")->trigger();
        EXPECT_EQ(opened, c.dialog);
        EXPECT_EQ(form->StringGrid1->cell(iNum, 1), c.quantity);
        // With a question answered, the expected box is the question; otherwise it is the
        // information text, or nothing.
        const QString asked =
            c.question ? "商品字典里该商品的中单位、小单位、包装数量信息不完整，继续吗？" : c.info;
        EXPECT_EQ(messages.port.shown.size(), before + (asked.isEmpty() ? 0 : 1));
        if (!asked.isEmpty()) {
            EXPECT_EQ(messages.port.shown.last().text, asked);
        }
        if (c.code == "G1" && c.dialog) {
            // The fields are the title, SplitMode, the two unit labels and the pack size of 10
            // read from G1.
            EXPECT_EQ(labels, "拆零数量转换|O|片 (小单位)|盒 (中单位)|10");
        }
    }
}

TEST_F(OutMemoPickers, TheSplitPriceAndTheRowStoreTakeThePickersChoice) {
    auto form = newBill();
    grid::StringGrid& g = *form->StringGrid1;
    g.setCell(iID, 1, "G1");
    item(*form, "NSplitPrice")->setVisible(true);
    // The fourth field of the planned row becomes the line's price.
    popups.planRow({"G1", "阿莫西林", "片", "0.8"});
    item(*form, "NSplitPrice")->trigger();
    // The split-price picker is limited to the line's goods.
    EXPECT_TRUE(popups.last().request.sql.contains(" and Material_ID='G1' "));
    EXPECT_EQ(g.cell(iRetail_Price, 1), "0.8");

    form->eStorePos_ID->setText("1");
    g.setCell(iStorePos_ID, 1, "1");
    popups.planRow({"2", "二号库"});
    // Changing a row's store also sets the header store. The row's stock reads 0, because no lot
    // is stored in store 2.
    form->PickRowStore(1);
    EXPECT_TRUE(popups.last().request.sql.contains(" and ComUnit_ID='01' "));
    EXPECT_EQ(g.cell(iStorePos_ID, 1), "2");
    EXPECT_EQ(g.cell(iStorePos_Name, 1), "二号库");
    EXPECT_EQ(form->eStorePos_ID->text(), "2");
    EXPECT_EQ(g.cell(iSaveNum, 1), "0");

    // Cancelled: the row keeps its store.
    form->PickRowStore(1);
    EXPECT_EQ(g.cell(iStorePos_ID, 1), "2");
}

// A lot picked for a line, and the rest of a short line moved onto a lot of
// its own below it.
TEST_F(OutMemoPickers, APickedLotFillsTheLineAndTheRestOfAShortLineGoesBelowIt) {
    // PriorPriceGet takes the client's last sale price when one exists. Without one, the list
    // price of 12.50 stays.
    TSysPara.OutArith = "B";
    TSysPara.PriorPriceGet = "Y"; // never sold: the list price stays
    database.exec(
        "insert into aMaterial(Material_ID,Material_Name,Retail_Price,Lowest_Amt,Cost_Price,Def_Num) "
        "values('G1','绿茶',12.5,9,7,3)");
    // A planned lot row: stock in field 5, batch in field 8, bar code in field 19 and store in
    // field 21.
    const auto lot = [](const QString& batch, const QString& stock) {
        QStringList picked(22);
        picked[0] = "G1";
        picked[1] = "绿茶";
        picked[2] = "盒";
        picked[4] = "一号库";
        picked[5] = stock;
        picked[8] = batch;
        picked[19] = "690001";
        picked[21] = "1";
        return picked;
    };
    auto form = newBill();
    grid::StringGrid& g = *form->StringGrid1;
    g.setCell(iID, 1, "G1");
    popups.planRow(lot("B1", "6"));
    form->PickGoodsForRow();
    EXPECT_EQ(popups.last().request.initText, "G1");
    const auto line = [&g](int row) {
        QStringList cells;
        for (int col : {iBar_No, iID, iBatch_No, iStorePos_ID, iSaveNum, iNum, iRefPrice, iRetail_Price})
            cells << g.cell(col, row);
        return cells.join(' ');
    };
    // The lot's stock of 6 covers the default quantity of 3, so the line is not split.
    EXPECT_EQ(line(1), "690001 G1 B1 1 6 3 12.50 12.50") << "the goods' default quantity";
    EXPECT_EQ(g.col(), iNum);
    EXPECT_TRUE(form->btnOK->isEnabled());

    // Sold to the client before: its last price.
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, "
                  "PerOut_Num, PerOut_Date, oBillType_ID, Client_ID2, Out_UnitPrice) values "
                  "('01', 1, 'XS1', 'G1', 1, 1, '2006-01-02', 1, 'C1', 11)");
    form->eClient_ID2->setText("C1");
    g.setCell(iNum, 1, "10");
    g.setCell(iID, 2, "G9");
    popups.planRow(lot("B2", "8"));
    // Worked example: row 1 asks for 10, but lot B1 holds 6. Row 1 is cut to 6, and a new row 2
    // takes the remaining 4 from lot B2 at the client's last price of 11.00. The condition leaves
    // B1 out of the pick.
    form->PickBatchForRow(" and Batch_No<>'B1' ", 2);
    EXPECT_TRUE(popups.last().request.sql.contains(" and Batch_No<>'B1' "));
    // No search text is passed for the lot of the remainder.
    EXPECT_EQ(popups.last().request.initText, "");
    EXPECT_EQ(line(1), "690001 G1 B1 1 6 6 12.50 12.50");
    EXPECT_EQ(line(2), "690001 G1 B2 1 8 4 12.50 11.00");
    // Inserting the remainder row pushes the rows below down by one.
    EXPECT_EQ(g.cell(iID, 3), "G9") << "the rows below move down";
}

TEST_F(OutMemoPickers, TheLookUpsOfTheLineGetItsGoodsAndStore) {
    QStringList calls;
    // Records what the in-and-out history receives: code, name and the row's store, not the
    // header's.
    bindings().itemInOutHistory = [&](const QString& id, const QString& name, const QString& store) {
        calls << "in/out " + id + "|" + name + "|" + store;
    };
    // Grants every right, so none of the look-ups is refused.
    bindings().rightCheck = [](const QString&) { return true; };
    auto form = newBill();
    form->StringGrid1->setCell(iID, 1, "G1");
    form->StringGrid1->setCell(iName, 1, "绿茶");
    form->StringGrid1->setCell(iStorePos_ID, 1, "2");
    form->eClient_ID2->setText("C1");
    form->NInOutHisClick();
    EXPECT_EQ(calls, QStringList({"in/out G1|绿茶|2"}));
    // Each history look-up opens one picker, limited to the line's goods and the row's store.
    for (const auto lookUp : {&TOutMemo_F::NInHisClick, &TOutMemo_F::NOutHisClick}) {
        popups.calls.clear();
        (form.get()->*lookUp)();
        ASSERT_EQ(popups.calls.size(), 1);
        EXPECT_TRUE(popups.last().request.sql.contains("'G1'"));
        EXPECT_TRUE(popups.last().request.sql.contains("'2'"));
    }
    // The client's history only while its item shows.
    popups.calls.clear();
    // While its item is hidden, triggering it opens nothing. Once shown, it opens one picker
    // limited to the client.
    item(*form, "NBuyHis")->setVisible(false);
    item(*form, "NBuyHis")->trigger();
    EXPECT_TRUE(popups.calls.isEmpty());
    item(*form, "NBuyHis")->setVisible(true);
    item(*form, "NBuyHis")->trigger();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains("'C1'"));
}

} // namespace
