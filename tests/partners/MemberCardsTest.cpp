// The member window and its card dialogs on a real database: the top-up and
// its refusals, the card replacement and what moves with the number, the
// card state, the top-up history, and the statements as SQL Server gets them.

#include "partners/CardChange/CardChange.h"
#include "partners/CardChange/CardChangeSql.h"
#include "partners/CardInAmt/CardInAmt.h"
#include "partners/CardInAmt/CardInAmtSql.h"
#include "partners/CardInAmtQry/CardInAmtQry.h"
#include "partners/InsiderQry/InsiderQry.h"
#include "partners/InsiderQry/InsiderQrySql.h"
#include "partners/Register.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/DataGrid.h"

#include "support/ChainDatabase.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Queues act for the next turn of the event loop, so it runs inside the modal loop that the
// caller's following click starts. It takes the active modal widget as F and fails the test if no
// modal of that type is up.
template <class F> void whenDialogShown(std::function<void(F*)> act) {
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr) << "no modal " << F::staticMetaObject.className();
        act(form);
    });
}

// The whole-paste refusal text; the paste cases put it in their expected box lists.
const QString pasteRefused = QStringLiteral("粘贴的内容含有不能输入的字符或超出长度，未粘贴！");

// The clipboard is filled first, then a Ctrl+V press with its control-character text is sent
// straight to the edit, so the edit's paste handling runs without a real keyboard.
void pasteInto(QWidget* edit, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16)));
    QApplication::sendEvent(edit, &press);
}

class MemberCardsTest : public testing::Test {
  protected:
    // The operator name set here comes back as Input_Man in stored top-ups. rightCheck grants
    // every code that is not a restriction code, and grants a restriction code only when
    // restrictions lists it.
    explicit MemberCardsTest(testdb::Group group = testdb::Group::General) : database(group) {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        TsOperator.Operator_Name = "小王";
        TDBVar::state().CurComUnit_ID = "1";
        database.exec("delete from aClient");
        database.exec("delete from aCardInAmt");
        bindings().rightCheck = [this](const QString& code) {
            return TDBVar::IsRestrictionCode(code) ? restrictions.contains(code) : true;
        };
        registerPartners();
    }
    // Undoes the shared operator, state and bindings set up by the constructor.
    ~MemberCardsTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
    }
    // amounts goes into the SQL as written, as CardAdd_Amt then CardRemain_Amt. The default "50,
    // 20" is why balances shows "50.00/20.00". Client_Name becomes 客户 followed by the id.
    void addMember(const QString& id, const QString& card, const QString& status = "Y",
                   const QString& unit = "1", const QString& amounts = "50, 20", const QString& type = "01") {
        database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Leaguer_Card, "
                      "Card_Status, CardAdd_Amt, CardRemain_Amt) values ('" +
                      unit + "', '" + id + "', '" + type + "', '客户" + id + "', '" + card + "', '" + status +
                      "', " + amounts + ")");
    }
    // Gives one space-separated line, ordered by unit then client. For example, unit 1, client C1
    // with 50 and 20 gives "1C1:50.00/20.00".
    QString balances() {
        return database.scalar(
            "select list(ComUnit_ID || Client_ID || ':' || cast(CardAdd_Amt as numeric(18,2)) "
            "|| '/' || cast(CardRemain_Amt as numeric(18,2)), ' ') from (select * from "
            "aClient order by ComUnit_ID, Client_ID)");
    }
    // Lists rows with ListNo above after, fields joined by '|' and a null Remark shown as empty.
    // Example: "8|1|K1|100.00|0.90|小王|R1".
    QString topUps(int after = 0) {
        return database.scalar(
            QString("select list(ListNo || '|' || ComUnit_ID || '|' || Leaguer_Card || '|' || "
                    "cast(ThisAdd_Amt as numeric(18,2)) || '|' || cast(Card_Agio as "
                    "numeric(18,2)) || '|' || Input_Man || '|' || coalesce(Remark, ''), ' ') "
                    "from (select * from aCardInAmt where ListNo > %1 order by ListNo)")
                .arg(after));
    }
    // Texts of every box shown since the last clear, in the order they appeared.
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }
    // PendingCaption is set before the factory creates the form. DeleteOnClose is turned off so
    // that closing the window does not delete it while the unique_ptr still owns it.
    std::unique_ptr<TInsiderQry_F> openMembers() {
        TMVars::state().PendingCaption = "会员管理";
        std::unique_ptr<ui::Form> made = bindings().forms.create("InsiderQry_F");
        auto window = std::unique_ptr<TInsiderQry_F>(static_cast<TInsiderQry_F*>(made.release()));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        return window;
    }
    // Ids are trimmed and sorted, so the comparison ignores grid order and padding.
    QStringList listed(TInsiderQry_F& window) {
        QStringList ids;
        for (int row = 0; row < window.QSearch.recordCount(); ++row)
            ids << window.QSearch.textAt(row, window.QSearch.fieldIndex("Client_ID")).trimmed();
        ids.sort();
        return ids;
    }

    ChainDatabase database;
    // Restriction codes granted to rightCheck; when the list is empty, every restriction code is
    // refused.
    QStringList restrictions;
};

