/*
 * Opens the named pickers of the picker table through thin wrappers. Each wrapper passes the
 * caller's search text and condition to one table row, looked up by name. The generic two-, three-
 * and four-column pickers hand a caller's own statement straight to the list popup, searched by
 * its first column. PickCodeByTableName maps a code table's name to a row through a fixed table.
 * registerPickers makes every picker callable by name with a list of string arguments and fills
 * the picker hooks of the shared bindings. Nothing here keeps state: the choice is left wherever
 * the shown popup puts it.
 */
#include "codes/Pickers/Pickers.h"

#include "codes/Pickers/PickerTable.h"
#include "codes/PopCode/PopupSeam.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/services/ConditionValues.h"
#include "platform/db/SqlText.h"

namespace {

// The row is looked up by name on each call. A name the table lacks shows nothing, so whatever
// result the previous popup left stays in place.
void showPickerByName(const QString& name, const QString& text, const QString& where) {
    if (const PickerRow* row = FindPickerRow(name))
        ShowPickerRow(*row, text, where);
}

// Built fresh on each call from the current company unit. The ID is quoted for SQL, with the
// leading " and " and trailing blank that a picker condition is inserted with, i.e. " and
// ComUnit_ID=<quoted id> ".
QString currentUnitPickerFilter() {
    return " and ComUnit_ID=" + db::quote(TDBVar::state().CurComUnit_ID) + " ";
}

// What the table-name picker opens for each table.
struct TableNamePicker {
    // Compared with the caller's table name exactly, case-sensitively.
    const char* table;
    // The picker table row shown for this table. Several tables may share one row, as both store
    // position tables share PickStore.
    const char* row;
    bool keepsText;  // else an empty text
    bool unitFilter; // else no condition
};

// Searched in order and the first match wins. Only the supplier entry drops the caller's text.
// Only the supplier, client and two store entries add the company unit condition; the rest pass no
// condition.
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

// Fields and captions pair up by position. The field count is the number of fields given, and
// search column 1 makes the typed text search the first field.
void showGenericPicker(const QString& sql, const QStringList& fields, const QStringList& captions,
                       const QString& text) {
    ShowListPopup(sql, fields, captions, int(fields.size()), 1, text);
}

} // namespace

namespace TDBVar {

// Each wrapper below only names its table row, which supplies the statement and the columns.
// Wrappers without a condition parameter pass an empty condition.
void PickPaymentMode(const QString& AText, const QString& AWhere) {
    showPickerByName("PickPaymentMode", AText, AWhere);
}
void PickBusinessType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickBusinessType", AText, AWhere);
}
void PickTrafficMode(const QString& AText, const QString& AWhere) {
    showPickerByName("PickTrafficMode", AText, AWhere);
}
void PickCardType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickCardType", AText, AWhere);
}
void PickReagentType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickReagentType", AText, AWhere);
}
void PickGoodsColor(const QString& AText) {
    showPickerByName("PickGoodsColor", AText, {});
}
void PickFixMode(const QString& AText) {
    showPickerByName("PickFixMode", AText, {});
}
void PickBalanceMode(const QString& AText) {
    showPickerByName("PickBalanceMode", AText, {});
}
void PickMateKind(const QString& AText, const QString& AWhere) {
    showPickerByName("PickMateKind", AText, AWhere);
}
void PickSelfDefKind(const QString& AText, const QString& AWhere) {
    showPickerByName("PickSelfDefKind", AText, AWhere);
}
void PickMediKind(const QString& AText, const QString& AWhere) {
    showPickerByName("PickMediKind", AText, AWhere);
}
void PickClientType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientType", AText, AWhere);
}
void PickSupplyType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickSupplyType", AText, AWhere);
}
void PickGoodsUnit(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsUnit", AText, AWhere);
}
void PickPayType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickPayType", AText, AWhere);
}
void PickEarnType(const QString& AText) {
    showPickerByName("PickEarnType", AText, {});
}

