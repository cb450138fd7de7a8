/*
 * Collects the contract form's header fields, its twelve clause edits and its goods grid into an
 * apact::Contract, then hands it to apact::BuildPactSaveRequest to become the save request. The
 * entry stamp comes from purchasing::CurrentPaperStamp. On a new contract, the numbering fragment
 * is chosen here from the system parameter.
 */
#include "sales/aPact/aPact.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/SysPara.h"
#include "documents/Numbering.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "sales/aPact/aPactSql.h"

#include <QDateEdit>

TDBVar::BillSaveRequest TaPact_F::BuildSaveRequest() {
    using salesdoc::Role;
    const purchasing::PaperStamp stamp = purchasing::CurrentPaperStamp();
    apact::Contract contract;
    contract.unitId = unitId();
    // Any edit mode other than 'E' is saved as a new contract, which draws a number and inserts
    // every line.
    contract.isNew = EditMode != 'E';
    contract.number = eNo->text().trimmed();
    contract.date = eDate->date();
    contract.pactName = ePact_Name->text();
    contract.pactAddr = ePact_Addr->text();
    contract.supplierComId = eSupplier_Com->text().trimmed();
    contract.clientTypeId = eClientType_ID->text().trimmed();
    contract.clientId = eClient_ID2->text().trimmed();
    contract.bizTypeId = eoBizType_ID->text().trimmed();
    contract.dutyName = eDuty->text();
    contract.trafficModeId = eTrafficMode_ID->text().trimmed();
    contract.trafficFee = TMVars::Money::fromText(eTraffic_Fee->text());
    const auto clause = [this](int i) { return clauses.at(i)->text(); };
    // The twelve edits fill ContractClauses in its field order, so edit 2 becomes trafficDesc;
    // reordering either side moves texts between columns.
    contract.clauses = {clause(0), clause(1), clause(2), clause(3), clause(4),  clause(5),
                        clause(6), clause(7), clause(8), clause(9), clause(10), clause(11)};
    contract.remark = eRemark->text();
    // The footer shows the total grouped ("1,234.50").
    contract.total = TMVars::Money::fromText(eSum_Amt->text());
    contract.operatorName = stamp.operatorName;
    contract.inputDate = stamp.inputDate;
    // With PactFmtClient set to "Y" the buyer's numbering is used; when that yields nothing, the
    // empty text makes BuildPactSaveRequest fall back to NextPactNoSql on SQL Server.
    if (contract.isNew)
        contract.numberingSql =
            TSysPara.PactFmtClient.trimmed() == QLatin1String("Y")
                ? TDBVar::NextClientPactNoSql(contract.clientId, contract.date).value_or(QString())
                : TDBVar::NextPactNoSql(contract.date);
    // Row 0 is never read, and a row lacking either the goods id or the name is left out. The
    // trimmed list number kept per line later decides whether the line is updated or inserted.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(Role::Material_ID, row).trimmed().isEmpty() ||
            cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        contract.lines << apact::ContractLine{cell(Role::Material_ID, row).trimmed(),
                                              cell(Role::Num, row),
                                              cell(Role::Retail_Price, row),
                                              cell(Role::Out_Agio, row),
                                              cell(Role::UnitPrice, row),
                                              cell(Role::Deliver_Date, row).trimmed(),
                                              cell(Role::Row_Remark, row),
                                              cell(Role::List_No, row).trimmed()};
    }
    return apact::BuildPactSaveRequest(contract);
}
