// The lookup popup window over a real database: hand-back, modes, searching,
// totals, sorting, the goods commands and paged reading.

#include "codes/PopCode/PopCode.h"
#include "codes/Histories/Histories.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "../shell/PickDialogs/WhenModal.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Lets the search that the typing scheduled run.
void letSearchRun() {
    // A single pass of the event loop is enough for the search that typing queued; tests that type
    // and then read the list call this first, otherwise they would see the rows from before the
    // typing.
    QCoreApplication::processEvents();
}

// Reads one cell as text: the column index is looked up by field name in the popup's Query, and
// record is a row index into the rows the Query has read so far, not into the whole result.
QString popupCell(TPopCode_F* f, int record, const QString& field) {
    return f->Query->textAt(record, f->Query->fieldIndex(field));
}

// The Material_ID of the row the grid has focused, used to check where a locate, a sort or a
// reopen left the cursor.
QString focusedGoods(TPopCode_F* f) {
    return popupCell(f, f->DBGrid_Code->focusedRecord(), "Material_ID");
}

// Paired by position with popupGoodsCaptions; the five fields match the field count 5 that
// goodsPopup passes.
const QStringList popupGoodsFields = {"Material_ID", "Material_Name", "M_Abbr", "Material_Pattern",
                                      "mRemain_Num"};
const QStringList popupGoodsCaptions = {"商品编号", "商品名称", "简码", "规格型号", "库存"};
// The Use_Flag='Y' filter is the text that the maintenance test swaps for 1=0 to get a goods popup
// with no rows.
const QString popupGoodsSql =
    "select Material_ID,Material_Name,M_Abbr,Material_Pattern,mRemain_Num from aMaterial "
    "where Use_Flag='Y' order by Material_ID";
// A list the popup does not narrow on the server: typing locates.
const QString popupPlainSql =
    "select Material_ID,Material_Name from aMaterial where Use_Flag='Y' order by Material_ID";

// Every test starts and ends with blank TCodeResult and TSysPara records and no Maintain hook,
// because these are shared globals that the popup reads and writes; a value left over by one test
// would change how the next one behaves.
class PopCodeFixture : public ServicesFixture {
  protected:
    PopCodeFixture() {
        TCodeResult = TCodeResultRecord{};
        TSysPara = TSysParaRecord{};
        TSysPara.GoodsWord = "商品";
    }
    ~PopCodeFixture() override {
        TCodeResult = TCodeResultRecord{};
        TSysPara = TSysParaRecord{};
        TPopCode_F::Maintain = nullptr;
    }

    // Goods G0001.. with names 商品n, models P0..P9 by the last digit and a
    // stock cache of 9.
    void addGoods(int count) {
        // Builds the rows in one server-side loop. For example, i = 17 gives G0017, 商品17, SP17 and
        // model P7 (17 mod 10), and every row has a stock cache of 9 and Use_Flag 'Y', so each one
        // passes the popup's filter.
        database.exec(
            QString("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                    "insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_Pattern,"
                    "mRemain_Num,Use_Flag,MidType_ID) values ('G' || lpad(:i, 4, '0'), '商品' || :i, "
                    "'SP' || :i, 'P' || mod(:i, 10), 9, 'Y', '-'); i = i + 1; end end")
                .arg(count));
    }

    // Sets crTable to aMaterial before opening, which makes the popup a goods popup (goods
    // commands, stock view, own number). It returns true only when a row was handed back.
    bool goodsPopup(const QString& initText = {}) {
        TCodeResult.crTable = "aMaterial";
        return ShowCodePopup(popupGoodsSql, popupGoodsFields, popupGoodsCaptions, 5, 1, initText);
    }
};

// Each way of leaving, apart from OK on a row, must report no pick and clear only as many crFields
// slots as fields were asked for.
TEST_F(PopCodeFixture, EveryWayOutButOkIsACancelThatEmptiesOnlyTheAskedSlots) {
    addGoods(3);
    struct Case {
        const char* name;
        std::function<void(TPopCode_F*)> leave;
    };
    const Case cases[] = {
        {"Cancel", [](TPopCode_F* f) { f->btnCancel->click(); }},
        {"Escape", [](TPopCode_F* f) { QTest::keyClick(f->Edit_Code, Qt::Key_Escape); }},
        {"closing the window", [](TPopCode_F* f) { f->close(); }},
        {"OK on an empty list",
         [](TPopCode_F* f) {
             // The typed text leaves no rows, so OK has nothing to hand back and the window must
             // stay open; Cancel then closes it.
             QTest::keyClicks(f->Edit_Code, "nothing");
             letSearchRun();
             f->btnOK->click();
             EXPECT_TRUE(f->isVisible()) << "OK without rows does nothing";
             f->btnCancel->click();
         }},
    };
    // Every slot is preset to "before" so the loop below can tell cleared slots from untouched
    // ones: with 5 fields asked, slots 0 to 4 must be empty and slots 5 to 26 must still read
    // "before".
    for (const Case& c : cases) {
        for (QString& slot : TCodeResult.crFields)
            slot = "before";
        // The actions are registered before the popup is opened, because the Show call below does
        // not return until the modal window closes.
        whenModal<TPopCode_F>(c.leave);
        EXPECT_FALSE(goodsPopup()) << c.name;
        // The bound of 27 matches the largest field count the next test shows the popup accepting.
        for (int i = 0; i < 27; ++i)
            EXPECT_EQ(TCodeResult.crFields[i], i < 5 ? "" : "before") << c.name << " slot " << i;
        EXPECT_EQ(TCodeResult.crTable, "") << c.name;
    }
}

