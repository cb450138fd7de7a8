/*
 * Drives the value editors of a condition panel. showFor hides all six editors and then shows the
 * one for the field's kind, shown reports which one is visible, and clear empties the typed
 * values. Call showFor before shown, since shown finds the editor only by visibility.
 */
#include "maint/Conditions/ConditionEditors.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"

#include <QDateEdit>
#include <QLineEdit>

void ConditionEditors::clear() const {
    // The cast gives the initializer list one element type. The date editor keeps its value.
    for (QLineEdit* edit : {static_cast<QLineEdit*>(code), text, number, real})
        edit->clear();
    codeName->setText(QString());
}

void ConditionEditors::showFor(ConditionType type) const {
    for (QWidget* editor :
         {static_cast<QWidget*>(code), static_cast<QWidget*>(codeName), static_cast<QWidget*>(date),
          static_cast<QWidget*>(text), static_cast<QWidget*>(number), static_cast<QWidget*>(real)})
        editor->hide();
    switch (type) {
    case ConditionType::Code:
        code->show();
        codeName->show();
        break;
    case ConditionType::Date:
        date->show();
        break;
    case ConditionType::Number:
        number->show();
        break;
    case ConditionType::Real:
        // The value is reset to "0" each time a real field is chosen, so an earlier real entry is
        // lost.
        real->setText(QStringLiteral("0"));
        real->show();
        break;
    case ConditionType::Text:
        text->show();
        break;
    }
}

// codeName is not checked, so a code field reports code, the editor that holds the value.
QWidget* ConditionEditors::shown() const {
    for (QWidget* editor :
         {static_cast<QWidget*>(code), static_cast<QWidget*>(date), static_cast<QWidget*>(text),
          static_cast<QWidget*>(number), static_cast<QWidget*>(real)}) {
        if (!editor->isHidden())
            return editor;
    }
    return nullptr;
}

QString conditionTypeHint(ConditionType type) {
    switch (type) {
    case ConditionType::Code:
        return QStringLiteral("（代码）");
    case ConditionType::Date:
        return QStringLiteral("（日期）");
    case ConditionType::Number:
        return QStringLiteral("（数字）");
    case ConditionType::Real:
        return QStringLiteral("（实数）");
    case ConditionType::Text:
        break;
    }
    return QStringLiteral("（字符）");
}
