// The operators' and salesmen's sales tables over the fixture's rows (a
// sale, a return and a service), proven by their band texts against the
// reviewed files.

#include "reports/RptStatSellerSupport.h"

#include "printing/support/PrintGolden.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rptstatsellergolden {

class SellerTablesGolden : public rptstatsellertest::SellerTables,
                           public testing::WithParamInterface<std::string> {};

TEST_P(SellerTablesGolden, PrintsTheFixtureRows) {
    const QString layout = QString::fromStdString(GetParam());
    const auto pages = print(layout);
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 1);
    printgolden::expectBandText(*pages, "TRptStatSeller_F/" + layout);
}

std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    for (const QString& layout : rptstatsellertest::sellerLayouts())
        names.push_back(layout.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Layouts, SellerTablesGolden, testing::ValuesIn(layoutNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace rptstatsellergolden
