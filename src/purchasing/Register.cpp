#include "purchasing/Register.h"

#include "core/ports/Bindings.h"
#include "purchasing/InDent/InDent.h"
#include "purchasing/InDentMemoQry/InDentMemoQry.h"
#include "purchasing/InDentQry/InDentQry.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/InMemo/OpeningStockSupplier.h"
#include "purchasing/QryAuditor/QryAuditor.h"
#include "purchasing/QryBillIn/QryBillIn.h"
#include "purchasing/Receipt/Receipt.h"
#include "purchasing/ReceiptQry/ReceiptQry.h"
#include "purchasing/SplitNum/SplitNum.h"

void registerPurchasing() {
    bindings().openingStockSupplier = TDBVar::EnsureOpeningStockSupplier;
    // The menu's three stock-in windows each under its own instance name; the
    // openers' modal form under the class name.
    for (const char* name : {"InMemoNew_F", "InMemoDel_F", "InMemoQICHU_F", "TInMemo_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TInMemo_F>(instance); });
    }
    // A new line query each time it is opened, by class name.
    bindings().forms.add({"TQryAuditor_F"}, [] { return std::make_unique<TQryAuditor_F>("QryAuditor_F"); });
    // The menu's order and receipt windows, and the openers' modal forms under
    // the class names.
    for (const char* name : {"Indent_F", "TInDent_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TInDent_F>(instance); });
    }
    for (const char* name : {"Receipt_F", "TReceipt_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TReceipt_F>(instance); });
    }
    // The order query and its line query: the menu's windows, and the
    // pickers and openers by class name.
    for (const char* name : {"InDentQry_F", "TInDentQry_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TInDentQry_F>(instance); });
    }
    for (const char* name : {"InDentMemoQry_F", "TInDentMemoQry_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TInDentMemoQry_F>(instance); });
    }
    // The menu's receipt query, and the stock-in form's picker under the
    // class name.
    for (const char* name : {"ReceiptQry_F", "TReceiptQry_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TReceiptQry_F>(instance); });
    }
    bindings().forms.add({"TSplitNum_F"}, [] { return std::make_unique<TSplitNum_F>(); });
    // A new bill query at every opening, for the kind letter set before it.
    bindings().forms.add({"TQryBillIn_F"}, [] { return std::make_unique<TQryBillIn_F>(); });
}
