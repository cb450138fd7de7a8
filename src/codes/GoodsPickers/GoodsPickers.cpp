/*
 * Each picker turns typed text into a search text, builds its list statement with the codes SQL
 * builders, and shows it in a modal popup that leaves the chosen row in TCodeResult. The three
 * goods pickers first swap the typed text for the goods' abbreviation, because the popup searches
 * the abbreviation column. They then set crTable to aMaterial and open the code popup. The two
 * stock lists ignore the typed text and open either the pick grid or a plain list.
 * registerGoodsPickers binds each picker by name to a lambda that reads positional arguments.
 */
#include "codes/GoodsPickers/GoodsPickers.h"

#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/ConditionValues.h"
#include "core/sql/SqlExec.h"

namespace {

// The popup searches the goods' abbreviation: typed text that names a goods
// item by another key becomes that item's abbreviation. A failed or empty
// look-up keeps the text as typed.
QString searchTextFrom(const QString& typed, const QString& lookupSql) {
    // An empty statement means the text is not to be looked up, so no query runs.
    // BuildBatchAbbrLookupSql returns empty for texts it does not recognise.
    if (lookupSql.isEmpty())
        return typed;
    const QString abbr = TMVars::QueryScalarText(lookupSql);
    return abbr.isEmpty() ? typed : abbr;
}

void showGoodsCodePopup(const codes::GoodsListSql& list, const QString& text) {
    TCodeResult.crTable = QStringLiteral("aMaterial");
    ShowCodePopup(list.sql, list.fields, list.captions, int(list.fields.size()), list.searchColumn, text);
}

// Only the first character of the third argument is the mode. An empty argument gives a null
// QChar, which BuildPickGoodsSql's switch sends to its default, the service-items list.
QChar modeArgument(const QString& argument) {
    return argument.isEmpty() ? QChar() : argument.at(0);
}

} // namespace

namespace TDBVar {

void PickGoods(const QString& AText, const QString& AWhere, QChar AMode) {
    // Blank or whitespace-only text skips the look-up and is passed on exactly as typed.
    const QString text =
        AText.trimmed().isEmpty() ? AText : searchTextFrom(AText, codes::BuildGoodsAbbrLookupSql(AText));
    showGoodsCodePopup(codes::BuildPickGoodsSql(AMode, AWhere, codes::goodsPickSettings()), text);
}

void PickGoodsStockBatch(const QString& AText, const QString& AWhere) {
    const QString text =
        AText.trimmed().isEmpty()
            ? AText
            : searchTextFrom(AText, codes::BuildBatchAbbrLookupSql(AText, TSysPara.SysModel));
    showGoodsCodePopup(codes::BuildStockBatchSql(AWhere, codes::goodsPickSettings()), text);
}

void PickSoldGoodsLine(const QString& AText, const QString& AWhere) {
    // There is no blank-text test here. Empty text yields an empty look-up statement, so the text
    // is kept, but whitespace-only text in model 1 is still looked up as a name.
    const QString text = searchTextFrom(AText, codes::BuildBatchAbbrLookupSql(AText, TSysPara.SysModel));
    showGoodsCodePopup(codes::BuildSoldGoodsLineSql(AWhere, codes::goodsPickSettings()), text);
}

void ListStockOnHand(const QString& /*AText*/, const QString& AWhere) {
    // held follows ViewHold, and batches is on when OutArith is "B" or ViewBatch_No is "Y".
    // amounts is taken as TsOperator.P1.
    const codes::StockListShape shape{TSysPara.ViewHold == QLatin1String("Y"),
                                      TSysPara.OutArith == QLatin1String("B") ||
                                          TSysPara.ViewBatch_No == QLatin1String("Y"),
                                      TsOperator.P1};
    const codes::GoodsListSql list = codes::BuildStockOnHandSql(TDBVar::state().CurComUnit_ID, AWhere, shape,
                                                                TSysPara.Need_InAudit == QLatin1String("Y"));
    const int count = int(list.fields.size());
    // The held shape opens the pick grid, which takes no search column. Otherwise a plain list
    // opens with an empty search text, searching column 3.
    if (shape.held)
        ShowPickGridPopup(list.sql, list.fields, list.captions, count);
    else
        ShowListPopup(list.sql, list.fields, list.captions, count, list.searchColumn, QString());
}

void ListHeldQuantities(const QString& /*AText*/, const QString& AWhere) {
    const codes::GoodsListSql list =
        codes::BuildHeldQuantitiesSql(TDBVar::state().CurComUnit_ID, AWhere, TsOperator.P2);
    ShowListPopup(list.sql, list.fields, list.captions, int(list.fields.size()), list.searchColumn,
                  QString());
}

} // namespace TDBVar

// Each lambda reads its arguments with value(), so missing positions become empty strings. A
// missing mode for PickGoods therefore means the service list.
void registerGoodsPickers() {
    using Arguments = const QStringList&;
    TDBVar::RegisterPicker("PickGoods", [](Arguments a) {
        TDBVar::PickGoods(a.value(0), a.value(1), modeArgument(a.value(2)));
    });
    TDBVar::RegisterPicker("PickGoodsStockBatch",
                           [](Arguments a) { TDBVar::PickGoodsStockBatch(a.value(0), a.value(1)); });
    TDBVar::RegisterPicker("PickSoldGoodsLine",
                           [](Arguments a) { TDBVar::PickSoldGoodsLine(a.value(0), a.value(1)); });
    TDBVar::RegisterPicker("ListStockOnHand",
                           [](Arguments a) { TDBVar::ListStockOnHand(a.value(0), a.value(1)); });
    TDBVar::RegisterPicker("ListHeldQuantities",
                           [](Arguments a) { TDBVar::ListHeldQuantities(a.value(0), a.value(1)); });
}
