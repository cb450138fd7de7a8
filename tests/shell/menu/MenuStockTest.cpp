/*
 * Runs menu commands against a temporary database in the Firebird dialect that holds the stock
 * ledger table aAuditor. The tests check which boxes appear and which windows open for sales,
 * opening stock, unit information and receiving head-office data. MenuStockFixture adds to the
 * menu fixture: it selects the FB dialect, refreshes the SQL language and points the shared
 * connection at the temporary database. Each table-driven test resets the tables, the messages and
 * the open windows for every case before running the item.
 */
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "shell/menu/MenuFixture.h"
#include "support/TempDatabase.h"
#include "support/TempWorkstation.h"

namespace {

// The menu on a Firebird database holding the stock ledger's columns that the
// sales and opening-stock commands read.
class MenuStockFixture : public MenuFixture {
  protected:
    MenuStockFixture() {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        TDBVar::state().CurComUnit_ID = "01";
        database.exec("create table aAuditor (Material_ID varchar(20), ComUnit_ID varchar(10), "
                      "Supplier_Com varchar(20))");
    }
    // The destructor body runs before the members are destroyed, so the shared connection is
    // cleared while the temporary database still exists.
    ~MenuStockFixture() override { TMVars::state().Connection = {}; }

    TempDatabase database;
    TempWorkstation ws;
};

// This is the sales box text when there is no stock. The negativeStockHint text is appended unless
// the stock method rules out negative stock, as the "B" case shows.
const QString noStock = "对不起，没有库存，不能出库！\r\n建议：先设置期初库存或者先入库";
const QString negativeStockHint = "或者在参数设置里将\"允许负库存\"设为√状态";

} // namespace

// Each case seeds at most one ledger row under unit 99 rather than the current unit 01. A goods
// row such as GD001 still counts as stock, but a row whose Material_ID starts with FW does not, so
// that case behaves like an empty ledger.
TEST_F(MenuStockFixture, SalesOpenOnlyWithStockUnlessNegativeStockIsAllowed) {
    struct Case {
        const char* name;
        const char* material; // a ledger row of another unit; empty: none
        const char* permitOut;
        const char* outArith;
        QString box; // empty: the sales window opens
    };
    const Case cases[] = {
        {"empty ledger", "", "", "", noStock + negativeStockHint},
        {"only services", "FW001", "", "", noStock + negativeStockHint},
        {"no hint when the stock method forbids negative stock", "", "", "B", noStock},
        {"negative stock allowed", "", "Y", "", ""},
        {"goods in stock at any unit", "GD001", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        database.exec("delete from aAuditor");
        if (*c.material)
            database.exec(QString("insert into aAuditor values ('%1', '99', 's1')").arg(c.material));
        TSysPara.PermitOut = c.permitOut;
        TSysPara.OutArith = c.outArith;
        messages.port.shown.clear();
        // The answer is queued only when a box is expected, so a case that opens the window leaves
        // no answer behind.
        if (!c.box.isEmpty())
            messages.port.answer(ui::AnswerOk);

        // The command reports false when the box stops it, and only a command that was not stopped
        // leaves the OutMemoNew_F child behind.
        EXPECT_EQ(runMenuItem("NBD"), c.box.isEmpty());

        ASSERT_EQ(messages.port.shown.size(), c.box.isEmpty() ? 0 : 1);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(messages.port.shown[0].text, c.box);
        }
        EXPECT_EQ(TMVars::FindChildForm("OutMemoNew_F") != nullptr, c.box.isEmpty());
    }
}

TEST_F(MenuStockFixture, OpeningStockIsExplainedUntilTheUnitHasAnOpeningRow) {
    TSysPara.GoodsWord = "药品";
    TDBVar::state().CurComUnit_ID = "0'1";
    database.exec("insert into aAuditor values ('GD001', '0''1', 's1')");
    messages.port.answer(ui::AnswerOk);

    ASSERT_TRUE(runMenuItem("NED"));

    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text,
              "期初库存：指使用本软件前所有药品的原始库存！\r\n"
              "提示：所有药品的期初库存只需设置一次，以后的库存通过入库来增加！");
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created[0]->kindsAtCreation.InKind, QChar('I'));
    EXPECT_TRUE(created[0]->calls.isEmpty()) << "no new record";

    closeAll();
    database.exec("insert into aAuditor values ('GD001', '0''1', 'qch001')");
    messages.port.shown.clear();
    ASSERT_TRUE(runMenuItem("NED"));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// UnitLevel is always 00. Without a current unit, delete and modify are hidden. With unit 01, add
