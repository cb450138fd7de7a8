#pragma once

#include "sales/PaperQuery/PaperQuery.h"

// The sales contracts of the current unit, one line per contract, with the
// lines of the contract under the cursor underneath: the menu's window
// "aPactQry_F", and the outbound bill's modal pick, which hands a contract
// back through "信息回带&G".
class TaPactQry_F : public salesdoc::PaperQueryWindow {
    Q_OBJECT
  public:
    explicit TaPactQry_F(const QString& instanceName = QStringLiteral("TaPactQry_F"));

  protected:
    // Goods have left on the contract: its outbound bills would no longer
    // match a changed contract, so the user is warned first.
    bool confirmModify() override;
};
