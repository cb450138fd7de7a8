/*
 * Builds a minimal BIFF8 .xls workbook in memory for reader tests. Each cell call encodes one cell
 * record at once and appends it to cells_, and text() also appends its value to strings_, the
 * shared string list. save() then assembles the globals substream (styles, sheet entry, shared
 * strings) and the worksheet substream. It wraps both as the Workbook stream of a compound
 * document with one FAT sector and one directory sector. Because save() reads cells_ and strings_
 * when it runs, cells added after a save only appear in a later save.
 */
#include "XlsFixture.h"

#include <QFile>
#include <QtEndian>

namespace {

// Record ids of BIFF8.
enum : quint16 {
    BOF = 0x0809,
    EOF_ = 0x000A,
    CODEPAGE = 0x0042,
    DATEMODE = 0x0022,
    XF = 0x00E0,
    BOUNDSHEET = 0x0085,
    SST = 0x00FC,
    DIMENSIONS = 0x0200,
    LABELSST = 0x00FD,
    LABEL = 0x0204,
    NUMBER = 0x0203,
    RK = 0x027E,
};

constexpr quint16 generalStyle = 15; // the first cell style after the 15 font styles
// The fifteen style records written first take indices 0 to 14, so the three cell records land at
// 15, 16 and 17, matching these constants.
constexpr quint16 dateStyle = 16;
constexpr quint16 dateTimeStyle = 17;
constexpr int sectorSize = 512;
constexpr quint32 endOfChain = 0xFFFFFFFE;
constexpr quint32 freeSector = 0xFFFFFFFF;
constexpr quint32 fatSector = 0xFFFFFFFD;
constexpr quint32 noStream = 0xFFFFFFFF;

template <typename T> void put(QByteArray& out, T value) {
    T little = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// Every record is a 16-bit id, a 16-bit body length, then the body; record(EOF_, {}) is four
// bytes.
QByteArray record(quint16 id, const QByteArray& body) {
    QByteArray out;
    put<quint16>(out, id);
    put<quint16>(out, quint16(body.size()));
    return out + body;
}

// A string with a 16-bit length, stored as UTF-16 (flag 1).
QByteArray unicodeString(const QString& text) {
    QByteArray out;
    // The length counts UTF-16 units: "药A" gives 2, followed by 4 bytes of characters.
    put<quint16>(out, quint16(text.size()));
    out.append(char(1));
    for (QChar c : text)
        put<quint16>(out, c.unicode());
    return out;
}

QByteArray cellHead(int row, int col, quint16 style) {
    QByteArray out;
    // Callers pass 1-based positions and the record stores 0-based ones, so text(1, 1) writes row
    // 0, column 0.
    put<quint16>(out, quint16(row - 1));
    put<quint16>(out, quint16(col - 1));
    put<quint16>(out, style);
    return out;
}

QByteArray bof(quint16 kind) {
    QByteArray body;
    put<quint16>(body, 0x0600); // BIFF8
    put<quint16>(body, kind);
    put<quint16>(body, 0x0DBB);
    put<quint16>(body, 0x07CC);
    put<quint32>(body, 0);
    put<quint32>(body, 0x06);
    return record(BOF, body);
}

QByteArray xf(quint16 numberFormat, bool cellStyle) {
    QByteArray body;
    put<quint16>(body, 0); // font
    put<quint16>(body, numberFormat);
    put<quint16>(body, cellStyle ? 0x0001 : 0xFFF5);
    body.append(QByteArray(14, '\0'));
    return record(XF, body);
}

// Header, one FAT sector, one directory sector, then the stream.
QByteArray compoundDocument(QByteArray stream) {
    // Streams under 4096 bytes would live in the mini stream; padding keeps
    // the fixture to one plain chain of sectors.
    const int streamSize = std::max<int>(int(stream.size()), 4096);
    // Example: a 1000-byte stream grows to 4096, already 8 whole sectors; a 5000-byte stream grows
    // to 5120, or 10 sectors.
    stream.append(QByteArray(streamSize - stream.size(), '\0'));
    stream.append(QByteArray((sectorSize - stream.size() % sectorSize) % sectorSize, '\0'));
    const int streamSectors = int(stream.size()) / sectorSize;

    QByteArray header;
    header.append(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    header.append(QByteArray(16, '\0'));
    for (quint16 v : {0x003E, 0x0003, 0xFFFE, 0x0009, 0x0006})
        put<quint16>(header, v);
    header.append(QByteArray(6, '\0'));
    for (quint32 v : {0u, 1u, 1u, 0u, 4096u, endOfChain, 0u, endOfChain, 0u})
        put<quint32>(header, v); // dir sectors, FAT sectors, first dir, -, cutoff, minifat, DIFAT
    put<quint32>(header, 0);     // the FAT is sector 0
    // The header fills one whole sector with unused DIFAT entries, so file sector 0, the FAT,
    // follows right after it.
    while (header.size() < sectorSize)
        put<quint32>(header, freeSector);

    QByteArray fat;
    // FAT entry 0 marks sector 0 as the FAT itself; entry 1 ends the directory's one-sector chain.
    put<quint32>(fat, fatSector);
    put<quint32>(fat, endOfChain);
    for (int i = 0; i < streamSectors; ++i)
        put<quint32>(fat, i + 1 < streamSectors ? quint32(i + 3) : endOfChain);
    while (fat.size() < sectorSize)
        put<quint32>(fat, freeSector);

    // Each entry is 128 bytes: 64 of UTF-16 name, a name length that counts the terminator (18 for
    // "Workbook"), type, colour, three links, padding, start sector, size and 4 zero bytes.
    auto entry = [](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray out;
        for (QChar c : name)
            put<quint16>(out, c.unicode());
        out.append(QByteArray(64 - out.size(), '\0'));
        put<quint16>(out, quint16((name.size() + 1) * 2));
        out.append(char(type));
        out.append(char(1)); // black
        put<quint32>(out, noStream);
        put<quint32>(out, noStream);
        put<quint32>(out, child);
        out.append(QByteArray(16 + 4 + 16, '\0')); // class id, state, times
        put<quint32>(out, start);
        put<quint32>(out, size);
        put<quint32>(out, 0);
        return out;
    };
    QByteArray directory =
        entry("Root Entry", 5, 1, endOfChain, 0) + entry("Workbook", 2, noStream, 2, quint32(streamSize));
    directory.append(QByteArray(sectorSize - directory.size(), '\0'));
    return header + fat + directory + stream;
}

} // namespace

void XlsFixture::add(int row, int col, const QByteArray& cellRecord) {
    cells_ += cellRecord;
    rows_ = std::max(rows_, row);
    cols_ = std::max(cols_, col);
}

void XlsFixture::text(int row, int col, const QString& value) {
    QByteArray body = cellHead(row, col, generalStyle);
    // The index is the list size before the append, so the first text gets 0; equal texts get
    // separate entries.
    put<quint32>(body, quint32(strings_.size()));
    strings_ << value;
    add(row, col, record(LABELSST, body));
}

void XlsFixture::inlineText(int row, int col, const QString& value) {
    add(row, col, record(LABEL, cellHead(row, col, generalStyle) + unicodeString(value)));
}

void XlsFixture::number(int row, int col, double value) {
    addNumber(row, col, generalStyle, value);
}

void XlsFixture::integer(int row, int col, int value) {
    QByteArray body = cellHead(row, col, generalStyle);
    put<quint32>(body, quint32(value) << 2 | 0x2); // an integer, not scaled by 100
    add(row, col, record(RK, body));
}

void XlsFixture::date(int row, int col, double serial) {
    addNumber(row, col, dateStyle, serial);
}

void XlsFixture::dateTime(int row, int col, double serial) {
    addNumber(row, col, dateTimeStyle, serial);
}

void XlsFixture::addNumber(int row, int col, quint16 style, double value) {
    QByteArray body = cellHead(row, col, style);
    put<double>(body, value);
    add(row, col, record(NUMBER, body));
}

QByteArray XlsFixture::globals(int sheetOffset) const {
    QByteArray out = bof(0x0005);
    QByteArray codepage;
    put<quint16>(codepage, 1200); // UTF-16
    out += record(CODEPAGE, codepage);
    out += record(DATEMODE, QByteArray(2, '\0'));
    for (int i = 0; i < 15; ++i)
        out += xf(0, false);
    out += xf(0, true);
    out += xf(14, true); // the built-in short date
    out += xf(22, true); // … with the time
    QByteArray sheet;
    // The offset locates the worksheet's BOF inside the Workbook stream, just past the globals.
    put<quint32>(sheet, quint32(sheetOffset));
    sheet.append(QByteArray(2, '\0')); // visible worksheet
    // 6 is the length of "Sheet1" and must change with the name.
    sheet.append(char(6));
    sheet.append(char(0)); // compressed: one byte per character
    sheet.append("Sheet1");
    out += record(BOUNDSHEET, sheet);
    QByteArray table;
    put<quint32>(table, quint32(strings_.size()));
    put<quint32>(table, quint32(strings_.size()));
    for (const QString& s : strings_)
        table += unicodeString(s);
    out += record(SST, table);
    return out + record(EOF_, {});
}

QByteArray XlsFixture::worksheet() const {
    QByteArray dimensions;
    put<quint32>(dimensions, 0);
    // rows_ and cols_ are 1-based maxima, which equal the 0-based bound one past the last row and
    // column: a last row of 5 is 0-based row 4, bound 5.
    put<quint32>(dimensions, quint32(rows_));
    put<quint16>(dimensions, 0);
    put<quint16>(dimensions, quint16(cols_));
    put<quint16>(dimensions, 0);
    return bof(0x0010) + record(DIMENSIONS, dimensions) + cells_ + record(EOF_, {});
}

bool XlsFixture::save(const QString& fileName) const {
    // The sheet's offset is written into the globals, whose size does not depend on it.
    const int globalsSize = int(globals(0).size());
    QFile file(fileName);
    // Success needs the open to succeed and write() to report more than zero bytes.
    return file.open(QIODevice::WriteOnly) &&
           file.write(compoundDocument(globals(globalsSize) + worksheet())) > 0;
}
