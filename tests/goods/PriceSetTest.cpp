// The batch price editor: its statements and formulas as text, and on a real
// database the loads by mode and class, the formulas with their rights, the
// Enter fill, the checks before a save and a save that writes back only what
// the user changed.

#include "goods/PriceSet/PriceSet.h"

#include "../codes/RecordingPopups.h"
#include "core/controls/SMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/StringGrid.h"
#include "support/ServicesFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QStringList fullRow() {
    QStringList cells(PriceCol::Count);
    for (int col = 1; col < PriceCol::Count; ++col)
        cells[col] = QString::number(col);
    cells[PriceCol::Id] = "01010001";
    cells[PriceCol::Name] = " Tom's 茶 ";
    cells[PriceCol::Pattern] = " 50g ";
    cells[PriceCol::Unit] = "盒";
    cells[PriceCol::Colour] = "";
    cells[PriceCol::Origin] = "杭州";
    cells[PriceCol::Bar] = "690";
    cells[PriceCol::SelfDef] = "A1";
    return cells;
}

// Sets the database kind and fills the SQL language table first, so the built statements use that
// dialect, for example the substring(... from 1 for 2) form in the locate filter.
TEST(PriceSetSql, StatementsQuoteEveryValue) {
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // Each case pairs a built fragment with its exact text, spaces included. The class ID 0'1
    // comes back quoted as '0''1'. A plain load keeps only used items and leaves out FW. A middle
    // class of "-" drops the MidType_ID clause and leaves an extra space.
    const struct {
        QString built;
        QString expected;
    } cases[] = {
        {BuildPriceLoadSql(PriceBigClassFilter("0'1"), false),
         " select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,Bar_No,"
         "Cost_Price,Retail_Price,Job_Price,Lowest_Num,Top_Num,M_Weight,mFix_Per,First_Price,Lowest_Amt,Def_"
         "Num,"
         "Valid_Year,MidPack_Num,Pack_Num,In_Agio,Work_Price,RetailPrice_Per,SelfDef_No,Mate_ScoreRate,"
         "Mate_ScoreFix,Mate_PrizeFix,SellerLow_Price from V_aMaterial where 1=1  and "
         "Material_BigType='0''1'   "
         "and ( (Use_Flag = 'Y') or (Use_Flag = '使用') )  and Material_BigType<>'FW'  order by "
         "Material_ID "},
        {PriceModeFilter(true), " and Material_BigType='FW' "},
        {PriceMidClassFilter("01", "02"), " and Material_BigType='01' and MidType_ID='02' "},
        {PriceTinyClassFilter("01", "-", "03", false),
         " and Material_BigType='01' and Material_TinyType='03'  "},
        {PriceTinyClassFilter("01", "02", "03", true),
         " and Material_BigType='01' and MidType_ID='02' and Material_TinyType='03' "},
        {PriceBigPickWhere(false), " and MaterialBigType_ID<>'FW' "},
        {PriceTinyPickWhere("01", "02", true), " and MaterialBigType_ID='01' and MidType_ID='02' "},
        {PriceLocateWhere(false), " and substring(Material_ID from 1 for 2)<>'FW' "},
    };
    // The comparison is exact, so any change in spacing or clause order fails here.
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected);
}

TEST(PriceSetSql, AFullyChangedRowGivesTheWholeStatementOnSqlServer) {
    // Every cell except Id, Name, Pattern, Unit, Colour, Origin, Bar and SelfDef holds its own
    // column index. Each number in the expected statement therefore tells which column it came
    // from; for example, Cost_Price '9' comes from the cell written with the number 9.
    const QStringList cells = fullRow();
    // The loaded row is all empty, so every cell that is not empty counts as changed.
    const QStringList loaded(PriceCol::Count);
    // The first lookup maps the unit name 盒 to ID 7 and everything else to empty. The second
    // lookup, used for colour, always gives empty.
    const auto changes = PriceRowChanges(
        cells, loaded, [](const QString& name) { return name == "盒" ? QString("7") : QString(); },
        [](const QString&) { return QString(); });
    // The name is trimmed and its quote doubled, and M_Abbr is made from the name's initials.
    // Colour is empty both as loaded and as edited, so no Color_ID clause appears. Fields follow a
    // fixed order, not grid order.
    EXPECT_EQ(BuildPriceUpdateSql("01010001", changes, ""),
              " update aMaterial set Material_Name='Tom''s 茶',M_Abbr = 'TOMSC',Material_Unit = '7' "
              ",Material_Pattern = '50g' ,Cost_Price = '9' ,Retail_Price = '10' ,Job_Price = '11' "
              ",Lowest_Num = '13' ,Lowest_Amt = '12' ,Top_Num = '14' ,M_Weight = '15' ,mFix_Per = '24' "
              ",Mate_ScoreRate = '26' ,Mate_ScoreFix = '27' ,Mate_PrizeFix = '25' ,SellerLow_Price = '28' "
              ",Create_Addr = '杭州' ,Bar_No = '690' ,First_Price = '8' ,SelfDef_No = 'A1' ,Def_Num = '19' "
              ",Valid_Year = '18' ,MidPack_Num = '17' ,Pack_Num = '16' ,In_Agio = '20' ,Work_Price = '21' "
              ",RetailPrice_Per = '22'  where Material_ID ='01010001' ")
        << "the colour was loaded empty and stays untouched";
}