// The trigger fires only when an update adds exactly 5000 to CardAdd_Amt, so only the "procedure
// fails" case reaches it. That case expects no new aCardInAmt row and unchanged balances.
TEST_F(MemberCardsTest, TopUpCreditsOneUsableCardOrRefusesAndWritesNothing) {
    // A refusal of the procedure that comes after its insert.
    database.exec(
        "create trigger T_TEST_TOPUP_FAILS for aClient before update as begin "
        "if (new.CardAdd_Amt = old.CardAdd_Amt + 5000) then exception E_REFUSED 'test refusal'; end");
    const struct {
        const char* name;
        QString card;
        QString typed; // the amount typed
        // 6 and 7 answer the refresh question; the cases expect RefreshFlag to be true after 6 and
        // false after 7.
        int answer;    // to the refresh question; 0: not asked
        QStringList boxes;
        QString stored; // the new top-up row
        QString balances;
        bool closed;
        bool refresh;
    } cases[] = {
        {"empty card", "", "100", 0, {"会员卡号不能为空！"}, "", "1C1:50.00/20.00", false, false},
        {"unknown card", "K9", "100", 0, {"会员卡号不正确！"}, "", "1C1:50.00/20.00", false, false},
        {"card disabled in the database", "K2", "100", 0, {"此会员卡已禁用！"}, "", "", false, false},
        {"card held by two clients", "K3", "100", 0, {"会员卡号重复，不能充值！"}, "", "", false, false},
        {"stored, refresh wanted",
         "K1",
         "100",
         6,
         {"充值成功！要刷新数据吗？"},
         "8|1|K1|100.00|0.90|小王|R1",
         "1C1:150.00/120.00",
         true,
         true},
        {"stored, no refresh",
         "K1",
         "100",
         7,
         {"充值成功！要刷新数据吗？"},
         "8|1|K1|100.00|0.90|小王|R1",
         "1C1:150.00/120.00",
         true,
         false},
        {"empty amount stores 0",
         "K1",
         "",
         7,
         {"充值成功！要刷新数据吗？"},
         "8|1|K1|0.00|0.90|小王|R1",
         "1C1:50.00/20.00",
         true,
         false},
        {"procedure fails", "K1", "5000", 0, {"", "充值失败，请重试！"}, "", "1C1:50.00/20.00", false, false},
    };
    // Each case rebuilds the same members: C1 holds usable K1, C2 holds disabled K2, C3 and C4
    // share K3, and C7 holds K1 in unit 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aClient");
        database.exec("delete from aCardInAmt");
        addMember("C1", "K1");
        addMember("C2", "K2", "N");
        addMember("C3", "K3");
        addMember("C4", "K3");
        addMember("C7", "K1", "Y", "2");
        // Numbered over the whole table: another unit's top-up counts.
        database.exec("insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, "
                      "Input_Man) values (7, '2', 'K1', 10, '2026-01-01', 'M0')");
        database.messages.port.shown.clear();
        // Cases with empty expected balances require the whole table to equal this snapshot.
        const QString before = balances();

        TCardInAmt_F dialog;
        dialog.show();
        dialog.eLeaguer_Card->setText(c.card);
        dialog.eThisAdd_Amt->setText(c.typed);
        dialog.eRemark->setText("R1");
        dialog.eCard_Agio->setText("0.9");
        // One answer is queued per expected box. The failing procedure needs two OKs: one for the
        // database error box and one for the failure message.
        if (c.answer)
            database.messages.port.answer(c.answer);
        else if (c.boxes.size() == 2)
            database.messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
        else
            database.messages.port.answer(ui::AnswerOk);
        dialog.btnOK->click();

        const QStringList shown = texts();
        // The count is asserted first so that the indexing below stays in range.
        ASSERT_EQ(shown.size(), c.boxes.size()) << shown.join(" / ").toStdString();
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(c.boxes[i].isEmpty() ? shown[i].contains("test refusal") : shown[i] == c.boxes[i], true)
                << shown[i].toStdString();
        // A stored top-up gets ListNo 8, one past the unit-2 row numbered 7.
        EXPECT_EQ(topUps(7), c.stored);
        const QString after = balances();
        // The check uses startsWith because other clients follow in the list. Example: a top-up of
        // 100 turns K1's 50/20 into 150/120.
        EXPECT_TRUE(c.balances.isEmpty() ? after == before : after.startsWith(c.balances))
            << after.toStdString();
        // Unit 2's holder of K1 is never credited, whichever case runs.
        EXPECT_TRUE(balances().contains("2C7:50.00/20.00"));
        EXPECT_EQ(dialog.isVisible(), !c.closed);
        EXPECT_EQ(dialog.RefreshFlag, c.refresh);
        // After a refusal the focus returns to the card field; after a stored top-up the dialog is
        // closed.
        EXPECT_EQ(dialog.focusWidget() == dialog.eLeaguer_Card, !c.closed);
    }
}

