// The links of the stock-in and receipt forms to their papers on a real
// database: the paper picked in its query window (a stand-in, then the
// installed windows end to end), its open quantities loaded, the receipt's
// copy of an order, and the linked paper browsed.

#include "PaperFormFixture.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Form.h"
#include "purchasing/InMemo/InMemo.h"
#include "shell/Menu/MainMenu.h"
#include "support/StandInQuery.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace inmemo;
using paper::Role;

namespace {

// Shared by every test here: the StandInQuery factories registered in the fixture use this
// namespace-scope object directly, without capturing it, so each query window they build reads its
// pick from it and records what it showed into it.
StandInQueryRun run;

// With standIns true, both query form names are bound to StandInQuery factories. The database gets
// colour 0, an origin on every material and store 2 of unit 01, which the tests read back or
// expect not to be copied.
class PaperLinks : public PaperFormFixture {
  protected:
    explicit PaperLinks(bool standIns = true) {
        // Reset before anything else, so a pick or an InKind left by an earlier test cannot reach
        // this one.
        run = {};
        TDBVar::openKinds() = {};
        if (standIns)
            for (const char* name : {"TInDentQry_F", "TReceiptQry_F"})
                bindings().forms.add({name}, [] {
                    // A new StandInQuery is made at each construction and bound to run, with
                    // "btnGetInfor" as its hand-back button and "btnAutoIn" as an extra button
                    // whose visibility lands in run.buttonsShown.
                    return std::make_unique<StandInQuery>(run, "btnGetInfor", QStringList{"btnAutoIn"});
                });
        database.exec("insert into cColor (Color_ID, Color_Name) values (0, '原色')");
        // Every material gets an origin so that the receipt test can show Create_Addr is left
        // blank rather than copied.
        database.exec("update aMaterial set Create_Addr='杭州'");
        database.exec(
            "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 2, '分库')");
    }
    // TCodeResult and the Picked flag are global, so they are cleared here or the next test would
    // start with this one's pick.
    ~PaperLinks() override {
        TCodeResult = TCodeResultRecord{};
        TDBVar::state().Picked = false;
    }

    // A line of a paper: prefix "InDent" or "Receipt", ordered and received
    // quantities, tax rate and store; its state says whether anything was
    // received.
    void line(const QString& prefix, const QString& unit, const QString& number, int listNo, double in,
              double received, double tax, int store = 1) {
        // Any prefix other than "InDent" writes to aReceipt and its Receipt_State column; %2 fills
        // both the number column and the date column.
        const bool order = prefix == "InDent";
        // QString::arg fills the lowest unused placeholder: the four-string call takes %1 to %4,
        // then listNo becomes %5 (List_No, RowNo and the remark suffix), number %6, in %7,
        // received %8, tax %9, store %10 and the state %11, which is 'N' when nothing was received
        // and 'G' otherwise.
        database.exec(
            QString("insert into %1 (ComUnit_ID, List_No, %2_No, RowNo, Material_ID, In_Num, InI_Num, "
                    "Unit_Price, Tax_Rate, Should_Amt, Input_Man, %3, StorePos_ID, SupplierCom_ID, "
                    "Deliver_Date, Deliver_Addr, Handle_Man, Row_Remark, %2_Date) values ('%4', %5, "
                    "'%6', %5, '01010001', %7, %8, 10.5, %9, 0, '店长', '%11', %10, 'S1', '2006-02-01', "
                    "'码头', '李四', '备注%5', '2006-01-20')")
                .arg(order ? "aIndent" : "aReceipt", prefix, order ? "Indent_State" : "Receipt_State", unit)
                .arg(listNo)
                .arg(number)
                .arg(in)
                .arg(received)
                .arg(tax)
                .arg(store)
                .arg(received == 0 ? "N" : "G"));
    }
    // Three lines: 2 of 5 received, 5 of 5, 6 of 4; another unit's paper of
    // the same number has a fourth.
    void threeLines(const QString& prefix, const QString& number) {
        // Open quantities of unit 01 are 5-2=3, 5-5=0 and 4-6=-2; only row 2 is in store 2; tax
        // rates 0.13, 0.17 and 0 average to 0.1.
        line(prefix, "01", number, 1, 5, 2, 0.13);
        line(prefix, "01", number, 2, 5, 5, 0.17, 2);
        line(prefix, "01", number, 3, 4, 6, 0);
        // Unit 02's line shares the number, so loading by number alone would bring in a fourth
        // line and its 0.5 tax.
        line(prefix, "02", number, 4, 9, 0, 0.5);
    }

