#pragma once

#include <QString>

namespace purchasing {

// A price column "隐含价格" hides: in the lines grid (lower) or the list,
// and whether the operator's price rights let him see it at all.
struct PriceColumn {
    bool lower = false;
    QString field;
    bool allowed = false;
};

} // namespace purchasing