TEST_F(MemberCardsTest, APasteEntersWholeOrNotAtAllAndTheAmountKeepsToThirteenDigits) {
    addMember("C1", "K1");
    const QString stored = "充值成功！要刷新数据吗？";
    const QString tooLarge = "数字越界，数字不能大于9999999999999";
    // Member pointers let one table drive both the amount field and the discount field.
    TSMEdit* TCardInAmt_F::*const amount = &TCardInAmt_F::eThisAdd_Amt;
    TSMEdit* TCardInAmt_F::*const discount = &TCardInAmt_F::eCard_Agio;
    const struct {
        const char* name;
        TSMEdit* TCardInAmt_F::*field;
        QString typed;  // into the field, in place of its text
        QString pasted; // then at its end
        QString shown;  // the field's text after the paste
        QStringList boxes;
        QString topUp; // amount|discount of the stored row; "" none
    } cases[] = {
        {"an amount", amount, "", "100", "100", {stored}, "100.00|1.00"},
        {"a copied cell's line end", amount, "", " 100\r\n", "100", {stored}, "100.00|1.00"},
        {"a sign", amount, "5", "-1", "5", {pasteRefused, stored}, "5.00|1.00"},
        {"a date", amount, "5", "2006-02-30", "5", {pasteRefused, stored}, "5.00|1.00"},
        {"letters", amount, "5", "abc", "5", {pasteRefused, stored}, "5.00|1.00"},
        {"thirteen digits", amount, "", "9999999999999", "9999999999999", {stored}, "9999999999999.00|1.00"},
        {"twenty digits", amount, "", "99999999999999999999", "99999999999999999999", {tooLarge}, ""},
        {"thirteen digits and cents", amount, "", "9999999999999.5", "9999999999999.5", {tooLarge}, ""},
        {"a signed discount", discount, "0.9", "-1", "0.9", {pasteRefused, stored}, "0.00|0.90"},
        {"a discount past four characters", discount, "", "0.955", "", {pasteRefused, stored}, "0.00|0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aCardInAmt");
        database.messages.port.shown.clear();
        TCardInAmt_F dialog;
        dialog.show();
        dialog.eLeaguer_Card->setText("K1");
        TSMEdit* field = dialog.*c.field;
        field->setText(c.typed);
        // Answers are queued in the order of the expected boxes: No to the success question, so no
        // refresh happens, and OK to every other box.
        for (const QString& box : c.boxes)
            database.messages.port.answer(box == stored ? ui::AnswerNo : ui::AnswerOk);
        // A refused paste leaves the typed text as it was. For example, "5" stays "5" when "-1" is
        // pasted.
        pasteInto(field, c.pasted);
        // Some accepted pastes are cleaned first: " 100\r\n" becomes "100". "0.955" is five
        // characters, so it is refused and the discount field stays empty, which stores 0.00.
        EXPECT_EQ(field->text(), c.shown);
        // Pastes longer than thirteen integer digits are accepted into the field, but OK then
        // refuses them with the bound message and stores nothing.
        dialog.btnOK->click();
        EXPECT_EQ(texts(), c.boxes);
        EXPECT_EQ(database.scalar("select list(cast(ThisAdd_Amt as numeric(18,2)) || '|' || "
                                  "cast(Card_Agio as numeric(18,2))) from aCardInAmt"),
                  c.topUp);
        // The dialog stays open exactly when no row was stored.
        EXPECT_EQ(dialog.isVisible(), c.topUp.isEmpty());
    }
}

