/*
 * Shows the sales profit report on six tab pages: summary, detail, by salesman, by client, by
 * supplier and by date. Each page has its own dataset and grid, built from one shared field list.
 * A run reads only the page in front, using the panel's condition, and records that condition for
 * the page in shown_ so that the export describes the period the rows were actually read with. One
 * context menu serves all six grids, and its commands look up the page in front when they are
 * used. The page index doubles as the ProfitPage value, and the default-start choice is read from
 * a file on opening and written back on closing.
 */
#include "reports/QryProfit/QryProfit.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Openers/Openers.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMPanel.h"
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
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/ValueQueries.h"
#include "core/workstation/TextFiles.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace reports::qryprofit {

// Key of the file under EmdPath that keeps the default-start choice between sessions.
const QString dateModeKey = QStringLiteral("ProfitDateMode");

QString sellerWord() {
    // An empty system parameter falls back to the built-in word; the same holds for originWord.
    return TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
}

QString originWord() {
    return TSysPara.OriginWord.isEmpty() ? QStringLiteral("产 地") : TSysPara.OriginWord;
}

// Every column any page shows, in the order the grids show them.
QList<QueryField> profitFields() {
    // The goods word prefixes the labels of the goods code and goods name columns.
    const QString goods = TSysPara.GoodsWord;
    return {{"oBillType_Name", "单据种类"},
            {"PerOut_Date", "出库日期"},
            {"Material_ID", goods + QStringLiteral("编号")},
            {"Material_Name", goods + QStringLiteral("名称")},
            {"Material_Pattern", "规格型号"},
            {"MaterialUnit_Name", "单位"},
            {"Create_Addr", originWord()},
            {"Unit_Price", "入库单价"},
            {"Out_UnitPrice", "出库单价"},
            {"Diff_Price", "出入库差价"},
            {"PerOut_Num", "出库数量"},
            {"In_Amt", "成本额"},
            {"CurOut_Amt", "销售额"},
            {"CardFee", "刷卡扣费"},
            {"InvoiceFee", "开发票税"},
            {"Profit_Amt", "利润额"},
            {"Profit_Rate", "毛利率%"},
            {"In_Date", "入库日期"},
            {"Gen_Name", "通用名称"},
            {"Color_Name", "颜色"},
            {"ReagentType_Name", "剂型"},
            {"MaterialBigType_Name", "大类"},
            {"MidType_Name", "中类"},
            {"MaterialTinyType_Name", "小类"},
            {"Co_Seller", sellerWord()},
            {"ClientType_Name", "客户类别"},
            {"Client_Property", "客户属性"},
            {"Client_ID2", "客户编号"},
            {"Client_Name", "客户名称"},
            {"SupplierCom_Name", "供应商"},
            {"oBizType_Name", "业务类型"}};
}

// A page's grid over its query, shaped by a read that finds nothing: the
// labels, the count on the sort column, the quantity and money sums in the
// footer and in each group.
grid::DataGrid* profitGrid(const char* name, db::Dataset& query, ProfitPage page, const QString& sortField,
                           QWidget* parent) {
    // The " and 1=0 " condition makes the page's statement return its columns with no rows, so its
    // fields can be read without reading any data.
    query.setSql(ProfitSql(page, QStringLiteral(" and 1=0 ")));
    query.open();
    QList<QueryField> fields;
    for (const QueryField& field : profitFields()) {
        // Only the fields the page's statement actually yields become columns, and they keep the
        // order of profitFields; the fields of ProfitSql therefore decide each page's columns.
        if (query.fieldIndex(field.name) < 0)
            continue;
        fields << field;
        query.setDisplayLabel(field.name, field.label);
    }
    auto* grid = new grid::DataGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setDataset(&query);
    finance::DesignMoneyGrid(
        *grid, fields,
        {sortField,
         QStringLiteral("记录数 0"),
         sortField,
         QStringLiteral("记录数0"),
         {QStringLiteral("PerOut_Num"), QStringLiteral("In_Amt"), QStringLiteral("CurOut_Amt"),
          QStringLiteral("CardFee"), QStringLiteral("InvoiceFee"), QStringLiteral("Profit_Amt")},
         sortField});
    TMVars::SetGridSummaryFormats(*grid);
    grid->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    return grid;
}

