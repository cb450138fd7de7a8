/*
 * Checks the warnings that the login opens at startup and the same warnings opened from the menu.
 * The fixture swaps the stock, valid-date and daily-sales report bindings for lambdas that append
 * a tag to `steps` and their joined arguments to `arguments`. registerWarning installs fake forms
 * that log their name in `steps` and keep a guarded pointer in `windows`. Each test sets TSysPara
 * switches, ProductKind or refused rights, then calls shell::RunStartupWarnings, a menu item or a
 * TDBVar opener. It then compares the recorded order, the MDI children and the shown messages.
 * warningWindows ties each window instance to the switch that turns it on.
 */
#include "core/records/TrSetup.h"
#include "shell/Menu/Openers.h"
#include "shell/login/LoginSteps.h"
#include "shell/menu/FakeWarningForm.h"
#include "shell/menu/MenuFixture.h"
#include "support/TempWorkstation.h"

#include <QMdiSubWindow>
#include <QSpinBox>

namespace {

// The instance names of rows 3 to 15, in the login's order, with their
// switches.
struct WarningWindowRow {
    // Object name given to the fake form; registration and the expected step list both use it.
    const char* instance;
    // Member pointer to the TSysParaRecord switch that must read exactly "Y" for the login to open
    // this window; switchEverythingOn writes through it.
    QString TSysParaRecord::*warningSwitch;
};
// Thirteen rows, so with "stock" and "valid" first and "daily" last, a full run for kind '4' logs
// sixteen steps.
const WarningWindowRow warningWindows[] = {
    {"ClientVisitWarn_F", &TSysParaRecord::ReVisitWarnOnLog},
    {"QryClientEnd_F", &TSysParaRecord::WarnClientEnd},
    {"QryClientBirth_F", &TSysParaRecord::WarnClientBirth},
    {"QryUnSalable_F", &TSysParaRecord::WarnUnSale},
    {"QryClientCertWarn_F", &TSysParaRecord::ClientCertWarn},
    {"QryBillOutWarn_F", &TSysParaRecord::WarnGetDays},
    {"QryClientPermitWarn_F", &TSysParaRecord::ClientPermitWarn},
    {"QryClientGSPWarn_F", &TSysParaRecord::ClientGSPWarn},
    {"QrySupplyCertWarn_F", &TSysParaRecord::SupplyCertWarn},
    {"QrySupplyPermitWarn_F", &TSysParaRecord::SupplyPermitWarn},
    {"QrySupplyImpowerWarn_F", &TSysParaRecord::SupplyImpowerWarn},
    {"QrySupplyGSPWarn_F", &TSysParaRecord::SupplyGSPWarn},
    {"CarFixQryWarn_F", &TSysParaRecord::CarCareWarn},
};

// The menu's world with the warning windows and reports as recorders: every
// step the login takes lands in `steps`, in order.
class StartupWarningsTest : public MenuFixture {
  protected:
    // Fixes the operator name and login date, so the argument strings the tests expect are fixed
    // too.
    StartupWarningsTest() {
        TsOperator.Operator_Name = "张三";
        TMVars::state().LoginDate = QDate(2026, 1, 31);
        TMVars::state().LoginDateText = "2026-01-31";
        // The first argument is ignored; the login passes mode 'N' and the menu passes 'Y', which
        // is how the tests tell the two callers apart.
        bindings().stockWarningReport = [this](const QString&, const QString& oper, const QString& date,
                                               const QString& where, QChar mode) {
            steps << "stock";
            arguments << oper + '|' + date + '|' + where + '|' + mode;
        };
        // The limit is logged in ISO form. At login with InWarnMonth "1" it lies one month past
        // the login date, clamped to the last day of that month. From the menu it lies three
        // months on.
        bindings().validDateWarningReport = [this](const QString& extra, const QString&, const QString& oper,
                                                   const QString& date, const QString&, const QDate& limit,
                                                   QChar mode) {
            steps << "valid";
            arguments << extra + '|' + oper + '|' + date + '|' + limit.toString(Qt::ISODate) + '|' + mode;
        };
        // At login the int mode arrives as 1.
        bindings().salesDailyReportDialog = [this](const QString& oper, const QString& date, int mode) {
            steps << "daily";
            arguments << oper + '|' + date + '|' + QString::number(mode);
        };
    }

