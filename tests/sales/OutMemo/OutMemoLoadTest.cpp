// A saved outbound bill loaded into the open window for a change: the guards
// that refuse it, the locks the bill's kind and payment put on the header,
// the stock on a goods' last row and the points by client type (on an
// embedded database; the SQL Server statements as golden files).

#include "OutMemoGoodsFixture.h"

#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "sales/OutMemo/OutMemoLoadSql.h"
#include "support/GoldenFiles.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace load_test {

using namespace outmemo;

// Goods M1 (10 in store 1) and M2 (7 in store 1).
class OutMemoLoad : public OutMemoGoodsForm {
  protected:
    // M1 and M2 each get a barcode and one lot in store 1, so the loaded rows can show stock 10
    // and 7.
    OutMemoLoad() {
        goods({"M1", "甲药", "691"});
        goods({"M2", "乙药", "692"});
        lot({.listNo = 1, .store = "1", .in = 10, .material = "M1"});
        lot({.listNo = 2, .store = "1", .in = 7, .material = "M2"});
    }

    // Holds the saved values the load cases vary: payment mode, bill type, client type and the
    // goods on each row, in order.
    struct Bill {
        QString amtMode = "1";
        QString billType = "1";
        QString clientType = "01";
        QStringList goods = {"M1", "M2"};
    };
    // Bill XS1 of client C1, one row per goods, quantity 2 at 12.5, the
    // points and the amount received on every row.
    void save(const Bill& b) {
        // RowNo and Order_ID are both i+1, so row n of the grid is saved order n.
        for (int i = 0; i < b.goods.size(); ++i)
            database.exec(
                QString(
                    "insert into aOutMemo(ComUnit_ID,OutBase_No,RowNo,Order_ID,Material_ID,OStorePos_ID,"
                    "PerOut_Num,Retail_Price,Out_UnitPrice,Out_Agio,Out_Tax,PerOut_Date,Input_Man,"
                    "AmtMode_ID,oBillType_ID,ClientType_ID,Client_ID2,Client_Name,Leaguer_Card,Co_Seller,"
                    "Individual_Integral,Product_AddCent,OShould_Amt,OReal_Amt,Pact_No,Hold_No) values('01',"
                    "'XS1',%1,%1,%2,1,2,12.5,12.5,1,17,'2024-05-08','店长',%3,%4,%5,'C1','张三','K1','王五',"
                    "5,3,50,40,'HT1','YL1')")
                    .arg(i + 1)
                    .arg(db::quote(b.goods[i]), db::quote(b.amtMode), db::quote(b.billType),
                         db::quote(b.clientType)));
    }

    // The caller's query standing on the bill's first row.
    void load(QChar mode) {
        db::Dataset query;
        ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aOutMemo where ComUnit_ID='01' and "
                                             "OutBase_No='XS1' order by RowNo"));
        // The mode passed here is what FAction holds after a load that no guard refuses. A refused
        // load leaves FAction at '0'.
        form->LoadOutMemo(query, mode);
    }

    QString boxes() const {
        // Returns every box shown as "kind text", joined by " | ". The result is empty when
        // nothing was shown.
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text;
        return seen.join(" | ");
    }

    // What the cases tell apart, in one line.
    QString seen() const {
        // Builds one digit per header field, 1 when enabled, in the order client type, client id,
        // client name, co-seller. For example, "0011" means the client type and client id are
        // locked.
        QString locks;
        for (QWidget* field : std::initializer_list<QWidget*>{form->eClientType_ID, form->eClient_ID2,
                                                              form->mClient_Name, form->eCo_Seller})
            locks += field->isEnabled() ? '1' : '0';
        QStringList stock;
        // Grid row 0 is the header, so stock is read from rows 1 to rowCount-1.
        for (int row = 1; row < grid->rowCount(); ++row)
            stock << grid->cell(iSaveNum, row);
        return "no " + form->eOutBase_No->text() + "; locks " + locks +
               (form->eLeaguer_Card->isReadOnly() ? " card ro" : "") + "; points " +
               (shown(*form, "gbScore") ? "shown " : "hidden ") + form->eProduct_AddCent->text() +
               "; stock " + stock.join('|');
    }
};

