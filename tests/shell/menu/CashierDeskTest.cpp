// The cashier desk: the outbound bill form in cashier mode, modal over the
// whole screen, with the walk-in client of the unit as its client.

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "shell/menu/FakeCashierDesk.h"
#include "shell/menu/MenuFixture.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

namespace {

// The fixture points the shared connection at a temporary database, permits outbound bills, makes
// "01" the current unit and creates the aClient table that the menu writes the walk-in client
// into.
class CashierDeskTest : public MenuFixture {
  protected:
    CashierDeskTest() {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        TSysPara.PermitOut = "Y";
        TDBVar::state().CurComUnit_ID = "01";
        database.exec("create table aClient (ComUnit_ID varchar(10), Client_ID varchar(20), "
                      "Client_Name varchar(60), ClientType_ID varchar(5), C_Abbr varchar(20), "
                      "Code_Status varchar(10))");
    }
    // The shared connection is cleared in the destructor body, which runs before the database
    // member is destroyed, so no later code reaches a dropped database.
    ~CashierDeskTest() override { TMVars::state().Connection = {}; }

    // The desk form; client is what it shows before the menu fills it.
    void installDesk(const QString& client) {
        // Registered under the class name TOutMemo_F; the client is captured by value, and each
        // desk built writes into the fixture's seen record.
        bindings().forms.add({"TOutMemo_F"},
                             [this, client] { return std::make_unique<FakeCashierDesk>(seen, client); });
    }
    int walkInClients() {
        return database.committedValue("select count(*) from aClient where Client_ID='gr001'").toInt();
    }

    TempDatabase database;
    TempWorkstation ws;
    CashierDeskSeen seen;
};

TEST_F(CashierDeskTest, TheDeskOpensModallyInCashierModeWithTheWalkInClient) {
    // A unit id that holds a quote: the check of the stored ComUnit_ID further down shows the
    // insert keeps the quote intact.
    TDBVar::state().CurComUnit_ID = "0'1";
    installDesk({});

    ASSERT_TRUE(runMenuItem("NPosOut"));

    EXPECT_EQ(rightsAsked, QStringList{"BD"});
    EXPECT_EQ(seen.kindAtCreation, QChar('N'));
    EXPECT_EQ(seen.posMode, "Y");
    EXPECT_EQ(seen.billType, "1");
    EXPECT_EQ(seen.calls, (QStringList{"btnAdd", "SetPosFace", "ApplyPosFaceSet"}));
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.frameless);
    EXPECT_TRUE(seen.maximised);
    EXPECT_EQ(seen.shownParts, (QStringList{"pCharge", "lPosSaleTitle", "NPosFaceSet"}));
    // The title sits 60 to the right of btnExit's right edge: 10 + 80 = 90, plus 60 gives x 150,
    // at y 13.
    EXPECT_EQ(seen.titlePlace, QPoint(10 + 80 + 60, 13));
    EXPECT_EQ(seen.client, "gr001");
    EXPECT_EQ(seen.clientName, "普通个人客户");
    EXPECT_TRUE(TMVars::state().OpenForms.isEmpty()) << "the desk is no open child window";
    EXPECT_EQ(database.committedValue("select ComUnit_ID from aClient where Client_ID='gr001'").toString(),
              "0'1");

    ASSERT_TRUE(runMenuItem("NPosOut"));
    EXPECT_EQ(walkInClients(), 1) << "the walk-in client is made once";
}

TEST_F(CashierDeskTest, AClientTheDeskBringsIsKept) {
    // A desk that comes with c001 keeps it, and the client name stays empty because the menu fills
    // in nothing.
    installDesk("c001");

    ASSERT_TRUE(runMenuItem("NPosOut"));

    EXPECT_EQ(seen.client, "c001");
    EXPECT_EQ(seen.clientName, "");
}

TEST_F(CashierDeskTest, WithoutTheBillFormTheUserIsToldOnce) {
    messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(runMenuItem("NPosOut"));

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    // With no desk registered the menu stops before it makes the walk-in client.
    EXPECT_EQ(walkInClients(), 0);
}

} // namespace
