// The checks before a sales paper is saved: one table over a quotation that
// passes, each case changing one thing and showing the boxes, the questions
// asked and the refusal with its focus; the contract's own table (its order,
// the buyer, the delivery dates and the stock question); the reservation
// slip's (its store, the issued quantities, the stock less what other
// slips hold); the values a passing run normalises; the client look-ups
// and the concise interface's quick-adds on a real database, where a found
// goods keeps its catalogue row until the save; the slip's stock and holds
// as the database counts them.

#include "sales/PaperEntry/PaperEntryChecks.h"
#include "../../documents/DocumentsFixture.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "platform/db/SqlText.h"
#include "sales/PaperEntry/PaperEntryChecksSql.h"
#include "support/FixedClock.h"

#include <QDateTime>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

namespace paper_checks_test {

using namespace salesdoc;

using Cells = QList<std::pair<Role, QString>>;

// Writes each pair into the given row in list order, so a role named twice ends with its last
// text. Roles not named keep what the row already held, which lets a caller patch one cell of a
// filled line or blank a line by passing empty texts.
void setLine(PaperSnapshot& s, int row, const Cells& cells) {
    for (const auto& [role, text] : cells)
        s.setCell(role, row, text);
}

// A new quotation (or contract, or slip for store "1" held 7 days) of two
// lines on the work date, client "C1" of type "01", fifteen lines of the
// grid as the form holds them.
PaperSnapshot quotation(Kind kind = Kind::Quotation) {
    // Every field is set so that the paper passes all checks under fakeHooks, and each table case
    // then changes exactly one thing.
    PaperSnapshot s;
    s.kind = kind;
    s.workDate = "2024-05-10";
    s.operatorName = "操作员";
    s.unitId = "U1";
    s.switches.productKind = '1';
    s.switches.goodsWord = "商品";
    s.switches.agioWord = "折扣";
    s.switches.originWord = "产 地";
    s.shown.clientType = s.shown.client = true;
    PaperCheckHeader& h = s.header;
    h.date = "2024-05-10";
    // The number depends on the kind. For a slip it is the number that fakeHooks' held hook leaves
    // out, so a modified slip sees 2 of M1 held by others instead of 3.
    h.no = kind == Kind::Contract ? "HT240001" : kind == Kind::Hold ? "YL2405100001" : "BJ2405100001";
    h.clientTypeId = "01";
    h.clientId = "C1";
    h.bizTypeId = "2";
    h.bizTypeName = "零售";
    // These totals agree with the lines below: the quantities are 2 + 1 = 3, and the amounts are
    // 20 (10 × 2 at discount 1.0) plus 4.5 (5 × 0.9 for one).
    h.numSum = "3";
    h.sumAmt = "24.50";
    h.duty = "张经理";
    // Only a slip reads the store, its name and the hold days. An empty storeName is read as a
    // store not found, and that gives the "仓库输入错误" refusal.
    h.storeId = "1";
    h.storeName = "主仓库";
    h.holdDays = "7";
    // Fifteen rows, each ColumnCount(kind) empty cells wide. The lines are filled from row 1, so
    // row 0 and rows 3 to 14 stay empty unless a case fills them.
    for (int row = 0; row < 15; ++row)
        s.rows << QStringList(ColumnCount(s.kind));
    // Store 1 has 5 of M1, so 2 is in stock for a contract. On a new slip, 3 are held elsewhere,
    // which leaves exactly the 2 this line reserves.
    setLine(s, 1,
            {{Role::Material_ID, "M1"},
             {Role::Material_Name, "阿莫西林"},
             {Role::Material_Pattern, "0.25g"},
             {Role::Num, "2"},
             {Role::Retail_Price, "10"},
             {Role::Out_Agio, "1.0"},
             {Role::UnitPrice, "10"},
             {Role::Amt, "20"}});
    // Store 1 has 3 of M2 and none are held, so 1 passes. The contract cases raise this quantity
    // to 3, 3.5 and 4 to find the edge.
    setLine(s, 2,
            {{Role::Material_ID, "M2"},
             {Role::Material_Name, "板蓝根"},
             {Role::Material_Pattern, "10g"},
             {Role::Num, "1"},
             {Role::Retail_Price, "5"},
             {Role::Out_Agio, "0.9"},
             {Role::UnitPrice, "4.5"},
             {Role::Amt, "4.5"}});
    return s;
}

// Client types "01" and "02"; client "C1" of type "01" in unit "U1". Store
// "1" (and all stores) holds 5 of M1, 3 of M2 and 1 of M3; other slips hold
// 3 of M1 there (2 when slip YL2405100001 is left out) and 0.7 of M3.
// Store "2" holds 4 of M1, of which other slips hold 5 (an outbound bill
// took what they held), and -1 of M2.
PaperCheckHooks fakeHooks() {
    PaperCheckHooks hooks;
    // Returns the count the checks compare: 1 for "01" or "02" and 0 otherwise. The cases use "09"
    // as the unknown type.
    hooks.clientTypeCount = [](const QString& type) { return int(type == "01" || type == "02"); };
    // Only the triple C1/01/U1 counts as 1. Changing the type to "02" or the unit to "U2" each
    // gives 0 and the client-mismatch refusal.
    hooks.clientCount = [](const QString& client, const QString& type, const QString& unit) {
        return int(client == "C1" && type == "01" && unit == "U1");
    };
    // Any id not listed gets "0". A service line such as fw001 would therefore look short of stock
    // if the checks asked about it, and the service cases rely on this.
    hooks.stock = [](const QString& id, const QString& store) {
        if (store == "2")
            return id == "M1" ? "4" : id == "M2" ? "-1" : "0";
        return id == "M1" ? "5" : id == "M2" ? "3" : id == "M3" ? "1" : "0";
    };
    // leftOut is the slip number the checks exclude, and only M1 in store 1 reacts to it: 3 held
    // by all slips, or 2 when YL2405100001 is left out. In store 2, 5 held against a stock of 4
    // leaves less than nothing.
    hooks.held = [](const QString& id, const QString& store, const QString& leftOut) {
        if (store == "2")
            return id == "M1" ? "5" : "0";
        if (id == "M1")
            return leftOut == "YL2405100001" ? "2" : "3";
        return id == "M3" ? "0.7" : "0";
    };
    return hooks;
}

// An empty focus adds nothing. Any other focus adds " @" and the focus, which the checks give
// either as a control name or as "StringGrid1:row:column name".
QString focusOf(const PaperCheckResult& r) {
    return r.focus.isEmpty() ? QString() : " @" + r.focus;
}

// The boxes the checks show themselves (a number beyond the limit, a
// number cell that is none), each answered OK and noted.
class NotingPort final : public ui::MessagePort {
  public:
    // Installs itself as the global message port and keeps the port it replaced; the destructor
    // puts that one back. Boxes reach this port only while the object lives.
    NotingPort() : previous_(&ui::messages()) { ui::setMessages(this); }
    ~NotingPort() override { ui::setMessages(previous_); }
    // The caption is dropped. Each box is noted in brackets as its kind and text, so a box the
    // checks show themselves reads apart from the hook events in outcome. Every box is answered
    // AnswerOk.
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        // Indexed by the box kind's value: 0 is Error, 1 is Info and 2 is Warning. A value of 3 or
        // more is written as "?".
        static const char* kinds[] = {"Error", "Info", "Warning"};
        noted << QStringLiteral("[") + (int(kind) < 3 ? kinds[int(kind)] : "?") + (" " + text) + "]";
        return ui::AnswerOk;
    }
    // Returns fixed values and notes nothing, so a call to either of these two leaves no trace in
    // an outcome string.
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 3; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
    QStringList noted;

