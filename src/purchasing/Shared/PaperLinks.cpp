/*
 * Builds the statements that read a purchase order or supplier receipt by unit and number, and
 * links a bill to such a paper. PickPaper opens the paper's query window by its registered name as
 * a modal picker and returns the chosen number. LoadPickedPaper reads that paper's lines into the
 * caller's dataset, sizes the caller's grid and fills the head edits from the first line.
 * BrowseLinkedPaper shows a paper through the order or receipt opener, on a dataset of its own.
 */
#include "purchasing/Shared/PaperLinks.h"

#include "core/controls/ComboSMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillEntry/Openers.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Form.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"

#include <QComboBox>
#include <QToolButton>

#include <exception>

namespace purchasing {

namespace {

bool isOrder(paper::Kind kind) {
    return kind == paper::Kind::Order;
}

// Both values pass through db::quote. The clause begins and ends with a space, so it can sit
// between a table name and an order by without further spacing.
QString keyWhere(const QString& numberColumn, const QString& unitId, const QString& number) {
    return " where ComUnit_ID = " + db::quote(unitId) + " and " + numberColumn + "=" + db::quote(number) +
           " ";
}

} // namespace

QString BuildPaperLinesSql(paper::Kind kind, const QString& unitId, const QString& number) {
    return isOrder(kind)
               ? "select * from V_aInDent" + keyWhere("InDent_No", unitId, number) + "order by List_No "
               : "select * from V_aReceipt" + keyWhere("Receipt_No", unitId, number) + "order by List_No ";
}

QString BuildPaperAverageTaxSql(paper::Kind kind, const QString& unitId, const QString& number) {
    return isOrder(kind) ? "select avg(Tax_Rate) from aInDent" + keyWhere("InDent_No", unitId, number)
                         : "select avg(Tax_Rate) from aReceipt" + keyWhere("Receipt_No", unitId, number);
}

QString BuildPaperBrowseSql(paper::Kind kind, const QString& unitId, const QString& number) {
    return isOrder(kind) ? "select * from V_aIndent" + keyWhere("Indent_No", unitId, number)
                         : "select * from V_aReceipt" + keyWhere("Receipt_No", unitId, number);
}

QString PickPaper(PaperPicker picker) {
    // The stock-in order pick and the receipt form's pick both use the order query; only
    // StockInReceipt uses the receipt query.
    const bool order = picker != PaperPicker::StockInReceipt;
    std::unique_ptr<ui::Form> window = bindings().forms.create(order ? "TInDentQry_F" : "TReceiptQry_F");
    // A name with no registered factory gives null; the user is told, and no number is returned.
    if (!window) {
        reportNotInstalled();
        return {};
    }
    window->setWindowTitle(order ? QStringLiteral("订货单查询") : QStringLiteral("供应商回执单查询"));
    // The receipt form copies an order; turning that order into stock from
    // inside its pick would leave the receipt answering a received order.
    if (picker == PaperPicker::ReceiptOrder)
        applyMenuPresets(window.get(), {{MenuPreset::Hide, "btnAutoIn"}, {MenuPreset::InitControls, ""}});
    else
        applyMenuPresets(window.get(), {{MenuPreset::LoadGrids, "", "1,2"},
                                        {MenuPreset::InitControls, ""},
                                        {MenuPreset::Call, "SetGridColumns"}});
    // The number comes from the window's btnGetInfor action and is trimmed, so an empty result
    // means nothing was chosen.
    return TDBVar::PickFromQueryWindow(*window, QStringLiteral("btnGetInfor")).trimmed();
}

bool LoadPickedPaper(PaperPicker picker, const QString& unitId, grid::StringGrid* grid,
                     const LinkedPaperHead& head, db::Dataset& lines) {
    const QString number = PickPaper(picker);
    if (number.isEmpty())
        return false;
    const paper::Kind kind =
        picker == PaperPicker::StockInReceipt ? paper::Kind::Receipt : paper::Kind::Order;
    const bool opened = TMVars::OpenQuery(lines, BuildPaperLinesSql(kind, unitId, number));
    // The grid is reset even when the read fails or finds no lines, so a failed load leaves an
    // empty grid rather than the previous paper.
    TMVars::ResetStringGrid(grid);
    if (!opened || !lines.isOpen() || lines.recordCount() == 0)
        return false;
    // The grid gets one more row than there are lines; for example, a paper of 4 lines gives 5
    // rows.
    grid->setRowCount(lines.recordCount() + 1);
    // The head fields below are read from the first line.
    lines.first();
    const bool order = isOrder(kind);
    head.paperNo->button()->setToolTip(order ? QStringLiteral("点击浏览采购订单详情")
                                             : QStringLiteral("点击浏览供应商回执单详情"));
    head.paperNo->setText(lines.text(order ? "InDent_No" : "Receipt_No").trimmed());
    head.supplier->setText(lines.text("SupplierCom_ID").trimmed());
    // The free supplier name is set only when SysModel is 1.
    if (TSysPara.SysModel == 1)
        head.supplierName->setText(lines.text("SupplierCom_Name").trimmed());
    head.handler->setText(lines.text("Handle_Man").trimmed());
    // With HandleManIsOpr "Y" the handler edit is disabled, though it still shows the paper's
    // handler.
    if (TSysPara.HandleManIsOpr.trimmed() == QLatin1String("Y"))
        head.handler->setEnabled(false);
    // The average tax rate comes from a separate query over the base table and is shown in
    // quantity format.
    head.taxRate->setEditText(
        TMVars::FormatQuantity(TMVars::QueryScalarText(BuildPaperAverageTaxSql(kind, unitId, number))));
    return true;
}

void BrowseLinkedPaper(paper::Kind kind, const QString& unitId, const QString& number) {
    if (!TDBVar::CheckRight("BR"))
        return;
    try {
        // The dataset is its own, so the caller's lines and their position are untouched.
        db::Dataset query(TMVars::state().Connection);
        query.setSql(BuildPaperBrowseSql(kind, unitId, number));
        if (!query.open())
            return;
        if (isOrder(kind))
            TDBVar::OpenPurchaseOrder(query, nullptr, '0');
        else
            TDBVar::OpenSupplierReceipt(query, nullptr, '0');
    } catch (const std::exception&) {
        // A paper that cannot be shown leaves the bill as it is.
    }
}

} // namespace purchasing
