// The field list of the condition panel, drawn in the program's font: each
// row is as tall as the text it draws, so neighbouring rows never overlap.

#include "maint/Conditions/FieldListDelegate.h"
#include "platform/ui/Layout.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QListView>

#include <gtest/gtest.h>

TEST(FieldListDelegate, EveryRowIsAsTallAsTheTextItDraws) {
    QComboBox list;
    list.setFont(ui::pixelFont(QStringLiteral("宋体"), 12));
    auto* delegate = new FieldListDelegate(&list);
    list.setItemDelegate(delegate);
    // Plain, blue (names), green (dates) and purple (abbreviations) rows.
    list.addItems({"客户编号", "客户名称", "入/续会起始日期", "客户简码", "GSP/GMP有效期至", "Ag"});
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    for (int row = 0; row < list.count(); ++row) {
        const QModelIndex index = list.model()->index(row, 0);
        QStyleOptionViewItem drawn = option;
        QFont font = list.view()->font();
        font.setBold(row > 0 && row < 5);
        const int ink = QFontMetrics(font).boundingRect(list.itemText(row)).height();
        EXPECT_GE(delegate->sizeHint(drawn, index).height(), ink + 2) << list.itemText(row).toStdString();
    }
}
