#pragma once

#include "core/services/InvoiceServices.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Custom-format printing: the statements that give every printable column of
// a bill its Chinese caption as alias, and where each kind's template lives.
// The aliases are the field names the templates bind to, so they are part of
// the template format and never change.
namespace printing {

// What a custom-format statement is built from: the bill of the current
// company unit and the print dialog's choices.
struct CustomFormatBill {
    QString billNo;
    QString comUnitId;
    bool nonePrice = false; // "不打印价格": every price column prints 0
    TDBVar::PrintItemChoices items;
};

// Outbound bill ("出库单"): one row per group of lines that agree in every
// printed column, quantities and amounts summed, in the order of their
// first line.
QString BuildCustomOutboundSql(const CustomFormatBill& bill);
// Stock-in bill ("入库单"): one row per line.
QString BuildCustomInboundSql(const CustomFormatBill& bill);
// Price tags ("价签"): the goods of the dialog's base statement, read from the
// view it names with its condition tail (from its first " where " on; none
// when it has no " where ").
QString BuildCustomPriceTagSql(const QString& baseSql);
// The statement of the kind; empty for a kind without custom format.
QString BuildCustomFormatSql(const QString& kind, const CustomFormatBill& bill, const QString& baseSql);

// The template folder of the kind below the workstation folder ("RptOut",
// "RptIn", "RptPrice"); empty for a kind without custom format.
QString CustomFormatFolder(const QString& kind);
// "<workstation folder><kind folder>/<kind>.er".
QString CustomFormatTemplatePath(const QString& programFolder, const QString& kind);
// The layout style of a new template: 'D' (price tag) for "价签", else 'R'.
QChar CustomFormatStyleChar(const QString& kind);
// The fields of the kind's result that the product kind does not use: they
// stay in the result but the designer does not offer them.
QStringList CustomFormatHiddenFields(const QString& kind, QChar productKind);

} // namespace printing
