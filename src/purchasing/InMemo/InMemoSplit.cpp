/*
 * Handles the grid's split-in command, which re-enters a goods line received in middle units as
 * small units. It reads the goods' pack number, middle unit and small unit from one queried row.
 * It refuses when the row already counts in the middle unit and warns when the pack data is
 * incomplete. It then runs the split dialog and writes the result into the row's quantity before
 * recalculating totals.
 */
#include "core/ports/Messages.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "purchasing/InMemo/InMemo.h"
#include "purchasing/SplitNum/SplitNum.h"

#include <QAction>

using namespace inmemo;

namespace {

// Builds the two hint lines shown in the split dialog, with each unit name in double quotes.
QStringList SplitInHint(const QString& midUnit, const QString& tinyUnit, const QString& goodsWord) {
    const QString mid = '"' + midUnit + '"';
    const QString tiny = '"' + tinyUnit + '"';
    return {"1、将中单位" + mid + "拆成小单位" + tiny + "入库，便于将来按" + tiny + "出库，按" + tiny +
                "计算库存和利润。",
            "2、同一" + goodsWord + "要么入库拆零，要么出库拆零，不能出入库都拆零。" +
                "入库拆零表示以小单位为计量单位进行核算，出库拆零表示以中单位为计量单位进行核算。"};
}

} // namespace

// Boxes taken in as pieces: the quantity typed in middle units becomes the
// line's quantity in small units; the unit price stays.
void TInMemo_F::NSplitNumClick() {
    const QAction* command = findChild<QAction*>(QStringLiteral("NSplitNum"));
    const int row = StringGrid1->row();
    const QString goodsId = cell(colMaterial_ID, row).trimmed();
    if (!command->isVisible() || !command->isEnabled() || goodsId.isEmpty())
        return;
    QStringList units = TMVars::QueryRow(purchasing::BuildPackUnitsSql(goodsId));
    // Padding to three fields keeps the indexing below in range for a short or empty row, which
    // then reads as blank units.
    while (units.size() < 3)
        units << QString();
    const QString& packNum = units[0];
    const QString& midUnit = units[1];
    const QString& tinyUnit = units[2];
    const QString rowUnit = cell(colMaterialUnit_Name, row).trimmed();
    if (!midUnit.isEmpty() && midUnit == rowUnit) {
        TMVars::ShowInfo(QStringLiteral("以中单位为计量单位进行核算时，只能进行出库拆零！"));
        return;
    }
    const QString& word = TSysPara.GoodsWord;
    // A blank pack number reads as 0 here, so it counts as incomplete together with a missing
    // unit.
    if ((TMVars::TextToFloat(packNum) == 0 || midUnit.isEmpty() || tinyUnit.isEmpty()) &&
        TMVars::AskWarningYesNo(word + "字典里该" + word +
                                "的中单位、小单位、包装数量信息不完整，继续吗？") != ui::AnswerYes)
        return;
    const std::optional<QString> split =
        purchasing::RunPackSplit({"拆零入库", 'I', midUnit + " (中单位)", rowUnit + " (小单位)", packNum,
                                  SplitInHint(midUnit, tinyUnit, word)});
    // An empty result leaves the row untouched.
    if (!split)
        return;
    setCell(colIn_Num, row, *split);
    // Totals are recalculated after the cell write so they use the new quantity.
    CacuInSum();
}
