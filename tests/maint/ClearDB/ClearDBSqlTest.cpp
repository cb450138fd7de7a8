/*
 * Checks the SQL-building side of the database clearing: which tables each clearing button empties
 * for each product kind, how the active dialect spells an emptying, and the confirmation questions
 * and button visibility per kind. It also checks the pruning texts. The first test runs under the
 * Firebird dialect through a scoped guard, so the emptied tables can be read back from its "delete
 * from" statements. The second test switches the global dialect itself and resets it to a default
 * record at its end.
 */
#include "maint/ClearDB/ClearDBSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"

#include <QRegularExpression>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using maint::ClearGroup;

namespace {

// Pulls the table names out of built SQL in the order they appear, matching either dialect's
// emptying form, so each case compares a list and not a whole statement. Updates add nothing to
// the list, which is why the stock reset case expects an empty one.
QStringList emptiedTables(const QString& sql) {
    QStringList tables;
    // The capture takes only word characters, so a name stops at the following ";" or space.
    const QRegularExpression emptying(R"((?:delete from|truncate table) (\w+))");
    for (auto it = emptying.globalMatch(sql); it.hasNext();)
        tables << it.next().captured(1);
    return tables;
}

// Sets the global TSQLLang to Firebird while the object lives and puts back a default-constructed
// record when it is destroyed, so the dialect does not leak into later tests.
struct FirebirdLang {
    FirebirdLang() { TSQLLang = SqlLangOf(SqlDialect::Firebird); }
    ~FirebirdLang() { TSQLLang = TSQLLangRecord{}; }
};

} // namespace

TEST(ClearDBSql, EachButtonEmptiesItsTablesForThreeProductKinds) {
    FirebirdLang lang;
    // The eighteen tables that every business clearing empties. Later cases append to this list,
    // and the lists are compared element by element, so the order of the built statements matters
    // too.
    const QStringList business = {"aAuditor",     "aIntegral",  "aOutMemo", "aCheck",  "aShouldGet",
                                  "aSupplierPay", "aComeAmt",   "aGoAmt",   "aIndent", "aReceipt",
                                  "aOutPrice",    "aPact",      "aHold",    "sLog",    "skLog",
                                  "r_ShouldGet",  "rSalePrize", "aCraft"};
    const QStringList gsp = {"gEquipment", "gNotQuaMedi", "gStoreRec", "gTrainRec", "gMediCare"};
    const QStringList clients = {"aIntegral", "aOutMemo", "aShouldGet", "aComeAmt",   "aOutPrice",
                                 "aPact",     "aHold",    "sLog",       "r_ShouldGet"};
    struct Case {
        ClearGroup group;
        QChar kind;
        QStringList tables;
    };
    // Each row fixes an exact order: for kind '4', bSettle comes right after the business tables,
    // while the client clearing puts it between the client tables and aCardInAmt.
    const Case cases[] = {
        {ClearGroup::StockReset, '7', {}},
        {ClearGroup::Business, '7', business},
        {ClearGroup::Business, '1', business},
        {ClearGroup::Business, '4', business + QStringList{"bSettle"}},
        {ClearGroup::Supplier, '7', business + QStringList{"cSupplierCom"}},
        {ClearGroup::Supplier, '4', business + QStringList{"bSettle", "cSupplierCom"}},
        {ClearGroup::Client, '7', clients + QStringList{"aCardInAmt", "aClient"}},
        {ClearGroup::Client, '4', clients + QStringList{"bSettle", "aCardInAmt", "aClient"}},
        {ClearGroup::Gsp, '1', gsp},
        {ClearGroup::CashFlow, '7', {"aCashFlow"}},
        {ClearGroup::Fix,
         '4',
         {"bCarSubFix", "bCarFix", "bSettle", "aIntegral", "aOutMemo", "aComeAmt", "aShouldGet",
          "r_ShouldGet"}},
        {ClearGroup::CarPre, '4', {"bCarPre"}},
        {ClearGroup::AllInfo, '7', business + QStringList{"cComUnit", "aStuff", "cSupplierCom", "aClient"}},
        {ClearGroup::AllInfo, '1',
         business + QStringList{"cComUnit", "aStuff", "cSupplierCom", "aClient"} + gsp},
        {ClearGroup::AllInfo, '4',
         business + QStringList{"bSettle", "cComUnit", "aStuff", "cSupplierCom", "aClient", "bCarSubFix",
                                "bCarFix", "bCarPre"}},
    };
    for (const Case& c : cases) {
        // Naming the button and the kind in the failure message tells which of the fifteen rows
        // failed.
        const QString name = maint::ClearButtonName(c.group) + " kind " + c.kind;
        EXPECT_EQ(emptiedTables(maint::BuildClearSql(c.group, c.kind)), c.tables) << name.toStdString();
    }
    // The stock reset empties nothing, so its whole text is checked: it sets each lot's Out_Num
    // back to its In_Num.
    EXPECT_EQ(maint::BuildClearSql(ClearGroup::StockReset, '7'), " update aAuditor set Out_Num=In_Num ;");
    // The client clearing zeroes the outgoing amounts before its deletes.
    EXPECT_TRUE(maint::BuildClearSql(ClearGroup::Client, '7').startsWith(" update aAuditor set Out_Num=0 ;"));
    // For kind 'M' the first eighteen entries are the business list, and mid(18) checks only the
    // four tables appended after them.
    EXPECT_EQ(maint::BusinessTables('M', '7').mid(18),
              QStringList({"cMaterialBigType", "cMidType", "cMaterialTinyType", "aMaterial"}));
}

