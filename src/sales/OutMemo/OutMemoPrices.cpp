/*
 * Holds the bill's pricing and totals rules, working on OutLine values and on PriceSwitches read
 * from TSysPara. The business type id and name, together with the JobPriceSale setting, choose
 * wholesale, lowest or retail list prices. The same tests serve the default price source, the
 * price caption and repricing. CacuOutSum takes the lines by value and rewrites discount, unit
 * price, amount, fit price and profit on each named line. It sums in integers scaled by 10000
 * before building the footer. The remaining functions build confirmation questions, the print
 * request and the desk's change text.
 */
#include "sales/OutMemo/OutMemoPrices.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/text/NumberFormat.h"

namespace outmemo {

namespace {

// Money and quantity totals are kept to four places as integers, the most
// decimals any display format shows.
constexpr int kTotalPlaces = 4;
// This must stay 10 to the power kTotalPlaces, since unscaled divides by it.
constexpr double kTotalScale = 10000.0;

// Rounds to an integer count of ten-thousandths, for example 1.2345 to 12345. A value the rounding
// cannot represent counts as 0.
qint64 scaled(double value) {
    return text::roundScaled(value, kTotalPlaces).value_or(0);
}

qint64 scaledText(const QString& text) {
    return scaled(TMVars::TextToFloat(TMVars::VariantToNumberText(text)));
}

double unscaled(qint64 value) {
    return double(value) / kTotalScale;
}

double number(const QString& text) {
    return TMVars::TextToFloat(text);
}

bool isNamed(const OutLine& line) {
    return !line.name.trimmed().isEmpty();
}

// Wholesale means type id "1", a name containing 优惠, or JobPriceSale switched on.
bool wholesaleType(const QString& id, const QString& name, const QString& jobPriceSale) {
    return id == "1" || name.contains("优惠") || isOn(jobPriceSale);
}

bool lowestType(const QString& name) {
    return name.contains("直销") || name.contains("最低");
}

// The tax rate is a percent, so "13" gives a factor of 1.13.
double taxFactor(const OutLine& line) {
    return number(line.taxRate) * 0.01 + 1;
}

} // namespace

PriceSwitches PriceSwitches::fromSysPara() {
    PriceSwitches s;
    s.cacuAgio = isOn(TSysPara.CacuAgio);
    // Tax counts in when either tax switch is on. JobPriceSale stays raw text because it is also
    // compared with "L".
    s.withTax = isOn(TSysPara.ViewOutTax) || isOn(TSysPara.OutMemoTax);
    s.cacuFitPrice = isOn(TSysPara.CacuFitPrice);
    s.accDefAmt = isOn(TSysPara.AccDefAmt);
    s.realAmtNull = isOn(TSysPara.OutRealAmtNULL);
    s.jobPriceSale = TSysPara.JobPriceSale;
    s.viewReceipt = isOn(TSysPara.ViewReceipt);
    return s;
}

// LastReceipt has no catalogue column and yields an empty name.
QString CatalogueColumn(ListPriceSource source) {
    switch (source) {
    case ListPriceSource::Wholesale:
        return QStringLiteral("Job_Price");
    case ListPriceSource::Lowest:
        return QStringLiteral("Lowest_Amt");
    case ListPriceSource::Retail:
        return QStringLiteral("Retail_Price");
    case ListPriceSource::Cost:
        return QStringLiteral("Cost_Price");
    case ListPriceSource::LastReceipt:
        break;
    }
    return {};
}

// A transfer uses the last receipt when viewReceipt is on, else wholesale for a batch fill and
// cost otherwise. For a sale the wholesale test comes first, so a name holding both 优惠 and 直销
// gives Wholesale. JobPriceSale "L" selects Lowest even for a plain name.
ListPriceSource DefaultListPriceSource(const QString& bizTypeId, const QString& bizTypeName,
                                       const PriceSwitches& switches, bool transfer, bool batchFill) {
    if (transfer) {
        if (switches.viewReceipt)
            return ListPriceSource::LastReceipt;
        return batchFill ? ListPriceSource::Wholesale : ListPriceSource::Cost;
    }
    if (wholesaleType(bizTypeId, bizTypeName, switches.jobPriceSale))
        return ListPriceSource::Wholesale;
    if (switches.jobPriceSale == "L" || lowestType(bizTypeName))
        return ListPriceSource::Lowest;
    return ListPriceSource::Retail;
}

// A blank business type name gives no caption even for id "1". Unlike the default source, "L" is
// not checked here.
QString PriceColumnCaption(const QString& bizTypeId, const QString& bizTypeName,
                           const QString& jobPriceSale) {
    if (bizTypeName.trimmed().isEmpty())
        return {};
    if (wholesaleType(bizTypeId, bizTypeName, jobPriceSale))
        return QStringLiteral("批发价");
    if (lowestType(bizTypeName))
        return QStringLiteral("最低售价");
    return QStringLiteral("零售价");
}

ListPriceSource RepricingSource(const QString& bizTypeId, const QString& bizTypeName,
                                const QString& jobPriceSale) {
    if (wholesaleType(bizTypeId, bizTypeName, jobPriceSale))
        return ListPriceSource::Wholesale;
    if (lowestType(bizTypeName))
        return ListPriceSource::Lowest;
    return ListPriceSource::Retail;
}

bool CatalogueRetailShown(const QString& jobPriceSale, bool holdsPriceRight, const QString& jobHideRetail) {
    return isOn(jobPriceSale) && holdsPriceRight && !isOn(jobHideRetail);
}

QString RepriceQuestion(const QString& priceCaption) {
    return "所有记录都将被更新为" + priceCaption + "，继续吗？";
}

// Returns true when the list prices, at four places, add up to something other than zero.
bool NeedsRepricing(const QList<OutLine>& lines) {
    qint64 sum = 0;
    for (const OutLine& line : lines)
        sum += scaledText(line.listPrice);
    return sum != 0;
}

// With cacuAgio the unit price becomes discount times list price. Bill type "3" then clears the
// prices and tax and sets the discount to 1.0, overriding that step.
void ApplyRowDiscount(OutLine& line, bool cacuAgio, const QString& billType) {
    if (cacuAgio)
        line.unitPrice = TMVars::FormatAmount(number(line.discount) * number(line.listPrice));
    if (billType == "3") {
        line.listPrice.clear();
        line.unitPrice.clear();
        line.taxRate.clear();
        line.discount = QStringLiteral("1.0");
    }
}

// The lines are worked on as a copy and handed back in result.lines. badQuantityRow is an index
// into that list.
TotalsResult CacuOutSum(QList<OutLine> lines, const TotalsRequest& request, const PriceSwitches& switches) {
    TotalsResult result;
    qint64 receivable = 0;
    qint64 quantities = 0;
    qint64 points = 0;
    qint64 fitPrices = 0;
    qint64 profits = 0;
    for (int row = 0; row < lines.size(); ++row) {
        OutLine& line = lines[row];
        if (!isNamed(line))
            continue;
        // The first named line whose quantity is out of limit stops the pass. Lines before it are
        // already rewritten, and the footer stays default.
        if (!TMVars::NumberWithinLimit(line.quantity)) {
            result.badQuantityRow = row;
            result.lines = lines;
            return result;
        }
        const double listPrice = number(line.listPrice);
        // With cacuAgio the discount follows from the prices, for example 9 against 10 gives 0.9.
        // With 13% tax, 11.3 divided by 1.13×10 gives 1.0. A zero list price, or a zero unit price
        // without tax, keeps the old discount, only reformatted.
        if (switches.cacuAgio) {
            const double unitPrice = number(line.unitPrice);
            if (listPrice != 0) {
                if (!switches.withTax && unitPrice != 0)
                    line.discount = TMVars::FormatNumberBlankZero(unitPrice / listPrice);
                else if (switches.withTax)
                    line.discount = TMVars::FormatNumberBlankZero(unitPrice / (taxFactor(line) * listPrice));
            }
            line.discount = TMVars::FormatNumberBlankZero(line.discount);
        } else if (request.withUnitPrice || request.newBill) {
            double unitPrice = number(line.discount) * listPrice;
            if (switches.withTax)
                unitPrice *= taxFactor(line);
            line.unitPrice = TMVars::FormatAmount(unitPrice);
        }
        const double quantity = number(line.quantity);
        const double unitPrice = number(line.unitPrice);
        if (switches.cacuFitPrice) {
            // The fit price is the saving on the line, for example (10 − 9) × 3 = 3.
            line.fitPrice = TMVars::FormatQuantity((listPrice - unitPrice) * quantity);
            fitPrices += scaledText(line.fitPrice);
        }
        // Each amount is formatted before it is summed, so the receivable is the sum of the
        // amounts as shown.
        line.amount = TMVars::FormatAmount(unitPrice * quantity);
        receivable += scaledText(line.amount);
        quantities += scaled(quantity);
        points += scaledText(line.points);
        if (request.profitShown) {
            // The profit is the amount less purchase price times quantity.
            line.profit = TMVars::FormatAmount(number(line.amount) - number(line.purchasePrice) * quantity);
            profits += scaledText(line.profit);
        }
    }

    OutFooter footer;
    footer.points = TMVars::FormatAmount(unscaled(points));
    footer.shouldAmt = TMVars::FormatAmount(unscaled(receivable));
    footer.numSum = TMVars::FormatQuantity(unscaled(quantities));
    footer.preShouldAmt = request.clientPrizeShown
                              ? TMVars::FormatAmount(unscaled(receivable + scaledText(request.clientPrize)))
                              : footer.shouldAmt;
    // The real amount is set to the receivable only outside saving and modifying and with both
    // empty-amount switches off; otherwise it is left empty.
    if (!request.saving && !switches.accDefAmt && !request.modifying && !switches.realAmtNull)
        footer.realAmt = footer.shouldAmt;
    if (switches.cacuFitPrice)
        footer.fitPrice = TMVars::FormatAmountGrouped(unscaled(fitPrices));
    if (request.profitShown)
        footer.saleProfit = TMVars::FormatAmountGrouped(unscaled(profits));
    int named = 0;
    // This counts untrimmed non-empty names, unlike the named-line test used for the sums.
    for (const OutLine& line : lines)
        named += line.name.isEmpty() ? 0 : 1;
    footer.lineCount = "共计：" + QString::number(named) + " 行";
    result.footer = footer;
    result.lines = lines;
    return result;
}

// Each named line's quantity times unit price is rounded as an amount before it is added, matching
// how CacuOutSum forms amounts.
QString RecalcShouldAmt(const QList<OutLine>& lines) {
    qint64 receivable = 0;
    for (const OutLine& line : lines) {
        if (isNamed(line))
            receivable += scaledText(TMVars::FormatAmount(number(line.quantity) * number(line.unitPrice)));
    }
    return TMVars::NormalizeNumberText(TMVars::FormatAmount(unscaled(receivable)));
}

// The checks run in order: blank, out of limit, then the value with commas removed, so "0" is
// NotPositive.
WholeBillValue CheckWholeBillDiscount(const QString& text) {
    if (text.trimmed().isEmpty())
        return WholeBillValue::Blank;
    if (!TMVars::NumberWithinLimit(text))
        return WholeBillValue::NotANumber;
    return number(QString(text).remove(',')) > 0 ? WholeBillValue::Valid : WholeBillValue::NotPositive;
}

void SetAllDiscounts(QList<OutLine>& lines, const QString& discount) {
    for (OutLine& line : lines)
        line.discount = discount;
}

void SetAllTaxRates(QList<OutLine>& lines, const QString& taxRate) {
    for (OutLine& line : lines)
        line.taxRate = taxRate;
}

QString SetAllDiscountsQuestion(const QString& discount, const QString& discountWord) {
    return "当前单据的所有" + discountWord + "都将被设置为" + discount + "，继续吗？";
}

QString SetAllTaxRatesQuestion(const QString& taxRate) {
    return "当前单据的所有税率都将被设置为" + taxRate + "，继续吗？";
}

bool TotalAgioShown(const QString& cacuAgio, const QString& hideTotalOutAgio) {
    return !isOn(cacuAgio) && !isOn(hideTotalOutAgio);
}

std::optional<TDBVar::PrintRequest> OutBillPrintRequest(const PrintedBill& bill, bool newBill,
                                                        bool printAtOnce) {
    // A new bill prints the number saved here, or the remembered one when none was saved here,
    // together with its amount. An empty number gives no request.
    QString number = bill.openNo;
    QString amount;
    if (newBill) {
        const bool savedHere = !bill.savedNo.trimmed().isEmpty();
        number = savedHere ? bill.savedNo : bill.rememberedNo;
        amount = savedHere ? bill.savedAmount : bill.rememberedAmount;
    }
    if (number.trimmed().isEmpty())
        return std::nullopt;
    TDBVar::PrintRequest request;
    request.kind = QStringLiteral("出库单");
    // The outbound bill's print reads its statement itself; its second
    // argument carries the amount a new bill printed.
    request.baseSql = amount;
    request.billNo = number.trimmed();
    // Mode 'P' prints at once and 'V' otherwise.
    request.mode = printAtOnce ? 'P' : 'V';
    return request;
}

bool ApplyHistoryPrice(OutLine& line, const HistoryPrice& chosen, bool holdsPriceRight) {
    // Nothing changes without the price right or without a list price, and the return tells
    // whether the line changed.
    if (chosen.listPrice.isEmpty() || !holdsPriceRight)
        return false;
    line.listPrice = chosen.listPrice;
    line.discount = chosen.discount;
    line.unitPrice = chosen.unitPrice;
    return true;
}

QString SupplyPriceText(const QList<double>& unitPrices) {
    QString out;
    // Each price is raised by 10% and followed by ";  ", including the last one, so prices 10 and
    // 20 give amounts of 11 and 22.
    for (double price : unitPrices)
        out += TMVars::FormatAmount(price * 1.1) + ";  ";
    return out;
}

QString PosChangeText(const QString& cash, const QString& realAmt) {
    if (cash.trimmed().isEmpty())
        return {};
    // Blank cash gives no change. Otherwise the change is cash less the real amount at four
    // places, for example 100 − 86.5 = 13.5.
    return TMVars::FormatAmount(unscaled(scaledText(cash) - scaledText(realAmt)));
}

} // namespace outmemo
