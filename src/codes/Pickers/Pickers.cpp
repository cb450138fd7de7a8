#include "codes/Pickers/Pickers.h"

#include "codes/Pickers/PickerTable.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/services/ConditionValues.h"
#include "platform/db/SqlText.h"

namespace {

void showPicker(const QString& name, const QString& text, const QString& where) {
    if (const PickerRow* row = FindPickerRow(name))
        ShowPickerRow(*row, text, where);
}

QString currentUnitFilter() {
    return " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ";
}

// What the table-name picker opens for each table.
struct TableNamePicker {
    const char* table;
    const char* row;
    bool keepsText;  // else an empty text
    bool unitFilter; // else no condition
};

constexpr TableNamePicker tableNamePickers[] = {
    {"cSupplierCom", "PickSupplier", false, true},
    {"aClient", "PickClient", true, true},
    {"cProductType", "cProductType", true, false},
    {"cMaterialTinyType", "PickGoodsTinyType", true, false},
    {"cCity", "PickCity", true, false},
    {"cMaterialUnit", "PickGoodsUnit", true, false},
    {"cComUnit", "PickCompanyUnit", true, false},
    {"cProvince", "cProvince", true, false},
    {"V_aStorePos", "PickStore", true, true},
    {"aStorePos", "PickStore", true, true},
    {"cEnrollment", "cEnrollment", true, false},
    {"cEduDegree", "cEduDegree", true, false},
    {"cMetier", "cMetier", true, false},
    {"cFamilyStructrue", "cFamilyStructrue", true, false},
    {"cFamilyMInclude", "cFamilyMInclude", true, false},
    {"cClientType", "PickClientType", true, false},
    {"cCertifiType", "PickCertificateType", true, false},
};

void showColumns(const QString& sql, const QStringList& fields, const QStringList& captions,
                 const QString& text) {
    ShowListPopup(sql, fields, captions, int(fields.size()), 1, text);
}

} // namespace

namespace TDBVar {

void PickPaymentMode(const QString& AText, const QString& AWhere) {
    showPicker("PickPaymentMode", AText, AWhere);
}
void PickBusinessType(const QString& AText, const QString& AWhere) {
    showPicker("PickBusinessType", AText, AWhere);
}
void PickTrafficMode(const QString& AText, const QString& AWhere) {
    showPicker("PickTrafficMode", AText, AWhere);
}
void PickCardType(const QString& AText, const QString& AWhere) {
    showPicker("PickCardType", AText, AWhere);
}
void PickReagentType(const QString& AText, const QString& AWhere) {
    showPicker("PickReagentType", AText, AWhere);
}
void PickGoodsColor(const QString& AText) {
    showPicker("PickGoodsColor", AText, {});
}
void PickFixMode(const QString& AText) {
    showPicker("PickFixMode", AText, {});
}
void PickBalanceMode(const QString& AText) {
    showPicker("PickBalanceMode", AText, {});
}
void PickMateKind(const QString& AText, const QString& AWhere) {
    showPicker("PickMateKind", AText, AWhere);
}
void PickSelfDefKind(const QString& AText, const QString& AWhere) {
    showPicker("PickSelfDefKind", AText, AWhere);
}
void PickMediKind(const QString& AText, const QString& AWhere) {
    showPicker("PickMediKind", AText, AWhere);
}
void PickClientType(const QString& AText, const QString& AWhere) {
    showPicker("PickClientType", AText, AWhere);
}
void PickSupplyType(const QString& AText, const QString& AWhere) {
    showPicker("PickSupplyType", AText, AWhere);
}
void PickGoodsUnit(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsUnit", AText, AWhere);
}
void PickPayType(const QString& AText, const QString& AWhere) {
    showPicker("PickPayType", AText, AWhere);
}
void PickEarnType(const QString& AText) {
    showPicker("PickEarnType", AText, {});
}

void PickClient(const QString& AText, const QString& AWhere) {
    showPicker("PickClient", AText, AWhere);
}
void PickClientWithPersonalData(const QString& AText, const QString& AWhere) {
    showPicker("PickClientWithPersonalData", AText, AWhere);
}
void PickSupplier(const QString& AText, const QString& AWhere) {
    showPicker("PickSupplier", AText, AWhere);
}
void PickStore(const QString& AText, const QString& AWhere) {
    showPicker("PickStore", AText, AWhere);
}
void PickWarePosition(const QString& AText, const QString& AWhere) {
    showPicker("PickWarePosition", AText, AWhere);
}
void PickGoodsGroupName(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsGroupName", AText, AWhere);
}

void PickOperatorWithGroup(const QString& AText, const QString& AWhere) {
    showPicker("PickOperatorWithGroup", AText, AWhere);
}
void PickOutboundBillType(const QString& AText, const QString& AWhere) {
    showPicker("PickOutboundBillType", AText, AWhere);
}
void PickInboundBillType(const QString& AText, const QString& AWhere) {
    showPicker("PickInboundBillType", AText, AWhere);
}
void PickCertificateType(const QString& AText, const QString& AWhere) {
    showPicker("PickCertificateType", AText, AWhere);
}
void PickCity(const QString& AProvinceID, const QString& AText) {
    showPicker("PickCity", AText, BuildProvinceFilter(AProvinceID));
}
void PickGoodsBigType(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsBigType", AText, AWhere);
}
void PickGoodsMidType(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsMidType", AText, AWhere);
}
void PickGoodsTinyType(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsTinyType", AText, AWhere);
}

void PickOutboundSeller(const QString& AText, const QString& AWhere) {
    showPicker("PickOutboundSeller", AText, AWhere);
}
void PickRecipeDoctor(const QString& AText, const QString& AWhere) {
    showPicker("PickRecipeDoctor", AText, AWhere);
}
void PickRecipePatient(const QString& AText, const QString& AWhere) {
    showPicker("PickRecipePatient", AText, AWhere);
}
void PickRecipeChecker(const QString& AText, const QString& AWhere) {
    showPicker("PickRecipeChecker", AText, AWhere);
}
void PickRecipeDispenser(const QString& AText, const QString& AWhere) {
    showPicker("PickRecipeDispenser", AText, AWhere);
}
void PickClientProperty(const QString& AText, const QString& AWhere) {
    showPicker("PickClientProperty", AText, AWhere);
}
void PickClientSeller(const QString& AText, const QString& AWhere) {
    showPicker("PickClientSeller", AText, AWhere);
}
void PickGoodsModel(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsModel", AText, AWhere);
}
void PickGoodsMaker(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsMaker", AText, AWhere);
}
void PickRepairWorker(const QString& AText, const QString& AWhere) {
    showPicker("PickRepairWorker", AText, AWhere);
}

void PickClientForEdit(const QString& AText, const QString& AWhere) {
    showPicker("PickClientForEdit", AText, AWhere);
}
void PickSupplierForEdit(const QString& AText, const QString& AWhere) {
    showPicker("PickSupplierForEdit", AText, AWhere);
}
void PickCarPreOrder(const QString& AText, const QString& AWhere) {
    showPicker("PickCarPreOrder", AText, AWhere);
}
void PickClientVisit(const QString& AText, const QString& AWhere) {
    showPicker("PickClientVisit", AText, AWhere);
}
void PickTrainingRecord(const QString& AText, const QString& AWhere) {
    showPicker("PickTrainingRecord", AText, AWhere);
}
void PickUnqualifiedDrugRecord(const QString& AText, const QString& AWhere) {
    showPicker("PickUnqualifiedDrugRecord", AText, AWhere);
}
void PickStorageConditionRecord(const QString& AText, const QString& AWhere) {
    showPicker("PickStorageConditionRecord", AText, AWhere);
}
void PickEquipmentRecord(const QString& AText, const QString& AWhere) {
    showPicker("PickEquipmentRecord", AText, AWhere);
}
void PickSupplierPayment(const QString& AText) {
    showPicker("PickSupplierPayment", AText, {});
}
void PickUnpaidOutboundBill(const QString& AText, const QString& AWhere) {
    showPicker("PickUnpaidOutboundBill", AText, AWhere);
}
void PickRecipeBatch(const QString& AText, const QString& AWhere) {
    showPicker("PickRecipeBatch", AText, AWhere);
}
void PickGoodsSplitPrice(const QString& AText, const QString& AWhere) {
    showPicker("PickGoodsSplitPrice", AText, AWhere);
}

void PickTwoColumnCode(const QString& ASQL, const QString& idField, const QString& nameField,
                       const QString& idCaption, const QString& nameCaption, const QString& AText) {
    showColumns(ASQL, {idField, nameField}, {idCaption, nameCaption}, AText);
}

void PickThreeColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                         const QString& field3, const QString& caption1, const QString& caption2,
                         const QString& caption3, const QString& AText) {
    showColumns(ASQL, {field1, field2, field3}, {caption1, caption2, caption3}, AText);
}

void PickFourColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                        const QString& field3, const QString& field4, const QString& caption1,
                        const QString& caption2, const QString& caption3, const QString& caption4,
                        const QString& AText) {
    showColumns(ASQL, {field1, field2, field3, field4}, {caption1, caption2, caption3, caption4}, AText);
}

void PickCodeByTableName(const QString& AText, const QString& ATableName) {
    for (const TableNamePicker& picker : tableNamePickers) {
        if (ATableName == QLatin1String(picker.table)) {
            showPicker(picker.row, picker.keepsText ? AText : QString(),
                       picker.unitFilter ? currentUnitFilter() : QString());
            return;
        }
    }
}

} // namespace TDBVar

void registerPickers() {
    for (const PickerRow& row : PickerRows()) {
        // The table-name picker's own lists are not pickers of their own.
        if (!row.name.startsWith(QLatin1String("Pick")))
            continue;
        const QString name = row.name;
        TDBVar::RegisterPicker(name,
                               [name](const QStringList& a) { showPicker(name, a.value(0), a.value(1)); });
    }
    TDBVar::RegisterPicker("PickCity",
                           [](const QStringList& a) { TDBVar::PickCity(a.value(0), a.value(1)); });
    TDBVar::RegisterPicker("PickCodeByTableName",
                           [](const QStringList& a) { TDBVar::PickCodeByTableName(a.value(0), a.value(1)); });
    TDBVar::RegisterPicker("PickTwoColumnCode", [](const QStringList& a) {
        TDBVar::PickTwoColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
    });
    TDBVar::RegisterPicker("PickThreeColumnCode", [](const QStringList& a) {
        TDBVar::PickThreeColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5),
                                    a.value(6), a.value(7));
    });
    TDBVar::RegisterPicker("PickFourColumnCode", [](const QStringList& a) {
        TDBVar::PickFourColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5),
                                   a.value(6), a.value(7), a.value(8), a.value(9));
    });

    Bindings& b = bindings();
    b.operatorPicker = [](const QString& text) { showPicker("PickOperator", text, {}); };
    b.PickOperatorGroup = [](const QString& text) { showPicker("PickOperatorGroup", text, {}); };
    b.PickStaff = [](const QString& text, const QString& where) { showPicker("PickStaff", text, where); };
    b.companyUnitPicker = [](const QString& text, const QString& where) {
        showPicker("PickCompanyUnit", text, where);
    };
}
