/*
 * Reads the first worksheet of an .xlsx workbook by parsing XML members out of its zip. readXlsx
 * first finds which member holds the first sheet and whether the 1904 date system is on. It then
 * loads the shared string table and, for each cell style index, which date parts its number format
 * shows. readCells walks the sheet's rows and cells, and cellText reads both tables of
 * XlsxWorkbook to turn each cell into text. A missing shared-string or styles member is tolerated;
 * a missing workbook, relationships or sheet member fails the read.
 */
#include "platform/office/XlsxReader.h"

#include "platform/office/CellText.h"
#include "platform/office/ZipArchive.h"

#include <QHash>
#include <QList>

#include <pugixml.hpp>

#include <cstring>

namespace office {

namespace {

// Some producers write the elements with a namespace prefix ("x:row"); the
// local name is what counts.
bool named(const pugi::xml_node& node, const char* localName) {
    // "x:row" compares as "row"; a name without a colon compares whole.
    const char* name = node.name();
    const char* colon = std::strchr(name, ':');
    return std::strcmp(colon ? colon + 1 : name, localName) == 0;
}

pugi::xml_node child(const pugi::xml_node& parent, const char* localName) {
    for (pugi::xml_node node : parent.children())
        if (named(node, localName))
            return node;
    // An empty node when nothing matches; pugixml gives empty results for lookups on it, so
    // callers chain child() calls without checks.
    return {};
}

template <typename Visit> void eachChild(const pugi::xml_node& parent, const char* localName, Visit visit) {
    for (pugi::xml_node node : parent.children())
        if (named(node, localName))
            visit(node);
}

QString utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The text of a shared or inline string: plain, or the runs of rich text,
// without the phonetic guides.
QString stringItem(const pugi::xml_node& item) {
    QString text;
    // Only direct t and r children count; a rich run adds only its first t.
    for (pugi::xml_node part : item.children()) {
        if (named(part, "t"))
            text += utf8(part.text().get());
        else if (named(part, "r"))
            text += utf8(child(part, "t").text().get());
    }
    return text;
}

// The date formats among the built-in number formats (the Chinese ones included).
DateParts builtInDateParts(int id) {
    // The numbers are built-in format ids; readDateStyles lets a custom numFmt with the same id
    // take precedence over this table.
    if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || id == 36 || (id >= 50 && id <= 54) || id == 57 ||
        id == 58)
        return DateParts::Date;
    if ((id >= 18 && id <= 21) || (id >= 32 && id <= 35) || (id >= 45 && id <= 47) || id == 55 || id == 56)
        return DateParts::Time;
    return id == 22 ? DateParts::DateAndTime : DateParts::None;
}

class Document {
  public:
    bool load(const ZipArchive& zip, const QString& member) {
        const auto bytes = zip.read(member);
        // Fails when the member is missing or damaged or its XML does not parse.
        return bytes && doc_.load_buffer(bytes->constData(), size_t(bytes->size()));
    }
    pugi::xml_node root() const { return doc_.document_element(); }

