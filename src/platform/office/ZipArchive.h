#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace office {

// Read access to the members of a zip archive (the container of ".xlsx").
class ZipArchive {
  public:
    explicit ZipArchive(const QString& fileName);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    // The member's uncompressed bytes; nothing when it is missing or damaged.
    std::optional<QByteArray> read(const QString& member) const;

  private:
    void* handle_ = nullptr;
};

} // namespace office
