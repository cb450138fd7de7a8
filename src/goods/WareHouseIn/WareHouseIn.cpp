#include "goods/WareHouseIn/WareHouseIn.h"

#include "codes/Pickers/Pickers.h"
#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/EditHistory.h"
#include "core/controls/FormControls.h"
#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "core/workstation/Settings.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

bool switchedOn(const QString& value) {
    return value.trimmed() == "Y";
}

} // namespace

TWareHouseIn_F::TWareHouseIn_F(QWidget* parent) : QDialog(parent) {
    if (!TSysPara.GoodsWord.isEmpty())
        GoodsWord = TSysPara.GoodsWord;
    if (!TSysPara.OriginWord.isEmpty())
        OriginWord = TSysPara.OriginWord;
    auto* grid = new QGridLayout(this);
    btnOK = new QPushButton("保存&S", this);
    btnOK->setObjectName("btnOK");
    btnOK->setEnabled(false);
    btnExit = new QPushButton("返回&X", this);
    btnExit->setObjectName("btnExit");
    lHint = new QLabel(this);
    lHint->setObjectName("lHint");
    lHint->setStyleSheet("color: red");
    grid->addWidget(btnOK, 0, 0);
    grid->addWidget(btnExit, 0, 1);
    cbPriorNameOnNew = new QCheckBox("自动回带上条记录的名称", this);
    cbPriorNameOnNew->setObjectName("cbPriorNameOnNew");
    cbPriorNameOnNew->hide();
    grid->addWidget(cbPriorNameOnNew, 0, 2, 1, 2);
    grid->addWidget(lHint, 0, 4, 1, 2);
    int cell = 0;
    for (const MaterialColumn& column : MaterialColumns()) {
        if (column.control.isEmpty())
            continue;
        QWidget* control;
        if (column.column == "IsODC") {
            control = cbIsODC = new QCheckBox("是OTC", this);
            cbIsODC->installEventFilter(this);
        } else {
            auto* edit = new QLineEdit(this);
            if (column.limit > 0)
                edit->setMaxLength(column.limit);
            edits_.insert(column.column, edit);
            connect(edit, &QLineEdit::textEdited, this,
                    [this, name = column.column] { edited_[name] = true; });
            connect(edit, &QLineEdit::editingFinished, this,
                    [this, name = column.column] { fieldLeft(name); });
            connect(edit, &QLineEdit::returnPressed, this,
                    [this, name = column.column] { enterPressed(name); });
            control = edit;
        }
        control->setObjectName(column.control);
        auto* label =
            new QLabel(MaterialCaption(column.column, GoodsWord, OriginWord, TSysPara.ProductKind), this);
        label->setObjectName("l" + column.column);
        labels_.insert(control, label);
        grid->addWidget(label, 1 + cell / 3, (cell % 3) * 2);
        static const QSet<QString> looked{"Material_BigType", "MidType_ID",       "Material_TinyType",
                                          "Material_Unit",    "Mid_Unit",         "Tiny_Unit",
                                          "Color_ID",         "ReagentType_ID",   "Material_Pattern",
                                          "MateKind_Name",    "SelfDefKind_Name", "MediKind_Name"};
        if (looked.contains(column.column)) {
            auto* box = new QWidget(this);
            auto* row = new QHBoxLayout(box);
            row->setContentsMargins(0, 0, 0, 0);
            control->setParent(box);
            row->addWidget(control);
            auto* lookup = new QPushButton("...", box);
            lookup->setObjectName("btn" + column.column);
            lookup->setMaximumWidth(26);
            // Lookup buttons take no focus: Enter goes from field to field.
            lookup->setFocusPolicy(Qt::NoFocus);
            row->addWidget(lookup);
            connect(lookup, &QPushButton::clicked, this, [this, name = column.column] { Lookup(name); });
            lookups_.insert(column.column, lookup);
            labels_.remove(control);
            labels_.insert(box, label);
            box->setObjectName(column.control + "Box");
            grid->addWidget(box, 1 + cell / 3, (cell % 3) * 2 + 1);
            ++cell;
            continue;
        }
        grid->addWidget(control, 1 + cell / 3, (cell % 3) * 2 + 1);
        ++cell;
    }
    grid->setRowStretch(2 + cell / 3, 1);
    connect(field("Material_Name"), &QLineEdit::textChanged, this, [this](const QString& name) {
        field("M_Abbr")->setText(TMVars::MakeAbbreviationOfLength(name, 30));
        if (EditMode == 'A')
            btnOK->setEnabled(true);
    });
    connect(field("Gen_Name"), &QLineEdit::textChanged, this,
            [this](const QString& name) { field("Gen_Abbr")->setText(TMVars::MakeAbbreviation(name)); });
    // Enter belongs to the fields: no button takes it as its default, so Enter
    // never saves by itself.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &TWareHouseIn_F::btnOKClick);
    ApplyFieldVisibility();
    connect(btnExit, &QPushButton::clicked, this, &TWareHouseIn_F::btnExitClick);
    setFieldsEnabled(false);
}

