// The client, supplier, money and record procedures on the embedded engine,
// called as their forms call them: what each numbers, writes and keeps, the
// member-card top-up's refusals, the callers dropped first when the
// procedures are replaced, and the SQL Server texts no engine here can run.

#include "support/ChainDatabase.h"

#include "schema/render/ProcedureText.h"
#include "schema/upgrade/ChainObjectSteps.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// P_ACLIENT's parameters in their order; the forms pass the empty date and
// zeros where they have nothing.
const QStringList clientParameters =
    QString(
        "ACTIONCMD COMUNIT_ID CLIENTTYPE_ID CLIENT_ID CLIENT_NAME TEL LINKMAN_NAME POST_ADDR E_MAIL FAX"
        " POSTNO REMARK SEX BIRTHDAY IDCARD LEAGUER_CARD ENROLLMENT_ID ENROLLMENTBEG_DATE ENROLLMENTEND_DATE"
        " EDUDEGREE_ID METIER_ID FAMILYSTRUCTRUE_ID FAMILYMINCLUDE_ID PROVINCE_ID CITY_ID INPUT_DATE"
        " INPUT_MAN1 C_ABBR C_SELLER CLIENT_BANK BANK_ACCNO TICK_LEVEL TICK_AMT PERMIT_NO LICENSE_NO"
        " PERMIT_DATE AUDIT_TABLENO STARTCO_DATE AGIO_RATE SHOULDGET_AMT CHEQUE_ODD WEB_ADDR CARDTYPE_ID"
        " CAR_TYPE CAR_NO MOBILE BALANCEMODE_ID RECEIVE_MAN AIM_ADDR PACT_PREFIX CLIENT_PROPERTY UN_INVOICE"
        " CERTIFITYPE_ID GSPEND_DATE PERMITEND_DATE GSP_NO LICENSEEND_DATE BIRTH_CAL CLIENT_KIND CLIENT_COM"
        " CLIENT_DUTY ILL_HIS LAW_MAN BIZ_RANGE")
        .split(' ');

// Builds a select on P_ACLIENT that passes every parameter of clientParameters, in order and
// quoted. A name missing from values gets a fallback: names ending in DATE, and BIRTHDAY, get
// '1900-01-01'; money, rate, odd and type names get '0'; everything else gets ''. For example,
// TICK_AMT falls back to '0', CLIENTTYPE_ID to '0' (it ends in TYPE_ID), PERMIT_DATE to
// '1900-01-01' and CLIENT_NAME to ''.
QString clientCall(const QMap<QString, QString>& values) {
    static const QRegularExpression date("DATE$|^BIRTHDAY$");
    // BALANCEMODE_ID is listed by itself because it has no suffix the other alternatives catch.
    static const QRegularExpression number("_AMT$|_RATE$|_ODD$|TYPE_ID$|^BALANCEMODE_ID$");
    QStringList arguments;
    for (const QString& name : clientParameters) {
        const QString fallback = date.match(name).hasMatch()     ? "1900-01-01"
                                 : number.match(name).hasMatch() ? "0"
                                                                 : "";
        // Numbers are quoted too, so every argument reaches the procedure as a string literal.
        arguments << "'" + values.value(name, fallback) + "'";
    }
    // P_ACLIENT is selectable, so it is called with select * rather than EXECUTE PROCEDURE.
    return "select * from P_ACLIENT(" + arguments.join(", ") + ")";
}

// Runs a selectable call the way the save batches do ("... into RltNo"
// inside a block) and gives back what it handed back.
QString callInBlock(ChainDatabase& db, const QString& select) {
    // An execute block has no result set to read here. The value is parked in a USER_SESSION
    // context variable, and the next query on the same connection reads it back.
    db.exec("execute block as declare RltNo varchar(20); begin " + select +
            " into :RltNo; rdb$set_context('USER_SESSION', 'RLTNO', :RltNo); end");
    return db.scalar("select rdb$get_context('USER_SESSION', 'RLTNO') from rdb$database");
}

// The count must be exactly one. A condition that matches no rows fails, and so does a duplicate
// row.
bool oneRowWhere(ChainDatabase& db, const QString& table, const QString& condition) {
    return db.scalar("select count(*) from " + table + " where " + condition) == "1";
}

