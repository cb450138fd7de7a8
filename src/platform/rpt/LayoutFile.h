#pragma once

#include "platform/rpt/LayoutError.h"
#include "platform/rpt/Report.h"

#include <QByteArray>
#include <QString>

#include <variant>

// A report layout as a UTF-8 JSON text: {"format": "zq-report-layout",
// "version": 1, "report": {…}}, every property of every object written and
// required on reading, pictures as base64 PNG. FORMATS.md describes it.
namespace rpt {

inline constexpr char layoutFormatName[] = "zq-report-layout";
inline constexpr int layoutVersion = 1;

// What a reader accepts at most: larger input is refused, not read.
inline constexpr qint64 maxLayoutBytes = 64LL * 1024 * 1024;
inline constexpr int maxPictureBytes = 16 * 1024 * 1024; // the PNG of one picture
inline constexpr int maxPictureSide = 20000;             // pixels
inline constexpr int maxRichTextChars = 1024 * 1024;
inline constexpr int maxTextChars = 64 * 1024; // any other text
inline constexpr int maxItemsPerBand = 10000;

// Never throws and never gives half a report: either the whole layout or why
// it was refused.
std::variant<Report, LayoutError> readLayout(const QByteArray& bytes);
QByteArray writeLayout(const Report& report);

} // namespace rpt
