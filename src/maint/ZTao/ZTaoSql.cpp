/*
 * Places account-set files in the ZT folder under the program folder, names them from a set name
 * and an extension, checks a new set's name, and builds the update that renames a unit.
 */
#include "maint/ZTao/ZTaoSql.h"

#include "core/records/TrSetup.h"
#include "platform/db/SqlText.h"

#include <QFileInfo>

namespace maint {

QString AccountSetFolder() {
    return TrSetup.ProgramFolder + "ZT/";
}

QString AccountSetFile(const QString& name, const QString& ext) {
    return AccountSetFolder() + name + "." + ext;
}

// The checks run in order: a dot, then a blank name, a slash, a backslash or a control character,
// then an existing file. For example, "A.B" is refused for its dot before any file is looked at.
QString AccountSetNameRefusal(const QString& name, const QString& ext) {
    if (name.contains('.'))
        return QStringLiteral("帐套名中不能包含小数点");
    // The name becomes a file name in the set folder: it must stay one.
    const bool unfit =
        name.trimmed().isEmpty() || name.contains('/') || name.contains('\\') ||
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    if (unfit)
        return QStringLiteral("帐套名不能为空，也不能包含“/”、“\\”或控制字符");
    if (QFileInfo::exists(AccountSetFile(name, ext)))
        return QStringLiteral("此帐套名已存在！请另起帐套名");
    return {};
}

QString BuildRenameUnitSql(const QString& unitId, const QString& name) {
    return " update cComUnit set ComUnit_Name=" + db::quote(name) +
           " where ComUnit_ID =" + db::quote(unitId) + " ";
}

} // namespace maint
