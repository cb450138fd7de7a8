#include "shell/rights/Passwords.h"

#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Connection.h"
#include "platform/text/Trim.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <optional>

namespace {

// Old plain passwords are at most 12 bytes, so none can start with the marker.
const QString hashMarker = QStringLiteral("$pbkdf2-sha256$");
constexpr int hashIterations = 100000;
constexpr int saltWords = 4;
constexpr int keyBytes = 32;

QByteArray derivedKey(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, iterations,
                                              keyBytes);
}

// Equal length and content, in a time that does not tell where they differ.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= char(a[i] ^ b[i]);
    return difference == 0;
}

bool matchesHash(const QString& stored, const QString& typed) {
    // marker, iterations, salt, key
    const QStringList parts = stored.mid(hashMarker.size()).split('$');
    if (parts.size() != 3)
        return false;
    bool numeric = false;
    const int iterations = parts[0].toInt(&numeric);
    if (!numeric || iterations < 1)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[1].toLatin1());
    const QByteArray key = QByteArray::fromBase64(parts[2].toLatin1());
    return !salt.isEmpty() && sameBytes(derivedKey(typed, salt, iterations), key);
}

// The stored value; nothing for an unknown operator or a failed read. The
// number is cast: Firebird refuses a parameter longer than the column.
std::optional<QString> readStoredPassword(const QString& operatorId) {
    const QString sql =
        QStringLiteral("select Pwd from sOperator where Operator_ID = cast(? as varchar(100))");
    QSqlQuery query(TMVars::state().Connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql)) {
        TMVars::ReportSqlError(sql, db::errorText(query.lastError()));
        return std::nullopt;
    }
    query.addBindValue(operatorId);
    if (!query.exec()) {
        TMVars::ReportSqlError(sql, db::errorText(query.lastError()));
        return std::nullopt;
    }
    if (!query.next())
        return std::nullopt;
    return query.value(0).toString();
}

} // namespace

namespace shell {

QString HashPassword(const QString& password) {
    if (password.isEmpty())
        return {};
    std::array<quint32, saltWords> words;
    QRandomGenerator::system()->fillRange(words.data(), saltWords);
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), sizeof words);
    return hashMarker + QString::number(hashIterations) + '$' + QString::fromLatin1(salt.toBase64()) + '$' +
           QString::fromLatin1(derivedKey(password, salt, hashIterations).toBase64());
}

PasswordMatch VerifyPassword(const QString& stored, const QString& typed) {
    if (stored.startsWith(hashMarker))
        return matchesHash(stored, typed) ? PasswordMatch::Yes : PasswordMatch::No;
    // The older program trimmed the stored value but not the typed one.
    return text::trim(stored) == typed ? PasswordMatch::YesPlain : PasswordMatch::No;
}

bool CheckOperatorPassword(const QString& operatorId, const QString& typed) {
    const std::optional<QString> stored = readStoredPassword(operatorId);
    if (!stored)
        return false;
    const PasswordMatch match = VerifyPassword(*stored, typed);
    if (match == PasswordMatch::YesPlain && !typed.isEmpty())
        StoreOperatorPassword(operatorId, typed);
    return match != PasswordMatch::No;
}

bool StoreOperatorPassword(const QString& operatorId, const QString& password) {
    const QString sql =
        QStringLiteral("update sOperator set Pwd = ? where Operator_ID = cast(? as varchar(100))");
    QSqlDatabase connection = TMVars::state().Connection;
    connection.transaction();
    QSqlQuery query(connection);
    bool stored = query.prepare(sql);
    if (stored) {
        query.addBindValue(HashPassword(password));
        query.addBindValue(operatorId);
        stored = query.exec();
    }
    if (!stored) {
        const QString error = db::errorText(query.lastError());
        query.finish();
        connection.rollback();
        TMVars::ReportSqlError(sql, error);
        return false;
    }
    query.finish();
    return connection.commit();
}

} // namespace shell
