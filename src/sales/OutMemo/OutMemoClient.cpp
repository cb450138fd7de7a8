/*
 * Runs the client side of the outbound bill form: picking the client type and client, the
 * member-card lookup, points, the client's owing bills, and the freight and rebate lines kept in
 * the goods grid. Helpers in namespace outmemo compute card lookups, line points, balances and
 * display texts without touching widgets. The TOutMemo_F methods read the fields, run the
 * OutMemoClientSql queries and pass the results to those helpers. bindClientHandlers builds the
 * owing-bill panel and wires text changes, Enter keys and clicks through ui::guarded. Picking a
 * client fans out to the invoice number, card, seller, owing bills, history sums and last prices,
 * while FCardFromPick keeps the card's change handler out of the way during a pick.
 */
#include "sales/OutMemo/OutMemoClient.h"
#include "platform/sys/Clock.h"

#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/FormControls.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/DataGridTable.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/services/ClientServices.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/workstation/Settings.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Tag.h"
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoClientSql.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace outmemo {

// Counts the rows whose column 5 reads Y. More than one gives a refusal with no holder; otherwise
// the first row's columns 0 to 4 become the holder. An empty result gives an empty holder and no
// refusal.
CardLookup LookUpCard(const QList<QStringList>& rows) {
    CardLookup result;
    int usable = 0;
    for (const QStringList& row : rows)
        if (row.value(5).trimmed() == QLatin1String("Y"))
            ++usable;
    if (usable > 1) {
        result.refusal = QStringLiteral("会员卡号重复，不能使用！");
        return result;
    }
    // The usable holder comes first; a disabled card names its only holder.
    if (!rows.isEmpty()) {
        const QStringList& row = rows.first();
        result.holder = {row.value(0), row.value(1), row.value(2), row.value(3), row.value(4)};
    }
    return result;
}

// The value is list price × quantity × discount. A goods rate above 0 divides it. Otherwise a
// fixed goods amount above 0 gives fix × discount × quantity. Otherwise the general rate divides
// it, and the value stands unchanged when that rate is 0 or below. Example: 100 × 2 × 0.9 = 180,
// which a goods rate of 10 turns into 18.
double LinePoints(double listPrice, double quantity, double discount, const ScoreRule& rule) {
    const double value = listPrice * quantity * discount;
    if (rule.goodsRate) {
        if (*rule.goodsRate > 0)
            return value / *rule.goodsRate;
        if (rule.goodsFix > 0)
            return rule.goodsFix * discount * quantity;
    }
    return rule.scoreRate > 0 ? value / rule.scoreRate : value;
}

// The bill's points are the five earned kinds minus those spent, and the total adds the opening
// balance. Earned 30, other 5, spent 10 and an opening 100 give 25 and 125.
PointsBalance BalancePoints(const BillPoints& p) {
    const double bill = p.earned + p.special + p.participation + p.sharing + p.other - p.spent;
    return {bill, bill + p.begin};
}

// Age is whole years, truncated from days / 365.25: 7305 days gives 20. An invalid birthday, or
// the sentinel date tested here, shows the unknown-age text.
QString CardInfoLine(const QString& sex, const QDate& birthday, const QDate& today,
                     const QString& balanceText, const QString& tel, const QString& mobile) {
    QString age = QStringLiteral(" 年龄未知");
    if (birthday.isValid() && birthday != QDate(1900, 1, 1) && today.isValid())
        age =
            " " + QString::number(static_cast<long long>(std::trunc(birthday.daysTo(today) / 365.25))) + "岁";
    return sex + age + " 卡内余额:" + TMVars::FormatAmount(balanceText) + " 电话:" + tel + " " + mobile;
}

// No line when the fee is not counted into the receivable or reads as 0; otherwise one unit at the
// trimmed fee.
std::optional<PseudoLine> FreightLine(const QString& fee, bool counted) {
    if (!counted || TMVars::TextToFloat(fee) == 0)
        return std::nullopt;
    return PseudoLine{freightName, QStringLiteral("1"), fee.trimmed(), QStringLiteral("运费算应收")};
}

// The rebate goes in as a negative price, so a rebate of 20 gives a price of -20, and the quantity
// is -1 when salesReturn is true.
std::optional<PseudoLine> RebateLine(const QString& rebate, bool salesReturn) {
    const double amount = TMVars::TextToFloat(rebate);
    if (amount == 0)
        return std::nullopt;
    return PseudoLine{rebateName, salesReturn ? QStringLiteral("-1") : QStringLiteral("1"),
                      TMVars::FormatAmount(-amount), QStringLiteral("返给客户的利")};
}

QString OweCountText(int bills) {
    return "共 " + QString::number(bills) + " 次";
}

// The last price replaces the list price only when the switch is on and the price is present,
// non-blank and nonzero; the trimmed text is returned.
std::optional<QString> ListPriceFromLastSale(const std::optional<QString>& lastPrice, bool priorSalePrice) {
    if (!priorSalePrice || !lastPrice || lastPrice->trimmed().isEmpty() ||
        TMVars::TextToFloat(*lastPrice) == 0)
        return std::nullopt;
    return lastPrice->trimmed();
}

// The out date's two-digit year and month, followed by the trimmed sequence the query returned.
QString ClientInvoiceNo(const QDate& outDate, const QString& sequence) {
    return outDate.toString(QStringLiteral("yyMM")) + sequence.trimmed();
}

} // namespace outmemo

