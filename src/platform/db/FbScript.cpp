/*
 * Splits an isql-style script into statements and runs them. The Splitter walks the text once,
 * copying characters into the current statement. It steps over comments and quoted text, and ends
 * a statement at each terminator. "SET TERM" changes the terminator for the rest of the scan, and
 * session commands are dropped. runFirebirdScript feeds each statement to one Dataset and stops at
 * the first one that fails to open.
 */
#include "platform/db/FbScript.h"

#include "platform/db/Dataset.h"

#include <QRegularExpression>

namespace db {

namespace {

// Statements that configure an isql session rather than the database.
bool isSessionCommand(const QString& statement) {
    // Matches the whole trimmed statement: "commit work" and "SET NAMES UTF8" match, while "SET
    // TERM ^" and "COMMITTED" do not.
    static const QRegularExpression pattern(
        R"(^(COMMIT(\s+WORK)?|SET\s+(AUTODDL|SQL\s+DIALECT|NAMES)(\s.*)?)$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return pattern.match(statement).hasMatch();
}

std::optional<QString> newTerminator(const QString& statement) {
    static const QRegularExpression pattern(R"(^SET\s+TERM\s+(\S+)$)",
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(statement);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

class Splitter {
  public:
    explicit Splitter(const QString& script) : script_(script) {}

    QStringList split() {
        while (at_ < script_.size()) {
            // Comments and quotes are tested before the terminator, so a ";" inside them never
            // ends a statement.
            if (startsWith("--"))
                skipPast("\n", "\n");
            else if (startsWith("/*"))
                skipPast("*/", " ");
            else if (script_[at_] == '\'' || script_[at_] == '"')
                copyQuoted(script_[at_]);
            else if (startsWith(terminator_))
                endStatement(terminator_.size());
            else
                current_ += script_[at_++];
        }
        // Flushes the text after the last terminator, so a final statement without a terminator is
        // still kept.
        endStatement(0);
        return statements_;
    }

  private:
    bool startsWith(const QString& text) const { return QStringView(script_).mid(at_).startsWith(text); }

    void skipPast(const QString& end, const QString& replacement) {
        const qsizetype found = script_.indexOf(end, at_ + 2);
        at_ = found < 0 ? script_.size() : found + end.size();
        current_ += replacement;
    }

    // A doubled quote inside is part of the text.
    void copyQuoted(QChar quote) {
        current_ += script_[at_++];
        while (at_ < script_.size()) {
            const QChar c = script_[at_++];
            current_ += c;
            if (c == quote) {
                // For the doubled quote in 'it''s', both quotes are copied and the literal
                // continues; only a single quote closes it.
                if (at_ < script_.size() && script_[at_] == quote)
                    current_ += script_[at_++];
                else
                    return;
            }
        }
    }

    void endStatement(qsizetype terminatorLength) {
        at_ += terminatorLength;
        const QString statement = current_.trimmed();
        current_.clear();
        if (statement.isEmpty() || isSessionCommand(statement))
            return;
        // "SET TERM ^ ;" is itself ended by the old terminator and makes "^" end the statements
        // after it; it is not passed on as a statement.
        if (const auto terminator = newTerminator(statement))
            terminator_ = *terminator;
        else
            statements_ << statement;
    }

    // Only a reference is held; the script outlives the splitter, which lives only within
    // splitFirebirdScript.
    const QString& script_;
    qsizetype at_ = 0;
    QString terminator_ = ";";
    QString current_;
    QStringList statements_;
};

} // namespace

QStringList splitFirebirdScript(const QString& script) {
    return Splitter(script).split();
}

std::optional<ScriptFailure> runFirebirdScript(const QSqlDatabase& connection, const QString& script) {
    Dataset statement(connection);
    for (const QString& text : splitFirebirdScript(script)) {
        statement.setSql(text);
        if (!statement.open())
            return ScriptFailure{text, statement.lastError()};
    }
    return std::nullopt;
}

} // namespace db