TEST(PriceSetSql, OnlyTouchedCellsAreWritten) {
    // Lookups that find nothing, so an unknown unit or colour name resolves to empty.
    const auto none = [](const QString&) { return QString(); };
    QStringList loaded = fullRow();
    QStringList cells = loaded;
    // A row identical to what was loaded gives no changes at all.
    EXPECT_TRUE(PriceRowChanges(cells, loaded, none, none).isEmpty());

    // An empty loaded number and the "0" the checks put in its place count as the same value, so
    // this is not written.
    loaded[PriceCol::Weight] = "";
    cells[PriceCol::Weight] = "0"; // what the checks make of an empty number cell
    EXPECT_TRUE(PriceRowChanges(cells, loaded, none, none).isEmpty());

    cells[PriceCol::Colour] = "红";
    cells[PriceCol::Cost] = "";
    // Clearing the cost writes "0". An unknown colour name writes Color_ID 0. Cost comes before
    // colour in the result.
    const auto changes = PriceRowChanges(cells, loaded, none, none);
    EXPECT_EQ(changes, (QList<std::pair<QString, QString>>{{"Cost_Price", "0"}, {"Color_ID", "0"}}))
        << "an unknown colour is saved as 0";

    cells = loaded;
    cells[PriceCol::Name] = "新疆特级长绒棉加厚纯棉毛巾礼盒装大号浴巾两条装超柔吸水精品八件"; // 31 characters
    // A rename yields two pairs, the name first and then the initials generated from it.
    const auto renamed = PriceRowChanges(cells, loaded, none, none);
    ASSERT_EQ(renamed.size(), 2);
    // The 31-character name gives only 30 initials, so the initials are cut at 30.
    EXPECT_EQ(renamed[1].second, "XJTJZRMJHCMMJLHZDHYJLTZCRXSJPB")
        << "30 initials, as the record form makes them";
}

TEST(PriceSetSql, FormulasStandInTheirOrderWithTheirRights) {
    QStringList texts;
    QString rights;
    // The rights string gets one character per formula: its right code, or '-' where the right is
    // zero.
    for (const PriceFormula& f : PriceFormulas()) {
        texts << f.text;
        rights += f.right ? QChar(f.right) : QChar('-');
    }
    EXPECT_EQ(texts, QStringList({"进货价=零售价*折扣", "进货价=批发价*折扣", "零售价=进货价*系数",
                                  "零售价=批发价*系数", "批发价=进货价*系数", "批发价=零售价*折扣",
                                  "最低售价=进货价", "最低售价=批发价", "最低售价=零售价", "首批进价=进货价",
                                  "进货价=进货价*系数", "零售价=零售价*系数", "批发价=批发价*系数",
                                  "提成底价=最低售价"}));
    // Each code lines up with the formula at the same place. Only the last formula, the one that
    // copies the lowest price, needs no right.
    EXPECT_EQ(rights, "1122334441123-");
    // 10 × 0.88 = 8.8, given without trailing zeros.
    EXPECT_EQ(ApplyPriceFormula(PriceFormulas()[0], "10", 0.88), "8.8");
    // 1.005 × 3 = 3.015, which is rounded to two decimals.
    EXPECT_EQ(ApplyPriceFormula(PriceFormulas()[0], "1.005", 3), "3.02") << "quantity decimals";
    // Formula 6 is a plain copy, so the factor 9 is ignored and the text comes back unrounded.
    EXPECT_EQ(ApplyPriceFormula(PriceFormulas()[6], "1.2345", 9), "1.2345") << "a copy keeps the text";
}

