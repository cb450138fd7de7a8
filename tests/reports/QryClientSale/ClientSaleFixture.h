#pragma once

// A small outbound ledger of unit 01 for January 2006: C1 西湖茶社 (type 01
// 个人, property 批发) bought 3 × 10.10 and 1 × 0.10 from 甲 and 2 × 5.00
// from O'Neil; C2 龙井茶庄 (type 03 往来单位, property 零售) bought 4 × 2.50
// from 乙 on a line not yet audited, and 乙 moved 1 × 7.00 to it by a
// warehouse transfer; C3 茶客 (type 01) bought 0.10 and 0.20 from 甲 and
// returned 0.30, netting to nothing; C'4 奥'尼 (type 03, 零售), whose code
// holds a quote, bought 1 × 1.00 from O'Neil. C1's February sale and its
// sale in unit 02 lie outside January's unit 01.

#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "support/ServicesFixture.h"

class ClientSaleFixture : public ServicesFixture {
  protected:
    ClientSaleFixture() {
        TSysPara = TSysParaRecord();
        TSysPara.SellerTitle = "业务员";
        TSysPara.ViewSeller = "Y";
        const char* const clients[][5] = {{"01", "C1", "西湖茶社", "01", "批发"},
                                          {"01", "C2", "龙井茶庄", "03", "零售"},
                                          {"01", "C3", "茶客", "01", "零售"},
                                          {"01", "C'4", "奥'尼", "03", "零售"},
                                          {"02", "C1", "西湖茶社", "01", "批发"}};
        for (const auto& c : clients)
            database.exec(QString("insert into aClient (ComUnit_ID, Client_ID, Client_Name, ClientType_ID, "
                                  "Client_Property) values (%1, %2, %3, %4, %5)")
                              .arg(db::quote(c[0]), db::quote(c[1]), db::quote(QString::fromUtf8(c[2])),
                                   db::quote(c[3]), db::quote(QString::fromUtf8(c[4]))));
        const struct {
            const char* unit;
            const char* client;
            const char* quantity;
            const char* price;
            const char* date;
            const char* seller;
            int kind;
            const char* audit;
        } lines[] = {
            {"01", "C1", "3", "10.10", "2006-01-05", "甲", 1, "V"},
            {"01", "C1", "1", "0.10", "2006-01-06", "甲", 1, "V"},
            {"01", "C1", "2", "5", "2006-01-07", "O'Neil", 1, "V"},
            {"01", "C2", "4", "2.5", "2006-01-08", "乙", 1, "N"},
            {"01", "C2", "1", "7", "2006-01-09", "乙", 2, "V"},
            {"01", "C3", "1", "0.1", "2006-01-10", "甲", 1, "V"},
            {"01", "C3", "1", "0.2", "2006-01-11", "甲", 1, "V"},
            {"01", "C3", "-1", "0.3", "2006-01-12", "甲", 1, "V"},
            {"01", "C'4", "1", "1", "2006-01-13", "O'Neil", 1, "V"},
            {"01", "C1", "1", "100", "2006-02-01", "甲", 1, "V"},
            {"02", "C1", "1", "50", "2006-01-05", "甲", 1, "V"},
        };
        int order = 0;
        for (const auto& l : lines) {
            ++order;
            database.exec(
                QString(
                    "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, Material_ID, PerOut_Num, "
                    "Out_UnitPrice, PerOut_Date, Client_ID2, Client_Name, ClientType_ID, Client_Property, "
                    "Co_Seller, oBillType_ID, Audit_State) select ComUnit_ID, %1, 'XS%1', 1, 'G1', %2, %3, "
                    "%4, Client_ID, Client_Name, ClientType_ID, Client_Property, %5, %6, %7 from aClient "
                    "where ComUnit_ID=%8 and Client_ID=%9")
                    .arg(order)
                    .arg(l.quantity, l.price, db::quote(l.date), db::quote(QString::fromUtf8(l.seller)))
                    .arg(l.kind)
                    .arg(db::quote(l.audit), db::quote(l.unit), db::quote(l.client)));
        }
    }
};
