#include "reports/StatLayouts/StatFiller.h"

namespace reports {

bool FillStatLayout(const StatReport&, const QString&) {
    return false;
}

bool FillStatLayout(const StatReport&, db::Dataset&) {
    return false;
}

} // namespace reports
