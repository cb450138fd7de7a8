// The twin grid of the purchase order and the supplier receipt on a real
// database, through a bare form with the components the grid reads: the
// columns for the switches, the cell locks, Enter, the copy of the line
// above, the single store, the picker's mode, the lowest price, the totals,
// the tax rate, the widths and the popup.

#include "purchasing/PaperEntry/PaperEntryForm.h"

#include "../codes/RecordingPopups.h"
#include "../shell/PickDialogs/WhenModal.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/SysPara.h"
#include "goods/SelByType/SelByType.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using paper::Kind;
using Role = paper::Role;

namespace {

// The components a form's face gives the grid, and nothing else.
class GridForm : public PaperEntryForm {
  public:
    // The form name depends on the kind. The save caption matters too: a caption containing "入库"
    // is the stock-in face in these tests, and only then does the this-time total stay visible.
    explicit GridForm(Kind kind, const QString& saveCaption = "保存&S")
        : PaperEntryForm(kind, kind == Kind::Order ? "TInDent_F" : "TReceipt_F") {
        // Each entry gives the object name, the widget, its caption and its geometry.
        ui::place(this,
                  {
                      {"btnOK", ui::make<TSMBitBtn>(btnOK), saveCaption, {0, 0, 60, 22}},
                      {"btnLoc", ui::make<TSMBitBtn>(btnLoc), "定位行&G", {60, 0, 60, 22}},
                      {"btnInsert", ui::make<TSMBitBtn>(btnInsert), "插入一行&I", {120, 0, 60, 22}},
                      {"btnDelete", ui::make<TSMBitBtn>(btnDelete), "删除一行&R", {180, 0, 60, 22}},
                      {"btnTax", ui::make<TSMBitBtn>(btnTax), "设置", {240, 0, 60, 22}},
                      {"lTax_Rate", ui::make<QLabel>(lTax_Rate), "税率", {300, 0, 30, 22}},
                      {"eTax_Rate", ui::make<QComboBox>(eTax_Rate), {}, {330, 0, 60, 22}},
                      {"eDeliver_Date", ui::make<QDateEdit>(eDeliver_Date), {}, {390, 0, 90, 22}},
                      {"eSupplierCom_ID", ui::make<TComboSMEdit>(eSupplierCom_ID), {}, {0, 22, 60, 22}},
                      {"eSupplierCom_Name", ui::make<TSMPanel>(eSupplierCom_Name), {}, {60, 22, 90, 22}},
                      {"mSupplier_Com", ui::make<TComboSMEdit>(mSupplier_Com), {}, {150, 22, 90, 22}},
                      {"cbAllIn", ui::make<QCheckBox>(cbAllIn), "全部入库", {240, 22, 80, 22}},
                      {"lSelID", ui::make<QLabel>(lSelID), {}, {320, 22, 90, 22}},
                      {"lNumSum", ui::make<QLabel>(lNumSum), "数量合计", {0, 44, 60, 22}},
                      {"eNumSum", ui::make<TSMEdit>(eNumSum), {}, {60, 44, 60, 22}},
                      {"lInI_Sum", ui::make<QLabel>(lInI_Sum), "已入库总数", {120, 44, 60, 22}},
                      {"eInI_Sum", ui::make<TSMEdit>(eInI_Sum), {}, {180, 44, 60, 22}},
                      {"lOdd_Sum", ui::make<QLabel>(lOdd_Sum), "总剩余数", {240, 44, 60, 22}},
                      {"eOdd_Sum", ui::make<TSMEdit>(eOdd_Sum), {}, {300, 44, 60, 22}},
                      {"lSumThis", ui::make<QLabel>(lSumThis), "本次入库总数", {360, 44, 60, 22}},
                      {"eSumThis", ui::make<TSMEdit>(eSumThis), {}, {420, 44, 60, 22}},
                      {"lShould_Amt", ui::make<QLabel>(lShould_Amt), "金额合计", {0, 66, 60, 22}},
                      {"eShould_Amt", ui::make<TSMEdit>(eShould_Amt), {}, {60, 66, 60, 22}},
                      {"lInTax_Amt", ui::make<QLabel>(lInTax_Amt), "含税总金额", {120, 66, 60, 22}},
                      {"eInTax_Amt", ui::make<TSMEdit>(eInTax_Amt), {}, {180, 66, 60, 22}},
                  });
        StringGrid1->setGeometry(0, 90, 900, 400);
        eTax_Rate->setEditable(true);
        // Index 2 is "0.13", the header rate goods get when picked. Index 4, "0.06", is chosen in
        // a later test.
        eTax_Rate->addItems({"", "0.17", "0.13", "0.04", "0.06"});
        eTax_Rate->setCurrentIndex(2);
        if (!saveCaption.contains("入库")) {
            eSumThis->hide();
            lSumThis->hide();
        }
        resize(900, 500);
        // The grid is set up after the components exist and after the test has set its switches,
        // since the tests expect the columns to follow TSysPara and the right P1 as they stand
        // here.
        SetUpPaperGrid();
        // The editor stays open and Tab moves between cells, so key clicks reach the cell editor.
        StringGrid1->editing = true;
        StringGrid1->alwaysShowEditor = true;
        StringGrid1->tabs = true;
        // New-paper mode is the default, and tests change EditMode after construction.
        EditMode = 'A';
    }
};

class PaperGrid : public ServicesFixture {
  protected:
    // Each test starts from default parameters with the cost right P1 and one goods, 01010001,
    // with cost 12.5, barcode 690001 and own number A7. No store exists until stores is called.
    PaperGrid() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TsOperator.P1 = true;
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
            "Material_TinyType, Cost_Price, Color_ID, Bar_No, SelfDef_No, Material_Pattern, Use_Flag) values "
            "('01010001', '绿茶', '01', '-', '01', 12.5, 0, '690001', 'A7', '250g', 'Y')");
    }
    ~PaperGrid() override { TSysPara = TSysParaRecord(); }

    // Adds stores 1 to count in unit '01', named "库" plus the number.
    void stores(int count) {
        for (int i = 1; i <= count; ++i)
            database.exec(QString("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values "
                                  "('01', '%1', '库%1')")
                              .arg(i));
    }

    // Keys go to the cell editor when one is open, otherwise to the grid.
    static QWidget* typing(GridForm& f) {
        grid::StringGrid* g = f.StringGrid1;
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    // Each character is sent as its own key click. The tests type digits and Latin letters only.
    static void type(GridForm& f, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(typing(f), char(c.unicode()));
    }
    static void enter(GridForm& f) { QTest::keyClick(typing(f), Qt::Key_Return); }
    // Focuses the grid and moves to the role's column, so tests need not know column numbers.
    static void at(GridForm& f, Role role, int row = 1) {
        f.StringGrid1->setFocus();
        f.StringGrid1->moveCurrent(f.col(role), row);
    }
    // A named line: goods, quantity, price and the received quantity.
    static void line(GridForm& f, int row, const QString& quantity, const QString& price,
                     const QString& received = "0") {
        f.setCell(Role::Material_ID, row, "01010001");
        f.setCell(Role::Material_Name, row, "绿茶");
        f.setCell(Role::In_Num, row, quantity);
        f.setCell(Role::Unit_Price, row, price);
        f.setCell(Role::InI_Num, row, received);
        f.setCell(Role::Tax_Rate, row, "0.1");
    }

    RecordingPopups popups;
};

