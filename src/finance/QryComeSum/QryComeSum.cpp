/*
 * Summarizes client receipts in a standalone child form: a tool panel, filter fields for client,
 * salesman, date range, property and type, and a grid bound to QComeSum. 统计 checks the range,
 * builds a ComeSumFilter from the panel, opens the summary statement, and keeps that filter in
 * shownFilter_ only when the open succeeds. The linked detail, the export's file name and its
 * period line all use shownFilter_, so they describe the last shown result, not later edits on the
 * panel. Pickers return codes through TCodeResult, which is cleared before each pick so that an
 * empty first field means nothing was chosen.
 */
#include "finance/QryComeSum/QryComeSum.h"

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
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One money format serves the field's display, the footer sum and the group sum.
const QString comeSumMoneyFormat = QStringLiteral("###,##0.00");

QList<QueryField> comeSumGridFields() {
    // This order becomes the grid's column order, and the labels become the column captions.
    return {{"ClientType_Name", "客户类别"}, {"Client_Property", "客户属性"}, {"Get_ComName", "客户编号"},
            {"Client_Name", "客户"},         {"Cs_Seller", "业务员"},         {"sReal_Amt", "实收金额"}};
}

bool comeSumSellersShown() {
    return TSysPara.ViewSeller == QLatin1String("Y");
}

QString comeSumSellerWord() {
    // An empty SellerTitle falls back to the default salesman word in the export's period line.
    return TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
}

