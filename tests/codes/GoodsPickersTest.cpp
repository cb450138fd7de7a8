// The goods pickers and the stock lists of one goods item, run through the
// popup recorder on a small ledger; every recorded statement is run on the
// test database and its rows compared.

#include "codes/GoodsPickers/GoodsPickers.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "codes/Histories/HistoriesSql.h"

#include "RecordingPopups.h"

#include "core/records/Operator.h"
#include "core/services/ConditionValues.h"
#include "documents/DocumentsFixture.h"
#include "platform/db/FbStatement.h"
#include "shell/Menu/MainMenu.h"
#include "shell/PopGrid/PopGridSql.h"
#include "support/QtPrinters.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>
#include <tuple>

namespace {

// Ledger database with DigitNumOfNum "3", the goods and origin words for captions, and cleared
// open kinds and operator rights, cleared again on exit because both are globals the pickers read.
struct GoodsPickersDatabase : DocumentsDatabase {
    GoodsPickersDatabase() {
        TSysPara.DigitNumOfNum = "3";
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产 地";
        TDBVar::openKinds() = {};
        TsOperator = {};
    }
    ~GoodsPickersDatabase() {
        TDBVar::openKinds() = {};
        TsOperator = {};
    }

    // Inserts one goods row with middle type '-', small type '01' and retail price 9; bigType "FW"
    // makes a service item and useFlag "N" an out-of-use one, as the mode cases show.
    void addGoods(const QString& id, const QString& name, const QString& abbr, const QString& bigType = "01",
                  const QString& useFlag = "Y") {
        exec("insert into aMaterial (Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
             "Material_TinyType, Use_Flag, Retail_Price) values (" +
             db::quote(id) + ", " + db::quote(name) + ", " + db::quote(abbr) + ", " + db::quote(bigType) +
             ", '-', '01', " + db::quote(useFlag) + ", 9)");
    }

    // Records every popup a picker asks for without showing it; tests read the request of the last
    // call.
    RecordingPopups popups;
};

// Goods T1 has 7 in store 1 (batch B1 passed, B3 not), -1 in store 2 and 0
// in store 3; T2 holds 0, T3 -2; T4 is the pseudo goods "客户返利" with 1;
// T5 is out of use with 2; FWT1 is a service item. Sales: XS1 of T1, TH1 a
// return bill (kind 4), XS2 with no bill kind, XS3 a zero line, XS4 a
// negative one, XS5 of the pseudo goods.
void fillLedger(GoodsPickersDatabase& db) {
    // Three stores of unit U1.
    for (const char* store : {"1, '一号库'", "2, '二号库'", "3, '三号库'"})
        db.exec(QString("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', ") +
                store + ")");
    db.addGoods("T1", "正品", "ZP");
    db.addGoods("T2", "零库存", "LKC");
    db.addGoods("T3", "负库存", "FKC");
    db.addGoods("T4", "客户返利", "KHFL");
    db.addGoods("T5", "停用品", "TYP", "01", "N");
    db.addGoods("FWT1", "维修服务", "WXFW", "FW");
    // The expected lists take remaining stock as In_Num less Out_Num per goods and store: T1 in
    // store 1 is 5 + 2 = 7, in store 2 0 - 1 = -1, in store 3 2 - 2 = 0.
    const QString lot = "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                        "StorePos_ID, In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price) "
                        "values ('U1', ";
    db.exec(lot + "1, 'RK1', 1, 'T1', 1, '2008-03-01', 5, 0, 0, 'B1', 'V', 2)");
    // Batch B3 of T1 is the lot whose stock-in has not passed ('I' against 'V').
    db.exec(lot + "2, 'RK1', 2, 'T1', 1, '2008-03-01', 2, 0, 0, 'B3', 'I', 2)");
    db.exec(lot + "3, 'RK1', 3, 'T1', 2, '2008-03-01', 0, 1, 0, 'B1', 'V', 2)");
    db.exec(lot + "4, 'RK1', 4, 'T1', 3, '2008-03-01', 2, 2, 0, 'B1', 'V', 2)");
    db.exec(lot + "5, 'RK1', 5, 'T2', 1, '2008-03-01', 3, 3, 0, 'B2', 'V', 1)");
    db.exec(lot + "6, 'RK1', 6, 'T3', 1, '2008-03-01', 1, 3, 0, 'B4', 'V', 1)");
    db.exec(lot + "7, 'RK1', 7, 'T4', 1, '2008-03-01', 1, 0, 0, '', 'V', 1)");
    db.exec(lot + "8, 'RK1', 8, 'T5', 1, '2008-03-01', 2, 0, 0, '', 'V', 1)");
    // Each sales line names its lot by OutList_No, e.g. XS2 lot 5 of T2, and carries the bill kind
    // in oBillType_ID.
    const QString line =
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, "
        "OutList_No, OutInWare_No, PerOut_Num, PerOut_Date, Unit_Price, Batch_No, Audit_State, "
        "oBillType_ID, Client_ID2, Out_UnitPrice) values ('U1', ";
    db.exec(line + "1, 'XS1', 'T1', 1, 1, 'RK1', 2, '2008-03-02', 2, 'B1', 'V', 1, 'C1', 3)");
    db.exec(line + "2, 'TH1', 'T1', 1, 1, 'RK1', 1, '2008-03-03', 2, 'B1', 'V', 4, 'C1', 3)");
    db.exec(line + "3, 'XS2', 'T2', 1, 5, 'RK1', 1, '2008-03-04', 1, 'B2', 'V', NULL, 'C1', 3)");
    db.exec(line + "4, 'XS3', 'T3', 1, 6, 'RK1', 0, '2008-03-05', 1, 'B4', 'V', 1, 'C1', 3)");
    db.exec(line + "5, 'XS4', 'T3', 1, 6, 'RK1', -1, '2008-03-06', 1, 'B4', 'V', 1, 'C1', 3)");
    db.exec(line + "6, 'XS5', 'T4', 1, 7, 'RK1', 1, '2008-03-07', 1, '', 'V', 1, 'C1', 3)");
}