// The procedure checks the card under its own lock: the top-up reads the
// card's holders no more often than the bare call does.
TEST_F(MemberCardsTest, ATopUpReadsTheCardOnlyInItsProcedure) {
    // Fifty members make any extra scan of aClient show up in the read counts.
    for (int i = 1; i <= 50; ++i)
        addMember(QString("C%1").arg(i), QString("K%1").arg(i));
    // Sums this connection's indexed and sequential record reads on ACLIENT from the Firebird
    // monitoring tables.
    const auto clientReads = [this] {
        return database
            .scalar("select coalesce(sum(r.MON$RECORD_IDX_READS + r.MON$RECORD_SEQ_READS), 0) "
                    "from MON$ATTACHMENTS a join MON$TABLE_STATS t on t.MON$STAT_ID = a.MON$STAT_ID "
                    "join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$RECORD_STAT_ID "
                    "where a.MON$ATTACHMENT_ID = current_connection and t.MON$TABLE_NAME = 'ACLIENT'")
            .toInt();
    };
    // K7 belongs to C7 with 50/20. Two top-ups of 100 follow, so the final balance is 250/220.
    const partners::CardTopUp topUp{"1", "K7", "100", "1", "", "2026-12-25", "小王"};
    int before = clientReads();
    ASSERT_TRUE(TMVars::ExecSQL(partners::BuildCardTopUpCall(TSQLLang, topUp)));
    // bare counts the reads of the procedure call alone. SaveCardTopUp must read no more than
    // that, so it cannot run a separate check query on aClient.
    const int bare = clientReads() - before;
    before = clientReads();
    EXPECT_TRUE(partners::SaveCardTopUp(topUp));
    EXPECT_EQ(clientReads() - before, bare);
    EXPECT_TRUE(balances().contains("1C7:250.00/220.00")) << balances().toStdString();
}

