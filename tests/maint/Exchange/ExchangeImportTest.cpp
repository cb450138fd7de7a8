// Imports into a real embedded database: the refusals that leave it as it
// was, a failure that undoes the whole file, the operators' passwords, and
// what the menu's import commands do around the file.

#include "maint/Exchange/ExchangeImport.h"
#include "core/ports/Bindings.h"
#include "shell/rights/Passwords.h"
#include "support/ScriptedFileDialogs.h"

#include "ExchangeFixture.h"

#include <QStringEncoder>

namespace {

// The tests expect this question in a WarningYesNo box for a file without a closing count line. It
// is compared verbatim, so any change to the message text breaks these tests.
const QString oldFileQuestion = QStringLiteral(
    "此文件没有结束标记：可能是旧版本程序导出的文件，也可能是不完整的文件（传送或复制时被截断）。\r\n"
    "确实要导入吗？");

// Imports go to the target database, which the constructor selects. Tests that export first switch
// to the source with useSource and then back with useTarget.
class ExchangeImport : public ExchangeFixture {
  protected:
    ExchangeImport() { useTarget(); }

    // Files are written GB18030-encoded, as the exports write them, and the full path is returned
    // for the import call.
    QString writeFile(const QString& name, const QString& text) {
        ws.write(name, QStringEncoder("GB18030").encode(text));
        return ws.path(name);
    }

    // Builds a delete-and-insert pair in the exports' shape, but with mixed-case column names.
    static QString colourRow(const QString& id, const QString& name) {
        return " delete from cColor where 1=1  and Color_ID='" + id +
               "';  insert into cColor(Color_ID,Color_Name) Values('" + id + "','" + name + "'); ";
    }

    // rowsOf returns one string per row, so its size is the row count; the default 1=1 counts
    // every colour.
    int colours(const QString& condition = "1=1") {
        return rowsOf(target.connection(), "select * from cColor where " + condition).size();
    }

    // Held as a member so the scripted file dialogs stay in place for the whole test.
    ScriptedFileDialogsScope dialogs;
};

// Every case must be refused with exactly one message box of the expected kind and text. It must
// also leave colour 901 absent, sOperator at its one row and the three kept tables unchanged, even
// where a legal colour row comes before the bad statement.
TEST_F(ExchangeImport, RefusedFilesChangeNothing) {
    struct Case {
        const char* name;
        bool checkUnit;
        QString extension;
        QString text;
        const char* box;
        const char* message;
    };
    const QString row = colourRow("901", "甲");
    const QString code = TPrnInfor.CodeTableExt;
    // Only the first case asks for the unit check, with a marker naming unit 02. The closing-quote
    // case hides a delete of sOperator behind a quote in the colour name, and the last three cases
    // empty a whole table with a bare 1=1.
    const Case cases[] = {
        {"distribution of another branch", true, TPrnInfor.BranchGoodsExt, "/*02*/ \r\n" + row, "Warning",
         "接收失败：单位编号不一致，不是本单位的数据，请与分发数据的单位联系！"},
        {"business rows in a code file", false, code,
         "/*01*/ \r\n" + row + " delete from aOutMemo where 1=1  and ComUnit_ID='01'; ", "Error",
         "文件里含有非法数据，请选择正确的代码文件！"},
        {"drop table", false, code, "/*01*/ \r\n" + row + " drop table cColor; ", "Error",
         "文件里含有非法语句，不能导入！"},
        {"operators changed", false, TPrnInfor.BranchDataExt,
         "/*01*/ \r\n" + row + " update sOperator set Pwd='' where 1=1 ; ", "Error",
         "文件里含有非法语句，不能导入！"},
        {"statement after a closing quote", false, code,
         "/*01*/ \r\n" + colourRow("901", "x'); delete from sOperator; --"), "Error",
         "文件里含有非法语句，不能导入！"},
        {"outbound rows emptied by an upload", false, TPrnInfor.BranchDataExt,
         "/*01*/ \r\n delete from aOutMemo where 1=1 ; ", "Error", "文件里含有非法语句，不能导入！"},
        {"goods emptied by a code file", false, code,
         "/*01*/ \r\n" + row + " delete from aMaterial where 1=1 ; ", "Error",
         "文件里含有非法语句，不能导入！"},
        {"clients emptied by a remote warehouse file", false, "efk",
         "/*01*/ \r\n delete from aClient where 1=1 ; ", "Error", "文件里含有非法语句，不能导入！"},
    };
    // Filling these tables first means that an emptying delete which got through would show up as
    // changed rows.
    const QStringList kept = {"aOutMemo", "aMaterial", "aClient"};
    for (const QString& table : kept)
        fill(target.connection(), table);
    const auto keptRows = [&] {
        QStringList rows;
        for (const QString& table : kept)
            rows << rowsOf(target.connection(), "select * from " + table);
        return rows;
    };
    const QStringList before = keptRows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing for each case keeps the one-box count per case, and one answer is queued for
        // that box.
        messages.port.shown.clear();
        messages.port.answer(1);
        EXPECT_FALSE(
            TDBVar::ImportDataFile(c.checkUnit, c.extension, writeFile("refused." + c.extension, c.text)));
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, c.box);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        EXPECT_EQ(colours("Color_ID='901'"), 0);
        EXPECT_EQ(rowsOf(target.connection(), "select * from sOperator").size(), 1);
        EXPECT_EQ(keptRows(), before);
    }
}

