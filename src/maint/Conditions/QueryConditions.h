#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

// The condition list of the query windows: the SQL fragments a user has put
// together, each with the readable line the window lists, appended to the
// window's base statement in list order. Every value enters a fragment
// through the quoting helper and every date as "yyyy-MM-dd".

// How a field's value is entered and compared.
enum class ConditionType { Code, Date, Number, Real, Text };

struct ConditionField {
    QString name;  // the column
    QString label; // what the field list shows
    ConditionType type = ConditionType::Text;
};

// The field's type as its tag gives it (1 code, 2 date, 3 number, 4 real,
// anything else text); numeric columns are numbers whatever their tag.
ConditionType conditionTypeOfTag(int tag, bool numericColumn);
// The relation the window selects when the field is chosen.
QString defaultRelationOf(ConditionType type);
// The field list's colours: bold blue for names and kinds, bold green for
// dates, bill and batch numbers and the supplier, bold purple for
// abbreviations; an invalid colour (the list's own) for the rest.
QColor conditionFieldColour(const QString& label);
// The comparison a relation text stands for: " <= ", " >= ", " = ", " > ",
// " < ", " <> " or " like ".
QString conditionOperator(const QString& relation);

class QueryConditions {
  public:
    const QStringList& fragments() const { return fragments_; }
    const QStringList& texts() const { return texts_; }
    bool isEmpty() const { return fragments_.isEmpty(); }

    // The date range on column from begin to end; with throughEndOfDay to the
    // start of the next day, for a column holding the time of day.
    // rangeLabel reads "入库日期 从". False when the same range is listed
    // already.
    bool addDateRange(const QString& column, const QString& rangeLabel, const QDate& begin, const QDate& end,
                      bool throughEndOfDay);
    // "等于空" and "不等于空": an empty text or null, or neither. trimFunction
    // is the dialect's trim.
    bool addEmptyTest(const ConditionField& field, bool empty, const QString& trimFunction);
    // A comparison of the field with value under relation (the condition
    // list's "包含", " =", …); joiner is the relation to the conditions before
    // ("并且", " 或 " or empty). An "or" goes into the bracket of the last
    // condition. A date value is given as "yyyy-MM-dd"; an empty number is 0.
    // False when nothing was added.
    bool addComparison(const ConditionField& field, const QString& relation, const QString& value,
                       const QString& joiner);

    // The car-number box: plates containing text, listed once.
    bool addCarNumber(const QString& text);

    // Numbers compared as numbers, without quotes or like patterns. The value
    // must be a number already.
    void setUnquotedNumbers(bool unquoted) { unquotedNumbers_ = unquoted; }
    // How the line of an "or" opening an empty list begins (" 并且 (").
    void setFirstOrLead(const QString& lead) { firstOrLead_ = lead; }

    // A fragment the window writes itself, holding no user value, with its
    // line; false when it is listed already.
    bool addFixed(const QString& fragment, const QString& text);

    // "撤销条件": the last line goes.
    void undo();
    // "删除所选条件": the line at index goes.
    void remove(int index);
    void clear();

    // The base statement with every fragment in list order.
    QString statement(const QString& base) const;

  private:
    bool add(const QString& fragment, const QString& text);

    QStringList fragments_;
    QStringList texts_;
    bool unquotedNumbers_ = false;
    QString firstOrLead_ = QStringLiteral(" 并且 (");
};
