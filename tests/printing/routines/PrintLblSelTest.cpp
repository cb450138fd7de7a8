// The price-label list window on a real database: the search conditions,
// adding one and adding all, removing one entry and clearing, the price
// change, the stock refresh, the class levels, and the shared list under two
// workstations at once. With ZQ_SHOT_DIR set, a picture of the window.

#include "printing/routines/PrintLblSel/PrintLblSel.h"

#include "../../codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "printing/routines/PrintLblSel/PrintLblSelSql.h"

#include "support/ServicesFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace printlblseltest {

// Top classes 01 茶叶 (small classes 01 绿茶, 02 红茶) and 02 水果, middle
// class "-" throughout; goods 0101A 龙井 (绿茶), 0102A 祁门红茶 (红茶), 0101B
// 碧螺春 (绿茶, stopped), 0201A 红富士, FW01 安装服务.
class PriceLabelList : public ServicesFixture {
  protected:
    // Seeds the class tree and the five goods the tests search. GoodsWord and FourDir "N" are set
    // first, so every window a test builds starts with two class levels and the middle class fixed
    // to "-".
    PriceLabelList() {
        TSysPara.GoodsWord = "商品";
        TSysPara.FourDir = "N";
        for (const char* sql :
             {"insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('01','茶叶')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('02','水果')",
              "insert into cMaterialBigType(MaterialBigType_ID, MaterialBigType_Name) values('FW','服务')",
              "insert into cMidType(MaterialBigType_ID, MidType_ID, MidType_Name) values('01','-','无')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','01','绿茶')",
              "insert into cMaterialTinyType(MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values('01','-','02','红茶')"})
            database.exec(QString::fromUtf8(sql));
        addGoods("0101A", "龙井", "LJ", "01", "01");
        addGoods("0102A", "祁门红茶", "QMHC", "01", "02");
        // 0101B gets Use_Flag "S" while the others keep the default "Y"; the opening test expects
        // it to be left out of the search.
        addGoods("0101B", "碧螺春", "BLC", "01", "01", "S");
        addGoods("0201A", "红富士", "HFS", "02", "01");
        // FW01 is the only goods in top class FW, which a search without a top class leaves out,
        // as the "no class" case expects.
        addGoods("FW01", "安装服务", "AZFW", "FW", "01");
    }
    // Puts the parameters back and clears both bindings, because tests bind handlers that capture
    // their own locals by reference and these must not be called once the test has ended.
    ~PriceLabelList() override {
        TSysPara = TSysParaRecord{};
        bindings().goodsForm = {};
        bindings().printDocument = {};
    }
    // Every goods gets middle class "-", retail price 10 and the same input date; the text values
    // enter through db::quote.
    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& top,
                  const QString& small, const QString& flag = "Y") {
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
            "Material_TinyType, Use_Flag, Retail_Price, mtInput_Date) values(" +
            db::quote(id) + "," + db::quote(name) + "," + db::quote(abbr) + "," + db::quote(top) + ",'-'," +
            db::quote(small) + "," + db::quote(flag) + ", 10, '2006-01-20')");
    }
    // Reads Material_ID of each row in row order, trimmed so the lists compare without surrounding
    // blanks.
    static QStringList ids(const db::Dataset& rows) {
        QStringList all;
        for (int row = 0; row < rows.recordCount(); ++row)
            all << rows.textAt(row, rows.fieldIndex("Material_ID")).trimmed();
        return all;
    }
    // "RowNo:goods" of each entry of the stored list, by position.
    QString storedList() {
        // Entries sharing a RowNo are ordered by goods, so the text stays fixed when two
        // workstations give an item the same position; an empty list reads as "", as the clearing
        // test expects.
        return committedText("select list(r, ' ') from (select cast(RowNo as varchar(5)) || ':' || "
                             "trim(Material_ID) as r from aMateSel where SelType_ID='JQ' order by RowNo, "
                             "Material_ID)");
    }
    // Writes the entries straight into the stored list under 'JQ', numbered from 1 in the given
    // order: {"0201A","0101A"} becomes "1:0201A 2:0101A".
    void list(const QStringList& entries) {
        int rowNo = 0;
        for (const QString& id : entries)
            database.exec("insert into aMateSel(SelType_ID,RowNo,Material_ID) values('JQ'," +
                          QString::number(++rowNo) + "," + db::quote(id) + ")");
    }
};