const Kind kinds[] = {Kind::Order, Kind::Receipt};

const char* nameOf(Kind kind) {
    return kind == Kind::Order ? "order" : "receipt";
}

// What the goods picker hands back: slot 0 code, 1 name, 2 unit, 4 model,
// 5 colour, 6 maker, 9 barcode.
QStringList pickedGoods() {
    return {"01010001", "绿茶", "盒", "", "250g", "", "杭州", "", "", "690001"};
}

// A column counts as shown when its width is above zero; column 0 is skipped.
QStringList shownRoles(const GridForm& f) {
    QStringList shown;
    for (int c = 1; c < f.StringGrid1->colCount(); ++c)
        if (f.StringGrid1->colWidth(c) > 0)
            shown << f.gridColumnNames("StringGrid1").value(c);
    return shown;
}

} // namespace

// The openers and the contract tables address the columns by name, the
// paper's own code by number: both numberings must hold.
TEST_F(PaperGrid, NamesEachPapersColumnsAtTheirNumbers) {
    // The order has 24 columns and the receipt 23. From column 9 on the layouts differ: List_No is
    // 20 on an order and 19 on a receipt, and the lowest price is 16 against 21.
    const struct {
        Kind kind;
        int count;
        std::pair<const char*, int> columns[6];
    } cases[] = {
        {Kind::Order,
         24,
         {{"colIn_Num", 9},
          {"colLowestIn_Price", 16},
          {"colBatch_No", 17},
          {"colList_No", 20},
          {"colStock_Num", 22},
          {"colRow_Remark", 23}}},
        {Kind::Receipt,
         23,
         {{"colIn_Num", 9},
          {"colBatch_No", 16},
          {"colList_No", 19},
          {"colThis_Num", 20},
          {"colLowestIn_Price", 21},
          {"colRow_Remark", 22}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        GridForm f(c.kind);
        EXPECT_EQ(f.StringGrid1->colCount(), c.count);
        for (const auto& [name, index] : c.columns)
            EXPECT_EQ(f.gridColumn("StringGrid1", name), index) << name;
    }
    GridForm receipt(Kind::Receipt);
    // The receipt has no stock column at all, so its role gives -1.
    EXPECT_EQ(receipt.col(Role::Stock_Num), -1);
}

TEST_F(PaperGrid, ShowsTheColumnsTheSwitchesTheRightAndTheFaceAsk) {
    // The columns shown with every switch off. An order adds its stock column to each expectation
    // below.
    const QStringList plain = {
        "colMaterial_ID", "colMaterial_Name", "colMaterial_Pattern", "colMaterialUnit_Name",
        "colColor_Name",  "colStorePos_Name", "colIn_Num",           "colUnit_Price",
        "colIn_Amt",      "colInI_Num",       "colOdd_Num"};
    const struct {
        const char* name;
        std::function<void()> set;
        QString saveCaption;
        QStringList added;
        QStringList removed;
    } cases[] = {
        {"plain", [] {}, "保存&S", {}, {}},
        {"scan bar", [] { TSysPara.ScanBar = "Y"; }, "保存&S", {"colBar_No"}, {}},
        {"concise", [] { TSysPara.SysModel = 1; }, "保存&S", {}, {"colMaterial_ID"}},
        {"concise, four levels",
         [] {
             // FourDir brings back the code column that the concise interface hides.
             TSysPara.SysModel = 1;
             TSysPara.FourDir = "Y";
         },
         "保存&S",
         {},
         {}},
        {"no cost right", [] { TsOperator.P1 = false; }, "保存&S", {}, {"colUnit_Price", "colIn_Amt"}},
        {"lowest price", [] { TSysPara.LowestBuyPrice = "Y"; }, "保存&S", {"colLowestIn_Price"}, {}},
        {"lowest price without the right",
         [] {
             TSysPara.LowestBuyPrice = "Y";
             TsOperator.P1 = false;
         },
         "保存&S",
         {},
         {"colUnit_Price", "colIn_Amt"}},
        {"tax, maker, remark, no colour",
         [] {
             TSysPara.ViewTax = "Y";
             TSysPara.ViewCreate_Addr = "Y";
             TSysPara.ViewRow_Remark = "Y";
             // PF7 hides the colour column.
             TSysPara.PF7 = "Y";
         },
         "保存&S",
         {"colTax_Rate", "colCreate_Addr", "colRow_Remark"},
         {"colColor_Name"}},
        {"stock-in face",
         [] {},
         "入库&S",
         {"colBatch_No", "colCreate_Date", "colValid_Date", "colThis_Num"},
         {}},
    };
    for (Kind kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.name);
            // Each case starts from default switches with P1 granted, and set may then change
            // either.
            TSysPara = TSysParaRecord();
            TsOperator.P1 = true;
            c.set();
            GridForm f(kind, c.saveCaption);
            QStringList expected = plain + c.added;
            if (kind == Kind::Order)
                expected << "colStock_Num";
            for (const QString& gone : c.removed)
                expected.removeAll(gone);
            expected.sort();
            QStringList shown = shownRoles(f);
            shown.sort();
            EXPECT_EQ(shown, expected);
            // The money total follows the right P1, and the tax button follows ViewTax.
            EXPECT_EQ(!f.eShould_Amt->isHidden(), TsOperator.P1);
            EXPECT_EQ(!f.btnTax->isHidden(), TSysPara.ViewTax == "Y");
        }
}

TEST_F(PaperGrid, TitlesTheBarcodeAndTheQuantityAndSizesTheCodeColumns) {
    // With ScanBar and FourDir the barcode column gets width 48 and the code column 75, and column
    // 9's heading depends on the kind. The cursor starts on column 1, the barcode.
    TSysPara.ScanBar = "Y";
    TSysPara.FourDir = "Y";
    GridForm order(Kind::Order);
    EXPECT_EQ(order.StringGrid1->cell(order.col(Role::Bar_No), 0), "条码号");
    EXPECT_EQ(order.StringGrid1->colWidth(order.col(Role::Bar_No)), 48);
    EXPECT_EQ(order.StringGrid1->colWidth(order.col(Role::Material_ID)), 75);
    EXPECT_EQ(order.StringGrid1->cell(9, 0), "采购数量");
    EXPECT_EQ(order.StringGrid1->col(), 1) << "the barcode is the first entry cell";
    // With SelfNoOnScan, column 1 gets a different title and width 64.
    TSysPara.SelfNoOnScan = "Y";
    GridForm receipt(Kind::Receipt);
    EXPECT_EQ(receipt.StringGrid1->cell(1, 0), "自设编号");
    EXPECT_EQ(receipt.StringGrid1->colWidth(1), 64);
    EXPECT_EQ(receipt.StringGrid1->cell(9, 0), "供货数量");
}

TEST_F(PaperGrid, LocksTheCellsInThePapersOrder) {
    const QStringList all = {"colBar_No",
                             "colMaterial_ID",
                             "colMaterial_Name",
                             "colMaterial_Pattern",
                             "colMaterialUnit_Name",
                             "colColor_Name",
                             "colCreate_Addr",
                             "colStorePos_Name",
                             "colIn_Num",
                             "colUnit_Price",
                             "colIn_Amt",
                             "colTax_Rate",
                             "colInI_Num",
                             "colOdd_Num",
                             "colStorePos_ID",
                             "colLowestIn_Price",
                             "colBatch_No",
                             "colCreate_Date",
                             "colValid_Date",
                             "colList_No",
                             "colThis_Num",
                             "colRow_Remark"};
    // Locked in every case that lists its own locks.
    const QStringList fixed = {"colIn_Amt", "colInI_Num", "colOdd_Num", "colLowestIn_Price"};
    // Goods details, locked unless the concise interface lets them be typed.
    const QStringList goods = {"colMaterial_Name", "colMaterial_Pattern", "colMaterialUnit_Name",
                               "colColor_Name", "colCreate_Addr"};
    const struct {
        const char* name;
        QString caption;
        QString saveCaption;
        bool concise;
        QChar mode;
        QString received;
        QString listNo;
        QStringList open; // empty: none
        // When open is non-empty, the expectation is every column minus those in open. So {"-"},
        // which names no column, means every column is locked.
        QStringList locked;
    } cases[] = {
        {"new line", "采购订单", "保存&S", false, 'A', "0", "", {}, fixed + goods},
        {"received",
         "采购订单",
         "保存&S",
         false,
         'A',
         "2",
         "",
         {},
         fixed + goods + QStringList{"colMaterial_ID", "colStorePos_Name"}},
        {"concise", "采购订单", "保存&S", true, 'A', "0", "", {}, fixed + QStringList{"colMaterial_ID"}},
        {"concise, received",
         "采购订单",
         "保存&S",
         true,
         'A',
         "2",
         "",
         {},
         fixed + goods + QStringList{"colMaterial_ID", "colStorePos_Name"}},
        {"saved line in modify",
         "修改订单",
         "保存&S",
         false,
         'E',
         "0",
         "7",
         {},
         fixed + goods + QStringList{"colBar_No", "colMaterial_ID", "colStorePos_Name"}},
        {"added line in modify", "修改订单", "保存&S", false, 'E', "0", "", {}, fixed + goods},
        {"saved line new", "采购订单", "保存&S", false, 'A', "0", "7", {}, fixed + goods},
        {"browse", "浏览订单", "保存&S", false, '0', "0", "7", {"-"}, all},
        {"audit caption", "审核回执单", "保存&S", false, '0', "0", "", {"-"}, all},
        {"stock-in face",
         "订单直接入库",
         "入库&S",
         false,
         '1',
         "2",
         "7",
         {"colBatch_No", "colCreate_Date", "colValid_Date", "colThis_Num"},
         {}},
    };
    for (Kind kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.name);
            // SysModel is not reset between cases, so each case sets it.
            TSysPara.SysModel = c.concise ? 1 : 0;
            GridForm f(kind, c.saveCaption);
            f.setWindowTitle(c.caption);
            f.EditMode = c.mode;
            // Row 1's received quantity and List_No decide the locks. 2 received locks code and
            // store, and List_No "7" in mode 'E' marks a saved line, which also locks the barcode.
            f.setCell(Role::InI_Num, 1, c.received);
            f.setCell(Role::List_No, 1, c.listNo);
            QStringList locked;
            for (int col = 1; col < f.StringGrid1->colCount(); ++col) {
                bool canSelect = true;
                // StringGrid1SelectCell clears canSelect for a locked cell; each column of row 1
                // is probed this way.
                f.StringGrid1SelectCell(col, 1, canSelect);
                if (!canSelect)
                    locked << f.gridColumnNames("StringGrid1").value(col);
            }
            QStringList expected = c.locked;
            if (!c.open.isEmpty()) {
                expected = all;
                if (kind == Kind::Order)
                    expected << "colStock_Num";
                for (const QString& name : c.open)
                    expected.removeAll(name);
            } else if (kind == Kind::Order && !expected.contains("colStock_Num")) {
                // An order's stock column is locked in every face.
                expected << "colStock_Num";
            }
            // The receipt has no stock column.
            if (kind == Kind::Receipt)
                expected.removeAll("colStock_Num");
            expected.sort();
            locked.sort();
            EXPECT_EQ(locked, expected);
        }
}

