// The structure check on the embedded engine: the version rule, the menu
// command on a current database, older databases brought home with their data
// repaired, a failure that keeps the version, and the refusals.

#include "support/ChainDatabase.h"

#include "core/records/Operator.h"
#include "core/services/OperationLog.h"
#include "core/sql/FirebirdSupport.h"
#include "core/sql/SqlLang.h"
#include "platform/db/FbServices.h"
#include "schema/upgrade/StructureCheck.h"
#include "schema/upgrade/UpgradeChain.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <optional>

using namespace schema;
using testdb::Group;

namespace {

// The text a login run is expected to show, with kind "Warning", once an upgrade has run; the
// login tests compare box text against it exactly.
const QString loginWarning =
    "务必将所有使用本软件的其它电脑都升级到当前版本，否则会出现数据不一致的严重错误！";

// The structure without column order and rows: a column the chain adds to an
// older table comes last, and older rows differ by design.
CatalogueSnapshot structureOnly(CatalogueSnapshot snapshot) {
    // Sorting the columns by name and zeroing their positions makes a table the chain widened
    // compare equal to a fresh one. For example, a column appended last to an older table matches
    // the same column placed mid-table in a new database.
    for (CatalogueTable& table : snapshot.tables) {
        std::sort(table.columns.begin(), table.columns.end(),
                  [](const CatalogueColumn& a, const CatalogueColumn& b) { return a.name < b.name; });
        for (CatalogueColumn& column : table.columns)
            column.position = 0;
        // Row counts and hashes are cleared because makeOlderShape inserts rows of its own, and
        // the data repairs change them; those rows are checked separately through the fill
        // queries.
        table.rowCount = 0;
        table.rowHash.clear();
    }
    return snapshot;
}

// Reads the Firebird system table of relation fields. Names are upper-cased because unquoted
// identifiers are stored that way, and the count comes back as the text "1" only when that table
// has the column.
bool columnExists(ChainDatabase& db, const QString& table, const QString& column) {
    return db.scalar("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME='" + table.toUpper() +
                     "' and RDB$FIELD_NAME='" + column.toUpper() + "'") == "1";
}

} // namespace

// Every stored value below the current version runs the chain, including a missing row, an empty
// value and non-numeric text. The current version or any higher one leaves both the column and the
// stored value alone.
TEST(StructureCheck, VersionRuleRunsTheChainBelowTheCurrentVersionAndWritesIt) {
    const QString current = QString::number(currentStructureVersion);
    const QString previous = QString::number(currentStructureVersion - 1);
    struct Case {
        std::optional<QString> stored; // nullopt: no row
        bool runs;
    };
    // "340" and the previous version are real older values; "", "abc" and nullopt show that an
    // unreadable or absent version counts as older.
    const Case cases[] = {{std::nullopt, true}, {"", true},       {"abc", true}, {"340", true},
                          {previous, true},     {current, false}, {"400", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(missing)").toStdString());
        ChainDatabase db;
        // A column the chain adds shows whether it ran.
        db.dropColumn("aMaterial", "Pattern_Same");
        if (c.stored)
            db.setVersion(*c.stored);
        else
            db.exec("delete from sPaEx where Para_ID='DBStruct_ID'");
        EXPECT_TRUE(ensureDatabaseStructure());
        EXPECT_EQ(columnExists(db, "aMaterial", "Pattern_Same"), c.runs);
        EXPECT_EQ(db.version(), c.runs ? current : c.stored.value_or(QString()));
        // LoginUpgrading is not set in this loop, so no box may appear even when the chain ran.
        EXPECT_TRUE(db.messages.port.shown.isEmpty()) << "no login flag, no warning";
    }
}

// The warning depends on both the login flag and an actual upgrade: the previous version gets one
// Warning box, and the current version gets none.
TEST(StructureCheck, LoginRunShowsTheWarningAfterAnUpgradeOnly) {
    const QString previous = QString::number(currentStructureVersion - 1);
    for (const QString& stored : {previous, QString::number(currentStructureVersion)}) {
        ChainDatabase db;
        db.setVersion(stored);
        TDBVar::state().LoginUpgrading = true;
        if (stored == previous)
            db.messages.port.answer(ui::AnswerOk);
        EXPECT_TRUE(ensureDatabaseStructure());
        // Each shown box becomes "kind: text", so the comparison checks the box's kind as well as
        // its wording.
        const QStringList texts = [&] {
            QStringList list;
            for (const auto& box : db.messages.port.shown)
                list << box.kind + ": " + box.text;
            return list;
        }();
        EXPECT_EQ(texts, stored == previous ? QStringList{"Warning: " + loginWarning} : QStringList{})
            << stored.toStdString();
    }
}

// The rows are added first, so the unfiltered catalogue, rows included, proves that rerunning the
// chain on a current database alters neither structure nor data.
TEST(StructureCheck, MenuCommandOnACurrentDatabaseChangesNothing) {
    ChainDatabase db(Group::Repair);
    db.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')");
    db.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,IsAgentSale) "
            "values('P001','刹车片','-','2006-01-20','否')");
    db.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,Code_Status,Card_Status,CardAdd_Amt,"
            "CardRemain_Amt,Birth_Cal) values('01','C001','张三','使用','Y',0,0,'阳历')");
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OutInWare_No,TrafficFee,"
            "CardFee,InvoiceFee) values('01',1,'XS001',1,'P001','RK001',0,0,0)");
    const CatalogueSnapshot before = db.catalogue();
    // Answers are consumed in order: Yes to the confirmation question, then Ok to the success
    // message.
    db.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    upgradeDatabaseStructure();
    ASSERT_EQ(db.messages.port.shown.size(), 2);
    EXPECT_EQ(db.messages.port.shown[0].text, "确实要升级数据库结构吗？");
    EXPECT_EQ(db.messages.port.shown[1].text, "结构升级成功！");
    EXPECT_EQ(db.catalogue().text(), before.text());
}

