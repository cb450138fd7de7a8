#include "reports/Register.h"

#include "core/ports/Bindings.h"
#include "printing/layouts/Register.h"
#include "reports/StatLayouts/RptStat/RptStat.h"
#include "reports/StatLayouts/RptStat1/RptStat1.h"
#include "reports/StatLayouts/RptStat2/RptStat2.h"
#include "reports/StatLayouts/RptStat3/RptStat3.h"
#include "reports/StatLayouts/RptStat4/RptStat4.h"
#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"
#include "reports/StatLayouts/RptStatMoney/MoneyDaySheet.h"
#include "reports/StatLayouts/RptStatMoney/RptStatMoney.h"
#include "reports/StatLayouts/RptStatSeller/RptStatSeller.h"

void registerReports() {
    using printing::layouts::addForm;
    addForm<TRptStat_F>(QStringLiteral("TRptStat_F"));
    addForm<TRptStatSeller_F>(QStringLiteral("TRptStatSeller_F"));
    addForm<TRptStat1_F>(QStringLiteral("TRptStat1_F"));
    addForm<TRptStat2_F>(QStringLiteral("TRptStat2_F"));
    addForm<TRptStat3_F>(QStringLiteral("TRptStat3_F"));
    addForm<TRptStat4_F>(QStringLiteral("TRptStat4_F"));
    addForm<TRptStatJXC_F>(QStringLiteral("TRptStatJXC_F"));
    addForm<TRptStatMoney_F>(QStringLiteral("TRptStatMoney_F"));
    bindings().moneyDayReport = reports::moneyDayReport;
}
