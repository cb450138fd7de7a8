/*
 * Tests the text view of prepared pages. pageText lists a page's text runs in reading order,
 * bandTexts groups the texts by printed band, and itemText collects the texts one named item
 * printed on a page. The bill fixture supplies two pages. The second test copies page 1 and
 * appends a decorative duplicate of the rotated caption, to check that decoration is left out of
 * the band texts.
 */
#include "platform/rpt/Output.h"

#include "PagesFixture.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace pagetext {

// Collects each run's text(). As the wrapped-note check below shows, text() joins a run's lines
// with newlines where they broke.
QStringList texts(const std::vector<rpt::TextRun>& runs) {
    QStringList result;
    for (const rpt::TextRun& run : runs)
        result << run.text();
    return result;
}

TEST(PageText, ReadsTheRunsTopToBottomThenLeftToRight) {
    const auto document = pagesfixture::billDocument();
    const QStringList page1 = texts(rpt::pageText(*document, 1));
    // Reading order is by top, then by left. The title at y 38 comes first. Next come the two
    // header texts at y 80, the client (x 40) before the page number (x 560). Then come the column
    // heads and the first detail row, name before amount.
    ASSERT_GE(page1.size(), 9);
    EXPECT_EQ(page1.mid(0, 9),
              (QStringList{"销售出库单", "客户：Acme 药业有限公司", "第 1 页 / 共 2 页", "商品名称", "规格",
                           "数量", "金额", "阿莫西林胶囊 1", "1,234.50"}));
    // The footer at y 500 is the lowest text on the page, so it comes last.
    EXPECT_EQ(page1.last(), "Checked by: Wang");
    EXPECT_TRUE(page1.contains(pagesfixture::wrappedNote()
                                   .replace("and condition", "and\ncondition")
                                   .replace("货物完好", "货物\n完好")
                                   .replace("提出 thank", "提出\nthank")));
    // The fixture has two pages, so asking for page 3 gives an empty list rather than an error.
    EXPECT_TRUE(rpt::pageText(*document, 3).empty());
}

TEST(PageText, GroupsTheTextsByPrintedBandAndFindsAnItemsTexts) {
    const auto bill = pagesfixture::billDocument();
    // A rotated label's raised look is drawn from copies of its caption:
    // those are not texts of the page.
    std::vector<rpt::Page> pages{bill->page(1)};
    const auto stamp =
        std::find_if(pages[0].entries.begin(), pages[0].entries.end(),
                     [](const rpt::Entry& e) { return rpt::tagOf(e).itemName == QLatin1String("lStamp"); });
    // The appended copy keeps the stamp's tag but is flagged as decoration, so bandTexts must skip
    // it and the summary band keeps three texts.
    rpt::TextRun copy = std::get<rpt::TextRun>(*stamp);
    copy.decoration = true;
    copy.colour = QColor(64, 64, 64);
    pages[0].entries.push_back(copy);
    const rpt::Document document(bill->title(), pages);

    const std::vector<rpt::BandText> bands = rpt::bandTexts(document, 1);
    // Page 1 prints eight bands: title, page header, column header, three detail rows with
    // ordinals 3 to 5, summary and footer. Each BandText holds the band kind, band name, ordinal
    // and texts, in page order.
    ASSERT_EQ(bands.size(), 8u);
    EXPECT_EQ(bands[0], (rpt::BandText{"title", "TitleBand1", 0, {"销售出库单"}}));
    EXPECT_EQ(bands[1],
              (rpt::BandText{
                  "pageHeader", "PageHeaderBand1", 1, {"客户：Acme 药业有限公司", "第 1 页 / 共 2 页"}}));
    EXPECT_EQ(bands[2].texts, (QStringList{"商品名称", "规格", "数量", "金额"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(bands[std::size_t(3 + row)], (rpt::BandText{"detail",
                                                              "DetailBand1",
                                                              3 + row,
                                                              {QStringLiteral("阿莫西林胶囊 %1").arg(row + 1),
                                                               QStringLiteral("1,234.5%1").arg(row)}}));
    EXPECT_EQ(bands[6].texts.size(), 3) << "the note, the stamp and the wide text, not the stamp's copy";
    EXPECT_EQ(bands[7], (rpt::BandText{"pageFooter", "PageFooterBand1", 7, {"Checked by: Wang"}}));

    // itemText gathers every run tagged with the name, so an item repeated in each detail row
    // yields one text per row, top to bottom.
    EXPECT_EQ(rpt::itemText(document, 1, "lName"),
              (QStringList{"阿莫西林胶囊 1", "阿莫西林胶囊 2", "阿莫西林胶囊 3"}));
    EXPECT_EQ(rpt::itemText(document, 1, "lStamp"), QStringList{"已审核"});
    EXPECT_EQ(rpt::itemText(*bill, 2, "lPage"), QStringList{"第 2 页 / 共 2 页"});
    EXPECT_TRUE(rpt::itemText(*bill, 2, "lNoSuchItem").isEmpty());
    EXPECT_TRUE(rpt::itemText(*bill, 2, "shpRule").isEmpty()) << "a rule has no text";
}

} // namespace pagetext
