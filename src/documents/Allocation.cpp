/*
 * Builds the T-SQL that, when a save batch runs, takes an outbound line's quantity from the item's
 * stock lots in aAuditor and records it as issue rows in aOutMemo. LineText wraps one line and
 * whether lots are matched by batch; allocate serves a new line and reallocate the increase of a
 * saved one. Both read lots only to pick the text's shape. Positive quantities are spread over
 * open lots oldest first by a server cursor, other quantities go onto one lot, and an item with no
 * lot gets a zero lot made inside the batch. The texts set variables that AllocationDeclarations
 * must declare before them, and they use @NewNo, the bill number, which the batch supplies.
 */
#include "documents/Allocation.h"

#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QLocale>

#include <cmath>

namespace TZwVar {

namespace {

// Every lot, issue row and numbering query in the texts is limited to this company unit.
QString allocationUnit() {
    return TDBVar::state().CurComUnit_ID;
}

QString lit(const QString& value) {
    return db::quote(value);
}

// Quantities are floats, so 0.1 + 0.2 is not 0.3: as in the views, a
// quantity within a millionth of 0 is 0.
constexpr double nearlyNothing = 0.000001;
// The tolerance as it is written into the SQL, so the server compares against the same value as
// nearlyNothing.
const QString nearlyNothingText = QStringLiteral("0.000001");

// A lot's stock is open while it holds more than a rounding.
const QString openLotCondition = " and (In_Num-Out_Num-Back_Num) >= " + nearlyNothingText;

// The new Out_Num of a lot; one that leaves the lot's stock or its issued
// quantity within the tolerance of 0 stores exactly 0.
QString settledOutNum(const QString& outNum) {
    // Example: In_Num 10, Back_Num 0 and a new Out_Num of 9.9999996 differ by 0.0000004, which is
    // below the tolerance, so exactly 10 is stored; a new value of 0.0000003 stores 0; any other
    // value is stored as given.
    return "case when abs(In_Num-Back_Num-(" + outNum + ")) < " + nearlyNothingText +
           " then In_Num-Back_Num when abs(" + outNum + ") < " + nearlyNothingText + " then 0 else " +
           outNum + " end";
}

// A lot's value as a literal; a null stays NULL (an empty text would turn a
// missing date into 1900-01-01).
QString lotLiteral(const db::Dataset& lot, const char* column) {
    return lot.value(column).isNull() ? QStringLiteral("NULL") : lit(lot.text(column));
}

// What an issue row copies from its lot, as SQL expressions.
struct IssueSource {
    // Each member is SQL text, either a quoted literal, NULL or a batch variable, and it is pasted
    // unchanged into the issue row's values.
    QString listNo, inWareNo, inDate, quantity, iBillType, unitPrice, batchNo, validDate, createDate,
        faceQuali, supplierCom;
};

// The cursor's fetched variables, used for rows written inside the cursor loop or after a zero
// lot; the quantity is the per-lot amount @CurOut_Num.
const IssueSource cursorSource{"@FList_No",     "@FInWare_No", "@In_Date",     "@CurOut_Num",
                               "@iBillType_ID", "@Unit_Price", "@Batch_No",    "@Valid_Date",
                               "@Create_Date",  "@Face_Quali", "@Supplier_Com"};

// The fetch targets follow the order of the cursor's select columns in cursorBlock, so the two
// lists must change together.
const QString cursorInto =
    " INTO @Remain_Num, @In_Date, @FList_No,@FInWare_No,@iBillType_ID,@Unit_Price,@Batch_No,"
    "@Valid_Date,@Create_Date,@Face_Quali,@Supplier_Com";

class LineText {
  public:
    LineText(const OutLine& line, bool byBatch) : line_(line), byBatch_(byBatch) {}

