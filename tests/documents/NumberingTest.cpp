// Bill numbers: the unit's formats, the SQL Server fragments as text, and the
// Firebird texts run against the numbering procedures.

#include "documents/Numbering.h"

#include "core/sql/SqlExec.h"
#include "documents/DocumentsFixture.h"

#include "support/QtPrinters.h"

#include <QRegularExpression>

#include <functional>

namespace {

using testdb::Group;

// 2008-03-05 gives "080305" in day forms, "0803" in month forms, and "08" or "2008" in year forms.
const QDate billDate(2008, 3, 5);

TEST(NumberFormats, EachColumnGivesItsPrefixAndFormat) {
    const struct {
        const char* name;
        QString column;
        QString prefix;
        QString format;
    } cases[] = {
        {"prefix and format", "XS;YYMMDD001", "XS", "YYMMDD001"},
        {"blanks around are trimmed", "  XS;YYMM-00001 ", "XS", "YYMM-00001"},
        {"empty: the kind's default", "", "", "YYMM00001"},
        {"a lone \";\": the default", ";", "", "YYMM00001"},
        {"no \";\": all format", "YYMMDD-001", "", "YYMMDD-001"},
        {"split at the first \";\"", "A;B;C", "A", "B;C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentsDatabase db;
        // A single unit row per case. Only OutBase_Fmt varies, while InWare_Fmt stays fixed to
        // show that the columns are read separately.
        db.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, LeaguerCard_Pre, OutBase_Fmt, InWare_Fmt) "
                "values ('U1', '总店', 'VIP', " +
                db::quote(c.column) + ", 'RK;YYMMDD001')");
        // Besides prefixes and formats, this reads the unit name and the card prefix into
        // TDBVar::state(), which the last two checks see.
        TDBVar::ReadCompanyNumberFormats();
        EXPECT_EQ(TCompanyInfor.OutBasePre, c.prefix);
        EXPECT_EQ(TCompanyInfor.OutBaseFmt, c.format);
        EXPECT_EQ(TCompanyInfor.InWarePre, "RK");
        EXPECT_EQ(TDBVar::state().CurComUnit_Name, "总店");
        EXPECT_EQ(TDBVar::state().LeaguerCard_Pre, "VIP");
    }
}

TEST(NumberFormats, AMissingUnitGivesEveryKindItsDefaultSilently) {
    DocumentsDatabase db;
    // Stale values are planted first, so the check proves they are cleared rather than kept.
    TCompanyInfor.OutBasePre = "old";
    TDBVar::state().LeaguerCard_Pre = "old";
    TDBVar::ReadCompanyNumberFormats();
    const TCompanyInforRecord& c = TCompanyInfor;
    const QStringList prefixes = {c.InDentPre, c.InWarePre,  c.PricePre, c.HoldPre,
                                  c.PactPre,   c.OutBasePre, c.ChkPre,   c.FixPre};
    EXPECT_EQ(prefixes.join(""), "");
    // The defaults differ by kind: order, stock-in, stocktaking and repair use the day form
    // YYMMDD001; quotation, reservation, contract and outbound use the month form YYMM00001;
    // receipt has none.
    EXPECT_EQ(QStringList({c.InDentFmt, c.ReceiptFmt, c.InWareFmt, c.PriceFmt, c.HoldFmt, c.PactFmt,
                           c.OutBaseFmt, c.ChkFmt, c.FixFmt}),
              QStringList({"YYMMDD001", "", "YYMMDD001", "YYMM00001", "YYMM00001", "YYMM00001", "YYMM00001",
                           "YYMMDD001", "YYMMDD001"}));
    EXPECT_EQ(TDBVar::state().LeaguerCard_Pre, "");
    // No unit row is not reported: no message reaches the port.
    EXPECT_TRUE(db.messages.port.shown.isEmpty());
}

