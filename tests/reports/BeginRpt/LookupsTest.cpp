// The report centre's lookup fields on the test database: the pickers behind
// their buttons, the names beside the codes, the class order, the clearing
// chain, the histories of the maker and the acceptor, "班次" and "清空".

#include "../../codes/RecordingPopups.h"
#include "codes/GoodsPickers/GoodsPickersSql.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"
#include "reports/support/BeginRptFixture.h"
#include "support/FakeMainWindow.h"
#include "support/FixedClock.h"
#include "support/RecordingListWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Counts the Enter keys an edit receives.
class LookupEnterCounter final : public QObject {
  public:
    // Parenting the counter to the edit ties its lifetime to the edit, and installing it as an
    // event filter lets it see every event the edit receives before the edit handles it.
    explicit LookupEnterCounter(QWidget* edit) : QObject(edit) { edit->installEventFilter(this); }
    int enters = 0;

  protected:
    // Only Qt::Key_Return presses are counted, not Qt::Key_Enter from the keypad. Returning false
    // passes every event on to the edit, so the counter only watches and never changes how the
    // edit behaves.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            ++enters;
        return false;
    }
};

using LookupField = TComboSMEdit* TBeginRpt_F::*;
using LookupPanel = TSMPanel* TBeginRpt_F::*;

// Big class 01 "西药" with mid class A and small class 11; goods M1 in them;
// store 1 and client C1 of unit 01, and a store 2 and client C2 of unit 02
// only.
class BeginRptLookups : public BeginRptFixture {
  protected:
    // The rows are inserted before openReportCentre runs. The unit-02 store and client give the
    // lookups a row that must not match, since the pickers and names filter on ComUnit_ID='01'.
    BeginRptLookups() {
        for (const char* sql :
             {"insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('01', '西药')",
              "insert into cMidType (MaterialBigType_ID, MidType_ID, MidType_Name) values ('01', 'A', "
              "'抗生素')",
              "insert into cMaterialTinyType (MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
              "MaterialTinyType_Name) values ('01', 'A', '11', '片剂')",
              "insert into aMaterial (Material_ID, Material_Name, Material_BigType, MidType_ID, "
              "Material_TinyType, Use_Flag) values ('M1', '阿莫西林', '01', 'A', '11', 'Y')",
              "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', 1, '一号库')",
              "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('02', 2, '分店库')",
              "insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('01', 'C1', '甲公司')",
              "insert into aClient (ComUnit_ID, Client_ID, Client_Name) values ('02', 'C2', '乙公司')"})
            database.exec(QString::fromUtf8(sql));
        // The form is held by unique_ptr and destroyed with the fixture, after each test.
        form = openReportCentre();
    }

    // The classes are set coarse to fine because changing a class empties the finer classes, as
    // ChangingAClassEmptiesWhatLiesBelowIt checks. Setting mid before big would lose mid. Omitted
    // arguments default to empty, so setClasses("01") also clears mid and small class.
    void setClasses(const QString& big, const QString& mid = {}, const QString& tiny = {}) {
        form->eMaterial_BigType->setText(big);
        form->eMidType_ID->setText(mid);
        form->eMaterial_TinyType->setText(tiny);
    }

    // Records each picker request, read back through calls and last().request.sql, and answers
    // with the row queued by planRow. A click with no planned row acts as a cancelled pick, which
    // the second click in the first test relies on.
    RecordingPopups popups;
    std::unique_ptr<TBeginRpt_F> form;
};

} // namespace

