#pragma once

#include "printing/layouts/OutStyles/OutStyleHeads.h"
#include "printing/layouts/OutStyles/OutStylesSql.h"

#include <QString>
#include <QStringList>

#include <vector>

// What each of the outbound styles 21 to 27 fills, as data, so that one
// routine prints them all.
namespace printing::outstyles {

// Step "title": the dialog's title with the unit's name in front unless it
// holds it, the title as typed, or the design caption left alone.
enum class TitleRule { UnitInFront, AsTyped, Design };

struct StyleFiller {
    int style;   // 21 .. 27
    QString tag; // the totals' style tag
    OutStyleColumns columns;
    std::vector<StyleHead> heads;
    QString seller{};   // the salesperson shown by the system's choice; empty: none
    QString codeHead{}; // the code column's head; empty: none
    TitleRule title;
    QStringList pageSubtotals; // hidden when continuous paper is cut
    bool pageCount;

    QString suffix() const { return "_" + QString::number(style); }
    QString layout() const { return "QuickRepOut" + suffix(); }
};

// The filler of that style; fails for one that is none of the seven.
const StyleFiller& styleFiller(int style);

} // namespace printing::outstyles
