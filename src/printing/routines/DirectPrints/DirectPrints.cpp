/*
 * Prints four documents straight from other forms. Each routine creates a layout form, opens its
 * query through FillerSteps, and fills header labels from the first rows of that query and of a
 * few side queries. It then either sends the prepared pages to the printer at once, when TDBVar's
 * DirectPrint is on, or opens a preview. The helpers in directprints_detail find labels by name,
 * read captions back, and make the print-or-preview choice. The price-list and purchase-order
 * routines also set TPrnInfor.NoPrice from the operator's rights, and several routines read
 * TSysPara switches that change the layout. RegisterDirectPrints makes all four callable by entry
 * name.
 */
#include "printing/routines/DirectPrints/DirectPrints.h"

#include "core/ports/Progress.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/PrnInfor.h"
#include "core/records/SysPara.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Band.h"
#include "platform/rpt/Items.h"
#include "platform/rpt/Prepare.h"
#include "platform/rpt/Report.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/routines/DirectPrints/DirectPrintsSql.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"

#include <memory>

namespace printing::directprints {

namespace steps = FillerSteps;

namespace directprints_detail {

// A label's caption or a rich text's text; a name the layout lacks is logged
// and set on a detached label.
void setText(rpt::Report& report, const QString& name, const QString& text) {
    // Bands are searched in order, and the first label or rich text with the name is set. An item
    // of another kind with the same name is passed over, and the search goes on.
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items) {
            if (rpt::common(item).name != name)
                continue;
            if (auto* label = std::get_if<rpt::Label>(&item)) {
                label->caption = text;
                return;
            }
            if (auto* rich = std::get_if<rpt::RichText>(&item)) {
                rich->text = text;
                return;
            }
        }
    report.find<rpt::Label>(name).caption = text;
}

QString captionOf(rpt::Report& report, const QString& name) {
    // Uses the same search order as setText, so reading back a name finds the item setText wrote
    // to.
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items)
            if (rpt::common(item).name == name) {
                if (const auto* label = std::get_if<rpt::Label>(&item))
                    return label->caption;
                if (const auto* rich = std::get_if<rpt::RichText>(&item))
                    return rich->text;
            }
    return report.find<rpt::Label>(name).caption;
}

const QString stockCheckReport = QStringLiteral("QuickRepCheck");
const QString carPreReport = QStringLiteral("QuickRepCarPre");
const QString priceListReport = QStringLiteral("QuickRepOutPrice");
const QString purchaseOrderReport = QStringLiteral("QuickRepaIndent");

QString unitId() {
    return TDBVar::state().CurComUnit_ID;
}

QString unitName() {
    return TDBVar::state().CurComUnit_Name;
}

// The column of the first row as it comes from the database; invalid when
// there is no row.
QVariant firstValue(const db::Dataset& rows, const QString& column) {
    // Reads by the column's field index in record 0 rather than through the current row.
    return rows.recordCount() > 0 ? rows.valueAt(0, rows.fieldIndex(column)) : QVariant();
}

// head + the column of the first row, as a header label prints it.
void setHeader(rpt::Report& report, const QString& label, const QString& head, const db::Dataset& rows,
               const QString& column) {
    // Example: head "备注：" followed by the Remark column as HeaderText renders it.
    setText(report, label, head + steps::HeaderText(rows, column));
}

// The company lines of a block: each label its head and its column.
struct BlockLine {
    const char* label;
    const char* head;
    const char* column;
};

// N is deduced from the static array that is passed in, so the loop covers every entry without a
// separate count.
template <std::size_t N>
void setBlock(rpt::Report& report, const db::Dataset& rows, const BlockLine (&lines)[N]) {
    for (const BlockLine& line : lines)
        setHeader(report, QLatin1String(line.label), QString::fromUtf8(line.head), rows,
                  QLatin1String(line.column));
}

