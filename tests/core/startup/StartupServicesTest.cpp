/*
 * Runs the startup services against the test database from ServicesFixture: system parameters, the
 * program version check, clearing a client's points, a bill's invoice numbers, the walk-in client,
 * the invoice list number, audit states and valid dates. The fixture fixes the version, the login
 * date and the clock so that stored texts can be compared exactly. param reads one sPaEx value.
 * Message boxes are answered from a script queued before each call that shows them.
 */
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/AuditStates.h"
#include "core/services/ClientServices.h"
#include "core/services/InvoiceServices.h"
#include "core/services/ValidDates.h"
#include "core/sql/SqlExec.h"
#include "core/startup/ProgramVersion.h"
#include "core/startup/SystemParameters.h"
#include "platform/ui/Application.h"
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"
#include "support/RecordingShell.h"
#include "support/ServicesFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class StartupServices : public ServicesFixture {
  protected:
    StartupServices() {
        TrSetup.Version = "v7.6.0";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
    }
    // Returns the Para_Name stored for the key in sPaEx.
    QString param(const QString& key) {
        return committedText("select Para_Name from sPaEx where Para_ID = '" + key + "'");
    }
    // A fixed time, so the version and log texts carry 2006-01-20 08:30:00.
    FixedClock clock{QDateTime(QDate(2006, 1, 20), QTime(8, 30, 0))};
};

} // namespace

// Values come from sPaEx rows and sPara columns. The doubled apostrophe comes back single, and the
// blanks around PF1 are trimmed into GoodsWord.
TEST_F(StartupServices, SystemParametersLoadFromTheDatabase) {
    database.exec("insert into sPaEx (Para_ID, Para_Name) values ('ViewTax', 'Y')");
    database.exec("insert into sPaEx (Para_ID, Para_Name) values ('PosTel', 'Tom''s 0571')");
    database.exec("update sPara set PF1 = ' 商品 ', PF4 = 'Y'");
    TrSetup.ProductCode = "sorvane";
    TDBVar::LoadSystemParameters();
    EXPECT_EQ(TSysPara.ViewTax, "Y");
    EXPECT_EQ(TSysPara.PosTel, "Tom's 0571");
    EXPECT_EQ(TSysPara.GoodsWord, QStringLiteral("商品"));
    EXPECT_EQ(TSysPara.PF4, "Y");

    // Closing the connection makes the next load fail. One box is shown, and the record keeps the
    // values from the last good load.
    TMVars::state().Connection.close();
    messages.port.answer(ui::AnswerOk);
    TDBVar::LoadSystemParameters();
    EXPECT_EQ(messages.port.shown.size(), 1) << "an unreadable sPaEx is reported once";
    EXPECT_EQ(TSysPara.ViewTax, "Y") << "and the record keeps what it held";
}

// With no row stored, SellerTitle takes its default. Once written through BuildExtParamWriteSql,
// the stored value wins.
TEST_F(StartupServices, SellerTitleIsKeptInTheTableWithItsDefault) {
    TrSetup.ProductCode = "sorvane";
    TDBVar::LoadSystemParameters();
    EXPECT_EQ(TSysPara.SellerTitle, QStringLiteral("业务员"));
    ASSERT_TRUE(TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql("SellerTitle", "销售员")));
    TDBVar::LoadSystemParameters();
    EXPECT_EQ(TSysPara.SellerTitle, QStringLiteral("销售员"));
}

TEST_F(StartupServices, ParameterWriterPerKind) {
    // Before DBKind becomes SQL, the writer calls P_SPAEX and copes with an apostrophe. Writing
    // the same key twice leaves the second value.
    EXPECT_TRUE(TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql("PosTitle", "Tom's")));
    EXPECT_TRUE(TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql("PosTitle", "Tom's 2")));
    EXPECT_EQ(param("PosTitle"), "Tom's 2");
    EXPECT_EQ(TDBVar::BuildExtParamWriteSql("A", "1"), " EXECUTE PROCEDURE P_SPAEX('A', '1'); ");
    TrSetup.DBKind = "SQL";
    // On SQL Server the writer counts rows with the key and chooses between insert and update.
    EXPECT_EQ(TDBVar::BuildExtParamWriteSql("A", ""),
              " if (select count(*) from sPaEx where Para_ID = 'A') = 0 "
              " insert into sPaEx(Para_ID,Para_Name) values('A','') else update sPaEx set Para_Name='' where "
              "Para_ID = 'A' ");
}

