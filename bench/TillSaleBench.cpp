// Times a till's 10-line sale, each line over two lots, paid by card, through
// the outbound bill's save as the form runs it: the request built from the
// checked bill, then the bill save with its in-transaction stock and card
// check, on an embedded database of 1,000,000 lots (10,000 goods of 100 each)
// and 100,000 earlier bills. Against it, in the same run, the same lot
// allocation, outbound rows and lot updates as plain statements in one
// transaction. Each round draws goods no earlier round touched, so every
// line takes two lots; the two sides take turns to go first. The check is
// timed on its own inside the save, on the transaction the save has written.

#include "TillFill.h"
#include "ViewBench.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "documents/BillSave.h"
#include "platform/db/SqlText.h"
#include "sales/OutMemo/OutMemoSave.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using tillbench::cardHeld;
using tillbench::saleDate;
using tillbench::unit;
constexpr int linesPerSale = 10;
constexpr double aim = 2.0;
const int rounds = viewbench::roundsOr(15);
// Every lot holds 2: a line of 3 takes the goods' two oldest lots.
const QString quantity = QStringLiteral("3");

// Goods of round r: the save's ten, then the bare side's ten.
QString goodsOf(int round, int side, int line) {
    return "M" + QString::number((round * 2 + side) * linesPerSale + line);
}

// The save's input as the form fills it for a new cash-desk sale paid in
// full by the client's card.
outmemo::OutMemoSaveInput saleInput(int round) {
    QStringList items;
    for (int line = 0; line < linesPerSale; ++line)
        items << goodsOf(round, 0, line);
    outmemo::OutMemoSaveInput input =
        tillbench::saleInput(items, quantity.toDouble(), QStringLiteral("K1"), QStringLiteral("张三"), "-1");
    input.check.leaguerCard = QStringLiteral("K1");
    return input;
}

struct SaleTimes {
    double save = -1;
    double check = -1;
};

// The form's save path; the check's own time taken inside it.
SaleTimes savedSale(QSqlDatabase& connection, const outmemo::OutMemoSaveInput& input) {
    SaleTimes times;
    double checkMs = -1;
    QElapsedTimer timer;
    timer.start();
    TDBVar::ConnectionBillSaveRunner runner(connection);
    std::optional<TDBVar::BillSaveRequest> request = outmemo::BuildOutMemoSaveRequest(input, runner);
    if (!request) {
        std::fprintf(stderr, "the request could not be built\n");
        return times;
    }
    request->check = [&checkMs, check = request->check](const QString& number) {
        QElapsedTimer checkTimer;
        checkTimer.start();
        TDBVar::BillSaveRefusal refusal = check(number);
        checkMs = viewbench::msSince(checkTimer);
        return refusal;
    };
    TDBVar::BillSaveRefusal refusal;
    if (!TDBVar::SaveBill(*request, runner, &refusal)) {
        std::fprintf(stderr, "the save failed: %s\n", qPrintable(refusal.text));
        return times;
    }
    times.save = viewbench::msSince(timer);
    times.check = checkMs;
    return times;
}

bool exec(QSqlQuery& query, const QString& sql) {
    if (query.exec(sql))
        return true;
    std::fprintf(stderr, "bare statement failed: %s\n%s\n", qPrintable(query.lastError().text()),
                 qPrintable(sql));
    return false;
}

