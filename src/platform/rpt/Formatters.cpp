/*
 * Gives a sum's text: Chinese capitals through the installed routine when the item asks for them,
 * otherwise the number through the item's mask.
 */
#include "platform/rpt/Formatters.h"

#include "platform/text/NumberFormat.h"

#include <QDebug>

#include <atomic>

namespace rpt {

QString sumText(const Expr& item, double sum) {
    if (item.resultType == ResultType::Chinese) {
        if (Formatters::capitals)
            return Formatters::capitals(QVariant(sum));
        // exchange lets only the first caller without a routine log the warning, on whichever
        // thread it runs.
        static std::atomic<bool> told{false};
        if (!told.exchange(true))
            qWarning("report engine: no routine for amounts in Chinese capitals is installed");
    }
    return text::formatFloat(item.mask.isEmpty() ? QStringLiteral("0.##########") : item.mask, sum);
}

} // namespace rpt