// The first check stores the running version with the computer and the time and returns false, so
// the program goes on. An older stored version is overwritten. A newer one asks to upgrade and
// ends the program whatever the answer.
TEST_F(StartupServices, ProgramVersionCheck) {
    RecordingShell shell;
    EXPECT_FALSE(TDBVar::CheckProgramVersion()) << "no version stored yet";
    EXPECT_EQ(param("Cur_VersionNo"), "v7.6.0");
    EXPECT_EQ(param("Cur_VersionComputer"), "till-1");
    EXPECT_EQ(param("Cur_VersionTime"), "2006-01-20 08:30:00");

    database.exec("update sPaEx set Para_Name = 'v7.1x.0' where Para_ID = 'Cur_VersionNo'");
    // Versions compare as plain text: "v7.1x.0" sorts before "v7.6.0" because '1' is less than
    // '6', so it counts as older.
    EXPECT_FALSE(TDBVar::CheckProgramVersion()) << "plain text order: v7.1x.0 is older";
    EXPECT_EQ(param("Cur_VersionNo"), "v7.6.0");
    EXPECT_FALSE(TDBVar::CheckProgramVersion());

    database.exec("update sPaEx set Para_Name = 'v7.7.0' where Para_ID = 'Cur_VersionNo'");
    // Yes makes one shell request and asks for termination.
    messages.port.answer(ui::AnswerYes);
    EXPECT_TRUE(TDBVar::CheckProgramVersion());
    EXPECT_TRUE(messages.port.shown.last().text.startsWith(
        QStringLiteral("必须升级到 v7.7.0 或更高版本才能继续使用，升级吗？\r\n原因：计算机：till-1 于 "
                       "2006-01-20 08:30:00 将版本升级到了 v7.7.0")));
    EXPECT_EQ(shell.requests.size(), 1);
    EXPECT_TRUE(ui::terminationRequested());
    ui::clearTerminationRequest();

    messages.port.answer(ui::AnswerNo);
    EXPECT_TRUE(TDBVar::CheckProgramVersion());
    EXPECT_EQ(shell.requests.size(), 1) << "No opens nothing but still ends the program";
    EXPECT_TRUE(ui::terminationRequested());
    // A newer stored version is left in place.
    EXPECT_EQ(param("Cur_VersionNo"), "v7.7.0");
}

// Unit "01" bills of C1 hold 30 and 12.5 points, giving a sum of 42.5. The unit "02" bill is not
// counted.
TEST_F(StartupServices, ClientPointsAreClearedOnTheLatestBill) {
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                  "Balance_Integral, Invoice_No) values ('01', 1, 1, 'O1', 'C1', 30, '')");
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                  "Balance_Integral, Invoice_No) values ('01', 2, 1, 'O2', 'C1', 12.5, '')");
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                  "Balance_Integral, Invoice_No) values ('02', 3, 1, 'O3', 'C1', 99, '')");
    // Yes confirms the clearing, and OK dismisses the success box.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_TRUE(TDBVar::ClearClientPoints("C1"));
    EXPECT_EQ(committedText("select sum(Balance_Integral) from aOutMemo where ComUnit_ID = '01'"), "0");
    // The latest bill, Order 2, absorbs the sum: 12.5 - 42.5 = -30, so unit "01" totals 0.
    EXPECT_EQ(committedText("select Balance_Integral from aOutMemo where Order_ID = 2"), "-30");
    EXPECT_EQ(committedText("select Balance_Integral from aOutMemo where Order_ID = 3"), "99");
    EXPECT_EQ(messages.port.shown.last().text, QStringLiteral(" 客户编号为C1的积分清零成功！"));
    EXPECT_EQ(committedText("select Opr_Text from sLog"),
              QStringLiteral("积分:42.5被清零   时间:2006-01-20 客户编号:C1 电脑till-1"));

    // A second clearing finds zero and says so. Answering No also returns false.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    EXPECT_FALSE(TDBVar::ClearClientPoints("C1"));
    EXPECT_EQ(messages.port.shown.last().text, QStringLiteral("积分已为零"));
    messages.port.answer(ui::AnswerNo);
    EXPECT_FALSE(TDBVar::ClearClientPoints("C1"));
}

