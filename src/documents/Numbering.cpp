/*
 * Builds the SQL that draws the next number for each document kind and master-data id of the
 * current unit. On Firebird each kind calls its stored procedure with the unit and the date, and
 * the procedure returns the number. On SQL Server each kind becomes a fragment of a batch. The
 * fragment declares a variable and takes the highest all-digit trailing counter, plus one, over
 * the matching rows, under a lock hint. It then refuses a counter past its width and stores either
 * the first number or the stem with the padded counter, usually selecting the result at the end.
 * ReadCompanyNumberFormats must run first, because the formatted kinds read their prefixes and
 * formats from TCompanyInfor.
 */
#include "documents/Numbering.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/DateHelpers.h"
#include "documents/State.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QStringList>

namespace TDBVar {

namespace {

// Every reader but the outbound one (which takes the whole table) holds the
// range it read to the end of the save, so two workstations never compute
// the same number.
const QString heldRange = QStringLiteral(" with(UPDLOCK,HOLDLOCK)");

// The unit is read from the shared state at each call, so every fragment is scoped to the unit
// current when it is built.
QString unit() {
    return state().CurComUnit_ID;
}

// Each argument is quoted and the arguments are joined by commas. For example, ("P_GetMaxNo_In",
// {u, d}) gives " select * from P_GetMaxNo_In('u','d') ".
QString firebirdNumberText(const QString& procedure, const QStringList& arguments) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << db::quote(argument);
    return " select * from " + procedure + "(" + quoted.join(',') + ") ";
}

// Only all-digit counters count: a stray number would break the sequence or
// fail the conversion of the whole save.
QString digitCounter(const QString& column, int width) {
    // The SQL Server pattern '%[^0-9]%' matches any non-digit, so rows whose last width characters
    // hold one are skipped. With width 3, a counter of "0A1" is skipped.
    return " and right(" + column + "," + QString::number(width) + ") not like '%[^0-9]%'";
}

// A counter past its width refuses the save instead of handing out a number
// that is longer than its kind's and that the next save would not count. A
// number too long for its variable reads as "*".
QString counterOverflow(const QString& variable, int width) {
    // raiserror at severity 16 returns the error to the client. The rollback runs only when a
    // transaction is open, and return stops the rest of the batch.
    return " if (len(" + variable + ")>" + QString::number(width) + " or " + variable +
           "='*') begin raiserror(N'" + NumbersUsedUpText +
           "',16,1) if (@@trancount>0) rollback tran return end";
}

// declaration + max(counter)+1 over the rows + overflow + first or next.
struct Counter {
    QString declaration; // "declare @NewNo varchar(11)", with its leading blank where it has one
    QString variable;
    QString column;
    int width = 0;
    QString rows;  // " from … where …", ending where the digit test follows
    QString first; // SQL expression of the first number
    QString stem;  // SQL expression the padded counter follows
    // False when the fragment sits inside a larger batch that reads the variable itself instead of
    // taking a selected row.
    bool closingSelect = true;
};

// Worked example with width 3: the highest counter "007" plus 1 gives the number 8, stored as "8".
// REPLICATE pads it to "008" after the stem. With no matching rows max gives NULL and the first
// number is used. A highest counter of "999" gives 1000, whose length 4 trips the overflow check.
QString counterText(const Counter& c) {
    const QString width = QString::number(c.width);
    const QString& v = c.variable;
    QString text = c.declaration + " select " + v + "=max(right(" + c.column + "," + width + "))+1" + c.rows +
                   digitCounter(c.column, c.width) + counterOverflow(v, c.width) + " if (" + v +
                   " is NULL) select " + v + "=" + c.first + " else select " + v + "=" + c.stem +
                   "+REPLICATE(0," + width + "-len(" + v + "))+convert(varchar," + v + ") ";
    if (c.closingSelect)
        text += "select " + v + " ";
    return text;
}

// One formatted kind: where its numbers live, the unit's prefix and format, and how its fragment
// fits into a batch. By default it has a held range, the variable @NewNo, a declaration and a
// closing select.
struct Formatted {
    QString table;
    QString column;
    QString prefix;
    QString format;
    QString unitId;
    QString hint = heldRange;
    QString variable = QStringLiteral("@NewNo");
    bool closingSelect = true;
    // A later bill's counter reuses the variable the first one declared.
    bool declared = true;
};

// prefix + date part + counter, counted over the numbers of that length.
QString stemCounterText(const Formatted& k, const QString& datePart, int width, int length,
                        const QString& firstCounter) {
    // The variable is sized to exactly the full number length. Only rows of that exact length with
    // the same prefix and date part count, so numbers of another format or day do not count.
    const QString total = QString::number(length);
    Counter c;
    if (k.declared)
        c.declaration = "declare " + k.variable + " varchar(" + total + ")";
    c.variable = k.variable;
    c.column = k.column;
    c.width = width;
    c.rows = " from " + k.table + k.hint + " where " + k.column + " like " +
             db::quote(k.prefix + datePart + "%") + " and len(" + k.column + ")=" + total +
             " and ComUnit_ID = " + db::quote(k.unitId);
    c.first = db::quote(k.prefix) + "+" + db::quote(datePart) + "+" + db::quote(firstCounter) + " ";
    c.stem = db::quote(k.prefix) + "+" + db::quote(datePart) + " ";
    c.closingSelect = k.closingSelect;
    return counterText(c);
}

QString formattedText(const Formatted& k, const QDate& date) {
    // The separator only decides whether a "-" follows the date part, wherever the "-" appears in
    // the format.
    const QString separator = k.format.contains('-') ? QStringLiteral("-") : QString();
    const bool dayForm = k.format.contains(QLatin1String("YYMMDD"));
    const QString datePart = date.toString(dayForm ? "yyMMdd" : "yyMM") + separator;
    // Both forms have nine characters after the prefix and separator: yyMMdd plus 3 counter
    // digits, or yyMM plus 5. For example, prefix "AB" with a format containing "YYMMDD" and "-"
    // gives length 12 and the first number "AB" + yyMMdd + "-001".
    return stemCounterText(k, datePart, dayForm ? 3 : 5, int(k.prefix.size() + separator.size()) + 9,
                           dayForm ? "001" : "00001");
}

QString dateText(const QDate& date) {
    return TMVars::DateToText(date);
}

// The per-kind rule on the current unit, or its procedure on Firebird.
QString unitKind(const QString& procedure, const QDate& date, Formatted kind) {
    // The kind is taken by value, so setting the unit here does not touch the caller's copy.
    if (IsFirebird())
        return firebirdNumberText(procedure, {unit(), dateText(date)});
    kind.unitId = unit();
    return formattedText(kind, date);
}

// Each format column: the prefix before the first ";", the format after it;
// an empty or ";" column gives no prefix and the kind's default format.
void splitFormat(const QString& column, const QString& defaultFormat, QString& prefix, QString& format) {
    // Examples: "AB;YYMM00001" gives prefix "AB" and format "YYMM00001". "YYMMDD001" gives no
    // prefix and the whole text as the format. "AB;" gives prefix "AB" and an empty format, which
    // formattedText then treats as the month form with no separator.
    const QString text = column.trimmed();
    if (text.isEmpty() || text == ";") {
        prefix.clear();
        format = defaultFormat;
        return;
    }
    const qsizetype separator = text.indexOf(';');
    prefix = separator < 0 ? QString() : text.left(separator);
    format = separator < 0 ? text : text.mid(separator + 1);
}

// The repair kinds whose numbers ignore the unit's format: a date part, "-"
// and a counter, counted over the unit's repair orders of those client types.
QString repairGroupText(const QString& typeWord, const QString& datePart, int width) {
    // The rows are filtered only by unit, client type and date part, not by length. The digit test
    // on the last width characters keeps the conversion valid. With width 4 the first number is
    // datePart + "-0001".
    Counter c;
    c.declaration = " declare @NewNo varchar(15)";
    c.variable = "@NewNo";
    c.column = "Fix_No";
    c.width = width;
    c.rows = " from V_bCarFix" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and ClientType_Name like " + db::quote("%" + typeWord + "%") + " and Fix_No like " +
             db::quote(datePart + "%");
    c.first = db::quote(datePart + "-" + QString(width - 1, '0') + "1");
    c.stem = db::quote(datePart + "-");
    return counterText(c);
}

} // namespace

