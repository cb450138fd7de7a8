/*
 * Opens a saved outbound bill's rows into the opener's grid and fills each line's derived cells.
 * LoadOutBillLines must run first: FillOutBillLineValues reads the dataset it left in the frame,
 * writing grid line r+1 for dataset row r. A per-call OutLineLookups object caches the stock and
 * held quantities. OutBillSettledByFinance stands apart and reads only aShouldGet.
 */
#include "documents/BillEntry/OutBillLines.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/BillEntry/OpenerFrame.h"
#include "documents/BillEntry/Openers.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QHash>

#include <optional>

namespace TDBVar {

namespace {

// The stock and held look-ups of one loading, once per item, store and batch:
// their answers cannot change while the bill is being read.
class OutLineLookups {
  public:
    QString stock(const QString& item, const QString& store, const QString& batch) {
        // The 0x1f separator keeps parts from running together: item "A1" with store "2" and item
        // "A" with store "12" give different keys.
        const QString key = item + '\x1f' + store + '\x1f' + batch;
        auto it = stock_.constFind(key);
        if (it == stock_.constEnd())
            it = stock_.insert(key, TSysPara.OutArith == "F" ? GetStockNum(item, store)
                                                             : GetBatchStockNum(item, store, batch));
        return *it;
    }
    std::optional<QString> held(const QString& item, const QString& store, const QString& paperNo,
                                const QString& paperLabel) {
        // Paper number and label stay out of the key because they are read once per fill and are
        // the same for every call. An empty optional is cached too, so a missing held figure is
        // not asked for again.
        const QString key = item + '\x1f' + store;
        auto it = held_.constFind(key);
        if (it == held_.constEnd())
            it = held_.insert(key, GetHeldNum(item, store, paperNo, paperLabel));
        return *it;
    }

  private:
    QHash<QString, QString> stock_;
    QHash<QString, std::optional<QString>> held_;
};

} // namespace

bool OutBillSettledByFinance(const QString& number) {
    return !NothingOwed(TMVars::TextToFloat(TMVars::QueryScalarText(
        " select sum(sReal_Amt) from aShouldGet where ComUnit_ID=" + db::quote(state().CurComUnit_ID) +
        " and OutListNo=" + db::quote(number) + " ")));
}

bool LoadOutBillLines(OpenerFrame& f, const QString& number) {
    return f.loadLines("select * from V_aOutMemo where ComUnit_ID = " + db::quote(state().CurComUnit_ID) +
                       " and OutBase_No=" + db::quote(number) + " order by RowNo ");
}

void FillOutBillLineValues(OpenerFrame& f) {
    const db::Dataset& lines = f.lines();
    OutLineLookups lookups;
    // A barcode width of zero or less skips the column, while the held and profit columns count as
    // shown for any width except -1.
    const bool barcode = f.columnWidth("colBar_No") > 0;
    const bool heldShown = f.columnWidth("colHeld_Num") != -1;
    const bool costShown = f.columnWidth("colProfit") != -1;
    const QString paperNo = f.text("ePaper_No");
    const QString paperLabel = f.text("lPaper_No");
    for (int r = 0; r < lines.recordCount(); ++r) {
        const int line = r + 1;
        const auto value = [&](const char* column) { return lines.textAt(r, lines.fieldIndex(column)); };
        if (barcode)
            f.setCell("colBar_No", line, value(TSysPara.SelfNoOnScan == "Y" ? "SelfDef_No" : "Bar_No"));
        f.setCell("colStock_Num", line,
                  TMVars::FormatQuantity(
                      lookups.stock(value("Material_ID"), value("OStorePos_ID"), value("Batch_No"))));
        if (heldShown)
            if (const std::optional<QString> held =
                    lookups.held(value("Material_ID"), value("OStorePos_ID"), paperNo, paperLabel))
                f.setCell("colHeld_Num", line, TMVars::FormatQuantity(*held));
        if (costShown)
            f.setCell("colCost_Price", line,
                      TMVars::FormatAmount(lines.valueAt(r, lines.fieldIndex("Cost_Price"))));
        // The Old columns copy the grid cells, not the dataset, so they hold exactly what
        // loadLines put into the grid.
        f.setCell("colOldPerOut_Num", line, f.cell("colPerOut_Num", line));
        f.setCell("colOldOut_UnitPrice", line, f.cell("colOut_UnitPrice", line));
    }
}

} // namespace TDBVar
