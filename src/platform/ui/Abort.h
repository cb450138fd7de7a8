#pragma once

#include <exception>

namespace ui {

// Ends the current operation without a message: the user has already been told
// why (or chose to stop). The handler guard swallows it.
struct Abort : std::exception {
    const char* what() const noexcept override { return "operation aborted"; }
};

} // namespace ui