// The name is stored with blanks around it and M_Abbr is left null, so one row checks both the
// trimming and a null becoming "".
TEST_F(PopCodeFixture, OkHandsBackTheRowTrimmedAndNullsAsEmptyTexts) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) "
                  "values ('G1', '  阿莫西林 ', 'Y', '-')");
    whenModal<TPopCode_F>([](TPopCode_F* f) { f->btnOK->click(); });
    EXPECT_TRUE(goodsPopup());
    EXPECT_EQ(TCodeResult.crFields[0], "G1");
    EXPECT_EQ(TCodeResult.crFields[1], "阿莫西林");
    EXPECT_EQ(TCodeResult.crFields[2], "") << "a null field";
    EXPECT_EQ(TCodeResult.crTable, "");
}

// The first field is Material_ID and the rest repeat Material_Name, so slot 26 (the 27th field) of
// the first row G0001 must hold 商品1.
TEST_F(PopCodeFixture, TwentySevenFieldsAreShownAndTwentyEightGiveTheBoxAndNoWindow) {
    addGoods(2);
    QStringList fields;
    for (int i = 0; i < 28; ++i)
        fields << (i == 0 ? "Material_ID" : "Material_Name");
    bool shown = false;
    whenModal<TPopCode_F>([&](TPopCode_F* f) {
        shown = true;
        f->btnOK->click();
    });
    EXPECT_TRUE(ShowListPopup(popupPlainSql, fields, fields, 27, 1, {}));
    EXPECT_TRUE(shown);
    EXPECT_EQ(TCodeResult.crFields[26], "商品1");
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // Slot 0 is preset so the test can show that the refusal still clears it.
    TCodeResult.crFields[0] = "G0001";
    // The answer is queued before the box appears, so the refusal does not block waiting for a
    // click.
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(ShowListPopup(popupPlainSql, fields, fields, 28, 1, {}));
    ASSERT_EQ(messages.port.shown.size(), 1);
    // With 28 fields the popup only shows this box: the call returns false and no modal window is
    // left open.
    EXPECT_EQ(messages.port.shown[0].text, "PopCode字段个数超过了crFields的上界，请修改crFields上界值！");
    EXPECT_EQ(TCodeResult.crFields[0], "") << "the caller must not read a pick";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// crFields[0] "*" asks for browse mode, crFields[1] gives the title and crFields[2] "*" asks to
// keep OK. The code popup hides OK even then but keeps its edit panel, and in every case Enter on
// the grid still picks the focused row.
TEST_F(PopCodeFixture, BrowseModeHidesOkUnlessAskedAndEnterOnTheGridStillPicks) {
    addGoods(3);
    struct Case {
        const char* name;
        bool code;
        QString keepOk;
        bool okShown;
        bool panelShown;
    };
    const Case cases[] = {
        {"list popup", false, "", false, false},
        {"list popup keeping OK", false, "*", true, false},
        {"code popup: its panel stays", true, "*", false, true},
    };
    for (const Case& c : cases) {
        TCodeResult.crFields[0] = "*";
        TCodeResult.crFields[1] = "商品浏览";
        TCodeResult.crFields[2] = c.keepOk;
        whenModal<TPopCode_F>([&](TPopCode_F* f) {
            EXPECT_EQ(f->windowTitle(), "商品浏览") << c.name;
            EXPECT_EQ(f->btnOK->isVisible(), c.okShown) << c.name;
            EXPECT_FALSE(f->Edit_Code->isVisible()) << c.name;
            EXPECT_EQ(f->btnCancel->text(), "返回&C") << c.name;
            EXPECT_TRUE(f->NViewSum->isVisible()) << c.name;
            EXPECT_EQ(f->pEdit->isVisible(), c.panelShown) << c.name;
            // Down moves from G0001 to G0002, so the hand-back checked below proves that Enter
            // picked the focused row, not the first one.
            QTest::keyClick(f->DBGrid_Code, Qt::Key_Down);
            QTest::keyClick(f->DBGrid_Code, Qt::Key_Return);
        });
        const bool picked =
            c.code ? ShowCodePopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {})
                   : ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
        EXPECT_TRUE(picked) << c.name;
        EXPECT_EQ(TCodeResult.crFields[0], "G0002") << c.name;
    }
}

