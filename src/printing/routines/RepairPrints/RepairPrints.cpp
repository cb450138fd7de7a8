/*
 * Fills and closes the repair prints of one order: the order sheet, two commission layouts and the
 * outside work order. Each routine checks the "BW" right and opens the order query on a layout
 * form through openOrder. It then resolves the order's numeric id and opens that routine's item
 * query, which stays closed when there is no id. Next it writes captions from the order row, the
 * company row and the print options, optionally removes the work-fee column, sizes continuous
 * paper and hands the form to a closing step. The vehicle commission picks the truck or the car
 * layout table from the client type text.
 */
#include "printing/routines/RepairPrints/RepairPrints.h"

#include "core/records/DBVarState.h"
#include "core/sql/SqlExec.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DisplayFormats.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/RepairPrints/RepairPrintsSql.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <variant>
#include <vector>

namespace printing {

namespace repairprints {

namespace steps = FillerSteps;

// Every routine checks this right before it creates a form; without it the routine returns and
// prints nothing.
const QString repairRight = QStringLiteral("BW");
const QString carFixForm = QStringLiteral("TQRCarFix_F");
const QString carFix1Form = QStringLiteral("TQRCarFix1_F");
const QString orderQuery = QStringLiteral("QCarFix");
const QString truckMark = QStringLiteral("大车");
// Boxes lCheckBox1 to lCheckBox34 are marked, box k taking the FollowSlave character at position
// k-1.
constexpr int attachmentChecks = 34;
// Passed unchanged to SetContinuousLength by every continuous print here.
constexpr int continuousConstant = 8;

// Every statement in this file is scoped to this company unit.
QString unitId() {
    return TDBVar::state().CurComUnit_ID;
}

// The order's internal id, or empty when the unit has no order of that
// number: the id is a whole number, and an empty one must not reach a
// statement that compares it with the numeric key.
QString orderId(const QString& fixNo) {
    const QString id = TMVars::QueryScalarText(RepairOrderIdSql(unitId(), fixNo));
    bool whole = false;
    // An empty result or text such as "12a" leaves whole false, so empty is returned; "1024" comes
    // back as it is.
    id.toLongLong(&whole);
    return whole ? id : QString();
}

// Opens the order's items on the query. Without an order the query stays
// closed and the layout prints its captions over an empty item table.
bool openItems(db::Dataset& items, const QString& fixId, const QString& sql) {
    // Returning true lets the caller go on printing, and rowsOf later counts the closed query as 0
    // rows.
    if (fixId.isEmpty())
        return true;
    if (!steps::OpenQuery(items, sql))
        return false;
    // Positions the query on its first row before the layout reads it.
    items.first();
    return true;
}

// The form with the order of that number opened on its order query; null
// when the form is missing or the query fails.
std::unique_ptr<LayoutForm> openOrder(const QString& formClass, const PrintCall& call) {
    std::unique_ptr<LayoutForm> form = steps::CreateForm(formClass);
    if (!form)
        return nullptr;
    db::Dataset& order = form->query(orderQuery);
    // The order statement takes the call's first text and bill number. On failure the form is
    // dropped here and the caller prints nothing.
    if (!steps::OpenQuery(order, RepairOrderSql(call.firstText, call.billNo, unitId())))
        return nullptr;
    order.first();
    return form;
}

// An index past the end gives empty text, so an empty company row still prints bare prefixes such
// as "地址：".
QString at(const QStringList& row, int index) {
    return index < row.size() ? row.at(index) : QString();
}

QString dateAlone(const db::Dataset& order, const QString& column) {
    if (order.recordCount() == 0)
        return {};
    const QVariant value = order.valueAt(0, order.fieldIndex(column));
    // Only the date part is kept, as yyyy-MM-dd, and the time of day is dropped; a null column or
    // an empty order gives empty text.
    return value.isNull() ? QString() : value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

QString mileage(const db::Dataset& order, const QString& unit) {
    const QVariant km =
        order.recordCount() > 0 ? order.valueAt(0, order.fieldIndex(QStringLiteral("Car_KM"))) : QVariant();
    // With no order row, a null value goes to FormatQuantity. The unit is appended directly, so
    // the truck layout's "  KM" carries its own spacing.
    return TMVars::FormatQuantity(km) + unit;
}

// A cell's text: a label's caption, or the whole text of a cell the layout
// holds as rich text (a remark or a note may take several lines).
void setCell(rpt::Report& report, const QString& name, const QString& text) {
    // Rich text is searched first across all bands, and the first one with the name wins. Only
    // when none matches does the name go to SetCaption as a label.
    for (rpt::Band& band : report.bands)
        for (rpt::Item& item : band.items)
            if (auto* rich = std::get_if<rpt::RichText>(&item); rich && rich->name == name) {
                rich->text = text;
                return;
            }
    steps::SetCaption(report, name, text);
}

// Each cell gets the plain value of the order's column.
void fillCells(rpt::Report& report, const db::Dataset& order,
               const std::vector<std::pair<QString, QString>>& labelColumns) {
    // Labels are filled in the vector's order, each through setCell, so a rich-text cell of that
    // name takes the text instead of a label.
    for (const auto& [label, column] : labelColumns)
        setCell(report, label, steps::HeaderText(order, column));
}

void setTail(rpt::Report& report, const QString& richTextName, const PrintOptions& options) {
    // The layout's own tail text is cleared, so only the eTail option prints, as one line.
    rpt::RichText& tail = report.find<rpt::RichText>(richTextName);
    tail.text.clear();
    tail.addLine(options.text(QStringLiteral("eTail")));
}

bool printsWorkFee(const PrintOptions& options) {
    const QString box = QStringLiteral("cbPrnWorkFee");
    // A box the options do not show counts as unticked even if its stored state is checked.
    return options.shown(box) && options.checked(box);
}

QString workFeeTotal(const QString& fixId) {
    // Without an order id no query runs, and the empty sum goes to both formatters. The result
    // reads "维修费合计：" plus the grouped amount plus " 大写：" plus the Chinese capitals.
    const QString sum =
        fixId.isEmpty() ? QString() : TMVars::QueryScalarText(RepairWorkFeeSumSql(fixId, unitId()));
    return QStringLiteral("维修费合计：") + TMVars::FormatAmountGrouped(sum) + QStringLiteral(" 大写：") +
           TMVars::AmountInChineseCapitals(sum);
}

// Continuous paper: the page as long as the bands print, the band after the
// items printing once after the last one.
void setContinuous(rpt::Report& report, const PrintOptions& options, int items, const QString& detailBand,
                   const QStringList& otherBands, const QString& summaryBand) {
    // With cbLinkPage unticked, the layout keeps its own page length and bands.
    if (!options.checked(QStringLiteral("cbLinkPage")))
        return;
    steps::SetContinuousLength(report, items, detailBand, otherBands, continuousConstant);
    // Only a named band is turned into a summary; repairOrder passes none.
    if (!summaryBand.isEmpty())
        steps::TurnIntoSummary(report, summaryBand);
}

int rowsOf(const db::Dataset& items) {
    // A query that openItems left closed counts as no rows.
    return items.isOpen() ? items.recordCount() : 0;
}

// One of the two vehicle commissions: its labels, its item query, its
// moves without the work fee and its bands.
struct VehicleLayout {
    // Name of the report on the form that this layout fills.
    QString report;
    // Name of the form query that the item rows are opened on.
    QString itemsQuery;
    std::vector<std::pair<QString, QString>> cells; // label, column
    // Label that gets the mileage text.
    QString mileage;
    // Appended to the mileage; the truck form puts two spaces before KM.
    QString mileageUnit;
    QString arrival;
    QString companyAddr;
    QString companyTel;
    QString companyFax;
    QString title;
    // Appended to the unit name to make the title caption.
    QString titleText;
    QString reportMark;
    QString tail;
    QString feeSum;
    // Without the work fee: each item moves to the left of an anchor plus an
    // offset (read before the anchor moves out), then the others move out.
    struct Move {
        QString item;
        QString anchor;
        double offset;
    };
    // The anchors are also in outWithoutFee, so these moves must run first.
    std::vector<Move> movesWithoutFee;
    QStringList outWithoutFee;
    QString detailBand;
    QStringList otherBands;
    QString summaryBand;
    // Only the car layout has the inner-face cell and the accessory check boxes.
    bool accessories;
};

const VehicleLayout& truckLayout() {
    // Built once on the first call and returned by reference. Its summary band QRBand3 is also one
    // of the other bands that continuous paper counts.
    static const VehicleLayout layout{
        .report = QStringLiteral("QuickRepWTS_D"),
        .itemsQuery = QStringLiteral("QbCarSubFix_D"),
        .cells = {{QStringLiteral("lGetCar_Man1"), QStringLiteral("GetCar_Man")},
                  {QStringLiteral("lPost_Addr"), QStringLiteral("Post_Addr")},
                  {QStringLiteral("lSendCar_Man1"), QStringLiteral("SendCar_Man")},
                  {QStringLiteral("lTel"), QStringLiteral("Tel")},
                  {QStringLiteral("lWork_Man1"), QStringLiteral("Work_Man")},
                  {QStringLiteral("lCar_No"), QStringLiteral("Car_No")},
                  {QStringLiteral("lCar_Type"), QStringLiteral("Car_Type")},
                  {QStringLiteral("lSend_Man1"), QStringLiteral("Send_Man")},
                  {QStringLiteral("lFix_No"), QStringLiteral("Fix_No")},
                  {QStringLiteral("lRemark"), QStringLiteral("Remark")},
                  {QStringLiteral("lGoCar_Date"), QStringLiteral("GoCar_Date")},
                  {QStringLiteral("lReturn_Date"), QStringLiteral("Return_Date")},
                  {QStringLiteral("lFixMode_Name1"), QStringLiteral("FixMode_Name")}},
        .mileage = QStringLiteral("lCar_KM1"),
        .mileageUnit = QStringLiteral("  KM"),
        .arrival = QStringLiteral("lUpCar_Date1"),
        .companyAddr = QStringLiteral("lPost_Addr3"),
        .companyTel = QStringLiteral("lService_Tel1"),
        .companyFax = QStringLiteral("lFax1"),
        .title = QStringLiteral("lTitle"),
        .titleText = QStringLiteral("(卡车维修委托书)"),
        .reportMark = QStringLiteral("lWWW"),
        .tail = QStringLiteral("lTailD"),
        .feeSum = QStringLiteral("lWorkFeeSum_D"),
        .movesWithoutFee = {{QStringLiteral("QRLabel44"), QStringLiteral("QRShape22"), -10},
                            {QStringLiteral("QRDBText8"), QStringLiteral("QRShape5"), 2}},
        .outWithoutFee = {QStringLiteral("QRDBText11"), QStringLiteral("QRLabel3"),
                          QStringLiteral("QRShape6"), QStringLiteral("lWorkFeeSum_D"),
                          QStringLiteral("QRShape22")},
        .detailBand = QStringLiteral("QRBand2"),
        .otherBands = {QStringLiteral("QRBand1"), QStringLiteral("QRBand4"), QStringLiteral("QRBand3")},
        .summaryBand = QStringLiteral("QRBand3"),
        .accessories = false,
    };
    return layout;
}

const VehicleLayout& carLayout() {
    // Same shape as the truck table, with the car form's label names and accessories switched on.
    static const VehicleLayout layout{
        .report = QStringLiteral("QuickRepWTS_X"),
        .itemsQuery = QStringLiteral("QbCarSubFix_X"),
        .cells = {{QStringLiteral("lGetCar_Man"), QStringLiteral("GetCar_Man")},
                  {QStringLiteral("lPost_Addr2"), QStringLiteral("Post_Addr")},
                  {QStringLiteral("lSendCar_Man"), QStringLiteral("SendCar_Man")},
                  {QStringLiteral("lTel1"), QStringLiteral("Tel")},
                  {QStringLiteral("lWork_Man"), QStringLiteral("Work_Man")},
                  {QStringLiteral("lCar_No1"), QStringLiteral("Car_No")},
                  {QStringLiteral("lCar_Type1"), QStringLiteral("Car_Type")},
                  {QStringLiteral("lSend_Man"), QStringLiteral("Send_Man")},
                  {QStringLiteral("lFix_No1"), QStringLiteral("Fix_No")},
                  {QStringLiteral("lCar_Color"), QStringLiteral("Car_Color")},
                  {QStringLiteral("lGoCar_Date1"), QStringLiteral("GoCar_Date")},
                  {QStringLiteral("lEngine_No"), QStringLiteral("Engine_No")},
                  {QStringLiteral("lVIN_No"), QStringLiteral("VIN_No")},
                  {QStringLiteral("lLive_Oil"), QStringLiteral("Live_Oil")},
                  {QStringLiteral("lFixMode_Name"), QStringLiteral("FixMode_Name")}},
        .mileage = QStringLiteral("lCar_KM"),
        .mileageUnit = QStringLiteral("KM"),
        .arrival = QStringLiteral("lUpCar_Date"),
        .companyAddr = QStringLiteral("lPost_Addr1"),
        .companyTel = QStringLiteral("lService_Tel"),
        .companyFax = QStringLiteral("lFax"),
        .title = QStringLiteral("lTitle1"),
        .titleText = QStringLiteral("(机动车维修委托书)"),
        .reportMark = QStringLiteral("lWWW1"),
        .tail = QStringLiteral("lTail3"),
        .feeSum = QStringLiteral("lWorkFeeSum_X"),
        .movesWithoutFee = {{QStringLiteral("QRLabel91"), QStringLiteral("QRShape107"), 0},
                            {QStringLiteral("QRDBText4"), QStringLiteral("QRShape106"), 2}},
        .outWithoutFee = {QStringLiteral("lWorkFeeSum_X"), QStringLiteral("QRDBText12"),
                          QStringLiteral("QRLabel4"), QStringLiteral("QRShape84"),
                          QStringLiteral("QRShape107")},
        .detailBand = QStringLiteral("DetailBand2"),
        .otherBands = {QStringLiteral("PageHeaderBand1"), QStringLiteral("TitleBand1"),
                       QStringLiteral("SummaryBand1")},
        .summaryBand = QStringLiteral("SummaryBand1"),
        .accessories = true,
    };
    return layout;
}

} // namespace repairprints

namespace repairprints {

void MarkAttachmentCheck(rpt::Label& label, const QString& followSlave) {
    // Each box starts as "X" and becomes "O" only when its accessory's flag is '1'.
    label.caption = QStringLiteral("X");
    // "lCheckBox" is nine characters; the accessory's number follows.
    bool isNumber = false;
    // For "lCheckBox12", mid(9) gives "12", so k is 12 and followSlave's twelfth character (index
    // 11) decides the mark.
    const int k = label.name.mid(9).toInt(&isNumber);
    // A FollowSlave shorter than k, or a name with no number after the prefix, leaves the box at
    // "X".
    if (isNumber && k >= 1 && followSlave.size() >= k && followSlave.at(k - 1) == QLatin1Char('1'))
        label.caption = QStringLiteral("O");
}

void MarkAttachmentChecks(rpt::Report& report, const QString& followSlave) {
    // Boxes 1 to 34 are looked up by name, so each of those labels is expected on the report.
    for (int k = 1; k <= attachmentChecks; ++k)
        MarkAttachmentCheck(report.find<rpt::Label>(QStringLiteral("lCheckBox") + QString::number(k)),
                            followSlave);
}

QString ArrivalTime(const db::Dataset& order) {
    if (order.recordCount() == 0)
        return {};
    const QVariant entered = order.valueAt(0, order.fieldIndex(QStringLiteral("Input_Date")));
    // The date comes from UpCar_Date and the HH:mm time from Input_Date, giving "yyyy-MM-dd
    // HH:mm". A null Input_Date leaves the date followed by a lone space.
    return dateAlone(order, QStringLiteral("UpCar_Date")) + QStringLiteral(" ") +
           (entered.isNull() ? QString() : entered.toDateTime().toString(QStringLiteral("HH:mm")));
}

void repairOrder(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(repairRight))
        return;
    // The order query must be open before any caption reads from it below.
    std::unique_ptr<LayoutForm> form = openOrder(carFixForm, call);
    if (!form)
        return;
    const QString fixId = orderId(call.billNo);
    // A local dataset that no layout item is bound to; its rows reach the print only through the
    // rich text built below.
    db::Dataset names;
    if (!openItems(names, fixId, RepairItemNamesSql(fixId, unitId())))
        return;
    const QString reportName = QStringLiteral("QuickRepFix");
    rpt::Report& report = form->report(reportName);
    const db::Dataset& order = form->query(orderQuery);

