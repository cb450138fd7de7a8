#pragma once

#include <QChar>
#include <QString>

// The statements and figures of the vehicle purchase order. Order numbers
// restart in every unit, so every read names the unit.
namespace carpre {

// An order as the save hands it to P_bCarPre: the edits' texts, dates as
// "YYYY-MM-DD".
struct CarPreOrder {
    QChar mode; // 'A' new, 'E' modify, 'D' delete
    QString unitId;
    QString number; // empty for a new order
    QString date;
    QString clientId;
    QString buyer;
    QString deposit;
    QString quantity;
    QString unitPrice;
    QString carType;
    QString colour;
    QString plate;
    QString plateFee;
    QString total;
    QString tel;
    QString idNo;
    QString pickDate;
    QString address;
    QString content;
    QString statement;
    QString buyerSign;
    QString buyerSignDate;
    QString firmName;
    QString firmSignDate;
    QString inputMan;
    QString inputDate;
};

// The procedure call that writes the order and its receivable and answers
// with the order's number: "exec P_bCarPre …" on SQL Server (the number is
// the first value of its first result set), the procedure selected into
// RltNo on Firebird.
QString BuildCarPreSaveSql(const CarPreOrder& order);

// The chooser's condition: the unit's orders only.
QString BuildCarPrePickFilter(const QString& unitId);
QString BuildCarPreLoadSql(const QString& number, const QString& unitId);
// The print narrows this by the number and the unit.
inline const QString CarPrePrintBaseSql = QStringLiteral(" select * from V_bCarPre where 1=1 ");

// Quantity × unit price + plate fee in the money format.
QString CarPreTotal(const QString& quantity, const QString& unitPrice, const QString& plateFee);
// Blank, or exactly 15 or 18 characters.
bool IdNumberLengthAllowed(const QString& idNo);

} // namespace carpre
