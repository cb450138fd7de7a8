#pragma once

#include <QStyledItemDelegate>

// Draws the field list of a query window's condition panel: names and kinds
// bold blue, dates and numbers bold green, abbreviations bold purple.
class FieldListDelegate final : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
