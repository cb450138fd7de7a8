/*
 * Tests the store quantity table window, which spreads one quantity per goods item across one
 * column per named store. The fixture seeds a small ledger into the test database under the FB
 * kind. It also replaces the storeNumForm binding with a recorder, so open() calls
 * ShowStoreQuantityTable, takes the request it produced and applies it to a fresh TStoreNum_F.
 * btnOKClick then fills StringGrid1, and table() reads it back as text rows. Other tests cover the
 * hidden option columns, the empty result, the stock-out ticks kept in APara.ini, the goods edit,
 * the spreadsheet export and the SQL Server statements.
 */
#include "reports/StoreNum/StoreNum.h"
#include "codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "printing/routines/StockTables/StockTables.h"
#include "reports/StoreNum/StoreNumSql.h"
#include "support/RecordingRights.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"
#include "support/db/TestDatabase.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Columns = TDBVar::StoreNumRequest;

// Unit 01 has the stores 1 一号库, 2 二号库, 3 一号库 (the same name as 1) and
// 4 without a name; unit 02 a store 1 of its own. Goods G001 and G002 move
// through the named stores, G003 only through the unnamed one, G004 comes in
// to store 1 and goes back from store 2 (it nets to 0); FW01 is a service.
const char* const ledger[] = {
    "delete from aStorePos",
    "delete from aMaterial",
    "delete from aAuditor",
    "delete from aOutMemo",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',3,'一号库')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',4,'')",
    "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('02',1,'分店库')",
    "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('01','盒')",
    "update or insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('02','瓶')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit,Create_Addr,Cost_Price,"
    "Use_Flag) values('G001','感冒胶囊','12粒','01','北京',2.5,'Y')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit,Create_Addr,Cost_Price,"
    "Use_Flag) values('G002','止咳糖浆','100ml','02','上海',8,'Y')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Unit,Cost_Price,Use_Flag) "
    "values('G003','创可贴','01',1,'Y')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Unit,Cost_Price,Use_Flag) "
    "values('G004','维生素','01',3,'Y')",
    "insert into aMaterial(Material_ID,Material_Name,Material_Unit,Cost_Price,Use_Flag) "
    "values('FW01','代煎服务','01',0,'Y')",
    // Purchase orders.
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',1,'D1','G001',10,1)",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',2,'D1','G001',4,3)",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',3,'D1','G002',6,2)",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',4,'D1','FW01',3,1)",
    "insert into aIndent(ComUnit_ID,List_No,InDent_No,Material_ID,In_Num,StorePos_ID) "
    "values('02',5,'D2','G001',100,1)",
    // Supplier receipts.
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',1,'R1','G002',7,3)",
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',2,'R1','G003',2,4)",
    "insert into aReceipt(ComUnit_ID,List_No,Receipt_No,Material_ID,In_Num,StorePos_ID) "
    "values('01',3,'R1','FW01',1,1)",
    // Stock-in lots.
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',1,'I1','G001',20,5,1,'B10')",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',2,'I1','G001',8,8,3,'B12')",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',3,'I1','G004',5,0,1,null)",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',4,'I2','G004',-5,0,2,null)",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',5,'I2','FW01',9,0,1,null)",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('01',6,'I2','G003',3,1,4,'B05')",
    "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num,StorePos_ID,Batch_No) "
    "values('02',7,'I3','G001',50,0,1,'B99')",
    // Outbound lines, by issuing store.
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,OStorePos_ID) "
    "values('01',1,'X1','G001',3,1)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,OStorePos_ID) "
    "values('01',2,'X1','G001',2,3)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,OStorePos_ID) "
    "values('01',3,'X2','G002',4,2)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,OStorePos_ID) "
    "values('01',4,'X2','FW01',1,1)",
    "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID,PerOut_Num,OStorePos_ID) "
    "values('02',5,'X3','G001',9,1)",
    // Reservations: open, closed by issuing more than was held, open.
    "insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,Hold_Num,OutH_Num,StorePos_ID) "
    "values('01',1,'H1','G001',5,2,1)",
    "insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,Hold_Num,OutH_Num,StorePos_ID) "
    "values('01',2,'H1','G001',4,5,1)",
    "insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,Hold_Num,OutH_Num,StorePos_ID) "
    "values('01',3,'H2','G002',6,0,2)",
};

