// Batch goods entry on a real database: codes per class, the collision step,
// units, colours and dosage forms made once by name, a failing row in the
// middle of a save, every written column, the checks and the import.

#include "goods/WareBat/WareBat.h"

#include "../codes/RecordingPopups.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/XlsxWriter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

using namespace warebat;

// Fixes the login date that becomes the input date, the words used in titles, ProductKind 0 and a
// cleared saved flag. It seeds big class 01 with small class 03 under '-'.
class BatchGoods : public ServicesFixture {
  protected:
    BatchGoods() {
        TMVars::state().LoginDateText = "2006-01-20";
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产地";
        TSysPara.ProductKind = '0';
        TDBVar::state().SavedFlag = false;
        database.exec(
            "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')");
        database.exec("insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                      "MaterialTinyType_Name) values('01','-','03','绿茶')");
    }
    // saved_ is initialised before the constructor body runs, so it holds TSysPara as it was
    // before this fixture changed it.
    ~BatchGoods() override {
        TSysPara = saved_;
        TDBVar::state().SavedFlag = false;
    }

    // Opens the entry for the given kind and classes with middle class '-'. A null form fails the
    // test but is still returned.
    std::unique_ptr<TWareBat_F> form(QChar kind = 'M', const QString& big = "01",
                                     const QString& small = "03") {
        auto f = PrepareBatchGoodsEntry(kind, big, "-", small);
        EXPECT_TRUE(f);
        return f;
    }
    // Writes cells given as (column, text) pairs into one grid row.
    static void set(TWareBat_F& f, int row, std::initializer_list<std::pair<int, QString>> cells) {
        for (const auto& [col, text] : cells)
            f.StringGrid1->setCell(col, row, text);
    }
    // A bare item with name 'x' and Color_ID 0, used to seed counters and barcodes.
    void goods(const QString& id, const QString& big, const QString& small, const QString& bar = {}) {
        database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                      "Material_TinyType, Bar_No, Color_ID) values('" +
                      id + "', 'x', '" + big + "', '-', '" + small + "', '" + bar + "', 0)");
    }
    // Row 0 is the title row, so cells are read from row 1 on.
    QStringList column(const TWareBat_F& f, int col) const {
        QStringList cells;
        for (int row = 1; row < f.StringGrid1->rowCount(); ++row)
            cells << f.cellText(col, row);
        return cells;
    }
    // Formats each message box shown as "kind: text", so a test can check both at once.
    QStringList shownTexts() const {
        QStringList texts;
        for (const auto& box : messages.port.shown)
            texts << box.kind + ": " + box.text;
        return texts;
    }
    // Confirms the save's question and runs it.
    void save(TWareBat_F& f) {
        messages.port.answer(ui::AnswerYes);
        f.btnOKClick();
    }

    TSysParaRecord saved_ = TSysPara;
    ScriptedMessagesScope messages;
};

