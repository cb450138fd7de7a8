// The stock-in form's spreadsheet import and its template, on embedded
// Firebird with workbooks the tests write: how far the rows are read, what a
// row is filled with, and that the form is usable again however an import
// ends.

#include "InMemoToolsFixture.h"

#include "../platform/office/XlsFixture.h"
#include "core/records/SysPara.h"
#include "platform/office/Sheet.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/WaitCursor.h"
#include "support/RecordingShell.h"

#include <QAction>
#include <QFile>

using namespace inmemo;

namespace {

// The confirmation text, expected verbatim in the YesNo box shown before any file is read.
const QString question =
    "确实要导入吗？一次最多只能导入3000行\r\n注：一次只能导入一张单据，且商品编码必须是在商品字典库中"
    "已存在的商品\r\n标题的顺序为：商品编码、数量、单价";

class InMemoImport : public InMemoToolsTest {
  protected:
    // Test files go in the workstation home, which the open dialog is expected to start in.
    QString path(const QString& name) const { return db.workstation.home() + '/' + name; }
    // A workbook with a title row and the rows (own number, quantity, price)
    // from sheet row 2 on.
    QString xlsx(const QList<QStringList>& rows) const {
        // Only the title cell A1 is written as a header. List row r goes to sheet row r + 2, and
        // an empty QStringList writes nothing, leaving a blank sheet row.
        office::XlsxWriter writer(path("in.xlsx"));
        writer.writeText(1, 1, "商品自设编号");
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                writer.write(r + 2, c + 1, rows[r][c]);
        EXPECT_TRUE(writer.save());
        return path("in.xlsx");
    }
    // Chooses the file and agrees to the question.
    void import(TInMemo_F& form, const QString& file) {
        // The file choice and the Yes answer are set before the click, which asks for both.
        dialogs.port.choose(file);
        db.messages.port.answer(ui::AnswerYes);
        form.NExcelInClick();
    }
    // Imports a workbook that names a missing own number, answering its error.
    void importFailing(TInMemo_F& form, const QString& file) {
        db.messages.port.answer(ui::AnswerOk);
        import(form, file);
    }
    // Must hold however an import ends: the OK button and the import action are enabled again and
    // no wait cursor remains.
    static void expectUsable(TInMemo_F& form) {
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_TRUE(form.findChild<QAction*>("NExcelIn")->isEnabled());
        EXPECT_FALSE(ui::waitCursorShown());
    }
};

} // namespace

TEST_F(InMemoImport, ReadsAcrossGapsOfUpToFourRowsAndStopsAtFive) {
    auto form = newBill();
    TInMemo_F& f = *form;
    QList<QStringList> rows;
    for (int r = 2; r <= 10; ++r)
        rows << QStringList{"SG1", QString::number(r), "1.5"};
    rows << QStringList{} << QStringList{} << QStringList{};
    for (int r = 14; r <= 16; ++r)
        rows << QStringList{"SG2", QString::number(r), "2"};
    import(f, xlsx(rows));
    EXPECT_EQ(boxes(), QStringList{"YesNo: " + question});
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    EXPECT_EQ(dialogs.port.openAsked[0].folder, db.workstation.home());
    EXPECT_EQ(dialogs.port.openAsked[0].filter, "Excel文件(*.xlsx *.xls)");
    // Importing turns own numbers on, which recaptions the barcode column "自设编号" at width 80.
    EXPECT_EQ(TSysPara.SelfDef, "Y");
    EXPECT_EQ(f.StringGrid1->cell(colBar_No, 0), "自设编号");
    EXPECT_EQ(f.StringGrid1->colWidth(colBar_No), 80);
    QStringList quantities; // grid row r holds sheet row r + 1; the grid stops at the first of five
    for (int r = 2; r <= 17; ++r)
        quantities << (r <= 10 || (r >= 14 && r <= 16) ? QString::number(r) : QString());
    EXPECT_EQ(column(f, colIn_Num), quantities);
    EXPECT_EQ(column(f, colMaterial_ID).count("G1"), 9);
    EXPECT_EQ(column(f, colMaterial_ID).count("G2"), 3);
    EXPECT_EQ(f.StringGrid1->cell(0, 16), "16") << "rows renumbered";
    // Grid row 13 holds sheet row 14; its name, pattern, first price and tax come from the
    // dictionary entry of G2.
    EXPECT_EQ(f.StringGrid1->cell(colMaterial_Name, 13), "药G2");
    EXPECT_EQ(f.StringGrid1->cell(colMaterial_Pattern, 13), "10片");
    EXPECT_EQ(f.StringGrid1->cell(colFirst_Price, 13), "2.00");
    EXPECT_EQ(f.StringGrid1->cell(colTax_Rate, 13), "0.13");
    // 2 + … + 10 = 54 and 14 + 15 + 16 = 45.
    EXPECT_EQ(f.eNumSum->text(), "99") << "totals recomputed: 54 + 45";
    expectUsable(f);
    EXPECT_FALSE(main.progressShown);

    // Five empty rows end it even with more rows after them.
    db.messages.port.shown.clear();
    // Sheet rows 4–8 are blank, so the SG2 row at sheet row 9 is never read. The grid is replaced
    // rather than appended to, leaving only the two new rows and an empty one.
    rows = {{"SG1", "1"}, {"SG1", "2"}, {}, {}, {}, {}, {}, {"SG2", "8"}};
    import(f, xlsx(rows));
    EXPECT_EQ(column(f, colIn_Num), (QStringList{"1", "2", ""}));
}

