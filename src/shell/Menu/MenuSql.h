#pragma once

#include <QChar>
#include <QDate>
#include <QString>

// The statements of the menu commands and the openers; values enter through
// the quoting helper.

// Any unit entered at all.
QString BuildUnitCountSql();
// Stock entries other than service rows ("FW").
QString BuildStockCountSql();
// The unit's opening-stock entries.
QString BuildOpeningStockCountSql(const QString& unit);
// The unit's stock-in number format.
QString BuildStockInFormatSql(const QString& unit);
// Service rows ("FW" goods) of a remote warehouse's outbound count one each.
QString BuildServiceRowUpdateSql();

// What the linked-rows windows add to their FixedWhere.
QString BuildLinkedOutboundRowsWhere(const QString& unit, const QString& listNo, const QString& billNo);
QString BuildLinkedInboundRowsWhere(const QString& unit, const QString& listNo, const QString& billNo);
QString BuildRowsByFilterWhere(const QString& unit, const QString& fragment);

// The statement FillMissingBillTypes runs on SQL Server.
QString BuildFillMissingBillTypesSql(QChar side);

// The unit condition the warning reports add to their statements.
QString BuildWarningUnitFilter(const QString& unit);
// The last validity date the validity warning lists: the work date plus the
// months of the parameter (calendar months), 3 when it holds no number.
QDate ValidWarningLimit(const QDate& workDate, const QString& inWarnMonth);
