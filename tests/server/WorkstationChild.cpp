// The child case of the tests of several workstations: one workstation
// program, started as the program starts, doing what the test asks
// (ZQ_WORKSTATION_MODE) and reporting each step on its output as a line
// "@@ <what>", the message boxes among them.

#include "app/Program.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/startup/DataModule.h"
#include "documents/BillSave.h"
#include "documents/Lookups.h"
#include "inventory/ChkIn/ChkInEqualiseSql.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/PaperEntry/PaperToStockIn.h"
#include "sales/CashFlow/CashFlowSql.h"
#include "sales/OutMemo/OutMemoSave.h"
#include "sales/aHold/aHoldSql.h"
#include "server/ClientReceipt.h"
#include "shell/Main/Main.h"
#include "shell/SetPassword/SetPassword.h"
#include "shell/login/Login.h"
#include "shell/login/LoginForm.h"
#include "support/db/TemplateDatabases.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

void say(const QString& line) {
    std::printf("\n@@ %s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

// The test's word on the input; empty at its end.
QString hear() {
    std::string line;
    std::getline(std::cin, line);
    return QString::fromStdString(line);
}

// Says every box and answers it as a user who agrees would; a box kept open
// is answered at the test's word.
class SpokenMessages final : public ui::MessagePort {
  public:
    bool keepOpen = false;

    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        say("box " + QString(text).replace('\n', ' ').replace('\r', ' '));
        if (keepOpen)
            hear();
        const bool question = kind == ui::BoxKind::YesNo || kind == ui::BoxKind::WarningYesNo ||
                              kind == ui::BoxKind::YesNoCancel;
        return question ? ui::AnswerYes : ui::AnswerOk;
    }
    int threeButtonBox(const QString&, const QString& message, const QStringList&) override {
        say("box " + message);
        return 1;
    }
    int inputValue(const QString& prompt, QString&, int, QChar) override {
        say("box " + prompt);
        return 2;
    }
};

// One sale of a unit of the goods from store 1 of unit U1; an empty number
// makes the procedure number the bill.
TDBVar::BillSaveRequest oneSale(const QString& goods) {
    TDBVar::BillSaveRequest request;
    request.unitId = "U1";
    request.numberStatement =
        "select CUR_NO from P_AOUTMEMO_I('F', 'U1', " + db::quote(goods) +
        ", '', '', '1', '2024-06-01', '12.5', '01', '', '12.5', '1', 'op', '张三', 'C1', '1', "
        "'2024-06-01', '10', '', '', '0', '', '1900-01-01', '0', '0') into RltNo";
    return request;
}

// The operator logs in on the login form as soon as it shows.
void logInWhenShown(const QString& password) {
    QTimer::singleShot(0, [password] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<Tlog_F*>(widget); form && form->isVisible()) {
                form->eOperator_ID->setText("ADMIN");
                form->ePassWord->setText(password);
                form->btnOK->setEnabled(true);
                form->btnOK->show();
                form->btnOK->click();
                return;
            }
        logInWhenShown(password);
    });
}

// Says when the forced password change shows; with `change` sets the
// password of the test's word there, and logs in again when sent back to
// the login.
void changePasswordWhenForced(bool change) {
    QTimer::singleShot(0, [change] {
        auto* form = qobject_cast<TSetPassword_F*>(QApplication::activeModalWidget());
        if (!form || !form->isVisible()) {
            changePasswordWhenForced(change);
            return;
        }
        say("password form shown");
        if (!change)
            return;
        const QStringList word = hear().split(' ');
        logInWhenShown(word.value(1));
        form->ePassword_Old->clear();
        form->ePassword_New->setText(word.value(0));
        form->ePassword_Confirm->setText(word.value(0));
        form->btnOK->click();
    });
}

// Logs in, reports the main window, and keeps it until the test's word.
void logIn(const QStringList& arguments) {
    std::unique_ptr<TMain_F> mainWindow;
    shell::setMainWindowMaker([&mainWindow] {
        mainWindow = std::make_unique<TMain_F>();
        return mainWindow.get();
    });
    logInWhenShown(arguments.value(0));
    if (shell::runLogin(shell::LoginUse::First) && mainWindow)
        say("main window shown");
    else
        say("no login");
    hear();
    mainWindow.reset();
    shell::setMainWindowMaker({});
}

