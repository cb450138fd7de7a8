#include "sales/OutMemo/OutMemoClient.h"

#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMControls.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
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
#include "purchasing/Shared/QueryGrids.h"
#include "sales/OutMemo/OutMemo.h"
#include "sales/OutMemo/OutMemoClientSql.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace outmemo {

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

PointsBalance BalancePoints(const BillPoints& p) {
    const double bill = p.earned + p.special + p.participation + p.sharing + p.other - p.spent;
    return {bill, bill + p.begin};
}

QString CardInfoLine(const QString& sex, const QDate& birthday, const QDate& today,
                     const QString& balanceText, const QString& tel, const QString& mobile) {
    QString age = QStringLiteral(" 年龄未知");
    if (birthday.isValid() && birthday != QDate(1900, 1, 1) && today.isValid())
        age =
            " " + QString::number(static_cast<long long>(std::trunc(birthday.daysTo(today) / 365.25))) + "岁";
    return sex + age + " 卡内余额:" + TMVars::FormatAmount(balanceText) + " 电话:" + tel + " " + mobile;
}

std::optional<PseudoLine> FreightLine(const QString& fee, bool counted) {
    if (!counted || TMVars::TextToFloat(fee) == 0)
        return std::nullopt;
    return PseudoLine{freightName, QStringLiteral("1"), fee.trimmed(), QStringLiteral("运费算应收")};
}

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

std::optional<QString> ListPriceFromLastSale(const std::optional<QString>& lastPrice, bool priorSalePrice) {
    if (!priorSalePrice || !lastPrice || lastPrice->trimmed().isEmpty() ||
        TMVars::TextToFloat(*lastPrice) == 0)
        return std::nullopt;
    return lastPrice->trimmed();
}

QString ClientInvoiceNo(const QDate& outDate, const QString& sequence) {
    return outDate.toString(QStringLiteral("yyMM")) + sequence.trimmed();
}

} // namespace outmemo

// ---- the form's side

using namespace outmemo;

namespace {

QList<QStringList> readRows(const QString& sql) {
    QList<QStringList> rows;
    db::Dataset query;
    if (!TMVars::OpenQuery(query, sql))
        return rows;
    for (query.first(); !query.eof(); query.next()) {
        QStringList row;
        for (int i = 0; i < query.fieldCount(); ++i)
            row << query.text(i).trimmed();
        rows << row;
    }
    return rows;
}

double number(const TSMEdit* edit) {
    return TMVars::TextToFloat(edit->text().remove(','));
}

} // namespace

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
    const auto value = [&](Col col) { return TMVars::TextToFloat(StringGrid1->cell(col, row)); };
    StringGrid1->setCell(
        iScore_Amt, row,
        TMVars::FormatAmount(coefficient * value(iNum) * value(iRetail_Price) * value(iOut_Agio)));
    CacuOutSum(true);
}

void TOutMemo_F::eLeaguer_CardChange() {
    if (FCardFromPick || isOn(TSysPara.PF6))
        return;
    const QString card = eLeaguer_Card->text().trimmed();
    if (card.isEmpty())
        return;
    const CardLookup found = LookUpCard(readRows(BuildCardClientsSql(card)));
    if (!found.refusal.isEmpty()) {
        // The client and the payment mode stay as they were.
        TMVars::ShowWarning(found.refusal);
        return;
    }
    eClientType_ID->setText(found.holder.typeId);
    eClientType_Name->setText(found.holder.typeName);
    eClient_ID2->setText(found.holder.clientId);
    eClient_Name->setText(found.holder.clientName);
    if (isOn(TSysPara.ViewSeller) && !isOn(TSysPara.SellerFromStuff))
        eCo_Seller->setText(found.holder.seller);
    if (!found.holder.clientId.isEmpty())
        NextClientInvoiceNo();
    ShowCardInfo();
}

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
    const QStringList holder = TMVars::QueryRow(BuildCardHolderSql(eClient_ID2->text().trimmed()));
    lRetireHint->setText(
        CardInfoLine(holder.value(1), QDate::fromString(holder.value(2).left(10), Qt::ISODate),
                     QDate::currentDate(), holder.value(0), holder.value(3), holder.value(4)));
    QFont bold = lRetireHint->font();
    bold.setBold(true);
    lRetireHint->setFont(bold);
    lRetireHint->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lSelID->clear();
}

void TOutMemo_F::CacuScoreBalance() {
    const PointsBalance balance =
        BalancePoints({number(eBeginBalance), number(eIndividual_Integral), number(eProduct_AddCent),
                       number(eEnlist_AddCent), number(eHalve_Enjoyment), number(eOther_AddCent),
                       number(eIntegral_Consume)});
    eBalance_Integral->setText(TMVars::FormatAmountThousands(balance.bill));
    eEndBalance->setText(TMVars::FormatAmountThousands(balance.total));
}

void TOutMemo_F::ReadBeginBalance() {
    eBeginBalance->setText(TMVars::FormatAmount(
        TMVars::QueryScalarText(BuildClientPointsBalanceSql(eClient_ID2->text().trimmed()))));
    CacuScoreBalance();
}

