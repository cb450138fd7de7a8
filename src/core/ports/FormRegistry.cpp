/*
 * Maps form names to factories. open() builds a form and hands it to the main window, falling back
 * to the placeholder hook and then to reportNotInstalled(). create() only looks up and runs a
 * factory.
 */
#include "core/ports/FormRegistry.h"

#include "core/ports/Bindings.h"
#include "core/ports/MainWindowPort.h"
#include "platform/ui/Form.h"

// Adding a name that is already present replaces its earlier factory, because QHash::insert
// overwrites.
void FormRegistry::add(const QStringList& names, const Factory& factory) {
    for (const QString& name : names)
        factories_.insert(name, factory);
}

ui::Form* FormRegistry::open(const QString& name) const {
    TDBVar::MainWindowPort* main = bindings().mainWindow;
    if (!main) {
        qWarning("zuqsoft: no main window to open %s in", qUtf8Printable(name));
        return nullptr;
    }
    std::unique_ptr<ui::Form> form = create(name);
    if (!form && bindings().placeholderForm)
        form = bindings().placeholderForm(name);
    if (!form) {
        reportNotInstalled();
        return nullptr;
    }
    ui::Form* shown = form.get();
    main->showChild(form.release());
    return shown;
}

std::unique_ptr<ui::Form> FormRegistry::create(const QString& name) const {
    const auto found = factories_.constFind(name);
    return found == factories_.constEnd() ? nullptr : (*found)();
}
