/*
 * Reads and writes the users' print templates as an 88-byte header followed by the report engine's
 * layout, decides what a header lets a user do, and replaces files in one step. Each text field of
 * the header is one length byte followed by a fixed room of GBK bytes. The writer and the reader
 * share the same offsets and room sizes, so a text read back is cut exactly as storedHeaderBytes
 * cuts it. readTemplate reads the layout before the header, so a file too short for the header is
 * refused before the header is taken.
 */
#include "printing/designer/SMReport/TemplateFile.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/text/Gbk.h"

#include <QSaveFile>

namespace printing {

namespace {

// Where each field of the header starts; a text field is its length byte
// followed by room for its bytes.
constexpr int headerDescriptionAt = 22;
// Each field starts right after the previous one's room: the description's length byte is at 22
// and its text at 23–42, the creator uses 43–53, the name 54–74 and the date 75–85. The flags are
// at 86 and 87, which makes 88 bytes. Bytes 0–21 are never written and stay zero.
constexpr int headerCreatorAt = 43;
constexpr int headerNameAt = 54;
constexpr int headerDateAt = 75;
constexpr int headerPublicAt = 86;
constexpr int headerReadOnlyAt = 87;

void putHeaderText(QByteArray& header, int at, const QString& text, int room) {
    const QByteArray bytes = text::toGbk(text::gbkLeft(text, room));
    // The room is at most 20, so the length always fits the single byte.
    header[at] = char(bytes.size());
    // The replaced span is as long as the inserted bytes, so the header keeps its 88 bytes. For
    // example, a 3-character Chinese creator becomes 6 GBK bytes: byte 43 holds 6 and bytes 44–49
    // hold the text.
    header.replace(at + 1, bytes.size(), bytes);
}

// A length byte larger than the room (a damaged or foreign header) reads as
// far as the room goes.
QString takeHeaderText(const QByteArray& header, int at, int room) {
    // The byte is read as unsigned, so a stored 200 counts as 200 rather than a negative number.
    // Capped by a room of 10, it reads 10 bytes.
    const int length = std::min(int(quint8(header.at(at))), room);
    return text::fromGbk(header.mid(at + 1, length));
}

// The stored bytes a text becomes: what the comparisons of names look at.
QByteArray storedHeaderBytes(const QString& text, int room) {
    return text::toGbk(text::gbkLeft(text, room));
}

} // namespace

QByteArray writeTemplateHeader(const TemplateHeader& header) {
    // The array starts zero-filled, so the reserved bytes and the unused tail of every field are
    // zeros.
    QByteArray bytes(templateHeaderBytes, '\0');
    putHeaderText(bytes, headerDescriptionAt, header.description, templateDescriptionBytes);
    putHeaderText(bytes, headerCreatorAt, header.creator, templateCreatorBytes);
    putHeaderText(bytes, headerNameAt, header.name, templateNameBytes);
    putHeaderText(bytes, headerDateAt, header.date, templateDateBytes);
    // The flag values are stored exactly as given, so any quint8 survives a round trip.
    bytes[headerPublicAt] = char(header.publicFlag);
    bytes[headerReadOnlyAt] = char(header.readOnlyFlag);
    return bytes;
}

std::optional<TemplateHeader> readTemplateHeader(const QByteArray& bytes) {
    if (bytes.size() < templateHeaderBytes)
        return std::nullopt;
    TemplateHeader header;
    header.description = takeHeaderText(bytes, headerDescriptionAt, templateDescriptionBytes);
    header.creator = takeHeaderText(bytes, headerCreatorAt, templateCreatorBytes);
    header.name = takeHeaderText(bytes, headerNameAt, templateNameBytes);
    header.date = takeHeaderText(bytes, headerDateAt, templateDateBytes);
    // The flags are taken as stored, including values other than 0 and 1; checkTemplateRights
    // decides what those mean.
    header.publicFlag = quint8(bytes.at(headerPublicAt));
    header.readOnlyFlag = quint8(bytes.at(headerReadOnlyAt));
    return header;
}

std::variant<rpt::Report, TemplateError> readTemplateLayout(const QByteArray& bytes) {
    if (bytes.size() < templateHeaderBytes)
        return TemplateError{TemplateError::Damaged, {}};
    // Everything after byte 88 is the layout.
    const QByteArray layout = bytes.mid(templateHeaderBytes);
    // The Windows program wrote its own binary form after the same header;
    // say so rather than what the JSON parser makes of it.
    if (layout.startsWith("TPF0"))
        return TemplateError{TemplateError::Layout,
                             QStringLiteral("the layout is in the binary form of another program, "
                                            "which this program does not read")};
    auto read = rpt::readLayout(layout);
    if (auto* error = std::get_if<rpt::LayoutError>(&read))
        return TemplateError{TemplateError::Layout, error->message()};
    return std::move(std::get<rpt::Report>(read));
}

std::variant<Template, TemplateError> readTemplate(const QByteArray& bytes) {
    auto layout = readTemplateLayout(bytes);
    if (auto* error = std::get_if<TemplateError>(&layout))
        return *error;
    // readTemplateLayout has already refused anything shorter than the header, so
    // readTemplateHeader yields a value here.
    return Template{*readTemplateHeader(bytes), std::move(std::get<rpt::Report>(layout))};
}

QByteArray writeTemplate(const TemplateHeader& header, const rpt::Report& report) {
    return writeTemplateHeader(header) + rpt::writeLayout(report);
}

TemplateRefusal checkTemplateRights(const TemplateHeader& header, const QString& creator,
                                    const QString& templateName, TemplateUse use) {
    // Both names go through the same GBK cut. A long name that was stored cut to 20 bytes still
    // matches the full name asked for.
    if (storedHeaderBytes(header.name, templateNameBytes) !=
        storedHeaderBytes(templateName, templateNameBytes))
        return TemplateRefusal::WrongName;
    // Only a stored 0 makes a template private. Any other value, 2 for instance, skips the creator
    // comparison.
    if (header.publicFlag == 0 && storedHeaderBytes(header.creator, templateCreatorBytes) !=
                                      storedHeaderBytes(creator, templateCreatorBytes))
        return TemplateRefusal::NoReadRight;
    // Editing is refused only when both flags are exactly 1. A read-only flag on a private
    // template does not stop its creator from editing it.
    if (use == TemplateUse::Edit && header.publicFlag == 1 && header.readOnlyFlag == 1)
        return TemplateRefusal::NoEditRight;
    return TemplateRefusal::None;
}

QString refusalMessage(TemplateRefusal refusal) {
    switch (refusal) {
    case TemplateRefusal::None:
        break;
    case TemplateRefusal::WrongName:
        return QStringLiteral("报表模板选择错误!");
    case TemplateRefusal::NoReadRight:
        return QStringLiteral("您无权打开此报表模板!");
    case TemplateRefusal::NoEditRight:
        return QStringLiteral("您无权编辑此报表模板！");
    }
    return {};
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, const FileWriter& write) {
    QSaveFile file(path);
    // When the file cannot be opened nothing has been written, and the old file is untouched.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Without a custom writer, the write counts only when every byte went out.
    const bool written = write ? write(file, bytes) : file.write(bytes) == bytes.size();
    if (!written) {
        // This discards the file written beside the target, so the existing file stays as it was.
        file.cancelWriting();
        return false;
    }
    // Commit puts the new file in place of the old one. A failure here also answers false.
    return file.commit();
}

} // namespace printing
