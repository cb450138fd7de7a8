#pragma once

#include <QString>

#include <functional>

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

    // The schema's structure check: the version rule and, when the database
    // is older, the upgrade chain. True when the structure is current.
    bool EnsureDatabaseStructure();
    // The menu command: the whole chain on demand, after a question.
    void UpgradeDatabaseStructure();
};

// The structure check and the upgrade command belong to the schema code,
// which binds them at start-up.
struct StructureUpgrade {
    std::function<bool()> ensure;
    std::function<void()> upgrade;
};
void setStructureUpgrade(StructureUpgrade upgrade);

// Makes a missing embedded database file: returns an empty text on success,
// else why not. The schema code binds one that also builds the tables; the
// default makes an empty database.
using DatabaseFileMaker = std::function<QString(const QString& path, const QString& productCode)>;
void setDatabaseFileMaker(DatabaseFileMaker maker);
