// Every table of a new Firebird database takes a row with every column at its
// full width and gives it back unchanged: the longest texts (gRecipe's
// prescription of 8000 characters among them) in Chinese, and the whole row
// within Firebird's record size.

#include "core/records/Products.h"
#include "schema/model/Model.h"

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

QVariant fullValue(const Column& column) {
    switch (column.type.base) {
    case SqlType::Varchar:
    case SqlType::Char:
        return QString::fromUtf8("药").repeated(column.type.width);
    case SqlType::Int:
        return 2147483647;
    case SqlType::Float:
        return 123456.78;
    case SqlType::DateTime:
        return QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59));
    case SqlType::TinyInt:
        return 255;
    }
    return {};
}

QStringList columnNames(const Table& table) {
    QStringList names;
    for (const Column& column : table.columns)
        names << column.name;
    return names;
}

void expectFullRowRoundTrips(const Table& table, const QSqlDatabase& connection) {
    SCOPED_TRACE(table.name.toStdString());
    QSqlQuery insert(connection);
    insert.prepare("insert into " + table.name + " (" + columnNames(table).join(", ") + ") values (" +
                   QStringList(table.columns.size(), "?").join(", ") + ")");
    for (const Column& column : table.columns)
        insert.addBindValue(fullValue(column));
    ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();

    const Column& first = table.columns.first();
    QSqlQuery select(connection);
    select.prepare("select * from " + table.name + " where " + first.name + " = ?");
    select.addBindValue(fullValue(first));
    ASSERT_TRUE(select.exec() && select.next()) << select.lastError().text().toStdString();
    for (int i = 0; i < table.columns.size(); ++i) {
        QString actual = select.value(i).toString();
        // CHAR comes back padded with blanks to its width in bytes.
        if (table.columns[i].type.base == SqlType::Char)
            actual = actual.trimmed();
        EXPECT_EQ(actual, fullValue(table.columns[i]).toString()) << table.columns[i].name.toStdString();
    }
}

} // namespace

TEST(FullRows, EveryTableTakesARowWithEveryColumnAtFullWidth) {
    for (Group group : {Group::General, Group::Drug, Group::Repair}) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        const QChar productKind = Products::Kind(testdb::productOf(group));
        for (const Table& table : tables()) {
            if (table.existsOn(DbKind::Firebird) && table.gate.admits(productKind))
                expectFullRowRoundTrips(table, database.connection());
        }
    }
}
