#pragma once

#include "core/records/Operator.h"
#include "core/records/SysPara.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The batch price editor's grid: its columns, load and save statements, the
// batch formulas, the number checks of a row and the sums under the grid.
// Every value from the grid, a picker or the database enters SQL through the
// quoting helper.

namespace PriceCol {
enum : int {
    RowNo = 0,
    Id = 1,
    Name = 2,
    Pattern = 3,
    Unit = 4,
    Origin = 5,
    Colour = 6,
    Bar = 7,
    FirstPrice = 8,
    Cost = 9,
    Retail = 10,
    Job = 11,
    LowestAmt = 12,
    LowestNum = 13,
    TopNum = 14,
    Weight = 15,
    Pack = 16,
    MidPack = 17,
    Valid = 18,
    DefNum = 19,
    Agio = 20,
    WorkPrice = 21,
    PerRetail = 22,
    SelfDef = 23,
    FixPer = 24,
    PrizeFix = 25,
    ScoreRate = 26,
    ScoreFix = 27,
    SellerLow = 28,
    Count = 29,
};
}

enum class PriceLoadFormat { Stored, Money, Quantity };

struct PriceColumn {
    int col;
    QString field; // the column of V_aMaterial it is loaded from
    PriceLoadFormat format;
};

// The 28 loaded columns in the order the load statement names them.
const QList<PriceColumn>& PriceLoadColumns();
// Row 0 of the grid: the titles of columns 0..28.
QStringList PriceGridTitles(const QString& goodsWord, const QString& originWord);
// Which of the 29 columns show for these parameters and this operator.
QList<bool> PriceColumnsShown(const TSysParaRecord& para, const TsOperatorRecord& op);
// The columns that take only a number (digits and one point).
bool IsPriceNumberColumn(int col);

// ---- Loading ----

// " and Material_BigType<>'FW' " for goods, "='FW'" for service items.
QString PriceModeFilter(bool serviceMode);
QString BuildPriceLoadSql(const QString& filter, bool serviceMode);
QString PriceBigClassFilter(const QString& big);
QString PriceMidClassFilter(const QString& big, const QString& middle);
QString PriceTinyClassFilter(const QString& big, const QString& middle, const QString& small, bool fourLevel);
// The pickers' conditions: the big classes of the mode, the middle classes
// of a big class, the small classes of a big (and middle) class.
QString PriceBigPickWhere(bool serviceMode);
QString PriceMidPickWhere(const QString& big);
QString PriceTinyPickWhere(const QString& big, const QString& middle, bool fourLevel);
// The goods picker's condition of the locate command.
QString PriceLocateWhere(bool serviceMode);

// ---- Batch formulas ----

struct PriceFormula {
    QString text;
    int target;
    int source;
    bool factor; // target = source × factor in the quantity format; else a copy
    char right;  // '1'..'4' for the price rights P1..P4, 0 for none
};

// The 14 formulas in the order of the combo (after "成批调整...").
const QList<PriceFormula>& PriceFormulas();
bool HoldsPriceRight(char right, const TsOperatorRecord& op);
QString ApplyPriceFormula(const PriceFormula& formula, const QString& sourceText, double factor);

// ---- Checks and sums of a row ----

struct PriceNumberCheck {
    int col;
    QString message;
};
// The 17 number checks in the order they run.
const QList<PriceNumberCheck>& PriceNumberChecks();
// True for a text the number check passes: empty, a lone sign or point, or a
// number of at most 9999999999999 (commas ignored).
bool PriceNumberPasses(const QString& text);
// The index in PriceNumberChecks() of the first failing cell; -1 when none.
int FirstFailingPriceNumber(const QStringList& cells);

// What the sums take from a row (the retail price as it stood before the
// percentage recalculation).
struct PriceTotals {
    double cost = 0, retail = 0, job = 0, first = 0, lowestAmt = 0, lowestNum = 0, topNum = 0, weight = 0,
           midPack = 0, pack = 0;
    void add(const PriceTotals& other, double sign = 1);
};
PriceTotals PriceRowTotals(const QStringList& cells);

struct PriceCalcSwitches {
    bool viewInAgio = false;
    bool inIsJobAgio = false;
    bool perRetail = false;
};
// The after-discount cost and the retail price from the percentage, written
// into the row as the switches ask.
void RecalcPriceRow(QStringList& cells, const PriceCalcSwitches& switches);

// ---- Saving ----

// True when the cell no longer shows the text it was loaded with. An empty
// number cell that the checks made "0" counts as untouched.
bool PriceCellTouched(int col, const QString& now, const QString& loaded);

// Looks a unit or colour name up and gives its id (empty when none).
using PriceIdLookup = std::function<QString(const QString& name)>;

// The columns a row's statement sets: only those whose cells were touched
// (M_Abbr, 30 characters, only with a changed name), in the statement's
// order. Empty when nothing was touched.
QList<std::pair<QString, QString>> PriceRowChanges(const QStringList& cells, const QStringList& loaded,
                                                   const PriceIdLookup& unitId,
                                                   const PriceIdLookup& colourId);
QString BuildPriceUpdateSql(const QString& id, const QList<std::pair<QString, QString>>& changes,
                            const QString& terminator);

// ---- Texts ----

QString PriceHintText(const TSysParaRecord& para);
QString PriceHelpText(bool hideColour, bool agioShown, bool perRetail);
