// The header checks of an outbound bill over a repair database holding a few
// clients, cards and repair orders: each case changes one thing of a bill
// that passes and shows the questions asked and the refusal with its focus.
// The card is checked against what the save adds to its spending, so a card
// bill stays changeable when the card holds less than the whole bill.

#include "sales/OutMemo/OutMemoChecks.h"
#include "../../documents/DocumentsFixture.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "documents/Lookups.h"
#include "sales/OutMemo/OutMemoChecksSql.h"
#include "sales/OutMemo/OutMemoGoodsSql.h"
#include "sales/OutMemo/OutMemoModLog.h"
#include "sales/OutMemo/OutMemoStockChecksSql.h"
#include "support/FixedClock.h"
#include "support/GoldenFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace outmemo;

namespace {

// Fixture over a repair database seeded with three clients in unit U1, one client in U2 and three
// repair orders; every test builds its bill from bill() and changes one thing.
class OutMemoChecks : public testing::Test {
  protected:
    // The client types "01" and "02" come with the database.
    OutMemoChecks() {
        // A client made by name is dated on the server's date.
        TMVars::state().ServerDateText = "2024-05-10";
        // C1 holds active card K1'1 (the quote is doubled in the literal) with 100 on it. C2's
        // card K2 has status N. C3's active card K3 holds 20. C9 sits in unit U2. Orders 202401001
        // (state O) and 202401002 (state S) are in U1, and 202401003 is in U2; the case table
        // expects the settled question for state S.
        for (
            const char* sql : {
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C1','张三','01','K1''1','Y',100)",
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C2','李四','01','K2','N',500)",
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,"
                "CardRemain_Amt) values('U1','C3','王五','01','K3','Y',20)",
                "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                "values('U2','C9','分店','01')",
                "insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,CurState) values('U1',1,'202401001','O')",
                "insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,CurState) values('U1',2,'202401002','S')",
                "insert into bCarFix(ComUnit_ID,Fix_ID,Fix_No,CurState) values('U2',3,'202401003','O')",
            })
            database.exec(sql);
    }

    // A sale of two boxes paid in cash in full, on the work date.
    static OutMemoSnapshot bill() {
        // This bill passes CheckHeader with nothing asked, so each case's expected outcome comes
        // from its single change alone.
        OutMemoSnapshot s;
        s.action = 'A';
        s.workDate = "2024-05-10";
        s.operatorName = "操作员";
        s.switches.productKind = '1';
        s.switches.goodsWord = "商品";
        // The store, client type, client, received amount and form controls count as shown. A
        // hidden client type is instead taken from the client, as
        // AHiddenClientTypeComesFromTheClient shows.
        s.shown.store = s.shown.clientType = s.shown.client = s.shown.realAmt = s.shown.form = true;
        OutMemoHeader& h = s.header;
        h.outDate = "2024-05-10";
        h.storeId = "1";
        h.storeName = "一号库";
        h.clientTypeId = "01";
        h.clientId = "C1";
        // The single quote matches C1's stored card K1'1, so the card look-up finds C1's row.
        h.leaguerCard = "K1'1";
        h.amtModeId = "1";
        h.amtModeName = "现金";
        // Receivable and received are equal, so the differs question stays silent. Paid by card
        // (mode -1), 100 is exactly what C1's card holds, which passes, while 120 is refused.
        h.shouldAmt = h.realAmt = "100";
        h.numSum = "2";
        h.shouldCaption = "应收金额";
        h.realCaption = "实收金额";
        // The row is sized to ColCount so that every column index is valid; only goods id, name
        // and quantity are filled.
        QStringList row(ColCount);
        row[iID] = "M1";
        row[iName] = "阿莫西林";
        row[iNum] = "2";
        s.rows << row;
        return s;
    }

