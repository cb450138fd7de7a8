/*
 * A turnover query window: a filter panel (date and time range, operator, seller, payment mode)
 * over a splitter with a head grid of bills on QBizAmt and a line grid on QBizAmtMemo. A search
 * checks the range, builds the where text from filter() through the finance helpers, opens the
 * head query, then loads the lines of the bill under the head grid's cursor. The lines are
 * reloaded on every key or mouse release in the head grid and after each narrowing from its menu.
 * Exports and goods commands are switched on and off by whether their query holds rows. Both
 * queries are closed when the window closes.
 */
#include "finance/BizAmtQry/BizAmtQry.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMPanel.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridFormats.h"
#include "core/grids/GridPrinter.h"
#include "core/grids/QueryGridMenu.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/WaitCursor.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Closing text written under every spreadsheet exportGrid produces.
const QString tableEnd = QStringLiteral("    表格结束");

// Gives only the date part as four-digit year, month and day joined by hyphens; the time edits
// beside it are not read.
QString dayText(const QDateEdit* edit) {
    return edit->date().toString(QStringLiteral("yyyy-MM-dd"));
}

// The header grid's columns in order.
QList<std::pair<QString, QString>> headColumns() {
    // The seller caption is read from the system parameters on each call, so it follows the
    // configured title.
    return {{"OutBase_No", "销售单号"},   {"Input_Datetime", "录入时间"},      {"Client_Name", "客户名称"},
            {"Leaguer_Card", "会员卡号"}, {"OShould_Amt", "应收金额"},         {"OReal_Amt", "实收金额"},
            {"Owe_Amt", "欠款"},          {"AmtMode_Name", "付款方式"},        {"oBillType_Name", "单据种类"},
            {"Input_Man", "操作员"},      {"Co_Seller", TSysPara.SellerTitle}, {"PerOut_Date", "销售日期"},
            {"OutRemark", "说明"}};
}

// The line grid's columns in order; the statement's profit is shown nowhere.
QList<std::pair<QString, QString>> lineColumns() {
    // The configured goods word prefixes the item number and name captions.
    const QString goods = TSysPara.GoodsWord;
    return {{"RowNo", "行号"},
            {"StorePos_Name", "仓库"},
            {"Material_ID", goods + "编号"},
            {"Material_Name", goods + "名称"},
            {"In_Date", "入库日期"},
            {"Material_Pattern", "规格型号"},
            {"MaterialUnit_Name", "单位"},
            {"PerOut_Num", "出库数量"},
            {"Retail_Price", "零售单价"},
            {"Sell_Amt", "零售金额"},
            {"Out_UnitPrice", "出库单价"},
            {"Out_Agio", "折扣"},
            {"FitPrice", "优惠额"},
            {"In_Amt", "成本额"},
            {"CurOut_Amt", "销售金额"},
            {"Out_Tax", "税率%"},
            {"Batch_No", "批号"},
            {"Create_Date", "生产日期"},
            {"Valid_Date", "有效期至"},
            {"Create_Addr", "产地"},
            {"IsAgentSale", "是否代销"},
            {"OBat_No", "出库批号"},
            {"Row_Remark", "备注"},
            {"Protect_Month", "保质期(月)"},
            {"MaterialBigType_Name", "大类"},
            {"MidType_Name", "中类"},
            {"MaterialTinyType_Name", "小类"},
            {"ReagentType_Name", "剂型"},
            {"Color_Name", "颜色"},
            {"Order_ID", "序号"}};
}

// Prefers the caption of the function the user opened and falls back to the window title when it
// is empty.
QString functionCaption(const QWidget& form) {
    const QString caption = TMVars::state().CurrentFunctionCaption;
    return caption.isEmpty() ? form.windowTitle() : caption;
}

} // namespace

