/*
 * Works out, as plain data, the tax delivery note's block for the normal or the wide note: labels,
 * column-title cells and rules in band pixels, plus the money figures a goods line prints.
 * BuildTaxDeliveryBlock fills a Block in three passes (labels, then titles, then rules), and all
 * three read the same per-row column tables, so a value, its title and its rules line up. The
 * figure helpers work in Money units of ten-thousandths, widened to __int128, and round half away
 * from zero, so no floating point reaches a printed figure.
 */
#include "printing/layouts/Rpt_FH/TaxDeliveryBlock.h"

#include "core/text/Money.h"
#include "platform/db/SqlText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace printing::layouts::taxdelivery {

namespace {

using TMVars::Money;

// Column rules of rows A and B, of row C and of row D.
const std::vector<double> normalColumns = {10, 82, 282, 356, 395, 427, 480, 510, 570, 640, 710};
// Each list holds a row's rule x positions, and n rules bound n − 1 columns: 10 value columns in
// rows A and B, 8 in row C and 4 in row D. The wide lists differ only from the sixth rule onward,
// ending at 750 instead of 710.
const std::vector<double> wideColumns = {10, 82, 282, 356, 395, 428, 488, 520, 586, 660, 750};
const std::vector<double> normalColumnsC = {10, 182, 332, 395, 460, 516, 570, 640, 710};
const std::vector<double> wideColumnsC = {10, 182, 332, 395, 460, 520, 586, 660, 750};
const std::vector<double> normalColumnsD = {10, 102, 442, 482, 710};
const std::vector<double> wideColumnsD = {10, 102, 442, 482, 750};
// The rule between the code and name columns. It is dropped from both row A rows when the goods
// code is hidden.
constexpr double codeRule = 82;

constexpr double tableLeft = 10;
// Eight rules bound the seven ruled rows; each row's top in ruledRows is one of these.
constexpr std::array<double, 8> horizontalRules = {85, 106, 126, 146, 166, 186, 206, 226};
constexpr double labelDrop = 3;
constexpr double firstColumnLeft = 15;
constexpr double labelIndent = 4;
constexpr double labelEndGap = 2;
constexpr double hiddenCodeNameLeft = 14;

enum class RowKind { AB, C, D };

// `rowA` marks both the title row and the value row of A, the two rows that hideGoodsCode changes.
struct RuledRow {
    double top;
    double height;
    RowKind kind;
    bool rowA;
};

// Row A's titles are one pixel taller than the others.
constexpr std::array<RuledRow, 7> ruledRows = {{{85, 21, RowKind::AB, true},
                                                {106, 20, RowKind::AB, true},
                                                {126, 20, RowKind::AB, false},
                                                {146, 20, RowKind::AB, false},
                                                {166, 20, RowKind::C, false},
                                                {186, 20, RowKind::C, false},
                                                {206, 20, RowKind::D, false}}};

// Row D leaves the switch and shares the final return, so every kind gets a list.
const std::vector<double>& columnsOf(RowKind kind, bool wide) {
    switch (kind) {
    case RowKind::AB:
        return wide ? wideColumns : normalColumns;
    case RowKind::C:
        return wide ? wideColumnsC : normalColumnsC;
    case RowKind::D:
        break;
    }
    return wide ? wideColumnsD : normalColumnsD;
}

double tableRight(bool wide) {
    return wide ? wideColumns.back() : normalColumns.back();
}

struct Sizes {
    double points;
    double height;
};

Sizes sizesOf(bool wide) {
    return wide ? Sizes{10, 16} : Sizes{9, 15};
}

// A right end left of `left` gives a width of 0, not a negative one.
BlockLabel labelAt(int index, double left, double top, double right, const Geometry& g) {
    const Sizes sizes = sizesOf(g.wide);
    BlockLabel label;
    label.index = index;
    label.left = left;
    label.top = top;
    label.width = std::max(0.0, right - left);
    label.height = sizes.height;
    label.points = sizes.points;
    return label;
}

// The values of one ruled row, the first label numbered `first`, each in
// its column.
void addRowValues(Block& block, int first, const RuledRow& row, const Geometry& g) {
    // For example, row A values at normal width: Code spans 15 to 80 at top 109, and Name starts
    // at 86 and ends at 280.
    const std::vector<double>& x = columnsOf(row.kind, g.wide);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        double left = i == 0 ? firstColumnLeft : x[i] + labelIndent;
        if (row.rowA && g.hideGoodsCode && first + int(i) == Name)
            left = hiddenCodeNameLeft;
        block.labels.push_back(labelAt(first + int(i), left, row.top + labelDrop, x[i + 1] - labelEndGap, g));
    }
}

void addRules(Block& block, const Geometry& g) {
    const double width = tableRight(g.wide) - tableLeft;
    // Horizontal rules span the whole table: 700 wide, or 740 on the wide note.
    for (double y : horizontalRules)
        block.rules.push_back({false, tableLeft, y, width});
    for (const RuledRow& row : ruledRows)
        for (double x : columnsOf(row.kind, g.wide))
            if (!(row.rowA && g.hideGoodsCode && x == codeRule))
                block.rules.push_back({true, x, row.top, row.height});
}