void checkStructure() {
    say(TDM_F::EnsureDatabaseStructure() ? "structure current" : "structure not current");
    say("version " + TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID='DBStruct_ID'"));
}

// The save keeps its transaction open after its writes and its own check:
// it says "holding" and waits for the test's word.
void holdAfterCheck(TDBVar::BillSaveRequest& request) {
    request.check = [own = request.check](const QString& number) {
        const TDBVar::BillSaveRefusal refusal = own ? own(number) : TDBVar::BillSaveRefusal{};
        say("holding");
        hear();
        return refusal;
    };
}

// Saves one-line bills through the bill save; a bill that failed is saved
// again, as its user would.
void saveBills(const QStringList& arguments) {
    const int count = arguments.value(0).toInt();
    int failed = 0;
    for (int bill = 0; bill < count; ++bill)
        while (!TDBVar::SaveBill(oneSale("G" + QString::number(bill % 10))))
            ++failed;
    say(QString("saved %1 failed %2").arg(count).arg(failed));
}

// Sells one unit of the goods, refused when the store's stock would go
// below zero. With "hold" it keeps its transaction open after its writes
// until the test's word; with "more" it then sells the goods each further
// word names; with "keepbox" its boxes stay open until the test's word.
void sell(const QStringList& arguments, SpokenMessages& messages) {
    bool hold = arguments.contains("hold");
    messages.keepOpen = arguments.contains("keepbox");
    QString goods = arguments.value(0);
    do {
        TDBVar::BillSaveRequest request = oneSale(goods);
        request.check = [&](const QString&) {
            if (hold) {
                say("holding");
                hear();
            }
            return TDBVar::GetStockNum(goods, "1").toDouble() >= 0 ? TDBVar::BillSaveRefusal{}
                                                                   : TDBVar::BillSaveRefusal{"库存不足！"};
        };
        say(TDBVar::SaveBill(request) ? "sold " + TCodeResult.crNewNo : "not sold");
        hold = false;
    } while (arguments.contains("more") && !(goods = hear()).isEmpty());
}

// Sells one unit of the goods from store 1 through the outbound bill's whole
// save request, whose check reads the stock again inside the transaction
// (no shortage allowed). With "hold" it keeps its transaction open after
// that check until the test's word.
void sellOutbound(const QStringList& arguments) {
    TSysPara.OutArith = "F";
    TSysPara.PermitOut = "N";
    outmemo::OutMemoSaveInput input;
    outmemo::CheckLine line;
    line.iID = arguments.value(0);
    line.iName = "甲";
    line.iPattern = "10片";
    line.iNum = "1";
    line.iStorePos_ID = "1";
    line.iOut_UnitPrice = line.iRetail_Price = "12.5";
    outmemo::SaveLinesBill& bill = input.bill;
    bill.unitId = input.head.unit = "U1";
    bill.auditLetter = input.head.auditLetter = 'D';
    bill.outDate = bill.serverDate = input.head.billDate = input.head.serverDate = "2024-06-01";
    bill.clientTypeId = "01";
    bill.clientId = input.head.clientId = "C1";
    bill.outName = input.head.handler = "张三";
    bill.operatorName = input.head.operatorName = "op";
    bill.hour = "10";
    bill.lines = {line};
    bill.amtModeId = input.head.amtModeId = "1";
    bill.realAmt = input.head.realAmt = input.head.shouldAmt = "12.5";
    input.head.billTypeId = "1";
    input.head.saveTime = "2024-06-01 10:00:00";
    outmemo::StockLookups lookups;
    input.check.stock = outmemo::SaveStockKeys(bill.lines, 'A', lookups);
    TDBVar::ConnectionBillSaveRunner runner(TMVars::state().Connection);
    std::optional<TDBVar::BillSaveRequest> request = outmemo::BuildOutMemoSaveRequest(input, runner);
    if (request && arguments.contains("hold"))
        holdAfterCheck(*request);
    say(request && TDBVar::SaveBill(*request, runner) ? "sold " + TCodeResult.crNewNo : "not sold");
}

// Reserves the quantity of the second argument of the goods of the first
// in store 1 of unit U1 for client C1, through the slip's save on the
// program's connection, other slips holding what they hold. With "hold" it
// keeps its transaction open after the save's own check until the test's
// word.
void reserve(const QStringList& arguments) {
    TSysPara.ViewHold = "Y";
    ahold::HoldSlip slip;
    slip.unitId = "U1";
    slip.date = QDate(2024, 6, 1);
    slip.bizTypeId = "2";
    slip.clientTypeId = "01";
    slip.clientId = "C1";
    slip.dutyName = "张三";
    slip.storeId = "1";
    slip.holdDays = 3;
    slip.operatorName = "op";
    slip.inputDate = "2024-06-01";
    ahold::HoldLine line;
    line.goodsId = arguments.value(0);
    line.goodsName = "甲";
    line.goodsPattern = "10片";
    line.quantity = arguments.value(1);
    line.retailPrice = line.unitPrice = "12.5";
    line.agio = "1";
    line.row = 1;
    slip.lines = {line};
    slip.total = TMVars::Money::product(line.quantity, line.unitPrice);
    TDBVar::BillSaveRequest request = ahold::BuildHoldSaveRequest(slip);
    if (arguments.contains("hold"))
        holdAfterCheck(request);
    say(TDBVar::SaveBill(request) ? "reserved " + TCodeResult.crNewNo : "not reserved");
}

// Receives <amount> from client C1 of unit U1 and settles bill <bill> with
// it, as the receipt window would with the client's open bills listed now;
// with "advance" the amount is the client's advance set off. With "hold" it
// keeps its transaction open inside the save's check until the test's word.
void settle(const QStringList& arguments) {
    TDBVar::state().CurComUnit_ID = "U1";
    TsOperator.Operator_Name = "op";
    const finance::SettlementSave save =
        ClientReceipt(arguments.value(0), arguments.value(1), arguments.contains("advance"));
    TDBVar::BillSaveRequest request = finance::BuildSettlementSaveRequest(save);
    if (arguments.contains("hold"))
        holdAfterCheck(request);
    say(TDBVar::SaveBill(request) ? "settled " + TCodeResult.crNewNo : "not settled");
}

// The program's session as it runs after start-up, message loop and
// termination signals included, with a user at the login form who gives the
// password of the first argument. At the forced password change the user
// says so and, with "change", waits for the test's word: the new password
// and the password of the login that may follow.
void session(const QStringList& arguments) {
    qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { say("log " + text); });
    logInWhenShown(arguments.value(0));
    changePasswordWhenForced(arguments.value(1) == "change");
    say(QString("session ended %1").arg(runSession()));
}

