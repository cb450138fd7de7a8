/*
 * Sets up the top-up history list over V_aCardInAmt on top of the base query window. The
 * constructor orders the grid's columns by the field list, adds a record count and an amount sum
 * both in the footer and per group, and sorts by the list number. OpenForCard narrows a single run
 * of the query to one card: it sets a filter that the base window reads through FormFilters, runs
 * the query, then clears the filter so later searches cover every card again.
 */
#include "partners/CardInAmtQry/CardInAmtQry.h"

#include "partners/PartnerLists/PartnerLists.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/HandlerGuard.h"

#include <QAction>
#include <QMenu>

namespace {

// The list is built anew on each call; the constructor uses it twice, once for the base window and
// once to order the grid's columns.
QList<QueryField> topUpFields() {
    return {
        {"ListNo", "序号"},          {"Leaguer_Card", "会员卡号"}, {"Client_Name", "客户名称"},
        {"ThisAdd_Amt", "充值金额"}, {"Card_Agio", "折扣"},        {"Input_Date", "录入日期", 2},
        {"Input_Man", "录入人"},     {"Remark", "备注"},           {"ComUnit_ID", "ComUnit_ID", 0, false},
    };
}

} // namespace

TCardInAmtQry_F::TCardInAmtQry_F()
    : QueryWindow(QStringLiteral("CardInAmtQry_F"), QStringLiteral("select * from V_aCardInAmt where 1=1"),
                  topUpFields()) {
    const QList<QueryField> fields = topUpFields();
    partners::OrderListColumns(*dxDBGrid1, fields);
    // A field with no grid column (columnOfField below 0) is skipped, so the footer setup never
    // indexes a missing column.
    const auto footer = [this](const char* field, grid::SummaryKind kind, const QString& format) {
        const int at = dxDBGrid1->columnOfField(QLatin1String(field));
        if (at < 0)
            return;
        dxDBGrid1->column(at).footerKind = kind;
        dxDBGrid1->column(at).footerFormat = format;
    };
    footer("ListNo", grid::SummaryKind::Count, QStringLiteral("记录数: 0"));
    footer("ThisAdd_Amt", grid::SummaryKind::Sum, QString());
    dxDBGrid1->setFooterVisible(true);
    dxDBGrid1->setGroupSummary({{"Client_Name", grid::SummaryKind::Count, QStringLiteral("记录数 0")},
                                {"ThisAdd_Amt", grid::SummaryKind::Sum, QString()}});
    // The footer values are written straight into the column records, so the grid is told
    // afterwards that its columns changed.
    dxDBGrid1->columnsChanged();
    // The sort key is the grid's object name followed by the field name, here for the ListNo
    // column.
    dxDBGrid1->sortBy(dxDBGrid1->objectName() + QStringLiteral("ListNo"), Qt::AscendingOrder);
    // Here the list follows its conditions at once.
    for (const char* item : {"NDOne", "NCAll"})
        connect(pmListBox->findChild<QAction*>(QLatin1String(item)), &QAction::triggered, this,
                [this] { ui::guarded([this] { RunQuery(); }); });
}

void TCardInAmtQry_F::OpenForCard(const QString& card) {
    // The base statement ends in "where 1=1", so the filter starts with " and " to be appended as
    // a further condition.
    cardFilter_ = " and Leaguer_Card = " + db::quote(card) + " ";
    RunQuery();
    // Cleared right after the run, so only this opening list is limited to the card.
    cardFilter_.clear();
}
