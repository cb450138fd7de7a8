#pragma once

#include "documents/BillSave.h"

#include <QList>
#include <QString>

struct TSysParaRecord;

// The statements of the stocktaking line query and the switches both
// stocktaking queries share, built from values.
namespace inventory {

// The designed statement every search of the line query starts from.
QString ChkQryBaseSql();

// A column of the stocktaking lines and whether the parameters leave it
// shown. columnOnly: the rule hides the grid column, never the field offered
// as a condition.
struct ChkColumnRule {
    QString field;
    bool shown = true;
    bool columnOnly = false;
};
QList<ChkColumnRule> ChkColumnRules(const TSysParaRecord& para);

// A whole sheet of the unit.
QString BuildChkDeleteSql(const QString& chkNo, const QString& unit);
// One line of a sheet, by its key in the unit: a line number may repeat
// within a sheet, the key never does.
QString BuildChkLineDeleteSql(const QString& chkNo, const QString& listNo, const QString& unit);
// The delete under the unit's lock, so it never runs inside another
// workstation's save of the same sheet; an empty listNo deletes the sheet.
TDBVar::BillSaveRequest BuildChkDeleteRequest(const QString& chkNo, const QString& listNo,
                                              const QString& unit);

} // namespace inventory