    // The questions asked, each answered from the list (No when it runs
    // out), then the result.
    static std::string outcome(const std::function<CheckResult(OutMemoSnapshot&, const CheckHooks&)>& check,
                               OutMemoSnapshot& s, QList<bool> answers = {}) {
        // Each question asked is added to this list in order, and the result goes last.
        QStringList asked;
        CheckHooks hooks;
        // The prefix tells a Warning question ("警告?") from any other ("询问?"). Answers are taken
        // from the front of the list; once it is empty every answer is No.
        hooks.ask = [&](const CheckResult& question) {
            asked << (question.question == QuestionKind::Warning ? "警告?" : "询问?") + question.message;
            return !answers.isEmpty() && answers.takeFirst();
        };
        const CheckResult r = check(s, hooks);
        QString result = "pass";
        if (!r.passed()) {
            // These names are picked by the box's enum value, so their order must follow the
            // enum's order.
            static const char* boxes[] = {"Error", "Info", "Warning"};
            // An empty message marks a refusal made by a No answer, written "No". Otherwise the
            // box and message are written, followed by "@" and the focused control.
            result = (r.message.isEmpty() ? QStringLiteral("No") : boxes[int(r.box)] + (" " + r.message)) +
                     " @" + r.focus.control;
            // The grid position is added only when a row is set, e.g. "@StringGrid1[1,1]" for the
            // first goods cell.
            if (r.focus.row > 0)
                result += QStringLiteral("[%1,%2]").arg(r.focus.row).arg(r.focus.col);
        }
        asked << result;
        // e.g. a No to the later-date warning gives "警告?出库日期 大于 系统日期2024-05-10，保存吗？ | No
        // @eOut_Date".
        return asked.join(" | ").toStdString();
    }

