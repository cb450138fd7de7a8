#include "maint/Conditions/FieldListDelegate.h"

#include "maint/Conditions/QueryConditions.h"

void FieldListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor colour = conditionFieldColour(option->text);
    if (!colour.isValid())
        return;
    option->font.setBold(true);
    option->palette.setColor(QPalette::Text, colour);
    option->palette.setColor(QPalette::HighlightedText, colour);
}
