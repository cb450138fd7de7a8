/*
 * Checks when the stored invoice-list print number advances. It should move only after a
 * successful print from a window captioned exactly 发票清单. It should stay put for other captions,
 * failed prints and a caption with a trailing space. Each case reads the committed value before
 * and after the call.
 */
#include "printing/engine/Preview/InvoiceListNo.h"

#include "core/records/MVarsState.h"
#include "support/ServicesFixture.h"

#include <gtest/gtest.h>

namespace invoicelistno {

class InvoiceListNo : public ServicesFixture {
  protected:
    InvoiceListNo() { TMVars::SetLoginDate(QDate(2006, 1, 20)); }
    QString stored() {
        return committedText("select Para_Name from sPaEx where Para_ID = 'InvoiceListPrintNo'");
    }
};

TEST_F(InvoiceListNo, AdvancesOncePerPrintedInvoiceListOnly) {
    struct Case {
        const char* caption;
        bool printed;
        const char* after;
    } cases[] = {
        {"销售出库单", true, ""},                                            // another window's print
        {"发票清单", false, ""},                                             // refused or failed
        {"发票清单", true, "2006000002"}, {"发票清单 ", true, "2006000002"}, // only the exact caption
        {"发票清单", true, "2006000003"},
    };
    for (const Case& c : cases) {
        const QString before = stored();
        const bool advanced = printing::AdvanceInvoiceListNo(QString::fromUtf8(c.caption), c.printed);
        // The call must report an advance exactly when the stored text changes. So the step from
        // empty to 2006000002 counts, and so does the later step to 2006000003, while the
        // trailing-space caption, which leaves 2006000002, does not.
        EXPECT_EQ(advanced, before != QString::fromUtf8(c.after)) << c.caption << " " << c.printed;
        EXPECT_EQ(stored(), QString::fromUtf8(c.after)) << c.caption << " " << c.printed;
    }
}

} // namespace invoicelistno
