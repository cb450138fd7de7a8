/*
 * Seeds the test database copy with a small stock-and-sales ledger and drives the report centre
 * over it. seedStockSales clears and fills the master tables, then inserts goods, stock-in lots
 * and outbound bills from literal row tables. It stops at the first failing statement and returns
 * that statement with the driver's error. The fixture constructor sets parameters, seeds the data,
 * registers the stock-sales reports and opens the window on December 2026. choose selects a report
 * by its tree text, run presses OK, and rowsOf reads a query back as lines of space-joined values
 * formatted by valueText.
 */
#include "reports/support/StockSalesFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "printing/support/ShownPreviews.h"
#include "reports/BeginRpt/BeginRptSql.h"
#include "reports/StockSalesReports/StockSalesReports.h"

#include <QComboBox>
#include <QDateEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace stocksalesfixture {

namespace {

// The print layouts' seeded bills go first: these are the only ledgers.
const char* const masterRows[] = {
    "delete from aOutMemo",
    "delete from aAuditor",
    "delete from aMaterial",
    "delete from aStorePos",
    "delete from cSupplierCom",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',3,'门市库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('02',1,'分店库')",
    "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('01','西药')",
    "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('02','中成药')",
    "update or insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values('FW','服务')",
    "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('01','盒')",
    "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('02','瓶')",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S1','康达医药公司')",
    "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S2','华源药业')",
};

// Material_ID, Material_Name, Material_BigType, Material_TinyType, Material_Unit, Material_Pattern,
// Cost_Price, Retail_Price, Job_Price, IsAgentSale, Create_Addr
const char* const goodsRows[] = {
    "'A001','阿莫西林胶囊','01','0101','01','0.25g*24',10,15,12,'否','华北制药'",
    "'A002','维C片','01','0101','02','100片',5,8,6.5,'否','东北制药'",
    "'B001','板蓝根颗粒','02','0201','01','10g*20',3,6,4.5,'是','广州白云山'",
    "'B002','感冒灵','02','0201','01','10g*9',4,7,5.5,'否','三九药业'",
    "'FW01','代煎服务','FW','','01','',0,5,5,'否',''",
};

// ComUnit_ID, List_No, InWare_No, In_Date, Material_ID, In_Num, Unit_Price, Out_Num, StorePos_ID,
// Supplier_Com, iBillType_ID, Audit_State, In_Name, InRemark, Input_Time
const char* const lotRows[] = {
    "'01',1,'RK1','2025-06-10','A001',100,9.5,80,1,'S1',1,'V','张敏','',9",
    "'01',2,'RK2','2026-12-05','A001',50,10.2,10,2,'S1',1,'V','张敏','',14",
    "'01',3,'RK3','2026-12-08','A001',-5,10.2,0,2,'S1',1,'V','李强','破损退回',10",
    "'01',4,'RK4','2026-12-10','A002',30,4.8,5,1,'S2',7,'V','张敏','',11",
    "'01',5,'RK5','2026-11-20','B001',40,2.9,22,3,'S2',1,'V','张敏','',9",
    "'01',6,'RK6','2026-12-12','FW01',10,0,2,1,'S2',1,'V','张敏','',9",
    "'02',7,'RK7','2026-12-06','A001',20,9.9,5,1,'S1',1,'V','赵云','',9",
    "'01',8,'RK8','2026-12-15','A002',12,5.1,0,2,'S2',1,null,'李强','',20",
};

// ComUnit_ID, Order_ID, OutBase_No, Material_ID, PerOut_Date, PerOut_Num, Out_UnitPrice, Unit_Price,
// Retail_Price, OStorePos_ID, oBillType_ID, Co_Seller, TrafficFee, Client_ID2, Client_Name, Input_Man,
// Input_Date, Input_Time, OShould_Amt, OReal_Amt, Audit_State, Out_Name, OutRemark
const char* const outboundRows[] = {
    "'01',1,'XS1','A001','2025-07-01',80,14,9.5,15,1,1,'王芳',0,'C1','城东诊所','张敏','2025-07-01',10,"
    "1120,1120,'V','张敏',''",
    "'01',2,'XS2','A001','2026-12-06',8,14.5,10.2,15,2,1,'王芳',5,'C1','城东诊所','张敏','2026-12-06',9,"
    "116,100,'V','张敏',''",
    "'01',3,'XS3','A001','2026-12-07',2,15,10.2,15,2,1,'刘洋',0,'C2','零售客户','李强','2026-12-07',15,"
    "30,30,null,'李强',''",
    "'01',4,'XS4','B001','2026-12-09',25,5.5,2.9,6,3,1,'刘洋',3,'C2','零售客户','李强','2026-12-09',16,"
    "137.5,137.5,'V','李强',''",
    "'01',5,'XS5','B001','2026-12-11',-3,5.5,2.9,6,3,1,'刘洋',0,'C2','零售客户','李强','2026-12-11',11,"
    "-16.5,-16.5,'V','李强','客户退货'",
    "'01',6,'DB6','A002','2026-12-13',5,4.8,4.8,8,1,2,'王芳',0,'','','张敏','2026-12-13',10,"
    "24,24,'V','张敏','调往二号库'",
    "'01',7,'XS7','FW01','2026-12-12',2,5,0,5,1,1,'王芳',0,'C1','城东诊所','张敏','2026-12-12',10,"
    "10,10,'V','张敏',''",
    "'01',8,'XS8','A002','2026-12-14',0,8,4.8,8,1,1,'王芳',0,'C1','城东诊所','张敏','2026-12-14',10,"
    "0,0,'V','张敏','赠品登记'",
    "'02',9,'XS9','A001','2026-12-06',5,14,9.9,15,1,1,'王芳',2,'C1','城东诊所','赵云','2026-12-06',10,"
    "70,70,'V','赵云',''",
};

// Returns an empty string on success; otherwise it returns the statement followed by the driver's
// error text, which seedStockSales passes up unchanged as the failure message.
QString exec(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    return query.exec(sql) ? QString() : sql + ": " + query.lastError().text();
}

} // namespace