void TOutMemo_F::btnScoreQryClick() {
    TDBVar::ShowClientPointsQuery(eClient_ID2->text().trimmed());
    ReadBeginBalance();
}

void TOutMemo_F::btnScoreClearClick() {
    if (TDBVar::ClearClientPoints(eClient_ID2->text().trimmed()))
        ReadBeginBalance();
}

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

void TOutMemo_F::ShowPrizeShouldAmt() {
    if (lClient_Prize->isHidden())
        return;
    const bool rebate = TMVars::TextToFloat(eClient_Prize->text()) != 0;
    lOPreShould_Amt->setVisible(rebate);
    eOPreShould_Amt->setVisible(rebate);
    lOShould_Amt->setText(rebate ? QStringLiteral("返利后应收") : QStringLiteral("应收金额"));
}

void TOutMemo_F::NextClientInvoiceNo() {
    if (!isOn(TSysPara.OutInvoice) || eInvoice_No->isHidden())
        return;
    const QDate date = eOut_Date->date();
    const QString sequence = TMVars::QueryScalarText(
        BuildNextClientInvoiceNoSql(eClient_ID2->text().trimmed(), date.toString(QStringLiteral("yyyy-MM"))));
    eInvoice_No->setText(ClientInvoiceNo(date, sequence));
}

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
    int last = StringGrid1->rowCount() - 1;
    if (!StringGrid1->cell(iID, last).trimmed().isEmpty()) {
        StringGrid1->setRowCount(StringGrid1->rowCount() + 1);
        ++last;
    }
    fill(last);
    TMVars::NumberGridRows(StringGrid1);
    CacuOutSum(false);
}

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
    const bool points = trimmed != QLatin1String("00") && trimmed != QLatin1String("02") &&
                        trimmed != QLatin1String("04") && !isOn(TSysPara.PF8) && !isOn(TSysPara.PF6);
    for (QWidget* widget : std::initializer_list<QWidget*>{gbScore, lLeaguer_Card, eLeaguer_Card})
        widget->setVisible(points);
    TDBVar::state().CurrentClientType = type;
}

void TOutMemo_F::eClient_ID2BtnClick() {
    const bool typeShown = !eClientType_ID->isHidden();
    if (typeShown && (eClientType_ID->text().isEmpty() || eClientType_Name->text().isEmpty())) {
        TMVars::ShowWarning(QStringLiteral("请先选择客户类别"));
        eClientType_ID->setFocus();
        return;
    }
    ClientPickerFilter filter{typeShown, FOutState, isOn(FIsPos), eClientType_ID->text(),
                              eClientType_Name->text()};
    if (!eCo_Seller->isHidden() && !isOn(TSysPara.SellerFromStuff))
        filter.seller = eCo_Seller->text();
    TDBVar::PickClient(eClient_ID2->text(), BuildClientPickerWhere(filter));
    if (!TCodeResult.crFields[0].isEmpty()) {
        QStringList fields;
        for (int i = 0; i < 7; ++i)
            fields << TCodeResult.crFields[i];
        TakeClientPick(fields);
    }
}

void TOutMemo_F::TakeClientPick(const QStringList& fields) {
    const QString client = fields.value(0);
    eClient_ID2->setText(client);
    if (eClientType_ID->isHidden()) {
        eClientType_ID->setText(fields.value(5));
        eClientType_Name->setText(fields.value(4));
    }
    eReceive_Man->clear();
    NextClientInvoiceNo();
    eClient_Name->setText(fields.value(1));
    FCardFromPick = true;
    eLeaguer_Card->setText(fields.value(2));
    FCardFromPick = false;
    if (!isOn(TSysPara.SellerFromStuff))
        eCo_Seller->setText(fields.value(6));
    if (!eReceive_Man->isHidden() && eReceive_Man->text().trimmed().isEmpty())
        eReceive_Man->setText(TMVars::QueryScalarText(BuildClientReceiverSql(client)));
    ShowClientOweBills();
    ShowClientHistorySums();
    FillClientLastPrices();
    const QStringList agioRemark = TMVars::QueryRow(BuildClientAgioRemarkSql(client));
    if (!isOn(TSysPara.PF6))
        ReadBeginBalance();
    QString agio = agioRemark.value(0);
    if (TMVars::TextToFloat(agio) == 0)
        TDBVar::ReadAParaHoldValue(QStringLiteral("TotalOut_Agio"), QStringLiteral("1.0"), agio);
    eTotalOut_Agio->setText(agio);
    if (!eClientRemark->isHidden())
        eClientRemark->setText(agioRemark.value(1));
    if (auto* history = findChild<QAction*>(QStringLiteral("NBuyHis")))
        history->setVisible(!client.trimmed().isEmpty());
    ShowCardInfo();
}

