/*
 * Builds the opener tables: one Contract per opener, naming the entry form class it opens, the
 * column and control that carry the document number, the controls hidden or enabled on every
 * opening, one Face per group of edit modes, and how header columns map to controls and line
 * columns to grid columns. contracts() builds the list once and keeps it. contractOf finds an
 * opener's contract, and faceOf picks the face for an edit mode. contractNames flattens every
 * contract of one form class into a deduplicated list of component names, each with a kind and,
 * for grid columns, the grid that owns them.
 */
#include "documents/BillEntry/OpenerContract.h"

#include <QHash>

namespace opener {

namespace {

using F = Format;

// Text line fields whose grid column is the column name with "col" in front, so "Material_ID"
// reads into "colMaterial_ID"; the order of the given columns is kept.
QList<LineField> textLines(const QStringList& columns) {
    QList<LineField> lines;
    for (const QString& column : columns)
        lines.append({column, "col" + column, F::Text});
    return lines;
}

// The six goods columns that most line layouts start with, each read as text through textLines.
const QStringList goodsText = {"Material_ID",      "Material_Name", "MaterialUnit_Name",
                               "Material_Pattern", "Color_Name",    "Create_Addr"};

// The stock-in bill, opened on form class TInMemo_F and keyed by the InWare_No column, shown in
// eInWare_No.
Contract stockInBill() {
    Contract c;
    c.opener = "OpenStockInBill";
    c.formClass = "TInMemo_F";
    c.numberColumn = "InWare_No";
    c.numberControl = "eInWare_No";
    c.hidden = {"NIndent", "NReceipt", "btnAdd", "btnInsert", "btnDelete", "btnBill", "btnQry"};
    c.enabled = {"btnPrintIn", "btnQuickPrint", "ePaper_No"};
    // contractNames also records this name as a column of the contract's main grid; here it
    // matches the last line field, List_No.
    c.currentColumn = "colList_No";
    // The two special faces, F and C, hide the same four menu items.
    const QStringList specialHidden = {"NHelp", "NSplitNum", "NExcelIn", "NZero"};
    // Faces by mode: E modify, V audit, F an edit of special items, C the price adjustment. The
    // face with no modes catches every other mode in faceOf. F and C carry 'E' in the place where
    // modifyFace puts its editMode, and only E sets its sixth field true.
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
    // Header columns and the controls they fill. Entries given without a format take the
    // HeaderField default. The two Date entries are turned into Kind::Date by contractNames.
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
    // Thirteen text columns (the six goods columns plus seven more), then six formatted numeric
    // columns, then three text columns. The order follows the lists, so List_No comes last and
    // gives colList_No, the current column.
    c.lines = textLines(goodsText + QStringList{"Authorize_No", "Create_Date", "Face_Quali", "Chk_Conclu",
                                                "Row_Remark", "StorePos_Name", "StorePos_ID"}) +
              QList<LineField>{{"Tax_Rate", "colTax_Rate", F::TaxRate},
                               {"In_Num", "colIn_Num", F::Quantity},
                               {"First_Price", "colFirst_Price", F::Amount},
                               {"Unit_Price", "colUnit_Price", F::Amount},
                               {"Pre_RetailPrice", "colPre_RetailPrice", F::Amount},
                               {"Pre_JobPrice", "colPre_JobPrice", F::Amount}} +
              textLines({"Batch_No", "Valid_Date", "List_No"});
    // Components outside the header and lines, with their kinds stated. In contractNames these
    // override earlier kinds: eAudit_State, an Edit by prefix from the faces, becomes a Combo, and
    // eSupplier_Com becomes a LookupEdit.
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
    // Grid columns named for the form but not read as line fields.
    c.moreColumns = {"colBar_No",   "colOldIn_Num", "colOldIn_Price",
                     "colHave_Num", "colIn_Amt",    "colLowest_Price"};
    return c;
}

// The line layout of the receipt and the purchase order: nine text columns, then tax rate, two
// quantities, unit price and List_No.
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
    // Any prefix other than "Receipt" takes the purchase-order branches below.
    const bool receipt = prefix == "Receipt";
    c.hidden = {"btnAdd", "btnInsert", "btnDelete", "btnBill", "btnQry"};
    // Only the receipt hides btnGetInDent.
    if (receipt)
        c.hidden << "btnGetInDent";
    if (!receipt)
        (forStockIn ? c.hidden : c.enabled) << "btnPrint";
    c.currentColumn = "colList_No";
    // Opening for stock-in gives a face "1", matched by mode '1', plus a fallback face whose lists
    // are all empty. It also shows the this-time sum controls and cbAllIn.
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
        // Otherwise there is a modify face E with the row buttons shown and enabled, and a browse
        // face for every other mode.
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
    // The date, number and state columns take the prefix. For "InDent" they are InDent_Date,
    // InDent_No and InDent_State, filling eInDent_Date, eInDent_No and eInDent_State.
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
    // colUnit_Price repeats a line column; contractNames keeps a single entry for it.
    c.moreColumns = {"colUnit_Price", "colIn_Amt", "colLowestIn_Price"};
    // Traced through: the plain receipt adds colBar_No and the paper controls, and the plain
    // purchase order adds colBar_No and colStock_Num. For stock-in both add colThis_Num,
    // colBatch_No, colCreate_Date and colValid_Date, and the purchase order adds colBar_No as
    // well.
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

// The outbound bill, opened on TOutMemo_F and keyed by OutBase_No. Its header entry is read with
// the Trimmed format.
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
    // Shared by the E and Q faces, so both enable the same controls and differ only in what they
    // disable.
    const QStringList editEnabled = {"btnOK",     "btnAgio",   "btnLoc",    "btnHisPrice",
                                     "btnSetTax", "btnInsert", "btnDelete", "ePaper_No"};
    // Q carries 'E' in the editMode place and also disables the client, seller, client type and
    // date controls. V disables cbOtherAmtMode on top of its own lists. Modes with no face of
    // their own, such as 'A', fall to the browse face in faceOf.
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
    // Several columns fill a control of another name: PerOut_Date fills eOut_Date and Check_Man
    // fills eCheck_Man2.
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
    // Ten text columns, then fourteen typed ones ending in Order_ID, whose grid column colOrder_ID
    // is the current column. outList_No reads into colOutList_No, with a capital O, so that entry
    // is written out rather than built by textLines.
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
              {"cbFix", Kind::Combo},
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
    // A second grid with no line fields, only four column names. contractNames records them under
    // StringGridAmtMode, which the more list already names as a Grid.
    c.otherGrids = {
        {"StringGridAmtMode", {}, {"colAmtMode_ID", "colAmtMode_Name", "colReal_Amt", "colRemark"}}};
    // Columns of StringGrid1 that are named but not read as line fields.
    c.moreColumns = {"colBar_No",        "colStock_Num",        "colHeld_Num",  "colCost_Price", "colProfit",
                     "colOldPerOut_Num", "colOldOut_UnitPrice", "colLastPrice", "colOut_Amt"};
    return c;
}

// The browse face most documents share: the grid scrolls, nothing saves.
Face browseFace(const QString& caption, const QStringList& hidden, const QStringList& disabled = {},
                const QStringList& enabled = {"StringGrid1"}) {
    // The face with no modes, so faceOf uses it for any mode that no other face names. It hides
    // the listed controls, disables the given ones and enables StringGrid1 unless enabled says
    // otherwise. Its shown list is empty and its sixth field false.
    return {"", caption, "", "", {}, false, {}, hidden, enabled, disabled};
}

// A face for the characters in modes ("E" unless given). Its sixth field is true and editMode sits
// in the fifth, a null QChar unless given.
Face modifyFace(const QString& caption, const QStringList& enabled, bool rowButtons,
                const QStringList& disabled = {}, const QString& modes = "E", QChar editMode = {}) {
    QStringList on = enabled;
    QStringList shown;
    // Row buttons go into both lists. With rowButtons set, enabled {"btnOK","btnLoc"} becomes
    // btnOK, btnLoc, btnInsert, btnDelete, and shown holds btnInsert and btnDelete.
    if (rowButtons) {
        on << "btnInsert"
           << "btnDelete";
        shown << "btnInsert"
              << "btnDelete";
    }
    return {modes, caption, "", "", editMode, true, shown, {}, on, disabled};
}

// The stocktaking sheet on TChkIn_F, keyed by Chk_No in eChk_No.
Contract stockCheckBill() {
    Contract c;
    c.opener = "OpenStockCheckBill";
    c.formClass = "TChkIn_F";
    c.numberColumn = "Chk_No";
    c.numberControl = "eChk_No";
    // btnInsert and btnDelete are in this hidden list and also in the modify face's shown list,
    // which modifyFace fills because rowButtons is true.
    c.hidden = {"btnAdd",    "btnInsert",    "btnAddBat",      "btnDelete",       "btnQry",
                "btnAddBig", "btnAgentSale", "btnAutoEquaQry", "btnAutoInChkNum", "btnBill"};
    c.enabled = {"btnPrintChk"};
    c.currentColumn = "colList_No";
    c.faces = {modifyFace("修改盘点数据", {"btnOK", "btnAutoEqua", "btnLoc"}, true),
               browseFace("浏览盘点数据", {"btnCancel", "btnOK", "btnLoc", "btnHelp", "btnAutoEqua"})};
    c.header = {{"Chk_Date", "eChk_Date", F::Date},
                {"StorePos_ID", "eStorePos_ID", F::BlankZero},
                {"Chk_No", "eChk_No"},
                {"Chk_Man", "eChk_Man"},
                {"Remark", "eRemark"}};
    // Six goods text columns, five numeric ones, then Row_Remark and List_No.
    c.lines = textLines(goodsText) +
              QList<LineField>{{"Chk_Num", "colChk_Num", F::Quantity},
                               {"Remain_Num", "colRemain_Num", F::Quantity},
                               {"Cost_Price", "colCost_Price", F::Amount},
                               {"Retail_Price", "colRetail_Price", F::Amount},
                               {"Cost_Amt", "colCost_Amt", F::Amount}} +
              textLines({"Row_Remark", "List_No"});
    c.more = {{"lHisKC", Kind::Label}, {"pOprHint", Kind::Panel}};
    c.moreColumns = {"colBar_No", "colBatch_No", "colValid_Date"};
    return c;
}

// The drug maintenance record on TMediCare_F, keyed by Care_No in eCare_No.
Contract drugCareRecord() {
    Contract c;
    c.opener = "OpenDrugCareRecord";
    c.formClass = "TMediCare_F";
    c.numberColumn = "Care_No";
    c.numberControl = "eCare_No";
    c.hidden = {"btnAdd",    "eSelKind", "btnInsert", "btnAddBat",
                "btnDelete", "btnQry",   "btnAddBig", "btnLoadFromIn"};
    c.enabled = {"btnPrintChk"};
    // Spelled without an underscore to match the line field ListNo below, which textLines turns
    // into colListNo.
    c.currentColumn = "colListNo";
    c.faces = {modifyFace("修改养护记录", {"btnOK", "btnLoc"}, true),
               browseFace("浏览养护记录", {"btnCancel", "btnOK", "btnLoc", "btnHelp"})};
    c.header = {{"Care_Date", "eCare_Date", F::Date},
                {"StorePos_ID", "eStorePos_ID", F::BlankZero},
                {"Care_No", "eCare_No"}};
    c.lines =
        textLines({"Material_ID", "Material_Name", "MaterialUnit_Name", "Material_Pattern", "Create_Addr",
                   "Batch_No", "Valid_Date"}) +
        QList<LineField>{{"Care_Num", "colCare_Num", F::Quantity}} +
        textLines({"Face_Quali", "Other_Quali", "Do_Desc", "Care_Man", "Check_Man", "Row_Remark", "ListNo"});
    c.more = {{"eRemark", Kind::Edit}, {"pOprHint", Kind::Panel}};
    c.moreColumns = {"colBar_No", "colGen_Name"};
    return c;
}

// The monthly flow sheet on TMateFlow_F. Flow_Year is its number column, shown in eYear. It has no
// line fields and no current column, so besides the listed controls contractNames records only its
// main grid.
Contract goodsFlowBill() {
    Contract c;
    c.opener = "OpenGoodsFlowBill";
    c.formClass = "TMateFlow_F";
    c.numberColumn = "Flow_Year";
    c.numberControl = "eYear";
    c.hidden = {"btnAdd", "btnInsert", "btnDelete", "btnQry"};
    c.faces = {modifyFace("修改流向单", {"btnOK", "btnLoc"}, false),
               browseFace("浏览流向单", {"btnCancel", "btnOK", "btnLoc", "btnHelp"})};
    // The year and month controls that the MateFlowPort loader reads.
    c.header = {{"Flow_Year", "eYear"}, {"Flow_Month", "eMonth"}};
    c.more = {{"pOprHint", Kind::Panel}};
    return c;
}

// The client receipt ("Come") and the supplier payment ("Go").
Contract paymentEntry(bool client) {
    // One builder for the client receipt (TSupplyIn_F, number ComeNo) and the supplier payment
    // (TGoAmt_F, number GoNo). Every name that differs between them is picked by client.
    Contract c;
    c.opener = client ? "OpenClientPaymentEntry" : "OpenSupplierPaymentEntry";
    c.formClass = client ? "TSupplyIn_F" : "TGoAmt_F";
    c.numberColumn = client ? "ComeNo" : "GoNo";
    // Only these two contracts clear setOpened; every other builder leaves it at its default.
    c.setOpened = false;
    c.hidden = {"btnAdd", client ? "btnComeQry" : "btnGoQry", "btnOther", "btnBill", "btnQry"};
    c.faces = {modifyFace(client ? "修改来款录入明细" : "修改付款录入明细", {"btnOK"}, false),
               browseFace(client ? "浏览来款录入明细" : "浏览付款录入明细", {"btnCancel", "btnOK"})};
    // No numberControl is set, so contractNames adds no number control. For both, the amount goes
    // to eThisSum with the AmountGrouped format.
    c.header = {{client ? "Come_Date" : "Go_Date", client ? "eCome_Date" : "eGo_Date", F::Date},
                {client ? "Come_Amt" : "Go_Amt", "eThisSum", F::AmountGrouped},
                {"CheQue_No", "eCheQue_No"},
                {"Invoice_No", "eInvoice_No"},
                {client ? "Client_ID" : "SupplierCom_ID", client ? "eClient_ID2" : "eSupplierCom_ID"},
                {"Remark", "eRemark"}};
    // The line columns differ between the two, eleven for the client and ten for the supplier, all
    // read as text.
    c.lines = client ? textLines({"GetOrder_ID", "OutListNo", "sGet_Date", "sGet_Amt", "sReal_Amt", "Rid_Amt",
                                  "GetCheQue_No", "HandleMan", "GetRemark", "RidMark", "Cs_Seller"})
                     : textLines({"ListNo", "InListNo", "sPay_Date", "sPay_Amt", "pReal_Amt", "Rid_Amt2",
                                  "CheQue_No", "HandleMan", "SupRemark", "RidMark2"});
    // The tree's column names carry no "col" prefix. The client's tree has seven columns and the
    // supplier's five.
    QStringList tree = {"OutBase_No", "PerOut_Date", "Input_Man", "Owe_Amt", "Mark"};
    if (client)
        tree << "Co_Seller"
             << "Sale_InvoiceNo";
    // The tree is listed as a further grid with no line fields; kindByPrefix gives dxTreeList1
    // Kind::Tree in contractNames.
    c.otherGrids = {{"dxTreeList1", {}, tree}};
    c.more = {{"pOprHint", Kind::Panel},
              {"pOut", Kind::Panel},
              {"eHaveSum", Kind::Edit},
              {"eRemainSum", Kind::Edit}};
    return c;
}

// The repair settlement on TCarSettle_F. OutBase_No is its number column, but it has no number
// control, no current column and no line fields.
Contract repairSettlement() {
    Contract c;
    c.opener = "OpenRepairSettlement";
    c.formClass = "TCarSettle_F";
    c.numberColumn = "OutBase_No";
    c.hidden = {"btnAdd", "lCurState", "btnBill", "btnQry", "btnCarFixQry", "btnOut", "cbFix"};
    c.enabled = {"btnPrintBan", "btnQuickPrint"};
    // Two modify faces: E, and Q, which carries 'E' as its editMode. Both keep eFix_No disabled.
    // The browse face enables both grids.
    c.faces = {modifyFace("修改结算单", {"btnOK"}, false, {"eFix_No"}),
               modifyFace("收欠款...", {"btnOK"}, false, {"eFix_No"}, "Q", 'E'),
               browseFace("浏览结算单", {"btnCancel", "btnOK"}, {}, {"StringGrid1", "StringGrid2"})};
    c.header = {{"Fix_No", "eFix_No"}};
    c.more = {{"pOprHint", Kind::Panel},
              {"btnInsert", Kind::Button},
              {"btnDelete", Kind::Button},
              {"eSettle_Date", Kind::Date}};
    return c;
}

// The quotation, the reservation slip and the sales contract.
Contract salesPaper(const QString& opener, const QString& formClass, const QString& prefix) {
    // One builder for the quotation (Price), the reservation slip (Hold) and the sales contract
    // (Pact). Any prefix other than Price or Hold is treated as the contract.
    Contract c;
    c.opener = opener;
    c.formClass = formClass;
    c.numberColumn = prefix + "_No";
    c.numberControl = "e" + prefix + "_No";
    c.hidden = {"btnAdd", "btnInsert", "btnDelete", "btnBill"};
    // Only the reservation slip leaves enabled empty.
    if (prefix != "Hold")
        c.enabled = {"btnOutPrice"};
    c.currentColumn = "colList_No";
    // The caption word, which the faces prefix with 修改 or 浏览.
    const QString word = prefix == "Price" ? "报价单" : prefix == "Hold" ? "预留单" : "合同";
    c.faces = {
        modifyFace("修改" + word, {"btnOK", "btnAgio", "btnLoc"}, true),
        browseFace("浏览" + word, {"btnCancel", "btnOK", "btnHelp", "btnAgio", "btnLoc"},
                   prefix == "Price" ? QStringList{"eLeaguer_Card", "eRemark"} : QStringList{"eRemark"})};
    c.header = {
        {prefix + "_Date", "e" + prefix + "_Date", F::Date}, {prefix + "_No", "e" + prefix + "_No"},
        {prefix + "_State", "e" + prefix + "_State"},        {"ClientType_ID", "eClientType_ID", F::Trimmed},
        {"Client_ID2", "eClient_ID2", F::Trimmed},           {"Remark", "eRemark"},
        {"oBizType_ID", "eoBizType_ID", F::BlankZero}};
    // The quantity column for each prefix: "Hold" gives Hold_Num, read into colHold_Num.
    const QString quantity = prefix == "Price" ? "Price_Num" : prefix == "Hold" ? "Hold_Num" : "Pact_Num";
    c.lines = textLines(goodsText + QStringList{"Row_Remark"}) +
              QList<LineField>{{quantity, "col" + quantity, F::Quantity},
                               {"Retail_Price", "colRetail_Price", F::Amount},
                               {"Out_Agio", "colOut_Agio", F::Quantity},
                               {"UnitPrice", "colUnitPrice", F::Amount},
                               {"List_No", "colList_No", F::Text}};
    c.more = {{"pOprHint", Kind::Panel}, {"mClient_Name", Kind::Edit}, {"eTotalOut_Agio", Kind::Edit}};
    c.moreColumns = {"colBar_No", "colStock_Num", "colAmt"};
    // Extra header and line fields for each prefix are appended after the shared ones, so the
    // shared columns keep their places.
    if (prefix == "Price") {
        c.header << HeaderField{"Price_Name", "ePrice_Name"};
    } else if (prefix == "Hold") {
        c.header << HeaderField{"StorePos_ID", "eStorePos_ID", F::Trimmed}
                 << HeaderField{"Duty_Name", "eDuty_Name"} << HeaderField{"Hold_Days", "eHold_Days"};
        c.lines << LineField{"OutH_Num", "colOutH_Num", F::Quantity};
    } else {
        c.header << HeaderField{"Pact_Addr", "ePact_Addr"} << HeaderField{"Pact_Name", "ePact_Name"}
                 << HeaderField{"SupplierCom_ID", "eSupplier_Com", F::Trimmed}
                 << HeaderField{"Duty_Name", "eDuty_Name"}
                 << HeaderField{"TrafficMode_ID", "eTrafficMode_ID", F::BlankZero}
                 << HeaderField{"TrafficMode_Name", "eTrafficMode_Name", F::Trimmed}
                 << HeaderField{"Traffic_Fee", "eTraffic_Fee", F::Amount};
        // Twelve clause columns, each read trimmed into a control named with "e" in front, such as
        // Quali_Term into eQuali_Term.
        for (const char* column :
             {"Quali_Term", "Deliver_Addr", "Traffic_Desc", "Bad_Cacu", "Pack_Recy", "Check_Doubt",
              "Bak_Serve", "Settle_Term", "Pact_Affix", "Fell_Duty", "Bother_Solve", "Other_Matter"})
            c.header << HeaderField{column, QString("e") + column, F::Trimmed};
        c.lines << LineField{"Deliver_Date", "colDeliver_Date", F::Date}
                << LineField{"Deliver_Num", "colDeliver_Num", F::Quantity}
                << LineField{"Odd_Num", "colOdd_Num", F::Quantity};
        c.more << Named{"mSupplier_Com", Kind::Edit};
    }
    return c;
}

// The repair order on TCarFix_F, with number column Fix_ID and no number control or current
// column.
Contract repairOrder() {
    Contract c;
    c.opener = "OpenRepairOrder";
    c.formClass = "TCarFix_F";
    c.numberColumn = "Fix_ID";
    c.hidden = {"btnAdd", "btnBill", "btnQry"};
    c.enabled = {"btnPrintFix", "btnQuickPrint"};
    // The browse face is written out in full because it enables nothing, whereas browseFace
    // enables StringGrid1 by default. It disables eRemark and cbIsCareWarn.
    c.faces = {
        modifyFace("修改报修单", {"btnOK", "btnInsert", "btnDelete"}, false),
        {"", "浏览报修单", "", "", {}, false, {}, {"btnCancel", "btnOK"}, {}, {"eRemark", "cbIsCareWarn"}}};
    // cbIsCareWarn uses the Ticked format, which contractNames maps to Kind::Check.
    c.header = {{"Fix_No", "eFix_No", F::Trimmed},           {"FixYear_No", "eFixYear_No", F::Trimmed},
                {"IsCareWarn", "cbIsCareWarn", F::Ticked},   {"Client_IDF", "eClient_ID", F::Trimmed},
                {"SendCar_Man", "eSendCar_Man", F::Trimmed}, {"CurState", "eCurState"},
                {"CarCom_Name", "eCarCom_Name", F::Trimmed}, {"CarCom_Abbr", "eCarCom_Abbr", F::Trimmed},
                {"GetCar_Date", "eGetCar_Date", F::Date},    {"Car_KM", "eCar_KM", F::Quantity},
                {"UpCar_Date", "eUpCar_Date", F::Date},      {"ClientType_Name", "eClientType_Name"},
                {"FixMode_Name", "eFixMode_Name"},           {"GoCar_Date", "eGoCar_Date", F::Date},
                {"Return_Date", "eReturn_Date", F::Date}};
    // Sixteen columns read as text into "e" plus the column name.
    for (const char* column :
         {"GetCar_Man", "Car_Type", "Car_No", "Tel", "Mobile", "Car_Color", "Post_Addr", "Recept_Man",
          "Check_Man", "Send_Man", "Work_Man", "Remark", "InnerFace", "Engine_No", "VIN_No", "Live_Oil"})
        c.header << HeaderField{column, QString("e") + column, F::Text};
    c.lines = textLines({"Material_ID", "Material_Name", "Work_Item", "Fix_Man"}) +
              QList<LineField>{{"Work_Fee", "colWork_Fee", F::Amount}} +
              textLines({"Remark", "IsConSign", "KeepFix_Period"});
    c.more = {{"pOprHint", Kind::Panel}, {"eClientType_ID", Kind::LookupEdit}, {"eFixMode_ID", Kind::Edit}};
    return c;
}

// The outpatient record on TRecRecipe_F with three grids: StringGrid1 for the main lines, and
// StringGrid2 and StringGrid3 listed in otherGrids.
Contract medicalRecipe() {
    Contract c;
    c.opener = "OpenMedicalRecipe";
    c.formClass = "TRecRecipe_F";
    c.numberColumn = "RecMedi_No";
    c.numberControl = "eRecMedi_No";
    c.hidden = {"btnAdd", "btnInsert", "btnDelete", "btnInsert2", "btnDelete2", "btnBill"};
    c.enabled = {"btnPrintOut", "btnQuickPrint", "btnDireOut"};
    c.currentColumn = "colList_No";
    // The second pair of row buttons is added here, since modifyFace adds only btnInsert and
    // btnDelete; the enabled list already holds btnInsert2 and btnDelete2.
    Face modify =
        modifyFace("修改病历处方", {"btnOK", "btnLoc", "btnLoc2", "btnInsert2", "btnDelete2"}, true);
    modify.shown << "btnInsert2"
                 << "btnDelete2";
    c.faces = {modify, browseFace("浏览病历处方", {"btnCancel", "btnOK", "btnLoc", "btnLoc2"},
                                  {"NSelByType", "NSelFW"}, {"StringGrid1", "StringGrid2"})};
    // The four ComboItem fields become Kind::Combo in contractNames.
    c.header = {{"See_Date", "eSee_Date", F::Date},
                {"RecMedi_No", "eRecMedi_No"},
                {"IsFirst", "eIsFirst", F::ComboItem},
                {"Sex", "eSex", F::ComboItem},
                {"Folk_Name", "eFolk_Name", F::ComboItem},
                {"Wed_State", "eWed_State", F::ComboItem},
                {"Age", "eAge", F::BlankZero},
                {"wRecipe_No", "ewRecipe_No"},
                {"wInit_Diag", "ewInit_Diag"},
                {"wDocSaid", "ewDocSaid"}};
    for (const char* column :
         {"Client_Name", "Client_Abbr",  "Work_Unit",  "Tel",       "Post_Addr", "PostNo",
          "IDcard",      "Main_Info",    "Now_His",    "Old_His",   "Drug_His",  "Person_His",
          "Wed_His",     "Month_His",    "Family_His", "Body_Chk",  "Assis_Chk", "Cure_View",
          "Doctor_Name", "Leaguer_Card", "Recipe_No",  "Init_Diag", "DocSaid",   "Fee_No"})
        c.header << HeaderField{column, QString("e") + column, F::Text};
    c.lines =
        textLines({"List_No", "Material_ID", "Material_Name", "Material_Pattern", "MaterialUnit_Name"}) +
        QList<LineField>{{"Do_Num", "colDo_Num", F::Quantity},
                         {"Usage", "colUsage", F::Text},
                         {"Unit_Price", "colUnit_Price", F::Amount},
                         {"Remark", "colRemark", F::Text}};
    c.moreColumns = {"colBar_No"};
    // Each of the two further grids names colBar_No. contractNames keys columns by grid, so each
    // grid keeps its own entry.
    c.otherGrids = {
        {"StringGrid2",
         textLines({"List_No", "Material_ID", "Material_Name", "Material_Pattern", "MaterialUnit_Name"}) +
             QList<LineField>{{"Do_Num", "colDo_Num", F::Quantity},
                              {"DoNum_Unit", "colDoNum_Unit", F::Text},
                              {"Usage", "colUsage", F::Text},
                              {"Remark", "colRemark", F::Text},
                              {"Sum_Num", "colSum_Num", F::Quantity},
                              {"Unit_Price", "colUnit_Price", F::Amount}},
         {"colBar_No"}},
        {"StringGrid3",
         textLines({"List_No", "Material_ID", "Material_Name"}) +
             QList<LineField>{{"Fee_Amt", "colFee_Amt", F::Amount}, {"Remark", "colRemark", F::Text}},
         {"colBar_No"}}};
    c.more = {{"pOprHint", Kind::Panel},     {"eClient_Name", Kind::LookupEdit}, {"eMetier_ID", Kind::Edit},
              {"eEduDegree_ID", Kind::Edit}, {"eCertifiType_ID", Kind::Edit},    {"eJi_Num", Kind::Edit}};
    return c;
}

// Seventeen contracts over fifteen form classes: TReceipt_F and TInDent_F each serve two openers,
// one plain and one for stock-in. contractNames walks the list in this order, so a name's first
// contract fixes its place in the list.
QList<Contract> allContracts() {
    return {stockInBill(),
            paperDocument("OpenSupplierReceipt", "TReceipt_F", "Receipt", false),
            paperDocument("OpenSupplierReceiptForStockIn", "TReceipt_F", "Receipt", true),
            paperDocument("OpenPurchaseOrder", "TInDent_F", "InDent", false),
            paperDocument("OpenPurchaseOrderForStockIn", "TInDent_F", "InDent", true),
            stockOutBill(),
            stockCheckBill(),
            drugCareRecord(),
            goodsFlowBill(),
            paymentEntry(true),
            paymentEntry(false),
            repairSettlement(),
            salesPaper("OpenQuotation", "TOutPrice_F", "Price"),
            repairOrder(),
            salesPaper("OpenHoldSlip", "TaHold_F", "Hold"),
            medicalRecipe(),
            salesPaper("OpenSalesContract", "TaPact_F", "Pact")};
}

} // namespace