void addLabels(Block& block, const Geometry& g) {
    const double right = tableRight(g.wide);
    const auto at = [&](int index, double left, double top, double end) {
        block.labels.push_back(labelAt(index, left, top, end, g));
    };
    // The title is 700 wide from x 10 on both widths, so centring puts its middle at 360.
    BlockLabel title = labelAt(Title, tableLeft, 11, 710, g);
    title.points = 15;
    title.height = 24;
    title.alignment = rpt::Alignment::Center;
    block.labels.push_back(title);
    // The client line runs on under the bill date's leading blanks.
    at(Client, 10, 51, g.wide ? 600 : 575);
    at(ClientId, 10, 66, 198);
    at(BillDate, 400, 51, right);
    at(BillNo, 200, 66, right);
    addRowValues(block, Code, ruledRows[1], g);
    addRowValues(block, Batch, ruledRows[3], g);
    addRowValues(block, Maker, ruledRows[5], g);
    const RuledRow& rowD = ruledRows[6];
    at(Capitals, 9, rowD.top + labelDrop, 442 - labelEndGap);
    at(Remark, 450, rowD.top + labelDrop, right - labelEndGap);
    // When signersUp is set, the signers take the company lines' row at 231. Each signer ends 5
    // pixels before the next one, and the last ends at the table's right edge.
    const double signerTop = g.signersUp ? 231 : 251;
    const std::array<double, 5> signerLefts = {15, 200, 350, 480, 600};
    for (std::size_t i = 0; i < signerLefts.size(); ++i) {
        const double end = i + 1 < signerLefts.size() ? signerLefts[i + 1] - 5 : right;
        at(WarePosition + int(i), signerLefts[i], signerTop, end);
    }
    at(CompanyAddress, 15, 231, 445);
    at(CompanyTel, 450, 231, right);
    at(Tail, 15, 271, right);
}

// numerator / denominator (above 0), a half going away from zero.
__int128 divideHalfAway(__int128 numerator, __int128 denominator) {
    const bool negative = numerator < 0;
    const __int128 magnitude = negative ? -numerator : numerator;
    // This is correct only for a denominator above 0: 7/2 gives (14 + 2) / 4 = 4, −7/2 gives −4,
    // and 5/4 gives 1.
    const __int128 quotient = (2 * magnitude + denominator) / (2 * denominator);
    return negative ? -quotient : quotient;
}

__int128 powerOfTen(int exponent) {
    // An exponent of 0 or below gives 1.
    __int128 value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= 10;
    return value;
}

// One cell per column of the title row, the column's rules 1 pixel clear.
void addTitleRow(Block& block, const RuledRow& row, const QStringList& captions, const Geometry& g) {
    // The list is copied so that erasing the code rule leaves the shared table untouched. Without
    // that rule, the name cell runs from 10 to 282.
    std::vector<double> x = columnsOf(row.kind, g.wide);
    if (row.rowA && g.hideGoodsCode)
        std::erase(x, codeRule);
    const Sizes sizes = sizesOf(g.wide);
    // Each cell sits 1 pixel inside both of its rules, and only as many cells are added as there
    // are both columns and captions.
    for (std::size_t i = 0; i + 1 < x.size() && i < std::size_t(captions.size()); ++i)
        block.titles.push_back({captions[qsizetype(i)], x[i] + 1, row.top + labelDrop, x[i + 1] - x[i] - 2,
                                sizes.height, sizes.points});
}

void addTitles(Block& block, const Geometry& g, const QString& codeWord) {
    QStringList rowA = {QStringLiteral("品名"), QStringLiteral("规格"), QStringLiteral("单位"),
                        QStringLiteral("数量"), QStringLiteral("批价"), QStringLiteral("扣率"),
                        QStringLiteral("实价"), QStringLiteral("金额"), QStringLiteral("零售价")};
    if (!g.hideGoodsCode)
        rowA.prepend(codeWord);
    addTitleRow(block, ruledRows[0], rowA, g);
    addTitleRow(block, ruledRows[2],
                {QStringLiteral("生产批号"), QStringLiteral("有效期"), QStringLiteral("剂型"),
                 QStringLiteral("中包装"), QStringLiteral("包装"), QStringLiteral("批价金额"),
                 QStringLiteral("税率"), QStringLiteral("无税单价"), QStringLiteral("税额"),
                 QStringLiteral("零售金额")},
                g);
    addTitleRow(block, ruledRows[4],
                {QStringLiteral("生产厂家"), QStringLiteral("批准文号"), QStringLiteral("注册商标"),
                 QStringLiteral("质量状况"), QStringLiteral("无税金额"), QStringLiteral("开票笔数"),
                 QStringLiteral("实收金额"), QStringLiteral("零售总额")},
                g);
}

