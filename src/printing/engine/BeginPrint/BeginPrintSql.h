#pragma once

#include <QString>

// The print dialog's statements: values in, statement text out. The texts are
// the same for both database kinds.
namespace printing {

// The bill type name of a stock-in bill (first field of the first row).
QString BuildInBillTypeNameSql(const QString& billNo);
// The bill type name of an outbound bill.
QString BuildOutBillTypeNameSql(const QString& billNo);

// The current unit's row: header, telephone, titles, rows per page and bank
// account text.
QString BuildComUnitSql(const QString& unitId);
// The unit's short name, which heads the title of a return or transfer.
QString BuildComShortSql(const QString& unitId);

// The title and rows per page of a stock-in or outbound bill, written with
// the header; an empty title column leaves them out.
struct UnitTitle {
    QString titleColumn; // "Title_In" or "Title_Out"
    QString title;
    QString rowsColumn; // "RowCount_In" or "RowCount_Out"
    QString rows;       // a whole number; anything else is written as null
};

// The header and telephone of the unit, with the title part when given.
QString BuildComUnitUpdateSql(const QString& unitId, const QString& reportHead, const QString& tel,
                              const UnitTitle& title = {});

// The "keep page gaps" switch of the system parameters: "Y" or "N".
QString BuildPaperLinkUpdateSql(bool on);

} // namespace printing
