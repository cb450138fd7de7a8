/*
 * One State lives for the whole program; resetState replaces it with default values.
 */
#include "core/records/DBVarState.h"

namespace TDBVar {

namespace {
State current;
} // namespace

State& state() {
    return current;
}

void resetState() {
    current = State{};
}

} // namespace TDBVar
