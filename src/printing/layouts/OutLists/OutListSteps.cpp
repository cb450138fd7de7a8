/*
 * Shared steps of the outbound lists: bill head labels read from the lines query, the client's
 * contact lines and the company block read from one-row queries, the maker and typed title, and
 * the band sizing for continuous paper or six rows a page. A list fills its heads, pages itself,
 * then ends with CloseList, which runs its line routine before writing the page count and mark and
 * handing the layout to the plain close.
 */
#include "printing/layouts/OutLists/OutListSteps.h"

#include "core/sql/SqlExec.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/layouts/OutLists/OutListsSql.h"
#include "printing/layouts/OutNotes/OutNoteSteps.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/StylePrints/StyleSteps.h"

#include <algorithm>
#include <cmath>

namespace printing::outlists {

namespace outliststeps {

namespace steps = FillerSteps;

// The header band that continuous paging counts with the page header and footer.
const QString secondHeaderBand = QStringLiteral("TitleBand1");

// The scale these two layouts were drawn at.
constexpr double pixelsPerMillimetre = 3.778;
// The room below the last band on continuous paper, in millimetres.
constexpr int continuousConstant = 8;

// The height left for the lines on a page: the page within its margins less
// every band but the detail band.
double roomForRows(const rpt::Report& report) {
    const rpt::PageSetup& page = report.page;
    // The page length and margins are in tenths; the room is the printable length in pixels.
    double room = rpt::tenthsToPixels(page.length - page.topMargin - page.bottomMargin);
    // Every band but the detail band takes its height from the room, so the detail rows get what
    // is left: a room of 1000 with a header of 148 and a footer of 173 leaves 679.
    for (const rpt::Band& band : report.bands)
        if (band.name != detailBand)
            room -= band.height;
    return room;
}

} // namespace outliststeps

void SetBillHeads(rpt::Report& report, const db::Dataset& lines) {
    outnotes::SetHeadLabels(report, lines,
                            {{"lClient_NameOut2", "", "Client_Name"},
                             {"lPerOut_DateOut2", "出库日期：", "PerOut_Date"},
                             {"lOStorePos_Name", "仓库：", "StorePos_Name"},
                             {"lOutBase_NoOut2", "出库单号：", "OutBase_No"}});
}

void SetClientContact(rpt::Report& report, const QString& comUnitId, const QString& clientId,
                      bool withDestination) {
    namespace steps = outliststeps::steps;
    // The row's columns are read by position: 0 phone, 1 postal address, 2 mobile, 3 receiver, 4
    // destination, 5 fax. With no row, value() gives empty strings, so the captions print empty
    // and the mobile line prints only its prefix.
    const QStringList client = TMVars::QueryRow(OutListClientSql(comUnitId, clientId));
    steps::SetCaption(report, QStringLiteral("lClient_Tel"), client.value(0));
    steps::SetCaption(report, QStringLiteral("lMobile"), "手机号：" + client.value(2));
    steps::SetCaption(report, QStringLiteral("lClient_Postaddr"), client.value(1));
    steps::SetCaption(report, QStringLiteral("lReceive_Man"), client.value(3));
    // Without the destination, lAim_Addr keeps its design caption.
    if (withDestination)
        steps::SetCaption(report, QStringLiteral("lAim_Addr"), client.value(4));
    steps::SetCaption(report, QStringLiteral("lClientFax"), client.value(5));
}

void SetCompanyBlock(rpt::Report& report, const QString& comUnitId) {
    namespace steps = outliststeps::steps;
    // Columns by position: 0 unit name, 1 phone, 2 fax, 3 postal address.
    const QStringList unit = TMVars::QueryRow(OutListComUnitSql(comUnitId));
    steps::SetCaption(report, QStringLiteral("lComUnit_Name"), unit.value(0));
    steps::SetCaption(report, QStringLiteral("lPost_Addr"), unit.value(3));
    steps::SetCaption(report, QStringLiteral("lTelOut2"), unit.value(1) + " 传真：" + unit.value(2));
}

void SetMakerAndTypedTitle(rpt::Report& report, const PrintOptions& options) {
    namespace steps = outliststeps::steps;
    steps::SetCaption(report, QStringLiteral("lRptManOut2"),
                      "制单人：" + options.text(QStringLiteral("eRptMan")));
    steps::SetCaption(report, QStringLiteral("lTitleOut2"), options.text(QStringLiteral("eTitleOut")));
}

void PageContinuous(LayoutForm& form, rpt::Report& report, int lines) {
    using namespace outliststeps;
    styleprints::PageContinuous(form, report, lines,
                                {detailBand,
                                 {headerBand, secondHeaderBand, footerBand},
                                 continuousConstant,
                                 {},
                                 outliststeps::pixelsPerMillimetre});
    steps::TurnIntoTitle(report, headerBand);
}

void PageSixRows(LayoutForm& form, rpt::Report& report, int lines) {
    outliststeps::steps::PageByRows(form, lines, 6);
    // The footer gets its height before the room is measured, so the detail height already allows
    // for it. A room of 900 gives 900 / 6 = 150, capped at 25; a room of 120 gives 20.
    SetBandHeight(report, footerBand, 173);
    SetBandHeight(report, detailBand, std::min(25.0, std::floor(outliststeps::roomForRows(report) / 6)));
}

void SetBandHeight(rpt::Report& report, const QString& bandName, double height) {
    // A band name the layout lacks changes nothing.
    if (rpt::Band* band = outliststeps::steps::BandNamed(report, bandName))
        band->height = height;
}

void CloseList(LayoutForm& form, const PrintOptions& options, const QString& reportName,
               const QString& lineRoutine) {
    namespace steps = outliststeps::steps;
    // The line routine runs first, so the page count and close come after the routine has run.
    form.runTotals(lineRoutine, {});
    rpt::Report& report = form.report(reportName);
    steps::SetCaption(report, QStringLiteral("lOutPageCount"), steps::PageCountText(form.PrnPageCount));
    steps::SetReportMark(report, QStringLiteral("lWWW1"));
    steps::ClosePlain(form, reportName, options);
}

} // namespace printing::outlists
