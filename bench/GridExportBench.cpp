// Measures the query-window export of a large grid: 10,000 rows of 20 columns
// (names, codes, quantities and amounts) written to an ".xlsx" file.

#include "core/grids/GridExcelExport.h"
#include "core/grids/GridTable.h"
#include "platform/ui/MessagePort.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The grid holds 200,000 cells, all built before the timer starts, so the figure covers only the
// export.
constexpr int rows = 10000;
constexpr int columns = 20;

// Answers the completion message without showing it.
class SilentMessages final : public ui::MessagePort {
  public:
    // Each box returns its answer at once and shows nothing, so the export's completion message
    // cannot hold up the timed run.
    int messageBox(ui::BoxKind, const QString&, const QString&) override { return ui::AnswerOk; }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 1; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

// The column kind repeats every four columns: col mod 4 of 0 gives a goods name ending in row mod
// 500, 1 the row in eight zero-padded digits, 2 a quantity from 1 to 97, 3 an amount with two
// decimals, e.g. row 3, col 7 gives 3 × 12.5 + 7 = "44.50".
QString cellText(int row, int col) {
    switch (col % 4) {
    case 0:
        return QStringLiteral("阿莫西林胶囊 0.25g*24粒 ") + QString::number(row % 500);
    case 1:
        return QString("%1").arg(row, 8, 10, QChar('0'));
    case 2:
        return QString::number(row % 97 + 1);
    default:
        return QString::number((row % 1000) * 12.5 + col, 'f', 2);
    }
}

GridTable bigGrid() {
    GridTable table;
    table.fieldCount = columns;
    for (int col = 0; col < columns; ++col)
        table.columns << GridTableColumn{QString("栏目%1").arg(col + 1), 80, col == 3 ? "合计：1" : ""};
    for (int row = 0; row < rows; ++row) {
        QStringList texts;
        for (int col = 0; col < columns; ++col)
            texts << cellText(row, col);
        table.rows << texts;
    }
    return table;
}

} // namespace

int main(int argc, char** argv) {
    // Set before QApplication is constructed, so the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SilentMessages messages;
    ui::setMessages(&messages);
    const GridTable table = bigGrid();
    QTemporaryDir dir;
    QElapsedTimer timer;
    timer.start();
    const bool saved = TMVars::ExportGridToExcel(table, dir.filePath("big.xlsx"), "进货明细查询", "", "", "");
    std::printf("export of %d x %d: %s in %.2f s\n", rows, columns, saved ? "written" : "FAILED",
                timer.nsecsElapsed() / 1e9);
    return saved ? 0 : 1;
}