TEST_F(PaperGrid, EnterStepsThroughTheLine) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        GridForm f(kind);
        grid::StringGrid* g = f.StringGrid1;
        // Enter on an empty quantity stays put. After typing, it moves to the price, and after the
        // price to the next row's code when the remark column is hidden.
        at(f, Role::In_Num);
        enter(f);
        EXPECT_EQ(g->col(), f.col(Role::In_Num)) << "a blank quantity stays";
        type(f, "3");
        enter(f);
        EXPECT_EQ(g->col(), f.col(Role::Unit_Price));
        type(f, "5");
        enter(f);
        EXPECT_EQ(std::pair(g->col(), g->row()), std::pair(f.col(Role::Material_ID), 2))
            << "without the remark column the price ends the line";
        // In the concise interface the goods columns are typed, so Enter in the colour moves to
        // the store.
        TSysPara.SysModel = 1; // the goods columns are typed
        at(f, Role::Color_Name);
        enter(f);
        EXPECT_EQ(g->col(), f.col(Role::StorePos_Name));
        TSysPara.SysModel = 0;

        // A code is already in row 3. Enter on it moves an order to the store without a popup,
        // while a receipt opens the goods picker, counted through popups.calls.
        f.setCell(Role::Material_ID, 3, "01010001");
        at(f, Role::Material_ID, 3);
        const int calls = int(popups.calls.size());
        enter(f);
        if (kind == Kind::Order) {
            EXPECT_EQ(g->col(), f.col(Role::StorePos_Name)) << "an order's code moves on to the store";
            EXPECT_EQ(popups.calls.size(), calls);
        } else {
            EXPECT_EQ(popups.calls.size(), calls + 1) << "a receipt's code opens the picker";
        }
    }
    // With the remark column shown, the price moves to the remark, and Enter there ends the line.
    TSysPara.ViewRow_Remark = "Y";
    GridForm f(Kind::Receipt);
    at(f, Role::Unit_Price);
    type(f, "5");
    enter(f);
    EXPECT_EQ(f.StringGrid1->col(), f.col(Role::Row_Remark));
    enter(f);
    EXPECT_EQ(f.StringGrid1->row(), 2) << "the remark ends the line";
}

