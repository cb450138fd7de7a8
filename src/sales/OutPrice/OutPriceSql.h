#pragma once

#include "core/text/Money.h"
#include "documents/BillSave.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The statements of a quotation's save (aOutPrice, one row per line, the
// header repeated on every row and the total on the first), in the dialect
// of the current database kind, and the one all-or-nothing save request
// they make. Every value is quoted.
namespace outprice {

// A line that counts (goods id and name set), its number cells normalised by
// the checks.
struct QuotationLine {
    QString goodsId;
    QString quantity;
    QString retailPrice; // the reference price
    QString agio;
    QString unitPrice;
    QString rowRemark;
    // The stored row's serial; empty for a line added since the quotation
    // was opened, or of a new quotation.
    QString listNo;

    bool stored() const { return !listNo.trimmed().isEmpty(); }
};

// A checked quotation as the form holds it.
struct Quotation {
    QString unitId;
    bool isNew = true;
    // The stored quotation's number (a modify); a new one draws its own.
    QString number;
    QDate date;
    QString bizTypeId;
    QString clientTypeId;
    QString clientId;
    QString dutyName; // the responsible person (Price_Name)
    QString remark;
    TMVars::Money total;
    QString operatorName;
    QString inputDate; // the entry date fixed at login, "YYYY-MM-DD"
    QList<QuotationLine> lines;
    // Catalogue updates of goods typed by name, run in the quotation's
    // transaction so that a failed save changes no goods record.
    QStringList goodsUpdates;
};

// Firebird: one row through P_aOutPrice, "select … into RltNo"; an empty
// number lets the procedure draw it. totalSql is the Sum_Amt argument as
// SQL: the quoted total on the first line, '0' on the others, 0 for a line
// added by a modify.
QString BuildOutPriceProcedureSql(const Quotation& quotation, const QuotationLine& line,
                                  const QString& number, const QString& totalSql);
// SQL Server: @RowNo after the quotation's highest and @List_No after the
// unit's highest, then the row under @NewNo.
QString BuildOutPriceInsertSql(const Quotation& quotation, const QuotationLine& line, const QString& total);
// A stored row rewritten from the header and its line.
QString BuildOutPriceUpdateSql(const Quotation& quotation, const QuotationLine& line);
// The total on the row with RowNo 1.
QString BuildOutPriceTotalSql(const Quotation& quotation);

// The whole quotation as one save: stored whole or not at all, under one
// number no other workstation gets.
TDBVar::BillSaveRequest BuildOutPriceSaveRequest(const Quotation& quotation);

} // namespace outprice
