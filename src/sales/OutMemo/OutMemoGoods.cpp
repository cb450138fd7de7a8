/*
 * Fills one grid row with its goods from the picker's result, a scanned code or a typed name,
 * through GoodsFill, which binds the form to one row and holds the steps these share. Each path
 * writes the catalogue columns and prices, then the row's discount steps. The picker and scan
 * paths then call SplitRowByStores, which may insert copies of the row for further stores and
 * hands back the row's own stock and held quantity so they are not read twice. Rows are renumbered
 * only when some were added or appended.
 */
#include "sales/OutMemo/OutMemo.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGoodsFill.h"
#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoPrices.h"
#include "sales/OutMemo/OutMemoSql.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Filling a line with its goods: the picker's choice, a scan, a typed name.
// A scan runs on the GUI thread while the scanner types on: the keys wait in
// the event queue, so every statement it runs delays the next line. The
// catalogue goods, their default quantity and their stock come in one read;
// the other look-ups run only when their column or switch asks for them.

// Named, not anonymous: the unity build joins this file with its neighbours.
namespace outmemo::fill {

// A stock cell never stays blank: when the formatted text comes out empty, it shows "0".
QString stockText(const QString& value) {
    const QString text = TMVars::FormatQuantity(value);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

} // namespace outmemo::fill

QString TOutMemo_F::GoodsFill::cell(int col) const {
    return f.StringGrid1->cell(col, row);
}

void TOutMemo_F::GoodsFill::set(int col, const QString& text) const {
    f.StringGrid1->setCell(col, row, text);
}

void TOutMemo_F::GoodsFill::quantity(const QString& defNum, bool onReturns) const {
    using namespace outmemo;
    // In bill type "4" the goods' default is skipped unless onReturns is set; the blank cell still
    // takes FDefOutNum in the step below.
    if (cell(iNum).trimmed().isEmpty() && !isOn(TSysPara.HideDefOutNum) &&
        (onReturns || f.OutBillType != QLatin1String("4")))
        set(iNum, defNum);
    // The cell is read again after the first step. Only a blank or the exact text "0" takes the
    // form's default, so "0.00" stays as typed.
    const QString typed = cell(iNum).trimmed();
    if (typed.isEmpty() || typed == QLatin1String("0"))
        set(iNum, f.FDefOutNum);
}

outmemo::ListPriceSource TOutMemo_F::GoodsFill::listSource(bool transferRule, bool batchFill) const {
    using namespace outmemo;
    return DefaultListPriceSource(f.eoBizType_ID->text().trimmed(), f.eoBizType_Name->text().trimmed(),
                                  PriceSwitches::fromSysPara(), transferRule && f.FOutState == 'K',
                                  batchFill);
}

QString TOutMemo_F::GoodsFill::listPrice(outmemo::ListPriceSource source,
                                         const outmemo::CataloguePrices& prices) const {
    using outmemo::ListPriceSource;
    // Only LastReceipt runs a statement, for the row's goods; the other sources choose among
    // prices already read. Retail, and any value not named, falls through to the retail price.
    switch (source) {
    case ListPriceSource::Wholesale:
        return prices.job;
    case ListPriceSource::Lowest:
        return prices.lowest;
    case ListPriceSource::Cost:
        return prices.cost;
    case ListPriceSource::LastReceipt:
        return TMVars::QueryScalarText(
            outmemo::BuildLastReceiptPriceSql(cell(outmemo::iID), TDBVar::state().CurComUnit_ID));
    case ListPriceSource::Retail:
        break;
    }
    return prices.retail;
}

void TOutMemo_F::GoodsFill::lastPrice() const {
    using namespace outmemo;
    const bool column = f.columnShown(iPrior_SalePrice);
    const bool replaces = isOn(TSysPara.PriorPriceGet);
    // Nothing is read unless the prior-price column is shown or PriorPriceGet is on.
    if (!column && !replaces)
        return;
    const std::optional<QString> last = TDBVar::GetLastSalePrice(f.eClient_ID2->text().trimmed(), cell(iID));
    // With no last price the column is blanked. A last price of 0 fills the column but leaves the
    // list price in place.
    if (column)
        set(iPrior_SalePrice, last.value_or(QString()));
    if (replaces && last && TMVars::TextToFloat(*last) != 0)
        set(iRetail_Price, *last);
}

void TOutMemo_F::GoodsFill::held() const {
    using namespace outmemo;
    if (!f.columnShown(iHold_Num))
        return;
    const std::optional<QString> num = TDBVar::GetHeldNum(cell(iID).trimmed(), cell(iStorePos_ID).trimmed(),
                                                          f.ePaper_No->text().trimmed(), f.lPaper_No->text());
    set(iHold_Num, num ? TMVars::FormatQuantity(*num) : QString());
}

void TOutMemo_F::GoodsFill::catalogue(const outmemo::CatalogueGoods& g, bool formatted) const {
    using namespace outmemo;
    const auto price = [formatted](const QString& v) { return formatted ? TMVars::FormatAmount(v) : v; };
    set(iID, g.id);
    set(iName, g.name);
    set(iUnit, g.unit);
    set(iPattern, g.pattern);
    set(iColor, g.color);
    set(iCreate_Addr, g.origin);
    set(iLowest_Price, price(g.lowest));
    set(iRefPrice, price(g.retail));
    set(iCost_Price, price(g.cost));
    // The quantity is set before the price. The list source here never takes the transfer rule,
    // unlike the picker fill, and prices are formatted only for scans.
    quantity(g.defNum);
    set(iRetail_Price, price(listPrice(listSource(false), {g.lowest, g.retail, g.job, g.cost})));
    lastPrice();
}

void TOutMemo_F::FillRowFromPick(int row, int nextCol) {
    using namespace outmemo;
    using namespace outmemo::fill;
    // crFields holds the picked row by position. Position 0 is the goods code, and an empty code
    // means nothing was picked. Positions 15 to 17 are used only when the picker's store is kept.
    const QString* picked = TCodeResult.crFields;
    if (picked[0].isEmpty())
        return;
    const GoodsFill fill{*this, row};
    const std::pair<int, int> fromPick[] = {{iBar_No, 9},  {iID, 0},    {iName, 1},        {iUnit, 2},
                                            {iPattern, 4}, {iColor, 5}, {iCreate_Addr, 6}, {iCost_Price, 7}};
    for (const auto& [col, position] : fromPick)
        fill.set(col, picked[position]);
    const QString code = picked[0];
    // This read gives Lowest_Amt, Retail_Price, Def_Num, Job_Price and Cost_Price. Its cost feeds
    // only the list price; the cost column keeps the picked value.
    const QStringList goods =
        TMVars::QueryRow(BuildGoodsFieldsSql("Lowest_Amt,Retail_Price,Def_Num,Job_Price,Cost_Price", code));
    fill.set(iLowest_Price, TMVars::FormatAmount(goods.value(0)));
    fill.set(iRefPrice, TMVars::FormatAmount(goods.value(1)));
    fill.quantity(TMVars::FormatQuantity(goods.value(2)));
    fill.set(iRetail_Price,
             TMVars::FormatAmount(fill.listPrice(
                 fill.listSource(true), {goods.value(0), goods.value(1), goods.value(3), goods.value(4)})));
    fill.lastPrice();
    ApplyRowDiscount(row);
    RowStores stores;
    // Without per-store stock in the picker, or in bill type "4", the row is split over stores.
    // Its stock then comes from that read, or from a read of its own when no stores were read.
    // Otherwise the picker's store and stock stand and nothing is split.
    if (!isOn(TSysPara.OutRemainNum) || OutBillType == QLatin1String("4")) {
        stores = SplitRowByStores(row);
        if (stores.added > 0)
            TMVars::NumberGridRows(StringGrid1);
        fill.set(iSaveNum, stores.stock ? *stores.stock : TDBVar::GetStockNum(code, fill.cell(iStorePos_ID)));
    } else {
        fill.set(iSaveNum, TMVars::FormatQuantity(picked[17]));
        fill.set(iStorePos_ID, picked[15]);
        fill.set(iStorePos_Name, picked[16]);
    }
    // On the picker's branch, stores keeps its defaults, so the held quantity is read separately.
    if (stores.held)
        fill.set(iHold_Num, *stores.held);
    else
        fill.held();
    StringGrid1->moveCurrent(nextCol, row);
}

bool TOutMemo_F::LookupByScanCode(int row, bool whileTyping) {
    using namespace outmemo;
    using namespace outmemo::fill;
    grid::StringGrid* g = StringGrid1;
    // Returns false and leaves the row untouched when the barcode column is hidden, the code is
    // blank or no goods match.
    if (!columnShown(iBar_No))
        return false;
    const QString code = g->cell(iBar_No, row).trimmed();
    if (code.isEmpty())
        return false;
    const GoodsFill fill{*this, row};
    // With a store column the line's store comes from its lots, read later.
    const bool storeColumn = columnShown(iStorePos_Name);
    const QString store = fill.cell(iStorePos_ID).isEmpty() ? eStorePos_ID->text() : fill.cell(iStorePos_ID);
    // The row's store wins over the header store. When the store column is shown, no stock is
    // summed here because SplitRowByStores reads it per store; otherwise a blank store sums all
    // stores.
    const QStringList found = TMVars::QueryRow(BuildScanLineSql(
        code, isOn(TSysPara.SelfNoOnScan), storeColumn ? std::nullopt : std::optional<QString>(store)));
    if (found.value(0).isEmpty()) {
        // An own code being typed grows; a finished scan is replaced by the
        // next one.
        if (!whileTyping && g->row() == row && g->col() == iBar_No) {
            if (g->editorMode())
                g->editor()->selectAll();
            else
                g->showEditor();
            QApplication::beep();
        }
        return false;
    }
    // The read gives the nine scan columns, then Lowest_Amt at index 9, Def_Num at 10 and, when
    // asked for, the stock at 11. This matches the field order of CatalogueGoods.
    const CatalogueGoods goods{found.value(0), found.value(1), found.value(2), found.value(3),
                               found.value(4), found.value(5), found.value(6), found.value(7),
                               found.value(8), found.value(9), found.value(10)};
    // Batch mode 'B' with the batch column shown takes the oldest open lot that carries a batch. A
    // single-store bill first needs a header store unless that edit is hidden.
    if (TSysPara.OutArith == QLatin1String("B") && columnShown(iBatch_No)) {
        ScanBatchFilter filter{goods.id, std::nullopt, isOn(TSysPara.Need_InAudit), {}};
        if (!isOn(TSysPara.MutiStoreOut)) {
            if (!eStorePos_ID->isHidden() && eStorePos_ID->text().trimmed().isEmpty()) {
                TMVars::ShowInfo(QStringLiteral("请先选择仓库"));
                eStorePos_ID->setFocus();
                return false;
            }
            filter.storeId = eStorePos_ID->text();
        }
        if (OutBillType == QLatin1String("4") && isOn(TSysPara.OutRidByClient))
            filter.returnClientId = eClient_ID2->text().trimmed();
        const QStringList batch = TMVars::QueryRow(BuildScanBatchSql(filter));
        // With no lot, the fill stops before any catalogue column is written, and the scanned code
        // stays in the row.
        if (batch.value(0).isEmpty()) {
            TMVars::ShowWarning(goods.name + "(" + goods.id + ")无批号(在当前仓库或客户下)！");
            return false;
        }
        fill.set(iBatch_No, batch.value(0));
        // A production date, without the time the column stores.
        fill.set(iCreate_Date, batch.value(1).left(10));
    }
    fill.catalogue(goods, true);
    SetRowAgioTaxScore(row);
    ApplyRowDiscount(row);
    const RowStores stores = SplitRowByStores(row);
    // Stock rules, first match wins: a service code shows 0; then the row's store from the split's
    // read; then, with the store column shown, a read of its own; otherwise the scan's sum.
    if (IsServiceCode(goods.id))
        fill.set(iSaveNum, QStringLiteral("0"));
    else if (stores.stock)
        fill.set(iSaveNum, *stores.stock);
    else if (storeColumn)
        fill.set(iSaveNum, TDBVar::GetStockNum(goods.id, fill.cell(iStorePos_ID)));
    else
        fill.set(iSaveNum, stockText(found.value(11)));
    if (stores.held)
        fill.set(iHold_Num, *stores.held);
    else
        fill.held();
    // The line's copies in further stores come before the next scan; the
    // rows are numbered once for both.
    const int last = row + stores.added;
    const bool appended = last == g->rowCount() - 1;
    if (appended)
        g->setRowCount(g->rowCount() + 1);
    if (appended || stores.added > 0)
        TMVars::NumberGridRows(g);
    ShowGoodsRemark(goods.id);
    g->moveCurrent(iBar_No, last + 1);
    if (!g->editorMode())
        g->showEditor();
    btnOK->setEnabled(true);
    return true;
}

void TOutMemo_F::SearchTypedName(int row) {
    using namespace outmemo;
    using namespace outmemo::fill;
    grid::StringGrid* g = StringGrid1;
    // Takes the first goods, by code, whose name holds the text, judging a hit on the name column.
    // No store split or stock read follows, and prices stay unformatted.
    const QString name = g->cell(iName, row).trimmed();
    if (name.isEmpty())
        return;
    const QStringList found = TMVars::QueryRow(BuildGoodsByNameSql(name));
    if (!found.value(1).isEmpty()) {
        const GoodsFill fill{*this, row};
        // This read puts Def_Num at index 9 and Lowest_Amt at 10, hence the swapped indexes.
        fill.catalogue({found.value(0), found.value(1), found.value(2), found.value(3), found.value(4),
                        found.value(5), found.value(6), found.value(7), found.value(8), found.value(10),
                        found.value(9)},
                       false);
        SetRowAgioTaxScore(row);
        ApplyRowDiscount(row);
    }
}

TOutMemo_F::RowStores TOutMemo_F::SplitRowByStores(int row) {
    using namespace outmemo;
    using namespace outmemo::fill;
    // Gives a storeless row the header store. Then, when the store column is shown and the goods
    // is not a service, it reads every store in one statement. The first store in store order
    // takes over the row itself; each further store whose open remainder exceeds 0.000001 gets a
    // copy of the row below. Any early exit or empty read returns the defaults.
    grid::StringGrid* g = StringGrid1;
    const QString code = g->cell(iID, row);
    if (code.isEmpty())
        return {};
    if (g->cell(iStorePos_ID, row).isEmpty()) {
        g->setCell(iStorePos_ID, row, eStorePos_ID->text());
        g->setCell(iStorePos_Name, row, eStorePos_Name->text());
    }
    if (!columnShown(iStorePos_Name) || IsServiceCode(code))
        return {};
    // The stock and held quantity of every store come in the one read.
    const bool withHeld = columnShown(iHold_Num) && isOn(TSysPara.ViewHold);
    db::Dataset stores;
    if (!TMVars::OpenQuery(
            stores, BuildLineStoresStockSql(code, isOn(TSysPara.PermitOut),
                                            withHeld ? std::optional<HeldExcept>(HeldExcept{
                                                           ePaper_No->text().trimmed(), lPaper_No->text()})
                                                     : std::nullopt)) ||
        !stores.fetchAll() || stores.eof())
        return {};
    g->setCell(iStorePos_ID, row, stores.text(0).trimmed());
    g->setCell(iStorePos_Name, row, stores.text(1).trimmed());
    // The row's stock is column 2 (In-Out), while copies show column 3, which also deducts what
    // went back to the supplier.
    RowStores read{0, stockText(stores.text(2).trimmed()), std::nullopt};
    if (withHeld) {
        const QString held = stores.text(4).trimmed();
        read.held = TMVars::FormatQuantity(held.isEmpty() ? QStringLiteral("0") : held);
    }
    for (stores.next(); !stores.eof(); stores.next()) {
        const QString remain = stores.text(3).trimmed();
        if (TMVars::TextToFloat(remain) <= 0.000001)
            continue;
        // Copies stack in order: the first goes to row+1 and the next to row+2. Each copy takes
        // every column from the barcode on.
        const int at = row + ++read.added;
        TMVars::InsertBlankRowAfter(g, at - 1);
        for (int col = iBar_No; col < ColCount; ++col)
            g->setCell(col, at, g->cell(col, row));
        g->setCell(iStorePos_ID, at, stores.text(0).trimmed());
        g->setCell(iStorePos_Name, at, stores.text(1).trimmed());
        g->setCell(iSaveNum, at, stockText(remain));
    }
    return read;
}

void TOutMemo_F::ShowGoodsRemark(const QString& code) {
    using namespace outmemo;
    using namespace outmemo::fill;
    // Runs only with OutPopDicRemark on; a remark of only spaces shows nothing.
    if (!isOn(TSysPara.OutPopDicRemark) || code.isEmpty())
        return;
    const QString remark = TMVars::QueryScalarText(BuildGoodsFieldsSql("mRemark", code));
    if (!remark.trimmed().isEmpty())
        TMVars::ShowWarning(remark);
}