void TWareHouseIn_F::ApplyFieldVisibility() {
    MaterialVisibilityInput input;
    for (const SysParaKey& key : SysParaKeys())
        input.para.insert(key.name, TSysPara.*key.field);
    input.productKind = TSysPara.ProductKind;
    input.hideColour = TSysPara.PF7.trimmed() == "Y";
    input.p1 = TsOperator.P1;
    input.p2 = TsOperator.P2;
    input.p3 = TsOperator.P3;
    input.p4 = TsOperator.P4;
    const QSet<QString> hidden = HiddenMaterialControls(input);
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const bool hide = hidden.contains(it.key()->objectName().remove(QRegularExpression("Box$")));
        it.key()->setVisible(!hide);
        it.value()->setVisible(!hide);
    }
    const bool perRetail = switchedOn(TSysPara.PerRetailPrice), agio = switchedOn(TSysPara.ViewInAgio),
               jobAgio = switchedOn(TSysPara.InIsJobAgio);
    lHint->setText(PriceRuleHint(perRetail, agio, jobAgio));
}

void TWareHouseIn_F::fieldLeft(const QString& column) {
    QLineEdit* purchase = field("Cost_Price");
    const auto retailRecompute = [&] {
        if (!field("RetailPrice_Per")->isHidden())
            setComputed("Retail_Price",
                        RetailFromPercentage(purchase->text(), field("RetailPrice_Per")->text()));
    };
    const auto discountedRecompute = [&] {
        if (!field("In_Agio")->isHidden())
            setComputed("Work_Price", DiscountedPurchasePrice(
                                          switchedOn(TSysPara.ViewInAgio), field("Retail_Price")->text(),
                                          field("Job_Price")->text(), field("In_Agio")->text()));
    };
    if (column == "First_Price") {
        if (EditMode == 'A' && purchase->text().isEmpty())
            setComputed("Cost_Price", field("First_Price")->text());
    } else if (column == "Cost_Price") {
        if (EditMode == 'A' && field("Lowest_Amt")->text().isEmpty())
            setComputed("Lowest_Amt", purchase->text());
        retailRecompute();
    } else if (column == "RetailPrice_Per") {
        retailRecompute();
    } else if (column == "Retail_Price") {
        if (switchedOn(TSysPara.ViewInAgio))
            discountedRecompute();
    } else if (column == "Job_Price") {
        if (switchedOn(TSysPara.InIsJobAgio))
            discountedRecompute();
    } else if (column == "In_Agio") {
        if (TMVars::TextToFloat(purchase->text()) == 0)
            setComputed("Cost_Price", field("Work_Price")->text());
        discountedRecompute();
    } else if (column == "SelfPay_Type") {
        const QString type = field("SelfPay_Type")->text().trimmed();
        if (type == "全自付" || type == "无自付")
            setComputed("SelfPay_Rate", type == "全自付" ? "100" : "0");
        field("SelfPay_Rate")->setReadOnly(type != "有自付");
    }
}

void TWareHouseIn_F::setComputed(const QString& column, const QString& text) {
    field(column)->setText(text);
    edited_[column] = true;
}

void TWareHouseIn_F::SetServiceFace() {
    if (field("Material_BigType")->text().trimmed().toUpper() != "FW")
        return;
    static const QSet<QString> serviceFields{
        "Material_ID",       "Material_Name",  "M_Abbr",   "Material_BigType", "MidType_ID",
        "Material_TinyType", "SelfDef_No",     "mRemark",  "Retail_Price",     "MediInsure_No",
        "SelfPay_Rate",      "SelfPay_Type",   "mFix_Per", "Mate_PrizeFix",    "Mate_ScoreRate",
        "Mate_ScoreFix",     "SellerLow_Price"};
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const MaterialColumn* column =
            MaterialColumnOfControl(it.key()->objectName().remove(QRegularExpression("Box$")));
        if (column && !serviceFields.contains(column->column)) {
            it.key()->hide();
            it.value()->hide();
        }
    }
    for (QPushButton* lookup : std::as_const(lookups_))
        if (lookup->objectName() != "btnMaterial_Unit")
            lookup->hide();
    labels_.value(field("Material_ID"))->setProperty("text", "服务编号");
    labels_.value(field("Material_Name"))->setProperty("text", "服务名称");
    labels_.value(field("Retail_Price"))->setProperty("text", "服务费");
    QWidget::setTabOrder(field("SelfDef_No"), field("Retail_Price"));
    resize(width(), height() + 200);
}

