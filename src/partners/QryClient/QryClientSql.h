#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// The client list's statements and its uses.
namespace partners {

// One use of the client list: its caption, instance name and the filter its
// reminder panel runs (empty for the plain query).
struct ClientListUse {
    QString caption;
    QString instance;
    QString dueFilter; // "BirthDay" (solar or lunar by the calendar box), or the column
};
const QList<ClientListUse>& ClientListUses();
// The use of a caption; the plain query for an unknown one.
const ClientListUse& ClientListUseOf(const QString& caption);
// The use a window was opened under; the plain query for an unknown name.
const ClientListUse& ClientListUseOfInstance(const QString& instance);

QString ClientListBaseSql();
// Company units are listed only by 显示所有记录.
QString ClientListUnitExclusion();

// The birthday rows as read: id, lunar birthday, solar date stored.
struct LunarBirthRow {
    QString clientId;
    QString birthDay; // "YYYY-MM-DD"
    QString cnBirth;  // "YYYY-MM-DD" or empty
};
// The statements that bring Cn_Birth to the solar date of each lunar
// birthday (null when there is none), for the rows where it differs.
QStringList BuildSolarBirthUpdates(const QList<LunarBirthRow>& rows, const QString& unitId);

QString BuildClientCodeStatusSql(const QString& clientId, const QString& unitId, const QString& status);
QString BuildClientAbbreviationSql(const QString& clientId, const QString& unitId,
                                   const QString& abbreviation);

// Statements joined into runs of at most blockSize, each statement followed
// by the separator.
QStringList JoinInBlocks(const QStringList& statements, int blockSize, const QString& separator);

// The bold colour of a caption in the field lists of the client and the
// supplier list; invalid for a caption drawn plainly.
QColor ClientFieldColour(const QString& caption);
QColor SupplierFieldColour(const QString& caption);

// The SMS list: a heading row, then per client the name twice (surname and
// given-name columns), the client type's name and the mobile number, the
// salutation columns left empty.
struct SmsClient {
    QString name;
    QString typeName;
    QString mobile;
};
QList<QStringList> BuildSmsSheetRows(const QList<SmsClient>& clients);

} // namespace partners
