#pragma once

#include "core/dialogs/ChildForm.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

// A query window as far as the openers see it: the members their steps name,
// and a record of what the opener did to it, in order.
class FakeQueryForm : public ChildForm {
    Q_OBJECT
    Q_PROPERTY(QString QueryMode MEMBER QueryMode)
    Q_PROPERTY(QString BaseSQL MEMBER BaseSQL)
    Q_PROPERTY(QString FixedWhere MEMBER FixedWhere)
    Q_PROPERTY(bool Picked MEMBER Picked)
  public:
    explicit FakeQueryForm(const QString& instanceName) : ChildForm(instanceName) {
        for (const char* name : {"Panel1", "pWarn"})
            (new QLabel(this))->setObjectName(name);
        (new QSpinBox(this))->setObjectName("eMaxDays");
        findChild<QSpinBox*>("eMaxDays")->setMaximum(999);
        auto* ok = new QPushButton(this);
        ok->setObjectName("btnOK");
        connect(ok, &QPushButton::clicked, this, [this] { calls << "btnOK"; });
    }

    Q_INVOKABLE void SetGridColumns() { calls << "SetGridColumns"; }
    Q_INVOKABLE void SetColumnVisibility() { calls << "SetColumnVisibility"; }
    Q_INVOKABLE void OpenMoneyQuery(const QString& sql) { moneyQueries << sql; }

    QString QueryMode;
    QString BaseSQL = "select * from QV_aSupplierPay where 1=1";
    QString FixedWhere;
    bool Picked = true;
    QStringList calls;
    QStringList moneyQueries;
};
