// The sales profit report's window: the columns and pages the switches leave
// out, a refused range, each page keeping its own result, the goods and
// store edits, the goods record from a row, the remembered start date, the
// help, the export and printout of each page, the opener, and a picture of
// the summary grouped by salesman.

#include "ProfitFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/workstation/TextFiles.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "reports/Register.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace profit_window_test {

using reports::ProfitPage;

class ProfitWindow : public ProfitFixture {
  protected:
    static QAction* item(const TQryProfit_F& form, const char* name) {
        return form.pmdxGrid->findChild<QAction*>(name);
    }
    static QList<grid::DataGrid*> grids(const TQryProfit_F& form) {
        return {form.dxDBGrid1, form.dxDBGrid2, form.dxDBGrid3,
                form.dxDBGrid4, form.dxDBGrid5, form.dxDBGrid6};
    }
    static bool exportsEnabled(const TQryProfit_F& form) {
        EXPECT_EQ(item(form, "N_EXCEL")->isEnabled(), form.btnSave->isEnabled());
        EXPECT_EQ(item(form, "NPrint")->isEnabled(), form.btnSave->isEnabled());
        return form.btnSave->isEnabled();
    }
};

// Each switch hides its columns in every grid that has them, and "显示所有列"
// on each page does not bring them back.
TEST_F(ProfitWindow, TheSwitchesHideTheirColumnsForGood) {
    const QStringList switched = {"CardFee",       "InvoiceFee", "Co_Seller",        "MidType_Name",
                                  "oBizType_Name", "Color_Name", "ReagentType_Name", "Gen_Name"};
    const struct {
        const char* name;
        std::function<void()> set;
        QStringList hidden;
    } cases[] = {
        {"every switch shows", [] {}, {}},
        {"ProfitRidCard", [] { TSysPara.ProfitRidCard = "N"; }, {"CardFee"}},
        {"ProfitRidInvoice", [] { TSysPara.ProfitRidInvoice = "N"; }, {"InvoiceFee"}},
        {"ViewSeller", [] { TSysPara.ViewSeller = "N"; }, {"Co_Seller"}},
        {"FourDir", [] { TSysPara.FourDir = "N"; }, {"MidType_Name"}},
        {"ViewBizType", [] { TSysPara.ViewBizType = "N"; }, {"oBizType_Name"}},
        {"PF7", [] { TSysPara.PF7 = "Y"; }, {"Color_Name"}},
        {"a product kind without drugs",
         [] { TSysPara.ProductKind = '7'; },
         {"ReagentType_Name", "Gen_Name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (QString* on : {&TSysPara.ProfitRidCard, &TSysPara.ProfitRidInvoice, &TSysPara.ViewSeller,
                            &TSysPara.FourDir, &TSysPara.ViewBizType})
            *on = "Y";
        TSysPara.PF7 = "N";
        TSysPara.ProductKind = '1';
        c.set();
        auto form = mayWindow();
        form->SetColumnVisibility();
        for (int page = 0; page < reports::ProfitPageCount; ++page) {
            form->PageControl1->setCurrentIndex(page);
            item(*form, "NViewAllField")->trigger();
        }
        for (grid::DataGrid* grid : grids(*form))
            for (const QString& field : switched) {
                if (grid->columnOfField(field) < 0)
                    continue;
                // The salesman page's key column is never switched off.
                const bool shown =
                    !c.hidden.contains(field) || (grid == form->dxDBGrid3 && field == "Co_Seller");
                EXPECT_EQ(columnShown(*grid, field.toLatin1()), shown)
                    << grid->objectName().toStdString() << " " << field.toStdString();
            }
    }
}

