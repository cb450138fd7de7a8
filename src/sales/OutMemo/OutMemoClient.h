#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The rules of the client side of the outbound bill, apart from the form:
// whom a member card belongs to, the points of a line and of the bill, the
// card's info line, the freight and rebate lines and the paper number by
// client.
namespace outmemo {

// The client a member card names, from the rows of BuildCardClientsSql.
struct CardHolder {
    QString typeId;
    QString typeName;
    QString clientId;
    QString clientName;
    QString seller;
};
struct CardLookup {
    // Refused: the card is held by more than one usable client, so neither
    // the client nor the payment mode may change. The refusal's text.
    QString refusal;
    // The holder; empty fields when nobody holds the card.
    CardHolder holder;
};
// A card that two usable clients hold is refused: its bill and its card
// payment could go to either. A disabled card still names its client; the
// checks before the save refuse its card payment.
CardLookup LookUpCard(const QList<QStringList>& rows);

// The points of a line worth value (list price x quantity x discount).
struct ScoreRule {
    // Money per point ("ScoreRate"); 0 or less counts one point a unit of money.
    double scoreRate = 1;
    // The goods' own rates, read when "EverySRate" is on: money per point,
    // then fixed points a unit.
    std::optional<double> goodsRate = {};
    double goodsFix = 0;
};
double LinePoints(double listPrice, double quantity, double discount, const ScoreRule& rule);

// The seven points fields of the bill, as numbers.
struct BillPoints {
    double begin = 0; // "上期结余"
    double earned = 0, special = 0, participation = 0, sharing = 0, other = 0;
    double spent = 0;
};
struct PointsBalance {
    double bill = 0;  // "本次结余分"
    double total = 0; // "累计结余分"
};
PointsBalance BalancePoints(const BillPoints& points);

// The card's info line: sex, age, balance and telephones. The age counts
// whole years of 365.25 days up to today; an empty or the database's empty
// birthday gives "年龄未知".
QString CardInfoLine(const QString& sex, const QDate& birthday, const QDate& today,
                     const QString& balanceText, const QString& tel, const QString& mobile);

// The cells of a freight or rebate line.
struct PseudoLine {
    QString name;
    QString quantity;
    QString price; // list price, unit price and amount
    QString remark;
};
inline const QString freightName = QStringLiteral("运输费用");
inline const QString rebateName = QStringLiteral("客户返利");
// The freight line of a fee; none when it is not counted or is 0.
std::optional<PseudoLine> FreightLine(const QString& fee, bool counted);
// The rebate line; none for a rebate of 0. A return gives the rebate back
// with quantity -1.
std::optional<PseudoLine> RebateLine(const QString& rebate, bool salesReturn);

// "共 n 次" of the debt panel.
QString OweCountText(int bills);

// The list price a line takes from the client's last price, or none to keep
// its own.
std::optional<QString> ListPriceFromLastSale(const std::optional<QString>& lastPrice, bool priorSalePrice);

// The paper number of the client's next bill: the out date's "YYMM" and the
// sequence of the month.
QString ClientInvoiceNo(const QDate& outDate, const QString& sequence);

} // namespace outmemo
