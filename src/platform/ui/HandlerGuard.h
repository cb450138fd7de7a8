#pragma once

#include <functional>

namespace ui {

// Runs an event handler so that no exception reaches Qt: an Abort ends it
// silently, any other exception is shown in the error box.
void guarded(const std::function<void()>& handler);

} // namespace ui
