// The cashier desk on a database shared through the server: another
// workstation sells the store's last unit while this desk's sale, its checks
// passed, is on its way to the save. The desk's save reads the stock again
// inside its transaction and is refused: the sale stays, and the receipt
// printer, the drawer, the display and the cash total are left as a sale
// that was never stored leaves them.

#include "server/SharedDatabase.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/StringGrid.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/FakeDevice.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/TillWiring.h"
#include "sales/OutMemo/MeanwhileDesk.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/Register.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace desk_refused_test {

using namespace outmemo;

// The key events of a scan, queued on the window as the window system hands
// them over, for the event loop to deliver when it runs next.
void queueScan(QWidget* window, const QString& code) {
    for (QChar c : code + '\r') {
        const int key = c == '\r' ? int(Qt::Key_Return) : int(c.unicode());
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(window->windowHandle(),
                                        new QKeyEvent(type, key, Qt::NoModifier, QString(c)));
    }
}

// The display's frame for a command's mode and a money text.
QByteArray displayFrame(char mode, const char* money) {
    return QByteArray("\x1bs") + mode + "\x1bQA" + money + "\r";
}

// The one box a refused save shows, with the goods of the bill's second
// line at the moment it opened.
class BoxOverGrid final : public ui::MessagePort {
  public:
    explicit BoxOverGrid(const grid::StringGrid& grid) : grid_(grid), previous_(&ui::messages()) {
        ui::setMessages(this);
    }
    ~BoxOverGrid() override { ui::setMessages(previous_); }
    int messageBox(ui::BoxKind, const QString&, const QString& shown) override {
        ++boxes;
        text = shown;
        secondLineWhenShown = grid_.cell(outmemo::iID, 2);
        return ui::AnswerOk;
    }
    int threeButtonBox(const QString&, const QString& shown, const QStringList&) override {
        return messageBox(ui::BoxKind::Info, {}, shown);
    }
    int inputValue(const QString& prompt, QString&, int, QChar) override {
        return messageBox(ui::BoxKind::Info, {}, prompt);
    }

    int boxes = 0;
    QString text, secondLineWhenShown;

  private:
    const grid::StringGrid& grid_;
    ui::MessagePort* previous_;
};

class DeskOnServer : public testing::Test {
  protected:
    DeskOnServer() {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = db.connection();
        TMVars::state().FbScriptReady = true;
        TDBVar::state().CurComUnit_ID = "U1";
        TsOperator.Operator_Name = "店长";
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = TsOperator.P6 = true;
        TMVars::SetLoginDate(QDate(2024, 6, 1));
        TMVars::state().ServerDateText = "2024-06-01";
        registerSales();
        bindings().rightCheck = [](const QString&) { return true; };
        // The other workstation's sale: unit U1, store 1, client C1. G1 has
        // one unit left, G2 plenty; each scanned line takes one.
        db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, OutBase_Fmt) values ('U1', '一店', "
                "'XS;YYMM00001')");
        db.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',1,'1号库')");
        db.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        db.exec("insert into cColor(Color_ID,Color_Name) values(99,'白')");
        db.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        db.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                "values('U1','C1','张三','01')");
        for (const char* goods : {"1", "2"})
            db.exec(QString("insert into aMaterial(Material_ID,Material_Name,Bar_No,Material_Unit,"
                            "Material_Pattern,Color_ID,Retail_Price,Lowest_Amt,Job_Price,Cost_Price,Def_Num,"
                            "Use_Flag) values('G%1','甲%1','690%1','1','10片',99,12.5,9,11,8,1,'Y')")
                        .arg(goods));
        db.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Date,Unit_Price,"
            "In_Num,Out_Num,Back_Num,Audit_State) values('U1',1,'RK1','G1',1,'2024-01-01',7,1,0,0,'V')");
        db.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Date,Unit_Price,"
            "In_Num,Out_Num,Back_Num,Audit_State) values('U1',2,'RK2','G2',1,'2024-01-01',7,10,0,0,'V')");

        TSysPara.ScanBar = "Y";
        TSysPara.OutArith = "F";
        TSysPara.PermitOut = "N";
        ws.write("APara.ini", "[Prn]\n");
        wireTill(printer.path(), display.path());
        TSysPara.PopCashPos = "N";
        TZwVar::SetCasherCash(100);
    }
    ~DeskOnServer() override {
        form.reset();
        restoreTillWait();
        TSysPara = TSysParaRecord();
        resetBindings();
        TsOperator = TsOperatorRecord{};
        TMVars::resetState();
    }

    // The desk with a new sale, the cursor in the code column of row 1.
    void openDesk(std::unique_ptr<TOutMemo_F> made) {
        form = std::move(made);
        grid = form->StringGrid1;
        grid->editing = true;
        grid->alwaysShowEditor = true;
        grid->setRowCount(3);
        form->eStorePos_ID->setText("1");
        form->eStorePos_Name->setText("1号库");
        form->FIsPos = "Y";
        form->OutBillType = "1";
        form->pCharge->show();
        form->show();
        QApplication::setActiveWindow(form.get());
        (void)QTest::qWaitForWindowActive(form.get());
        form->btnAddClick();
        form->eOut_Date->setDate(QDate(2024, 6, 1));
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        grid->setFocus();
        grid->moveCurrent(iBar_No, 1);
    }

    SharedDatabase db;
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    FakeDevice printer{ws.path("printer")};
    FakeDevice display{ws.path("display")};
    std::unique_ptr<TOutMemo_F> form;
    grid::StringGrid* grid = nullptr;
};