// Answering No to the confirmation must stop before any step, so the dropped column stays missing.
TEST(StructureCheck, MenuCommandAnsweredNoDoesNothing) {
    ChainDatabase db;
    db.dropColumn("aMaterial", "Pattern_Same");
    db.messages.port.answer(ui::AnswerNo);
    upgradeDatabaseStructure();
    EXPECT_FALSE(columnExists(db, "aMaterial", "Pattern_Same"));
}

// An older database: chain tables and added columns missing, rows that the
// data repairs fill, the version below the current one.
void makeOlderShape(ChainDatabase& db) {
    // skLog and aCardInAmt are tables the chain creates, so dropping them forces their creation
    // steps.
    for (const char* table : {"skLog", "aCardInAmt"})
        db.dropTable(table);
    // Each of these columns is added back by the chain, and several of them are filled by a data
    // repair that the fills table of the next test checks.
    const std::pair<const char*, const char*> dropped[] = {
        {"aOutMemo", "OutInWare_No"}, {"aMaterial", "SellerLow_Price"}, {"aCheck", "Batch_No"},
        {"aClient", "Card_Status"},   {"aClient", "Birth_Cal"},         {"cSupplierCom", "Code_Status"},
        {"aAuditor", "Back_Num"},     {"r_ShouldGet", "Get_ComID"},     {"aOutMemo", "InvoiceFee"}};
    for (const auto& [table, column] : dropped)
        db.dropColumn(table, column);
    // Amount mode 12 is removed by the repair, and the aOutMemo row using it is expected to read
    // -1 afterwards.
    db.exec("insert into cAmtMode(AmtMode_ID,AmtMode_Name) values(12,'储值卡刷卡')");
    db.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name) values('01','C001','张三')");
    db.exec(
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S001','药厂')");
    // List_No 7 matches aOutMemo's OutList_No 7 below, and its InWare_No RK007 is expected to fill
    // aOutMemo.OutInWare_No.
    db.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID) values('01',7,'RK007','P001')");
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,OutList_No,AmtMode_ID) "
            "values('01',1,'XS001',1,7,12)");
    // Traffic_Fee 5 of the integral row with the same bill number XS001 is expected to become
    // aOutMemo's TrafficFee.
    db.exec(
        "insert into aIntegral(ComUnit_ID,Order_ID,ScoreOutBase_No,Traffic_Fee) values('01',1,'XS001',5)");
    db.setVersion("340");
}

