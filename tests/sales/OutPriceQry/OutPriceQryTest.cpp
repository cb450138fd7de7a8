// The quotation query on a real database: the commands each state allows,
// the operator's own quotations, the columns the price rights keep hidden,
// the delete of a whole quotation and its refusal while an outbound bill
// names it (also when the bill comes in while the user answers), modify and
// browse through the opener, a new quotation and the query after it, the
// print, the hand-back to the outbound bill's pick and the menu's window.

#include "../PaperQuery/PaperQueryFixture.h"

#include "core/controls/SMEdit.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Messages.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "platform/ui/Layout.h"
#include "sales/OutPrice/OutPrice.h"
#include "sales/OutPriceQry/OutPriceQry.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

namespace {

// Unit "01": BJ1 of two lines "未出库", BJ2 "已出库", both dated 2006-01-19
// and entered by "店长"; BJ3 entered by someone else on 2006-01-20; a BJ1
// of unit "02" too.
class QuotationQuery : public PaperQueryFixture {
  protected:
    // Unit "02" also has a BJ1, so any read or delete that ignores the unit would show up in the
    // counts below.
    QuotationQuery() {
        quotation("BJ1", 1, "01010001", 'N');
        quotation("BJ1", 2, "01010002", 'N');
        quotation("BJ2", 1, "01010001", 'E');
        quotation("BJ3", 1, "01010002", 'N', "别人", "01", "2006-01-20");
        quotation("BJ1", 1, "01010001", 'N', "店长", "02");
    }

    // Inserts one quotation line; %4 appears twice, so the date fills both Price_Date and
    // Input_Date, and each call draws the next List_No from listNo.
    void quotation(const QString& number, int rowNo, const QString& goods, char state,
                   const QString& inputMan = "店长", const QString& unit = "01",
                   const QString& date = "2006-01-19", const QString& total = "80") {
        database.exec(
            QString("insert into aOutPrice (ComUnit_ID, List_No, Price_No, Price_Date, oBizType_ID, "
                    "ClientType_ID, Client_ID2, RowNo, Material_ID, Price_Num, Retail_Price, "
                    "Out_Agio, UnitPrice, Price_Name, Sum_Amt, Input_Man, Input_Date, Remark, "
                    "Price_State) values ('%1', %2, '%3', '%4', 2, '01', 'C1', %5, '%6', 2, 20, 1, "
                    "20, '老王', %7, '%8', '%4', '说明', '%9')")
                .arg(unit)
                .arg(++listNo)
                .arg(number, date)
                .arg(rowNo)
                .arg(goods, total, inputMan, QString(QLatin1Char(state))));
    }
    // An outbound line of the unit that names the quotation.
    void outboundFrom(const QString& number) {
        // Order_ID comes from the same counter as List_No, so repeated calls never reuse an id.
        database.exec(
            "insert into aOutMemo(ComUnit_ID, Order_ID, OutBase_No, RowNo, Price_No) values ('01', " +
            QString::number(++listNo) + ", 'XS1', 1, '" + number + "')");
    }
    // Counts a quotation's lines within one unit, as text, so unit 02's BJ1 is kept apart from
    // unit 01's.
    QString rowCount(const QString& number, const QString& unit = "01") {
        return TMVars::QueryScalarText("select count(*) from aOutPrice where Price_No='" + number +
                                       "' and ComUnit_ID='" + unit + "'");
    }
    // Opens the window under the given object name and runs the query at once, so the grids
    // already hold unit 01's quotations.
    std::unique_ptr<TOutPriceQry_F> queried(const QString& name = "OutPriceQry_F") {
        auto form = open<TOutPriceQry_F>(name);
        form->RunQuery();
        return form;
    }

    // Shared by quotation and outboundFrom; starts at 0 in each test.
    int listNo = 0;
};

} // namespace