TEST_F(MemberCardsTest, EnterWalksTheTopUpFieldsAndTheCardFieldReloadsTheName) {
    addMember("C1", "K1");
    TCardInAmt_F dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.eLeaguer_Card->setText("K1");
    dialog.eCard_Agio->setText("0.5");
    dialog.eLeaguer_Card->setFocus();
    // Enter on the card field reloads the holder's name, resets the discount from 0.5 to "1", and
    // moves the focus on to the name.
    QTest::keyClick(dialog.eLeaguer_Card, Qt::Key_Return);
    EXPECT_EQ(dialog.eClient_Name->text(), "客户C1");
    EXPECT_EQ(dialog.eCard_Agio->text(), "1");
    EXPECT_EQ(dialog.focusWidget(), dialog.eClient_Name);
    // Enter on the name, amount and discount fields each moves the focus forward, ending on the
    // remark field.
    for (TSMEdit* field : {dialog.eClient_Name, dialog.eThisAdd_Amt, dialog.eCard_Agio}) {
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_NE(dialog.focusWidget(), field);
    }
    EXPECT_EQ(dialog.focusWidget(), dialog.eRemark);
    dialog.eThisAdd_Amt->setText("30");
    // Enter on the remark field confirms like OK; answer 7 declines the refresh.
    database.messages.port.answer(7);
    QTest::keyClick(dialog.eRemark, Qt::Key_Return);
    // ListNo is 1 because the fixture emptied aCardInAmt.
    EXPECT_EQ(topUps(), "1|1|K1|30.00|1.00|小王|");
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(MemberCardsTest, TheTopUpCallAndTheCardChangeAsSqlServerGetsThem) {
    partners::CardTopUp topUp{"01", "K'1", "100", "0.9", "O'Hara;张", "2026-12-25", "小王"};
    // Single quotes are doubled inside literals. Both dialects take the arguments in the same
    // order: 0, unit, card, amount, discount, date, operator, remark.
    EXPECT_EQ(partners::BuildCardTopUpCall(SqlLangOf(SqlDialect::SqlServer), topUp),
              " exec  P_aCardInAmt 0,'01','K''1','100','0.9','2026-12-25','小王','O''Hara;张'  ; ");
    EXPECT_EQ(
        partners::BuildCardTopUpCall(SqlLangOf(SqlDialect::Firebird), topUp),
        " EXECUTE PROCEDURE  P_aCardInAmt (0,'01','K''1','100','0.9','2026-12-25','小王','O''Hara;张' ) ; ");
    // Product kind '4' adds the bSettle update; kind '0' leaves it out.
    EXPECT_EQ(partners::BuildCardChangeSql("01", "K1", "K2", '4'),
              "  update aOutMemo set Leaguer_Card='K2' where ComUnit_ID='01'  and Leaguer_Card='K1';"
              "  update aCardInAmt set Leaguer_Card='K2' where ComUnit_ID='01'  and Leaguer_Card='K1';"
              "  update aClient set Leaguer_Card='K2' where ComUnit_ID='01'  and Leaguer_Card='K1'; "
              " update bSettle set Leaguer_Card='K2' where ComUnit_ID='01'  and Leaguer_Card='K1'; ");
    EXPECT_FALSE(partners::BuildCardChangeSql("01", "K1", "K2", '0').contains("bSettle"));
    EXPECT_EQ(
        partners::BuildUsableCardCountSql("01", "K'1"),
        "select count(*) from aClient where ComUnit_ID='01'  and Leaguer_Card='K''1' and Card_Status='Y' ");
    EXPECT_EQ(partners::BuildCardStateSql("C'1", "01", "N"),
              "update aClient set Card_Status='N' where Client_ID='C''1' and ComUnit_ID='01' ");
    const struct {
        QString typed;
        QString text;
    } discounts[] = {{"", "0"}, {"0.955", "0.96"}, {"1", "1"}, {".", "0"}};
    for (const auto& d : discounts)
        EXPECT_EQ(partners::TopUpDiscountText(d.typed), d.text) << d.typed.toStdString();
}

// Each refusal shows exactly one box, keeps the dialog open and puts the focus on the field at
// fault.
TEST_F(MemberCardsTest, CardChangeRefusalsKeepTheDialogOpenWithTheFocusOnTheirField) {
    addMember("C1", "K1");
    addMember("C2", "K2", "N");
    addMember("C3", "K3");
    addMember("C9", "K9", "Y", "2");
    const struct {
        const char* name;
        QString oldCard;
        QString newCard;
        QString box;
        bool onNewCard;
    } cases[] = {
        {"empty old card", " ", "5", "原会员卡号不能为空！", false},
        {"old card not in the unit", "K9", "5", "原会员卡号不正确！", false},
        {"old card disabled", "K2", "5", "原会员卡已禁用！", false},
        {"empty new card", "K1", " ", "新会员卡号不能为空！", true},
        {"new card held in the unit", "K1", "K3", "新会员卡号已存在，请输入别的号！", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.messages.port.shown.clear();
        TCardChange_F dialog;
        dialog.show();
        dialog.eLeaguer_Card->setText(c.oldCard);
        dialog.eLeaguerCardNew->setText(c.newCard);
        database.messages.port.answer(ui::AnswerOk);
        dialog.btnOK->click();
        EXPECT_EQ(texts(), QStringList({c.box}));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.focusWidget(), c.onNewCard ? dialog.eLeaguerCardNew : dialog.eLeaguer_Card);
    }
    // No refusal changed any card number.
    EXPECT_EQ(
        database.scalar("select list(Leaguer_Card, ',') from (select * from aClient order by Client_ID)"),
        "K1,K2,K3,K9");
    // Digits and one point, at most ten: keys outside the rule are dropped, a
    // paste outside it is refused whole.
    TCardChange_F dialog;
    dialog.show();
    // The "-", the "a" and the second "." are dropped, and input stops at ten characters, leaving
    // "12.3456789".
    QTest::keyClicks(dialog.eLeaguerCardNew, "-12a.3.45678901");
    EXPECT_EQ(dialog.eLeaguerCardNew->text(), "12.3456789");
    dialog.eLeaguerCardNew->clear();
    database.messages.port.shown.clear();
    database.messages.port.answer(ui::AnswerOk);
    // The same text pasted in one go breaks the rule, so nothing of it is entered.
    pasteInto(dialog.eLeaguerCardNew, "-12a.3.45678901");
    EXPECT_EQ(dialog.eLeaguerCardNew->text(), "");
    EXPECT_EQ(texts(), QStringList{pasteRefused});
}

TEST_F(MemberCardsTest, AFailingCardChangeChangesNoTable) {
    addMember("C1", "K1");
    database.exec(
        "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, Input_Man) "
        "values (1, '1', 'K1', 10, '2026-01-01', 'M0')");
    // The trigger refuses every update of aCardInAmt, so the change fails partway through its
    // statements.
    database.exec("create trigger T_TEST_CHANGE_FAILS for aCardInAmt before update as begin "
                  "exception E_REFUSED 'test refusal'; end");
    TCardChange_F dialog;
    dialog.show();
    dialog.eLeaguer_Card->setText("K1");
    dialog.eLeaguerCardNew->setText("88");
    // Two OKs are queued: one for the database error box and one for the failure message.
    database.messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    dialog.btnOK->click();
    ASSERT_EQ(texts().size(), 2);
    EXPECT_EQ(texts().last(), "换卡失败，请重试！");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.RefreshFlag);
    EXPECT_EQ(database.scalar("select Leaguer_Card from aClient"), "K1");
    EXPECT_EQ(database.scalar("select Leaguer_Card from aCardInAmt"), "K1");
}

class RepairMemberCardsTest : public MemberCardsTest {
  protected:
    RepairMemberCardsTest() : MemberCardsTest(testdb::Group::Repair) {}
};

