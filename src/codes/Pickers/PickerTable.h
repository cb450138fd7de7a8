#pragma once

#include "codes/PopCode/PopupSeam.h"

#include <QList>
#include <QString>
#include <QStringList>

// The code and list pickers as data: one row per picker (and per variant a
// parameter chooses), shown through the popup seam by ShowPickerRow.
//
// A row's statement is a template whose markers are filled when it is shown:
//   {where}          the caller's condition, inserted as given
//   {unit}           the current company unit, quoted
//   {unitColumn}     the unit column as a look-up by goods compares it
//                    (TDBVar::UnitColumn)
//   {clientRows}     a client list's own-row and audit conditions (XC, XE)
//   {clientEditRows} the same for the client chooser of Modify and Delete (XB, XD)
//   {supplierRows}   a supplier list's audit condition
//   {serviceStore}   hides the pseudo-store of service items (HideFWItem)
// A caption may hold {seller}, {goods} or {origin}: the salesman, goods and
// origin words of the parameters.

struct PickerColumn {
    QString field;
    QString caption;
};

struct PickerRow {
    QString name;    // the picker's name, as registered
    QString variant; // empty, or the parameter-chosen variant (see PickerVariant)
    PopupKind popup; // List or Code
    QString crTable; // the popup mode set just before showing; empty leaves it alone
    QString statement;
    QList<PickerColumn> columns; // in result-slot order
    int searchColumn;            // 1-based
    bool usesText;               // the caller's text goes into the search box
};

// Every row of the pickers, the rows of the table-name picker's own lists
// (named after their table) included.
const QList<PickerRow>& PickerRows();

// The variant the parameters choose for a picker: "car" for the client
// lists of product kind '4', "supplyType" for the supplier lists with
// UseSupplyType, "fourDir" for the tiny-type list of the four-level
// catalogue; empty otherwise.
QString PickerVariant(const QString& name);

// The row of the picker for the current parameters; nullptr for an unknown
// name.
const PickerRow* FindPickerRow(const QString& name);

// The row's statement with its markers filled.
QString BuildPickerSql(const PickerRow& row, const QString& where);
QStringList PickerFields(const PickerRow& row);
QStringList PickerCaptions(const PickerRow& row);

// Sets the row's popup mode and shows it with the caller's text (when the row
// uses it) and condition; the choice is left in TCodeResult.
void ShowPickerRow(const PickerRow& row, const QString& text, const QString& where);

// The own-row conditions: restrictions held by the operator narrow the list
// to the clients he entered or is the salesman of; ClientMustAudit and
// SupplierMustAudit to audited rows.
QString BuildClientRowsFilter(const QString& enteredByCode, const QString& sellerCode);
QString BuildSupplierRowsFilter();
// " and StorePos_ID<>'-1' " when service items are hidden, else empty.
QString BuildServiceStoreFilter();
// The city list's province condition; empty for a blank province.
QString BuildProvinceFilter(const QString& provinceId);
