#pragma once

#include <QChar>
#include <QList>
#include <QString>

class TPopCode_F;

// New, Modify and Delete of the code popup: one row per table that can be
// maintained from a popup, with its right, key field, guards, row filter and
// editor. Partners that are company units (a client type or supplier level
// "02" or "04") have rows of their own.
namespace codes {

enum class EditGuard { None, CanEditCode, CanEditCodeOnDelete, CanEditClient };
enum class DeleteGuard {
    None,
    Goods,
    Supplier,
    Client,
    CompanyUnit,
    StorePos,
    EarnType,
    PayType,
    CodeKey,  // IsCodeInUse with the key
    CodeName, // IsCodeInUse with the row's name field
};
enum class RowFilter {
    Key,         // " and " + key field + "=" + key
    KeyAndUnit,  // the same + the current unit
    CompanyUnit, // " and ComUnit_ID=" + key
};

struct MaintainCall {
    QChar command;
    QString key;
    QString where;    // the row filter W
    QString rowLevel; // the partner's client type or supplier level
};

struct MaintainRow {
    const char* table;
    bool unitPartner; // the row of partners that are company units
    const char* right;
    const char* keyField;
    EditGuard editGuard;
    DeleteGuard deleteGuard;
    const char* nameField; // read for DeleteGuard::CodeName
    RowFilter filter;
    // Refused by restriction XV ("禁止修改代码") on Delete: the code tables
    // and stores, as in their own editor.
    bool codeTable;
    void (*editor)(const MaintainCall& call);
};

const QList<MaintainRow>& MaintainRows();
// The row of the table; for partners the level decides. Null when none.
const MaintainRow* FindMaintainRow(const QString& table, const QString& partnerLevel);

QString BuildMaintainWhere(const MaintainRow& row, const QString& key, const QString& unitId);
// The delete of the row's record: the three rows of a partner that is a
// company unit, the client delete that keeps a card holding money, a goods
// item with its stock rows when it is a service item, else the filter's rows.
QString BuildMaintainDeleteSql(const MaintainRow& row, const QString& key, const QString& where,
                               const QString& unitId);

// The dispatch filled into TPopCode_F::Maintain.
void MaintainCode(TPopCode_F& form, QChar command);

} // namespace codes

void registerPopupMaintenance();
