// Times the batch price editor on an embedded database of 300,000 goods:
// "全部&B" until the grid is filled and summed, against the bare fetch of
// the same 28 columns through the same dataset layer; one typed key in the
// filled grid (its key release re-checks and re-sums); and a formula applied
// to every row followed by the save, one statement per row. Three rounds,
// each printed.

#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "goods/PriceSet/PriceSet.h"
#include "platform/db/Dataset.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/db/TemplateDatabases.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

constexpr int goods = 300000;

// Answers every question Yes and every factor with 1.1.
class YesPort final : public ui::MessagePort {
  public:
    // Errors and warnings are printed so a failing round shows its reason in the output. Every
    // yes/no kind is answered Yes and every other box Ok, so nothing waits for a click.
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind == ui::BoxKind::Error || kind == ui::BoxKind::Warning)
            std::printf("  box: %s\n", qPrintable(text));
        return kind == ui::BoxKind::YesNo || kind == ui::BoxKind::WarningYesNo ||
                       kind == ui::BoxKind::YesNoCancel
                   ? ui::AnswerYes
                   : ui::AnswerOk;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 2; }
    // A factor asked for, as by the formula applied in each round, is given as 1.1, and 1 is
    // returned.
    int inputValue(const QString&, QString& value, int, QChar) override {
        value = "1.1";
        return 1;
    }
};

// The steps are chained with &&, so the first failing statement stops the fill and main returns 1.
// The goods share one big class, one tiny class under mid type '-', and one unit. IDs are '01'
// plus the counter padded to eight digits, so i = 42 gives '0100000042'. All goods carry the same
// prices.
bool fill(QSqlDatabase& connection) {
    return viewbench::run(
               connection,
               "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','茶叶')") &&
           viewbench::run(connection,
                          "insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID,"
                          "MaterialTinyType_Name) values('01','-','01','绿茶')") &&
           viewbench::run(connection,
                          "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_BigType,MidType_ID,"
                       "Material_TinyType,Material_Unit,Cost_Price,Retail_Price,Job_Price,First_Price,"
                       "Lowest_Num,Top_Num,Use_Flag) values('01' || lpad(:i, 8, '0'), '商品' || :i, "
                       "'SP' || :i, '01', '-', '01', '1', 7.25, 12.5, 15, 7, 1, 100, 'Y'); i = i + 1; "
                       "end end")
                   .arg(goods));
}

// Nanoseconds are used instead of elapsed(), which gives whole milliseconds. For example,
// 1,500,000 ns gives 1.5 ms, which the key timing needs.
double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

// Installed first in main, so driver messages from the fill onward pass through here. The repeated
// "numRowsAffected" notices are dropped, and every other message goes to stderr with its type
// number.
void quietDriver(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("numRowsAffected")))
        std::fprintf(stderr, "%d %s\n", int(type), qPrintable(message));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(quietDriver);
    // The platform must be set before QApplication is constructed, because it picks its platform
    // then. Offscreen lets forms show and repaint without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // "load": the load and the key only, without the long save.
    const bool loadOnly = argc > 1 && QByteArray(argv[1]) == "load";
    QApplication app(argc, argv);
    if (const QString error = testdb::ensureTemplates(); !error.isEmpty()) {
        std::printf("template databases: %s\n", qPrintable(error));
        return 1;
    }
    TestDatabase database;
    QSqlDatabase connection = database.connection();
    QElapsedTimer filling;
    filling.start();
    if (!fill(connection))
        return 1;
    std::printf("filled %d goods in %.1f s\n", goods, filling.elapsed() / 1000.0);
    // The global records are set after the fill and before any form or dataset of the rounds is
    // made.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::state().Connection = connection;
    TMVars::state().FbScriptReady = true;
    TSysPara.GoodsWord = "商品";
    TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = TsOperator.P4 = true;
    YesPort port;
    ui::setMessages(&port);
    // The same load statement is used with an empty filter. It is opened once, untimed, so the
    // first round's bare fetch does not carry the first open.
    const QString bareSql = BuildPriceLoadSql(QString(), false);
    {
        db::Dataset warm(connection);
        warm.setSql(bareSql);
        warm.open();
    }
    // A fresh form each round, so no grid content or saved state carries over from the previous
    // round.
    for (int round = 1; round <= 3; ++round) {
        TPriceSet_F form;
        form.resize(1280, 700);
        form.show();
        // Pending show and layout events are handled here, so they do not fall into the timed
        // load.
        QApplication::processEvents();

        QElapsedTimer timer;
        timer.start();
        // The bare side opens the dataset and reads every cell as text. The open is inside the
        // timing, as it is for the form's load.
        db::Dataset bare(connection);
        bare.setSql(bareSql);
        bare.open();
        for (int row = 0; row < bare.recordCount(); ++row)
            for (int column = 0; column < bare.fieldCount(); ++column)
                bare.textAt(row, column);
        const double bareMs = msSince(timer);
        const int bareRows = bare.recordCount();
        // Closed before the form's load is timed, so its rows are not held alongside the grid's.
        bare.close();

        timer.restart();
        form.btnAddBatClick();
        // A synchronous repaint, so the load time includes drawing the filled grid.
        form.StringGrid1->repaint();
        const double loadMs = msSince(timer);
        // One grid row less, so the figure lines up with bareRows in the printout.
        const int rows = form.StringGrid1->rowCount() - 1;

        // One digit typed into a cost cell half-way down: the key release
        // re-checks and re-sums.
        form.StringGrid1->moveCurrent(PriceCol::Cost, rows / 2);
        QLineEdit* editor = form.StringGrid1->editor();
        timer.restart();
        QTest::keyClick(editor, Qt::Key_5);
        const double keyMs = msSince(timer);

        if (loadOnly) {
            // The emptiness check the command runs first.
            timer.restart();
            // Timed apart from the load, in load mode only.
            TMVars::QueryScalarText(" select count(*) from aMaterial ");
            std::printf("  catalogue count %.1f ms\n", msSince(timer));
            std::printf(
                "round %d: 全部 %.1f ms (%d rows)   bare fetch %.1f ms (%d rows)   key release %.2f ms\n",
                round, loadMs, rows, bareMs, bareRows, keyMs);
            // Skips the formula and the save, so a load-only round leaves the catalogue unchanged.
            continue;
        }
        timer.restart();
        form.eAutoCacuPriceClick(12); // "零售价=零售价*系数"
        const double formulaMs = msSince(timer);
        timer.restart();
        form.btnOKClick();
        const double saveMs = msSince(timer);

        std::printf(
            "round %d: 全部 %.1f ms (%d rows)   bare fetch %.1f ms (%d rows)   ratio %.2f  aim 2.0  %s\n",
            round, loadMs, rows, bareMs, bareRows, loadMs / bareMs, loadMs / bareMs <= 2 ? "met" : "MISSED");
        std::printf(
            "         key release %.2f ms   formula over every row %.1f ms   save %.1f ms (saved: %s)\n",
            keyMs, formulaMs, saveMs, TDBVar::state().SavedFlag ? "yes" : "no");
        // Cleared so the next round's "saved" reports only its own save.
        TDBVar::state().SavedFlag = false;
    }
    return 0;
}
