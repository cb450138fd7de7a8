#pragma once

#include "support/ServicesFixture.h"

#include <QDate>
#include <QSqlQuery>
#include <QStringList>

namespace money_day_fixture {

// Unit "01"'s money in March 2024, with a row of the day before and one of
// unit "02" that no figure may count:
//   03-04 receipts 100.10 and 20.05 (one marked 'N', one blank), 30 settled
//         from an advance, a bill's amount due with nothing received; a
//         payment of 40.20;
//   03-05 only payments: 70, 5.50 settled from an advance, one of 0;
//   03-06 only a receipt settled from an advance;
//   03-07 a receipt of 8 stamped in the afternoon.
class MoneyDayFixture : public ServicesFixture {
  protected:
    MoneyDayFixture() {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        receipt("01", "2024-03-04", "0", "100.10", "N", "张三");
        receipt("01", "2024-03-04", "0", "20.05", "", "李四");
        receipt("01", "2024-03-04", "0", "30", "Y", "张三");
        receipt("01", "2024-03-04", "50", "0", "N", "张三");
        payment("01", "2024-03-04", "40.20", "N");
        payment("01", "2024-03-05", "70", "N");
        payment("01", "2024-03-05", "5.50", "Y");
        payment("01", "2024-03-05", "0", "N");
        receipt("01", "2024-03-06", "0", "12", "Y", "王五");
        receipt("01", "2024-03-07 15:30:00", "0", "8", "N", "王五");
        receipt("01", "2024-02-29", "0", "99", "N", "张三");
        receipt("02", "2024-03-04", "0", "55", "N", "张三");
        payment("02", "2024-03-05", "66", "N");
    }

    void receipt(const char* unit, const char* date, const char* due, const char* received, const char* mark,
                 const char* handler) {
        database.exec(
            QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, "
                    "EarnType_ID, sGet_Amt, sReal_Amt, Rid_Amt, RidMark, OutListNo, HandleMan, "
                    "GetRemark) values ('%1', %2, 'C1', '%3', 1, %4, %5, 0, '%6', '-1', '%7', '备注')")
                .arg(unit)
                .arg(++number_)
                .arg(date, due, received, mark, QString::fromUtf8(handler)));
    }
    void payment(const char* unit, const char* date, const char* paid, const char* mark) {
        database.exec(QString("insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Date, "
                              "PayType_ID, sPay_Amt, pReal_Amt, Rid_Amt2, RidMark2, InListNo, HandleMan) "
                              "values ('%1', %2, 'S1', '%3', 1, 0, %4, 0, '%5', '-1', '赵六')")
                          .arg(unit)
                          .arg(++number_)
                          .arg(date, paid, mark));
    }

    // Each row of the statement as "day|received|paid|net|count", amounts in
    // cents, in day order.
    QStringList dayRows(const QString& sql) {
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << sql.toStdString();
        QStringList rows;
        while (query.next())
            rows << QString("%1|%2|%3|%4|%5")
                        .arg(query.value(0).toDate().toString("yyyy-MM-dd"))
                        .arg(qRound64(query.value(1).toDouble() * 100))
                        .arg(qRound64(query.value(2).toDouble() * 100))
                        .arg(qRound64(query.value(3).toDouble() * 100))
                        .arg(query.value(4).toInt());
        rows.sort();
        return rows;
    }

    const QStringList march = {"2024-03-04|12015|4020|7995|3", "2024-03-05|0|7550|-7550|2",
                               "2024-03-06|0|0|0|0", "2024-03-07|800|0|800|1"};

  private:
    int number_ = 0;
};

} // namespace money_day_fixture
