/*
 * Builds the client sales summary window: a two-row filter panel over a data grid bound to the
 * query QV_aSupplierPay. The grid shows client type, property, code, name, salesman and sales
 * amount, with a record count and an amount total in its footer. btnOKClick reads the panel into a
 * ClientSaleFilter, builds the statement through the reports::ClientSale functions and opens the
 * query. When the query opens, btnOKClick keeps that filter in shownFilter_, and the export and
 * the printout take their file name and period line from it rather than from the panel as it
 * stands. The code pickers hand back their choice through TCodeResult.crFields, which is cleared
 * before each pick, so a cancelled pick leaves it empty.
 */
#include "reports/QryClientSale/QryClientSale.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/ExportFiles.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports::clientsale {

// The salesman column is shown only when the ViewSeller parameter is "Y". Both the constructor and
// SetColumnVisibility use this rule.
bool sellersShown() {
    return TSysPara.ViewSeller == QLatin1String("Y");
}

QDateEdit* dateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

QLabel* namePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

// The grid's columns in their order, with their captions, widths and
// footers: the row count and the sales total.
void addColumns(grid::DataGrid& grid) {
    using grid::SummaryKind;
    // The record count is shown in the first column's footer with its own format. The amount's
    // footer is a sum, formatted below like the rows.
    const struct {
        const char* field;
        QString caption;
        int width;
        SummaryKind footer;
        QString footerFormat;
    } columns[] = {
        {"ClientType_Name", QStringLiteral("客户类别"), 90, SummaryKind::Count, QStringLiteral("记录数 0")},
        {"Client_Property", QStringLiteral("客户属性"), 100, SummaryKind::None, {}},
        {"Client_ID2", QStringLiteral("客户编号"), 80, SummaryKind::None, {}},
        {"Client_Name", QStringLiteral("客户"), 200, SummaryKind::None, {}},
        {"Co_Seller", TSysPara.SellerTitle, 80, SummaryKind::None, {}},
        {"OShould_Amt", QStringLiteral("销售金额"), 110, SummaryKind::Sum, {}},
    };
    // addColumn returns the new column by reference, so the width and footer are set on the column
    // the grid keeps.
    for (const auto& c : columns) {
        grid::DataGridColumn& column = grid.addColumn(QLatin1String(c.field), c.caption);
        column.width = c.width;
        column.footerKind = c.footer;
        column.footerFormat = c.footerFormat;
    }
    grid.setFooterVisible(true);
    // The sum in the amount format, as the rows are shown.
    TMVars::SetGridSummaryFormats(grid);
}

// Runs the handler guarded on a click or a trigger.
template <class Sender, class Signal>
void onCommand(TQryClientSale_F* form, Sender* sender, Signal signal, void (TQryClientSale_F::*handler)()) {
    QObject::connect(sender, signal, form,
                     [form, handler] { ui::guarded([form, handler] { (form->*handler)(); }); });
}

} // namespace reports::clientsale

