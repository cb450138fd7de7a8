/*
 * Converts paper sizes from tenths of a millimetre to pixels at 96 per inch, joins a text run's
 * lines, compares images by content and builds Documents whose pages sit behind a shared pointer.
 * withConversion copies a Document, which shares the page list rather than copying it, then swaps
 * in the paper conversion that outputSizePixels and equality read.
 */
#include "platform/rpt/Document.h"

#include <QStringList>

namespace rpt {

namespace {
double tenthMmToPixels(double tenthMm) {
    return tenthMm * pixelsPerInch / 254.0;
}
} // namespace

QString TextRun::text() const {
    QStringList texts;
    for (const TextLine& line : lines)
        texts << line.text;
    return texts.join('\n');
}

bool ImageEntry::operator==(const ImageEntry& other) const {
    // Equal when both pointers are the same (both null included) or both point to images that
    // compare equal; one null and one set never match.
    const bool sameImage = image == other.image || (image && other.image && *image == *other.image);
    return sameImage && tag == other.tag && rect == other.rect && clip == other.clip;
}

const EntryTag& tagOf(const Entry& entry) {
    // Every Entry alternative has a tag member, so one generic lambda serves them all.
    return std::visit([](const auto& e) -> const EntryTag& { return e.tag; }, entry);
}

QSizeF PageFormat::sizePixels() const {
    const QSizeF upright(tenthMmToPixels(paperWidth), tenthMmToPixels(paperLength));
    // Landscape swaps the sides: upright 2100 × 2970 gives about 793.7 × 1122.5 pixels, laid as
    // 1122.5 × 793.7.
    return orientation == QPageLayout::Landscape ? upright.transposed() : upright;
}

Document::Document(QString title, std::vector<Page> pages)
    : title_(std::move(title)), pages_(std::make_shared<const std::vector<Page>>(std::move(pages))) {}

std::shared_ptr<const Document> Document::withConversion(PaperConversion conversion) const {
    auto converted = std::make_shared<Document>(*this);
    converted->conversion_ = std::move(conversion);
    return converted;
}

QSizeF Document::outputSizePixels(int pageNo) const {
    const PageFormat& format = page(pageNo).format;
    if (!conversion_.active())
        return format.sizePixels();
    // Only the paper dimensions change; the page's orientation and margins are kept, so a
    // landscape page converted to A4 still lies landscape.
    PageFormat converted = format;
    converted.paperWidth = conversion_.paperWidth;
    converted.paperLength = conversion_.paperLength;
    return converted.sizePixels();
}

bool Document::operator==(const Document& other) const {
    // Identical page pointers skip comparing the pages entry by entry.
    return title_ == other.title_ && conversion_ == other.conversion_ &&
           (pages_ == other.pages_ || *pages_ == *other.pages_);
}

} // namespace rpt
