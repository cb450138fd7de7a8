/*
 * Checks what ConnectDatabase sends to SQL Server at login by running a local listener that speaks
 * just enough TDS to receive it. For each connection, the listener thread reads the pre-login and
 * answers without encryption. It then reads the login, decodes the user, password and database,
 * and hangs up, so every attempt fails after its login is recorded. The fixture points TrSetup at
 * the listener's port. One test checks that awkward characters arrive unchanged. The other checks
 * that values the driver could misread are refused with a message and that nothing reaches the
 * listener.
 */
#include "core/records/MVarsState.h"
#include "core/records/TrSetup.h"
#include "core/sql/DatabaseConnect.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/Waits.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The three strings decoded from one login message.
struct Login7 {
    QString user;
    QString password;
    QString database;
};

// A stand-in SQL Server on 127.0.0.1: it answers the pre-login without
// encryption, records the login that follows and hangs up, so the driver's
// connection attempt fails after it has shown what it would send. It runs in
// its own thread because the connection attempt blocks the test's thread.
class TdsListener {
  public:
    TdsListener() {
        // Binding to port 0 lets the system choose a free port, which getsockname reads back. On
        // any failure port_ stays 0 and no thread starts, which each test checks before
        // connecting.
        listening_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(listening_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
            listen(listening_, 8) == 0 &&
            getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
        if (port_ != 0)
            thread_ = std::thread([this] { serve(); });
    }
    ~TdsListener() {
        if (thread_.joinable()) {
            // Set before the shutdown, so serve returns when poll wakes instead of accepting
            // again.
            stopping_ = true;
            // Wakes the thread's wait for a connection.
            shutdown(listening_, SHUT_RDWR);
            thread_.join();
        }
        close(listening_);
    }

    int port() const { return port_; }
    QList<Login7> logins() const {
        std::lock_guard lock(mutex_);
        return logins_;
    }

  private:
    void serve() {
        for (;;) {
            pollfd waiting{listening_, POLLIN, 0};
            // Waits without a timeout, so only a connection or the shutdown in the destructor
            // wakes it.
            poll(&waiting, 1, -1);
            if (stopping_)
                return;
            const int client = accept(listening_, nullptr, nullptr);
            // A failed accept is skipped, and the loop waits again.
            if (client < 0)
                continue;
            converse(client);
            close(client);
        }
    }

    void converse(int client) {
        QByteArray message;
        // The first message must be of type 0x12, which is answered with the pre-login reply. The
        // second must be of type 0x10, which is decoded as the login. Any other type or a hang-up
        // ends the conversation without recording anything.
        if (readMessage(client, message) != 0x12)
            return;
        const QByteArray reply = preLoginReply();
        // MSG_NOSIGNAL stops a peer that has already gone from raising SIGPIPE in the test
        // process.
        if (send(client, reply.constData(), size_t(reply.size()), MSG_NOSIGNAL) != reply.size())
            return;
        if (readMessage(client, message) != 0x10)
            return;
        std::lock_guard lock(mutex_);
        logins_ << decodeLogin7(message);
    }

    // The type of the message (its packets' data joined in message), or -1
    // when the peer hangs up first.
    static int readMessage(int client, QByteArray& message) {
        message.clear();
        for (;;) {
            unsigned char header[8];
            if (!readAll(client, reinterpret_cast<char*>(header), 8))
                return -1;
            // Bytes 2 and 3 hold the packet length, high byte first, counting the 8-byte header.
            // For example, 0x00 0x2A gives 42, so 34 data bytes follow.
            const int length = header[2] << 8 | header[3];
            if (length < 8)
                return -1;
            QByteArray data(length - 8, '\0');
            if (!readAll(client, data.data(), data.size()))
                return -1;
            message += data;
            // Bit 0x01 of the status byte marks the last packet, so earlier packets are joined
            // until it appears.
            if (header[1] & 0x01)
                return header[0];
        }
    }

    static bool readAll(int client, char* into, qsizetype size) {
        while (size > 0) {
            pollfd waiting{client, POLLIN, 0};
            // Each wait is bounded by patientWaitMs, so a peer that stops sending cannot hang the
            // thread. A timeout or a hang-up returns false.
            if (poll(&waiting, 1, patientWaitMs) <= 0)
                return false;
            const ssize_t got = recv(client, into, size_t(size), 0);
            if (got <= 0)
                return false;
            into += got;
            size -= got;
        }
        return true;
    }

    // A tabular-result packet holding the pre-login options VERSION and
    // ENCRYPTION (ENCRYPT_NOT_SUP), then the terminator.
    static QByteArray preLoginReply() {
        const unsigned char payload[] = {
            0x00, 0x00, 0x0B, 0x00, 0x06,       // VERSION at 11, 6 bytes
            0x01, 0x00, 0x11, 0x00, 0x01,       // ENCRYPTION at 17, 1 byte
            0xFF,                               // terminator
            0x0F, 0x00, 0x07, 0xD0, 0x00, 0x00, // 15.0.2000
            0x02,                               // ENCRYPT_NOT_SUP
        };
        // The payload is 18 bytes, so the length is 26. It is written high byte first after the
        // type 0x04 and the last-packet status 0x01, then four zero bytes complete the header.
        const int length = 8 + int(sizeof payload);
        QByteArray packet;
        packet += char(0x04);
        packet += char(0x01);
        packet += char(length >> 8);
        packet += char(length & 0xFF);
        packet += QByteArray(4, '\0');
        packet += QByteArray(reinterpret_cast<const char*>(payload), sizeof payload);
        return packet;
    }

    static Login7 decodeLogin7(const QByteArray& login) {
        // A 16-bit value stored low byte first at the given byte position.
        const auto word = [&login](int at) { return quint8(login[at]) | quint8(login[at + 1]) << 8; };
        // The fixed part holds an offset and a length in characters for each string.
        const auto text = [&](int entry, bool obfuscated) {
            // The offset is used as a byte position, while the length counts UTF-16 characters and
            // is doubled to get bytes.
            QByteArray bytes = login.mid(word(entry), 2 * word(entry + 2));
            if (obfuscated)
                for (char& c : bytes) {
                    // For the password entry, each byte is XORed with 0xA5 and its two 4-bit
                    // halves are swapped before the bytes are read as UTF-16.
                    const unsigned char b = static_cast<unsigned char>(c) ^ 0xA5;
                    c = char(b << 4 | b >> 4);
                }
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
        };
        // The entries at 40, 44 and 68 are read as user, password and database, and only the
        // second is transformed.
        return {text(40, false), text(44, true), text(68, false)};
    }

    int listening_ = -1;
    int port_ = 0;
    // Written on the thread destroying the listener and read in serve on the listener thread.
    std::atomic<bool> stopping_ = false;
    // Guards logins_, which the listener thread appends to and logins() copies on the test's
    // thread.
    mutable std::mutex mutex_;
    QList<Login7> logins_;
    std::thread thread_;
};

class SqlServerLoginTest : public testing::Test {
  protected:
    // The members are constructed before this body runs, so the listener's port is already known.
    // Server takes the "host,port" form.
    SqlServerLoginTest() {
        TrSetup.DBKind = "SQL";
        TrSetup.Server = "127.0.0.1," + QString::number(listener.port());
        TrSetup.ComputerName = "till-1";
        TrSetup.DBUser = "sa";
    }
    ~SqlServerLoginTest() override { TMVars::resetState(); }