TEST(ClearDBSql, TheDialectsEmptyTablesTheirOwnWay) {
    TSQLLang = SqlLangOf(SqlDialect::SqlServer);
    // SQL Server gets truncate statements with no separator between them, while Firebird gets
    // delete statements that each end in ";".
    EXPECT_EQ(maint::BuildEmptyTablesSql({"aCashFlow", "bCarPre"}),
              " truncate table aCashFlow truncate table bCarPre");
    TSQLLang = SqlLangOf(SqlDialect::Firebird);
    EXPECT_EQ(maint::BuildEmptyTablesSql({"aCashFlow", "bCarPre"}),
              " delete from aCashFlow; delete from bCarPre;");
    TSQLLang = TSQLLangRecord{};
}

TEST(ClearDBSql, QuestionsAndVisibilityFollowTheProductKind) {
    EXPECT_EQ(maint::ClearQuestion(ClearGroup::Business, '7'),
              "确实要清除业务〔包括入库、出库、财务、操作日志〕信息吗？");
    EXPECT_EQ(maint::ClearQuestion(ClearGroup::Business, '4'),
              "确实要清除业务〔包括入库、出库、结算、财务、操作日志〕信息吗？");
    struct Case {
        ClearGroup group;
        QString shownFor; // product kinds 1 to 8
    };
    for (const Case& c : {Case{ClearGroup::Gsp, "1 3 5"}, Case{ClearGroup::Fix, "4"},
                          Case{ClearGroup::CarPre, "4"}, Case{ClearGroup::Business, "1 2 3 4 5 6 7 8"}}) {
        QStringList shown;
        // QChar has no increment operator, so the loop steps through '1' to '8' by way of the code
        // unit.
        for (QChar kind = '1'; kind <= '8'; kind = QChar(kind.unicode() + 1)) {
            if (maint::ClearButtonVisible(c.group, kind, ""))
                shown << kind;
        }
        EXPECT_EQ(shown.join(' '), c.shownFor) << maint::ClearButtonName(c.group).toStdString();
    }
    // For the cash-flow button the third argument decides: "N" shows it and "Y" hides it.
    EXPECT_TRUE(maint::ClearButtonVisible(ClearGroup::CashFlow, '7', "N"));
    EXPECT_FALSE(maint::ClearButtonVisible(ClearGroup::CashFlow, '7', "Y"));
}

// The prunings' conditions, with the audit switch and a unit holding "'".
TEST(ClearDBSql, PruningTexts) {
    // The unit holds a quote, which must come out doubled; the final true adds the Audit_State='V'
    // test.
    const maint::PruneRange range{"0'1", "2002-01-01", "2004-12-31", true};
    EXPECT_EQ(
        maint::BuildOutConditionSql(range),
        " and ComUnit_ID='0''1' and PerOut_Date between '2002-01-01' and '2004-12-31' and AmtMode_ID<>0 and "
        "AmtMode_ID<>5  and Audit_State='V' ");
    // The given condition appears twice: once to pick the rows to delete, and once in the subquery
    // that spares every bill still having a lot where In_Num<>Out_Num.
    EXPECT_EQ(maint::BuildInDeleteSql(" and X=1 "),
              "delete from aAuditor where 1=1  and X=1  and InWare_No not in (select distinct InWare_No from "
              "aAuditor where 1=1  and X=1  and In_Num<>Out_Num ) ");
    // The second argument picks the substring syntax. With false it uses right(...,7); with true
    // it uses SUBSTRING from 7 for 7, which starts just after the six-character prefix "LS-JF-".
    // Either way the query reads the seven-digit number.
    EXPECT_EQ(
        maint::BuildMaxScoreNoSql("01", false),
        "select max(right(OutBase_No,7)) from aOutMemo where ComUnit_ID='01' and OutBase_No like 'LS-JF-%' ");
    EXPECT_EQ(maint::BuildMaxScoreNoSql("01", true),
              "select max(SUBSTRING(OutBase_No from 7 for 7)) from aOutMemo "
              "where ComUnit_ID='01' and OutBase_No like 'LS-JF-%' ");
}
