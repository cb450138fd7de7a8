// How the goods found for an outbound line fill it: the picker's choice, the
// stores the goods leave from, the batch a scan takes, a typed name, and the
// look-ups beside them (stock, held quantity, last price, remark).

#include "OutMemoGoodsFixture.h"

#include "core/grids/GridRows.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace outmemo;

class OutMemoGoodsFill : public OutMemoGoodsForm {
  protected:
    OutMemoGoodsFill() { goods({"M1", "阿莫西林", "6901'23", {}, "饭后服用"}); }
    ~OutMemoGoodsFill() override { TCodeResult = {}; }

    void sale(const QString& client, const QString& price, const QString& date) {
        static int order = 0;
        ++order;
        database.exec(
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,Client_ID2,oBillType_ID,"
            "Out_UnitPrice,PerOut_Date) values('01'," +
            QString::number(order) + ",'CK" + QString::number(order) + "','M1'," + db::quote(client) + ",1," +
            price + ",'" + date + "')");
    }
};

// The picker's positions, the catalogue's prices and default quantity, the
// client's last price, and the stock and store: the line's own store, or
// the picker's when it lists stock per store.
TEST_F(OutMemoGoodsFill, ThePickersChoiceFillsTheLine) {
    lot({1, "1", "", 10, 4});
    lot({2, "2", "", 7});
    sale("C'1", "10.5", "2024-01-01");
    sale("C2", "9", "2024-02-01");
    TSysPara.ViewHold = "Y";
    database.exec(
        "insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,OutH_Num,Hold_State) "
        "values('01',1,'YL1','M1',1,3,1,'N')");
    showColumns({iHold_Num, iPrior_SalePrice});
    const struct {
        QString outRemainNum;
        QString priorPriceGet;
        QString client;
        QString typedQuantity;
        QString quantity;
        QString filled; // list price, last price, stock, store, held
    } cases[] = {
        {"N", "N", "C'1", "", "2", "12.50|10.50|6|1|1号库|2"},
        {"N", "Y", "C'1", "0", "1", "10.50|10.50|6|1|1号库|2"},
        {"N", "Y", "C3", "5", "5", "12.50|0.00|6|1|1号库|2"},
        {"Y", "N", "C'1", "", "2", "12.50|10.50|7|2|2号库|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filled.toStdString());
        TMVars::ResetStringGrid(grid);
        TSysPara.OutRemainNum = c.outRemainNum;
        TSysPara.PriorPriceGet = c.priorPriceGet;
        form->eClient_ID2->setText(c.client);
        TCodeResult = {};
        const QString picked[] = {"M1", "阿莫西林", "盒", "", "10片", "白", "山东", "8.2", "", "6901'23"};
        for (int i = 0; i < 10; ++i)
            TCodeResult.crFields[i] = picked[i];
        TCodeResult.crFields[15] = "2";
        TCodeResult.crFields[16] = "2号库";
        TCodeResult.crFields[17] = "7";
        grid->setCell(iNum, 2, c.typedQuantity);
        form->FillRowFromPick(2, iNum);
        EXPECT_EQ(cells(2, {iBar_No, iID, iName, iUnit, iPattern, iColor, iCreate_Addr, iCost_Price,
                            iLowest_Price, iRefPrice}),
                  "6901'23|M1|阿莫西林|盒|10片|白|山东|8.2|9.00|12.50");
        EXPECT_EQ(grid->cell(iNum, 2), c.quantity);
        EXPECT_EQ(
            cells(2, {iRetail_Price, iPrior_SalePrice, iSaveNum, iStorePos_ID, iStorePos_Name, iHold_Num}),
            c.filled);
        EXPECT_EQ(grid->row(), 2);
        EXPECT_EQ(grid->col(), int(iNum));
    }
    // Nothing chosen: nothing changes.
    TMVars::ResetStringGrid(grid);
    TCodeResult = {};
    form->FillRowFromPick(1, iNum);
    EXPECT_EQ(grid->cell(iID, 1), "");
    EXPECT_EQ(grid->col(), int(iBar_No));
}

// With a store column the goods leave from every store holding their stock:
// one line per store, each a copy of the first with its store's stock. A
// store whose lots went back to the supplier holds none.
TEST_F(OutMemoGoodsFill, GoodsInThreeStoresGiveThreeLines) {
    TSysPara.MutiStoreOut = "Y";
    showColumns({iStorePos_Name});
    lot({1, "3", "", 3});
    lot({2, "1", "", 10, 4});
    lot({3, "2", "", 7});
    lot({4, "4", "", 10, 0, 10});
    form->eStorePos_ID->setText("");
    form->eStorePos_Name->setText("");
    grid->setCell(iBar_No, 1, "6901'23");
    ASSERT_TRUE(form->LookupByScanCode(1));
    const std::initializer_list<Col> line = {iID,          iNum,           iRetail_Price,
                                             iStorePos_ID, iStorePos_Name, iSaveNum};
    EXPECT_EQ(cells(1, line), "M1|2|12.50|1|1号库|6");
    EXPECT_EQ(cells(2, line), "M1|2|12.50|2|2号库|7");
    EXPECT_EQ(cells(3, line), "M1|2|12.50|3|3号库|3");
    EXPECT_EQ(grid->cell(0, 3), "3");
    EXPECT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(grid->row(), 4);
    EXPECT_EQ(grid->cell(iID, 4), "");
}

// With reservations on, a line split by stores shows in its first row what
// is held in that row's store, the reservation the bill is taken from left
// out; the numbers of the rows run on from 1.
TEST_F(OutMemoGoodsFill, TheFirstRowOfASplitLineShowsWhatIsHeldInItsStore) {
    TSysPara.MutiStoreOut = "Y";
    TSysPara.ViewHold = "Y";
    showColumns({iStorePos_Name, iHold_Num});
    lot({1, "2", "", 3});
    lot({2, "1", "", 10, 4});
    for (const char* hold : {"1,'YL1',1,3,0,'N'", "2,'YL2',1,2,0,'G'", "3,'YL3',2,5,0,'N'"})
        database.exec(QString("insert into aHold(ComUnit_ID,List_No,Hold_No,StorePos_ID,Hold_Num,OutH_Num,"
                              "Hold_State,Material_ID) values('01',%1,'M1')")
                          .arg(hold));
    form->lPaper_No->setText("预留单号");
    form->ePaper_No->setText("YL1");
    form->eStorePos_ID->setText("");
    form->eStorePos_Name->setText("");
    grid->setCell(iBar_No, 1, "6901'23");
    ASSERT_TRUE(form->LookupByScanCode(1));
    EXPECT_EQ(cells(1, {iStorePos_ID, iSaveNum, iHold_Num}), "1|6|2");
    EXPECT_EQ(cells(2, {iStorePos_ID, iSaveNum}), "2|3");
    EXPECT_EQ(cells(3, {iID}), "");
    EXPECT_EQ(QString("%1 %2 %3").arg(grid->cell(0, 1), grid->cell(0, 2), grid->cell(0, 3)), "1 2 3");
}

// A batch whose stock all went back to the supplier is not offered to a
// scan; the oldest batch still holding stock is.
TEST_F(OutMemoGoodsFill, ABatchWhoseStockWentBackIsNotOffered) {
    TSysPara.OutArith = "B";
    showColumns({iBatch_No, iCreate_Date});
    const struct {
        QList<Lot> lots;
        QString batch;
    } cases[] = {
        {{{1, "1", "B-BACK", 10, 0, 10}}, ""},
        {{{2, "1", "B-BACK2", 10, 0, 10}, {3, "1", "B-OK", 10, 0, 9}}, "B-OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch.toStdString());
        database.exec("delete from aAuditor");
        for (const Lot& l : c.lots)
            lot(l);
        TMVars::ResetStringGrid(grid);
        if (c.batch.isEmpty())
            messages.port.answer(ui::AnswerOk);
        grid->setCell(iBar_No, 1, "6901'23");
        EXPECT_EQ(form->LookupByScanCode(1), !c.batch.isEmpty());
        EXPECT_EQ(grid->cell(iBatch_No, 1), c.batch);
    }
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "阿莫西林(M1)无批号(在当前仓库或客户下)！");
}

// A typed name takes the lowest code among the goods holding it, with its
// prices as stored; then, found or not, Enter moves the cursor right. Names
// are typed in the concise interface, where the name cell is open.
TEST_F(OutMemoGoodsFill, ATypedNameTakesTheLowestCodeAndMovesRight) {
    TSysPara.SysModel = 1;
    goods({"M0", "阿莫西林胶囊", "1"});
    const struct {
        QString typed;
        QString filled;
    } cases[] = {
        {"阿莫西林", "M0|阿莫西林胶囊|2|12.5"}, {"西_胶", "M0|阿莫西林胶囊|2|12.5"}, {"无此药", "|无此药||"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        TMVars::ResetStringGrid(grid);
        grid->setCell(iName, 1, c.typed);
        ASSERT_TRUE(grid->moveCurrent(iName, 1));
        QTest::keyClick(grid, Qt::Key_Return);
        QString filled = cells(1, {iID, iName, iNum, iRetail_Price});
        filled.replace(".0000", "");
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(grid->col(), int(iPattern));
    }
}

// The remark of the goods is shown after a scan when it is asked for.
TEST_F(OutMemoGoodsFill, AScanShowsTheGoodsRemarkWhenAskedFor) {
    for (const QString popRemark : {"N", "Y"}) {
        TSysPara.OutPopDicRemark = popRemark;
        TMVars::ResetStringGrid(grid);
        if (popRemark == "Y")
            messages.port.answer(ui::AnswerOk);
        grid->setCell(iBar_No, 1, "6901'23");
        ASSERT_TRUE(form->LookupByScanCode(1));
    }
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind + " " + messages.port.shown[0].text, "Warning 饭后服用");
}

} // namespace
