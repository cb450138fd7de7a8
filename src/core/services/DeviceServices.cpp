/*
 * Forwards point-of-sale device requests to the functions bound in bindings(). When a binding is
 * empty, it calls reportNotInstalled and returns the neutral result.
 */
#include "core/services/DeviceServices.h"

#include "core/ports/Bindings.h"
#include "core/records/TrSetup.h"

namespace TZwVar {

void WritePosStylePreview(const QStringList& arguments) {
    if (const auto& write = bindings().posStylePreview)
        write(arguments);
    else
        reportNotInstalled();
}

QString PosStylePreviewPath() {
    return TrSetup.ProgramFolder + "posstyleview.txt";
}

void OpenCashBox() {
    if (const auto& open = bindings().openCashBox)
        open();
    else
        reportNotInstalled();
}

int ShowOnClientScreen(const QString& command, const QString& amount) {
    if (const auto& show = bindings().clientScreen)
        return show(command, amount);
    reportNotInstalled();
    // An unbound display returns 0, the same as a failure.
    return 0;
}

} // namespace TZwVar
