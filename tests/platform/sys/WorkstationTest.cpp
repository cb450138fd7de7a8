/*
 * Tests how the program names itself and finds its per-user folder and resources. A product code
 * is the executable's file name up to its first dot, with the directory dropped. The folder is
 * ZUQSOFT_HOME as given, else zuqsoft/<code> under XDG_DATA_HOME; in both cases it ends in a slash
 * and is created on the spot.
 */
#include "platform/sys/Workstation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(Workstation, ProductCodeIsTheNameUpToItsFirstDot) {
    struct Case {
        const char* path;
        const char* code;
    } cases[] = {
        {"/opt/zuqsoft/bin/kestrix", "kestrix"},
        {"kestrix.bin", "kestrix"},
        {"/x/a.b.c", "a"},
        {"./Ombrant", "Ombrant"}, // case kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(sys::productCodeFromPath(c.path), c.code) << c.path;
}

TEST(Workstation, FolderComesFromTheEnvironmentAndIsCreated) {
    QTemporaryDir temp;
    const QByteArray savedHome = qgetenv("ZUQSOFT_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");

    qputenv("ZUQSOFT_HOME", (temp.path() + "/ws").toLocal8Bit());
    EXPECT_EQ(sys::workstationFolder("kestrix"), temp.path() + "/ws/");
    EXPECT_TRUE(QDir(temp.path() + "/ws").exists());

    qunsetenv("ZUQSOFT_HOME");
    qputenv("XDG_DATA_HOME", (temp.path() + "/data").toLocal8Bit());
    EXPECT_EQ(sys::workstationFolder("tallix"), temp.path() + "/data/zuqsoft/tallix/");
    EXPECT_TRUE(QDir(temp.path() + "/data/zuqsoft/tallix").exists());

    // The saved values go back first, then any variable that was empty or unset before is removed
    // again.
    qputenv("ZUQSOFT_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    if (savedHome.isEmpty())
        qunsetenv("ZUQSOFT_HOME");
    if (savedData.isEmpty())
        qunsetenv("XDG_DATA_HOME");
}

TEST(Workstation, ResourcesAreLookedUpInTheWorkstationFolderFirst) {
    QTemporaryDir temp;
    const QString folder = temp.path() + '/';
    // A file that does not exist gives an empty path rather than some other location.
    EXPECT_TRUE(sys::resourcePath(folder, "start.jpg").isEmpty());
    QFile file(folder + "start.jpg");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(sys::resourcePath(folder, "start.jpg"), folder + "start.jpg");
}
