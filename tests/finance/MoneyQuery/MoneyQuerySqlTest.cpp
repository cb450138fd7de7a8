// The statements of the receipt, payment and ledger lists as exact text: the
// pieces in their order for quote-free values, a quote in any value doubled,
// and the SQL Server texts against their golden files (the statements are
// the same on both kinds of database).

#include "finance/MoneyQuery/MoneyQuerySql.h"
#include "finance/QryCome/QryComeSql.h"
#include "finance/QryGoAmt/QryGoAmtSql.h"
#include "finance/QrySupplierGet/QrySupplierGetSql.h"
#include "finance/QrySupplierPay/QrySupplierPaySql.h"

#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

using namespace finance;

namespace {

// Two ready-made filter fragments, each with its own leading " and " and quoted value; the
// builders append them unchanged after the type condition and before the own-data limits.
const QStringList conditions = {" and (Client_Name like '%茶%')", " and (sGet_Amt >= '10')"};

} // namespace

// Head searches are assembled as base view, unit, type, filter fragments, then own limits. With VT
// and XF both true, receipts get Input_Man and then C_Seller. XF alone gives only C_Seller.
TEST(MoneyQuerySql, HeadListsInTheirOrder) {
    // Each case pairs a built text with the exact string it must equal; `what` names the case in a
    // failure.
    const struct {
        const char* what;
        QString sql;
        const char* expected;
    } cases[] = {
        {"receipts",
         BuildHeadSearchSql(ReceiptHeadSide(), BuildHeadBaseSql(ReceiptHeadSide()), "01", "经营收入",
                            conditions, BuildHeadOwnLimits(ReceiptHeadSide(), true, true, "张三")),
         " select * from V_aComeAmt where 1=1 and ComUnit_ID='01' and Come_Type='经营收入'  and (Client_Name "
         "like '%茶%') and (sGet_Amt >= '10') and Input_Man='张三'  and C_Seller='张三' "},
        {"receipts under XF alone", BuildHeadOwnLimits(ReceiptHeadSide(), false, true, "张三"),
         " and C_Seller='张三' "},
        {"payments know no salesman",
         BuildHeadSearchSql(PaymentHeadSide(), BuildHeadBaseSql(PaymentHeadSide()), "01", "预付款", {},
                            BuildHeadOwnLimits(PaymentHeadSide(), false, true, "张三")),
         " select * from V_aGoAmt where 1=1 and ComUnit_ID='01' and Go_Type='预付款' "},
        {"a receipt's rows", BuildHeadLinkFragment(ReceiptHeadSide(), "7"), " and ComeNo='7'"},
        {"a payment's rows", BuildHeadLinkFragment(PaymentHeadSide(), "7"), " and GoNo='7'"},
    };
    // Expected literals are UTF-8 and are converted before comparing, so the Chinese values match
    // the QString output byte for byte.
    for (const auto& c : cases)
        EXPECT_EQ(c.sql, QString::fromUtf8(c.expected)) << c.what;
}

// Ledger searches keep a different order from heads: base (including any extra date condition),
// filters, own limits, mode condition, and the unit last.
TEST(MoneyQuerySql, LedgerListsInTheirOrder) {
    // get and pay select the receipt and payment ledgers. One builder serves both, and each side
    // supplies its view, its field names and its bill view.
    const LedgerQuerySide& get = ReceiptLedgerSide();
    const LedgerQuerySide& pay = PaymentLedgerSide();
    const struct {
        const char* what;
        QString sql;
        const char* expected;
    } cases[] = {
        {"receipts, business money, both limits",
         BuildLedgerSearchSql(BuildLedgerBaseSql(get) + " and sGet_Date='2024-06-01'", conditions,
                              BuildLedgerOwnLimits(get, true, true, "张三"), BuildLedgerModeWhere(get, 'A'),
                              "01"),
         "select * from V_aShouldGet where 1=1 and sGet_Date='2024-06-01' and (Client_Name like '%茶%') and "
         "(sGet_Amt >= '10') and Input_Man='张三'  and Cs_Seller='张三'  and EarnType_ID=1 and sReal_Amt<>0  "
         "and "
         "ComUnit_ID='01' "},
        {"receipts, other money", BuildLedgerModeWhere(get, 'B'), " and EarnType_ID<>1 "},
        {"receipts, any other mode", BuildLedgerModeWhere(get, 'C'), " and EarnType_ID<>1 "},
        {"payments, business money, XF ignored",
         BuildLedgerSearchSql(BuildLedgerBaseSql(pay), {}, BuildLedgerOwnLimits(pay, false, true, "张三"),
                              BuildLedgerModeWhere(pay, 'A'), "01"),
         "select * from V_aSupplierPay where 1=1 and PayType_ID=1 and pReal_Amt<>0  and ComUnit_ID='01' "},
        {"payments, other money", BuildLedgerModeWhere(pay, 'B'), " and PayType_ID<>1 "},
        {"the unit's missing set-offs", BuildFillMissingOffsetsSql("01"),
         " update aSupplierPay set Rid_Amt2=0 where Rid_Amt2 is NULL and ComUnit_ID='01' "},
        {"an outbound bill", BuildLedgerBillSql(get, "XS1", "01"),
         "select * from V_aOutMemo where OutBase_No='XS1' and ComUnit_ID='01' "},
        {"a stock-in bill", BuildLedgerBillSql(pay, "RK1", "01"),
         "select * from V_aAuditor where InWare_No='RK1' and ComUnit_ID='01' "},
    };
    // Same exact-text check as the head cases, with the case name attached to each failure.
    for (const auto& c : cases)
        EXPECT_EQ(c.sql, QString::fromUtf8(c.expected)) << c.what;
}

