#include "platform/db/FbClient.h"

#include "platform/db/FbStatus.h"
#include "platform/db/SqlText.h"

#include <firebird/Interface.h>

#include <QFileInfo>

namespace db {

QString createFirebirdDatabase(const QString& location, const QString& user, const QString& password) {
    const QByteArray sql = ("CREATE DATABASE " + quote(location) + " USER " + quote(user) + " PASSWORD " +
                            quote(password) + " PAGE_SIZE 8192 DEFAULT CHARACTER SET UTF8")
                               .toUtf8();
    ISC_STATUS_ARRAY status = {};
    isc_db_handle database = 0;
    isc_tr_handle transaction = 0;
    if (isc_dsql_execute_immediate(status, &database, &transaction, 0, sql.constData(), 3, nullptr))
        return fb::statusText(status);
    isc_detach_database(status, &database);
    return {};
}

bool embeddedEngineInstalled() {
    Firebird::IConfigManager* config = Firebird::fb_get_master_interface()->getConfigManager();
    const char* plugins = config->getDirectory(Firebird::IConfigManager::DIR_PLUGINS);
    return plugins && QFileInfo::exists(QString::fromLocal8Bit(plugins) + "/libEngine12.so");
}

} // namespace db