    // Returns the SQL for a new line, or nothing when a look-up failed. With NeedAudit "Y" no
    // lot's Out_Num is changed and only issue rows are written.
    std::optional<QString> allocate() {
        if (line_.Quantity > 0) {
            db::Dataset open;
            // Open lots only decide the shape. When there are any, the cursor reads each lot's
            // remaining stock when the batch runs, not at this point.
            if (!read(open, openLotsSql()))
                return std::nullopt;
            if (open.recordCount() > 0)
                return cursorBlock(line_.Quantity, !needAudit(), true, line_.Input_Man);
            // There is no open lot, so the whole quantity goes onto the newest lot, even past its
            // stock, or onto a zero lot.
            const std::optional<DrawnLot> lot = newestLot();
            if (!lot)
                return std::nullopt;
            // For a zero lot the source names batch variables, so zeroLot must run first to fill
            // them.
            QString text = lot->zeroLot + issueRow(lot->source, line_.Input_Man);
            if (!needAudit())
                text += " update aAuditor set Out_Num = " +
                        settledOutNum("Out_Num + " + QuantityLiteral(line_.Quantity)) +
                        ",Out_Date=" + lit(line_.Out_Date) + " where List_No = " + lot->source.listNo +
                        " and InWare_No=" + lot->source.inWareNo +
                        " and ComUnit_ID=" + lit(allocationUnit()) + batchTail() + "  ";
            return text + " ";
        }
        // A return or zero line: onto the oldest open lot.
        db::Dataset open;
        // Reads the open, passed lots oldest first; read leaves the dataset on its first row,
        // which is the oldest lot.
        if (!read(open, lotSql(true, true)))
            return std::nullopt;
        const std::optional<DrawnLot> lot =
            open.recordCount() > 0 ? DrawnLot{{}, literalSource(open, line_.Quantity)} : newestLot();
        if (!lot)
            return std::nullopt;
        QString text = lot->zeroLot + issueRow(lot->source, line_.Input_Man);
        if (!needAudit())
            text += " update aAuditor  set Out_Num = " +
                    settledOutNum("Out_Num - " + QuantityLiteral(std::fabs(line_.Quantity))) +
                    ",Out_Date=" + lit(line_.Out_Date) + " where List_No = " + lot->source.listNo +
                    " and InWare_No=" + lot->source.inWareNo + " and ComUnit_ID=" + lit(allocationUnit()) +
                    batchTail() + " ";
        return text;
    }

    // Applies a saved line whose quantity grew by line_.Quantity. Without audit the state counts
    // as "I", so lots are debited and rows changed. With audit, a passed ("V") bill only debits
    // lots, and any other state changes rows without debiting.
    std::optional<QString> reallocate() {
        const QString state = needAudit() ? line_.Audit_State : QStringLiteral("I");
        const bool debit = !needAudit() || state == "V";
        const bool changeLine = state != "V";
        db::Dataset own;
        if (!read(own, " select In_Num-Out_Num from aAuditor  where Material_ID = " + lit(line_.Material_ID) +
                           " and ComUnit_ID=" + lit(allocationUnit()) +
                           "  and List_No=" + lit(line_.List_No) + " and InWare_No=" + lit(line_.InWare_No) +
                           " " + batchFilter() + passedFilter()))
            return std::nullopt;
        // free is what the line's own lot has not issued, with Back_Num not counted; it is 0 when
        // the lot is not found.
        const double free = own.recordCount() > 0 ? TMVars::TextToFloat(own.textAt(0, 0)) : 0;
        const double stock = TMVars::TextToFloat(
            byBatch_ ? TDBVar::GetBatchStockNum(line_.Material_ID, line_.StorePos_ID, line_.Batch_No)
                     : TDBVar::GetStockNum(line_.Material_ID, line_.StorePos_ID));
        // The store's stock that lies outside the line's own lot.
        const double elsewhere = stock - free;
        // An increase that is only a rounding draws nothing; a lot that holds
        // the increase but for a rounding takes it all.
        double increase = std::fabs(line_.Quantity) < nearlyNothing ? 0 : line_.Quantity;
        QString text;
        // Example: with free 3, an increase of 2.9999995 is below 3.000001, so the own lot takes
        // it all. With free 3 and an increase of 5, the own lot takes 3 and the other 2 go on to
        // the other lots.
        if (free >= nearlyNothing && increase < free + nearlyNothing)
            return ownLot(increase, debit, changeLine);
        if (free >= nearlyNothing) {
            text = ownLot(free, debit, changeLine);
            increase -= free;
        } else if (elsewhere < nearlyNothing) {
            return ownLot(increase, debit, changeLine);
        }
        db::Dataset open;
        if (!read(open, openLotsSql()))
            return std::nullopt;
        // text already holds any own-lot share, so that share runs ahead of the cursor for the
        // rest.
        if (open.recordCount() > 0)
            return text + cursorBlock(increase, debit, changeLine, TsOperator.Operator_Name);
        db::Dataset lot;
        // The newest lot takes the rest. With no lot at all the result is nothing, because this
        // path makes no zero lot.
        if (!read(lot, lotSql(false, false)) || lot.recordCount() == 0)
            return std::nullopt;
        // Lots come oldest first, so stepping to the last row gives the newest lot.
        for (int row = 1; row < lot.recordCount(); ++row)
            lot.next();
        if (debit)
            text +=
                " update aAuditor set Out_Num = " + settledOutNum("Out_Num + " + QuantityLiteral(increase)) +
                ",Out_Date=" + lit(line_.Out_Date) + " where List_No = " + lotLiteral(lot, "List_No") +
                " and InWare_No=" + lotLiteral(lot, "InWare_No") +
                " and ComUnit_ID=" + lit(allocationUnit()) + batchTail() + "  ";
        if (changeLine)
            text += issueRow(literalSource(lot, increase), TsOperator.Operator_Name);
        return text;
    }

