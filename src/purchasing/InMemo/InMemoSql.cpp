/*
 * Builds the SQL text for saving stock-in bills in two dialects chosen by IsFirebird:
 * stored-procedure calls, or T-SQL batches. The T-SQL batches use variables (@NewNo, @RowNo,
 * @List_No, @List_No2, @OldOut_Num) that the caller or these builders declare. Every value goes in
 * quoted through q, so each statement is a plain string that InMemoSave puts into one list. Row
 * builders write aAuditor, the paper builders update the linked order or receipt, the payable
 * builder aligns aSupplierPay with the bill's totals, and the catalogue fill sets blank fields in
 * aMaterial. Small helpers supply the stamp, stored lines, number parsing and refusal texts.
 */
#include "purchasing/InMemo/InMemoSql.h"

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Allocation.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"

#include <cmath>

namespace purchasing {

namespace {

// Every value in these statements, numbers included, is passed through this quoting.
QString q(const QString& value) {
    return db::quote(value);
}

QString dateText(const InMemoBill& bill) {
    return bill.In_Date.toString(QStringLiteral("yyyy-MM-dd"));
}

// A blank date is the dialect's empty date: Firebird stores no empty text
// in a date column.
QString orEmptyDate(const QString& date) {
    return TMVars::DateTextOrEmptyDate(date.trimmed());
}

QString amount(const QString& text) {
    return TMVars::VariantToNumberText(text);
}

// The paper kind decides which of the order and receipt columns gets the paper number; the other
// gets empty text.
QString orderNo(const InMemoBill& bill) {
    return bill.PaperKind == InMemoPaper::Order ? bill.Paper_No.trimmed() : QString();
}

QString receiptNo(const InMemoBill& bill) {
    return bill.PaperKind == InMemoPaper::Receipt ? bill.Paper_No.trimmed() : QString();
}

} // namespace

// The operator name is cut to 10 characters; the date is the server's, not the client's.
InMemoStamp CurrentInMemoStamp() {
    return {TsOperator.Operator_Name.left(10), TMVars::state().ServerDateText, TMVars::CurrentHourText()};
}

// Uncoded lines are left out of every save, check, log and catalogue update.
QList<InMemoLine> StoredLines(const InMemoBill& bill) {
    QList<InMemoLine> lines;
    for (const InMemoLine& line : bill.lines)
        if (line.coded())
            lines << line;
    return lines;
}

// Example: a price of 10 with a tax rate of 0.13 gives 10 × 1.13 = 11.3, which is then formatted
// as an amount and normalized.
QString UnitPriceTaxText(const InMemoLine& line) {
    const double price = TMVars::TextToFloat(amount(line.Unit_Price));
    const double tax = TMVars::TextToFloat(amount(line.Tax_Rate));
    return TMVars::NormalizeNumberText(TMVars::FormatAmount(price * (tax + 1)));
}

// There is no payable for supplier code qch001. Otherwise a payable exists when audit is not
// required, or when the bill is saved as V.
bool HasPayable(const InMemoBill& bill, QChar auditLetter) {
    if (bill.Supplier_Com.trimmed() == QLatin1String("qch001"))
        return false;
    return TSysPara.Need_InAudit != "Y" || auditLetter == QChar('V');
}

// Firebird inserts one line per call to P_AAUDITOR_I, taking its result into RltNo. Every argument
// is quoted text, and the literal positions ('', 0, 1, '1900-01-01', 'I') carry no bill value.
QString BuildAuditorProcedureSql(const InMemoBill& bill, const InMemoLine& line, const QString& number,
                                 const InMemoStamp& stamp) {
    return " select * from P_AAUDITOR_I(" + q(bill.ComUnit_ID) + "," + q(dateText(bill)) + ", " + q(number) +
           ", " + q(line.Material_ID) + ", " + q(bill.Invoice_No) + ", " + q(line.In_Num) + ",0," +
           q(line.Unit_Price) + "," + q(line.Tax_Rate) + "," + q(UnitPriceTaxText(line)) + "," +
           q(bill.sPay_EndDays) + "," + q(orEmptyDate(bill.ShouldPay_Date)) + ",''," + q(bill.Supplier_Com) +
           ", " + q(bill.InRemark) + ", " + q(bill.In_Name) + ", " + q(line.StorePos_ID) + ", " +
           q(line.Batch_No) + "," + q(line.Valid_Date) + ", " + q(stamp.operatorName) + ", " +
           q(stamp.serverDate) + "," + q(stamp.hour) + ", " + q(bill.AmtMode_ID) + ", " +
           q(orEmptyDate(line.Create_Date)) + "," + q(line.Face_Quali) + "," + q(line.Chk_Conclu) + ", '', " +
           q(bill.InBillType) + ", 1, " + q(line.Row_Remark) + ", " + q(bill.Chk_Man) + "," +
           q(bill.Keep_Man) + "," + q(bill.Acc_Man) + "," + q(bill.Buy_Man) + ", '', '1900-01-01', 'I', " +
           q(orderNo(bill)) + ", '', " + q(receiptNo(bill)) + ", ''," + q(line.Pre_RetailPrice) + "," +
           q(line.Pre_JobPrice) + ",0) into RltNo";
}

// aOrder_ID is the next number within this bill and List_No the next within the unit; each falls
// back to 1 when none exists yet. Example: a bill with rows 1 and 2 gives the new row 3. Out_Num
// and Back_Num start at 0 and Audit_State at I. Rows added to a saved bill get empty amounts.
QString BuildAuditorRowSql(const InMemoBill& bill, const InMemoLine& line, const QString& shouldAmt,
                           const QString& realAmt, const InMemoStamp& stamp) {
    const QString unit = q(bill.ComUnit_ID);
    return " select @RowNo=max(aOrder_ID)+1 from aAuditor where ComUnit_ID=" + unit +
           " and InWare_No=@NewNo if (@RowNo is NULL) select @RowNo=1  select @List_No=max(List_No)+1 from "
           "aAuditor where ComUnit_ID=" +
           unit +
           "  if (@List_No is NULL) select @List_No=1  insert into aAuditor(ComUnit_ID,List_No,In_Date,"
           "Material_ID,Invoice_No,aOrder_ID,InWare_No,In_Num,Unit_Price,Tax_Rate,UnitPrice_Tax,sPay_EndDays,"
           "ShouldPay_Date,ChangePrice_No,Supplier_Com,Out_Num,InRemark,Input_Man,In_Name,StorePos_ID,"
           "Should_Amt,Real_Amt,Batch_No,Valid_Date,Input_Date,Input_Time,AmtMode_ID,Out_Date,HeadOutBase_No,"
           "Create_Date,Face_Quali,Chk_Conclu,Row_Remark,Chk_Man,Keep_Man,Acc_Man,Buy_Man,iBillType_ID,"
           "Audit_State,Indent_No,Receipt_No,Pre_RetailPrice,Pre_JobPrice,Back_Num)  values(" +
           unit + ",@List_No," + q(dateText(bill)) + "," + q(line.Material_ID) + "," + q(bill.Invoice_No) +
           ",@RowNo,@NewNo," + q(line.In_Num) + "," + q(line.Unit_Price) + "," + q(line.Tax_Rate) + "," +
           q(UnitPriceTaxText(line)) + "," + q(bill.sPay_EndDays) + "," +
           q(orEmptyDate(bill.ShouldPay_Date)) + ",''," + q(bill.Supplier_Com) + ",0," + q(bill.InRemark) +
           "," + q(stamp.operatorName) + "," + q(bill.In_Name) + "," + q(line.StorePos_ID) + "," +
           q(shouldAmt) + "," + q(realAmt) + "," + q(line.Batch_No) + "," + q(line.Valid_Date) + "," +
           q(stamp.serverDate) + "," + q(stamp.hour) + "," + q(bill.AmtMode_ID) + ",'',''," +
           q(orEmptyDate(line.Create_Date)) + "," + q(line.Face_Quali) + "," + q(line.Chk_Conclu) + "," +
           q(line.Row_Remark) + "," + q(bill.Chk_Man) + "," + q(bill.Keep_Man) + "," + q(bill.Acc_Man) + "," +
           q(bill.Buy_Man) + "," + q(bill.InBillType) + ",'I'," + q(orderNo(bill)) + "," +
           q(receiptNo(bill)) + "," + q(line.Pre_RetailPrice) + "," + q(line.Pre_JobPrice) + ",0)";
}

// Keeps the bill's payable rows (PayType_ID 1, InListNo @NewNo) in line with its should amount.
// When rows exist and there is more than one, all are zeroed and then the lowest ListNo takes the
// whole amount, so the rows still sum to the bill. Empty when the bill has no number or no
// payable.
QString BuildSupplierPaySql(const InMemoBill& bill, QChar auditLetter, const InMemoStamp& stamp) {
    if (bill.InWare_No.trimmed().isEmpty() || !HasPayable(bill, auditLetter))
        return {};
    const QString unit = q(bill.ComUnit_ID);
    const QString payables =
        " from aSupplierPay where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=@NewNo";
    const QString first = " and ListNo=(select min(ListNo)" + payables + ")";
    const QString P = q(amount(bill.Should_Amt));
    const QString R = q(amount(bill.Real_Amt));
    QString sql = " if (select count(*)" + payables + ")<>0 begin if (select count(*)" + payables +
                  ")>1  begin update aSupplierPay set sPay_Amt=0 where PayType_ID=1 and ComUnit_ID=" + unit +
                  " and InListNo=@NewNo end  update aSupplierPay set sPay_Amt=" + P +
                  " where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=@NewNo" + first;
    // Unless AccDefAmt is Y, the supplier is rewritten on every row, and a real-amount sum that
    // differs is reset the same way. Example: rows of 30 and 70 against 120 become 120 and 0. A
    // missing payable row is inserted only in this branch, with the unit's next ListNo.
    if (TSysPara.AccDefAmt != "Y")
        sql +=
            " update aSupplierPay set Supplier_Com=" + q(bill.Supplier_Com) +
            " where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=@NewNo if (select sum(pReal_Amt)" +
            payables + ")<>" + R + "  begin  update aSupplierPay set pReal_Amt=0 where PayType_ID=1 and " +
            "ComUnit_ID=" + unit + " and InListNo=@NewNo  update aSupplierPay set pReal_Amt=" + R +
            " where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=@NewNo" + first +
            " end  end else " +
            "begin  select @List_No2=max(ListNo)+1 from aSupplierPay where ComUnit_ID=" + unit +
            "  if (@List_No2 is NULL) select @List_No2=1  insert into aSupplierPay(ComUnit_ID,ListNo," +
            "Supplier_Com,CheQue_No,sPay_Date,sPay_Amt,SupRemark,PayType_ID,HandleMan,pReal_Amt,Input_Man," +
            "Input_Date,InListNo)  values(" + unit + ",@List_No2," + q(bill.Supplier_Com) + "," +
            q(bill.Invoice_No) + "," + q(dateText(bill)) + "," + P + "," + q(bill.InRemark) + ",'1'," +
            q(bill.In_Name) + "," + R + "," + q(stamp.operatorName) + "," + q(stamp.serverDate) + ",@NewNo) ";
    return sql + " end ";
}

// Updates the received quantity (InI_Num) of the order or receipt the bill came from, then its
// state. Nothing is written without a paper, or when audit is required and the bill is not saved
// as V.
QStringList BuildLinkedPaperSql(const InMemoBill& bill, QChar auditLetter, const QString& number) {
    const QString paper = bill.Paper_No.trimmed();
    if (paper.isEmpty() || bill.PaperKind == InMemoPaper::None)
        return {};
    if (TSysPara.Need_InAudit == "Y" && auditLetter != QChar('V'))
        return {};
    const bool order = bill.PaperKind == InMemoPaper::Order;
    const QString table = order ? "aIndent" : "aReceipt";
    const QString paperColumn = order ? "Indent_No" : "Receipt_No";
    const QString unit = q(bill.ComUnit_ID);
    const QChar mode = bill.EditMode;

    // The procedure's key is the goods and store: two lines of one goods and
    // store (two batches) are one quantity, counted once.
    QList<std::pair<QString, QString>> keys;
    QList<double> quantities;
    // Example: two lines of one goods in one store with 4 and 6 become one key with 10.
    for (const InMemoLine& line : StoredLines(bill)) {
        const std::pair<QString, QString> key{line.Material_ID.trimmed(), line.StorePos_ID.trimmed()};
        const qsizetype at = keys.indexOf(key);
        const double quantity = TMVars::TextToFloat(amount(line.In_Num));
        if (at < 0) {
            keys << key;
            quantities << quantity;
        } else {
            quantities[at] += quantity;
        }
    }

    QStringList sql;
    if (IsFirebird()) {
        for (qsizetype i = 0; i < keys.size(); ++i)
            sql << BuildPaperQuantitySql(order, mode, bill.ComUnit_ID, paper, quantities[i], keys[i].second,
                                         keys[i].first, number);
        return sql;
    }
    const QString F = " and ComUnit_ID=" + unit + " and " + paperColumn + "=" + q(paper) + " ";
    // An empty number means the bill's number exists only as @NewNo in the batch.
    const QString billNo = number.isEmpty() ? QStringLiteral("@NewNo") : q(number);
    QString modified;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString where =
            " where Material_ID=" + q(keys[i].first) + " and StorePos_ID=" + q(keys[i].second) + " " + F;
        const QString quantity = TZwVar::QuantityLiteral(quantities[i]);
        // Modes A and V add the full quantity. Edit mode adds the new quantity minus what this
        // bill's rows hold now: 10 held and 12 entered adds 2. That is why these statements must
        // run before the rows are updated. Other modes add nothing but still get the state update.
        if (mode == QChar('A') || mode == QChar('V'))
            sql << " update " + table + " set InI_Num=InI_Num+" + quantity + where;
        else if (mode == QChar('E'))
            // Only this bill's rows: the paper's other bills keep their share.
            modified +=
                " select @OldOut_Num=sum(a.In_Num) from aAuditor a where a.Material_ID=" + q(keys[i].first) +
                " and StorePos_ID=" + q(keys[i].second) + " and a." + paperColumn + "=" + q(paper) +
                " and a.ComUnit_ID=" + unit + " and a.InWare_No=" + billNo +
                "  select @OldOut_Num=0 where @OldOut_Num is NULL  update " + table +
                " set InI_Num=InI_Num+(" + quantity + "-@OldOut_Num)" + where;
    }
    if (!modified.isEmpty())
        sql.prepend(" declare @OldOut_Num float " + modified);
    sql << BuildPaperStateSql(order, bill.ComUnit_ID, q(paper), billNo);
    return sql;
}

