/*
 * Builds and runs the statements that list a store's goods for a stocktaking sheet, and turns
 * their rows into grid text. For a check date of today or later, one grouped statement returns
 * each line with its book quantity and value. For an earlier date, a distinct list of lines is
 * read first; two grouped statements then sum stock-ins and issues up to that date by line key,
 * and each line's book is their difference. The StockLoad carries every switch, so the builders
 * and readers that work together must be given the same load.
 */
#include "inventory/ChkIn/ChkInLoadSql.h"

#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/text/Trim.h"

#include <QHash>
#include <QSet>

#include <cmath>

namespace inventory {

namespace {

// The batch and validity date columns a load lists its lines by.
QString lineColumns(const StockLoad& load) {
    // Empty when neither switch is on; otherwise each column starts with a comma, so the text can
    // follow the select list, the group by and the order by as it stands.
    QString columns;
    if (load.byBatch)
        columns += ",a.Batch_No";
    if (load.validDate)
        columns += ",a.Valid_Date";
    return columns;
}

QString goodsColumns() {
    return "a.ComUnit_ID,a.Material_ID,b.Material_Name,c.Color_Name, e.MaterialUnit_Name,b.Create_Addr,"
           "b.Cost_Price,b.Material_Pattern,b.Retail_Price";
}

// The shared from and where part: service goods, the unit, the start button's condition, the store
// and the in-use filter always apply, and audited rows only when the load counts passed stock-ins
// only; "where 1=1" lets every condition start with "and".
QString fromAndConditions(const StockLoad& load) {
    return "  from aAuditor a"
           "  left join aMaterial b on a.Material_ID=b.Material_ID"
           "  left join cColor c on b.Color_ID = c.Color_ID"
           "  left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit"
           "  where 1=1" +
           ServiceGoodsFilter("a.Material_ID") + " and ComUnit_ID=" + db::quote(load.unit) + " " +
           load.condition + " and a.StorePos_ID=" + db::quote(load.store) + " " +
           TDBVar::state().InUseFilter + (load.passedOnly ? " and a.Audit_State='V' " : "");
}

// A group whose quantities cancel holds no stock and so no value, whatever
// its prices; quantities are doubles, so "cancel" means below a millionth.
// Each product is rounded to a decimal before the sum, so the value adds up
// as money does and no floating residue survives.
QString stockValue() {
    // Each row's product is summed: a stock-in of 5 at 2.5 and an issue of 2 at 2.5 give 12.5 and
    // -5, so the value is 7.5; an in of 5 and an out of 5 give 0 whatever their prices.
    return "case when abs(sum(a.In_Num-a.Out_Num)) < 0.000001 then 0 else sum(" +
           TDBVar::BuildCastExpr("(a.In_Num-a.Out_Num)*a.Unit_Price", "numeric(18,4)") + ") end";
}

QString text(const db::Dataset& rows, int row, int column) {
    // A column index below zero stands for a column the load does not list and yields an empty
    // text, so unlisted batch and validity date cells stay empty.
    return column < 0 ? QString() : text::trim(rows.textAt(row, column));
}

} // namespace

QString ClassCondition(const QString& topClass, const QString& middleClass, const QString& smallClass) {
    // The top class is always applied, even when empty; each clause carries its own leading "and"
    // so they can be joined as they stand.
    QString condition = " and b.Material_BigType=" + db::quote(topClass) + " ";
    if (!middleClass.isEmpty())
        condition += " and b.MidType_ID=" + db::quote(middleClass) + " ";
    if (!smallClass.isEmpty())
        condition += " and b.Material_TinyType=" + db::quote(smallClass) + " ";
    return condition;
}

QString ConsignmentCondition(const QString& maker) {
    QString condition = QStringLiteral(" and b.IsAgentSale='是' ");
    if (!maker.isEmpty())
        condition += " and b.Create_Addr=" + db::quote(maker) + " ";
    return condition;
}

QString CounterGroupCondition(const QString& group) {
    return " and b.Ware_No=" + db::quote(group) + " ";
}

QString ServiceGoodsFilter(const QString& codeColumn) {
    // Compares the code's first two characters; the substring arguments come from the database's
    // own syntax builder.
    return " and substring(" + TDBVar::BuildSubstringArgs(codeColumn, 1, 2) + ")<>'FW' ";
}

StockLoad StockLoadOf(const QString& store, const QString& checkDate, const QString& today,
                      const QString& condition) {
    StockLoad load;
    // The unit and the switches are read when the load is built, so a later change of a parameter
    // does not affect a load already made.
    load.unit = TDBVar::state().CurComUnit_ID;
    load.store = store;
    load.checkDate = checkDate;
    load.today = today;
    load.condition = condition;
    load.byBatch = isOn(TSysPara.ListByBatNo);
    load.validDate = isOn(TSysPara.ChkValidDate);
    load.passedOnly = isOn(TSysPara.Need_InAudit);
    load.valueShown = isOn(TSysPara.ChkHoldAmt);
    return load;
}

bool IsHistoricalBook(const StockLoad& load) {
    // Compares YYYY-MM-DD texts, which order as the dates do; a check date equal to today reads
    // the current book.
    return load.checkDate < load.today;
}

QString BuildCurrentBookSql(const StockLoad& load) {
    const QString lines = lineColumns(load);
    // Every column that is not summed must appear in the group by; the line columns go into the
    // select, the group by and the order by alike, so a load by batch gives one row per goods and
    // batch.
    return "select " + goodsColumns() + ", sum(a.In_Num-a.Out_Num) as Remain_Num," + stockValue() +
           " Remain_Amt " + lines + fromAndConditions(load) +
           "  group by a.ComUnit_ID,a.Material_ID,b.Material_Name,"
           "  e.MaterialUnit_Name,Material_Pattern,c.Color_Name,b.Create_Addr,b.Cost_Price,b.Retail_Price" +
           lines + " order by a.Material_ID " + lines;
}

QString BuildHistoricalGoodsSql(const StockLoad& load) {
    const QString lines = lineColumns(load);
    // Distinct collapses the stock rows to one per goods and listed key; their books come later
    // from BuildHistoricalBookSql.
    return "select distinct " + goodsColumns() + lines + fromAndConditions(load) +
           " order by a.Material_ID " + lines;
}

QString BuildStockLoadSql(const StockLoad& load) {
    return IsHistoricalBook(load) ? BuildHistoricalGoodsSql(load) : BuildCurrentBookSql(load);
}

TDBVar::StockAtDateSql BuildHistoricalBookSql(const StockLoad& load) {
    // Keys are coalesced to an empty text, so rows without a batch or date sum on the same key as
    // empty ones.
    QString keys = QStringLiteral("a.Material_ID");
    if (load.byBatch)
        keys += QStringLiteral(",coalesce(a.Batch_No,'')");
    if (load.validDate)
        keys += QStringLiteral(",coalesce(a.Valid_Date,'')");
    // The goods condition of a start narrows the rows read to the goods it
    // lists.
    const QString goods = load.condition.isEmpty()
                              ? QString()
                              : QStringLiteral(" left join aMaterial b on a.Material_ID=b.Material_ID");
    const QString date = db::quote(load.checkDate);
    const QString unit = " and a.ComUnit_ID=" + db::quote(load.unit) + " ";
    // Issues are narrowed to audited rows by their own parameter, apart from the stock-in switch
    // passedOnly.
    const QString issuedAudit =
        isOn(TSysPara.NeedAudit) ? QStringLiteral(" and a.Audit_State='V' ") : QString();
    // Gives the quantity sum and, only when the value is shown, the sum of quantity times unit
    // price: ",sum(a.In_Num)" or ",sum(a.In_Num),sum(a.In_Num*a.Unit_Price)".
    const auto sums = [&](const QString& quantity) {
        return ",sum(a." + quantity + ")" +
               (load.valueShown ? ",sum(a." + quantity + "*a.Unit_Price)" : QString());
    };
    // The first statement reads stock-ins up to and including the check date, the second issues
    // out of the store up to it; both group by the same keys, so their rows meet on bookKey.
    return {"select " + keys + sums("In_Num") + " from aAuditor a" + goods + " where a.In_Date<=" + date +
                " and a.StorePos_ID=" + db::quote(load.store) + unit +
                (load.passedOnly ? " and a.Audit_State='V' " : "") + load.condition + " group by " + keys,
            "select " + keys + sums("PerOut_Num") + " from aOutMemo a" + goods +
                " where a.PerOut_Date<=" + date + " and a.OStorePos_ID=" + db::quote(load.store) + unit +
                issuedAudit + load.condition + " group by " + keys};
}

QString HistoricalBookHint(const QString& checkDate) {
    return "提示：按盘点日期统计库存，本期库存数的截至日期为" + checkDate;
}

namespace {

// A line's keys as the historical book's rows give them.
QString bookKey(const QString& materialId, const QString& batchNo, const QString& validDate) {
    // The unit separator keeps parts from running together: material A1 with batch 2 and material
    // A with batch 12 give different keys.
    return materialId + QChar(0x1f) + batchNo + QChar(0x1f) + validDate;
}

struct BookSums {
    double quantity = 0;
    double value = 0;
};

// The sums of one of the historical book's statements by line key; false
// after a failed read, which has been shown.
bool readBookSums(const StockLoad& load, const QString& sql, QHash<QString, BookSums>& sums) {
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, sql))
        return false;
    // The sums follow the key columns: with batch and validity date listed, keys is 3, so the
    // quantity is read at column 3 and the value at 4.
    const int keys = 1 + (load.byBatch ? 1 : 0) + (load.validDate ? 1 : 0);
    for (int row = 0; row < rows.recordCount(); ++row) {
        int col = 0;
        const QString materialId = text(rows, row, col++);
        const QString batchNo = load.byBatch ? text(rows, row, col++) : QString();
        const QString validDate = load.validDate ? text(rows, row, col++) : QString();
        sums.insert(bookKey(materialId, batchNo, validDate),
                    {TMVars::TextToFloat(rows.textAt(row, keys)),
                     load.valueShown ? TMVars::TextToFloat(rows.textAt(row, keys + 1)) : 0.0});
    }
    return true;
}

