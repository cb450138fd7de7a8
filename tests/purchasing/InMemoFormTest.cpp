// The stock-in form on a real database: the openers' contract, the menu's
// three windows, and the lines filled by the picker, the barcode, the own
// number and the name, with their price defaults.

#include "purchasing/InMemo/InMemo.h"

#include "../codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "documents/BillEntry/Openers.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Layout.h"
#include "purchasing/Register.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/MenuTable.h"
#include "support/EntryFormContract.h"
#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace inmemo;

namespace {

// Runs each stock-in test with fresh system parameters, a login date of 2006-01-20, right P1,
// empty open kinds and purchasing registered. Two goods are seeded: 01010001 with cost 12.5, first
// price 11, retail 20, job 16, barcode 690001 and own number A7, and 01010002 with no cost price
// and work price 2.5.
class InMemoForm : public ServicesFixture {
  protected:
    InMemoForm() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        // Bills take this login date, which also fills the audit date; with seven pay days it
        // gives a due date of 2006-01-27.
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P1 = true;
        TDBVar::openKinds() = {};
        // Every right passes unless its code is in refused, so a test grants a right by removing
        // its code and denies one by adding it.
        bindings().rightCheck = [this](const QString& code) { return !refused.contains(code); };
        registerPurchasing();
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
            "Material_TinyType, Cost_Price, First_Price, Work_Price, Retail_Price, Job_Price, Color_ID, "
            "Bar_No, SelfDef_No, Material_Pattern, Authorize_No, Use_Flag) values "
            "('01010001', '绿茶', '01', '-', '01', 12.5, 11, 9, 20, 16, 0, '690001', 'A7', '250g', "
            "'Z1', 'Y')");
        // The null cost price leaves the unit price empty when the price comes from the catalogue;
        // 2.5 is the price the discounted case expects.
        database.exec(
            "insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
            "Material_TinyType, Cost_Price, First_Price, Work_Price, Retail_Price, Job_Price, Color_ID, "
            "Use_Flag) values ('01010002', '红茶', '01', '-', '01', null, 3, 2.5, 6, 5, 0, 'Y')");
    }
    ~InMemoForm() override {
        // Resets the global parameters and open kinds so that settings made by one test reach no
        // other.
        TSysPara = TSysParaRecord();
        TDBVar::openKinds() = {};
    }

    // A stock-in line of the unit's history.
    void historyLine(int listNo, const QString& goods, const QString& supplier, const QString& price,
                     const QString& date) {
        // Every history line takes in 5 and gives out none, in store 1 with state 'V', so one line
        // gives goods a stock of 5; the price is spliced in bare and must be numeric text.
        database.exec(
            "insert into aAuditor(ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
            "In_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, iBillType_ID, Input_Man, "
            "Audit_State, In_Name) values ('01', " +
            QString::number(listNo) + ", 'RK" + QString::number(listNo) + "', 1, '" + goods + "', '1', '" +
            date + "', 5, 0, 0, " + price + ", '" + supplier + "', 1, 'OP', 'V', '老王')");
    }

    // Sets InKind before building the form, uses the return window for 'Y' and the new-bill window
    // otherwise, and clicks Add so a bill is open for entry; show and activate let key events
    // reach the focused widget.
    std::unique_ptr<TInMemo_F> newBill(QChar kind = 'N') {
        TDBVar::openKinds().InKind = kind;
        auto form = std::make_unique<TInMemo_F>(kind == 'Y' ? "InMemoDel_F" : "InMemoNew_F");
        form->btnAdd->click();
        form->show();
        form->activateWindow();
        return form;
    }

    // Row 0 is the header, so the default row 1 is the first bill line.
    static QString cell(TInMemo_F& form, int col, int row = 1) { return form.StringGrid1->cell(col, row); }

    // Keys typed into the current cell: into its editor while that is open.
    static QWidget* typing(TInMemo_F& form) {
        grid::StringGrid* g = form.StringGrid1;
        // Chosen again for each key, because one key can change whether the editor is open.
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    static void type(TInMemo_F& form, const QString& text) {
        for (const QChar c : text) {
            // ASCII characters go through keyClick, which takes a char; others, such as 红, are
            // sent as an unknown key that carries the character as text.
            if (c.unicode() < 0x80)
                QTest::keyClick(typing(form), char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, typing(form), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void enter(TInMemo_F& form) { QTest::keyClick(typing(form), Qt::Key_Return); }

    // X3 and WA start denied; the delete test grants X3 for one click and then denies it again.
    QStringList refused = {"X3", "WA"};
    // Hands each planned row to the next picker call and records every request, including its SQL.
    RecordingPopups popups;
};

// What the goods picker hands back: slot 0 code, 1 name, 2 unit, 4
// model, 5 colour, 6 maker, 9 barcode.
QStringList pickedGoods(const QString& code, const QString& name) {
    // Every pick returns the same unit, model 250g, maker and barcode 690001 whatever code is
    // passed, so checks on those cells hold for any goods.
    return {code, name, "盒", "", "250g", "", "杭州", "", "", "690001"};
}

} // namespace

TEST_F(InMemoForm, OffersEveryComponentTheOpenersTouch) {
    ExpectEntryFormContract("TInMemo_F");
}

TEST_F(InMemoForm, TheMenusThreeWindowsTakeTheirPresetsAndComeForwardOnASecondClick) {
    FakeMainWindow main;
    // One case per menu item: the window instance, the InKind set before the item runs, and the
    // BillType, edit mode, return hint and operation hint the window must show.
    const struct {
        const char* item;
        const char* instance;
        QChar inKind;
        QString billType;
        QChar editMode;
        bool retireHint;
        QString hint;
    } cases[] = {
        {"NBC", "InMemoNew_F", 'N', "1", 'A', false, "新建"},
        {"NBH", "InMemoDel_F", 'Y', "2", 'A', true, "新建"},
        {"NED", "InMemoQICHU_F", 'I', "1", '0', false, "录入请点击相应按钮"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const MenuCommand* row = findMenuCommand(c.item);
        ASSERT_TRUE(row);
        TDBVar::openKinds().InKind = c.inKind;
        if (c.inKind == 'I') // the menu's note on opening stock, at each click
            messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
        // A form built straight from the instance name must take all of the menu row's presets,
        // with nothing returned.
        TInMemo_F direct(c.instance);
        EXPECT_EQ(applyMenuPresets(&direct, row->presets), QStringList());

        ASSERT_TRUE(runMenuItem(c.item));
        auto* form = qobject_cast<TInMemo_F*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->instanceName(), c.instance);
        EXPECT_EQ(form->property("BillType").toString(), c.billType);
        EXPECT_EQ(form->InKind, c.inKind);
        EXPECT_EQ(form->EditMode, c.editMode);
        EXPECT_EQ(!form->lRetireHint->isHidden(), c.retireHint);
        EXPECT_EQ(form->pOprHint->text(), c.hint);
        // A second click must bring back the same window, not open another.
        ASSERT_TRUE(runMenuItem(c.item));
        EXPECT_EQ(TMVars::FindChildForm(c.instance), form);
    }
    EXPECT_EQ(main.childArea.subWindowList().size(), 3);
    main.childArea.closeAllSubWindows();
    // Closing only schedules deletion; flushing the deferred deletes destroys the forms, after
    // which the lookup finds none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(TMVars::FindChildForm("InMemoNew_F"));
}

TEST_F(InMemoForm, APickedLineTakesItsCatalogueValuesAndComputesItsAmount) {
    TSysPara.ViewHaveNum = "Y";
    TSysPara.ViewFace_Quali = "Y";
    // Gives 01010001 a stock of 5 in store 1, the Have_Num the picked line shows.
    historyLine(1, "01010001", "S1", "10", "2006-01-02");
    auto form = newBill();
    TInMemo_F& f = *form;
    f.StringGrid1->setFocus();
    f.StringGrid1->moveCurrent(colMaterial_ID, 1);
    // Enter in the code cell runs the picker, which answers with this planned row.
    popups.planRow(pickedGoods("01010001", "绿茶"));
    enter(f);
    EXPECT_EQ(cell(f, colMaterial_Name), "绿茶");
    EXPECT_EQ(cell(f, colBar_No), "690001");
    EXPECT_EQ(cell(f, colMaterial_Pattern), "250g");
    EXPECT_EQ(cell(f, colAuthorize_No), "Z1");
    // Catalogue first price 11 and cost price 12.5 appear with two decimals; the quantity is left
    // empty and focus waits on it.
    EXPECT_EQ(cell(f, colFirst_Price), "11.00");
    EXPECT_EQ(cell(f, colUnit_Price), "12.50");
    EXPECT_EQ(cell(f, colTax_Rate), "0.13");
    EXPECT_EQ(cell(f, colFace_Quali), "合格");
    EXPECT_EQ(cell(f, colHave_Num), "5");
    EXPECT_EQ(cell(f, colIn_Num), "");
    EXPECT_EQ(f.StringGrid1->col(), colIn_Num);
    ASSERT_FALSE(popups.calls.isEmpty());
    // The picker's query carries a "<>'FW'" condition.
    EXPECT_TRUE(popups.last().request.sql.contains("<>'FW'"));

    // Quantity 3 at 12.50 gives 37.5 in the amount cell and 37.50 in both totals, and Enter moves
    // on to the price.
    type(f, "3");
    enter(f);
    EXPECT_EQ(f.StringGrid1->col(), colUnit_Price);
    EXPECT_EQ(cell(f, colIn_Amt), "37.5");
    EXPECT_EQ(f.eShould_Amt->text(), "37.50");
    EXPECT_EQ(f.eReal_Amt->text(), "37.50");
    EXPECT_EQ(f.eNumSum->text(), "3");
    EXPECT_EQ(f.lSelID->text(), "共计：1 行");

    // A fifteen-digit quantity makes CacuInSum report an input error and leave the last totals and
    // the line amount as they were.
    f.StringGrid1->setCell(colIn_Num, 1, "123456789012345");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    f.CacuInSum();
    EXPECT_EQ(messages.port.shown.last().text, "数量录入错误！");
    EXPECT_EQ(f.eShould_Amt->text(), "37.50") << "the totals stand";
    EXPECT_EQ(cell(f, colIn_Amt), "37.5");
}

TEST_F(InMemoForm, PricesFollowTheParameters) {
    // Three prices of 01010001: 10 from S1 on 01-02, 8 from S101 on 01-01 and 7 from S2 on 01-03.
    historyLine(1, "01010001", "S1", "10", "2006-01-02");
    historyLine(2, "01010001", "S101", "8", "2006-01-01");
    historyLine(3, "01010001", "S2", "7", "2006-01-03");
    // The last stock-in price is 7.00, from the latest line even though it came from S2. The
    // lowest for S1 is 8.00, so S101's line counts for S1, while S2 gets only its own 7.00. Goods
    // never taken in give 0.00; 01010002 has no cost price and gives an empty price unless the
    // discount setting brings in its work price 2.50.
    const struct {
        const char* name;
        QString goods;
        QString unitPriceType;
        QString agio;
        QString supplier;
        QString unitPrice;
        QString lowest;
    } cases[] = {
        {"catalogue cost price", "01010001", "", "", "S1", "12.50", "8.00"},
        {"last stock-in price", "01010001", "上次的入库单价", "", "S1", "7.00", "8.00"},
        {"never taken in: 0", "01010002", "上次的入库单价", "", "S1", "0.00", "0.00"},
        {"no cost price: empty", "01010002", "", "", "S2", "", "0.00"},
        {"no cost price, discounted price", "01010002", "", "Y", "S2", "2.50", "0.00"},
        {"lowest of the supplier only", "01010001", "", "", "S2", "12.50", "7.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.InUnitPriceType = c.unitPriceType;
        TSysPara.ViewInAgio = c.agio;
        // Turned on in every case so that the lowest-price column is filled.
        TSysPara.LowestBuyPrice = "Y";
        auto form = newBill();
        form->eSupplier_Com->setText(c.supplier);
        form->StringGrid1->moveCurrent(colMaterial_ID, 1);
        popups.planRow(pickedGoods(c.goods, "茶"));
        // Calls the lookup directly instead of pressing Enter, with the planned row as the
        // picker's answer.
        form->LookupGoods();
        EXPECT_EQ(cell(*form, colUnit_Price), c.unitPrice);
        EXPECT_EQ(cell(*form, colLowest_Price), c.lowest);
    }
}

TEST_F(InMemoForm, PresetPricesByTypeAndFactor) {
    // Rights P2 and P3 are granted together with both view settings for the preset columns.
    TsOperator.P2 = true;
    TsOperator.P3 = true;
    TSysPara.ViewPreRetailPrice = "Y";
    TSysPara.ViewPreJobPrice = "Y";
    // Catalogue retail 20 and job 16; cost 12.5 times 1.5 and 1.2 gives 18.75 and 15.00; 12.5 × 2
    // = 25.00 for retail, then half of that is 12.50 for wholesale; a factor of x, or the type 其它,
    // leaves its cell empty.
    const struct {
        const char* name;
        QString retailType, retailPara, jobType, jobPara;
        QString retail, job;
    } cases[] = {
        {"catalogue prices", "字典的零售价", "", "字典的批发价", "", "20.00", "16.00"},
        {"factors of the unit price", "入库单价*系数", "1.5", "入库单价*系数", "1.2", "18.75", "15.00"},
        {"wholesale from the retail preset", "入库单价*系数", "2", "预定零售价*系数", "0.5", "25.00",
         "12.50"},
        {"a factor that is no number leaves the cell", "入库单价*系数", "x", "其它", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.PreRetailType = c.retailType;
        TSysPara.PreRetailPara = c.retailPara;
        TSysPara.PreJobType = c.jobType;
        TSysPara.PreJobPara = c.jobPara;
        auto form = newBill();
        form->StringGrid1->moveCurrent(colMaterial_ID, 1);
        popups.planRow(pickedGoods("01010001", "绿茶"));
        form->LookupGoods();
        EXPECT_EQ(cell(*form, colPre_RetailPrice), c.retail);
        EXPECT_EQ(cell(*form, colPre_JobPrice), c.job);
    }
}

TEST_F(InMemoForm, BarcodeOwnNumberAndNameFindTheGoods) {
    // With scanning on, the grid starts on the barcode column, and a typed barcode is looked up
    // only on Enter, which fills 01010001 at cost 12.50 and moves to the quantity.
    TSysPara.ScanBar = "Y";
    {
        auto form = newBill();
        TInMemo_F& f = *form;
        f.StringGrid1->setFocus();
        ASSERT_EQ(f.StringGrid1->col(), colBar_No);
        type(f, "690001");
        EXPECT_EQ(cell(f, colMaterial_ID), "") << "a barcode waits for Enter";
        enter(f);
        EXPECT_EQ(cell(f, colMaterial_ID), "01010001");
        EXPECT_EQ(cell(f, colUnit_Price), "12.50");
        EXPECT_EQ(f.StringGrid1->col(), colIn_Num);
    }
    // Own-number lookup fires as the keys are typed: A matches nothing, and A7 matches 01010001's
    // own number without Enter.
    TSysPara.SelfNoOnScan = "Y";
    {
        auto form = newBill();
        TInMemo_F& f = *form;
        f.StringGrid1->setFocus();
        type(f, "A");
        EXPECT_EQ(cell(f, colMaterial_ID), "");
        type(f, "7");
        EXPECT_EQ(cell(f, colMaterial_ID), "01010001") << "found at the exact own number";
    }
    // With scanning off and system model 1, a return bill starts on the name column, where 红 and
    // Enter find 红茶, fill -1 as the return quantity and move to the model column.
    TSysPara.ScanBar = "";
    TSysPara.SysModel = 1;
    {
        auto form = newBill('Y');
        TInMemo_F& f = *form;
        f.StringGrid1->setFocus();
        ASSERT_EQ(f.StringGrid1->col(), colMaterial_Name);
        type(f, "红");
        enter(f);
        EXPECT_EQ(cell(f, colMaterial_ID), "01010002");
        EXPECT_EQ(cell(f, colMaterial_Name), "红茶");
        EXPECT_EQ(cell(f, colIn_Num), "-1") << "a return line";
        EXPECT_EQ(f.StringGrid1->col(), colMaterial_Pattern);
    }
}

TEST_F(InMemoForm, AReturnQuantityMustBeNegative) {
    auto form = newBill('Y');
    TInMemo_F& f = *form;
    f.StringGrid1->setFocus();
    f.StringGrid1->moveCurrent(colMaterial_ID, 1);
    popups.planRow(pickedGoods("01010001", "绿茶"));
    enter(f);
    EXPECT_EQ(cell(f, colIn_Num), "-1");
    // On a return line, Enter refuses a positive quantity with a single box and keeps focus on the
    // quantity.
    f.StringGrid1->setCell(colIn_Num, 1, "2");
    messages.port.answer(ui::AnswerOk);
    enter(f);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "若是退货，请输入负数！");
    EXPECT_EQ(f.StringGrid1->col(), colIn_Num);
}

TEST_F(InMemoForm, TheBatchPrefillsTheProductionDateAndTheValidityFollows) {
    TSysPara.ViewBatch_No = "Y";
    TSysPara.ViewCreate_Date = "Y";
    TSysPara.ViewValid_Date = "Y";
    // Valid_Year 12 puts the validity one day short of twelve months after the production date:
    // 2006-01-02 gives 20070101, and 2006-06-01 gives 20070531.
    database.exec("update aMaterial set Valid_Year=12 where Material_ID='01010001'");
    // A nine-digit batch prefills its first eight digits, 20060102, which the next Enter completes
    // to 2006-01-02; the four-digit 0601 is kept whole and completes to 2006-06-01.
    const struct {
        const char* batch;
        const char* prefill;
        const char* completed;
        const char* validity;
    } cases[] = {
        {"200601029", "20060102", "2006-01-02", "20070101"},
        {"0601", "0601", "2006-06-01", "20070531"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batch);
        auto form = newBill();
        TInMemo_F& f = *form;
        f.StringGrid1->setFocus();
        // Code and name are set directly, so no picker row is planned for this line.
        f.StringGrid1->setCell(colMaterial_ID, 1, "01010001");
        f.StringGrid1->setCell(colMaterial_Name, 1, "绿茶");
        f.StringGrid1->moveCurrent(colBatch_No, 1);
        f.StringGrid1->setCell(colBatch_No, 1, c.batch);
        enter(f);
        EXPECT_EQ(cell(f, colCreate_Date), c.prefill);
        EXPECT_EQ(f.StringGrid1->col(), colCreate_Date);
        enter(f);
        EXPECT_EQ(cell(f, colCreate_Date), c.completed);
        EXPECT_EQ(cell(f, colValid_Date), c.validity);
        EXPECT_EQ(f.StringGrid1->col(), colValid_Date);
    }
}

TEST_F(InMemoForm, TheBillInHandReadsAsValuesAndCheckedTextsGoBack) {
    TSysPara.ViewBatch_No = "Y";
    TSysPara.Need_InAudit = "Y";
    auto form = newBill();
    TInMemo_F& f = *form;
    f.eSupplier_Com->setText("S1");
    // The apostrophe in the invoice number must come back unchanged in the bill that is read.
    f.eInvoice_No->setText("Tom's");
    f.StringGrid1->moveCurrent(colMaterial_ID, 1);
    popups.planRow(pickedGoods("01010001", "绿茶"));
    f.LookupGoods();
    f.StringGrid1->setCell(colIn_Num, 1, "2");
    f.StringGrid1->setCell(colBatch_No, 1, "B7");
    // ReadBill gathers the header and the grid into values: unit 01, the login date, tax 0.13,
    // seven pay days with 2006-01-20 + 7 = 2006-01-27 as the due date, and audit index 2 while
    // Need_InAudit is on.
    InMemoBill bill = f.ReadBill();
    EXPECT_EQ(bill.ComUnit_ID, "01");
    EXPECT_EQ(bill.EditMode, QChar('A'));
    EXPECT_EQ(bill.In_Date, QDate(2006, 1, 20));
    EXPECT_EQ(bill.StorePos_ID, "1");
    EXPECT_EQ(bill.Supplier_Com, "S1");
    EXPECT_EQ(bill.Invoice_No, "Tom's");
    EXPECT_EQ(bill.AmtMode_ID, "1");
    EXPECT_EQ(bill.Tax_Rate, "0.13");
    EXPECT_EQ(bill.sPay_EndDays, "7");
    EXPECT_EQ(bill.ShouldPay_Date, "2006-01-27");
    EXPECT_EQ(bill.Audit_StateIndex, 2);
    EXPECT_EQ(bill.PaperKind, InMemoPaper::None);
    EXPECT_TRUE(bill.shown.batch);
    EXPECT_FALSE(bill.shown.createDate);
    // Fifteen lines, one for each row below the header of the 16-row grid, empty ones such as the
    // second included.
    ASSERT_EQ(bill.lines.size(), 15);
    const InMemoLine& line = bill.lines[0];
    EXPECT_EQ(line.row, 1);
    EXPECT_TRUE(line.coded());
    EXPECT_EQ(line.Material_Name, "绿茶");
    EXPECT_EQ(line.In_Num, "2");
    EXPECT_EQ(line.Unit_Price, "12.50");
    EXPECT_EQ(line.Batch_No, "B7");
    EXPECT_FALSE(bill.lines[1].named());

    // A checked text set on the bill goes back into its grid cell through WriteBackLines.
    bill.lines[0].Valid_Date = "20050601";
    f.WriteBackLines(bill);
    EXPECT_EQ(cell(f, colValid_Date), "20050601");
}

TEST_F(InMemoForm, TheGridFitsItsShownColumnsAndTakesTheSavedWidths) {
    // Without P1, the price columns, the should amount and the charge box are hidden.
    TSysPara.FourDir = "Y";
    TSysPara.SysModel = 1;
    TsOperator.P1 = false;
    {
        QFile file(TrSetup.ProgramFolder + "ACol.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Saved widths in section In: name 200, store name 150, unit price 0; the file closes at
        // the end of this block, before the form is built.
        file.write("[In]\r\niName=200\r\niStorePos_Name=150\r\niUnitPrice=0\r\n");
    }
    TDBVar::openKinds().InKind = 'N';
    TInMemo_F form("InMemoNew_F");
    grid::StringGrid* g = form.StringGrid1;
    EXPECT_EQ(g->colCount(), ColCount);
    // Sixteen rows: the header and fifteen lines.
    EXPECT_EQ(g->rowCount(), 16);
    EXPECT_EQ(form.gridColumnNames("StringGrid1").size(), ColCount);
    EXPECT_EQ(form.gridColumn("StringGrid1", "colList_No"), int(colList_No));
    EXPECT_EQ(g->colWidth(colMaterial_ID), 75) << "FourDir keeps the code in the concise interface";
    EXPECT_EQ(g->colWidth(colMaterial_Name), 200);
    EXPECT_EQ(g->colWidth(colStorePos_Name), -1) << "a saved width shows no hidden column";
    for (int col : {colFirst_Price, colUnit_Price, colIn_Amt, colLowest_Price})
        EXPECT_EQ(g->colWidth(col), -1) << "no price right: " << col;
    EXPECT_TRUE(form.eShould_Amt->isHidden());
    EXPECT_TRUE(form.gbCharge->isHidden());
    for (int col : {colStorePos_ID, colOldIn_Price, colOldIn_Num, colList_No, colBar_No})
        EXPECT_EQ(g->colWidth(col), -1) << col;
    // With these settings the supplier is entered through mSupplier_Com, and the plain edit is
    // hidden.
    EXPECT_TRUE(form.eSupplier_Com->isHidden());
    EXPECT_FALSE(form.mSupplier_Com->isHidden());
    EXPECT_EQ(g->col(), colMaterial_Name);
}

TEST_F(InMemoForm, OpeningStockFillsTheWholeCatalogueOrOneClass) {
    // Two goods of class 02: a cup in use and an old cup with Use_Flag 'N'.
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Use_Flag) values ('02010001', '茶杯', '02', '-', "
                  "'01', 4, 0, 'Y')");
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Use_Flag) values ('02010002', '旧杯', '02', '-', "
                  "'01', 4, 0, 'N')");
    // History from supplier qch001, the supplier that the full fill then locks in.
    historyLine(1, "01010001", "qch001", "10", "2006-01-02");
    TDBVar::openKinds().InKind = 'I';
    TInMemo_F form("InMemoQICHU_F");
    form.show();

    // Answering No to the question leaves the form idle, with EditMode '0'.
    messages.port.answer(ui::AnswerNo);
    form.btnAllIni->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("已经设置过期初库存，继续吗？"));
    EXPECT_EQ(form.EditMode, QChar('0'));

    // Yes fills the whole catalogue under supplier qch001, stores that supplier with the name 期初库存
    // and locks the supplier edit.
    messages.port.answer(ui::AnswerYes);
    form.btnAllIni->click();
    EXPECT_EQ(form.EditMode, QChar('A'));
    EXPECT_EQ(form.IniFill, QChar('Y'));
    EXPECT_EQ(form.pOprHint->text(), "录入全部期初库存");
    EXPECT_EQ(form.eSupplier_Com->text(), "qch001");
    EXPECT_FALSE(form.eSupplier_Com->isEnabled());
    EXPECT_EQ(committedText("select SupplierCom_Name from cSupplierCom where ComUnit_ID='01' and "
                            "SupplierCom_ID='qch001'"),
              "期初库存");
    // Four rows: the header and the three goods in use, 01010001, 01010002 and 02010001; the old
    // cup is left out, and the cup on row 3 shows its cost 4 as 4.00.
    EXPECT_EQ(form.StringGrid1->rowCount(), 4);
    EXPECT_EQ(cell(form, colMaterial_Name, 3), "茶杯");
    EXPECT_EQ(cell(form, colUnit_Price, 3), "4.00");
    EXPECT_EQ(form.lSelID->text(), "共计：3 行");
    EXPECT_TRUE(form.btnOK->isEnabled());
    EXPECT_EQ(form.StringGrid1->col(), colIn_Num);
    form.StringGrid1->setFocus();
    // Enter on an empty quantity stays put; with 4 it moves to the price, and Enter on the price
    // drops to the next row's quantity.
    enter(form);
    EXPECT_EQ(form.StringGrid1->col(), colIn_Num) << "an empty quantity stays";
    form.StringGrid1->setCell(colIn_Num, 1, "4");
    enter(form);
    EXPECT_EQ(form.StringGrid1->col(), colUnit_Price);
    enter(form);
    EXPECT_EQ(form.StringGrid1->row(), 2);
    EXPECT_EQ(form.StringGrid1->col(), colIn_Num) << "the fill moves down the quantities";

    // Two picker rows are planned, big class 02 and then sub-class -, and the label shows both
    // names; Yes and No are queued for the questions of the Add and class-fill clicks.
    TSysPara.FourDir = "Y";
    popups.planRow({"02", "茶具"});
    popups.planRow({"-", "杯类"});
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerNo);
    form.btnAddClick();
    form.btnBigIniClick();
    EXPECT_EQ(form.pOprHint->text(), "按类别录入期初库存");
    EXPECT_EQ(form.lBigType->text(), "大类名称：茶具->杯类");
    // Two rows: the header and 02010001, the only class-02 goods in use.
    EXPECT_EQ(form.StringGrid1->rowCount(), 2);
    EXPECT_EQ(cell(form, colMaterial_ID), "02010001");
    EXPECT_EQ(form.lSelID->text(), "杯类  共计：1 行");
    ASSERT_GE(popups.calls.size(), 2);
    EXPECT_TRUE(popups.calls[0].request.sql.contains("<>'FW'"));
}

