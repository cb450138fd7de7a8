/*
 * Implements the query window shared by the quotation, contract and reservation queries. It lists
 * the papers of the current unit in dxDBGrid1 and the focused paper's lines in dxDBGrid2, and adds
 * the paper's buttons and the line popup menu. Everything kind-specific comes through kind_: the
 * statements build the SQL and decide which commands a paper's state allows, and the open, newForm
 * and print callbacks do the work. The list and line commands start disabled. enableListCommands
 * switches them on or off as a whole, and showFocusedBill then narrows the paper buttons to what
 * the focused paper's state permits. A delete first counts the outbound rows that use the paper,
 * then saves a delete request that checks that count again.
 */
#include "sales/PaperQuery/PaperQuery.h"

#include "codes/Histories/Histories.h"
#include "core/grids/GridColumns.h"
#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/QryAuditor/QryAuditorSql.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/PaperEntry/PaperEntryForm.h"
#include "shell/rights/Rights.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>

namespace salesdoc {

namespace {

// Starts from the kind's own frame options and lays the date column and caption from the
// statements over them. masterDetail is forced on whatever the kind set, because this window
// always has a lines grid.
QueryWindowOptions optionsOf(const PaperQueryKind& kind) {
    QueryWindowOptions options = kind.options;
    options.dateColumn = kind.statements.dateColumn;
    options.dateCaption = kind.statements.dateCaption;
    options.masterDetail = true;
    return options;
}

// Footer format for the count summaries, used on the list's number column and on the lines' goods
// name.
const QString recordCountFormat = QStringLiteral("记录数：0");

} // namespace

// The base class is built before any member, so it still reads the statements from the parameter
// before the move. kind_ is declared before lineColumns_, so lineColumns_ is built from the
// already moved-in kind_.
PaperQueryWindow::PaperQueryWindow(const QString& instanceName, PaperQueryKind kind)
    : BillLinesWindow(instanceName, kind.statements.baseSql(), kind.statements.fields(), optionsOf(kind),
                      kind.statements.lineBaseSql()),
      kind_(std::move(kind)), lineColumns_(kind_.statements.lineLabels(TSysPara)) {
    // The buttons, menu items and grids must all exist before the list first opens, because
    // enableListCommands and showFocusedBill touch them without checking for null (apart from
    // btnOutPrice and NHoldNum).
    buildCommands();
    buildLineGrid();
    designList();
    // The business-type column is shown only when ViewBizType, trimmed, is exactly "Y".
    SetFieldVisibility(QStringLiteral("oBizType_Name"), TSysPara.ViewBizType.trimmed() == QLatin1String("Y"));
    TMVars::SetGridSummaryFormats(*dxDBGrid1);
    TMVars::SetGridSummaryFormats(*dxDBGrid2);
}

QString PaperQueryWindow::paperNo() const {
    return billText(kind_.statements.numberField);
}

QString PaperQueryWindow::paperState() const {
    return billText(kind_.statements.stateField);
}

const PaperKind& PaperQueryWindow::paperKind() const {
    return KindOf(kind_.statements.kind);
}

void PaperQueryWindow::buildCommands() {
    eSql->setGeometry(8, 66, 560, 52);
    ui::place(Panel1,
              {
                  {"btnUpdate", ui::make<QPushButton>(btnUpdate), "修改&E", {576, 66, 86, 24}},
                  {"btnDel", ui::make<QPushButton>(btnDel), "删除&D", {756, 66, 86, 24}},
                  {"btnNewOutPrice", ui::make<QPushButton>(btnNewOutPrice), "新建&A", {576, 94, 86, 24}},
                  {"btnGetInfor", ui::make<QPushButton>(btnGetInfor), "信息回带&G", {666, 94, 86, 24}},
              });
    // A kind without a print caption gets no print button, and btnOutPrice stays nullptr. Every
    // later use of it checks for that.
    if (!kind_.printCaption.isEmpty()) {
        ui::place(
            Panel1,
            {{"btnOutPrice", ui::make<QPushButton>(btnOutPrice), kind_.printCaption, {666, 66, 86, 24}}});
        btnOutPrice->setEnabled(false);
    }
    // These stay disabled until a list with rows enables them. The hand-back button starts hidden,
    // and showEvent can hide it again after it has been shown.
    for (QPushButton* button : {btnUpdate, btnDel, btnGetInfor})
        button->setEnabled(false);
    btnGetInfor->hide();

    // The paper's own item comes before the frame's block.
    QAction* block = pmdxGrid->actions().value(0);
    // AddMenuItem needs a menu to add to, so a scratch menu holds the item only briefly. The item
    // is then removed from it and reparented to pmdxGrid, so the item lives as long as the grid
    // menu.
    auto* own = new QMenu(this);
    NOutView = purchasing::AddMenuItem(own, "NOutView", kind_.browseCaption, QKeySequence(Qt::Key_F5));
    own->removeAction(NOutView);
    NOutView->setParent(pmdxGrid);
    pmdxGrid->insertAction(block, NOutView);
    pmdxGrid->insertSeparator(block);
    // Adding the action to the list grid is what makes its F5 shortcut work in that grid's window.
    dxDBGrid1->addAction(NOutView);
    NOutView->setEnabled(false);

    // Binds each sender to a member handler through purchasing::OnCommand.
    const auto on = [this](QObject* sender, void (PaperQueryWindow::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(btnUpdate, &PaperQueryWindow::btnUpdateClick);
    on(btnDel, &PaperQueryWindow::btnDelClick);
    on(btnNewOutPrice, &PaperQueryWindow::btnNewOutPriceClick);
    on(btnGetInfor, &PaperQueryWindow::btnGetInforClick);
    on(NOutView, &PaperQueryWindow::NOutViewClick);
    if (btnOutPrice)
        on(btnOutPrice, &PaperQueryWindow::btnOutPriceClick);
    // A double click goes through btnUpdateClick, which checks the button's visibility, its
    // enabled state and the right itself. So a double click can do no more than the button could.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { btnUpdateClick(); }); };
}

void PaperQueryWindow::buildLineGrid() {
    purchasing::SplitListAndLines(*this);
    // The line columns are added in the order of lineColumns_, which the statements' line labels
    // give.
    for (const auto& [field, caption] : std::as_const(lineColumns_))
        dxDBGrid2->addColumn(field, caption);
    // The goods-name footer counts the lines. Each field in lineSums gets a sum footer, and a sum
    // field the grid does not have is skipped because ColumnOf returns null.
    purchasing::SetColumnFooter(*dxDBGrid2, "Material_Name", grid::SummaryKind::Count, recordCountFormat);
    for (const QString& sum : std::as_const(kind_.lineSums)) {
        if (grid::DataGridColumn* column = purchasing::ColumnOf(*dxDBGrid2, sum))
            column->footerKind = grid::SummaryKind::Sum;
    }
    dxDBGrid2->setFooterVisible(true);
    // The lines are sorted by RowNo only when that column exists.
    if (grid::DataGridColumn* rowNo = purchasing::ColumnOf(*dxDBGrid2, QStringLiteral("RowNo")))
        dxDBGrid2->sortBy(rowNo->name, Qt::AscendingOrder);
    dxDBGrid2->setDataset(&QV_aAuditorMemo);

    PopupMenu1 = new QMenu(dxDBGrid2);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    NRemainNum = purchasing::AddMenuItem(PopupMenu1, "NRemainNum", QStringLiteral("库存数量"),
                                         QKeySequence(Qt::Key_F3));
    NMaterial = purchasing::AddMenuItem(PopupMenu1, "NMaterial", TSysPara.GoodsWord + QStringLiteral("字典"));
    // NHoldNum is created only for a kind with held quantities. It stays nullptr otherwise, and
    // the loops and the connect below check for that.
    if (kind_.heldQuantity)
        NHoldNum = purchasing::AddMenuItem(PopupMenu1, "NHoldNum", QStringLiteral("预留数量"));
    NHistory = purchasing::AddSubMenu(PopupMenu1, "NHistory", QStringLiteral("历史"));
    NOutPriceHis = purchasing::AddMenuItem(NHistory, "NOutPriceHis", QStringLiteral("报价历史"));
    NInOutHis = purchasing::AddMenuItem(NHistory, "NInOutHis", QStringLiteral("出/入库历史"));
    NInHis = purchasing::AddMenuItem(NHistory, "NInHis", QStringLiteral("入库历史"));
    NOutHis = purchasing::AddMenuItem(NHistory, "NOutHis", QStringLiteral("出库历史"));
    PopupMenu1->addSeparator();
    NViewAllField2 = purchasing::AddMenuItem(PopupMenu1, "NViewAllField2", QStringLiteral("显示所有列"));
    // Only the stock item is added to the grid as a widget action, so F3 works while the lines
    // grid is in focus.
    dxDBGrid2->addAction(NRemainNum);
    for (QAction* item : {NRemainNum, NMaterial, NOutPriceHis, NInOutHis, NInHis, NOutHis, NHoldNum}) {
        if (item)
            item->setEnabled(false);
    }
    purchasing::PopUpOnGrid(*dxDBGrid2, PopupMenu1);

    const auto on = [this](QAction* item, void (PaperQueryWindow::*handler)()) {
        purchasing::OnCommand(this, item, handler);
    };
    on(NRemainNum, &PaperQueryWindow::NRemainNumClick);
    on(NMaterial, &PaperQueryWindow::NMaterialClick);
    on(NOutPriceHis, &PaperQueryWindow::NOutPriceHisClick);
    on(NInOutHis, &PaperQueryWindow::NInOutHisClick);
    on(NInHis, &PaperQueryWindow::NInHisClick);
    on(NOutHis, &PaperQueryWindow::NOutHisClick);
    if (NHoldNum)
        on(NHoldNum, &PaperQueryWindow::NHoldNumClick);
    // Showing every column can undo SetColumnVisibility, which hides the parameter-controlled
    // columns again when it is called.
    connect(NViewAllField2, &QAction::triggered, this,
            [this] { ui::guarded([this] { TMVars::ShowAllGridColumns(*dxDBGrid2); }); });
}

void PaperQueryWindow::designList() {
    // The list shows the same count on the number field and the same sum of Sum_Amt in two places:
    // in its footer and in each group of the group panel.
    partners::OrderListColumns(*dxDBGrid1, kind_.statements.fields());
    const QString number = kind_.statements.numberField;
    // SetColumnFooter takes a const char*, so the statements' number field is passed as Latin-1.
    purchasing::SetColumnFooter(*dxDBGrid1, number.toLatin1().constData(), grid::SummaryKind::Count,
                                recordCountFormat);
    purchasing::SetColumnFooter(*dxDBGrid1, "Sum_Amt", grid::SummaryKind::Sum);
    dxDBGrid1->setGroupSummary({{number, grid::SummaryKind::Count, recordCountFormat},
                                {QStringLiteral("Sum_Amt"), grid::SummaryKind::Sum, {}}});
    dxDBGrid1->setGroupPanelVisible(true);
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->rowSelect = true;
    dxDBGrid1->columnsChanged();
    dxDBGrid1->setToolTip(QStringLiteral("点击右键可弹出菜单 双击可修改选中的记录"));
    // Called last, once the list grid is fully designed.
    linesFollowList();
}

void PaperQueryWindow::SetColumnVisibility() {
    // A rule with lower set applies to the lines grid, and any other rule to the list. A rule
    // whose field a grid lacks is skipped.
    for (const PaperColumnRule& rule : PaperQueryColumnRules(TSysPara, TsOperator.P2, TsOperator.P5)) {
        grid::DataGrid& grid = rule.lower ? *dxDBGrid2 : *dxDBGrid1;
        if (grid::DataGridColumn* column = purchasing::ColumnOf(grid, rule.field))
            TMVars::SetColumnShown(grid, column->name, rule.shown);
    }
}

QString PaperQueryWindow::FormFilters() const {
    // For example, with a date column Price_Date and a number field Price_No, this appends " order
    // by Price_Date,Price_No " to FixedWhere.
    return FixedWhere + PaperListOrder(kind_.statements.dateColumn, kind_.statements.numberField);
}

QString PaperQueryWindow::ShowAllSql() const {
    // Appends the same order after the frame's show-all text, so both paths list the papers in the
    // same sequence.
    return BillLinesWindow::ShowAllSql() +
           PaperListOrder(kind_.statements.dateColumn, kind_.statements.numberField);
}

QString PaperQueryWindow::RightsLimits() const {
    // The rows are limited by the operator's VT setting and name.
    return purchasing::BuildOwnRowsLimit(TsOperator.VT, TsOperator.Operator_Name);
}

// An empty list leaves the print as it was.
void PaperQueryWindow::enableListCommands(bool rows) {
    if (rows && btnOutPrice)
        btnOutPrice->setEnabled(true);
    for (QPushButton* button : {btnUpdate, btnDel, btnGetInfor})
        button->setEnabled(rows);
    // NHoldNum may be null on kinds without held quantities.
    for (QAction* item :
         {NOutView, NRemainNum, NMaterial, NOutPriceHis, NInOutHis, NInHis, NOutHis, NHoldNum}) {
        if (item)
            item->setEnabled(rows);
    }
}

paperqry::PaperCommands PaperQueryWindow::commandsOfFocused() const {
    // The second argument is true only when the operator ID is exactly "ADMIN".
    return kind_.statements.commandsByState(paperState(), TsOperator.Operator_ID == QLatin1String("ADMIN"));
}

void PaperQueryWindow::showFocusedBill() {
    // The lines are read for the focused paper's number within the current unit. The buttons are
    // then set from its state, narrowing what enableListCommands turned on for a non-empty list.
    openLines(
        paperqry::BuildPaperLinesSql(LineBaseSql, paperKind(), paperNo(), TDBVar::state().CurComUnit_ID),
        lineColumns_);
    const paperqry::PaperCommands commands = commandsOfFocused();
    btnUpdate->setEnabled(commands.modify);
    btnGetInfor->setEnabled(commands.handBack);
    btnDel->setEnabled(commands.remove);
    NOutView->setEnabled(commands.browse);
}

// The outbound bill's pick shows the hand-back; a kind whose papers cannot
// be issued by batch hides it again when the bill issues by batch.
void PaperQueryWindow::showEvent(QShowEvent* event) {
    // The hide happens before the base showEvent, so the window becomes visible with the button
    // already hidden.
    if (!kind_.handBackByBatch && TSysPara.OutArith.trimmed() == QLatin1String("B"))
        btnGetInfor->hide();
    BillLinesWindow::showEvent(event);
}

void PaperQueryWindow::openPaper(QChar mode) {
    // BillSaved is cleared first, so the list rows are re-read only when something was saved
    // during this open.
    TDBVar::BillSaved = false;
    // The mode is '0' for browse or 'E' for modify. The opener receives the focused paper's record
    // and the list grid.
    kind_.open(focusedBill(), dxDBGrid1, mode);
    // The function caption is set back to this window's title once the opener returns.
    TDBVar::SetFunctionCaption(windowTitle());
    if (TDBVar::BillSaved)
        ShowBillRows();
}

void PaperQueryWindow::btnUpdateClick() {
    // The checks repeat the button's own state because a double click also reaches here.
    if (btnUpdate->isHidden() || !btnUpdate->isEnabled() || !TDBVar::CheckRight(kind_.modifyRight))
        return;
    // A subclass hook; the base always returns true.
    if (!confirmModify())
        return;
    openPaper(QLatin1Char('E'));
}

void PaperQueryWindow::NOutViewClick() {
    // Browsing needs at least one paper in the list.
    if (!headerHasRows())
        return;
    openPaper(QLatin1Char('0'));
}

// The count before the question spares the user a question that cannot
// end well; the delete itself carries the guard, for a bill saved meanwhile.
void PaperQueryWindow::btnDelClick() {
    if (btnDel->isHidden() || !btnDel->isEnabled() || !TDBVar::CheckRight(kind_.modifyRight) ||
        !headerHasRows() || !TDBVar::CheckOwnRecordRight(billText(QStringLiteral("Input_Man"))))
        return;
    // The number and unit are read once, so the count and the delete name the same paper even if
    // the focus moves.
    const QString number = paperNo();
    const QString unit = TDBVar::state().CurComUnit_ID;
    // Any answer other than the exact text "0" counts as used and stops with the warning.
    if (TMVars::QueryScalarText(paperqry::BuildPaperUseCountSql(paperKind(), number, unit)) !=
        QLatin1String("0")) {
        TMVars::ShowWarning(paperqry::PaperUsedText(paperKind()));
        return;
    }
    if (TMVars::AskYesNo(QStringLiteral("确实要删除这条记录吗？")) != ui::AnswerYes)
        return;
    // The list is reopened only when the save reports success.
    if (TDBVar::SaveBill(paperqry::BuildPaperDeleteRequest(paperKind(), number, unit)))
        reopenBills();
}

void PaperQueryWindow::btnOutPriceClick() {
    // The print needs a paper and a print callback. It gets the base select over the kind's view
    // and the paper's number.
    if (!headerHasRows() || !kind_.print)
        return;
    kind_.print(paperqry::PaperPrintBaseSql(paperKind()), paperNo());
    TDBVar::SetFunctionCaption(windowTitle());
}

void PaperQueryWindow::btnGetInforClick() {
    if (btnGetInfor->isHidden() || !btnGetInfor->isEnabled() || !headerHasRows() ||
        !TDBVar::CheckOwnRecordRight(billText(QStringLiteral("Input_Man"))))
        return;
    const QString number = paperNo();
    // Only a No answer stops here.
    if (TMVars::AskYesNo(QStringLiteral("确实要将 ") + number + QStringLiteral(" 回带吗？")) == ui::AnswerNo)
        return;
    // The number is handed back through crFields[0], and Picked marks that a pick was made before
    // the window closes.
    TCodeResult.crFields[0] = number;
    TDBVar::state().Picked = true;
    close();
}

// A new paper in a modal form of its own; the list then reads again with
// the conditions as they stand, so the new paper shows when they hold it.
void PaperQueryWindow::btnNewOutPriceClick() {
    if (btnNewOutPrice->isHidden() || !TDBVar::CheckRight(kind_.newRight))
        return;
    {
        // The form lives only in this block, so the unique_ptr destroys it before the list is
        // re-read below.
        std::unique_ptr<PaperEntryForm> form = kind_.newForm(this);
        form->setWindowTitle(kind_.newCaption);
        // The bill button is hidden and the add button is clicked, so the form opens already on a
        // new paper.
        form->btnBill->hide();
        form->btnAdd->click();
        form->sizeForOpener(10);
        form->showModal();
    }
    bAppend->click();
    TDBVar::SetFunctionCaption(windowTitle());
}

// The line menu handlers differ only in the purchasing::GoodsCommand they pass to goodsCommand.
void PaperQueryWindow::NRemainNumClick() {
    goodsCommand(purchasing::GoodsCommand::Stock);
}

void PaperQueryWindow::NMaterialClick() {
    goodsCommand(purchasing::GoodsCommand::Record);
}

void PaperQueryWindow::NInOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::InOutHistory);
}

void PaperQueryWindow::NInHisClick() {
    goodsCommand(purchasing::GoodsCommand::InHistory);
}

void PaperQueryWindow::NOutHisClick() {
    goodsCommand(purchasing::GoodsCommand::OutHistory);
}

void PaperQueryWindow::NOutPriceHisClick() {
    goodsCommand(purchasing::GoodsCommand::QuoteHistory);
}

void PaperQueryWindow::NHoldNumClick() {
    goodsCommand(purchasing::GoodsCommand::Held);
}

} // namespace salesdoc
