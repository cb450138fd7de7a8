// Prices and totals of outbound lines with the project's rounding: written
// values rounded by formatFloat, money totals summed as exact decimals; the
// catalogue write-back run on a real database.

#include "sales/OutMemo/OutMemoPrices.h"
#include "../../documents/DocumentsFixture.h"
#include "core/sql/SqlExec.h"
#include "sales/OutMemo/OutMemoSql.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedMessages.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace outmemo;

namespace {

// Builds one outbound line with a fixed code and name, so only quantity, list price, discount and
// the optional tax rate and typed unit price vary. An empty string stands for a field the cashier
// left blank. Tests overwrite code, name or prices on the returned copy where they need other
// values.
OutLine line(const QString& quantity, const QString& listPrice, const QString& discount,
             const QString& taxRate = {}, const QString& unitPrice = {}) {
    OutLine l;
    l.code = "M1";
    l.name = "复方甘草片";
    l.quantity = quantity;
    l.listPrice = listPrice;
    l.discount = discount;
    l.taxRate = taxRate;
    l.unitPrice = unitPrice;
    return l;
}

// In the cases below, cacuAgio makes a typed unit price produce the discount, and withTax adds the
// line's tax rate to the unit price; every other switch keeps its default.
PriceSwitches switchesWith(bool cacuAgio, bool withTax) {
    PriceSwitches s;
    s.cacuAgio = cacuAgio;
    s.withTax = withTax;
    return s;
}

// The request most tests use: unit prices are worked out again from list price, discount and tax
// rather than kept as typed or stored.
TotalsRequest withUnitPrices() {
    TotalsRequest r;
    r.withUnitPrice = true;
    return r;
}

// One row of the table test: the switches and lines fed to CacuOutSum, and what the first line and
// the footer must read after the run.
struct PriceCase {
    const char* what;
    bool cacuAgio;
    bool withTax;
    bool withUnitPrice;
    QList<OutLine> lines;
    QString discount;  // of the first line after the run
    QString unitPrice; // of the first line
    QString amount;    // of the first line
    QString shouldAmt;
};

TEST(OutMemoPrices, LinesAndReceivableFollowTheProjectRounding) {
    const QList<PriceCase> cases = {
        {"a half of 2.25 rounds up",
         false,
         false,
         true,
         {line("1", "2.25", "0.5")},
         "0.5",
         "1.13",
         "1.13",
         "1.13"},
        {"a half of 6.67 is 3.34 by its 15-digit text",
         false,
         false,
         true,
         {line("3", "6.67", "0.5")},
         "0.5",
         "3.34",
         "10.02",
         "10.02"},
        {"three lines add as exact decimals",
         false,
         false,
         true,
         {line("1", "0.1", "1"), line("1", "0.2", "1"), line("1", "0.3", "1")},
         "1",
         "0.10",
         "0.10",
         "0.60"},
        {"amounts add as written, not as exact products",
         false,
         false,
         true,
         {line("0.5", "2.25", "1"), line("0.5", "2.25", "1")},
         "1",
         "2.25",
         "1.13",
         "2.26"},
        {"tax 17 on 10", false, true, true, {line("1", "10", "1", "17")}, "1", "11.70", "11.70", "11.70"},
        {"the same line without tax",
         false,
         false,
         true,
         {line("1", "10", "1", "17")},
         "1",
         "10.00",
         "10.00",
         "10.00"},
        {"a typed unit price gives the discount",
         true,
         false,
         false,
         {line("1", "10", "", "", "8.50")},
         "0.85",
         "8.50",
         "8.50",
         "8.50"},
        {"with tax the discount leaves the tax out",
         true,
         true,
         false,
         {line("1", "10", "", "17", "8.50")},
         "0.73",
         "8.50",
         "8.50",
         "8.50"},
        {"a typed discount is rewritten in its format",
         true,
         false,
         false,
         {line("2", "0", "0.850", "", "4")},
         "0.85",
         "4",
         "8.00",
         "8.00"},
        {"a saved bill keeps its stored unit price",
         false,
         false,
         false,
         {line("2", "10", "0.5", "", "7.00")},
         "0.5",
         "7.00",
         "14.00",
         "14.00"},
        {"a change asks for unit prices again",
         false,
         false,
         true,
         {line("2", "10", "0.5", "", "7.00")},
         "0.5",
         "5.00",
         "10.00",
         "10.00"},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.what);
        TotalsRequest request;
        // withUnitPrice and modifying are always opposites here: without recalculation the stored
        // 7.00 is kept, giving 2 × 7.00 = 14.00; with it, 0.5 × 10 gives 5.00 and 10.00. With tax,
        // 10 × 1.17 = 11.70; with cacuAgio a typed 8.50 gives 8.50 / 10 = 0.85 untaxed and 8.50 /
        // 11.70 ≈ 0.7265, written 0.73, taxed.
        request.withUnitPrice = c.withUnitPrice;
        request.modifying = !c.withUnitPrice;
        const TotalsResult result = CacuOutSum(c.lines, request, switchesWith(c.cacuAgio, c.withTax));
        ASSERT_TRUE(result.footer);
        EXPECT_EQ(result.lines[0].discount, c.discount);
        EXPECT_EQ(result.lines[0].unitPrice, c.unitPrice);
        EXPECT_EQ(result.lines[0].amount, c.amount);
        EXPECT_EQ(result.footer->shouldAmt, c.shouldAmt);
        EXPECT_EQ(RecalcShouldAmt(result.lines), c.shouldAmt);
    }
}

