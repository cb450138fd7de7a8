#include "printing/layouts/RptStatRetire/RptStatRetire.h"

#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Items.h"

#include <memory>

namespace rptstatretire {

using printing::layouts::setItemText;

const QString saleList = QStringLiteral("QuickRepSaleList");
const QString saleRows = QStringLiteral("QAuditorOut");

const QStringList& detailLabels() {
    static const QStringList names = {
        QStringLiteral("lMaterial_ID"), QStringLiteral("lMaterial_Name"), QStringLiteral("lMaterial_Pattern"),
        QStringLiteral("lPerOut_Num"),  QStringLiteral("lOut_UnitPrice"), QStringLiteral("lCurOut_Amt"),
        QStringLiteral("lBatch_No"),    QStringLiteral("lPass"),          QStringLiteral("lRemark"),
    };
    return names;
}

// The vertical rules of a detail line, left to right.
const QStringList& detailRules() {
    static const QStringList names = {
        QStringLiteral("QRShape83"),  QStringLiteral("QRShape84"), QStringLiteral("QRShape85"),
        QStringLiteral("QRShape86"),  QStringLiteral("QRShape92"), QStringLiteral("QRShape93"),
        QStringLiteral("QRShape97"),  QStringLiteral("QRShape98"), QStringLiteral("QRShape99"),
        QStringLiteral("QRShape104"),
    };
    return names;
}

} // namespace rptstatretire

TRptStatRetire_F::TRptStatRetire_F(printing::layouts::LayoutLoader loader)
    : LayoutFormBase(std::move(loader)) {
    declareQuery(rptstatretire::saleRows, QStringLiteral("select * from V_aOutMemo where 1=1"));
    addTotals(QStringLiteral("CacuSaleListTotals"), [this](const QString&) { totalSaleList(); });
    addPreview(rptstatretire::saleList, {QStringLiteral("lTitleOut"), {}, QStringLiteral("24×14cm")});
}

void TRptStatRetire_F::prepareLayout(const QString& name, rpt::Report& layout) {
    if (name == rptstatretire::saleList)
        prepareSaleList(layout);
}

void TRptStatRetire_F::totalSaleList() {
    rpt::Report& layout = report(rptstatretire::saleList);
    const printing::layouts::Totals totals =
        walkTotals(layout, *rowsOf(rptstatretire::saleRows),
                   {QStringLiteral("PerOut_Num"), QStringLiteral("CurOut_Amt"), {}, {}, {}, {}});
    printing::layouts::setItemText(layout, QStringLiteral("lTotalSumAmtOut"),
                                   TPrnInfor.NoPrice ? QString()
                                                     : TMVars::FormatAmount(totals.amount.toSqlText()));
}

void TRptStatRetire_F::prepareSaleList(rpt::Report& layout) {
    using namespace rptstatretire;
    std::shared_ptr<rpt::DataSource> rows = rowsOf(saleRows);
    rpt::Report* target = &layout;

    printing::layouts::LineFeed feed;
    feed.rows = rows;
    feed.fillRow = [target, rows] {
        rpt::Report& r = *target;
        const rpt::DataSource& row = *rows;
        setItemText(r, QStringLiteral("lMaterial_ID"), printing::layouts::goodsCode(row));
        setItemText(r, QStringLiteral("lMaterial_Name"),
                    row.text(QStringLiteral("Material_Name")).trimmed() + QStringLiteral("/") +
                        row.text(QStringLiteral("Create_Addr")));
        setItemText(r, QStringLiteral("lMaterial_Pattern"),
                    row.text(QStringLiteral("Material_Pattern")).trimmed() + QStringLiteral("/") +
                        row.text(QStringLiteral("MaterialUnit_Name")).trimmed());
        setItemText(r, QStringLiteral("lPerOut_Num"),
                    TMVars::FormatQuantity(row.value(QStringLiteral("PerOut_Num"))));
        setItemText(r, QStringLiteral("lOut_UnitPrice"),
                    printing::layouts::priceText(
                        TMVars::FormatAmountGrouped(row.value(QStringLiteral("Out_UnitPrice")))));
        setItemText(r, QStringLiteral("lCurOut_Amt"),
                    printing::layouts::priceText(
                        TMVars::FormatAmountGrouped(row.value(QStringLiteral("CurOut_Amt")))));
        setItemText(r, QStringLiteral("lBatch_No"), row.text(QStringLiteral("Batch_No")));
        setItemText(r, QStringLiteral("lPass"), QStringLiteral("合格"));
    };
    feed.clearRow = [target] {
        for (const QString& name : detailLabels())
            setItemText(*target, name, {});
    };
    feedLines(layout, std::move(feed));
    printing::layouts::unruleBlankRows(layout, QStringLiteral("lPass"), detailRules());

    // The headings carry the goods word, read when the list prints.
    std::function<void()> earlier = layout.beforePrint;
    layout.beforePrint = [target, earlier] {
        const QString word = TSysPara.GoodsWord;
        setItemText(*target, QStringLiteral("QRLabel40"), word + QStringLiteral("编码"));
        setItemText(*target, QStringLiteral("QRLabel45"), word + QStringLiteral("名称/产地/生产厂家"));
        if (earlier)
            earlier();
    };
    printing::layouts::chainOnPrint(layout, QStringLiteral("lPageOut"),
                                    [this](const rpt::ItemBase&, int page, int, QString& text) {
                                        text = QStringLiteral("页：") + QString::number(page) +
                                               QStringLiteral("/") + QString::number(PrnPageCount);
                                    });
}