TEST_F(InMemoImport, TakesAtMostThreeThousandRowsWithTheProgressInHundredths) {
    auto form = newBill();
    // 3500 rows are offered; the grid ends with its title row plus 3000 rows, so the rest are
    // dropped.
    QList<QStringList> rows(3500, QStringList{"SG3", "1"});
    import(*form, xlsx(rows));
    EXPECT_EQ(form->StringGrid1->rowCount(), 3001);
    EXPECT_EQ(form->StringGrid1->cell(colMaterial_ID, 3000), "G3");
    EXPECT_EQ(form->eNumSum->text(), "3000");
    const QList<int>& steps = main.progressHistory;
    ASSERT_GE(steps.size(), 3000);
    // Progress is recorded per row: row 1 gives 0, row 1500 gives 50 and row 3000 gives 100.
    EXPECT_EQ(steps[0], 0) << "row 1 of 3000";
    EXPECT_EQ(steps[1499], 50);
    EXPECT_EQ(steps[2999], 100);
    EXPECT_FALSE(main.progressShown);
}

TEST_F(InMemoImport, OneMissingOwnNumberDiscardsTheWholeSheet) {
    auto form = newBill();
    TInMemo_F& f = *form;
    importFailing(f, xlsx({{"SG1", "3"}, {"NOPE", "2"}, {"SG2", "1"}}));
    EXPECT_EQ(
        boxes(),
        (QStringList{"YesNo: " + question,
                     "Error: 导入失败！因为如下自设编号：\r\nNOPE;，在商品字典中不存在，请先在字典中建立这些"
                     "自设编号的商品，然后重新导入！"}));
    // The grid returns to 16 empty rows, so the rows found before and after the missing number are
    // discarded too.
    EXPECT_EQ(f.StringGrid1->rowCount(), 16);
    EXPECT_EQ(column(f, colIn_Num).join(""), "");
    EXPECT_EQ(column(f, colMaterial_ID).join(""), "");
    expectUsable(f);
}