// Each product group is brought from the same older shape to its own fresh structure, so the chain
// must fit all three groups.
TEST(StructureCheck, OlderShapesComeHomeWithTheirDataRepaired) {
    struct Fill {
        const char* sql;
        const char* expected;
    };
    // Each query reads a single value after the check; the text must match exactly, which is why
    // trim and casts are applied to padded and decimal columns.
    const Fill fills[] = {
        {"select Card_Status from aClient", "Y"},
        {"select trim(Birth_Cal) from aClient", "阳历"},
        {"select trim(Code_Status) from aClient", "使用"},
        {"select trim(Code_Status) from cSupplierCom", "使用"},
        {"select count(*) from cSupplierCom where ImPower_Date is NULL", "0"},
        {"select cast(Back_Num as integer) from aAuditor", "0"},
        {"select OutInWare_No from aOutMemo", "RK007"},
        {"select AmtMode_ID from aOutMemo", "-1"},
        {"select count(*) from cAmtMode where AmtMode_ID=12", "0"},
        {"select cast(TrafficFee as integer) from aOutMemo", "5"},
        {"select cast(CardFee as integer) + cast(InvoiceFee as integer) from aOutMemo", "0"},
    };
    for (Group group : {Group::General, Group::Drug, Group::Repair}) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        // Taken from a separate fresh database of the same group before the older one is made, so
        // the comparison has a target untouched by the chain.
        const CatalogueSnapshot current = structureOnly(ChainDatabase(group).catalogue());
        ChainDatabase db(group);
        makeOlderShape(db);
        ASSERT_TRUE(ensureDatabaseStructure());
        EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
        EXPECT_EQ(structureOnly(db.catalogue()).text(), current.text());
        for (const Fill& fill : fills)
            EXPECT_EQ(db.scalar(fill.sql), QString::fromUtf8(fill.expected)) << fill.sql;
    }
}

// A database of an earlier build lacks what the installed base got since,
// which the chain's own procedures call; so does a backup of it restored
// later, which the restore takes as complete. Each lacks one procedure here:
// one that P_UPDATEPAPERNOSTATE calls, or the bottom of the numbering
// procedures of the installed base and of the chain's repair group.
TEST(StructureCheck, OlderDatabasesAndTheirRestoredBackupsGetEveryProcedure) {
    struct Case {
        Group group;
        const char* dropped;
        bool restored;
    };
    const Case cases[] = {{Group::General, "P_aHold_STATE", true}, {Group::Repair, "U_REPLICATE", false}};
    const QString previous = QString::number(currentStructureVersion - 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dropped);
        // The procedure names of a fresh database of the group are the full set that an older one
        // must end up with.
        const QStringList current = ChainDatabase(c.group).catalogue().procedureSourceHashes.keys();
        ChainDatabase db(c.group);
        makeOlderShape(db);
        // The version just below the current one still has to bring back a procedure that is
        // missing, not only versions far behind.
        db.setVersion(previous);
        db.dropProcedure(c.dropped);
        // Checks the precondition that the drop took effect; catalogue keys are upper-case names.
        ASSERT_FALSE(db.catalogue().procedureSourceHashes.contains(QString(c.dropped).toUpper()));
        // The backup is taken before the check, so the restored file still has the previous
        // version and lacks the procedure.
        const QString backup = db.workstation.path("older.datf");
        ASSERT_TRUE(TMVars::BackupDatabaseFile(db.database.path(), backup));

        ASSERT_TRUE(ensureDatabaseStructure());
        EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
        EXPECT_EQ(db.catalogue().procedureSourceHashes.keys(), current);
        // Only the General case goes through the backup and restore.
        if (!c.restored)
            continue;

        // The restore puts the older file in place; the next login's
        // structure check brings it home.
        ASSERT_TRUE(TMVars::RestoreDatabaseFile(backup, db.database.path()));
        // The restore brings back the older file as it was, with the old version and without the
        // procedure.
        EXPECT_EQ(db.version(), previous);
        EXPECT_FALSE(db.catalogue().procedureSourceHashes.contains(QString(c.dropped).toUpper()));
        // The next login's check runs with the login flag set, so the single box must be the
        // warning.
        TDBVar::state().LoginUpgrading = true;
        db.messages.port.answer(ui::AnswerOk);
        ASSERT_TRUE(ensureDatabaseStructure());
        ASSERT_EQ(db.messages.port.shown.size(), 1);
        EXPECT_EQ(db.messages.port.shown[0].text, loginWarning);
        EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
        EXPECT_EQ(db.catalogue().procedureSourceHashes.keys(), current);
    }
}

// The operation log of the releases before 342: operator names of at most
// 12 characters in sLog, skLog and P_SLOG.
const char* const olderLogProcedure =
    "create procedure P_SLOG (OPR_DATE varchar(30), OPERATOR_NAME varchar(12), OPR_TEXT varchar(100)) "
    "as declare variable NEW_ID integer; "
    "begin "
    "  select coalesce(max(LogID), 0) + 1 from sLog into :NEW_ID; "
    "  insert into sLog (LogID, Opr_Date, Operator_Name, Opr_Text) "
    "  values (:NEW_ID, cast(:OPR_DATE as timestamp), :OPERATOR_NAME, :OPR_TEXT); "
    "end";

