// The lot allocation texts of SQL Server. Their look-ups are plain SQL, so
// they read an embedded fixture while TrSetup says SQL Server. Fractional
// quantities run through both dialects: the procedures on the embedded
// engine, and the texts of the same step for SQL Server.

#include "documents/Allocation.h"

#include "core/records/Operator.h"
#include "documents/DocumentsFixture.h"

#include "support/FixedClock.h"
#include "support/QtPrinters.h"

#include <functional>

namespace {

using TZwVar::OutLine;

// M1: open lots 1 (5 left) and 2 (10) in store 1; M2: exhausted lots 3 and
// 4; M4: batch B1 in lot 5 (passed) and lot 6 (not passed); M3 has none.
void fillLots(DocumentsDatabase& db) {
    // Column list shared by every lot insert; each call appends one values tuple. The stock left
    // is In_Num-Out_Num-Back_Num, so M2's lots 3 (2 of 2 out) and 4 (3 of 3 out) start with
    // nothing.
    const QString lot =
        "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Batch_No, Audit_State, Unit_Price, iBillType_ID, "
        "Valid_Date, Create_Date, Face_Quali, Supplier_Com) values ";
    db.exec(lot +
            "('U1', 1, 'RK1', 1, 'M1', 1, '2008-03-01', 5, 0, 0, 'B0', 'V', 2, 1, '2009-01', '2008-01-01', "
            "'合格', 'S1')");
    db.exec(lot +
            "('U1', 2, 'RK2', 1, 'M1', 1, '2008-03-02', 10, 0, 0, 'B0', 'V', 3, 1, '', null, '', 'S1')");
    db.exec(lot + "('U1', 3, 'RK3', 1, 'M2', 1, '2008-03-01', 2, 2, 0, '', 'V', 4, 1, '', null, '', '')");
    db.exec(lot + "('U1', 4, 'RK4', 1, 'M2', 1, '2008-03-02', 3, 3, 0, '', 'V', 5, 1, '', null, '', '')");
    db.exec(lot + "('U1', 5, 'RK5', 1, 'M4', 1, '2008-03-01', 5, 0, 0, 'B1', 'V', 6, 1, '', null, '', '')");
    db.exec(lot + "('U1', 6, 'RK6', 1, 'M4', 1, '2008-03-02', 5, 0, 0, 'B1', 'I', 6, 1, '', null, '', '')");
}

// Fills every field the texts echo with a fixed value, so expected pieces such as '12.5','01','C1'
// can be found; only the item and quantity vary.
OutLine line(const QString& item, double quantity) {
    OutLine l;
    l.Material_ID = item;
    l.Out_Date = "2008-03-05";
    l.OutRemark = "备注";
    l.Out_UnitPrice = "12.5";
    l.ClientType_ID = "01";
    l.Client_ID2 = "C1";
    l.Retail_Price = "13";
    l.Out_Agio = "1";
    l.Input_Man = "张三";
    l.Out_Name = "李四";
    l.Invoice_No = "P1";
    l.StorePos_ID = "1";
    l.Quantity = quantity;
    l.OBat_No = "OB1";
    l.Row_Remark = "行";
    l.Out_Tax = "0";
    l.Protect_Month = "0";
    l.Score_Amt = "0";
    return l;
}

// setUp runs after the system parameters are reset, and text builds the SQL Server text that the
// pieces are searched in.
struct AllocationCase {
    const char* name;
    std::function<void()> setUp;
    std::function<std::optional<QString>()> text;
    QStringList pieces; // "!" first: must not be there
};

// A lot's Out_Num after a change, settled to exactly the lot's stock or 0
// when within a millionth of it.
QString settledOutNum(const QString& outNum) {
    // The expression is pasted into several places of the built text, so a piece must match it
    // character for character, spaces included.
    return "Out_Num = case when abs(In_Num-Back_Num-(" + outNum +
           ")) < 0.000001 then In_Num-Back_Num when abs(" + outNum + ") < 0.000001 then 0 else " + outNum +
           " end";
}

// Start of the cursor text for 8 of M1 in store 1 of unit U1. Only lots with at least a millionth
// left are walked, oldest In_Date first, with List_No breaking ties.
const QString cursorHead =
    " select @SumOut_Num = 8 DECLARE C_aAuditor CURSOR FOR select (In_Num-Out_Num-Back_Num) as "
    "Remain_Num,In_Date,List_No,InWare_No,iBillType_ID,Unit_Price,Batch_No,Valid_Date,Create_Date,Face_Quali,"
    "Supplier_Com from aAuditor WHERE Material_ID = 'M1' and StorePos_ID='1' and ComUnit_ID='U1' and "
    "(In_Num-Out_Num-Back_Num) >= 0.000001 order by In_Date,List_No OPEN C_aAuditor FETCH NEXT FROM "
    "C_aAuditor "
    "INTO "
    "@Remain_Num,";
// Debit of the lot the cursor stands on by the amount taken from it, with the out date set to the
// login date.
const QString cursorDebit = "  update aAuditor set " + settledOutNum("Out_Num+@CurOut_Num") +
                            " ,Out_Date='2008-03-05' where List_No =@FList_No and InWare_No=@FInWare_No and "
                            "ComUnit_ID='U1'  ";
// Start of the issue-row values, fed from the cursor's lot variables and followed by the line's
// fixed fields.
const QString issueValues = "values('U1',@FList_No,@FInWare_No,@In_Date,'M1','P1',@List_No,@CurOut_Num,"
                            "'2008-03-05',@NewNo,'备注','12.5','01','C1','13','1','李四',";

// A line already saved against lot 1 (RK1), row 7. Its quantity is the increase to allocate, and
// auditState is the bill's state.
OutLine saved(double increase, const QString& auditState = "I") {
    OutLine l = line("M1", increase);
    l.List_No = "1";
    l.InWare_No = "RK1";
    l.Order_ID = "7";
    l.Audit_State = auditState;
    return l;
}

// Unlike the cursor form, the quantity here is a literal with blanks around the plus sign.
QString ownDebit(const QString& quantity) {
    return " update aAuditor set " + settledOutNum("Out_Num + " + quantity);
}
// Start of the update that adds the increase to the line's own issue row.
const QString ownRow = " update aOutMemo  set PerOut_Num=PerOut_Num+";

const AllocationCase allocationCases[] = {
    {"open lots: a cursor in lot order",
     [] {},
     [] { return TZwVar::AllocateStockLots(line("M1", 8)); },
     {cursorHead, cursorDebit,
      issueValues + "'张三','1',@RowNo,'2008-03-06','9','行','0','0','0',0,0,'OB1',@iBillType_ID",
      " if (@SumOut_Num >= 0.000001) begin  update aAuditor set " + settledOutNum("Out_Num+@SumOut_Num") +
          " ,Out_Date='2008-03-05'",
      " update aOutMemo  set "
      "PerOut_Num=PerOut_Num+@SumOut_Num,PerOut_Date='2008-03-05',Out_UnitPrice='12.5'"}},
    {"outbound auditing: issue rows only",
     [] { TSysPara.NeedAudit = "Y"; },
     [] { return TZwVar::AllocateStockLots(line("M1", 8)); },
     {cursorHead, issueValues, "!update aAuditor"}},
    {"no open lot: the newest lot takes it all",
     [] {},
     [] { return TZwVar::AllocateStockLots(line("M2", 3)); },
     {"values('U1','4','RK4',", ",3,'2008-03-05',@NewNo,", "'OB1','1','5','','',NULL,'','') ",
      " update aAuditor set " + settledOutNum("Out_Num + 3") +
          ",Out_Date='2008-03-05' where List_No = '4' and "
          "InWare_No='RK4' and "
          "ComUnit_ID='U1'",
      "!CURSOR"}},
    {"a return line goes onto the oldest open lot",
     [] {},
     [] { return TZwVar::AllocateStockLots(line("M1", -2.5)); },
     {"values('U1','1','RK1',", ",-2.5,'2008-03-05',",
      " update aAuditor  set " + settledOutNum("Out_Num - 2.5") +
          ",Out_Date='2008-03-05' where List_No = '1' and "
          "InWare_No='RK1'"}},
    {"by batch: passed lots of the batch, no OBat_No",
     [] { TSysPara.Need_InAudit = "Y"; },
     [] {
         // Batch allocation takes the batch from the line. Of B1's lots only lot 5 is passed.
         OutLine l = line("M4", 8);
         l.Batch_No = "B1";
         return TZwVar::AllocateBatchLots(l);
     },
     {"WHERE Material_ID = 'M4' and StorePos_ID='1' and ComUnit_ID='U1' and (In_Num-Out_Num-Back_Num) >= "
      "0.000001 and Batch_No='B1'  and Audit_State='V'  order by",
      "ComUnit_ID='U1' and Batch_No='B1'   ", "!OBat_No"}},
    {"a quantity in its shortest exact form",
     [] {},
     [] { return TZwVar::AllocateStockLots(line("M1", 0.1 + 0.2)); },
     {" select @SumOut_Num = 0.30000000000000004 "}},
    {"an increase within the line's lot",
     [] {},
     [] { return TZwVar::ReallocateStockLots(saved(3)); },
     {ownDebit("3") + ",Out_Date='2008-03-05' where List_No = '1' and InWare_No='RK1' and ComUnit_ID='U1'",
      ownRow + "'3',PerOut_Date='2008-03-05',",
      "  where Material_ID = 'M1' and Order_ID ='7' and outList_No='1' and OutInWare_No='RK1' and "
      "OutBase_No=@NewNo",
      "!CURSOR"}},
    {"audited bill under outbound auditing: lots only",
     [] { TSysPara.NeedAudit = "Y"; },
     [] { return TZwVar::ReallocateStockLots(saved(3, "V")); },
     {ownDebit("3") + ",", " update aOutMemo  set PerOut_Date=", "!PerOut_Num=PerOut_Num"}},
    {"bill not audited under outbound auditing: the line only",
     [] { TSysPara.NeedAudit = "Y"; },
     [] { return TZwVar::ReallocateStockLots(saved(3, "I")); },
     {"!update aAuditor", ownRow + "'3',"}},
    {"a larger increase fills the line's lot, then spreads",
     [] {},
     [] { return TZwVar::ReallocateStockLots(saved(7)); },
     {ownDebit("5") + ",", ownRow + "'5',", " select @SumOut_Num = 2 DECLARE C_aAuditor", cursorDebit,
      "'备注','12.5','01','C1','13','1','李四','店员',"}},
    {"spreading on an audited bill debits lots and adds no rows",
     [] { TSysPara.NeedAudit = "Y"; },
     [] { return TZwVar::ReallocateStockLots(saved(7, "V")); },
     {" select @SumOut_Num = 2 DECLARE C_aAuditor", cursorDebit, "!insert into aOutMemo",
      " update aOutMemo  set PerOut_Date='2008-03-05'"}},
    {"spreading on an unaudited bill adds rows, no debit",
     [] { TSysPara.NeedAudit = "Y"; },
     [] { return TZwVar::ReallocateStockLots(saved(7, "I")); },
     {"!update aAuditor", "insert into aOutMemo",
      " update aOutMemo  set PerOut_Num=PerOut_Num+@SumOut_Num,"}},
    {"an exhausted lot and no other stock: the line's own lot",
     [] {},
     [] {
         // M2 has only exhausted lots, so the increase cannot spread and goes entirely onto lot 3.
         OutLine l = saved(4);
         l.Material_ID = "M2";
         l.List_No = "3";
         l.InWare_No = "RK3";
         return TZwVar::ReallocateStockLots(l);
     },
     {ownDebit("4") + ",Out_Date='2008-03-05' where List_No = '3'", "!CURSOR", "!insert"}},
    {"by batch: the batch filter on the own lot",
     [] {},
     [] {
         // Lot 5 is M4's passed lot of batch B1; the batch filter is added to the debit's where
         // clause.
         OutLine l = saved(3);
         l.Material_ID = "M4";
         l.List_No = "5";
         l.InWare_No = "RK5";
         l.Batch_No = "B1";
         return TZwVar::ReallocateBatchLots(l);
     },
     {ownDebit("3") +
          ",Out_Date='2008-03-05' where List_No = '5' and InWare_No='RK5' and ComUnit_ID='U1' and "
          "Batch_No='B1'",
      "!OBat_No"}},
};

// Sets what every allocation text reads: the lots, MS as database kind, the two dates and an
// operator name. The destructor resets operator and system parameters so later tests start from
// defaults.
struct AllocationTexts {
    AllocationTexts() {
        fillLots(db);
        TrSetup.DBKind = "MS";
        // Out_Date in the expected pieces takes the login date 2008-03-05. The server date
        // 2008-03-06 appears in the issue rows and the zero lot.
        TMVars::state().ServerDateText = "2008-03-06";
        TMVars::state().LoginDateText = "2008-03-05";
        TsOperator.Operator_Name = "店员";
    }
    ~AllocationTexts() {
        TsOperator = TsOperatorRecord{};
        TSysPara = TSysParaRecord{};
    }
    // Declared before clock, so the database is built first and destroyed last.
    DocumentsDatabase db;
    FixedClock clock{QDateTime(QDate(2008, 3, 6), QTime(9, 30))};
};

// Each piece is in the text; one that starts with "!" is not.
void expectPieces(const std::optional<QString>& built, const QStringList& pieces) {
    // A missing text becomes "failed", so every expected piece fails visibly.
    const QString text = built.value_or("failed");
    for (const QString& piece : pieces) {
        if (piece.startsWith('!'))
            EXPECT_FALSE(text.contains(piece.mid(1))) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(piece)) << "missing: " << piece.toStdString() << "\n"
                                              << text.toStdString();
    }
}

