#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace sys {

// A sectioned settings file ("[Section]" lines, "key=value" lines) read and
// written the way the workstation files need it: section and key names match in
// any letter case, the order of lines and comments is kept, UTF-8 or GBK is
// read and UTF-8 is written. Values are taken verbatim apart from surrounding
// blanks, so "," ";" and non-ASCII text survive a round trip (QSettings does not).
class IniFile {
  public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }
    bool exists() const;

    // Reads the file; false (and an empty content) when it cannot be read.
    bool load();
    // Writes the content back; false when the file cannot be written, and then
    // the file on disk is left as it was.
    bool save() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString value(const QString& section, const QString& key, const QString& defaultValue) const;
    // Replaces the key's line in place, or adds the key at the end of its
    // section, or adds the section at the end of the file. Line breaks in the
    // value become blanks.
    void setValue(const QString& section, const QString& key, const QString& value);

  private:
    struct Range {
        qsizetype header = -1; // line of "[Section]", -1 when the section is missing
        qsizetype end = 0;     // one past the section's last line
    };
    Range sectionRange(const QString& section) const;
    qsizetype keyLine(const Range& range, const QString& key) const;

    QString path_;
    QStringList lines_;
};

} // namespace sys
