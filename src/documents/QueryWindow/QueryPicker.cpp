/*
 * Shares the pick through the global TCodeResult and the picked flag in state(), which the shown
 * window must set before it closes.
 */
#include "documents/QueryWindow/QueryPicker.h"

#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "platform/ui/Form.h"

namespace TDBVar {

QString PickFromQueryWindow(ui::Form& window, const QString& handBackButton) {
    TCodeResult.crFields[0].clear();
    // Both are reset first, so a pick left over from an earlier window is never returned.
    state().Picked = false;
    if (auto* button = window.findChild<QWidget*>(handBackButton))
        button->show();
    window.showModal();
    return state().Picked ? TCodeResult.crFields[0] : QString();
}

} // namespace TDBVar