void PickClient(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClient", AText, AWhere);
}
void PickClientWithPersonalData(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientWithPersonalData", AText, AWhere);
}
void PickSupplier(const QString& AText, const QString& AWhere) {
    showPickerByName("PickSupplier", AText, AWhere);
}
void PickStore(const QString& AText, const QString& AWhere) {
    showPickerByName("PickStore", AText, AWhere);
}
void PickWarePosition(const QString& AText, const QString& AWhere) {
    showPickerByName("PickWarePosition", AText, AWhere);
}
void PickGoodsGroupName(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsGroupName", AText, AWhere);
}

void PickOperatorWithGroup(const QString& AText, const QString& AWhere) {
    showPickerByName("PickOperatorWithGroup", AText, AWhere);
}
void PickOutboundBillType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickOutboundBillType", AText, AWhere);
}
void PickInboundBillType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickInboundBillType", AText, AWhere);
}
void PickCertificateType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickCertificateType", AText, AWhere);
}
// The condition is built from the province ID rather than taken from the caller. The province
// comes before the text here, unlike every other wrapper.
void PickCity(const QString& AProvinceID, const QString& AText) {
    showPickerByName("PickCity", AText, BuildProvinceFilter(AProvinceID));
}
void PickGoodsBigType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsBigType", AText, AWhere);
}
void PickGoodsMidType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsMidType", AText, AWhere);
}
void PickGoodsTinyType(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsTinyType", AText, AWhere);
}

void PickOutboundSeller(const QString& AText, const QString& AWhere) {
    showPickerByName("PickOutboundSeller", AText, AWhere);
}
void PickRecipeDoctor(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRecipeDoctor", AText, AWhere);
}
void PickRecipePatient(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRecipePatient", AText, AWhere);
}
void PickRecipeChecker(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRecipeChecker", AText, AWhere);
}
void PickRecipeDispenser(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRecipeDispenser", AText, AWhere);
}
void PickClientProperty(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientProperty", AText, AWhere);
}
void PickClientSeller(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientSeller", AText, AWhere);
}
void PickGoodsModel(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsModel", AText, AWhere);
}
void PickGoodsMaker(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsMaker", AText, AWhere);
}
void PickRepairWorker(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRepairWorker", AText, AWhere);
}

void PickClientForEdit(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientForEdit", AText, AWhere);
}
void PickSupplierForEdit(const QString& AText, const QString& AWhere) {
    showPickerByName("PickSupplierForEdit", AText, AWhere);
}
void PickCarPreOrder(const QString& AText, const QString& AWhere) {
    showPickerByName("PickCarPreOrder", AText, AWhere);
}
void PickClientVisit(const QString& AText, const QString& AWhere) {
    showPickerByName("PickClientVisit", AText, AWhere);
}
void PickTrainingRecord(const QString& AText, const QString& AWhere) {
    showPickerByName("PickTrainingRecord", AText, AWhere);
}
void PickUnqualifiedDrugRecord(const QString& AText, const QString& AWhere) {
    showPickerByName("PickUnqualifiedDrugRecord", AText, AWhere);
}
void PickStorageConditionRecord(const QString& AText, const QString& AWhere) {
    showPickerByName("PickStorageConditionRecord", AText, AWhere);
}
void PickEquipmentRecord(const QString& AText, const QString& AWhere) {
    showPickerByName("PickEquipmentRecord", AText, AWhere);
}
void PickSupplierPayment(const QString& AText) {
    showPickerByName("PickSupplierPayment", AText, {});
}
void PickUnpaidOutboundBill(const QString& AText, const QString& AWhere) {
    showPickerByName("PickUnpaidOutboundBill", AText, AWhere);
}
void PickRecipeBatch(const QString& AText, const QString& AWhere) {
    showPickerByName("PickRecipeBatch", AText, AWhere);
}
void PickGoodsSplitPrice(const QString& AText, const QString& AWhere) {
    showPickerByName("PickGoodsSplitPrice", AText, AWhere);
}

