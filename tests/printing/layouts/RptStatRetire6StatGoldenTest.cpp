// The return lists, the consignment sales and the monthly sales tables over
// three rows (a goods row, a return, a service row) with their labels filled
// as the report centre fills them, proven by their band texts: title,
// headings with the goods word, row numbers, cells, page line and sums.

#include "printing/layouts/StatTableRows.h"

#include "printing/support/PrintGolden.h"

#include <gtest/gtest.h>

namespace rptstatretire6golden {

using stattablerows::Table;

class StatTablesGolden : public stattablerows::StatTables {};

TEST_F(StatTablesGolden, EachTableOverTheThreeRows) {
    struct Case {
        const Table& table;
        QStringList labels; // unit, period, store, maker, date, page count
    };
    const Case cases[] = {
        {stattablerows::retireIn(),
         {"lComName", "lStatDate", "lStorePos_Name", "lRptMan", "lRptDate", "lTolPage"}},
        {stattablerows::retireOut(),
         {"lComName1", "lStatDate1", "lStorePos_Name2", "lRptMan1", "lRptDate1", "lTolPage1"}},
        {stattablerows::agentSales(), {"lComName1", "lDate1", "", "lRptMan1", "lRptDate1", "lTolPage1"}},
        {stattablerows::monthSales(), {"lComName2", "", "", "lRptMan2", "lRptDate2", "lTolPage2"}},
    };
    const QStringList texts = {"单位名称：东方药店", "2026-12-01 至 2026-12-31", "仓库：所有仓库",
                               "制表人：店长",       "制表日期：2026-12-16",     " / 共 1 页"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.layout);
        form = filled(c.table);
        ASSERT_TRUE(form);
        rpt::Report& layout = form->report(c.table.layout);
        for (int i = 0; i < c.labels.size(); ++i)
            if (!c.labels[i].isEmpty())
                printing::layouts::setItemText(layout, c.labels[i], texts[i]);
        const auto pages = rpt::prepare(layout);
        ASSERT_TRUE(pages);
        EXPECT_EQ(pages->pageCount(), 1);
        printgolden::expectBandText(*pages, QString(c.table.form) + "/" + c.table.layout);
        printgolden::expectPageImages(*pages, QString(c.table.form) + "/" + c.table.layout);
    }
}

} // namespace rptstatretire6golden