  private:
    static bool needAudit() { return TSysPara.NeedAudit == "Y"; }

    // Look-ups read datasets of their own: the shared queries may be a
    // caller's.
    static bool read(db::Dataset& dataset, const QString& sql) {
        // Both the open and isOpen must succeed; first() runs in either case.
        const bool opened = TMVars::OpenQuery(dataset, sql);
        dataset.first();
        return opened && dataset.isOpen();
    }

    QString itemInStore() const {
        return " Material_ID = " + lit(line_.Material_ID) + " and StorePos_ID=" + lit(line_.StorePos_ID) +
               " and ComUnit_ID=" + lit(allocationUnit());
    }
    QString batchFilter() const {
        return byBatch_ ? " and Batch_No=" + lit(line_.Batch_No) + " " : QString();
    }
    QString passedFilter() const {
        // Only batch lines with Need_InAudit "Y" keep to passed lots.
        return byBatch_ && TSysPara.Need_InAudit == "Y" ? QStringLiteral(" and Audit_State='V' ") : QString();
    }
    QString batchTail() const { return batchFilter(); }

    // Open lots of the item in the store, oldest first, which is the order lots are drawn in.
    QString openLotsSql() const {
        return " select (In_Num-Out_Num-Back_Num) as Remain_Num,In_Date,List_No,InWare_No from aAuditor "
               "where " +
               itemInStore() + openLotCondition + batchFilter() + passedFilter() +
               " order by In_Date,List_No ";
    }
    QString lotSql(bool openOnly, bool passedOnly) const {
        // Batch lines leave out Batch_No and Create_Date, because withLineBatch takes them from
        // the line.
        const QString columns =
            byBatch_ ? "In_Date,List_No,InWare_No,iBillType_ID,Unit_Price,Valid_Date,Face_Quali,"
                       "Supplier_Com"
                     : "In_Date,List_No,InWare_No,iBillType_ID,Unit_Price,Batch_No,Valid_Date,"
                       "Create_Date,Face_Quali,Supplier_Com";
        return " select " + columns + " from aAuditor where " + itemInStore() +
               (openOnly ? openLotCondition : QString()) + batchFilter() +
               (passedOnly ? passedFilter() : QString()) + " order by In_Date,List_No ";
    }

    // The lot a line draws on, and the text that must run before the line's
    // own: empty, or the making of a zero lot.
    struct DrawnLot {
        QString zeroLot;
        IssueSource source;
    };

