/*
 * A cashier's shift-handover window and the note it writes. The form shows the drawer's stored
 * cash total, the amount handled at handover, and the remainder, which is recomputed whenever
 * either of the first two changes. Confirming books the handled amount as a cash-book row and only
 * then stores the remainder as the drawer's new total. A separate panel, opened under its own
 * right, overwrites the stored total directly. The note lists today's takings for the unit and
 * operator, in total and grouped by three columns, in a text file that the shell then opens.
 */
#include "sales/ChangeCasher/ChangeCasher.h"

#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Shell.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "sales/CashFlow/CashFlow.h"
#include "sales/ChangeCasher/ChangeCasherSql.h"
#include "sales/Devices/CasherCash.h"
#include "sales/Devices/PosDevices.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QTimer>

namespace {

constexpr int statusBarHeight = 22;
const QString noteRule = QStringLiteral("--------------------------------");

// The cash total as the general number format writes it.
QString cashText(double amount) {
    // Up to 15 significant digits without trailing zeros, so 123.5 shows as "123.5".
    return QString::number(amount, 'g', 15);
}

QString today() {
    return sys::clock().today().toString(QStringLiteral("yyyy-MM-dd"));
}

// Parses the text, formats it as an amount, then pads it on the left to the given width so the
// note's amounts line up on the right.
QString rightAligned(const QString& amount, int width) {
    return TMVars::PadText(TMVars::FormatAmount(TMVars::TextToFloat(amount)), 'R', width);
}

} // namespace

