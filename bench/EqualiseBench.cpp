// Times a new 10,000-line stocktaking sheet equalised whole, from the last
// answer to the commit, on an embedded database of 1,000,000 stock lots
// (10,000 goods of 100 lots of 2 each, one store): half the lines counted 3
// over their book (one stock-in row each), half 5 under it (returns from
// three lots each, the lots marked), and the sheet saved with the books the
// rows leave, all in one save under the unit's lock. Against it, the same
// adjustment rows, lot marks and sheet lines as prepared statements in one
// transaction (into the other unit under negative line numbers, so that the
// first unit's lots, numbering and largest line numbers are left alone). Then the statements the save sent
// and the plans of its look-ups. Option: --keep <file> (a copy of the database after the run).

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "documents/BillSave.h"
#include "inventory/ChkIn/ChkInEqualiseSql.h"
#include "support/db/TestDatabase.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <memory>

namespace {

constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int surplus = 3;
constexpr int shortage = 5; // three lots of 2: 2, 2 and 1

// Every adjustment row takes an inbound number of its own: the unit numbers
// them by the month (five digits), as a shop that equalises whole stores
// must; by the day a unit has 999.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set InWare_Fmt = 'RK;YYMM00001' where ComUnit_ID = '01'") &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0);
}

// Even goods counted over their book, odd ones under it.
inventory::ChkSheet bigSheet() {
    inventory::ChkSheet sheet;
    sheet.unitId = "01";
    sheet.checkDate = "2024-06-01";
    sheet.storeId = "1";
    sheet.storeName = "库1";
    sheet.checker = "张三";
    sheet.remark = "月末盘点";
    sheet.operatorName = "op";
    sheet.inputDate = "2024-06-01";
    sheet.workDate = "2024-06-01";
    sheet.goodsWord = "商品";
    for (int i = 0; i < goods; ++i) {
        inventory::ChkLine line;
        line.row = i + 1;
        line.code = "M" + QString::number(i);
        line.name = "商品" + QString::number(i);
        line.book = QString::number(lotsPerGoods * 2);
        line.counted = QString::number(lotsPerGoods * 2 + (i % 2 == 0 ? surplus : -shortage));
        sheet.lines << line;
    }
    inventory::ApplyWholeSheetRemarks(sheet);
    return sheet;
}

// What the builder sent and how long its reads took, of the last round.
struct BuilderShare {
    int statements = 0;
    double ms = 0;
};

double equalised(QSqlDatabase& connection, const inventory::ChkSheet& sheet, BuilderShare* share) {
    TDBVar::ConnectionBillSaveRunner runner(connection);
    auto outcome = std::make_shared<inventory::EqualiseOutcome>();
    TDBVar::BillSaveRequest request = inventory::BuildSheetEqualiseRequest(sheet, outcome);
    const auto build = request.statements;
    request.statements = [build, share](const QString& number) {
        QElapsedTimer reads;
        reads.start();
        const QStringList sql = build(number);
        share->ms = viewbench::msSince(reads);
        share->statements = int(sql.size());
        return sql;
    };
    QElapsedTimer timer;
    timer.start();
    const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
    const double ms = viewbench::msSince(timer);
    if (!result.saved) {
        std::fprintf(stderr, "equalisation failed: %s %s\n%s\n", qPrintable(result.error),
                     qPrintable(result.refusal.text), qPrintable(result.failedSql.left(2000)));
        return -1;
    }
    return ms;
}

