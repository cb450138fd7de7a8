#pragma once

#include "sales/PaperQuery/PaperQueryRules.h"

// The contract query's statements, labels and state guards.
namespace apactqry {

// One row per contract, from its first line.
QString BaseSql();
// The lines of one contract, before its number and unit are added.
QString LineBaseSql();
QList<QueryField> Fields();
QList<std::pair<QString, QString>> LineLabels(const TSysParaRecord& para);

inline const QString stateOpen = QStringLiteral("未出库");
inline const QString statePart = QStringLiteral("部分出库");
inline const QString stateWhole = QStringLiteral("全部出库");
inline const QString stateOver = QStringLiteral("超额出库");
// Modify and delete only an undelivered contract, hand back an undelivered
// or partly delivered one; "ADMIN" may always modify, after the warning.
paperqry::PaperCommands CommandsByState(const QString& stateWord, bool admin = false);
// A contract goods have left on: its modify asks first.
bool ModifyNeedsWarning(const QString& stateWord);
inline const QString modifyWarningText = QStringLiteral(
    "警告！此合同已出过库，如修改务必也修改相应的出库单，\r\n否则会造成数据的不一致！修改吗？");

QString BuildPaperDeleteSql(const QString& number, const QString& unit);
TDBVar::BillSaveRequest BuildPaperDeleteRequest(const QString& number, const QString& unit,
                                                TDBVar::BillSaveRunner* runner = nullptr);

// Run when the window opens: the unit's contracts no outbound row names are
// undelivered again (their bills were deleted). Outbound rows without a
// contract number must not stop it.
QString BuildStateResetSql(const QString& unit);

const paperqry::PaperQueryStatements& Statements();

} // namespace apactqry