// In the goods code popup, typing reruns the query with the text. "G 002" loses its blank and
// matches G0020 to G0029, which gives 10 rows and focus on G0020.
TEST_F(PopCodeFixture, TypingNarrowsALargeListOnTheServerAndLocatesInOthers) {
    addGoods(30);
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_EQ(f->totalCount(), 30);
        QTest::keyClicks(f->Edit_Code, "G 002");
        letSearchRun();
        EXPECT_EQ(f->Edit_Code->text(), "G002") << "the blank is dropped";
        EXPECT_EQ(f->totalCount(), 10);
        EXPECT_EQ(f->StatusPanel0->text(), "记录数：10");
        EXPECT_EQ(focusedGoods(f), "G0020");
        f->Edit_Code->clear();
        letSearchRun();
        EXPECT_EQ(f->totalCount(), 30);
        f->btnCancel->click();
    });
    goodsPopup();

    // The plain list popup keeps all 30 rows and only moves the cursor to the typed code; arrow
    // keys typed in the box are passed on to the grid.
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        QTest::keyClicks(f->Edit_Code, "G0017");
        letSearchRun();
        EXPECT_EQ(f->totalCount(), 30) << "the list is not narrowed";
        EXPECT_EQ(focusedGoods(f), "G0017");
        QTest::keyClick(f->Edit_Code, Qt::Key_Down);
        EXPECT_EQ(focusedGoods(f), "G0018") << "Down in the box moves the grid";
        QTest::keyClick(f->Edit_Code, Qt::Key_Return);
    });
    EXPECT_TRUE(ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {}));
    EXPECT_EQ(TCodeResult.crFields[0], "G0018");

    // The initial text "请选择..." is shown as a prompt, not typed, so the list opens unfiltered.
    // Keys typed on the grid go into the box, and G0003 then narrows to one row.
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_EQ(f->Edit_Code->text(), "") << "the prompt is no search";
        EXPECT_EQ(f->totalCount(), 30);
        QTest::keyClicks(f->DBGrid_Code, "G0003");
        letSearchRun();
        EXPECT_EQ(f->Edit_Code->text(), "G0003") << "typing on the grid goes to the box";
        EXPECT_EQ(f->totalCount(), 1);
        f->btnCancel->click();
    });
    goodsPopup("请选择...");
}

// With Pattern_Find on, a model box appears. "P3" matches G0003, G0013 and G0023 (models come from
// the last digit), so 3 rows; unlike the code box, this box keeps a typed trailing blank.
TEST_F(PopCodeFixture, ExtraBoxesSearchFromTheBaseStatementAndKeepBlanks) {
    addGoods(30);
    TSysPara.Pattern_Find = "Y";
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_TRUE(f->eMaterial_Pattern->isVisible());
        EXPECT_EQ(f->eMaterial_Pattern->placeholderText(), "请输入查找内容");
        QApplication::setActiveWindow(f);
        f->eMaterial_Pattern->setFocus();
        EXPECT_EQ(f->eMaterial_Pattern->placeholderText(), "") << "entering removes the prompt";
        QTest::keyClicks(f->eMaterial_Pattern, "P3");
        letSearchRun();
        EXPECT_EQ(f->totalCount(), 3);
        QTest::keyClicks(f->eMaterial_Pattern, " ");
        EXPECT_EQ(f->eMaterial_Pattern->text(), "P3 ");
        f->btnCancel->click();
    });
    goodsPopup();
}

// Three stock rows in two stores; the grouped query sums them into 一库 3 / 1234.5 and 二库 0.5 /
// 1000, so the expected totals are 3.5 and 2234.5.
class PopCodeTotalsFixture : public PopCodeFixture {
  protected:
    PopCodeTotalsFixture() {
        database.exec("create table tStock (StorePos_Name varchar(20), Remain_Num numeric(12,4), "
                      "Remain_Amt numeric(12,2))");
        database.exec("insert into tStock values ('一库', 2.5, 1234)");
        database.exec("insert into tStock values ('一库', 0.5, 0.5)");
        database.exec("insert into tStock values ('二库', 0.5, 1000)");
    }
    // The field count 3 passed with this statement covers the store name and both summed columns.
    const QString sql = "select StorePos_Name,sum(Remain_Num) as Remain_Num,sum(Remain_Amt) as Remain_Amt "
                        "from tStock where 1=1 group by StorePos_Name order by StorePos_Name";
    const QStringList fields = {"StorePos_Name", "Remain_Num", "Remain_Amt"};
    const QStringList captions = {"仓库", "库存数量", "库存金额"};
};

TEST_F(PopCodeTotalsFixture, AStockListShowsItsTotalsAtOnceAddingTheValuesNotTheGroupedTexts) {
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_TRUE(f->pSum->isVisible());
        EXPECT_FALSE(f->lViewSum->isVisible());
        EXPECT_EQ(f->DBGrid_Code->cellText(0, 2), "1,234.50") << "money shows grouped";
        EXPECT_EQ(f->eSum->text(), " 库存数量总计：3.5  库存金额总计：2234.5  ");
        f->btnCancel->click();
    });
    ShowListPopup(sql, fields, captions, 3, 1, {});
}

