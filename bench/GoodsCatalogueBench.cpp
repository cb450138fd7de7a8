// Times the goods dictionary, the goods record's save checks, the code
// proposal and a recode on an embedded database of 300,000 goods in 20 top
// classes of 15 small classes of 1,000, with 1,000,000 stock lots, 1,000,000
// outbound lines and 100,000 rows in each other table a recode rewrites. Each
// figure stands against a bare statement of the same run fetched to the end
// through QSqlQuery: the best of three of each. Then "显示所有记录" over the
// whole catalogue with the resident memory, and the plans of the statements.

#include "GoodsCatalogueFixture.h"
#include "ViewBench.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "goods/ModiMateID/ModiMateID.h"
#include "goods/WareHouseIn/WareHouseInSql.h"
#include "goods/WareIni/WareIni.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/db/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

const goodsbench::CatalogueShape shape;

// Questions are answered Yes; other boxes are printed.
class YesMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind kind, const QString&, const QString& text) override {
        if (kind != ui::BoxKind::YesNo && kind != ui::BoxKind::WarningYesNo)
            std::printf("  box: %s\n", qUtf8Printable(text.left(200)));
        return 6;
    }
    int threeButtonBox(const QString&, const QString&, const QStringList&) override { return 6; }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

double bestOfThree(const std::function<void()>& run) {
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, msSince(timer));
    }
    return best;
}

// The bare statement fetched to the end, every value read: milliseconds,
// the best of three.
std::pair<double, int> bare(const QString& sql) {
    const auto [seconds, rows] = viewbench::timed(TMVars::state().Connection, sql);
    return {seconds * 1000, rows};
}

QStringList plans; // the statements timed, for their plans

void report(const char* what, double measured, int rows, const char* bareWhat,
            std::pair<double, int> bareFigure, double aim) {
    const double ratio = measured / bareFigure.first;
    std::printf("%-36s %9.2f ms (%6d rows)  %-30s %9.2f ms (%6d rows)  ratio %5.2f  ", what, measured, rows,
                bareWhat, bareFigure.first, bareFigure.second, ratio);
    if (aim > 0)
        std::printf("aim %.1f  %s\n", aim, ratio <= aim ? "met" : "MISSED");
    else
        std::printf("(reported, no aim)\n");
}

QTreeWidgetItem* classNode(TWareIni_F& form, int t, int s = -1) {
    QTreeWidgetItem* top = form.TreeView1->topLevelItem(0)->child(t);
    return s < 0 ? top : top->child(s);
}

void dictionary() {
    const QString topId = goodsbench::topClassId(0);
    int rows = 0;
    const double opened = bestOfThree([&] {
        TWareIni_F form('M');
        form.resize(1200, 800);
        form.show();
        form.dxDBGrid1->repaint();
        rows = form.list().recordCount();
    });
    const QString bareTop = "select * from aMaterial where Material_BigType=" + db::quote(topId);
    report("dictionary opened on a top class", opened, rows, "bare top class", bare(bareTop), 2);
    // What the list's view with its joined names costs by itself.
    const auto view = bare("select * from V_aMaterial where Material_BigType<>'FW' and Material_BigType=" +
                           db::quote(topId));
    std::printf("%-36s the list's own statement bare: %.2f ms\n", "", view.first);

    TWareIni_F form('M');
    form.resize(1200, 800);
    form.show();
    QTreeWidgetItem* small = classNode(form, 4, 2);
    const double clicked = bestOfThree([&] {
        form.TreeClick(small);
        form.dxDBGrid1->repaint();
    });
    plans << form.list().sql();
    const QString bareSmall = "select * from aMaterial where Material_BigType=" + db::quote("05") +
                              " and Material_TinyType=" + db::quote("03");
    report("click on a small class", clicked, form.list().recordCount(), "bare small class", bare(bareSmall),
           2);

    const double top = bestOfThree([&] {
        form.TreeClick(classNode(form, 7));
        form.dxDBGrid1->repaint();
    });
    plans << form.list().sql();
    report("click on a top class", top, form.list().recordCount(), "bare top class",
           bare("select * from aMaterial where Material_BigType='08'"), 2);

    // "ZGY" typed in one burst, until the list shows.
    const double typed = bestOfThree([&] {
        form.eM_Abbr->clear();
        QTest::keyClicks(form.eM_Abbr, "ZGY");
        QCoreApplication::processEvents();
        form.dxDBGrid1->repaint();
    });
    plans << form.list().sql();
    report("\"ZGY\" typed in one burst", typed, form.list().recordCount(), "bare like '%ZGY%' (scan)",
           bare("select * from aMaterial where M_Abbr like '%ZGY%'"), 1.5);

    // "显示所有记录" over the whole catalogue.
    QAction* all = form.pmdxGrid ? form.pmdxGrid->findChild<QAction*>("NViewAllRecord") : nullptr;
    if (!all)
        for (QAction* action : form.pmdxGrid->actions())
            if (action->text() == QStringLiteral("显示所有记录"))
                all = action;
    if (!all) {
        std::printf("no \"显示所有记录\" in the grid menu\n");
        return;
    }
    QElapsedTimer timer;
    timer.start();
    all->trigger();
    form.dxDBGrid1->repaint();
    const double everything = msSince(timer);
    report("\"显示所有记录\"", everything, form.list().recordCount(), "bare all goods",
           bare("select * from aMaterial where Material_BigType<>'FW'"), 2);
    // Where the time goes: the list's own statement read bare, without the
    // dataset and the grid.
    std::printf("%-36s the list's own statement bare: %.2f ms\n", "", bare(form.list().sql()).first);
}

