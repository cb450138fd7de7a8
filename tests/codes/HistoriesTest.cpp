// The history popups and record choosers: what each shows through the popup
// seam (rights, captions, modes, filters, columns by price rights), and that
// every statement they build runs on a new database with every listed field.

#include "codes/Histories/Histories.h"

#include "RecordingPopups.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "support/ChainDatabase.h"
#include "support/ScriptedMessages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Open = std::function<void(const QString& id)>;

// The operator "张三" with both price rights, no restriction, every right
// but the denied ones; unit "U1"; the words of a general product.
class Histories : public testing::Test {
  protected:
    // Sets the process-wide records every opener reads: the goods, origin and discount words, the
    // current unit "U1", the operator's name and both price rights P1 and P2. TCodeResult is
    // cleared so no pick from an earlier test leaks into this one.
    Histories() {
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产 地";
        TSysPara.DiscountWord = "折扣";
        TDBVar::state().CurComUnit_ID = "U1";
        TsOperator.Operator_Name = "张三";
        TsOperator.P1 = TsOperator.P2 = true;
        TCodeResult = {};
        // Records each right code asked, in order, in `asked`, and grants every code except those
        // listed in `denied`.
        bindings().rightCheck = [this](const QString& code) {
            asked << code;
            return !denied.contains(code);
        };
        TSysPara.DigitNumOfNum = "3";
    }
    // These records are globals shared by every test, so each one goes back to its default and the
    // DBVar state is reset.
    ~Histories() override {
        TsOperator = TsOperatorRecord{};
        TSysPara = TSysParaRecord{};
        TCodeResult = {};
        TDBVar::resetState();
    }

    // Every right code the code under test asked for, in call order; tests clear it when they need
    // to start fresh.
    QStringList asked;
    // The right codes rightCheck refuses; it starts empty, so every right is granted.
    QStringList denied;
    // Captures each message shown and serves scripted answers through `messages.port`.
    ScriptedMessagesScope messages;
    // Records each popup request (its kind, browse slots, crTable and request) instead of showing
    // it, and can hand back a planned row.
    RecordingPopups popups;
};

// One history opener: the right code it must check, whether a blank id raises a warning, and a
// call that opens it for a given id.
struct OpenerCase {
    const char* name;
    const char* right; // empty: none asked
    // False only for the client and supplier histories, which stay silent on a blank id.
    bool warnsOnBlank;
    Open open;
};

// Fifteen openers. Three of them check no right. Stock-in and purchase prices share "CI", and
// stock-out and sale prices share "CJ".
const OpenerCase openerCases[] = {
    {"client purchases", "CC", false,
     [](const QString& id) { TDBVar::ShowClientPurchaseHistory(id, "王五"); }},
    {"supplier supplies", "CD", false,
     [](const QString& id) { TDBVar::ShowSupplierSupplyHistory(id, "甲"); }},
    {"orders", "CM", true, [](const QString& id) { TDBVar::ShowGoodsOrderHistory(id, "阿司匹林"); }},
    {"chinese recipes", "", true, [](const QString& id) { TDBVar::ShowGoodsChineseRecipeHistory(id, "x"); }},
    {"recipe fees", "", true, [](const QString& id) { TDBVar::ShowGoodsRecipeFeeHistory(id, "x"); }},
    {"western recipes", "", true, [](const QString& id) { TDBVar::ShowGoodsWesternRecipeHistory(id, "x"); }},
    {"stock-in", "CI", true, [](const QString& id) { TDBVar::ShowGoodsStockInHistory(id, "x", "01"); }},
    {"quotes", "CY", true, [](const QString& id) { TDBVar::ShowGoodsQuoteHistory(id, "x"); }},
    {"repairs", "CX", true, [](const QString& id) { TDBVar::ShowGoodsRepairHistory(id, "x"); }},
    {"stock-out", "CJ", true, [](const QString& id) { TDBVar::ShowGoodsStockOutHistory(id, "x", "01"); }},
    {"sale prices", "CJ", true,
     [](const QString& id) { TDBVar::ShowGoodsSalePriceHistory("C1", id, "x", "y"); }},
    {"purchase prices", "CI", true,
     [](const QString& id) { TDBVar::ShowGoodsPurchasePriceHistory(id, "x", "y"); }},
    {"stocktaking", "CL", true, [](const QString& id) { TDBVar::ShowGoodsStockCheckHistory(id, "x"); }},
    {"stock on hand", "EC", true, [](const QString& id) { TDBVar::ShowGoodsStockOnHand(id, "x"); }},
    {"held quantities", "VB", true, [](const QString& id) { TDBVar::ShowGoodsHeldQuantity(id, "x"); }},
};

} // namespace

