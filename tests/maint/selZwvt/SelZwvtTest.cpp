// The series conversion: the files the window writes and their import into
// another database.

#include "maint/selZwvt/selZwvt.h"
#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/records/Products.h"
#include "maint/Exchange/SeriesConversion.h"
#include "support/ScriptedFileDialogs.h"

#include "../Exchange/ExchangeFixture.h"

#include <QCheckBox>
#include <QPushButton>

namespace {

class SeriesConversion : public ExchangeFixture {
  protected:
    SeriesConversion() {
        TSysPara.ProductKind = Products::Kind(testdb::productOf(testdb::Group::General));
        // The unit and working date give the proposed name 总店(2024-05-01).zwvt; ADMIN is the
        // operator allowed to import.
        TDBVar::state().CurComUnit_Name = "总店";
        TMVars::state().LoginDateText = "2024-05-01";
        TsOperator.Operator_ID = "ADMIN";
        // 301 colours: the script is flushed after 300 rows.
        run(database.copy.connection(),
            "EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I <= 1300) DO "
            "BEGIN INSERT INTO cColor(Color_ID,Color_Name) VALUES (:I, 'a''b; if'); "
            "I = I + 1; END END");
        // Both sides lose the two keys so the test sets them itself: the source holds B and 9.9,
        // the target only H.
        for (const QSqlDatabase& db : {database.copy.connection(), target.connection()})
            run(db, "delete from sPaEx where Para_ID in ('InstallRole','Cur_VersionNo')");
        run(database.copy.connection(), "insert into sPaEx values('InstallRole','B')");
        run(database.copy.connection(), "insert into sPaEx values('Cur_VersionNo','9.9')");
        run(target.connection(), "insert into sPaEx values('InstallRole','H')");
    }

    // The base file of the source, written through the window with every box
    // unticked.
    QString exportBase() {
        // Exports from the source, then switches to the target so the caller's imports run there.
        // The three boxes are unticked so only the base file is written; its name adds 基础 to the
        // chosen stem.
        useSource();
        TselZwvt_F form;
        for (QCheckBox* box : {form.cbIn, form.cbOut, form.cbAcc})
            box->setChecked(false);
        dialogs.port.choose(ws.path("series.zwvt"));
        // Button 1 closes the box that reports where the file went.
        messages.port.answer(1);
        form.btnExportFile->click();
        useTarget();
        return ws.path("series基础.zwvt");
    }

    // Colours and parameters are the rows an import may change.
    QStringList targetRows() {
        return rowsOf(target.connection(), "select * from cColor") +
               rowsOf(target.connection(), "select * from sPaEx");
    }

    ScriptedFileDialogsScope dialogs;
};

TEST_F(SeriesConversion, WithNoBoxTickedOnlyTheBaseFileIsWritten) {
    const QString base = exportBase();
    EXPECT_EQ(dialogs.port.asked[0].fileName, "总店(2024-05-01).zwvt");
    EXPECT_EQ(messages.port.shown.last().text, "转换文件已保存到" + base + "\r\n\r\n\r\n");
    EXPECT_TRUE(QFile::exists(base));
    EXPECT_FALSE(QFile::exists(ws.path("series采购.zwvt")));
    // seriesStem gives /a/b.c back as it is.
    EXPECT_EQ(exchange::seriesStem("/a/b.c"), "/a/b.c");
}

TEST_F(SeriesConversion, TheBaseFileImportsTwiceAlikeAndTheTargetKeepsItsOwnKeys) {
    const QString base = exportBase();
    // A second import of the same file leaves the rows exactly as the first import did.
    ASSERT_TRUE(exchange::RunSeriesScript(base));
    const QStringList once = targetRows();
    EXPECT_EQ(rowsOf(target.connection(), "select * from cColor where Color_ID>=1000").size(), 301);
    // The target keeps its own InstallRole H and receives no Cur_VersionNo.
    EXPECT_EQ(rowsOf(target.connection(), "select Para_Name from sPaEx where Para_ID='InstallRole'"),
              QStringList{"H"});
    EXPECT_TRUE(
        rowsOf(target.connection(), "select Para_Name from sPaEx where Para_ID='Cur_VersionNo'").isEmpty());
    ASSERT_TRUE(exchange::RunSeriesScript(base));
    EXPECT_EQ(targetRows(), once);
}

TEST_F(SeriesConversion, AFailingLineLeavesTheTargetAsBefore) {
    const QString base = exportBase();
    QFile file(base);
    ASSERT_TRUE(file.open(QIODevice::Append));
    // A row whose id is not a number makes the appended last line fail.
    file.write("insert into cColor(Color_ID,Color_Name)Values('x','y');\r\n");
    file.close();
    const QStringList before = targetRows();
    // Button 1 closes the error box; the import reports failure and the target rows are as before.
    messages.port.answer(1);
    EXPECT_FALSE(exchange::RunSeriesScript(base));
    EXPECT_EQ(targetRows(), before);
}

TEST_F(SeriesConversion, AForeignStatementIsRefusedAndOnlyTheAdministratorImports) {
    const QString evil = ws.path("evil.zwvt");
    // Statements other than those the export writes are refused before any of them runs.
    ws.write("evil.zwvt", "delete from cColor;\r\nupdate sOperator set Pwd='';\r\n");
    const QStringList before = targetRows();
    messages.port.answer(1);
    EXPECT_FALSE(exchange::RunSeriesScript(evil));
    EXPECT_EQ(messages.port.shown.last().text, "文件里含有非法语句，不能导入！");
    EXPECT_EQ(targetRows(), before);

    // Any operator other than ADMIN is refused at the import command.
    TsOperator.Operator_ID = "U1";
    messages.port.answer(1);
    EXPECT_FALSE(TDBVar::RunSeriesImportCommand());
    EXPECT_EQ(messages.port.shown.last().text, "对不起，只有以超级管理员登录才能使用此功能！");
}

} // namespace
