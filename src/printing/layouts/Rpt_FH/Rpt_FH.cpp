#include "printing/layouts/Rpt_FH/Rpt_FH.h"

#include "core/records/DBVarState.h"

namespace rptfh {

const QString outQuery = QStringLiteral("ADOQueryOut");
const QString inQuery = QStringLiteral("ADOQueryIn");

} // namespace rptfh

TRpt_FH_F::TRpt_FH_F(printing::layouts::LayoutLoader loader) : LayoutFormBase(std::move(loader)) {
    const QString placeholder = QStringLiteral("select * from V_aOutMemo where 1=1");
    declareQuery(rptfh::outQuery, placeholder);
    declareQuery(rptfh::inQuery, placeholder);
    outRows_ = rowsOf(rptfh::outQuery);
    inRows_ = rowsOf(rptfh::inQuery);
    // Each line's store name in the packing column of the outbound notices.
    declareField(QStringLiteral("StoreInPackColumn"), false);
    // The quality column of QuickRepOut_6: this text, or each row's Face_Quali
    // when it is "-1".
    declareField(QStringLiteral("QualityText"), QString());
    // The inbound notice with the acceptance column ("样式八(验收)"), set by
    // its routine together with the widened rules.
    declareField(QStringLiteral("WideNotice"), false);
    // The shipping voucher and the delivery note with tax: the dialog's
    // report maker, its big-font tick, and the delivery note's hidden goods
    // code, company phone and company address.
    declareField(QStringLiteral("VoucherRptMan"), QString());
    for (const char* flag : {"BigFont", "HideGoodsCode", "HideComTel", "HideComAddr"})
        declareField(QLatin1String(flag), false);
    // Set by CheckTaxDeliveryAgio: a line of the delivery note with tax has
    // a discount not above 0, and the note must not print.
    declareField(QStringLiteral("TaxDeliveryAgioRefused"), false);

    addTotals(QStringLiteral("CacuOutTotals"), [this](const QString& tag) { CacuOutTotals(tag); });
    addTotals(QStringLiteral("CacuInTotals"), [this](const QString&) { CacuInTotals(); });
    addTotals(QStringLiteral("BuildInNoticeLine"), [this](const QString&) { BuildInNoticeLine(); });
    addTotals(QStringLiteral("BuildShipVoucherGrid"), [this](const QString&) { BuildShipVoucherGrid(); });
    addTotals(QStringLiteral("BuildTaxDeliveryGrid"), [this](const QString&) { BuildTaxDeliveryGrid(); });
    addTotals(QStringLiteral("CheckTaxDeliveryAgio"), [this](const QString&) { CheckTaxDeliveryAgio(); });

    addPreview(QStringLiteral("QuickRepOut"), {QStringLiteral("lTitleOut"), {}, QStringLiteral("340")});
    addPreview(QStringLiteral("QuickRepOut_6"), {QStringLiteral("lTitleOut_6"), {}, QStringLiteral("241")});
    addPreview(QStringLiteral("QuickRep_ODC"), {QStringLiteral("lTitleODC"), {}, QStringLiteral("A3")});
    addPreview(QStringLiteral("QuickRep_BatNo"), {QStringLiteral("lTitleOut3"), {}, QStringLiteral("A4")});
    addPreview(QStringLiteral("QuickRep_RKD"), {QStringLiteral("lTitleIn"), {}, QStringLiteral("A3")});
    addPreview(QStringLiteral("QuickRepOut_21"), {QStringLiteral("lTitleOut_21"), {}, QStringLiteral("340")});
    addPreview(QStringLiteral("QuickRepOut_22"), {QStringLiteral("lTitleOut_22"), {}, QStringLiteral("240")});
    addPreview(QStringLiteral("QuickRepOut_23"), {QStringLiteral("lTitleOut_23"), {}, QStringLiteral("220")});
    addPreview(QStringLiteral("QuickRepOut_24"), {QStringLiteral("lTitleOut_24"), {}, QStringLiteral("260")});
    addPreview(QStringLiteral("QuickRepOut_25"), {QStringLiteral("lTitleOut_25"), {}, QStringLiteral("270")});
    addPreview(QStringLiteral("QuickRepOut_26"), {QStringLiteral("lTitleOut_26"), {}, QStringLiteral("220")});
    addPreview(QStringLiteral("QuickRepOut_27"), {QStringLiteral("lTitleOut_27"), {}, QStringLiteral("270")});
    const QString unitName = TDBVar::state().CurComUnit_Name;
    addPreview(QStringLiteral("QuickRep_FHPZ"), {{}, unitName + "发货凭证", QStringLiteral("A4")});
    addPreview(QStringLiteral("QuickRep_FHD"), {{}, unitName + "发货单", QStringLiteral("A4")});
}

void TRpt_FH_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == QLatin1String("QuickRepOut"))
        prepareOutNote(layout);
    else if (name == QLatin1String("QuickRepOut_6"))
        prepareOutNote6(layout);
    else if (name == QLatin1String("QuickRep_ODC"))
        prepareOtcNote(layout);
    else if (name == QLatin1String("QuickRep_BatNo"))
        prepareBatchNote(layout);
    else if (name == QLatin1String("QuickRep_RKD"))
        prepareInNotice(layout);
    else if (name.startsWith(QLatin1String("QuickRepOut_2")))
        prepareOutStyleNote(layout);
    else if (name == QLatin1String("QuickRep_FHPZ"))
        prepareShipVoucher(layout);
    else if (name == QLatin1String("QuickRep_FHD"))
        prepareTaxDelivery(layout);
}
