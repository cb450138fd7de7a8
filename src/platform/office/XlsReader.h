#pragma once

#include "platform/office/Sheet.h"

namespace office {

// The first worksheet of a legacy ".xls" workbook (BIFF in a compound document).
std::optional<Sheet> readXls(const QString& fileName, QString* error);

} // namespace office
