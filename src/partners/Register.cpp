/*
 * Registers the partner forms with the form registry and fills the bindings that open client and
 * supplier records, the client points query and the client visit query. Record forms are built on
 * the stack, given the request and run modally through RunRecordForm, so they are freed when the
 * call returns. Each client and supplier list use is registered under its instance name, and the
 * plain use also under its class name. Every registered factory builds a new window on each call.
 */
#include "partners/Register.h"

#include "core/controls/FormControls.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/FormRequests.h"
#include "core/ports/MainWindowPort.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "partners/ClientBat/ClientBat.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/ClientVisit/ClientVisit.h"
#include "partners/ClientVisitQry/ClientVisitQry.h"
#include "partners/ClientVisitWarn/ClientVisitWarn.h"
#include "partners/InsiderQry/InsiderQry.h"
#include "partners/QryClient/QryClient.h"
#include "partners/QryClient/QryClientSql.h"
#include "partners/QryScore/QryScore.h"
#include "partners/QrycSupplierCom/QrycSupplierCom.h"
#include "partners/QrycSupplierCom/QrycSupplierComSql.h"
#include "partners/SalePrizeQry/SalePrizeQry.h"
#include "partners/SupplierBat/SupplierBat.h"
#include "partners/SupplierComIn/SupplierComIn.h"
#include "platform/text/Trim.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>

#include <functional>
#include <memory>

namespace partners {

// The modal run of the record forms; tests replace it to look at the form.
std::function<void(ui::Form& form)> RunRecordForm = [](ui::Form& form) { form.showModal(); };

namespace {

// The points query for one client, or empty; modal, freed afterwards.
void showClientPointsQuery(const QString& clientId) {
    // The caption is set before the form is built. The form lives on the stack and is freed once
    // the modal run returns.
    TMVars::state().PendingCaption = QStringLiteral("客户积分查询");
    TQryScore_F form;
    // A blank or whitespace id opens the query without limiting it to one client; otherwise the
    // trimmed id is used.
    if (!text::trim(clientId).isEmpty())
        form.OpenForClient(text::trim(clientId));
    form.SetGridColumns();
    // The width is the primary screen's available width less 10 pixels, for example 1910 on a
    // 1920-wide screen; the height stays.
    form.resize(QGuiApplication::primaryScreen()->availableGeometry().width() - 10, form.height());
    form.FormShow();
    RunRecordForm(form);
}

// Opens the visit query as a child of the main window; without a main window nothing is made.
void openClientVisitQuery(const TDBVar::ClientVisitQueryRequest& request) {
    TDBVar::MainWindowPort* main = TDBVar::mainWindow();
    if (!main)
        return;
    auto* form = new TClientVisitQry_F();
    main->showChild(form);
    // When showChild has placed the form in an MDI frame, the frame is sized rather than the form,
    // so the outer window takes the width or the maximised state.
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    QWidget* outer = frame ? static_cast<QWidget*>(frame) : static_cast<QWidget*>(form);
    if (request.maximised)
        outer->showMaximized();
    else
        outer->resize(request.width, outer->height());
    // Grid layouts, controls and columns are set up after the sizing, and the form is registered
    // as a child last.
    form->LoadGridLayouts({1});
    TMVars::InitFormControls(form);
    form->SetGridColumns();
    TMVars::RegisterChildForm(form);
}

} // namespace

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
        // Only the plain uses get a second name, their class name, so a lookup by the class name
        // finds the plain use.
        if (instance == QLatin1String("QryClientQry_F"))
            names << QStringLiteral("TQryClient_F");
        // The instance name is copied into the factory, so each registered name builds the window
        // for its own use.
        forms.add(names, [instance] { return std::make_unique<TQryClient_F>(instance); });
    }
    for (const partners::SupplierListUse& use : partners::SupplierListUses()) {
        const QString instance = use.instance;
        QStringList names = {instance};
        if (instance == QLatin1String("QrycSupplierCom_F"))
            names << QStringLiteral("TQrycSupplierCom_F");
        forms.add(names, [instance] { return std::make_unique<TQrycSupplierCom_F>(instance); });
    }
    forms.add({"ClientVisit_F", "TClientVisit_F"}, [] { return std::make_unique<TClientVisit_F>(); });
    forms.add({"ClientVisitQry_F", "TClientVisitQry_F"},
              [] { return std::make_unique<TClientVisitQry_F>(); });
    forms.add({"ClientVisitWarn_F", "TClientVisitWarn_F"},
              [] { return std::make_unique<TClientVisitWarn_F>(); });
    forms.add({"SalePrizeQry_F", "TSalePrizeQry_F"}, [] { return std::make_unique<TSalePrizeQry_F>(); });
    bindings().clientPointsQuery = partners::showClientPointsQuery;
    bindings().clientVisitQueryWindow = partners::openClientVisitQuery;
    forms.add({"InsiderQry_F", "TInsiderQry_F"},
              [] { return std::make_unique<TInsiderQry_F>("InsiderQry_F"); });
    forms.add({"SupplierComIn_F", "TSupplierComIn_F"},
              [] { return std::make_unique<TSupplierComIn_F>("SupplierComIn_F"); });
    // The supplier record form follows the same path as the client one: built on the stack under
    // its class name, given the request and run through RunRecordForm.
    bindings().supplierForm = [](const TDBVar::PartnerFormRequest& request) {
        TSupplierComIn_F form(QStringLiteral("TSupplierComIn_F"));
        form.ApplyRequest(request);
        partners::RunRecordForm(form);
    };
    forms.add({"ClientBat_F", "TClientBat_F"}, [] { return std::make_unique<TClientBat_F>("ClientBat_F"); });
    forms.add({"SupplierBat_F", "TSupplierBat_F"},
              [] { return std::make_unique<TSupplierBat_F>("SupplierBat_F"); });
}
