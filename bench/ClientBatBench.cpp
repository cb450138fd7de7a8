// Times the batch entry of clients on an embedded database whose unit holds
// 100,000 clients: the save of 10,000 rows of one client type, each naming a
// province, a city and three other codes (checks, code completion and one
// transaction per row), against the same rows as 10,000 one-row transactions of
// one prepared insert; and the import of those rows from a workbook into the form's
// grid, against the first-sheet reader alone on the same file. Three rounds,
// each printed; the rows a round saved are removed before the next.

#include "ViewBench.h"
#include "core/controls/SMEdit.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "partners/ClientBat/ClientBat.h"
#include "partners/ClientBat/ClientBatSql.h"
#include "partners/Register.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/office/XlsxWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Clients already in unit 01, with ids '01' plus a six-digit number and cards '88' plus seven
// digits.
constexpr int stored = 100000;
// Data rows in the workbook after its title row; the grid must hold this plus one after the
// import.
constexpr int batchRows = 10000;

// Besides the clients, the fill makes 30 provinces, 300 cities, one enrollment, one degree (本科)
// and one card type. City i gets id province plus lpad(i,3) under province mod(i,30)+1: i = 31
// gives id 02031, 市31, province 02, named 省2.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitAndClientType(connection) &&
           viewbench::run(
               connection,
               QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                       "insert into aClient(ComUnit_ID,Client_ID,Client_Name,C_Abbr,ClientType_ID,"
                       "Code_Status,Leaguer_Card,Input_Man1) values('01', '01' || lpad(:i, 6, '0'), "
                       "'会员' || :i, 'HY', '01', '使用', '88' || lpad(:i, 7, '0'), '店长'); "
                       "i = i + 1; end end")
                   .arg(stored)) &&
           viewbench::run(connection,
                          "execute block as declare i integer = 1; begin while (i <= 30) do begin "
                          "insert into cProvince(Province_ID,Province_Name) values(lpad(:i, 2, '0'), "
                          "'省' || :i); i = i + 1; end end") &&
           viewbench::run(connection,
                          "execute block as declare i integer = 1; begin while (i <= 300) do begin "
                          "insert into cCity(City_ID,City_Name,Province_ID) values(lpad(mod(:i, 30) + "
                          "1, 2, '0') || lpad(:i, 3, '0'), '市' || :i, lpad(mod(:i, 30) + 1, 2, "
                          "'0')); i = i + 1; end end") &&
           viewbench::run(connection,
                          "insert into cEnrollment(Enrollment_ID,Enrollment_Name) values('01','新入会')") &&
           viewbench::run(connection,
                          "insert into cEduDegree(EduDegree_ID,EduDegree_Name) values('01','本科')") &&
           viewbench::run(connection, "insert into cCardType(CardType_ID,CardType_Name) values(1,'普通卡')");
}

// Row i names province and city by the fill's scheme and three other codes,
// one of them new to the tables.
QStringList rowValues(int i) {
    using namespace partners::ClientCol;
    // Every column starts empty; those not set below, the id among them, stay empty in the
    // workbook.
    QStringList row(Count, QString());
    row[Name] = QString("批量客户%1").arg(i);
    row[Tel] = QString("0571%1").arg(i, 7, 10, QLatin1Char('0'));
    // city runs 1 to 300 and its province name uses city % 30 + 1, the fill's own scheme: i = 30
    // gives city 31, so 市31 under 省2, as filled.
    const int city = i % 300 + 1;
    row[Province] = QString("省%1").arg(city % 30 + 1);
    row[City] = QString("市%1").arg(city);
    row[Enrollment] = QStringLiteral("新入会");
    // 硕士 is the code missing from cEduDegree, which holds only 本科; main removes it after each
    // round so every round meets it as new.
    row[EduDegree] = QStringLiteral("硕士");
    row[CardType] = QStringLiteral("普通卡");
    return row;
}

using viewbench::msSince;

// The verdict compares the ratio against the aim of 2.0 printed beside it.
void print(const char* what, double measured, double bare) {
    std::printf("  %-34s %10.1f ms   bare %10.1f ms   ratio %5.2f  aim 2.0  %s\n", what, measured, bare,
                measured / bare, viewbench::verdict(measured, bare, 2.0));
}

// A generated insert as a prepared statement: its head, a mark per value,
// and the values, each a quoted text or a bare number.
struct PreparedInsert {
    QString sql;
    QVariantList values;
};

// Only the part after " values(" is parsed: quoted values keep their text with doubled quotes
// folded, unquoted ones are trimmed text. For values('a''b', 12 ) this gives "a'b" and "12", and
// the head plus values(?,?).
PreparedInsert prepared(const QString& insert) {
    const qsizetype open = insert.indexOf(QLatin1String(" values("));
    PreparedInsert result;
    QStringList marks;
    QString value;
    bool quoted = false;
    bool inLiteral = false;
    const QString list = insert.mid(open + 8);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list[i];
        if (inLiteral) {
            // A doubled quote inside a literal stands for one quote, so the second is skipped.
            if (c == '\'' && i + 1 < list.size() && list[i + 1] == '\'') {
                value += c;
                ++i;
            } else if (c == '\'') {
                inLiteral = false;
            } else {
                value += c;
            }
        } else if (c == '\'') {
            // quoted keeps a literal's spaces when the value is closed; unquoted values are
            // trimmed instead.
            inLiteral = quoted = true;
        } else if (c == ',' || c == ')') {
            result.values << (quoted ? QVariant(value) : QVariant(value.trimmed()));
            marks << "?";
            value.clear();
            quoted = false;
            // The first ')' outside a literal ends the list; the statement is rebuilt from the
            // head and the marks.
            if (c == ')')
                break;
        } else {
            value += c;
        }
    }
    result.sql = insert.left(open) + " values(" + marks.join(',') + ")";
    return result;
}

