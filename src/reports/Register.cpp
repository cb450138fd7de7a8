/*
 * Registers the statistics reports with the shared registries so that the rest of the program can
 * reach them by name or through a hook. Layout forms go through printing::layouts::addForm under
 * their class names. Window forms go into bindings().forms as factories keyed by one or more
 * names. The other entries assign functions to hook members of bindings(), and the three register*
 * calls add entries of their own. A name or hook is only found after registerReports has run.
 */
#include "reports/Register.h"

#include "core/ports/Bindings.h"
#include "printing/layouts/Register.h"
#include "reports/BeginDayRpt/BeginDayRpt.h"
#include "reports/BeginRpt/BeginRpt.h"
#include "reports/ClientMoneyReports/ClientMoneyReports.h"
#include "reports/ClientNumStat/ClientNumStat.h"
#include "reports/GridReports/GridReports.h"
#include "reports/QryClientCardMemo/QryClientCardMemo.h"
#include "reports/QryClientSale/QryClientSale.h"
#include "reports/QryProfit/QryProfit.h"
#include "reports/SellerDetail/SellerDetail.h"
#include "reports/StatLayouts/RptStat/RptStat.h"
#include "reports/StatLayouts/RptStat1/RptStat1.h"
#include "reports/StatLayouts/RptStat2/RptStat2.h"
#include "reports/StatLayouts/RptStat3/RptStat3.h"
#include "reports/StatLayouts/RptStat4/RptStat4.h"
#include "reports/StatLayouts/RptStatJXC/RptStatJXC.h"
#include "reports/StatLayouts/RptStatMoney/MoneyDaySheet.h"
#include "reports/StatLayouts/RptStatMoney/RptStatMoney.h"
#include "reports/StatLayouts/RptStatSeller/RptStatSeller.h"
#include "reports/StockSalesReports/StockSalesReports.h"
#include "reports/StoreNum/StoreNum.h"
#include "reports/Warnings/Warnings.h"

void registerReports() {
    using printing::layouts::addForm;
    // The text passed to addForm is the key each layout form class is registered under.
    addForm<TRptStat_F>(QStringLiteral("TRptStat_F"));
    addForm<TRptStatSeller_F>(QStringLiteral("TRptStatSeller_F"));
    addForm<TRptStat1_F>(QStringLiteral("TRptStat1_F"));
    addForm<TRptStat2_F>(QStringLiteral("TRptStat2_F"));
    addForm<TRptStat3_F>(QStringLiteral("TRptStat3_F"));
    addForm<TRptStat4_F>(QStringLiteral("TRptStat4_F"));
    addForm<TRptStatJXC_F>(QStringLiteral("TRptStatJXC_F"));
    addForm<TRptStatMoney_F>(QStringLiteral("TRptStatMoney_F"));
    bindings().moneyDayReport = reports::moneyDayReport;
    for (const char* instance : {"BeginRptA_F", "BeginRptB_F"}) {
        const QString name = QString::fromLatin1(instance);
        // Each factory keeps its own copy of name, so each of the two instances opens under its
        // own name after the loop variable is gone.
        bindings().forms.add({name}, [name] { return std::make_unique<TBeginRpt_F>(name); });
    }
    // Registered under the class name, TBeginRpt_F uses its default constructor.
    bindings().forms.add({"TBeginRpt_F"}, [] { return std::make_unique<TBeginRpt_F>(); });
    bindings().forms.add({"TBeginDayRpt_F"}, [] { return std::make_unique<TBeginDayRpt_F>(); });
    bindings().stockWarningReport = TZwVar::PrintStockWarning;
    // The hook hands the condition first and the store filter fifth.
    bindings().validDateWarningReport = [](const QString& extra, const QString& storeName,
                                           const QString& operatorName, const QString& dateText,
                                           const QString& storeFilter, const QDate& limit, QChar mode) {
        // The two strings trade places here: the store filter goes first and the condition fifth,
        // while the other five arguments pass through unchanged.
        TZwVar::PrintValidDateWarning(storeFilter, storeName, operatorName, dateText, extra, limit, mode);
    };
    bindings().sellerSalesDetail = reports::PrintSellerSalesDetail;
    reports::registerStockSalesReports();
    bindings().storeNumForm = reports::RunStoreNumRequest;
    bindings().clientNumStatForm = reports::ShowClientNumStat;
    reports::registerClientMoneyReports();
    reports::registerGridReports();
    // The member card statement, opened by the report centre's opener.
    bindings().forms.add({"QryClientCardMemo_F", "TQryClientCardMemo_F"},
                         [] { return std::make_unique<TQryClientCardMemo_F>(); });
    // The sales profit report, by instance and class name.
    bindings().forms.add({"QryProfit_F", "TQryProfit_F"}, [] { return std::make_unique<TQryProfit_F>(); });
    // The customer sales summary, by instance and class name.
    bindings().forms.add({"QryClientSale_F", "TQryClientSale_F"},
                         [] { return std::make_unique<TQryClientSale_F>(); });
}