// The rows of a recorded statement, each the trimmed texts of the fields
// joined by "|"; a field the statement lacks fails the test.
QStringList rowsOf(const QString& sql, const QStringList& fields) {
    // Runs on the test connection; a failing statement fails the test and yields no rows.
    QSqlQuery query(TMVars::state().Connection);
    if (!query.exec(sql)) {
        ADD_FAILURE() << query.lastError().text().toStdString() << "\n" << sql.toStdString();
        return {};
    }
    QStringList rows;
    while (query.next()) {
        QStringList texts;
        for (const QString& field : fields) {
            // Fields are found by name, so a missing one fails the test instead of reading a wrong
            // column.
            const int index = query.record().indexOf(field);
            EXPECT_GE(index, 0) << field.toStdString();
            // Trimmed so padded text compares equal.
            texts << query.value(index).toString().trimmed();
        }
        rows << texts.join("|");
    }
    return rows;
}

// Sorts rows where the statement's order is not under test.
QStringList sorted(QStringList rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The head a statement starts with when Prior30 is "Y", built from the dialect's first-rows word.
QString firstThirtyHead() {
    return " select " + TSQLLang.FirstRowsWord + " 30 ";
}

struct ModeCase {
    const char* name;
    char mode;
    bool prior30;
    // Stored as OpenKinds' OutKind; 0 leaves a null character there, 'Y' marks a sales return.
    char outKind;
    bool permitOut;
    const char* rows; // Material_ID, with "|" and the store for the stock lists
};

// Under the "%T%" filter the candidates are T1 to T5 and FWT1: the pseudo goods T4 shows only in
// mode 'K', the out-of-use T5 in no mode, and 'A' without a sales return keeps only T1 in store 1.
const ModeCase modeCases[] = {
    {"dictionary: in use, service items too, no pseudo goods", 'M', false, 0, false, "FWT1 T1 T2 T3"},
    {"dictionary cut at 30 rows", 'M', true, 0, false, "FWT1 T1 T2 T3"},
    {"by store: stock above 0 only", 'A', false, 0, false, "T1|1"},
    {"by store, PermitOut does not matter", 'A', true, 0, true, "T1|1"},
    {"by store for a sales return: zero and negative too", 'A', false, 'Y', false,
     "T1|1 T1|2 T1|3 T2|1 T3|1"},
    {"lowest price: every stock", 'I', false, 0, false, "T1|1 T1|2 T1|3 T2|1 T3|1"},
    {"lowest price cut at 30 rows", 'I', true, 'Y', true, "T1|1 T1|2 T1|3 T2|1 T3|1"},
    {"same model: in stock, pseudo goods kept", 'K', false, 0, false, "T1|1 T4|1"},
    {"same model for a sales return: still in stock only", 'K', true, 'Y', false, "T1|1 T4|1"},
    {"same model with PermitOut: every stock", 'K', false, 0, true, "T1|1 T1|2 T1|3 T2|1 T3|1 T4|1"},
    {"service items", 'F', false, 0, false, "FWT1"},
    {"service items cut at 30 rows", 'F', true, 'Y', true, "FWT1"},
};

TEST(GoodsPickers, PickGoodsListsByModeAndSwitches) {
    GoodsPickersDatabase db;
    fillLedger(db);
    for (const ModeCase& c : modeCases) {
        SCOPED_TRACE(c.name);
        TSysPara.Prior30 = c.prior30 ? "Y" : "N";
        TSysPara.PermitOut = c.permitOut ? "Y" : "N";
        TDBVar::openKinds().OutKind = QLatin1Char(c.outKind);
        // The condition narrows the goods; the mode letter chooses the statement.
        TDBVar::PickGoods("", " and Material_ID like '%T%' ", QLatin1Char(c.mode));

        const RecordingPopups::Call& call = db.popups.last();
        EXPECT_EQ(call.kind, PopupKind::Code);
        EXPECT_EQ(call.crTable, "aMaterial");
        EXPECT_EQ(call.request.fieldCount, call.request.fields.size());
        EXPECT_EQ(call.request.captions.size(), call.request.fields.size());
        // searchColumn counts from 1, so the field before it must be the abbreviation.
        EXPECT_EQ(call.request.fields.value(call.request.searchColumn - 1), "M_Abbr");
        EXPECT_EQ(call.request.sql.startsWith(firstThirtyHead()), c.prior30);
        // Stock modes list a row per goods and store, recognised by a StorePos_ID field.
        const bool byStore = call.request.fields.contains("StorePos_ID");
        const QStringList rows = rowsOf(call.request.sql, byStore ? QStringList{"Material_ID", "StorePos_ID"}
                                                                  : QStringList{"Material_ID"});
        EXPECT_EQ(sorted(rows).join(" "), c.rows);
    }
}

// The columns callers read back by position.
TEST(GoodsPickers, PickGoodsHandsBackTheColumnsCallersRead) {
    GoodsPickersDatabase db;
    // Runs on an empty ledger: besides the pinned slots, only that each statement executes and
    // returns every field it declares is checked.
    const struct {
        char mode;
        int count;
        QList<std::pair<int, QString>> places;
    } cases[] = {
        {'M', 21, {{0, "Material_ID"}, {3, "M_Abbr"}, {6, "Create_Addr"}, {9, "Bar_No"}, {16, "mFix_Per"}}},
        {'A', 20, {{1, "Material_Name"}, {8, "Retail_Price"}, {11, "SelfDef_No"}, {19, "StorePos_Name"}}},
        {'I', 19, {{11, "Lowest_Amt"}, {15, "StorePos_ID"}, {16, "StorePos_Name"}, {17, "Remain_Num"}}},
        {'K', 19, {{15, "StorePos_ID"}, {16, "StorePos_Name"}, {17, "Remain_Num"}, {18, "Factory_Code"}}},
        {'F', 7, {{2, "M_Abbr"}, {3, "Retail_Price"}, {6, "mFix_Per"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TDBVar::PickGoods("", "", QLatin1Char(c.mode));
        const PopupRequest& request = db.popups.last().request;
        EXPECT_EQ(request.fieldCount, c.count);
        for (const auto& [slot, field] : c.places)
            EXPECT_EQ(request.fields.value(slot), field) << slot;
        // No rows exist; this checks that the statement runs and every declared field is present.
        rowsOf(request.sql, request.fields);
    }
}

TEST(GoodsPickers, ThirtyRowsAtMostWithPrior30) {
    GoodsPickersDatabase db;
    db.exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('U1', 1, '一号库')");
    // 35 goods of big type FW, each with a passed lot of 2 in store 1 and one sale line, so every
    // picker, the service items one included, has 35 candidates.
    db.exec(
        "execute block as declare i integer = 1; begin while (i <= 35) do begin "
        "insert into aMaterial (Material_ID, Material_Name, M_Abbr, Material_BigType, MidType_ID, "
        "Material_TinyType, Use_Flag) values ('FWX' || :i, 'X' || :i, 'X' || :i, 'FW', '-', '01', 'Y'); "
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Date, "
        "In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price) values ('U1', :i, 'RK1', :i, "
        "'FWX' || :i, 1, '2008-03-01', 2, 0, 0, 'B1', 'V', 1); "
        "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID, OStorePos_ID, OutList_No, "
        "OutInWare_No, PerOut_Num, PerOut_Date, Unit_Price, Batch_No, Audit_State, oBillType_ID, Client_ID2, "
        "Out_UnitPrice) values ('U1', :i, 'XS' || :i, 'FWX' || :i, 1, :i, 'RK1', 1, '2008-03-02', 1, 'B1', "
        "'V', 1, 'C1', 1); i = i + 1; end end");
    const QString where = " and Material_ID like 'FWX%' ";
    const std::pair<const char*, std::function<void()>> pickers[] = {
        {"M", [&] { TDBVar::PickGoods("", where, 'M'); }},
        {"A", [&] { TDBVar::PickGoods("", where, 'A'); }},
        {"I", [&] { TDBVar::PickGoods("", where, 'I'); }},
        {"K", [&] { TDBVar::PickGoods("", where, 'K'); }},
        {"F", [&] { TDBVar::PickGoods("", where, 'F'); }},
        {"stock by batch", [&] { TDBVar::PickGoodsStockBatch("", where); }},
        {"sold lines", [&] { TDBVar::PickSoldGoodsLine("", where); }},
    };
    // Without Prior30 all 35 rows come back, with it 30.
    for (const char* prior30 : {"N", "Y"}) {
        TSysPara.Prior30 = prior30;
        for (const auto& [name, pick] : pickers) {
            SCOPED_TRACE(std::string(name) + " Prior30=" + prior30);
            pick();
            const PopupRequest& request = db.popups.last().request;
            EXPECT_EQ(rowsOf(request.sql, {"Material_ID"}).size(), TSysPara.Prior30 == "Y" ? 30 : 35);
        }
    }
}

TEST(GoodsPickers, SqlServerCutsWithTop) {
    // With SqlServerTexts alive the head uses top with its spaced words, not the first-rows word.
    SqlServerTexts texts;
    TSysPara.Prior30 = "Y";
    EXPECT_EQ(codes::BuildGoodsSelectHead(true), " select  top  30 ");
    EXPECT_TRUE(
        codes::BuildPickGoodsSql('M', "", codes::goodsPickSettings()).sql.startsWith(" select  top  30 "));
}

struct BatchCase {
    const char* name;
    // true sets OutKind to 'Y', false to 'A'.
    bool salesReturn;
    // Sets Need_InAudit.
    bool auditedOnly;
    const char* stock; // Material_ID|store|batch
    const char* sold;  // bill numbers in the order listed
};

// Stock: T1's B1 (5) and B3 (2) in store 1 and T5 (2) are above 0, T4 is pseudo goods; a sales
// return adds T1's B1 in store 3 and T2's B2, both 0, while -1 and -2 stay out. Sold lines drop
// the return TH1, the negative XS4 and the pseudo goods XS5, keep the zero XS3 only for a sales
// return, and list later sale dates first.
const BatchCase batchCases[] = {
    {"above 0, never pseudo goods or return bills", false, false, "T1|1|B1 T1|1|B3 T5|1|", "XS2 XS1"},
    {"passed stock-in only", false, true, "T1|1|B1 T5|1|", "XS2 XS1"},
    {"sales return: zero too, never negative", true, false, "T1|1|B1 T1|1|B3 T1|3|B1 T2|1|B2 T5|1|",
     "XS3 XS2 XS1"},
};

TEST(GoodsPickers, BatchPickersListByStockAndBillKind) {
    GoodsPickersDatabase db;
    fillLedger(db);
    for (const BatchCase& c : batchCases) {
        SCOPED_TRACE(c.name);
        TDBVar::openKinds().OutKind = c.salesReturn ? QLatin1Char('Y') : QLatin1Char('A');
        TSysPara.Need_InAudit = c.auditedOnly ? "Y" : "N";

        // The unit condition matches every ledger row, so the lists turn on stock and bill kind
        // alone.
        TDBVar::PickGoodsStockBatch("", " and ComUnit_ID='U1' ");
        const RecordingPopups::Call stock = db.popups.last();
        EXPECT_EQ(stock.crTable, "aMaterial");
        EXPECT_EQ(stock.request.fieldCount, 26);
        // Search column 13 counts from 1, matching M_Abbr at slot 12.
        EXPECT_EQ(stock.request.searchColumn, 13);
        EXPECT_EQ(stock.request.fields.value(12), "M_Abbr");
        EXPECT_EQ(sorted(rowsOf(stock.request.sql, {"Material_ID", "StorePos_ID", "Batch_No"})).join(" "),
                  c.stock);

        TDBVar::PickSoldGoodsLine("", " and ComUnit_ID='U1' ");
        const RecordingPopups::Call sold = db.popups.last();
        EXPECT_EQ(sold.crTable, "aMaterial");
        EXPECT_EQ(sold.request.fieldCount, 27);
        EXPECT_EQ(sold.request.fields.value(12), "M_Abbr");
        EXPECT_EQ(sold.request.fields.value(24), "OutBase_No");
        // Sold lines are compared in statement order, not sorted.
        EXPECT_EQ(rowsOf(sold.request.sql, {"OutBase_No"}).join(" "), c.sold);
    }
}

// Goods named by ids of 8, 9 and 10 characters, a name of 8 characters and a
// name holding a quote.
void fillLookupGoods(GoodsPickersDatabase& db) {
    db.addGoods("T0000008", "八位编号", "BW");
    db.addGoods("T00000009", "九位编号", "JW");
    db.addGoods("T000000010", "十位编号", "SW");
    db.addGoods("T11", "正品", "ZP");
    db.addGoods("T12", "O'Neil", "ONL");
    db.addGoods("T15", "12345678", "NAME8");
}

struct LookupCase {
    // The text passed in; searched is the text the popup starts its search with.
    const char* typed;
    const char* searched;
};

TEST(GoodsPickers, PickGoodsSearchesTheAbbreviationOfIdNameOrAbbreviation) {
    GoodsPickersDatabase db;
    fillLookupGoods(db);
    // An id, a name or an abbreviation resolves to the abbreviation; anything else, quotes
    // included, is searched as typed, while a quote inside a real name still finds that goods.
    const LookupCase cases[] = {
        {"T11", "ZP"},                    // id
        {"正品", "ZP"},                   // name
        {"ZP", "ZP"},                     // abbreviation
        {"无此品", "无此品"},             // unknown: searched as typed
        {"", ""},                         // nothing typed: nothing looked up
        {"  ", "  "},                     // blank: nothing looked up
        {"O'Neil", "ONL"},                // a quote is part of the name
        {"x' or '1'='1", "x' or '1'='1"}, // text that would end the literal
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.typed);
        TDBVar::PickGoods(c.typed, "", 'M');
        EXPECT_EQ(db.popups.last().request.initText, c.searched);
    }
}

TEST(GoodsPickers, BatchPickersLookUpIdsOrNamesByInterface) {
    GoodsPickersDatabase db;
    fillLookupGoods(db);
    // SysModel 0 looks texts of 8 or 10 characters up as ids only, SysModel 1 any text as a name
    // only; "12345678" finds no id under 0 and stays, but under 1 it is T15's name and gives
    // NAME8.
    const struct {
        int sysModel;
        LookupCase lookup;
    } cases[] = {
        {0, {"T0000008", "BW"}},         // 8 characters: an id
        {0, {"T00000009", "T00000009"}}, // 9 characters: not looked up
        {0, {"T000000010", "SW"}},       // 10 characters: an id
        {0, {"12345678", "12345678"}},   // 8 characters, but only ids are looked up
        {0, {"正品", "正品"}},
        {0, {"", ""}},
        {1, {"正品", "ZP"}}, // any text: a name
        {1, {"12345678", "NAME8"}},
        {1, {"T0000008", "T0000008"}}, // ids are not looked up
        {1, {"O'Neil", "ONL"}},
        {1, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sysModel) + " " + c.lookup.typed);
        TSysPara.SysModel = quint8(c.sysModel);
        TDBVar::PickGoodsStockBatch(c.lookup.typed, "");
        EXPECT_EQ(db.popups.last().request.initText, c.lookup.searched);
        TDBVar::PickSoldGoodsLine(c.lookup.typed, "");
        EXPECT_EQ(db.popups.last().request.initText, c.lookup.searched);
    }
}

TEST(GoodsPickers, GenericNameCaptionsByProductKind) {
    GoodsPickersDatabase db;
    // Kinds '5' and '1' caption the generic name and its abbreviation differently, in the
    // dictionary picker found by field name and in the batch picker at slots 7 and 13.
    for (const auto& [kind, name, abbr] :
         {std::tuple{'5', "商品名", "商品简码"}, std::tuple{'1', "通用名", "通用名简码"}}) {
        SCOPED_TRACE(kind);
        TSysPara.ProductKind = QLatin1Char(kind);
        TDBVar::PickGoods("", "", 'M');
        const PopupRequest goods = db.popups.last().request;
        EXPECT_EQ(goods.captions.value(goods.fields.indexOf("Gen_Name")), name);
        EXPECT_EQ(goods.captions.value(goods.fields.indexOf("Gen_Abbr")), abbr);
        TDBVar::PickGoodsStockBatch("", "");
        const PopupRequest batch = db.popups.last().request;
        EXPECT_EQ(batch.captions.value(7), name);
        EXPECT_EQ(batch.captions.value(13), abbr);
    }
}

struct StockListCase {
    // held sets ViewHold, batches ViewBatch_No, amounts the operator's P1.
    bool held, batches, amounts;
    const char* fields;
    const char* rows; // the fields but name, model and dates
};

// Amounts are quantity times the lots' unit price 2: B1 in store 1 is 5 × 2 = 10, B3 2 × 2 = 4,
// store 2 -1 × 2 = -2; without batches store 1 sums to 7 and 14. HoldNum is 0, since the ledger
// has no reservations.
const StockListCase stockListCases[] = {
    {false, true, true,
     "Material_Name Material_Pattern StorePos_Name Remain_Num Remain_Amt Batch_No Create_Date Valid_Date",
     "一号库|2|4|B3 一号库|5|10|B1 二号库|-1|-2|B1"},
    {false, true, false,
     "Material_Name Material_Pattern StorePos_Name Remain_Num Batch_No Create_Date Valid_Date",
     "一号库|2|B3 一号库|5|B1 二号库|-1|B1"},
    {false, false, true, "Material_Name Material_Pattern StorePos_Name Remain_Num Remain_Amt",
     "一号库|7|14 二号库|-1|-2"},
    {false, false, false, "Material_Name Material_Pattern StorePos_Name Remain_Num", "一号库|7 二号库|-1"},
    {true, true, true,
     "Material_Name Material_Pattern StorePos_Name Remain_Num Remain_Amt Batch_No Create_Date Valid_Date "
     "HoldNum",
     "一号库|2|4|B3|0 一号库|5|10|B1|0 二号库|-1|-2|B1|0"},
    {true, true, false,
     "Material_Name Material_Pattern StorePos_Name Remain_Num Batch_No Create_Date Valid_Date HoldNum",
     "一号库|2|B3|0 一号库|5|B1|0 二号库|-1|B1|0"},
    {true, false, true, "Material_Name Material_Pattern StorePos_Name Remain_Num Remain_Amt HoldNum",
     "一号库|7|14|0 二号库|-1|-2|0"},
    {true, false, false, "Material_Name Material_Pattern StorePos_Name Remain_Num HoldNum",
     "一号库|7|0 二号库|-1|0"},
};

// Stock of T1 that is not zero: store 3 (exactly 0) is left out, store 2
// (negative) shown. The pick grid finds the reserved quantity of each row by
// its goods and store.
TEST(GoodsPickers, StockOnHandInItsEightVariants) {
    GoodsPickersDatabase db;
    fillLedger(db);
    for (const StockListCase& c : stockListCases) {
        SCOPED_TRACE(c.fields);
        TSysPara.ViewHold = c.held ? "Y" : "N";
        TSysPara.ViewBatch_No = c.batches ? "Y" : "N";
        TsOperator.P1 = c.amounts;
        TDBVar::ListStockOnHand("T1", " and Material_ID='T1' ");

        const RecordingPopups::Call& call = db.popups.last();
        // The reserved column comes with the pick grid; without it a plain list is shown.
        EXPECT_EQ(call.kind, c.held ? PopupKind::PickGrid : PopupKind::List);
        EXPECT_EQ(call.request.fields.join(" "), c.fields);
        EXPECT_EQ(call.request.fieldCount, call.request.fields.size());
        EXPECT_EQ(call.request.captions.value(0), "商品名称");
        EXPECT_EQ(call.request.captions.value(2), "仓　库");
        if (!c.held) {
            EXPECT_EQ(call.request.searchColumn, 3);
        }
        EXPECT_EQ(call.request.initText, "");
        // shell::PickGridSumsAtOnce must accept the statement in every variant.
        EXPECT_TRUE(shell::PickGridSumsAtOnce(call.request.sql));
        // Name, model and dates are left out of the compared rows.
        const QStringList shown = QStringList(call.request.fields)
                                      .filter(QRegularExpression("^(StorePos_Name|Remain|Batch|HoldNum)"));
        EXPECT_EQ(sorted(rowsOf(call.request.sql, shown)).join(" "), c.rows);
        if (c.held) {
            // With batches store 1 appears twice, so duplicates are removed before checking that
            // the rows carry goods and store.
            QStringList keys = sorted(rowsOf(call.request.sql, {"Material_ID", "StorePos_ID"}));
            keys.removeDuplicates();
            EXPECT_EQ(keys.join(" "), "T1|1 T1|2");
        }
    }
}

TEST(GoodsPickers, StockOnHandByOutboundBatchesAndPassedStockIn) {
    GoodsPickersDatabase db;
    fillLedger(db);
    // OutArith "B" lists rows by batch; with Need_InAudit the unpassed B3 drops out and store 3's
    // zero stays out, leaving B1 at 5 in store 1 and -1 in store 2.
    TSysPara.OutArith = "B";
    TSysPara.Need_InAudit = "Y";
    TDBVar::ListStockOnHand("", " and Material_ID='T1' ");
    const PopupRequest& request = db.popups.last().request;
    EXPECT_EQ(sorted(rowsOf(request.sql, {"StorePos_Name", "Batch_No", "Remain_Num"})),
              (QStringList{"一号库|B1|5", "二号库|B1|-1"}));
}

// Reservations of T1: open 4 in store 1 and 3 in store 2 (part issued) count;
// lapsed, over-issued and fully issued ones do not; store 3's cancel out.
TEST(GoodsPickers, HeldQuantitiesOfOpenReservations) {
    GoodsPickersDatabase db;
    fillLedger(db);
    const QString hold =
        "insert into aHold (ComUnit_ID, List_No, Hold_No, Material_ID, StorePos_ID, Hold_Num, "
        "OutH_Num, Hold_State, Hold_Date, Hold_Days, Retail_Price) values ('U1', ";
    // Reserved less issued: H1 leaves 5 - 1 = 4 in store 1, H2 3 in store 2, H6 2 - 2 = 0 in store
    // 3; H3 to H5 are kept out by their Hold_State.
    db.exec(hold + "1, 'H1', 'T1', 1, 5, 1, 'N', current_date, 30, 2)");
    db.exec(hold + "2, 'H2', 'T1', 2, 3, 0, 'G', current_date, 30, 2)");
    db.exec(hold + "3, 'H3', 'T1', 1, 10, 0, 'C', current_date, 30, 2)");
    db.exec(hold + "4, 'H4', 'T1', 1, 20, 0, 'L', current_date, 30, 2)");
    db.exec(hold + "5, 'H5', 'T1', 1, 40, 0, 'E', current_date, 30, 2)");
    db.exec(hold + "6, 'H6', 'T1', 3, 2, 2, 'G', current_date, 30, 2)");
    // P2 adds an amount column at retail price 2, giving 4 × 2 = 8 and 3 × 2 = 6; fields.mid(2)
    // skips the first two fields in the compared rows.
    for (const bool p2 : {true, false}) {
        SCOPED_TRACE(p2);
        TsOperator.P2 = p2;
        TDBVar::ListHeldQuantities("T1", " and Material_ID='T1' ");
        const RecordingPopups::Call& call = db.popups.last();
        EXPECT_EQ(call.kind, PopupKind::List);
        EXPECT_EQ(call.request.searchColumn, 3);
        EXPECT_EQ(call.request.initText, "");
        EXPECT_TRUE(shell::PickGridSumsAtOnce(call.request.sql));
        EXPECT_EQ(call.request.fieldCount, p2 ? 5 : 4);
        EXPECT_EQ(call.request.captions.value(3), "预留数量");
        EXPECT_EQ(sorted(rowsOf(call.request.sql, call.request.fields.mid(2))),
                  (p2 ? QStringList{"一号库|4|8", "二号库|3|6"} : QStringList{"一号库|4", "二号库|3"}));
    }
}

// A query window's goods condition opens the dictionary picker by its name.
TEST(GoodsPickers, RegisteredForConditionFields) {
    GoodsPickersDatabase db;
    // Pickers live in a global registry, cleared before and after so only this test's
    // registrations count.
    TDBVar::ClearPickers();
    registerGoodsPickers();
    TDBVar::PickValueForField("Material_Name", "");
    ASSERT_EQ(db.popups.calls.size(), 1);
    EXPECT_TRUE(db.popups.last().request.sql.contains("from V_aMaterial where 1=1 "));
    // 21 fields, the same count as the dictionary picker of mode 'M'.
    EXPECT_EQ(db.popups.last().request.fieldCount, 21);
    TDBVar::ClearPickers();
}

} // namespace

// The lists of one goods item's stock and history read by the goods index
// alone: the unit's key, whose range holds every row of the unit, stays out
// of their plans (on a new database, without index statistics, the engine
// would join it in).
TEST(GoodsPickers, OneGoodsItemsListsReadByTheGoodsIndex) {
    // Each statement's plan must use the goods index and leave out the table's primary key, the
    // unit's key.
    GoodsPickersDatabase db;
    const HistoryContext context = CurrentHistoryContext();
    const struct {
        const char* name;
        QString sql;
        QString index;
        QString unitKey;
    } cases[] = {
        {"stock on hand", codes::BuildStockOnHandSql("U1", " and Material_ID='M1' ", {}, false).sql,
         "AAUDITOR INDEX (IDX_AAUDITOR1)", "PK_AAUDITOR"},
        {"held quantities", codes::BuildHeldQuantitiesSql("U1", " and Material_ID='M1' ", false).sql,
         "AHOLD INDEX (IDX_AHOLD_MATERIAL)", "PK_AHOLD"},
        {"stock-out history",
         BuildStockOutLinesList(context, BuildStockOutHistoryFilter("M1", "", false, false, "")).sql,
         "AOUTMEMO INDEX (IDX_AOUTMEMO1)", "PK_AOUTMEMO"},
        {"stock-in history",
         BuildStockInLinesList(context, BuildStockInHistoryFilter("M1", "", false, "")).sql,
         "AAUDITOR INDEX (IDX_AAUDITOR1)", "PK_AAUDITOR"},
    };
    for (const auto& c : cases) {
        QString error;
        // db::firebirdPlan returns the engine's plan text; a preparation error goes into error and
        // is printed with the failure.
        const QString plan = db::firebirdPlan(db.database.connection(), c.sql, &error);
        EXPECT_TRUE(plan.contains(c.index) && !plan.contains(c.unitKey))
            << c.name << ": " << plan.toStdString() << error.toStdString();
    }
}
