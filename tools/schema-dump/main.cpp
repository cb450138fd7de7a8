// schema-dump <mssql|fb> <product code> <folder>
// Writes every statement of a new database into the folder, the installed
// base and what follows it in two subfolders, for reading and for the golden
// files of the SQL Server text.

#include "schema/Register.h"
#include "schema/upgrade/Dump.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 4 || (args[1] != "mssql" && args[1] != "fb")) {
        err << "usage: schema-dump <mssql|fb> <product code> <folder>\n";
        return 2;
    }
    registerSchemaViews();
    registerSchemaProcedures();
    const schema::DbKind kind = args[1] == "fb" ? schema::DbKind::Firebird : schema::DbKind::SqlServer;
    const QString error = schema::dumpNewDatabase(kind, args[2], args[3]);
    if (!error.isEmpty()) {
        err << error << "\n";
        return 1;
    }
    return 0;
}