TEST_F(InMemoForm, AuditFieldsFollowTheStateInTheAuditCaptionOnly) {
    TSysPara.Need_InAudit = "Y";
    TSysPara.AuditManEdit = "Y";
    TDBVar::openKinds().InKind = 'N';
    TInMemo_F form("TInMemo_F");
    form.eAudit_State->setCurrentIndex(0);
    EXPECT_EQ(form.eAudit_Man->text(), "") << "not in the audit caption";
    // Under the audit caption, index 1 fills the audit man and the login date; AuditManEdit keeps
    // the man editable with its button, while the date stays locked.
    form.setWindowTitle("审核入库单");
    form.eAudit_State->setCurrentIndex(1);
    EXPECT_EQ(form.eAudit_Man->text(), "店长");
    EXPECT_EQ(form.eAudit_Date->text(), "2006-01-20");
    EXPECT_TRUE(form.eAudit_Man->BtnVisible());
    EXPECT_TRUE(form.eAudit_Man->isEnabled());
    EXPECT_FALSE(form.eAudit_Date->BtnVisible());
    EXPECT_FALSE(form.eAudit_Date->isEnabled());
    // Index 2 clears both fields and hides the man's button.
    form.eAudit_State->setCurrentIndex(2);
    EXPECT_EQ(form.eAudit_Man->text(), "");
    EXPECT_EQ(form.eAudit_Date->text(), "");
    EXPECT_FALSE(form.eAudit_Man->BtnVisible());
}

