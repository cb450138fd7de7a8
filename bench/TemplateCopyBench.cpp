// Times what every database test pays before its first statement: a copy of
// a template database, opened through the embedded engine. Exits 1 when a
// copy takes half a second or more.

#include "ViewBench.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    // Building the templates shows the hourglass, which needs a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!viewbench::templatesReady())
        return 1;
    constexpr qint64 budgetMs = 500;
    qint64 slowest = 0;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer timer;
        timer.start();
        TestDatabase database(testdb::Group::Drug);
        slowest = std::max(slowest, timer.elapsed());
        if (!database.error().isEmpty()) {
            std::printf("copy: %s\n", qPrintable(database.error()));
            return 1;
        }
    }
    std::printf("copy and open of a template, slowest of 10: %lld ms (budget %lld ms)\n",
                static_cast<long long>(slowest), static_cast<long long>(budgetMs));
    return slowest < budgetMs ? 0 : 1;
}
