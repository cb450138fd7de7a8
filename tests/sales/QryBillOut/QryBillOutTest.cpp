// The outbound bill query on a real database: the bill types each kind lists,
// the operator's own-data limits, the row order, the audit guards, the
// receivables warning through its menu opener, the linked requisition view and
// the columns rights hide past "显示所有列".

#include "sales/QryBillOut/QryBillOut.h"

#include "core/grids/GridColumns.h"
#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "core/workstation/Settings.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/Layout.h"
#include "sales/Register.h"
#include "shell/Menu/MainMenu.h"
#include "shell/Menu/Openers.h"

#include "support/FakeMainWindow.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

class QryBillOutTest : public ServicesFixture {
  protected:
    // The parameters, login date and operator rights are process-wide. The constructor sets them
    // to a known state before registerSales and the bills, and the destructor undoes the parts
    // other tests would trip over.
    QryBillOutTest() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = QLatin1Char('2');
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P1 = TsOperator.P2 = TsOperator.P5 = TsOperator.P6 = true;
        // Every right check passes here, so only the parameters and the operator's own-data
        // switches decide what a test sees.
        bindings().rightCheck = [](const QString&) { return true; };
        registerSales();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '总店')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, MidType_ID, Use_Flag) values ('G1', "
                      "'龙井', '-', 'Y')");
        // Out of date order on purpose: the list sorts them.
        addBill("01", "XS003", 1, "2006-01-11", 10, 80, 0, "店长", "别人", "");
        // XS001 is fully paid (100 of 100) and audited "V". It also gets a second line below, so
        // it has two lines against XS002's one.
        addBill("01", "XS001", 1, "2006-01-05", 5, 100, 100, "店长", "店长", "V");
        addBill("01", "XS002", 1, "2006-01-10", 10, 50, 20, "别人", "店长", "");
        // TH001 (type 4) owes a negative amount and PH001 (type 5) owes 40 with nothing paid. Both
        // have no seller, which the XF case relies on.
        addBill("01", "TH001", 4, "2006-01-12", 0, -30, 0, "店长", "", "");
        addBill("01", "PH001", 5, "2006-01-15", 0, 40, 0, "店长", "", "");
        // Same numbering, but unit 02: the unit filter must keep it out of every unit-01 list.
        addBill("02", "XS009", 1, "2006-01-10", 0, 90, 0, "店长", "店长", "");
        addLine("01", "XS001", 2, "FW01");
    }
    // Clears the parameters, the opened kind and the bindings, so the next test does not inherit
    // this one's kind or right checks.
    ~QryBillOutTest() override {
        TSysPara = TSysParaRecord();
        TDBVar::openKinds().OutKind = QChar();
        resetBindings();
    }

    void addBill(const char* unit, const char* number, int type, const char* date, int days, double should,
                 double real, const char* inputMan, const char* seller, const char* audit) {
        // Each arg call fills the lowest placeholders left: the two-string call fills %3 and %4,
        // and the three-string call fills %9 to %11. Order_ID comes from the counter, so every row
        // gets its own.
        database.exec(
            QString(
                "insert into "
                "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,PerOut_Date,"
                "Get_Days,oBillType_ID,OShould_Amt,OReal_Amt,Input_Man,Co_Seller,Audit_State) values('%1',%2,"
                "'%3',1,'G1',1,'%4',%5,%6,%7,%8,'%9','%10','%11')")
                .arg(unit)
                .arg(++orderId_)
                .arg(number, date)
                .arg(days)
                .arg(type)
                .arg(should)
                .arg(real)
                .arg(inputMan, seller, audit));
    }
    void addLine(const char* unit, const char* number, int rowNo, const char* goods) {
        // Adds another row to an existing bill with its own row number and goods, type 1 and a
        // fixed date.
        database.exec(
            QString("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                    "PerOut_Date,oBillType_ID) values('%1',%2,'%3',%4,'%5',1,'2006-01-05',1)")
                .arg(unit)
                .arg(++orderId_)
                .arg(number)
                .arg(rowNo)
                .arg(goods));
    }

    std::unique_ptr<TQryBillOut_F> open(QChar kind) {
        // The form takes its kind from openKinds when it is built, so the kind is stored first.
        // The factory returns a ui::Form, which is released and cast to the registered type,
        // handing ownership to the caller.
        TDBVar::openKinds().OutKind = kind;
        std::unique_ptr<ui::Form> made = bindings().forms.create(QStringLiteral("TQryBillOut_F"));
        return std::unique_ptr<TQryBillOut_F>(static_cast<TQryBillOut_F*>(made.release()));
    }
    // The bill numbers in the order the list holds them.
    static QStringList listed(const TQryBillOut_F& form) {
        // Reads QSearch in record order, which is the order the list's statement sorts by. Bill
        // numbers are trimmed before comparing.
        QStringList bills;
        const int at = form.QSearch.fieldIndex("OutBase_No");
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            bills << form.QSearch.textAt(row, at).trimmed();
        return bills;
    }
    static void focusBill(TQryBillOut_F& form, const QString& billNo) {
        // Walks the grid rows, which need not follow QSearch order, and maps each back to its
        // record to find the bill. If several rows matched, the last keeps the focus.
        // LoadBillLines then loads the lines for whichever row is focused.
        const int at = form.QSearch.fieldIndex("OutBase_No");
        for (int row = 0; row < form.dxDBGrid1->rowCount(); ++row) {
            if (form.QSearch.textAt(form.dxDBGrid1->recordAt(row), at).trimmed() == billNo)
                form.dxDBGrid1->setFocusedRow(row);
        }
        form.LoadBillLines();
    }

  private:
    int orderId_ = 0;
};

