// The sales papers' entry form between documents, on the quotation and a
// real database: the grid's columns by the switches, New's defaults, the
// number preview, Cancel and the close question, the column widths, the
// header's client, card and business type, help and the automatic discount.

#include "sales/OutPrice/OutPrice.h"

#include "codes/PopCode/PopupSeam.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "core/workstation/TextFiles.h"
#include "documents/BillEntry/BillEntryForm.h"
#include "documents/Numbering.h"
#include "platform/grid/StringGrid.h"
#include "sales/PaperEntry/PaperEntryHeaderSql.h"
#include "sales/PaperEntry/PlannedPopups.h"
#include "sales/Register.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using salesdoc::Role;

namespace {

class PaperFace : public ServicesFixture {
  protected:
    // Each test starts from a fresh parameter record so no switch leaks between tests, and from a
    // login date of 2006-01-20. That date is what the price date and a new document's date default
    // to in the tests below.
    PaperFace() {
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产 地";
        TSysPara.ViewBizType = "Y";
        TMVars::SetLoginDate(QDate(2006, 1, 20));
        TsOperator.P2 = TsOperator.P5 = true;
        TDBVar::BillSaved = false;
        registerSales();
        // Unit 01's Price_Fmt drives the document numbers; the New tests only rely on the
        // generated number starting with BJ.
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('01', '总店', "
                      "'BJ;YYMMDD001')");
        // "update or insert" keeps these seed statements from failing if the key is already
        // present. It updates that row instead of adding a duplicate.
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('03','批发')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(1,'批发')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(2,'零售')");
        database.exec("update or insert into coBizType(oBizType_ID,oBizType_Name) values(3,'团购')");
        // C1 is the only client with a card, K100, and a rate of 0.85. C2 has rate 0, and the
        // header shows that as a total discount of 1.0.
        database.exec(
            "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Agio_Rate) "
            "values('01','C1','西湖茶社','01','K100',0.85)");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Agio_Rate) "
                      "values('01','C2','湖畔书屋','03',0)");
    }
    // Clears the shared globals and bindings the form touched, because they outlive the fixture
    // and would otherwise carry into the next test.
    ~PaperFace() override {
        TSysPara = TSysParaRecord();
        TDBVar::BillSaved = false;
        resetBindings();
    }

    // Each call builds an independent form under the given instance name. The close tests pass
    // "TOutPrice_F" instead of the default.
    std::unique_ptr<TOutPrice_F> quotation(const QString& instance = "OutPrice_F") {
        return std::make_unique<TOutPrice_F>(instance);
    }

    // Overwrites the workstation history file for a key as UTF-8. The ASSERT_TRUE only returns
    // from this helper, so a failed open lets the calling test go on.
    static void writeEmd(const QString& key, const QString& text) {
        QFile file(TMVars::EmdPath(key));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Queued answers for picker popups plus the SQL each popup was asked with. When nothing is
    // queued, a pick behaves as cancelled, as the business type test relies on.
    PlannedPopups popups;
};

// Uses isHidden rather than isVisible because most forms here are never shown. isVisible would
// then be false for every control, while isHidden reflects only an explicit hide.
bool isShownOnFace(const QWidget* w) {
    return !w->isHidden();
}

} // namespace

// ---- the grid

