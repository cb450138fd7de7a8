/*
 * Tests the workstation's small text files: one-value .emd files under the workstation folder,
 * appended files with a header, rich text loaded as plain text, saved grid column widths in
 * ACol.ini, and the scrambled password file. GBK input is read, and writes come out as UTF-8.
 * Failures report through the scripted message port.
 */
#include "core/workstation/TextFiles.h"
#include "core/grids/ColumnWidths.h"
#include "core/records/TrSetup.h"
#include "core/workstation/PasswordFile.h"
#include "platform/text/Gbk.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <QFile>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

// A write replaces the whole file, and the first line comes back without its line end. A missing
// file gives an empty first line; the whole-file read instead returns false and leaves its output
// untouched.
TEST(TextFiles, OneValueFilesRoundTrip) {
    TempWorkstation ws;
    const QString file = TMVars::EmdPath("PosTitle1");
    EXPECT_EQ(file, ws.path("PosTitle1.emd"));
    EXPECT_EQ(TMVars::ReadFirstLine(file), "");
    ASSERT_TRUE(TMVars::WriteLineToFile("康源药房", file));
    ASSERT_TRUE(TMVars::WriteLineToFile("欢迎光临", file)); // overwritten, not appended
    EXPECT_EQ(TMVars::ReadFirstLine(file), QStringLiteral("欢迎光临"));
    EXPECT_EQ(ws.read("PosTitle1.emd"), QStringLiteral("欢迎光临\n").toUtf8());

    // CRLF line ends in the GBK file read back as plain newlines.
    ws.write("old.emd", text::toGbk(QStringLiteral("老值\r\n第二行\r\n")));
    EXPECT_EQ(TMVars::ReadFirstLine(ws.path("old.emd")), QStringLiteral("老值"));
    QString whole = "untouched";
    ASSERT_TRUE(TMVars::ReadTextFile(ws.path("old.emd"), whole));
    EXPECT_EQ(whole, QStringLiteral("老值\n第二行\n"));
    whole = "untouched";
    EXPECT_FALSE(TMVars::ReadTextFile(ws.path("none.emd"), whole));
    EXPECT_EQ(whole, "untouched");
    // A missing folder is not created, so the write fails.
    EXPECT_FALSE(TMVars::WriteLineToFile("x", ws.path("no/such/folder.emd")));
}

TEST(TextFiles, AppendWritesTheHeaderOnlyIntoANewFileAndSkipsEmptyLines) {
    TempWorkstation ws;
    const QString file = ws.path("hist.emd");
    EXPECT_TRUE(TMVars::AppendLineToFile("header", "", file));
    EXPECT_FALSE(QFile::exists(file)) << "an empty line does not even create the file";

    EXPECT_TRUE(TMVars::AppendLineToFile("header", "one", file));
    EXPECT_TRUE(TMVars::AppendLineToFile("header", "two", file));
    EXPECT_EQ(ws.read("hist.emd"), "header\none\ntwo\n");

    EXPECT_TRUE(TMVars::AppendLineToFile("", "a", ws.path("plain.emd")));
    EXPECT_EQ(ws.read("plain.emd"), "a\n");

    // A last line without a newline gets one before the appended line, so the two lines do not run
    // together.
    ws.write("open.emd", "unfinished");
    EXPECT_TRUE(TMVars::AppendLineToFile("", "next", ws.path("open.emd")));
    EXPECT_EQ(ws.read("open.emd"), "unfinished\nnext\n");
}

// HTML markup is dropped, leaving only the text. A missing file gives empty text and one box
// naming it.
TEST(TextFiles, RichTextFileGivesItsTextOrReportsItsLoss) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    ws.write("note.htm", "<html><body><p>药品<b>说明</b></p></body></html>");
    EXPECT_EQ(TMVars::LoadRichTextFile(ws.path("note.htm")), QStringLiteral("药品说明"));

    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(TMVars::LoadRichTextFile(ws.path("gone.rtf")), "");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "文件" + ws.path("gone.rtf") + "丢失！");
}

