/*
 * Fills the supply note layout QuickRepOut2 of form TQROut3_F for one stock-out bill.
 * PrintOutSupplyNote opens the bill's lines ordered by row. setHeader writes captions from the
 * first line's header fields, the two texts passed in the call's extra value, the unit's row and
 * the client's row. setPaging sets one page holding all lines, or two when a continuous bill is
 * cut. The totals run after paging, and the dataset is rewound before ClosePreparedPlain, which is
 * also given the title label.
 */
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/OutPrints/OutNotePrints.h"
#include "printing/routines/OutPrints/OutPrintSteps.h"
#include "printing/routines/OutPrints/OutPrintsSql.h"

namespace printing {

namespace supplynote {

const QString reportName = QStringLiteral("QuickRepOut2");

// The first row of a statement on the shared connection; empty fields when
// there is none.
QStringList firstRow(const QString& sql, int columns) {
    const QList<QStringList> rows = TMVars::OpenQueryRows(sql);
    QStringList row = rows.isEmpty() ? QStringList() : rows.first();
    while (row.size() < columns)
        row << QString();
    return row;
}

void setHeader(rpt::Report& report, const db::Dataset& lines, const PrintCall& call,
               const QString& comUnitId) {
    auto label = [&report](const char* name) -> QString& {
        return report.find<rpt::Label>(QString::fromLatin1(name)).caption;
    };
    // extra is read as a string list: item 0 is the title label and item 1 the rich text. value()
    // yields empty text when the list is shorter.
    const QStringList texts = call.extra.toStringList();
    label("lTitel") = texts.value(0);
    label("lClient_NameOut2") = "客户名称：" + FillerSteps::HeaderText(lines, "Client_Name");
    label("lPerOut_DateOut2") = "出库日期：" + FillerSteps::HeaderText(lines, "PerOut_Date");
    label("lOutBase_NoOut2") = "出库单号：" + FillerSteps::HeaderText(lines, "OutBase_No");
    // The freight amount is formatted with grouped digits and has no caption prefix.
    label("lTraffic_Fee") = TMVars::FormatAmountGrouped(FillerSteps::HeaderText(lines, "Traffic_Fee"));
    label("lTrafficMode_Name") = "运输方式：" + FillerSteps::HeaderText(lines, "TrafficMode_Name");
    report.find<rpt::RichText>(QStringLiteral("lRemark"))
        .addLine(FillerSteps::HeaderText(lines, "OutRemark"));
    report.find<rpt::RichText>(QStringLiteral("QRRichText1")).addLine(texts.value(1));
    label("lChk_Man") = "质检员：" + FillerSteps::HeaderText(lines, "Chk_Man");
    label("lAcc_Man") = "会计：" + FillerSteps::HeaderText(lines, "Acc_Man");
    label("lKeep_Man") = "保管员：" + FillerSteps::HeaderText(lines, "Keep_Man");
    label("lOut_Name") = "经手人：" + FillerSteps::HeaderText(lines, "Out_Name");
    // With self-defined numbers on, the code column's head and its data field change together, so
    // the column prints SelfDef_No under the matching head.
    if (isOn(TSysPara.PrnSelfDefNo)) {
        label("QRLabel1") = QStringLiteral("编  号");
        report.find<rpt::DataText>(QStringLiteral("QRDBText3")).dataField = QStringLiteral("SelfDef_No");
    }

    // Tel,Post_Addr,PostNo,Fax,E_Mail,ComUnit_Name,Web_Addr
    const QStringList unit = firstRow(OutSupplyNoteComUnitSql(comUnitId), 7);
    const QString unitName = TDBVar::state().CurComUnit_Name;
    const QString title = call.options.text(QStringLiteral("eTitleOut"));
    // The unit's name is put before the dialog's title only when the title does not already
    // contain it. Unit "A" with title "B" prints "AB"; title "AB" prints as is.
    label("lTitleOut2") = title.contains(unitName) ? title : unitName + title;
    label("lPost_Addr") = "地址：" + unit.at(1);
    label("lPostNo") = "邮编：" + unit.at(2);
    label("lTel") = "电话：" + unit.at(0);
    label("lFax1") = "传真：" + unit.at(3);
    // Field 3, the fax, fills two labels: the plain fax line and the From line of the fax header.
    label("lFax") = "    From： " + unit.at(3);
    label("lE_Mail") = "E_Mail： " + unit.at(4);
    label("lWeb_Addr") = "网址： " + unit.at(6);

    // Fax,linkMan_Name
    const QStringList client =
        firstRow(OutSupplyNoteClientSql(comUnitId, FillerSteps::HeaderText(lines, "Client_ID2")), 2);
    label("lClientFax") = "To： " + client.at(0);
    label("llinkMan_Name") = "  " + client.at(1) + "  收";
}

// Continuous paper prints the whole bill on one page of its length with the
// foot once at the end; a bill longer than the limit runs over two. The
// totals count every line either way. Otherwise the page keeps its design.
void setPaging(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options) {
    // These defaults hold every line on one page. When continuous paper is off, the function
    // returns here and keeps them.
    form.PrnPageRows = lines;
    form.PrnPageCount = 1;
    if (!options.checked(QStringLiteral("cbLinkPage")))
        return;
    // The call returns true when the bill is longer than the limit and is cut. The summary band
    // still closes the bill, and only the page count changes, to 2.
    const bool cut =
        FillerSteps::SetContinuousLength(report, lines, QStringLiteral("QRBand13"),
                                         {QStringLiteral("QRBand11"), QStringLiteral("QRBand14")}, 8);
    FillerSteps::TurnIntoSummary(report, QStringLiteral("QRBand14"));
    if (cut)
        form.PrnPageCount = 2;
}

} // namespace supplynote

void PrintOutSupplyNote(const PrintCall& call) {
    const OutPrintBill bill = outprints::BillOf(call.options, call.billNo);
    std::unique_ptr<LayoutForm> form = outprints::OpenBillLines(
        QStringLiteral("TQROut3_F"), QStringLiteral("ADOQOut2"), OrderedByRow(OutSupplyNoteSql(bill)));
    // The routine returns without output when the form or its lines cannot be opened.
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQOut2"));
    rpt::Report& report = form->report(supplynote::reportName);
    supplynote::setHeader(report, lines, call, bill.comUnitId);
    FillerSteps::PlaceLogo(call.options, report, QStringLiteral("QRBand11"), QStringLiteral("QRBand14"));
    FillerSteps::SetReportMark(report, QStringLiteral("lWWW3"));
    supplynote::setPaging(*form, report, lines.recordCount(), call.options);
    form->runTotals(QStringLiteral("CacuOut2Totals"));
    lines.first();
    FillerSteps::ClosePreparedPlain(*form, supplynote::reportName, QStringLiteral("lTitleOut2"),
                                    call.options);
}

} // namespace printing