    // Each time the code under test builds the form, the factory logs the name and keeps a
    // pointer. A second opening therefore shows up as a second entry in `windows`. `fields` are
    // the grid fields the fake form offers.
    void registerWarning(const QString& name, const QStringList& fields = {}) {
        // name and fields are captured by value because the factory is called after this method
        // returns.
        bindings().forms.add({name}, [this, name, fields] {
            auto form = std::make_unique<FakeWarningForm>(name, fields);
            steps << name;
            windows << form.get();
            return form;
        });
    }
    void registerEveryWarning() {
        for (const WarningWindowRow& row : warningWindows)
            registerWarning(row.instance);
    }
    // Besides every row switch, this turns on PF10, AutoValidDateWarn and DayRptOnLog, so one run
    // reaches every report step too.
    void switchEverythingOn() {
        for (const WarningWindowRow& row : warningWindows)
            TSysPara.*row.warningSwitch = "Y";
        TSysPara.PF10 = "Y";
        TSysPara.AutoValidDateWarn = "Y";
        TSysPara.DayRptOnLog = "Y";
    }

    QStringList steps;
    QStringList arguments;
    // QPointer entries turn null once closeAll deletes the forms, instead of dangling.
    QList<QPointer<FakeWarningForm>> windows;
};

// PF10 is tried as empty, "N" and lowercase "y", and none of them counts as on. ProductKind '4' is
// the kind under which the car-care window can open at all, so even that window is shown to stay
// closed.
TEST_F(StartupWarningsTest, EverySwitchOffOpensNothing) {
    registerEveryWarning();
    TSysPara.ProductKind = '4';
    for (const char* pf10 : {"", "N", "y"}) {
        TSysPara.PF10 = pf10;
        shell::RunStartupWarnings();
    }
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

TEST_F(StartupWarningsTest, EverySwitchOnRunsTheStepsInOrder) {
    registerEveryWarning();
    switchEverythingOn();
    // Sets the valid-date limit one month past the login date, which is the second expected
    // argument below.
    TSysPara.InWarnMonth = "1";
    struct Case {
        QChar kind;
        bool carCare;
    };
    // Kind '4' gets the car-care window and kind '1' does not; every other step is the same.
    for (const Case c : {Case{'4', true}, Case{'1', false}}) {
        SCOPED_TRACE(c.kind.toLatin1());
        // Windows left from the first case would otherwise only be brought forward, and the second
        // case would log no steps for them.
        closeAll();
        steps.clear();
        arguments.clear();
        TSysPara.ProductKind = c.kind;
        shell::RunStartupWarnings();

        QStringList expected = {"stock", "valid"};
        for (const WarningWindowRow& row : warningWindows)
            expected << row.instance;
        if (!c.carCare)
            expected.removeAll("CarFixQryWarn_F");
        expected << "daily";
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(arguments, (QStringList{"张三|2026-01-31| and a.ComUnit_ID = '01' |N",
                                          " and a.ComUnit_ID = '01' |张三|2026-01-31|2026-02-28|N",
                                          "张三|2026-01-31|1"}));
        // The three report steps open no child form, so OpenForms holds one entry per window step:
        // 13 for kind '4' and 12 for kind '1'.
        EXPECT_EQ(TMVars::state().OpenForms.size(), expected.size() - 3);
    }
}

// The warning is first opened from the menu. The login run then finds it open, restores and
// activates it without building a second form, and asks no right again.
TEST_F(StartupWarningsTest, AnOpenWarningIsOnlyBroughtForward) {
    registerEveryWarning();
    ASSERT_TRUE(runMenuItem("NWarnClientEnd"));
    ASSERT_EQ(windows.size(), 1);
    auto* frame = qobject_cast<QMdiSubWindow*>(windows[0]->parentWidget());
    frame->showMinimized();
    // Cleared so that the final check sees only rights asked by the login run.
    rightsAsked.clear();

    TSysPara.WarnClientEnd = "Y";
    shell::RunStartupWarnings();
    EXPECT_EQ(windows.size(), 1);
    EXPECT_FALSE(frame->isMinimized());
    EXPECT_EQ(main.childArea.activeSubWindow(), frame);
    EXPECT_TRUE(rightsAsked.isEmpty());
}

TEST_F(StartupWarningsTest, AMissingRightSkipsOnlyItsWarnings) {
    registerEveryWarning();
    switchEverythingOn();
    // Refusing "CC" drops the client warnings checked here while bill and supplier warnings still
    // open, and the run still reaches the daily report last.
    refusedRights = {"CC"};
    shell::RunStartupWarnings();
    EXPECT_FALSE(steps.contains("QryClientEnd_F"));
    EXPECT_FALSE(steps.contains("QryClientGSPWarn_F"));
    EXPECT_TRUE(steps.contains("QryBillOutWarn_F"));
    EXPECT_TRUE(steps.contains("QrySupplyGSPWarn_F"));
    EXPECT_EQ(steps.last(), "daily");
}

// No form is registered for the client-end warning and the stock report binding is removed. The
// login skips both with no window and no message, while the menu item still opens a child whose
// object name is the instance name.
TEST_F(StartupWarningsTest, AWarningNotInstalledIsSkippedAtLoginButShowsThePlaceholderFromTheMenu) {
    bindings().stockWarningReport = nullptr;
    TSysPara.PF10 = "Y";
    TSysPara.WarnClientEnd = "Y";
    shell::RunStartupWarnings();
    EXPECT_TRUE(main.childArea.subWindowList().isEmpty());
    EXPECT_TRUE(messages.port.shown.isEmpty());

    ASSERT_TRUE(runMenuItem("NWarnClientEnd"));
    const QList<QMdiSubWindow*> children = main.childArea.subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->widget()->objectName(), "QryClientEnd_F");
}

TEST_F(StartupWarningsTest, TheDayCountIsKeptForTheNextWarningOfItsKind) {
    TempWorkstation workstation;
    // The local ini file seeds the day spin box with 20.
    workstation.write("APara.ini", "[LocalPara]\r\nClientBirthDays=20\r\n");
    registerWarning("QryClientBirth_F");
    TDBVar::OpenClientBirthdayReminder(nullptr);
    ASSERT_EQ(windows.size(), 1);
    auto* days = windows[0]->findChild<QSpinBox*>("eMaxDays");
    EXPECT_EQ(days->value(), 20);

    days->setValue(45);
    // Confirming writes 45 to the ini file and to TSysPara, and the next opening starts from that
    // value.
    windows[0]->findChild<QPushButton*>("btnOK")->click();
    EXPECT_TRUE(workstation.read("APara.ini").contains("ClientBirthDays=45"));
    EXPECT_EQ(TSysPara.ClientBirthDays, "45");

    // Closing first makes the second call build a new form rather than only bringing the first one
    // forward.
    closeAll();
    TDBVar::OpenClientBirthdayReminder(nullptr);
    ASSERT_EQ(windows.size(), 2);
    EXPECT_EQ(windows[1]->findChild<QSpinBox*>("eMaxDays")->value(), 45);
}

TEST_F(StartupWarningsTest, BirthdayWarningShowsTheCalendarAndHidesTheClientsPapers) {
    // Of these six fields only Client_Name, BirthDay and Tel reach the column step. The calendar
    // stays shown, and the form receives btnOK before SetGridColumns.
    registerWarning("QryClientBirth_F",
                    {"Client_Name", "Agio_Rate", "BirthDay", "GSP_No", "Tick_Level", "Tel"});
    TDBVar::OpenClientBirthdayReminder(nullptr);
    ASSERT_EQ(windows.size(), 1);
    FakeWarningForm* form = windows[0];
    EXPECT_FALSE(form->calendar->isHidden());
    EXPECT_FALSE(form->calendarLabel->isHidden());
    EXPECT_EQ(form->fieldsAtColumnStep, (QStringList{"Client_Name", "BirthDay", "Tel"}));
    EXPECT_EQ(form->calls, (QStringList{"btnOK", "SetGridColumns"}));
}

TEST_F(StartupWarningsTest, CarCareShowsOnlyWhatACallNeedsAndOnlyForCarRepair) {
    registerWarning("CarFixQryWarn_F", {"Fix_No", "Settle_Amt", "Car_No", "Worker", "Return_Date", "Remark"});
    // Kind '1' opens no window at all; kind '4' keeps four of the six fields and hides the detail.
    TSysPara.ProductKind = '1';
    TDBVar::OpenCarCareWarning(nullptr);
    EXPECT_TRUE(windows.isEmpty());

    TSysPara.ProductKind = '4';
    TDBVar::OpenCarCareWarning(nullptr);
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->fieldsAtColumnStep, (QStringList{"Fix_No", "Car_No", "Return_Date", "Remark"}));
    EXPECT_TRUE(windows[0]->detail->isHidden());
}

