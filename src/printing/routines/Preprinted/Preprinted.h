#pragma once

#include "printing/engine/Routines.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The two outbound styles printed onto pre-printed forms of TRptPos_F: the
// list of goods that goes with a VAT invoice and the clinic's fee receipt.
// Each takes the stock-out bill's number, needs the right to print stock-out
// bills and shows its layout in the preview, from which the operator prints.
namespace printing {

// TRptPos_F.QuickRepAddTax: the bill's goods without VAT, fifteen lines a
// page, the total in the digit boxes of the form.
void PrintVatInvoiceList(const PrintCall& call);
// TRptPos_F.QuickRepMediFee: the bill's lines summed into the receipt's fee
// categories, under the next receipt number.
void PrintClinicFeeReceipt(const PrintCall& call);

// Adds the two under their dispatch names.
void RegisterPreprinted();

namespace preprinted {

// The form has seven boxes before the decimal point.
inline const QString AmountTooLongText = QStringLiteral("金额超出发票清单的位数，无法套打");

// The texts of the digit boxes 1 to 9 for an amount: box 1 the fen, box 2 the
// jiao, boxes 3 to 9 the yuan digits from the units up; boxes without a digit
// are empty. None when the amount has more than seven yuan digits.
std::optional<QStringList> DigitBoxes(double amount);

// The receipt's fee category (1 to 18) of a line by its top, middle and small
// class names: the first category, in the receipt's order, one of whose
// keywords occurs in any of the names; 0 for a line that counts nowhere.
int FeeCategoryOf(const QStringList& classNames);

// The next receipt number after the dialog's text. A whole number of at most
// 18 digits counts on from the larger of it and the stored last number, in
// one locked transaction that stores the new number (a conflict with another
// workstation taking one at the same moment is tried again); any other text
// is the number as typed and is stored by the caller. False, with the
// statement and the database's message, when no number could be taken.
struct ReceiptNumber {
    bool taken = false;
    bool counted = false; // counted on and stored here
    int attempts = 0;     // tries of the locked transaction
    QString number;
    QString failedSql;
    QString error;
};
ReceiptNumber TakeReceiptNumber(QSqlDatabase connection, const QString& dialogText);

} // namespace preprinted

} // namespace printing
