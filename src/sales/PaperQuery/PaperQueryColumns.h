#pragma once

#include <QList>
#include <QString>

struct TSysParaRecord;

// What the quotation, contract and reservation queries' grids show alike,
// as plain values.
namespace salesdoc {

// A column of the paper list (upper) or of its lines (lower) shown or not.
struct PaperColumnRule {
    bool lower = false;
    QString field;
    bool shown = true;
};

// The columns the parameters, the retail-price right P2 and the discount
// right P5 decide, in both grids: the lines' middle class, colour, remark,
// saving and prices, the list's business type and total. The code columns
// of the list are never shown.
QList<PaperColumnRule> PaperQueryColumnRules(const TSysParaRecord& para, bool p2, bool p5);

// The tail that orders the paper list by date, then number.
QString PaperListOrder(const QString& dateColumn, const QString& numberColumn);

} // namespace salesdoc
