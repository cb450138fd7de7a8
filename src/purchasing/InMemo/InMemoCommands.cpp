/*
 * Builds the query and text pieces for the stock-in form's commands, and implements the TInMemo_F
 * handlers behind its grid popup, price-history button and print buttons. bindCommands ties each
 * named QAction and button to its handler, and every handler runs inside ui::guarded.
 * PopupMenu1Popup runs at each opening and decides which items show. It also writes the two price
 * captions that NWork_PriceClick and NCost_PriceClick later parse back, so those clicks depend on
 * the popup having just opened. Handlers that change a line's price or quantity call CacuInSum
 * afterwards.
 */
#include "purchasing/InMemo/InMemoCommands.h"

#include "codes/Histories/Histories.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "documents/BillAuditTexts.h"
#include "goods/SelByType/SelByType.h"
#include "goods/Switches.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/Shared/TypePick.h"
#include "shell/Caculator/Caculator.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

namespace purchasing {

// The columns come back in the order agio, discounted price, fixed price, and PopupMenu1Popup
// reads them by index 0, 1 and 2.
QString BuildAgioPricesSql(const QString& goodsId) {
    return "select In_Agio,Work_Price,Cost_Price from aMaterial where Material_ID=" + db::quote(goodsId);
}

// Example: "折后进货价：[9折] 12.50" has "] " before the price, so the result is "12.50". A caption
// without "] " yields an empty string, which the click then writes into the cell.
QString PriceOfWorkPriceCaption(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1String("] "));
    return at < 0 ? QString() : caption.mid(at + 2).trimmed();
}

// The label is six characters long, so "固定进货价：8.00" gives "8.00". A caption without the label
// gives an empty string.
QString PriceOfCostPriceCaption(const QString& caption) {
    const QString label = QStringLiteral("固定进货价：");
    const qsizetype at = caption.indexOf(label);
    return at < 0 ? QString() : caption.mid(at + label.size()).trimmed();
}

// The statement ends in an always-true condition, so that clauses starting with " and " can be
// appended to it.
QString StockInPrintSql() {
    return QStringLiteral(" select * from V_aAuditor where 1=1 ");
}

// NPrnPriceLabelClick refuses to print labels while this count is zero, because the labels read
// only saved lines.
QString BuildSavedLineCountSql(const QString& billNo, const QString& unitId) {
    return "select count(*) from aAuditor where InWare_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(unitId) + " ";
}

QString BuildPriceLabelSql(const QString& billNo, const QString& unitId) {
    return "select * from V_aAuditor where InWare_No=" + db::quote(billNo) +
           " and ComUnit_ID=" + db::quote(unitId) + " order by Material_ID ";
}

// Lines are separated by "\r\n". Kind 'Y' adds the exchange and negative-quantity notes. Kind 'I'
// adds the opening-stock notes, with goodsWord spliced in twice. Any other kind adds neither.
QString InMemoHelpText(QChar inKind, bool insertShown, const QString& goodsWord) {
    QString text =
        QStringLiteral("录入新数据时，请先点击 新建 按钮！\r\nF1：              光标跳入找零计算\r\n"
                       "F2：              弹出代码选择框\r\nF5：              保存\r\n");
    if (insertShown)
        text += QStringLiteral("Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n");
    text += QStringLiteral("\r\n找零 ＝ 收款 － 实付金额\r\n应付款日期 ＝ 入库日期 ＋ 付款期限\r\n");
    if (inKind == 'Y')
        text += QStringLiteral("换货时请先退货，然后再新建所需要的货物。\r\n退货时数量必须录入负数。");
    else if (inKind == 'I')
        text += "\r\n期初库存：指使用本软件前所有" + goodsWord + "的原始库存！\r\n" +
                "注：已有的期初库存可通过点击[查询/修改]按钮来查看和修改！\r\n" + "提示：所有" + goodsWord +
                "的期初库存只需设置一次，以后的库存通过入库来增加！";
    return text;
}

} // namespace purchasing

using namespace inmemo;
using namespace purchasing;

