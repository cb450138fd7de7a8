/*
 * Checks password hashing and verification, then operator password checks against the sOperator
 * table of a real database. Hashes begin with "$pbkdf2-sha256$" and carry a random salt, so
 * hashing the same text twice gives two values. A plain stored password still matches, reported as
 * YesPlain. CheckOperatorPassword rewrites such a password as a hash on its first successful
 * check. The last test runs the engine's statistics tool on the database file to show that the
 * rewrite leaves no older version of the row.
 */
#include "shell/rights/Passwords.h"

#include "support/ServicesFixture.h"
#include "support/Waits.h"

#include <QProcess>
#include <QRegularExpression>

using shell::PasswordMatch;

TEST(Passwords, HashAndVerify) {
    const QString stored = shell::HashPassword("秘密pass1");
    EXPECT_NE(stored, "秘密pass1");
    EXPECT_FALSE(stored.contains("pass1"));
    EXPECT_NE(shell::HashPassword("秘密pass1"), stored) << "the salt is random";
    EXPECT_EQ(shell::VerifyPassword(stored, "秘密pass1"), PasswordMatch::Yes);
    struct Case {
        QString stored;
        QString typed;
        PasswordMatch expected;
    };
    // Plain comparison ignores trailing spaces on the stored side only and keeps case. A hash cut
    // short or malformed never matches, even empty input. An empty stored value matches only empty
    // input.
    const QList<Case> cases = {
        {stored, "秘密pass", PasswordMatch::No},
        {stored, "秘密PASS1", PasswordMatch::No},
        {stored, "", PasswordMatch::No},
        {stored.left(stored.size() - 4), "秘密pass1", PasswordMatch::No},
        {"$pbkdf2-sha256$x$", "", PasswordMatch::No},
        {"", "", PasswordMatch::YesPlain},
        {"", "a", PasswordMatch::No},
        {"abc  ", "abc", PasswordMatch::YesPlain},
        {"abc", "abc ", PasswordMatch::No},
        {"abc", "ABC", PasswordMatch::No},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::VerifyPassword(c.stored, c.typed), c.expected)
            << c.stored.toStdString() << " / " << c.typed.toStdString();
    // An empty password hashes to empty, so an operator without a password keeps an empty Pwd.
    EXPECT_EQ(shell::HashPassword(""), "");
}

class OperatorPasswords : public ServicesFixture {
  protected:
    QString storedPassword() { return committedText("select Pwd from sOperator where Operator_ID='001'"); }
};

TEST_F(OperatorPasswords, APlainPasswordLogsInOnceAndIsThenStoredHashed) {
    database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd) values ('001', '张三', 'abc123')");
    // A failed check leaves the plain value untouched.
    EXPECT_FALSE(shell::CheckOperatorPassword("001", "abc12"));
    EXPECT_EQ(storedPassword(), "abc123");
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "abc123"));
    const QString stored = storedPassword();
    EXPECT_TRUE(stored.startsWith("$pbkdf2-sha256$")) << stored.toStdString();
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "abc123"));
    EXPECT_FALSE(shell::CheckOperatorPassword("001", "abc12"));
    // Typing the stored hash does not log in.
    EXPECT_FALSE(shell::CheckOperatorPassword("001", stored)) << "the stored text is no password";
    EXPECT_EQ(storedPassword(), stored);
}

TEST_F(OperatorPasswords, EmptyStaysEmptyAndUnknownOperatorsFail) {
    database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd) values ('001', '张三', null)");
    EXPECT_TRUE(shell::CheckOperatorPassword("001", ""));
    EXPECT_EQ(storedPassword(), "");
    // An id containing quotes fails like any unknown id instead of matching a row.
    EXPECT_FALSE(shell::CheckOperatorPassword("' or '1'='1", ""));
    EXPECT_FALSE(shell::CheckOperatorPassword("002", ""));
    // Storing always hashes, and the empty password no longer matches afterwards.
    ASSERT_TRUE(shell::StoreOperatorPassword("001", "new"));
    EXPECT_NE(storedPassword(), "new");
    EXPECT_TRUE(shell::CheckOperatorPassword("001", "new"));
    EXPECT_FALSE(shell::CheckOperatorPassword("001", ""));
}

// The replaced value of a row stays in the database file as an older version
// until the engine collects it; the rehash of a plain password has it
// collected at once, not by some later reader.
TEST_F(OperatorPasswords, ARehashedPlainPasswordLeavesNoOlderVersionOfTheRow) {
    const QString plain = "Plain-Secret-42";
    database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd) values ('001', '张三', '" + plain +
                  "')");
    ASSERT_TRUE(shell::CheckOperatorPassword("001", plain));
    database.copy.connection().close();

    QProcess statistics;
    statistics.start("/usr/bin/fbstat", {"-r", "-t", "SOPERATOR", database.copy.path()});
    ASSERT_TRUE(statistics.waitForFinished(patientWaitMs));
    const QString report = QString::fromUtf8(statistics.readAllStandardOutput());
    // The tool reports back versions as "total versions"; zero means the plain value's old version
    // is gone.
    const QRegularExpressionMatch versions = QRegularExpression("total versions: (\\d+)").match(report);
    ASSERT_TRUE(versions.hasMatch()) << report.toStdString();
    EXPECT_EQ(versions.captured(1), "0") << report.toStdString();
}
