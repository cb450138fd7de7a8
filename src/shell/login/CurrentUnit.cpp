/*
 * Chooses a default company unit once the main window exists and no unit is named, storing the
 * query's first row as the current unit.
 */
#include "shell/login/CurrentUnit.h"

#include "core/ports/MainWindowPort.h"
#include "core/ports/StatusBar.h"
#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "platform/text/Trim.h"
#include "shell/login/LoginSql.h"

namespace TDBVar {

void SelectDefaultCurrentUnit() {
    if (!mainWindow() || !text::trim(state().CurComUnit_Name).isEmpty())
        return;
    const QStringList unit = TMVars::QueryRow(shell::BuildDefaultComUnitSql());
    // Without both an id and a name, no unit is chosen.
    if (unit.size() < 2)
        return;
    state().CurComUnit_ID = unit[0];
    state().CurComUnit_Name = unit[1];
    ShowCompanyNameOnNavigator();
}

} // namespace TDBVar