TChangeCasher_F::TChangeCasher_F(QWidget* parent) : ui::Form(parent) {
    setObjectName("ChangeCasher_F");
    setWindowTitle(QStringLiteral("收银员交班"));
    using ui::make;
    ui::place(
        this,
        {
            {"lTitle", make<QLabel>(lTitle), "收银员交班", {0, 10, 400, 30}, ui::pointFont("黑体", 18)},
            {"lNowAmt", make<QLabel>(lNowAmt), "钱箱金额", {40, 62, 80, 20}, ui::pointFont("宋体", 12)},
            {"eNowAmt", make<TSMEdit>(eNowAmt), {}, {130, 52, 220, 36}, ui::pointFont("宋体", 20, true)},
            {"lRidAmt", make<QLabel>(lRidAmt), "处理金额", {40, 104, 80, 20}, ui::pointFont("宋体", 12)},
            {"eRidAmt", make<TSMEdit>(eRidAmt), {}, {130, 98, 220, 28}, ui::pointFont("宋体", 14)},
            {"lRemainAmt",
             make<QLabel>(lRemainAmt),
             "余    额",
             {40, 142, 80, 20},
             ui::pointFont("宋体", 12)},
            {"eRemainAmt", make<TSMEdit>(eRemainAmt), {}, {130, 136, 220, 28}, ui::pointFont("宋体", 14)},
            {"btnOK", make<TSMBitBtn>(btnOK), "交班&S", {20, 180, 80, 28}},
            {"btnPrnBar", make<TSMBitBtn>(btnPrnBar), "交班条&V", {110, 180, 80, 28}},
            {"btnOpenCashBox", make<TSMBitBtn>(btnOpenCashBox), "开钱箱 F7", {200, 180, 80, 28}},
            {"btnCancel", make<TSMBitBtn>(btnCancel), "取消&C", {290, 180, 80, 28}},
            {"btnGoChange", make<TSMBitBtn>(btnGoChange), "调整金额&T", {20, 216, 100, 26}},
            {"pChangeAmt", make<QWidget>(pChangeAmt), {}, {0, 250, 400, 76}},
            {"StatusBar1", make<QWidget>(StatusBar1), {}, {0, 326, 400, statusBarHeight}},
        });
    ui::place(pChangeAmt,
              {
                  {"lChangeHint",
                   make<QLabel>(lChangeHint),
                   "收银员上班前请核对钱箱金额，如果不对请调整",
                   {20, 6, 360, 18}},
                  {"lChangedAmt", make<QLabel>(lChangedAmt), "钱箱金额调整为", {20, 40, 100, 18}},
                  {"eChangedAmt", make<TSMEdit>(eChangedAmt), {}, {124, 36, 140, 24}},
                  {"btnChangeAmt", make<TSMBitBtn>(btnChangeAmt), "确定调整&Y", {280, 34, 90, 28}},
              });
    ui::placeInGrid(StatusBar1, {
                                    {"StatusPanel0", make<QLabel>(StatusPanel0), {}, {0, 0}},
                                    {"StatusPanel1", make<QLabel>(StatusPanel1), {}, {0, 1}},
                                });
    lTitle->setAlignment(Qt::AlignCenter);
    // Both status panels are centred and framed; panel 1 carries the clock.
    for (QLabel* panel : {StatusPanel0, StatusPanel1}) {
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameShape(QFrame::StyledPanel);
    }
    for (TSMEdit* amount : {eNowAmt, eRemainAmt})
        amount->setReadOnly(true);
    // Each amount field takes unsigned numbers only; Enter moves on.
    for (TSMEdit* field : {eNowAmt, eRidAmt, eRemainAmt, eChangedAmt}) {
        TMVars::SetNumberKeys(field);
        // Swallows the Enter key by clearing it, so the field never receives it.
        field->OnKeyPress = [this](QChar& key) {
            if (key != QChar(13))
                return;
            key = QChar();
            focusNextChild();
        };
    }
    setCancelButton(btnCancel);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // Every button click runs its handler through ui::guarded, as the F7 key does.
    const auto on = [this](QPushButton* button, void (TChangeCasher_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    on(btnOK, &TChangeCasher_F::btnOKClick);
    on(btnCancel, &TChangeCasher_F::btnCancelClick);
    on(btnGoChange, &TChangeCasher_F::btnGoChangeClick);
    on(btnChangeAmt, &TChangeCasher_F::btnChangeAmtClick);
    on(btnPrnBar, &TChangeCasher_F::btnPrnBarClick);
    on(btnOpenCashBox, &TChangeCasher_F::btnOpenCashBoxClick);
    // Only these two fields feed the remainder; eRemainAmt is read-only and written solely by
    // ShowRemainAmt.
    for (TSMEdit* amount : {eNowAmt, eRidAmt})
        connect(amount, &QLineEdit::textChanged, this, [this] { ShowRemainAmt(); });

    // The window opens short, the adjustment panel hidden.
    FullHeight = 326 + statusBarHeight;
    pChangeAmt->hide();
    // FullHeight is 326 + 22 = 348 and the panel is 76 high, so the window opens 272 high.
    resize(400, FullHeight - pChangeAmt->height());
    eNowAmt->setText(cashText(TZwVar::ReadCasherCash()));
    // Called once here so the clock shows before the timer's first tick a second later.
    Timer1Timer();
    Timer1->start();
}

void TChangeCasher_F::Timer1Timer() {
    StatusPanel1->setText("时间 " + sys::clock().now().toString(QStringLiteral("HH:mm:ss")));
}

void TChangeCasher_F::ShowRemainAmt() {
    // Remainder = drawer total − handled amount; for example, 500 − 200 gives 300, and 500 − 600
    // gives −100, which CheckAmounts refuses.
    eRemainAmt->setText(
        TMVars::FormatAmount(TMVars::TextToFloat(eNowAmt->text()) - TMVars::TextToFloat(eRidAmt->text())));
}

// Returns true when the caller must stop. After passing, the three fields are rewritten in
// normalized number form, so the booking and the note use those texts.
bool TChangeCasher_F::CheckAmounts() {
    if (TMVars::TextToFloat(eRemainAmt->text()) < 0) {
        TMVars::FocusVisibleControl(eRidAmt, true);
        TMVars::ShowInfo(QStringLiteral("余额不能为负数"));
        return true;
    }
    for (TSMEdit* amount : {eNowAmt, eRidAmt, eRemainAmt})
        amount->setText(TMVars::NormalizeNumberText(amount->text()));
    return false;
}

// The ledger row first, the cash total after: a booking that fails leaves the
// drawer's total as it was, so no money disappears from both.
void TChangeCasher_F::btnOKClick() {
    if (CheckAmounts())
        return;
    // A result of 2 leaves without booking anything; 6 writes and opens the note first; any other
    // answer books without the note.
    switch (TMVars::AskYesNoCancel(QStringLiteral("显示交班条吗？"))) {
    case 2:
        return;
    case 6:
        btnPrnBarClick();
        break;
    default:
        break;
    }
    TZwVar::CashFlowBooking booking;
    booking.businessType = QStringLiteral("零售营业额");
    // The handled amount is booked as added, with nothing removed. The remark records the drawer
    // total as it stood before handover.
    booking.added = eRidAmt->text();
    booking.removed = QStringLiteral("0");
    booking.operatorName = TsOperator.Operator_Name;
    booking.remark = "交班前钱箱金额" + eNowAmt->text() + "元";
    if (!TZwVar::BookCashFlow(booking))
        return;
    // Reached only once the booking is committed; the remainder becomes the drawer's stored total.
    TZwVar::SetCasherCash(TMVars::TextToFloat(eRemainAmt->text()));
    TMVars::ShowInfo(QStringLiteral("处理金额已加到流水帐"));
    // Set only after a successful booking; cancelling or closing otherwise leaves it as it was.
    ShiftChanged = true;
    close();
}

void TChangeCasher_F::btnCancelClick() {
    close();
}

// Requires the WH right. Each click toggles the panel, prefills the new amount with the current
// total, and resizes between 348 and 272.
void TChangeCasher_F::btnGoChangeClick() {
    if (!TDBVar::CheckRight(QStringLiteral("WH")))
        return;
    eChangedAmt->setText(eNowAmt->text());
    const bool opening = pChangeAmt->isHidden();
    pChangeAmt->setVisible(opening);
    resize(width(), opening ? FullHeight : FullHeight - pChangeAmt->height());
}

void TChangeCasher_F::btnChangeAmtClick() {
    if (eChangedAmt->text().isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请输入调整金额"));
        TMVars::FocusVisibleControl(eChangedAmt, true);
        return;
    }
    // The field is updated only when storing the new total succeeds, so the form never shows a
    // total that was not stored. This path writes no cash-book row.
    if (!TZwVar::SetCasherCash(TMVars::TextToFloat(eChangedAmt->text())))
        return;
    eNowAmt->setText(eChangedAmt->text());
    TMVars::ShowInfo(QStringLiteral("调整成功"));
}

void TChangeCasher_F::btnPrnBarClick() {
    // Disabled while the note is written; the scope guard re-enables it however the call ends.
    btnPrnBar->setEnabled(false);
    const auto enableAgain = qScopeGuard([this] { btnPrnBar->setEnabled(true); });
    TZwVar::WriteHandoverNote(eNowAmt->text(), eRidAmt->text(), eRemainAmt->text());
}

void TChangeCasher_F::btnOpenCashBoxClick() {
    // Opening the cash box needs the Y1 right, whether started from the button or from F7.
    if (TDBVar::CheckRight(QStringLiteral("Y1")))
        TZwVar::OpenCashBox();
}

void TChangeCasher_F::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F7) {
        // F7 goes through the same guarded handler and right check as the button; other keys reach
        // the form as usual.
        ui::guarded([this] { btnOpenCashBoxClick(); });
        return;
    }
    ui::Form::keyPressEvent(event);
}