// Only content whose first non-blank text opens an html tag, in any case, is converted, and then
// runs of blanks collapse to one. Anything else comes back unchanged, even when it holds tags.
TEST(TextFiles, OnlyAFileThatStartsAsHtmlIsConverted) {
    TempWorkstation ws;
    struct Case {
        const char* name;
        QByteArray content;
        QString expected;
    } cases[] = {
        {"tag-like plain text", "values ('<b>', 'a  b')\nnext  line\n",
         "values ('<b>', 'a  b')\nnext  line\n"},
        {"a tag first but no html", "<b>x</b>  y\n", "<b>x</b>  y\n"},
        {"html in capitals after blanks", " \n <HTML><body><p>药品  说明</p></body></HTML>\n", "药品 说明"},
    };
    for (const Case& c : cases) {
        ws.write("text.txt", c.content);
        EXPECT_EQ(TMVars::LoadRichTextFile(ws.path("text.txt")), c.expected) << c.name;
    }
}

// Saving asks yes or no first and confirms afterwards. Only positive widths are stored, each key
// prefixed with i under the form's section. Loading applies a saved width only when it is positive
// and the column is not hidden. A column absent from the file keeps its own width.
TEST(ColumnWidths, SavesAfterAskingAndLoadsOnlyUsefulWidths) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    ASSERT_TRUE(
        TDBVar::SaveColumnWidths("In", {{"Bar_No", 90}, {"Name", 0}, {"Num", -1}, {"UnitPrice", 75}}));
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[0].kind, "YesNo");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith(QStringLiteral("确实要保存当前各列的宽度吗？\r\n")));
    EXPECT_EQ(messages.port.shown[1].text, QStringLiteral("列宽保存完毕！"));
    EXPECT_EQ(ws.read("ACol.ini"), "[In]\niBar_No=90\niUnitPrice=75\n");

    ws.write("ACol.ini", "[In]\niBar_No=90\niName=0\niNum=120\niUnitPrice=75\n");
    QList<TDBVar::EntryColumn> columns = {{"Bar_No", 60}, {"Name", 100}, {"Num", -1}, {"Batch_No", 80}};
    TDBVar::LoadColumnWidths("In", columns);
    EXPECT_EQ(columns[0].width, 90);
    EXPECT_EQ(columns[1].width, 100) << "a saved 0 keeps the design width";
    EXPECT_EQ(columns[2].width, -1) << "a hidden column stays hidden";
    EXPECT_EQ(columns[3].width, 80);
}

// Answering no returns false and writes no file.
TEST(ColumnWidths, NoMeansNothingIsWritten) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerNo);
    EXPECT_FALSE(TDBVar::SaveColumnWidths("Out", {{"Name", 100}}));
    EXPECT_FALSE(QFile::exists(ws.path("ACol.ini")));
}

// Scrambling twice restores empty, ASCII and Chinese passwords, and each one survives a write and
// a read of kes.dll. The file must not be readable by group or others.
TEST(PasswordFile, ScramblingIsItsOwnInverseAndStaysOnOneLine) {
    TempWorkstation ws;
    for (const QString& password :
         {QString(), QString("sa"), QString("P@ss word!~"), QStringLiteral("密码1")}) {
        EXPECT_EQ(TMVars::ScramblePassword(TMVars::ScramblePassword(password)), password);
        ASSERT_TRUE(TMVars::WritePasswordFile(password));
        EXPECT_EQ(TMVars::ReadPasswordFile(ws.path("kes.dll")), password);
    }
    EXPECT_NE(TMVars::ScramblePassword("secret"), "secret");
    EXPECT_EQ(QFile::permissions(ws.path("kes.dll")) & (QFile::ReadOther | QFile::ReadGroup), 0);
    EXPECT_EQ(TMVars::ReadPasswordFile(ws.path("none.dll")), "");
}

TEST(PasswordFile, IsOwnerOnlyFromItsCreationAndAFailureIsShown) {
    TempWorkstation ws;
    ScriptedMessagesScope messages;
    // umask returns the old mask so it can be restored straight after the write, before an
    // assertion can end the test. With the mask cleared, a 0600 result shows the mode is set when
    // the file is created.
    const mode_t savedMask = umask(0);
    const bool written = TMVars::WritePasswordFile("sa");
    umask(savedMask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(ws.path("kes.dll")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600);

    // Pointing the program folder at a missing folder makes the write fail with one error box
    // naming the full path.
    TrSetup.ProgramFolder = ws.path("no/such/");
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(TMVars::WritePasswordFile("sa"));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_EQ(messages.port.shown[0].text, "写入文件" + ws.path("no/such/kes.dll") + "失败");
}
