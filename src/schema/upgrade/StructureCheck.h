#pragma once

// The structure check run after login and the menu's upgrade command, on the
// program's shared connection; registerSchema() hands both to the data module.
namespace schema {

// The version rule: below the current version the chain runs, and the version
// is written only when every statement of it succeeded. True when the
// structure was current or has been brought up to it.
bool ensureDatabaseStructure();
// Asks first, then runs the whole chain with the main window's progress; the
// version is neither read nor written.
void upgradeDatabaseStructure();

} // namespace schema
