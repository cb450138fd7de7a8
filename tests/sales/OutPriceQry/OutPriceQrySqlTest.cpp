// What a quotation's state allows in its query window.

#include "sales/OutPriceQry/OutPriceQrySql.h"

#include <gtest/gtest.h>

namespace outprice_qry_sql_test {

TEST(OutPriceQryGuards, ADeliveredQuotationOnlyBrowses) {
    const struct {
        const char* state;
        bool admin;
        paperqry::PaperCommands commands; // modify, delete, hand back, browse
    } cases[] = {
        {"未出库", false, {true, true, true, true}},
        // Padded as a fixed-width column reads.
        {"已出库  ", false, {false, false, false, true}},
        {"已出库", true, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        const paperqry::PaperCommands got = outpriceqry::CommandsByState(c.state, c.admin);
        EXPECT_EQ(got, c.commands) << c.state << " admin " << c.admin;
    }
}

} // namespace outprice_qry_sql_test