QDateEdit* comeSumDateEdit(QWidget* parent) {
    auto* edit = new QDateEdit(parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

QLabel* comeSumNamePanel(QWidget* parent) {
    auto* panel = new QLabel(parent);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

TQryComeSum_F::TQryComeSum_F(const QString& instanceName)
    : ChildForm(instanceName), QComeSum(TMVars::state().Connection) {
    resize(860, 520);
    // The default title is set only when none is set yet.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("客户收款汇总表"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    ui::place(tools, {
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {4, 5, 70, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &A", {76, 5, 96, 25}},
                         {"btnBizMemo", ui::make<TSMBitBtn>(btnBizMemo), "关联业务明细&P", {174, 5, 110, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {286, 5, 70, 25}},
                     });

    auto* filters = new QFrame(this);
    filters->setObjectName(QStringLiteral("Panel2"));
    filters->setFixedHeight(60);
    QLabel *lClient = nullptr, *lSeller = nullptr, *lDate = nullptr, *lTo = nullptr, *lProperty = nullptr,
           *lType = nullptr;
    ui::place(filters,
              {
                  {"lClient", ui::make<QLabel>(lClient), "客户", {8, 8, 52, 17}},
                  {"eClient_ID", ui::make<TComboSMEdit>(eClient_ID), {}, {62, 4, 110, 22}},
                  {"eClient_Name", comeSumNamePanel, {}, {176, 4, 200, 22}},
                  {"lSeller", ui::make<QLabel>(lSeller), "业务员", {390, 8, 40, 17}},
                  {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {432, 4, 110, 22}},
                  {"lDate", ui::make<QLabel>(lDate), "统计日期", {556, 8, 52, 17}},
                  {"eStartDate", comeSumDateEdit, {}, {610, 4, 104, 22}},
                  {"lTo", ui::make<QLabel>(lTo), "至", {718, 8, 14, 17}},
                  {"eEndDate", comeSumDateEdit, {}, {734, 4, 104, 22}},
                  {"lProperty", ui::make<QLabel>(lProperty), "客户属性", {8, 36, 52, 17}},
                  {"eClient_Property", ui::make<TComboSMEdit>(eClient_Property), {}, {62, 32, 160, 22}},
                  {"lType", ui::make<QLabel>(lType), "客户类别", {236, 36, 52, 17}},
                  {"eClientType_ID", ui::make<TComboSMEdit>(eClientType_ID), {}, {290, 32, 70, 22}},
                  {"eClientType_Name", comeSumNamePanel, {}, {364, 32, 178, 22}},
              });
    // The name panels and date edits come from factory functions that store no member, so they are
    // found by object name after placing.
    eClient_Name = filters->findChild<QLabel*>(QStringLiteral("eClient_Name"));
    eClientType_Name = filters->findChild<QLabel*>(QStringLiteral("eClientType_Name"));
    eStartDate = filters->findChild<QDateEdit*>(QStringLiteral("eStartDate"));
    eEndDate = filters->findChild<QDateEdit*>(QStringLiteral("eEndDate"));
    column->addWidget(filters);

    // The grid's columns come from a read of the statement that finds nothing.
    QComeSum.setSql(finance::ComeSumSql(QStringLiteral(" and 1=0 ")));
    QComeSum.open();
    const QList<QueryField> fields = comeSumGridFields();
    // The labels go on the dataset's fields before the grid is bound, so the columns take them as
    // captions.
    for (const QueryField& field : fields)
        QComeSum.setDisplayLabel(field.name, field.label);
    QComeSum.setDisplayFormat(QComeSum.fieldIndex(QStringLiteral("sReal_Amt")), comeSumMoneyFormat);
    dxDBGrid1 = new grid::DataGrid(this);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    dxDBGrid1->setDataset(&QComeSum);
    finance::DesignMoneyGrid(*dxDBGrid1, fields,
                             {QStringLiteral("ClientType_Name"),
                              QStringLiteral("记录数 0"),
                              QStringLiteral("Get_ComName"),
                              QStringLiteral("记录数0"),
                              {QStringLiteral("sReal_Amt")},
                              QStringLiteral("Get_ComName")});
    // This replaces the unformatted sums from DesignMoneyGrid. The footer sum and the whole
    // group-summary list are set again with the money format, so the group count on Get_ComName
    // must be repeated here.
    purchasing::SetColumnFooter(*dxDBGrid1, "sReal_Amt", grid::SummaryKind::Sum, comeSumMoneyFormat);
    dxDBGrid1->setGroupSummary(
        {{QStringLiteral("Get_ComName"), grid::SummaryKind::Count, QStringLiteral("记录数0")},
         {QStringLiteral("sReal_Amt"), grid::SummaryKind::Sum, comeSumMoneyFormat}});
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // At construction the salesman column is hidden unless ViewSeller is "Y"; SetColumnVisibility
    // applies the same rule later.
    if (!comeSumSellersShown())
        if (grid::DataGridColumn* seller = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Cs_Seller")))
            TMVars::SetColumnShown(*dxDBGrid1, seller->name, false);
    column->addWidget(dxDBGrid1, 1);

    NLinkMemo = new QAction(QStringLiteral("关联收款明细"), this);
    NLinkMemo->setObjectName(QStringLiteral("NLinkMemo"));
    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // The link item is appended to the grid's query menu, and its export and print entries call
    // this form's handlers.
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QComeSum, commands, {NLinkMemo});
    // The summary offers no way to hide a row or bring hidden rows back.
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        if (auto* item = pmdxGrid->findChild<QAction*>(QLatin1String(name))) {
            // Each item is both hidden and disabled, so its shortcut cannot act either.
            item->setVisible(false);
            item->setEnabled(false);
        }
    // With no rows yet, the exports, the link item and its button all start disabled.
    enableRowCommands(false);

    // Client codes are at most three characters.
    eClient_ID->MaxLength = 3;
    // The type code can be set only through its picker.
    eClientType_ID->setReadOnly(true);
    // The range starts on the first day of the month 30 days back.
    const QDate workDate = TMVars::state().LoginDate;
    // A work date on the 10th goes 30 days back into the previous month, so the range starts on
    // that month's 1st. A work date on the 31st of a 31-day month stays in its own month and
    // starts on its 1st.
    const QDate monthAgo = workDate.addDays(-30);
    eStartDate->setDate(QDate(monthAgo.year(), monthAgo.month(), 1));
    eEndDate->setDate(workDate);

    eClient_ID->OnBtnClick = [this] { eClient_IDBtnClick(); };
    eCo_Seller->OnBtnClick = [this] { eCo_SellerBtnClick(); };
    eClient_Property->OnBtnClick = [this] { eClient_PropertyBtnClick(); };
    eClientType_ID->OnBtnClick = [this] { eClientType_IDBtnClick(); };
    connect(eClient_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eClient_IDChange(); }); });
    connect(eClientType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eClientType_IDChange(); }); });
    for (TComboSMEdit* edit : {eClient_ID, eCo_Seller, eClient_Property, eClientType_ID})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    purchasing::OnCommand(this, btnOK, &TQryComeSum_F::btnOKClick);
    purchasing::OnCommand(this, btnSave, &TQryComeSum_F::N_EXCELClick);
    // The button and the menu item share one handler.
    purchasing::OnCommand(this, btnBizMemo, &TQryComeSum_F::NLinkMemoClick);
    purchasing::OnCommand(this, NLinkMemo, &TQryComeSum_F::NLinkMemoClick);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
}

