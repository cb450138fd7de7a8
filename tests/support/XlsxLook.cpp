/*
 * Opens a written workbook as a zip and parses its first worksheet and its style part with
 * pugixml. Each cellXfs entry becomes a Cell, kept in position order, and each cell of the sheet
 * records the index of its entry. Column widths and custom row heights are kept by number, and the
 * lookups answer from these maps.
 */
#include "support/XlsxLook.h"

#include "platform/office/ZipArchive.h"

#include <pugixml.hpp>

#include <cmath>

namespace {

bool load(pugi::xml_document& doc, const office::ZipArchive& zip, const QString& member) {
    const auto bytes = zip.read(member);
    // False when the member is missing or is not well-formed XML.
    return bytes && doc.load_buffer(bytes->constData(), size_t(bytes->size()));
}

int columnOf(const QString& reference) {
    int col = 0;
    for (QChar c : reference) {
        if (!c.isUpper())
            break;
        // Letters are read as a base-26 number with A as 1, so "B12" gives 2 and "AA3" gives 27;
        // the first character that is not a capital ends the letters.
        col = col * 26 + (c.unicode() - 'A' + 1);
    }
    return col;
}

} // namespace

XlsxLook::XlsxLook(const QString& fileName) {
    const office::ZipArchive zip(fileName);
    pugi::xml_document sheet;
    pugi::xml_document styles;
    if (!load(sheet, zip, "xl/worksheets/sheet1.xml") || !load(styles, zip, "xl/styles.xml"))
        return;
    const pugi::xml_node root = styles.child("styleSheet");
    QList<pugi::xml_node> fonts, borders;
    for (pugi::xml_node font : root.child("fonts").children("font"))
        fonts << font;
    for (pugi::xml_node border : root.child("borders").children("border"))
        borders << border;
    for (pugi::xml_node xf : root.child("cellXfs").children("xf")) {
        // An id past the end of the list yields an empty node, whose attributes then read as empty
        // text, zero or false.
        const pugi::xml_node font = fonts.value(xf.attribute("fontId").as_int());
        const pugi::xml_node border = borders.value(xf.attribute("borderId").as_int());
        const pugi::xml_node alignment = xf.child("alignment");
        Cell cell;
        cell.font = QString::fromUtf8(font.child("name").attribute("val").value());
        cell.size = font.child("sz").attribute("val").as_double();
        cell.bold = bool(font.child("b"));
        cell.align = alignment.attribute("horizontal").value();
        cell.valign = alignment.attribute("vertical").value();
        cell.wrap = alignment.attribute("wrapText").as_bool();
        cell.border = QString(border.child("left").attribute("style").value()) == "thin" &&
                      QString(border.child("right").attribute("style").value()) == "thin" &&
                      QString(border.child("top").attribute("style").value()) == "thin" &&
                      QString(border.child("bottom").attribute("style").value()) == "thin";
        // Appended in cellXfs order, so the s index of a cell finds its Cell at that position.
        styles_ << cell;
    }
    const pugi::xml_node worksheet = sheet.child("worksheet");
    for (pugi::xml_node col : worksheet.child("cols").children("col"))
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c)
            columnWidths_[c] = col.attribute("width").as_double();
    for (pugi::xml_node row : worksheet.child("sheetData").children("row")) {
        const int r = row.attribute("r").as_int();
        if (row.attribute("customHeight").as_bool())
            rowHeights_[r] = row.attribute("ht").as_double();
        for (pugi::xml_node c : row.children("c"))
            cellStyles_[{r, columnOf(c.attribute("r").value())}] = c.attribute("s").as_int();
    }
    valid_ = true;
}

double XlsxLook::columnWidth(int col) const {
    // A width w is stored as w plus 5 pixels of padding at 7 pixels a character.
    const double stored = columnWidths_.value(col);
    // For example, a stored 10.71 gives (74.97 - 5) / 7 = 9.9957, which rounds to two places as
    // 10.
    return stored == 0 ? 0 : std::round((stored * 7 - 5) / 7 * 100) / 100;
}

XlsxLook::Cell XlsxLook::cell(int row, int col) const {
    // A cell that is not in the sheet, or has no s attribute, takes style 0, the first cellXfs
    // entry; with no styles at all it gets a default Cell.
    return styles_.value(cellStyles_.value({row, col}));
}
