/*
 * Tests grid::CheckList, a list of named rows each with a check state, through real mouse drags
 * and through moveRow. order() writes each row's name followed by "+" when it is checked, so one
 * string list shows order and checks together. A drag lands the row before the row it is dropped
 * on and keeps it current, moveRow carries the current row along, and setRowsMovable(false) turns
 * dragging off.
 */
#include "platform/grid/CheckList.h"

#include <QTest>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The press, a move halfway, a move to the target and the release go to the viewport in turn, at
// row centres from visualItemRect, so the list is sized and shown before any drag.
void dragRow(grid::CheckList& list, int from, int onto) {
    auto center = [&](int row) { return list.visualItemRect(list.topLevelItem(row)).center(); };
    const QPoint start = center(from), end = center(onto);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, start);
    QTest::mouseMove(list.viewport(), (start + end) / 2);
    QTest::mouseMove(list.viewport(), end);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, end);
}

QStringList order(const grid::CheckList& list) {
    QStringList names;
    for (int row = 0; row < list.rowCount(); ++row)
        names << list.name(row) + (list.checked(row) ? "+" : "");
    return names;
}

TEST(CheckList, ADraggedRowLandsBeforeTheRowItIsDroppedOn) {
    grid::CheckList list;
    list.setTitles("列名", 136, "显示", 67);
    for (const char* name : {"a", "b", "c", "d"})
        list.addRow(QString(name).toUpper(), name, QString(name) != "b");
    list.resize(300, 300);
    list.show();
    QWidget* view = list.viewport();
    auto center = [&](int row) { return list.visualItemRect(list.topLevelItem(row)).center(); };
    auto drag = [&](int from, int onto) {
        const QPoint start = center(from), end = center(onto);
        QTest::mousePress(view, Qt::LeftButton, {}, start);
        QTest::mouseMove(view, (start + end) / 2);
        QTest::mouseMove(view, end);
        QTest::mouseRelease(view, Qt::LeftButton, {}, end);
    };
    drag(0, 2);
    EXPECT_EQ(order(list), QStringList({"b", "a+", "c+", "d+"}));
    drag(3, 0);
    EXPECT_EQ(order(list), QStringList({"d+", "b", "a+", "c+"}));
    EXPECT_EQ(list.currentRow(), 0) << "the moved row stays current";

    list.setCurrentRow(1);
    // moveRow(1, 3) takes b out of row 1 and puts it at row 3, and the current row follows it from
    // 1 to 3.
    list.moveRow(1, 3);
    EXPECT_EQ(order(list), QStringList({"d+", "a+", "c+", "b"}));
    EXPECT_EQ(list.currentRow(), 3);
}

TEST(CheckList, RowsKeptInTheirSourceOrderCannotBeDragged) {
    grid::CheckList list;
    list.setRowsMovable(false);
    for (const char* name : {"a", "b", "c"})
        list.addRow(QString(name).toUpper(), name, false);
    list.resize(300, 300);
    list.show();
    dragRow(list, 0, 2);
    EXPECT_EQ(order(list), QStringList({"a", "b", "c"}));
}

} // namespace
