/*
 * Registers each document print form in the shared form table under its class name. Each addForm
 * call stores a factory; when that factory runs, it builds the form with a loader that reads
 * layouts from the folder of the same class name. No form is constructed here.
 */
#include "printing/layouts/Register.h"

#include "printing/layouts/QRCarFix/QRCarFix.h"
#include "printing/layouts/QRCarFix1/QRCarFix1.h"
#include "printing/layouts/QRCarFix2/QRCarFix2.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/layouts/QROut3/QROut3.h"
#include "printing/layouts/QRPact/QRPact.h"
#include "printing/layouts/RptPos/RptPos.h"
#include "printing/layouts/RptStat5/RptStat5.h"
#include "printing/layouts/RptStat6/RptStat6.h"
#include "printing/layouts/RptStat7/RptStat7.h"
#include "printing/layouts/RptStatRetire/RptStatRetire.h"
#include "printing/layouts/Rpt_C/Rpt_C.h"
#include "printing/layouts/Rpt_FH/Rpt_FH.h"
#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"
#include "printing/layouts/Rpt_FH2/Rpt_FH2.h"
#include "printing/layouts/Rpt_OutNew/Rpt_OutNew.h"

namespace printing::layouts {

// The string passed to each of the sixteen calls is both the key the form is found by and the name
// its layouts are loaded under. It must therefore match the form's class name exactly.
void registerPrintLayouts() {
    addForm<TQROut_F>(QStringLiteral("TQROut_F"));
    addForm<TQROut3_F>(QStringLiteral("TQROut3_F"));
    addForm<TRpt_FH2_F>(QStringLiteral("TRpt_FH2_F"));
    addForm<TRptStat5_F>(QStringLiteral("TRptStat5_F"));
    addForm<TRptStat6_F>(QStringLiteral("TRptStat6_F"));
    addForm<TRptStat7_F>(QStringLiteral("TRptStat7_F"));
    addForm<TRptStatRetire_F>(QStringLiteral("TRptStatRetire_F"));
    addForm<TQRCarFix_F>(QStringLiteral("TQRCarFix_F"));
    addForm<TQRCarFix1_F>(QStringLiteral("TQRCarFix1_F"));
    addForm<TQRCarFix2_F>(QStringLiteral("TQRCarFix2_F"));
    addForm<TRpt_OutNew_F>(QStringLiteral("TRpt_OutNew_F"));
    addForm<TRptPos_F>(QStringLiteral("TRptPos_F"));
    addForm<TRpt_FH_F>(QStringLiteral("TRpt_FH_F"));
    addForm<TRpt_FH1_F>(QStringLiteral("TRpt_FH1_F"));
    addForm<TRpt_C_F>(QStringLiteral("TRpt_C_F"));
    addForm<TQRPact_F>(QStringLiteral("TQRPact_F"));
}

} // namespace printing::layouts
