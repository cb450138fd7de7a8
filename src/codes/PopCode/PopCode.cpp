#include "codes/PopCode/PopCode.h"

#include "codes/PopCode/PopupSeam.h"
#include "core/records/CodeResult.h"

// Stands in until the popup window is built: nothing chosen.
bool RunPopCode(bool, const PopupRequest& request) {
    for (int i = 0; i < request.fieldCount && i < 27; ++i)
        TCodeResult.crFields[i].clear();
    TCodeResult.crTable.clear();
    return false;
}