// Both queries run on the session connection; the grids are only bound to them in buildHeadGrid
// and buildLineGrid.
TBizAmtQry_F::TBizAmtQry_F(const QString& instanceName)
    : ChildForm(instanceName), QBizAmt(TMVars::state().Connection), QBizAmtMemo(TMVars::state().Connection) {
    resize(900, 600);
    // A title that is already set is kept; only an empty one gets the default.
    if (windowTitle().isEmpty())
        setWindowTitle(QStringLiteral("营业额查询"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    buildFilterPanel();
    column->addWidget(Panel1);

    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    // With collapsing off, neither grid can be dragged down to zero height.
    Splitter1->setChildrenCollapsible(false);
    column->addWidget(Splitter1, 1);
    buildHeadGrid();
    buildLineGrid();
    // Spare height is split three parts to the bills and one part to the lines.
    Splitter1->setStretchFactor(0, 3);
    Splitter1->setStretchFactor(1, 1);

    // The window's range: its month up to the working date, whole days.
    const QDate workDate = TMVars::state().LoginDate;
    // A working date on the 17th gives a range from the 1st at 00:00:00 to the 17th at 23:59:59.
    eStartDate->setDate(QDate(workDate.year(), workDate.month(), 1));
    eEndDate->setDate(workDate);
    eStartTime->setTime(QTime(0, 0, 0));
    eEndTime->setTime(QTime(23, 59, 59));
}

// Places every control at fixed coordinates in two rows (y 6 and 36) on a 66-pixel panel, then
// sets the display formats, length limits and handlers.
void TBizAmtQry_F::buildFilterPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(66);
    QLabel *lStartDate = nullptr, *lEndDate = nullptr, *lOperator = nullptr, *lAmtMode = nullptr;
    ui::place(Panel1,
              {
                  {"lStartDate", ui::make<QLabel>(lStartDate), "起始时间", {8, 10, 52, 17}},
                  {"eStartDate", ui::make<QDateEdit>(eStartDate), {}, {62, 6, 100, 22}},
                  {"eStartTime", ui::make<QTimeEdit>(eStartTime), {}, {164, 6, 80, 22}},
                  {"lEndDate", ui::make<QLabel>(lEndDate), "截至时间", {256, 10, 52, 17}},
                  {"eEndDate", ui::make<QDateEdit>(eEndDate), {}, {310, 6, 100, 22}},
                  {"eEndTime", ui::make<QTimeEdit>(eEndTime), {}, {412, 6, 80, 22}},
                  {"btnOK", ui::make<QPushButton>(btnOK), "查询&Q", {512, 5, 80, 24}},
                  {"btnSave", ui::make<QPushButton>(btnSave), "存成EXCEL &A", {596, 5, 96, 24}},
                  {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {696, 5, 70, 24}},
                  {"lOperator_Name", ui::make<QLabel>(lOperator), "操作员", {8, 40, 52, 17}},
                  {"eOperator_Name", ui::make<TComboSMEdit>(eOperator_Name), {}, {62, 36, 100, 22}},
                  {"lCo_Seller", ui::make<QLabel>(lCo_Seller), TSysPara.SellerTitle, {172, 40, 52, 17}},
                  {"eCo_Seller", ui::make<TComboSMEdit>(eCo_Seller), {}, {226, 36, 100, 22}},
                  {"lAmtMode_ID", ui::make<QLabel>(lAmtMode), "付款方式", {336, 40, 52, 17}},
                  {"eAmtMode_ID", ui::make<TComboSMEdit>(eAmtMode_ID), {}, {390, 36, 50, 22}},
                  {"eAmtMode_Name", ui::make<TSMPanel>(eAmtMode_Name), {}, {442, 36, 90, 22}},
                  {"btnViewAllMemo",
                   ui::make<QPushButton>(btnViewAllMemo),
                   "显示所有销售明细&M",
                   {546, 35, 150, 24}},
              });
    for (QDateEdit* date : {eStartDate, eEndDate}) {
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        date->setCalendarPopup(true);
    }
    for (QTimeEdit* time : {eStartTime, eEndTime})
        time->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // The seller and payment-mode codes are capped at 10 and 5 characters.
    eCo_Seller->MaxLength = 10;
    eAmtMode_ID->MaxLength = 5;
    // Saving stays off until a search returns rows (see btnOKClick).
    btnSave->setEnabled(false);

    eOperator_Name->OnBtnClick = [this] { ui::guarded([this] { eOperator_NameBtnClick(); }); };
    eCo_Seller->OnBtnClick = [this] { ui::guarded([this] { eCo_SellerBtnClick(); }); };
    eAmtMode_ID->OnBtnClick = [this] { ui::guarded([this] { eAmtMode_IDBtnClick(); }); };
    // Each change to the typed code refreshes the name panel beside it.
    connect(eAmtMode_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eAmtMode_IDChange(); }); });
    // Enter in the code box moves focus to the query button; eAmtMode_IDBtnClick posts a Return so
    // that a picked code ends up there too.
    TMVars::OnEnterKey(eAmtMode_ID, [this] { btnOK->setFocus(); });
    purchasing::OnCommand(this, btnOK, &TBizAmtQry_F::btnOKClick);
    purchasing::OnCommand(this, btnSave, &TBizAmtQry_F::N_EXCELClick);
    purchasing::OnCommand(this, btnViewAllMemo, &TBizAmtQry_F::btnViewAllMemoClick);
    purchasing::OnCommand(this, btnExit, &TBizAmtQry_F::btnExitClick);
}

