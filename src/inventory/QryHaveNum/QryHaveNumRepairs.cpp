#include "inventory/QryHaveNum/QryHaveNum.h"

#include "core/sql/SqlExec.h"
#include "inventory/QryHaveNum/StockRepair.h"
#include "platform/grid/DataGrid.h"
#include "purchasing/Shared/QueryGrids.h"

// The ledger repairs of the stock window's popup: each writes through its
// own transaction, and the window shows the ledger as it is afterwards.

void TQryHaveNum_F::NAutoOut_NumClick() {
    if (inventory::RecountOutNum())
        RunQuery();
}

void TQryHaveNum_F::NChangeOutNumClick() {
    if (!QInRec.isOpen() || QInRec.recordCount() == 0)
        return;
    const QString listNo = currentText(QStringLiteral("List_No"));
    if (!inventory::ChangeOutNum(listNo, currentText(QStringLiteral("InWare_No")),
                                 currentText(QStringLiteral("Out_Num"))))
        return;
    // The page shows the stock-in rows of the current unit, where the line
    // number is the row's key.
    TMVars::OpenQuery(QInRec, QInRec.sql());
    dxDBGrid3->refresh();
    purchasing::FocusRowWithText(QInRec, *dxDBGrid3, QStringLiteral("List_No"), listNo);
    EnableRowActions();
}

void TQryHaveNum_F::NUpdateValidDateClick() {
    if (inventory::FillValidDates())
        RunQuery();
}

void TQryHaveNum_F::NUpdateSupplierComClick() {
    if (inventory::FillSuppliers())
        RunQuery();
}