TEST_F(DeskOnServer, TheLastUnitSoldByAnotherWorkstationAfterTheChecksKeepsTheSaleAndTouchesNoDevice) {
    ASSERT_EQ(db.error, QString());
    QString soldElsewhere;
    QString otherOutput;
    openDesk(std::make_unique<MeanwhileDesk>([&] {
        Workstation other(db.newWorkstation(), "outsale", {"G1"});
        if (!other.waitFor("sold ", &soldElsewhere))
            soldElsewhere.clear();
        other.finish();
        otherOutput = other.output();
        // The cashier scans the next goods while the save runs.
        queueScan(form.get(), "6902");
    }));
    queueScan(form.get(), "6901");
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid->cell(iID, 1), "G1");
    ASSERT_EQ(form->eAmtSum->text(), "12.50");
    display.take();
    BoxOverGrid box(*grid);
    form->eAmt->setText("30");
    form->btnOK->click();

    ASSERT_FALSE(soldElsewhere.isEmpty()) << otherOutput.toStdString();
    EXPECT_TRUE(box.text.startsWith("第1行")) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith("库存不足，不能出库！")) << box.text.toStdString();
    EXPECT_EQ(box.boxes, 1);
    EXPECT_EQ(box.secondLineWhenShown, "G2") << "the scan reached the bill before the box";
    EXPECT_EQ(db.scalar("select list(trim(OutBase_No) || ':' || trim(Material_ID), ' ') from aOutMemo"),
              soldElsewhere.trimmed() + ":G1");
    // The sale stays, with the scan typed during the save as its next line.
    EXPECT_EQ(grid->cell(iID, 1), "G1");
    EXPECT_EQ(grid->cell(iID, 2), "G2");
    EXPECT_EQ(form->FAction, 'A');
    EXPECT_TRUE(form->btnOK->isEnabled());
    // Both lines count in the kept sale's total.
    EXPECT_EQ(form->eAmtSum->text(), "25.00");
    // The total and the cash before the save, and after it no change: only
    // the kept sale's totals, as its new line runs them.
    const QByteArray shown = display.take();
    EXPECT_TRUE(shown.startsWith(displayFrame('2', "12.50") + displayFrame('3', "30.00")))
        << shown.toStdString();
    EXPECT_EQ(shown.count("\x1bs"), shown.count("\x1bs2") + 1) << shown.toStdString();
    EXPECT_EQ(printer.take(), QByteArray());
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 100);
}

} // namespace desk_refused_test
