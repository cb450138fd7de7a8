// The goods in/out history: its statements, its colours and the window over
// the two views.

#include "shell/PopInOutHis/PopInOutHis.h"
#include "core/grids/GridColumns.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "shell/PickDialogs/PickDialogs.h"
#include "shell/PopInOutHis/PopInOutHisSql.h"
#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include "../PickDialogs/WhenModal.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

TEST(PopInOutHisSql, TheConditionsFollowStoreRestrictionsAuditsAndServiceItems) {
    using shell::InOutHistoryRequest;
    struct Case {
        const char* name;
        InOutHistoryRequest request;
        QString stockIn;
        QString stockOut;
    };
    const QString in = "select * from V_aAuditor where 1=1 ";
    const QString out = "select * from V_aOutMemo where 1=1 ";
    const Case cases[] = {
        {"every store",
         {.itemId = "M1"},
         in + " and Material_ID='M1'  and In_Num<>0 ",
         out + " and Material_ID='M1'  and PerOut_Num<>0 "},
        {"one store",
         {.itemId = "M1", .storeId = "02"},
         in + " and Material_ID='M1'  and In_Num<>0  and StorePos_ID='02' ",
         out + " and Material_ID='M1'  and PerOut_Num<>0  and OStorePos_ID='02' "},
        {"own rows (VT) and own sales (XF), names quoted",
         {.itemId = "M1", .operatorName = "O'Neil", .ownRowsOnly = true, .ownSalesOnly = true},
         in + " and Material_ID='M1'  and Input_Man='O''Neil'  and In_Num<>0 ",
         out + " and Material_ID='M1'  and Input_Man='O''Neil'  and PerOut_Num<>0  and Co_Seller='O''Neil' "},
        {"audits",
         {.itemId = "M1", .inAudit = true, .outAudit = true},
         in + " and Material_ID='M1'  and In_Num<>0  and Audit_State='通过' ",
         out + " and Material_ID='M1'  and PerOut_Num<>0  and Audit_State='通过' "},
        {"a service item has no stock-in lines",
         {.itemId = "FW01", .storeId = "02"},
         in + " and 1=0 ",
         out + " and Material_ID='FW01'  and PerOut_Num<>0  and OStorePos_ID='02' "},
    };
    for (const Case& c : cases) {
        const shell::InOutHistorySql sql = shell::BuildInOutHistorySql(c.request);
        EXPECT_EQ(sql.stockIn, c.stockIn) << c.name;
        EXPECT_EQ(sql.stockOut, c.stockOut) << c.name;
    }
}

TEST(PopInOutHisSql, StockInColoursAtTheirBounds) {
    // The work date 2026-06-15, validity warned 3 months ahead.
    const QDate work(2026, 6, 15);
    struct Case {
        const char* field;
        QString text;
        double number;
        QColor colour; // invalid: the grid's own
    };
    const QColor none;
    const Case cases[] = {
        {"Valid_Date", "2026-09-15", 0, Qt::red},
        {"Valid_Date", "2026-09-16", 0, none},
        {"Valid_Date", "2025-12-31", 0, Qt::red},
        {"Valid_Date", "", 0, none},
        {"In_Date", "2025-06-14", 0, Qt::blue},
        {"In_Date", "2025-06-15", 0, Qt::darkGreen},
        {"In_Date", "2025-12-14", 0, Qt::darkGreen},
        {"In_Date", "2025-12-15", 0, none},
        {"In_Date", "2024-12-31 10:30:00", 0, Qt::blue},
        {"Remain_Num", "0.0001", 0.0001, Qt::red},
        {"Remain_Num", "-2", -2, Qt::red},
        {"Remain_Num", "0.0002", 0.0002, none},
        {"Material_Name", "2020-01-01", 0, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::StockInCellColour(c.field, c.text, c.number, work, 3), c.colour)
            << c.field << " " << c.text.toStdString();
}

class PopInOutHisFixture : public ServicesFixture {
  protected:
    PopInOutHisFixture() {
        registerPickDialogs();
        TSysPara.GoodsWord = "商品";
        TSysPara.InWarnMonth = "3";
        TSysPara.SellerTitle = "营业员";
        TMVars::resetState(); // the work date follows the fixed clock
        TMVars::state().Connection = database.copy.connection();
        database.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num,"
            "In_Date,Valid_Date,Unit_Price) values('01',1,'RK1','M1','01',5,5,'2025-06-14','2026-09-15',3)");
        database.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num,"
            "In_Date,Valid_Date,Unit_Price) values('02',2,'RK2','M1','02',4,1,'2025-10-10','2026-09-16',3)");
        database.exec(
            "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num) "
            "values('01',3,'RK3','M2','01',4,0)");
        database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
                      "PerOut_Num) values('01',1,'XS1',1,'M1','02',1)");
    }
    ~PopInOutHisFixture() override { TSysPara = TSysParaRecord{}; }

    // The text colour the grid's hook gives a cell of the stock-in grid.
    static QColor drawn(TPopInOutHis_F* f, int record, const char* field) {
        QColor background;
        QColor text = Qt::black;
        f->dxDBGrid1->OnCustomDrawCell(record, f->dxDBGrid1->columnOfField(field), background, text);
        return text;
    }

    FixedClock clock{QDateTime(QDate(2026, 6, 15), QTime(9, 0))};
};