// With the date box off, kind 'N' lists the type 1 bills, 'Y' type 4 and 'D' type 5, each in date
// order. NAllPaper, and kind 'A' on its own, list all five unit-01 bills.
TEST_F(QryBillOutTest, EachKindListsItsBillTypesInDateOrder) {
    const struct {
        char kind;
        bool allPapers;
        QStringList bills;
    } cases[] = {
        {'N', false, {"XS001", "XS002", "XS003"}},
        {'Y', false, {"TH001"}},
        {'D', false, {"PH001"}},
        {'N', true, {"XS001", "XS002", "XS003", "TH001", "PH001"}},
        {'A', false, {"XS001", "XS002", "XS003", "TH001", "PH001"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.kind) + (c.allPapers ? " all" : ""));
        std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char(c.kind));
        // Unticking the date box drops the date range, so dates only decide the order, not what is
        // listed.
        form->cbDate->setChecked(false);
        if (c.allPapers)
            form->NAllPaper->trigger();
        else
            form->bAppend->click();
        EXPECT_EQ(listed(*form), c.bills);
    }
}

TEST_F(QryBillOutTest, ALinkedCaptionListsEveryBillType) {
    // The caption is the one ShowLinkedMaterialRequisition gives its window further down; with it,
    // even kind 'N' lists every bill type.
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('N'));
    form->setWindowTitle(" 关联 XS001 领料信息");
    form->cbDate->setChecked(false);
    form->bAppend->click();
    EXPECT_EQ(listed(*form), QStringList({"XS001", "XS002", "XS003", "TH001", "PH001"}));
}

TEST_F(QryBillOutTest, ReturnsAreLabelledAsReturnsUntilEveryBillIsShown) {
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('Y'));
    // Kind 'Y' relabels the date box and the field list for returns; NAllPaper switches both back
    // to the outbound labels.
    EXPECT_EQ(form->cbDate->text(), "退货日期 从");
    EXPECT_NE(form->eField->findText("退货单号"), -1);
    form->NAllPaper->trigger();
    EXPECT_EQ(form->cbDate->text(), "出库日期 从");
    EXPECT_NE(form->eField->findText("出库单号"), -1);
}

// The expectations follow the bill data. VT alone keeps the bills whose Input_Man is 店长 (all but
// XS002). XF alone keeps those whose Co_Seller is 店长 (XS001 and XS002). Both keep only XS001.
TEST_F(QryBillOutTest, OwnDataLimitsHoldTogether) {
    const struct {
        bool vt;
        bool xf;
        QStringList bills;
    } cases[] = {
        {true, false, {"XS001", "XS003", "TH001", "PH001"}},
        {false, true, {"XS001", "XS002"}},
        {true, true, {"XS001"}},
    };
    for (const auto& c : cases) {
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('A'));
        form->cbDate->setChecked(false);
        form->bAppend->click();
        EXPECT_EQ(listed(*form), c.bills) << c.vt << c.xf;
    }
}

TEST_F(QryBillOutTest, APassedBillShowsItsLinesButNeitherModifyNorAudit) {
    // With auditing on, XS001 (audit "V") still loads its two lines but loses modify and audit.
    // XS002, with an empty audit state, keeps all four. Viewing stays enabled on both.
    TSysPara.NeedAudit = "Y";
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('N'));
    form->cbDate->setChecked(false);
    form->bAppend->click();
    const struct {
        const char* bill;
        bool open;
        int lines;
    } cases[] = {{"XS001", false, 2}, {"XS002", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bill);
        focusBill(*form, c.bill);
        EXPECT_EQ(form->QV_aAuditorMemo.recordCount(), c.lines);
        EXPECT_EQ(form->BtnOutmemo->isEnabled(), c.open);
        EXPECT_EQ(form->NOutModify->isEnabled(), c.open);
        EXPECT_EQ(form->btnAudit->isEnabled(), c.open);
        EXPECT_EQ(form->NAudit->isEnabled(), c.open);
        EXPECT_TRUE(form->NOutView->isEnabled());
    }
}

