#pragma once

#include <QStringList>

namespace shownpreviews {

// The titles of the preview windows on screen, in the order Qt lists them;
// every preview window, shown or hidden, is released after, so the next
// test starts with none.
QStringList takeShownPreviews();

} // namespace shownpreviews
