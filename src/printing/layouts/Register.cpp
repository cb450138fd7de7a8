#include "printing/layouts/Register.h"

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/layouts/RptStat5/RptStat5.h"
#include "printing/layouts/RptStat7/RptStat7.h"
#include "printing/routines/LayoutForms.h"

#include <memory>

namespace printing::layouts {

void registerPrintLayouts() {
    layoutForms().add(QStringLiteral("TQROut_F"), [] {
        return std::make_unique<TQROut_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TQROut_F"), name); });
    });
    layoutForms().add(QStringLiteral("TRptStat5_F"), [] {
        return std::make_unique<TRptStat5_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TRptStat5_F"), name); });
    });
    layoutForms().add(QStringLiteral("TRptStat7_F"), [] {
        return std::make_unique<TRptStat7_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TRptStat7_F"), name); });
    });
}

} // namespace printing::layouts