    DocumentsDatabase database{testdb::Group::Repair};
};

using Change = std::function<void(OutMemoSnapshot&)>;

// Product kind '4' with the repair panel shown brings the repair order into the checks. "请选择..."
// stands for a number left unset, and on a new bill it asks before going on.
void repairBill(OutMemoSnapshot& s, const QString& fixNo) {
    s.switches.productKind = '4';
    s.shown.repairPanel = true;
    s.header.fixNo = fixNo;
}

// A card bill of 80 loaded for a change, its card holding 20 since its save.
void loadedCardBill(OutMemoSnapshot& s, const QString& amount) {
    // An edited bill ('E') that carried 80 on card C3's K3 when loaded; the card holds 20 now. The
    // save adds the new amount less 80: an amount of 80 adds 0 and passes, while 130 adds 50,
    // which is more than 20 and is refused with "还剩20元".
    s.action = 'E';
    s.loadedCardPart = 80;
    s.header.clientId = "C3";
    s.header.leaguerCard = "K3";
    s.header.amtModeId = "-1";
    s.header.shouldAmt = s.header.realAmt = amount;
}

// Each case starts from a fresh bill(), applies its change, answers any questions from its list,
// and compares the full outcome text.
TEST_F(OutMemoChecks, HeaderChecksOneTable) {
    const struct Case {
        const char* name;
        Change change;
        QList<bool> answers;
        QString expected;
    } cases[] = {
        {"a bill on the work date passes unasked", [](OutMemoSnapshot&) {}, {}, "pass"},
        {"a later date asks, Yes goes on",
         [](OutMemoSnapshot& s) { s.header.outDate = "2024-05-11"; },
         {true},
         "警告?出库日期 大于 系统日期2024-05-10，保存吗？ | pass"},
        {"a later date answered No",
         [](OutMemoSnapshot& s) { s.header.outDate = "2024-05-11"; },
         {false},
         "警告?出库日期 大于 系统日期2024-05-10，保存吗？ | No @eOut_Date"},
        {"repair order left unset asks",
         [](OutMemoSnapshot& s) { repairBill(s, "请选择..."); },
         {false},
         "警告?报修单号不存在或不正确，继续保存吗？ | No @eFix_No"},
        {"repair order unknown",
         [](OutMemoSnapshot& s) { repairBill(s, "202409999"); },
         {},
         "Warning 报修单号输入错误！ @eFix_No"},
        {"repair order of another unit",
         [](OutMemoSnapshot& s) { repairBill(s, "202401003"); },
         {},
         "Warning 报修单号输入错误！ @eFix_No"},
        {"repair order settled asks",
         [](OutMemoSnapshot& s) { repairBill(s, "202401002"); },
         {false},
         "警告?警告：此领料单保存后将不能再结算，因为其关联的报修单202401002已被结算，保存吗？ | No "
         "@eFix_No"},
        {"repair order open", [](OutMemoSnapshot& s) { repairBill(s, "202401001"); }, {}, "pass"},
        {"a modified repair bill is not asked about its order",
         [](OutMemoSnapshot& s) {
             // On an edited bill even an empty order number passes, whereas an unset number on a
             // new bill asks.
             repairBill(s, "");
             s.action = 'E';
         },
         {},
         "pass"},
        {"store empty",
         [](OutMemoSnapshot& s) { s.header.storeId.clear(); },
         {},
         "Info 仓库不能为空！ @eStorePos_ID"},
        {"store unknown",
         [](OutMemoSnapshot& s) { s.header.storeName.clear(); },
         {},
         "Error 仓库输入错误！ @eStorePos_ID"},
        {"payment mode unknown",
         [](OutMemoSnapshot& s) { s.header.amtModeName.clear(); },
         {},
         "Error 付款方式输入错误！ @eAmtMode_ID"},
        {"business type shown and unknown",
         [](OutMemoSnapshot& s) {
             s.shown.bizType = true;
             s.header.bizTypeId = "3";
         },
         {},
         "Error 业务类型输入错误！ @eoBizType_ID"},
        {"client type unknown",
         [](OutMemoSnapshot& s) { s.header.clientTypeId = "09"; },
         {},
         "Error 客户类别输入错误！ @eClientType_ID"},
        {"client unknown",
         [](OutMemoSnapshot& s) { s.header.clientId = "C1'"; },
         {},
         "Warning 客户输入错误！ @eClient_ID2"},
        {"client of another unit",
         [](OutMemoSnapshot& s) { s.header.clientId = "C9"; },
         {},
         "Warning 客户输入错误！ @eClient_ID2"},
        {"client of another type",
         [](OutMemoSnapshot& s) { s.header.clientTypeId = "02"; },
         {},
         "Warning 客户输入与客户类别不匹配！ @eClient_ID2"},
        {"card stopped",
         [](OutMemoSnapshot& s) {
             // C2's card has status N, so paying by card is refused as disabled, with focus on the
             // client.
             s.header.clientId = "C2";
             s.header.leaguerCard = "K2";
             s.header.amtModeId = "-1";
         },
         {},
         "Warning 此客户的会员卡已被禁用！在会员管理中可以对会员卡状态进行设置。 @eClient_ID2"},
        {"card holding 100, a new bill of 120",
         [](OutMemoSnapshot& s) {
             // Paying 120 by card against C1's 100 is refused and the message quotes the 100 left.
             s.header.amtModeId = "-1";
             s.header.shouldAmt = s.header.realAmt = "120";
         },
         {},
         "Warning 卡内余额不足！还剩100元 @eAmtMode_ID"},
        {"card holding 100, a new bill of 100",
         [](OutMemoSnapshot& s) { s.header.amtModeId = "-1"; },
         {},
         "pass"},
        {"a loaded card bill of 80 with 20 left, unchanged amount",
         [](OutMemoSnapshot& s) { loadedCardBill(s, "80"); },
         {},
         "pass"},
        {"the same bill raised to 130",
         [](OutMemoSnapshot& s) { loadedCardBill(s, "130"); },
         {},
         "Warning 卡内余额不足！还剩20元 @eAmtMode_ID"},
        {"a card the client does not hold has nothing on it",
         [](OutMemoSnapshot& s) {
             // K3 belongs to C3, not to C1, so no balance is found for C1 and the message quotes
             // 0.
             s.header.leaguerCard = "K3";
             s.header.amtModeId = "-1";
         },
         {},
         "Warning 卡内余额不足！还剩0元 @eAmtMode_ID"},
        {"destination store is the source",
         [](OutMemoSnapshot& s) {
             s.shown.destStore = true;
             s.header.destStoreId = "1";
         },
         {},
         "Warning 源仓库不能等于目的仓库！ @eStorePos_ID2"},
        {"no goods on the first row, scanner column shown",
         [](OutMemoSnapshot& s) {
             // Clearing the first row's goods puts the focus on grid cell [1,1].
             s.rows[0][iID].clear();
             s.shown.barNoColumn = true;
         },
         {},
         "Warning 请双击光标所在处选择商品！ @StringGrid1[1,1]"},
        {"no client",
         [](OutMemoSnapshot& s) {
             // Hiding the client control does not lift the rule: an empty client is still refused,
             // as Info.
             s.shown.client = false;
             s.header.clientId.clear();
         },
         {},
         "Info 客户不能为空！ @eClient_ID2"},
        {"quantity total 0 asks",
         [](OutMemoSnapshot& s) { s.header.numSum = "0"; },
         {false},
         "询问?数量合计为零，确实要保存吗？ | No @StringGrid1[1,8]"},
        {"no audit state",
         [](OutMemoSnapshot& s) { s.switches.needAudit = true; },
         {},
         "Info 请设置审核状态！ @eAudit_State"},
        {"negative change",
         [](OutMemoSnapshot& s) {
             s.shown.charge = true;
             s.header.change = "-5";
         },
         {},
         "Warning 找零金额不能为负数 @eAmt"},
        {"freight no number",
         [](OutMemoSnapshot& s) { s.header.trafficFee = "1a"; },
         {},
         "Warning 运费录入错误！ @eTraffic_Fee"},
        {"received differs from receivable asks",
         [](OutMemoSnapshot& s) { s.header.realAmt = "90"; },
         {false},
         "询问?应收金额与实收金额不相等，确实要保存吗？ | No @eOReal_Amt"},
        {"received differs, asked at the end instead",
         [](OutMemoSnapshot& s) {
             // With outSaveHint set, the differs question moves to CheckClosing, so the header
             // passes without asking.
             s.header.realAmt = "90";
             s.switches.outSaveHint = true;
         },
         {},
         "pass"},
    };
    for (const Case& c : cases) {
        OutMemoSnapshot s = bill();
        c.change(s);
        // The case name is streamed with the failure so a broken row can be found.
        EXPECT_EQ(outcome(CheckHeader, s, c.answers), c.expected.toStdString()) << c.name;
    }
}

// The range check's own box comes before the field's refusal.
TEST_F(OutMemoChecks, ReceivedBeyondTheLimitShowsBothBoxes) {
    // Message boxes are captured and answered OK, so the range check's own box can be read after
    // the call.
    ScriptedMessagesScope messages;
    messages.port.answer(ui::AnswerOk);
    OutMemoSnapshot s = bill();
    // This is 10^13, one more than the 13-nine limit quoted in the box, so the range box appears
    // first and then the field refusal follows.
    s.header.realAmt = "10000000000000";
    EXPECT_EQ(outcome(CheckHeader, s), "Warning 金额录入错误！ @eOReal_Amt");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "数字越界，数字不能大于9999999999999");
}