  private:
    pugi::xml_document doc_;
};

struct XlsxWorkbook {
    QString sheetMember;
    bool date1904 = false;
    QStringList strings;
    QList<DateParts> dateStyles; // by cell style index
};

// The prefix of the relationship id attribute varies, so any prefixed attribute whose local name
// is "id" counts; attributes without a prefix are skipped.
QString relationshipId(const pugi::xml_node& sheet) {
    for (pugi::xml_attribute attribute : sheet.attributes()) {
        const char* colon = std::strchr(attribute.name(), ':');
        if (colon && std::strcmp(colon + 1, "id") == 0)
            return utf8(attribute.value());
    }
    return {};
}

bool findFirstSheet(const ZipArchive& zip, XlsxWorkbook& book) {
    Document workbook;
    Document relations;
    if (!workbook.load(zip, "xl/workbook.xml") || !relations.load(zip, "xl/_rels/workbook.xml.rels"))
        return false;
    // Only "1" or "true" turns on the 1904 system; absence means 1900.
    const QString flag = utf8(child(workbook.root(), "workbookPr").attribute("date1904").value());
    book.date1904 = flag == "1" || flag == "true";
    const QString id = relationshipId(child(child(workbook.root(), "sheets"), "sheet"));
    eachChild(relations.root(), "Relationship", [&](const pugi::xml_node& relation) {
        if (utf8(relation.attribute("Id").value()) != id)
            return;
        const QString target = utf8(relation.attribute("Target").value());
        // A leading slash means a path from the archive root, otherwise it is relative to xl/:
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
        // "xl/worksheets/sheet1.xml".
        book.sheetMember = target.startsWith('/') ? target.mid(1) : "xl/" + target;
    });
    // The read fails unless some relationship matched the first sheet's id.
    return !book.sheetMember.isEmpty();
}

void readSharedStrings(const ZipArchive& zip, XlsxWorkbook& book) {
    Document shared;
    // Optional: without it every "s" cell reads as empty.
    if (shared.load(zip, "xl/sharedStrings.xml"))
        eachChild(shared.root(), "si", [&](const pugi::xml_node& item) { book.strings << stringItem(item); });
}

void readDateStyles(const ZipArchive& zip, XlsxWorkbook& book) {
    Document styles;
    if (!styles.load(zip, "xl/styles.xml"))
        return;
    QHash<int, DateParts> customFormats;
    eachChild(child(styles.root(), "numFmts"), "numFmt", [&](const pugi::xml_node& format) {
        customFormats[format.attribute("numFmtId").as_int()] =
            datePartsOfFormat(utf8(format.attribute("formatCode").value()));
    });
    eachChild(child(styles.root(), "cellXfs"), "xf", [&](const pugi::xml_node& xf) {
        const int id = xf.attribute("numFmtId").as_int();
        // The list position equals the xf's index in cellXfs, which is what a cell's s attribute
        // refers to.
        book.dateStyles << customFormats.value(id, builtInDateParts(id));
    });
}

// "AB12" gives column 28 and row 12.
bool parseReference(const char* reference, int& row, int& col) {
    int letters = 0;
    int column = 0;
    // Only uppercase letters count: for "AB12", A gives 1, then B gives 1*26+2 = 28.
    for (; reference[letters] >= 'A' && reference[letters] <= 'Z'; ++letters)
        column = column * 26 + (reference[letters] - 'A' + 1);
    bool ok = false;
    // The rest must be a whole number, so "AB", "ab12" or "12" alone fail and leave row and col
    // untouched.
    const int number = QByteArray(reference + letters).toInt(&ok);
    if (letters == 0 || !ok)
        return false;
    row = number;
    col = column;
    return true;
}

QString cellText(const pugi::xml_node& cell, const XlsxWorkbook& book) {
    const QString type = utf8(cell.attribute("t").value());
    const pugi::xml_node value = child(cell, "v");
    if (type == "inlineStr")
        return stringItem(child(cell, "is"));
    if (type == "s")
        return book.strings.value(value.text().as_int(-1));
    if (type == "b")
        return value.text().as_int() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    // Any other type's v text is taken as it stands.
    if (!type.isEmpty() && type != "n")
        return utf8(value.text().get()); // formula strings, errors, ISO dates
    // A numeric cell without a value, such as one that carries only a style, reads as empty.
    if (value.empty())
        return {};
    const double number = value.text().as_double();
    // A missing s gives style 0; an index beyond the table reads as no date.
    const DateParts parts = book.dateStyles.value(cell.attribute("s").as_int(), DateParts::None);
    return parts == DateParts::None ? generalNumberText(number)
                                    : dateSerialText(number, book.date1904, parts);
}

bool readCells(const ZipArchive& zip, const XlsxWorkbook& book, Sheet& sheet) {
    Document worksheet;
    if (!worksheet.load(zip, book.sheetMember))
        return false;
    int row = 0;
    eachChild(child(worksheet.root(), "sheetData"), "row", [&](const pugi::xml_node& rowNode) {
        // A row without r follows the previous one: after row 4 it is row 5.
        row = rowNode.attribute("r").as_int(row + 1);
        int col = 0;
        eachChild(rowNode, "c", [&](const pugi::xml_node& cell) {
            int cellRow = row;
            // On success parseReference sets col, so a cell without an address after "C5" goes to
            // column 4 of the current row.
            if (!parseReference(cell.attribute("r").value(), cellRow, col))
                ++col; // cells without an address follow one another
            sheet.setText(cellRow, col, cellText(cell, book));
        });
    });
    // A sheet without sheetData still succeeds, as an empty sheet.
    return true;
}

} // namespace

std::optional<Sheet> readXlsx(const QString& fileName, QString* error) {
    const ZipArchive zip(fileName);
    XlsxWorkbook book;
    // findFirstSheet must come first, since it sets sheetMember and date1904; the strings and
    // styles must be loaded before readCells turns cells into text.
    if (zip.isOpen() && findFirstSheet(zip, book)) {
        readSharedStrings(zip, book);
        readDateStyles(zip, book);
        Sheet sheet;
        if (readCells(zip, book, sheet))
            return sheet;
    }
    if (error)
        *error = QStringLiteral("not a readable .xlsx workbook");
    return std::nullopt;
}

} // namespace office