TEST(NumberTexts, TheOutboundFragmentLocksTheTableAndCountsOnlyItsOwnNumbers) {
    SqlServerTexts texts;
    TCompanyInfor.OutBasePre = "XS";
    TCompanyInfor.OutBaseFmt = "YYMMDD001";
    // The number is 'XS' + '080305' + '001', 11 characters, so only numbers of length 11 whose
    // last 3 characters are all digits are counted. If max+1 outgrows 3 digits, it raises an error
    // and rolls back. The exclusive table lock keeps two saves from reading the same max.
    EXPECT_EQ(
        TDBVar::NextOutBaseNoSql(billDate),
        "declare @NewNo varchar(11) select @NewNo=max(right(OutBase_No,3))+1 from aOutMemo with(TABLOCKX) "
        "where OutBase_No like 'XS080305%' and len(OutBase_No)=11 and ComUnit_ID = 'U1' and "
        "right(OutBase_No,3) not like '%[^0-9]%' if (len(@NewNo)>3 or @NewNo='*') begin "
        "raiserror(N'本期单号已用完！',16,1) if (@@trancount>0) rollback tran return end if (@NewNo is "
        "NULL) select @NewNo='XS'+'080305'+'001'  else select @NewNo='XS'+'080305' "
        "+REPLICATE(0,3-len(@NewNo))+convert(varchar,@NewNo) select @NewNo ");
}

// Each row: how the unit is set up, the text, and the pieces it must hold
// (a piece starting with "!" must not be there).
struct TextCase {
    // A piece starting with "!" must be absent from the text; every other piece must be present.
    const char* name;
    std::function<void()> setUp;
    std::function<QString()> text;
    QStringList pieces;
};

