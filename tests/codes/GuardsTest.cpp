// The guards on a real database: each use in turn with its message, the
// caller's condition, the built-in codes, the code-table uses, the client
// restrictions, and the set-based goods delete.

#include "codes/Guards/Guards.h"
#include "codes/Guards/GuardsSql.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"

#include "support/ChainDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Unit "U1", operator "店长", the salesman word "业务员".
class GuardsTest : public testing::Test {
  protected:
    // Sets up the global state that every guard reads. It fills the SQL language table before any
    // guard builds a query, then sets the current unit, the operator name and the salesman word.
    GuardsTest() {
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "U1";
        TsOperator.Operator_Name = "店长";
        TSysPara.SellerTitle = "业务员";
    }
    // Clears the shared DB-var state, the operator record and the bindings so that one test's
    // operator or rightCheck lambda cannot reach the next test. ProductKind is not reset here, so
    // each test that depends on it sets it itself.
    ~GuardsTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
    }
    // The warnings shown so far, in order.
    QStringList warnings() const {
        // Collects the box texts in the order they were shown. Tests read value(0), which is an
        // empty string when no box appeared, so comparing against an empty expected refusal passes
        // only when nothing was shown.
        QStringList texts;
        for (const auto& box : database.messages.port.shown)
            texts << box.text;
        return texts;
    }
    // Queues one OK answer on the message port. Call it before each call that should show a box;
    // every box needs its own answer, which is why the repair test queues two.
    void expectBox() { database.messages.port.answer(ui::AnswerOk); }

    // Each fixture instance gets its own database. Between cases, tests clear only the rows and
    // shown boxes they added.
    ChainDatabase database;
};

// A row of table whose column holds the value; the keys each table needs.
QString useRow(const QString& table, const QString& column, const QString& value) {
    // Maps a table to the key columns and literal values its rows need, so each inserted row
    // satisfies the table's keys. For a table not listed, value() returns an empty pair and the
    // row gets no extra keys.
    static const QMap<QString, QPair<QString, QString>> keys = {
        {"aAuditor", {"List_No,InWare_No", "1,'RK1'"}},
        {"aOutMemo", {"Order_ID,OutBase_No", "1,'XS1'"}},
        {"aIndent", {"List_No", "1"}},
        {"aOutPrice", {"List_No", "1"}},
        {"aPact", {"List_No,Pact_No", "1,'HT1'"}},
        {"aHold", {"List_No,Hold_No", "1,'YL1'"}},
        {"aClient", {"Client_ID", "'C9'"}},
        {"aMaterial", {"Material_ID", "'M9'"}},
        {"cSupplierCom", {"SupplierCom_ID", "'S9'"}},
        {"bCarFix", {"Fix_No", "'WX1'"}},
    };
    QString columns = keys.value(table).first;
    QString values = keys.value(table).second;
    // Every table except aMaterial also gets ComUnit_ID 'U1', unless ComUnit_ID is itself the
    // counted column. For example, useRow("aIndent","Material_ID","M1") gives "insert into aIndent
    // (ComUnit_ID,List_No,Material_ID) values ('U1',1,'M1')".
    if (column != "ComUnit_ID" && table != "aMaterial") {
        columns = "ComUnit_ID" + QString(columns.isEmpty() ? "" : ",") + columns;
        values = "'U1'" + QString(values.isEmpty() ? "" : ",") + values;
    }
    // The separator is dropped only when there are no key columns at all, for instance an unlisted
    // table counted by ComUnit_ID. That avoids a leading comma before the counted column.
    const QString sep = columns.isEmpty() ? "" : ",";
    return "insert into " + table + " (" + columns + sep + column + ") values (" + values + sep + "'" +
           value + "')";
}

// Pairs a guard routine with the key it probes and the Guard value whose use list GuardTests
// returns for that routine.
struct GuardCase {
    const char* routine;
    std::function<bool(const QString& key, const QString& extra)> guard;
    QString key;
    codes::Guard uses;
};