// The parameters are reset before each case, so a setUp that sets NeedAudit or Need_InAudit
// affects only its own case.
TEST(Allocation, EachShapeOfTheLine) {
    AllocationTexts fixture;
    for (const AllocationCase& c : allocationCases) {
        SCOPED_TRACE(c.name);
        TSysPara = TSysParaRecord{};
        c.setUp();
        expectPieces(c.text(), c.pieces);
    }
}

const QString lotCount = "select count(*) from aAuditor";

// M3 has never been in store 1: its zero lot is made by the batch, only if
// still missing when the batch runs (another line or till may have made it),
// and read back into the cursor's variables. Building writes nothing, so a
// save that fails or is refused leaves no lot.
TEST(Allocation, AnItemWithNoLotGetsItsZeroLotFromTheTextItself) {
    AllocationTexts fixture;
    // The default batch 20080305 shows up in the plain sale's zero lot; the by-batch zero lot uses
    // the line's B9 instead.
    TDBVar::state().DefaultBatch_No = "20080305";
    TCompanyInfor.InWareFmt = "YYMMDD001";
    // A by-batch line whose batch and create date replace the defaults in its zero lot.
    OutLine byBatch = line("M3", 2);
    byBatch.Batch_No = "B9";
    byBatch.Create_Date = "2008-01-01";
    // Guard placed before creating the zero lot, so the lot is made only if it is still missing
    // when the text runs. The by-batch case adds the batch to it.
    const QString missing =
        " if not exists(select 1 from aAuditor where Material_ID = 'M3' and StorePos_ID='1' "
        "and ComUnit_ID='U1'";
    // The new lot number is the largest last three digits of existing numbers plus one, computed
    // when the text runs.
    const QString numbered = " begin select @FInWare_No=max(right(InWare_No,3))+1 from aAuditor";
    // Whether made or found, the lot is read back into the variables the issue row uses.
    const QString readBack = " end select top 1 @FList_No=List_No,@FInWare_No=InWare_No,@In_Date=In_Date,";
    const QString issue = "values('U1',@FList_No,@FInWare_No,@In_Date,'M3','P1',@List_No,";
    const AllocationCase cases[] = {
        {"a sale",
         [] {},
         [] { return TZwVar::AllocateStockLots(line("M3", 2)); },
         {missing + ")" + numbered,
          " values('U1',@FList_No,'2008-03-06','M3',@FInWare_No,0,0,0,'2008-03-06','1','7',"
          "'',1,1,'','V',0,0,'20080305',0,0,0,0,0,9,1,0)" +
              readBack,
          issue + "2,",
          "@iBillType_ID,@Unit_Price,@Batch_No,@Valid_Date,@Create_Date,@Face_Quali,@Supplier_Com) ",
          " where List_No = @FList_No and InWare_No=@FInWare_No and ComUnit_ID='U1'"}},
        {"a return",
         [] {},
         [] { return TZwVar::AllocateStockLots(line("M3", -1)); },
         {missing + ")" + numbered, readBack, issue + "-1,",
          settledOutNum("Out_Num - 1") + ",Out_Date='2008-03-05' where List_No = @FList_No and "
                                         "InWare_No=@FInWare_No"}},
        {"by batch: the lot of the line's batch, named by the line",
         [] {},
         [byBatch] { return TZwVar::AllocateBatchLots(byBatch); },
         {missing + " and Batch_No='B9' )" + numbered,
          " values('U1',@FList_No,'2008-03-05','M3',@FInWare_No,0,0,0,'2008-03-06','1','7','',1,'B9','2008-"
          "01-01',"
          "1,'','V',0,0,0,0,0,0,0,9,1,0)" +
              readBack,
          "@iBillType_ID,@Unit_Price,'B9',@Valid_Date,'2008-01-01',@Face_Quali,@Supplier_Com) "}},
    };
    // Counting lots before and after shows the texts are only built, not run.
    const QString lotsBefore = fixture.db.scalar(lotCount);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectPieces(c.text(), c.pieces);
    }
    EXPECT_EQ(fixture.db.scalar(lotCount), lotsBefore) << "building wrote a lot";
}