TEST(PriceSetSql, NumberChecksPassBlanksAndRefuseWordsAndHugeValues) {
    const struct {
        const char* text;
        bool passes;
    } cases[] = {{"", true},
                 {" - ", true},
                 {"1,234.5", true},
                 {"9999999999999", true},
                 {"abc", false},
                 {"10000000000000", false},
                 {"-10000000000000", false},
                 {"1e400", false}};
    // Blank and " - " cells pass, and so does a thousands separator. Thirteen nines pass, while
    // 10^13 fails with either sign. 1e400, beyond the range of a double, fails too.
    for (const auto& c : cases)
        EXPECT_EQ(PriceNumberPasses(c.text), c.passes) << c.text;
    // Two cells fail. FirstFailingPriceNumber returns an index into PriceNumberChecks(), so the
    // message tells which check ran first.
    QStringList cells(PriceCol::Count);
    cells[PriceCol::DefNum] = "x";
    cells[PriceCol::FirstPrice] = "x";
    EXPECT_EQ(PriceNumberChecks()[FirstFailingPriceNumber(cells)].message, "首批进价录入错误！")
        << "the first price is checked before the default quantity";
}

class PriceSetting : public ServicesFixture {
  protected:
    // Gives the operator all four price rights and clears the saved flag, then seeds the database.
    // It adds classes 01, 02 and FW, units 1 and 2, and colour 5, plus five goods: one unused
    // (flag N) and one service item in FW.
    PriceSetting() {
        TSysPara.GoodsWord = "商品";
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true;
        TDBVar::state().SavedFlag = false;
        for (const char* sql :
             {"insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('02','水果')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')",
              "insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('1','盒')",
              "insert into cMaterialUnit(MaterialUnit_ID, MaterialUnit_Name) values('2','斤')",
              "insert into cColor(Color_ID, Color_Name) values(5,'红')"})
            database.exec(QString::fromUtf8(sql));
        // The cost of 1.2345 has more decimals than the grid shows, so tests can tell the shown
        // money text from the stored value.
        addGoods("01010001", "龙井", "MYLJ", "01", "Y", "1.2345", "5", "4", "1");
        addGoods("01010002", "碧螺春", "BLC", "01", "Y", "2", "6", "5", "1.5");
        addGoods("01010003", "旧茶", "JC", "01", "N", "1", "1", "1", "1");
        addGoods("02010001", "苹果", "PG", "02", "Y", "3", "4", "3.5", "3");
        addGoods("FW000001", "安装", "AZ", "FW", "Y", "0", "30", "0", "0");
    }
    // Tests change system parameters such as ViewInAgio, so they are reset after each test.
    ~PriceSetting() override { TSysPara = TSysParaRecord{}; }

    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& big,
                  const QString& flag, const QString& cost, const QString& retail, const QString& job,
                  const QString& first) {
        // Every item gets middle class '-', small class '01', unit '1' and Lowest_Amt 0. The price
        // arguments are put in unquoted as numbers.
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
            "Material_TinyType, Use_Flag, Material_Unit, Cost_Price, Retail_Price, Job_Price, "
            "First_Price, Lowest_Amt) values('" +
            id + "','" + name + "','" + abbr + "','" + big + "','-','01','" + flag + "','1'," + cost + "," +
            retail + "," + job + "," + first + ",0)");
    }
    // Reads a column from row 1 on; row 0 is the header.
    static QStringList column(const TPriceSet_F& form, int col) {
        QStringList texts;
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            texts << form.StringGrid1->cell(col, row);
        return texts;
    }
    // Gives -1 when the ID is not in the grid.
    static int rowOf(const TPriceSet_F& form, const QString& id) {
        for (int row = 1; row < form.StringGrid1->rowCount(); ++row)
            if (form.StringGrid1->cell(PriceCol::Id, row) == id)
                return row;
        return -1;
    }
    // The batch button loads every item of the current mode. An ASSERT failure here returns only
    // from this helper, not from the test.
    void loadAll(TPriceSet_F& form) {
        form.btnAddBatClick();
        ASSERT_EQ(form.EditMode, 'A');
    }
    QString stored(const QString& column, const QString& id) {
        // Reads the value as committed, trimmed, so it reflects only what a save actually wrote.
        return committedText("select " + column + " from aMaterial where Material_ID='" + id + "'").trimmed();
    }

    // Records each picker request and answers it from rows planned with planRow. When no row is
    // planned, the picker counts as cancelled.
    RecordingPopups popups;
};