// For each opener this checks three things. A refused right wins over an empty id: only that right
// is asked, with no message and no popup. An id of spaces counts as blank, so it warns for all but
// clients and suppliers and never opens a popup. "M1" opens exactly one list.
TEST_F(Histories, TheRightComesBeforeTheIdAndABlankIdWarnsExceptForClientsAndSuppliers) {
    for (const OpenerCase& c : openerCases) {
        SCOPED_TRACE(c.name);
        // Popups and messages pile up across cases, so each case starts from empty lists.
        popups.calls.clear();
        messages.port.shown.clear();
        // `*c.right` is the first character, so this branch runs only when the case names a right.
        if (*c.right) {
            denied = {c.right};
            asked.clear();
            c.open("");
            EXPECT_EQ(asked, denied);
            EXPECT_TRUE(messages.port.shown.isEmpty()) << "a refused right decides before the blank id";
            EXPECT_TRUE(popups.calls.isEmpty());
            // From here on every right is granted again, so the blank-id and real-id calls reach
            // past the rights check.
            denied.clear();
        }
        asked.clear();
        if (c.warnsOnBlank)
            messages.port.answer(ui::AnswerOk);
        c.open("  ");
        ASSERT_EQ(messages.port.shown.size(), c.warnsOnBlank ? 1 : 0);
        if (c.warnsOnBlank) {
            EXPECT_EQ(messages.port.shown[0].caption, "警告");
            EXPECT_EQ(messages.port.shown[0].text, "请选择商品已存在的行！");
        }
        EXPECT_TRUE(popups.calls.isEmpty());

        // `asked` was last cleared before the blank-id call, so for openers without a right it
        // must stay empty across both calls.
        c.open("M1");
        EXPECT_EQ(popups.calls.size(), 1) << "an id opens one list";
        if (!*c.right) {
            EXPECT_TRUE(asked.isEmpty()) << "no right asked";
        }
    }
}