  private:
    ui::MessagePort* previous_;
};

using Change = std::function<void(PaperSnapshot&)>;

// One change to a paper that passes, the answers to its questions and what
// the checks then show.
struct CheckCase {
    const char* name;
    Change change;
    // Consumed front to back, one answer per question the checks ask. Once the list is empty,
    // every further question gets No.
    QList<bool> answers;
    QString expected;
};

// Each test gets a fresh fixture, so the port member is installed before the test body runs and
// removed after it.
class PaperEntryChecks : public testing::Test {
  protected:
    // The boxes shown, the questions asked and the quick-adds called, each
    // question answered from the list (No when it runs out), then the
    // result.
    std::string outcome(PaperSnapshot& s, QList<bool> answers = {}) {
        // The boxes shown through the port and the events the hooks note go into one list, so the
        // outcome shows them in the order they happened. Clearing it first drops anything a
        // previous call left.
        QStringList& events = port.noted;
        events.clear();
        PaperCheckHooks hooks = fakeHooks();
        // Captures this call's copy of answers by reference, and takeFirst consumes it, so a
        // second question gets the second answer. Questions of kind Warning are noted with "警告?"
        // and all others with "询问?".
        hooks.ask = [&](const PaperCheckResult& question) {
            events << (question.question == PaperQuestion::Warning ? "警告?" : "询问?") + question.message;
            return !answers.isEmpty() && answers.takeFirst();
        };
        // Notes the type and name asked for. It returns "K" plus the name, or an empty id when the
        // name is blank after trimming; that empty id is what leads the blank-name cases to the
        // "不能为空" refusal.
        hooks.ensureClient = [&](const QString& type, const QString& name) {
            events << "client(" + type + "," + name + ")";
            return name.trimmed().isEmpty() ? QString() : "K" + name;
        };
        // Only notes that goods creation was called. The snapshot is left untouched, so typed
        // lines keep their codes.
        hooks.createMissingGoods = [&](PaperSnapshot&) { events << "goods"; };
        const PaperCheckResult r = CheckPaper(s, hooks);
        // Uses the same order as the port's kinds: r.box 0, 1 and 2 name Error, Info and Warning.
        static const char* boxes[] = {"Error", "Info", "Warning"};
        // A refusal with an empty message is a question answered No, and it is written as "No".
        // Any other refusal gives its box kind and message. Both forms end with the focus.
        if (r.passed())
            events << "pass";
        else
            events << (r.message.isEmpty() ? QStringLiteral("No") : boxes[int(r.box)] + (" " + r.message)) +
                          focusOf(r);
        return events.join(" | ").toStdString();
    }

    // Each case on a fresh paper of that kind.
    template <std::size_t N> void expectTable(Kind kind, const CheckCase (&cases)[N]) {
        // Each case starts from a fresh paper of the given kind, so no change carries into the
        // next case. SCOPED_TRACE puts the case name into any failure.
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(c.name);
            PaperSnapshot s = quotation(kind);
            c.change(s);
            EXPECT_EQ(outcome(s, c.answers), c.expected.toStdString());
        }
    }

    NotingPort port;
};

// Switches to the concise interface, where the client is typed by name: the id is cleared and the
// name box shown. A run then calls ensureClient with type 01 and name 张三, then createMissingGoods,
// before the later checks.
void concise(PaperSnapshot& s) {
    s.switches.concise = true;
    s.shown.client = false;
    s.shown.clientName = true;
    s.header.clientId.clear();
    s.header.clientName = "张三";
}

// Line 5 repeats line 2's goods.
void repeatOnLineFive(PaperSnapshot& s) {
    setLine(s, 5, {{Role::Material_ID, "M2"}, {Role::Material_Name, "板蓝根"}, {Role::Num, "2"}});
}

// Slicing this string places each length one character on either side of a byte limit: left(60) is
// 120 bytes, left(51) is 102 and left(31) is 62.
const QString sixtyOneChars = QString(61, QChar(0x836F)); // 122 GBK bytes

