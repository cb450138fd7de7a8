// The stock-in grid as a table: which columns show for the switches, the
// rights and the interface; which cells lock in which mode; which keys each
// column takes.

#include "purchasing/InMemo/InMemoGrid.h"

#include <gtest/gtest.h>

using namespace inmemo;

namespace {

// Each named parameter key is set to "Y". The goods and maker words are fixed so the captions
// built from them can be checked exactly, e.g. "商品编号" and "产地".
GridSwitches switchesOf(std::initializer_list<const char*> onKeys) {
    GridSwitches s;
    for (const char* key : onKeys)
        s.para.insert(key, "Y");
    s.goodsWord = "商品";
    s.makerWord = "产地";
    return s;
}

// Collects indexes in the order Columns() returns them. The test below sorts each expected list
// before comparing, so it requires shown columns to come out in ascending index order.
QList<int> shownColumns(const GridSwitches& s) {
    QList<int> shown;
    for (const Column& column : Columns(s))
        if (column.shown)
            shown << column.index;
    return shown;
}

} // namespace

TEST(InMemoGrid, SwitchesRightsAndInterfaceDecideTheColumns) {
    // These six columns show in every case that keeps the colour and the code; later cases add to
    // or take from them.
    const QList<int> base = {colMaterial_ID,       colMaterial_Name, colMaterial_Pattern,
                             colMaterialUnit_Name, colColor_Name,    colIn_Num};
    const struct {
        const char* name;
        GridSwitches switches;
        QList<int> shown;
    } cases[] = {
        {"nothing on, no price right", switchesOf({}), base},
        {"P1 shows price and amount",
         [] {
             // With P1 the two price switches add first and lowest price. P1 also brings unit
             // price and amount. The next case shows the same switches add nothing without P1.
             GridSwitches s = switchesOf({"ViewFirstPrice", "LowestBuyPrice"});
             s.p1 = true;
             return s;
         }(),
         base + QList<int>{colFirst_Price, colUnit_Price, colIn_Amt, colLowest_Price}},
        {"first and lowest price need P1 too", switchesOf({"ViewFirstPrice", "LowestBuyPrice"}), base},
        {"preset prices need P2 and P3",
         [] {
             // With P2 set and both preset-price switches on, only the retail price appears; the
             // job price stays hidden.
             GridSwitches s = switchesOf({"ViewPreRetailPrice", "ViewPreJobPrice"});
             s.p2 = true;
             return s;
         }(),
         base + QList<int>{colPre_RetailPrice}},
        {"barcode with ScanBar", switchesOf({"ScanBar"}), QList<int>{colBar_No} + base},
        {"no barcode in an opening-stock fill",
         [] {
             // ScanBar alone adds the barcode column, but not in an opening-stock fill.
             GridSwitches s = switchesOf({"ScanBar"});
             s.iniFill = true;
             return s;
         }(),
         base},
        {"no barcode in a return with batches",
         [] {
             GridSwitches s = switchesOf({"ScanBar", "ViewBatch_No"});
             // With inKind 'Y' the barcode is dropped even though ScanBar is on, while
             // ViewBatch_No still adds the batch column.
             s.inKind = 'Y';
             return s;
         }(),
         base + QList<int>{colBatch_No}},
        {"concise hides the code",
         [] {
             GridSwitches s = switchesOf({});
             // Concise drops only Material_ID from the base; the next case shows FourDir brings it
             // back.
             s.concise = true;
             return s;
         }(),
         QList<int>{colMaterial_Name, colMaterial_Pattern, colMaterialUnit_Name, colColor_Name, colIn_Num}},
        {"concise with FourDir keeps the code",
         [] {
             GridSwitches s = switchesOf({"FourDir"});
             s.concise = true;
             return s;
         }(),
         base},
        {"PF7 hides the colour",
         [] {
             // hideColour removes the colour column. MutiStoreIn adds the store-position name and
             // ViewTax adds the tax rate.
             GridSwitches s = switchesOf({"MutiStoreIn", "ViewTax"});
             s.hideColour = true;
             return s;
         }(),
         QList<int>{colMaterial_ID, colMaterial_Name, colMaterial_Pattern, colMaterialUnit_Name, colIn_Num,
                    colStorePos_Name, colTax_Rate}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<int> expected = c.shown;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shownColumns(c.switches), expected);
    }
}