namespace {

// What one opener call must show: its caption in browse slot 1, the mode it writes into crTable,
// whether browse slot 2 stays "*", the number of fields, the search column and the exact tail of
// its statement.
struct ShownCase {
    const char* name;
    std::function<void()> open;
    QString caption;
    QString mode;
    bool keepsOk;
    int fields;
    int searchColumn;
    QString statementEnd;
};

// The store argument changes the tail. With no store, stock-in and stock-out add In_Num<>0 or
// PerOut_Num<>0 and leave the mode empty. With store "01" they add the store condition and set
// InHis or OutHis. An "FW" id moves stock-out to V_aOutMemo with 5 fields and ignores the store. A
// sale-price client adds Client_ID2 in place of PerOut_Num<>0. Repairs use 1=1, so they are not
// limited to one unit. The tails keep their exact double spaces.
const ShownCase shownCases[] = {
    {"client purchases", [] { TDBVar::ShowClientPurchaseHistory("C1", "王五"); }, "C1 王五 购物历史",
     "ClientHis", false, 14, 2, " and PerOut_Num<>0  and Client_ID2='C1'  order by OStorePos_ID "},
    {"supplier supplies", [] { TDBVar::ShowSupplierSupplyHistory("S1", "甲"); }, "S1 甲 供货历史",
     "SupplierHis", false, 15, 2, " and In_Num<>0  and Supplier_Com='S1'  order by StorePos_ID "},
    {"orders", [] { TDBVar::ShowGoodsOrderHistory("M1", "阿司匹林"); }, "M1 阿司匹林 采购历史", "", false, 9,
     4, " select * from V_aInDent where ComUnit_ID='U1'  and Material_ID='M1' "},
    {"chinese recipes", [] { TDBVar::ShowGoodsChineseRecipeHistory("M1", "x"); }, "M1 x 中医处方历史", "",
     false, 13, 1, " from V_gReciCn where ComUnit_ID='U1'  and Material_ID='M1' "},
    {"recipe fees", [] { TDBVar::ShowGoodsRecipeFeeHistory("M1", "x"); }, "M1 x 处方费用历史", "", false, 8,
     1, " from V_gReciFee where ComUnit_ID='U1'  and Material_ID='M1' "},
    {"western recipes", [] { TDBVar::ShowGoodsWesternRecipeHistory("M1", "x"); }, "M1 x 西医处方历史", "",
     false, 15, 1, " from V_gReciWest where ComUnit_ID='U1'  and Material_ID='M1' "},
    {"stock-in of all stores", [] { TDBVar::ShowGoodsStockInHistory("M1", "x", ""); }, "M1 x 入库历史", "",
     false, 15, 2, " and In_Num<>0  and Material_ID='M1'  order by StorePos_ID "},
    {"stock-in of one store", [] { TDBVar::ShowGoodsStockInHistory("M1", "x", "01"); }, "M1 x 入库历史",
     "InHis", false, 15, 2, " and Material_ID='M1'  and StorePos_ID='01'  order by StorePos_ID "},
    {"quotes", [] { TDBVar::ShowGoodsQuoteHistory("M1", "x"); }, "M1 x 报价历史", "", false, 11, 4,
     " select * from V_aOutPrice where ComUnit_ID='U1'  and Material_ID='M1' "},
    {"repairs of every unit", [] { TDBVar::ShowGoodsRepairHistory("M1", "x"); }, "M1 x 报修历史", "", false,
     10, 4, " select * from V_bCarSubFix where 1=1  and Material_ID='M1'  order by Fix_ID "},
    {"stock-out of all stores", [] { TDBVar::ShowGoodsStockOutHistory("M1", "x", ""); }, "M1 x 出库历史", "",
     false, 14, 2, " and PerOut_Num<>0  and Material_ID='M1'  order by OStorePos_ID "},
    {"stock-out of one store", [] { TDBVar::ShowGoodsStockOutHistory("M1", "x", "01"); }, "M1 x 出库历史",
     "OutHis", false, 14, 2, " and Material_ID='M1'  and OStorePos_ID='01'  order by OStorePos_ID "},
    {"service item, store ignored", [] { TDBVar::ShowGoodsStockOutHistory("FW01", "洗车", "01"); },
     "FW01 洗车 服务历史", "", false, 5, 3,
     " from V_aOutMemo where ComUnit_ID='U1'  and Material_ID='FW01' "},
    {"sale prices to a client", [] { TDBVar::ShowGoodsSalePriceHistory("C1", "M1", "x", "10ml"); },
     "M1 x 10ml 历次销售价", "SellPriceHis", true, 11, 4,
     " and Material_ID='M1'  and Client_ID2='C1'  order by PerOut_Date DESC "},
    {"sale prices to every client", [] { TDBVar::ShowGoodsSalePriceHistory("", "M1", "x", "10ml"); },
     "M1 x 10ml 历次销售价", "SellPriceHis", true, 11, 4,
     " and PerOut_Num<>0  and Material_ID='M1'  order by PerOut_Date DESC "},
    {"purchase prices", [] { TDBVar::ShowGoodsPurchasePriceHistory("M1", "x", "10ml"); },
     "M1 x 10ml 历次进货价", "", true, 10, 4, " and In_Num<>0  and Material_ID='M1'  order by Unit_Price "},
    {"stocktaking", [] { TDBVar::ShowGoodsStockCheckHistory("M1", "x"); }, "M1 x 盘点历史", "", false, 8, 4,
     " select * from V_aCheck where ComUnit_ID='U1'  and Material_ID='M1'  order by StorePos_ID "},
};

} // namespace

