// The commission ledger offscreen on a real database: a salesperson picked,
// the period's rows computed and totalled, a payout date entered and saved;
// the grid's columns by sheet style and the client-column lock; the export,
// the rules box, the question on closing, Enter in the grid and the cell
// colours.

#include "../../codes/RecordingPopups.h"
#include "../../documents/DocumentsFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/text/DateHelpers.h"
#include "finance/SalePrize/SalePrize.h"
#include "finance/SalePrize/SetPercent/SetPercent.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "support/QtPrinters.h"
#include "support/ScriptedFileDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace sale_prize_window_test {

using namespace finance;

// Unit U1; salesperson 张三 sold 2 of G1 at 100 (cost 40) on 2024-01-05 and
// 3 of G2 at 10.005 (cost 7.5), collected on 2024-01-10 and 2024-01-20; work
// date 2024-02-01.
class SalePrizeWindow : public testing::Test {
  public:
    SalePrizeWindow() {
        TsOperator.Operator_Name = "店长";
        TMVars::state().ServerDateText = "2024-02-02";
        TMVars::SetLoginDate(QDate(2024, 2, 1));
        TDBVar::BillSaved = false;
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('U1', '总店')");
        database.exec(
            "insert into aMaterial (Material_ID, Material_Name, Cost_Price) values ('G1', '空调', 40)");
        database.exec(
            "insert into aMaterial (Material_ID, Material_Name, Cost_Price) values ('G2', '风扇', 7.5)");
        const char* lines[][3] = {{"1", "G1", "2, 100"}, {"2", "G2", "3, 10.005"}};
        for (const auto& l : lines)
            database.exec(
                QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                        "Client_ID2, Client_Name, Material_ID, PerOut_Num, Out_UnitPrice, Co_Seller) "
                        "values ('U1', %1, 'XS1', %1, '2024-01-05', 'C1', '客户一', '%2', %3, '张三')")
                    .arg(l[0], l[1], l[2]));
        database.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
            "EarnType_ID, sReal_Amt, OutListNo) values ('U1', 1, 'C1', '2024-01-10', 0, 1, 100, 'XS1')");
        database.exec(
            "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
            "EarnType_ID, sReal_Amt, OutListNo) values ('U1', 2, 'C1', '2024-01-20', 0, 1, 130, 'XS1')");
        form = std::make_unique<TSalePrize_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~SalePrizeWindow() override {
        form.reset();
        TsOperator = {};
        TSysPara = TSysParaRecord{};
        TDBVar::BillSaved = false;
    }

    ScriptedMessages& messages() { return database.messages.port; }
    void pick(const QString& seller) {
        popups.planRow({seller});
        form->eCo_Seller->BtnClick();
    }
    QString row(int r, std::initializer_list<int> columns) const {
        QStringList cells;
        for (int c : columns)
            cells << form->StringGrid1->cell(c, r).trimmed();
        return cells.join('|');
    }

    DocumentsDatabase database;
    RecordingPopups popups;
    std::unique_ptr<TSalePrize_F> form;
};

TEST_F(SalePrizeWindow, ASalespersonsRowsComputedSavedAndGoneFromUnpaid) {
    EXPECT_EQ(form->Mode, QChar('A'));
    EXPECT_EQ(form->eCo_Seller->text(), "请选择...");
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_EQ(form->eYear->value(), 2024);
    pick("张三");
    EXPECT_EQ(popups.last().request.fieldCount > 0, true);
    grid::StringGrid* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 5) << "two header rows, two rows, the totals";
    const std::initializer_list<int> shown{pcGoodsId,    pcGetDate, pcSales,   pcTax, pcBase,
                                           pcCommission, pcAward,   pcForfeit, pcNet, pcCash};
    const int g1 = g->cell(pcGoodsId, 2) == "G1" ? 2 : 3;
    // (200 - 10 - 80) × 70 % = 77; collected 15 days after the sale: 2 % of 80.
    EXPECT_EQ(row(g1, shown), "G1|2024-01-20|200.00|10.00|80.00|77.00|1.60|0.00|78.60|78.60");
    EXPECT_EQ(row(4, {pcSaleDate, pcQuantity, pcSales, pcCommission, pcNet}), "合  计|5|230.02|81.21|83.26");
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(form->btnSave->isEnabled());

    // A typed commission kept under the fixed-amount flag.
    g->setCell(pcIsFix, g1, "Y");
    g->setCell(pcCommission, g1, "50");
    form->CacuPrizeSum();
    EXPECT_EQ(row(g1, {pcCommission, pcNet}), "50.00|51.60");

    g->setCell(pcGiveDate, g1, "20240201");
    form->btnOK->click();
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(database.scalar("select count(*) from rSalePrize"), "2");
    EXPECT_EQ(
        database.scalar("select cast(DeDuct_Amt as numeric(18,2)) || ' ' || "
                        "cast(cast(Give_Date as date) as varchar(10)) || ' ' || IsFixAmt from rSalePrize "
                        "where Material_ID='G1'"),
        "50.00 2024-02-01 Y");
    EXPECT_EQ(form->eCo_Seller->text(), "请选择...");
    EXPECT_FALSE(form->eYear->isEnabled());
    EXPECT_FALSE(form->btnOK->isEnabled());

    pick("张三");
    ASSERT_EQ(g->rowCount(), 4);
    // Its price of three decimals kept: the row is found saved.
    EXPECT_EQ(row(2, {pcGoodsId, pcPrice}), "G2|10.005");
    EXPECT_NE(g->cell(pcListNo, 2), "");
    form->rbPaid->setChecked(true);
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(row(2, {pcGoodsId, pcCommission, pcGiveDate}), "G1|50.00|2024-02-01");
}

