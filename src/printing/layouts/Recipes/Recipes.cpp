// The five prescription prints. They share one sequence — right, lines,
// title, record header, fees, diagnosis, logo, ten rows a page, closing —
// each on its own layout and item names; what a print does beyond that is
// in its own steps below.

#include "printing/layouts/Recipes/Recipes.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Recipes/RecipesSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <functional>
#include <vector>

namespace printing::recipes {

namespace {

namespace steps = FillerSteps;

// PageByRows gets this together with the medicine row count, before the page count caption and any
// afterPaging step run.
constexpr int rowsPerPage = 10;

// A header label: its prefix and the gRecHis column after it.
struct HeadLabel {
    // printRecord captions the item with this prefix followed by the header row's text for the
    // column; an empty prefix prints the column text alone.
    const char* label;
    const char* prefix;
    const char* column;
};

// What one print fills before its paging; the record's header row is open.
struct Filling {
    LayoutForm& form;
    rpt::Report& report;
    const PrintOptions& options;
    // This refers to the dataset local to printRecord, so a Filling is only good while that call
    // runs.
    const db::Dataset& header;
    QString recordNo;
    QString unitId;
};

// One prescription print's layout and item names.
struct RecipePrint {
    QString report;
    LineColumns lines;
    HeaderColumns header;
    QString title;
    std::vector<HeadLabel> heads;
    QString age;
    // When true, the age text passes through BlankZeroText before it is captioned; of the five
    // prints, only recipeWithFees sets it false.
    bool ageBlankWhenZero;
    QString diagnosis; // "诊断：" and the dialog's diagnosis; empty: none
    // pageCount receives PageCountText of the form's PrnPageCount, read after paging.
    QString headerBand, footerBand, pageCount;
    std::function<void(const Filling&)> fill;        // the print's own header items and fees
    std::function<void(const Filling&)> afterPaging; // the print's own steps once the pages are known
    std::vector<const char*> offPage{};              // items moved off the page before closing
};

// Runs the scalar query and hands its text to the given formatter, so each caller picks grouped or
// plain amount display.
QString feeText(const QString& sql, QString (*format)(const QVariant&)) {
    return format(TMVars::QueryScalarText(sql));
}

// Queried anew on each call; the recipe's style 2 and the outpatient record each run it once per
// print.
QString initialDiagnosis(const Filling& f) {
    return TMVars::QueryScalarText(InitialDiagnosisSql(f.recordNo, f.unitId, IsFirebird()));
}

void setCaption(const Filling& f, const char* label, const QString& caption) {
    steps::SetCaption(f.report, QLatin1String(label), caption);
}

// The fee row of the prescription: five fee kinds, each summed on its own.
void fillFeeRow(const Filling& f) {
    // Each fee word runs its own sum query against the record and unit, so a print with fees
    // issues five queries, each result grouped into its label.
    const struct {
        const char* word;
        const char* label;
    } fees[] = {{"床位费", "lBedAmtR1"},
                {"诊查费", "lDiagnoAmtR1"},
                {"注射费", "lInjectAmtR1"},
                {"治疗费", "lCureAmtR1"},
                {"挂号费", "lBookNoAmtR1"}};
    for (const auto& fee : fees)
        setCaption(f, fee.label,
                   feeText(FeeWordSumSql(QString::fromUtf8(fee.word), f.recordNo, f.unitId),
                           TMVars::FormatAmountGrouped));
}

// Style 1 prints neither the telephone nor the initial diagnosis; style 2
// fills them.
void fillRecipeExtras(const Filling& f, int style) {
    // Any other style, including a missing or non-numeric extra that toInt reads as 0, moves the
    // telephone, initial diagnosis, their captions and two shapes off the page.
    if (style == 2) {
        setCaption(f, "lTelR1", steps::HeaderText(f.header, QStringLiteral("Tel")));
        setCaption(f, "lInit_Diag", initialDiagnosis(f));
        return;
    }
    for (const char* item : {"lTelR1T", "lTelR1", "lInit_Diag", "lInit_DiagT", "QRShape278", "QRShape279"})
        steps::MoveOffPage(f.report, QLatin1String(item));
}

// The date the operator logged in for, as "YYYY年MM月DD日".
QString workingDateText() {
    // Uses the login date from the shared state, not the current clock.
    const QDate date = TMVars::state().LoginDate;
    return TMVars::YearText(date) + "年" + TMVars::MonthText(date) + "月" + TMVars::DayText(date) + "日";
}

// The outpatient record's history sections, each as an added line of its
// box; the initial diagnosis likewise.
void fillRecordSections(const Filling& f) {
    // Each column name, prefixed with "l", names the rich text item it fills; for example, Now_His
    // adds its text as a line of lNow_His.
    for (const char* column : {"Main_Info", "Now_His", "Old_His", "Body_Chk", "Assis_Chk", "Cure_View"})
        f.report.find<rpt::RichText>(QStringLiteral("l") + QLatin1String(column))
            .addLine(steps::HeaderText(f.header, QLatin1String(column)));
    f.report.find<rpt::RichText>(QStringLiteral("lInit_Diag3")).addLine(initialDiagnosis(f));
}

// The outpatient record's fees: the total, the Chinese and the Western
// medicine fees and what remains of the total beside them, each read back
// from its cell.
void fillRecordFees(const Filling& f) {
    const auto fee = [&f](const char* label, const QString& kindWord) {
        const QString text = feeText(FeeSumSql(f.recordNo, f.unitId, kindWord), TMVars::FormatAmount);
        setCaption(f, label, text);
        return TMVars::Money::fromText(text);
    };
    // Each fee is parsed back from the text just printed, so the remainder agrees with what shows:
    // a total of 100.00 with Chinese 30.00 and Western 50.00 prints 20.00 in eFWFee_Amt3.
    const TMVars::Money total = fee("eSumFee_Amt3", {});
    const TMVars::Money chinese = fee("eCnFee_Amt3", QStringLiteral("中药费"));
    const TMVars::Money western = fee("eWestFee_Amt3", QStringLiteral("西药费"));
    setCaption(f, "eFWFee_Amt3", (total - chinese - western).shown());
}

void fillTotalFee(const Filling& f, const char* label) {
    setCaption(f, label, feeText(FeeSumSql(f.recordNo, f.unitId), TMVars::FormatAmount));
}

// The dispenser's copy follows the dialog's own no-price tick: ticked, the
// total and its caption are left empty.
void fillDispenserFee(const Filling& f) {
    if (f.options.checked(QStringLiteral("cbNonePrice"))) {
        setCaption(f, "eSumFee_Amt6", {});
        setCaption(f, "QRLabel158", {});
        return;
    }
    fillTotalFee(f, "eSumFee_Amt6");
}

// Runs the shared sequence for one print. It stops silently, printing nothing, when the right
// check fails, no form is made, or either query fails to open.
void printRecord(const PrintCall& call, const RecipePrint& print) {
    // Every prescription print needs right B2; without it no form is created.
    if (!steps::CheckRight(QStringLiteral("B2")))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TRpt_C_F"));
    if (!form)
        return;
    const QString unitId = TDBVar::state().CurComUnit_ID;
    // ADOQuery1 holds the medicine lines; its record count drives the paging below.
    db::Dataset& rows = form->query(QStringLiteral("ADOQuery1"));
    if (!steps::OpenQuery(rows, MedicineLinesSql(print.lines, call.billNo, unitId)))
        return;
    rpt::Report& report = form->report(print.report);
    steps::SetCaption(report, print.title, call.options.text(QStringLiteral("eTitleRecipe")));

    // The header dataset lives on this stack frame, and every step that uses it through the
    // Filling runs before the function returns.
    db::Dataset header;
    if (!TMVars::OpenQuery(header, RecordHeaderSql(print.header, call.billNo, unitId)))
        return;
    const Filling filling{*form, report, call.options, header, call.billNo, unitId};
    for (const HeadLabel& head : print.heads)
        steps::SetCaption(report, QLatin1String(head.label),
                          QString::fromUtf8(head.prefix) +
                              steps::HeaderText(header, QLatin1String(head.column)));
    // The age is captioned before print.fill runs, so a print's own fill could still overwrite it.
    const QString age = steps::HeaderText(header, QStringLiteral("Age"));
    steps::SetCaption(report, print.age, print.ageBlankWhenZero ? TMVars::BlankZeroText(age) : age);
    // Called without a check, unlike afterPaging, so each RecipePrint here supplies a fill.
    print.fill(filling);
    if (!print.diagnosis.isEmpty())
        steps::SetCaption(report, print.diagnosis,
                          QStringLiteral("诊断：") + call.options.text(QStringLiteral("eDiagnosis")));

    // The logo is placed in the header and footer bands before paging.
    steps::PlaceLogo(call.options, report, print.headerBand, print.footerBand);
    // Paging must come first, because the page count caption and afterPaging both depend on
    // PrnPageCount.
    steps::PageByRows(*form, rows.recordCount(), rowsPerPage);
    steps::SetCaption(report, print.pageCount, steps::PageCountText(form->PrnPageCount));
    if (print.afterPaging)
        print.afterPaging(filling);
    // The medicine rows are rewound before closing, so the print starts at the first line whatever
    // the steps above left.
    rows.first();
    // These moves come last, just before closing, after every caption has been set.
    for (const char* item : print.offPage)
        steps::MoveOffPage(report, QLatin1String(item));
    steps::ClosePlain(*form, print.report, call.options);
}

// Built fresh on each call because the fill lambda captures the style taken from the call's extra
// value.
RecipePrint recipeWithFees(int style) {
    return {.report = "QuickRepReci_1",
            .lines = LineColumns::Priced,
            .header = HeaderColumns::Patient,
            .title = "lTitleReci_1",
            .heads = {{"lRecMedi_NoR1", "处方编号：", "RecMedi_No"},
                      {"lClient_NameR1", "", "Client_Name"},
                      {"lSexR1", "", "Sex"},
                      {"lPost_AddrR1", "", "Post_Addr"},
                      {"lDoctor_NameR1", "医生：", "Doctor_Name"}},
            .age = "lAgeR1",
            .ageBlankWhenZero = false,
            .diagnosis = {},
            .headerBand = "QRBandHR1",
            .footerBand = "QRBandFR1",
            .pageCount = "lReciPageCount_6",
            .fill =
                [style](const Filling& f) {
                    fillRecipeExtras(f, style);
                    fillFeeRow(f);
                },
            .afterPaging =
                [](const Filling& f) {
                    // The date caption is set after paging, and then the form's
                    // CacuRecipeFeeTotals routine runs by name.
                    setCaption(f, "lDateR1", workingDateText());
                    f.form.runTotals(QStringLiteral("CacuRecipeFeeTotals"));
                }};
}

// The sheets' header labels with the layout's suffix ("4", "5").
std::vector<HeadLabel> sheetHeads(const char* date, const char* number, const char* client, const char* sex,
                                  const char* doctor) {
    // The labels get the same prefixes for both sheets; with suffix 4, for example, lSee_Date_Chu4
    // shows "日期 " followed by See_Date.
    return {{date, "日期 ", "See_Date"},
            {number, "处方编号 ", "RecMedi_No"},
            {client, "", "Client_Name"},
            {sex, "", "Sex"},
            {doctor, "医生：", "Doctor_Name"}};
}

// The record labels its visit time twice: once with "就诊时间：" and once with "日期 ", both from
// See_Date.
const RecipePrint outpatientRecord = {.report = "QuickRepReci_3",
                                      .lines = LineColumns::WithPattern,
                                      .header = HeaderColumns::Record,
                                      .title = "lTitleR3",
                                      .heads = {{"lSee_Date", "就诊时间：", "See_Date"},
                                                {"lSee_Date_Chu", "日期 ", "See_Date"},
                                                {"lRecMedi_NoR3", "处方编号 ", "RecMedi_No"},
                                                {"lClient_NameR3", "", "Client_Name"},
                                                {"lSexR3", "", "Sex"},
                                                {"lDoctor_NameR3", "医生：", "Doctor_Name"}},
                                      .age = "lAgeR3",
                                      .ageBlankWhenZero = true,
                                      .diagnosis = "lDiagnosis_3",
                                      .headerBand = "QRBandHR3",
                                      .footerBand = "QRBandFR3",
                                      .pageCount = "lReciPageCount_R3",
                                      .fill =
                                          [](const Filling& f) {
                                              fillRecordSections(f);
                                              fillRecordFees(f);
                                          },
                                      .afterPaging = {},
                                      // The record prints its medicines without the usage column's header.
                                      .offPage = {"lUseQua", "QRLabel153"}};

// Fills only the total fee, and prints the dialog's diagnosis in lDiagnosis_4.
const RecipePrint recipeSheet = {
    .report = "QuickRepReci_4",
    .lines = LineColumns::WithPattern,
    .header = HeaderColumns::Record,
    .title = "lTitleR4",
    .heads = sheetHeads("lSee_Date_Chu4", "lRecMedi_NoR4", "lClient_NameR4", "lSexR4", "lDoctor_NameR4"),
    .age = "lAgeR4",
    .ageBlankWhenZero = true,
    .diagnosis = "lDiagnosis_4",
    .headerBand = "QRBandHR4",
    .footerBand = "QRBandFR4",
    .pageCount = "lReciPageCount_R4",
    .fill = [](const Filling& f) { fillTotalFee(f, "eSumFee_Amt4"); },
    .afterPaging = {},
    // The sheet goes on paper that carries its own frame.
    .offPage = {"QRShape286", "QRShape290", "QRShape291", "QRShape292", "QRShape293", "QRShape295",
                "QRShape296", "QRShape298", "QRShape299"}};

// Uses the injection columns for its lines; it moves nothing off the page before closing.
const RecipePrint injectionSheet = {
    .report = "QuickRepReci_5",
    .lines = LineColumns::Injection,
    .header = HeaderColumns::Record,
    .title = "lTitleR5",
    .heads = sheetHeads("lSee_Date_Chu5", "lRecMedi_NoR5", "lClient_NameR5", "lSexR5", "lDoctor_NameR5"),
    .age = "lAgeR5",
    .ageBlankWhenZero = true,
    .diagnosis = "lDiagnosis_5",
    .headerBand = "QRBandHR5",
    .footerBand = "QRBandFR5",
    .pageCount = "lReciPageCount_R5",
    .fill = [](const Filling& f) { fillTotalFee(f, "eSumFee_Amt5"); },
    .afterPaging = {}};

// Takes its header from the work-place columns, adding the work unit; its fee follows the dialog's
// no-price tick.
const RecipePrint recipeWithDispenser = {.report = "QuickRepReci_6",
                                         .lines = LineColumns::WithPattern,
                                         .header = HeaderColumns::WorkPlace,
                                         .title = "lTitleR6",
                                         .heads = {{"lReci_DateR6", "处方日期 ", "See_Date"},
                                                   {"lRecMedi_NoR6", "处方编号 ", "RecMedi_No"},
                                                   {"lComR6", "单位 ", "Work_Unit"},
                                                   {"lClient_NameR6", "", "Client_Name"},
                                                   {"lSexR6", "", "Sex"},
                                                   {"lDoctor_NameR6", "医生：", "Doctor_Name"}},
                                         .age = "lAgeR6",
                                         .ageBlankWhenZero = true,
                                         .diagnosis = {},
                                         .headerBand = "QRBandHR6",
                                         .footerBand = "QRBandFR6",
                                         .pageCount = "lReciPageCount_R6",
                                         .fill = fillDispenserFee,
                                         .afterPaging = {}};

} // namespace

// Each routine name maps to its function in TZwVar, below.
void RegisterRecipes() {
    routines().add(QStringLiteral("TZwVar.PrintRecipe"), TZwVar::PrintRecipe);
    routines().add(QStringLiteral("TZwVar.PrintOutpatientRecord"), TZwVar::PrintOutpatientRecord);
    routines().add(QStringLiteral("TZwVar.PrintRecipeSheet"), TZwVar::PrintRecipeSheet);
    routines().add(QStringLiteral("TZwVar.PrintInjectionSheet"), TZwVar::PrintInjectionSheet);
    routines().add(QStringLiteral("TZwVar.PrintRecipeWithDispenser"), TZwVar::PrintRecipeWithDispenser);
}

} // namespace printing::recipes

namespace TZwVar {

void PrintRecipe(const printing::PrintCall& call) {
    // The call's extra value chooses the style; 2 fills the telephone and initial diagnosis, and
    // any other value moves them off the page.
    printing::recipes::printRecord(call, printing::recipes::recipeWithFees(call.extra.toInt()));
}

void PrintOutpatientRecord(const printing::PrintCall& call) {
    printing::recipes::printRecord(call, printing::recipes::outpatientRecord);
}

void PrintRecipeSheet(const printing::PrintCall& call) {
    printing::recipes::printRecord(call, printing::recipes::recipeSheet);
}

void PrintInjectionSheet(const printing::PrintCall& call) {
    printing::recipes::printRecord(call, printing::recipes::injectionSheet);
}

void PrintRecipeWithDispenser(const printing::PrintCall& call) {
    printing::recipes::printRecord(call, printing::recipes::recipeWithDispenser);
}

} // namespace TZwVar
