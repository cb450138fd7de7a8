#pragma once

#include <QString>

// The statements that bring a saved stock-in slip into the outbound bill and
// price a line loaded from a slip or a medical record. Every value enters
// through db::quote.
namespace outmemo {

// The slips the picker offers: the unit's, without purchase returns (2),
// inbound kind 7 and stocktaking equalisations (8); in the store when one is
// chosen.
QString BuildSlipPickerWhere(const QString& unitId, const QString& storeId);

// Every line of one slip, as the stock-in line view shows them.
QString BuildSlipLinesSql(const QString& unitId, const QString& slipNo);

// The catalogue values a loaded line takes: Lowest_Amt, Retail_Price,
// Cost_Price, Bar_No, SelfDef_No.
QString BuildLoadedGoodsSql(const QString& materialId);

// One catalogue price of the goods (Cost_Price, Job_Price, Lowest_Amt or
// Retail_Price).
QString BuildCataloguePriceSql(const QString& column, const QString& materialId);

} // namespace outmemo
