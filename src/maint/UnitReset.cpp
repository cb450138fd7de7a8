/*
 * Drops the current unit so that it can be chosen again. It clears the unit's name, then the main
 * window's unit box if one is found, then the unit's ID. ChooseUnitAgain follows that by selecting
 * the default unit and refreshing the navigator, the status bar and the menu visibility.
 */
#include "maint/UnitReset.h"

#include "core/ports/MainWindowPort.h"
#include "core/ports/StatusBar.h"
#include "core/records/DBVarState.h"
#include "shell/login/CurrentUnit.h"
#include "shell/login/LoginSteps.h"

#include <QLineEdit>

namespace maint {

void ClearCurrentUnit() {
    TDBVar::state().CurComUnit_Name.clear();
    auto* main = dynamic_cast<QWidget*>(TDBVar::mainWindow());
    auto* unitBox = main ? main->findChild<QLineEdit*>(QStringLiteral("eCurComUnit_ID")) : nullptr;
    // The box passes its change on to the unit's formats and name.
    if (unitBox)
        unitBox->clear();
    TDBVar::state().CurComUnit_ID.clear();
}

void ChooseUnitAgain() {
    ClearCurrentUnit();
    TDBVar::SelectDefaultCurrentUnit();
    TDBVar::ShowCompanyNameOnNavigator();
    TDBVar::ShowInterfaceModeInStatusBar();
    TDBVar::ApplyMainMenuVisibility();
}

} // namespace maint
