#pragma once

#include "core/sql/SqlLang.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// The code-table editor's tables and statements. Every value enters the text
// through db::quote; conditions built here begin with " and ".
namespace codes {

// The tables whose rows need more than a code and a name.
enum class CodeKind {
    Plain,
    BigType,
    MidType,
    TinyType,
    Province,
    City,
    Store,
    ClientType,
    SupplyType,
    CardType
};

struct CodeTableInfo {
    QString caption; // "大类", also the name label and the caption of the window
    QString table;   // what the editor is opened on (a view for three tables)
    QString writes;  // the table written
    QString right;   // tested by the opener; empty: none
    int codeMax = 5;
    int nameMax = 20;
    CodeKind kind = CodeKind::Plain;
};

// Every table the editor serves, in the order of the maintenance tree.
const QList<CodeTableInfo>& CodeTables();
// The entry of a table or view name (letter case ignored); null when none.
const CodeTableInfo* FindCodeTable(const QString& table);

// What the statements of one editor need: its table and columns, the parent
// codes in the fields and the current unit.
struct CodeTarget {
    CodeKind kind = CodeKind::Plain;
    QString table; // as opened
    QString writes;
    QString codeColumn;
    QString nameColumn;
    bool fourLevels = false; // the catalogue has middle classes
    QString unit;
    QString bigType;
    QString midType;
    QString province;
    // Set by the class openers; appended to the list's condition.
    QString extraFilter;
};
// Table, columns and kind of the table as opened (an unknown table is plain).
CodeTarget MakeCodeTarget(const QString& table);

struct ListColumn {
    QString field;
    QString title;
    int width = 0; // display width in characters; 0: the grid's own
};
struct CodeList {
    QString sql;
    QList<ListColumn> columns;
    // The fields a reloaded list is positioned on, last the code.
    QStringList locateFields;
};
CodeList BuildCodeList(const CodeTarget& t, const QString& caption);

// The next code: among the codes of digits only (other codes never block a
// proposal), the highest plus one padded to the longest; "01" for none.
QString BuildProposeFilter(const CodeTarget& t);
QString BuildHighestCodeSql(SqlDialect dialect, const CodeTarget& t);
QString BuildLongestCodeSql(SqlDialect dialect, const CodeTarget& t);
QString NextCode(const QString& highest, const QString& longest);

// The parent condition of the duplicate counts and of the saves.
QString BuildParentCondition(const CodeTarget& t);
QString BuildCodeCountSql(const CodeTarget& t, const QString& code);
QString BuildNameCountSql(const CodeTarget& t, const QString& name);
// The name among the other codes (Modify).
QString BuildOtherNameCountSql(const CodeTarget& t, const QString& name, const QString& code);
QString BuildBigTypeCountSql(const QString& bigType);
QString BuildMidTypeCountSql(const QString& bigType, const QString& midType);
QString BuildProvinceCountSql(const QString& province);

struct CodeValues {
    QString code;
    QString name;
    QString abbreviation;
    QString noAgio; // "Y" or empty
    QString shortName;
    QString quota; // "Y" or "N"
};
QString BuildCodeInsertSql(const CodeTarget& t, const CodeValues& v);
// A store's new name also reaches its client and supplier rows of kinds "00"
// and "02".
QString BuildCodeUpdateSql(SqlDialect dialect, const CodeTarget& t, const CodeValues& v);

// Deleting: the condition of the row, the goods a class holds (a condition on
// aMaterial) and the statements.
QString BuildDeleteCondition(const CodeTarget& t);
QString BuildClassGoodsCondition(const CodeTarget& t, const QString& code);
// The class with what hangs below it (a top class its middle and small
// classes, a middle class its small classes), for a class whose goods are
// gone; withBelow false: the class row alone.
QString BuildClassDeleteSql(SqlDialect dialect, const CodeTarget& t, const QString& code, bool withBelow);
// A province with its cities.
QString BuildProvinceDeleteSql(SqlDialect dialect, const QString& code);
QString BuildCodeDeleteSql(const CodeTarget& t, const QString& code);

// "更新简码" of provinces and cities.
QString BuildAbbreviationRowsSql(CodeKind kind);
QString BuildAbbreviationUpdateSql(CodeKind kind, const QString& id, const QString& abbreviation);

// "修改编号" of card types: the code of the named row and of the clients
// carrying the old code, in one batch.
QString BuildCardTypeRecodeSql(const QString& newCode, const QString& name, const QString& oldCode);

// The input checks' texts that need no database.
struct CodeCheck {
    QString message; // empty: passed
    bool errorBox = false;
};
CodeCheck CheckSupplyTypeCode(const QString& code);
CodeCheck CheckTypedClassCode(const CodeTarget& t, const QString& code, bool typedCodes);

bool IsClassKind(CodeKind kind);

} // namespace codes
