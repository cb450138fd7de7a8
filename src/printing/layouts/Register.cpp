#include "printing/layouts/Register.h"

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/QROut/QROut.h"
#include "printing/layouts/Rpt_FH2/Rpt_FH2.h"
#include "printing/routines/LayoutForms.h"

#include <memory>

namespace printing::layouts {

void registerPrintLayouts() {
    layoutForms().add(QStringLiteral("TQROut_F"), [] {
        return std::make_unique<TQROut_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TQROut_F"), name); });
    });
    layoutForms().add(QStringLiteral("TRpt_FH2_F"), [] {
        return std::make_unique<TRpt_FH2_F>(
            [](const QString& name) { return loadLayoutOrSay(QStringLiteral("TRpt_FH2_F"), name); });
    });
}

} // namespace printing::layouts
