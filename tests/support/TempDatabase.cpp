/*
 * Creates an embedded Firebird database file in a temporary folder and opens a connection to it
 * under a unique Qt connection name. openSecond adds more named connections to the same file, and
 * the destructor closes and removes all of them. Failures are reported through gtest expectations,
 * so the test keeps running after one.
 */
#include "support/TempDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/FbClient.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

namespace {
QString uniqueName() {
    // A fresh id on each call keeps the connection names of fixtures and of second connections
    // apart in Qt's connection registry.
    return "test-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

TempDatabase::TempDatabase() : name_(uniqueName()) {
    const QString error = db::createFirebirdDatabase(file(), user, password);
    EXPECT_EQ(error.toStdString(), "");
    QSqlDatabase database = db::firebirdConnection(name_, {{}, file(), user, password});
    EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
}

TempDatabase::~TempDatabase() {
    // Adding the fixture's own name lets one loop close and remove every connection, its own
    // included.
    others_ << name_;
    for (const QString& name : others_) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlDatabase TempDatabase::openSecond() {
    others_ << uniqueName();
    QSqlDatabase database = db::firebirdConnection(others_.last(), {{}, file(), user, password});
    EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
    return database;
}

void TempDatabase::exec(const QString& sql) const {
    QSqlQuery query(connection());
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

QVariant TempDatabase::committedValue(const QString& sql) {
    if (others_.isEmpty())
        openSecond();
    // The first extra connection is the reader, opened on demand; a failed or empty query gives an
    // invalid QVariant.
    QSqlQuery query(QSqlDatabase::database(others_.first(), false));
    if (!query.exec(sql) || !query.next())
        return {};
    return query.value(0);
}