// Shared insert prefix. Each fixture appends a seven-value tuple: unit, type, client code, card,
// card status, added amount, remaining amount.
const QString clientRow =
    "insert into aClient (ComUnit_ID, ClientType_ID, Client_ID, Leaguer_Card, Card_Status, "
    "CardAdd_Amt, CardRemain_Amt) values ";

} // namespace

// Only U1's type-01 codes set the next number. Its highest six-digit tail is 000003, so the result
// is 01000004. U2's 01000008 and type 02's 02000009 would push the number higher if they counted,
// and the preview 01000001 passed in is ignored.
TEST(ClientProcedures, AddNumbersTheClientAndOpensItsCard) {
    ChainDatabase db;
    for (const char* row :
         {"('U1', '01', '01000003', '', 'Y', 0, 0)", "('U1', '01', 'gr001', '', 'Y', 0, 0)",
          "('U1', '01', 'matebad001', '', 'Y', 0, 0)", "('U1', '02', '02000009', '', 'Y', 0, 0)",
          "('U2', '01', '01000008', '', 'Y', 0, 0)"})
        db.exec(clientRow + row);
    // The code on the form was a preview; the procedure numbers again.
    EXPECT_EQ(callInBlock(db, clientCall({{"ACTIONCMD", "A"},
                                          {"COMUNIT_ID", "U1"},
                                          {"CLIENTTYPE_ID", "01"},
                                          {"CLIENT_ID", "01000001"},
                                          {"CLIENT_NAME", "N1"},
                                          {"LEAGUER_CARD", "K9"}})),
              "01000004");
    // The new row also gets an active card status, zero card amounts and a code status, although
    // the call passed none of these.
    EXPECT_TRUE(
        oneRowWhere(db, "aClient",
                    "ComUnit_ID = 'U1' and Client_ID = '01000004' and ClientType_ID = '01' and "
                    "Client_Name = 'N1' and Leaguer_Card = 'K9' and Card_Status = 'Y' and CardAdd_Amt = 0 "
                    "and CardRemain_Amt = 0 and Code_Status = '使用'"));
    // Five fixture rows plus exactly one new row; a second written row would make this 7.
    EXPECT_EQ(db.scalar("select count(*) from aClient"), "6");
}

// Fields with kept set must still hold their added value after the edit. The others must take the
// edited value.
TEST(ClientProcedures, EditKeepsTheStoredFieldsAndDeleteRemovesOnlyThatClient) {
    struct Field {
        const char* parameter;
        const char* column;
        const char* added;
        const char* edited;
        bool kept;
    };
    const Field fields[] = {
        {"CLIENT_NAME", "Client_Name", "N1", "N2", false},
        {"LEAGUER_CARD", "Leaguer_Card", "K1", "K2", false},
        {"AGIO_RATE", "Agio_Rate", "0.9", "0.8", false},
        {"BIZ_RANGE", "Biz_Range", "B1", "B2", false},
        {"CLIENTTYPE_ID", "ClientType_ID", "01", "02", true},
        {"INPUT_DATE", "Input_Date", "2008-03-01", "2009-04-02", true},
        {"INPUT_MAN1", "Input_Man1", "M1", "M2", true},
        {"TICK_AMT", "Tick_Amt", "5", "6", true},
        {"PERMIT_NO", "Permit_No", "P1", "P2", true},
        {"PERMIT_DATE", "Permit_Date", "2008-01", "2009-01", true},
        {"AUDIT_TABLENO", "Audit_TableNo", "T1", "T2", true},
        {"SHOULDGET_AMT", "ShouldGet_Amt", "7", "8", true},
        {"CHEQUE_ODD", "Cheque_Odd", "9", "10", true},
    };
    ChainDatabase db;
    // added names no CLIENT_ID, so '' is passed and the procedure numbers the first U1 type-01
    // client 01000001. That is the code edited then targets.
    QMap<QString, QString> added{{"ACTIONCMD", "A"}, {"COMUNIT_ID", "U1"}};
    QMap<QString, QString> edited{{"ACTIONCMD", "E"}, {"COMUNIT_ID", "U1"}, {"CLIENT_ID", "01000001"}};
    for (const Field& field : fields) {
        added[field.parameter] = field.added;
        edited[field.parameter] = field.edited;
    }
    // ASSERT rather than EXPECT, because the edit and delete below only make sense against this
    // code.
    ASSERT_EQ(callInBlock(db, clientCall(added)), "01000001");
    // What the card forms keep is no part of the client form's edit.
    db.exec("update aClient set Card_Status = 'N', CardRemain_Amt = 30");
    // A client with the same code in another unit. The edit and the delete must both filter by
    // unit, or they reach this row as well.
    db.exec(clientRow + "('U2', '01', '01000001', 'K1', 'Y', 0, 0)");
    EXPECT_EQ(callInBlock(db, clientCall(edited)), "01000001");
    for (const Field& field : fields) {
        SCOPED_TRACE(field.parameter);
        // Each value is matched in its quoted text form. For example, TICK_AMT must still be 5
        // although the edit passed 6, while CLIENT_NAME must now be N2.
        EXPECT_TRUE(oneRowWhere(db, "aClient",
                                QString("ComUnit_ID = 'U1' and %1 = '%2'")
                                    .arg(field.column, field.kept ? field.added : field.edited)));
    }
    // The card status and remaining balance set outside the form survive the edit.
    EXPECT_TRUE(
        oneRowWhere(db, "aClient", "ComUnit_ID = 'U1' and Card_Status = 'N' and CardRemain_Amt = 30"));
    // The other unit's row keeps its null name and its card K1, so the edit touched only U1.
    EXPECT_TRUE(
        oneRowWhere(db, "aClient", "ComUnit_ID = 'U2' and Client_Name is null and Leaguer_Card = 'K1'"));

    // The same argument map with action D. The delete also hands back the client code.
    edited["ACTIONCMD"] = "D";
    EXPECT_EQ(callInBlock(db, clientCall(edited)), "01000001");
    // After the delete, the U2 client with the same code must still be there for this query to
    // read U2.
    EXPECT_EQ(db.scalar("select ComUnit_ID from aClient"), "U2");
}