// Receives what is left of every row of order U1/<number> straight into
// stock, as its '1' face would with "本次入库" set to the remainder read now.
// With "hold" it keeps its transaction open inside the save's check until
// the test's word.
void receive(const QStringList& arguments) {
    // The dates the login fixes.
    TMVars::SetLoginDate(QDate(2024, 6, 1));
    TMVars::state().ServerDateText = "2024-06-01";
    purchasing::PaperBill order;
    order.ComUnit_ID = "U1";
    order.EditMode = '1';
    order.Paper_No = arguments.value(0);
    order.Paper_Date = QDate(2024, 6, 1);
    order.SupplierCom_ID = "S1";
    order.Handle_Man = "张三";
    db::Dataset rows;
    TMVars::OpenQuery(rows,
                      "select List_No, Material_ID, StorePos_ID, Unit_Price, In_Num - InI_Num as Odd_Num "
                      "from aIndent where ComUnit_ID = 'U1' and InDent_No = " +
                          db::quote(order.Paper_No) + " order by RowNo");
    for (rows.first(); !rows.eof(); rows.next()) {
        purchasing::PaperLine line;
        line.row = int(order.lines.size()) + 1;
        line.List_No = rows.text("List_No").trimmed();
        line.Material_ID = rows.text("Material_ID").trimmed();
        line.Material_Name = line.Material_ID;
        line.StorePos_ID = rows.text("StorePos_ID").trimmed();
        line.Unit_Price = rows.text("Unit_Price");
        line.Tax_Rate = "0";
        line.Odd_Num = line.This_Num = rows.text("Odd_Num");
        order.lines << line;
    }
    TDBVar::BillSaveRequest request = purchasing::BuildPaperStockInRequest(
        order, purchasing::PaperStores(order), purchasing::CurrentPaperStockInStamp());
    const auto check = request.check;
    const bool hold = arguments.contains("hold");
    request.check = [&](const QString& number) {
        if (hold) {
            say("holding");
            hear();
        }
        return check(number);
    };
    say(TDBVar::SaveBill(request) ? "received " + TCodeResult.crNewNo : "not received");
}

