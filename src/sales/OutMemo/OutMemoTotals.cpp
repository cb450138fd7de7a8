/*
 * Connects the outbound bill form's grid and footer to the pricing code. readLine and readLines
 * turn grid rows into OutLine values, outmemo::CacuOutSum and related functions compute prices and
 * totals, and writePricedCells writes back only the priced cells whose text changed. The discount,
 * tax-rate, history-price and repricing handlers all end in the form's CacuOutSum, which fills the
 * footer and passes the new total to the client screen. Handlers are connected in
 * bindTotalsHandlers, most of them run through ui::guarded.
 */
#include "sales/OutMemo/OutMemo.h"

#include "codes/Histories/Histories.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/DeviceServices.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/workstation/Settings.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/MessagePort.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The form's side of pricing and totals: cells to rows, rows to cells.

using namespace outmemo;

namespace {

// Falls back to "折扣" when the system parameter is empty; only the whole-bill discount messages use
// it.
QString discountWord() {
    return TSysPara.DiscountWord.isEmpty() ? QStringLiteral("折扣") : TSysPara.DiscountWord;
}

} // namespace

// Cells are copied as text, unparsed, so reading and parsing numbers is left to the pricing code.
OutLine TOutMemo_F::readLine(int row) const {
    const auto cell = [&](Col col) { return StringGrid1->cell(col, row); };
    OutLine line;
    line.code = cell(iID);
    line.name = cell(iName);
    line.quantity = cell(iNum);
    line.listPrice = cell(iRetail_Price);
    line.discount = cell(iOut_Agio);
    line.taxRate = cell(iOut_Tax);
    line.unitPrice = cell(iOut_UnitPrice);
    line.amount = cell(iAmt);
    line.points = cell(iScore_Amt);
    line.fitPrice = cell(iFitPrice);
    line.purchasePrice = cell(iCost_Price);
    line.profit = cell(iSaleProfit);
    return line;
}

// Rows start at fixedRows and blank rows are kept, so entry i of the list always maps back to grid
// row fixedRows()+i; CacuOutSum and RepriceAllRows rely on that when writing results back.
QList<OutLine> TOutMemo_F::readLines() const {
    QList<OutLine> lines;
    for (int row = StringGrid1->fixedRows(); row < StringGrid1->rowCount(); ++row)
        lines << readLine(row);
    return lines;
}

// The cells pricing may change; the goods, quantity and purchase price stay
// the user's. A cell that keeps its text is left alone, so a run over a long
// bill repaints only what changed.
void TOutMemo_F::writePricedCells(int row, const OutLine& line) {
    const auto write = [&](Col col, const QString& text) {
        if (StringGrid1->cell(col, row) != text)
            StringGrid1->setCell(col, row, text);
    };
    write(iRetail_Price, line.listPrice);
    write(iOut_Agio, line.discount);
    write(iOut_Tax, line.taxRate);
    write(iOut_UnitPrice, line.unitPrice);
    write(iAmt, line.amount);
    write(iScore_Amt, line.points);
    write(iFitPrice, line.fitPrice);
    write(iSaleProfit, line.profit);
}

