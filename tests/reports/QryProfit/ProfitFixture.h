#pragma once

// A small sales ledger of unit 01 for the sales profit report, May 2024
// (work date 2024-05-20), with every figure worked out by hand:
//
// line  bill/row  goods date  qty in   out  card inv   seller client store supplier kind  audit
//  1    XS1/1     G01   05-02 10  6    10   1.50 0.85  王芳   C1     1     S1       sale  passed
//  2    XS1/2     G02   05-02  3  0    9    0    0.27  王芳   C1     1     S2       sale  passed
//  3    XS2/1     G01   05-10  4  6.5  0    0    0     刘洋   C2     2     S1       sale  passed
//  4    XS2/2     G02   05-10  5  4.2  10   0.50 0     刘洋   C2     2     S2       sale  not audited
//  5    DB3/1     G01   05-12  2  6    6    0    0     王芳   -      1     S1       transfer passed
//  6    XS4/1     FW01  05-15  1  0    30   0    0     刘洋   C1     1     -        sale  passed
//
// Line 2 has no stock-in price: it costs G02's dictionary price 5. Bill XS1
// is paid in full on its first row (its second row shows 127 due and 100
// received), XS2 owes on its first row (its second row shows it paid). C1 城东
// 茶社 is of type 01 个人 (零售), C2 西湖茶楼 of type 03 往来单位 (批发); S1 茶叶公司,
// S2 茶园合作社. Out of every run: a sale of April and a sale of unit 02.
//
// The lines' figures (cost, sales, card fee, invoice tax, profit):
//  1: 60, 100, 1.50, 0.85, 37.65   2: 15, 27, 0, 0.27, 11.73   3: 26, 0, 0, 0, -26
//  4: 21, 50, 0.50, 0, 28.50       5: 12, 12, 0, 0, 0          6: 0, 30, 0, 0, 30

#include "reports/QryProfit/QryProfit.h"

#include "core/records/SysPara.h"
#include "platform/grid/DataGrid.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QTabWidget>

#include <memory>

class ProfitFixture : public ServicesFixture {
  protected:
    ProfitFixture() {
        TMVars::SetLoginDate(QDate(2024, 5, 20));
        TSysPara.GoodsWord = "商品";
        TSysPara.SellerTitle = "业务员";
        for (QString* on : {&TSysPara.ViewSeller, &TSysPara.ProfitRidCard, &TSysPara.ProfitRidInvoice})
            *on = "Y";
        for (const char* sql : {
                 "delete from aOutMemo",
                 "delete from aMaterial",
                 "delete from aStorePos",
                 "delete from cSupplierCom",
                 "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
                 "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')",
                 "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
                 "values('01','S1','茶叶公司')",
                 "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) "
                 "values('01','S2','茶园合作社')",
                 "insert into "
                 "aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_Pattern,"
                 "Cost_Price,Use_Flag) values('G01','绿茶','01','-','250g',8,'Y')",
                 "insert into "
                 "aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_Pattern,"
                 "Cost_Price,Use_Flag) values('G02','红茶','01','-','100g',5,'Y')",
                 "insert into "
                 "aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_Pattern,"
                 "Cost_Price,Use_Flag) values('FW01','包装服务','FW','-','',0,'Y')",
             })
            database.exec(QString::fromUtf8(sql));
        // unit, order, bill, row, goods, date, qty, in, out, card, invoice, seller, client, name, type,
        // property, supplier, store, bill kind, due, received, audit
        const char* const lines[] = {
            "'01',1,'XS1',1,'G01','2024-05-02',10,6,10,1.5,0.85,'王芳','C1','城东茶社','01','零售','S1',1,1,"
            "127,127,'V'",
            "'01',2,'XS1',2,'G02','2024-05-02',3,0,9,0,0.27,'王芳','C1','城东茶社','01','零售','S2',1,1,127,"
            "100,"
            "'V'",
            "'01',3,'XS2',1,'G01','2024-05-10',4,6.5,0,0,0,'刘洋','C2','西湖茶楼','03','批发','S1',2,1,50,20,"
            "'V'",
            "'01',4,'XS2',2,'G02','2024-05-10',5,4.2,10,0.5,0,'刘洋','C2','西湖茶楼','03','批发','S2',2,1,50,"
            "50,"
            "null",
            "'01',5,'DB3',1,'G01','2024-05-12',2,6,6,0,0,'王芳','','','','','S1',1,2,12,12,'V'",
            "'01',6,'XS4',1,'FW01','2024-05-15',1,0,30,0,0,'刘洋','C1','城东茶社','01','零售','',1,1,30,30,'"
            "V'",
            "'01',7,'XS0',1,'G01','2024-04-30',100,6,10,0,0,'王芳','C1','城东茶社','01','零售','S1',1,1,1000,"
            "1000,'V'",
            "'02',8,'XS1',1,'G01','2024-05-03',7,6,10,0,0,'王芳','C1','城东茶社','01','零售','S1',1,1,70,70,'"
            "V'",
        };
        for (const char* line : lines)
            database.exec(
                QStringLiteral("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,"
                               "PerOut_Date,PerOut_Num,Unit_Price,Out_UnitPrice,CardFee,InvoiceFee,"
                               "Co_Seller,Client_ID2,Client_Name,ClientType_ID,Client_Property,"
                               "Supplier_Com,OStorePos_ID,oBillType_ID,OShould_Amt,OReal_Amt,"
                               "Audit_State) values(") +
                QString::fromUtf8(line) + QLatin1Char(')'));
    }
    ~ProfitFixture() override { TSysPara = TSysParaRecord{}; }

    // A window over May 2024, kept when closed.
    static std::unique_ptr<TQryProfit_F> mayWindow() {
        auto form = std::make_unique<TQryProfit_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->eStartDate->setDate(QDate(2024, 5, 1));
        form->eEndDate->setDate(QDate(2024, 5, 31));
        return form;
    }
    static void run(TQryProfit_F& form, reports::ProfitPage page) {
        form.PageControl1->setCurrentIndex(int(page));
        form.btnOKClick();
    }
    // The field's text as the page's grid shows it on the record.
    static QString cell(TQryProfit_F& form, reports::ProfitPage page, int record, const char* field) {
        const grid::DataGrid& grid = form.gridOf(page);
        return grid.cellText(record, grid.columnOfField(QLatin1String(field))).trimmed();
    }
    static QString footer(TQryProfit_F& form, reports::ProfitPage page, const char* field) {
        const grid::DataGrid& grid = form.gridOf(page);
        return grid.footerText(grid.columnOfField(QLatin1String(field)));
    }
    static bool columnShown(const grid::DataGrid& grid, const char* field) {
        const int at = grid.columnOfField(QLatin1String(field));
        return at >= 0 && grid.column(at).visible;
    }
};
