/*
 * Opens saved stock-in bills, supplier receipts and purchase orders in their entry forms. Each
 * opener builds an OpenerFrame from the caller's dataset, grid and mode letter. It runs its
 * refusal checks, then calls f.create(), fills the header and sets controls from the TSysPara
 * switches. It then loads the lines by current unit and bill number, fills the derived cells and
 * asks the form's port to recompute its sums. It ends with runAndRelocate. The browse helpers open
 * their own dataset and pass it on with a null grid and mode '0'.
 */
#include "documents/BillEntry/Openers.h"

#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillEntry/EntryPorts.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "shell/rights/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>

#include <cmath>

namespace TDBVar {

namespace {

using opener::Format;

// Quoted current unit ID; every query in this file filters on it, so only the unit in use is read.
QString inUnit() {
    return db::quote(state().CurComUnit_ID);
}

// Exact, case-sensitive comparison, so an operator ID such as "admin" does not count.
bool inAdmin() {
    return TsOperator.Operator_ID == QLatin1String("ADMIN");
}

// Reads the first column of the query's first row as text and converts it to a number.
double inNumber(const QString& sql) {
    return TMVars::TextToFloat(TMVars::QueryScalarText(sql));
}

// Reads the first entry of the shared row list that QueryRowToList has just filled, so the two
// calls must stay together with no other query in between.
QString inFirstValue(const QString& sql) {
    TMVars::QueryRowToList(sql);
    return TMVars::state().RowValues.value(0);
}

// A restriction the operator holds; never for ADMIN.
bool inRestricted(const QString& code) {
    return !inAdmin() && CheckRight(code);
}

// The audit fields of a bill under auditing: values, the state item, and the
// lookup buttons that only an audit of a decided bill offers.
void fillAuditFields(OpenerFrame& f) {
    f.setText("eAudit_Man", f.row("Audit_Man"));
    f.setText("eAudit_Date", f.row("Audit_Date"));
    const QString state = f.row("Audit_State").trimmed();
    // The first literal state maps to item 0, the second to 1, and anything else, blank included,
    // to 2; an item below 2 counts as a decided audit.
    const int item = state == "通过" ? 0 : state == "不通过" ? 1 : 2;
    if (auto* combo = qobject_cast<QComboBox*>(f.control("eAudit_State")))
        combo->setCurrentIndex(item);
    // Only mode 'V' with a decided state can unlock anything; for example, a blank state gives
    // item 2 and both lookups stay off.
    const bool decided = f.mode == 'V' && item < 2;
    // Each field has its own switch, and the lookup button and the edit share that flag, so they
    // always agree.
    const bool man = decided && TSysPara.AuditManEdit == "Y";
    const bool date = decided && TSysPara.AuditDateEdit == "Y";
    f.setLookupButton("eAudit_Man", man);
    f.setLookupButton("eAudit_Date", date);
    f.enable("eAudit_Man", man);
    f.enable("eAudit_Date", date);
}

void showAuditLabels(OpenerFrame& f, bool visible) {
    for (const char* name : {"lAudit_Man", "eAudit_Man", "lAudit_Date", "eAudit_Date"})
        f.show(name, visible);
}

// The barcode cell for record r comes from SelfDef_No when SelfNoOnScan is Y, otherwise from
// Bar_No.
QString barcodeOf(const db::Dataset& lines, int r) {
    return lines.textAt(r, lines.fieldIndex(TSysPara.SelfNoOnScan == "Y" ? "SelfDef_No" : "Bar_No"));
}

} // namespace

bool NothingOwed(double balance) {
    // Strict less-than: 0.0000005 counts as nothing owed, 0.000001 does not.
    return std::fabs(balance) < 0.000001;
}

void OpenStockInBill(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    // Every refusal below returns before f.create(), so a refused bill never gets a form.
    OpenerFrame f("OpenStockInBill", query, grid, mode);
    if (!f.hasRow())
        return;
    // Taken from the cursor row because the refusal queries run before the frame has its own
    // number.
    const QString billNo = db::quote(f.row("InWare_No"));
    // Modes E and F both count as changes for the two settlement checks.
    const bool changing = mode == 'E' || mode == 'F';
    if (!CheckOwnRecordRight(f.row("Input_Man")))
        return;
    // A bill of the supplier code qch001 opens only with right VK; once open, its supplier fields
    // and print buttons are locked further down.
    if (f.row("Supplier_Com").trimmed() == "qch001" && !CheckRight("VK"))
        return;
    const QString kindName = f.row("iBillType_Name");
    if (mode == 'E' && kindName == "调拨入库单") {
        TMVars::ShowInfo("此单据是库间调拨时自动生成的，不能修改，只能浏览，如需修改请修改出库的库间调拨单");
        return;
    }
    if (mode == 'E' && kindName == "配货入库单") {
        TMVars::ShowInfo("此单据是分店配货时自动生成的，不能修改，只能浏览，如需修改请修改出库的分店配货单");
        return;
    }
    // With AccDefAmt on, any supplier payment applied to this bill blocks a change; a total of
    // 0.0000003 still counts as unpaid.
    if (changing && TSysPara.AccDefAmt == "Y" &&
        !NothingOwed(inNumber(" select sum(pReal_Amt) from aSupplierPay where ComUnit_ID=" + inUnit() +
                              " and InListNo=" + billNo + " "))) {
        TMVars::ShowInfo("此单据已被财务结算，不能修改！");
        return;
    }
    // An operator under Y0 may not change a bill whose first-line balance, Should_Amt minus
    // Real_Amt, is within a millionth of zero.
    if (changing && inRestricted("Y0") &&
        NothingOwed(inNumber("select Should_Amt-Real_Amt from aAuditor where aOrder_ID=1 and ComUnit_ID=" +
                             inUnit() + " and Should_Amt>0 and InWare_No=" + billNo + " "))) {
        TMVars::ShowWarning("帐已结清，不能修改！");
        return;
    }

    if (!f.create())
        return;
    // The port may be null, so every later use checks it.
    auto* port = f.port<InMemoPort>();
    f.show("NChangeStore", TSysPara.MutiStoreIn == "Y");
    // The store switch may be shown, but this opener never enables it.
    f.enable("NChangeStore", false);
    f.applyFace();
    if (mode == 'E')
        f.show("NInvoiceNum", TSysPara.SaleInvoiceNum == "Y");
    if (mode == 'C') {
        // Only mode C widens the old-price column, and only when both the grid and the column
        // exist.
        const int target = f.column("colOldIn_Price");
        if (f.entryGrid && target >= 0)
            f.entryGrid->setColWidth(target, 90);
    }

    // The linked paper: the receipt wins over the order.
    for (const auto& [column, label] :
         {std::pair<QString, QString>{"Indent_No", "采购订单"}, {"Receipt_No", "供应商回执单"}}) {
        // A link column that is empty is skipped, so the paper panels appear only when a linked
        // number exists.
        if (f.row(column).isEmpty())
            continue;
        f.setText("lPaper_No", label);
        f.setText("ePaper_No", f.row(column));
        f.show("pPaper", true);
        f.show("pPaperAudit", true);
    }
    showAuditLabels(f, TSysPara.Need_InAudit == "Y");
    // A non-empty head-out number adds a note to the title and keeps the supplier fields locked.
    const QString headOut = f.row("HeadOutBase_No").trimmed();
    if (!headOut.isEmpty())
        f.form->setWindowTitle(f.form->windowTitle() +
                               "       注：此单据是供应商出库时自动生成的，供应商出库单号为：" + headOut);
    f.fillHeader();
    // Without audit, the audit lookup buttons are turned off instead of being filled.
    if (TSysPara.Need_InAudit == "Y")
        fillAuditFields(f);
    else {
        f.setLookupButton("eAudit_Man", false);
        f.setLookupButton("eAudit_Date", false);
    }
    if (TSysPara.SysModel == 1)
        f.setText("mSupplier_Com", f.row("SupplierCom_Name"));
    // Supplier and store stay editable only in mode E, and only for bills with no head-out or head
    // bill number; later steps can only turn them off.
    const bool supplierFree = headOut.isEmpty() && f.row("Head_No").trimmed().isEmpty() && mode == 'E';
    for (const char* name : {"eSupplier_Com", "mSupplier_Com", "eStorePos_ID"})
        f.enable(name, supplierFree);
    if (TSysPara.HandleManIsOpr == "Y")
        f.enable("eIn_Name", false);
    const QString number = db::quote(f.number);
    // The tax rate shown is the average over all lines of this bill, queried only when its edit is
    // visible.
    if (f.shown("eTax_Rate"))
        f.setText("eTax_Rate", TMVars::FormatQuantity(TMVars::QueryScalarText(
                                   "select avg(Tax_Rate) from aAuditor where ComUnit_ID = " + inUnit() +
                                   " and InWare_No=" + number + " ")));

    f.hideColumn("colHave_Num");
    if (TSysPara.ScanBar != "Y")
        f.hideColumn("colBar_No");
    // If the lines fail to load, the opener stops before the form is run.
    if (!f.loadLines("select * from V_aAuditor where ComUnit_ID = " + inUnit() + " and InWare_No=" + number +
                     " "))
        return;
    const db::Dataset& lines = f.lines();
    // The header's store, amount mode and bill type come from the first line; a bill with no lines
    // leaves them as filled.
    if (lines.recordCount() > 0) {
        f.setText("eStorePos_ID", TMVars::BlankZeroText(lines.textAt(0, lines.fieldIndex("StorePos_ID"))));
        f.setText("eAmtMode_ID", lines.textAt(0, lines.fieldIndex("AmtMode_ID")));
        if (port)
            port->InBillType = TMVars::LookupFieldByKey("iBillType_Name", "iBillType_ID", "ciBillType",
                                                        lines.textAt(0, lines.fieldIndex("iBillType_Name")));
    }
    // Barcode cells are written only while the barcode column still has width.
    const bool barcode = f.columnWidth("colBar_No") > 0;
    // Grid row r + 1 holds dataset record r.
    for (int r = 0; r < lines.recordCount(); ++r) {
        if (barcode)
            f.setCell("colBar_No", r + 1, barcodeOf(lines, r));
        // The old quantity keeps the quantity as loaded, before any edit.
        f.setCell("colOldIn_Num", r + 1, f.cell("colIn_Num", r + 1));
        // Lines whose Head_No starts with TJ show their stored OldIn_Price; all others copy the
        // current unit price.
        const bool repriced = lines.textAt(r, lines.fieldIndex("Head_No")).startsWith("TJ");
        f.setCell("colOldIn_Price", r + 1,
                  repriced ? TMVars::FormatAmount(lines.valueAt(r, lines.fieldIndex("OldIn_Price")))
                           : f.cell("colUnit_Price", r + 1));
        // The store is locked as soon as any line's Out_Num text differs from "0".
        if (f.enabled("eStorePos_ID") && lines.textAt(r, lines.fieldIndex("Out_Num")) != "0")
            f.enable("eStorePos_ID", false);
    }
    f.hideCostColumns("colUnit_Price", "colIn_Amt");
    // Sums are recomputed only after every cell has been filled.
    if (port)
        port->CacuInSum();
    // The paid amount is the sum of Real_Amt on the bill's first line, aOrder_ID 1.
    f.setText("eReal_Amt", TMVars::FormatAmount(
                               inFirstValue(" select sum(Real_Amt) from aAuditor where InWare_No=" + number +
                                            " and ComUnit_ID=" + inUnit() + " and aOrder_ID=1 ")));
    // The date as opened is kept on the port after the header fill.
    if (port)
        port->OldIn_Date = f.text("eIn_Date");
    // This test reads the form's supplier text, not the cursor row.
    if (f.text("eSupplier_Com").trimmed() == "qch001") {
        f.show("btnPrintIn", false);
        f.show("btnQuickPrint", false);
        f.setLookupButton("eSupplier_Com", false);
        f.setReadOnly("eSupplier_Com", true);
        f.enable("eSupplier_Com", false);
        f.enable("mSupplier_Com", false);
    }
    // With AccDefAmt on, only ADMIN can change the date; right WA below also locks it.
    if (TSysPara.AccDefAmt == "Y" && !inAdmin())
        f.enable("eIn_Date", false);
    // A linked paper number locks store and supplier, whatever was enabled before.
    if (!f.text("ePaper_No").isEmpty())
        for (const char* name : {"eStorePos_ID", "eSupplier_Com", "mSupplier_Com"})
            f.enable(name, false);
    f.form->sizeForOpener(0);
    f.hideColumn("colLowest_Price");
    if (inRestricted("WA"))
        f.enable("eIn_Date", false);
    f.runAndRelocate();
}

namespace {

// The supplier receipt and the purchase order, plain or turned into stock-in.
void openPaperDocument(const QString& opener, db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f(opener, query, grid, mode);
    if (!f.hasRow())
        return;
    // The prefix picks the columns, tables and views: a receipt uses Receipt_No, aReceipt and
    // V_aReceipt, an order uses InDent_No, aInDent and V_aInDent.
    const bool receipt = f.contract.formClass == "TReceipt_F";
    const bool forStockIn = opener.endsWith("ForStockIn");
    const QString prefix = receipt ? "Receipt" : "InDent";
    // The order-to-stock-in conversion checks the own-data rule in every mode.
    if ((mode == 'E' || (forStockIn && !receipt)) && !CheckOwnRecordRight(f.row("Input_Man")))
        return;
    if (!f.create())
        return;
    if (forStockIn)
        f.setText("btnOK", "入库&S");
    f.applyFace();
    // In a plain open in mode E, a document still in the literal state shown lets its number be
    // edited; any other state locks the supplier instead.
    if (mode == 'E' && !forStockIn) {
        if (f.row(prefix + "_State").trimmed() == "未入库")
            f.setReadOnly("e" + prefix + "_No", false);
        else
            f.enable("eSupplierCom_ID", false);
    }
    // A plain receipt shows its linked order number, and the panels appear only when that number
    // is not blank.
    if (receipt && !forStockIn) {
        f.setText("ePaper_No", f.row("Indent_No"));
        if (!f.row("Indent_No").trimmed().isEmpty()) {
            f.show("pPaper", true);
            f.show("pPaperAudit", true);
            f.enable("ePaper_No", true);
        }
    }
    f.fillHeader();
    // The old numbers go to the ports only on plain opens; a stock-in conversion leaves them
    // unset.
    if (!forStockIn) {
        if (auto* port = f.port<ReceiptPort>(); port && receipt)
            port->OldReceiptNo = f.number;
        if (auto* port = f.port<InDentPort>(); port && !receipt)
            port->OldInDentNo = f.number;
    }
    if (TSysPara.SysModel == 1)
        f.setText("mSupplier_Com", f.row("SupplierCom_Name"));
    if (TSysPara.HandleManIsOpr == "Y")
        f.enable("eHandle_Man", false);
    const QString number = db::quote(f.number);
    const QString table = receipt ? "aReceipt" : "aInDent";
    f.setText("eTax_Rate", TMVars::FormatQuantity(TMVars::QueryScalarText(
                               "select avg(Tax_Rate) from " + table + " where ComUnit_ID = " + inUnit() +
                               " and " + prefix + "_No=" + number + " ")));
    // In a stock-in conversion the entry columns get width 60, then each is hidden by its View
    // switch; an order also always hides its barcode.
    if (forStockIn) {
        for (const char* name : {"colThis_Num", "colBatch_No", "colCreate_Date", "colValid_Date"}) {
            const int target = f.column(name);
            if (f.entryGrid && target >= 0)
                f.entryGrid->setColWidth(target, 60);
        }
        if (TSysPara.ViewBatch_No != "Y")
            f.hideColumn("colBatch_No");
        if (TSysPara.ViewCreate_Date != "Y")
            f.hideColumn("colCreate_Date");
        if (TSysPara.ViewValid_Date != "Y")
            f.hideColumn("colValid_Date");
        if (!receipt)
            f.hideColumn("colBar_No");
    } else if (TSysPara.ScanBar != "Y") {
        f.hideColumn("colBar_No");
    }
    if (!f.loadLines("select * from V_a" + prefix + " where ComUnit_ID = " + inUnit() + " and " + prefix +
                     "_No=" + number + " "))
        return;
    const db::Dataset& lines = f.lines();
    // Barcodes are filled only on plain opens.
    const bool barcode = !forStockIn && f.columnWidth("colBar_No") > 0;
    for (int r = 0; r < lines.recordCount(); ++r) {
        if (barcode)
            f.setCell("colBar_No", r + 1, barcodeOf(lines, r));
        // Only a plain order shows the stock of each line's material in that line's store.
        if (!receipt && !forStockIn)
            f.setCell("colStock_Num", r + 1,
                      GetStockNum(f.cell("colMaterial_ID", r + 1), f.cell("colStorePos_ID", r + 1)));
    }
    f.hideCostColumns("colUnit_Price", "colIn_Amt");
    if (auto* port = f.port<ReceiptPort>(); port && receipt)
        port->CacuReceiptSum();
    if (auto* port = f.port<InDentPort>(); port && !receipt)
        port->CacuInDentSum();
    f.form->sizeForOpener(1);
    // A conversion starts the cursor in the quantity-to-stock-in column.
    if (forStockIn)
        f.setCurrentColumn("colThis_Num");
    f.hideColumn("colLowestIn_Price");
    f.runAndRelocate();
}

} // namespace

void OpenSupplierReceipt(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaperDocument("OpenSupplierReceipt", query, grid, mode);
}

void OpenSupplierReceiptForStockIn(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaperDocument("OpenSupplierReceiptForStockIn", query, grid, mode);
}

void OpenPurchaseOrder(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaperDocument("OpenPurchaseOrder", query, grid, mode);
}

void OpenPurchaseOrderForStockIn(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaperDocument("OpenPurchaseOrderForStockIn", query, grid, mode);
}

namespace {

void browseBill(const QString& view, const QString& numberColumn, const QString& billNo,
                void (*open)(db::Dataset&, grid::DataGrid*, QChar)) {
    db::Dataset query;
    if (!TMVars::OpenQuery(query, "select * from " + view + " where ComUnit_ID = " + inUnit() + " and " +
                                      numberColumn + "=" + db::quote(billNo) + " "))
        return;
    open(query, nullptr, '0');
}

} // namespace

void BrowseStockInBill(const QString& billNo) {
    browseBill("V_aAuditor", "InWare_No", billNo, OpenStockInBill);
}

void BrowseStockOutBill(const QString& billNo) {
    browseBill("V_aOutMemo", "OutBase_No", billNo, OpenStockOutBill);
}

} // namespace TDBVar