// Books the amount of the first argument into unit U1's cash book, as a
// shift change hands it over. With "hold" it keeps its transaction open
// after its row until the test's word.
void bookCash(const QStringList& arguments) {
    TDBVar::BillSaveRequest request =
        TZwVar::CashFlowSaveRequest("U1", {"零售营业额", arguments.value(0), "0", "收银员", "交班"},
                                    QDateTime(QDate(2024, 6, 1), QTime(20, 0)));
    const bool hold = arguments.contains("hold");
    request.check = [&](const QString&) {
        if (hold) {
            say("holding");
            hear();
        }
        return TDBVar::BillSaveRefusal{};
    };
    say(TDBVar::SaveBill(request) ? "booked " + TCodeResult.crNewNo : "not booked");
}

// Equalises a new stocktaking sheet of store 1 of unit U1 with one line:
// the goods of the first argument counted as the second says, against the
// stock it has now. With "hold" it keeps its transaction open after its
// writes until the test's word.
void equalise(const QStringList& arguments) {
    inventory::ChkSheet sheet;
    sheet.unitId = "U1";
    sheet.checkDate = sheet.workDate = sheet.inputDate = "2024-06-01";
    sheet.storeId = "1";
    sheet.storeName = "一库";
    sheet.checker = "张三";
    sheet.operatorName = "op";
    sheet.goodsWord = "商品";
    inventory::ChkLine line;
    line.row = 1;
    line.code = arguments.value(0);
    line.name = "甲";
    line.book = TDBVar::GetStockNum(line.code, "1");
    line.counted = arguments.value(1);
    sheet.lines << line;
    inventory::ApplyWholeSheetRemarks(sheet);
    TDBVar::BillSaveRequest request =
        inventory::BuildSheetEqualiseRequest(sheet, std::make_shared<inventory::EqualiseOutcome>());
    if (arguments.contains("hold"))
        holdAfterCheck(request);
    say(TDBVar::SaveBill(request) ? "equalised " + TCodeResult.crNewNo : "not equalised");
}

// Runs a statement at each word of the test.
void writeOnWord() {
    say("ready");
    for (int round = 1; !hear().isEmpty(); ++round)
        say(QString("round %1 ").arg(round) +
            (TMVars::ExecSQL("update cComUnit set ComUnit_Name = ComUnit_Name where ComUnit_ID = 'U1'")
                 ? "written"
                 : "failed"));
}

} // namespace

TEST(Workstation, Child) {
    const QString mode = qEnvironmentVariable("ZQ_WORKSTATION_MODE");
    if (mode.isEmpty())
        GTEST_SKIP() << "a workstation of the tests of several workstations";
    const QStringList arguments = qEnvironmentVariable("ZQ_WORKSTATION_ARGUMENTS").split(' ');
    SpokenMessages messages;
    ui::setMessages(&messages);
    registerSubsystems();
    TDM_F dataModule;
    dataModule.ACDMCreate(qEnvironmentVariable("ZUQSOFT_HOME") + testdb::productOf(testdb::Group::General));
    say(TMVars::state().Connection.isOpen() ? "connected" : "not connected");
    if (TMVars::state().Connection.isOpen()) {
        if (mode == "login")
            logIn(arguments);
        else if (mode == "check")
            checkStructure();
        else if (mode == "bills")
            saveBills(arguments);
        else if (mode == "sell")
            sell(arguments, messages);
        else if (mode == "receive")
            receive(arguments);
        else if (mode == "outsale")
            sellOutbound(arguments);
        else if (mode == "reserve")
            reserve(arguments);
        else if (mode == "cash")
            bookCash(arguments);
        else if (mode == "equalise")
            equalise(arguments);
        else if (mode == "write")
            writeOnWord();
        else if (mode == "session")
            session(arguments);
        else if (mode == "settle")
            settle(arguments);
    }
    dataModule.DataModuleDestroy();
    say("end");
}
