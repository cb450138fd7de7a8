#include "core/sql/QueryFilter.h"

#include <QDate>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

struct FilterCase {
    const char* name;
    QString sql;
    TMVars::FilterCell cell;
    QChar mode;
    QString result;
};

TEST(QueryFilter, PutsTheConditionBeforeTheTailsInAnyLetterCase) {
    const FilterCase cases[] = {
        {"text equal, order by dropped",
         "select * from V where A=1 order by B",
         {"Name", "O'Brien"},
         '=',
         "select * from V where A=1  and (Name = 'O''Brien' and Name is not null) "},
        {"number unequal keeps the nulls, no where",
         "select * from V",
         {"Qty", 5},
         '~',
         "select * from V where 1=1  and (Qty <> '5' or Qty is null) "},
        {"money in its shortest form",
         "select * from V WHERE 1=1",
         {"Amt", 1234.5},
         '=',
         "select * from V WHERE 1=1 and (Amt = '1234.5' and Amt is not null) "},
        {"group by tail kept with its blank, capitals",
         "select A,sum(B) from V GROUP BY A Order By A",
         {"A", "x"},
         '=',
         "select A,sum(B) from V  where 1=1  and (A = 'x' and A is not null)  GROUP BY A Order By A"},
        {"group by at the start sets nothing aside",
         "group by A",
         {"A", "x"},
         '=',
         "group by A where 1=1  and (A = 'x' and A is not null) "},
        {"date",
         "select * from V\nwhere 1=1",
         {"D", QDate(2006, 1, 2)},
         '=',
         "select * from V\nwhere 1=1 and (D = ' 2006-01-02'  and D is not null) "},
        {"null",
         "select * from V where 1=1",
         {"D", QVariant(QMetaType(QMetaType::QDate))},
         '~',
         "select * from V where 1=1 and D is not null "},
        {"a blob adds nothing",
         "select * from V where 1=1 order by M",
         {"M", QByteArray("x")},
         '=',
         "select * from V where 1=1 "},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(TMVars::FilterSqlByCell(c.sql, c.cell, c.mode), c.result) << c.name;
}

TEST(QueryFilter, HidingARecordAndSortingFindTheirClausesInAnyCase) {
    EXPECT_EQ(TMVars::HideRecordSql("select * from V Order By A", {{"A", "x"}, {"B", QVariant()}}),
              "select * from V  where 1=1  and not((A = 'x' and A is not null) and B is null) ");
    EXPECT_EQ(TMVars::SortSql("select * from V ORDER BY A", "B", "DESC"), "select * from V  order by B DESC");
    EXPECT_EQ(TMVars::SortSql("select * from V", "B", "ASC"), "select * from V order by B ASC");
}

} // namespace
