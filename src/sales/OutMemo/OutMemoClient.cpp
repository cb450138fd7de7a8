#include "sales/OutMemo/OutMemoClient.h"

#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"

#include <cmath>

namespace outmemo {

CardLookup LookUpCard(const QList<QStringList>& rows) {
    CardLookup result;
    int usable = 0;
    for (const QStringList& row : rows)
        if (row.value(5).trimmed() == QLatin1String("Y"))
            ++usable;
    if (usable > 1) {
        result.refusal = QStringLiteral("会员卡号重复，不能使用！");
        return result;
    }
    // The usable holder comes first; a disabled card names its only holder.
    if (!rows.isEmpty()) {
        const QStringList& row = rows.first();
        result.holder = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4)};
    }
    return result;
}

double LinePoints(double listPrice, double quantity, double discount, const ScoreRule& rule) {
    const double value = listPrice * quantity * discount;
    if (rule.goodsRate) {
        if (*rule.goodsRate > 0)
            return value / *rule.goodsRate;
        if (rule.goodsFix > 0)
            return rule.goodsFix * discount * quantity;
    }
    return rule.scoreRate > 0 ? value / rule.scoreRate : value;
}

PointsBalance BalancePoints(const BillPoints& p) {
    const double bill = p.earned + p.special + p.participation + p.sharing + p.other - p.spent;
    return {bill, bill + p.begin};
}

QString CardInfoLine(const QString& sex, const QDate& birthday, const QDate& today,
                     const QString& balanceText, const QString& tel, const QString& mobile) {
    QString age = QStringLiteral(" 年龄未知");
    if (birthday.isValid() && birthday != QDate(1900, 1, 1) && today.isValid())
        age =
            " " + QString::number(static_cast<long long>(std::trunc(birthday.daysTo(today) / 365.25))) + "岁";
    return sex + age + " 卡内余额:" + TMVars::FormatAmount(balanceText) + " 电话:" + tel + " " + mobile;
}

std::optional<PseudoLine> FreightLine(const QString& fee, bool counted) {
    if (!counted || TMVars::TextToFloat(fee) == 0)
        return std::nullopt;
    return PseudoLine{freightName, QStringLiteral("1"), fee.trimmed(), QStringLiteral("运费算应收")};
}

std::optional<PseudoLine> RebateLine(const QString& rebate, bool salesReturn) {
    const double amount = TMVars::TextToFloat(rebate);
    if (amount == 0)
        return std::nullopt;
    return PseudoLine{rebateName, salesReturn ? QStringLiteral("-1") : QStringLiteral("1"),
                      TMVars::FormatAmount(-amount), QStringLiteral("返给客户的利")};
}

QString OweCountText(int bills) {
    return "共 " + QString::number(bills) + " 次";
}

std::optional<QString> ListPriceFromLastSale(const std::optional<QString>& lastPrice, bool priorSalePrice) {
    if (!priorSalePrice || !lastPrice || lastPrice->trimmed().isEmpty() ||
        TMVars::TextToFloat(*lastPrice) == 0)
        return std::nullopt;
    return lastPrice->trimmed();
}

QString ClientInvoiceNo(const QDate& outDate, const QString& sequence) {
    return outDate.toString(QStringLiteral("yyMM")) + sequence.trimmed();
}

} // namespace outmemo