// The unit condition handed to the opener; it keeps unit 02's store, its order of 100 and its lot
// of 50 out of every table.
const QString unitWhere = QStringLiteral(" and a.ComUnit_ID = '01' ");

class StoreNumTest : public testing::Test {
  protected:
    StoreNumTest() {
        EXPECT_EQ(database.error(), QString());
        // The kind is set before FillSqlLang, as the SQL Server test also does for its kind, and
        // the digit settings before ApplyNumberFormats. These are the settings under which the
        // cost price later shows as 2.50.
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = database.connection();
        TMVars::state().FbScriptReady = true;
        TMVars::state().LoginDateText = "2026-12-16";
        TDBVar::state().CurComUnit_ID = "01";
        TDBVar::state().CurComUnit_Name = "仁心药房";
        TSysPara.GoodsWord = "药品";
        TSysPara.DigitNumOfNum = "2";
        TSysPara.AmtDigitNum = "2";
        TDBVar::ApplyNumberFormats();
        // Each ledger statement runs on its own query; a failure reports the statement and the
        // driver's error, but the fixture carries on.
        for (const char* sql : ledger) {
            QSqlQuery query(database.connection());
            EXPECT_TRUE(query.exec(QString::fromUtf8(sql))) << sql << query.lastError().text().toStdString();
        }
        // The opener's form binding is replaced by a recorder, so the opener builds no window and
        // open() applies the recorded request itself.
        bindings().storeNumForm = [this](const TDBVar::StoreNumRequest& request) { requests << request; };
    }
    ~StoreNumTest() override {
        // Reset here because the recorder captures this fixture, which is being destroyed.
        bindings().storeNumForm = {};
        TsOperator = TsOperatorRecord{};
        // The shared connection lets go of the copy before it is deleted.
        TMVars::resetState();
    }

    // The window as the report centre's opener hands it over, for the unit's
    // stores.
    std::unique_ptr<TStoreNum_F> open(QChar kind, bool printZero = false) {
        // Cleared first so that the size check counts only this call's request.
        requests.clear();
        // Kind, maker, date, unit condition, period text and print-zero choice; the export test
        // later finds the maker, date and period in the sheet.
        TDBVar::ShowStoreQuantityTable(kind, "王制表", "2026-12-16", unitWhere, "统计日期：2026-12",
                                       printZero);
        EXPECT_EQ(requests.size(), 1);
        auto form = std::make_unique<TStoreNum_F>();
        // When nothing was recorded the EXPECT above has already failed, and a blank form comes
        // back so the test fails on its checks instead of crashing.
        if (!requests.isEmpty())
            reports::ApplyStoreNumRequest(*form, requests.last());
        return form;
    }

    // Each data row and the totals row as "code total [store cells]".
    static QStringList table(const TStoreNum_F& form) {
        const grid::StringGrid& grid = *form.StringGrid1;
        QStringList rows;
        for (int row = 1; row < grid.rowCount(); ++row) {
            QStringList stores;
            for (int col = Columns::FirstStoreColumn; col < grid.colCount() - 1; ++col)
                stores << grid.cell(col, row);
            const QString code = grid.cell(Columns::IdColumn, row);
            rows << (code.isEmpty() ? grid.cell(Columns::NameColumn, row) : code) + " " +
                        grid.cell(Columns::TotalColumn, row) + " [" + stores.join(',') + "]";
        }
        return rows;
    }

    TempWorkstation ws;
    TestDatabase database;
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    RecordingRights rights;
    QList<TDBVar::StoreNumRequest> requests;
};