// The least the sale writes: each line's open lots read oldest first, one
// outbound row and one lot update per lot taken, in one transaction.
double bareSale(QSqlDatabase& connection, int round) {
    const QString number = "XB" + QString::number(round);
    QElapsedTimer timer;
    timer.start();
    if (!connection.transaction())
        return -1;
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!exec(query, "select max(Order_ID) from aOutMemo where ComUnit_ID || '' = '01'") || !query.next())
        return -1;
    int orderId = query.value(0).toInt();
    int rowNo = 0;
    for (int line = 0; line < linesPerSale; ++line) {
        const QString item = goodsOf(round, 1, line);
        struct Take {
            QString list, inWare, inDate;
            double take;
        };
        std::vector<Take> takes;
        double rest = quantity.toDouble();
        if (!exec(query, "select List_No, InWare_No, In_Date, In_Num - Out_Num - Back_Num from aAuditor "
                         "where ComUnit_ID || '' = '01' and Material_ID = " +
                             db::quote(item) +
                             " and StorePos_ID = 1 and In_Num - Out_Num - Back_Num >= 0.000001 "
                             "order by In_Date, List_No"))
            return -1;
        while (rest > 0.000001 && query.next()) {
            const double take = std::min(query.value(3).toDouble(), rest);
            takes.push_back({query.value(0).toString(), query.value(1).toString(),
                             query.value(2).toDate().toString(Qt::ISODate), take});
            rest -= take;
        }
        query.finish();
        for (const Take& t : takes) {
            const QString taken = QString::number(t.take);
            if (!exec(query, "update aAuditor set Out_Num = Out_Num + " + taken + ", Out_Date = '" +
                                 saleDate + "' where ComUnit_ID = '01' and List_No = " + t.list +
                                 " and InWare_No = " + db::quote(t.inWare)) ||
                !exec(query, "insert into aOutMemo(ComUnit_ID,OutList_No,OutInWare_No,In_Date,Material_ID,"
                             "Order_ID,PerOut_Num,PerOut_Date,OutBase_No,Out_UnitPrice,ClientType_ID,"
                             "Client_ID2,Retail_Price,Out_Agio,Input_Man,Out_Name,OStorePos_ID,RowNo,"
                             "Input_Date,Input_Time,iBillType_ID,Unit_Price) values('01', " +
                                 t.list + ", " + db::quote(t.inWare) + ", '" + t.inDate + "', " +
                                 db::quote(item) + ", " + QString::number(++orderId) + ", " + taken + ", '" +
                                 saleDate + "', " + db::quote(number) +
                                 ", 12.5, '01', 'K1', 12.5, 1, '店长', "
                                 "'张三', 1, " +
                                 QString::number(++rowNo) + ", '" + saleDate + "', '10', 1, 7)"))
                return -1;
        }
    }
    if (!connection.commit())
        return -1;
    const double ms = viewbench::msSince(timer);
    return rowNo == 2 * linesPerSale ? ms : -1;
}

// What a saved sale left: its rows, each line over two lots, the header on
// every row and the sums once.
bool savedWhole(QSqlDatabase& connection, const QString& number) {
    QSqlQuery query(connection);
    return query.exec("select count(*), count(distinct Material_ID), sum(PerOut_Num), sum(OShould_Amt), "
                      "sum(iif(AmtMode_ID = -1, 1, 0)) from aOutMemo where OutBase_No = " +
                      db::quote(number)) &&
           query.next() && query.value(0).toInt() == 2 * linesPerSale &&
           query.value(1).toInt() == linesPerSale && query.value(2).toDouble() == 3.0 * linesPerSale &&
           query.value(3).toDouble() == 37.5 * linesPerSale && query.value(4).toInt() == 2 * linesPerSale;
}

// The card paid every saved sale.
bool cardPaid(QSqlDatabase& connection, int sales) {
    QSqlQuery query(connection);
    return query.exec("select CardRemain_Amt from aClient where Client_ID = 'K1'") && query.next() &&
           query.value(0).toDouble() == cardHeld - 37.5 * linesPerSale * sales;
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
    if (!viewbench::filled(tillbench::filledText(), [&] { return tillbench::fill(connection); }))
        return 1;
    viewbench::useConnection(connection, unit);
    TMVars::state().ServerDateText = saleDate;
    TsOperator.Operator_Name = "店长";
    TSysPara = TSysParaRecord();
    TSysPara.OutArith = "F";
    TSysPara.PermitOut = "N";
    TSysPara.ViewHold = "Y";

    std::vector<double> checks, shares;
    QStringList numbers;
    const bool ok =
        viewbench::medianOfRounds("10-line card sale, 2 lots a line", "save", rounds, aim, [&](int round) {
            return viewbench::Round{[&, round, input = saleInput(round)] {
                                        const SaleTimes times = savedSale(connection, input);
                                        if (times.save < 0 || !savedWhole(connection, TCodeResult.crNewNo))
                                            return -1.0;
                                        numbers << TCodeResult.crNewNo;
                                        checks.push_back(times.check);
                                        shares.push_back(times.check / times.save);
                                        return times.save;
                                    },
                                    [&, round] { return bareSale(connection, round); }};
        });
    if (!ok || !cardPaid(connection, rounds)) {
        std::printf("a round FAILED\n");
        return 1;
    }
    std::printf(
        "    the in-transaction stock and card check: median %.2f ms, median share of the save %.0f%%\n",
        viewbench::median(checks), 100 * viewbench::median(shares));
    std::printf("    numbers drawn: %s … %s\n", qPrintable(numbers.first()), qPrintable(numbers.last()));
    TMVars::resetState();
    return 0;
}
