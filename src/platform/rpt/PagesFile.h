#pragma once

#include "platform/rpt/Document.h"
#include "platform/rpt/LayoutError.h"

#include <QByteArray>

#include <memory>
#include <variant>

// Prepared pages as a UTF-8 JSON text: {"format": "zq-report-pages",
// "version": 1, …} with every page's display list, fonts and pictures stored
// once and referred to by number. The preview's report files are written in
// it. FORMATS.md describes it.
namespace rpt {

inline constexpr char pagesFormatName[] = "zq-report-pages";
inline constexpr int pagesVersion = 1;

// What the reader accepts at most: larger input is refused, not read.
inline constexpr qint64 maxPagesFileBytes = 512LL * 1024 * 1024;
inline constexpr int maxPages = 100000;
inline constexpr int maxEntriesPerPage = 100000;
inline constexpr int maxLinesPerRun = 10000;
inline constexpr int maxLineChars = 64 * 1024;
inline constexpr int maxPagesImages = 10000;
inline constexpr int maxPagesImageBytes = 16 * 1024 * 1024; // the PNG of one picture
inline constexpr int maxPagesImageSide = 20000;             // pixels
inline constexpr int maxPaperTenthMm = 1000000;             // 100 m of continuous paper
inline constexpr double maxCoordinate = 1e7;                // pixels, either way

// Never throws and never gives half a document: either all the pages or why
// they were refused.
std::variant<std::shared_ptr<const Document>, LayoutError> readPages(const QByteArray& bytes);
QByteArray writePages(const Document& document);

} // namespace rpt