// Each kind on the ledger, cells worked out by hand. The two stores named
// 一号库 keep their own quantities; goods only in the unnamed store are
// listed with blank store cells; services never show.
TEST_F(StoreNumTest, EachKindCountsItsQuantityPerStoreId) {
    // G001's stock on hand is 20-5 in store 1 and 8-8 in store 3, so 15 and a blank. G004's 5 in
    // store 1 and -5 in store 2 net to 0 and show only with printZero. The total adds only the
    // named stores, so G003's quantity in store 4 totals 0. Reservation H1's second line, 4 held
    // and 5 issued, is closed, leaving 5-2=3 in store 1.
    const struct {
        const char* name;
        char kind;
        bool printZero;
        QStringList rows;
    } cases[] = {
        {"orders: same-named stores apart",
         'A',
         false,
         {"G001 14 [10,,4]", "G002 6 [,6,]", "    合 计 20 [10,6,4]"}},
        {"receipts: unnamed store listed blank",
         'B',
         false,
         {"G002 7 [,,7]", "G003 0 [,,]", "    合 计 7 [0,0,7]"}},
        {"stock-in: netting to 0 left out",
         'C',
         false,
         {"G001 28 [20,,8]", "G003 0 [,,]", "    合 计 28 [20,0,8]"}},
        {"stock on hand", 'D', false, {"G001 15 [15,,]", "G003 0 [,,]", "    合 计 15 [15,0,0]"}},
        {"stock on hand with zero rows",
         'D',
         true,
         {"G001 15 [15,,]", "G003 0 [,,]", "G004 0 [5,-5,]", "    合 计 15 [20,-5,0]"}},
        {"stock-out by issuing store", 'E', false, {"G001 5 [3,,2]", "G002 4 [,4,]", "    合 计 9 [3,4,2]"}},
        {"open reservations only", 'F', false, {"G001 3 [3,,]", "G002 6 [,6,]", "    合 计 9 [3,6,0]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto form = open(QChar(c.kind), c.printZero);
        form->btnOKClick();
        EXPECT_EQ(table(*form), c.rows);
        // Column 0 numbers the rows, so the totals row's number equals the data rows plus one,
        // which is c.rows.size().
        EXPECT_EQ(form->StringGrid1->cell(0, form->StringGrid1->rowCount() - 1),
                  QString::number(c.rows.size()));
        // A run that finds rows leaves saving, rerunning and the goods edit enabled.
        EXPECT_TRUE(form->btnSave->isEnabled() && form->btnOK->isEnabled() &&
                    form->eMaterial_ID->isEnabled());
        EXPECT_TRUE(messages.port.shown.isEmpty());
    }
}

TEST_F(StoreNumTest, RowCarriesTheGoodsTextsAndHidesOptionalColumns) {
    const auto form = open('A');
    form->btnOKClick();
    QStringList row;
    // Columns from IdColumn to CostPriceColumn hold code, name, pattern, unit, origin, total and
    // cost price, the price in two decimals.
    for (int col = Columns::IdColumn; col <= Columns::CostPriceColumn; ++col)
        row << form->StringGrid1->cell(col, 1);
    EXPECT_EQ(row.join('|'), "G001|感冒胶囊|12粒|盒|北京|14|2.50");
    // For kind 'A' the origin, cost and batch columns read width -1 and their ticks stay hidden;
    // title and caption both name the kind.
    for (int col : {Columns::OriginColumn, Columns::CostPriceColumn, Columns::BatchColumn})
        EXPECT_EQ(form->StringGrid1->colWidth(col), -1) << col;
    EXPECT_TRUE(form->cbOutNumCreateAddr->isHidden() && form->cbOutNumCostPrice->isHidden() &&
                form->cbOutNumBatNo->isHidden());
    EXPECT_EQ(form->windowTitle(), "仓库采购订单数量表");
    EXPECT_EQ(form->pCaption->text(), "仓库采购订单数量表");
}

TEST_F(StoreNumTest, NothingQualifyingSaysSoAndKeepsTheWindow) {
    const auto form = open('F');
    // ExtraWhere is replaced after opening, not appended to, so the unit condition is repeated
    // together with a goods code that matches nothing.
    form->ExtraWhere = unitWhere + " and a.Material_ID='none' ";
    messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "没有满足条件的记录！");
    // OK stays usable for another try, while save and the goods edit stay disabled because no
    // table was produced.
    EXPECT_TRUE(form->btnOK->isEnabled());
    EXPECT_FALSE(form->btnSave->isEnabled());
    EXPECT_FALSE(form->eMaterial_ID->isEnabled()) << "the goods edit opens with the first table";
}

// Kind 'E' shows its ticks as the opener allows; each shows its column, the
// batch being the unit's greatest; the shown ticks are remembered on close.
TEST_F(StoreNumTest, StockOutOptionsShowColumnsAndAreRemembered) {
    // P1 and ViewBatch_No "Y" are set before open() so the three ticks show for kind 'E'. The ini
    // file's OutNumBatNo=Y ticks only the batch box, so its column opens wide while origin and
    // cost stay at -1.
    TsOperator.P1 = true;
    TSysPara.ViewBatch_No = "Y";
    ws.write("APara.ini", "[Prn]\nOutNumBatNo=Y\n");
    auto form = open('E');
    EXPECT_FALSE(form->cbOutNumCreateAddr->isHidden() || form->cbOutNumCostPrice->isHidden() ||
                 form->cbOutNumBatNo->isHidden());
    EXPECT_FALSE(form->cbOutNumCreateAddr->isChecked() || form->cbOutNumCostPrice->isChecked());
    EXPECT_TRUE(form->cbOutNumBatNo->isChecked());
    EXPECT_EQ(form->StringGrid1->colWidth(Columns::OriginColumn), -1);
    EXPECT_EQ(form->StringGrid1->colWidth(Columns::CostPriceColumn), -1);
    EXPECT_GT(form->StringGrid1->colWidth(Columns::BatchColumn), 0);

    form->btnOKClick();
    // G001's lots in unit 01 carry B10 and B12, and the greatest is shown. G002, in row 2, has no
    // stock-in lot and gets an empty batch.
    EXPECT_EQ(form->StringGrid1->cell(Columns::BatchColumn, 1), "B12") << "not unit 02's B99";
    EXPECT_EQ(form->StringGrid1->cell(Columns::BatchColumn, 2), "");
    form->cbOutNumCreateAddr->setChecked(true);
    form->cbOutNumCostPrice->setChecked(true);
    // Ticking takes effect on the grid at once, without another run.
    EXPECT_GT(form->StringGrid1->colWidth(Columns::OriginColumn), 0);
    EXPECT_GT(form->StringGrid1->colWidth(Columns::CostPriceColumn), 0);

    // Ticked again before a new run on a shown window: the batch cells are
    // empty, so the operator is told to run the table again.
    form->show();
    // The grid is cleared after unticking so the batch cells are empty when the box is ticked
    // again on the shown window; the answer is queued first for the message that follows.
    form->cbOutNumBatNo->setChecked(false);
    EXPECT_EQ(form->StringGrid1->colWidth(Columns::BatchColumn), -1);
    TMVars::ClearStringGrid(form->StringGrid1);
    messages.port.answer(ui::AnswerOk);
    form->cbOutNumBatNo->setChecked(true);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "请点击统计按钮刷新批号");

    // Closing and then destroying the window writes the ticks back, and all three, ticked by then,
    // are read as Y from APara.ini.
    form->close();
    form.reset();
    const QString ini = QString::fromUtf8(ws.read("APara.ini"));
    for (const char* line : {"OutNumCreateAddr=Y", "OutNumCostPrice=Y", "OutNumBatNo=Y"})
        EXPECT_TRUE(ini.contains(line)) << line << "\n" << ini.toStdString();
}