    steps::SetCaption(report, QStringLiteral("lUpCar_Date1"), ArrivalTime(order));
    // Indices 0, 2 and 1 follow the select order of RepairOrderComUnitSql: address, telephone,
    // mobile.
    const QStringList company = TMVars::QueryRow(RepairOrderComUnitSql(unitId()));
    steps::SetCaption(report, QStringLiteral("lPost_Addr"), QStringLiteral("地址：") + at(company, 0));
    steps::SetCaption(report, QStringLiteral("lService_Tel2"), QStringLiteral("电话：") + at(company, 2));
    steps::SetCaption(report, QStringLiteral("lMobile"), QStringLiteral("手机：") + at(company, 1));
    // The title is the current unit's name followed by the eTitleCarFix option text.
    steps::SetCaption(report, QStringLiteral("lTitle"),
                      TDBVar::state().CurComUnit_Name + options.text(QStringLiteral("eTitleCarFix")));
    setTail(report, QStringLiteral("lTail1"), options);
    steps::SetReportMark(report, QStringLiteral("lWWW"));

    // The box shows the reported items alone, one a line.
    QStringList lines;
    const int name = names.fieldIndex(QStringLiteral("Material_Name"));
    // With no open query the loop runs zero times and the box is left empty.
    for (int row = 0; row < rowsOf(names); ++row)
        lines << names.textAt(row, name).trimmed();
    report.find<rpt::RichText>(QStringLiteral("QRRichTextFix_Item")).text = lines.join(QLatin1Char('\n'));