TEST(Allocation, AFailedLookUpGivesNoText) {
    AllocationTexts fixture;
    // Replacing the connection with an empty one makes the look-up fail.
    TMVars::state().Connection = QSqlDatabase();
    // The answer is queued on the database fixture's port, which receives the look-up's error box.
    fixture.db.messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(TZwVar::AllocateStockLots(line("M1", 2)), std::nullopt);
    EXPECT_EQ(fixture.db.messages.port.shown.size(), 1);
}

// Goods F1 in store 1: lot 11 of 0.3 on day 1, lot 12 of 10 on day 2; an
// order D1 of 0.3 of it, which stock-in bill RK11 names.
const QStringList fractionLots = {
    "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Date, "
    "In_Num, Out_Num, Back_Num, Audit_State, Unit_Price, iBillType_ID, Indent_No) values "
    "('U1', 11, 'RK11', 1, 'F1', 1, '2008-03-01', 0.3, 0, 0, 'V', 2, 1, 'D1')",
    "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, In_Date, "
    "In_Num, Out_Num, Back_Num, Audit_State, Unit_Price, iBillType_ID) values "
    "('U1', 12, 'RK12', 1, 'F1', 1, '2008-03-02', 10, 0, 0, 'V', 3, 1)",
    "insert into aIndent (ComUnit_ID, List_No, InDent_No, RowNo, Material_ID, StorePos_ID, In_Num, InI_Num, "
    "Indent_State, Should_Amt) values ('U1', 1, 'D1', 1, 'F1', 1, 0.3, 0, 'N', 0)",
};