TEST(InMemoGrid, CaptionsWidthsAndKeysFollowTheTable) {
    GridSwitches s = switchesOf({"SelfNoOnScan", "FourDir"});
    const QList<Column> columns = Columns(s);
    // Columns() leaves out index 0, so position i holds column index i + 1, hence the "- 1" on
    // each lookup below. ColumnNames() and IniKeys() are indexed by column index directly and have
    // ColCount entries.
    ASSERT_EQ(columns.size(), ColCount - 1);
    // SelfNoOnScan renames the barcode column. Without it the caption is "条码号", as checked on the
    // default switches.
    EXPECT_EQ(columns[colBar_No - 1].caption, "自设编号");
    EXPECT_EQ(columns[colMaterial_ID - 1].caption, "商品编号");
    EXPECT_EQ(columns[colMaterial_Name - 1].caption, "  商品名称  ");
    EXPECT_EQ(columns[colCreate_Addr - 1].caption, "产地");
    // FourDir fixes the code column at 75; with no switches the width is 0.
    EXPECT_EQ(columns[colMaterial_ID - 1].fixedWidth, 75);
    EXPECT_EQ(Columns(switchesOf({}))[colMaterial_ID - 1].fixedWidth, 0);
    EXPECT_EQ(Columns(switchesOf({}))[colBar_No - 1].caption, "条码号");
    EXPECT_EQ(ColumnNames().size(), ColCount);
    EXPECT_EQ(ColumnNames()[colLowest_Price], "colLowest_Price");
    EXPECT_EQ(IniKeys()[colMaterial_ID], "iID");
    EXPECT_EQ(IniKeys()[colLowest_Price], "iLowest_BuyPrice");
    EXPECT_EQ(IniKeys()[colUnit_Price], "iUnitPrice");
    // Column 0 and the hidden bookkeeping columns (store-position ID, old price, old quantity,
    // list number) have no ini key.
    for (int col : {0, int(colStorePos_ID), int(colOldIn_Price), int(colOldIn_Num), int(colList_No)})
        EXPECT_TRUE(IniKeys()[col].isEmpty()) << col;
    // Right-aligned numbers, centred unit and colour, titles centred.
    for (int col : {colIn_Num, colFirst_Price, colUnit_Price, colIn_Amt, colHave_Num, colPre_RetailPrice,
                    colPre_JobPrice, colLowest_Price})
        EXPECT_EQ(CellAlignment(col, 1), 1) << col;
    // The second argument is the grid row: in row 1 these return 2 (centred). The name column
    // returns 2 in title row 0 but 0 (left) in row 1.
    for (int col : {0, int(colMaterialUnit_Name), int(colColor_Name)})
        EXPECT_EQ(CellAlignment(col, 1), 2) << col;
    EXPECT_EQ(CellAlignment(colMaterial_Name, 0), 2);
    EXPECT_EQ(CellAlignment(colMaterial_Name, 1), 0);
    EXPECT_EQ(CellColour(colHave_Num), QColor(Qt::red));
    EXPECT_EQ(CellColour(colAuthorize_No), QColor(Qt::blue));
}

TEST(InMemoGrid, LocksFollowCaptionInterfaceModeAndLine) {
    // Each case checks only the columns it lists as open or locked; any other column is left
    // unchecked.
    const auto state = [](const char* caption, bool concise, char mode) {
        LockState s;
        s.caption = caption;
        s.concise = concise;
        s.editMode = QChar(mode);
        return s;
    };
    const struct {
        const char* name;
        LockState state;
        QList<int> open;
        QList<int> locked;
    } cases[] = {
        {"browse locks all", state("浏览入库单", false, '0'), {}, {colIn_Num, colUnit_Price, colBatch_No}},
        {"audit locks all", state("审核入库单", false, 'V'), {}, {colIn_Num, colRow_Remark}},
        {"special items",
         state("修改入库单 特殊项(付款方式、入库日期...)", false, 'E'),
         {colValid_Date, colCreate_Date, colFace_Quali, colChk_Conclu, colRow_Remark},
         {colIn_Num, colUnit_Price, colBatch_No}},
        {"price adjustment", state("入库调价", false, 'E'), {colUnit_Price}, {colIn_Num, colBatch_No}},
        {"standard new bill",
         state("入库", false, 'A'),
         {colMaterial_ID, colBar_No, colIn_Num, colUnit_Price, colBatch_No},
         {colMaterial_Name, colMaterialUnit_Name, colFirst_Price, colIn_Amt, colHave_Num, colLowest_Price,
          colAuthorize_No}},
        {"concise new bill",
         state("入库", true, 'A'),
         {colMaterial_Name, colMaterialUnit_Name, colColor_Name, colIn_Num},
         {colMaterial_ID, colFirst_Price, colAuthorize_No}},
        {"concise modify of an unsaved line",
         state("修改入库单", true, 'E'),
         {colMaterial_Name, colIn_Num},
         {colMaterialUnit_Name, colMaterial_Pattern, colColor_Name, colCreate_Addr}},
        {"concise modify of a saved line",
         [&] {
             LockState s = state("修改入库单", true, 'E');
             s.lineSaved = true;
             return s;
         }(),
         {colIn_Num},
         {colMaterial_Name, colBar_No, colStorePos_Name}},
        {"opening-stock fill",
         [&] {
             LockState s = state("期初库存", false, 'A');
             s.iniFill = true;
             return s;
         }(),
         {colIn_Num},
         {colMaterial_ID, colMaterial_Name}},
        {"return under OutArith B",
         [&] {
             // OutArith B locks batch and dates only in a return (inKind 'Y'); the next case opens
             // them in a plain stock-in.
             LockState s = state("采购退货", false, 'A');
             s.outArithB = true;
             s.inKind = 'Y';
             return s;
         }(),
         {colIn_Num},
         {colBatch_No, colCreate_Date, colValid_Date}},
        {"OutArith B outside a return",
         [&] {
             LockState s = state("入库", false, 'A');
             s.outArithB = true;
             return s;
         }(),
         {colBatch_No, colCreate_Date, colValid_Date},
         {}},
        {"X3 in modify",
         [&] {
             // x3 in modify opens the price and locks the quantity; in a new bill the quantity
             // stays open.
             LockState s = state("修改入库单", false, 'E');
             s.x3 = true;
             return s;
         }(),
         {colUnit_Price},
         {colIn_Num}},
        {"X3 in a new bill",
         [&] {
             LockState s = state("入库", false, 'A');
             s.x3 = true;
             return s;
         }(),
         {colIn_Num},
         {}},
        {"bill type 8, negative line",
         [&] {
             // With bill type 8, a negative line locks batch and dates and a positive line opens
             // them.
             LockState s = state("修改盘点自动找平", false, 'E');
             s.billType = "8";
             s.negativeQuantity = true;
             return s;
         }(),
         {colIn_Num},
         {colBatch_No, colValid_Date, colCreate_Date}},
        {"bill type 8, positive line",
         [&] {
             LockState s = state("修改盘点自动找平", false, 'E');
             s.billType = "8";
             return s;
         }(),
         {colBatch_No, colValid_Date, colCreate_Date},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int col : c.open)
            EXPECT_FALSE(CellLocked(c.state, col)) << col;
        for (int col : c.locked)
            EXPECT_TRUE(CellLocked(c.state, col)) << col;
    }
}

