/*
 * Fills and prints the settlement list and the three settlement sheets. Each print checks the
 * settlement right, creates its layout form and opens its detail queries on the settlement's rows,
 * or on the bill's outbound rows when the settlement has none. It then reads the head, signer,
 * car, amount and company rows one statement at a time through rowOf and writes them into named
 * captions. All three sheets run through printSheet and differ only through the SheetLayout table,
 * which gives each one its form class, report, item and band names. An empty item name makes setIf
 * skip that caption.
 */
#include "printing/routines/SettlePrints/SettlePrints.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/SettlePrints/SettlePrintsSql.h"
#include "printing/routines/StylePrints/StyleSteps.h"

#include <QDateTime>

#include <memory>

namespace printing {

namespace settleprints {

namespace steps = FillerSteps;

// The right that both printSheet and printList check before a form is created; without it they
// return and nothing prints.
const QString settleRight = QStringLiteral("B5");

// The text is trimmed, then tried against three timestamp formats and finally a bare date.
// "2024-05-01 09:30:00" matches the first format, and "2024-05-01" falls through to the date and
// becomes midnight. Any other text gives an invalid QDateTime.
QDateTime stampOf(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const char* format : {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-ddThh:mm:ss"}) {
        const QDateTime stamp = QDateTime::fromString(trimmed, QLatin1String(format));
        if (stamp.isValid())
            return stamp;
    }
    const QDate day = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return day.isValid() ? QDateTime(day, QTime(0, 0)) : QDateTime();
}

} // namespace settleprints

namespace settleprints {

// "2024-05-01 00:00:00" and "2024-05-01" both print as "2024-05-01". "2024-05-01 09:30:00" is not
// midnight, so it prints as the trimmed text, and so does text that parses as no date.
QString DateAsRead(const QString& text) {
    const QDateTime stamp = stampOf(text);
    if (stamp.isValid() && stamp.time() == QTime(0, 0))
        return stamp.date().toString(QStringLiteral("yyyy-MM-dd"));
    return text.trimmed();
}

// "2024-05-01 09:30:15.250" gives "2024-05-01" here and "09:30" from TimeOfDay; a bare date gives
// the time "00:00".
QString DayOf(const QString& text) {
    const QDateTime stamp = stampOf(text);
    return stamp.isValid() ? stamp.date().toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString TimeOfDay(const QString& text) {
    const QDateTime stamp = stampOf(text);
    return stamp.isValid() ? stamp.time().toString(QStringLiteral("HH:mm")) : QString();
}

// The value at `index` of a row read by QueryRow; empty past its end (no row).
QString at(const QStringList& row, int index) {
    // Callers read columns by their position, so a short or empty row leaves each later column as
    // empty text rather than reading past the end.
    return index < row.size() ? row.at(index) : QString();
}

// The row of the statement, read as TMVars::QueryRowToList reads it.
QStringList rowOf(const QString& sql) {
    // The statement's row is left in TMVars::state().RowValues, and that list is returned right
    // after the call that filled it.
    TMVars::QueryRowToList(sql);
    return TMVars::state().RowValues;
}

SettleBill billOf(const PrintCall& call) {
    // Pairs the call's number with the current unit id from TDBVar state and with whether
    // cbNotPrnClientPrice is checked.
    return {call.billNo, TDBVar::state().CurComUnit_ID,
            call.options.checked(QStringLiteral("cbNotPrnClientPrice"))};
}

// Sets the caption when the layout item is named; a sheet without that item
// leaves nothing to fill.
void setIf(rpt::Report& report, const QString& label, const QString& caption) {
    // Rows of the layout table leave "" for items their sheet does not have (the plain sheet has
    // no yearNo or contact), so one printSheet body serves all three sheets.
    if (!label.isEmpty())
        steps::SetCaption(report, label, caption);
}

// What a settlement sheet's layout calls its items and bands.
struct SheetLayout {
    SettleSheet sheet;
    // The class CreateForm builds; Truck and Gov share TQRCarFix2_F and differ only in reportName
    // and item names.
    const char* formClass;
    const char* reportName;
    const char* billNo;
    const char* client;
    const char* repairer;
    const char* signer;
    bool signerPrefixed; // "制单：" before a name, and only when there is one
    const char* settleTime;
    bool settleTimePrefixed; // "结算时间：" before the date
    const char* fixNo;
    const char* carType;
    const char* carNo;
    const char* carColor;
    const char* carKm;
    const char* tel;
    const char* yearNo;
    const char* contact;
    const char* goDate;
    const char* getDate;
    const char* address;
    const char* phone;
    const char* fax;
    const char* web;
    const char* mail;
    const char* title;
    const char* tail;
    const char* mark;
    // The detail band SetContinuousLength repeats when cbLinkPage asks for continuous paper.
    const char* rowBand;
    QStringList otherBands; // the last becomes the summary on continuous paper
    // The fixed count SetContinuousLength takes with the bands: 38 for the plain sheet, 58 for the
    // truck and government sheets.
    int constant;
};

const SheetLayout& layoutOf(SettleSheet sheet) {
    static const SheetLayout layouts[] = {
        {SettleSheet::Sheet,
         "TQRCarFix_F",
         "QuickRepJS",
         "lOutBase_No3",
         "lCarCom_Name1",
         "lWork_ManS",
         "lSettle_SignMan",
         false,
         "lSettle_Date2",
         true,
         "lFix_No2",
         "lCar_Type2",
         "lCar_No2",
         "lCar_Color",
         "lCar_KM2",
         "lTel",
         "",
         "",
         "",
         "",
         "lPost_Addr3",
         "lService_Tel3",
         "lMobile3",
         "",
         "",
         "lTitle2",
         "lTailJS",
         "lWWW1",
         "QRBand9",
         {QStringLiteral("QRBand3"), QStringLiteral("PageHeaderBand1"), QStringLiteral("PageFooterBand2")},
         38},
        {SettleSheet::Truck,
         "TQRCarFix2_F",
         "QuickRepJSBig",
         "lOutBase_No3",
         "lCarCom_Name1",
         "lWork_ManS",
         "lSettle_SignMan",
         true,
         "lSettle_Date2",
         false,
         "",
         "lCar_Type2",
         "lCar_No2",
         "lCar_Color",
         "lCar_KM1",
         "lTel",
         "lFixYear_No1",
         "lGetCar_Man1",
         "lGoCar_DateB",
         "lGetCar_DateB",
         "lPost_Addr3",
         "lService_Tel3",
         "lMobile3",
         "lWeb_Addr1",
         "lE_Mail1",
         "lTitle2",
         "lTail",
         "lWWW2",
         "QRBand9",
         {QStringLiteral("PageHeaderBand1"), QStringLiteral("QRBand3"), QStringLiteral("PageFooterBand2")},
         58},
        {SettleSheet::Gov,
         "TQRCarFix2_F",
         "QuickRepJSGov",
         "lOutBase_No",
         "lCarCom_Name",
         "lWork_ManS1",
         "lSettle_SignMan1",
         true,
         "lSettle_Date1",
         false,
         "",
         "lCar_Type",
         "lCar_No",
         "lCar_Color1",
         "lCar_KM",
         "lTel1",
         "lFixYear_No",
         "lGetCar_Man",
         "lGoCar_Date",
         "lGetCar_Date",
         "lPost_Addr",
         "lService_Tel",
         "lMobile",
         "lWeb_Addr",
         "lE_Mail",
         "lTitle",
         "lTail2",
         "lWWW1",
         "QRBand2",
         {QStringLiteral("QRBand5"), QStringLiteral("QRBand1"), QStringLiteral("QRBand4")},
         58},
    };
    // Linear search over the three rows by sheet value.
    for (const SheetLayout& layout : layouts)
        if (layout.sheet == sheet)
            return layout;
    // A sheet value that is not in the table gets the plain sheet's names.
    return layouts[0];
}

// Opens the settlement's statement on the query, or the outbound one when the
// settlement has no rows; false after the query's message.
bool openSettleOrOut(db::Dataset& query, const QString& settleSql, const QString& outSql) {
    if (!steps::OpenQuery(query, settleSql))
        return false;
    // A settlement with any row is used as it stands, whatever the outbound rows hold.
    if (query.recordCount() > 0)
        return true;
    // Reopens the same dataset on the outbound statement, replacing the empty settlement result;
    // if that open fails, the print stops too.
    return steps::OpenQuery(query, outSql);
}

// The client-rebate lines of the bill, every one of them, summed as money:
// a bill with two rebate lines has two amounts to take off.
TMVars::Money rebateOf(const SettleBill& bill) {
    // Starts from Money() and adds each row's first column. Rebate lines of 20.00 and 30.00 give
    // 50.00, and a bill with no rebate lines gives Money(), the same value printSheet uses when
    // rebates are not hidden.
    TMVars::Money rebate;
    for (const QStringList& row : TMVars::OpenQueryRows(SheetRebateSql(bill)))
        rebate += TMVars::Money::fromDouble(TMVars::TextToFloat(at(row, 0)));
    return rebate;
}

void printSheet(const PrintCall& call, SettleSheet sheet) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(settleRight))
        return;
    const SheetLayout& names = layoutOf(sheet);
    // A null form means the layout could not be created, and the print ends there.
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QLatin1String(names.formClass));
    if (!form)
        return;
    const SettleBill bill = billOf(call);
    const QString unitId = bill.comUnitId;

