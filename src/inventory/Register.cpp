/*
 * Registers a factory for each stocktaking and stock query window in bindings().forms. Each window
 * class goes under two keys: its instance name, whose factory passes that name, and its class
 * name, whose factory relies on the constructor's default. Every call of a factory makes a new
 * window, which the caller owns through the unique_ptr.
 */
#include "inventory/Register.h"

#include "core/ports/Bindings.h"
#include "inventory/ChkBillQry/ChkBillQry.h"
#include "inventory/ChkIn/ChkIn.h"
#include "inventory/ChkQry/ChkQry.h"
#include "inventory/MateFlowQry/MateFlowQry.h"
#include "inventory/MediCareQry/MediCareQry.h"
#include "inventory/QryHaveNum/QryHaveNum.h"
#include "inventory/QryRemainNum/QryRemainNum.h"
#include "inventory/ReceiptMemoQry/ReceiptMemoQry.h"

void registerInventory() {
    // The menu's sheet under its instance name; the saved-sheet opener's
    // modal sheet under the class name.
    bindings().forms.add({"ChkIn_F"}, [] { return std::make_unique<TChkIn_F>("ChkIn_F"); });
    // Without an argument the class's own default instance name applies, whatever that default is
    // for this class.
    bindings().forms.add({"TChkIn_F"}, [] { return std::make_unique<TChkIn_F>(); });
    // The openers look the stocktaking queries up by their instance names.
    bindings().forms.add({"ChkQry_F"}, [] { return std::make_unique<TChkQry_F>("ChkQry_F"); });
    bindings().forms.add({"TChkQry_F"}, [] { return std::make_unique<TChkQry_F>(); });
    bindings().forms.add({"ChkBillQry_F"}, [] { return std::make_unique<TChkBillQry_F>("ChkBillQry_F"); });
    bindings().forms.add({"TChkBillQry_F"}, [] { return std::make_unique<TChkBillQry_F>(); });
    bindings().forms.add({"QryHaveNum_F"}, [] { return std::make_unique<TQryHaveNum_F>("QryHaveNum_F"); });
    bindings().forms.add({"TQryHaveNum_F"}, [] { return std::make_unique<TQryHaveNum_F>(); });
    bindings().forms.add({"QryRemainNum_F"},
                         [] { return std::make_unique<TQryRemainNum_F>("QryRemainNum_F"); });
    bindings().forms.add({"TQryRemainNum_F"}, [] { return std::make_unique<TQryRemainNum_F>(); });
    // The receipt line query's default instance name is also "ReceiptMemoQry_F", so both of its
    // keys build windows with the same instance name; only the lookup key differs.
    bindings().forms.add({"ReceiptMemoQry_F"},
                         [] { return std::make_unique<TReceiptMemoQry_F>("ReceiptMemoQry_F"); });
    bindings().forms.add({"TReceiptMemoQry_F"}, [] { return std::make_unique<TReceiptMemoQry_F>(); });
    bindings().forms.add({"MediCareQry_F"}, [] { return std::make_unique<TMediCareQry_F>("MediCareQry_F"); });
    bindings().forms.add({"TMediCareQry_F"}, [] { return std::make_unique<TMediCareQry_F>(); });
    bindings().forms.add({"MateFlowQry_F"}, [] { return std::make_unique<TMateFlowQry_F>("MateFlowQry_F"); });
    bindings().forms.add({"TMateFlowQry_F"}, [] { return std::make_unique<TMateFlowQry_F>(); });
}
