// Times a 10-line sale through the bill save on an embedded database of
// 1,000,000 stock lots (10,000 goods of 100 lots each), each line over two
// lots: the unit's lock, the first line drawing the number, the other nine
// in one block, one commit. Against it, the very rows each save wrote (every
// column of its outbound rows, and its lot updates) written again as prepared
// statements in one transaction. Each sale draws on goods no earlier sale
// touched. Then the time the unit's lock is held per save, for saves that
// are stored and for saves their check refuses (whose message is shown only
// after the lock is released), and the plan of the open-lot search.

#include "ViewBench.h"
#include "core/records/DBVarState.h"
#include "core/records/TrSetup.h"
#include "documents/BillSave.h"
#include "platform/db/SqlText.h"
#include "support/db/TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int goods = 10000;
constexpr int lotsPerGoods = 100;
constexpr int sales = 20;
constexpr int linesPerSale = 10;

// Every lot holds 2, so a line of 3 takes two lots.
bool fill(QSqlDatabase& connection) {
    return viewbench::fillUnitsStoresAndGoods(connection, goods) &&
           viewbench::run(connection,
                          "update cComUnit set OutBase_Fmt = 'XS;YYMM00001' where ComUnit_ID = '01'") &&
           viewbench::fillStockEntries(connection, goods * lotsPerGoods, goods, 0);
}

QString goodsOf(int sale, int line, int kindOffset) {
    return "M" + QString::number(kindOffset + sale * linesPerSale + line);
}

QString saleLine(const QString& item, const QString& number) {
    return "select CUR_NO from P_AOUTMEMO_I('F', '01', " + db::quote(item) + ", '', " + db::quote(number) +
           ", '3', '2024-06-01', '12.5', '01', '', '12.5', '1', 'op', '张三', 'C1', '1', '2024-06-01', '10', "
           "'', "
           "'', '0', '', '1900-01-01', '0', '0') into RltNo";
}

TDBVar::BillSaveRequest saleRequest(int sale) {
    TDBVar::BillSaveRequest request;
    request.unitId = "01";
    request.numberStatement = saleLine(goodsOf(sale, 0, 0), "");
    request.statements = [sale](const QString& number) {
        QStringList lines;
        for (int line = 1; line < linesPerSale; ++line)
            lines << saleLine(goodsOf(sale, line, 0), number);
        return lines;
    };
    return request;
}

// The rows a save wrote into aOutMemo, every column.
using SavedRows = QList<QSqlRecord>;

SavedRows savedRows(QSqlDatabase& connection, const QString& number) {
    SavedRows rows;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    query.exec("select * from aOutMemo where ComUnit_ID = '01' and OutBase_No = " + db::quote(number) +
               " order by Order_ID");
    while (query.next())
        rows << query.record();
    return rows;
}

// The very rows each save wrote, written again as prepared statements in one
// transaction per sale: every column of each outbound row (under another
// bill number) and the update of the lot it drew on.
std::vector<double> timedReplay(QSqlDatabase& connection, const QList<SavedRows>& saves) {
    std::vector<double> times;
    for (const SavedRows& rows : saves) {
        if (rows.isEmpty())
            return {};
        const QSqlRecord& shape = rows.first();
        QStringList columns;
        QStringList marks;
        for (int i = 0; i < shape.count(); ++i) {
            columns << shape.fieldName(i);
            marks << "?";
        }
        const int number = shape.indexOf("OutBase_No");
        QElapsedTimer timer;
        timer.start();
        connection.transaction();
        QSqlQuery insert(connection);
        QSqlQuery lot(connection);
        bool ok = insert.prepare("insert into aOutMemo (" + columns.join(',') + ") values (" +
                                 marks.join(',') + ")") &&
                  lot.prepare("update aAuditor set Out_Num = coalesce(Out_Num, 0) + ?, Out_Date = ? "
                              "where ComUnit_ID = ? and List_No = ? and InWare_No = ?");
        for (const QSqlRecord& row : rows) {
            for (int i = 0; ok && i < row.count(); ++i)
                insert.bindValue(i, i == number ? QVariant("R" + row.value(i).toString()) : row.value(i));
            lot.bindValue(0, row.value("PerOut_Num"));
            lot.bindValue(1, row.value("PerOut_Date"));
            lot.bindValue(2, row.value("ComUnit_ID"));
            lot.bindValue(3, row.value("OutList_No"));
            lot.bindValue(4, row.value("OutInWare_No"));
            ok = ok && insert.exec() && lot.exec();
        }
        insert.finish();
        lot.finish();
        if (!ok) {
            std::fprintf(stderr, "replay failed: %s %s\n", qPrintable(insert.lastError().text()),
                         qPrintable(lot.lastError().text()));
            connection.rollback();
            return {};
        }
        connection.commit();
        times.push_back(viewbench::msSince(timer));
    }
    std::sort(times.begin(), times.end());
    return times;
}

