// The quantity tables: the stock quantity table as its routine fills and
// previews it over the installed layout (the stock rows, the audit
// condition, the no-rows message, the own-code question, the page count, the
// right), and the requests the client and store tables hand to their
// windows. The SQL Server texts as golden files.

#include "printing/routines/StockTables/StockTables.h"

#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/services/PrintServices.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/Settings.h"
#include "core/workstation/TextFiles.h"
#include "platform/rpt/Document.h"
#include "platform/rpt/Output.h"
#include "printing/engine/Preview/Preview.h"
#include "printing/engine/Routines.h"
#include "printing/layouts/Register.h"
#include "printing/routines/StockTables/StockTablesSql.h"

#include "printing/support/RoutinePrints.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedMessages.h"
#include "support/ServicesFixture.h"
#include "support/TempWorkstation.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace stocktablestest {

// Name under which the registered stock routine is looked up; `print()` runs it with the request
// packed into a QVariant.
const char* const routine = "TDBVar.PrintStockRemainTable";
// Extra condition for the stock query that keeps it to unit 01; the SQL Server text test passes it
// to `StockRemainSql` as well.
const char* const ofUnit = " and a.ComUnit_ID = '01' ";
// Having clause that drops each goods item whose summed in minus out is zero. For example, T02
// with 3 in and 3 out leaves the table.
const char* const nonZero = " having sum(a.In_Num-a.Out_Num)<>0 ";

// Unit 01 "东方茶行" with stores 1 "一号库" and 2 "二号库"; unit 02 with a
// store of its own.
class StockTablesTest : public ServicesFixture, protected routineprints::PrintRegistries {
  protected:
    // Seeds the header values the tests read back: the unit name behind "单位名称：东方茶行", the goods
    // word, and the login date. It also adds the big type T9 that every goods item from `stock()`
    // uses, plus the stores.
    StockTablesTest() {
        TDBVar::state().CurComUnit_Name = "东方茶行";
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2024, 5, 1));
        noteRights();
        database.exec("update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) "
                      "values('T9','茶叶')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')");
        // The padded name " 二号库 " is expected back as "二号库" in the store table's column heads and
        // store list, so it exercises the trimming.
        database.exec(
            "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,' 二号库 ')");
        // Unit 02's store must not appear among unit 01's store columns; only 一号库 and 二号库 are
        // expected there.
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('02',1,'别家库')");
        // Both registrations come before any run; `routines().run` can only find the stock table
        // routine after `RegisterStockTables`.
        printing::layouts::registerPrintLayouts();
        printing::RegisterStockTables();
    }
    // Deletes any preview window still open, so none is left behind for the next test.
    ~StockTablesTest() override { takePreview(); }

    // A stock batch of goods item `id` (own number "Z" + id) in store 1 of
    // unit 01: in, out and its audit state; the item is added with its first
    // batch.
    void stock(const QString& id, double in, double out, const QString& audit = "V",
               bool furtherBatch = false) {
        // Only the first batch inserts the aMaterial row, so later batches of the same id add
        // quantity under one goods code. For example, T03 with batches of 4 and 1 prints 5.
        if (!furtherBatch)
            database.exec(
                QString("insert into aMaterial(Material_ID,SelfDef_No,Material_Name,Material_BigType,"
                        "MidType_ID,mtInput_Date,Use_Flag) values('%1','Z%1','茶%1','T9','-',"
                        "'2024-05-01','Y')")
                    .arg(id));
        // The counter gives each batch its own List_No and aOrder_ID, starting at 1 in each test.
        ++rows_;
        database.exec(
            QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,Material_ID,"
                    "StorePos_ID,Unit_Price,In_Num,Out_Num,Audit_State,Supplier_Com) values('01',%1,%1,"
                    "'RK','2024-05-01','%2',1,1,%3,%4,'%5','G1')")
                .arg(rows_)
                .arg(id)
                .arg(in)
                .arg(out)
                .arg(audit));
    }
    // Adds `count` goods, T01 to T`count`, each with one batch whose in-quantity equals its
    // number. With 17 goods the total is 1+2+…+17 = 153.
    void goods(int count) {
        for (int i = 1; i <= count; ++i)
            stock(QString("T%1").arg(i, 2, 10, QChar('0')), i, 0);
    }

    // Runs the stock table; the pages previewed, or none.
    std::shared_ptr<const rpt::Document> print(const TDBVar::StockRemainTableRequest& request) {
        // Clears any earlier preview first, so the document returned can only come from this run.
        takePreview();
        EXPECT_TRUE(printing::routines().run(routine, {options, {}, {}, QVariant::fromValue(request)}));
        return takePreview();
    }
    // Request as the stock-on-hand query builds it: report date 2024-05-01, the unit 01 condition,
    // the non-zero having clause and the two flags. Store name and report maker are left empty.
    static TDBVar::StockRemainTableRequest fromStockQuery() {
        return {{}, {}, "2024-05-01", ofUnit, nonZero, true, false};
    }

    // The previewed pages; every preview window is released.
    static std::shared_ptr<const rpt::Document> takePreview() {
        std::shared_ptr<const rpt::Document> pages;
        // Collects the document of each open `TPreview_F` and deletes the window. A second preview
        // fails the check below, and a null pointer means nothing was previewed.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<TPreview_F*>(top)) {
                EXPECT_FALSE(pages) << "one preview";
                pages = preview->document();
                delete preview;
            }
        return pages;
    }
    // Joins every text of the item on that page with "|", empty ones included.
    static QString texts(const rpt::Document& pages, int page, const QString& item) {
        return rpt::itemText(pages, page, item).join("|");
    }
    // The printed lines' texts of a detail cell, the empty lines left out.
    static QString lines(const rpt::Document& pages, int page, const QString& item) {
        // Detail cells can print empty lines; removing them leaves only the filled rows, e.g.
        // "T01|T03".
        QStringList filled = rpt::itemText(pages, page, item);
        filled.removeAll(QString());
        return filled.join("|");
    }

    int rows_ = 0;
};

