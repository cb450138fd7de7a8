#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The company units' statements and number formats.
namespace codes {

// One bill-number format column of cComUnit: its row on the form and the
// format shown when the stored value is blank.
struct NumberFormatColumn {
    QString column; // "Fix_Fmt"
    QString label;  // "报修单"
    QString stem;   // names the form's fields: e<stem>_Pre, cb<stem>_Fmt
    QString byDefault;
};
// In the columns' stored order: Fix, InWare, OutBase, InDent, Price, Hold, Pact, Chk.
const QList<NumberFormatColumn>& NumberFormatColumns();
// The four formats a number can take.
const QStringList& NumberFormats();

struct SplitFormat {
    QString prefix;
    QString format;
};
// Split at the first ";"; a blank value gives no prefix and the default.
SplitFormat SplitNumberFormat(const QString& stored, const QString& byDefault);
QString JoinNumberFormat(const QString& prefix, const QString& format);

// The values the form writes into cComUnit. formats in the order of
// NumberFormatColumns(), each already joined.
struct UnitRow {
    QString id;
    QString name;
    QString level;
    QString cardPrefix;
    QString linkMan;
    QString tel;
    QString mobile;
    QString postAddr;
    QString postNo;
    QString email;
    QString fax;
    QString remark;
    QString inputDate;
    QString inputMan;
    QString abbreviation;
    QString bank;
    QString bankAccount;
    QString licence;
    QString otherAccounts;
    QString web;
    QString shortName;
    QStringList formats;
};

QString BuildProposeUnitIdSql();
QString BuildUnitCodeExistsSql(const QString& unitId);
QString BuildUnitRowSql(const QString& unitId);
QString BuildUnitCountSql();
QString BuildUnitInsertSql(const UnitRow& row);
QString BuildUnitUpdateSql(const UnitRow& row);
QString BuildUnitDeleteSql(const QString& unitId);
// The next code after the highest numeric one; "1" for none.
QString NextUnitId(const QString& maxPlusOne);

// The client and supplier rows that stand for a unit, each statement run on
// its own. owner: the unit they belong to.
enum class MirrorKind { Insert, Update, Delete };
QStringList BuildMirrorSqls(MirrorKind kind, const UnitRow& row, const QString& owner);

} // namespace codes
