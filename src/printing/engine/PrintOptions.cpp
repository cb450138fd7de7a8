/*
 * MemoryOptions keeps each kind of option in its own hash and supplies defaults through
 * QHash::value. The current dialog is one file-level pointer that the scope sets and clears.
 */
#include "printing/engine/PrintOptions.h"

namespace printing {

namespace {

// It is a single pointer, not a stack. A nested scope replaces the outer dialog and leaves null
// when it ends, so the outer dialog is not restored.
PrintOptions* current = nullptr;

} // namespace

bool MemoryOptions::checked(const QString& name) const {
    return checked_.value(name, false);
}

bool MemoryOptions::shown(const QString& name) const {
    // This defaults to true, unlike the other getters, because an unset control counts as visible.
    return shown_.value(name, true);
}

QString MemoryOptions::text(const QString& name) const {
    return texts_.value(name);
}

int MemoryOptions::index(const QString& name) const {
    return indexes_.value(name, -1);
}

void MemoryOptions::setChecked(const QString& name, bool on) {
    // Setting the same name again overwrites the earlier value.
    checked_.insert(name, on);
}

void MemoryOptions::setText(const QString& name, const QString& text) {
    texts_.insert(name, text);
}

void MemoryOptions::setShown(const QString& name, bool on) {
    shown_.insert(name, on);
}

void MemoryOptions::setIndex(const QString& name, int index) {
    indexes_.insert(name, index);
}

PrintOptions* currentDialog() {
    return current;
}

void setCurrentDialog(PrintOptions* dialog) {
    current = dialog;
}

void clearCurrentDialog(const PrintOptions* dialog) {
    // The pointer comparison leaves a dialog that has since become current in place.
    if (current == dialog)
        current = nullptr;
}

CurrentDialogScope::CurrentDialogScope(PrintOptions& dialog) : dialog_(dialog) {
    setCurrentDialog(&dialog);
}

CurrentDialogScope::~CurrentDialogScope() {
    clearCurrentDialog(&dialog_);
}

} // namespace printing
