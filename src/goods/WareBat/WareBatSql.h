#pragma once

#include "core/grids/BatchEntry.h"
#include "core/sql/SqlLang.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The batch goods grid: its columns, the goods codes it makes, the statements
// it runs and its price arithmetic. Every value enters SQL through the
// quoting helper.
namespace warebat {

// The grid's columns by meaning.
enum Col {
    cMaterial_ID = 1,
    cMaterial_Name,
    cMaterial_Pattern,
    cUnit_ID,
    cUnit_Name,
    cCreate_Addr,
    cColor_ID,
    cColor_Name,
    cBar_No,
    cGen_Name,
    cAuthorize_No,
    cReagentType_ID,
    cReagentType_Name,
    cReg_Mark,
    cWare_No,
    cFirst_Price,
    cCost_Price,
    cRetail_Price,
    cJob_Price,
    cLowest_Amt,
    cLowest_Num,
    cTop_Num,
    cM_Weight,
    cPack_Num,
    cMidPack_Num,
    cValid_Year,
    cDef_Num,
    cIn_Agio,
    cWork_Price,
    cRetailPrice_Per,
    cSelfDef_No,
    cMediInsure_No,
    cSelfPay_Type,
    cSelfPay_Rate,
    cmFix_Per,
    cMate_PrizeFix,
    cMate_ScoreRate,
    cMate_ScoreFix,
    cSellerLow_Price,
    cmRemark,
    ColCount
};

// What decides which columns show.
struct Switches {
    QHash<QString, QString> para; // system parameters by key, "Y" meaning on
    QChar productKind = '0';
    bool hideColour = false; // sPara PF7
    bool p1 = false, p2 = false, p3 = false, p4 = false;
    QString goodsWord;
    QString originWord;

    bool on(const char* key) const { return para.value(key) == QLatin1String("Y"); }
    bool drug() const;
};

// The 41 columns with their titles, kinds, limits and whether they show.
QList<batch::Column> Columns(const Switches& switches);

// ---- Class names

QString BuildBigClassNameSql(const QString& big);
QString BuildMidClassNameSql(const QString& big, const QString& middle);
QString BuildTinyClassNameSql(const QString& big, const QString& middle, const QString& small, bool fourDir);

// ---- Codes

// The class of the batch; the middle class is "-" outside the four-level catalogue.
struct Classes {
    QString big;
    QString middle;
    QString small;
    bool fourDir = false;
};

// The code after the given one: its last four digits plus one. Empty past
// 9999 or when they are not digits.
QString NextBatchCode(const QString& code);

QString BuildCodeCountSql(const QString& code);
// The highest all-digit code plus one, of the big class or (empty big) of all
// goods; service items are left out.
QString BuildCollisionMaxSql(SqlDialect dialect, const QString& big);
// A code that lost its leading zero in the arithmetic gets it back.
QString PadCollisionCode(const QString& code, bool fourDir);
// A free code for a row whose code is already taken: the big class's next
// code, then the next of all goods (both only for goods, not service items),
// then the next free code of the row's own class. Empty when none is left.
// scalar runs a one-value query; nextOwn gives the class's next code.
QString ResolveCollision(const QString& code, const Classes& classes, SqlDialect dialect,
                         const std::function<QString(const QString&)>& scalar,
                         const std::function<QString()>& nextOwn);

QString BuildBarNoCountSql(const QString& barNo);

// ---- Dosage forms

QString BuildReagentLookupSql(const QString& name);
QString BuildReagentNextIdSql();
QString BuildReagentInsertSql(const QString& id, const QString& name);

// ---- The row's insert

// cells holds the grid row (index = column); cells the form did not fill are
// empty. The 48 columns, every value quoted; the statement terminator of the
// dialect at the end.
QString BuildBatchInsertSql(const QStringList& cells, const Classes& classes, const QString& inputDate,
                            const QString& terminator);

// ---- Prices

struct PriceSwitches {
    bool viewInAgio = false;
    bool inIsJobAgio = false;
    bool perRetailPrice = false;
};
struct RowPrices {
    QString retail;
    QString workPrice;
};
// The after-discount cost from the retail (or wholesale) price as it stands,
// then the retail price from the cost and the percentage; both in the money
// format. A value whose switch is off is returned unchanged.
RowPrices RecalcRowPrices(const PriceSwitches& switches, const QString& cost, const QString& retail,
                          const QString& wholesale, const QString& discount, const QString& percentage,
                          const QString& workPrice);

} // namespace warebat