// The fixture supplier holds code 0300004 and self code 12005. The call passes the form's previews
// 0300001 and 12001.
TEST(SupplierProcedure, AddMakesBothCodesAndOtherActionsDoNothing) {
    ChainDatabase db;
    db.exec("insert into cComUnit (ComUnit_ID) values ('U1')");
    db.exec(
        "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, Supplier_Level, SupplyType_ID, Province_ID, "
        "SupplySelf_ID) values ('U1', '0300004', '03', '1', '2', '12005')");
    // The codes passed are the form's previews; 55 is the payable balance.
    const auto call = [](const QString& action) {
        return "EXECUTE PROCEDURE P_CSUPPLIERCOM('" + action +
               "', 'U1', '0300001', 'S1', 0, '', '', '', '', '', '', '', '', '', '', '', '', '', 0, '', '', "
               "'1900-01-01', '', 'M0', '2008-03-06', '', 55, '03', '', '', '1', '2', '12001', '1900-01-01', "
               "'1900-01-01', '1900-01-01', '', '1900-01-01');";
    };
    // None of these actions may add a row; the one fixture row must still be the only one.
    for (const char* action : {"E", "D", "X"})
        db.exec(call(action));
    EXPECT_EQ(db.scalar("select count(*) from cSupplierCom"), "1");
    db.exec(call("A"));
    // Add numbers past the fixture, ignoring the previews: 0300004 becomes 0300005 and 12005
    // becomes 12006. The 55 passed in is not stored, so ShouldPay_Amt stays null.
    EXPECT_TRUE(
        oneRowWhere(db, "cSupplierCom",
                    "SupplierCom_ID = '0300005' and SupplySelf_ID = '12006' and SupplierCom_Name = 'S1' and "
                    "Code_Status = '使用' and ShouldPay_Amt is null"));
}

