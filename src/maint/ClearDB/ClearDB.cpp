/*
 * Dialog for pruning old bills and clearing whole groups of data. The constructor places the
 * widgets, wires each button through ui::guarded and ends with FormCreate, which hides the groups
 * that the product kind or HideCharge rules out and sets the default date ranges. The prune
 * buttons delete paid-up outgoing or incoming bills in a date range, optionally carrying customer
 * points forward first. The clear buttons run the group's statement from maint once the warning is
 * answered. Clearing all information also removes the current unit and leads into creating a new
 * one.
 */
#include "maint/ClearDB/ClearDB.h"

#include "core/controls/SMControls.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/ports/StatusBar.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/DatabaseConnect.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/TextHelpers.h"
#include "maint/UnitReset.h"
#include "platform/db/Dataset.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

using maint::ClearGroup;

namespace {

// The clear groups whose buttons the dialog holds; the constructor and FormCreate walk this list
// to wire those buttons and show or hide them by name.
constexpr ClearGroup allClearGroups[] = {ClearGroup::StockReset, ClearGroup::Business, ClearGroup::Supplier,
                                         ClearGroup::Client,     ClearGroup::Gsp,      ClearGroup::CashFlow,
                                         ClearGroup::Fix,        ClearGroup::CarPre,   ClearGroup::AllInfo};

maint::PruneRange clearPruneRange(const QDateEdit* start, const QDateEdit* end) {
    // The range belongs to the current unit, with its dates as text; audit counts as needed only
    // when the NeedAudit parameter is exactly "Y".
    return {TDBVar::state().CurComUnit_ID, TMVars::DateToText(start->date()), TMVars::DateToText(end->date()),
            TSysPara.NeedAudit == "Y"};
}

} // namespace