// While the print dialog's direct print runs, the pages go to the printer
// at once, as the dialog's prints do; true when they went.
bool printedAtOnce(rpt::Report& report) {
    // When DirectPrint is off, nothing is prepared and the caller goes on to its preview.
    if (!TDBVar::state().DirectPrint)
        return false;
    steps::PrintAtOnce(rpt::prepare(report));
    return true;
}

// Prepared, titled with the title label's caption and handed to the preview
// window on the layout's own paper.
void previewTitled(rpt::Report& report, const QString& reportName, const QString& titleLabel) {
    // The title is set before the choice, so the direct print and the preview both carry it. The
    // preview gets an empty paper name, while the stocktaking sheet passes "A4".
    report.title = captionOf(report, titleLabel);
    if (!printedAtOnce(report))
        TMVars::PreviewReport(rpt::prepare(report), QString(), reportName);
}

} // namespace directprints_detail

namespace detail = directprints_detail;

void ArrangeStockCheckColumns(rpt::Report& report, bool byBatch, bool withValidity) {
    // ItemNamed returns references, so the moves below change the layout's own items.
    rpt::ItemBase& batchTitle = steps::ItemNamed(report, QStringLiteral("lBatch_NoTitle"));
    rpt::ItemBase& batch = steps::ItemNamed(report, QStringLiteral("lBatch_No"));
    rpt::ItemBase& validTitle = steps::ItemNamed(report, QStringLiteral("lValid_DateTitle"));
    rpt::ItemBase& valid = steps::ItemNamed(report, QStringLiteral("lValid_Date"));
    rpt::ItemBase& remarkTitle = steps::ItemNamed(report, QStringLiteral("lRow_RemarkTitle"));
    rpt::ItemBase& remark = steps::ItemNamed(report, QStringLiteral("lRow_Remark"));
    // Every move is measured from where the design puts the columns. The
    // heads keep their places over their cells, and a column that takes a
    // dropped column's place takes its room too, so the table keeps its
    // width and has no hole.
    const double batchTitleLeft = batchTitle.left;
    const double batchLeft = batch.left;
    const double validLeft = valid.left;
    // The remark title keeps this offset from its cell wherever the cell moves.
    const double remarkTitleOffset = remarkTitle.left - remark.left;
    // tableRight and titleRight are fixed right edges: a moved remark column is stretched back out
    // to them.
    const double tableRight = remark.left + remark.width;
    const double titleRight = remarkTitle.left + remarkTitle.width;

    // Neither column shown: the remark column starts where the batch column did. Batch shown
    // without validity: it starts where validity did. Validity shown: it stays put. Example: batch
    // at 400, validity at 480, remark at 560 with width 100 gives tableRight 660; with neither
    // column, the remark ends at left 400, width 260.
    if (!byBatch && !withValidity) {
        remark.left = batchLeft;
        remarkTitle.left = batchLeft + remarkTitleOffset;
    } else if (!withValidity) {
        remark.left = validLeft;
        remarkTitle.left = validLeft + remarkTitleOffset;
    }
    // This runs in every case; when the remark column did not move, it gives back its designed
    // width.
    remark.width = tableRight - remark.left;
    remarkTitle.width = titleRight - remarkTitle.left;
    if (!byBatch) {
        if (withValidity) {
            // The validity column widens over the batch column's room.
            valid.width += valid.left - batchLeft;
            validTitle.width += validTitle.left - batchTitleLeft;
            valid.left = batchLeft;
            validTitle.left = batchTitleLeft;
        }
        // The column's two shapes go off the page with its cell and title, so no rule is left
        // drawn where the column was.
        for (const char* name : {"lBatch_No", "lBatch_NoTitle", "QRShape161", "QRShape154"})
            steps::MoveOffPage(report, QLatin1String(name));
    }
    if (!withValidity)
        for (const char* name : {"lValid_Date", "lValid_DateTitle", "QRShape152", "QRShape160"})
            steps::MoveOffPage(report, QLatin1String(name));
}