QWidget* tabSheet(QTabWidget* pages, const char* name, const char* caption, grid::DataGrid* grid) {
    // The sheet is the grid's parent, which the constructor's makeGrid created inside
    // PageControl1, so the grid is only laid out here rather than reparented.
    auto* sheet = grid->parentWidget();
    sheet->setObjectName(QLatin1String(name));
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(grid);
    pages->addTab(sheet, QString::fromUtf8(caption));
    return sheet;
}

ui::Factory dateField(QDateEdit*& member) {
    // The lambda captures the form's member by reference, so the pointer is filled in when
    // ui::place calls the factory.
    return [&member](QWidget* parent) {
        member = new QDateEdit(parent);
        member->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        member->setCalendarPopup(true);
        return member;
    };
}

} // namespace reports::qryprofit

namespace qryprofit = reports::qryprofit;
using reports::ProfitPage;

// All six datasets share the session's connection; the dataset for each page is chosen through
// queryOf.
TQryProfit_F::TQryProfit_F(const QString& instanceName)
    : ChildForm(instanceName), QV_aSupplierPay(TMVars::state().Connection), QSum(TMVars::state().Connection),
      QSeller(TMVars::state().Connection), QClient(TMVars::state().Connection),
      QSupplier(TMVars::state().Connection), QDay(TMVars::state().Connection) {
    resize(900, 600);
    // A title that is already set is kept.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("销售利润表"));
    QFrame* tools = nullptr;
    QVBoxLayout* column = ui::columnWithToolPanel(this, tools);
    ui::place(tools, {
                         {"btnOK", ui::make<TSMBitBtn>(btnOK), "统计&Q", {4, 5, 70, 25}},
                         {"btnSave", ui::make<TSMBitBtn>(btnSave), "存成EXCEL &A", {76, 5, 96, 25}},
                         {"btnHelp", ui::make<TSMBitBtn>(btnHelp), "计算公式&H", {174, 5, 90, 25}},
                         {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {266, 5, 70, 25}},
                     });

    auto* conditions = new QFrame(this);
    conditions->setObjectName(QStringLiteral("Panel2"));
    conditions->setFixedHeight(108);
    QLabel *lDate = nullptr, *lTo = nullptr, *lStorePos = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    ui::place(conditions,
              {
                  {"lDate", ui::make<QLabel>(lDate), "出库日期", {8, 10, 52, 17}},
                  {"eStartDate", qryprofit::dateField(eStartDate), {}, {62, 6, 100, 22}},
                  {"lTo", ui::make<QLabel>(lTo), "至", {166, 10, 14, 17}},
                  {"eEndDate", qryprofit::dateField(eEndDate), {}, {182, 6, 100, 22}},
                  {"lCo_Seller", ui::make<QLabel>(lCo_Seller), qryprofit::sellerWord(), {294, 10, 50, 17}},
                  {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {346, 6, 96, 22}},
                  {"lMaterial_ID", ui::make<QLabel>(lMaterial_ID), TSysPara.GoodsWord, {454, 10, 40, 17}},
                  {"eMaterial_ID", ui::make<TComboSMEdit>(eMaterial_ID), {}, {496, 6, 100, 22}},
                  {"pMaterial_Name", ui::make<TSMPanel>(pMaterial_Name), {}, {598, 6, 190, 22}},
                  {"lStorePos", ui::make<QLabel>(lStorePos), "仓库", {8, 38, 52, 17}},
                  {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {62, 34, 60, 22}},
                  {"pStorePos_Name", ui::make<TSMPanel>(pStorePos_Name), {}, {124, 34, 158, 22}},
                  {"cbNoneInPriceZero",
                   ui::make<QCheckBox>(cbNoneInPriceZero),
                   "入库单价不等于0",
                   {294, 36, 118, 19}},
                  {"cbNoneOutPriceZero",
                   ui::make<QCheckBox>(cbNoneOutPriceZero),
                   "出库单价不等于0",
                   {414, 36, 118, 19}},
                  {"cbNoneKJ", ui::make<QCheckBox>(cbNoneKJ), "不包含库间调拨单", {534, 36, 126, 19}},
                  {"cbNoneOwe", ui::make<QCheckBox>(cbNoneOwe), "不包含欠款的单据", {662, 36, 126, 19}},
                  {"GroupBox1", ui::make<QGroupBox>(GroupBox1), {}, {8, 62, 274, 42}},
              });
    GroupBox1->setTitle(QStringLiteral("默认起始日期"));
    ui::place(GroupBox1,
              {
                  {"rbThisMonth", ui::make<QRadioButton>(rbThisMonth), "本月初", {10, 18, 70, 19}},
                  {"rbPriorMonth", ui::make<QRadioButton>(rbPriorMonth), "上月初", {96, 18, 70, 19}},
                  {"rbToday", ui::make<QRadioButton>(rbToday), "当天", {182, 18, 70, 19}},
              });
    column->addWidget(conditions);
    // When ViewSeller is off, the salesman label, the salesman edit and the salesman page are all
    // hidden together.
    const bool sellersShown = isOn(TSysPara.ViewSeller);
    lCo_Seller->setVisible(sellersShown);
    eCo_Seller->setVisible(sellersShown);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    const auto makeGrid = [this](const char* name, db::Dataset& query, ProfitPage page,
                                 const char* sortField) {
        return qryprofit::profitGrid(name, query, page, QString::fromLatin1(sortField),
                                     new QWidget(PageControl1));
    };
    // The grids may be made in any order, but the tabs below must be added in ProfitPage order.
    // This is because activePage, gridOf, queryOf and setTabVisible all treat the tab index as the
    // page.
    dxDBGrid2 = makeGrid("dxDBGrid2", QSum, ProfitPage::Summary, "Material_ID");
    dxDBGrid1 = makeGrid("dxDBGrid1", QV_aSupplierPay, ProfitPage::Detail, "Material_ID");
    dxDBGrid3 = makeGrid("dxDBGrid3", QSeller, ProfitPage::Seller, "Co_Seller");
    dxDBGrid4 = makeGrid("dxDBGrid4", QClient, ProfitPage::Client, "ClientType_Name");
    dxDBGrid5 = makeGrid("dxDBGrid5", QSupplier, ProfitPage::Supplier, "SupplierCom_Name");
    dxDBGrid6 = makeGrid("dxDBGrid6", QDay, ProfitPage::Day, "PerOut_Date");
    TabSheet1 = qryprofit::tabSheet(PageControl1, "TabSheet1", " 汇总表 ", dxDBGrid2);
    TabSheet2 = qryprofit::tabSheet(PageControl1, "TabSheet2", " 明细表 ", dxDBGrid1);
    TabSheet3 = qryprofit::tabSheet(PageControl1, "TabSheet3", " 按业务员 ", dxDBGrid3);
    TabSheet4 = qryprofit::tabSheet(PageControl1, "TabSheet4", " 按客户 ", dxDBGrid4);
    TabSheet5 = qryprofit::tabSheet(PageControl1, "TabSheet5", " 按供应商 ", dxDBGrid5);
    TabSheet6 = qryprofit::tabSheet(PageControl1, "TabSheet6", " 按日期 ", dxDBGrid6);
    // setTabVisible hides a tab without removing it, so the indexes of the pages after it still
    // match ProfitPage.
    PageControl1->setTabVisible(int(ProfitPage::Seller), sellersShown);
    // The client page is hidden when PF8 is on.
    PageControl1->setTabVisible(int(ProfitPage::Client), !isOn(TSysPara.PF8));
    PageControl1->setCurrentIndex(int(ProfitPage::Summary));
    column->addWidget(PageControl1, 1);

    // This action opens the focused row's goods record and is shown only on the summary and detail
    // pages (see PageControl1Change).
    NMaterial = new QAction(TSysPara.GoodsWord + QStringLiteral("字典"), this);
    NMaterial->setObjectName(QStringLiteral("NMaterial"));
    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    // These are looked up each time they are called, so the single menu built on dxDBGrid2 acts on
    // whichever grid is in front.
    commands.activeGrid = [this] { return &gridOf(activePage()); };
    commands.activeQuery = [this] { return &queryOf(activePage()); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid2, QSum, commands, {NMaterial});
    for (grid::DataGrid* other : {dxDBGrid1, dxDBGrid3, dxDBGrid4, dxDBGrid5, dxDBGrid6})
        TMVars::AttachQueryGridMenu(*pmdxGrid, *other);
    // A profit page offers no way to hide a row or bring hidden rows back.
    for (const char* name : {"NHideAnRec", "NViewAllRec"})
        if (auto* item = pmdxGrid->findChild<QAction*>(QLatin1String(name))) {
            item->setVisible(false);
            item->setEnabled(false);
        }
    // Save and the menu's exports stay off until a run finds rows.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);

    // LoadDateMode sets the start date from the saved choice; the end date always starts at the
    // login date.
    LoadDateMode();
    eEndDate->setDate(TMVars::state().LoginDate);

    eCo_Seller->OnBtnClick = [this] { eCo_SellerBtnClick(); };
    eMaterial_ID->OnBtnClick = [this] { eMaterial_IDBtnClick(); };
    eStorePos_ID->OnBtnClick = [this] { eStorePos_IDBtnClick(); };
    // Typing a goods code looks up its name and may run the report; typing a store code only shows
    // the store's name.
    connect(eMaterial_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eMaterial_IDChange(); }); });
    connect(eStorePos_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eStorePos_IDChange(); }); });
    for (TComboSMEdit* edit : {eCo_Seller, eMaterial_ID, eStorePos_ID})
        TMVars::OnEnterKey(edit, [edit] { TMVars::FocusNextControl(edit); });
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { ui::guarded([this] { PageControl1Change(); }); });
    purchasing::OnCommand(this, btnOK, &TQryProfit_F::btnOKClick);
    purchasing::OnCommand(this, btnSave, &TQryProfit_F::N_EXCELClick);
    purchasing::OnCommand(this, btnHelp, &TQryProfit_F::btnHelpClick);
    purchasing::OnCommand(this, btnExit, &TQryProfit_F::btnExitClick);
    purchasing::OnCommand(this, NMaterial, &TQryProfit_F::NMaterialClick);
}