    // The order has no item rows: its header and its one body band are the
    // page, counted as a "detail" band of no lines.
    setContinuous(report, options, 0, QStringLiteral("QRBand6"), {QStringLiteral("TitleBand1")}, QString());
    // Closing receives the title label's name together with the report.
    steps::ClosePreparedPlain(*form, reportName, QStringLiteral("lTitle"), options);
}

void repairCommission(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(repairRight))
        return;
    // The order id is taken from the call's bill number, the same number openOrder uses.
    const QString fixId = orderId(call.billNo);
    std::unique_ptr<LayoutForm> form = openOrder(carFixForm, call);
    if (!form)
        return;
    db::Dataset& items = form->query(QStringLiteral("QbCarSubFix"));
    if (!openItems(items, fixId, RepairItemsSql(fixId, unitId())))
        return;
    const QString reportName = QStringLiteral("QuickRepWTS");
    rpt::Report& report = form->report(reportName);
    const db::Dataset& order = form->query(orderQuery);

    fillCells(report, order,
              {{QStringLiteral("lCarCom_Name"), QStringLiteral("CarCom_Name")},
               {QStringLiteral("lPost_Addr2"), QStringLiteral("Post_Addr")},
               {QStringLiteral("lGetCar_Man"), QStringLiteral("GetCar_Man")},
               {QStringLiteral("lMobile2"), QStringLiteral("Mobile")},
               {QStringLiteral("lTel1"), QStringLiteral("Tel")},
               {QStringLiteral("lWork_Man"), QStringLiteral("Work_Man")},
               {QStringLiteral("lCar_No1"), QStringLiteral("Car_No")},
               {QStringLiteral("lCar_Type1"), QStringLiteral("Car_Type")},
               {QStringLiteral("lSend_Man"), QStringLiteral("Send_Man")},
               {QStringLiteral("lFix_No1"), QStringLiteral("Fix_No")},
               {QStringLiteral("lFixYear_No"), QStringLiteral("FixYear_No")}});
    // Here the unit has no leading spaces, unlike the truck layout.
    steps::SetCaption(report, QStringLiteral("lCar_KM"), mileage(order, QStringLiteral("KM")));
    steps::SetCaption(report, QStringLiteral("lUpCar_Date"), ArrivalTime(order));