// is hidden instead, and the form clicks btnAdd while cComUnit has no 01 row and btnModify once it
// has one. Rows are never deleted, so the third case relies on its own insert.
TEST_F(MenuStockFixture, UnitInformationModifiesTheFirstUnitOrStartsIt) {
    database.exec("create table cComUnit (ComUnit_ID varchar(10))");
    QPointer<FakeUnitForm> form;
    bindings().forms.add({"cComUnitInB_F"}, [&form] {
        auto created = std::make_unique<FakeUnitForm>("cComUnitInB_F");
        form = created.get();
        return created;
    });
    struct Case {
        const char* name;
        const char* unit;
        bool unitRow;
        QStringList hidden;
        QStringList clicked;
    };
    const Case cases[] = {
        {"no current unit", "", false, {"btnDel", "btnModify"}, {}},
        {"a current unit and no unit entered", "01", false, {"btnDel", "btnAdd"}, {"btnAdd"}},
        {"a current unit and a unit entered", "01", true, {"btnDel", "btnAdd"}, {"btnModify"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        TDBVar::state().CurComUnit_ID = c.unit;
        if (c.unitRow)
            database.exec("insert into cComUnit values ('01')");

        ASSERT_TRUE(runMenuItem("NAA"));

        ASSERT_FALSE(form.isNull());
        EXPECT_EQ(form->UnitLevel, "00");
        QStringList hidden;
        for (const char* name : {"btnAdd", "btnModify", "btnDel"}) {
            if (form->hidden(name))
                hidden << name;
        }
        // Both lists are sorted so that the comparison ignores the order in which buttons were
        // checked.
        hidden.sort();
        QStringList expected = c.hidden;
        expected.sort();
        EXPECT_EQ(hidden, expected);
        EXPECT_EQ(form->clicked, c.clicked);
    }
}

// NEG reports false in every case. Text before the semicolon is the prefix, so "YYMMDD001" and
// ";YYMMDD001" both count as having none. Without a prefix the user is asked, and Yes checks right
// AA and opens the unit form. With the prefix RK, right EG is checked and the not-installed notice
// follows.
TEST_F(MenuStockFixture, ReceivingHeadOfficeDataNeedsAStockInPrefixFirst) {
    database.exec("create table cComUnit (ComUnit_ID varchar(10), InWare_Fmt varchar(30))");
    const QString ask = "为了避免与总部的入库单号重复，请您先设置入库单号前缀\r\n"
                        "提示：在单位信息中设置，不能与总部的入库单号前缀重复，设置吗？";
    struct Case {
        const char* name;
        const char* format;
        int answer; // to the question; 0: none asked
        QStringList rights;
        const char* opened; // the unit form when offered and taken
    };
    const Case cases[] = {
        {"no prefix, unit form taken", "YYMMDD001", ui::AnswerYes, {"AA"}, "cComUnitInB_F"},
        {"no prefix, declined", "YYMMDD001", ui::AnswerNo, {}, ""},
        {"empty prefix", ";YYMMDD001", ui::AnswerNo, {}, ""},
        {"with a prefix the import is reached", "RK;YYMMDD001", 0, {"EG"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        closeAll();
        database.exec("delete from cComUnit");
        database.exec(QString("insert into cComUnit values ('01', '%1')").arg(c.format));
        messages.port.shown.clear();
        rightsAsked.clear();
        // Every case shows exactly one box, so one answer is queued: either the case's answer to
        // the question or OK for the notice.
        messages.port.answer(c.answer ? c.answer : int(ui::AnswerOk));

        EXPECT_FALSE(runMenuItem("NEG"));

        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.answer ? ask : QString("此功能尚未安装"));
        EXPECT_EQ(rightsAsked, c.rights);
        EXPECT_EQ(TMVars::state().OpenForms.size(), *c.opened ? 1 : 0);
    }
}