TEST_F(StockTablesTest, TheHeaderAndTheRowsOfStockNotZero) {
    // Expected remains: T01 5−2=3, T02 dropped by the having clause, T03 4+1=5 over two batches.
    // FW01's stock of 9 is expected to print no line.
    stock("T01", 5, 2);
    stock("T02", 3, 3); // sums to zero
    stock("FW01", 9, 0);
    stock("T03", 4, 0);
    stock("T03", 1, 0, "V", true); // a second batch of T03
    ScriptedMessagesScope messages;
    TDBVar::StockRemainTableRequest request = fromStockQuery();
    request.reportMan = "张三";
    // A blank store name is expected to print "所有仓库"; a named store prints "仓库：" before the name,
    // as the second run shows.
    request.storeName = " ";
    auto pages = print(request);
    ASSERT_TRUE(pages);
    // No message was shown, so no own-number question was put during this run.
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(texts(*pages, 1, "lComName2"), "单位名称：东方茶行");
    EXPECT_EQ(texts(*pages, 1, "lRptMan2"), "制表人：张三");
    EXPECT_EQ(texts(*pages, 1, "lRptDate2"), "制表日期：2024-05-01");
    EXPECT_EQ(texts(*pages, 1, "lStorePos_Name"), "所有仓库");
    EXPECT_EQ(lines(*pages, 1, "lMaterial_IDM"), "T01|T03");
    EXPECT_EQ(lines(*pages, 1, "lRemain_Num"), "3|5");
    EXPECT_EQ(lines(*pages, 1, "lStorePos_NameM"), "一号库|一号库");
    EXPECT_EQ(lines(*pages, 1, "lMaterialBigType_Name"), "茶叶|茶叶");
    EXPECT_EQ(texts(*pages, 1, "lTolPage1"), " / 共 1 页");
    // The "EC" right is expected to be checked exactly once, for the first print.
    EXPECT_EQ(asked, QStringList{"EC"});

    request.storeName = "一号库";
    pages = print(request);
    ASSERT_TRUE(pages);
    EXPECT_EQ(texts(*pages, 1, "lStorePos_Name"), "仓库：一号库");
}

// Only passed stock-in rows count while stock-in must be audited.
TEST_F(StockTablesTest, UnpassedRowsCountOnlyWithoutTheAudit) {
    stock("T01", 5, 0);
    stock("T01", 7, 0, "N", true);
    stock("T02", 4, 0, "N");
    // With Need_InAudit "N", the unpassed "N" batches count: T01 5+7=12 and T02 4. With "Y", only
    // the "V" batch of T01 remains, so T02 disappears.
    const struct {
        const char* audit;
        const char* codes;
        const char* remains;
    } cases[] = {{"N", "T01|T02", "12|4"}, {"Y", "T01", "5"}};
    for (const auto& [audit, codes, remains] : cases) {
        TSysPara.Need_InAudit = audit;
        const auto pages = print(fromStockQuery());
        ASSERT_TRUE(pages) << audit;
        EXPECT_EQ(lines(*pages, 1, "lMaterial_IDM"), codes) << audit;
        EXPECT_EQ(lines(*pages, 1, "lRemain_Num"), remains) << audit;
    }
}

