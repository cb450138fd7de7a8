// Purchase returns spread over the stock entries on the embedded engine:
// the batch's entries first, oldest first for a return and newest first for
// a return undone, and a rest beyond what the entries hold dropped.

#include "support/ChainDatabase.h"

#include "support/QtPrinters.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

struct Lot {
    int listNo;
    const char* inDate;
    const char* batch;
    double in;
    double out;
    double back;
    int store = 1;
};

struct BackCase {
    const char* name;
    QList<Lot> lots;
    QString batch;
    QString quantity;
    // Back_Num of each lot, in the order of lots.
    QList<double> expected;
};

const BackCase backCases[] = {
    {"a return takes the batch first, then the other entries oldest first",
     {{1, "2008-03-01", "B2", 10, 0, 0},
      {2, "2008-03-02", "B1", 4, 0, 0},
      {3, "2008-03-03", "", 10, 0, 0},
      {4, "2008-02-01", "", 10, 0, 0, 2}},
     "B1",
     "10",
     {6, 4, 0, 0}},
    {"an undone return gives back newest first",
     {{1, "2008-03-01", "", 10, 0, 5}, {2, "2008-03-02", "", 10, 0, 2}},
     "",
     "-3",
     {4, 0}},
    {"an undone return gives back the batch first",
     {{1, "2008-03-01", "B1", 10, 0, 2}, {2, "2008-03-02", "", 10, 0, 4}},
     "B1",
     "-3",
     {0, 3}},
    {"a rest beyond the open quantity is dropped",
     {{1, "2008-03-01", "", 5, 2, 1}, {2, "2008-03-02", "", 5, 5, 0}},
     "",
     "10",
     {3, 0}},
    {"an undo beyond what was returned is dropped", {{1, "2008-03-01", "", 5, 0, 1}}, "", "-4", {0}},
    {"on the same day the smaller List_No goes first",
     {{2, "2008-03-01", "", 5, 0, 0}, {1, "2008-03-01", "", 5, 0, 0}},
     "",
     "3",
     {0, 3}},
    {"zero changes nothing", {{1, "2008-03-01", "", 5, 0, 1}}, "", "0", {1}},
};

QString lotRow(const Lot& lot) {
    return QString(
               "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
               "Batch_No, In_Date, In_Num, Out_Num, Back_Num) values ('U1', %1, 'RK%1', 1, 'M1', %2, '%3', "
               "'%4', %5, %6, %7)")
        .arg(lot.listNo)
        .arg(lot.store)
        .arg(lot.batch, lot.inDate)
        .arg(lot.in)
        .arg(lot.out)
        .arg(lot.back);
}

} // namespace

TEST(BackNum, ReturnsAreSpreadOverTheStockEntries) {
    for (const BackCase& c : backCases) {
        SCOPED_TRACE(c.name);
        ChainDatabase db;
        for (const Lot& lot : c.lots)
            db.exec(lotRow(lot));
        // Another unit's entry of the same goods and store is never touched.
        db.exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, Material_ID, StorePos_ID, Batch_No, "
                "In_Date, In_Num, Out_Num, Back_Num) values ('U2', 1, 'RK1', 'M1', 1, 'B1', '2008-01-01', "
                "10, 0, 1)");
        // The callers quote every argument.
        db.exec("EXECUTE PROCEDURE P_Back_Num_U ('U1','M1','1','" + c.batch + "','" + c.quantity + "')");
        QList<double> backs;
        for (const Lot& lot : c.lots)
            backs << db.scalar(
                           QString("select Back_Num from aAuditor where ComUnit_ID = 'U1' and List_No = %1")
                               .arg(lot.listNo))
                         .toDouble();
        EXPECT_EQ(backs, c.expected);
        EXPECT_EQ(db.scalar("select Back_Num from aAuditor where ComUnit_ID = 'U2'").toDouble(), 1.0);
    }
}
