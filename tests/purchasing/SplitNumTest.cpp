// The pack-split dialog: its conversions as typed, the stock-in form's
// command that writes the pieces into the line, and the outbound mode a
// caller reaches by class name.

#include "purchasing/SplitNum/SplitNum.h"

#include "../shell/PickDialogs/WhenModal.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/Register.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace inmemo;

namespace {

// Clears the edit first so the new text replaces the old instead of being appended, then types it
// key by key so the dialog reacts as it would to typed input, which setText would not show.
void retype(QLineEdit* edit, const QString& text) {
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

TEST(SplitNum, ConvertsAsTypedInBothModes) {
    const struct {
        const char* name;
        const char* mode;
        const char* quantity;
        const char* factor;
        const char* laterFactor; // typed after the quantity, when set
        bool zeroNumToNull;
        const char* result;
    } cases[] = {
        {"boxes into pieces", "I", "3", "10", nullptr, false, "30"},
        {"half boxes into pieces", "I", "2.5", "4", nullptr, false, "10"},
        {"pieces into a fraction of a box", "O", "6", "10", nullptr, false, "0.6"},
        {"zero stays 0", "I", "0", "10", nullptr, false, "0"},
        {"zero shows blank under ZeroNumToNull", "I", "0", "10", nullptr, true, ""},
        {"a changed factor recomputes at once", "I", "3", "10", "5", false, "15"},
        {"a factor of 0 keeps the result", "I", "3", "10", "0", false, "30"},
        {"a blank factor keeps the result", "O", "6", "10", "", false, "0.6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.ZeroNumToNull = c.zeroNumToNull ? "Y" : "N";
        TSplitNum_F form;
        form.setProperty("SplitMode", QString(c.mode));
        // The factor is set without key events and the quantity is then typed, so the result comes
        // from the typed quantity.
        form.ePack_Num->setText(c.factor);
        QTest::keyClicks(form.eNum1, c.quantity);
        if (c.laterFactor)
            retype(form.ePack_Num, c.laterFactor);
        EXPECT_EQ(form.eNum2->text(), c.result);
    }
    TSysPara = TSysParaRecord();
}

// Invalid keys are dropped: "a1.2.5x-" keeps only 1, the first dot, 2 and 5, giving "1.25", and
// "1o0" gives "10". Return moves focus from the quantity to the factor and then to the result
// without closing the dialog.
TEST(SplitNum, OnlyNumbersEnterAndEnterMovesOn) {
    TSplitNum_F form;
    // The form is shown so that setFocus and the focus moves checked below take effect.
    form.show();
    form.eNum1->setFocus();
    QTest::keyClicks(form.eNum1, "a1.2.5x-");
    QTest::keyClicks(form.ePack_Num, "1o0");
    EXPECT_EQ(form.eNum1->text(), "1.25");
    EXPECT_EQ(form.ePack_Num->text(), "10");
    QTest::keyClick(form.eNum1, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.ePack_Num);
    QTest::keyClick(form.ePack_Num, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.eNum2);
    EXPECT_EQ(form.ePack_Num->text(), "10");
    EXPECT_TRUE(form.isVisible());
}

// The outbound form knows the dialog only by its registered class name, its
// properties and its component names.
TEST(SplitNum, TheOutboundModeThroughTheRegistry) {
    // Registering makes "TSplitNum_F" creatable by class name through bindings().forms, which is
    // all the outbound caller relies on.
    registerPurchasing();
    const std::unique_ptr<ui::Form> form = bindings().forms.create("TSplitNum_F");
    ASSERT_TRUE(form);
    // SplitOK stays false until OK confirms the split.
    EXPECT_FALSE(form->property("SplitOK").toBool());
    // Qt's setProperty returns true only for a declared property, so SplitMode is part of the
    // class's interface and not a dynamic property added here.
    EXPECT_TRUE(form->setProperty("SplitMode", "O"));
    for (const char* label : {"lUnit1", "lUnit2"})
        ASSERT_TRUE(form->findChild<QLabel*>(label)) << label;
    ASSERT_TRUE(form->findChild<QPlainTextEdit*>("eMemoHint"));
    form->findChild<QLineEdit*>("ePack_Num")->setText("10");
    form->show();
    QTest::keyClicks(form->findChild<QLineEdit*>("eNum1"), "6");
    // OK sets SplitOK, leaves the converted text (6 / 10 = 0.6 in mode O) in eNum2 and hides the
    // form.
    form->findChild<QPushButton*>("btnOK")->click();
    EXPECT_TRUE(form->property("SplitOK").toBool());
    EXPECT_EQ(form->findChild<QLineEdit*>("eNum2")->text(), "0.6");
    EXPECT_FALSE(form->isVisible());

    // The calling routine in the outbound mode: confirmed, then cancelled.
    const purchasing::PackSplitRequest request{"拆零数量转换", 'O',  "片 (小单位)",
                                               "盒 (中单位)",  "10", {"1、…", "2、…"}};
    // Collects, while the dialog is open, the title, the mode, both unit labels and the hint,
    // joined by "|".
    QString seen;
    whenModal<TSplitNum_F>([&seen](TSplitNum_F* dialog) {
        seen = dialog->windowTitle() + "|" + dialog->SplitMode + "|" + dialog->lUnit1->text() + "|" +
               dialog->lUnit2->text() + "|" + dialog->eMemoHint->toPlainText();
        QTest::keyClicks(dialog->eNum1, "6");
        dialog->btnOK->click();
    });
    // A confirmed outbound split returns eNum2's text, 6 pieces over a factor of 10 giving "0.6".
    EXPECT_EQ(purchasing::RunPackSplit(request), std::optional<QString>("0.6"));
    // The request's hint lines reach eMemoHint joined by a newline.
    EXPECT_EQ(seen, "拆零数量转换|O|片 (小单位)|盒 (中单位)|1、…\n2、…");
    // Escape after typing a quantity cancels, and RunPackSplit then returns nullopt, not a partial
    // result.
    whenModal<TSplitNum_F>([](TSplitNum_F* dialog) {
        QTest::keyClicks(dialog->eNum1, "6");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(purchasing::RunPackSplit(request), std::nullopt);
}

// With no form registered under the class name, RunPackSplit shows a single Info message and
// returns nullopt.
TEST(SplitNum, UnregisteredTheRoutineSaysSo) {
    ScriptedMessagesScope messages;
    // Queues an Ok answer for the message box the routine shows.
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(purchasing::RunPackSplit({"拆零数量转换", 'O', {}, {}, "10", {}}), std::nullopt);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Info");
}

namespace {

// Fixture for the stock-in form: default parameters, a fixed login date, every right granted and
// the purchasing forms registered. Goods G'1 has a pack of 10 with box and piece units; goods G2
// has a null pack number, an incomplete catalogue entry.
class StockInSplit : public ServicesFixture {
  protected:
    StockInSplit() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TDBVar::openKinds() = {};
        bindings().rightCheck = [](const QString&) { return true; };
        registerPurchasing();
        // The doubled quote stores the ID as G'1, so the command's lookup of the goods must quote
        // the ID correctly to find its pack number.
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, Pack_Num, Mid_Unit, Tiny_Unit) values "
            "('G''1', '阿莫西林', 10, '盒', '片')");
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, Pack_Num, Mid_Unit, Tiny_Unit) values "
            "('G2', '维C', null, '盒', '片')");
    }
    // Resets the global parameters and open kinds so no case's settings leak into later tests.
    ~StockInSplit() override {
        TSysPara = TSysParaRecord();
        TDBVar::openKinds() = {};
    }
};

// Which button the timer presses in the dialog; None means the dialog is not expected to open at
// all.
enum class Dialog { None, Ok, Cancel };

} // namespace