    // Services and parts choose their source separately, so services may come from the settlement
    // while parts come from the outbound rows. Either failed open returns before any caption is
    // set, and the unique_ptr releases the form.
    db::Dataset& services = form->query(QStringLiteral("QSettle"));
    if (!openSettleOrOut(services, SheetServicesSql(sheet, bill), SheetOutServicesSql(sheet, bill)))
        return;
    db::Dataset& parts = form->query(QStringLiteral("QSettleMate"));
    if (!openSettleOrOut(parts, SheetPartsSql(sheet, bill), SheetOutPartsSql(sheet, bill)))
        return;

    const QString reportName = QLatin1String(names.reportName);
    rpt::Report& report = form->report(reportName);
    const auto set = [&report](const char* label, const QString& caption) {
        setIf(report, QLatin1String(label), caption);
    };

    // The plain sheet's head is Fix_No, Work_Man, Settle_Date, and its client comes from a
    // statement of its own. The other heads put Client_Name before Settle_Date, so the date is
    // column 2 on the plain sheet and column 3 elsewhere.
    const QStringList head = rowOf(SheetHeadSql(sheet, bill));
    const QString fixNo = at(head, 0);
    const QString client =
        sheet == SettleSheet::Sheet ? TMVars::QueryScalarText(SheetClientSql(bill)) : at(head, 2).trimmed();
    const QString day = DayOf(at(head, sheet == SettleSheet::Sheet ? 2 : 3));
    set(names.billNo, call.billNo);
    set(names.client, client);
    set(names.repairer, QStringLiteral("主修工：") + at(head, 1));

