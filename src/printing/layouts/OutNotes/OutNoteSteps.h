#pragma once

#include "printing/layouts/OutNotes/OutNotePaging.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
}
namespace printing {
class LayoutForm;
class PrintOptions;
struct PrintCall;
struct OutPrintBill;
} // namespace printing

// The filler steps as the outbound notes run them. A note is opened on its
// form with the bill's lines, its heads are filled by the steps below in the
// order the routines call them, and it closes with its totals, page count,
// report mark and the print or preview.
namespace printing::outnotes {

// Right "B2", the form and the bill's lines on its query: null when refused,
// missing or failing (each said to the user). `sqlOf` builds the note's
// statement.
using NoteSql = std::function<QString(const OutPrintBill& bill)>;
struct OpenedNote {
    std::unique_ptr<LayoutForm> form;
    db::Dataset* lines = nullptr;
    QString comUnitId;
};
OpenedNote OpenNote(const PrintCall& call, const QString& formClass, NoteSql sqlOf,
                    const QString& queryName = QStringLiteral("ADOQueryOut"));

// A head label: the prefix followed by the column of the bill's first line.
// A label without a name is left out.
struct HeadLabel {
    QString label;
    QString prefix;
    QString column;
};
void SetHeadLabels(rpt::Report& report, const db::Dataset& lines, std::initializer_list<HeadLabel> labels);

// "业 务 员：" and the bill's salesperson when the system shows salespeople,
// else the label leaves the page; it leaves as well when `hide`.
void SetSalesperson(rpt::Report& report, const QString& label, const db::Dataset& lines, bool hide);
// "编  号" when the goods' own codes print, else the goods word + "编号".
void SetCodeHead(rpt::Report& report, const QString& label);
// The company unit's address and telephone.
void SetCompanyLines(rpt::Report& report, const QString& comUnitId, const QString& addressLabel,
                     const QString& telLabel);
// "开票员：" and the dialog's report maker; the dialog's title with the unit's
// name in front unless it holds it.
void SetMakerAndTitle(rpt::Report& report, const PrintOptions& options, const QString& makerLabel,
                      const QString& titleLabel);

// Where a note pages its lines: on continuous paper one page as long as the
// bill, else `rows` lines a page with the length of the note's table for a
// count the dialog gave.
struct NotePage {
    QString detailBand;
    QString headerBand;
    QString footerBand;
    QStringList pageSubtotals;
};
// True when the bill went on continuous paper.
bool PageContinuousIfAsked(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options,
                           const NotePage& page);
// `rows` a page, on a page of `lengthMm` when the note has a length for
// that count (else the design length stays).
void PageByRows(LayoutForm& form, rpt::Report& report, int lines, int rows, std::optional<double> lengthMm);

// Totals of the style tag with the lines rewound, the page count, the report
// mark and the print at once or the preview. A note without a page count or
// a report mark names no label for it.
struct NoteClose {
    QString reportName;
    QString totalsTag;
    QString pageCountLabel;
    QString reportMarkLabel;
};
void CloseNote(LayoutForm& form, db::Dataset& lines, const PrintOptions& options, const NoteClose& close);

} // namespace printing::outnotes