TEST_F(InMemoForm, DeletingLinesAndLeavingTheBill) {
    auto form = newBill();
    TInMemo_F& f = *form;
    f.StringGrid1->setFocus();
    f.StringGrid1->setCell(colMaterial_ID, 1, "01010001");
    f.StringGrid1->setCell(colMaterial_Name, 1, "绿茶");
    // A List_No is set on the line; in EditMode 'E', deleting it is then refused.
    f.StringGrid1->setCell(colList_No, 1, "7");
    f.StringGrid1->moveCurrent(colIn_Num, 1);
    f.StringGrid1Enter();
    ASSERT_TRUE(f.btnDelete->isEnabled());
    ASSERT_TRUE(f.btnOK->isEnabled());

    // Granting X3 blocks the deletion with a message; X3 is denied again afterwards.
    refused.removeAll("X3");
    messages.port.answer(ui::AnswerOk);
    f.btnDeleteClick();
    EXPECT_EQ(messages.port.shown.last().text, "禁止修改出库数量时不能删除行");
    refused << "X3";

    f.EditMode = 'E';
    messages.port.answer(ui::AnswerOk);
    f.btnDeleteClick();
    EXPECT_EQ(messages.port.shown.last().text, "已保存过，不能删除！（如需删除，可将其数量改为0）");
    EXPECT_EQ(cell(f, colMaterial_Name), "绿茶");

    // Back in mode 'A', Yes to the question clears the line.
    f.EditMode = 'A';
    messages.port.answer(ui::AnswerYes);
    f.btnDeleteClick();
    EXPECT_EQ(cell(f, colMaterial_Name), "");

    // Cancel asks while the bill can be saved; keeping it changes nothing.
    messages.port.answer(ui::AnswerNo);
    f.btnCancel->click();
    EXPECT_EQ(f.EditMode, QChar('A'));
    messages.port.answer(ui::AnswerYes);
    f.btnCancel->click();
    EXPECT_EQ(f.EditMode, QChar('0'));
    EXPECT_EQ(f.pOprHint->text(), "录入请点击新建");
    EXPECT_FALSE(f.StringGrid1->isEnabled());
    EXPECT_TRUE(f.btnAdd->isEnabled());
    EXPECT_FALSE(f.btnOK->isEnabled());
    // Counts the boxes so the check below can show that canClose asks nothing.
    const qsizetype boxes = messages.port.shown.size();
    EXPECT_TRUE(f.canClose()) << "nothing to save: no question";
    EXPECT_EQ(messages.port.shown.size(), boxes);
}

