// Times the client list on an embedded database of 100,000 members in one
// unit and 1,000 in another: searches by card number, mobile, telephone and
// abbreviation until the grid is filled, each against the bare statement on
// aClient for the same value read through the same dataset layer; then the
// birthday reminder over 15 days, solar and lunar, against the bare count
// with the same filter. Three rounds, each printed, then the plans.

#include "ViewBench.h"
#include "WindowSearch.h"
#include "core/ports/Bindings.h"
#include "core/ports/Rights.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "partners/QryClient/QryClient.h"
#include "partners/QryClient/QryClientSql.h"
#include "platform/grid/DataGrid.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QSpinBox>

#include <cstdio>

namespace {

constexpr int members = 100000;
constexpr int others = 1000;

// Member i of a unit: card 88 + 7 digits, mobile 138 + 8 digits, telephone
// 0571 + 7 digits, abbreviation KH + i, a birthday spread over 40 years; one
// in ten keeps a lunar birthday.
bool fill(QSqlDatabase& connection) {
    const auto clients = [&connection](const char* unit, int count, int from) {
        return viewbench::run(
            connection,
            QString("execute block as declare i integer = %2; begin while (i < %1) do begin "
                    "insert into aClient(ComUnit_ID,Client_ID,Client_Name,C_Abbr,ClientType_ID,Code_Status,"
                    "Leaguer_Card,Mobile,Tel,BirthDay,Birth_Cal,Input_Man1) values('%3', 'C' || :i, "
                    "'会员' || :i, 'KH' || :i, '01', '使用', '88' || lpad(:i, 7, '0'), "
                    "'138' || lpad(:i, 8, '0'), '0571' || lpad(:i, 7, '0'), "
                    "dateadd(mod(:i * 7, 14610) day to date '1960-01-01'), "
                    "iif(mod(:i, 10) = 0, '阴历', '阳历'), '店长'); i = i + 1; end end")
                .arg(from + count)
                .arg(from)
                .arg(QLatin1String(unit)));
    };
    return viewbench::fillUnitAndClientType(connection) &&
           viewbench::run(connection, "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')") &&
           clients("01", members, 0) && clients("02", others, members);
}

using viewbench::msSince;
using viewbench::readAll;

struct Figure {
    QString what;
    double measured;
    int rows;
    double bare;
    int bareRows;
    double aim;
};

void print(const Figure& f) {
    viewbench::printAgainstBare(f.what, f.measured, f.rows, f.bare, f.bareRows, f.aim);
}

QStringList statements; // the window's statements, for the plans

// One search of the client query until its grid is filled, against the bare
// statement.
Figure search(TQryClient_F& form, const QString& caption, const QString& relation, const QString& value,
              const QString& bareSql, double aim) {
    // The best of three of each: a few milliseconds are within the noise.
    const viewbench::SearchFigure f = viewbench::timedSearch(form, caption, relation, value, bareSql);
    if (statements.size() < 8)
        statements << form.QSearch.sql();
    return {caption + " " + relation.trimmed() + " " + value, f.measured, f.rows, f.bare, f.bareRows, aim};
}

QList<Figure> round(TQryClient_F& query, TQryClient_F& birthdays) {
    const QString unit = " from aClient where ComUnit_ID='01' ";
    QList<Figure> figures;
    figures << search(query, "会员卡号", " =", "880054321",
                      "select *" + unit + "and Leaguer_Card='880054321'", 3);
    figures << search(query, "手机", "左包含", "1380005432",
                      "select *" + unit + "and Mobile like '1380005432%'", 3);
    figures << search(query, "联系电话", "左包含", "057100543",
                      "select *" + unit + "and Tel like '057100543%'", 3);
    figures << search(query, "客户简码", "左包含", "KH5432", "select *" + unit + "and C_Abbr like 'KH5432%'",
                      3);
    figures << search(query, "手机", "包含", "0054321", "select *" + unit + "and Mobile like '%0054321%'",
                      1.5);
    figures << search(query, "客户简码", "包含", "54321", "select *" + unit + "and C_Abbr like '%54321%'",
                      1.5);

    // The reminders: the solar one, then the lunar one with its first
    // refresh of the solar dates (cleared before each round).
    for (const int lunar : {0, 1}) {
        if (lunar)
            viewbench::run(TMVars::state().Connection,
                           "update aClient set Cn_Birth=null where Cn_Birth is not null");
        birthdays.eBirth_Cal->setCurrentIndex(lunar);
        birthdays.eMaxDays->setValue(15);
        QElapsedTimer timer;
        timer.start();
        birthdays.btnOKClick();
        birthdays.dxDBGrid1->repaint();
        const double measured = msSince(timer);
        const int rows = birthdays.QSearch.recordCount();
        if (statements.size() < 8)
            statements << birthdays.QSearch.sql();
        const QString count = "select count(*)" + unit + birthdays.WarnWhere;
        // Where the window's time goes: its own statement read bare.
        timer.restart();
        readAll(birthdays.QSearch.sql());
        std::printf("  %s reminder: its statement read bare %.2f ms\n", lunar ? "lunar" : "solar",
                    msSince(timer));
        timer.restart();
        const int bareRows = TMVars::QueryScalarText(count).toInt();
        figures << Figure{lunar ? "birthdays 15 days, lunar" : "birthdays 15 days, solar",
                          measured,
                          rows,
                          msSince(timer),
                          bareRows,
                          lunar ? 3.0 : 2.0};
        if (lunar) {
            // Where the first refresh goes: the solar dates worked out for
            // the listed rows, and the statements that write them.
            QList<partners::LunarBirthRow> listed;
            const int id = birthdays.QSearch.fieldIndex("Client_ID");
            const int birth = birthdays.QSearch.fieldIndex("BirthDay");
            for (int row = 0; row < rows; ++row)
                listed << partners::LunarBirthRow{birthdays.QSearch.textAt(row, id).trimmed(),
                                                  birthdays.QSearch.textAt(row, birth), QString()};
            timer.restart();
            const QStringList updates = partners::BuildSolarBirthUpdates(listed, "01");
            const double working = msSince(timer);
            viewbench::run(TMVars::state().Connection,
                           "update aClient set Cn_Birth=null where Cn_Birth is not null");
            timer.restart();
            TMVars::ExecSQLStatements(updates);
            std::printf("  lunar refresh: %d solar dates worked out in %.2f ms, written in %.2f ms\n",
                        int(updates.size()), working, msSince(timer));
            // The same reminder again, nothing left to write.
            timer.restart();
            birthdays.btnOKClick();
            birthdays.dxDBGrid1->repaint();
            figures << Figure{"  lunar again, nothing to write", msSince(timer),
                              birthdays.QSearch.recordCount(),   figures.last().bare,
                              figures.last().bareRows,           3.0};
        }
    }
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 + %2 clients").arg(members).arg(others),
                           [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    bindings().rightCheck = [](const QString& code) { return !TDBVar::IsRestrictionCode(code); };
    // Warm the database: every client row once.
    readAll("select * from aClient");
    {
        TQryClient_F query(partners::ClientListUseOf("客户查询").instance);
        TQryClient_F birthdays(partners::ClientListUseOf("客户生日提醒").instance);
        query.resize(1200, 800);
        birthdays.resize(1200, 800);
        query.show();
        birthdays.show();
        for (int i = 1; i <= 3; ++i) {
            std::printf("round %d\n", i);
            for (const Figure& figure : round(query, birthdays))
                print(figure);
        }
    }
    connection.close();
    std::printf("plans:%s\n", viewbench::plans(database.path(), statements).constData());
    return 0;
}
