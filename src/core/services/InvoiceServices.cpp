/*
 * Provides invoice helpers for outbound and stock-in bills. It collects a bill's invoice numbers,
 * advances the stored number of printed invoice lists, builds the opening of the print-row filter,
 * and opens the invoice entry windows. Each entry opener first checks a right, a chosen saved line
 * and a bill number, stopping with a warning on any failure. It then forwards the request to the
 * bound window, or reports it as not installed.
 */
#include "core/services/InvoiceServices.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/startup/SystemParameters.h"
#include "core/text/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace TDBVar {

QString GetBillInvoiceNumbers(const QString& billNo) {
    if (billNo.trimmed().isEmpty())
        return {};
    const QString filter =
        "where OutBase_No=" + db::quote(billNo) + " and ComUnit_ID=" + db::quote(state().CurComUnit_ID);
    QStringList numbers;
    db::Dataset query;
    // Only the first returned row is read from the bill rows; the invoice table adds its numbers
    // after it, skipping blanks and duplicates, so a row number A1 and table numbers A1 and B2
    // give "A1;B2".
    if (TMVars::OpenQuery(query, "select Invoice_No from aOutMemo " + filter + " and Invoice_No<>'' ") &&
        query.recordCount() > 0 && !query.text(0).trimmed().isEmpty())
        numbers << query.text(0);
    if (TMVars::OpenQuery(query, "select Sale_InvoiceNo from aSaleInvoice " + filter + " ")) {
        for (query.first(); !query.eof(); query.next()) {
            const QString number = query.text(0);
            if (!number.trimmed().isEmpty() && !numbers.contains(number))
                numbers << number;
        }
    }
    return numbers.join(';');
}

void AdvanceInvoiceListPrintNo() {
    const QString stored =
        TMVars::QueryScalarText("select Para_Name from sPaEx where Para_ID = 'InvoiceListPrintNo'");
    // Without a stored value, the number starts at the working year followed by 000002; otherwise
    // the stored text is incremented and padded to ten digits.
    const QString next = stored.isEmpty() ? TMVars::state().LoginDate.toString("yyyy") + "000002"
                                          : TMVars::IncrementNumberPadded(stored, 10);
    TMVars::ExecSQL(BuildExtParamWriteSql("InvoiceListPrintNo", next));
}

QString BuildPrintItemFilter(const PrintItemChoices& choices) {
    // The bracket opens with a true condition when service items print; otherwise it excludes
    // goods ids starting with "FW". Each later "or" adds rows back, such as the client-prize rows
    // when RidClientPrize is "Y" and the tick does not skip them.
    QString clause = choices.printServiceItems
                         ? QStringLiteral(" and (1=1 ")
                         : " and (substring(" + BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
    if (TSysPara.RidClientPrize == "Y" && !choices.skipClientPrize)
        clause += " or (Material_Name='客户返利')";
    if (TSysPara.ViewTraffic == "Y" && !choices.skipTrafficFee)
        clause += " or (Material_Name='运输费用')";
    return clause;
}

namespace {

// The right to the entry, and a saved line of goods to enter invoices for;
// a missing one is told in a warning.
bool invoiceLineChosen(const QString& right, const QString& goodsId, const QString& lineNo) {
    if (!CheckRight(right))
        return false;
    if (goodsId.trimmed().isEmpty()) {
        TMVars::ShowWarning("请选择" + TSysPara.GoodsWord + "已存在的行！");
        return false;
    }
    if (lineNo.trimmed().isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("请选择已保存过的行！"));
        return false;
    }
    return true;
}

} // namespace

void OpenPurchaseInvoiceEntry(const PurchaseInvoiceEntryRequest& request) {
    // Purchase rows are identified by their List_No, sales lines by their Order_ID.
    if (!invoiceLineChosen("Y2", request.goodsId, request.listNo))
        return;
    if (request.billNo.trimmed().isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("入库单号为空时不能开票！"));
        return;
    }
    // The binding is checked only after all validation, so the warnings appear even when no window
    // is bound.
    if (const auto& open = bindings().purchaseInvoiceEntry)
        open(request);
    else
        reportNotInstalled();
}

void OpenSalesInvoiceEntry(const SalesInvoiceEntryRequest& request) {
    if (!invoiceLineChosen("WQ", request.goodsId, request.lineNo))
        return;
    if (request.billNo.trimmed().isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("出库单号为空时不能开票！"));
        return;
    }
    if (const auto& open = bindings().salesInvoiceEntry)
        open(request);
    else
        reportNotInstalled();
}

} // namespace TDBVar