// ---- the form's side

using namespace outmemo;

namespace {

// Reads a field as an amount, in the form it is shown.
double number(const TSMEdit* edit) {
    return TMVars::ShownAmountToFloat(edit->text());
}

} // namespace

// The general rate comes from ScoreRate, taken as 1 when unset. With EverySRate on, the goods rate
// is always set from the row code's lookup. LinePoints therefore tries the goods values first and
// falls back to the general rate only when both read 0.
void TOutMemo_F::SetRowScore(int row) {
    const auto value = [&](Col col) { return TMVars::TextToFloat(StringGrid1->cell(col, row)); };
    ScoreRule rule{
        TMVars::TextToFloat(TSysPara.ScoreRate.isEmpty() ? QStringLiteral("1") : TSysPara.ScoreRate)};
    if (isOn(TSysPara.EverySRate)) {
        const QStringList rates = TMVars::QueryRow(BuildGoodsScoreSql(StringGrid1->cell(iID, row)));
        rule.goodsRate = TMVars::TextToFloat(rates.value(0));
        rule.goodsFix = TMVars::TextToFloat(rates.value(1));
    }
    StringGrid1->setCell(
        iScore_Amt, row,
        TMVars::FormatAmount(LinePoints(value(iRetail_Price), value(iNum), value(iOut_Agio), rule)));
}

// Loops until a valid coefficient is entered. Any input-box result other than 1 leaves without
// changing anything; blank or unparseable input shows a message and asks again.
void TOutMemo_F::NScoreMulClick() {
    const int row = StringGrid1->row();
    const QString prompt = QStringLiteral("请输入积分系数(如：1.5)");
    double coefficient = 0;
    for (;;) {
        QString typed;
        if (TMVars::InputValue(prompt, typed, 0, 'D') != 1)
            return;
        if (typed.trimmed().isEmpty()) {
            TMVars::ShowInfo(prompt + "！");
            continue;
        }
        bool ok = false;
        coefficient = typed.trimmed().toDouble(&ok);
        if (!ok) {
            TMVars::ShowError(QStringLiteral("输入错误，请输入正确的数字！"));
            continue;
        }
        // Beyond the limit the check shows its own error.
        if (TMVars::NumberWithinLimit(typed))
            break;
    }
    // The coefficient multiplies quantity × list price × discount directly, without LinePoints:
    // 1.5 × 2 × 100 × 0.9 = 270. The totals are then recomputed.
    const auto value = [&](Col col) { return TMVars::TextToFloat(StringGrid1->cell(col, row)); };
    StringGrid1->setCell(
        iScore_Amt, row,
        TMVars::FormatAmount(coefficient * value(iNum) * value(iRetail_Price) * value(iOut_Agio)));
    CacuOutSum(true);
}

// Skipped while a pick writes the card and when PF6 is on; an empty card does nothing.
void TOutMemo_F::eLeaguer_CardChange() {
    if (FCardFromPick || isOn(TSysPara.PF6))
        return;
    const QString card = eLeaguer_Card->text().trimmed();
    if (card.isEmpty())
        return;
    const CardLookup found = LookUpCard(TMVars::OpenQueryRows(BuildCardClientsSql(card)));
    if (!found.refusal.isEmpty()) {
        // The client and the payment mode stay as they were.
        TMVars::ShowWarning(found.refusal);
        return;
    }
    // The holder's type and client replace the fields even when the lookup found no row, in which
    // case they are emptied.
    eClientType_ID->setText(found.holder.typeId);
    eClientType_Name->setText(found.holder.typeName);
    eClient_ID2->setText(found.holder.clientId);
    eClient_Name->setText(found.holder.clientName);
    // The seller follows the card only when sellers are shown and are not taken from staff.
    if (isOn(TSysPara.ViewSeller) && !isOn(TSysPara.SellerFromStuff))
        eCo_Seller->setText(found.holder.seller);
    if (!found.holder.clientId.isEmpty())
        NextClientInvoiceNo();
    ShowCardInfo();
}