TEST_F(OutMemoLoad, WhatTheBillAndTheSettingsDecide) {
    // Each case changes the saved bill, then sets up settings or rows, then loads in edit mode. It
    // is checked by the boxes shown and by the single line seen() builds.
    const struct {
        const char* name;
        std::function<void(Bill&)> bill;
        std::function<void()> setUp;
        const char* box;
        const char* seen;
    } cases[] = {
        {"a plain sale", [](Bill&) {}, [] {}, "", "no XS1; locks 1111; points shown 3.00; stock 10|7"},
        {"settled by finance", [](Bill&) {},
         [this] {
             // With AccDefAmt "Y", a receivable of 50 with 5 already received refuses the load.
             // The header number and rows stay empty.
             TSysPara.AccDefAmt = "Y";
             database.exec("insert into aShouldGet(ComUnit_ID,GetOrder_ID,OutListNo,sGet_Amt,sReal_Amt) "
                           "values('01',1,'XS1',50,5)");
         },
         "Info 此单据已被财务结算，不能修改！", "no ; locks 1111; points shown ; stock |"},
        {"received nothing by finance yet", [](Bill&) {},
         [this] {
             // The same receivable with nothing received yet does not block the change.
             TSysPara.AccDefAmt = "Y";
             database.exec("insert into aShouldGet(ComUnit_ID,GetOrder_ID,OutListNo,sGet_Amt,sReal_Amt) "
                           "values('01',1,'XS1',50,0)");
         },
         "", "no XS1; locks 1111; points shown 3.00; stock 10|7"},
        {"paid by stored-value card", [](Bill& b) { b.amtMode = "-1"; }, [] {}, "",
         "no XS1; locks 0011 card ro; points shown 3.00; stock 10|7"},
        {"first in, first out: a goods' stock on its last row",
         [](Bill& b) {
             // M1 is on rows 1 and 3. With OutArith "F", only its last row, row 3, shows the stock
             // 10, and row 1 is left empty.
             b.goods = {"M1", "M2", "M1"};
         },
         [] { TSysPara.OutArith = "F"; }, "", "no XS1; locks 1111; points shown 3.00; stock |7|10"},
        {"by lot: every row keeps its stock",
         [](Bill& b) {
             // With OutArith "B", both M1 rows show 10.
             b.goods = {"M1", "M2", "M1"};
         },
         [] { TSysPara.OutArith = "B"; }, "", "no XS1; locks 1111; points shown 3.00; stock 10|7|10"},
        {"a transfer", [](Bill& b) { b.billType = "2"; }, [] {}, "",
         "no XS1; locks 0000; points shown 3.00; stock 10|7"},
        {"a distribution", [](Bill& b) { b.billType = "5"; }, [] {}, "",
         "no XS1; locks 0000; points shown 3.00; stock 10|7"},
        {"retail client type 00", [](Bill& b) { b.clientType = "00"; }, [this] { form->gbScore->hide(); }, "",
         "no XS1; locks 1111; points hidden ; stock 10|7"},
        {"client type 02", [](Bill& b) { b.clientType = "02"; }, [] {}, "",
         "no XS1; locks 1111; points hidden ; stock 10|7"},
        {"client type 04", [](Bill& b) { b.clientType = "04"; }, [] {}, "",
         "no XS1; locks 1111; points hidden ; stock 10|7"},
        {"points hidden by PF6", [](Bill&) {},
         [this] {
             // This case and the client type 00 case hide the points box themselves, checking that
             // the load does not show it again.
             TSysPara.PF6 = "Y";
             form->gbScore->hide();
         },
         "", "no XS1; locks 1111; points hidden ; stock 10|7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables, settings and form are reset for every case, so nothing from one case leaks
        // into the next.
        database.exec("delete from aOutMemo");
        database.exec("delete from aShouldGet");
        TSysPara = TSysParaRecord();
        TSysPara.ScanBar = "Y";
        newForm();
        Bill bill;
        c.bill(bill);
        save(bill);
        // setUp runs after the form exists and the bill is saved, so its settings and rows are
        // seen only by the load.
        c.setUp();
        messages.port.shown.clear();
        // Only a case that expects a box scripts an OK answer for it.
        if (*c.box)
            messages.port.answer(ui::AnswerOk);
        load('E');
        EXPECT_EQ(boxes(), c.box);
        EXPECT_EQ(seen(), c.seen);
        EXPECT_EQ(form->FAction, *c.box ? QChar('0') : QChar('E'));
    }
}

// The header, the lines and the values the checks and the save compare with.
TEST_F(OutMemoLoad, TheBillComesBackWhole) {
    // With audit on and the bill saved as audited, the audit state, man and button must all come
    // back locked.
    TSysPara.NeedAudit = "Y";
    save({});
    database.exec("update aOutMemo set Audit_State='V',Audit_Man='李四',Audit_Date='2024-05-09'");
    load('E');
    EXPECT_EQ(boxes(), "");
    EXPECT_EQ(form->pOprHint->text(), "修改记录");
    EXPECT_EQ(form->eOut_Date->date(), QDate(2024, 5, 8));
    EXPECT_EQ(form->OldOut_Date, "2024-05-08");
    EXPECT_EQ(form->eClient_ID2->text() + " " + form->eClient_Name->text() + " " + form->eCo_Seller->text(),
              "C1 张三 王五");
    // The reservation is named after the contract: the last paper set wins.
    EXPECT_EQ(form->lPaper_No->text() + " " + form->ePaper_No->text(), "预留单号 YL1");
    EXPECT_TRUE(shown(*form, "pPactHold"));
    EXPECT_EQ(form->eAudit_State->currentIndex(), 0);
    EXPECT_FALSE(form->eAudit_Man->isEnabled() || form->eAudit_Man->BtnVisible());
    EXPECT_FALSE(form->eAudit_State->isEnabled());
    // The received amount and payment mode are kept as Old values so the save can compare them
    // with what the user edits.
    EXPECT_EQ(form->eOReal_Amt->text(), "40.00");
    EXPECT_EQ(form->OldOReal_Amt, "40.00");
    EXPECT_EQ(form->OldAmtMode_ID, "1");
    // The grid has three rows: the header and the bill's two lines.
    EXPECT_EQ(grid->rowCount(), 3);
    // iPreNum and iPreUnitPrice repeat the loaded quantity and price, and Order_ID 1 marks row 1
    // as a saved line.
    EXPECT_EQ(cells(1, {iBar_No, iID, iName, iNum, iOut_UnitPrice, iPreNum, iPreUnitPrice, iOrder_ID}),
              "691|M1|甲药|2|12.50|2|12.50|1");
    // After the load, the cursor stands on the quantity column.
    EXPECT_EQ(grid->col(), int(iNum));
    EXPECT_FALSE(form->eStorePos_ID->isEnabled());
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_FALSE(shown(*form, "NLoadFromIn"));
}

TEST(OutMemoLoadSql, SqlServerText) {
    // The unit and the number contain apostrophes, so the golden files show how each builder
    // quotes them.
    const QString unit = "0'1", number = "XS'1";
    ExpectGoldenFiles("sales/outmemo-load", {{"loaded-averages", BuildLoadedAveragesSql(unit, number)},
                                             {"loaded-points", BuildLoadedPointsSql(unit, number)},
                                             {"loaded-real-amt", BuildLoadedRealAmtSql(unit, number)},
                                             {"repair-bill-count", BuildRepairBillCountSql(unit, number)},
                                             {"repair-bill", BuildRepairBillSql(unit, number)},
                                             {"repair-order-head", BuildRepairOrderHeadSql(unit, number)},
                                             {"repair-order-id", BuildRepairOrderIdSql(unit, number)},
                                             {"repair-items", BuildRepairItemsSql(unit, "7")},
                                             {"repair-order-open", BuildRepairOrderOpenSql(number)}});
}

} // namespace load_test
