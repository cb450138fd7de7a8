// The reservation slip's save on an embedded database, run as the form runs
// it (one transaction through the bill save): numbering, RowNo and List_No,
// the total on the first row, the store and hold days on every row, a
// failure deep inside that leaves nothing, a modify that keeps what was
// issued, the state after a modify, the stock and hold check inside the
// save and hostile text; the SQL Server batches as golden files.

#include "sales/aHold/aHoldSql.h"
#include "../../documents/DocumentsFixture.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "support/GoldenFiles.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace ahold_sql_test {

using ahold::HoldLine;
using ahold::HoldSlip;

HoldLine goods(const QString& id, const QString& quantity, const QString& price = "10",
               const QString& remark = {}) {
    HoldLine line;
    line.goodsId = id;
    line.goodsName = "名" + id;
    line.goodsPattern = "规" + id;
    line.quantity = quantity;
    line.retailPrice = price;
    line.agio = "1";
    line.unitPrice = price;
    line.rowRemark = remark;
    return line;
}

// A new slip of unit U1 for client C1 in store 1, 3 days, started on
// 2008-03-05, its total the exact sum of its lines and each line in the
// grid row of its place.
HoldSlip slip(QList<HoldLine> lines, const QString& store = "1") {
    HoldSlip s;
    s.unitId = "U1";
    s.date = QDate(2008, 3, 5);
    s.bizTypeId = "2";
    s.clientTypeId = "01";
    s.clientId = "C1";
    s.dutyName = "张三";
    s.storeId = store;
    s.holdDays = 3;
    s.remark = "预留";
    s.operatorName = "op";
    s.inputDate = "2008-03-05";
    for (qsizetype i = 0; i < lines.size(); ++i) {
        lines[i].row = int(i) + 1;
        s.total += TMVars::Money::product(lines[i].quantity, lines[i].unitPrice);
    }
    s.lines = lines;
    return s;
}

HoldSlip manyLines(int count, int failingRow = 0) {
    QList<HoldLine> lines;
    for (int row = 1; row <= count; ++row)
        lines << goods("G" + QString::number(row), "1", QString::number(row),
                       row == failingRow ? "FAIL" : QString());
    return slip(lines);
}

// Unit U1 numbers its slips "YL" + YYMMDD + three digits; its stock lots are
// added by the test.
struct HoldDatabase : DocumentsDatabase {
    HoldDatabase() {
        exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Hold_Fmt) values ('U1', '总店', "
             "'YL;YYMMDD001')");
        TsOperator.Operator_Name = "op";
        TMVars::state().ServerDateText = "2008-03-05";
    }
    ~HoldDatabase() { TsOperator = {}; }

    void setTrap() { failRowsRemarked("aHold", "FAIL"); }

    void stock(const QString& goodsId, const QString& store, double quantity) {
        ++lots;
        exec(
            QString("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                    "StorePos_ID, In_Date, Unit_Price, In_Num, Out_Num, Back_Num, Audit_State) values ('U1', "
                    "%1, 'RK%1', 1, '%2', %3, '2008-01-01', 7, %4, 0, 0, 'V')")
                .arg(lots)
                .arg(goodsId, store)
                .arg(quantity));
    }

    // A row of another slip, as an earlier save left it.
    void otherHold(const QString& number, const QString& goodsId, const QString& store, double quantity,
                   double issued, const QString& state) {
        ++serials;
        exec(QString(
                 "insert into aHold (ComUnit_ID, List_No, Hold_No, RowNo, Material_ID, Hold_Num, OutH_Num, "
                 "StorePos_ID, Hold_State) values ('U1', %1, '%2', 1, '%3', %4, %5, %6, '%7')")
                 .arg(serials + 1000)
                 .arg(number, goodsId)
                 .arg(quantity)
                 .arg(issued)
                 .arg(store, state));
    }

    TDBVar::BillSaveResult save(const HoldSlip& s) {
        TDBVar::ConnectionBillSaveRunner runner(database.connection());
        return TDBVar::RunBillSave(ahold::BuildHoldSaveRequest(s, &runner), runner);
    }

    // The saved slip as the modify opener loads it, rows in RowNo order.
    HoldSlip loaded(const QString& number) {
        HoldSlip s = slip({});
        s.isNew = false;
        s.number = number;
        QSqlQuery query(database.connection());
        EXPECT_TRUE(
            query.exec("select List_No, trim(Material_ID), Hold_Num, Retail_Price, Out_Agio, UnitPrice, "
                       "Row_Remark from aHold where Hold_No = '" +
                       number + "' order by RowNo"));
        while (query.next()) {
            HoldLine line = goods(query.value(1).toString(), query.value(2).toString());
            line.retailPrice = query.value(3).toString();
            line.agio = query.value(4).toString();
            line.unitPrice = query.value(5).toString();
            line.rowRemark = query.value(6).toString();
            line.listNo = query.value(0).toString();
            line.row = int(s.lines.size()) + 1;
            s.lines << line;
            s.total += TMVars::Money::product(line.quantity, line.unitPrice);
        }
        return s;
    }

    // One "RowNo goods quantity issued state" a row of the number.
    QString rows(const QString& number) {
        return scalar("select list(r, '; ') from (select RowNo || ' ' || trim(Material_ID) || ' ' || "
                      "cast(Hold_Num as integer) || ' ' || cast(OutH_Num as integer) || ' ' || "
                      "trim(Hold_State) as r from aHold where Hold_No = '" +
                      number + "' order by RowNo)");
    }

    // What the unit's open slips hold of the goods.
    QString held(const QString& goodsId) {
        return scalar("select coalesce(cast(sum(Hold_Num - OutH_Num) as integer), 0) from aHold where "
                      "Material_ID = '" +
                      goodsId + "' and Hold_State in ('N', 'G')");
    }

    int lots = 0;
    int serials = 0;
};