TEST(ShouldGetProcedure, AddNumbersInTheUnitAndEditChangesOnlyAKnownRow) {
    ChainDatabase db;
    // U1 holds receivable 3 on bill B1. U2 holds 9, a number that exists only in the other unit.
    db.exec(
        "insert into aShouldGet (ComUnit_ID, GetOrder_ID, sGet_Amt, OutListNo) values ('U1', 3, 10, 'B1')");
    db.exec("insert into aShouldGet (ComUnit_ID, GetOrder_ID, sGet_Amt) values ('U2', 9, 10)");
    // The key is passed unquoted. The amount is passed twice, and the second position ends up in
    // sReal_Amt, as the last check shows.
    const auto call = [&db](const QString& action, const QString& key, const QString& amount) {
        db.exec("EXECUTE PROCEDURE P_ASHOULDGET('" + action + "', 'U1', " + key +
                ", 'C1', 'Q1', '2008-03-05', '" + amount + "', 'R1', '1', '" + amount +
                "', 'H1', 'M1', '2008-03-06', 'B2', 0, 'N', -1, 'S1')");
    };
    // Add ignores the key 77 and numbers from U1's own highest, 3 + 1 = 4. U2's 9 would give 10 if
    // it counted.
    call("A", "77", "40");
    EXPECT_TRUE(
        oneRowWhere(db, "aShouldGet",
                    "ComUnit_ID = 'U1' and GetOrder_ID = 4 and sGet_Amt = 40 and Get_ComName = 'C1' and "
                    "OutListNo = 'B2' and RidMark = 'N' and ComeNo = -1 and Cs_Seller = 'S1' and "
                    "Input_Man = 'M1'"));
    // A snapshot of every row, in both units, as order:amount, taken before the two edits that
    // must change nothing.
    const QString before = db.scalar("select list(GetOrder_ID || ':' || sGet_Amt, ',') from "
                                     "(select * from aShouldGet order by ComUnit_ID, GetOrder_ID)");
    // Number 5 does not exist in U1, and number 9 exists only in U2. Neither edit may write
    // anything, so the list stays as it was.
    call("E", "5", "60");
    call("E", "9", "60");
    EXPECT_EQ(db.scalar("select list(GetOrder_ID || ':' || sGet_Amt, ',') from "
                        "(select * from aShouldGet order by ComUnit_ID, GetOrder_ID)"),
              before);
    // An edit of U1's real row 3 sets both amounts to 70, while OutListNo keeps B1 although B2 was
    // passed.
    call("E", "3", "70");
    // The bill a receivable belongs to is not the edit's to change.
    EXPECT_TRUE(oneRowWhere(db, "aShouldGet",
                            "ComUnit_ID = 'U1' and GetOrder_ID = 3 and sGet_Amt = 70 and sReal_Amt = 70 and "
                            "Get_ComName = 'C1' and Cs_Seller = 'S1' and OutListNo = 'B1'"));
}

TEST(CardTopUp, CreditsTheOneUsableHolderOrRefusesAndWritesNothing) {
    struct TopUp {
        const char* name;
        const char* card;
        const char* refusal; // empty: accepted
        const char* credited;
    };
    // Every fixture client starts at 50 added and 20 remaining. An accepted top-up of 100 turns
    // exactly its holder into 150 and 120.
    const TopUp cases[] = {
        {"one holder", "K1", "", "C1"},
        {"one usable holder beside a disabled one", "K4", "", "C5"},
        {"a card held only in another unit", "K5", "会员卡号不正确！", ""},
        {"a disabled card", "K2", "此会员卡已禁用！", ""},
        {"a card with two usable holders", "K3", "会员卡号重复，不能充值！", ""},
    };
    for (const TopUp& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh database for each case, so an earlier case's writes cannot change a later one's
        // counts.
        ChainDatabase db;
        for (const char* row :
             {"('U1', '01', 'C1', 'K1', 'Y', 50, 20)", "('U1', '01', 'C2', 'K2', 'N', 50, 20)",
              "('U1', '01', 'C3', 'K3', 'Y', 50, 20)", "('U1', '01', 'C4', 'K3', 'Y', 50, 20)",
              "('U1', '01', 'C5', 'K4', 'Y', 50, 20)", "('U1', '01', 'C6', 'K4', 'N', 50, 20)",
              "('U2', '01', 'C7', 'K5', 'Y', 50, 20)"})
            db.exec(clientRow + row);
        // Numbered over the whole table: another unit's top-up counts.
        db.exec(
            "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
            "values (7, 'U2', 'K5', 10, '2008-01-01', 'M0')");
        // The leading 0 is the ListNo argument. The check below shows it is replaced by the
        // table-wide next number.
        const QString call =
            QString(" EXECUTE PROCEDURE  P_aCardInAmt (0,'U1','%1','100','0.9','2008-03-05','M1',"
                    "'R1' ) ; ")
                .arg(c.card);
        schema::QtSqlRunner runner(db.database.connection());
        // A refusal raises an exception, so exec returns false and lastError carries its message.
        const bool accepted = runner.exec(call);
        EXPECT_EQ(accepted, QString(c.refusal).isEmpty()) << runner.lastError().toStdString();
        // In an accepted case the refusal text is empty, and any error text contains it, so this
        // line only constrains refused cases.
        EXPECT_TRUE(runner.lastError().contains(c.refusal)) << runner.lastError().toStdString();
        // An accepted top-up is numbered 8, one past U2's 7. A refused one leaves only the fixture
        // row, so nothing was written.
        EXPECT_EQ(db.scalar("select list(ListNo || ':' || Leaguer_Card, ',') from aCardInAmt"),
                  accepted ? QString("7:K5,8:") + c.card : QString("7:K5"));
        // The list is empty when refused. When accepted it holds exactly the one usable holder; in
        // the K4 case that is C5 and not the disabled C6.
        EXPECT_EQ(db.scalar("select list(Client_ID, ',') from aClient where CardAdd_Amt = 150 and "
                            "CardRemain_Amt = 120"),
                  c.credited);
        // Seven fixture clients. Crediting one leaves six at the starting amounts, and a refusal
        // leaves all seven.
        EXPECT_EQ(db.scalar("select count(*) from aClient where CardAdd_Amt = 50 and CardRemain_Amt = 20"),
                  accepted ? "6" : "7");
    }
}

