#pragma once

#include "printing/routines/OutPrints/OutPrintsSql.h"

#include <QString>

// The statements of the outbound styles 21 to 27: the bill's lines of the
// current company unit whose quantity is not 0, less the goods the dialog's
// item ticks leave out, rows that agree in every selected column printed as
// one line with the quantity and amount summed, at the line's first row
// number. Every set carries the batch and the validity, so rows of two
// batches stay apart.
namespace printing {

// The three column sets of the styles.
enum class OutStyleColumns {
    A, // style 21
    B, // A with the contact, sales type, auditor and store keeper: 22, 23, 24
    C, // B with the payment mode, ware number and dosage form: 25, 26, 27
};

QString OutStyleLinesSql(const OutPrintBill& bill, OutStyleColumns columns);

// The current unit's telephone, for "公司电话：".
QString OutStyleComTelSql(const QString& comUnitId);

} // namespace printing
