#pragma once

// Adds the layout forms of the document prints to printing::layoutForms();
// each reads its layouts from the layout files.
namespace printing::layouts {
void registerPrintLayouts();
}