TEST_F(PriceSetting, LoadsTakeTheItemsOfTheModeInUse) {
    TPriceSet_F goods;
    loadAll(goods);
    // Normal mode leaves out the unused 01010003 and the FW service item.
    EXPECT_EQ(column(goods, PriceCol::Id), QStringList({"01010001", "01010002", "02010001"}));
    EXPECT_EQ(goods.pOprHint->text(), "全部");
    // The stored 1.2345 shows as 1.23.
    EXPECT_EQ(column(goods, PriceCol::Cost), QStringList({"1.23", "2.00", "3.00"})) << "money format";
    EXPECT_EQ(goods.lRowCount->text(), "共计：3 行");
    // 1.2345 + 2 + 3 gives a total shown as 6.23.
    EXPECT_EQ(goods.eSumCost->text(), "6.23");
    EXPECT_FALSE(goods.btnAddBig->isEnabled());
    EXPECT_TRUE(goods.btnOK->isEnabled());

    TPriceSet_F service;
    // Service mode 'F' must be set before any load, because the filters read it.
    service.SetServiceMode('F');
    popups.planRow({"01", "茶叶"});
    service.btnMidClick(); // a middle class of tea is asked for, then cancelled
    // The planned row answers the first picker, the FW-only big class. The middle-class picker
    // that follows finds no planned row and so counts as cancelled.
    EXPECT_EQ(popups.calls.size(), 2);
    EXPECT_TRUE(popups.calls[0].request.sql.contains("MaterialBigType_ID='FW'"))
        << popups.calls[0].request.sql.toStdString();
    EXPECT_EQ(service.EditMode, '0') << "a cancelled picker loads nothing";

    popups.calls.clear();
    popups.planRow({"01", "茶叶"});
    TPriceSet_F byClass;
    byClass.SetServiceMode('F');
    byClass.btnAddBigClick();
    // Even with class 01 chosen, service mode still filters to FW, so no tea items load.
    EXPECT_EQ(column(byClass, PriceCol::Id).join(""), "") << "service mode keeps to FW whatever the class";
    EXPECT_EQ(byClass.lSelID->text(), "茶叶");

    TPriceSet_F all;
    all.SetServiceMode('F');
    loadAll(all);
    EXPECT_EQ(column(all, PriceCol::Id), QStringList({"FW000001"}));
}

TEST_F(PriceSetting, ClassLoadAndAnEmptyCatalogue) {
    TPriceSet_F form;
    popups.planRow({"02", "水果"});
    form.btnAddBigClick();
    // Outside service mode, the big-class picker leaves FW out.
    EXPECT_TRUE(popups.last().request.sql.contains("MaterialBigType_ID<>'FW'"))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(column(form, PriceCol::Id), QStringList({"02010001"}));

    database.exec("delete from aMaterial");
    TPriceSet_F empty;
    // The OK answer is queued before the load, because the load raises its message during the
    // call.
    messages.port.answer(ui::AnswerOk);
    empty.btnAddBatClick();
    // An empty catalogue asks for the goods dictionary to be created first, and the form stays in
    // mode '0'.
    EXPECT_EQ(messages.port.shown.last().text, "请先新建商品字典，然后再设置价格！");
    EXPECT_EQ(empty.EditMode, '0');
}

TEST_F(PriceSetting, LocateFindsTheChosenItemsRow) {
    TPriceSet_F form;
    loadAll(form);
    popups.planRow({"02010001", "苹果"});
    form.btnLocClick();
    EXPECT_TRUE(popups.last().request.sql.contains("substring(Material_ID from 1 for 2)<>'FW'"));
    // Apple is the third loaded row, so locating it moves to row 3.
    EXPECT_EQ(form.StringGrid1->row(), 3);
    // No row is planned this time, so the picker is cancelled and the current row does not move.
    form.btnLocClick(); // cancelled: the row stays
    EXPECT_EQ(form.StringGrid1->row(), 3);
}

TEST_F(PriceSetting, FormulasCheckTheirRightBeforeAsking) {
    // With every price right removed, formulas 1 to 13 must each be refused before their
    // confirmation question.
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = false;
    TPriceSet_F form;
    loadAll(form);
    // Formula indexes here start at 1, one more than the places in PriceFormulas(); index 14 is
    // the formula with no right.
    for (int index = 1; index < 14; ++index) {
        messages.port.answer(ui::AnswerOk);
        form.eAutoCacuPriceClick(index);
        EXPECT_EQ(messages.port.shown.last().text, "权限不够，请与超级管理员联系") << index;
    }
    // Thirteen refusals and nothing else means none of them went on to ask.
    EXPECT_EQ(messages.port.shown.size(), 13) << "no question after a refusal";
    form.StringGrid1->setCell(PriceCol::LowestAmt, 1, "0.7");
    messages.port.answer(ui::AnswerYes);
    // Formula 14 needs no right. Its Yes copies row 1's lowest price 0.7 into the commission
    // floor.
    form.eAutoCacuPriceClick(14);
    EXPECT_EQ(messages.port.shown.last().text, "确实要使所有商品的提成底价=最低售价吗？");
    EXPECT_EQ(form.StringGrid1->cell(PriceCol::SellerLow, 1), "0.7");
}