    TempWorkstation ws;
    ScriptedMessagesScope messages;
    TdsListener listener;
};

TEST_F(SqlServerLoginTest, ValuesReachTheServerAsTyped) {
    ASSERT_NE(listener.port(), 0);
    struct Case {
        const char* name;
        QString database;
        QString password;
    };
    const Case cases[] = {
        {"apostrophe", "zuq", "it's"},           {"semicolon", "zuq", "a;b"},
        {"brace inside", "zuq", "a}b"},          {"brace opening", "zuq", "{x"},
        {"database with a brace", "zu}q", "pw"},
    };
    for (const Case& c : cases) {
        TrSetup.DBPassword = c.password;
        // The listener keeps the logins of earlier cases, so this count is the index of the login
        // this attempt should add.
        const qsizetype before = listener.logins().size();
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        // The attempt fails because the listener hangs up after the login, so only the recorded
        // login is checked.
        EXPECT_FALSE(TMVars::ConnectDatabase(c.database)) << c.name;
        const QList<Login7> logins = listener.logins();
        // Without a login the box tells why, e.g. the driver "FreeTDS" missing from odbcinst.ini.
        ASSERT_GT(logins.size(), before) << c.name << ": " << messages.port.shown.value(0).text.toStdString();
        EXPECT_EQ(logins[before].user, "sa") << c.name;
        EXPECT_EQ(logins[before].password, c.password) << c.name;
        EXPECT_EQ(logins[before].database, c.database) << c.name;
    }
}

TEST_F(SqlServerLoginTest, AValueTheDriverWouldMisreadIsRefusedBeforeAnythingIsSent) {
    ASSERT_NE(listener.port(), 0);
    const QString server = TrSetup.Server;
    struct Case {
        const char* name;
        QString server;
        QString database;
        QString user;
        QString password;
        QString message;
    };
    // Each value contains "};" or ends with "}". The values are rejected before connecting:
    // FailKind becomes "DS", one error box names the value and the listener records no login.
    const Case cases[] = {
        {"password adding a keyword", server, "zuq", "sa", "x};DATABASE={master",
         "密码无效：不能含有“};”，也不能以“}”结尾！"},
        {"password ending in a brace", server, "zuq", "sa", "ab}",
         "密码无效：不能含有“};”，也不能以“}”结尾！"},
        {"database ending in a brace", server, "zuq}", "sa", "pw",
         "数据库名称“zuq}”无效：不能含有“};”，也不能以“}”结尾！"},
        {"user adding a keyword", server, "zuq", "sa};PWD={x", "pw",
         "用户名“sa};PWD={x”无效：不能含有“};”，也不能以“}”结尾！"},
        {"server ending in a brace", server + "}", "zuq", "sa", "pw",
         "服务器名称“" + server + "}”无效：不能含有“};”，也不能以“}”结尾！"},
    };
    for (const Case& c : cases) {
        TrSetup.Server = c.server;
        TrSetup.DBUser = c.user;
        TrSetup.DBPassword = c.password;
        TrSetup.FailKind.clear();
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        EXPECT_FALSE(TMVars::ConnectDatabase(c.database)) << c.name;
        EXPECT_EQ(TrSetup.FailKind, "DS") << c.name;
        ASSERT_EQ(messages.port.shown.size(), 1) << c.name;
        EXPECT_EQ(messages.port.shown[0].kind, "Error") << c.name;
        EXPECT_EQ(messages.port.shown[0].text, c.message) << c.name;
    }
    // No case reached the listener.
    EXPECT_TRUE(listener.logins().isEmpty());
}

} // namespace