TEST_F(ProfitWindow, TheSalesmanAndClientPagesFollowTheirSwitches) {
    const struct {
        const char* viewSeller;
        const char* pf8;
        bool sellers, clients;
    } cases[] = {{"Y", "N", true, true}, {"N", "N", false, true}, {"Y", "Y", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.viewSeller) + c.pf8);
        TSysPara.ViewSeller = c.viewSeller;
        TSysPara.PF8 = c.pf8;
        TQryProfit_F form;
        EXPECT_EQ(form.PageControl1->isTabVisible(int(ProfitPage::Seller)), c.sellers);
        EXPECT_EQ(form.PageControl1->isTabVisible(int(ProfitPage::Client)), c.clients);
        EXPECT_EQ(form.eCo_Seller->isHidden(), !c.sellers);
        EXPECT_EQ(form.lCo_Seller->isHidden(), !c.sellers);
        EXPECT_EQ(form.PageControl1->currentIndex(), int(ProfitPage::Summary));
    }
}

// A page shows its last result until it is run again; the export commands
// follow the page in front.
TEST_F(ProfitWindow, EachPageKeepsItsResultUntilItRunsAgain) {
    auto form = mayWindow();
    EXPECT_FALSE(exportsEnabled(*form));
    run(*form, ProfitPage::Seller);
    EXPECT_EQ(form->QSeller.recordCount(), 2);
    EXPECT_TRUE(exportsEnabled(*form));
    EXPECT_FALSE(form->QSum.isOpen() && form->QSum.recordCount() > 0) << "only the page in front is read";

    form->PageControl1->setCurrentIndex(int(ProfitPage::Summary));
    EXPECT_FALSE(exportsEnabled(*form));
    form->eCo_Seller->setText("王芳");
    form->PageControl1->setCurrentIndex(int(ProfitPage::Seller));
    EXPECT_EQ(form->QSeller.recordCount(), 2);
    EXPECT_TRUE(exportsEnabled(*form));
    form->btnOKClick();
    EXPECT_EQ(form->QSeller.recordCount(), 1);

    // A range that finds nothing takes the commands away.
    form->eStartDate->setDate(QDate(2024, 6, 1));
    form->eEndDate->setDate(QDate(2024, 6, 30));
    form->btnOKClick();
    EXPECT_EQ(form->QSeller.recordCount(), 0);
    EXPECT_FALSE(exportsEnabled(*form));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// A start after the end runs nothing: the rows stay, the button comes back.
TEST_F(ProfitWindow, AStartAfterTheEndIsRefused) {
    FakeMainWindow main;
    auto form = mayWindow();
    form->btnOKClick();
    ASSERT_EQ(form->QSum.recordCount(), 6);
    form->eStartDate->setDate(QDate(2024, 6, 1));
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
    EXPECT_EQ(form->QSum.recordCount(), 6);
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(exportsEnabled(*form));
    EXPECT_FALSE(main.progressShown);
}

// A goods code that names goods in use shows the name and runs; a store code
// shows the store's name, a code that is no store none.
TEST_F(ProfitWindow, TheGoodsAndStoreEdits) {
    auto form = mayWindow();
    form->eMaterial_ID->setText("G0");
    EXPECT_EQ(form->pMaterial_Name->Text(), "");
    EXPECT_FALSE(form->QSum.isOpen() && form->QSum.recordCount() > 0);
    form->eMaterial_ID->setText("G02");
    EXPECT_EQ(form->pMaterial_Name->Text(), "红茶");
    EXPECT_EQ(form->QSum.recordCount(), 2);

    const struct {
        const char* code;
        const char* name;
    } stores[] = {{"2", "二号库"}, {"9", ""}, {"1'", ""}, {"", ""}};
    for (const auto& s : stores) {
        form->eStorePos_ID->setText(s.code);
        EXPECT_EQ(form->pStorePos_Name->Text(), s.name) << s.code;
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// "商品信息" opens the focused row's goods record: a service item as one.
// It is offered on the summary and the detail only.
TEST_F(ProfitWindow, TheGoodsRecordOfTheFocusedRow) {
    QList<TDBVar::GoodsFormRequest> opened;
    bindings().goodsForm = [&](const TDBVar::GoodsFormRequest& request) { opened << request; };
    auto form = mayWindow();
    EXPECT_EQ(form->NMaterial->text(), "商品字典");
    for (ProfitPage page : {ProfitPage::Summary, ProfitPage::Detail}) {
        run(*form, page);
        EXPECT_TRUE(form->NMaterial->isVisible());
        for (const char* goods : {"FW01", "G01"}) {
            ASSERT_TRUE(
                purchasing::FocusRowWithText(form->queryOf(page), form->gridOf(page), "Material_ID", goods));
            form->NMaterial->trigger();
            ASSERT_FALSE(opened.isEmpty());
            EXPECT_EQ(opened.last().mode, QChar('E'));
            EXPECT_EQ(opened.last().kind, QChar(QString(goods) == "FW01" ? 'F' : 'M'));
            EXPECT_TRUE(opened.last().recordSql.contains(QString("Material_ID='%1'").arg(goods)))
                << opened.last().recordSql.toStdString();
        }
    }
    EXPECT_EQ(opened.size(), 4);
    form->PageControl1->setCurrentIndex(int(ProfitPage::Seller));
    EXPECT_FALSE(form->NMaterial->isVisible());
}

// The start date the window proposes is the one chosen when it last closed;
// no file or an unknown text proposes this month.
TEST_F(ProfitWindow, TheDefaultStartDateIsRemembered) {
    const QString file = TMVars::EmdPath("ProfitDateMode");
    {
        TQryProfit_F form;
        EXPECT_TRUE(form.rbThisMonth->isChecked());
        EXPECT_EQ(form.eStartDate->date(), QDate(2024, 5, 1));
        EXPECT_EQ(form.eEndDate->date(), QDate(2024, 5, 20));
    }
    const struct {
        QRadioButton* TQryProfit_F::*radio;
        const char* saved;
        QDate start;
    } cases[] = {
        {&TQryProfit_F::rbToday, "1", QDate(2024, 5, 20)},
        {&TQryProfit_F::rbPriorMonth, "2", QDate(2024, 4, 1)},
        {&TQryProfit_F::rbThisMonth, "3", QDate(2024, 5, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        {
            TQryProfit_F form;
            form.setAttribute(Qt::WA_DeleteOnClose, false);
            (form.*c.radio)->setChecked(true);
            form.btnExit->click();
        }
        EXPECT_EQ(TMVars::ReadFirstLine(file), c.saved);
        TQryProfit_F form;
        EXPECT_TRUE((form.*c.radio)->isChecked());
        EXPECT_EQ(form.eStartDate->date(), c.start);
    }
    ASSERT_TRUE(TMVars::WriteLineToFile("4", file));
    TQryProfit_F form;
    EXPECT_TRUE(form.rbThisMonth->isChecked());
    EXPECT_EQ(form.eStartDate->date(), QDate(2024, 5, 1));
}

TEST_F(ProfitWindow, TheHelpExplainsTheFiguresWithTheGoodsWord) {
    auto form = mayWindow();
    messages.port.answer(ui::AnswerOk);
    form->btnHelp->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Help");
    EXPECT_TRUE(messages.port.shown[0].text.startsWith(
        "成本额＝入库单价×出库数量,(当入库单价=0时，用商品字典里的进货价代替入库单价)\r\n销售额＝"));
}

// Each page's workbook is named after the page and the end date of its run
// and titled after the page; the print line names the store chosen.
TEST_F(ProfitWindow, EachPageExportsUnderItsOwnName) {
    ScriptedFileDialogsScope dialogs;
    TSysPara.SellerTitle = "营业员";
    auto form = mayWindow();
    form->eStorePos_ID->setText("2");
    const char* const titles[] = {"销售利润汇总表",     "销售利润明细表",       "销售利润营业员汇总表",
                                  "销售利润客户汇总表", "销售利润供应商汇总表", "销售利润日期汇总表"};
    for (int page = 0; page < reports::ProfitPageCount; ++page) {
        SCOPED_TRACE(titles[page]);
        run(*form, ProfitPage(page));
        const QString path = ws.home() + QString("/page%1.xlsx").arg(page);
        dialogs.port.choose(path);
        messages.port.answer(ui::AnswerOk);
        form->btnSave->click();
        EXPECT_EQ(dialogs.port.asked.last().fileName, QString(titles[page]) + "2024-05-31");
        QString error;
        const auto sheet = office::readFirstSheet(path, &error);
        ASSERT_TRUE(sheet) << error.toStdString();
        QStringList firstRow;
        for (int col = 1; col <= 30; ++col)
            firstRow << sheet->text(1, col);
        EXPECT_TRUE(firstRow.contains(titles[page]));
        EXPECT_EQ(sheet->text(3, 2), "统计日期：2024-05-01 至 2024-05-31 仓库：二号库");
    }

    // The export tells of the run it shows, not of the panel changed since.
    form->eStorePos_ID->clear();
    form->PageControl1->setCurrentIndex(int(ProfitPage::Summary));
    form->btnOKClick();
    form->eEndDate->setDate(QDate(2024, 5, 25));
    const QString path = ws.home() + "/summary.xlsx";
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    item(*form, "N_EXCEL")->trigger();
    EXPECT_EQ(dialogs.port.asked.last().fileName, "销售利润汇总表2024-05-31");
    EXPECT_EQ(office::readFirstSheet(path)->text(3, 2), "统计日期：2024-05-01 至 2024-05-31");
}

TEST_F(ProfitWindow, PrintSendsThePageInFrontUnderTheCaption) {
    RecordingGridPrinter printer;
    auto form = mayWindow();
    form->FormActivate();
    run(*form, ProfitPage::Day);
    messages.port.answer(ui::AnswerOk);
    item(*form, "NPrint")->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].title, "销售利润表");
    EXPECT_EQ(printer.printed[0].table.rows.size(), 4);
    EXPECT_EQ(printer.printed[0].tailText, "   表格结束");
}

// The opener shows one window with the layouts of its first five grids and
// its column step applied.
TEST_F(ProfitWindow, TheOpenerShowsOneWindow) {
    FakeMainWindow main;
    registerReports();
    bindings().rightCheck = [](const QString&) { return true; };
    TSysPara.ProfitRidCard = "N";
    TDBVar::OpenSalesProfitReport(nullptr);
    auto* form = qobject_cast<TQryProfit_F*>(TMVars::FindChildForm("QryProfit_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "销售利润表");
    EXPECT_FALSE(columnShown(*form->dxDBGrid2, "CardFee"));
    EXPECT_EQ(form->QSum.recordCount(), 0) << "nothing is read until asked";
    for (grid::DataGrid* grid : grids(*form))
        EXPECT_EQ(grid->layoutFile.isEmpty(), grid == form->dxDBGrid6) << grid->objectName().toStdString();
    TDBVar::OpenSalesProfitReport(nullptr);
    EXPECT_EQ(TMVars::FindChildForm("QryProfit_F"), form);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
    const QString layout = form->dxDBGrid1->layoutFile;
    form->close();
    EXPECT_EQ(TMVars::FindChildForm("QryProfit_F"), nullptr);
    EXPECT_TRUE(QFile::exists(layout));
}

// With ZQ_SHOT_DIR set, writes there "profit-by-salesman.png": the summary
// grouped by salesman.
TEST_F(ProfitWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    auto form = mayWindow();
    form->SetColumnVisibility();
    form->btnOKClick();
    grid::DataGrid& summary = *form->dxDBGrid2;
    summary.groupBy(summary.column(summary.columnOfField("Co_Seller")).name);
    for (int row = summary.rowCount() - 1; row >= 0; --row)
        if (summary.recordAt(row) < 0)
            summary.setGroupExpanded(row, true);
    form->resize(1000, 520);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/profit-by-salesman.png"));
}

} // namespace profit_window_test