// The footer counts bills and sums the three amounts; rows start sorted by bill number.
void TBizAmtQry_F::buildHeadGrid() {
    dxDBGrid1 = new grid::DataGrid(Splitter1);
    dxDBGrid1->setObjectName(QStringLiteral("dxDBGrid1"));
    for (const auto& [field, caption] : headColumns())
        dxDBGrid1->addColumn(field, caption);
    purchasing::SetColumnFooter(*dxDBGrid1, "OutBase_No", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : {"OShould_Amt", "OReal_Amt", "Owe_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid1, sum, grid::SummaryKind::Sum);
    // A bill entered at midnight, or carried over with its day as entry time,
    // still reads as a time.
    purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("Input_Datetime"))->showsTime = true;
    // When the user drags a column to the group panel, each group shows a bill count under the
    // client name and the three sums.
    dxDBGrid1->setGroupSummary({{"Client_Name", grid::SummaryKind::Count, QStringLiteral("记录数0")},
                                {"OShould_Amt", grid::SummaryKind::Sum, {}},
                                {"OReal_Amt", grid::SummaryKind::Sum, {}},
                                {"Owe_Amt", grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    // The sort is given the name of the column found for the field, not the field itself.
    dxDBGrid1->sortBy(purchasing::ColumnOf(*dxDBGrid1, QStringLiteral("OutBase_No"))->name,
                      Qt::AscendingOrder);
    // Called after the columns, footers and sort are set up, and before the dataset is bound.
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setDataset(&QBizAmt);
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单"));
    // The summary formats are applied only after the grid is bound to its query.
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    Splitter1->addWidget(dxDBGrid1);

    // The shared query-grid menu is given this window's export and print, and after a narrowing it
    // reloads the lines for the bill now in focus.
    TMVars::QueryGridCommands commands;
    commands.exportToExcel = [this] { N_EXCELClick(); };
    commands.print = [this] { NPrintClick(); };
    commands.afterNarrowing = [this] { LoadBillLines(); };
    pmdxGrid = TMVars::AddQueryGridMenu(*dxDBGrid1, QBizAmt, commands);
    // The window narrows its bills by the focused cell only; hiding a bill or
    // reading every bill again is not among its commands.
    for (const char* name : {"NHideAnRec", "NViewAllRec"}) {
        // Both actions are expected to exist on the shared menu; each is hidden and disabled, so
        // it can neither be shown nor triggered.
        QAction* item = pmdxGrid->findChild<QAction*>(QLatin1String(name));
        item->setVisible(false);
        item->setEnabled(false);
    }
    // Both exports start off, because no search has run yet.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, false);
    // The lines follow the bill the user moves to.
    dxDBGrid1->installEventFilter(this);
    // Key releases reach the grid itself and mouse releases reach its viewport, so both must be
    // filtered.
    dxDBGrid1->viewport()->installEventFilter(this);
}

void TBizAmtQry_F::buildLineGrid() {
    dxDBGrid2 = new grid::DataGrid(Splitter1);
    dxDBGrid2->setObjectName(QStringLiteral("dxDBGrid2"));
    for (const auto& [field, caption] : lineColumns())
        dxDBGrid2->addColumn(field, caption);
    purchasing::SetColumnFooter(*dxDBGrid2, "Material_ID", grid::SummaryKind::Count,
                                QStringLiteral("记录数 0"));
    for (const char* sum : {"PerOut_Num", "Sell_Amt", "FitPrice", "In_Amt", "CurOut_Amt"})
        purchasing::SetColumnFooter(*dxDBGrid2, sum, grid::SummaryKind::Sum);
    dxDBGrid2->setFooterVisible(true);
    // Lines sort by row number; Order_ID is hidden once the columns are committed.
    dxDBGrid2->sortBy(purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("RowNo"))->name, Qt::AscendingOrder);
    dxDBGrid2->columnsChanged();
    TMVars::SetColumnShown(*dxDBGrid2, purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("Order_ID"))->name,
                           false);
    dxDBGrid2->setDataset(&QBizAmtMemo);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
    Splitter1->addWidget(dxDBGrid2);

    pmdxGrid2 = new QMenu(dxDBGrid2);
    pmdxGrid2->setObjectName(QStringLiteral("pmdxGrid2"));
    NRemainNum = purchasing::AddMenuItem(pmdxGrid2, "NRemainNum", QStringLiteral("库存数量"),
                                         QKeySequence(Qt::Key_F3));
    NMaterial = purchasing::AddMenuItem(pmdxGrid2, "NMaterial", QStringLiteral("商品信息"));
    NHistory = purchasing::AddSubMenu(pmdxGrid2, "NHistory", QStringLiteral("历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    pmdxGrid2->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(pmdxGrid2, "NViewAllField2", QStringLiteral("显示所有列"));
    NEXCEL2 = purchasing::AddMenuItem(pmdxGrid2, "NEXCEL2", QStringLiteral("存成 EXCEL 文件"));
    // Putting the action on the grid makes its F3 shortcut work while the grid has focus, not only
    // from the menu.
    dxDBGrid2->addAction(NRemainNum);
    purchasing::PopUpOnGrid(*dxDBGrid2, pmdxGrid2);

    // Each goods menu item is paired with the shared command it runs on the focused line.
    const std::pair<QAction*, purchasing::GoodsCommand> goodsItems[] = {
        {NRemainNum, purchasing::GoodsCommand::Stock},       {NMaterial, purchasing::GoodsCommand::Record},
        {NInOutHis, purchasing::GoodsCommand::InOutHistory}, {NInHis, purchasing::GoodsCommand::InHistory},
        {NOutHis, purchasing::GoodsCommand::OutHistory},
    };
    for (const auto& [item, command] : goodsItems) {
        // The init-capture copies command, because a structured binding cannot be captured
        // directly before C++20.
        connect(item, &QAction::triggered, this,
                [this, command = command] { ui::guarded([this, command] { runGoodsCommand(command); }); });
    }
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
    purchasing::OnCommand(this, NEXCEL2, &TBizAmtQry_F::NEXCEL2Click);
    // The items start disabled, since no lines are open yet.
    EnableLineItems();
}

// The unit is read from the session on each call; everything else comes from the panel exactly as
// typed, empty boxes included.
finance::BizAmtFilter TBizAmtQry_F::filter() const {
    return {TDBVar::state().CurComUnit_ID,
            eStartDate->date(),
            eStartTime->time(),
            eEndDate->date(),
            eEndTime->time(),
            eOperator_Name->text(),
            eCo_Seller->text(),
            eAmtMode_ID->text()};
}

// True only when the query is open and has at least one record; a closed query counts as empty.
bool TBizAmtQry_F::headHasRows() const {
    return QBizAmt.isOpen() && QBizAmt.recordCount() > 0;
}

bool TBizAmtQry_F::linesHaveRows() const {
    return QBizAmtMemo.isOpen() && QBizAmtMemo.recordCount() > 0;
}

// Reads the field from the line under the line grid's cursor.
QString TBizAmtQry_F::lineText(const QString& field) const {
    return purchasing::FocusedRecordText(QBizAmtMemo, *dxDBGrid2, field);
}

// The finance helper decides whether the range is valid. A start date after the end date puts
// focus on the end date; any other fault puts it on the end time. The message comes from the same
// helper.
bool TBizAmtQry_F::CheckDateRange() {
    const finance::BizAmtRangeFault fault = finance::CheckBizAmtRange(filter());
    if (fault == finance::BizAmtRangeFault::None)
        return true;
    QWidget* end = fault == finance::BizAmtRangeFault::StartDateAfterEnd ? static_cast<QWidget*>(eEndDate)
                                                                         : static_cast<QWidget*>(eEndTime);
    end->setFocus();
    TMVars::ShowInfo(finance::BizAmtRangeMessage(fault));
    return false;
}

QString TBizAmtQry_F::BuildWhere() const {
    return finance::BuildBizAmtWhere(filter());
}

// The button is disabled for the whole run, and the scope guard turns it back on at every return,
// including a rejected range or a failed open.
void TBizAmtQry_F::btnOKClick() {
    // A click that arrives while a search is still running finds the button disabled and does
    // nothing.
    if (!btnOK->isEnabled())
        return;
    btnOK->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { btnOK->setEnabled(true); });
    if (!CheckDateRange())
        return;
    // The progress object lives until the method returns, so it covers the open and the line load.
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    const QString where = BuildWhere();
    TDBVar::StepProgress(20);
    // When the open fails, the grid is only refreshed; the lines and the export state are left as
    // they were.
    if (!TMVars::OpenQuery(QBizAmt, finance::BizAmtHeadBaseSql() + where)) {
        dxDBGrid1->refresh();
        return;
    }
    TMVars::SetQueryFieldFormats(QBizAmt, *dxDBGrid1);
    dxDBGrid1->refresh();
    // Exports are allowed only when the new result has at least one bill.
    TMVars::EnableGridExports(*pmdxGrid, *btnSave, QBizAmt.recordCount() > 0);
    // The lines follow the bill the new result puts under the cursor.
    LoadBillLines();
}

void TBizAmtQry_F::LoadBillLines() {
    // With no bills, the lines query is closed so the lower grid does not keep lines from an
    // earlier search.
    if (!headHasRows()) {
        QBizAmtMemo.close();
        dxDBGrid2->refresh();
        EnableLineItems();
        return;
    }
    // The lines are those of the focused bill number, limited to the current unit as well.
    const QString billNo = purchasing::FocusedRecordText(QBizAmt, *dxDBGrid1, QStringLiteral("OutBase_No"));
    ui::showWaitCursor();
    const auto restore = qScopeGuard([] { ui::restoreCursor(); });
    // Formats are set only when the open succeeds; the grid and the menu items are refreshed
    // either way.
    if (TMVars::OpenQuery(QBizAmtMemo,
                          finance::BuildBizAmtBillLinesSql(billNo, TDBVar::state().CurComUnit_ID)))
        TMVars::SetQueryFieldFormats(QBizAmtMemo, *dxDBGrid2);
    dxDBGrid2->refresh();
    EnableLineItems();
}

// Loads the lines of every bill the panel's filter matches instead of only the focused one. The
// next key or mouse release on the head grid replaces them with the focused bill's lines.
void TBizAmtQry_F::btnViewAllMemoClick() {
    if (TMVars::OpenQuery(QBizAmtMemo, finance::BuildBizAmtAllLinesSql(filter())))
        TMVars::SetQueryFieldFormats(QBizAmtMemo, *dxDBGrid2);
    dxDBGrid2->refresh();
    EnableLineItems();
}

// Every line command follows a single flag: NInOutHis copies NInHis, which copies NRemainNum, so
// the menu is either fully on (lines present) or fully off.
void TBizAmtQry_F::EnableLineItems() {
    const bool rows = linesHaveRows();
    NRemainNum->setEnabled(rows);
    for (QAction* item : {NMaterial, NInHis, NOutHis, NEXCEL2})
        item->setEnabled(NRemainNum->isEnabled());
    NInOutHis->setEnabled(NInHis->isEnabled());
}

void TBizAmtQry_F::runGoodsCommand(purchasing::GoodsCommand command) {
    // Does nothing when there are no lines, even if a shortcut fires.
    if (!linesHaveRows())
        return;
    // The command reads whatever fields it needs from the focused line through lineText; the third
    // argument is passed empty.
    purchasing::RunGoodsCommand(
        command, [this](const QString& field) { return lineText(field); }, QString());
}

// The column rules come from the system parameters and the operator's rights P1, P2 and P5; a rule
// whose field has no column in the line grid is skipped.
void TBizAmtQry_F::SetColumnVisibility() {
    const finance::BizAmtRights rights{TsOperator.P1, TsOperator.P2, TsOperator.P5};
    for (const finance::BizAmtColumnRule& rule : finance::BizAmtLineColumnRules(TSysPara, rights)) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid2, rule.field))
            TMVars::SetColumnShown(*dxDBGrid2, column->name, rule.shown);
    }
}