TEST_F(PaperFace, TheColumnsFollowTheRightsAndSwitches) {
    // Each case applies its switches, then checks that the hidden roles have width -1 and the
    // shown roles a positive width, along with the sum, fit price and name edit visibility.
    const struct {
        const char* name;
        std::function<void()> set;
        QList<Role> hidden;
        QList<Role> shownRoles;
        bool sumShown;
        bool fitShown;
        bool nameEdit; // mClient_Name in place of the client code
    } cases[] = {
        {"standard, all rights",
         [] {},
         {Role::Bar_No, Role::FitPrice, Role::Create_Addr, Role::Row_Remark},
         {Role::Material_ID, Role::Color_Name, Role::Retail_Price, Role::Out_Agio, Role::UnitPrice,
          Role::Amt},
         true,
         false,
         false},
        {"no price right",
         [] { TsOperator.P2 = false; },
         {Role::Retail_Price, Role::UnitPrice, Role::Amt},
         {Role::Out_Agio},
         false,
         false,
         false},
        {"no discount right",
         [] { TsOperator.P5 = false; },
         {Role::Out_Agio},
         {Role::UnitPrice},
         true,
         false,
         false},
        {"concise, scanner, colour hidden, every optional column",
         [] {
             // This case turns on SysModel 1 with all four optional-column switches and PF7. Its
             // rows expect Material_ID and Color_Name to go while Bar_No, FitPrice, Create_Addr
             // and Row_Remark appear.
             TSysPara.SysModel = 1;
             TSysPara.ScanBar = TSysPara.CacuFitPrice = TSysPara.ViewCreate_Addr = TSysPara.ViewRow_Remark =
                 "Y";
             TSysPara.PF7 = "Y";
         },
         {Role::Material_ID, Role::Color_Name},
         {Role::Bar_No, Role::FitPrice, Role::Create_Addr, Role::Row_Remark},
         true,
         true,
         true},
        {"concise without client controls",
         [] {
             TSysPara.SysModel = 1;
             TSysPara.PF8 = "Y";
         },
         {},
         {},
         true,
         false,
         false},
    };
    // Every switch any case touches is reset before the case applies its own. Otherwise one case's
    // settings would still hold for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.SysModel = 0;
        TSysPara.ScanBar = TSysPara.CacuFitPrice = TSysPara.ViewCreate_Addr = TSysPara.ViewRow_Remark = "";
        TSysPara.PF7 = TSysPara.PF8 = "";
        TsOperator.P2 = TsOperator.P5 = true;
        c.set();
        // A new form per case is needed because the column layout is fixed when the form is
        // created.
        auto f = quotation();
        // The grid keeps 17 columns whatever the switches; a hidden column is just given width -1.
        EXPECT_EQ(f->StringGrid1->colCount(), 17);
        EXPECT_EQ(f->StringGrid1->colWidth(16), -1) << "the serial is never shown";
        for (Role role : c.hidden)
            EXPECT_EQ(f->StringGrid1->colWidth(f->col(role)), -1) << int(role);
        for (Role role : c.shownRoles)
            EXPECT_GT(f->StringGrid1->colWidth(f->col(role)), 0) << int(role);
        EXPECT_EQ(isShownOnFace(f->eSum_Amt) && isShownOnFace(f->lSum_Amt), c.sumShown);
        EXPECT_EQ(isShownOnFace(f->eFitPrice) && isShownOnFace(f->lFitPrice), c.fitShown);
        EXPECT_EQ(isShownOnFace(f->mClient_Name), c.nameEdit);
        // The code edit is shown only when the name edit is not and PF8 is off. In the last case,
        // PF8 hides it even though the name edit is also hidden.
        EXPECT_EQ(isShownOnFace(f->eClient_ID2), !c.nameEdit && !isOn(TSysPara.PF8));
        // cell takes the column first, so this reads the fixed column of row 2, which carries the
        // row's number.
        EXPECT_EQ(f->StringGrid1->cell(0, 2), "2") << "rows numbered";
    }
}

// With ViewBizType cleared, all three business type controls stay hidden. With CacuAgio set, the
// automatic discount box starts checked.
TEST_F(PaperFace, TheGridTitlesUseTheWordsAndTheCreationShowsTheSwitchedControls) {
    TSysPara.ViewBizType = "";
    TSysPara.OutViewAgio = TSysPara.CacuAgio = TSysPara.PF6 = "Y";
    auto f = quotation();
    // The goods word from the fixture prefixes the material column title, giving 商品编号.
    EXPECT_EQ(f->StringGrid1->cell(f->col(Role::Material_ID), 0), "商品编号");
    EXPECT_EQ(f->StringGrid1->cell(f->col(Role::Out_Agio), 0), "折扣");
    EXPECT_EQ(f->StringGrid1->cell(f->col(Role::Row_Remark), 0), "备　注");
    EXPECT_EQ(f->NSelByType->text(), "按类别选择商品");
    EXPECT_FALSE(isShownOnFace(f->eoBizType_ID) || isShownOnFace(f->loBizType_ID) ||
                 isShownOnFace(f->eoBizType_Name));
    EXPECT_FALSE(isShownOnFace(f->eLeaguer_Card) || isShownOnFace(f->lLeaguer_Card));
    EXPECT_TRUE(isShownOnFace(f->cbCacuAgio));
    EXPECT_TRUE(f->cbCacuAgio->isChecked());
    EXPECT_EQ(f->ePrice_Date->date(), QDate(2006, 1, 20));
    EXPECT_EQ(f->ePrice_Date->objectName(), "ePrice_Date");
    EXPECT_EQ(f->ePrice_Name->objectName(), "ePrice_Name");
    EXPECT_EQ(f->pOprHint->text(), "录入请点击新建");
    // Idle state: mode '0', only New enabled, and save, print and the remark edit disabled.
    EXPECT_EQ(f->EditMode, QChar('0'));
    EXPECT_TRUE(f->btnAdd->isEnabled());
    EXPECT_FALSE(f->btnOK->isEnabled());
    EXPECT_FALSE(f->btnOutPrice->isEnabled()) << "nothing saved to print yet";
    EXPECT_FALSE(f->eRemark->isEnabled());
}

// ---- New