    // Indices 0, 4, 5, 2 and 1 follow RepairCommissionComUnitSql's select order; index 1 is
    // printed under "传真：" on lMobile1.
    const QStringList company = TMVars::QueryRow(RepairCommissionComUnitSql(unitId()));
    steps::SetCaption(report, QStringLiteral("lPost_Addr1"), QStringLiteral("地址：") + at(company, 0));
    steps::SetCaption(report, QStringLiteral("lWeb_Addr"), QStringLiteral("网址：") + at(company, 4));
    steps::SetCaption(report, QStringLiteral("lE_Mail"), QStringLiteral("E-mail：") + at(company, 5));
    steps::SetCaption(report, QStringLiteral("lService_Tel"), QStringLiteral("电话：") + at(company, 2));
    steps::SetCaption(report, QStringLiteral("lMobile1"), QStringLiteral("传真：") + at(company, 1));
    steps::SetCaption(report, QStringLiteral("lTitle1"),
                      TDBVar::state().CurComUnit_Name + options.text(QStringLiteral("eTitleCarFix")));
    steps::SetReportMark(report, QStringLiteral("lWWW2"));
    setTail(report, QStringLiteral("lTail2"), options);

    // With the fee shown, only the total label changes and the fee column stays where the layout
    // puts it.
    if (printsWorkFee(options)) {
        steps::SetCaption(report, QStringLiteral("lWork_FeeSum"), workFeeTotal(fixId));
    } else {
        for (const QString& name :
             {QStringLiteral("QRLabel47"), QStringLiteral("QRDBText16"), QStringLiteral("QRShape64"),
              QStringLiteral("QRShape43"), QStringLiteral("lWork_FeeSum")})
            steps::MoveOffPage(report, name);
        // The remark column takes the fee column's place, and the tail the
        // total's line.
        steps::ItemNamed(report, QStringLiteral("QRLabel26")).left = 550;
        steps::ItemNamed(report, QStringLiteral("QRDBText15")).left = 489;
        rpt::ItemBase& tail = steps::ItemNamed(report, QStringLiteral("lTail2"));
        // Moving the tail up 17 and growing it by 17 keeps its bottom edge: a top of 100 and a
        // height of 40 become 83 and 57, still ending at 140.
        tail.top -= 17;
        tail.height += 17;
    }

