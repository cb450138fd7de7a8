/*
 * Builds the SQL text that the client entry runs against aClient. The count queries check whether
 * a card number, contract prefix or client name is already taken, and the card helpers find the
 * highest card with a given base and work out the next six-digit counter. A new client is saved
 * either as an insert batch that relies on caller-supplied statements setting @NewNo and @CardNo,
 * or as one call of P_ACLIENT. A modify produces one batch that rewrites the aClient row and
 * copies the changed fields into aOutMemo, and, when asked, into bSettle and aCardInAmt. The
 * column lists are static and fix both what is written and in what order.
 */
#include "partners/ClientIn/ClientInSql.h"

#include "platform/db/SqlText.h"

namespace partners {

using db::quote;

namespace {

// An empty id adds no clause, so a new client is checked against every row of the unit. Otherwise
// the edited client's own row is left out of the count, so it cannot count as its own duplicate.
QString excludingClient(const QString& clientId) {
    return clientId.isEmpty() ? QString() : " and Client_ID <>" + quote(clientId);
}

// The written order of a new client's columns on SQL Server, with the values
// that do not come from the entry.
const QStringList& insertColumns() {
    // Built once; the same list yields both the column names and, in the same order, the values of
    // the insert, so the two always line up.
    static const QStringList columns = {"ComUnit_ID",
                                        "Client_ID",
                                        "ClientType_ID",
                                        "Client_Name",
                                        "Tel",
                                        "Post_Addr",
                                        "E_Mail",
                                        "Fax",
                                        "PostNo",
                                        "Remark",
                                        "Sex",
                                        "BirthDay",
                                        "IDcard",
                                        "Leaguer_Card",
                                        "Province_ID",
                                        "City_ID",
                                        "Enrollment_ID",
                                        "EnrollmentBeg_Date",
                                        "EnrollmentEnd_Date",
                                        "EduDegree_ID",
                                        "Metier_ID",
                                        "FamilyStructrue_ID",
                                        "FamilyMInclude_ID",
                                        "Input_Date",
                                        "Input_Man1",
                                        "C_Abbr",
                                        "C_Seller",
                                        "Client_Bank",
                                        "Bank_AccNo",
                                        "Tick_Level",
                                        "License_No",
                                        "StartCo_Date",
                                        "Agio_Rate",
                                        "linkMan_Name",
                                        "Web_Addr",
                                        "CardType_ID",
                                        "Car_Type",
                                        "Car_No",
                                        "Mobile",
                                        "BalanceMode_ID",
                                        "Aim_Addr",
                                        "Receive_Man",
                                        "Pact_Prefix",
                                        "Client_Property",
                                        "Un_Invoice",
                                        "CertifiType_ID",
                                        "GSPEnd_Date",
                                        "PermitEnd_Date",
                                        "GSP_No",
                                        "LicenseEnd_Date",
                                        "Permit_No",
                                        "Birth_Cal",
                                        "Client_Kind",
                                        "Client_Com",
                                        "Client_Duty",
                                        "Ill_His",
                                        "Card_Status",
                                        "Law_Man",
                                        "Biz_Range",
                                        "Code_Status"};
    return columns;
}

// The procedure's arguments after the command and the unit; "0" and "''"
// stand for the values the form never writes.
const QStringList& procedureArguments() {
    // Arguments are positional: inserting or moving an entry shifts every later argument of the
    // procedure call. Unlike the insert batch, Client_ID here is taken from the entered values.
    static const QStringList arguments = {"ClientType_ID",
                                          "Client_ID",
                                          "Client_Name",
                                          "Tel",
                                          "linkMan_Name",
                                          "Post_Addr",
                                          "E_Mail",
                                          "Fax",
                                          "PostNo",
                                          "Remark",
                                          "Sex",
                                          "BirthDay",
                                          "IDcard",
                                          "Leaguer_Card",
                                          "Enrollment_ID",
                                          "EnrollmentBeg_Date",
                                          "EnrollmentEnd_Date",
                                          "EduDegree_ID",
                                          "Metier_ID",
                                          "FamilyStructrue_ID",
                                          "FamilyMInclude_ID",
                                          "Province_ID",
                                          "City_ID",
                                          "Input_Date",
                                          "Input_Man1",
                                          "C_Abbr",
                                          "C_Seller",
                                          "Client_Bank",
                                          "Bank_AccNo",
                                          "Tick_Level",
                                          "0",
                                          "Permit_No",
                                          "License_No",
                                          "''",
                                          "''",
                                          "StartCo_Date",
                                          "Agio_Rate",
                                          "0",
                                          "0",
                                          "Web_Addr",
                                          "CardType_ID",
                                          "Car_Type",
                                          "Car_No",
                                          "Mobile",
                                          "BalanceMode_ID",
                                          "Receive_Man",
                                          "Aim_Addr",
                                          "Pact_Prefix",
                                          "Client_Property",
                                          "Un_Invoice",
                                          "CertifiType_ID",
                                          "GSPEnd_Date",
                                          "PermitEnd_Date",
                                          "GSP_No",
                                          "LicenseEnd_Date",
                                          "Birth_Cal",
                                          "Client_Kind",
                                          "Client_Com",
                                          "Client_Duty",
                                          "Ill_His",
                                          "Law_Man",
                                          "Biz_Range"};
    return arguments;
}

// Client_Name is set ahead of this list, and ComUnit_ID, Client_ID, ClientType_ID, Input_Date and
// Input_Man1 are absent, so a modify leaves them as stored. Audit_CState is written here but not
// on insert.
const QStringList& updateColumns() {
    static const QStringList columns = {"Tel",
                                        "Post_Addr",
                                        "Pact_Prefix",
                                        "E_Mail",
                                        "Web_Addr",
                                        "Fax",
                                        "PostNo",
                                        "Remark",
                                        "Sex",
                                        "BirthDay",
                                        "IDcard",
                                        "Leaguer_Card",
                                        "Province_ID",
                                        "City_ID",
                                        "Enrollment_ID",
                                        "EnrollmentBeg_Date",
                                        "EnrollmentEnd_Date",
                                        "EduDegree_ID",
                                        "Metier_ID",
                                        "FamilyStructrue_ID",
                                        "FamilyMInclude_ID",
                                        "C_Abbr",
                                        "C_Seller",
                                        "Client_Bank",
                                        "Bank_AccNo",
                                        "Tick_Level",
                                        "Client_Property",
                                        "License_No",
                                        "StartCo_Date",
                                        "Agio_Rate",
                                        "linkMan_Name",
                                        "CardType_ID",
                                        "Car_Type",
                                        "Mobile",
                                        "Aim_Addr",
                                        "Receive_Man",
                                        "BalanceMode_ID",
                                        "Car_No",
                                        "Un_Invoice",
                                        "CertifiType_ID",
                                        "Audit_CState",
                                        "GSPEnd_Date",
                                        "PermitEnd_Date",
                                        "LicenseEnd_Date",
                                        "GSP_No",
                                        "Permit_No",
                                        "Birth_Cal",
                                        "Client_Kind",
                                        "Client_Com",
                                        "Client_Duty",
                                        "Ill_His",
                                        "Law_Man",
                                        "Biz_Range",
                                        "Code_Status"};
    return columns;
}

} // namespace

// Counts the other clients of the unit that hold this card number; a non-zero result means the
// card is taken.
QString BuildCardCountSql(const QString& unitId, const QString& card, const QString& clientId) {
    return " select count(*) from aClient where ComUnit_ID =" + quote(unitId) +
           " and Leaguer_Card=" + quote(card) + excludingClient(clientId) + " ";
}

// Same check as the card count, applied to the contract prefix within the unit.
QString BuildPactPrefixCountSql(const QString& unitId, const QString& prefix, const QString& clientId) {
    return " select count(*) from aClient where ComUnit_ID =" + quote(unitId) +
           " and Pact_Prefix=" + quote(prefix) + excludingClient(clientId) + " ";
}

// With no client id the name is counted across all units, without the ComUnit_ID filter. With an
// id it is counted only within the unit, excluding that client.
QString BuildClientNameCountSql(const QString& unitId, const QString& name, const QString& clientId) {
    if (clientId.isEmpty())
        return "select count(*) from aClient where Client_Name=" + quote(name) + " ";
    return "select count(*) from aClient where Client_ID<>" + quote(clientId) +
           " and ComUnit_ID=" + quote(unitId) + " and Client_Name=" + quote(name) + " ";
}

// The base plus '%' matches every card that starts with the base. max works on text, so
// zero-padded six-digit counters compare in numeric order when they share a base.
QString BuildMaxCardSql(const QString& base) {
    return "select max(Leaguer_Card) from aClient where Leaguer_Card like " + quote(base + "%") + "  ";
}

// Takes the last six characters of the trimmed maximum and adds one, padding to six digits. For
// example "VIP000041" gives "000041", which becomes 41 and then "000042". An empty or non-numeric
// tail restarts at "000001". Since rightJustified does not cut, 999999 yields the seven-character
// "1000000".
QString NextCardCounter(const QString& maxCard) {
    const QString last = maxCard.trimmed().right(6);
    bool ok = false;
    const qlonglong number = last.toLongLong(&ok);
    return QString::number(ok ? number + 1 : 1).rightJustified(6, QLatin1Char('0'));
}

// The last six characters are the counter and anything before them is the prefix. For example
// "VIP000041" gives {"VIP", "000041"}, while "12345" gives {"", "12345"}.
CardParts SplitCardNumber(const QString& card) {
    if (card.size() <= 6)
        return {{}, card};
    return {card.left(card.size() - 6), card.right(6)};
}

// Values follow insertColumns one by one. The unit, input date and input man come from the
// arguments, and Client_ID is always @NewNo. Card_Status and Code_Status are fixed literals
// whatever was entered. Leaguer_Card becomes @CardNo only when card SQL is given.
QString BuildClientInsertBatch(const QString& unitId, const ClientValues& v, const QString& cardSql,
                               const QString& idSql, const QString& inputDate, const QString& inputMan) {
    QStringList values;
    for (const QString& column : insertColumns()) {
        if (column == QLatin1String("ComUnit_ID"))
            values << quote(unitId);
        else if (column == QLatin1String("Client_ID"))
            values << QStringLiteral("@NewNo");
        else if (column == QLatin1String("Leaguer_Card"))
            values << (cardSql.isEmpty() ? quote(v.value(column)) : QStringLiteral("@CardNo"));
        else if (column == QLatin1String("Input_Date"))
            values << quote(inputDate);
        else if (column == QLatin1String("Input_Man1"))
            values << quote(inputMan);
        else if (column == QLatin1String("Card_Status"))
            values << QStringLiteral("'Y'");
        else if (column == QLatin1String("Code_Status"))
            values << QStringLiteral("'使用'");
        else
            values << quote(v.value(column));
    }
    // cardSql and idSql are placed verbatim ahead of the insert, separated only by its leading
    // space. They must therefore be complete statements that set @CardNo and @NewNo before the
    // insert uses them.
    return cardSql + idSql + " insert into aClient(" + insertColumns().join(',') + ") values(" +
           values.join(',') + ")";
}

QString BuildClientProcedureCall(const QString& unitId, const ClientValues& v, const QString& inputDate,
                                 const QString& inputMan) {
    // The procedure receives the command 'A' and the unit first, then the arguments in list order.
    QStringList arguments = {QStringLiteral("'A'"), quote(unitId)};
    for (const QString& argument : procedureArguments()) {
        if (argument == QLatin1String("0") || argument == QLatin1String("''"))
            arguments << argument;
        else if (argument == QLatin1String("Input_Date"))
            arguments << quote(inputDate);
        else if (argument == QLatin1String("Input_Man1"))
            arguments << quote(inputMan);
        else
            arguments << quote(v.value(argument));
    }
    // The procedure's result is selected into RltNo, so this text only works where RltNo is
    // declared.
    return " select * from P_ACLIENT(" + arguments.join(", ") + ") into RltNo;";
}

// Every statement is filtered by both Client_ID and ComUnit_ID and ends with "; ", so the pieces
// can be joined into one batch.
QString BuildClientUpdateBatch(const QString& unitId, const ClientValues& v, const ClientCopies& copies) {
    const QString id = v.value("Client_ID");
    const QString where = " where Client_ID =" + quote(id) + " and ComUnit_ID=" + quote(unitId) + "; ";
    // Client_Name opens the set clause so that each column from the list can follow with a leading
    // comma.
    QString sql = " update aClient set Client_Name=" + quote(v.value("Client_Name"));
    for (const QString& column : updateColumns())
        sql += "," + column + " = " + quote(v.value(column)) + " ";
    sql += where;
    sql += " update aOutMemo set Client_Name=" + quote(v.value("Client_Name"));
    for (const char* column :
         {"Leaguer_Card", "Client_Property", "Post_Addr", "IDcard", "Sex", "Tel", "Mobile", "linkMan_Name"})
        sql += QStringLiteral(",%1=").arg(QLatin1String(column)) + quote(v.value(QLatin1String(column)));
    // The city name comes from copies, since the entered values hold City_ID. The memo rows are
    // found by Client_ID2 rather than Client_ID.
    sql += ",City_Name=" + quote(copies.cityName) + "  where Client_ID2 =" + quote(id) +
           " and ComUnit_ID=" + quote(unitId) + "; ";
    // Settlements are rewritten only when copies.settlements is set. They reuse the aClient filter
    // and take the client type name from copies.
    if (copies.settlements)
        sql += " update bSettle set Client_Name=" + quote(v.value("Client_Name")) +
               ",Leaguer_Card=" + quote(v.value("Leaguer_Card")) +
               ",ClientType_Name=" + quote(copies.clientTypeName) + where;
    // The top-ups of a card belong to its number: a new number takes them along.
    const QString card = v.value("Leaguer_Card");
    // An empty old card, meaning the client had none, or an unchanged number adds no statement.
    if (!copies.oldCard.isEmpty() && copies.oldCard != card)
        sql += " update aCardInAmt set Leaguer_Card=" + quote(card) + " where ComUnit_ID=" + quote(unitId) +
               " and Leaguer_Card=" + quote(copies.oldCard) + "; ";
    return sql;
}

} // namespace partners