TEST_F(PaperFace, NewStartsFromTheRememberedDocumentAndTheWorkstationsFiles) {
    // clientTypeFile is the content of the client type history. remember fills what the form keeps
    // from the last saved document; set changes parameters before the form exists.
    const struct {
        const char* name;
        QString clientTypeFile;
        std::function<void(TOutPrice_F&)> remember;
        std::function<void()> set;
        QString clientType, client, bizType, duty;
        QDate date;
        bool dutyEnabled;
    } cases[] = {
        {"first document", "", [](TOutPrice_F&) {}, [] {}, "", "", "2", "老王", QDate(2006, 1, 20), true},
        {"a walk-in type becomes an ordinary client", "02\n03\n", [](TOutPrice_F&) {}, [] {}, "01", "", "2",
         "老王", QDate(2006, 1, 20), true},
        {"so does a member type", "04\n", [](TOutPrice_F&) {}, [] {}, "01", "", "2", "老王",
         QDate(2006, 1, 20), true},
        {"the last saved document", "03\n",
         [](TOutPrice_F& f) {
             f.FLastClient_ID2 = "C2";
             f.FLastDate = QDate(2006, 1, 18);
             f.FLastoBizType_ID = "3";
         },
         [] {}, "03", "C2", "3", "老王", QDate(2006, 1, 18), true},
        {"wholesale pricing and the operator as responsible person", "", [](TOutPrice_F&) {},
         [] { TSysPara.JobPriceSale = TSysPara.HandleManIsOpr = "Y"; }, "", "", "1", "店长",
         QDate(2006, 1, 20), false},
        {"no client management", "03\n", [](TOutPrice_F&) {}, [] { TSysPara.PF8 = "Y"; }, "01", "gr001", "2",
         "老王", QDate(2006, 1, 20), true},
    };
    // The client type history is removed each time so a case without one really starts without it.
    // The responsible-person history is rewritten so 老王 is always its first line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.JobPriceSale = TSysPara.HandleManIsOpr = TSysPara.PF8 = "";
        QFile::remove(TMVars::EmdPath("ClientType_ID"));
        if (!c.clientTypeFile.isEmpty())
            writeEmd("ClientType_ID", c.clientTypeFile);
        writeEmd("Price_Name", "老王\n小李\n");
        c.set();
        auto f = quotation();
        // Runs after construction but before New, so New sees the remembered client, date and
        // business type exactly as after a save.
        c.remember(*f);
        f->btnAdd->click();
        EXPECT_EQ(f->EditMode, QChar('A'));
        EXPECT_EQ(f->pOprHint->text(), "新建记录");
        EXPECT_EQ(f->eTotalOut_Agio->text(), "1.0");
        EXPECT_EQ(f->eClientType_ID->text(), c.clientType);
        EXPECT_EQ(f->eClient_ID2->text(), c.client);
        EXPECT_EQ(f->eoBizType_ID->text(), c.bizType);
        EXPECT_EQ(f->ePrice_Name->text(), c.duty);
        EXPECT_EQ(f->ePrice_Name->isEnabled(), c.dutyEnabled);
        EXPECT_EQ(f->ePrice_Date->date(), c.date);
        // The number preview is the next number for the document's date. That is why the case
        // dated 2006-01-18 expects a different query than the others.
        EXPECT_EQ(f->ePrice_No->text(), TMVars::QueryScalarText(TDBVar::NextPriceNoSql(c.date)));
        EXPECT_TRUE(f->ePrice_No->text().startsWith("BJ")) << f->ePrice_No->text().toStdString();
        EXPECT_FALSE(f->btnAdd->isEnabled());
        EXPECT_TRUE(f->StringGrid1->editing);
        EXPECT_EQ(f->StringGrid1->col(), f->col(Role::Material_ID));
        EXPECT_EQ(f->StringGrid1->row(), 1);
        // Only the PF8 case reaches this. New must leave exactly one client gr001 in the database,
        // and its code is put in the header.
        if (isOn(TSysPara.PF8)) {
            EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aClient where Client_ID='gr001'"), "1");
        }
        // Returns the form to idle before it is destroyed at the end of the iteration, as each
        // test here does.
        f->EditMode = '0';
    }
}

// While idle, a date change leaves the number empty. After New, the same date 2006-02-03 gives
// that date's next number, which differs from the one made for 2006-01-20.
TEST_F(PaperFace, TheNumberPreviewFollowsTheDateOnlyWhileNew) {
    auto f = quotation();
    f->ePrice_Date->setDate(QDate(2006, 2, 3));
    EXPECT_EQ(f->ePrice_No->text(), "") << "idle: no preview";
    f->btnAdd->click();
    const QString first = f->ePrice_No->text();
    f->ePrice_Date->setDate(QDate(2006, 2, 3));
    EXPECT_EQ(f->ePrice_No->text(), TMVars::QueryScalarText(TDBVar::NextPriceNoSql(QDate(2006, 2, 3))));
    EXPECT_NE(f->ePrice_No->text(), first);
    f->EditMode = '0';
}