TEST_F(PriceLabelList, OpensOnTheFirstTopClassWithTheListAtItsEnd) {
    list({"0201A", "0101A"});
    TPrintLblSel_F window;
    EXPECT_EQ(window.windowTitle(), "选择打印价签");
    EXPECT_EQ(window.eMaterial_BigType->text(), "01");
    EXPECT_EQ(window.eMaterialBigType_Name->text(), "茶叶");
    EXPECT_EQ(window.eMidType_ID->text(), "-") << "two class levels";
    EXPECT_TRUE(window.eMidType_ID->isHidden());
    EXPECT_EQ(window.cbNotInList->text(), "不显示已在打印列表的商品");
    // Top class 01 leaves 0101A and 0102A; 0201A belongs to class 02.
    EXPECT_EQ(ids(window.QSearch), QStringList({"0101A", "0102A"})) << "stopped goods are left out";
    EXPECT_EQ(ids(window.QPrintList), QStringList({"0201A", "0101A"}));
    // listRecord is zero-based: 1 is the second and last of the two entries, the end of the list.
    EXPECT_EQ(window.listRecord(), 1);
    EXPECT_TRUE(window.cbRemainLarge0->isHidden());
    EXPECT_TRUE(window.btnDel->isEnabled());
}

// Each condition alone and together, on the goods they leave.
TEST_F(PriceLabelList, SearchConditions) {
    list({"0102A"});
    // Only 0101A gets stock, so the shown stock tick keeps 0101A alone; 0102A is already listed,
    // so the list tick drops it.
    database.exec("update aMaterial set mRemain_Num=3 where Material_ID='0101A'");
    TPrintLblSel_F window;
    const struct {
        const char* name;
        const char* top;
        const char* small;
        const char* abbreviation;
        bool stockShown;
        bool stockTicked;
        bool notInList;
        QStringList expected;
    } cases[] = {
        {"top class", "01", "", "", false, false, false, {"0101A", "0102A"}},
        {"top and small class", "01", "02", "", false, false, false, {"0102A"}},
        // After a top class, no class: no middle name is left over from it.
        {"no class: every class but the services",
         "",
         "",
         "",
         false,
         false,
         false,
         {"0101A", "0102A", "0201A"}},
        {"abbreviation", "", "", "QM", false, false, false, {"0102A"}},
        {"a quote in the abbreviation", "", "", "L'J", false, false, false, {}},
        {"stock tick shown", "01", "", "", true, true, false, {"0101A"}},
        {"stock tick hidden", "01", "", "", false, true, false, {"0101A", "0102A"}},
        {"not in the list", "01", "", "", false, false, true, {"0101A"}},
        {"all together", "01", "01", "LJ", true, true, true, {"0101A"}},
    };
    // All cases run on one window in order and each sets every input, so only what the window
    // keeps itself can carry over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window.eMaterial_BigType->setText(c.top);
        window.eMaterial_TinyType->setText(c.small);
        window.eM_Abbr->setText(c.abbreviation);
        // The stock tick filters only while it is visible: the "stock tick hidden" case ticks it
        // and still gets both goods.
        window.cbRemainLarge0->setVisible(c.stockShown);
        window.cbRemainLarge0->setChecked(c.stockTicked);
        window.cbNotInList->setChecked(c.notInList);
        window.bAppendClick();
        EXPECT_EQ(ids(window.QSearch), c.expected);
        EXPECT_TRUE(window.cbRemainLarge0->isHidden()) << "every search hides the tick";
        // Add is enabled exactly when the search found rows; the quoted abbreviation finds none
        // and leaves it disabled.
        EXPECT_EQ(window.btnAdd->isEnabled(), !c.expected.isEmpty());
    }
}