// What the checks fill in, also on a bill they let through.
TEST_F(OutMemoChecks, TheAutomaticPaymentModeAndTheDefaults) {
    // Each row gives the payment mode, receivable, received and the fixed-mode switch, and then
    // the mode CheckHeader leaves. Mode 1 with received 0 becomes 5; mode -1 with nothing received
    // becomes 5; mode 1 with 60 of 100 received becomes 0; mode 0 paid in full becomes 1; mode 5
    // overpaid at 120 becomes 1; mode -1 paid in full stays -1; "1,000" paid in full keeps mode 3;
    // with the switch set, mode 0 stays 0.
    const struct {
        QString mode, should, received;
        bool fixedMode;
        QString expected;
    } cases[] = {
        {"1", "100", "0", false, "5"},       {"-1", "100", "", false, "5"},
        {"1", "100", "60", false, "0"},      {"0", "100", "100", false, "1"},
        {"5", "100", "120", false, "1"},     {"-1", "100", "100", false, "-1"},
        {"3", "1,000", "1,000", false, "3"}, {"0", "100", "100", true, "0"},
    };
    for (const auto& c : cases) {
        OutMemoSnapshot s = bill();
        s.shown.realAmt = false;
        s.switches.outNotAutoAmtMode = c.fixedMode;
        s.header.amtModeId = c.mode;
        s.header.shouldAmt = c.should;
        s.header.realAmt = c.received;
        // No hooks are given and the result is ignored; only the mode CheckHeader writes back is
        // compared.
        CheckHeader(s, {});
        EXPECT_EQ(s.header.amtModeId, c.expected) << c.mode.toStdString() << " " << c.received.toStdString();
    }

    // On a passing bill the checks clear both placeholders, drop the thousands separator from the
    // received amount, turn an empty freight and a "-" point into 0, and fill business type 2,
    // audit date 1900-01-01 and the operator's name.
    OutMemoSnapshot s = bill();
    s.header.fixNo = s.header.carNo = "请选择...";
    s.header.realAmt = "1,234.5";
    s.header.shouldAmt = "1234.5";
    s.header.trafficFee = "";
    s.header.points[2] = "-";
    EXPECT_EQ(outcome(CheckHeader, s), "pass");
    EXPECT_EQ(QStringList({s.header.fixNo, s.header.carNo, s.header.realAmt, s.header.trafficFee,
                           s.header.points[2], s.header.bizTypeId, s.header.auditDate, s.header.outName})
                  .join('|'),
              "||1234.5|0|0|2|1900-01-01|操作员");
}