void ReadCompanyNumberFormats() {
    // Reuses the shared second dataset, creating it on first use.
    auto& shared = TMVars::state().SharedQuery2;
    if (!shared)
        shared = std::make_shared<db::Dataset>();
    db::Dataset& query = *shared;
    TMVars::OpenQuery(query, " select * from cComUnit where ComUnit_ID=" + db::quote(unit()) + " ");
    query.first();
    // A missing row (or a failed read) reads every column as empty.
    const auto column = [&](const char* name) { return query.isOpen() ? query.text(name) : QString(); };
    // Besides the number formats, this fills the unit's name and member-card prefix, which
    // NextMemberCardNoSql reads.
    state().CurComUnit_Name = column("ComUnit_Name").trimmed();
    state().LeaguerCard_Pre = column("LeaguerCard_Pre").trimmed();
    TCompanyInforRecord& c = TCompanyInfor;
    // Each kind gets its own default when its column is empty. The date-counter kinds default to
    // "YYMMDD001" and the month-counter kinds to "YYMM00001".
    splitFormat(column("Fix_Fmt"), "YYMMDD001", c.FixPre, c.FixFmt);
    splitFormat(column("InWare_Fmt"), "YYMMDD001", c.InWarePre, c.InWareFmt);
    splitFormat(column("OutBase_Fmt"), "YYMM00001", c.OutBasePre, c.OutBaseFmt);
    splitFormat(column("InDent_Fmt"), "YYMMDD001", c.InDentPre, c.InDentFmt);
    splitFormat(column("Price_Fmt"), "YYMM00001", c.PricePre, c.PriceFmt);
    splitFormat(column("Hold_Fmt"), "YYMM00001", c.HoldPre, c.HoldFmt);
    splitFormat(column("Pact_Fmt"), "YYMM00001", c.PactPre, c.PactFmt);
    splitFormat(column("Chk_Fmt"), "YYMMDD001", c.ChkPre, c.ChkFmt);
}