// The numbered comments inside the table give the order the checks run in. Within each number, the
// cases show which fault is found first.
TEST_F(PaperEntryChecks, EachCheckInItsOrder) {
    const CheckCase cases[] = {
        {"a quotation on the work date passes unasked", [](PaperSnapshot&) {}, {}, "pass"},
        // 1: the date
        {"a later date asks, Yes goes on",
         [](PaperSnapshot& s) { s.header.date = "2024-05-11"; },
         {true},
         "警告?报价日期 大于 系统日期2024-05-10，保存吗？ | pass"},
        {"a later date answered No",
         [](PaperSnapshot& s) { s.header.date = "2024-05-11"; },
         {false},
         "警告?报价日期 大于 系统日期2024-05-10，保存吗？ | No @ePrice_Date"},
        {"a contract's date and number carry its labels",
         [](PaperSnapshot& s) {
             // Only the kind is switched on a paper built as a quotation. The date question and
             // the number refusal therefore carry the contract's labels and its ePact_No focus.
             s.kind = Kind::Contract;
             s.header.date = "2024-06-01";
             // Answering Yes to the date question lets the run go on to the empty number.
             s.header.no.clear();
         },
         {true},
         "警告?签订日期 大于 系统日期2024-05-10，保存吗？ | Info 合同编号不能为空！ @ePact_No"},
        // 2: client type and number given
        {"client type empty",
         [](PaperSnapshot& s) { s.header.clientTypeId = " "; },
         {},
         "Info 客户类别不能为空！ @eClientType_ID"},
        {"client type and client hidden and empty",
         [](PaperSnapshot& s) {
             // Hidden fields are skipped, so the empty client type does not refuse.
             s.shown.clientType = s.shown.client = false;
             s.header.clientTypeId.clear();
         },
         {},
         "pass"},
        {"number empty",
         [](PaperSnapshot& s) { s.header.no.clear(); },
         {},
         "Info 报价单号不能为空！ @ePrice_No"},
        // 3, 4: client type known, client of that type
        {"client type unknown",
         [](PaperSnapshot& s) { s.header.clientTypeId = "09"; },
         {},
         "Error 客户类别输入错误！ @eClientType_ID"},
        {"client of another type",
         [](PaperSnapshot& s) { s.header.clientTypeId = "02"; },
         {},
         "Warning 客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        {"client of another unit",
         [](PaperSnapshot& s) { s.unitId = "U2"; },
         {},
         "Warning 客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        // 5: business type
        {"business type shown and empty",
         [](PaperSnapshot& s) {
             // The business type is checked only when it is shown.
             s.shown.bizType = true;
             s.header.bizTypeId.clear();
         },
         {},
         "Info 业务类型不能为空！ @eoBizType_ID"},
        {"business type shown and unknown",
         [](PaperSnapshot& s) {
             // With the id kept but no name found, the refusal is "输入错误" rather than the
             // empty-field one.
             s.shown.bizType = true;
             s.header.bizTypeName.clear();
         },
         {},
         "Error 业务类型输入错误！ @eoBizType_ID"},
        // 6: the first line
        {"first line without goods",
         [](PaperSnapshot& s) { s.setCell(Role::Material_ID, 1, " "); },
         {},
         "Warning 请双击光标所在处选择商品！ @StringGrid1:1:colMaterial_ID"},
        {"first line without goods, scanning: the code column",
         [](PaperSnapshot& s) {
             // With scanning on, the focus goes to the bar-code column instead of the goods code.
             s.switches.scanBar = true;
             s.setCell(Role::Material_ID, 1, "");
         },
         {},
         "Warning 请双击光标所在处选择商品！ @StringGrid1:1:colBar_No"},
        {"concise: first line without a name, nothing made",
         [](PaperSnapshot& s) {
             // In concise mode the first line is judged by its name. The refusal comes before
             // either hook is called, so no client or goods event is noted.
             concise(s);
             s.setCell(Role::Material_Name, 1, "");
         },
         {},
         "Warning 第一行必须输入商品！ @StringGrid1:1:colMaterial_Name"},
        {"concise: the client by type and name, then the goods",
         concise,
         {},
         "client(01,张三) | goods | pass"},
        {"concise, clients hidden: the walk-in client",
         [](PaperSnapshot& s) {
             // With clients hidden and no name typed, ensureClient is still called, with type 01
             // and the walk-in name shown in the expected text.
             concise(s);
             s.switches.hideClients = true;
             s.shown.clientName = s.shown.clientType = false;
             s.header.clientName.clear();
         },
         {},
         "client(01,普通个人客户) | goods | pass"},
        // 7: the client
        {"client empty",
         [](PaperSnapshot& s) { s.header.clientId.clear(); },
         {},
         "Info 客户不能为空！ @eClient_ID2"},
        {"concise: no client name",
         [](PaperSnapshot& s) {
             // A name of one space reaches ensureClient as it is. The empty id that comes back
             // refuses at the name box.
             concise(s);
             s.header.clientName = " ";
         },
         {},
         "client(01, ) | goods | Info 客户不能为空！ @mClient_Name"},
        // 8: the quantity total
        {"quantity total 0, Yes",
         [](PaperSnapshot& s) { s.header.numSum = "0"; },
         {true},
         "询问?数量合计为零，确实要保存吗？ | pass"},
        {"quantity total 0, No: to line 1's quantity",
         [](PaperSnapshot& s) { s.header.numSum = ""; },
         {false},
         "询问?数量合计为零，确实要保存吗？ | No @StringGrid1:1:colPrice_Num"},
        // 10: the lines
        {"quantity beyond the limit",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 2, "12345678901234"); },
         {},
         "[Error 数字越界，数字不能大于9999999999999] | Warning 数量录入错误！ @StringGrid1:2:colPrice_Num"},
        {"unit price no number, after a good quantity",
         [](PaperSnapshot& s) { s.setCell(Role::UnitPrice, 2, "4.5.1"); },
         {},
         "Warning 单价录入错误！ @StringGrid1:2:colUnitPrice"},
        {"reference price beyond the limit",
         [](PaperSnapshot& s) { s.setCell(Role::Retail_Price, 2, "-99999999999999"); },
         {},
         "[Error 数字越界，数字不能大于9999999999999] | Warning 价格录入错误！ "
         "@StringGrid1:2:colRetail_Price"},
        {"discount 0",
         [](PaperSnapshot& s) { s.setCell(Role::Out_Agio, 2, "0"); },
         {},
         "Warning 折扣值必须>0！示例：0.88表示打八八折。 @StringGrid1:2:colOut_Agio"},
        {"discount below 0",
         [](PaperSnapshot& s) { s.setCell(Role::Out_Agio, 1, "-0.5"); },
         {},
         "Warning 折扣值必须>0！示例：0.88表示打八八折。 @StringGrid1:1:colOut_Agio"},
        {"discount above 1 accepted",
         [](PaperSnapshot& s) { s.setCell(Role::Out_Agio, 2, "1.25"); },
         {},
         "pass"},
        {"an amount that is no number is saved as 0 after a warning",
         [](PaperSnapshot& s) { s.setCell(Role::Amt, 2, "4,5x"); },
         {},
         "[Warning 录入错误： 4,5x 不是有效的数字格式，该值将以0进行保存] | pass"},
        {"a blank-name line is ignored, whatever it holds",
         [](PaperSnapshot& s) {
             setLine(s, 3,
                     {{Role::Material_ID, "M1"},
                      {Role::Material_Name, " "},
                      {Role::Num, "99999999999999"},
                      {Role::Out_Agio, "0"},
                      {Role::Row_Remark, sixtyOneChars}});
             // The remark column is shown, so the remark's length would count if the line were
             // checked at all.
             s.shown.remarkColumn = true;
         },
         {},
         "pass"},
        {"concise: name over 120 bytes",
         [](PaperSnapshot& s) {
             concise(s);
             // At 122 bytes the name is two bytes over the 120-byte limit. This check runs after
             // the client and goods hooks.
             s.setCell(Role::Material_Name, 2, sixtyOneChars);
         },
         {},
         "client(01,张三) | goods | Warning 商品名称超长，最长120位！ @StringGrid1:2:colMaterial_Name"},
        {"concise: name of 120 bytes, spaces around",
         [](PaperSnapshot& s) {
             concise(s);
             // Sixty characters make exactly 120 bytes. The spaces around them are not counted, so
             // the name passes.
             s.setCell(Role::Material_Name, 2, " " + sixtyOneChars.left(60) + " ");
         },
         {},
         "client(01,张三) | goods | pass"},
        {"concise: unit over 12 bytes",
         [](PaperSnapshot& s) {
             concise(s);
             // Seven two-byte characters make 14 bytes, two over the unit's 12.
             s.setCell(Role::MaterialUnit_Name, 2, "公斤公斤公斤公");
         },
         {},
         "client(01,张三) | goods | Warning 单位超长，最长12位！ @StringGrid1:2:colMaterialUnit_Name"},
        {"concise: model over 60 bytes",
         [](PaperSnapshot& s) {
             concise(s);
             // 61 one-byte characters, one over the model's 60.
             s.setCell(Role::Material_Pattern, 2, QString(61, 'x'));
         },
         {},
         "client(01,张三) | goods | Warning 规格超长，最长60位！ @StringGrid1:2:colMaterial_Pattern"},
        {"concise: origin over 60 bytes",
         [](PaperSnapshot& s) {
             concise(s);
             // 31 two-byte characters make 62 bytes. The message uses the configured origin word
             // "产 地".
             s.setCell(Role::Create_Addr, 2, sixtyOneChars.left(31));
         },
         {},
         "client(01,张三) | goods | Warning 产 地超长，最长60位！ @StringGrid1:2:colCreate_Addr"},
        {"standard: typed lengths not checked",
         [](PaperSnapshot& s) { s.setCell(Role::Material_Name, 2, sixtyOneChars); },
         {},
         "pass"},
        {"remark over 100 bytes when shown",
         [](PaperSnapshot& s) {
             s.shown.remarkColumn = true;
             // 51 two-byte characters make 102 bytes, over 100. The next case shows the same
             // remark passing when the column is hidden.
             s.setCell(Role::Row_Remark, 2, sixtyOneChars.left(51));
         },
         {},
         "Warning 备注超长，最长100位！ @StringGrid1:2:colRow_Remark"},
        {"remark over 100 bytes when hidden",
         [](PaperSnapshot& s) { s.setCell(Role::Row_Remark, 2, sixtyOneChars.left(51)); },
         {},
         "pass"},
        {"the same goods on lines 2 and 5, new: the cursor to line 5",
         repeatOnLineFive,
         {},
         "Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 @StringGrid1:5:colMaterial_ID"},
        {"the same goods, modify: the cursor to line 2",
         [](PaperSnapshot& s) {
             repeatOnLineFive(s);
             // Action 'E' marks the paper as modified. The duplicate refusal then focuses the
             // earlier line, 2, where a new paper focuses the later one, 5.
             s.action = 'E';
         },
         {},
         "Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 @StringGrid1:2:colMaterial_ID"},
        {"the same goods, concise: the name column",
         [](PaperSnapshot& s) {
             repeatOnLineFive(s);
             concise(s);
         },
         {},
         "client(01,张三) | goods | Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 "
         "@StringGrid1:5:colMaterial_Name"},
        {"the same goods on a line without a name",
         [](PaperSnapshot& s) {
             repeatOnLineFive(s);
             s.setCell(Role::Material_Name, 5, "");
         },
         {},
         "pass"},
        {"line 2's duplicate comes before line 5's own refusal",
         [](PaperSnapshot& s) {
             repeatOnLineFive(s);
             s.setCell(Role::Out_Agio, 5, "0");
         },
         {},
         "Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 @StringGrid1:5:colMaterial_ID"},
    };
    expectTable(Kind::Quotation, cases);
}