TEST(StocktakingProcedure, ThreeLinesOfANewStocktakingShareItsNumber) {
    ChainDatabase db;
    // U1 has List_No 5 on a number from an earlier day. U2 already holds the number a new U1
    // stocktaking on 2008-03-05 would get.
    db.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No) values ('U1', 5, '080301001', 1)");
    db.exec("insert into aCheck (ComUnit_ID, List_No, Chk_No, Row_No) values ('U2', 9, '080305001', 4)");
    QString number;
    for (const char* goods : {"M1", "M2", "M3"}) {
        // The fourth argument is the stocktaking number. It is empty on the first line, which
        // makes the procedure choose one.
        const QString returned = callInBlock(db, " select * from P_ACHECK('A', 'U1', 0,'" + number +
                                                     "','2008-03-05', '1','K1', 'M0',"
                                                     "'2008-03-06','R1', 0, '" +
                                                     goods + "','4','3', 'RR','B1','2009-01')");
        // The first line's returned number is passed on the next two lines, which must hand the
        // same number back.
        if (number.isEmpty())
            number = returned;
        EXPECT_EQ(returned, number);
    }
    // The expected number equals U2's existing one, so another unit's number does not make U1 move
    // on to the next number.
    EXPECT_EQ(number, "080305001");
    EXPECT_EQ(
        db.scalar("select list(List_No || ':' || Row_No || ':' || Material_ID, ',') from "
                  "(select * from aCheck where ComUnit_ID = 'U1' and Chk_No = '080305001' order by Row_No)"),
        "6:1:M1,7:2:M2,8:3:M3");
}

