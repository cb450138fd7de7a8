#include "maint/Conditions/FieldListDelegate.h"

#include "maint/Conditions/QueryConditions.h"

#include <QFontMetrics>

#include <algorithm>

void FieldListDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor colour = conditionFieldColour(option->text);
    if (!colour.isValid())
        return;
    option->font.setBold(true);
    option->palette.setColor(QPalette::Text, colour);
    option->palette.setColor(QPalette::HighlightedText, colour);
}

// The Chinese glyphs of the program's fonts reach above and below their line
// height: a row as tall as the line would draw into its neighbours.
QSize FieldListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem drawn = option;
    initStyleOption(&drawn, index);
    const int ink = QFontMetrics(drawn.font).boundingRect(drawn.text).height();
    size.setHeight(std::max(size.height(), ink + 4));
    return size;
}
