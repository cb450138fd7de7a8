// The statements of the further stock-out and stock-in styles on a real
// database: the outbound styles print their own unit's lines grouped by the
// printed columns (the batch and validity styles keep batches apart), the
// inbound styles the bill's rows with a quantity in the order of the goods
// codes. The SQL Server texts as golden files.

#include "printing/routines/StylePrints/StylePrintsSql.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"
#include "printing/routines/InPrints/InPrintsSql.h"
#include "support/GoldenFiles.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace style_prints_sql_test {

// Unit 01's stock-out bill "XC1": P1 2 × 9 and 1 × 9 of batch B1, P1 1 × 9
// of batch B2, P2 of quantity 0; unit 02's bill of the same number holds P1
// 9 × 9. Unit 01's stock-in bill "RK1": P2 3, P1 2, P3 of quantity 0;
// unit 02's holds P1 7.
class StylePrintsSql : public ServicesFixture {
  protected:
    // Inserts goods P1 to P3, the stock-out lines of both units under bill "XC1", and the stock-in
    // rows of both units under bill "RK1".
    StylePrintsSql() {
        for (const char* goods : {"P1", "P2", "P3"})
            database.exec(QString("insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,"
                                  "Use_Flag) values('%1','%1','-','2006-01-20','Y')")
                              .arg(goods));
        const struct {
            const char* unit;
            int order;
            int rowNo;
            const char* goods;
            int quantity;
            const char* batch;
        } outLines[] = {{"01", 1, 1, "P1", 2, "B1"},
                        {"01", 2, 2, "P1", 1, "B1"},
                        {"01", 3, 3, "P1", 1, "B2"},
                        {"01", 4, 4, "P2", 0, "B1"},
                        {"02", 5, 1, "P1", 9, "B1"}};
        // Every out line is priced 9 and sold to client C1, so an amount is 9 times the summed
        // quantity.
        for (const auto& l : outLines)
            database.exec(QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                                  "PerOut_Num,Out_UnitPrice,PerOut_Date,Client_ID2,Client_Name,Batch_No) "
                                  "values('%1',%2,'XC1',%3,'%4',%5,9,'2006-01-20','C1','甲公司','%6')")
                              .arg(l.unit)
                              .arg(l.order)
                              .arg(l.rowNo)
                              .arg(l.goods)
                              .arg(l.quantity)
                              .arg(l.batch));
        const struct {
            const char* unit;
            int row;
            const char* goods;
            int quantity;
        } inLines[] = {{"01", 1, "P2", 3}, {"01", 2, "P1", 2}, {"01", 3, "P3", 0}, {"02", 4, "P1", 7}};
        for (const auto& l : inLines)
            database.exec(
                QString("insert into aAuditor(ComUnit_ID,List_No,aOrder_ID,InWare_No,In_Date,"
                        "Material_ID,Unit_Price,In_Num) values('%1',%2,%2,'RK1','2006-01-20','%3',5,%4)")
                    .arg(l.unit)
                    .arg(l.row)
                    .arg(l.goods)
                    .arg(l.quantity));
    }
};

// Builds stock-out bill "XC1" of the given unit with its options left empty.
printing::OutPrintBill outBill(const QString& unit = "01") {
    return {"XC1", unit, {}};
}

