/*
 * Tests WriteOperationLog, which adds one sLog row per detail line. Each row's text is the title,
 * the line and the computer label, and rows are numbered from 1 upwards. The fixture gives a
 * database, an operator and a fixed clock. Its FakeMainWindow shows that the progress bar starts
 * at 10 and is hidden at the end. The last test checks the SQL Server batch text, which repeats a
 * max-plus-one numbering step before each insert.
 */
#include "core/services/OperationLog.h"
#include "core/records/MVarsState.h"
#include "platform/db/SqlText.h"
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class OperationLog : public ServicesFixture {
  protected:
    // Replaces the shared detail list with count numbered lines, so each run writes a known number
    // of rows.
    void detailLines(int count) {
        TMVars::state().LogDetails.clear();
        for (int i = 1; i <= count; ++i)
            TMVars::state().LogDetails << "行" + QString::number(i);
    }
    FixedClock clock{QDateTime(QDate(2006, 1, 21), QTime(9, 8, 7))};
    FakeMainWindow mainWindow;
};

} // namespace

// The counts 1, 50 and 51 cover one line, exactly one block of fifty, and the first line of a
// second block. In each run LogID reaches the count, so numbering has no gaps across blocks. The
// stored date is 2006-01-20 09:08:07 while the clock reads 2006-01-21.
TEST_F(OperationLog, WritesOneRowPerLineInBlocksOfFifty) {
    for (int count : {1, 50, 51}) {
        database.exec("delete from sLog");
        detailLines(count);
        mainWindow.progressHistory.clear();
        TDBVar::WriteOperationLog("删除单据 出库单号:O1");
        EXPECT_EQ(committedValue("select count(*) from sLog").toInt(), count) << count;
        EXPECT_EQ(committedText("select max(LogID) from sLog"), QString::number(count));
        EXPECT_EQ(mainWindow.progressHistory.first(), 10);
        EXPECT_FALSE(mainWindow.progressShown);
    }
    EXPECT_EQ(committedText("select Opr_Text from sLog where LogID = 51"),
              QStringLiteral("删除单据 出库单号:O1 行51 电脑till-1"));
    EXPECT_EQ(committedText("select Operator_Name from sLog where LogID = 1"), QStringLiteral("店长"));
    EXPECT_EQ(committedValue("select Opr_Date from sLog where LogID = 1").toDateTime(),
              QDateTime(QDate(2006, 1, 20), QTime(9, 8, 7)));
}

// The text is cut to whole characters within 100 bytes, counting each Chinese character as 2
// bytes. "Tom's! " takes 7, and 46 characters take 92, so the computer label is cut off too.
// Apostrophes in the name and the text are stored as they are. An empty detail list writes no row.
TEST_F(OperationLog, CutsTextsAtOneHundredBytesAndQuotesValues) {
    TsOperator.Operator_Name = "O'Neil";
    TMVars::state().LogDetails = {QString(60, QChar(0x836F))}; // 60 Chinese characters
    TDBVar::WriteOperationLog("Tom's!");
    const QString written = committedText("select Opr_Text from sLog");
    EXPECT_EQ(written, "Tom's! " + QString(46, QChar(0x836F)))
        << "7 + 46 x 2 = 99 bytes; a 47th would pass 100";
    EXPECT_EQ(committedText("select Operator_Name from sLog"), "O'Neil");

    TMVars::state().LogDetails.clear();
    TDBVar::WriteOperationLog("nothing");
    EXPECT_EQ(committedValue("select count(*) from sLog").toInt(), 1);
}

// Operator names as long as sOperator holds them; the database is UTF-8, so
// the column counts characters, whatever bytes each takes.
TEST_F(OperationLog, WritesTheLongestNameTheOperatorTableAdmits) {
    // Each name is first inserted into sOperator to confirm the column admits it, then logged, and
    // it must come back unchanged. The third case uses U+20000, which takes four bytes in UTF-8.
    struct Case {
        const char* name;
        QString operatorName;
    };
    const Case cases[] = {
        {"16 Latin letters", "ABCDEFGHIJKLMNOP"},
        {"16 Chinese characters", QStringLiteral("超级管理员超级管理员店长店长店长")},
        {"16 characters of four UTF-8 bytes",
         QString::fromUcs4(std::u32string(16, U'\U00020000').c_str(), 16)},
    };
    int logID = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.operatorName.toUcs4().size(), 16);
        ++logID;
        database.exec("insert into sOperator(Operator_ID,Operator_Name) values('L" + QString::number(logID) +
                      "'," + db::quote(c.operatorName) + ")");
        TsOperator.Operator_Name = c.operatorName;
        TDBVar::WriteOperationLog("登录", {"ok"});
        EXPECT_EQ(committedText("select Operator_Name from sLog where LogID = " + QString::number(logID)),
                  c.operatorName);
    }
}

// Lines passed to the call are written in place of the shared LogDetails, and the shared list is
// left untouched.
TEST_F(OperationLog, WritesTheLinesGivenAndLeavesTheSharedOnes) {
    TMVars::state().LogDetails = {"shared"};
    TDBVar::WriteOperationLog("改价", {"given"});
    EXPECT_EQ(committedText("select Opr_Text from sLog"), QStringLiteral("改价 given 电脑till-1"));
    EXPECT_EQ(TMVars::state().LogDetails, QStringList({"shared"}));
}

// In the batch, every line gets its own select of max(logID)+1, with NULL on an empty table
// becoming 1, followed by its insert. The operator name comes from the fixture.
TEST_F(OperationLog, SqlServerBatchText) {
    TrSetup.DBKind = "SQL";
    EXPECT_EQ(TDBVar::BuildSqlServerLogBatch("删除", {"a", "b"}, "2006-01-20 09:08:07"),
              " declare @logID int "
              " select @logID=max(logID)+1 from sLog  if (@logID is NULL) set @logID=1 insert into "
              "sLog(logID,Opr_Date,Operator_Name,Opr_Text)  values(@logID,'2006-01-20 09:08:07','店长','删除 "
              "a 电脑till-1')"
              " select @logID=max(logID)+1 from sLog  if (@logID is NULL) set @logID=1 insert into "
              "sLog(logID,Opr_Date,Operator_Name,Opr_Text)  values(@logID,'2006-01-20 09:08:07','店长','删除 "
              "b 电脑till-1')");
}
