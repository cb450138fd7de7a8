#pragma once

#include "printing/engine/PrintOptions.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// The print dispatch: from the document kind and the chosen style to the
// print routine and its arguments, the checks before a print and the steps
// of the dialog's print buttons, over the dialog's options by component name.
namespace printing {

// A routine's first text: empty, or the dialog's base statement.
enum class FirstText { Empty, Base };

// Where a print of a kind and style goes.
struct DispatchTarget {
    // The routine's registry name; empty for the custom format.
    QString routine;
    // "自定义格式": printed through the workstation's template.
    bool customFormat = false;
    FirstText first = FirstText::Empty;
    // The routine's own argument (PrintCall::extra).
    QVariant extra;
    // The supply note takes the subtitle and the bank account text.
    bool supplyNoteTexts = false;
    // The freight list: the preview then offers its A4 re-print.
    bool trafficList = false;
};

// The routine of a kind's style, the style given by its caption and its
// position in the kind's list (the maker word is composed into the captions
// that carry it); nothing for a kind or style no row names.
std::optional<DispatchTarget> ChooseRoutine(const QString& kind, const QString& caption, int position,
                                            const QString& makerWord);

// The style list and title edit of a kind by component name; null for a
// word that is no document kind.
struct KindControls {
    const char* kind;
    const char* styleList;
    const char* titleEdit;
    // The drug-care record prints without a title.
    bool titleRequired;
};
const KindControls* ControlsOfKind(const QString& kind);

// The first input a print of the kind cannot go without: the word the
// refusal names ("标题", "样式", "每页最大行数") and the control to focus.
struct MissingInput {
    QString word;
    QString control;
};
std::optional<MissingInput> FindMissingInput(const PrintOptions& options, const QString& kind);
// Tells the user what is missing (the word followed by "不能为空！") and
// hands its control to focus. True when the print is refused.
bool RefuseMissingInput(const PrintOptions& options, const QString& kind,
                        const std::function<void(const QString& control)>& focus);

// Continuous paper is chosen when rows per page or less paper is chosen on a
// button that is hidden, or when neither is chosen.
void SettlePrintMode(PrintOptions& options);

// What one press of a print button needs of the dialog besides its options.
struct PrintRun {
    PrintOptions& options;
    QString kind;
    QString baseSql;
    QString billNo;
    // The dialog's input check: true when it refused (and said so).
    std::function<bool()> checkInput;
    std::function<void()> saveOptions;
    // Moves an edit's text to the top of its history list.
    std::function<void(const QString& edit)> saveHistory;
    std::function<void()> customFormat;
    std::function<void(bool enabled)> setOkEnabled;
};

// The print button's steps: the check, the print mode, the print job's
// fields in TPrnInfor, the options saved, the progress bar and the routine of
// the kind and style. The progress bar is hidden and the button enabled
// again however the print ends, a routine's exception included.
void RunPrint(const PrintRun& run);

// Sets TDBVar's direct-print flag while it lives, so the routines print
// without preview; cleared also when the print ends by an exception.
class DirectPrintScope {
  public:
    DirectPrintScope();
    ~DirectPrintScope();
    DirectPrintScope(const DirectPrintScope&) = delete;
    DirectPrintScope& operator=(const DirectPrintScope&) = delete;
};

} // namespace printing