// Clears eAmt and re-enables btnLoc before every run, then hands all grid lines to the pricing
// code along with the bill's mode, the saving flag and what the form shows.
void TOutMemo_F::CacuOutSum(bool withUnitPrice) {
    eAmt->clear();
    btnLoc->setEnabled(true);
    TotalsRequest request;
    request.withUnitPrice = withUnitPrice;
    request.newBill = FAction == 'A';
    request.modifying = FAction == 'E';
    request.saving = FSaving;
    // The profit column counts as shown only while its width is positive; a hidden column has
    // width 0.
    request.profitShown = StringGrid1->colWidth(iSaleProfit) > 0;
    request.clientPrizeShown = !eClient_Prize->isHidden();
    request.clientPrize = eClient_Prize->text();
    const TotalsResult result = outmemo::CacuOutSum(readLines(), request, PriceSwitches::fromSysPara());
    const int first = StringGrid1->fixedRows();
    // Priced cells are written back even when the run gives no footer, so a bad quantity still
    // leaves the other lines repriced.
    for (int i = 0; i < result.lines.size(); ++i)
        writePricedCells(first + i, result.lines[i]);
    if (!result.footer) {
        // The footer keeps the totals of the last good run.
        TMVars::ShowWarning("数量录入错误！");
        return;
    }
    const OutFooter& footer = *result.footer;
    eIndividual_Integral->setText(footer.points);
    eOShould_Amt->setText(footer.shouldAmt);
    eNumSum->setText(footer.numSum);
    eOPreShould_Amt->setText(footer.preShouldAmt);
    // The real amount and fitted price are optional in the result; when absent their fields keep
    // what they showed.
    if (footer.realAmt)
        eOReal_Amt->setText(*footer.realAmt);
    if (footer.fitPrice)
        eFitPrice->setText(*footer.fitPrice);
    // The profit is written only while its footer control is visible, even when the run computed
    // one.
    if (footer.saleProfit && !eSaleProfit->isHidden())
        eSaleProfit->setText(*footer.saleProfit);
    lSelID->setText(footer.lineCount);
    lSelID->show();
    ShowTotalOnClientScreen();
}

// Every key in the grid runs the totals; only a new total reaches the
// display, so keys in other cells cost no device write.
void TOutMemo_F::ShowTotalOnClientScreen() {
    // FSentTotal holds the last total sent, so an unchanged total returns before the binding is
    // even checked.
    const QString total = eAmtSum->text();
    if (FSentTotal == total)
        return;
    // With no client screen bound it logs and returns without recording the total, so each later
    // run with a new total logs again.
    if (!bindings().clientScreen) {
        logNotInstalled("clientScreen");
        return;
    }
    FSentTotal = total;
    TZwVar::ShowOnClientScreen(QStringLiteral("ZJ"), total);
}

// With CacuAgio on, a blank discount and tax rate are filled in first so the discount calculation
// sees them; the line is then read and its priced cells rewritten.
void TOutMemo_F::ApplyRowDiscount(int row) {
    const bool cacuAgio = isOn(TSysPara.CacuAgio);
    if (cacuAgio)
        SetRowAgioTaxScore(row);
    OutLine line = readLine(row);
    outmemo::ApplyRowDiscount(line, cacuAgio, OutBillType);
    writePricedCells(row, line);
}

// The defaults of a line with goods: the whole-bill discount (or 1.0) and
// the bill's tax rate, then the line's points.
void TOutMemo_F::SetRowAgioTaxScore(int row) {
    // Rows without a goods name are left untouched.
    if (StringGrid1->cell(iName, row).trimmed().isEmpty())
        return;
    // Only a blank discount is filled, so a discount typed on the line wins; with the whole-bill
    // field blank the line gets "1.0".
    if (StringGrid1->cell(iOut_Agio, row).isEmpty()) {
        const QString whole = eTotalOut_Agio->text().trimmed();
        StringGrid1->setCell(iOut_Agio, row, whole.isEmpty() ? QStringLiteral("1.0") : whole);
    }
    const QString billTax = eOut_Tax->currentText();
    // The bill's tax rate is copied only onto a blank line cell and only when the bill rate itself
    // is not blank.
    if (StringGrid1->cell(iOut_Tax, row).isEmpty() && !billTax.trimmed().isEmpty())
        StringGrid1->setCell(iOut_Tax, row, billTax);
    SetRowScore(row);
}

// ---- business type