TEST_F(InMemoForm, SaveStoresTheBillAndStartsTheNextFromIt) {
    // Unit 01 with the bill number format, a supplier whose name holds an apostrophe, and store 1
    // named 总库.
    database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, InWare_Fmt) values ('01', '总店', "
                  "'RK;YYMMDD001')");
    database.exec(
        "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', 'S1', "
        "'O''Neil 茶行')");
    database.exec(
        "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', '1', '总库')");
    auto form = newBill();
    TInMemo_F& f = *form;
    f.eSupplier_Com->setText("S1");
    f.eIn_Name->setText("老王");
    const struct {
        const char* code;
        const char* quantity;
        const char* price;
    } lines[] = {{"01010001", "3", "12.5"}, {"01010002", "2", "3"}, {"01010001", "1", "10"}};
    for (int i = 0; i < 3; ++i) {
        f.StringGrid1->setRowCount(16);
        f.StringGrid1->moveCurrent(colMaterial_ID, i + 1);
        popups.planRow(pickedGoods(lines[i].code, "茶"));
        f.LookupGoods();
        f.StringGrid1->setCell(colIn_Num, i + 1, lines[i].quantity);
        f.StringGrid1->setCell(colUnit_Price, i + 1, lines[i].price);
    }
    f.CacuInSum();
    EXPECT_EQ(f.eShould_Amt->text(), "53.50");
    f.StringGrid1Enter();
    messages.port.answer(ui::AnswerOk);
    // Save refuses the duplicate goods with one box, stores nothing, keeps OK enabled and Saving
    // off, and puts focus on row 3.
    f.btnOK->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.startsWith("第1行和3行的商品重复")) << "refused: nothing stored";
    EXPECT_EQ(committedText("select count(*) from aAuditor where ComUnit_ID='01'"), "0");
    EXPECT_TRUE(f.btnOK->isEnabled());
    EXPECT_FALSE(f.Saving);
    EXPECT_EQ(f.StringGrid1->row(), 3) << "the second of the two lines in focus";

    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Use_Flag) values ('01010003', '白茶', '01', '-', "
                  "'01', 10, 0, 'Y')");
    f.StringGrid1->moveCurrent(colMaterial_ID, 3);
    popups.planRow(pickedGoods("01010003", "白茶"));
    f.LookupGoods();
    f.StringGrid1->setCell(colUnit_Price, 3, "10");
    f.btnOK->click();
    // The save writes the three lines under one bill number, sets BillSaved and starts the next
    // bill with the same supplier and an empty grid.
    EXPECT_EQ(committedText("select count(*) from aAuditor where ComUnit_ID='01'"), "3");
    EXPECT_EQ(committedText("select sum(In_Num*Unit_Price) from aAuditor where ComUnit_ID='01'"), "53.5");
    EXPECT_FALSE(f.SavedInWare_No.isEmpty());
    EXPECT_EQ(committedText("select count(distinct InWare_No) from aAuditor where InWare_No=" +
                            db::quote(f.SavedInWare_No)),
              "1");
    EXPECT_TRUE(TDBVar::BillSaved);
    EXPECT_EQ(f.EditMode, QChar('A')) << "the next bill started";
    EXPECT_EQ(f.eSupplier_Com->text(), "S1");
    EXPECT_EQ(f.LastSupplier_Com, "S1");
    EXPECT_EQ(cell(f, colMaterial_ID), "");
    EXPECT_TRUE(f.btnPrintIn->isEnabled());
    EXPECT_FALSE(f.Saving);
}

