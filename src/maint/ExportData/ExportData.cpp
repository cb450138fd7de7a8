/*
 * A dialog that chooses tables on three tabs of check boxes, code, data and system, and writes
 * them into one exchange file. Boxes are named "cb" plus a table name, which is how ExportTables
 * matches each exchange step to its box; a step goes out only when its box is shown and ticked,
 * except for the K and O kinds. setExportKind and setPages configure the form before it is shown.
 * btnExportFileClick picks the extension and file name and checks the unit and the selection.
 * ExportTables then writes the code, system and data steps in that order, the kind's own steps and
 * the closing line.
 */
#include "maint/ExportData/ExportData.h"

#include "core/controls/FormControls.h"
#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/ports/Rights.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/PrnInfor.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/LaterServices.h"
#include "core/sql/ValueQueries.h"
#include "maint/Exchange/ExchangeExport.h"
#include "maint/Exchange/ExchangeWriter.h"
#include "maint/ExportData/ExportDataSql.h"
#include "platform/db/SqlText.h"
#include "platform/ui/FileDialogPort.h"
#include "platform/ui/HandlerGuard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Tag.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace {

// One check box of a page: its name ("cb" + table), caption and cell in the
// page's three columns.
struct ExportBox {
    // Also the key into boxes_ and, after its "cb", the table an export step must name to be
    // controlled by this box.
    const char* name;
    const char* caption;
    int row;
    int column;
};

// Captions holding "{goods}" take the goods word.
const ExportBox codeBoxes[] = {
    {"cbcMaterialBigType", "大类", 0, 0},
    {"cbcMaterialTinyType", "小类", 1, 0},
    {"cbcMidType", "中类", 2, 0},
    {"cbcMaterialUnit", "计量单位", 3, 0},
    {"cbaMaterial", "{goods}字典", 4, 0},
    {"cbaMaterialPrice", "包含{goods}价格", 5, 0},
    {"cbaMateGroup", "{goods}组字典", 6, 0},
    {"cbcClientType", "客户类别", 7, 0},
    {"cbcEnrollment", "入会情况", 8, 0},
    {"cbcEduDegree", "教育程度", 9, 0},
    {"cbcFamilyStructrue", "家庭结构", 0, 1},
    {"cbcMetier", "职业", 1, 1},
    {"cbaStorePos", "仓库", 2, 1},
    {"cbcProvince", "省份", 3, 1},
    {"cbcCity", "城市", 4, 1},
    {"cbcBalanceMode", "客户结算方式", 5, 1},
    {"cbcAmtMode", "付款方式", 6, 1},
    {"cbcCardType", "卡别", 7, 1},
    {"cbcTrafficMode", "运输方式", 8, 1},
    {"cbcSupplyType", "供应商类别", 9, 1},
    {"cbcPayType", "支出类别", 0, 2},
    {"cbcoBizType", "业务类型(销售)", 1, 2},
    {"cbcoBillType", "单据种类(销售)", 2, 2},
    {"cbciBizType", "业务类型(采购)", 3, 2},
    {"cbciBillType", "单据种类(采购)", 4, 2},
    {"cbcFamilyMInclude", "家庭收入", 5, 2},
    {"cbcEarnType", "收入类别", 6, 2},
    {"cbcColor", "颜色", 7, 2},
    {"cbcReagentType", "剂型", 8, 2},
    {"cbcFixMode", "维修方式", 9, 2},
};