TEST(RecordProcedures, EachInsertsWithItsNextKey) {
    struct Insert {
        const char* name;
        QStringList fixture;
        QString call;
        QString check;
    };
    // Two cases number over the whole table and two within the unit. aMateGroup goes from U2's 4
    // to 5, and aClientVisit from U2's 6 to 7. aMateFlow goes from U1's 2 to 3, ignoring U2's 9,
    // and rSalePrize from U1's 1 to 2, ignoring U2's 5.
    const Insert cases[] = {
        {"goods group: over the whole table",
         {"insert into aMateGroup (List_No, ComUnit_ID) values (4, 'U2')"},
         " EXECUTE PROCEDURE P_aMateGroup('G1','M1','U1','C1','D1','2.5','P1','3' ); ",
         "List_No = 5 and MateGroup_Name = 'G1' and ComUnit_ID = 'U1' and Flow_Fee = 2.5 and Mate_Num = 3"},
        {"goods flow: within the unit",
         {"insert into aMateFlow (ComUnit_ID, List_No) values ('U1', 2)",
          "insert into aMateFlow (ComUnit_ID, List_No) values ('U2', 9)"},
         " EXECUTE PROCEDURE  P_aMateFlow( 'A','U1',0,'2008-03-01','C1','M1','D1','1,2','4','2.5','P1','Y',"
         "'M0','2008-03-06','R1' ) ;",
         "ComUnit_ID = 'U1' and List_No = 3 and Material_ID = 'M1' and Flow_Num = 4 and Flow_Status = 'Y'"},
        {"client visit: over the whole table",
         {"insert into aClientVisit (ComUnit_ID, List_No) values ('U2', 6)"},
         " EXECUTE PROCEDURE  P_aClientVisit ('A','U1',0,'C1','V1','2009-01-01','2009-02-01','1900-01-01',"
         "'1900-01-01','1900-01-01','1900-01-01','S1','P1','A1','2008-04-01','是','R1','2008-03-05','M0',"
         "'2008-03-06' ) ;",
         "ComUnit_ID = 'U1' and List_No = 7 and Client_ID = 'C1' and Is_ReVisit = '是' and Input_Man = 'M0'"},
        {"salesperson commission: within the unit",
         {"insert into rSalePrize (ComUnit_ID, ListNo) values ('U1', 1)",
          "insert into rSalePrize (ComUnit_ID, ListNo) values ('U2', 5)"},
         " EXECUTE PROCEDURE P_RSALEPRIZE('A', 'U1', 0, 'S1','2008-03-01','2008-03-02','C1','M1','2','3','0',"
         "'1','0','0','0','5','0','5','S1','L1','1900-01-01','0','R1','M0','2008-03-06','N','0.1','0');",
         "ComUnit_ID = 'U1' and ListNo = 2 and C_Seller = 'S1' and Real_Amt = 5 and Mate_PrizePer = 0.1"},
    };
    for (const Insert& c : cases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        for (const QString& row : c.fixture)
            db.exec(row);
        // The table is the third space-separated word of the first fixture, so each first fixture
        // must begin with "insert into <table> ".
        const QString table = c.fixture.first().section(' ', 2, 2);
        db.exec(c.call);
        // The call adds exactly one row to the fixtures.
        EXPECT_EQ(db.scalar("select count(*) from " + table), QString::number(c.fixture.size() + 1));
        EXPECT_TRUE(oneRowWhere(db, table, c.check));
    }
}

TEST(RecordProcedures, AVisitEditKeepsItsEntryAndTouchesOnlyItsRow) {
    ChainDatabase db;
    db.exec("insert into aClientVisit (ComUnit_ID, List_No, Visit_Mode, Input_Man, Input_Date) values "
            "('U1', 7, 'V0', 'M0', '2008-03-06')");
    db.exec("insert into aClientVisit (ComUnit_ID, List_No, Visit_Mode) values ('U2', 7, 'V0')");
    // The edit passes M9 and 2009-01-01 where the entry man and date go. The check shows the
    // stored M0 and 2008-03-06 are kept.
    db.exec(" EXECUTE PROCEDURE  P_aClientVisit ('E','U1',7,'C2','V2','1900-01-01','1900-01-01','1900-01-01',"
            "'1900-01-01','1900-01-01','2009-05-01','S2','P2','A2','1900-01-01','否','R2','2008-04-05','M9',"
            "'2009-01-01' ) ;");
    EXPECT_TRUE(
        oneRowWhere(db, "aClientVisit",
                    "ComUnit_ID = 'U1' and List_No = 7 and Client_ID = 'C2' and Visit_Mode = 'V2' and "
                    "Maintain_Date = '2009-05-01' and Visit_Date = '2008-04-05' and Input_Man = 'M0' and "
                    "Input_Date = '2008-03-06'"));
    // The other unit's row with the same List_No 7 keeps its mode and its null client.
    EXPECT_TRUE(
        oneRowWhere(db, "aClientVisit", "ComUnit_ID = 'U2' and Visit_Mode = 'V0' and Client_ID is null"));
}

