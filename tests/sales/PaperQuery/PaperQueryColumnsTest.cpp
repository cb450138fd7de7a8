// The columns the parameters and the price rights leave out of the paper
// queries' grids.

#include "sales/PaperQuery/PaperQueryColumns.h"
#include "core/records/SysPara.h"

#include <gtest/gtest.h>

namespace {

// "+" shown, "-" hidden, for each column the rules decide, in this order.
const char* const ruledColumns[] = {
    "MidType_Name", "Color_Name", "Row_Remark",    "FitPrice", "Retail_Price", "UnitPrice",    "CurOut_Amt",
    "Sell_Amt",     "Out_Agio",   "oBizType_Name", "Sum_Amt",  "oBizType_ID",  "ClientType_ID"};

// One mark per ruled column, in table order, with '?' where no rule names it. If several rules
// name a field, the last one decides.
QString shownPattern(const QList<salesdoc::PaperColumnRule>& rules) {
    QString pattern;
    for (const char* field : ruledColumns) {
        QChar mark('?');
        for (const salesdoc::PaperColumnRule& rule : rules) {
            if (rule.field == QLatin1String(field))
                mark = rule.shown ? '+' : '-';
        }
        pattern += mark;
    }
    return pattern;
}

} // namespace

// The second and third cases show that p5 alone changes nothing, while p2 alone shows the price
// and amount columns. With everything on, the colour column hides and the two id columns stay
// hidden.
TEST(PaperQueryColumns, ParametersAndPriceRightsDecideTheColumns) {
    const struct {
        const char* name;
        bool switchesOn;
        bool p2;
        bool p5;
        const char* pattern;
    } cases[] = {
        {"nothing granted, nothing switched on", false, false, false, "-+-----------"},
        {"retail price without discount", false, true, false, "-+--++++--+--"},
        {"discount without retail price", false, false, true, "-+-----------"},
        {"everything on: the colour goes", true, true, true, "+-+++++++++--"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysParaRecord para;
        const QString y = c.switchesOn ? "Y" : "N";
        // The chained assignment sets all five parameters to the same "Y" or "N".
        para.FourDir = para.PF7 = para.ViewRow_Remark = para.CacuFitPrice = para.ViewBizType = y;
        EXPECT_EQ(shownPattern(salesdoc::PaperQueryColumnRules(para, c.p2, c.p5)), QString(c.pattern));
    }
}