TEST_F(SalePrizeWindow, ColumnsByStyleAndTheClientLock) {
    grid::StringGrid* g = form->StringGrid1;
    EXPECT_EQ(g->colCount(), 29);
    EXPECT_EQ(g->fixedRows(), 2);
    EXPECT_EQ(g->fixedCols(), 4);
    EXPECT_LT(g->colWidth(pcFixed), 0);
    EXPECT_GT(g->colWidth(pcAward), 0);
    EXPECT_EQ(g->cell(pcCommission, 1), "4=(1-2-3)*70%");
    form->LockClientColumns(true);
    EXPECT_EQ(g->fixedCols(), 6);
    form->LockClientColumns(false);
    EXPECT_EQ(g->fixedCols(), 4);

    TSysPara.PrizeSheetStyle = "样式三(固定提成)";
    form->SetGridColumns();
    EXPECT_EQ(g->colWidth(pcFixed), 70);
    EXPECT_LT(g->colWidth(pcPercent), 0);
    EXPECT_LT(g->colWidth(pcAward), 0);
    EXPECT_TRUE(form->eWardSellerMode->isHidden());
    pick("张三");
    EXPECT_EQ(g->cell(pcGiveDate, 2), "2024-02-01") << "style three presets the payout date";
}

// The dialog stores the four rates and the catalogue choice together, and
// the grid follows them once confirmed.
TEST_F(SalePrizeWindow, RatesSetInTheDialogAreStoredAndShown) {
    TSetPercent_F dialog(false);
    EXPECT_TRUE(dialog.ePercentAward->isHidden());
    EXPECT_TRUE(dialog.ePercentForfeit->isHidden());
    EXPECT_EQ(dialog.ePrizeSheetStyle->currentText(), "样式一") << "an unknown style reads as the first";
    dialog.ePercentTax->setText("6");
    dialog.ePercentPrize->setText("12.5");
    dialog.cbPrizeFromDic->click();
    EXPECT_FALSE(dialog.ePercentPrize->isEnabled());
    dialog.btnOKClick();
    EXPECT_TRUE(dialog.confirmed());
    EXPECT_TRUE(messages().shown.isEmpty()) << messages().shown.value(0).text.toStdString();
    EXPECT_EQ(
        database.scalar("select list(trim(Para_ID) || '=' || trim(Para_Name), ' ') from (select * from "
                        "sPaEx where Para_ID in ('PrizeFromDic','PercentTax','PercentPrize','PercentAward',"
                        "'PercentForfeit') order by Para_ID)"),
        "PercentAward=2 PercentForfeit=2 PercentPrize=12.5 PercentTax=6 PrizeFromDic=Y");
    form->SetGridColumns();
    EXPECT_EQ(form->StringGrid1->cell(pcTax, 0), "税款6%");
    EXPECT_EQ(form->StringGrid1->cell(pcCommission, 1), "4=(1-2-3)*D%");
}