TEST(OutMemoPrices, NewTaxedLineIsPricedWithoutTaxThenItsDiscountFollows) {
    OutLine l = line("1", "10", "1", "17");
    // Asked with true, ApplyRowDiscount prices the taxed line without tax, 10.00; the later run
    // with cacuAgio and tax then derives 10 / 11.70 ≈ 0.855, written 0.85.
    ApplyRowDiscount(l, true, "1");
    EXPECT_EQ(l.unitPrice, "10.00");
    const TotalsResult result = CacuOutSum({l}, withUnitPrices(), switchesWith(true, true));
    EXPECT_EQ(result.lines[0].discount, "0.85");
    EXPECT_EQ(result.lines[0].unitPrice, "10.00");

    OutLine loss = line("1", "10", "0.9", "17", "9");
    // Asked with false and "3", the line loses its list price, unit price and tax rate and its
    // discount becomes "1.0".
    ApplyRowDiscount(loss, false, "3");
    EXPECT_EQ(QStringList({loss.listPrice, loss.unitPrice, loss.taxRate, loss.discount}),
              QStringList({"", "", "", "1.0"}));
}

TEST(OutMemoPrices, FooterTotalsLineCountAndAmountReceived) {
    QList<OutLine> lines = {line("1.5", "10", "1"), line("2", "3.33", "1"), line("", "", "")};
    lines[0].points = "1.5";
    lines[0].purchasePrice = "6";
    lines[1].purchasePrice = "2.5";
    lines[2].name = " "; // a blank name is no line for the totals, yet counted
    PriceSwitches switches;
    switches.cacuFitPrice = true;
    TotalsRequest request = withUnitPrices();
    request.profitShown = true;
    request.clientPrizeShown = true;
    request.clientPrize = "-1.5";
    lines[1].listPrice = "3.5";
    lines[1].discount = "0.95"; // 3.325 -> 3.33, fit 0.17 a piece
    const TotalsResult result = CacuOutSum(lines, request, switches);
    ASSERT_TRUE(result.footer);
    const OutFooter& f = *result.footer;
    EXPECT_EQ(result.lines[1].unitPrice, "3.33");
    EXPECT_EQ(result.lines[1].fitPrice, "0.34");
    EXPECT_EQ(result.lines[0].profit, "6.00");
    EXPECT_EQ(result.lines[1].profit, "1.66");
    EXPECT_EQ(f.shouldAmt, "21.66");
    EXPECT_EQ(f.numSum, "3.5");
    EXPECT_EQ(f.points, "1.50");
    EXPECT_EQ(f.preShouldAmt, "20.16");
    EXPECT_EQ(f.realAmt, "21.66");
    EXPECT_EQ(f.fitPrice, "0.34");
    EXPECT_EQ(f.saleProfit, "7.66");
    EXPECT_EQ(f.lineCount, "共计：3 行");

    // The footer leaves realAmt unset both while saving and when realAmtNull is on.
    TotalsRequest saving = withUnitPrices();
    saving.saving = true;
    EXPECT_FALSE(CacuOutSum(lines, saving, {}).footer->realAmt);
    PriceSwitches realNull;
    realNull.realAmtNull = true;
    EXPECT_FALSE(CacuOutSum(lines, withUnitPrices(), realNull).footer->realAmt);
}

