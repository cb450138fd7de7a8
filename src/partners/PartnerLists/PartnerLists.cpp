/*
 * Helpers shared by the partner list windows on QueryWindow: ordering and colouring columns,
 * command buttons, the field chooser's colours, footers, rights limits, and reading, finding and
 * stepping through rows. Grid rows map to dataset records through recordAt, and a row with a
 * negative record is never read as data.
 */
#include "partners/PartnerLists/PartnerLists.h"

#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/text/Trim.h"

#include <QComboBox>
#include <QFont>
#include <QLayout>
#include <QPushButton>

namespace partners {

// Columns are moved in list order. Example: fields A, B on a grid showing B, A moves A from 1 to
// 0, and B is then already at 1.
void OrderListColumns(grid::DataGrid& grid, const QList<QueryField>& fields) {
    for (int i = 0; i < fields.size(); ++i) {
        const int at = grid.columnOfField(fields[i].name);
        if (at >= 0 && at != i)
            grid.moveColumn(at, i);
    }
}

QPushButton* AddListCommand(QWidget* bar, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), bar);
    button->setObjectName(QLatin1String(name));
    bar->layout()->addWidget(button);
    return button;
}

void ColourFieldList(QComboBox& fields, QColor (*colourOf)(const QString& caption)) {
    for (int i = 0; i < fields.count(); ++i) {
        const QColor colour = colourOf(fields.itemText(i));
        // A caption whose colour is invalid keeps its normal look.
        if (!colour.isValid())
            continue;
        QFont bold = fields.font();
        bold.setBold(true);
        fields.setItemData(i, colour, Qt::ForegroundRole);
        fields.setItemData(i, bold, Qt::FontRole);
    }
}

void SetClientListFooters(grid::DataGrid& list) {
    const int names = list.columnOfField(QStringLiteral("Client_Name"));
    if (names >= 0) {
        list.column(names).footerKind = grid::SummaryKind::Count;
        list.column(names).footerFormat = QStringLiteral("记录数：0");
    }
    for (const char* sum : {"CardAdd_Amt", "CardRemain_Amt"}) {
        const int at = list.columnOfField(QLatin1String(sum));
        if (at >= 0)
            list.column(at).footerKind = grid::SummaryKind::Sum;
    }
}

// Each right adds its own condition. With both rights only clients both entered by and sold to by
// the operator remain, and with neither the limits are empty.
QString ClientListRightsLimits() {
    const QString me = db::quote(TsOperator.Operator_Name);
    QString limits;
    if (TDBVar::CheckRight(QStringLiteral("XC")))
        limits += " and Input_Man1=" + me + " ";
    if (TDBVar::CheckRight(QStringLiteral("XE")))
        limits += " and C_Seller=" + me + " ";
    return limits;
}

QString FocusedListText(const QueryWindow& window, const QString& field) {
    const db::Dataset& rows = window.QSearch;
    int record = window.dxDBGrid1->focusedRecord();
    // With no focused record but with rows, the first record is read.
    if (record < 0 && rows.recordCount() > 0)
        record = 0;
    if (record < 0 || record >= rows.recordCount())
        return {};
    return text::trim(rows.textAt(record, rows.fieldIndex(field)));
}

void LocateListRow(QueryWindow& window, const QString& field, const QString& value) {
    grid::DataGrid& grid = *window.dxDBGrid1;
    const int index = window.QSearch.fieldIndex(field);
    // Shown rows are walked in order, so the first match wins, and no match leaves the focus
    // unchanged.
    for (int row = 0; row < grid.rowCount(); ++row) {
        const int record = grid.recordAt(row);
        if (record >= 0 && text::trim(window.QSearch.textAt(record, index)) == value) {
            grid.setFocusedRow(row);
            return;
        }
    }
}

QString NextListText(const QueryWindow& window, const QString& field, const QString& fallback) {
    const grid::DataGrid& grid = *window.dxDBGrid1;
    const int row = grid.focusedRow();
    // The next row must exist and map to a record; otherwise the fallback is returned.
    if (row >= 0 && row + 1 < grid.rowCount() && grid.recordAt(row + 1) >= 0)
        return text::trim(window.QSearch.textAt(grid.recordAt(row + 1), window.QSearch.fieldIndex(field)));
    return fallback;
}

} // namespace partners
