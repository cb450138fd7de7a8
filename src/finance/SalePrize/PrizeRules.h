#pragma once

#include "core/text/Money.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The salesperson commission ledger as plain values: its settings, the grid's
// columns by sheet style, the award or penalty of a row by how fast its money
// came in, and the per-row arithmetic with its totals. Every step starts from
// the rounded amount of the step before, as the grid shows it, and amounts are
// exact to the money decimals.
namespace finance {

using TMVars::Money;

enum class PrizeStyle { One, Two, Three };

// The sheet styles as the percentage dialog lists and the local settings keep
// them.
const QStringList& PrizeStyleNames();
// Any text but the second or third name is style one.
PrizeStyle PrizeStyleFromText(const QString& text);
QString PrizeStyleText(PrizeStyle style);

// The two ways of working out the award and penalty, as the reward-mode combo
// lists them.
enum class RewardMode { ByCollectionDate = 0, BySales = 1 };
const QStringList& RewardModeNames();
// The first line of the remembered mode: "1" is by sales; an empty text,
// "-1", any other number or no number is by collection date.
RewardMode RewardModeFromText(const QString& firstLine);

struct PrizeSettings {
    QString percentTax = QStringLiteral("5");
    QString percentPrize = QStringLiteral("70");
    QString percentAward = QStringLiteral("2");
    // Only shown in the penalty's caption.
    QString percentForfeit = QStringLiteral("2");
    // Each goods' own percentage instead of percentPrize.
    bool prizeFromDic = false;
    // The base column holds the goods' lowest salesperson price.
    bool sellerLowPrice = false;
    // Goods without a percentage of their own are left out.
    bool noneZero = false;
    PrizeStyle style = PrizeStyle::One;
    RewardMode mode = RewardMode::ByCollectionDate;
};

// An empty parameter keeps its default.
PrizeSettings PrizeSettingsFrom(const QString& percentTax, const QString& percentPrize,
                                const QString& percentAward, const QString& percentForfeit,
                                const QString& prizeFromDic, const QString& sellerLowPrice,
                                const QString& noneZero, const QString& style, const QString& modeLine);

// The grid's columns.
enum PrizeColumn {
    pcNo = 0,
    pcListNo = 1,
    pcSaleDate = 2,
    pcGetDate = 3,
    pcClientId = 4,
    pcClient = 5,
    pcGoodsId = 6,
    pcGoods = 7,
    pcUnit = 8,
    pcPattern = 9,
    pcQuantity = 10,
    pcPrice = 11,
    pcSales = 12,
    pcTax = 13,
    pcBase = 14,
    pcIsFix = 15,
    pcPercent = 16,
    pcFixed = 17,
    pcCommission = 18,
    pcAward = 19,
    pcForfeit = 20,
    pcNet = 21,
    pcBackAmt = 22,
    pcCash = 23,
    pcSellerSign = 24,
    pcLeaderSign = 25,
    pcGiveDate = 26,
    pcDepositAmt = 27,
    pcRemark = 28,
    pcColumnCount = 29,
};

struct PrizeGridLayout {
    QStringList captions; // row 0
    QStringList labels;   // row 1, the formula labels
    QSet<int> hidden;
    // Style three shows the fixed commission at this width.
    int fixedWidth = 0;
    bool modeShown = true; // the reward-mode combo and its label
};
PrizeGridLayout PrizeGridLayoutOf(const PrizeSettings& settings, const QString& goodsWord);

// The fixed text of "奖惩规则".
QString PrizeRulesText(const PrizeSettings& settings);

// The rate as a percentage of an amount, rounded to the money decimals.
Money PercentOf(Money amount, const QString& percent);

// The award and penalty cells of an unpaid row; nullopt is an empty cell.
struct AwardForfeit {
    std::optional<Money> award, forfeit;
};
// Dates as "YYYY-MM-DD"; base is the base column, sales the sales amount.
AwardForfeit CalcAwardForfeit(const PrizeSettings& settings, const QString& saleDate, const QString& getDate,
                              Money base, Money sales);

// One row of the grid, as its cells hold it.
struct PrizeLine {
    QString listNo; // empty for a row not saved yet
    QString saleDate, getDate;
    QString clientId, clientName, goodsId, goodsName, unitName, pattern;
    QString quantity, price;
    Money sales, tax, base;
    QString isFix;
    QString percent;
    Money fixed;
    Money commission;
    std::optional<Money> award, forfeit;
    Money net, backAmt, cash;
    QString sellerSign, leaderSign, giveDate;
    Money depositAmt;
    QString remark;

    bool paid() const { return !giveDate.trimmed().isEmpty(); }
    // A row without a collection date is neither computed nor saved.
    bool counted() const { return !getDate.trimmed().isEmpty(); }
};

// Sales, tax, commission by style and mode (a typed commission kept in style
// one by collection date when the row is fixed-amount), net and cash.
void ComputePrizeLine(PrizeLine& line, const PrizeSettings& settings);

struct PrizeTotals {
    Money quantity, sales, base, award, forfeit, backAmt, depositAmt, tax, commission, net, cash;
};
// Computes every counted row and sums them.
PrizeTotals ComputePrizeLines(QList<PrizeLine>& lines, const PrizeSettings& settings);

} // namespace finance
