/*
 * Keeps one table of report branches for the whole process, keyed by the mode, a bar and the
 * report name. A lookup tries the exact key first. If that fails, it compares each stored key
 * after its word marks are replaced with the current parameters.
 */
#include "reports/BeginRpt/ReportBranches.h"

#include "reports/BeginRpt/BeginRptParams.h"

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
    if (found != branches().constEnd())
        return &found.value();
    // The parameters are read on every exact miss, so a branch registered under a mark follows the
    // shop's current words. The first key that matches wins, in the hash's own iteration order.
    const BeginRptParams params = CurrentBeginRptParams();
    for (auto it = branches().constBegin(); it != branches().constEnd(); ++it) {
        QString key = it.key();
        key.replace(QString::fromUtf16(GoodsWordMark), params.goodsWord)
            .replace(QString::fromUtf16(SellerWordMark), params.sellerWord);
        if (key == branchKey(mode, reportName))
            return &it.value();
    }
    return nullptr;
}

void clearReportBranches() {
    branches().clear();
}

} // namespace reports