// "已出库" leaves browse only; an empty result disables everything but the
// print, which stays as it was.
TEST_F(QuotationQuery, EachStateAllowsItsCommands) {
    const struct {
        const char* number;
        const char* state;
        bool changes;
    } cases[] = {{"BJ1", "未出库", true}, {"BJ2", "已出库", false}};
    // The list opens with BJ3, the newest, under the cursor.
    auto form = queried();
    EXPECT_EQ(form->paperNo(), "BJ3") << "the newest last, under the cursor";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        // "未出库" enables modify, delete and hand-back; "已出库" disables them, while browse, the print
        // and the six menu items listed below stay enabled for both.
        focusPaper(*form, c.number);
        EXPECT_EQ(form->paperState(), c.state);
        EXPECT_EQ(form->btnUpdate->isEnabled(), c.changes);
        EXPECT_EQ(form->btnDel->isEnabled(), c.changes);
        EXPECT_EQ(form->btnGetInfor->isEnabled(), c.changes);
        EXPECT_TRUE(form->NOutView->isEnabled());
        EXPECT_TRUE(form->btnOutPrice->isEnabled());
        for (QAction* item : {form->NRemainNum, form->NMaterial, form->NOutPriceHis, form->NInOutHis,
                              form->NInHis, form->NOutHis})
            EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    }
    focusPaper(*form, "BJ1");
    // Two lines: those of unit 01's BJ1, not the one of unit 02.
    EXPECT_EQ(form->QV_aAuditorMemo.recordCount(), 2) << "the lines of unit 01's BJ1 only";
    EXPECT_EQ(form->NHoldNum, nullptr);

    // A search for "XX" finds nothing: the empty list disables modify, delete, hand-back, browse
    // and NOutPriceHis, closes the lines query, and leaves the print enabled as the last focus set
    // it.
    form->eField->setCurrentIndex(form->eField->findText("报价单号"));
    form->eFieldClick();
    form->eString->setText("XX");
    form->bAppendClick();
    EXPECT_EQ(form->QSearch.recordCount(), 0);
    EXPECT_TRUE(form->btnOutPrice->isEnabled()) << "left as it was";
    for (QWidget* button : {static_cast<QWidget*>(form->btnUpdate), static_cast<QWidget*>(form->btnDel),
                            static_cast<QWidget*>(form->btnGetInfor)})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(form->NOutView->isEnabled());
    EXPECT_FALSE(form->NOutPriceHis->isEnabled());
    EXPECT_FALSE(form->QV_aAuditorMemo.isOpen());
}

// The list counts its quotations and adds their totals exactly; the lines
// add their quantities.
TEST_F(QuotationQuery, TheFootersCountTheQuotationsAndAddTheirTotals) {
    // Totals 0.1, 0.2 and 0 must add to exactly 0.30 at two decimals.
    const char* const totals[][2] = {{"BJ1", "0.1"}, {"BJ2", "0.2"}, {"BJ3", "0"}};
    for (const auto& [number, total] : totals)
        database.exec(QString("update aOutPrice set Sum_Amt=%1 where Price_No='%2'").arg(total, number));
    auto form = queried();
    focusPaper(*form, "BJ1");
    const auto footer = [](const grid::DataGrid& grid, const char* field) {
        return grid.footerText(grid.columnOfField(field));
    };
    EXPECT_EQ(footer(*form->dxDBGrid1, "Price_No"), "记录数：3");
    EXPECT_EQ(footer(*form->dxDBGrid1, "Sum_Amt"), "0.30");
    // BJ1's two lines each hold Price_Num 2, so the lines footer counts 2 and adds up to 4.
    EXPECT_EQ(footer(*form->dxDBGrid2, "Material_Name"), "记录数：2");
    EXPECT_EQ(footer(*form->dxDBGrid2, "Price_Num"), "4");
}

// VT keeps the operator's own quotations, in the search and in 显示所有记录.
TEST_F(QuotationQuery, AnOperatorBarredFromOthersDataSeesHisOwnQuotations) {
    // With VT the January 2006 search lists only BJ1 and BJ2, entered by 店长; BJ3 by 别人 drops out,
    // and 显示所有记录 keeps the same restriction.
    for (const bool own : {false, true}) {
        SCOPED_TRACE(own ? "VT" : "all");
        TsOperator.VT = own;
        auto form = open<TOutPriceQry_F>("OutPriceQry_F");
        // The range covers both 2006-01-19 and 2006-01-20, so only VT decides whether BJ3 is
        // listed.
        form->cbDate->setChecked(true);
        form->eBeginDate->setDate(QDate(2006, 1, 1));
        form->eEndDate->setDate(QDate(2006, 1, 31));
        form->bAppendClick();
        EXPECT_EQ(listed(*form, "Price_No"),
                  own ? QStringList({"BJ1", "BJ2"}) : QStringList({"BJ1", "BJ2", "BJ3"}));
        form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
        EXPECT_EQ(listed(*form, "Input_Man").contains("别人"), !own);
    }
}