// The hint label is cleared first, so a blank card, or a card with no discount row, leaves it
// empty. A found discount fills the overall discount and sets payment mode "-1".
void TOutMemo_F::ShowCardInfo() {
    lRetireHint->clear();
    const QString card = eLeaguer_Card->text().trimmed();
    if (card.isEmpty())
        return;
    const QString agio = TMVars::QueryScalarText(BuildCardAgioSql(card));
    if (agio.isEmpty())
        return;
    eTotalOut_Agio->setText(TMVars::FormatQuantityKeepZero(agio));
    eAmtMode_ID->setText(QStringLiteral("-1"));
    // Holder columns as passed to CardInfoLine: 0 is the balance, 1 the sex, 2 the birthday (first
    // 10 characters read as an ISO date), and 3 and 4 the two phone numbers.
    const QStringList holder = TMVars::QueryRow(BuildCardHolderSql(eClient_ID2->text().trimmed()));
    lRetireHint->setText(
        CardInfoLine(holder.value(1), QDate::fromString(holder.value(2).left(10), Qt::ISODate),
                     sys::clock().today(), holder.value(0), holder.value(3), holder.value(4)));
    QFont bold = lRetireHint->font();
    bold.setBold(true);
    lRetireHint->setFont(bold);
    lRetireHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A sale hides the return hint this line takes the place of; the line
    // is longer than the hint.
    lRetireHint->resize(lRetireHint->sizeHint().width(), lRetireHint->height());
    lRetireHint->show();
    lSelID->clear();
}

// Runs on every change of a points field; the bill balance and the running total are shown with
// thousands separators.
void TOutMemo_F::CacuScoreBalance() {
    const PointsBalance balance =
        BalancePoints({number(eBeginBalance), number(eIndividual_Integral), number(eProduct_AddCent),
                       number(eEnlist_AddCent), number(eHalve_Enjoyment), number(eOther_AddCent),
                       number(eIntegral_Consume)});
    eBalance_Integral->setText(TMVars::FormatAmountThousands(balance.bill));
    eEndBalance->setText(TMVars::FormatAmountThousands(balance.total));
}

// Reads the client's opening points balance, then recomputes both totals from it.
void TOutMemo_F::ReadBeginBalance() {
    eBeginBalance->setText(TMVars::FormatAmount(
        TMVars::QueryScalarText(BuildClientPointsBalanceSql(eClient_ID2->text().trimmed()))));
    CacuScoreBalance();
}

// The opening balance is read again after the query window closes, since the points may have
// changed there.
void TOutMemo_F::btnScoreQryClick() {
    TDBVar::ShowClientPointsQuery(eClient_ID2->text().trimmed());
    ReadBeginBalance();
}

// The balance is re-read only when the clear reports success.
void TOutMemo_F::btnScoreClearClick() {
    if (TDBVar::ClearClientPoints(eClient_ID2->text().trimmed()))
        ReadBeginBalance();
}

// Skipped when the client label is hidden. The rebate sum is shown with its sign flipped, and each
// sum is queried only if its field is shown.
void TOutMemo_F::ShowClientHistorySums() {
    if (lClient_ID2->isHidden())
        return;
    const QString client = eClient_ID2->text().trimmed();
    if (!eClientPriceSum->isHidden())
        eClientPriceSum->setText(TMVars::FormatAmount(
            -TMVars::TextToFloat(TMVars::QueryScalarText(BuildClientRebateSumSql(client)))));
    if (!eBuyAmtSum->isHidden())
        eBuyAmtSum->setText(TMVars::FormatAmount(TMVars::QueryScalarText(BuildClientBuySumSql(client))));
}

// Shows the pre-rebate receivable only while the rebate reads nonzero, and switches the
// receivable's caption to match.
void TOutMemo_F::ShowPrizeShouldAmt() {
    if (lClient_Prize->isHidden())
        return;
    const bool rebate = TMVars::TextToFloat(eClient_Prize->text()) != 0;
    lOPreShould_Amt->setVisible(rebate);
    eOPreShould_Amt->setVisible(rebate);
    lOShould_Amt->setText(rebate ? QStringLiteral("返利后应收") : QStringLiteral("应收金额"));
}

// Runs only with OutInvoice on and the field shown; the next sequence is asked for this client
// within the out date's year and month.
void TOutMemo_F::NextClientInvoiceNo() {
    if (!isOn(TSysPara.OutInvoice) || eInvoice_No->isHidden())
        return;
    const QDate date = eOut_Date->date();
    const QString sequence = TMVars::QueryScalarText(
        BuildNextClientInvoiceNoSql(eClient_ID2->text().trimmed(), date.toString(QStringLiteral("yyyy-MM"))));
    eInvoice_No->setText(ClientInvoiceNo(date, sequence));
}

// A blank fee leaves the grid alone. A zero fee or an unticked box yields no line, so an existing
// freight line is emptied.
void TOutMemo_F::SyncFreightLine() {
    if (eTraffic_Fee->isHidden() || eTraffic_Fee->text().trimmed().isEmpty())
        return;
    syncPseudoLine(freightName, FreightLine(eTraffic_Fee->text(), cbTraffic_ToAmt->isChecked()));
}

