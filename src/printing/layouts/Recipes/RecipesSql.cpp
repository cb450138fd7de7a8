/*
 * Builds the SQL text of the prescription prints: the medicine-line unions, the gRecHis header
 * rows, the joined initial diagnosis and the decimal fee sums. Each builder picks a column set
 * from a LineColumns or HeaderColumns value through a private switch. It then appends the same
 * record-and-unit condition made by recordAndUnit, with both values passed through db::quote.
 * RecordFilter puts "where" before that condition for statements that end in their table name, and
 * the two fee builders start from one shared sum statement. Nothing is executed here; callers run
 * the returned text.
 */
#include "printing/layouts/Recipes/RecipesSql.h"

#include "platform/db/SqlText.h"

namespace printing::recipes {

namespace {

// The Chinese and Western halves of one union. Both halves of a pair must list the same number of
// columns in the same order, because the union matches columns by position.
struct LineSelects {
    const char* chinese;
    const char* western;
};

// Priced and WithPattern return from their own cases. Injection breaks out of the switch and, like
// any value outside the enum, gets the final pair.
LineSelects selectsOf(LineColumns columns) {
    switch (columns) {
    case LineColumns::Priced:
        return {
            " select 1,RowNo,Material_Name,Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Usage from V_gReciCn ",
            " select 2,RowNo,Material_Name,Sum_Num as Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Usage "
            "from V_gReciWest "};
    case LineColumns::WithPattern:
        return {
            " select 1,RowNo,Material_Name,Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,Material_Pattern,Usage "
            "from V_gReciCn ",
            " select 2,RowNo,Material_Name,Sum_Num as Do_Num,Unit_Price,Do_Amt,MaterialUnit_Name,"
            "Material_Pattern,Usage from V_gReciWest "};
    case LineColumns::Injection:
        break;
    }
    // In the Injection pair the Chinese half fills both the total and the dose from Do_Num and
    // gives the unit as the literal '克'. This lines its columns up with the Western half's
    // Sum_Num, Do_Num and DoNum_Unit.
    return {" select 1,RowNo,Material_Name,Do_Num as Sum_Num,Do_Num,'克' as DoNum_Unit,Unit_Price,Do_Amt,"
            "MaterialUnit_Name,Material_Pattern,Usage from V_gReciCn ",
            " select 2,RowNo,Material_Name,Sum_Num,Do_Num,DoNum_Unit,Unit_Price,Do_Amt,MaterialUnit_Name,"
            "Material_Pattern,Usage from V_gReciWest "};
}

// WorkPlace, and any value outside the enum, gets the final statement, which is the only one with
// Work_Unit. Every statement ends in "gRecHis " so that the caller's "where" follows a single
// blank.
const char* headerSelectOf(HeaderColumns columns) {
    switch (columns) {
    case HeaderColumns::Patient:
        return " select RecMedi_No,Client_Name,Sex,Age,Post_Addr,Doctor_Name,Tel from gRecHis ";
    case HeaderColumns::Record:
        return " select See_Date,RecMedi_No,Client_Name,Sex,Age,Post_Addr,Doctor_Name,Tel ,Main_Info,Now_His,"
               "Old_His,Body_Chk,Assis_Chk,Cure_View from gRecHis ";
    case HeaderColumns::WorkPlace:
        break;
    }
    return " select See_Date,RecMedi_No,Client_Name,Sex,Age,Post_Addr,Work_Unit,Doctor_Name,Tel  from "
           "gRecHis ";
}

// Fee_Amt is a double column: each amount is taken as an exact decimal
// before it is added, so a sum of cents stays a sum of cents.
const QString decimalFeeSum = QStringLiteral("select sum(cast(Fee_Amt as numeric(18,4))) from V_gReciFee ");

// "RecMedi_No='…' and ComUnit_ID='…' " without the "where".
QString recordAndUnit(const QString& recordNo, const QString& unitId) {
    // There is no leading "where" or "and", so callers choose the connective: RecordFilter and
    // RecordHeaderSql add "where", and FeeWordSumSql adds "and" after its like clause.
    return "RecMedi_No=" + db::quote(recordNo) + " and ComUnit_ID=" + db::quote(unitId) + " ";
}

} // namespace

QString RecordFilter(const QString& recordNo, const QString& unitId) {
    return "  where " + recordAndUnit(recordNo, unitId);
}

// The filter goes on both halves, so each half reads only the one record. "order by 1,2" sorts on
// the literal 1 or 2 and then on RowNo: Chinese rows with RowNo 2 and 1 and a Western row with
// RowNo 1 come out as (1,1), (1,2), (2,1).
QString MedicineLinesSql(LineColumns columns, const QString& recordNo, const QString& unitId) {
    const LineSelects selects = selectsOf(columns);
    const QString filter = RecordFilter(recordNo, unitId);
    return QString::fromUtf8(selects.chinese) + filter + " union " + QString::fromUtf8(selects.western) +
           filter + " order by 1,2 ";
}

QString RecordHeaderSql(HeaderColumns columns, const QString& recordNo, const QString& unitId) {
    // The header statements have one blank before their "where".
    return QString::fromUtf8(headerSelectOf(columns)) + "where " + recordAndUnit(recordNo, unitId);
}

QString InitialDiagnosisSql(const QString& recordNo, const QString& unitId, bool firebird) {
    // With firebird true the statement reads "select Init_Diag||' '||wInit_Diag from gRecHis
    // where …"; with false it is the same with "+" in place of "||".
    const QString join = firebird ? QStringLiteral("||") : QStringLiteral("+");
    return "select Init_Diag" + join + "' '" + join + "wInit_Diag from gRecHis " +
           RecordFilter(recordNo, unitId);
}

QString FeeWordSumSql(const QString& feeWord, const QString& recordNo, const QString& unitId) {
    // The word is wrapped in % on both sides before quoting, so it matches anywhere in
    // Material_Name. The record condition follows "and" because the like clause has already opened
    // the where.
    return decimalFeeSum + "where (Material_Name like " + db::quote("%" + feeWord + "%") + " ) and  " +
           recordAndUnit(recordNo, unitId);
}

QString FeeSumSql(const QString& recordNo, const QString& unitId, const QString& kindWord) {
    QString sql = decimalFeeSum + RecordFilter(recordNo, unitId);
    // An empty kind word leaves the sum over all of the record's fee rows. Otherwise the like
    // condition follows the record filter, joined by "and".
    if (!kindWord.isEmpty())
        sql += " and Material_Name like " + db::quote("%" + kindWord + "%") + " ";
    return sql;
}

} // namespace printing::recipes
