// The customer sales summary's window: it opens empty on the month 30 days
// back; a run shows the net sales per client with exact footers, leaves
// transfers out when ticked and refuses a range that ends before it starts;
// the client type then client lookup chain; client codes typed by hand,
// quotes included; the salesman's column and filter; the grid's narrowing
// by a cell; the export's name and lines, the printout, and the opener.

#include "reports/QryClientSale/QryClientSale.h"

#include "../../codes/RecordingPopups.h"
#include "ClientSaleFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/MVarsState.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "reports/Register.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

namespace client_sale_window_test {

class ClientSaleWindow : public ClientSaleFixture {
  protected:
    ClientSaleWindow() { TMVars::SetLoginDate(QDate(2006, 1, 31)); }

    static std::unique_ptr<TQryClientSale_F> window() {
        auto form = std::make_unique<TQryClientSale_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        return form;
    }
    // "code salesman amount" of each row, the amount as the grid shows it,
    // sorted.
    static QStringList shown(const TQryClientSale_F& form) {
        const db::Dataset& rows = form.QV_aSupplierPay;
        const grid::DataGrid& grid = *form.dxDBGrid1;
        QStringList lines;
        for (int record = 0; record < rows.recordCount(); ++record)
            lines << rows.textAt(record, rows.fieldIndex("Client_ID2")).trimmed() + " " +
                         rows.textAt(record, rows.fieldIndex("Co_Seller")).trimmed() + " " +
                         grid.cellText(record, grid.columnOfField("OShould_Amt"));
        lines.sort();
        return lines;
    }
    static QString footer(const TQryClientSale_F& form, const char* field) {
        return form.dxDBGrid1->footerText(form.dxDBGrid1->columnOfField(field));
    }
    static QAction* item(const TQryClientSale_F& form, const char* name) {
        return form.pmdxGrid->findChild<QAction*>(name);
    }
    static bool rowCommands(const TQryClientSale_F& form) {
        const bool save = form.btnSave->isEnabled();
        for (const char* name : {"N_EXCEL", "NPrint"})
            EXPECT_EQ(item(form, name)->isEnabled(), save) << name;
        return save;
    }
    static bool columnShown(const TQryClientSale_F& form, const char* field) {
        const int at = form.dxDBGrid1->columnOfField(field);
        return at >= 0 && form.dxDBGrid1->column(at).visible;
    }
    // The grid's cursor on the first row whose field holds the value, in the
    // column of another field.
    static void focusCell(TQryClientSale_F& form, const char* keyField, const QString& value,
                          const char* columnField) {
        const db::Dataset& rows = form.QV_aSupplierPay;
        grid::DataGrid& grid = *form.dxDBGrid1;
        for (int row = 0; row < grid.rowCount(); ++row)
            if (rows.textAt(grid.recordAt(row), rows.fieldIndex(keyField)).trimmed() == value) {
                grid.setFocusedRow(row);
                grid.setFocusedColumn(grid.columnOfField(columnField));
                return;
            }
        ADD_FAILURE() << "no row with " << value.toStdString();
    }

