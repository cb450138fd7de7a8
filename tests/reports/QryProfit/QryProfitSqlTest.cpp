// The sales profit report's statements as SQL Server receives them: the
// condition with every fragment in order, typed values quoted, and the six
// pages' selects with their money summed as decimals.

#include "reports/QryProfit/QryProfitSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"

#include <gtest/gtest.h>

namespace profit_sql_test {

using reports::ProfitPage;

class ProfitSqlServer : public testing::Test {
  protected:
    // Selects the SQL Server kind and rebuilds the language table, so the builders emit that
    // dialect, e.g. the numeric casts in the sums.
    ProfitSqlServer() {
        TrSetup.DBKind = "MS";
        TDBVar::FillSqlLang();
    }
    // Sets the kind to "FB" and rebuilds the language, so the SQL Server choice in these globals
    // does not outlast the fixture.
    ~ProfitSqlServer() override {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
    }

    // Only unit and range are set; the other conditions keep their defaults, and the first
    // expectation shows these add no fragment.
    static reports::ProfitFilter may() {
        reports::ProfitFilter filter;
        filter.unit = "01";
        filter.start = QDate(2024, 5, 1);
        filter.end = QDate(2024, 5, 31);
        return filter;
    }
};

TEST_F(ProfitSqlServer, TheConditionAppendsEveryFragmentInOrder) {
    reports::ProfitFilter filter = may();
    EXPECT_EQ(reports::ProfitWhere(filter),
              " and ComUnit_ID='01' and PerOut_Date between '2024-05-01' and '2024-05-31' ");
    filter.seller = "王芳";
    filter.goods = "G01";
    filter.store = "1";
    // Turning every option on shows their fixed order. Each fragment begins and ends with a space,
    // hence the double spaces between them.
    filter.inPriceNotZero = filter.outPriceNotZero = filter.noTransfers = filter.paidBillsOnly =
        filter.auditedOnly = true;
    // The paid-bills fragment keeps whole bills: it selects bill numbers whose row 1 has due equal
    // to received, within the same unit. Audit compares against the literal '通过'.
    EXPECT_EQ(
        reports::ProfitWhere(filter),
        " and ComUnit_ID='01' and PerOut_Date between '2024-05-01' and '2024-05-31'  and Co_Seller='王芳'  "
        "and Material_ID='G01'  and OStorePos_ID='1'  and Unit_Price<>0  and Out_UnitPrice<>0  and "
        "oBillType_ID<>2  and OutBase_No in (select OutBase_No from aOutMemo where OShould_Amt=OReal_Amt and "
        "RowNo=1 and ComUnit_ID='01' )  and Audit_State='通过' ");
}

// A quote stays inside its value; a store code that is no number names no
// store instead of failing the statement.
TEST_F(ProfitSqlServer, TypedValuesAreQuoted) {
    reports::ProfitFilter filter = may();
    filter.unit = "0'1";
    filter.seller = "O'Neil";
    filter.goods = "G'1";
    // A store text that is not a number becomes "1=0", which matches no row, instead of being
    // quoted into the statement. Single quotes elsewhere are doubled, including the unit inside
    // the subquery.
    filter.store = "1' or '1'='1";
    filter.paidBillsOnly = true;
    EXPECT_EQ(
        reports::ProfitWhere(filter),
        " and ComUnit_ID='0''1' and PerOut_Date between '2024-05-01' and '2024-05-31'  and "
        "Co_Seller='O''Neil'  and Material_ID='G''1'  and 1=0  and OutBase_No in (select OutBase_No from "
        "aOutMemo where OShould_Amt=OReal_Amt and RowNo=1 and ComUnit_ID='0''1' ) ");
    EXPECT_EQ(reports::ProfitStoreNameSql("0'1", "2"),
              " select StorePos_Name from aStorePos where StorePos_ID='2' and ComUnit_ID='0''1' ");
    // A store code that is not a number yields no statement at all.
    EXPECT_EQ(reports::ProfitStoreNameSql("01", "2'"), "");
    EXPECT_EQ(reports::ProfitGoodsRecordWhere("FW'1"), " and Material_ID='FW''1' ");
    // The goods picker leaves out codes whose first two characters are FW.
    EXPECT_EQ(reports::ProfitGoodsPickerWhere(), " and substring(Material_ID,1,2)<>'FW' ");
}

TEST_F(ProfitSqlServer, TheSixPagesStatements) {
    const QString where = reports::ProfitWhere(may());
    // Each page selects from the view with "where 1=1", so the condition, which starts with "
    // and", can be appended as it is.
    const QString from =
        " from V_aOutMemo where 1=1  and ComUnit_ID='01' and PerOut_Date between '2024-05-01' and "
        "'2024-05-31' ";
    // Money columns are cast to numeric(18,4) before summing, so totals are added as decimals.
    const QString sums =
        "sum(cast(Profit_Amt as numeric(18,4))) as Profit_Amt,sum(cast(CardFee as numeric(18,4))) "
        "as CardFee,sum(cast(InvoiceFee as numeric(18,4))) as InvoiceFee,";
    const QString costAndSales =
        "sum(cast(In_Amt as numeric(18,4))) as In_Amt,sum(cast(CurOut_Amt as numeric(18,4))) as CurOut_Amt";
    // The summary puts cost and sales before the fee sums, while the grouped pages put them after;
    // whole strings are compared, so that order matters. Detail has no group by and gives
    // Profit_Rate 0 when the out price is 0.
    const struct {
        ProfitPage page;
        QString sql;
    } cases[] = {
        {ProfitPage::Summary,
         "select "
         "oBillType_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Material_ID,Material_Name,"
         "Material_Pattern,MaterialUnit_Name,Create_Addr,Color_Name,Gen_Name,ReagentType_Name,sum(PerOut_Num)"
         " as "
         "PerOut_Num," +
             costAndSales + "," + sums +
             "ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,SupplierCom_Name,oBizType_"
             "Name" +
             from +
             " group by oBillType_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Material_ID,"
             "Material_Name,Material_Pattern,MaterialUnit_Name,Create_Addr,Color_Name,Gen_Name,ReagentType_"
             "Name,"
             "ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,SupplierCom_Name,oBizType_"
             "Name"},
        {ProfitPage::Detail,
         "select "
         "oBillType_Name,MaterialBigType_Name,MidType_Name,MaterialTinyType_Name,Material_ID,Material_Name,"
         "Material_Pattern,MaterialUnit_Name,Create_Addr,Color_Name,Gen_Name,ReagentType_Name,In_Date,PerOut_"
         "Date,"
         "Unit_Price,Out_UnitPrice,PerOut_Num,Out_UnitPrice-Unit_Price as "
         "Diff_Price,In_Amt,CurOut_Amt,Profit_Amt,"
         "case Out_UnitPrice when 0 then 0 else (Out_UnitPrice-Unit_Price)*100/Out_UnitPrice end Profit_Rate,"
         "CardFee,InvoiceFee,ClientType_Name,Client_Property,Client_ID2,Client_Name,Co_Seller,SupplierCom_"
         "Name,"
         "oBizType_Name" +
             from},
        {ProfitPage::Seller, "select Co_Seller,sum(PerOut_Num) as PerOut_Num," + sums + costAndSales + from +
                                 " group by Co_Seller"},
        {ProfitPage::Client,
         "select ClientType_Name,Client_Property,Client_ID2,Client_Name,sum(PerOut_Num) as PerOut_Num," +
             sums + costAndSales + from + " group by ClientType_Name,Client_Property,Client_ID2,Client_Name"},
        {ProfitPage::Supplier, "select SupplierCom_Name,sum(PerOut_Num) as PerOut_Num," + sums +
                                   costAndSales + from + " group by SupplierCom_Name"},
        {ProfitPage::Day, "select PerOut_Date,sum(PerOut_Num) as PerOut_Num," + sums + costAndSales + from +
                              " group by PerOut_Date"},
    };
    // Every page's statement is built from the same condition text.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.page));
        EXPECT_EQ(reports::ProfitSql(c.page, where), c.sql);
    }
}

} // namespace profit_sql_test
