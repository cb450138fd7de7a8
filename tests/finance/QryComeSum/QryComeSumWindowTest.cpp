// The client receipts summary's window: it opens empty on the month 30 days
// back, a run fills the grid with exact sums and offers its row commands, a
// refused range or a failing statement keeps what was shown, the client type
// then client lookup chain, a client code typed by hand, the salesman column
// and filter, the receipts behind a total in the linked list, the grid's
// narrowing commands on the summary, the export's lines, and the opener.

#include "finance/QryComeSum/QryComeSum.h"

#include "../../codes/RecordingPopups.h"
#include "ComeSumFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace come_sum_window_test {

class ComeSumWindow : public ComeSumFixture {
  protected:
    ComeSumWindow() { TMVars::SetLoginDate(QDate(2006, 1, 31)); }

    // A window over January 2006.
    static std::unique_ptr<TQryComeSum_F> january() {
        auto form = std::make_unique<TQryComeSum_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eStartDate->setDate(QDate(2006, 1, 1));
        form->eEndDate->setDate(QDate(2006, 1, 31));
        return form;
    }
    // "code salesman amount" of each row, the amount as the grid shows it,
    // sorted.
    static QStringList shown(const TQryComeSum_F& form) {
        QStringList rows;
        const grid::DataGrid& grid = *form.dxDBGrid1;
        for (int record = 0; record < form.QComeSum.recordCount(); ++record)
            rows << form.QComeSum.textAt(record, form.QComeSum.fieldIndex("Get_ComName")).trimmed() + " " +
                        form.QComeSum.textAt(record, form.QComeSum.fieldIndex("Cs_Seller")).trimmed() + " " +
                        grid.cellText(record, grid.columnOfField("sReal_Amt"));
        rows.sort();
        return rows;
    }
    static QString total(const TQryComeSum_F& form) {
        return form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField("sReal_Amt"));
    }
    static bool rowCommands(const TQryComeSum_F& form) {
        const bool save = form.btnSave->isEnabled();
        for (const bool other : {form.btnBizMemo->isEnabled(), form.NLinkMemo->isEnabled(),
                                 form.pmdxGrid->findChild<QAction*>("N_EXCEL")->isEnabled(),
                                 form.pmdxGrid->findChild<QAction*>("NPrint")->isEnabled()})
            EXPECT_EQ(other, save);
        return save;
    }
    static void focusRow(TQryComeSum_F& form, const QString& field, const QString& value) {
        EXPECT_TRUE(purchasing::FocusRowWithText(form.QComeSum, *form.dxDBGrid1, field, value))
            << value.toStdString();
    }
    static QAction* item(const TQryComeSum_F& form, const char* name) {
        return form.pmdxGrid->findChild<QAction*>(name);
    }

    RecordingPopups popups;
};

