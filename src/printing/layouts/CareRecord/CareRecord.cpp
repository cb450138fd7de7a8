/*
 * Prints the drug care record: the caller's selection, narrowed to one record and the current
 * unit, is opened on the form's ADOQueryOut, and a record without rows ends the call silently.
 * Styles 1 and 2 fill the heads of QuickRepCare, and style 1 first hides the stock column. Any
 * other style fills the C3 heads of QuickRepCareC3, pages it at a fixed row count and runs
 * CacuOutTotals with tag "C3". RegisterCareRecord hands a routine call's options, first text, bill
 * number and extra value to PrintDrugCareRecord, the extra value as the style.
 */
#include "printing/layouts/CareRecord/CareRecord.h"

#include "core/records/DBVarState.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/CareRecord/CareRecordSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

namespace carerecord {

namespace steps = printing::FillerSteps;

// Used only by the wrapped style, as the rows-per-page count given to PageByRows.
constexpr int wrappedRowsPerPage = 20;
// Without the stock column the origin header stands over the origin and
// the stock column together.
constexpr double originHeadLeft = 489;

// The header labels of a layout: title, store, date, number, remark.
struct Heads {
    const char* title;
    const char* store;
    const char* date;
    const char* number;
    const char* remark;
};

// The same five heads under two sets of names: the plain names are items of QuickRepCare, the
// names ending in C3 are items of QuickRepCareC3.
const Heads boundHeads{"lTitleCare", "lStorePos_Name", "lCare_Date", "lCare_No", "lRemark"};
const Heads wrappedHeads{"lTitleCareC3", "lStorePos_NameC3", "lCare_DateC3", "lCare_NoC3", "lRemarkC3"};

// Each head except the title is a fixed Chinese prefix followed by HeaderText of the matching
// column of `rows`; the four labels below read Store, date, number and remark from the record's
// rows.
void fillHeads(rpt::Report& report, const Heads& heads, const db::Dataset& rows, const QString& title) {
    const auto set = [&report](const char* label, const QString& text) {
        steps::SetCaption(report, QLatin1String(label), text);
    };
    // The title always starts with the unit's name, whatever the title text holds.
    set(heads.title, TDBVar::state().CurComUnit_Name + title);
    set(heads.store, QStringLiteral("仓库：") + steps::HeaderText(rows, QStringLiteral("StorePos_Name")));
    set(heads.date, QStringLiteral("检查日期：") + steps::HeaderText(rows, QStringLiteral("Care_Date")));
    set(heads.number, QStringLiteral("养护单号：") + steps::HeaderText(rows, QStringLiteral("Care_No")));
    set(heads.remark, QStringLiteral("说明：") + steps::HeaderText(rows, QStringLiteral("Remark")));
}

// Style 1: the stock-quantity title, cell and rules go out of sight.
void hideStockColumn(rpt::Report& report) {
    // The four items go off the page but stay in the report; only the origin head then moves left
    // to span the freed space.
    for (const char* item : {"QRLabel28", "QRDBText16", "QRShape6", "QRShape70"})
        steps::MoveOffPage(report, QLatin1String(item));
    steps::ItemNamed(report, QStringLiteral("QRLabel208")).left = originHeadLeft;
}

} // namespace carerecord

namespace TZwVar {

void PrintDrugCareRecord(const printing::PrintOptions& options, const QString& baseSql, const QString& careNo,
                         int style) {
    namespace steps = printing::FillerSteps;
    std::unique_ptr<printing::LayoutForm> form = steps::CreateForm(QStringLiteral("TRpt_FH1_F"));
    if (!form)
        return;
    // Only style 2 sets ShowCareNum; style 1 and the wrapped styles leave the form's field as it
    // is.
    if (style == 2)
        form->setField(QStringLiteral("ShowCareNum"), true);
    db::Dataset& rows = form->query(QStringLiteral("ADOQueryOut"));
    // The statement needs the unit's id from the shared state; when the query does not open,
    // nothing is built or shown.
    if (!steps::OpenQuery(rows, DrugCareRecordSql(baseSql, careNo, TDBVar::state().CurComUnit_ID)))
        return;
    // An empty record ends here: no preview and no message.
    if (rows.recordCount() == 0)
        return;

    const QString title = options.text(QStringLiteral("eTitleMediCare"));
    // Every style but 1 and 2 is wrapped, so 0, 3 or a negative style all take the C3 report.
    const bool wrapped = style != 1 && style != 2;
    const QString reportName = wrapped ? QStringLiteral("QuickRepCareC3") : QStringLiteral("QuickRepCare");
    rpt::Report& report = form->report(reportName);
    if (wrapped) {
        carerecord::fillHeads(report, carerecord::wrappedHeads, rows, title);
        // Paging needs the row count, so it runs only after the query has opened; totals are run
        // after paging with the tag "C3".
        steps::PageByRows(*form, rows.recordCount(), carerecord::wrappedRowsPerPage);
        form->runTotals(QStringLiteral("CacuOutTotals"), QStringLiteral("C3"));
    } else {
        // Style 1 hides the stock column before the heads are filled; style 2 keeps the designed
        // layout.
        if (style == 1)
            carerecord::hideStockColumn(report);
        carerecord::fillHeads(report, carerecord::boundHeads, rows, title);
    }
    // Puts the cursor back on the first row, whatever the steps above left it on, so the preview
    // starts from the record's first line.
    rows.first();
    form->preview(reportName);
}

} // namespace TZwVar

namespace printing {

void RegisterCareRecord() {
    // The extra value becomes the style; one that does not read as a number gives 0 and so the
    // wrapped C3 style.
    routines().add(QStringLiteral("TZwVar.PrintDrugCareRecord"), [](const PrintCall& call) {
        TZwVar::PrintDrugCareRecord(call.options, call.firstText, call.billNo, call.extra.toInt());
    });
}

} // namespace printing