void TQryComeSum_F::SetColumnVisibility() {
    if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Cs_Seller")))
        TMVars::SetColumnShown(*dxDBGrid1, column->name, comeSumSellersShown());
}

bool TQryComeSum_F::CheckDateRange() {
    // A hidden start date skips the check. When the range is refused, focus moves to the end date
    // and the search does not run.
    if (eStartDate->isHidden() || !finance::ComeSumRangeRefused(eStartDate->date(), eEndDate->date()))
        return true;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return false;
}

finance::ComeSumFilter TQryComeSum_F::panelFilter() const {
    // The unit comes from the current state, and the texts are trimmed.
    return {TDBVar::state().CurComUnit_ID,
            eStartDate->date(),
            eEndDate->date(),
            eCo_Seller->text().trimmed(),
            eClient_Property->text().trimmed(),
            eClientType_Name->text().trimmed(),
            eClient_ID->text().trimmed(),
            eClient_Name->text().trimmed()};
}

QString TQryComeSum_F::BuildWhere() const {
    return finance::ComeSumWhere(panelFilter());
}

void TQryComeSum_F::btnOKClick() {
    if (!btnOK->isEnabled())
        return;
    // The button is disabled during the run, which stops repeated runs. It is enabled again
    // afterwards, even when the range was refused or the open failed.
    btnOK->setEnabled(false);
    if (CheckDateRange()) {
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(10);
        const finance::ComeSumFilter filter = panelFilter();
        const QString sql = finance::ComeSumSql(finance::ComeSumWhere(filter));
        TDBVar::StepProgress(20);
        if (TMVars::OpenQuery(QComeSum, sql)) {
            // A failed open keeps the earlier filter, so exports and the linked detail still
            // describe what was last shown.
            shownFilter_ = filter;
            TMVars::SetQueryFieldFormats(QComeSum, *dxDBGrid1);
            // Commands follow the new row count only when the open succeeds; otherwise they stay
            // as they were.
            enableRowCommands(QComeSum.recordCount() > 0);
        }
        // The grid refreshes whether or not the open succeeded.
        dxDBGrid1->refresh();
    }
    btnOK->setEnabled(true);
}

void TQryComeSum_F::enableRowCommands(bool enabled) {
    // Switches the grid menu's export items together with the save button.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, enabled);
    NLinkMemo->setEnabled(enabled);
    btnBizMemo->setEnabled(enabled);
}

void TQryComeSum_F::NLinkMemoClick() {
    // Also stops shortcut or button triggers while the result is closed or empty.
    if (!NLinkMemo->isEnabled() || !QComeSum.isOpen() || QComeSum.recordCount() == 0)
        return;
    const QString client = purchasing::FocusedRecordText(QComeSum, *dxDBGrid1, QStringLiteral("Get_ComName"));
    // The fragment comes from the last shown filter plus the focused client, so the detail matches
    // that summary row.
    TDBVar::OpenLinkedReceiptDetail(finance::ComeSumLinkFragment(finance::ComeSumWhere(shownFilter_), client),
                                    this);
}

