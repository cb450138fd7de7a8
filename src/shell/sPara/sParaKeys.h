#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The one table of the system-parameter form: every control, where its value
// is stored, how the value is coded and on which line of which tab it sits.
// The form builds its controls from it and loads and saves by looping over it.
namespace spara {

// Where a value lives.
enum class Store {
    None,      // shown only (labels, group boxes, read-only texts)
    SPaEx,     // a row of sPaEx (key = Para_ID)
    SParaRow,  // a column of the one sPara row (key = the column)
    LocalPara, // APara.ini [LocalPara] of this workstation
    Hold,      // TrSetup's folders, written to APara.ini [Hold] at the end of the run
    Prn,       // APara.ini [Prn]
    Emd,       // the one-line file "<key>.emd" in the workstation folder
};

// How a control shows and codes its value.
enum class Coding {
    Tick,     // check box: "Y" ticked, "N" not
    Radio,    // one button of a group: its code when chosen (see below)
    List,     // combo box without typing: the chosen item's text
    FreeList, // combo box that also takes typed text
    Spin,     // spin box: its number as text
    Edit,     // line edit: its text
    Number,   // line edit taking digits and one "."
    Password, // line edit shown masked
    Folder,   // read-only edit with a folder button
    Group,    // group box: a container of the rows that name it as their parent
    Label,    // plain text
    Memo,     // read-only text area
    Button,   // push button
    SubTabs,  // a page control inside a tab; its pages are rows of kind Page
    Page,     // one page of a SubTabs row
};

// What the product kind does to a saved value.
enum class KindRule {
    Always,         // saved for every kind
    ShownAndTicked, // "Y" only while the tick is shown and ticked
    Kind4Only,      // saved only for the car-repair product; else the stored value stays
};

struct ParaRow {
    const char* tab;     // object name of the tab page (or of the sub-page)
    const char* parent;  // the group box it sits in, or nullptr for the page
    const char* control; // object name
    Coding coding;
    const char* caption; // the control's own text ("" for none)
    const char* key;     // the stored key; nullptr for controls that store nothing
    Store store;
    // Radio: the code this button stands for. A group whose buttons store
    // one key saves the chosen code; a group whose buttons store one key
    // each (the price mode) saves "Y" for the chosen and "N" for the others.
    // When no code matches, the group chooses its button marked otherwise,
    // or else its first.
    const char* code = "";
    bool otherwise = false;
    bool sameLine = false;   // placed after the previous row, not on a line of its own
    const char* before = ""; // a label in front of the control
    const char* after = "";  // a label behind the control
    int maxLength = 0;       // edits: most GBK bytes typed; spins: -
    int minimum = 0;         // spins
    int maximum = 0;         // spins
    QStringList items = {};  // lists
    KindRule kindRule = KindRule::Always;
    const char* hint = "";
};

// The eleven tabs in their order: object name and caption.
struct ParaTab {
    const char* name;
    const char* caption;
};
const QList<ParaTab>& paraTabs();

// Every row, in the order of the tabs and of the lines on each tab.
const QList<ParaRow>& paraRows();
// The row of a control; nullptr when the table has none.
const ParaRow* findParaRow(const QString& control);

// True for the rows that hold a value (ticks, radios, lists, spins, edits).
bool holdsValue(const ParaRow& row);

// The eight commands the drawer list offers.
const QStringList& cashBoxCommands();

} // namespace spara
