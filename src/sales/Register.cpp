/*
 * Fills the shared bindings with the sales module's three device hooks and a form factory for each
 * window name, so other code can create a sales window by name. Most form classes are registered
 * twice. Under an instance name, the factory passes that name to the constructor. Under the class
 * name, the factory leaves the constructor's default in place. The two loops capture each
 * converted name by value, so every lambda keeps its own name after the loop moves on.
 */
#include "sales/Register.h"

#include "core/ports/Bindings.h"
#include "sales/ChangeCasher/ChangeCasher.h"
#include "sales/Devices/PosDevices.h"
#include "sales/Devices/PosReceipt.h"
#include "sales/MateFlow/MateFlow.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutPrice/OutPrice.h"
#include "sales/OutPriceQry/OutPriceQry.h"
#include "sales/PopCharge/PopCharge.h"
#include "sales/PopChargeRlt/PopChargeRlt.h"
#include "sales/PosFaceSet/PosFaceSet.h"
#include "sales/QryBillOut/QryBillOut.h"
#include "sales/QryOutMemo/QryOutMemo.h"
#include "sales/aHold/aHold.h"
#include "sales/aHoldQry/aHoldQry.h"
#include "sales/aPact/aPact.h"
#include "sales/aPactQry/aPactQry.h"

void registerSales() {
    // These are plain assignments, so calling registerSales again replaces the hooks rather than
    // adding to them.
    bindings().posStylePreview = sales::writePosStylePreview;
    bindings().openCashBox = sales::openCashBox;
    bindings().clientScreen = sales::showOnClientScreen;
    // Each factory builds a new form on every call and hands ownership to the caller through the
    // unique_ptr.
    bindings().forms.add({"TChangeCasher_F"}, [] { return std::make_unique<TChangeCasher_F>(); });
    bindings().forms.add({"TPosFaceSet_F"}, [] { return std::make_unique<TPosFaceSet_F>(); });
    bindings().forms.add({"TPopCharge_F"}, [] { return std::make_unique<TPopCharge_F>(); });
    bindings().forms.add({"TPopChargeRlt_F"}, [] { return std::make_unique<TPopChargeRlt_F>(); });
    // The menu's five outbound windows each under its own instance name; the
    // desk, the openers and the papers create it modally by the class name.
    for (const char* name :
         {"OutMemoNew_F", "OutMemoDel_F", "OutMemoPei_F", "OutMemoKu_F", "OutMemoBao_F", "TOutMemo_F"}) {
        // The name is converted once per iteration and copied into the lambda. Even "TOutMemo_F"
        // goes through the instance-name constructor, so all six names produce the same class with
        // different instance names.
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TOutMemo_F>(instance); });
    }
    // Each pair uses the same class: "OutPrice_F" passes its own name, and "TOutPrice_F" takes the
    // constructor's default. For TaHold_F, for example, that default is "TaHold_F".
    bindings().forms.add({"OutPrice_F"}, [] { return std::make_unique<TOutPrice_F>("OutPrice_F"); });
    bindings().forms.add({"TOutPrice_F"}, [] { return std::make_unique<TOutPrice_F>(); });
    bindings().forms.add({"OutPriceQry_F"}, [] { return std::make_unique<TOutPriceQry_F>("OutPriceQry_F"); });
    bindings().forms.add({"TOutPriceQry_F"}, [] { return std::make_unique<TOutPriceQry_F>(); });
    bindings().forms.add({"aPact_F"}, [] { return std::make_unique<TaPact_F>("aPact_F"); });
    bindings().forms.add({"TaPact_F"}, [] { return std::make_unique<TaPact_F>(); });
    bindings().forms.add({"aHold_F"}, [] { return std::make_unique<TaHold_F>("aHold_F"); });
    bindings().forms.add({"TaHold_F"}, [] { return std::make_unique<TaHold_F>(); });
    bindings().forms.add({"aPactQry_F"}, [] { return std::make_unique<TaPactQry_F>("aPactQry_F"); });
    bindings().forms.add({"TaPactQry_F"}, [] { return std::make_unique<TaPactQry_F>(); });
    bindings().forms.add({"aHoldQry_F"}, [] { return std::make_unique<TaHoldQry_F>("aHoldQry_F"); });
    bindings().forms.add({"TaHoldQry_F"}, [] { return std::make_unique<TaHoldQry_F>(); });
    bindings().forms.add({"MateFlow_F"}, [] { return std::make_unique<TMateFlow_F>("MateFlow_F"); });
    bindings().forms.add({"TMateFlow_F"}, [] { return std::make_unique<TMateFlow_F>(); });
    // The line query is registered only under its class name, with the default constructor.
    bindings().forms.add({"TQryOutMemo_F"}, [] { return std::make_unique<TQryOutMemo_F>(); });
    // The receivables warning is the bill query under an instance of its own.
    for (const char* name : {"TQryBillOut_F", "QryBillOutWarn_F"}) {
        const QString instance = QLatin1String(name);
        // "QryBillOutWarn_F" creates TQryBillOut_F with that instance name, and any behaviour
        // difference depends on the name the form receives.
        bindings().forms.add({instance}, [instance] { return std::make_unique<TQryBillOut_F>(instance); });
    }
}