TEST_F(BatchGoods, CodesRunOnFromTheClassCounter) {
    const struct {
        const char* name;
        QStringList existing;
        QList<int> namedRows;
        // Expected id cells from row 1 on. An empty entry is an unnamed row, which gets no code.
        QStringList codes;
    } cases[] = {
        {"an empty class", {}, {1, 2}, {"01030001", "01030002"}},
        {"after 0041", {"01030041", "01030007"}, {1}, {"01030042"}},
        {"gaps continue from the last named row", {}, {1, 3, 4}, {"01030001", "", "01030002", "01030003"}},
        {"another class does not count", {"01050009"}, {1}, {"01030001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aMaterial");
        for (const QString& id : c.existing)
            goods(id, "01", id.mid(2, 2));
        auto f = form();
        for (int row : c.namedRows)
            set(*f, row, {{cMaterial_Name, "茶" + QString::number(row)}});
        // The check returns false when it does not stop, and it has filled in the codes by then.
        EXPECT_FALSE(f->CheckRowsBeforeSave());
        EXPECT_EQ(column(*f, cMaterial_ID).mid(0, c.codes.size()), c.codes);
    }
}

TEST_F(BatchGoods, AFullClassStopsTheSaveOnTheRow) {
    const struct {
        const char* name;
        QString existing;
        int stopRow;
    } cases[] = {{"the counter at 9999", "01039999", 1}, {"9999 reached inside the batch", "01039998", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aMaterial");
        goods(c.existing, "01", "03");
        auto f = form();
        set(*f, 1, {{cMaterial_Name, "甲"}});
        set(*f, 2, {{cMaterial_Name, "乙"}});
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        // true means the check stopped, on the row the grid's cursor is left at.
        EXPECT_TRUE(f->CheckRowsBeforeSave());
        EXPECT_EQ(shownTexts(),
                  QStringList{"Warning: 本小类的商品编号已用完(最大9999)，请录入到别的小类中！"});
        EXPECT_EQ(f->StringGrid1->row(), c.stopRow);
    }
}

TEST_F(BatchGoods, PriceButtonsSetNamedRowsAndRecalculate) {
    TSysPara.ViewInAgio = "Y";
    TSysPara.ViewLowestPrice = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P4 = true;
    // Row 1 is named and row 2 is not; the discount is only set on named rows.
    auto f = form();
    set(*f, 1, {{cMaterial_Name, "甲"}, {cCost_Price, "5"}, {cRetail_Price, "10"}});
    set(*f, 2, {{cCost_Price, "6"}});
    const struct {
        const char* name;
        QString typed;
        QList<int> answers;
        QStringList boxes;
        QString row1, row2;
    } cases[] = {
        {"empty does nothing", "", {}, {}, "", ""},
        {"not a number", "..", {ui::AnswerOk}, {"Warning: 数字格式输入错误！"}, "", ""},
        {"declined",
         "0.5",
         {ui::AnswerNo},
         {"WarningYesNo: 所有商品的折扣都将被设置为0.5，继续吗？"},
         "",
         ""},
        {"set on named rows",
         "0.5",
         {ui::AnswerYes},
         {"WarningYesNo: 所有商品的折扣都将被设置为0.5，继续吗？"},
         "0.5",
         ""},
    };
    // The cases run one after another on the same form, so the last case leaves a discount of 0.5
    // in row 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages.port.shown.clear();
        for (int answer : c.answers)
            messages.port.answer(answer);
        f->eTotal_Agio->setText(c.typed);
        f->btnAgioClick();
        EXPECT_EQ(shownTexts(), c.boxes);
        EXPECT_EQ(f->cellText(cIn_Agio, 1), c.row1);
        EXPECT_EQ(f->cellText(cIn_Agio, 2), c.row2);
    }
    // The after-discount price is 10 × 0.5 = 5, formatted.
    EXPECT_EQ(f->cellText(cWork_Price, 1), TMVars::FormatAmount(5.0)) << "recalculated";

    messages.port.answer(ui::AnswerYes);
    // The lowest amount is copied from cost on every row: 5 and 6.
    f->btnAutoLowestAmtClick();
    EXPECT_EQ(f->cellText(cLowest_Amt, 1), "5");
    EXPECT_EQ(f->cellText(cLowest_Amt, 2), "6") << "every row, named or not";
    messages.port.answer(ui::AnswerYes);
    f->btnAutoCostPriceClick();
    EXPECT_EQ(f->cellText(cCost_Price, 1), TMVars::FormatAmount(5.0));
}

TEST_F(BatchGoods, ACollisionTakesTheBigClassNextCodeAndAServiceTheNextFreeServiceCode) {
    goods("01030001", "01", "03");
    goods("01050007", "01", "05");
    goods("FW010001", "FW", "01");
    // Runs the collision statements against the test database.
    const auto scalar = [](const QString& sql) { return TMVars::QueryScalarText(sql); };
    const struct {
        const char* name;
        QString code;
        Classes classes;
        QString next;
        QString resolved;
    } cases[] = {
        {"a free code stays", "01030002", {"01", "-", "03"}, "", "01030002"},
        {"goods: the big class's highest plus one, zero put back",
         "01030001",
         {"01", "-", "03"},
         "",
         "01050008"},
        {"services: the next free code of the class", "FW010001", {"FW", "-", "01"}, "FW010002", "FW010002"},
        {"nothing free", "FW010001", {"FW", "-", "01"}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveCollision(c.code, c.classes, SqlDialect::Firebird, scalar, [&] { return c.next; }),
                  c.resolved);
    }
}

TEST_F(BatchGoods, AFailingRowLeavesTheRestForASecondSaveWithoutDuplicates) {
    // The dosage-form column only shows for this product kind.
    TSysPara.ProductKind = '1'; // dosage forms show
    database.exec("create exception E_NO_GOODS 'refused'");
    // The trigger refuses only the row named 坏, which is row 6 of ten.
    database.exec(
        "create trigger T_NO_GOODS for aMaterial before insert as begin if (new.Material_Name = '坏') "
        "then exception E_NO_GOODS; end");
    auto f = form();
    for (int row = 1; row <= 10; ++row)
        set(*f, row,
            {{cMaterial_Name, row == 6 ? QString("坏") : "茶" + QString::number(row)},
             {cUnit_Name, "提"},
             {cColor_Name, "青"},
             {cReagentType_Name, "茶剂"}});
    f->StringGrid1Enter();
    // Yes confirms the save and OK closes the error of row 6.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    f->btnOKClick();
    // Rows 1 to 5 were written before row 6 failed.
    EXPECT_EQ(committedText("select count(*) from aMaterial"), "5");
    // A save that fails disables OK and does not set the saved flag.
    EXPECT_FALSE(f->btnOK->isEnabled());
    EXPECT_FALSE(TDBVar::state().SavedFlag);
    // The written rows are removed, so the grid now starts at the failing row, followed by rows 7
    // to 10.
    EXPECT_EQ(column(*f, cMaterial_Name).mid(0, 6), (QStringList{"坏", "茶7", "茶8", "茶9", "茶10", ""}));
    // The unit, colour and dosage form typed on every row were each created once, by the first
    // save.
    for (const char* table : {"cMaterialUnit where MaterialUnit_Name='提'", "cColor where Color_Name='青'",
                              "cReagentType where ReagentType_Name='茶剂'"})
        EXPECT_EQ(committedText(QString("select count(*) from ") + table), "1") << table;

    set(*f, 1, {{cMaterial_Name, "茶6"}});
    f->StringGrid1Enter();
    save(*f);
    EXPECT_TRUE(TDBVar::state().SavedFlag);
    // The second save writes the other five without repeating rows 1 to 5, so ids run up to
    // 01030010.
    EXPECT_EQ(committedText("select count(*) from aMaterial"), "10");
    EXPECT_EQ(committedText("select count(distinct Material_Name) from aMaterial"), "10");
    EXPECT_EQ(committedText("select max(Material_ID) from aMaterial"), "01030010");
    // All ten items share the one unit row; the second save does not make another.
    EXPECT_EQ(committedText("select count(distinct Material_Unit) from aMaterial"), "1");
    for (const char* table : {"cMaterialUnit where MaterialUnit_Name='提'", "cColor where Color_Name='青'",
                              "cReagentType where ReagentType_Name='茶剂'"})
        EXPECT_EQ(committedText(QString("select count(*) from ") + table), "1") << table;
}

TEST_F(BatchGoods, EveryColumnIsWrittenWithWeightAndPacks) {
    TSysPara.ProductKind = '1';
    // Turns on every switch that shows a column. With the four rights below, every column is
    // filled and written.
    for (QString* on :
         {&TSysPara.ViewCreate_Addr, &TSysPara.ScanBar, &TSysPara.ViewFirstPrice, &TSysPara.ViewLowestPrice,
          &TSysPara.BreakToTiny, &TSysPara.ViewPack, &TSysPara.ViewValid_Date, &TSysPara.ViewInAgio,
          &TSysPara.SelfDef, &TSysPara.EverySRate, &TSysPara.SellerLowPrice})
        *on = "Y";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true;
    // An existing unit, so the typed unit name resolves to its id '07'.
    database.exec("insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('07','盒')");
    auto f = form();
    const QList<std::pair<int, QString>> cells = {
        {cMaterial_Name, "  O'Neil 红茶(特级),散装 "},
        {cMaterial_Pattern, "250g"},
        {cUnit_Name, "盒"},
        {cCreate_Addr, "云南"},
        {cBar_No, "6901"},
        {cGen_Name, "红茶"},
        {cAuthorize_No, "国药准字1"},
        {cReg_Mark, "滇红"},
        {cWare_No, "A1"},
        {cFirst_Price, "9"},
        {cCost_Price, "10"},
        {cRetail_Price, "20"},
        {cJob_Price, "15"},
        {cLowest_Amt, "12"},
        {cLowest_Num, "2"},
        {cTop_Num, "50"},
        {cM_Weight, "0.25"},
        {cPack_Num, "10"},
        {cMidPack_Num, "5"},
        {cValid_Year, "24"},
        {cDef_Num, "1"},
        {cIn_Agio, "0.9"},
        {cWork_Price, "18"},
        {cSelfDef_No, "HC1"},
        {cMediInsure_No, "YB1"},
        {cSelfPay_Type, "甲类"},
        {cSelfPay_Rate, "10"},
        {cmFix_Per, "3"},
        {cMate_PrizeFix, "1.5"},
        {cMate_ScoreRate, "2"},
        {cMate_ScoreFix, "4"},
        {cSellerLow_Price, "11"},
        {cmRemark, "新品"},
    };
    for (const auto& [col, text] : cells)
        f->StringGrid1->setCell(col, 1, text);
    save(*f);
    ASSERT_TRUE(TDBVar::state().SavedFlag) << shownTexts().join('\n').toStdString();
    const struct {
        const char* column;
        QString value;
    } expected[] = {
        {"Material_ID", "01030001"},
        {"Material_Name", "O'Neil 红茶(特级),散装"},
        {"Material_BigType", "01"},
        {"Material_TinyType", "03"},
        {"MidType_ID", "-"},
        {"Material_Unit", "07"},
        {"Material_Pattern", "250g"},
        {"Use_Flag", "Y"},
        {"Cost_Price", "10"},
        {"Retail_Price", "20"},
        {"Job_Price", "15"},
        {"Lowest_Amt", "12"},
        {"M_Abbr", "ONEILHC(TJ)SZ"},
        {"Lowest_Num", "2"},
        {"Top_Num", "50"},
        {"Color_ID", "0"},
        {"Bar_No", "6901"},
        {"Create_Addr", "云南"},
        {"Ware_No", "A1"},
        {"Gen_Name", "红茶"},
        {"Authorize_No", "国药准字1"},
        {"ReagentType_ID", "0"},
        {"M_Weight", "0.25"},
        {"Def_Num", "1"},
        {"Valid_Year", "24"},
        {"Reg_Mark", "滇红"},
        {"Pack_Num", "10"},
        {"MidPack_Num", "5"},
        {"First_Price", "9"},
        {"SelfDef_No", "HC1"},
        {"Gen_Abbr", "HC"},
        {"In_Agio", "0.9"},
        {"Work_Price", "18"},
        {"mFix_Per", "3"},
        {"MediInsure_No", "YB1"},
        {"SelfPay_Type", "甲类"},
        {"SelfPay_Rate", "10"},
        {"Mate_ScoreRate", "2"},
        {"Mate_ScoreFix", "4"},
        {"Mate_PrizeFix", "1.5"},
        {"SellerLow_Price", "11"},
        {"mRemark", "新品"},
        {"IsAgentSale", ""},
        {"IsODC", ""},
    };
    for (const auto& e : expected) {
        const QVariant value = committedValue(QString("select ") + e.column + " from aMaterial");
        // Doubles are printed with QString::number, so 10.0 compares as "10".
        const QString text =
            value.typeId() == QMetaType::Double ? QString::number(value.toDouble()) : value.toString();
        EXPECT_EQ(text.trimmed(), e.value) << e.column;
    }
    // The input date is the login date set by the fixture.
    EXPECT_EQ(committedText("select cast(mtInput_Date as date) from aMaterial"), "2006-01-20");
}

TEST_F(BatchGoods, ColourHiddenGivesZeroAndNoColourRow) {
    // This switch hides the colour column, which is drawn with width -1.
    TSysPara.PF7 = "Y";
    auto f = form();
    set(*f, 1, {{cMaterial_Name, "绿茶"}, {cColor_Name, "青"}});
    EXPECT_EQ(f->StringGrid1->colWidth(cColor_Name), -1);
    save(*f);
    // A typed colour in the hidden column is ignored: the item gets colour 0 and no colour row is
    // made.
    EXPECT_EQ(committedText("select Color_ID from aMaterial"), "0");
    EXPECT_EQ(committedText("select count(*) from cColor where Color_Name='青'"), "0");
}

TEST_F(BatchGoods, ChecksStopOnTheirCell) {
    // An existing item with barcode 6909. Row 1 of each grid uses 6901.
    goods("01050001", "01", "05", "6909");
    const struct {
        const char* name;
        QChar kind;
        QString scanBar;
        std::initializer_list<std::pair<int, QString>> row2;
        QStringList boxes;
        int col;
    } cases[] = {
        {"self-pay category of 6 bytes", '1', "", {{cSelfPay_Type, "甲类乙"}}, {}, 0},
        {"self-pay category of 7 bytes",
         '1',
         "",
         {{cSelfPay_Type, "甲类乙x"}},
         {"Warning: 医保自付类别超长，最长6位！"},
         cSelfPay_Type},
        {"7 bytes while hidden", '0', "", {{cSelfPay_Type, "甲类乙x"}}, {}, 0},
        {"a hidden number column is checked too",
         '0',
         "",
         {{cSellerLow_Price, "10000000000000"}},
         {"Error: 数字越界，数字不能大于9999999999999", "Warning: 提成底价录入错误！"},
         cSellerLow_Price},
        {"a barcode of another grid row",
         '0',
         "Y",
         {{cBar_No, "6901"}},
         {"Warning: 此条码号已存在！"},
         cBar_No},
        {"a barcode of another goods item",
         '0',
         "Y",
         {{cBar_No, "6909"}},
         {"Warning: 此条码号已存在！"},
         cBar_No},
        {"a new barcode", '0', "Y", {{cBar_No, "6902"}}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.ProductKind = c.kind;
        TSysPara.ScanBar = c.scanBar;
        messages.port.shown.clear();
        // One OK is queued per expected box, so every box is answered.
        for (qsizetype i = 0; i < c.boxes.size(); ++i)
            messages.port.answer(ui::AnswerOk);
        auto f = form();
        set(*f, 1, {{cMaterial_Name, "甲"}, {cBar_No, "6901"}});
        set(*f, 2, {{cMaterial_Name, "乙"}});
        set(*f, 2, c.row2);
        // The check stops exactly when a box is expected, and it leaves the cursor on the
        // offending cell of row 2.
        EXPECT_EQ(f->CheckRowsBeforeSave(), !c.boxes.isEmpty());
        EXPECT_EQ(shownTexts(), c.boxes);
        if (!c.boxes.isEmpty()) {
            EXPECT_EQ(f->StringGrid1->col(), c.col);
            EXPECT_EQ(f->StringGrid1->row(), 2);
        }
    }
}

TEST_F(BatchGoods, PriceQuestionsKeepTheirOwnAllYes) {
    TSysPara.ViewInAgio = "Y";
    // The three rights show cost, retail and wholesale prices for checking.
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
    auto f = form();
    set(*f, 1,
        {{cMaterial_Name, "甲"},
         {cMaterial_Pattern, "A"},
         {cIn_Agio, "1"},
         {cCost_Price, "5"},
         {cRetail_Price, "6"},
         {cJob_Price, "6"}});
    set(*f, 2,
        {{cMaterial_Name, "乙"},
         {cMaterial_Pattern, "B"},
         {cIn_Agio, "1.01"},
         {cCost_Price, "5"},
         {cRetail_Price, "4"},
         {cJob_Price, "6"}});
    set(*f, 3,
        {{cMaterial_Name, "丙"},
         {cMaterial_Pattern, "C"},
         {cIn_Agio, "2"},
         {cCost_Price, "5"},
         {cJob_Price, "3"},
         {cWork_Price, "1"}});
    // Four three-way questions are answered 2, 1, 1, 3. Row 3's discount of 2 raises no question,
    // which fits the first answer covering every later discount question. The retail questions
    // still ask for each row, and the last answer stops the check on row 3's wholesale price.
    messages.port.answer(2).answer(1).answer(1).answer(3);
    EXPECT_TRUE(f->CheckRowsBeforeSave());
    EXPECT_EQ(shownTexts(),
              (QStringList{"Three: 乙 B 折扣值越界，示例：0.88表示打八八折，保存吗？",
                           "Three: 乙 B 零售价小于进货价，保存吗？", "Three: 丙 C 零售价小于进货价，保存吗？",
                           "Three: 丙 C 批发价小于进货价，保存吗？"}));
    EXPECT_EQ(f->StringGrid1->col(), cJob_Price);
    EXPECT_EQ(f->StringGrid1->row(), 3);
    // Row 3 had no retail price, so it became 0, which is below cost 5.
    EXPECT_EQ(f->cellText(cRetail_Price, 3), "0") << "an empty price became 0";

    // With the after-discount column shown a zero cost takes the after-discount cost.
    set(*f, 3, {{cCost_Price, "0"}, {cJob_Price, "3"}});
    messages.port.shown.clear();
    // This time the questions are answered 2, 1 and the check goes through.
    messages.port.answer(2).answer(1);
    EXPECT_FALSE(f->CheckRowsBeforeSave());
    // Cost 0 takes the after-discount price of 1.
    EXPECT_EQ(f->cellText(cCost_Price, 3), "1");
}

TEST_F(BatchGoods, AnEmptyWholesalePriceIsNotHeldAgainstTheCost) {
    auto f = form();
    set(*f, 1, {{cMaterial_Name, "甲"}, {cCost_Price, "5"}, {cRetail_Price, "6"}});
    EXPECT_FALSE(f->CheckRowsBeforeSave());
    EXPECT_EQ(shownTexts(), QStringList());
    // An empty wholesale price is set to 0 with no question, though 0 is below cost.
    EXPECT_EQ(f->cellText(cJob_Price, 1), "0");
}

TEST_F(BatchGoods, EnterPickersAndPricesOnTheGoodsGrid) {
    TSysPara.ProductKind = '1';
    TSysPara.ViewInAgio = "Y";
    TsOperator.P1 = TsOperator.P2 = true;
    RecordingPopups popups;
    auto f = form();
    grid::StringGrid& g = *f->StringGrid1;
    set(*f, 1, {{cMaterial_Name, "甲"}, {cCost_Price, "8"}});

    // Enter on the cost cell moves to retail price and fills first price and lowest amount with
    // the cost.
    g.moveCurrent(cCost_Price, 1);
    QChar enter(13);
    f->StringGrid1KeyPress(enter);
    EXPECT_EQ(g.col(), cRetail_Price);
    EXPECT_EQ(f->cellText(cFirst_Price, 1), "8") << "filled though hidden";
    EXPECT_EQ(f->cellText(cLowest_Amt, 1), "8");

    // The unit picker returns this row; the unit is filled in and the cursor moves on to colour.
    popups.planRow({"03", "盒"});
    g.moveCurrent(cUnit_Name, 1);
    int f2 = Qt::Key_F2;
    f->StringGrid1KeyDown(f2, Qt::NoModifier);
    EXPECT_EQ(f->cellText(cUnit_Name, 1), "盒");
    EXPECT_EQ(g.col(), cColor_Name);
    EXPECT_EQ(popups.last().request.sql.contains("cMaterialUnit"), true);

    g.moveCurrent(cReagentType_Name, 1);
    f2 = Qt::Key_F2;
    f->StringGrid1KeyDown(f2, Qt::NoModifier);
    // F2 on the dosage-form cell opens no picker, so only the unit call is recorded; Enter opens
    // it.
    EXPECT_EQ(popups.calls.size(), 1) << "F2 does not pick dosage forms";
    popups.planRow({"2", "片剂"});
    enter = QChar(13);
    f->StringGrid1KeyPress(enter);
    EXPECT_EQ(f->cellText(cReagentType_Name, 1), "片剂");
    EXPECT_EQ(g.col(), cReg_Mark);

    // The discount steps down its own column; a key release recomputes.
    set(*f, 1, {{cRetail_Price, "10"}, {cIn_Agio, "0.8"}});
    // Enter on the discount moves down to row 2 in the same column.
    g.moveCurrent(cIn_Agio, 1);
    enter = QChar(13);
    f->StringGrid1KeyPress(enter);
    EXPECT_EQ(g.col(), cIn_Agio);
    EXPECT_EQ(g.row(), 2);
    // Called as a key release would call it: 10 × 0.8 = 8.
    f->RecalcPrices();
    EXPECT_EQ(f->cellText(cWork_Price, 1), TMVars::FormatAmount(8.0));
}

TEST_F(BatchGoods, ImportCutsAt4000RowsAndFillsSelfPayOfRowsWithoutInsuranceNumber) {
    TSysPara.ProductKind = '1';
    QTemporaryDir dir;
    const QString file = dir.filePath("goods.xlsx");
    {
        office::XlsxWriter writer(file);
        writer.writeText(1, 1, "商品名称");
        // 4001 data rows under one title row, one more than the import keeps.
        for (int row = 2; row <= 4002; ++row)
            writer.writeText(row, 1, "茶" + QString::number(row - 1));
        writer.writeText(2, 2, "O'Neil (250g), 散装");
        // Name, model, unit, colour, generic name, approval, dosage form,
        // trademark, counter, both stock limits, weight and default outbound
        // quantity come before the insurance number.
        writer.writeText(3, 14, "YB9");
        ASSERT_TRUE(writer.save());
    }
    ScriptedFileDialogsScope dialogs;
    auto f = form();
    dialogs.port.choose(file);
    // Yes to the import question, which names the big and small classes being imported.
    messages.port.answer(ui::AnswerYes);
    f->btnXLSInClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(
        messages.port.shown[0].text.startsWith("确实要导入吗？一次最多只能导入4000行，多出的记录请分配到别的"
                                               "大类或小类中\r\n注：一次只能导入一个小类的数据，"
                                               "当前要导入的是：茶叶的  绿茶小类。"))
        << messages.port.shown[0].text.toStdString();
    // A title row plus 4000 data rows.
    EXPECT_EQ(f->StringGrid1->rowCount(), 4001);
    EXPECT_EQ(f->cellText(cMaterial_Name, 4000), "茶4000");
    EXPECT_EQ(f->lRowCount->text(), "共有4000条记录");
    EXPECT_EQ(f->cellText(cMaterial_Pattern, 1), "O'Neil (250g), 散装");
    EXPECT_EQ(f->cellText(cMediInsure_No, 2), "YB9");
    // A row without an insurance number gets a self-pay category and a rate of 100. Row 2 has a
    // number and gets none.
    EXPECT_EQ((QStringList{f->cellText(cSelfPay_Type, 1), f->cellText(cSelfPay_Rate, 1)}),
              (QStringList{"全自付", "100"}));
    EXPECT_EQ(f->cellText(cSelfPay_Type, 2), "");

    // The first two rows saved as written, after the title question.
    f->StringGrid1->setRowCount(3);
    messages.port.shown.clear();
    // Two Yes answers: the title question and the save's confirmation.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes);
    f->btnOKClick();
    EXPECT_EQ(shownTexts().size(), 2);
    EXPECT_EQ(committedText("select Material_Pattern from aMaterial where Material_Name='茶1'"),
              "O'Neil (250g), 散装");
    EXPECT_EQ(committedText("select trim(SelfPay_Type) from aMaterial where Material_Name='茶1'"), "全自付");
}

TEST_F(BatchGoods, ServiceFaceAndOpenerRefusals) {
    // Kind 'F' on class FW opens the service form, with its own titles and widths.
    auto f = form('F', "FW", "01");
    const grid::StringGrid& g = *f->StringGrid1;
    EXPECT_EQ(g.cell(cMaterial_Name, 0), "服务项目名称");
    EXPECT_EQ(g.colWidth(cMaterial_Name), 96);
    EXPECT_EQ(g.cell(cRetail_Price, 0), "服务费");
    // Columns with no meaning for a service are hidden with width -1.
    for (int col : {cMaterial_Pattern, cUnit_Name, cCreate_Addr, cColor_Name, cReg_Mark, cWare_No,
                    cFirst_Price, cCost_Price, cJob_Price, cLowest_Num, cDef_Num, cRetailPrice_Per})
        EXPECT_EQ(g.colWidth(col), -1) << col;
    EXPECT_TRUE(f->btnAutoLowestAmt->isHidden());
    EXPECT_EQ(f->windowTitle(), "成批新建");
    set(*f, 1, {{cMaterial_Name, "洗车"}});
    EXPECT_FALSE(f->CheckRowsBeforeSave());
    // The first service code of class FW, small class 01.
    EXPECT_EQ(f->cellText(cMaterial_ID, 1), "FW010001");

    // With FourDir on, each empty class box refuses the opening with its own warning and gives no
    // form.
    TSysPara.FourDir = "Y";
    const struct {
        QString big, middle, small, warning;
    } refusals[] = {
        {"", "1", "03", "请选择大类！"}, {"01", "", "03", "请选择中类！"}, {"01", "1", "", "请选择小类！"}};
    for (const auto& r : refusals) {
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(PrepareBatchGoodsEntry('M', r.big, r.middle, r.small));
        EXPECT_EQ(messages.port.shown.last().text, r.warning);
    }
}

} // namespace
