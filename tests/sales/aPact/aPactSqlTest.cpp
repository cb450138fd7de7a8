// The contract's save on an embedded database, run as the form runs it (one
// transaction through the bill save): numbering, RowNo and List_No, the
// total on the first row, the clauses on every row, a failure deep inside
// that leaves nothing, a modify that keeps what was delivered, the delivery
// state after a modify, hostile text and the seller record; the SQL Server
// batches as golden files.

#include "sales/aPact/aPactSql.h"
#include "../../documents/DocumentsFixture.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "support/GoldenFiles.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace apact_sql_test {

using apact::Contract;
using apact::ContractLine;

// One line whose agio is 1 and whose unit price equals the retail price, so its amount is quantity
// × price. An empty list number marks it as not yet stored.
ContractLine goods(const QString& id, const QString& quantity, const QString& price,
                   const QString& deliverDate = {}, const QString& remark = {}) {
    return {id, quantity, price, "1", price, deliverDate, remark, {}};
}

// Every clause names its own column, so a value in the wrong column shows.
apact::ContractClauses namedClauses(const QString& suffix = {}) {
    // The twelve clauses in column order. Each value is its column's name plus the suffix, so a
    // swapped pair shows in the stored text.
    return {"Quali_Term" + suffix, "Deliver_Addr" + suffix, "Traffic_Desc" + suffix, "Bad_Cacu" + suffix,
            "Pack_Recy" + suffix,  "Check_Doubt" + suffix,  "Bak_Serve" + suffix,    "Settle_Term" + suffix,
            "Pact_Affix" + suffix, "Fell_Duty" + suffix,    "Bother_Solve" + suffix, "Other_Matter" + suffix};
}

// A new contract of unit U1 with buyer C1 signed on 2008-03-05, its total
// the exact sum of its lines.
Contract contract(const QList<ContractLine>& lines) {
    Contract c;
    c.unitId = "U1";
    c.date = QDate(2008, 3, 5);
    c.pactName = "茶叶购销";
    c.pactAddr = "杭州";
    c.supplierComId = "U1";
    c.clientTypeId = "01";
    c.clientId = "C1";
    c.bizTypeId = "2";
    c.dutyName = "张三";
    c.trafficModeId = "3";
    // Fee 12.5 is stored as 12.50, as headerText expects.
    c.trafficFee = TMVars::Money::fromText("12.5");
    c.clauses = namedClauses();
    c.remark = "合同";
    c.operatorName = "op";
    c.inputDate = "2008-03-05";
    c.lines = lines;
    // The total is summed with Money, so 0.1 + 0.2 + 0.3 stays exactly 0.6.
    for (const ContractLine& line : lines)
        c.total += TMVars::Money::product(line.quantity, line.unitPrice);
    return c;
}

// Row n has price n, so its unit price minus RowNo is 0. Even rows have delivery date 2008-04-01
// and odd rows none. Only failingRow, when not 0, has the remark FAIL.
Contract manyLines(int count, int failingRow = 0) {
    QList<ContractLine> lines;
    for (int row = 1; row <= count; ++row)
        lines << goods("G1", "1", QString::number(row), row % 2 ? QString() : "2008-04-01",
                       row == failingRow ? "FAIL" : QString());
    return contract(lines);
}

// The columns that hold the header and the clauses, as one text a row.
const QString headerColumns =
    "cast(Pact_Date as date) || '|' || Pact_Name || '|' || Pact_Addr || '|' || trim(SupplierCom_ID) || '|' "
    "|| "
    "trim(ClientType_ID) || '|' || trim(Client_ID2) || '|' || oBizType_ID || '|' || Duty_Name || '|' || "
    "TrafficMode_ID || '|' || cast(Traffic_Fee as numeric(18,2)) || '|' || Quali_Term || '|' || "
    "Deliver_Addr || '|' || Traffic_Desc || '|' || Bad_Cacu || '|' || Pack_Recy || '|' || Check_Doubt || "
    "'|' || Bak_Serve || '|' || Settle_Term || '|' || Pact_Affix || '|' || Fell_Duty || '|' || "
    "Bother_Solve || '|' || Other_Matter || '|' || Remark";