// Each case fills row 1 with 3 at a price of 2 (amount 6) and triggers NSplitNum. Confirmed with 3
// boxes typed and a pack of 10, the line becomes 30 pieces at 2, amount 60. A row unit of box is
// refused, and an incomplete catalogue asks first. With BreakToTiny off, nothing opens.
TEST_F(StockInSplit, TheCommandWritesThePiecesIntoTheLine) {
    const QString hint =
        "1、将中单位\"盒\"拆成小单位\"片\"入库，便于将来按\"片\"出库，按\"片\"计算库存和利润。\n"
        "2、同一商品要么入库拆零，要么出库拆零，不能出入库都拆零。"
        "入库拆零表示以小单位为计量单位进行核算，出库拆零表示以中单位为计量单位进行核算。";
    const struct {
        const char* name;
        const char* goods;
        const char* rowUnit;
        bool breakToTiny;
        int answer; // to the warning question, 0 when none is asked
        Dialog dialog;
        QStringList boxes;
        const char* quantity;
        const char* amount;
    } cases[] = {
        {"confirmed: pieces into the line at the same price",
         "G'1",
         "片",
         true,
         0,
         Dialog::Ok,
         {},
         "30",
         "60"},
        {"cancelled: the line stays", "G'1", "片", true, 0, Dialog::Cancel, {}, "3", "6"},
        {"goods counted in boxes are refused",
         "G'1",
         "盒",
         true,
         0,
         Dialog::None,
         {"以中单位为计量单位进行核算时，只能进行出库拆零！"},
         "3",
         "6"},
        {"an incomplete catalogue, not continued",
         "G2",
         "片",
         true,
         ui::AnswerNo,
         Dialog::None,
         {"商品字典里该商品的中单位、小单位、包装数量信息不完整，继续吗？"},
         "3",
         "6"},
        {"an incomplete catalogue, continued: the blank result goes in",
         "G2",
         "片",
         true,
         ui::AnswerYes,
         Dialog::Ok,
         {"商品字典里该商品的中单位、小单位、包装数量信息不完整，继续吗？"},
         "",
         "0"},
        {"hidden without splitting into pieces", "G'1", "片", false, 0, Dialog::None, {}, "3", "6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // BreakToTiny controls whether the command does anything; the last case turns it off and
        // expects no dialog and no message.
        TSysPara.BreakToTiny = c.breakToTiny ? "Y" : "N";
        TDBVar::openKinds().InKind = 'N';
        TInMemo_F form("InMemoNew_F");
        // Adds the line that becomes row 1, the row the command reads and writes.
        form.btnAdd->click();
        form.show();
        form.setCell(colMaterial_ID, 1, c.goods);
        form.setCell(colMaterial_Name, 1, "药");
        form.setCell(colMaterialUnit_Name, 1, c.rowUnit);
        form.setCell(colIn_Num, 1, "3");
        form.setCell(colUnit_Price, 1, "2");
        // Computes the starting amount, 3 × 2 = 6, so the unchanged cases can expect "6".
        form.CacuInSum();
        form.StringGrid1->setRow(1);
        // Queues the Yes or No answer to the warning question, or an Ok answer for an information
        // box; a case with neither queues nothing.
        if (c.answer)
            messages.port.answer(c.answer);
        else if (!c.boxes.isEmpty())
            messages.port.answer(ui::AnswerOk);
        QString opened;
        // Runs on the first pass of an event loop, normally the dialog's modal loop. If no split
        // dialog is active it returns and leaves opened empty.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TSplitNum_F*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            opened = dialog->windowTitle() + "|" + dialog->SplitMode + "|" + dialog->lUnit1->text() + "|" +
                     dialog->lUnit2->text() + "|" + dialog->ePack_Num->text();
            if (c.goods == QString("G'1")) {
                EXPECT_EQ(dialog->eMemoHint->toPlainText(), hint);
            }
            QTest::keyClicks(dialog->eNum1, "3");
            (c.dialog == Dialog::Ok ? dialog->btnOK : dialog->btnCancel)->click();
        });
        form.findChild<QAction*>("NSplitNum")->trigger();
        // When no dialog opened, the pending timer fires here and finds no modal widget, so it
        // cannot act on the next case.
        QCoreApplication::processEvents();
        // The dialog's factor shows the catalogue's pack number: 10 for G'1 and blank for G2's
        // null.
        const QString pack = c.goods == QString("G'1") ? "10" : "";
        EXPECT_EQ(opened, c.dialog == Dialog::None ? "" : "拆零入库|I|盒 (中单位)|片 (小单位)|" + pack);
        QStringList shown;
        for (const auto& box : messages.port.shown)
            shown << box.text;
        EXPECT_EQ(shown, c.boxes);
        // Clears the recorded boxes so the next case compares only its own messages.
        messages.port.shown.clear();
        EXPECT_EQ(form.cell(colIn_Num, 1), c.quantity);
        // The unit price stays 2 in every case; only the quantity and the amount change.
        EXPECT_EQ(form.cell(colUnit_Price, 1), "2");
        EXPECT_EQ(form.cell(colIn_Amt, 1), c.amount);
    }
}

