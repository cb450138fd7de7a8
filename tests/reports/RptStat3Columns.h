/*
 * Gives each of five table layouts the column list its rows are built with. Four of them begin
 * with the same five goods columns and add their own figures; the remark layout lists its columns
 * on its own. Any other layout name yields an empty list.
 */
#pragma once

#include <QString>
#include <QStringList>

// The columns the sales detail, client purchase detail, goods ranking,
// purchase-sales-stock and consignment sales detail tables bind, as their
// fillers' statements return them.
namespace rptstat3columns {

inline QStringList columnsOf(const QString& layout) {
    const QStringList goods = {"Material_ID", "Material_Name", "MaterialBigType_Name", "MaterialUnit_Name",
                               "Material_Pattern"};
    if (layout == "QuickRepSellMemoDate")
        return goods + QStringList{"PerOut_Date",   "Client_Name", "StorePos_Name",
                                   "Out_UnitPrice", "PerOut_Num",  "Out_Amt"};
    // This list leaves out Material_ID and the big type name and adds the invoice and pact
    // numbers.
    if (layout == "QuickRepSellMemoRemark")
        return {"PerOut_Date",   "StorePos_Name", "Material_Name", "MaterialUnit_Name", "Material_Pattern",
                "Out_UnitPrice", "PerOut_Num",    "Out_Amt",       "Invoice_No",        "Pact_No"};
    if (layout == "QuickRepSellPlace")
        return goods + QStringList{"PerOut_Num", "CurOut_Amt"};
    if (layout == "QuickRepJXC")
        return goods + QStringList{"Prior_Num",  "In_Num",     "In_Amt",    "PerOut_Num",
                                   "CurOut_Amt", "Remain_Num", "Remain_Amt"};
    // The consignment table has its own order, starting from the big type name instead of
    // Material_ID.
    if (layout == "QuickRepAgentSaleMemo")
        return {"MaterialBigType_Name", "Material_Name", "Create_Addr", "PerOut_Num",
                "Remain_Num",           "CurIn_Amt",     "CurOut_Amt"};
    // An unknown layout name gets no columns at all.
    return {};
}

} // namespace rptstat3columns