QString NextOutBaseNoSql(const QDate& billDate) {
    Formatted kind{"aOutMemo", "OutBase_No", TCompanyInfor.OutBasePre, TCompanyInfor.OutBaseFmt, {}};
    // TABLOCKX takes an exclusive lock on the whole table for the transaction, instead of the held
    // range the other kinds use.
    kind.hint = " with(TABLOCKX)";
    return unitKind("P_GetMaxNo_Out", billDate, kind);
}

QString NextInWareNoSql(const QString& unitId, bool closingSelect, const QDate& billDate,
                        NumberFragment fragment) {
    // The Firebird call passes the current unit, not unitId.
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_In", {unit(), dateText(billDate)});
    Formatted kind{"aAuditor", "InWare_No", TCompanyInfor.InWarePre, TCompanyInfor.InWareFmt, unitId};
    // Only a Whole fragment declares @NewNo. Any other fragment reuses the variable an earlier
    // bill of the same batch declared, and so never closes with a select.
    kind.declared = fragment == NumberFragment::Whole;
    kind.closingSelect = closingSelect && kind.declared;
    return formattedText(kind, billDate);
}

QString NextLinkedInWareNoSql(const QString& unitId, const QDate& billDate) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_In", {unit(), dateText(billDate)});
    Formatted kind{"aAuditor", "InWare_No", TCompanyInfor.InWarePre, TCompanyInfor.InWareFmt, unitId};
    // A variable of its own lets this number be drawn in the same batch as an @NewNo that another
    // bill already holds.
    kind.variable = "@NewNoI";
    return formattedText(kind, billDate);
}