TEST_F(GuardsTest, EachUseInTurnIsRefusedWithItsMessage) {
    const GuardCase cases[] = {
        {"IsStorePosInUse", TDBVar::IsStorePosInUse, "7", codes::Guard::StorePos},
        {"IsSupplierInUse", TDBVar::IsSupplierInUse, "S1", codes::Guard::Supplier},
        {"IsClientInUse", TDBVar::IsClientInUse, "C1", codes::Guard::Client},
        {"IsCompanyUnitInUse", TDBVar::IsCompanyUnitInUse, "U7", codes::Guard::CompanyUnit},
        {"IsGoodsInUse", TDBVar::IsGoodsInUse, "M1", codes::Guard::Goods},
        {"IsEarnTypeInUse", TDBVar::IsEarnTypeInUse, "8", codes::Guard::EarnType},
        {"IsPayTypeInUse", TDBVar::IsPayTypeInUse, "9", codes::Guard::PayType},
    };
    // For each guard, an empty database must give false with no box. Then each use table is filled
    // in turn and must make the guard refuse with that use's own message.
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.routine);
        EXPECT_FALSE(c.guard(c.key, ""));
        EXPECT_TRUE(warnings().isEmpty());
        for (const codes::UseTest& use : codes::GuardTests(c.uses)) {
            // Uses tied to a product kind are skipped here. The goods and repair tests below cover
            // those kinds.
            if (!use.onlyKind.isNull())
                continue;
            SCOPED_TRACE(use.table.toStdString());
            // Inserts exactly one row that points at the key, then queues the answer for the box
            // the guard is expected to show.
            database.exec(useRow(use.table, use.column, c.key));
            expectBox();
            EXPECT_TRUE(c.guard(c.key, ""));
            EXPECT_EQ(warnings().value(0), use.message);
            // The caller's condition narrows every count but the client's stock-in one.
            if (use.withExtra) {
                // " and 1=0 " makes the narrowed count zero, so a use that applies the caller's
                // condition finds nothing and shows no box.
                EXPECT_FALSE(c.guard(c.key, " and 1=0 "));
            } else {
                expectBox();
                EXPECT_TRUE(c.guard(c.key, " and 1=0 "));
            }
            // Empties the use table and the shown list so the next use is tested alone.
            database.exec("delete from " + use.table);
            database.messages.port.shown.clear();
        }
    }
}

// Cases: an "FW" id counts as reserved only with product kind 1. A service item whose only
// stock-in rows are its own is free. An ordinary id with a stock-in row is in use.
TEST_F(GuardsTest, GoodsReservedOrOnlyInTheirOwnServiceRows) {
    const struct {
        QChar kind;
        QString id;
        bool withStockIn;
        bool used;
    } cases[] = {
        {'1', "FW0001", false, true},   // reserved by the system
        {'0', "FW0001", false, false},  // reserved only with product kind 1
        {'1', "FW010001", true, false}, // a service item's stock-in rows are its own
        {'1', "M1", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + " kind " + QString(c.kind).toStdString());
        // ProductKind is a global and is set again for each case, since nothing restores it.
        TSysPara.ProductKind = c.kind;
        if (c.withStockIn)
            database.exec(useRow("aAuditor", "Material_ID", c.id));
        if (c.used)
            expectBox();
        EXPECT_EQ(TDBVar::IsGoodsInUse(c.id, ""), c.used);
        if (c.used) {
            // The expected message is chosen by id: "FW" ids get the system-use message, and every
            // other id gets the stock-in table message.
            EXPECT_EQ(warnings().value(0), c.id.startsWith("FW") ? "此代码已被系统使用，不能删除！"
                                                                 : "此代码已被入库表使用，不能删除！");
        }
        database.exec("delete from aAuditor");
        database.messages.port.shown.clear();
    }
}

// Built-in codes are refused with the same edit message. For example, cAmtMode "5" is refused
// while "3" is allowed. The view V_aStorePos and the table aStorePos both refuse "-1".
TEST_F(GuardsTest, BuiltInCodesCannotBeEdited) {
    const struct {
        QString table;
        QString code;
        bool editable;
    } cases[] = {
        {"cAmtMode", "5", false},  {"cAmtMode", "3", true},      {"cEarnType", "3", false},
        {"cPayType", "0", false},  {"cClientType", "02", false}, {"cClientType", "05", true},
        {"coBizType", "2", false}, {"V_aStorePos", "-1", false}, {"aStorePos", "-1", false},
        {"aStorePos", "1", true},  {"cColor", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.table + " " + c.code).toStdString());
        // A box is expected only for a refusal, so an allowed code must show nothing.
        if (!c.editable)
            expectBox();
        EXPECT_EQ(TDBVar::CanEditCode(c.table, c.code), c.editable);
        if (!c.editable) {
            EXPECT_EQ(warnings().value(0), "此代码已被系统使用，不能编辑！");
        }
        database.messages.port.shown.clear();
    }
}

