#include "purchasing/Register.h"

#include "core/ports/Bindings.h"
#include "purchasing/InDent/InDent.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/InMemo/OpeningStockSupplier.h"
#include "purchasing/Receipt/Receipt.h"
#include "purchasing/SplitNum/SplitNum.h"

void registerPurchasing() {
    bindings().openingStockSupplier = TDBVar::EnsureOpeningStockSupplier;
    // The menu's three stock-in windows each under its own instance name; the
    // openers' modal form under the class name.
    for (const char* name : {"InMemoNew_F", "InMemoDel_F", "InMemoQICHU_F", "TInMemo_F"}) {
        const QString instance = QLatin1String(name);
        bindings().forms.add({instance}, [instance] { return std::make_unique<TInMemo_F>(instance); });
    }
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
    bindings().forms.add({"TSplitNum_F"}, [] { return std::make_unique<TSplitNum_F>(); });
}