TEST_F(PopInOutHisFixture, ShowsBothGridsOfTheItemInEveryUnitWithTheirColours) {
    TsOperator.P1 = true;
    whenModal<TPopInOutHis_F>([](TPopInOutHis_F* f) {
        EXPECT_EQ(f->windowTitle(), "M1 止咳糖浆 出/入库历史");
        ASSERT_EQ(f->QV_aAuditor->recordCount(), 2);
        EXPECT_EQ(f->QV_aOutMemo->recordCount(), 1);
        const int first =
            f->QV_aAuditor->valueAt(0, f->QV_aAuditor->fieldIndex("List_No")).toInt() == 1 ? 0 : 1;
        EXPECT_EQ(drawn(f, first, "In_Date"), QColor(Qt::blue));
        EXPECT_EQ(drawn(f, first, "Valid_Date"), QColor(Qt::red));
        EXPECT_EQ(drawn(f, first, "Remain_Num"), QColor(Qt::red));
        EXPECT_EQ(drawn(f, 1 - first, "In_Date"), QColor(Qt::darkGreen));
        EXPECT_EQ(drawn(f, 1 - first, "Valid_Date"), QColor(Qt::black));
        EXPECT_EQ(drawn(f, 1 - first, "Remain_Num"), QColor(Qt::black));
        const int seller = f->dxDBGrid2->columnOfField("Co_Seller");
        ASSERT_GE(seller, 0);
        EXPECT_EQ(f->dxDBGrid2->column(seller).caption, "营业员");
        f->close();
    });
    TDBVar::ShowItemInOutHistory("M1", "止咳糖浆", "");
}

TEST_F(PopInOutHisFixture, ColumnsHiddenBySwitchesAndRightsStayHidden) {
    TSysPara.HideAmtMode = "Y";
    TSysPara.ViewBatch_No = "Y";
    TsOperator.P1 = false;
    TsOperator.P2 = true;
    whenModal<TPopInOutHis_F>([](TPopInOutHis_F* f) {
        const auto shown = [](grid::DataGrid& g, const char* field) {
            const int column = g.columnOfField(field);
            EXPECT_GE(column, 0) << field;
            return column >= 0 && g.column(column).visible;
        };
        TMVars::ShowAllGridColumns(*f->dxDBGrid1);
        TMVars::ShowAllGridColumns(*f->dxDBGrid2);
        EXPECT_FALSE(shown(*f->dxDBGrid1, "Unit_Price"));
        EXPECT_FALSE(shown(*f->dxDBGrid1, "In_Amt"));
        EXPECT_FALSE(shown(*f->dxDBGrid1, "AmtMode_Name"));
        EXPECT_FALSE(shown(*f->dxDBGrid1, "Valid_Date"));
        EXPECT_TRUE(shown(*f->dxDBGrid1, "Batch_No"));
        EXPECT_TRUE(shown(*f->dxDBGrid2, "Retail_Price"));
        EXPECT_FALSE(shown(*f->dxDBGrid2, "Out_Agio"));
        EXPECT_FALSE(shown(*f->dxDBGrid2, "Co_Seller"));
        f->close();
    });
    TDBVar::ShowItemInOutHistory("M1", "止咳糖浆", "02");
}

TEST_F(PopInOutHisFixture, AnEmptyItemOrAMissingRightOpensNothing) {
    messages.port.answer(ui::AnswerOk);
    TDBVar::ShowItemInOutHistory(" ", "", "");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请选择商品已存在的行！");

    bindings().rightCheck = [](const QString& code) { return code != "CJ"; };
    TDBVar::ShowItemInOutHistory("M1", "止咳糖浆", "");
    EXPECT_EQ(messages.port.shown.size(), 1) << "the check itself tells";
}

TEST_F(PopInOutHisFixture, AServiceItemShowsOnlyItsStockOutLinesAndOpensAsAServiceRecord) {
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
                  "PerOut_Num) values('01',2,'XS2',1,'FW01','01',1)");
    QStringList edited;
    bindings().goodsRecordEditor = [&](QChar mode, const QString& filter, QChar kind) {
        edited << QString(mode) + "|" + filter + "|" + kind;
        return true;
    };
    whenModal<TPopInOutHis_F>([](TPopInOutHis_F* f) {
        EXPECT_EQ(f->windowTitle(), "FW01 洗车 服务历史");
        EXPECT_EQ(f->QV_aAuditor->recordCount(), 0);
        EXPECT_EQ(f->QV_aOutMemo->recordCount(), 1);
        f->NMaterialClick(*f->dxDBGrid2);
        EXPECT_TRUE(f->Saved);
        f->close();
    });
    TDBVar::ShowItemInOutHistory("FW01", "洗车", "");
    EXPECT_EQ(edited, QStringList{"E| and Material_ID='FW01' |F"});
}
