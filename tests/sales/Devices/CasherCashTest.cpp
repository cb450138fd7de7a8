/*
 * Covers the drawer's running total kept in the workstation file NowCasherAmt.emd. SetCasherCash
 * replaces the total, AddCasherCash adds to whatever ReadCasherCash returns, and the file holds
 * the total in the general number format followed by a newline. A missing or unreadable file reads
 * as 0. A new total goes through a ".new" file, and when that cannot be written the old total
 * stays and one message names the file.
 */
#include "sales/Devices/CasherCash.h"

#include "core/workstation/TextFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class CasherCashTest : public ::testing::Test {
  protected:
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    QString file() const { return ws.path("NowCasherAmt.emd"); }
    QByteArray stored() const { return ws.read("NowCasherAmt.emd"); }
};

TEST_F(CasherCashTest, TotalsAreWrittenAsTheGeneralFormatWritesThem) {
    ASSERT_TRUE(TZwVar::SetCasherCash(100));
    ASSERT_TRUE(TZwVar::AddCasherCash(25.50));
    EXPECT_EQ(stored(), "125.5\n");
    EXPECT_DOUBLE_EQ(TZwVar::ReadCasherCash(), 125.5);

    ASSERT_TRUE(TZwVar::SetCasherCash(30));
    ASSERT_TRUE(TZwVar::AddCasherCash(-40));
    EXPECT_EQ(stored(), "-10\n");

    // 0.1 plus 0.2 is not exactly 0.3 as doubles, yet the stored text is "0.3".
    ASSERT_TRUE(TZwVar::SetCasherCash(0.1));
    ASSERT_TRUE(TZwVar::AddCasherCash(0.2));
    EXPECT_EQ(stored(), "0.3\n");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    // No ".new" file is left behind after a successful write.
    EXPECT_FALSE(QFile::exists(file() + ".new"));
}

TEST_F(CasherCashTest, AMissingOrGarbledFileReadsZero) {
    EXPECT_EQ(TZwVar::ReadCasherCash(), 0.0);
    for (const QByteArray& content :
         {QByteArray(""), QByteArray("abc\n"), QByteArray("12,5\n"), QByteArray("\xff\xfe")}) {
        ws.write("NowCasherAmt.emd", content);
        EXPECT_EQ(TZwVar::ReadCasherCash(), 0.0) << content.toStdString();
    }
    // Adding to a garbled total starts from 0, so the file then holds 7.
    ASSERT_TRUE(TZwVar::AddCasherCash(7));
    EXPECT_EQ(stored(), "7\n");
}

TEST_F(CasherCashTest, AReplacementThatCannotBeWrittenKeepsTheOldTotal) {
    ASSERT_TRUE(TZwVar::SetCasherCash(500));
    // Where the new total would be written stands a folder.
    ASSERT_TRUE(QDir().mkpath(file() + ".new"));
    messages.port.answer(ui::AnswerOk);

    EXPECT_FALSE(TZwVar::AddCasherCash(-450));
    EXPECT_EQ(stored(), "500\n");
    // Exactly one message is shown, and it names the file.
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("NowCasherAmt"))
        << messages.port.shown[0].text.toStdString();
}

} // namespace
