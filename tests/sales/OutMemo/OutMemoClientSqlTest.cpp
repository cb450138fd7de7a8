// The client side of the outbound bill read from a real database: the type
// filters of each kind of bill, the client picker's conditions, whom a card
// names (never one of two holders), its latest discount, the points
// balance, the owing bills, the history sums and the paper number by
// client. SQL Server as exact text.

#include "sales/OutMemo/OutMemoClientSql.h"
#include "../../documents/DocumentsFixture.h"
#include "../../schema/procedures/ProcedureRows.h"
#include "core/sql/SqlExec.h"
#include "sales/OutMemo/OutMemoClient.h"
#include "support/GoldenFiles.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Fixture over a documents database, with client types 00, 01, 02, 04 and 05 and goods M1 ensured
// before each test.
class OutMemoClientSql : public testing::Test {
  protected:
    OutMemoClientSql() {
        // "update or insert" makes the five types present whatever the database already holds.
        for (const char* type : {"00", "01", "02", "04", "05"})
            exec(QStringLiteral(
                     "update or insert into cClientType(ClientType_ID,ClientType_Name) values('%1','类%1')")
                     .arg(type));
        exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag) values('M1','阿莫西林','Y')");
    }

    // A failed statement stops only this helper, through ASSERT, and reports the SQL with the
    // driver's error.
    void exec(const QString& sql) {
        QSqlQuery query(database.database.connection());
        ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << query.lastError().text().toStdString();
    }

    // Defaults give a usable client of type 01 in unit U1 with no card and no salesman.
    struct Client {
        QString id;
        QString type = "01";
        QString card = {};
        QString status = "Y";
        QString seller = {};
        QString unit = "U1";
    };
    // Each field is quoted through db::quote; the name is "名" followed by the id.
    void client(const Client& c) {
        exec("insert into "
             "aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Card_Status,C_Seller,"
             "Code_Status,CardAdd_Amt,CardRemain_Amt,Birth_Cal) values(" +
             db::quote(c.unit) + "," + db::quote(c.id) + "," + db::quote("名" + c.id) + "," +
             db::quote(c.type) + "," + db::quote(c.card) + "," + db::quote(c.status) + "," +
             db::quote(c.seller) + ",'使用',0,0,'阳历')");
    }

    // One row of aOutMemo. The owe value fills OShould_Amt, points fill Balance_Integral, and
    // OReal_Amt is always 0.
    struct Line {
        int order;
        QString bill;
        int rowNo = 1;
        QString client = "C1";
        QString date = "2024-03-05";
        double num = 1, price = 10, owe = 0, points = 0;
        QString goods = "M1";
        QString unit = "U1";
    };
    void line(const Line& l) {
        exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Date,"
             "PerOut_Num,Out_UnitPrice,OShould_Amt,OReal_Amt,Balance_Integral) values(" +
             db::quote(l.unit) + "," + QString::number(l.order) + "," + db::quote(l.bill) + "," +
             QString::number(l.rowNo) + "," + db::quote(l.goods) + "," + db::quote(l.client) + "," +
             db::quote(l.date) + "," + QString::number(l.num) + "," + QString::number(l.price) + "," +
             QString::number(l.owe) + ",0," + QString::number(l.points) + ")");
    }

    QString rows(const QString& sql) { return rowsOf(database.database.connection(), sql); }
    // Rows come back separated by spaces and columns by '/', so this parse holds only for values
    // without spaces or slashes.
    QList<QStringList> table(const QString& sql) {
        QList<QStringList> result;
        for (const QString& row : rows(sql).split(' ', Qt::SkipEmptyParts))
            result << row.split('/');
        return result;
    }

    DocumentsDatabase database;
};

// State D offers 02 and 04, Y offers 01, 02, 04 and 05, and N and K offer 01 and 05; type 00 is
// offered to none of them.
TEST_F(OutMemoClientSql, EachKindOfBillOffersItsClientTypes) {
    const struct {
        QChar state;
        QString types;
    } cases[] = {{'D', "02 04"}, {'Y', "01 02 04 05"}, {'N', "01 05"}, {'K', "01 05"}};
    for (const auto& c : cases)
        EXPECT_EQ(rows("select ClientType_ID from cClientType where 1=1 " +
                       outmemo::BuildClientTypeFilter(c.state) +
                       " and ClientType_ID in ('00','01','02','04','05') order by ClientType_ID"),
                  c.types)
            << c.state.toLatin1();
}