void TWareHouseIn_F::PrepareNextRecord(const MaterialValues& saved) {
    static const char* const kept[] = {"Material_BigType", "MidType_ID", "Material_TinyType", "Material_Unit",
                                       "Lowest_Num",       "Top_Num",    "Material_Pattern",  "Create_Addr"};
    for (QLineEdit* edit : std::as_const(edits_))
        edit->clear();
    cbIsODC->setChecked(false);
    for (const char* column : kept)
        field(column)->setText(saved.value(column));
    PriorName = saved.value("Material_Name");
    PriorAbbr = saved.value("M_Abbr");
    if (cbPriorNameOnNew->isChecked()) {
        field("Material_Name")->setText(PriorName);
        field("M_Abbr")->setText(PriorAbbr);
    }
    if (IsDrugProduct(TSysPara.ProductKind))
        field("Authorize_No")->setText("国药准字");
    BeginNewRecord();
    btnOK->setEnabled(false);
    field("Material_Name")->setFocus();
}

void TWareHouseIn_F::done(int result) {
    TDBVar::WriteAParaValue("LocalPara", "PriorNameOnNew", cbPriorNameOnNew->isChecked() ? "Y" : "N");
    QDialog::done(result);
}

void TWareHouseIn_F::Lookup(const QString& column) {
    QLineEdit* edit = field(column);
    const QString top = field("Material_BigType")->text().trimmed();
    const QString middle = field("MidType_ID")->text().trimmed();
    const bool four = switchedOn(TSysPara.FourDir);
    const auto needTop = [&] {
        if (!top.isEmpty())
            return true;
        TMVars::ShowWarning("请先选择大类");
        field("Material_BigType")->setFocus();
        return false;
    };
    TCodeResult = {};
    if (column == "Material_BigType") {
        TDBVar::PickGoodsBigType(edit->text(), " and MaterialBigType_ID<>'FW' ");
    } else if (column == "MidType_ID") {
        if (!needTop())
            return;
        TDBVar::PickGoodsMidType(edit->text(), " and MaterialBigType_ID=" + db::quote(top) + " ");
    } else if (column == "Material_TinyType") {
        if (!needTop())
            return;
        if (four && middle.isEmpty()) {
            TMVars::ShowWarning("请先选择中类");
            field("MidType_ID")->setFocus();
            return;
        }
        TDBVar::PickGoodsTinyType(edit->text(), four ? " and MaterialBigType_ID = " + db::quote(top) +
                                                           " and MidType_ID like " +
                                                           db::quote("%" + middle + "%") + " "
                                                     : " and MaterialBigType_ID = " + db::quote(top) + "  ");
    } else if (column == "Material_Unit" || column == "Mid_Unit" || column == "Tiny_Unit") {
        TDBVar::PickGoodsUnit(edit->text(), "");
    } else if (column == "Color_ID") {
        TDBVar::PickGoodsColor(edit->text());
    } else if (column == "ReagentType_ID") {
        TDBVar::PickReagentType(edit->text(), "");
    } else if (column == "Material_Pattern") {
        TDBVar::PickGoodsModel(edit->text(), "");
    } else if (column == "MateKind_Name") {
        TDBVar::PickMateKind(edit->text(), "");
    } else if (column == "SelfDefKind_Name") {
        TDBVar::PickSelfDefKind(edit->text(), "");
    } else if (column == "MediKind_Name") {
        TDBVar::PickMediKind(edit->text(), "");
    }
    if (TCodeResult.crFields[0].isEmpty())
        return;
    // Units of the packs and the categories are stored by name.
    const bool byName = column == "Mid_Unit" || column == "Tiny_Unit" || column.endsWith("Kind_Name");
    edit->setText(byName ? TCodeResult.crFields[1] : TCodeResult.crFields[0]);
    edited_[column] = true;
    if (column == "Material_BigType") {
        field("Material_TinyType")->clear();
        field("MidType_ID")->setText(four ? QString() : QString("-"));
    }
}