// Hidden by the rights, a column stays hidden after 显示所有列 in either grid.
TEST_F(QuotationQuery, ThePriceRightsKeepTheirColumnsHidden) {
    // Prices follow P2; Out_Agio shows only when P2 and P5 are both set; Price_Num always shows
    // and Client_ID2 never does.
    const struct {
        bool p2;
        bool p5;
        bool prices;
        bool discount;
    } cases[] = {{false, true, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "P2 " << c.p2 << " P5 " << c.p5);
        TsOperator.P2 = c.p2;
        TsOperator.P5 = c.p5;
        auto form = queried();
        // Visibility is applied after the query, and then both 显示所有列 items are triggered; neither
        // may bring a hidden column back.
        form->SetColumnVisibility();
        focusPaper(*form, "BJ1");
        form->pmdxGrid->findChild<QAction*>("NViewAllField")->trigger();
        form->NViewAllField2->trigger();
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "Sum_Amt"), c.prices);
        for (const char* price : {"Retail_Price", "UnitPrice", "CurOut_Amt", "Sell_Amt"})
            EXPECT_EQ(columnShown(*form->dxDBGrid2, price), c.prices) << price;
        EXPECT_EQ(columnShown(*form->dxDBGrid2, "Out_Agio"), c.discount);
        EXPECT_TRUE(columnShown(*form->dxDBGrid2, "Price_Num"));
        EXPECT_FALSE(columnShown(*form->dxDBGrid1, "Client_ID2"));
    }
}

// The first click, answered No, keeps both lines after one YesNo question; the second, answered
// Yes, removes unit 01's two BJ1 lines, keeps unit 02's, refreshes the list to BJ2 and BJ3 and
// reopens the lines for the new cursor.
TEST_F(QuotationQuery, ADeleteRemovesTheWholeQuotationOfItsUnitOnly) {
    auto form = queried();
    focusPaper(*form, "BJ1");
    messages.port.answer(ui::AnswerNo);
    form->btnDel->click();
    EXPECT_EQ(rowCount("BJ1"), "2");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "YesNo");
    EXPECT_EQ(messages.port.shown[0].text, "确实要删除这条记录吗？");

    messages.port.answer(ui::AnswerYes);
    form->btnDel->click();
    EXPECT_EQ(rowCount("BJ1"), "0");
    EXPECT_EQ(rowCount("BJ1", "02"), "1");
    EXPECT_EQ(listed(*form, "Price_No"), QStringList({"BJ2", "BJ3"}));
    EXPECT_NE(form->paperNo(), "BJ1");
    EXPECT_TRUE(form->QV_aAuditorMemo.isOpen());
}

// A quotation an outbound line names is kept, "未出库" or not; so is one a
// bill takes on another workstation while the user reads the question.
TEST_F(QuotationQuery, ADeleteIsRefusedWhileAnOutboundBillNamesTheQuotation) {
    // The outbound line exists before the click, so the refusal is the only box: the check comes
    // before the question is asked.
    const QString used = "此报价单已被出库表使用，不能删除！";
    auto form = queried();
    focusPaper(*form, "BJ1");
    outboundFrom("BJ1");
    messages.port.answer(ui::AnswerOk);
    form->btnDel->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, used);
    EXPECT_EQ(rowCount("BJ1"), "2");
    // Clears the outbound line so the second attempt reaches the question.
    database.exec("delete from aOutMemo");

    {
        // When the question appears the outbound line is inserted, as another workstation would
        // do; the answers Yes and Ok follow, and the delete checks again after the Yes and shows
        // the warning.
        ActingMessages acting(messages.port, "确实要删除这条记录吗？", [&] { outboundFrom("BJ1"); });
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        form->btnDel->click();
    }
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[1].kind, "Warning");
    EXPECT_EQ(messages.port.shown[1].text, used);
    // Both committedText and rowCount still find unit 01's two BJ1 lines.
    EXPECT_EQ(committedText("select count(*) from aOutPrice where Price_No='BJ1' and ComUnit_ID='01'"), "2");
    EXPECT_EQ(rowCount("BJ1"), "2");
}

