#include "shell/Main/Restart.h"

#include "core/records/TrSetup.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>

namespace shell {

// The product links sit beside the binary; the product is the name it is
// started by, so the link is started, not the binary it points to. The run
// ends without the main window's close questions (quit() would ask them).
void RestartProgram() {
    sys::shell().startDetached(QCoreApplication::applicationDirPath() + '/' + TrSetup.ProductCode, {});
    ui::requestTermination();
    QCoreApplication::exit(0);
}

} // namespace shell