void TOutMemo_F::eoBizType_IDChange() {
    // Widens the reference price column to 60 when the catalogue retail price may be shown;
    // nothing here narrows it again.
    if (CatalogueRetailShown(TSysPara.JobPriceSale, TsOperator.P2, TSysPara.JobHideRetail))
        StringGrid1->setColWidth(iRefPrice, 60);
    const QString code = eoBizType_ID->text();
    // A blank code clears the name without running the query.
    const QString name =
        code.trimmed().isEmpty() ? QString() : TMVars::QueryScalarText(BuildBizTypeNameSql(code));
    eoBizType_Name->setText(name);
    // Row 0 is the header; an empty caption leaves the price column's previous header in place.
    const QString caption = PriceColumnCaption(code, name, TSysPara.JobPriceSale);
    if (!caption.isEmpty())
        StringGrid1->setCell(iRetail_Price, 0, caption);
}

void TOutMemo_F::eoBizType_IDBtnClick() {
    // In the sales-return state ('Y') the picker opens with no preset code and the return filter.
    const bool salesReturn = FOutState == 'Y';
    TDBVar::PickBusinessType(salesReturn ? QString() : eoBizType_ID->text(),
                             BuildBizTypePickerFilter(salesReturn));
    // An empty first result field ends the handler with nothing changed.
    const QString code = TCodeResult.crFields[0];
    if (code.isEmpty())
        return;
    // Setting the text fires eoBizType_IDChange through textChanged, which may rewrite the price
    // column header; only a changed header leads to repricing, so the header is read before and
    // after.
    const QString before = StringGrid1->cell(iRetail_Price, 0);
    eoBizType_ID->setText(code);
    if (StringGrid1->cell(iRetail_Price, 0) != before)
        RepriceAllRows(code);
    FocusFirstEntryCell();
}

// Asks once, then re-reads the list price of each named row with one query per row, writes it
// formatted as an amount and reruns the totals with unit prices.
void TOutMemo_F::RepriceAllRows(const QString& bizTypeId) {
    QList<OutLine> lines = readLines();
    if (!NeedsRepricing(lines))
        return;
    // A no leaves every price as it was.
    if (TMVars::AskWarningYesNo(RepriceQuestion(StringGrid1->cell(iRetail_Price, 0))) != ui::AnswerYes)
        return;
    const ListPriceSource source = RepricingSource(bizTypeId, eoBizType_Name->text(), TSysPara.JobPriceSale);
    // A SysModel of 1 selects the concise form of the price query.
    const bool concise = TSysPara.SysModel == 1;
    const int first = StringGrid1->fixedRows();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].name.trimmed().isEmpty())
            continue;
        const QString price = TMVars::QueryScalarText(BuildRepriceSql(source, lines[i], concise));
        StringGrid1->setCell(iRetail_Price, first + i, TMVars::FormatAmount(TMVars::TextToFloat(price)));
    }
    CacuOutSum(true);
}

// ---- one discount or tax rate for the whole bill

void TOutMemo_F::btnAgioClick() {
    // An operator holding WO may not change discounts and gets only the message.
    if (TsOperator.WO) {
        TMVars::ShowInfo("权限不够，禁止修改销售单价和打折，请与超级管理员联系");
        return;
    }
    SetAllDiscounts();
}

void TOutMemo_F::SetAllDiscounts() {
    const QString discount = eTotalOut_Agio->text();
    // A blank field returns silently; a non-number refocuses and selects the text; a value not
    // above 0 refocuses and explains with the 0.88 example.
    switch (CheckWholeBillDiscount(discount)) {
    case WholeBillValue::Blank:
        return;
    case WholeBillValue::NotANumber:
        TMVars::ShowWarning("数字格式输入错误！");
        eTotalOut_Agio->setFocus();
        eTotalOut_Agio->selectAll();
        return;
    case WholeBillValue::NotPositive:
        TMVars::ShowWarning(discountWord() + "值必须>0！示例：0.88表示打八八折。");
        eTotalOut_Agio->setFocus();
        return;
    case WholeBillValue::Valid:
        break;
    }
    if (TMVars::AskWarningYesNo(SetAllDiscountsQuestion(discount, discountWord())) != ui::AnswerYes)
        return;
    const int first = StringGrid1->fixedRows();
    // Every named row gets the discount, overwriting discounts already on the lines, and the
    // totals are rerun once at the end.
    for (int row = first; row < StringGrid1->rowCount(); ++row)
        if (!StringGrid1->cell(iName, row).trimmed().isEmpty())
            StringGrid1->setCell(iOut_Agio, row, discount);
    CacuOutSum(true);
}