TEST_F(ComeSumWindow, ItOpensEmptyOnTheMonthThirtyDaysBack) {
    const struct {
        QDate workDate;
        QDate start;
    } cases[] = {
        {QDate(2006, 3, 31), QDate(2006, 3, 1)},
        {QDate(2006, 3, 30), QDate(2006, 2, 1)},
        {QDate(2006, 1, 15), QDate(2005, 12, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workDate.toString(Qt::ISODate).toStdString());
        TMVars::SetLoginDate(c.workDate);
        TQryComeSum_F form;
        EXPECT_EQ(form.eStartDate->date(), c.start);
        EXPECT_EQ(form.eEndDate->date(), c.workDate);
        EXPECT_EQ(form.QComeSum.recordCount(), 0);
        EXPECT_FALSE(rowCommands(form));
    }
}

TEST_F(ComeSumWindow, ARunShowsExactSumsAndWhatFailsKeepsTheCommands) {
    FakeMainWindow main;
    auto form = january();
    form->btnOKClick();
    EXPECT_EQ(shown(*form), (QStringList{"C1 O'Neil 4.40", "C1 店长 99.25", "C2 乙 48.10"}));
    EXPECT_EQ(total(*form), "151.75");
    EXPECT_TRUE(rowCommands(*form));
    EXPECT_FALSE(main.progressShown);
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // A start after the end runs nothing: the rows stay.
    form->eStartDate->setDate(QDate(2006, 2, 1));
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(boxes(), QStringList{"起始日期不能大于截至日期！"});
    EXPECT_EQ(form->QComeSum.recordCount(), 3);
    EXPECT_TRUE(form->btnOK->isEnabled());

    // A range without receipts takes the row commands away.
    form->eEndDate->setDate(QDate(2006, 2, 1));
    form->btnOKClick();
    EXPECT_EQ(shown(*form), QStringList{"C2 乙 100.00"});
    form->eStartDate->setDate(QDate(2006, 2, 2));
    form->eEndDate->setDate(QDate(2006, 2, 2));
    form->btnOKClick();
    EXPECT_EQ(form->QComeSum.recordCount(), 0);
    EXPECT_FALSE(rowCommands(*form));

    // A failing statement is said; the grid empties and the commands stay
    // as the last run left them.
    form->eStartDate->setDate(QDate(2006, 1, 1));
    form->btnOKClick();
    ASSERT_TRUE(rowCommands(*form));
    database.exec("drop view V_aShouldGet");
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_EQ(form->QComeSum.recordCount(), 0);
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_TRUE(rowCommands(*form));
    EXPECT_FALSE(main.progressShown);
}

// The type's lookup leaves out types 00, 02 and 04; the client's then offers
// only clients of the type; another type empties the client.
TEST_F(ComeSumWindow, TheClientTypeThenClientLookupChain) {
    auto form = january();
    popups.planRow({"01", "个人"});
    form->eClientType_ID->BtnClick();
    EXPECT_TRUE(popups.last().request.sql.contains(
        "ClientType_ID<>'00' and ClientType_ID<>'02' and ClientType_ID<>'04'"))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eClientType_ID->text(), "01");
    EXPECT_EQ(form->eClientType_Name->text(), "个人");

    popups.planRow({"C1", "西湖茶社"});
    form->eClient_ID->BtnClick();
    const QString clientSql = popups.last().request.sql;
    EXPECT_TRUE(clientSql.contains("ClientType_ID='01'")) << clientSql.toStdString();
    EXPECT_TRUE(clientSql.contains("ComUnit_ID='01'")) << clientSql.toStdString();
    EXPECT_EQ(form->eClient_ID->text(), "C1");
    EXPECT_EQ(form->eClient_Name->text(), "西湖茶社");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), (QStringList{"C1 O'Neil 4.40", "C1 店长 99.25"}));

    popups.planRow({"03", "往来单位"});
    form->eClientType_ID->BtnClick();
    EXPECT_EQ(form->eClient_ID->text(), "");
    EXPECT_EQ(form->eClient_Name->text(), "");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), QStringList{"C2 乙 48.10"});
}

// The salesman's and the property's lookups list the unit's values; a pick
// replaces the text, a cancel keeps it.
TEST_F(ComeSumWindow, TheSalesmanAndPropertyLookupsReplaceTheText) {
    auto form = january();
    for (TComboSMEdit* edit : {form->eCo_Seller, form->eClient_Property}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setText("x");
        popups.planRow({"乙"});
        edit->BtnClick();
        EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"))
            << popups.last().request.sql.toStdString();
        EXPECT_EQ(edit->text(), "乙");
        edit->BtnClick();
        EXPECT_EQ(edit->text(), "乙");
    }
}

TEST_F(ComeSumWindow, AClientCodeTypedByHandThatNamesNoClientCoversAll) {
    auto form = january();
    form->eClient_ID->setText("C2");
    EXPECT_EQ(form->eClient_Name->text(), "龙井茶庄");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), QStringList{"C2 乙 48.10"});
    form->eClient_ID->setText("C9");
    EXPECT_EQ(form->eClient_Name->text(), "");
    form->btnOKClick();
    EXPECT_EQ(form->QComeSum.recordCount(), 3);
}

// Hidden by the parameter, the salesman's column stays hidden through "显示
// 所有列", and a salesman entered still narrows the rows.
TEST_F(ComeSumWindow, TheSalesmanColumnFollowsTheParameterButTheFilterAlwaysApplies) {
    for (const char* view : {"Y", "N"}) {
        SCOPED_TRACE(view);
        TSysPara.ViewSeller = view;
        auto form = january();
        form->SetColumnVisibility();
        item(*form, "NViewAllField")->trigger();
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Cs_Seller"), QString(view) == "Y");
        form->eCo_Seller->setText("乙");
        form->btnOKClick();
        EXPECT_EQ(shown(*form), QStringList{"C2 乙 48.10"});
    }
}

