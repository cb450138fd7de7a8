/*
 * Turns a HoldSlip into the SQL that saves a reservation slip and into the checks run before the
 * save. BuildHoldSaveRequest packages them. Its check first refuses a modified slip that has any
 * row issued beyond its hold, then finds the first goods whose stock cannot cover what is held.
 * For a new slip it also supplies the statement that draws the number. Its statements function
 * maps the number to the row statements. On Firebird, rows go through the P_aHold procedure and
 * the total and state go through P_AHold_STATE. Elsewhere, T-SQL batches with declared variables
 * number the rows and set the state.
 */
#include "sales/aHold/aHoldSql.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "sales/PaperEntry/PaperKind.h"
#include "sales/PaperEntry/PaperSaveSql.h"

namespace ahold {

namespace {

using salesdoc::QuotedCodeOrZero;
using salesdoc::QuotedDate;

QString q(const QString& value) {
    return db::quote(value);
}

QString days(const HoldSlip& slip) {
    // The day count is quoted as text, like every other value passed through q.
    return q(QString::number(slip.holdDays));
}

// W of the slip's statements: its rows, by unit and number.
QString ofSlip(const HoldSlip& slip) {
    // The trailing spaces let more text follow the condition directly.
    return " and ComUnit_ID=" + q(slip.unitId) + " and Hold_No=" + q(slip.number.trimmed()) + "  ";
}

// Quantities are doubles (0.1 + 0.2 is not 0.3): as in the state
// procedure, a difference within a millionth is none.
const QString epsilon = QStringLiteral("0.000001");

// The stock GetStockNum counts: the unit's lots of the slip's store, passed
// ones only when stock-in bills are audited.
QString stockFilters(const HoldSlip& slip) {
    // Need_InAudit is compared to "Y" exactly, without trimming.
    QString sql = " and " + TDBVar::UnitColumn() + "=" + q(slip.unitId) +
                  " and StorePos_ID=" + QuotedCodeOrZero(slip.storeId);
    if (TSysPara.Need_InAudit == "Y")
        sql += " and Audit_State='V'";
    return sql;
}

// The rows that hold: the unit's open slips in the slip's store.
QString holdFilters(const HoldSlip& slip) {
    // Only states N and G count as holding. Slips in E or L, as BuildHoldStateSql sets them,
    // reserve nothing here.
    return " and " + TDBVar::UnitColumn() + "=" + q(slip.unitId) +
           " and StorePos_ID=" + QuotedCodeOrZero(slip.storeId) + " and (Hold_State='N' or Hold_State='G')";
}

bool serviceItem(const QString& goodsId) {
    // The test trims and upper-cases first, so " fw01" counts as a service too.
    return goodsId.trimmed().toUpper().startsWith(QLatin1String("FW"));
}

// The slip's goods that have stock, each once, quoted.
QString goodsList(const HoldSlip& slip) {
    QStringList goods;
    for (const HoldLine& line : slip.lines) {
        // Duplicates are compared after quoting. For example, lines A1, FW01 and A1 list A1 once
        // and leave FW01 out.
        const QString id = q(line.goodsId.trimmed());
        if (!serviceItem(line.goodsId) && !line.goodsId.trimmed().isEmpty() && !goods.contains(id))
            goods << id;
    }
    return goods.join(',');
}

QString totalText(const HoldSlip& slip) {
    return slip.total.toSqlText();
}

QStringList newStatements(const HoldSlip& slip, const QString& number) {
    QStringList sql;
    if (IsFirebird()) {
        // The first line drew the number.
        for (qsizetype i = 1; i < slip.lines.size(); ++i)
            sql << BuildHoldProcedureSql(slip, slip.lines[i], number, q("0"));
        return sql;
    }
    // Only the first inserted row carries the slip's total; the rest carry 0. Three lines give the
    // declare followed by three inserts.
    sql << QStringLiteral(" declare @RowNo int,@List_No int ");
    for (qsizetype i = 0; i < slip.lines.size(); ++i)
        sql << BuildRowInsertSql(slip, slip.lines[i], i == 0 ? totalText(slip) : QStringLiteral("0"));
    return sql;
}

QStringList modifiedStatements(const HoldSlip& slip) {
    // Lines already stored are updated by List_No, and new lines are inserted under the existing
    // number. @NewNo is declared and set only when there is something to insert.
    const QString number = slip.number.trimmed();
    QStringList stored;
    QStringList added;
    for (const HoldLine& line : slip.lines) {
        if (line.stored())
            stored << BuildHoldUpdateSql(slip, line);
        else if (IsFirebird())
            added << BuildHoldProcedureSql(slip, line, number, QStringLiteral("0"));
        else
            added << BuildRowInsertSql(slip, line, QString());
    }
    QStringList sql;
    if (!added.isEmpty() && !IsFirebird())
        sql << " declare @NewNo varchar(15),@RowNo int,@List_No int select @NewNo=" + q(number) + " ";
    // Inserts run before updates, and the state and the total come last, after all the rows are in
    // place.
    sql << added << stored;
    // Firebird's state procedure stores the total as well.
    if (!IsFirebird())
        sql << BuildHoldStateSql(slip);
    return sql << BuildHoldTotalSql(slip);
}

// One value read through the runner; false with the refusal on failure.
bool read(TDBVar::BillSaveRunner& runner, const QString& sql, QString& value,
          TDBVar::BillSaveRefusal& refusal) {
    // The value is cleared first, so a failed read never leaves an earlier result behind.
    value.clear();
    if (runner.exec(sql, &value))
        return true;
    refusal = TDBVar::BillSaveRefusal(runner.lastError(), ui::BoxKind::Error);
    return false;
}

// Returns the first matching line, or null when none matches.
template <typename Match> const HoldLine* lineOf(const HoldSlip& slip, Match match) {
    for (const HoldLine& line : slip.lines)
        if (match(line))
            return &line;
    return nullptr;
}

// The line's quantity cell, where the form puts the cursor.
QString quantityFocus(const HoldLine* line) {
    // A missing line or a row of 0 or less gives no cursor position. Otherwise the result is
    // "StringGrid1:<row>:" followed by the quantity column's name; row 3, for example, gives
    // "StringGrid1:3:" and that name.
    if (!line || line->row <= 0)
        return {};
    using salesdoc::Kind;
    return "StringGrid1:" + QString::number(line->row) + ":" +
           salesdoc::ColumnNames(Kind::Hold).value(salesdoc::ColumnOf(Kind::Hold, salesdoc::Role::Num));
}

} // namespace

QString BuildHoldProcedureSql(const HoldSlip& slip, const HoldLine& line, const QString& number,
                              const QString& totalSql) {
    // Firebird's P_aHold takes the row in mode 'A' with state 'N' and the hold days, and its
    // result goes into RltNo.
    return " select * from P_aHold('A', " + q(slip.unitId) + ", 0," + q(number) + ", " +
           QuotedDate(slip.date) + "," + QuotedCodeOrZero(slip.bizTypeId) + ", " + q(slip.clientTypeId) +
           "," + q(slip.clientId) + ", 0, " + q(line.goodsId) + "," + q(line.quantity) + ", " +
           q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," + q(line.rowRemark) +
           "," + q(slip.dutyName) + ", " + totalSql + ", " + q(slip.operatorName) + "," +
           q(TMVars::DateTextOrEmptyDate(slip.inputDate)) + "," + q(slip.remark) + ", 'N', " + days(slip) +
           ", 0, " + QuotedCodeOrZero(slip.storeId) + ") into RltNo;";
}

// RowNo is the next number within this slip, and List_No is the next number across the unit; each
// starts at 1 when none exists. A slip with rows 1 and 2 gets row 3. The row starts with state 'N'
// and nothing issued.
QString BuildRowInsertSql(const HoldSlip& slip, const HoldLine& line, const QString& total) {
    const QString unit = q(slip.unitId);
    return " select @RowNo=max(RowNo)+1 from aHold where ComUnit_ID=" + unit +
           " and Hold_No=@NewNo if (@RowNo is NULL) select @RowNo=1  select @List_No=max(List_No)+1 from "
           "aHold "
           "where ComUnit_ID=" +
           unit +
           "  if (@List_No is NULL) select @List_No=1  insert into "
           "aHold(ComUnit_ID,List_No,Hold_No,Hold_Date,oBizType_ID,ClientType_ID,Client_ID2,RowNo,Material_"
           "ID,"
           "Hold_Num,Retail_Price,Out_Agio,UnitPrice,Row_Remark,Duty_Name,Sum_Amt,Input_Man,Input_Date, "
           "Remark,Hold_State,OutH_Num,Hold_Days,StorePos_ID)  values(" +
           unit + ",@List_No,@NewNo," + QuotedDate(slip.date) + "," + QuotedCodeOrZero(slip.bizTypeId) + "," +
           q(slip.clientTypeId) + "," + q(slip.clientId) + ",@RowNo," + q(line.goodsId) + "," +
           q(line.quantity) + "," + q(line.retailPrice) + "," + q(line.agio) + "," + q(line.unitPrice) + "," +
           q(line.rowRemark) + "," + q(slip.dutyName) + "," + q(total) + "," + q(slip.operatorName) + "," +
           q(slip.inputDate) + "," + q(slip.remark) + ",'N',0," + days(slip) + "," +
           QuotedCodeOrZero(slip.storeId) + ")";
}

// The row is found by List_No and unit alone. OutH_Num, Hold_State and Sum_Amt are left untouched.
QString BuildHoldUpdateSql(const HoldSlip& slip, const HoldLine& line) {
    return " update aHold set  Hold_Date=" + QuotedDate(slip.date) +
           ",oBizType_ID=" + QuotedCodeOrZero(slip.bizTypeId) + ",ClientType_ID=" + q(slip.clientTypeId) +
           ",Client_ID2=" + q(slip.clientId) + ",Material_ID=" + q(line.goodsId) +
           ",Hold_Num=" + q(line.quantity) + ",Retail_Price=" + q(line.retailPrice) +
           ",Out_Agio=" + q(line.agio) + ",UnitPrice=" + q(line.unitPrice) +
           ",Row_Remark=" + q(line.rowRemark) + ",Duty_Name=" + q(slip.dutyName) +
           ",Hold_Days=" + days(slip) + ",StorePos_ID=" + QuotedCodeOrZero(slip.storeId) +
           ",Remark=" + q(slip.remark) + "  where List_No = " + q(line.listNo.trimmed()) +
           " and ComUnit_ID=" + q(slip.unitId) + " " + TSQLLang.StmtSeparator;
}

// The states are tried in order. With no outbound memo row for the slip, the state is N. If any
// row has issued less than held, it is G. If any row has issued more than held, it is L. Otherwise
// it is E. A final check resets the state to N when the slip's issued total is 0. For example,
// rows of 5/5 and 3/0 give G.
QString BuildHoldStateSql(const HoldSlip& slip) {
    const QString w = ofSlip(slip);
    const auto setState = [&w](const char* state) {
        return QStringLiteral("  update aHold set Hold_State='") + state + "' where 1=1" + w;
    };
    return " if not exists (select * from aOutMemo where 1=1 " + w + ")" + setState("N") +
           " else if exists (select * from aHold where OutH_Num<Hold_Num" + w + ")" + setState("G") +
           " else if exists (select * from aHold where OutH_Num>Hold_Num" + w + ")" + setState("L") +
           " else" + setState("E") + " if (select sum(OutH_Num) from aHold where 1=1 " + w + ")=0" +
           setState("N");
}

QString BuildHoldTotalSql(const HoldSlip& slip) {
    // On Firebird, procedure mode 'E' stores the total. Elsewhere, only the row with RowNo 1
    // carries Sum_Amt.
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_AHold_STATE('E'," + q(slip.unitId) + ", " + q(slip.number.trimmed()) +
               ", " + q(totalText(slip)) + "); ";
    return " update aHold set Sum_Amt=" + q(totalText(slip)) + " where RowNo=1 " + ofSlip(slip);
}

QString BuildHoldShortageSql(const HoldSlip& slip, const QString& number, bool viewHold) {
    // A slip with no stocked goods produces no query, and CheckHoldSave then refuses nothing.
    const QString goods = goodsList(slip);
    if (goods.isEmpty())
        return {};
    const QString ofNumber = "Hold_No=" + q(number.trimmed());
    // Own_Num is what this slip still holds. Held_Num is what all open slips in the store still
    // hold, or only this slip when ViewHold is off. The first goods in the slip's row order with
    // stock minus Held_Num below -epsilon is returned. For example, stock 10, other slips 4 and
    // this slip 7 gives 10 - 11 = -1, so that goods is returned.
    const QString own = "case when " + ofNumber + " then Hold_Num-OutH_Num else 0 end";
    // Without ViewHold the other slips hold nothing.
    const QString held = viewHold ? QStringLiteral("Hold_Num-OutH_Num") : own;
    // Firebird would walk the whole goods index in its order to group; the
    // few rows of the slip's goods are sorted instead.
    const QString key = IsFirebird() ? QStringLiteral("Material_ID||''") : QStringLiteral("Material_ID");
    // The stock of each goods the slip holds is read by the goods index
    // inside the one statement: Firebird would run a grouping of the stock
    // joined to this one again for every goods.
    return "with h as (select " + key + " Goods_ID,sum(" + own + ") Own_Num,sum(" + held +
           ") Held_Num,min(case when " + ofNumber +
           " then RowNo end) Own_Row from aHold where Material_ID in (" + goods + ")" + holdFilters(slip) +
           " group by " + key + ") select " + TSQLLang.FirstRowsWord +
           " 1 h.Goods_ID from h where h.Own_Num>" + epsilon +
           " and (select coalesce(sum(In_Num-Out_Num),0) from aAuditor where Material_ID=h.Goods_ID" +
           stockFilters(slip) + ")-h.Held_Num<-" + epsilon + " order by h.Own_Row";
}

QString BuildHoldIssuedAboveSql(const QString& unitId, const QString& number) {
    // Returns the List_No of the first row, by RowNo, that has issued beyond its hold by more than
    // epsilon.
    return " select " + TSQLLang.FirstRowsWord + " 1 List_No from aHold where ComUnit_ID=" + q(unitId) +
           " and Hold_No=" + q(number.trimmed()) + " and OutH_Num-Hold_Num>" + epsilon + " order by RowNo ";
}

QString HoldStockShortText(int row, const QString& name, const QString& pattern) {
    return "第" + QString::number(row) + "行，" + name + " " + pattern + " 库存不足，请修改预留数量！";
}

QString HoldPartlyHeldText(const QString& held, const QString& name, const QString& pattern,
                           const QString& available) {
    return "已被预留[" + held + "]，" + name + " " + pattern + " 最多只能预留[" + available + "]";
}

QString HoldAllHeldText(const QString& name, const QString& pattern) {
    return name + " " + pattern + " 库中剩余已被全部预留！";
}

TDBVar::BillSaveRefusal CheckHoldSave(const HoldSlip& slip, const QString& number,
                                      TDBVar::BillSaveRunner& runner) {
    // The checks run in order: issued beyond the hold (modified slips only), then shortage, then
    // the figures for the message. The first failing read ends the check with the database error.
    TDBVar::BillSaveRefusal refusal;
    QString value;
    if (!slip.isNew) {
        if (!read(runner, BuildHoldIssuedAboveSql(slip.unitId, number), value, refusal))
            return refusal;
        if (!value.trimmed().isEmpty()) {
            const HoldLine* line =
                lineOf(slip, [&](const HoldLine& l) { return l.listNo.trimmed() == value.trimmed(); });
            // The warning puts the cursor on the matching line's quantity, or nowhere if no line
            // on the form has that List_No.
            return TDBVar::BillSaveRefusal(HoldIssuedAboveText, ui::BoxKind::Warning, quantityFocus(line));
        }
    }
    // ViewHold is compared to "Y" exactly, as Need_InAudit is.
    const bool viewHold = TSysPara.ViewHold == "Y";
    const QString shortage = BuildHoldShortageSql(slip, number, viewHold);
    if (shortage.isEmpty())
        return {};
    if (!read(runner, shortage, value, refusal))
        return refusal;
    const QString goodsId = value.trimmed();
    if (goodsId.isEmpty())
        return {};
    // The figures of the refusal, read only for the goods that fell short.
    const QString goods = " where Material_ID=" + q(goodsId);
    // When ViewHold is off, the other slips' figure is not read and stays empty.
    QString stock, own, others;
    if (!read(runner, " select sum(In_Num-Out_Num) from aAuditor" + goods + stockFilters(slip), stock,
              refusal) ||
        !read(runner,
              " select sum(Hold_Num-OutH_Num) from aHold" + goods + holdFilters(slip) +
                  " and Hold_No=" + q(number.trimmed()),
              own, refusal) ||
        (viewHold && !read(runner,
                           " select sum(Hold_Num-OutH_Num) from aHold" + goods + holdFilters(slip) +
                               " and Hold_No<>" + q(number.trimmed()),
                           others, refusal)))
        return refusal;
    const HoldLine* line = lineOf(slip, [&](const HoldLine& l) { return l.goodsId.trimmed() == goodsId; });
    const QString name = line ? line->goodsName : goodsId;
    const QString pattern = line ? line->goodsPattern : QString();
    const double onHand = TMVars::TextToFloat(stock);
    const double held = TMVars::TextToFloat(others);
    const double available = onHand - held;
    QString text;
    // In the order the checks before the save tell them.
    if (TMVars::TextToFloat(own) > onHand)
        text = HoldStockShortText(line ? line->row : 0, name, pattern);
    else if (available > 0)
        text = HoldPartlyHeldText(TMVars::FormatQuantityKeepZero(held), name, pattern,
                                  TMVars::FormatQuantityKeepZero(available));
    else
        text = HoldAllHeldText(name, pattern);
    return TDBVar::BillSaveRefusal(text, ui::BoxKind::Info, quantityFocus(line));
}

TDBVar::BillSaveRequest BuildHoldSaveRequest(const HoldSlip& slip, TDBVar::BillSaveRunner* runner) {
    TDBVar::BillSaveRequest request;
    request.unitId = slip.unitId;
    // The check copies the slip and keeps the runner pointer. Without a runner, each call builds a
    // runner on TMVars' connection.
    request.check = [slip, runner](const QString& number) {
        if (runner)
            return CheckHoldSave(slip, number, *runner);
        TDBVar::ConnectionBillSaveRunner shared(TMVars::state().Connection);
        return CheckHoldSave(slip, number, shared);
    };
    // A modified slip keeps its number, has no numbering statement, and its statements ignore the
    // number they are given.
    if (!slip.isNew) {
        request.modifyNumber = slip.number.trimmed();
        request.statements = [slip](const QString&) { return modifiedStatements(slip); };
        return request;
    }
    if (IsFirebird())
        request.numberStatement =
            BuildHoldProcedureSql(slip, slip.lines.value(0), QString(), q(totalText(slip)));
    else
        request.numberStatement = TDBVar::NextHoldNoSql(slip.date);
    request.statements = [slip](const QString& number) { return newStatements(slip, number); };
    return request;
}

} // namespace ahold
