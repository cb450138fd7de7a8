#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

struct TSysParaRecord;

// The outbound line query's statements and visibility rules, built from
// values.
namespace sales {

// The designed statement every search of the line query starts from.
QString OutMemoLineBaseSql();

// What narrows the line query besides the user's conditions and the
// operator's own-data limits.
struct OutMemoLineFilters {
    QChar outKind;
    // Lifted by "显示所有单据" and in the linked-rows windows, which list
    // whatever rows the caller names.
    bool kindFiltered = true;
    bool showServices = true;
    // The caller's preset fragments (FixedWhere).
    QString fixedWhere;
};
QString BuildOutMemoLineFilters(const OutMemoLineFilters& filters);

// The price rights cached at login that the line query reads.
struct OutMemoPriceRights {
    bool P1 = false; // cost price
    bool P2 = false; // retail price
    bool P5 = false; // discount
    bool P6 = false; // profit
};

// One parameter or right and what it hides while it does not hold: fields
// (out of the condition list, their columns for good) and the window's
// controls by object name. A columnOnly row leaves its fields offered as
// conditions.
struct OutMemoVisibilityRule {
    const char* name; // the parameter or right, for the reader
    bool shown = false;
    QStringList fields;
    QStringList controls;
    bool columnOnly = false;
};
QList<OutMemoVisibilityRule> OutMemoVisibilityRules(const TSysParaRecord& para,
                                                    const OutMemoPriceRights& rights);

// The columns "隐含价格" hides while it is ticked.
QStringList OutMemoPriceColumns();

} // namespace sales
