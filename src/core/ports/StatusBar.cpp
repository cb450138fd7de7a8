/*
 * Builds the status-bar texts from the operator, system parameter and setup records and writes
 * each to a fixed panel of the main window port; nothing happens while no main window is bound.
 */
#include "core/ports/StatusBar.h"

#include "core/ports/MainWindowPort.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/text/Gbk.h"

namespace TDBVar {

namespace {

void setPanel(int index, const QString& text) {
    if (auto* port = mainWindow())
        port->setStatusPanel(index, text);
}

} // namespace

void ShowOperatorInStatusBar() {
    // Number and name are always joined by a space, even when one of them is empty.
    QString text = QStringLiteral("操作员：") + TsOperator.Operator_ID + ' ' + TsOperator.Operator_Name;
    if (!TsOperator.Group_Name.isEmpty())
        text += '[' + TsOperator.Group_Name + ']';
    setPanel(2, text);
}

void ShowInterfaceModeInStatusBar() {
    setPanel(5, TSysPara.SysModel == 1 ? QStringLiteral("简明型") : QStringLiteral("标准型"));
}

void ShowServerInStatusBar() {
    setPanel(6, TrSetup.Server + '-' + TrSetup.Database);
}

void ShowCompanyNameOnNavigator() {
    auto* port = mainWindow();
    if (!port)
        return;
    const QString name = state().CurComUnit_Name;
    // A name of exactly 30 GBK bytes is kept whole; only a longer one is cut to its first 30 bytes
    // and gets "...".
    port->setNavigatorCompanyName(text::gbkLength(name) > 30 ? text::gbkLeft(name, 30) + "..." : name);
}

} // namespace TDBVar
