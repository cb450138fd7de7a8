// The client purchase table: the cells of the ticked clients on a small
// seeded ledger (renamed clients, ids with trailing blanks, returns, other
// units, services, goods out of the condition), the column widths, the
// refused runs and the state every run leaves, the goods edit, the ticks
// remembered between two openings, the drawing, the export and the SQL
// Server statements.

#include "reports/ClientNumStat/ClientNumStat.h"
#include "reports/ClientNumStat/ClientNumStatSql.h"

#include "core/controls/ComboSMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/workstation/TextFiles.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "printing/routines/StockTables/StockTables.h"

#include "../../codes/RecordingPopups.h"
#include "support/RecordingRights.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace clientnumstattest {

// What the report centre hands over: unit 01 and May 2024.
const QString ofUnitInMay =
    QStringLiteral(" and a.ComUnit_ID = '01'  and PerOut_Date between '2024-05-01' and '2024-05-31' ");
const QString longName = QStringLiteral("城东第一人民医院附属门诊部药房");

// Unit 01 "东方茶行", goods G01-G03 and the service FW01; the clients C01
// (also sold to as 张三老 and once with a trailing blank), C02 李'四 and C03
// under a long name; sales of May 2024 with a return that nets C01's G02 to
// nothing, a sale before May, a service sale and sales in unit 02.
class ClientNumStatTest : public ServicesFixture, protected RecordingRights {
  protected:
    ClientNumStatTest() {
        TDBVar::state().CurComUnit_Name = "东方茶行";
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2024, 5, 20));
        const char* const goods[][4] = {{"G01", "茶A", "100g", "Y"},
                                        {"G02", "茶B", "250g", "Y"},
                                        {"G03", "茶C", "", "N"},
                                        {"G04", "茶D", "", "Y"},
                                        {"FW01", "代煎", "", "Y"}};
        for (const auto& g : goods)
            database.exec(
                QString("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,"
                        "Material_BigType,MidType_ID,Use_Flag) values('%1','%2','%3','T9','-','%4')")
                    .arg(g[0], g[1], g[2], g[3]));
        const struct {
            const char* unit;
            const char* goods;
            const char* quantity;
            const char* date;
            const char* client;
            QString name;
        } sales[] = {
            {"01", "G01", "3", "2024-05-02", "C01", "张三"},
            {"01", "G01", "2.5", "2024-05-03", "C01 ", "张三"},
            {"01", "G02", "1", "2024-05-04", "C01", "张三老"},
            {"01", "G02", "-1", "2024-05-05", "C01", "张三"},
            {"01", "G02", "4", "2024-05-06", "C02", "李'四"},
            {"01", "G03", "7", "2024-05-07", "C03", longName},
            {"01", "G01", "100", "2024-04-30", "C01", "张三"},
            {"01", "FW01", "2", "2024-05-08", "C01", "张三"},
            {"02", "G01", "9", "2024-05-09", "C02", "李'四"},
            {"02", "G04", "5", "2024-05-09", "C02", "李'四"},
        };
        int order = 0;
        for (const auto& s : sales)
            database.exec(
                QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                        "PerOut_Date,Client_ID2,Client_Name) values('%1',%2,'XS',%2,'%3',%4,'%5','%6','%7')")
                    .arg(s.unit)
                    .arg(++order)
                    .arg(s.goods, s.quantity, s.date, s.client, QString(s.name).replace("'", "''")));
    }

    // The window as the report centre opens it, the clients listed as the
    // opener lists them, those given ticked.
    static TDBVar::ClientNumStatRequest request(const QStringList& ticked,
                                                const QString& extraWhere = ofUnitInMay) {
        TDBVar::ClientNumStatRequest r;
        r.caption = "客户购物数量表";
        r.title = "   统计日期：2024-05-01 至 2024-05-31";
        r.subTitle = "单位名称：东方茶行   所有仓库";
        r.footer = "  制表人：张三   制表日期：2024-05-20";
        r.extraWhere = extraWhere;
        const char* const clients[][2] = {{"C01", "张三"}, {"C01", "张三老"}, {"C02", "李'四"}};
        for (const auto& c : clients)
            r.clients.append({c[0], c[1], ticked.contains(c[0])});
        r.clients.append({"C03", longName, ticked.contains("C03")});
        return r;
    }

    static QStringList gridLines(const grid::StringGrid& grid) {
        QStringList lines;
        for (int row = 0; row < grid.rowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.colCount(); ++col)
                cells << grid.cell(col, row);
            lines << cells.join('|');
        }
        return lines;
    }

    // Every run ends with the edit and the button back, four fixed columns
    // and the client panel lowered.
    static void expectRunEnded(const TClientNumStat_F& form) {
        EXPECT_EQ(form.StringGrid1->fixedCols(), 4);
        EXPECT_TRUE(form.btnOK->isEnabled());
        EXPECT_TRUE(form.eMaterial_ID->isEnabled());
        EXPECT_EQ(form.pClient->height(), 168);
    }
};

