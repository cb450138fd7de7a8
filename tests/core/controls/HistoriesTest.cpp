/*
 * Tests saving and picking per-field entry histories and choosing condition values from list
 * windows. ScriptedListWindows installs itself in the bindings for its lifetime and records the
 * caption, items, file and preselected index it is shown. It writes its planned choice into
 * TCodeResult.crFields[0], which the code under test reads back as the pick, so an empty choice
 * acts as a cancel. The tests expect the history file Remark.emd for eRemark and Unit.emd for
 * eUnit inside a temporary workstation. TSysPara, TCodeResult and the registered pickers are
 * global, so the tests reset them before they end.
 */
#include "core/controls/EditHistory.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/ListWindows.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/services/ConditionValues.h"
#include "support/ScriptedMessages.h"
#include "support/TempWorkstation.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Pick windows that record what they were shown and choose the planned entry
// (empty = cancelled).
class ScriptedListWindows final : public TDBVar::ListWindows {
  public:
    // Registration lasts only for this object's lifetime; the destructor clears the pointer so
    // later tests never reach a destroyed window.
    ScriptedListWindows() { bindings().listWindows = this; }
    ~ScriptedListWindows() override { bindings().listWindows = nullptr; }
    // Always reporting that no window is showing lets every pick call go on to show one.
    bool listChoiceShowing() const override { return false; }
    void showListChoice(const QString& c, const QStringList& i) override { shown(c, i); }
    bool historyListShowing() const override { return false; }
    void showHistoryList(const QString& c, const QStringList& i, const QString& file, int selected) override {
        fileName = file;
        selectedIndex = selected;
        shown(c, i);
    }
    void shown(const QString& c, const QStringList& i) {
        caption = c;
        items = i;
        // The code under test reads crFields[0] as the chosen entry, so an empty choice is taken
        // as a cancelled pick.
        TCodeResult.crFields[0] = choice;
    }
    QString choice, caption, fileName;
    QStringList items;
    int selectedIndex = -1;
};