// ---- Cancel and close

TEST_F(PaperFace, CancelAsksWhileSaveIsOfferedAndClearsTheDocument) {
    // answer -1 means no question is expected. The question text depends on the mode, 'A' for new
    // and 'E' for modify. Whether anything is asked depends only on whether save is enabled.
    const struct {
        const char* name;
        QChar mode;
        bool saveOffered;
        int answer; // -1: no question
        QString question;
        bool dropped;
    } cases[] = {
        {"new, keep editing", 'A', true, ui::AnswerNo, "确实要放弃当前录入的数据吗？", false},
        {"new, drop it", 'A', true, ui::AnswerYes, "确实要放弃当前录入的数据吗？", true},
        {"modify, drop it", 'E', true, ui::AnswerYes, "确实要放弃当前所作的修改吗？", true},
        {"nothing typed yet", 'A', false, -1, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = quotation();
        f->btnAdd->click();
        f->EditMode = c.mode;
        // Filling every part of the document, and setting BillSaved and the print button, lets
        // each expectation below tell a dropped document from a kept one.
        f->eClient_ID2->setText("C1");
        f->eRemark->setText("加急");
        f->ePrice_Name->setText("小张");
        f->setCell(Role::Material_Name, 1, "绿茶");
        f->btnOK->setEnabled(c.saveOffered);
        f->btnOutPrice->setEnabled(true);
        TDBVar::BillSaved = true;
        messages.port.shown.clear();
        // The answer is queued before the click; the port gives it to the next question shown.
        if (c.answer >= 0)
            messages.port.answer(c.answer);
        f->btnCancel->click();
        ASSERT_EQ(messages.port.shown.size(), c.answer >= 0 ? 1 : 0);
        if (c.answer >= 0) {
            EXPECT_EQ(messages.port.shown[0].text, c.question);
        }
        // A drop returns to mode '0' and empties the header, grid and number. It also clears
        // BillSaved and disables print; a kept document leaves all of these as they were.
        EXPECT_EQ(f->EditMode, c.dropped ? QChar('0') : c.mode);
        EXPECT_EQ(f->eRemark->text(), c.dropped ? "" : "加急");
        EXPECT_EQ(f->eClient_Name->Text(), c.dropped ? "" : "西湖茶社");
        EXPECT_EQ(isShownOnFace(f->btnBuyHis), !c.dropped);
        EXPECT_EQ(f->cell(Role::Material_Name, 1), c.dropped ? "" : "绿茶");
        EXPECT_EQ(f->ePrice_No->text().isEmpty(), c.dropped);
        EXPECT_EQ(TDBVar::BillSaved, !c.dropped);
        EXPECT_EQ(f->btnOutPrice->isEnabled(), !c.dropped);
        if (c.dropped) {
            EXPECT_EQ(f->pOprHint->text(), "录入请点击新建");
            EXPECT_TRUE(f->btnAdd->isEnabled());
            EXPECT_FALSE(f->btnOK->isEnabled());
            EXPECT_FALSE(f->eRemark->isEnabled());
            // The typed responsible person reaches the top of its history even though the document
            // was dropped.
            EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("Price_Name")), "小张") << "kept in its history";
        }
        f->EditMode = '0';
        f->btnOK->setEnabled(false);
    }
}