// The workbook is named and headed by the period and the salesperson, in the
// salesperson word of the parameters, and holds the visible columns.
TEST_F(SalePrizeWindow, TheExportNamesThePeriodAndTheSalesperson) {
    ScriptedFileDialogsScope dialogs;
    pick("张三");
    form->cbIsMonth->setChecked(true);
    form->eMonth->setValue(1);
    ASSERT_EQ(form->StringGrid1->rowCount(), 5);
    TSysPara.SellerTitle = "导购";
    const QString path = database.workstation.home() + "/commission.xlsx";
    dialogs.port.choose(path);
    messages().answer(ui::AnswerOk);
    form->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "2024-1年度导购收入提成-张三");
    EXPECT_EQ(messages().shown.value(0).text, path + "保存成功！");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->text(1, 5), "2024-1年度导购收入提成台帐");
    EXPECT_EQ(sheet->text(2, 4), "导购：张三");
    // The hidden ledger number, client and goods codes are left out.
    EXPECT_EQ(sheet->text(4, 1), " 销售日期 ");
    EXPECT_EQ(sheet->text(4, 3), " 客 户 ");
    EXPECT_EQ(sheet->text(8, 1), "  合  计");
    EXPECT_EQ(sheet->text(8, 9), "230.02");

    // A year alone names no month.
    form->cbIsMonth->setChecked(false);
    dialogs.port.choose(QString());
    form->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 2);
    EXPECT_EQ(dialogs.port.asked[1].fileName, "2024年度导购收入提成-张三");
}

// The rules box shows the fixed text of the sheet style and reward mode;
// without a mode it shows nothing.
TEST_F(SalePrizeWindow, TheRulesFollowStyleAndMode) {
    const struct {
        const char* style;
        int mode;
        QString text;
    } cases[] = {
        {"样式一", 0,
         "       奖励/惩罚金额＝底价×比例\r\n比例%根据回款日期和销售日期的差计算：\r\n"
         "  1个月内回款的按照2%的比例奖励，\r\n  2个月内回款的按照1%的比例奖励，\r\n"
         "  3个月+7天 内回款的不奖不罚，  \r\n  3个月+7天 后 1个月内回款的罚款2%，\r\n"
         "  3个月+7天 后 2个月内回款的罚款3%， \r\n  3个月+7天 后 3个月内回款的罚款4%，\r\n"
         "  6个月+7天 后 回款的罚款5%，"},
        {"样式一", 1, "提成=销售额*提成比例\r\n奖励=销售额*奖励比例\r\n"},
        {"样式二(百分比)", 0,
         "提成金额=销售额*提成比例\r\n提成比例可以在字典中设不同值，也可在设置界面中设为一个值"},
        {"样式三(固定提成)", 1, "提成金额=数量*固定提成\r\n固定提成的值在字典中设置"},
        {"样式一", -1, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.style).arg(c.mode).toStdString());
        TSysPara.PrizeSheetStyle = c.style;
        form->eWardSellerMode->setCurrentIndex(c.mode);
        messages().shown.clear();
        if (!c.text.isEmpty())
            messages().answer(ui::AnswerOk);
        form->btnHelp->click();
        if (c.text.isEmpty()) {
            EXPECT_TRUE(messages().shown.isEmpty());
            continue;
        }
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].kind, "Help");
        EXPECT_EQ(messages().shown[0].text, c.text);
    }
}