TEST(aHoldSql, AHundredAndTwentyLinesTakeOneNumberInStateNWithStoreAndDaysOnEveryRow) {
    HoldDatabase db;
    // Another slip of the unit with a high serial.
    db.otherHold("YL070101001", "G9", "1", 0, 0, "E");
    for (int row = 1; row <= 120; ++row)
        db.stock("G" + QString::number(row), "1", 1);
    const TDBVar::BillSaveResult result = db.save(manyLines(120));
    ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
    EXPECT_EQ(result.number, "YL080305001");
    const QString ofSlip = " from aHold where ComUnit_ID = 'U1' and Hold_No = 'YL080305001'";
    // Row n holds line n (price n), serial 1001 + n, nothing issued.
    EXPECT_EQ(
        db.scalar("select count(*) || ' ' || min(RowNo) || ' ' || max(RowNo) || ' ' || "
                  "min(List_No - RowNo) || ' ' || max(List_No - RowNo) || ' ' || "
                  "cast(max(abs(UnitPrice - RowNo)) as integer) || ' ' || cast(sum(OutH_Num) as integer) "
                  "|| ' ' || list(distinct trim(Hold_State) || ' ' || StorePos_ID || ' ' || Hold_Days || "
                  "' ' || cast(Hold_Date as date) || ' ' || trim(Client_ID2) || ' ' || oBizType_ID || ' ' "
                  "|| Duty_Name || ' ' || Remark || ' ' || trim(Input_Man) || ' ' || cast(Input_Date as "
                  "date))" +
                  ofSlip),
        "120 1 120 1001 1001 0 0 N 1 3 2008-03-05 C1 2 张三 预留 op 2008-03-05");
    // The total, 7260, on row 1 only.
    EXPECT_EQ(
        db.scalar("select list(RowNo || ':' || cast(Sum_Amt as integer))" + ofSlip + " and Sum_Amt <> 0"),
        "1:7260");
    // The next slip of the day.
    db.stock("G1", "1", 1);
    EXPECT_EQ(db.save(slip({goods("G1", "1")})).number, "YL080305002");
}

