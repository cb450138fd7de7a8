#pragma once

#include "printing/layouts/LayoutFormBase.h"

#include <QString>

// The statistics layout form of the client ranking and stock listing tables:
// - QuickRepClientPlace "客户购物排行榜" on QClientPlace;
// - QuickRepSaveMemo "库存一览表" on QSaveMemo;
// - QuickRepSaveSell "库存预售表" on QSaveSell;
// - QuickRepSaveF "库存成本一览表" on QSaveF.
// All preview in a child of the main window on A4, titled by their title
// label (the ranking's filler renames lTitle3).
//
// Items the fillers move or rebind:
// - the ranking's freight column (heading QRLabel28, amount QRDBText23, sum
//   QRExpr14, and QRShape119, QRShape121, QRShape116, the box of the last
//   column) leaves the page when freight is not shown, and the cost column
//   (QRLabel23, QRDBText19, QRExpr13) moves to 858, 903 and 868: the places
//   of the freight items, so the table then ends after the cost column;
// - the stock-at-selling-price table's price QRDBText9 is bound to
//   Retail_Price and rebound to Job_Price for wholesale prices; its heading
//   QRLabel8 reads "批发价" when JobPriceSale is on.
class TRptStat2_F : public printing::layouts::LayoutFormBase {
  public:
    explicit TRptStat2_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;
};