// Each opener is called once with the fixture's defaults, where both price rights are on, and its
// single popup is checked.
TEST_F(Histories, EachOpenerShowsItsListInBrowseModeWithCaptionModeAndFilter) {
    for (const ShownCase& c : shownCases) {
        SCOPED_TRACE(c.name);
        TCodeResult.crFields[2] = "*"; // left by an earlier pick
        // A leftover crTable is set first, so the check on crTable proves each opener writes its
        // own mode, or an empty one.
        TCodeResult.crTable = "aMaterial";
        c.open();
        ASSERT_EQ(popups.calls.size(), 1);
        const RecordingPopups::Call call = popups.calls.takeFirst();
        EXPECT_EQ(call.kind, PopupKind::List);
        // Every opener puts "*" in browse slot 0, the browse-mode mark that the choosers leave
        // empty.
        EXPECT_EQ(call.browse[0], "*");
        EXPECT_EQ(call.browse[1], c.caption);
        // Only the two price histories keep the "*" left in slot 2; every other opener empties it.
        EXPECT_EQ(call.browse[2], c.keepsOk ? "*" : "");
        EXPECT_EQ(call.crTable, c.mode);
        // The count, the field names and the captions must all have the same length.
        EXPECT_EQ(call.request.fieldCount, c.fields);
        EXPECT_EQ(call.request.fields.size(), c.fields);
        EXPECT_EQ(call.request.captions.size(), c.fields);
        EXPECT_EQ(call.request.searchColumn, c.searchColumn);
        EXPECT_EQ(call.request.initText, "");
        // Only the tail is compared, because the select list in front of it changes with the price
        // rights.
        EXPECT_TRUE(call.request.sql.endsWith(c.statementEnd)) << call.request.sql.toStdString();
    }
}

// Stock on hand is reached through the goodsStockOnHand binding after registerHistories() runs,
// and held quantities by a direct call. Both lists get browse mode, a caption and the goods
// filter.
TEST_F(Histories, TheStockListsGetTheGoodsFilterAndACaption) {
    registerHistories();
    bindings().goodsStockOnHand("M1", "阿司匹林10ml");
    TDBVar::ShowGoodsHeldQuantity("M1", "阿司匹林10ml");
    ASSERT_EQ(popups.calls.size(), 2);
    // The two captions are built differently: the stock-on-hand caption has a full-width colon
    // after the name.
    const char* captions[] = {"M1 阿司匹林10ml： 最新库存", "M1 阿司匹林10ml 预留数量"};
    for (int i = 0; i < 2; ++i) {
        const RecordingPopups::Call& call = popups.calls[i];
        EXPECT_EQ(call.browse[0], "*");
        EXPECT_EQ(call.browse[1], captions[i]);
        // The statement is checked with contains, because in these lists the goods filter is not
        // the last text.
        EXPECT_TRUE(call.request.sql.contains(" and Material_ID='M1' ")) << call.request.sql.toStdString();
    }
}