// The opener's modal form carries the class name: browsing a bill while the
// menu's stock-in window is open leaves that window listed.
TEST_F(InMemoForm, AnOpenersBrowseLocksEveryCellAndLeavesTheMenusWindowListed) {
    database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
    historyLine(1, "01010001", "S1", "10", "2006-01-02");
    FakeMainWindow main;
    ASSERT_TRUE(runMenuItem("NBC"));
    ChildForm* listed = TMVars::FindChildForm("InMemoNew_F");
    ASSERT_TRUE(listed);

    // The bill to browse is read from V_aAuditor, whose first row is the history line of 5.
    db::Dataset query;
    ASSERT_TRUE(TMVars::OpenQuery(query, "select * from V_aAuditor where ComUnit_ID='01'"));
    ASSERT_FALSE(query.eof());
    QString seen;
    // Runs when events are next processed, inside the modal loop of OpenStockInBill; the lambda
    // inspects the modal form and closes it so the call can return.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TInMemo_F*>(QApplication::activeModalWidget());
        if (!form) {
            ADD_FAILURE() << "no modal stock-in form";
            return;
        }
        bool canSelect = true;
        // Selecting the quantity cell must be refused, leaving canSelect false, while the grid
        // stays in editing mode with row moving off.
        form->StringGrid1SelectCell(colIn_Num, 1, canSelect);
        EXPECT_TRUE(form->StringGrid1->editing);
        EXPECT_FALSE(form->StringGrid1->rowMoving);
        // Instance, title, code, quantity, canSelect and whether OK is hidden, joined by bars:
        // TInMemo_F|浏览入库单|01010001|5|0|1.
        seen = form->instanceName() + "|" + form->windowTitle() + "|" + cell(*form, colMaterial_ID) + "|" +
               cell(*form, colIn_Num) + "|" + QString::number(canSelect) + "|" +
               QString::number(form->btnOK->isHidden());
        form->close();
    });
    TDBVar::OpenStockInBill(query, nullptr, '0');
    EXPECT_EQ(seen, "TInMemo_F|浏览入库单|01010001|5|0|1");
    // The menu's window is still the one listed under InMemoNew_F.
    EXPECT_EQ(TMVars::FindChildForm("InMemoNew_F"), listed);
    main.childArea.closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// With ZQ_SHOT_DIR set, writes "stockin-3-lines.png", "stockin-return.png"
