/*
 * Ties an outbound bill to a car repair order. An order is chosen through a query window or a
 * popup picker, and LoadRepairOrder then loads it. Unless OneFixToMutiOut is on, an order that
 * already has a bill reopens that bill instead of starting another. Otherwise the order's car and
 * client go into the header and, unless Store_Fix is on, its items are appended below the grid's
 * last named line. bindRepairHandlers connects the button, the picker edits, the Enter keys and
 * the cbFix combo to these paths; cbFixActivated opens the order itself in one of two modes.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/KeyFilters.h"
#include "documents/BillEntry/Openers.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/HandlerGuard.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoLoadSql.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Shown as the placeholder of both picker edits; cbFixActivated also treats this text as no order.
const QString choosePrompt = QStringLiteral("请选择...");

} // namespace

void TOutMemo_F::btnCarFixQryClick() {
    if (!TDBVar::CheckRight("CX"))
        return;
    // The query window is made by name through the form bindings; when none is installed, the user
    // is told and nothing else happens.
    std::unique_ptr<ui::Form> window = bindings().forms.create(QStringLiteral("TCarFixQry_F"));
    if (!window) {
        reportNotInstalled();
        return;
    }
    window->setWindowTitle(QStringLiteral("报修单查询"));
    // The query offers the bring-back only for orders still open to an
    // outbound bill.
    window->setProperty("CallerMode", QStringLiteral("O"));
    TMVars::InitFormControls(window.get());
    // Returns the order number the window brings back, or an empty one. The window is then dropped
    // and the function caption set back to this form's title.
    const QString number = TDBVar::PickFromQueryWindow(*window, QStringLiteral("btnGetCarInfor")).trimmed();
    window.reset();
    TDBVar::SetFunctionCaption(windowTitle());
    if (number.isEmpty())
        return;
    // Starts a new bill first whenever Add is enabled, so the order fills a new bill.
    if (btnAdd->isEnabled())
        btnAdd->click();
    eFix_No->setText(number);
    LoadRepairOrder();
}

void TOutMemo_F::PickRepairOrderBy(int keyIndex) {
    // Either parameter widens the popup's filter, as BuildRepairPickerFilter builds it.
    const bool moreFix = paraOn(TSysPara.ListMoreFix) || paraOn(TSysPara.OneFixToMutiOut);
    // A popup closed without a choice must not bring back an earlier order.
    TCodeResult.crFields[2].clear();
    // The chosen order's number comes back in crFields[2].
    TDBVar::PickRepairOrder(QString(), outmemo::BuildRepairPickerFilter(moreFix), keyIndex);
    const QString number = TCodeResult.crFields[2].trimmed();
    if (number.isEmpty())
        return;
    eFix_No->setText(number);
    LoadRepairOrder();
}

void TOutMemo_F::LoadRepairOrder() {
    const QString number = eFix_No->text().trimmed();
    if (!paraOn(TSysPara.OneFixToMutiOut)) {
        // One order, one bill: the order's bill is reopened instead of a
        // second one being made, or nothing happens without the right.
        if (TMVars::QueryScalarText(outmemo::BuildRepairBillCountSql(unitId(), number)) !=
            QLatin1String("0")) {
            if (!TDBVar::CheckRight("BY"))
                return;
            db::Dataset bill;
            // The existing bill is loaded in mode 'E'. If its query fails, nothing is loaded and
            // the order's header is not copied either.
            if (TMVars::OpenQuery(bill, outmemo::BuildRepairBillSql(unitId(), number)))
                LoadOutMemo(bill, 'E');
            return;
        }
    }
    // Columns by position: car number, car type, KM, client ID, client name, client type and the
    // eDrawMate_Man value. A missing row leaves every field empty, since value() gives an empty
    // string.
    const QStringList order = TMVars::QueryRow(outmemo::BuildRepairOrderHeadSql(unitId(), number));
    eCar_No->setText(order.value(0));
    eCar_Type->setText(order.value(1));
    eCar_KM->setText(TMVars::FormatQuantity(order.value(2)));
    eClient_ID2->setText(order.value(3).trimmed());
    ShowClientOweBills();
    eClient_Name->setText(order.value(4));
    eClientType_ID->setText(order.value(5).trimmed());
    eDrawMate_Man->setText(order.value(6));
    ShowCarFields(true);
    if (concise())
        mClient_Name->setText(eClient_Name->text());
    // The client type and client ID the order filled are locked, so the bill keeps the order's
    // client.
    if (!eClientType_Name->text().isEmpty())
        eClientType_ID->setEnabled(false);
    if (!eClient_ID2->text().isEmpty())
        eClient_ID2->setEnabled(false);
    // The card, the concise name and the seller are enabled only while the client ID is.
    for (QWidget* follows : std::initializer_list<QWidget*>{eLeaguer_Card, mClient_Name, eCo_Seller})
        follows->setEnabled(eClient_ID2->isEnabled());
    AppendRepairItems();
    if (!eClient_Name->text().isEmpty())
        eInvoice_No->setFocus();
}

void TOutMemo_F::AppendRepairItems() {
    // With Store_Fix on, the order's items are not appended.
    if (paraOn(TSysPara.Store_Fix))
        return;
    // The order number is turned into the order's ID, which the items query filters by.
    const QString fixId =
        TMVars::QueryScalarText(outmemo::BuildRepairOrderIdSql(unitId(), eFix_No->text().trimmed()));
    db::Dataset items;
    if (!TMVars::OpenQuery(items, outmemo::BuildRepairItemsSql(unitId(), fixId)))
        return;
    // The items go below the last named line, and the grid grows to take
    // them all: a line beyond the grid would be neither shown nor saved.
    int next = StringGrid1->fixedRows();
    for (int row = StringGrid1->rowCount() - 1; row >= StringGrid1->fixedRows(); --row)
        if (!StringGrid1->cell(outmemo::iName, row).trimmed().isEmpty()) {
            next = row + 1;
            break;
        }
    const int needed = next + items.recordCount();
    if (needed > StringGrid1->rowCount()) {
        StringGrid1->setRowCount(needed);
        TMVars::NumberGridRows(StringGrid1);
    }
    // Each item gets its code, its name and quantity 1; the row's other columns are left as they
    // were.
    for (int r = 0; r < items.recordCount(); ++r) {
        StringGrid1->setCell(outmemo::iID, next + r, items.textAt(r, items.fieldIndex("Material_ID")));
        StringGrid1->setCell(outmemo::iName, next + r, items.textAt(r, items.fieldIndex("Material_Name")));
        StringGrid1->setCell(outmemo::iNum, next + r, QStringLiteral("1"));
    }
}

void TOutMemo_F::cbFixActivated(int index) {
    const QString number = eFix_No->text().trimmed();
    // Index 0, a blank number or the prompt text mean no order to open.
    if (number.isEmpty() || number == choosePrompt || index <= 0)
        return;
    // Index 2 needs the BX right. Index 1 opens the order with mode '0', and any higher index with
    // 'E'.
    if (index == 2 && !TDBVar::CheckRight("BX"))
        return;
    db::Dataset order;
    if (TMVars::OpenQuery(order, outmemo::BuildRepairOrderOpenSql(number)))
        TDBVar::OpenRepairOrder(order, nullptr, index == 1 ? QChar('0') : QChar('E'));
    // The caption is restored even when the order's query failed.
    TDBVar::SetFunctionCaption(windowTitle());
}

void TOutMemo_F::bindRepairHandlers() {
    connect(btnCarFixQry, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnCarFixQryClick(); }); });
    // Each picker edit passes its own key index to the popup: 3 for the order number, 4 for the
    // car number.
    eFix_No->OnBtnClick = [this] { PickRepairOrderBy(3); };
    eCar_No->OnBtnClick = [this] { PickRepairOrderBy(4); };
    eFix_No->setPlaceholderText(choosePrompt);
    eCar_No->setPlaceholderText(choosePrompt);
    // Enter loads an order only when the number is not blank.
    TMVars::OnEnterKey(eFix_No, [this] {
        if (!eFix_No->text().trimmed().isEmpty())
            ui::guarded([this] { LoadRepairOrder(); });
    });
    // Enter moves the focus along: car type, then KM, then the amount received.
    TMVars::OnEnterKey(eCar_Type, [this] { eCar_KM->setFocus(); });
    TMVars::SetNumberKeys(eCar_KM);
    TMVars::OnEnterKey(eCar_KM, [this] { eOReal_Amt->setFocus(); });
    connect(cbFix, &QComboBox::activated, this,
            [this](int index) { ui::guarded([&] { cbFixActivated(index); }); });
}
