#pragma once

#include <QString>

// The purchase and sale contract printed from the contract entry and query
// forms, on TQRPact_F, always to the preview.
namespace printing {

// The contract `pactNo` of the current company unit from the rows of
// `baseSql` over V_aPact; needs the right "VH".
void PrintSalesContract(const QString& baseSql, const QString& pactNo);

} // namespace printing