// Modify reloads the lines after a save; a refused right opens nothing.
TEST_F(QuotationQuery, ModifyAndBrowseOpenTheQuotationThroughItsOpener) {
    auto form = queried();
    focusPaper(*form, "BJ1");
    // Browse goes through NOutView in mode '0'; modify goes through btnUpdate in mode 'E'.
    const struct {
        QAction* item;
        QPushButton* button;
        const char* caption;
        QChar mode;
    } cases[] = {{form->NOutView, nullptr, "浏览报价单", '0'}, {nullptr, form->btnUpdate, "修改报价单", 'E'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // withModal runs the first lambda and hands the modal window that opens to the second,
        // returning whether one opened; inside, the lines change to Price_Num 5 and BillSaved is
        // set only for modify.
        const bool seen =
            withModal([&] { c.item ? c.item->trigger() : c.button->click(); },
                      [&](QWidget& shown) {
                          auto* entry = qobject_cast<TOutPrice_F*>(&shown);
                          ASSERT_TRUE(entry);
                          EXPECT_EQ(entry->windowTitle(), c.caption);
                          EXPECT_EQ(entry->EditMode, c.mode);
                          EXPECT_EQ(entry->ePrice_No->text(), "BJ1");
                          database.exec("update aOutPrice set Price_Num=5 where Price_No='BJ1'");
                          TDBVar::BillSaved = c.mode == 'E';
                      });
        EXPECT_TRUE(seen);
    }
    // Modify's save makes the window read the lines again; the cursor stays on BJ1 and the lines
    // show 5.
    EXPECT_EQ(form->paperNo(), "BJ1");
    EXPECT_EQ(form->lineText("Price_Num"), "5") << "the lines read again after the save";

    // With the right "BQ" refused, modify opens no window.
    refused << "BQ";
    EXPECT_FALSE(withModal([&] { form->btnUpdate->click(); }, [](QWidget&) {}));
}

// After the new quotation's form closes, 查询 runs with the condition the
// user left pending.
TEST_F(QuotationQuery, ANewQuotationIsFollowedByTheQueryWithThePendingCondition) {
    // The 报价单号 condition "BJ7" is typed but not appended to the query.
    auto form = open<TOutPriceQry_F>("OutPriceQry_F");
    form->eField->setCurrentIndex(form->eField->findText("报价单号"));
    form->eFieldClick();
    form->eString->setText("BJ7");
    // The new-quotation window opens in mode 'A', without btnBill, as wide as the opener's screen
    // less 10; BJ7 is inserted while it is open.
    const bool seen =
        withModal([&] { form->btnNewOutPrice->click(); },
                  [&](QWidget& shown) {
                      auto* entry = qobject_cast<TOutPrice_F*>(&shown);
                      ASSERT_TRUE(entry);
                      EXPECT_EQ(entry->windowTitle(), "新建报价单");
                      EXPECT_EQ(entry->EditMode, QChar('A'));
                      EXPECT_TRUE(entry->btnBill->isHidden());
                      EXPECT_EQ(entry->width(), BillEntryForm::openerScreen()->geometry().width() - 10);
                      quotation("BJ7", 1, "01010001", 'N');
                      entry->EditMode = '0';
                  });
    EXPECT_TRUE(seen);
    // After the window closes, the pending condition is appended and run: one condition, and only
    // BJ7 listed.
    ASSERT_EQ(form->eSql->count(), 1);
    EXPECT_EQ(listed(*form, "Price_No"), QStringList{"BJ7"});

    // With "BU" refused, no new-quotation window opens.
    refused << "BU";
    EXPECT_FALSE(withModal([&] { form->btnNewOutPrice->click(); }, [](QWidget&) {}));
}

TEST_F(QuotationQuery, ThePriceListPrintsTheQuotationUnderTheCursor) {
    QList<std::pair<QString, QString>> printed;
    // Records the base SQL and the number of each print instead of printing.
    bindings().printQuotationPriceList = [&](const QString& baseSql, const QString& number) {
        printed << std::pair{baseSql, number};
    };
    auto form = queried();
    // BJ2 is "已出库", yet its price list still prints.
    focusPaper(*form, "BJ2");
    form->btnOutPrice->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].first, " select * from V_aOutPrice where 1=1 ");
    EXPECT_EQ(printed[0].second, "BJ2");
}

