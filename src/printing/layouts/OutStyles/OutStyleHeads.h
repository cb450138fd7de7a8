#pragma once

#include <QString>

#include <vector>

namespace db {
class Dataset;
}
namespace rpt {
class Report;
}
namespace printing {
class PrintOptions;
}

// The header labels of the outbound styles 21 to 27 as data: each label is
// its prefix followed by a value from one of these sources.
namespace printing::outstyles {

enum class HeadSource {
    Column,      // the column of the bill's first line
    ChineseDate, // the first line's PerOut_Date as "2024年05月01日"
    ReportMaker, // the dialog's report maker ("eRptMan")
    WorkingDate, // the working date chosen at login
    UnitName,    // the current company unit's name
    UnitTel,     // the current company unit's telephone
    Operator,    // the logged-in operator's name
};

struct StyleHead {
    QString label;
    QString prefix;
    HeadSource source = HeadSource::Column;
    QString column{};
};

// Whatever a head needs besides the bill's lines.
struct HeadContext {
    const db::Dataset& lines;
    const PrintOptions& options;
    QString comUnitId;
};

void SetStyleHeads(rpt::Report& report, const HeadContext& context, const std::vector<StyleHead>& heads);

// A date as four-digit year + "年" + month + "月" + day + "日", month and day
// of two digits; empty for a text that is no date.
QString ChineseDateText(const QString& dateText);

} // namespace printing::outstyles
