#pragma once

#include "printing/layouts/LayoutFiles.h"
#include "printing/layouts/LayoutFormBase.h"
#include "printing/layouts/QRCarFix2/SettleList.h"

// The half-sheet settlement list (QuickRepJS) lives on the repair-order form;
// until that form is built, a form of only its settlement queries and fields
// prints it from the installed layout file.
namespace halfsheet {

class HalfSheetForm : public printing::layouts::LayoutFormBase {
  public:
    HalfSheetForm()
        : LayoutFormBase([](const QString& name) {
              return printing::layouts::loadLayoutOrSay(QStringLiteral("TQRCarFix_F"), name);
          }) {
        declareQuery(QStringLiteral("QSettle"), QStringLiteral("select * from V_aOutMemo where 1=1"));
        declareQuery(QStringLiteral("QSettleMate"), QStringLiteral("select * from V_aOutMemo where 1=1"));
        for (const QString& field : printing::layouts::settleListFields())
            declareField(field, 0.0);
        addPreview(QStringLiteral("QuickRepJS"), {QStringLiteral("lTitle2"), {}, {}});
    }
    rpt::Report& report(const QString& name) override {
        rpt::Report& layout = LayoutFormBase::report(name);
        if (!prepared_ && name == QLatin1String("QuickRepJS")) {
            prepared_ = true;
            printing::layouts::prepareSettleList(*this, layout, printing::layouts::SettleListKind::Small);
        }
        return layout;
    }

  private:
    bool prepared_ = false;
};

} // namespace halfsheet
