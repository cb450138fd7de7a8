// The code-maintenance tree and the editors' openers: the items by product
// kind and parameters, every item reaching its editor, a refused right that
// leaves the caption, and the openers' modes.

#include "codes/CodeParent/CodeParent.h"
#include "codes/CodeIn/CodeIn.h"
#include "codes/CodeIn/CodeInOpeners.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// What a modal editor showed when it came up; it is closed at once.
struct Shown {
    // Name of the table the editor was opened on, as "cColor" or "V_cCity".
    QString table;
    // Edit mode of the form when it came up: the openers' cases expect 'A' for a new code, 'E' for
    // a modification and '0' when the editor opens idle.
    QChar mode;
    // Text of the code box: the proposed code in mode 'A', e.g. "10" after the stored colour 9, or
    // the code being modified in mode 'E'.
    QString code;
    QString bigType;
    // Extra condition text the editor was given, e.g. " and MaterialBigType_ID='B1' " for the
    // middle classes of B1; empty for the colour and top class openers.
    QString filter;
    bool commands = false; // New, Modify and Delete visible
    // Whether the cbNo_Agio check box is visible; in the openers' cases only the goods class
    // editors show it.
    bool noAgio = false;
};

// Queues a zero-delay timer that fires once an event loop runs, here the loop of the modal editor
// the opener shows, and copies what that editor displays into shown before closing it. shown is
// captured by reference, so it must outlive the opener's call; each test declares it just before
// arming. Without a modal editor the assertion fails and shown keeps its defaults.
void closeEditorWhenShown(Shown& shown) {
    QTimer::singleShot(0, [&shown] {
        auto* form = qobject_cast<TCodeIn_F*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr) << "no modal editor";
        // The braced assignment fills Shown in its field order, so reordering the QString fields
        // of Shown would silently swap the recorded values.
        shown = {form->Table,
                 form->Mode,
                 form->eCode->text(),
                 form->eMaterial_BigType->text(),
                 form->ExtraFilter,
                 form->btnAdd->isVisible() && form->btnModify->isVisible() && form->btnDel->isVisible(),
                 form->cbNo_Agio->isVisible()};
        // Closing ends the modal loop, so the opener's call in the test returns and the recorded
        // values can be checked.
        form->close();
    });
}

// Fixture that sets the goods word, from which captions such as "商品字典" and the clear button's
// "清除商品字典&I" are built.
class CodeTree : public ServicesFixture {
  protected:
    CodeTree() { TSysPara.GoodsWord = "商品"; }
    // TSysPara and the bindings are shared globals, so each test's parameters and stubs are wiped
    // here before the next test runs.
    ~CodeTree() override {
        TSysPara = TSysParaRecord{};
        resetBindings();
    }
};

// Flattens the tree into "caption:item,item" per root, roots joined by a space, so one string
// compares the whole tree.
QString treeText() {
    QStringList roots;
    for (const CodeTreeRoot& root : CodeTreeItems())
        roots << root.caption + ":" + root.items.join(",");
    return roots.join(" ");
}

