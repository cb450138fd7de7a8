#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A clinic medical record turned into the lines of an outbound bill, and the
// bill's lines registered as a prescription record. Every value enters
// through db::quote.
namespace outmemo {

// The patient and the doctor of a record: Client_ID, Client_Name,
// Doctor_Name.
QString BuildRecordHeadSql(const QString& unitId, const QString& recordNo);

// The record's Western, Chinese and fee lines as one set (RowNo, Material_ID,
// Material_Name, MaterialUnit_Name, Material_Pattern, Create_Addr, Do_Num,
// Unit_Price): identical lines of a kind collapse into one, fee lines have
// quantity 1 and their amount as price, and the two fixed service fees
// FW000001 and FW000002 are left out.
QString BuildRecipeLinesSql(const QString& unitId, const QString& recordNo, const QString& chineseNo,
                            const QString& westernNo);

// The prescription record points at the bill saved with it.
QString BuildRecipeBillLinkSql(const QString& unitId, const QString& billNo, const QString& listNo);

// A bill line as the prescription text reads it.
struct RecipeTextLine {
    QString code;
    QString name;
    QString pattern;
    QString origin;
    QString batch;
    QString quantity;
    QString unit;
};
// One text per line with goods (code and name both non-blank):
// "name/pattern/origin/", the batch and "/" when shown, then the quantity and
// the unit, and ",".
QStringList RecipeTextLines(const QList<RecipeTextLine>& lines, bool batchShown);

} // namespace outmemo
