/*
 * Thin forwarders to windows that later parts of the program bind in bindings(). Each one checks a
 * right or a precondition where it needs one, then calls the binding if it is set. Otherwise it
 * calls reportNotInstalled for user requests, or logNotInstalled for the program's own calls. The
 * pickers clear crFields[0] first, so an unbound picker leaves the choice empty.
 */
#include "core/services/LaterServices.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/sql/DatabaseConnect.h"
#include "core/text/DateHelpers.h"

namespace TDBVar {

QString PickDate(const QString& initialText) {
    const auto& chooser = bindings().dateChooser;
    if (!chooser) {
        reportNotInstalled();
        return {};
    }
    // A blank or unreadable text starts the chooser at the working date.
    const QDate start = TMVars::ReadDateText(initialText).value_or(TMVars::state().LoginDate);
    const std::optional<QDate> chosen = chooser(start);
    // A cancel yields no date and is returned as empty text.
    return chosen ? TMVars::DateToText(*chosen) : QString();
}

void ShowPriceLabelChoice() {
    if (const auto& show = bindings().priceLabelChoice)
        show();
    else
        reportNotInstalled();
}

void ShowClientPointsQuery(const QString& clientId) {
    // Without the right, it returns without opening the window.
    if (!CheckRight("FA"))
        return;
    if (const auto& show = bindings().clientPointsQuery)
        show(clientId);
    else
        reportNotInstalled();
}

bool EditRecipeRecord(RecipeRequest& request) {
    if (const auto& edit = bindings().recipeRegister)
        return edit(request);
    // An unbound register counts as not saved.
    reportNotInstalled();
    return false;
}

void PickClientRecipeHistory(const QString& clientName) {
    // Cleared before the call, so an unbound or cancelled history pick reads as empty unless the
    // window fills it.
    TCodeResult.crFields[0].clear();
    if (const auto& pick = bindings().recipeHistory)
        pick(clientName);
    else
        reportNotInstalled();
}

void ShowItemInOutHistory(const QString& itemId, const QString& itemName, const QString& storeId) {
    if (const auto& show = bindings().itemInOutHistory)
        show(itemId, itemName, storeId);
    else
        reportNotInstalled();
}

void PickOperator(const QString& searchText) {
    TCodeResult.crFields[0].clear();
    if (const auto& pick = bindings().operatorPicker)
        pick(searchText);
    else
        reportNotInstalled();
}

void PickCompanyUnit(const QString& searchText, const QString& condition) {
    TCodeResult.crFields[0].clear();
    if (const auto& pick = bindings().companyUnitPicker)
        pick(searchText, condition);
    else
        reportNotInstalled();
}

void PickStaff(const QString& searchText, const QString& condition) {
    TCodeResult.crFields[0].clear();
    if (const auto& pick = bindings().PickStaff)
        pick(searchText, condition);
    else
        reportNotInstalled();
}

void OpenGoodsDictionary(QChar kind) {
    if (const auto& open = bindings().goodsDictionary)
        open(kind);
    else
        reportNotInstalled();
}

void PickOperatorGroup(const QString& searchText) {
    TCodeResult.crFields[0].clear();
    if (const auto& pick = bindings().PickOperatorGroup)
        pick(searchText);
    else
        reportNotInstalled();
}

void ShowClearDatabase(const QString& caption, QChar mode) {
    // Only the database server's own machine opens the window; other workstations get a warning.
    if (!TMVars::IsLocalServer()) {
        TMVars::ShowWarning(
            QStringLiteral("对不起，基于安全的考虑，客户端不能执行此操作，请在服务器上执行！"));
        return;
    }
    if (const auto& clear = bindings().clearDatabase)
        clear(caption, mode);
    else
        reportNotInstalled();
}

void ExpireOverdueHolds() {
    if (const auto& expire = bindings().overdueHoldsExpiry)
        expire();
    else
        logNotInstalled("overdueHoldsExpiry");
}

void LoadCompanyNumberFormats() {
    if (const auto& load = bindings().companyNumberFormats)
        load();
    else
        logNotInstalled("companyNumberFormats");
}

} // namespace TDBVar