// Each button's picker gets its filter; a choice fills the code and its name
// and confirms the code with Enter; a cancelled pick changes nothing.
TEST_F(BeginRptLookups, PickersFillTheCodeAndNameAndConfirmIt) {
    const struct {
        const char* field;
        QString big, mid, tiny; // chosen before the button is clicked
        LookupField edit;
        LookupPanel panel; // null: no name panel, no Enter
        QStringList row;
        QString where;
        QChar goodsMode; // null: not the goods picker
    } cases[] = {
        {"大类",
         {},
         {},
         {},
         &TBeginRpt_F::eMaterial_BigType,
         &TBeginRpt_F::pMaterialBigType_Name,
         {"01", "西药"},
         {},
         {}},
        {"中类",
         "01",
         {},
         {},
         &TBeginRpt_F::eMidType_ID,
         &TBeginRpt_F::pMidType_Name,
         {"A", "抗生素"},
         " and MaterialBigType_ID='01' ",
         {}},
        {"小类",
         "01",
         "A",
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         &TBeginRpt_F::pMaterialTinyType_Name,
         {"11", "片剂"},
         " and MaterialBigType_ID = '01' and MidType_ID like '%A%' ",
         {}},
        {"goods under classes",
         "01",
         "A",
         "11",
         &TBeginRpt_F::eMaterial_ID,
         &TBeginRpt_F::pMaterial_Name,
         {"M1", "阿莫西林"},
         " and Material_BigType='01'  and MidType_ID='A'  and Material_TinyType='11' ",
         'M'},
        {"service item",
         "FW",
         {},
         {},
         &TBeginRpt_F::eMaterial_ID,
         &TBeginRpt_F::pMaterial_Name,
         {"FW000000", "挂号费"},
         " and Material_BigType='FW' ",
         'F'},
        {"仓库",
         {},
         {},
         {},
         &TBeginRpt_F::eStorePos_ID,
         &TBeginRpt_F::pStorePos_Name,
         {"1", "一号库"},
         " and ComUnit_ID='01' ",
         {}},
        {"客户",
         {},
         {},
         {},
         &TBeginRpt_F::eClient_ID,
         &TBeginRpt_F::pClient_Name,
         {"C1", "甲公司"},
         "  and ComUnit_ID='01' ",
         {}},
        {"业务员", {}, {}, {}, &TBeginRpt_F::eCo_Seller, nullptr, {"张三"}, "  and ComUnit_ID='01' ", {}},
    };
    // Every case runs on the same form. The fields a case does not set keep what earlier cases
    // left, except the class edits, which setClasses overwrites each time.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The classes are set before the click because the mid, small and goods pickers build
        // their filter from them. For example, "小类" with big 01 and mid A must produce " and
        // MaterialBigType_ID = '01' and MidType_ID like '%A%' ".
        setClasses(c.big, c.mid, c.tiny);
        TComboSMEdit* edit = form.get()->*c.edit;
        TSMPanel* panel = c.panel ? form.get()->*c.panel : nullptr;
        // The edit is cleared before the counter is installed, so only Enter keys caused by the
        // pick are counted.
        edit->clear();
        // Allocated with new and deleted at the end of the case. This matters because both goods
        // cases use eMaterial_ID, and each case would otherwise leave one more filter on it.
        auto* counter = new LookupEnterCounter(edit);

        // The row is queued before the click because the button opens the picker and reads its
        // answer during BtnClick.
        popups.planRow(c.row);
        edit->BtnClick();
        // Lets events queued during the pick be delivered before the text, name and Enter count
        // are checked.
        QApplication::processEvents();
        const QString sql = popups.last().request.sql;
        // For the two goods cases the whole statement must equal what BuildPickGoodsSql gives for
        // the mode ('M' or 'F') and the class filter. The other pickers only need the filter to
        // appear somewhere in their SQL.
        if (!c.goodsMode.isNull()) {
            EXPECT_EQ(sql, codes::BuildPickGoodsSql(c.goodsMode, c.where, codes::goodsPickSettings()).sql);
        } else {
            EXPECT_TRUE(sql.contains(c.where)) << sql.toStdString();
        }
        // row[0] is the code. row[1] is read only when a panel exists, which is why the salesman
        // row holds just one value.
        EXPECT_EQ(edit->text(), c.row[0]);
        if (panel) {
            EXPECT_EQ(panel->Text(), c.row[1]);
        }
        // A pick that fills a name panel sends exactly one Enter. The salesman field, which has no
        // panel, gets none.
        EXPECT_EQ(counter->enters, panel ? 1 : 0);

        // Nothing is planned for this click, so the picker is cancelled. The code, the name and
        // the Enter count must all stay as the first pick left them.
        edit->BtnClick();
        QApplication::processEvents();
        EXPECT_EQ(edit->text(), c.row[0]) << "a cancelled pick keeps the code";
        if (panel) {
            EXPECT_EQ(panel->Text(), c.row[1]);
        }
        EXPECT_EQ(counter->enters, panel ? 1 : 0);
        delete counter;
    }
}

