#include "maint/Register.h"

#include "core/ports/Bindings.h"
#include "maint/sLogQry/sLogQry.h"

void registerMaint() {
    bindings().forms.add({"sLogQry_F", "TsLogQry_F"}, [] { return std::make_unique<TsLogQry_F>(); });
    bindings().forms.add({"skLogQry_F", "TskLogQry_F"}, [] { return std::make_unique<TskLogQry_F>(); });
}
