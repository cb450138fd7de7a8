#pragma once

#include "core/sql/SqlLang.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

// The goods row as the entry form writes it: its columns, statements, code
// proposals, checks before a save, price formulas and which fields show.
// Every typed value enters SQL through the quoting helper.

// How a field takes keys and shows a stored value.
enum class MaterialFieldKind {
    Text,     // typed freely
    Digits,   // only digits; shown as stored
    Money,    // digits and one point; money format on load
    Quantity, // digits and one point; quantity format on load
    Count,    // only digits; quantity format on load
    Picked,   // filled by a picker, not typed
    Choice,   // a fixed list
    None,     // no control: written by the program
};

struct MaterialColumn {
    QString column;
    QString control; // empty when no control feeds it
    int limit;       // bytes the control takes; 0 for none
    MaterialFieldKind kind;
    bool number;     // written through NormalizeNumberText
    bool insertOnly; // not in the update
};

// The 55 columns in the order the insert names them.
const QList<MaterialColumn>& MaterialColumns();
// The column fed by a control, or null.
const MaterialColumn* MaterialColumnOfControl(const QString& control);

// Values by column name; a missing one is written empty.
using MaterialValues = QHash<QString, QString>;

QString BuildMaterialInsertSql(const MaterialValues& values);
// The update sets every column but the insert-only ones, in the order of the
// form's statement, for the row of the code.
QString BuildMaterialUpdateSql(const MaterialValues& values, const QString& materialId);
QString BuildMaterialRecordSql(const QString& materialId);
QString BuildMaterialExistsSql(const QString& materialId);

// The class prefix of a new code: top + small, or top + middle + small in the
// four-level catalogue. Empty when a needed class is missing.
struct MaterialClasses {
    QString top;
    QString middle;
    QString small;
    bool fourLevel = false;
};
QString MaterialCodePrefix(const MaterialClasses& classes);

// The highest numeric sequence after the prefix and its widest text, among
// the codes of the class (byClass) or of the prefix. Sequences that are not
// all digits are left out, so "0103ABCD" never blocks a proposal.
QString BuildSequenceMaxSql(SqlDialect dialect, const MaterialClasses& classes, bool byClass);
// Both at once: the maxima among the codes of the class or of the prefix.
QString BuildClassOrPrefixSequenceMaxSql(SqlDialect dialect, const MaterialClasses& classes);

// The next sequence after the greater of the two maxima (numbers), padded to
// the wider of their widths (4 at least); "0001" when there is none.
struct SequenceMax {
    qint64 value = -1; // -1: none
    int width = 0;
};
QString NextMaterialSequence(const SequenceMax& byClass, const SequenceMax& byPrefix);

// Reads both maxima from the current database and gives the proposed code,
// or empty when a needed class is missing.
QString MakeNewMaterialId(const MaterialClasses& classes);

// ---- Checks before a save ----

enum class CheckBox { Info, Error, Warning, Question };

struct MaterialCheckStop {
    int number; // 1..20
    QString message;
    CheckBox box;
    QString focus; // the control to focus
};

// What the checks read besides the values.
struct MaterialCheckContext {
    QChar mode = 'A';
    bool fourLevel = false;
    QString goodsWord;
    QString originWord;
    QString bigTypeName; // the name panels as shown
    QString tinyTypeName;
    QString reagentName;
    QString unitName;    // the name of the unit of measure
    QSet<QString> shown; // columns whose controls show
    // One scalar of a count statement; the database in the program.
    std::function<QString(const QString& sql)> scalar;
};

// Runs the checks from check `from` on; the first that fails is returned and
// stops the save, unless it is a question the user answers Yes: then the
// caller runs the checks again from the next number. Checks that mend a value
// (consignment, the smallest unit, the numbers) change `values`.
std::optional<MaterialCheckStop> CheckMaterialInput(MaterialValues& values,
                                                    const MaterialCheckContext& context, int from = 1);

// ---- Price formulas ----

// Retail := purchase × (1 + percentage / 100), money format.
QString RetailFromPercentage(const QString& purchase, const QString& percentage);
// The discounted purchase price: retail × discount under ViewInAgio, else
// wholesale × discount; quantity format.
QString DiscountedPurchasePrice(bool viewInAgio, const QString& retail, const QString& wholesale,
                                const QString& discount);
// The red hint naming the formula in force.
QString PriceRuleHint(bool perRetailPrice, bool viewInAgio, bool inIsJobAgio);

// ---- Which fields show ----

struct MaterialVisibilityInput {
    QHash<QString, QString> para; // system parameters by key, "Y" meaning on
    QChar productKind = '0';
    bool hideColour = false; // sPara PF7
    bool p1 = false, p2 = false, p3 = false, p4 = false;
};
// The controls the parameters, rights and product hide.
QSet<QString> HiddenMaterialControls(const MaterialVisibilityInput& input);
bool IsDrugProduct(QChar productKind);

// The caption of a column's field: the goods word names code and name, the
// origin word the origin, and kind 5 calls the generic name the trade name.
QString MaterialCaption(const QString& column, const QString& goodsWord, const QString& originWord,
                        QChar productKind);