void TOutMemo_F::SetAllTaxRates() {
    // A blank rate becomes "0" in the combo before the check, so confirming sets every named line
    // to 0.
    if (eOut_Tax->currentText().trimmed().isEmpty())
        eOut_Tax->setEditText(QStringLiteral("0"));
    const QString taxRate = eOut_Tax->currentText();
    // Only a non-number is refused; any other result of the discount check, NotPositive included,
    // goes on to the question.
    if (CheckWholeBillDiscount(taxRate) == WholeBillValue::NotANumber) {
        TMVars::ShowWarning("数字格式输入错误！");
        eOut_Tax->setFocus();
        return;
    }
    if (TMVars::AskWarningYesNo(SetAllTaxRatesQuestion(taxRate)) != ui::AnswerYes)
        return;
    for (int row = StringGrid1->fixedRows(); row < StringGrid1->rowCount(); ++row)
        if (!StringGrid1->cell(iName, row).trimmed().isEmpty())
            StringGrid1->setCell(iOut_Tax, row, taxRate);
    CacuOutSum(true);
}

// ---- discounts that follow unit prices

void TOutMemo_F::ShowTotalAgio() {
    // The whole-bill discount field, its label and its button are shown or hidden together.
    const bool shown = TotalAgioShown(TSysPara.CacuAgio, TSysPara.HideTotalOutAgio);
    eTotalOut_Agio->setVisible(shown);
    lTotalOut_Agio->setVisible(shown);
    btnAgio->setVisible(shown);
}

void TOutMemo_F::cbCacuAgioClick() {
    // Changes only the in-memory parameter; SaveCacuAgio is what writes it to the database.
    TSysPara.CacuAgio = cbCacuAgio->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    ShowTotalAgio();
}

void TOutMemo_F::SaveCacuAgio() {
    // While the check box is hidden the parameter is neither changed nor written.
    if (cbCacuAgio->isHidden())
        return;
    TSysPara.CacuAgio = cbCacuAgio->isChecked() ? QStringLiteral("Y") : QStringLiteral("N");
    TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(QStringLiteral("CacuAgio"), TSysPara.CacuAgio));
}

// ---- price look-ups of the current line

void TOutMemo_F::btnHisPriceClick() {
    const int row = StringGrid1->row();
    // Field 6 is cleared before the history opens so an earlier pick cannot be applied again, and
    // cleared again once used.
    TCodeResult.crFields[6].clear();
    TDBVar::ShowGoodsSalePriceHistory(eClient_ID2->text(), StringGrid1->cell(iID, row),
                                      StringGrid1->cell(iName, row), StringGrid1->cell(iPattern, row));
    OutLine line = readLine(row);
    const HistoryPrice chosen{TCodeResult.crFields[6], TCodeResult.crFields[7], TCodeResult.crFields[8]};
    // Fields 6 to 8 form the chosen history price; when ApplyHistoryPrice returns false nothing is
    // written and the totals are not rerun.
    if (!ApplyHistoryPrice(line, chosen, TsOperator.P2))
        return;
    TCodeResult.crFields[6].clear();
    writePricedCells(row, line);
    CacuOutSum(true);
}

