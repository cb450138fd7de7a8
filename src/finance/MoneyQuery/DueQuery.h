#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/DueQuerySql.h"

class QAction;
class QMenu;

namespace finance {

// The lower grid's columns in order with their captions, the column its row
// count stands under, the column summed, and the pop-up items on the bills.
struct DueWindowParts {
    QList<std::pair<QString, QString>> ledgerColumns;
    QString ledgerCountField;
    QString ledgerCountFormat;
    QString ledgerSumField;
    const char* viewItem;   // "NViewOut"
    QString viewCaption;    // "浏览出库单"
    const char* modifyItem; // "NOutModify"
    QString modifyCaption;  // "修改出库单"
};

// The bills of the unit with what is still owed on them, one row per bill,
// and underneath the money received or paid against the bill under the
// cursor. A bill opens in its entry window to browse or to modify; after a
// saved modification the list is read again and stands on the same bill.
// The manager's overview places the same window in a panel of its own,
// narrowed by FixedWhere, with the condition panel and the lower grid
// hidden.
class DueQueryWindow : public QueryWindow {
    Q_OBJECT
  public:
    DueQueryWindow(const QString& instanceName, const DueQuerySide& side, const QList<QueryField>& fields,
                   const QueryWindowOptions& options, const DueWindowParts& parts);

    // The ledger rows of the bill under the cursor.
    db::Dataset QV_aSupplierPay_M;
    QAction* NViewBill;
    QAction* NModifyBill;
    QMenu* pmdxGrid2;
    QAction* NViewAllField2;

    void NViewBillClick();
    void NModifyBillClick();
    void NViewAllField2Click();

    const DueQuerySide& side() const { return side_; }

  protected:
    QString RightsLimits() const override;
    void UpdateCommands() override;
    // Refreshes the lower grid: closed without a bill under the cursor.
    void ShowBillRows() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLedgerGrid(const DueWindowParts& parts);
    bool hasRows() const;
    void openBill(QChar mode);

    DueQuerySide side_;
};

} // namespace finance
