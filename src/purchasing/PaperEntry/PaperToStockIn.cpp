/*
 * Turns the quantities entered on a saved order or receipt into stock-in bills, one per store, and
 * saves them together with the paper's received quantities and state. PaperToStockIn checks that
 * the paper has a number, runs the pre-save checks and the question, and reads the paper's stores.
 * It then gives the request built by BuildPaperStockInRequest to TDBVar::SaveBill. In that
 * request, numberStatement and statements cover the first store's bill, and furtherBills cover the
 * others. Each bill writes its rows, adds to InI_Num, recomputes the paper's state and writes its
 * total. The check callback then reads the touched rows back and returns a refusal when one holds
 * more received than ordered.
 */
#include "purchasing/PaperEntry/PaperToStockIn.h"

#include "core/ports/Messages.h"
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Allocation.h"
#include "documents/Numbering.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "purchasing/SaveChecks.h"

namespace purchasing {

namespace {

// The order and the receipt differ in their table and column names, their
// bill type and the link column of the stock-in rows.
struct PaperNames {
    QString table;
    QString number;
    QString stateProcedure;
    QString billType;
    QString word;
};

// billType goes into the stock-in header, and word names the paper in the question. Any kind other
// than an order takes the receipt names.
const PaperNames& names(const PaperBill& bill) {
    static const PaperNames order{"aIndent", "InDent_No", "P_AINDENT_STATE", "5", "采购订单"};
    static const PaperNames receipt{"aReceipt", "Receipt_No", "P_aReceipt_STATE", "6", "回执单"};
    return bill.isOrder() ? order : receipt;
}

QString paperNo(const PaperBill& bill) {
    return bill.Paper_No.trimmed();
}

// " and <number>='…' and ComUnit_ID='…' ": the paper's rows.
QString paperRows(const PaperBill& bill) {
    // The leading and trailing spaces let this follow any condition and precede any further text.
    return " and " + names(bill).number + "=" + db::quote(paperNo(bill)) +
           " and ComUnit_ID=" + db::quote(bill.ComUnit_ID) + " ";
}

double number(const QString& text) {
    // Quantity and price cells go through number text first, so a blank cell reads as a number.
    return TMVars::TextToFloat(TMVars::VariantToNumberText(text));
}

double receivedNow(const PaperLine& line) {
    // This_Num is the quantity entered for this run. refusedBeforeSave checks it against Odd_Num.
    return number(line.This_Num);
}

QString plainAmount(double amount) {
    return TMVars::NormalizeNumberText(TMVars::FormatAmount(amount));
}

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The stock-in bill the stock-in statements of InMemoSql write: its header
// from the paper, unaudited, paid by mode 5, due after 15 days on Firebird
// and at once on SQL Server.
InMemoBill stockInBill(const PaperBill& bill, const PaperStockInStamp& stamp) {
    // EditMode 'A' marks a new bill. Both dates count from the working date, so on SQL Server
    // ShouldPay_Date equals In_Date, while on Firebird it falls 15 days later.
    InMemoBill in;
    in.ComUnit_ID = bill.ComUnit_ID;
    in.EditMode = 'A';
    in.InBillType = names(bill).billType;
    in.In_Date = stamp.workingDate;
    in.Supplier_Com = bill.SupplierCom_ID;
    in.In_Name = bill.Handle_Man;
    in.AmtMode_ID = QStringLiteral("5");
    const int days = IsFirebird() ? 15 : 0;
    in.sPay_EndDays = QString::number(days);
    in.ShouldPay_Date = dateText(stamp.workingDate.addDays(days));
    in.PaperKind = bill.isOrder() ? InMemoPaper::Order : InMemoPaper::Receipt;
    in.Paper_No = paperNo(bill);
    return in;
}

InMemoLine stockInLine(const PaperLine& line) {
    InMemoLine in;
    in.row = line.row;
    in.Material_ID = line.Material_ID;
    // The stock-in quantity is This_Num, not the paper's In_Num. The retail and job prices start
    // at 0.
    in.In_Num = TMVars::NormalizeNumberText(line.This_Num);
    in.Unit_Price = line.Unit_Price;
    in.Tax_Rate = line.Tax_Rate;
    in.StorePos_ID = line.StorePos_ID;
    in.Batch_No = line.Batch_No;
    in.Valid_Date = line.Valid_Date;
    in.Create_Date = line.Create_Date;
    in.Pre_RetailPrice = in.Pre_JobPrice = QStringLiteral("0");
    return in;
}

// One bill's statements after its first row (Firebird: that row drew the
// number) or from its first row on (SQL Server, the rows of @NewNo).
QStringList billStatements(const PaperBill& bill, const PaperStockInBill& store, const QString& number,
                           const PaperStockInStamp& stamp, bool firstRowSent) {
    // On Firebird the number statement already wrote the first row, so the loop skips it. The
    // received updates still cover every line, the first included. State follows those updates so
    // that it sees the new InI_Num, and the total comes last.
    QStringList sql;
    for (qsizetype i = firstRowSent ? 1 : 0; i < store.lines.size(); ++i)
        sql << BuildPaperStockInRowSql(bill, store.lines[i], number, stamp);
    for (const PaperLine& line : store.lines)
        sql << BuildPaperReceivedSql(bill, line);
    return sql << BuildPaperStockInStateSql(bill)
               << BuildPaperStockInTotalSql(bill, number, store.amount, stamp);
}

TDBVar::BillSaveRefusal refusalAt(const PaperLine& line) {
    // Puts the focus on this line's This_Num cell.
    return TDBVar::BillSaveRefusal(ReceivedBeyondRemainText, ui::BoxKind::Info,
                                   InMemoCellFocus(line.row, QStringLiteral("colThis_Num")));
}

// The first row the run touched that now holds more received than ordered,
// read inside the save (quantities are doubles: a millionth is none). The
// minimum is of List_No+0 so that Firebird looks up the touched rows by key
// instead of walking the unit's keys in order while the unit is locked.
TDBVar::BillSaveRefusal receivedBeyond(const PaperBill& bill, const QList<PaperStockInBill>& bills) {
    // Gathers the List_No of every line of every bill, so one query covers the whole run.
    QStringList listNos;
    for (const PaperStockInBill& store : bills)
        for (const PaperLine& line : store.lines)
            listNos << db::quote(line.List_No.trimmed());
    // Only rows the run touched are looked at. A row over-received before this run but untouched
    // now does not stop the save.
    const QString over = TMVars::QueryScalarText("select min(List_No+0) from " + names(bill).table +
                                                 " where InI_Num>In_Num+0.000001" + paperRows(bill) +
                                                 " and List_No in (" + listNos.join(',') + ")");
    // An empty answer means no touched row is over, and the empty refusal lets the save go on.
    if (over.trimmed().isEmpty())
        return {};
    // Focuses the first line carrying that List_No. If none matches, the refusal comes without a
    // focus.
    for (const PaperStockInBill& store : bills)
        for (const PaperLine& line : store.lines)
            if (line.List_No.trimmed() == over.trimmed())
                return refusalAt(line);
    return TDBVar::BillSaveRefusal(ReceivedBeyondRemainText, ui::BoxKind::Info);
}

// The checks before the question, with the form's boxes.
bool refusedBeforeSave(const PaperBill& bill, TDBVar::BillSaveRefusal* refusal) {
    // Negative entries lower the sum. A run whose total is not positive stops with the focus on
    // row 1's This_Num cell.
    double total = 0;
    for (const PaperLine& line : bill.lines)
        total += receivedNow(line);
    if (total <= 0)
        return StopAtCheckStep(
            {"请输入本次入库数量！", ui::BoxKind::Info, InMemoCellFocus(1, QStringLiteral("colThis_Num"))},
            refusal);
    // Only coded lines are compared, using the same millionth tolerance as receivedBeyond. The
    // first offending line stops the check.
    for (const PaperLine& line : bill.lines)
        if (line.coded() && receivedNow(line) > number(line.Odd_Num) + 0.000001) {
            const TDBVar::BillSaveRefusal at = refusalAt(line);
            return StopAtCheckStep({at.text, at.kind, at.focus}, refusal);
        }
    const QString word = names(bill).word;
    // Any answer other than yes returns true, which refuses the run. The question warns that one
    // stock-in bill is made per store.
    return TMVars::AskYesNo("确实要将" + word + " " + paperNo(bill) + " 入库吗？" + "\r\n" + "提示：将按" +
                            (bill.isOrder() ? QStringLiteral("订单") : word) +
                            "中仓库的个数生成多张入库单！") != ui::AnswerYes;
}

} // namespace

PaperStockInStamp CurrentPaperStockInStamp() {
    // Both parts are read when called, so one stamp per run gives every bill the same dates and
    // operator.
    return {TMVars::state().LoginDate, CurrentInMemoStamp()};
}

QStringList PaperStores(const PaperBill& bill) {
    db::Dataset query;
    QStringList stores;
    // Stores come from the saved rows, not from the form. A failed query gives an empty list,
    // which leads to a request with no number statement.
    if (!TMVars::OpenQuery(query, "select distinct StorePos_ID from " + names(bill).table + " where 1=1" +
                                      paperRows(bill)))
        return stores;
    for (query.first(); !query.eof(); query.next())
        stores << query.text("StorePos_ID").trimmed();
    return stores;
}

QList<PaperStockInBill> PaperStockInBills(const PaperBill& bill, const QStringList& stores) {
    QList<PaperStockInBill> bills;
    for (const QString& store : stores) {
        PaperStockInBill in;
        in.StorePos_ID = store.trimmed();
        double amount = 0;
        for (const PaperLine& line : bill.lines)
            if (line.coded() && receivedNow(line) > 0 && line.StorePos_ID.trimmed() == in.StorePos_ID) {
                in.lines << line;
                amount += number(line.Unit_Price) * receivedNow(line);
            }
        if (in.lines.isEmpty())
            continue;
        in.amount = plainAmount(amount);
        bills << in;
    }
    return bills;
}

QString BuildPaperStockInRowSql(const PaperBill& bill, const PaperLine& line, const QString& number,
                                const PaperStockInStamp& stamp) {
    const InMemoBill in = stockInBill(bill, stamp);
    // On SQL Server, number is not used by this row statement.
    if (IsFirebird())
        return BuildAuditorProcedureSql(in, stockInLine(line), number, stamp.row);
    return BuildAuditorRowSql(in, stockInLine(line), QStringLiteral("0"), QStringLiteral("0"), stamp.row);
}

QString BuildPaperReceivedSql(const PaperBill& bill, const PaperLine& line) {
    // The quantity is added rather than set, so received amounts from earlier runs are kept.
    return " update " + names(bill).table + " set InI_Num=InI_Num+" +
           TZwVar::QuantityLiteral(receivedNow(line)) +
           " where List_No=" + db::quote(line.List_No.trimmed()) + paperRows(bill) + TSQLLang.StmtSeparator;
}

QString BuildPaperStockInStateSql(const PaperBill& bill) {
    // Firebird runs the state procedure in mode 'I' with a total of 0, unlike the 'E' used after
    // an edit.
    if (IsFirebird())
        return " EXECUTE PROCEDURE " + names(bill).stateProcedure + "('I'," + db::quote(bill.ComUnit_ID) +
               ", " + db::quote(paperNo(bill)) + ", 0); ";
    const PaperNames& n = names(bill);
    const QString cond = paperRows(bill);
    const QString state = bill.isOrder() ? QStringLiteral("Indent_State") : QStringLiteral("Receipt_State");
    const QString set = "  update " + n.table + " set " + state + "=";
    // Uses the same tests as stateSql, but without the aAuditor test for 'N' and without the total
    // update.
    return " if exists (select * from " + n.table + " where InI_Num<In_Num" + cond + ")" + set +
           "'G' where 1=1" + cond + " else if exists (select * from " + n.table + " where InI_Num>In_Num" +
           cond + ")" + set + "'L' where 1=1" + cond + " else" + set + "'E' where 1=1" + cond +
           " if (select sum(InI_Num) from " + n.table + " where 1=1 " + cond + ")=0" + set + "'N' where 1=1" +
           cond;
}

QString BuildPayableSql(const PaperBill& bill, const QString& amount, const PaperStockInStamp& stamp) {
    const QString unit = db::quote(bill.ComUnit_ID);
    // payables selects this unit's type-1 payable rows for @NewNo.
    const QString payables =
        " from aSupplierPay where PayType_ID=1 and ComUnit_ID=" + unit + " and InListNo=@NewNo";
    // If any aSupplierPay row names @NewNo, several type-1 rows are first all zeroed, the lowest
    // ListNo among them gets the amount, and every one gets the supplier. For example, three such
    // rows end up as 0, 0 and the amount. Otherwise a row is inserted with the unit's next ListNo,
    // or 1. @List_No2 and @NewNo must be declared.
    return "if (select count(*) from aSupplierPay where ComUnit_ID=" + unit +
           " and InListNo=@NewNo)<>0 begin  if (select count(*)" + payables +
           ")>1  begin update aSupplierPay set sPay_Amt=0 where PayType_ID=1 and ComUnit_ID=" + unit +
           " and InListNo=@NewNo end  update aSupplierPay set sPay_Amt=" + db::quote(amount) +
           " where PayType_ID=1 and ComUnit_ID=" + unit +
           " and InListNo=@NewNo and ListNo=(select min(ListNo)" + payables +
           ") update aSupplierPay set Supplier_Com=" + db::quote(bill.SupplierCom_ID) +
           " where PayType_ID=1 and ComUnit_ID=" + unit +
           " and InListNo=@NewNo  end else begin   select @List_No2=max(ListNo)+1 from aSupplierPay where "
           "ComUnit_ID=" +
           unit +
           "  if (@List_No2 is NULL) select @List_No2=1  insert into aSupplierPay(ComUnit_ID,ListNo,"
           "Supplier_Com,CheQue_No,sPay_Date,sPay_Amt,pReal_Amt,SupRemark,PayType_ID,HandleMan,Input_Man,"
           "Input_Date,InListNo)  values(" +
           unit + ",@List_No2," + db::quote(bill.SupplierCom_ID) + ",''," +
           db::quote(dateText(bill.Paper_Date)) + "," + db::quote(amount) + ",0,'','1'," +
           db::quote(bill.Handle_Man) + "," + db::quote(stamp.row.operatorName) + "," +
           db::quote(stamp.row.serverDate) + ",@NewNo) end ";
}

QString BuildPaperStockInTotalSql(const PaperBill& bill, const QString& number, const QString& amount,
                                  const PaperStockInStamp& stamp) {
    // Firebird totals the bill through P_AAUDITOR_SUM. SQL Server writes the amount on the bill's
    // aOrder_ID 1 row and then the payable.
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_AAUDITOR_SUM(" + db::quote(bill.ComUnit_ID) + "," +
               db::quote(dateText(stamp.workingDate)) + "," + db::quote(number) + "," +
               db::quote(bill.SupplierCom_ID) + "," + db::quote(bill.Handle_Man) + "," + db::quote(amount) +
               ",0," + db::quote(stamp.row.operatorName) + ", " + db::quote(stamp.row.serverDate) + "); ";
    return " update aAuditor set Should_Amt=" + db::quote(amount) +
           " where InWare_No=@NewNo and ComUnit_ID=" + db::quote(bill.ComUnit_ID) + " and aOrder_ID=1 " +
           BuildPayableSql(bill, amount, stamp);
}

TDBVar::BillSaveRequest BuildPaperStockInRequest(const PaperBill& bill, const QStringList& stores,
                                                 const PaperStockInStamp& stamp) {
    const QList<PaperStockInBill> bills = PaperStockInBills(bill, stores);
    TDBVar::BillSaveRequest request;
    request.unitId = bill.ComUnit_ID;
    // With no bill, the request keeps only the unit and an empty numberStatement, which
    // PaperToStockIn checks.
    if (bills.isEmpty())
        return request;
    const bool firebird = IsFirebird();
    // Firebird: each bill's first row draws its number; SQL Server: each
    // bill counts @NewNo on over the bills the batch wrote before it.
    const auto numberStatement = [&](const PaperStockInBill& store, bool first) {
        if (firebird)
            return BuildPaperStockInRowSql(bill, store.lines.first(), {}, stamp);
        return first ? TDBVar::NextInWareNoSql(bill.ComUnit_ID, true, stamp.workingDate)
                     : TDBVar::NextInWareNoSql(bill.ComUnit_ID, false, stamp.workingDate,
                                               TDBVar::NumberFragment::Continued);
    };
    request.numberStatement = numberStatement(bills.first(), true);
    // bill, store and stamp are captured as copies because the callback runs later, inside
    // SaveBill.
    request.statements = [bill, store = bills.first(), stamp, firebird](const QString& number) {
        QStringList sql;
        // Only the first bill declares the variables that the SQL Server statements, the payable
        // included, rely on.
        if (!firebird)
            sql << " declare @RowNo int,@List_No int,@List_No2 int ";
        // firebird also serves as firstRowSent, since only there has the number statement already
        // written the first row.
        return sql << billStatements(bill, store, number, stamp, firebird);
    };
    for (qsizetype i = 1; i < bills.size(); ++i)
        request.furtherBills << TDBVar::FurtherBill{
            numberStatement(bills[i], false),
            [bill, store = bills[i], stamp, firebird](const QString& number, const QStringList&) {
                return billStatements(bill, store, number, stamp, firebird);
            }};
    // The check receives every bill of the run, so a single read covers all stores.
    request.check = [bill, bills](const QString&) { return receivedBeyond(bill, bills); };
    return request;
}

bool PaperToStockIn(const PaperBill& bill, TDBVar::BillSaveRefusal* refusal) {
    if (refusal)
        *refusal = {};
    // Without a paper number, paperRows cannot select the paper's rows.
    if (paperNo(bill).isEmpty() || refusedBeforeSave(bill, refusal))
        return false;
    const TDBVar::BillSaveRequest request =
        BuildPaperStockInRequest(bill, PaperStores(bill), CurrentPaperStockInStamp());
    // No number statement means PaperStockInBills found no bill to write.
    if (!request.numberStatement)
        return false;
    if (!TDBVar::SaveBill(request, refusal))
        return false;
    TMVars::ShowInfo("直接入库成功！");
    return true;
}

} // namespace purchasing