// The outbound bill's pick hands the number back only through 信息回带; a
// plain close hands nothing back.
TEST_F(QuotationQuery, TheHandBackReturnsTheNumberToTheOutboundPick) {
    // Runs once with the hand-back and once with a plain close.
    for (const bool handBack : {true, false}) {
        SCOPED_TRACE(handBack ? "hand-back" : "plain close");
        // btnGetInfor is hidden until the pick shows the window.
        auto form = open<TOutPriceQry_F>("TOutPriceQry_F");
        EXPECT_TRUE(form->btnGetInfor->isHidden()) << "hidden as designed";
        // Runs from the event loop the pick starts; the window is closed if it is still visible,
        // so the pick always returns.
        QTimer::singleShot(0, [&] {
            form->RunQuery();
            focusPaper(*form, "BJ1");
            EXPECT_FALSE(form->btnGetInfor->isHidden());
            if (handBack) {
                messages.port.answer(ui::AnswerYes);
                form->btnGetInfor->click();
            } else {
                form->btnExit->click();
            }
            if (form->isVisible())
                form->close();
        });
        // Only the hand-back returns the number and sets Picked; its question names BJ1.
        EXPECT_EQ(TDBVar::PickFromQueryWindow(*form, "btnGetInfor"), handBack ? "BJ1" : "");
        EXPECT_EQ(TDBVar::state().Picked, handBack);
        if (handBack) {
            EXPECT_EQ(messages.port.shown.last().text, "确实要将 BJ1 回带吗？");
        }
    }
}

TEST_F(QuotationQuery, TheMenusWindowOpensEmptyWithoutNewAndWithItsColumnsHidden) {
    // With P2 refused, the menu's window opens with Sum_Amt and UnitPrice hidden.
    TsOperator.P2 = false;
    FakeMainWindow main;
    TDBVar::OpenQuotationQuery(nullptr);
    auto* form = qobject_cast<TOutPriceQry_F*>(TMVars::FindChildForm("OutPriceQry_F"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->windowTitle(), "报价单查询");
    EXPECT_TRUE(form->btnNewOutPrice->isHidden());
    EXPECT_TRUE(form->btnGetInfor->isHidden());
    EXPECT_EQ(form->QSearch.recordCount(), 0) << "nothing until 查询";
    EXPECT_FALSE(columnShown(*form->dxDBGrid1, "Sum_Amt"));
    EXPECT_FALSE(columnShown(*form->dxDBGrid2, "UnitPrice"));
    // A second open reuses the window: the child area still holds one.
    TDBVar::OpenQuotationQuery(nullptr);
    EXPECT_EQ(main.childArea.subWindowList().size(), 1);
    // Closes the windows and runs the deferred deletes while main still exists.
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With ZQ_SHOT_DIR set, writes "quotation-query.png" there: the quotations
// of the unit with the lines of BJ1 (run under a real display).
TEST_F(QuotationQuery, Shots) {
    // Skipped unless ZQ_SHOT_DIR is set.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // Fonts, the goods, origin and discount words and the caption are set before the form opens,
    // so they appear in the image.
    ui::substituteDesignFonts();
    TSysPara.GoodsWord = "商品";
    TSysPara.OriginWord = "产地";
    TSysPara.DiscountWord = "折扣";
    TMVars::state().PendingCaption = "报价单查询";
    auto form = open<TOutPriceQry_F>("OutPriceQry_F");
    form->SetColumnVisibility();
    // A fixed 1280x720 size gives the image the same dimensions on each run.
    form->resize(1280, 720);
    form->show();
    form->RunQuery();
    EXPECT_TRUE(form->grab().save(folder + "/quotation-query.png"));
}