// The linked list holds the receipts of the focused client under the run's
// range and filters, whatever their salesman, even when the panel has been
// changed since the run.
TEST_F(ComeSumWindow, TheReceiptsBehindAClientsTotalOpenInTheLinkedList) {
    FakeMainWindow main;
    auto form = january();
    form->btnOKClick();
    focusRow(*form, "Cs_Seller", "店长");
    form->btnBizMemo->click();
    auto* linked = qobject_cast<QueryWindow*>(TMVars::FindChildForm("QrySupplierGetLink_F"));
    ASSERT_TRUE(linked);
    EXPECT_EQ(listed(*linked, "GetOrder_ID"), (QStringList{"1", "2", "20", "22", "3", "8"}));

    form->eCo_Seller->setText("O'Neil");
    form->btnOKClick();
    form->eStartDate->setDate(QDate(2006, 1, 19));
    form->eCo_Seller->clear();
    focusRow(*form, "Get_ComName", "C1");
    form->NLinkMemo->trigger();
    EXPECT_EQ(TMVars::FindChildForm("QrySupplierGetLink_F"), linked);
    EXPECT_EQ(listed(*linked, "GetOrder_ID"), QStringList{"22"});
}

// "按所选内容查找" and "按不等于所选内容查找" narrow the summary by the rows it
// shows; a summary row cannot be hidden.
TEST_F(ComeSumWindow, TheGridNarrowsTheSummaryByTheFocusedCell) {
    auto form = january();
    form->btnOKClick();
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        EXPECT_FALSE(item(*form, name)->isVisible()) << name;
    focusRow(*form, "Get_ComName", "C2");
    form->dxDBGrid1->setFocusedColumn(form->dxDBGrid1->columnOfField("Client_Name"));
    item(*form, "NNotSelSearch")->trigger();
    EXPECT_EQ(shown(*form), (QStringList{"C1 O'Neil 4.40", "C1 店长 99.25"}));
    focusRow(*form, "Cs_Seller", "O'Neil");
    form->dxDBGrid1->setFocusedColumn(form->dxDBGrid1->columnOfField("Cs_Seller"));
    item(*form, "NSearchBySelected")->trigger();
    EXPECT_EQ(shown(*form), QStringList{"C1 O'Neil 4.40"});
    EXPECT_EQ(total(*form), "4.40");
}

// The file is named after the window, the end date and the salesman; the
// second line gives the range and the salesman under the unit's word.
TEST_F(ComeSumWindow, TheExportNamesThePeriodAndTheSalesman) {
    ScriptedFileDialogsScope dialogs;
    TSysPara.SellerTitle = "营业员";
    auto form = january();
    form->FormActivate();
    form->eCo_Seller->setText("店长");
    form->btnOKClick();
    const QString path = ws.home() + "/sum.xlsx";
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户收款汇总表2006-01-31店长");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->text(1, 3), "客户收款汇总表");
    EXPECT_EQ(sheet->text(2, 4), "统计日期：2006-01-01 至 2006-01-31  营业员：店长");
    EXPECT_EQ(sheet->text(4, 3), "客户编号");
    EXPECT_EQ(sheet->text(5, 3), "C1");
    EXPECT_EQ(sheet->text(7, 2), "    表格结束");

    form->eCo_Seller->clear();
    form->btnOKClick();
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    item(*form, "N_EXCEL")->trigger();
    EXPECT_EQ(dialogs.port.asked[1].fileName, "客户收款汇总表2006-01-31");
    EXPECT_EQ(office::readFirstSheet(path, &error)->text(2, 4), "统计日期：2006-01-01 至 2006-01-31");
}

// "打印" prints the rows under the window's caption, as the query windows do.
TEST_F(ComeSumWindow, PrintSendsTheRowsUnderTheCaption) {
    RecordingGridPrinter printer;
    auto form = january();
    form->FormActivate();
    form->btnOKClick();
    messages.port.answer(ui::AnswerOk);
    item(*form, "NPrint")->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].title, "客户收款汇总表");
    EXPECT_EQ(printer.printed[0].table.rows.size(), 3);
}

TEST_F(ComeSumWindow, TheOpenerShowsOneWindow) {
    FakeMainWindow main;
    TSysPara.ViewSeller = "N";
    TDBVar::OpenClientCollectionSummary(nullptr);
    auto* form = qobject_cast<TQryComeSum_F*>(TMVars::FindChildForm("QryComeSum_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "客户收款汇总表");
    EXPECT_FALSE(columnShown(*form->dxDBGrid1, "Cs_Seller"));
    TDBVar::OpenClientCollectionSummary(nullptr);
    EXPECT_EQ(TMVars::FindChildForm("QryComeSum_F"), form);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
}

// With ZQ_SHOT_DIR set, writes there "receipts-summary.png".
TEST_F(ComeSumWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.ViewSeller = "Y";
    auto form = january();
    form->eClient_Property->setText("批发");
    form->btnOKClick();
    form->eClient_Property->clear();
    form->btnOKClick();
    form->resize(900, 360);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/receipts-summary.png"));
}

} // namespace come_sum_window_test
