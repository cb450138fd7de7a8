#include "core/MVarsState.h"

namespace TMVars {

namespace {
// The one State behind state(); resetState overwrites it with a default-built State.
State current;
} // namespace

State& state() {
    return current;
}

void resetState() {
    current = State{};
}

} // namespace TMVars
