/*
 * Checks the header's tax rate text and, once the user agrees, copies it into the rate column of
 * each grid line whose name cell is not blank.
 */
#include "purchasing/Shared/TaxRate.h"

#include "core/ports/Messages.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"

#include <QComboBox>

namespace purchasing {

bool ApplyHeaderTaxRate(grid::StringGrid* grid, QComboBox* rate, int nameCol, int rateCol,
                        const QString& badNumberText) {
    const QString text = rate->currentText().trimmed();
    if (!grid->isEnabled() || text.isEmpty())
        return false;
    const auto refuse = [rate](const QString& message) {
        TMVars::ShowWarning(message);
        rate->setFocus();
        return false;
    };
    bool number = false;
    const double value = text.toDouble(&number);
    // Any exception from the limit check counts as no number, so the user sees badNumberText, the
    // same as for text that does not parse.
    try {
        TMVars::CheckNumberLimit(text);
    } catch (...) {
        number = false;
    }
    if (!number)
        return refuse(badNumberText);
    if (value <= 0 || value >= 1)
        return refuse("税率只能在0到1之间！");
    if (TMVars::AskWarningYesNo("当前单据的所有税率都将被设置为" + text + "，继续吗？") != ui::AnswerYes)
        return false;
    // Rows from 1 on are written; row 0 and lines with a blank name keep their rate.
    for (int row = 1; row < grid->rowCount(); ++row)
        if (!grid->cell(nameCol, row).trimmed().isEmpty())
            grid->setCell(rateCol, row, text);
    return true;
}

} // namespace purchasing
