#pragma once

#include <QString>

// The guards asked before a code, client, supplier, store, unit or goods row
// is deleted or edited. Each shows its own warning and returns the verdict;
// callers only stop. extra is the caller's condition (beginning with " and ",
// possibly empty). A count that cannot be read counts as a use.
namespace TDBVar {

bool IsStorePosInUse(const QString& storeId, const QString& extra);
bool IsSupplierInUse(const QString& supplierId, const QString& extra);
bool IsClientInUse(const QString& clientId, const QString& extra);
bool IsCompanyUnitInUse(const QString& unitId, const QString& extra);
// With product kind 1 the ids beginning with "FW00" are reserved.
bool IsGoodsInUse(const QString& goodsId, const QString& extra);
bool IsEarnTypeInUse(const QString& earnTypeId, const QString& extra);
bool IsPayTypeInUse(const QString& payTypeId, const QString& extra);
// False when the operator's restrictions XB or XD keep them from the client;
// a count that cannot be read refuses too.
bool CanEditClient(const QString& clientId, const QString& extra);
// False for a built-in code of the table.
bool CanEditCode(const QString& table, const QString& code);
// True when rows use the key (for the kinds, the name) of the code table.
bool IsCodeInUse(const QString& table, const QString& key);

struct GoodsDeleteResult {
    bool ok = false; // false: the delete failed and nothing changed
    int deleted = 0;
    int kept = 0;
};
// Deletes, in one transaction, the goods of the condition (a fragment on
// aMaterial beginning with " and ") that IsGoodsInUse would let go; a deleted
// service item takes its stock-in rows with it. Tells how many were kept
// when any were.
GoodsDeleteResult DeleteGoodsNotInUse(const QString& condition);

} // namespace TDBVar
