#pragma once

#include <QList>
#include <QString>

// The print dialog's options as data: every option control, where its value
// is kept for this workstation, its default, and for which document kinds and
// at which point it is loaded and written back. PrepareForKind and
// SaveOptions walk these rows; what does not fit a row (return bills, the
// price rights, the operator as report maker, the row-count fallback) stays
// explicit code beside them.
namespace printing {

// The document kinds, as bits, so one row can serve several.
enum Kind : unsigned {
    KindOut = 1,       // "出库单"
    KindIn = 2,        // "入库单"
    KindSettle = 4,    // "结算单"
    KindCarFix = 8,    // "报修单"
    KindPrice = 16,    // "价签"
    KindRecipe = 32,   // "处方"
    KindMediCare = 64, // "养护单"
    KindOther = 128,   // a word the dialog has no style list for
    AnyKind = 255,
};

// The bit of a kind word.
unsigned KindOfWord(const QString& kind);

// Where a value is kept.
enum class Store {
    Prn,        // a key of section "Prn" of APara.ini: "Y"/"N" for a tick, else the text
    EmdFlag,    // the one-value file "<key>.emd" holding "Y" or "N"
    History,    // the edit's history list "<key>.emd": loaded from its first line
    StyleFile,  // "<key>.emd" holding the caption of the chosen style
    ComUnit,    // a column of the current unit's cComUnit row
    PaperLink,  // sPara.PF4, also kept in the system parameters
    SystemPara, // a system parameter, read only
    MarginFile, // the kind's page-margin file
    LogoKey,    // a [Prn] key followed by the outbound style's index
    TailFile,   // the tail-note file of the chosen style
    None,       // not kept: the form's default at every opening
};

// When PrepareForKind loads a row.
enum class Load {
    None,      // never (not kept, or kept only by the edit's history button)
    Create,    // when the form is created
    PrintMode, // LoadPrintMode
    Unit,      // from the unit's row, for every kind
    Common,    // for every kind
    Kind,      // in the kind's own step
    IfBlank,   // in the kind's own step, when the control is still blank
    Dialog,    // with the report maker and subtitle, for every kind
    IfShown,   // after the style list, while the control is shown
    ByStyle,   // by the style list and its handlers
    Margins,   // LoadPageMargins
};

// When SaveOptions writes a row back, in the order of its steps.
enum class Save {
    None,
    Ticks,     // the ticks of several styles, each to its file
    PrintMode, // the print-mode files (cbLessPaper only while shown)
    Common,    // every kind
    Outbound,  // the outbound kind
    OwnBill,   // unless the bill is a return or transfer; in the unit's row update
    Dialog,    // the histories of every kind
    Style,     // by the style list shown
    PaperLink, // sPara.PF4
    Margins,   // SavePageMargins
};

struct OptionRow {
    const char* component;
    const char* tab; // tab page of the control ("" for the top panel)
    Store store;
    const char* key;          // [Prn] key, file name without ".emd", column or parameter
    const char* defaultValue; // of a [Prn] key that is missing
    unsigned kinds;
    Load load;
    Save save;
    // Written back only while the control is shown.
    bool whileShown = false;
};

// Every row, in the order SaveOptions writes them.
const QList<OptionRow>& OptionRows();

// The rows of one saving step that serve the kind, in order.
QList<OptionRow> RowsSavedAt(Save step, unsigned kind);
// The rows loaded at the step for the kind, in order.
QList<OptionRow> RowsLoadedAt(Load step, unsigned kind);

// Whether the kind's title is the unit's short name followed by the bill type
// name (stock-in returns; outbound returns and transfers).
bool TitleFromShortName(unsigned kind, const QString& billTypeName);
// Whether a bill of this type writes back its no-price tick, title, rows per
// page, header and telephone: every type but the returns and transfers.
bool SavesOwnBillOptions(const QString& billTypeName);

} // namespace printing
