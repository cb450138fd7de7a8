#include "printing/engine/Routines.h"

#include "core/ports/Bindings.h"

namespace printing {

void Routines::add(const QString& name, Routine routine) {
    routines_.insert(name, std::move(routine));
}

const Routine* Routines::find(const QString& name) const {
    const auto it = routines_.constFind(name);
    return it == routines_.cend() || !*it ? nullptr : &*it;
}

bool Routines::run(const QString& name, const PrintCall& call) const {
    const Routine* found = find(name);
    if (!found) {
        reportNotInstalled();
        return false;
    }
    // A copy: a routine that registers others while it runs must not pull
    // itself from under its own call.
    const Routine routine = *found;
    routine(call);
    return true;
}

void Routines::clear() {
    routines_.clear();
}

Routines& routines() {
    static Routines registry;
    return registry;
}

} // namespace printing