void TInMemo_F::bindCommands() {
    // Each action is found by its object name, and its handler is called through a member pointer
    // inside ui::guarded.
    const auto command = [this](const char* name, void (TInMemo_F::*handler)()) {
        connect(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    command("NWork_Price", &TInMemo_F::NWork_PriceClick);
    command("NCost_Price", &TInMemo_F::NCost_PriceClick);
    command("NSelByType", &TInMemo_F::NSelByTypeClick);
    command("NZero", &TInMemo_F::NZeroClick);
    command("NInOutHis", &TInMemo_F::NInOutHisClick);
    command("NInHis", &TInMemo_F::NInHisClick);
    command("NOutHis", &TInMemo_F::NOutHisClick);
    command("NRemainNum", &TInMemo_F::NRemainNumClick);
    command("NInvoiceNum", &TInMemo_F::NInvoiceNumClick);
    command("NSupHis", &TInMemo_F::NSupHisClick);
    command("NPrnPriceLabel", &TInMemo_F::NPrnPriceLabelClick);
    command("NCacu", &TInMemo_F::NCacuClick);
    command("NHelp", &TInMemo_F::NHelpClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { ui::guarded([this] { PopupMenu1Popup(); }); });
    connect(btnHisPrice, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnHisPriceClick(); }); });
    // Both print buttons share one handler, which receives the clicked button so it can choose the
    // print mode.
    for (QPushButton* print : {btnPrintIn, btnQuickPrint})
        connect(print, &QPushButton::clicked, this,
                [this, print] { ui::guarded([this, print] { btnPrintInClick(print); }); });
}

// ---- the grid popup

// The popup is set up afresh at every opening, except zeroing: once hidden
// it stays hidden while the form lives.
void TInMemo_F::PopupMenu1Popup() {
    const auto action = [this](const char* name) { return findChild<QAction*>(QLatin1String(name)); };
    const int col = StringGrid1->col();
    const int row = StringGrid1->row();
    const QString goodsId = cell(colMaterial_ID, row).trimmed();

    // Paste is offered only in the remark column.
    action("NPaste")->setVisible(col == colRow_Remark);
    if (InKind == 'Y')
        action("NSplitNum")->setVisible(false);
    // Otherwise zeroing is offered only when EditMode is 'E' and the PermitOut switch is on.
    if (QAction* zero = action("NZero"); zero->isVisible())
        zero->setVisible(EditMode == 'E' && goods::SwitchOn(TSysPara.PermitOut));
    // These three items copy the enabled and hidden state of their buttons, so the popup never
    // offers what the buttons refuse.
    const std::pair<const char*, QPushButton*> mirrored[] = {
        {"NLoc", btnLoc}, {"NInsert", btnInsert}, {"NDelete", btnDelete}};
    for (const auto& [name, button] : mirrored) {
        action(name)->setEnabled(button->isEnabled());
        action(name)->setVisible(!button->isHidden());
    }
    // A return with batches picks its goods from the stock lots instead.
    QAction* byType = action("NSelByType");
    byType->setVisible(!btnInsert->isHidden() &&
                       (InBillType != QLatin1String("2") || !goods::SwitchOn(TSysPara.ViewBatch_No)) &&
                       IniFill != 'Y');
    // In EditMode 'E', picking by type is enabled only on a row whose List_No cell is empty.
    byType->setEnabled(EditMode != 'E' || cell(colList_No, row).trimmed().isEmpty());
    action("NSplitNum")->setEnabled(!goodsId.isEmpty());

    // The price shortcuts need one of the two agio switches, the cursor in the unit-price column,
    // and goods on the row.
    const bool prices = (goods::SwitchOn(TSysPara.ViewInAgio) || goods::SwitchOn(TSysPara.InIsJobAgio)) &&
                        col == colUnit_Price && !goodsId.isEmpty();
    if (prices) {
        // QStringList::value returns an empty string for a missing index, so goods not found in
        // aMaterial produce captions with blank prices instead of an error.
        const QStringList agio = TMVars::QueryRow(BuildAgioPricesSql(goodsId));
        action("NWork_Price")->setText("折后进货价：[" + agio.value(0) + "折] " + agio.value(1));
        action("NCost_Price")->setText("固定进货价：" + agio.value(2));
    }
    // N3 is shown and hidden together with the two price shortcuts.
    for (const char* name : {"NWork_Price", "NCost_Price", "N3"})
        action(name)->setVisible(prices);
}

