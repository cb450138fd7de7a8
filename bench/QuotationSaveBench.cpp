// Times the quotation's save on an embedded database of 300,000 goods and
// 100,000 saved quotation rows (10,000 quotations of 10 rows, 100 a day):
// a 100-line new quotation from the lines as the form's grid holds them,
// through the input, the builders and SaveBill until it returns (the unit's
// lock, the number, the blocks, the commit). Against it, in the same round:
// the same P_aOutPrice calls sent as plain statements in one transaction,
// the first drawing the number the others take. The side going first takes
// turns; the figure is the median of the rounds' ratios.

#include "ViewBench.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "platform/ui/MessagePort.h"
#include "sales/OutPrice/OutPriceSql.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <cstdio>

namespace {

constexpr int goods = 300000;
constexpr int quotations = 10000;
constexpr int rowsPerQuotation = 10;
constexpr int lines = 100;
const QString unit = QStringLiteral("01");
// The last filled day: its 100 numbers are taken.
const QDate quotationDate(2024, 4, 9);

const int rounds = viewbench::roundsOr(16);

// Quotation q is dated q / 100 days after 2024-01-01 and numbered in the
// unit's format "BJ;YYMMDD001"; row r of it is of goods M<(10q + r) * 29
// mod 300,000>.
QString quotationsSql() {
    return QString(
               "execute block as declare i integer = 0; declare q integer; declare d date; begin "
               "while (i < %1) do begin q = i / %2; d = dateadd(q / 100 day to date '2024-01-01'); "
               "insert into aOutPrice(ComUnit_ID,List_No,Price_No,Price_Date,oBizType_ID,ClientType_ID,"
               "Client_ID2,RowNo,Material_ID,Price_Num,Retail_Price,Out_Agio,UnitPrice,Row_Remark,"
               "Price_Name,Sum_Amt,Input_Man,Input_Date,Input_Time,Remark,Price_State) values('01', :i + 1, "
               "'BJ' || lpad(mod(extract(year from :d), 100), 2, '0') || lpad(extract(month from :d), 2, "
               "'0') || lpad(extract(day from :d), 2, '0') || lpad(mod(:q, 100) + 1, 3, '0'), :d, 2, '01', "
               "'C' || mod(:q, 500), 1 + mod(:i, %2), 'M' || mod(:i * 29, %3), 10, 12.5, 1, 12.5, '', "
               "'张三', iif(mod(:i, %2) = 0, 1250, 0), 'op', :d, 0, '', 'N'); i = i + 1; end end")
        .arg(quotations * rowsPerQuotation)
        .arg(rowsPerQuotation)
        .arg(goods);
}

bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set Price_Fmt = 'BJ;YYMMDD001' where ComUnit_ID = '01'") &&
           viewbench::run(connection, quotationsSql());
}

// A grid row's cells as the checks leave them: goods id, quantity,
// reference price, discount, unit price, line remark.
using GridRow = std::array<QString, 6>;

std::vector<GridRow> gridRows(int round) {
    std::vector<GridRow> rows;
    for (int row = 0; row < lines; ++row)
        rows.push_back({"M" + QString::number((round * lines + row) * 2999 % goods), "10", "12.5", "0.9",
                        "11.25", QString()});
    return rows;
}

// What the form's save reads from its controls and grid, and the request.
TDBVar::BillSaveRequest requestOf(const std::vector<GridRow>& rows) {
    outprice::Quotation q;
    q.unitId = unit;
    q.date = quotationDate;
    q.bizTypeId = "2";
    q.clientTypeId = "01";
    q.clientId = "C1";
    q.dutyName = "张三";
    q.remark = "报价";
    q.operatorName = TsOperator.Operator_Name;
    q.inputDate = TMVars::state().ServerDateText;
    for (const GridRow& row : rows) {
        q.lines << outprice::QuotationLine{row[0], row[1], row[2], row[3], row[4], row[5], {}};
        q.total += TMVars::Money::product(row[1], row[4]);
    }
    return outprice::BuildOutPriceSaveRequest(q);
}

double saved(const std::vector<GridRow>& rows) {
    QElapsedTimer timer;
    timer.start();
    if (!TDBVar::SaveBill(requestOf(rows)))
        return -1;
    return viewbench::msSince(timer);
}

// The same calls, each a plain "select * from P_aOutPrice(…)", in one
// transaction without the unit's lock; the first draws the number.
double bare(const std::vector<GridRow>& rows) {
    const TDBVar::BillSaveRequest request = requestOf(rows);
    QSqlDatabase connection = TMVars::state().Connection;
    const auto plain = [](QString call) { return call.remove(QStringLiteral(" into RltNo;")); };
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QSqlQuery first(connection);
    if (!first.exec(plain(*request.numberStatement)) || !first.next()) {
        std::fprintf(stderr, "bare call failed: %s\n", qPrintable(first.lastError().text()));
        connection.rollback();
        return -1;
    }
    const QString number = first.value(0).toString().trimmed();
    first.finish();
    for (const QString& call : request.statements(number)) {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        if (!query.exec(plain(call)) || !query.next()) {
            std::fprintf(stderr, "bare call failed: %s\n", qPrintable(query.lastError().text()));
            connection.rollback();
            return -1;
        }
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    viewbench::Session session(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (!session.ready())
        return 1;
    QSqlDatabase connection = session.connection();
    const QString what = QString("%1 goods, %2 quotation rows").arg(goods).arg(quotations * rowsPerQuotation);
    if (!viewbench::filled(what, [&] { return fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";

    // A warm-up of each side, so that neither pays for the first reads.
    const double warmSave = saved(gridRows(1000));
    const double warmBare = bare(gridRows(1001));
    if (warmSave < 0 || warmBare < 0)
        return 1;
    std::printf("warm-up: save %.0f ms, bare %.0f ms\n", warmSave, warmBare);
    int offset = 0;
    const auto figure = [&offset](const QString& what) {
        offset += 2 * rounds;
        return viewbench::medianOfRounds(what, "save", rounds, 1.5, [base = offset](int round) {
            const std::vector<GridRow> mine = gridRows(base + 2 * round);
            const std::vector<GridRow> theirs = gridRows(base + 2 * round + 1);
            return viewbench::Round{[mine] { return saved(mine); }, [theirs] { return bare(theirs); }};
        });
    };
    // Where a line's time goes: P_aOutPrice counts List_No over the unit's
    // rows and RowNo over the quotation's.
    const QStringList lookUps = {
        "select coalesce(max(List_No), 0) + 1 from aOutPrice where ComUnit_ID = '01'",
        "select coalesce(max(RowNo), 0) + 1 from aOutPrice where ComUnit_ID = '01' and Price_No = "
        "'BJ240409001'"};
    const auto explain = [&] {
        std::printf("the plans of P_aOutPrice's look-ups:%s\n",
                    viewbench::plans(connection, lookUps).constData());
        for (const QString& lookUp : lookUps)
            std::printf("%8.2f ms  %s\n",
                        viewbench::bestOfThree([&] { viewbench::fetchAll(connection, lookUp); }),
                        qPrintable(lookUp));
    };
    const bool ok = figure("100-line new quotation");
    explain();
    TMVars::resetState();
    return ok ? 0 : 1;
}
