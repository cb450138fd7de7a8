// The numbering procedures on the embedded engine: the number rule of each
// kind on a small fixture, numbers that must not count, a counter past its
// width, two saves numbering at once, and the code procedures.

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

using testdb::Group;

namespace {

// The first column of the first row, or the database's message.
QString numberOf(const QSqlDatabase& connection, const QString& sql) {
    // The query runs on the caller's connection, so it sees that connection's state. A failed
    // statement comes back as text beginning "error: " and an empty result as "no row", so
    // EXPECT_EQ shows the database's message where the number was expected instead of stopping the
    // test.
    QSqlQuery query(connection);
    if (!query.exec(sql))
        return "error: " + query.lastError().text();
    // Only the first column of the first row is read, and it is trimmed so that leading or
    // trailing blanks in the returned text play no part in the comparison.
    return query.next() ? query.value(0).toString().trimmed() : QString("no row");
}

// One row of the rule table. name labels the case in failure output, and group picks the kind of
// database ChainDatabase builds. fixture runs in order before the call. call is the procedure with
// its arguments and follows "select * from". expected is the text numberOf must return.
struct NumberCase {
    const char* name;
    Group group;
    QStringList fixture;
    QString call;
    QString expected;
};

// This is only the start of an insert into cComUnit. Each use appends the rule's column name, the
// closing parenthesis and the values, so unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMMDD001')"
// names ComUnit_ID and OutBase_Fmt and no other column.
const QString unitRow = "insert into cComUnit (ComUnit_ID, ";

// In the formats, the part before ";" is the prefix and the rest is the form. Traced:
// 'XS;YYMMDD001' on 2008-03-05, with U1 holding XS080305001 and 002, gives 003; U2's 007 belongs
// to another unit. XS080305ABC and the longer XS0803051234 do not count, so that case yields 002.
// The card rule skips VIP02000009 because its middle part is not '01'. 2007-099 is outside the
// year, so care gives 2008-012. 'gr001' and the unit 'KG' are passed over.
const NumberCase numberRules[] = {
    {"day form continues the day's counter",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMMDD001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 1, 'XS080305001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 2, 'XS080305002')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U2', 3, 'XS080305007')"},
     "P_GetMaxNo_Out('U1', '2008-03-05')",
     "XS080305003"},
    {"month form with separator starts at one",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMM-00001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 1, 'XS0802-00004')"},
     "P_GetMaxNo_Out('U1', '2008-03-05')",
     "XS0803-00001"},
    {"empty format: stock-in in the day form",
     Group::General,
     {unitRow + "InWare_Fmt) values ('U1', '')"},
     "P_GetMaxNo_In('U1', '2008-03-05')",
     "080305001"},
    {"\";\" format: outbound in the month form",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', ' ; ')"},
     "P_GetMaxNo_Out('U1', '2008-03-05')",
     "080300001"},
    {"no unitRow row: the default form",
     Group::General,
     {},
     "P_GetMaxNo_In('U9', '2008-03-05')",
     "080305001"},
    {"a column without \";\" is all format",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', 'YYMMDD-001')"},
     "P_GetMaxNo_Out('U1', '2008-03-05')",
     "080305-001"},
    {"stray numbers do not count",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMMDD001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 1, 'XS080305001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 2, 'XS080305ABC')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 3, 'XS0803051234')"},
     "P_GetMaxNo_Out('U1', '2008-03-05')",
     "XS080305002"},
    {"member card: prefix, middle part, 6 digits",
     Group::General,
     {unitRow + "LeaguerCard_Pre) values ('U1', 'VIP')",
      "insert into aClient (ComUnit_ID, Client_ID, Leaguer_Card) values ('U1', 'C1', 'VIP01000007')",
      "insert into aClient (ComUnit_ID, Client_ID, Leaguer_Card) values ('U1', 'C2', 'VIP02000009')"},
     "P_GETMAXNO_CARD('U1', '01')",
     "VIP01000008"},
    {"care: the first of a year", Group::Drug, {}, "P_GETMAXNO_MEDICARE('U1', '2008-03-05')", "2008-001"},
    {"care: after the year's largest",
     Group::Drug,
     {"insert into gMediCare (ComUnit_ID, ListNo, Care_No) values ('U1', 1, '2008-011')",
      "insert into gMediCare (ComUnit_ID, ListNo, Care_No) values ('U1', 2, '2007-099')"},
     "P_GETMAXNO_MEDICARE('U1', '2008-03-05')",
     "2008-012"},
    {"yearly repair number", Group::Repair, {}, "P_GETMAXNO_YEARFIX('U1', '2008-03-05')", "08-000001"},
    {"repair for a leasing client",
     Group::Repair,
     {unitRow + "Fix_Fmt) values ('U1', 'WX;YYMMDD001')"},
     "P_GETMAXNO_FIX('U1', '2008-03-05', '汽车租赁')",
     "租0803-0001"},
    {"big vehicle counted per year when BigFixNo is Y",
     Group::Repair,
     {unitRow + "Fix_Fmt) values ('U1', 'WX;YYMMDD001')", "execute procedure P_SPAEX('BigFixNo', 'Y')"},
     "P_GETMAXNO_FIX('U1', '2008-03-05', '大车')",
     "08-000001"},
    {"big vehicle takes the unitRow rule when BigFixNo is N",
     Group::Repair,
     {unitRow + "Fix_Fmt) values ('U1', 'WX;YYMMDD001')", "execute procedure P_SPAEX('BigFixNo', 'N')"},
     "P_GETMAXNO_FIX('U1', '2008-03-05', '大车')",
     "WX080305001"},
    {"ClientFixNo puts the client type's short code first",
     Group::Repair,
     {unitRow + "Fix_Fmt) values ('U1', 'WX;YYMMDD001')", "execute procedure P_SPAEX('ClientFixNo', 'Y')",
      "insert into cClientType (ClientType_ID, ClientType_Name, ClientType_CAbbr) values ('Z9', '散客', "
      "'SK')",
      "insert into bCarFix (ComUnit_ID, Fix_ID, Fix_No) values ('U1', 1, 'SK080305004')"},
     "P_GETMAXNO_FIX('U1', '2008-03-05', '散客')",
     "SK080305005"},
    {"client id: type and 6 digits, reserved ids left out",
     Group::General,
     {"insert into aClient (ComUnit_ID, Client_ID, ClientType_ID) values ('U1', '01000003', '01')",
      "insert into aClient (ComUnit_ID, Client_ID, ClientType_ID) values ('U1', 'gr001', '01')",
      "insert into aClient (ComUnit_ID, Client_ID, ClientType_ID) values ('U1', '02000008', '02')"},
     "P_GETMAXNO_CLIENT('U1', '01')",
     "01000004"},
    {"first supplier id", Group::General, {}, "P_GetMaxNo_Supply('U1')", "0300001"},
    {"supplier id counts level 03 only",
     Group::General,
     {"insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, Supplier_Level) values ('U1', '0300004', '03')",
      "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, Supplier_Level) values ('U1', '0300009', '02')"},
     "P_GetMaxNo_Supply('U1')",
     "0300005"},
    {"supplier's own number: type, province, 3 digits",
     Group::General,
     {"insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplyType_ID, Province_ID, SupplySelf_ID) "
      "values ('U1', '0300001', 'A', '11', 'A11002')"},
     "P_GetMaxNo_SelfSupply('U1', 'A', '11')",
     "A11003"},
    {"receipt: purchase-order prefix, always the month form",
     Group::General,
     {unitRow + "InDent_Fmt) values ('U1', 'CG;YYMMDD-001')",
      "insert into aReceipt (ComUnit_ID, List_No, Receipt_No) values ('U1', 1, 'CG080300007')"},
     "P_GetMaxNo_Receipt('U1', '2008-03-05')",
     "CG080300008"},
    {"purchase order ignores numbers of another length",
     Group::General,
     {unitRow + "InDent_Fmt) values ('U1', 'CG;YYMMDD001')",
      "insert into aIndent (ComUnit_ID, List_No, InDent_No) values ('U1', 1, 'CG080305002')",
      "insert into aIndent (ComUnit_ID, List_No, InDent_No) values ('U1', 2, 'CG0803050009')"},
     "P_GETMAXNO_INDENT('U1', '2008-03-05')",
     "CG080305003"},
    {"quotation",
     Group::General,
     {unitRow + "Price_Fmt) values ('U1', 'BJ;YYMM00001')"},
     "P_GetMaxNo_Price('U1', '2008-03-05')",
     "BJ080300001"},
    {"contract",
     Group::General,
     {unitRow + "Pact_Fmt) values ('U1', '')"},
     "P_GetMaxNo_Pact('U1', '2008-03-05')",
     "080300001"},
    {"reservation",
     Group::General,
     {unitRow + "Hold_Fmt) values ('U1', 'YD;YYMMDD001')"},
     "P_GetMaxNo_Hold('U1', '2008-03-05')",
     "YD080305001"},
    {"stocktaking in the day form by default",
     Group::General,
     {unitRow + "Chk_Fmt) values ('U1', ';')"},
     "P_GETMAXNO_Chk('U1', '2008-03-05')",
     "080305001"},
    {"contract per buyer: buyer's prefix, YY, 4 digits",
     Group::General,
     {"insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C1', 'HT')",
      "insert into aPact (ComUnit_ID, List_No, Pact_No) values ('U1', 1, 'HT080012')"},
     "P_GetMaxNo_PactClient('U1', '2008-03-05', 'C1')",
     "HT080013"},
    {"a client's third bill of a month",
     Group::General,
     {"insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, PerOut_Date) "
      "values ('U1', 1, 'XS1', 'C1', '2008-03-01')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, PerOut_Date) "
      "values ('U1', 2, 'XS1', 'C1', '2008-03-01')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, PerOut_Date) "
      "values ('U1', 3, 'XS2', 'C1', '2008-03-31 18:00')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, PerOut_Date) "
      "values ('U1', 4, 'XS3', 'C1', '2008-04-01')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, PerOut_Date) "
      "values ('U1', 5, 'XS4', 'C2', '2008-03-02')"},
     "P_GETMAXNO_Client_InvoiceNo('U1', 'C1', '2008-03')",
     "003"},
    {"colour 1 on an empty table", Group::General, {"delete from cColor"}, "P_NEWCOLOR('红')", "1"},
    {"colour: largest id plus one",
     Group::General,
     {"delete from cColor", "insert into cColor (Color_ID, Color_Name) values (5, '红')"},
     "P_NEWCOLOR('蓝')",
     "6"},
    {"goods unitRow: largest numeric id plus one, 2 digits",
     Group::General,
     {"delete from cMaterialUnit", "insert into cMaterialUnit values ('07', '箱')",
      "insert into cMaterialUnit values ('KG', '公斤')"},
     "P_NewMaterialUnit('个')",
     "08"},
    {"first goods unitRow", Group::General, {"delete from cMaterialUnit"}, "P_NewMaterialUnit('个')", "01"},
    {"goods code of big class 50",
     Group::General,
     {},
     "P_NEWMATERIAL_MINI('', '螺丝', '50', '-', '01', '01', 0, '', 'Y', '', 0, '', 0, 0, '', '')",
     "50010001"},
};

} // namespace

