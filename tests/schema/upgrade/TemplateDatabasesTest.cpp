// The template databases are built once and each test opens a copy of its own.

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TemplateDatabases, BuiltOnceAndCopiedForEachTest) {
    ASSERT_EQ(testdb::ensureTemplates(), QString());
    const QString file = testdb::templatePath(testdb::Group::Drug);
    const QDateTime built = QFileInfo(file).lastModified();
    ASSERT_EQ(testdb::ensureTemplates(), QString());
    EXPECT_EQ(QFileInfo(file).lastModified(), built) << "an existing template is not rebuilt";

    TestDatabase database(testdb::Group::Drug);
    ASSERT_EQ(database.error(), QString());
    EXPECT_TRUE(database.connection().isOpen());
    EXPECT_NE(database.path(), file);
}