namespace {

// The operator's VT and XF flags for one case, the store passed, and the expected tails of the
// stock-in and stock-out statements.
struct OwnRowsCase {
    const char* name;
    bool vt;
    bool xf;
    QString store;
    QString stockInEnd;
    QString stockOutEnd;
};

// The store condition comes first: the popup's show-all cuts at it.
const OwnRowsCase ownRowsCases[] = {
    {"no restriction", false, false, "", " and Material_ID='M1'  order by StorePos_ID ",
     " and Material_ID='M1'  order by OStorePos_ID "},
    {"own entries", true, false, "", " and Material_ID='M1'  and Input_Man='张三'  order by StorePos_ID ",
     " and Material_ID='M1'  and Input_Man='张三'  order by OStorePos_ID "},
    {"own sales", false, true, "", " and Material_ID='M1'  order by StorePos_ID ",
     " and Material_ID='M1'  and Co_Seller='张三'  order by OStorePos_ID "},
    {"both, one store", true, true, "01",
     " and Material_ID='M1'  and StorePos_ID='01'  and Input_Man='张三'  order by StorePos_ID ",
     " and Material_ID='M1'  and OStorePos_ID='01'  and Input_Man='张三'  and Co_Seller='张三'  order by "
     "OStorePos_ID "},
};

} // namespace

// VT adds Input_Man for the operator to both stock lists, and XF adds Co_Seller to stock-out only.
// Both come after any store condition. Service lines get neither condition.
TEST_F(Histories, OwnRowRestrictionsFollowTheStoreCondition) {
    for (const OwnRowsCase& c : ownRowsCases) {
        SCOPED_TRACE(c.name);
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        TDBVar::ShowGoodsStockInHistory("M1", "x", c.store);
        TDBVar::ShowGoodsStockOutHistory("M1", "x", c.store);
        // An id starting with "FW" takes the service-line branch, so the store and both flags must
        // be ignored.
        TDBVar::ShowGoodsStockOutHistory("FW01", "x", c.store);
        ASSERT_EQ(popups.calls.size(), 3);
        EXPECT_TRUE(popups.calls[0].request.sql.endsWith(c.stockInEnd))
            << popups.calls[0].request.sql.toStdString();
        EXPECT_TRUE(popups.calls[1].request.sql.endsWith(c.stockOutEnd))
            << popups.calls[1].request.sql.toStdString();
        EXPECT_TRUE(popups.calls[2].request.sql.endsWith(" and Material_ID='FW01' "))
            << "service lines have no store or own-row condition";
        // The three calls of this case are cleared so the next case's indexes start at 0.
        popups.calls.clear();
    }
}

namespace {

// `right` points at the operator flag (P1 or P2) that the priced columns need, and `withRight` is
// the field count when that flag is on.
struct PriceColumnsCase {
    const char* name;
    std::function<void()> open;
    bool TsOperatorRecord::*right;
    QStringList priced;
    int withRight;
};

// P1 guards the purchase side (orders, stock-in, purchase prices) and P2 the sale side (stock-out,
// sale prices, service lines, quotes). For example, sale prices show 11 fields with P2 and 11 - 4
// = 7 without it.
const PriceColumnsCase priceColumnsCases[] = {
    {"orders",
     [] { TDBVar::ShowGoodsOrderHistory("M1", "x"); },
     &TsOperatorRecord::P1,
     {"Unit_Price", "In_Amt"},
     9},
    {"stock-in",
     [] { TDBVar::ShowGoodsStockInHistory("M1", "x", ""); },
     &TsOperatorRecord::P1,
     {"Unit_Price", "In_Amt"},
     15},
    {"purchase prices",
     [] { TDBVar::ShowGoodsPurchasePriceHistory("M1", "x", ""); },
     &TsOperatorRecord::P1,
     {"Unit_Price", "In_Amt", "Tax_Rate"},
     10},
    {"stock-out",
     [] { TDBVar::ShowGoodsStockOutHistory("M1", "x", ""); },
     &TsOperatorRecord::P2,
     {"Out_UnitPrice", "CurOut_Amt"},
     14},
    {"sale prices",
     [] { TDBVar::ShowGoodsSalePriceHistory("", "M1", "x", ""); },
     &TsOperatorRecord::P2,
     {"Retail_Price", "Out_Agio", "Out_UnitPrice", "CurOut_Amt"},
     11},
    {"service lines",
     [] { TDBVar::ShowGoodsStockOutHistory("FW1", "x", ""); },
     &TsOperatorRecord::P2,
     {"CurOut_Amt"},
     5},
    {"quotes",
     [] { TDBVar::ShowGoodsQuoteHistory("M1", "x"); },
     &TsOperatorRecord::P2,
     {"UnitPrice", "Sum_Amt"},
     11},
};

} // namespace

