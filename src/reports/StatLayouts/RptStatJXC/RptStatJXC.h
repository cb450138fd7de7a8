#pragma once

#include "core/text/Money.h"
#include "printing/layouts/LayoutFormBase.h"

#include <QString>

namespace rpt {
class DataSource;
}

// The statistics layout form of the purchase-sales-stock and consignment
// sales tables.
class TRptStatJXC_F : public printing::layouts::LayoutFormBase {
  public:
    // The fields the purchase-sales-stock summary prints its sales and stock
    // quantity totals from: services hold no stock, so these totals leave
    // them out and cannot be plain sums of the column.
    static const QString saleNumTotal;   // "SaleNumTotal"
    static const QString remainNumTotal; // "RemainNumTotal"

    explicit TRptStatJXC_F(printing::layouts::LayoutLoader loader);

  protected:
    // The layout, on first use bound to its query and given its print rules.
    void prepareLayout(const QString& name, rpt::Report& layout) override;

  private:
    void prepareStockFlow(rpt::Report& layout);
};

namespace rptstatjxc {

struct QuantityTotals {
    TMVars::Money sold;      // PerOut_Num
    TMVars::Money remaining; // Remain_Num
};

// The sales and stock quantities of the rows whose Material_ID does not
// begin with "FW", exact; the rows are left at their first.
QuantityTotals serviceFreeTotals(rpt::DataSource& rows);

// The totals of these rows into the form's two fields, for the filler to
// call once the rows are read and before the pages are counted.
void handQuantityTotals(printing::LayoutForm& form, rpt::DataSource& rows);

} // namespace rptstatjxc