    // The newest lot of the item in the store, whatever its stock. An item
    // that was never in the store gets a zero lot from the batch itself, read
    // back into the cursor's variables: a save that fails or is refused then
    // leaves no lot behind. Nothing when the look-up failed.
    std::optional<DrawnLot> newestLot() {
        db::Dataset lot;
        if (!read(lot, lotSql(false, false)))
            return std::nullopt;
        if (lot.recordCount() == 0) {
            // The issue row uses the cursor variables that zeroLotSql fills.
            IssueSource source = cursorSource;
            source.quantity = QuantityLiteral(line_.Quantity);
            return DrawnLot{zeroLotSql(), withLineBatch(source)};
        }
        // Steps to the last row, which is the newest lot.
        for (int row = 1; row < lot.recordCount(); ++row)
            lot.next();
        return DrawnLot{{}, literalSource(lot, line_.Quantity)};
    }

    // Another line of the bill, or another till since the look-up, may have
    // made the lot already: the batch makes it only when it is still missing.
    QString zeroLotSql() const {
        const QString lotsOfItem = " from aAuditor where" + itemInStore() + batchFilter();
        // Whether it inserts or not, the batch then reads the newest lot into the cursor
        // variables, so a lot that already exists is used instead of a second one. A new lot's
        // List_No is the unit's highest plus 1, or 1 when the unit has none.
        return " if not exists(select 1" + lotsOfItem + ") begin" +
               TDBVar::NextInWareNoIntoSql(allocationUnit(),
                                           QDate::fromString(line_.Out_Date.trimmed(), Qt::ISODate),
                                           "@FInWare_No") +
               " select @FList_No=max(List_No)+1 from aAuditor where ComUnit_ID=" + lit(allocationUnit()) +
               " if (@FList_No is NULL) select @FList_No=1 " + zeroLotInsert() +
               " end select top 1 @FList_No=List_No,@FInWare_No=InWare_No,@In_Date=In_Date,"
               "@iBillType_ID=iBillType_ID,@Unit_Price=Unit_Price,@Batch_No=Batch_No,@Valid_Date=Valid_Date,"
               "@Create_Date=Create_Date,@Face_Quali=Face_Quali,@Supplier_Com=Supplier_Com" +
               lotsOfItem + " order by In_Date desc,List_No desc ";
    }

    // A zero lot holds 0 for in, out and price, with Audit_State 'V'. A stock lot takes the server
    // date and the default batch; a batch lot takes the login date as In_Date and the line's batch
    // and production date.
    QString zeroLotInsert() const {
        const QString unit = lit(allocationUnit());
        const QString today = lit(TMVars::state().ServerDateText);
        const QString hour = TMVars::CurrentHourText();
        if (!byBatch_)
            return " insert into aAuditor(ComUnit_ID,List_No,In_Date,Material_ID,InWare_No,"
                   "In_Num,Unit_Price,Out_Num,Input_Date,StorePos_ID,iBillType_ID,Invoice_No,aOrder_ID,"
                   "AmtMode_ID,Supplier_Com,Audit_State,Pre_RetailPrice,Pre_JobPrice,Batch_No,"
                   "Tax_Rate,UnitPrice_Tax,sPay_EndDays,Should_Amt,Real_Amt,Input_Time,iBizType_ID,Back_Num) "
                   " values(" +
                   unit + ",@FList_No," + today + "," + lit(line_.Material_ID) + ",@FInWare_No,0,0,0," +
                   today + "," + lit(line_.StorePos_ID) + ",'7','',1,1,'','V',0,0," +
                   lit(TDBVar::state().DefaultBatch_No) + ",0,0,0,0,0," + hour + ",1,0)";
        return " insert into aAuditor(ComUnit_ID,List_No,In_Date,Material_ID,InWare_No,"
               "In_Num,Unit_Price,Out_Num,Input_Date,StorePos_ID,iBillType_ID,Invoice_No,aOrder_ID,"
               "Batch_No,Create_Date,AmtMode_ID,Supplier_Com,Audit_State,Pre_RetailPrice,Pre_JobPrice,"
               "Tax_Rate,UnitPrice_Tax,sPay_EndDays,Should_Amt,Real_Amt,Input_Time,iBizType_ID,Back_Num) "
               " values(" +
               unit + ",@FList_No," + lit(TMVars::state().LoginDateText) + "," + lit(line_.Material_ID) +
               ",@FInWare_No,0,0,0," + today + "," + lit(line_.StorePos_ID) + ",'7','',1," +
               lit(line_.Batch_No) + "," + lit(line_.Create_Date) + ",1,'','V',0,0,0,0,0,0,0," + hour +
               ",1,0)";
    }

