#pragma once

// Two company units that both hold an outbound bill "XS1" and a stock-in bill
// "RK1" (each unit numbers its own bills):
// - unit 01's XS1: goods P1 on rows 1 and 3 at the same price (one printed
//   line of 3), P2 on row 2, the service item FW01 on row 4 and a row of
//   quantity 0; XS9 holds only the service item;
// - unit 02's XS1: P1 on row 1, quantity 9;
// - unit 01's RK1: P1 and P2; unit 02's RK1: P2;
// - the shared price-tag list "JQ": P2, then P1.

#include "support/ServicesFixture.h"

class CustomFormatFixture : public ServicesFixture {
  protected:
    CustomFormatFixture() {
        const char* const rows[] = {
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price,"
            "Job_Price,Cost_Price) values('P1','甲茶','-','2006-01-20','Y',10,8,6)",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Retail_Price,"
            "Job_Price,Cost_Price) values('P2','乙茶','-','2006-01-20','Y',20,18,15)",
            "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag) "
            "values('FW01','上门服务','-','2006-01-20','Y')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',1,'XS1',1,'P1',2,9,10,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',2,'XS1',2,'P2',1,19,20,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',3,'XS1',3,'P1',1,9,10,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',4,'XS1',4,'FW01',1,30,30,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',5,'XS1',5,'P2',0,19,20,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('01',6,'XS9',1,'FW01',1,30,30,'2006-01-20')",
            "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,Out_UnitPrice,"
            "Retail_Price,PerOut_Date) values('02',7,'XS1',1,'P1',9,9,10,'2006-01-19')",
            "insert into "
            "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,Unit_Price,In_Num,Should_Amt,Real_Amt) "
            "values('01',1,'RK1','P1',6,10,60,50)",
            "insert into "
            "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,Unit_Price,In_Num,Should_Amt,Real_Amt) "
            "values('01',2,'RK1','P2',15,4,60,60)",
            "insert into "
            "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,Unit_Price,In_Num,Should_Amt,Real_Amt) "
            "values('02',3,'RK1','P2',15,7,105,0)",
            "insert into aMateSel(SelType_ID,RowNo,Material_ID) values('JQ',1,'P2')",
            "insert into aMateSel(SelType_ID,RowNo,Material_ID) values('JQ',2,'P1')",
        };
        for (const char* row : rows)
            database.exec(QString::fromUtf8(row));
    }
};
