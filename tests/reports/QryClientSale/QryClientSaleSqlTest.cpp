// The customer sales summary's statement on a small real ledger: each filter
// narrows by what the outbound lines carry, a client's sales and returns of
// equal money net to nothing even where floating sums would leave a crumb,
// unaudited lines count, transfers go only when asked, and a value holding a
// quote is a value like any other. The text for quote-free input is the
// report's own, with its money summed as exact decimals.

#include "reports/QryClientSale/QryClientSaleSql.h"

#include "ClientSaleFixture.h"

#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"

#include <gtest/gtest.h>

namespace client_sale_sql_test {

class ClientSaleSql : public ClientSaleFixture {
  protected:
    // "code salesman amount" of each row of the statement, sorted.
    QStringList rows(const reports::ClientSaleFilter& filter) {
        // Runs the statement built from the filter against the fixture's ledger.
        db::Dataset query(database.copy.connection());
        query.setSql(reports::ClientSaleSql(reports::ClientSaleWhere(filter)));
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        QStringList lines;
        // Fields 1, 3 and 5 are code, salesman and amount. The amount is printed with two decimals
        // and the list is sorted, so the statement's row order does not matter.
        for (query.first(); !query.eof(); query.next())
            lines << query.text(1).trimmed() + " " + query.text(3).trimmed() + " " +
                         QString::number(query.value(5).toDouble(), 'f', 2);
        lines.sort();
        return lines;
    }
};

TEST_F(ClientSaleSql, EachFilterNarrowsAndQuotedValuesStayValues) {
    const QDate jan1(2006, 1, 1), jan31(2006, 1, 31);
    // These are all of unit 01's January totals. C1 has 3 × 10.10 + 0.10 = 30.40 from 甲 and 2 ×
    // 5.00 = 10.00 from O'Neil. C2 has the unaudited 4 × 2.50 = 10.00 plus the 7.00 transfer,
    // 17.00 in all. C'4 has 1.00. C3's 0.10 + 0.20 − 0.30 sums to 0 and is dropped.
    const QStringList all = {"C'4 O'Neil 1.00", "C1 O'Neil 10.00", "C1 甲 30.40", "C2 乙 17.00"};
    // Filter fields run: unit, start, end, salesman, property, type name, client code, client
    // name, then a flag that leaves transfers out. A code given without a name adds no condition,
    // so "C2" alone still returns all rows.
    const struct {
        const char* name;
        reports::ClientSaleFilter filter;
        QStringList expected;
    } cases[] = {
        {"the month: C3 nets to nothing, the unaudited line counts", {"01", jan1, jan31}, all},
        {"one day", {"01", QDate(2006, 1, 7), QDate(2006, 1, 7)}, {"C1 O'Neil 10.00"}},
        {"another unit", {"02", jan1, jan31}, {"C1 甲 50.00"}},
        {"without transfers",
         {"01", jan1, jan31, {}, {}, {}, {}, {}, true},
         {"C'4 O'Neil 1.00", "C1 O'Neil 10.00", "C1 甲 30.40", "C2 乙 10.00"}},
        {"a salesman with a quote", {"01", jan1, jan31, "O'Neil"}, {"C'4 O'Neil 1.00", "C1 O'Neil 10.00"}},
        {"a property", {"01", jan1, jan31, {}, "零售"}, {"C'4 O'Neil 1.00", "C2 乙 17.00"}},
        {"a client type by name", {"01", jan1, jan31, {}, {}, "个人"}, {"C1 O'Neil 10.00", "C1 甲 30.40"}},
        {"a client code with a quote", {"01", jan1, jan31, {}, {}, {}, "C'4", "奥'尼"}, {"C'4 O'Neil 1.00"}},
        {"the client whose returns cancel its sales", {"01", jan1, jan31, {}, {}, {}, "C3", "茶客"}, {}},
        {"a code that named no client", {"01", jan1, jan31, {}, {}, {}, "C2", {}}, all},
        {"all filters at once",
         {"01", jan1, jan31, "甲", "批发", "个人", "C1", "西湖茶社", true},
         {"C1 甲 30.40"}},
        {"a salesman written to widen the statement", {"01", jan1, jan31, "x' or '1'='1"}, {}},
        {"a client code written to widen the statement",
         {"01", jan1, jan31, {}, {}, {}, "C1' or 'a'='a", "西湖茶社"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(c.filter), c.expected);
    }
}

// The row carries the client's type, code, name, salesman and property.
TEST_F(ClientSaleSql, ARowCarriesTheClientsTypeNameAndProperty) {
    // C'4 with its name picks out a single row.
    db::Dataset query(database.copy.connection());
    query.setSql(reports::ClientSaleSql(
        reports::ClientSaleWhere({"01", QDate(2006, 1, 1), QDate(2006, 1, 31), {}, {}, {}, "C'4", "奥'尼"})));
    ASSERT_TRUE(query.open());
    ASSERT_EQ(query.recordCount(), 1);
    QStringList cells;
    for (int field = 0; field < 5; ++field)
        cells << query.text(field).trimmed();
    // Type 03 appears by its name 往来单位, not by its code.
    EXPECT_EQ(cells, (QStringList{"往来单位", "C'4", "奥'尼", "O'Neil", "零售"}));
}

TEST_F(ClientSaleSql, TheClientNameOfATypedCode) {
    const struct {
        const char* unit;
        const char* code;
        QString name;
    } cases[] = {
        {"01", "C1", "西湖茶社"}, {"01", "C'4", "奥'尼"}, {"01", "C9", ""}, {"01", "x' or '1'='1", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(TMVars::QueryScalarText(reports::ClientSaleClientNameSql(c.unit, c.code)), c.name);
    }
}

TEST(ClientSaleSqlText, TheReportsTextWithExactMoney) {
    const QDate start(2006, 1, 1), end(2006, 1, 31);
    const QString amount = "sum(cast(PerOut_Num as numeric(18,4))*cast(Out_UnitPrice as numeric(18,4)))";
    // Only unit and dates are set, so the where part holds just those two conditions.
    EXPECT_EQ(reports::ClientSaleSql(reports::ClientSaleWhere({"01", start, end})),
              " select ClientType_Name,Client_ID2,Client_Name,Co_Seller,Client_Property," + amount +
                  " as OShould_Amt from V_aOutMemo where 1=1  and ComUnit_ID='01' and PerOut_Date between "
                  "'2006-01-01' and '2006-01-31'  group by ClientType_Name,Client_ID2,Client_Name,Co_Seller,"
                  "Client_Property  having(" +
                  amount + ")<>0");
    EXPECT_EQ(
        reports::ClientSaleWhere({"01", start, end, "甲", "批发", "个人", "C1", "西湖茶社", true}),
        " and ComUnit_ID='01' and PerOut_Date between '2006-01-01' and '2006-01-31'  and Co_Seller='甲' "
        " and Client_Property='批发'  and ClientType_Name='个人'  and Client_ID2='C1'  and "
        "oBillType_ID<>2 ");
    // Every quote in unit, salesman and code is doubled, and the client name adds no condition of
    // its own.
    EXPECT_EQ(reports::ClientSaleWhere({"0'1", start, end, "O'Neil", {}, {}, "C'4", "奥'尼"}),
              " and ComUnit_ID='0''1' and PerOut_Date between '2006-01-01' and '2006-01-31'  and "
              "Co_Seller='O''Neil'  and Client_ID2='C''4' ");
    EXPECT_EQ(reports::ClientSaleClientNameSql("01", "C'4"),
              " select Client_Name from aClient where Client_ID='C''4' and ComUnit_ID='01' ");
}

} // namespace client_sale_sql_test
