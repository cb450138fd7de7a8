#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/InvoiceQry/InvoiceQrySql.h"

class QAction;
class QPushButton;

namespace finance {

// The invoice entries of the unit, one row per entry with its line and bill:
// the entry item reopens the entry window of the focused row's line and the
// list afterwards on the same line; the statistics button opens the side's
// statistics.
class InvoiceQueryWindow : public QueryWindow {
    Q_OBJECT
  public:
    InvoiceQueryWindow(const QString& instanceName, const InvoiceQuerySide& side,
                       const QList<QueryField>& fields);

    QAction* NInvoiceNum;
    QPushButton* btnStat;

    void NInvoiceNumClick();
    void btnStatClick();

    const InvoiceQuerySide& side() const { return side_; }

  protected:
    QString ShowAllSql() const override;
    void UpdateCommands() override;
    // The side's entry window on the focused row's line.
    virtual void OpenEntry() = 0;
    virtual void OpenStatistics() = 0;
    // The focused row's value, trimmed; the raw value for a price, so that
    // no display format rounds it.
    QString focusedText(const QString& field) const;
    QString focusedRawText(const QString& field) const;

  private:
    bool hasRows() const;

    const InvoiceQuerySide& side_;
};

} // namespace finance

// The sales invoice entries ("销售开票信息查询"), also limited to one bill by
// the client receipt window.
class TSaleInvoiceQry_F : public finance::InvoiceQueryWindow {
    Q_OBJECT
  public:
    explicit TSaleInvoiceQry_F(const QString& instanceName = QString());

    // The salesman's column only where the parameter shows salesmen.
    Q_INVOKABLE void SetColumnVisibility() override;

  protected:
    void OpenEntry() override;
    void OpenStatistics() override;
};

// The purchase invoice entries ("采购开票信息查询").
class TBuyInvoiceQry_F : public finance::InvoiceQueryWindow {
    Q_OBJECT
  public:
    explicit TBuyInvoiceQry_F(const QString& instanceName = QString());

  protected:
    void OpenEntry() override;
    void OpenStatistics() override;
};
