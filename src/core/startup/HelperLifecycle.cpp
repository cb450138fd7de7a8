/*
 * Sets up and tears down the shared helper state. Create resets the state, fills the setup record
 * from the executable path and then applies the skin, which needs the program folder that record
 * holds. Destroy removes a loaded style sheet before resetting.
 */
#include "core/startup/HelperLifecycle.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/startup/StartupQueries.h"
#include "core/workstation/Settings.h"
#include "platform/sys/Workstation.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

namespace TMVars {

namespace {

// The skin is a style sheet in the workstation's resources; "0" shows it on
// the Fusion style, "1" keeps the desktop's look.
void applySkin() {
    const QString skin = sys::resourcePath(TrSetup.ProgramFolder, "skin.qss");
    if (skin.isEmpty())
        return;
    // SkinLoaded is set as soon as the resource exists, even for style "1", so Destroy clears the
    // style sheet in either case.
    TrSetup.SkinLoaded = true;
    QString style = "0";
    TDBVar::ReadAParaHoldValue("SoftSkinStyle", "0", style);
    // Any other stored value falls back to "0".
    if (style != "0" && style != "1")
        style = "0";
    TSysPara.SoftSkinStyle = style;
    QFile file(skin);
    if (style == "0" && file.open(QIODevice::ReadOnly)) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
    }
}

} // namespace

void Create(const QString& executablePath) {
    resetState();
    InitSetupRecord(executablePath);
    applySkin();
}

void Destroy() {
    if (TrSetup.SkinLoaded)
        qApp->setStyleSheet(QString());
    resetState();
}

} // namespace TMVars

namespace TDBVar {

void Create() {
    resetState();
}

void Destroy() {
    resetState();
}

} // namespace TDBVar