// A client type that is not shown is taken from the client.
TEST_F(OutMemoChecks, AHiddenClientTypeComesFromTheClient) {
    // Type "02" is replaced with C1's type "01", and no type-mismatch refusal follows.
    OutMemoSnapshot s = bill();
    s.shown.clientType = false;
    s.header.clientTypeId = "02";
    EXPECT_EQ(outcome(CheckHeader, s), "pass");
    EXPECT_EQ(s.header.clientTypeId, "01");
}

// In the concise interface the typed client is made sure to exist at the
// step before the client is required, and the goods hook runs there.
TEST_F(OutMemoChecks, TheConciseInterfaceMakesSureOfTheTypedClient) {
    // Typing "张三" resolves to C1. An empty name with clients listed is refused at mClient_Name. An
    // empty name with clients hidden yields some client id other than C1.
    const struct {
        QString typed;
        bool hideClients;
        QString expected;
    } cases[] = {{"张三", false, "C1"}, {"", false, ""}, {"", true, "new"}};
    for (const auto& c : cases) {
        OutMemoSnapshot s = bill();
        s.switches.concise = true;
        s.switches.hideClients = c.hideClients;
        s.shown.client = false;
        s.shown.clientName = true;
        s.header.clientId.clear();
        s.header.clientName = c.typed;
        int goodsAdds = 0;
        CheckHooks hooks;
        // Each case, the refused one included, expects exactly one call of the goods hook.
        hooks.quickAddGoods = [&](OutMemoSnapshot&) { ++goodsAdds; };
        const CheckResult r = CheckHeader(s, hooks);
        EXPECT_EQ(goodsAdds, 1);
        if (c.expected.isEmpty()) {
            EXPECT_EQ(r.message, "客户不能为空！");
            EXPECT_EQ(r.focus.control, "mClient_Name");
        } else {
            EXPECT_TRUE(r.passed()) << r.message.toStdString();
            if (c.expected == "new")
                EXPECT_FALSE(s.header.clientId.isEmpty() || s.header.clientId == "C1");
            else
                EXPECT_EQ(s.header.clientId, c.expected);
        }
    }
    // Once all three cases have run, exactly one client bears this name.
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aClient where Client_Name='普通个人客户'"), "1");
}