// The points sit on a bill's first row: the latest bill's first row takes
// the whole sum, whatever lines follow it; success is claimed only for a
// change that was made.
TEST_F(StartupServices, ClearingPointsChangesTheFirstRowOfTheLatestBillOrReportsFailure) {
    // Worked cases. A sum of 40 + 5 = 45 takes Order 10 from 5 to -40. A sum of -25 + 5 = -20
    // takes it to 25. A zero sum changes nothing. A refused update leaves 5 and shows "积分清零失败".
    const struct {
        const char* name;
        QStringList rows; // Order_ID, RowNo, Balance_Integral
        bool failingUpdate;
        bool cleared;
        QString lastBox;
        QString latestFirstRow; // Balance_Integral of Order_ID 10 afterwards
    } cases[] = {
        {"latest bill of three lines",
         {"1, 1, 40", "10, 1, 5", "11, 2, 0", "12, 3, 0"},
         false,
         true,
         " 客户编号为C1的积分清零成功！",
         "-40"},
        {"negative sum brought to zero",
         {"1, 1, -25", "10, 1, 5"},
         false,
         true,
         " 客户编号为C1的积分清零成功！",
         "25"},
        {"zero sum", {"1, 1, 5", "10, 1, -5"}, false, false, "积分已为零", "-5"},
        {"failing update", {"1, 1, 40", "10, 1, 5"}, true, false, "积分清零失败", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aOutMemo");
        database.exec("delete from sLog");
        for (const QString& row : c.rows)
            database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, Balance_Integral, OutBase_No, "
                          "Client_ID2, Invoice_No) values ('01', " +
                          row + ", 'O', 'C1', '')");
        // A trigger that raises an exception before any update makes the clearing's write fail.
        if (c.failingUpdate)
            database.exec("create trigger T_NoClear for aOutMemo before update as begin "
                          "exception E_REFUSED; end");
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        // The failure shows one more box, which needs its own answer.
        if (c.failingUpdate)
            messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(TDBVar::ClearClientPoints("C1"), c.cleared);
        EXPECT_EQ(messages.port.shown.last().text, c.lastBox);
        EXPECT_EQ(committedText("select Balance_Integral from aOutMemo where Order_ID = 10"),
                  c.latestFirstRow);
        // A log row is written only when the clearing succeeded.
        EXPECT_EQ(committedText("select count(*) from sLog"), c.cleared ? "1" : "0");
        if (c.failingUpdate)
            database.exec("drop trigger T_NoClear");
    }
}

TEST_F(StartupServices, ClearingPointsNeedsTheRight) {
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                  "Balance_Integral, Invoice_No) values ('01', 1, 1, 'O1', 'C1', 30, '')");
    // With the right check refusing only "XM", clearing returns false and the row keeps its 30.
    bindings().rightCheck = [](const QString& code) { return code != QLatin1String("XM"); };
    EXPECT_FALSE(TDBVar::ClearClientPoints("C1"));
    EXPECT_EQ(committedText("select Balance_Integral from aOutMemo where Order_ID = 1"), "30");
}

// Within unit "01", bill O1's numbers are joined by ';', and F100 appears once although it also
// sits on aOutMemo. Unit "02"'s F999 is left out. An unknown or blank bill gives empty text.
TEST_F(StartupServices, InvoiceNumbersOfABillAreListedOnceEach) {
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, RowNo, OutBase_No, Client_ID2, "
                  "Balance_Integral, Invoice_No) values ('01', 1, 1, 'O1', 'C1', 0, 'F100')");
    database.exec("insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Sale_InVoiceNo) values "
                  "('01', 1, 1, 'O1', 'F100')");
    database.exec("insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Sale_InVoiceNo) values "
                  "('01', 1, 2, 'O1', 'F101')");
    database.exec("insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Sale_InVoiceNo) values "
                  "('02', 1, 1, 'O1', 'F999')");
    EXPECT_EQ(TDBVar::GetBillInvoiceNumbers("O1"), "F100;F101");
    EXPECT_EQ(TDBVar::GetBillInvoiceNumbers("O9"), "");
    EXPECT_EQ(TDBVar::GetBillInvoiceNumbers("  "), "");
}

