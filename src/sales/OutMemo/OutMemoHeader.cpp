/*
 * Wires the header fields of the outbound bill window. Each code field gets a picker, a name
 * lookup on every text change, and an Enter step that moves focus to the next shown field or into
 * the grid. bindHeaderHandlers makes these connections. The Enter helpers are shared by the Enter
 * key and by a successful pick, so both end in the same place. The rest builds the help text and
 * the grid's context menu from settings and shown columns, shows or hides the car fields, and
 * closes the window.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "purchasing/InMemo/InMemoEntrySql.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

// The header fields while a bill is typed: their pickers, the names their
// codes show, and where Enter goes next; the help, the grid menu's state and
// the window's close.

namespace {

bool shownWidget(const QWidget* widget) {
    // isHidden reads the widget's own hide flag, so unlike isVisible the test works before the
    // window itself is shown.
    return !widget->isHidden();
}

// The first of the widgets that is shown (and enabled where asked), or null.
QWidget* firstShown(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        if (shownWidget(widget))
            return widget;
    // Callers supply their own fallback when nothing is shown.
    return nullptr;
}

} // namespace

void TOutMemo_F::focusGrid() {
    StringGrid1->setFocus();
    // Focus goes to the grid before its first entry cell is chosen.
    FocusFirstEntryCell();
}

void TOutMemo_F::eStorePos_IDEnter() {
    QWidget* next = nullptr;
    // An enabled client type field leads on to the member card when that is shown, and otherwise
    // takes focus itself. If it is not usable, focus goes to the first shown of invoice,
    // destination store and client.
    if (shownWidget(eClientType_ID) && eClientType_ID->isEnabled())
        next = shownWidget(eLeaguer_Card) ? static_cast<QWidget*>(eLeaguer_Card) : eClientType_ID;
    else
        next = firstShown({eInvoice_No, eStorePos_ID2, eClient_ID2});
    if (next)
        next->setFocus();
    else if (FIsPos == QLatin1String("Y"))
        focusGrid();
    else
        TMVars::FocusNextControl(eStorePos_ID);
}

void TOutMemo_F::eStorePos_ID2Enter() {
    eInvoice_No->setFocus();
    eInvoice_No->selectAll();
}

void TOutMemo_F::eAmtMode_IDEnter() {
    if (shownWidget(eoBizType_ID))
        eoBizType_ID->setFocus();
    else
        focusGrid();
}

void TOutMemo_F::bindHeaderHandlers() {
    // A pick puts the code and its name in place; the caller then moves on
    // as Enter in the field would.
    const auto afterPick = [](TComboSMEdit* code, TSMEdit* name) {
        // An empty code means the pick was cancelled: the function returns false and the caller
        // leaves focus where it is. Otherwise the first field (the code) and the second (its name)
        // fill the two edits.
        if (TCodeResult.crFields[0].isEmpty())
            return false;
        code->setText(TCodeResult.crFields[0]);
        name->setText(TCodeResult.crFields[1]);
        return true;
    };
    const auto enterTo = [](TCustomSMEdit* edit, std::function<void()> step) {
        // Each step runs under ui::guarded, like the other handlers here.
        TMVars::OnEnterKey(edit, [step] { ui::guarded(step); });
    };
    const auto focusOr = [](QWidget* target, std::function<void()> otherwise) {
        if (target)
            target->setFocus();
        else
            otherwise();
    };
    const auto names = [this](TCustomSMEdit* code, TSMEdit* name,
                              std::function<QString(const QString&)> sql) {
        // An empty code clears the name without running a query.
        connect(code, &QLineEdit::textChanged, this, [name, sql](const QString& text) {
            ui::guarded(
                [&] { name->setText(text.isEmpty() ? QString() : TMVars::QueryScalarText(sql(text))); });
        });
    };

    connect(eOut_Date, &QDateEdit::dateChanged, this, [this] {
        // Only a new bill ('A') shows its next number again after a date change, and not when
        // NoOutNoIni is on.
        if (FAction == 'A' && !paraOn(TSysPara.NoOutNoIni))
            ui::guarded([this] { ShowNextOutBaseNo(); });
    });
    TMVars::OnEnterKey(eOut_Date, [this] {
        (eStorePos_ID->isEnabled() && shownWidget(eStorePos_ID) ? static_cast<QWidget*>(eStorePos_ID)
                                                                : eInvoice_No)
            ->setFocus();
    });

    eStorePos_ID->OnBtnClick = [this, afterPick] {
        TDBVar::PickStore(eStorePos_ID->text(), inmemo::BuildUnitFilter(unitId()));
        if (afterPick(eStorePos_ID, eStorePos_Name))
            eStorePos_IDEnter();
    };
    connect(eStorePos_ID, &QLineEdit::textChanged, this, [this](const QString& code) {
        ui::guarded([&] {
            eStorePos_Name->setText(code.isEmpty()
                                        ? QString()
                                        : TMVars::QueryScalarText(inmemo::BuildStoreNameSql(code, unitId())));
            // With the store field shown, each row's stock is refreshed for the new store. When it
            // is hidden, only the column title in row 0 is set.
            if (shownWidget(eStorePos_ID))
                RefreshRowStores();
            else
                StringGrid1->setCell(outmemo::iSaveNum, 0, "库存数");
            // NLoadFromIn needs both a source and a destination store name. The same test follows
            // a destination pick.
            if (FOutState == 'K')
                findChild<QAction*>("NLoadFromIn")
                    ->setEnabled(!eStorePos_Name->text().isEmpty() && !eStorePos_Name2->text().isEmpty());
        });
    });
    enterTo(eStorePos_ID, [this] { eStorePos_IDEnter(); });

    // The destination store is only picked, never typed, and never the
    // source store.
    eStorePos_ID2->setReadOnly(true);
    eStorePos_ID2->OnBtnClick = [this, afterPick] {
        // The filter leaves out the store currently in the source field.
        TDBVar::PickStore(eStorePos_ID2->text(), inmemo::BuildUnitFilter(unitId()) + "and StorePos_ID<>" +
                                                     db::quote(eStorePos_ID->text().trimmed()) + " ");
        if (!afterPick(eStorePos_ID2, eStorePos_Name2))
            return;
        if (FOutState == 'K')
            findChild<QAction*>("NLoadFromIn")
                ->setEnabled(!eStorePos_Name->text().isEmpty() && !eStorePos_Name2->text().isEmpty());
        eStorePos_ID2Enter();
    };
    connect(eStorePos_ID2, &QLineEdit::textChanged, this, [this](const QString& code) {
        // The name is only cleared here; the pick is what fills it.
        if (code.isEmpty())
            eStorePos_Name2->clear();
    });
    enterTo(eStorePos_ID2, [this] { eStorePos_ID2Enter(); });

    eAmtMode_ID->OnBtnClick = [this, afterPick] {
        TDBVar::PickPaymentMode(eAmtMode_ID->text(), QString());
        if (!afterPick(eAmtMode_ID, eAmtMode_Name))
            return;
        // This runs before focus moves on.
        ClearRealAmtWhenUnpaid();
        eAmtMode_IDEnter();
    };
    names(eAmtMode_ID, eAmtMode_Name, [](const QString& code) { return inmemo::BuildAmtModeNameSql(code); });
    enterTo(eAmtMode_ID, [this] { eAmtMode_IDEnter(); });

    eTrafficMode_ID->OnBtnClick = [this, afterPick] {
        TDBVar::PickTrafficMode(eTrafficMode_ID->text(), QString());
        if (afterPick(eTrafficMode_ID, eTrafficMode_Name) && shownWidget(eTraffic_Fee) &&
            eTraffic_Fee->isEnabled())
            eTraffic_Fee->setFocus();
    };
    names(eTrafficMode_ID, eTrafficMode_Name, [](const QString& code) {
        return " select TrafficMode_Name from cTrafficMode where TrafficMode_ID=" + db::quote(code) + " ";
    });
    enterTo(eTrafficMode_ID, [this] {
        if (shownWidget(eTraffic_Fee) && eTraffic_Fee->isEnabled())
            eTraffic_Fee->setFocus();
    });

    eCo_Seller->OnBtnClick = [this] {
        // From staff the name (second field) is written; from the client sellers, the code (first
        // field).
        if (paraOn(TSysPara.SellerFromStuff)) {
            TDBVar::PickStaff(eCo_Seller->text(), QString());
            if (!TCodeResult.crFields[0].isEmpty())
                eCo_Seller->setText(TCodeResult.crFields[1]);
        } else {
            TDBVar::PickClientSeller(eCo_Seller->text(), "  and ComUnit_ID=" + db::quote(unitId()) + " ");
            if (!TCodeResult.crFields[0].isEmpty())
                eCo_Seller->setText(TCodeResult.crFields[0]);
        }
        // This runs after either picker, whether or not a choice was made.
        TDBVar::SetFunctionCaption(windowTitle());
    };
    connect(eCo_Seller, &QLineEdit::textChanged, this, [this](const QString& seller) {
        // NSaleMemo is only switched on here, so clearing the seller leaves it on.
        if (!seller.isEmpty())
            findChild<QAction*>("NSaleMemo")->setEnabled(true);
    });
    enterTo(eCo_Seller, [this, focusOr] {
        focusOr(firstShown({eInvoice_No, eAmtMode_ID}), [this] { TMVars::FocusNextControl(eCo_Seller); });
    });

    enterTo(eInvoice_No, [this] {
        if (shownWidget(eAmtMode_ID)) {
            eAmtMode_ID->setFocus();
            eAmtMode_ID->selectAll();
        } else {
            focusGrid();
        }
    });
    enterTo(eMediFlow_Code,
            [this, focusOr] { focusOr(firstShown({eReceive_Man}), [this] { focusGrid(); }); });

    // The receivers a client had are offered under that client.
    eReceive_Man->OnBtnClick = [this] {
        // The typed receiver is saved under the client code before the picker opens, so it is
        // offered for that client the next time.
        TDBVar::SaveKeyedEditHistory(eReceive_Man, eClient_ID2->text());
        TDBVar::PickKeyedEditHistory(eReceive_Man, eClient_ID2->text());
    };
    enterTo(eReceive_Man, [this] { focusGrid(); });
    for (TComboSMEdit* person :
         {eOut_Name, eInVoice_Type, eChk_Man, eKeep_Man, eAcc_Man, eCheck_Man2, eDrawMate_Man})
        person->OnBtnClick = [person] {
            // This works like the receiver field but is not keyed: the current text is saved, then
            // the history is offered.
            TDBVar::SaveEditHistory(person);
            TDBVar::PickEditHistory(person);
        };
    enterTo(eDrawMate_Man, [this] { eInvoice_No->setFocus(); });
    connect(cbCarMemo, &QCheckBox::toggled, this,
            [this](bool detailed) { pCar->setFixedHeight(detailed ? 51 : 26); });
}

// ---- help, the grid menu and the window

void TOutMemo_F::NHelpClick() {
    QString text;
    // Each block is added only when its feature is shown: the cash keys with the charge panel, the
    // row keys with the Insert button.
    if (shownWidget(pCharge))
        text += "F1：              收现\r\nF9：              打印Pos机小票\r\n找零 ＝ 金额合计 － 收现\r\n";
    text += "F2：              弹出代码选择框\r\nF5：              保存\r\nF4：              锁定屏幕\r\n";
    if (shownWidget(btnInsert))
        text += "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n";
    // The discount line appears only when that column is not hidden (width >= 0). It uses the
    // configured word when one is set.
    if (StringGrid1->colWidth(outmemo::iOut_Agio) >= 0) {
        const QString word = TSysPara.DiscountWord.isEmpty() ? QStringLiteral("折扣") : TSysPara.DiscountWord;
        text += word + "：              范围为 0 到 1，如：0.8 表示打 8 折\r\n";
    }
    if (OutBillType == QLatin1String("4"))
        text += "换货时请先退货，然后再新建所需要的货物。\r\n退货时数量必须录入负数。";
    // Product kind '4' without Store_Fix settlement adds the notes on repair fees.
    if (TSysPara.ProductKind == '4' && !paraOn(TSysPara.Store_Fix))
        text += "\r\n维修费请录在出库配件明细之后，打印结算清单时就会相应的打出！\r\n"
                "选择配件时如果没有维修费，可通过新建服务项目来建立维修费。\r\n";
    TMVars::ShowHelpText(text);
}

void TOutMemo_F::PopupMenu1Popup() {
    const auto item = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    const int row = StringGrid1->row();
    // goods: the current row holds a goods ID, which the split items need.
    const bool goods = !StringGrid1->cell(outmemo::iID, row).trimmed().isEmpty();
    item("NPaste")->setVisible(StringGrid1->col() == outmemo::iRow_Remark);
    item("NSelFW")->setVisible(!paraOn(TSysPara.HideFWItem));
    // Splitting is offered when BreakToTiny is on, except on bill type "4".
    const bool split = paraOn(TSysPara.BreakToTiny) && OutBillType != QLatin1String("4");
    item("NSplitNum")->setVisible(split);
    item("NSplitNum")->setEnabled(goods);
    item("NSplitPrice")->setVisible(split);
    item("NSplitPrice")->setEnabled(goods);
    const bool admin = TsOperator.Operator_ID.compare("ADMIN", Qt::CaseInsensitive) == 0;
    // NZero appears only in edit mode. It is shown for ADMIN (matched ignoring case) in any case,
    // and for others when ViewHold is off or PermitOut is on.
    item("NZero")->setVisible(FAction == 'E' &&
                              (admin || !paraOn(TSysPara.ViewHold) || paraOn(TSysPara.PermitOut)));
    item("NLoc")->setVisible(shownWidget(btnLoc));
    item("NLoc")->setEnabled(btnLoc->isEnabled());
    item("NSelByType")->setVisible(shownWidget(btnInsert) && TSysPara.OutArith != QLatin1String("B"));
    // In edit mode, a row that already has an order ID cannot be replaced by type.
    item("NSelByType")
        ->setEnabled(FAction != 'E' || StringGrid1->cell(outmemo::iOrder_ID, row).trimmed().isEmpty());
    item("NScoreMul")->setVisible(StringGrid1->colWidth(outmemo::iScore_Amt) >= 0);
    item("NScoreMul")->setEnabled(!StringGrid1->cell(outmemo::iNum, row).trimmed().isEmpty());
}

void TOutMemo_F::ShowCarFields(bool visible) {
    if (TSysPara.ProductKind != '4')
        return;
    // The repair choice is reset to its first entry whether the fields are being shown or hidden.
    cbFix->setCurrentIndex(0);
    for (QWidget* field : std::initializer_list<QWidget*>{cbFix, lCar_Type, eCar_Type, lCar_KM, eCar_KM,
                                                          lDrawMate_Man, eDrawMate_Man, cbCarMemo})
        field->setVisible(visible);
}

// The "自动算折扣" choice is kept; then the name this window registered leaves
// the open list (the base's close), so a modal desk or loss report never
// takes a menu window's name off it.
void TOutMemo_F::formClose() {
    // The client-owe query is only open when ViewClientOwe is on.
    if (paraOn(TSysPara.ViewClientOwe)) {
        QClientOwe->close();
        DBGridClientOwe->refresh();
    }
    SaveCacuAgio();
    BillEntryForm::formClose();
}
