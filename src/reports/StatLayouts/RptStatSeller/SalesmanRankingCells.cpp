/*
 * Keeps the ranking's freight and sales-amount frame items aligned with their column sums. Just
 * before the report prints, each frame's left edge is set to its sum's left edge, so wherever a
 * filler has moved a column, its frames move with it.
 */
#include "reports/StatLayouts/RptStatSeller/SalesmanRankingCells.h"

#include "platform/rpt/Items.h"
#include "printing/layouts/LayoutFormBase.h"

#include <QString>

namespace rptstatseller {

namespace {

struct ColumnFrames {
    QString sum;
    QString headFrame;
    QString cellFrame;
};

const ColumnFrames rankingColumns[] = {
    {QStringLiteral("QRExpr17"), QStringLiteral("lTrafficHeadCell"), QStringLiteral("lTrafficCell")},
    {QStringLiteral("QRExpr15"), QStringLiteral("lSellHeadCell"), QStringLiteral("lSellCell")},
};

} // namespace

void keepRankingCellsWithTheirSums(rpt::Report& layout) {
    printing::layouts::chainBeforePrint(layout, [&layout] {
        for (const ColumnFrames& column : rankingColumns) {
            const rpt::ItemBase* sum = printing::layouts::itemOf(layout, column.sum);
            // A sum missing from the layout leaves its frames where they stand; a missing frame is
            // skipped.
            if (!sum)
                continue;
            for (const QString& frame : {column.headFrame, column.cellFrame})
                if (rpt::ItemBase* item = printing::layouts::itemOf(layout, frame))
                    item->left = sum->left;
        }
    });
}

} // namespace rptstatseller