TEST_F(PopCodeTotalsFixture, TitleClicksSortDescendingThenAscendingUnlessForbidden) {
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        // titleRect(1) is the header of Remain_Num; clicking its centre sorts by that column.
        const QPoint title = f->DBGrid_Code->titleRect(1).center();
        auto firstStore = [f] { return popupCell(f, 0, "StorePos_Name"); };
        EXPECT_EQ(firstStore(), "一库");
        QTest::mouseClick(f->DBGrid_Code->viewport(), Qt::LeftButton, {}, title);
        // The first click sorts descending, so 一库 with 3 stays ahead of 二库 with 0.5; the second
        // click on the same column flips it to ascending.
        EXPECT_EQ(firstStore(), "一库") << "3 before 0.5";
        EXPECT_EQ(popupCell(f, 0, "Remain_Num"), "3");
        QTest::mouseClick(f->DBGrid_Code->viewport(), Qt::LeftButton, {}, title);
        EXPECT_EQ(popupCell(f, 0, "Remain_Num"), "0.5");
        // A click on a different column starts again at descending, so 二库 sorts ahead of 一库 by
        // name.
        QTest::mouseClick(f->DBGrid_Code->viewport(), Qt::LeftButton, {},
                          f->DBGrid_Code->titleRect(0).center());
        EXPECT_EQ(firstStore(), "二库") << "descending again, whatever the column";

        // The menu's check mark is read after its aboutToShow signal has run, so the test emits it
        // rather than opening the menu.
        emit f->pDxGrid->aboutToShow();
        EXPECT_FALSE(f->NTitleOrder->isChecked());
        f->NTitleOrder->trigger();
        QTest::mouseClick(f->DBGrid_Code->viewport(), Qt::LeftButton, {},
                          f->DBGrid_Code->titleRect(0).center());
        EXPECT_EQ(firstStore(), "二库") << "title sorting is forbidden now";
        f->btnCancel->click();
    });
    ShowListPopup(sql, fields, captions, 3, 1, {});
    // Forbidding title sorts is stored in TSysPara and, as the reload just below shows, in the
    // database, so the setting survives a reload of the system parameters.
    EXPECT_EQ(TSysPara.NoneTitleOrder, "Y");
    TSysPara.NoneTitleOrder.clear();
    TDBVar::LoadSystemParameters();
    EXPECT_EQ(TSysPara.NoneTitleOrder, "Y") << "stored for every workstation";
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        emit f->pDxGrid->aboutToShow();
        EXPECT_TRUE(f->NTitleOrder->isChecked());
        f->btnCancel->click();
    });
    ShowListPopup(sql, fields, captions, 3, 1, {});
}

// G0011 gets the substitute models P2 and P3; the stock-on-hand binding is replaced so each F3 can
// be counted together with the id and name it was given.
TEST_F(PopCodeFixture, GoodsCommandsListModelsAndTheStockOnHand) {
    addGoods(30);
    database.exec("update aMaterial set Pattern_Same='P2,P3' where Material_ID='G0011'");
    QStringList asked;
    bindings().goodsStockOnHand = [&](const QString& id, const QString& name) { asked << id + "/" + name; };
    whenModal<TPopCode_F>([&](TPopCode_F* f) {
        messages.port.answer(ui::AnswerOk);
        // The focused row is G0001, which has no substitute models, so F10 only shows the message
        // and the list is kept.
        QTest::keyClick(f->Edit_Code, Qt::Key_F10);
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "当前记录的可替代型号不能为空");
        EXPECT_EQ(f->totalCount(), 30) << "the list stays";

        QTest::keyClicks(f->Edit_Code, "G0011");
        letSearchRun();
        EXPECT_EQ(focusedGoods(f), "G0011");
        // F11 lists the other goods of the focused row's model: G0011 is P1, so G0001 and G0021.
        QTest::keyClick(f->Edit_Code, Qt::Key_F11);
        EXPECT_EQ(f->totalCount(), 2) << "G0001 and G0021 share P1";
        EXPECT_NE(focusedGoods(f), "G0011");

        // Setting the text and then removing a character queues the search without running it, so
        // the count stays 2 until the event loop runs once, and then one search runs for the final
        // "G0011".
        f->Edit_Code->setText("G00111");
        f->Edit_Code->backspace();
        EXPECT_EQ(f->totalCount(), 2) << "the typing waits for the event loop";
        letSearchRun();
        EXPECT_EQ(focusedGoods(f), "G0011") << "one search for the final text";
        // F10 lists the substitute models: P2 and P3 have three goods each among 30, so 6 rows.
        QTest::keyClick(f->Edit_Code, Qt::Key_F10);
        EXPECT_EQ(f->totalCount(), 6) << "three goods each of P2 and P3";

        f->DBGrid_Code->setFocus();
        // F3 asks the binding for the focused goods' stock on hand, exactly once, as the size
        // check after the popup closes shows.
        QTest::keyClick(f->DBGrid_Code, Qt::Key_F3);
        f->btnCancel->click();
    });
    goodsPopup();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].startsWith("G00")) << asked[0].toStdString();

    // In a popup without crTable set to aMaterial, F3 and F10 must do nothing, so any call to the
    // binding fails the test.
    bindings().goodsStockOnHand = [&](const QString&, const QString&) {
        ADD_FAILURE() << "not a goods popup";
    };
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_FALSE(f->NRemain_Num->isVisible());
        QTest::keyClick(f->DBGrid_Code, Qt::Key_F3);
        QTest::keyClick(f->DBGrid_Code, Qt::Key_F10);
        f->btnCancel->click();
    });
    ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
}