// Own numbers are looked up as they stand, from ".xls" as from ".xlsx";
// the spreadsheet's quotes, brackets and thousands commas go from quantity
// and price only.
TEST_F(InMemoImport, LooksUpTheOwnNumberAsWrittenAndCleansQuantityAndPrice) {
    // The own number of G3 is stored as A(1)' (the quote doubled in SQL). G2 becomes A1, so a
    // lookup that stripped the brackets and quote would find G2; finding G3 proves the number is
    // used as written.
    db.exec("update aMaterial set SelfDef_No = 'A(1)''' where Material_ID = 'G3'");
    db.exec("update aMaterial set SelfDef_No = 'A1' where Material_ID = 'G2'");
    auto form = newBill();
    TInMemo_F& f = *form;
    XlsFixture xls;
    xls.text(1, 1, "商品自设编号");
    xls.text(2, 1, "A(1)'");
    // The leading quote and thousands comma leave the quantity as 1200, and the brackets leave the
    // price as 3.5.
    xls.text(2, 2, "'1,200");
    xls.text(2, 3, "(3.5)");
    // Surrounding spaces are trimmed from this own number, and a numeric cell 4 reads back as "4".
    xls.text(3, 1, " SG1 ");
    xls.number(3, 2, 4);
    ASSERT_TRUE(xls.save(path("old.xls")));
    import(f, path("old.xls"));
    EXPECT_EQ(f.StringGrid1->cell(colMaterial_ID, 1), "G3");
    EXPECT_EQ(f.StringGrid1->cell(colBar_No, 1), "A(1)'");
    EXPECT_EQ(f.StringGrid1->cell(colIn_Num, 1), "1200");
    EXPECT_EQ(f.StringGrid1->cell(colUnit_Price, 1), "3.5");
    EXPECT_EQ(f.StringGrid1->cell(colMaterial_ID, 2), "G1") << "trimmed";
    EXPECT_EQ(f.StringGrid1->cell(colIn_Num, 2), "4");
}

TEST_F(InMemoImport, AMissingQuantityIsOneInAStockInAndMinusOneInAReturn) {
    // newBill('N') is a stock-in and newBill('Y') a return. A blank quantity becomes 1 or -1,
    // while the explicit -2 is kept in both.
    for (const auto& [kind, expected] : {std::pair{QChar('N'), "1"}, std::pair{QChar('Y'), "-1"}}) {
        SCOPED_TRACE(kind.toLatin1());
        auto form = newBill(kind);
        import(*form, xlsx({{"SG1", "", "5"}, { "SG2", "-2", "5" }}));
        EXPECT_EQ(column(*form, colIn_Num).mid(0, 2), (QStringList{expected, "-2"}));
    }
}

TEST_F(InMemoImport, AnUnreadableFileLeavesAnEmptyGridAndAUsableForm) {
    auto form = newBill();
    TInMemo_F& f = *form;
    // A line is entered first so the test shows that a failed read still empties the grid.
    line(f, 1, "G1");
    QFile broken(path("broken.xlsx"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a workbook");
    broken.close();
    db.messages.port.answer(ui::AnswerOk);
    import(f, path("broken.xlsx"));
    // The question comes first; the read error is the second box.
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_TRUE(boxes()[1].startsWith("Error: Excel文件读取失败，原因：")) << boxes()[1].toStdString();
    EXPECT_EQ(column(f, colMaterial_ID).join(""), "");
    expectUsable(f);
    EXPECT_FALSE(main.progressShown);

    // Cancelling the file dialog or the question changes nothing.
    line(f, 1, "G1");
    // An empty choice cancels at the file dialog, and No cancels at the question; neither touches
    // the entered line.
    dialogs.port.choose("");
    f.NExcelInClick();
    dialogs.port.choose(path("broken.xlsx"));
    db.messages.port.answer(ui::AnswerNo);
    f.NExcelInClick();
    EXPECT_EQ(f.StringGrid1->cell(colMaterial_ID, 1), "G1");
}

TEST_F(InMemoImport, TheTemplateSwitchesOwnNumbersOnOnlyWhenExported) {
    RecordingShell shell;
    auto form = newBill();
    // Declining the export leaves own numbers off and opens no save dialog.
    db.messages.port.answer(ui::AnswerNo);
    form->NExcelModelClick();
    EXPECT_EQ(TSysPara.SelfDef, "");
    EXPECT_TRUE(dialogs.port.asked.isEmpty());

    db.messages.port.answer(ui::AnswerYes);
    dialogs.port.choose(path("入库单模板.xlsx"));
    form->NExcelModelClick();
    // Exporting turns own numbers on and suggests the file name "入库单模板". The written sheet has the
    // own-number title in A1.
    EXPECT_EQ(TSysPara.SelfDef, "Y");
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "入库单模板");
    EXPECT_TRUE(boxes()[1].startsWith("YesNo: 确实要导出入库单的Excel模板吗？")) << boxes()[1].toStdString();
    EXPECT_TRUE(boxes()[1].endsWith("商品编码必须是在字典库中已存在的，否则无法导入！"));
    const auto sheet = office::readFirstSheet(path("入库单模板.xlsx"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->text(1, 1), "商品自设编号");
}