TEST(OutMemoPrices, EmptyBillAndBadQuantity) {
    // An empty bill still gets a footer, with 0.00 and a line count of 0.
    const TotalsResult empty = CacuOutSum({}, withUnitPrices(), {});
    ASSERT_TRUE(empty.footer);
    EXPECT_EQ(empty.footer->shouldAmt, "0.00");
    EXPECT_EQ(empty.footer->lineCount, "共计：0 行");

    // The first line is rewritten, the bad one stops the run: no footer.
    const TotalsResult bad = CacuOutSum({line("2", "10", "0.5"), line("abc", "10", "1"), line("1", "5", "1")},
                                        withUnitPrices(), {});
    // The run stops at row 1: row 0 was already rewritten to 2 × 0.5 × 10 = 10.00, and row 2 after
    // it was never reached.
    EXPECT_FALSE(bad.footer);
    ASSERT_EQ(bad.badQuantityRow, 1);
    EXPECT_EQ(bad.lines[0].amount, "10.00");
    EXPECT_EQ(bad.lines[2].amount, "");

    // Too large a quantity is told first, then stops the run the same way.
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    // Fourteen nines exceed the thirteen-digit ceiling the message names, so a warning is shown
    // and no footer is returned.
    const TotalsResult huge = CacuOutSum({line("99999999999999", "1", "1")}, withUnitPrices(), {});
    EXPECT_FALSE(huge.footer);
    EXPECT_EQ(huge.badQuantityRow, 0);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "数字越界，数字不能大于9999999999999");
}

TEST(OutMemoPrices, DefaultPriceCaptionAndRepricing) {
    PriceSwitches retail;
    PriceSwitches lowest;
    lowest.jobPriceSale = "L";
    // The expectations show that the bill type and caption pick the default source, the
    // jobPriceSale switch "L" selects Lowest, the fourth argument turns the wholesale default into
    // Cost unless the fifth is also set, and viewReceipt with the fourth argument gives
    // LastReceipt.
    EXPECT_EQ(DefaultListPriceSource("1", "批发", retail), ListPriceSource::Wholesale);
    EXPECT_EQ(DefaultListPriceSource("2", "会员优惠", retail), ListPriceSource::Wholesale);
    EXPECT_EQ(DefaultListPriceSource("2", "零售", lowest), ListPriceSource::Lowest);
    EXPECT_EQ(DefaultListPriceSource("2", "厂家直销", retail), ListPriceSource::Lowest);
    EXPECT_EQ(DefaultListPriceSource("2", "零售", retail), ListPriceSource::Retail);
    EXPECT_EQ(DefaultListPriceSource("1", "批发", retail, true), ListPriceSource::Cost);
    EXPECT_EQ(DefaultListPriceSource("1", "批发", retail, true, true), ListPriceSource::Wholesale);
    retail.viewReceipt = true;
    EXPECT_EQ(DefaultListPriceSource("2", "零售", retail, true), ListPriceSource::LastReceipt);

    EXPECT_EQ(PriceColumnCaption("1", "批发", "N"), "批发价");
    EXPECT_EQ(PriceColumnCaption("2", "最低价销售", "N"), "最低售价");
    EXPECT_EQ(PriceColumnCaption("2", "零售", "L"), "零售价");
    EXPECT_EQ(PriceColumnCaption("2", " ", "Y"), "");
    EXPECT_EQ(RepricingSource("2", "零售", "L"), ListPriceSource::Retail);

    // NeedsRepricing stays false while every list price is zero, blank or 0.00, and turns true
    // once any line has a positive price.
    EXPECT_FALSE(NeedsRepricing({line("1", "0", "1"), line("1", "", "1"), line("1", "0.00", "1")}));
    EXPECT_TRUE(NeedsRepricing({line("1", "0", "1"), line("1", "0.01", "1")}));
}

