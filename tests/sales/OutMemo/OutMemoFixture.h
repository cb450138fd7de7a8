#pragma once

// The outbound bill form's test fixture: the form registered as the program
// registers it, and the parameters and bindings reset after each test.

#include "sales/OutMemo/OutMemo.h"

#include "core/ports/Bindings.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "support/ServicesFixture.h"

#include <QAction>

class OutMemoForm : public ServicesFixture {
  protected:
    explicit OutMemoForm(testdb::Group group = testdb::Group::General) : ServicesFixture(group) {
        TDBVar::openKinds() = {};
        // The cached price rights as the super administrator holds them, as
        // the rights checks answer until a test binds its own.
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = TsOperator.P5 = TsOperator.P6 = true;
        registerSales();
    }
    ~OutMemoForm() override {
        TSysPara = TSysParaRecord();
        resetBindings();
        TDBVar::openKinds() = {};
    }
};

// Whether a control or menu item is shown, whatever its parents are.
inline bool shown(const TOutMemo_F& form, const char* name) {
    const QObject* target = form.control(name);
    if (const auto* item = qobject_cast<const QAction*>(target))
        return item->isVisible();
    const auto* widget = qobject_cast<const QWidget*>(target);
    return widget && !widget->isHidden();
}