// The contract asks for its number after the buyer, completes the delivery
// dates and, last, asks about every line short of stock.
TEST_F(PaperEntryChecks, TheContractsChecksInTheirOrder) {
    // Every date refusal shows TMVars::DateErrorText in an Error box, whatever was typed.
    const QString dateError = "Error " + TMVars::DateErrorText;
    const CheckCase cases[] = {
        {"a contract whose lines are in stock passes unasked", [](PaperSnapshot&) {}, {}, "pass"},
        {"a later signing date, Yes",
         [](PaperSnapshot& s) { s.header.date = "2024-05-11"; },
         {true},
         "警告?签订日期 大于 系统日期2024-05-10，保存吗？ | pass"},
        {"a later signing date, No",
         [](PaperSnapshot& s) { s.header.date = "2024-05-11"; },
         {false},
         "警告?签订日期 大于 系统日期2024-05-10，保存吗？ | No @ePact_Date"},
        {"client type empty comes before the number",
         [](PaperSnapshot& s) {
             // Both are empty, and the client type is reported. So a contract checks its client
             // type before its number.
             s.header.clientTypeId.clear();
             s.header.no.clear();
         },
         {},
         "Info 客户类别不能为空！ @eClientType_ID"},
        {"client type unknown comes before the number",
         [](PaperSnapshot& s) {
             s.header.clientTypeId = "09";
             s.header.no.clear();
         },
         {},
         "Error 客户类别输入错误！ @eClientType_ID"},
        {"buyer of another type",
         [](PaperSnapshot& s) { s.header.clientTypeId = "02"; },
         {},
         "Warning 客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        {"buyer of another unit",
         [](PaperSnapshot& s) { s.unitId = "U2"; },
         {},
         "Warning 客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        {"no buyer and no number (client numbering refused the buyer): the buyer",
         [](PaperSnapshot& s) {
             // With neither buyer nor number, the buyer is reported, under the contract's word 需方.
             s.header.clientId.clear();
             s.header.no.clear();
         },
         {},
         "Info 需方不能为空！ @eClient_ID2"},
        {"concise: no buyer name",
         [](PaperSnapshot& s) {
             concise(s);
             // ensureClient gets the one-space name and returns an empty id, which gives the buyer
             // refusal at the name box.
             s.header.clientName = " ";
         },
         {},
         "client(01, ) | goods | Info 需方不能为空！ @mClient_Name"},
        {"a buyer and no number",
         [](PaperSnapshot& s) { s.header.no = " "; },
         {},
         "Info 合同编号不能为空！ @ePact_No"},
        {"quantity total 0, No: line 1's quantity",
         [](PaperSnapshot& s) { s.header.numSum = "0"; },
         {false},
         "询问?数量合计为零，确实要保存吗？ | No @StringGrid1:1:colPact_Num"},
        {"quantity beyond the limit",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 2, "12345678901234"); },
         {},
         "[Error 数字越界，数字不能大于9999999999999] | Warning 数量录入错误！ @StringGrid1:2:colPact_Num"},
        {"discount 0",
         [](PaperSnapshot& s) { s.setCell(Role::Out_Agio, 2, "0"); },
         {},
         "Warning 折扣值必须>0！示例：0.88表示打八八折。 @StringGrid1:2:colOut_Agio"},
        {"delivery date of month 13",
         [](PaperSnapshot& s) { s.setCell(Role::Deliver_Date, 2, "20241305"); },
         {},
         dateError + " @StringGrid1:2:colDeliver_Date"},
        {"delivery date with an eleventh character",
         [](PaperSnapshot& s) { s.setCell(Role::Deliver_Date, 1, "2024-01-051"); },
         {},
         dateError + " @StringGrid1:1:colDeliver_Date"},
        {"a bad delivery date on a line without a name",
         [](PaperSnapshot& s) {
             // A bad date on a line with a code but no name does not refuse.
             setLine(s, 3, {{Role::Material_ID, "M1"}, {Role::Deliver_Date, "x"}});
         },
         {},
         "pass"},
        {"the same goods twice",
         repeatOnLineFive,
         {},
         "Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 @StringGrid1:5:colMaterial_ID"},
        {"short of stock, Yes",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 2, "4"); },
         {true},
         "警告?第2行，板蓝根 10g 库存不足，确实要生成合同吗？ | pass"},
        {"short of stock, No: the line's quantity",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 2, "3.5"); },
         {false},
         "警告?第2行，板蓝根 10g 库存不足，确实要生成合同吗？ | No @StringGrid1:2:colPact_Num"},
        {"exactly the stock is not short",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 2, "3"); },
         {},
         "pass"},
        {"two short lines: each asked, No on the second",
         [](PaperSnapshot& s) {
             s.setCell(Role::Num, 1, "6");
             s.setCell(Role::Num, 2, "4");
         },
         {true, false},
         "警告?第1行，阿莫西林 0.25g 库存不足，确实要生成合同吗？ | "
         "警告?第2行，板蓝根 10g 库存不足，确实要生成合同吗？ | No @StringGrid1:2:colPact_Num"},
        {"short of stock, warning hidden",
         [](PaperSnapshot& s) {
             // The switch removes the question; otherwise 4 against 3 would ask.
             s.switches.hideStockWarning = true;
             s.setCell(Role::Num, 2, "4");
         },
         {},
         "pass"},
        {"a service line is never asked, whatever its letter case",
         [](PaperSnapshot& s) {
             // fakeHooks gives fw001 a stock of 0, so quantity 2 would be short. The pass shows a
             // lower-case service code is still recognised and never asked about.
             setLine(s, 3, {{Role::Material_ID, "fw001"}, {Role::Material_Name, "安装"}, {Role::Num, "2"}});
         },
         {},
         "pass"},
        {"the stock is asked after every line's checks",
         [](PaperSnapshot& s) {
             s.setCell(Role::Num, 1, "6");
             s.setCell(Role::Deliver_Date, 2, "0230");
         },
         {},
         dateError + " @StringGrid1:2:colDeliver_Date"},
    };
    expectTable(Kind::Contract, cases);
}

