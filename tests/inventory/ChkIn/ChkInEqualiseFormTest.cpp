// The stocktaking sheet around an equalisation, on a real database: who may
// equalise, the questions of a whole sheet and of one row, a stored sheet's
// book that moved, the books read again, and the loss report opened from
// the sheet.

#include "inventory/ChkIn/ChkIn.h"

#include "../../documents/StandInForm.h"
#include "ChkInFormFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "shell/Menu/MainMenu.h"
#include "shell/rights/Rights.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using F = TChkIn_F;

const QString noRight = QStringLiteral("权限不够，请与超级管理员联系！");

class ChkInEqualiseForm : public ChkInForm {
  public:
    ChkInEqualiseForm() { form->eStorePos_ID->setText("1"); }

    // 龙井 counted 9 of 11, 碧螺春 counted 8 of 8, and a row typed without
    // a name yet.
    void loadSheet() {
        loadRows({{"01010001", "龙井", "250g", "盒", "11", "9", "10"},
                  {"01010002", "碧螺春", "100g", "盒", "8", "8", "20"},
                  {"01010003", "", "", "", "4", "4", "8"}});
    }
    // Every box shown so far as "kind text", the list emptied.
    QStringList boxes() {
        QStringList shown;
        for (const auto& box : messages().shown)
            shown << box.kind + " " + box.text;
        messages().shown.clear();
        return shown;
    }
    // The operator OP of group G1, rights as the login binds them.
    void operatorOfGroup(const QString& operatorId, const QStringList& granted) {
        bindings().rightCheck = shell::checkOperatorRight;
        TsOperator.Operator_ID = operatorId;
        TsOperator.Group_ID = "G1";
        database.exec("delete from sGroupPower where Group_ID='G1'");
        for (const QString& code : granted)
            database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('G1', " + db::quote(code) +
                          ")");
    }
    // Another bill sells from a lot after the sheet was read.
    void sellFromLot(int listNo, int quantity) {
        database.exec("update aAuditor set Out_Num=Out_Num+" + QString::number(quantity) +
                      " where List_No=" + QString::number(listNo));
    }
    QStringList column(int col) const {
        QStringList cells;
        for (int row = 1; row < form->StringGrid1->rowCount(); ++row)
            cells << cell(col, row);
        return cells;
    }
};

