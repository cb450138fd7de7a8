// Repair orders taken into an outbound bill: the order's one bill reopened,
// its car, client and items taken into a new bill, the pickers' state filter
// and the repair subsystem's query window (on an embedded database).

#include "../PaperEntry/PlannedPopups.h"
#include "OutMemoGoodsFixture.h"

#include "core/grids/GridRows.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "platform/ui/Form.h"
#include "support/StandInQuery.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTest>
#include <QTimer>

#include <functional>

namespace repair_test {

using namespace outmemo;

const QString order = "WX2024001";

// Order WX2024001 (id 1) of client C1 brought by 赵六 and worked on by 钱七,
// with the items P1 to P3; the goods in stock in store 1.
class OutMemoRepair : public OutMemoGoodsForm {
  protected:
    OutMemoRepair() : OutMemoGoodsForm(testdb::Group::Repair) {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','张三','01')");
        database.exec("insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,Car_No,Car_Type,Car_KM,Client_IDF,"
                      "SendCar_Man,ClientType_ID,Work_Man,CurState) values('01',1," +
                      db::quote(order) + ",'京A123','轿车',1200,'C1','赵六','01','钱七','I')");
        items(3);
        goods({"M1", "机油", "690"});
        ws.write("APara.ini", "[Prn]\n");
        TSysPara.ProductKind = '4';
        newForm();
        form->btnAdd->click();
        grid->setRowCount(3);
    }

    // Items P1..Pn of the order, each goods with a lot of 10 in store 1.
    void items(int n) {
        database.exec("delete from bCarSubFix");
        for (int i = 1; i <= n; ++i) {
            const QString code = "P" + QString::number(i);
            if (committedText("select count(*) from aMaterial where Material_ID=" + db::quote(code)) == "0") {
                goods({code, "配件" + QString::number(i), "69" + QString::number(i)});
                lot({.listNo = i, .store = "1", .material = code});
            }
            database.exec(
                QString("insert into bCarSubFix(ComUnit_ID,Fix_ID,RowNo,Material_ID) values('01',1,%1,%2)")
                    .arg(i)
                    .arg(db::quote(code)));
        }
    }

    // Bill XS1 of the order, one line of M1.
    void orderHasBill() {
        database.exec(
            "insert into aOutMemo(ComUnit_ID,OutBase_No,RowNo,Order_ID,Material_ID,OStorePos_ID,"
            "PerOut_Num,Out_UnitPrice,Fix_No,Car_No,Input_Man,Client_ID2) values('01','XS1',1,1,'M1',1,2,"
            "30," +
            db::quote(order) + ",'京A123','店长','C1')");
    }