// No closes without saving, Cancel keeps the window open, and with save disabled it closes without
// asking.
TEST_F(PaperFace, TheCloseQuestionKeepsAnUnsavedDocumentUnlessToldNo) {
    const struct {
        const char* name;
        bool saveOffered;
        int answer; // -1: no question
        bool closed;
    } cases[] = {
        {"No closes", true, ui::AnswerNo, true},
        {"Cancel keeps it", true, ui::AnswerCancel, false},
        {"nothing to save", false, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = quotation("TOutPrice_F");
        // Delete-on-close is turned off so the unique_ptr still owns the form after closing.
        // Showing the form makes isVisible meaningful.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->show();
        f->btnAdd->click();
        f->btnOK->setEnabled(c.saveOffered);
        TDBVar::BillSaved = true;
        messages.port.shown.clear();
        if (c.answer >= 0)
            messages.port.answer(c.answer);
        f->btnExit->click();
        ASSERT_EQ(messages.port.shown.size(), c.answer >= 0 ? 1 : 0);
        if (c.answer >= 0) {
            EXPECT_EQ(messages.port.shown[0].text, "数据尚未保存，要保存吗？");
        }
        EXPECT_EQ(f->isVisible(), !c.closed);
        // BillSaved is cleared only when the window actually closed with save offered. For
        // example, the "nothing to save" case closes with save disabled, so BillSaved stays true.
        EXPECT_EQ(TDBVar::BillSaved, !(c.closed && c.saveOffered));
        f->btnOK->setEnabled(false);
        f->EditMode = '0';
    }
}

// ---- column widths

TEST_F(PaperFace, SavedColumnWidthsComeBackInTheNextWindowAndHiddenOnesKeepTheirs) {
    // The remark column must be visible while widths are saved so that its 120 reaches the file.
    TSysPara.ViewRow_Remark = "Y";
    {
        auto f = quotation();
        f->StringGrid1->setColWidth(f->col(Role::Material_Name), 180);
        f->StringGrid1->setColWidth(f->col(Role::Row_Remark), 120);
        // The first trigger is answered No and writes nothing. The second gets Yes to the question
        // and Ok to the confirmation, so three messages are shown in all.
        messages.port.answer(ui::AnswerNo);
        f->NSetColWidth->trigger();
        EXPECT_FALSE(QFile::exists(ws.path("ACol.ini"))) << "No writes nothing";
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        f->NSetColWidth->trigger();
        ASSERT_EQ(messages.port.shown.size(), 3);
        EXPECT_TRUE(messages.port.shown[1].text.startsWith("确实要保存当前各列的宽度吗？"));
        EXPECT_EQ(messages.port.shown[2].text, "列宽保存完毕！");
    }
    QSettings ini(ws.path("ACol.ini"), QSettings::IniFormat);
    EXPECT_EQ(ini.value("OutPrice/iName").toString(), "180");
    EXPECT_EQ(ini.value("OutPrice/iRow_Remark").toString(), "120");
    // Bar_No is hidden under these switches, so no width is stored for it.
    EXPECT_FALSE(ini.contains("OutPrice/iBar_No")) << "a hidden column writes nothing";

    TSysPara.ViewRow_Remark = "";
    auto again = quotation();
    EXPECT_EQ(again->StringGrid1->colWidth(again->col(Role::Material_Name)), 180);
    // The saved 120 does not reveal a column the switches hide; its width stays -1.
    EXPECT_EQ(again->StringGrid1->colWidth(again->col(Role::Row_Remark)), -1) << "hidden stays hidden";
}

// ---- the header

TEST_F(PaperFace, AClientBringsItsNameCardAndDiscount) {
    // Each case first sets the discount to 0.7 and the client to "X". That way entering the real
    // code is always a change, and an empty client can be seen to leave 0.7 untouched.
    const struct {
        const char* client;
        QString name, card, agio;
        bool history;
    } cases[] = {
        {"C1", "西湖茶社", "K100", "0.85", true},
        {"C2", "湖畔书屋", "", "1.0", true},
        {"", "", "", "0.7", false},
    };
    auto f = quotation();
    f->btnAdd->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.client);
        f->eTotalOut_Agio->setText("0.7");
        f->eClient_ID2->setText("X");
        f->eClient_ID2->setText(c.client);
        EXPECT_EQ(f->eClient_Name->Text(), c.name);
        // The card is checked only when a client was found, since an empty code leaves the card
        // unspecified by this test.
        if (!c.name.isEmpty()) {
            EXPECT_EQ(f->eLeaguer_Card->text(), c.card);
        }
        EXPECT_EQ(TMVars::TextToFloat(f->eTotalOut_Agio->text()), TMVars::TextToFloat(c.agio));
        EXPECT_EQ(isShownOnFace(f->btnBuyHis), c.history);
    }
    f->EditMode = '0';
}

// K1 is a prefix of K100 yet finds nothing, so the card lookup needs the whole card. The full card
// then replaces the client type, the client and the name.
TEST_F(PaperFace, ACardFindsItsClientAndAPartialCardChangesNothing) {
    auto f = quotation();
    f->btnAdd->click();
    f->eClientType_ID->setText("03");
    f->eClient_ID2->setText("C2");
    f->eLeaguer_Card->setText("K1");
    EXPECT_EQ(f->eClient_ID2->text(), "C2") << "no card K1: the client stays";
    f->eLeaguer_Card->setText("K100");
    EXPECT_EQ(f->eClientType_ID->text(), "01");
    EXPECT_EQ(f->eClientType_Name->Text(), "零售");
    EXPECT_EQ(f->eClient_ID2->text(), "C1");
    EXPECT_EQ(f->eClient_Name->Text(), "西湖茶社");
    EXPECT_EQ(f->eLeaguer_Card->text(), "K100");
    f->EditMode = '0';
}