// Cells map to x = 12 + column * 176 and y = 10 + row * 26; cbaRemainNum's row 9 puts it at y 244,
// just above the unit controls at y 268, and rows 8 and 9 of column 2 stay empty.
const ExportBox dataBoxes[] = {
    {"cbaOutMemo", "出库信息", 0, 0},
    {"cbaSupplierPay", "支出情况", 1, 0},
    {"cbaShouldGet", "收入情况", 2, 0},
    {"cbaAuditor", "入库信息", 3, 0},
    {"cbcSupplierCom", "供应商", 4, 0},
    {"cbcComUnit", "单位信息", 5, 0},
    {"cbaClient", "客户", 6, 0},
    {"cbaCheck", "盘点信息", 7, 0},
    {"cbaComeAmt", "来款信息", 8, 0},
    {"cbaGoAmt", "付款信息", 0, 1},
    {"cbaHold", "预留单", 1, 1},
    {"cbaIndent", "采购订单", 2, 1},
    {"cbaOutPrice", "报价单", 3, 1},
    {"cbaPact", "合同", 4, 1},
    {"cbaReceipt", "供应商回执单", 5, 1},
    {"cbaStuff", "员工信息", 6, 1},
    {"cbgMediCare", "药品养护", 7, 1},
    {"cbgStoreRec", "库房温湿度记录", 8, 1},
    {"cbgEquipment", "设备设施一览表", 0, 2},
    {"cbgNotQuaMedi", "不合格药品登记表", 1, 2},
    {"cbgTrainRec", "员工业务培训记录", 2, 2},
    {"cbbCarPre", "车辆订购单", 3, 2},
    {"cbbCarSubFix", "报修单明细", 4, 2},
    {"cbbSettle", "结算单", 5, 2},
    {"cbbCarFix", "报修单", 6, 2},
    {"cbDownPower", "操作员权限", 7, 2},
    {"cbaRemainNum", "库存数量(指本单位的库存数量)", 9, 0},
};

// These take tag 2 like the data page, so the selection check of a non-code export counts them
// too.
const ExportBox systemBoxes[] = {
    {"cbsLog", "日志", 0, 0},       {"cbsGroupPower", "操作员组权限", 1, 0},
    {"cbsGroup", "操作员组", 2, 0}, {"cbsOperator", "操作员", 3, 0},
    {"cbsPaEx", "参数设置", 4, 0},  {"cbsPara", "基本参数信息", 5, 0},
};

// Boxes ticked when the form opens; one hidden later by a system parameter stays ticked but is not
// exported, since boxChosen requires it to be shown.
const QStringList checkedAtStart = {
    "cbcMaterialBigType", "cbcMaterialTinyType", "cbcMaterialUnit", "cbaMaterial",
    "cbaStorePos",        "cbcMidType",          "cbcReagentType",  "cbcFixMode",
    "cbaMateGroup",       "cbaOutMemo",          "cbaClient"};

// Any role other than "B", including an empty one, counts as the head office.
bool headOfficeInstallation() {
    return TSysPara.InstallRole != QLatin1String("B");
}

} // namespace

