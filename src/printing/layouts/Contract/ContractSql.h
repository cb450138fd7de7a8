#pragma once

#include <QString>

// The statements of the purchase and sale contract: its lines, its totals,
// and the two parties' blocks, each of the current company unit.
namespace printing {

// The contract's lines from the caller's selection over V_aPact, lines
// of quantity 0 left out.
QString PactLinesSql(const QString& baseSql, const QString& pactNo, const QString& comUnitId);
// The quantity and amount totals from the stored lines, service items
// (codes beginning "FW") and lines of quantity 0 left out; each line's amount
// is taken to the ten-thousandth before it is summed, so the total is the
// decimal sum of the amounts.
QString PactTotalsSql(const QString& pactNo, const QString& comUnitId);
// The seller's block: the company unit.
QString PactSellerSql(const QString& comUnitId);
// The buyer's block: the contract's client.
QString PactBuyerSql(const QString& comUnitId, const QString& clientId);

} // namespace printing
