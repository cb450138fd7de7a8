#pragma once

#include <QString>

// The statements of the prints onto pre-printed forms: the VAT invoice list's
// lines and total, the clinic receipt's lines and the taking of the next
// receipt number. Every bill number and unit id enters as a quoted literal.
namespace printing {

// The bill's grouped lines in the unit without the service items ("FW"),
// quantity 0 left out, in the order of their first row.
QString VatInvoiceLinesSql(const QString& billNo, const QString& comUnitId);
// The bill's amount (quantity × price) over the same lines, with VAT.
QString VatInvoiceTotalSql(const QString& billNo, const QString& comUnitId);
// The bill's grouped lines in the unit with their three class names, the
// service items kept.
QString ClinicReceiptLinesSql(const QString& billNo, const QString& comUnitId);

// The last receipt number of every workstation.
inline const QString ReceiptNumberKey = QStringLiteral("MaxMediFeeBarNo");
// One transaction that locks the stored last receipt number, takes the larger
// of it and `dialogNumber` (a whole number of at most 18 digits), adds 1,
// stores the result and hands it back as its one value: a second workstation
// taking a number at the same moment waits for the first and counts on from
// its number. A stored text that is no such number does not count.
QString NextReceiptNumberSql(qint64 dialogNumber);

} // namespace printing