TEST_F(PaperGrid, EnterInTheStockInFaceFillsTheProductionDateFromTheBatch) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        GridForm f(kind, "入库&S");
        f.setWindowTitle("直接入库");
        f.EditMode = '1';
        line(f, 1, "3", "5");
        line(f, 2, "3", "5");
        grid::StringGrid* g = f.StringGrid1;
        // Expected production dates from a batch: "20240115A" gives "20240115", "2401" stays
        // "2401", and "2024011" gives "202401".
        const struct {
            const char* batch;
            const char* date;
        } batches[] = {{"20240115A", "20240115"}, {"2401", "2401"}, {"2024011", "202401"}};
        for (const auto& b : batches) {
            // The production date is cleared each time so the value seen comes from the batch.
            f.setCell(Role::Create_Date, 1, "");
            f.setCell(Role::Batch_No, 1, b.batch);
            at(f, Role::Batch_No);
            enter(f);
            EXPECT_EQ(g->col(), f.col(Role::Create_Date));
            EXPECT_EQ(f.cell(Role::Create_Date, 1), b.date) << b.batch;
        }
        f.setCell(Role::Create_Date, 1, "2024-01-15");
        at(f, Role::Create_Date);
        enter(f);
        EXPECT_EQ(g->col(), f.col(Role::Valid_Date));
        // The this-time quantity ends the line in this face, so Enter moves to the next row's
        // batch.
        at(f, Role::This_Num);
        type(f, "2");
        enter(f);
        EXPECT_EQ(std::pair(g->col(), g->row()), std::pair(f.col(Role::Batch_No), 2));
    }
}