// Checks when the stock view asks first and that the stock it shows is written back to
// mRemain_Num.
TEST_F(PopCodeFixture, TheStockViewAsksFrom501RowsAndCachesTheStockItShows) {
    addGoods(501);
    auto cached = [&](const QString& id) {
        return committedText("select mRemain_Num from aMaterial where Material_ID='" + id + "'");
    };
    whenModal<TPopCode_F>([&](TPopCode_F* f) {
        // The stock button appears only once a search has run, so typing "G" (which matches all
        // 501) is what brings it up.
        EXPECT_FALSE(f->btnViewRemain->isVisible()) << "shown once a search ran";
        QTest::keyClicks(f->Edit_Code, "G");
        letSearchRun();
        EXPECT_TRUE(f->btnViewRemain->isVisible());
        EXPECT_EQ(f->totalCount(), 501);
        // For 501 rows F12 asks before working; answering No must leave the cached stock untouched
        // at 9.
        messages.port.answer(ui::AnswerNo);
        QTest::keyClick(f->Edit_Code, Qt::Key_F12);
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "记录数较多，需较长时间，确实要显示所有记录的库存吗？");
        EXPECT_EQ(cached("G0001"), "9");

        // The box now reads "G000", which matches only G0001 to G0009: 9 rows, few enough that F12
        // runs without asking and shows the stock column.
        QTest::keyClicks(f->Edit_Code, "000");
        letSearchRun();
        EXPECT_EQ(f->totalCount(), 9);
        QTest::keyClick(f->Edit_Code, Qt::Key_F12);
        EXPECT_EQ(messages.port.shown.size(), 1) << "no question for a few rows";
        const int stock = f->DBGrid_Code->columnOfField("mRemain_Num");
        EXPECT_TRUE(f->DBGrid_Code->column(stock).visible);
        f->btnCancel->click();
    });
    goodsPopup();
    // The stock shown is written back to the cache; there are no stock rows for these goods, so it
    // becomes 0, while G0010, which was not listed, keeps its 9.
    EXPECT_EQ(cached("G0001"), "0") << "the stock shown is cached";
    EXPECT_EQ(cached("G0010"), "9") << "not listed";
}

// PopCodeDefaultPos=S in the workstation file makes the own-number box start checked and focused;
// unchecking it writes C both to TSysPara and back to the file.
TEST_F(PopCodeFixture, TheOwnNumberDefaultIsReadAndWrittenPerWorkstation) {
    addGoods(3);
    ws.write("APara.ini", "[LocalPara]\r\nPopCodeDefaultPos=S\r\n");
    TSysPara.SelfDef = "Y";
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_TRUE(f->cbSelfDef_No->isChecked());
        EXPECT_EQ(f->focusWidget(), f->eSelfDef_No);
        f->cbSelfDef_No->setChecked(false);
        f->btnCancel->click();
    });
    goodsPopup();
    EXPECT_EQ(TSysPara.PopCodeDefaultPos, "C");
    EXPECT_TRUE(ws.read("APara.ini").contains("PopCodeDefaultPos=C"));
}

// With AutoPriorMate on, the popup opens on the last goods picked even though G1234 lies far past
// the first 500 rows read; the pick after moving Down then becomes the new crLastGoodsID.
TEST_F(PopCodeFixture, AGoodsPopupMovesToTheGoodsPickedLastBeyondTheFirstPage) {
    addGoods(2000);
    TSysPara.AutoPriorMate = "Y";
    TCodeResult.crLastGoodsID = "G1234";
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_EQ(focusedGoods(f), "G1234");
        QTest::keyClick(f->DBGrid_Code, Qt::Key_Down);
        f->btnOK->click();
    });
    EXPECT_TRUE(goodsPopup());
    EXPECT_EQ(TCodeResult.crLastGoodsID, "G1235");
}

