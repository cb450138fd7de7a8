#pragma once

#include "core/sql/SqlLang.h"

#include <QDate>
#include <QString>

// The statements of the client visits, their query and their reminder.
namespace partners {

// A visit as entered; dates as "YYYY-MM-DD" texts (the next visit may be
// the dialect's empty date).
struct ClientVisitValues {
    QString clientId;
    QString visitMode;
    QString driveCardDate;
    QString yearChkDate;
    QString roadFeeDate;
    QString secondFixDate;
    QString insureDate;
    QString maintainDate;
    QString clientSatis;
    QString visitMan;
    QString matterAdvice;
    QString reVisitDate;
    QString isReVisit;
    QString remark;
    QString visitDate;
};

// The save through P_aClientVisit: mode 'A' numbers a new visit, 'E'
// changes the visit of the unit with that number.
QString BuildClientVisitCall(const TSQLLangRecord& lang, QChar mode, const QString& unitId, int listNo,
                             const ClientVisitValues& values, const QString& inputMan,
                             const QString& inputDate);
QString BuildClientVisitDeleteSql(int listNo, const QString& unitId);
// One visit of the unit, as the entry form loads it.
QString BuildClientVisitRecordSql(int listNo, const QString& unitId);
// The condition the visit chooser gets: the unit's visits only.
QString ClientVisitChooserWhere(const QString& unitId);
QString BuildVisitClientNameSql(const QString& clientId, const QString& unitId);

QString ClientVisitQueryBaseSql();
// The reminder: visits of every unit with a car date or the next-visit date
// from the first day to the last.
QString BuildVisitWarningSql(const QDate& first, const QDate& last);

} // namespace partners
