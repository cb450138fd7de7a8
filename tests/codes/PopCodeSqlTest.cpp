// The lookup popup's statements: exact SQL Server text, and Firebird text run
// on a real database.

#include "codes/PopCode/PopCodeSql.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <QSqlQuery>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Short aliases for the two dialects, so the case tables fit on a line. PopFb is also the dialect
// the database fixture below runs its statements on.
const SqlDialect PopMs = SqlDialect::SqlServer;
const SqlDialect PopFb = SqlDialect::Firebird;

} // namespace

// BuildPopupBaseSql adds " where 1=1 " only when the statement has no where clause of its own. The
// match ignores case, so an input that already ends in where 1=1 comes back as it is. When a group
// by or order by follows, the clause goes in front of it. That leaves two spaces before the
// grouping, as the expected strings show.
TEST(PopCodeSql, BaseStatementGetsAWhereClauseOnce) {
    EXPECT_EQ(BuildPopupBaseSql("select * from aStorePos"), "select * from aStorePos where 1=1 ");
    EXPECT_EQ(BuildPopupBaseSql("select * from aStorePos WHERE 1=1 "), "select * from aStorePos WHERE 1=1 ");
    EXPECT_EQ(BuildPopupBaseSql("select * from T where 1=1 "), "select * from T where 1=1 ");
    // A " where " inside a literal is no where clause.
    EXPECT_EQ(BuildPopupBaseSql("select ' where ' as W from T"), "select ' where ' as W from T where 1=1 ");
    // The clause is placed before the first trailing clause, here the order by and in the next
    // case the group by, so it stays inside the selection part.
    EXPECT_EQ(BuildPopupBaseSql("select * from aStorePos order by StorePos_ID"),
              "select * from aStorePos where 1=1  order by StorePos_ID");
    EXPECT_EQ(BuildPopupBaseSql("select A from T group by A order by A"),
              "select A from T where 1=1  group by A order by A");
}