// A quote in a value stays inside its literal.
TEST(MoneyQuerySql, AQuoteInAnyValueIsDoubled) {
    // Every builder that takes an outside value is fed one containing a single quote. Unit "0'1"
    // must become '0''1', for four quotes in total.
    const QString name = "O'Brien";
    // Empty base and empty lists still yield text holding the quoted unit, type or number, so each
    // entry has at least one doubled quote to find.
    const QStringList built = {
        BuildHeadOwnLimits(ReceiptHeadSide(), true, true, name),
        BuildHeadSearchSql(ReceiptHeadSide(), "", "0'1", "经'营", {}, {}),
        BuildHeadLinkFragment(ReceiptHeadSide(), "7'"),
        BuildLedgerOwnLimits(ReceiptLedgerSide(), true, true, name),
        BuildLedgerSearchSql("", {}, {}, {}, "0'1"),
        BuildFillMissingOffsetsSql("0'1"),
        BuildLedgerBillSql(PaymentLedgerSide(), "R'K", "0'1"),
    };
    for (const QString& sql : built) {
        // An odd quote count would mean a literal is left open, and later text would run on inside
        // it.
        EXPECT_EQ(sql.count('\'') % 2, 0) << sql.toStdString();
        // This rules out a quote that was dropped rather than doubled, which would also leave the
        // count even.
        EXPECT_TRUE(sql.contains("''")) << sql.toStdString();
    }
}

// Captions are matched per side. A payment caption looked up on the receipt side, or any unknown
// text, yields an empty instance name.
TEST(MoneyQuerySql, InstancesAreKnownByTheirCaptions) {
    const struct {
        const LedgerQuerySide* side;
        const char* caption;
        const char* name;
    } cases[] = {
        {&ReceiptLedgerSide(), "实收明细查询", "QrySupplierGetMemo_F"},
        {&ReceiptLedgerSide(), "其它款项查询", "QrySupplierGetOther_F"},
        {&ReceiptLedgerSide(), "关联业务明细", "QrySupplierGetLink_F"},
        {&PaymentLedgerSide(), "实付明细查询", "QrySupplierPayMemo_F"},
        {&PaymentLedgerSide(), "其它支出款项查询", "QrySupplierPayOther_F"},
        {&PaymentLedgerSide(), "关联实付业务明细", "QrySupplierPayLink_F"},
        {&ReceiptLedgerSide(), "实付明细查询", ""},
        {&PaymentLedgerSide(), "今天应收多少钱？", ""},
    };
    // Captions are converted from UTF-8 before the lookup, and the caption labels each failure.
    for (const auto& c : cases)
        EXPECT_EQ(LedgerInstanceOfCaption(*c.side, QString::fromUtf8(c.caption)), QString::fromUtf8(c.name))
            << c.caption;
}

// Each named statement is compared with its stored text under finance/money-queries. Filters,
// limits and modes are varied so that every kind of fragment appears in at least one file.
TEST(MoneyQuerySql, SqlServerTextsMatchTheirGoldenFiles) {
    const LedgerQuerySide& get = ReceiptLedgerSide();
    const LedgerQuerySide& pay = PaymentLedgerSide();
    ExpectGoldenFiles(
        "finance/money-queries",
        {
            {"receipt-heads",
             BuildHeadSearchSql(ReceiptHeadSide(), BuildHeadBaseSql(ReceiptHeadSide()), "01", "经营收入",
                                conditions, BuildHeadOwnLimits(ReceiptHeadSide(), true, true, "张三"))},
            {"payment-heads",
             BuildHeadSearchSql(PaymentHeadSide(), BuildHeadBaseSql(PaymentHeadSide()), "01", "经营支出", {},
                                BuildHeadOwnLimits(PaymentHeadSide(), true, false, "张三"))},
            {"receipt-ledger-business", BuildLedgerSearchSql(BuildLedgerBaseSql(get), conditions,
                                                             BuildLedgerOwnLimits(get, true, true, "张三"),
                                                             BuildLedgerModeWhere(get, 'A'), "01")},
            {"receipt-ledger-other",
             BuildLedgerSearchSql(BuildLedgerBaseSql(get), {}, {}, BuildLedgerModeWhere(get, 'B'), "01")},
            {"payment-ledger-business",
             BuildLedgerSearchSql(BuildLedgerBaseSql(pay), {}, {}, BuildLedgerModeWhere(pay, 'A'), "01")},
            {"payment-ledger-other",
             BuildLedgerSearchSql(
                 BuildLedgerBaseSql(pay) + " and sPay_Date between '2024-01-01' and '2024-12-31'", {},
                 BuildLedgerOwnLimits(pay, true, false, "张三"), BuildLedgerModeWhere(pay, 'B'), "01")},
            {"missing-offsets", BuildFillMissingOffsetsSql("01")},
            {"outbound-bill", BuildLedgerBillSql(get, "XS1", "01")},
            {"stock-in-bill", BuildLedgerBillSql(pay, "RK1", "01")},
        });
}