void TQryComeSum_F::N_EXCELClick() {
    const QString end = shownFilter_.end.toString(QStringLiteral("yyyy-MM-dd"));
    // The suggested name is the title, the shown end date and the shown salesman; with no salesman
    // it is the title and date alone. An empty answer cancels the export.
    const QString file = TMVars::AskExportFileName(windowTitle() + end + shownFilter_.seller);
    if (file.isEmpty())
        return;
    // The header line gives the shown period and the salesman word with the shown salesman.
    TMVars::ExportGridToExcel(TableOfDataGrid(*dxDBGrid1), file, TMVars::state().CurrentFunctionCaption,
                              finance::ComeSumPeriodLine(shownFilter_.start, shownFilter_.end,
                                                         comeSumSellerWord(), shownFilter_.seller),
                              QString(), QStringLiteral("    表格结束"));
}

// The printout is the workbook's grid: the workbook is written first, and
// nothing is printed when it was refused.
void TQryComeSum_F::NPrintClick() {
    GridPrintout printout;
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintQueryGrid(printout);
}

void TQryComeSum_F::eClient_IDBtnClick() {
    // The client picker is limited to the unit and, when one is filled in, to the chosen type
    // code.
    QString where =
        QStringLiteral("  and ComUnit_ID=") + db::quote(TDBVar::state().CurComUnit_ID) + QLatin1Char(' ');
    const QString type = eClientType_ID->text().trimmed();
    if (!type.isEmpty())
        where += QStringLiteral(" and ClientType_ID=") + db::quote(type);
    // Cleared first, so an empty result after the picker means it was cancelled.
    TCodeResult.crFields[0].clear();
    TDBVar::PickClient(eClient_Name->text(), where);
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eClient_ID->setText(TCodeResult.crFields[0]);
    // The second result field carries the client's name.
    eClient_Name->setText(TCodeResult.crFields[1]);
    TMVars::FocusNextControl(eClient_ID);
    FormActivate();
}

void TQryComeSum_F::eClient_IDChange() {
    const QString code = eClient_ID->text().trimmed();
    // An empty code clears the name without a query; otherwise the name is looked up in the
    // current unit.
    eClient_Name->setText(code.isEmpty() ? QString()
                                         : TMVars::QueryScalarText(finance::ComeSumClientNameSql(
                                               TDBVar::state().CurComUnit_ID, code)));
}

void TQryComeSum_F::eCo_SellerBtnClick() {
    TCodeResult.crFields[0].clear();
    // Only the first result field is used; the pick is limited to the unit.
    TDBVar::PickOutboundSeller(eCo_Seller->text(), QStringLiteral("  and ComUnit_ID=") +
                                                       db::quote(TDBVar::state().CurComUnit_ID) +
                                                       QLatin1Char(' '));
    if (!TCodeResult.crFields[0].isEmpty())
        eCo_Seller->setText(TCodeResult.crFields[0]);
}

void TQryComeSum_F::eClient_PropertyBtnClick() {
    TCodeResult.crFields[0].clear();
    // Only the first result field is used; the pick is limited to the unit.
    TDBVar::PickClientProperty(eClient_Property->text(), QStringLiteral("  and ComUnit_ID=") +
                                                             db::quote(TDBVar::state().CurComUnit_ID) +
                                                             QLatin1Char(' '));
    if (!TCodeResult.crFields[0].isEmpty())
        eClient_Property->setText(TCodeResult.crFields[0]);
}

// Types 00, 02 and 04 hold no clients whose receipts are summed here.
void TQryComeSum_F::eClientType_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickClientType(eClientType_ID->text(),
                           QStringLiteral(" and ClientType_ID<>'00' and ClientType_ID<>'02' and "
                                          "ClientType_ID<>'04' "));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // Setting the code fires its change handler, which clears the client code, and through that
    // the client name.
    eClientType_ID->setText(TCodeResult.crFields[0]);
    eClientType_Name->setText(TCodeResult.crFields[1]);
    TMVars::FocusNextControl(eClientType_ID);
}

// A client chosen under another type no longer belongs to the choice.
void TQryComeSum_F::eClientType_IDChange() {
    // Clearing the code fires eClient_IDChange, which empties the client name panel.
    eClient_ID->clear();
}
