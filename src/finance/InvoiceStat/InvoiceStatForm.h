#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/InvoiceStat/InvoiceStatSql.h"

class QGroupBox;
class QRadioButton;

namespace finance {

// The invoice statistics on the statistics variant of the query window: the
// conditions choose the keys and filter the rows shown, the two date ranges
// (the line's date or the invoice date, one selected) choose what is summed.
class InvoiceStatForm : public QueryWindow {
    Q_OBJECT
  public:
    InvoiceStatForm(InvoiceStatKind kind, const QString& instanceName);

    QGroupBox* gbDates;
    QRadioButton* rbDate;
    QRadioButton* rbInvoiceDate;
    QDateEdit* eInvoiceDate1;
    QDateEdit* eInvoiceDate2;
    QLabel* lStating;

    // "统计&Q" after its condition step.
    Q_INVOKABLE void RunQuery() override { RunStatistics(); }
    void RunStatistics();
    // The request a run sends: the unit, the listed conditions and the
    // selected range.
    InvoiceStatRequest Request() const;

  protected:
    // The condition list offers the names and the pattern only (and the
    // salesman where the parameter shows salesmen).
    void SetFieldLabels();
    // The rows shown are the run's own; the shared connection never sees
    // them, so nothing reads them again there.
    void UpdateCommands() override;

  private:
    void buildDates();
    void designGrid();

    InvoiceStatKind kind_;
};

} // namespace finance

// "销售开票信息统计表": per salesman, client and goods.
class TSaleInvoiceStat_F : public finance::InvoiceStatForm {
    Q_OBJECT
  public:
    explicit TSaleInvoiceStat_F(const QString& instanceName = QStringLiteral("SaleInvoiceStat_F"));

    // The salesman's column only where the parameter shows salesmen.
    Q_INVOKABLE void SetColumnVisibility() override;
};

// "采购开票信息统计表": per supplier and goods.
class TBuyInvoiceStat_F : public finance::InvoiceStatForm {
    Q_OBJECT
  public:
    explicit TBuyInvoiceStat_F(const QString& instanceName = QStringLiteral("BuyInvoiceStat_F"));

  private:
    void supplierBtnClick();
};
