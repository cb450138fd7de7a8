#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

class QAction;

namespace finance {

// What one ledger form adds to the side's table: its pop-up items on the
// bills and the document opener they use.
struct LedgerWindowParts {
    LedgerQuerySide side;
    QList<QueryField> fields;
    QueryWindowOptions options;
    const char* viewItem;   // "NViewOut"
    QString viewCaption;    // "浏览出库单"
    const char* modifyItem; // "NOutModify"
    QString modifyCaption;  // "修改出库单"
    void (*openBill)(db::Dataset& query, grid::DataGrid* grid, QChar mode);
};

// A money ledger's list under one of its instance names, or embedded in
// another form's panel (no instance name: it is never listed as open). Its
// mode, set before it is shown, decides whether it lists business money
// against bills ('A') or every other kind; callers may extend its statement
// (FixedWhere) and open it on a fragment of their own.
class LedgerQueryWindow : public QueryWindow {
    Q_OBJECT
    Q_PROPERTY(QString QueryMode READ queryMode WRITE setQueryMode)
    // The designed statement with what callers appended; written, the part
    // after the designed statement becomes FixedWhere.
    Q_PROPERTY(QString BaseSQL READ baseStatement WRITE setBaseStatement)
  public:
    LedgerQueryWindow(const QString& instanceName, const LedgerWindowParts& parts);

    QAction* NViewBill;
    QAction* NModifyBill;

    QString queryMode() const { return QString(mode_); }
    void setQueryMode(const QString& mode);
    QString baseStatement() const { return BaseSql + FixedWhere; }
    void setBaseStatement(const QString& statement);

    // A caller's list: the statement as given (the caller's unit and
    // fragment, rows of every kind), within the operator's own-data limits.
    Q_INVOKABLE void OpenMoneyQuery(const QString& sql);
    Q_INVOKABLE void RunQuery() override;
    Q_INVOKABLE void SetColumnVisibility() override;

    void NViewBillClick();
    void NModifyBillClick();

    const LedgerQuerySide& side() const { return parts_.side; }
    QChar mode() const { return mode_; }

  protected:
    QString SearchSql() const override;
    QString RightsLimits() const override;
    void UpdateCommands() override;
    // The form's own column switches, after the remaining advance's.
    virtual void ownColumnVisibility() {}
    void showColumn(const QString& field, bool shown);

  private:
    bool hasRows() const;
    void openBill(QChar mode);
    void keepRemainderToOtherMoney();

    LedgerWindowParts parts_;
    QChar mode_ = QLatin1Char('A');
};

} // namespace finance
