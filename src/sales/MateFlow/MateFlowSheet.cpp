/*
 * Fills, totals, checks and saves the monthly flow sheet, and updates its rows' status. A new
 * sheet is filled from the goods of a picked goods group; a saved month is loaded from the current
 * unit's flow rows for the chosen year and month. CacuFlowSum recomputes each row's amount and the
 * totals. CheckFlowRows checks and normalises the grid before sheetOfGrid copies its rows into the
 * FlowSheet given to SaveBill. The status update sets each row's status from a count query and
 * then reloads only the status column.
 */
#include "sales/MateFlow/MateFlow.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "documents/BillSave.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "sales/MateFlow/MateFlowSql.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// CacuFlowSum and CheckFlowRows both show this message.
const QString quantityFault = QStringLiteral("数量录入错误！");
// Length limits in characters for the dates and remark cells; the warnings in CheckFlowRows spell
// out 100 and 200 in their text.
constexpr int datesLimit = 100;
constexpr int remarkLimit = 200;

} // namespace

// ---- a new sheet

void TMateFlow_F::btnAddClick() {
    // A cancelled pick or a blank group name returns before anything changes, so the form stays
    // idle.
    TCodeResult.crFields[0].clear();
    TDBVar::PickGoodsGroupName(QString(), QString());
    const QString group = TCodeResult.crFields[0].trimmed();
    if (group.isEmpty())
        return;
    // The hint and StartEntry come first, so the sheet is in mode 'A' even if the group has no
    // goods.
    SetOprHint("新建");
    StartEntry();
    FillFromGoodsGroup(group);
}

void TMateFlow_F::FillFromGoodsGroup(const QString& groupName) {
    db::Dataset query;
    // A failed or empty query leaves the grid as StartEntry left it.
    if (!TMVars::OpenQuery(query, mateflow::BuildGoodsGroupSql(groupName)) || query.recordCount() == 0)
        return;
    grid::StringGrid* g = StringGrid1;
    // One row per record plus the header row: 3 goods give 4 rows.
    TMVars::ResetStringGridRows(g, query.recordCount() + 1);
    const std::pair<int, const char*> fields[] = {
        {colMaterial_ID, "Material_ID"}, {colMaterial_Name, "Material_Name"}, {colClient_ID, "Client_ID"},
        {colClient_Name, "Client_Name"}, {colFlow_Dest, "Flow_Dest"},         {colFlow_Fee, "Flow_Fee"},
        {colDuty_Man, "Duty_Man"},
    };
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row)
        for (const auto& [c, field] : fields)
            g->setCell(c, row, query.text(QLatin1String(field)));
    TMVars::NumberGridRows(g);
    // The row count replaces the double-click hint in lSelID.
    lSelID->setText("共计：" + QString::number(query.recordCount()) + " 行");
}

// ---- a saved month

void TMateFlow_F::LoadFlowRows(QChar mode) {
    db::Dataset query;
    // The year and month are passed as plain numbers from the spin boxes, together with the
    // current company unit.
    if (!TMVars::OpenQuery(query, mateflow::BuildFlowRowsSql(TDBVar::state().CurComUnit_ID,
                                                             QString::number(eYear->value()),
                                                             QString::number(eMonth->value()))) ||
        query.recordCount() == 0)
        return;
    grid::StringGrid* g = StringGrid1;
    // Mode 'A' resets the rows and fills every column. Other modes keep the cells and rewrite only
    // the status, so row i takes the status of the i-th record.
    if (mode == QLatin1Char('A'))
        TMVars::ResetStringGridRows(g, query.recordCount() + 1);
    else
        g->setRowCount(query.recordCount() + 1);
    // The client code column is hidden again after the rows change.
    g->setColWidth(colClient_ID, -1);
    TMVars::NumberGridRows(g);
    const std::pair<int, const char*> texts[] = {
        {colMaterial_ID, "Material_ID"},
        {colMaterial_Name, "Material_Name"},
        {colMaterialUnit_Name, "MaterialUnit_Name"},
        {colMaterial_Pattern, "Material_Pattern"},
        {colClient_ID, "Client_ID"},
        {colClient_Name, "Client_Name"},
        {colFlow_Dest, "Flow_Dest"},
        {colNumOfDate, "NumOfDate"},
        {colFlow_Fee, "Flow_Fee"},
        {colDuty_Man, "Duty_Man"},
        {colRemark, "Remark"},
    };
    int row = 1;
    for (query.first(); !query.eof(); query.next(), ++row) {
        if (mode == QLatin1Char('A')) {
            for (const auto& [c, field] : texts)
                g->setCell(c, row, query.text(QLatin1String(field)));
            g->setCell(colFlow_Num, row, TMVars::FormatQuantity(query.value("Flow_Num")));
            g->setCell(colFlow_Amt, row, TMVars::FormatAmount(query.value("Flow_Amt")));
        }
        g->setCell(colFlow_Status, row, query.text("Flow_Status"));
    }
}

