// The CTest fixture that builds the template databases before the database
// tests of a run start.

#include "support/db/TemplateDatabases.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    testdb::removeOtherTemplates();
    const QString error = testdb::ensureTemplates();
    QTextStream out(stdout);
    if (!error.isEmpty()) {
        out << "template databases: " << error << "\n";
        return 1;
    }
    out << "template databases ready in " << timer.elapsed()
        << " ms: " << testdb::templatePath(testdb::Group::General) << "\n";
    return 0;
}
