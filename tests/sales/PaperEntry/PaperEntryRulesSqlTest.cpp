// The goods look-ups of the sales papers' grid on a real database: a typed
// name or code holding quotes finds its own goods and nothing else, and the
// re-pricing reads each line's own goods, not another of the same name.

#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "sales/PaperEntry/PaperEntrySql.h"
#include "support/ServicesFixture.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace salesdoc {
namespace {

// The unit and colour rows are what V_aMaterial joins, so the rows it returns carry the names 盒
// and 白.
class PaperEntrySql : public ServicesFixture {
  protected:
    PaperEntrySql() {
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        database.exec("insert into cColor(Color_ID,Color_Name) values(99,'白')");
    }

    // Id, name, barcode and own code are quoted; the retail price is spliced raw as a numeric
    // literal, with wholesale 11 and default quantity 2.
    void goods(const QString& id, const QString& name, const QString& barcode, const QString& ownCode,
               const QString& retail) {
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Bar_No,SelfDef_No,Material_Unit,"
            "Material_Pattern,Color_ID,Create_Addr,Retail_Price,Job_Price,Def_Num,Use_Flag) values(" +
            db::quote(id) + "," + db::quote(name) + "," + db::quote(barcode) + "," + db::quote(ownCode) +
            ",'1','10片',99,'山东'," + retail + ",11,2,'Y')");
    }

    // The first field of every row, in id order.
    QStringList ids(const QString& sql) {
        // Runs on the fixture database's connection. A failure prints the driver's error and the
        // statement, so a malformed statement is easy to see.
        QSqlQuery query(database.copy.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << sql.toStdString();
        QStringList result;
        while (query.next())
            result << query.value(0).toString().trimmed();
        // Values are trimmed and sorted, so neither padding nor the database's row order affects
        // the comparison.
        result.sort();
        return result;
    }
};

TEST_F(PaperEntrySql, PlainValuesGiveTheStatementsAsTheyStand) {
    // Plain values must yield this exact text, including the double space after "where" and the
    // trailing space.
    EXPECT_EQ(BuildGoodsByNameSql("阿莫"),
              "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
              "Retail_Price,Job_Price,Def_Num from V_aMaterial where Material_Name like '%阿莫%' ");
    EXPECT_EQ(BuildGoodsByCodeSql("690", false),
              "select Material_ID,Material_Name,MaterialUnit_Name,Material_Pattern,Color_Name,Create_Addr,"
              "Retail_Price,Job_Price from V_aMaterial where  Bar_No = '690' ");
    EXPECT_TRUE(BuildGoodsByCodeSql("A1", true).endsWith(" where  SelfDef_No = 'A1' "));
    EXPECT_EQ(BuildReferencePriceSql("Job_Price", "M1"),
              "select Job_Price from aMaterial where Material_ID='M1' ");
}

// A quote is a character of the name; "%" and "_" typed by the user keep
// their pattern meaning, as in every goods search by name.
TEST_F(PaperEntrySql, ATypedNameFindsOnlyWhatItHolds) {
    goods("M1", "O'Neil 牙膏", "1", "", "12.5");
    goods("M2", "75%酒精", "2", "", "3");
    goods("M3", "75度酒精", "3", "", "3");
    goods("M4", "维生素", "4", "", "8");
    const struct {
        QString typed;
        QStringList found;
    } cases[] = {{"O'Neil", {"M1"}},      {"'", {"M1"}},      {"x' or '1'='1", {}}, {"75%酒精", {"M2", "M3"}},
                 {"%酒精", {"M2", "M3"}}, {"维生素", {"M4"}}, {"无此药", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ids(BuildGoodsByNameSql(c.typed)), c.found) << c.typed.toStdString();
    // The nine fields run: id, name, unit, model, colour, origin, retail price, wholesale price,
    // default quantity.
    const QStringList row = TMVars::QueryRow(BuildGoodsByNameSql("O'Neil"));
    ASSERT_EQ(row.size(), 9);
    EXPECT_EQ(row.mid(0, 6).join('/'), "M1/O'Neil 牙膏/盒/10片/白/山东");
    EXPECT_EQ(TMVars::TextToFloat(row.at(6)), 12.5);
    EXPECT_EQ(TMVars::TextToFloat(row.at(8)), 2);
}

TEST_F(PaperEntrySql, AScannedCodeFindsItsExactGoods) {
    // Own codes and barcodes both hold quotes here, to check that each is matched as typed.
    goods("M1", "阿莫西林", "69'01", "A'1", "12.5");
    goods("M2", "布洛芬", "6901", "A1", "3");
    const struct {
        QString code;
        bool ownCode;
        QStringList found;
    } cases[] = {{"69'01", false, {"M1"}}, {"6901", false, {"M2"}}, {"690", false, {}},
                 {"A'1", true, {"M1"}},    {"A'1", false, {}},      {"' or ''='", false, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ids(BuildGoodsByCodeSql(c.code, c.ownCode)), c.found) << c.code.toStdString();
}

TEST_F(PaperEntrySql, PricesAreReadByTheGoodsIdNotByTheName) {
    goods("M5", "同名药", "5", "", "10");
    goods("M6", "同名药", "6", "", "20");
    goods("M'7", "引号药", "7", "", "30");
    // M5 and M6 share a name, yet each id reads its own price; the quoted id M'7 reads its
    // wholesale price 11.
    EXPECT_EQ(TMVars::TextToFloat(TMVars::QueryScalarText(BuildReferencePriceSql("Retail_Price", "M6"))), 20);
    EXPECT_EQ(TMVars::TextToFloat(TMVars::QueryScalarText(BuildReferencePriceSql("Retail_Price", "M5"))), 10);
    EXPECT_EQ(TMVars::TextToFloat(TMVars::QueryScalarText(BuildReferencePriceSql("Job_Price", "M'7"))), 11);
    // The defaults row holds retail price, wholesale price and default quantity: 30, 11, 2.
    const QStringList defaults = TMVars::QueryRow(BuildGoodsDefaultsSql("M'7"));
    ASSERT_EQ(defaults.size(), 3);
    EXPECT_EQ(TMVars::TextToFloat(defaults.at(0)), 30);
    EXPECT_EQ(TMVars::TextToFloat(defaults.at(1)), 11);
    EXPECT_EQ(TMVars::TextToFloat(defaults.at(2)), 2);
}

} // namespace
} // namespace salesdoc
