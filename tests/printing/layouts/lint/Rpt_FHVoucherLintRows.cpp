#include "printing/support/LayoutLint.h"

namespace rptfhvoucherlintrows {

// The voucher's block is built at run time in its empty detail band.
const bool added = layoutlint::addRows({
    {"TRpt_FH_F/QuickRep_FHPZ",
     QPageSize::Custom,
     false,
     {100, 2796, 100, 2410, 100, 100, 0},
     {{"DetailBandFHPZ", 346}},
     {}},
});

} // namespace rptfhvoucherlintrows