// and "opening-stock-class.png" there (run under a real display).
TEST_F(InMemoForm, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    TsOperator.P2 = true;
    TSysPara.ScanBar = "Y";
    TSysPara.ViewBatch_No = "Y";
    TSysPara.ViewCreate_Date = "Y";
    TSysPara.ViewValid_Date = "Y";
    TSysPara.LowestBuyPrice = "Y";
    TSysPara.ViewPreRetailPrice = "Y";
    TSysPara.PreRetailType = "字典的零售价";
    database.exec("insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                  "Material_TinyType, Cost_Price, Color_ID, Use_Flag, Material_Pattern) values ('01010003', "
                  "'白茶', '01', '-', '01', 10, 0, 'Y', '100g')");
    historyLine(1, "01010001", "S1", "10", "2006-01-02");
    database.exec(
        "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', 'S1', "
        "'西湖茶行')");
    database.exec(
        "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', '1', '总库')");
    // Fills one line per quantity with 01010001 … 01010003 in turn, using batch 2006010n and date
    // 2006-01-0n for line n, then totals the bill.
    const auto fillLines = [&](TInMemo_F& f, const QStringList& quantities) {
        const char* codes[] = {"01010001", "01010002", "01010003"};
        const char* names[] = {"绿茶", "红茶", "白茶"};
        for (int i = 0; i < quantities.size(); ++i) {
            f.StringGrid1->moveCurrent(colMaterial_ID, i + 1);
            popups.planRow(pickedGoods(codes[i], names[i]));
            f.LookupGoods();
            f.StringGrid1->setCell(colIn_Num, i + 1, quantities[i]);
            f.StringGrid1->setCell(colBatch_No, i + 1, "2006010" + QString::number(i + 1));
            f.StringGrid1->setCell(colCreate_Date, i + 1, "2006-01-0" + QString::number(i + 1));
        }
        f.CacuInSum();
    };
    {
        auto form = newBill();
        form->setWindowTitle("入库");
        form->eSupplier_Com->setText("S1");
        form->eIn_Name->setText("老王");
        form->resize(1280, 600);
        fillLines(*form, {"3", "2", "10"});
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(folder + "/stockin-3-lines.png"));
    }
    // The return shot leaves out the batch column.
    TSysPara.ViewBatch_No = "";
    {
        TDBVar::openKinds().InKind = 'Y';
        auto form = std::make_unique<TInMemo_F>("InMemoDel_F");
        form->setWindowTitle("采购退货");
        EXPECT_EQ(applyMenuPresets(form.get(), findMenuCommand("NBH")->presets), QStringList());
        form->eSupplier_Com->setText("S1");
        form->resize(1280, 600);
        form->show();
        fillLines(*form, {"-1", "-2"});
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(folder + "/stockin-return.png"));
    }
    {
        TDBVar::openKinds().InKind = 'I';
        TInMemo_F form("InMemoQICHU_F");
        form.setWindowTitle("期初库存");
        EXPECT_EQ(applyMenuPresets(&form, findMenuCommand("NED")->presets), QStringList());
        form.resize(1280, 600);
        form.show();
        // One class row is planned, and No is queued for the class fill's question.
        popups.planRow({"01", "茶叶"});
        messages.port.answer(ui::AnswerNo);
        form.btnBigIniClick();
        form.StringGrid1->setCell(colIn_Num, 1, "20");
        QCoreApplication::processEvents();
        EXPECT_TRUE(form.grab().save(folder + "/opening-stock-class.png"));
    }
}