TEST(aHoldSql, AFailureDeepInsideLeavesNothingAndUsesUpNoNumber) {
    struct FailureCase {
        const char* name;
        // Sets up what was saved before and gives the slip whose save fails.
        std::function<HoldSlip(HoldDatabase&)> failing;
    };
    const QList<FailureCase> cases = {
        {"a new slip failing at line 60 of 120", [](HoldDatabase&) { return manyLines(120, 60); }},
        {"a modify whose added line fails after its stored lines were rewritten",
         [](HoldDatabase& db) {
             EXPECT_TRUE(db.save(manyLines(60)).saved);
             HoldSlip s = db.loaded("YL080305001");
             for (HoldLine& line : s.lines)
                 line.quantity = "0";
             s.remark = "改过";
             s.lines << goods("G61", "1", "1", "FAIL");
             return s;
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoldDatabase db;
        for (int row = 1; row <= 120; ++row)
            db.stock("G" + QString::number(row), "1", 1);
        HoldSlip failing = c.failing(db);
        const QString stored = "select count(*) || ' ' || coalesce(sum(Hold_Num), 0) || ' ' || "
                               "coalesce(list(distinct Remark), '') from aHold";
        const QString before = db.scalar(stored);
        db.setTrap();

        const TDBVar::BillSaveResult failed = db.save(failing);
        EXPECT_FALSE(failed.saved);
        EXPECT_TRUE(failed.error.contains("planted failure")) << failed.error.toStdString();
        EXPECT_EQ(db.scalar(stored), before);

        for (HoldLine& line : failing.lines)
            line.rowRemark.clear();
        const TDBVar::BillSaveResult saved = db.save(failing);
        ASSERT_TRUE(saved.saved) << saved.error.toStdString();
        EXPECT_EQ(saved.number, "YL080305001");
        EXPECT_EQ(db.scalar("select count(*) from aHold where Hold_No = 'YL080305001'"),
                  QString::number(failing.lines.size()));
    }
}

// Store 1 holds 5 of G1, of which another slip holds 2, and 2 of G4, all
// held (the other slips only with ViewHold): what the slip may take, and the
// refusal that names its line.
TEST(aHoldSql, TheSaveRefusesWhatTheStoreNoLongerHasForThisSlip) {
    struct CheckCase {
        const char* name;
        QString viewHold, permitOut;
        QList<HoldLine> lines;
        QString refusal; // empty: saved
        int focusRow = 0;
    };
    const QString partly = "已被预留[2]，名G1 规G1 最多只能预留[3]";
    const QList<CheckCase> cases = {
        {"stock less held, exactly", "Y", "N", {goods("G1", "3")}, {}},
        {"one more", "Y", "N", {goods("G2", "1"), goods("G1", "4")}, partly, 2},
        {"above stock, negative stock allowed",
         "Y",
         "Y",
         {goods("G1", "6")},
         "第1行，名G1 规G1 库存不足，请修改预留数量！",
         1},
        {"without ViewHold the other slip holds nothing", "N", "N", {goods("G1", "5")}, {}},
        {"without ViewHold the stock still limits",
         "N",
         "N",
         {goods("G1", "5.5")},
         "第1行，名G1 规G1 库存不足，请修改预留数量！",
         1},
        {"service items are never checked", "Y", "N", {goods("FW01", "9"), goods("fw02", "9")}, {}},
        {"goods of another store do not count",
         "Y",
         "N",
         {goods("G3", "1")},
         "第1行，名G3 规G3 库存不足，请修改预留数量！",
         1},
        {"everything left is held",
         "Y",
         "N",
         {goods("G2", "1"), goods("G4", "1")},
         "名G4 规G4 库中剩余已被全部预留！",
         2},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoldDatabase db;
        TSysPara.ViewHold = c.viewHold;
        TSysPara.PermitOut = c.permitOut;
        db.stock("G1", "1", 3);
        db.stock("G1", "1", 2);
        db.stock("G1", "2", 50);
        db.stock("G2", "1", 1);
        db.stock("G3", "2", 9);
        db.stock("G4", "1", 2);
        db.otherHold("YL070101001", "G1", "1", 4, 2, "G");
        db.otherHold("YL070101005", "G4", "1", 2, 0, "N");
        // Slips that hold nothing: issued in full, lapsed, in another store.
        db.otherHold("YL070101002", "G1", "1", 5, 5, "E");
        db.otherHold("YL070101003", "G1", "1", 5, 0, "C");
        db.otherHold("YL070101004", "G1", "2", 40, 0, "N");

        const TDBVar::BillSaveResult result = db.save(slip(c.lines));
        EXPECT_EQ(result.refusal.text, c.refusal);
        EXPECT_EQ(result.saved, c.refusal.isEmpty());
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(result.refusal.focus,
                      c.focusRow ? "StringGrid1:" + QString::number(c.focusRow) + ":colHold_Num" : QString());
            EXPECT_EQ(db.scalar("select count(*) from aHold where Hold_No starting with 'YL08'"), "0");
        }
    }
}

TEST(aHoldSql, AModifyCountsItsOwnRowsOnceAndNeverGoesBelowWhatWasIssued) {
    struct ModifyCase {
        const char* name;
        QString quantity1; // line 1: 4 reserved, 2 issued by an outbound bill
        QString added;     // a line of G2 added, when not empty
        QString refusal;
        QString rows; // after the save, or as before it
    };
    const QString before = "1 G1 4 2 G";
    const QList<ModifyCase> cases = {
        {"unchanged", "4", {}, {}, before},
        {"raised to the store's last unit", "5", {}, {}, "1 G1 5 2 G"},
        {"raised beyond it", "6", {}, "已被预留[1]，名G1 规G1 最多只能预留[3]", before},
        {"below what was issued", "1", {}, ahold::HoldIssuedAboveText, before},
        {"equal to what was issued", "2", {}, {}, "1 G1 2 2 E"},
        {"an added line beyond the store", "4", "2", "第2行，名G2 规G2 库存不足，请修改预留数量！", before},
    };
    for (const ModifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        HoldDatabase db;
        TSysPara.ViewHold = "Y";
        // 6 came in; another slip holds 1. After the save an outbound bill
        // drawn on the slip issues 2 of its 4: the store has 4 left, of which
        // the slip still holds 2.
        db.stock("G1", "1", 6);
        db.stock("G2", "1", 1);
        db.otherHold("YL070101001", "G1", "1", 1, 0, "N");
        ASSERT_TRUE(db.save(slip({goods("G1", "4")})).saved);
        db.exec("update aAuditor set Out_Num = 2 where Material_ID = 'G1'");
        db.exec("update aHold set OutH_Num = 2, Hold_State = 'G' where Hold_No = 'YL080305001'");
        db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Hold_No) values "
                "('U1', 1, 'XS1', 1, 'YL080305001')");

        HoldSlip s = db.loaded("YL080305001");
        s.lines[0].quantity = c.quantity1;
        if (!c.added.isEmpty()) {
            s.lines << goods("G2", c.added);
            s.lines.last().row = 2;
        }
        const TDBVar::BillSaveResult result = db.save(s);
        EXPECT_EQ(result.refusal.text, c.refusal);
        EXPECT_EQ(result.saved, c.refusal.isEmpty()) << result.error.toStdString();
        EXPECT_EQ(db.rows("YL080305001"), c.rows);
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(result.refusal.focus,
                      c.added.isEmpty() ? "StringGrid1:1:colHold_Num" : "StringGrid1:2:colHold_Num");
        }
    }
}