void TChangeCasher_F::formClose() {
    // Stops the one-second clock so it no longer updates a closing form.
    Timer1->stop();
}

void TChangeCasher_F::resizeEvent(QResizeEvent* event) {
    ui::Form::resizeEvent(event);
    // Keeps the status bar pinned to the bottom as the panel toggle changes the window height.
    StatusBar1->setGeometry(0, height() - statusBarHeight, width(), statusBarHeight);
}

namespace TZwVar {

// Column 0 of each row is the group's name, padded to 12 on the right; column 1 is its takings,
// right-aligned to 7 and added to the group total. If the query fails, only a total of 0 and the
// rule line are written.
QStringList WriteHandoverNoteGroup(const QString& column) {
    db::Dataset rows;
    QStringList lines;
    double total = 0;
    if (TMVars::OpenQuery(rows, ChangeCasherSql::DayTakingsBy(column, TDBVar::state().CurComUnit_ID, today(),
                                                              TsOperator.Operator_Name))) {
        // Fetches every row before walking them from the first.
        rows.fetchAll();
        for (rows.first(); !rows.eof(); rows.next()) {
            const double takings = rows.value(1).toDouble();
            total += takings;
            lines << TMVars::PadText(rows.text(0), 'L', 12) + " " +
                         TMVars::PadText(TMVars::FormatAmount(takings), 'R', 7);
        }
    }
    lines << "合计： " + TMVars::FormatAmount(total) << noteRule;
    return lines;
}

bool WriteHandoverNote(const QString& nowAmt, const QString& ridAmt, const QString& remainAmt) {
    const QString day = today();
    // The day's total takings for the unit and operator, as a text that rightAligned parses.
    const QString takings = TMVars::QueryScalarText(
        ChangeCasherSql::DayTakings(TDBVar::state().CurComUnit_ID, day, TsOperator.Operator_Name));
    QStringList lines{noteRule,
                      "======  " + day + " 交班条 ======",
                      noteRule,
                      TDBVar::state().CurComUnit_Name,
                      "交班时间：" + day + " " + sys::clock().now().toString(QStringLiteral("HH:mm:ss")),
                      "今日总营业额：" + rightAligned(takings, 9),
                      "交班前钱箱金额：" + rightAligned(nowAmt, 9),
                      "处理金额：" + rightAligned(ridAmt, 13),
                      "交班后钱箱金额：" + rightAligned(remainAmt, 9),
                      "操作员：" + TsOperator.Operator_Name,
                      noteRule,
                      QString(),
                      "==========  分组统计  ==========",
                      noteRule,
                      "----------   按大类   ----------"};
    // The three groups follow in a fixed order, each section ending with its own total and rule.
    lines << WriteHandoverNoteGroup(QStringLiteral("MaterialBigType_Name"));
    lines << "---------   按" + TSysPara.SellerTitle + "   ---------";
    lines << WriteHandoverNoteGroup(QStringLiteral("Co_Seller"));
    lines << "--------   按付款方式   --------";
    lines << WriteHandoverNoteGroup(QStringLiteral("AmtMode_Name"));
    // Without a backup folder the note stays in the workstation folder rather
    // than wherever the program was started.
    const QString folder =
        TrSetup.UserFolder.trimmed().isEmpty() ? TrSetup.ProgramFolder : TrSetup.UserFolder;
    const QString path = QDir(folder).filePath(QStringLiteral("交班条.txt"));
    QFile file(path);
    // Truncates any earlier note, so only the latest handover's note remains.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        TMVars::ShowError("不能写入交班条" + path + "：" + file.errorString());
        return false;
    }
    // Lines are joined by newlines, ended by one, and written as UTF-8.
    file.write((lines.join('\n') + '\n').toUtf8());
    file.close();
    // The result reports whether the shell opened the written file; a write failure has already
    // been shown and returns false.
    return sys::shell().openUrl(path);
}

} // namespace TZwVar
