// Times the member window and the card top-up on an embedded database of
// 100,000 members in one unit with 200,000 top-ups: searches by card number,
// mobile and abbreviation until the grid is filled, each against the bare
// statement on aClient; then one top-up through the dialog's save (its
// checks and the procedure) against a bare one-row insert into aCardInAmt
// with the balance update in one transaction, without and with a descending
// index on ListNo. Three rounds, each printed.

#include "ViewBench.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "partners/CardInAmt/CardInAmtSql.h"
#include "partners/InsiderQry/InsiderQry.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int members = 100000;
constexpr int topUps = 200000;
constexpr int saves = 20;

bool fill(QSqlDatabase& connection) {
    return viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')") &&
           viewbench::run(connection,
                          "insert into cClientType(ClientType_ID,ClientType_Name) values('01','个人')") &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into aClient(ComUnit_ID,Client_ID,Client_Name,C_Abbr,ClientType_ID,"
                       "Code_Status,Leaguer_Card,Card_Status,CardAdd_Amt,CardRemain_Amt,Mobile,"
                       "Input_Man1) values('01', 'C' || :i, '会员' || :i, 'KH' || :i, '01', '使用', "
                       "'88' || lpad(:i, 7, '0'), 'Y', 100, 50, '138' || lpad(:i, 8, '0'), '店长'); "
                       "i = i + 1; end end")
                   .arg(members)) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,"
                       "Input_Date,Input_Man) values(:i, '01', '88' || lpad(mod(:i, %2), 7, '0'), "
                       "100, 1, '2026-01-01', '店长'); i = i + 1; end end")
                   .arg(topUps)
                   .arg(members));
}

double msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

int readAll(const QString& sql) {
    db::Dataset dataset(TMVars::state().Connection);
    dataset.setSql(sql);
    if (!dataset.open())
        std::printf("%s\n%s\n", qPrintable(sql), qPrintable(dataset.lastError()));
    return dataset.recordCount();
}

void print(const QString& what, double measured, int rows, double bare, int bareRows, double aim) {
    std::printf("  %-34s %9.2f ms (%6d rows)   bare %9.2f ms (%6d rows)   ratio %6.2f  aim %.1f  %s\n",
                qPrintable(what), measured, rows, bare, bareRows, measured / bare, aim,
                measured / bare <= aim ? "met" : "MISSED");
}

void search(TInsiderQry_F& form, const QString& caption, const QString& relation, const QString& value,
            const QString& bareSql) {
    form.NCAllClick();
    form.eField->setCurrentIndex(form.eField->findText(caption));
    form.eFieldClick();
    form.eCondition->setCurrentText(relation);
    form.eString->setText(value);
    double measured = 1e9;
    double bare = 1e9;
    int bareRows = 0;
    for (int i = 0; i < 3; ++i) {
        form.NCAllClick();
        QElapsedTimer timer;
        timer.start();
        form.bAppendClick();
        form.dxDBGrid1->repaint();
        measured = std::min(measured, msSince(timer));
        timer.restart();
        bareRows = readAll(bareSql);
        bare = std::min(bare, msSince(timer));
    }
    print(caption + " " + relation.trimmed() + " " + value, measured, form.QSearch.recordCount(), bare,
          bareRows, 3);
    // Where the window's time goes: its own statement (through the client
    // view) read bare, without the grid.
    double own = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        readAll(form.QSearch.sql());
        own = std::min(own, msSince(timer));
    }
    std::printf("    its statement read bare %.2f ms\n", own);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Below every number the procedure gives (its largest + 1), so the bare rows
// never take one of its numbers nor move its maximum.
int nextBareNo = -1;

// The median of the saves through the dialog's save and of the bare
// statements, each on a member of its own.
void topUpRound(int round, const char* label) {
    std::vector<double> through;
    std::vector<double> bare;
    for (int i = 0; i < saves; ++i) {
        const int member = round * 1000 + i * 2;
        const QString card = QString("88%1").arg(member, 7, 10, QLatin1Char('0'));
        QElapsedTimer timer;
        timer.start();
        if (!partners::SaveCardTopUp({"01", card, "100", "1", "", "2026-12-25", "店长"}))
            std::printf("top-up of %s failed\n", qPrintable(card));
        through.push_back(msSince(timer));
        const QString other = QString("C%1").arg(member + 1);
        timer.restart();
        TMVars::ExecSQL(
            QString("insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,"
                    "Input_Date,Input_Man,Remark) values(%1,'01','88%2',100,1,'2026-12-25','店长','');"
                    "update aClient set CardAdd_Amt=CardAdd_Amt+100,CardRemain_Amt=CardRemain_Amt+100 "
                    "where ComUnit_ID='01' and Client_ID='%3';")
                .arg(nextBareNo--)
                .arg(member + 1, 7, 10, QLatin1Char('0'))
                .arg(other));
        bare.push_back(msSince(timer));
    }
    print(QString("one top-up, %1").arg(QLatin1String(label)), median(through), saves, median(bare), saves,
          3);
}

// Prints every box: none is expected; a box would also cost its time.
class PrintedMessages final : public ui::MessagePort {
  public:
    int messageBox(ui::BoxKind, const QString& caption, const QString& text) override {
        std::printf("box %s: %s\n", qPrintable(caption), qPrintable(text));
        return ui::AnswerNo;
    }
    int threeButtonBox(const QString&, const QString& message, const QStringList&) override {
        std::printf("box: %s\n", qPrintable(message));
        return 3;
    }
    int inputValue(const QString&, QString&, int, QChar) override { return 2; }
};

} // namespace

void quietDriver(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QLatin1String("numRowsAffected")))
        std::fprintf(stderr, "%d %s\n", int(type), qPrintable(message));
}

int main(int argc, char** argv) {
    qInstallMessageHandler(quietDriver);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrintedMessages boxes;
    ui::setMessages(&boxes);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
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
    std::printf("filled %d members and %d top-ups in %.1f s\n", members, topUps, filling.elapsed() / 1000.0);
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    TMVars::state().Connection = connection;
    TDBVar::state().CurComUnit_ID = "01";
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TsOperator.Operator_Name = "店长";
    bindings().rightCheck = [](const QString& code) { return !TDBVar::IsRestrictionCode(code); };
    readAll("select * from aClient");
    readAll("select * from aCardInAmt");
    const QString unit = "select * from aClient where ComUnit_ID='01' ";
    {
        TInsiderQry_F window;
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.resize(1200, 800);
        window.show();
        for (int round = 1; round <= 3; ++round) {
            std::printf("round %d\n", round);
            search(window, "会员卡号", " =", "880054321", unit + "and Leaguer_Card='880054321'");
            search(window, "手机", "左包含", "1380005432", unit + "and Mobile like '1380005432%'");
            search(window, "客户简码", "左包含", "KH5432", unit + "and C_Abbr like 'KH5432%'");
            topUpRound(round, "ascending key only");
        }
    }
    viewbench::run(connection, "create descending index IDX_TEST_ACARDINAMT_DESC on aCardInAmt (ListNo)");
    // The procedure's compiled plan is kept per attachment: a new one sees the index.
    connection.close();
    connection.open();
    TMVars::state().Connection = connection;
    for (int round = 4; round <= 6; ++round) {
        std::printf("round %d (with a descending index on ListNo)\n", round - 3);
        topUpRound(round, "descending ListNo index");
    }
    connection.close();
    return 0;
}
