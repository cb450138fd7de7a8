#pragma once

#include <QString>

namespace ui {
class Form;
}

namespace TDBVar {

// A query window shown modally to pick a bill: the last pick is forgotten,
// the window's hand-back button (by object name) is shown, and the number the
// window handed back in crFields[0] is returned once it set the picked flag;
// empty when it was closed otherwise.
QString PickFromQueryWindow(ui::Form& window, const QString& handBackButton);

} // namespace TDBVar