// A line of F1 on bill CK1, as the outbound save sends it.
QString fractionSale(const QString& quantity) {
    // Runs P_AOUTMEMO_I on the embedded engine for a line of F1 on bill CK1, with the quantity
    // passed as a string. It yields the bill number, which each step checks.
    return "select CUR_NO from P_AOUTMEMO_I('F', 'U1', 'F1', 'P1', 'CK1', '" + quantity +
           "', '2008-03-05', '10', '01', '', '12', '1', 'op', '张三', 'C1', '1', '2008-03-05', '10', '', '', "
           "'0', '', '2008-01-01', '0', '0')";
}

// More of F1 on the bill's first line, drawn from lot 11.
QString fractionMore(const QString& quantity) {
    // Like fractionSale but through P_AOUTMEMO_E, naming lot 11, RK11 and row 1 as the line to
    // increase.
    return "select CUR_NO from P_AOUTMEMO_E('F', 'U1', '11', 'RK11', '1', '', 'F1', 'P1', 'CK1', '" +
           quantity +
           "', '2008-03-05', '10', '01', '', '12', '1', 'op', '张三', 'C1', '1', '2008-03-05', '10', '', '', "
           "'0', '', '2008-01-01', '0', '0')";
}

// A stock-in line of bill RK11 on order D1.
QString fractionReceipt(const QString& quantity) {
    // The quantity is unquoted, so a negative value such as -0.1 passes through as a number.
    return "execute procedure P_UPDATEPAPERNOSTATE(1, 'A', 'U1', 'D1', " + quantity + ", '1', 'F1', 'RK11')";
}

