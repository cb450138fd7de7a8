// The cashier desk killed in the middle of a sale's save, for real: a child
// run of this test binary works the desk on the parent's database, folder and
// devices (a line, the cash, Save) and is killed while its save sits inside
// the transaction, its check done. Nothing of the sale may be left: no row,
// no receipt, no drawer kick, no cash counted.

#include "OutMemoGoodsFixture.h"

#include "../Devices/FakeDevice.h"
#include "documents/BillSave.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/TillWiring.h"
#include "support/KilledChild.h"
#include "support/TempDatabase.h"

#include "platform/db/Connection.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace desk_killed_test {

using namespace outmemo;

// A desk whose save says its number and waits to be killed once its own
// check inside the transaction has passed.
class KilledDesk : public TOutMemo_F {
  public:
    KilledDesk() : TOutMemo_F("TOutMemo_F") {}
    void SaveRequestBuilt(TDBVar::BillSaveRequest& request) override {
        request.check = [own = request.check](const QString& number) -> TDBVar::BillSaveRefusal {
            const TDBVar::BillSaveRefusal refusal = own ? own(number) : TDBVar::BillSaveRefusal{};
            std::printf("number %s refusal %s\n", qPrintable(number), qPrintable(refusal.text));
            SayReadyAndWaitToBeKilled();
        };
    }
};

// The desk's database and workstation folder; the devices and the cash total
// live in the folder, so parent and child share them.
class OutMemoDeskKilled : public OutMemoGoodsForm {
  protected:
    OutMemoDeskKilled() {
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                      "values('01','C1','张三','01')");
        goods({"M1", "阿莫西林", "6901"});
        lot({1, "1", "B1", 10});
        ws.write("APara.ini", "[Prn]\n");
    }

    // The desk's switches, with the devices and the cash total in folder.
    static void deskOn(const QString& folder) {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        bindings().rightCheck = [](const QString&) { return true; };
        wireTill(folder + "printer", folder + "display");
        TSysPara.PopCashPos = "N";
    }
};

// The child, on the parent's database and folder; it is killed, so it leaves
// the process's state as it is.
TEST_F(OutMemoDeskKilled, ChildSellsAndWaitsToBeKilledInTheSave) {
    const QStringList parent = qEnvironmentVariable("ZQ_DESK_KILLED").split('\n');
    if (parent.size() != 2)
        GTEST_SKIP() << "run by OutMemoDeskKilled.ASaleKilledInItsSaveLeavesNoRowPrintNorCash";
    QSqlDatabase connection =
        db::firebirdConnection("desk-killed", {{}, parent[0], TempDatabase::user, TempDatabase::password});
    ASSERT_TRUE(connection.open());
    TMVars::state().Connection = connection;
    TrSetup.ProgramFolder = parent[1];
    TrSetup.SystemFolder = parent[1] + "sys";
    deskOn(parent[1]);
    newForm(std::make_unique<KilledDesk>());
    form->FIsPos = "Y";
    form->OutBillType = "1";
    form->pCharge->show();
    form->show();
    QApplication::setActiveWindow(form.get());
    (void)QTest::qWaitForWindowActive(form.get());
    form->btnAddClick();
    form->eOut_Date->setDate(QDate(2024, 5, 10));
    form->eClientType_ID->setText("01");
    form->eClient_ID2->setText("C1");
    grid->setFocus();
    grid->moveCurrent(iBar_No, 1);
    QTest::keyClicks(QApplication::focusWidget(), "6901");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(grid->cell(iID, 1), "M1");
    form->eAmt->setText("30");
    form->btnOK->click();
    ADD_FAILURE() << "the save ended without its check";
}

TEST_F(OutMemoDeskKilled, ASaleKilledInItsSaveLeavesNoRowPrintNorCash) {
    FakeDevice printer{ws.path("printer")};
    FakeDevice display{ws.path("display")};
    TZwVar::SetCasherCash(100);
    const QByteArray cashFile = ws.read("NowCasherAmt.emd");
    const QString stock = "select cast(sum(Out_Num) as integer) from aAuditor";
    QSqlDatabase connection = database.copy.connection();
    connection.close(); // the embedded engine gives the file to one process
    const QByteArray output =
        RunChildUntilReadyAndKill("OutMemoDeskKilled.ChildSellsAndWaitsToBeKilledInTheSave", "ZQ_DESK_KILLED",
                                  database.copy.path() + '\n' + ws.folder());
    ASSERT_TRUE(output.contains("ready\n")) << output.toStdString();
    EXPECT_TRUE(output.contains(" refusal \n")) << "the check refused: " << output.toStdString();

    ASSERT_TRUE(connection.open());
    EXPECT_EQ(committedText("select count(*) from aOutMemo"), "0");
    EXPECT_EQ(committedText(stock), "0");
    EXPECT_EQ(printer.take(), QByteArray()) << "no receipt and no drawer kick";
    EXPECT_EQ(ws.read("NowCasherAmt.emd"), cashFile);
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 100);
}

} // namespace desk_killed_test