// Each case runs once with its right on and once with it off. The priced fields must then appear
// or vanish from the field list, and from any explicit select list.
TEST_F(Histories, PriceAndAmountColumnsNeedTheirPriceRight) {
    for (const PriceColumnsCase& c : priceColumnsCases) {
        SCOPED_TRACE(c.name);
        for (const bool granted : {true, false}) {
            TsOperator.P1 = TsOperator.P2 = !granted; // the other right changes nothing
            // The other right is always set opposite to this one, so a result that passes both
            // ways cannot depend on it.
            TsOperator.*c.right = granted;
            c.open();
            // Calls pile up over the whole loop, so the newest one is read.
            const PopupRequest request = popups.calls.takeLast().request;
            // For purchase prices that is 10 fields with P1 and 10 - 3 = 7 without it.
            EXPECT_EQ(request.fields.size(), granted ? c.withRight : c.withRight - c.priced.size());
            for (const QString& field : c.priced) {
                EXPECT_EQ(request.fields.contains(field), granted) << field.toStdString();
                // A "select * " statement has no column list to search, so only statements that
                // name their columns are checked for "field,".
                if (!granted && !request.sql.contains(" select * ")) {
                    EXPECT_FALSE(request.sql.contains(field + ",")) << field.toStdString();
                }
            }
        }
    }
    // After the loop P1 is still on, since the last case only changes P2. Turning it off shows
    // that the purchase-price order falls back from Unit_Price to In_Num.
    TsOperator.P1 = false;
    TDBVar::ShowGoodsPurchasePriceHistory("M1", "x", "");
    EXPECT_TRUE(popups.last().request.sql.endsWith(" order by In_Num ")) << "no price to order by";
}

// The planned row is what the popup hands back. Its seventh value, index 6, lands in
// TCodeResult.crFields[6], and with the price rights on that column is Retail_Price for sales and
// Unit_Price for purchases.
TEST_F(Histories, APricePickHandsTheSeventhFieldBack) {
    popups.planRow({"a", "b", "c", "d", "e", "f", "12.5", "9"});
    TDBVar::ShowGoodsSalePriceHistory("C1", "M1", "x", "");
    // The planned row has eight values; only index 6 is checked.
    EXPECT_EQ(popups.last().request.fields[6], "Retail_Price");
    EXPECT_EQ(TCodeResult.crFields[6], "12.5");

    popups.planRow({"a", "b", "c", "d", "e", "f", "3.2"});
    TDBVar::ShowGoodsPurchasePriceHistory("M1", "x", "");
    EXPECT_EQ(popups.last().request.fields[6], "Unit_Price");
    EXPECT_EQ(TCodeResult.crFields[6], "3.2");
}

