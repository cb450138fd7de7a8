/*
 * Turns the shared paper entry form into the reservation slip. The constructor adds a store, the
 * hold days and the issued and remaining totals to the template's head and foot, connects their
 * handlers, and then passes the window to TMVars::DisableEditControls. The overrides feed the
 * template. LineStoreId, the pick filters and the pick mode decide what the grid offers.
 * NumberPreviewSql and NewDocumentDefaults prepare a new slip. LinesComputed fills each line's
 * remaining quantity and the two footer totals. The store edit drives the stock column: each
 * change re-reads the store's name and the stock of every filled line.
 */
#include "sales/aHold/aHold.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/FunctionCaption.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/sql/ValueQueries.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"
#include "purchasing/InMemo/InMemoEntrySql.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

using salesdoc::Role;

// The four slip names are bound to the template's controls in the initialiser list, after the base
// class has created them. buildHoldFace must run before bindHoldFace, which connects to the
// controls buildHoldFace makes.
TaHold_F::TaHold_F(const QString& instanceName, QWidget* parent)
    : PaperEntryForm(salesdoc::Kind::Hold, instanceName, parent), eHold_Date(eDate), eHold_No(eNo),
      eHold_State(eState), eDuty_Name(eDuty) {
    buildHoldFace();
    bindHoldFace();
    TMVars::DisableEditControls(this, false, 0);
}

// ---- the face

void TaHold_F::buildHoldFace() {
    // No member card and no automatic discount on a slip: the store and the
    // hold days take their places.
    for (QWidget* w : std::initializer_list<QWidget*>{lLeaguer_Card, eLeaguer_Card, cbCacuAgio})
        w->hide();
    ui::place(pHead, {
                         {"lStorePos_ID", ui::make<QLabel>(lStorePos_ID), "仓库", {172, 8, 28, 17}},
                         {"eStorePos_ID", ui::make<TComboSMEdit>(eStorePos_ID), {}, {202, 5, 56, 22}},
                         {"eStorePos_Name", ui::make<TSMPanel>(eStorePos_Name), {}, {260, 5, 80, 22}},
                         {"lHold_Days", ui::make<QLabel>(lHold_Days), "预留天数", {548, 8, 56, 17}},
                         {"eHold_Days", ui::make<QSpinBox>(eHold_Days), {}, {606, 5, 50, 22}},
                     });
    // Store codes are limited to 8 characters.
    eStorePos_ID->MaxLength = 8;
    eHold_Days->setMinimum(1);
    // A blank or non-numeric MaxHold_Days converts to 0, and std::max keeps the upper bound at 1
    // or more so it never falls below the minimum. For example, "30" allows 1 to 30 days.
    eHold_Days->setMaximum(std::max(1, TSysPara.MaxHold_Days.trimmed().toInt()));

    lNumSum->setText("总数量");
    const std::pair<QWidget*, QPoint> moved[] = {
        {lSum_Amt, {444, 8}},  {eSum_Amt, {502, 5}}, {lFitPrice, {620, 8}},
        {eFitPrice, {678, 5}}, {lDuty, {786, 8}},    {eDuty, {832, 5}},
    };
    for (const auto& [w, at] : moved)
        w->move(at);
    // The remark is widened to end where the duty field ends. This runs after the moves above, so
    // it uses eDuty's new position.
    eRemark->resize(eDuty->x() + eDuty->width() - eRemark->x(), eRemark->height());
    ui::place(pFoot, {
                         {"lOutH_Sum", ui::make<QLabel>(lOutH_Sum), "已出库总数", {150, 8, 66, 17}},
                         {"eOutH_Sum", ui::make<TSMEdit>(eOutH_Sum), {}, {218, 5, 72, 22}},
                         {"lOdd_Sum", ui::make<QLabel>(lOdd_Sum), "总剩余数", {298, 8, 56, 17}},
                         {"eOdd_Sum", ui::make<TSMEdit>(eOdd_Sum), {}, {356, 5, 80, 22}},
                     });
    // The totals are computed, never typed; they still take the numeric key handling.
    for (TSMEdit* total : {eOutH_Sum, eOdd_Sum}) {
        total->setReadOnly(true);
        TMVars::SetNumberKeys(total);
    }
    // Shown figures and the store's name stay readable between slips.
    for (QObject* kept : std::initializer_list<QObject*>{eOutH_Sum, eOdd_Sum, eStorePos_Name})
        ui::setTag(kept, 1);

    // The template's popup gains a "预留数量" entry that shows how much of the current goods is held.
    NHoldNum = new QAction("预留数量", this);
    NHoldNum->setObjectName("NHoldNum");
    // Beside the stock on hand, before the histories.
    PopupMenu1->insertAction(PopupMenu1->actions().value(PopupMenu1->actions().indexOf(NRemainNum) + 1),
                             NHoldNum);

    // Tab moves through these fields in this order, starting with the date and the store and
    // ending with the discount.
    QWidget* order[] = {eDate, eStorePos_ID, eNo, eHold_Days, eClientType_ID, eClient_ID2, eTotalOut_Agio};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TaHold_F::bindHoldFace() {
    // The button opens the store picker, and every text change re-reads the store's name and the
    // stock column.
    eStorePos_ID->OnBtnClick = [this] { eStorePos_IDBtnClick(); };
    connect(eStorePos_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eStorePos_IDChange(); }); });
    // Enter in the store jumps straight to the client type and skips the fields between.
    TMVars::OnEnterKey(eStorePos_ID, [this] { eClientType_ID->setFocus(); });
    TMVars::OnEnterKey(eHold_Days, [this] { TMVars::FocusNextControl(eHold_Days); });
    for (TSMEdit* total : {eOutH_Sum, eOdd_Sum})
        TMVars::OnEnterKey(total, [total] { TMVars::FocusNextControl(total); });
    connect(NHoldNum, &QAction::triggered, this, [this] { ui::guarded([this] { NHoldNumClick(); }); });
    // The category selection stays offered whatever the insert button shows;
    // the template's popup handler has run before this one.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { NSelByType->setVisible(true); });
}

