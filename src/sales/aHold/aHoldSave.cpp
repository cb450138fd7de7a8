/*
 * Gathers the slip from the form's controls and grid into an ahold::HoldSlip and hands it to
 * BuildHoldSaveRequest, which supplies the check, the numbering statement and the row statements
 * that the template's save runs. It also remembers the store of a new slip for the next one.
 */
#include "sales/aHold/aHold.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "sales/aHold/aHoldSql.h"

#include <QDateEdit>
#include <QSpinBox>

TDBVar::BillSaveRequest TaHold_F::BuildSaveRequest() {
    using salesdoc::Role;
    const purchasing::PaperStamp stamp = purchasing::CurrentPaperStamp();
    ahold::HoldSlip slip;
    slip.unitId = unitId();
    // Every mode other than 'E' saves as a new slip.
    slip.isNew = EditMode != 'E';
    slip.number = eHold_No->text().trimmed();
    slip.date = eHold_Date->date();
    slip.bizTypeId = eoBizType_ID->text().trimmed();
    slip.clientTypeId = eClientType_ID->text().trimmed();
    slip.clientId = eClient_ID2->text().trimmed();
    slip.dutyName = eDuty_Name->text();
    slip.storeId = eStorePos_ID->text().trimmed();
    slip.holdDays = eHold_Days->value();
    slip.remark = eRemark->text();
    // The footer shows the total grouped ("1,234.50").
    slip.total = TMVars::Money::fromText(eSum_Amt->text());
    slip.operatorName = stamp.operatorName;
    slip.inputDate = stamp.inputDate;
    // Rows with no goods id or no name are not saved. Quantity, prices, discount and remark are
    // passed as shown, untrimmed. The grid row is kept so that a refusal can put the cursor on
    // that line.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(Role::Material_ID, row).trimmed().isEmpty() ||
            cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        slip.lines << ahold::HoldLine{cell(Role::Material_ID, row).trimmed(),
                                      cell(Role::Material_Name, row).trimmed(),
                                      cell(Role::Material_Pattern, row).trimmed(),
                                      cell(Role::Num, row),
                                      cell(Role::Retail_Price, row),
                                      cell(Role::Out_Agio, row),
                                      cell(Role::UnitPrice, row),
                                      cell(Role::Row_Remark, row),
                                      cell(Role::List_No, row).trimmed(),
                                      row};
    }
    // The next new slip in this window starts in the same store.
    if (slip.isNew)
        FLastStorePos_ID = slip.storeId;
    return ahold::BuildHoldSaveRequest(slip);
}
