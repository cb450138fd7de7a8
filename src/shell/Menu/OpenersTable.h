#pragma once

#include "shell/Menu/MenuTable.h"

#include <QList>

class QWidget;

// What an opener does with the text it is given besides the caller.
enum class OpenerText {
    None,     // nothing
    Caption,  // the window's caption; the caller is not moved
    Fragment, // a where-fragment for the money query, used only on creation
    Linked    // a where-fragment for the money query, used on every call
};

// One once-per-instance opener: the window it opens under its instance name
// and what it does to it.
struct OpenerRow {
    const char* opener;
    const char* right; // "" none
    const char* instance;
    const char* formClass;
    int subsystem;
    // May hold "{goods}"; ignored when the text is the caption.
    const char* caption;
    // An open window is set back to normal state, not only brought forward.
    bool restore;
    QList<int> grids;
    // Applied right after the form is created.
    QList<MenuPreset> presets;
    // The form's column-visibility method; "" none.
    const char* columnStep;
    // Its query runs at once (its button "btnOK").
    bool runNow;
    OpenerText text = OpenerText::None;
    // Without the shared control set-up.
    bool noControlSetup = false;
    // Applied after the control set-up and the column step.
    QList<MenuPreset> finish = {};
    // The warning windows: the [LocalPara] key of their day count.
    const char* dayKey = "";
    // A rule of the window's own, run last.
    void (*rule)(QWidget* form) = nullptr;
    // The warning windows' settings of their own: before their query runs,
    // and after it, before the column step.
    void (*beforeQuery)(QWidget* form) = nullptr;
    void (*afterQuery)(QWidget* form) = nullptr;
};

// The 54 openers of the query, report and entry windows, then the 11 of the
// start-up warnings.
const QList<OpenerRow>& openerRows();
// The row of an opener, or null.
const OpenerRow* findOpenerRow(const QString& opener);

// The outbound bill query offers viewing and changing a bill only where it
// may print one.
void outboundBillQueryRule(QWidget* form);