// The first argument is 1 for an order and 2 for a receipt, followed by the edit mode and the
// summed quantity of one goods and store.
QString BuildPaperQuantitySql(bool order, QChar mode, const QString& unit, const QString& paper,
                              double quantity, const QString& store, const QString& goods,
                              const QString& number) {
    return " EXECUTE PROCEDURE P_UPDATEPAPERNOSTATE(" + QString(order ? "1" : "2") + "," + q(mode) + ", " +
           q(unit) + ", " + q(paper) + ", " + TZwVar::QuantityLiteral(quantity) + ", " + q(store) + ", " +
           q(goods) + ", " + q(number) + ")";
}

// paper arrives already quoted, and billNo may be @NewNo. The state is G when any row has received
// less than its In_Num, else L when any row received more, else E. If nothing is received at all,
// the state becomes N and the bill's rows lose their link to the paper. Example: rows at 5 of 10
// and 10 of 10 give G.
QString BuildPaperStateSql(bool order, const QString& unit, const QString& paper, const QString& billNo) {
    const QString table = order ? "aIndent" : "aReceipt";
    const QString paperColumn = order ? "Indent_No" : "Receipt_No";
    const QString stateColumn = order ? "Indent_State" : "Receipt_State";
    const QString F = " and ComUnit_ID=" + q(unit) + " and " + paperColumn + "=" + paper + " ";
    const QString state = " update " + table + " set " + stateColumn + "=";
    return " if exists (select * from " + table + " where InI_Num<In_Num" + F + ") " + state +
           "'G' where 1=1" + F + " else if exists (select * from " + table + " where InI_Num>In_Num" + F +
           ") " + state + "'L' where 1=1" + F + " else " + state + "'E' where 1=1" + F +
           " if (select sum(InI_Num) from " + table + " where 1=1 " + F + ")=0 begin" + state +
           "'N' where 1=1" + F + " update aAuditor set " + paperColumn + "='' where ComUnit_ID=" + q(unit) +
           " and InWare_No=" + billNo + " end ";
}