    IssueSource literalSource(const db::Dataset& lot, double quantity) const {
        // Batch_No and Create_Date stay empty here only to keep the member order, and are set from
        // the row below.
        IssueSource s{lotLiteral(lot, "List_No"),
                      lotLiteral(lot, "InWare_No"),
                      lotLiteral(lot, "In_Date"),
                      QuantityLiteral(quantity),
                      lotLiteral(lot, "iBillType_ID"),
                      lotLiteral(lot, "Unit_Price"),
                      {},
                      lotLiteral(lot, "Valid_Date"),
                      {},
                      lotLiteral(lot, "Face_Quali"),
                      lotLiteral(lot, "Supplier_Com")};
        s.batchNo = lotLiteral(lot, "Batch_No");
        s.createDate = lotLiteral(lot, "Create_Date");
        // For batch lines, withLineBatch replaces the row's batch values with the line's.
        return withLineBatch(s);
    }

    // A batch line names its own batch and production date.
    IssueSource withLineBatch(IssueSource s) const {
        if (byBatch_) {
            s.batchNo = lit(line_.Batch_No);
            s.createDate = lit(line_.Create_Date);
        }
        return s;
    }

    // Two numbers are computed when the batch runs: @RowNo, the next row of bill @NewNo, and
    // @List_No, the unit's next Order_ID. Each starts at 1 on an empty table. Only stock lines
    // also store OBat_No.
    QString issueRow(const IssueSource& s, const QString& inputMan) const {
        const QString unit = lit(allocationUnit());
        const QString oBat = byBatch_ ? QString() : QStringLiteral("OBat_No,");
        const QString oBatValue = byBatch_ ? QString() : lit(line_.OBat_No) + ",";
        return " select @RowNo=max(RowNo)+1 from aOutMemo where ComUnit_ID=" + unit +
               " and OutBase_No=@NewNo" + " if (@RowNo is NULL) select @RowNo=1 " +
               " select @List_No=max(Order_ID)+1 from aOutMemo where "
               "ComUnit_ID=" +
               unit + " " + " if (@List_No is NULL) select @List_No=1 " +
               " insert into "
               "aOutMemo(ComUnit_ID,outList_No,OutInWare_No,In_Date,Material_ID,Invoice_No,Order_ID,"
               "PerOut_Num,PerOut_Date,OutBase_No,OutRemark,Out_UnitPrice,ClientType_ID,Client_ID2,Retail_"
               "Price,"
               "Out_Agio,Out_Name,Input_Man,OStorePos_ID,RowNo,Input_Date,Input_Time,Row_Remark,Out_Tax,"
               "Protect_Month,Score_Amt,OShould_Amt,OReal_Amt," +
               oBat +
               "iBillType_ID,Unit_Price,Batch_No,Valid_Date,Create_Date,Face_Quali,Supplier_Com) values(" +
               unit + "," + s.listNo + "," + s.inWareNo + "," + s.inDate + "," + lit(line_.Material_ID) +
               "," + lit(line_.Invoice_No) + ",@List_No," + s.quantity + "," + lit(line_.Out_Date) +
               ",@NewNo," + lit(line_.OutRemark) + "," + lit(line_.Out_UnitPrice) + "," +
               lit(line_.ClientType_ID) + "," + lit(line_.Client_ID2) + "," + lit(line_.Retail_Price) + "," +
               lit(line_.Out_Agio) + "," + lit(line_.Out_Name) + "," + lit(inputMan) + "," +
               lit(line_.StorePos_ID) + ",@RowNo," + lit(TMVars::state().ServerDateText) + "," +
               lit(TMVars::CurrentHourText()) + "," + lit(line_.Row_Remark) + "," + lit(line_.Out_Tax) + "," +
               lit(line_.Protect_Month) + "," + lit(line_.Score_Amt) + ",0,0," + oBatValue + s.iBillType +
               "," + s.unitPrice + "," + s.batchNo + "," + s.validDate + "," + s.createDate + "," +
               s.faceQuali + "," + s.supplierCom + ") ";
    }

