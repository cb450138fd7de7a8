#pragma once

#include <QString>

// Operators' passwords. sOperator.Pwd holds a salted hash; a value written by
// an older program holds the password itself and is replaced by a hash the
// first time it is verified. Every read and write of Pwd goes through here.
namespace shell {

// The stored text of a password: empty for an empty password (the first
// login then forces a change), else a marked, salted PBKDF2 hash.
QString HashPassword(const QString& password);

enum class PasswordMatch {
    No,
    Yes,
    // The stored value was the password itself; it should be stored hashed.
    YesPlain,
};
PasswordMatch VerifyPassword(const QString& stored, const QString& typed);

// Compares the typed password with the operator's stored one; an old plain
// value that matches is rewritten as a hash at once. False for an unknown
// operator or a failed read as well.
bool CheckOperatorPassword(const QString& operatorId, const QString& typed);
// Stores the operator's new password, hashed. False when the write failed
// (shown).
bool StoreOperatorPassword(const QString& operatorId, const QString& password);

enum class PasswordChange {
    Stored,
    // The stored password no longer matches the one the operator gave:
    // another workstation has changed it meanwhile. Nothing is written.
    ChangedElsewhere,
    // Not stored; the reason has been shown.
    Failed,
};
// Stores the operator's new password, hashed, only while the stored one
// still matches `current`. A write of another workstation that gets in the
// way is waited for and the change tried again.
PasswordChange ChangeOperatorPassword(const QString& operatorId, const QString& current,
                                      const QString& password);

} // namespace shell
