#pragma once

// The receipt ledger of the money lists with client types and properties and
// a few more receipts: C1 (type 01 个人, property 批发) received 92.00 on
// 2006-01-18 under salesman 店长, 4.40 that day under O'Neil and 7.25 on the
// 19th; C2 (type 03 往来单位, property 零售) 45.00 on the 18th under 乙 and
// 3.10 set off against an advance on the 20th; C2 received 100.00 on
// 2006-02-01; unit 02's receipt of C1 is never counted.

#include "../MoneyQuery/MoneyQueryFixture.h"

class ComeSumFixture : public MoneyQueryFixture {
  protected:
    ComeSumFixture() {
        database.exec("update aClient set ClientType_ID='01', Client_Property='批发' where Client_ID='C1'");
        database.exec("update aClient set ClientType_ID='03', Client_Property='零售' where Client_ID='C2'");
        extra(20, "C1", 1, "7.25", "N", "2006-01-19", "店长");
        extra(21, "C2", 1, "3.10", "Y", "2006-01-20", "乙");
        extra(22, "C1", 3, "4.40", "N", "2006-01-18", "O''Neil");
        extra(23, "C2", 1, "100", "N", "2006-02-01", "乙");
    }

    void extra(int id, const char* client, int kind, const char* received, const char* mark, const char* date,
               const char* seller) {
        database.exec(QString("insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, EarnType_ID, "
                              "sGet_Amt, sReal_Amt, Rid_Amt, RidMark, OutListNo, Input_Man, Cs_Seller, "
                              "sGet_Date) values ('01', %1, '%2', %3, 0, %4, 0, '%5', '-1', '店长', '%6', "
                              "'%7')")
                          .arg(id)
                          .arg(client)
                          .arg(kind)
                          .arg(received, mark, QString::fromUtf8(seller), date));
    }
};