// Built on the first call and kept for the program's life. A function-local static is initialised
// once, even if several threads make that first call together.
const QList<Contract>& contracts() {
    static const QList<Contract> all = allContracts();
    return all;
}

// A linear search by opener name; the first match is returned.
const Contract& contractOf(const QString& opener) {
    for (const Contract& contract : contracts())
        if (contract.opener == opener)
            return contract;
    // An opener missing from the tables ends the program with this message instead of returning.
    qFatal("no opener table for %s", qPrintable(opener));
}

// A face that lists modes wins over the fallback even when the fallback comes earlier.
const Face& faceOf(const Contract& contract, QChar mode) {
    // A modes string may hold several characters, and the first face containing the mode is used.
    // For example, 'Q' on the outbound bill picks the Q face, while 'A' matches no face here.
    for (const Face& face : contract.faces)
        if (!face.modes.isEmpty() && face.modes.contains(mode))
            return face;
    // Otherwise the first face with no modes is used, so 'A' on the outbound bill gets the browse
    // face.
    for (const Face& face : contract.faces)
        if (face.modes.isEmpty())
            return face;
    // One default-constructed face, shared by every call, for a contract that has neither kind of
    // face.
    static const Face none;
    return none;
}

// Guesses a component's kind from its name prefix. The tests run in this order: "btnOK" is a
// Button, "cbAllIn" a Check and "lPaper_No" a Label, and anything unmatched, such as "eRemark" or
// "mClient_Name", is an Edit.
Kind kindByPrefix(const QString& name) {
    if (name.startsWith("btn"))
        return Kind::Button;
    if (name.startsWith("cb"))
        return Kind::Check;
    if (name.startsWith("StringGrid"))
        return Kind::Grid;
    if (name.startsWith("dxTreeList"))
        return Kind::Tree;
    // Any name starting with a lower-case p counts as a panel, as pOprHint does.
    if (name.startsWith("gb") || name.startsWith("p"))
        return Kind::Panel;
    // The test is case-sensitive: "NHelp" is a menu item, while "lCurState" falls through to Label
    // below.
    if (name.startsWith("N"))
        return Kind::MenuItem;
    if (name.startsWith("l"))
        return Kind::Label;
    return Kind::Edit;
}

