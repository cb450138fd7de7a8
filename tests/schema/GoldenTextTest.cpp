// The SQL Server text of a new database equals the committed golden files
// (the target update-schema-golden rewrites them; reviewers read the diff).

#include "schema/Dump.h"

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
    const QString golden = qEnvironmentVariable("ZQ_TEST_DATA") + "/schema/mssql/";
    for (const char* product : {"sorvane", "kestrix", "quentor"}) {
        SCOPED_TRACE(product);
        QTemporaryDir temp;
        ASSERT_EQ(schema::dumpNewDatabase(schema::DbKind::SqlServer, product, temp.path()), QString());
        const QStringList written = QDir(temp.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(written, QDir(golden + product).entryList(QDir::Files, QDir::Name));
        for (const QString& name : written)
            EXPECT_EQ(readText(temp.path() + "/" + name), readText(golden + product + "/" + name))
                << name.toStdString();
    }
}