// For product kinds '0' and '4', all four tables hold K1 in units 1 and 2. Only unit 1's rows move
// to 88, and bSettle moves only under kind '4'.
TEST_F(RepairMemberCardsTest, TheHistoryFollowsTheNewNumberInThisUnitOnly) {
    for (const QChar kind : {QChar('0'), QChar('4')}) {
        SCOPED_TRACE(kind.toLatin1());
        for (const char* table : {"aClient", "aCardInAmt", "aOutMemo", "bSettle"})
            database.exec(QString("delete from ") + table);
        TSysPara.ProductKind = kind;
        addMember("C1", "K1", "Y", "1", "50, 20");
        addMember("C1", "K1", "Y", "2", "50, 20");
        for (const char* unit : {"1", "2"}) {
            const QString u = QString::fromLatin1(unit);
            database.exec(
                "insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, "
                "Input_Man) values (" +
                u + ", '" + u + "', 'K1', 10, '2026-01-01', 'M0')");
            database.exec(
                "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Leaguer_Card) values ('" + u +
                "', 1, 'B" + u + "', 1, 'K1')");
            database.exec("insert into bSettle (ComUnit_ID, Settle_No, RowNo, Leaguer_Card) values ('" + u +
                          "', 'S" + u + "', 1, 'K1')");
        }
        TCardChange_F dialog;
        dialog.show();
        dialog.eLeaguer_Card->setText("K1");
        dialog.eLeaguerCardNew->setText("88");
        database.messages.port.answer(6);
        dialog.btnOK->click();
        EXPECT_EQ(texts().last(), "换卡成功！要刷新数据吗？");
        EXPECT_TRUE(dialog.RefreshFlag);
        for (const char* table : {"aClient", "aCardInAmt", "aOutMemo", "bSettle"}) {
            const bool moves = QString(table) != "bSettle" || kind == QChar('4');
            EXPECT_EQ(
                database.scalar(QString("select list(ComUnit_ID || ':' || Leaguer_Card, ',') from (select * "
                                        "from %1 order by ComUnit_ID)")
                                    .arg(table)),
                moves ? "1:88,2:K1" : "1:K1,2:K1")
                << table;
        }
        // Changing the card number never touches the card amounts.
        EXPECT_EQ(balances(), "1C1:50.00/20.00 2C1:50.00/20.00") << "the money stays with the client";
    }
}

TEST_F(MemberCardsTest, TheMemberWindowTopsUpTheFocusedCardAndRefreshesOnlyWhenAsked) {
    addMember("C1", "K1");
    addMember("C2", "K2", "N");
    addMember("U1", "", "Y", "1", "0, 0", "02");
    addMember("C5", "K5", "Y", "2");
    auto window = openMembers();
    // The top-up button stays disabled until a query has filled the grid.
    EXPECT_FALSE(window->btnInCash->isEnabled());
    EXPECT_TRUE(window->btnAdd->isEnabled());
    EXPECT_TRUE(window->btnCardInAmtQry->isEnabled());
    window->RunQuery();
    // U1 has client type 02 and C5 belongs to unit 2, so neither is listed.
    EXPECT_EQ(listed(*window), QStringList({"C1", "C2"})) << "company units are no members";
    EXPECT_TRUE(window->btnInCash->isEnabled());

    // With answer 7 the top-up is stored but the grid keeps showing 20. Answer 6 refreshes the
    // grid, which then shows 220 after the two top-ups, and sets SavedFlag.
    for (const int answer : {7, 6}) {
        SCOPED_TRACE(answer);
        window->locate("Client_ID", "C1");
        whenDialogShown<TCardInAmt_F>([](TCardInAmt_F* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "充值");
            EXPECT_EQ(dialog->eLeaguer_Card->text(), "K1");
            EXPECT_EQ(dialog->eClient_Name->text(), "客户C1");
            dialog->eThisAdd_Amt->setText("100");
            dialog->btnOK->click();
        });
        // SavedFlag is cleared so each round sees only its own save.
        TDBVar::state().SavedFlag = false;
        database.messages.port.answer(answer);
        window->btnInCash->click();
        EXPECT_EQ(window->currentText("Client_ID"), "C1");
        EXPECT_EQ(window->currentText("CardRemain_Amt").toDouble(), answer == 6 ? 220 : 20);
        EXPECT_EQ(TDBVar::state().SavedFlag, answer == 6);
    }
    // A row that shows the card blocked opens neither dialog.
    for (QPushButton* button : {window->btnInCash, window->btnChange}) {
        window->locate("Client_ID", "C2");
        database.messages.port.answer(ui::AnswerOk);
        button->click();
        EXPECT_EQ(texts().last(), "此卡已禁用！");
    }
    // NViewAllRec also lists U1; C5 still stays out because it is in another unit.
    window->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(listed(*window), QStringList({"C1", "C2", "U1"}));
}

