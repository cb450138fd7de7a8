/*
 * Runs backup, restore and property actions through the Firebird services manager. Each public
 * call builds an action parameter block and hands it to runAction. runAction attaches a
 * ServiceManager with the login's user and password, then starts the action. It then reads the
 * engine's output one line at a time until none is left, and passes each line to the caller's
 * callback. The manager detaches when it goes out of scope. Failures come back as the engine's
 * status text, success as an empty text.
 */
#include "platform/db/FbServices.h"

#include "platform/db/FbStatus.h"

#include <QStringList>

namespace db {

namespace {

// Parameter blocks of the services API: the attach block has one-byte
// lengths, the start block two-byte strings and four-byte numbers.
class ParameterBlock {
  public:
    // The head bytes are a version pair for the attach block, or the action code for the start
    // block.
    explicit ParameterBlock(std::initializer_list<char> head) : bytes_(head.begin(), int(head.size())) {}

    void addShortText(char tag, const QString& value) {
        // The length goes in one byte, so the UTF-8 text is cut to 255 bytes.
        const QByteArray text = value.toUtf8().left(255);
        bytes_ += tag;
        bytes_ += char(text.size());
        bytes_ += text;
    }
    void addText(char tag, const QString& value) {
        const QByteArray text = value.toUtf8();
        bytes_ += tag;
        // The start block reads a string's length as two little-endian bytes, followed by the
        // bytes themselves.
        appendLittleEndian(quint32(text.size()), 2);
        bytes_ += text;
    }
    void addNumber(char tag, quint32 value) {
        bytes_ += tag;
        appendLittleEndian(value, 4);
    }
    void addFlag(char tag) { bytes_ += tag; }

    const char* data() const { return bytes_.constData(); }
    // The API takes the block's length as an unsigned short.
    unsigned short size() const { return static_cast<unsigned short>(bytes_.size()); }

  private:
    void appendLittleEndian(quint32 value, int byteCount) {
        for (int i = 0; i < byteCount; ++i)
            bytes_ += char((value >> (8 * i)) & 0xFF);
    }

    QByteArray bytes_;
};

class ServiceManager {
  public:
    ~ServiceManager() {
        // The handle stays 0 unless attach succeeded, so only a real attachment is detached; the
        // detach's status is not looked at.
        if (handle_) {
            ISC_STATUS_ARRAY status = {};
            isc_service_detach(status, &handle_);
        }
    }

    QString attach(const FbServiceLogin& login) {
        // An empty host names the local services manager of the embedded engine; otherwise the
        // name is prefixed with the host, for example "db1:service_mgr".
        const QByteArray name =
            (login.host.isEmpty() ? QString("service_mgr") : login.host + ":service_mgr").toUtf8();
        ParameterBlock block{isc_spb_version, isc_spb_current_version};
        block.addShortText(isc_spb_user_name, login.user);
        block.addShortText(isc_spb_password, login.password);
        ISC_STATUS_ARRAY status = {};
        if (isc_service_attach(status, 0, name.constData(), &handle_, block.size(), block.data()))
            return fb::statusText(status);
        return {};
    }

    // Starts the action and waits for its end; the engine reports a failed
    // action through the status of the query that reads its last output.
    QString run(const ParameterBlock& action, const ServiceOutput& onLine) {
        ISC_STATUS_ARRAY status = {};
        if (isc_service_start(status, &handle_, nullptr, action.size(), action.data()))
            return fb::statusText(status);
        return waitForEnd(onLine);
    }

  private:
    QString waitForEnd(const ServiceOutput& onLine) {
        // Each query asks for just the next line of the action's output.
        const char request[] = {isc_info_svc_line};
        char result[4096];
        for (;;) {
            ISC_STATUS_ARRAY status = {};
            if (isc_service_query(status, &handle_, nullptr, 0, nullptr, sizeof request, request,
                                  sizeof result, result))
                return fb::statusText(status);
            // The reply is a tag byte, a two-byte length in the engine's byte order, then the
            // text. A zero length, or a reply that starts with any other tag, means the action has
            // no more output; the loop ends with success.
            const int length = result[0] == isc_info_svc_line ? isc_vax_integer(result + 1, 2) : 0;
            if (length == 0)
                return {};
            const QString line = QString::fromUtf8(result + 3, length);
            if (onLine)
                onLine(line);
        }
    }

    isc_svc_handle handle_ = 0;
};

QString runAction(const FbServiceLogin& login, const ParameterBlock& action, const ServiceOutput& onLine) {
    // The manager lives only for this call; its destructor detaches whether or not the action ran.
    ServiceManager manager;
    const QString error = manager.attach(login);
    return error.isEmpty() ? manager.run(action, onLine) : error;
}

} // namespace

QString backupFirebirdDatabase(const FbServiceLogin& login, const QString& database,
                               const QString& backupFile, const ServiceOutput& onLine) {
    ParameterBlock action{isc_action_svc_backup};
    action.addText(isc_spb_dbname, database);
    action.addText(isc_spb_bkp_file, backupFile);
    action.addFlag(isc_spb_verbose);
    return runAction(login, action, onLine);
}

namespace {

QString runRestore(const FbServiceLogin& login, const QString& backupFile, const QString& database,
                   quint32 options, const ServiceOutput& onLine) {
    ParameterBlock action{isc_action_svc_restore};
    action.addText(isc_spb_bkp_file, backupFile);
    action.addText(isc_spb_dbname, database);
    action.addNumber(isc_spb_options, options);
    action.addFlag(isc_spb_verbose);
    // The engine may end a restore it could not finish without an error
    // status; its output then holds the error line.
    QString errorLine;
    // Wraps the caller's callback and keeps the first line that contains "ERROR:", trimmed, while
    // still passing every line on.
    const QString error = runAction(login, action, [&](const QString& line) {
        if (errorLine.isEmpty() && line.contains(QLatin1String("ERROR:")))
            errorLine = line.trimmed();
        if (onLine)
            onLine(line);
    });
    // A status error takes precedence over an error line from the output; when neither is present
    // the restore succeeded.
    return error.isEmpty() ? errorLine : error;
}

} // namespace

QString restoreFirebirdDatabase(const FbServiceLogin& login, const QString& backupFile,
                                const QString& database, const ServiceOutput& onLine) {
    // The create option makes the engine reject a database file that already exists.
    return runRestore(login, backupFile, database, isc_spb_res_create, onLine);
}

QString replaceFirebirdDatabase(const FbServiceLogin& login, const QString& backupFile,
                                const QString& database, const ServiceOutput& onLine) {
    // The replace option lets the restore overwrite an existing database.
    return runRestore(login, backupFile, database, isc_spb_res_replace, onLine);
}

QString setFirebirdPageBuffers(const FbServiceLogin& login, const QString& database, int pages) {
    ParameterBlock action{isc_action_svc_properties};
    action.addText(isc_spb_dbname, database);
    action.addNumber(isc_spb_prp_page_buffers, quint32(pages));
    // No callback is passed, so any output of the action is read and discarded.
    return runAction(login, action, {});
}

} // namespace db
