/*
 * Seeds the database the fixture inherits with two stores, a sale and the money ledgers, then
 * registers the client and money report branches so a run can reach them. The statements run in
 * array order. The deletes empty aShouldGet and aSupplierPay before their inserts, so those tables
 * hold only the rows listed. The destructor unregisters the branches and resets the bindings.
 */
#include "ClientMoneyFixture.h"

#include "core/ports/Bindings.h"
#include "reports/BeginRpt/ReportBranches.h"
#include "reports/ClientMoneyReports/ClientMoneyReports.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// For unit 01 the receipts not marked Y sum to 820.84 up to the end of 2026, and the payments to
// 200.5. The empty mark of receipt 6 is not Y, so it counts. The 2027 entries of 500 and 11 and
// unit 02's money fall outside those sums.
const char* const rows[] = {
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',4,'一号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',5,'')",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,Out_UnitPrice,"
    "Unit_Price,OStorePos_ID,oBillType_ID,Co_Seller,TrafficFee,Client_ID2,Client_Name,Audit_State,Invoice_No)"
    " "
    "values('01',10,'XS10','A002','2026-12-15',4,7.5,4.8,2,1,'王芳',1,null,null,'V','FP10')",
    "delete from aShouldGet",
    "delete from aSupplierPay",
    // ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sReal_Amt, RidMark
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',1,'C1','2024-03-10',100,'N')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',2,'C1','2025-11-05',200.1,'N')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',3,'C2','2025-11-20',50,'Y')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',4,'C1','2026-01-15',300.25,'N')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',5,'C2','2026-01-20',80,'Y')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',6,'C1','2026-03-02',120.5,'')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',7,'C2','2026-07-07',40,'Y')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',8,'C2','2026-12-31',99.99,'N')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('01',9,'C1','2027-01-02',500,'N')",
    "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,sGet_Date,sReal_Amt,RidMark) values"
    "('02',10,'C1','2026-01-15',1000,'N')",
    // ComUnit_ID, ListNo, Supplier_Com, sPay_Date, pReal_Amt
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('01',1,'S1','2024-06-01',40)",
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('01',2,'S1','2025-12-01',60.4)",
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('01',3,'S2','2026-01-31',70.1)",
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('01',4,'S2','2026-05-05',30)",
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('01',5,'S1','2027-02-01',11)",
    "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,sPay_Date,pReal_Amt) values"
    "('02',6,'S1','2026-05-05',500)",
};

} // namespace

ClientMoneyFixture::ClientMoneyFixture() {
    // Each statement is converted from UTF-8, so the store and client names reach the database as
    // written.
    for (const char* sql : rows)
        database.exec(QString::fromUtf8(sql));
    reports::registerClientMoneyReports();
}

ClientMoneyFixture::~ClientMoneyFixture() {
    // The branches are unregistered so they do not outlive this fixture.
    reports::clearReportBranches();
    // The tests put stand-ins for the windows the run opens.
    resetBindings();
}