namespace {

// One chooser call and what its popup request must carry: field count, search column, preset
// search text and statement tail.
struct ChooserCase {
    const char* name;
    std::function<void()> open;
    int fields;
    int searchColumn;
    QString initText;
    QString statementEnd;
};

// Need_InAudit is on, so the stock-in chooser adds Audit_State. The medical-record and
// repair-order choosers pass their typed text as initText, while the stock-in and car choosers
// drop it. The repair-order chooser's third argument becomes the search column and sets the order:
// 4 orders by Car_No, 3 by Fix_No.
const ChooserCase chooserCases[] = {
    {"stock-in bill, audited only", [] { TDBVar::PickStockInSlip("typed", " and iBillType_ID<>'2' "); }, 14,
     3, "",
     " from V_aAuditor where 1=1  and iBillType_ID<>'2'  and Audit_State='通过'  order by InWare_No DESC "},
    {"medical record", [] { TDBVar::PickMedicalRecord("张", " and Client_Name='张' "); }, 11, 6, "张",
     " from V_gRecHis where 1=1   and ComUnit_ID='U1'  and Client_Name='张'  order by RecMedi_No DESC "},
    {"repair order by car", [] { TDBVar::PickRepairOrder("京A", "", 4); }, 12, 4, "京A",
     " from V_bCarFix where 1=1  order by Car_No "},
    {"repair order by number",
     [] { TDBVar::PickRepairOrder("", " and (CurState<>'已结算' or (CurState is NULL)) ", 3); }, 12, 3, "",
     " where 1=1  and (CurState<>'已结算' or (CurState is NULL))  order by Fix_No "},
    {"repair car", [] { TDBVar::PickRepairCar("typed", " and Client_IDF='K1' "); }, 7, 1, "",
     " from V_bCarFix where ComUnit_ID='U1'  and Car_No<>''  and Client_IDF='K1'  order by Car_No "},
};

} // namespace

// Choosers are not browse popups: slot 0 and crTable stay empty. A planned row then shows the
// chosen slip number coming back in crFields[2].
TEST_F(Histories, ChoosersHandTheChosenRowBack) {
    // Turns on the audit switch that adds the passed-audit condition to the stock-in chooser.
    TSysPara.Need_InAudit = "Y";
    for (const ChooserCase& c : chooserCases) {
        SCOPED_TRACE(c.name);
        TCodeResult.crFields[0] = "*"; // left by a browse popup
        c.open();
        ASSERT_EQ(popups.calls.size(), 1);
        const RecordingPopups::Call call = popups.calls.takeFirst();
        EXPECT_EQ(call.kind, PopupKind::List);
        EXPECT_EQ(call.browse[0], "") << "not in browse mode";
        // Choosers set no mode, unlike the one-store stock histories.
        EXPECT_EQ(call.crTable, "");
        EXPECT_EQ(call.request.fields.size(), c.fields);
        EXPECT_EQ(call.request.searchColumn, c.searchColumn);
        EXPECT_EQ(call.request.initText, c.initText);
        EXPECT_TRUE(call.request.sql.endsWith(c.statementEnd)) << call.request.sql.toStdString();
    }
    // The third value of the planned row is the one expected back in crFields[2].
    popups.planRow({"进货", "2024-01-02", "RK0001"});
    TDBVar::PickStockInSlip("", "");
    EXPECT_EQ(TCodeResult.crFields[2], "RK0001");
}

namespace {

// Every list of every opener and chooser, in both price variants and with
// the audit switches on, for an id that holds a quote as well.
void openEverything(const QString& id) {
    // Both price variants run, because each one builds a different select list. The extra calls
    // reach the service-line, price and partner statements that the opener table would otherwise
    // build only in their default form.
    for (const bool rights : {true, false}) {
        TsOperator.P1 = TsOperator.P2 = rights;
        for (const OpenerCase& c : openerCases)
            c.open(id);
        // The "FW" prefix turns this into a service-line id, so the V_aOutMemo statement is built
        // too.
        TDBVar::ShowGoodsStockOutHistory("FW" + id, "x", "");
        TDBVar::ShowGoodsPurchasePriceHistory(id, "x", "");
        TDBVar::ShowGoodsSalePriceHistory("", id, "x", "");
        TDBVar::ShowClientPurchaseHistory(id, "x");
        TDBVar::ShowSupplierSupplyHistory(id, "x");
    }
    // The choosers do not depend on the price rights, so they run once.
    for (const ChooserCase& c : chooserCases)
        c.open();
}

// The statements that read the group's own views run there.
bool readsGroupViews(const QString& sql, testdb::Group group) {
    // " from V_gRe" catches the recipe views and V_gRecHis, which belong to the drug group. The
    // car-repair views belong to the repair group, and every other statement to the general group.
    // For example, " from V_bCarFix where ..." counts as repair.
    const bool drug = sql.contains(" from V_gRe");
    const bool repair = sql.contains("CarFix ") || sql.contains("CarSubFix ");
    return group == testdb::Group::Drug ? drug : group == testdb::Group::Repair ? repair : !drug && !repair;
}

} // namespace

