// Quotations, contracts and reservations taken into a new outbound bill on
// an embedded database: each take through a stand-in query window that
// hands a number back (and once through the installed contract query), the
// header and open lines with their stock and held quantities; a bill taken
// from a contract saved and modified on the form, moving the contract in
// its own transaction; the linked paper browsed and the salesman's detail.

#include "../../documents/DocumentsFixture.h"
#include "OutMemoGoodsFixture.h"

#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/services/ReportServices.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "sales/OutMemo/OutMemoPapersSql.h"
#include "sales/PaperQuery/PaperQuery.h"
#include "support/GoldenFiles.h"
#include "support/StandInQuery.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace papers_test {

using namespace outmemo;

StandInQueryRun run;

struct PaperRow {
    QString goods;
    double ordered;
    double taken = 0;
    QString store = "1";
    char state = 'N';
};

// Unit "01" with client C1 (salesman 王五), stock of M1 10 in store 1 and 4
// in store 2, of M2 6 in store 1; login date 2006-01-20.
class OutMemoPapers : public OutMemoGoodsForm {
  protected:
    OutMemoPapers() {
        run = {};
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        database.exec("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
                      "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,C_Seller) "
                      "values('01','C1','张三','01','王五')");
        goods({"M1", "药1", "691"});
        goods({"M2", "药2", "692"});
        lot({.listNo = 1, .store = "1", .in = 10, .material = "M1"});
        lot({.listNo = 2, .store = "2", .in = 4, .material = "M1"});
        lot({.listNo = 3, .store = "1", .in = 6, .material = "M2"});
    }
    ~OutMemoPapers() override {
        TCodeResult = TCodeResultRecord{};
        TDBVar::state().Picked = false;
    }

    void standIns() {
        for (const char* name : {"TOutPriceQry_F", "TaPactQry_F", "TaHoldQry_F"})
            bindings().forms.add({name}, [] { return std::make_unique<StandInQuery>(run); });
    }

    // A paper of unit 01 dated 2006-01-19: its lines by goods, ordered and
    // delivered (or drawn) quantities, at 12 less a discount of 0.9.
    void paper(PaperLink link, const QString& number, const QList<PaperRow>& rows) {
        for (const PaperRow& r : rows) {
            ++listNo;
            const QString common =
                QString("'01', %1, %2, %1, %3, '01', 'C1', 12, 0.9, 10.8, '行备注', '整单备注', '1'")
                    .arg(listNo)
                    .arg(db::quote(number), db::quote(r.goods));
            const QString head = "ComUnit_ID, List_No, %1, RowNo, Material_ID, ClientType_ID, Client_ID2, "
                                 "Retail_Price, Out_Agio, UnitPrice, Row_Remark, Remark, oBizType_ID";
            if (link == PaperLink::Quotation)
                database.exec("insert into aOutPrice (" + head.arg("Price_No") +
                              ", Price_Num, Price_Name, Price_State, Price_Date) values (" + common + ", " +
                              QString::number(r.ordered) + ", '李四', 'N', '2006-01-19')");
            else if (link == PaperLink::Contract)
                database.exec("insert into aPact (" + head.arg("Pact_No") +
                              ", Pact_Num, Deliver_Num, Duty_Name, TrafficMode_ID, Traffic_Fee, Pact_State, "
                              "Pact_Date, Input_Man) values (" +
                              common + ", " + QString::number(r.ordered) + ", " + QString::number(r.taken) +
                              ", '赵六', '0', 15, '" + QChar(r.state) + "', '2006-01-19', '店长')");
            else
                database.exec(
                    "insert into aHold (" + head.arg("Hold_No") +
                    ", Hold_Num, OutH_Num, Duty_Name, StorePos_ID, Hold_State, Hold_Date) values (" + common +
                    ", " + QString::number(r.ordered) + ", " + QString::number(r.taken) + ", '赵六', " +
                    r.store + ", '" + QChar(r.state) + "', '2006-01-19')");
        }
    }

    // A bill being entered: a typed line and a client, which a take replaces.
    void typedBill() {
        newForm();
        form->FAction = 'A';
        form->OutBillType = "1";
        grid->setCell(iID, 1, "M9");
        grid->setCell(iName, 1, "旧");
        grid->setCell(iNum, 1, "1");
        form->eClient_ID2->setText("C9");
        // The tick on, the parameter it stands for turned off since.
        form->cbCacuAgio->setChecked(true);
        TSysPara.CacuAgio = "N";
    }

    void take(PaperLink link) {
        const char* item = link == PaperLink::Quotation  ? "NInforOutPrice"
                           : link == PaperLink::Contract ? "NInforPact"
                                                         : "NInforHold";
        form->EnablePaperMenus(true);
        form->findChild<QAction*>(QLatin1String(item))->trigger();
    }