    RecordingPopups popups;
};

TEST_F(ClientSaleWindow, ItOpensEmptyOnTheMonthThirtyDaysBack) {
    const struct {
        QDate workDate;
        QDate start;
    } cases[] = {
        {QDate(2006, 1, 31), QDate(2006, 1, 1)},
        {QDate(2006, 1, 30), QDate(2005, 12, 1)},
        {QDate(2006, 3, 30), QDate(2006, 2, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.workDate.toString(Qt::ISODate).toStdString());
        TMVars::SetLoginDate(c.workDate);
        auto form = window();
        EXPECT_EQ(form->eStartDate->date(), c.start);
        EXPECT_EQ(form->eEndDate->date(), c.workDate);
        EXPECT_EQ(form->QV_aSupplierPay.recordCount(), 0);
        EXPECT_FALSE(rowCommands(*form));
    }
}

TEST_F(ClientSaleWindow, ARunShowsEachClientsNetSalesWithExactTotals) {
    FakeMainWindow main;
    auto form = window();
    form->btnOKClick();
    // C3's sales and return cancel out; C2's unaudited line counts.
    EXPECT_EQ(shown(*form),
              (QStringList{"C'4 O'Neil 1.00", "C1 O'Neil 10.00", "C1 甲 30.40", "C2 乙 17.00"}));
    EXPECT_EQ(footer(*form, "OShould_Amt"), "58.40");
    EXPECT_EQ(footer(*form, "ClientType_Name"), "记录数 4");
    EXPECT_TRUE(rowCommands(*form));
    EXPECT_FALSE(main.progressShown);
    EXPECT_TRUE(messages.port.shown.isEmpty());

    form->cbKuNone->setChecked(true);
    form->btnOKClick();
    EXPECT_EQ(shown(*form),
              (QStringList{"C'4 O'Neil 1.00", "C1 O'Neil 10.00", "C1 甲 30.40", "C2 乙 10.00"}));
    EXPECT_EQ(footer(*form, "OShould_Amt"), "51.40");

    // A start after the end runs nothing: the rows stay.
    form->eStartDate->setDate(QDate(2006, 2, 1));
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "起始日期不能大于截至日期！");
    EXPECT_EQ(form->QV_aSupplierPay.recordCount(), 4);
    EXPECT_TRUE(form->btnOK->isEnabled());

    // A range without sales takes the row commands away.
    form->eEndDate->setDate(QDate(2006, 2, 1));
    form->btnOKClick();
    EXPECT_EQ(shown(*form), QStringList{"C1 甲 100.00"});
    form->eStartDate->setDate(QDate(2006, 2, 2));
    form->eEndDate->setDate(QDate(2006, 2, 2));
    form->btnOKClick();
    EXPECT_EQ(form->QV_aSupplierPay.recordCount(), 0);
    EXPECT_FALSE(rowCommands(*form));
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_FALSE(main.progressShown);
}

// The type's lookup leaves out types 00, 02 and 04; the client's then offers
// only clients of the type; another type empties the client.
TEST_F(ClientSaleWindow, TheClientTypeThenClientLookupChain) {
    auto form = window();
    popups.planRow({"01", "个人"});
    form->eClientType_ID->BtnClick();
    EXPECT_TRUE(popups.last().request.sql.contains(
        "ClientType_ID<>'00' and ClientType_ID<>'02' and ClientType_ID<>'04'"))
        << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eClientType_ID->text(), "01");
    EXPECT_EQ(form->eClientType_Name->text(), "个人");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), (QStringList{"C1 O'Neil 10.00", "C1 甲 30.40"}));

    popups.planRow({"C1", "西湖茶社"});
    form->eClient_ID->BtnClick();
    const QString clientSql = popups.last().request.sql;
    EXPECT_TRUE(clientSql.contains("ClientType_ID='01'")) << clientSql.toStdString();
    EXPECT_TRUE(clientSql.contains("ComUnit_ID='01'")) << clientSql.toStdString();
    EXPECT_EQ(form->eClient_ID->text(), "C1");
    EXPECT_EQ(form->eClient_Name->text(), "西湖茶社");

    popups.planRow({"03", "往来单位"});
    form->eClientType_ID->BtnClick();
    EXPECT_EQ(form->eClient_ID->text(), "");
    EXPECT_EQ(form->eClient_Name->text(), "");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), (QStringList{"C'4 O'Neil 1.00", "C2 乙 17.00"}));
}