// The file has no closing count, so the import first asks the WarningYesNo question; after Yes it
// runs and ends with its success message. Good MX is not in the file and was inserted without a
// middle class, yet afterwards it holds '-', so the repair reaches rows already present.
TEST_F(ExchangeImport, ACodeFileWithGoodsIsAcceptedAndMiddleClassesAreRepaired) {
    run(target.connection(), "insert into aMaterial(Material_ID,Material_Name) values('MX','旧')");
    const QString file =
        writeFile("goods." + TPrnInfor.CodeTableExt,
                  "/*01*/ \r\n delete from aMaterial where 1=1  and Material_ID='M1';  insert into "
                  "aMaterial(Material_ID,Material_Name) Values('M1','药品'); \r\n");
    // Written before files carried their count: it runs once confirmed.
    messages.port.answer(ui::AnswerYes).answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(messages.port.shown[0].kind, "WarningYesNo");
    EXPECT_EQ(messages.port.shown[0].text, oldFileQuestion);
    EXPECT_EQ(messages.port.shown.last().text, "数据导入成功！");
    EXPECT_EQ(rowsOf(target.connection(), "select Material_Name from aMaterial where Material_ID='M1'"),
              QStringList{"药品"});
    EXPECT_EQ(rowsOf(target.connection(), "select MidType_ID from aMaterial where Material_ID='MX'"),
              QStringList{"-"});
}

// 300 goods in the source and the same goods under older names in the
// target, and the source's code file of them.
class ExchangeOfGoods : public ExchangeImport {
  protected:
    // Source and target get goods M1 to M300 under different name prefixes, so the target's names
    // show which rows arrived. The export runs with the source selected, then the target is
    // selected for the imports. old keeps the target's goods to show that a refused import left
    // them untouched.
    ExchangeOfGoods() {
        const auto fillGoods = [](const QSqlDatabase& connection, const QString& name) {
            run(connection, "delete from aMaterial");
            run(connection, "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 300) DO BEGIN "
                            "INSERT INTO aMaterial(Material_ID,Material_Name) VALUES ('M' || :I, '" +
                                name + "' || :I); I = I + 1; END END");
        };
        fillGoods(database.copy.connection(), "新");
        fillGoods(target.connection(), "旧");
        file = ws.path("goods." + TPrnInfor.CodeTableExt);
        useSource();
        // 300 rows, each written as a delete and an insert, give the 600 statements that the
        // closing line counts.
        exportSteps(file, {{"aMaterial", 1}}, {"01", QChar(), "01", false});
        useTarget();
        // Decoded so the tests can cut or edit the text before writing it back.
        text = QStringDecoder("GB18030").decode(bytesOf(file));
        old = goods(target.connection());
    }

    static QStringList goods(const QSqlDatabase& connection) {
        return rowsOf(connection, "select Material_ID,Material_Name from aMaterial");
    }

    QString file;
    QString text;
    QStringList old;
};