// The price is taken from the caption PopupMenu1Popup wrote, not queried again.
void TInMemo_F::NWork_PriceClick() {
    setCell(colUnit_Price, StringGrid1->row(),
            PriceOfWorkPriceCaption(findChild<QAction*>(QStringLiteral("NWork_Price"))->text()));
    CacuInSum();
}

void TInMemo_F::NCost_PriceClick() {
    setCell(colUnit_Price, StringGrid1->row(),
            PriceOfCostPriceCaption(findChild<QAction*>(QStringLiteral("NCost_Price"))->text()));
    CacuInSum();
}

// The picker hands its goods back from the last to the first; each goes in
// before the row filled last, so the grid keeps the picker's order.
void TInMemo_F::NSelByTypeClick() {
    grid::StringGrid* g = StringGrid1;
    purchasing::PickGoodsByType(
        this, findChild<QAction*>(QStringLiteral("NSelByType"))->text(), g,
        [this](int row) {
            return !cell(colMaterial_ID, row).trimmed().isEmpty() ||
                   !cell(colMaterial_Name, row).trimmed().isEmpty();
        },
        [this](int row, const SelectedGoods& goods, bool) { FillRowFromTypePick(row, goods); });
    // When the current row ended up holding goods, the cursor moves to its quantity column.
    if (!cell(colMaterial_Name, g->row()).trimmed().isEmpty())
        g->setCol(colIn_Num);
    TMVars::NumberGridRows(g);
    CacuInSum();
    btnOK->setEnabled(true);
    TDBVar::SetFunctionCaption(windowTitle());
}

// Copies eight text fields straight from the picked goods. It takes the tax rate from the header
// combo and puts the goods' cost price into the unit price. It then adds last-price and
// preset-price data for the row.
void TInMemo_F::FillRowFromTypePick(int row, const SelectedGoods& goods) {
    const std::pair<int, const char*> cells[] = {
        {colBar_No, "Bar_No"},
        {colMaterial_ID, "Material_ID"},
        {colMaterial_Name, "Material_Name"},
        {colMaterialUnit_Name, "MaterialUnit_Name"},
        {colMaterial_Pattern, "Material_Pattern"},
        {colColor_Name, "Color_Name"},
        {colCreate_Addr, "Create_Addr"},
        {colAuthorize_No, "Authorize_No"},
    };
    for (const auto& [col, field] : cells)
        setCell(col, row, goods.value(QLatin1String(field)));
    setCell(colTax_Rate, row, eTax_Rate->currentText());
    setCell(colFirst_Price, row, TMVars::FormatAmount(goods.value("First_Price")));
    setCell(colUnit_Price, row, TMVars::FormatAmount(goods.value("Cost_Price")));
    FillLastUnitPrice(row);
    // The lowest-price query runs only when its column is visible.
    if (columnShown(colLowest_Price))
        setCell(colLowest_Price, row, GetLowestBuyPrice(goods.value("Material_ID")));
    FillPresetPrices(row);
    // In a bill of type "2", a blank quantity or exactly "0" becomes -1. Any other entered
    // quantity is kept.
    if (InBillType == QLatin1String("2")) {
        const QString quantity = cell(colIn_Num, row).trimmed();
        if (quantity.isEmpty() || quantity == QLatin1String("0"))
            setCell(colIn_Num, row, QStringLiteral("-1"));
    }
}

void TInMemo_F::NZeroClick() {
    if (TMVars::AskWarningYesNo(TDBVar::ZeroBillQuestionText) != ui::AnswerYes)
        return;
    // Starts at row 1, so row 0 is never overwritten.
    for (int row = 1; row < StringGrid1->rowCount(); ++row)
        setCell(colIn_Num, row, QStringLiteral("0"));
    CacuInSum();
    TMVars::ShowInfo(TDBVar::ZeroBillDoneText);
}

// ---- information windows of the current row

void TInMemo_F::NInOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowItemInOutHistory(cell(colMaterial_ID, row).trimmed(), cell(colMaterial_Name, row).trimmed(),
                                 cell(colStorePos_ID, row).trimmed());
}

void TInMemo_F::NInHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockInHistory(cell(colMaterial_ID, row).trimmed(),
                                    cell(colMaterial_Name, row).trimmed(),
                                    cell(colStorePos_ID, row).trimmed());
}

