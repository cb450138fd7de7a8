/*
 * Maps menu item names to the main window's own handlers and runs them. The table is built once,
 * on first use, as a function-local static. RunMainWindowCommand looks an item up and calls the
 * handler on the window it is given. RunMenuCommand ignores the window and hands the name to
 * runMenuItem, the fully checked path.
 */
#include "shell/Main/MenuCommands.h"

#include "shell/About/About.h"
#include "shell/Main/Main.h"
#include "shell/Menu/MainMenu.h"
#include "shell/UserHelp/UserHelp.h"

#include <QHash>

namespace shell {

namespace {

using MainCommand = void (*)(TMain_F& main);

const QHash<QString, MainCommand>& mainCommands() {
    // "N32" maps to a no-op, so it still counts as handled and returns true; "NHelp" and "NAbout"
    // call free functions rather than window methods.
    static const QHash<QString, MainCommand> commands = {
        {"NExit", [](TMain_F& m) { m.btnExitClick(); }},
        {"NReLog", [](TMain_F& m) { m.NReLogClick(); }},
        {"NLockScreen", [](TMain_F& m) { m.NLockScreenClick(); }},
        {"NCascade", [](TMain_F& m) { m.NCascadeClick(); }},
        {"NHori", [](TMain_F& m) { m.NHoriClick(); }},
        {"NVertical", [](TMain_F& m) { m.NVerticalClick(); }},
        {"NIcons", [](TMain_F& m) { m.NIconsClick(); }},
        {"N32", [](TMain_F&) {}},
        {"NSelBack", [](TMain_F& m) { m.NSelBackClick(); }},
        {"NCancelBack", [](TMain_F& m) { m.NCancelBackClick(); }},
        {"NXPStyle", [](TMain_F& m) { m.NXPStyleClick(); }},
        {"NWindowsStyle", [](TMain_F& m) { m.NWindowsStyleClick(); }},
        {"NSetHomePage", [](TMain_F& m) { m.NSetHomePageClick(); }},
        {"NLinkHome", [](TMain_F& m) { m.NLinkHomeClick(); }},
        {"NShortHelp", [](TMain_F& m) { m.NShortHelpClick(); }},
        {"N21", [](TMain_F& m) { m.N21Click(); }},
        {"NBak", [](TMain_F& m) { m.NBakClick(); }},
        {"NRestore", [](TMain_F& m) { m.NRestoreClick(); }},
        {"NHelp", [](TMain_F&) { OpenUserHelp("操作手册"); }},
        {"NAbout", [](TMain_F& m) { ShowAbout(&m); }},
    };
    return commands;
}

} // namespace

void RunMenuCommand(TMain_F&, const QString& itemName) {
    runMenuItem(itemName);
}

bool RunMainWindowCommand(TMain_F& main, const QString& itemName) {
    // value() yields a null pointer for unknown names, which both skips the call and makes the
    // result false.
    const MainCommand command = mainCommands().value(itemName);
    if (command)
        command(main);
    return command != nullptr;
}

} // namespace shell
