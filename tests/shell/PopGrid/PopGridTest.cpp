// The pick grid: its rules as values, and the window over a real query.

#include "shell/PopGrid/PopGrid.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/XlsxReader.h"
#include "shell/PopGrid/PopGridSql.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "../PickDialogs/WhenModal.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The goods word of a pharmacy and every price right, as a fixture's start.
struct PickGridParams {
    // Sets the goods word, turns bar scanning on and grants all three price rights. The destructor
    // restores default records, so a test's changes to either record end with this object.
    PickGridParams() {
        TSysPara.GoodsWord = "药品";
        TSysPara.ScanBar = "Y";
        TsOperator.P1 = TsOperator.P2 = TsOperator.P3 = true;
    }
    ~PickGridParams() {
        TSysPara = TSysParaRecord{};
        TsOperator = TsOperatorRecord{};
    }
};

} // namespace

// In these cases the width is the caption's GBK byte length times a factor, plus a margin; both
// depend on field and field count. 药品 is two characters of two bytes, so 4 bytes, and Material_ID
// at five fields gives 4*12+100=148. In 批号No the two ASCII letters add one byte each, 6 in all,
// giving 6*11+8=74. The unit column stays at 30.
TEST(PopGridSql, ColumnWidthsFollowTheCaptionsGbkLength) {
    PickGridParams params;
    struct Case {
        const char* name;
        QString field;
        QString caption;
        int fieldCount;
        int width;
    };
    const Case cases[] = {
        {"the goods word", "Material_ID", "药品", 5, 4 * 12 + 100},
        {"a name", "Material_Name", "药品名称", 9, 8 * 12 + 40},
        {"the unit", "MaterialUnit_Name", "单位", 5, 30},
        {"nine fields", "StorePos_Name", "仓库", 9, 4 * 10 + 8},
        {"six fields", "StorePos_Name", "仓库", 6, 4 * 11 + 40},
        {"seven fields", "StorePos_Name", "仓库", 7, 4 * 11 + 8},
        {"eight fields, ASCII counts one byte", "Batch_No", "批号No", 8, 6 * 11 + 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell::PickGridColumnWidth(c.field, c.caption, c.fieldCount), c.width) << c.name;
}

TEST(PopGridSql, PriceColumnsHideWithoutTheirRightAndSwitchesHideTheirs) {
    struct Case {
        const char* field;
        std::function<void()> take; // takes a right away or sets a switch
    };
    const Case cases[] = {
        {"Cost_Price", [] { TsOperator.P1 = false; }}, {"Retail_Price", [] { TsOperator.P2 = false; }},
        {"Job_Price", [] { TsOperator.P3 = false; }},  {"Color_Name", [] { TSysPara.PF7 = "Y"; }},
        {"Bar_No", [] { TSysPara.ScanBar = "N"; }},
    };
    // Params is made inside the loop, so each case starts again with every right and switch on.
    // The second check demands -1 only for the column whose right or switch was just taken: PF7
    // "Y" hides Color_Name and ScanBar "N" hides Bar_No.
    for (const Case& c : cases) {
        PickGridParams params;
        for (const Case& other : cases)
            EXPECT_GT(shell::PickGridColumnWidth(other.field, "价格", 5), 0) << other.field;
        c.take();
        for (const Case& other : cases)
            EXPECT_EQ(shell::PickGridColumnWidth(other.field, "价格", 5) == -1, &other == &c)
                << other.field << " after taking " << c.field;
    }
}

TEST(PopGridSql, WindowWidthStaysOnTheScreen) {
    // These values fix the rule as the widths' sum plus 50, with 630 giving 680, and never under
    // 480, since 130 still gives 480. The result is capped at the screen width less 10, so 1130+50
    // gives 1014 on a 1024 screen.
    EXPECT_EQ(shell::PickGridWindowWidth({30, 100}, 1024), 480);
    EXPECT_EQ(shell::PickGridWindowWidth({30, 400, 200}, 1024), 680);
    EXPECT_EQ(shell::PickGridWindowWidth({30, 900, 200}, 1024), 1014);
}

TEST(PopGridSql, TheSumLineAddsQuantityAmountAndPackingColumns) {
    const QStringList captions = {"名称", "数 量", "单价", "金额", "包装数"};
    const QList<QStringList> cells = {
        {"a", "b", ""}, {"1.5", "", "abc"}, {"9", "9", "9"}, {"10.00", "0.25", "-2"}, {"3", "4", "5"}};
    // Each inner list is one column's values under the caption of the same index. 数 量 counts as
    // quantity and prints without its space, and blanks and "abc" add nothing, giving 1.5. 金额 is
    // 10+0.25-2=8.25 and 包装数 is 3+4+5=12; 名称 and 单价 are not summed.
    EXPECT_EQ(shell::PickGridSumLine(captions, cells), "数量总计：1.5  金额总计：8.25  包装数总计：12  ");
}

TEST(PopGridSql, AWhereIsAppendedOnlyWhenMissing) {
    // The check for an existing WHERE ignores letter case, and the appended text ends with a
    // space.
    EXPECT_EQ(shell::BuildPickGridSql("select a from t"), "select a from t where 1=1 ");
    EXPECT_EQ(shell::BuildPickGridSql("select a from t WHERE b=1"), "select a from t WHERE b=1");
}

TEST(PopGridSql, CellsAlignByCaptionAndTwoColumnsAreColoured) {
    // In these cases both calls with a zero number come out centred, captions holding 数量 or 欠款 go
    // right, and 名称 goes left. The colour follows the second argument: 4 is blue, 6 dark green and
    // 5 black.
    EXPECT_EQ(shell::PickGridCellStyle("数量", 2, 0).alignment, Qt::AlignCenter);
    EXPECT_EQ(shell::PickGridCellStyle("", 0, 3).alignment, Qt::AlignCenter);
    EXPECT_EQ(shell::PickGridCellStyle("库存数量", 2, 3).alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(shell::PickGridCellStyle("欠款", 2, 3).alignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(shell::PickGridCellStyle("名称", 2, 3).alignment, Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_EQ(shell::PickGridCellStyle("名称", 4, 3).colour, QColor(Qt::blue));
    EXPECT_EQ(shell::PickGridCellStyle("名称", 6, 3).colour, QColor(Qt::darkGreen));
    EXPECT_EQ(shell::PickGridCellStyle("名称", 5, 3).colour, QColor(Qt::black));
}

class PopGridFixture : public ServicesFixture {
  protected:
    // Two rows of item M1, in stores 01 and 02, give every grid test the same two-line result.
    // TCodeResult is cleared on entry and exit because ShowPickGrid reads and writes it.
    PopGridFixture() {
        database.exec("create table tPickStock (Material_ID varchar(10), StorePos_ID varchar(4), "
                      "StorePos_Name varchar(20), Remain_Num numeric(12,4), Remain_Amt numeric(12,2))");
        database.exec("insert into tPickStock values ('M1', '01', '一库', 2.5, 10)");
        database.exec("insert into tPickStock values ('M1', '02', '二库', 1, 4.5)");
        TCodeResult = TCodeResultRecord{};
    }
    ~PopGridFixture() override { TCodeResult = TCodeResultRecord{}; }

    // Repeats StorePos_Name count times, for use as both fields and captions at a given field
    // count.
    static QStringList names(int count) {
        QStringList list;
        for (int i = 0; i < count; ++i)
            list << "StorePos_Name";
        return list;
    }

    PickGridParams params;
    // Grouped by item and store, so each store is one row; HoldNum is a constant 0 column that the
    // held quantity fills in.
    const QString stockSql = "select Material_ID, StorePos_ID, StorePos_Name, sum(Remain_Num) as Remain_Num, "
                             "sum(Remain_Amt) as Remain_Amt, 0 as HoldNum from tPickStock where 1=1 "
                             "group by Material_ID, StorePos_ID, StorePos_Name";
    const QStringList stockFields = {"StorePos_Name", "Remain_Num", "Remain_Amt", "HoldNum"};
    const QStringList stockCaptions = {"仓库", "库存数量", "库存金额", "预留数"};
};

// 28 fields are refused with one message box, no window, and the result left as it was. 27 fields
// open a grid of 28 columns because column 0 holds the row number and data starts at column 1, so
// cell(27, 2) is the last field of the second data row. Cancelling returns false and clears
// crFields[26].
TEST_F(PopGridFixture, MoreThanTheEntriesOfTheResultIsRefusedBeforeAnyWindow) {
    for (int i = 0; i < 27; ++i)
        TCodeResult.crFields[i] = "kept";
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(ShowPickGrid("select StorePos_Name from tPickStock", names(28), names(28), 28));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "PopCode字段个数超过了crFields的上界，请修改crFields上界值！");
    EXPECT_EQ(TCodeResult.crFields[26], "kept");

    bool opened = false;
    whenModal<TPopGrid_F>([&](TPopGrid_F* f) {
        opened = true;
        EXPECT_EQ(f->StringGrid1->colCount(), 28);
        EXPECT_EQ(f->StringGrid1->cell(27, 2), "二库");
        f->btnCancel->click();
    });
    EXPECT_FALSE(ShowPickGrid("select StorePos_Name from tPickStock", names(27), names(27), 27));
    EXPECT_TRUE(opened);
    EXPECT_EQ(messages.port.shown.size(), 1) << "27 fields show no box";
    EXPECT_EQ(TCodeResult.crFields[26], "");
}

TEST_F(PopGridFixture, AnEmptyResultShowsOneEmptyRowAndOkDoesNothing) {
    TCodeResult.crTable = "tPickStock";
    bool stayedOpen = false;
    whenModal<TPopGrid_F>([&](TPopGrid_F* f) {
        // Row 0 is the header, so two rows means one empty line under it. OK on that line leaves
        // the window open, and the Cancel that follows returns false and clears crTable.
        EXPECT_EQ(f->StringGrid1->rowCount(), 2);
        EXPECT_EQ(f->StringGrid1->cell(1, 1), "");
        EXPECT_EQ(f->StatusBar1->currentMessage(), "记录数：0");
        f->btnOK->click();
        stayedOpen = f->isVisible();
        f->btnCancel->click();
    });
    EXPECT_FALSE(
        ShowPickGrid("select StorePos_Name from tPickStock where 1=0", {"StorePos_Name"}, {"仓库"}, 1));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(TCodeResult.crTable, "");
}

TEST_F(PopGridFixture, OkOnRowsConfirms) {
    whenModal<TPopGrid_F>([](TPopGrid_F* f) {
        EXPECT_TRUE(f->btnOK->isVisible());
        EXPECT_FALSE(f->NViewSum->isVisible());
        EXPECT_EQ(f->StringGrid1->cell(0, 2), "2");
        f->btnOK->click();
    });
    EXPECT_TRUE(ShowPickGrid("select StorePos_Name from tPickStock where 1=1 order by StorePos_ID",
                             {"StorePos_Name"}, {"仓库"}, 1));
}

TEST_F(PopGridFixture, BrowseModeClosesOnlyThroughReturnAndGivesFalse) {
    // A "*" in crFields[0] opens the grid for browsing, with crFields[1] as its title. OK is
    // hidden, Cancel becomes the way back, the sums item and label are shown, and the call returns
    // false with crFields[0] cleared.
    TCodeResult.crFields[0] = "*";
    TCodeResult.crFields[1] = "库存分布";
    whenModal<TPopGrid_F>([](TPopGrid_F* f) {
        EXPECT_EQ(f->windowTitle(), "库存分布");
        EXPECT_FALSE(f->btnOK->isVisible());
        EXPECT_EQ(f->btnCancel->text(), "返回&C");
        EXPECT_TRUE(f->NViewSum->isVisible());
        EXPECT_TRUE(f->lViewSum->isVisible());
        f->btnCancel->click();
    });
    EXPECT_FALSE(ShowPickGrid("select StorePos_Name from tPickStock", {"StorePos_Name"}, {"仓库"}, 1));
    EXPECT_EQ(TCodeResult.crFields[0], "");
}

TEST_F(PopGridFixture, AStockListGetsHeldQuantitiesAndItsSumsAtOnce) {
    TSysPara.ViewHold = "Y";
    QStringList asked;
    // Called once per row with item and store, an empty paper number and label, and the held text
    // arriving as "0"; store 01 gets 1.5.
    bindings().heldNum = [&](const QString& item, const QString& store, const QString& paperNo,
                             const QString& paperLabel, QString& held) {
        asked << item + "/" + store + "/" + paperNo + "/" + paperLabel + "/" + held;
        held = store == "01" ? "1.5" : "0";
    };
    whenModal<TPopGrid_F>([](TPopGrid_F* f) {
        // Column 2 is Remain_Num, column 3 is Remain_Amt with two decimals, and column 4 is
        // HoldNum as filled by the binding. The sum panel shows without being asked for: 2.5+1=3.5
        // and 10+4.5=14.5, with the held column left out.
        const grid::StringGrid& g = *f->StringGrid1;
        EXPECT_EQ(g.cell(2, 1), "2.5");
        EXPECT_EQ(g.cell(3, 1), "10.00");
        EXPECT_EQ(g.cell(4, 1), "1.5");
        EXPECT_EQ(g.cell(4, 2), "0");
        EXPECT_TRUE(f->pSum->isVisible());
        EXPECT_FALSE(f->lViewSum->isVisible());
        EXPECT_EQ(f->eSum->text(), " 库存数量总计：3.5  库存金额总计：14.5  ");
        f->btnCancel->click();
    });
    ShowPickGrid(stockSql + " order by StorePos_ID", stockFields, stockCaptions, 4);
    EXPECT_EQ(asked, QStringList({"M1/01///0", "M1/02///0"}));
}

TEST_F(PopGridFixture, OtherListsSumOnlyWhenAsked) {
    // Fails the test if called, because this list, with its other query and columns, must fetch no
    // held quantity.
    bindings().heldNum = [](const QString&, const QString&, const QString&, const QString&, QString&) {
        ADD_FAILURE() << "no held quantity without the stock text";
    };
    TCodeResult.crFields[0] = "*";
    whenModal<TPopGrid_F>([](TPopGrid_F* f) {
        EXPECT_FALSE(f->pSum->isVisible());
        // The sum panel stays hidden until NViewSum is triggered, and then only the quantity
        // column is summed: 2.5+1=3.5.
        f->NViewSum->trigger();
        EXPECT_TRUE(f->pSum->isVisible());
        EXPECT_EQ(f->eSum->text(), " 库存数量总计：3.5  ");
        f->btnCancel->click();
    });
    ShowPickGrid("select StorePos_Name, Remain_Num, 0 as HoldNum from tPickStock",
                 {"StorePos_Name", "Remain_Num", "HoldNum"}, {"仓库", "库存数量", "预留数"}, 3);
}

TEST_F(PopGridFixture, TheExportWritesTheShownColumnsWithTheCountAndSumsUnderThem) {
    ScriptedFileDialogsScope dialogs;
    // The login date goes into the suggested file name as title, 列表, then the date in brackets. P1
    // off hides the Cost_Price column, so that column is left out of the sheet.
    TMVars::SetLoginDate(QDate(2006, 1, 20));
    TsOperator.P1 = false;
    const QString path = ws.path("stock.xlsx");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    TCodeResult.crFields[0] = "*";
    TCodeResult.crFields[1] = "库存分布";
    whenModal<TPopGrid_F>([](TPopGrid_F* f) {
        f->NViewSum->trigger();
        f->Excel1->trigger();
        f->btnCancel->click();
    });
    ShowPickGrid("select StorePos_Name, Remain_Amt as Cost_Price, Remain_Num from tPickStock where 1=1 order "
                 "by StorePos_ID",
                 {"StorePos_Name", "Cost_Price", "Remain_Num"}, {"仓库", "进价", "库存数量"}, 3);
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "库存分布列表(2006-01-20)");
    QString error;
    const auto sheet = office::readFirstSheet(path, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    // Row 1 holds the title and row 4 the captions of the shown columns. Rows 5 and 6 hold the two
    // stores, and row 7 holds the record count followed by the sums.
    EXPECT_EQ(sheet->text(1, 2), "库存分布列表");
    EXPECT_EQ(sheet->text(4, 1), "仓库");
    EXPECT_EQ(sheet->text(4, 2), "库存数量") << "the cost column is hidden without P1";
    EXPECT_EQ(sheet->text(6, 2), "1");
    EXPECT_EQ(sheet->text(7, 2), "记录数：2  库存数量总计：3.5  ");
}