TExportData_F::TExportData_F(QWidget* parent) : ui::Form(parent) {
    setObjectName(QStringLiteral("ExportData_F"));
    setWindowFlags(Qt::Dialog);
    setWindowTitle(QStringLiteral("数据导出"));
    setFixedSize(560, 430);
    ui::place(this,
              {
                  {"pcMain", ui::make<QTabWidget>(pcMain), {}, {8, 8, 544, 330}},
                  {"btnExportFile", ui::make<QPushButton>(btnExportFile), "导出&E", {40, 350, 90, 27}},
                  {"btnSelectAll", ui::make<QPushButton>(btnSelectAll), "全选&A", {160, 350, 90, 27}},
                  {"btnSelectNone", ui::make<QPushButton>(btnSelectNone), "全不选&N", {280, 350, 90, 27}},
                  {"btnExit", ui::make<QPushButton>(btnExit), "返回&X", {400, 350, 90, 27}},
                  {"StatusBar1", ui::make<QStatusBar>(StatusBar1), {}, {0, 400, 560, 30}},
              });
    tsCode = new QWidget;
    tsCode->setObjectName(QStringLiteral("tsCode"));
    tsData = new QWidget;
    tsData->setObjectName(QStringLiteral("tsData"));
    tsSYS = new QWidget;
    tsSYS->setObjectName(QStringLiteral("tsSYS"));
    pcMain->addTab(tsCode, QStringLiteral(" 代码表 "));
    pcMain->addTab(tsData, QStringLiteral(" 数据表 "));
    pcMain->addTab(tsSYS, QStringLiteral(" 系统表 "));
    const QString goods = TSysPara.GoodsWord;
    // The tag, 1 on the code page and 2 on the other two, is what AnyCheckBoxChecked is asked
    // about before exporting; each box lands at 12 + column * 176, 10 + row * 26, so column 2 row
    // 0 sits at 364, 10.
    auto addBoxes = [this, &goods](QWidget* page, const auto& table, int tag) {
        for (const ExportBox& each : table) {
            QCheckBox* created = nullptr;
            ui::place(page, {{each.name,
                              ui::make<QCheckBox>(created),
                              QString::fromUtf8(each.caption).replace("{goods}", goods),
                              {12 + each.column * 176, 10 + each.row * 26, 170, 22}}});
            ui::setTag(created, tag);
            created->setChecked(checkedAtStart.contains(QLatin1String(each.name)));
            boxes_.insert(QLatin1String(each.name), created);
        }
    };
    addBoxes(tsCode, codeBoxes, 1);
    addBoxes(tsData, dataBoxes, 2);
    addBoxes(tsSYS, systemBoxes, 2);
    ui::place(tsData, {
                          {"lCom", ui::make<QLabel>(lCom), "单位名称", {12, 270, 60, 22}},
                          {"eComUnit_ID", ui::make<QLineEdit>(eComUnit_ID), {}, {76, 268, 100, 22}},
                          {"btnComUnit_ID", ui::make<QPushButton>(btnComUnit_ID), "▼", {176, 268, 22, 22}},
                          {"eComUnit_Name", ui::make<QLineEdit>(eComUnit_Name), {}, {200, 268, 320, 22}},
                      });
    btnComUnit_ID->setToolTip(QStringLiteral("点击弹出查询框"));
    eComUnit_Name->setReadOnly(true);
    ui::centreOnScreen(this);
    setCancelButton(btnExit);

    // The price box is only offered while the goods dictionary is ticked; MaterialClick keeps this
    // in step afterwards.
    box("cbaMaterialPrice")->setVisible(box("cbaMaterial")->isChecked());
    box("cbcMidType")->setVisible(isOn(TSysPara.FourDir));
    const bool drug = Products::IsDrugKind(TSysPara.ProductKind);
    const bool repair = Products::IsRepairKind(TSysPara.ProductKind);
    for (const char* name :
         {"cbcReagentType", "cbgMediCare", "cbgStoreRec", "cbgEquipment", "cbgNotQuaMedi", "cbgTrainRec"})
        box(name)->setVisible(drug);
    for (const char* name : {"cbcFixMode", "cbbCarPre", "cbbCarSubFix", "cbbSettle", "cbbCarFix"})
        box(name)->setVisible(repair);
    box("cbaHold")->setVisible(isOn(TSysPara.ViewHold));
    box("cbaReceipt")->setVisible(isOn(TSysPara.ViewReceipt));
    box("cbaPact")->setVisible(isOn(TSysPara.ViewPact));
    box("cbcoBizType")->setVisible(isOn(TSysPara.ViewBizType));
    box("cbcTrafficMode")->setVisible(isOn(TSysPara.ViewTraffic));
    box("cbciBizType")->hide();
    // Shown only by setExportKind for distribution, the one kind that can send operator rights.
    box("cbDownPower")->hide();

    auto onToggle = [this](const char* name, void (TExportData_F::*handler)()) {
        connect(box(name), &QCheckBox::toggled, this,
                [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    onToggle("cbaMaterial", &TExportData_F::MaterialClick);
    // cbaMateGroup triggers the same handler, but the price box follows only cbaMaterial.
    onToggle("cbaMateGroup", &TExportData_F::MaterialClick);
    onToggle("cbsGroupPower", &TExportData_F::GroupPowerClick);
    onToggle("cbDownPower", &TExportData_F::GroupPowerClick);
    // Paired boxes: ticking or unticking cbsPaEx does the same to cbsPara, and cbbCarFix drives
    // cbbCarSubFix.
    connect(box("cbsPaEx"), &QCheckBox::toggled, box("cbsPara"), &QCheckBox::setChecked);
    connect(box("cbbCarFix"), &QCheckBox::toggled, box("cbbCarSubFix"), &QCheckBox::setChecked);
    connect(eComUnit_ID, &QLineEdit::textChanged, this,
            [this] { ui::guarded([this] { eComUnit_IDChange(); }); });
    connect(btnComUnit_ID, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnComUnit_IDClick(); }); });
    connect(btnExportFile, &QPushButton::clicked, this,
            [this] { ui::guarded([this] { btnExportFileClick(); }); });
    connect(btnSelectAll, &QPushButton::clicked, this,
            [this] { TMVars::SetAllCheckBoxes(this, true, true); });
    connect(btnSelectNone, &QPushButton::clicked, this,
            [this] { TMVars::SetAllCheckBoxes(this, true, false); });
    connect(btnExit, &QPushButton::clicked, this, &QWidget::close);

    TMVars::InitFormControls(this);
    // A branch installation always exports as its own unit.
    const bool headOffice = headOfficeInstallation();
    for (QWidget* control : {static_cast<QWidget*>(lCom), static_cast<QWidget*>(eComUnit_ID),
                             static_cast<QWidget*>(btnComUnit_ID), static_cast<QWidget*>(eComUnit_Name)})
        control->setVisible(headOffice);
    // On a branch the unit field stays empty, so the export falls back to the current unit.
    eComUnit_ID->setText(headOffice ? TDBVar::state().CurComUnit_ID : QString());
    // Called directly because setText emits textChanged only when the text changes, and an
    // unchanged empty field would otherwise leave the name blank.
    eComUnit_IDChange();
}