// Each case gets its own database built for its group, so one case's fixture cannot change the
// number another case computes. SCOPED_TRACE puts the case's name on any failure inside the loop.
TEST(Numbering, EachKindFollowsItsNumberRule) {
    for (const NumberCase& c : numberRules) {
        SCOPED_TRACE(c.name);
        ChainDatabase db(c.group);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        // The numbering procedures are read as selectable procedures: one row whose first column
        // is the new number.
        EXPECT_EQ(numberOf(db.database.connection(), "select * from " + c.call), c.expected);
    }
}

TEST(Numbering, CodeProceduresReturnAnExistingNameWithoutAddingARow) {
    ChainDatabase db;
    // Both tables are emptied first, so the single row inserted after each is the only one. A
    // count of 1 afterwards then shows the call added nothing.
    db.exec("delete from cColor");
    db.exec("insert into cColor (Color_ID, Color_Name) values (3, '红')");
    db.exec("delete from cMaterialUnit");
    db.exec("insert into cMaterialUnit values ('04', '箱')");
    const QSqlDatabase connection = db.database.connection();
    // Asking for a name already on file returns its stored id, 3 and '04', not the next free one.
    EXPECT_EQ(numberOf(connection, "select * from P_NEWCOLOR('红')"), "3");
    EXPECT_EQ(numberOf(connection, "select * from P_NewMaterialUnit('箱')"), "04");
    EXPECT_EQ(db.scalar("select count(*) from cColor"), "1");
    EXPECT_EQ(db.scalar("select count(*) from cMaterialUnit"), "1");
}

