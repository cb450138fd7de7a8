#pragma once

#include "printing/engine/Routines.h"

#include <QChar>
#include <QString>

// The quantity tables of the report centre and the stock queries: the
// printed stock quantity table per store and goods item, and the grid windows
// of the quantities bought per client and of the quantities per store, which
// these routines prepare and hand to their windows.
namespace printing {

// TRptStat5_F.QuickRepSaveMemoNum over the stock rows the request narrows
// (call.extra holds the TDBVar::StockRemainTableRequest), 17 lines a page,
// previewed on A4 (right "EC").
void PrintStockQuantityTable(const PrintCall& call);

// Adds the stock table under its routine name.
void RegisterStockTables();

} // namespace printing

namespace TDBVar {

// The client purchase table window on the unit's clients, those remembered
// from the last run ticked (right "VO"); "没有满足条件的客户！" when the unit
// has none.
void PrintClientPurchaseQuantityTable(const QString& storeName, const QString& reportMan,
                                      const QString& reportDate, const QString& extraWhere,
                                      const QString& periodText);

// The store quantity table window of the kind letter ('A'..'F') on the
// unit's named stores (right "D3"); "没有满足条件的仓库！" when the unit has
// none. printZero keeps the goods whose quantities are all zero.
void ShowStoreQuantityTable(QChar kind, const QString& reportMan, const QString& reportDate,
                            const QString& extraWhere, const QString& periodText, bool printZero);

// The window caption of a store table's kind letter; empty for another letter.
QString StoreQuantityTableCaption(QChar kind);

} // namespace TDBVar