// Each case counts one code table by a column of one using table. cAmtMode and cClientType each
// appear twice, so each of their using tables is checked on its own.
TEST_F(GuardsTest, CodeTablesAreInUseByTheirCountedColumns) {
    const struct {
        QString table;
        QString usedIn;
        QString column;
        QString key;
    } cases[] = {
        {"cSupplyType", "cSupplierCom", "SupplyType_ID", "01"},
        {"cMaterialUnit", "aMaterial", "Material_Unit", "01"},
        {"cColor", "aMaterial", "Color_ID", "3"},
        {"cReagentType", "aMaterial", "ReagentType_ID", "01"},
        {"cMateKind", "aMaterial", "MateKind_Name", "处方药"},
        {"cSelfDefKind", "aMaterial", "SelfDefKind_Name", "自定"},
        {"cMediKind", "aMaterial", "MediKind_Name", "中药"},
        {"cAmtMode", "aAuditor", "AmtMode_ID", "3"},
        {"cAmtMode", "aOutMemo", "AmtMode_ID", "3"},
        {"cTrafficMode", "aOutMemo", "TrafficMode_ID", "01"},
        {"coBizType", "aOutMemo", "oBizType_ID", "3"},
        {"cCardType", "aClient", "CardType_ID", "01"},
        {"cBalanceMode", "aClient", "BalanceMode_ID", "01"},
        {"cClientType", "aClient", "ClientType_ID", "05"},
        {"cClientType", "aOutMemo", "ClientType_ID", "05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.table + " by " + c.usedIn + "." + c.column).toStdString());
        // Before the using row exists, the code is free and no box is queued.
        EXPECT_FALSE(TDBVar::IsCodeInUse(c.table, c.key));
        database.exec(useRow(c.usedIn, c.column, c.key));
        expectBox();
        EXPECT_TRUE(TDBVar::IsCodeInUse(c.table, c.key));
        EXPECT_EQ(warnings().value(0), "此代码已被使用，不能删除！");
        // A table not listed is never in use.
        EXPECT_FALSE(TDBVar::IsCodeInUse("cStoreKind", c.key));
        database.exec("delete from " + c.usedIn);
        database.messages.port.shown.clear();
    }
    // Repair modes count only with product kind 4.
    EXPECT_FALSE(TDBVar::IsCodeInUse("cFixMode", "01"));
}

// Client C1 was input by the current operator, but its salesman is someone other than the
// operator. So XB alone allows C1, while XD refuses it.
TEST_F(GuardsTest, ClientRestrictionsRefuseOthersClientsAndAnUnreadableCount) {
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Input_Man1, C_Seller) values "
                  "('U1', 'C1', '店长', '小王')");
    const QString otherInput = "您无权编辑其他人录入的客户";
    const QString otherSeller = "您无权编辑其他业务员的客户";
    const struct {
        const char* name;
        QStringList held;
        QString client;
        QString extra;
        QString refusal; // empty: allowed
    } cases[] = {
        {"no restriction", {}, "C1", "", ""},
        {"XB, own input", {"XB"}, "C1", "", ""},
        {"XB, another's input", {"XB"}, "C2", "", otherInput},
        {"XD, another's client", {"XD"}, "C1", "", otherSeller},
        {"XB and XD, own input, another's client", {"XB", "XD"}, "C1", "", otherSeller},
        {"XB, unreadable count", {"XB"}, "C1", " and NoSuchColumn=1 ", otherInput},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList held = c.held;
        // The held list is captured by value so the lambda stays valid after this loop iteration.
        // rightCheck reports whether the operator holds a given right code.
        bindings().rightCheck = [held](const QString& code) { return held.contains(code); };
        if (!c.refusal.isEmpty())
            expectBox();
        EXPECT_EQ(TDBVar::CanEditClient(c.client, c.extra), c.refusal.isEmpty());
        EXPECT_EQ(warnings().value(0), c.refusal);
        database.messages.port.shown.clear();
    }
}