    // The line's fields that a left-over or own-lot update writes onto its
    // issue row.
    QString lineFieldsHead() const {
        return "PerOut_Date=" + lit(line_.Out_Date) + ",Out_UnitPrice=" + lit(line_.Out_UnitPrice) +
               ",ClientType_ID=" + lit(line_.ClientType_ID) + ",Client_ID2=" + lit(line_.Client_ID2) +
               ",OutRemark=" + lit(line_.OutRemark) + ",Out_Tax=" + lit(line_.Out_Tax) +
               ",Retail_Price=" + lit(line_.Retail_Price) + ",Out_Agio=" + lit(line_.Out_Agio) +
               ",Row_Remark=" + lit(line_.Row_Remark);
    }
    QString oBatField() const { return byBatch_ ? QString() : ",OBat_No=" + lit(line_.OBat_No); }
    QString leftOverFields(const QString& inputMan) const {
        // Adds Input_Man and Invoice_No, which ownLotFields leaves as they were saved.
        return lineFieldsHead() + oBatField() + ",Input_Man=" + lit(inputMan) +
               ",Out_Name=" + lit(line_.Out_Name) + ",Protect_Month=" + lit(line_.Protect_Month) +
               ",Score_Amt=" + lit(line_.Score_Amt) + ",Invoice_No=" + lit(line_.Invoice_No);
    }
    QString ownLotFields() const {
        return lineFieldsHead() + ",Protect_Month=" + lit(line_.Protect_Month) +
               ",Score_Amt=" + lit(line_.Score_Amt) + oBatField() + ",Out_Name=" + lit(line_.Out_Name);
    }

    // @SumOut_Num starts at the quantity, and each open lot, oldest first, gives min(remaining,
    // rest). perLot debits it and/or writes its issue row. The loop stops once the rest is below
    // the tolerance.
    QString cursorBlock(double quantity, bool debit, bool changeLine, const QString& inputMan) const {
        const QString unit = lit(allocationUnit());
        const QString item = lit(line_.Material_ID);
        const QString date = lit(line_.Out_Date);
        QString perLot;
        if (debit)
            perLot += "  update aAuditor set Out_Num = " + settledOutNum("Out_Num+@CurOut_Num") +
                      " ,Out_Date=" + date +
                      " where List_No =@FList_No and InWare_No=@FInWare_No and ComUnit_ID=" + unit +
                      batchTail() + "  ";
        if (changeLine)
            perLot += issueRow(cursorSource, inputMan);
        QString leftOver;
        // Runs only when the open lots could not cover the quantity. The variables still hold the
        // last lot fetched, so that lot is debited past its stock. Example: lots of 2 and 3 with a
        // quantity of 6 leave 1, so the second lot's Out_Num and its row's PerOut_Num each gain 1
        // more.
        if (debit)
            leftOver += " update aAuditor set Out_Num = " + settledOutNum("Out_Num+@SumOut_Num") +
                        " ,Out_Date=" + date +
                        " where List_No=@FList_No and InWare_No=@FInWare_No and ComUnit_ID=" + unit +
                        batchTail() + "  ";
        // Without changeLine no PerOut_Num is added, but the line's fields are still written onto
        // that lot's latest row of the bill.
        leftOver +=
            " update aOutMemo  set " +
            (changeLine ? QStringLiteral("PerOut_Num=PerOut_Num+@SumOut_Num,") : QString()) +
            leftOverFields(inputMan) + " where Material_ID = " + item +
            " and OutBase_No=@NewNo and OutList_No=@FList_No and OutInWare_No=@FInWare_No and ComUnit_ID=" +
            unit + "  and Order_ID=(select max(Order_ID) from aOutMemo where Material_ID = " + item +
            " and OutList_No=@FList_No and OutInWare_No=@FInWare_No and OutBase_No=@NewNo and ComUnit_ID=" +
            unit + " )";
        // Each block declares C_aAuditor and deallocates it at its end, so the next line's block
        // can declare the same name in the same batch. Example of the rounding rule: a remaining
        // 2.9999995 with a rest of 3 takes all 3.
        return " select @SumOut_Num = " + QuantityLiteral(quantity) + " DECLARE C_aAuditor CURSOR FOR" +
               " select (In_Num-Out_Num-Back_Num) as Remain_Num,In_Date,List_No,InWare_No," +
               "iBillType_ID,Unit_Price,Batch_No,Valid_Date,Create_Date,Face_Quali,Supplier_Com from "
               "aAuditor" +
               " WHERE" + itemInStore() + openLotCondition + batchFilter() + passedFilter() +
               " order by In_Date,List_No" + " OPEN C_aAuditor" + " FETCH NEXT FROM C_aAuditor" + cursorInto +
               " WHILE @@FETCH_STATUS = 0" + " BEGIN" + "  if (@Remain_Num >= " + nearlyNothingText +
               ") and (@SumOut_Num >= " + nearlyNothingText + ")" + "  begin" +
               // A lot that holds the rest but for a rounding takes the whole rest.
               "   if (@Remain_Num > @SumOut_Num - " + nearlyNothingText + ")" +
               "     select @CurOut_Num = @SumOut_Num" + "   else" + "     select @CurOut_Num = @Remain_Num" +
               perLot + " select @SumOut_Num = @SumOut_Num - @CurOut_Num" + "   if (@SumOut_Num < " +
               nearlyNothingText + ") Break" + "  end" + "  FETCH NEXT FROM C_aAuditor" + cursorInto +
               " END" + " CLOSE C_aAuditor" + " DEALLOCATE C_aAuditor" +
               " if (@SumOut_Num >= " + nearlyNothingText + ") begin " + leftOver + " end ";
    }

