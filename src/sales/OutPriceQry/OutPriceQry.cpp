/*
 * Builds the quotation kind that the shared paper query window runs on and hands it to that
 * window's constructor. The kind bundles the quotation statements, the line columns to sum, the
 * captions, the modify and new rights codes, the opener, a factory for new quotation forms and the
 * price-list print.
 */
#include "sales/OutPriceQry/OutPriceQry.h"

#include "core/services/PrintServices.h"
#include "documents/BillEntry/Openers.h"
#include "sales/OutPrice/OutPrice.h"
#include "sales/OutPriceQry/OutPriceQrySql.h"

namespace {

salesdoc::PaperQueryKind quotationKind() {
    salesdoc::PaperQueryKind kind;
    kind.statements = outpriceqry::Statements();
    kind.lineSums = {"Price_Num", "Sell_Amt", "CurOut_Amt", "FitPrice"};
    kind.browseCaption = QStringLiteral("浏览报价单");
    kind.printCaption = QStringLiteral("打印价目表&P");
    kind.modifyRight = QStringLiteral("BQ");
    kind.newRight = QStringLiteral("BU");
    kind.newCaption = QStringLiteral("新建报价单");
    kind.open = TDBVar::OpenQuotation;
    // Each call builds a fresh quotation entry form, and the caller owns it through the returned
    // unique_ptr.
    kind.newForm = [](QWidget* parent) {
        return std::make_unique<TOutPrice_F>(QStringLiteral("TOutPrice_F"), parent);
    };
    kind.print = TDBVar::PrintQuotationPriceList;
    return kind;
}

} // namespace

TOutPriceQry_F::TOutPriceQry_F(const QString& instanceName)
    : PaperQueryWindow(instanceName, quotationKind()) {}