// The text headerColumns should produce for a row, with the fixed header of contract() and the
// clauses carrying the given suffix.
QString headerText(const QString& date, const QString& name, const QString& suffix, const QString& remark) {
    const apact::ContractClauses c = namedClauses(suffix);
    return QStringList{date,          name,       "杭州",        "U1",          "01",        "C1",
                       "2",           "张三",     "3",           "12.50",       c.qualiTerm, c.deliverAddr,
                       c.trafficDesc, c.badCacu,  c.packRecy,    c.checkDoubt,  c.bakServe,  c.settleTerm,
                       c.pactAffix,   c.fellDuty, c.botherSolve, c.otherMatter, remark}
        .join('|');
}

// Unit U1 numbers its contracts "HT" + YYMMDD + three digits; a save fails
// on a row whose line remark is "FAIL" when the trap is set.
struct ContractDatabase : DocumentsDatabase {
    // Both units share one format, so only a unit filter keeps U2's numbers and serials apart from
    // U1's. The operator name and server date are what the save writes as Input_Man and
    // Input_Date.
    ContractDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Pact_Fmt) values ('U1', '总店', "
             "'HT;YYMMDD001')");
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Pact_Fmt) values ('U2', '分店', "
             "'HT;YYMMDD001')");
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
    }
    // The operator record is process-wide, so it is cleared for the next test.
    ~ContractDatabase() { TsOperator = {}; }

    // Makes a save fail on any aPact row whose line remark is FAIL.
    void setTrap() { failRowsRemarked("aPact", "FAIL"); }

    // Builds the save request and runs it on this database's connection in one bill save, as the
    // form does. The result carries saved, the number and any error.
    TDBVar::BillSaveResult save(const Contract& c) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(apact::BuildPactSaveRequest(c), runner);
    }

    // The saved contract as the modify opener loads it, rows in RowNo order;
    // header and clauses are the test's own.
    Contract loaded(const QString& number) {
        // The header comes from contract(), not from the stored rows, so modifies start from known
        // values. The total is rebuilt from the loaded lines.
        Contract c = contract({});
        c.isNew = false;
        c.number = number;
        QSqlQuery query(database.connection());
        EXPECT_TRUE(
            query.exec("select List_No, trim(Material_ID), Pact_Num, Retail_Price, Out_Agio, UnitPrice, "
                       "cast(Deliver_Date as date), Row_Remark from aPact where Pact_No = '" +
                       number + "' order by RowNo"));
        while (query.next()) {
            const QString date = query.value(6).toDate().toString("yyyy-MM-dd");
            // A stored 1900-01-01 comes back as an empty date, and List_No goes into the line,
            // marking it as already stored.
            ContractLine line{query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toString(), query.value(4).toString(),
                              query.value(5).toString(), date == "1900-01-01" ? QString() : date,
                              query.value(7).toString(), query.value(0).toString()};
            c.lines << line;
            c.total += TMVars::Money::product(line.quantity, line.unitPrice);
        }
        return c;
    }

    // One "RowNo goods quantity delivered price total" a row of the number.
    QString rows(const QString& number) {
        // Firebird's list joins the rows, already in RowNo order, into one string such as "1 G1 2
        // 1 10.00 47.00; 2 G2 ...".
        return scalar("select list(r, '; ') from (select RowNo || ' ' || trim(Material_ID) || ' ' || "
                      "cast(Pact_Num as integer) || ' ' || cast(Deliver_Num as integer) || ' ' || "
                      "cast(UnitPrice as numeric(18,2)) || ' ' || cast(Sum_Amt as numeric(18,2)) as r "
                      "from aPact where Pact_No = '" +
                      number + "' order by RowNo)");
    }
};

