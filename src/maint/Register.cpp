#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "maint/OnlyInputPWD/OnlyInputPWD.h"
#include "maint/SqlFix/SqlFix.h"
#include "maint/sLogQry/sLogQry.h"

void registerMaint() {
    // The menu creates the console's two dialogs by class name.
    bindings().forms.add({"TOnlyInputPWD_F"}, [] { return std::make_unique<TOnlyInputPWD_F>(); });
    bindings().forms.add({"TSqlFix_F"}, [] { return std::make_unique<TSqlFix_F>(); });
    bindings().forms.add({"sLogQry_F", "TsLogQry_F"}, [] { return std::make_unique<TsLogQry_F>(); });
    bindings().forms.add({"skLogQry_F", "TskLogQry_F"}, [] { return std::make_unique<TskLogQry_F>(); });
}