ProfitPage TQryProfit_F::activePage() const {
    // This cast assumes the tabs were added in ProfitPage order.
    return ProfitPage(PageControl1->currentIndex());
}

grid::DataGrid& TQryProfit_F::gridOf(ProfitPage page) {
    switch (page) {
    case ProfitPage::Detail:
        return *dxDBGrid1;
    case ProfitPage::Seller:
        return *dxDBGrid3;
    case ProfitPage::Client:
        return *dxDBGrid4;
    case ProfitPage::Supplier:
        return *dxDBGrid5;
    case ProfitPage::Day:
        return *dxDBGrid6;
    case ProfitPage::Summary:
        // Summary falls through to the final return, as would any value not listed; queryOf does
        // the same.
        break;
    }
    return *dxDBGrid2;
}

db::Dataset& TQryProfit_F::queryOf(ProfitPage page) {
    switch (page) {
    case ProfitPage::Detail:
        return QV_aSupplierPay;
    case ProfitPage::Seller:
        return QSeller;
    case ProfitPage::Client:
        return QClient;
    case ProfitPage::Supplier:
        return QSupplier;
    case ProfitPage::Day:
        return QDay;
    case ProfitPage::Summary:
        break;
    }
    return QSum;
}

void TQryProfit_F::SetColumnVisibility() {
    // Dosage form and generic name are shown only for drug products; the colour column is hidden
    // when PF7 is on.
    const bool drugs = Products::IsDrugKind(TSysPara.ProductKind);
    const struct {
        const char* field;
        bool shown;
    } rules[] = {
        {"CardFee", isOn(TSysPara.ProfitRidCard)},
        {"InvoiceFee", isOn(TSysPara.ProfitRidInvoice)},
        {"MidType_Name", isOn(TSysPara.FourDir)},
        {"oBizType_Name", isOn(TSysPara.ViewBizType)},
        {"Color_Name", !isOn(TSysPara.PF7)},
        {"ReagentType_Name", drugs},
        {"Gen_Name", drugs},
    };
    // Every rule is tried on every grid, and ColumnOf finds nothing on a page whose statement
    // lacks that field, so that rule is skipped for that page.
    for (grid::DataGrid* grid : {dxDBGrid1, dxDBGrid2, dxDBGrid3, dxDBGrid4, dxDBGrid5, dxDBGrid6})
        for (const auto& rule : rules)
            if (grid::DataGridColumn* column = purchasing::ColumnOf(*grid, QLatin1String(rule.field)))
                TMVars::SetColumnShown(*grid, column->name, rule.shown);
    // The salesman page is the salesman's own: only the lists name him.
    for (grid::DataGrid* grid : {dxDBGrid1, dxDBGrid2})
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*grid, QStringLiteral("Co_Seller")))
            TMVars::SetColumnShown(*grid, column->name, isOn(TSysPara.ViewSeller));
}