TEST_F(CodeTree, ItemsFollowTheProductKindAndTheParameters) {
    const QString own = "自定义代码:商品字典,服务项目,价格设置,计量单位,颜色,仓库,商品分类,自设分类";
    // partners ends with a comma so it joins places directly; the case that hides clients drops
    // this whole block and keeps only places after "固定代码:".
    const QString partners = "客户类别,入会情况,卡别,教育程度,职业,家庭结构,证件类型,";
    const QString places = "省份,城市,收入类别,支出类别,付款方式,结算方式";
    const struct {
        const char* name;
        QChar kind;
        QString* parameter;
        QString expected;
    } cases[] = {
        {"plain", '7', nullptr, own + " 固定代码:" + partners + places},
        {"kind 1 with templates", '1', nullptr,
         own + " 固定代码:" + partners + places + " 医药:剂型,药品分类,病历模板"},
        {"kind 3", '3', nullptr, own + " 固定代码:" + partners + places + " 医药:剂型,药品分类"},
        {"kind 5", '5', nullptr, own + " 固定代码:" + partners + places + " 医药:剂型,药品分类"},
        {"kind 4 repair modes", '4', nullptr, own + " 固定代码:" + partners + places + ",维修方式"},
        {"points hidden", '7', &TSysPara.PF6,
         own + " 固定代码:客户类别,教育程度,职业,家庭结构,证件类型," + places},
        {"colours hidden", '7', &TSysPara.PF7,
         "自定义代码:商品字典,服务项目,价格设置,计量单位,仓库,商品分类,自设分类 固定代码:" + partners +
             places},
        {"clients hidden", '7', &TSysPara.PF8, own + " 固定代码:" + places},
        {"supplier types", '7', &TSysPara.UseSupplyType, own + " 固定代码:供应商类别," + partners + places},
        {"traffic modes", '7', &TSysPara.ViewTraffic,
         own + " 固定代码:" + partners + "省份,城市,收入类别,支出类别,付款方式,运输方式,结算方式"},
        {"business types", '7', &TSysPara.ViewBizType, own + " 固定代码:" + partners + places + ",业务类型"},
        {"service items hidden", '7', &TSysPara.HideFWItem,
         "自定义代码:商品字典,价格设置,计量单位,颜色,仓库,商品分类,自设分类 固定代码:" + partners + places},
    };
    // Each case starts from a fresh record with one product kind and at most one parameter set to
    // "Y", so cases do not leak into each other; GoodsWord is restored because the reset clears
    // it.
    for (const auto& c : cases) {
        TSysPara = TSysParaRecord{};
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = c.kind;
        if (c.parameter)
            *c.parameter = "Y";
        EXPECT_EQ(treeText(), c.expected) << c.name;
    }
}

TEST_F(CodeTree, EveryItemReachesItsEditor) {
    // Kind '1' and the three switches turn on the optional items, so the loop visits the fullest
    // tree: the medical group with templates, supplier types, traffic modes and business types.
    TSysPara.ProductKind = '1';
    TSysPara.UseSupplyType = TSysPara.ViewTraffic = TSysPara.ViewBizType = "Y";
    QList<QChar> dictionaries;
    // The dictionaries open through this binding, not through a modal editor; the recorded kinds
    // tell which dictionary each item asked for.
    bindings().goodsDictionary = [&dictionaries](QChar kind) { dictionaries << kind; };
    QStringList reached;
    for (const CodeTreeRoot& root : CodeTreeItems()) {
        for (const QString& item : root.items) {
            // Dictionary items are skipped here and opened after the loop, since they show no
            // TCodeIn_F editor to close.
            if (item.endsWith("字典") || item == "服务项目")
                continue;
            // These two items are awaited with no editor; an Ok answer is queued for any message
            // box they raise and only the call's result is checked.
            if (item == "价格设置" || item == "病历模板") {
                messages.port.answer(ui::AnswerOk);
                EXPECT_TRUE(OpenCodeTreeItem(item));
                continue;
            }
            // The general group's database has no drug tables: the list tells.
            if (item == "药品分类")
                messages.port.answer(ui::AnswerOk);
            Shown shown;
            closeEditorWhenShown(shown);
            EXPECT_TRUE(OpenCodeTreeItem(item)) << item.toStdString();
            // Records item, table and "+" when the editor came up in mode 'A', e.g.
            // "入会情况>cEnrollment+".
            reached << item + ">" + shown.table + (shown.mode == 'A' ? "+" : "");
        }
    }
    EXPECT_TRUE(OpenCodeTreeItem("商品字典"));
    EXPECT_TRUE(OpenCodeTreeItem("服务项目"));
    // 商品字典 asks for kind 'M' and 服务项目 for kind 'F', in the order opened.
    EXPECT_EQ(dictionaries, QList<QChar>({'M', 'F'}));
    // "+": started on a new code, the editors the tree makes itself.
    EXPECT_EQ(
        reached.join(" "),
        "计量单位>cMaterialUnit 颜色>cColor 仓库>V_aStorePos 商品分类>cMateKind 自设分类>cSelfDefKind "
        "供应商类别>cSupplyType 客户类别>cClientType 入会情况>cEnrollment+ 卡别>cCardType "
        "教育程度>cEduDegree+ "
        "职业>cMetier+ 家庭结构>cFamilyStructrue+ 证件类型>cCertifiType+ 省份>cProvince+ 城市>V_cCity+ "
        "收入类别>cEarnType 支出类别>cPayType 付款方式>cAmtMode 运输方式>cTrafficMode 结算方式>cBalanceMode "
        "业务类型>coBizType 剂型>cReagentType 药品分类>cMediKind");
}

