#include "documents/BillEntry/OpenerContract.h"

#include <QHash>

namespace opener {

namespace {

using F = Format;

QList<LineField> textLines(const QStringList& columns) {
    QList<LineField> lines;
    for (const QString& column : columns)
        lines.append({column, "col" + column, F::Text});
    return lines;
}

QList<LineField> operator+(QList<LineField> a, const QList<LineField>& b) {
    a.append(b);
    return a;
}

const QStringList goodsText = {"Material_ID",      "Material_Name", "MaterialUnit_Name",
                               "Material_Pattern", "Color_Name",    "Create_Addr"};

Contract stockInBill() {
    Contract c;
    c.opener = "OpenStockInBill";
    c.formClass = "TInMemo_F";
    c.numberColumn = "InWare_No";
    c.numberControl = "eInWare_No";
    c.hidden = {"NIndent", "NReceipt", "btnAdd", "btnInsert", "btnDelete", "btnBill", "btnQry"};
    c.enabled = {"btnPrintIn", "btnQuickPrint", "ePaper_No"};
    c.currentColumn = "colList_No";
    const QStringList specialHidden = {"NHelp", "NSplitNum", "NExcelIn", "NZero"};
    c.faces = {
        {"E",
         "修改",
         "iBillType_Name",
         "",
         {},
         true,
         {"btnInsert", "btnDelete"},
         {},
         {"btnOK", "btnTax", "btnInsert", "btnDelete", "btnLoc", "btnHisPrice", "NChangeStore"},
         {"eAudit_State"}},
        {"V",
         "审核",
         "iBillType_Name",
         "",
         {},
         false,
         {},
         {"btnLoc", "NPosition", "NHelp", "NSplitNum"},
         {"btnOK", "StringGrid1", "eInRemark", "eAudit_State"},
         {}},
        {"F",
         "修改",
         "iBillType_Name",
         " 特殊项(付款方式、入库日期...)",
         'E',
         false,
         {"btnCancel", "btnOK"},
         specialHidden,
         {"StringGrid1", "btnOK", "eAmtMode_ID", "eIn_Date", "eInvoice_No", "eInRemark", "eAmt", "eChange"},
         {}},
        {"C",
         "入库调价",
         "",
         "",
         'E',
         false,
         {"btnCancel", "btnOK"},
         specialHidden,
         {"StringGrid1", "btnOK"},
         {}},
        {"",
         "浏览",
         "iBillType_Name",
         "",
         {},
         false,
         {},
         {"btnCancel", "btnOK", "NHelp", "btnLoc", "NPosition", "NSplitNum"},
         {"StringGrid1"},
         {"eInRemark"}},
    };
    c.header = {{"In_Date", "eIn_Date", F::Date},
                {"InWare_No", "eInWare_No"},
                {"Supplier_Com", "eSupplier_Com"},
                {"Invoice_No", "eInvoice_No"},
                {"In_Name", "eIn_Name"},
                {"Chk_Man", "eChk_Man"},
                {"Keep_Man", "eKeep_Man"},
                {"Acc_Man", "eAcc_Man"},
                {"Buy_Man", "eBuy_Man"},
                {"sPay_EndDays", "esPay_EndDays"},
                {"ShouldPay_Date", "eShouldPay_Date", F::Date},
                {"InRemark", "eInRemark"}};
    c.lines = textLines(goodsText + QStringList{"Authorize_No", "Create_Date", "Face_Quali", "Chk_Conclu",
                                                "Row_Remark", "StorePos_Name", "StorePos_ID"}) +
              QList<LineField>{{"Tax_Rate", "colTax_Rate", F::TaxRate},
                               {"In_Num", "colIn_Num", F::Quantity},
                               {"First_Price", "colFirst_Price", F::Amount},
                               {"Unit_Price", "colUnit_Price", F::Amount},
                               {"Pre_RetailPrice", "colPre_RetailPrice", F::Amount},
                               {"Pre_JobPrice", "colPre_JobPrice", F::Amount}} +
              textLines({"Batch_No", "Valid_Date", "List_No"});
    c.more = {{"lPaper_No", Kind::Label},
              {"ePaper_No", Kind::Edit},
              {"pPaper", Kind::Panel},
              {"pPaperAudit", Kind::Panel},
              {"lAudit_Man", Kind::Label},
              {"eAudit_Man", Kind::LookupEdit},
              {"lAudit_Date", Kind::Label},
              {"eAudit_Date", Kind::LookupEdit},
              {"eAudit_State", Kind::Combo},
              {"eSupplier_Com", Kind::LookupEdit},
              {"mSupplier_Com", Kind::Edit},
              {"eStorePos_ID", Kind::Edit},
              {"eTax_Rate", Kind::Edit},
              {"eAmtMode_ID", Kind::Edit},
              {"eReal_Amt", Kind::Edit},
              {"NChangeStore", Kind::MenuItem},
              {"NInvoiceNum", Kind::MenuItem},
              {"pOprHint", Kind::Panel},
              {"eAmt", Kind::Edit},
              {"eChange", Kind::Edit}};
    c.moreColumns = {"colBar_No",   "colOldIn_Num", "colOldIn_Price",
                     "colHave_Num", "colIn_Amt",    "colLowest_Price"};
    return c;
}

QList<LineField> receiptLines(bool barcodeAside) {
    Q_UNUSED(barcodeAside);
    return textLines(goodsText + QStringList{"Row_Remark", "StorePos_Name", "StorePos_ID"}) +
           QList<LineField>{{"Tax_Rate", "colTax_Rate", F::TaxRate},
                            {"In_Num", "colIn_Num", F::Quantity},
                            {"InI_Num", "colInI_Num", F::Quantity},
                            {"Unit_Price", "colUnit_Price", F::Amount},
                            {"List_No", "colList_No", F::Text}};
}

// The supplier receipt and the purchase order share their shape: prefix is
// "Receipt" or "InDent".
Contract paperDocument(const QString& opener, const QString& formClass, const QString& prefix,
                       bool forStockIn) {
    Contract c;
    c.opener = opener;
    c.formClass = formClass;
    c.numberColumn = prefix + "_No";
    c.numberControl = "e" + prefix + "_No";
    const bool receipt = prefix == "Receipt";
    c.hidden = {"btnAdd", "btnInsert", "btnDelete", "btnBill", "btnQry"};
    if (receipt)
        c.hidden << "btnGetInDent";
    if (!receipt)
        (forStockIn ? c.hidden : c.enabled) << "btnPrint";
    c.currentColumn = "colList_No";
    if (forStockIn) {
        c.shown = {"eSumThis", "lSumThis", "cbAllIn"};
        c.faces = {{"1",
                    receipt ? "回执单直接入库" : "订单直接入库",
                    "",
                    "",
                    {},
                    false,
                    {},
                    {},
                    {"btnOK", "btnTax", "btnLoc", "StringGrid1"},
                    {}},
                   {"", "", "", "", {}, false, {}, {}, {}, {}}};
    } else {
        c.faces = {{"E",
                    receipt ? "修改回执单" : "修改订单",
                    "",
                    "",
                    {},
                    true,
                    {"btnInsert", "btnDelete"},
                    {},
                    {"btnOK", "btnTax", "btnLoc", "btnInsert", "btnDelete"},
                    {}},
                   {"",
                    receipt ? "浏览回执单" : "浏览订单",
                    "",
                    "",
                    {},
                    false,
                    {},
                    {"btnCancel", "btnOK", "btnHelp", "btnLoc"},
                    {"StringGrid1"},
                    {"eRemark"}}};
    }
    c.header = {{"Deliver_Date", "eDeliver_Date", F::Date},
                {"Deliver_Addr", "eDeliver_Addr"},
                {prefix + "_Date", "e" + prefix + "_Date", F::Date},
                {"Self_No", "eSelf_No"},
                {prefix + "_No", "e" + prefix + "_No"},
                {prefix + "_State", "e" + prefix + "_State"},
                {"SupplierCom_ID", "eSupplierCom_ID"},
                {"Handle_Man", "eHandle_Man"},
                {"Remark", "eRemark"}};
    c.lines = receiptLines(forStockIn);
    c.more = {{"pOprHint", Kind::Panel},
              {"mSupplier_Com", Kind::Edit},
              {"eTax_Rate", Kind::Edit},
              {"btnOK", Kind::Button}};
    c.moreColumns = {"colUnit_Price", "colIn_Amt", "colLowestIn_Price"};
    if (!forStockIn) {
        c.moreColumns << "colBar_No";
        if (receipt)
            c.more << Named{"ePaper_No", Kind::Edit} << Named{"pPaper", Kind::Panel}
                   << Named{"pPaperAudit", Kind::Panel};
        else
            c.moreColumns << "colStock_Num";
    } else {
        c.moreColumns << "colThis_Num"
                      << "colBatch_No"
                      << "colCreate_Date"
                      << "colValid_Date";
        if (!receipt)
            c.moreColumns << "colBar_No";
    }
    return c;
}

Contract stockOutBill() {
    Contract c;
    c.opener = "OpenStockOutBill";
    c.formClass = "TOutMemo_F";
    c.numberColumn = "OutBase_No";
    c.numberControl = "eOutBase_No";
    c.hidden = {"NLoadFromIn", "btnCarFixQry", "cbFix",  "btnAdd",       "btnInsert",
                "btnDelete",   "btnBill",      "btnQry", "btnLoadRecHis"};
    c.enabled = {"btnPrintOut", "btnQuickPrint", "btnPrintBan", "btnPrnPos"};
    c.currentColumn = "colOrder_ID";
    const QStringList editEnabled = {"btnOK",     "btnAgio",   "btnLoc",    "btnHisPrice",
                                     "btnSetTax", "btnInsert", "btnDelete", "ePaper_No"};
    c.faces = {
        {"E",
         "修改",
         "oBillType_Name",
         "",
         {},
         true,
         {"btnInsert", "btnDelete"},
         {},
         editEnabled,
         {"eAudit_State"}},
        {"Q",
         "收欠款...",
         "",
         "",
         'E',
         true,
         {"btnInsert", "btnDelete"},
         {},
         editEnabled,
         {"eAudit_State", "eClient_ID2", "mClient_Name", "eLeaguer_Card", "eCo_Seller", "eClientType_ID",
          "eOut_Date"}},
        {"V",
         "审核",
         "oBillType_Name",
         "",
         {},
         false,
         {},
         {"btnLoc", "NPosition", "NHelp", "NSplitNum"},
         {"btnOK", "StringGrid1", "eOutRemark", "eAudit_State"},
         {"cbOtherAmtMode"}},
        {"F",
         "修改",
         "oBillType_Name",
         " 特殊项(付款方式、出库日期...)",
         'E',
         false,
         {"btnCancel", "btnOK"},
         {"NHelp", "btnAgio", "NSplitNum", "NZero"},
         {"StringGrid1", "btnOK", "eCo_Seller", "eTrafficMode_ID", "eAmtMode_ID", "eOut_Date", "eInvoice_No",
          "eOutRemark", "eAmt", "eChange", "btnSetTax"},
         {"eLeaguer_Card"}},
        {"",
         "浏览",
         "oBillType_Name",
         "",
         {},
         false,
         {},
         {"btnCancel", "btnOK", "NHelp", "btnAgio", "btnLoc", "NPosition", "NSplitNum", "btnHisPrice"},
         {"StringGrid1"},
         {"eLeaguer_Card", "eOutRemark", "cbOtherAmtMode"}},
    };
    c.header = {{"PerOut_Date", "eOut_Date", F::Date},
                {"OutBase_No", "eOutBase_No", F::Trimmed},
                {"Invoice_No", "eInvoice_No"},
                {"Out_Name", "eOut_Name"},
                {"Chk_Man", "eChk_Man"},
                {"Keep_Man", "eKeep_Man"},
                {"Acc_Man", "eAcc_Man"},
                {"Check_Man", "eCheck_Man2"},
                {"OutRemark", "eOutRemark"},
                {"Co_Seller", "eCo_Seller"},
                {"MediFlow_Code", "eMediFlow_Code"},
                {"Receive_Man", "eReceive_Man"}};
    c.lines = textLines(goodsText + QStringList{"Row_Remark", "OBat_No", "OStorePos_ID", "StorePos_Name"}) +
              QList<LineField>{{"Protect_Month", "colProtect_Month", F::TaxRate},
                               {"Score_Amt", "colScore_Amt", F::Amount},
                               {"Batch_No", "colBatch_No", F::Text},
                               {"Create_Date", "colCreate_Date", F::Text},
                               {"PerOut_Num", "colPerOut_Num", F::Quantity},
                               {"Lowest_Amt", "colLowest_Amt", F::Amount},
                               {"RefPrice", "colRefPrice", F::Amount},
                               {"Retail_Price", "colRetail_Price", F::Amount},
                               {"Out_Agio", "colOut_Agio", F::Quantity},
                               {"Out_Tax", "colOut_Tax", F::Quantity},
                               {"Out_UnitPrice", "colOut_UnitPrice", F::Amount},
                               {"outList_No", "colOutList_No", F::Text},
                               {"OutInWare_No", "colOutInWare_No", F::Text},
                               {"Order_ID", "colOrder_ID", F::Text}};
    c.more = {{"lPaper_No", Kind::Label},
              {"ePaper_No", Kind::Edit},
              {"pPactHold", Kind::Panel},
              {"pPactAudit", Kind::Panel},
              {"lAudit_Man", Kind::Label},
              {"eAudit_Man", Kind::LookupEdit},
              {"lAudit_Date", Kind::Label},
              {"eAudit_Date", Kind::LookupEdit},
              {"eAudit_State", Kind::Combo},
              {"lRetireHint", Kind::Label},
              {"pOprHint", Kind::Panel},
              {"pCar", Kind::Panel},
              {"eCar_Type", Kind::Edit},
              {"eCar_No", Kind::Edit},
              {"eCar_KM", Kind::Edit},
              {"eFix_No", Kind::Edit},
              {"eDrawMate_Man", Kind::Edit},
              {"eTotalOut_Agio", Kind::Edit},
              {"eOut_Tax", Kind::Edit},
              {"cbCacuAgio", Kind::Check},
              {"eClientType_ID", Kind::Edit},
              {"eClientType_Name", Kind::Edit},
              {"eClient_ID2", Kind::Edit},
              {"eClient_Name", Kind::Edit},
              {"mClient_Name", Kind::Edit},
              {"eLeaguer_Card", Kind::Edit},
              {"eStorePos_ID", Kind::Edit},
              {"eStorePos_ID2", Kind::Edit},
              {"eStorePos_Name2", Kind::Edit},
              {"eAmtMode_ID", Kind::Edit},
              {"eoBizType_ID", Kind::Edit},
              {"eGet_Days", Kind::Edit},
              {"cbIS_Invoice", Kind::Check},
              {"eTrafficMode_ID", Kind::Edit},
              {"cbTraffic_ToAmt", Kind::Check},
              {"eTraffic_Fee", Kind::Edit},
              {"eClient_Prize", Kind::Edit},
              {"gbScore", Kind::Panel},
              {"lLeaguer_Card", Kind::Label},
              {"lBeginBalance", Kind::Label},
              {"eBeginBalance", Kind::Edit},
              {"lEndBalance", Kind::Label},
              {"eEndBalance", Kind::Edit},
              {"eIndividual_Integral", Kind::Edit},
              {"eProduct_AddCent", Kind::Edit},
              {"eEnlist_AddCent", Kind::Edit},
              {"eHalve_Enjoyment", Kind::Edit},
              {"eOther_AddCent", Kind::Edit},
              {"eIntegral_Consume", Kind::Edit},
              {"eBalance_Integral", Kind::Edit},
              {"eOReal_Amt", Kind::Edit},
              {"pBottom", Kind::Panel},
              {"NInvoiceNum", Kind::MenuItem},
              {"NInsert", Kind::MenuItem},
              {"NDelete", Kind::MenuItem},
              {"cbOtherAmtMode", Kind::Check},
              {"StringGridAmtMode", Kind::Grid},
              {"eAmt", Kind::Edit},
              {"eChange", Kind::Edit}};
    c.moreColumns = {"colBar_No",        "colStock_Num",        "colHeld_Num",  "colCost_Price", "colProfit",
                     "colOldPerOut_Num", "colOldOut_UnitPrice", "colLastPrice", "colOut_Amt"};
    return c;
}

QList<Contract> allContracts() {
    return {stockInBill(),
            paperDocument("OpenSupplierReceipt", "TReceipt_F", "Receipt", false),
            paperDocument("OpenSupplierReceiptForStockIn", "TReceipt_F", "Receipt", true),
            paperDocument("OpenPurchaseOrder", "TInDent_F", "InDent", false),
            paperDocument("OpenPurchaseOrderForStockIn", "TInDent_F", "InDent", true),
            stockOutBill()};
}

} // namespace

// The further payment modes' grid of the outbound bill and its columns.
const QStringList amtModeColumns = {"colAmtMode_ID", "colAmtMode_Name", "colReal_Amt", "colRemark"};

const QList<Contract>& contracts() {
    static const QList<Contract> all = allContracts();
    return all;
}

const Contract& contractOf(const QString& opener) {
    for (const Contract& contract : contracts())
        if (contract.opener == opener)
            return contract;
    qFatal("no opener table for %s", qPrintable(opener));
}

const Face& faceOf(const Contract& contract, QChar mode) {
    for (const Face& face : contract.faces)
        if (!face.modes.isEmpty() && face.modes.contains(mode))
            return face;
    for (const Face& face : contract.faces)
        if (face.modes.isEmpty())
            return face;
    static const Face none;
    return none;
}

Kind kindByPrefix(const QString& name) {
    if (name.startsWith("btn"))
        return Kind::Button;
    if (name.startsWith("cb"))
        return Kind::Check;
    if (name.startsWith("StringGrid"))
        return Kind::Grid;
    if (name.startsWith("dxTreeList"))
        return Kind::Tree;
    if (name.startsWith("gb") || name.startsWith("p"))
        return Kind::Panel;
    if (name.startsWith("N"))
        return Kind::MenuItem;
    if (name.startsWith("l"))
        return Kind::Label;
    return Kind::Edit;
}

QList<FormName> contractNames(const QString& formClass) {
    QList<FormName> names;
    QHash<QString, int> seen;
    auto add = [&](const QString& name, Kind kind, const QString& grid, bool overrides) {
        const QString key = grid + "/" + name;
        if (const auto it = seen.constFind(key); it != seen.constEnd()) {
            if (overrides)
                names[*it].kind = kind;
            return;
        }
        seen.insert(key, int(names.size()));
        names.append({name, kind, grid});
    };
    for (const Contract& c : contracts()) {
        if (c.formClass != formClass)
            continue;
        add(c.numberControl, Kind::Edit, {}, false);
        const auto addAll = [&](const QStringList& list) {
            for (const QString& name : list)
                add(name, kindByPrefix(name), {}, false);
        };
        addAll(c.hidden);
        addAll(c.shown);
        addAll(c.enabled);
        for (const Face& face : c.faces) {
            addAll(face.shown);
            addAll(face.hidden);
            addAll(face.enabled);
            addAll(face.disabled);
        }
        for (const HeaderField& field : c.header)
            add(field.control,
                field.format == F::Date        ? Kind::Date
                : field.format == F::ComboItem ? Kind::Combo
                : field.format == F::Ticked    ? Kind::Check
                                               : kindByPrefix(field.control),
                {}, true);
        for (const Named& named : c.more)
            add(named.name, named.kind, {}, true);
        add(c.grid, Kind::Grid, {}, false);
        if (!c.currentColumn.isEmpty())
            add(c.currentColumn, Kind::Grid, c.grid, false);
        for (const LineField& line : c.lines)
            add(line.gridColumn, Kind::Grid, c.grid, false);
        for (const QString& column : c.moreColumns)
            add(column, Kind::Grid, c.grid, false);
        if (c.opener == "OpenStockOutBill")
            for (const QString& column : amtModeColumns)
                add(column, Kind::Grid, "StringGridAmtMode", false);
    }
    return names;
}

} // namespace opener