TEST(aPactSql, AHundredAndTwentyLinesTakeOneNumberTheirRowNosAndTheUnitsNextSerials) {
    ContractDatabase db;
    // Another contract of the unit, and one of another unit with a higher
    // serial, which does not count.
    db.exec("insert into aPact (ComUnit_ID, List_No, Pact_No, RowNo, Material_ID) values "
            "('U1', 41, 'HT070101001', 1, 'G9')");
    db.exec("insert into aPact (ComUnit_ID, List_No, Pact_No, RowNo, Material_ID) values "
            "('U2', 900, 'HT070101001', 1, 'G9')");
    const TDBVar::BillSaveResult result = db.save(manyLines(120));
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    // The first number for 2008-03-05 despite the existing contracts.
    EXPECT_EQ(result.number, "HT080305001");
    const QString ofContract = " from aPact where ComUnit_ID = 'U1' and Pact_No = 'HT080305001'";
    // Row n holds line n (price n), serial 41 + n, nothing delivered.
    EXPECT_EQ(db.scalar("select count(*) || ' ' || min(RowNo) || ' ' || max(RowNo) || ' ' || "
                        "min(List_No - RowNo) || ' ' || max(List_No - RowNo) || ' ' || "
                        "cast(max(abs(UnitPrice - RowNo)) as integer) || ' ' || cast(sum(Deliver_Num) as "
                        "integer) || ' ' || "
                        "list(distinct trim(Pact_State))" +
                        ofContract),
              "120 1 120 41 41 0 0 N");
    // The total, 7260, on row 1 only.
    EXPECT_EQ(
        db.scalar("select list(RowNo || ':' || cast(Sum_Amt as integer))" + ofContract + " and Sum_Amt <> 0"),
        "1:7260");
    // Odd rows had no delivery date.
    EXPECT_EQ(
        db.scalar("select list(distinct mod(RowNo, 2) || ' ' || cast(Deliver_Date as date))" + ofContract),
        "0 2008-04-01,1 1900-01-01");
    // A single distinct value shows that each of the 120 rows carries the same header and clauses.
    EXPECT_EQ(db.scalar("select list(distinct " + headerColumns + " || '|' || trim(Input_Man) || '|' || " +
                        "cast(Input_Date as date))" + ofContract),
              headerText("2008-03-05", "茶叶购销", {}, "合同") + "|op|2008-03-05");
    // The next contract of the day.
    EXPECT_EQ(db.save(manyLines(2)).number, "HT080305002");
}

