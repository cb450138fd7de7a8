#pragma once

#include <QChar>
#include <QString>

// The statements of the client side of the outbound bill: the pickers'
// conditions, the member card, points, debts, history sums and the paper
// number by client. Every value enters through db::quote; the unit is the
// current one.
namespace outmemo {

// The client types a bill of the outbound kind may go to: a distribution
// only to branch clients ("02", "04"), a return to any client but the
// internal one ("00"), every other bill to none of the three.
QString BuildClientTypeFilter(QChar outState);

// What narrows the client picker.
struct ClientPickerFilter {
    // The client type field is shown; when hidden, the outbound kind's
    // type filter applies instead.
    bool typeShown = true;
    QChar outState = 'N';
    // The cashier desk offers every type.
    bool pos = false;
    QString typeId = {};
    QString typeName = {};
    // The salesman, when his field is shown and filled; empty for none.
    QString seller = {};
};
QString BuildClientPickerWhere(const ClientPickerFilter& filter);

// Receive_Man of the client.
QString BuildClientReceiverSql(const QString& clientId);
// Agio_Rate, Remark of the client in the unit.
QString BuildClientAgioRemarkSql(const QString& clientId);
// The client's points balance: the sum of Balance_Integral over the first
// rows of the client's bills in the unit.
QString BuildClientPointsBalanceSql(const QString& clientId);

// The clients of the unit that hold the card: ClientType_ID,
// ClientType_Name, Client_ID, Client_Name, C_Seller, Card_Status; the
// usable ones (Card_Status 'Y') first, then by code.
QString BuildCardClientsSql(const QString& card);
// Card_Agio of the card's latest top-up that carried a discount.
QString BuildCardAgioSql(const QString& card);
// CardRemain_Amt, Sex, BirthDay, Tel, Mobile of the card's client.
QString BuildCardHolderSql(const QString& clientId);

// Mate_ScoreRate, Mate_ScoreFix of the goods.
QString BuildGoodsScoreSql(const QString& materialId);

// The client's bills still owing, the smallest debt first: ClientType_Name,
// Client_ID2, Client_Name, Client_Property, oBillType_Name, PerOut_Date,
// OutBase_No, Owe_Amt, Co_Seller, Out_Name.
QString BuildClientOweBillsSql(const QString& clientId);
// One owing bill as its opener reads it.
QString BuildOweBillSql(const QString& outBaseNo);

// The rebates the client was given, as stored (negative prices).
QString BuildClientRebateSumSql(const QString& clientId);
// What the client bought in all.
QString BuildClientBuySumSql(const QString& clientId);

// The three-digit sequence of the client's next bill in the month
// ("YYYY-MM"): the count of the client's bills of that month plus one.
QString BuildNextClientInvoiceNoSql(const QString& clientId, const QString& month);

} // namespace outmemo