// Builds the SQL Server fragment only. It neither declares the caller's variable nor selects it,
// so the caller must declare the variable first and read it afterwards.
QString NextInWareNoIntoSql(const QString& unitId, const QDate& billDate, const QString& variable) {
    Formatted kind{"aAuditor", "InWare_No", TCompanyInfor.InWarePre, TCompanyInfor.InWareFmt, unitId};
    kind.variable = variable;
    kind.declared = false;
    kind.closingSelect = false;
    return formattedText(kind, billDate);
}

QString NextPactNoSql(const QDate& billDate) {
    return unitKind("P_GetMaxNo_Pact", billDate,
                    {"aPact", "Pact_No", TCompanyInfor.PactPre, TCompanyInfor.PactFmt, {}});
}

// Gives no value unless client-specific contract numbers are on and a client is given. A client
// without a contract prefix gets the information box and no value.
std::optional<QString> NextClientPactNoSql(const QString& clientId, const QDate& billDate) {
    if (TSysPara.PactFmtClient != "Y" || clientId.trimmed().isEmpty())
        return std::nullopt;
    const QString prefix =
        TMVars::QueryScalarText("select Pact_Prefix from aClient where ComUnit_ID =" + db::quote(unit()) +
                                " and Client_ID=" + db::quote(clientId) + " ");
    if (prefix.isEmpty()) {
        TMVars::ShowInfo(QStringLiteral("请先设置该客户（需方）的合同前缀！") + "\r\n" +
                         QStringLiteral("操作提示：修改该客户，填写合同前缀！"));
        return std::nullopt;
    }
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_PactClient", {unit(), dateText(billDate), clientId});
    const Formatted kind{"aPact", "Pact_No", prefix, {}, unit()};
    // The number is the client's prefix, a two-digit year and a 4-digit counter, counted over the
    // year. For prefix "KH" the length is 8 and the first number is "KH" + yy + "0001".
    return stemCounterText(kind, billDate.toString("yy"), 4, int(prefix.size()) + 6, "0001");
}

QString NextHoldNoSql(const QDate& billDate) {
    return unitKind("P_GetMaxNo_Hold", billDate,
                    {"aHold", "Hold_No", TCompanyInfor.HoldPre, TCompanyInfor.HoldFmt, {}});
}

QString NextPriceNoSql(const QDate& billDate) {
    return unitKind("P_GetMaxNo_Price", billDate,
                    {"aOutPrice", "Price_No", TCompanyInfor.PricePre, TCompanyInfor.PriceFmt, {}});
}

QString NextChkNoSql(const QDate& billDate) {
    return unitKind("P_GetMaxNo_Chk", billDate,
                    {"aCheck", "Chk_No", TCompanyInfor.ChkPre, TCompanyInfor.ChkFmt, {}});
}

QString NextReceiptNoSql(const QDate& billDate) {
    // Receipts take the indent prefix, copied into ReceiptPre before the kind is built. The format
    // stays ReceiptFmt.
    TCompanyInfor.ReceiptPre = TCompanyInfor.InDentPre;
    return unitKind("P_GetMaxNo_Receipt", billDate,
                    {"aReceipt", "Receipt_No", TCompanyInfor.ReceiptPre, TCompanyInfor.ReceiptFmt, {}});
}

QString NextInDentNoSql(const QDate& billDate) {
    return unitKind("P_GETMAXNO_INDENT", billDate,
                    {"aInDent", "InDent_No", TCompanyInfor.InDentPre, TCompanyInfor.InDentFmt, {}});
}

