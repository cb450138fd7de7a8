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
    const Routine* routine = find(name);
    if (!routine) {
        reportNotInstalled();
        return false;
    }
    (*routine)(call);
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
