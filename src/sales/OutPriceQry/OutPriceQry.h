#pragma once

#include "sales/PaperQuery/PaperQuery.h"

// The quotations of the current unit, one line per quotation, with the
// lines of the quotation under the cursor underneath: the menu's window
// "OutPriceQry_F", and the outbound bill's modal pick, which hands a
// quotation back through "信息回带&G".
class TOutPriceQry_F : public salesdoc::PaperQueryWindow {
    Q_OBJECT
  public:
    explicit TOutPriceQry_F(const QString& instanceName = QStringLiteral("TOutPriceQry_F"));
};