// Every row of the slip carries the state its stored quantities give, as
// the last statement of a modify sets it (the save itself refuses a line
// left below what was issued, so an over-issued slip is set here through
// that statement alone); a line set to 0 keeps its row.
TEST(aHoldSql, AModifySetsTheStateByTheRule) {
    struct StateCase {
        const char* name;
        int issued1, issued2; // of 10 reserved on each line
        bool outbound;        // an outbound row names the slip
        const char* state;
    };
    const QList<StateCase> cases = {
        {"one line short, one over", 5, 12, true, "G"},
        {"every line exact", 10, 10, true, "E"},
        {"over only", 12, 10, true, "L"},
        {"outbound rows, nothing issued", 0, 0, true, "N"},
        {"no outbound row, issued in full", 10, 10, false, "N"},
    };
    for (const StateCase& s : cases) {
        SCOPED_TRACE(s.name);
        HoldDatabase db;
        db.stock("G1", "1", 30);
        db.stock("G2", "1", 30);
        ASSERT_TRUE(db.save(slip({goods("G1", "10", "2"), goods("G2", "10", "3")})).saved);
        // Another slip's outbound row says nothing about this one.
        db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Hold_No) values "
                "('U1', 9, 'XS9', 1, 'YL080305009')");
        if (s.outbound)
            db.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Hold_No) values "
                    "('U1', 1, 'XS1', 1, 'YL080305001')");
        db.exec(QString("update aHold set OutH_Num = iif(RowNo = 1, %1, %2)").arg(s.issued1).arg(s.issued2));
        const HoldSlip stored = db.loaded("YL080305001");
        if (s.issued1 <= 10 && s.issued2 <= 10) {
            const TDBVar::BillSaveResult result = db.save(stored);
            ASSERT_TRUE(result.saved) << result.error.toStdString() << result.refusal.text.toStdString();
        } else {
            db.exec(ahold::BuildHoldTotalSql(stored));
        }
        EXPECT_EQ(db.scalar("select count(*) || ' ' || list(distinct trim(Hold_State)) || ' ' || "
                            "cast(sum(OutH_Num) as integer) from aHold where Hold_No = 'YL080305001'"),
                  QString("2 %1 %2").arg(s.state).arg(s.issued1 + s.issued2));
    }

    HoldDatabase db;
    db.stock("G1", "1", 30);
    db.stock("G2", "1", 30);
    ASSERT_TRUE(db.save(slip({goods("G1", "10", "2"), goods("G2", "10", "3")})).saved);
    HoldSlip zero = db.loaded("YL080305001");
    zero.lines[1].quantity = "0";
    zero.total = TMVars::Money::fromText("20");
    ASSERT_TRUE(db.save(zero).saved);
    EXPECT_EQ(db.rows("YL080305001"), "1 G1 10 0 N; 2 G2 0 0 N");
    EXPECT_EQ(db.held("G2"), "0");
    EXPECT_EQ(db.scalar("select cast(Sum_Amt as integer) from aHold where RowNo = 1"), "20");
}

