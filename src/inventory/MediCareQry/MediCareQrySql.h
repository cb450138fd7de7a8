#pragma once

#include "core/services/PrintServices.h"

#include <QString>

// The statements of the drug maintenance query, built from values.
namespace inventory {

// Every line of every maintenance record of the view.
QString MediCareBaseSql();
// The maintenance record of a line, printed from the list's own statement
// through the print dialog.
TDBVar::PrintRequest BuildCareListPrint(const QString& listSql, const QString& careNo);

} // namespace inventory