TEST_F(StylePrintsSql, OutboundStylesGroupTheirOwnUnitsLines) {
    using Builder = std::function<QString(const printing::OutPrintBill&)>;
    const struct {
        const char* name;
        Builder sql;
        QStringList unit01;
    } cases[] = {
        // Batch and validity columns keep the two batches of P1 apart.
        {"page-subtotal, sales list, validity note",
         printing::OutStyleListSql,
         {"1 P1 3 27 B1", "3 P1 1 9 B2"}},
        {"amount owed", printing::OutDebtNoteSql, {"1 P1 4 36"}},
        {"price list", printing::OutPriceListSql, {"1 P1 4 36"}},
    };
    for (const auto& c : cases) {
        // Only the first case prints the batch number after each line.
        const bool batches = QString(c.name).contains("validity");
        auto text = [&](const QString& unit) {
            db::Dataset query;
            query.setConnection(database.copy.connection());
            query.setSql(c.sql(outBill(unit)));
            EXPECT_TRUE(query.open()) << c.name << ": " << query.lastError().toStdString();
            QStringList result;
            // The `isOpen` check ends the loop at once when the query failed to open, leaving an
            // empty list.
            for (query.first(); query.isOpen() && !query.eof(); query.next())
                result << QString("%1 %2 %3 %4%5")
                              .arg(query.value("RowNo").toInt())
                              .arg(query.text("Material_ID").trimmed())
                              .arg(query.value("PerOut_Num").toDouble())
                              .arg(query.value("CurOut_Amt").toDouble())
                              .arg(batches ? " " + query.text("Batch_No").trimmed() : QString());
            return result;
        };
        EXPECT_EQ(text("01"), c.unit01) << c.name;
        // Unit 02's bill with the same number must give its own single line, so no unit mixes in
        // the other's rows.
        EXPECT_EQ(text("02").size(), 1) << c.name << ": another unit's bill of the same number";
    }
}

TEST_F(StylePrintsSql, InboundStylesLeaveOutZeroQuantitiesInGoodsOrder) {
    // Reads stock-in bill "RK1" of a unit through the list statement built on the stock-in base
    // statement.
    auto goods = [&](const QString& unit) {
        db::Dataset query;
        query.setConnection(database.copy.connection());
        query.setSql(printing::InStyleListSql(printing::InBaseSql(), "RK1", unit));
        EXPECT_TRUE(query.open()) << query.lastError().toStdString();
        QStringList result;
        for (query.first(); query.isOpen() && !query.eof(); query.next())
            result << query.text("Material_ID").trimmed() + " " +
                          QString::number(query.value("In_Num").toDouble());
        return result;
    };
    // P3 with quantity 0 is left out, and P1 comes before P2 by goods code although its row number
    // is higher.
    EXPECT_EQ(goods("01"), (QStringList{"P1 2", "P2 3"}));
    EXPECT_EQ(goods("02"), (QStringList{"P1 7"}));
}

TEST(StylePrintsSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    // These two parameters are set so the out-bill texts are built with them switched on.
    TSysPara.RidClientPrize = "Y";
    TSysPara.ViewTraffic = "Y";
    // Quotes in the bill, unit, client and supplier values show the quoting in each golden file;
    // the fees and service bills differ only in their three option flags.
    const printing::OutPrintBill quoted{"XC'1", "0'1", {}};
    const printing::OutPrintBill fees{"XC1", "01", {false, true, true}};
    const printing::OutPrintBill service{"XC1", "01", {true, false, false}};
    std::map<QString, QString> texts;
    texts["out-debt-note"] = printing::OutDebtNoteSql(quoted);
    texts["out-price-list"] = printing::OutPriceListSql(fees);
    texts["out-style-list"] = printing::OutStyleListSql(service);
    texts["in-style-list"] = printing::InStyleListSql(printing::InBaseSql(), "RK'1", "0'1");
    texts["client-receiver"] = printing::StyleClientReceiverSql("01", "C'1");
    texts["price-list-com-unit"] = printing::StylePriceListComUnitSql("0'1");
    texts["price-list-client"] = printing::StylePriceListClientSql("01", "C'1");
    texts["com-unit-addr"] = printing::StyleComUnitAddrSql("0'1");
    texts["com-unit-tel"] = printing::StyleComUnitTelSql("0'1");
    texts["supplier"] = printing::StyleSupplierSql("01", "G'1");
    texts["debt-note-amounts"] = printing::DebtNoteAmountsSql("XC'1", "01");
    texts["debt-note-hidden-lines"] = printing::DebtNoteHiddenLinesSql("XC'1", "01", "客户返利");
    texts["debt-note-client"] = printing::DebtNoteClientSql("01", "C'1");
    // "FB" is restored before comparing, so later tests build Firebird texts again.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    ExpectGoldenFiles("printing/style-prints", texts);
}

} // namespace style_prints_sql_test