// Nothing left: the message with flag 'Y' only, no preview either way.
TEST_F(StockTablesTest, NoRowsPreviewNothingAndSaySoOnlyWhenAsked) {
    // In equals out, so the having clause leaves no rows at all.
    stock("T01", 3, 3);
    for (const bool message : {true, false}) {
        ScriptedMessagesScope messages;
        // An OK answer is queued only when the info message is expected; the other pass must show
        // nothing.
        if (message)
            messages.port.answer(ui::AnswerOk);
        TDBVar::StockRemainTableRequest request = fromStockQuery();
        request.noRowsMessage = message;
        EXPECT_FALSE(print(request)) << message;
        ASSERT_EQ(messages.port.shown.size(), message ? 1 : 0);
        if (message) {
            EXPECT_EQ(messages.port.shown[0].kind, "Info");
            EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
        }
    }
}

// The own-number question by the unit's switch and the caller's tick.
TEST_F(StockTablesTest, OwnNumbersByTheQuestionOrTheCallersTick) {
    stock("T01", 5, 0);
    // Case table: SelfDef "Y" without the caller's tick asks the YesNo question, and the answer
    // picks the own number "ZT01" or the code "T01". A forced tick skips the question and prints
    // own numbers. SelfDef "N" never asks.
    const struct {
        const char* selfDef;
        bool forced;
        std::optional<int> answer; // asked, with this answer
        const char* code;
    } cases[] = {
        {"Y", false, ui::AnswerYes, "ZT01"}, {"Y", false, ui::AnswerNo, "T01"},
        {"Y", true, std::nullopt, "ZT01"},   {"N", false, std::nullopt, "T01"},
        {"N", true, std::nullopt, "ZT01"},
    };
    for (const auto& c : cases) {
        // Label added to each failure message so it names the case that failed.
        const std::string name = std::string(c.selfDef) + (c.forced ? " forced" : "");
        TSysPara.SelfDef = c.selfDef;
        ScriptedMessagesScope messages;
        if (c.answer)
            messages.port.answer(*c.answer);
        TDBVar::StockRemainTableRequest request = fromStockQuery();
        request.forceOwnNumbers = c.forced;
        const auto pages = print(request);
        ASSERT_TRUE(pages) << name;
        ASSERT_EQ(messages.port.shown.size(), c.answer ? 1 : 0) << name;
        if (c.answer) {
            EXPECT_EQ(messages.port.shown[0].kind, "YesNo");
            EXPECT_EQ(messages.port.shown[0].text, "商品编号显示为自设编号吗？");
        }
        EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_IDM").value(0), c.code) << name;
        // The code column's heading follows the choice: "编  号" over own numbers, "商品号" over goods
        // codes.
        EXPECT_EQ(texts(*pages, 1, "lMaterial_ID"), QString(c.code).startsWith('Z') ? "编  号" : "商品号")
            << name;
    }
}

// 17 lines fill one page without empty lines; the 18th opens a second page.
TEST_F(StockTablesTest, SeventeenLinesAPageAndThePageCountOfThePagesMade) {
    // Seventeen goods exactly fill one page with no empty padding lines, and their remains add up
    // to 153.
    goods(17);
    auto pages = print(fromStockQuery());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 1);
    EXPECT_EQ(rpt::itemText(*pages, 1, "lMaterial_IDM").size(), 17);
    EXPECT_FALSE(rpt::itemText(*pages, 1, "lMaterial_IDM").contains(QString()));
    EXPECT_EQ(texts(*pages, 1, "lTolPage1"), " / 共 1 页");
    EXPECT_EQ(texts(*pages, 1, "lSumRemainNum"), "153");

    // The 18th goods item opens a second page; page 2 shows the total of 2 pages and starts with
    // T18.
    stock("T18", 18, 0);
    pages = print(fromStockQuery());
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->pageCount(), 2);
    EXPECT_EQ(texts(*pages, 2, "lTolPage1"), " / 共 2 页");
    EXPECT_EQ(rpt::itemText(*pages, 2, "lMaterial_IDM").value(0), "T18");
}

// Without "EC" nothing is read and the progress bar is not left behind.
TEST_F(StockTablesTest, WithoutTheRightNothingIsPreviewed) {
    stock("T01", 5, 0);
    // Refusing the "EC" right is expected to give the right message and no preview at all.
    refused << "EC";
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(print(fromStockQuery()));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
}