TEST_F(QryBillOutTest, AnEmptyResultDisablesEveryCommand) {
    // No bill of this fixture falls under kind 'K', so the result is empty. Every command that
    // needs a focused bill is disabled and the lines query is never opened.
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('K'));
    form->cbDate->setChecked(false);
    form->bAppend->click();
    ASSERT_EQ(form->QSearch.recordCount(), 0);
    for (QPushButton* button : {form->BtnOutmemo, form->btnAudit, form->btnPrintOut})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (QAction* item : {form->NOutModify, form->NOutView, form->NModiAmtMode, form->NMutiInvoiceList,
                          form->NDel, form->NDelRow, form->NInvoiceNum})
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    EXPECT_FALSE(form->QV_aAuditorMemo.isOpen());
}

TEST_F(QryBillOutTest, TheMenuOpensANewWindowCaptionedByTheKindWithoutSettlementItems) {
    FakeMainWindow main;
    TDBVar::openKinds().OutKind = QLatin1Char('Y');
    // Two calls make two separate windows rather than reusing the first.
    TDBVar::OpenOutboundBillQuery(QLatin1Char('Y'), nullptr);
    TDBVar::OpenOutboundBillQuery(QLatin1Char('Y'), nullptr);
    QList<TQryBillOut_F*> windows;
    // Collects every live form of this class, since the opener hands back nothing to hold on to.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* form = qobject_cast<TQryBillOut_F*>(widget))
            windows << form;
    }
    ASSERT_EQ(windows.size(), 2);
    TQryBillOut_F* form = windows.first();
    EXPECT_EQ(form->windowTitle(), "销售退货单查询");
    for (QAction* item : {form->NEditSettle, form->NEditSettle2, form->NViewSettle})
        EXPECT_FALSE(item->isVisible()) << item->objectName().toStdString();
    EXPECT_TRUE(form->NOutModify->isVisible());
    // ProductKind is '2' in this fixture, so the car information button stays hidden.
    EXPECT_TRUE(form->btnGetCarInfor->isHidden());
    form->cbDate->setChecked(false);
    form->bAppend->click();
    EXPECT_EQ(listed(*form), QStringList({"TH001"}));
    // Closes both windows so they do not outlive the test.
    for (TQryBillOut_F* window : windows)
        window->close();
}

// The menu's warning: the day count read from and written to [LocalPara],
// the bills due by then and not fully paid, whoever entered them.
TEST_F(QryBillOutTest, TheReceivablesWarningListsOpenBalancesDueByTheDayCount) {
    FakeMainWindow main;
    // VT is on, yet XS002, entered by someone else, is listed below: the warning does not apply
    // the own-data limit.
    TsOperator.VT = true;
    // Writes a day count of 0 into the program folder's APara.ini. ForgetAParaFile follows, so the
    // opener reads this value.
    QFile settings(TrSetup.ProgramFolder + "APara.ini");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[LocalPara]\nOutGetDays=0\n");
    settings.close();
    TDBVar::ForgetAParaFile();
    TDBVar::OpenReceivablesWarning(nullptr);
    // The warning form is found by its object name. It is the same class as the bill query, with
    // the search panel and the lines grid hidden and the warning panel shown.
    auto* form = qobject_cast<TQryBillOut_F*>(TMVars::FindChildForm("QryBillOutWarn_F"));
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Panel1->isHidden());
    EXPECT_FALSE(form->pWarn->isHidden());
    EXPECT_TRUE(form->dxDBGrid2->isHidden());
    EXPECT_FALSE(form->NDel->isVisible());
    EXPECT_FALSE(form->NIsPrice->isVisible());
    EXPECT_EQ(form->eMaxDays->value(), 0);
    // With 0 days, XS002 falls due on the login date (bill date plus its 10 days) with 20 of 50
    // paid, and PH001 fell due five days earlier with nothing paid. XS001 is fully paid, XS003
    // falls due a day later, and TH001 owes a negative amount.
    QStringList due = listed(*form);
    due.sort();
    EXPECT_EQ(due, QStringList({"PH001", "XS002"}));

    // One more day reaches XS003, whose 10 days end one day past the login date. btnOK reruns the
    // query and writes the count back to the file and to TSysPara.OutGetDays.
    form->eMaxDays->setValue(1);
    form->btnOK->click();
    due = listed(*form);
    due.sort();
    EXPECT_EQ(due, QStringList({"PH001", "XS002", "XS003"}));
    QString kept;
    TDBVar::ReadAParaValue("LocalPara", "OutGetDays", "", kept);
    EXPECT_EQ(kept, "1");
    EXPECT_EQ(TSysPara.OutGetDays, "1");
    form->close();
}