// The exact quotient numerator / denominator (above 0) as money, rounded to
// the money decimals.
Money moneyOf(__int128 numerator, __int128 denominator) {
    const int decimals = Money::decimals();
    // The quotient is taken at the money decimals and scaled back up to ten-thousandths. With 2
    // decimals, 3 × 1.2345 is 30000 × 12345 / 10^8, which rounds to 370 and is stored as 37000,
    // printing 3.70.
    const __int128 rounded = divideHalfAway(numerator * powerOfTen(decimals), denominator);
    return Money::fromUnits(static_cast<qint64>(rounded * powerOfTen(4 - decimals)));
}

constexpr qint64 ten4 = 10000;
constexpr qint64 ten6 = 1000000;

// The price without tax in millionths: actual price / 1.17. From
// ten-thousandths that is × 100 / 1.17, that is × 10000 / 117.
qint64 priceWithoutTaxMillionths(Money actual) {
    // For example, an actual price of 1.17 (11700 units) gives 1,000,000 millionths, that is 1.
    return static_cast<qint64>(divideHalfAway(static_cast<__int128>(actual.units()) * 10000, 117));
}

// "0.######".
QString millionthsText(qint64 millionths) {
    // The sign is handled apart from the digits. −1234500 gives integer 1 and fraction "234500",
    // trimmed to "2345", so "-1.2345"; a zero fraction drops the point, so 1000000 gives "1".
    const qint64 magnitude = millionths < 0 ? -millionths : millionths;
    QString text = QString::number(magnitude / ten6);
    QString fraction = QString::number(magnitude % ten6).rightJustified(6, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return millionths < 0 ? QLatin1Char('-') + text : text;
}

} // namespace

Block BuildTaxDeliveryBlock(const Geometry& geometry, const QString& codeWord) {
    // The block's lists come out in pass order: labels, then titles row A, B and C, then
    // horizontal and vertical rules.
    Block block;
    addLabels(block, geometry);
    addTitles(block, geometry, codeWord);
    addRules(block, geometry);
    return block;
}

FontRule makerFontRule(bool wide) {
    return wide ? FontRule::elseSize({{24, 7}}, 10) : FontRule::elseSize({{26, 7}}, 9);
}

FontRule priceWithoutTaxFontRule(bool wide) {
    return FontRule::elseSize({{9, 7}}, sizesOf(wide).points);
}

bool discountAboveZero(const QString& discount) {
    // FigureLine checks this before anything else because the wholesale price divides by the
    // discount, and divideHalfAway needs a denominator above 0.
    return Money::fromText(discount) > Money();
}

QString discountRefusal(const QString& discount) {
    return QStringLiteral("扣率值必须大于0 [不能是：") + discount + QStringLiteral(" ]");
}

std::optional<LineFigures> FigureLine(const LineTexts& line) {
    if (!discountAboveZero(line.discount))
        return std::nullopt;
    const qint64 quantity = Money::fromText(line.quantity).units();
    const Money actual = Money::fromText(line.actualPrice);
    LineFigures figures;
    // Both texts are in ten-thousandths, so their units divide directly: an actual price of 0.90
    // at a discount of 0.9 gives 1.00.
    figures.wholesalePrice = moneyOf(actual.units(), Money::fromText(line.discount).units()).shown();
    figures.amount = moneyOf(static_cast<__int128>(quantity) * actual.units(), ten4 * ten4).shown();
    // The wholesale amount uses the wholesale price as printed, read back after rounding.
    const qint64 wholesale = Money::fromText(figures.wholesalePrice).units();
    figures.wholesaleAmount = moneyOf(static_cast<__int128>(quantity) * wholesale, ten4 * ten4).shown();
    const qint64 retail = Money::fromText(line.retailPrice).units();
    figures.retailAmount = moneyOf(static_cast<__int128>(retail) * quantity, ten4 * ten4).shown();
    figures.taxRate = QStringLiteral("0.17");
    const qint64 withoutTax = priceWithoutTaxMillionths(actual);
    figures.priceWithoutTax = millionthsText(withoutTax);
    // withoutTax × 17 / (10^6 × 100) is the price without tax × 0.17, expressed in money units.
    figures.tax = moneyOf(static_cast<__int128>(withoutTax) * 17, ten6 * 100).shown();
    // Ten-thousandths of quantity times millionths of price make a scale of 10^10, which the
    // denominator removes.
    figures.amountWithoutTax = moneyOf(static_cast<__int128>(withoutTax) * quantity, ten6 * ten4).shown();
    return figures;
}

QString InvoicedCountSql(const QString& billNo, const QString& goodsId, const QString& comUnitId) {
    // Each value passes through db::quote. SQL's sum over no matching rows gives NULL rather than
    // 0.
    return "select sum(InVoice_Num) from aSaleInvoice where OutBase_No=" + db::quote(billNo) +
           " and Material_ID=" + db::quote(goodsId) + " and ComUnit_ID=" + db::quote(comUnitId) + " ";
}

// The name ends in the label number, so a placed label maps back to its place in the Label
// enumeration.
QString taxDeliveryLabelName(int index) {
    return QStringLiteral("TaxDeliveryLabel") + QString::number(index);
}

QString taxDeliveryTitleName(int index) {
    return QStringLiteral("TaxDeliveryTitle") + QString::number(index);
}

} // namespace printing::layouts::taxdelivery