TEST_F(ClientNumStatTest, TheTickedClientsCellsTotalsAndColumns) {
    TClientNumStat_F form(request({"C01", "C02", "C03"}));
    EXPECT_EQ(form.pClient->height(), 372);
    EXPECT_TRUE(form.StringGrid1->isHidden());
    EXPECT_FALSE(form.btnSave->isEnabled());
    form.btnOKClick();
    EXPECT_TRUE(messages.port.shown.isEmpty());
    EXPECT_EQ(
        gridLines(*form.StringGrid1),
        QStringList({"|商品编号|商品名称|规格型号|合 计|张三|李'四|" + longName, "1|G01|茶A|100g|5.5|5.5||",
                     "2|G02|茶B|250g|4||4|", "3|G03|茶C||7|||7", "4||    合 计||16.5|5.5|4|7"}));
    EXPECT_EQ(form.StringGrid1->colWidth(5), 32);
    EXPECT_EQ(form.StringGrid1->colWidth(6), 40);
    EXPECT_EQ(form.StringGrid1->colWidth(7), 150);
    EXPECT_FALSE(form.StringGrid1->isHidden());
    EXPECT_TRUE(form.btnSave->isEnabled());
    expectRunEnded(form);
}

// None, 21 and no goods are refused with their message and leave the grid
// hidden; 20 run.
TEST_F(ClientNumStatTest, RefusedAndLimitRuns) {
    const struct {
        const char* name;
        int ticked;
        QString extraWhere;
        QString message;
    } cases[] = {
        {"none ticked", 0, ofUnitInMay, "请选择要统计的客户！"},
        {"21 ticked", 21, ofUnitInMay, "一次最多只能统计20个客户，超出的客户可在下一批次统计！"},
        {"no goods", 1, ofUnitInMay + " and 1=0 ", "没有满足条件的记录！"},
        {"20 ticked", 20, ofUnitInMay, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TDBVar::ClientNumStatRequest r = request({}, c.extraWhere);
        r.clients.clear();
        for (int i = 1; i <= 21; ++i)
            r.clients.append(
                {QString("C%1").arg(i, 2, 10, QChar('0')), QString("客户%1").arg(i), i <= c.ticked});
        TClientNumStat_F form(r);
        messages.port.shown.clear();
        if (!c.message.isEmpty())
            messages.port.answer(ui::AnswerOk);
        form.btnOKClick();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages.port.shown.isEmpty());
            EXPECT_EQ(form.StringGrid1->colCount(), 25);
            EXPECT_EQ(form.StringGrid1->cell(24, 0), "客户20");
            EXPECT_EQ(form.StringGrid1->cell(5, 1), "5.5") << "C01 bought G01";
        } else {
            ASSERT_EQ(messages.port.shown.size(), 1);
            EXPECT_EQ(messages.port.shown[0].text, c.message);
            EXPECT_TRUE(form.StringGrid1->isHidden());
            EXPECT_FALSE(form.btnSave->isEnabled());
        }
        expectRunEnded(form);
    }
}

// A typed code that names a goods item in use runs at once; a partial code
// does not. The picker offers goods only and runs for the chosen one. The
// cells count the current unit's sales even when the condition names no
// unit: 李'四's G01 of unit 02 stays out.
TEST_F(ClientNumStatTest, TheGoodsEditRunsTheTableForOneGoodsItem) {
    TClientNumStat_F form(request({"C01", "C02"}, " and PerOut_Date between '2024-05-01' and '2024-05-31' "));
    form.eMaterial_ID->setText("G0");
    EXPECT_TRUE(form.StringGrid1->isHidden());
    form.eMaterial_ID->setText("G02");
    EXPECT_EQ(form.pMaterial_Name->Text(), "茶B");
    EXPECT_EQ(gridLines(*form.StringGrid1), QStringList({"|商品编号|商品名称|规格型号|合 计|张三|李'四",
                                                         "1|G02|茶B|250g|4||4", "2||    合 计||4|0|4"}));

    RecordingPopups popups;
    popups.planRow({"G01", "茶A"});
    form.eMaterial_IDBtnClick();
    ASSERT_EQ(popups.calls.size(), 1);
    EXPECT_TRUE(popups.last().request.sql.contains("substring(Material_ID from 1 for 2)<>'FW'"));
    EXPECT_EQ(form.eMaterial_ID->text(), "G01");
    EXPECT_EQ(form.pMaterial_Name->Text(), "茶A");
    EXPECT_EQ(form.StringGrid1->rowCount(), 3);
    EXPECT_EQ(form.StringGrid1->cell(1, 1), "G01");
    EXPECT_EQ(form.StringGrid1->cell(5, 1), "5.5");
    EXPECT_EQ(form.StringGrid1->cell(6, 1), "");
    EXPECT_TRUE(messages.port.shown.isEmpty());
    expectRunEnded(form);
}

