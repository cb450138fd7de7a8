/*
 * Collects a query's WHERE conditions as two parallel lists: SQL fragments, each opening with "
 * and ", and the matching readable lines. Each add method builds both, returns false for a
 * duplicate, and appends through add. undo, remove and clear drop the same positions from both
 * lists so they stay in step. The free functions map a tag to a kind, a relation word to its
 * operator and like pattern, and a label to its colour.
 */
#include "maint/Conditions/QueryConditions.h"

#include "platform/db/SqlText.h"

namespace {

QString conditionDateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// The value between quotes, with the like pattern of the relation.
QString quotedConditionValue(const QString& relation, const QString& value) {
    // The left and right variants both contain the plain word, so they are tested first.
    // Right-contains puts % before the value: "abc" becomes '%abc'.
    if (relation.contains(QStringLiteral("右包含")))
        return db::quote(QLatin1Char('%') + value);
    if (relation.contains(QStringLiteral("左包含")))
        return db::quote(value + QLatin1Char('%'));
    if (relation.contains(QStringLiteral("包含")))
        return db::quote(QLatin1Char('%') + value + QLatin1Char('%'));
    return db::quote(value);
}

} // namespace

// A numeric column overrides the tag. A tag outside 1 to 4 gives Text.
ConditionType conditionTypeOfTag(int tag, bool numericColumn) {
    if (numericColumn)
        return ConditionType::Number;
    switch (tag) {
    case 1:
        return ConditionType::Code;
    case 2:
        return ConditionType::Date;
    case 3:
        return ConditionType::Number;
    case 4:
        return ConditionType::Real;
    default:
        return ConditionType::Text;
    }
}

QString defaultRelationOf(ConditionType type) {
    switch (type) {
    case ConditionType::Number:
        return QStringLiteral(" >=");
    case ConditionType::Real:
        return QStringLiteral(" >");
    case ConditionType::Text:
        return QStringLiteral("包含");
    default:
        return QStringLiteral(" =");
    }
}

QString conditionOperator(const QString& relation) {
    // Two-character signs come before "=", "<" and ">", which they contain, and the first match
    // wins. A relation with no listed sign falls to like, which pairs with quotedConditionValue's
    // % patterns.
    const std::pair<const char*, const char*> operators[] = {
        {"<=", " <= "}, {">=", " >= "}, {"=", " = "}, {">", " > "}, {"<", " < "}, {"不等于", " <> "},
    };
    for (const auto& [text, op] : operators) {
        if (relation.contains(QString::fromUtf8(text)))
            return QString::fromUtf8(op);
    }
    return QStringLiteral(" like ");
}

bool QueryConditions::addDateRange(const QString& column, const QString& rangeLabel, const QDate& begin,
                                   const QDate& end, bool throughEndOfDay) {
    // throughEndOfDay moves the upper bound on a day, so times during the end day fall inside. The
    // readable text still shows the chosen end.
    const QString fragment = QStringLiteral(" and (") + column + QStringLiteral(" between '") +
                             conditionDateText(begin) + QStringLiteral("' and '") +
                             conditionDateText(throughEndOfDay ? end.addDays(1) : end) + QStringLiteral("')");
    if (fragments_.contains(fragment))
        return false;
    return add(fragment, QStringLiteral("并且 (") + rangeLabel + conditionDateText(begin) +
                             QStringLiteral("到") + conditionDateText(end) + QLatin1Char(')'));
}

bool QueryConditions::addEmptyTest(const ConditionField& field, bool empty, const QString& trimFunction) {
    const QString trimmed = trimFunction + QLatin1Char('(') + field.name + QLatin1Char(')');
    const QString fragment = empty ? QStringLiteral(" and (") + trimmed + QStringLiteral("='' or ") +
                                         field.name + QStringLiteral(" is NULL )")
                                   : QStringLiteral(" and (") + trimmed + QStringLiteral("<>'' and ") +
                                         field.name + QStringLiteral(" is not NULL )");
    if (fragments_.contains(fragment))
        return false;
    return add(fragment, QStringLiteral("并且 (") + field.label +
                             (empty ? QStringLiteral("等于空)") : QStringLiteral("不等于空)")));
}