// Every statement is run on a database of its group's product, and every field the popup lists
// must be a column of the result.
TEST_F(Histories, EveryStatementRunsWithEveryListedField) {
    // Both audit switches are on, so the statements carry their audit conditions.
    TSysPara.Need_InAudit = TSysPara.NeedAudit = "Y";
    openEverything("M1");
    // The id with a quote must still give statements that run, so every builder has to escape it.
    openEverything("M'1");
    // A floor on the number of calls, so that a gap in openEverything cannot pass unnoticed.
    ASSERT_GT(popups.calls.size(), 60);
    for (const testdb::Group group : {testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair}) {
        // A fresh database per group, checked only against that group's statements.
        ChainDatabase database(group);
        int run = 0;
        for (const RecordingPopups::Call& call : popups.calls) {
            const PopupRequest& r = call.request;
            if (!readsGroupViews(r.sql, group))
                continue;
            ++run;
            SCOPED_TRACE(r.sql.toStdString());
            QSqlQuery query(database.database.connection());
            // The statement must run, not merely parse; the error text is printed when it does
            // not.
            ASSERT_TRUE(query.exec(r.sql)) << query.lastError().text().toStdString();
            for (const QString& field : r.fields)
                EXPECT_GE(query.record().indexOf(field), 0) << field.toStdString();
        }
        // Each group must run at least one statement; the product name shows which group ran none.
        EXPECT_GT(run, 0) << testdb::productOf(group).toStdString();
    }
}

// One audited stock-in line and one sale line to client C1 are stored, and each price pick must
// read the line's own price (12.5 and 3.25) in result column 6.
TEST_F(Histories, ThePricePicksReadTheLinePrices) {
    ChainDatabase database;
    // The unit is set after the database is built, so it matches the ComUnit_ID of the inserted
    // rows.
    TDBVar::state().CurComUnit_ID = "U1";
    database.exec(
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Audit_State, Unit_Price) values "
        "('U1', 1, 'RK1', 1, 'M1', 1, '2024-03-01', 10, 0, 0, 'V', 3.25)");
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, "
                  "OutList_No, OutInWare_No, PerOut_Num, PerOut_Date, Unit_Price, Audit_State, oBillType_ID, "
                  "Client_ID2, Retail_Price, Out_UnitPrice) values "
                  "('U1', 1, 'XS1', 'M1', 1, 1, 'RK1', 2, '2024-03-02', 3.25, 'V', 1, 'C1', 12.5, 11)");
    // Client "C1" matches the sale row's Client_ID2, so the sale statement finds that row.
    TDBVar::ShowGoodsSalePriceHistory("C1", "M1", "x", "");
    TDBVar::ShowGoodsPurchasePriceHistory("M1", "x", "");
    const QString expected[] = {"12.5", "3.25"};
    for (int i = 0; i < 2; ++i) {
        QSqlQuery query(database.database.connection());
        ASSERT_TRUE(query.exec(popups.calls[i].request.sql)) << query.lastError().text().toStdString();
        ASSERT_TRUE(query.next()) << popups.calls[i].request.sql.toStdString();
        // Column 6 matches the field that the pick copies into crFields[6].
        EXPECT_EQ(query.value(6).toDouble(), expected[i].toDouble());
    }
}