// The grid's query is built on the shared connection and lives as long as the form.
TQryClientSale_F::TQryClientSale_F(const QString& instanceName)
    : ChildForm(instanceName), QV_aSupplierPay(TMVars::state().Connection) {
    using namespace reports::clientsale;
    resize(860, 520);
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("客户销售汇总表"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    ui::place(tools, {
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {4, 5, 70, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &A", {76, 5, 96, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {174, 5, 70, 25}},
                     });

    auto* filters = new QFrame(this);
    filters->setObjectName(QStringLiteral("Panel2"));
    // Twice the height of a single filter row, to hold the panel's two rows of fields.
    filters->setFixedHeight(60);
    QLabel *lClient = nullptr, *lDate = nullptr, *lTo = nullptr, *lProperty = nullptr, *lType = nullptr;
    ui::place(filters,
              {
                  {"lClient", ui::make<QLabel>(lClient), "客户", {8, 8, 52, 17}},
                  {"eClient_ID", ui::make<TComboSMEdit>(eClient_ID), {}, {62, 4, 110, 22}},
                  {"eClient_Name", namePanel, {}, {176, 4, 200, 22}},
                  {"lC_Seller", ui::make<QLabel>(lC_Seller), TSysPara.SellerTitle, {390, 8, 40, 17}},
                  {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {432, 4, 110, 22}},
                  {"lDate", ui::make<QLabel>(lDate), "统计日期", {556, 8, 52, 17}},
                  {"eStartDate", dateEdit, {}, {610, 4, 104, 22}},
                  {"lTo", ui::make<QLabel>(lTo), "至", {718, 8, 14, 17}},
                  {"eEndDate", dateEdit, {}, {734, 4, 104, 22}},
                  {"lProperty", ui::make<QLabel>(lProperty), "客户属性", {8, 36, 52, 17}},
                  {"eClient_Property", ui::make<TComboSMEdit>(eClient_Property), {}, {62, 32, 160, 22}},
                  {"lType", ui::make<QLabel>(lType), "客户类别", {236, 36, 52, 17}},
                  {"eClientType_ID", ui::make<TComboSMEdit>(eClientType_ID), {}, {290, 32, 70, 22}},
                  {"eClientType_Name", namePanel, {}, {364, 32, 178, 22}},
                  {"cbKuNone", ui::make<QCheckBox>(cbKuNone), "不包含库间调拨", {556, 34, 130, 20}},
              });
    // As with the date edits, the factory-made name panels are only reachable through the names
    // given to ui::place.
    eClient_Name = filters->findChild<QLabel*>(QStringLiteral("eClient_Name"));
    eClientType_Name = filters->findChild<QLabel*>(QStringLiteral("eClientType_Name"));
    eStartDate = filters->findChild<QDateEdit*>(QStringLiteral("eStartDate"));
    eEndDate = filters->findChild<QDateEdit*>(QStringLiteral("eEndDate"));
    column->addWidget(filters);

    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    addColumns(*dxDBGrid1);
    // The grid reads QV_aSupplierPay directly, so each open or close of the query changes what the
    // grid shows.
    dxDBGrid1->setDataset(&QV_aSupplierPay);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    if (!sellersShown())
        TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->column(dxDBGrid1->columnOfField("Co_Seller")).name,
                               false);
    column->addWidget(dxDBGrid1, 1);

    // The export and print entries of the grid's pop-up menu lead to the same handlers as the tool
    // button.
    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QV_aSupplierPay, commands);
    // A summary row stands for many lines: it cannot be hidden on its own.
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        if (auto* item = pmdxGrid->findChild<QAction*>(QLatin1String(name))) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    // The export commands stay off until a run returns at least one row.
    enableRowCommands(false);

    eClient_ID->MaxLength = 3;
    eClientType_ID->MaxLength = 2;
    // The range starts on the first day of the month 30 days back.
    const QDate workDate = TMVars::state().LoginDate;
    const QDate monthAgo = workDate.addDays(-30);
    eStartDate->setDate(QDate(monthAgo.year(), monthAgo.month(), 1));
    eEndDate->setDate(workDate);
    // shownFilter_ holds the panel's opening values, so an export before any run still has a
    // period and a salesman to name.
    shownFilter_ = panelFilter();

    eClient_ID->OnBtnClick = [this] { eClient_IDBtnClick(); };
    eCo_Seller->OnBtnClick = [this] { eCo_SellerBtnClick(); };
    eClient_Property->OnBtnClick = [this] { eClient_PropertyBtnClick(); };
    eClientType_ID->OnBtnClick = [this] { eClientType_IDBtnClick(); };
    onCommand(this, eClient_ID, &QLineEdit::textChanged, &TQryClientSale_F::eClient_IDChange);
    onCommand(this, eClientType_ID, &QLineEdit::textChanged, &TQryClientSale_F::eClientType_IDChange);
    // Enter in any of the four code fields only moves the focus on; it does not run the query.
    for (TComboSMEdit* edit : {eClient_ID, eCo_Seller, eClient_Property, eClientType_ID})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    onCommand(this, btnOK, &QPushButton::clicked, &TQryClientSale_F::btnOKClick);
    onCommand(this, btnSave, &QPushButton::clicked, &TQryClientSale_F::N_EXCELClick);
    onCommand(this, btnExit, &QPushButton::clicked, &TQryClientSale_F::btnExitClick);
}

// Reapplies the ViewSeller rule to the salesman column, found by its field name.
void TQryClientSale_F::SetColumnVisibility() {
    const int seller = dxDBGrid1->columnOfField(QStringLiteral("Co_Seller"));
    TMVars::SetColumnShown(*dxDBGrid1, dxDBGrid1->column(seller).name, reports::clientsale::sellersShown());
}

// Unlike CheckConditions in the card statement, this check returns true when the run may go on. A
// hidden start date skips the check.
bool TQryClientSale_F::CheckDateRange() {
    if (eStartDate->isHidden() || !reports::ClientSaleRangeRefused(eStartDate->date(), eEndDate->date()))
        return true;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return false;
}

// The values must follow the field order of ClientSaleFilter. The client type is passed by its
// name label, while the client is passed by both its code and its name.
reports::ClientSaleFilter TQryClientSale_F::panelFilter() const {
    return {TDBVar::state().CurComUnit_ID,
            eStartDate->date(),
            eEndDate->date(),
            eCo_Seller->text().trimmed(),
            eClient_Property->text().trimmed(),
            eClientType_Name->text().trimmed(),
            eClient_ID->text().trimmed(),
            eClient_Name->text().trimmed(),
            cbKuNone->isChecked()};
}

// Gives the same where clause a run with the current panel would use.
QString TQryClientSale_F::BuildWhere() const {
    return reports::ClientSaleWhere(panelFilter());
}