TEST(OutMemoPrices, WholeBillSettingsAndVisibility) {
    QList<OutLine> lines = {line("1", "10", "1", "17"), line("2", "5", "0.9")};
    // The bill-wide setters override each line's own values: 0.8 × 10 × 1.055 = 8.44, 0.8 × 5 ×
    // 1.055 = 4.22, and 8.44 + 2 × 4.22 = 16.88.
    SetAllDiscounts(lines, "0.8");
    SetAllTaxRates(lines, "5.5");
    const TotalsResult result = CacuOutSum(lines, withUnitPrices(), switchesWith(false, true));
    EXPECT_EQ(result.lines[0].unitPrice, "8.44"); // 0.8 × 10 × 1.055
    EXPECT_EQ(result.lines[1].unitPrice, "4.22"); // 0.8 × 5 × 1.055 = 4.22
    EXPECT_EQ(result.footer->shouldAmt, "16.88");
    EXPECT_EQ(SetAllDiscountsQuestion("0.8"), "当前单据的所有折扣都将被设置为0.8，继续吗？");
    EXPECT_EQ(RepriceQuestion("批发价"), "所有记录都将被更新为批发价，继续吗？");

    // With discounts following unit prices, a chosen history price stays as it was sold.
    OutLine history = line("2", "10", "1");
    // ApplyHistoryPrice refuses when its flag is false or the history's first field is blank,
    // leaving the line as it was; once it accepts, with cacuAgio the amount follows the history's
    // unit price, 2 × 7 = 14.00.
    EXPECT_FALSE(ApplyHistoryPrice(history, {"12", "0.5", "7"}, false));
    EXPECT_FALSE(ApplyHistoryPrice(history, {"", "0.5", "7"}, true));
    EXPECT_EQ(history.listPrice, "10");
    ASSERT_TRUE(ApplyHistoryPrice(history, {"12", "0.5", "7"}, true));
    EXPECT_EQ(CacuOutSum({history}, withUnitPrices(), switchesWith(true, false)).lines[0].amount, "14.00");

    // In the cases shown, the total-discount field appears only when both flags are "N"; the
    // catalogue retail field only for "Y" with true and "N".
    EXPECT_TRUE(TotalAgioShown("N", "N"));
    EXPECT_FALSE(TotalAgioShown("Y", "N"));
    EXPECT_FALSE(TotalAgioShown("N", "Y"));
    EXPECT_TRUE(CatalogueRetailShown("Y", true, "N"));
    EXPECT_FALSE(CatalogueRetailShown("Y", false, "N"));
    EXPECT_FALSE(CatalogueRetailShown("Y", true, "Y"));
    EXPECT_FALSE(CatalogueRetailShown("L", true, "N"));
}

TEST(OutMemoPrices, PrintButtonsPrintTheSavedOrOpenBill) {
    const PrintedBill remembered{"", "", "XS0009", "88.00", "XS0011"};
    PrintedBill saved = remembered;
    saved.savedNo = "XS0010";
    saved.savedAmount = "12.50";
    struct Case {
        PrintedBill bill;
        bool newBill;
        bool atOnce;
        QString number, amount;
        QChar mode;
    };
    // A new bill printed at once takes the saved number and amount in mode P; a new bill not at
    // once takes the remembered ones in mode V; an open bill takes the last field's number with no
    // amount.
    for (const Case& c : {Case{saved, true, true, "XS0010", "12.50", 'P'},
                          Case{remembered, true, false, "XS0009", "88.00", 'V'},
                          Case{saved, false, false, "XS0011", "", 'V'}}) {
        const auto request = OutBillPrintRequest(c.bill, c.newBill, c.atOnce);
        ASSERT_TRUE(request);
        EXPECT_EQ(request->kind, "出库单");
        EXPECT_EQ(request->billNo, c.number);
        EXPECT_EQ(request->baseSql, c.amount);
        EXPECT_EQ(request->mode, c.mode);
    }
    // No request is made when the chosen number is empty or blank.
    EXPECT_FALSE(OutBillPrintRequest(PrintedBill{}, true, true));
    EXPECT_FALSE(OutBillPrintRequest(PrintedBill{"", "", "", "", " "}, false, true));
}

TEST(OutMemoPrices, SupplyPriceChangeAndWholeBillDiscount) {
    // Worked: 10 and 2.5 become 11.00 and 2.75, each padded and followed by ";  ". The change is
    // cash minus the received text with its thousands separator dropped: 100 − 1234.5 = −1134.50;
    // blank cash gives no text.
    EXPECT_EQ(SupplyPriceText({10, 2.5}), "11.00;  2.75;  ");
    EXPECT_EQ(PosChangeText("100", "1,234.5"), "-1134.50");
    EXPECT_EQ(PosChangeText("50", "20.7"), "29.30");
    EXPECT_EQ(PosChangeText(" ", "20.7"), "");
    // Blank, non-numeric and zero discounts are each told apart from a valid one.
    EXPECT_EQ(CheckWholeBillDiscount(" "), WholeBillValue::Blank);
    EXPECT_EQ(CheckWholeBillDiscount("0.8x"), WholeBillValue::NotANumber);
    EXPECT_EQ(CheckWholeBillDiscount("0"), WholeBillValue::NotPositive);
    EXPECT_EQ(CheckWholeBillDiscount("0.88"), WholeBillValue::Valid);
}

