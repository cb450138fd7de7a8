/*
 * Checks the table of replaceable hooks and form factories returned by bindings(): what
 * resetBindings() clears, what happens when a needed hook is unbound, and how the two invoice
 * entries screen a request before handing it to their bound window. Unbound services the user
 * asked for show one information box through the scripted message port. Hooks the program calls on
 * its own write one log line instead, which CapturedLog collects. The invoice tests bind hooks
 * capturing locals and end with resetBindings(), after restoring TSysPara.GoodsWord.
 */
#include "core/ports/Bindings.h"
#include "core/ports/ListWindows.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/InvoiceServices.h"
#include "core/services/LaterServices.h"
#include "core/services/PrintServices.h"
#include "core/services/RepairServices.h"
#include "core/services/ReportServices.h"
#include "core/sql/DatabaseConnect.h"
#include "core/startup/DataModule.h"
#include "platform/ui/Form.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Keeps the log lines written while it lives.
class CapturedLog {
  public:
    CapturedLog() {
        lines().clear();
        // qInstallMessageHandler takes a plain function pointer, so the handler is a captureless
        // lambda and the lines go to a function-local static list. Clearing that list first drops
        // lines from an earlier capture.
        previous_ = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { lines() << text; });
    }
    // Restoring the previous handler ends the capture when the scope closes.
    ~CapturedLog() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }

  private:
    QtMessageHandler previous_;
};

// Refuses the administrator whatever the password.
class RefusingConnector final : public TMVars::DatabaseConnector {
  public:
    // Fails the SQL Server login with an error text and fails Firebird without one, so every
    // connect attempt through it returns false.
    bool connectSqlServer(const QString&, QString& error) override {
        error = "Login failed for user 'sa'.";
        return false;
    }
    bool connectFirebird(const db::FirebirdLocation&, QString&) override { return false; }
};

} // namespace

// The connector (the real one over QtSql), the database file maker (an empty
// database) and the right check (the administrator's answers) have a default
// while empty; those are shown by the tests of their readers.
TEST(Bindings, AResetLeavesNoHookBoundAndNoFormRegistered) {
    Bindings& b = bindings();
    // Each hook is bound to an answer unlike its default before the reset, so the checks below
    // show the defaults came back. The bound right check refuses everything, yet after the reset
    // FA is allowed.
    b.structureCheck = [] { return true; };
    b.databaseFileMaker = [](const QString&, const QString&) { return QString(); };
    b.rightCheck = [](const QString&) { return false; };
    RefusingConnector connector;
    b.connector = &connector;
    b.forms.add({"TInMemo_F"}, [] { return std::make_unique<ui::Form>(); });

    resetBindings();
    const QMap<QString, bool> states = hookStates();
    for (auto it = states.begin(); it != states.end(); ++it)
        EXPECT_FALSE(it.value()) << it.key().toStdString();
    EXPECT_EQ(bindings().forms.create("TInMemo_F"), nullptr);
    EXPECT_TRUE(TDBVar::CheckRight("FA"));
    EXPECT_FALSE(TDBVar::CheckRight("XG")) << "an unbound check answers as for the super administrator";
}