    // The signer row holds Settle_SignMan and Input_Date from bSettle's first row. The settlement
    // time takes its day from the head's Settle_Date and its hour from Input_Date: "2024-05-01"
    // with "2024-05-02 14:05:00" gives "2024-05-01 14:05".
    const QStringList signer = rowOf(SheetSignerSql(bill));
    const QString signerName = at(signer, 0);
    // The plain sheet writes the name even when it is empty. The prefixed sheets skip the caption
    // when there is no name, so the layout's own text stays.
    if (!names.signerPrefixed)
        set(names.signer, signerName);
    else if (!signerName.isEmpty())
        set(names.signer, QStringLiteral("制单：") + signerName);
    const QString settleTime = day + QLatin1Char(' ') + TimeOfDay(at(signer, 1));
    set(names.settleTime, names.settleTimePrefixed ? QStringLiteral("结算时间：") + settleTime : settleTime);
    set(names.fixNo, QStringLiteral("委托单号：") + fixNo);

    // The car lines of the repair order; a bill without one leaves them empty.
    const QStringList car = rowOf(SheetCarSql(sheet, unitId, fixNo));
    const int first = sheet == SettleSheet::Sheet ? 1 : 0; // "样式二" reads Fix_No first
    // Without a car row, each at() below gives empty text, but the mileage would still get its
    // "KM" suffix; hasCar blanks it. The fixed indexes 5 to 8 match the nine columns of the truck
    // and government statement. The plain sheet names no items for them.
    const bool hasCar = !car.isEmpty();
    set(names.carType, at(car, first));
    set(names.carNo, at(car, first + 1));
    set(names.carColor, at(car, first + 2));
    set(names.carKm, hasCar ? TMVars::FormatQuantity(at(car, first + 3)) + QStringLiteral("KM") : QString());
    set(names.tel, options.checked(QStringLiteral("cbNoneClientTel")) ? QString() : at(car, first + 4));
    set(names.contact, at(car, 5));
    set(names.goDate, DateAsRead(at(car, 6)));
    set(names.getDate, DateAsRead(at(car, 7)));
    set(names.yearNo, at(car, 8));

