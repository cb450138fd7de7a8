#pragma once

#include "sales/PaperQuery/PaperQueryRules.h"

// The quotation query's statements, labels and state guards.
namespace outpriceqry {

// One row per quotation, from its first line.
QString BaseSql();
// The lines of one quotation, before its number and unit are added.
QString LineBaseSql();
QList<QueryField> Fields();
QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para);

inline const QString stateDelivered = QStringLiteral("已出库");
// A delivered quotation browses only; the admin changes nothing here.
paperqry::PaperCommands CommandsByState(const QString& stateWord, bool admin = false);

QString BuildPaperDeleteSql(const QString& number, const QString& unit);
TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner = nullptr);

const paperqry::PaperQueryStatements& Statements();

} // namespace outpriceqry