TEST(InMemoGrid, KeyFiltersByColumn) {
    // Character codes 13 and 8 are carriage return and backspace.
    const QChar enter(13);
    const QChar backspace(8);
    // Fields are the column, the key pressed, the cell text before the key, whether the line
    // already names goods, whether a signed quantity is allowed, and the expected rejection.
    const struct {
        int col;
        QChar key;
        QString text;
        bool named;
        bool signedQuantity;
        bool rejected;
    } cases[] = {
        {colIn_Num, '-', "", false, false, true},
        {colIn_Num, '-', "", false, true, false},
        {colIn_Num, 'a', "", false, true, true},
        {colUnit_Price, '-', "", false, true, true},
        {colUnit_Price, '5', "1.", false, false, false},
        {colTax_Rate, 'x', "", false, false, true},
        {colValid_Date, '2', "20081", false, false, false},
        {colValid_Date, 'S', "", false, false, true},
        {colValid_Date, '1', "200801011", false, false, true},
        {colValid_Date, backspace, "200801011", false, false, false},
        {colCreate_Date, 's', "", false, false, false},
        {colCreate_Date, '-', "", false, false, true},
        {colCreate_Date, '1', "2008-01-011", false, false, true},
        {colCreate_Date, enter, "2008-01-011", false, false, false},
        {colMaterial_ID, '1', "", false, false, false},
        {colMaterial_ID, '1', "01", true, false, true},
        {colMaterial_ID, enter, "01", true, false, false},
        {colStorePos_Name, 'a', "", false, false, true},
        {colStorePos_Name, enter, "", false, false, false},
        {colRow_Remark, '-', "", false, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RejectCellKey(c.col, c.key, c.text, c.named, c.signedQuantity), c.rejected)
            << c.col << " " << QString(c.key).toStdString() << " " << c.text.toStdString();
}

TEST(InMemoGrid, EnterStepsByColumn) {
    EXPECT_EQ(EnterStepOf(colBar_No), EnterStep::Barcode);
    EXPECT_EQ(EnterStepOf(colMaterial_ID), EnterStep::Code);
    EXPECT_EQ(EnterStepOf(colMaterial_Name), EnterStep::Name);
    EXPECT_EQ(EnterStepOf(colIn_Num), EnterStep::Quantity);
    EXPECT_EQ(EnterStepOf(colStorePos_Name), EnterStep::StoreName);
    // Every column in this list moves Enter to the next line; Face_Quali alone moves to the next
    // column.
    for (int col : {colTax_Rate, colPre_RetailPrice, colPre_JobPrice, colCreate_Addr, colAuthorize_No,
                    colChk_Conclu, colRow_Remark})
        EXPECT_EQ(EnterStepOf(col), EnterStep::NextLine) << col;
    EXPECT_EQ(EnterStepOf(colFace_Quali), EnterStep::NextColumn);
}