void TOutMemo_F::N4Click() {
    const int row = StringGrid1->row();
    const QString code = StringGrid1->cell(iID, row);
    if (code.trimmed().isEmpty()) {
        TMVars::ShowWarning("当前行无" + TSysPara.GoodsWord + "，无法显示供货价");
        return;
    }
    db::Dataset prices;
    QList<double> found;
    // The supply prices of the row's goods and batch in the current unit; a failed query leaves
    // the list empty and gives the same warning as no prices.
    if (TMVars::OpenQuery(prices, BuildSupplyPriceSql(code, StringGrid1->cell(iBatch_No, row),
                                                      TDBVar::state().CurComUnit_ID)))
        for (; !prices.eof(); prices.next())
            found << prices.value(0).toDouble();
    if (found.isEmpty())
        TMVars::ShowWarning("当前" + TSysPara.GoodsWord + "无供货价可显示");
    else
        TMVars::ShowInfo("当前" + TSysPara.GoodsWord + "的供货价为：" + SupplyPriceText(found));
}

// ---- the cash panel

void TOutMemo_F::ShowPosChange() {
    // The change is computed only while the cash panel is visible, from eAmt against eAmtSum.
    if (pCharge->isHidden())
        return;
    eChange->setText(PosChangeText(eAmt->text(), eAmtSum->text()));
}

// ---- printing

void TOutMemo_F::btnPrintOutClick(bool printAtOnce) {
    // Gathers the form's last saved number and amount, the ones remembered under "Prn" and the
    // open number; OutBillPrintRequest decides what to print, and when it returns nothing no print
    // happens.
    PrintedBill bill;
    bill.savedNo = FLastOutBase_No;
    bill.savedAmount = FLastOutAmt;
    TDBVar::ReadAParaValue("Prn", "LastOutBase_No", {}, bill.rememberedNo);
    TDBVar::ReadAParaValue("Prn", "LastOutAmt", {}, bill.rememberedAmount);
    bill.openNo = eOutBase_No->text();
    if (const auto request = OutBillPrintRequest(bill, FAction == 'A', printAtOnce))
        TDBVar::PrintDocument(*request);
}

void TOutMemo_F::btnPrintBanClick() {
    // In new mode the form already shows the next bill, so the last saved one is printed; a blank
    // number prints nothing.
    const QString number = (FAction == 'A' ? FLastOutBase_No : eOutBase_No->text()).trimmed();
    if (number.isEmpty())
        return;
    TDBVar::PrintDocument({QStringLiteral("结算单"), QStringLiteral(" select * from V_aOutMemo where 1=1 "),
                           number, QString(), QChar('V')});
}

// ---- bindings

void TOutMemo_F::bindTotalsHandlers() {
    // Wraps a member-function pointer into a clicked handler that runs through ui::guarded.
    const auto on = [this](QPushButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([&] { (this->*handler)(); }); });
    };
    connect(eoBizType_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eoBizType_IDChange(); }); });
    eoBizType_ID->OnBtnClick = [this] { eoBizType_IDBtnClick(); };
    on(btnAgio, &TOutMemo_F::btnAgioClick);
    on(btnSetTax, &TOutMemo_F::SetAllTaxRates);
    on(btnHisPrice, &TOutMemo_F::btnHisPriceClick);
    on(btnPrintBan, &TOutMemo_F::btnPrintBanClick);
    connect(btnPrintOut, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnPrintOutClick(false); }); });
    connect(btnQuickPrint, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnPrintOutClick(true); }); });
    connect(cbCacuAgio, &QCheckBox::toggled, this, [this] { ui::guarded([this] { cbCacuAgioClick(); }); });
    // Whoever holds "WO" sees the whole-bill discount but cannot change it.
    eTotalOut_Agio->OnEnter = [this] { eTotalOut_Agio->setReadOnly(TsOperator.WO); };
    TMVars::SetNumberKeys(eTotalOut_Agio);
    for (TSMEdit* money :
         {eOShould_Amt, eOReal_Amt, eNumSum, eClient_Prize, eOwe_Amt, eOPreShould_Amt, eGet_Days})
        TMVars::SetNumberKeys(money, true);
    // The supply price command and the cash panel are bound last.
    onCommand("N4", &TOutMemo_F::N4Click);
    bindCashPanel();
}