// The slip checks its store after its number, the issued quantities of a
// modified slip with the line's numbers, and last each line against the
// store's stock less what the other open slips hold.
TEST_F(PaperEntryChecks, TheSlipsChecksInTheirOrder) {
    // Action 'E' makes the paper a modified slip. Its own number is then left out of the holds,
    // and the issued quantities are checked.
    const auto modify = [](PaperSnapshot& s) { s.action = 'E'; };
    const CheckCase cases[] = {
        {"a slip reserving exactly what is left passes", [](PaperSnapshot&) {}, {}, "pass"},
        {"a later date, No",
         [](PaperSnapshot& s) { s.header.date = "2024-05-11"; },
         {false},
         "警告?预留日期 大于 系统日期2024-05-10，保存吗？ | No @eHold_Date"},
        {"no number comes before no store",
         [](PaperSnapshot& s) {
             // Both are empty, and the number is reported first.
             s.header.no.clear();
             s.header.storeId.clear();
         },
         {},
         "Info 预留单号不能为空！ @eHold_No"},
        {"no store comes before the client type's look-up",
         [](PaperSnapshot& s) {
             // A blank store refuses before the unknown client type "09" is looked up.
             s.header.storeId = " ";
             s.header.clientTypeId = "09";
         },
         {},
         "Info 仓库不能为空！ @eStorePos_ID"},
        {"a store the unit has not",
         [](PaperSnapshot& s) { s.header.storeName.clear(); },
         {},
         "Error 仓库输入错误！ @eStorePos_ID"},
        {"no client",
         [](PaperSnapshot& s) { s.header.clientId.clear(); },
         {},
         "Info 客户不能为空！ @eClient_ID2"},
        {"modify: a line below its issued quantity, before its discount",
         [&](PaperSnapshot& s) {
             modify(s);
             s.setCell(Role::OutH_Num, 2, "1.5");
             s.setCell(Role::Out_Agio, 2, "0");
         },
         {},
         "Warning 预留数量不能小于已出库数量！ @StringGrid1:2:colHold_Num"},
        {"modify: a line of 1,000 above its issued quantity",
         [&](PaperSnapshot& s) {
             modify(s);
             // FW01 is a service, so no stock check applies. "1,000" is read as 1000, above the
             // 999.5 issued.
             setLine(s, 3,
                     {{Role::Material_ID, "FW01"},
                      {Role::Material_Name, "安装"},
                      {Role::Num, "1,000"},
                      {Role::OutH_Num, "999.5"}});
         },
         {},
         "pass"},
        {"modify: a line set to 0 below its issued quantity",
         [&](PaperSnapshot& s) {
             modify(s);
             // A line set to 0 is still compared with its issued quantity, and 0 is below 0.01.
             s.setCell(Role::Num, 1, "0");
             s.setCell(Role::OutH_Num, 1, "0.01");
         },
         {},
         "Warning 预留数量不能小于已出库数量！ @StringGrid1:1:colHold_Num"},
        // A new slip's number is a preview another workstation may have
        // saved a slip under since: that slip's holds count.
        {"new: one more than is left",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 1, "3"); },
         {},
         "Info 已被预留[3]，阿莫西林 0.25g 最多只能预留[2] @StringGrid1:1:colHold_Num"},
        {"modify: the slip's own holds do not count",
         [&](PaperSnapshot& s) {
             modify(s);
             // A modified slip leaves its own number out: 2 are held by others and 5 − 2 = 3 are
             // left, so 3 passes here where a new slip is refused.
             s.setCell(Role::Num, 1, "3");
         },
         {},
         "pass"},
        {"modify: the whole line, issued part too, against the stock less the others",
         [&](PaperSnapshot& s) {
             modify(s);
             // The full 4 is compared with the 3 left; the 1 already issued is not subtracted.
             s.setCell(Role::Num, 1, "4");
             s.setCell(Role::OutH_Num, 1, "1");
         },
         {},
         "Info 已被预留[2]，阿莫西林 0.25g 最多只能预留[3] @StringGrid1:1:colHold_Num"},
        {"above the store's stock",
         [](PaperSnapshot& s) { s.setCell(Role::Num, 1, "5.01"); },
         {},
         "Info 第1行，阿莫西林 0.25g 库存不足，请修改预留数量！ @StringGrid1:1:colHold_Num"},
        {"another store, more held than is there",
         [](PaperSnapshot& s) { s.header.storeId = "2"; },
         {},
         "Info 阿莫西林 0.25g 库中剩余已被全部预留！ @StringGrid1:1:colHold_Num"},
        {"lines reserving nothing where others hold more than there is",
         [](PaperSnapshot& s) {
             s.header.storeId = "2";
             s.setCell(Role::Num, 1, "0");
             s.setCell(Role::Num, 2, "");
         },
         {},
         "pass"},
        {"0.3 of 1 with 0.7 held is what is left",
         [](PaperSnapshot& s) {
             // Store 1 has 1 of M3 with 0.7 held, which leaves 0.3.
             setLine(s, 3, {{Role::Material_ID, "M3"}, {Role::Material_Name, "甘草片"}, {Role::Num, "0.3"}});
         },
         {},
         "pass"},
        {"0.31 of it is not",
         [](PaperSnapshot& s) {
             // 0.31 is above the 0.3 left. M3's line has no model, which is why the message has a
             // double space.
             setLine(s, 3, {{Role::Material_ID, "M3"}, {Role::Material_Name, "甘草片"}, {Role::Num, "0.31"}});
         },
         {},
         "Info 已被预留[0.7]，甘草片  最多只能预留[0.3] @StringGrid1:3:colHold_Num"},
        {"a service line is never checked, whatever its letter case",
         [](PaperSnapshot& s) {
             // fakeHooks gives fw001 a stock of 0 in store 1, so 9 would be refused if service
             // lines were checked.
             setLine(s, 3, {{Role::Material_ID, "fw001"}, {Role::Material_Name, "安装"}, {Role::Num, "9"}});
         },
         {},
         "pass"},
        {"the stock comes after every line's checks",
         [](PaperSnapshot& s) {
             s.setCell(Role::Num, 1, "9");
             s.setCell(Role::Out_Agio, 2, "0");
         },
         {},
         "Warning 折扣值必须>0！示例：0.88表示打八八折。 @StringGrid1:2:colOut_Agio"},
    };
    expectTable(Kind::Hold, cases);

    // What the save writes: the stock of the slip's store on each line, the
    // issued quantities and the hold days as numbers.
    PaperSnapshot s = quotation(Kind::Hold);
    s.header.holdDays = "";
    s.setCell(Role::OutH_Num, 1, "");
    ASSERT_EQ(outcome(s), "pass");
    EXPECT_EQ(s.header.holdDays, "0");
    // The checks fill the stock cells from store 1: 5 for M1 and 3 for M2.
    const QStringList written = {s.cell(Role::Stock_Num, 1), s.cell(Role::Stock_Num, 2),
                                 s.cell(Role::OutH_Num, 1)};
    EXPECT_EQ(written, QStringList({"5", "3", "0"}));
}

