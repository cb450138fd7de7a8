#include "reports/BeginRpt/ReportBranches.h"

#include <QHash>

namespace reports {

namespace {

QHash<QString, ReportBranch>& branches() {
    static QHash<QString, ReportBranch> table;
    return table;
}

QString branchKey(QChar mode, const QString& reportName) {
    return QString(mode) + QLatin1Char('|') + reportName;
}

} // namespace

void addReportBranch(QChar mode, const QString& reportName, ReportBranch branch) {
    branches().insert(branchKey(mode, reportName), std::move(branch));
}

const ReportBranch* reportBranch(QChar mode, const QString& reportName) {
    const auto found = branches().constFind(branchKey(mode, reportName));
    return found == branches().constEnd() ? nullptr : &found.value();
}

void clearReportBranches() {
    branches().clear();
}

} // namespace reports