    std::unique_ptr<TInMemo_F> newStockIn() {
        // The in-kind is set before the form is built; clicking btnAdd then leaves it in add mode
        // with an empty bill.
        TDBVar::openKinds().InKind = 'N';
        auto form = std::make_unique<TInMemo_F>("InMemoNew_F");
        form->show();
        form->btnAdd->click();
        return form;
    }
    static void trigger(TInMemo_F& form, const char* action) {
        // The name must match an action's objectName exactly, since findChild returns null when
        // nothing matches.
        form.findChild<QAction*>(QLatin1String(action))->trigger();
    }
};

TEST_F(PaperLinks, TheStockInFormLoadsWhatIsStillToComeOfThePickedPaper) {
    threeLines("InDent", "DD1");
    threeLines("Receipt", "HZ1");
    TSysPara.ViewReceipt = "Y";
    const struct {
        const char* action;
        const char* number;
        const char* caption;
        const char* label;
        const char* hint;
    } cases[] = {
        {"NIndent", "DD1", "订货单查询", "采购订单", "点击浏览采购订单详情"},
        {"NReceipt", "HZ1", "供应商回执单查询", "供应商回执单", "点击浏览供应商回执单详情"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Reset for each case, so caption and handBackShown can only come from this case's query
        // window; pick is the number the window hands back.
        run = {};
        run.pick = c.number;
        auto form = newStockIn();
        trigger(*form, c.action);
        EXPECT_EQ(run.caption, c.caption);
        EXPECT_TRUE(run.handBackShown);
        EXPECT_EQ(form->ePaper_No->text(), c.number);
        EXPECT_EQ(form->ePaper_No->button()->toolTip(), c.hint);
        EXPECT_EQ(form->lPaper_No->text(), c.label);
        EXPECT_FALSE(form->pPaper->isHidden());
        EXPECT_FALSE(form->pPaperAudit->isHidden());
        EXPECT_EQ(form->eSupplier_Com->text(), "S1");
        EXPECT_EQ(form->eIn_Name->text(), "李四");
        // (0.13 + 0.17 + 0) / 3 = 0.1; unit 02's 0.5 would change it.
        EXPECT_EQ(form->eTax_Rate->currentText(), "0.1") << "the average of the paper's lines";
        // Lines sit in rows 1 to 3, so four rows mean exactly the three unit-01 lines.
        ASSERT_EQ(form->StringGrid1->rowCount(), 4) << "the other unit's line is not loaded";
        // Only row 1 has a positive open quantity, 5-2=3; the fully received row and the
        // over-received row (4-6) are left blank.
        const QStringList quantities = {"3", "", ""};
        // Row 3's tax rate of 0 shows as blank.
        const QStringList taxes = {"0.13", "0.17", ""};
        for (int row = 1; row <= 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(form->cell(colIn_Num, row), quantities[row - 1]);
            EXPECT_EQ(form->cell(colTax_Rate, row), taxes[row - 1]);
            EXPECT_EQ(form->cell(colUnit_Price, row), "10.50");
            EXPECT_EQ(form->cell(colRow_Remark, row), "备注" + QString::number(row));
        }
        // Row 2's StorePos_ID 2 is resolved to the store name the fixture inserted for unit 01.
        EXPECT_EQ(form->cell(colStorePos_ID, 2), "2");
        EXPECT_EQ(form->cell(colStorePos_Name, 2), "分库");
        // 3 x 10.50 = 31.50; rows with a blank quantity add nothing.
        EXPECT_EQ(form->eShould_Amt->text(), "31.50");
        EXPECT_TRUE(form->btnOK->isEnabled());
        // Each form leaves edit mode with OK disabled before it is destroyed at the end of the
        // iteration.
        form->EditMode = '0';
        form->btnOK->setEnabled(false);
    }
}

// Without the right, or when the query window is closed without a pick, the
// bill stays as it was.
TEST_F(PaperLinks, AMissingRightOrNoPickLeavesTheBillAsItWas) {
    threeLines("InDent", "DD1");
    threeLines("Receipt", "HZ1");
    const struct {
        const char* action; // empty: the receipt form's "采购订单&J"
        const char* right;
        const char* pick;
    } cases[] = {
        {"NIndent", "CM", "DD1"}, {"NReceipt", "VM", "HZ1"}, {"", "CM", "DD1"},
        {"NIndent", "", ""},      {"NReceipt", "", ""},      {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QString(c.action) + "/" + c.right));
        run = {};
        run.pick = c.pick;
        refused = {c.right};
        // An empty action string selects the receipt form's branch.
        if (*c.action) {
            auto form = newStockIn();
            // A hand-typed cell set before the link shows whether the grid was replaced.
            form->setCell(colMaterial_Name, 1, "手填");
            trigger(*form, c.action);
            EXPECT_EQ(form->cell(colMaterial_Name, 1), "手填");
            EXPECT_TRUE(form->ePaper_No->text().isEmpty());
            EXPECT_TRUE(form->pPaper->isHidden());
            form->EditMode = '0';
            form->btnOK->setEnabled(false);
        } else {
            TReceipt_F form("Receipt_F");
            form.show();
            form.btnAdd->click();
            form.setCell(Role::Material_Name, 1, "手填");
            form.btnGetInDent->click();
            EXPECT_EQ(form.cell(Role::Material_Name, 1), "手填");
            EXPECT_TRUE(form.ePaper_No->text().isEmpty());
            EXPECT_TRUE(form.pPaperAudit->isHidden());
            form.EditMode = '0';
            form.btnOK->setEnabled(false);
        }
        // A refused right keeps the query window from opening at all; otherwise it opens once and
        // closes without a pick.
        EXPECT_EQ(run.shown, *c.right ? 0 : 1);
    }
}

TEST_F(PaperLinks, TheReceiptCopiesTheOrderedLinesButNotBarcodeColourOrOrigin) {
    threeLines("InDent", "DD1");
    // No reset is needed here, because the fixture constructor has just cleared run.
    run.pick = "DD1";
    TReceipt_F form("Receipt_F");
    form.show();
    form.btnAdd->click();
    form.btnGetInDent->click();
    EXPECT_EQ(run.caption, "订货单查询");
    EXPECT_TRUE(run.handBackShown);
    // The factory declares "btnAutoIn", but the receipt's order query leaves it hidden.
    EXPECT_FALSE(run.buttonsShown.value("btnAutoIn"));
    EXPECT_EQ(form.ePaper_No->text(), "DD1");
    EXPECT_FALSE(form.pPaperAudit->isHidden());
    EXPECT_FALSE(form.pPaper->isHidden());
    EXPECT_EQ(form.eSupplierCom_ID->text(), "S1");
    EXPECT_EQ(form.eHandle_Man->text(), "李四");
    EXPECT_EQ(form.eDeliver_Date->date(), QDate(2006, 2, 1));
    EXPECT_EQ(form.eDeliver_Addr->text(), "码头");
    EXPECT_EQ(form.eTax_Rate->currentText(), "0.1");
    ASSERT_EQ(form.StringGrid1->rowCount(), 4);
    // The receipt copies the ordered quantities 5, 5 and 4 whatever was received, unlike the
    // stock-in form's open quantities.
    const QStringList quantities = {"5", "5", "4"};
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(form.cell(Role::Material_ID, row), "01010001");
        EXPECT_EQ(form.cell(Role::In_Num, row), quantities[row - 1]) << "the ordered quantity";
        EXPECT_EQ(form.cell(Role::Unit_Price, row), "10.50");
        EXPECT_EQ(form.cell(Role::Row_Remark, row), "备注" + QString::number(row));
        // These stay blank even though colour 0 and the materials' origin exist in the database.
        for (Role blank :
             {Role::Bar_No, Role::Color_Name, Role::Create_Addr, Role::InI_Num, Role::LowestIn_Price})
            EXPECT_EQ(form.cell(blank, row), "") << int(blank);
    }
    EXPECT_EQ(form.cell(Role::Tax_Rate, 3), "");
    EXPECT_EQ(form.cell(Role::StorePos_Name, 2), "分库");
    // 5 + 5 + 4 = 14.
    EXPECT_EQ(form.eNumSum->text(), "14");
    EXPECT_TRUE(form.btnOK->isEnabled());
    form.EditMode = '0';
    form.btnOK->setEnabled(false);
}

