/*
 * Both accessors return whatever port bindings() holds when called, which may be null.
 */
#include "core/ports/MainWindowPort.h"

#include "core/ports/Bindings.h"

namespace TDBVar {

MainWindowPort* mainWindow() {
    return bindings().mainWindow;
}

LoginFormPort* loginForm() {
    return bindings().loginForm;
}

} // namespace TDBVar