    // "goods:quantity:stock:held" per line.
    QString lines() const {
        QStringList seen;
        for (int row = 1; row < grid->rowCount(); ++row)
            if (!grid->cell(iID, row).isEmpty())
                seen << QStringList{grid->cell(iID, row), grid->cell(iNum, row), grid->cell(iSaveNum, row),
                                    grid->cell(iHold_Num, row)}
                            .join(':');
        return seen.join(' ');
    }
    // "label number client name seller handler store" and the panel.
    QString header() const {
        return QStringList{form->lPaper_No->text(),
                           form->ePaper_No->text(),
                           form->eClient_ID2->text(),
                           form->eClient_Name->text(),
                           form->eCo_Seller->text(),
                           form->eOut_Name->text(),
                           form->eStorePos_ID->text() + (form->eStorePos_ID->isEnabled() ? "" : "(locked)"),
                           form->pPactHold->isHidden() ? "hidden" : "panel"}
            .join(' ');
    }
    QString boxes() const {
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text;
        return seen.join(" | ");
    }

    int listNo = 0;
};

TEST_F(OutMemoPapers, EachTakeFillsTheBillFromWhatThePaperStillHolds) {
    paper(PaperLink::Quotation, "BJ1", {{"M1", 3}, {"M2", 4}});
    paper(PaperLink::Contract, "HT1", {{"M1", 10, 10, "1", 'G'}, {"M2", 5, 3, "1", 'G'}});
    paper(PaperLink::Contract, "HT2", {{"M1", 2, 2, "1", 'E'}});
    paper(PaperLink::Reservation, "YL1", {{"M1", 4, 1, "2", 'G'}});
    // Another open slip of M1 in store 2, and a spent one.
    paper(PaperLink::Reservation, "YL2", {{"M1", 5, 0, "2"}});
    paper(PaperLink::Reservation, "YL3", {{"M1", 7, 7, "2", 'E'}});
    const QString untouched = "合同编号  C9    1 hidden";
    const struct {
        const char* name;
        PaperLink link;
        const char* pick;
        std::function<void()> setUp;
        const char* caption; // the query window's; empty when none opened
        bool handBack;
        const char* lines;
        QString header;
        const char* boxes;
    } cases[] = {
        {"a quotation: every line",
         PaperLink::Quotation,
         "BJ1",
         {},
         "报价单查询",
         true,
         "M1:3:10: M2:4:6:",
         "报价单号 BJ1 C1 张三 王五 李四 1 panel",
         ""},
        {"a contract: what is left of its open line",
         PaperLink::Contract,
         "HT1",
         {},
         "合同查询",
         true,
         "M2:2:6:",
         "合同编号 HT1 C1 张三 王五 赵六 1 panel",
         ""},
        {"a reservation: its store, the other slips' held quantity", PaperLink::Reservation, "YL1",
         [this] {
             TSysPara.ViewHold = "Y";
             showColumns({iHold_Num});
         },
         "预留查询", true, "M1:3:4:5", "预留单号 YL1 C1 张三 王五 赵六 2(locked) panel", ""},
        {"issuing by batch: browse only", PaperLink::Contract, "HT1", [] { TSysPara.OutArith = "B"; },
         "合同查询", false, "M9:1::", untouched, ""},
        {"without the right CY", PaperLink::Contract, "HT1",
         [] { bindings().rightCheck = [](const QString& code) { return code != "CY"; }; }, "", false,
         "M9:1::", untouched, ""},
        {"a contract with nothing left",
         PaperLink::Contract,
         "HT2",
         {},
         "合同查询",
         true,
         "",
         "合同编号      1 panel",
         ""},
        {"a query window not installed", PaperLink::Quotation, "BJ1",
         [this] {
             resetBindings();
             messages.port.answer(ui::AnswerOk);
         },
         "", false, "M9:1::", untouched, "Info 此功能尚未安装"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara = TSysParaRecord();
        TSysPara.ScanBar = "Y";
        resetBindings();
        registerSales();
        standIns();
        run = {};
        run.pick = c.pick;
        messages.port.shown.clear();
        typedBill();
        if (c.setUp)
            c.setUp();
        take(c.link);
        EXPECT_EQ(run.caption, c.caption);
        EXPECT_EQ(run.handBackShown, c.handBack);
        EXPECT_EQ(lines(), c.lines);
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(boxes(), c.boxes);
        // Once a query window ran, the tick is the parameter's again.
        EXPECT_EQ(form->cbCacuAgio->isChecked(), QString(c.caption).isEmpty());
    }
}

// The installed contract query end to end: the contract picked there,
// confirmed, and its open line on the bill with the paper's prices.
TEST_F(OutMemoPapers, TheInstalledContractQueryHandsItsContractBack) {
    paper(PaperLink::Contract, "HT1", {{"M1", 10, 10, "1", 'G'}, {"M2", 5, 3, "1", 'G'}});
    typedBill();
    QTimer::singleShot(0, [this] {
        auto* query = qobject_cast<salesdoc::PaperQueryWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(query);
        EXPECT_EQ(query->windowTitle(), "合同查询");
        query->RunQuery();
        ASSERT_EQ(query->paperNo(), "HT1");
        query->ShowBillRows();
        messages.port.answer(ui::AnswerYes);
        query->btnGetInfor->click();
        if (query->isVisible())
            query->close();
    });
    take(PaperLink::Contract);
    EXPECT_EQ(lines(), "M2:2:6:");
    EXPECT_EQ(header(), "合同编号 HT1 C1 张三 王五 赵六 1 panel");
    EXPECT_EQ(QStringList({grid->cell(iRetail_Price, 1), grid->cell(iOut_Agio, 1),
                           grid->cell(iOut_UnitPrice, 1), grid->cell(iRow_Remark, 1)})
                  .join(' '),
              "12.00 0.9 10.80 行备注");
    EXPECT_EQ(form->eTraffic_Fee->text(), "15.00");
    EXPECT_EQ(form->eOutRemark->text(), "整单备注");
    EXPECT_TRUE(form->btnOK->isEnabled());
}

// Issuing by batch, the installed quotation query opens to browse only.
TEST_F(OutMemoPapers, IssuingByBatchTheInstalledQuotationQueryOffersNoHandBack) {
    paper(PaperLink::Quotation, "BJ1", {{"M1", 3}});
    TSysPara.OutArith = "B";
    typedBill();
    bool handBackHidden = false;
    QTimer::singleShot(0, [&handBackHidden] {
        auto* query = qobject_cast<salesdoc::PaperQueryWindow*>(QApplication::activeModalWidget());
        ASSERT_TRUE(query);
        EXPECT_EQ(query->windowTitle(), "报价单查询");
        handBackHidden = query->btnGetInfor->isHidden();
        query->close();
    });
    take(PaperLink::Quotation);
    EXPECT_TRUE(handBackHidden);
    EXPECT_EQ(lines(), "M9:1::");
}

// A bill taken from a contract line of 5: 3 of it saved leave the contract
// partly delivered in the bill's own transaction; the bill modified to 5
// replaces its own share, and the contract is delivered in full; zeroed,
// it leaves the contract open and unlinked.
TEST_F(OutMemoPapers, SavingAndModifyingABillTakenFromAContractMoveTheContract) {
    paper(PaperLink::Contract, "HT5", {{"M1", 5}});
    standIns();
    run.pick = "HT5";
    ws.write("APara.ini", "[Prn]\n");
    typedBill();
    form->eOut_Date->setDate(QDate(2006, 1, 20));
    form->eAmtMode_ID->setText("1");
    take(PaperLink::Contract);
    ASSERT_EQ(lines(), "M1:5:10:");
    grid->setCell(iNum, 1, "3");
    form->CacuOutSum(true);
    form->eOReal_Amt->setText(form->eOShould_Amt->text());
    form->btnOK->click();
    ASSERT_EQ(boxes(), "");
    const QString no = committedText("select max(OutBase_No) from aOutMemo");
    const auto contract = [this] {
        return committedText("select cast(Deliver_Num as integer) || ' ' || Pact_State from aPact where "
                             "Pact_No='HT5'");
    };
    const auto linked = [this, &no] {
        return committedText("select count(*) || ' ' || max(Pact_No) from aOutMemo where OutBase_No=" +
                             db::quote(no));
    };
    EXPECT_EQ(contract(), "3 G");
    EXPECT_EQ(linked(), "1 HT5");

    // The bill back on the form as its opener loads it, with its line's new
    // quantity.
    const auto modified = [&](const QString& quantity, const QString& before) {
        const QStringList row = TMVars::QueryRow(
            "select Order_ID, OutList_No, OutInWare_No, OReal_Amt from aOutMemo where OutBase_No=" +
            db::quote(no));
        newForm();
        form->FAction = 'E';
        form->OutBillType = "1";
        form->eOutBase_No->setText(no);
        form->eOut_Date->setDate(QDate(2006, 1, 20));
        form->OldAmtMode_ID = "1";
        form->OldOReal_Amt = row.value(3);
        form->OldOut_Date = "2006-01-20";
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->eAmtMode_ID->setText("1");
        form->lPaper_No->setText("合同编号");
        form->ePaper_No->setText("HT5");
        for (const auto& [col, text] : {std::pair{iID, QString("M1")},
                                        {iName, QString("药1")},
                                        {iNum, quantity},
                                        {iRetail_Price, QString("12.00")},
                                        {iOut_Agio, QString("0.9")},
                                        {iOut_UnitPrice, QString("10.80")},
                                        {iStorePos_ID, QString("1")},
                                        {iOrder_ID, row.value(0)},
                                        {iOutList_No, row.value(1)},
                                        {iOutInWare_No, row.value(2).trimmed()},
                                        {iPreNum, before}})
            grid->setCell(col, 1, text);
        form->CacuOutSum(true);
        form->eOReal_Amt->setText(form->eOShould_Amt->text());
        form->btnOK->setEnabled(true);
        form->btnOK->click();
    };
    modified("5", "3");
    ASSERT_EQ(boxes(), "");
    EXPECT_EQ(contract(), "5 E");
    EXPECT_EQ(linked(), "1 HT5");

    // Zeroed, the bill gives the contract back and no longer names it.
    modified("0", "5");
    ASSERT_EQ(boxes(), "");
    EXPECT_EQ(contract(), "0 N");
    EXPECT_EQ(linked(), "1 ");
}

// The linked paper opens for browsing with its kind's right; the salesman's
// detail covers every date and unit of the salesman on the bill.
TEST_F(OutMemoPapers, TheLinkedPaperAndTheSalesmansDetailOpenOnTheBillsValues) {
    paper(PaperLink::Quotation, "BJ1", {{"M1", 3}});
    QStringList refused;
    bindings().rightCheck = [&refused](const QString& code) { return !refused.contains(code); };
    // The quotation's form as the opener creates it, not installed here.
    int opened = 0;
    bindings().forms.add({"TOutPrice_F"}, [&opened] {
        ++opened;
        return nullptr;
    });
    form->lPaper_No->setText("报价单号");
    form->ePaper_No->setText("BJ1");
    for (const bool allowed : {true, false}) {
        refused = allowed ? QStringList() : QStringList{"BQ"};
        opened = 0;
        if (allowed)
            messages.port.answer(ui::AnswerOk);
        form->ePaper_No->button()->click();
        EXPECT_EQ(opened, allowed ? 1 : 0);
    }
    messages.port.shown.clear();

    // A form that shows the salesman.
    TSysPara.ViewSeller = "Y";
    newForm();
    QList<TZwVar::SellerSalesDetailRequest> asked;
    bindings().sellerSalesDetail = [&asked](const TZwVar::SellerSalesDetailRequest& r) { asked << r; };
    QAction* detail = form->findChild<QAction*>("NSaleMemo");
    EXPECT_FALSE(detail->isEnabled());
    // Blanks name nobody.
    form->eCo_Seller->setText(" ");
    EXPECT_TRUE(detail->isEnabled());
    messages.port.answer(ui::AnswerOk);
    detail->trigger();
    EXPECT_EQ(boxes(), "Info 请选择业务员！");
    EXPECT_TRUE(asked.isEmpty());
    form->eCo_Seller->setText("王五");
    detail->trigger();
    form->eCo_Seller->clear();
    EXPECT_FALSE(detail->isEnabled());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(
        QStringList({asked[0].dateRangeText, asked[0].reportMan, asked[0].salesman, asked[0].extraWhere})
            .join('|'),
        "|店长|王五|");
    EXPECT_TRUE(asked[0].nonZeroOnly);
}

// Each kind's open lines and its browse, as SQL Server reads them; a quote
// in the number reaches the database as typed.
TEST(OutMemoPapersSql, SqlServerTextOfEachKind) {
    SqlServerTexts sqlServer;
    std::map<QString, QString> texts;
    for (const auto& [name, link] : {std::pair{"quotation", PaperLink::Quotation},
                                     {"contract", PaperLink::Contract},
                                     {"reservation", PaperLink::Reservation}}) {
        const PaperTake take = PaperTakeOf(link);
        texts[name] =
            BuildPaperTakeSql(take, "U1", "HT'1") + "\ngo\n" + BuildPaperBrowseSql(take, "U1", "HT'1") + "\n";
    }
    ExpectGoldenFiles("sales/outmemo-papers", texts);
}

// With ZQ_SHOT_DIR set, writes "outmemo-from-contract.png" there: a new
// bill taken from a contract, the paper panel beside the header.
TEST_F(OutMemoPapers, Shots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    ui::substituteDesignFonts();
    paper(PaperLink::Contract, "HT240105", {{"M1", 10, 4, "1", 'G'}, {"M2", 6}});
    standIns();
    run.pick = "HT240105";
    form->resize(1400, 760);
    form->lRetireHint->hide();
    form->show();
    form->btnAdd->click();
    take(PaperLink::Contract);
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->pPactHold->isHidden());
    EXPECT_EQ(lines(), "M1:6:10: M2:6:6:");
    EXPECT_TRUE(form->grab().save(folder + "/outmemo-from-contract.png"));
    form->btnOK->setEnabled(false);
}

} // namespace papers_test