QString BuildBackNumSql(const InMemoBill& bill, const InMemoLine& line, double quantity) {
    return BuildBackNumSql(bill.ComUnit_ID, line.Material_ID, line.StorePos_ID, line.Batch_No, quantity);
}

// The quantity is formatted by QuantityLiteral and then quoted, so it reaches P_Back_Num_U as
// text.
QString BuildBackNumSql(const QString& unit, const QString& goods, const QString& store, const QString& batch,
                        double quantity) {
    const QString arguments = " " + q(unit) + "," + q(goods) + "," + q(store) + "," + q(batch) + "," +
                              q(TZwVar::QuantityLiteral(quantity));
    if (IsFirebird())
        return " EXECUTE PROCEDURE  P_Back_Num_U (" + arguments + ")";
    return " exec  P_Back_Num_U " + arguments + "; ";
}

// Returns two statements: the update of the stored aAuditor row matched by List_No, number and
// unit, with the audit fields and a cleared ChangePrice_No, and then the update of its outbound
// lines.
QStringList BuildSavedLineSql(const InMemoBill& bill, const InMemoLine& line, const InMemoAudit& audit,
                              const QString& number) {
    const QString unit = q(bill.ComUnit_ID);
    // A price adjustment keeps the old price and marks the row as re-priced
    // by this bill.
    const QString reprice = bill.shown.oldInPrice
                                ? ",OldIn_Price=" + q(line.OldIn_Price) + ",Head_No=" + q("TJ" + number)
                                : QString();
    const QString createDate = orEmptyDate(line.Create_Date);
    return {
        " update aAuditor set  In_Date=" + q(dateText(bill)) + ",Invoice_No=" + q(bill.Invoice_No) +
            ",In_Num=" + q(line.In_Num) + ",Unit_Price=" + q(line.Unit_Price) + reprice +
            ",Pre_RetailPrice=" + q(line.Pre_RetailPrice) + ",Pre_JobPrice=" + q(line.Pre_JobPrice) +
            ",Batch_No=" + q(line.Batch_No) + ",Valid_Date=" + q(line.Valid_Date) + ",Create_Date=" +
            q(createDate) + ",Face_Quali=" + q(line.Face_Quali) + ",Chk_Conclu=" + q(line.Chk_Conclu) +
            ",Row_Remark=" + q(line.Row_Remark) + ",Tax_Rate=" + q(line.Tax_Rate) +
            ",UnitPrice_Tax=" + q(UnitPriceTaxText(line)) + ",sPay_EndDays=" + q(bill.sPay_EndDays) +
            ",ShouldPay_Date=" + q(orEmptyDate(bill.ShouldPay_Date)) +
            ",ChangePrice_No='',Supplier_Com=" + q(bill.Supplier_Com) + ",In_Name=" + q(bill.In_Name) +
            ",Chk_Man=" + q(bill.Chk_Man) + ",Keep_Man=" + q(bill.Keep_Man) + ",Acc_Man=" + q(bill.Acc_Man) +
            ",Buy_Man=" + q(bill.Buy_Man) + ",StorePos_ID=" + q(line.StorePos_ID) +
            ",AmtMode_ID=" + q(bill.AmtMode_ID) + ",InRemark=" + q(bill.InRemark) +
            ",Audit_Man=" + q(audit.man) + ",Audit_Date=" + q(orEmptyDate(audit.date)) +
            ",Audit_State=" + q(audit.letter) + "  where List_No = " + q(line.List_No) +
            " and InWare_No=" + q(number) + " and ComUnit_ID=" + unit + " ",
        // The outbound lines issued from this lot take its cost and its
        // receiving record.
        " update aOutMemo set Unit_Price=" + q(line.Unit_Price) + ",Batch_No=" + q(line.Batch_No) +
            ",Valid_Date=" + q(line.Valid_Date) + ",Create_Date=" + q(createDate) +
            ",Face_Quali=" + q(line.Face_Quali) + ",Supplier_Com=" + q(bill.Supplier_Com) +
            " where ComUnit_ID=" + unit + " and OutList_No=" + q(line.List_No) +
            " and OutInWare_No=" + q(number) + " and Material_ID=" + q(line.Material_ID) + " ",
    };
}