TEST_F(PriceSetting, AFactorFormulaAsksItsFactor) {
    TPriceSet_F form;
    loadAll(form);
    // The third formula, retail = cost × factor.
    const int retail = 3; // "零售价=进货价*系数"
    const struct {
        int reply;
        QString input;
        QString warning; // empty: none
        QStringList retail;
    } cases[] = {
        {ui::AnswerCancel, "", "", {"5.00", "6.00", "4.00"}},
        {ui::AnswerOk, "", "", {"5.00", "6.00", "4.00"}},
        {ui::AnswerOk, "x", "请输入有效的数字", {"5.00", "6.00", "4.00"}},
        {ui::AnswerOk, "2", "", {"2.46", "4", "6"}},
    };
    for (const auto& c : cases) {
        // The first answer confirms the formula. The second answers the factor prompt with the
        // given reply and input.
        messages.port.answer(ui::AnswerYes).answer(c.reply, c.input);
        // A non-numeric factor raises a warning, which needs its own OK.
        if (!c.warning.isEmpty())
            messages.port.answer(ui::AnswerOk);
        form.eAutoCacuPriceClick(retail);
        EXPECT_EQ(messages.port.shown.last().kind, c.warning.isEmpty() ? "Input" : "Warning")
            << c.input.toStdString();
        // Cancel, an empty factor and "x" all leave retail as loaded. A factor of 2 works on the
        // shown costs 1.23, 2.00 and 3.00 and gives 2.46, 4 and 6, without money formatting.
        EXPECT_EQ(column(form, PriceCol::Retail), c.retail) << c.input.toStdString();
    }
    // The first message is the formula confirmation, so the factor prompt is the second.
    EXPECT_EQ(messages.port.shown[1].text, "请输入系数值");
    // 2.46 + 4 + 6 = 12.46. Using the stored 1.2345 would have given 2.47 in the first row
    // instead.
    EXPECT_EQ(form.eSumRetail->text(), "12.46") << "the factor works on the cells as shown";
}

TEST_F(PriceSetting, DiscountAndPercentageButtonsSetEveryNamedRow) {
    // Showing discounts and the retail percentage changes the hint and how retail is derived.
    TSysPara.ViewInAgio = "Y";
    TSysPara.PerRetailPrice = "Y";
    TPriceSet_F form;
    loadAll(form);
    EXPECT_EQ(form.lHint->text(), "零售价＝进货价×(1+百分比)");
    // Retail is cost × (1 + percentage). With no percentage, each retail equals the shown cost.
    EXPECT_EQ(column(form, PriceCol::Retail), QStringList({"1.23", "2.00", "3.00"}))
        << "an empty percentage makes the retail price the cost";

    const struct {
        const char* text;
        QString message;
        // A reply of 0 means no question is asked, so only an OK for the refusal message is
        // queued.
        int reply; // 0: no question
    } refused[] = {{"1.2.3", "数字格式输入错误！", 0},
                   {"-1", "折扣值必须>=0！示例：0.88表示打八八折。", 0},
                   {"0.9", "所有商品的折扣都将被设置为0.9，继续吗？", ui::AnswerNo}};
    for (const auto& c : refused) {
        form.eTotal_Agio->setText(c.text);
        messages.port.answer(c.reply ? c.reply : ui::AnswerOk);
        form.btnAgioClick();
        EXPECT_EQ(messages.port.shown.last().text, c.message);
        // Every refusal, including answering No to the confirmation, leaves each discount at 0.
        EXPECT_EQ(column(form, PriceCol::Agio), QStringList({"0", "0", "0"}));
    }
    messages.port.answer(ui::AnswerYes);
    form.btnAgioClick();
    EXPECT_EQ(column(form, PriceCol::Agio), QStringList({"0.9", "0.9", "0.9"}));
    // Each work price is retail × 0.9: 1.23 → 1.107 → 1.11, 2 → 1.80, 3 → 2.70.
    EXPECT_EQ(column(form, PriceCol::WorkPrice), QStringList({"1.11", "1.80", "2.70"}));

    form.ePerRetail->setText("50");
    messages.port.answer(ui::AnswerYes);
    form.btnPerRetailClick();
    EXPECT_EQ(messages.port.shown.last().text, "所有商品的零售百分比都将被设置为50，继续吗？");
    // Each retail becomes cost × 1.5: 1.23 → 1.845 → 1.85, 2 → 3.00, 3 → 4.50.
    EXPECT_EQ(column(form, PriceCol::Retail), QStringList({"1.85", "3.00", "4.50"}));
}

