#include "printing/engine/BeginPrint/BeginPrintSql.h"

#include <gtest/gtest.h>

namespace beginprintprepare {

TEST(BeginPrintSql, TextsForQuoteFreeInput) {
    const struct {
        QString built;
        const char* expected;
    } cases[] = {
        {printing::BuildInBillTypeNameSql("RK0001"),
         "select iBillType_Name from V_aAuditor where InWare_No='RK0001'"},
        {printing::BuildOutBillTypeNameSql("XS0001"),
         "select oBillType_Name from V_aOutMemo where OutBase_No='XS0001'"},
        {printing::BuildComUnitSql("01"), " select * from cComUnit where ComUnit_ID='01' "},
        {printing::BuildComShortSql("01"), "select Com_Short from cComUnit where ComUnit_ID='01'"},
        {printing::BuildComUnitUpdateSql("01", "本店", "0571-1"),
         " update cComUnit set Report_Head='本店',Tel='0571-1'  where ComUnit_ID='01' "},
        {printing::BuildComUnitUpdateSql("01", "本店", "", {"Title_In", "入库清单", "RowCount_In", "17"}),
         " update cComUnit set Report_Head='本店',Tel='' ,Title_In='入库清单',RowCount_In='17'  where "
         "ComUnit_ID='01' "},
        {printing::BuildPaperLinkUpdateSql(true), " update sPara set PF4='Y' "},
        {printing::BuildPaperLinkUpdateSql(false), " update sPara set PF4='N' "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, QString::fromUtf8(c.expected));
}

// A typed quote stays inside its literal; a row count that is no whole
// number cannot break the integer column's update.
TEST(BeginPrintSql, TypedValuesAreQuoted) {
    EXPECT_EQ(printing::BuildOutBillTypeNameSql("X'1"),
              "select oBillType_Name from V_aOutMemo where OutBase_No='X''1'");
    EXPECT_EQ(
        printing::BuildComUnitUpdateSql("0'1", "O'Brien药房", "'",
                                        {"Title_Out", "a'b", "RowCount_Out", "1 7"}),
        " update cComUnit set Report_Head='O''Brien药房',Tel='''' ,Title_Out='a''b',RowCount_Out=null  where "
        "ComUnit_ID='0''1' ");
}

} // namespace beginprintprepare