    // Receivable and received less the rebate lines the print leaves out.
    const QStringList amounts = rowOf(SheetAmountsSql(bill));
    // Both totals lose the same rebate. A receivable of 500.00, a received amount of 450.00 and a
    // rebate of 50.00 print as 450.00 and 400.00. When rebates are shown, Money() takes off
    // nothing.
    const TMVars::Money rebate = bill.hideRebate ? rebateOf(bill) : TMVars::Money();
    const auto money = [](const QString& text) {
        return TMVars::Money::fromDouble(TMVars::TextToFloat(text));
    };
    form->setField(QStringLiteral("ShouldAmtTotal"), (money(at(amounts, 0)) - rebate).toDouble());
    form->setField(QStringLiteral("RealAmtTotal"), (money(at(amounts, 1)) - rebate).toDouble());

    // Column 0 is Post_Addr, 1 is Fax and 2 is Tel on every sheet. E_Mail at 3 and Web_Addr at 4
    // exist only for the truck and government sheets, whose layouts name the web and mail items.
    const QStringList company = rowOf(SheetCompanySql(sheet, unitId));
    set(names.address, QStringLiteral("地址：") + at(company, 0));
    set(names.phone, QStringLiteral("电话：") + at(company, 2));
    set(names.fax, QStringLiteral("传真：") + at(company, 1));
    set(names.web, QStringLiteral("网址：") + at(company, 4));
    set(names.mail, QStringLiteral("E-mail：") + at(company, 3));

    const QString unitName = TDBVar::state().CurComUnit_Name;
    const QString titleText = options.text(QStringLiteral("eTitleSettle"));
    // The plain sheet joins the unit name and the eTitleSettle option. The truck sheet joins the
    // option and a fixed suffix. The government sheet ignores the option and joins the unit name
    // and the same suffix.
    switch (sheet) {
    case SettleSheet::Sheet:
        set(names.title, unitName + titleText);
        break;
    case SettleSheet::Truck:
        set(names.title, titleText + QStringLiteral("(机动车维修结算单)"));
        break;
    case SettleSheet::Gov:
        set(names.title, unitName + QStringLiteral("(机动车维修结算单)"));
        break;
    }
    styleprints::SetTailText(report, QLatin1String(names.tail), options.text(QStringLiteral("eTail")));
    steps::SetReportMark(report, QLatin1String(names.mark));