// Keeps the time the unit's lock is held by each save: from the lock's
// statement to the commit or rollback that releases it.
class LockTimingRunner : public TDBVar::ConnectionBillSaveRunner {
  public:
    using ConnectionBillSaveRunner::ConnectionBillSaveRunner;
    bool exec(const QString& sql, QString* firstValue = nullptr) override {
        if (sql == lockSql_)
            held_.start();
        return ConnectionBillSaveRunner::exec(sql, firstValue);
    }
    bool commit() override {
        const bool committed = ConnectionBillSaveRunner::commit();
        released();
        return committed;
    }
    void rollback() override {
        ConnectionBillSaveRunner::rollback();
        released();
    }
    std::vector<double> heldTimes;

  private:
    void released() {
        if (held_.isValid())
            heldTimes.push_back(viewbench::msSince(held_));
        held_.invalidate();
    }
    const QString lockSql_ = TDBVar::BillSaveLockSql("01");
    QElapsedTimer held_;
};

void printHeld(const char* what, std::vector<double> times) {
    if (times.empty())
        return;
    std::sort(times.begin(), times.end());
    std::printf("unit lock held per %s save, median / maximum of %zu: %.2f / %.2f ms\n", what, times.size(),
                times[times.size() / 2], times.back());
}

// Sales whose check refuses them under the lock, as a return of a lot's last
// units refused by another workstation's sale would be: nothing is stored.
bool refusedSaves(QSqlDatabase& connection) {
    LockTimingRunner runner(connection);
    for (int sale = 0; sale < sales; ++sale) {
        TDBVar::BillSaveRequest request = saleRequest(sale);
        request.check = [](const QString&) { return TDBVar::BillSaveRefusal(QStringLiteral("库存不足！")); };
        if (!TDBVar::RunBillSave(request, runner).refused) {
            std::fprintf(stderr, "refused sale %d was not refused\n", sale);
            return false;
        }
    }
    printHeld("refused", runner.heldTimes);
    return true;
}

std::vector<double> timedSaves(QSqlDatabase& connection, QList<SavedRows>& written) {
    std::vector<double> times;
    LockTimingRunner runner(connection);
    for (int sale = 0; sale < sales; ++sale) {
        const TDBVar::BillSaveRequest request = saleRequest(sale);
        QElapsedTimer timer;
        timer.start();
        const TDBVar::BillSaveResult result = TDBVar::RunBillSave(request, runner);
        times.push_back(viewbench::msSince(timer));
        if (!result.saved) {
            std::fprintf(stderr, "sale %d failed: %s\n", sale, qPrintable(result.error));
            return {};
        }
        written << savedRows(connection, result.number);
    }
    printHeld("stored", runner.heldTimes);
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace

int main(int argc, char** argv) {
    viewbench::Session session(argc, argv);
    if (!session.ready())
        return 1;
    TestDatabase& database = session.database();
    TrSetup.DBKind = "FB";
    TDBVar::state().CurComUnit_ID = "01";
    QSqlDatabase connection = database.connection();
    if (!viewbench::filled(QString("%1 stock lots").arg(goods * lotsPerGoods),
                           [&] { return fill(connection); }))
        return 1;

    if (!refusedSaves(connection))
        return 1;
    QList<SavedRows> written;
    const std::vector<double> saved = timedSaves(connection, written);
    const std::vector<double> plain = timedReplay(connection, written);
    if (saved.empty() || plain.empty())
        return 1;
    std::printf("10-line sale, best and median of %d: bill save %.2f / %.2f ms; its rows replayed prepared "
                "%.2f / %.2f ms; "
                "median ratio %.2f\n",
                sales, saved.front(), saved[sales / 2], plain.front(), plain[sales / 2],
                saved[sales / 2] / plain[sales / 2]);

    // The engine shows plans to isql only, which needs the file to itself.
    connection.close();
    const QByteArray plan = viewbench::plans(
        database.path(),
        {"select List_No from aAuditor where ComUnit_ID || '' = '01' and Material_ID = 'M1' "
         "and StorePos_ID = 1 and coalesce(In_Num, 0) - coalesce(Back_Num, 0) > coalesce(Out_Num, 0) "
         "and (0 = 0 or Batch_No = '') and ('N' <> 'Y' or Audit_State = 'V') order by In_Date, List_No"});
    std::printf("open-lot search:%s\n", plan.constData());
    return 0;
}