// Each case starts from a fresh SqlServerTexts, so fields not set in setUp keep their defaults.
const TextCase textCases[] = {
    {"month form with separator",
     [] { TCompanyInfor.OutBasePre = "XS", TCompanyInfor.OutBaseFmt = "YYMM-00001"; },
     [] { return TDBVar::NextOutBaseNoSql(billDate); },
     {"declare @NewNo varchar(12) ", "like 'XS0803-%' and len(OutBase_No)=12",
      "select @NewNo='XS'+'0803-'+'00001' ", "REPLICATE(0,5-len(@NewNo))", "if (len(@NewNo)>5 "}},
    {"no prefix, day form default of stock-in",
     [] { TCompanyInfor.InWareFmt = "YYMMDD001"; },
     [] { return TDBVar::NextInWareNoSql("U2", true, billDate); },
     {"declare @NewNo varchar(9) ", "from aAuditor with(UPDLOCK,HOLDLOCK) where InWare_No like '080305%'",
      "and ComUnit_ID = 'U2'", "select @NewNo=''+'080305'+'001' ", "convert(varchar,@NewNo) select @NewNo "}},
    {"stock-in without its closing select",
     [] { TCompanyInfor.InWareFmt = "YYMMDD001"; },
     [] { return TDBVar::NextInWareNoSql("U1", false, billDate); },
     {"!select @NewNo ", "convert(varchar,@NewNo) "}},
    {"stock-in of an outbound save numbers @NewNoI throughout",
     [] { TCompanyInfor.InWarePre = "RK", TCompanyInfor.InWareFmt = "YYMMDD001"; },
     [] { return TDBVar::NextLinkedInWareNoSql("U2", billDate).replace("@NewNoI", "#"); },
     {"!@NewNo", "declare # varchar(11)", "and ComUnit_ID = 'U2'", "convert(varchar,#) select # "}},
    {"receipt beside a day-form order: order prefix, month form",
     [] { TCompanyInfor.InDentPre = "CG", TCompanyInfor.InDentFmt = "YYMMDD-001"; },
     [] { return TDBVar::NextReceiptNoSql(billDate); },
     {"from aReceipt with(UPDLOCK,HOLDLOCK) where Receipt_No like 'CG0803%' and len(Receipt_No)=11",
      "select @NewNo='CG'+'0803'+'00001' "}},
    {"the order itself in its day form with separator",
     [] { TCompanyInfor.InDentPre = "CG", TCompanyInfor.InDentFmt = "YYMMDD-001"; },
     [] { return TDBVar::NextInDentNoSql(billDate); },
     {"from aInDent with(UPDLOCK,HOLDLOCK) where InDent_No like 'CG080305-%' and len(InDent_No)=12",
      "select @NewNo='CG'+'080305-'+'001' "}},
    {"contract, reservation, quotation and stocktaking read their own fields",
     [] {
         // Only stocktaking gets an explicit format: its day form shows against the other three's
         // month form.
         TCompanyInfor.PactPre = "HT", TCompanyInfor.HoldPre = "YD", TCompanyInfor.PricePre = "BJ",
         TCompanyInfor.ChkPre = "PD", TCompanyInfor.ChkFmt = "YYMMDD001";
     },
     [] {
         return TDBVar::NextPactNoSql(billDate) + "|" + TDBVar::NextHoldNoSql(billDate) + "|" +
                TDBVar::NextPriceNoSql(billDate) + "|" + TDBVar::NextChkNoSql(billDate);
     },
     {"from aPact with(UPDLOCK,HOLDLOCK) where Pact_No like 'HT0803%'",
      "from aHold with(UPDLOCK,HOLDLOCK) where Hold_No like 'YD0803%'",
      "from aOutPrice with(UPDLOCK,HOLDLOCK) where Price_No like 'BJ0803%'",
      "from aCheck with(UPDLOCK,HOLDLOCK) where Chk_No like 'PD080305%'"}},
    {"a prefix holding a quote is quoted",
     [] { TCompanyInfor.OutBasePre = "X'S"; },
     [] { return TDBVar::NextOutBaseNoSql(billDate); },
     {"like 'X''S0803%'", "select @NewNo='X''S'+'0803'+'00001' "}},
    {"client id",
     [] {},
     [] { return TDBVar::NextClientIdSql("01", false); },
     {" declare @NewNo varchar(12) select @NewNo=max(right(Client_ID,6))+1 from aClient "
      "with(UPDLOCK,HOLDLOCK) "
      "where ComUnit_ID = 'U1' and ClientType_ID='01' and Client_ID<>'gr001' and Client_ID<>'matebad001' and "
      "len(Client_ID)>6 and right(Client_ID,6) not like '%[^0-9]%'",
      "if (@NewNo is NULL) select @NewNo='01'+'000001'  else select @NewNo='01'+REPLICATE(0,6-len(@NewNo))",
      "!select @NewNo "}},
    {"member card with the card type in the middle",
     [] { TDBVar::state().LeaguerCard_Pre = "VIP", TSysPara.CardTypePre = "Y"; },
     [] { return TDBVar::NextMemberCardNoSql("01", "C9"); },
     {" declare @CardNo varchar(20) select @CardNo=max(right(Leaguer_Card,6))+1 from aClient "
      "with(UPDLOCK,HOLDLOCK) where Leaguer_Card like 'VIP01%' and ComUnit_ID='U1' and len(Leaguer_Card)>=6",
      "select @CardNo='VIP01'+'000001' ", "select @CardNo "}},
    {"member card with the client type in the middle",
     [] { TDBVar::state().LeaguerCard_Pre = "VIP", TSysPara.CardTypePre = "C"; },
     [] { return TDBVar::NextMemberCardNoSql("01", "C9"); },
     {"like 'VIPC9%'"}},
    {"member card without a middle part",
     [] { TDBVar::state().LeaguerCard_Pre = "VIP"; },
     [] { return TDBVar::NextMemberCardNoSql("01", "C9"); },
     {"like 'VIP%'"}},
    {"supplier id",
     [] {},
     [] { return TDBVar::NextSupplierIdSql(true); },
     {"from cSupplierCom with(UPDLOCK,HOLDLOCK) where ComUnit_ID = 'U1' and Supplier_Level='03' and "
      "len(SupplierCom_ID)>5",
      "select @NewNo='03'+'00001' ", "select @NewNo='03'+REPLICATE(0,5-len(@NewNo))", "select @NewNo "}},
    {"supplier's own number",
     [] {},
     [] { return TDBVar::NextSupplierSelfNoSql("A", "11", false); },
     {" declare @SelfNo varchar(12)", "SupplyType_ID='A' and Province_ID='11' and len(SupplySelf_ID)>3",
      "select @SelfNo='A11001'", "!select @SelfNo "}},
    {"yearly repair number",
     [] {},
     [] { return TDBVar::NextFixYearNoSql(billDate); },
     {" declare @YearNo varchar(15)",
      "from bCarFix with(UPDLOCK,HOLDLOCK) where ComUnit_ID = 'U1' and "
      "FixYear_No like '08%'",
      "select @YearNo='08-000001'", "select @YearNo "}},
    {"drug-care record",
     [] {},
     [] { return TDBVar::NextCareNoSql(billDate); },
     {" declare @NewNo varchar(8)", "Care_No like '2008%'", "select @NewNo='2008-001'"}},
    {"goods id of the same length only",
     [] {},
     [] { return TDBVar::NextMaterialIdSql("FW"); },
     {"declare @MateID varchar(15) select @MateID=max(right(Material_ID,6))+1 from aMaterial "
      "with(UPDLOCK,HOLDLOCK) where Material_ID like 'FW%' and len(Material_ID)=8",
      "select @MateID='FW010001'", " select @MateID "}},
    {"rental repair orders ignore the unit's format",
     [] { TCompanyInfor.FixPre = "WX", TCompanyInfor.FixFmt = "YYMMDD001"; },
     [] { return TDBVar::NextFixNoSql("汽车租赁", billDate); },
     {" declare @NewNo varchar(15) select @NewNo=max(right(Fix_No,4))+1 from V_bCarFix "
      "with(UPDLOCK,HOLDLOCK) "
      "where ComUnit_ID = 'U1' and ClientType_Name like '%租赁%' and Fix_No like '租0803%'",
      "select @NewNo='租0803-0001'", "else select @NewNo='租0803-'+REPLICATE(0,4-len(@NewNo))", "!WX"}},
    {"big vehicles with BigFixNo Y: year and 6 digits",
     [] { TCompanyInfor.FixPre = "WX", TSysPara.BigFixNo = "Y"; },
     [] { return TDBVar::NextFixNoSql("大车", billDate); },
     {"ClientType_Name like '%大车%' and Fix_No like '08%'", "select @NewNo='08-000001'", "!WX"}},
    {"big vehicles with BigFixNo N: the unit's format",
     [] { TCompanyInfor.FixPre = "WX", TCompanyInfor.FixFmt = "YYMMDD001", TSysPara.BigFixNo = "N"; },
     [] { return TDBVar::NextFixNoSql("大车", billDate); },
     {"from bCarFix with(UPDLOCK,HOLDLOCK) where Fix_No like 'WX080305%' and len(Fix_No)=11"}},
};