TEST_F(ExchangeOfGoods, ACutOrUnmarkedFileIsImportedOnlyWhenWholeOrConfirmed) {
    ASSERT_TRUE(text.startsWith("/*01*/ /*COUNTED*/\r\n"));
    ASSERT_TRUE(text.endsWith("/*COUNT 600*/\r\n"));
    // Returns the offset just past the given number of "; " separators. The marker line holds none
    // and the goods names hold none, so afterStatement(20) lands just after the tenth row's
    // insert.
    const auto afterStatement = [this](int statements) {
        qsizetype at = 0;
        for (int i = 0; i < statements; ++i)
            at = text.indexOf("; ", at) + 2;
        return at;
    };
    // Statements 21 and 22 are the delete and insert of row 11, together with the text up to the
    // start of the next statement.
    const QString oneRow = text.mid(afterStatement(20), afterStatement(22) - afterStatement(20));
    struct Case {
        const char* name;
        QString text;
        int answer;
        const char* message;
    };
    // Cutting after 306 statements keeps 153 whole rows but drops the rest and the closing line.
    // Leaving out a row gives 598 statements against a count of 600. Removing both markers turns
    // the file into one from an older program, which raises the question and stops on No.
    const Case cases[] = {
        {"cut after a whole statement", text.left(afterStatement(306)), 1, "文件不完整，不能导入！"},
        {"a row left out", QString(text).remove(afterStatement(20), oneRow.size()), 1,
         "文件不完整，不能导入！"},
        {"of an older program, declined", QString(text).remove("/*COUNTED*/").remove("/*COUNT 600*/\r\n"),
         ui::AnswerNo, nullptr},
    };
    // Each refusal shows one box and leaves the target's goods as they were.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.port.shown.clear();
        messages.port.answer(c.answer);
        EXPECT_FALSE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, writeFile("cut.daif", c.text)));
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message ? QString(c.message) : oldFileQuestion);
        EXPECT_EQ(goods(target.connection()), old);
    }
}

// Inserts are every second statement, so the 150th insert is statement 300, past a first block of
// 200 statements. The goods must still equal old afterwards, so the rows of the block that already
// ran are undone as well.
TEST_F(ExchangeOfGoods, AFailureChangesNothingAndASecondImportCompletesTheFile) {
    // The 150th insert fails, in the second block of the transaction.
    run(target.connection(), "create exception E_PLANTED 'planted'");
    run(target.connection(), "create sequence G_PLANTED");
    run(target.connection(), "create trigger T_PLANTED for aMaterial before insert as begin "
                             "if (gen_id(G_PLANTED, 1) = 150) then exception E_PLANTED; end");
    messages.port.answer(1).answer(1);
    EXPECT_FALSE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(messages.port.shown.last().text, "数据导入失败！");
    EXPECT_EQ(goods(target.connection()), old);

    // With the trigger gone, the same file imports whole and the target's goods then equal the
    // source's.
    run(target.connection(), "drop trigger T_PLANTED");
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(goods(target.connection()), goods(database.copy.connection()));
}

// The source has a lower-case 'admin' with an empty password, 0001 under a new name, and a new
// 0002 with a stored password. The target has ADMIN and 0001, each with a password of its own.
TEST_F(ExchangeImport, OperatorsKeepTheirPasswordsAndTheAdministratorStaysAsItIs) {
    useSource();
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Pwd) values "
                                    "('admin','冒名','')");
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Pwd) values "
                                    "('0001','新名','')");
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Group_ID) values "
                                    "('0002','新人','G1')");
    // Stored while the source is selected, so this password belongs to the exported 0002.
    ASSERT_TRUE(shell::StoreOperatorPassword("0002", "secret"));
    const QString file = ws.path("system." + TPrnInfor.BranchDataExt);
    exportSteps(file, exchange::systemPageSteps(), {"01", QChar(), "01", false});

    useTarget();
    run(target.connection(), "insert into sOperator(Operator_ID,Operator_Name) values ('0001','旧名')");
    ASSERT_TRUE(shell::StoreOperatorPassword("ADMIN", "admin-pw"));
    ASSERT_TRUE(shell::StoreOperatorPassword("0001", "old-pw"));
    const QStringList admin =
        rowsOf(target.connection(), "select * from sOperator where Operator_ID='ADMIN'");
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(false, TPrnInfor.BranchDataExt, file))
        << messages.port.shown.first().text.toStdString();
    // upper() also matches the lower-case 'admin'. Equality with the snapshot therefore shows that
    // no administrator row was added or changed under any letter case.
    EXPECT_EQ(rowsOf(target.connection(), "select * from sOperator where upper(Operator_ID)='ADMIN'"), admin);
    EXPECT_TRUE(shell::CheckOperatorPassword("ADMIN", "admin-pw"));
    EXPECT_EQ(rowsOf(target.connection(), "select Operator_Name from sOperator where Operator_ID='0001'"),
              QStringList{"新名"});
    // The name comes from the file, but the password stays the target's.
    EXPECT_TRUE(shell::CheckOperatorPassword("0001", "old-pw"));
    // A new operator logs in with the empty password once, which makes it
    // set its own.
    EXPECT_EQ(rowsOf(target.connection(), "select Operator_Name,Pwd,Group_ID from sOperator where "
                                          "Operator_ID='0002'"),
              QStringList{"新人||G1"});
    // The source's password does not travel with the row.
    EXPECT_FALSE(shell::CheckOperatorPassword("0002", "secret"));
}

