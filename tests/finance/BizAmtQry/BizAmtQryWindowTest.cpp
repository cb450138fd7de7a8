// The takings window offscreen on a real database: the time window with both
// ends included and its refusals, the filters, the lines following the bill
// in focus or showing every bill of the window, the line columns by
// parameters and price rights, the lookups, both exports and the opener.

#include "../../codes/RecordingPopups.h"
#include "codes/Pickers/Pickers.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "finance/BizAmtQry/BizAmtQry.h"
#include "finance/Register.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Layout.h"
#include "shell/Menu/Openers.h"
#include "shell/rights/Rights.h"
#include "support/FakeMainWindow.h"
#include "support/RecordingGridPrinter.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>

#include <gtest/gtest.h>

#include <memory>

namespace biz_amt_window_test {

// Unit "01", work date 2006-01-20. On 2006-01-18: XS1 entered at midnight
// (two lines, cash), XS2 in the last second of the day (乙, card); XS3 at
// midnight of the 19th; XS4 on the 10th by O'Neil; XS9 of unit "02" on the
// 18th.
class BizAmtQryWindow : public ServicesFixture {
  protected:
    BizAmtQryWindow() {
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.SellerTitle = "业务员";
        TsOperator.P1 = TsOperator.P2 = TsOperator.P5 = true;
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("update or insert into cAmtMode (AmtMode_ID, AmtMode_Name) values ('1', '现金') "
                      "matching (AmtMode_ID)");
        database.exec("update or insert into cAmtMode (AmtMode_ID, AmtMode_Name) values ('2', '刷卡') "
                      "matching (AmtMode_ID)");
        database.exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values "
                      "('G1', '龙井', '250g')");
        database.exec("insert into aMaterial (Material_ID, Material_Name) values ('G2', '碧螺春')");
        line("01", "XS1", 1, "2006-01-18 00:00:00", "店长", "甲", "1", "100", "100", "G1", "2", "30");
        line("01", "XS1", 2, "2006-01-18 00:00:00", "店长", "甲", "1", "0", "0", "G2", "1", "40");
        line("01", "XS2", 1, "2006-01-18 23:59:59", "乙", "乙", "2", "50", "20", "G1", "1", "50");
        line("01", "XS3", 1, "2006-01-19 00:00:00", "店长", "甲", "1", "10", "0", "G2", "1", "10");
        line("01", "XS4", 1, "2006-01-10 12:00:00", "O'Neil", "甲", "1", "5", "5", "G2", "1", "5");
        line("02", "XS9", 1, "2006-01-18 10:00:00", "店长", "甲", "1", "9", "9", "G1", "1", "9");
        registerFinance();
    }
    ~BizAmtQryWindow() override {
        TSysPara = TSysParaRecord();
        resetBindings();
    }

    void line(const char* unit, const char* bill, int rowNo, const char* entered, const char* inputMan,
              const char* seller, const char* mode, const char* due, const char* received, const char* goods,
              const char* quantity, const char* price) {
        database.exec(
            QString("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, "
                    "Input_Datetime, Client_Name, Input_Man, Co_Seller, AmtMode_ID, OShould_Amt, "
                    "OReal_Amt, Material_ID, PerOut_Num, Out_UnitPrice, Retail_Price) values ('%1', "
                    "%2, '%3', %4, '%5', '%6', '茶客', '%7', '%8', '%9', %10, %11, '%12', %13, %14, "
                    "%14)")
                .arg(unit)
                .arg(++orderId_)
                .arg(bill)
                .arg(rowNo)
                .arg(QString(entered).left(10), entered, QString::fromUtf8(inputMan).replace("'", "''"),
                     QString::fromUtf8(seller), mode, due, received, goods, quantity)
                .arg(price));
    }

