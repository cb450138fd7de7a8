/*
 * Checks the SQL rewriting helpers FilterSqlByCell, HideRecordSql and SortSql against exact
 * expected text. Each row gives a query, a cell (column name and value) and a mode: '=' keeps rows
 * equal to the value and '~' keeps the others. The rewritten query is compared character for
 * character, so the doubled blanks in the expected strings are checked too. A plain query gets the
 * condition joined to its own where clause, and its order by is dropped. A summary query is
 * wrapped as a derived table Q and keeps its ordering as column positions.
 */
#include "core/sql/QueryFilter.h"

#include <QDate>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// One table row. The cell's value decides the literal and the null test, and name is printed when
// the comparison fails.
struct FilterCase {
    const char* name;
    QString sql;
    TMVars::FilterCell cell;
    QChar mode;
    QString result;
};

TEST(QueryFilter, PutsTheConditionBeforeTheTailsInAnyLetterCase) {
    // The value is compared as a quoted text literal with its apostrophes doubled. '=' adds 'is
    // not null', while '~' adds 'or ... is null' so rows without a value still show. A null value
    // under '~' only tests 'is not null'. A byte array adds no condition but still loses the order
    // by. Clauses inside subqueries, literals and comments are not taken as the query's own. When
    // a where clause appears only in a subquery, the query gets its own 'where 1=1'.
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
        {"a summary query, capitals, is wrapped and ordered by position",
         "select A,sum(B) from V GROUP BY A Order By A",
         {"A", "x"},
         '=',
         "select * from (select A,sum(B) from V GROUP BY A) Q where (A = 'x' and A is not null) order by 1"},
        {"group by in a subquery, a literal or a comment is not the query's",
         "select * from V where A in (select A from W group by A) and N <> ' group by ' -- group by A\n"
         "/* order by A */ order by A",
         {"A", "x"},
         '~',
         "select * from V where A in (select A from W group by A) and N <> ' group by ' -- group by A\n"
         "/* order by A */  and (A <> 'x' or A is null) "},
        {"a where in a subquery only: the query gets its own",
         "select * from (select * from V where A > 0) T order by A",
         {"A", 1},
         '=',
         "select * from (select * from V where A > 0) T  where 1=1  and (A = '1' and A is not null) "},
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

// The wrapped summaries as exact text: SQL Server gets the same (it cannot
// run here); Firebird runs them in the grid commands' tests.
TEST(QueryFilter, ASummaryIsNarrowedAsDerivedTableQKeepingItsOrderByPosition) {
    // The order by reads t.K desc, S. In the wrapped form these become positions 1 desc and 2,
    // because K is the first selected column and S is the alias of the second.
    const QString grouped =
        "select t.K, sum(t.V) as S, count(*) N from T t group by t.K order by t.K desc, S";
    // Each cell becomes one equality, and all of them are joined inside not(...). Only the row
    // matching every cell is hidden.
    const QString hidden = TMVars::HideRecordSql(grouped, {{"K", "A"}, {"S", 5}, {"N", 2}});
    EXPECT_EQ(hidden, "select * from (select t.K, sum(t.V) as S, count(*) N from T t group by t.K) Q where "
                      "not((K = 'A' and K is not null) and (S = '5' and S is not null) and (N = '2' and N "
                      "is not null)) order by 1 desc, 2");
    // A query that is already wrapped is not wrapped again. The new condition joins Q's where
    // clause, ahead of the positional order by.
    EXPECT_EQ(TMVars::FilterSqlByCell(hidden, {"N", 3}, '~'),
              "select * from (select t.K, sum(t.V) as S, count(*) N from T t group by t.K) Q where "
              "not((K = 'A' and K is not null) and (S = '5' and S is not null) and (N = '2' and N "
              "is not null)) and (N <> '3' or N is null) order by 1 desc, 2")
        << "narrowed again inside Q, keeping the order";

    // In the first row, sum(V) is column 2. L is grouped but not selected, so it is left out.
    // "Total" is the alias of column 2, and k matches K in any case. Together these give 'order by
    // 2 DESC nulls last, 2, 1'. In the FIRST row, the inner order by also stays inside Q.
    const FilterCase cases[] = {
        {"order keys by aggregate, alias and column name; one not shown is left out",
         "select K, sum(V) \"Total\" from T group by K, L order by sum(V) DESC nulls last, L, \"Total\", k",
         {"K", "A"},
         '=',
         "select * from (select K, sum(V) \"Total\" from T group by K, L) Q where "
         "(K = 'A' and K is not null) order by 2 DESC nulls last, 2, 1"},
        {"no order by",
         "select K, count(*) as N from T group by K",
         {"N", QVariant()},
         '~',
         "select * from (select K, count(*) as N from T group by K) Q where N is not null"},
        {"first rows kept by their own order, which stays inside too",
         "select first 2 K, sum(V) S from T group by K order by 2 desc",
         {"S", 1.5},
         '~',
         "select * from (select first 2 K, sum(V) S from T group by K order by 2 desc) Q where "
         "(S <> '1.5' or S is null) order by 2 desc"},
        {"a value that adds no condition leaves it as it is",
         "select K, max(M) M from T group by K order by K",
         {"M", QByteArray("x")},
         '=',
         "select K, max(M) M from T group by K order by K"},
    };
    for (const FilterCase& c : cases)
        EXPECT_EQ(TMVars::FilterSqlByCell(c.sql, c.cell, c.mode), c.result) << c.name;
}

TEST(QueryFilter, HidingARecordAndSortingFindTheirClausesInAnyCase) {
    // The mixed-case Order By is found and dropped. A 'where 1=1' is added because the query has
    // none, and the null cell B is tested with 'is null'.
    EXPECT_EQ(TMVars::HideRecordSql("select * from V Order By A", {{"A", "x"}, {"B", QVariant()}}),
              "select * from V  where 1=1  and not((A = 'x' and A is not null) and B is null) ");
    // SortSql replaces an order by written in any case, and appends one when there is none.
    EXPECT_EQ(TMVars::SortSql("select * from V ORDER BY A", "B", "DESC"), "select * from V  order by B DESC");
    EXPECT_EQ(TMVars::SortSql("select * from V", "B", "ASC"), "select * from V order by B ASC");
}

} // namespace
