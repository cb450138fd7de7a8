#pragma once

#include "platform/rpt/Style.h"
#include "printing/layouts/FontRules.h"

#include <QString>

#include <optional>
#include <vector>

// The delivery note with tax prints a ruled block of labels per goods line:
// the header, three rows of column titles with their values (wholesale, tax
// and retail figures), the amount in capitals with the remark, the company
// lines, the signers and the tail. Its geometry is a table in two widths
// (the big-font note is wider and prints larger), worked out here apart from
// the layout, together with the figures a line prints.
namespace printing::layouts::taxdelivery {

constexpr int lastLabel = 46;

// Label numbers of the block.
enum Label {
    Title = 1,
    Client = 2,
    ClientId = 3,
    BillDate = 4,
    BillNo = 5,
    // Row A values.
    Code = 6,
    Name = 7,
    Pattern = 8,
    Unit = 9,
    Quantity = 10,
    WholesalePrice = 11,
    Discount = 12,
    ActualPrice = 13,
    Amount = 14,
    RetailPrice = 15,
    // Row B values.
    Batch = 16,
    Validity = 17,
    DosageForm = 18,
    MidPack = 19,
    Pack = 20,
    WholesaleAmount = 21,
    TaxRate = 22,
    PriceWithoutTax = 23,
    Tax = 24,
    RetailAmount = 25,
    // Row C values.
    Maker = 26,
    Approval = 27,
    Brand = 28,
    Quality = 29,
    AmountWithoutTax = 30,
    InvoicedCount = 31,
    AmountReceived = 32,
    RetailTotal = 33,
    // Row D.
    Capitals = 34,
    Remark = 35,
    // The signers, left to right.
    WarePosition = 36,
    FieldMan = 37,
    RptMan = 38,
    Sender = 39,
    Checker = 40,
    CompanyAddress = 41,
    CompanyTel = 42,
    // 43 to 45, the column titles of rows A, B and C, print as one cell
    // per column (ColumnTitles).
    Tail = 46,
};

struct Geometry {
    bool wide = false;          // the big-font note
    bool hideGoodsCode = false; // no goods-code column
    bool signersUp = false;     // both company lines hidden: the signers take their row
};

struct BlockLabel {
    int index = 0;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double points = 9;
    rpt::Alignment alignment = rpt::Alignment::Left;
};

// A rule shape: a vertical one `length` high, a horizontal one `length`
// wide; its line falls in the middle of its 1-pixel thickness.
struct BlockRule {
    bool vertical = true;
    double left = 0;
    double top = 0;
    double length = 0;
};

// A column title of rows A, B and C, centred in its column.
struct TitleCell {
    QString caption;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double points = 9;
};

struct Block {
    std::vector<BlockLabel> labels; // by number, 1 .. 46 without 43 to 45
    std::vector<TitleCell> titles;  // row A, then B, then C, left to right
    std::vector<BlockRule> rules;
};

// Rows of the block, in band pixels: the horizontal rules at 85, 106, 126,
// 146, 166, 186, 206 and 226 across the table (10 to 710, wide 750); the
// column rules of each ruled row as tall as the row; value labels 3 pixels
// below their row's top, 4 right of their column's rule (the first column
// from x 15), ending 2 before the next rule. Labels print at 9 pt (wide 10),
// the title at 15 pt centred at x 360. Without the goods code the name
// starts at x 14 and row A (titles and values) loses the code column's rule.
// The column titles stand in their columns, each a cell of its own, so that
// they keep to their columns whatever the widths of the printing font;
// `codeWord` is the goods word + "编号", or "编  号" for the goods' own codes;
// without the goods code the name title spans both columns.
Block BuildTaxDeliveryBlock(const Geometry& geometry, const QString& codeWord);

// The maker prints at 9 pt when shorter than 27 GBK bytes, else at 7
// (wide: 10 when shorter than 25 bytes, else 7).
FontRule makerFontRule(bool wide);
// Six decimals of a price of 100 or more run past the column of the price
// without tax, which holds nine characters: a longer price prints at 7 pt,
// so that no digit is cut off.
FontRule priceWithoutTaxFontRule(bool wide);

// The printed texts a line starts from.
struct LineTexts {
    QString quantity;    // through FormatQuantity
    QString actualPrice; // Out_UnitPrice through FormatAmount
    QString discount;    // Out_Agio through FormatNumberBlankZero
    QString retailPrice; // RefPrice through FormatAmount
};

// The figures the line prints, each worked out from the texts printed
// before it, exact in decimal and rounded half away from zero to the money
// decimals.
struct LineFigures {
    QString wholesalePrice;   // actual price / discount
    QString amount;           // quantity × actual price
    QString wholesaleAmount;  // quantity × wholesale price
    QString retailAmount;     // retail price × quantity; also the retail total
    QString taxRate;          // "0.17"
    QString priceWithoutTax;  // actual price / 1.17, "0.######"
    QString tax;              // price without tax × 0.17
    QString amountWithoutTax; // price without tax × quantity
};

// Whether the discount text reads above 0: a line without one cannot be
// priced.
bool discountAboveZero(const QString& discount);
// The message for a line whose discount is not above 0.
QString discountRefusal(const QString& discount);

// Nothing for a discount not above 0.
std::optional<LineFigures> FigureLine(const LineTexts& line);

// The invoiced count of the goods on the bill: the sum of aSaleInvoice.
QString InvoicedCountSql(const QString& billNo, const QString& goodsId, const QString& comUnitId);

// The names the placed labels go by: "TaxDeliveryLabel1" … and
// "TaxDeliveryTitle1" … (the rules are "TaxDeliveryRule1" …).
QString taxDeliveryLabelName(int index);
QString taxDeliveryTitleName(int index);

} // namespace printing::layouts::taxdelivery
