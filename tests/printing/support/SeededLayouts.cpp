/*
 * Prepares each layout golden test: it seeds the print bills into the fixture's database copy and
 * sets the global records the layouts read. Layout forms are then registered against a workstation
 * folder that is an empty temporary directory, so the installed layouts are what gets loaded. The
 * destructor clears the forms, the folders and the records again.
 */
#include "SeededLayouts.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/Register.h"
#include "printing/routines/LayoutForms.h"
#include "printing/support/InstalledLayouts.h"
#include "printing/support/PrintSeed.h"

#include <gtest/gtest.h>

namespace printgolden {

// Seeding must report an empty error. Otherwise the golden comparisons would run against missing
// bills. The forms are cleared before they are registered, so a registration left by another
// fixture is not doubled.
SeededLayouts::SeededLayouts() {
    EXPECT_EQ(printseed::seedPrintBills(database.copy.connection()), QString());
    TMVars::state().ServerDateText = printseed::billDate;
    TSysPara = TSysParaRecord();
    TSysPara.GoodsWord = "商品";
    TPrnInfor = TPrnInforRecord{};
    printing::layouts::setLayoutFolders(workstation.path() + "/", installedlayouts::installedFolder());
    printing::layoutForms().clear();
    printing::layouts::registerPrintLayouts();
}

// Resets everything the constructor set except the server date. It also resets the
// database-variable state.
SeededLayouts::~SeededLayouts() {
    printing::layoutForms().clear();
    printing::layouts::setLayoutFolders({}, {});
    TSysPara = TSysParaRecord();
    TPrnInfor = TPrnInforRecord{};
    TDBVar::resetState();
}

} // namespace printgolden
