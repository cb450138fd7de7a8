/*
 * Sets up one form for four layouts that all read a single query on V_aOutMemo. The constructor
 * declares that query and keeps its rows in rows_, which every prepare method and totals routine
 * uses. It also declares the ShowCareNum field and registers one totals routine and four A4
 * previews. prepareLayout sends each layout name to its own prepare method, and CacuOutTotals
 * picks the note or care totals by style tag.
 */
#include "printing/layouts/Rpt_FH1/Rpt_FH1.h"

#include <QDebug>

TRpt_FH1_F::TRpt_FH1_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString query = QStringLiteral("ADOQueryOut");
    declareQuery(query, QStringLiteral("select * from V_aOutMemo where 1=1"));
    // rows_ is taken only after the query is declared, since rowsOf looks the query up by the same
    // name.
    rows_ = rowsOf(query);
    // The care record prints its stock-quantity column and sum.
    declareField(QStringLiteral("ShowCareNum"), false);

    addTotals(QStringLiteral("CacuOutTotals"), [this](const QString& tag) { CacuOutTotals(tag); });

    const QString a4 = QStringLiteral("A4");
    addPreview(QStringLiteral("QuickRep_BatNo"), {QStringLiteral("lTitleOut3"), {}, a4});
    addPreview(QStringLiteral("QuickRep_A4"), {QStringLiteral("lTitleOut4"), {}, a4});
    addPreview(QStringLiteral("QuickRepCare"), {QStringLiteral("lTitleCare"), {}, a4});
    addPreview(QStringLiteral("QuickRepCareC3"), {QStringLiteral("lTitleCareC3"), {}, a4});
}

void TRpt_FH1_F::prepareLayout(const QString& name, rpt::Report& layout) {
    // A layout name not listed here is left without line feeding or print events.
    if (name == QLatin1String("QuickRep_BatNo"))
        prepareBatchNote(layout);
    else if (name == QLatin1String("QuickRep_A4"))
        prepareA4Note(layout);
    else if (name == QLatin1String("QuickRepCare"))
        prepareCare(layout);
    else if (name == QLatin1String("QuickRepCareC3"))
        prepareCareWrapped(layout);
}

void TRpt_FH1_F::CacuOutTotals(const QString& tag) {
    if (tag == QLatin1String("9") || tag == QLatin1String("10"))
        CacuNoteTotals(tag);
    else if (tag == QLatin1String("C3"))
        CacuCareTotals();
    else
        qWarning().noquote() << "TRpt_FH1_F: no totals for style" << tag;
}