TEST(aPactSql, AFailureDeepInsideLeavesNothingAndUsesUpNoNumber) {
    struct FailureCase {
        const char* name;
        // Sets up what was saved before and gives the contract whose save fails.
        std::function<Contract(ContractDatabase&)> failing;
    };
    const QList<FailureCase> cases = {
        {"a new contract failing at line 60 of 120", [](ContractDatabase&) { return manyLines(120, 60); }},
        {"a modify whose added line fails after its stored lines were rewritten",
         [](ContractDatabase& db) {
             // Saved before the trap is set, and the snapshot is taken after it, so the snapshot
             // counts 60 rows of quantity 1 and the original name.
             EXPECT_TRUE(db.save(manyLines(60)).saved);
             Contract c = db.loaded("HT080305001");
             for (ContractLine& line : c.lines)
                 line.quantity = "5";
             c.pactName = "改过";
             // The added line fails only after the stored lines were rewritten with quantity 5 and
             // the new name, so an unchanged snapshot proves those rewrites were undone.
             c.lines << goods("G2", "1", "1", {}, "FAIL");
             return c;
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ContractDatabase db;
        Contract failing = c.failing(db);
        const QString stored = "select count(*) || ' ' || coalesce(sum(Pact_Num), 0) || ' ' || "
                               "coalesce(list(distinct Pact_Name), '') from aPact";
        const QString before = db.scalar(stored);
        db.setTrap();

        const TDBVar::BillSaveResult failed = db.save(failing);
        EXPECT_FALSE(failed.saved);
        EXPECT_TRUE(failed.error.contains("planted failure")) << failed.error.toStdString();
        // Count, quantity sum and names as before, so nothing of the failed save remains.
        EXPECT_EQ(db.scalar(stored), before);

        // With no FAIL remark the trap matches no row, so the same contract now saves.
        for (ContractLine& line : failing.lines)
            line.rowRemark.clear();
        const TDBVar::BillSaveResult saved = db.save(failing);
        ASSERT_TRUE(saved.saved) << saved.error.toStdString();
        // The new contract still gets serial 001, so the failed save used no number. The modify
        // keeps its own number.
        EXPECT_EQ(saved.number, "HT080305001");
        EXPECT_EQ(db.scalar("select count(*) from aPact where Pact_No = 'HT080305001'"),
                  QString::number(failing.lines.size()));
    }
}

TEST(aPactSql, AModifyKeepsWhatWasDeliveredContinuesRowNoAndRewritesHeaderAndClausesOnEveryRow) {
    ContractDatabase db;
    ASSERT_TRUE(db.save(contract({goods("G1", "2", "10", "2008-04-01"), goods("G2", "3", "5")})).saved);
    // Another contract between, so that the added row's serial goes on after
    // the unit's highest, not the contract's.
    ASSERT_TRUE(db.save(contract({goods("G3", "1", "1")})).saved);
    // An outbound bill delivered part of line 1.
    db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values "
            "('U1', 1, 'XS1', 1, 'HT080305001')");
    db.exec("update aPact set Deliver_Num = 1 where Pact_No = 'HT080305001' and RowNo = 1");

    Contract c = db.loaded("HT080305001");
    c.date = QDate(2008, 3, 9);
    c.pactName = "改过";
    c.clauses = namedClauses("2");
    c.remark = "改";
    // Line totals are 2 × 10 + 4 × 5 + 1 × 7 = 47, set here by hand.
    c.lines[1].quantity = "4";
    c.lines[0].deliverDate.clear();
    c.lines << goods("G4", "1", "7", "2008-05-02");
    c.total = TMVars::Money::fromText("47");
    const TDBVar::BillSaveResult result = db.save(c);
    ASSERT_TRUE(result.saved) << result.error.toStdString();
    EXPECT_EQ(result.number, "HT080305001");
    // Row 1 keeps the 1 delivered and carries the whole 47. The added G4 continues the RowNo at 3.
    EXPECT_EQ(db.rows("HT080305001"), "1 G1 2 1 10.00 47.00; 2 G2 4 0 5.00 0.00; 3 G4 1 0 7.00 0.00");
    EXPECT_EQ(
        db.scalar("select list(List_No || ' ' || cast(Deliver_Date as date) || ' ' || trim(Pact_State)) from "
                  "(select * from aPact where Pact_No = 'HT080305001' order by RowNo)"),
        "1 1900-01-01 G,2 1900-01-01 G,4 2008-05-02 G");
    EXPECT_EQ(db.scalar("select count(*) || ' ' || list(distinct " + headerColumns +
                        ") from aPact where Pact_No = 'HT080305001'"),
              "3 " + headerText("2008-03-09", "改过", "2", "改"));
    // The contract saved between is left as it was.
    EXPECT_EQ(db.rows("HT080305002"), "1 G3 1 0 1.00 1.00");
}

// Every row of the contract carries the state its stored quantities give.
TEST(aPactSql, AModifySetsTheDeliveryStateByTheRule) {
    struct StateCase {
        const char* name;
        int delivered1, delivered2; // of 10 contracted on each line
        bool outbound;              // an outbound row names the contract
        const char* state;
    };
    const QList<StateCase> cases = {
        {"one line short, one over", 5, 12, true, "G"},
        {"both short", 0, 9, true, "G"},
        {"every line exact", 10, 10, true, "E"},
        {"over only", 12, 10, true, "L"},
        {"outbound rows, nothing delivered", 0, 0, true, "N"},
        {"no outbound row, delivered in full", 10, 10, false, "N"},
        {"no outbound row, one line short", 5, 10, false, "N"},
    };
    for (const StateCase& s : cases) {
        SCOPED_TRACE(s.name);
        ContractDatabase db;
        ASSERT_TRUE(db.save(contract({goods("G1", "10", "2"), goods("G2", "10", "3")})).saved);
        // Another contract's outbound row says nothing about this one.
        db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values "
                "('U1', 9, 'XS9', 1, 'HT080305009')");
        if (s.outbound)
            db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values "
                    "('U1', 1, 'XS1', 1, 'HT080305001')");
        // The update has no filter, which is fine since this database holds only this contract.
        db.exec(QString("update aPact set Deliver_Num = iif(RowNo = 1, %1, %2)")
                    .arg(s.delivered1)
                    .arg(s.delivered2));
        // The loaded contract is saved unchanged, so only the state rule moves Pact_State.
        const TDBVar::BillSaveResult result = db.save(db.loaded("HT080305001"));
        ASSERT_TRUE(result.saved) << result.error.toStdString();
        EXPECT_EQ(db.scalar("select count(*) || ' ' || list(distinct trim(Pact_State)) || ' ' || "
                            "cast(sum(Deliver_Num) as integer) "
                            "from aPact where Pact_No = 'HT080305001'"),
                  QString("2 %1 %2").arg(s.state).arg(s.delivered1 + s.delivered2));
    }
}

