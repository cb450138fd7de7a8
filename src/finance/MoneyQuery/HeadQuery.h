#pragma once

#include "documents/QueryWindow/QueryWindow.h"
#include "finance/MoneyQuery/MoneyQuerySql.h"

class QAction;
class QPushButton;

namespace finance {

// The list of saved receipt or payment heads of the unit: 查询 lists the
// business heads, the pop-up item those that used an advance; a head's
// ledger rows open in the linked-rows window, and 修改 reopens the head in
// its entry window and the list on the same number afterwards.
class HeadQueryWindow : public QueryWindow {
    Q_OBJECT
  public:
    HeadQueryWindow(const QString& instanceName, const HeadQuerySide& side, const QList<QueryField>& fields,
                    const QueryWindowOptions& options);

    QPushButton* btnBizMemo;
    QPushButton* btnEdit;
    QAction* NBizMemo;
    QAction* N5;

    // 查询's search: the business heads, and 修改 follows whether rows came.
    Q_INVOKABLE void RunQuery() override;
    // The search of the heads of one type word.
    void RunQuery(const QString& typeWord);
    void N5Click();
    void NBizMemoClick();
    void btnEditClick();

    const HeadQuerySide& side() const { return side_; }

  protected:
    QString SearchSql() const override;
    QString RightsLimits() const override;
    void UpdateCommands() override;
    // The ledger rows of a head, by the caller's fragment.
    virtual void OpenLinkedRows(const QString& fragment) = 0;
    // The head under the cursor in its entry window, to modify.
    virtual void OpenEntry() = 0;
    // Room on the panel's right for the buttons.
    QPushButton* AddPanelButton(const char* name, const QString& caption, int slot);

  private:
    bool hasRows() const;

    HeadQuerySide side_;
    QString typeWord_;
};

} // namespace finance