    std::unique_ptr<TBizAmtQry_F> window() {
        auto form = std::make_unique<TBizAmtQry_F>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        return form;
    }
    static void oneDay(TBizAmtQry_F& form, const QDate& day) {
        form.eStartDate->setDate(day);
        form.eEndDate->setDate(day);
    }
    static QStringList values(const db::Dataset& rows, const char* field) {
        QStringList texts;
        if (!rows.isOpen())
            return texts;
        for (int row = 0; row < rows.recordCount(); ++row)
            texts << rows.textAt(row, rows.fieldIndex(field)).trimmed();
        texts.sort();
        return texts;
    }
    static QStringList bills(const TBizAmtQry_F& form) { return values(form.QBizAmt, "OutBase_No"); }
    static QStringList lineGoods(const TBizAmtQry_F& form) { return values(form.QBizAmtMemo, "Material_ID"); }
    static void focusBill(TBizAmtQry_F& form, const QString& bill) {
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            const int record = form.dxDBGrid1->recordAt(row);
            if (record >= 0 &&
                form.QBizAmt.textAt(record, form.QBizAmt.fieldIndex("OutBase_No")).trimmed() == bill) {
                form.dxDBGrid1->setFocusedRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no bill " << bill.toStdString();
    }
    static QString footer(const grid::DataGrid& grid, const char* field) {
        return grid.footerText(grid.columnOfField(field));
    }
    static bool shown(const grid::DataGrid& grid, const char* field) {
        const int at = grid.columnOfField(field);
        return at >= 0 && grid.column(at).visible;
    }
    static QAction* headItem(const TBizAmtQry_F& form, const char* name) {
        return form.pmdxGrid->findChild<QAction*>(name);
    }

    // Every text of the first sheet's top left part, trimmed.
    static QStringList sheetTexts(const QString& path) {
        QString error;
        const auto sheet = office::readFirstSheet(path, &error);
        EXPECT_TRUE(sheet) << error.toStdString();
        QStringList texts;
        for (int row = 1; sheet && row <= 12; ++row)
            for (int col = 1; col <= 32; ++col)
                texts << sheet->text(row, col).trimmed();
        return texts;
    }

  private:
    int orderId_ = 0;
};

// With the default times a day runs from 00:00:00 to 23:59:59 inclusive: the
// bills of its first and last second are listed, the next midnight's and the
// other unit's are not; the totals are the bills' own, and the lines below
// are those of the bill in focus.
TEST_F(BizAmtQryWindow, ADayIncludesItsFirstAndLastSecond) {
    auto form = window();
    EXPECT_EQ(form->eStartDate->date(), QDate(2006, 1, 1));
    EXPECT_EQ(form->eEndDate->date(), QDate(2006, 1, 20));
    EXPECT_EQ(form->eStartTime->time(), QTime(0, 0, 0));
    EXPECT_EQ(form->eEndTime->time(), QTime(23, 59, 59));
    EXPECT_FALSE(form->btnSave->isEnabled());

    oneDay(*form, QDate(2006, 1, 18));
    form->btnOK->click();
    EXPECT_EQ(bills(*form), (QStringList{"XS1", "XS2"}));
    EXPECT_EQ(footer(*form->dxDBGrid1, "OutBase_No"), "记录数 2");
    EXPECT_EQ(footer(*form->dxDBGrid1, "OShould_Amt"), "150.00");
    EXPECT_EQ(footer(*form->dxDBGrid1, "OReal_Amt"), "120.00");
    EXPECT_EQ(footer(*form->dxDBGrid1, "Owe_Amt"), "30.00");
    EXPECT_EQ(form->dxDBGrid1->cellText(form->dxDBGrid1->recordAt(1),
                                        form->dxDBGrid1->columnOfField("Input_Datetime")),
              "2006-01-18 23:59:59");
    EXPECT_EQ(form->dxDBGrid1->cellText(form->dxDBGrid1->recordAt(0),
                                        form->dxDBGrid1->columnOfField("Input_Datetime")),
              "2006-01-18 00:00:00");
    EXPECT_TRUE(form->btnSave->isEnabled());
    EXPECT_TRUE(headItem(*form, "N_EXCEL")->isEnabled());
    EXPECT_TRUE(headItem(*form, "NPrint")->isEnabled());
    EXPECT_EQ(lineGoods(*form), (QStringList{"G1", "G2"})) << "the first bill's lines";
    EXPECT_EQ(footer(*form->dxDBGrid2, "CurOut_Amt"), "100.00");
    EXPECT_TRUE(form->NRemainNum->isEnabled());
    EXPECT_TRUE(form->NInOutHis->isEnabled());
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // Two days: the 19th's midnight bill joins, whatever the times say.
    form->eEndDate->setDate(QDate(2006, 1, 19));
    form->eStartTime->setTime(QTime(12, 0, 0));
    form->eEndTime->setTime(QTime(11, 0, 0));
    form->btnOK->click();
    EXPECT_EQ(bills(*form), (QStringList{"XS2", "XS3"}));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// A start after the end is refused with its message and the focus on the end
// field; nothing is queried and the button works again.
TEST_F(BizAmtQryWindow, AStartAfterTheEndIsRefused) {
    const struct {
        const char* name;
        QDate start;
        QDate end;
        QTime startTime;
        QTime endTime;
        const char* message;
        const char* focus;
    } cases[] = {
        {"day after day", QDate(2006, 1, 19), QDate(2006, 1, 18), QTime(0, 0), QTime(23, 59, 59),
         "起始日期不能大于截至日期！", "eEndDate"},
        {"noon to eleven", QDate(2006, 1, 18), QDate(2006, 1, 18), QTime(12, 0), QTime(11, 0),
         "起始时间不能大于截至时间！", "eEndTime"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto form = window();
        form->show();
        form->activateWindow();
        form->eStartDate->setDate(c.start);
        form->eEndDate->setDate(c.end);
        form->eStartTime->setTime(c.startTime);
        form->eEndTime->setTime(c.endTime);
        messages.port.answer(ui::AnswerOk);
        form->btnOK->click();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        messages.port.shown.clear();
        EXPECT_FALSE(form->QBizAmt.isOpen());
        EXPECT_TRUE(form->btnOK->isEnabled());
        ASSERT_TRUE(form->focusWidget());
        EXPECT_EQ(form->focusWidget()->objectName(), c.focus);
    }
}

// Filters of blanks only are no filters; the others are used as typed, a
// quote included; the payment mode code shows its name.
TEST_F(BizAmtQryWindow, FiltersOfBlanksAreIgnoredAndOthersUsedAsTyped) {
    const struct {
        const char* operatorName;
        const char* seller;
        const char* mode;
        QStringList bills;
    } cases[] = {
        {"  ", " ", "  ", {"XS1", "XS2", "XS3", "XS4"}},
        {"乙", "", "", {"XS2"}},
        {"", "甲", "", {"XS1", "XS3", "XS4"}},
        {"", "", "2", {"XS2"}},
        {"O'Neil", "甲", "1", {"XS4"}},
        {" 乙", "", "", {}},
    };
    // The window knows no own-data limits: an operator limited to his own
    // entries and clients still sees everyone's bills.
    TsOperator.VT = true;
    TsOperator.XF = true;
    auto form = window();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operatorName);
        form->eOperator_Name->setText(QString::fromUtf8(c.operatorName));
        form->eCo_Seller->setText(QString::fromUtf8(c.seller));
        form->eAmtMode_ID->setText(c.mode);
        form->btnOK->click();
        EXPECT_EQ(bills(*form), c.bills);
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());
    form->eAmtMode_ID->setText("2");
    EXPECT_EQ(form->eAmtMode_Name->Text(), "刷卡");
    form->eAmtMode_ID->setText("Z9");
    EXPECT_EQ(form->eAmtMode_Name->Text(), "");
    form->eAmtMode_ID->setText("1");
    form->eAmtMode_ID->clear();
    EXPECT_EQ(form->eAmtMode_Name->Text(), "");
}

// No bill: the lines are closed and nothing can be exported or printed.
// With bills, moving through them by keys or a click reloads the lines, and
// narrowing by the focused cell reloads them too.
TEST_F(BizAmtQryWindow, TheLinesFollowTheBillInFocus) {
    auto form = window();
    form->btnViewAllMemoClick();
    ASSERT_TRUE(form->QBizAmtMemo.isOpen());
    oneDay(*form, QDate(2006, 1, 5));
    form->btnOK->click();
    EXPECT_TRUE(form->QBizAmt.isOpen());
    EXPECT_FALSE(form->QBizAmtMemo.isOpen());
    EXPECT_FALSE(form->btnSave->isEnabled());
    EXPECT_FALSE(headItem(*form, "N_EXCEL")->isEnabled());
    EXPECT_FALSE(headItem(*form, "NPrint")->isEnabled());
    EXPECT_FALSE(form->NRemainNum->isEnabled());
    EXPECT_FALSE(form->NEXCEL2->isEnabled());

    form->eStartDate->setDate(QDate(2006, 1, 1));
    form->eEndDate->setDate(QDate(2006, 1, 31));
    form->btnOK->click();
    ASSERT_EQ(bills(*form), (QStringList{"XS1", "XS2", "XS3", "XS4"}));
    focusBill(*form, "XS3");
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(form->dxDBGrid1, &release);
    EXPECT_EQ(lineGoods(*form), QStringList{"G2"});
    EXPECT_EQ(values(form->QBizAmtMemo, "RowNo"), QStringList{"1"});
    focusBill(*form, "XS1");
    QMouseEvent click(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(form->dxDBGrid1->viewport(), &click);
    EXPECT_EQ(values(form->QBizAmtMemo, "RowNo"), (QStringList{"1", "2"}));

    // 按所选内容查找 on the operator's cell of XS2 keeps his bill.
    focusBill(*form, "XS2");
    form->dxDBGrid1->setFocusedColumn(form->dxDBGrid1->columnOfField("Input_Man"));
    headItem(*form, "NSearchBySelected")->trigger();
    EXPECT_EQ(bills(*form), QStringList{"XS2"});
    EXPECT_EQ(lineGoods(*form), QStringList{"G1"});
    EXPECT_FALSE(headItem(*form, "NHideAnRec")->isVisible());
    EXPECT_FALSE(headItem(*form, "NViewAllRec")->isVisible());
}

// "显示所有销售明细" shows the lines of every bill of the window and filters,
// before any query too, without the date check.
TEST_F(BizAmtQryWindow, AllLinesOfTheWindow) {
    auto form = window();
    oneDay(*form, QDate(2006, 1, 18));
    form->btnViewAllMemo->click();
    EXPECT_FALSE(form->QBizAmt.isOpen());
    EXPECT_EQ(lineGoods(*form), (QStringList{"G1", "G1", "G2"}));
    EXPECT_EQ(footer(*form->dxDBGrid2, "Material_ID"), "记录数 3");
    EXPECT_TRUE(form->NMaterial->isEnabled());

    form->eCo_Seller->setText("乙");
    form->btnViewAllMemo->click();
    EXPECT_EQ(lineGoods(*form), QStringList{"G1"});

    form->eStartDate->setDate(QDate(2006, 1, 19));
    form->btnViewAllMemo->click();
    EXPECT_TRUE(form->QBizAmtMemo.isOpen());
    EXPECT_EQ(form->QBizAmtMemo.recordCount(), 0);
    EXPECT_FALSE(form->NRemainNum->isEnabled());
    EXPECT_FALSE(form->NInOutHis->isEnabled());
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Prices, sale amounts and the discount follow P2, the discount also P5,
// the cost P1; "显示所有列" brings back none of those hidden. The running
// number is never shown and no profit figure is.
TEST_F(BizAmtQryWindow, PriceColumnsFollowTheRights) {
    const QStringList prices{"Retail_Price", "Sell_Amt", "Out_UnitPrice", "CurOut_Amt"};
    const struct {
        bool p1;
        bool p2;
        bool p5;
        bool pricesShown;
        bool discountShown;
    } cases[] = {
        {true, false, true, false, false},
        {true, true, false, true, false},
        {false, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "P1 " << c.p1 << " P2 " << c.p2 << " P5 " << c.p5);
        TsOperator.P1 = c.p1;
        TsOperator.P2 = c.p2;
        TsOperator.P5 = c.p5;
        auto form = window();
        form->SetColumnVisibility();
        form->NViewAllField2->trigger();
        for (const QString& field : prices)
            EXPECT_EQ(shown(*form->dxDBGrid2, field.toLatin1().constData()), c.pricesShown)
                << field.toStdString();
        EXPECT_EQ(shown(*form->dxDBGrid2, "Out_Agio"), c.discountShown);
        EXPECT_EQ(shown(*form->dxDBGrid2, "In_Amt"), c.p1);
        EXPECT_FALSE(shown(*form->dxDBGrid2, "Order_ID"));
        EXPECT_LT(form->dxDBGrid2->columnOfField("Profit_Amt"), 0);
    }
}

// The parameter-driven columns: each hidden while its switch is off, shown
// while it is on (the colour the other way round, the dosage form by kind).
TEST_F(BizAmtQryWindow, ParameterColumnsFollowTheSwitches) {
    const struct {
        QString TSysParaRecord::*flag;
        const char* field;
        bool shownWhenOn;
    } switches[] = {
        {&TSysParaRecord::OBatchNo, "OBat_No", true},
        {&TSysParaRecord::OutProtectMonth, "Protect_Month", true},
        {&TSysParaRecord::AgentSale, "IsAgentSale", true},
        {&TSysParaRecord::FourDir, "MidType_Name", true},
        {&TSysParaRecord::ViewBatch_No, "Batch_No", true},
        {&TSysParaRecord::ViewValid_Date, "Valid_Date", true},
        {&TSysParaRecord::ViewCreate_Date, "Create_Date", true},
        {&TSysParaRecord::PF7, "Color_Name", false},
        {&TSysParaRecord::ViewRow_Remark, "Row_Remark", true},
        {&TSysParaRecord::MutiStoreOut, "StorePos_Name", true},
        {&TSysParaRecord::CacuFitPrice, "FitPrice", true},
        {&TSysParaRecord::ViewOutTax, "Out_Tax", true},
        {&TSysParaRecord::OutMemoTax, "Out_Tax", true},
    };
    for (const auto& s : switches) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(testing::Message() << s.field << " on " << on);
            TSysPara = TSysParaRecord();
            TSysPara.*s.flag = on ? "Y" : "N";
            auto form = window();
            form->SetColumnVisibility();
            EXPECT_EQ(shown(*form->dxDBGrid2, s.field), on == s.shownWhenOn);
        }
    }
    for (const char kind : {'1', '2', '3', '5', '6'}) {
        TSysPara = TSysParaRecord();
        TSysPara.ProductKind = QLatin1Char(kind);
        auto form = window();
        form->SetColumnVisibility();
        EXPECT_EQ(shown(*form->dxDBGrid2, "ReagentType_Name"), kind == '1' || kind == '3' || kind == '5')
            << kind;
    }
}

// The operator, salesman and payment-mode lookups put the picked value into
// their edits; the salesman comes from the staff or from the unit's bills.
TEST_F(BizAmtQryWindow, TheLookupsFillTheirEdits) {
    registerPickers();
    RecordingPopups popups;
    auto form = window();

    popups.planRow({"OP2", "乙"});
    form->eOperator_Name->BtnClick();
    EXPECT_EQ(form->eOperator_Name->text(), "乙");

    TSysPara.SellerFromStuff = "Y";
    popups.planRow({"S01", "张三"});
    form->eCo_Seller->setText("张");
    form->eCo_Seller->BtnClick();
    EXPECT_EQ(form->eCo_Seller->text(), "张三");
    EXPECT_TRUE(popups.last().request.sql.contains("aStuff")) << popups.last().request.sql.toStdString();

    TSysPara.SellerFromStuff = "N";
    popups.planRow({"甲"});
    form->eCo_Seller->BtnClick();
    EXPECT_EQ(form->eCo_Seller->text(), "甲");
    EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"))
        << popups.last().request.sql.toStdString();
    // Cancelled: the edit keeps its text.
    form->eCo_Seller->BtnClick();
    EXPECT_EQ(form->eCo_Seller->text(), "甲");

    popups.planRow({"2", "刷卡"});
    form->eAmtMode_ID->BtnClick();
    EXPECT_EQ(form->eAmtMode_ID->text(), "2");
    EXPECT_EQ(form->eAmtMode_Name->Text(), "刷卡");
}

// The bills' workbook is named after the function and the work date and
// headed by the window's days; the lines' workbook is the "(明细)" one.
TEST_F(BizAmtQryWindow, BothExports) {
    ScriptedFileDialogsScope dialogs;
    TMVars::state().CurrentFunctionCaption = "营业额查询";
    auto form = window();
    oneDay(*form, QDate(2006, 1, 18));
    form->btnOK->click();
    const QString heads = ws.home() + "/heads.xlsx";
    dialogs.port.choose(heads);
    messages.port.answer(ui::AnswerOk);
    form->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "营业额查询2006-01-20");
    const QStringList headTexts = sheetTexts(heads);
    EXPECT_TRUE(headTexts.contains("营业额查询"));
    EXPECT_TRUE(headTexts.contains("统计日期：2006-01-18 至 2006-01-18"));
    EXPECT_TRUE(headTexts.contains("XS2"));
    EXPECT_TRUE(headTexts.contains("表格结束"));

