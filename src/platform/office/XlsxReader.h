#pragma once

#include "platform/office/Sheet.h"

namespace office {

// The first worksheet of an ".xlsx" workbook (Office Open XML in a zip).
std::optional<Sheet> readXlsx(const QString& fileName, QString* error);

} // namespace office
