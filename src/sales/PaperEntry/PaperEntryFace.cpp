/*
 * Moves the form between idle and entry. SetupGrid lays out columns from the kind and the current
 * switches. btnAddClick fills a new document's defaults, calls the kind's NumberPreviewSql and
 * NewDocumentDefaults, and opens the grid for editing. btnCancelClick and SetOperationHint with
 * empty text return the form to idle. EditMode is 'A' from New and '0' once idle, and eDateChange
 * reads it to decide whether to refresh the number. The tool bar's commands hand off to TDBVar and
 * TMVars helpers.
 */
#include "sales/PaperEntry/PaperEntryForm.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridFit.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ClientServices.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"
#include "shell/Caculator/Caculator.h"
#include "shell/Menu/Openers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

// The form's face between documents: the grid's columns and widths, the
// idle and entry states, New, Cancel and the tool bar's small commands.

namespace salesdoc {

// ---- the grid

void PaperEntryForm::SetupGrid() {
    grid::StringGrid* g = StringGrid1;
    // columns_ is rebuilt from the kind and a fresh snapshot of the switches on each call, so a
    // changed system parameter shows at the next setup.
    columns_ = Columns(kind_, switches());
    g->setColCount(ColumnCount(kind_));
    // Row 0 is the caption row (fixed in the constructor), so 16 rows give 15 line rows at the
    // start.
    g->setRowCount(16);
    for (const Column& column : columns_) {
        g->setCell(column.index, 0, column.caption);
        // A hidden column gets width -1. columnShown tests for a width above zero, so such a
        // column counts as not shown; shown columns start at 64 before the fit below.
        g->setColWidth(column.index, column.shown ? 64 : -1);
    }
    TMVars::NumberGridRows(g);
    FocusGrid();
    // In concise mode without PF8, the code edit and name panel give way to the single name edit,
    // moved into the code edit's place. Otherwise the name edit stays hidden.
    if (concise() && !isOn(TSysPara.PF8)) {
        eClient_ID2->hide();
        eClient_Name->hide();
        mClient_Name->move(eClient_ID2->pos());
        mClient_Name->show();
    } else {
        mClient_Name->hide();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{lFitPrice, eFitPrice})
        w->setVisible(isOn(TSysPara.CacuFitPrice));
    for (QWidget* w : std::initializer_list<QWidget*>{lSum_Amt, eSum_Amt})
        w->setVisible(TsOperator.P2);
    TDBVar::FitStringGridColumns(g);
    // Runs after the fit, so any width it sets replaces the fitted one.
    LoadColumnWidths();
}

void PaperEntryForm::LoadColumnWidths() {
    // Keyed by the kind's iniSection and the grid's object name; NSetColWidthClick writes under
    // the same key this reads.
    loadColumnWidths(paperKind().iniSection, "StringGrid1");
}

void PaperEntryForm::NSetColWidthClick() {
    saveColumnWidths(paperKind().iniSection, "StringGrid1");
}

void PaperEntryForm::FocusGrid() {
    // The first editable column: concise mode takes the name column before ScanBar's bar-code
    // column, and otherwise the goods code column is used.
    int entry = col(Role::Material_ID);
    if (concise())
        entry = col(Role::Material_Name);
    else if (isOn(TSysPara.ScanBar))
        entry = col(Role::Bar_No);
    // Focus is taken only when the window is visible (not yet while the constructor runs), but the
    // current cell always moves.
    if (isVisible())
        StringGrid1->setFocus();
    // Row 1 is the first line row, since row 0 holds the captions.
    StringGrid1->moveCurrent(entry, 1);
}

// ---- states

void PaperEntryForm::SetIdleState(bool idle) {
    btnAdd->setEnabled(idle);
    const QString word = TSysPara.GoodsWord;
    // With PermitOut the hint offers any goods. Otherwise it names stocked goods with the kind's
    // stockHint. The text is set even when idle and then cleared below.
    lSelID->setText(isOn(TSysPara.PermitOut)
                        ? "双击光标所在行选择" + word
                        : "有库存的" + word + paperKind().stockHint + "双击光标所在行选择" + word);
    if (idle) {
        // Save, insert and delete are switched off only on going idle. On entering, btnOK keeps
        // whatever state it already had.
        for (QWidget* w : std::initializer_list<QWidget*>{btnOK, btnInsert, btnDelete})
            w->setEnabled(false);
        lSelID->clear();
    }
    // These three buttons mirror btnOK, so btnOK must be settled above first.
    btnLoc->setEnabled(btnOK->isEnabled());
    // btnHisPrice exists only for the quotation and is null for the other kinds.
    if (btnHisPrice)
        btnHisPrice->setEnabled(btnLoc->isEnabled());
    btnAgio->setEnabled(btnOK->isEnabled());
}

void PaperEntryForm::SetOperationHint(const QString& text) {
    // Empty text means idle: EditMode becomes '0' and the prompt to press New shows. Other text
    // gets the record suffix, e.g. "新建" becomes "新建记录".
    if (text.isEmpty()) {
        EditMode = '0';
        pOprHint->setText("录入请点击新建");
        return;
    }
    pOprHint->setText(text + "记录");
}

// ---- New, Cancel, exit

void PaperEntryForm::btnAddClick() {
    EditMode = 'A';
    SetOperationHint("新建");
    TMVars::EnableEditControls(this, false, 0);
    eTotalOut_Agio->setText("1.0");

    // Business type: the last saved one, or "2" when none was saved. JobPriceSale forces "1"
    // either way.
    QString bizType = FLastoBizType_ID.isEmpty() ? QStringLiteral("2") : FLastoBizType_ID;
    if (isOn(TSysPara.JobPriceSale))
        bizType = QStringLiteral("1");
    eoBizType_ID->setText(bizType);

    // The date is the last save's date, or the login date when nothing was saved (FLastDate
    // invalid).
    const QDate date = FLastDate.isValid() ? FLastDate : TMVars::state().LoginDate;
    {
        // Set quietly: the preview is read once below, not per signal.
        const QSignalBlocker quiet(eDate);
        eDate->setDate(date);
    }
    eNo->setText(TMVars::QueryScalarText(NumberPreviewSql(eDate->date())));

    // A walk-in or member type remembered from the last save does not carry
    // over: the next document starts as an ordinary client.
    QString clientType = TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")).trimmed();
    if (clientType == QLatin1String("02") || clientType == QLatin1String("04"))
        clientType = QStringLiteral("01");
    eClientType_ID->setText(clientType);
    // The last client carries over only when a save has set one.
    if (!FLastClient_ID2.isEmpty())
        eClient_ID2->setText(FLastClient_ID2);

    // With HandleManIsOpr, the responsible person is locked to the operator's name. Otherwise it
    // is read from the file named after dutyControl without its first letter, e.g. ePrice_Name
    // reads Price_Name.
    if (isOn(TSysPara.HandleManIsOpr)) {
        eDuty->setText(TsOperator.Operator_Name);
        eDuty->setEnabled(false);
    } else {
        eDuty->setText(TMVars::ReadFirstLine(TMVars::EmdPath(paperKind().dutyControl.mid(1))));
    }

    // Comes after the client type and client above so that PF8 overrides them with the walk-in
    // client, which is made sure to exist first.
    if (isOn(TSysPara.PF8)) {
        eClientType_ID->setText("01");
        TDBVar::EnsureWalkInClient();
        eClient_ID2->setText("gr001");
    }

    FocusGrid();
    SetIdleState(false);
    grid::StringGrid* g = StringGrid1;
    g->setEnabled(true);
    // Editing, the always-shown editor, tabbing and row moving are turned on only here, for entry.
    g->editing = true;
    g->alwaysShowEditor = true;
    g->tabs = true;
    g->rowMoving = true;
    // The kind's hook runs last, so it can replace any default set above.
    NewDocumentDefaults();
}

void PaperEntryForm::eDateChange() {
    // Only a new document's number follows the date; in modify or idle mode the number stays.
    if (EditMode == 'A')
        eNo->setText(TMVars::QueryScalarText(NumberPreviewSql(eDate->date())));
}

void PaperEntryForm::btnCancelClick() {
    // While a save is possible, the operator is asked first; a true answer keeps the entry and
    // nothing is cancelled.
    if (btnOK->isEnabled() && TMVars::AskKeepEditing(EditMode))
        return;
    // Histories are written before the edits are disabled and cleared.
    SaveEditHistories();
    TMVars::DisableEditControls(this, true, 0);
    // The number and the totals are tagged in buildFace to stay readable while idle, so they are
    // emptied here by hand.
    for (TSMEdit* shown : {eNo, eNumSum, eSum_Amt, eFitPrice})
        shown->clear();
    SetIdleState(true);
    SetOperationHint(QString());
    TMVars::ResetStringGrid(StringGrid1);
    TMVars::NumberGridRows(StringGrid1);
    cancelPressed();
    // The reservation slip has no print button, so it is checked for null.
    if (btnOutPrice)
        btnOutPrice->setEnabled(false);
}

void PaperEntryForm::btnExitClick() {
    close();
}

// ---- the tool bar's small commands

void PaperEntryForm::btnHelpClick() {
    QString text =
        "录入新数据时，请先点击 新建 按钮！ \r\nF2：              弹出代码选择框\r\nF5：              "
        "保存\r\n";
    // The insert and delete shortcuts are listed only when the insert button is shown.
    if (!btnInsert->isHidden())
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    // The same fallback as in switches(): an empty DiscountWord gives "折扣".
    const QString agioWord = TSysPara.DiscountWord.isEmpty() ? QStringLiteral("折扣") : TSysPara.DiscountWord;
    text += "\r\n" + agioWord + "：              范围为 0 到 1，如：0.8 表示打 8 折\r\n";
    TMVars::ShowHelpText(text);
}

void PaperEntryForm::btnCacuClick() {
    TDBVar::ShowCalculator();
}

void PaperEntryForm::btnBillClick() {
    // Only the three kinds have a query; any other value does nothing.
    switch (kind_) {
    case Kind::Quotation:
        TDBVar::OpenQuotationQuery(this);
        return;
    case Kind::Contract:
        TDBVar::OpenContractQuery(this);
        return;
    case Kind::Hold:
        TDBVar::OpenReservationQuery(this);
        return;
    }
}

// ---- the automatic discount

void PaperEntryForm::cbCacuAgioClick() {
    // Changes only the setting in memory; SaveAutoDiscountSetting stores it when the form closes.
    TSysPara.CacuAgio = cbCacuAgio->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
}

void PaperEntryForm::SaveAutoDiscountSetting() {
    // A hidden tick (OutViewAgio off) is never stored, so the saved setting stays as it was.
    if (cbCacuAgio->isHidden())
        return;
    TSysPara.CacuAgio = cbCacuAgio->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(QStringLiteral("CacuAgio"), TSysPara.CacuAgio));
}

} // namespace salesdoc
