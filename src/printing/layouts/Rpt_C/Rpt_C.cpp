/*
 * Sets up one form for all the Rpt_C layouts. The constructor declares the single query, keeps its
 * rows in rows_ and registers the totals routines and per-layout preview settings by name. Later,
 * prepareLayout hands each layout to its prepare method by name. Every prepare method and totals
 * routine reads the same rows_, which is fetched under the name just declared.
 */
#include "printing/layouts/Rpt_C/Rpt_C.h"

#include <map>

namespace rptc {

const QString query = QStringLiteral("ADOQuery1");

} // namespace rptc

TRpt_C_F::TRpt_C_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    declareQuery(rptc::query, QStringLiteral("select * from V_aOutMemo where 1=1"));
    rows_ = rowsOf(rptc::query);

    // Only the inbound totals use the tag the caller passes; the other three lambdas drop it.
    addTotals(QStringLiteral("CacuInTotals"), [this](const QString& tag) { CacuInTotals(tag); });
    addTotals(QStringLiteral("CacuInvoiceListTotals"), [this](const QString&) { CacuInvoiceListTotals(); });
    addTotals(QStringLiteral("CacuOutLineTotals"), [this](const QString&) { CacuOutLineTotals(); });
    addTotals(QStringLiteral("CacuRecipeFeeTotals"), [this](const QString&) { CacuRecipeFeeTotals(); });

    // In every entry only one of the first two values is set: a title item on the inbound notes
    // and the line list, or a fixed caption elsewhere. The third value is the paper, as the A4
    // entry shows.
    addPreview(QStringLiteral("QuickRep_RKD"), {QStringLiteral("lTitleIn"), {}, QStringLiteral("297")});
    addPreview(QStringLiteral("QuickRepIn_10"), {QStringLiteral("lTitleIn_10"), {}, QStringLiteral("297")});
    addPreview(QStringLiteral("QuickRepIn_11"), {QStringLiteral("lTitleIn_11"), {}, QStringLiteral("381")});
    addPreview(QStringLiteral("QuickRepIn_TJ"), {QStringLiteral("lTitleIn_TJ"), {}, QStringLiteral("381")});
    addPreview(QStringLiteral("QuickRepOut_6"), {{}, QStringLiteral("发票清单"), QStringLiteral("241")});
    addPreview(QStringLiteral("QuickRepOutLine"), {QStringLiteral("lTitleOut3"), {}, QStringLiteral("C22")});
    addPreview(QStringLiteral("QuickRepOut_SaleSum"),
               {{}, QStringLiteral("销售汇总单"), QStringLiteral("93")});
    // Style one and two print on A4; the other prescriptions keep their own
    // paper.
    const QString recipe = QStringLiteral("处方");
    addPreview(QStringLiteral("QuickRepReci_1"), {{}, recipe, QStringLiteral("A4")});
    for (const char* layout : {"QuickRepReci_3", "QuickRepReci_4", "QuickRepReci_5", "QuickRepReci_6"})
        addPreview(QLatin1String(layout), {{}, recipe, {}});
}

void TRpt_C_F::prepareLayout(const QString& name, rpt::Report& layout) {
    using Prepare = void (TRpt_C_F::*)(rpt::Report&);
    // The map is built once on the first call and shared by all instances. Each member pointer is
    // invoked on this, so the map holds no object state.
    static const std::map<QString, Prepare> prepares = {
        {QStringLiteral("QuickRep_RKD"), &TRpt_C_F::prepareStorageNotice},
        {QStringLiteral("QuickRepIn_10"), &TRpt_C_F::preparePurchaseNote},
        {QStringLiteral("QuickRepIn_11"), &TRpt_C_F::prepareLooseNote},
        {QStringLiteral("QuickRepIn_TJ"), &TRpt_C_F::prepareAdjustNote},
        {QStringLiteral("QuickRepOut_6"), &TRpt_C_F::prepareInvoiceList},
        {QStringLiteral("QuickRepOutLine"), &TRpt_C_F::prepareOutLine},
        {QStringLiteral("QuickRepOut_SaleSum"), &TRpt_C_F::prepareSalesSummary},
        {QStringLiteral("QuickRepReci_1"), &TRpt_C_F::prepareRecipeWithFees},
        {QStringLiteral("QuickRepReci_3"), &TRpt_C_F::prepareOutpatientRecord},
        {QStringLiteral("QuickRepReci_4"), &TRpt_C_F::prepareRecipeSheet},
        {QStringLiteral("QuickRepReci_5"), &TRpt_C_F::prepareInjectionSheet},
        {QStringLiteral("QuickRepReci_6"), &TRpt_C_F::prepareRecipeWithDispenser},
    };
    // A name missing from the map leaves the layout unprepared, with no error.
    if (const auto found = prepares.find(name); found != prepares.end())
        (this->*found->second)(layout);
}