QString valueText(const QVariant& value) {
    // NULL prints as "-" so that it stays distinct from an empty string.
    if (value.isNull())
        return QStringLiteral("-");
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // A date-time is cut to its date part.
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
        // Rounds to four decimals, then prints up to 15 significant digits with no trailing zeros:
        // 80.0 gives "80", and 16800.50004 becomes 168005000 ten-thousandths, which prints as
        // "16800.5".
        return QString::number(qRound64(value.toDouble() * 10000) / 10000.0, 'g', 15);
    default:
        // Every other type, text included, uses QVariant's own string conversion.
        return value.toString();
    }
}

QString seedStockSales(const QSqlDatabase& connection) {
    // The master statements run in array order, deletes first, so the inserts that follow start on
    // empty tables.
    for (const char* sql : masterRows)
        if (QString failed = exec(connection, QString::fromUtf8(sql)); !failed.isEmpty())
            return failed;
    // Each entry pairs an insert template with its row literals, and %1 takes one row's values.
    // The goods template adds MidType_ID '-' and Use_Flag 'Y' after each row's eleven values.
    const struct {
        const char* insert;
        const char* const* rows;
        size_t count;
    } tables[] = {
        {"insert into aMaterial(Material_ID,Material_Name,Material_BigType,Material_TinyType,Material_Unit,"
         "Material_Pattern,Cost_Price,Retail_Price,Job_Price,IsAgentSale,Create_Addr,MidType_ID,Use_Flag) "
         "values(%1,'-','Y')",
         goodsRows, std::size(goodsRows)},
        {"insert into aAuditor(ComUnit_ID,List_No,InWare_No,In_Date,Material_ID,In_Num,Unit_Price,Out_Num,"
         "StorePos_ID,Supplier_Com,iBillType_ID,Audit_State,In_Name,InRemark,Input_Time) values(%1)",
         lotRows, std::size(lotRows)},
        {"insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Date,PerOut_Num,"
         "Out_UnitPrice,Unit_Price,Retail_Price,OStorePos_ID,oBillType_ID,Co_Seller,TrafficFee,Client_ID2,"
         "Client_Name,Input_Man,Input_Date,Input_Time,OShould_Amt,OReal_Amt,Audit_State,Out_Name,OutRemark) "
         "values(%1)",
         outboundRows, std::size(outboundRows)},
    };
    // The tables go in the order goods, lots, bills; the first failure ends seeding and leaves the
    // remaining rows uninserted.
    for (const auto& table : tables)
        for (size_t i = 0; i < table.count; ++i)
            if (QString failed =
                    exec(connection, QString::fromUtf8(table.insert).arg(QString::fromUtf8(table.rows[i])));
                !failed.isEmpty())
                return failed;
    // An empty result means every statement succeeded.
    return {};
}