// Runs on the repair database group without the fixture, so the SQL language is filled here.
// ProductKind 4 makes repair rows and repair modes count.
TEST(RepairGuards, RepairRowsHoldServiceItemsAndRepairModes) {
    ChainDatabase database(testdb::Group::Repair);
    TDBVar::FillSqlLang();
    TSysPara.ProductKind = '4';
    database.exec(
        "insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID) values ('U1', 1, 1, 'FW010001')");
    database.exec(
        "insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Material_ID) values ('U1', 1, 2, 'M1')");
    database.exec("insert into bCarFix (ComUnit_ID, Fix_ID, FixMode_ID) values ('U1', 1, '01')");
    // Two answers are queued, one for each refusal below. The M1 call must show nothing, which the
    // size check of 2 confirms.
    database.messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_TRUE(TDBVar::IsGoodsInUse("FW010001", ""));
    EXPECT_FALSE(TDBVar::IsGoodsInUse("M1", ""));
    EXPECT_TRUE(TDBVar::IsCodeInUse("cFixMode", "01"));
    ASSERT_EQ(database.messages.port.shown.size(), 2);
    EXPECT_EQ(database.messages.port.shown[0].text, "此代码已被报修表使用，不能删除！");
    EXPECT_EQ(database.messages.port.shown[1].text, "此代码已被使用，不能删除！");
}

// Class "T1": stock-in, outbound, a reserved "FW00" id, a service item with
// only its own stock-in rows, two unused.
class DeleteGoodsTest : public GuardsTest {
  protected:
    // Six goods are placed in class T1. G7 is in T2, outside the delete filter, so it must survive
    // every delete.
    DeleteGoodsTest() {
        TSysPara.ProductKind = '1';
        for (const char* id : {"G1", "G2", "FW0001", "FW010001", "G5", "G6"})
            database.exec(
                QString("insert into aMaterial (Material_ID, Material_BigType) values ('%1', 'T1')").arg(id));
        database.exec("insert into aMaterial (Material_ID, Material_BigType) values ('G7', 'T2')");
        database.exec(useRow("aAuditor", "Material_ID", "G1"));
        // FW010001 gets a stock-in row of its own. This row alone must not keep it from deletion.
        database.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID) values "
                      "('U1', 2, 'RK2', 'FW010001')");
        database.exec(useRow("aOutMemo", "Material_ID", "G2"));
    }
    // Returns the table's Material_IDs in sorted order, joined by commas with list(), so the tests
    // compare a single string.
    QString left(const QString& table) {
        return database.scalar("select list(Material_ID, ',') from (select Material_ID from " + table +
                               " order by Material_ID)");
    }
};

// Of the six T1 goods, G1 (stock-in), G2 (outbound) and FW0001 (reserved at kind 1) are kept.
// FW010001, G5 and G6 are deleted, so the counts are 3 and 3. FW010001's own aAuditor row goes
// with it, leaving only G1.
TEST_F(DeleteGoodsTest, DeletesTheFreeGoodsAndCountsTheKeptOnes) {
    expectBox();
    const TDBVar::GoodsDeleteResult result = TDBVar::DeleteGoodsNotInUse(" and Material_BigType='T1'");
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.deleted, 3);
    EXPECT_EQ(result.kept, 3);
    EXPECT_EQ(warnings(), QStringList{"已删除3条，3条已被使用，未删除！"});
    EXPECT_EQ(left("aMaterial"), "FW0001,G1,G2,G7");
    EXPECT_EQ(left("aAuditor"), "G1");
}

// The trigger raises an exception on any delete from aMaterial. The call must report failure with
// an Error box and leave both tables as they were, including FW010001's stock-in row.
TEST_F(DeleteGoodsTest, AFailingDeleteChangesNothing) {
    database.exec("create exception E_TEST 'refused'");
    database.exec("create trigger T_TEST for aMaterial before delete as begin exception E_TEST; end");
    expectBox();
    const TDBVar::GoodsDeleteResult result = TDBVar::DeleteGoodsNotInUse(" and Material_BigType='T1'");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(database.messages.port.shown.value(0).kind, "Error");
    EXPECT_EQ(left("aMaterial"), "FW0001,FW010001,G1,G2,G5,G6,G7");
    EXPECT_EQ(left("aAuditor"), "FW010001,G1");
}

} // namespace