    // PageFooterBand1 is counted among the other bands and also turned into the summary that
    // prints after the last item.
    setContinuous(report, options, rowsOf(items), QStringLiteral("DetailBand1"),
                  {QStringLiteral("QRBand1"), QStringLiteral("QRBand2"), QStringLiteral("PageFooterBand1")},
                  QStringLiteral("PageFooterBand1"));
    steps::ClosePreparedPlain(*form, reportName, QStringLiteral("lTitle1"), options);
}

void vehicleRepairCommission(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(repairRight))
        return;
    std::unique_ptr<LayoutForm> form = openOrder(carFix1Form, call);
    if (!form)
        return;
    const QString fixId = orderId(call.billNo);
    // A client type containing "大车" selects the truck layout; any other text, or an empty result,
    // selects the car layout.
    const bool truck =
        TMVars::QueryScalarText(RepairClientTypeSql(unitId(), call.billNo)).contains(truckMark);
    const VehicleLayout& layout = truck ? truckLayout() : carLayout();
    // Each layout binds its items to its own query name, but both are filled by the same
    // RepairItemsSql statement.
    db::Dataset& items = form->query(layout.itemsQuery);
    if (!openItems(items, fixId, RepairItemsSql(fixId, unitId())))
        return;
    rpt::Report& report = form->report(layout.report);
    const db::Dataset& order = form->query(orderQuery);