TEST(NumberTexts, EachKindAndFormatGivesItsFragment) {
    for (const TextCase& c : textCases) {
        SCOPED_TRACE(c.name);
        SqlServerTexts texts;
        c.setUp();
        const QString text = c.text();
        for (const QString& piece : c.pieces) {
            if (piece.startsWith('!'))
                EXPECT_FALSE(text.contains(piece.mid(1))) << text.toStdString();
            else
                EXPECT_TRUE(text.contains(piece)) << "missing: " << piece.toStdString() << "\n"
                                                  << text.toStdString();
        }
    }
}

TEST(NumberTexts, TheFixedIdsReadTheirTablesOnEitherKind) {
    for (const char* kind : {"MS", "FB"}) {
        SqlServerTexts texts;
        // The kind is set to MS and then to FB, and both must give the identical text.
        TrSetup.DBKind = kind;
        // The colour id is an int starting at 1 and has no overflow check.
        EXPECT_EQ(TDBVar::NextColorIdSql(), "declare @MateID int select @MateID=max(Color_ID)+1 from cColor "
                                            "with(UPDLOCK,HOLDLOCK)  if (@MateID is NULL) select @MateID=1 "
                                            "select @MateID ");
        // Only all-digit unit ids are counted, and there are 2 digits with the same overflow error
        // as bill numbers.
        EXPECT_EQ(
            TDBVar::NextMaterialUnitIdSql(),
            "declare @MateID varchar(2) select @MateID=max(MaterialUnit_ID)+1 from cMaterialUnit "
            "with(UPDLOCK,HOLDLOCK) where MaterialUnit_ID not like '%[^0-9]%' if (len(@MateID)>2 or "
            "@MateID='*') begin raiserror(N'本期单号已用完！',16,1) if (@@trancount>0) rollback tran return "
            "end  if (@MateID is NULL) select @MateID='01'  else "
            "select @MateID=REPLICATE(0,2-len(@MateID))+convert(varchar,@MateID) select @MateID ");
        EXPECT_TRUE(TDBVar::NextMaterialIdSql("50").startsWith("declare @MateID varchar(15)"));
    }
}