// The same rows as one-row insert transactions of one prepared statement, in
// a unit of their own.
double bareInserts(const partners::BatchCells& cells, const partners::ClientBatContext& context) {
    // The bare rows go to unit 09 so they never meet the clients of unit 01; main deletes unit 09
    // after each round.
    partners::ClientBatContext bare = context;
    bare.unitId = QStringLiteral("09");
    QSqlDatabase connection = TMVars::state().Connection;
    QElapsedTimer timer;
    timer.start();
    QSqlQuery insert(connection);
    // Row 0 of the cells holds the titles, so data starts at row 1.
    for (int row = 1; row < cells.rowCount(); ++row) {
        QStringList values = cells.rows[row];
        // Each row gets id '01' plus its six-digit number, row 7 giving 01000007.
        values[partners::ClientCol::Id] = QString("01%1").arg(row, 6, 10, QLatin1Char('0'));
        const PreparedInsert statement = prepared(partners::BuildClientBatInsertSql(values, bare));
        connection.transaction();
        // The statement is prepared once, on the first row, and reused for every later row; a
        // failure to prepare, bind or run rolls back and returns -1, which main treats as a stop.
        if ((row == 1 && !insert.prepare(statement.sql)) || [&] {
                for (int i = 0; i < statement.values.size(); ++i)
                    insert.bindValue(i, statement.values[i]);
                return !insert.exec();
            }()) {
            std::printf("bare insert: %s\n", qPrintable(insert.lastError().text()));
            connection.rollback();
            return -1;
        }
        connection.commit();
    }
    // The timer also covers building and parsing each row's insert text, not only the inserts.
    return msSince(timer);
}

// Row 1 holds the titles and rows 2 to 10,001 the clients; only shown columns are written, packed
// from column 1, and column 0 of the row values is never written.
bool writeWorkbook(const QString& fileName) {
    office::XlsxWriter book(fileName);
    const QStringList titles = partners::ClientBatTitles(TSysPara.SellerTitle);
    const QVector<bool> shown = partners::ClientBatShownColumns();
    for (int i = 0; i <= batchRows; ++i) {
        const QStringList row = i == 0 ? QStringList() : rowValues(i);
        int col = 1;
        // Titles are indexed one below the column, so title c - 1 heads column c.
        for (int c = 1; c < partners::ClientCol::Count; ++c) {
            if (!shown[c])
                continue;
            book.writeText(i + 1, col++, i == 0 ? titles[c - 1] : row[c]);
        }
    }
    return book.save();
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    if (!fill(connection))
        return 1;
    viewbench::useConnection(connection, "01");
    TMVars::SetLoginDate(QDate(2026, 12, 25));
    TsOperator.Operator_Name = "店长";
    TSysPara.SellerTitle = "业务员";
    registerPartners();
    std::printf("%d clients stored in unit 01; batches of %d rows\n", stored, batchRows);

    QTemporaryDir folder;
    const QString workbook = folder.filePath("clients.xlsx");
    if (!writeWorkbook(workbook))
        return 1;
    const partners::ClientBatContext context{"01", "01", "2026-12-25", "店长"};
    for (int round = 1; round <= 3; ++round) {
        std::printf("round %d\n", round);
        QElapsedTimer timer;
        timer.start();
        // This read alone is the reader's figure; the import below reads the file again inside its
        // own timer, so both sides include one read.
        const std::optional<office::Sheet> sheet = office::readFirstSheet(workbook);
        const double reader = msSince(timer);
        if (!sheet)
            return 1;
        TClientBat_F form(QStringLiteral("ClientBat_F"));
        form.eClientType_ID->setText("01");
        timer.restart();
        const std::optional<office::Sheet> imported = office::readFirstSheet(workbook);
        if (!imported)
            return 1;
        form.ImportSheet(*imported);
        print("import (read and grid fill)", msSince(timer), reader);
        // The title row plus 10,000 clients must all reach the grid.
        if (form.StringGrid1->rowCount() != batchRows + 1)
            return 1;

        partners::BatchCells cells = form.GridCells();
        // The bare inserts write the rows as the save writes them: checked and
        // with their codes.
        partners::BatchCells prepared = cells;
        if (partners::CheckClientBatRows(prepared, TSysPara.SellerTitle, context.unitId) ||
            partners::CodeCompletion().complete(prepared, partners::ClientBatCodePairs()))
            return 1;
        // The bare inserts run before the save, in unit 09.
        const double bare = bareInserts(prepared, context);
        if (bare < 0)
            return 1;
        // The save's figure spans the checks, the code completion and the save itself.
        timer.restart();
        partners::CodeCompletion completion;
        if (partners::CheckClientBatRows(cells, TSysPara.SellerTitle, context.unitId) ||
            completion.complete(cells, partners::ClientBatCodePairs()))
            return 1;
        const partners::BatchSaveResult saved = partners::SaveClientBatRows(cells, context);
        const double save = msSince(timer);
        // Any stop or any row left unsaved ends the bench.
        if (saved.stop || saved.savedRows.size() != batchRows)
            return 1;
        print("save (checks, codes, inserts)", save, bare);
        // The bare rows of unit 09 and the saved rows, whose names start with 批量, are removed so
        // the next round inserts them again.
        viewbench::run(connection,
                       "delete from aClient where ComUnit_ID = '09' or Client_Name starting with '批量'");
        viewbench::run(connection, "delete from cEduDegree where EduDegree_Name = '硕士'");
    }
    return 0;
}
