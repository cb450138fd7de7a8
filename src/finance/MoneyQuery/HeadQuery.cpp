/*
 * Builds the head query window on a HeadQuerySide. Its statement combines the side's base SQL, the
 * type word of the last run, the current unit, the condition fragments and the operator's limits.
 * 查询 runs with the business word and the N5 item with the advance word. Linked detail rows and the
 * entry window open from the focused row's number.
 */
#include "finance/MoneyQuery/HeadQuery.h"

#include "core/grids/GridFormats.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "finance/MoneyQuery/MoneyQueryGrid.h"
#include "partners/PartnerLists/PartnerLists.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "purchasing/Shared/QueryGrids.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace finance {

HeadQueryWindow::HeadQueryWindow(const QString& instanceName, const HeadQuerySide& side,
                                 const QList<QueryField>& fields, const QueryWindowOptions& options)
    : QueryWindow(instanceName, BuildHeadBaseSql(side), fields, options), side_(side),
      typeWord_(side.businessWord) {
    eSql->setGeometry(8, 66, 560, 52);
    btnBizMemo = AddPanelButton("btnBizMemo", QStringLiteral("关联业务明细&P"), 0);
    btnEdit = AddPanelButton("btnEdit", QStringLiteral("修改&E"), 1);

    // The window's own items come before the frame's block.
    auto* own = new QMenu(this);
    NBizMemo = purchasing::AddMenuItem(own, "NBizMemo", QStringLiteral("关联业务明细"));
    N5 = purchasing::AddMenuItem(
        own, "N5", QStringLiteral("仅显示") + side.advanceWord + QStringLiteral("抵消业务明细"));
    PutBeforeGridBlock(*this, own);

    const auto on = [this](QObject* sender, void (HeadQueryWindow::*handler)()) {
        purchasing::OnCommand(this, sender, handler);
    };
    on(btnBizMemo, &HeadQueryWindow::NBizMemoClick);
    on(NBizMemo, &HeadQueryWindow::NBizMemoClick);
    on(N5, &HeadQueryWindow::N5Click);
    on(btnEdit, &HeadQueryWindow::btnEditClick);
    // A double-click on the list acts like the 修改 button and passes through the same checks.
    dxDBGrid1->OnDblClick = [this] { ui::guarded([this] { btnEditClick(); }); };
    UpdateCommands();
    // 修改 stays disabled until the first 查询 sets it.
    btnEdit->setEnabled(false);
}

// Slot 0 sits at (574,66) and slot 1 below it at (574,93); slot 2 would start the next column at x
// 710.
QPushButton* HeadQueryWindow::AddPanelButton(const char* name, const QString& caption, int slot) {
    QPushButton* button = nullptr;
    ui::place(Panel1, {{name,
                        ui::make<QPushButton>(button),
                        caption,
                        {574 + (slot / 2) * 136, 66 + (slot % 2) * 27, 132, 25}}});
    return button;
}

bool HeadQueryWindow::hasRows() const {
    return QSearch.isOpen() && QSearch.recordCount() > 0;
}

void HeadQueryWindow::RunQuery() {
    RunQuery(side_.businessWord);
    // 修改 takes on NBizMemo's enabled state as it stands after the business run.
    btnEdit->setEnabled(NBizMemo->isEnabled());
}

void HeadQueryWindow::RunQuery(const QString& typeWord) {
    // SearchSql builds its statement with the word stored last.
    typeWord_ = typeWord;
    QueryWindow::RunQuery();
}

// 修改 keeps what the last 查询 left it.
void HeadQueryWindow::N5Click() {
    RunQuery(side_.advanceWord);
}

QString HeadQueryWindow::SearchSql() const {
    return BuildHeadSearchSql(side_, BaseSql, TDBVar::state().CurComUnit_ID, typeWord_, WhereList.fragments(),
                              RightsLimits());
}

QString HeadQueryWindow::RightsLimits() const {
    return BuildHeadOwnLimits(side_, TsOperator.VT, TsOperator.XF, TsOperator.Operator_Name);
}

void HeadQueryWindow::UpdateCommands() {
    TMVars::SetQueryFieldFormats(QSearch);
    const bool rows = hasRows();
    NBizMemo->setEnabled(rows);
    btnBizMemo->setEnabled(rows);
}

void HeadQueryWindow::NBizMemoClick() {
    // Does nothing while the item is disabled or the list is empty.
    if (!NBizMemo->isEnabled() || !hasRows())
        return;
    OpenLinkedRows(BuildHeadLinkFragment(side_, partners::FocusedListText(*this, side_.numberField)));
}

// A saved head keeps its number, so the list comes back on it.
void HeadQueryWindow::btnEditClick() {
    if (btnEdit->isHidden() || !btnEdit->isEnabled() || !hasRows())
        return;
    if (!TDBVar::CheckRight(side_.modifyRight))
        return;
    // Read before the entry opens, so the list can return to the same head after a save.
    const QString number = partners::FocusedListText(*this, side_.numberField);
    // Makes the dataset's current record the focused row before OpenEntry runs.
    purchasing::MoveToFocusedRecord(QSearch, *dxDBGrid1);
    // Cleared so that only a save made in this entry counts.
    TDBVar::BillSaved = false;
    OpenEntry();
    TDBVar::SetFunctionCaption(windowTitle());
    if (!TDBVar::BillSaved)
        return;
    // The last statement runs again as it was, keeping that run's type word.
    openMain(QSearch.sql());
    partners::LocateListRow(*this, side_.numberField, number);
}

} // namespace finance