    fillCells(report, order, layout.cells);
    steps::SetCaption(report, layout.mileage, mileage(order, layout.mileageUnit));
    steps::SetCaption(report, layout.arrival, ArrivalTime(order));
    // Only the car layout has these cells, so the truck form never looks them up.
    if (layout.accessories) {
        setCell(report, QStringLiteral("lInnerFace"), steps::HeaderText(order, QStringLiteral("InnerFace")));
        MarkAttachmentChecks(report, steps::HeaderText(order, QStringLiteral("FollowSlave")));
    }

    // Indices 0, 2 and 1 follow VehicleCommissionComUnitSql's select order.
    const QStringList company = TMVars::QueryRow(VehicleCommissionComUnitSql(unitId()));
    steps::SetCaption(report, layout.companyAddr, QStringLiteral("地址：") + at(company, 0));
    steps::SetCaption(report, layout.companyTel, QStringLiteral("电话：") + at(company, 2));
    steps::SetCaption(report, layout.companyFax, QStringLiteral("传真：") + at(company, 1));
    // The title suffix comes from the layout table, not from the eTitleCarFix option as in the
    // other prints.
    steps::SetCaption(report, layout.title, TDBVar::state().CurComUnit_Name + layout.titleText);
    steps::SetReportMark(report, layout.reportMark);
    setTail(report, layout.tail, options);

