/*
 * Builds the code-maintenance tree and opens the editor behind a clicked item. CodeTreeItems reads
 * the product kind and the system parameters each time it runs, so the tree shows only what the
 * current settings allow. TCodeParent_F fills its tree from that list in BuildCodeTree, and a
 * click on a child item passes the item's caption to OpenCodeTreeItem. That function handles a few
 * captions itself, then looks the caption up in codes::CodeTables, checks the table's right, and
 * starts either the table's own opener or the generic editor on a new code. The four buttons hand
 * off to the import, export and clearing services.
 */
#include "codes/CodeParent/CodeParent.h"

#include "codes/CodeIn/CodeIn.h"
#include "codes/CodeIn/CodeInOpeners.h"
#include "codes/CodeIn/CodeInSql.h"
#include "core/controls/SMControls.h"
#include "core/ports/Bindings.h"
#include "core/ports/FunctionCaption.h"
#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/services/LaterServices.h"
#include "maint/Exchange/ExchangeImport.h"
#include "maint/ExportData/ExportData.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"

#include <QTreeWidget>

#include <functional>

namespace {

// A parameter counts as on only when it is exactly "Y"; empty, "N" and lowercase "y" are all off.
bool on(const QString& parameter) {
    return parameter == QLatin1String("Y");
}

using Opener = void (*)(QChar, const QString&);

// The code tables whose editors have an opener of their own.
Opener openerOf(const QString& item) {
    // Built once on the first call and searched in order by caption; a caption missing from the
    // list yields null, and the caller then falls back to directTables.
    static const QList<QPair<QString, Opener>> openers = {
        {"计量单位", TDBVar::OpenGoodsUnitEditor},   {"颜色", TDBVar::OpenColorEditor},
        {"仓库", TDBVar::OpenStorePosEditor},        {"商品分类", TDBVar::OpenMateKindEditor},
        {"自设分类", TDBVar::OpenSelfDefKindEditor}, {"供应商类别", TDBVar::OpenSupplyTypeEditor},
        {"客户类别", TDBVar::OpenClientTypeEditor},  {"卡别", TDBVar::OpenCardTypeEditor},
        {"收入类别", TDBVar::OpenEarnTypeEditor},    {"支出类别", TDBVar::OpenPayTypeEditor},
        {"付款方式", TDBVar::OpenAmtModeEditor},     {"运输方式", TDBVar::OpenTrafficModeEditor},
        {"结算方式", TDBVar::OpenBalanceModeEditor}, {"维修方式", TDBVar::OpenFixModeEditor},
        {"业务类型", TDBVar::OpenBizTypeEditor},     {"剂型", TDBVar::OpenReagentTypeEditor},
        {"药品分类", TDBVar::OpenMediKindEditor},
    };
    for (const auto& [caption, opener] : openers) {
        if (caption == item)
            return opener;
    }
    return nullptr;
}

// The tables the tree edits without an opener: started on a new code.
const QStringList directTables = {"cProvince", "V_cCity",          "cEnrollment", "cEduDegree",
                                  "cMetier",   "cFamilyStructrue", "cCertifiType"};

} // namespace

// Roots and items come out in display order. For example, kind '3' gives three roots, with the
// drug root holding only its two items. Kind '1' also adds the medical-record template, and kind
// '4' adds repair modes to the fixed root.
QList<CodeTreeRoot> CodeTreeItems() {
    const QChar kind = TSysPara.ProductKind;
    CodeTreeRoot own{QStringLiteral("自定义代码"), {TSysPara.GoodsWord + "字典"}};
    if (!on(TSysPara.HideFWItem))
        own.items << QStringLiteral("服务项目");
    own.items << QStringLiteral("价格设置") << QStringLiteral("计量单位");
    if (!on(TSysPara.PF7))
        own.items << QStringLiteral("颜色");
    own.items << QStringLiteral("仓库") << QStringLiteral("商品分类") << QStringLiteral("自设分类");

    CodeTreeRoot fixed{QStringLiteral("固定代码"), {}};
    if (on(TSysPara.UseSupplyType))
        fixed.items << QStringLiteral("供应商类别");
    // PF8 "Y" drops everything from client types to certificate types; PF6 only matters when PF8
    // is off, and then it drops enrolment and card types.
    if (!on(TSysPara.PF8)) {
        fixed.items << QStringLiteral("客户类别");
        if (!on(TSysPara.PF6))
            fixed.items << QStringLiteral("入会情况") << QStringLiteral("卡别");
        fixed.items << QStringLiteral("教育程度") << QStringLiteral("职业") << QStringLiteral("家庭结构")
                    << QStringLiteral("证件类型");
    }
    fixed.items << QStringLiteral("省份") << QStringLiteral("城市") << QStringLiteral("收入类别")
                << QStringLiteral("支出类别") << QStringLiteral("付款方式");
    if (on(TSysPara.ViewTraffic))
        fixed.items << QStringLiteral("运输方式");
    fixed.items << QStringLiteral("结算方式");
    if (kind == QLatin1Char('4'))
        fixed.items << QStringLiteral("维修方式");
    if (on(TSysPara.ViewBizType))
        fixed.items << QStringLiteral("业务类型");

    QList<CodeTreeRoot> roots = {own, fixed};
    if (kind == QLatin1Char('1') || kind == QLatin1Char('3') || kind == QLatin1Char('5')) {
        CodeTreeRoot drugs{QStringLiteral("医药"), {QStringLiteral("剂型"), QStringLiteral("药品分类")}};
        if (kind == QLatin1Char('1'))
            drugs.items << QStringLiteral("病历模板");
        roots << drugs;
    }
    return roots;
}