void TOutMemo_F::ShowClientOweBills() {
    const QString client = eClient_ID2->text().trimmed();
    if (isOn(FIsPos) || windowTitle().contains(QStringLiteral("收欠款")) ||
        windowTitle().contains(QStringLiteral("浏览")) || lClient_ID2->isHidden() ||
        !isOn(TSysPara.ViewClientOwe) || client.isEmpty())
        return;
    if (!TMVars::OpenQuery(*QClientOwe, BuildClientOweBillsSql(client)))
        return;
    double sum = 0;
    for (int row = 0; row < QClientOwe->recordCount(); ++row)
        sum +=
            TMVars::TextToFloat(QClientOwe->textAt(row, QClientOwe->fieldIndex(QStringLiteral("Owe_Amt"))));
    eClientOweSum->setText(TMVars::FormatAmount(sum));
    lOweCount->setText(OweCountText(QClientOwe->recordCount()));
    const bool owing = QClientOwe->recordCount() > 0;
    pClientOwe->setVisible(owing);
    for (const char* item : {"NViewOutMemo", "NModify"})
        if (auto* action = findChild<QAction*>(QLatin1String(item)))
            action->setEnabled(owing);
    DBGridClientOwe->setToolTip(owing ? QStringLiteral("点击右键可弹出菜单") : QString());
}

namespace {

// The chosen owing bill, opened by its own query.
void openOweBill(db::Dataset& owing, QChar mode) {
    db::Dataset bill;
    if (owing.eof() || !TMVars::OpenQuery(bill, BuildOweBillSql(owing.text(QStringLiteral("OutBase_No")))))
        return;
    TDBVar::OpenStockOutBill(bill, nullptr, mode);
}

} // namespace

void TOutMemo_F::NViewOutMemoClick() {
    if (windowTitle().contains(QStringLiteral("浏览")) || !QClientOwe->isOpen())
        return;
    openOweBill(*QClientOwe, '0');
}

void TOutMemo_F::NModifyClick() {
    if (!TDBVar::CheckRight(QStringLiteral("BY")) || windowTitle().contains(QStringLiteral("收欠款")) ||
        !QClientOwe->isOpen())
        return;
    TDBVar::state().SavedFlag = false;
    openOweBill(*QClientOwe, 'Q');
    if (TDBVar::state().SavedFlag)
        ShowClientOweBills();
}

void TOutMemo_F::bindClientHandlers() {
    QClientOwe = std::make_unique<db::Dataset>();
    pClientOwe = new QFrame(pBottom2);
    pClientOwe->setObjectName(QStringLiteral("pClientOwe"));
    DBGridClientOwe = new grid::DataGrid(pClientOwe);
    DBGridClientOwe->setObjectName(QStringLiteral("DBGridClientOwe"));
    DBGridClientOwe->setDataset(QClientOwe.get());
    lOweCount = new QLabel(pClientOwe);
    lOweCount->setObjectName(QStringLiteral("lOweCount"));
    eClientOweSum = new TSMEdit(pClientOwe);
    eClientOweSum->setObjectName(QStringLiteral("eClientOweSum"));
    eClientOweSum->setReadOnly(true);
    pClientOwe->hide();
    auto* oweMenu = new TSMPopupMenu(this);
    oweMenu->setObjectName(QStringLiteral("PopupMenuOwe"));
    purchasing::AddMenuItem(oweMenu, "NViewOutMemo", QStringLiteral("浏览出库单"));
    purchasing::AddMenuItem(oweMenu, "NModify", QStringLiteral("收欠款（修改出库单实收金额）"));
    DBGridClientOwe->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridClientOwe, &QWidget::customContextMenuRequested, this,
            [this, oweMenu](const QPoint& at) { oweMenu->popup(DBGridClientOwe->mapToGlobal(at)); });
    onCommand("NViewOutMemo", &TOutMemo_F::NViewOutMemoClick);
    onCommand("NModify", &TOutMemo_F::NModifyClick);
    eClientType_ID->OnBtnClick = [this] { eClientType_IDBtnClick(); };
    eClient_ID2->OnBtnClick = [this] { eClient_ID2BtnClick(); };
    connect(eLeaguer_Card, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eLeaguer_CardChange(); }); });
    for (TSMEdit* points : {eIndividual_Integral, eProduct_AddCent, eEnlist_AddCent, eHalve_Enjoyment,
                            eOther_AddCent, eIntegral_Consume})
        connect(points, &QLineEdit::textChanged, this,
                [this] { ui::guarded([this] { CacuScoreBalance(); }); });
    connect(eClient_Prize, &QLineEdit::editingFinished, this, [this] {
        ui::guarded([this] {
            SyncRebateLine();
            ShowPrizeShouldAmt();
        });
    });
    connect(eTraffic_Fee, &QLineEdit::editingFinished, this,
            [this] { ui::guarded([this] { SyncFreightLine(); }); });
    connect(cbTraffic_ToAmt, &QCheckBox::clicked, this,
            [this] { ui::guarded([this] { SyncFreightLine(); }); });
    onCommand("NScoreMul", &TOutMemo_F::NScoreMulClick);
}
