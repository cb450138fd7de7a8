#pragma once

#include "sales/OutMemo/OutMemoPaperStateSql.h"

#include <QString>

// The quotation, sales contract or reservation a new outbound bill is taken
// from: what sets the three takes apart, and the statements that read a
// paper's open lines and open it for browsing. Every value enters through
// db::quote.
namespace outmemo {

struct PaperTake {
    PaperLink link = PaperLink::None;
    QString label;         // the paper panel's caption: "报价单号"
    QString queryClass;    // the query window picking the paper
    QString queryCaption;  // "报价单查询"
    QString browseHint;    // the number's button: "点击浏览报价单详情"
    QString browseRight;   // "BQ"
    QString view;          // "V_aOutPrice"
    QString numberColumn;  // "Price_No"
    QString orderedColumn; // the paper's quantity: "Price_Num"
    QString takenColumn;   // what bills took of it; empty: a quotation's lines are all offered
    QString handlerColumn; // "Price_Name", else "Duty_Name"
};

// The take of a kind; PaperLink::None gives an empty description.
PaperTake PaperTakeOf(PaperLink link);

// The paper's lines still open, in their order: all of a quotation's, a
// contract's or reservation's not yet delivered or drawn in full.
QString BuildPaperTakeSql(const PaperTake& take, const QString& unitId, const QString& number);

// Every line of the paper, as its opener shows it.
QString BuildPaperBrowseSql(const PaperTake& take, const QString& unitId, const QString& number);

} // namespace outmemo