// Firebird with a payable hands the totals to P_AAUDITOR_SUM. Otherwise they go on the bill's row
// with aOrder_ID 1, and Real_Amt only when AccDefAmt is not Y.
QString BuildTotalsSql(const InMemoBill& bill, QChar auditLetter, const QString& number,
                       const InMemoStamp& stamp) {
    const QString unit = q(bill.ComUnit_ID);
    const QString P = q(amount(bill.Should_Amt));
    const QString R = q(amount(bill.Real_Amt));
    if (IsFirebird() && HasPayable(bill, auditLetter))
        return " EXECUTE PROCEDURE P_AAUDITOR_SUM(" + unit + "," + q(dateText(bill)) + "," + q(number) + "," +
               q(bill.Supplier_Com) + "," + q(bill.In_Name) + "," + P + "," + R + "," +
               q(stamp.operatorName) + ", " + q(stamp.serverDate) + ") ";
    return " update aAuditor set Should_Amt=" + P +
           (TSysPara.AccDefAmt != "Y" ? ",Real_Amt=" + R + " " : QString()) +
           " where InWare_No=" + q(number) + " and ComUnit_ID=" + unit + " and aOrder_ID=1 ";
}

// The production date is read from its first ten characters as yyyy-MM-dd and the valid date as
// yyyyMMdd; an unreadable date gives 0. Days are divided by 30.4375 (365.25/12) and truncated:
// 2024-01-01 to 20250101 is 366 days, or 12.02, so 12 months. A valid date before production gives
// a negative count.
int ShelfLifeMonths(const QString& createDate, const QString& validDate) {
    const QDate made = QDate::fromString(createDate.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate valid = QDate::fromString(validDate.trimmed(), QStringLiteral("yyyyMMdd"));
    if (!made.isValid() || !valid.isValid())
        return 0;
    return int(double(made.daysTo(valid)) / 30.4375);
}

// Only zero or NULL catalogue fields are filled, so a value already set is kept. When two lines of
// one goods both emit updates, the first to run fills the field.
QStringList BuildCatalogueFillSql(const InMemoBill& bill) {
    QStringList sql;
    for (const InMemoLine& line : StoredLines(bill)) {
        const QString id = " where Material_ID =" + q(line.Material_ID);
        // Only a positive price fills cost, first price and Lowest_Amt.
        if (TMVars::TextToFloat(amount(line.Unit_Price)) > 0)
            for (const char* column : {"Cost_Price", "First_Price", "Lowest_Amt"})
                sql << QString(" update aMaterial set %1 = ").arg(column) + q(line.Unit_Price) + " " + id +
                           QString(" and ((%1=0) or (%1 is NULL))").arg(column);
        // The empty date a blank production date is stored as gives no shelf
        // life.
        const QString made = line.Create_Date.trimmed();
        if (TSysPara.ViewValid_Date == "Y" && bill.shown.createDate && !made.isEmpty() &&
            made != TSQLLang.EmptyDate.trimmed() && line.Valid_Date.trimmed().size() == 8)
            if (const int months = ShelfLifeMonths(made, line.Valid_Date); months > 0)
                sql << " update aMaterial set Valid_Year = " + q(QString::number(months)) + " " + id +
                           " and ((Valid_Year=0) or (Valid_Year is NULL))";
    }
    return sql;
}

// Concise goods use the typed-goods builders with the cost price.
QString BuildConciseGoodsLookupSql(const ConciseGoods& goods) {
    return codes::BuildTypedGoodsLookupSql(goods);
}

QString BuildConciseGoodsUpdateSql(const ConciseGoods& goods, const QString& goodsId) {
    return codes::BuildTypedGoodsUpdateSql(goods, goodsId, codes::TypedGoodsPrice::Cost);
}

QString BuildConciseGoodsInsertSql(const ConciseGoods& goods) {
    return codes::BuildTypedGoodsInsertSql(goods, codes::TypedGoodsPrice::Cost);
}

// The text is normalized with VariantToNumberText, the same form the amount helper sends into SQL,
// before it is parsed.
double InMemoNumber(const QString& text) {
    return TMVars::TextToFloat(TMVars::VariantToNumberText(text));
}

QString InMemoGoodsText(const InMemoLine& line) {
    return line.Material_Name.trimmed() + line.Material_Pattern.trimmed();
}

QString IssuedBelowText(const InMemoLine& line, double quantity, const QString& issued) {
    return InMemoGoodsText(line) + "的入库数量 " + TMVars::FormatQuantityKeepZero(quantity) +
           " 小于已出库数量 " + issued + " ，会产生负库存,请修改数量后再保存！";
}

// With batches shown, the message names the batch and the full returned quantity. A saved line in
// edit mode names only the extra over what it returned before. Any other line names the full
// returned quantity.
QString ReturnBeyondStockText(const InMemoBill& bill, const InMemoLine& line, const QString& stock,
                              double extra) {
    const double returned = std::fabs(InMemoNumber(line.In_Num));
    if (bill.shown.batch)
        return InMemoGoodsText(line) + ",批号(" + line.Batch_No + ")，剩余数量" + stock + "，不能退" +
               TMVars::FormatQuantityKeepZero(returned);
    // A saved line returning more says how much more.
    if (bill.EditMode == QChar('E') && line.saved())
        return InMemoGoodsText(line) + "剩余数量" + stock + "，不能再退" +
               TMVars::FormatQuantityKeepZero(extra);
    return InMemoGoodsText(line) + "剩余数量" + stock + "，不能退" + TMVars::FormatQuantityKeepZero(returned);
}

// Example: the quantity cell of row 3 is StringGrid1:3:colIn_Num.
QString InMemoCellFocus(int row, const QString& column) {
    return "StringGrid1:" + QString::number(row) + ":" + column;
}

} // namespace purchasing
