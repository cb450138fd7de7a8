/*
 * Keeps a hash from class name to factory. create builds a new form from the registered factory on
 * each call, and layoutForms() holds the single registry as a function-local static.
 */
#include "printing/routines/LayoutForms.h"

namespace printing {

void LayoutForms::add(const QString& className, LayoutFormFactory factory) {
    // QHash::insert replaces any factory already under that name.
    factories_.insert(className, std::move(factory));
}

std::unique_ptr<LayoutForm> LayoutForms::create(const QString& className) const {
    const auto found = factories_.constFind(className);
    // Each call runs the factory, so every routine gets a form of its own. An unknown name gives
    // null.
    return found == factories_.constEnd() ? nullptr : (*found)();
}

bool LayoutForms::contains(const QString& className) const {
    return factories_.contains(className);
}

void LayoutForms::clear() {
    factories_.clear();
}

LayoutForms& layoutForms() {
    // The registry is built on first use and lives until the program ends.
    static LayoutForms forms;
    return forms;
}

} // namespace printing
