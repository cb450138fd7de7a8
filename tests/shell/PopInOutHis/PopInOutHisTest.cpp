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
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"
#include "support/ServicesFixture.h"

#include "../PickDialogs/WhenModal.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

// Every condition is framed by spaces after "where 1=1 ", and quotes in the operator name are
// doubled. ownRowsOnly adds Input_Man to both statements, while ownSalesOnly adds Co_Seller to the
// stock-out one only. The store goes to StorePos_ID for stock-in and to OStorePos_ID for
// stock-out. For FW01 the stock-in statement carries only " and 1=0 ", which finds no row.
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
    // Against the work date 2026-06-15, a Valid_Date up to three months ahead or already past is
    // red, and one day later it is plain. An In_Date more than a year back is blue, from one year
    // to six months back it is dark green, and closer it is plain; a date with a time of day still
    // counts. Remain_Num at 0.0001 or below is red, and other fields get no colour even with date
    // text.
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
        // Two M1 stock-in lines sit in units 01 and 02. RK1 is fully issued (5 in, 5 out), came in
        // 2025-06-14 and is valid to 2026-09-15; RK2 has 3 left, came in 2025-10-10 and is valid
        // to 2026-09-16. RK3 belongs to M2, and XS1 issues one M1 from store 02.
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
        // Starts black, so a cell the hook leaves alone reads black; background only gives the
        // hook somewhere to write.
        QColor text = Qt::black;
        f->dxDBGrid1->OnCustomDrawCell(record, f->dxDBGrid1->columnOfField(field), background, text);
        return text;
    }

    // Matches the work date of the colour cases, so the fixture's dates fall where those cases put
    // them.
    FixedClock clock{QDateTime(QDate(2026, 6, 15), QTime(9, 0))};
};

TEST_F(PopInOutHisFixture, ShowsBothGridsOfTheItemInEveryUnitWithTheirColours) {
    TsOperator.P1 = true;
    whenModal<TPopInOutHis_F>([](TPopInOutHis_F* f) {
        EXPECT_EQ(f->windowTitle(), "M1 止咳糖浆 出/入库历史");
        ASSERT_EQ(f->QV_aAuditor->recordCount(), 2);
        EXPECT_EQ(f->QV_aOutMemo->recordCount(), 1);
        // The stock-in row order is not fixed, so the row with List_No 1 is looked up. RK1 is
        // blue, red for validity and red for its zero remainder, while RK2 is dark green and
        // otherwise plain. Lines from both units show, and M2's line does not.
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
        // The seller column takes its caption from SellerTitle.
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
        // The checks run after ShowAllGridColumns on both grids, so they require the columns below
        // to stay hidden through that call under these switches and rights.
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

TEST_F(PopInOutHisFixture, TheRightsTheItemAndTheOperatorsLimitsDecideWhatOpens) {
    // Beside the fixture's lines: one line of each kind entered, sold and
    // passed ('V') by the operator, a sale he entered for another seller, and
    // a service item with a stray stock-in line.
    database.exec("update aAuditor set Audit_State='U' where List_No in (1,2)");
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num,Input_Man,"
        "Audit_State) values('01',4,'RK4','M1','01',2,0,'店长','V')");
    database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num) "
                  "values('01',5,'RK5','FW01','01',1,0)");
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
        "PerOut_Num,Input_Man,Co_Seller,Audit_State) values('01',2,'XS2',1,'M1','01',1,'店长','店长','V')");
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
                  "PerOut_Num,Input_Man,Co_Seller) values('02',3,'XS3',1,'M1','01',2,'店长','别人')");
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
                  "PerOut_Num) values('01',4,'XS4',1,'FW01','01',1)");
    struct Case {
        const char* name;
        QString itemId = "M1";
        QString storeId = {};
        QString missingRight = {};
        bool vt = false, xf = false, inAudit = false, outAudit = false;
        bool failingStockOut = false;
        // What the run shows: the rights asked, the message box (its kind, and
        // its text for a warning), the popup's title (none: no popup) and the
        // lines of its two grids.
        QStringList asked = {"CI", "CJ"};
        QString box = {};
        QString title = "M1 止咳糖浆 出/入库历史";
        QList<int> stockIn = {1, 2, 4};
        QStringList stockOut = {"XS1", "XS2", "XS3"};
    };
    // A missing CI stops before CJ is asked, a missing CJ stops after both are asked, and neither
    // shows a box. An item id of " " warns instead of opening. The failing case comes last because
    // the dropped view stays dropped for every later case; its popup still opens with the stock-in
    // lines and an Error box.
    const Case cases[] = {
        {.name = "every store and unit"},
        {.name = "no stock-in query right",
         .missingRight = "CI",
         .asked = {"CI"},
         .title = "",
         .stockIn = {},
         .stockOut = {}},
        {.name = "no stock-out query right",
         .missingRight = "CJ",
         .title = "",
         .stockIn = {},
         .stockOut = {}},
        {.name = "no item",
         .itemId = " ",
         .box = "Warning 请选择商品已存在的行！",
         .title = "",
         .stockIn = {},
         .stockOut = {}},
        {.name = "one store", .storeId = "01", .stockIn = {1, 4}, .stockOut = {"XS2", "XS3"}},
        {.name = "own rows (VT)", .vt = true, .stockIn = {4}, .stockOut = {"XS2", "XS3"}},
        {.name = "own sales (XF)", .xf = true, .stockOut = {"XS2"}},
        {.name = "passed stock-in only", .inAudit = true, .stockIn = {4}},
        {.name = "passed stock-out only", .outAudit = true, .stockOut = {"XS2"}},
        {.name = "service item",
         .itemId = "FW01",
         .title = "FW01 止咳糖浆 服务历史",
         .stockIn = {},
         .stockOut = {"XS4"}},
        {.name = "a failing stock-out query", .failingStockOut = true, .box = "Error", .stockOut = {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.port.shown.clear();
        QStringList asked;
        // Records each right code asked for and refuses only the case's missing one.
        bindings().rightCheck = [&](const QString& code) {
            asked << code;
            return code != c.missingRight;
        };
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        TSysPara.Need_InAudit = c.inAudit ? "Y" : "N";
        TSysPara.NeedAudit = c.outAudit ? "Y" : "N";
        // An OK answer is queued only when the case expects a box.
        if (!c.box.isEmpty())
            messages.port.answer(ui::AnswerOk);
        if (c.failingStockOut) // the stock-out statement finds no view
            database.exec("drop view V_aOutMemo");
        QString title;
        QList<int> stockIn;
        QStringList stockOut;
        // A plain timer is used instead of whenModal, which would fail the test in the cases where
        // no popup opens.
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TPopInOutHis_F*>(QApplication::activeModalWidget());
            if (!f)
                return;
            title = f->windowTitle();
            const db::Dataset& in = *f->QV_aAuditor;
            for (int row = 0; in.isOpen() && row < in.recordCount(); ++row)
                stockIn << in.valueAt(row, in.fieldIndex("List_No")).toInt();
            const db::Dataset& out = *f->QV_aOutMemo;
            for (int row = 0; out.isOpen() && row < out.recordCount(); ++row)
                stockOut << out.textAt(row, out.fieldIndex("OutBase_No")).trimmed();
            f->close();
        });

        TDBVar::ShowItemInOutHistory(c.itemId, "止咳糖浆", c.storeId);
        QApplication::processEvents(); // without a popup, the look finds none

        // Sorted because neither grid's row order is fixed.
        std::sort(stockIn.begin(), stockIn.end());
        stockOut.sort();
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(stockIn, c.stockIn);
        EXPECT_EQ(stockOut, c.stockOut);
        QStringList boxes;
        for (const auto& shown : messages.port.shown)
            boxes << (shown.kind == "Warning" ? shown.kind + ' ' + shown.text : shown.kind);
        EXPECT_EQ(boxes.join('|'), c.box);
    }
}

