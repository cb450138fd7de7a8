#pragma once

#include <QString>

// The rules of account sets: where their files lie, which names a new set
// may take, and the rename of the unit that names the set.
namespace maint {

// "<workstation folder>ZT/".
QString AccountSetFolder();
// The set file of a name: folder + name + "." + extension.
QString AccountSetFile(const QString& name, const QString& ext);
// Empty when a new set may take the name, else the warning that refuses it.
QString AccountSetNameRefusal(const QString& name, const QString& ext);
QString BuildRenameUnitSql(const QString& unitId, const QString& name);

} // namespace maint