QStringList rowsOf(const QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    // A failing query records a test failure but still returns, with no rows.
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    QStringList rows;
    while (query.next()) {
        QStringList columns;
        // Values are joined by single spaces: a row holding 'A001', NULL and 80.0 reads "A001 -
        // 80".
        for (int i = 0; i < query.record().count(); ++i)
            columns << valueText(query.value(i));
        rows << columns.join(QLatin1Char(' '));
    }
    return rows;
}

} // namespace stocksalesfixture

StockSalesFixture::StockSalesFixture() {
    // Parameters and the company unit are set before the form is created.
    TDBVar::state().CurComUnit_ID = "01";
    TDBVar::state().CurComUnit_Name = "仁心药房";
    TSysPara.GoodsWord = "药品";
    TSysPara.SellerTitle = "业务员";
    TSysPara.DigitNumOfNum = "2";
    for (QString* on : {&TSysPara.FourDir, &TSysPara.ViewSeller, &TSysPara.AgentSale, &TSysPara.ViewReceipt,
                        &TSysPara.ViewValid_Date, &TSysPara.ViewHold})
        *on = "Y";
    TSysPara.HideFWItem = "N";
    TSysPara.PF8 = "N";
    // The seed writes through the copy's connection, the same one rowsOf reads from. A failed seed
    // only records a failure, and the form still opens.
    const QString seeded = stocksalesfixture::seedStockSales(database.copy.connection());
    EXPECT_TRUE(seeded.isEmpty()) << seeded.toStdString();
    reports::registerStockSalesReports();
    form = std::make_unique<TBeginRpt_F>();
    form->BuildReportTree();
    form->ShowReportConditions();
    // The period covers the December 2026 lots and bills; RK1 of 2025-06-10 and XS1 of 2025-07-01
    // fall before it.
    form->eStartDate->setDate(QDate(2026, 12, 1));
    form->eEndDate->setDate(QDate(2026, 12, 31));
    form->eRptDate->setDate(QDate(2026, 12, 16));
    form->eRptMan->setText("王制表");
    form->resize(1000, 560);
    form->show();
}

// The form is released first, then the previews left over are taken and TSysPara goes back to a
// default record, so the next test starts without this one's parameters.
StockSalesFixture::~StockSalesFixture() {
    form.reset();
    shownpreviews::takePreviews();
    TSysPara = TSysParaRecord{};
}

void StockSalesFixture::choose(const QString& reportName) {
    // An exact, recursive match on the tree text; the ASSERT needs exactly one item, so a name
    // found twice or not at all ends the test here.
    const auto found = form->TreeView1->findItems(reportName, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << reportName.toStdString();
    form->TreeView1->setCurrentItem(found[0]);
    // setCurrentItem raises no click, so the click handler is called directly; ReportName then
    // confirms that the form took the choice.
    form->TreeView1Click();
    ASSERT_EQ(form->ReportName(), reportName);
}

void StockSalesFixture::run() {
    form->btnOKClick();
}

// The query goes through the same copy connection the seed wrote to, so it sees the seeded rows.
QStringList StockSalesFixture::rowsOf(const QString& sql) {
    return stocksalesfixture::rowsOf(database.copy.connection(), sql);
}