TEST_F(CodeTree, ARefusedRightLeavesTheCaption) {
    // Rights "A7" and "XV" are refused, every other code allowed.
    bindings().rightCheck = [](const QString& code) { return code != "A7" && code != "XV"; };
    TCodeParent_F tree;
    tree.setWindowTitle("代码维护");
    // Selects the single tree item with exactly this text, searched at every depth, and runs the
    // click handler; a failed ASSERT only leaves the lambda.
    const auto click = [&tree](const QString& item) {
        const QList<QTreeWidgetItem*> found =
            tree.TreeView1->findItems(item, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree.TreeView1->setCurrentItem(found[0]);
        tree.TreeView1Click();
    };
    // A caption set beforehand shows whether the click changed it.
    TMVars::state().CurrentFunctionCaption = "其它";
    click("省份");
    // The refused item opens nothing and leaves the caption as it was.
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "其它");
    Shown shown;
    closeEditorWhenShown(shown);
    click("城市");
    EXPECT_EQ(shown.table, "V_cCity");
    // An allowed item sets the caption to the tree window's title.
    EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "代码维护");
    EXPECT_EQ(tree.btnClearCode->text(), "清除商品字典&I");
}

TEST_F(CodeTree, OpenersByMode) {
    // Colour 9 makes the new-code proposal "10", and big type B1 gives the middle and small class
    // openers a class to filter on.
    database.exec("insert into cColor (Color_ID, Color_Name) values (9, '紫')");
    database.exec(
        "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('B1', '甲')");
    // The small class filter is the two conditions back to back, each with its own leading and
    // trailing space, hence the double space between them.
    const struct {
        const char* name;
        std::function<void()> open;
        Shown expected;
    } cases[] = {
        {"new", [] { TDBVar::OpenColorEditor('A', QString()); }, {"cColor", 'A', "10", "", "", false, false}},
        {"modify", [] { TDBVar::OpenColorEditor('E', "9"); }, {"cColor", 'E', "9", "", "", false, false}},
        {"idle", [] { TDBVar::OpenColorEditor(' ', QString()); }, {"cColor", '0', "", "", "", true, false}},
        {"top class",
         [] { TDBVar::OpenGoodsBigTypeEditor(); },
         {"cMaterialBigType", 'A', "01", "", "", true, true}},
        {"middle class",
         [] { TDBVar::OpenGoodsMidTypeEditor("B1"); },
         {"cMidType", 'A', "01", "B1", " and MaterialBigType_ID='B1' ", true, true}},
        {"small class",
         [] { TDBVar::OpenGoodsTinyTypeEditor("B1", "M1"); },
         {"V_cMaterialTinyType", 'A', "01", "B1", " and MaterialBigType_ID='B1'  and MidType_ID='M1' ", true,
          true}},
    };
    // Every opener here is modal, so each case arms its own closer before the call.
    for (const auto& c : cases) {
        Shown shown;
        closeEditorWhenShown(shown);
        c.open();
        EXPECT_EQ(shown.table, c.expected.table) << c.name;
        EXPECT_EQ(shown.mode, c.expected.mode) << c.name;
        EXPECT_EQ(shown.code, c.expected.code) << c.name;
        EXPECT_EQ(shown.bigType, c.expected.bigType) << c.name;
        EXPECT_EQ(shown.filter, c.expected.filter) << c.name;
        EXPECT_EQ(shown.noAgio, c.expected.noAgio) << c.name;
        EXPECT_EQ(shown.commands, c.expected.commands) << c.name;
    }
    // 'D' and a refused right show nothing.
    TDBVar::OpenColorEditor('D', "9");
    bindings().rightCheck = [](const QString&) { return false; };
    TDBVar::OpenColorEditor('E', "9");
    TDBVar::OpenGoodsBigTypeEditor();
    // No closer was armed for the last three calls, so an empty modal slot shows that none of them
    // left an editor open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
