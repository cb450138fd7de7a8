#pragma once

#include "documents/QueryWindow/QueryWindow.h"

// "充值历史查询": the top-ups of the current unit, shown modally from the
// member window.
class TCardInAmtQry_F : public QueryWindow {
    Q_OBJECT
  public:
    TCardInAmtQry_F();

    // The opening list: the top-ups of one card. The next search lists
    // without the card.
    void OpenForCard(const QString& card);

  protected:
    QString FormFilters() const override { return cardFilter_; }

  private:
    QString cardFilter_;
};
