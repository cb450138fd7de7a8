/*
 * Opens the desk layout settings dialog and applies the layout to the bill only when it closes
 * with OK.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/ports/Bindings.h"
#include "platform/ui/Form.h"

#include <memory>

void TOutMemo_F::NPosFaceSetClick() {
    const std::unique_ptr<ui::Form> dialog = bindings().forms.create(QStringLiteral("TPosFaceSet_F"));
    if (!dialog)
        return;
    dialog->setWindowTitle(QStringLiteral("Pos界面参数设置"));
    if (dialog->showModal() == ui::mrOk)
        ApplyPosFaceSet();
}