// The picker keeps to the unit, to the chosen type (to the kind's types when
// the type is hidden, to any type at the desk) and to the salesman.
TEST_F(OutMemoClientSql, TheClientPickerKeepsToUnitTypeAndSalesman) {
    // C1 has salesman S'1, C2 is of type 05, C3 is 02, C4 is 00, and C5 is in unit U2.
    client({"C1", "01", {}, "Y", "S'1"});
    client({"C2", "05", {}, "Y", "S2"});
    client({"C3", "02"});
    client({"C4", "00"});
    client({"C5", "01", {}, "Y", {}, "U2"});
    const struct {
        outmemo::ClientPickerFilter filter;
        QString clients;
    } cases[] = {
        {{.typeId = "01", .typeName = "类01"}, "C1"},
        {{.typeId = "05", .typeName = ""}, "C1 C2 C3 C4"},
        {{.pos = true, .typeId = "01", .typeName = "类01"}, "C1 C2 C3 C4"},
        {{.typeShown = false, .outState = 'D'}, "C3"},
        {{.typeShown = false, .outState = 'Y'}, "C1 C2 C3"},
        {{.typeShown = false, .outState = 'N', .seller = "S'1"}, "C1"},
    };
    // Type 01 gives C1. An empty type name lifts the type limit, as does the desk (pos), giving C1
    // to C4. With the type hidden, kind D gives C3 (02) and Y gives C1, C2 and C3. Kind N with
    // salesman S'1 gives only C1. C5 never appears.
    for (const auto& c : cases)
        EXPECT_EQ(rows("select Client_ID from V_aClient where 1=1 " +
                       outmemo::BuildClientPickerWhere(c.filter) + " order by Client_ID"),
                  c.clients)
            << c.clients.toStdString();
}

// A card held by two usable clients names nobody; one usable holder wins
// over a disabled one; a disabled card still names its client.
TEST_F(OutMemoClientSql, ACardNamesItsOneUsableHolder) {
    // K2 has two usable holders and is refused. K3 pairs disabled C4 with usable C5, so C5 is
    // named. K'4's only holder is disabled and still named. K5 is in U2 and K9 is unknown, so both
    // name nobody.
    client({"C1", "01", "K1"});
    client({"C2", "01", "K2"});
    client({"C3", "05", "K2"});
    client({"C4", "01", "K3", "N"});
    client({"C5", "05", "K3"});
    client({"C6", "01", "K'4", "N"});
    client({"C7", "01", "K5", "Y", {}, "U2"});
    const struct {
        QString card;
        QString refusal;
        QString client;
    } cases[] = {{"K1", "", "C1"}, {"K2", "会员卡号重复，不能使用！", ""},
                 {"K3", "", "C5"}, {"K'4", "", "C6"},
                 {"K5", "", ""},   {"K9", "", ""}};
    for (const auto& c : cases) {
        const outmemo::CardLookup found = outmemo::LookUpCard(table(outmemo::BuildCardClientsSql(c.card)));
        EXPECT_EQ(found.refusal, c.refusal) << c.card.toStdString();
        EXPECT_EQ(found.holder.clientId, c.client) << c.card.toStdString();
    }
    // The holder also carries its type, type name and client name.
    const outmemo::CardLookup one = outmemo::LookUpCard(table(outmemo::BuildCardClientsSql("K3")));
    EXPECT_EQ(QStringList({one.holder.typeId, one.holder.typeName, one.holder.clientName}).join('/'),
              "05/类05/名C5");
}

// The discount of the latest top-up that carried money and a discount.
TEST_F(OutMemoClientSql, ACardTakesTheDiscountOfItsLatestDiscountedTopUp) {
    // For K1 in U1, the 0.7 row has no money and the 0 row has no discount, and the U2 row is in
    // another unit, so the February 0.85 is the latest that counts. K2's only top-up has no
    // discount, and K'1 has none at all.
    const char* topUps[] = {"1,'U1','K1',100,0.9,'2024-01-01'", "2,'U1','K1',50,0.85,'2024-02-01'",
                            "3,'U1','K1',0,0.7,'2024-03-01'",   "4,'U1','K1',20,0,'2024-04-01'",
                            "5,'U2','K1',20,0.5,'2024-05-01'",  "6,'U1','K2',30,0,'2024-01-01'"};
    for (const char* topUp : topUps)
        exec(QString("insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Card_Agio,Input_Date,"
                     "Input_Man) values(%1,'管理员')")
                 .arg(topUp));
    EXPECT_EQ(rows(outmemo::BuildCardAgioSql("K1")), "0.85");
    EXPECT_EQ(rows(outmemo::BuildCardAgioSql("K2")), "");
    EXPECT_EQ(rows(outmemo::BuildCardAgioSql("K'1")), "");
}