TEST_F(PriceLabelList, AddOneAsksForAListedItemAndAddAllSkipsIt) {
    TPrintLblSel_F window;
    window.btnAddClick(); // 0101A, the first row
    // The answer is queued before the click that asks; this second click finds 0101A listed and
    // asks, and Yes adds it again.
    messages.port.answer(ui::AnswerYes);
    window.btnAddClick();
    // One message after two adds: the first add, with 0101A not yet listed, asked nothing.
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此商品已在打印列表了，还要加入吗？");
    // No refuses this third add, so the list keeps its two entries.
    messages.port.answer(ui::AnswerNo);
    window.btnAddClick();
    EXPECT_EQ(storedList(), "1:0101A 2:0101A");
    EXPECT_EQ(window.listRecord(), 1) << "on the entry just added";

    messages.port.answer(ui::AnswerYes);
    // Add all asks once, then skips 0101A, which is listed, and appends 0102A after the last
    // position, at 3.
    window.btnAddAllClick();
    EXPECT_EQ(messages.port.shown.back().text, "确实要全部加入打印列表吗？");
    EXPECT_EQ(storedList(), "1:0101A 2:0101A 3:0102A");
    EXPECT_TRUE(window.SMProgressBar1->isHidden());
    EXPECT_EQ(window.SMProgressBar1->value(), 0);

    // With the tick, an added item leaves the search and the next one is current.
    window.eMaterial_BigType->setText("");
    // An empty top class searches every class but the services; with the tick, the listed 0101A
    // and 0102A leave and 0201A remains.
    window.cbNotInList->setChecked(true);
    window.bAppendClick();
    EXPECT_EQ(ids(window.QSearch), QStringList({"0201A"}));
    // The list is emptied behind the window, so the next search shows all three, and adding the
    // current 0101A drops it from the search, leaving 0102A current at row 0.
    database.exec("delete from aMateSel");
    window.bAppendClick();
    window.btnAddClick();
    EXPECT_EQ(ids(window.QSearch), QStringList({"0102A", "0201A"}));
    EXPECT_EQ(window.searchRecord(), 0);
}