void PrintStockCheckList(const PrintCall& call) {
    // The ProgressRun object lives until the routine returns, on every path, including the early
    // returns.
    TDBVar::StepProgress(30);
    const TDBVar::ProgressRun progress;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut_F"));
    // Without a form, or when the query fails to open, the routine ends with nothing printed.
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQueryCheck"));
    if (!steps::OpenQuery(lines,
                          StockCheckListSql(call.billNo, detail::unitId(), isOn(TSysPara.ChkListHideCN0))))
        return;
    // count is used again below to page the form.
    const int count = lines.recordCount();
    if (count == 0)
        return;

    rpt::Report& report = form->report(detail::stockCheckReport);
    detail::setHeader(report, QStringLiteral("lStorePos_Name"), QStringLiteral("仓库："), lines,
                      QStringLiteral("StorePos_Name"));
    detail::setHeader(report, QStringLiteral("lChk_Date"), QStringLiteral("盘点日期："), lines,
                      QStringLiteral("Chk_Date"));
    detail::setHeader(report, QStringLiteral("lChk_No"), QStringLiteral("盘点单号："), lines,
                      QStringLiteral("Chk_No"));
    detail::setHeader(report, QStringLiteral("lChk_Man"), QStringLiteral("经手人："), lines,
                      QStringLiteral("Chk_Man"));
    detail::setHeader(report, QStringLiteral("lRemark"), QStringLiteral("备注："), lines,
                      QStringLiteral("Remark"));
    // The footer repeats the signers on the pages before the last; it reads
    // as the summary does.
    detail::setText(report, QStringLiteral("QRLabel206"),
                    detail::captionOf(report, QStringLiteral("lChk_Man")));
    detail::setText(report, QStringLiteral("QRLabel207"),
                    detail::captionOf(report, QStringLiteral("lRemark")));
    // The two TSysPara switches decide which optional columns stay.
    ArrangeStockCheckColumns(report, isOn(TSysPara.ListByBatNo), isOn(TSysPara.ChkValidDate));

    // The same 17 rows per page are given both to the form's paging and to the report.
    steps::PageByRows(*form, count, stockCheckRows);
    report.rowsPerPage = stockCheckRows;
    report.title = QStringLiteral("盘点清单");
    // A direct print ends the routine. Otherwise, with PF4 off, the form's own preview is used;
    // with PF4 on, the report is prepared and previewed on "A4".
    if (detail::printedAtOnce(report))
        return;
    if (!isOn(TSysPara.PF4)) {
        form->preview(detail::stockCheckReport);
        return;
    }
    TMVars::PreviewReport(rpt::prepare(report), QStringLiteral("A4"), detail::stockCheckReport);
}