// The reallocation counterpart of fractionMore: a line on lot 11, RK11, row 1.
OutLine fractionLine(double quantity) {
    OutLine l = line("F1", quantity);
    l.List_No = "11";
    l.InWare_No = "RK11";
    l.Order_ID = "1";
    return l;
}

// The lots the bill's rows draw on, in row order.
const QString fractionRows = "select list(OutList_No, ' ') from (select OutList_No from aOutMemo "
                             "where OutBase_No = 'CK1' order by Order_ID)";
// In floating point two outs of 0.1 and 0.2 need not sum to exactly 0.3, so reading 0 here shows
// the settle rule snapped Out_Num to the lot's stock.
const QString lotElevenLeft = "select In_Num - Out_Num from aAuditor where List_No = 11";
const QString orderLeft = "select In_Num - InI_Num from aIndent";
const QString orderState = "select Indent_State from aIndent";
// The order number recorded on lot 11, trimmed; it becomes empty once both receipts are taken
// back.
const QString orderLink = "select list(trim(Indent_No)) from aAuditor where InWare_No = 'RK11'";

// A case runs its steps after the shared lots and its own fixture rows, then compares each check
// query with its expected scalar.
struct FractionCase {
    const char* name;
    QStringList fixture; // after the lots and the order
    QStringList steps;   // each a call on the embedded engine
    QList<std::pair<QString, QString>> checks;
    // The SQL Server text of the last step, read where the engine stood
    // before it; none where SQL Server has no text of its own for it.
    std::function<std::optional<QString>()> sqlServer;
    QStringList pieces; // "!" first: must not be there
};