TEST(aHoldSql, HostileTextIsStoredAndReadBackExactly) {
    HoldDatabase db;
    db.stock("G1", "1", 9);
    db.stock("G2", "1", 9);
    const QString remark = "O'Neil; --" + QString("预留说明").repeated(40).left(180);
    HoldSlip s = slip({goods("G1", "1", "10", "x'; y")});
    s.remark = remark;
    s.dutyName = "李';";
    ASSERT_TRUE(db.save(s).saved);

    HoldSlip modified = db.loaded("YL080305001");
    modified.remark = remark + "'";
    modified.dutyName = "李';";
    modified.lines[0].rowRemark = "%'--";
    modified.lines << goods("G2", "1", "1", "';\\");
    ASSERT_TRUE(db.save(modified).saved);
    EXPECT_EQ(db.scalar("select list(Row_Remark || '|' || Duty_Name, '#') from (select * from aHold order by "
                        "RowNo)"),
              "%'--|李';#';\\|李';");
    EXPECT_EQ(db.scalar("select list(distinct Remark) from aHold"), remark + "'");
}

TEST(aHoldSql, SqlServerBatches) {
    SqlServerTexts texts;
    TCompanyInfor.HoldPre = "YL";
    TCompanyInfor.HoldFmt = "YYMMDD001";
    HoldSlip fresh = slip({goods("G1", "2", "10"), goods("G2", "3", "5", "O'Neil"), goods("FW1", "1")});
    fresh.remark = "不退'货";
    HoldSlip blank = fresh;
    blank.bizTypeId.clear();
    HoldSlip modified = fresh;
    modified.isNew = false;
    modified.number = "YL080305001";
    modified.lines[0].listNo = "7";
    modified.lines[0].quantity = "4";
    modified.lines[1].listNo.clear();
    modified.total = TMVars::Money::fromText("55");
    HoldSlip updatedOnly = modified;
    updatedOnly.lines[1].listNo = "8";
    TSysPara.Need_InAudit = "Y";
    const QString withAudit = ahold::BuildHoldShortageSql(fresh, "YL080305001", true);
    TSysPara.Need_InAudit = "N";
    ExpectGoldenFiles(
        "sales/ahold",
        {{"new-three-lines", TDBVar::BillSaveBatchSql(ahold::BuildHoldSaveRequest(fresh), false)},
         {"new-blank-business-type", TDBVar::BillSaveBatchSql(ahold::BuildHoldSaveRequest(blank), false)},
         {"modify-changed-and-added", TDBVar::BillSaveBatchSql(ahold::BuildHoldSaveRequest(modified), false)},
         {"modify-stored-lines-only",
          TDBVar::BillSaveBatchSql(ahold::BuildHoldSaveRequest(updatedOnly), false)},
         {"check-shortage-viewhold", withAudit},
         {"check-shortage-own-only", ahold::BuildHoldShortageSql(fresh, "YL080305001", false)},
         {"check-issued-above", ahold::BuildHoldIssuedAboveSql("U1", "YL080305001")}});
}

} // namespace ahold_sql_test