TEST_F(PriceSetting, EnterFillsEmptyCostAndLowestPriceFromTheFirstPrice) {
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    // Row 2 (碧螺春, first price 1.5) loses its cost and lowest price. Row 3 gets a typed cost of 9
    // and keeps its lowest price of 0.00.
    g->setCell(PriceCol::Cost, 2, "");
    g->setCell(PriceCol::LowestAmt, 2, "");
    g->setCell(PriceCol::Cost, 3, "9");
    for (int row : {2, 3}) {
        g->moveCurrent(PriceCol::Retail, row);
        // Enter is pressed on the retail cell of each row.
        form.GridEnter();
    }
    // Only empty cells take the first price. Row 2 gets 1.50 in both cells, while row 3 keeps its
    // own 9 and 0.00.
    EXPECT_EQ(column(form, PriceCol::Cost), QStringList({"1.23", "1.50", "9"}));
    EXPECT_EQ(column(form, PriceCol::LowestAmt), QStringList({"0.00", "1.50", "0.00"}));
    EXPECT_EQ(g->col(), PriceCol::Job) << "Enter on the retail price goes on to the wholesale price";
    form.GridEnter();
    EXPECT_EQ(g->col(), PriceCol::Cost) << "from the wholesale price to the cost of the next row";
}

TEST_F(PriceSetting, ASaveWritesBackOnlyWhatWasChanged) {
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    const int renamed = rowOf(form, "01010002");
    // The new name is long enough that its initials are cut to 30. The unit 斤 must map to unit ID
    // 2.
    g->setCell(PriceCol::Name, renamed, "Tom's 中华人民共和国国家标准特级西湖龙井明前茶叶礼盒装精品特惠");
    g->setCell(PriceCol::Unit, renamed, "斤");
    // RowChanged marks the row as edited, which is what the save writes.
    form.RowChanged(renamed);
    form.btnOKClick();
    EXPECT_TRUE(TDBVar::state().SavedFlag);
    EXPECT_EQ(form.EditMode, '0');
    // Row 1 was not edited, so its stored cost keeps four decimals rather than the shown 1.23, and
    // its own initials stay.
    EXPECT_EQ(stored("Cost_Price", "01010001"), "1.2345");
    EXPECT_EQ(stored("M_Abbr", "01010001"), "MYLJ") << "a hand-made initials code stays";
    EXPECT_EQ(stored("Material_Name", "01010002"),
              "Tom's 中华人民共和国国家标准特级西湖龙井明前茶叶礼盒装精品特惠");
    EXPECT_EQ(stored("M_Abbr", "01010002"), "TOMSZHRMGHGGJBZTJXHLJMQCYLHZJP");
    EXPECT_EQ(stored("Material_Unit", "01010002"), "2");
}

TEST_F(PriceSetting, AFailingRowKeepsEarlierRowsSavedAndSaveWaitsForTheGrid) {
    database.exec("create exception E_NO_PRICE 'no price'");
    // The trigger makes any update of 01010002 fail with a database exception.
    database.exec("create trigger T_NO_PRICE for aMaterial before update as begin if (old.Material_ID = "
                  "'01010002') then exception E_NO_PRICE; end");
    TPriceSet_F form;
    loadAll(form);
    for (int row = 1; row <= 3; ++row)
        form.StringGrid1->setCell(PriceCol::Job, row, "8");
    messages.port.answer(ui::AnswerOk);
    form.btnOKClick();
    EXPECT_EQ(messages.port.shown.last().kind, "Error");
    // Rows are written in grid order. Row 1 is committed before the failure, and the apple row
    // after it is never written.
    EXPECT_EQ(stored("Job_Price", "01010001"), "8");
    EXPECT_EQ(stored("Job_Price", "02010001"), "3.5");
    // After the failure, OK stays off until the grid is entered again.
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_EQ(column(form, PriceCol::Job), QStringList({"8", "8", "8"})) << "the grid keeps its rows";
    form.GridEntered();
    EXPECT_TRUE(form.btnOK->isEnabled());
}