// The client table's request: captions, header texts, the clients of the
// unit with the remembered ones ticked; its right and its messages.
TEST_F(StockTablesTest, TheClientTableGetsItsHeaderAndTheRememberedClients) {
    // Sales rows: C02's name holds a quote; C01 is padded and sold twice; C03 has an empty name;
    // C09 belongs to unit 02. The expected list has C01 once, trimmed, followed by C02, with no
    // C03 or C09.
    const char* const sales[][3] = {{"01", "C02", "李'四"},
                                    {"01", "C01 ", "张三"},
                                    {"01", "C01 ", "张三"},
                                    {"01", "C03", ""},
                                    {"02", "C09", "别家客户"}};
    int order = 0;
    for (const auto& sale : sales)
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "PerOut_Date,Client_ID2,Client_Name) values('%1',%2,'XS',%2,'T01',1,'2024-05-01',"
                    "'%3','%4')")
                .arg(sale[0])
                .arg(++order)
                .arg(sale[1])
                .arg(QString(sale[2]).replace("'", "''")));
    // Remembers C02 in the ClientNumStat file, so C02 is expected ticked and C01 clear.
    ASSERT_TRUE(TMVars::WriteLineToFile("C02\r", TMVars::EmdPath("ClientNumStat")));

    QList<TDBVar::ClientNumStatRequest> opened;
    // The binding records each request instead of opening the window, which lets the test read the
    // request directly.
    bindings().clientNumStatForm = [&](const TDBVar::ClientNumStatRequest& r) { opened << r; };
    TDBVar::PrintClientPurchaseQuantityTable(" ", "张三", "2024-05-02", " and a.Client_ID2 <> '' ",
                                             "2024-05-01至2024-05-31");
    ASSERT_EQ(opened.size(), 1);
    const TDBVar::ClientNumStatRequest& r = opened[0];
    EXPECT_EQ(r.caption, "客户购物数量表");
    // The title is three spaces followed by the period text; the footer joins the maker and the
    // report date.
    EXPECT_EQ(r.title, "   2024-05-01至2024-05-31");
    EXPECT_EQ(r.subTitle, "单位名称：东方茶行   所有仓库");
    EXPECT_EQ(r.footer, "  制表人：张三   制表日期：2024-05-02");
    EXPECT_EQ(QStringList({r.storeName, r.reportMan, r.reportDate, r.periodText, r.extraWhere}),
              QStringList({" ", "张三", "2024-05-02", "2024-05-01至2024-05-31", " and a.Client_ID2 <> '' "}));
    QStringList clients;
    for (const auto& client : r.clients)
        clients << client.id + "/" + client.name + (client.ticked ? "/Y" : "/N");
    EXPECT_EQ(clients, QStringList({"C01/张三/N", "C02/李'四/Y"}));

    TDBVar::PrintClientPurchaseQuantityTable("一号库", "张三", "2024-05-02", {}, {});
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1].subTitle, "单位名称：东方茶行   仓库：一号库");

    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerOk);
    // With no form bound, the call is expected to show "此功能尚未安装".
    bindings().clientNumStatForm = {};
    TDBVar::PrintClientPurchaseQuantityTable({}, {}, {}, {}, {});
    // The quote in "0'3" also exercises quoting in the clients query; this unit has no sales, so
    // the no-clients message is expected.
    TDBVar::state().CurComUnit_ID = "0'3"; // a unit without sales
    TDBVar::PrintClientPurchaseQuantityTable({}, {}, {}, {}, {});
    refused << "VO";
    TDBVar::PrintClientPurchaseQuantityTable({}, {}, {}, {}, {});
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_EQ(messages.port.shown[1].text, "没有满足条件的客户！");
    EXPECT_EQ(messages.port.shown[2].text, "权限不够，请与超级管理员联系！");
    // All five calls check the "VO" right, including those that end in a message.
    EXPECT_EQ(asked, QStringList(5, "VO"));
}