// Checks paging: 500 rows are read at first, while the total and the status line still show all
// 2000.
TEST_F(PopCodeFixture, ALongListIsReadInPagesWithNothingOpenOnTheDatabaseMeanwhile) {
    addGoods(2000);
    // The id of the application's own attachment, taken before the popup opens, so the monitoring
    // query below can count its open transactions.
    const QString attachment = TMVars::QueryScalarText("select current_connection from rdb$database");
    whenModal<TPopCode_F>([&](TPopCode_F* f) {
        EXPECT_EQ(f->Query->recordCount(), 500);
        EXPECT_EQ(f->totalCount(), 2000);
        EXPECT_EQ(f->StatusPanel0->text(), "记录数：2000");

        // Another workstation changes a listed row while the popup waits.
        {
            // The connection and its query live inside the inner braces so both are gone before
            // removeDatabase; Qt warns when a connection name is removed while a query on it still
            // exists.
            QSqlDatabase other = QSqlDatabase::cloneDatabase(database.copy.connection(), "other");
            ASSERT_TRUE(other.open());
            QSqlQuery update(other);
            EXPECT_TRUE(update.exec("update aMaterial set Material_Name='改名' where Material_ID='G0002'"))
                << update.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("other");
        // No transaction of the application's attachment may be open while the popup waits, which
        // is also why the other connection's update above does not block.
        EXPECT_EQ(
            committedText("select count(*) from mon$transactions where mon$attachment_id=" + attachment),
            "0");

        // PageDown is pressed until a second page arrives; the cap of 500 presses stops the loop
        // if one never does.
        for (int i = 0; i < 500 && f->Query->recordCount() == 500; ++i)
            QTest::keyClick(f->DBGrid_Code, Qt::Key_PageDown);
        EXPECT_EQ(f->Query->recordCount(), 1000) << "scrolling near the end reads one page on";
        // The second page is read while the cursor is still inside the first 500 rows, before the
        // end of the first page is reached.
        EXPECT_GT(f->DBGrid_Code->focusedRecord(), 400);
        EXPECT_LT(f->DBGrid_Code->focusedRecord(), 500);

        QTest::keyClicks(f->Edit_Code, "G1999");
        letSearchRun();
        EXPECT_EQ(focusedGoods(f), "G1999") << "a locate reads on to find it";
        // Home and then End make the list read every remaining page, leaving 2000 rows and focus
        // on G2000.
        QTest::keyClick(f->DBGrid_Code, Qt::Key_Home);
        QTest::keyClick(f->DBGrid_Code, Qt::Key_End);
        EXPECT_EQ(f->Query->recordCount(), 2000);
        EXPECT_EQ(focusedGoods(f), "G2000");
        EXPECT_EQ(f->StatusPanel0->text(), "记录数：2000");
        f->btnCancel->click();
    });
    ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
}

// Another workstation adds a goods item in front of the rows read, then
// removes one of them, while the list is read on: every goods item read is
// listed once, in order, and none after them is left out.
TEST_F(PopCodeFixture, ALongListReadOnWhileAnotherWorkstationWritesListsEveryItemOnce) {
    // 1000 goods, so the first 500 are read when the popup opens and the rest are read by the two
    // OnNeedRows calls.
    addGoods(1000);
    // Each write goes through a fresh second connection that is closed and removed again, as in
    // the paging test above.
    const auto otherWrites = [this](const QString& sql) {
        {
            QSqlDatabase other = QSqlDatabase::cloneDatabase(database.copy.connection(), "other");
            ASSERT_TRUE(other.open());
            QSqlQuery statement(other);
            EXPECT_TRUE(statement.exec(sql)) << statement.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase("other");
    };
    whenModal<TPopCode_F>([&](TPopCode_F* f) {
        ASSERT_EQ(f->Query->recordCount(), 500);
        // G0000 sorts before every row already read; it must not show up, and the list must not
        // shift by a row because of it.
        otherWrites("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) "
                    "values ('G0000', 'new', 'Y', '-')");
        f->DBGrid_Code->OnNeedRows(false);
        // G0001 was already read, so deleting it must neither drop it from the list nor make the
        // next page skip or repeat a row.
        otherWrites("delete from aMaterial where Material_ID='G0001'");
        f->DBGrid_Code->OnNeedRows(true);
        QStringList listed;
        for (int row = 0; row < f->Query->recordCount(); ++row)
            listed << popupCell(f, row, "Material_ID");
        // Expected is exactly G0001 to G1000 in order, each once.
        QStringList expected;
        for (int i = 1; i <= 1000; ++i)
            expected << QString("G%1").arg(i, 4, 10, QChar('0'));
        EXPECT_EQ(listed, expected);
        f->btnCancel->click();
    });
    ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
}

// 1200 goods, so only the first page is read when Ctrl+E exports; the file must still hold all
// 1200 rows.
TEST_F(PopCodeFixture, TheExportWritesEveryRowNotOnlyThoseRead) {
    addGoods(1200);
    ScriptedFileDialogsScope dialogs;
    const QString path = ws.path("goods.xlsx");
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        f->DBGrid_Code->setFocus();
        QTest::keyClick(f->DBGrid_Code, Qt::Key_E, Qt::ControlModifier);
        f->btnCancel->click();
    });
    ShowListPopup(popupPlainSql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    // The suggested file name is the first column's caption followed by 列表.
    EXPECT_EQ(dialogs.port.asked[0].fileName, "商品编号列表");
    const auto sheet = office::readFirstSheet(path);
    ASSERT_TRUE(sheet);
    // The data starts on sheet row 5, so rows 5 to 1204 hold G0001 to G1200 and the record count
    // line sits on row 1206.
    EXPECT_EQ(sheet->text(5, 1), "G0001");
    EXPECT_EQ(sheet->text(1204, 1), "G1200");
    EXPECT_EQ(sheet->text(1206, 2), "记录数：1200 ");
}

} // namespace