TEST_F(PriceLabelList, RemoveTakesOneEntryAndClearAsks) {
    list({"0101A", "0102A", "0201A"});
    TPrintLblSel_F window;
    // First then next makes the second entry current: RowNo 2, goods 0102A.
    window.QPrintList.first();
    window.QPrintList.next(); // 2:0102A
    messages.port.answer(ui::AnswerNo);
    window.btnDelClick();
    EXPECT_EQ(messages.port.shown.back().text, "确实要将当前商品从打印列表中删除吗？");
    EXPECT_EQ(storedList(), "1:0101A 2:0102A 3:0201A");
    messages.port.answer(ui::AnswerYes);
    window.btnDelClick();
    // Removal does not renumber: the remaining entries keep positions 1 and 3.
    EXPECT_EQ(storedList(), "1:0101A 3:0201A");
    EXPECT_EQ(ids(window.QPrintList).value(window.listRecord()), "0201A") << "on the entry after it";

    messages.port.answer(ui::AnswerNo);
    window.btnDelAllClick();
    EXPECT_EQ(messages.port.shown.back().text, "确实要清空打印列表吗？");
    EXPECT_EQ(storedList(), "1:0101A 3:0201A");
    messages.port.answer(ui::AnswerYes);
    window.btnDelAllClick();
    EXPECT_EQ(storedList(), "");
    // With the list empty, every button that works on an entry or on the whole list is disabled.
    for (QPushButton* b :
         {window.btnDel, window.btnDelAll, window.btnSearch, window.btnPrintPrice, window.btnChangePrice})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// The goods form opens on the listed item with the retail price first; a
// save re-opens the list on the same entry with the new price, a cancel
// leaves it.
TEST_F(PriceLabelList, ChangePriceReopensOnTheSavedFlag) {
    list({"0101A", "0102A"});
    TPrintLblSel_F window;
    window.QPrintList.first();
    QList<TDBVar::GoodsFormRequest> opened;
    bool save = true;
    // The bound goods form records each request. When save is set, it writes retail price 25 for
    // 0101A over the copy's connection and raises SavedFlag.
    bindings().goodsForm = [&](const TDBVar::GoodsFormRequest& request) {
        opened << request;
        if (!save)
            return;
        QSqlQuery(database.copy.connection())
            .exec("update aMaterial set Retail_Price=25 where Material_ID='0101A'");
        TDBVar::state().SavedFlag = true;
    };
    // The first click finds no save, and the list row still shows price 10.
    save = false;
    window.btnChangePriceClick();
    EXPECT_EQ(window.QPrintList.textAt(0, window.QPrintList.fieldIndex("Retail_Price")).toDouble(), 10);
    save = true;
    window.btnChangePriceClick();
    ASSERT_EQ(opened.size(), 2);
    // The saving request carries mode 'J' and a record query on the current entry's goods, 0101A.
    EXPECT_EQ(opened[1].mode, QChar('J'));
    EXPECT_TRUE(opened[1].recordSql.contains("Material_ID='0101A'"));
    // After the save the list is read again: the current entry is back at position 0 and shows
    // price 25.
    EXPECT_EQ(window.listRecord(), 0);
    EXPECT_EQ(window.QPrintList.textAt(0, window.QPrintList.fieldIndex("Retail_Price")).toDouble(), 25);
}

// The refresh writes each item's stock; zero draws red, negative does not;
// the tick shows and then filters until the next search.
TEST_F(PriceLabelList, StockRefreshShowsZeroInRed) {
    // A movement for 0102A of 0 in and 2 out makes its stock -2; 0101A has no movements, so its
    // stock is 0.
    database.exec("insert into aAuditor(List_No,InWare_No,ComUnit_ID,Material_ID,StorePos_ID,In_Num,Out_Num) "
                  "values(1,'CK1','01','0102A','01',0,2)");
    TPrintLblSel_F window;
    // Every stock is set to 99 after the window opened, so the values read afterwards can only
    // come from the refresh.
    database.exec("update aMaterial set mRemain_Num=99");
    window.btnViewRemainClick();
    EXPECT_EQ(committedText("select cast(mRemain_Num as integer) from aMaterial where Material_ID='0101A'"),
              "0");
    EXPECT_EQ(committedText("select cast(mRemain_Num as integer) from aMaterial where Material_ID='0102A'"),
              "-2");
    const int stock = window.dxDBGrid1->columnOfField("mRemain_Num");
    EXPECT_TRUE(window.dxDBGrid1->column(stock).visible);
    EXPECT_FALSE(window.cbRemainLarge0->isHidden());
    // Runs the grid's draw hook for one record's stock cell and returns the text colour; an
    // invalid QColor means the hook left it unset.
    const auto colour = [&](int record) {
        QColor background, text;
        window.dxDBGrid1->OnCustomDrawCell(record, stock, background, text);
        return text;
    };
    // Rows are found by goods, not by a fixed position, since the search order is the window's
    // own.
    const int zero = int(ids(window.QSearch).indexOf("0101A"));
    const int negative = int(ids(window.QSearch).indexOf("0102A"));
    EXPECT_EQ(colour(zero), QColor(255, 0, 0));
    EXPECT_FALSE(colour(negative).isValid());
    window.cbRemainLarge0->setChecked(true);
    // The click handler is called directly after ticking.
    window.cbRemainLarge0Click();
    EXPECT_EQ(ids(window.QSearch), QStringList()) << "no item has stock above zero";
    EXPECT_FALSE(window.cbRemainLarge0->isHidden());
}

// The class pickers need their parents and narrow by them; a choice runs the
// search. Find goes to the chosen item's entry; print hands the whole list
// and the current entry's item to the print dialog.
TEST_F(PriceLabelList, PickersFindAndPrint) {
    list({"0101A", "0201A", "0102A"});
    TPrintLblSel_F window;
    RecordingPopups popups;
    // With no top class, the small-class picker warns and opens no popup.
    window.eMaterial_BigType->setText("");
    messages.port.answer(ui::AnswerOk);
    window.eMaterial_TinyTypeBtnClick();
    EXPECT_EQ(messages.port.shown.back().text, "请先选择大类");
    EXPECT_TRUE(popups.calls.isEmpty());
    // planRow sets the row the next popup returns; choosing 01 fills the top class.
    popups.planRow({"01", "茶叶"});
    window.eMaterial_BigTypeBtnClick();
    EXPECT_TRUE(popups.calls.last().request.sql.contains(" and MaterialBigType_ID<>'FW' "));
    popups.planRow({"02", "红茶"});
    window.eMaterial_TinyTypeBtnClick();
    // The small-class picker is narrowed to the chosen top class; picking 02 then runs the search,
    // which finds 0102A only.
    EXPECT_TRUE(popups.calls.last().request.sql.contains(" and MaterialBigType_ID = '01'  "));
    EXPECT_EQ(ids(window.QSearch), QStringList({"0102A"}));

    // Find returns 0201A, and the window moves to its entry, the second of the three.
    popups.planRow({"0201A"});
    window.btnSearchClick();
    EXPECT_TRUE(popups.calls.last().request.sql.contains(")<>'FW' "));
    EXPECT_EQ(window.listRecord(), 1);

    QList<TDBVar::PrintRequest> printed;
    bindings().printDocument = [&](const TDBVar::PrintRequest& request) { printed << request; };
    window.btnPrintPriceClick();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].kind, "价签");
    EXPECT_EQ(printed[0].baseSql, "select * from V_aMateSel where SelType_ID='JQ' order by RowNo ");
    // billNo carries the goods of the current entry, 0201A, which the find left current.
    EXPECT_EQ(printed[0].billNo, "0201A");
    EXPECT_EQ(printed[0].mode, QChar('V'));
}

