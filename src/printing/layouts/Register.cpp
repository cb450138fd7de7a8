#include "printing/layouts/Register.h"

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/layouts/RptStat6/RptStat6.h"
#include "printing/layouts/RptStatRetire/RptStatRetire.h"
#include "printing/routines/LayoutForms.h"

#include <memory>

namespace printing::layouts {

void registerPrintLayouts() {
    layoutForms().add(QStringLiteral("TQROut_F"), [] {
        return std::make_unique<TQROut_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TQROut_F"), name); });
    });
    layoutForms().add(QStringLiteral("TRptStat6_F"), [] {
        return std::make_unique<TRptStat6_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TRptStat6_F"), name); });
    });
    layoutForms().add(QStringLiteral("TRptStatRetire_F"), [] {
        return std::make_unique<TRptStatRetire_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TRptStatRetire_F"), name); });
    });
}

} // namespace printing::layouts