// The delivery dates the user typed are completed against the program's
// working date; the transport fields, stored as numbers, become "0" when
// empty; the stock cell shows the stock the question was put on.
TEST_F(PaperEntryChecks, AContractThatPassesIsWrittenAsTheSaveStoresIt) {
    // The guard resets TMVars state on leaving, even after a failed ASSERT, so later tests do not
    // inherit the state this test builds.
    const auto fresh = qScopeGuard([] { TMVars::resetState(); });
    // Fixes the clock at 2024-05-10 09:30. The reset below rebuilds the state with this clock in
    // place, and "s" and "S" complete to that day.
    const FixedClock clock(QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    TMVars::resetState();
    // Each row holds the text typed, whether the paper is on Firebird, and the cell after a
    // passing run.
    const struct {
        QString typed;
        bool firebird;
        QString expected;
    } dates[] = {
        {"20240105", false, "2024-01-05"},
        {"240105", false, "2024-01-05"},
        {"s", false, "2024-05-10"},
        {"0612", false, "2024-06-12"},
        {" ", false, ""},
        {"", true, "1900-01-01"},
        {"S", true, "2024-05-10"},
    };
    // "240105" is read as a two-digit year, a month and a day, giving 2024-01-05. "0612" is a
    // month and day in the working year, 2024-06-12. A blank on Firebird becomes 1900-01-01, while
    // " " elsewhere ends as an empty text.
    for (const auto& d : dates) {
        SCOPED_TRACE(d.typed.toStdString());
        PaperSnapshot s = quotation(Kind::Contract);
        // firebird is set per row, so the same blank can be tried both ways.
        s.firebird = d.firebird;
        s.setCell(Role::Deliver_Date, 1, d.typed);
        ASSERT_EQ(outcome(s), "pass");
        EXPECT_EQ(s.cell(Role::Deliver_Date, 1), d.expected);
    }

    PaperSnapshot s = quotation(Kind::Contract);
    // A blank transport mode becomes "0". The fee loses its thousands separator but keeps its
    // decimals: "1,200.50" becomes "1200.50".
    s.header.trafficModeId = " ";
    s.header.trafficFee = "1,200.50";
    // The typed stock of 99 is replaced by the stock read for M1 in store 1, which is 5. "1,000"
    // becomes "1000", and an empty Odd_Num becomes "0".
    setLine(s, 1, {{Role::Stock_Num, "99"}, {Role::Deliver_Num, "1,000"}, {Role::Odd_Num, ""}});
    ASSERT_EQ(outcome(s), "pass");
    EXPECT_EQ(s.header.trafficModeId, "0");
    EXPECT_EQ(s.header.trafficFee, "1200.50");
    const QStringList line1 = {s.cell(Role::Stock_Num, 1), s.cell(Role::Deliver_Num, 1),
                               s.cell(Role::Odd_Num, 1)};
    EXPECT_EQ(line1, QStringList({"5", "1000", "0"}));

    // The quotation has no transport: its fields stay as they were.
    PaperSnapshot q = quotation();
    // A quotation's empty fee is not turned into "0".
    q.header.trafficFee = "";
    ASSERT_EQ(outcome(q), "pass");
    EXPECT_EQ(q.header.trafficFee, "");
}

TEST_F(PaperEntryChecks, APassingRunNormalisesWhatTheSaveWrites) {
    PaperSnapshot s = quotation();
    s.shown.bizType = false;
    // Hidden and blank, the business type is filled with "2" by a passing run at product kind '1'.
    s.header.bizTypeId = " ";
    s.header.sumAmt = "1,024.50";
    // A blank responsible person is replaced by the operator's name.
    s.header.duty = " ";
    // On a quotation the stock cell keeps its typed value, only losing the separator ("1,200"
    // becomes "1200"), where a contract's is replaced by the stock read. An empty amount and a
    // lone "." both become "0".
    setLine(s, 1, {{Role::Stock_Num, "1,200"}, {Role::Amt, ""}, {Role::FitPrice, "."}});
    setLine(s, 3, {{Role::Num, "1,5"}, {Role::Amt, "x"}}); // no name: left as typed
    ASSERT_EQ(outcome(s), "pass");
    EXPECT_EQ(s.header.sumAmt, "1024.50");
    EXPECT_EQ(s.header.duty, "操作员");
    EXPECT_EQ(s.header.bizTypeId, "2");
    const QStringList line1 = {s.cell(Role::Stock_Num, 1), s.cell(Role::Num, 1), s.cell(Role::Amt, 1),
                               s.cell(Role::FitPrice, 1), s.cell(Role::Out_Agio, 1)};
    // Out_Agio "1.0" is left as typed, not reformatted.
    EXPECT_EQ(line1, QStringList({"1200", "2", "0", "0", "1.0"}));
    EXPECT_EQ(s.cell(Role::Num, 3), "1,5");
    EXPECT_EQ(s.cell(Role::Amt, 3), "x");

    // Product kind 5 keeps a blank business type; a shown one is the user's.
    PaperSnapshot five = quotation();
    // Product kind '5' keeps the cleared business type empty.
    five.switches.productKind = '5';
    five.header.bizTypeId.clear();
    ASSERT_EQ(outcome(five), "pass");
    EXPECT_EQ(five.header.bizTypeId, "");
}

// The look-ups on a database holding the client types "01" and "02".
class PaperEntryChecksOnDatabase : public testing::Test {
  protected:
    // The database member is built before this body runs, so the inserts go into the test's own
    // database. C1 in U1 and C9 in U2 are both of type 01, so only the unit tells them apart.
    PaperEntryChecksOnDatabase() {
        TMVars::state().ServerDateText = "2024-05-10";
        TsOperator.Operator_Name = "操作员";
        TSysPara.GoodsWord = "商品";
        for (const char* sql : {
                 "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                 "values('U1','C1','张三','01')",
                 "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                 "values('U2','C9','分店','01')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Use_Flag) values('M1','扳手','','',8,'Y')",
             })
            database.exec(sql);
    }
    // Puts back an empty operator record, so the name set above does not carry into other tests.
    ~PaperEntryChecksOnDatabase() override { TsOperator = TsOperatorRecord{}; }

    // A run with the database's look-ups and quick-adds; the typed goods'
    // updates go into updates.
    PaperCheckResult check(PaperSnapshot& s) {
        // Uses the database's own look-ups, except goods creation, which goes through
        // EnsurePaperGoods with this fixture's list. Updates for goods found by name are collected
        // there, not run.
        PaperCheckHooks hooks = DatabaseCheckHooks();
        hooks.createMissingGoods = [this](PaperSnapshot& snapshot) {
            EnsurePaperGoods(snapshot.kind, snapshot.rows, updates);
        };
        return CheckPaper(s, hooks);
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    DocumentsDatabase database;
    // The update statements EnsurePaperGoods produced during the last check.
    QStringList updates;
};

// Types and clients are looked up in the rows inserted above. A value holding a quote is looked up
// as typed and matches no row.
TEST_F(PaperEntryChecksOnDatabase, ClientTypeAndClientLookups) {
    const struct {
        const char* name;
        QString type;
        QString client;
        QString expected;
    } cases[] = {
        {"client of the type", "01", "C1", "pass"},
        {"client type unknown", "09", "C1", "客户类别输入错误！ @eClientType_ID"},
        {"client type with a quote", "0'1", "C1", "客户类别输入错误！ @eClientType_ID"},
        {"client not of the type", "02", "C1", "客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        {"client of another unit", "01", "C9", "客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
        {"client with a quote", "01", "C1' or '1'='1", "客户输入错误或者与客户类别不匹配！ @eClient_ID2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaperSnapshot s = quotation();
        s.header.clientTypeId = c.type;
        s.header.clientId = c.client;
        const PaperCheckResult r = check(s);
        // Compares only the message and focus, not the box kind.
        EXPECT_EQ(r.passed() ? QString("pass") : r.message + focusOf(r), c.expected);
    }
    // Quote-free values give the statements as they always read.
    EXPECT_EQ(BuildPaperClientTypeCountSql("01"),
              "select count(*) from cClientType where ClientType_ID='01' ");
    // For values with no quote, the built statement is checked word for word, trailing space
    // included.
    EXPECT_EQ(
        BuildPaperClientCountSql("C1", "01", "U1"),
        "select count(*) from aClient where Client_ID='C1' and ClientType_ID='01' and ComUnit_ID='U1' ");
}

// Two lines typed alike get one goods, made once, and are then refused as
// duplicates; a client name holding ', ; and % is made by name as typed.
TEST_F(PaperEntryChecksOnDatabase, ConciseTypedNamesMakeOneGoodsThenRefuseTheDuplicate) {
    TSysPara.SysModel = 1;
    PaperSnapshot s = quotation();
    concise(s);
    s.header.clientName = "O'Neil; 100% 好";
    // Two identical lines with empty codes. Goods creation runs before the duplicate check: it
    // finds or makes one goods for both lines and writes its id into each, and only then are the
    // lines refused as repeats.
    for (int row : {1, 2})
        setLine(s, row,
                {{Role::Material_ID, ""},
                 {Role::Material_Name, "螺丝"},
                 {Role::Material_Pattern, "M6"},
                 {Role::Create_Addr, "上海"},
                 {Role::MaterialUnit_Name, "个"},
                 {Role::Retail_Price, "0.5"}});
    const PaperCheckResult r = check(s);
    EXPECT_EQ(r.message + focusOf(r),
              "第1行和2行的商品重复，\r\n均为螺丝M6，请手工合并为一行 @StringGrid1:2:colMaterial_Name");
    const QString id = s.cell(Role::Material_ID, 1);
    // Both lines carry the made goods' code, which begins with "50".
    EXPECT_TRUE(id.startsWith("50")) << id.toStdString();
    EXPECT_EQ(s.cell(Role::Material_ID, 2), id);
    // One catalogue row, though two lines asked for the goods.
    EXPECT_EQ(scalar("select count(*) from aMaterial where Material_Name='螺丝'"), "1");
    // The client was made under the name as typed, quote, semicolon and percent sign kept. With C1
    // and the new client, U1 now has two.
    EXPECT_EQ(scalar("select Client_Name from aClient where Client_ID=" + db::quote(s.header.clientId)),
              "O'Neil; 100% 好");
    EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='U1'"), "2");
}

// A goods found by name keeps its catalogue row: its update waits for the
// save, and does what the catalogue would have had done at once.
TEST_F(PaperEntryChecksOnDatabase, AFoundGoodsKeepsItsRowUntilTheSave) {
    TSysPara.SysModel = 1;
    PaperSnapshot s = quotation();
    concise(s);
    setLine(s, 1,
            {{Role::Material_ID, ""},
             {Role::Material_Name, "扳手"},
             {Role::Material_Pattern, ""},
             {Role::MaterialUnit_Name, "把"},
             {Role::Retail_Price, "12"}});
    // Reads M1's price and unit code, with "-" for a null unit, so the row can be compared before
    // and after.
    const auto row = [this] {
        return scalar(
            "select Retail_Price||'|'||coalesce(Material_Unit,'-') from aMaterial where Material_ID='M1'");
    };
    const QString before = row();
    // The name 扳手 with an empty model finds M1 and writes its code into the line. The catalogue
    // row is left as it was; price 12 and unit 把 go into one collected update instead.
    ASSERT_TRUE(check(s).passed());
    EXPECT_EQ(s.cell(Role::Material_ID, 1), "M1");
    EXPECT_EQ(row(), before);
    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].contains("where Material_ID='M1'")) << updates[0].toStdString();
    // Running the collected update sets the price to 12.00 and the unit to 把, looked up through
    // cMaterialUnit.
    ASSERT_TRUE(TMVars::ExecSQL(updates[0]));
    EXPECT_EQ(scalar("select cast(Retail_Price as numeric(9,2))||'|'||(select MaterialUnit_Name from "
                     "cMaterialUnit u where u.MaterialUnit_ID=m.Material_Unit) from aMaterial m "
                     "where Material_ID='M1'"),
              "12.00|把");
}

// Store 1 holds 5 of M1; open slips YL1 ('N', 3 of which 1 issued) and YL2
// ('G', 1) hold 3 of it; an issued slip ('E'), an expired one ('C') and a
// slip of store 2 hold none of store 1. Store 3 holds 2, all held by YL4.
TEST_F(PaperEntryChecksOnDatabase, TheSlipsStockLessWhatOtherSlipsHold) {
    // Resets TSysPara on leaving, since each case sets ViewHold and PermitOut.
    const auto restore = qScopeGuard([] { TSysPara = TSysParaRecord{}; });
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag) values('FW01','安装','Y')");
    const struct {
        int listNo;
        int store;
        double in;
    } lots[] = {{1, 1, 4}, {2, 1, 1}, {3, 2, 10}, {4, 3, 2}};
    // M1's stock per store from these lots: store 1 has 4 + 1 = 5, store 2 has 10, and store 3 has
    // 2.
    for (const auto& lot : lots)
        database.exec(QString("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,"
                              "In_Num,Out_Num) values('U1',%1,'RK1','M1',%2,%3,0)")
                          .arg(lot.listNo)
                          .arg(lot.store)
                          .arg(lot.in));
    // Open holds at store 1: YL1's 3 less 1 issued is 2, plus YL2's 1, makes 3, so 5 − 3 leaves 2.
    // YL3 'E', YL5 'C' and YL1's store-2 row add nothing there. Store 3's 2 are all held by YL4,
    // which leaves 0.
    const struct {
        const char* no;
        int store;
        double hold;
        double out;
        const char* state;
    } holds[] = {{"YL1", 1, 3, 1, "N"}, {"YL2", 1, 1, 0, "G"}, {"YL3", 1, 4, 4, "E"},
                 {"YL5", 1, 2, 0, "C"}, {"YL1", 2, 6, 0, "N"}, {"YL4", 3, 2, 0, "N"}};
    // Each hold row gets its own List_No, 1 to 6, even where a Hold_No repeats.
    int listNo = 0;
    for (const auto& hold : holds)
        database.exec(QString("insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,"
                              "OutH_Num,Hold_State) values('U1',%1,'%2','M1',%3,%4,%5,'%6')")
                          .arg(++listNo)
                          .arg(hold.no)
                          .arg(hold.store)
                          .arg(hold.hold)
                          .arg(hold.out)
                          .arg(hold.state));
    const struct {
        const char* name;
        const char* viewHold;
        const char* permitOut;
        QChar action;
        QString no;
        QString store;
        QString quantity;
        QString expected;
    } cases[] = {
        {"what is left", "Y", "N", 'A', "YL9", "1", "2", "pass"},
        {"one more", "Y", "N", 'A', "YL9", "1", "3", "已被预留[3]，扳手  最多只能预留[2]"},
        {"above the stock, negative stock allowed", "Y", "Y", 'A', "YL9", "1", "6",
         "第1行，扳手  库存不足，请修改预留数量！"},
        {"nothing left", "Y", "N", 'A', "YL9", "3", "1", "扳手  库中剩余已被全部预留！"},
        {"holds not kept: the stock alone", "N", "N", 'A', "YL9", "1", "5", "pass"},
        {"holds not kept, above the stock", "N", "N", 'A', "YL9", "1", "5.5",
         "第1行，扳手  库存不足，请修改预留数量！"},
        {"modify YL1: the others hold 1", "Y", "N", 'E', "YL1", "1", "4", "pass"},
        {"modify YL1, one more", "Y", "N", 'E', "YL1", "1", "5", "已被预留[1]，扳手  最多只能预留[4]"},
        {"a new slip under a saved slip's number counts its holds", "Y", "N", 'A', "YL1", "1", "3",
         "已被预留[3]，扳手  最多只能预留[2]"},
    };
    // Modifying YL1 leaves out YL1's own rows, so only YL2's 1 counts and 4 can be reserved. A new
    // slip numbered YL1 leaves nothing out and meets the full 3. With ViewHold "N" the stock of 5
    // alone is the limit, and PermitOut "Y" does not lift the stock refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.ViewHold = c.viewHold;
        TSysPara.PermitOut = c.permitOut;
        PaperSnapshot s = quotation(Kind::Hold);
        s.unitId = "U1";
        s.action = c.action;
        s.header.no = c.no;
        s.header.storeId = c.store;
        setLine(s, 1,
                {{Role::Material_ID, "M1"},
                 {Role::Material_Name, "扳手"},
                 {Role::Material_Pattern, ""},
                 {Role::Num, c.quantity}});
        setLine(s, 2, {{Role::Material_ID, "FW01"}, {Role::Material_Name, "安装"}, {Role::Num, "9"}});
        const PaperCheckResult r = check(s);
        EXPECT_EQ(r.passed() ? QString("pass") : r.message, c.expected);
        EXPECT_EQ(s.cell(Role::Stock_Num, 1), c.store == "3" ? "2" : "5");
    }
}

} // namespace paper_checks_test
