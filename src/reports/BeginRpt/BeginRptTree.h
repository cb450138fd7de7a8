#pragma once

#include "reports/BeginRpt/BeginRptParams.h"

#include <QString>
#include <QStringList>

#include <vector>

// The groups and reports of the report centre's tree for a mode, with the
// parameters' gates already applied and the later groups numbered after the
// groups present.
namespace reports {

struct ReportGroup {
    QString caption; // "1.采购报表"
    QStringList reports;
};

std::vector<ReportGroup> ReportGroups(QChar mode, const BeginRptParams& params);

// The ten reports of mode 'A' that open a window of their own when clicked
// instead of being run by the run button.
bool IsDirectReport(const QString& reportName, const BeginRptParams& params);

} // namespace reports
