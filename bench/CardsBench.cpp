// Times the member window and the card top-up on an embedded database of
// 100,000 members in one unit with 200,000 top-ups: searches by card number,
// mobile and abbreviation until the grid is filled, each against the bare
// statement on aClient; then one top-up through the dialog's save (its
// checks and the procedure) against a bare one-row insert into aCardInAmt
// with the balance update in one transaction, without and with the schema's
// descending index on ListNo (dropped for the first rounds). Three rounds,
// each printed.

#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "partners/CardInAmt/CardInAmtSql.h"
#include "partners/InsiderQry/InsiderQry.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

constexpr int members = 100000;
constexpr int topUps = 200000;
constexpr int saves = 20;

using viewbench::msSince;
using viewbench::readAll;

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitAndClientType(connection) &&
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

void search(TInsiderQry_F& form, const QString& caption, const QString& relation, const QString& value,
            const QString& bareSql) {
    const viewbench::SearchFigure f = viewbench::timedSearch(form, caption, relation, value, bareSql);
    viewbench::printAgainstBare(caption + " " + relation.trimmed() + " " + value, f.measured, f.rows, f.bare,
                                f.bareRows, 3);
    // Where the window's time goes: its own statement (through the client
    // view) read bare, without the grid.
    const double own = viewbench::bestOfThree([&] { readAll(form.QSearch.sql()); });
    std::printf("    its statement read bare %.2f ms\n", own);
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
    viewbench::printAgainstBare(QString("one top-up, %1").arg(QLatin1String(label)),
                                viewbench::median(through), saves, viewbench::median(bare), saves, 3);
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

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!viewbench::filled(QString("%1 members and %2 top-ups").arg(members).arg(topUps),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TsOperator.Operator_Name = "店长";
    bindings().rightCheck = [](const QString& code) { return !TDBVar::IsRestrictionCode(code); };
    readAll("select * from aClient");
    readAll("select * from aCardInAmt");
    const QString unit = "select * from aClient where ComUnit_ID='01' ";
    viewbench::run(connection, "drop index IDX_ACARDINAMT_LISTNO");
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
    viewbench::run(connection, "create descending index IDX_ACARDINAMT_LISTNO on aCardInAmt (ListNo)");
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