TEST_F(StoreNumTest, GoodsEditRunsTheTableForOneGoodsAtOnce) {
    const auto form = open('A');
    form->btnOKClick();
    // Typing a code fills the name at once and reruns the table for that goods item alone, with
    // totals over it only.
    form->eMaterial_ID->setText("G002");
    EXPECT_EQ(form->pMaterial_Name->text(), "止咳糖浆");
    EXPECT_EQ(table(*form), QStringList({"G002 6 [,6,]", "    合 计 6 [0,6,0]"}));

    RecordingPopups popups;
    // The popup is scripted to return the row G001 before the button is clicked; its statement
    // must exclude services, and the chosen code reruns the table just as typing does.
    popups.planRow({"G001"});
    form->eMaterial_ID->BtnClick();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains("<>'FW'")) << popups.last().request.sql.toStdString();
    EXPECT_EQ(form->eMaterial_ID->text(), "G001");
    EXPECT_EQ(table(*form), QStringList({"G001 14 [10,,4]", "    合 计 14 [10,0,4]"}));
}

// The spreadsheet proposes the caption and the day, heads it with the title
// and the panels' lines, and lists the shown columns.
TEST_F(StoreNumTest, ExportNamesTheFileAndWritesTheHeaderLines) {
    const auto form = open('A');
    form->btnOKClick();
    const QString path = ws.home() + "/store.xlsx";
    // The chosen path and the OK answer are queued before saving, and the dialog's proposed name
    // is the caption with the login date in parentheses.
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form->btnSaveClick();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "仓库采购订单数量表(2026-12-16)");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Row 2 holds the period text, row 3 the unit, date and store scope, and row 4 the headings.
    // Rows 5 to 7 hold G001, G002 and the totals, and row 8 the maker line. Column 6 is the first
    // store because origin, cost price and batch are hidden.
    EXPECT_EQ(sheet->text(2, 4), "   统计日期：2026-12");
    EXPECT_EQ(sheet->text(3, 1), "单位名称：仁心药房  日期：2026-12-16   所有仓库");
    EXPECT_EQ(sheet->text(4, 1), "药品编号");
    EXPECT_EQ(sheet->text(4, 6), "一号库") << "origin, cost price and batch hidden";
    EXPECT_EQ(sheet->text(5, 6), "10");
    EXPECT_EQ(sheet->text(8, 2), "  制表人：王制表   制表日期：2026-12-16");
}

