// Measures the string-grid report export of 20,000 rows with the program's
// main window shown (its progress bar stepped once per row, the report grid
// open in a child window) against the same export with no main window. The
// ratio shows what the progress display costs; both are measured in the same
// run, so they share the machine's load. Aim: a ratio of at most 1.2.

#include "core/grids/StringGridExport.h"
#include "core/ports/Bindings.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/MessagePort.h"
#include "shell/Main/Main.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int rows = 20000;
constexpr int columns = 12;

// Answers every box without showing it.
class SilentMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind, const QString&, const QString&) override { return ui::AnswerOk; }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

class FixedFile final : public ui::FileDialogPort {
  public:
    explicit FixedFile(QString path) : path_(std::move(path)) {}
    QString saveFileName(const ui::SaveFileRequest&) override { return path_; }
    QString openFileName(const ui::OpenFileRequest&) override { return {}; }
    QString existingFolder(const QString&) override { return {}; }

  private:
    QString path_;
};

void fillReport(grid::StringGrid& grid) {
    grid.setColCount(columns);
    grid.setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        grid.setCell(0, r, QString::number(r));
        for (int c = 1; c < columns; ++c)
            grid.setCell(c, r,
                         r == 0  ? QString("栏目%1").arg(c)
                         : c % 2 ? QStringLiteral("阿莫西林胶囊 %1").arg(r % 500)
                                 : QString::number((r % 1000) * 12.5 + c, 'f', 2));
    }
}

double exportSeconds(const grid::StringGrid& grid, const QString& path) {
    QFile::remove(path);
    QElapsedTimer timer;
    timer.start();
    const bool saved = TMVars::ExportStringGridToExcel(grid, "报表", "销售报表", "", "单位", "人");
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (!saved)
        std::printf("the export FAILED\n");
    return saved ? seconds : 1e9;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentMessages messages;
    ui::setMessages(&messages);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.xlsx");
    FixedFile file(path);
    ui::setFileDialogs(&file);

    grid::StringGrid alone;
    fillReport(alone);
    // Untimed, so that no timed run pays for the first growth of the heap.
    exportSeconds(alone, path);
    // The best of three rounds each, taken in turn, so that a busy moment of
    // the machine does not decide the ratio.
    double shown = 1e9;
    double hidden = 1e9;
    for (int round = 0; round < 3; ++round) {
        {
            // The report as it is open in the program: a grid in a child window.
            TMain_F main;
            auto* report = new grid::StringGrid;
            fillReport(*report);
            main.showChild(report);
            main.show();
            if (!QTest::qWaitForWindowExposed(&main))
                return 1;
            shown = std::min(shown, exportSeconds(*report, path));
        }
        hidden = std::min(hidden, exportSeconds(alone, path));
    }
    ui::setFileDialogs(nullptr);
    if (shown >= 1e9 || hidden >= 1e9)
        return 1;
    std::printf("export of %d rows: %.2f s with the main window, %.2f s without; ratio %.2f\n", rows, shown,
                hidden, shown / hidden);
    return 0;
}
