#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QAction;
class QPushButton;

// "会员管理": the members of the current unit with their cards: new member,
// modify, delete, top-up, card replacement, blocking and freeing the card,
// the top-up history, the points and the purchase history.
class TInsiderQry_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TInsiderQry_F(const QString& instanceName = QStringLiteral("InsiderQry_F"));

    QWidget* pCommands;
    QPushButton* btnAdd;
    QPushButton* btnEdit;
    QPushButton* btnDel;
    QPushButton* btnInCash;
    QPushButton* btnChange;
    QPushButton* btnStop;
    QPushButton* btnCardInAmtQry;
    QPushButton* btnScoreQry;
    QPushButton* btnBuyHis;
    QAction* NScoreQry;
    QAction* NBuyHis;
    QAction* NScoreSep;

    void btnAddClick();
    void btnEditClick();
    void btnDelClick();
    void btnInCashClick();
    void btnChangeClick();
    void btnStopClick();
    void btnCardInAmtQryClick();
    void btnScoreQryClick();
    void btnBuyHisClick();
    // The block button's caption follows the focused row's card state.
    void UpdateStopButton();
    Q_INVOKABLE void SetColumnVisibility() override;

    // The focused row's value, trimmed; empty without rows.
    QString currentText(const QString& field) const;
    void locate(const QString& field, const QString& value);

  protected:
    QString RightsLimits() const override;
    QString FormFilters() const override;
    QString ShowAllSql() const override;
    void UpdateCommands() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool hasRows() const;
    // A focused row whose card is usable; a blocked one is told.
    bool usableCardRow() const;
    // The search again, back on the row whose field holds the value.
    void requery(const QString& field, const QString& value);
};
