#include "goods/WareHouseIn/WareHouseIn.h"

#include "core/ports/FormRequests.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "core/text/PinyinInitials.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TWareHouseIn_F::TWareHouseIn_F(QWidget* parent) : QDialog(parent) {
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
    grid->addWidget(lHint, 0, 2, 1, 4);
    int cell = 0;
    for (const MaterialColumn& column : MaterialColumns()) {
        if (column.control.isEmpty())
            continue;
        QWidget* control;
        if (column.column == "IsODC") {
            control = cbIsODC = new QCheckBox("是OTC", this);
        } else {
            auto* edit = new QLineEdit(this);
            if (column.limit > 0)
                edit->setMaxLength(column.limit);
            edits_.insert(column.column, edit);
            connect(edit, &QLineEdit::textEdited, this, [this, name = column.column] { edited_[name] = true; });
            control = edit;
        }
        control->setObjectName(column.control);
        auto* label = new QLabel(column.column, this);
        labels_.insert(control, label);
        grid->addWidget(label, 1 + cell / 3, (cell % 3) * 2);
        grid->addWidget(control, 1 + cell / 3, (cell % 3) * 2 + 1);
        ++cell;
    }
    field("Material_Name")->setObjectName("eMaterial_Name");
    connect(field("Material_Name"), &QLineEdit::textChanged, this, [this](const QString& name) {
        field("M_Abbr")->setText(TMVars::MakeAbbreviationOfLength(name, 30));
        if (EditMode == 'A')
            btnOK->setEnabled(true);
    });
    connect(field("Gen_Name"), &QLineEdit::textChanged, this,
            [this](const QString& name) { field("Gen_Abbr")->setText(TMVars::MakeAbbreviation(name)); });
    connect(btnOK, &QPushButton::clicked, this, &TWareHouseIn_F::btnOKClick);
    ApplyFieldVisibility();
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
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
    for (QWidget* control : findChildren<QWidget*>()) {
        const bool hide = hidden.contains(control->objectName());
        control->setVisible(!hide);
        if (QWidget* label = labels_.value(control))
            label->setVisible(!hide);
    }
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
    field("Material_ID")->setText(MakeNewMaterialId(
        {field("Material_BigType")->text(), field("MidType_ID")->text(), field("Material_TinyType")->text(),
         TSysPara.FourDir.trimmed() == "Y"}));
}

bool TWareHouseIn_F::LoadMaterialForEdit(QChar mode, const QString& materialId) {
    EditMode = 'E';
    ShowMaterialRow(BuildMaterialRecordSql(materialId));
    setFieldsEnabled(mode == 'E');
    btnOK->setEnabled(mode == 'E');
    field("Material_ID")->setEnabled(false);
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
    context.unitName = TMVars::QueryScalarText("select MaterialUnit_Name from cMaterialUnit where MaterialUnit_ID=" +
                                               db::quote(values["Material_Unit"].trimmed()));
    for (auto it = edits_.begin(); it != edits_.end(); ++it)
        if (!it.value()->isHidden())
            context.shown.insert(it.key());
    context.scalar = [](const QString& sql) { return TMVars::QueryScalarText(sql); };
    for (int from = 1;;) {
        const auto found = CheckMaterialInput(values, context, from);
        if (!found)
            break;
        bool goOn = false;
        switch (found->box) {
        case CheckBox::Info: TMVars::ShowInfo(found->message); break;
        case CheckBox::Error: TMVars::ShowError(found->message); break;
        case CheckBox::Warning: TMVars::ShowWarning(found->message); break;
        case CheckBox::Question: goOn = TMVars::AskYesNo(found->message) == 6; break;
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
        field("Material_Name")->clear();
        BeginNewRecord();
        btnOK->setEnabled(false);
    } else if (EditMode == 'E') {
        if (!TMVars::ExecSQL(BuildMaterialUpdateSql(values, code)))
            return;
        TDBVar::state().SavedFlag = true;
        accept();
    }
}

void ApplyGoodsFormRequest(TWareHouseIn_F& form, const TDBVar::GoodsFormRequest& request) {
    form.setWindowTitle(request.caption);
    form.EditMode = 'E';
    form.ShowMaterialRow(request.recordSql);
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