// The name has 16 characters, more than the 12 that the older columns and procedure parameter
// hold.
TEST(StructureCheck, OlderLogsTakeTheLongestOperatorName) {
    const QString longestName = QStringLiteral("超级管理员超级管理员店长店长店长");
    const CatalogueSnapshot current = structureOnly(ChainDatabase().catalogue());
    // A run cut short after the widening of the columns leaves the procedure.
    for (const bool columnsNarrow : {true, false}) {
        SCOPED_TRACE(columnsNarrow ? "columns and procedure narrow" : "procedure narrow");
        ChainDatabase db;
        // The current P_SLOG is dropped first so the narrow procedure can be created under the
        // same name.
        db.exec("drop procedure P_SLOG");
        const QStringList narrowTables = columnsNarrow ? QStringList{"sLog", "skLog"} : QStringList{};
        // With columnsNarrow true, the log tables are rebuilt with Operator_Name varchar(12);
        // otherwise they keep their current width.
        for (const QString& table : narrowTables) {
            db.exec("drop table " + table);
            db.exec(
                "create table " + table +
                " (LogID integer not null, Opr_Date timestamp not null, Operator_Name varchar(12) not null, "
                "Opr_Text varchar(100) not null, constraint PK_" +
                table + "_1 primary key (LogID))");
        }
        db.exec(olderLogProcedure);
        db.exec("insert into sLog values (1, '2006-01-20 09:08:07', '店长', 'older')");
        // 341 lies below the operation log widening, so the chain's steps for it run.
        db.setVersion("341");

        ASSERT_TRUE(ensureDatabaseStructure());
        EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
        EXPECT_EQ(structureOnly(db.catalogue()).text(), current.text());

        // WriteOperationLog reads the SQL language, the server date and the operator from globals;
        // they are reset right after so later tests start clean.
        TDBVar::FillSqlLang();
        TMVars::state().ServerDateText = "2006-01-21";
        TsOperator.Operator_Name = longestName;
        TDBVar::WriteOperationLog("登录", {"ok"});
        TsOperator = TsOperatorRecord{};
        TMVars::state().ServerDateText.clear();
        EXPECT_TRUE(db.messages.port.shown.isEmpty());
        // The new entry is the row after the kept LogID 1, and its full 16-character name must be
        // stored without an error box.
        EXPECT_EQ(db.scalar("select Operator_Name from sLog where LogID = 2"), longestName);
        EXPECT_EQ(db.scalar("select Opr_Text from sLog where LogID = 1"), "older");
    }
}

// The older key on (ComUnit_ID, Order_ID) and a nullable OutBase_No with a null row model a
// database from before the key rebuild.
TEST(StructureCheck, KeyRebuildMakesTheBillNumberPartOfTheKey) {
    ChainDatabase db;
    db.exec("alter table aOutMemo drop constraint PK_aOutMemo_1");
    db.exec("alter table aOutMemo alter OutBase_No drop not null");
    db.exec("alter table aOutMemo add constraint PK_aOutMemo_1 primary key (ComUnit_ID, Order_ID)");
    db.dropColumn("aOutMemo", "OutInWare_No");
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,RowNo) values('01',1,1)");
    db.setVersion("340");
    ASSERT_TRUE(ensureDatabaseStructure());
    // The null bill number becomes "0"; a primary key column cannot hold nulls, so the key could
    // not include OutBase_No otherwise.
    EXPECT_EQ(db.scalar("select OutBase_No from aOutMemo"), "0");
    const CatalogueSnapshot snapshot = db.catalogue();
    EXPECT_EQ(snapshot.indexes.value("PK_AOUTMEMO_1").fields,
              QStringList({"COMUNIT_ID", "ORDER_ID", "OUTBASE_NO"}));
    // Another row with the same line number in another bill is now allowed.
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,RowNo,OutBase_No) values('01',1,1,'XS002')");
}

// Both dropped columns also exist in aAuditor under the same name, so a probe that checked the
// column name without the table would wrongly find them present.
TEST(StructureCheck, ColumnProbeNamesItsTable) {
    ChainDatabase db;
    db.dropColumn("aOutMemo", "OutInWare_No");
    db.dropColumn("aCheck", "Batch_No");
    db.exec("alter table aAuditor add OutInWare_No varchar(15)"); // the same name elsewhere
    db.setVersion("340");
    ASSERT_TRUE(ensureDatabaseStructure());
    EXPECT_TRUE(columnExists(db, "aOutMemo", "OutInWare_No"));
    EXPECT_TRUE(columnExists(db, "aCheck", "Batch_No")) << "aAuditor holds a Batch_No of its own";
}