// The look-ups of the per-buyer contract and of ClientFixNo read the
// database whatever the kind: an embedded fixture while TrSetup says SQL
// Server.
TEST(NumberTexts, ThePrefixLookUpsReadTheClientAndTheClientType) {
    DocumentsDatabase db;
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C1', 'HT')");
    db.exec("insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C2', '')");
    db.exec(
        "insert into cClientType (ClientType_ID, ClientType_Name, ClientType_CAbbr) values ('Z9', '散客', "
        "'SK')");
    // The kind says SQL Server while the rows sit in the embedded fixture, so the look-ups must
    // query whatever connection is open.
    TrSetup.DBKind = "MS";

    TSysPara.PactFmtClient = "N";
    // No per-buyer contract number is made unless PactFmtClient is Y, and none is made for a blank
    // client.
    EXPECT_EQ(TDBVar::NextClientPactNoSql("C1", billDate), std::nullopt);
    TSysPara.PactFmtClient = "Y";
    EXPECT_EQ(TDBVar::NextClientPactNoSql(" ", billDate), std::nullopt);
    const QString pact = TDBVar::NextClientPactNoSql("C1", billDate).value_or("none");
    // The number is the buyer's prefix + the year + 4 digits: 'HT' + '08' + '0001' = 8 characters.
    EXPECT_TRUE(pact.startsWith("declare @NewNo varchar(8) select @NewNo=max(right(Pact_No,4))+1 from aPact "
                                "with(UPDLOCK,HOLDLOCK) where Pact_No like 'HT08%' and len(Pact_No)=8"))
        << pact.toStdString();
    EXPECT_TRUE(pact.contains("select @NewNo='HT'+'08'+'0001' ")) << pact.toStdString();

    db.messages.port.answer(ui::AnswerOk);
    // An empty Pact_Prefix gives no text and shows exactly one message telling the user to set it
    // first.
    EXPECT_EQ(TDBVar::NextClientPactNoSql("C2", billDate), std::nullopt);
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_EQ(db.messages.port.shown[0].text,
              "请先设置该客户（需方）的合同前缀！\r\n操作提示：修改该客户，填写合同前缀！");

    TCompanyInfor.FixPre = "WX";
    TSysPara.ClientFixNo = "Y";
    // With ClientFixNo Y, the client type's abbreviation (SK for that name) replaces FixPre. With
    // N, FixPre WX is used.
    EXPECT_TRUE(TDBVar::NextFixNoSql("散客", billDate).contains("Fix_No like 'SK0803%'"));
    TSysPara.ClientFixNo = "N";
    EXPECT_TRUE(TDBVar::NextFixNoSql("散客", billDate).contains("Fix_No like 'WX0803%'"));
}

// Each Firebird text asks its procedure with the arguments in its order: run
// on fixture rows, it gives the next number.
struct ProcedureCase {
    const char* name;
    // The group chooses which set of procedures the fixture database has: repair and drug numbers
    // need their own groups.
    Group group;
    QStringList fixture;
    std::function<QString()> text;
    QString expected;
};