    // Puts the quantity on the line's own lot and on its existing issue row, found by Order_ID,
    // instead of writing a new row.
    QString ownLot(double quantity, bool debit, bool changeLine) const {
        const QString unit = lit(allocationUnit());
        QString text;
        if (debit)
            text +=
                " update aAuditor set Out_Num = " + settledOutNum("Out_Num + " + QuantityLiteral(quantity)) +
                ",Out_Date=" + lit(line_.Out_Date) + " where List_No = " + lit(line_.List_No) +
                " and InWare_No=" + lit(line_.InWare_No) + " and ComUnit_ID=" + unit + batchTail() + "  ";
        return text + " update aOutMemo  set " +
               (changeLine ? "PerOut_Num=PerOut_Num+" + lit(QuantityLiteral(quantity)) + "," : QString()) +
               ownLotFields() + "  where Material_ID = " + lit(line_.Material_ID) +
               " and Order_ID =" + lit(line_.Order_ID) + " and outList_No=" + lit(line_.List_No) +
               " and OutInWare_No=" + lit(line_.InWare_No) + " and OutBase_No=@NewNo and ComUnit_ID=" + unit +
               " ";
    }

    const OutLine& line_;
    bool byBatch_;
};

} // namespace

// For example 2.5 gives "2.5", and 0.1 + 0.2 gives "0.30000000000000004".
QString QuantityLiteral(double quantity) {
    return QString::number(quantity, 'g', QLocale::FloatingPointShortest);
}

// Each entry builds a LineText for one call. The Stock forms match lots by item and store only;
// the Batch forms also match by Batch_No.
std::optional<QString> AllocateStockLots(const OutLine& line) {
    return LineText(line, false).allocate();
}

std::optional<QString> AllocateBatchLots(const OutLine& line) {
    return LineText(line, true).allocate();
}

std::optional<QString> ReallocateStockLots(const OutLine& line) {
    return LineText(line, false).reallocate();
}

std::optional<QString> ReallocateBatchLots(const OutLine& line) {
    return LineText(line, true).reallocate();
}

// Must run once at the head of the batch, before any allocation text, since T-SQL lets a name be
// declared only once in a batch; the texts only set these variables.
QString AllocationDeclarations() {
    return " declare @RowNo int, @List_No int, @Remain_Num float, @In_Date datetime, @FList_No int, "
           "@FInWare_No varchar(15), @iBillType_ID int, @Unit_Price float, @Batch_No varchar(15), "
           "@Valid_Date varchar(20), @Create_Date datetime, @Face_Quali varchar(20), @Supplier_Com "
           "varchar(12), "
           "@CurOut_Num float, @SumOut_Num float ";
}

} // namespace TZwVar