// Dropping empty pieces keeps the trailing newline from adding a blank entry to the comparison.
QStringList lines(const QByteArray& content) {
    return QString::fromUtf8(content).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(EditHistory, PlainHistoryKeepsTheNewestFirstOnceIgnoringCase) {
    TempWorkstation ws;
    QWidget form;
    TSMEdit& eRemark = *new TSMEdit(&form);
    eRemark.setObjectName("eRemark");
    // ABC is seeded in the middle: saving " abc " trims it, drops ABC as a case-insensitive
    // duplicate and puts abc first, giving abc, x, y.
    ws.write("Remark.emd", "x\nABC\ny\n");
    eRemark.setText(" abc ");
    TDBVar::SaveEditHistory(&eRemark);
    EXPECT_EQ(lines(ws.read("Remark.emd")), QStringList({"abc", "x", "y"}));

    // Text that is blank after trimming, and a hidden field with text, both leave the file at its
    // three lines.
    eRemark.setText("   ");
    TDBVar::SaveEditHistory(&eRemark);
    eRemark.setText("z");
    eRemark.hide();
    TDBVar::SaveEditHistory(&eRemark);
    EXPECT_EQ(lines(ws.read("Remark.emd")).size(), 3) << "blank and hidden fields save nothing";

    ScriptedListWindows windows;
    // The surrounding blanks are expected to be trimmed, so " x " fills the field as "x". The
    // preselected index 2 is the position of the current text y in the list.
    windows.choice = " x ";
    eRemark.setText("y");
    TDBVar::PickEditHistory(&eRemark);
    EXPECT_EQ(windows.caption, QStringLiteral("请选择..."));
    EXPECT_EQ(windows.items, QStringList({"abc", "x", "y"}));
    EXPECT_EQ(windows.selectedIndex, 2);
    EXPECT_EQ(windows.fileName, ws.path("Remark.emd"));
    EXPECT_EQ(eRemark.text(), "x");

    windows.choice.clear();
    TDBVar::PickEditHistory(&eRemark);
    EXPECT_EQ(eRemark.text(), "x") << "a cancelled pick keeps the text";
}

TEST(EditHistory, KeyedHistoryAppendsWholeEntriesOnly) {
    TempWorkstation ws;
    TSMEdit eUnit;
    eUnit.setObjectName("eUnit");
    // Keyed entries live in an [ini] section as semicolon-ended values under one key. Saving ab,
    // cab, ab, d is expected to append whole entries only: ab is not matched inside cab, the
    // second ab is skipped, and the line becomes cab;ab;d;.
    ws.write("Unit.emd", "[ini]\nA01=cab;\n");
    for (const char* entry : {"ab", "cab", "ab", "d"}) {
        eUnit.setText(entry);
        TDBVar::SaveKeyedEditHistory(&eUnit, "A01");
    }
    EXPECT_TRUE(ws.read("Unit.emd").contains("A01=cab;ab;d;"));
    eUnit.setText("e");
    // A blank key writes nothing.
    TDBVar::SaveKeyedEditHistory(&eUnit, " ");
    EXPECT_FALSE(ws.read("Unit.emd").contains("e;"));

    ScriptedListWindows windows;
    windows.choice = "ab";
    TDBVar::PickKeyedEditHistory(&eUnit, "A01");
    EXPECT_EQ(windows.items, QStringList({"cab", "ab", "d"}));
    // The keyed pick preselects index 0 even though the field holds d.
    EXPECT_EQ(windows.selectedIndex, 0);
    EXPECT_EQ(eUnit.text(), "ab");
    // Unlike the plain pick, cancelling a keyed pick empties the field.
    windows.choice.clear();
    TDBVar::PickKeyedEditHistory(&eUnit, "A01");
    EXPECT_EQ(eUnit.text(), "") << "a cancelled keyed pick leaves the field empty";
}

TEST(ConditionValues, ListChoicesGiveTheirCodes) {
    ScriptedListWindows windows;
    // The Use_Flag caption is expected to begin with this goods word.
    TSysPara.GoodsWord = QStringLiteral("药品");
    struct Case {
        const char* field;
        QString choice;
        QString caption;
        QString code;
        QString word;
    } cases[] = {
        {"Audit_State", QStringLiteral("不通过"), QStringLiteral("请选择"), "U", QStringLiteral("不通过")},
        {"Use_Flag", QStringLiteral("禁用"), QStringLiteral("药品号状态"), "S", QStringLiteral("禁用")},
        {"Use_Flag", "", QStringLiteral("药品号状态"), "", ""},
        {"IsODC", QStringLiteral("是"), QStringLiteral("是 or 否"), "Y", QStringLiteral("是")},
        {"Is_ReVisit", "", QStringLiteral("是 or 否"), "N", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Cleared per case so a code left by the previous case cannot pass for this one.
        TCodeResult = {};
        windows.choice = c.choice;
        TDBVar::PickValueForField(c.field, "");
        EXPECT_EQ(windows.caption, c.caption);
        EXPECT_EQ(TCodeResult.crFields[0], c.code);
        EXPECT_EQ(TCodeResult.crFields[4], c.word);
    }
    TCodeResult.crFields[4] = "kept";
    windows.choice.clear();
    TDBVar::PickAuditState();
    EXPECT_EQ(TCodeResult.crFields[4], "kept") << "a cancelled audit-state pick changes nothing";
    TSysPara = {};
    TCodeResult = {};
}

// Each registered picker logs its name and arguments. City_Name passes the field argument f,
// CertifiType_Name passes an empty first argument, Material_Name calls PickGoods with M third, and
// Unknown_Field calls nothing. The lambdas hold calls by reference, so ClearPickers must run
// before calls leaves scope.
TEST(ConditionValues, OtherFieldsOpenTheirRegisteredPickers) {
    QStringList calls;
    for (const char* name : {"PickCodeByTableName", "PickGoods", "PickEarnType"})
        TDBVar::RegisterPicker(name, [&calls, name](const QStringList& arguments) {
            calls << QString(name) + '(' + arguments.join(',') + ')';
        });
    TDBVar::PickValueForField("City_Name", "f");
    TDBVar::PickValueForField("CertifiType_Name", "f");
    TDBVar::PickValueForField("Material_Name", "f");
    TDBVar::PickValueForField("EarnType_Name", "f");
    TDBVar::PickValueForField("Unknown_Field", "f");
    EXPECT_EQ(calls, QStringList({"PickCodeByTableName(f,cCity)", "PickCodeByTableName(,cCertifiType)",
                                  "PickGoods(,,M)", "PickEarnType(f)"}));

    // No picker is registered for CardType_Name; the scripted Ok answers the box it is expected to
    // show, and crFields[0] is expected to be emptied.
    ScriptedMessagesScope scope;
    scope.port.answer(ui::AnswerOk);
    TCodeResult.crFields[0] = "old";
    TDBVar::PickValueForField("CardType_Name", "");
    EXPECT_EQ(TCodeResult.crFields[0], "") << "a picker not yet installed gives no value";
    TDBVar::ClearPickers();
}