// IsServerFilteredList decides from the statement text alone. The four goods, car, settlement and
// state lists count as filtered. The plain store list does not, and neither does a statement whose
// only "_Abbr," text sits inside a quoted literal, so text in literals is not taken as a marker.
TEST(PopCodeSql, ServerFilteredListsAreKnownByTheirMarkers) {
    // Each case pairs a statement with the expected verdict. The statement is streamed into the
    // failure message so a failing case can be identified.
    struct Case {
        const char* sql;
        bool filtered;
    };
    const Case cases[] = {
        {" select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1 ", true},
        {" select distinct Car_No from V_bCarFix where 1=1  and Car_No<>'' ", true},
        {" select distinct Fix_Man from bSettle where 1=1 ", true},
        {" select CurState,Fix_No from V_bCarFix where 1=1 and (CurState<>'已结算') ", true},
        {" select * from aStorePos where 1=1 ", false},
        {" select * from T where 1=1 and Remark='x_Abbr,' ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsServerFilteredList(c.sql), c.filtered) << c.sql;
}

// PopupNameField gives the name column to search beside the code. For aMaterial it gives one only
// when the flag is true, while aClient and cSupplierCom give theirs with the flag false. The
// results drop the leading table letter and append "_Name": aClient becomes Client_Name and
// cSupplierCom becomes SupplierCom_Name. An empty result, as for aStuff, means only the code is
// searched.
TEST(PopCodeSql, NameFieldByMode) {
    EXPECT_EQ(PopupNameField("aMaterial", true), "Material_Name");
    EXPECT_EQ(PopupNameField("aMaterial", false), "");
    EXPECT_EQ(PopupNameField("aClient", false), "Client_Name");
    EXPECT_EQ(PopupNameField("cSupplierCom", false), "SupplierCom_Name");
    EXPECT_EQ(PopupNameField("aStuff", true), "");
}

// BuildPopupSearchSql puts the typed-text condition before the statement's order by. For SQL
// Server the text is upper-cased into one like, so "ab1" becomes '%AB1%'. For Firebird the text is
// tried both as typed and upper-cased, so "ab" gives '%ab%' or '%AB%'.
TEST(PopCodeSql, SearchStatementPerDialectAndKind) {
    // The list already carries where 1=1 and a trailing order by, so every expected string shows
    // the condition landing between the two.
    const QString goods =
        " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1  order by Material_ID";
    struct Case {
        const char* name;
        SqlDialect dialect;
        QString nameField;
        QString text;
        QString expected;
    };
    // With a name field, the code like upper-cases the text while the name like uses it as typed:
    // '%阿莫AB%' against '%阿莫ab%'. An empty text still adds like '%%'. A quote is doubled so the
    // literal stays closed. Only ASCII letters change case, so 'ä' and '维' stay as typed.
    const Case cases[] = {
        {"plain, SQL Server", PopMs, "", "ab1",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and M_Abbr like '%AB1%'  "
         "order by Material_ID"},
        {"plain, Firebird", PopFb, "", "ab",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and (M_Abbr like '%ab%' or "
         "M_Abbr like '%AB%')  order by Material_ID"},
        {"code or name, SQL Server", PopMs, "Material_Name", "阿莫ab",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and (M_Abbr like '%阿莫AB%' "
         "or "
         "Material_Name like '%阿莫ab%' )  order by Material_ID"},
        {"code or name, Firebird", PopFb, "Material_Name", "ab",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and (M_Abbr like '%ab%' or "
         "M_Abbr like '%AB%' or Material_Name like '%ab%' )  order by Material_ID"},
        {"an empty text keeps its condition", PopMs, "", "",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and M_Abbr like '%%'  "
         "order by Material_ID"},
        {"a typed quote is doubled", PopMs, "", "o'k",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and M_Abbr like '%O''K%'  "
         "order by Material_ID"},
        {"only ASCII letters change case", PopFb, "", "ä维b",
         " select Material_ID,M_Abbr,Material_Name from aMaterial where 1=1    and (M_Abbr like '%ä维b%' or "
         "M_Abbr like '%ä维B%')  order by Material_ID"},
    };
    // M_Abbr is the code column in every case; only the dialect, name field and text vary.
    for (const Case& c : cases)
        EXPECT_EQ(BuildPopupSearchSql(c.dialect, goods, "M_Abbr", c.nameField, c.text), c.expected) << c.name;
}

// MoveFilterBeforeGrouping takes a statement whose " and ..." filter was appended after a group by
// or order by. It moves that filter in front of the earliest such clause. Clause words are matched
// without regard to case and only outside quoted literals, both in the statement and in the moved
// text. With no clause, or nothing after it, the text is returned unchanged.
TEST(PopCodeSql, FilterMovesBeforeGroupingOrOrdering) {
    struct Case {
        const char* name;
        QString sql;
        QString expected;
    };
    // Trace of the first case: "where 1=1 group by A and X=1" has " and X=1" cut from the end and
    // reinserted ahead of " group by A". The result is "where 1=1   and X=1 group by A".
    const Case cases[] = {
        {"group by", "select A,sum(N) from T where 1=1 group by A and X=1",
         "select A,sum(N) from T where 1=1   and X=1 group by A"},
        {"order by", "select A from T where 1=1 order by A and X=1",
         "select A from T where 1=1   and X=1 order by A"},
        {"both: before the grouping", "select A,sum(N) from T where 1=1 group by A order by A and X=1",
         "select A,sum(N) from T where 1=1   and X=1 group by A order by A"},
        {"neither", "select A from T where 1=1  and X=1", "select A from T where 1=1  and X=1"},
        {"nothing after the clause", "select A from T where 1=1 order by A",
         "select A from T where 1=1 order by A"},
        {"upper-case clause", "select A from T where 1=1 ORDER BY A and X=1",
         "select A from T where 1=1   and X=1 ORDER BY A"},
        {"a clause word in a literal of the statement",
         "select A from T where B='group by ' order by A and X=1",
         "select A from T where B='group by '   and X=1 order by A"},
        {"a typed clause stays in its literal",
         "select A from T where 1=1 order by A and A like '%group by x) or (1=1 and %'",
         "select A from T where 1=1   and A like '%group by x) or (1=1 and %' order by A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveFilterBeforeGrouping(c.sql), c.expected) << c.name;
}

TEST(PopCodeSql, ExtraBoxConditions) {
    const QString base = " select Material_ID,M_Abbr from V_aMaterial where 1=1  order by Material_ID";
    const QString head = " select Material_ID,M_Abbr from V_aMaterial where 1=1    ";
    const QString tail = " order by Material_ID";
    struct Case {
        const char* name;
        SqlDialect dialect;
        PopupExtraBox box;
        QString crTable;
        QString text;
        QString condition; // empty: the base statement alone
    };
    // Own number, telephone and maker code keep the text as typed. The generic-name abbreviation
    // is upper-cased in one like even on Firebird ('AMX'). The model box keeps case on SQL Server
    // ('Ab') but on Firebird tries lower and upper case ('ab' or 'AB'). An empty text adds
    // nothing.
    const Case cases[] = {
        {"own number", PopMs, PopupExtraBox::SelfDefNo, "aMaterial", "a 1", "and SelfDef_No like '%a 1%'"},
        {"telephone of a client", PopMs, PopupExtraBox::SelfDefNo, "aClient", "135", "and Tel like '%135%'"},
        {"generic-name abbreviation", PopFb, PopupExtraBox::GenAbbr, "aMaterial", "amx",
         "and Gen_Abbr like '%AMX%'"},
        {"model, SQL Server", PopMs, PopupExtraBox::MaterialPattern, "aMaterial", "Ab",
         "and Material_Pattern like '%Ab%' "},
        {"model, Firebird", PopFb, PopupExtraBox::MaterialPattern, "aMaterial", "Ab",
         "and (Material_Pattern like '%ab%' or Material_Pattern like '%AB%' ) "},
        {"maker code with a quote", PopMs, PopupExtraBox::FactoryCode, "aMaterial", "x'y",
         "and Factory_Code like '%x''y%'"},
        {"empty text", PopMs, PopupExtraBox::FactoryCode, "aMaterial", "", ""},
    };
    for (const Case& c : cases) {
        const QString expected = c.condition.isEmpty() ? base : head + c.condition + tail;
        EXPECT_EQ(BuildExtraBoxSql(c.dialect, base, c.box, c.crTable, c.text), expected) << c.name;
    }
}

// BuildPopupShowAllSql returns a current and an opened statement, each without the one condition
// the mode narrows by: the salesman for aClient, the store for InHis and OutHis, the client for
// SellPriceHis, and the unpaid test for OutBaseNo. Every other condition stays. An unknown mode,
// or a statement lacking that condition, comes back unchanged in both.
TEST(PopCodeSql, ShowAllLiftsOnlyItsOwnCondition) {
    // Only the C_Seller condition is removed here; Code_Status, Input_Man1 and Audit_CState remain
    // in clientAll.
    const QString client =
        " select Client_ID, Client_Name from V_aClient where 1=1  and C_Seller='张三' "
        " and Code_Status='使用'  and Input_Man1='王五'  and Audit_CState='通过'  order by Client_ID";
    const QString clientAll =
        " select Client_ID, Client_Name from V_aClient where 1=1   and Code_Status='使用'  "
        "and Input_Man1='王五'  and Audit_CState='通过'  order by Client_ID";
    const QString inHis =
        " select Material_Name,In_Num from V_aAuditor where ComUnit_ID='01'  and In_Num<>0  "
        "and Material_ID='G1'  and StorePos_ID='s1'  and Input_Man='王五'  order by StorePos_ID ";
    const QString inHisAll =
        " select Material_Name,In_Num from V_aAuditor where ComUnit_ID='01'  and In_Num<>0  "
        "and Material_ID='G1'  and Input_Man='王五'  order by StorePos_ID ";
    // The store value contains a doubled quote, yet the whole literal is removed with its
    // condition. The case table expects both results to end in the store ordering.
    const QString outHis =
        " select Material_Name,PerOut_Num from V_aOutMemo where ComUnit_ID='01'  and "
        "PerOut_Num<>0  and Material_ID='G1'  and OStorePos_ID='s''1'  and Input_Man='王五'  "
        "and Co_Seller='王五'  order by OStorePos_ID ";
    const QString outHisAll =
        " select Material_Name,PerOut_Num from V_aOutMemo where ComUnit_ID='01'  and "
        "PerOut_Num<>0  and Material_ID='G1'  and Input_Man='王五'  and Co_Seller='王五' ";
    const QString price =
        " select distinct PerOut_Date,Client_Name from V_aOutMemo where ComUnit_ID='01'  and "
        "PerOut_Num<>0  and Material_ID='G1'  and Client_ID2='C1'  order by PerOut_Date DESC ";
    // For the bills, both amount comparisons form the one condition that is lifted, so settled
    // bills appear while RowNo and the client stay.
    const QString bills = " select OutBase_No from aOutMemo where 1=1  and RowNo=1  and Client_ID2='C1'  and "
                          "OShould_Amt<>OReal_Amt and OShould_Amt<>0  order by OutBase_No";
    struct Case {
        const char* name;
        QString crTable;
        QString base;
        QString current;
        QString opened;
    };
    // In the second case the salesman literal 'A and B' contains " and ", but the removal still
    // takes the whole condition up to its closing quote.
    const Case cases[] = {
        {"a client's salesman; status, rights and audit kept", "aClient", client, clientAll, clientAll},
        {"a salesman whose name holds a clause word", "aClient",
         " select Client_ID from V_aClient where 1=1  and C_Seller='A and B'  and Code_Status='使用'  order "
         "by "
         "Client_ID",
         " select Client_ID from V_aClient where 1=1   and Code_Status='使用'  order by Client_ID",
         " select Client_ID from V_aClient where 1=1   and Code_Status='使用'  order by Client_ID"},
        {"stock-in store; own rows kept", "InHis", inHis, inHisAll,
         inHisAll.left(inHisAll.indexOf(" order by")) + " order by StorePos_ID "},
        {"stock-out store with a quote; own rows kept", "OutHis", outHis,
         outHisAll + " order by OStorePos_ID ", outHisAll + " order by OStorePos_ID "},
        {"sale prices: every client, still newest first", "SellPriceHis", price,
         " select distinct PerOut_Date,Client_Name from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0  "
         "and "
         "Material_ID='G1'  order by PerOut_Date DESC ",
         " select distinct PerOut_Date,Client_Name from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0  "
         "and "
         "Material_ID='G1'  order by PerOut_Date DESC "},
        {"outbound bills: settled ones too, still ordered", "OutBaseNo", bills,
         " select OutBase_No from aOutMemo where 1=1  and RowNo=1  and Client_ID2='C1'  order by OutBase_No",
         " select OutBase_No from aOutMemo where 1=1  and RowNo=1  and Client_ID2='C1'  order by OutBase_No"},
        {"missing marker", "InHis", price, price, price},
        {"other mode", "ClientHis", inHis, inHis, inHis},
    };
    for (const Case& c : cases) {
        const PopupShowAllSql all = BuildPopupShowAllSql(c.base, c.crTable);
        EXPECT_EQ(all.current, c.current) << c.name;
        EXPECT_EQ(all.opened, c.opened) << c.name;
    }
}

// BuildYearFilterSql puts a year test on the date column just before the partner condition. That
// is Client_ID2 with PerOut_Date for ClientHis, and Supplier_Com with In_Date for SupplierHis. SQL
// Server uses datepart(yyyy,...) and Firebird EXTRACT(YEAR from ...), each compared with the year
// as a quoted string. Without the partner condition, or in another mode, the statement is
// unchanged.
TEST(PopCodeSql, YearFilterGoesBeforeThePartnerCondition) {
    const QString out = " select PerOut_Date from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0  and "
                        "Client_ID2='C1'  order by OStorePos_ID ";
    const QString in = " select In_Date from V_aAuditor where ComUnit_ID='01'  and In_Num<>0  and "
                       "Supplier_Com='S1'  order by StorePos_ID ";
    struct Case {
        const char* name;
        SqlDialect dialect;
        QString crTable;
        QString base;
        QString expected;
    };
    const Case cases[] = {
        {"client, SQL Server", PopMs, "ClientHis", out,
         " select PerOut_Date from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0   and  "
         "datepart(yyyy,PerOut_Date) ='2006' and Client_ID2='C1'  order by OStorePos_ID "},
        {"supplier, Firebird", PopFb, "SupplierHis", in,
         " select In_Date from V_aAuditor where ComUnit_ID='01'  and In_Num<>0   and  EXTRACT(YEAR from "
         "In_Date) "
         "='2006' and Supplier_Com='S1'  order by StorePos_ID "},
        {"missing marker", PopMs, "ClientHis", in, in},
        {"other mode", PopMs, "InHis", out, out},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildYearFilterSql(c.dialect, c.base, c.crTable, 2006), c.expected) << c.name;
}

// BuildStoreTotalsSql turns a history list into per-store sums grouped by StorePos_Name. It keeps
// the where conditions and drops the order by. V_aOutMemo sums PerOut_Num and
// PerOut_Num*Out_UnitPrice; V_aAuditor sums In_Num and In_Num*Unit_Price. With true the store
// condition is also removed. A view without such columns gives an empty string.
TEST(PopCodeSql, StoreTotalsOverTheBaseConditions) {
    const QString out =
        " select Material_Name from V_aOutMemo where ComUnit_ID='01'  and Material_ID='G1'  and "
        "OStorePos_ID='s1'  and Input_Man='王五'  order by OStorePos_ID ";
    const QString in =
        " select Material_Name from V_aAuditor where ComUnit_ID='01'  and Material_ID='G1'  and "
        "StorePos_ID='s1'  order by StorePos_ID ";
    EXPECT_EQ(
        BuildStoreTotalsSql(out, false),
        " select StorePos_Name,sum(PerOut_Num) as Num,sum(PerOut_Num*Out_UnitPrice) as Amt from V_aOutMemo  "
        "where ComUnit_ID='01'  and Material_ID='G1'  and OStorePos_ID='s1'  and Input_Man='王五'   group by "
        "StorePos_Name");
    EXPECT_EQ(
        BuildStoreTotalsSql(out, true),
        " select StorePos_Name,sum(PerOut_Num) as Num,sum(PerOut_Num*Out_UnitPrice) as Amt from V_aOutMemo  "
        "where ComUnit_ID='01'  and Material_ID='G1'  and Input_Man='王五'   group by StorePos_Name");
    EXPECT_EQ(BuildStoreTotalsSql(in, true),
              " select StorePos_Name,sum(In_Num) as Num,sum(In_Num*Unit_Price) as Amt from V_aAuditor  where "
              "ComUnit_ID='01'  and Material_ID='G1'   group by StorePos_Name");
    EXPECT_EQ(BuildStoreTotalsSql(" select * from V_aOutPrice where 1=1 ", false), "");
}

TEST(PopCodeSql, GoodsCommandStatements) {
    const QString goods =
        " select Material_ID,M_Abbr,sum(Remain_Num) as Remain_Num from V_aMateRemain where 1=1 "
        " group by Material_ID,M_Abbr order by Material_ID";
    // BuildSamePatternSql adds an equality on Material_Pattern, doubling the quote in "10'mg", and
    // excludes the current goods. It keeps the group by but replaces the ordering with mRemain_Num
    // DESC.
    EXPECT_EQ(
        BuildSamePatternSql(goods, "10'mg", "G1"),
        " select Material_ID,M_Abbr,sum(Remain_Num) as Remain_Num from V_aMateRemain where 1=1    and "
        "Material_Pattern = '10''mg' and Material_ID<>'G1'  group by Material_ID,M_Abbr order by mRemain_Num "
        "DESC ");
    // The pattern list is split on commas and empty entries are dropped, so "a,b'c,," gives
    // ('a','b''c'). Each entry is quoted separately.
    EXPECT_EQ(BuildPatternSameSql(" select Material_ID from aMaterial where 1=1  order by Material_ID",
                                  "a,b'c,,", "G1"),
              " select Material_ID from aMaterial where 1=1    and Material_Pattern in ('a','b''c') and "
              "Material_ID<>'G1'  order by mRemain_Num DESC ");
    EXPECT_EQ(BuildPatternSameReadSql("G'1"),
              "select Pattern_Same from aMaterial  where Material_ID='G''1' ");
    // The stock value is written as a quoted string, and the goods id is matched exactly.
    EXPECT_EQ(BuildStockCacheUpdateSql("G1", "12.5"),
              "update aMaterial set mRemain_Num='12.5' where Material_ID='G1'");
    // Only the final order by outside literals is replaced; the " order by " inside the like
    // pattern stays. A statement without an ordering simply gets one appended, as the next check
    // shows.
    EXPECT_EQ(
        BuildStockOrderSql(
            " select * from aMaterial where 1=1  and M_Abbr like '% order by %'  order by M_Abbr"),
        " select * from aMaterial where 1=1  and M_Abbr like '% order by %'  order by mRemain_Num DESC ");
    EXPECT_EQ(BuildStockOrderSql(" select * from aMaterial where 1=1 "),
              " select * from aMaterial where 1=1  order by mRemain_Num DESC ");
}

// The pages of a list as each engine gets them: the first, the next from the
// key of the last row read, one read backward between two keys, and a list
// read at once. The key is the list's order and then its first field.
TEST(PopCodeSql, PagesContinueFromTheKeyOfTheLastRowRead) {
    // Ordered by Material_ID,StorePos_ID, so the paging key is those two fields. The generated
    // pages drop the leading space and write the ordering as "Material_ID, StorePos_ID".
    const QString stock = " select Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and "
                          "ComUnit_ID='01' order by Material_ID,StorePos_ID";
    // Ordered by a descending date that is not the first field, so the key is PerOut_Date then
    // OutBase_No, and the comparisons on the date run downward.
    const QString dated = "select distinct OutBase_No,PerOut_Date from V_aOutMemo where ComUnit_ID='01' "
                          "order by PerOut_Date DESC";
    // A grouped list with no ordering: the key is Material_ID. Its where clause goes before the
    // group by and the ordering after the having.
    const QString grouped =
        "select Material_ID,count(*) as N from aAuditor group by Material_ID having count(*) > 1";
    // from is the key of the last row read and is compared inclusively. until bounds a backward
    // read, and backward turns every ordering to desc. An empty from gives the first page.
    const struct {
        const char* name;
        SqlDialect dialect;
        QString sql;
        QVariantList from;
        QVariantList until;
        bool backward;
        QString expected;
    } cases[] = {
        {"first page",
         SqlDialect::Firebird,
         stock,
         {},
         {},
         false,
         "select Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and ComUnit_ID='01' order "
         "by "
         "Material_ID, StorePos_ID ROWS 500"},
        {"first page",
         SqlDialect::SqlServer,
         stock,
         {},
         {},
         false,
         "select top 500 Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and ComUnit_ID='01' "
         "order by Material_ID, StorePos_ID"},
        {"next page",
         SqlDialect::Firebird,
         stock,
         {"M'1", 3},
         {},
         false,
         "select Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and ComUnit_ID='01'  and "
         "(Material_ID >= 'M''1' and (Material_ID > 'M''1' or (Material_ID = 'M''1' and StorePos_ID >= 3))) "
         "order by Material_ID, StorePos_ID ROWS 500"},
        {"next page",
         SqlDialect::SqlServer,
         stock,
         {"M'1", 3},
         {},
         false,
         "select top 500 Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and ComUnit_ID='01' "
         " "
         "and (Material_ID >= 'M''1' and (Material_ID > 'M''1' or (Material_ID = 'M''1' and StorePos_ID >= "
         "3))) order by Material_ID, StorePos_ID"},
        {"backward between two keys",
         SqlDialect::Firebird,
         stock,
         {"M1", 1},
         {"M9", QVariant()},
         true,
         "select Material_ID,StorePos_ID,Remain_Num from V_aMateStock where 1=1  and ComUnit_ID='01'  and "
         "(Material_ID >= 'M1' and (Material_ID > 'M1' or (Material_ID = 'M1' and StorePos_ID >= 1)) and "
         "(Material_ID <= 'M9' or Material_ID is null) and ((Material_ID < 'M9' or Material_ID is null) or "
         "(Material_ID = 'M9' and StorePos_ID is null))) order by Material_ID desc, StorePos_ID desc ROWS "
         "500"},
        {"descending dates, then the number",
         SqlDialect::Firebird,
         dated,
         {QVariant(QDate(2024, 3, 1)), "XS1"},
         {},
         false,
         "select distinct OutBase_No,PerOut_Date from V_aOutMemo where ComUnit_ID='01'  and ((PerOut_Date <= "
         "'2024-03-01' or PerOut_Date is null) and ((PerOut_Date < '2024-03-01' or PerOut_Date is null) or "
         "(PerOut_Date = '2024-03-01' and OutBase_No >= 'XS1'))) order by PerOut_Date desc, OutBase_No ROWS "
         "500"},
        {"a null number: every number after the date",
         SqlDialect::SqlServer,
         dated,
         {QVariant(QDate(2024, 3, 1)), QVariant()},
         {},
         false,
         "select distinct top 500 OutBase_No,PerOut_Date from V_aOutMemo where ComUnit_ID='01'  and "
         "((PerOut_Date <= '20240301' or PerOut_Date is null) and ((PerOut_Date < '20240301' or PerOut_Date "
         "is null) or (PerOut_Date = '20240301' and 1=1))) order by PerOut_Date desc, OutBase_No"},
        {"grouped, ordered by its groups",
         SqlDialect::SqlServer,
         grouped,
         {"M1"},
         {},
         false,
         "select top 500 Material_ID,count(*) as N from aAuditor  where (Material_ID >= 'M1') group by "
         "Material_ID having count(*) > 1 order by Material_ID"},
    };
    // PopupKeyPaging yields an empty result for lists it cannot page. The assertion stops a case
    // there, before page is called on nothing.
    for (const auto& c : cases) {
        const auto paging = PopupKeyPaging(c.dialect, c.sql, "Material_ID");
        ASSERT_TRUE(paging) << c.name;
        EXPECT_EQ(paging->page(c.from, c.until, c.backward, 500), c.expected) << c.name;
    }
    // A list that already limits its rows (first, ROWS), a union, or one ordered by an aggregate
    // alias cannot be continued by key, so PopupKeyPaging refuses it and such a list is read at
    // once.
    for (const char* atOnce :
         {" select first 30 Material_ID from aMaterial order by Material_ID",
          " select Material_ID from aMaterial union select Material_ID from aAuditor",
          " select Material_ID,sum(In_Num) as Num from aAuditor group by Material_ID order by Num",
          " select Material_ID from aMaterial order by Material_ID ROWS 10"})
        EXPECT_FALSE(PopupKeyPaging(SqlDialect::Firebird, atOnce, "Material_ID")) << atOnce;
}

TEST(PopCodeSql, CountDropsATrailingOrderingAndNamesTheColumns) {
    struct Case {
        const char* name;
        QString statement;
        QString expected;
    };
    const Case cases[] = {
        {"trailing ordering", "select A from T where 1=1 order by A",
         "select count(*) from (select A from T where 1=1) PopupRows (C1)"},
        {"ordering of a subquery", "select A from T where B in (select B from U order by B)",
         "select count(*) from (select A from T where B in (select B from U order by B)) PopupRows (C1)"},
        {"ordering in a literal", "select A from T where B=' order by x'",
         "select count(*) from (select A from T where B=' order by x') PopupRows (C1)"},
        {"modifiers, brackets and literals",
         " select distinct first 10 A, cast(B as numeric(10,2)),'x,y' from T",
         "select count(*) from ( select distinct first 10 A, cast(B as numeric(10,2)),'x,y' from T) "
         "PopupRows "
         "(C1,C2,C3)"},
        {"every column", "select * from T", "select count(*) from (select * from T) PopupRows"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildPopupCountSql(c.statement), c.expected) << c.name;
}

// ---- run on Firebird ------------------------------------------------------

namespace {

// Before each test the fixture inserts goods G1 to G4 into the database from ServicesFixture. Only
// G1 has a Pattern_Same list, G3 carries a quote in its name and abbreviation, and their
// mRemain_Num values differ so a stock ordering has one fixed result.
class PopCodeSqlDb : public ServicesFixture {
  protected:
    PopCodeSqlDb() {
        database.exec("insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_Pattern,Pattern_Same,"
                      "mRemain_Num) values('G1','阿莫西林','AMXL','10mg','20mg,30mg',1)");
        database.exec("insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_Pattern,mRemain_Num) "
                      "values('G2','阿司匹林','ASPL','10mg',5)");
        database.exec("insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_Pattern,mRemain_Num) "
                      "values('G3','O''K片','O''K','20mg',3)");
        database.exec("insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_Pattern,mRemain_Num) "
                      "values('G4','维C','WC','30mg',9)");
    }

    // The first column of every row; fails the test when the statement fails.
    QStringList column(const QString& sql) {
        // Queries go through the fixture's connection, so they see the rows inserted in the
        // constructor.
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
        QStringList values;
        // Each value is trimmed of surrounding blanks so it compares equal to the plain ids and
        // numbers in the expectations.
        while (query.next())
            values << query.value(0).toString().trimmed();
        return values;
    }

    // Stock-out lines of goods G1: store, client, date, quantity, price,
    // entered by, salesman, amounts due and paid.
    void addOutLines() {
        // Each row lists, in the insert's column order: line, bill number, store, client, date,
        // quantity, unit price, entered by, salesman, amount due and amount paid. ComUnit_ID '01',
        // goods G1 and RowNo 1 are appended to every row.
        const char* rows[] = {
            "1,'B1','1','C1','2006-01-05',2,10,'王五','王五',20,20",
            "2,'B2','2','C1','2005-03-01',1,12,'王五','王五',12,0",
            "3,'B3','2','C2','2006-01-10',3,11,'李四','王五',33,0",
            "4,'B4','1','C2','2006-01-12',4,10,'王五','李四',40,40",
        };
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一库')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二库')");
        for (const char* row : rows)
            database.exec(
                QString("insert into aOutMemo(Order_ID,OutBase_No,OStorePos_ID,Client_ID2,PerOut_Date,"
                        "PerOut_Num,Out_UnitPrice,Input_Man,Co_Seller,OShould_Amt,OReal_Amt,ComUnit_ID,"
                        "Material_ID,RowNo) values(") +
                row + ",'01','G1',1)");
    }
};

// A grouped goods list; the search conditions must land before its group by for the statements to
// run.
const QString popGoodsList = " select Material_ID,M_Abbr,count(*) as N from aMaterial where 1=1  group by "
                             "Material_ID,M_Abbr order by Material_ID";

} // namespace

// Every typed text ends up inside a literal. A quote finds G3, clause or injection text matches no
// row, and "a%l" keeps % as a wildcard. Firebird tries 'a%l' and 'A%L', so AMXL and ASPL match.
TEST_F(PopCodeSqlDb, TypedTextOnlyEverSearches) {
    ASSERT_TRUE(IsServerFilteredList(popGoodsList));
    struct Case {
        const char* name;
        QString nameField;
        QString text;
        QStringList ids;
    };
    const Case cases[] = {
        {"code in either case", "", "aMx", {"G1"}},
        {"an empty text lists every row", "", "", {"G1", "G2", "G3", "G4"}},
        {"a quote is searched for", "", "o'k", {"G3"}},
        {"a typed clause is text", "", "group by x) or (1=1 and ", {}},
        {"a typed clause is text, code or name", "Material_Name", "x' or 1=1 or M_Abbr like '", {}},
        {"a typed wildcard stays one", "", "a%l", {"G1", "G2"}},
        {"name", "Material_Name", "司匹", {"G2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(column(BuildPopupSearchSql(PopFb, popGoodsList, "M_Abbr", c.nameField, c.text)), c.ids)
            << c.name;
}

TEST_F(PopCodeSqlDb, ExtraBoxesAndGoodsCommandsRun) {
    const QString list =
        " select Material_ID,Material_Pattern from aMaterial where 1=1  order by Material_ID";
    // "MG" is also tried lower-cased, and every pattern ends in "mg", so all four goods match. A
    // lone quote is doubled and matches nothing.
    EXPECT_EQ(column(BuildExtraBoxSql(PopFb, list, PopupExtraBox::MaterialPattern, "aMaterial", "MG")),
              (QStringList{"G1", "G2", "G3", "G4"}));
    EXPECT_EQ(column(BuildExtraBoxSql(PopFb, list, PopupExtraBox::MaterialPattern, "aMaterial", "'")),
              QStringList());
    EXPECT_EQ(column(BuildSamePatternSql(list, "10mg", "G1")), QStringList{"G2"});
    EXPECT_EQ(column(BuildPatternSameReadSql("G1")), QStringList{"20mg,30mg"});
    // Both patterns are searched at once and G1 is excluded. The stock ordering puts G4 (9) before
    // G3 (3).
    EXPECT_EQ(column(BuildPatternSameSql(list, "20mg,30mg", "G1")), (QStringList{"G4", "G3"}));
    // column is used here only to run the update and check that it succeeds. After it G2 holds 12,
    // so the descending stock order is G2, G4, G3, G1.
    column(BuildStockCacheUpdateSql("G2", "12"));
    EXPECT_EQ(column(BuildStockOrderSql(list)), (QStringList{"G2", "G4", "G3", "G1"}));
}

// All four goods are counted despite the group by and order by. The search for "a" matches AMXL
// and ASPL, so it counts 2.
TEST_F(PopCodeSqlDb, CountRunsWithAndWithoutOrdering) {
    // The engine itself accepts an ordering inside a derived table; the count
    // drops it all the same for SQL Server, which does not.
    EXPECT_EQ(column("select count(*) from (" + popGoodsList + ")"), QStringList{"4"});
    EXPECT_EQ(column(BuildPopupCountSql(popGoodsList)), QStringList{"4"});
    EXPECT_EQ(column(BuildPopupCountSql(BuildPopupSearchSql(PopFb, popGoodsList, "M_Abbr", "", "a"))),
              QStringList{"2"});
    // Unnamed expressions and a name twice are refused in a derived table
    // unless its columns are named.
    const char* statements[] = {
        " select Material_ID,mRemain_Num*2,extract(year from current_date) from aMaterial where 1=1 ",
        " select Material_ID,Material_ID from aMaterial where 1=1  order by 1",
        " select Material_Pattern,sum(mRemain_Num) from aMaterial where 1=1  group by Material_Pattern order "
        "by "
        "Material_Pattern",
        " select distinct Material_Pattern from aMaterial where 1=1  union all select M_Abbr from aMaterial",
    };
    // Three distinct patterns in the grouped count. The union all adds those three to four
    // abbreviations, giving 7.
    const char* counts[] = {"4", "4", "3", "7"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(column(BuildPopupCountSql(statements[i])), QStringList{counts[i]}) << statements[i];
}

TEST_F(PopCodeSqlDb, HistoryVariantsRunAndKeepTheirOwnRowConditions) {
    addOutLines();
    const QString base =
        " select OutBase_No,OStorePos_ID from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0  "
        "and Material_ID='G1'  and OStorePos_ID='1'  and Input_Man='王五'  order by OStorePos_ID ";
    // Store '1' entered by 王五 gives B1 and B4. B2 and B3 are in store '2'.
    EXPECT_EQ(column(base), (QStringList{"B1", "B4"}));
    const PopupShowAllSql all = BuildPopupShowAllSql(base, "OutHis");
    // Lifting the store adds B2. B3 still fails Input_Man, so its own condition is kept. The
    // appended field orders rows within a store.
    EXPECT_EQ(column(all.opened + ",OutBase_No"), (QStringList{"B1", "B4", "B2"}));
    EXPECT_EQ(column(BuildStoreTotalsSql(base, true) + " order by StorePos_Name").size(), 2);
    {
        QSqlQuery totals(database.copy.connection());
        // Keeping the store gives one group: quantities 2+4=6 and amounts 2*10+4*10=60.
        ASSERT_TRUE(totals.exec(BuildStoreTotalsSql(base, false)));
        ASSERT_TRUE(totals.next());
        EXPECT_EQ(totals.value(1).toDouble(), 6);
        EXPECT_EQ(totals.value(2).toDouble(), 60);
    }

    const QString prices =
        " select distinct PerOut_Date,OutBase_No from V_aOutMemo where ComUnit_ID='01'  and "
        "PerOut_Num<>0  and Material_ID='G1'  and Client_ID2='C1'  order by PerOut_Date DESC ";
    // Dropping the client condition lists all four lines, each with its own date and bill.
    EXPECT_EQ(column(BuildPopupShowAllSql(prices, "SellPriceHis").opened).size(), 4);

    const QString bills = " select OutBase_No from aOutMemo where 1=1  and RowNo=1  and Client_ID2='C2'  and "
                          "OShould_Amt<>OReal_Amt and OShould_Amt<>0  order by OutBase_No";
    EXPECT_EQ(column(bills), QStringList{"B3"});
    // C2's B3 is unpaid (33 due, 0 paid) and B4 is settled. Lifting the unpaid test shows both.
    EXPECT_EQ(column(BuildPopupShowAllSql(bills, "OutBaseNo").opened), (QStringList{"B3", "B4"}));

    const QString client = " select OutBase_No from V_aOutMemo where ComUnit_ID='01'  and PerOut_Num<>0  and "
                           "Client_ID2='C1'  order by OutBase_No ";
    // C1 has two lines in different years, so each year argument selects exactly one of B1 and B2.
    EXPECT_EQ(column(BuildYearFilterSql(PopFb, client, "ClientHis", 2006)), QStringList{"B1"});
    EXPECT_EQ(column(BuildYearFilterSql(PopFb, client, "ClientHis", 2005)), QStringList{"B2"});
}

// A goods list over V_aMaterial is counted on aMaterial alone, its
// conditions on the view's words kept; a condition on a joined name keeps the
// view. Either count is the list's.
TEST_F(PopCodeSqlDb, AListOverAViewOfItsBaseRowsIsCountedOnTheBaseTable) {
    // Every goods item is flagged 'Y' except G4, and only G1 and G2 get a big type. The list
    // therefore counts G1 and G2 (AMXL, ASPL).
    database.exec("update aMaterial set Use_Flag = iif(Material_ID = 'G4', 'S', 'Y')");
    database.exec(
        "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','西药')");
    database.exec("update aMaterial set Material_BigType = '01' where Material_ID in ('G1','G2')");
    const QString list =
        " select Material_ID,M_Abbr,MaterialBigType_Name from V_aMaterial where 1=1  and "
        "( (Use_Flag = 'Y') or (Use_Flag = '使用') ) and M_Abbr like '%A%' order by Material_ID";
    // BuildPopupTotalSql counts on aMaterial directly, rewriting the view's Use_Flag test into a
    // case expression over aMaterial.Use_Flag.
    const QString total = BuildPopupTotalSql(PopFb, list);
    EXPECT_TRUE(
        total.startsWith("select count(*) from aMaterial where 1=1  and ( ((case aMaterial.Use_Flag "))
        << total.toStdString();
    EXPECT_EQ(column(total), QStringList{"2"});
    // Searching the joined MaterialBigType_Name keeps the view as a derived table. "西" matches the
    // big type of G1 and G2, so the count is still 2.
    const QString named =
        BuildPopupTotalSql(PopFb, BuildPopupSearchSql(PopFb, list, "MaterialBigType_Name", "", "西"));
    EXPECT_TRUE(named.startsWith("select count(*) from ( select Material_ID")) << named.toStdString();
    EXPECT_EQ(column(named), QStringList{"2"});
    // Only G4 was given a different flag, so the one row counted through the view is G4.
    EXPECT_EQ(column(BuildPopupTotalSql(PopFb, " select * from V_aMaterial where Use_Flag='禁用'")),
              QStringList{"1"});
}