TEST_F(MemberCardsTest, TheBlockButtonFollowsTheRowAndChangesOnlyThatClient) {
    addMember("C1", "K1");
    addMember("C2", "K2", "N");
    addMember("C5", "");
    addMember("C6", "");
    auto window = openMembers();
    window->show();
    window->RunQuery();
    // Clicks the centre of the located row's name cell and returns the caption btnStop takes on.
    const auto clickRow = [&window](const QString& id) {
        window->locate("Client_ID", id);
        const int row = window->dxDBGrid1->focusedRow();
        const QRect cell = window->dxDBGrid1->cellRect(row, window->dxDBGrid1->columnOfField("Client_Name"));
        QTest::mouseClick(window->dxDBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        return window->btnStop->text();
    };
    EXPECT_EQ(clickRow("C2"), "启用&Y");
    EXPECT_EQ(clickRow("C1"), "禁用&S");
    window->locate("Client_ID", "C2");
    // A key press on the grid also refreshes the caption, not only a mouse click.
    QTest::keyClick(window->dxDBGrid1, Qt::Key_Shift);
    EXPECT_EQ(window->btnStop->text(), "启用&Y");

    EXPECT_EQ(clickRow("C5"), "禁用&S");
    // 6 confirms the blocking, and OK closes the success box. C6, which also has an empty card,
    // must stay Y.
    database.messages.port.answer(6).answer(ui::AnswerOk);
    window->btnStop->click();
    EXPECT_EQ(texts()[0], "确实要 [禁用] 当前的会员卡吗？ 客户C5");
    EXPECT_EQ(texts()[1], "设置成功！");
    EXPECT_EQ(database.scalar("select list(Client_ID || trim(Card_Status), ',') from (select * from aClient "
                              "order by Client_ID)"),
              "C1Y,C2N,C5N,C6Y");
    EXPECT_EQ(window->currentText("Client_ID"), "C5");
    EXPECT_EQ(window->btnStop->text(), "启用&Y");

    // The caption now offers enabling; answering 7 declines, so C5 stays N.
    database.messages.port.answer(7);
    window->btnStop->click();
    EXPECT_EQ(database.scalar("select Card_Status from aClient where Client_ID='C5'"), "N");
}

TEST_F(MemberCardsTest, TheTopUpHistoryOpensOnTheFocusedCardAndSearchesWithoutIt) {
    addMember("C1", "K1");
    addMember("C2", "K2");
    int listNo = 0;
    // ListNos 1 to 4 go to unit 1 K1, unit 1 K2, unit 2 K1 and unit 1 K1. Row 3 is in unit 2 and
    // never appears.
    for (const char* row : {"1,K1", "1,K2", "2,K1", "1,K1"}) {
        const QStringList parts = QString(row).split(',');
        database.exec(
            QString("insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, ThisAdd_Amt, Input_Date, "
                    "Input_Man) values (%1, '%2', '%3', 10, '2026-01-01', 'M0')")
                .arg(++listNo)
                .arg(parts[0], parts[1]));
    }
    auto window = openMembers();
    const auto shownNumbers = [](TCardInAmtQry_F* history) {
        QStringList numbers;
        for (int row = 0; row < history->dxDBGrid1->rowCount(); ++row)
            numbers << history->dxDBGrid1->cellText(history->dxDBGrid1->recordAt(row),
                                                    history->dxDBGrid1->columnOfField("ListNo"));
        return numbers.join(',');
    };
    QString opened;
    QString searched;
    const auto look = [&](TCardInAmtQry_F* history) {
        EXPECT_EQ(history->windowTitle(), "充值历史查询");
        opened = shownNumbers(history);
        history->RunQuery();
        searched = shownNumbers(history);
        // Closing ends the modal loop, so the click below returns.
        history->close();
    };
    whenDialogShown<TCardInAmtQry_F>(look);
    window->btnCardInAmtQry->click();
    // With no row focused yet, the history opens empty. A search then lists every unit-1 top-up.
    EXPECT_EQ(opened, "");
    EXPECT_EQ(searched, "1,2,4");

    window->RunQuery();
    window->locate("Client_ID", "C1");
    whenDialogShown<TCardInAmtQry_F>(look);
    window->btnCardInAmtQry->click();
    // With C1 focused, the history opens on K1's rows only. A search without the card lists all of
    // unit 1 again.
    EXPECT_EQ(opened, "1,4");
    EXPECT_EQ(searched, "1,2,4");
}

TEST_F(MemberCardsTest, HiddenPointsHideTheCardFieldsAndThePointsCommands) {
    int pointsShown = 0;
    bindings().clientPointsQuery = [&pointsShown](const QString& id) {
        EXPECT_EQ(id, "C1");
        ++pointsShown;
    };
    addMember("C1", "K1");
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        // PF6 set to "Y" hides the points-related fields, and ViewTraffic is set the opposite way.
        TSysPara.PF6 = hidden ? "Y" : "";
        TSysPara.ViewTraffic = hidden ? "" : "Y";
        auto window = openMembers();
        window->RunQuery();
        for (const char* field : {"Leaguer_Card", "CardType_Name", "EnrollmentEnd_Date"}) {
            const int at = window->dxDBGrid1->columnOfField(field);
            EXPECT_EQ(at >= 0 && window->dxDBGrid1->column(at).visible, !hidden) << field;
        }
        EXPECT_EQ(window->eField->findText("会员卡号") > 0, !hidden);
        EXPECT_EQ(window->eField->findText("收货人") > 0, hidden == false);
        EXPECT_EQ(window->NScoreQry->isVisible(), !hidden);
        pointsShown = 0;
        window->dxDBGrid1->OnDblClick();
        window->NScoreQry->trigger();
        // When points are shown, the double click and NScoreQry each ask for C1's points, which
        // makes two calls.
        EXPECT_EQ(pointsShown, hidden ? 0 : 2);
    }
}