void TBizAmtQry_F::eOperator_NameBtnClick() {
    // The picker leaves its choice in TCodeResult; an empty first field is taken as no choice, and
    // the second field (the name) fills the box.
    TDBVar::PickOperator(QString());
    if (!TCodeResult.crFields[0].isEmpty())
        eOperator_Name->setText(TCodeResult.crFields[1]);
}

void TBizAmtQry_F::eCo_SellerBtnClick() {
    // With SellerFromStuff on, the staff picker supplies a name (the second field). Otherwise the
    // picker offers sellers found through a where clause built for the current unit, and the first
    // field goes into the box.
    if (isOn(TSysPara.SellerFromStuff)) {
        TDBVar::PickStaff(eCo_Seller->text(), QString());
        if (!TCodeResult.crFields[0].isEmpty())
            eCo_Seller->setText(TCodeResult.crFields[1]);
    } else {
        TDBVar::PickOutboundSeller(eCo_Seller->text(),
                                   finance::BuildBizAmtSellerPickWhere(TDBVar::state().CurComUnit_ID));
        if (!TCodeResult.crFields[0].isEmpty())
            eCo_Seller->setText(TCodeResult.crFields[0]);
    }
    // The function caption is set back to this window's title after either picker.
    TDBVar::SetFunctionCaption(windowTitle());
}