void saveChecks() {
    const int g = 123457;
    MaterialValues values;
    values["Bar_No"] = goodsbench::goodsBarcode(g + 1);
    MaterialCheckContext context;
    context.mode = 'E';
    context.shown = {"Bar_No"};
    context.scalar = [](const QString& sql) { return TMVars::QueryScalarText(sql); };
    values["Material_ID"] = goodsbench::goodsCode(shape, g);
    int stops = 0;
    const double checked = bestOfThree([&] {
        MaterialValues copy = values;
        stops += CheckMaterialInput(copy, context, 15).has_value();
    });
    std::printf("  the barcode check stopped %d of 3 times (another row's barcode)\n", stops);
    report("save's barcode check", checked, 1, "bare indexed count",
           bare("select count(*) from aMaterial where Bar_No=" + db::quote(values["Bar_No"])), 2);

    const MaterialClasses classes{"05", "-", "03", false};
    QString proposed;
    const double proposal = bestOfThree([&] { proposed = MakeNewMaterialId(classes); });
    std::printf("  proposed %s\n", qPrintable(proposed));
    plans << BuildSequenceMaxSql(SqlDialect::Firebird, classes, true)
          << BuildSequenceMaxSql(SqlDialect::Firebird, classes, false);
    // The same rows bare: the proposal reads the codes of the class and of
    // its prefix (a goods item moved into the class keeps a code of another
    // prefix); what it adds is the test that a code's tail is a number.
    report("code proposal", proposal, 1, "bare max(Material_ID), same rows",
           bare("select max(Material_ID), max(char_length(Material_ID)) from aMaterial where "
                "(Material_BigType='05' and Material_TinyType='03') or Material_ID like '0503%'"),
           2);
}

// The recode dialog's OK on one goods item, against the same updates bare in
// one transaction (the item recoded back first, so both move the same rows).
void recode() {
    const int g = 200001;
    const QString oldId = goodsbench::goodsCode(shape, g);
    const QString topId = oldId.left(2);
    const QString smallId = oldId.mid(2, 2);
    const QString newId = topId + smallId + "5000";
    const MaterialClasses classes{topId, "-", smallId, false};
    const auto exists = [](const QString& table) {
        return TMVars::QueryScalarText("select count(*) from rdb$relations where rdb$relation_name=" +
                                       db::quote(table.toUpper())) != "0";
    };
    double viaForm = 1e9;
    double bareBatch = 1e9;
    for (int i = 0; i < 3; ++i) {
        {
            TModiMateID_F form;
            form.eMaterial_ID->setText(oldId);
            form.eMaterial_BigType->setText(topId);
            form.eMidType_ID->setText("-");
            form.eMaterial_TinyType->setText(smallId);
            form.eOrderID_N->setText("5000");
            form.eMaterial_ID_N->setText(newId);
            QElapsedTimer timer;
            timer.start();
            form.btnOKClick();
            viaForm = std::min(viaForm, msSince(timer));
            if (!form.Changed) {
                std::printf("the recode did not run\n");
                return;
            }
        }
        // Back to the old code, bare: the same statements in one transaction.
        const QString back = BuildRecodeBatch(newId, oldId, classes, TSysPara.ProductKind, ";", exists);
        QSqlDatabase connection = TMVars::state().Connection;
        QElapsedTimer timer;
        timer.start();
        connection.transaction();
        QSqlQuery query(connection);
        for (const QString& statement : back.split(';', Qt::SkipEmptyParts))
            if (!statement.trimmed().isEmpty() && !query.exec(statement))
                std::printf("%s\n", qPrintable(query.lastError().text()));
        connection.commit();
        bareBatch = std::min(bareBatch, msSince(timer));
        if (i == 0)
            for (const QString& statement : back.split(';', Qt::SkipEmptyParts))
                if (!statement.trimmed().isEmpty())
                    plans << statement;
    }
    report("one recode", viaForm, 1, "the same updates bare", {bareBatch, 1}, 1.5);
}

