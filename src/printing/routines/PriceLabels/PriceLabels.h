#pragma once

#include "printing/engine/Routines.h"

#include <QString>

namespace db {
class Dataset;
}

// Price labels on the layouts of TRptPos_F: one label of one goods item
// ("样式一" or no style), or sheets of labels for every row of a statement
// ("成批彩打", "彩打(含通用名)") three to a row (21 a page) or two to a row
// (10 a page). The call's first text is the statement (empty for the single
// label), its bill number the goods id and its extra the style caption.
namespace printing {

void FillPriceLabels(const PrintCall& call);

// Adds the routine under its dispatch name "TDBVar.PrintPriceLabels".
void RegisterPriceLabels();

namespace pricelabels {

// Blank label rows that fill the last page of a sheet of `labels` labels,
// `perRow` to a row and `perPage` to a page: none when the last page is full,
// a whole page of blank rows for no labels at all.
int BlankRows(int labels, int perRow, int perPage);

// The number line of a label: the own code, or the goods id when the own
// code is blank.
QString NumberLine(const QString& selfDefNo, const QString& goodsId);

} // namespace pricelabels

} // namespace printing
