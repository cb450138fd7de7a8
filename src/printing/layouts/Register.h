#pragma once

#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/LayoutForms.h"

#include <QString>

#include <memory>

// Adds the layout forms of the document prints to printing::layoutForms();
// each reads its layouts from the layout files.
namespace printing::layouts {

void registerPrintLayouts();

// A form made by its class name, reading its layouts from the files of its
// folder. The later libraries add their layout forms with it too.
template <class Form> void addForm(const QString& formClass) {
    layoutForms().add(formClass, [formClass] {
        return std::make_unique<Form>(
            [formClass](const QString& name) { return loadLayoutOrSay(formClass, name); });
    });
}

} // namespace printing::layouts
