#include "platform/sys/Shell.h"
#include "platform/sys/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(DesktopShell, CopyReplacesTargetsAndFillsFolders) {
    QTemporaryDir temp;
    const QString source = temp.path() + "/a.txt";
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("new");
    f.close();
    const QString target = temp.path() + "/b.txt";
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    EXPECT_TRUE(sys::shell().copyFile(source, target));
    QFile check(target);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), "new");

    QDir().mkpath(temp.path() + "/sub");
    EXPECT_TRUE(sys::shell().copyFile(source, temp.path() + "/sub"));
    EXPECT_TRUE(QFile::exists(temp.path() + "/sub/a.txt"));
    EXPECT_FALSE(sys::shell().copyFile(temp.path() + "/missing", target));
}

TEST(SystemInfo, AddressIsDottedIPv4) {
    const QString address = sys::firstIPv4Address();
    EXPECT_TRUE(QRegularExpression(R"(^\d{1,3}(\.\d{1,3}){3}$)").match(address).hasMatch())
        << address.toStdString();
    EXPECT_FALSE(sys::hostName().isEmpty());
}
