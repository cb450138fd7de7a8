#pragma once

#include "platform/rpt/Report.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

class QFileDevice;

// The users' print templates (".er"): an 88-byte header that carries who made
// the template, its name and who may print or edit it, then the layout as the
// report engine's JSON. FORMATS.md of the report engine describes the bytes.
namespace printing {

inline constexpr int templateHeaderBytes = 88;

// The stored texts keep at most this many GBK bytes.
inline constexpr int templateDescriptionBytes = 20;
inline constexpr int templateCreatorBytes = 10;
inline constexpr int templateNameBytes = 20;
inline constexpr int templateDateBytes = 10;

struct TemplateHeader {
    QString description;
    QString creator;
    QString name;
    QString date; // "YYYY-MM-DD"
    // The flag bytes as stored: 1 public / 0 private, 1 read-only / 0
    // modifiable. Files written elsewhere may hold other values.
    quint8 publicFlag = 1;
    quint8 readOnlyFlag = 0;

    friend bool operator==(const TemplateHeader&, const TemplateHeader&) = default;
};

// The 88 header bytes. Each text is cut to its field on a character boundary;
// the reserved bytes and the bytes after each text are zeros.
QByteArray writeTemplateHeader(const TemplateHeader& header);
// The header of a file's bytes; empty when there are fewer than 88.
std::optional<TemplateHeader> readTemplateHeader(const QByteArray& bytes);

struct Template {
    TemplateHeader header;
    rpt::Report report;
};

// Why a file is not a template this program can load.
struct TemplateError {
    enum Kind {
        Damaged, // shorter than the header
        Layout,  // the layout part is not a layout of the report engine
    };
    Kind kind = Damaged;
    QString reason; // the layout reader's reason, for Layout
};

// The header and layout of a file's bytes, or why they are refused. Never
// throws and never gives half a template.
std::variant<Template, TemplateError> readTemplate(const QByteArray& bytes);
// The layout part after a header; the same refusals as readTemplate.
std::variant<rpt::Report, TemplateError> readTemplateLayout(const QByteArray& bytes);
QByteArray writeTemplate(const TemplateHeader& header, const rpt::Report& report);

// What an open is for: printing needs the read right, editing the edit right too.
enum class TemplateUse { Print, Edit };

enum class TemplateRefusal {
    None,
    WrongName,   // "报表模板选择错误!"
    NoReadRight, // "您无权打开此报表模板!"
    NoEditRight, // "您无权编辑此报表模板！"
};

// The rights a header gives a user, checked in this order: the template's name
// must be the one asked for; a private template opens only for its creator;
// a public read-only template cannot be edited, not even by its creator. The
// user's creator and name are cut as the header stores them before they are
// compared, so whoever wrote a private template can open it again.
TemplateRefusal checkTemplateRights(const TemplateHeader& header, const QString& creator,
                                    const QString& templateName, TemplateUse use);
// The message of a refusal; empty for None.
QString refusalMessage(TemplateRefusal refusal);

// Writes a file's new content without a moment in which it is half written:
// the bytes go to a file beside it, which then takes its place. `write` puts
// the bytes into the open file (the plain write when empty); when it or the
// replacing fails the old file stays as it was and the answer is false.
using FileWriter = std::function<bool(QFileDevice& file, const QByteArray& bytes)>;
bool writeFileWhole(const QString& path, const QByteArray& bytes, const FileWriter& write = {});

} // namespace printing