void PickTwoColumnCode(const QString& ASQL, const QString& idField, const QString& nameField,
                       const QString& idCaption, const QString& nameCaption, const QString& AText) {
    // The first field is the one the initial text and later typing search, with idCaption over it.
    showGenericPicker(ASQL, {idField, nameField}, {idCaption, nameCaption}, AText);
}

void PickThreeColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                         const QString& field3, const QString& caption1, const QString& caption2,
                         const QString& caption3, const QString& AText) {
    showGenericPicker(ASQL, {field1, field2, field3}, {caption1, caption2, caption3}, AText);
}

void PickFourColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                        const QString& field3, const QString& field4, const QString& caption1,
                        const QString& caption2, const QString& caption3, const QString& caption4,
                        const QString& AText) {
    showGenericPicker(ASQL, {field1, field2, field3, field4}, {caption1, caption2, caption3, caption4},
                      AText);
}

// Example: "cSupplierCom" opens PickSupplier with an empty text and the current unit condition.
// "cCity" opens the PickCity row with the text and no condition, so no province narrowing applies
// on this path. An unlisted name runs off the loop and nothing is shown.
void PickCodeByTableName(const QString& AText, const QString& ATableName) {
    for (const TableNamePicker& picker : tableNamePickers) {
        if (ATableName == QLatin1String(picker.table)) {
            showPickerByName(picker.row, picker.keepsText ? AText : QString(),
                             picker.unitFilter ? currentUnitPickerFilter() : QString());
            return;
        }
    }
}

} // namespace TDBVar

// The picker hooks of the bindings are only filled once this has run. Pickers registered by name
// all take their arguments as one string list.
void registerPickers() {
    for (const PickerRow& row : PickerRows()) {
        // The table-name picker's own lists are not pickers of their own; the
        // city picker takes the province first (below).
        if (!row.name.startsWith(QLatin1String("Pick")) || row.name == QLatin1String("PickCity"))
            continue;
        // Copied into its own variable so each lambda keeps its own row name after the loop moves
        // on. value(0) is the text and value(1) the condition; a missing argument reads as an
        // empty string.
        const QString name = row.name;
        TDBVar::RegisterPicker(
            name, [name](const QStringList& a) { showPickerByName(name, a.value(0), a.value(1)); });
    }
    // Registered apart because its first argument is the province, which PickCity turns into the
    // condition; the text comes second.
    TDBVar::RegisterPicker("PickCity",
                           [](const QStringList& a) { TDBVar::PickCity(a.value(0), a.value(1)); });
    // Arguments: the text, then the table name.
    TDBVar::RegisterPicker("PickCodeByTableName",
                           [](const QStringList& a) { TDBVar::PickCodeByTableName(a.value(0), a.value(1)); });
    // Arguments in the function's own order: statement, two fields, two captions, text. Missing
    // ones become empty strings.
    TDBVar::RegisterPicker("PickTwoColumnCode", [](const QStringList& a) {
        TDBVar::PickTwoColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5));
    });
    // Eight arguments: statement, three fields, three captions, text.
    TDBVar::RegisterPicker("PickThreeColumnCode", [](const QStringList& a) {
        TDBVar::PickThreeColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5),
                                    a.value(6), a.value(7));
    });
    // Ten arguments: statement, four fields, four captions, text.
    TDBVar::RegisterPicker("PickFourColumnCode", [](const QStringList& a) {
        TDBVar::PickFourColumnCode(a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5),
                                   a.value(6), a.value(7), a.value(8), a.value(9));
    });

    Bindings& b = bindings();
    // The operator and operator group hooks take only a text, so their rows never get a condition
    // from here.
    b.operatorPicker = [](const QString& text) { showPickerByName("PickOperator", text, {}); };
    b.PickOperatorGroup = [](const QString& text) { showPickerByName("PickOperatorGroup", text, {}); };
    b.PickStaff = [](const QString& text, const QString& where) {
        showPickerByName("PickStaff", text, where);
    };
    b.companyUnitPicker = [](const QString& text, const QString& where) {
        showPickerByName("PickCompanyUnit", text, where);
    };
}
