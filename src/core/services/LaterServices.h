#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Services whose windows belong to later parts of the program (the date
// chooser, the price-label choice, the points query, the prescription
// register and history). Those parts bind them at start; until then a user's
// request is answered with one information box and a neutral result.
namespace TDBVar {

// The date chooser: the date confirmed, or nothing when cancelled.
using DateChooser = std::function<std::optional<QDate>(const QDate& start)>;
void setDateChooser(DateChooser chooser);
// Starts at the text's date (the working date for a blank or invalid text);
// the chosen date as text, empty when cancelled.
QString PickDate(const QString& initialText);

void setPriceLabelChoice(std::function<void()> show);
void ShowPriceLabelChoice();

// The client's points query, after the right "FA".
void setClientPointsQuery(std::function<void(const QString& clientId)> show);
void ShowClientPointsQuery(const QString& clientId);

struct RecipeRequest {
    QChar mode;         // 'A' new, anything else modify
    QString billNo;     // the outbound bill
    QString date;
    QString listNo;     // in: the record to modify; out: the record's number
    QStringList lines;  // the prescription lines of a new record
};
// The prescription register; true when the record was saved.
void setRecipeRegister(std::function<bool(RecipeRequest& request)> edit);
bool EditRecipeRecord(RecipeRequest& request);

// The medical-record history of a client, chosen into TCodeResult.
void setRecipeHistory(std::function<void(const QString& clientName)> pick);
void PickClientRecipeHistory(const QString& clientName);

} // namespace TDBVar