// A return with batches picks the lot of the bill's supplier; a lot with its
// own store shows the stock of all stores, a line without the header store's.
TEST_F(InMemoForm, AReturnPicksTheSuppliersLotAndShowsItsStock) {
    TSysPara.ViewBatch_No = "Y";
    TSysPara.ViewHaveNum = "Y";
    historyLine(1, "01010001", "S1", "10", "2006-01-02");
    // A second lot of 7 from S1 in store 2, so across both stores 01010001 holds 5 + 7 = 12.
    database.exec(
        "insert into aAuditor(ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, StorePos_ID, "
        "In_Date, In_Num, Out_Num, Back_Num, Unit_Price, Supplier_Com, iBillType_ID, Input_Man, "
        "Audit_State) values ('01', 2, 'RK2', 1, '01010001', '2', '2006-01-03', 7, 0, 0, 9, 'S1', 1, "
        "'OP', 'V')");
    database.exec(
        "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values ('01', 'S1', "
        "'O''Neil')");
    auto form = newBill('Y');
    TInMemo_F& f = *form;
    f.eSupplier_Com->setText("S1");
    // The apostrophe in O'Neil must come back whole from the supplier lookup.
    ASSERT_EQ(f.eSupplierCom_Name->Text(), "O'Neil");
    f.StringGrid1->moveCurrent(colMaterial_ID, 1);
    // A lot row of 24 slots: 0 code, 1 name, 4 store name, 8 batch, 9 date, 10 validity, 21 the
    // lot's own store.
    QStringList lot(24);
    lot[0] = "01010001";
    lot[1] = "绿茶";
    lot[4] = "二库";
    lot[8] = "B2";
    lot[9] = "2006-01-01";
    lot[10] = "20070101";
    lot[21] = "2";
    popups.planRow(lot);
    f.LookupGoods();
    ASSERT_EQ(popups.calls.size(), 1);
    const QString sql = popups.last().request.sql;
    // The lot query is narrowed to the bill's supplier and to header store 1.
    EXPECT_TRUE(sql.contains(" and Supplier_Com = 'S1' ")) << sql.toStdString();
    EXPECT_TRUE(sql.contains(" and StorePos_ID = '1' ")) << sql.toStdString();
    EXPECT_EQ(cell(f, colBatch_No), "B2");
    EXPECT_EQ(cell(f, colStorePos_ID), "2");
    EXPECT_EQ(cell(f, colValid_Date), "20070101");
    EXPECT_EQ(cell(f, colIn_Num), "-1");
    // The price still comes from the catalogue cost 12.5, not from either lot's price.
    EXPECT_EQ(cell(f, colUnit_Price), "12.50");
    EXPECT_EQ(cell(f, colHave_Num), "12") << "the lot's own store: all stores";
    EXPECT_EQ(f.StringGrid1->col(), colIn_Num);
    EXPECT_TRUE(f.btnOK->isEnabled());

    f.StringGrid1->moveCurrent(colMaterial_ID, 2);
    // Without slot 21 the line has no store of its own and shows only store 1's stock of 5.
    lot[21].clear();
    popups.planRow(lot);
    f.LookupGoods();
    EXPECT_EQ(cell(f, colHave_Num, 2), "5") << "no store of its own: the header store";

    // With no header store, the lookup stops at a message and the picker is not called again, so
    // the count stays 2.
    f.eStorePos_ID->clear();
    messages.port.answer(ui::AnswerOk);
    f.LookupGoods();
    EXPECT_EQ(messages.port.shown.last().text, "请先选择仓库");
    EXPECT_EQ(popups.calls.size(), 2);
}

