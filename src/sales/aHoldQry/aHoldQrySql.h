#pragma once

#include "sales/PaperQuery/PaperQueryRules.h"

// The reservation query's statements, labels and state guards.
namespace aholdqry {

// One row per slip, from its first line.
QString BaseSql();
// The lines of one slip, before its number and unit are added.
QString LineBaseSql();
QList<QueryField> Fields();
QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para);

inline const QString stateOpen = QStringLiteral("未出库");
inline const QString statePart = QStringLiteral("部分出库");
inline const QString stateWhole = QStringLiteral("全部出库");
inline const QString stateOver = QStringLiteral("超额出库");
inline const QString stateExpired = QStringLiteral("失效");
// Modify and hand back an undelivered or partly delivered slip, delete only
// an undelivered one; expired and delivered slips browse only.
paperqry::PaperCommands CommandsByState(const QString& stateWord, bool admin = false);

QString BuildPaperDeleteSql(const QString& number, const QString& unit);
TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner = nullptr);

// Run when the window opens: a slip without hold days gets 0, so it can
// expire.
QString HoldDaysRepairSql();

const paperqry::PaperQueryStatements& Statements();

} // namespace aholdqry
