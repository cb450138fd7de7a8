/*
 * Extends StockSalesFixture by emptying aReceipt, writing four supplier receipts and adding one
 * stock-in to aAuditor in the test's database copy, then registering the grid reports. The
 * destructor clears the registered report branches again. Every statement goes through exec, where
 * a failure is a non-fatal expectation that reports the SQL and the driver's error, so the
 * remaining statements still run.
 */
#include "reports/GridReports/GridReportsFixture.h"

#include "reports/BeginRpt/ReportBranches.h"
#include "reports/GridReports/GridReports.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// Order matters: the delete runs first, so these four receipts are all aReceipt holds. The
// aAuditor row is added on top of the base fixture's rows without clearing them.
const char* const gridRows[] = {
    "delete from aReceipt",
    // ComUnit_ID, List_No, Receipt_No, Deliver_Date, SupplierCom_ID, Material_ID, In_Num, Unit_Price,
    // StorePos_ID
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Deliver_Date,SupplierCom_ID,Material_ID,In_Num,"
    "Unit_Price,StorePos_ID) values('01',1,'HZ1','2026-12-03','S1','A001',60,9.8,1)",
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Deliver_Date,SupplierCom_ID,Material_ID,In_Num,"
    "Unit_Price,StorePos_ID) values('01',2,'HZ2','2026-12-09','S2','B001',15,2.95,2)",
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Deliver_Date,SupplierCom_ID,Material_ID,In_Num,"
    "Unit_Price,StorePos_ID) values('01',3,'HZ3','2026-11-28','S1','A002',40,4.7,1)",
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Deliver_Date,SupplierCom_ID,Material_ID,In_Num,"
    "Unit_Price,StorePos_ID) values('02',4,'HZ4','2026-12-04','S1','A001',25,9.9,1)",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
    "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) "
    "values('01',10,'RK10','2026-12-06','A001',15,10.4,0,1,'S1',1,'V','张敏','',10)",
};

} // namespace

GridReportsFixture::GridReportsFixture() {
    for (const char* sql : gridRows)
        exec(QString::fromUtf8(sql));
    // Registered only after the rows exist; the destructor undoes the registration so branches do
    // not carry into the next test.
    reports::registerGridReports();
}

GridReportsFixture::~GridReportsFixture() {
    reports::clearReportBranches();
}

void GridReportsFixture::exec(const QString& sql) {
    QSqlQuery query(database.copy.connection());
    // EXPECT rather than ASSERT, so a failing statement marks the test failed while the
    // constructor goes on with the next one.
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}
