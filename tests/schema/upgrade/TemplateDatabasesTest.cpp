// The template databases are built once and a test's copy opens quickly.

#include "support/QtPrinters.h"
#include "support/db/TestDatabase.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <gtest/gtest.h>

TEST(TemplateDatabases, BuiltOnceAndCopiedWellUnderASecond) {
    ASSERT_EQ(testdb::ensureTemplates(), QString());
    const QString file = testdb::templatePath(testdb::Group::Drug);
    const QDateTime built = QFileInfo(file).lastModified();
    ASSERT_EQ(testdb::ensureTemplates(), QString());
    EXPECT_EQ(QFileInfo(file).lastModified(), built) << "an existing template is not rebuilt";

    QElapsedTimer timer;
    timer.start();
    TestDatabase database(testdb::Group::Drug);
    const qint64 elapsed = timer.elapsed();
    ASSERT_EQ(database.error(), QString());
    EXPECT_TRUE(database.connection().isOpen());
    EXPECT_LT(elapsed, 500) << "copy and open took " << elapsed << " ms";
}
