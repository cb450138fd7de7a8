#pragma once

#include "finance/Settlement/SettlementRules.h"
#include "finance/Settlement/SettlementSql.h"

// A receipt of client C1 of unit U1 as the receipt window makes it: the
// client's open bills listed now through the reader, `bill` marked, the
// amount received (or, in advance mode, the advance set off) `amount`.
inline finance::SettlementSave ClientReceipt(const QString& bill, const QString& amount, bool advance,
                                             const finance::SettlementReader& reader = {}) {
    const finance::SettlementSide& side = finance::ClientSide();
    finance::SettlementSave save;
    save.side = &side;
    save.head = {"U1", "C1", "2024-06-01", "", "", "op", "2024-06-01", ""};
    save.settlement.amount = TMVars::Money::fromText(amount);
    save.settlement.advanceMode = advance;
    save.settlement.bills =
        finance::ListOpenBills(side, "U1", "C1", reader).value_or(QList<finance::OpenBill>());
    for (const finance::OpenBill& open : save.settlement.bills)
        save.listedOpen[open.billNo] = open.open;
    save.settlement.lines.resize(save.settlement.bills.size());
    finance::MarkContext context;
    context.workDate = "2024-06-01";
    context.operatorName = "op";
    for (int row = 0; row < save.settlement.bills.size(); ++row)
        if (save.settlement.bills[row].billNo == bill)
            finance::ToggleBillMark(save.settlement, row, context);
    return save;
}