void PrintCarPreOrder(const PrintCall& call) {
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQRCarFix_F"));
    if (!form)
        return;
    // A standalone dataset on the shared connection, not a form query; its values reach the layout
    // only as label captions.
    db::Dataset order(TMVars::state().Connection);
    if (!steps::OpenQuery(order, CarPreOrderSql(call.firstText, call.billNo, detail::unitId())))
        return;
    rpt::Report& report = form->report(detail::carPreReport);
    // text goes through HeaderText; value passes the first row's raw value to the number
    // formatters, or an invalid QVariant when there is no row.
    const auto text = [&order](const char* column) {
        return steps::HeaderText(order, QLatin1String(column));
    };
    const auto value = [&order](const char* column) {
        return detail::firstValue(order, QLatin1String(column));
    };
    const auto set = [&report](const char* label, const QString& caption) {
        detail::setText(report, QLatin1String(label), caption);
    };
    set("lTitleCarPre", detail::unitName() + QStringLiteral("车辆订购单"));
    set("lCarPre_No", QStringLiteral("订购单号：") + text("CarPre_No"));
    set("lCarPre_Date", QStringLiteral("订购日期：") + text("CarPre_Date"));
    set("lBuy_Name", text("Buy_Name"));
    set("lPrePay_Amt", TMVars::FormatAmount(value("PrePay_Amt")));
    set("lPre_Num", TMVars::FormatQuantity(value("Pre_Num")));
    set("lUnitPrice", TMVars::FormatAmount(value("UnitPrice")));
    set("lCarPre_Type", text("Car_Type"));
    set("lCar_Status", text("Car_Status"));
    set("lPlate_Name", text("Plate_Name"));
    set("lPlate_Fee", TMVars::FormatAmount(value("Plate_Fee")));
    set("lAll_Amt", TMVars::AmountInChineseCapitals(value("All_Amt")) + QStringLiteral("  ￥") +
                        TMVars::FormatAmountGrouped(value("All_Amt")));
    set("lTelCarPre", QStringLiteral("车主电话：") + text("Tel"));
    set("lIDNo", QStringLiteral("身份证号：") + text("IDNo"));
    set("lPick_Date", QStringLiteral("提货日期：") + text("Pick_Date"));
    set("lAddr", QStringLiteral("现住址：") + text("Addr"));
    set("lContent", QStringLiteral("补充内容：") + text("Content"));
    set("lStatement", QStringLiteral("声明：") + text("Statement"));
    set("lBuySign_Name", QStringLiteral("购车人签字：") + text("BuySign_Name"));
    set("lBuySign_Date", QStringLiteral("签字日期：") + text("BuySign_Date"));
    set("lCom_Name", detail::unitName());
    set("lComSign_Date", QStringLiteral("签字日期：") + text("ComSign_Date"));
    // The title is the caption set just above: the unit's name followed by the order title.
    report.title = detail::captionOf(report, QStringLiteral("lTitleCarPre"));
    if (!detail::printedAtOnce(report))
        form->preview(detail::carPreReport);
}

void PrintQuotationPriceList(const PrintCall& call) {
    // Without right "BV", nothing is printed.
    if (!steps::CheckRight(QStringLiteral("BV")))
        return;
    // Set for this print and left so until the next print job sets it.
    TPrnInfor.NoPrice = !TsOperator.P2;
    // The same form class as the purchase order, but a different layout and query.
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut3_F"));
    if (!form)
        return;
    db::Dataset& lines = form->query(QStringLiteral("ADOQOut1"));
    if (!steps::OpenQuery(lines, QuotationPriceListSql(call.firstText, call.billNo, detail::unitId())))
        return;
    rpt::Report& report = form->report(detail::priceListReport);
    detail::setHeader(report, QStringLiteral("lClientName"), QStringLiteral("客户名称："), lines,
                      QStringLiteral("Client_Name"));
    detail::setHeader(report, QStringLiteral("lPrice_Date"), QStringLiteral("报价日期："), lines,
                      QStringLiteral("Price_Date"));
    detail::setHeader(report, QStringLiteral("lPrice_No"), QStringLiteral("报价单号："), lines,
                      QStringLiteral("Price_No"));
    detail::setText(report, QStringLiteral("lTitleOut21"), detail::unitName() + QStringLiteral("价目表"));

    // A failed company or client query ends the print after some labels are already filled;
    // nothing is printed or previewed.
    db::Dataset company(TMVars::state().Connection);
    if (!steps::OpenQuery(company, QuotationCompanySql(detail::unitId())))
        return;
    static const detail::BlockLine companyLines[] = {
        {"lPost_Addr1", "地址：", "Post_Addr"},
        {"lPostNo1", "邮编：", "PostNo"},
        {"lTel1", "电话：", "Tel"},
        {"lFax11", "传真：", "Fax"},
        {"lWeb_Addr1", "网址： ", "Web_Addr"},
        {"lE_Mail1", "E_Mail： ", "E_Mail"},
    };
    detail::setBlock(report, company, companyLines);

    db::Dataset client(TMVars::state().Connection);
    // The client is looked up by the Client_ID2 text of the lines, through the same HeaderText
    // used for the labels.
    const QString clientId = steps::HeaderText(lines, QStringLiteral("Client_ID2"));
    if (!steps::OpenQuery(client, QuotationClientSql(detail::unitId(), clientId)))
        return;
    detail::setHeader(report, QStringLiteral("lClientFax2"), QStringLiteral("To： "), client,
                      QStringLiteral("Fax"));
    detail::setText(report, QStringLiteral("llinkMan_Name2"),
                    QStringLiteral("  ") + steps::HeaderText(client, QStringLiteral("linkMan_Name")) +
                        QStringLiteral("  收"));
    // The lines are put back on their first record before the report is prepared.
    lines.first();
    detail::previewTitled(report, detail::priceListReport, QStringLiteral("lTitleOut21"));
}

