#pragma once

#include "reports/support/StatFixture.h"

#include "platform/rpt/Document.h"
#include "printing/routines/LayoutForms.h"

#include <QString>
#include <QStringList>

#include <memory>

// The operators' and salesmen's sales tables over the fixture's three rows,
// with every label a filler sets filled as a filler fills it.
namespace rptstatsellertest {

struct SellerCase {
    QString layout;
    QStringList columns;
};

// The four layouts with the columns their fillers select.
const SellerCase& sellerCase(const QString& layout);
const QStringList& sellerLayouts();

class SellerTables : public statfixture::StatLayouts {
  protected:
    SellerTables();
    ~SellerTables() override;

    // The layout prepared over the fixture rows (`values` as statRowsSql
    // takes them), its labels filled.
    std::shared_ptr<const rpt::Document> print(const QString& layout,
                                               const QHash<QString, QStringList>& values = {});

    std::unique_ptr<printing::LayoutForm> form;
};

} // namespace rptstatsellertest