TEST(aPactSql, MoneyIsExactAndBlankCodesAreStoredAsZero) {
    ContractDatabase db;
    Contract c = contract({goods("G1", "1", "0.1"), goods("G2", "1", "0.2"), goods("G3", "1", "0.3")});
    EXPECT_EQ(c.total.toSqlText(), "0.6");
    // A blank traffic mode, an empty fee and an empty business type must be stored as 0.
    c.trafficModeId = " ";
    c.trafficFee = {};
    c.bizTypeId.clear();
    ASSERT_TRUE(db.save(c).saved);
    QSqlQuery query(db.database.connection());
    ASSERT_TRUE(
        query.exec("select Sum_Amt, TrafficMode_ID, Traffic_Fee, oBizType_ID from aPact where RowNo = 1"));
    ASSERT_TRUE(query.next());
    // Summed as doubles the lines give 0.6000000000000001.
    EXPECT_EQ(query.value(0).toDouble(), 0.6);
    EXPECT_EQ(query.value(1).toString() + " " + query.value(2).toString() + " " + query.value(3).toString(),
              "0 0 0");
    // A modify keeps them so.
    ASSERT_TRUE(db.save(db.loaded(db.scalar("select Pact_No from aPact where RowNo = 1"))).saved);
}

TEST(aPactSql, HostileTextInEveryClauseIsStoredAndReadBackExactly) {
    ContractDatabase db;
    // 66 characters of three bytes: 198 bytes, within the 80 characters of
    // the narrowest clause column.
    const QString chinese = QString("合同条款质量要求交货地点运输费用").repeated(5).left(66);
    // Quotes, a semicolon and a comment dash, in text that must be quoted, not run.
    const QString hostile = "O'Neil; --" + chinese;
    const auto fill = [&](Contract& c, const QString& tail) {
        c.clauses = {hostile + tail, hostile + tail, hostile + tail, hostile + tail,
                     hostile + tail, hostile + tail, hostile + tail, hostile + tail,
                     hostile + tail, hostile + tail, hostile + tail, hostile + tail};
        c.pactName = "a'b;c";
        c.pactAddr = "';--";
        c.dutyName = "李';";
        c.remark = hostile + tail;
    };
    const QString read = "select Quali_Term, Deliver_Addr, Traffic_Desc, Bad_Cacu, Pack_Recy, Check_Doubt, "
                         "Bak_Serve, Settle_Term, Pact_Affix, Fell_Duty, Bother_Solve, Other_Matter, Remark, "
                         "Pact_Name, Pact_Addr, Duty_Name from aPact order by RowNo";
    const auto expectStored = [&](const QString& tail, int rows) {
        QSqlQuery query(db.database.connection());
        ASSERT_TRUE(query.exec(read));
        int seen = 0;
        while (query.next()) {
            ++seen;
            // Columns 0 to 12 are the twelve clauses and the remark, each holding the hostile
            // text.
            for (int column = 0; column < 13; ++column)
                EXPECT_EQ(query.value(column).toString(), hostile + tail)
                    << "row " << seen << " column " << column;
            EXPECT_EQ(query.value(13).toString() + query.value(14).toString() + query.value(15).toString(),
                      "a'b;c';--李';");
        }
        EXPECT_EQ(seen, rows);
    };
    Contract c = contract({goods("G1", "1", "10", {}, "x'; y")});
    fill(c, {});
    ASSERT_TRUE(db.save(c).saved);
    expectStored({}, 1);

    // Rewritten by a modify, and a line added to it.
    Contract modified = db.loaded("HT080305001");
    // The tail adds one more quote, so the modify's values differ from the stored ones.
    fill(modified, "'");
    modified.lines << goods("G2", "1", "1", {}, "%'");
    ASSERT_TRUE(db.save(modified).saved);
    // Both rows, the rewritten one and the added one, carry the new text.
    expectStored("'", 2);
    EXPECT_EQ(db.scalar("select list(Row_Remark, '|') from (select Row_Remark from aPact order by RowNo)"),
              "x'; y|%'");
}