TClearDB_F::TClearDB_F(QWidget* parent) : ui::Form(parent) {
    setWindowFlags(Qt::Dialog);
    setFixedSize(600, 420);
    setFont(ui::pointFont("宋体", 9));
    ui::centreOnScreen(this);
    ui::place(this, {
                        {"lWarning",
                         ui::make<QLabel>(lWarning),
                         "严重警告，清除的数据将彻底丢失，无法恢复！",
                         {16, 10, 440, 20},
                         ui::pointFont("宋体", 12, true)},
                        {"PageControl1", ui::make<QTabWidget>(PageControl1), {}, {8, 36, 584, 340}},
                        {"btnExit", ui::make<TSMBitBtn>(btnExit), "返回&X", {492, 384, 100, 27}},
                    });
    lWarning->setStyleSheet("color: red");
    tsCleanInfor = new QWidget;
    tsCleanInfor->setObjectName("tsCleanInfor");
    tsClearDB = new QWidget;
    tsClearDB->setObjectName("tsClearDB");
    // The data cleanup page comes first and is the one FormCreate selects; ShowClearDatabaseWindow
    // switches to the clear page for mode 'I'.
    PageControl1->addTab(tsCleanInfor, " 数据清理 ");
    PageControl1->addTab(tsClearDB, " 清库 ");

    ui::place(tsCleanInfor, {
                                {"gbOut", ui::make<QGroupBox>(gbOut), {}, {8, 8, 562, 125}},
                                {"gbIn", ui::make<QGroupBox>(gbIn), {}, {8, 140, 562, 125}},
                                {"lCleanNote",
                                 ui::make<QLabel>(lCleanNote),
                                 "注：清理后商品原库存不变，无欠款指付款方式不等于欠款也不等于未付款",
                                 {8, 275, 562, 20}},
                            });
    lCleanNote->setStyleSheet("color: green");
    gbOut->setTitle("清理出库表，加快出库保存速度");
    gbIn->setTitle("清理入库表，加快弹出商品速度");
    ui::place(gbOut, {
                         {"lOutNote1",
                          ui::make<QLabel>(lOutNote1),
                          "此操作将删除指定日前范围内，所有无欠款的出库单，删除的数据永久丢失。",
                          {12, 22, 540, 18}},
                         {"lOutNote2",
                          ui::make<QLabel>(lOutNote2),
                          "强烈建议：请先备份数据库后再执行此操作",
                          {12, 42, 540, 18}},
                         {"lOutFrom", ui::make<QLabel>(lOutFrom), "日期范围 从", {12, 70, 80, 20}},
                         {"eStartDate", ui::make<QDateEdit>(eStartDate), {}, {92, 67, 110, 23}},
                         {"lOutTo", ui::make<QLabel>(lOutTo), "至", {208, 70, 20, 20}},
                         {"eEndDate", ui::make<QDateEdit>(eEndDate), {}, {230, 67, 110, 23}},
                         {"cbSaveScore", ui::make<QCheckBox>(cbSaveScore), "保留客户积分", {12, 96, 150, 20}},
                         {"btnCleanOut", ui::make<TSMBitBtn>(btnCleanOut), "清理出库表", {400, 64, 120, 27}},
                     });
    ui::place(gbIn, {
                        {"lInNote1",
                         ui::make<QLabel>(lInNote1),
                         "此操作将删除指定日前范围内，所有无欠款且商品已售完的入库单，",
                         {12, 22, 540, 18}},
                        {"lInNote2",
                         ui::make<QLabel>(lInNote2),
                         "删除的数据永久丢失。强烈建议：请先备份数据库后再执行此操作",
                         {12, 42, 540, 18}},
                        {"lInFrom", ui::make<QLabel>(lInFrom), "日期范围 从", {12, 70, 80, 20}},
                        {"eStartDateIn", ui::make<QDateEdit>(eStartDateIn), {}, {92, 67, 110, 23}},
                        {"lInTo", ui::make<QLabel>(lInTo), "至", {208, 70, 20, 20}},
                        {"eEndDateIn", ui::make<QDateEdit>(eEndDateIn), {}, {230, 67, 110, 23}},
                        {"btnCleanIn", ui::make<TSMBitBtn>(btnCleanIn), "清理入库表", {400, 64, 120, 27}},
                    });
    ui::place(tsClearDB,
              {
                  {"Button2",
                   ui::make<TSMBitBtn>(Button2),
                   "库存数全部清0，保留入库、出库记录和价格信息",
                   {16, 12, 330, 27}},
                  {"btnBiz", ui::make<TSMBitBtn>(btnBiz), "清除业务信息", {16, 48, 150, 27}},
                  {"lBizNote",
                   ui::make<QLabel>(lBizNote),
                   "清除入库、出库、财务等所有业务信息，库存数也全部清0",
                   {176, 52, 390, 20}},
                  {"btnSupplier", ui::make<TSMBitBtn>(btnSupplier), "清除供应商信息", {16, 84, 150, 27}},
                  {"btnClient", ui::make<TSMBitBtn>(btnClient), "清除客户信息", {16, 120, 150, 27}},
                  {"btnGSP", ui::make<TSMBitBtn>(btnGSP), "清除GSP数据", {16, 156, 150, 27}},
                  {"btnFix", ui::make<TSMBitBtn>(btnFix), "清除报修信息", {176, 156, 150, 27}},
                  {"btnCarPre", ui::make<TSMBitBtn>(btnCarPre), "清除车辆订购信息", {336, 156, 150, 27}},
                  {"btnCashFlow", ui::make<TSMBitBtn>(btnCashFlow), "清除现金流水记录", {16, 192, 150, 27}},
                  {"lCashFlow",
                   ui::make<QLabel>(lCashFlow),
                   "清除收银时钱箱金额的历史变动记录",
                   {176, 196, 390, 20}},
                  {"btnComUnit", ui::make<TSMBitBtn>(btnComUnit), "清除所有信息", {16, 228, 150, 27}},
                  {"lAllNote", ui::make<QLabel>(lAllNote), "清除除代码表之外的所有数据", {176, 232, 390, 20}},
              });
    setCancelButton(btnExit);
    connect(btnExit, &QPushButton::clicked, this, [this] { close(); });
    connect(btnCleanOut, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnCleanOutClick(); }); });
    connect(btnCleanIn, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCleanInClick(); }); });
    for (const ClearGroup group : allClearGroups) {
        // The button is found by object name, so ClearButtonName must return one of the names
        // given to ui::place above, such as "btnBiz".
        auto* button = findChild<QAbstractButton*>(maint::ClearButtonName(group));
        connect(button, &QAbstractButton::clicked, this,
                [this, group] { ui::guarded([this, group] { clearGroupClick(group); }); });
    }
    // FormCreate runs last, once every button it hides and every date edit it fills exists.
    FormCreate();
}

