/*
 * The parameter fields and their key list both come from SysParaKeys.def, so the record and the
 * lookup stay in step; SysParaField turns a key into a pointer into the global TSysPara.
 */
#include "core/records/SysPara.h"

#include <QHash>

TSysParaRecord TSysPara;

const QList<SysParaKey>& SysParaKeys() {
    static const QList<SysParaKey> keys = {
#define ZQ_SYSPARA(name, source) {#name, ParaSource::source, &TSysParaRecord::name},
#include "core/records/SysParaKeys.def"
#undef ZQ_SYSPARA
    };
    return keys;
}

QString* SysParaField(const QString& key) {
    // Built once on the first call; a name listed twice in the def file maps to its last field.
    static const QHash<QString, QString TSysParaRecord::*> byName = [] {
        QHash<QString, QString TSysParaRecord::*> map;
        for (const SysParaKey& k : SysParaKeys())
            map.insert(QString::fromLatin1(k.name), k.field);
        return map;
    }();
    const auto found = byName.constFind(key);
    return found == byName.constEnd() ? nullptr : &(TSysPara.*(*found));
}