// Closing with rows loaded and not saved asks first: yes saves and keeps the
// window, no closes without saving, cancel keeps the window as it was.
TEST_F(SalePrizeWindow, ClosingWithUnsavedRowsAsks) {
    form->show();
    EXPECT_TRUE(form->close()) << "nothing loaded: no question";
    const struct {
        ui::BoxAnswer answer;
        bool closed;
        const char* saved;
    } cases[] = {
        {ui::AnswerCancel, false, "0"},
        {ui::AnswerNo, true, "0"},
        {ui::AnswerYes, false, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        form = std::make_unique<TSalePrize_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        pick("张三");
        ASSERT_TRUE(form->btnOK->isEnabled());
        messages().shown.clear();
        messages().answer(c.answer);
        EXPECT_EQ(form->close(), c.closed);
        ASSERT_EQ(messages().shown.size(), 1);
        EXPECT_EQ(messages().shown[0].kind, "YesNoCancel");
        EXPECT_EQ(messages().shown[0].text, "数据尚未保存，要保存吗？");
        EXPECT_EQ(database.scalar("select count(*) from rSalePrize"), c.saved);
        if (c.answer == ui::AnswerCancel) {
            EXPECT_EQ(form->StringGrid1->rowCount(), 5) << "the rows stay";
        }
    }
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_FALSE(form->btnOK->isEnabled()) << "saved: closing no longer asks";
    EXPECT_TRUE(form->close());
}

// Enter skips the computed columns, goes from the remark to the next row's
// award (the last row's own), and in the payout date fills or completes the
// date before moving on; a bad date keeps the cell.
TEST_F(SalePrizeWindow, EnterMovesAlongTheRow) {
    pick("张三");
    grid::StringGrid* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 5);
    const struct {
        int col, row;
        const char* date; // typed into the payout date first
        int toCol, toRow;
        const char* dateAfter;
    } cases[] = {
        {pcAward, 2, "", pcForfeit, 2, ""},
        {pcForfeit, 2, "", pcBackAmt, 2, ""},
        {pcBackAmt, 2, "", pcSellerSign, 2, ""},
        {pcRemark, 2, "", pcAward, 3, ""},
        {pcRemark, 3, "", pcAward, 3, ""},
        {pcGiveDate, 2, "", pcDepositAmt, 2, "2024-02-01"},
        {pcGiveDate, 2, "20240205", pcDepositAmt, 2, "2024-02-05"},
        {pcGiveDate, 2, "2024-13-40", pcGiveDate, 2, "2024-13-40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1,%2 %3").arg(c.col).arg(c.row).arg(c.date).toStdString());
        g->setCell(pcGiveDate, c.row, c.date);
        ASSERT_TRUE(g->moveCurrent(c.col, c.row));
        messages().shown.clear();
        const bool refused = c.toCol == pcGiveDate;
        if (refused)
            messages().answer(ui::AnswerOk);
        QTest::keyClick(g, Qt::Key_Return);
        EXPECT_EQ(g->col(), c.toCol);
        EXPECT_EQ(g->row(), c.toRow);
        EXPECT_EQ(g->cell(pcGiveDate, c.row), c.dateAfter);
        EXPECT_EQ(messages().shown.value(0).text, refused ? TMVars::DateErrorText : QString());
    }
}

// Each column keeps its text colour in every row, the fixed collection-date
// column and the title rows too; the totals row is blue.
TEST_F(SalePrizeWindow, CellColoursByColumn) {
    pick("张三");
    grid::StringGrid* g = form->StringGrid1;
    ASSERT_EQ(g->rowCount(), 5);
    g->setCell(pcSellerSign, 2, "张三");
    g->setCell(pcIsFix, 2, "Y");
    // The colour of the first pixel of the cell's text, drawn unsmoothed.
    const auto colour = [g](int col, int row) {
        QImage image(160, 24, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font = g->font();
        font.setStyleStrategy(QFont::NoAntialias);
        painter.setFont(font);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        grid::CellState state;
        state.fixed = row < g->fixedRows() || col < g->fixedCols();
        g->OnDrawCell(painter, col, row, image.rect(), state);
        painter.end();
        const QRgb ground = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != ground)
                    return QColor(image.pixel(x, y)).name();
        return QString("none");
    };
    const QString red = "#ff0000", navy = "#000080", green = "#008000", blue = "#0000ff", black = "#000000";
    const struct {
        int col, row;
        QString colour;
    } cases[] = {
        {pcGetDate, 2, red},    {pcGetDate, 0, red},      {pcIsFix, 2, red},     {pcForfeit, 2, red},
        {pcBackAmt, 2, red},    {pcClient, 2, navy},      {pcQuantity, 2, navy}, {pcPrice, 2, navy},
        {pcAward, 2, navy},     {pcSellerSign, 2, navy},  {pcSales, 2, green},   {pcPercent, 2, green},
        {pcCash, 2, blue},      {pcSaleDate, 4, blue},    {pcSales, 4, blue},    {pcGoods, 2, black},
        {pcSaleDate, 2, black}, {pcCommission, 2, black},
    };
    for (const auto& c : cases)
        EXPECT_EQ(colour(c.col, c.row), c.colour) << "column " << c.col << ", row " << c.row;
}

// With ZQ_SHOT_DIR set, writes there "sale-commission.png", a salesperson's
// year listed, and "sale-commission-rates.png", the rates dialog with its
// award and penalty rates.
TEST_F(SalePrizeWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    pick("张三");
    form->resize(1000, 420);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/sale-commission.png"));
    TSetPercent_F dialog(true);
    dialog.show();
    EXPECT_TRUE(dialog.grab().save(folder + "/sale-commission-rates.png"));
}

} // namespace sale_prize_window_test