void TOutMemo_F::SyncRebateLine() {
    if (eClient_Prize->isHidden() || eClient_Prize->text().trimmed().isEmpty())
        return;
    syncPseudoLine(rebateName, RebateLine(eClient_Prize->text(), FOutState == 'Y'));
}

// The first line of the service item is emptied (in a new bill wholly) and
// written again when the field still asks for it; without one, the line is
// added at the end.
void TOutMemo_F::syncPseudoLine(const QString& name, const std::optional<PseudoLine>& line) {
    // The service item is created by name if needed, and its code becomes the line's code; a row
    // matches only when both its code and its trimmed name agree.
    QString code;
    TDBVar::EnsureServiceItemByName(name, code);
    const auto fill = [&](int row) {
        StringGrid1->setCell(iID, row, code);
        StringGrid1->setCell(iName, row, line->name);
        StringGrid1->setCell(iStorePos_ID, row, eStorePos_ID->text());
        StringGrid1->setCell(iNum, row, line->quantity);
        for (Col col : {iRetail_Price, iOut_UnitPrice, iAmt})
            StringGrid1->setCell(col, row, line->price);
        StringGrid1->setCell(iOut_Agio, row, QStringLiteral("1"));
        StringGrid1->setCell(iRow_Remark, row, line->remark);
    };
    // Only the first matching row is touched, and the function returns after it. The row's amounts
    // are cleared, and for action 'A' also its code, name, store and remark; the row is refilled
    // when a line is still wanted. A line no longer wanted therefore stays behind as an emptied
    // row.
    for (int row = StringGrid1->fixedRows(); row < StringGrid1->rowCount(); ++row) {
        if (StringGrid1->cell(iID, row) != code || StringGrid1->cell(iName, row).trimmed() != name)
            continue;
        if (FAction == 'A')
            for (Col col : {iID, iName, iStorePos_ID, iRow_Remark})
                StringGrid1->setCell(col, row, QString());
        for (Col col : {iRetail_Price, iOut_UnitPrice, iNum, iAmt})
            StringGrid1->setCell(col, row, QString());
        StringGrid1->setCell(iOut_Agio, row, QStringLiteral("1"));
        if (line)
            fill(row);
        CacuOutSum(false);
        return;
    }
    if (!line)
        return;
    // With no match, the line goes into the last row when its code is blank, otherwise into a
    // newly appended row; rows are then renumbered and totals recomputed.
    int last = StringGrid1->rowCount() - 1;
    if (!StringGrid1->cell(iID, last).trimmed().isEmpty()) {
        StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
        ++last;
    }
    fill(last);
    TMVars::NumberGridRows(StringGrid1);
    CacuOutSum(false);
}

// Only rows with a name are filled. The last price is shown as found (empty when none), and the
// list price changes only as ListPriceFromLastSale allows.
void TOutMemo_F::FillClientLastPrices() {
    if (!columnShown(iPrior_SalePrice))
        return;
    const QString client = eClient_ID2->text().trimmed();
    for (int row = StringGrid1->fixedRows(); row < StringGrid1->rowCount(); ++row) {
        if (StringGrid1->cell(iName, row).trimmed().isEmpty())
            continue;
        const std::optional<QString> last = TDBVar::GetLastSalePrice(client, StringGrid1->cell(iID, row));
        StringGrid1->setCell(iPrior_SalePrice, row, last.value_or(QString()));
        if (const auto listPrice = ListPriceFromLastSale(last, isOn(TSysPara.PriorSalePrice)))
            StringGrid1->setCell(iRetail_Price, row, *listPrice);
    }
}

QString TOutMemo_F::ClientTypeFilter() const {
    return BuildClientTypeFilter(FOutState);
}

// The picker leaves its choice in TCodeResult, and an empty first field means nothing was picked.
// A changed type clears the client code.
void TOutMemo_F::eClientType_IDBtnClick() {
    TDBVar::PickClientType(eClientType_ID->text(), ClientTypeFilter());
    const QString type = TCodeResult.crFields[0];
    if (type.isEmpty())
        return;
    if (type != eClientType_ID->text())
        eClient_ID2->clear();
    eClientType_ID->setText(type);
    eClientType_Name->setText(TCodeResult.crFields[1]);
    const QString trimmed = type.trimmed();
    // Points, the card label and the card field show only for type codes other than 00, 02 and 04,
    // and only with PF8 and PF6 both off.
    const bool points = trimmed != QLatin1String("00") && trimmed != QLatin1String("02") &&
                        trimmed != QLatin1String("04") && !isOn(TSysPara.PF8) && !isOn(TSysPara.PF6);
    for (QWidget* widget : std::initializer_list<QWidget*>{gbScore, lLeaguer_Card, eLeaguer_Card})
        widget->setVisible(points);
    TDBVar::state().CurrentClientType = type;
    eClientType_IDEnter();
}

