#include "platform/sys/IniFile.h"
#include "platform/text/Gbk.h"

#include <QFile>
#include <QTemporaryDir>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

class IniFileTest : public testing::Test {
protected:
    QString path() const { return dir.path() + "/APara.ini"; }
    void write(const QByteArray& bytes) const {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read() const {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(IniFileTest, FindsSectionsAndKeysInAnyLetterCase) {
    write("[Hold]\r\nHd5=FB\r\n[para]\r\nimename = 拼音 \r\n");
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("HOLD", "hd5", "x"), "FB");
    EXPECT_EQ(ini.value("Para", "ImeName", "x"), QStringLiteral("拼音"));
    EXPECT_EQ(ini.value("Hold", "Missing", "dflt"), "dflt");
    EXPECT_FALSE(ini.value("Nope", "Hd5").has_value());
}

TEST_F(IniFileTest, ReadsGbkFiles) {
    write(text::toGbk(QStringLiteral("[LocalPara]\nAppTitle=康源大药房\n")));
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    EXPECT_EQ(ini.value("LocalPara", "AppTitle", ""), QStringLiteral("康源大药房"));
}

TEST_F(IniFileTest, WritesInPlaceKeepingOrderAndComments) {
    write("; workstation\n[Hold]\nHd1=1\nHd4=/backup\n\n[Pos]\nPopCashPos=Y\n");
    sys::IniFile ini(path());
    ASSERT_TRUE(ini.load());
    ini.setValue("hold", "HD1", "3");          // replaced in place, spelling kept
    ini.setValue("Hold", "Hd7", "a,b;c");      // added at the end of its section
    ini.setValue("Prn", "OpenCashOnCS", "名"); // new section at the end
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(QString::fromUtf8(read()), QStringLiteral("; workstation\n[Hold]\nHd1=3\nHd4=/backup\nHd7=a,b;c\n\n"
                                                        "[Pos]\nPopCashPos=Y\n[Prn]\nOpenCashOnCS=名\n"));
    sys::IniFile again(path());
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value("Hold", "Hd7", ""), "a,b;c");
}

TEST_F(IniFileTest, MissingFileLoadsEmptyAndIsCreatedOnSave) {
    sys::IniFile ini(path());
    EXPECT_FALSE(ini.exists());
    EXPECT_FALSE(ini.load());
    ini.setValue("Connect", "DS", "127.0.0.1");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(read(), "[Connect]\nDS=127.0.0.1\n");
}
