// Stand-ins of the code-table editor's openers until the editor is merged;
// each tells the user the part is not installed. Removed with that merge.
#include "codes/CodeIn/CodeInOpeners.h"
#include "core/ports/Bindings.h"

namespace TDBVar {

#define ZQ_PENDING_EDITOR(name)                                                                                   \
    void name(QChar mode, const QString&) {                                                                     \
        if (mode != QLatin1Char('D'))                                                                            \
            reportNotInstalled();                                                                               \
    }
ZQ_PENDING_EDITOR(OpenGoodsUnitEditor)
ZQ_PENDING_EDITOR(OpenColorEditor)
ZQ_PENDING_EDITOR(OpenEarnTypeEditor)
ZQ_PENDING_EDITOR(OpenPayTypeEditor)
ZQ_PENDING_EDITOR(OpenAmtModeEditor)
ZQ_PENDING_EDITOR(OpenTrafficModeEditor)
ZQ_PENDING_EDITOR(OpenFixModeEditor)
ZQ_PENDING_EDITOR(OpenBalanceModeEditor)
ZQ_PENDING_EDITOR(OpenSupplyTypeEditor)
ZQ_PENDING_EDITOR(OpenBizTypeEditor)
ZQ_PENDING_EDITOR(OpenCardTypeEditor)
ZQ_PENDING_EDITOR(OpenClientTypeEditor)
ZQ_PENDING_EDITOR(OpenReagentTypeEditor)
ZQ_PENDING_EDITOR(OpenMateKindEditor)
ZQ_PENDING_EDITOR(OpenSelfDefKindEditor)
ZQ_PENDING_EDITOR(OpenMediKindEditor)
ZQ_PENDING_EDITOR(OpenStorePosEditor)
#undef ZQ_PENDING_EDITOR

} // namespace TDBVar
