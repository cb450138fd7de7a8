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

bool switchOn(const QString& value) {
    return value == QLatin1String("Y");
}

bool isService(const QString& code) {
    return code.left(2).compare(QLatin1String("FW"), Qt::CaseInsensitive) == 0;
}

bool shown(const grid::StringGrid* grid, int col) {
    return grid->colWidth(col) >= 0;
}

QString stockText(const QString& value) {
    const QString text = TMVars::FormatQuantity(value);
    return text.isEmpty() ? QStringLiteral("0") : text;
}

// The catalogue columns a scan or a typed name reads.
struct Catalogue {
    QString id, name, unit, pattern, color, origin, retail, cost, job, lowest, defNum;
};

} // namespace outmemo::fill

// The parts every fill shares, over the row the form is filling.
struct TOutMemo_F::GoodsFill {
    using ListPriceSource = outmemo::ListPriceSource;
    TOutMemo_F& f;
    int row;

    QString cell(int col) const { return f.StringGrid1->cell(col, row); }
    void set(int col, const QString& text) const { f.StringGrid1->setCell(col, row, text); }

    // The default quantity: the goods' own unless hidden or a return, then
    // the form's for a blank or zero quantity.
    template <typename DefNum> void quantity(DefNum defNum) const {
        using namespace outmemo;
        using namespace outmemo::fill;
        if (cell(iNum).isEmpty() && !switchOn(TSysPara.HideDefOutNum) && f.OutBillType != QLatin1String("4"))
            set(iNum, defNum());
        if (cell(iNum).isEmpty() || cell(iNum) == QLatin1String("0"))
            set(iNum, f.FDefOutNum);
    }

    ListPriceSource listSource(bool transferRule) const {
        using namespace outmemo;
        using namespace outmemo::fill;
        return DefaultListPriceSource(f.eoBizType_ID->text(), f.eoBizType_Name->text(),
                                      PriceSwitches::fromSysPara(),
                                      transferRule && f.OutBillType == QLatin1String("2"));
    }

    // The goods' columns from a scan or a typed name; prices formatted or as
    // read.
    void catalogue(const outmemo::fill::Catalogue& g, bool formatted) const {
        using namespace outmemo;
        using namespace outmemo::fill;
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
        quantity([&] { return g.defNum; });
        QString list;
        switch (listSource(false)) {
        case ListPriceSource::Wholesale:
            list = g.job;
            break;
        case ListPriceSource::Lowest:
            list = g.lowest;
            break;
        case ListPriceSource::Cost:
            list = g.cost;
            break;
        default:
            list = g.retail;
        }
        set(iRetail_Price, price(list));
        lastPrice();
    }

    // The client's last price beside the list price, or instead of it.
    void lastPrice() const {
        using namespace outmemo;
        using namespace outmemo::fill;
        const QString client = f.eClient_ID2->text();
        std::optional<QString> last;
        if (shown(f.StringGrid1, iPrior_SalePrice)) {
            last = TDBVar::GetLastSalePrice(client, cell(iID));
            set(iPrior_SalePrice, last.value_or(QString()));
        }
        if (!switchOn(TSysPara.PriorPriceGet))
            return;
        if (!shown(f.StringGrid1, iPrior_SalePrice))
            last = TDBVar::GetLastSalePrice(client, cell(iID));
        if (last && TMVars::TextToFloat(*last) != 0)
            set(iRetail_Price, *last);
    }

    // What open reservations hold of the goods in the row's store; the
    // reservation this bill is made from holds nothing against it.
    void held() const {
        using namespace outmemo;
        using namespace outmemo::fill;
        if (!shown(f.StringGrid1, iHold_Num))
            return;
        const std::optional<QString> num =
            TDBVar::GetHeldNum(cell(iID), cell(iStorePos_ID), f.ePaper_No->text(), f.lPaper_No->text());
        if (num)
            set(iHold_Num, TMVars::FormatQuantity(*num));
    }
};

