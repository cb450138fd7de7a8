// The SQL Server text of a new database, its installed base, what follows it
// and the chain's views and procedures, equals the committed golden files (the target update-schema-golden
// rewrites them; reviewers read the diff).

#include "schema/Register.h"
#include "schema/upgrade/Dump.h"

#include "support/QtPrinters.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString readText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(GoldenText, SqlServerTextOfEachProductGroupEqualsTheGoldenFiles) {
    registerSchemaViews();
    registerSchemaProcedures();
    const QString golden = qEnvironmentVariable("ZQ_TEST_DATA") + "/schema/mssql/";
    for (const char* product : {"sorvane", "kestrix", "quentor"}) {
        SCOPED_TRACE(product);
        QTemporaryDir temp;
        ASSERT_EQ(schema::dumpNewDatabase(schema::DbKind::SqlServer, product, temp.path()), QString());
        for (const char* part : {"/installed-base/", "/after-installed-base/", "/views/", "/procedures/"}) {
            const QString written = temp.path() + part;
            const QString expected = golden + product + part;
            const QStringList names = QDir(written).entryList(QDir::Files, QDir::Name);
            ASSERT_EQ(names, QDir(expected).entryList(QDir::Files, QDir::Name)) << part;
            for (const QString& name : names)
                EXPECT_EQ(readText(written + name), readText(expected + name)) << part << name.toStdString();
        }
    }
}
