// Imports into a real embedded database: the refusals that leave it as it
// was, the portions a failure keeps, and what the menu's import commands do
// around the file.

#include "maint/Exchange/ExchangeImport.h"
#include "core/ports/Bindings.h"
#include "shell/rights/Passwords.h"
#include "support/ScriptedFileDialogs.h"

#include "ExchangeFixture.h"

#include <QStringEncoder>

namespace {

class ExchangeImport : public ExchangeFixture {
  protected:
    ExchangeImport() { useTarget(); }

    QString writeFile(const QString& name, const QString& text) {
        ws.write(name, QStringEncoder("GB18030").encode(text));
        return ws.path(name);
    }

    static QString colourRow(const QString& id, const QString& name) {
        return " delete from cColor where 1=1  and Color_ID='" + id +
               "';  insert into cColor(Color_ID,Color_Name) Values('" + id + "','" + name + "'); ";
    }

    int colours(const QString& condition = "1=1") {
        return rowsOf(target.connection(), "select * from cColor where " + condition).size();
    }

    ScriptedFileDialogsScope dialogs;
};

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

TEST_F(ExchangeImport, ACodeFileWithGoodsIsAcceptedAndMiddleClassesAreRepaired) {
    run(target.connection(), "insert into aMaterial(Material_ID,Material_Name) values('MX','旧')");
    const QString file =
        writeFile("goods." + TPrnInfor.CodeTableExt,
                  "/*01*/ \r\n delete from aMaterial where 1=1  and Material_ID='M1';  insert into "
                  "aMaterial(Material_ID,Material_Name) Values('M1','药品'); \r\n");
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(messages.port.shown.last().text, "数据导入成功！");
    EXPECT_EQ(rowsOf(target.connection(), "select Material_Name from aMaterial where Material_ID='M1'"),
              QStringList{"药品"});
    EXPECT_EQ(rowsOf(target.connection(), "select MidType_ID from aMaterial where Material_ID='MX'"),
              QStringList{"-"});
}

TEST_F(ExchangeImport, AFailureKeepsTheEarlierRowsAndASecondImportCompletesThem) {
    run(target.connection(), "create unique index IDX_TEST_COLOR on cColor(Color_Name)");
    run(target.connection(), "insert into cColor(Color_ID,Color_Name) values('999','乙')");
    const QString file = writeFile("three." + TPrnInfor.CodeTableExt, "/*01*/ \r\n" + colourRow("901", "甲") +
                                                                          colourRow("902", "乙") +
                                                                          colourRow("903", "丙") + "\r\n");
    messages.port.answer(1).answer(1);
    EXPECT_FALSE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(messages.port.shown.last().text, "数据导入失败！");
    EXPECT_EQ(colours("Color_ID in ('901','902','903')"), 1);

    run(target.connection(), "delete from cColor where Color_ID='999'");
    messages.port.answer(1);
    ASSERT_TRUE(TDBVar::ImportDataFile(false, TPrnInfor.CodeTableExt, file));
    EXPECT_EQ(colours("Color_ID in ('901','902','903')"), 3);
}

TEST_F(ExchangeImport, OperatorsKeepTheirPasswordsAndTheAdministratorStaysAsItIs) {
    useSource();
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Pwd) values "
                                    "('admin','冒名','')");
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Pwd) values "
                                    "('0001','新名','')");
    run(database.copy.connection(), "insert into sOperator(Operator_ID,Operator_Name,Group_ID) values "
                                    "('0002','新人','G1')");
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
    EXPECT_EQ(rowsOf(target.connection(), "select * from sOperator where upper(Operator_ID)='ADMIN'"), admin);
    EXPECT_TRUE(shell::CheckOperatorPassword("ADMIN", "admin-pw"));
    EXPECT_EQ(rowsOf(target.connection(), "select Operator_Name from sOperator where Operator_ID='0001'"),
              QStringList{"新名"});
    EXPECT_TRUE(shell::CheckOperatorPassword("0001", "old-pw"));
    // A new operator logs in with the empty password once, which makes it
    // set its own.
    EXPECT_EQ(rowsOf(target.connection(), "select Operator_Name,Pwd,Group_ID from sOperator where "
                                          "Operator_ID='0002'"),
              QStringList{"新人||G1"});
    EXPECT_FALSE(shell::CheckOperatorPassword("0002", "secret"));
}

TEST_F(ExchangeImport, TheReceiptCommandChecksTheUnitOffersABackupAndCompletesTheUnit) {
    QStringList calls;
    bindings().openingStockSupplier = [&calls](const QString& unit) { calls << "supplier " + unit; };
    bindings().defaultStore = [&calls](const QString& unit) { calls << "store " + unit; };
    const QString ext = TPrnInfor.BranchGoodsExt;
    const QString file =
        writeFile("in." + ext, "/*01*/ \r\n delete from aMaterial where 1=1  and Material_ID='M1';  "
                               "insert into aMaterial(Material_ID,Material_Name) Values('M1','甲'); ");
    dialogs.port.choose(file);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerNo).answer(1);
    ASSERT_TRUE(TDBVar::RunDataImportCommand("NEG", [&calls] { calls << "before"; }))
        << messages.port.shown.last().text.toStdString();
    EXPECT_EQ(messages.port.shown[0].text, "确实要接收入库数据吗？文件：" + file);
    EXPECT_EQ(messages.port.shown[1].text, "建议您先备份数据库，备份吗？");
    EXPECT_EQ(dialogs.port.openAsked[0].filter, ext + "文件(*." + ext + ")");
    EXPECT_EQ(calls, QStringList({"before", "supplier 01", "store 01"}));
    EXPECT_EQ(rowsOf(target.connection(), "select Material_Name from aMaterial where Material_ID='M1'"),
              QStringList{"甲"});
}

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
    const Case cases[] = {
        {"backup failed", false, 0, "建议您先备份数据库，备份吗？"},
        {"backup written", true, 1, "代码初始化成功！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backupWritten = c.written;
        messages.port.shown.clear();
        dialogs.port.choose(ws.path("before.datf"));
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes);
        if (c.written)
            messages.port.answer(ui::AnswerNo).answer(1);
        EXPECT_EQ(TDBVar::InitialiseCodeTables(), c.written);
        EXPECT_EQ(cleared.size(), c.clears);
        if (c.written)
            EXPECT_EQ(messages.port.shown.last().text, c.last);
    }
    EXPECT_EQ(cleared, QList<QChar>{'M'});
}

} // namespace
