/*
 * Drives a QueryWindow's search the way a user would, for timing. It clears the conditions, sets a
 * field, a relation and a value, clicks the search button and repaints the grid, so the time
 * includes painting.
 */
#include "WindowSearch.h"
#include "ViewBench.h"
#include "core/controls/SMEdit.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>

#include <tuple>

namespace viewbench {

SearchFigure timedSearch(QueryWindow& form, const QString& caption, const QString& relation,
                         const QString& value, const QString& bareSql) {
    form.NCAllClick();
    form.eField->setCurrentIndex(form.eField->findText(caption));
    form.eFieldClick();
    form.eCondition->setCurrentText(relation);
    form.eString->setText(value);
    SearchFigure figure;
    // Each round runs the window search, then the bare read, then clears the conditions; the row
    // counts come from the last round.
    std::tie(figure.measured, figure.bare) = bestOfThreeInTurns(
        [&] {
            form.bAppendClick();
            form.dxDBGrid1->repaint();
        },
        [&] { figure.bareRows = readAll(bareSql); }, [&] { form.NCAllClick(); });
    figure.rows = form.QSearch.recordCount();
    return figure;
}

void searchDates(QueryWindow& form, const QDate& begin, const QDate& end) {
    form.NCAllClick();
    form.cbDate->setChecked(true);
    form.eBeginDate->setDate(begin);
    form.eEndDate->setDate(end);
    form.bAppendClick();
    form.dxDBGrid1->repaint();
    // Not every window has a second grid.
    if (form.dxDBGrid2)
        form.dxDBGrid2->repaint();
}

} // namespace viewbench
