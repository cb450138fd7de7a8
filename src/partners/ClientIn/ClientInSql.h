#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

// The client entry form's statements, checks and number rules.
namespace partners {

// The entered client: column name -> text as the form hands it over
// ("Client_Name" trimmed, dates "YYYY-MM-DD" or blank).
using ClientValues = QMap<QString, QString>;

// The duplicate probes before a save. An empty clientId is a new client: the
// card and prefix are looked for in the unit, the name in every unit; a
// modified client is left out of its own probe and the name is looked for in
// its unit only.
QString BuildCardCountSql(const QString& unitId, const QString& card, const QString& clientId);
QString BuildPactPrefixCountSql(const QString& unitId, const QString& prefix, const QString& clientId);
QString BuildClientNameCountSql(const QString& unitId, const QString& name, const QString& clientId);

// The highest card number beginning with base, in every unit.
QString BuildMaxCardSql(const QString& base);
// The counter after the highest card of base: its last 6 characters + 1,
// "000001" when there is none.
QString NextCardCounter(const QString& maxCard);

struct CardParts {
    QString prefix;
    QString suffix;
};
// All but the last 6 characters, and the last 6.
CardParts SplitCardNumber(const QString& card);

// The SQL Server save batch of a new client. cardSql: the batch that makes
// @CardNo when the card field is hidden, empty when the card is typed.
// idSql: the batch that makes @NewNo (without its closing select).
QString BuildClientInsertBatch(const QString& unitId, const ClientValues& v, const QString& cardSql,
                               const QString& idSql, const QString& inputDate, const QString& inputMan);
// The Firebird save of a new client through its procedure, which numbers it.
QString BuildClientProcedureCall(const QString& unitId, const ClientValues& v, const QString& inputDate,
                                 const QString& inputMan);

struct ClientCopies {
    QString oldCard;        // the card number the client had when shown
    QString cityName;       // copied onto the outbound bills
    QString clientTypeName; // copied onto the repair settlements
    bool settlements = false;
};
// The modify batch: the client row, its copies on outbound bills (and
// settlements), and the top-ups of a changed card number moved to the new one.
QString BuildClientUpdateBatch(const QString& unitId, const ClientValues& v, const ClientCopies& copies);

} // namespace partners
