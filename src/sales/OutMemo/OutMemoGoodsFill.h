#pragma once

// The steps every fill of a line shares, whether its goods came from a scan,
// a typed name, the goods, lot or sold-line pickers or a category: the
// default quantity, the list price, the client's last price and what
// reservations hold. Private to the form's goods and picker files.

#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoLineChecks.h"
#include "sales/OutMemo/OutMemoPrices.h"

#include <QString>

#include <optional>

namespace outmemo {

// The catalogue prices of the goods a line takes.
struct CataloguePrices {
    QString lowest, retail, job, cost;
};

// The catalogue columns a scan or a typed name reads.
struct CatalogueGoods {
    QString id, name, unit, pattern, color, origin, retail, cost, job, lowest, defNum;
};

} // namespace outmemo

struct TOutMemo_F::GoodsFill {
    TOutMemo_F& f;
    int row;

    QString cell(int col) const;
    void set(int col, const QString& text) const;

    // The goods' default quantity when the cell is blank, unless hidden or,
    // with onReturns false, in a return; then the form's default for a blank
    // or zero quantity.
    void quantity(const QString& defNum, bool onReturns = false) const;
    // The default list price's source by the business type, with or without
    // the transfer rule of the picker and lot fills.
    outmemo::ListPriceSource listSource(bool transferRule, bool batchFill = false) const;
    // The list price of a source; the last receipt is read for the goods.
    QString listPrice(outmemo::ListPriceSource source, const outmemo::CataloguePrices& prices) const;
    // The goods' columns from a scan or a typed name, prices formatted or as
    // read, with the default quantity, the list price and the last price.
    void catalogue(const outmemo::CatalogueGoods& goods, bool formatted) const;
    // The client's last price beside the list price, or instead of it; goods
    // never sold to the client read 0 and keep the list price.
    void lastPrice() const;
    // What open reservations hold of the goods in the row's store; the
    // reservation this bill is made from holds nothing against it.
    void held() const;
};

struct TOutMemo_F::RowStores {
    // The copies inserted after the row.
    int added = 0;
    // What the stores' read gave for the row's own store: its stock as
    // TDBVar::GetStockNum gives it and, when the held column is shown with
    // reservations on, the held quantity as GoodsFill::held fills it. None
    // when the stores were not read.
    std::optional<QString> stock = {};
    std::optional<QString> held = {};
};