// The points balance counts the first rows of the client's bills in the
// unit; the history sums count the rebates and everything bought.
TEST_F(OutMemoClientSql, TheClientsBalanceAndHistoryComeFromItsBills) {
    // Points are 7+5 = 12 from the first rows of XS1 and XS2; row 2 of XS1, C2's bill and the U2
    // bill are left out. The buy sum is 2*10+5+30-15 = 40, with the rebate line included.
    line({1, "XS1", 1, "C1", "2024-03-05", 2, 10, 0, 7});
    line({2, "XS1", 2, "C1", "2024-03-05", 1, 5, 0, 7});
    line({3, "XS2", 1, "C1", "2024-03-06", 1, 30, 0, 5});
    line({4, "XS3", 1, "C2", "2024-03-06", 1, 99, 0, 50});
    line({5, "XS4", 1, "C1", "2024-03-06", 1, 99, 0, 50, "M1", "U2"});
    exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag) values('FW1','客户返利','Y')");
    line({6, "XS2", 2, "C1", "2024-03-06", 1, -15, 0, 0, "FW1"});
    EXPECT_EQ(rows(outmemo::BuildClientPointsBalanceSql("C1")), "12");
    EXPECT_EQ(rows(outmemo::BuildClientRebateSumSql("C1")), "-15");
    EXPECT_EQ(rows(outmemo::BuildClientBuySumSql("C1")), "40");
}

// Two owing bills, the smaller debt first; a paid bill and other units left
// out; one bill opens by its number.
TEST_F(OutMemoClientSql, TheOwingBillsAreTheClientsUnpaidOnes) {
    client({"C1"});
    // XS1 owes 30 on each of its two rows and XS2 owes 12.5, so XS2 comes first. XS3 is paid and
    // XS4 is in U2, so both are left out. Column 6 holds the bill number.
    line({1, "XS1", 1, "C1", "2024-03-05", 1, 10, 30});
    line({2, "XS1", 2, "C1", "2024-03-05", 1, 10, 30});
    line({3, "XS2", 1, "C1", "2024-03-06", 1, 10, 12.5});
    line({4, "XS3", 1, "C1", "2024-03-07", 1, 10, 0});
    line({5, "XS4", 1, "C1", "2024-03-07", 1, 10, 8, 0, "M1", "U2"});
    const QList<QStringList> owing = table(outmemo::BuildClientOweBillsSql("C1"));
    ASSERT_EQ(owing.size(), 2);
    EXPECT_EQ(owing[0].value(6) + " " + owing[1].value(6), "XS2 XS1");
    EXPECT_EQ(outmemo::OweCountText(owing.size()), "共 2 次");
    EXPECT_EQ(table(outmemo::BuildOweBillSql("XS1")).size(), 2);
}

// The month's sequence counts the client's distinct bills of that month.
TEST_F(OutMemoClientSql, TheClientsNextPaperNumberFollowsItsBillsOfTheMonth) {
    // C1's March bills are XS1 (two rows, counted once) and XS2, which is still inside March at
    // 18:00 on the 31st. That makes 2, so the next is 003; XS3 is in April and XS4 is another
    // client's. ClientInvoiceNo then writes 2403003.
    exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name) values('U1','本店')");
    line({1, "XS1", 1, "C1", "2024-03-01"});
    line({2, "XS1", 2, "C1", "2024-03-01"});
    line({3, "XS2", 1, "C1", "2024-03-31 18:00"});
    line({4, "XS3", 1, "C1", "2024-04-01"});
    line({5, "XS4", 1, "C2", "2024-03-02"});
    const QString sequence = TMVars::QueryScalarText(outmemo::BuildNextClientInvoiceNoSql("C1", "2024-03"));
    EXPECT_EQ(sequence, "003");
    EXPECT_EQ(outmemo::ClientInvoiceNo(QDate(2024, 3, 20), sequence), "2403003");
    EXPECT_EQ(TMVars::QueryScalarText(outmemo::BuildNextClientInvoiceNoSql("C'9", "2024-03")), "001");
}

// Each look-up is built with a quote in its input and compared as exact SQL Server text against
// its golden file.
TEST(OutMemoClientSqlTexts, OnSqlServerTheClientStatementsUseItsDialect) {
    TempWorkstation ws;
    SqlServerTexts texts;
    ExpectGoldenFiles("sales/outmemo-client",
                      // The picker's condition as the client list's statement carries it.
                      {{"picker-where", "select Client_ID,Client_Name from aClient where 1=1 " +
                                            outmemo::BuildClientPickerWhere(
                                                {.typeShown = false, .outState = 'D', .seller = "S'1"})},
                       {"card-clients", outmemo::BuildCardClientsSql("K'1")},
                       {"card-agio", outmemo::BuildCardAgioSql("K'1")},
                       {"card-holder", outmemo::BuildCardHolderSql("C'1")},
                       {"points-balance", outmemo::BuildClientPointsBalanceSql("C'1")},
                       {"goods-score", outmemo::BuildGoodsScoreSql("M'1")},
                       {"owe-bills", outmemo::BuildClientOweBillsSql("C'1")},
                       {"owe-bill", outmemo::BuildOweBillSql("XS'1")},
                       {"rebate-sum", outmemo::BuildClientRebateSumSql("C'1")},
                       {"buy-sum", outmemo::BuildClientBuySumSql("C'1")},
                       {"next-invoice-no", outmemo::BuildNextClientInvoiceNoSql("C'1", "2024-03")}});
}

} // namespace