TEST(Numbering, TextHelpersFillAndFind) {
    ChainDatabase db;
    const QSqlDatabase connection = db.database.connection();
    // Traced: U_REPLICATE pads 7 on the left with '0' to width 3, giving 007, and leaves 1234
    // whole rather than cutting it to 3. U_CharIndex gives the 1-based position of the first
    // argument in the second: 3 for 租赁 in 汽车租赁公司. It gives 0 when the first argument is absent or
    // empty, or when the text is null.
    const std::pair<QString, QString> cases[] = {
        {"U_REPLICATE('0', 7, 3)", "007"},
        {"U_REPLICATE('0', 123, 3)", "123"},
        {"U_REPLICATE('0', 1234, 3)", "1234"},
        {"U_REPLICATE('*', 'ab', 5)", "***ab"},
        {"U_CharIndex('租赁', '汽车租赁公司')", "3"},
        {"U_CharIndex('大车', '汽车租赁')", "0"},
        {"U_CharIndex('', 'abc')", "0"},
        {"U_CharIndex('a', null)", "0"},
    };
    for (const auto& [call, expected] : cases)
        EXPECT_EQ(numberOf(connection, "select * from " + call), expected) << call.toStdString();
}

TEST(Numbering, ACounterPastItsWidthRefusesTheSaveAndWritesNothing) {
    ChainDatabase db;
    db.exec(unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMMDD001')");
    // Fills the whole three-digit counter of U1 for 2008-03-05, XS080305001 through XS080305999,
    // with one row for each Order_ID from 1 to 999.
    db.exec("execute block as declare n integer = 1; begin while (n <= 999) do begin "
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', :n, 'XS080305' || "
            "lpad(:n, 3, '0')); n = n + 1; end end");
    QSqlQuery save(db.database.connection());
    // The block first inserts a row and then asks for a number. The procedure raises its message
    // when no number is left, so the block fails and its own insert of Order_ID 1000 is undone
    // with it.
    EXPECT_FALSE(
        save.exec("execute block as declare new_no varchar(15); begin "
                  "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 1000, 'X'); "
                  "select NEWNO from P_GetMaxNo_Out('U1', '2008-03-05') into :new_no; end"));
    EXPECT_TRUE(save.lastError().text().contains("本期单号已用完！"))
        << save.lastError().text().toStdString();
    // Releases the failed statement before the count runs on the same database.
    save.clear();
    // 999 rows rather than 1000 show that the refused save wrote nothing.
    EXPECT_EQ(db.scalar("select count(*) from aOutMemo where ComUnit_ID = 'U1'"), "999");
}

// Two saves that number a member card for the same unitRow at once: the second
// waits for the first and fails with the conflict, and no card repeats.
TEST(Numbering, ConcurrentSavesNeverStoreTheSameNumber) {
    ChainDatabase db;
    db.exec(unitRow + "LeaguerCard_Pre) values ('U1', 'VIP')");
    const QString path = db.database.path();
    // The client id takes the attachment's number, so the two saves never clash on Client_ID and
    // only the card number they both compute can collide. suspend hands the card number back as a
    // row.
    const QString save = "execute block returns (CARD_NO varchar(20)) as begin "
                         "select NEWNO from P_GETMAXNO_CARD('U1', '01') into :CARD_NO; "
                         "insert into aClient (ComUnit_ID, Client_ID, Leaguer_Card) values "
                         "('U1', 'C' || current_connection, :CARD_NO); suspend; end";

    QSqlDatabase first = db.database.connection();
    // The first save runs in an open transaction that is not committed yet. Its card VIP01000001,
    // and whatever it locked, stay held while the second starts.
    ASSERT_TRUE(first.transaction());
    QSqlQuery firstSave(first);
    ASSERT_TRUE(firstSave.exec(save)) << firstSave.lastError().text().toStdString();
    ASSERT_TRUE(firstSave.next());
    EXPECT_EQ(firstSave.value(0).toString(), "VIP01000001");
    // Closes the first statement, so only the uncommitted transaction remains on the connection
    // until the commit below.
    firstSave.clear();

    // Both are written only by the thread and read only after second->wait() has returned.
    QString secondError;
    bool secondCommitted = false;
    // The second save needs an attachment of its own on the same database file, made, used and
    // removed inside the thread. The inner braces destroy the connection and its query before
    // removeDatabase, so the name is no longer in use when it is removed.
    QThread* second = QThread::create([&] {
        {
            QSqlDatabase connection = QSqlDatabase::addDatabase("QIBASE", "second-save");
            connection.setDatabaseName(path);
            connection.setUserName("SYSDBA");
            if (connection.open() && connection.transaction()) {
                QSqlQuery query(connection);
                // Commits only when the block ran and returned its row. Otherwise the error text
                // is kept and the transaction is rolled back.
                if (query.exec(save) && query.next()) {
                    query.clear();
                    secondCommitted = connection.commit();
                } else {
                    secondError = query.lastError().text();
                    query.clear();
                    connection.rollback();
                }
            } else {
                // A connection or transaction that cannot start is recorded too, and the error
                // check at the end then shows this text.
                secondError = "cannot open: " + connection.lastError().text();
            }
            connection.close();
        }
        QSqlDatabase::removeDatabase("second-save");
    });
    second->start();
    // The first commits only once the second is waiting for the unit's row.
    const QString waiting =
        "select count(*) from MON$STATEMENTS where MON$STATE = 1 and "
        "MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SQL_TEXT containing 'P_GETMAXNO_CARD'";
    {
        // The watcher is a separate connection cloned from the first, so the polling runs outside
        // the first's pending transaction.
        QSqlDatabase watcher = QSqlDatabase::cloneDatabase(first, "watcher");
        ASSERT_TRUE(watcher.open());
        // The wait is bounded by patientWaitMs and also ends once the thread has finished, as when
        // its open failed. On a timeout the first commits anyway, and the checks below report what
        // happened.
        QDeadlineTimer deadline(patientWaitMs);
        while (numberOf(watcher, waiting) != "1" && !deadline.hasExpired() && !second->isFinished())
            QThread::yieldCurrentThread();
        watcher.close();
    }
    // Committing ends the second's wait. The checks below expect that wait to end in a conflict or
    // deadlock error rather than a commit.
    EXPECT_TRUE(first.commit());
    second->wait();
    delete second;
    // Removed only after the watcher object has gone out of scope, as the thread does with its own
    // connection.
    QSqlDatabase::removeDatabase("watcher");

    EXPECT_FALSE(secondCommitted);
    EXPECT_TRUE(secondError.contains("concurrent update") || secondError.contains("deadlock"))
        << secondError.toStdString();
    // Exactly one client row of U1 carries a card: the first save's.
    EXPECT_EQ(db.scalar("select count(*) from aClient where ComUnit_ID = 'U1' and Leaguer_Card is not null"),
              "1");
}
