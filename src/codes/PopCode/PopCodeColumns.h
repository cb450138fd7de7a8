#pragma once

#include <QColor>
#include <QDate>
#include <QString>

// How the lookup popup shows a column: its width by caption and field count,
// its visibility by parameters and rights, its colour; and the popup's width.

struct PopupColumnLook {
    int width = 0;
    bool visible = true;
    bool centred = false;
    QColor colour; // background; invalid when none
};

// codePopup chooses the code popup's rules over the list popup's; crTable is
// the popup's mode. Reads TSysPara, sPara's PF6/PF7, the operator's price
// rights and the function caption.
PopupColumnLook PopupColumnLookOf(bool codePopup, const QString& field, const QString& caption,
                                  int fieldCount, const QString& crTable);

// The form's width for the visible columns' total width.
int PopupFormWidth(bool codePopup, int visibleColumnsWidth, int screenWidth, int minimumWidth);

// The text colour of a cell against the work date; invalid when the cell
// keeps the grid's colour.
QColor PopupCellColour(const QString& field, const QString& text, const QDate& workDate, int inWarnMonth);