// Every edit of the type code updates the shared current client type, and an empty code clears the
// name.
void TOutMemo_F::eClientType_IDChange() {
    if (eClientType_ID->text().isEmpty())
        eClientType_Name->clear();
    TDBVar::state().CurrentClientType = eClientType_ID->text();
}

void TOutMemo_F::eClient_ID2BtnClick() {
    pickClientBy(false);
}

void TOutMemo_F::mClient_NameBtnClick() {
    pickClientBy(true);
}

// With the type shown, both its code and name must be filled first; otherwise the focus goes back
// to the type.
void TOutMemo_F::pickClientBy(bool byName) {
    const bool typeShown = !eClientType_ID->isHidden();
    if (typeShown && (eClientType_ID->text().isEmpty() || eClientType_Name->text().isEmpty())) {
        TMVars::ShowWarning(QStringLiteral("请先选择客户类别"));
        eClientType_ID->setFocus();
        return;
    }
    ClientPickerFilter filter{typeShown, FOutState, isOn(FIsPos), eClientType_ID->text(),
                              eClientType_Name->text()};
    // By name the salesman narrows the list even when salesmen are staff.
    if (!eCo_Seller->isHidden() && (byName || !isOn(TSysPara.SellerFromStuff)))
        filter.seller = eCo_Seller->text();
    TDBVar::PickClient(byName ? mClient_Name->text() : eClient_ID2->text(), BuildClientPickerWhere(filter));
    // A pick is taken only when the first field is non-empty, and the first seven result fields
    // are handed on.
    if (!TCodeResult.crFields[0].isEmpty()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << TCodeResult.crFields[i];
        TakeClientPick(fields, byName);
    }
    TDBVar::SetFunctionCaption(windowTitle());
}

// Field order from the picker: 0 code, 1 name, 2 card, 4 type name, 5 type code, 6 seller.
void TOutMemo_F::TakeClientPick(const QStringList& fields, bool byName) {
    const QString client = fields.value(0);
    eClient_ID2->setText(client);
    // The client's type is copied in only when the client was picked by code and the type control
    // is hidden.
    if (!byName && eClientType_ID->isHidden()) {
        eClientType_ID->setText(fields.value(5));
        eClientType_Name->setText(fields.value(4));
    }
    // The receiver is cleared so that the lookup below can fill it for the new client.
    eReceive_Man->clear();
    NextClientInvoiceNo();
    (byName ? static_cast<QLineEdit*>(mClient_Name) : eClient_Name)->setText(fields.value(1));
    // Picked by code, the client's own discount and card info follow below;
    // by name the card's lookup brings them.
    FCardFromPick = !byName;
    eLeaguer_Card->setText(fields.value(2));
    FCardFromPick = false;
    if (!isOn(TSysPara.SellerFromStuff))
        eCo_Seller->setText(fields.value(6));
    if (!eReceive_Man->isHidden() && eReceive_Man->text().trimmed().isEmpty())
        eReceive_Man->setText(TMVars::QueryScalarText(BuildClientReceiverSql(client)));
    ShowClientOweBills();
    ShowClientHistorySums();
    FillClientLastPrices();
    // Picked by name, the card change handler has already filled the discount and card info, so
    // only the focus moves.
    if (byName) {
        eClient_ID2Enter(mClient_Name);
        return;
    }
    const QStringList agioRemark = TMVars::QueryRow(BuildClientAgioRemarkSql(client));
    if (!isOn(TSysPara.PF6))
        ReadBeginBalance();
    // A discount reading 0 or empty falls back to the held parameter TotalOut_Agio, which defaults
    // to 1.0.
    QString agio = agioRemark.value(0);
    if (TMVars::TextToFloat(agio) == 0)
        TDBVar::ReadAParaHoldValue(QStringLiteral("TotalOut_Agio"), QStringLiteral("1.0"), agio);
    eTotalOut_Agio->setText(agio);
    if (!eClientRemark->isHidden())
        eClientRemark->setText(agioRemark.value(1));
    // The buying-history item is visible only when a client is set.
    if (auto* history = findChild<QAction*>(QStringLiteral("NBuyHis")))
        history->setVisible(!client.trimmed().isEmpty());
    ShowCardInfo();
    eClient_ID2Enter();
}

void TOutMemo_F::eClient_ID2Change() {
    if (eClient_ID2->text().isEmpty()) {
        eClient_Name->clear();
        pClientOwe->hide();
    }
    EnableScoreClear();
}

void TOutMemo_F::EnableScoreClear() {
    btnScoreClear->setEnabled(!eClient_ID2->text().trimmed().isEmpty());
}

namespace {

// The first shown of the widgets, or null.
QWidget* firstShownOf(std::initializer_list<QWidget*> widgets) {
    for (QWidget* widget : widgets)
        if (!widget->isHidden())
            return widget;
    return nullptr;
}

// With no target, the focus moves to the control after from.
void focusOrNext(QWidget* target, QWidget* from) {
    if (target)
        target->setFocus();
    else
        TMVars::FocusNextControl(from);
}

} // namespace