namespace {

// Three history rows: C1 in 2005 and 2006, and C2 in 2006.
class PopCodeHistoryFixture : public PopCodeFixture {
  protected:
    PopCodeHistoryFixture() {
        database.exec("create table tHis (PerOut_Date date, Client_ID2 varchar(10), Amt integer)");
        database.exec("insert into tHis values ('2005-03-01', 'C1', 1)");
        database.exec("insert into tHis values ('2006-01-02', 'C1', 2)");
        database.exec("insert into tHis values ('2006-01-05', 'C2', 3)");
    }
    // Opens the history as a browse list titled 销售历史; crTable picks which history controls the
    // popup shows.
    bool browse(const QString& crTable, const QString& sql) {
        TCodeResult.crTable = crTable;
        TCodeResult.crFields[0] = "*";
        TCodeResult.crFields[1] = "销售历史";
        return ShowListPopup(sql, {"PerOut_Date", "Client_ID2", "Amt"}, {"日期", "客户", "金额"}, 3, 1, {});
    }
};

} // namespace

TEST_F(PopCodeHistoryFixture, ShowAllLiftsTheClientAndTheYearBoxKeepsOneYear) {
    // The login date sets the year box's default, 2006 here.
    TMVars::SetLoginDate(QDate(2006, 1, 20));
    // For SellPriceHis, the client filter in the statement gives 2 rows; 显示所有 lifts it to show all
    // 3, and unchecking restores the filter.
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_TRUE(f->cbViewAll->isVisible());
        EXPECT_FALSE(f->cbYear->isVisible());
        EXPECT_EQ(f->totalCount(), 2);
        f->cbViewAll->setChecked(true);
        EXPECT_EQ(f->totalCount(), 3);
        f->cbViewAll->setChecked(false);
        EXPECT_EQ(f->totalCount(), 2);
        f->btnCancel->click();
    });
    browse("SellPriceHis", "select * from tHis where 1=1 and Client_ID2='C1' order by PerOut_Date");

    // For ClientHis, the year box starts disabled at the login year. Checking it keeps C1's 2006
    // row (Amt 2), switching to 2005 keeps Amt 1, and unchecking restores both rows.
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        EXPECT_FALSE(f->cbViewAll->isVisible());
        EXPECT_TRUE(f->Edit_Code->isVisible());
        EXPECT_EQ(f->eYear->value(), 2006);
        EXPECT_FALSE(f->eYear->isEnabled());
        f->cbYear->setChecked(true);
        EXPECT_TRUE(f->eYear->isEnabled());
        EXPECT_EQ(f->totalCount(), 1);
        EXPECT_EQ(popupCell(f, 0, "Amt"), "2");
        f->eYear->setValue(2005);
        EXPECT_EQ(popupCell(f, 0, "Amt"), "1");
        f->cbYear->setChecked(false);
        EXPECT_EQ(f->totalCount(), 2);
        f->btnCancel->click();
    });
    browse("ClientHis", "select * from tHis where 1=1 and Client_ID2='C1' order by PerOut_Date");
}

// The Maintain hook receives the mode ('E' for Modify, 'A' for Add) and inserts a row each time,
// so the list must be reread after each call.
TEST_F(PopCodeFixture, MaintenanceReopensTheListOnTheRowItStartedFrom) {
    addGoods(5);
    QString modes;
    TPopCode_F::Maintain = [&](TPopCode_F&, QChar mode) {
        modes += mode;
        database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) "
                      "values ('G0000" +
                      QString(mode) + "', 'new', 'Y', '-')");
    };
    whenModal<TPopCode_F>([](TPopCode_F* f) {
        // Two presses of Down put focus on G0003; after modifying and after adding, the reread
        // list must come back to that row, not to the new one.
        QTest::keyClick(f->DBGrid_Code, Qt::Key_Down);
        QTest::keyClick(f->DBGrid_Code, Qt::Key_Down);
        f->btnModify->click();
        EXPECT_EQ(f->totalCount(), 6);
        EXPECT_EQ(focusedGoods(f), "G0003");
        f->btnAdd->click();
        EXPECT_EQ(focusedGoods(f), "G0003");
        f->btnCancel->click();
    });
    goodsPopup();
    EXPECT_EQ(modes, "EA");

    whenModal<TPopCode_F>([](TPopCode_F* f) {
        // With no rows, Modify and Delete are disabled, so the click on Delete must not reach the
        // hook.
        EXPECT_FALSE(f->btnModify->isEnabled());
        EXPECT_FALSE(f->btnDel->isEnabled());
        f->btnDel->click();
        f->btnCancel->click();
    });
    TCodeResult.crTable = "aMaterial";
    // Replacing the Use_Flag filter with 1=0 gives the same goods popup with no rows.
    ShowCodePopup(QString(popupGoodsSql).replace("Use_Flag='Y'", "1=0"), popupGoodsFields, popupGoodsCaptions,
                  5, 1, {});
    EXPECT_EQ(modes, "EA") << "nothing to modify or delete";
}