// Returns true when the dates are refused, so true means stop. A hidden start date never refuses.
// A start one day after the end focuses the end date, tells the user and returns true.
bool TQryProfit_F::CheckDates() {
    if (eStartDate->isHidden() || !reports::ProfitDatesRefused(eStartDate->date(), eEndDate->date()))
        return false;
    eEndDate->setFocus();
    TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
    return true;
}

// Text fields are trimmed and an empty one asks for nothing; auditedOnly follows the NeedAudit
// system setting, not the panel.
reports::ProfitFilter TQryProfit_F::panelFilter() const {
    reports::ProfitFilter filter;
    filter.unit = TDBVar::state().CurComUnit_ID;
    filter.start = eStartDate->date();
    filter.end = eEndDate->date();
    filter.seller = eCo_Seller->text().trimmed();
    filter.goods = eMaterial_ID->text().trimmed();
    filter.store = eStorePos_ID->text().trimmed();
    filter.inPriceNotZero = cbNoneInPriceZero->isChecked();
    filter.outPriceNotZero = cbNoneOutPriceZero->isChecked();
    filter.noTransfers = cbNoneKJ->isChecked();
    filter.paidBillsOnly = cbNoneOwe->isChecked();
    filter.auditedOnly = isOn(TSysPara.NeedAudit);
    return filter;
}

