// The opening-stock supplier: made once per unit, whoever asks first, and
// never corrected.

#include "purchasing/InMemo/OpeningStockSupplier.h"

#include "documents/DocumentsFixture.h"
#include "platform/db/Connection.h"

#include "support/QtPrinters.h"
#include "support/TempDatabase.h"
#include "support/Waits.h"

#include <QDeadlineTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace {

// The qch001 supplier row of each unit as unit:name:status, sorted by unit and joined by spaces.
// An empty result means no unit has one.
QString suppliers(DocumentsDatabase& db) {
    return db.scalar(
        "select list(ComUnit_ID || ':' || trim(SupplierCom_Name) || ':' || trim(Code_Status), ' ') from "
        "(select * from cSupplierCom where SupplierCom_ID = 'qch001' order by ComUnit_ID)");
}

TEST(OpeningStockSupplier, IsMadeOncePerUnitAndNeverCorrected) {
    struct Case {
        const char* name;
        QStringList before;
        QStringList units;
        QString after;
    };
    // Setup statements run before the calls. The expected rows are checked after all the units in
    // a case have asked.
    const QList<Case> cases = {
        {"a new unit gets the row", {}, {"U1"}, "U1:期初库存:使用"},
        {"a second call adds nothing", {}, {"U1", "U1"}, "U1:期初库存:使用"},
        {"two units get one row each", {}, {"U1", "U2"}, "U1:期初库存:使用 U2:期初库存:使用"},
        {"another name stays",
         {"insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, Code_Status) values "
          "('U1', "
          "'qch001', '旧名', '停用')"},
         {"U1"},
         "U1:旧名:停用"},
        {"a quote in the unit is a value", {}, {"U'1"}, "U'1:期初库存:使用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new database for each case.
        DocumentsDatabase db;
        for (const QString& sql : c.before)
            db.exec(sql);
        for (const QString& unit : c.units)
            TDBVar::EnsureOpeningStockSupplier(unit);
        EXPECT_EQ(suppliers(db), c.after);
    }
}

// The other workstation inserts the row and holds its transaction open while
// this one asks: this one waits on the key, then finds it taken.
TEST(OpeningStockSupplier, TwoWorkstationsAtOnceLeaveOneRowAndNoError) {
    DocumentsDatabase db;
    // The first workstation inserts without committing, which holds the new key.
    QSqlDatabase first = QSqlDatabase::cloneDatabase(db.database.connection(), "first-workstation");
    ASSERT_TRUE(first.open());
    ASSERT_TRUE(first.transaction());
    {
        QSqlQuery insert(first);
        ASSERT_TRUE(insert.exec(TDBVar::BuildOpeningStockSupplierSql("U1")))
            << insert.lastError().text().toStdString();
    }
    QString secondError = "not run";
    // The second workstation runs on its own thread with its own connection, as a Qt SQL
    // connection is used only in the thread that made it.
    QThread* second = QThread::create([&secondError, path = db.database.path()] {
        {
            QSqlDatabase connection = db::firebirdConnection(
                "second-workstation", {{}, path, TempDatabase::user, TempDatabase::password});
            if (connection.open()) {
                QSqlQuery insert(connection);
                secondError = insert.exec(TDBVar::BuildOpeningStockSupplierSql("U1"))
                                  ? QString()
                                  : insert.lastError().text();
            } else {
                secondError = connection.lastError().text();
            }
        }
        // Called after the connection's scope ends, since Qt removes a connection only once no
        // QSqlDatabase handle to it is left.
        QSqlDatabase::removeDatabase("second-workstation");
    });
    second->start();
    // A third connection polls Firebird's monitoring tables for an active statement from another
    // attachment mentioning qch001, which is the second insert waiting.
    QSqlDatabase watcher = QSqlDatabase::cloneDatabase(db.database.connection(), "watcher");
    ASSERT_TRUE(watcher.open());
    QDeadlineTimer deadline(patientWaitMs);
    for (;;) {
        QSqlQuery waiting(watcher);
        waiting.exec("select count(*) from MON$STATEMENTS where MON$STATE = 1 and MON$ATTACHMENT_ID <> "
                     "CURRENT_CONNECTION and MON$SQL_TEXT containing 'qch001'");
        // The loop also stops at the deadline or when the thread has ended, so an early finish or
        // error cannot hang it.
        if ((waiting.next() && waiting.value(0).toInt() > 0) || deadline.hasExpired() || second->isFinished())
            break;
        waiting.finish();
        QThread::yieldCurrentThread();
    }
    watcher.close();
    watcher = QSqlDatabase();
    QSqlDatabase::removeDatabase("watcher");
    // Committing frees the key. The second insert then finds the row and must add nothing without
    // an error.
    ASSERT_TRUE(first.commit());
    second->wait();
    delete second;
    first.close();
    first = QSqlDatabase();
    QSqlDatabase::removeDatabase("first-workstation");
    EXPECT_EQ(secondError, QString());
    // Exactly one row for U1.
    EXPECT_EQ(suppliers(db), "U1:期初库存:使用");
}

TEST(OpeningStockSupplier, SqlServerText) {
    SqlServerTexts texts;
    // On SQL Server, updlock and holdlock keep the checked key locked until the insert, so a
    // second caller waits instead of inserting a duplicate. The unit's quote is doubled.
    EXPECT_EQ(
        TDBVar::BuildOpeningStockSupplierSql("U'1"),
        "if not exists (select 1 from cSupplierCom with (updlock,holdlock) where SupplierCom_ID='qch001' and "
        "ComUnit_ID='U''1') "
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Supplier_Level,S_Abbr,"
        "SupplySelf_ID,Code_Status) values('U''1','qch001','期初库存','00','QCKC','0101001','使用')");
}

} // namespace