// The names beside the codes come from the database, for the current unit
// only. A code that would widen the statement if pasted in raw finds nothing,
// and no box is shown.
TEST_F(BeginRptLookups, TypedCodesShowTheirNamesAndQuotesFindNothing) {
    const struct {
        const char* what;
        QString fourDir;
        QString big, mid, tiny;
        LookupField edit;
        QString code;
        LookupPanel panel;
        QString name;
    } cases[] = {
        {"big class",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eMaterial_BigType,
         "01",
         &TBeginRpt_F::pMaterialBigType_Name,
         "西药"},
        {"big class quoted",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eMaterial_BigType,
         "x' or '1'='1",
         &TBeginRpt_F::pMaterialBigType_Name,
         ""},
        {"mid class",
         "Y",
         "01",
         {},
         {},
         &TBeginRpt_F::eMidType_ID,
         "A",
         &TBeginRpt_F::pMidType_Name,
         "抗生素"},
        {"mid class quoted",
         "Y",
         "01",
         {},
         {},
         &TBeginRpt_F::eMidType_ID,
         "x' or MidType_ID='A",
         &TBeginRpt_F::pMidType_Name,
         ""},
        {"small class under its mid class",
         "Y",
         "01",
         "A",
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         "11",
         &TBeginRpt_F::pMaterialTinyType_Name,
         "片剂"},
        {"small class under another mid class",
         "Y",
         "01",
         "B",
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         "11",
         &TBeginRpt_F::pMaterialTinyType_Name,
         ""},
        {"small class without mid classes",
         "N",
         "01",
         {},
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         "11",
         &TBeginRpt_F::pMaterialTinyType_Name,
         "片剂"},
        {"small class quoted",
         "N",
         "01",
         {},
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         "x' or MaterialTinyType_ID='11",
         &TBeginRpt_F::pMaterialTinyType_Name,
         ""},
        {"goods",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eMaterial_ID,
         "M1",
         &TBeginRpt_F::pMaterial_Name,
         "阿莫西林"},
        {"goods quoted",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eMaterial_ID,
         "x' or Material_ID='M1",
         &TBeginRpt_F::pMaterial_Name,
         ""},
        {"store", "Y", {}, {}, {}, &TBeginRpt_F::eStorePos_ID, "1", &TBeginRpt_F::pStorePos_Name, "一号库"},
        {"store of another unit",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eStorePos_ID,
         "2",
         &TBeginRpt_F::pStorePos_Name,
         ""},
        {"store quoted",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eStorePos_ID,
         "0' or StorePos_ID='1",
         &TBeginRpt_F::pStorePos_Name,
         ""},
        {"client", "Y", {}, {}, {}, &TBeginRpt_F::eClient_ID, "C1", &TBeginRpt_F::pClient_Name, "甲公司"},
        {"client of another unit",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eClient_ID,
         "C2",
         &TBeginRpt_F::pClient_Name,
         ""},
        {"client quoted",
         "Y",
         {},
         {},
         {},
         &TBeginRpt_F::eClient_ID,
         "x' or Client_ID='C1",
         &TBeginRpt_F::pClient_Name,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // FourDir selects whether mid classes are in use. With "N", the small class 11 finds 片剂
        // even with no mid class, while with "Y" and mid B the same code finds nothing.
        TSysPara.FourDir = c.fourDir;
        setClasses(c.big, c.mid, c.tiny);
        TSMPanel* panel = form.get()->*c.panel;
        (form.get()->*c.edit)->setText(c.code);
        EXPECT_EQ(panel->Text(), c.name);
        (form.get()->*c.edit)->clear();
        // Clearing the code must also clear its name, even after a case where a name was found.
        EXPECT_EQ(panel->Text(), "") << "an empty code has no name";
    }
    // No message box may appear in any case, including the codes that find nothing.
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// A finer class is picked only under the coarser ones: the warning names the
// missing class and the focus goes to it; the picker is not opened.
TEST_F(BeginRptLookups, ClassPickersAskForTheCoarserClassFirst) {
    const struct {
        const char* what;
        QString fourDir;
        QString big, mid;
        LookupField button;
        QString warning; // empty: the picker opens
        LookupField focus;
    } cases[] = {
        {"mid class without a big class",
         "Y",
         "  ",
         {},
         &TBeginRpt_F::eMidType_ID,
         "请先选择大类",
         &TBeginRpt_F::eMaterial_BigType},
        {"small class without a big class",
         "Y",
         {},
         "A",
         &TBeginRpt_F::eMaterial_TinyType,
         "请先选择大类",
         &TBeginRpt_F::eMaterial_BigType},
        {"small class without a mid class",
         "Y",
         "01",
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         "请先选择中类",
         &TBeginRpt_F::eMidType_ID},
        {"small class when mid classes are not used",
         "N",
         "01",
         {},
         &TBeginRpt_F::eMaterial_TinyType,
         {},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSysPara.FourDir = c.fourDir;
        // The first case sets the big class to two spaces and still expects "请先选择大类", so text that
        // is only blanks counts as no big class.
        form->eMaterial_BigType->setText(c.big);
        form->eMidType_ID->setText(c.mid);
        // The recorded messages are cleared each case, so the size check below sees only this
        // click's warning.
        messages.port.shown.clear();
        // The popup call count before the click shows whether this click opened a picker: one more
        // call means it opened, the same count means it did not.
        const qsizetype opened = popups.calls.size();
        // An OK answer is queued before the click because the warning appears during BtnClick and
        // must be dismissed there.
        if (!c.warning.isEmpty())
            messages.port.answer(ui::AnswerOk);
        (form.get()->*c.button)->BtnClick();
        // Only the FourDir "N" case reaches here. The small-class picker opens at once, filtered
        // on the big class alone (" and MaterialBigType_ID = '01'  "), with no mid-class
        // condition.
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(messages.port.shown.isEmpty());
            EXPECT_EQ(popups.calls.size(), opened + 1);
            EXPECT_TRUE(popups.last().request.sql.contains(" and MaterialBigType_ID = '01'  "));
            continue;
        }
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, "Warning");
        EXPECT_EQ(messages.port.shown[0].text, c.warning);
        // After the warning, focus must be on the missing coarser class: the big class edit when
        // it is blank, otherwise the mid class edit.
        EXPECT_EQ(form->focusWidget(), form.get()->*c.focus);
        EXPECT_EQ(popups.calls.size(), opened);
    }
}

// A class change empties the finer classes and the goods under it; "清空"
// empties every class, store, client and goods field.
TEST_F(BeginRptLookups, ChangingAClassEmptiesWhatLiesBelowIt) {
    const struct {
        const char* what;
        LookupField changed;
        QList<LookupField> emptied, kept;
    } cases[] = {
        {"big class",
         &TBeginRpt_F::eMaterial_BigType,
         {&TBeginRpt_F::eMidType_ID, &TBeginRpt_F::eMaterial_TinyType, &TBeginRpt_F::eMaterial_ID},
         {&TBeginRpt_F::eStorePos_ID, &TBeginRpt_F::eClient_ID}},
        {"mid class",
         &TBeginRpt_F::eMidType_ID,
         {&TBeginRpt_F::eMaterial_TinyType, &TBeginRpt_F::eMaterial_ID},
         {&TBeginRpt_F::eMaterial_BigType}},
        {"small class",
         &TBeginRpt_F::eMaterial_TinyType,
         {&TBeginRpt_F::eMaterial_ID},
         {&TBeginRpt_F::eMaterial_BigType, &TBeginRpt_F::eMidType_ID}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every field is filled again before each case because the previous case emptied some of
        // them.
        setClasses("01", "A", "11");
        form->eMaterial_ID->setText("M1");
        form->eStorePos_ID->setText("1");
        form->eClient_ID->setText("C1");
        (form.get()->*c.changed)->setText("02");
        for (LookupField f : c.emptied)
            EXPECT_EQ((form.get()->*f)->text(), "") << (form.get()->*f)->objectName().toStdString();
        // The kept fields must still hold text. For a big-class change, the store and client stay
        // filled because they sit outside the class chain.
        for (LookupField f : c.kept)
            EXPECT_NE((form.get()->*f)->text(), "") << (form.get()->*f)->objectName().toStdString();
    }
    // After the last case (small class changed) the goods code is empty, and its name panel must
    // be empty as well.
    EXPECT_EQ(form->pMaterial_Name->Text(), "");

    setClasses("01", "A", "11");
    form->eMaterial_ID->setText("M1");
    form->eStorePos_ID->setText("1");
    form->eClient_ID->setText("C1");
    form->eCo_Seller->setText("张三");
    // btnClear is the "清空" button. It must empty the six class, goods, store and client edits and
    // their name panels, but not the salesman.
    form->btnClear->click();
    for (TComboSMEdit* edit : {form->eMaterial_BigType, form->eMidType_ID, form->eMaterial_TinyType,
                               form->eMaterial_ID, form->eStorePos_ID, form->eClient_ID})
        EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
    for (TSMPanel* name : {form->pMaterialBigType_Name, form->pStorePos_Name, form->pClient_Name})
        EXPECT_EQ(name->Text(), "");
    EXPECT_EQ(form->eCo_Seller->text(), "张三") << "the salesman is no class, store or client";
}

// The client list may leave its own caption in the main window; this
// window's caption comes back whether a client was chosen or not.
TEST_F(BeginRptLookups, TheClientPickerGivesTheFunctionCaptionBack) {
    // The fake main window records the function caption it is given in main.function.
    FakeMainWindow main;
    form->setWindowTitle("统计报表");
    // Runs once with a chosen client and once with a cancelled pick, since the caption must come
    // back either way.
    for (const bool chosen : {true, false}) {
        // The client list's own caption is set before each click, so the check sees whether the
        // picker puts the form's title back.
        TDBVar::SetFunctionCaption("客户资料");
        if (chosen)
            popups.planRow({"C1", "甲公司"});
        form->eClient_ID->BtnClick();
        // Both the main window and TMVars::state() must hold the form's title "统计报表" again after
        // the click.
        EXPECT_EQ(main.function, "统计报表") << chosen;
        EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "统计报表") << chosen;
    }
}

// The maker's and the acceptor's buttons keep the typed text in the history
// first, then offer the history; each edit has its own file.
TEST_F(BeginRptLookups, MakerAndAcceptorOfferTheirHistories) {
    // Records the file name and items the history list is opened with, and answers with choice.
    RecordingListWindows history;
    const struct {
        LookupField edit;
        const char* file;
    } cases[] = {{&TBeginRpt_F::eRptMan, "RptMan.emd"}, {&TBeginRpt_F::eAcceptMan, "AcceptMan.emd"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TComboSMEdit* edit = form.get()->*c.edit;
        edit->setVisible(true);
        // The history file holds 乙 and 丙. The typed 甲 must be added in front of them, giving the
        // items 甲, 乙, 丙.
        ws.write(c.file, "乙\n丙\n");
        edit->setText("甲");
        // Choosing 丙 from the history must replace the typed 甲 in the edit.
        history.choice = "丙";
        edit->BtnClick();
        // Each edit reads its own file in the workspace: RptMan.emd for the maker and
        // AcceptMan.emd for the acceptor.
        EXPECT_EQ(history.fileName, ws.path(c.file));
        EXPECT_EQ(history.items, QStringList({"甲", "乙", "丙"}));
        EXPECT_EQ(edit->text(), "丙");
    }
}

// "班次" moves the start date to yesterday.
TEST_F(BeginRptLookups, ShiftStartsYesterday) {
    // The clock is fixed at 2006-03-01 09:30, and the start date is first set to an unrelated day.
    // "班次" must replace the date with the day before today, which is 2006-02-28 because 2006 is no
    // leap year, rather than move the old date back one day.
    FixedClock clock(QDateTime(QDate(2006, 3, 1), QTime(9, 30)));
    form->eStartDate->setDate(QDate(2011, 6, 1));
    form->cbWorkTime->click();
    EXPECT_EQ(form->eStartDate->date(), QDate(2006, 2, 28));
}