QString TQryProfit_F::BuildWhere() const {
    return reports::ProfitWhere(panelFilter());
}

void TQryProfit_F::btnOKClick() {
    // The disabled button doubles as a guard: eMaterial_IDChange calls this method, and a second
    // run cannot start while one is still under way.
    if (!btnOK->isEnabled() || CheckDates())
        return;
    // Exports go off while the run is under way and come back on only for a read that finds rows.
    btnOK->setEnabled(false);
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    const ProfitPage page = activePage();
    const reports::ProfitFilter filter = panelFilter();
    db::Dataset& query = queryOf(page);
    grid::DataGrid& grid = gridOf(page);
    // Only the page in front is read; the other pages keep what they last showed.
    if (TMVars::OpenQuery(query, reports::ProfitSql(page, reports::ProfitWhere(filter)))) {
        // The store's name is recorded only when a store code was entered, so that the export's
        // period line names the store only then. A failed read leaves the page's shown_ entry as
        // it was.
        shown_[int(page)] = {filter, filter.store.isEmpty() ? QString() : pStorePos_Name->Text()};
        TMVars::SetQueryFieldFormats(query, grid);
        TMVars::EnableGridExports(*pmdxGrid, *btnSave, query.recordCount() > 0);
        TDBVar::StepProgress(20);
    }
    // The grid is refreshed and the button is enabled again whether or not the read succeeded.
    grid.refresh();
    btnOK->setEnabled(true);
}

