/*
 * Holds the seven outbound styles as one table, built on the first lookup and kept for the rest of
 * the program. Each builder function fills an OutStyle with the layout's name, its detail cells,
 * its font rules and its head items, all item names carrying the layout's suffix. withFooter then
 * adds the footer item names from that same suffix. Styles 22 and 23 come from one builder, with
 * font rules added for 22. outStyleOf searches the table by layout name and hands out a pointer
 * into it, which stays valid because the vector is a function-local static that nothing changes.
 */
#include "printing/layouts/Rpt_FH/OutStyleTable.h"

namespace outstyles {

namespace {

namespace fb = printing::layouts;

// The cells every style has, named with its suffix ("_25").
DetailCell cell(const char* item, const QString& suffix, const char* column, Cell kind) {
    // The item name is the base plus the suffix, and the column is taken as given:
    // cell("lBatch_No", "_25", "Batch_No", Cell::Stored) gives item lBatch_No_25 reading Batch_No.
    // The kinds that read no column are given an empty one.
    return {QLatin1String(item) + suffix, QLatin1String(column), kind};
}

// Style 21 is the only style whose code column goes through GoodsCode, so it alone follows
// PrnSelfDefNo; it is also the only one with a spec head.
OutStyle pickupNote() {
    const QString s = QStringLiteral("_21");
    OutStyle style;
    style.layout = QStringLiteral("QuickRepOut_21");
    style.cells = {cell("lMaterial_ID6", s, "", Cell::GoodsCode),
                   cell("lMaterial_Name6", s, "Material_Name", Cell::Stored),
                   cell("lAuthorize_No", s, "Authorize_No", Cell::Stored),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored)};
    // Each font rule names its item with the suffix written out, so a change to s above must be
    // matched in these names.
    style.fonts = {{QStringLiteral("lMaterial_Name6_21"), fb::FontRule::elseBand({{22, 10}})},
                   {QStringLiteral("lMaterial_Pattern_21"), fb::FontRule::elseBand({{13, 10}})},
                   {QStringLiteral("lCreate_Addr_21"), fb::FontRule::elseSize({{16, 7}}, 9)}};
    style.nameHead = QStringLiteral("QRLabel152_21");
    style.specHead = QStringLiteral("QRLabel153_21");
    return style;
}

// Styles 22 and 23 print the same columns; 23 wraps its texts instead of
// making them smaller.
OutStyle auditorNote(const QString& s) {
    OutStyle style;
    // Built from the suffix, so "_23" gives layout QuickRepOut_23 and name head QRLabel152_23; no
    // spec or code head is set.
    style.layout = QStringLiteral("QuickRepOut") + s;
    // The first column is the line's running number rather than a goods code.
    style.cells = {cell("lNo", s, "", Cell::RowNumber),
                   cell("lMaterial_Name", s, "Material_Name", Cell::Stored),
                   cell("lAuthorize_No", s, "Authorize_No", Cell::Stored),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored)};
    style.nameHead = QStringLiteral("QRLabel152") + s;
    return style;
}

OutStyle auditorSmallPrint() {
    OutStyle style = auditorNote(QStringLiteral("_22"));
    // "shorter than 14 bytes: 9, else 7" and so on.
    const auto under = [](int bytes) { return fb::FontRule::elseSize({{bytes - 1, 7}}, 9); };
    style.fonts = {{QStringLiteral("lMaterial_Name_22"), under(14)},
                   {QStringLiteral("lAuthorize_No_22"), under(14)},
                   {QStringLiteral("lMaterial_Pattern_22"), under(10)},
                   {QStringLiteral("lCreate_Addr_22"), under(14)}};
    return style;
}

