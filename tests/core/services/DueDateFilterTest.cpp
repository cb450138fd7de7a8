/*
 * Tests BuildDueDateFilter, which turns a field name, a day count and the login date into a
 * where-clause fragment beginning with " and ". The fixture's filter helper sets the database kind
 * and login date that the builder reads, then returns the clause. TearDown clears both. The first
 * test compares the clause text for both SQL dialects. The second runs the Firebird clauses
 * against a real embedded database to confirm they select the right rows.
 */
#include "core/services/DueDateFilter.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "platform/db/FbClient.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// A working date and a database kind for one test, restored afterwards.
class DueDateFilterTest : public testing::Test {
  protected:
    // Clears the database kind and login date so that neither reaches the next test.
    void TearDown() override {
        TrSetup.DBKind.clear();
        TMVars::resetState();
    }
    // Static, and it writes globals. DBKind and the login date must be set before the builder
    // runs, because it reads them.
    static QString filter(const char* dbKind, const QDate& today, const QString& field, int days) {
        TrSetup.DBKind = dbKind;
        TMVars::SetLoginDate(today);
        QString clause;
        TDBVar::BuildDueDateFilter(field, days, clause);
        return clause;
    }
};

// These are the month-day expressions the clauses embed. Firebird casts the date to text and SQL
// Server converts it with style 21. Both take 5 characters from position 6, giving 'MM-DD'.
const QString fbMonthDay = " substring(cast(BirthDay as VARCHAR(30)) from 6 for 5) ";
const QString sqlMonthDay = " substring(convert(varchar(10),BirthDay,21),6,5) ";

} // namespace

// BirthDay1 matches solar birthdays from today's month and day. BirthDay2 matches lunar birthdays
// using today's lunar month and day. Expiry fields get a "<= today plus days" test. Visit_Date
// gets a between range. For example, 2006-03-19 plus 10 days gives '2006-03-29', and plus 0 days
// gives today itself.
TEST_F(DueDateFilterTest, BuildsTheClauseOfEachField) {
    const QDate t(2006, 3, 19); // lunar 2006-2-20
    struct Case {
        const char* dbKind;
        QDate today;
        const char* field;
        int days;
        QString clause;
    } cases[] = {
        {"MS", t, "BirthDay1", 7,
         " and Birth_Cal<>'阴历'  and " + sqlMonthDay + " between '03-19' and '03-26' "},
        {"FB", t, "BirthDay1", 7,
         " and Birth_Cal<>'阴历'  and " + fbMonthDay + " between '03-19' and '03-26' "},
        {"FB", t, "BirthDay2", 7,
         " and Birth_Cal='阴历'  and " + fbMonthDay + " between '02-20' and '02-27' "},
        {"MS", t, "BirthDay2", 7,
         " and Birth_Cal='阴历'  and " + sqlMonthDay + " between '02-20' and '02-27' "},
        {"MS", t, "Get_Days", 10, " and DuePay_Date<='2006-03-29' "},
        {"FB", t, "LicenseEnd_Date", 30, " and LicenseEnd_Date<='2006-04-18' "},
        {"MS", t, "PermitEnd_Date", 0, " and PermitEnd_Date<='2006-03-19' "},
        {"MS", t, "GSPEnd_Date", 1, " and GSPEnd_Date<='2006-03-20' "},
        {"FB", t, "Visit_Date", 3, " and Visit_Date between '2006-03-19' and '2006-03-22' "},
        // Across New Year: the end of December or the start of January.
        {"MS", QDate(2006, 12, 28), "BirthDay1", 7,
         " and Birth_Cal<>'阴历'  and (" + sqlMonthDay + ">= '12-28' or " + sqlMonthDay + "<= '01-04') "},
        // Lunar 2001-2-30 has no solar twin: the month's last day stands for it.
        {"FB", QDate(2001, 3, 24), "BirthDay2", 3,
         " and Birth_Cal='阴历'  and " + fbMonthDay + " between '02-28' and '03-03' "},
        {"FB", QDate(2051, 3, 1), "BirthDay2", 3, " and Birth_Cal='阴历'  and 1=0 "},
    };
    // Each case sets its own kind and date through filter, so the cases do not depend on each
    // other's order.
    for (const Case& c : cases)
        EXPECT_EQ(filter(c.dbKind, c.today, c.field, c.days), c.clause) << c.dbKind << " " << c.field;
}

// Builds a temporary Firebird file, fills aClient, and runs each clause after "where 1=1". The
// inner block destroys the query and the database handle before removeDatabase, which Qt requires
// for a connection to be removed cleanly.
TEST_F(DueDateFilterTest, FindsBirthdaysOnEmbeddedFirebird) {
    QTemporaryDir temp;
    const QString file = temp.path() + "/due.fdb";
    ASSERT_EQ(db::createFirebirdDatabase(file, "SYSDBA", "masterkey"), QString());
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QIBASE", "due");
        database.setDatabaseName(file);
        database.setUserName("SYSDBA");
        database.setPassword("masterkey");
        ASSERT_TRUE(database.open()) << database.lastError().text().toStdString();
        QSqlQuery query(database);
        ASSERT_TRUE(
            query.exec("create table aClient (Client_ID varchar(10), BirthDay date, Birth_Cal varchar(10))"));
        const char* rows[][3] = {
            {"dec30", "1980-12-30", "阳历"},  {"jan03", "1975-01-03", "阳历"},
            {"dec27", "1985-12-27", "阳历"},  {"jan05", "1990-01-05", "阳历"},
            {"lunar", "1970-12-30", "阴历"},  {"mar19", "1966-03-19", "阳历"},
            {"lun220", "1960-02-20", "阴历"}, {"lun228", "1961-02-28", "阴历"},
            {"lun301", "1962-03-01", "阴历"},
        };
        for (const auto& row : rows)
            ASSERT_TRUE(query.exec(QString("insert into aClient values ('%1', '%2', '%3')")
                                       .arg(row[0], row[1], QString::fromUtf8(row[2]))))
                << query.lastError().text().toStdString();

        // Returns the matching IDs in order, joined by commas. finish releases the result so the
        // same query object can run the next statement.
        const auto found = [&](const QDate& today, const char* field, int days) {
            QStringList ids;
            const QString sql = "select Client_ID from aClient where 1=1 " +
                                filter("FB", today, field, days) + " order by Client_ID";
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << sql.toStdString();
            while (query.next())
                ids << query.value(0).toString();
            query.finish();
            return ids.join(',');
        };
        // From 12-28 plus 7 days, the range runs to 01-04. dec30 and jan03 match, dec27 falls
        // before the start, jan05 falls after the end, and the lunar row is excluded by Birth_Cal.
        EXPECT_EQ(found(QDate(2006, 12, 28), "BirthDay1", 7), "dec30,jan03");
        EXPECT_EQ(found(QDate(2006, 3, 19), "BirthDay1", 0), "mar19");
        EXPECT_EQ(found(QDate(2006, 3, 19), "BirthDay2", 7), "lun220");
        // The lunar range 02-28 to 03-03 takes both lunar rows inside it and leaves out lun220.
        EXPECT_EQ(found(QDate(2001, 3, 24), "BirthDay2", 3), "lun228,lun301");
        database.close();
    }
    QSqlDatabase::removeDatabase("due");
}
