/*
 * Builds prepared pages by hand, without a layout run. Small helpers make entry tags, fonts and
 * laid-out text runs. billPage places every entry of one bill page at fixed pixel positions, and
 * billDocument joins two such pages that share one logo image. Text runs go through
 * rpt::layoutText, so their lines and widths are the ones the output code measures. Page 2 differs
 * from page 1 only in the page-number text and the detail names.
 */
#pragma once

#include "platform/rpt/Document.h"
#include "platform/rpt/TextLayout.h"

#include <QImage>
#include <QPainter>

#include <memory>

// Hand-built prepared pages for the output and file tests: a bill-like page
// with a title, a ruled header, wrapped Chinese text, a rotated caption, a
// shape or two and a shared picture.
namespace pagesfixture {

// The tag fields, in order, are band kind, band name, the band's ordinal among the bands printed
// on the page, and item name. bandTexts and itemText group and search by these.
inline rpt::EntryTag tag(const char* kind, const char* band, int ordinal, const char* item) {
    return {QString::fromUtf8(kind), QString::fromUtf8(band), ordinal, QString::fromUtf8(item)};
}

inline rpt::TextRun text(const rpt::EntryTag& entryTag, const rpt::PageFont& font, const QRectF& box,
                         const QString& caption, rpt::HAlign alignment = rpt::HAlign::Left,
                         bool wordWrap = false) {
    // layoutText fills the run's lines from the font, box, alignment and wrap setting. The tag and
    // the clip to the same box are set afterwards.
    rpt::TextRun run = rpt::layoutText(font, box, caption, alignment, wordWrap);
    run.tag = entryTag;
    run.clip = box;
    return run;
}

inline rpt::PageFont font(const char* family, double points, bool bold = false) {
    rpt::PageFont result;
    result.family = QString::fromUtf8(family);
    result.points = points;
    result.bold = bold;
    return result;
}

// A wrapped note that takes several lines in its 260-pixel box.
inline QString wrappedNote() {
    // Mixes English words with Chinese, so wrapping breaks both at spaces and between Chinese
    // characters. The page-text and PDF tests expect it in four lines.
    return QStringLiteral("Goods delivered in good order and condition unless otherwise noted 货物完好无损，"
                          "如有异议请于三日内提出 thank you for your business");
}

inline std::shared_ptr<const QImage> logo() {
    // The red left half and blue right half make the picture's orientation visible in rendered
    // output.
    auto image = std::make_shared<QImage>(40, 20, QImage::Format_RGB32);
    image->fill(Qt::white);
    QPainter painter(image.get());
    painter.fillRect(QRect(0, 0, 20, 20), QColor(200, 30, 30));
    painter.fillRect(QRect(20, 0, 20, 20), QColor(30, 30, 200));
    return image;
}

inline rpt::Page billPage(int pageNo, const std::shared_ptr<const QImage>& picture) {
    rpt::Page page;
    // Paper and margins are in tenths of a millimetre (210 by 148 mm with 10 mm margins). The
    // entry rectangles below are in pixels at 96 per inch, which is how the PDF tests compare
    // them.
    page.format.paperWidth = 2100;
    page.format.paperLength = 1480;
    page.format.topMargin = 100;
    page.format.bottomMargin = 100;
    page.format.leftMargin = 100;
    page.format.rightMargin = 100;
    const rpt::PageFont song = font("宋体", 10.5);
    page.entries.push_back(
        rpt::ImageEntry{tag("title", "TitleBand1", 0, "imgLogo"), QRectF(40, 38, 60, 30), picture, QRectF()});
    page.entries.push_back(text(tag("title", "TitleBand1", 0, "lTitle"), font("黑体", 18, true),
                                QRectF(150, 38, 494, 32), QStringLiteral("销售出库单"), rpt::HAlign::Center));
    page.entries.push_back(text(tag("pageHeader", "PageHeaderBand1", 1, "lPage"), song,
                                QRectF(560, 80, 180, 18), QStringLiteral("第 %1 页 / 共 2 页").arg(pageNo),
                                rpt::HAlign::Right));
    page.entries.push_back(text(tag("pageHeader", "PageHeaderBand1", 1, "lClient"), song,
                                QRectF(40, 80, 300, 18), QStringLiteral("客户：Acme 药业有限公司")));
    // One default Stroke serves the header frame and every row rule.
    rpt::Stroke rule;
    page.entries.push_back(rpt::RectEntry{tag("columnHeader", "ColumnHeaderBand1", 2, "shpFrame"),
                                          QRectF(40, 104, 700, 24), rule,
                                          rpt::Fill{QColor(235, 235, 235), true}, QRectF()});
    // Four column heads, 175 pixels apart from x 44, all tagged lHead.
    const char* captions[] = {"商品名称", "规格", "数量", "金额"};
    for (int c = 0; c < 4; ++c)
        page.entries.push_back(text(tag("columnHeader", "ColumnHeaderBand1", 2, "lHead"), song,
                                    QRectF(44 + c * 175, 108, 160, 18), QString::fromUtf8(captions[c])));
    // Three detail rows 24 pixels high from y 128. Each row is its own printed band, with ordinals
    // 3, 4 and 5. Names continue across pages: 1 to 3 on page 1 and 4 to 6 on page 2.
    for (int r = 0; r < 3; ++r) {
        const double top = 128 + r * 24;
        const int ordinal = 3 + r;
        page.entries.push_back(text(tag("detail", "DetailBand1", ordinal, "lName"), song,
                                    QRectF(44, top + 4, 160, 18),
                                    QStringLiteral("阿莫西林胶囊 %1").arg((pageNo - 1) * 3 + r + 1)));
        page.entries.push_back(text(tag("detail", "DetailBand1", ordinal, "lAmount"), song,
                                    QRectF(569, top + 4, 160, 18), QStringLiteral("1,234.5%1").arg(r),
                                    rpt::HAlign::Right));
        // The rule lies on the row's bottom edge, from x 40 to x 740.
        page.entries.push_back(rpt::LineEntry{tag("detail", "DetailBand1", ordinal, "shpRule"),
                                              QPointF(40, top + 24), QPointF(740, top + 24), rule, QRectF()});
    }
    // Word wrap is on, so this run gets several lines inside its 260-pixel width.
    page.entries.push_back(text(tag("summary", "SummaryBand1", 6, "rtNote"), song, QRectF(40, 210, 260, 120),
                                wrappedNote(), rpt::HAlign::Left, true));
    page.entries.push_back(
        rpt::EllipseEntry{tag("summary", "SummaryBand1", 6, "shpSeal"), QRectF(640, 220, 80, 80),
                          rpt::Stroke{QColor(200, 0, 0), 2, rpt::StrokeStyle::Solid}, rpt::Fill{}, QRectF()});
    rpt::TextRun stamp = text(tag("summary", "SummaryBand1", 6, "lStamp"), font("楷体_GB2312", 12),
                              QRectF(560, 230, 60, 100), QStringLiteral("已审核"));
    // An angle of 900 is read by the PDF test as a quarter turn to the left. The single line's
    // start is therefore moved down to y 320, near the bottom of the 230-to-330 box, where rising
    // text begins.
    stamp.angle = 900;
    stamp.lines[0].pos = QPointF(570, 320);
    page.entries.push_back(stamp);
    rpt::PageFont wide = font("黑体", 12);
    wide.charWidth = 14;
    page.entries.push_back(text(tag("summary", "SummaryBand1", 6, "lWide"), wide, QRectF(40, 340, 400, 30),
                                QStringLiteral("Wide 宽字 text")));
    page.entries.push_back(text(tag("pageFooter", "PageFooterBand1", 7, "lSign"), font("Arial", 9),
                                QRectF(40, 500, 400, 16), QStringLiteral("Checked by: Wang")));
    return page;
}

inline std::shared_ptr<const rpt::Document> billDocument() {
    // One picture object is handed to both pages, which is what lets the file writer store it
    // once.
    const auto picture = logo();
    std::vector<rpt::Page> pages{billPage(1, picture), billPage(2, picture)};
    return std::make_shared<const rpt::Document>(QStringLiteral("销售出库单"), std::move(pages));
}

} // namespace pagesfixture
