// Times a bill grid of 1000 rows by 29 columns against what a user notices:
// filling it, paging to its end and typing into its last row, each with the
// paint that follows. Exits 1 when a step is over its budget.

#include "platform/grid/StringGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>

#include <cstdio>

namespace {

bool withinBudget(const char* step, qint64 ms, qint64 budgetMs) {
    std::printf("%-32s %5lld ms (budget %lld ms)%s\n", step, static_cast<long long>(ms),
                static_cast<long long>(budgetMs), ms < budgetMs ? "" : "  OVER");
    return ms < budgetMs;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    grid::StringGrid grid;
    grid.resize(1000, 700);
    grid.editing = true;
    grid.show();
    grid.activateWindow();
    if (!QTest::qWaitForWindowActive(&grid))
        return 1;

    QElapsedTimer timer;
    timer.start();
    grid.setColCount(29);
    grid.setRowCount(1001);
    for (int r = 1; r <= 1000; ++r) {
        grid.setCell(0, r, QString::number(r));
        for (int c = 1; c < 29; ++c)
            grid.setCell(c, r, QStringLiteral("药品%1-%2").arg(r).arg(c));
    }
    QApplication::processEvents();
    const qint64 fillMs = timer.restart();

    for (int page = 0; page < 40; ++page)
        QTest::keyClick(&grid, Qt::Key_PageDown);
    grid.grab();
    const qint64 scrollMs = timer.restart();

    grid.setFocus();
    grid.moveCurrent(5, 1000);
    for (QChar c : QStringLiteral("12345")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    grid.grab();
    const qint64 typeMs = timer.elapsed();

    bool ok = withinBudget("fill", fillMs, 1000);
    ok = withinBudget("40 pages down + paint", scrollMs, 1000) && ok;
    ok = withinBudget("typing 5 keys + paint", typeMs, 200) && ok;
    return ok ? 0 : 1;
}
