/*
 * Prints price labels onto the TRptPos_F layouts. printPriceLabels first checks the "WL" right and
 * reads the checker's name. It then opens a statement on the form's ADOQuery1: the call's first
 * text, or the single-goods statement built from the bill number. Next it either fills one label
 * from the first row and prints QuickRepPriceLabel, or it sets the page rows, blank rows, titles
 * and checker lines of the three- or two-to-a-row sheet and prints that report. If the right
 * check, form creation or query open fails, it returns before any report is closed, so nothing
 * prints.
 */
#include "printing/routines/PriceLabels/PriceLabels.h"

#include "core/text/DisplayFormats.h"
#include "core/workstation/TextFiles.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/PriceLabels/PriceLabelsSql.h"

#include <memory>

namespace printing {

namespace pricelabels {

namespace steps = FillerSteps;

const QString labelRight = QStringLiteral("WL");
const QString labelForm = QStringLiteral("TRptPos_F");
const QString labelQuery = QStringLiteral("ADOQuery1");
const QString singleReport = QStringLiteral("QuickRepPriceLabel");
const QString threeReport = QStringLiteral("QuickRepPriceLblBat");
const QString twoReport = QStringLiteral("QuickRepPriceLbl2");
const QString withGenericName = QStringLiteral("彩打(含通用名)");

// An empty style counts as the single-label style, so a call with no extra prints one label.
bool isSingleStyle(const QString& style) {
    return style.isEmpty() || style == QStringLiteral("样式一");
}

QString firstRowText(const db::Dataset& rows, const QString& column) {
    return steps::HeaderText(rows, column);
}

// A closed statement or one with no rows gives empty text instead of reading row 0. Otherwise the
// first row's price goes through the display amount format.
QString firstRowAmount(const db::Dataset& rows, const QString& column) {
    if (!rows.isOpen() || rows.recordCount() == 0)
        return {};
    return TMVars::FormatAmount(rows.valueAt(0, rows.fieldIndex(column)));
}

// Only the first row is used. The number line falls back to the goods id when the own code is
// blank, and the checker caption is the bare name read from the workstation file, with no prefix.
void fillSingleLabel(rpt::Report& report, const db::Dataset& rows, const QString& checker) {
    steps::SetCaption(report, QStringLiteral("lSelfDef_No"),
                      NumberLine(firstRowText(rows, QStringLiteral("SelfDef_No")),
                                 firstRowText(rows, QStringLiteral("Material_ID"))));
    // Each pair names a report caption and the column whose first-row text it shows.
    const std::pair<const char*, const char*> cells[] = {{"lMaterial_Name2", "Material_Name"},
                                                         {"lMaterialUnit_Name2", "MaterialUnit_Name"},
                                                         {"lMaterial_Pattern", "Material_Pattern"},
                                                         {"lCreate_Addr", "Create_Addr"}};
    for (const auto& [label, column] : cells)
        steps::SetCaption(report, QString::fromLatin1(label),
                          firstRowText(rows, QString::fromLatin1(column)));
    steps::SetCaption(report, QStringLiteral("lRetail_Price"),
                      firstRowAmount(rows, QStringLiteral("Retail_Price")));
    steps::SetCaption(report, QStringLiteral("lMatePriceMan"), checker);
}

} // namespace pricelabels

namespace pricelabels {

// Example with 3 to a row and 21 to a page: 25 labels leave left = 4, so (21 − 4) / 3 = 5 blank
// rows. The partly filled row counts as used because the division drops the remainder. 21 labels
// give 0, and 0 labels give 21 / 3 = 7, a whole page of blank rows.
int BlankRows(int labels, int perRow, int perPage) {
    const int left = labels % perPage;
    if (left == 0 && labels > 0)
        return 0;
    return (perPage - left) / perRow;
}

QString NumberLine(const QString& selfDefNo, const QString& goodsId) {
    // A whitespace-only own code counts as blank. A non-blank own code is returned untrimmed.
    return selfDefNo.trimmed().isEmpty() ? goodsId : selfDefNo;
}

void printPriceLabels(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(labelRight))
        return;
    // A workstation without the checker's file prints labels with no checker.
    const QString checker = TMVars::ReadFirstLine(TMVars::EmdPath(QStringLiteral("MatePriceMan")));
    const QString style = call.extra.toString();
    // An empty first text means one goods item, and the bill number is taken as its goods id.
    const QString sql = call.firstText.isEmpty() ? SinglePriceLabelSql(call.billNo) : call.firstText;

    std::unique_ptr<LayoutForm> form = steps::CreateForm(labelForm);
    if (!form)
        return;
    db::Dataset& rows = form->query(labelQuery);
    if (!steps::OpenQuery(rows, sql))
        return;
    // The cursor is put on the first row before any caption or count is read.
    rows.first();

    if (isSingleStyle(style)) {
        fillSingleLabel(form->report(singleReport), rows, checker);
        steps::ClosePlain(*form, singleReport, options);
        return;
    }

    // Only the style with the generic name sets ShowGenName true. The other batch style prints
    // without it.
    form->setField(QStringLiteral("ShowGenName"), style == withGenericName);
    // The row count of the statement drives both the sheet and the blank rows that pad its last
    // page.
    const int labels = rows.recordCount();
    const QString title = options.text(QStringLiteral("eTitlePrice"));
    const bool three = options.checked(QStringLiteral("rbPrice_Three"));
    const QString reportName = three ? threeReport : twoReport;
    rpt::Report& report = form->report(reportName);
    if (three) {
        // 21 labels a page at 3 to a row is 7 label rows. BlankRows gets the same 3 and 21.
        form->PrnPageRows = 21;
        form->PrnBlankRows = BlankRows(labels, 3, 21);
        for (const char* name : {"lTitle3", "lTitle4", "lTitle5"})
            steps::SetCaption(report, QString::fromLatin1(name), title);
    } else {
        // 10 labels a page at 2 to a row is 5 label rows.
        form->PrnPageRows = 10;
        form->PrnBlankRows = BlankRows(labels, 2, 10);
        for (const char* name : {"lTitle6", "lTitle7"})
            steps::SetCaption(report, QString::fromLatin1(name), title);
        // Only the two-to-a-row labels carry the checker's line.
        const QString checkerLine = QStringLiteral("审核员:") + checker;
        steps::SetCaption(report, QStringLiteral("lMatePriceMan6"), checkerLine);
        steps::SetCaption(report, QStringLiteral("lMatePriceMan7"), checkerLine);
        // With cbNoneJobPrice ticked, the four Job_Price captions of the two-to-a-row report are
        // moved off the page. The three-to-a-row report has no such step.
        if (options.checked(QStringLiteral("cbNoneJobPrice")))
            for (const char* name : {"lJob_Price60", "lJob_Price6", "lJob_Price70", "lJob_Price7"})
                steps::MoveOffPage(report, QString::fromLatin1(name));
    }
    // Both batch kinds print through the same close step, with the report chosen above.
    steps::ClosePlain(*form, reportName, options);
}

} // namespace pricelabels

void FillPriceLabels(const PrintCall& call) {
    pricelabels::printPriceLabels(call);
}

void RegisterPriceLabels() {
    routines().add(QStringLiteral("TDBVar.PrintPriceLabels"), FillPriceLabels);
}

} // namespace printing