TEST_F(PaperGrid, OnlyAnOrderWithSeveralStoresCopiesTheLineAboveIntoTheNext) {
    // Only an order with IndentNotReRow empty and more than one store copies the line above.
    const struct {
        Kind kind;
        const char* notReRow;
        int storeCount;
        bool copied;
    } cases[] = {
        {Kind::Order, "", 2, true},    {Kind::Order, "Y", 2, false},   {Kind::Order, "", 1, false},
        {Kind::Receipt, "", 2, false}, {Kind::Receipt, "Y", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " IndentNotReRow '" + c.notReRow + "', stores " +
                     std::to_string(c.storeCount));
        TSysPara.IndentNotReRow = c.notReRow;
        GridForm f(c.kind);
        // StoreCount is set directly after construction, so the database's stores play no part
        // here.
        f.StoreCount = c.storeCount;
        line(f, 1, "3", "5");
        f.setCell(Role::Bar_No, 1, "690001");
        f.setCell(Role::StorePos_Name, 1, "库1");
        // Row 3 already has a price but no name, to show a typed price is not overwritten.
        f.setCell(Role::Unit_Price, 3, "9");
        f.setCell(Role::Material_Name, 3, "");
        at(f, Role::In_Num);
        f.MoveToNextRow();
        EXPECT_EQ(f.StringGrid1->row(), 2);
        // Code, barcode and price are copied; store and quantity are left empty.
        EXPECT_EQ(f.cell(Role::Material_ID, 2), c.copied ? "01010001" : "");
        EXPECT_EQ(f.cell(Role::Bar_No, 2), c.copied ? "690001" : "");
        EXPECT_EQ(f.cell(Role::Unit_Price, 2), c.copied ? "5" : "");
        EXPECT_EQ(f.cell(Role::StorePos_Name, 2), "") << "the store is chosen again";
        EXPECT_EQ(f.cell(Role::In_Num, 2), "");
        f.MoveToNextRow();
        EXPECT_EQ(f.cell(Role::Unit_Price, 3), "9") << "a typed price stays";
        // From the last row, MoveToNextRow adds a row to the grid.
        f.StringGrid1->moveCurrent(1, f.StringGrid1->rowCount() - 1);
        const int rows = f.StringGrid1->rowCount();
        f.MoveToNextRow();
        EXPECT_EQ(f.StringGrid1->rowCount(), rows + 1) << "the last line grows the grid";
    }
}

TEST_F(PaperGrid, APickedGoodsTakesTheOnlyStoreAndItsStock) {
    for (const int storeCount : {1, 2}) {
        for (Kind kind : kinds) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ", stores " + std::to_string(storeCount));
            // Stores from the previous pass are removed so StoreCount equals storeCount.
            database.exec("delete from aStorePos");
            stores(storeCount);
            GridForm f(kind);
            ASSERT_EQ(f.StoreCount, storeCount);
            at(f, Role::Material_ID);
            // The next popup returns the planned row. The price "12.50" is not in it; it is
            // expected from the stored cost 12.5 in money format, and the rate 0.13 from the
            // header.
            popups.planRow(pickedGoods());
            enter(f);
            EXPECT_EQ(f.cell(Role::Material_Name, 1), "绿茶");
            EXPECT_EQ(f.cell(Role::Bar_No, 1), "690001");
            EXPECT_EQ(f.cell(Role::Material_Pattern, 1), "250g");
            EXPECT_EQ(f.cell(Role::Create_Addr, 1), "杭州");
            EXPECT_EQ(f.cell(Role::Unit_Price, 1), "12.50");
            EXPECT_EQ(f.cell(Role::Tax_Rate, 1), "0.13");
            // With one store, the store is filled in and the cursor goes to the quantity. With
            // two, the store is left to choose.
            if (storeCount == 1) {
                EXPECT_EQ(f.cell(Role::StorePos_ID, 1), "1");
                EXPECT_EQ(f.cell(Role::StorePos_Name, 1), "库1");
                EXPECT_EQ(f.StringGrid1->col(), f.col(Role::In_Num));
            } else {
                EXPECT_EQ(f.cell(Role::StorePos_Name, 1), "");
                EXPECT_EQ(f.StringGrid1->col(), f.col(Role::StorePos_Name));
            }
            // Only an order has a stock column, filled with "0" as no stock is recorded.
            EXPECT_EQ(f.cell(Role::Stock_Num, 1), kind == Kind::Order ? "0" : "");
        }
    }
}

TEST_F(PaperGrid, OnlyTheOrderPicksFromTheOrderRemainderUnderItsSwitch) {
    // The filter on the code's first two characters that the expected picker SQL carries.
    const QString where = " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
    // An order under PopIndentRemain "Y" picks in mode 'I'. Otherwise, and always on a receipt, it
    // picks in mode 'M'.
    const struct {
        Kind kind;
        const char* remain;
        QChar mode;
    } cases[] = {{Kind::Order, "Y", 'I'}, {Kind::Order, "", 'M'}, {Kind::Receipt, "Y", 'M'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " PopIndentRemain '" + c.remain + "'");
        TSysPara.PopIndentRemain = c.remain;
        GridForm f(c.kind);
        at(f, Role::Material_Name);
        f.PickGoodsForRow();
        ASSERT_FALSE(popups.calls.isEmpty());
        EXPECT_EQ(popups.last().request.sql,
                  codes::BuildPickGoodsSql(c.mode, where, codes::goodsPickSettings()).sql);
        const int calls = int(popups.calls.size());
        at(f, Role::In_Num);
        // No picker opens from the quantity column.
        f.PickGoodsForRow();
        EXPECT_EQ(popups.calls.size(), calls) << "the picker serves the goods columns only";
    }
}