// SQL Server text: codes quoted, the kind's table and store column, the
// non-zero condition, and kind 'F''s list without a quantity column.
TEST(StoreNumSql, SqlServerTexts) {
    // The workstation is created for the test's own settings, and the kind is switched to "MS"
    // before FillSqlLang so the builders produce substring and numeric casts.
    TempWorkstation ws;
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    TSysPara.DigitNumOfNum = "2";
    // Kind 'E', unit "0'1", goods "G'1", printZero false. Each quote in a code is doubled in the
    // text. The cells statement adds the query's unit, while the goods statement relies on the
    // extra condition alone. The having cast keeps two decimals, as DigitNumOfNum is set here.
    reports::StoreNumQuery query{QLatin1Char('E'), "0'1", " and a.ComUnit_ID = '01' ", "G'1", false};
    EXPECT_EQ(reports::BuildStoreNumGoodsSql(query).toStdString(),
              "select a.Material_ID,b.Material_Name,b.Material_Pattern,e.MaterialUnit_Name,b.Create_Addr,"
              "b.Cost_Price , sum(a.PerOut_Num) from aOutMemo  a left join aMaterial b on "
              "a.Material_ID=b.Material_ID left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  "
              "where 1=1 and substring(a.Material_ID,1,2)<>'FW'  and a.ComUnit_ID = '01'  and "
              "a.Material_ID='G''1'  group by a.Material_ID,b.Material_Name,b.Material_Pattern,"
              "e.MaterialUnit_Name,b.Create_Addr,b.Cost_Price  having(cast(sum(a.PerOut_Num) as "
              "numeric(18,2)))<>0  order by a.Material_ID ");
    EXPECT_EQ(reports::BuildStoreNumCellsSql(query).toStdString(),
              "select a.Material_ID,a.OStorePos_ID,cast(sum(a.PerOut_Num) as numeric(18,2)) from aOutMemo a "
              "left join aMaterial b on a.Material_ID=b.Material_ID where 1=1 and "
              "substring(a.Material_ID,1,2)<>'FW'  and a.ComUnit_ID='0''1'  and a.ComUnit_ID = '01'  and "
              "a.Material_ID='G''1'  group by a.Material_ID,a.OStorePos_ID ");
    // The batch statement reads aAuditor by unit and goods code only, taking the greatest Batch_No
    // per goods item.
    EXPECT_EQ(reports::BuildStoreNumBatchSql(query).toStdString(),
              "select a.Material_ID,max(a.Batch_No) from aAuditor a where a.ComUnit_ID='0''1'  and "
              "a.Material_ID='G''1'  group by a.Material_ID ");
    // Kind 'F' with no goods and printZero set reads aHold under the open condition
    // Hold_Num>OutH_Num, selects no quantity column and adds no having.
    query.kind = QLatin1Char('F');
    query.goods.clear();
    query.printZero = true;
    EXPECT_EQ(reports::BuildStoreNumGoodsSql(query).toStdString(),
              "select a.Material_ID,b.Material_Name,b.Material_Pattern,e.MaterialUnit_Name,b.Create_Addr,"
              "b.Cost_Price  from aHold  a left join aMaterial b on a.Material_ID=b.Material_ID left join "
              "cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit  where 1=1 and "
              "substring(a.Material_ID,1,2)<>'FW'  and a.ComUnit_ID = '01'  and a.Hold_Num>a.OutH_Num  "
              "group by a.Material_ID,b.Material_Name,b.Material_Pattern,e.MaterialUnit_Name,b.Create_Addr,"
              "b.Cost_Price  order by a.Material_ID ");
}

} // namespace