TEST(StructureCheck, FailureKeepsTheVersionAndLeavesLaterStepsUnrunUntilFixed) {
    ChainDatabase db;
    // Two rows the key refuses: the key step fails; indexes come after it.
    db.exec("alter table aOutMemo drop constraint PK_aOutMemo_1");
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo) values('01',1,'XS001',1)");
    db.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo) values('01',1,'XS001',2)");
    // The dropped index comes after the key step, so its absence after the failure shows that
    // later steps did not run.
    db.exec("drop index IDX_AOUTMEMO2");
    db.setVersion("340");
    // Ok answers the one Error box, whose text must name the failed key.
    db.messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(ensureDatabaseStructure());
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].kind, "Error");
    EXPECT_TRUE(db.messages.port.shown[0].text.contains("PK_AOUTMEMO_1", Qt::CaseInsensitive))
        << db.messages.port.shown[0].text.toStdString();
    // A failed run keeps the stored version, so the next check starts again from the failed step.
    EXPECT_EQ(db.version(), "340");
    EXPECT_EQ(db.scalar("select count(*) from RDB$INDICES where RDB$INDEX_NAME='IDX_AOUTMEMO2'"), "0");

    // Once the duplicate row is removed, the same check completes and also creates the index it
    // skipped.
    db.exec("delete from aOutMemo where RowNo=2");
    EXPECT_TRUE(ensureDatabaseStructure());
    EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
    EXPECT_EQ(db.scalar("select count(*) from RDB$INDICES where RDB$INDEX_NAME='IDX_AOUTMEMO2'"), "1");
}

TEST(StructureCheck, OtherWorkstationsOnAServerStopTheUpgradeWithAMessage) {
    ChainDatabase db;
    // 'N' marks a server setup, where another attachment to the database blocks the upgrade.
    TrSetup.FbEmbedded = 'N';
    db.dropColumn("aMaterial", "Pattern_Same");
    db.setVersion("340");
    // The cloned connection opens a second attachment that stands for another workstation.
    QSqlDatabase other = QSqlDatabase::cloneDatabase(db.database.connection(), "other-workstation");
    ASSERT_TRUE(other.open());
    db.messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(ensureDatabaseStructure());
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_TRUE(db.messages.port.shown[0].text.startsWith("其他电脑正在使用数据库"));
    EXPECT_EQ(db.version(), "340");
    EXPECT_FALSE(columnExists(db, "aMaterial", "Pattern_Same"));
    // The handle is closed and emptied before removeDatabase, because Qt warns when a connection
    // is removed while a handle still refers to it.
    other.close();
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase("other-workstation");

    EXPECT_TRUE(ensureDatabaseStructure()) << "alone again";
    EXPECT_EQ(db.version(), QString::number(currentStructureVersion));
}

// The embedded database opens with a page cache fit for a ledger of millions
// of rows: a new one at once, an older one with the engine's default from
// the chain on, each at its next opening.
TEST(StructureCheck, TheEmbeddedDatabaseGetsItsPageCache) {
    ChainDatabase db;
    // MON$PAGE_BUFFERS reflects the setting of the current attachment, so the connection is
    // reopened to read a changed value.
    const auto reopenedBuffers = [&db] {
        QSqlDatabase connection = db.database.connection();
        connection.close();
        EXPECT_TRUE(connection.open());
        return db.scalar("select MON$PAGE_BUFFERS from MON$DATABASE");
    };
    EXPECT_EQ(db.scalar("select MON$PAGE_BUFFERS from MON$DATABASE"), "32768") << "a new database";
    // An empty result means the page buffer setting was written; 2048 stands for an older
    // database's size.
    EXPECT_EQ(db::setFirebirdPageBuffers({{}, "SYSDBA", "x"}, db.database.path(), 2048), "");
    EXPECT_EQ(reopenedBuffers(), "2048");
    // Version 341 makes the chain run, and the chain's page buffer step shows at the next opening
    // as 32768.
    db.setVersion("341");
    EXPECT_TRUE(ensureDatabaseStructure());
    EXPECT_EQ(reopenedBuffers(), "32768");
}