void TOutMemo_F::FillRowFromPick(int row, int nextCol) {
    using namespace outmemo;
    using namespace outmemo::fill;
    const QString* picked = TCodeResult.crFields;
    if (picked[0].isEmpty())
        return;
    const GoodsFill fill{*this, row};
    const std::pair<int, int> fromPick[] = {{iBar_No, 9},  {iID, 0},    {iName, 1},        {iUnit, 2},
                                            {iPattern, 4}, {iColor, 5}, {iCreate_Addr, 6}, {iCost_Price, 7}};
    for (const auto& [col, position] : fromPick)
        fill.set(col, picked[position]);
    const QString code = picked[0];
    const QStringList goods =
        TMVars::QueryRow(BuildGoodsFieldsSql("Lowest_Amt,Retail_Price,Def_Num,Job_Price,Cost_Price", code));
    fill.set(iLowest_Price, TMVars::FormatAmount(goods.value(0)));
    fill.set(iRefPrice, TMVars::FormatAmount(goods.value(1)));
    fill.quantity([&] { return TMVars::FormatQuantity(goods.value(2)); });
    QString list;
    switch (fill.listSource(true)) {
    case ListPriceSource::Wholesale:
        list = goods.value(3);
        break;
    case ListPriceSource::Lowest:
        list = goods.value(0);
        break;
    case ListPriceSource::Cost:
        list = goods.value(4);
        break;
    case ListPriceSource::LastReceipt:
        list = TMVars::QueryScalarText(BuildLastReceiptPriceSql(code, TDBVar::state().CurComUnit_ID));
        break;
    case ListPriceSource::Retail:
        list = goods.value(1);
    }
    fill.set(iRetail_Price, TMVars::FormatAmount(list));
    fill.lastPrice();
    ApplyRowDiscount(row);
    if (!switchOn(TSysPara.OutRemainNum) || OutBillType == QLatin1String("4")) {
        SplitRowByStores(row);
        fill.set(iSaveNum, TDBVar::GetStockNum(code, fill.cell(iStorePos_ID)));
    } else {
        fill.set(iSaveNum, TMVars::FormatQuantity(picked[17]));
        fill.set(iStorePos_ID, picked[15]);
        fill.set(iStorePos_Name, picked[16]);
    }
    fill.held();
    StringGrid1->moveCurrent(nextCol, row);
}

