#pragma once

#include <QString>

#include <vector>

// The items of each statistics table that every filler fills, by layout:
// the query the layout prints, its title, unit, period, store, maker, date
// and page-count labels. A layout without a period or store label names none.
namespace reports {

struct StatLayoutItems {
    QString form;   // "TRptStat_F"
    QString layout; // "QuickRepOwe"
    QString query;  // the form's query the layout is bound to
    QString title;  // the title label
    QString unit;   // "单位名称：" + the unit's name
    QString period; // empty: none
    QString store;  // empty: none
    QString maker;  // "制表人：" + the report maker
    QString date;   // "制表日期：" + the report date
    QString pageCount;
};

const std::vector<StatLayoutItems>& statLayoutItems();
// The layout's items; null for a layout that is no statistics table.
const StatLayoutItems* statLayoutItemsOf(const QString& form, const QString& layout);

} // namespace reports