// Only the first letter counts. For the distribution kind F the form drops the select buttons,
// resets the boxes, offers the stock and rights boxes and shows the unit controls even on a
// branch; clearing the unit code runs eComUnit_IDChange, which for F looks up the empty code
// instead of showing all units.
void TExportData_F::setExportKind(const QString& kind) {
    ExportKind = kind.left(1);
    if (ExportKind != QLatin1String("F"))
        return;
    btnSelectAll->hide();
    btnSelectNone->hide();
    TMVars::ResetCheckBoxes(this, false);
    box("cbaRemainNum")->setChecked(false);
    box("cbaRemainNum")->show();
    box("cbDownPower")->show();
    btnExportFile->setText(QStringLiteral("分发&E"));
    eComUnit_ID->clear();
    for (QWidget* control : {static_cast<QWidget*>(lCom), static_cast<QWidget*>(eComUnit_ID),
                             static_cast<QWidget*>(btnComUnit_ID), static_cast<QWidget*>(eComUnit_Name)})
        control->show();
}

// Each letter C, D and S shows its tab; ExportTables and btnExportFileClick read the same letters,
// and an empty string hides the whole tab widget.
void TExportData_F::setPages(const QString& pages) {
    pages_ = pages;
    pcMain->setTabVisible(0, pages.contains('C'));
    pcMain->setTabVisible(1, pages.contains('D'));
    pcMain->setTabVisible(2, pages.contains('S'));
    pcMain->setVisible(!pages.isEmpty());
}

// A name without a box, a hidden box or an unticked one all count as not chosen.
bool TExportData_F::boxChosen(const QString& name) const {
    const QCheckBox* each = box(name);
    return each && !each->isHidden() && each->isChecked();
}

void TExportData_F::showStatus(const QString& text) {
    StatusBar1->showMessage(text);
}

// Hiding the price box also unticks it, so no stale price choice survives; zeroPrices in
// ExportTables depends on the box being shown.
void TExportData_F::MaterialClick() {
    QCheckBox* price = box("cbaMaterialPrice");
    price->setVisible(box("cbaMaterial")->isChecked());
    if (price->isHidden())
        price->setChecked(false);
}

// Group and operator boxes follow cbsGroupPower when it is ticked; when it is unticked only the
// group box is cleared and the operator box keeps its state. Also runs for cbDownPower but reads
// only cbsGroupPower.
void TExportData_F::GroupPowerClick() {
    const bool power = box("cbsGroupPower")->isChecked();
    box("cbsGroup")->setChecked(power);
    if (power)
        box("cbsOperator")->setChecked(true);
}

// An empty code stands for every unit except in distribution, which needs one unit; any other code
// shows the name found in cComUnit.
void TExportData_F::eComUnit_IDChange() {
    const QString code = eComUnit_ID->text().trimmed();
    if (code.isEmpty() && ExportKind != QLatin1String("F"))
        eComUnit_Name->setText(QStringLiteral("所有单位"));
    else
        eComUnit_Name->setText(TMVars::LookupFieldByKey("ComUnit_ID", "ComUnit_Name", "cComUnit", code));
}

// For distribution the current unit is left out of the pick list; an empty first result field
// means no unit was picked and the fields keep their text.
void TExportData_F::btnComUnit_IDClick() {
    const QString condition = ExportKind == QLatin1String("F")
                                  ? " and ComUnit_ID<>" + db::quote(TDBVar::state().CurComUnit_ID) + " "
                                  : QString();
    TDBVar::PickCompanyUnit(eComUnit_ID->text(), condition);
    if (TCodeResult.crFields[0].isEmpty())
        return;
    eComUnit_ID->setText(TCodeResult.crFields[0]);
    eComUnit_Name->setText(TCodeResult.crFields[1]);
    eComUnit_ID->setFocus();
}