    QString names() const {
        QStringList seen;
        for (int row = 1; row < grid->rowCount(); ++row)
            seen << grid->cell(iID, row) + ":" + grid->cell(iNum, row);
        return seen.join(' ');
    }
    QString header() const {
        return form->eCar_No->text() + " " + form->eCar_Type->text() + " " + form->eCar_KM->text() + " " +
               form->eClient_ID2->text() + " " + form->eClient_Name->text() + " " +
               form->eDrawMate_Man->text();
    }
};

TEST_F(OutMemoRepair, TakingAnOrder) {
    const struct {
        const char* name;
        std::function<void()> setUp;
        const char* number; // the bill number shown afterwards
        QChar action;
        const char* header;
        const char* lines;
    } cases[] = {
        {"one bill per order: its bill reopened", [this] { orderHasBill(); }, "XS1", 'E', "京A123  0 C1  ",
         "M1:2"},
        {"one bill per order, without the right to change bills",
         [this] {
             orderHasBill();
             bindings().rightCheck = [](const QString& code) { return code != "BY"; };
         },
         "", 'A', "     ", ": :"},
        {"several bills per order: a new one from the order",
         [this] {
             orderHasBill();
             TSysPara.OneFixToMutiOut = "Y";
         },
         "", 'A', "京A123 轿车 1200 C1 赵六 钱七", "P1:1 P2:1 P3:1"},
        {"outbound and settlement apart: no items", [] { TSysPara.Store_Fix = "Y"; }, "", 'A',
         "京A123 轿车 1200 C1 赵六 钱七", ": :"},
        {"below two filled lines",
         [this] {
             grid->setCell(iID, 1, "X1");
             grid->setCell(iName, 1, "甲");
             grid->setCell(iNum, 1, "4");
             grid->setCell(iID, 2, "X2");
             grid->setCell(iName, 2, "乙");
             grid->setCell(iNum, 2, "5");
         },
         "", 'A', "京A123 轿车 1200 C1 赵六 钱七", "X1:4 X2:5 P1:1 P2:1 P3:1"},
        // Counting the named lines would start on the second one.
        {"below a line after a blank one",
         [this] {
             grid->setRowCount(4);
             grid->setCell(iID, 1, "X1");
             grid->setCell(iName, 1, "甲");
             grid->setCell(iNum, 1, "4");
             grid->setCell(iID, 3, "X3");
             grid->setCell(iName, 3, "丙");
             grid->setCell(iNum, 3, "6");
         },
         "", 'A', "京A123 轿车 1200 C1 赵六 钱七", "X1:4 : X3:6 P1:1 P2:1 P3:1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aOutMemo");
        TSysPara = TSysParaRecord();
        TSysPara.ProductKind = '4';
        TSysPara.ScanBar = "Y";
        resetBindings();
        newForm();
        form->btnAdd->click();
        grid->setRowCount(3);
        c.setUp();
        form->eFix_No->setText(order);
        form->LoadRepairOrder();
        EXPECT_EQ(form->eOutBase_No->text().startsWith("XS1") ? QString("XS1") : QString(),
                  QString(c.number));
        EXPECT_EQ(form->FAction, c.action);
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(names(), c.lines);
        EXPECT_EQ(form->eFix_No->text(), order);
    }
}

// Twenty items in the sixteen rows (fifteen lines) a grid starts with: the grid grows, and
// the save stores every one.
TEST_F(OutMemoRepair, EveryItemOfALongOrderIsSaved) {
    items(20);
    TMVars::ResetStringGrid(grid);
    ASSERT_EQ(grid->rowCount(), 16);
    form->eFix_No->setText(order);
    form->eAmtMode_ID->setText("1");
    form->LoadRepairOrder();
    ASSERT_EQ(grid->rowCount(), 21);
    EXPECT_EQ(grid->cell(iID, 20) + " " + grid->cell(0, 20), "P20 20");
    for (int row = 1; row <= 20; ++row) {
        grid->setCell(iOut_UnitPrice, row, "10");
        grid->setCell(iRetail_Price, row, "10");
        grid->setCell(iStorePos_ID, row, "1");
    }
    form->CacuOutSum(true);
    form->btnOK->setEnabled(true);
    form->btnOK->click();
    EXPECT_EQ(
        committedText("select count(*) || ' rows of ' || count(distinct Fix_No) || ' order' from aOutMemo"),
        "20 rows of 1 order");
}

// The pickers list orders whose parts were drawn only when they are listed
// too or more bills may draw for one order; the chosen order is taken.
TEST_F(OutMemoRepair, ThePickersStateFilter) {
    PlannedPopups popups;
    const QString open = " and (CurState='报修' or (CurState is NULL)) ";
    const QString drawnToo = " and (CurState='报修' or CurState='已领料'  or (CurState is NULL)) ";
    const struct {
        const char* listMoreFix;
        const char* oneFixToMutiOut;
        QString filter;
    } cases[] = {{"N", "N", open}, {"Y", "N", drawnToo}, {"N", "Y", drawnToo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.listMoreFix) + c.oneFixToMutiOut);
        TSysPara.ListMoreFix = c.listMoreFix;
        TSysPara.OneFixToMutiOut = c.oneFixToMutiOut;
        form->eCar_No->clear();
        popups.asked.clear();
        popups.planned = {{"", "", order}};
        form->eFix_No->OnBtnClick();
        ASSERT_EQ(popups.asked.size(), 1);
        EXPECT_TRUE(popups.asked[0].contains(c.filter)) << popups.asked[0].toStdString();
        EXPECT_TRUE(popups.asked[0].contains("order by Fix_No"));
        EXPECT_EQ(form->eCar_No->text(), "京A123");
    }
    // Closed without a choice: nothing taken.
    form->eFix_No->clear();
    form->eCar_No->clear();
    popups.planned.clear();
    form->eCar_No->OnBtnClick();
    EXPECT_TRUE(popups.asked.last().contains("order by Car_No"));
    EXPECT_EQ(form->eCar_No->text() + form->eFix_No->text(), "");
}

StandInQueryRun run;

TEST_F(OutMemoRepair, TheRepairOrderQueryWindow) {
    // Not installed: one box, the bill as it was.
    messages.port.answer(ui::AnswerOk);
    form->btnCarFixQry->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_EQ(form->eFix_No->text(), "");

    bindings().forms.add({"TCarFixQry_F"},
                         [] { return std::make_unique<StandInQuery>(run, "btnGetCarInfor"); });
    run = {};
    form->btnCarFixQry->click();
    EXPECT_EQ(run.callerMode + " " + run.caption, "O 报修单查询");
    EXPECT_TRUE(run.handBackShown);
    EXPECT_EQ(form->eFix_No->text(), "");

    // From an idle window a new bill is started for the order.
    form->btnCancel->click();
    ASSERT_TRUE(form->btnAdd->isEnabled());
    run.pick = order;
    form->btnCarFixQry->click();
    EXPECT_EQ(form->FAction, 'A');
    EXPECT_EQ(form->eFix_No->text(), order);
    EXPECT_EQ(header(), "京A123 轿车 1200 C1 赵六 钱七");

    // Without "CX" the window is not made.
    bindings().rightCheck = [](const QString& code) { return code != "CX"; };
    run = {};
    form->btnCarFixQry->click();
    EXPECT_EQ(run.caption, "");
}

// The order's own window from cbFix: browsing needs no right, modifying
// "BX"; Enter in the order number takes the order.
TEST_F(OutMemoRepair, TheOrderBrowsedModifiedAndTypedIn) {
    form->cbFix->activated(2);
    form->eFix_No->setText(order);
    bindings().rightCheck = [](const QString& code) { return code != "BX"; };
    form->cbFix->activated(2);
    EXPECT_TRUE(messages.port.shown.isEmpty());
    // The repair subsystem is not installed: its opener's one box shows
    // the choice reached it.
    for (int item : {1, 2}) {
        SCOPED_TRACE(item);
        resetBindings();
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        form->cbFix->activated(item);
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    }

    form->eFix_No->setFocus();
    QTest::keyClick(form->eFix_No, Qt::Key_Return);
    EXPECT_EQ(header(), "京A123 轿车 1200 C1 赵六 钱七");
    EXPECT_EQ(names(), "P1:1 P2:1 P3:1");
}

} // namespace repair_test