void TBizAmtQry_F::eAmtMode_IDBtnClick() {
    TDBVar::PickPaymentMode(eAmtMode_ID->text(), QString());
    if (TCodeResult.crFields[0].isEmpty())
        return;
    const QString name = TCodeResult.crFields[1];
    // Setting the code fires eAmtMode_IDChange, which looks the name up; the next line then
    // overwrites it with the picker's own name.
    eAmtMode_ID->setText(TCodeResult.crFields[0]);
    eAmtMode_Name->setText(name);
    // The posted Return reaches the code box after this handler finishes and runs its Enter hook,
    // so focus moves to the query button.
    QApplication::postEvent(eAmtMode_ID, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
}

void TBizAmtQry_F::eAmtMode_IDChange() {
    const QString code = eAmtMode_ID->text();
    // An empty code clears the name without running a query.
    eAmtMode_Name->setText(code.isEmpty() ? QString()
                                          : TMVars::QueryScalarText(inmemo::BuildAmtModeNameSql(code)));
}

// The user chooses the file, starting in the user's folder with the proposed name; a cancelled
// dialog returns an empty name and nothing is written.
void TBizAmtQry_F::exportGrid(grid::DataGrid& grid, const QString& title, const QString& fileName,
                              const QString& secondLine) {
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = fileName;
    request.filter = QStringLiteral("Excel文件(*.xlsx)");
    request.defaultSuffix = QStringLiteral("xlsx");
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        TMVars::ExportGridToExcel(TableOfDataGrid(grid), file, title, secondLine, QString(), tableEnd);
}

void TBizAmtQry_F::N_EXCELClick() {
    const QString caption = functionCaption(*this);
    // The proposed file name is the caption followed by the login date text; the second line
    // states the date range only, without times.
    exportGrid(*dxDBGrid1, caption, caption + TMVars::state().LoginDateText,
               QStringLiteral("统计日期：") + dayText(eStartDate) + QStringLiteral(" 至 ") +
                   dayText(eEndDate));
}

void TBizAmtQry_F::NEXCEL2Click() {
    // The detail export adds "(明细)" to the caption and uses it as both title and file name, with
    // no second line.
    const QString title = functionCaption(*this) + QStringLiteral("(明细)");
    exportGrid(*dxDBGrid2, title, title, QString());
}

void TBizAmtQry_F::NPrintClick() {
    // Prints the head grid only, under the function caption.
    GridPrintout printout;
    printout.title = functionCaption(*this);
    printout.table = TableOfDataGrid(*dxDBGrid1);
    printout.tailText = QStringLiteral("   表格结束");
    TMVars::PrintGridThroughWorkbook(printout);
}

// Closes the head query and the shared query if there is one, then the window; the lines query is
// closed in formClose.
void TBizAmtQry_F::btnExitClick() {
    QBizAmt.close();
    if (const auto& shared = TMVars::state().SharedQuery)
        shared->close();
    close();
}

bool TBizAmtQry_F::eventFilter(QObject* watched, QEvent* event) {
    const bool headGrid = watched == dxDBGrid1 || watched == dxDBGrid1->viewport();
    // Every key or mouse release on the head grid reopens the lines, even one that leaves the
    // cursor on the same bill; the event is always passed on afterward.
    if (headGrid && (event->type() == QEvent::KeyRelease || event->type() == QEvent::MouseButtonRelease))
        ui::guarded([this] { LoadBillLines(); });
    return ChildForm::eventFilter(watched, event);
}

void TBizAmtQry_F::formClose() {
    // The base close runs first, then both queries are closed.
    ChildForm::formClose();
    QBizAmt.close();
    QBizAmtMemo.close();
}
