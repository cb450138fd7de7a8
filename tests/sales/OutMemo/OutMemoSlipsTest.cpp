// A saved stock-in slip brought into the outbound bill: which slips the
// picker offers, the lines with their catalogue values and sale price, the
// line's copies in further stores, and the slip's number left off the bill.

#include "OutMemoGoodsFixture.h"

#include "../../codes/RecordingPopups.h"
#include "core/records/DBVarState.h"
#include "sales/OutMemo/OutMemoSlipsSql.h"
#include "support/GoldenFiles.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <functional>

using namespace outmemo;

namespace {

class OutMemoSlips : public OutMemoGoodsForm {
  protected:
    OutMemoSlips() {
        goods({"M1", "药1", "691"});
        goods({"M2", "药2", "692"});
    }
    ~OutMemoSlips() override { TCodeResult = TCodeResultRecord{}; }

    // A line of the stock-in slip RK7 in store 1, which is also a lot.
    void slipLine(int listNo, const QString& code, double in, const QString& batch,
                  const QString& slip = "RK7") {
        database.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,iBillType_ID,Material_ID,StorePos_ID,"
            "Batch_No,Create_Date,In_Date,In_Num,Out_Num,Back_Num) values('01'," +
            QString::number(listNo) + "," + db::quote(slip) + ",1," + db::quote(code) + ",1," +
            db::quote(batch) + ",'2023-12-01','2024-01-05'," + QString::number(in) + ",0,0)");
    }

    // A bill of the outbound kind being entered in store 1, the slip picked
    // from the function menu.
    void newBill(QChar kind) {
        TDBVar::openKinds().OutKind = kind;
        newForm();
        form->FAction = 'A';
        form->OutBillType = kind == 'K' ? "2" : "1";
        if (kind != 'K')
            return;
        // A transfer takes a slip once both stores are named.
        form->eStorePos_ID2->setText("2");
        form->eStorePos_Name2->setText("2号库");
        form->eStorePos_ID->setText("");
        form->eStorePos_ID->setText("1");
    }
    void loadSlip(const QString& slip = "RK7") {
        popups.planRow({"采购入库", "2024-01-05", slip});
        form->findChild<QAction*>("NLoadFromIn")->trigger();
    }

    QString lineText(int row) const {
        return cells(row, {iID, iName, iUnit, iPattern, iColor, iCreate_Addr, iNum, iBatch_No, iCreate_Date,
                           iOut_Agio, iLowest_Price, iRefPrice, iCost_Price, iRetail_Price, iOut_UnitPrice,
                           iSaveNum, iStorePos_ID});
    }

    RecordingPopups popups;
};

TEST_F(OutMemoSlips, TheSlipsOfferedLeaveOutReturnsKindSevenAndEqualisationsAndKeepToTheStore) {
    EXPECT_EQ(BuildSlipPickerWhere("01", " 1 "),
              " and iBillType_ID<>2 and iBillType_ID<>7 and iBillType_ID<>8 and ComUnit_ID='01'  and "
              "StorePos_ID='1' ");
    EXPECT_EQ(BuildSlipPickerWhere("01", ""),
              " and iBillType_ID<>2 and iBillType_ID<>7 and iBillType_ID<>8 and ComUnit_ID='01' ");
    // The picker gets the header store's condition; cancelled, the grid stays.
    newBill('N');
    grid->setCell(iName, 1, "typed");
    form->findChild<QAction*>("NLoadFromIn")->trigger();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains(BuildSlipPickerWhere("01", "1")));
    EXPECT_EQ(grid->cell(iName, 1), "typed");
    EXPECT_FALSE(form->btnOK->isEnabled());
}

// How each line of the slip is priced.
struct SlipPriceCase {
    const char* name;
    QChar kind;
    std::function<void(TOutMemo_F&)> setUp;
    QString price;
};

