#include "shell/Main/Restart.h"

#include "core/records/TrSetup.h"
#include "core/startup/DataModule.h"
#include "platform/sys/Shell.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>

namespace shell {

// The product links sit beside the binary; the product is the name it is
// started by, so the link is started, not the binary it points to. The new
// run opens the embedded database as it starts: this run lets go of it first
// (a database file still open here would also be handed down to the new run,
// which would then hold its own lock), and tells the new run that it may
// still be ending. The run ends without the main window's close questions
// (quit() would ask them).
void RestartProgram() {
    TDM_F::ReleaseDatabase();
    sys::shell().startDetached(QCoreApplication::applicationDirPath() + '/' + TrSetup.ProductCode,
                               {restartedRunArgument});
    ui::requestTermination();
    QCoreApplication::exit(0);
}

} // namespace shell
