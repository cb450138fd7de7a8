/*
 * Attaches sales invoices to a saved outbound bill and refreshes the invoice state of its lines,
 * using the SQL built in OutMemoInvoiceSql. RegisterSaleInvoices walks the grid after a new bill
 * is saved and reports progress as it goes. RefreshInvoiceStates recomputes every line's state
 * from the summed invoices, so it can run after any change to aSaleInvoice.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Progress.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoInvoiceSql.h"

#include <QDateEdit>

void TOutMemo_F::RegisterSaleInvoices(const QString& number) {
    const int rows = StringGrid1->rowCount();
    // Row 0 is the header, and rows with no goods code carry no invoice.
    for (int row = 1; row < rows; ++row) {
        const QString goods = StringGrid1->cell(outmemo::iID, row).trimmed();
        if (goods.isEmpty())
            continue;
        outmemo::InvoiceEntry entry;
        entry.unitId = unitId();
        entry.billNo = number;
        entry.goodsId = goods;
        entry.rowNo = QString::number(row);
        entry.outDate = eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd"));
        entry.quantity = StringGrid1->cell(outmemo::iNum, row);
        entry.invoiced = TMVars::NormalizeNumberText(StringGrid1->cell(outmemo::iInVoice_Num, row));
        entry.remark = StringGrid1->cell(outmemo::iRow_Remark, row).trimmed();
        entry.invoiceMan = eOut_Name->text().trimmed();
        entry.paperNo = eInvoice_No->text().trimmed();
        entry.invoiceType = eInVoice_Type->text().trimmed();
        QString lineNo;
        if (IsFirebird()) {
            // The line is gone only when the bill is: nothing more to attach.
            lineNo = TMVars::QueryScalarText(outmemo::BuildInvoiceLineNoSql(entry));
            // An empty answer stops the whole loop, so the later rows get no invoice either.
            if (lineNo.isEmpty())
                return;
        }
        // A failing row has been reported; the rows after it still count.
        TMVars::ExecSQL(outmemo::BuildRegisterInvoiceSql(entry, lineNo));
        // Progress runs from 10 upward. With 11 rows, row 5 gives 5*90/11+10 = 50 by integer
        // division.
        TDBVar::SetProgressPosition(row * 90 / rows + 10);
    }
}

void TOutMemo_F::RefreshInvoiceStates(const QString& number) {
    // A bill without any invoice leaves its lines' states untouched.
    if (TMVars::QueryScalarText(outmemo::BuildSaleInvoiceCountSql(unitId(), number)).toInt() == 0)
        return;
    db::Dataset lines;
    if (!TMVars::OpenQuery(lines, outmemo::BuildInvoicedLinesSql(unitId(), number)))
        return;
    for (lines.first(); !lines.eof(); lines.next()) {
        const QChar state =
            outmemo::InvoiceStateOf(lines.value("PerOut_Num").toString(), lines.value("Invoiced").toString());
        // The first failed update ends the refresh, and the earlier lines keep their new state.
        if (!TMVars::ExecSQL(outmemo::BuildLineInvoiceStateSql(unitId(), number,
                                                               lines.value("Order_ID").toString(), state)))
            return;
    }
}
