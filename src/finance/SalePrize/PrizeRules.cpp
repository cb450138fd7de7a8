/*
 * Turns the commission ledger's stored settings into typed values and works out everything the
 * grid derives from them. That covers which columns show and what their captions and formula
 * labels say, the rules text, each row's award or penalty by how soon its money came in, and each
 * row's sales, tax, commission, net and cash with their totals. The style names and reward-mode
 * names are fixed lists whose positions are the enum values. PrizeSettingsFrom produces the
 * settings the other functions take. CalcAwardForfeit gives a row's award and penalty, which
 * ComputePrizeLine then folds into net and cash.
 */
#include "finance/SalePrize/PrizeRules.h"

namespace finance {

// The list's order is the PrizeStyle order, and PrizeStyleText indexes it by the enum's value.
const QStringList& PrizeStyleNames() {
    static const QStringList names = {QStringLiteral("样式一"), QStringLiteral("样式二(百分比)"),
                                      QStringLiteral("样式三(固定提成)")};
    return names;
}

PrizeStyle PrizeStyleFromText(const QString& text) {
    // The comparison is exact, so a name with extra spaces, or any other text, falls through to
    // style one.
    if (text == PrizeStyleNames().at(1))
        return PrizeStyle::Two;
    if (text == PrizeStyleNames().at(2))
        return PrizeStyle::Three;
    return PrizeStyle::One;
}

QString PrizeStyleText(PrizeStyle style) {
    return PrizeStyleNames().at(int(style));
}

// Positions 0 and 1 are RewardMode's values and also the combo's indices.
const QStringList& RewardModeNames() {
    static const QStringList names = {QStringLiteral("按回款日期计算"), QStringLiteral("按销售额×比例")};
    return names;
}

RewardMode RewardModeFromText(const QString& firstLine) {
    bool ok = false;
    // The text is trimmed before toInt, so " 1 " is by sales, while "1.0" fails to parse and is by
    // collection date.
    const int index = firstLine.trimmed().toInt(&ok);
    return ok && index == 1 ? RewardMode::BySales : RewardMode::ByCollectionDate;
}

PrizeSettings PrizeSettingsFrom(const QString& percentTax, const QString& percentPrize,
                                const QString& percentAward, const QString& percentForfeit,
                                const QString& prizeFromDic, const QString& sellerLowPrice,
                                const QString& noneZero, const QString& style, const QString& modeLine) {
    PrizeSettings s;
    // A blank or all-space value leaves the default in place; for example, an empty percentTax
    // keeps "5".
    const auto keep = [](QString& field, const QString& value) {
        if (!value.trimmed().isEmpty())
            field = value.trimmed();
    };
    keep(s.percentTax, percentTax);
    keep(s.percentPrize, percentPrize);
    keep(s.percentAward, percentAward);
    keep(s.percentForfeit, percentForfeit);
    // Each flag is true only for an upper-case Y after trimming; "y" or "N" gives false.
    s.prizeFromDic = prizeFromDic.trimmed() == QLatin1String("Y");
    s.sellerLowPrice = sellerLowPrice.trimmed() == QLatin1String("Y");
    s.noneZero = noneZero.trimmed() == QLatin1String("Y");
    s.style = PrizeStyleFromText(style.trimmed());
    s.mode = RewardModeFromText(modeLine);
    return s;
}

PrizeGridLayout PrizeGridLayoutOf(const PrizeSettings& settings, const QString& goodsWord) {
    const bool bySales = settings.mode == RewardMode::BySales;
    PrizeGridLayout g;
    // Both lists start with one empty entry per column, so pcNo and any column not named below
    // keep empty texts.
    g.captions = QStringList(pcColumnCount, QString());
    g.labels = QStringList(pcColumnCount, QString());
    g.captions[pcListNo] = "序号";
    g.captions[pcSaleDate] = " 销售日期 ";
    g.captions[pcGetDate] = " 回款日期 ";
    g.captions[pcClientId] = "客户编号";
    g.captions[pcClient] = " 客 户 ";
    g.captions[pcGoodsId] = goodsWord + "编号";
    g.captions[pcGoods] = goodsWord + "名称";
    g.captions[pcUnit] = "单位";
    g.captions[pcPattern] = "规格型号";
    g.captions[pcQuantity] = " 数量 ";
    g.captions[pcPrice] = " 单价 ";
    g.captions[pcSales] = "销售金额(元)";
    g.labels[pcSales] = "1";
    // Row 1 numbers the money columns so that later labels read as formulas; a tax of 5 gives the
    // label 2=1*5%.
    g.captions[pcTax] = "税款" + settings.percentTax + "%";
    g.labels[pcTax] = "2=1*" + settings.percentTax + "%";
    g.captions[pcBase] = "底价(元)";
    g.labels[pcBase] = "3";
    g.captions[pcIsFix] = "按固定金额";
    g.labels[pcIsFix] = "提成(Y=是)";
    g.captions[pcPercent] = "提成比例";
    g.captions[pcFixed] = "固定提成";
    g.captions[pcCommission] = " 提成金额 ";
    // Only style one shows a commission formula: 4=1*rate by sales, 4=(1-2-3)*rate by collection
    // date. The rate is D% when each goods' own percentage is used.
    if (settings.style == PrizeStyle::One) {
        const QString rate = settings.prizeFromDic ? QStringLiteral("D%") : settings.percentPrize + "%";
        g.labels[pcCommission] = (bySales ? "4=1*" : "4=(1-2-3)*") + rate;
    }
    g.captions[pcAward] = bySales ? " 奖励" + settings.percentAward + "% " : QStringLiteral(" 奖励 ");
    g.labels[pcAward] = bySales ? "5=1*" + settings.percentAward + "%" : QStringLiteral("5");
    g.captions[pcForfeit] = bySales ? "罚款" + settings.percentForfeit + "%" : QStringLiteral("罚款");
    g.labels[pcForfeit] = "6";
    g.captions[pcNet] = "实提金额";
    g.labels[pcNet] = "7=4+5-6";
    g.captions[pcBackAmt] = "退还押金";
    g.labels[pcBackAmt] = "8";
    g.captions[pcCash] = "支付现金总额";
    g.labels[pcCash] = "9=7+8";
    g.captions[pcSellerSign] = "本人确认";
    g.captions[pcLeaderSign] = "领导审批";
    g.captions[pcGiveDate] = " 发放日期 ";
    g.captions[pcDepositAmt] = "交押金情况";
    g.captions[pcRemark] = " 备注 ";

    // The code columns and the fixed commission always start hidden. Styles two and three also
    // hide the collection date, client, unit, pattern, tax, fixed-amount flag, and every column
    // after commission except give date. Style three then swaps the percentage for the fixed
    // commission at width 70.
    g.hidden = {pcListNo, pcClientId, pcGoodsId, pcFixed};
    g.modeShown = settings.style == PrizeStyle::One;
    if (settings.style != PrizeStyle::One) {
        g.hidden +=
            {pcGetDate, pcClient,  pcUnit, pcPattern,    pcTax,        pcIsFix,      pcAward, pcForfeit,
             pcNet,     pcBackAmt, pcCash, pcSellerSign, pcLeaderSign, pcDepositAmt, pcRemark};
    }
    if (settings.style == PrizeStyle::Three) {
        g.hidden.remove(pcFixed);
        g.hidden.insert(pcPercent);
        g.fixedWidth = 70;
    }
    return g;
}

QString PrizeRulesText(const PrizeSettings& settings) {
    // Styles two and three have one text each, whatever the mode; style one falls through to a
    // text chosen by mode.
    switch (settings.style) {
    case PrizeStyle::Three:
        return QStringLiteral("提成金额=数量*固定提成\r\n固定提成的值在字典中设置");
    case PrizeStyle::Two:
        return QStringLiteral(
            "提成金额=销售额*提成比例\r\n提成比例可以在字典中设不同值，也可在设置界面中设为一个值");
    case PrizeStyle::One:
        break;
    }
    if (settings.mode == RewardMode::BySales)
        return QStringLiteral("提成=销售额*提成比例\r\n奖励=销售额*奖励比例\r\n");
    return QStringLiteral("       奖励/惩罚金额＝底价×比例\r\n比例%根据回款日期和销售日期的差计算：\r\n"
                          "  1个月内回款的按照2%的比例奖励，\r\n  2个月内回款的按照1%的比例奖励，\r\n"
                          "  3个月+7天 内回款的不奖不罚，  \r\n  3个月+7天 后 1个月内回款的罚款2%，\r\n"
                          "  3个月+7天 后 2个月内回款的罚款3%， \r\n  3个月+7天 后 3个月内回款的罚款4%，\r\n"
                          "  6个月+7天 后 回款的罚款5%，");
}

namespace {

// The percentage as a fraction, exact to the six decimals a percentage with
// four decimals needs: "2.5" is "0.025000".
QString percentFraction(const QString& percent) {
    // Dividing the units by 1,000,000 and printing the remainder as six digits moves the decimal
    // point six places. The sign is written once in front, taken from the magnitude, because C++
    // division and remainder of a negative value would both come out negative. So "-2.5" becomes
    // "-0.025000".
    const qint64 units = Money::fromText(percent).units();
    const qint64 magnitude = units < 0 ? -units : units;
    const QString digits = QString::number(magnitude % 1000000).rightJustified(6, QLatin1Char('0'));
    return (units < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 1000000) + "." +
           digits;
}

QDate prizeDate(const QString& text) {
    // Only the first ten characters are parsed as an ISO date, so a time after the date is
    // ignored; a malformed date gives an invalid QDate.
    return QDate::fromString(text.trimmed().left(10), Qt::ISODate);
}

Money prizeTimes(Money amount, const QString& factor) {
    return Money::product(amount.toSqlText(), factor);
}

} // namespace

Money PercentOf(Money amount, const QString& percent) {
    return Money::product(amount.toSqlText(), percentFraction(percent));
}

AwardForfeit CalcAwardForfeit(const PrizeSettings& settings, const QString& saleDate, const QString& getDate,
                              Money base, Money sales) {
    // By sales, the award is the sales amount times the award percentage, and the penalty cell
    // stays empty.
    if (settings.mode != RewardMode::ByCollectionDate)
        return {PercentOf(sales, settings.percentAward), std::nullopt};
    const QString sold = saleDate.trimmed();
    const QString got = getDate.trimmed();
    // A missing date on either side leaves both cells empty.
    if (sold.isEmpty() || got.isEmpty())
        return {};
    // The dates are compared as text, which orders YYYY-MM-DD correctly. Money collected on or
    // before the sale day takes the full 2% award of the base.
    if (!(got > sold))
        return {prizeTimes(base, "0.02"), std::nullopt};
    const QDate s = prizeDate(sold);
    const QDate g = prizeDate(got);
    if (!s.isValid() || !g.isValid())
        return {};
    // t is the sale date plus seven days. The penalty tiers and the no-award tier count months
    // from t, the two award tiers from the sale date itself.
    const QDate t = s.addDays(7);
    // The first line met wins: the slower the money, the higher the penalty.
    const struct {
        QDate from;
        const char* award;
        const char* forfeit;
    } tiers[] = {
        {t.addMonths(5), "0", "0.04"}, {t.addMonths(4), "0", "0.03"}, {t.addMonths(3), "0", "0.02"},
        {t.addMonths(2), "0", "0"},    {s.addMonths(1), "0.01", "0"}, {s, "0.02", "0"},
    };
    // Worked example, base 1000: money collected 50 days after the sale is past one month but
    // before t plus two months, giving award 10 and penalty 0. Money collected just past t plus
    // three months gives award 0 and penalty 20. A zero tier still writes 0 in both cells, not
    // empty cells.
    for (const auto& tier : tiers) {
        if (g >= tier.from)
            return {prizeTimes(base, tier.award), prizeTimes(base, tier.forfeit)};
    }
    return {Money(), prizeTimes(base, "0.05")};
}

void ComputePrizeLine(PrizeLine& line, const PrizeSettings& settings) {
    // Sales is the product of the quantity and price texts; every later figure starts from the
    // rounded results before it.
    line.sales = Money::product(line.quantity, line.price);
    line.tax = PercentOf(line.sales, settings.percentTax);
    // Worked example, style one by collection date, not fixed-amount: quantity 10, price 50, tax
    // 5%, base 300 and percent 70 give sales 500, tax 25 and commission (500-25-300)*70% = 122.50.
    switch (settings.style) {
    case PrizeStyle::Three:
        line.commission = Money::product(line.fixed.toSqlText(), line.quantity);
        break;
    case PrizeStyle::Two:
        line.commission = PercentOf(line.sales, line.percent);
        break;
    case PrizeStyle::One:
        // In style one by collection date, a row marked Y keeps the commission it already holds.
        // This is how a typed fixed amount survives every recompute.
        if (settings.mode != RewardMode::ByCollectionDate)
            line.commission = PercentOf(line.sales, line.percent);
        else if (line.isFix.trimmed().toUpper() != QLatin1String("Y"))
            line.commission = PercentOf(line.sales - line.tax - line.base, line.percent);
        break;
    }
    // An empty award or penalty counts as zero. For example, commission 122.50, award 20, no
    // penalty and deposit back 0 give net 142.50 and cash 142.50.
    line.net = line.commission + line.award.value_or(Money()) - line.forfeit.value_or(Money());
    line.cash = line.net + line.backAmt;
}

PrizeTotals ComputePrizeLines(QList<PrizeLine>& lines, const PrizeSettings& settings) {
    PrizeTotals t;
    for (PrizeLine& line : lines) {
        // A row without a collection date is skipped whole: its figures are neither recomputed nor
        // added to any total.
        if (!line.counted())
            continue;
        ComputePrizeLine(line, settings);
        // The quantity total parses the quantity text as Money so that it can be summed like the
        // amounts.
        t.quantity += Money::fromText(line.quantity);
        t.sales += line.sales;
        t.base += line.base;
        t.award += line.award.value_or(Money());
        t.forfeit += line.forfeit.value_or(Money());
        t.backAmt += line.backAmt;
        t.depositAmt += line.depositAmt;
        t.tax += line.tax;
        t.commission += line.commission;
        t.net += line.net;
        t.cash += line.cash;
    }
    return t;
}

} // namespace finance