TEST_F(MemberCardsTest, DeleteKeepsAMemberWithMoneyOnTheCard) {
    // Only C2 has a remaining amount above 0, so only C2's delete is refused. C1 can be deleted
    // despite 500 added, because nothing remains on its card.
    addMember("C1", "K1", "Y", "1", "500, 0");
    addMember("C2", "K2", "Y", "1", "500, 0.01");
    addMember("C3", "K3", "Y", "1", "0, 0");
    auto window = openMembers();
    window->RunQuery();
    window->locate("Client_ID", "C2");
    database.messages.port.answer(ui::AnswerOk);
    window->btnDel->click();
    EXPECT_EQ(texts().last(), "此卡已充值，且卡內余额不为0，不能删除！");
    window->locate("Client_ID", "C1");
    database.messages.port.answer(6);
    window->btnDel->click();
    EXPECT_EQ(listed(*window), QStringList({"C2", "C3"}));
    EXPECT_EQ(window->currentText("Client_ID"), "C2") << "on the row after the deleted one";
}

TEST_F(MemberCardsTest, OwnDataLimitsHoldAndTheClientFormIsOpenedOnTheFocusedMember) {
    addMember("C1", "K1");
    addMember("C2", "K2");
    addMember("C1", "K1", "Y", "2");
    database.exec("update aClient set Input_Man1='小王', C_Seller='老李' where Client_ID='C1'");
    database.exec("update aClient set Input_Man1='老李', C_Seller='小王' where Client_ID='C2'");
    const struct {
        const char* restriction;
        QStringList listed;
    } limits[] = {{"", {"C1", "C2"}}, {"XC", {"C1"}}, {"XE", {"C2"}}};
    for (const auto& l : limits) {
        restrictions = QStringList{QString::fromLatin1(l.restriction)};
        auto window = openMembers();
        window->RunQuery();
        EXPECT_EQ(listed(*window), l.listed) << l.restriction;
    }
    restrictions.clear();

    QList<TDBVar::PartnerFormRequest> requests;
    bool saves = false;
    // Records each client-form request. When saves is set, it renames C2 and sets SavedFlag, as if
    // the form had saved.
    bindings().clientForm = [&](const TDBVar::PartnerFormRequest& request) {
        requests << request;
        if (saves) {
            database.exec("update aClient set Client_Name='改名' where Client_ID='C2' and ComUnit_ID='1'");
            TDBVar::state().SavedFlag = true;
        }
    };
    auto window = openMembers();
    window->RunQuery();
    window->btnAdd->click();
    for (const bool saved : {false, true}) {
        saves = saved;
        window->locate("Client_ID", "C2");
        window->btnEdit->click();
        EXPECT_EQ(window->currentText("Client_ID"), "C2");
        EXPECT_EQ(window->currentText("Client_Name"), saved ? "改名" : "客户C2")
            << "re-read only after a save";
    }
    // Three requests are expected: one add in mode 'A' and two edits in mode 'E', each edit keyed
    // by client and unit.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].mode, 'A');
    EXPECT_EQ(requests[1].mode, 'E');
    EXPECT_EQ(requests[1].partnerType, "03");
    EXPECT_TRUE(requests[1].recordSql.contains("Client_ID='C2' and ComUnit_ID='1'"))
        << requests[1].recordSql.toStdString();
}

} // namespace
