/*
 * Runs the cashier's shift report dialog. It opens with the last-used hours read from workstation
 * files and a default two-day range. On OK it turns the dates, hours and switches into a
 * SellerDayRange and a StatReport, then fills the seller layout with the statement built from
 * them. Closing writes both hours back, so the next dialog starts from them.
 */
#include "reports/BeginDayRpt/BeginDayRpt.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/workstation/TextFiles.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Layout.h"
#include "printing/layouts/LayoutFormBase.h"
#include "reports/BeginDayRpt/BeginDayRptSql.h"
#include "reports/StatLayouts/StatFiller.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>

namespace reports::beginday {

// Names of the workstation files, under EmdPath, that hold the last-used start and end hour.
const QString hour1Key = QStringLiteral("DayRptHour1");
const QString hour2Key = QStringLiteral("DayRptHour2");

// The remembered hour, 12 when the file is missing, blank or holds no number.
int rememberedHour(const QString& key) {
    bool ok = false;
    // Only the first line counts, and it is trimmed: " 8" gives 8, while "8h" gives 12.
    const int hour = TMVars::ReadFirstLine(TMVars::EmdPath(key)).trimmed().toInt(&ok);
    return ok ? hour : 12;
}

QString dateText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace reports::beginday

TBeginDayRpt_F::TBeginDayRpt_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("打印销售日报"));
    setFixedSize(470, 140);
    ui::place(this, {
                        {"Label1", ui::make<QLabel>(Label1), "统计时间", {14, 23, 56, 16}},
                        {"eStartTime", ui::make<QDateEdit>(eStartTime), {}, {72, 19, 104, 23}},
                        {"eHour1", ui::make<QSpinBox>(eHour1), {}, {180, 19, 48, 23}},
                        {"Label2", ui::make<QLabel>(Label2), "时 至", {234, 23, 36, 16}},
                        {"eEndTime", ui::make<QDateEdit>(eEndTime), {}, {272, 19, 104, 23}},
                        {"eHour2", ui::make<QSpinBox>(eHour2), {}, {380, 19, 48, 23}},
                        {"Label3", ui::make<QLabel>(Label3), "时", {434, 23, 20, 16}},
                        {"cbNotFW", ui::make<QCheckBox>(cbNotFW), "不包含服务项目", {72, 56, 160, 20}},
                        {"btnOK", ui::make<TSMBitBtn>(btnOK), "预览/打印&P", {110, 96, 100, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "取消&C", {260, 96, 90, 27}},
                    });
    for (QDateEdit* edit : {eStartTime, eEndTime}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    // The start hour may be 0, which takes in the whole start day. The end hour starts at 1
    // because only lines before it count on the end day, so 0 would drop that day.
    eHour1->setRange(0, 24);
    eHour2->setRange(1, 24);
    cbNotFW->setChecked(true);
    TMVars::InitFormControls(this);
    setCancelButton(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TBeginDayRpt_F::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TBeginDayRpt_F::btnCancelClick);
    // Runs after the ranges are set, so the spin box clamps a remembered hour that falls outside
    // them; for example, a stored 0 for the end hour shows as 1.
    FormCreate();
}

TBeginDayRpt_F::~TBeginDayRpt_F() = default;

// By default the shift from the day before yesterday to yesterday.
void TBeginDayRpt_F::FormCreate() {
    using namespace reports::beginday;
    eHour1->setValue(rememberedHour(hour1Key));
    eHour2->setValue(rememberedHour(hour2Key));
    const QDate today = sys::clock().today();
    eStartTime->setDate(today.addDays(-2));
    eEndTime->setDate(today.addDays(-1));
}

void TBeginDayRpt_F::btnOKClick() {
    using namespace reports::beginday;
    const QDate start = eStartTime->date();
    const QDate end = eEndTime->date();
    // Equal days pass; only a start after the end is refused.
    if (start > end) {
        eEndTime->setFocus();
        TMVars::ShowInfo(QStringLiteral("起始日期不能大于截至日期！"));
        return;
    }
    reports::SellerDayRange range;
    range.start = start;
    range.startHour = eHour1->value();
    range.end = end;
    range.endHour = eHour2->value();
    range.omitZeroQuantity = OmitZeroQuantity;
    // Only audited lines count while the system parameter NeedAudit is on.
    range.auditedOnly = isOn(TSysPara.NeedAudit);
    range.withoutServices = cbNotFW->isChecked();

    reports::StatReport report;
    report.right = QStringLiteral("DP");
    report.form = QStringLiteral("TRptStatSeller_F");
    report.layout = QStringLiteral("QuickRepSellerDay");
    report.reportMan = ReportMaker;
    report.reportDate = ReportDate;
    report.rowsProgress = 30;
    // Reads as the start day and hour, then the end day and hour, with each date as yyyy-MM-dd.
    report.period = QStringLiteral("时间：") + dateText(start) + QStringLiteral("  ") +
                    QString::number(range.startHour) + QStringLiteral(" 时 至 ") + dateText(end) +
                    QStringLiteral("  ") + QString::number(range.endHour) + QStringLiteral(" 时");
    // Captions the QRLabel11 item with the system's goods word followed by 名称.
    report.adjust = [](printing::LayoutForm&, rpt::Report& layout) {
        printing::layouts::setItemText(layout, QStringLiteral("QRLabel11"),
                                       TSysPara.GoodsWord + QStringLiteral("名称"));
    };
    // Without rows the dialog stays open for other hours.
    if (reports::FillStatLayout(report, reports::BuildSellerDayReportSql(range)))
        close();
}

void TBeginDayRpt_F::btnCancelClick() {
    close();
}

void TBeginDayRpt_F::formClose() {
    using namespace reports::beginday;
    // Runs on every close, whether or not a report was printed; both values are within their spin
    // boxes' ranges.
    TMVars::WriteLineToFile(QString::number(eHour1->value()), TMVars::EmdPath(hour1Key));
    TMVars::WriteLineToFile(QString::number(eHour2->value()), TMVars::EmdPath(hour2Key));
}