TEST_F(PriceSetting, ChecksBeforeASave) {
    TSysPara.ViewInAgio = "Y";
    TSysPara.SelfDef = "Y";
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    // Sets every discount to 1 and every own number to empty, so each case starts from a row that
    // asks nothing.
    const auto reset = [&] {
        for (int row = 1; row <= 3; ++row) {
            g->setCell(PriceCol::Agio, row, "1");
            g->setCell(PriceCol::SelfDef, row, "");
        }
    };
    const struct {
        const char* name;
        QList<std::pair<int, QString>> agio; // rows and discounts
        QString selfDef;                     // of row 2
        // Raw answer codes, one per expected question. Their meaning is as each case name states.
        QList<int> replies;
        bool saves;
        int stopCol;
    } cases[] = {
        {"a discount of 1 asks nothing", {}, "", {}, true, 0},
        {"1.01 asks; No stops on the discount", {{2, "1.01"}}, "", {3}, false, PriceCol::Agio},
        {"Yes asks again at the next row", {{1, "1.5"}, {3, "1.5"}}, "", {1, 1}, true, 0},
        {"全是 asks no more", {{1, "1.5"}, {3, "1.5"}}, "", {2}, true, 0},
        {"15 bytes of own number save", {}, "一二三四五六七A", {}, true, 0},
        {"16 bytes stop", {}, "一二三四五六七八", {1}, false, PriceCol::SelfDef},
    };
    for (const auto& c : cases) {
        reset();
        for (const auto& [row, value] : c.agio)
            g->setCell(PriceCol::Agio, row, value);
        g->setCell(PriceCol::SelfDef, 2, c.selfDef);
        const int before = int(messages.port.shown.size());
        for (int reply : c.replies)
            messages.port.answer(reply);
        EXPECT_EQ(form.CheckRowsBeforeSave(), c.saves) << c.name;
        // Exactly one message per queued answer, so no question is skipped or repeated.
        EXPECT_EQ(int(messages.port.shown.size()) - before, int(c.replies.size())) << c.name;
        if (!c.saves) {
            // A stop moves the grid to the cell that caused it.
            EXPECT_EQ(g->col(), c.stopCol) << c.name;
        }
    }
    EXPECT_EQ(messages.port.shown.last().text, "自设编号不能超过15位");
}

TEST_F(PriceSetting, ZeroCostTakesTheDiscountedCostAndCheaperPricesAsk) {
    TSysPara.ViewInAgio = "Y";
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    g->setCell(PriceCol::Agio, 1, "0.5");
    g->setCell(PriceCol::Cost, 1, "0");
    // Row 1 has a discount of 0.5 and a cost of 0. The check fills the cost as retail × discount:
    // 5 × 0.5 = 2.50.
    form.RowChanged(1);
    form.CacuPriceSum();
    // Apple's wholesale price of 1 is below its cost of 3, so it asks. Answer 1 lets the save go
    // on.
    g->setCell(PriceCol::Job, 3, "1");
    messages.port.answer(1);
    EXPECT_TRUE(form.CheckRowsBeforeSave());
    EXPECT_EQ(messages.port.shown.last().text, "苹果 批发价小于进货价，保存吗？");
    EXPECT_EQ(g->cell(PriceCol::Cost, 1), "2.50");
}

TEST_F(PriceSetting, OnlyAWholesalePriceTypedHereIsHeldAgainstTheCost) {
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        // Every cost becomes 9. 龙井's loaded wholesale price of 4 is now below its cost but was not
        // typed, so it raises no question.
        g->setCell(PriceCol::Cost, row, "9");
        g->setCell(PriceCol::Retail, row, "10");
    }
    // An empty wholesale price is not compared. The apple's typed 8 is the only one below the
    // cost.
    g->setCell(PriceCol::Job, rowOf(form, "01010002"), "");
    g->setCell(PriceCol::Job, rowOf(form, "02010001"), "8");
    messages.port.answer(1);
    EXPECT_TRUE(form.CheckRowsBeforeSave());
    ASSERT_EQ(messages.port.shown.size(), 1) << "龙井 keeps its wholesale price as loaded";
    EXPECT_EQ(messages.port.shown[0].text, "苹果 批发价小于进货价，保存吗？");
}

