/*
 * Checks that a db::DatasetColumn, made for one field type and filled by append, gives back
 * through at() each cell with the same meta type, nullness and value it was given. The table
 * covers typed nulls, values at the edges of their types, cells whose type differs from the
 * field's, untyped nulls, and a null QString apart from an empty one. A column that stores cells
 * in some typed form of its own must therefore still rebuild the exact variant that went in.
 */
#include "platform/db/DatasetColumn.h"

#include "support/QtPrinters.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

namespace {

// QVariant(QMetaType) gives a null variant that still carries its type, so a typed null can be
// told apart from the untyped QVariant() that some cases hold.
QVariant nullOf(QMetaType::Type type) {
    return QVariant(QMetaType(type));
}

struct ColumnCase {
    const char* name;
    QMetaType::Type fieldType;
    QVariantList cells;
};

// 9007199254740993 is 2^53 + 1, which a double cannot hold exactly, and 2147483647 is the largest
// int, so these cases fail if a column keeps whole numbers in doubles or in a narrower type.
const ColumnCase columnCases[] = {
    {"whole numbers with nulls", QMetaType::Int, {1, nullOf(QMetaType::Int), -7, 2147483647}},
    {"big integers", QMetaType::LongLong, {qlonglong(9007199254740993), nullOf(QMetaType::LongLong)}},
    {"decimals", QMetaType::Double, {1.2345, nullOf(QMetaType::Double), -0.1, 1e300}},
    {"dates", QMetaType::QDate, {QDate(2006, 1, 2), nullOf(QMetaType::QDate), QDate(1, 1, 1)}},
    {"times", QMetaType::QTime, {QTime(23, 59, 58, 999), nullOf(QMetaType::QTime), QTime(0, 0)}},
    {"texts, empty and null",
     QMetaType::QString,
     {QStringLiteral("阿司匹林"), QString(""), nullOf(QMetaType::QString), QString("x"), QString("")}},
    // A driver may give a decimal as text, or a null without a type.
    {"a cell of another type among numbers",
     QMetaType::Double,
     {1.5, nullOf(QMetaType::Double), QString("2.50"), QVariant(), 3.0}},
    {"an untyped null among texts", QMetaType::QString, {QString("a"), QVariant(), QString("b")}},
    {"a null text that is not a null cell",
     QMetaType::QString,
     {QString("a"), QVariant(QString()), QString("")}},
    {"a value of a type kept as it is",
     QMetaType::QDateTime,
     {QDateTime(QDate(2024, 2, 29), QTime(12, 0)), nullOf(QMetaType::QDateTime)}},
    {"blobs", QMetaType::QByteArray, {QByteArray("\0\1", 2), nullOf(QMetaType::QByteArray)}},
};

TEST(DatasetColumnTest, GivesEveryCellBackWithItsTypeAndNullness) {
    for (const ColumnCase& c : columnCases) {
        SCOPED_TRACE(c.name);
        db::DatasetColumn column{QMetaType(c.fieldType)};
        for (const QVariant& cell : c.cells)
            column.append(cell);
        ASSERT_EQ(column.size(), c.cells.size());
        for (qsizetype row = 0; row < c.cells.size(); ++row) {
            SCOPED_TRACE(row);
            const QVariant& want = c.cells[row];
            const QVariant got = column.at(row);
            EXPECT_EQ(got.metaType(), want.metaType());
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got, want);
            // An empty and a null string compare equal, so for a text cell that is not itself null
            // the nullness of its string is checked on its own; the case of a null text that is
            // not a null cell depends on this.
            if (want.typeId() == QMetaType::QString && !want.isNull()) {
                EXPECT_EQ(got.toString().isNull(), want.toString().isNull());
            }
        }
    }
}

} // namespace
