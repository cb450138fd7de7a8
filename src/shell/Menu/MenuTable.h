#pragma once

#include <QChar>
#include <QList>
#include <QString>

// One step applied to a newly created form, resolved on it by object name.
// Texts may hold "{goods}", which stands for the goods word of the system
// parameters.
struct MenuPreset {
    enum Kind {
        Property,    // target: a property the form declares; value: its text
        Hide,        // target: a child widget or action
        Show,        // target: a child widget or action
        Text,        // target: a child's text; value: the text
        Hint,        // target: a child's shown hint; value: the text
        ReadOnly,    // target: an edit
        Focus,       // target: a control
        Click,       // target: a button
        Call,        // target: a method of the form without arguments
        CallFalse,   // target: a method of the form taking false
        LoadGrids,   // value: the grid numbers, comma-separated
        InitControls // the form's controls take their shared set-up
    };
    Kind kind;
    const char* target;
    const char* value = "";
};

// What a menu command does once its right and unit checks have passed.
enum class MenuAction {
    Submenu,   // holds the rows whose parent it is
    Separator, // a named separator line
    Open,      // the opening steps: the form under its instance name
    Plain,     // a child window without the opening steps, opened once
    Modal,     // a modal form of another subsystem, freed afterwards
    Opener,    // a child-window opener of the shell
    Service,   // a routine of the shell or of another subsystem
    Special    // a command with steps of its own
};

// One row of the main menu: the tree in order, top menus with no parent.
struct MenuCommand {
    const char* item;
    const char* parent;
    const char* caption;
    // The right code; when rightInRoutine the routine called checks it.
    const char* right;
    bool rightInRoutine;
    // "" no unit check; "self" the item itself; otherwise the item named.
    const char* unit;
    MenuAction action;
    const char* formClass;
    const char* instance;
    // The outbound ('K', 'N' ...) or inbound kind set before the form is
    // created; a null character when the row sets none.
    QChar outKind;
    QChar inKind;
    QList<MenuPreset> presets;
    // The subsystem that owns the form or routine (3 for the shell's own).
    int subsystem;
    // Taken as the pending caption by rows without the unit check.
    const char* pendingCaption = "";
};

const QList<MenuCommand>& mainMenuCommands();
// The row of an item, or null.
const MenuCommand* findMenuCommand(const QString& item);