TEST_F(QryBillOutTest, TheLinkedRequisitionShowsThatBillOfTheUnitAtOnce) {
    QStringList seen;
    QString caption;
    // The modal window's bills and caption, read once it shows.
    const auto readWhenShown = [&] {
        // The linked view runs modally, so the reading is queued with a zero timer. It runs inside
        // that window's event loop, then closes the window so the call can return.
        QTimer::singleShot(0, [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* form = qobject_cast<TQryBillOut_F*>(window); form && form->isVisible()) {
                    seen = listed(*form);
                    caption = form->windowTitle();
                    form->close();
                }
            }
        });
    };
    readWhenShown();
    // XS009 is a bill of unit 02, so the view opened for it lists no rows.
    TDBVar::ShowLinkedMaterialRequisition("XS009");
    EXPECT_EQ(seen, QStringList());
    readWhenShown();
    TDBVar::ShowLinkedMaterialRequisition("TH001");
    EXPECT_EQ(seen, QStringList({"TH001"}));
    EXPECT_EQ(caption, " 关联 TH001 领料信息");
}

TEST_F(QryBillOutTest, ShowAllColumnsBringsBackNoColumnTheRightsHide) {
    // With P2 cleared, neither ShowAllGridColumns on both grids nor toggling NIsPrice brings back
    // the amount columns hidden for that right.
    TsOperator.P2 = false;
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('N'));
    form->SetColumnVisibility();
    TMVars::ShowAllGridColumns(*form->dxDBGrid2);
    TMVars::ShowAllGridColumns(*form->dxDBGrid1);
    const auto shown = [](grid::DataGrid& grid, const char* field) {
        const int at = grid.columnOfField(QLatin1String(field));
        return at >= 0 && grid.column(at).visible;
    };
    EXPECT_FALSE(shown(*form->dxDBGrid2, "CurOut_Amt"));
    EXPECT_FALSE(shown(*form->dxDBGrid1, "OShould_Amt"));
    EXPECT_TRUE(shown(*form->dxDBGrid2, "Material_Name"));
    // The amounts stay offered as conditions: the right hides the column only.
    EXPECT_NE(form->eField->findText("应收金额"), -1);

    // Hiding the prices and showing them again must still leave CurOut_Amt hidden.
    form->NIsPrice->trigger();
    form->NIsPrice->trigger();
    EXPECT_FALSE(shown(*form->dxDBGrid2, "CurOut_Amt"));
}

} // namespace

namespace {

// The deletes reopen what they changed: the only line of a bill takes the
// bill out of the list, a whole bill leaves it.
TEST_F(QryBillOutTest, DeletingTheOnlyLineOrTheBillTakesTheBillOutOfTheList) {
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('N'));
    form->cbDate->setChecked(false);
    form->bAppend->click();
    // XS002 has a single line, so deleting that line removes the whole bill from the list.
    focusBill(*form, "XS002");
    ASSERT_EQ(form->QV_aAuditorMemo.recordCount(), 1);
    // The confirmation is answered Yes in advance, before the delete asks for it.
    messages.port.answer(ui::AnswerYes);
    form->NDelRow->trigger();
    EXPECT_EQ(listed(*form), QStringList({"XS001", "XS003"}));

    focusBill(*form, "XS003");
    messages.port.answer(ui::AnswerYes);
    form->NDel->trigger();
    EXPECT_EQ(listed(*form), QStringList({"XS001"}));
    // Both bills are gone from aOutMemo too, not only from the form's list.
    EXPECT_EQ(committedText("select count(*) from aOutMemo where OutBase_No in ('XS002','XS003')"), "0");
}

} // namespace

// With ZQ_SHOT_DIR set, writes "outbound-bill-query.png" there: the sales of
// the unit with the lines of XS001 (run under a real display).
TEST_F(QryBillOutTest, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    // The fonts and the word parameters are set so the shot shows its captions. PendingCaption
    // gives the window its title.
    ui::substituteDesignFonts();
    TSysPara.OriginWord = "产地";
    TSysPara.DiscountWord = "折扣";
    TMVars::state().PendingCaption = "销货单据查询";
    std::unique_ptr<TQryBillOut_F> form = open(QLatin1Char('A'));
    form->SetColumnVisibility();
    form->resize(1280, 720);
    form->show();
    // The query runs before focusBill so the grid has rows to focus.
    form->RunQuery();
    focusBill(*form, "XS001");
    EXPECT_TRUE(form->grab().save(folder + "/outbound-bill-query.png"));
}