// ---- totals and checks

void TMateFlow_F::CacuFlowSum() {
    using TMVars::Money;
    // Rows without a goods name are skipped.
    btnLoc->setEnabled(true);
    grid::StringGrid* g = StringGrid1;
    Money quantities;
    Money amounts;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        const QString quantity = g->cell(colFlow_Num, row);
        // On the first quantity out of limit, the warning is shown and the totals are left
        // unchanged, while amounts already written for earlier rows stay.
        if (!TMVars::NumberWithinLimit(quantity)) {
            TMVars::ShowWarning(quantityFault);
            return;
        }
        // Each row's amount comes from its quantity and fee and is written back before being added
        // to the total.
        const Money amount = mateflow::FlowAmount(quantity, g->cell(colFlow_Fee, row));
        g->setCell(colFlow_Amt, row, amount.shown());
        quantities += Money::fromText(quantity);
        amounts += amount;
    }
    eSum_Amt->setText(amounts.shownGrouped());
    // The summed quantity goes through its SQL text form into the quantity display format.
    eNumSum->setText(TMVars::FormatQuantity(quantities.toSqlText()));
}

// refuse focuses the grid only when the form is visible, then moves the cursor to the offending
// cell, warns and returns false.
bool TMateFlow_F::CheckFlowRows() {
    grid::StringGrid* g = StringGrid1;
    const auto refuse = [this, g](int c, int row, const QString& text) {
        if (isVisible())
            g->setFocus();
        g->moveCurrent(c, row);
        TMVars::ShowWarning(text);
        return false;
    };
    for (int row = 1; row < g->rowCount(); ++row) {
        if (!g->cell(colFlow_Num, row).trimmed().isEmpty()) {
            if (!TMVars::NumberWithinLimit(g->cell(colFlow_Num, row)))
                return refuse(colFlow_Num, row, quantityFault);
            for (int c : {colFlow_Num, colFlow_Fee, colFlow_Amt})
                g->setCell(c, row, TMVars::NormalizeNumberText(g->cell(c, row)));
        }
        // The length checks run on every row, even one with no quantity. Each warning names the
        // column by its trimmed header caption.
        if (g->cell(colNumOfDate, row).size() > datesLimit)
            return refuse(colNumOfDate, row, g->cell(colNumOfDate, 0).trimmed() + "超长，最长100位！");
        if (g->cell(colRemark, row).size() > remarkLimit)
            return refuse(colRemark, row, g->cell(colRemark, 0).trimmed() + "超长，最长200位！");
    }
    return true;
}

// ---- save

