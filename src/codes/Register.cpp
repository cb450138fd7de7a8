/*
 * Calls each code-table module's registration one after another, so that a single call at start-up
 * makes all their pickers, forms, popups and bound services available.
 */
#include "codes/Register.h"

#include "codes/CodeIn/CodeIn.h"
#include "codes/ComUnitIn/ComUnitIn.h"
#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/Histories.h"
#include "codes/Openers/Openers.h"
#include "codes/Pickers/Pickers.h"
#include "codes/PopMaintain/PopMaintain.h"
#include "codes/Stuff/Stuff.h"

void registerCodes() {
    registerPickers();
    registerGoodsPickers();
    registerHistories();
    registerStaff();
    registerCompanyUnits();
    registerOpeners();
    registerPopupMaintenance();
    registerCodeEditor();
}