// ---- the store

void TaHold_F::eStorePos_IDBtnClick() {
    // The picker is limited to the slip's unit. An empty first field means nothing was chosen, and
    // the store is left unchanged. The function caption is restored in both cases.
    TDBVar::PickStore(eStorePos_ID->text(), inmemo::BuildUnitFilter(unitId()));
    if (!TCodeResult.crFields[0].isEmpty()) {
        eStorePos_ID->setText(TCodeResult.crFields[0]);
        eStorePos_Name->setText(TCodeResult.crFields[1]);
        eClientType_ID->setFocus();
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

void TaHold_F::eStorePos_IDChange() {
    // An empty code clears the name without a query.
    const QString code = eStorePos_ID->text().trimmed();
    eStorePos_Name->setText(
        code.isEmpty() ? QString() : TMVars::QueryScalarText(inmemo::BuildStoreNameSql(code, unitId())));
    // The stock column is refreshed only while the store edit is visible.
    if (!eStorePos_ID->isHidden())
        RefreshStockColumn();
}

void TaHold_F::RefreshStockColumn() {
    const QString store = LineStoreId();
    // The header in row 0 changes with the store: with no store entered, the figure is the total
    // stock.
    setCell(Role::Stock_Num, 0, store.isEmpty() ? "总库存数" : "库存数");
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        const QString id = cell(Role::Material_ID, row).trimmed();
        // Lines with no goods id or no name are skipped and keep whatever stock cell they had.
        if (id.isEmpty() || cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        setCell(Role::Stock_Num, row, TDBVar::GetStockNum(id, store));
    }
}

QString TaHold_F::LineStoreId() const {
    return eStorePos_ID->text().trimmed();
}

// ---- what the grid offers

QString TaHold_F::GoodsPickWhere() const {
    // Services are never held.
    return " and substring(" + TDBVar::BuildSubstringArgs("Material_ID", 1, 2) + ")<>'FW' ";
}

QChar TaHold_F::GoodsPickMode() const {
    // The letter depends only on the PermitOut parameter, read trimmed.
    return isOn(TSysPara.PermitOut.trimmed()) ? QLatin1Char('M') : QLatin1Char('A');
}

QString TaHold_F::CategoryPickWhere() const {
    return QStringLiteral(" and MaterialBigType_ID<>'FW' ");
}

void TaHold_F::NHoldNumClick() {
    // This acts on the grid's current row. Name and pattern are joined with no space between them.
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsHeldQuantity(cell(Role::Material_ID, row).trimmed(),
                                  cell(Role::Material_Name, row).trimmed() +
                                      cell(Role::Material_Pattern, row).trimmed());
}

// ---- numbering and New

QString TaHold_F::NumberPreviewSql(const QDate& date) const {
    return TDBVar::NextHoldNoSql(date);
}

void TaHold_F::NewDocumentDefaults() {
    // A new slip starts in the "未出库" state.
    eHold_State->setText("未出库");
    // A slip carries the server's date of the day it was started, whatever
    // the working date chosen at login; the number preview follows it.
    const QDate server = QDate::fromString(TMVars::GetServerDateText().trimmed().left(10), "yyyy-MM-dd");
    if (server.isValid())
        eHold_Date->setDate(server);
    eHold_Date->setEnabled(false);
    // When StoreNull is off, the store is prefilled with the last new slip's store, or "1" before
    // any slip has been saved here.
    if (!isOn(TSysPara.StoreNull.trimmed()))
        eStorePos_ID->setText(FLastStorePos_ID.isEmpty() ? QStringLiteral("1") : FLastStorePos_ID);
    // A blank default converts to 0, which the spin box clamps to its minimum of 1.
    eHold_Days->setValue(TSysPara.DefHold_Days.trimmed().toInt());
    if (isVisible())
        eClientType_ID->setFocus();
}

// ---- totals

void TaHold_F::CacuHoldSum() {
    CacuLines();
}

void TaHold_F::LinesComputed() {
    using TMVars::Money;
    // The sums use Money rather than double. Each line's remaining quantity is its quantity minus
    // what has been issued; for example, 10 held and 4 issued shows 6. Only lines with a name
    // count toward the footer totals.
    Money quantities;
    Money issued;
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        const Money quantity = Money::fromText(cell(Role::Num, row));
        const Money out = Money::fromText(cell(Role::OutH_Num, row));
        setCell(Role::Odd_Num, row, TMVars::FormatQuantity((quantity - out).toSqlText()));
        quantities += quantity;
        issued += out;
    }
    // The footer's remaining total is the difference of the two sums, not a sum of the rounded
    // line figures.
    eOutH_Sum->setText(TMVars::FormatQuantity(issued.toSqlText()));
    eOdd_Sum->setText(TMVars::FormatQuantity((quantities - issued).toSqlText()));
}