void TWareHouseIn_F::btnExitClick() {
    if (btnOK->isEnabled() && btnOK->isVisible() && TMVars::AskYesNo("数据尚未保存，要保存吗？") == 6) {
        btnOKClick();
        return;
    }
    reject();
}

void TWareHouseIn_F::setFieldsEnabled(bool enabled) {
    for (QLineEdit* edit : std::as_const(edits_))
        edit->setEnabled(enabled);
    cbIsODC->setEnabled(enabled);
}

void TWareHouseIn_F::BeginNewRecord() {
    EditMode = 'A';
    setFieldsEnabled(true);
    stored_.clear();
    edited_.clear();
    field("Material_ID")
        ->setText(MakeNewMaterialId({field("Material_BigType")->text(), field("MidType_ID")->text(),
                                     field("Material_TinyType")->text(), TSysPara.FourDir.trimmed() == "Y"}));
}

bool TWareHouseIn_F::LoadMaterialForEdit(QChar mode, const QString& materialId) {
    EditMode = 'E';
    ShowMaterialRow(BuildMaterialRecordSql(materialId));
    setFieldsEnabled(mode == 'E');
    btnOK->setEnabled(mode == 'E');
    field("Material_ID")->setEnabled(false);
    // The built-in service items of the drugstore keep their names.
    if (TSysPara.ProductKind == '1' && materialId.trimmed().startsWith("FW00")) {
        field("Material_Name")->setEnabled(false);
        field("M_Abbr")->setEnabled(false);
    }
    return !stored_.isEmpty();
}

void TWareHouseIn_F::ShowMaterialRow(const QString& sql) {
    db::Dataset query(TMVars::state().Connection);
    query.setSql(sql);
    stored_.clear();
    if (EditMode == 'A' || !query.open() || query.eof())
        return;
    for (const MaterialColumn& column : MaterialColumns()) {
        const QVariant value = query.value(column.column);
        QString text = value.isNull() ? QString() : value.toString();
        if (column.kind == MaterialFieldKind::Text || column.column == "Material_Name")
            text = text.trimmed();
        stored_[column.column] = column.number ? TMVars::VariantToNumberText(value) : text;
        if (column.column == "IsODC") {
            cbIsODC->setChecked(text.trimmed() == "Y");
            continue;
        }
        QLineEdit* edit = field(column.column);
        if (!edit)
            continue;
        if (column.column == "Color_ID" || column.column == "ReagentType_ID")
            text = text == "0" ? QString() : text;
        else if (column.column == "IsAgentSale")
            text = text.trimmed() == "是" ? "是" : "否";
        else if (column.column == "SelfPay_Type")
            text = text.trimmed();
        else if (column.kind == MaterialFieldKind::Money)
            text = TMVars::FormatAmount(value);
        else if (column.number && column.kind != MaterialFieldKind::Digits)
            text = TMVars::FormatQuantity(value);
        edit->setText(text);
    }
    edited_.clear();
}

MaterialValues TWareHouseIn_F::enteredValues() const {
    MaterialValues values;
    for (auto it = edits_.begin(); it != edits_.end(); ++it) {
        const MaterialColumn* column = MaterialColumnOfControl(it.value()->objectName());
        const bool formatted = column && (column->kind == MaterialFieldKind::Money ||
                                          column->kind == MaterialFieldKind::Quantity ||
                                          column->kind == MaterialFieldKind::Count);
        const bool keepStored = formatted && stored_.contains(it.key()) && !edited_.value(it.key());
        values[it.key()] = keepStored ? stored_.value(it.key()) : it.value()->text();
    }
    values["Material_Name"] = values["Material_Name"].trimmed();
    values["M_Abbr"] = values["M_Abbr"].trimmed();
    values["IsODC"] = cbIsODC->isChecked() ? "Y" : "";
    values["Use_Flag"] = "Y";
    values["mtInput_Date"] = TMVars::state().ServerDateText;
    return values;
}

bool TWareHouseIn_F::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbIsODC && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOK->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TWareHouseIn_F::enterPressed(const QString& column) {
    if (EditMode == 'A' && (column == "Material_ID" || column == "SelfDef_No"))
        btnOK->setEnabled(true);
    const auto shown = [this](const char* name) { return field(name) && field(name)->isVisibleTo(this); };
    QWidget* next = nullptr;
    if (column == "Material_Name" || column == "M_Abbr" || column == "Mate_PrizeFix")
        next = shown("Create_Addr")     ? field("Create_Addr")
               : shown("Material_Unit") ? field("Material_Unit")
                                        : field("mRemark");
    else if (column == "mFix_Per")
        next = field("Mate_PrizeFix");
    else if (column == "mRemark")
        next = btnOK;
    if (next && next->isVisibleTo(this) && next->isEnabled())
        next->setFocus(Qt::TabFocusReason);
    else
        TMVars::FocusNextControl(field(column));
}

