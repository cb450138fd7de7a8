#pragma once

#include "sales/PaperQuery/PaperQuery.h"

// The reservation slips of the current unit, one line per slip, with the
// lines of the slip under the cursor underneath: the menu's window
// "aHoldQry_F", and the outbound bill's modal pick, which hands a slip back
// through "信息回带&G".
class TaHoldQry_F : public salesdoc::PaperQueryWindow {
    Q_OBJECT
  public:
    explicit TaHoldQry_F(const QString& instanceName = QStringLiteral("TaHoldQry_F"));
};