TEST_F(ChkInEqualiseForm, OnlyAnOperatorWithoutWKMayEqualise) {
    const struct {
        const char* name;
        const char* operatorId;
        QStringList granted;
        bool buttonShown;
        bool may;
    } cases[] = {
        {"no restriction", "OP", {}, true, true},
        {"WK held", "OP", {"WK"}, true, false},
        {"the super administrator", "ADMIN", {"WK"}, true, true},
        {"the button hidden", "OP", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        operatorOfGroup(c.operatorId, c.granted);
        form->btnAutoEqua->setVisible(c.buttonShown);
        if (c.buttonShown && !c.may)
            messages().answer(ui::AnswerOk);
        EXPECT_EQ(form->MayEqualise(), c.may);
        EXPECT_EQ(boxes(), c.buttonShown && !c.may ? QStringList{"Warning " + noRight} : QStringList());
    }
}

// The whole sheet asks its two questions, and with a count of 0 two more
// between and after them; any No stops at once.
TEST_F(ChkInEqualiseForm, TheWholeSheetsQuestions) {
    const QString first =
        "WarningYesNo 严重警告！！！所有行的库存都将被找平，强烈建议逐行检查盘点数量输入是否准确？\r\n"
        "如果盘点数量没有输入或输入不准确，将会使本期库存数产生难以修复的错误，\r\n"
        "找平时请选择最新的盘点单进行找平，用旧的盘点单进行找平会使本期库存数产生严重错误，\r\n"
        "提示：找平就是使软件里的最新库存数＝您录入的盘点数量，盘点数量就是商品的实盘数量，\r\n继续吗？";
    const QString clearAll = "WarningYesNo 盘点总数为0，确实将当前所有行的库存都清0吗？";
    const QString sure = "WarningYesNo 您确定每一行的盘点数量都准确无误吗？\r\n"
                         "本期库存数小于盘点数量时自动生成 [入库单]\r\n"
                         "本期库存数大于盘点数量时自动生成 [采购退货单]";
    const QString forgotten = "WarningYesNo 严重警告！！！盘点总数为0(可能是您忘了录入盘点数量)\r\n"
                              "所有行的本期库存数都将被置为0，请仔细核对，继续吗？";
    const int yes = ui::AnswerYes, no = ui::AnswerNo;
    const struct {
        const char* name;
        QStringList counts;
        QList<int> answers;
        bool confirmed;
        QStringList asked;
    } cases[] = {
        {"counted, both Yes", {"9", "8"}, {yes, yes}, true, {first, sure}},
        {"counted, No first", {"9", "8"}, {no}, false, {first}},
        {"counted, No second", {"9", "8"}, {yes, no}, false, {first, sure}},
        {"nothing counted, all Yes",
         {"", "0"},
         {yes, yes, yes, yes},
         true,
         {first, clearAll, sure, forgotten}},
        {"nothing counted, No to clearing", {"", "0"}, {yes, no}, false, {first, clearAll}},
        {"nothing counted, No at the last",
         {"0", "0"},
         {yes, yes, yes, no},
         false,
         {first, clearAll, sure, forgotten}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadRows({{"01010001", "龙井", "", "", "11", c.counts[0]},
                  {"01010002", "碧螺春", "", "", "8", c.counts[1]}});
        for (int answer : c.answers)
            messages().answer(answer);
        EXPECT_EQ(form->ConfirmSheetEqualise(), c.confirmed);
        EXPECT_EQ(boxes(), c.asked);
    }
}

// One row: the warning, then the question that names what will be written;
// a difference of 0 writes nothing and asks nothing.
TEST_F(ChkInEqualiseForm, TheCurrentRowsQuestions) {
    const QString warning =
        "WarningYesNo 严重警告！！！当前行的库存将被找平，强烈建议检查当前行的盘点数量输入是否准确？\r\n"
        "如果盘点数量没有输入或输入不准确，将会使本期库存数产生难以修复的错误，\r\n"
        "提示：找平就是使软件里的最新库存数＝您录入的盘点数量，盘点数量就是商品的实盘数量，\r\n继续吗？";
    const QString surplus = "WarningYesNo 当前行的本期库存数小于盘点数量，要自动生成 [入库单] 找平库存吗？";
    const QString shortage =
        "WarningYesNo 当前行的本期库存数大于盘点数量，要自动生成 [采购退货单] 找平库存吗？";
    const int yes = ui::AnswerYes, no = ui::AnswerNo;
    const struct {
        double difference;
        QList<int> answers;
        bool confirmed;
        QStringList asked;
    } cases[] = {
        {0, {}, true, {}},
        {-3, {yes, yes}, true, {warning, surplus}},
        {0.5, {yes, yes}, true, {warning, shortage}},
        {2, {yes, no}, false, {warning, shortage}},
        {-3, {no}, false, {warning}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difference);
        for (int answer : c.answers)
            messages().answer(answer);
        EXPECT_EQ(form->ConfirmRowEqualise(c.difference), c.confirmed);
        EXPECT_EQ(boxes(), c.asked);
    }
}

// A stored sheet's row whose goods were sold since its book was read takes
// the new book and the mark, and the cursor goes to its count; a book that
// reads the same in the quantity format, or a new sheet, is left alone.
TEST_F(ChkInEqualiseForm, AStoredSheetsMovedBookIsMarked) {
    loadRows({{"01010001", "龙井", "", "", "11.00", "9"}, {"01010002", "碧螺春", "", "", "8", "8"}});
    sellFromLot(3, 3);
    form->StringGrid1->moveCurrent(F::colMaterial_ID, 1);
    form->EditMode = QChar('A');
    EXPECT_FALSE(form->CheckBookChanged(2));
    form->EditMode = QChar('E');
    EXPECT_FALSE(form->CheckBookChanged(1));
    EXPECT_EQ(boxes(), QStringList());
    EXPECT_EQ(column(F::colRemain_Num), QStringList({"11.00", "8"}));

    messages().answer(ui::AnswerOk);
    EXPECT_TRUE(form->CheckBookChanged(2));
    EXPECT_EQ(boxes(), QStringList({"Warning 01010002 碧螺春 最新库存为5，请审核无误后再重新找平"}));
    EXPECT_EQ(column(F::colRemain_Num), QStringList({"11.00", "5"}));
    EXPECT_EQ(column(F::colNo), QStringList({"1", "2●"}));
    EXPECT_EQ(form->StringGrid1->row(), 2);
    EXPECT_EQ(form->StringGrid1->col(), F::colChk_Num);
    // Marked, the row now holds the stock: no second warning.
    EXPECT_FALSE(form->CheckBookChanged(2));
}

// With batches listed the book is the row's batch: lot B1 holds 6 of
// 龙井's 11.
TEST_F(ChkInEqualiseForm, WithBatchesTheBookIsTheBatchs) {
    TSysPara.ListByBatNo = "Y";
    loadRows({{"01010001", "龙井", "", "", "6", "6"}, {"01010001", "龙井", "", "", "11", "11"}});
    form->StringGrid1->setCell(F::colBatch_No, 1, "B1");
    form->StringGrid1->setCell(F::colBatch_No, 2, "B2");
    form->EditMode = QChar('E');
    EXPECT_FALSE(form->CheckBookChanged(1));
    messages().answer(ui::AnswerOk);
    EXPECT_TRUE(form->CheckBookChanged(2));
    EXPECT_EQ(boxes(), QStringList({"Warning 01010001 龙井 最新库存为5，请审核无误后再重新找平"}));

    // Read again within a run that shows its own progress: the bar is the run's.
    sellFromLot(1, 2);
    form->ProgressBar1->show();
    form->ProgressBar1->setValue(40);
    form->RereadBooks(false);
    EXPECT_EQ(column(F::colRemain_Num), QStringList({"4", "5"}));
    EXPECT_FALSE(form->ProgressBar1->isHidden());
    EXPECT_EQ(form->ProgressBar1->value(), 40);
}

// Every row with goods reads its book again; a row without a name keeps
// its own; the differences stay until the next edit; the progress bar runs
// to the end and is hidden.
TEST_F(ChkInEqualiseForm, TheBooksAreReadAgain) {
    loadSheet();
    sellFromLot(1, 1);
    sellFromLot(3, 8);
    QList<int> progress;
    QObject::connect(form->ProgressBar1, &QProgressBar::valueChanged,
                     [&progress](int value) { progress << value; });
    form->RereadBooks(true);
    EXPECT_EQ(column(F::colRemain_Num), QStringList({"10", "0", "4"}));
    EXPECT_EQ(column(F::colOdd_Num), QStringList({"-2", "0", ""}));
    EXPECT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.value(0), 10);
    EXPECT_EQ(progress.last(), 100);
    EXPECT_TRUE(form->ProgressBar1->isHidden());
}

// A row equalised on its own has moved stock: the sheet cannot be given up
// unsaved, even when the clerk confirms he wants to.
TEST_F(ChkInEqualiseForm, ARowEqualisedOnItsOwnKeepsTheSheetUntilSaved) {
    startSingle();
    form->FRowEqualised = true;
    messages().answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnCancel->click();
    EXPECT_EQ(boxes(), QStringList({"YesNo 确实要放弃当前录入的数据吗？",
                                    "Info 自动找平过某一行时，必须保存整个盘点单，否则数据会不一致"}));
    EXPECT_EQ(form->EditMode, QChar('A'));
    EXPECT_TRUE(form->btnOK->isEnabled());
}

class ChkInMateBad : public ChkInEqualiseForm {
  public:
    ChkInMateBad() {
        StandInForm::whileShown() = [this](StandInForm& report) {
            const auto hidden = [&report](const char* name) {
                return report.findChild<QWidget*>(QLatin1String(name))->isHidden();
            };
            seen = report.calls;
            seen << "title " + report.windowTitle() << "bill type " + report.OutBillType
                 << "client type " + report.findChild<QLineEdit*>("eClientType_ID")->text();
            for (const char* name : {"lRetireHint", "btnBill", "btnQry"})
                if (hidden(name))
                    seen << QString("hidden ") + name;
            seen << (TDBVar::BillSaved ? "saved before" : "not saved before");
            if (whileReportShown)
                whileReportShown();
        };
    }
    ~ChkInMateBad() override { StandInForm::whileShown() = nullptr; }

    // The stand-in outbound form, noting the outbound kind it was built under.
    void registerReport() {
        bindings().forms.add({"TOutMemo_F"}, [this] {
            kindAtCreation = TDBVar::openKinds().OutKind;
            return std::make_unique<StandInForm>("TOutMemo_F");
        });
    }

    QStringList seen;
    QChar kindAtCreation;
    std::function<void()> whileReportShown;
};

// The report is set up in its loss-report face, in order, under kind 'B';
// once it closes the sheet's caption is the function again.
TEST_F(ChkInMateBad, TheReportOpensInItsLossReportFace) {
    registerReport();
    loadSheet();
    form->setWindowTitle("库存盘点");
    TDBVar::openKinds().OutKind = QChar('N');
    TDBVar::BillSaved = true;
    form->btnMateBad->click();
    EXPECT_EQ(kindAtCreation, QChar('B'));
    EXPECT_EQ(seen, QStringList({"SetOutGrid", "btnAdd", "SetMateBadFace", "ShowPaperMenus", "title 商品报损",
                                 "bill type 3", "client type 00", "hidden lRetireHint", "hidden btnBill",
                                 "hidden btnQry", "not saved before"}));
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "库存盘点");
}