// CheckClosing cases, each on a fresh bill() with its answers, compared like the header table.
TEST_F(OutMemoChecks, ClosingQuestionsAndOtherPaymentModes) {
    const struct {
        const char* name;
        Change change;
        QList<bool> answers;
        QString expected;
    } cases[] = {
        {"nothing to ask", [](OutMemoSnapshot&) {}, {}, "pass"},
        {"owed amount asks",
         [](OutMemoSnapshot& s) {
             // Owing 20 with 80 received asks, and a No gives an empty focus control, hence the
             // bare "@".
             s.switches.outSaveHint = true;
             s.header.oweAmt = "20";
             s.header.realAmt = "80";
         },
         {false},
         "询问?欠款：20，已收：80，确实要保存吗？ | No @"},
        {"settled asks",
         [](OutMemoSnapshot& s) {
             // A zero debt asks whether the bill is settled; Yes passes.
             s.switches.outSaveHint = true;
             s.header.oweAmt = "0";
         },
         {true},
         "询问?帐已结清，确实要保存吗？ | pass"},
        {"finance enters the amounts",
         [](OutMemoSnapshot& s) { s.switches.outSaveHint = s.switches.accDefAmt = true; },
         {},
         "pass"},
        {"other modes without a first row",
         [](OutMemoSnapshot& s) { s.shown.amtModeGrid = true; },
         {},
         "Warning 第一行必须输入！ @StringGridAmtMode[1,1]"},
        {"other modes within the received amount",
         [](OutMemoSnapshot& s) {
             // This passes although 60+90 would exceed 100, so the last row, which has an amount
             // but no mode, is not summed.
             s.shown.amtModeGrid = true;
             s.amtModeRows = {
                 {"", "银行卡", "2", "60", ""}, {"", "支票", "3", "", ""}, {"", "", "", "90", ""}};
         },
         {},
         "pass"},
        {"other modes beyond the received amount",
         [](OutMemoSnapshot& s) {
             s.shown.amtModeGrid = true;
             // 60+40.5 = 100.50 exceeds the bill's 100, and the focus lands on the amount cell of
             // row 2.
             s.amtModeRows = {{"", "银行卡", "2", "60", ""}, {"", "支票", "3", "40.5", ""}};
         },
         {},
         "Warning 其它付款方式的实收总额(100.50)不能大于整个单据的实收总额(100)！ @StringGridAmtMode[2,3]"},
        {"a long remark",
         [](OutMemoSnapshot& s) {
             s.shown.amtModeGrid = true;
             // 51 characters are refused under a stated limit of 100, so each of these characters
             // counts for more than one.
             s.amtModeRows = {{"", "银行卡", "2", "60", QString(51, QChar(u'备'))}};
         },
         {},
         "Warning 备注超长，最长100位！ @StringGridAmtMode[1,4]"},
    };
    for (const auto& c : cases) {
        OutMemoSnapshot s = bill();
        c.change(s);
        EXPECT_EQ(outcome(CheckClosing, s, c.answers), c.expected.toStdString()) << c.name;
    }
}

