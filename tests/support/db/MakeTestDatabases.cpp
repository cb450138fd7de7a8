// The CTest fixture that builds the template databases before the database
// tests of a run start.

#include "support/db/TemplateDatabases.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv) {
    // The structure check shows the hourglass, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
