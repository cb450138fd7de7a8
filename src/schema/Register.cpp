#include "schema/Register.h"

#include "core/ports/Bindings.h"
#include "schema/upgrade/FirebirdFile.h"
#include "schema/upgrade/StructureCheck.h"

// The views and procedures of the upgrade chain (schema/upgrade/ChainRegistry)
// belong to the subsystems that own their tables; each registers its own.
void registerSchema() {
    Bindings& b = bindings();
    b.structureCheck = schema::ensureDatabaseStructure;
    b.structureUpgrade = schema::upgradeDatabaseStructure;
    b.databaseFileMaker = schema::createFirebirdFile;
}