void TOutMemo_F::eClientType_IDEnter() {
    if (!mClient_Name->isHidden())
        mClient_Name->setFocus();
    else if (eClient_ID2->isEnabled())
        eClient_ID2->setFocus();
}

// The next focus is the seller when sellers come from staff, otherwise the overall discount. When
// that target is hidden, focus moves on from the given field instead.
void TOutMemo_F::eClient_ID2Enter(QWidget* from) {
    QWidget* next = isOn(TSysPara.SellerFromStuff) ? static_cast<QWidget*>(eCo_Seller) : eTotalOut_Agio;
    focusOrNext(next->isHidden() ? nullptr : next, from ? from : eClient_ID2);
}

void TOutMemo_F::eLeaguer_CardEnter() {
    focusOrNext(firstShownOf({eCo_Seller, eInvoice_No, eAmtMode_ID}), eLeaguer_Card);
}

// With ORealAmtToNull on, clearing the receivable also clears the received amount.
void TOutMemo_F::eOShould_AmtChange() {
    if (isOn(TSysPara.ORealAmtToNull) && eOShould_Amt->text().trimmed().isEmpty())
        eOReal_Amt->clear();
    ShowOweAmt();
}

// Owed = due − received, so 500 − 320 shows 180.
void TOutMemo_F::ShowOweAmt() {
    eOwe_Amt->setText(TMVars::FormatAmount(number(eOShould_Amt) - number(eOReal_Amt)));
}

void TOutMemo_F::ShowClientOweBills() {
    const QString client = eClient_ID2->text().trimmed();
    // Nothing is queried in POS mode, in debt-collection or browsing windows, when the client
    // label is hidden, when ViewClientOwe is off, or without a client; the panel then keeps its
    // previous state.
    if (isOn(FIsPos) || windowTitle().contains(QStringLiteral("收欠款")) ||
        windowTitle().contains(QStringLiteral("浏览")) || lClient_ID2->isHidden() ||
        !isOn(TSysPara.ViewClientOwe) || client.isEmpty())
        return;
    if (!TMVars::OpenQuery(*QClientOwe, BuildClientOweBillsSql(client)))
        return;
    QClientOwe->setDisplayFormat(QClientOwe->fieldIndex(QStringLiteral("Owe_Amt")),
                                 TMVars::state().AmountFormat);
    DBGridClientOwe->refresh();
    // Adds the Owe_Amt of every row, so negative amounts lower the sum.
    double sum = 0;
    for (int row = 0; row < QClientOwe->recordCount(); ++row)
        sum +=
            TMVars::TextToFloat(QClientOwe->textAt(row, QClientOwe->fieldIndex(QStringLiteral("Owe_Amt"))));
    eClientOweSum->setText(TMVars::FormatAmount(sum));
    lOweCount->setText(OweCountText(QClientOwe->recordCount()));
    // The panel and its view and modify items follow whether any bill is owed.
    const bool owing = QClientOwe->recordCount() > 0;
    pClientOwe->setVisible(owing);
    for (const char* item : {"NViewOutMemo", "NModify"})
        if (auto* action = findChild<QAction*>(QLatin1String(item)))
            action->setEnabled(owing);
    DBGridClientOwe->setToolTip(owing ? QStringLiteral("点击右键可弹出菜单") : QString());
}

namespace {

// The owing bill the list's cursor is on, opened by its own query.
void openOweBill(const db::Dataset& owing, const grid::DataGrid& list, QChar mode) {
    // A cursor outside the records opens nothing; the bill is read again by its OutBase_No before
    // it opens in the given mode.
    const int record = list.focusedRecord();
    if (record < 0 || record >= owing.recordCount())
        return;
    db::Dataset bill;
    if (!TMVars::OpenQuery(
            bill, BuildOweBillSql(owing.textAt(record, owing.fieldIndex(QStringLiteral("OutBase_No"))))))
        return;
    TDBVar::OpenStockOutBill(bill, nullptr, mode);
}

// An item counts as offered only when it is found, enabled and visible.
bool itemOffered(const QObject* form, const char* name) {
    const auto* item = form->findChild<QAction*>(QLatin1String(name));
    return item && item->isEnabled() && item->isVisible();
}

} // namespace

// When called from the menu, the item must be offered; a double click skips that test. Browsing
// windows and an unopened list open nothing.
void TOutMemo_F::NViewOutMemoClick(bool fromMenu) {
    if (windowTitle().contains(QStringLiteral("浏览")) || (fromMenu && !itemOffered(this, "NViewOutMemo")) ||
        !QClientOwe->isOpen())
        return;
    openOweBill(*QClientOwe, *DBGridClientOwe, '0');
    TDBVar::SetFunctionCaption(windowTitle());
}