void TClearDB_F::FormCreate() {
    for (const ClearGroup group : allClearGroups) {
        // Only visibility follows the product kind and HideCharge; hidden buttons stay connected.
        findChild<QWidget*>(maint::ClearButtonName(group))
            ->setVisible(maint::ClearButtonVisible(group, TSysPara.ProductKind, TSysPara.HideCharge));
    }
    // isVisibleTo asks about the page rather than the screen, so the label follows the button even
    // while the clear page is not the current tab.
    lCashFlow->setVisible(btnCashFlow->isVisibleTo(tsClearDB));
    const int year = TMVars::state().LoginDate.year();
    // With login year Y the outgoing range runs from 1 January of Y-4 to 31 December of Y-2, three
    // whole years ending two years back; the incoming range copies it.
    eStartDate->setDate(QDate(year - 4, 1, 1));
    eEndDate->setDate(QDate(year - 2, 12, 31));
    eStartDateIn->setDate(eStartDate->date());
    eEndDateIn->setDate(eEndDate->date());
    PageControl1->setCurrentWidget(tsCleanInfor);
}

void TClearDB_F::clearGroupClick(ClearGroup group) {
    // The question's text depends on the group and the product kind.
    if (TMVars::AskWarningYesNo(maint::ClearQuestion(group, TSysPara.ProductKind)) != 6)
        return;
    bool done = false;
    {
        // The braces end the ProgressRun before the outcome message appears.
        TDBVar::ProgressRun progress;
        TDBVar::StepProgress(30);
        done = TMVars::ExecSQL(maint::BuildClearSql(group, TSysPara.ProductKind));
    }
    if (group == ClearGroup::StockReset)
        done ? TMVars::ShowInfo("清0成功") : TMVars::ShowWarning("清0失败");
    else
        done ? TMVars::ShowInfo("清除成功") : TMVars::ShowWarning("清除失败");
    if (group == ClearGroup::AllInfo)
        afterAllInfoCleared();
}

// The units are gone: the program has no current unit until one is made.
void TClearDB_F::afterAllInfoCleared() {
    maint::ClearCurrentUnit();
    TDBVar::LoadCompanyNumberFormats();
    TDBVar::ShowCompanyNameOnNavigator();
    TDBVar::HideProgress();
    // The dialog closes before the notice and the unit form, so the new unit is entered with the
    // dialog gone.
    close();
    TMVars::ShowInfo("数据清除完毕，请先新建单位！");
    // Without the right "AA" the program stays without a unit after the notice.
    if (!TDBVar::CheckRight("AA"))
        return;
    std::unique_ptr<ui::Form> unitForm = bindings().forms.create("TcComUnitIn_F");
    if (!unitForm) {
        // When no form is bound under "TcComUnitIn_F", the user is told and the dialog stays
        // closed.
        reportNotInstalled();
        return;
    }
    unitForm->setWindowTitle("新建单位信息");
    unitForm->setProperty("UnitLevel", "00");
    // The delete and add buttons are hidden, yet btnAdd is still clicked below, so the form opens
    // straight into a new unit at level "00" with no way to delete or add another.
    for (const char* hidden : {"btnDel", "btnAdd"}) {
        if (auto* button = unitForm->findChild<QWidget*>(hidden))
            button->hide();
    }
    if (auto* add = unitForm->findChild<QAbstractButton*>("btnAdd"))
        add->click();
    unitForm->showModal();
}

