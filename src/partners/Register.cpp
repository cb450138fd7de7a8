#include "partners/Register.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/FormRequests.h"
#include "partners/ClientBat/ClientBat.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/QryClient/QryClient.h"
#include "partners/QryClient/QryClientSql.h"
#include "partners/QrycSupplierCom/QrycSupplierCom.h"
#include "partners/QrycSupplierCom/QrycSupplierComSql.h"
#include "partners/SupplierBat/SupplierBat.h"
#include "partners/SupplierComIn/SupplierComIn.h"

#include <functional>
#include <memory>

namespace partners {

// The modal run of the record forms; tests replace it to look at the form.
std::function<void(ui::Form& form)> RunRecordForm = [](ui::Form& form) { form.showModal(); };

} // namespace partners

void registerPartners() {
    FormRegistry& forms = bindings().forms;
    forms.add({"ClientIn_F", "TClientIn_F"}, [] { return std::make_unique<TClientIn_F>("ClientIn_F"); });
    bindings().clientForm = [](const TDBVar::PartnerFormRequest& request) {
        TClientIn_F form(QStringLiteral("TClientIn_F"));
        form.ApplyRequest(request);
        partners::RunRecordForm(form);
    };
    for (const partners::ClientListUse& use : partners::ClientListUses()) {
        const QString instance = use.instance;
        QStringList names = {instance};
        if (instance == QLatin1String("QryClientQry_F"))
            names << QStringLiteral("TQryClient_F");
        forms.add(names, [instance] { return std::make_unique<TQryClient_F>(instance); });
    }
    for (const partners::SupplierListUse& use : partners::SupplierListUses()) {
        const QString instance = use.instance;
        QStringList names = {instance};
        if (instance == QLatin1String("QrycSupplierCom_F"))
            names << QStringLiteral("TQrycSupplierCom_F");
        forms.add(names, [instance] { return std::make_unique<TQrycSupplierCom_F>(instance); });
    }
    forms.add({"SupplierComIn_F", "TSupplierComIn_F"},
              [] { return std::make_unique<TSupplierComIn_F>("SupplierComIn_F"); });
    bindings().supplierForm = [](const TDBVar::PartnerFormRequest& request) {
        TSupplierComIn_F form(QStringLiteral("TSupplierComIn_F"));
        form.ApplyRequest(request);
        partners::RunRecordForm(form);
    };
    forms.add({"ClientBat_F", "TClientBat_F"}, [] { return std::make_unique<TClientBat_F>("ClientBat_F"); });
    forms.add({"SupplierBat_F", "TSupplierBat_F"},
              [] { return std::make_unique<TSupplierBat_F>("SupplierBat_F"); });
}