TEST(Bindings, AnUnboundServiceTheUserAskedForShowsOneBoxAndANeutralResult) {
    struct Case {
        const char* name;
        std::function<bool()> neutral; // runs the request; true when its result is neutral
    };
    // Each case calls one service with plausible arguments. The lambda has a result to check only
    // where the service returns one, such as an empty date, an empty crFields[0] or an unset list
    // number.
    const Case cases[] = {
        {"dateChooser", [] { return TDBVar::PickDate("2024-03-05").isEmpty(); }},
        {"priceLabelChoice",
         [] {
             TDBVar::ShowPriceLabelChoice();
             return true;
         }},
        {"clientPointsQuery",
         [] {
             TDBVar::ShowClientPointsQuery("C01");
             return true;
         }},
        {"recipeRegister",
         [] {
             TDBVar::RecipeRequest request{'A', "XS001", "2024-03-05", {}, {"line"}};
             return !TDBVar::EditRecipeRecord(request) && request.listNo.isEmpty();
         }},
        {"recipeHistory",
         [] {
             TDBVar::PickClientRecipeHistory("张三");
             return TCodeResult.crFields[0].isEmpty();
         }},
        {"listWindows (choice)",
         [] {
             TDBVar::ShowListChoice("选择", {"a"}, "a");
             return TCodeResult.crFields[0].isEmpty();
         }},
        {"listWindows (history)",
         [] {
             TDBVar::ShowHistoryList("历史", {"a"}, "h.txt", "a");
             return TCodeResult.crFields[0].isEmpty();
         }},
        {"printDocument",
         [] {
             TDBVar::PrintDocument({"入库单", " select * from V_aAuditor where 1=1 ", "RK001", {}, 'V'});
             return true;
         }},
        {"printStockRemainTable",
         [] {
             TDBVar::PrintStockRemainTable({});
             return true;
         }},
        {"printPurchaseOrder",
         [] {
             TDBVar::PrintPurchaseOrder(" select * from V_aIndent where 1=1 ", "DD001");
             return true;
         }},
        {"printCarPreOrder",
         [] {
             TDBVar::PrintCarPreOrder(" select * from V_bCarPre where 1=1 ", "0803-001");
             return true;
         }},
        {"printQuotationPriceList",
         [] {
             TDBVar::PrintQuotationPriceList(" select * from V_aOutPrice where 1=1 ", "BJ001");
             return true;
         }},
        {"printSalesContract",
         [] {
             TZwVar::PrintSalesContract(" select * from V_aPact where 1=1 ", "HT240001");
             return true;
         }},
        {"printStockCheckList",
         [] {
             TDBVar::PrintStockCheckList("PD001");
             return true;
         }},
        {"printPriceLabels",
         [] {
             TDBVar::PrintPriceLabels("样式一", {}, "01010001");
             return true;
         }},
        {"printSinglePriceLabel",
         [] {
             TDBVar::PrintSinglePriceLabel("01010001");
             return true;
         }},
        {"sellerSalesDetail",
         [] {
             TZwVar::PrintSellerSalesDetail({{}, "店长", true, "王五", {}, "2024-03-05"});
             return true;
         }},
        {"purchaseInvoiceEntry",
         [] {
             TDBVar::OpenPurchaseInvoiceEntry({"浏览采购开票信息", "M01", "1", "RK001", "2.5", false});
             return true;
         }},
        {"salesInvoiceEntry",
         [] {
             TDBVar::OpenSalesInvoiceEntry({"浏览销售开票信息", "M01", "1", "XS001", "2.5", false});
             return true;
         }},
        {"linkedRepairOrder",
         [] {
             TDBVar::ShowLinkedRepairOrder("WX001");
             return true;
         }},
        {"linkedSettlement",
         [] {
             TDBVar::ShowLinkedSettlement("XS001");
             return true;
         }},
        {"repairCommissionDetail",
         [] {
             TDBVar::ShowRepairCommissionDetail("张师傅",
                                                " and Settle_Date between '2006-01-01' and '2006-01-31' ");
             return true;
         }},
        {"structureUpgrade",
         [] {
             TDM_F().UpgradeDatabaseStructure();
             return true;
         }},
    };
    for (const Case& c : cases) {
        // A fresh scope per case keeps the boxes of one service out of the next one's count.
        ScriptedMessagesScope messages;
        messages.port.answer(ui::AnswerOk);
        // crFields[0] is made stale first, so the cases that expect it empty prove that the
        // unbound call cleared it.
        TCodeResult.crFields[0] = "stale";
        EXPECT_TRUE(c.neutral()) << c.name;
        ASSERT_EQ(messages.port.shown.size(), 1) << c.name;
        EXPECT_EQ(messages.port.shown[0].kind, "Info") << c.name;
        EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装") << c.name;
    }
    // Cleared so the stale marker does not reach later tests that read crFields.
    TCodeResult.crFields[0].clear();
}

// The entry refuses a row it cannot invoice before the window is asked for.
TEST(Bindings, ThePurchaseInvoiceEntryRefusesAnUnsavedRow) {
    // GoodsWord is swapped for this test and restored at the end, and the first warning contains
    // it.
    const QString goodsWord = std::exchange(TSysPara.GoodsWord, "药品");
    int opened = 0;
    // The hook captures the local counter by reference, which is why the test ends with
    // resetBindings().
    bindings().purchaseInvoiceEntry = [&](const TDBVar::PurchaseInvoiceEntryRequest&) { ++opened; };
    // The first three cases each leave out, in turn, the goods id, the line number or the bill
    // number, as blank or whitespace-only, and each gets its own warning. Only the complete fourth
    // case reaches the hook, so opened ends at 1.
    const struct {
        TDBVar::PurchaseInvoiceEntryRequest request;
        const char* warning;
    } cases[] = {
        {{"按行采购开票", " ", "1", "RK001", "2", true}, "请选择药品已存在的行！"},
        {{"按行采购开票", "M01", "", "RK001", "2", true}, "请选择已保存过的行！"},
        {{"按行采购开票", "M01", "1", " ", "2", true}, "入库单号为空时不能开票！"},
        {{"按行采购开票", "M01", "1", "RK001", "2", true}, nullptr},
    };
    for (const auto& c : cases) {
        ScriptedMessagesScope messages;
        // Ok is scripted only when a warning is expected.
        if (c.warning)
            messages.port.answer(ui::AnswerOk);
        TDBVar::OpenPurchaseInvoiceEntry(c.request);
        if (c.warning) {
            ASSERT_EQ(messages.port.shown.size(), 1) << c.warning;
            EXPECT_EQ(messages.port.shown[0].text, c.warning);
        } else {
            EXPECT_TRUE(messages.port.shown.isEmpty());
        }
    }
    EXPECT_EQ(opened, 1);
    TSysPara.GoodsWord = goodsWord;
    resetBindings();
}

