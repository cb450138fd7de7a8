/*
 * Turns the quotation form into a save request and prints its price list. BuildSaveRequest copies
 * the header controls and the grid's complete lines into an outprice::Quotation, adds the operator
 * and input date stamp, and passes it to outprice::BuildOutPriceSaveRequest.
 */
#include "sales/OutPrice/OutPrice.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/services/PrintServices.h"
#include "platform/grid/StringGrid.h"
#include "purchasing/PaperEntry/PaperSql.h"
#include "sales/OutPrice/OutPriceSql.h"

#include <QDateEdit>

TDBVar::BillSaveRequest TOutPrice_F::BuildSaveRequest() {
    using salesdoc::Role;
    const purchasing::PaperStamp stamp = purchasing::CurrentPaperStamp();
    outprice::Quotation quotation;
    quotation.unitId = unitId();
    // Any mode other than 'E' is saved as a new quotation.
    quotation.isNew = EditMode != 'E';
    quotation.number = eNo->text().trimmed();
    quotation.date = eDate->date();
    quotation.bizTypeId = eoBizType_ID->text().trimmed();
    quotation.clientTypeId = eClientType_ID->text().trimmed();
    quotation.clientId = eClient_ID2->text().trimmed();
    quotation.dutyName = eDuty->text();
    quotation.remark = eRemark->text();
    // The footer shows the total grouped ("1,234.50").
    quotation.total = TMVars::Money::fromText(eSum_Amt->text());
    quotation.operatorName = stamp.operatorName;
    quotation.inputDate = stamp.inputDate;
    // Rows from 1 are read; a row missing its goods code or name is skipped, and List_No travels
    // with each line for the update statement's where clause.
    for (int row = 1; row < StringGrid1->rowCount(); ++row) {
        if (cell(Role::Material_ID, row).trimmed().isEmpty() ||
            cell(Role::Material_Name, row).trimmed().isEmpty())
            continue;
        quotation.lines << outprice::QuotationLine{cell(Role::Material_ID, row).trimmed(),
                                                   cell(Role::Num, row),
                                                   cell(Role::Retail_Price, row),
                                                   cell(Role::Out_Agio, row),
                                                   cell(Role::UnitPrice, row),
                                                   cell(Role::Row_Remark, row),
                                                   cell(Role::List_No, row).trimmed()};
    }
    // The collected goods updates head the statement list in both save paths.
    quotation.goodsUpdates = FGoodsUpdates;
    return outprice::BuildOutPriceSaveRequest(quotation);
}

void TOutPrice_F::btnOutPriceClick() {
    // After a new quotation's save the form already shows the next one.
    const QString number = (EditMode == 'A' ? FLastNo : eNo->text()).trimmed();
    // A blank number prints nothing.
    if (number.isEmpty())
        return;
    TDBVar::PrintQuotationPriceList(" select * from V_aOutPrice where 1=1 ", number);
}