TEST_F(PopInOutHisFixture, AServiceItemShowsOnlyItsStockOutLinesAndOpensAsAServiceRecord) {
    database.exec("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,OStorePos_ID,"
                  "PerOut_Num) values('01',2,'XS2',1,'FW01','01',1)");
    QStringList edited;
    // Records mode, filter and kind each time the goods editor is asked for, and reports the edit
    // as saved.
    bindings().goodsRecordEditor = [&](QChar mode, const QString& filter, QChar kind) {
        edited << QString(mode) + "|" + filter + "|" + kind;
        return true;
    };
    whenModal<TPopInOutHis_F>([](TPopInOutHis_F* f) {
        EXPECT_EQ(f->windowTitle(), "FW01 洗车 服务历史");
        EXPECT_EQ(f->QV_aAuditor->recordCount(), 0);
        EXPECT_EQ(f->QV_aOutMemo->recordCount(), 1);
        // Editing from the stock-out grid is expected to open the service item in mode E with kind
        // F and a filter on its id. With the editor reporting success, the form's Saved flag is
        // set.
        f->NMaterialClick(*f->dxDBGrid2);
        EXPECT_TRUE(f->Saved);
        f->close();
    });
    TDBVar::ShowItemInOutHistory("FW01", "洗车", "");
    EXPECT_EQ(edited, QStringList{"E| and Material_ID='FW01' |F"});
}

TEST_F(PopInOutHisFixture, OpensModallyAcrossTheScreenBelowTheToolbarOnceTheBarIsHidden) {
    FakeMainWindow main;
    QRect place;
    int screenWidth = 0;
    Qt::WindowFlags flags;
    bool modal = false;
    bool barShown = true;
    QList<int> steps;
    // The values are taken while the popup is modal, before it closes. The expected frame sits at
    // (0, 88) and is one pixel narrower than the screen, with a maximise but no minimise button.
    // The progress bar must already be hidden after stepping 10 to 60 and back to 0.
    whenModal<TPopInOutHis_F>([&](TPopInOutHis_F* f) {
        place = f->frameGeometry();
        screenWidth = f->screen()->size().width();
        flags = f->windowFlags();
        modal = f->isModal();
        barShown = main.progressShown;
        steps = main.progressHistory;
        f->close();
    });
    TDBVar::ShowItemInOutHistory("M1", "止咳糖浆", "");
    EXPECT_EQ(place.topLeft(), QPoint(0, 88));
    EXPECT_EQ(place.width(), screenWidth - 1);
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(modal);
    EXPECT_FALSE(barShown);
    EXPECT_EQ(steps, (QList<int>{10, 20, 30, 40, 50, 60, 0}));
    // The pending caption is left as the item id and name.
    EXPECT_EQ(TMVars::state().PendingCaption, "M1 止咳糖浆");
}