TEST_F(StartupWarningsTest, ReceivablesHideTheBillChangingItemsByCaption) {
    // Registered by hand so the popup can be filled before the opener sees it. The separators get
    // object names so the visible list can tell them apart.
    bindings().forms.add({"QryBillOutWarn_F"}, [this] {
        auto form = std::make_unique<FakeWarningForm>("QryBillOutWarn_F", QStringList{});
        QMenu* menu = form->popup;
        menu->addAction("查看单据(&V)");
        menu->addSeparator()->setObjectName("sepA");
        menu->addAction("隐含价格");
        menu->addAction("修改出货明细(&M)");
        menu->addSeparator()->setObjectName("sepB");
        menu->addAction("按所选内容查找\tCtrl+F");
        menu->addAction("显示所有记录");
        menu->addSeparator()->setObjectName("sepC");
        menu->addAction("导出到Excel");
        windows << form.get();
        return form;
    });
    TDBVar::OpenReceivablesWarning(nullptr);
    ASSERT_EQ(windows.size(), 1);
    QStringList shown;
    for (QAction* action : windows[0]->popup->actions()) {
        if (action->isVisible())
            shown << (action->isSeparator() ? action->objectName() : action->text());
    }
    // The opener hides items by caption. Only the first item, the separator after it and the last
    // item stay visible, and the separators left between hidden items disappear as well.
    EXPECT_EQ(shown, (QStringList{"查看单据(&V)", "sepA", "导出到Excel"}));
    EXPECT_TRUE(windows[0]->detail->isHidden());
}