    const QString lines = ws.home() + "/lines.xlsx";
    dialogs.port.choose(lines);
    messages.port.answer(ui::AnswerOk);
    form->NEXCEL2->trigger();
    ASSERT_EQ(dialogs.port.asked.size(), 2);
    EXPECT_EQ(dialogs.port.asked[1].fileName, "营业额查询(明细)");
    const QStringList lineTexts = sheetTexts(lines);
    EXPECT_TRUE(lineTexts.contains("营业额查询(明细)"));
    EXPECT_TRUE(lineTexts.contains("G2"));
    EXPECT_TRUE(lineTexts.contains("表格结束"));
    for (const QString& text : lineTexts) {
        EXPECT_FALSE(text.startsWith("统计日期")) << "no date line";
        EXPECT_FALSE(text.contains("利润")) << "no profit figure";
    }

    // 打印 prints the bills under the function's caption.
    RecordingGridPrinter printer;
    headItem(*form, "NPrint")->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    EXPECT_EQ(printer.printed[0].title, "营业额查询");
    EXPECT_EQ(printer.printed[0].tailText.trimmed(), "表格结束");
}

// The overview's entry opens one window under right WJ, with the line
// columns decided last by the operator's rights.
TEST_F(BizAmtQryWindow, TheOpenerNeedsItsRight) {
    FakeMainWindow main;
    bindings().rightCheck = shell::checkOperatorRight;
    TsOperator.Operator_ID = "OP";
    TsOperator.Group_ID = "G1";
    TsOperator.P2 = false;
    messages.port.answer(ui::AnswerOk);
    TDBVar::OpenTurnoverQuery(nullptr);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
    EXPECT_EQ(TMVars::FindChildForm("BizAmtQry_F"), nullptr);

    database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', 'WJ')");
    TDBVar::OpenTurnoverQuery(nullptr);
    TDBVar::OpenTurnoverQuery(nullptr);
    auto* form = qobject_cast<TBizAmtQry_F*>(TMVars::FindChildForm("BizAmtQry_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "营业额查询");
    EXPECT_FALSE(shown(*form->dxDBGrid2, "CurOut_Amt"));
    EXPECT_FALSE(form->QBizAmt.isOpen()) << "nothing is queried before 查询";
    form->btnExit->click();
    EXPECT_EQ(TMVars::FindChildForm("BizAmtQry_F"), nullptr);
}

// With ZQ_SHOT_DIR set, writes there "takings.png": the bills of the 18th
// with the lines of the first one.
TEST_F(BizAmtQryWindow, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    auto form = window();
    form->eStartDate->setDate(QDate(2006, 1, 1));
    form->btnOK->click();
    form->resize(1100, 560);
    form->show();
    EXPECT_TRUE(form->grab().save(folder + "/takings.png"));
}

} // namespace biz_amt_window_test