TEST_F(PriceSetting, BarcodesStayUnique) {
    TSysPara.ScanBar = "Y";
    // 690 sits on the unused item, which is not in the grid, and 111 on the apple loaded as row 3.
    database.exec("update aMaterial set Bar_No='690' where Material_ID='01010003'");
    database.exec("update aMaterial set Bar_No='111' where Material_ID='02010001'");
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    const struct {
        const char* name;
        QString row1, row2, row3;
        bool saves;
    } cases[] = {
        {"an item outside the grid holds it", "690", "", "111", false},
        {"another row holds it", "222", "222", "111", false},
        {"a row gives it up in the same save", "111", "", "333", true},
        {"untouched rows are not checked", "", "", "111", true},
    };
    for (const auto& c : cases) {
        g->setCell(PriceCol::Bar, 1, c.row1);
        g->setCell(PriceCol::Bar, 2, c.row2);
        g->setCell(PriceCol::Bar, 3, c.row3);
        if (!c.saves)
            messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(form.CheckRowsBeforeSave(), c.saves) << c.name;
        if (!c.saves) {
            EXPECT_EQ(messages.port.shown.last().text, "此条码号已存在！") << c.name;
            EXPECT_EQ(g->col(), PriceCol::Bar) << c.name;
        }
    }
}

TEST_F(PriceSetting, RecalculationAfterAKeyMatchesAFullPass) {
    TPriceSet_F form;
    loadAll(form);
    grid::StringGrid* g = form.StringGrid1;
    g->setCell(PriceCol::Cost, 2, "10");
    // RowChanged queues the row for recalculation. 1.23 + 10 + 3 = 14.23.
    form.RowChanged(2);
    form.CacuPriceSum();
    EXPECT_EQ(form.eSumCost->text(), "14.23");

    g->setCell(PriceCol::Retail, 1, "abc");
    g->setCell(PriceCol::Cost, 3, "100");
    form.RowChanged(1);
    // Both rows are queued. Row 1 fails first, so nothing is summed.
    form.RowChanged(3);
    messages.port.answer(ui::AnswerOk);
    form.CacuPriceSum();
    EXPECT_EQ(messages.port.shown.last().text, "零售价录入错误！");
    EXPECT_EQ(form.eSumCost->text(), "14.23") << "a failing row leaves the sums";
    // The failing row becomes the current row.
    EXPECT_EQ(g->row(), 1);

    g->setCell(PriceCol::Retail, 1, "5");
    form.RowChanged(1);
    form.CacuPriceSum();
    // Once row 1 is fixed, the queued row 3 counts: 1.23 + 10 + 100 = 111.23. Retail is 5 + 6 + 4
    // = 15.00.
    EXPECT_EQ(form.eSumCost->text(), "111.23") << "the row after the failing one counts once it is fixed";
    EXPECT_EQ(form.eSumRetail->text(), "15.00");
}

TEST_F(PriceSetting, CloseQuestionAndCancel) {
    TPriceSet_F form;
    form.show();
    loadAll(form);
    // With the saved flag set, closing asks whether to save.
    TDBVar::state().SavedFlag = true;
    messages.port.answer(ui::AnswerCancel);
    form.close();
    EXPECT_TRUE(form.isVisible()) << "Cancel keeps the form";
    messages.port.answer(ui::AnswerNo);
    form.btnCancelClick();
    EXPECT_EQ(form.EditMode, 'A') << "No keeps the rows";
    messages.port.answer(ui::AnswerNo);
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(TDBVar::state().SavedFlag) << "closing without saving clears the saved flag";
    // The answers used up are the first close question, the cancel question and the second close
    // question, in that order.
    EXPECT_EQ(messages.port.shown[1].text, "确实要放弃当前录入的数据吗？");
    EXPECT_EQ(messages.port.shown[2].text, "数据尚未保存，要保存吗？");
}

TEST_F(PriceSetting, ServiceRequestShowsTheServiceFace) {
    TPriceSet_F form;
    // The request carries the mode and the window title, followed by two numbers.
    ApplyPriceSetRequest(form, {'F', "成批修改服务", 562, 538});
    EXPECT_EQ(form.windowTitle(), "成批修改服务");
    EXPECT_EQ(form.ServiceMode, 'F');
    EXPECT_EQ(form.StringGrid1->cell(PriceCol::Retail, 0), "服务费");
    EXPECT_EQ(form.StringGrid1->cell(PriceCol::Name, 0), "服务项目名称");
    EXPECT_EQ(form.StringGrid1->colWidth(PriceCol::Name), 200);
    EXPECT_EQ(form.StringGrid1->colWidth(PriceCol::Cost), -1);
    // The service face hides the sums panel and the big-class button. OK stays off until something
    // is loaded.
    EXPECT_TRUE(form.pSum->isHidden());
    EXPECT_TRUE(form.btnAddBig->isHidden());
    EXPECT_FALSE(form.btnOK->isEnabled());
}

} // namespace
