#pragma once

#include <QString>

#include <memory>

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
} // namespace printing

// The filler steps as the inbound notes run them: the note is opened on its
// form with the bill's rows, its heads filled from the first row, paged, and
// closed with its totals, page count and the print or preview.
namespace printing::innotes {

// Right "B1", the form and the bill's rows on its query (the base text the
// call hands over, or the stock-in view's when none): null when refused,
// missing or failing (each said to the user).
struct OpenedInNote {
    std::unique_ptr<LayoutForm> form;
    db::Dataset* lines = nullptr;
};
OpenedInNote OpenInNote(const PrintCall& call, const QString& formClass, const QString& queryName);

// The head labels the notes share, by the names one layout gives them.
struct InHeads {
    QString supplier;
    QString storePos;
    QString supplierId;
    QString remark;
    QString buyer;
    QString handler;
    QString codeHead;
};
// Supplier, store ("仓库：" only with "cbViewInStorePos"), supplier id,
// remark, purchaser (the buyer when the system shows buyers, else the
// salesperson), handler and the code column's head.
void SetInHeads(rpt::Report& report, const db::Dataset& lines, const PrintOptions& options,
                const InHeads& at);

// "制单员：" and the dialog's report maker; the title: the unit's name
// followed by `title`, whatever the title holds.
void SetMakerAndTitle(rpt::Report& report, const PrintOptions& options, const QString& makerLabel,
                      const QString& titleLabel, const QString& title);

// The page length in millimetres of the notes on TRpt_C_F for that many
// rows per page; 92 for a count without a length of its own.
double InNoteLengthForRows(int rows);
// The rows per page typed into the dialog, on a page of their length.
void PageByDialogRows(LayoutForm& form, rpt::Report& report, int lines, const PrintOptions& options);

// The totals routine (with its tag) and the rows rewound, "/ 共 n 页", the
// dialog's margins on custom paper, and the print at once or the preview.
struct InClose {
    QString reportName;
    QString totalsRoutine;
    QString totalsTag;
    QString pageCountLabel;
};
void CloseInNote(LayoutForm& form, db::Dataset& lines, const PrintOptions& options, const InClose& close);

} // namespace printing::innotes
