/*
 * Each entry drives a print through the routine registry in one of three ways: it builds a
 * TBeginPrint_F dialog and makes it current, it reuses the dialog already current, or it supplies
 * MemoryOptions as the options. The CurrentDialogScope locals keep currentDialog() pointing at
 * those options only until the entry returns, because the scope clears it in its destructor.
 */
#include "printing/engine/PrintEntries.h"

#include "core/ports/Bindings.h"
#include "platform/ui/Form.h"
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"

#include <QVariant>

namespace printing {

namespace entries {

// A print that runs without the dialog: its routine reads options held in
// memory, at their plain state, as the current dialog.
void printWithoutDialog(const QString& routine, const QString& firstText, const QString& number,
                        const QVariant& extra = {}) {
    // Nothing is set here, so the routine reads every option at its plain state: unticked, blank
    // text, index -1 and shown.
    MemoryOptions options;
    const CurrentDialogScope current(options);
    routines().run(routine, PrintCall{options, firstText, number, extra});
}

} // namespace entries

void PrintDocument(const TDBVar::PrintRequest& request) {
    TBeginPrint_F dialog;
    const CurrentDialogScope current(dialog);
    dialog.Setup(request.kind, request.baseSql, request.billNo, request.extraKey);
    // Only the mode 'P' prints without showing the dialog; any other character, blank included,
    // shows it modally.
    if (request.mode == 'P')
        dialog.btnPrintClick();
    else
        dialog.showModal();
}

void PrintPriceLabels(const QString& style, const QString& sql, const QString& goodsId) {
    // An open dialog wins over plain options, so its ticks and texts shape the labels.
    if (PrintOptions* dialog = currentDialog()) {
        routines().run("TDBVar.PrintPriceLabels", PrintCall{*dialog, sql, goodsId, style});
        return;
    }
    entries::printWithoutDialog("TDBVar.PrintPriceLabels", sql, goodsId, style);
}

void PrintSinglePriceLabel(const QString& goodsId) {
    TBeginPrint_F dialog;
    const CurrentDialogScope current(dialog);
    // The type is set before LoadPageMargins so that the margins loaded are those of the price
    // labels.
    dialog.setText("eType", QStringLiteral("价签"));
    dialog.LoadPageMargins();
    routines().run("TDBVar.PrintPriceLabels", PrintCall{dialog, {}, goodsId, QStringLiteral("样式一")});
}

void PrintStockRemainTable(const TDBVar::StockRemainTableRequest& request) {
    entries::printWithoutDialog("TDBVar.PrintStockRemainTable", {}, {}, QVariant::fromValue(request));
}

void PrintPurchaseOrder(const QString& baseSql, const QString& orderNo) {
    entries::printWithoutDialog("TDBVar.PrintPurchaseOrder", baseSql, orderNo);
}

void PrintCarPreOrder(const QString& baseSql, const QString& carPreNo) {
    entries::printWithoutDialog("TDBVar.PrintCarPreOrder", baseSql, carPreNo);
}

void PrintQuotationPriceList(const QString& baseSql, const QString& priceNo) {
    entries::printWithoutDialog("TDBVar.PrintQuotationPriceList", baseSql, priceNo);
}

void PrintStockCheckList(const QString& checkNo) {
    entries::printWithoutDialog("TDBVar.PrintStockCheckList", {}, checkNo);
}

void ShowSalesDailyReportDialog(const QString& operatorName, const QString& dateText, int mode) {
    // A null form means no form is registered under that name; the unique_ptr frees the dialog
    // once showModal returns.
    const std::unique_ptr<ui::Form> dialog = bindings().forms.create(QStringLiteral("TBeginDayRpt_F"));
    if (!dialog) {
        reportNotInstalled();
        return;
    }
    dialog->setProperty("ReportMaker", operatorName);
    dialog->setProperty("ReportDate", dateText);
    // Any nonzero mode turns it on: mode 2 gives true and mode 0 gives false.
    dialog->setProperty("OmitZeroQuantity", mode != 0);
    dialog->showModal();
}

} // namespace printing