// What a save adds to the card's spending: the card part now less the card
// part the bill carried when it was loaded.
TEST(OutMemoCardPart, ChangesOfThePaymentMode) {
    // From loaded mode and amount to current mode and amount, with what the save adds to the
    // card's spending. Card 80 to cash gives -80; cash to card 80 gives 80; card 80 to card 130
    // gives 50; unchanged gives 0; a bill without a loaded mode gives the full 120.
    const struct {
        QString loadedMode;
        double loaded;
        QString mode;
        double now;
        double raised;
    } cases[] = {{"-1", 80, "1", 80, -80},
                 {"1", 80, "-1", 80, 80},
                 {"-1", 80, "-1", 130, 50},
                 {"-1", 80, "-1", 80, 0},
                 {"", 0, "-1", 120, 120}};
    for (const auto& c : cases)
        EXPECT_EQ(CardPart(c.mode, c.now) - CardPart(c.loadedMode, c.loaded), c.raised)
            << c.loadedMode.toStdString() << "->" << c.mode.toStdString();
}

} // namespace

namespace {

// The header, line and stock passes' look-ups, the batch picker a short
// batch opens and the modification log the save runs.
TEST(OutMemoChecksSql, OnSqlServerTheLookUpsAreTheSame) {
    // The statements are built as SQL Server text, each with a quote in its inputs so the golden
    // files show how quotes are escaped.
    TempWorkstation ws;
    SqlServerTexts texts;
    TSysPara.Need_InAudit = "Y";
    TSysPara.DigitNumOfNum = "2";
    // The operator, computer name and server date are changed globally for the texts, so they are
    // saved here and put back at the end.
    const TsOperatorRecord oldOperator = TsOperator;
    const QString oldComputer = TrSetup.ComputerName;
    const QString oldServerDate = TMVars::state().ServerDateText;
    TsOperator.Operator_Name = "O'Neil";
    TrSetup.ComputerName = "till-1";
    TMVars::state().ServerDateText = "2024-05-10";
    // The clock is pinned so that time-stamped statements, such as the modification log, come out
    // the same on every run.
    const FixedClock clock{QDateTime(QDate(2024, 5, 10), QTime(9, 8, 7))};
    const QString stockSum = QStringLiteral("sum(In_Num-Out_Num)");
    ExpectGoldenFiles(
        "sales/outmemo-checks",
        {{"repair-order-state", BuildRepairOrderStateSql("2024'01")},
         {"client-type-count", BuildClientTypeCountSql("0'1")},
         {"client-type-of-client", BuildClientTypeOfClientSql("C'1", "0'1")},
         {"client-card", BuildClientCardSql("C'1", "K'1")},
         {"line-client-sold", BuildClientGoodsOutSql("C'1", "M'1", false)},
         {"line-client-returned", BuildClientGoodsOutSql("C'1", "M'1", true)},
         {"line-invoiced", BuildInvoicedNumSql("XS'1", "7")},
         {"line-store-count", BuildStoreCountSql("1'")},
         {"line-cost-price", BuildCostPriceSql("M'1")},
         {"stock-of-store", TDBVar::BuildStockSql(stockSum, "M'1", "1'", {}, {})},
         {"stock-of-batch", TDBVar::BuildStockSql(stockSum, "M'1", "1'", "B'1", {})},
         {"stock-of-lot", TDBVar::BuildLotRemainSql("3", "RK'1")},
         {"stock-held", TDBVar::BuildHeldNumSql("M'1", "1'", "YL'1", "预留单号")},
         {"stock-other-batch-picker",
          codes::BuildStockBatchSql(BuildBatchPickerWhere({.storeId = QString("1'"),
                                                           .passedOnly = false,
                                                           .clientId = {},
                                                           .where = BuildOtherBatchWhere("M'1", "B'1")}),
                                    {})
              .sql},
         {"modification-log",
          ModificationLogStatements("XS'1", {"出库日期2024-05-09->2024-05-10", "阿莫西林数量2->3"})
              .join('\n')}});
    TsOperator = oldOperator;
    TrSetup.ComputerName = oldComputer;
    TMVars::state().ServerDateText = oldServerDate;
}

} // namespace