    if (options.checked(QStringLiteral("cbLinkPage"))) {
        // Every service and parts line, plus the heading and subtotal rows.
        steps::SetContinuousLength(report, parts.recordCount() + services.recordCount() + 1,
                                   QLatin1String(names.rowBand), names.otherBands, names.constant);
        // The last of otherBands becomes the summary: PageFooterBand2 on the plain and truck
        // sheets, QRBand4 on the government sheet. With 3 parts and 5 services, the length passed
        // is 9.
        steps::TurnIntoSummary(report, names.otherBands.last());
    }
    // Only the government layout has QRShape25 moved by -500.
    if (sheet == SettleSheet::Gov)
        steps::MoveOffPage(report, QStringLiteral("QRShape25"), -500);
    // Both datasets go back to their first row before the report is prepared.
    services.first();
    parts.first();
    steps::ClosePlain(*form, reportName, options);
}

void printList(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(settleRight))
        return;
    // The list has one detail dataset; its fee and total statements must follow the same source as
    // its lines.
    std::unique_ptr<LayoutForm> form = steps::CreateForm(QStringLiteral("TQROut_F"));
    if (!form)
        return;
    const SettleBill bill = billOf(call);
    const QString unitId = bill.comUnitId;

    db::Dataset& lines = form->query(QStringLiteral("ADOQueryRpt"));
    if (!steps::OpenQuery(lines, SettleListLinesSql(bill)))
        return;
    QString feeSql = SettleListFeeSql(bill);
    QString totalSql = SettleListTotalSql(bill);
    // With no settlement lines, the lines, fee and total all switch to the outbound statements
    // together, so the three figures come from one source.
    if (lines.recordCount() == 0) {
        if (!steps::OpenQuery(lines, SettleListOutLinesSql(bill)))
            return;
        feeSql = SettleListOutFeeSql(bill);
        totalSql = SettleListOutTotalSql(bill);
    }

    const QString reportName = QStringLiteral("QuickRepBan");
    rpt::Report& report = form->report(reportName);
    // The fee sums only service lines; the total at the next step sums every line. Both leave out
    // rebate lines when they are hidden.
    steps::SetCaption(report, QStringLiteral("lFixFee"),
                      QStringLiteral("维修费：") +
                          TMVars::FormatAmountGrouped(TMVars::QueryScalarText(feeSql)));
    form->setField(QStringLiteral("SettleTotalAmt"), TMVars::TextToFloat(TMVars::QueryScalarText(totalSql)));

    // Head columns by position: 0 client, 1 phone, 3 settlement date, 4 tax rate, 5 repair order
    // number.
    const QStringList head = rowOf(SettleListHeadSql(bill));
    steps::SetCaption(report, QStringLiteral("lClient_Name2"), QStringLiteral("客户名称：") + at(head, 0));
    // The tax rate is printed only when it is above zero; a rate of 0 or non-numeric text leaves
    // the layout's caption as it is.
    if (TMVars::TextToFloat(at(head, 4)) > 0)
        steps::SetCaption(report, QStringLiteral("lOut_Tax"),
                          QStringLiteral("税率：") + TMVars::FormatQuantity(at(head, 4)) +
                              QStringLiteral("%"));
    // The phone stays empty when cbNoneClientTel is checked. Otherwise it is the outbound row's
    // Tel, or, when that is empty, the Tel of the repair order named in head column 5.
    QString tel;
    if (!options.checked(QStringLiteral("cbNoneClientTel"))) {
        tel = at(head, 1);
        if (tel.isEmpty())
            tel = TMVars::QueryScalarText(RepairOrderTelSql(unitId, at(head, 5)));
    }
    steps::SetCaption(report, QStringLiteral("lTel2"), QStringLiteral("联系电话：") + tel);
    steps::SetCaption(report, QStringLiteral("lPerOut_Date2"),
                      QStringLiteral("维修日期：") + DateAsRead(at(head, 3)));
    // Both list statements name their bill column OutBase_No, so this read works whichever source
    // the lines came from.
    steps::SetCaption(report, QStringLiteral("lOutBase_No2"),
                      QStringLiteral("结算单号：") + steps::HeaderText(lines, QStringLiteral("OutBase_No")));

    const QStringList car = rowOf(SettleListCarSql(bill));
    steps::SetCaption(report, QStringLiteral("lCar_Type"), QStringLiteral("车    型：") + at(car, 0));
    steps::SetCaption(report, QStringLiteral("lCar_No"), QStringLiteral("车牌照号：") + at(car, 1));
    steps::SetCaption(report, QStringLiteral("lCar_KM"),
                      QStringLiteral("行驶里程：") + TMVars::FormatQuantity(at(car, 2)) +
                          QStringLiteral("KM"));
    // The day comes from aOutMemo's Settle_Date, and the hour comes from bSettle's Input_Date,
    // read below.
    const QString day = DayOf(at(car, 3));

    const QStringList signer = rowOf(SettleListSignerSql(bill));
    steps::SetCaption(report, QStringLiteral("lSettle_SignMan"), QStringLiteral("制单：") + at(signer, 0));
    // With Store_Fix on, the remark is bSettle's Settle_Remark. Otherwise it is the OutRemark of
    // the lines.
    const QString remark =
        isOn(TSysPara.Store_Fix) ? at(signer, 2) : steps::HeaderText(lines, QStringLiteral("OutRemark"));
    steps::SetCaption(report, QStringLiteral("lSettle_Remark"), QStringLiteral("说明：") + remark);
    steps::SetCaption(report, QStringLiteral("lSettle_Date"),
                      QStringLiteral("结算时间：") + day + QLatin1Char(' ') + TimeOfDay(at(signer, 1)));

    const QStringList company = rowOf(SettleListCompanySql(unitId));
    steps::SetCaption(report, QStringLiteral("lPost_Addr"), QStringLiteral("地址：") + at(company, 0));
    steps::SetCaption(report, QStringLiteral("lService_Tel2"), QStringLiteral("电话：") + at(company, 2));
    steps::SetCaption(report, QStringLiteral("lMobile"), QStringLiteral("手机：") + at(company, 1));

    steps::SetCaption(report, QStringLiteral("lTitle2"),
                      TDBVar::state().CurComUnit_Name + QStringLiteral("结算清单"));
    steps::SetReportMark(report, QStringLiteral("lWWW1"));
    styleprints::SetTailText(report, QStringLiteral("lTail"), options.text(QStringLiteral("eTail")));

    // The installed layout names its bands by kind: the heads, one line, the
    // closing block.
    if (options.checked(QStringLiteral("cbLinkPage"))) {
        const QString summary = QStringLiteral("SummaryBand4");
        // The list counts only its detail lines and passes the fixed count 8 with its two other
        // bands.
        steps::SetContinuousLength(report, lines.recordCount(), QStringLiteral("DetailBand4"),
                                   {QStringLiteral("PageHeaderBand4"), summary}, 8);
        steps::TurnIntoSummary(report, summary);
    }
    lines.first();
    // Unlike printSheet, this close is also given the title item lTitle2.
    steps::ClosePreparedPlain(*form, reportName, QStringLiteral("lTitle2"), options);
}

} // namespace settleprints

void PrintSettlementList(const PrintCall& call) {
    settleprints::printList(call);
}

void PrintSettlementSheet(const PrintCall& call) {
    settleprints::printSheet(call, SettleSheet::Sheet);
}

void PrintSettlementSheetTruck(const PrintCall& call) {
    settleprints::printSheet(call, SettleSheet::Truck);
}

void PrintSettlementSheetGov(const PrintCall& call) {
    settleprints::printSheet(call, SettleSheet::Gov);
}

void RegisterSettlePrints() {
    // The dispatch names carry the TDBVar prefix, and each maps to one print function.
    routines().add(QStringLiteral("TDBVar.PrintSettlementList"), PrintSettlementList);
    routines().add(QStringLiteral("TDBVar.PrintSettlementSheet"), PrintSettlementSheet);
    routines().add(QStringLiteral("TDBVar.PrintSettlementSheetTruck"), PrintSettlementSheetTruck);
    routines().add(QStringLiteral("TDBVar.PrintSettlementSheetGov"), PrintSettlementSheetGov);
}

} // namespace printing