// A typed code names its client, a quote included; a code that names no
// client, however it is written, narrows nothing and breaks nothing.
TEST_F(ClientSaleWindow, AClientCodeTypedByHand) {
    auto form = window();
    form->eClient_ID->setText("C'4");
    EXPECT_EQ(form->eClient_Name->text(), "奥'尼");
    form->btnOKClick();
    EXPECT_EQ(shown(*form), QStringList{"C'4 O'Neil 1.00"});
    form->eClient_ID->setText("x' or '1'='1");
    EXPECT_EQ(form->eClient_Name->text(), "");
    form->btnOKClick();
    EXPECT_EQ(form->QV_aSupplierPay.recordCount(), 4);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Hidden by the parameter, the salesman's column stays hidden through "显示
// 所有列", and a salesman entered still narrows the rows.
TEST_F(ClientSaleWindow, TheSalesmanColumnFollowsTheParameterButTheFilterAlwaysApplies) {
    for (const char* view : {"Y", "N"}) {
        SCOPED_TRACE(view);
        TSysPara.ViewSeller = view;
        auto form = window();
        form->SetColumnVisibility();
        item(*form, "NViewAllField")->trigger();
        EXPECT_EQ(columnShown(*form, "Co_Seller"), QString(view) == "Y");
        EXPECT_EQ(form->dxDBGrid1->column(form->dxDBGrid1->columnOfField("Co_Seller")).caption, "业务员");
        form->eCo_Seller->setText("O'Neil");
        form->btnOKClick();
        EXPECT_EQ(shown(*form), (QStringList{"C'4 O'Neil 1.00", "C1 O'Neil 10.00"}));
    }
}

// "按所选内容查找" and "按不等于所选内容查找" narrow the summary by the rows it
// shows: the sums stay those of the groups. A summary row cannot be hidden.
TEST_F(ClientSaleWindow, TheGridNarrowsTheSummaryByTheFocusedCell) {
    auto form = window();
    form->btnOKClick();
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        EXPECT_FALSE(item(*form, name)->isVisible()) << name;
    focusCell(*form, "Client_ID2", "C2", "Client_Name");
    item(*form, "NNotSelSearch")->trigger();
    EXPECT_EQ(shown(*form), (QStringList{"C'4 O'Neil 1.00", "C1 O'Neil 10.00", "C1 甲 30.40"}));
    focusCell(*form, "Client_ID2", "C'4", "Co_Seller");
    item(*form, "NSearchBySelected")->trigger();
    EXPECT_EQ(shown(*form), (QStringList{"C'4 O'Neil 1.00", "C1 O'Neil 10.00"}));
    EXPECT_EQ(footer(*form, "OShould_Amt"), "11.00");
    focusCell(*form, "Client_ID2", "C'4", "Client_ID2");
    item(*form, "NNotSelSearch")->trigger();
    EXPECT_EQ(shown(*form), QStringList{"C1 O'Neil 10.00"});
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// The file is named after the window, the end date and the salesman; the
// second line gives the range and the salesman under the unit's word; the
// printout carries the same lines.
TEST_F(ClientSaleWindow, TheExportAndThePrintoutNameThePeriodAndTheSalesman) {
    ScriptedFileDialogsScope dialogs;
    RecordingGridPrinter printer;
    TSysPara.SellerTitle = "营业员";
    auto form = window();
    form->FormActivate();
    form->eCo_Seller->setText("甲");
    form->btnOKClick();
    // What the rows were read with names them, whatever the panel holds now.
    form->eCo_Seller->setText("乙");
    const QString path = ws.home() + "/sales.xlsx";
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户销售汇总表2006-01-31甲");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->text(1, 3), "客户销售汇总表");
    EXPECT_EQ(sheet->text(2, 4), "统计日期：2006-01-01 至 2006-01-31  营业员：甲");
    EXPECT_EQ(sheet->text(4, 3), "客户编号");
    EXPECT_EQ(sheet->text(5, 3), "C1");
    EXPECT_EQ(sheet->text(7, 2), "    表格结束");

    form->eCo_Seller->clear();
    form->btnOKClick();
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    item(*form, "N_EXCEL")->trigger();
    EXPECT_EQ(dialogs.port.asked[1].fileName, "客户销售汇总表2006-01-31");
    EXPECT_EQ(office::readFirstSheet(path, &error)->text(2, 4), "统计日期：2006-01-01 至 2006-01-31");

    messages.port.answer(ui::AnswerOk);
    item(*form, "NPrint")->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].title, "客户销售汇总表");
    EXPECT_EQ(printer.printed[0].secondLine, "统计日期：2006-01-01 至 2006-01-31");
    EXPECT_EQ(printer.printed[0].table.rows.size(), 4);
    EXPECT_EQ(printer.printed[0].tailText, "   表格结束");
}

TEST_F(ClientSaleWindow, TheOpenerShowsOneWindow) {
    FakeMainWindow main;
    registerReports();
    TSysPara.ViewSeller = "N";
    TDBVar::OpenClientSalesSummary(nullptr);
    auto* form = qobject_cast<TQryClientSale_F*>(TMVars::FindChildForm("QryClientSale_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "客户销售汇总表");
    EXPECT_FALSE(columnShown(*form, "Co_Seller"));
    EXPECT_EQ(form->QV_aSupplierPay.recordCount(), 0) << "it runs only when asked";
    TDBVar::OpenClientSalesSummary(nullptr);
    EXPECT_EQ(TMVars::FindChildForm("QryClientSale_F"), form);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
}

} // namespace client_sale_window_test