TEST_F(PaperFace, TheClientPickerNeedsAKnownClientTypeAndPicksWithinIt) {
    auto f = quotation();
    f->btnAdd->click();
    // Both an empty type and the unknown type 09 stop the picker with a message before any popup
    // is asked.
    for (const QString& type : {QString(), QStringLiteral("09")}) {
        SCOPED_TRACE(type.toStdString());
        f->eClientType_ID->setText(type);
        messages.port.answer(ui::AnswerOk);
        f->eClient_ID2->OnBtnClick();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "请先选择客户类别");
        EXPECT_TRUE(popups.asked.isEmpty());
        messages.port.shown.clear();
    }
    f->eClientType_ID->setText("01");
    popups.planned << QStringList{"C1", "西湖茶社", "K100"};
    f->eClient_ID2->OnBtnClick();
    ASSERT_EQ(popups.asked.size(), 1);
    // The picker's SQL limits clients to unit 01 and the chosen type. The picked row then brings
    // in the card and C1's rate of 0.85.
    EXPECT_TRUE(popups.asked[0].contains("  and ComUnit_ID='01' and ClientType_ID='01' "));
    EXPECT_EQ(f->eClient_ID2->text(), "C1");
    EXPECT_EQ(f->eClient_Name->Text(), "西湖茶社");
    EXPECT_EQ(f->eLeaguer_Card->text(), "K100");
    EXPECT_EQ(f->eTotalOut_Agio->text(), "0.85");

    // A client type chosen goes to the top of its history.
    popups.planned << QStringList{"03", "批发"};
    // The type picker leaves out type 00. Picking 03 makes 03 the first line of the history file.
    f->eClientType_ID->OnBtnClick();
    EXPECT_TRUE(popups.asked.last().contains(" and ClientType_ID<>'00' "));
    EXPECT_EQ(f->eClientType_ID->text(), "03");
    EXPECT_EQ(f->eClientType_Name->Text(), "批发");
    EXPECT_EQ(TMVars::ReadFirstLine(TMVars::EmdPath("ClientType_ID")), "03");
    f->EditMode = '0';
}

// Each pick names the type and retitles the price column as the name plus 价. The picks end on 2,
// so the cancelled pick below can be seen to keep 2.
TEST_F(PaperFace, TheBusinessTypeNamesItselfAndRetitlesThePriceColumn) {
    const struct {
        const char* id;
        QString name, title;
    } cases[] = {{"1", "批发", "批发价"}, {"3", "团购", "团购价"}, {"2", "零售", "零售价"}};
    auto f = quotation();
    f->btnAdd->click();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        popups.planned << QStringList{c.id, c.name};
        f->eoBizType_ID->OnBtnClick();
        // The business type picker's SQL always leaves out type 5.
        EXPECT_TRUE(popups.asked.last().contains(" and oBizType_ID<>'5' "));
        EXPECT_EQ(f->eoBizType_ID->text(), c.id);
        EXPECT_EQ(f->eoBizType_Name->Text(), c.name);
        EXPECT_EQ(f->StringGrid1->cell(f->col(Role::Retail_Price), 0), c.title);
    }
    popups.planned.clear();
    f->eoBizType_ID->OnBtnClick();
    EXPECT_EQ(f->eoBizType_ID->text(), "2") << "a cancelled pick keeps the type";
    f->EditMode = '0';
}

// ---- help and the automatic discount

TEST_F(PaperFace, HelpNamesTheRowKeysOnlyWhileInsertIsShown) {
    auto f = quotation();
    // Two Ok answers are queued, one for each help message.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    f->btnHelp->click();
    f->btnInsert->hide();
    f->btnHelp->click();
    ASSERT_EQ(messages.port.shown.size(), 2);
    // The text shared by both messages. Only the first message, shown while Insert is visible,
    // adds the two Alt row-key lines between head and tail.
    const QString head = "录入新数据时，请先点击 新建 按钮！ \r\nF2：              弹出代码选择框\r\nF5：    "
                         "          保存\r\n";
    const QString tail = "\r\n折扣：              范围为 0 到 1，如：0.8 表示打 8 折\r\n";
    EXPECT_EQ(messages.port.shown[0].text,
              head + "Alt + Insert：插入一行\r\nAlt + Delete：删除一行\r\n" + tail);
    EXPECT_EQ(messages.port.shown[1].text, head + tail);
}