void TClearDB_F::btnCleanOutClick() {
    const maint::PruneRange range = clearPruneRange(eStartDate, eEndDate);
    if (TMVars::AskWarningYesNo(
            "严重警告！此操作将删除 " + range.start + " 至 " + range.end + " 无欠款的出库单，" +
            "\r\n请关闭客户端电脑中运行的Zuq软件，然后再执行此操作！\r\n" + "继续吗？") != 6)
        return;
    // The condition is built once and shared by the points query and the delete, so both see the
    // same bills.
    const QString condition = maint::BuildOutConditionSql(range);
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    // The amount-mode fix runs on its own before the delete and stays even when the points step or
    // the delete fails.
    TMVars::ExecSQL(maint::BuildOutAmtModeFixSql(range));
    TDBVar::StepProgress(10);
    // The points rows and the delete commit together: a failure leaves the
    // bills and no points row, so running it again never counts points twice.
    QStringList statements;
    if (cbSaveScore->isChecked()) {
        const std::optional<QStringList> points = pointsCarriedForward(condition);
        // A failed group query ends the cleanup before anything is deleted.
        if (!points)
            return;
        statements = *points;
    }
    statements << maint::BuildOutDeleteSql(condition);
    // Only a successful run of the whole list hides the progress and reports the cleanup.
    if (TMVars::ExecSQLStatements(statements)) {
        TDBVar::HideProgress();
        TMVars::ShowInfo("出库表清理完毕");
    }
}

std::optional<QStringList> TClearDB_F::pointsCarriedForward(const QString& condition) {
    QStringList statements;
    // BuildBillType7Sql's statement is added only when the count query returns exactly "0", and it
    // goes first in the returned list.
    if (TMVars::QueryScalarText(maint::BuildBillType7CountSql()) == "0")
        statements << maint::BuildBillType7Sql();
    db::Dataset groups(TMVars::state().Connection);
    if (!TMVars::OpenQuery(groups, maint::BuildScoreGroupsSql(condition)))
        return std::nullopt;
    const int count = groups.recordCount();
    QList<QStringList> rows;
    for (int row = 0; row < count; ++row) {
        QStringList values;
        for (int column = 0; column < groups.fieldCount(); ++column) {
            const QString value = groups.textAt(row, column);
            // A sum over no points is null; it is carried as 0.
            values << (column >= 4 && value.isEmpty() ? QStringLiteral("0") : value);
        }
        rows << values;
        // Progress runs from 20 to 90 over the rows: with 7 rows it shows 30 after the first and
        // 90 after the last. No rows skip the loop, so count is never a divisor at 0.
        TDBVar::SetProgressPosition((row + 1) * 70 / count + 20);
    }
    const QString unit = TDBVar::state().CurComUnit_ID;
    // The score rows are built from the next order id, the unit's highest score number and the
    // login date text, each read just before the list is returned.
    return statements +
           maint::BuildScoreRowsSql(unit, TMVars::QueryScalarText(maint::BuildNextOrderIdSql(unit)),
                                    TMVars::QueryScalarText(maint::BuildMaxScoreNoSql(unit, IsFirebird())),
                                    TMVars::state().LoginDateText, rows);
}

void TClearDB_F::btnCleanInClick() {
    const maint::PruneRange range = clearPruneRange(eStartDateIn, eEndDateIn);
    if (TMVars::AskWarningYesNo("严重警告！此操作将删除 " + range.start + " 至 " + range.end +
                                " ,无欠款且商品已售完的入库单，继续吗？") != 6)
        return;
    TDBVar::ProgressRun progress;
    TDBVar::StepProgress(10);
    // As with outgoing bills, the amount-mode fix runs first and stays whatever the delete does.
    TMVars::ExecSQL(maint::BuildInAmtModeFixSql(range));
    TDBVar::StepProgress(10);
    // No points are carried here; the delete alone runs.
    if (TMVars::ExecSQL(maint::BuildInDeleteSql(maint::BuildInConditionSql(range)))) {
        TDBVar::HideProgress();
        TMVars::ShowInfo("入库表清理完毕");
    }
}

namespace TDBVar {

bool ClearBusinessTables(QChar mode) {
    // The mode and the product kind pick the tables; all of them are emptied in one ExecSQL call,
    // whose result is returned.
    StepProgress(30);
    return TMVars::ExecSQL(maint::BuildEmptyTablesSql(maint::BusinessTables(mode, TSysPara.ProductKind)));
}

} // namespace TDBVar

namespace maint {

void ShowClearDatabaseWindow(const QString& caption, QChar mode) {
    TClearDB_F form;
    form.setWindowTitle(caption);
    // Mode 'I' opens on the clear page; any other mode keeps the data cleanup page that FormCreate
    // chose.
    if (mode == 'I')
        form.PageControl1->setCurrentWidget(form.tsClearDB);
    form.showModal();
}

} // namespace maint