// The page decides the default extension, wording and tag; the kinds K, O and F then override
// extension and wording. Ticking any of the three goods category boxes ticks all three, so a
// hidden cbcMidType is ticked too but still skipped by boxChosen.
void TExportData_F::btnExportFileClick() {
    TMVars::SetDataFileExtensions();
    QString ext;
    QString word;
    int tag = 2;
    if (pages_.contains('C')) {
        ext = TPrnInfor.CodeTableExt;
        word = QStringLiteral("代码");
        tag = 1;
        if (boxChosen("cbcMaterialBigType") || boxChosen("cbcMidType") || boxChosen("cbcMaterialTinyType")) {
            for (const char* name : {"cbcMaterialBigType", "cbcMidType", "cbcMaterialTinyType"})
                box(name)->setChecked(true);
        }
    } else {
        ext = TPrnInfor.BranchDataExt;
        word = QStringLiteral("数据");
    }
    if (ExportKind == QLatin1String("K")) {
        word = QStringLiteral("给远端仓库");
        ext = IsFirebird() ? "efk" : "ek";
    } else if (ExportKind == QLatin1String("O")) {
        word = QStringLiteral("给总部财务");
        ext = IsFirebird() ? "efo" : "eo";
    } else if (ExportKind == QLatin1String("F")) {
        if (eComUnit_ID->text().trimmed().isEmpty()) {
            TMVars::ShowWarning(QStringLiteral("请选择要分发的单位"));
            eComUnit_ID->setFocus();
            return;
        }
        ext = TPrnInfor.BranchGoodsExt;
        word = QStringLiteral("分发");
        // Distribution always ticks cbaAuditor, whatever the user chose.
        box("cbaAuditor")->setChecked(true);
    }
    // A code that finds no unit leaves the name empty and stops the export; on a branch the
    // controls are hidden and the check is skipped.
    if (headOfficeInstallation() && eComUnit_Name->text().trimmed().isEmpty()) {
        TMVars::ShowWarning(QStringLiteral("单位名称不正确！"));
        eComUnit_ID->setFocus();
        return;
    }
    // Counts the boxes with the page's tag, 1 for the code page and 2 otherwise.
    if (!TMVars::AnyCheckBoxChecked(this, tag)) {
        TMVars::ShowInfo(QStringLiteral("请先选择要导出的表！"));
        return;
    }
    // Without a chosen unit the file is named after the current unit.
    const QString unitName =
        eComUnit_ID->text().trimmed().isEmpty() ? TDBVar::state().CurComUnit_Name : eComUnit_Name->text();
    ui::SaveFileRequest request;
    request.folder = TrSetup.UserFolder;
    request.fileName = BuildExportFileName(unitName, TMVars::state().LoginDateText, word, ext);
    request.filter = ext + "文件(*." + ext + ")";
    request.defaultSuffix = ext;
    const QString file = ui::fileDialogs().saveFileName(request);
    if (!file.isEmpty())
        ExportTables(file);
}

