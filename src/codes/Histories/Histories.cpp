/*
 * Opens the read-only history popups and the record choosers over the lists built in HistoriesSql.
 * Each opener passes mayOpen, marks TCodeResult for browsing with a caption through browse, and
 * then calls a List function with its filter. Some List functions overwrite crTable afterwards, so
 * their mode replaces the opener's. Choosers clear the browse marker and mode through choose
 * before showing their list. Lists take CurrentHistoryContext at call time, except the
 * repair-order chooser's.
 */
#include "codes/Histories/Histories.h"

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/Histories/HistoriesSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/ports/Bindings.h"
#include "core/ports/Messages.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"

namespace TDBVar {

namespace {

// The column count passed is the size of fields, which makeList keeps equal to captions. initText
// only comes from the medical-record and repair-order choosers.
void show(const HistoryList& list, const QString& initText = {}) {
    ShowListPopup(list.sql, list.fields, list.captions, int(list.fields.size()), list.searchColumn, initText);
}

// The right first (a refusal has told the user), then the id: a blank id
// warns unless the caller lists a client or a supplier.
bool mayOpen(const char* right, const QString& id, bool warnWhenBlank = true) {
    // A null right skips the check; the three recipe histories use this. The id is trimmed, so an
    // id of only spaces counts as blank.
    if (right && !CheckRight(QString::fromLatin1(right)))
        return false;
    if (!id.trimmed().isEmpty())
        return true;
    if (warnWhenBlank)
        TMVars::ShowWarning("请选择" + TSysPara.GoodsWord + "已存在的行！");
    return false;
}

// Browse mode: the popup shows the caption and hides OK unless keepOk.
void browse(const QString& caption, const QString& mode = {}, bool keepOk = false) {
    // crFields[0..2] and crTable are written on every call. An empty mode therefore clears a mode
    // left by an earlier popup.
    TCodeResult.crFields[0] = QStringLiteral("*");
    TCodeResult.crFields[1] = caption;
    TCodeResult.crFields[2] = keepOk ? QStringLiteral("*") : QString();
    TCodeResult.crTable = mode;
}

// A chooser hands back the row it is shown, never a browse request.
void choose() {
    // crFields[1] and [2] keep their values; only the browse marker in crFields[0] and the mode
    // are cleared.
    TCodeResult.crFields[0].clear();
    TCodeResult.crTable.clear();
}

} // namespace

void ShowClientPurchaseHistory(const QString& AClientID, const QString& AName) {
    // Client and supplier pass false, so a blank id returns without a warning.
    if (!mayOpen("CC", AClientID, false))
        return;
    browse(AClientID + " " + AName + " 购物历史", QStringLiteral("ClientHis"));
    // This filter holds no " and OStorePos_ID=", so ListStockOutLines leaves ClientHis as the
    // mode.
    ListStockOutLines(QString(), BuildClientHistoryFilter(AClientID));
}

void ShowSupplierSupplyHistory(const QString& ASupplierID, const QString& AName) {
    if (!mayOpen("CD", ASupplierID, false))
        return;
    browse(ASupplierID + " " + AName + " 供货历史", QStringLiteral("SupplierHis"));
    ListStockInLines(QString(), BuildSupplierHistoryFilter(ASupplierID));
}

void ShowGoodsOrderHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("CM", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 采购历史");
    ListOrderLines(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsChineseRecipeHistory(const QString& AMaterialID, const QString& AName) {
    // The recipe histories need no right. Their lists add the goods filter themselves, so only the
    // id is passed.
    if (!mayOpen(nullptr, AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 中医处方历史");
    show(BuildChineseRecipeHistoryList(CurrentHistoryContext(), AMaterialID));
}

void ShowGoodsRecipeFeeHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen(nullptr, AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 处方费用历史");
    show(BuildRecipeFeeHistoryList(CurrentHistoryContext(), AMaterialID));
}

void ShowGoodsWesternRecipeHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen(nullptr, AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 西医处方历史");
    show(BuildWesternRecipeHistoryList(CurrentHistoryContext(), AMaterialID));
}

void ShowGoodsStockInHistory(const QString& AMaterialID, const QString& AName, const QString& AStoreID) {
    if (!mayOpen("CI", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 入库历史");
    // With a store given, the filter contains " and StorePos_ID=", and ListStockInLines switches
    // the mode from empty to InHis. VT limits the lines to the operator's own entries.
    ListStockInLines(
        QString(), BuildStockInHistoryFilter(AMaterialID, AStoreID, TsOperator.VT, TsOperator.Operator_Name));
}

void ShowGoodsQuoteHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("CY", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 报价历史");
    ListQuotationLines(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsRepairHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("CX", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 报修历史");
    ListRepairLines(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsStockOutHistory(const QString& AMaterialID, const QString& AName, const QString& AStoreID) {
    if (!mayOpen("CJ", AMaterialID))
        return;
    // Service items ignore AStoreID and the operator restrictions and list their service lines.
    // Other goods use VT for own entries and XF for own sales.
    if (IsServiceGoodsId(AMaterialID)) {
        browse(AMaterialID + " " + AName + " 服务历史");
        ListServiceLines(QString(), BuildGoodsFilter(AMaterialID));
        return;
    }
    browse(AMaterialID + " " + AName + " 出库历史");
    ListStockOutLines(QString(), BuildStockOutHistoryFilter(AMaterialID, AStoreID, TsOperator.VT,
                                                            TsOperator.XF, TsOperator.Operator_Name));
}

void ShowGoodsSalePriceHistory(const QString& AClientID, const QString& AMaterialID, const QString& AName,
                               const QString& AModel) {
    // Uses the same right CJ as the stock-out history.
    if (!mayOpen("CJ", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " " + AModel + " 历次销售价", QString(), true);
    QString filter = BuildGoodsFilter(AMaterialID);
    // A non-empty client adds its Client_ID2 condition after the goods condition. ListSalePrices
    // then sets SellPriceHis over the empty mode passed to browse.
    if (!AClientID.isEmpty())
        filter += BuildClientHistoryFilter(AClientID);
    ListSalePrices(QString(), filter);
}

void ShowGoodsPurchasePriceHistory(const QString& AMaterialID, const QString& AName, const QString& AModel) {
    if (!mayOpen("CI", AMaterialID))
        return;
    // Keeps OK like the sale prices but leaves the mode empty, since ListPurchasePrices sets none.
    browse(AMaterialID + " " + AName + " " + AModel + " 历次进货价", QString(), true);
    ListPurchasePrices(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsStockCheckHistory(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("CL", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 盘点历史");
    ListStockCheckLines(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsStockOnHand(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("EC", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + "： 最新库存");
    ListStockOnHand(QString(), BuildGoodsFilter(AMaterialID));
}

void ShowGoodsHeldQuantity(const QString& AMaterialID, const QString& AName) {
    if (!mayOpen("VB", AMaterialID))
        return;
    browse(AMaterialID + " " + AName + " 预留数量");
    ListHeldQuantities(QString(), BuildGoodsFilter(AMaterialID));
}

void ListOrderLines(const QString&, const QString& AWhere) {
    show(BuildOrderLinesList(CurrentHistoryContext(), AWhere));
}

void ListStockInLines(const QString&, const QString& AWhere) {
    // The store filter is recognised by its exact text, as BuildStockInHistoryFilter writes it. A
    // filter written any other way leaves the mode that was set before this call.
    if (AWhere.contains(QLatin1String(" and StorePos_ID=")))
        TCodeResult.crTable = QStringLiteral("InHis");
    show(BuildStockInLinesList(CurrentHistoryContext(), AWhere));
}

void ListStockOutLines(const QString&, const QString& AWhere) {
    // Same as the stock-in list, for the " and OStorePos_ID=" part that BuildStockOutHistoryFilter
    // writes; it switches the mode to OutHis.
    if (AWhere.contains(QLatin1String(" and OStorePos_ID=")))
        TCodeResult.crTable = QStringLiteral("OutHis");
    show(BuildStockOutLinesList(CurrentHistoryContext(), AWhere));
}

void ListSalePrices(const QString&, const QString& AWhere) {
    // Set unconditionally, so it replaces whatever mode browse wrote.
    TCodeResult.crTable = QStringLiteral("SellPriceHis");
    show(BuildSalePricesList(CurrentHistoryContext(), AWhere));
}

void ListPurchasePrices(const QString&, const QString& AWhere) {
    show(BuildPurchasePricesList(CurrentHistoryContext(), AWhere));
}

void ListServiceLines(const QString&, const QString& AWhere) {
    show(BuildServiceLinesList(CurrentHistoryContext(), AWhere));
}

void ListQuotationLines(const QString&, const QString& AWhere) {
    show(BuildQuotationLinesList(CurrentHistoryContext(), AWhere));
}

void ListRepairLines(const QString&, const QString& AWhere) {
    show(BuildRepairLinesList(CurrentHistoryContext(), AWhere));
}

void ListStockCheckLines(const QString&, const QString& AWhere) {
    show(BuildStockCheckLinesList(CurrentHistoryContext(), AWhere));
}

void PickStockInSlip(const QString&, const QString& AWhere) {
    // choose must run before show so the popup hands the chosen row back rather than browsing.
    choose();
    show(BuildStockInSlipList(CurrentHistoryContext(), AWhere));
}

void PickMedicalRecord(const QString& AText, const QString& AWhere) {
    choose();
    show(BuildMedicalRecordList(CurrentHistoryContext(), AWhere), AText);
}

void PickRepairOrder(const QString& AText, const QString& AWhere, int AKeyIndex) {
    choose();
    // No context is passed, so no unit or audit condition is added. AKeyIndex decides both the
    // search column and the ordering.
    show(BuildRepairOrderList(AWhere, AKeyIndex), AText);
}

void PickRepairCar(const QString&, const QString& AWhere) {
    choose();
    show(BuildRepairCarList(CurrentHistoryContext(), AWhere));
}

} // namespace TDBVar

void registerHistories() {
    // After this, the goodsStockOnHand binding opens the stock-on-hand popup, including its EC
    // right check.
    bindings().goodsStockOnHand = TDBVar::ShowGoodsStockOnHand;
}
