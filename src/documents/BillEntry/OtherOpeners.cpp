/*
 * Opens payment entries, stock checks, drug care records, goods flow bills, repair settlements and
 * orders, quotations, hold slips, sales contracts and medical recipes in their entry forms. Most
 * follow the same OpenerFrame sequence: refusal checks, f.create(), face, header, lines keyed by
 * current unit and number, port sums, then runAndRelocate. The payment opener rebuilds the applied
 * rows into a checked tree. It also builds the update statements that take those amounts back from
 * their bills and gives them to the port. The goods flow opener runs the form and relocates by
 * period itself. NewRepairOrder builds a fresh form directly instead of opening a saved one.
 */
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillEntry/EntryPorts.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "shell/rights/Rights.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>

namespace TDBVar {

namespace {

// Quoted current unit ID, used in every unit filter below.
QString docUnit() {
    return db::quote(state().CurComUnit_ID);
}

// Exact, case-sensitive comparison with ADMIN.
bool docAdmin() {
    return TsOperator.Operator_ID == QLatin1String("ADMIN");
}

// The statement of a document's lines: every column of its view for the unit
// and the number.
QString linesSql(const QString& view, const QString& column, const QString& number, bool byRow = false) {
    // For example, linesSql("V_aCheck", "Chk_No", n) selects every V_aCheck row of the unit whose
    // Chk_No equals db::quote(n); byRow adds "order by RowNo".
    return "select * from " + view + " where ComUnit_ID = " + docUnit() + " and " + column + "=" +
           db::quote(number) + " " + (byRow ? "order by RowNo " : "");
}

// The width of the screen less one, keeping the designed height.
void widenKeepingHeight(OpenerFrame& f) {
    const QScreen* screen = BillEntryForm::openerScreen();
    // With no screen the width becomes -1.
    f.form->resize((screen ? screen->geometry().width() : 0) - 1, f.form->height());
}

// Applied receipts and payments: each saved row becomes a grid row, a ticked
// node of the bills it was applied to, and the statement that takes its
// amount back from that bill.
struct PaymentShape {
    // True for client receipts, false for supplier payments; each member picks the matching column
    // or word from it.
    bool client;
    QString grid() const { return "StringGrid1"; }
    QString billColumn() const { return client ? "OutListNo" : "InListNo"; }
    QString amountColumn() const { return client ? "sReal_Amt" : "pReal_Amt"; }
    QString dateColumn() const { return client ? "sGet_Date" : "sPay_Date"; }
    QString advanceWord() const { return client ? "预收款" : "预付款"; }
};

void openPaymentEntry(const QString& opener, db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f(opener, query, grid, mode);
    if (!f.hasRow())
        return;
    // The client or supplier shape is decided by the opener name alone.
    const PaymentShape shape{opener == "OpenClientPaymentEntry"};
    if (mode == 'E' && !CheckOwnRecordRight(f.row("Input_Man")))
        return;
    if (!f.create())
        return;
    f.applyFace();
    f.fillHeader();
    // The applied total starts at this entry's sum, and the remainder is cleared.
    f.setText("eHaveSum", f.text("eThisSum"));
    f.setText("eRemainSum", QString());
    QString reverseSql;
    const QString number = f.number;
    if (auto* port = f.port<SupplyInPort>(); port && shape.client)
        port->OldComeNo = number;
    if (auto* port = f.port<GoAmtPort>(); port && !shape.client)
        port->OldGoNo = number;
    const QString table = shape.client ? "aShouldGet" : "aSupplierPay";
    const QString key = shape.client ? "ComeNo" : "GoNo";
    // The saved rows come from aShouldGet by ComeNo for clients, or from aSupplierPay by GoNo for
    // suppliers.
    if (!f.loadLines("select a.* from " + table + " a where a.ComUnit_ID = " + docUnit() + " and a." + key +
                     "=" + db::quote(number) + " "))
        return;
    f.enable("btnOK", true);
    int extraHeight = 0;
    const db::Dataset rows = f.lines();
    auto* tree = qobject_cast<QTreeWidget*>(f.control("dxTreeList1"));
    // Maps a tree column name to its index in dxTreeList1.
    const auto treeColumn = [&](const char* name) { return f.form->gridColumn("dxTreeList1", name); };
    const QString advanceType = shape.client ? "4" : "5";
    for (int r = 0; r < rows.recordCount(); ++r) {
        const auto value = [&](const QString& column) { return rows.textAt(r, rows.fieldIndex(column)); };
        const QString bill = value(shape.billColumn());
        // A bill number of -1 shows the advance word in the grid instead of a number.
        if (bill.trimmed() == "-1")
            f.setCell("col" + shape.billColumn(), r + 1, shape.advanceWord());
        if (tree) {
            auto* node = new QTreeWidgetItem(tree);
            node->setText(treeColumn("Mark"), "True");
            node->setCheckState(treeColumn("Mark"), Qt::Checked);
            // An advance row, type 4 for clients or 5 for suppliers, takes its date and handler
            // from the row itself and reserves 106 extra pixels; any other row looks up its bill's
            // first-line date and input man.
            if (value(shape.client ? "EarnType_ID" : "PayType_ID") == advanceType) {
                node->setText(treeColumn("OutBase_No"), shape.advanceWord());
                node->setText(treeColumn("PerOut_Date"), value(shape.dateColumn()));
                node->setText(treeColumn("Input_Man"), value("HandleMan"));
                extraHeight = 106;
            } else {
                node->setText(treeColumn("OutBase_No"), bill);
                const QStringList found =
                    shape.client
                        ? TMVars::QueryRow("select PerOut_Date,Input_Man from aOutMemo where ComUnit_ID=" +
                                           docUnit() + " and OutBase_No=" + db::quote(bill) + " and RowNo=1")
                        : TMVars::QueryRow(
                              "select In_Date,Input_Man from aAuditor where ComUnit_ID=" + docUnit() +
                              " and InWare_No=" + db::quote(bill) + " and aOrder_ID=1");
                node->setText(treeColumn("PerOut_Date"), found.value(0));
                node->setText(treeColumn("Input_Man"), found.value(1));
                if (shape.client)
                    node->setText(treeColumn("Sale_InvoiceNo"), GetBillInvoiceNumbers(bill));
            }
            if (shape.client)
                node->setText(treeColumn("Co_Seller"), value("Cs_Seller"));
            node->setText(treeColumn("Owe_Amt"), value(shape.amountColumn()));
        }
        // Written with up to 15 significant digits so the reversal subtracts the saved value; for
        // example, "12.5" becomes 12.5.
        const QString amount = QString::number(TMVars::TextToFloat(value(shape.amountColumn())), 'g', 15);
        // One update per saved row is appended, each ended by the dialect's statement separator;
        // advance rows are included with their own bill number.
        reverseSql += shape.client
                          ? " update aOutMemo set OReal_Amt=OReal_Amt-(" + amount +
                                ") where OutBase_No =" + db::quote(bill) + " and ComUnit_ID=" + docUnit() +
                                " and RowNo=1 " + TSQLLang.StmtSeparator
                          : " update aAuditor set Real_Amt=Real_Amt-(" + amount +
                                ") where InWare_No =" + db::quote(bill) + " and ComUnit_ID=" + docUnit() +
                                " and aOrder_ID=1 " + TSQLLang.StmtSeparator;
    }
    if (auto* port = f.port<SupplyInPort>(); port && shape.client)
        port->ReverseSql = reverseSql;
    if (auto* port = f.port<GoAmtPort>(); port && !shape.client)
        port->ReverseSql = reverseSql;
    if (auto* out = qobject_cast<QWidget*>(f.control("pOut"))) {
        // With more than two rows the panel height is 18 per row plus 98, and 106 more if any row
        // is an advance, clamped to 188..300; for example, 5 rows with an advance give 294, and 10
        // rows with an advance give 300.
        int height = out->height();
        if (rows.recordCount() > 2)
            height = 18 * rows.recordCount() + 98;
        height += extraHeight;
        out->resize(out->width(), qBound(188, height, 300));
    }
    // An entry with no applied rows lets the applied total be typed.
    if (rows.recordCount() == 0)
        f.setReadOnly("eHaveSum", false);
    f.form->sizeForOpener(1);
    // The party of the entry cannot be changed.
    f.enable(shape.client ? "eClient_ID2" : "eSupplierCom_ID", false);
    f.runAndRelocate();
}

// The quotation, reservation and contract: their shared header and lines.
void openSalesPaper(const QString& opener, db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f(opener, query, grid, mode);
    if (!f.hasRow())
        return;
    if (mode == 'E' && !CheckOwnRecordRight(f.row("Input_Man")))
        return;
    if (!f.create())
        return;
    // The prefix is the number column without its last three characters; for example, Pact_No
    // gives Pact, and likewise Price and Hold.
    const QString prefix = f.contract.numberColumn.chopped(3);
    f.applyFace();
    if (prefix == "Pact" && mode == 'E' && TSysPara.PactFmtClient == "Y" && !docAdmin())
        for (const char* name : {"eClientType_ID", "eClient_ID2", "mClient_Name"})
            f.enable(name, false);
    f.fillHeader();
    if (TSysPara.SysModel == 1) {
        f.setText("mClient_Name", f.row("Client_Name"));
        if (prefix == "Pact")
            f.setText("mSupplier_Com", f.row("SupplierCom_Name"));
    }
    if (TSysPara.HandleManIsOpr == "Y")
        f.enable(prefix == "Price" ? "ePrice_Name" : "eDuty_Name", false);
    // Business type 5 cannot be changed once saved.
    if (f.text("eoBizType_ID") == "5")
        f.enable("eoBizType_ID", false);
    // A contract numbered by its buyer keeps that buyer; only ADMIN may move it.
    if (prefix == "Pact" && mode == 'E' && TSysPara.PactFmtClient == "Y" &&
        TsOperator.Operator_ID.compare("ADMIN", Qt::CaseInsensitive) != 0)
        for (const char* name : {"eClientType_ID", "eClient_ID2", "mClient_Name"})
            f.enable(name, false);
    // Any prefix other than Price or Hold reads V_aPact.
    const QString view = prefix == "Price" ? "V_aOutPrice" : prefix == "Hold" ? "V_aHold" : "V_aPact";
    f.setText("eTotalOut_Agio", TMVars::FormatQuantity(TMVars::QueryScalarText(
                                    "select avg(Out_Agio) from " + view + " where ComUnit_ID = " + docUnit() +
                                    " and " + prefix + "_No=" + db::quote(f.number) + " ")));
    if (TSysPara.ScanBar != "Y")
        f.hideColumn("colBar_No");
    if (!f.loadLines(linesSql(view, prefix + "_No", f.number, true)))
        return;
    const db::Dataset& rows = f.lines();
    const bool barcode = f.columnWidth("colBar_No") > 0;
    // Hold slips count stock in their own store; the other kinds pass an empty store.
    const QString store = prefix == "Hold" ? f.text("eStorePos_ID") : QString();
    for (int r = 0; r < rows.recordCount(); ++r) {
        if (barcode)
            f.setCell(
                "colBar_No", r + 1,
                rows.textAt(r, rows.fieldIndex(TSysPara.SelfNoOnScan == "Y" ? "SelfDef_No" : "Bar_No")));
        f.setCell("colStock_Num", r + 1,
                  TMVars::FormatQuantity(GetStockNum(rows.textAt(r, rows.fieldIndex("Material_ID")), store)));
    }
    // Without P2 the price and amount columns are hidden; without P5 the discount column is
    // hidden.
    if (!TsOperator.P2)
        for (const char* name : {"colRetail_Price", "colUnitPrice", "colAmt"})
            f.hideColumn(name);
    if (!TsOperator.P5)
        f.hideColumn("colOut_Agio");
    // Each port sums only for its own prefix, so a mismatched port is left untouched.
    if (auto* port = f.port<OutPricePort>(); port && prefix == "Price")
        port->CacuPriceSum();
    if (auto* port = f.port<HoldPort>(); port && prefix == "Hold")
        port->CacuHoldSum();
    if (auto* port = f.port<PactPort>(); port && prefix == "Pact")
        port->CacuPactSum();
    f.form->sizeForOpener(1);
    // A hold slip's date cannot be changed.
    if (prefix == "Hold")
        f.enable("eHold_Date", false);
    f.runAndRelocate();
}

} // namespace

void OpenStockCheckBill(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenStockCheckBill", query, grid, mode);
    // A missing row or a failed create both end the opener before anything is shown.
    if (!f.hasRow() || !f.create())
        return;
    f.applyFace();
    f.show("lHisKC", false);
    f.fillHeader();
    if (TSysPara.ScanBar != "Y")
        f.hideColumn("colBar_No");
    if (!f.loadLines(linesSql("V_aCheck", "Chk_No", f.number)))
        return;
    const db::Dataset& rows = f.lines();
    for (int r = 0; r < rows.recordCount(); ++r) {
        // Batch and valid-date cells are filled only under their own switches.
        if (TSysPara.ListByBatNo == "Y")
            f.setCell("colBatch_No", r + 1, rows.textAt(r, rows.fieldIndex("Batch_No")));
        if (TSysPara.ChkValidDate == "Y")
            f.setCell("colValid_Date", r + 1, rows.textAt(r, rows.fieldIndex("Valid_Date")));
    }
    if (auto* port = f.port<ChkInPort>())
        port->CacuCheckSum();
    widenKeepingHeight(f);
    f.enable("eStorePos_ID", false);
    f.runAndRelocate();
}

void OpenDrugCareRecord(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenDrugCareRecord", query, grid, mode);
    if (!f.hasRow() || !f.create())
        return;
    f.applyFace();
    f.fillHeader();
    f.enable("eStorePos_ID", false);
    f.hideColumn("colBar_No");
    if (!f.loadLines(linesSql("V_gMediCare", "Care_No", f.number)))
        return;
    const db::Dataset& rows = f.lines();
    // The header remark comes from the first line.
    if (rows.recordCount() > 0)
        f.setText("eRemark", rows.textAt(0, rows.fieldIndex("Remark")));
    if (auto* port = f.port<MediCarePort>())
        port->CacuCareSum();
    widenKeepingHeight(f);
    f.runAndRelocate();
}

void OpenGoodsFlowBill(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenGoodsFlowBill", query, grid, mode);
    if (!f.hasRow() || !f.create())
        return;
    f.applyFace();
    // Outside mode E the entry grid's tooltip is cleared.
    if (mode != 'E' && f.entryGrid)
        f.entryGrid->setToolTip(QString());
    f.fillHeader();
    const QString year = f.text("eYear");
    const QString month = f.text("eMonth");
    auto* port = f.port<MateFlowPort>();
    if (port) {
        // The period pads a single-digit month; for example, month "7" gives "<year>-07", while
        // "11" stays as it is.
        port->FlowPeriod = year + "-" + (month.size() == 1 ? "0" + month : month);
        port->LoadFlowRows('A');
        port->CacuFlowSum();
    }
    widenKeepingHeight(f);
    // BillSaved is cleared before the modal run, and the relocate uses the year and month read
    // before it.
    BillSaved = false;
    f.runModal();
    f.relocate({"Flow_Year", "Flow_Month"}, {year, month});
}

void OpenClientPaymentEntry(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaymentEntry("OpenClientPaymentEntry", query, grid, mode);
}

void OpenSupplierPaymentEntry(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openPaymentEntry("OpenSupplierPaymentEntry", query, grid, mode);
}

void OpenRepairSettlement(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenRepairSettlement", query, grid, mode);
    if (!f.hasRow())
        return;
    // With AccDefAmt on, mode E is refused once any client receipt is applied to this settlement's
    // OutBase_No.
    if (mode == 'E' && TSysPara.AccDefAmt == "Y" &&
        !NothingOwed(TMVars::TextToFloat(
            TMVars::QueryScalarText(" select sum(sReal_Amt) from aShouldGet where ComUnit_ID=" + docUnit() +
                                    " and OutListNo=" + db::quote(f.row("OutBase_No")) + " ")))) {
        TMVars::ShowInfo("此单据已被财务结算，不能修改！");
        return;
    }
    // Cleared before create, so a refusal above leaves it as it was.
    BillSaved = false;
    if (!f.create())
        return;
    if (TSysPara.Settle_Vis != "Y") {
        f.show("btnInsert", false);
        f.show("btnDelete", false);
    }
    f.applyFace();
    f.fillHeader();
    // After the header fill, the frame's number is replaced by the trimmed OutBase_No for the
    // settlement load and the relocate.
    f.number = f.row("OutBase_No").trimmed();
    if (auto* port = f.port<CarSettlePort>())
        port->LoadCarFixToSettle('E');
    f.form->sizeForOpener(1);
    if (TSysPara.AccDefAmt == "Y" && !docAdmin())
        f.enable("eSettle_Date", false);
    f.runAndRelocate();
}

void OpenQuotation(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openSalesPaper("OpenQuotation", query, grid, mode);
}

void OpenHoldSlip(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openSalesPaper("OpenHoldSlip", query, grid, mode);
}

void OpenSalesContract(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    openSalesPaper("OpenSalesContract", query, grid, mode);
}

void OpenRepairOrder(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    // Cleared before the frame is built, so it is reset even when the open fails.
    BillSaved = false;
    OpenerFrame f("OpenRepairOrder", query, grid, mode);
    if (!f.hasRow() || !f.create())
        return;
    f.applyFace();
    f.fillHeader();
    // The frame number becomes the trimmed Fix_ID, which keys the lines and the port's old values.
    f.number = f.row("Fix_ID").trimmed();
    f.show("eCurState", true);
    auto* port = f.port<CarFixPort>();
    if (port) {
        port->OldFix_ID = f.number;
        port->OldSendCar_Man = f.text("eSendCar_Man");
    }
    if (!f.loadLines(linesSql("V_bCarSubFix", "Fix_ID", f.number, true)))
        return;
    const db::Dataset& rows = f.lines();
    if (rows.recordCount() > 0) {
        f.setText("eClientType_ID", rows.textAt(0, rows.fieldIndex("ClientType_ID")));
        f.setText("eFixMode_ID", TMVars::BlankZeroText(rows.textAt(0, rows.fieldIndex("FixMode_ID"))));
        if (port)
            port->SetAttachmentChecks(rows.textAt(0, rows.fieldIndex("FollowSlave")));
    }
    const QString typeName = f.text("eClientType_Name");
    // The client-type lookup is turned off when ClientFixNo is on, when BigFixNo is on and the
    // type name contains the first literal, or whenever it contains the second.
    if (TSysPara.ClientFixNo == "Y" || (TSysPara.BigFixNo == "Y" && typeName.contains("大车")) ||
        typeName.contains("租赁"))
        f.setLookupButton("eClientType_ID", false);
    if (port)
        port->CacuWorkFee();
    f.runAndRelocate();
}

void NewRepairOrder() {
    if (!CheckRight("BX"))
        return;
    // The form is made by class name; if the result is not a BillEntryForm, reportNotInstalled is
    // shown and nothing opens.
    std::unique_ptr<ui::Form> made = bindings().forms.create("TCarFix_F");
    auto* form = dynamic_cast<BillEntryForm*>(made.get());
    if (!form) {
        reportNotInstalled();
        return;
    }
    // The form is parented to the main window as a separate window.
    if (auto* main = dynamic_cast<QWidget*>(mainWindow()))
        form->setParent(main, Qt::Window);
    form->setWindowTitle("新建报修单");
    for (const char* name : {"btnBill", "btnQry"})
        if (auto* widget = qobject_cast<QWidget*>(form->control(name)))
            widget->hide();
    // Clicking add starts a new record before the form is shown.
    if (auto* add = qobject_cast<QAbstractButton*>(form->control("btnAdd")))
        add->click();
    const QScreen* screen = BillEntryForm::openerScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const int desktopWidth = screen ? screen->availableGeometry().width() : 0;
    // The width is the available desktop less 10; the height is 604 only when the screen is
    // exactly 1024 wide, otherwise 490.
    form->resize(desktopWidth - 10, screenWidth == 1024 ? 604 : 490);
    form->showModal();
}

void OpenMedicalRecipe(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenMedicalRecipe", query, grid, mode);
    if (!f.hasRow())
        return;
    if (mode == 'E' && !CheckOwnRecordRight(f.row("Input_Man")))
        return;
    if (!f.create())
        return;
    f.setLookupButton("eClient_Name", false);
    f.applyFace();
    f.fillHeader();
    // The three history values come from gRecHis by recipe number and fill their edits; a missing
    // row leaves them empty.
    const QStringList history = TMVars::QueryRow(
        "select Metier_ID,EduDegree_ID,CertifiType_ID from gRecHis where ComUnit_ID = " + docUnit() +
        " and RecMedi_No=" + db::quote(f.number) + " ");
    f.setText("eMetier_ID", history.value(0));
    f.setText("eEduDegree_ID", history.value(1));
    f.setText("eCertifiType_ID", history.value(2));
    const bool barcode = TSysPara.ScanBar == "Y";
    if (!barcode)
        f.hideColumn("colBar_No");
    // The Chinese recipe lines are keyed by the eRecipe_No text, not by the frame's number.
    if (!f.loadLines(linesSql("V_gReciCn", "Recipe_No", f.text("eRecipe_No"), true)))
        return;
    const db::Dataset& rows = f.lines();
    if (rows.recordCount() > 0)
        f.setText("eJi_Num", rows.textAt(0, rows.fieldIndex("Ji_Num")));
    // A grid or barcode column that does not exist is skipped; with scanning off the column gets
    // width -1.
    const auto fillBarcodes = [&](const QString& gridName) {
        grid::StringGrid* target = f.form->grid(gridName);
        const int column = f.form->gridColumn(gridName, "colBar_No");
        if (!target || column < 0)
            return;
        if (!barcode) {
            target->setColWidth(column, -1);
            return;
        }
        for (int r = 0; r < rows.recordCount(); ++r)
            target->setCell(
                column, r + 1,
                rows.textAt(r, rows.fieldIndex(TSysPara.SelfNoOnScan == "Y" ? "SelfDef_No" : "Bar_No")));
    };
    fillBarcodes("StringGrid1");
    // The western recipe and fee grids load from their own number edits; a failed load returns
    // before the port sums.
    for (const auto& [gridName, view, column, edit] :
         {std::tuple<QString, QString, QString, QString>{"StringGrid2", "V_gReciWest", "wRecipe_No",
                                                         "ewRecipe_No"},
          {"StringGrid3", "V_gReciFee", "Fee_No", "eFee_No"}}) {
        if (!f.loadLinesInto(gridName, f.otherGrid(gridName).lines,
                             linesSql(view, column, f.text(edit), true)))
            return;
        fillBarcodes(gridName);
    }
    if (auto* port = f.port<RecRecipePort>()) {
        port->CacuWestRecipeSum();
        port->CacuCnRecipeSum();
    }
    f.form->sizeForOpener(1);
    f.runAndRelocate();
}

} // namespace TDBVar
