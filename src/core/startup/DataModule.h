#pragma once

#include <QString>

// The data module: creates the shared helpers and the one database
// connection at start and frees them at the end, in the order of creation.
class TDM_F {
  public:
    // Builds the helpers, reads the settings, chooses the dialect and opens
    // the connection (creating the embedded database file on first start). Any
    // step may ask the program to end; start-up then stops at once.
    void ACDMCreate(const QString& executablePath);
    // The Firebird installation once had to lie in a fixed folder; the
    // packages of the system serve it now, so the rule always passes.
    bool CheckRunPath() const { return true; }
    // Writes the workstation settings back, closes the connection and frees
    // the helpers.
    void DataModuleDestroy();

    bool connected() const;

    // The schema's structure check (bindings()): the version rule and, when
    // the database is older, the upgrade chain. True when the structure is
    // current.
    static bool EnsureDatabaseStructure();
    // The menu command: the whole chain on demand, after a question.
    void UpgradeDatabaseStructure();
};