// The store tables' requests: the caption of each kind letter, the header
// texts, the grid's heads with one column per named store, the ticks of
// kind 'E' by the workstation's options, the cost price only with "P1".
TEST_F(StockTablesTest, TheStoreTablesGetTheirCaptionsHeadsAndTicks) {
    QList<TDBVar::StoreNumRequest> opened;
    bindings().storeNumForm = [&](const TDBVar::StoreNumRequest& r) { opened << r; };
    const struct {
        char kind;
        const char* caption;
    } kinds[] = {{'A', "仓库采购订单数量表"}, {'B', "仓库供应商回执数量表"}, {'C', "仓库入库数量表"},
                 {'D', "仓库库存数量表"},     {'E', "仓库出库数量表"},       {'F', "仓库预留数量表"}};
    for (const auto& k : kinds) {
        opened.clear();
        // Only kind 'D' is passed the print-zero flag, and the request is expected to carry it
        // back unchanged.
        TDBVar::ShowStoreQuantityTable(QChar(k.kind), "张三", "2024-05-02", " and 1=1 ", "五月",
                                       k.kind == 'D');
        ASSERT_EQ(opened.size(), 1) << k.kind;
        const TDBVar::StoreNumRequest& r = opened[0];
        EXPECT_EQ(r.kind, QChar(k.kind));
        EXPECT_EQ(r.caption, k.caption);
        EXPECT_EQ(r.printZero, k.kind == 'D');
        EXPECT_EQ(r.originTick.shown, k.kind == 'E') << k.kind;
        EXPECT_FALSE(r.costPriceTick.shown || r.batchTick.shown) << k.kind << " without P1 and batches";
    }
    // After the loop, `opened` holds only the last kind's request, and the header texts are read
    // from it.
    const TDBVar::StoreNumRequest& r = opened[0];
    EXPECT_EQ(r.title, "   五月");
    EXPECT_EQ(r.subTitle, "单位名称：东方茶行  日期：2024-05-01   所有仓库");
    EXPECT_EQ(r.footer, "  制表人：张三   制表日期：2024-05-02");
    EXPECT_EQ(QStringList({r.reportMan, r.reportDate, r.periodText, r.extraWhere}),
              QStringList({"张三", "2024-05-02", "五月", " and 1=1 "}));
    // Fixed heads come first, then one head per store of the unit in id order, then "备 注". The
    // first store head, "一号库", sits at index 9, which must equal `FirstStoreColumn`.
    EXPECT_EQ(r.columnHeads, QStringList({"", "商品编号", "商品名称", "规格型号", "单位", "产地", "合 计",
                                          "成本价", "批号", "一号库", "二号库", "备 注"}));
    ASSERT_EQ(r.stores.size(), 2);
    EXPECT_EQ(r.stores[1].id + "/" + r.stores[1].name, "2/二号库");
    EXPECT_EQ(r.columnHeads.indexOf("一号库"), TDBVar::StoreNumRequest::FirstStoreColumn);

    // Kind 'E': each tick shown as its condition allows, ticked by its option.
    ws.write("APara.ini", "[Prn]\nOutNumCostPrice=Y\nOutNumBatNo=Y\n");
    const struct {
        bool p1;
        const char* batches;
        const char* ticks; // origin, cost price, batch: "-" hidden, "0" shown clear, "1" shown ticked
    } ticks[] = {{false, "N", "0--"}, {true, "N", "01-"}, {false, "Y", "0-1"}, {true, "Y", "011"}};
    for (const auto& t : ticks) {
        TsOperator.P1 = t.p1;
        TSysPara.ViewBatch_No = t.batches;
        opened.clear();
        TDBVar::ShowStoreQuantityTable('E', {}, {}, {}, {}, false);
        ASSERT_EQ(opened.size(), 1);
        QString shown;
        for (const auto& tick : {opened[0].originTick, opened[0].costPriceTick, opened[0].batchTick})
            shown += !tick.shown ? '-' : tick.checked ? '1' : '0';
        EXPECT_EQ(shown, t.ticks) << t.p1 << t.batches;
    }

    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerOk);
    bindings().storeNumForm = {};
    TDBVar::ShowStoreQuantityTable('D', {}, {}, {}, {}, false);
    // A unit with no stores is expected to give "没有满足条件的仓库！", and refusing "D3" the right message.
    TDBVar::state().CurComUnit_ID = "0'3"; // a unit without stores
    TDBVar::ShowStoreQuantityTable('D', {}, {}, {}, {}, false);
    refused << "D3";
    TDBVar::ShowStoreQuantityTable('D', {}, {}, {}, {}, false);
    ASSERT_EQ(messages.port.shown.size(), 3);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
    EXPECT_EQ(messages.port.shown[1].text, "没有满足条件的仓库！");
    EXPECT_EQ(messages.port.shown[2].text, "权限不够，请与超级管理员联系！");
}

TEST(StockTablesSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    // Switching to the "SQL" kind and refilling the SQL language builds the SQL Server texts. The
    // quoted "0'1" shows the quoting in each golden file. "FB" is restored before the comparison,
    // so later tests use the Firebird texts again.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    std::map<QString, QString> texts;
    texts["stock-remain"] = printing::StockRemainSql(ofUnit, nonZero, false);
    texts["stock-remain-passed"] = printing::StockRemainSql(ofUnit, {}, true);
    texts["clients"] = printing::QuantityTableClientsSql("0'1");
    texts["stores"] = printing::QuantityTableStoresSql("0'1");
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/stock-tables", texts);
}

} // namespace stocktablestest
