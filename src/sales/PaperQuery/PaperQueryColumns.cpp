/*
 * Builds, as plain values and without touching a grid, the column rules the paper queries share
 * and the order tail of the paper list.
 */
#include "sales/PaperQuery/PaperQueryColumns.h"

#include "core/records/SysPara.h"
#include "goods/Switches.h"

namespace salesdoc {

QList<PaperColumnRule> PaperQueryColumnRules(const TSysParaRecord& para, bool p2, bool p5) {
    using goods::SwitchOn;
    // The lines' middle class follows FourDir. Colour is hidden when PF7 is on. The remark and the
    // saving columns follow their own switches.
    QList<PaperColumnRule> rules = {
        {true, "MidType_Name", SwitchOn(para.FourDir)},
        {true, "Color_Name", !SwitchOn(para.PF7)},
        {true, "Row_Remark", SwitchOn(para.ViewRow_Remark)},
        {true, "FitPrice", SwitchOn(para.CacuFitPrice)},
    };
    // Every price and amount column of the lines needs P2; the discount needs both P2 and P5.
    for (const char* price : {"Retail_Price", "UnitPrice", "CurOut_Amt", "Sell_Amt"})
        rules << PaperColumnRule{true, price, p2};
    rules << PaperColumnRule{true, "Out_Agio", p2 && p5};
    rules << PaperColumnRule{false, "oBizType_Name", SwitchOn(para.ViewBizType)};
    rules << PaperColumnRule{false, "Sum_Amt", p2};
    // The list's code columns always get shown false.
    for (const char* code : {"oBizType_ID", "ClientType_ID"})
        rules << PaperColumnRule{false, code, false};
    return rules;
}

QString PaperListOrder(const QString& dateColumn, const QString& numberColumn) {
    // For example, "Price_Date" and "Price_No" give " order by Price_Date,Price_No ". The leading
    // and trailing spaces let the tail be appended directly.
    return QStringLiteral(" order by ") + dateColumn + QStringLiteral(",") + numberColumn +
           QStringLiteral(" ");
}

} // namespace salesdoc
