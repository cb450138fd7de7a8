#include "printing/engine/BeginPrint/PageMargins.h"

#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "platform/rpt/Report.h"
#include "platform/text/Trim.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace printing {

namespace {

constexpr auto selfMarginTick = "cbSelfPageMargin";
// In the order of the file's lines 2 to 5.
const std::array<QString, 4> marginEdits = {"eTopMargin", "eBottomMargin", "eLeftMargin", "eRightMargin"};

struct KindFile {
    const char* kind;
    const char* key;
};

constexpr KindFile kindFiles[] = {
    {"出库单", "PageMaginOut"}, {"入库单", "PageMaginIn"},  {"结算单", "PageMaginSettle"},
    {"报修单", "PageMaginFix"}, {"价签", "PageMaginPrice"}, {"处方", "PageMaginRecipe"},
};

} // namespace

QString PageMarginFile(const QString& kind) {
    for (const KindFile& entry : kindFiles)
        if (kind == QString::fromUtf8(entry.kind))
            return TMVars::EmdPath(QString::fromLatin1(entry.key));
    return {};
}

void LoadPageMargins(PrintOptions& options) {
    const QString file = PageMarginFile(options.text("eType"));
    QString content;
    if (file.isEmpty() || !TMVars::ReadTextFile(file, content))
        return;
    QStringList lines = content.split('\n');
    lines.removeLast(); // the text ends with a line break
    options.setChecked(selfMarginTick, text::trim(lines.value(0)) == "Y");
    for (int i = 0; i < int(marginEdits.size()) && i + 1 < lines.size(); ++i)
        options.setText(marginEdits[i], lines[i + 1]);
}

bool SavePageMargins(const PrintOptions& options) {
    const QString file = PageMarginFile(options.text("eType"));
    if (file.isEmpty())
        return true;
    QStringList lines{options.checked(selfMarginTick) ? "Y" : "N"};
    for (const QString& edit : marginEdits)
        lines << TMVars::NormalizeNumberText(options.text(edit));
    return TMVars::WriteLineToFile(lines.join('\n'), file);
}

} // namespace printing

namespace TDBVar {

void ApplyCustomPageMargins(const printing::PrintOptions& options, rpt::Report& report) {
    if (!options.checked(printing::selfMarginTick))
        return;
    // The key filter of the margin edits lets a minus sign through; a negative
    // margin would put the document off the paper, so it prints as none.
    const auto tenths = [&](const char* edit) {
        return std::max(0.0, TMVars::ShownAmountToFloat(options.text(edit))) * 10.0;
    };
    report.page.topMargin = tenths("eTopMargin");
    report.page.bottomMargin = tenths("eBottomMargin");
    report.page.leftMargin = tenths("eLeftMargin");
    report.page.rightMargin = tenths("eRightMargin");
}

} // namespace TDBVar