// A list popup is 399 pixels high unless its statement mentions sOperator, which makes it 300; in
// both cases the width leaves at least 15 pixels to the right of Cancel.
TEST_F(PopCodeFixture, AListPopupIsShorterForOperatorLists) {
    addGoods(2);
    struct Case {
        QString sql;
        int height;
    };
    const Case cases[] = {
        {popupPlainSql, 399},
        {"select Material_ID,Material_Name from aMaterial where Use_Flag='Y' and Material_ID<>'sOperator'",
         300},
    };
    for (const Case& c : cases) {
        whenModal<TPopCode_F>([&](TPopCode_F* f) {
            EXPECT_EQ(f->height(), c.height) << c.sql.toStdString();
            EXPECT_GE(f->width(), f->btnCancel->x() + f->btnCancel->width() + 15);
            f->btnCancel->click();
        });
        ShowListPopup(c.sql, popupGoodsFields, popupGoodsCaptions, 2, 1, {});
    }
}

namespace {

// A goods item sold from two stores of unit 01 on bills B1 to B3.
class PopCodeStockOutFixture : public PopCodeFixture {
  protected:
    // Sets the company unit to 01 and turns on the operator's P1 and P2 before the goods item, the
    // two stores and the three bills are inserted.
    PopCodeStockOutFixture() {
        TDBVar::state().CurComUnit_ID = "01";
        TsOperator.P1 = TsOperator.P2 = true;
        database.exec("insert into aMaterial(Material_ID,Material_Name,MidType_ID,Use_Flag) "
                      "values('G1','阿莫西林','-','Y')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一库')");
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',2,'二库')");
        // Each entry gives Order_ID, OutBase_No, store, quantity and unit price: store 1 has 2×10
        // + 1×12 = 32 on quantity 3, and store 2 has 3×11 = 33 on quantity 3.
        const char* rows[] = {"1,'B1','1',2,10", "2,'B2','1',1,12", "3,'B3','2',3,11"};
        for (const char* row : rows)
            database.exec(QString("insert into aOutMemo(Order_ID,OutBase_No,OStorePos_ID,PerOut_Num,"
                                  "Out_UnitPrice,ComUnit_ID,Material_ID,RowNo,PerOut_Date) values(") +
                          row + ",'01','G1',1,'2006-01-05')");
    }
    // The operator record is a global, so its rights are reset for the tests that follow.
    ~PopCodeStockOutFixture() override { TsOperator = TsOperatorRecord{}; }
};

} // namespace

// The stock-out history of one store: its rows and totals, the totals per
// store of that store and, with "显示所有", of every store; F4 opens the
// row's bill.
TEST_F(PopCodeStockOutFixture, AStockOutHistoryTotalsByStoreAndOpensTheRowsBill) {
    QStringList opened;
    // Every bill number passed to the binding is recorded, so the test can check that exactly one
    // bill, the focused one, was opened.
    bindings().openStockOutBill = [&opened](const QString& billNo) { opened << billNo; };
    QString focusedBill;
    whenModal<TPopCode_F>([&focusedBill](TPopCode_F* f) {
        EXPECT_EQ(f->windowTitle(), "G1 阿莫西林 出库历史");
        // Only store 1's bills B1 and B2 are listed, so the per-store summary first shows 一库 with
        // quantity 3 and amount 32.00 and a total equal to it.
        EXPECT_EQ(f->totalCount(), 2);
        EXPECT_TRUE(f->NStoreSum->isVisible());
        f->NStoreSum->trigger();
        EXPECT_TRUE(f->pGroupSum->isVisibleTo(f));
        EXPECT_EQ(f->eGroupSum->toPlainText(),
                  "一库   数量：3   金额：32.00\n\n总    计   数量：3   金额：32.00");
        // With 显示所有 all three bills are listed, and the per-store summary then adds 二库 with
        // quantity 3 and amount 33.00.
        f->cbViewAll->setChecked(true);
        EXPECT_EQ(f->totalCount(), 3);
        f->NStoreSum->trigger();
        EXPECT_TRUE(f->eGroupSum->toPlainText().startsWith(
            "一库   数量：3   金额：32.00\n二库   数量：3   金额：33.00\n"))
            << f->eGroupSum->toPlainText().toStdString();
        // The focused row's bill number is read before NViewSour opens a bill, so the check after
        // the popup closes compares against the row that was really focused.
        f->DBGrid_Code->setFocusedRow(1);
        focusedBill = popupCell(f, f->DBGrid_Code->focusedRecord(), "OutBase_No");
        f->NViewSour->trigger();
        f->btnCancel->click();
    });
    TDBVar::ShowGoodsStockOutHistory("G1", "阿莫西林", "1");
    EXPECT_EQ(opened, QStringList{focusedBill});
    EXPECT_FALSE(focusedBill.isEmpty());
}