TEST(aPactSql, TheOwnUnitSupplierIsMadeOnceWithItsValuesQuoted) {
    ContractDatabase db;
    // The name and the operator contain quotes, which the built SQL must quote.
    const apact::OwnUnitSupplier supplier{"U1", "O'Neil 总店", "ONZD", "op'", "2008-03-05"};
    // Run twice, since the statement may create the row only once.
    for (int run = 0; run < 2; ++run)
        db.exec(apact::BuildEnsureOwnUnitSupplierSql(supplier));
    // Another unit's own supplier is another row.
    db.exec(apact::BuildEnsureOwnUnitSupplierSql({"U2", "分店", "FD", "op", "2008-03-05"}));
    // One row for each unit. The level, the self code and the status come from the builder.
    EXPECT_EQ(
        db.scalar("select list(r, '; ') from (select trim(ComUnit_ID) || ' ' || trim(SupplierCom_ID) || "
                  "' ' || SupplierCom_Name || ' ' || S_Abbr || ' ' || Supplier_Level || ' ' || "
                  "trim(Input_Man) || ' ' || cast(Input_Date as date) || ' ' || trim(SupplySelf_ID) || ' ' "
                  "|| trim(Code_Status) as r from cSupplierCom order by ComUnit_ID)"),
        "U1 U1 O'Neil 总店 ONZD 00 op' 2008-03-05 0101001 使用; U2 U2 分店 FD 00 op 2008-03-05 0101001 使用");
}

TEST(aPactSql, SqlServerBatches) {
    SqlServerTexts texts;
    // The SQL Server batches read the prefix and pattern from TCompanyInfor.
    TCompanyInfor.PactPre = "HT";
    TCompanyInfor.PactFmt = "YYMMDD001";
    Contract fresh = contract({goods("G1", "2", "10", "2008-04-01"), goods("G2", "3", "5", {}, "O'Neil")});
    fresh.clauses.otherMatter = "不退'货";
    Contract byClient = fresh;
    // The client-numbering batch uses this text to draw its number.
    byClient.numberingSql = "declare @NewNo varchar(15) select @NewNo='HT080001' select @NewNo";
    Contract blank = fresh;
    blank.trafficModeId.clear();
    blank.trafficFee = {};
    blank.bizTypeId.clear();
    Contract modified = fresh;
    modified.isNew = false;
    modified.number = "HT080305001";
    modified.lines[0].listNo = "7";
    modified.lines[0].quantity = "4";
    modified.lines[1].listNo.clear();
    modified.total = TMVars::Money::fromText("55");
    Contract updatedOnly = modified;
    // With list number 8 too, both lines are stored ones and nothing is added.
    updatedOnly.lines[1].listNo = "8";
    ExpectGoldenFiles(
        "sales/apact",
        {{"new-two-lines", TDBVar::BillSaveBatchSql(apact::BuildPactSaveRequest(fresh), true)},
         {"new-client-numbering", TDBVar::BillSaveBatchSql(apact::BuildPactSaveRequest(byClient), true)},
         {"new-blank-codes", TDBVar::BillSaveBatchSql(apact::BuildPactSaveRequest(blank), true)},
         {"modify-changed-and-added", TDBVar::BillSaveBatchSql(apact::BuildPactSaveRequest(modified), true)},
         {"modify-stored-lines-only",
          TDBVar::BillSaveBatchSql(apact::BuildPactSaveRequest(updatedOnly), true)}});
}

} // namespace apact_sql_test
