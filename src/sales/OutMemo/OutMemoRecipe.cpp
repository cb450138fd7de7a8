/*
 * Fills the outbound bill's grid from a clinic medical record, and registers the bill's lines as a
 * prescription record before saving it. btnLoadRecHisClick has the user pick a record and passes
 * its number and its two prescription numbers to LoadRecipeRows. LoadRecipeRows copies the
 * record's client and doctor into the header and its lines into a freshly reset grid, then
 * recomputes the totals. RegisterRecipe turns each named grid line into text and opens the
 * prescription editor with it. It then clicks OK to save, and when that save drew another number
 * than the one registered, it points the prescription record at the saved bill.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoRecipeSql.h"

#include <QAction>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>

// A clinic medical record's prescriptions sold as a bill, and a bill's lines
// registered as a prescription record.

void TOutMemo_F::btnLoadRecHisClick() {
    // The picker reports its choice through TCodeResult.crFields: the record number in 0, then the
    // numbers passed on as the Chinese and the Western prescription in 1 and 2.
    TDBVar::PickMedicalRecord(QString(), QString());
    const QString recordNo = TCodeResult.crFields[0];
    // An empty record number means nothing was chosen, so the header and grid stay as they were.
    if (recordNo.isEmpty())
        return;
    LoadRecipeRows(recordNo, TCodeResult.crFields[1], TCodeResult.crFields[2]);
}

void TOutMemo_F::LoadRecipeRows(const QString& recordNo, const QString& chineseNo, const QString& westernNo) {
    using namespace outmemo;
    const QString unit = TDBVar::state().CurComUnit_ID;
    // Stored before any lookup, so it is set even when the line query below fails.
    FRecMedi_No = recordNo;
    const QStringList head = TMVars::QueryRow(BuildRecordHeadSql(unit, recordNo));
    eClient_ID2->setText(head.value(0));
    // The NBuyHis action is shown only when the record names a client ID.
    if (auto* history = findChild<QAction*>(QStringLiteral("NBuyHis")))
        history->setVisible(!head.value(0).trimmed().isEmpty());
    eClient_Name->setText(head.value(1));
    eCo_Seller->setText(head.value(2));

    grid::StringGrid* g = StringGrid1;
    db::Dataset lines;
    // fetchAll loads every row so recordCount can size the grid below; a failed open or fetch
    // leaves the grid just reset.
    const bool open = TMVars::OpenQuery(lines, BuildRecipeLinesSql(unit, recordNo, chineseNo, westernNo)) &&
                      lines.fetchAll();
    // Reset before the failure check, so old lines never stay mixed with a record's lines.
    TMVars::ResetStringGrid(g);
    if (!open)
        return;
    // One fixed row plus one row per record line: 3 lines give 4 rows. With no lines, the reset
    // size stays.
    if (!lines.eof())
        g->setRowCount(lines.recordCount() + 1);
    const bool recipePrices = isOn(TSysPara.OutReciPrice);
    int row = 1;
    for (; !lines.eof(); lines.next()) {
        // Field indices follow BuildRecipeLinesSql's column order: 0 is RowNo, 1 to 5 are code,
        // name, unit, pattern and origin, 6 is the quantity and 7 the price.
        const std::pair<int, int> texts[] = {
            {iID, 1}, {iName, 2}, {iUnit, 3}, {iPattern, 4}, {iCreate_Addr, 5}};
        for (const auto& [col, field] : texts)
            g->setCell(col, row, lines.text(field).trimmed());
        g->setCell(iNum, row, TMVars::FormatQuantity(lines.text(6)));
        g->setCell(iOut_Agio, row, QStringLiteral("1.0"));
        // The record's price goes in only when OutReciPrice is on. The value CompleteLoadedRow
        // returns becomes the row the next line is written to.
        row = CompleteLoadedRow(row, recipePrices ? std::optional<QString>(lines.text(7)) : std::nullopt);
    }
    // Numbering and totals run once, after all lines are in, and OK is enabled so the loaded bill
    // can be saved.
    TMVars::NumberGridRows(g);
    CacuOutSum(true);
    btnOK->setEnabled(true);
}

void TOutMemo_F::RegisterRecipe() {
    using namespace outmemo;
    if (!TDBVar::CheckRight(QStringLiteral("X0")))
        return;
    // A disabled OK is taken as a bill with no goods entered yet, and registering is refused.
    if (!btnOK->isEnabled()) {
        TMVars::ShowWarning("请先录入" + TSysPara.GoodsWord + "，然后登记验方");
        return;
    }
    if (TMVars::AskYesNo(QStringLiteral("处方登记后，当前销售单就不能再加入药品，确实要登记吗？")) !=
        ui::AnswerYes)
        return;
    const grid::StringGrid* g = StringGrid1;
    QList<RecipeTextLine> rows;
    // Every non-fixed row is collected, blank ones included; RecipeTextLines drops those without
    // code or name.
    for (int row = g->fixedRows(); row < g->rowCount(); ++row)
        rows.append({g->cell(iID, row), g->cell(iName, row), g->cell(iPattern, row),
                     g->cell(iCreate_Addr, row), g->cell(iBatch_No, row), g->cell(iNum, row),
                     g->cell(iUnit, row)});
    // The batch appears in the text only while its grid column is visible, that is, wider than 0.
    TDBVar::RecipeRequest request{.mode = 'A',
                                  .billNo = eOutBase_No->text().trimmed(),
                                  .date = eOut_Date->date().toString(QStringLiteral("yyyy-MM-dd")),
                                  .listNo = {},
                                  .lines = RecipeTextLines(rows, g->colWidth(iBatch_No) > 0)};
    // A cancelled or failed registration stops here, before any save.
    if (!TDBVar::EditRecipeRecord(request))
        return;

    // The record was registered with the number shown; the save may draw
    // another. Only this save's own number is linked: a refused save leaves
    // the record as registered, whatever bill the window saved before.
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The click may destroy the form. QPointer then goes null, the field check below is skipped,
    // and only the returned number is used.
    const QPointer<TOutMemo_F> self(this);
    // Cleared so that a number left by an earlier save cannot pass as this save's.
    TCodeResult.crNewNo.clear();
    btnOK->click();
    const QString saved = TCodeResult.crNewNo.trimmed();
    // No number means nothing was saved. On a live form, a last number that differs means the
    // number did not come from this form's save.
    if (saved.isEmpty() || (self && FLastOutBase_No.trimmed() != saved))
        return;
    // The link is written only when the save drew a number other than the one registered, and the
    // editor gave a list number.
    if (saved != request.billNo && !request.listNo.trimmed().isEmpty())
        TMVars::ExecSQL(BuildRecipeBillLinkSql(unit, saved, request.listNo.trimmed()));
}
