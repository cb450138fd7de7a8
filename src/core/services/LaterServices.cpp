#include "core/services/LaterServices.h"

#include "core/records/CodeResult.h"
#include "core/text/DateHelpers.h"
#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/ports/Rights.h"

namespace TDBVar {

namespace {

DateChooser dateChooser;
std::function<void()> priceLabelChoice;
std::function<void(const QString&)> clientPointsQuery;
std::function<bool(RecipeRequest&)> recipeRegister;
std::function<void(const QString&)> recipeHistory;

void reportNotInstalled() { TMVars::ShowInfo(QStringLiteral("此功能尚未安装")); }

} // namespace

void setDateChooser(DateChooser chooser) { dateChooser = std::move(chooser); }

QString PickDate(const QString& initialText) {
    if (!dateChooser) {
        reportNotInstalled();
        return {};
    }
    const QDate start = TMVars::ReadDateText(initialText).value_or(TMVars::state().LoginDate);
    const std::optional<QDate> chosen = dateChooser(start);
    return chosen ? TMVars::DateToText(*chosen) : QString();
}

void setPriceLabelChoice(std::function<void()> show) { priceLabelChoice = std::move(show); }

void ShowPriceLabelChoice() {
    if (priceLabelChoice)
        priceLabelChoice();
    else
        reportNotInstalled();
}

void setClientPointsQuery(std::function<void(const QString&)> show) { clientPointsQuery = std::move(show); }

void ShowClientPointsQuery(const QString& clientId) {
    if (!CheckRight("FA"))
        return;
    if (clientPointsQuery)
        clientPointsQuery(clientId);
    else
        reportNotInstalled();
}

void setRecipeRegister(std::function<bool(RecipeRequest&)> edit) { recipeRegister = std::move(edit); }

bool EditRecipeRecord(RecipeRequest& request) {
    if (recipeRegister)
        return recipeRegister(request);
    reportNotInstalled();
    return false;
}

void setRecipeHistory(std::function<void(const QString&)> pick) { recipeHistory = std::move(pick); }

void PickClientRecipeHistory(const QString& clientName) {
    TCodeResult.crFields[0].clear();
    if (recipeHistory)
        recipeHistory(clientName);
    else
        reportNotInstalled();
}

} // namespace TDBVar