// The sales entry refuses a line it cannot invoice, a line without its bill
// too, and hands the rest to its window unchanged.
TEST(Bindings, TheSalesInvoiceEntryRefusesAnUnsavedLine) {
    const QString goodsWord = std::exchange(TSysPara.GoodsWord, "药品");
    QList<TDBVar::SalesInvoiceEntryRequest> opened;
    bindings().salesInvoiceEntry = [&](const TDBVar::SalesInvoiceEntryRequest& r) { opened << r; };
    // Unlike the purchase cases, the line number here is a single space, so a whitespace-only
    // number is refused too. The fourth case checks that every field, including the price 2.5,
    // reaches the window as given.
    const struct {
        TDBVar::SalesInvoiceEntryRequest request;
        const char* warning;
        bool opens;
    } cases[] = {
        {{"浏览销售开票信息", " ", "1", "XS001", "2", true}, "请选择药品已存在的行！", false},
        {{"浏览销售开票信息", "M01", " ", "XS001", "2", true}, "请选择已保存过的行！", false},
        {{"浏览销售开票信息", "M01", "1", " ", "2", true}, "出库单号为空时不能开票！", false},
        {{"浏览销售开票信息", "M01", "1", "XS001", "2.5", true}, nullptr, true},
    };
    for (const auto& c : cases) {
        ScriptedMessagesScope messages;
        if (c.warning)
            messages.port.answer(ui::AnswerOk);
        opened.clear();
        TDBVar::OpenSalesInvoiceEntry(c.request);
        EXPECT_EQ(messages.port.shown.size(), c.warning ? 1 : 0) << c.request.goodsId.toStdString();
        // The shown list is checked before indexing, because the size expectation above does not
        // stop the test when it fails.
        if (c.warning && !messages.port.shown.isEmpty()) {
            EXPECT_EQ(messages.port.shown[0].text, c.warning);
        }
        ASSERT_EQ(opened.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(QStringList({opened[0].caption, opened[0].goodsId, opened[0].lineNo, opened[0].billNo,
                                   opened[0].unitPrice, opened[0].entryAllowed ? "Y" : "N"}),
                      QStringList({"浏览销售开票信息", "M01", "1", "XS001", "2.5", "Y"}));
        }
    }
    TSysPara.GoodsWord = goodsWord;
    resetBindings();
}

TEST(Bindings, AnUnboundHookTheProgramCallsIsSkippedWithOneLogLine) {
    TempWorkstation ws;
    // No answer is scripted, since a hook the program calls on its own shows no box.
    ScriptedMessagesScope noBox;
    {
        // Each CapturedLog sits in its own block, so each list holds only the lines of the call
        // beside it.
        CapturedLog log;
        // The unbound structure check counts as passed and leaves exactly one log line naming it.
        EXPECT_TRUE(TDM_F().EnsureDatabaseStructure()) << "start-up goes on";
        EXPECT_EQ(log.lines(), QStringList{"zuqsoft: structureCheck not installed, skipped"});
    }
    RefusingConnector connector;
    bindings().connector = &connector;
    // DBKind SQL with a server set takes ConnectDatabase down the SQL Server path. There the
    // refusing connector fails the login, and the unbound password prompt is logged and skipped.
    TrSetup.DBKind = "SQL";
    TrSetup.Server = "db-host";
    {
        CapturedLog log;
        EXPECT_FALSE(TMVars::ConnectDatabase("zuq")) << "no prompt, no connection";
        EXPECT_EQ(log.lines(), QStringList{"zuqsoft: saPasswordPrompt not installed, skipped"});
    }
}