// One store per line: the header store is hidden but still the default of
// each new line, and a store picked for a line becomes the next default.
TEST_F(InMemoForm, WithAStorePerLineEachNewLineTakesTheLastStore) {
    TSysPara.MutiStoreIn = "Y";
    database.exec(
        "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', '1', '总库')");
    auto form = newBill();
    TInMemo_F& f = *form;
    // The header store is hidden yet still holds 1, which the picked line takes along with the
    // name 总库.
    EXPECT_TRUE(f.eStorePos_ID->isHidden());
    EXPECT_EQ(f.eStorePos_ID->text(), "1");
    f.StringGrid1->moveCurrent(colMaterial_ID, 1);
    popups.planRow(pickedGoods("01010001", "绿茶"));
    f.LookupGoods();
    EXPECT_EQ(cell(f, colStorePos_ID), "1");
    EXPECT_EQ(cell(f, colStorePos_Name), "总库");

    // Picking store 2 in the line's store-name cell sets both the line and the header store, then
    // moves down a row, where the new line takes store 2.
    f.StringGrid1->moveCurrent(colStorePos_Name, 1);
    popups.planRow({"2", "二库"});
    enter(f);
    EXPECT_EQ(cell(f, colStorePos_ID), "2");
    EXPECT_EQ(cell(f, colStorePos_Name), "二库");
    EXPECT_EQ(f.eStorePos_ID->text(), "2");
    EXPECT_EQ(f.StringGrid1->row(), 2);
    EXPECT_EQ(cell(f, colStorePos_ID, 2), "2") << "the next line takes the store";
    // The store picker is limited to unit 01.
    EXPECT_TRUE(popups.last().request.sql.contains("ComUnit_ID='01'"));
}

TEST_F(InMemoForm, EnterMovesThroughTheHeaderInTheBillsOrder) {
    auto form = newBill();
    TInMemo_F& f = *form;
    // An active window is needed for setFocus and focusWidget to report focus.
    QApplication::setActiveWindow(&f);
    // Each step enables and focuses a header widget and presses Return; focus must then be on the
    // target or inside it, for targets that pass focus to a child.
    const struct {
        QWidget* from;
        QWidget* to;
    } steps[] = {
        {f.eIn_Date, f.eStorePos_ID},     {f.eStorePos_ID, f.eInWare_No}, {f.eSupplier_Com, f.eInvoice_No},
        {f.eInvoice_No, f.eAmtMode_ID},   {f.eAmtMode_ID, f.StringGrid1}, {f.esPay_EndDays, f.eInRemark},
        {f.eShouldPay_Date, f.eTax_Rate}, {f.eChange, f.btnOK},
    };
    // Enabled so that the last step, from eChange, can land on OK.
    f.btnOK->setEnabled(true);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.from->objectName().toStdString());
        step.from->setEnabled(true);
        step.from->setFocus();
        QTest::keyClick(step.from, Qt::Key_Return);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == step.to || step.to->isAncestorOf(focus))
            << (focus ? focus->objectName().toStdString() : "none");
    }
}