// Each fixture completes this row with the format column it sets.
const QString unitRow = "insert into cComUnit (ComUnit_ID, ";

const ProcedureCase procedureCases[] = {
    {"outbound",
     Group::General,
     {unitRow + "OutBase_Fmt) values ('U1', 'XS;YYMMDD001')",
      "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No) values ('U1', 1, 'XS080305004')"},
     [] { return TDBVar::NextOutBaseNoSql(billDate); },
     "XS080305005"},
    {"stock-in of the current unit",
     Group::General,
     {unitRow + "InWare_Fmt) values ('U1', 'RK;YYMMDD001')"},
     [] { return TDBVar::NextInWareNoSql("U2", true, billDate); },
     "RK080305001"},
    {"contract", Group::General, {}, [] { return TDBVar::NextPactNoSql(billDate); }, "080300001"},
    {"contract per buyer",
     Group::General,
     {"insert into aClient (ComUnit_ID, Client_ID, Pact_Prefix) values ('U1', 'C1', 'HT')"},
     [] {
         TSysPara.PactFmtClient = "Y";
         return TDBVar::NextClientPactNoSql("C1", billDate).value_or("none");
     },
     "HT080001"},
    {"reservation",
     Group::General,
     {unitRow + "Hold_Fmt) values ('U1', 'YD;YYMM00001')"},
     [] { return TDBVar::NextHoldNoSql(billDate); },
     "YD080300001"},
    {"quotation", Group::General, {}, [] { return TDBVar::NextPriceNoSql(billDate); }, "080300001"},
    {"stocktaking", Group::General, {}, [] { return TDBVar::NextChkNoSql(billDate); }, "080305001"},
    {"receipt",
     Group::General,
     {unitRow + "InDent_Fmt) values ('U1', 'CG;YYMMDD001')"},
     [] { return TDBVar::NextReceiptNoSql(billDate); },
     "CG080300001"},
    {"purchase order",
     Group::General,
     {unitRow + "InDent_Fmt) values ('U1', 'CG;YYMMDD001')"},
     [] { return TDBVar::NextInDentNoSql(billDate); },
     "CG080305001"},
    {"client id", Group::General, {}, [] { return TDBVar::NextClientIdSql("01", true); }, "01000001"},
    {"member card",
     Group::General,
     {unitRow + "LeaguerCard_Pre) values ('U1', 'VIP')"},
     [] {
         TSysPara.CardTypePre = "Y";
         return TDBVar::NextMemberCardNoSql("01", "C9");
     },
     "VIP01000001"},
    {"supplier id", Group::General, {}, [] { return TDBVar::NextSupplierIdSql(true); }, "0300001"},
    {"supplier's own number",
     Group::General,
     {},
     [] { return TDBVar::NextSupplierSelfNoSql("A", "11", true); },
     "A11001"},
    {"repair order of a rental type",
     Group::Repair,
     {},
     [] { return TDBVar::NextFixNoSql("汽车租赁", billDate); },
     "租0803-0001"},
    {"yearly repair number",
     Group::Repair,
     {},
     [] { return TDBVar::NextFixYearNoSql(billDate); },
     "08-000001"},
    {"drug-care record", Group::Drug, {}, [] { return TDBVar::NextCareNoSql(billDate); }, "2008-001"},
};

TEST(NumberTexts, EachFirebirdTextGivesTheNextNumber) {
    for (const ProcedureCase& c : procedureCases) {
        SCOPED_TRACE(c.name);
        DocumentsDatabase db(c.group);
        for (const QString& sql : c.fixture)
            db.exec(sql);
        const QString text = c.text();
        // Firebird texts are procedure calls, not the SQL Server fragments, and they hold no ", "
        // between arguments.
        EXPECT_TRUE(text.startsWith(" select * from P_")) << text.toStdString();
        EXPECT_FALSE(text.contains(", ")) << text.toStdString();
        // The text is run as a query, and its single value is the next number.
        EXPECT_EQ(TMVars::QueryScalarText(text), c.expected) << text.toStdString();
    }
}

} // namespace