// Requires right BY, a window that is not already collecting debts, the item offered and the list
// open.
void TOutMemo_F::NModifyClick() {
    if (!TDBVar::CheckRight(QStringLiteral("BY")) || windowTitle().contains(QStringLiteral("收欠款")) ||
        !itemOffered(this, "NModify") || !QClientOwe->isOpen())
        return;
    // The bill's own window says through the flag whether it saved.
    TDBVar::BillSaved = false;
    openOweBill(*QClientOwe, *DBGridClientOwe, 'Q');
    // The list is read again only when the opened bill reports that it saved.
    if (TDBVar::BillSaved)
        ShowClientOweBills();
    TDBVar::SetFunctionCaption(windowTitle());
}

void TOutMemo_F::NXlSClick() {
    TMVars::ExportDBGridToExcel(TableOfDataGrid(*DBGridClientOwe), QStringLiteral("客户欠款列表"), QString(),
                                QString(), "总欠款：" + eClientOweSum->text());
}

// The panel spans the form under the header, above the lines.
void TOutMemo_F::buildClientOwePanel() {
    // The form owns the dataset through unique_ptr and hands the grid a raw pointer, so the
    // dataset must outlive the grid.
    QClientOwe = std::make_unique<db::Dataset>();
    pClientOwe = new QFrame(this);
    pClientOwe->setObjectName(QStringLiteral("pClientOwe"));
    pClientOwe->setFixedHeight(104);
    DBGridClientOwe = new grid::DataGrid(pClientOwe);
    DBGridClientOwe->setObjectName(QStringLiteral("DBGridClientOwe"));
    DBGridClientOwe->rowSelect = true;
    // A short list needs no grouping panel.
    ui::setTag(DBGridClientOwe, 1);
    const QString seller = TSysPara.SellerTitle.isEmpty() ? QStringLiteral("业务员") : TSysPara.SellerTitle;
    const std::pair<const char*, QString> columns[] = {
        {"ClientType_Name", QStringLiteral("客户类别")},
        {"Client_ID2", QStringLiteral("客户编号")},
        {"Client_Name", QStringLiteral("客户名称")},
        {"Client_Property", QStringLiteral("客户性质")},
        {"oBillType_Name", QStringLiteral("单据类型")},
        {"PerOut_Date", QStringLiteral("出库日期")},
        {"OutBase_No", QStringLiteral("出库单号")},
        {"Owe_Amt", QStringLiteral("欠款金额")},
        {"Co_Seller", seller},
        {"Out_Name", QStringLiteral("经手人")},
    };
    for (const auto& [field, caption] : columns)
        DBGridClientOwe->addColumn(QLatin1String(field), caption).fitsRows = true;
    DBGridClientOwe->setDataset(QClientOwe.get());
    lOweCount = new QLabel(pClientOwe);
    lOweCount->setObjectName(QStringLiteral("lOweCount"));
    lClientOweSum = new QLabel(QStringLiteral("总欠款"), pClientOwe);
    lClientOweSum->setObjectName(QStringLiteral("lClientOweSum"));
    eClientOweSum = new TSMEdit(pClientOwe);
    eClientOweSum->setObjectName(QStringLiteral("eClientOweSum"));
    eClientOweSum->setReadOnly(true);
    eClientOweSum->setFixedWidth(110);
    auto* sums = new QVBoxLayout;
    sums->addWidget(lOweCount);
    sums->addWidget(lClientOweSum);
    sums->addWidget(eClientOweSum);
    sums->addStretch();
    auto* row = new QHBoxLayout(pClientOwe);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(DBGridClientOwe, 1);
    row->addLayout(sums);
    // Inserted just above StringGrid1 in the form's vertical layout; with any other layout type,
    // the panel is not inserted.
    if (auto* whole = qobject_cast<QVBoxLayout*>(layout()))
        whole->insertWidget(whole->indexOf(StringGrid1), pClientOwe);
    pClientOwe->hide();

    auto* oweMenu = new TSMPopupMenu(this);
    oweMenu->setObjectName(QStringLiteral("PopupMenuOwe"));
    // View and modify start disabled until ShowClientOweBills finds owed bills. The hint item is
    // checked and disabled, so it only shows text.
    purchasing::AddMenuItem(oweMenu, "NViewOutMemo", QStringLiteral("浏览出库单"))->setEnabled(false);
    purchasing::AddMenuItem(oweMenu, "NModify", QStringLiteral("收欠款（修改出库单实收金额）"))
        ->setEnabled(false);
    purchasing::AddMenuItem(oweMenu, "NXlS", QStringLiteral("导出客户欠款"));
    oweMenu->addSeparator();
    QAction* hint =
        purchasing::AddMenuItem(oweMenu, "NOweHint", QStringLiteral("提示：欠款额为负数时，表示预付款"));
    hint->setCheckable(true);
    hint->setChecked(true);
    hint->setEnabled(false);
    purchasing::PopUpOnGrid(*DBGridClientOwe, oweMenu);
}