mateflow::FlowSheet TMateFlow_F::sheetOfGrid() const {
    // Rows without a goods code or name are left out. Quantity and fee are normalised again; the
    // amount is not carried.
    mateflow::FlowSheet sheet;
    sheet.unitId = TDBVar::state().CurComUnit_ID;
    sheet.date = mateflow::FlowDateText(eYear->value(), eMonth->value());
    // 'A' marks a new sheet; any other mode saves over the month held in FlowPeriod.
    sheet.isNew = EditMode == QLatin1Char('A');
    sheet.openedMonth = FlowPeriod;
    sheet.operatorName = TsOperator.Operator_Name;
    sheet.inputDate = TMVars::state().ServerDateText;
    const grid::StringGrid* g = StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cell(colMaterial_ID, row).trimmed().isEmpty() ||
            g->cell(colMaterial_Name, row).trimmed().isEmpty())
            continue;
        sheet.rows.append({g->cell(colClient_ID, row), g->cell(colMaterial_ID, row),
                           g->cell(colFlow_Dest, row), g->cell(colNumOfDate, row),
                           TMVars::NormalizeNumberText(g->cell(colFlow_Num, row)),
                           TMVars::NormalizeNumberText(g->cell(colFlow_Fee, row)), g->cell(colDuty_Man, row),
                           g->cell(colFlow_Status, row), g->cell(colRemark, row)});
    }
    return sheet;
}

void TMateFlow_F::btnOKClick() {
    // Save is disabled first so a second click cannot start a second save; a failed check enables
    // it again.
    btnOK->setEnabled(false);
    if (!CheckFlowRows()) {
        btnOK->setEnabled(true);
        return;
    }
    const mateflow::FlowSheet sheet = sheetOfGrid();
    TDBVar::BillSaveRefusal refusal;
    bool saved = false;
    {
        // The progress display ends when this block closes, before the result is handled.
        const TDBVar::ProgressRun progress;
        TDBVar::SetProgressPosition(10);
        saved = TDBVar::SaveBill(mateflow::BuildFlowSaveRequest(sheet), &refusal);
    }
    if (!saved) {
        // A month that is taken may be chosen again; a failed run waits
        // until the grid is entered again.
        if (!refusal.empty()) {
            btnOK->setEnabled(true);
            focusRefusal(refusal);
        }
        // On a failed run, save stays disabled until StringGrid1Enter enables it, and btnLoc
        // follows it.
        btnLoc->setEnabled(btnOK->isEnabled());
        return;
    }
    // A new sheet returns the form to idle, ready for the next one.
    if (sheet.isNew) {
        backToIdle();
        if (isVisible())
            btnAdd->setFocus();
        return;
    }
    // Save is still disabled here, so closeQuery lets the window close without asking.
    saveSucceeded();
    close();
}

// ---- status update

void TMateFlow_F::btnStatusClick() {
    // Rows without a goods code, a name or a responsible person are skipped.
    if (TMVars::AskYesNo("确实要更新状态吗？\r\n注：该商品对应负责人下个月有业务的设置为Y ") != ui::AnswerYes)
        return;
    const QString unit = TDBVar::state().CurComUnit_ID;
    const QString date = mateflow::FlowDateText(eYear->value(), eMonth->value());
    const grid::StringGrid* g = StringGrid1;
    for (int row = 1; row < g->rowCount(); ++row) {
        const QString goods = g->cell(colMaterial_ID, row).trimmed();
        const QString duty = g->cell(colDuty_Man, row).trimmed();
        if (goods.isEmpty() || g->cell(colMaterial_Name, row).trimmed().isEmpty() || duty.isEmpty())
            continue;
        const QString later =
            TMVars::QueryScalarText(mateflow::BuildLaterBusinessCountSql(unit, date, goods, duty));
        // The count text gives Y when it converts to more than zero, and N otherwise.
        const QString status = TMVars::TextToInt(later) > 0 ? QStringLiteral("Y") : QStringLiteral("N");
        // Each row on its own: a failing row is told and the next still run.
        TMVars::ExecSQL(mateflow::BuildStatusUpdateSql(unit, date, goods, duty, status));
    }
    // Mode 'S' rewrites only the status column. BillSaved and FStatusChanged make a close without
    // saving keep the saved flag.
    LoadFlowRows(QLatin1Char('S'));
    TDBVar::BillSaved = true;
    FStatusChanged = true;
}
