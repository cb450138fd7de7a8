#pragma once

#include <QString>

// The code and list pickers. Each shows its list through the popup seam and
// leaves the choice in TCodeResult: crFields[0] empty when cancelled, else
// slot i holds column i of the chosen row. AText is the calling edit's text
// (some pickers search it at once, the others ignore it); AWhere is a
// condition, empty or beginning with " and ", inserted as given.
//
// PickOperator, PickOperatorGroup, PickStaff and PickCompanyUnit are declared
// with the core services (core/services/LaterServices.h); registerPickers()
// binds them to the rows here.
namespace TDBVar {

// Code tables in the code popup, their maintenance panel on the table.
void PickPaymentMode(const QString& AText, const QString& AWhere);
void PickBusinessType(const QString& AText, const QString& AWhere);
void PickTrafficMode(const QString& AText, const QString& AWhere);
void PickCardType(const QString& AText, const QString& AWhere);
void PickReagentType(const QString& AText, const QString& AWhere);
void PickGoodsColor(const QString& AText);
void PickFixMode(const QString& AText);
void PickBalanceMode(const QString& AText);
void PickMateKind(const QString& AText, const QString& AWhere);
void PickSelfDefKind(const QString& AText, const QString& AWhere);
void PickMediKind(const QString& AText, const QString& AWhere);
void PickClientType(const QString& AText, const QString& AWhere);
void PickSupplyType(const QString& AText, const QString& AWhere);
void PickGoodsUnit(const QString& AText, const QString& AWhere);
void PickPayType(const QString& AText, const QString& AWhere);
void PickEarnType(const QString& AText);

// Partners, stores and other code popups. The client and supplier lists show
// the codes in use, narrowed to the operator's own clients by his
// restrictions and to audited rows by the parameters.
void PickClient(const QString& AText, const QString& AWhere);
void PickClientWithPersonalData(const QString& AText, const QString& AWhere);
void PickSupplier(const QString& AText, const QString& AWhere);
void PickStore(const QString& AText, const QString& AWhere);
void PickWarePosition(const QString& AText, const QString& AWhere);
void PickGoodsGroupName(const QString& AText, const QString& AWhere);

// Code tables in the list popup.
void PickOperatorWithGroup(const QString& AText, const QString& AWhere);
void PickOutboundBillType(const QString& AText, const QString& AWhere);
void PickInboundBillType(const QString& AText, const QString& AWhere);
void PickCertificateType(const QString& AText, const QString& AWhere);
// All cities for a blank province.
void PickCity(const QString& AProvinceID, const QString& AText);
void PickGoodsBigType(const QString& AText, const QString& AWhere);
void PickGoodsMidType(const QString& AText, const QString& AWhere);
void PickGoodsTinyType(const QString& AText, const QString& AWhere);

// Lists of distinct values.
void PickOutboundSeller(const QString& AText, const QString& AWhere);
void PickRecipeDoctor(const QString& AText, const QString& AWhere);
void PickRecipePatient(const QString& AText, const QString& AWhere);
void PickRecipeChecker(const QString& AText, const QString& AWhere);
void PickRecipeDispenser(const QString& AText, const QString& AWhere);
void PickClientProperty(const QString& AText, const QString& AWhere);
void PickClientSeller(const QString& AText, const QString& AWhere);
void PickGoodsModel(const QString& AText, const QString& AWhere);
void PickGoodsMaker(const QString& AText, const QString& AWhere);
// AWhere and the typed search narrow only the workers of sub-repairs.
void PickRepairWorker(const QString& AText, const QString& AWhere);

// Record choosers; the caller reads the key from crFields[0].
void PickClientForEdit(const QString& AText, const QString& AWhere);
void PickSupplierForEdit(const QString& AText, const QString& AWhere);
void PickCarPreOrder(const QString& AText, const QString& AWhere);
void PickClientVisit(const QString& AText, const QString& AWhere);
void PickTrainingRecord(const QString& AText, const QString& AWhere);
void PickUnqualifiedDrugRecord(const QString& AText, const QString& AWhere);
void PickStorageConditionRecord(const QString& AText, const QString& AWhere);
void PickEquipmentRecord(const QString& AText, const QString& AWhere);
// The supplier payments of the current company unit.
void PickSupplierPayment(const QString& AText);
void PickUnpaidOutboundBill(const QString& AText, const QString& AWhere);
void PickRecipeBatch(const QString& AText, const QString& AWhere);
// Each goods once per middle and smallest unit with its retail price.
void PickGoodsSplitPrice(const QString& AText, const QString& AWhere);

// The caller's statement as it is in the list popup, searched by the first
// column, AText its initial search text.
void PickTwoColumnCode(const QString& ASQL, const QString& idField, const QString& nameField,
                       const QString& idCaption, const QString& nameCaption, const QString& AText);
void PickThreeColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                         const QString& field3, const QString& caption1, const QString& caption2,
                         const QString& caption3, const QString& AText);
void PickFourColumnCode(const QString& ASQL, const QString& field1, const QString& field2,
                        const QString& field3, const QString& field4, const QString& caption1,
                        const QString& caption2, const QString& caption3, const QString& caption4,
                        const QString& AText);

// The picker of a code table known only by its name; for a name it does not
// know nothing is shown and TCodeResult keeps what it held.
void PickCodeByTableName(const QString& AText, const QString& ATableName);

} // namespace TDBVar

// Registers every picker by its name for the query windows' condition fields
// and binds the picker hooks of the core services.
void registerPickers();
