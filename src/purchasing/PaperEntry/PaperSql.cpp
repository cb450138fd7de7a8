/*
 * Builds the SQL text that saves purchase orders and supplier receipts and recomputes their state,
 * taking table and column names from one shared name table chosen by the bill's kind. On Firebird
 * a row goes through a stored procedure and the state through a state procedure. On SQL Server the
 * text is a T-SQL batch that uses variables such as @List_No and @RowNo, which these statements
 * never declare, so the caller must. Values pass through db::quote before they are joined in, and
 * dates go through paperDate. The three state builders share stateSql, so an edit and a freed
 * order derive the state the same way.
 */
#include "purchasing/PaperEntry/PaperSql.h"

#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"

namespace purchasing {

namespace {

// The order and the receipt differ in their table and column names only.
struct PaperTable {
    // Fields follow the initialiser order below: table, number column, date column, state column,
    // row procedure, state procedure.
    QString table;
    QString number;
    QString date;
    QString state;
    QString procedure;
    QString stateProcedure;
};

// Only bill.isOrder() decides, so any kind other than an order gets the receipt names. Both tables
// are function statics built once and returned by reference, so a caller may keep the reference.
const PaperTable& paperTable(const PaperBill& bill) {
    static const PaperTable order{"aIndent",      "InDent_No", "InDent_Date",
                                  "Indent_State", "P_AINDENT", "P_AINDENT_STATE"};
    static const PaperTable receipt{"aReceipt",      "Receipt_No", "Receipt_Date",
                                    "Receipt_State", "P_aReceipt", "P_aReceipt_STATE"};
    return bill.isOrder() ? order : receipt;
}

// Every value joined below goes through this alias, numbers included, so they all reach the SQL as
// quoted literals.
QString pq(const QString& value) {
    return db::quote(value);
}

// Firebird keeps no empty text in a date column.
QString paperDate(const QDate& date) {
    // An invalid QDate gives empty text from toString, which DateTextOrEmptyDate then replaces.
    return TMVars::DateTextOrEmptyDate(date.toString(QStringLiteral("yyyy-MM-dd")));
}

QString orderLink(const PaperBill& bill) {
    // Only a receipt links to an order, through InDent_No. For an order the link is empty, and the
    // order branches below leave the column out.
    return bill.isOrder() ? QString() : bill.InDent_No.trimmed();
}

// total: the first row's total as an expression (a quoted text, or a
// subquery that keeps the stored one).
QString stateSql(const PaperTable& t, const QString& unitId, const QString& number, const QString& total) {
    // Firebird hands the work to the state procedure in mode 'E' and passes the total expression
    // unchanged.
    if (IsFirebird())
        return " EXECUTE PROCEDURE " + t.stateProcedure + "('E'," + pq(unitId) + ", " + pq(number) + ", " +
               total + "); ";
    // cond limits every subquery and update to this unit and paper number.
    const QString cond = " and ComUnit_ID=" + pq(unitId) + " and " + t.number + "=" + pq(number) + " ";
    const QString set = "  update " + t.table + " set " + t.state + "=";
    // The tests run in order: no aAuditor row names the paper gives 'N'; otherwise a row received
    // below its quantity gives 'G'; otherwise one received above gives 'L'; otherwise 'E'. A zero
    // InI_Num sum then overrides with 'N'. For example, a row with InI_Num 0 and In_Num 5 that has
    // an aAuditor row becomes 'G', and the zero sum turns it to 'N'. The total goes only on RowNo
    // 1.
    return " if not exists (select * from aAuditor where 1=1 " + cond + ")" + set + "'N' where 1=1" + cond +
           " else if exists (select * from " + t.table + " where InI_Num<In_Num" + cond + ")" + set +
           "'G' where 1=1" + cond + " else if exists (select * from " + t.table + " where InI_Num>In_Num" +
           cond + ")" + set + "'L' where 1=1" + cond + " else" + set + "'E' where 1=1" + cond +
           " if (select sum(InI_Num) from " + t.table + " where 1=1 " + cond + ")=0" + set + "'N' where 1=1" +
           cond + " update " + t.table + " set Should_Amt=" + total + " where RowNo=1 " + cond;
}

} // namespace

PaperStamp CurrentPaperStamp() {
    // Both values are read when this is called, so take one stamp per save to give every row the
    // same operator and date.
    return {TsOperator.Operator_Name, TMVars::state().ServerDateText};
}

// Keeps the lines in order and drops those whose coded() is false. The result may be empty.
QList<PaperLine> StoredPaperLines(const PaperBill& bill) {
    QList<PaperLine> lines;
    for (const PaperLine& line : bill.lines)
        if (line.coded())
            lines << line;
    return lines;
}

QString PaperUnitPriceTaxText(const PaperLine& line) {
    // Both cells go through number text first, so a blank cell still reads as a number. Example:
    // price 10 and tax 0.13 give 11.3 before formatting.
    const double price = TMVars::TextToFloat(TMVars::VariantToNumberText(line.Unit_Price));
    const double tax = TMVars::TextToFloat(TMVars::VariantToNumberText(line.Tax_Rate));
    return TMVars::NormalizeNumberText(TMVars::FormatAmount(price * (tax + 1)));
}

QString PaperTotalText(const PaperBill& bill) {
    const QString total = TMVars::VariantToNumberText(bill.Should_Amt).trimmed();
    // A blank total becomes "0", so the SQL never receives an empty amount.
    return total.isEmpty() ? QStringLiteral("0") : total;
}

QString BuildPaperProcedureSql(const PaperBill& bill, const PaperLine& line, const QString& number,
                               const QString& amount, const PaperStamp& stamp) {
    const PaperTable& t = paperTable(bill);
    // head holds the arguments both procedures share, up to In_Num.
    const QString head = " select * from " + t.procedure + "('A', " + pq(bill.ComUnit_ID) + ", 0, " +
                         pq(paperDate(bill.Deliver_Date)) + ", " + pq(bill.Deliver_Addr) + ", " + pq(number) +
                         ", " + pq(bill.SupplierCom_ID) + ", 0, " + pq(line.Material_ID) + ", " +
                         pq(line.In_Num) + ", ";
    // The input date also goes through DateTextOrEmptyDate. 'N' is the new row's state.
    const QString rest =
        pq(line.Row_Remark) + ", " + pq(line.Tax_Rate) + ", " + pq(PaperUnitPriceTaxText(line)) + ", " +
        pq(amount) + ", " + pq(bill.Handle_Man) + ", " + pq(stamp.operatorName) + ", " +
        pq(TMVars::DateTextOrEmptyDate(stamp.inputDate)) + ", " + pq(bill.Remark) + ", 'N', ";
    const QString tail = pq(paperDate(bill.Paper_Date)) + ", " + pq(bill.Self_No) + ") into RltNo;";
    // Both argument lists have the same length but place the extras differently. An order passes
    // the price and then a 0 before StorePos_ID. A receipt passes a 0 before the price and puts
    // the order link after StorePos_ID.
    if (bill.isOrder())
        return head + pq(line.Unit_Price) + ", " + rest + "0, " + pq(line.StorePos_ID) + ", " + tail;
    return head + "0, " + pq(line.Unit_Price) + ", " + rest + pq(line.StorePos_ID) + ", " +
           pq(orderLink(bill)) + ", " + tail;
}

QString BuildPaperInsertSql(const PaperBill& bill, const PaperLine& line, const QString& rowNo,
                            const QString& number, const QString& amount, const PaperStamp& stamp) {
    const PaperTable& t = paperTable(bill);
    // Receipts add the InDent_No column and its value. For orders both stay empty, so the column
    // and value lists stay aligned.
    const QString link = bill.isOrder() ? QString() : QStringLiteral("InDent_No,");
    const QString linkValue = bill.isOrder() ? QString() : pq(orderLink(bill)) + ",";
    // List_No counts per unit: it is the unit's highest plus 1, or 1 when the unit has no rows.
    // rowNo and number go in unquoted because they are expressions. New rows start with state 'N'
    // and InI_Num 0.
    return " select @List_No=max(List_No)+1 from " + t.table + " where ComUnit_ID=" + pq(bill.ComUnit_ID) +
           "  if (@List_No is NULL) select @List_No=1  insert into " + t.table +
           "(ComUnit_ID,List_No,Deliver_Date,Material_ID,RowNo," + t.number +
           ",In_Num,Unit_Price,Tax_Rate,UnitPrice_Tax,SupplierCom_ID,Deliver_Addr,Remark,Input_Man,Handle_"
           "Man,"
           "Should_Amt,Input_Date, Row_Remark," +
           t.state + ",InI_Num," + link + "StorePos_ID," + t.date + ",Self_No)  values(" +
           pq(bill.ComUnit_ID) + ",@List_No," + pq(paperDate(bill.Deliver_Date)) + "," +
           pq(line.Material_ID) + "," + rowNo + "," + number + "," + pq(line.In_Num) + "," +
           pq(line.Unit_Price) + "," + pq(line.Tax_Rate) + "," + pq(PaperUnitPriceTaxText(line)) + "," +
           pq(bill.SupplierCom_ID) + "," + pq(bill.Deliver_Addr) + "," + pq(bill.Remark) + "," +
           pq(stamp.operatorName) + "," + pq(bill.Handle_Man) + "," + pq(amount) + "," + pq(stamp.inputDate) +
           "," + pq(line.Row_Remark) + ",'N',0," + linkValue + pq(line.StorePos_ID) + "," +
           pq(paperDate(bill.Paper_Date)) + "," + pq(bill.Self_No) + " )";
}

QString BuildPaperNextRowNoSql(const PaperBill& bill, const QString& number) {
    const PaperTable& t = paperTable(bill);
    // RowNo counts within one paper, so a paper with no rows yet starts at 1.
    return " select @RowNo=max(RowNo)+1 from " + t.table + " where ComUnit_ID=" + pq(bill.ComUnit_ID) +
           " and " + t.number + "=" + pq(number) + " if (@RowNo is NULL) select @RowNo=1 ";
}

QString BuildPaperUpdateSql(const PaperBill& bill, const PaperLine& line, const QString& number) {
    const PaperTable& t = paperTable(bill);
    // The row is found by List_No and unit rather than by paper number, which is why the number
    // column itself can be rewritten here. The closing separator lets several statements be
    // joined.
    return " update " + t.table + " set " + t.number + "=" + pq(number) +
           ",Deliver_Date=" + pq(paperDate(bill.Deliver_Date)) + ",Deliver_Addr=" + pq(bill.Deliver_Addr) +
           ",In_Num=" + pq(line.In_Num) + ",Unit_Price=" + pq(line.Unit_Price) +
           ",Row_Remark=" + pq(line.Row_Remark) + ",StorePos_ID=" + pq(line.StorePos_ID) +
           ",Tax_Rate=" + pq(line.Tax_Rate) + ",UnitPrice_Tax=" + pq(PaperUnitPriceTaxText(line)) +
           ",SupplierCom_ID=" + pq(bill.SupplierCom_ID) + ",Handle_Man=" + pq(bill.Handle_Man) +
           ",Remark=" + pq(bill.Remark) + "," + t.date + "=" + pq(paperDate(bill.Paper_Date)) +
           ",Self_No=" + pq(bill.Self_No) + "  where List_No = " + pq(line.List_No.trimmed()) +
           " and ComUnit_ID=" + pq(bill.ComUnit_ID) + " " + TSQLLang.StmtSeparator;
}

QString BuildPaperRowDeleteSql(const PaperBill& bill, const QString& listNo) {
    // The InI_Num=0 condition makes the delete match nothing for a row that has received goods, so
    // such a row stays.
    return "delete from " + paperTable(bill).table + " where List_No = " + pq(listNo.trimmed()) +
           " and ComUnit_ID=" + pq(bill.ComUnit_ID) + " and InI_Num=0 " + TSQLLang.StmtSeparator;
}

QString BuildInDentStateSql(const QString& unitId, const QString& number, const QString& total) {
    // A default PaperBill is relied on to count as an order, because only Kind chooses the names.
    PaperBill order;
    // total is quoted here as a literal, whereas BuildFreedOrderStateSql passes a subquery.
    return stateSql(paperTable(order), unitId, number, pq(total));
}

QString BuildReceiptStateSql(const QString& unitId, const QString& number, const QString& total) {
    PaperBill receipt;
    receipt.Kind = PaperKind::Receipt;
    return stateSql(paperTable(receipt), unitId, number, pq(total));
}

QString BuildPaperStateSql(const PaperBill& bill, const QString& number, const QString& total) {
    return bill.isOrder() ? BuildInDentStateSql(bill.ComUnit_ID, number, total)
                          : BuildReceiptStateSql(bill.ComUnit_ID, number, total);
}

QString MarkOrderAnsweredSql(const QString& unitId, const QString& orderNo) {
    // Sets 'R' directly, skipping the received-quantity tests of stateSql.
    return " update aIndent set Indent_State='R' where 1=1 and ComUnit_ID=" + pq(unitId) +
           " and Indent_No=" + pq(orderNo) + " " + TSQLLang.StmtSeparator;
}

QString BuildFreedOrderStateSql(const QString& unitId, const QString& orderNo) {
    PaperBill order;
    // The subquery reads the order's stored RowNo 1 total, so the final update of stateSql writes
    // the same value back. On Firebird the subquery text is passed as the procedure argument.
    const QString total = "(select Should_Amt from aIndent where RowNo=1 and ComUnit_ID=" + pq(unitId) +
                          " and InDent_No=" + pq(orderNo) + ")";
    return stateSql(paperTable(order), unitId, orderNo, total);
}

} // namespace purchasing
