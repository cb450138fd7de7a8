#pragma once

#include "core/services/PrintServices.h"

#include <QList>
#include <QString>

#include <optional>

// Prices and totals of an outbound bill's lines, as plain functions over the
// cell texts the grid holds. The form moves texts between its grid and these
// functions; every rule of pricing and totalling lives here.
//
// Rounding: a value written into a cell goes through its display format
// (formatFloat: 15 significant digits, then half away from zero), and a later
// step reads the written text back. Money totals add the written amounts as
// exact decimals (four places, as integers), so a total always equals the sum
// of the amounts the user sees.
namespace outmemo {

// The cells of one line that pricing reads or writes, as the grid holds them.
struct OutLine {
    QString code;          // goods code
    QString name;          // goods name; a line without one is no line
    QString quantity;      // 8
    QString listPrice;     // 11, before discount
    QString discount;      // 12
    QString taxRate;       // 13, in percent
    QString unitPrice;     // 14, after discount
    QString amount;        // 15
    QString points;        // 16
    QString fitPrice;      // 17, preferential amount
    QString purchasePrice; // 28
    QString profit;        // 29
};

// The system switches pricing follows, read once from the parameters.
struct PriceSwitches {
    bool cacuAgio = false;     // the discount follows a typed unit price
    bool withTax = false;      // unit prices include the line's tax rate
    bool cacuFitPrice = false; // preferential amounts are shown
    bool accDefAmt = false;    // the amount received is entered by accounting
    bool realAmtNull = false;  // the amount received starts empty
    QString jobPriceSale;      // "Y" wholesale, "L" lowest, else retail
    bool viewReceipt = false;  // transfers price at the last supplier receipt
    static PriceSwitches fromSysPara();
};

// What a totals run is asked to do and the state of the form around it.
struct TotalsRequest {
    bool withUnitPrice = false; // a price, discount, tax rate or goods changed
    bool newBill = false;       // a new bill is being entered
    bool modifying = false;     // a saved bill is being modified
    bool saving = false;        // the save is running
    bool profitShown = false;   // the gross profit column is shown
    bool clientPrizeShown = false;
    QString clientPrize; // the client rebate edit's text
};

// The footer texts a totals run writes.
struct OutFooter {
    QString points;                    // eIndividual_Integral
    QString shouldAmt;                 // eOShould_Amt
    QString numSum;                    // eNumSum
    QString preShouldAmt;              // eOPreShould_Amt
    std::optional<QString> realAmt;    // eOReal_Amt, when it follows the receivable
    std::optional<QString> fitPrice;   // eFitPrice, when shown
    std::optional<QString> saleProfit; // eSaleProfit, when shown
    QString lineCount;                 // lSelID
};

struct TotalsResult {
    QList<OutLine> lines; // every line with the cells the run rewrote
    // Set when a quantity is no number: the lines before it are rewritten,
    // the footer keeps its texts and the form warns.
    std::optional<int> badQuantityRow;
    std::optional<OutFooter> footer;
};

// Which catalogue price a line is priced at.
enum class ListPriceSource { Wholesale, Lowest, Retail, Cost, LastReceipt };

// The catalogue column of a source (empty for the last receipt).
QString CatalogueColumn(ListPriceSource source);

// The default list price of a new line. transfer: a warehouse transfer in the
// picker or batch fill; batchFill: the batch fill, which prices transfers at
// the wholesale price.
ListPriceSource DefaultListPriceSource(const QString& bizTypeId, const QString& bizTypeName,
                                       const PriceSwitches& switches, bool transfer = false,
                                       bool batchFill = false);

// The caption of the list price column for a business type; empty when the
// type's name is blank (the caption stays).
QString PriceColumnCaption(const QString& bizTypeId, const QString& bizTypeName, const QString& jobPriceSale);

// The price all lines take when the business type changes.
ListPriceSource RepricingSource(const QString& bizTypeId, const QString& bizTypeName,
                                const QString& jobPriceSale);

// The catalogue retail column is shown beside wholesale list prices to an
// operator who may see prices.
bool CatalogueRetailShown(const QString& jobPriceSale, bool holdsPriceRight, const QString& jobHideRetail);

// The question before every line takes the prices of the caption's column.
QString RepriceQuestion(const QString& priceCaption);

// Re-pricing asks and changes nothing when every list price is 0.
bool NeedsRepricing(const QList<OutLine>& lines);

// The unit price of a line from its discount, when it is priced by it; a loss
// line carries no price.
void ApplyRowDiscount(OutLine& line, bool cacuAgio, const QString& billType);

// The lines' amounts, discounts or unit prices and the bill's totals.
TotalsResult CacuOutSum(QList<OutLine> lines, const TotalsRequest& request, const PriceSwitches& switches);

// The receivable the save writes: the sum of the lines' amounts as written,
// with no thousands separators, "0" when blank.
QString RecalcShouldAmt(const QList<OutLine>& lines);

// The whole-bill discount or tax rate as typed.
enum class WholeBillValue { Blank, NotANumber, NotPositive, Valid };
WholeBillValue CheckWholeBillDiscount(const QString& text);

// Every line takes the whole-bill discount or the bill's tax rate as typed;
// a totals run with unit prices follows.
void SetAllDiscounts(QList<OutLine>& lines, const QString& discount);
void SetAllTaxRates(QList<OutLine>& lines, const QString& taxRate);
// The discount word is the product kind's ("折扣", "扣率").
QString SetAllDiscountsQuestion(const QString& discount,
                                const QString& discountWord = QStringLiteral("折扣"));
QString SetAllTaxRatesQuestion(const QString& taxRate);

// The whole-bill discount edit is offered only while discounts do not follow
// typed unit prices.
bool TotalAgioShown(const QString& cacuAgio, const QString& hideTotalOutAgio);

// The bill a print button prints: in a new bill the last one saved in the
// window (else the one the workstation remembers) with its amount, otherwise
// the open bill without one. Empty when there is no number.
struct PrintedBill {
    QString savedNo; // saved in this window
    QString savedAmount;
    QString rememberedNo; // the workstation's last printed bill
    QString rememberedAmount;
    QString openNo; // the open bill's number
};
std::optional<TDBVar::PrintRequest> OutBillPrintRequest(const PrintedBill& bill, bool newBill,
                                                        bool printAtOnce);

// A line of the sales price history chosen for the line: the operator who may
// see prices takes its list price, discount and unit price. True when the
// line changed (a totals run with unit prices follows).
struct HistoryPrice {
    QString listPrice;
    QString discount;
    QString unitPrice;
};
bool ApplyHistoryPrice(OutLine& line, const HistoryPrice& chosen, bool holdsPriceRight);

// The supply price list shown for stock-in unit prices: each × 1.1 followed
// by ";  ".
QString SupplyPriceText(const QList<double>& unitPrices);

// The change on the POS desk: cash less the amount received; empty when the
// cash is blank.
QString PosChangeText(const QString& cash, const QString& realAmt);

} // namespace outmemo