// The menu ignores the login switches: with both report switches "N" and InWarnMonth empty, both
// reports still run in mode 'Y', and the limit lies three months on.
TEST_F(StartupWarningsTest, TheMenuRunsTheWarningReportsWhateverTheLoginSwitches) {
    TSysPara.PF10 = "N";
    TSysPara.AutoValidDateWarn = "N";
    TSysPara.InWarnMonth = "";
    EXPECT_TRUE(runMenuItem("NWarn"));
    EXPECT_TRUE(runMenuItem("NValidDateWarn"));
    EXPECT_EQ(steps, (QStringList{"stock", "valid"}));
    EXPECT_EQ(arguments, (QStringList{"张三|2026-01-31| and a.ComUnit_ID = '01' |Y",
                                      " and a.ComUnit_ID = '01' |张三|2026-01-31|2026-04-30|Y"}));
}

TEST_F(StartupWarningsTest, DataClearingIsOnlyForTheDatabaseServer) {
    QStringList cleared;
    // The lambda logs the caption with the mode character appended.
    bindings().clearDatabase = [&cleared](const QString& caption, QChar mode) { cleared << caption + mode; };
    // ComputerName differs from Server, so the menu shows the refusal text and never calls
    // clearDatabase.
    TrSetup.ComputerName = "desk2";
    TrSetup.Server = "server1";
    messages.port.answer(ui::AnswerOk);
    runMenuItem("NClearDB");
    EXPECT_TRUE(cleared.isEmpty());
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text,
              "对不起，基于安全的考虑，客户端不能执行此操作，请在服务器上执行！");

    // With both names equal, the clearing runs once in mode 'M'.
    TrSetup.Server = "desk2";
    runMenuItem("NClearDB");
    EXPECT_EQ(cleared, QStringList{"数据清理(清库)M"});
    TrSetup.Server.clear();
    TrSetup.ComputerName.clear();
}

} // namespace