// The page in front keeps its last result; the commands follow what it
// shows.
void TQryProfit_F::PageControl1Change() {
    const ProfitPage page = activePage();
    // The goods-record action makes sense only on pages whose rows carry a goods code.
    NMaterial->setVisible(page == ProfitPage::Summary || page == ProfitPage::Detail);
    const db::Dataset& query = queryOf(page);
    // A page that has never been run has a closed query, so its exports stay off.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, query.isOpen() && query.recordCount() > 0);
}

void TQryProfit_F::N_EXCELClick() {
    const ProfitPage page = activePage();
    // The period and the store come from what this page was last read with, not from the panel as
    // it stands now.
    const Shown& shown = shown_[int(page)];
    const QString title = reports::ProfitExportTitle(page, qryprofit::sellerWord());
    const QString file =
        TMVars::AskExportFileName(title + shown.filter.end.toString(QStringLiteral("yyyy-MM-dd")));
    if (file.isEmpty())
        return;
    TMVars::ExportGridToExcel(TableOfDataGrid(gridOf(page)), file, title, QString(),
                              reports::ProfitPrintLine(shown.filter.start, shown.filter.end, shown.storeName),
                              QStringLiteral("    表格结束"));
}

void TQryProfit_F::NPrintClick() {
    GridPrintout printout;
    // The printout is titled with the function's caption rather than the page's own export title.
    printout.title = TMVars::state().CurrentFunctionCaption;
    printout.table = TableOfDataGrid(gridOf(activePage()));
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintQueryGrid(printout);
}

void TQryProfit_F::btnHelpClick() {
    TMVars::ShowHelpText(reports::ProfitHelpText(TSysPara.GoodsWord));
}

void TQryProfit_F::closeQueries() {
    // Every page's query is closed and its grid refreshed, so that no grid keeps showing rows from
    // a closed dataset.
    for (int page = 0; page < reports::ProfitPageCount; ++page) {
        queryOf(ProfitPage(page)).close();
        gridOf(ProfitPage(page)).refresh();
    }
}

void TQryProfit_F::btnExitClick() {
    closeQueries();
    close();
}

void TQryProfit_F::formClose() {
    // The default-start choice is written before the base close runs; the queries are closed last.
    SaveDateMode();
    ChildForm::formClose();
    closeQueries();
}

void TQryProfit_F::NMaterialClick() {
    const ProfitPage page = activePage();
    // The menu action is hidden on the other pages, but this check also covers any other way it
    // might be called.
    if (page != ProfitPage::Summary && page != ProfitPage::Detail)
        return;
    const QString goods =
        purchasing::FocusedRecordText(queryOf(page), gridOf(page), QStringLiteral("Material_ID"));
    if (goods.isEmpty())
        return;
    // The goods record is opened in mode 'E', selected by a condition and a kind that are both
    // built from the focused row's code.
    TDBVar::EditGoodsRecord(QLatin1Char('E'), reports::ProfitGoodsRecordWhere(goods),
                            reports::ProfitGoodsRecordKind(goods));
}

