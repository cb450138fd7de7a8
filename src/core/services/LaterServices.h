#pragma once

#include <QString>
#include <QStringList>

// Services whose windows belong to later parts of the program (the date
// chooser, the price-label choice, the points query, the prescription
// register and history). Those parts bind them (bindings()); until then a
// user's request is answered with one information box and a neutral result.
namespace TDBVar {

// Starts at the text's date (the working date for a blank or invalid text);
// the chosen date as text, empty when cancelled.
QString PickDate(const QString& initialText);

void ShowPriceLabelChoice();

// The client's points query, after the right "FA".
void ShowClientPointsQuery(const QString& clientId);

struct RecipeRequest {
    QChar mode;     // 'A' new, anything else modify
    QString billNo; // the outbound bill
    QString date;
    QString listNo;    // in: the record to modify; out: the record's number
    QStringList lines; // the prescription lines of a new record
};
// The prescription register; true when the record was saved.
bool EditRecipeRecord(RecipeRequest& request);

// The medical-record history of a client, chosen into TCodeResult.
void PickClientRecipeHistory(const QString& clientName);

// The stock-in and stock-out lines of a goods item (all stores for a blank
// store) in one window; started by a user.
void ShowItemInOutHistory(const QString& itemId, const QString& itemName, const QString& storeId);

// The operator list and the company-unit list, chosen into TCodeResult
// (crFields[0] empty when cancelled); started by a user.
void PickOperator(const QString& searchText);
void PickCompanyUnit(const QString& searchText, const QString& condition);
// The employee picker: crFields[0] the employee id, crFields[1] the name.
void PickStaff(const QString& searchText, const QString& condition);
// The operator-group picker: crFields[0] the group id, crFields[1] its name.
void PickOperatorGroup(const QString& searchText);
// The goods dictionary (kind 'F': the service items), after its right.
void OpenGoodsDictionary(QChar kind);
// The data-clearing window with that caption (mode 'I': on its clearing
// page); on a workstation other than the database server only a warning.
void ShowClearDatabase(const QString& caption, QChar mode);
// The program's own calls: skipped with a log line until bound.
void ExpireOverdueHolds();
void LoadCompanyNumberFormats();

} // namespace TDBVar