// calls records the before callback ahead of the two unit bindings, and each binding is given unit
// 01. The file has one goods row, whose name must arrive in the target.
TEST_F(ExchangeImport, TheReceiptCommandChecksTheUnitOffersABackupAndCompletesTheUnit) {
    QStringList calls;
    bindings().openingStockSupplier = [&calls](const QString& unit) { calls << "supplier " + unit; };
    bindings().defaultStore = [&calls](const QString& unit) { calls << "store " + unit; };
    const QString ext = TPrnInfor.BranchGoodsExt;
    const QString file =
        writeFile("in." + ext, "/*01*/ \r\n delete from aMaterial where 1=1  and Material_ID='M1';  "
                               "insert into aMaterial(Material_ID,Material_Name) Values('M1','甲'); ");
    dialogs.port.choose(file);
    // Answers in order: Yes to the receipt question, No to the backup offer, then Yes and 1 for
    // the boxes that follow.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerNo).answer(ui::AnswerYes).answer(1);
    ASSERT_TRUE(TDBVar::RunDataImportCommand("NEG", [&calls] { calls << "before"; }))
        << messages.port.shown.last().text.toStdString();
    EXPECT_EQ(messages.port.shown[0].text, "确实要接收入库数据吗？文件：" + file);
    EXPECT_EQ(messages.port.shown[1].text, "建议您先备份数据库，备份吗？");
    // The open dialog's filter is built from the extension.
    EXPECT_EQ(dialogs.port.openAsked[0].filter, ext + "文件(*." + ext + ")");
    EXPECT_EQ(calls, QStringList({"before", "supplier 01", "store 01"}));
    EXPECT_EQ(rowsOf(target.connection(), "select Material_Name from aMaterial where Material_ID='M1'"),
              QStringList{"甲"});
}

// The first file lacks the command's extension, and the second has it but its confirmation is
// answered No. In both, the before callback never runs and no colour arrives.
TEST_F(ExchangeImport, AFileWithoutTheExtensionOrDeclinedIsIgnored) {
    const QString file = writeFile("codes.txt", "/*01*/ \r\n" + colourRow("901", "甲"));
    bool before = false;
    dialogs.port.choose(file);
    EXPECT_FALSE(TDBVar::RunDataImportCommand("NX6", [&before] { before = true; }));
    dialogs.port.choose(writeFile("codes.efo", "/*01*/ \r\n" + colourRow("901", "甲")));
    messages.port.answer(ui::AnswerNo);
    EXPECT_FALSE(TDBVar::RunDataImportCommand("NX6", [&before] { before = true; }));
    EXPECT_EQ(dialogs.port.openAsked[0].filter, "给总部财务的文件(*.efo)");
    EXPECT_FALSE(before);
    EXPECT_EQ(colours("Color_ID='901'"), 0);
}

// If the offered backup cannot be written, the command returns false and businessTablesClear is
// never called. With a written backup it clears once, in mode 'M', and ends with its success
// message. cleared accumulates over both cases, so the final check confirms that single call.
TEST_F(ExchangeImport, CodeInitialisationStopsWhenTheOfferedBackupFails) {
    TrSetup.Server = "(local)";
    TSysPara.GoodsWord = "商品";
    QList<QChar> cleared;
    bindings().businessTablesClear = [&cleared](QChar mode) {
        cleared << mode;
        return true;
    };
    bool backupWritten = false;
    bindings().backupDatabase = [&backupWritten](const QString&, bool) { return backupWritten; };
    struct Case {
        const char* name;
        bool written;
        int clears;
        const char* last;
    };
    // The failed case's closing text is not checked, because only the written case compares the
    // last box.
    const Case cases[] = {
        {"backup failed", false, 0, "建议您先备份数据库，备份吗？"},
        {"backup written", true, 1, "代码初始化成功！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backupWritten = c.written;
        messages.port.shown.clear();
        dialogs.port.choose(ws.path("before.datf"));
        // Both cases answer Yes twice. Only the written case goes on and so needs the No and the 1
        // queued after. The backupDatabase stub ignores its arguments and reports backupWritten.
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes);
        if (c.written)
            messages.port.answer(ui::AnswerNo).answer(1);
        EXPECT_EQ(TDBVar::InitialiseCodeTables(), c.written);
        EXPECT_EQ(cleared.size(), c.clears);
        if (c.written) {
            EXPECT_EQ(messages.port.shown.last().text, c.last);
        }
    }
    EXPECT_EQ(cleared, QList<QChar>{'M'});
}

} // namespace