void TQryProfit_F::eCo_SellerBtnClick() {
    // The result slot is cleared first, so an empty slot afterwards means nothing was chosen and
    // the edit is left as it was.
    TCodeResult.crFields[0].clear();
    TDBVar::PickOutboundSeller(eCo_Seller->text(), QStringLiteral("  and ComUnit_ID=") +
                                                       db::quote(TDBVar::state().CurComUnit_ID) +
                                                       QLatin1Char(' '));
    if (!TCodeResult.crFields[0].isEmpty())
        eCo_Seller->setText(TCodeResult.crFields[0]);
}

// The goods word's own picker without the service items; the chosen code
// runs the report as a typed one does.
void TQryProfit_F::eMaterial_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoods(eMaterial_ID->text(), reports::ProfitGoodsPickerWhere(), QLatin1Char('M'));
    const QString picked = TCodeResult.crFields[0].trimmed();
    // setText fires eMaterial_IDChange, so a picked code shows its name and runs the report, just
    // as a typed one does.
    if (!picked.isEmpty())
        eMaterial_ID->setText(picked);
}

// A code that names goods in use shows the name and runs the report.
void TQryProfit_F::eMaterial_IDChange() {
    const QString goods = eMaterial_ID->text().trimmed();
    // The name is looked up in aMaterial by code; an empty code or an unknown code gives an empty
    // name, which clears the panel and runs nothing.
    const QString name = goods.isEmpty() ? QString()
                                         : TMVars::LookupFieldByKey(QStringLiteral("Material_ID"),
                                                                    QStringLiteral("Material_Name"),
                                                                    QStringLiteral("aMaterial"), goods);
    pMaterial_Name->setText(name);
    if (!name.isEmpty())
        btnOKClick();
}

void TQryProfit_F::eStorePos_IDBtnClick() {
    TCodeResult.crFields[0].clear();
    TDBVar::PickStore(eStorePos_ID->text(), QStringLiteral(" and ComUnit_ID=") +
                                                db::quote(TDBVar::state().CurComUnit_ID) + QLatin1Char(' '));
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // setText fires eStorePos_IDChange, which fills in the store's name before focus moves on.
    eStorePos_ID->setText(TCodeResult.crFields[0]);
    TMVars::FocusNextControl(eStorePos_ID);
}

void TQryProfit_F::eStorePos_IDChange() {
    const QString sql =
        reports::ProfitStoreNameSql(TDBVar::state().CurComUnit_ID, eStorePos_ID->text().trimmed());
    // An empty statement clears the name without running any query.
    pStorePos_Name->setText(sql.isEmpty() ? QString() : TMVars::QueryScalarText(sql));
}

void TQryProfit_F::LoadDateMode() {
    // The mode is read from the first line of the file saved under dateModeKey; its text is turned
    // into a mode by ProfitDateModeFromText.
    const reports::ProfitDateMode mode = reports::ProfitDateModeFromText(
        TMVars::ReadFirstLine(TMVars::EmdPath(qryprofit::dateModeKey)).trimmed());
    rbToday->setChecked(mode == reports::ProfitDateMode::Today);
    rbPriorMonth->setChecked(mode == reports::ProfitDateMode::PriorMonth);
    rbThisMonth->setChecked(mode == reports::ProfitDateMode::ThisMonth);
    // The start date is derived from the mode and the login date, so each opening starts from the
    // saved choice.
    eStartDate->setDate(reports::ProfitDefaultStart(mode, TMVars::state().LoginDate));
}

void TQryProfit_F::SaveDateMode() {
    // A form with neither today nor the prior month checked is saved as the current month.
    const reports::ProfitDateMode mode = rbToday->isChecked()        ? reports::ProfitDateMode::Today
                                         : rbPriorMonth->isChecked() ? reports::ProfitDateMode::PriorMonth
                                                                     : reports::ProfitDateMode::ThisMonth;
    TMVars::WriteLineToFile(reports::ProfitDateModeText(mode), TMVars::EmdPath(qryprofit::dateModeKey));
}
