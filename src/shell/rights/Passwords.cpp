#include "shell/rights/Passwords.h"

#include "core/ports/Messages.h"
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

const QString readSql =
    QStringLiteral("select Pwd from sOperator where Operator_ID = cast(? as varchar(100))");
// The number is cast: Firebird refuses a parameter longer than the column.
const QString updateSql =
    QStringLiteral("update sOperator set Pwd = ? where Operator_ID = cast(? as varchar(100))");
// Writes only over the value that was read, so that a change another
// workstation committed in between is not overwritten (SQL Server reads
// committed data; Firebird reports the conflict itself).
const QString updateIfUnchangedSql = updateSql + " and coalesce(Pwd, '') = cast(? as varchar(128))";

// A conflict is waited for and tried again; only a write that never settles
// gives up.
constexpr int passwordStoreAttempts = 5;
const QString passwordBusyText =
    QStringLiteral("其他工作站正在修改该操作员的密码，新密码未保存，请稍后再试！");

// The stored value into `stored`, nothing for an unknown operator; false
// when the read failed.
bool queryStoredPassword(const QString& operatorId, std::optional<QString>& stored, QSqlError& error) {
    QSqlQuery query(TMVars::state().Connection);
    query.setForwardOnly(true);
    if (!query.prepare(readSql)) {
        error = query.lastError();
        return false;
    }
    query.addBindValue(operatorId);
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }
    stored = query.next() ? std::optional<QString>(query.value(0).toString()) : std::nullopt;
    return true;
}

// The stored value; nothing for an unknown operator or a failed read (shown).
std::optional<QString> readStoredPassword(const QString& operatorId) {
    std::optional<QString> stored;
    QSqlError error;
    if (!queryStoredPassword(operatorId, stored, error)) {
        TMVars::ReportSqlError(readSql, db::errorText(error));
        return std::nullopt;
    }
    return stored;
}

enum class StoreTry { Stored, Changed, Conflict, Failed };

// One try in one transaction: with `current`, the stored password is read
// and checked against it first.
class PasswordStore {
  public:
    PasswordStore(const QString& operatorId, const QString& hash, const std::optional<QString>& current)
        : operatorId_(operatorId), hash_(hash), current_(current) {}

    StoreTry once() {
        if (!connection_.transaction())
            return failed(QStringLiteral("begin"), connection_.lastError());
        std::optional<QString> stored;
        if (current_) {
            QSqlError error;
            if (!queryStoredPassword(operatorId_, stored, error))
                return failed(readSql, error);
            if (!stored || shell::VerifyPassword(*stored, *current_) == shell::PasswordMatch::No) {
                connection_.rollback();
                return StoreTry::Changed;
            }
        }
        const QString sql = current_ ? updateIfUnchangedSql : updateSql;
        bool written = false;
        QSqlError writeError;
        {
            QSqlQuery query(connection_);
            if (query.prepare(sql) && write(query, stored))
                written = query.numRowsAffected() > 0;
            else
                writeError = query.lastError();
        }
        if (writeError.isValid())
            return failed(sql, writeError);
        // Changed between the read and the write: the next try reads again.
        if (current_ && !written) {
            connection_.rollback();
            return StoreTry::Conflict;
        }
        if (!connection_.commit())
            return failed(QStringLiteral("commit"), connection_.lastError());
        return StoreTry::Stored;
    }

    QString failedSql;
    QString error;

  private:
    bool write(QSqlQuery& query, const std::optional<QString>& stored) const {
        query.addBindValue(hash_);
        query.addBindValue(operatorId_);
        if (stored)
            query.addBindValue(*stored);
        return query.exec();
    }

    StoreTry failed(const QString& sql, const QSqlError& error) {
        failedSql = sql;
        this->error = db::errorText(error);
        connection_.rollback();
        return db::isConflict(error) ? StoreTry::Conflict : StoreTry::Failed;
    }

    QSqlDatabase connection_ = TMVars::state().Connection;
    QString operatorId_;
    QString hash_;
    std::optional<QString> current_;
};

shell::PasswordChange storeHashed(const QString& operatorId, const QString& password,
                                  const std::optional<QString>& current) {
    PasswordStore store(operatorId, shell::HashPassword(password), current);
    for (int attempt = 0; attempt < passwordStoreAttempts; ++attempt) {
        switch (store.once()) {
        case StoreTry::Stored:
            // The value replaced stays in the database file as an older
            // version of the row until a transaction that starts after the
            // commit visits the row and the engine collects it; a plain
            // password must not wait there for some later reader.
            readStoredPassword(operatorId);
            return shell::PasswordChange::Stored;
        case StoreTry::Changed:
            return shell::PasswordChange::ChangedElsewhere;
        case StoreTry::Failed:
            TMVars::ReportSqlError(store.failedSql, store.error);
            return shell::PasswordChange::Failed;
        case StoreTry::Conflict:
            break;
        }
    }
    TMVars::ShowWarning(passwordBusyText);
    return shell::PasswordChange::Failed;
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
    // Another workstation rehashing at the same moment stores the same
    // password: either hash will do.
    if (match == PasswordMatch::YesPlain && !typed.isEmpty())
        ChangeOperatorPassword(operatorId, typed, typed);
    return match != PasswordMatch::No;
}

bool StoreOperatorPassword(const QString& operatorId, const QString& password) {
    return storeHashed(operatorId, password, std::nullopt) == PasswordChange::Stored;
}

PasswordChange ChangeOperatorPassword(const QString& operatorId, const QString& current,
                                      const QString& password) {
    return storeHashed(operatorId, password, current);
}

} // namespace shell