// The paper button shows the linked paper in browse mode; without the right,
// or for a paper that is gone, nothing opens and nothing is said.
TEST_F(PaperLinks, ThePaperButtonBrowsesTheLinkedPaper) {
    savedPaper("InDent", "DD1");
    savedPaper("Receipt", "HZ1", 2);
    const struct {
        const char* label;
        const char* number;
        const char* refusedRight;
        const char* browsed; // caption|number of the modal form; empty: none
    } cases[] = {
        {"采购订单", "DD1", "", "浏览订单|DD1"},
        {"供应商回执单", "HZ1", "", "浏览回执单|HZ1"},
        {"采购订单", "DD1", "BR", ""},
        {"采购订单", "DD9", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QString(c.label) + c.number + c.refusedRight));
        refused = {c.refusedRight};
        auto form = newStockIn();
        form->lPaper_No->setText(c.label);
        form->ePaper_No->setText(c.number);
        // The click opens the paper modally and blocks; the zero-delay single-shot timer fires
        // inside that modal loop, records the title and number, and closes the form so the click
        // returns. If no PaperForm is modal, browsed stays empty.
        QString browsed;
        QTimer look;
        look.setSingleShot(true);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* paper = qobject_cast<PaperForm*>(QApplication::activeModalWidget())) {
                browsed = paper->windowTitle() + "|" + paper->ePaperNumber->text();
                paper->close();
            }
        });
        look.start(0);
        form->ePaper_No->button()->click();
        EXPECT_EQ(browsed, c.browsed);
        // Neither a refused right nor a missing paper shows any message.
        EXPECT_TRUE(messages.port.shown.isEmpty());
        form->EditMode = '0';
        form->btnOK->setEnabled(false);
    }
}

