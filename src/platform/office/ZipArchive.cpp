#include "platform/office/ZipArchive.h"

#include <QFile>

#include <minizip/unzip.h>

namespace office {

ZipArchive::ZipArchive(const QString& fileName)
    : handle_(unzOpen64(QFile::encodeName(fileName).constData())) {}

ZipArchive::~ZipArchive() {
    if (handle_)
        unzClose(handle_);
}

std::optional<QByteArray> ZipArchive::read(const QString& member) const {
    // Member names inside ".xlsx" are case-sensitive ASCII (case flag 1).
    if (!handle_ || unzLocateFile(handle_, member.toUtf8().constData(), 1) != UNZ_OK)
        return std::nullopt;
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(handle_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(handle_) != UNZ_OK)
        return std::nullopt;
    QByteArray bytes(qsizetype(info.uncompressed_size), Qt::Uninitialized);
    const int got = bytes.isEmpty() ? 0 : unzReadCurrentFile(handle_, bytes.data(), unsigned(bytes.size()));
    // Closing checks the member's CRC; a mismatch means damaged data.
    const int closed = unzCloseCurrentFile(handle_);
    if (got != bytes.size() || closed != UNZ_OK)
        return std::nullopt;
    return bytes;
}

} // namespace office
