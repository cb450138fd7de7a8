/*
 * Gives print-routine tests an empty, known starting state and collects what a routine prints
 * directly. The constructor clears leftover preview windows, the printing records and the routine
 * and layout-form registries, points layouts at the installed folder only, and routes direct
 * printing into `printed`. The destructor undoes the same steps and also drops the rights check
 * and the database-variable state. `printAtOnce` runs one routine under direct printing and hands
 * back what it printed.
 */
#include "RoutinePrints.h"

#include "InstalledLayouts.h"
#include "ShownPreviews.h"

#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "printing/engine/Dispatch.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/LayoutFiles.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <gtest/gtest.h>

namespace routineprints {

// Replaces both global printing records with default-constructed ones, so one test's settings
// never reach the next.
void resetPrintRecords() {
    TSysPara = TSysParaRecord();
    TPrnInfor = TPrnInforRecord{};
}

// Previews are taken first so that no window from an earlier test is counted later. The
// workstation layout folder is empty, so layouts come only from the installed folder.
PrintRegistries::PrintRegistries() {
    shownpreviews::takeShownPreviews();
    resetPrintRecords();
    printing::routines().clear();
    printing::layoutForms().clear();
    printing::layouts::setLayoutFolders(QString(), installedlayouts::installedFolder());
    // The printer captures `this`. The destructor therefore resets it to empty before the fixture
    // goes away.
    printing::FillerSteps::setDirectPrinter(
        [this](std::shared_ptr<const rpt::Document> pages) { printed.push_back(std::move(pages)); });
}

// The destructor also clears the right check that `noteRights` may have set, and resets the
// database-variable state the routines touched.
PrintRegistries::~PrintRegistries() {
    shownpreviews::takeShownPreviews();
    printing::FillerSteps::setDirectPrinter({});
    printing::routines().clear();
    printing::layoutForms().clear();
    printing::layouts::setLayoutFolders({}, {});
    bindings().rightCheck = {};
    resetPrintRecords();
    TDBVar::resetState();
}

// `printed` is cleared first, so the result holds only this run's pages. The scope object keeps
// direct printing on until the function returns. The EXPECTs are non-fatal: when more than one
// document is printed, the test fails but the first one is still returned.
std::shared_ptr<const rpt::Document>
PrintRegistries::printAtOnce(const QString& routine, const QString& billNo, const QString& firstText) {
    printed.clear();
    const printing::DirectPrintScope direct;
    EXPECT_TRUE(printing::routines().run(routine, {options, firstText, billNo, {}})) << routine.toStdString();
    EXPECT_LE(printed.size(), 1u) << routine.toStdString();
    return printed.empty() ? nullptr : printed.front();
}

// Every right code is recorded in `asked`, in the order the routines ask for them. A code listed
// in `refused` shows the program's warning and returns false.
void PrintRegistries::noteRights() {
    bindings().rightCheck = [this](const QString& code) {
        asked << code;
        if (refused.contains(code)) {
            TMVars::ShowWarning("权限不够，请与超级管理员联系！");
            return false;
        }
        return true;
    };
}

} // namespace routineprints
