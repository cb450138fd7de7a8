/*
 * Reads, checks and saves the opening rows of either tab, as SQL text and plain values. Each tab
 * is a static OpeningSide that names its table, columns and words, and every SQL builder takes
 * one, so one code path serves both receivables and payables. ReadOpeningRows runs the partners
 * query, then the openings query, and JoinOpeningRows merges them into one row per partner.
 * BuildOpeningSaveRequest turns the edited rows back into updates and inserts for
 * TDBVar::SaveBill. The guard against another workstation depends on the dialect: on SQL Server
 * the batch counts and rolls back by itself, while on Firebird a number read before the writes is
 * checked after them by the request's check.
 */
#include "finance/IniAmt/IniAmtSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

#include <QHash>

#include <memory>

namespace finance {

namespace {

QString quoted(const QString& value) {
    return db::quote(value);
}

// Money goes into the SQL as its toSqlText form, quoted like any other literal.
QString amount(Money value) {
    return quoted(value.toSqlText());
}

OpeningSide makeClientSide() {
    OpeningSide s;
    s.client = true;
    s.table = "aShouldGet";
    s.no = "GetOrder_ID";
    s.partner = "Get_ComName";
    s.due = "sGet_Amt";
    s.paid = "sReal_Amt";
    s.remark = "GetRemark";
    s.kind = "EarnType_ID";
    s.partnerTable = "aClient";
    s.partnerId = "Client_ID";
    s.partnerName = "Client_Name";
    s.partnerType = "ClientType_ID";
    s.titles = {QString(), "客户编号", "客户名称", "应收款", "实收款", "欠  款", "备　注", "序号"};
    s.widthKeys = {"iID", "iName", "iShould_Amt", "iReal_Amt", "iOwe_Amt", "iRow_Remark"};
    s.noPartners = "请先录入客户信息！";
    s.noPartnersOfType = "请先录入该类别的客户信息！";
    s.dueError = "应收金额录入错误！";
    s.paidError = "实收金额录入错误！";
    s.pickPartner = "请双击光标所在处选择客户！";
    s.duplicateWord = "客户重复，";
    return s;
}

OpeningSide makeSupplierSide() {
    OpeningSide s;
    s.client = false;
    s.table = "aSupplierPay";
    s.no = "ListNo";
    s.partner = "Supplier_Com";
    s.due = "sPay_Amt";
    s.paid = "pReal_Amt";
    s.remark = "SupRemark";
    s.kind = "PayType_ID";
    s.partnerTable = "cSupplierCom";
    s.partnerId = "SupplierCom_ID";
    s.partnerName = "SupplierCom_Name";
    s.partnerType = "SupplyType_ID";
    s.titles = {QString(), "供应商编号", "供应商名称", "应付款", "实付款", "欠  款", "备　注", "序号"};
    s.widthKeys = {"iID2", "iName2", "iShould_Amt2", "iReal_Amt2", "iOwe_Amt2", "iRow_Remark2"};
    s.noPartners = "请先录入供应商信息！";
    s.noPartnersOfType = "请先录入该类别的供应商信息！";
    s.dueError = "应付金额录入错误！";
    s.paidError = "实付金额录入错误！";
    s.pickPartner = "请双击光标所在处选择供应商！";
    s.duplicateWord = "供应商重复，";
    return s;
}

// A row counts only with a code that is not blank after trimming and a name that is not empty.
// Totals, duplicate checks and saves all skip the other rows, so blank grid lines never reach the
// database.
bool listed(const OpeningRow& row) {
    return !row.code.trimmed().isEmpty() && !row.name.isEmpty();
}

} // namespace

// The function-local static is built once on first use, so OpeningSave's default side pointer
// stays valid for the whole run.
const OpeningSide& ClientOpeningSide() {
    static const OpeningSide side = makeClientSide();
    return side;
}

const OpeningSide& SupplierOpeningSide() {
    static const OpeningSide side = makeSupplierSide();
    return side;
}

// The leading " and " and the spaces around it let this text be appended right after the unit
// filter in both query builders.
QString OpeningTypeCondition(const OpeningSide& side, const QString& typeId) {
    return " and " + side.partnerType + "=" + quoted(typeId) + " ";
}

// The condition is pasted after the unit filter as it stands, so it must begin with " and ".
// Ordering by id makes the grid follow the partner codes.
QString OpeningPartnersSql(const OpeningSide& side, const QString& unit, const QString& condition) {
    return "select a." + side.partnerId + ",a." + side.partnerName + " from " + side.partnerTable +
           " a where ComUnit_ID=" + quoted(unit) + " " + condition + " order by a." + side.partnerId + " ";
}

// With a condition, the openings are limited to the matching partners by a subquery; without one,
// all of the unit's rows whose kind column is 0 are read. Ordering by number makes the
// lowest-numbered row a partner's saved row in JoinOpeningRows.
QString OpeningRowsSql(const OpeningSide& side, const QString& unit, const QString& condition) {
    const QString partners = condition.trimmed().isEmpty()
                                 ? QString()
                                 : " and " + side.partner + " in (select a." + side.partnerId + " from " +
                                       side.partnerTable + " a where a.ComUnit_ID=" + quoted(unit) + " " +
                                       condition + ")";
    return "select " + side.no + "," + side.partner + ",cast(" + side.due + " as numeric(18,4)),cast(" +
           side.paid + " as numeric(18,4))," + side.remark + " from " + side.table +
           " where ComUnit_ID=" + quoted(unit) + " and " + side.kind + "=0" + partners + " order by " +
           side.no;
}

// Partners are indexed by trimmed code. Each opening row is matched on its column 1 and skipped
// when no partner has that code. The first match sets savedNo and the remark, later matches go to
// furtherNos, and due and paid add up over all of them. Example: rows 5 (100/40) and 9 (20/0) give
// savedNo 5, furtherNos [9], due 120, paid 40. If two partners share a code, the later one takes
// the openings.
QList<OpeningRow> JoinOpeningRows(const QList<QStringList>& partners, const QList<QStringList>& openings) {
    QList<OpeningRow> rows;
    QHash<QString, int> byCode;
    for (const QStringList& p : partners) {
        OpeningRow row;
        row.code = p.value(0).trimmed();
        row.name = p.value(1).trimmed();
        byCode.insert(row.code, int(rows.size()));
        rows << row;
    }
    for (const QStringList& o : openings) {
        const auto it = byCode.constFind(o.value(1).trimmed());
        if (it == byCode.constEnd())
            continue;
        OpeningRow& row = rows[*it];
        const int no = o.value(0).trimmed().toInt();
        if (row.saved()) {
            row.furtherNos << no;
        } else {
            row.savedNo = no;
            row.remark = o.value(4).trimmed();
        }
        row.due += Money::fromText(o.value(2));
        row.paid += Money::fromText(o.value(3));
    }
    return rows;
}

// An empty reader falls back to the shared connection. The openings query runs only after the
// partners query succeeds, and failedSql names whichever statement failed.
std::optional<QList<OpeningRow>> ReadOpeningRows(const OpeningSide& side, const QString& unit,
                                                 const QString& condition, const SettlementReader& reader,
                                                 QString* failedSql, QString* error) {
    const SettlementReader read = reader ? reader : ConnectionReader();
    const auto readOrTell = [&](const QString& sql) {
        auto rows = read(sql, error);
        if (!rows && failedSql)
            *failedSql = sql;
        return rows;
    };
    const auto partners = readOrTell(OpeningPartnersSql(side, unit, condition));
    if (!partners)
        return std::nullopt;
    const auto openings = readOrTell(OpeningRowsSql(side, unit, condition));
    if (!openings)
        return std::nullopt;
    return JoinOpeningRows(*partners, *openings);
}

// owed is taken once from the sums: due 120 and paid 40 give 80.
OpeningTotals OpeningTotalsOf(const QList<OpeningRow>& rows) {
    OpeningTotals totals;
    for (const OpeningRow& row : rows) {
        if (!listed(row))
            continue;
        totals.due += row.due;
        totals.paid += row.paid;
    }
    totals.owed = totals.due - totals.paid;
    return totals;
}

// Only the earlier row of a pair must be listed. Numbers start at 1, so three listed rows with one
// code give (1,2), (1,3) and (2,3).
QList<OpeningDuplicate> OpeningDuplicates(const QList<OpeningRow>& rows) {
    QList<OpeningDuplicate> pairs;
    for (int i = 0; i < rows.size(); ++i) {
        if (!listed(rows[i]))
            continue;
        for (int j = i + 1; j < rows.size(); ++j)
            if (rows[j].code.trimmed() == rows[i].code.trimmed())
                pairs << OpeningDuplicate{i + 1, j + 1};
    }
    return pairs;
}

// The question breaks its line with "\r\n" between the pair of rows and the name.
QString OpeningDuplicateQuestion(const OpeningSide& side, const OpeningDuplicate& pair, const QString& name) {
    return "第" + QString::number(pair.first) + "行和" + QString::number(pair.second) + "行的" +
           side.duplicateWord + "\r\n" + "均为" + name + "，继续吗？";
}

namespace {

// Each update ends with the current dialect's statement separator.
QString terminator() {
    return TSQLLang.StmtSeparator;
}

// Writes the given amounts and remark to row `no` of the unit, and sets its partner to the row's
// trimmed code and its handler to the save's handler.
QString updateSql(const OpeningSave& save, const OpeningRow& row, int no, Money due, Money paid,
                  const QString& remark) {
    const OpeningSide& s = *save.side;
    const QString unit = quoted(save.unit);
    if (s.client)
        return " update aShouldGet set sGet_Amt = " + amount(due) + ",GetRemark = " + quoted(remark) +
               ",Get_ComName = " + quoted(row.code.trimmed()) + ",sReal_Amt=" + amount(paid) +
               ",HandleMan = " + quoted(save.handler) + " where ComUnit_ID=" + unit +
               " and GetOrder_ID=" + QString::number(no) + terminator();
    return " update aSupplierPay set sPay_Amt = " + amount(due) + ",pReal_Amt=" + amount(paid) +
           ",SupRemark = " + quoted(remark) + ",Supplier_Com = " + quoted(row.code.trimmed()) +
           ",HandleMan = " + quoted(save.handler) + " where ListNo =" + quoted(QString::number(no)) +
           " and ComUnit_ID=" + unit + " " + terminator();
}

// On Firebird a stored procedure does the insert in mode 'A'. On SQL Server the number is the
// unit's maximum plus 1, or 1 for a unit with no rows, kept in @List_No, which only the batch
// header of OpeningSaveStatements declares.
QString insertSql(const OpeningSave& save, const OpeningRow& row) {
    const OpeningSide& s = *save.side;
    const QString unit = quoted(save.unit);
    const QString code = quoted(row.code.trimmed());
    const QString handler = quoted(save.handler);
    const QString op = quoted(save.operatorName);
    const QString work = quoted(save.workDate);
    const QString entry = quoted(save.entryDate);
    if (IsFirebird()) {
        if (s.client)
            return " EXECUTE PROCEDURE P_ASHOULDGET('A', " + unit + ", 0, " + code + ", ''," + work + ", " +
                   amount(row.due) + "," + quoted(row.remark) + ",0, " + amount(row.paid) + "," + handler +
                   "," + op + "," + entry + ",'-1', 0, '', -1,'');";
        return " EXECUTE PROCEDURE P_aSupplierPay('A', " + unit + ", 0," + code + ",''," + work + "," +
               amount(row.due) + "," + quoted(row.remark) + ", 0," + handler + "," + amount(row.paid) + "," +
               op + ", " + entry + ", '-1', 0, '', -1);";
    }
    if (s.client)
        return " select @List_No=max(GetOrder_ID)+1 from aShouldGet where ComUnit_ID=" + unit +
               "  if (@List_No is NULL) select @List_No=1  insert into aShouldGet(ComUnit_ID,GetOrder_ID,"
               "Get_ComName,GetCheQue_No,sGet_Date,sGet_Amt,GetRemark,EarnType_ID,sReal_Amt,HandleMan,"
               "Input_Man,Input_Date,OutListNo,RidMark,Rid_Amt,Cs_Seller)  values(" +
               unit + ",@List_No," + code + ",''," + work + "," + amount(row.due) + "," + quoted(row.remark) +
               ",0," + amount(row.paid) + "," + handler + "," + op + "," + entry + ",'-1','',0,'')";
    return " select @List_No=max(ListNo)+1 from aSupplierPay where ComUnit_ID=" + unit +
           "  if (@List_No is NULL) select @List_No=1  insert into aSupplierPay(ComUnit_ID,ListNo,"
           "Supplier_Com,CheQue_No,sPay_Date,sPay_Amt,SupRemark,PayType_ID,HandleMan,pReal_Amt,Input_Man,"
           "Input_Date,InListNo)  values(" +
           unit + ",@List_No," + code + ",''," + work + "," + amount(row.due) + "," + quoted(row.remark) +
           ",0," + handler + "," + amount(row.paid) + "," + op + "," + entry + ",'-1')";
}

} // namespace

// `before` is pasted in unquoted, so it may be a number or a batch variable. Example: with before
// 40, a partner with rows 38 and 41 counts 1.
QString OpeningTwiceSql(const OpeningSide& side, const QString& unit, const QString& before) {
    return "select count(*) from (select " + side.partner + " from " + side.table +
           " where ComUnit_ID=" + quoted(unit) + " and " + side.kind + "=0 group by " + side.partner +
           " having count(*)>1 and max(" + side.no + ")>" + before + ") t";
}

// Inserts come before updates. A partner's further rows are written with zero amounts but keep the
// remark, so its whole sum lives in its saved row.
QStringList OpeningSaveStatements(const OpeningSave& save) {
    const OpeningSide& s = *save.side;
    QStringList inserts, updates;
    for (const OpeningRow& row : save.rows) {
        if (!listed(row))
            continue;
        if (!row.saved()) {
            inserts << insertSql(save, row);
            continue;
        }
        updates << updateSql(save, row, row.savedNo, row.due, row.paid, row.remark);
        for (int no : row.furtherNos)
            updates << updateSql(save, row, no, Money(), Money(), row.remark);
    }
    // Without inserts no partner can get a second row, so no guard is added.
    if (IsFirebird() || inserts.isEmpty())
        return inserts + updates;
    // The rows there are before this save's inserts, counted under the
    // unit's lock: a partner with two rows, one above them, was given its
    // row meanwhile by another workstation.
    QStringList sql;
    // Declares @List_No for every insert and records the unit's highest number before any of them
    // run.
    sql << " declare @List_No int  declare @OpeningBefore int  select @OpeningBefore=coalesce(max(" + s.no +
               "),0) from " + s.table + " where ComUnit_ID=" + quoted(save.unit) + " ";
    sql << inserts << updates;
    // Ends the batch with a rollback and an error carrying OpeningChangedText, the same text the
    // request lists in batchRefusals.
    sql << " if (" + OpeningTwiceSql(s, save.unit, "@OpeningBefore") + ")>0 begin rollback tran raiserror(N" +
               quoted(OpeningChangedText) + ",16,1) return end ";
    return sql;
}

namespace {

// Shared through a shared_ptr: the statements lambda fills it, and the check lambda reads it after
// the writes.
struct OpeningPlan {
    QString before;
    QString readError;
};

} // namespace

// The save is copied into a shared_ptr so both lambdas can outlive the caller's value. `inserts`
// follows the same rule OpeningSaveStatements uses to pick inserts.
TDBVar::BillSaveRequest BuildOpeningSaveRequest(const OpeningSave& save, const SettlementReader& reader) {
    auto kept = std::make_shared<OpeningSave>(save);
    auto plan = std::make_shared<OpeningPlan>();
    const SettlementReader read = reader ? reader : ConnectionReader();
    bool inserts = false;
    for (const OpeningRow& row : save.rows)
        inserts = inserts || (listed(row) && !row.saved());
    TDBVar::BillSaveRequest request;
    request.unitId = save.unit;
    request.batchRefusals = {OpeningChangedText};
    // Firebird counts the rows there are under the lock, before the writes.
    request.statements = [kept, plan, read, inserts](const QString&) {
        *plan = OpeningPlan();
        if (IsFirebird() && inserts) {
            const auto before =
                ReadOneValue(read,
                             "select coalesce(max(" + kept->side->no + "),0) from " + kept->side->table +
                                 " where ComUnit_ID=" + quoted(kept->unit),
                             plan->readError);
            // A failed read yields no statements; readError keeps the message for the check to
            // report.
            if (!before)
                return QStringList();
            // The value read is re-rendered as a plain integer before it is pasted into
            // OpeningTwiceSql.
            plan->before = QString::number(before->trimmed().toLongLong());
        }
        return OpeningSaveStatements(*kept);
    };
    // SQL Server's batch refuses by itself.
    if (!inserts || !IsFirebird())
        return request;
    // An earlier read error wins over the count. A positive count refuses with OpeningChangedText,
    // and a default refusal lets the save stand.
    request.check = [kept, plan, read](const QString&) {
        if (!plan->readError.isEmpty())
            return TDBVar::BillSaveRefusal(plan->readError, ui::BoxKind::Error);
        QString error;
        const auto twice = ReadOneValue(read, OpeningTwiceSql(*kept->side, kept->unit, plan->before), error);
        if (!twice)
            return TDBVar::BillSaveRefusal(error, ui::BoxKind::Error);
        if (twice->toInt() > 0)
            return TDBVar::BillSaveRefusal(OpeningChangedText);
        return TDBVar::BillSaveRefusal{};
    };
    return request;
}

// Always uses the default reader, that is the shared connection.
bool SaveOpening(const OpeningSave& save, TDBVar::BillSaveRefusal* refusal) {
    return TDBVar::SaveBill(BuildOpeningSaveRequest(save), refusal);
}

} // namespace finance
