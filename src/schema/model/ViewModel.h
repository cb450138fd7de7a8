#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The views the upgrade chain makes, described as data in the words the query
// windows are built on: one base table, left joins that bring the names
// behind its codes, and the delivered columns in order, each either the base
// table's own, a joined table's, or one of the few kinds below. The renderer
// (schema/render/ViewText) writes the select of either dialect from it, so
// both always deliver the same columns.
//
// Formulas are SQL over the base table's columns; a bare column name is the
// base table's, "table.Column" a joined table's. Nothing dialect-specific is
// written here: the few differences are expression kinds the renderer knows.
namespace schema {

// joined.column = value, where value is a base column ("Material_BigType")
// or a joined table's ("aMaterial.Material_BigType").
struct JoinOn {
    QString column;
    QString value = {}; // empty: the base column of the same name
};

struct ViewJoin {
    QString table;
    QList<JoinOn> on;
    // Also matches the joined row's ComUnit_ID with the base row's, so a code
    // of another unit is never picked up.
    bool sameUnit = false;
};

// The goods joins of the views whose rows carry a goods code: through the
// goods record aMaterial (or on it, when it is the base table).
ViewJoin goodsJoin();
ViewJoin goodsBigClassJoin();
ViewJoin goodsMidClassJoin();
ViewJoin goodsTinyClassJoin();
ViewJoin goodsUnitJoin();
ViewJoin goodsColourJoin();

struct FromJoined {
    QString table;
    QStringList columns;
};

// A column that takes another column's value under its own name.
struct OtherName {
    QString column;
    QString source;
};

struct Word {
    QString letter;
    QString word;
};

// A stored letter shown as the word the grids show; any other letter shows
// `otherwise`.
struct Words {
    QString column;
    QString source; // bare or table-qualified, as in formulas
    QList<Word> words;
    QString otherwise;
};

// The state words several views share.
QList<Word> auditStateWords();     // otherwise "未审核"
QList<Word> yesWhenYesCharacter(); // '是' "是", otherwise "否"

struct Computed {
    enum class Kind {
        Formula,   // the text as it stands
        YearText,  // the year of a date, as 4 characters
        MonthText, // the month number of a date, as 1 or 2 characters
        DateOf,    // a text converted to a date
    };
    QString column;
    QString text; // the formula, or the column the other kinds act on
    Kind kind = Kind::Formula;
};

Computed yearText(const QString& column, const QString& dateColumn);
Computed monthText(const QString& column, const QString& dateColumn);
Computed dateOf(const QString& column, const QString& textColumn);

struct ViewDescription {
    QString name;
    QString base;
    QList<ViewJoin> joins = {};
    QStringList columns = {}; // delivered order
    QList<FromJoined> fromJoined = {};
    QList<OtherName> otherNames = {};
    QList<Words> words = {};
    QStringList emptyDatesAsNull = {};
    // Shown as null when empty on SQL Server only; Firebird passes them as
    // they are.
    QStringList emptyDatesAsNullOnSqlServer = {};
    QList<Computed> computed = {};
    // One row per group of the columns that are not computed; the computed
    // columns are then sums.
    bool grouped = false;
    QString where = {}; // a formula the rows must meet; empty: every row
    bool distinct = false;
};

// The view families, each in its own file.
QList<ViewDescription> goodsViews();
QList<ViewDescription> stockViews();
QList<ViewDescription> partnerViews();
QList<ViewDescription> moneyViews();
QList<ViewDescription> billViews();
QList<ViewDescription> clinicViews();
QList<ViewDescription> repairViews();

// Every described view; the program fails loudly on a name it does not hold.
const QList<ViewDescription>& viewDescriptions();
const ViewDescription& viewDescription(const QString& name);

} // namespace schema