TEST_F(PaperGrid, TheLowestPriceComesFromThePapersOwnTable) {
    TSysPara.LowestBuyPrice = "Y";
    database.exec(
        "insert into aIndent (ComUnit_ID, List_No, InDent_No, SupplierCom_ID, Material_ID, Unit_Price) "
        "values ('01', 1, 'D1', 'S01', '01010001', 8)");
    database.exec(
        "insert into aIndent (ComUnit_ID, List_No, InDent_No, SupplierCom_ID, Material_ID, Unit_Price) "
        "values ('01', 2, 'D2', 'S02', '01010001', 7)");
    database.exec(
        "insert into aReceipt (ComUnit_ID, List_No, Receipt_No, SupplierCom_ID, Material_ID, Unit_Price) "
        "values ('01', 1, 'R1', 'S01', '01010001', 6)");
    // An order for S01 sees only its own 8, while "S0" and no supplier both give the lowest order
    // price, 7. A receipt reads only aReceipt: 6 for S01 and none for S02. "Tom's" matches nothing
    // and gives "0.00".
    const struct {
        Kind kind;
        const char* supplier;
        const char* lowest;
    } cases[] = {{Kind::Order, "S01", "8.00"},   {Kind::Order, "S0", "7.00"},
                 {Kind::Order, "", "7.00"},      {Kind::Receipt, "S01", "6.00"},
                 {Kind::Receipt, "S02", "0.00"}, {Kind::Order, "Tom's", "0.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " " + c.supplier);
        GridForm f(c.kind);
        f.eSupplierCom_ID->setText(c.supplier);
        EXPECT_EQ(f.GetLowestBuyPrice("01010001"), c.lowest);
        line(f, 2, "1", "1");
        // RefreshLowestPrices writes the same value into the lowest-price cell of a named line.
        f.RefreshLowestPrices();
        EXPECT_EQ(f.cell(Role::LowestIn_Price, 2), c.lowest);
    }
}

TEST_F(PaperGrid, TotalsWriteTheAmountAsMoneyOnOrdersAndAsAQuantityOnReceipts) {
    const struct {
        Kind kind;
        const char* amount;
    } cases[] = {{Kind::Order, "37.50"}, {Kind::Receipt, "37.5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(nameOf(c.kind));
        GridForm f(c.kind, "入库&S");
        // Row 1 is 3 at 12.5 with 1 received and 2 this time, and row 3 is 2 at 1000. Row 2 has a
        // code but no name, so it is left out of every total.
        line(f, 1, "3", "12.5", "1");
        line(f, 3, "2", "1000");
        f.setCell(Role::This_Num, 1, "2");
        f.setCell(Role::Material_ID, 2, "01010001"); // no name: not a line
        f.setCell(Role::In_Num, 2, "100");
        ASSERT_TRUE(f.CacuPaperSum());
        // Amounts are 3 × 12.5 = 37.5 (an order writes "37.50") and 2 × 1000 = 2000. The totals
        // are 2037.50, quantity 3 + 2 = 5 and remaining (3 − 1) + 2 = 4. With the 0.1 rate on both
        // lines, 2037.5 × 1.1 = 2241.25.
        EXPECT_EQ(f.cell(Role::In_Amt, 1), c.amount);
        EXPECT_EQ(f.cell(Role::Odd_Num, 1), "2");
        EXPECT_EQ(f.cell(Role::In_Amt, 2), "");
        EXPECT_EQ(f.eShould_Amt->text(), "2037.50");
        EXPECT_EQ(f.eNumSum->text(), "5");
        EXPECT_EQ(f.eInI_Sum->text(), "1");
        EXPECT_EQ(f.eOdd_Sum->text(), "4");
        EXPECT_EQ(f.eInTax_Amt->text(), "2,241.25");
        EXPECT_EQ(f.eSumThis->text(), "2");
        EXPECT_EQ(f.lSelID->text(), "共计：2 行");

        // A 15-digit quantity makes CacuPaperSum fail with a message, with two OK answers queued.
        // The totals from the previous call stay, as does row 3's amount.
        f.setCell(Role::In_Num, 3, "123456789012345");
        messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
        EXPECT_FALSE(f.CacuPaperSum());
        EXPECT_EQ(messages.port.shown.last().text, "数量录入错误！");
        EXPECT_EQ(f.eShould_Amt->text(), "2037.50") << "the totals stand";
        EXPECT_EQ(f.eNumSum->text(), "5");
        EXPECT_EQ(f.cell(Role::In_Amt, 3), c.kind == Kind::Order ? "2000.00" : "2000") << "and the lines";
    }
}

TEST_F(PaperGrid, TheHeaderRateGoesToEveryNamedLineOnlyWhenItIsARate) {
    // A non-number and the bounds 0 and 1 are refused without asking. 0.06 is asked about and
    // written only on Yes.
    const struct {
        const char* rate;
        const char* message;
        int answer;
        const char* written;
    } cases[] = {
        {"abc", "数字格式输入错误！", ui::AnswerOk, "0.1"},
        {"1", "税率只能在0到1之间！", ui::AnswerOk, "0.1"},
        {"0", "税率只能在0到1之间！", ui::AnswerOk, "0.1"},
        {"0.06", "当前单据的所有税率都将被设置为0.06，继续吗？", ui::AnswerNo, "0.1"},
        {"0.06", "当前单据的所有税率都将被设置为0.06，继续吗？", ui::AnswerYes, "0.06"},
    };
    for (Kind kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " " + c.rate);
            GridForm f(kind);
            line(f, 1, "1", "100");
            f.setCell(Role::Tax_Rate, 2, "0.1");
            // setEditText puts the rate into the combo's edit text, which ApplyTaxRateToRows is
            // expected to read.
            f.eTax_Rate->setEditText(c.rate);
            messages.port.answer(c.answer);
            f.ApplyTaxRateToRows();
            EXPECT_EQ(messages.port.shown.last().text, c.message);
            EXPECT_EQ(f.cell(Role::Tax_Rate, 1), c.written);
            EXPECT_EQ(f.cell(Role::Tax_Rate, 2), "0.1") << "a line without a name keeps its rate";
        }
}

TEST_F(PaperGrid, KeepsItsWidthsInItsOwnSection) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        {
            GridForm f(kind);
            // One width is changed and saved, with Yes and then OK queued for the two messages.
            f.StringGrid1->setColWidth(f.col(Role::In_Num), 111);
            messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
            f.NSetColWidthClick();
            EXPECT_EQ(messages.port.shown.last().text, "列宽保存完毕！");
        }
        // A new form of the same kind reads the saved width back.
        GridForm again(kind);
        EXPECT_EQ(again.StringGrid1->colWidth(again.col(Role::In_Num)), 111);
        EXPECT_LT(again.StringGrid1->colWidth(again.col(Role::List_No)), 1) << "a hidden column stays hidden";
    }
    // ACol.ini holds one section per kind. "iNum=111" appears once in each, and the stock column
    // "iRemain_Num" only in the order's.
    const QString ini = QString::fromUtf8(ws.read("ACol.ini"));
    EXPECT_TRUE(ini.contains("[InDent]")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("[Receipt]"));
    EXPECT_EQ(ini.count("iNum=111"), 2);
    EXPECT_EQ(ini.count("iRemain_Num="), 1) << "the stock column is the order's";
}