// Only a saved report moves stock, and only a sheet being counted reads its
// books again; the differences wait for the next edit.
TEST_F(ChkInMateBad, ASavedReportRereadsTheBooks) {
    registerReport();
    const struct {
        const char* name;
        bool saved;
        bool gridEnabled;
        QStringList books;
    } cases[] = {
        {"saved", true, true, {"10", "5", "4"}},
        {"not saved", false, true, {"11", "8", "4"}},
        {"saved, the grid disabled", true, false, {"11", "8", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("update aAuditor set Out_Num=4 where List_No=1");
        database.exec("update aAuditor set Out_Num=0 where List_No=3");
        loadSheet();
        form->StringGrid1->setEnabled(c.gridEnabled);
        whileReportShown = [this, &c] {
            sellFromLot(1, 1);
            sellFromLot(3, 3);
            TDBVar::BillSaved = c.saved;
        };
        form->btnMateBadClick();
        EXPECT_EQ(column(F::colRemain_Num), c.books);
        EXPECT_EQ(column(F::colOdd_Num), QStringList({"-2", "0", ""}));
    }
}

TEST_F(ChkInMateBad, WithoutX9OrTheOutboundFormNothingOpens) {
    registerReport();
    loadSheet();
    operatorOfGroup("OP", {});
    messages().answer(ui::AnswerOk);
    form->btnMateBadClick();
    EXPECT_EQ(boxes(), QStringList({"Info " + noRight}));
    EXPECT_TRUE(kindAtCreation.isNull());

    resetBindings();
    messages().answer(ui::AnswerOk);
    form->btnMateBadClick();
    EXPECT_EQ(boxes(), QStringList({"Info 此功能尚未安装"}));
    EXPECT_EQ(seen, QStringList());
}

} // namespace
