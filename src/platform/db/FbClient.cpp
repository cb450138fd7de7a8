/*
 * Wraps Firebird client-library calls that QtSql cannot make: creating and dropping a database,
 * and checking whether the embedded engine is present. Create and drop report success as an empty
 * text and failure as the engine's status text.
 */
#include "platform/db/FbClient.h"

#include "platform/db/FbStatus.h"
#include "platform/db/SqlText.h"

#include <firebird/Interface.h>

#include <QFileInfo>

namespace db {

QString createFirebirdDatabase(const QString& location, const QString& user, const QString& password) {
    // CREATE DATABASE needs no existing attachment: the statement attaches by itself, so both
    // handles start at zero and the database handle receives the new attachment.
    const QByteArray sql = ("CREATE DATABASE " + quote(location) + " USER " + quote(user) + " PASSWORD " +
                            quote(password) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8")
                               .toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(), 3, nullptr))
        return fb::statusText(status);
    // A successful create leaves the new database attached; detaching releases it so that a later
    // connection or drop can open it.
    isc_detach_database(status, &database);
    return {};
}

QString dropFirebirdDatabase(const QString& location, const QString& user, const QString& password) {
    const QByteArray name = location.toUtf8();
    // Each entry of the database parameter block stores its length in one byte, so the UTF-8 user
    // name and password are cut to 255 bytes.
    const QByteArray userName = user.toUtf8().left(255);
    const QByteArray secret = password.toUtf8().left(255);
    QByteArray block;
    block += char(isc_dpb_version1);
    block += char(isc_dpb_user_name);
    block += char(userName.size());
    block += userName;
    block += char(isc_dpb_password);
    block += char(secret.size());
    block += secret;
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    if (isc_attach_database(status, 0, name.constData(), &database, short(block.size()), block.constData()))
        return fb::statusText(status);
    // A drop that succeeds also ends the attachment. Only on failure is the handle still live, so
    // it is detached here. The message is read first because the detach reuses the same status
    // array.
    if (isc_drop_database(status, &database)) {
        const QString error = fb::statusText(status);
        isc_detach_database(status, &database);
        return error;
    }
    return {};
}

bool embeddedEngineInstalled() {
    Firebird::IConfigManager* config = Firebird::fb_get_master_interface()->getConfigManager();
    const char* plugins = config->getDirectory(Firebird::IConfigManager::DIR_PLUGINS);
    // True only when the client reports a plugin directory and the engine's library file exists in
    // it.
    return plugins && QFileInfo::exists(QString::fromLocal8Bit(plugins) + "/libEngine12.so");
}

} // namespace db