// The installed query windows: the paper is found by the window's own
// query and handed back through its hand-back button, after its question.
class PaperLinksEndToEnd : public PaperLinks {
  protected:
    // No factories are registered, so the link builds the installed query windows bound under
    // these names.
    PaperLinksEndToEnd() : PaperLinks(false) {}

    // The paper under the cursor, its lines shown, as a click leaves it.
    static void focus(QueryWindow& query, const char* field, const QString& number) {
        // The using-declaration only makes the protected ShowBillRows nameable;
        // &Lines::ShowBillRows still has type pointer-to-QueryWindow-member, so it can be called
        // on the given QueryWindow.
        struct Lines : QueryWindow {
            using QueryWindow::ShowBillRows;
        };
        // Looks up the column of the number field in the query's result set.
        const int at = query.QSearch.fieldIndex(field);
        // Grid rows map to records; rows without a record (negative index) are skipped, and the
        // last row whose trimmed number matches is focused.
        for (int row = 0; row < query.dxDBGrid1->rowCount(); ++row) {
            const int record = query.dxDBGrid1->recordAt(row);
            if (record >= 0 && query.QSearch.textAt(record, at).trimmed() == number)
                query.dxDBGrid1->setFocusedRow(row);
        }
        (query.*&Lines::ShowBillRows)();
    }
};

TEST_F(PaperLinksEndToEnd, EachLinkTakesThePaperItsQueryWindowHandsBack) {
    // Nothing received, so each paper is open with quantities equal to those ordered, 5 and 4.
    line("InDent", "01", "DD1", 1, 5, 0, 0.13);
    line("Receipt", "01", "HZ1", 1, 4, 0, 0.17);
    const struct {
        const char* action; // empty: the receipt form's "采购订单&J"
        const char* window;
        const char* number;
        const char* numberField;
        const char* caption;
        const char* question;
        const char* quantity;
    } cases[] = {
        {"NIndent", "TInDentQry_F", "DD1", "InDent_No", "订货单查询", "DD1 将被回带到回执单中，继续吗？",
         "5"},
        {"NReceipt", "TReceiptQry_F", "HZ1", "Receipt_No", "供应商回执单查询", "确实要将 HZ1 回带吗？", "4"},
        {"", "TInDentQry_F", "DD1", "InDent_No", "订货单查询", "DD1 将被回带到回执单中，继续吗？", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(QString(c.action) + "/" + c.window));
        // Stops the case if no installed window is bound under this name.
        ASSERT_TRUE(bindings().forms.contains(c.window));
        QString caption;
        // Runs inside the modal loop of the query window the link opens: query, focus the paper,
        // pre-answer the question and hand back. A window left open is closed here so the link's
        // call can return.
        QTimer::singleShot(0, [&] {
            auto* query = qobject_cast<QueryWindow*>(QApplication::activeModalWidget());
            if (!query) {
                ADD_FAILURE() << "no modal query window";
                return;
            }
            caption = query->windowTitle();
            query->RunQuery();
            focus(*query, c.numberField, c.number);
            // Queued before the click, because the question is asked inside the hand-back.
            messages.port.answer(ui::AnswerYes);
            query->findChild<QPushButton*>("btnGetInfor")->click();
            if (query->isVisible()) {
                ADD_FAILURE() << "the query window stayed open";
                query->close();
            }
        });
        QString paperNo;
        QString quantity;
        if (*c.action) {
            auto form = newStockIn();
            trigger(*form, c.action);
            paperNo = form->ePaper_No->text();
            quantity = form->cell(colIn_Num, 1);
            form->EditMode = '0';
            form->btnOK->setEnabled(false);
        } else {
            TReceipt_F form("Receipt_F");
            form.show();
            form.btnAdd->click();
            form.btnGetInDent->click();
            paperNo = form.ePaper_No->text();
            quantity = form.cell(Role::In_Num, 1);
            form.EditMode = '0';
            form.btnOK->setEnabled(false);
        }
        EXPECT_EQ(caption, c.caption);
        ASSERT_FALSE(messages.port.shown.isEmpty());
        // The last message shown is the hand-back question, which names the paper's number.
        EXPECT_EQ(messages.port.shown.last().text, c.question);
        EXPECT_EQ(paperNo, c.number);
        EXPECT_EQ(quantity, c.quantity);
    }
}

} // namespace
