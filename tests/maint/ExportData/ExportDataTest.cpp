// The export window offscreen: its guards, the category coupling and the
// distribution with the stock snapshot.

#include "maint/ExportData/ExportData.h"
#include "core/records/Operator.h"
#include "maint/Exchange/ExchangeReader.h"
#include "maint/ExportData/ExportDataSql.h"
#include "support/ScriptedFileDialogs.h"

#include "../Exchange/ExchangeFixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

// Sets the unit name and login date that appear in the proposed file name. It also replaces units
// '01' and '02' with known names, so the guards and the distribution have a known target.
class ExportWindow : public ExchangeFixture {
  protected:
    ExportWindow() {
        TDBVar::state().CurComUnit_Name = "总店";
        TMVars::state().LoginDateText = "2024-05-01";
        TSysPara.GoodsWord = "商品";
        TsOperator.Operator_Name = "店长";
        // The rows are deleted first so the inserts cannot clash with units already present in the
        // copied database.
        run(database.copy.connection(), "delete from cComUnit where ComUnit_ID in ('01','02')");
        run(database.copy.connection(), "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')");
        run(database.copy.connection(), "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')");
    }

    QString text() {
        QFile file(written);
        // Decodes the written file as GB18030. A file that was never written yields an empty
        // string.
        return file.open(QIODevice::ReadOnly) ? QString(QStringDecoder("GB18030").decode(file.readAll()))
                                              : QString();
    }

    ScriptedFileDialogsScope dialogs;
    QString written = ws.path("out.file");
};

TEST_F(ExportWindow, GuardsKeepTheWindowOpenWithTheirMessage) {
    struct Case {
        const char* name;
        const char* kind;
        const char* role;
        const char* unit;
        bool noBox;
        const char* message;
    };
    // Each case fails a guard before any save dialog opens, so dialogs.port.asked must stay empty.
    // The last shown message must be that guard's own text.
    const Case cases[] = {
        {"no target branch", "F", "H", "", false, "请选择要分发的单位"},
        {"unknown unit at the head office", "C", "H", "ZZ", false, "单位名称不正确！"},
        {"no box ticked", "C", "H", "01", true, "请先选择要导出的表！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.InstallRole = c.role;
        // A fresh form per case keeps the role, kind and ticked boxes of one case from leaking
        // into the next.
        TExportData_F form;
        form.setPages("D");
        form.setExportKind(c.kind);
        form.eComUnit_ID->setText(c.unit);
        if (c.noBox)
            form.btnSelectNone->click();
        messages.port.answer(1);
        form.btnExportFile->click();
        EXPECT_EQ(messages.port.shown.last().text, c.message);
        EXPECT_TRUE(dialogs.port.asked.isEmpty());
    }
}

// With every category table empty, the export still asks for a name and reports completion, but it
// creates no file.
TEST_F(ExportWindow, ADatabaseWithoutRowsWritesNoFile) {
    run(database.copy.connection(), "delete from cMaterialBigType");
    run(database.copy.connection(), "delete from cMaterialTinyType");
    run(database.copy.connection(), "delete from cMidType");
    TExportData_F form;
    form.setPages("C");
    form.btnSelectNone->click();
    form.box("cbcMaterialBigType")->setChecked(true);
    dialogs.port.choose(written);
    messages.port.answer(1);
    form.btnExportFile->click();
    // The proposed name is built from the unit name, the login date in parentheses, a fixed word
    // and CodeTableExt.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "总店(2024-05-01)代码." + TPrnInfor.CodeTableExt);
    EXPECT_EQ(messages.port.shown.last().text, "数据导出完毕！");
    EXPECT_FALSE(QFile::exists(written));
}

TEST_F(ExportWindow, OneCategoryBoxExportsAllThreeCategoryTables) {
    fill(database.copy.connection(), "cMaterialBigType");
    fill(database.copy.connection(), "cMidType");
    fill(database.copy.connection(), "cMaterialTinyType");
    TExportData_F form;
    form.setPages("C");
    form.btnSelectNone->click();
    // Ticking only the tiny-type box must still export all three category tables, each as a delete
    // statement in the file. It must not pull in aMaterial.
    form.box("cbcMaterialTinyType")->setChecked(true);
    dialogs.port.choose(written);
    messages.port.answer(1);
    form.btnExportFile->click();
    const QString file = text();
    for (const char* table : {"cMaterialBigType", "cMidType", "cMaterialTinyType"})
        EXPECT_TRUE(file.contains(QString(" delete from %1 ").arg(table))) << table;
    EXPECT_FALSE(file.contains(" delete from aMaterial "));
    EXPECT_EQ(form.StatusBar1->currentMessage(), "数据导出完毕！");
}

// Distributing to '02' with stock commits a rebuilt aRemainNum holding only rows of the
// distributing unit '01'. The file must start with the target marker and a COUNTED marker and read
// as Whole. It must also delete the target's aStorePos rows before aRemainNum.
TEST_F(ExportWindow, ADistributionWithStockRebuildsTheSnapshotOfTheDistributingUnit) {
    fill(database.copy.connection(), "aAuditor");
    fill(database.copy.connection(), "aStorePos");
    TExportData_F form;
    form.setPages("D");
    form.setExportKind("F");
    EXPECT_TRUE(form.btnSelectAll->isHidden());
    EXPECT_EQ(form.btnExportFile->text(), "分发&E");
    form.eComUnit_ID->setText("02");
    form.box("cbaRemainNum")->setChecked(true);
    dialogs.port.choose(written);
    messages.port.answer(1);
    form.btnExportFile->click();
    EXPECT_EQ(dialogs.port.asked[0].fileName.right(5), "." + TPrnInfor.BranchGoodsExt);
    EXPECT_EQ(committedText("select count(*) from aRemainNum where ComUnit_ID<>'01'"), "0");
    EXPECT_NE(committedText("select count(*) from aRemainNum where ComUnit_ID='01'"), "0");
    const QString file = text();
    ASSERT_TRUE(file.startsWith("/*02*/ /*COUNTED*/\r\n"));
    EXPECT_EQ(exchange::readFileText(" " + file).end, exchange::FileText::End::Whole);
    EXPECT_GT(file.indexOf(" delete from aRemainNum "),
              file.indexOf(" delete from aStorePos where ComUnit_ID='02' "));
    EXPECT_FALSE(file.contains("ComUnit_ID='01' and LIST_NO")) << "only the target's stock-in rows";
}

TEST(ExportFileName, CharactersNoFileNameHoldsAreReplaced) {
    // Worked example: '/' and ':' each become '_' while other characters stay, then the unit name,
    // the date in parentheses, the word and the extension are joined.
    EXPECT_EQ(BuildExportFileName("A/B店:1", "2024-05-01", "数据", "eptf"), "A_B店_1(2024-05-01)数据.eptf");
}

} // namespace