bool OpenCodeTreeItem(const QString& item) {
    // The caption is built the same way as in CodeTreeItems, so it follows the current GoodsWord.
    if (item == TSysPara.GoodsWord + "字典") {
        TDBVar::OpenGoodsDictionary(QLatin1Char('M'));
        return true;
    }
    if (item == QStringLiteral("服务项目")) {
        TDBVar::OpenGoodsDictionary(QLatin1Char('F'));
        return true;
    }
    // These two only report that they are not installed, yet they return true, so the caller still
    // sets the function caption.
    if (item == QStringLiteral("价格设置") || item == QStringLiteral("病历模板")) {
        reportNotInstalled();
        return true;
    }
    // The loop keeps the last entry whose caption matches. A caption with no entry returns true
    // without opening anything.
    const codes::CodeTableInfo* info = nullptr;
    for (const codes::CodeTableInfo& table : codes::CodeTables()) {
        if (table.caption == item)
            info = &table;
    }
    if (!info)
        return true;
    // The tree asks the right first so that it knows of a refusal; the
    // opener's own check then passes silently.
    if (!info->right.isEmpty() && !TDBVar::CheckRight(info->right))
        return false;
    // A table that has neither its own opener nor a place in directTables also ends here with
    // true, and nothing is opened.
    if (Opener opener = openerOf(item))
        opener(QLatin1Char(' '), QString());
    else if (directTables.contains(info->table))
        OpenCodeEditorForNewCode(info->table, info->caption);
    return true;
}

// Every handler runs through ui::guarded. The tree is filled only after all the connections are
// made.
TCodeParent_F::TCodeParent_F(QWidget* parent) : ChildForm(QStringLiteral("CodeParent_F"), parent) {
    resize(420, 520);
    ui::place(this, {
                        {"TreeView1", ui::make<QTreeWidget>(TreeView1), {}, {8, 8, 280, 504}},
                        {"btnCodeIn", ui::make<TSMBitBtn>(btnCodeIn), "代码导入&A", {300, 16, 112, 27}},
                        {"btnCodeOut", ui::make<TSMBitBtn>(btnCodeOut), "代码导出&O", {300, 52, 112, 27}},
                        {"btnClearCode",
                         ui::make<TSMBitBtn>(btnClearCode),
                         "清除" + TSysPara.GoodsWord + "字典&I",
                         {300, 88, 112, 27}},
                        {"btnCancel", ui::make<TSMBitBtn>(btnCancel), "返回&C", {300, 124, 112, 27}},
                    });
    TreeView1->setHeaderHidden(true);
    const auto click = [this](QPushButton* button, void (TCodeParent_F::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(btnCodeIn, &TCodeParent_F::btnCodeInClick);
    click(btnCodeOut, &TCodeParent_F::btnCodeOutClick);
    click(btnClearCode, &TCodeParent_F::btnClearCodeClick);
    click(btnCancel, &TCodeParent_F::btnCancelClick);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this] { ui::guarded([this] { TreeView1Click(); }); });
    BuildCodeTree();
}

// Clearing first means a second call rebuilds the tree instead of adding a duplicate set of nodes.
void TCodeParent_F::BuildCodeTree() {
    TreeView1->clear();
    for (const CodeTreeRoot& root : CodeTreeItems()) {
        auto* node = new QTreeWidgetItem(TreeView1, {root.caption});
        for (const QString& item : root.items)
            new QTreeWidgetItem(node, {item});
    }
    TreeView1->expandAll();
}

// Root nodes have no parent, so clicking one does nothing. The caption is set only when no right
// was refused.
void TCodeParent_F::TreeView1Click() {
    QTreeWidgetItem* item = TreeView1->currentItem();
    if (!item || !item->parent())
        return;
    if (OpenCodeTreeItem(item->text(0)))
        TDBVar::SetFunctionCaption(windowTitle());
}

void TCodeParent_F::btnCodeInClick() {
    TDBVar::ImportCodeFile();
}

void TCodeParent_F::btnCodeOutClick() {
    TDBVar::ShowCodeExport();
}

void TCodeParent_F::btnClearCodeClick() {
    TDBVar::InitialiseCodeTables();
}

void TCodeParent_F::btnCancelClick() {
    close();
}
