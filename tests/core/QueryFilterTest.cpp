/*
 * Checks TMVars::FilterSqlByCell, which adds one cell's condition to a query. '=' becomes = and
 * '~' becomes <>, text gets doubled quotes, and a query without a where clause gains "where 1=1".
 * An order by tail is dropped and a group by tail moves after the condition. Dates use the
 * caller's quoting, a blank date becomes a null test, and the Other kind adds nothing.
 */
#include "core/QueryFilter.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using TMVars::FilterKind;

struct FilterCase {
    const char* name;
    QString sql;
    TMVars::FilterCell cell;
    QChar mode;
    QString result;
};

TEST(QueryFilter, PutsTheConditionBeforeTheTails) {
    // Wraps the date in quotes and adds a blank, so "2006-01-02" becomes D = '2006-01-02' and the
    // expected text shows where the caller's quoting lands.
    const auto quoteDate = [](const QString& d) { return "'" + d + "' "; };
    const FilterCase cases[] = {
        {"text equal, order by dropped",
         "select * from V where A=1 order by B",
         {"Name", "O'Brien", FilterKind::TextOrNumber},
         '=',
         "select * from V where A=1  and Name = 'O''Brien' "},
        {"number unequal, no where",
         "select * from V",
         {"Qty", "5", FilterKind::TextOrNumber},
         '~',
         "select * from V where 1=1  and Qty <> '5' "},
        {"group by tail kept with its blank",
         "select A,sum(B) from V group by A order by A",
         {"A", "x", FilterKind::TextOrNumber},
         '=',
         "select A,sum(B) from V  where 1=1  and A = 'x'  group by A order by A"},
        {"group by at the start sets nothing aside",
         "group by A",
         {"A", "x", FilterKind::TextOrNumber},
         '=',
         "group by A where 1=1  and A = 'x' "},
        {"date",
         "select * from V where 1=1",
         {"D", "2006-01-02", FilterKind::Date},
         '=',
         "select * from V where 1=1 and D = '2006-01-02' "},
        {"blank date",
         "select * from V where 1=1",
         {"D", "  ", FilterKind::Date},
         '~',
         "select * from V where 1=1 and D is not  null "},
        {"money adds nothing",
         "select * from V where 1=1 order by M",
         {"M", "3", FilterKind::Other},
         '=',
         "select * from V where 1=1 "},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(TMVars::FilterSqlByCell(c.sql, c.cell, c.mode, quoteDate), c.result) << c.name;
}

} // namespace