// Firebird refuses to drop a procedure another one calls: the callers of the
// client and receivable procedures go first, for the products that have
// them, and come back only with their own group (the clinic group of
// kestrix brings its record procedure back; ombrant has no repair group).
TEST(ClientMoneyChain, CallersAreDroppedFirstForTheirProducts) {
    struct Product {
        const char* code;
        Group group;
        QStringList callers;
        // A stand-in caller made for the test; empty where the product's
        // template already holds the real one.
        QString calls;
        const char* countAfter;
    };
    const Product products[] = {
        {"ombrant",
         Group::General,
         {"P_bSettle", "P_BCARPRE"},
         "execute procedure P_ASHOULDGET('A', 'U1', 0, 'C1', '', '1900-01-01', 0, '', 1, 0, '', '', "
         "'1900-01-01', '', 0, 'N', -1, '')",
         "0"},
        {"kestrix", Group::Drug, {"P_gRecHis"}, "", "1"},
    };
    for (const Product& p : products) {
        SCOPED_TRACE(p.code);
        ChainDatabase db(p.group);
        for (const QString& caller : p.callers) {
            if (!p.calls.isEmpty())
                db.exec("create procedure " + caller + " as declare R varchar(12); begin " + p.calls +
                        "; end");
        }
        schema::QtSqlRunner runner(db.database.connection());
        schema::Upgrade upgrade{runner, schema::DbKind::Firebird, p.code, Products::Kind(p.code)};
        // This step replaces the called procedures, so it can only succeed if each caller was
        // dropped first.
        EXPECT_TRUE(schema::createFbProcedures(upgrade, schema::ProcedureStep::FbProcedures))
            << runner.lastError().toStdString();
        // Firebird stores unquoted procedure names upper-cased, so the lookup upper-cases the
        // caller.
        for (const QString& caller : p.callers)
            EXPECT_EQ(db.scalar("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = '" +
                                caller.toUpper() + "'"),
                      p.countAfter)
                << caller.toStdString();
    }
}

// No SQL Server engine runs here: its statements are read as text.
TEST(ClientMoneySqlServer, ClientCodesSkipTheReservedCodesAndTopUpsRollBackOnEachRefusal) {
    const QString client = schema::procedureText(schema::DbKind::SqlServer, "P_aClient");
    // The next counter is the highest six-character tail plus one, within unit and type. It skips
    // the two reserved codes and any code of six characters or fewer.
    EXPECT_TRUE(client.contains(QRegularExpression(
        R"(max\(right\(Client_ID, 6\)\) \+ 1 from aClient\s+where ComUnit_ID = @ComUnit_ID and )"
        R"(ClientType_ID = @ClientType_ID\s+and Client_ID <> 'gr001' and Client_ID <> 'matebad001' and )"
        R"(len\(Client_ID\) > 6\s)")));
    // Pads the counter to six digits behind the type. For example, type 01 with counter 4 gives
    // 01000004, and with no rows isnull makes the counter 1, giving 01000001.
    EXPECT_TRUE(client.contains(QRegularExpression(
        R"(set @Client_ID = @ClientType_ID \+ right\('000000' \+ convert\(varchar\(6\), isnull\(@Counter, 1\)\), 6\))")));
    // A caller's card number stays; only an empty one is made here.
    EXPECT_TRUE(client.contains(QRegularExpression(R"(if isnull\(@Leaguer_Card, ''\) = ''\s+begin)")));

    const QString topUp = schema::procedureText(schema::DbKind::SqlServer, "P_aCardInAmt");
    // ASSERT_GT 0 requires the insert to be found. Each refusal must come before it, so a refused
    // top-up rolls back before any row is written.
    const qsizetype insert = topUp.indexOf("insert into aCardInAmt");
    ASSERT_GT(insert, 0);
    for (const char* refusal : {"会员卡号不正确！", "此会员卡已禁用！", "会员卡号重复，不能充值！"}) {
        SCOPED_TRACE(refusal);
        // Each refusal must be its own block: roll back, raise the message with severity 16, then
        // return.
        const QRegularExpressionMatch m =
            QRegularExpression(
                QString(R"(begin\s+rollback tran\s+raiserror\(N'%1', 16, 1\)\s+return\s+end)").arg(refusal))
                .match(topUp);
        ASSERT_TRUE(m.hasMatch());
        EXPECT_LT(m.capturedStart(), insert);
    }
    // The holders are counted under a lock kept to the commit, and a credit
    // that reached no balance undoes the top-up row.
    EXPECT_TRUE(topUp.contains(QRegularExpression(
        R"(count\(case when Card_Status = 'Y' then 1 end\)\s+from aClient with \(UPDLOCK, HOLDLOCK\) where )")));
    // After the insert, the balance update is limited to active cards. If it touches no row, the
    // disabled-card refusal rolls back the whole transaction, top-up row included, before the
    // commit.
    EXPECT_TRUE(topUp.contains(
        QRegularExpression(R"(and Card_Status = 'Y'\s+if @@rowcount = 0\s+begin\s+rollback tran\s+)"
                           R"(raiserror\(N'此会员卡已禁用！', 16, 1\)\s+return\s+end\s+commit tran)")));
}
