#pragma once

#include "documents/QueryWindow/QueryWindow.h"

class QAction;
class QLabel;

// "客户积分查询": the bills of the unit with their points, one row per bill,
// and the clearing of a client's points.
class TQryScore_F : public QueryWindow {
    Q_OBJECT
  public:
    explicit TQryScore_F(const QString& instanceName = QStringLiteral("QryScore_F"));

    QLabel* lCar_No;
    QAction* N1;

    // The bills of one client that earned points, without the conditions.
    void OpenForClient(const QString& clientId);
    // The steps of showing: grid layout, the discount and key columns, the
    // control set-up.
    void FormShow();
    void bAppendClick();
    void N1Click();
    // The openers' column step: nothing to do here.
    Q_INVOKABLE void SetGridColumns() override {}
};