void TExportData_F::ExportTables(const QString& fileName) {
    TDBVar::ProgressRun progress;
    exchange::ExchangeFile file(fileName);
    exchange::ExportOptions options;
    options.currentUnit = TDBVar::state().CurComUnit_ID;
    const QString chosenUnit = eComUnit_ID->text().trimmed();
    // The unit marker names the chosen unit, or the current one when none was chosen.
    options.markerUnit = chosenUnit.isEmpty() ? options.currentUnit : chosenUnit;
    options.kind = ExportKind.isEmpty() ? QChar() : ExportKind[0];
    const bool always = ExportKind == QLatin1String("K") || ExportKind == QLatin1String("O");
    // written starts as the outcome of deleting any old file; once false, every later step is
    // skipped and the error is shown at the end.
    bool written = file.remove();
    showStatus(QStringLiteral("开始导出..."));
    TDBVar::StepProgress(5);
    // Each table goes out when its box is shown and ticked (always for the
    // remote-warehouse and finance kinds), with the prices read at that time.
    auto exportStep = [&](const exchange::ExportStep& step) {
        const QString name = "cb" + step.table;
        if (!written || (!always && !boxChosen(name)))
            return;
        // Recomputed for each step: prices are zeroed only while the price box is shown and
        // unticked; with the goods dictionary unticked the box is hidden and prices are kept.
        options.zeroPrices = !box("cbaMaterialPrice")->isHidden() && !box("cbaMaterialPrice")->isChecked();
        written = exchange::ExportTable(file, step, options);
        TDBVar::StepProgress(5);
        const QCheckBox* each = box(name);
        showStatus((each ? each->text() : step.table) + "表" + "导出" + "完毕！");
    };
    auto showAndCheck = [this](const QStringList& names) {
        for (const QString& name : names) {
            box(name)->show();
            box(name)->setChecked(true);
        }
    };
    const bool fourDir = isOn(TSysPara.FourDir);
    // Pages run in the fixed order code, system, data, unlike the tab order code, data, system.
    if (pages_.contains('C')) {
        for (const exchange::ExportStep& step : exchange::codePageSteps(fourDir))
            exportStep(step);
    }
    if (pages_.contains('S')) {
        for (const exchange::ExportStep& step : exchange::systemPageSteps())
            exportStep(step);
    }
    if (pages_.contains('D')) {
        if (ExportKind == QLatin1String("F")) {
            // Distribution forces these boxes shown and ticked, so their tables go out whatever
            // the user picked; they stay shown after the export.
            showAndCheck({"cbcEnrollment", "cbcEduDegree", "cbcMetier", "cbcFamilyStructrue",
                          "cbcMaterialBigType", "cbcMaterialTinyType", "cbaMaterial", "cbcMaterialUnit",
                          "cbaAuditor", "cbcSupplierCom", "cbaStorePos"});
            // Read before the operator boxes are shown, since cbDownPower alone decides whether
            // rights go out.
            const bool power = boxChosen("cbDownPower");
            if (power)
                showAndCheck({"cbsOperator", "cbsGroup", "cbsGroupPower"});
            for (const exchange::ExportStep& step :
                 exchange::distributionSteps(chosenUnit, options.currentUnit, power))
                exportStep(step);
            // The system boxes were only shown for this run; they are hidden again but stay
            // ticked.
            if (power) {
                for (const char* name : {"cbsOperator", "cbsGroup", "cbsGroupPower"})
                    box(name)->hide();
            }
        } else {
            showAndCheck({"cbaStorePos"});
            for (const exchange::ExportStep& step : exchange::uploadPageSteps(TSysPara.ProductKind))
                exportStep(step);
        }
        // The stock step runs only after BuildStockSnapshot succeeds; a snapshot failure skips it
        // without failing the file.
        if (written && boxChosen("cbaRemainNum") && exchange::BuildStockSnapshot())
            exportStep(exchange::remainNumStep());
    }
    // K and O add their own steps, which export regardless of the boxes because always is set for
    // those kinds.
    if (ExportKind == QLatin1String("K")) {
        for (const exchange::ExportStep& step : exchange::remoteWarehouseSteps())
            exportStep(step);
    } else if (ExportKind == QLatin1String("O")) {
        for (const exchange::ExportStep& step : exchange::headFinanceSteps(fourDir, TSysPara.ProductKind))
            exportStep(step);
        // The finance upserts follow the O steps and use the same options, so the unit marker and
        // current unit match.
        written = written && exchange::WriteFinanceUpserts(file, options);
    }
    // The closing line with the statement count is written only when everything before succeeded.
    written = written && file.finish();
    TDBVar::HideProgress();
    if (!written) {
        TMVars::ShowError("文件写入失败：" + fileName + "\r\n" + file.error());
        return;
    }
    showStatus(QStringLiteral("数据导出完毕！"));
    TMVars::ShowInfo(QStringLiteral("数据导出完毕！"));
}

namespace TDBVar {

namespace {

// The form lives for the modal session only; the file extensions are set again once it closes.
void showExportPage(const QString& pages, const QString& caption) {
    TExportData_F form;
    form.setPages(pages);
    form.setWindowTitle(caption);
    form.showModal();
    TMVars::SetDataFileExtensions();
}

} // namespace

// Code export needs the right AY; system table export asks for none.
void ShowCodeExport() {
    if (CheckRight("AY"))
        showExportPage(QStringLiteral("C"), QStringLiteral("代码导出"));
}

void ShowSystemTableExport() {
    showExportPage(QStringLiteral("S"), QStringLiteral("系统表导出"));
}

} // namespace TDBVar