TEST_F(PaperGrid, ThePopupFollowsTheButtonsTheColumnAndTheSavedLine) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        TSysPara.ViewRow_Remark = "Y";
        GridForm f(kind);
        const auto action = [&f](const char* name) { return f.findChild<QAction*>(name); };
        // The popup mirrors the buttons: a disabled delete disables NDelete, and a hidden insert
        // hides NInsert. On the remark column the category pick is hidden too.
        f.btnDelete->setEnabled(false);
        f.btnInsert->hide();
        at(f, Role::Row_Remark);
        f.PopupMenu1Popup();
        EXPECT_FALSE(action("NDelete")->isEnabled());
        EXPECT_FALSE(action("NInsert")->isVisible());
        EXPECT_FALSE(action("NSelByType")->isVisible());
        if (kind == Kind::Order) {
            EXPECT_TRUE(action("NPaste")->isVisible());
            at(f, Role::In_Num);
            f.PopupMenu1Popup();
            EXPECT_FALSE(action("NPaste")->isVisible()) << "pasting serves the remark only";
        } else {
            // A receipt's menu has no NPaste action at all.
            EXPECT_EQ(action("NPaste"), nullptr) << "a receipt takes nothing from the clipboard";
        }
        f.btnInsert->show();
        // In modify, a saved line (List_No "7") shows the category pick but disables it. Row 2,
        // not saved, enables it.
        f.EditMode = 'E';
        f.setCell(Role::List_No, 1, "7");
        at(f, Role::In_Num);
        f.PopupMenu1Popup();
        EXPECT_TRUE(action("NSelByType")->isVisible());
        EXPECT_FALSE(action("NSelByType")->isEnabled()) << "a saved line keeps its goods";
        at(f, Role::In_Num, 2);
        f.PopupMenu1Popup();
        EXPECT_TRUE(action("NSelByType")->isEnabled());
    }
}

TEST_F(PaperGrid, ACategoryPickFillsTheLineWithTheListedOrTickedPrice) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        // One store for an order, none for a receipt.
        stores(kind == Kind::Order ? 1 : 0);
        GridForm f(kind);
        SelectedGoods goods;
        for (const auto& [field, value] : {std::pair{"Bar_No", "690001"},
                                           {"Material_ID", "01010001"},
                                           {"Material_Name", "绿茶"},
                                           {"MaterialUnit_Name", "盒"},
                                           {"Material_Pattern", "250g"},
                                           {"Cost_Price", "12.5"}})
            goods.set(field, value);
        f.setCell(Role::StorePos_ID, 1, "1");
        // The last argument marks a ticked pick. A listed price is written as money, "12.50", and
        // a ticked one as the list shows it, "12.5".
        f.FillRowFromTypePick(1, goods, false);
        f.FillRowFromTypePick(2, goods, true);
        EXPECT_EQ(f.cell(Role::Material_Name, 1), "绿茶");
        EXPECT_EQ(f.cell(Role::MaterialUnit_Name, 1), "盒");
        EXPECT_EQ(f.cell(Role::Tax_Rate, 1), "0.13");
        EXPECT_EQ(f.cell(Role::Unit_Price, 1), "12.50") << "a listed price in the money format";
        EXPECT_EQ(f.cell(Role::Unit_Price, 2), "12.5") << "a ticked price as the list shows it";
        EXPECT_EQ(f.cell(Role::Stock_Num, 1), kind == Kind::Order ? "0" : "");
    }
}

TEST_F(PaperGrid, ABarcodeAnOwnNumberOrANameFillsTheLine) {
    stores(1);
    TSysPara.ScanBar = "Y";
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        GridForm f(kind);
        at(f, Role::Bar_No);
        // A scanned barcode fills the line with the price as read and the only store, then moves
        // to the quantity.
        type(f, "690001");
        enter(f);
        EXPECT_EQ(f.cell(Role::Material_ID, 1), "01010001");
        EXPECT_EQ(f.cell(Role::Material_Pattern, 1), "250g");
        EXPECT_EQ(f.cell(Role::Unit_Price, 1), "12.5") << "the price as read";
        EXPECT_EQ(f.cell(Role::StorePos_Name, 1), "库1");
        EXPECT_EQ(f.StringGrid1->col(), f.col(Role::In_Num));

        // Emptying the code empties the line.
        at(f, Role::Bar_No);
        // With the barcode cell emptied, Backspace clears the line's goods.
        f.setCell(Role::Bar_No, 1, "");
        QTest::keyClick(typing(f), Qt::Key_Backspace);
        EXPECT_EQ(f.cell(Role::Material_ID, 1), "");

        // Header rate index 4 is "0.06", which the line found by name is expected to take.
        f.eTax_Rate->setCurrentIndex(4);
        f.setCell(Role::Material_Name, 2, "绿");
        // Concise mode without barcode scanning lets a partial name be looked up on Enter. The
        // switches are restored before the checks.
        TSysPara.ScanBar = "";
        TSysPara.SysModel = 1;
        at(f, Role::Material_Name, 2);
        enter(f);
        TSysPara.SysModel = 0;
        TSysPara.ScanBar = "Y";
        EXPECT_EQ(f.cell(Role::Material_ID, 2), "01010001") << "found by a part of its name";
        EXPECT_EQ(f.cell(Role::Tax_Rate, 2), "0.06");
        EXPECT_EQ(f.StringGrid1->col(), f.col(Role::Unit_Price)) << "one column right of the quantity";
    }
    // An own number is looked up at every key.
    TSysPara.SelfNoOnScan = "Y";
    GridForm f(Kind::Order);
    at(f, Role::Bar_No);
    type(f, "A7");
    EXPECT_EQ(f.cell(Role::Material_Name, 1), "绿茶");
}