bool QueryConditions::addComparison(const ConditionField& field, const QString& relation,
                                    const QString& value, const QString& joiner) {
    const bool numeric = field.type == ConditionType::Number || field.type == ConditionType::Real;
    // An empty numeric value is compared as 0, both in the SQL and in the readable line.
    const QString typed = numeric && value.trimmed().isEmpty() ? QStringLiteral("0") : value;
    const QString readable = numeric ? typed : QLatin1Char('\'') + typed + QLatin1Char('\'');
    // Numbers go bare only when unquotedNumbers_ is set; otherwise they are quoted and patterned
    // like text.
    const QString compared = numeric && unquotedNumbers_ ? typed : quotedConditionValue(relation, typed);
    const QString comparison =
        QLatin1Char('(') + field.name + conditionOperator(relation) + compared + QLatin1Char(')');
    const QString line =
        field.label + QLatin1Char(' ') + relation + QLatin1Char(' ') + readable + QLatin1Char(')');
    // And-joined conditions are refused as duplicates by their readable text, not by their
    // fragment.
    if (!joiner.contains(QStringLiteral("或"))) {
        const QString text =
            (joiner.isEmpty() ? QStringLiteral("    ") : joiner) + QStringLiteral(" (") + line;
        if (texts_.contains(text))
            return false;
        return add(QStringLiteral(" and ") + comparison, text);
    }
    // An "or" with nothing before it starts a new fragment, with firstOrLead_ leading its text.
    if (fragments_.isEmpty())
        return add(QStringLiteral(" and ") + comparison, firstOrLead_ + line);
    const QString fragment = QStringLiteral(" or ") + comparison;
    QString& last = fragments_.last();
    if (last.contains(fragment))
        return false;
    // Opens the last fragment's closing bracket. " and (A = 1)" plus " or (B = 2)" becomes " and
    // (A = 1 or (B = 2))".
    last = last.chopped(1) + fragment + QLatin1Char(')');
    QString& lastText = texts_.last();
    lastText = lastText.chopped(1) + joiner + QStringLiteral(" (") + line + QLatin1Char(')');
    return true;
}

bool QueryConditions::addCarNumber(const QString& text) {
    const QString line = QStringLiteral("并且 (车牌号 包含 ") + text + QLatin1Char(')');
    if (texts_.contains(line))
        return false;
    return add(QStringLiteral(" and (Car_No like ") + db::quote(QLatin1Char('%') + text + QLatin1Char('%')) +
                   QLatin1Char(')'),
               line);
}

bool QueryConditions::addFixed(const QString& fragment, const QString& text) {
    if (fragments_.contains(fragment))
        return false;
    return add(fragment, text);
}

void QueryConditions::undo() {
    if (fragments_.isEmpty())
        return;
    fragments_.removeLast();
    texts_.removeLast();
}

void QueryConditions::remove(int index) {
    if (index < 0 || index >= fragments_.size())
        return;
    fragments_.removeAt(index);
    texts_.removeAt(index);
}

void QueryConditions::clear() {
    fragments_.clear();
    texts_.clear();
}

QString QueryConditions::statement(const QString& base) const {
    // Every fragment opens with " and ", so base must already end in a where clause.
    return base + fragments_.join(QString());
}

bool QueryConditions::add(const QString& fragment, const QString& text) {
    fragments_ << fragment;
    texts_ << text;
    return true;
}

QColor conditionFieldColour(const QString& label) {
    const auto any = [&label](std::initializer_list<const char*> parts) {
        for (const char* part : parts) {
            if (label.contains(QString::fromUtf8(part)))
                return true;
        }
        return false;
    };
    const auto equals = [&label](std::initializer_list<const char*> words) {
        for (const char* word : words) {
            if (label == QString::fromUtf8(word))
                return true;
        }
        return false;
    };
    // The tests run in order and the first match wins. A label matching none gets an invalid
    // colour, which the delegate leaves undrawn.
    if (any({"名称", "类型"}) || equals({"客户", "付款方式", "仓库"}))
        return QColor(0, 0, 255);
    if (any({"日期", "票号", "批号"}) || equals({"供应商"}))
        return QColor(0, 128, 0);
    if (any({"简码"}))
        return QColor(128, 0, 128);
    return {};
}
