// The parameter form on the new database of every product: OK saves the
// installed values as they load, with nothing asked.

#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/Products.h"
#include "core/sql/SqlLang.h"
#include "core/startup/SystemParameters.h"
#include "core/workstation/Settings.h"
#include "shell/sPara/sPara.h"
#include "support/ChainDatabase.h"

namespace {

// Repair is checked first, then drug, and anything else gets the general database.
testdb::Group groupOf(const QString& product) {
    if (Products::IsRepairProduct(product))
        return testdb::Group::Repair;
    return Products::IsDrugProduct(product) ? testdb::Group::Drug : testdb::Group::General;
}

TEST(ParaInstalled, OkSavesTheInstalledValuesOfEveryProductWithNothingAsked) {
    // Each product gets its own fresh ChainDatabase, workstation file and reloaded parameters, so
    // no product sees another's values.
    for (const QString& product : Products::Codes()) {
        SCOPED_TRACE(product.toStdString());
        ChainDatabase database(groupOf(product));
        database.workstation.write("APara.ini", "[Hold]\n[LocalPara]\n[Prn]\n");
        TrSetup.ProductCode = product;
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "01";
        TsOperator.Operator_Name = "店长";
        TSysPara = TSysParaRecord();
        TDBVar::ForgetAParaFile();
        TDBVar::LoadSystemParameters();
        {
            TsPara_F form;
            form.btnOKClick();
            EXPECT_EQ(form.modalResult(), ui::mrOk);
        }
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        EXPECT_EQ(shown, QStringList());
        // Resets the operator and the DBVar state so the next product starts from nothing.
        TsOperator = TsOperatorRecord{};
        TDBVar::resetState();
    }
}

} // namespace