    if (printsWorkFee(options)) {
        steps::SetCaption(report, layout.feeSum, workFeeTotal(fixId));
    } else {
        for (const VehicleLayout::Move& move : layout.movesWithoutFee)
            steps::ItemNamed(report, move.item).left =
                steps::ItemNamed(report, move.anchor).left + move.offset;
        // This runs only after every move, because the anchors are in this list.
        for (const QString& name : layout.outWithoutFee)
            steps::MoveOffPage(report, name);
    }

    setContinuous(report, options, rowsOf(items), layout.detailBand, layout.otherBands, layout.summaryBand);
    // The title label passed to closing is the one this layout's title was written to.
    steps::ClosePreparedPlain(*form, layout.report, layout.title, options);
}

void outsideWorkOrder(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(repairRight))
        return;
    std::unique_ptr<LayoutForm> form = openOrder(carFix1Form, call);
    if (!form)
        return;
    const QString fixId = orderId(call.billNo);
    // This print reads the consigned-out items of the order rather than its repair items.
    db::Dataset& items = form->query(QStringLiteral("QSGD"));
    if (!openItems(items, fixId, RepairConsignedItemsSql(fixId, unitId())))
        return;
    const QString reportName = QStringLiteral("QuickRepSGD");
    rpt::Report& report = form->report(reportName);
    const db::Dataset& order = form->query(orderQuery);

    fillCells(report, order,
              {{QStringLiteral("lPost_Addr4"), QStringLiteral("Post_Addr")},
               {QStringLiteral("lSendCar_Man2"), QStringLiteral("SendCar_Man")},
               {QStringLiteral("lTel2"), QStringLiteral("Tel")},
               {QStringLiteral("lCar_No2"), QStringLiteral("Car_No")},
               {QStringLiteral("lCar_Type2"), QStringLiteral("Car_Type")},
               {QStringLiteral("lFix_No2"), QStringLiteral("Fix_No")}});
    // Date only, with no time of entry, unlike ArrivalTime on the commissions.
    steps::SetCaption(report, QStringLiteral("lUpCar_Date2"), dateAlone(order, QStringLiteral("UpCar_Date")));
    // The title is the option text alone, without the unit name that the other prints put in
    // front.
    steps::SetCaption(report, QStringLiteral("lTitle2"), options.text(QStringLiteral("eTitleCarFix")));
    steps::SetReportMark(report, QStringLiteral("lWWW2"));

    // PageFooterBand2 is counted among the other bands and also printed once after the last item.
    setContinuous(report, options, rowsOf(items), QStringLiteral("QRBand9"),
                  {QStringLiteral("QRBand5"), QStringLiteral("PageFooterBand2")},
                  QStringLiteral("PageFooterBand2"));
    // The work order keeps the paper of its layout.
    steps::ClosePlain(*form, reportName, options);
}

} // namespace repairprints

// These four wrappers are what the registration below exposes.
void PrintRepairOrder(const PrintCall& call) {
    repairprints::repairOrder(call);
}

void PrintRepairCommission(const PrintCall& call) {
    repairprints::repairCommission(call);
}

void PrintVehicleRepairCommission(const PrintCall& call) {
    repairprints::vehicleRepairCommission(call);
}

void PrintOutsideWorkOrder(const PrintCall& call) {
    repairprints::outsideWorkOrder(call);
}

void RegisterRepairPrints() {
    // The dispatcher finds each print by its string name, so these names must match what callers
    // send.
    routines().add(QStringLiteral("TDBVar.PrintRepairOrder"), PrintRepairOrder);
    routines().add(QStringLiteral("TDBVar.PrintRepairCommission"), PrintRepairCommission);
    routines().add(QStringLiteral("TDBVar.PrintVehicleRepairCommission"), PrintVehicleRepairCommission);
    routines().add(QStringLiteral("TDBVar.PrintOutsideWorkOrder"), PrintOutsideWorkOrder);
}

} // namespace printing