TEST(Allocation, QuantitiesWithinAMillionthOfEachOtherAreEqual) {
    const FractionCase cases[] = {
        {"0.1 then 0.2 spend the lot of 0.3, with no row of the rounding on the next lot",
         {},
         {fractionSale("0.1"), fractionSale("0.2")},
         {{fractionRows, "11 11"}, {lotElevenLeft, "0"}},
         [] { return TZwVar::AllocateStockLots(line("F1", 0.2)); },
         {" and (In_Num-Out_Num-Back_Num) >= 0.000001 order by In_Date,List_No OPEN C_aAuditor",
          "  if (@Remain_Num >= 0.000001) and (@SumOut_Num >= 0.000001)  begin   if (@Remain_Num > "
          "@SumOut_Num - 0.000001)     select @CurOut_Num = @SumOut_Num   else     select @CurOut_Num = "
          "@Remain_Num" +
              cursorDebit,
          "   if (@SumOut_Num < 0.000001) Break  end", " if (@SumOut_Num >= 0.000001) begin "}},
        {"0.2 more on a line of 0.1 stays on its lot of 0.3",
         {},
         {fractionSale("0.1"), fractionMore("0.2")},
         {{fractionRows, "11"}, {lotElevenLeft, "0"}},
         [] { return TZwVar::ReallocateStockLots(fractionLine(0.2)); },
         {ownDebit("0.2") + ",Out_Date='2008-03-05' where List_No = '11'", "PerOut_Num=PerOut_Num+'0.2',",
          "!CURSOR"}},
        {"an increase that is only a rounding moves no stock",
         {},
         {fractionSale("0.1"), fractionMore("2.7755575615628914e-17")},
         {{fractionRows, "11"}, {"select Out_Num from aAuditor where List_No = 11", "0.1"}},
         [] { return TZwVar::ReallocateStockLots(fractionLine(2.7755575615628914e-17)); },
         {ownDebit("0") + ",", "PerOut_Num=PerOut_Num+'0',", "!CURSOR"}},
        {"a lot left with a rounding is not open: a return goes to the next",
         {"update aAuditor set Out_Num = 0.7e0 - 0.4e0 where List_No = 11"},
         {fractionSale("-1")},
         {{fractionRows, "12"}},
         [] { return TZwVar::AllocateStockLots(line("F1", -1)); },
         {"values('U1','12','RK12',"}},
        {"receipts of 0.1 and 0.2 fulfil an order line of 0.3 exactly",
         {},
         {fractionReceipt("0.1"), fractionReceipt("0.2")},
         {{orderLeft, "0"}, {orderState, "E"}, {orderLink, "D1"}},
         {},
         {}},
        {"taking both receipts back leaves the order with nothing received, open and unlinked",
         {},
         {fractionReceipt("0.1"), fractionReceipt("0.2"), fractionReceipt("-0.1"), fractionReceipt("-0.2")},
         {{"select InI_Num from aIndent", "0"}, {orderState, "N"}, {orderLink, ""}},
         {},
         {}},
    };
    for (const FractionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for every case, so no case sees another's rows.
        AllocationTexts fixture;
        for (const QString& sql : fractionLots + c.fixture)
            fixture.db.exec(sql);
        for (qsizetype step = 0; step < c.steps.size(); ++step) {
            // The SQL Server text is built just before the last step, so its look-ups see the
            // stock as the engine's last call found it.
            if (step == c.steps.size() - 1 && c.sqlServer)
                expectPieces(c.sqlServer(), c.pieces);
            // A selectable procedure runs as its row is fetched.
            if (c.steps[step].startsWith("select"))
                EXPECT_EQ(fixture.db.scalar(c.steps[step]), "CK1");
            else
                fixture.db.exec(c.steps[step]);
        }
        for (const auto& [sql, expected] : c.checks)
            EXPECT_EQ(fixture.db.scalar(sql), expected) << sql.toStdString();
    }
}

TEST(Allocation, TheDeclarationsNameEveryVariable) {
    // Every variable the allocation texts use must be declared with the type shown, including the
    // float quantities and the lot fields the cursor fetches.
    const QString declarations = TZwVar::AllocationDeclarations();
    for (const char* name :
         {"@RowNo int", "@List_No int", "@Remain_Num float", "@In_Date datetime", "@FList_No int",
          "@FInWare_No varchar(15)", "@iBillType_ID int", "@Unit_Price float", "@Batch_No varchar(15)",
          "@Valid_Date varchar(20)", "@Create_Date datetime", "@Face_Quali varchar(20)",
          "@Supplier_Com varchar(12)", "@CurOut_Num float", "@SumOut_Num float"})
        EXPECT_TRUE(declarations.contains(name)) << name;
}

} // namespace
