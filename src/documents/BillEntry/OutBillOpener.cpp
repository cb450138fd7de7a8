/*
 * Opens the bill in the list's current row into the outbound entry form, under one of the mode
 * letters 'E', 'F', 'Q' or 'V', with 'E' and 'F' counting as changes. Refusal checks run on the
 * list row before the form exists: own-record rights, settled state, finance settlement and a
 * settled account. It then creates the form through OpenerFrame and fills the header from the list
 * row and the first bill row. Next it loads and fills the grid lines and adjusts columns and
 * controls by system parameters and operator rights. The optional OutMemoPort receives the values
 * as loaded. The payment-mode grid comes last because it reuses the lines dataset.
 */
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillEntry/EntryPorts.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/BillEntry/Openers.h"
#include "documents/BillEntry/OutBillLines.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "shell/rights/Rights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

namespace TDBVar {

namespace {

// The current unit as a quoted SQL literal, used by the aOutMemo and aOtherAmtMode queries.
QString outUnit() {
    return db::quote(state().CurComUnit_ID);
}

bool outAdmin() {
    return TsOperator.Operator_ID == QLatin1String("ADMIN");
}

} // namespace

void OpenStockOutBill(db::Dataset& query, grid::DataGrid* grid, QChar mode) {
    OpenerFrame f("OpenStockOutBill", query, grid, mode);
    if (!f.hasRow())
        return;
    const QString billNo = db::quote(f.row("OutBase_No"));
    // Only 'E' and 'F' are changes, and the finance and settled-account checks below apply to
    // these alone.
    const bool changing = mode == 'E' || mode == 'F';
    if (!CheckOwnRecordRight(f.row("Input_Man")))
        return;
    // Under product kind '4', a bill in the settled state can still be opened in 'E' mode, but
    // only after the question and with right W2. Any answer other than 6 stops here.
    if (mode == 'E' && TSysPara.ProductKind == '4' && f.row("CurState") == "已结算") {
        if (TMVars::AskWarningYesNo("警告！此单据已结算，确实要修改吗？") != 6)
            return;
        if (!CheckRight("W2"))
            return;
    }
    if (changing && TSysPara.AccDefAmt == "Y" && OutBillSettledByFinance(f.row("OutBase_No"))) {
        TMVars::ShowInfo("此单据已被财务结算，不能修改！");
        return;
    }
    // A non-admin operator holding right XZ may not change a bill whose first row owes nothing,
    // with should-amount above zero minus paid amount. For example, should 100 and paid 100 leaves
    // 0, and the change is refused.
    if (changing && !outAdmin() && CheckRight("XZ") &&
        NothingOwed(TMVars::TextToFloat(TMVars::QueryScalarText(
            "select OShould_Amt-OReal_Amt from aOutMemo where RowNo=1 and ComUnit_ID=" + outUnit() +
            " and OShould_Amt>0 and OutBase_No=" + billNo + " ")))) {
        TMVars::ShowWarning("帐已结清，不能修改！");
        return;
    }

    // Every check above runs before the form exists, so a refusal leaves no form behind.
    if (!f.create())
        return;
    // The port may be absent. Every use below is guarded, and without a port OutBillType reads as
    // empty later.
    auto* port = f.port<OutMemoPort>();
    if (port) {
        port->ShowCarFields(true);
        port->ShowPaperMenus(false);
    }
    f.applyFace();
    if (mode == 'E' || mode == 'Q')
        f.show("NInvoiceNum", TSysPara.SaleInvoiceNum == "Y");
    if (mode == 'Q') {
        // The paid amount comes first: the bottom panel leads the tab order
        // and the amount leads inside it.
        auto* bottom = qobject_cast<QWidget*>(f.control("pBottom"));
        auto* paid = qobject_cast<QWidget*>(f.control("eOReal_Amt"));
        if (bottom && paid) {
            // Moving the bottom panel before the form's first focus widget makes the panel lead
            // the tab chain. If the panel already leads, nothing moves.
            QWidget* first = f.form->nextInFocusChain();
            if (first && first != bottom)
                QWidget::setTabOrder(bottom, first);
            paid->setFocus();
        }
    }
    if (mode == 'F')
        f.enable("eOReal_Amt", CheckRight("WF"));
    // The menu items copy the enabled and shown state that create and applyFace left on the
    // matching buttons.
    for (const auto& [menu, button] :
         {std::pair<QString, QString>{"NInsert", "btnInsert"}, {"NDelete", "btnDelete"}}) {
        f.enable(menu, f.enabled(button));
        f.show(menu, f.shown(button));
    }

    // The linked paper: the last one that is set wins.
    for (const auto& [column, label] : {std::pair<QString, QString>{"Pact_No", "合同编号"},
                                        {"Hold_No", "预留单号"},
                                        {"Price_No", "报价单号"}}) {
        // For example, with Pact_No and Price_No both set, the loop writes the contract pair and
        // then overwrites it with the price paper's label and number.
        if (f.row(column).isEmpty())
            continue;
        f.setText("lPaper_No", label);
        f.setText("ePaper_No", f.row(column));
        f.show("pPactHold", true);
        f.show("pPactAudit", true);
    }
    const bool audit = TSysPara.NeedAudit == "Y";
    for (const char* name : {"lAudit_Man", "eAudit_Man", "lAudit_Date", "eAudit_Date"})
        f.show(name, audit);
    f.show("lRetireHint", false);
    f.fillHeader();
    if (f.shown("pCar")) {
        f.setText("eCar_Type", f.row("Car_Type"));
        f.setText("eCar_No", f.row("Car_No"));
        f.setText("eCar_KM", TMVars::FormatQuantity(f.query.value("Car_KM")));
        f.setText("eFix_No", f.row("Fix_No"));
        f.setText("eDrawMate_Man", f.row("DrawMate_Man"));
        f.enable("eFix_No", false);
        f.enable("eCar_No", false);
    }
    if (audit) {
        f.setText("eAudit_Man", f.row("Audit_Man"));
        f.setText("eAudit_Date", f.row("Audit_Date"));
        const QString state = f.row("Audit_State").trimmed();
        // The two decided states are matched by their text to indexes 0 and 1. Any other or blank
        // state selects index 2.
        const int item = state == "通过" ? 0 : state == "不通过" ? 1 : 2;
        if (auto* combo = qobject_cast<QComboBox*>(f.control("eAudit_State")))
            combo->setCurrentIndex(item);
        // Auditor name and date become editable only in 'V' mode for a decided state, each by its
        // own parameter.
        const bool decided = mode == 'V' && item < 2;
        const bool man = decided && TSysPara.AuditManEdit == "Y";
        const bool date = decided && TSysPara.AuditDateEdit == "Y";
        f.setLookupButton("eAudit_Man", man);
        f.setLookupButton("eAudit_Date", date);
        f.enable("eAudit_Man", man);
        f.enable("eAudit_Date", date);
    }
    if (TSysPara.HandleManIsOpr == "Y")
        f.enable("eOut_Name", false);
    // These queries quote f.number, while billNo above came from the list row and served only the
    // checks.
    const QString number = db::quote(f.number);
    // One query fills both fields with averages over all the bill's rows, and only the visible
    // fields are written.
    if (f.shown("eTotalOut_Agio") || f.shown("eOut_Tax")) {
        const QStringList agio = TMVars::QueryRow(
            "select avg(Out_Agio),avg(Out_Tax) from aOutMemo where ComUnit_ID = " + outUnit() +
            " and OutBase_No=" + number);
        if (f.shown("eTotalOut_Agio"))
            f.setText("eTotalOut_Agio", TMVars::FormatQuantity(agio.value(0)));
        if (f.shown("eOut_Tax"))
            f.setText("eOut_Tax", TMVars::FormatQuantity(agio.value(1)));
    }

    if (TSysPara.ScanBar != "Y")
        f.hideColumn("colBar_No");
    // A failure here returns with the form created and the header filled, but no lines.
    if (!LoadOutBillLines(f, f.number))
        return;
    const db::Dataset& lines = f.lines();
    const auto first = [&](const char* column) { return lines.textAt(0, lines.fieldIndex(column)); };
    // Client, store, payment and transport values are read from the first row only. With no rows
    // they stay as fillHeader left them.
    if (lines.recordCount() > 0) {
        if (auto* box = qobject_cast<QCheckBox*>(f.control("cbCacuAgio")); box && !box->isHidden())
            box->setChecked(first("AutoAgio_State") == "Y");
        f.setText("eClientType_ID", first("ClientType_ID").trimmed());
        f.setText("eClientType_Name", first("ClientType_Name").trimmed());
        f.setText("eClient_ID2", first("Client_ID2").trimmed());
        f.setText("eClient_Name", first("Client_Name").trimmed());
        f.setText("eLeaguer_Card", first("Leaguer_Card").trimmed());
        if (TSysPara.SysModel == 1)
            f.setText("mClient_Name", first("Client_Name"));
        // A blank bill type counts as "1". Type "2" also takes the second store from the client
        // columns, and types "2" and "3" switch the port's face.
        QString billType = first("oBillType_ID").trimmed();
        if (billType.isEmpty())
            billType = "1";
        if (port) {
            port->OutBillType = billType;
            if (billType == "2")
                port->SetTransferFace();
            if (billType == "3")
                port->SetMateBadFace();
        }
        if (billType == "2") {
            f.setText("eStorePos_ID2", first("Client_ID2"));
            f.setText("eStorePos_Name2", first("Client_Name"));
        }
        f.setText("eStorePos_ID", TMVars::BlankZeroText(first("OStorePos_ID")));
        f.setText("eAmtMode_ID", first("AmtMode_ID"));
        if (port)
            port->OldAmtMode_ID = f.text("eAmtMode_ID");
        // Payment mode "-1" locks the client fields and makes the member card read-only.
        if (f.text("eAmtMode_ID") == "-1") {
            f.enable("eClient_ID2", false);
            f.enable("eClientType_ID", false);
            f.setReadOnly("eLeaguer_Card", true);
        }
        f.setText("eoBizType_ID", TMVars::BlankZeroText(first("oBizType_ID")));
        f.setText("eGet_Days", first("Get_Days"));
        if (f.text("eoBizType_ID") == "5")
            f.enable("eoBizType_ID", false);
        if (auto* box = qobject_cast<QCheckBox*>(f.control("cbIS_Invoice")); box && !box->isHidden())
            box->setChecked(first("IS_Invoice") == "是");
        if (TSysPara.ViewTraffic == "Y") {
            f.setText("eTrafficMode_ID", TMVars::BlankZeroText(first("TrafficMode_ID")));
            auto* toAmt = qobject_cast<QCheckBox*>(f.control("cbTraffic_ToAmt"));
            if (toAmt)
                toAmt->setChecked(first("Traffic_ToAmt") == "是");
            f.setText("eTraffic_Fee",
                      TMVars::FormatAmount(lines.valueAt(0, lines.fieldIndex("Traffic_Fee"))));
            // In 'F' mode the fee becomes editable only when it is not added into the amount.
            if (mode == 'F' && toAmt && !toAmt->isChecked())
                f.enable("eTraffic_Fee", true);
        }
    }

    // The grid must hold the filled lines before the prize scan reads their unit prices.
    FillOutBillLineValues(f);
    const bool prizeShown = f.shown("eClient_Prize");
    for (int r = 0; r < lines.recordCount(); ++r) {
        const int line = r + 1;
        // The client prize is the negated unit price of a line with the fixed rebate goods name
        // and an FW goods code, so a price of 20 shows as -20. With several such lines, the lowest
        // one wins.
        if (prizeShown && TMVars::TextToFloat(f.cell("colOut_UnitPrice", line)) != 0 &&
            lines.textAt(r, lines.fieldIndex("Material_Name")) == "客户返利" &&
            lines.textAt(r, lines.fieldIndex("Material_ID")).startsWith("FW"))
            f.setText("eClient_Prize",
                      TMVars::FormatAmount(-TMVars::TextToFloat(f.cell("colOut_UnitPrice", line))));
    }

    // The stock shown once per item and store (and batch under "B"), on the
    // lowest row.
    if (TSysPara.OutArith == "F" || TSysPara.OutArith == "B") {
        QSet<QString> below;
        for (int line = lines.recordCount(); line >= 1; --line) {
            const QString item = f.cell("colMaterial_ID", line);
            const QString store = f.cell("colOStorePos_ID", line);
            // Under "B" the batch joins the key, so each batch of one item and store keeps its own
            // figure.
            const QString key = TSysPara.OutArith == "F"
                                    ? item + "(" + store + ");"
                                    : item + "(" + f.cell("colBatch_No", line) + ")" + store + ";";
            if (below.contains(key))
                f.setCell("colStock_Num", line, QString());
            below.insert(key);
        }
    }

    // Operator flags P2 and P5 control the price, amount and discount columns.
    if (!TsOperator.P2)
        for (const char* name : {"colRetail_Price", "colOut_UnitPrice", "colOut_Amt"})
            f.hideColumn(name);
    if (!TsOperator.P5)
        f.hideColumn("colOut_Agio");
    const QString outBillType = port ? port->OutBillType : QString();
    // Bill types "2" and "5", or product kind '4', lock the client fields. With no port, only the
    // product kind counts.
    if (outBillType == "2" || outBillType == "5" || TSysPara.ProductKind == '4')
        for (const char* name : {"eClientType_ID", "eClient_ID2", "mClient_Name", "eCo_Seller"})
            f.enable(name, false);
    // Totals are recomputed once the lines are in the grid and the hidden columns are set.
    if (port)
        port->CacuOutSum(false);
    const QString clientType = f.text("eClientType_ID");
    // Client types "02" and "04" hide the score group. The block below shows it again only for
    // types other than "00", "02" and "04", so for these two it stays hidden.
    if (clientType == "02" || clientType == "04")
        for (const char* name : {"gbScore", "lLeaguer_Card", "eLeaguer_Card"})
            f.show(name, false);
    if (TSysPara.PF6 != "Y" && clientType != "00" && clientType != "02" && clientType != "04") {
        for (const char* name : {"gbScore", "lLeaguer_Card", "eLeaguer_Card"})
            f.show(name, true);
        for (const char* name : {"lBeginBalance", "eBeginBalance", "lEndBalance", "eEndBalance"})
            f.show(name, false);
        // The seven point columns of the first row map in order onto the seven targets. A short or
        // empty result passes empty texts to FormatAmount.
        const QStringList points = TMVars::QueryRow(
            " select Individual_Integral,Product_AddCent,Enlist_AddCent,Halve_Enjoyment,Other_AddCent,"
            "Integral_Consume,Balance_Integral from  aOutMemo where OutBase_No=" +
            number + "  and ComUnit_ID=" + outUnit() + " and RowNo=1 ");
        const char* targets[] = {"eIndividual_Integral", "eProduct_AddCent", "eEnlist_AddCent",
                                 "eHalve_Enjoyment",     "eOther_AddCent",   "eIntegral_Consume",
                                 "eBalance_Integral"};
        for (int i = 0; i < 7; ++i)
            f.setText(targets[i], TMVars::FormatAmount(points.value(i)));
    }
    if (port)
        port->OldOut_Date = f.text("eOut_Date");
    // The row is read back through the shared state's RowValues, not through a return value.
    TMVars::QueryRowToList(" select OReal_Amt from aOutMemo where OutBase_No=" + number +
                           " and ComUnit_ID=" + outUnit() + " and RowNo=1 ");
    f.setText("eOReal_Amt", TMVars::FormatAmount(TMVars::state().RowValues.value(0)));
    // The Old values are taken after formatting, so they hold the same text the fields show.
    if (port)
        port->OldOReal_Amt = f.text("eOReal_Amt");
    f.form->sizeForOpener(0);
    f.enable("eStorePos_ID", false);
    f.enable("eStorePos_ID2", false);
    // Two separate rules can lock the date for non-admin operators: AccDefAmt "Y" here and right
    // WB below.
    if (TSysPara.AccDefAmt == "Y" && !outAdmin())
        f.enable("eOut_Date", false);
    f.hideColumn("colLastPrice");
    if (port) {
        port->ShowClientOweBills();
        port->ShowClientHistorySums();
        port->ShowPrizeShouldAmt();
    }
    if (!outAdmin() && CheckRight("WB"))
        f.enable("eOut_Date", false);
    // When the bill has other payment-mode rows, the check box is ticked and the mode grid is
    // shown and filled.
    if (TMVars::QueryScalarText("select count(*) from aOtherAmtMode where OutBase_No=" + number +
                                " and ComUnit_ID=" + outUnit()) > "0") {
        if (auto* box = qobject_cast<QCheckBox*>(f.control("cbOtherAmtMode")))
            box->setChecked(true);
        grid::StringGrid* modes = f.form->grid("StringGridAmtMode");
        if (modes) {
            modes->setVisible(true);
            modes->setCol(0);
        }
        // This reopens the frame's lines dataset on the payment-mode view and replaces the bill
        // rows, so all line work must come before it. A failed open returns before runAndRelocate.
        db::Dataset& rows = f.lines();
        if (!TMVars::OpenQuery(rows, "select * from V_aOtherAmtMode where OutBase_No=" + number +
                                         " and ComUnit_ID=" + outUnit() + " order by RowNo "))
            return;
        if (modes) {
            if (rows.recordCount() > 0)
                modes->setRowCount(rows.recordCount() + 1);
            const auto target = [&](const char* name) {
                return f.form->gridColumn("StringGridAmtMode", name);
            };
            for (int r = 0; r < rows.recordCount(); ++r) {
                modes->setCell(0, r + 1, QString::number(r + 1));
                modes->setCell(target("colAmtMode_ID"), r + 1, rows.textAt(r, rows.fieldIndex("AmtMode_ID")));
                modes->setCell(target("colAmtMode_Name"), r + 1,
                               rows.textAt(r, rows.fieldIndex("AmtMode_Name")));
                modes->setCell(target("colReal_Amt"), r + 1,
                               TMVars::FormatAmount(rows.valueAt(r, rows.fieldIndex("Real_Amt"))));
                modes->setCell(target("colRemark"), r + 1, rows.textAt(r, rows.fieldIndex("Remark")));
            }
            // A width of -1 hides the mode ID column.
            modes->setColWidth(target("colAmtMode_ID"), -1);
        }
    }
    // Reached only when every query above has succeeded.
    f.runAndRelocate();
}

} // namespace TDBVar