// Must run after the form's controls exist, because it builds the panel and looks up its menu
// actions by object name.
void TOutMemo_F::bindClientHandlers() {
    buildClientOwePanel();
    connect(findChild<QAction*>(QStringLiteral("NViewOutMemo")), &QAction::triggered, this,
            [this] { ui::guarded([this] { NViewOutMemoClick(); }); });
    // A double click passes false, so the menu-offered test is skipped.
    DBGridClientOwe->OnDblClick = [this] { ui::guarded([this] { NViewOutMemoClick(false); }); };
    onCommand("NModify", &TOutMemo_F::NModifyClick);
    onCommand("NXlS", &TOutMemo_F::NXlSClick);
    // Connects a field's text changes to a member handler, run inside ui::guarded.
    const auto onChange = [this](QLineEdit* field, void (TOutMemo_F::*handler)()) {
        connect(field, &QLineEdit::textChanged, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    const auto enterTo = [](TCustomSMEdit* edit, std::function<void()> step) {
        TMVars::OnEnterKey(edit, [step] { ui::guarded(step); });
    };

    eClientType_ID->OnBtnClick = [this] { eClientType_IDBtnClick(); };
    onChange(eClientType_ID, &TOutMemo_F::eClientType_IDChange);
    enterTo(eClientType_ID, [this] { eClientType_IDEnter(); });
    eClient_ID2->OnBtnClick = [this] { eClient_ID2BtnClick(); };
    mClient_Name->OnBtnClick = [this] { mClient_NameBtnClick(); };
    onChange(eClient_ID2, &TOutMemo_F::eClient_ID2Change);
    onChange(mClient_Name, &TOutMemo_F::EnableScoreClear);
    enterTo(eClient_ID2, [this] { eClient_ID2Enter(); });
    enterTo(mClient_Name, [this] { eClient_ID2Enter(mClient_Name); });
    onChange(eLeaguer_Card, &TOutMemo_F::eLeaguer_CardChange);
    enterTo(eLeaguer_Card, [this] { eLeaguer_CardEnter(); });

    // Points are typed as unsigned numbers; Enter moves on, and from the
    // points spent and the balances to the amount received.
    for (TSMEdit* points : {eIndividual_Integral, eProduct_AddCent, eEnlist_AddCent, eHalve_Enjoyment,
                            eOther_AddCent, eIntegral_Consume})
        onChange(points, &TOutMemo_F::CacuScoreBalance);
    for (TSMEdit* points : {eIndividual_Integral, eProduct_AddCent, eEnlist_AddCent, eHalve_Enjoyment,
                            eOther_AddCent, eBeginBalance}) {
        TMVars::SetNumberKeys(points);
        enterTo(points, [points] { TMVars::FocusNextControl(points); });
    }
    for (TSMEdit* points : {eIntegral_Consume, eBalance_Integral, eEndBalance}) {
        TMVars::SetNumberKeys(points);
        enterTo(points, [this] { eOReal_Amt->setFocus(); });
    }
    onCommand("NScoreMul", &TOutMemo_F::NScoreMulClick);
    purchasing::OnCommand(this, btnScoreQry, &TOutMemo_F::btnScoreQryClick);
    purchasing::OnCommand(this, btnScoreClear, &TOutMemo_F::btnScoreClearClick);
    EnableScoreClear();

    // Both receivable fields refresh the owed amount when they change.
    for (TSMEdit* receivable : {eOShould_Amt, eOPreShould_Amt})
        onChange(receivable, &TOutMemo_F::eOShould_AmtChange);

    // The freight and rebate lines follow their fields as they are left.
    connect(eClient_Prize, &QLineEdit::editingFinished, this, [this] {
        ui::guarded([this] {
            SyncRebateLine();
            ShowPrizeShouldAmt();
        });
    });
    TMVars::SetNumberKeys(eTraffic_Fee);
    enterTo(eTraffic_Fee, [this] { TMVars::FocusNextControl(eTraffic_Fee); });
    connect(eTraffic_Fee, &QLineEdit::editingFinished, this,
            [this] { ui::guarded([this] { SyncFreightLine(); }); });
    // These fields only move the focus on Enter.
    for (TCustomSMEdit* field : std::initializer_list<TCustomSMEdit*>{eOutBase_No, eInVoice_Type, eChk_Man,
                                                                      eKeep_Man, eAcc_Man, eCheck_Man2})
        enterTo(field, [field] { TMVars::FocusNextControl(field); });
    enterTo(eOut_Name, [this] { eOutRemark->setFocus(); });
    // A click on either box resyncs the freight line, which reads only the freight box's state.
    for (QCheckBox* tick : {cbTraffic_ToAmt, cbIS_Invoice})
        connect(tick, &QCheckBox::clicked, this, [this] { ui::guarded([this] { SyncFreightLine(); }); });
}