void PrintPurchaseOrder(const PrintCall& call) {
    // Without right "BS", nothing is printed.
    if (!steps::CheckRight(QStringLiteral("BS")))
        return;
    // Set for this print and left so until the next print job sets it.
    TPrnInfor.NoPrice = !TsOperator.P1;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut3_F"));
    if (!form)
        return;
    // The lines come from the form's own query, so the layout's data fields read them.
    db::Dataset& lines = form->query(QStringLiteral("QaIndent"));
    if (!steps::OpenQuery(lines, PurchaseOrderSql(call.firstText, call.billNo, detail::unitId())))
        return;
    rpt::Report& report = form->report(detail::purchaseOrderReport);
    detail::setHeader(report, QStringLiteral("lSupplierCom"), QStringLiteral("供货单位："), lines,
                      QStringLiteral("SupplierCom_Name"));
    detail::setHeader(report, QStringLiteral("lDeliver_Date"), QStringLiteral("交货日期："), lines,
                      QStringLiteral("Deliver_Date"));
    detail::setHeader(report, QStringLiteral("lInDent_No"), QStringLiteral("订单号："), lines,
                      QStringLiteral("InDent_No"));

    db::Dataset unit(TMVars::state().Connection);
    if (!steps::OpenQuery(unit, PurchaseOrderUnitSql(detail::unitId())))
        return;
    static const detail::BlockLine unitLines[] = {
        {"lComUnit_Name2", "订货单位：", "ComUnit_Name"},
        {"lPost_Addr2", "地址：", "Post_Addr"},
        {"lPostNo2", "邮编：", "PostNo"},
        {"lTel2", "电话：", "Tel"},
        {"lFax12", "传真：", "Fax"},
        {"lE_Mail2", "E_Mail： ", "E_Mail"},
        {"lWeb_Addr2", "网址： ", "Web_Addr"},
    };
    detail::setBlock(report, unit, unitLines);

    // The code column shows the goods' own code or the maker's code when the
    // parameter asks for it, else the goods id of the design.
    const QString codeColumn = TSysPara.IndentPrnNo.trimmed();
    if (codeColumn == QLatin1String("2") || codeColumn == QLatin1String("3")) {
        const bool own = codeColumn == QLatin1String("2");
        detail::setText(report, QStringLiteral("QRLabel40"),
                        own ? QStringLiteral("自设编号") : QStringLiteral("原厂编号"));
        // The caption and the data field change together, so the column head names what the cells
        // show.
        report.find<rpt::DataText>(QStringLiteral("QRDBText18")).dataField =
            own ? QStringLiteral("SelfDef_No") : QStringLiteral("Factory_Code");
    }
    lines.first();
    detail::previewTitled(report, detail::purchaseOrderReport, QStringLiteral("lTitel1"));
}

// The entry names keep the "TDBVar." prefix that callers look them up by.
void RegisterDirectPrints() {
    routines().add(QStringLiteral("TDBVar.PrintStockCheckList"), PrintStockCheckList);
    routines().add(QStringLiteral("TDBVar.PrintCarPreOrder"), PrintCarPreOrder);
    routines().add(QStringLiteral("TDBVar.PrintQuotationPriceList"), PrintQuotationPriceList);
    routines().add(QStringLiteral("TDBVar.PrintPurchaseOrder"), PrintPurchaseOrder);
}

} // namespace printing::directprints