// Gathers names from every contract whose form class matches, so the two TReceipt_F contracts give
// one merged list. Entries appear in order of first appearance.
QList<FormName> contractNames(const QString& formClass) {
    QList<FormName> names;
    QHash<QString, int> seen;
    // Adds each key once. A later add with overrides set replaces only the kind of the existing
    // entry, never its place or its grid.
    auto add = [&](const QString& name, Kind kind, const QString& grid, bool overrides) {
        // Form components have an empty grid, so their key is "/" plus the name. Columns are keyed
        // under their grid, so colBar_No in StringGrid2 and in StringGrid3 stay separate.
        const QString key = grid + "/" + name;
        if (const auto it = seen.constFind(key); it != seen.constEnd()) {
            if (overrides)
                names[*it].kind = kind;
            return;
        }
        // Stores the entry's index so that a later override can reach it.
        seen.insert(key, int(names.size()));
        names.append({name, kind, grid});
    };
    for (const Contract& c : contracts()) {
        if (c.formClass != formClass)
            continue;
        // Contracts without a number control, such as the payment entries, add nothing here.
        if (!c.numberControl.isEmpty())
            add(c.numberControl, Kind::Edit, {}, false);
        const auto addAll = [&](const QStringList& list) {
            for (const QString& name : list)
                add(name, kindByPrefix(name), {}, false);
        };
        // The plain lists are added by prefix and never override. They come before the header and
        // more lists, which do override.
        addAll(c.hidden);
        addAll(c.shown);
        addAll(c.enabled);
        for (const Face& face : c.faces) {
            addAll(face.shown);
            addAll(face.hidden);
            addAll(face.enabled);
            addAll(face.disabled);
        }
        // A header control takes its kind from the format where the format names one, otherwise
        // from the prefix, and it overrides. Example: eIn_Date first arrives from the F face's
        // enabled list as an Edit and becomes a Date here.
        for (const HeaderField& field : c.header)
            add(field.control,
                field.format == F::Date        ? Kind::Date
                : field.format == F::ComboItem ? Kind::Combo
                : field.format == F::Ticked    ? Kind::Check
                                               : kindByPrefix(field.control),
                {}, true);
        // The more list overrides last: eAudit_State, an Edit by prefix from the faces, ends up as
        // a Combo.
        for (const Named& named : c.more)
            add(named.name, named.kind, {}, true);
        // The main grid's name is added even for contracts that list no line fields.
        add(c.grid, Kind::Grid, {}, false);
        // The current column is usually also a line column, so the line loop below finds its key
        // already taken.
        if (!c.currentColumn.isEmpty())
            add(c.currentColumn, Kind::Grid, c.grid, false);
        for (const LineField& line : c.lines)
            add(line.gridColumn, Kind::Grid, c.grid, false);
        for (const QString& column : c.moreColumns)
            add(column, Kind::Grid, c.grid, false);
        // For each further grid, the grid itself is added with its kind by prefix
        // (StringGridAmtMode a Grid, dxTreeList1 a Tree), then its columns keyed under it.
        for (const GridLines& other : c.otherGrids) {
            add(other.grid, kindByPrefix(other.grid), {}, false);
            for (const LineField& line : other.lines)
                add(line.gridColumn, Kind::Grid, other.grid, false);
            for (const QString& column : other.moreColumns)
                add(column, Kind::Grid, other.grid, false);
        }
    }
    return names;
}

} // namespace opener