QString NextFixNoSql(const QString& clientTypeName, const QDate& billDate) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_Fix", {unit(), dateText(billDate), clientTypeName});
    // The tests run in order and the first match wins. A "租赁" client type numbers by "租" and yyMM
    // with 4 counter digits. A "大车" type, while BigFixNo is "Y", numbers by the two-digit year
    // with 6 digits.
    if (clientTypeName.contains(QStringLiteral("租赁")))
        return repairGroupText(QStringLiteral("租赁"), QStringLiteral("租") + billDate.toString("yyMM"), 4);
    if (TSysPara.BigFixNo == "Y" && clientTypeName.contains(QStringLiteral("大车")))
        return repairGroupText(QStringLiteral("大车"), billDate.toString("yy"), 6);
    // With ClientFixNo "Y" the prefix is the client type's abbreviation, read from cClientType; a
    // failed read gives an empty prefix. Otherwise the prefix is the unit's repair prefix.
    const QString prefix = TSysPara.ClientFixNo == "Y"
                               ? TMVars::QueryScalarText("select ClientType_CAbbr from cClientType where "
                                                         "ClientType_Name=" +
                                                         db::quote(clientTypeName) + " ")
                               : TCompanyInfor.FixPre;
    return formattedText({"bCarFix", "Fix_No", prefix, TCompanyInfor.FixFmt, unit()}, billDate);
}

QString NextFixYearNoSql(const QDate& billDate) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_YearFix", {unit(), dateText(billDate)});
    // Year repair numbers are yy + "-" + 6 digits, counted per unit over the year, with their own
    // variable @YearNo.
    const QString year = billDate.toString("yy");
    Counter c;
    c.declaration = " declare @YearNo varchar(15)";
    c.variable = "@YearNo";
    c.column = "FixYear_No";
    c.width = 6;
    c.rows = " from bCarFix" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and FixYear_No like " + db::quote(year + "%");
    c.first = db::quote(year + "-000001");
    c.stem = db::quote(year + "-");
    return counterText(c);
}

QString NextCareNoSql(const QDate& billDate) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_MediCare", {unit(), dateText(billDate)});
    // The four-digit year plus "-" and 3 digits fills varchar(8) exactly, so the 1000th number of
    // a year is refused.
    const QString year = billDate.toString("yyyy");
    Counter c;
    c.declaration = " declare @NewNo varchar(8)";
    c.variable = "@NewNo";
    c.column = "Care_No";
    c.width = 3;
    c.rows = " from gMediCare" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and Care_No like " + db::quote(year + "%");
    c.first = db::quote(year + "-001");
    c.stem = db::quote(year + "-");
    return counterText(c);
}

// The id is the client type id followed by a 6-digit counter. Two fixed ids and any id of 6
// characters or fewer are left out of the count.
QString NextClientIdSql(const QString& clientTypeId, bool closingSelect) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_Client", {unit(), clientTypeId});
    Counter c;
    c.declaration = " declare @NewNo varchar(12)";
    c.variable = "@NewNo";
    c.column = "Client_ID";
    c.width = 6;
    c.rows = " from aClient" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and ClientType_ID=" + db::quote(clientTypeId) +
             " and Client_ID<>'gr001' and Client_ID<>'matebad001' and len(Client_ID)>6";
    c.first = db::quote(clientTypeId) + "+'000001' ";
    c.stem = db::quote(clientTypeId);
    c.closingSelect = closingSelect;
    return counterText(c);
}

