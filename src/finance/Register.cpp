#include "finance/Register.h"

#include "core/ports/Bindings.h"
#include "finance/BizAmtQry/BizAmtQry.h"
#include "finance/CashFlow/CashFlow.h"
#include "finance/FixPrize/FixPrize.h"
#include "finance/GoAmt/GoAmt.h"
#include "finance/IniAmt/IniAmt.h"
#include "finance/Invoice/InvoiceEntryForm.h"
#include "finance/InvoiceQry/InvoiceQry.h"
#include "finance/InvoiceStat/InvoiceStatForm.h"
#include "finance/QryCome/QryCome.h"
#include "finance/QryComeSum/QryComeSum.h"
#include "finance/QryGoAmt/QryGoAmt.h"
#include "finance/QryMoneyDay/QryMoneyDay.h"
#include "finance/QryNeedPay/QryNeedPay.h"
#include "finance/QryShouldGet/QryShouldGet.h"
#include "finance/QrySupplierGet/QrySupplierGet.h"
#include "finance/QrySupplierGet/QrySupplierGetSql.h"
#include "finance/QrySupplierPay/QrySupplierPay.h"
#include "finance/QrySupplierPay/QrySupplierPaySql.h"
#include "finance/ReminderRpt/ReminderRpt.h"
#include "finance/SalePrize/SalePrize.h"
#include "finance/SupplierGet/SupplierGet.h"
#include "finance/SupplierPay/SupplierPay.h"
#include "finance/SupplyIn/SupplyIn.h"
#include "finance/SupplyStat/SupplyStat.h"

void registerFinance() {
    // The menu's windows under their instance names; the saved-receipt and
    // saved-payment openers' modal windows under the class names.
    bindings().forms.add({"SupplyIn_F"}, [] { return std::make_unique<TSupplyIn_F>("SupplyIn_F"); });
    bindings().forms.add({"TSupplyIn_F"}, [] { return std::make_unique<TSupplyIn_F>(); });
    bindings().forms.add({"GoAmt_F"}, [] { return std::make_unique<TGoAmt_F>("GoAmt_F"); });
    bindings().forms.add({"TGoAmt_F"}, [] { return std::make_unique<TGoAmt_F>(); });
    // The receipt and payment lists under their instance names.
    bindings().forms.add({"QryCome_F"}, [] { return std::make_unique<TQryCome_F>(); });
    bindings().forms.add({"QryGoAmt_F"}, [] { return std::make_unique<TQryGoAmt_F>(); });
    // The ledgers under each instance name, and under the class name for the
    // copies other forms embed, which carry no instance name.
    for (const finance::LedgerInstance& instance : finance::ReceiptLedgerSide().instances) {
        const QString name = instance.name;
        bindings().forms.add({name}, [name] { return std::make_unique<TQrySupplierGet_F>(name); });
    }
    for (const finance::LedgerInstance& instance : finance::PaymentLedgerSide().instances) {
        const QString name = instance.name;
        bindings().forms.add({name}, [name] { return std::make_unique<TQrySupplierPay_F>(name); });
    }
    bindings().forms.add({"TQrySupplierGet_F"}, [] { return std::make_unique<TQrySupplierGet_F>(); });
    bindings().forms.add({"TQrySupplierPay_F"}, [] { return std::make_unique<TQrySupplierPay_F>(); });
    // The income and expense windows.
    bindings().forms.add({"SupplierGet_F"}, [] { return std::make_unique<TSupplierGet_F>("SupplierGet_F"); });
    bindings().forms.add({"SupplierPay_F"}, [] { return std::make_unique<TSupplierPay_F>("SupplierPay_F"); });
    // The two reminder reports, by instance and class name.
    bindings().forms.add({"SupplierGetRpt_F", "TSupplierGetRpt_F"},
                         [] { return std::make_unique<TSupplierGetRpt_F>(); });
    bindings().forms.add({"SupplierRpt_F", "TSupplierRpt_F"},
                         [] { return std::make_unique<TSupplierRpt_F>(); });
    // The receivables and payables lists; the manager's overview embeds the
    // receivables under the class name, unlisted.
    bindings().forms.add({"QryShouldGet_F"},
                         [] { return std::make_unique<TQryShouldGet_F>("QryShouldGet_F"); });
    bindings().forms.add({"TQryShouldGet_F"}, [] { return std::make_unique<TQryShouldGet_F>(); });
    bindings().forms.add({"QryNeedPay_F"}, [] { return std::make_unique<TQryNeedPay_F>("QryNeedPay_F"); });
    // The opening balances.
    bindings().forms.add({"IniAmt_F"}, [] { return std::make_unique<TIniAmt_F>("IniAmt_F"); });
    // The client arrears statement.
    bindings().forms.add({"SupplyStat_F"}, [] { return std::make_unique<TSupplyStat_F>(); });
    // The repair commission ledger.
    bindings().forms.add({"FixPrize_F"}, [] { return std::make_unique<TFixPrize_F>(); });
    // The invoice lists under their instance names; the client receipt
    // window's bill-limited sales list under the class name, unlisted.
    bindings().forms.add({"SaleInvoiceQry_F"},
                         [] { return std::make_unique<TSaleInvoiceQry_F>("SaleInvoiceQry_F"); });
    bindings().forms.add({"TSaleInvoiceQry_F"}, [] { return std::make_unique<TSaleInvoiceQry_F>(); });
    bindings().forms.add({"BuyInvoiceQry_F"},
                         [] { return std::make_unique<TBuyInvoiceQry_F>("BuyInvoiceQry_F"); });
    // The sales and purchase invoice statistics, by instance and class name.
    bindings().forms.add({"SaleInvoiceStat_F", "TSaleInvoiceStat_F"},
                         [] { return std::make_unique<TSaleInvoiceStat_F>(); });
    bindings().forms.add({"BuyInvoiceStat_F", "TBuyInvoiceStat_F"},
                         [] { return std::make_unique<TBuyInvoiceStat_F>(); });
    // The sales and purchase invoice entries of one saved line, which the
    // outbound and stock-in windows open through their services.
    finance::BindInvoiceEntries();
    // The salesperson commission ledger.
    bindings().forms.add({"SalePrize_F"}, [] { return std::make_unique<TSalePrize_F>("SalePrize_F"); });
    // The takings query of the manager's overview.
    bindings().forms.add({"BizAmtQry_F"}, [] { return std::make_unique<TBizAmtQry_F>(); });
    // The till's cash book, by instance and class name.
    bindings().forms.add({"CashFlow_F", "TCashFlow_F"}, [] { return std::make_unique<TCashFlow_F>(); });
    // The client receipts summary.
    bindings().forms.add({"QryComeSum_F"}, [] { return std::make_unique<TQryComeSum_F>(); });
    // The daily money figures, a new window on every call of the report
    // centre's opener.
    bindings().forms.add({"TQryMoneyDay_F"}, [] { return std::make_unique<TQryMoneyDay_F>(); });
}