// The rows the equalisation writes, as prepared statements in one
// transaction: a stock-in row per surplus, three return rows and three lot
// marks per shortage, and the sheet's lines.
double plainStatements(QSqlDatabase& connection, const inventory::ChkSheet& sheet, int round) {
    QElapsedTimer timer;
    timer.start();
    connection.transaction();
    QSqlQuery adjustment(connection);
    QSqlQuery mark(connection);
    QSqlQuery line(connection);
    bool ok =
        adjustment.prepare("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, In_Date, "
                           "StorePos_ID, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, Batch_No, "
                           "Input_Man, iBillType_ID, iBizType_ID, Audit_State, Head_No, Row_Remark) values "
                           "('02', ?, ?, ?, '2024-06-01', 1, ?, 0, 0, 7, '', '', 'op', 8, 1, 'V', ?, ?)") &&
        mark.prepare("update aAuditor set Back_Num = Back_Num + ? where ComUnit_ID = '02' and List_No = ?") &&
        line.prepare(
            "insert into aCheck (ComUnit_ID, List_No, Chk_No, Chk_Date, StorePos_ID, Chk_Man, Input_Man, "
            "Input_Date, Remark, Row_No, Material_ID, Remain_Num, Chk_Num, Row_Remark) values ('02', ?, "
            "?, '2024-06-01', 1, '张三', 'op', '2024-06-01', ?, ?, ?, ?, ?, ?)");
    const QString number = "P" + QString::number(round);
    int listNo = -round * 100000;
    const auto write = [&](const QString& code, double quantity, const QString& remark) {
        adjustment.bindValue(0, --listNo);
        adjustment.bindValue(1, "T" + QString::number(listNo));
        adjustment.bindValue(2, code);
        adjustment.bindValue(3, quantity);
        adjustment.bindValue(4, number);
        adjustment.bindValue(5, remark);
        return adjustment.exec();
    };
    for (const inventory::ChkLine& counted : sheet.lines) {
        if (!ok)
            break;
        const double difference = counted.counted.toDouble() - counted.book.toDouble();
        if (difference > 0) {
            ok = write(counted.code, difference, counted.rowRemark);
        } else {
            for (const double taken : {2.0, 2.0, 1.0}) {
                ok = ok && write(counted.code, -taken, "找平数-" + QString::number(taken) + ";");
                mark.bindValue(0, taken);
                mark.bindValue(1, listNo);
                ok = ok && mark.exec();
            }
        }
        line.bindValue(0, -round * 100000 - counted.row);
        line.bindValue(1, number);
        line.bindValue(2, sheet.remark);
        line.bindValue(3, counted.row);
        line.bindValue(4, counted.code);
        line.bindValue(5, counted.counted.toDouble());
        line.bindValue(6, counted.counted.toDouble());
        line.bindValue(7, counted.rowRemark);
        ok = ok && line.exec();
    }
    if (!ok) {
        std::fprintf(stderr, "plain statements failed: %s %s %s\n", qPrintable(adjustment.lastError().text()),
                     qPrintable(mark.lastError().text()), qPrintable(line.lastError().text()));
        connection.rollback();
        return -1;
    }
    connection.commit();
    return viewbench::msSince(timer);
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    QCommandLineParser parser;
    parser.addOption({"keep", "Copy of the database after the run.", "file"});
    parser.process(QCoreApplication::arguments());
    viewbench::quietenDriver();
    viewbench::PrintedMessages boxes;
    ui::setMessages(&boxes);
    TestDatabase& database = session.database();
    QSqlDatabase connection = database.connection();
    viewbench::useConnection(connection, "01");
    TsOperator.Operator_Name = "op";
    TMVars::state().ServerDateText = "2024-06-01";
    if (!viewbench::filled(
            QString("%1 stock lots of %2 goods in one store").arg(goods * lotsPerGoods).arg(goods),
            [&] { return fill(connection); }))
        return 1;

    const inventory::ChkSheet sheet = bigSheet();
    BuilderShare share;
    const bool ok = viewbench::medianOfRounds(
        QString("a %1-line sheet equalised whole (half surplus, half shortage over three lots)").arg(goods),
        "equalise", viewbench::roundsOr(3), 2.0, [&](int round) {
            return viewbench::Round{[&] { return equalised(connection, sheet, &share); },
                                    [&, round] { return plainStatements(connection, sheet, round); }};
        });
    std::printf("the last round's builder: %d statements, %.0f ms of look-ups and building\n",
                share.statements, share.ms);
    std::printf("the plans of the look-ups:%s\n",
                viewbench::plans(connection, {inventory::BuildModelRowSql("M1"),
                                              inventory::BuildReturnLotsSql("01", "M1")})
                    .constData());
    viewbench::keepDatabase(connection, database, parser.value("keep"));
    return ok ? 0 : 1;
}
