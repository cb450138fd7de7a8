#pragma once

#include "maint/Conditions/QueryConditions.h"

class QDateEdit;
class QLineEdit;
class QWidget;
class TComboSMEdit;
class TSMPanel;

// The value editors of a condition panel, of which the chosen field's kind
// shows one in the value place (a code with its name panel beside it).
struct ConditionEditors {
    TComboSMEdit* code;
    TSMPanel* codeName;
    QDateEdit* date;
    QLineEdit* text;
    QLineEdit* number;
    QLineEdit* real;

    // Empties the typed values and the code's name.
    void clear() const;
    // Shows the editor of the kind alone; a real starts at "0".
    void showFor(ConditionType type) const;
    // The editor shown, looked for as code, date, text, number, real; null
    // when none is.
    QWidget* shown() const;
};

// The hint beside the value place: "（代码）", "（日期）", "（数字）",
// "（实数）" or "（字符）".
QString conditionTypeHint(ConditionType type);