TEST_F(PriceLabelList, ThreeLevelsShowTheMiddleClass) {
    // With FourDir "Y" the middle class is shown and starts empty.
    TSysPara.FourDir = "Y";
    TPrintLblSel_F window;
    EXPECT_FALSE(window.eMidType_ID->isHidden());
    EXPECT_EQ(window.eMidType_ID->text(), "");
    // FourDir is read again on the open window: after switching it to "N", changing the top class
    // fills the middle class with "-".
    TSysPara.FourDir = "N";
    window.eMaterial_BigType->setText("02");
    EXPECT_EQ(window.eMidType_ID->text(), "-");
}

// Two workstations add the same item at the same moment and may give it the
// same position; removing one of the two entries leaves the other.
TEST_F(PriceLabelList, TwoWorkstationsAddingAtOnceThenOneRemoval) {
    // A second connection to the same database, under its own name, acts as the other workstation.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(database.copy.connection(), "labels-other");
    ASSERT_TRUE(other.open());
    {
        QSqlDatabase here = database.copy.connection();
        // Both transactions are open before either commits, so neither add sees the other's row
        // and each gives 0101A position 1.
        ASSERT_TRUE(here.transaction());
        ASSERT_TRUE(other.transaction());
        EXPECT_TRUE(QSqlQuery(here).exec(printing::AddToPriceLabelListSql("0101A")));
        EXPECT_TRUE(QSqlQuery(other).exec(printing::AddToPriceLabelListSql("0101A")));
        ASSERT_TRUE(here.commit());
        ASSERT_TRUE(other.commit());
    }
    // removeDatabase needs every handle to the connection gone, so the clone is closed and its
    // handle replaced first.
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("labels-other");
    EXPECT_EQ(storedList(), "1:0101A 1:0101A");

    TPrintLblSel_F window;
    messages.port.answer(ui::AnswerYes);
    // The window opens on the last entry; removing it takes only one of the two rows at position
    // 1.
    window.btnDelClick();
    EXPECT_EQ(storedList(), "1:0101A");
}

// A failure at the 50th insert of an add-all leaves the list as it was; once
// it goes through, the goods are numbered on from the list's end, each
// position once, two goods a statement here.
TEST_F(PriceLabelList, AddAllIsAllOrNothing) {
    // Adds 250 goods, 03001 to 03250, in class 02/01; with 0201A the search of class 02 holds 251.
    for (int i = 1; i <= 250; ++i)
        addGoods(QString("03%1").arg(i, 3, 10, QChar('0')), QString("货%1").arg(i), "H", "02", "01");
    list({"0201A"});
    // The trigger counts every insert into aMateSel with the sequence and refuses the 50th; the
    // list entry above was written before the trigger existed and is not counted.
    database.exec("create exception E_LABEL_TEST 'refused'");
    database.exec("create sequence G_LABEL_TEST");
    database.exec("create trigger T_LABEL_TEST for aMateSel before insert as begin "
                  "if (gen_id(G_LABEL_TEST, 1) = 50) then exception E_LABEL_TEST; end");
    TPrintLblSel_F window;
    window.eMaterial_BigType->setText("02");
    window.bAppendClick();
    ASSERT_EQ(window.QSearch.recordCount(), 251);
    // Yes confirms the add all, and Ok closes the error message that follows.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    window.btnAddAllClick();
    EXPECT_EQ(messages.port.shown.back().kind, "Error");
    // None of the 49 rows inserted before the failure stays: the list is exactly as before.
    EXPECT_EQ(storedList(), "1:0201A");
    EXPECT_TRUE(window.SMProgressBar1->isHidden());

    messages.port.answer(ui::AnswerYes);
    // The sequence is not reset and is already past 50, so every insert of this second run goes
    // through; 0201A is listed and skipped.
    window.btnAddAllClick();
    EXPECT_EQ(
        committedText("select count(*) || ' ' || count(distinct RowNo) || ' ' || max(RowNo) from aMateSel "
                      "where Material_ID starting with '03'"),
        "250 250 251");
    // The 250 new entries take distinct positions 2 to 251 after the existing 1, and the window's
    // list is read again with all 251.
    EXPECT_EQ(window.QPrintList.recordCount(), 251);
}

TEST_F(PriceLabelList, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    list({"0101A", "0201A"});
    TPrintLblSel_F window;
    window.resize(1200, 700);
    window.show();
    EXPECT_TRUE(window.grab().save(folder + "/price-label-list.png"));
}

} // namespace printlblseltest