bool TOutMemo_F::LookupByScanCode(int row, bool whileTyping) {
    using namespace outmemo;
    using namespace outmemo::fill;
    grid::StringGrid* g = StringGrid1;
    if (!shown(g, iBar_No))
        return false;
    const QString code = g->cell(iBar_No, row).trimmed();
    if (code.isEmpty())
        return false;
    const GoodsFill fill{*this, row};
    // With a store column the line's store comes from its lots, read later.
    const bool storeColumn = shown(g, iStorePos_Name);
    const QString store = fill.cell(iStorePos_ID).isEmpty() ? eStorePos_ID->text() : fill.cell(iStorePos_ID);
    const QStringList found = TMVars::QueryRow(BuildScanLineSql(
        code, switchOn(TSysPara.SelfNoOnScan), storeColumn ? std::nullopt : std::optional<QString>(store)));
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
    const Catalogue goods{found.value(0), found.value(1), found.value(2), found.value(3),
                          found.value(4), found.value(5), found.value(6), found.value(7),
                          found.value(8), found.value(9), found.value(10)};
    if (TSysPara.OutArith == QLatin1String("B") && shown(g, iBatch_No)) {
        ScanBatchFilter filter{goods.id, std::nullopt, switchOn(TSysPara.Need_InAudit), {}};
        if (!switchOn(TSysPara.MutiStoreOut)) {
            if (!eStorePos_ID->isHidden() && eStorePos_ID->text().trimmed().isEmpty()) {
                TMVars::ShowInfo(QStringLiteral("请先选择仓库"));
                eStorePos_ID->setFocus();
                return false;
            }
            filter.storeId = eStorePos_ID->text();
        }
        if (OutBillType == QLatin1String("4") && switchOn(TSysPara.OutRidByClient))
            filter.returnClientId = eClient_ID2->text().trimmed();
        const QStringList batch = TMVars::QueryRow(BuildScanBatchSql(filter));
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
    const int rowsBefore = g->rowCount();
    SplitRowByStores(row);
    if (isService(goods.id))
        fill.set(iSaveNum, QStringLiteral("0"));
    else if (storeColumn)
        fill.set(iSaveNum, TDBVar::GetStockNum(goods.id, fill.cell(iStorePos_ID)));
    else
        fill.set(iSaveNum, stockText(found.value(11)));
    fill.held();
    // The line's copies in further stores come before the next scan.
    const int last = row + g->rowCount() - rowsBefore;
    if (last == g->rowCount() - 1) {
        g->setRowCount(g->rowCount() + 1);
        TMVars::NumberGridRows(g);
    }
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
    const QString name = g->cell(iName, row).trimmed();
    if (name.isEmpty())
        return;
    const QStringList found = TMVars::QueryRow(BuildGoodsByNameSql(name));
    if (!found.value(1).isEmpty()) {
        const GoodsFill fill{*this, row};
        fill.catalogue({found.value(0), found.value(1), found.value(2), found.value(3), found.value(4),
                        found.value(5), found.value(6), found.value(7), found.value(8), found.value(10),
                        found.value(9)},
                       false);
        SetRowAgioTaxScore(row);
        ApplyRowDiscount(row);
    }
    for (int col = iName + 1; col < g->colCount(); ++col)
        if (shown(g, col)) {
            g->moveCurrent(col, row);
            break;
        }
}

void TOutMemo_F::SplitRowByStores(int row) {
    using namespace outmemo;
    using namespace outmemo::fill;
    grid::StringGrid* g = StringGrid1;
    const QString code = g->cell(iID, row);
    if (code.isEmpty())
        return;
    if (g->cell(iStorePos_ID, row).isEmpty()) {
        g->setCell(iStorePos_ID, row, eStorePos_ID->text());
        g->setCell(iStorePos_Name, row, eStorePos_Name->text());
    }
    if (!shown(g, iStorePos_Name) || isService(code))
        return;
    db::Dataset stores;
    if (!TMVars::OpenQuery(stores, BuildLineStoresSql(code, switchOn(TSysPara.PermitOut))) ||
        !stores.fetchAll() || stores.eof())
        return;
    g->setCell(iStorePos_ID, row, stores.text(0).trimmed());
    g->setCell(iStorePos_Name, row, stores.text(1).trimmed());
    int at = row;
    for (stores.next(); !stores.eof(); stores.next()) {
        const QString id = stores.text(0).trimmed();
        const QString remain = TMVars::QueryScalarText(BuildStoreRemainSql(code, id));
        if (TMVars::TextToFloat(remain) <= 0.000001)
            continue;
        TMVars::InsertBlankRowAfter(g, at);
        ++at;
        for (int col = iBar_No; col < ColCount; ++col)
            g->setCell(col, at, g->cell(col, row));
        g->setCell(iStorePos_ID, at, id);
        g->setCell(iStorePos_Name, at, stores.text(1).trimmed());
        g->setCell(iSaveNum, at, stockText(remain));
    }
    if (at != row)
        TMVars::NumberGridRows(g);
}

void TOutMemo_F::ShowGoodsRemark(const QString& code) {
    using namespace outmemo;
    using namespace outmemo::fill;
    if (!switchOn(TSysPara.OutPopDicRemark) || code.isEmpty())
        return;
    const QString remark = TMVars::QueryScalarText(BuildGoodsFieldsSql("mRemark", code));
    if (!remark.trimmed().isEmpty())
        TMVars::ShowWarning(remark);
}