// The opener ticks what the window saved when it closed; a saved client no
// longer listed is dropped, a client listed twice is saved once.
TEST_F(ClientNumStatTest, TheTickedClientsSurviveClosingAndReopening) {
    const QString file = TMVars::EmdPath("ClientNumStat");
    ASSERT_TRUE(TMVars::WriteLineToFile("C02\nC99", file));
    bindings().clientNumStatForm = reports::ShowClientNumStat;
    QList<QStringList> seen;
    const auto openAndTick = [&](const QStringList& tick) {
        QTimer::singleShot(0, qApp, [&seen, tick] {
            auto* form = qobject_cast<TClientNumStat_F*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen << form->TickedClientIds();
            form->btnSelNone->click();
            for (int i = 0; i < form->dxTreeList1->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = form->dxTreeList1->topLevelItem(i);
                if (tick.contains(item->text(TClientNumStat_F::ClientIdCol)))
                    item->setCheckState(TClientNumStat_F::ClientTickCol, Qt::Checked);
            }
            form->btnExit->click();
        });
        TDBVar::PrintClientPurchaseQuantityTable({}, "张三", "2024-05-20", ofUnitInMay, {});
    };
    openAndTick({"C01", "C03"});
    QString saved;
    ASSERT_TRUE(TMVars::ReadTextFile(file, saved));
    EXPECT_EQ(saved, "C01\nC03\n");
    openAndTick({});
    EXPECT_EQ(seen, QList<QStringList>({{"C02"}, {"C01", "C03"}}));
    ASSERT_TRUE(TMVars::ReadTextFile(file, saved));
    EXPECT_EQ(saved.trimmed(), "");
    EXPECT_EQ(asked, QStringList({"VO", "VO"}));
}

// Data cells on light grey, the titles not.
TEST_F(ClientNumStatTest, DataCellsAreDrawnOnLightGrey) {
    TClientNumStat_F form(request({"C01", "C02"}));
    form.resize(900, 700);
    form.show();
    form.btnOKClick();
    const QImage image = form.StringGrid1->viewport()->grab().toImage();
    const QRect blank = form.StringGrid1->cellRect(6, 1); // G01 of 李'四
    const QRect title = form.StringGrid1->cellRect(6, 0);
    ASSERT_FALSE(blank.isEmpty());
    EXPECT_EQ(image.pixelColor(blank.center()), QColor(232, 232, 232));
    EXPECT_NE(image.pixelColor(title.left() + 2, title.top() + 2), QColor(232, 232, 232));
}

TEST_F(ClientNumStatTest, TheExportProposesTheCaptionAndDateAndWritesTheHeaderLines) {
    TClientNumStat_F form(request({"C01", "C02"}));
    form.btnOKClick();
    ScriptedFileDialogsScope dialogs;
    const QString path = ws.path("client.xlsx");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    form.btnSaveClick();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户购物数量表(2024-05-20)");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, path + "保存成功！");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet.has_value()) << error.toStdString();
    EXPECT_EQ(sheet->text(1, 3), "客户购物数量表");
    EXPECT_EQ(sheet->text(2, 2), "   统计日期：2024-05-01 至 2024-05-31");
    EXPECT_EQ(sheet->text(3, 1), "单位名称：东方茶行   所有仓库");
    EXPECT_EQ(sheet->text(4, 1), "商品编号");
    EXPECT_EQ(sheet->text(4, 5), "张三");
    EXPECT_EQ(sheet->text(8, 2), "    合 计");
    EXPECT_EQ(sheet->text(9, 2), "  制表人：张三   制表日期：2024-05-20");
}

// SQL Server: the codes quoted, the service condition in its dialect.
TEST(ClientNumStatSql, SqlServerStatements) {
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    const QString goodsWhere = reports::ClientNumGoodsWhere(" G'1 ");
    EXPECT_EQ(goodsWhere, " and a.Material_ID='G''1' ");
    EXPECT_EQ(reports::ClientNumGoodsSql(" and a.ComUnit_ID = '01' ", goodsWhere),
              "select distinct a.Material_ID,b.Material_Name,b.Material_Pattern from aOutMemo a left join "
              "aMaterial b on a.Material_ID=b.Material_ID where 1=1  and substring(a.Material_ID,1,2)<>'FW'  "
              "and a.ComUnit_ID = '01'  and a.Material_ID='G''1'  order by a.Material_ID ");
    EXPECT_EQ(reports::ClientNumCellsSql("0'1", {"C01", "O'K"}, " and x=1 ", QString()),
              "select a.Material_ID,a.Client_ID2,sum(a.PerOut_Num) from aOutMemo a left join aMaterial b on "
              "a.Material_ID=b.Material_ID where a.ComUnit_ID='0''1' and a.Client_ID2 in ('C01','O''K')  and "
              "substring(a.Material_ID,1,2)<>'FW'  and x=1  group by a.Material_ID,a.Client_ID2 ");
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
}

} // namespace clientnumstattest
