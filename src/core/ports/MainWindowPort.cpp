#include "core/ports/MainWindowPort.h"

namespace TDBVar {

namespace {
MainWindowPort* main = nullptr;
LoginFormPort* login = nullptr;
} // namespace

MainWindowPort* mainWindow() { return main; }

void setMainWindow(MainWindowPort* port) { main = port; }

LoginFormPort* loginForm() { return login; }

void setLoginForm(LoginFormPort* port) { login = port; }

} // namespace TDBVar