TEST_F(PaperGrid, TheStorePickerFillsTheStoreAndTheOrdersStock) {
    stores(2);
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        GridForm f(kind);
        line(f, 1, "3", "5");
        at(f, Role::StorePos_Name);
        // The planned row is the store ID and name, and the store query is expected to be limited
        // to unit '01'.
        popups.planRow({"2", "库2"});
        enter(f);
        EXPECT_EQ(f.cell(Role::StorePos_ID, 1), "2");
        EXPECT_EQ(f.cell(Role::StorePos_Name, 1), "库2");
        EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"));
        EXPECT_EQ(f.cell(Role::Stock_Num, 1), kind == Kind::Order ? "0" : "");
        EXPECT_EQ(f.StringGrid1->col(), f.col(Role::In_Num));
        at(f, Role::StorePos_Name);
        // A double click on the store cell opens the store picker again.
        f.StringGrid1DblClick();
        EXPECT_TRUE(popups.last().request.sql.contains("StorePos")) << "a double click picks the store too";
    }
}

TEST_F(PaperGrid, CellsTakeOnlyTheirKeys) {
    // Each row gives the role, whether row 1 has a name, the cell text, the key, whether the form
    // is the stock-in face and whether the key is kept. A quantity of "1." takes a digit but not a
    // second dot, and a stock-in date takes a digit after "2024" but not after 11 characters.
    const struct {
        Role role;
        bool named;
        const char* text;
        char key;
        bool stockInFace;
        bool taken;
    } cases[] = {
        {Role::In_Num, false, "", 'a', false, false},
        {Role::In_Num, false, "1.", '5', false, true},
        {Role::In_Num, false, "1.", '.', false, false},
        {Role::Unit_Price, false, "", '-', false, false},
        {Role::StorePos_Name, true, "", '5', false, false},
        {Role::Material_ID, false, "", 'A', false, true},
        {Role::Material_ID, true, "", 'A', false, false},
        {Role::This_Num, true, "", 'x', true, false},
        {Role::Create_Date, true, "", 'x', true, false},
        {Role::Create_Date, true, "2024", '1', true, true},
        {Role::Create_Date, true, "2024-01-15X", '1', true, false},
        {Role::Batch_No, true, "", 'x', true, true},
    };
    for (Kind kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " " + std::to_string(int(c.role)) + " '" + c.key + "'");
            GridForm f(kind, c.stockInFace ? "入库&S" : "保存&S");
            if (c.named)
                f.setCell(Role::Material_Name, 1, "绿茶");
            at(f, c.role);
            // The editor is hidden so the key goes straight to the handler, which sees the cell
            // text set just below.
            f.StringGrid1->hideEditor();
            f.setCell(c.role, 1, c.text);
            QChar key(c.key);
            // A refused key comes back as a null QChar.
            f.StringGrid1KeyPress(key);
            EXPECT_EQ(!key.isNull(), c.taken);
        }
}

TEST_F(PaperGrid, AllInFillsWhatRemainsAndClearsIt) {
    for (Kind kind : kinds) {
        SCOPED_TRACE(nameOf(kind));
        GridForm f(kind, "入库&S");
        line(f, 1, "5", "1", "2");
        line(f, 2, "4", "1");
        // CacuPaperSum runs first so each line's remainder exists: 5 − 2 = 3 and 4 − 0 = 4, total
        // 7.
        f.CacuPaperSum();
        f.cbAllIn->click();
        EXPECT_EQ(f.cell(Role::This_Num, 1), "3");
        EXPECT_EQ(f.cell(Role::This_Num, 2), "4");
        EXPECT_EQ(f.eSumThis->text(), "7");
        // A second click clears the this-time quantities, and the total becomes 0.
        f.cbAllIn->click();
        EXPECT_EQ(f.cell(Role::This_Num, 1), "");
        EXPECT_EQ(f.eSumThis->text(), "0");
    }
}

TEST_F(PaperGrid, TheCategoryPickKeepsTheListsOrder) {
    // Adds a second goods, 01010002 at 7, so the pick order shows.
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Use_Flag) values ('01010002', '红茶', '01', '-', "
                  "'01', 7, 0, "
                  "'Y')");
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
    // Rows read as row header, code and price. The old line has no price, hence the trailing space
    // in "X1 ".
    const QString g1 = "01010001 12.50", g2 = "01010002 7.00", old = "X1 ";
    // Picking every listed goods inserts them before a filled line, which moves down to row 3. A
    // double click on the second row fills only that goods, ticking all adds both, and cancel
    // leaves the line.
    const struct {
        const char* name;
        bool filledRow;
        std::function<void(TSelByType_F*)> pick;
        QStringList rows;
    } cases[] = {
        {"every listed goods before a filled line", true, pickAll, {"1 " + g1, "2 " + g2, "3 " + old}},
        {"the current goods into an empty line", false, pickSecond, {"1 " + g2}},
        {"the ticked goods", false, tickAll, {"1 " + g1, "2 " + g2}},
        {"cancelled", true, cancel, {"1 " + old}},
    };
    for (Kind kind : kinds)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + ": " + c.name);
            GridForm f(kind);
            if (c.filledRow) {
                f.setCell(Role::Material_ID, 1, "X1");
                f.setCell(Role::Material_Name, 1, "旧");
            }
            f.StringGrid1->moveCurrent(f.col(Role::Material_ID), 1);
            QString caption;
            // The handler is registered before the menu action triggers the modal picker.
            whenModal<TSelByType_F>([&](TSelByType_F* picker) {
                caption = picker->windowTitle();
                c.pick(picker);
            });
            f.findChild<QAction*>("NSelByType")->trigger();
            EXPECT_EQ(caption, "按类别选择");
            QStringList rows;
            // Rows are read until the first line without a name.
            for (int row = 1; row < f.StringGrid1->rowCount() && !f.cell(Role::Material_Name, row).isEmpty();
                 ++row)
                rows << f.StringGrid1->cell(0, row) + " " + f.cell(Role::Material_ID, row) + " " +
                            f.cell(Role::Unit_Price, row);
            EXPECT_EQ(rows, c.rows);
        }
}