// Runs the summary with the panel's filter.
void TQryClientSale_F::btnOKClick() {
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    if (CheckDateRange()) {
        // The progress display ends with this block, before the button is enabled again.
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        const reports::ClientSaleFilter filter = panelFilter();
        const QString sql = reports::ClientSaleSql(reports::ClientSaleWhere(filter));
        TDBVar::StepProgress(20);
        // When the query fails to open, the last shown filter and the export state are left as
        // they were; the grid is refreshed either way.
        if (TMVars::OpenQuery(QV_aSupplierPay, sql)) {
            shownFilter_ = filter;
            TMVars::SetQueryFieldFormats(QV_aSupplierPay, *dxDBGrid1);
            enableRowCommands(QV_aSupplierPay.recordCount() > 0);
        }
        dxDBGrid1->refresh();
    }
    btnOK->setEnabled(true);
}

void TQryClientSale_F::enableRowCommands(bool enabled) {
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, enabled);
}

void TQryClientSale_F::N_EXCELClick() {
    // The suggested file name is built from the window title and from the end date and salesman of
    // the last successful run; an empty answer means the user cancelled.
    const QString file = TMVars::AskExportFileName(
        reports::ClientSaleFileName(windowTitle(), shownFilter_.end, shownFilter_.seller));
    if (file.isEmpty())
        return;
    TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, TMVars::state().CurrentFunctionCaption,
                              reports::ClientSalePeriodLine(shownFilter_.start, shownFilter_.end,
                                                            TSysPara.SellerTitle, shownFilter_.seller),
                              QString(), QStringLiteral("    表格结束"));
}

// The printout is the workbook's grid: the workbook is written first, and
// nothing is printed when it was refused.
void TQryClientSale_F::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.secondLine = reports::ClientSalePeriodLine(shownFilter_.start, shownFilter_.end,
                                                        TSysPara.SellerTitle, shownFilter_.seller);
    // The printout's grid is the current rows of the grid; its title and period come from the same
    // places as the export's.
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintQueryGrid(printout);
}

void TQryClientSale_F::btnExitClick() {
    // Both the form's query and the shared query are closed before the window goes.
    QV_aSupplierPay.close();
    if (const auto& shared = TMVars::state().SharedQuery)
        shared->close();
    close();
}

void TQryClientSale_F::eClient_IDBtnClick() {
    // The picker lists the current unit's clients, narrowed to the typed client type when there is
    // one.
    QString where =
        QStringLiteral("  and ComUnit_ID=") + db::quote(TDBVar::state().CurComUnit_ID) + QLatin1Char(' ');
    const QString type = eClientType_ID->text().trimmed();
    if (!type.isEmpty())
        where += QStringLiteral(" and ClientType_ID=") + db::quote(type);
    TCodeResult.crFields[0].clear();
    TDBVar::PickClient(eClient_Name->text(), where);
    // An empty code means the pick was cancelled, and the fields keep their values.
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eClient_ID->setText(TCodeResult.crFields[0]);
    eClient_Name->setText(TCodeResult.crFields[1]);
    TMVars::FocusNextControl(eClient_ID);
    FormActivate();
}

void TQryClientSale_F::eClient_IDChange() {
    const QString code = eClient_ID->text().trimmed();
    // An empty code clears the name without a query.
    eClient_Name->setText(code.isEmpty() ? QString()
                                         : TMVars::QueryScalarText(reports::ClientSaleClientNameSql(
                                               TDBVar::state().CurComUnit_ID, code)));
}

void TQryClientSale_F::eCo_SellerBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickOutboundSeller(eCo_Seller->text(), QStringLiteral("  and ComUnit_ID=") +
                                                       db::quote(TDBVar::state().CurComUnit_ID) +
                                                       QLatin1Char(' '));
    // Only a pick that returns a code replaces the salesman; a cancelled pick leaves the typed
    // text as it was.
    if (!TCodeResult.crFields[0].isEmpty())
        eCo_Seller->setText(TCodeResult.crFields[0]);
}

void TQryClientSale_F::eClient_PropertyBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickClientProperty(eClient_Property->text(), QStringLiteral("  and ComUnit_ID=") +
                                                             db::quote(TDBVar::state().CurComUnit_ID) +
                                                             QLatin1Char(' '));
    if (!TCodeResult.crFields[0].isEmpty())
        eClient_Property->setText(TCodeResult.crFields[0]);
}

// Types 00, 02 and 04 are the unit itself, its branches and its superiors:
// not clients whose sales are summed here.
void TQryClientSale_F::eClientType_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickClientType(eClientType_ID->text(),
                           QStringLiteral(" and ClientType_ID<>'00' and ClientType_ID<>'02' and "
                                          "ClientType_ID<>'04' "));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eClientType_ID->setText(TCodeResult.crFields[0]);
    eClientType_Name->setText(TCodeResult.crFields[1]);
    TMVars::FocusNextControl(eClientType_ID);
}

// A client chosen under another type no longer belongs to the choice.
void TQryClientSale_F::eClientType_IDChange() {
    // Clearing the code fires eClient_IDChange, which empties the client name as well.
    eClient_ID->clear();
}