// With ZQ_SHOT_DIR set, writes "pack-split.png" there (run under a real
// display).
TEST(SplitNum, Shots) {
    // The test is skipped unless a folder is given for the picture.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSplitNum_F form;
    form.setWindowTitle("拆零入库");
    form.SplitMode = "I";
    form.lUnit1->setText("盒 (中单位)");
    form.lUnit2->setText("片 (小单位)");
    form.ePack_Num->setText("10");
    form.eMemoHint->setPlainText(
        "1、将中单位\"盒\"拆成小单位\"片\"入库，便于将来按\"片\"出库，按\"片\"计算库存和利润。\n"
        "2、同一商品要么入库拆零，要么出库拆零，不能出入库都拆零。"
        "入库拆零表示以小单位为计量单位进行核算，出库拆零表示以中单位为计量单位进行核算。");
    form.show();
    QTest::keyClicks(form.eNum1, "3");
    // grab renders the form, including the typed quantity and the result it produced.
    EXPECT_TRUE(form.grab().save(folder + "/pack-split.png"));
}

// With ZQ_SHOT_DIR set, writes "pack-split-from-stock-in.png" there: the
// dialog while it runs over the stock-in form (run under a real display).
TEST_F(StockInSplit, ShotFromTheStockInForm) {
    // The test is skipped unless a folder is given for the picture.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TSysPara.BreakToTiny = "Y";
    TDBVar::openKinds().InKind = 'N';
    TInMemo_F form("InMemoNew_F");
    form.setWindowTitle("入库");
    form.resize(1024, 560);
    form.btnAdd->click();
    form.show();
    form.setCell(colMaterial_ID, 1, "G'1");
    form.setCell(colMaterial_Name, 1, "阿莫西林");
    form.setCell(colMaterialUnit_Name, 1, "片");
    form.setCell(colIn_Num, 1, "3");
    form.setCell(colUnit_Price, 1, "2");
    form.CacuInSum();
    // Selects the row the command splits.
    form.StringGrid1->setRow(1);
    bool shot = false;
    whenModal<TSplitNum_F>([&](TSplitNum_F* dialog) {
        QTest::keyClicks(dialog->eNum1, "3");
        // Lets the typed quantity and its result be drawn before the grab.
        QCoreApplication::processEvents();
        // Without a window manager the two windows are drawn one over the
        // other here, the dialog in the middle of the form.
        QPixmap screen = form.grab();
        const QPixmap over = dialog->grab();
        QPainter painter(&screen);
        // Centres the dialog's picture on the form's by offsetting it by half the difference in
        // width and height.
        painter.drawPixmap((screen.width() - over.width()) / 2, (screen.height() - over.height()) / 2, over);
        painter.end();
        shot = screen.save(folder + "/pack-split-from-stock-in.png");
        // Cancelling ends the modal run so trigger returns and the line is left as it was.
        dialog->btnCancel->click();
    });
    form.findChild<QAction*>("NSplitNum")->trigger();
    // Holds only if the callback ran while the dialog was open and the picture was saved.
    EXPECT_TRUE(shot);
}
