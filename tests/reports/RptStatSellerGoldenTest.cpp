// The operators' and salesmen's sales tables over the fixture's rows (a
// sale, a return and a service), proven by their band texts against the
// reviewed files.

#include "reports/RptStatSellerSupport.h"

#include "printing/support/PrintGolden.h"

#include <gtest/gtest.h>

namespace rptstatsellergolden {

class SellerTablesGolden : public rptstatsellertest::SellerTables,
                           public testing::WithParamInterface<QString> {};

TEST_P(SellerTablesGolden, PrintsTheFixtureRows) {
    const QString layout = GetParam();
    const auto pages = print(layout);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStatSeller_F/" + layout);
    printgolden::expectPageImages(*pages, "TRptStatSeller_F/" + layout);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SellerTablesGolden, testing::ValuesIn(rptstatsellertest::sellerLayouts()),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

} // namespace rptstatsellergolden