// Calling twice leaves one gr001 row, named as the ordinary personal client.
TEST_F(StartupServices, WalkInClientIsMadeOnce) {
    TDBVar::EnsureWalkInClient();
    TDBVar::EnsureWalkInClient();
    EXPECT_EQ(committedText("select count(*) from aClient where Client_ID = 'gr001'"), "1");
    EXPECT_EQ(committedText("select Client_Name from aClient"), QStringLiteral("普通个人客户"));
}

// Each call moves the stored number on by one within the year of the fixed date: 2006000002, then
// 2006000003.
TEST_F(StartupServices, InvoiceListNumberStartsWithTheYearAndCounts) {
    TDBVar::AdvanceInvoiceListPrintNo();
    EXPECT_EQ(param("InvoiceListPrintNo"), "2006000002");
    TDBVar::AdvanceInvoiceListPrintNo();
    EXPECT_EQ(param("InvoiceListPrintNo"), "2006000003");
}

// Both rows are dated 2006-01-19, before the login date. A switch set to N keeps "已审核" (audited).
// Y turns the row to "未审核" (not audited), but only for the partners the kind names.
TEST_F(StartupServices, AuditStatesFollowTheSwitchesAndTheKind) {
    struct Case {
        const char* supplierSwitch;
        const char* clientSwitch;
        TDBVar::AuditPartners kind;
        const char* supplierState;
        const char* clientState;
    } cases[] = {
        {"N", "N", TDBVar::AuditPartners::SuppliersAndClients, "已审核", "已审核"},
        {"Y", "Y", TDBVar::AuditPartners::SuppliersAndClients, "未审核", "未审核"},
        {"Y", "Y", TDBVar::AuditPartners::Suppliers, "未审核", "已审核"},
        {"Y", "Y", TDBVar::AuditPartners::Clients, "已审核", "未审核"},
        {"N", "Y", TDBVar::AuditPartners::Suppliers, "已审核", "已审核"},
    };
    // The fake main window shows that the refresh sets no function text and shows no progress.
    FakeMainWindow mainWindow;
    for (const Case& c : cases) {
        database.exec("delete from cSupplierCom");
        database.exec("delete from aClient");
        database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, ImPower_Date, Audit_SState) "
                      "values ('01', 'S1', '2006-01-19', '已审核')");
        database.exec("insert into aClient (ComUnit_ID, Client_ID, LicenseEnd_Date, Audit_CState) "
                      "values ('01', 'C1', '2006-01-19', '已审核')");
        TSysPara.SupplierMustAudit = c.supplierSwitch;
        TSysPara.ClientMustAudit = c.clientSwitch;
        TDBVar::RefreshAuditStates(c.kind);
        EXPECT_EQ(committedText("select Audit_SState from cSupplierCom"), QString::fromUtf8(c.supplierState));
        EXPECT_EQ(committedText("select Audit_CState from aClient"), QString::fromUtf8(c.clientState));
        EXPECT_EQ(mainWindow.function, "");
        EXPECT_FALSE(mainWindow.progressShown);
    }
}

// Valid_Year counts months here. The result is the day before the date that many months on:
// 2006-01-31 plus one month gives 20060227, and plus 24 gives 20080130. With AutoValidToMonth Y
// only YYYYMM is kept. Zero months, an empty code or an unknown code leave the value untouched.
TEST_F(StartupServices, ValidDatesCountMonthsFromTheProductionDate) {
    database.exec("insert into aMaterial (Material_ID, Valid_Year) values ('M1', 1)");
    database.exec("insert into aMaterial (Material_ID, Valid_Year) values ('M24', 24)");
    database.exec("insert into aMaterial (Material_ID, Valid_Year) values ('M0', 0)");
    struct Case {
        const char* goods;
        const char* monthsOnly;
        const char* expected;
    } cases[] = {
        {"M1", "N", "20060227"}, {"M1", "Y", "200602"}, {"M24", "N", "20080130"},
        {"M0", "N", "kept"},     {"", "N", "kept"},     {"M9", "N", "kept"},
    };
    for (const Case& c : cases) {
        TSysPara.AutoValidToMonth = c.monthsOnly;
        QString valid = "kept";
        TDBVar::ComputeValidDate("2006-01-31", c.goods, valid);
        EXPECT_EQ(valid, c.expected) << c.goods << " " << c.monthsOnly;
    }
}