TEST_F(OutMemoSlips, EachLineIsPricedByTheBillKindAndTheSwitches) {
    // Two receipts of M1; the newer is the later List_No.
    for (const auto& [listNo, price] : {std::pair{1, "7.1"}, {2, "7.3"}})
        database.exec(QString("insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Material_ID,Unit_Price) "
                              "values('01',%1,'CG%1','M1',%2)")
                          .arg(listNo)
                          .arg(price));
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,"
        "PerOut_Date,oBillType_ID,Out_UnitPrice) values('01',1,'XS0',1,'M1','C1','2024-01-01',1,10.5)");
    slipLine(11, "M1", 3, "B7");
    const auto wholesaleType = [](TOutMemo_F& f) { f.eoBizType_ID->setText("1"); };
    const auto priorPrice = [](TOutMemo_F& f) {
        TSysPara.PriorPriceGet = "Y";
        f.eClient_ID2->setText("C1");
    };
    const SlipPriceCase cases[] = {
        {"a transfer at the catalogue cost, whatever the type", 'K', wholesaleType, "8.00"},
        {"a transfer at the newest receipt", 'K',
         [&](TOutMemo_F& f) {
             TSysPara.ViewReceipt = "Y";
             wholesaleType(f);
         },
         "7.30"},
        {"a sale by its business type", 'N', wholesaleType, "11.00"},
        {"a sale at the retail price", 'N', [](TOutMemo_F&) {}, "12.50"},
        {"the client's last price replaces it", 'N', priorPrice, "10.50"},
        {"a transfer too takes the last price", 'K', priorPrice, "10.50"},
        {"goods never sold to the client keep the catalogue's price", 'N',
         [&](TOutMemo_F& f) {
             priorPrice(f);
             f.eClient_ID2->setText("C2");
         },
         "12.50"},
    };
    for (const SlipPriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara = TSysParaRecord();
        TSysPara.ScanBar = "Y";
        newBill(c.kind);
        showColumns({iBatch_No, iCreate_Date, iPrior_SalePrice});
        c.setUp(*form);
        loadSlip();
        EXPECT_EQ(grid->cell(iRetail_Price, 1), c.price);
    }
    TDBVar::openKinds() = {};
}

TEST_F(OutMemoSlips, TheSlipsLinesReplaceTheGridWithoutTheSlipsNumber) {
    slipLine(11, "M1", 3, "B7");
    slipLine(12, "M2", 2, "B8");
    // Another slip's line is no line of this one.
    slipLine(13, "M2", 5, "B9", "RK8");
    newBill('K');
    showColumns({iBatch_No, iCreate_Date});
    grid->setRowCount(6);
    for (int row = 1; row < 6; ++row)
        grid->setCell(iName, row, "old");
    loadSlip();

    ASSERT_EQ(grid->rowCount(), 3);
    // Stock counts every lot of the goods in the store, the slip's included.
    EXPECT_EQ(lineText(1), "M1|药1|盒|10片|白|山东|3|B7|2023-12-01|1.0|9.00|12.50|8.00|8.00|8.00|3|1");
    EXPECT_EQ(lineText(2), "M2|药2|盒|10片|白|山东|2|B8|2023-12-01|1.0|9.00|12.50|8.00|8.00|8.00|7|1");
    EXPECT_EQ(cells(1, {iBar_No, iOutInWare_No}), "691|");
    EXPECT_EQ(grid->cell(0, 2), "2");
    EXPECT_EQ(form->eOShould_Amt->text(), "40.00");
    EXPECT_TRUE(form->btnOK->isEnabled());
    TDBVar::openKinds() = {};
}

TEST_F(OutMemoSlips, ALinesCopiesInFurtherStoresStayAndTheNextLineGoesBelowThem) {
    slipLine(11, "M1", 3, "B7");
    slipLine(12, "M2", 2, "B8");
    // M1 also lies in store 2.
    lot({.listNo = 20, .store = "2", .in = 4, .material = "M1"});
    newBill('N');
    showColumns({iStorePos_Name});
    loadSlip();

    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(cells(1, {iID, iNum, iStorePos_ID, iSaveNum}), "M1|3|1|3");
    EXPECT_EQ(cells(2, {iID, iNum, iStorePos_ID, iSaveNum}), "M1|3|2|4");
    EXPECT_EQ(cells(3, {iID, iNum, iStorePos_ID, iSaveNum}), "M2|2|1|2");
    EXPECT_EQ(grid->cell(0, 3), "3");
}

TEST(OutMemoSlipTexts, OnSqlServer) {
    ExpectGoldenFiles("sales/outmemo-slips",
                      {{"slip-lines", BuildSlipLinesSql("U1", "RK7")},
                       {"loaded-goods", BuildLoadedGoodsSql("M1")},
                       {"catalogue-price", BuildCataloguePriceSql("Cost_Price", "M1")}});
}

} // namespace