// Each listed line takes its book as of the check date. The list names a
// goods once per key; a key stored both empty and NULL lists twice, and its
// second line, which would count the same rows again, is dropped.
bool fillHistoricalBooks(const StockLoad& load, QList<StockLine>& lines) {
    const TDBVar::StockAtDateSql sql = BuildHistoricalBookSql(load);
    QHash<QString, BookSums> in;
    QHash<QString, BookSums> out;
    if (!readBookSums(load, sql.in, in) || !readBookSums(load, sql.out, out))
        return false;
    QSet<QString> seen;
    // The index advances only when a line is kept, since a removal shifts the next line into
    // place.
    for (qsizetype i = 0; i < lines.size();) {
        StockLine& line = lines[i];
        const QString key = bookKey(line.materialId, line.batchNo, line.validDate);
        if (seen.contains(key)) {
            lines.removeAt(i);
            continue;
        }
        seen.insert(key);
        // A key missing from a statement gives zero sums, so a line with stock-ins but no issues
        // keeps its whole stock-in quantity.
        const BookSums added = in.value(key);
        const BookSums issued = out.value(key);
        const double quantity = added.quantity - issued.quantity;
        line.book = TMVars::FormatQuantity(quantity);
        if (load.valueShown)
            line.value = std::fabs(quantity) <= 0.000001 ? QStringLiteral("0")
                                                         : TMVars::FormatAmount(added.value - issued.value);
        ++i;
    }
    return true;
}

} // namespace

