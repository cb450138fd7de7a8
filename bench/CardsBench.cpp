// Times the member window and the card top-up on an embedded database of
// 100,000 members in one unit with 200,000 top-ups: searches by card number,
// mobile and abbreviation until the grid is filled, each against the bare
// statement on aClient; then one top-up through the dialog's save (its
// checks and the procedure) against the procedure's own statements bare in
// one transaction (the holders counted, the next number read, the row
// inserted, the balance raised) and against the bare procedure call, without
// and with the schema's descending index on ListNo (dropped for the first
// rounds). Three rounds, each printed.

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
#include <QSqlError>
#include <QSqlQuery>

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

// The procedure's own work bare, prepared before it is timed as the
// procedure's statements are compiled once per attachment: the card's holders counted,
// the next number read, the row inserted and the balance raised, in one
// transaction. A bare insert with a number of its own would leave out the
// number look-up, which is where a top-up spends its time without the
// descending index.
struct BareTopUp {
    explicit BareTopUp(const QSqlDatabase& connection)
        : holders(connection), next(connection), insert(connection), update(connection), call(connection) {
        holders.prepare("select count(*), count(iif(Card_Status = 'Y', 1, null)) from aClient "
                        "where ComUnit_ID || '' = ? and Leaguer_Card = ?");
        next.prepare("select coalesce(max(ListNo), 0) + 1 from aCardInAmt");
        insert.prepare("insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,"
                       "Input_Date,Input_Man,Remark) values(?,'01',?,100,1,'2026-12-25','店长','')");
        update.prepare("update aClient set CardAdd_Amt=coalesce(CardAdd_Amt,0)+100,"
                       "CardRemain_Amt=coalesce(CardRemain_Amt,0)+100 "
                       "where ComUnit_ID || '' = '01' and Leaguer_Card = ? and Card_Status = 'Y'");
        call.prepare("execute procedure P_aCardInAmt(0,'01',?,100,1,'2026-12-25','店长','')");
    }
    bool statements(const QString& card) {
        holders.addBindValue("01");
        holders.addBindValue(card);
        if (!holders.exec() || !holders.next() || !next.exec() || !next.next())
            return false;
        const QVariant number = next.value(0);
        holders.finish();
        next.finish();
        insert.addBindValue(number);
        insert.addBindValue(card);
        update.addBindValue(card);
        return insert.exec() && update.exec();
    }
    bool procedure(const QString& card) {
        call.addBindValue(card);
        return call.exec();
    }
    QString error() const {
        for (const QSqlQuery* query : {&holders, &next, &insert, &update, &call})
            if (query->lastError().isValid())
                return query->lastError().text();
        return {};
    }
    QSqlQuery holders, next, insert, update, call;
};

// One bare side timed from its statements prepared in a transaction of its
// own to its commit.
template <typename Run> double timedBare(Run run) {
    QSqlDatabase connection = TMVars::state().Connection;
    connection.transaction();
    BareTopUp bare(connection);
    QElapsedTimer timer;
    timer.start();
    if (!run(bare))
        std::printf("bare top-up failed: %s\n", qPrintable(bare.error()));
    connection.commit();
    return msSince(timer);
}

// The median of the saves through the dialog's save, of the same work bare
// and of the bare procedure call, each on a member of its own.
void topUpRound(int round, const char* label) {
    std::vector<double> through;
    std::vector<double> bare;
    std::vector<double> called;
    for (int i = 0; i < saves; ++i) {
        const int member = round * 1000 + i * 3;
        const auto cardOf = [](int m) { return QString("88%1").arg(m, 7, 10, QLatin1Char('0')); };
        QElapsedTimer timer;
        timer.start();
        if (!partners::SaveCardTopUp({"01", cardOf(member), "100", "1", "", "2026-12-25", "店长"}))
            std::printf("top-up of %s failed\n", qPrintable(cardOf(member)));
        through.push_back(msSince(timer));
        bare.push_back(timedBare([&](BareTopUp& b) { return b.statements(cardOf(member + 1)); }));
        called.push_back(timedBare([&](BareTopUp& b) { return b.procedure(cardOf(member + 2)); }));
    }
    viewbench::printAgainstBare(QString("one top-up, %1").arg(QLatin1String(label)),
                                viewbench::median(through), saves, viewbench::median(bare), saves, 3);
    viewbench::printAgainstBare(QString("  against the bare procedure call"), viewbench::median(through),
                                saves, viewbench::median(called), saves, 3);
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