QString NextMemberCardNoSql(const QString& cardTypeId, const QString& clientTypeId) {
    // CardTypePre "Y" puts the card type between the unit's card prefix and the counter, and "C"
    // puts the client type there. Any other value puts nothing there.
    const QString middle = TSysPara.CardTypePre == "Y"   ? cardTypeId
                           : TSysPara.CardTypePre == "C" ? clientTypeId
                                                         : QString();
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_Card", {unit(), middle});
    const QString prefix = state().LeaguerCard_Pre + middle;
    Counter c;
    c.declaration = " declare @CardNo varchar(20)";
    c.variable = "@CardNo";
    c.column = "Leaguer_Card";
    c.width = 6;
    c.rows = " from aClient" + heldRange + " where Leaguer_Card like " + db::quote(prefix + "%") +
             " and ComUnit_ID=" + db::quote(unit()) + " and len(Leaguer_Card)>=6";
    c.first = db::quote(prefix) + "+'000001' ";
    c.stem = db::quote(prefix);
    return counterText(c);
}

// Supplier ids are counted only over level '03' suppliers, so the stem is always '03' and the
// first id is "0300001".
QString NextSupplierIdSql(bool closingSelect) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_Supply", {unit()});
    Counter c;
    c.declaration = " declare @NewNo varchar(12)";
    c.variable = "@NewNo";
    c.column = "SupplierCom_ID";
    c.width = 5;
    c.rows = " from cSupplierCom" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and Supplier_Level='03' and len(SupplierCom_ID)>5";
    c.first = "'03'+'00001' ";
    c.stem = "'03'";
    c.closingSelect = closingSelect;
    return counterText(c);
}

// The stem joins the supply type and the province, and a 3-digit counter follows, counted over
// that pair.
QString NextSupplierSelfNoSql(const QString& supplyTypeId, const QString& provinceId, bool closingSelect) {
    if (IsFirebird())
        return firebirdNumberText("P_GetMaxNo_SelfSupply", {unit(), supplyTypeId, provinceId});
    Counter c;
    c.declaration = " declare @SelfNo varchar(12)";
    c.variable = "@SelfNo";
    c.column = "SupplySelf_ID";
    c.width = 3;
    c.rows = " from cSupplierCom" + heldRange + " where ComUnit_ID = " + db::quote(unit()) +
             " and SupplyType_ID=" + db::quote(supplyTypeId) + " and Province_ID=" + db::quote(provinceId) +
             " and len(SupplySelf_ID)>3";
    c.first = db::quote(supplyTypeId + provinceId + "001");
    c.stem = db::quote(supplyTypeId + provinceId);
    c.closingSelect = closingSelect;
    return counterText(c);
}

// Built for SQL Server on either engine. It has no unit filter, and the counter starts at "010001"
// after the prefix, not at "000001".
QString NextMaterialIdSql(const QString& prefix) {
    Counter c;
    c.declaration = "declare @MateID varchar(15)";
    c.variable = "@MateID";
    c.column = "Material_ID";
    c.width = 6;
    c.rows = " from aMaterial" + heldRange + " where Material_ID like " + db::quote(prefix + "%") +
             " and len(Material_ID)=" + QString::number(prefix.size() + 6);
    c.first = db::quote(prefix + "010001");
    c.stem = db::quote(prefix);
    return counterText(c);
}

// A plain integer: the highest Color_ID plus one, or 1 for an empty table. There is no padding or
// width check.
QString NextColorIdSql() {
    return "declare @MateID int select @MateID=max(Color_ID)+1 from cColor" + heldRange +
           "  if (@MateID is NULL) select @MateID=1 select @MateID ";
}

// A two-character code from "01" to "99". The highest code 99 plus one gives 100, which does not
// fit varchar(2) and reads as "*", so the overflow check refuses the save.
QString NextMaterialUnitIdSql() {
    return "declare @MateID varchar(2) select @MateID=max(MaterialUnit_ID)+1 from cMaterialUnit" + heldRange +
           " where MaterialUnit_ID not like '%[^0-9]%'" + counterOverflow("@MateID", 2) +
           "  if (@MateID is NULL) select @MateID='01'  else "
           "select @MateID=REPLICATE(0,2-len(@MateID))+convert(varchar,@MateID) select @MateID ";
}

} // namespace TDBVar
