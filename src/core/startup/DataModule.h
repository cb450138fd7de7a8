#pragma once

#include <QString>

// The argument of a run that the run before it starts as it ends (after a
// restore, a new skin or server): that run may still be letting go of the
// embedded database when this one opens it.
inline const QString restartedRunArgument = QStringLiteral("--restarted");

// The data module: creates the shared helpers and the one database
// connection at start and frees them at the end, in the order of creation.
class TDM_F {
  public:
    // Builds the helpers, reads the settings, chooses the dialect and opens
    // the connection (creating the embedded database file on first start). Any
    // step may ask the program to end; start-up then stops at once.
    void ACDMCreate(const QString& executablePath);
    // Lets go of the database: the shared queries and every connection of
    // this thread closed, so that another process can open the embedded file.
    static void ReleaseDatabase();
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

    // Started by the run before (restartedRunArgument): an embedded database
    // that is still held is waited for, a while, before it counts as in use.
    bool restarted = false;
};
