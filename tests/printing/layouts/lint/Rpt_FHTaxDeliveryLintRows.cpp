#include "printing/support/LayoutLint.h"

namespace rptfhtaxdeliverylintrows {

// The block of each goods line is built into the empty detail band when the
// note prints.
const bool added = layoutlint::addRows({
    {"TRpt_FH_F/QuickRep_FHD",
     QPageSize::A4,
     false,
     {100, 2970, 100, 2100, 100, 100, 0},
     {{"DetailBandFHD", 346}},
     {}},
});

} // namespace rptfhtaxdeliverylintrows