void TWareHouseIn_F::btnOKClick() {
    MaterialValues values = enteredValues();
    MaterialCheckContext context;
    context.mode = EditMode;
    context.fourLevel = TSysPara.FourDir.trimmed() == "Y";
    context.goodsWord = GoodsWord;
    context.originWord = OriginWord;
    context.bigTypeName = TMVars::QueryScalarText(
        "select MaterialBigType_Name from cMaterialBigType where MaterialBigType_ID=" +
        db::quote(values["Material_BigType"].trimmed()));
    context.tinyTypeName = TMVars::QueryScalarText(
        "select MaterialTinyType_Name from cMaterialTinyType where MaterialBigType_ID=" +
        db::quote(values["Material_BigType"].trimmed()) +
        " and MaterialTinyType_ID=" + db::quote(values["Material_TinyType"].trimmed()));
    context.unitName =
        TMVars::QueryScalarText("select MaterialUnit_Name from cMaterialUnit where MaterialUnit_ID=" +
                                db::quote(values["Material_Unit"].trimmed()));
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (it.value()->isVisibleTo(this))
            context.shown.insert(it.key());
    context.scalar = [](const QString& sql) { return TMVars::QueryScalarText(sql); };
    for (int from = 1;;) {
        const auto found = CheckMaterialInput(values, context, from);
        if (!found)
            break;
        bool goOn = false;
        switch (found->box) {
        case CheckBox::Info:
            TMVars::ShowInfo(found->message);
            break;
        case CheckBox::Error:
            TMVars::ShowError(found->message);
            break;
        case CheckBox::Warning:
            TMVars::ShowWarning(found->message);
            break;
        case CheckBox::Question:
            goOn = TMVars::AskYesNo(found->message) == 6;
            break;
        }
        if (!goOn) {
            if (QWidget* focus = findChild<QWidget*>(found->focus))
                focus->setFocus();
            return;
        }
        from = found->number + 1;
    }
    const QString code = values["Material_ID"].trimmed();
    if (EditMode == 'A') {
        if (TMVars::QueryScalarText(BuildMaterialExistsSql(code)) != "0") {
            TMVars::ShowError("此" + GoodsWord + "编号已存在！");
            field("Material_ID")->setFocus();
            return;
        }
        if (!TMVars::ExecSQL(BuildMaterialInsertSql(values)))
            return;
        TDBVar::state().SavedFlag = true;
        lHint->setText("连续新建");
        if (values["Material_BigType"].trimmed().toUpper() == "FW")
            TDBVar::EnsureServiceGoodsClass();
        PrepareNextRecord(values);
        TDBVar::SaveEditHistory(field("Create_Addr"));
    } else if (EditMode == 'E') {
        if (!TMVars::ExecSQL(BuildMaterialUpdateSql(values, code)))
            return;
        if (values["Material_BigType"].trimmed().toUpper() == "FW")
            TDBVar::EnsureServiceGoodsClass();
        TDBVar::state().SavedFlag = true;
        TDBVar::SaveEditHistory(field("Create_Addr"));
        accept();
    }
}

void ApplyGoodsFormRequest(TWareHouseIn_F& form, const TDBVar::GoodsFormRequest& request) {
    form.setWindowTitle(request.caption);
    form.EditMode = 'E';
    form.ShowMaterialRow(request.recordSql);
    form.SetServiceFace();
    for (QLineEdit* edit : form.findChildren<QLineEdit*>())
        edit->setEnabled(!request.readOnly);
    form.cbIsODC->setEnabled(!request.readOnly);
    form.field("Material_ID")->setEnabled(false);
    form.btnOK->setEnabled(!request.readOnly);
    form.btnOK->setVisible(!request.readOnly);
    if (request.mode == 'J')
        QWidget::setTabOrder(form.btnExit, form.field("Retail_Price"));
}

void RunGoodsFormRequest(const TDBVar::GoodsFormRequest& request) {
    TWareHouseIn_F form;
    ApplyGoodsFormRequest(form, request);
    form.exec();
}