// The row is deleted before each pass so the committed value comes only from this close. Checking
// the box sets CacuAgio to Y at once, but the close stores it only when OutViewAgio shows the box.
TEST_F(PaperFace, TheAutomaticDiscountActsAtOnceAndIsStoredOnCloseOnlyWhenShown) {
    for (const bool boxShown : {true, false}) {
        SCOPED_TRACE(boxShown);
        database.exec("delete from sPaEx where Para_ID='CacuAgio'");
        TSysPara.OutViewAgio = boxShown ? "Y" : "";
        TSysPara.CacuAgio = "N";
        auto f = quotation("TOutPrice_F");
        f->cbCacuAgio->setChecked(true);
        EXPECT_EQ(TSysPara.CacuAgio, "Y");
        f->close();
        EXPECT_EQ(committedText("select Para_Name from sPaEx where Para_ID='CacuAgio'"), boxShown ? "Y" : "");
        // The form deletes itself on close through a deferred delete. Releasing stops the
        // unique_ptr from deleting it a second time, and flushing the posted deletes removes it
        // before the next pass.
        f.release(); // deleted on close
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PaperFace, TheGridsPopupKeepsItsShortcutsAndTheGridItsHooks) {
    auto f = quotation();
    // The grid's popup actions keep their shortcuts, and NSelByType is added to the grid so its
    // shortcut works while the grid has focus.
    EXPECT_EQ(f->NSelByType->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
    EXPECT_EQ(f->NRemainNum->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(f->StringGrid1->actions().contains(f->NSelByType));
    EXPECT_TRUE(f->StringGrid1->OnKeyDown && f->StringGrid1->OnKeyPress && f->StringGrid1->OnKeyUp &&
                f->StringGrid1->OnSelectCell && f->StringGrid1->OnDrawCell && f->StringGrid1->OnRowMoved);
    EXPECT_EQ(f->StringGrid1->defaultRowHeight(), 21);
    EXPECT_EQ(f->StringGrid1->fixedCols(), 1);
    EXPECT_EQ(f->StringGrid1->fixedRows(), 1);
    // Sixteen rows with one fixed row and one fixed column, which is the numbering column the
    // column test reads.
    EXPECT_EQ(f->StringGrid1->rowCount(), 16);
}

// ---- keys

TEST_F(PaperFace, EnterWalksTheHeaderAndF5SavesOnlyWhileSaveIsOffered) {
    auto f = quotation();
    // The window is shown and made active because focus moves, and QApplication::focusWidget, work
    // only in an active window.
    f->show();
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
    f->btnAdd->click();
    // An empty lookup edit opens its picker on Enter; these hold values.
    f->eClientType_ID->setText("01");
    f->eClient_ID2->setText("C1");
    f->ePrice_Name->setText("老王");
    const struct {
        const char* name;
        QWidget* from;
        std::function<void()> set;
        QWidget* to;
    } cases[] = {
        {"client type to client", f->eClientType_ID, [] {}, f->eClient_ID2},
        {"client to total discount", f->eClient_ID2, [] {}, f->eTotalOut_Agio},
        {"total discount to number", f->eTotalOut_Agio, [] {}, f->ePrice_No},
        {"number to business type", f->ePrice_No, [] {}, f->eoBizType_ID},
        {"number to the grid without business type", f->ePrice_No, [&] { f->eoBizType_ID->hide(); },
         f->StringGrid1},
        {"business type to the grid", f->eoBizType_ID, [] {}, f->StringGrid1},
        {"responsible person to remark", f->ePrice_Name, [] {}, f->eRemark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        c.from->setFocus();
        QTest::keyClick(c.from, Qt::Key_Return);
        QWidget* focused = QApplication::focusWidget();
        EXPECT_TRUE(focused == c.to || (focused && c.to->isAncestorOf(focused)))
            << (focused ? focused->objectName().toStdString() : "none");
    }

    // The total discount takes an unsigned number only.
    f->eTotalOut_Agio->clear();
    f->eTotalOut_Agio->setFocus();
    // The minus sign and the second decimal point are refused, so "-0.8.5" ends as 0.85.
    QTest::keyClicks(f->eTotalOut_Agio, "-0.8.5");
    EXPECT_EQ(f->eTotalOut_Agio->text(), "0.85");

    // The spy counts clicks on save. F5 from the remark edit clicks save only while it is enabled.
    QSignalSpy saves(f->btnOK, &QPushButton::clicked);
    f->btnOK->setEnabled(false);
    QTest::keyClick(f->eRemark, Qt::Key_F5);
    EXPECT_EQ(saves.count(), 0);
    f->btnOK->setEnabled(true);
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk); // the empty quotation's first check
    QTest::keyClick(f->eRemark, Qt::Key_F5);
    EXPECT_EQ(saves.count(), 1);
    ASSERT_EQ(messages.port.shown.size(), 1);
    // Saving the empty quotation stops at its first check, which asks the user to pick goods in
    // the grid.
    EXPECT_EQ(messages.port.shown[0].text, "请双击光标所在处选择商品！");
    f->btnOK->setEnabled(false);
    f->EditMode = '0';
}

TEST_F(PaperFace, TheConciseInterfaceTypesTheClientByNameAndShowsARememberedOnesName) {
    // SysModel 1 replaces the client code edit with the name edit in the same place. On New, the
    // remembered client C1 shows up by its name.
    TSysPara.SysModel = 1;
    auto f = quotation();
    f->FLastClient_ID2 = "C1";
    writeEmd("ClientType_ID", "01\n");
    f->btnAdd->click();
    EXPECT_EQ(f->mClient_Name->text(), "西湖茶社");
    EXPECT_EQ(f->mClient_Name->pos(), f->eClient_ID2->pos());
    popups.planned << QStringList{"C1", "西湖茶社", "K100"};
    // A partial name followed by the picker fills in both the code and the full name from the
    // picked row.
    f->mClient_Name->setText("西湖");
    f->mClient_Name->OnBtnClick();
    ASSERT_EQ(popups.asked.size(), 1);
    EXPECT_EQ(f->eClient_ID2->text(), "C1");
    EXPECT_EQ(f->mClient_Name->text(), "西湖茶社");
    f->EditMode = '0';
}

// Codes and cards typed or stored with quotes reach the database as text.
TEST_F(PaperFace, QuotedCodesAndCardsAreLookedUpAsText) {
    // The quotes are doubled in this SQL, so the stored code is C'9 and the card is K'9;%. Typing
    // that card must still find the client.
    database.exec(
        "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,Leaguer_Card,Agio_Rate) "
        "values('01','C''9','O''Brien茶行','01','K''9;%',0.8)");
    auto f = quotation();
    f->btnAdd->click();
    f->eLeaguer_Card->setText("K'9;%");
    EXPECT_EQ(f->eClient_ID2->text(), "C'9");
    EXPECT_EQ(f->eClient_Name->Text(), "O'Brien茶行");
    EXPECT_EQ(f->eTotalOut_Agio->text(), "0.8");
    // Each quote in the unit and type is doubled inside the filter, so "0'1" becomes '0''1'. The
    // filter has the same leading and trailing spacing as the one the picker test looks for.
    EXPECT_EQ(salesdoc::BuildClientPickFilter("0'1", "0'2"),
              "  and ComUnit_ID='0''1' and ClientType_ID='0''2' ");
    f->EditMode = '0';
}

namespace {

// The twins' shape on the template, before their own forms exist: only the
// kind and the number differ.
class TwinPaper final : public salesdoc::PaperEntryForm {
  public:
    // Every twin uses the instance name Twin_F; only the kind changes.
    explicit TwinPaper(salesdoc::Kind kind) : PaperEntryForm(kind, "Twin_F") {}

  protected:
    // A Hold gets the hold number query and any other kind the pact number query, each for the
    // given date.
    QString NumberPreviewSql(const QDate& date) const override {
        return paperKind().kind == salesdoc::Kind::Hold ? TDBVar::NextHoldNoSql(date)
                                                        : TDBVar::NextPactNoSql(date);
    }
    // An empty request is enough because this test never saves.
    TDBVar::BillSaveRequest BuildSaveRequest() override { return {}; }
};

} // namespace

// Each kind registers its shared date, number, state and duty controls under its own names. The
// kinds also differ in their date label, print button and column count.
TEST_F(PaperFace, TheContractAndTheSlipGetTheirOwnNamesAndButtons) {
    const struct {
        salesdoc::Kind kind;
        const char *date, *number, *state, *duty, *dateLabel;
        QString print; // "" when the kind prints nothing
        int columns;
    } cases[] = {
        {salesdoc::Kind::Contract, "ePact_Date", "ePact_No", "ePact_State", "eDuty_Name", "签订日期",
         "打印合同&B", 20},
        {salesdoc::Kind::Hold, "eHold_Date", "eHold_No", "eHold_State", "eDuty_Name", "预留日期", "", 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        TwinPaper f(c.kind);
        EXPECT_EQ(f.control(c.date), f.eDate);
        EXPECT_EQ(f.control(c.number), f.eNo);
        EXPECT_EQ(f.control(c.state), f.eState);
        EXPECT_EQ(f.control(c.duty), f.eDuty);
        EXPECT_EQ(f.lDate->text(), c.dateLabel);
        // A kind that prints nothing has no print button at all, so an empty text is compared
        // instead.
        EXPECT_EQ(f.btnOutPrice ? f.btnOutPrice->text() : QString(), c.print);
        EXPECT_FALSE(f.btnHisPrice) << "the quotation's alone";
        EXPECT_EQ(f.StringGrid1->colCount(), c.columns);
        // New must start an entry in both kinds using the number query chosen above.
        f.btnAdd->click();
        EXPECT_EQ(f.EditMode, QChar('A'));
        f.EditMode = '0';
    }
}