StockLines ReadStockLines(const StockLoad& load, const std::function<void(int)>& progress) {
    StockLines result;
    db::Dataset rows;
    if (!TMVars::OpenQuery(rows, BuildStockLoadSql(load)))
        return result;
    const bool historical = IsHistoricalBook(load);
    // Indexes are looked up by name once; batch and validity date get -1 when not listed, which
    // text() turns into empty cells.
    const int id = rows.fieldIndex("Material_ID");
    const int name = rows.fieldIndex("Material_Name");
    const int unit = rows.fieldIndex("MaterialUnit_Name");
    const int pattern = rows.fieldIndex("Material_Pattern");
    const int color = rows.fieldIndex("Color_Name");
    const int batch = load.byBatch ? rows.fieldIndex("Batch_No") : -1;
    const int valid = load.validDate ? rows.fieldIndex("Valid_Date") : -1;
    const int maker = rows.fieldIndex("Create_Addr");
    const int cost = rows.fieldIndex("Cost_Price");
    const int retail = rows.fieldIndex("Retail_Price");
    const int remain = rows.fieldIndex("Remain_Num");
    const int value = rows.fieldIndex("Remain_Amt");
    const int count = rows.recordCount();
    result.lines.reserve(count);
    for (int row = 0; row < count; ++row) {
        StockLine& line = result.lines.emplace_back();
        line.materialId = text(rows, row, id);
        line.name = text(rows, row, name);
        line.unit = text(rows, row, unit);
        line.pattern = text(rows, row, pattern);
        line.color = text(rows, row, color);
        line.batchNo = text(rows, row, batch);
        line.validDate = text(rows, row, valid);
        line.maker = text(rows, row, maker);
        line.costPrice = TMVars::FormatAmount(rows.valueAt(row, cost));
        line.retailPrice = TMVars::FormatAmount(rows.valueAt(row, retail));
        // For a historical load the book and value stay empty here and are filled by
        // fillHistoricalBooks once all rows are read.
        if (!historical) {
            line.book = TMVars::FormatQuantity(rows.valueAt(row, remain));
            if (load.valueShown)
                line.value = TMVars::FormatQuantity(rows.valueAt(row, value));
        }
        if (progress)
            progress((row + 1) * 100 / count);
    }
    // If the book read fails, the lines are returned with ok still false.
    if (historical && !fillHistoricalBooks(load, result.lines))
        return result;
    result.ok = true;
    return result;
}

} // namespace inventory