// A few goods rows as the fixture's helpers describe them, and the counts.
bool fillLooksRight(QSqlDatabase& connection) {
    bool right = true;
    for (const int g : {0, 999, 1000, 14999, 123456, shape.goods() - 1}) {
        QSqlQuery query(connection);
        query.exec("select Material_Name, M_Abbr, Bar_No from aMaterial where Material_ID=" +
                   db::quote(goodsbench::goodsCode(shape, g)));
        const bool same = query.next() && query.value(0).toString() == goodsbench::goodsName(shape, g) &&
                          query.value(1).toString() == goodsbench::goodsAbbreviation(shape, g) &&
                          query.value(2).toString() == goodsbench::goodsBarcode(g);
        std::printf("  %s %s %s %s%s\n", qUtf8Printable(goodsbench::goodsCode(shape, g)),
                    qUtf8Printable(goodsbench::goodsName(shape, g)),
                    qUtf8Printable(goodsbench::goodsAbbreviation(shape, g)),
                    qUtf8Printable(goodsbench::goodsBarcode(g)), same ? "" : "  DIFFERS");
        right = right && same;
    }
    for (const QString& table :
         QStringList{"aMaterial", "aAuditor", "aOutMemo"} + goodsbench::otherRecodedTables()) {
        QSqlQuery query(connection);
        if (query.exec("select count(*) from " + table) && query.next())
            std::printf("  %-14s %8d rows\n", qPrintable(table), query.value(0).toInt());
    }
    QSqlQuery barcodes(connection);
    barcodes.exec("select count(distinct Bar_No) from aMaterial");
    barcodes.next();
    std::printf("  %d different barcodes\n", barcodes.value(0).toInt());
    return right;
}

qint64 residentKb() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

void printPlans(const QString& path) {
    QProcess isql;
    isql.start("isql-fb", {"-user", "SYSDBA", path});
    QByteArray input = "set planonly on;\n";
    for (const QString& sql : plans)
        input += sql.toUtf8() + ";\n";
    isql.write(input);
    isql.closeWriteChannel();
    isql.waitForFinished();
    std::printf("plans:%s\n", isql.readAll().constData());
}

} // namespace

// The driver's note on every execute block says nothing here.
void quietDriver(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("numRowsAffected")))
        std::fprintf(stderr, "%d %s\n", int(type), qPrintable(message));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(quietDriver);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (const QString error = testdb::ensureTemplates(); !error.isEmpty()) {
        std::printf("template databases: %s\n", qPrintable(error));
        return 1;
    }
    YesMessages messages;
    ui::setMessages(&messages);
    TestDatabase database;
    QSqlDatabase connection = database.connection();
    QElapsedTimer filling;
    filling.start();
    if (const QString error = goodsbench::fillGoodsCatalogue(connection, shape); !error.isEmpty()) {
        std::printf("fill: %s\n", qPrintable(error));
        return 1;
    }
    std::printf(
        "filled %d goods, %d lots, %d outbound lines, %d rows in each other recoded table in %.1f s\n",
        shape.goods(), shape.lotRows, shape.outboundRows, shape.otherRecodedRows, filling.elapsed() / 1000.0);
    if (!fillLooksRight(connection))
        return 1;
    if (argc > 1 && QString(argv[1]) == "--fill-only")
        return 0;
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::state().Connection = connection;
    TDBVar::state().CurComUnit_ID = "01";
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TSysPara.ScanBar = "Y";
    // Warm the database: every goods row once.
    bare("select * from aMaterial");
    const qint64 before = residentKb();
    dictionary();
    std::printf("resident memory: %lld kB before the dictionary, %lld kB after it\n", before, residentKb());
    saveChecks();
    recode();
    connection.close();
    printPlans(database.path());
    return 0;
}