// Each test gets its own database instance, so inserted goods do not reach other tests.
class OutMemoWriteBack : public testing::Test {
  protected:
    DocumentsDatabase database;
};

// Goods rotate between price 5, 0 and null. Of the 121 lines, G010 (zero list price) and G011 (no
// name) make no statement: 119. Afterwards only those two remain unpriced, and G003 keeps its 5,
// so only empty prices are filled. The caption is trimmed before it is matched, and the retail
// caption leaves Job_Price alone.
TEST_F(OutMemoWriteBack, FillsOnlyEmptyCataloguePricesOnePerPricedLine) {
    QList<OutLine> lines;
    for (int i = 1; i <= 120; ++i) {
        const QString code = QString("G%1").arg(i, 3, 10, QChar('0'));
        database.exec("insert into aMaterial (Material_ID, Material_Name, Retail_Price) values ('" + code +
                      "', 'n', " +
                      (i % 3 == 0   ? "5"
                       : i % 3 == 1 ? "0"
                                    : "null") +
                      ")");
        OutLine l = line("1", QString::number(i) + ".50", "1");
        l.code = code;
        lines << l;
    }
    lines[9].listPrice = "0"; // G010: no price, no statement
    lines[10].name = "";      // G011: no name, no statement
    lines << line("1", "1", "1");
    lines.last().code = "O'Neil"; // a quote in a code stays inside its literal

    const QStringList statements = BuildCatalogPriceWriteBackSql(lines, " 零售价 ");
    EXPECT_EQ(statements.size(), 119);
    ASSERT_TRUE(TMVars::ExecSQLStatements(statements));
    EXPECT_EQ(database.scalar("select count(*) from aMaterial where Retail_Price is null or Retail_Price=0"),
              "2");
    EXPECT_EQ(database.scalar("select Retail_Price from aMaterial where Material_ID='G001'"), "1.5");
    EXPECT_EQ(database.scalar("select Retail_Price from aMaterial where Material_ID='G002'"), "2.5");
    EXPECT_EQ(database.scalar("select Retail_Price from aMaterial where Material_ID='G003'"), "5");
    EXPECT_EQ(database.scalar("select count(*) from aMaterial where Job_Price>0"), "0");

    EXPECT_EQ(BuildCatalogPriceWriteBackSql(lines, "批发价").size(), 119);
    // The wholesale caption yields as many statements; the caption "进价" yields none.
    EXPECT_TRUE(BuildCatalogPriceWriteBackSql(lines, "进价").isEmpty());

    // The look-ups run on this database kind too.
    database.exec("update aMaterial set Job_Price=3, Lowest_Amt=2 where Material_ID='G003'");
    lines[2].name = "n";
    EXPECT_EQ(database.scalar(BuildRepriceSql(ListPriceSource::Lowest, lines[2], false)), "2");
    EXPECT_EQ(database.scalar(BuildRepriceSql(ListPriceSource::Wholesale, lines[2], false)), "3");
    for (const QString& sql : {BuildLastReceiptPriceSql("O'1", "U1"), BuildSupplyPriceSql("O'1", "B'1", "U1"),
                               BuildBizTypeNameSql("1")}) {
        QSqlQuery query(TMVars::state().Connection);
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << query.lastError().text().toStdString();
    }
}

// The statements built while a SqlServerTexts object is alive are compared with stored golden
// files; the quoted code shows how each statement escapes a quote.
TEST(OutMemoSql, OnSqlServerTheTexts) {
    SqlServerTexts texts;
    OutLine l = line("1", "12.5", "1");
    l.code = "O'1";
    ExpectGoldenFiles("sales/outmemo",
                      {{"write_back_job_price", BuildCatalogPriceWriteBackSql({l}, "批发价").join("\n")},
                       {"write_back_retail_price", BuildCatalogPriceWriteBackSql({l}, "最低售价").join("\n")},
                       {"last_receipt_price", BuildLastReceiptPriceSql("O'1", "U1")},
                       {"reprice_by_name", BuildRepriceSql(ListPriceSource::Lowest, l, true)},
                       {"reprice_by_code", BuildRepriceSql(ListPriceSource::Wholesale, l, false)},
                       {"supply_price", BuildSupplyPriceSql("O'1", "B'1", "U1")},
                       {"biz_type_name", BuildBizTypeNameSql("1")},
                       {"newest_remark", BuildNewestRemarkSql()}});
}

} // namespace