void TInMemo_F::NOutHisClick() {
    const int row = StringGrid1->row();
    TDBVar::ShowGoodsStockOutHistory(cell(colMaterial_ID, row).trimmed(),
                                     cell(colMaterial_Name, row).trimmed(),
                                     cell(colStorePos_ID, row).trimmed());
}

void TInMemo_F::NRemainNumClick() {
    const int row = StringGrid1->row();
    // Name and pattern are joined with no separator.
    TDBVar::ShowGoodsStockOnHand(cell(colMaterial_ID, row).trimmed(),
                                 cell(colMaterial_Name, row).trimmed() +
                                     cell(colMaterial_Pattern, row).trimmed());
}

// The price history hands a chosen price back; only an operator who may see
// cost prices takes it into the line.
void TInMemo_F::btnHisPriceClick() {
    const int row = StringGrid1->row();
    // crFields[6] is shared state the history window writes into. Clearing it first keeps a value
    // left by an earlier window from being taken as this one's answer.
    QString& handedBack = TCodeResult.crFields[6];
    handedBack.clear();
    TDBVar::ShowGoodsPurchasePriceHistory(cell(colMaterial_ID, row).trimmed(),
                                          cell(colMaterial_Name, row).trimmed(),
                                          cell(colMaterial_Pattern, row).trimmed());
    if (handedBack.isEmpty() || !TsOperator.P1)
        return;
    setCell(colUnit_Price, row, handedBack);
    // Cleared again so the next reader of crFields[6] sees nothing from this pick.
    handedBack.clear();
    CacuInSum();
}

void TInMemo_F::NSupHisClick() {
    TDBVar::ShowSupplierSupplyHistory(eSupplier_Com->text(), eSupplierCom_Name->Text());
}

void TInMemo_F::NCacuClick() {
    TDBVar::ShowCalculator();
}

// ---- printing

// Right after a new bill is saved the form already holds the next one: the
// saved bill is the one to print.
QString TInMemo_F::printedBillNo() const {
    return (EditMode == 'A' ? SavedInWare_No : eInWare_No->text()).trimmed();
}

void TInMemo_F::btnPrintInClick(const QObject* sender) {
    const QString billNo = printedBillNo();
    if (billNo.isEmpty())
        return;
    TDBVar::PrintRequest request;
    request.kind = QStringLiteral("入库单");
    request.baseSql = StockInPrintSql();
    request.billNo = billNo;
    // Only the quick-print button prints in mode 'P'. The other button, or a null sender, gets
    // 'V'.
    request.mode = sender && sender->objectName() == QLatin1String("btnQuickPrint") ? 'P' : 'V';
    TDBVar::PrintDocument(request);
}

void TInMemo_F::NPrnPriceLabelClick() {
    const QString billNo = printedBillNo();
    // A non-numeric count converts to 0, so the bill is then treated as unsaved and no labels
    // print.
    if (billNo.isEmpty() || TMVars::QueryScalarText(BuildSavedLineCountSql(billNo, unitId())).toInt() <= 0) {
        TMVars::ShowInfo("请保存后再打印价签");
        return;
    }
    TDBVar::PrintRequest request;
    request.kind = QStringLiteral("价签");
    request.baseSql = BuildPriceLabelSql(billNo, unitId());
    request.mode = 'V';
    TDBVar::PrintDocument(request);
}

void TInMemo_F::NInvoiceNumClick() {
    // Invoice details open only in EditMode 'E'. The supplier is passed as not to be looked up.
    if (EditMode != 'E')
        return;
    const int row = StringGrid1->row();
    TDBVar::PurchaseInvoiceEntryRequest request;
    request.caption = QStringLiteral("浏览采购开票信息");
    request.goodsId = cell(colMaterial_ID, row).trimmed();
    request.listNo = cell(colList_No, row).trimmed();
    request.billNo = eInWare_No->text().trimmed();
    request.unitPrice = cell(colUnit_Price, row).trimmed();
    request.lookUpSupplier = false;
    TDBVar::OpenPurchaseInvoiceEntry(request);
}

void TInMemo_F::NHelpClick() {
    // The Alt+Insert and Alt+Delete lines appear only while the insert button is visible.
    TMVars::ShowHelpText(InMemoHelpText(InKind, !btnInsert->isHidden(), TSysPara.GoodsWord));
}