OutStyle qualifiedNote() {
    const QString s = QStringLiteral("_24");
    OutStyle style;
    style.layout = QStringLiteral("QuickRepOut_24");
    // Styles 24 and 27 read Material_ID directly, trimmed, so they print it whatever PrnSelfDefNo
    // says.
    style.cells = {cell("lMaterial_ID", s, "Material_ID", Cell::Trimmed),
                   cell("lMaterial_Name", s, "Material_Name", Cell::Stored),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lHeGe", s, "", Cell::Qualified)};
    style.nameHead = QStringLiteral("QRLabel152_24");
    // With codeWord set, the code head reads goods word + "编号"; style 27 uses "编码" instead.
    style.codeHead = QStringLiteral("QRLabel36_24");
    style.codeWord = QStringLiteral("编号");
    return style;
}

// Style 25 starts with the warehouse number and has its own dosage column, ReagentType_Name.
OutStyle piecesNote() {
    const QString s = QStringLiteral("_25");
    OutStyle style;
    style.layout = QStringLiteral("QuickRepOut_25");
    style.cells = {cell("lWare_No", s, "Ware_No", Cell::Stored),
                   cell("lMaterial_Name", s, "Material_Name", Cell::Stored),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lReagentType_Name", s, "ReagentType_Name", Cell::Stored),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored),
                   cell("lAuthorize_No", s, "Authorize_No", Cell::Stored),
                   cell("lJian_Num", s, "", Cell::Pieces),
                   cell("lHeGe", s, "", Cell::Qualified)};
    style.nameHead = QStringLiteral("QRLabel152_25");
    // Names the footer item that receives the page's PageSumPieces subtotal; the lJian_Num_25 cell
    // prints each line's whole packs.
    style.pagePieces = QStringLiteral("lSumJianNum_25");
    return style;
}

OutStyle storeNote() {
    const QString s = QStringLiteral("_26");
    OutStyle style;
    style.layout = QStringLiteral("QuickRepOut_26");
    // Style 26 has no separate dosage cell: NameAndDosage puts ReagentType_Name after the name in
    // lMaterial_Name_26.
    style.cells = {cell("lRowNo", s, "", Cell::RowNumber),
                   cell("lMaterial_Name", s, "", Cell::NameAndDosage),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored),
                   cell("lAuthorize_No", s, "Authorize_No", Cell::Stored),
                   cell("lHeGe", s, "", Cell::Qualified),
                   cell("lWare_No", s, "Ware_No", Cell::Stored)};
    // This flag sends the style to the footer with capitals, where lSumAmtOut_26 takes the "￥："
    // text instead of a plain subtotal.
    style.pageAmountInCapitals = true;
    style.pageCapitals = QStringLiteral("lOutBigAmt_26");
    return style;
}

// Style 27 combines style 25's pieces and qualified cells with style 24's plain Material_ID and a
// code head.
OutStyle distributionNote() {
    const QString s = QStringLiteral("_27");
    OutStyle style;
    style.layout = QStringLiteral("QuickRepOut_27");
    style.cells = {cell("lMaterial_ID", s, "Material_ID", Cell::Trimmed),
                   cell("lMaterial_Name", s, "Material_Name", Cell::Stored),
                   cell("lMaterial_Pattern", s, "Material_Pattern", Cell::Stored),
                   cell("lCreate_Addr", s, "Create_Addr", Cell::Stored),
                   cell("lMaterialUnit_Name", s, "MaterialUnit_Name", Cell::Trimmed),
                   cell("lPerOut_Num", s, "PerOut_Num", Cell::Quantity),
                   cell("lOut_UnitPrice", s, "Out_UnitPrice", Cell::Money),
                   cell("lCurOut_Amt", s, "CurOut_Amt", Cell::Money),
                   cell("lBatch_No", s, "Batch_No", Cell::Stored),
                   cell("lValid_Date", s, "Valid_Date", Cell::Stored),
                   cell("lAuthorize_No", s, "Authorize_No", Cell::Stored),
                   cell("lJian_Num", s, "", Cell::Pieces),
                   cell("lHeGe", s, "", Cell::Qualified),
                   cell("lWare_No", s, "Ware_No", Cell::Stored)};
    style.codeHead = QStringLiteral("lMateID_27");
    style.codeWord = QStringLiteral("编码");
    // This is the only style with a title item; setHeads writes goods word + "配送出库单" into it.
    style.goodsTitle = QStringLiteral("lTitleOut_27");
    style.pagePieces = QStringLiteral("lSumJianNum_27");
    return style;
}

// The footer items every style but 26 names alike.
OutStyle withFooter(OutStyle style) {
    // The suffix is everything from the first underscore: for QuickRepOut_25, indexOf gives 11 and
    // the suffix is "_25", so the items are lSumNumOut_25, lSumAmtOut_25 and QRSysData2_25.
    const QString s = style.layout.mid(style.layout.indexOf(QLatin1Char('_')));
    // Style 26 prints its page amount with capitals and has no quantity subtotal, so its
    // pageQuantity stays empty.
    if (!style.pageAmountInCapitals)
        style.pageQuantity = QStringLiteral("lSumNumOut") + s;
    style.pageAmount = QStringLiteral("lSumAmtOut") + s;
    style.pageNumber = QStringLiteral("QRSysData2") + s;
    return style;
}

const std::vector<OutStyle>& outStyles() {
    // Each layout name appears once, so the order does not matter for lookup; every entry passes
    // through withFooter, so each style gets its footer names.
    static const std::vector<OutStyle> all = {
        withFooter(pickupNote()),
        withFooter(auditorSmallPrint()),
        withFooter(auditorNote(QStringLiteral("_23"))),
        withFooter(qualifiedNote()),
        withFooter(piecesNote()),
        withFooter(storeNote()),
        withFooter(distributionNote()),
    };
    return all;
}

} // namespace

// A linear search over the seven entries that compares the whole name; a name such as
// QuickRepOut_2 or QuickRepOut_28 matches nothing and gives null.
const OutStyle* outStyleOf(const QString& layout) {
    for (const OutStyle& style : outStyles())
        if (style.layout == layout)
            return &style;
    return nullptr;
}

} // namespace outstyles
