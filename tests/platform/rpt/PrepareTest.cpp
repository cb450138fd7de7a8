/*
 * Tests rpt::prepare, which turns a report of bands, items, page setup and a data source or
 * need-data event into a Document of pages of entries. Most tests build the stock list report with
 * an 87-pixel page header, a 24-pixel detail and a 122-pixel footer, and feed it from the
 * in-memory Rows source. Each test changes one option, prepares the report, and reads the pages
 * back through outline, bandCorners, itemText, pageText or bandTexts. The cases cover paging,
 * report columns, need-data feeding, system values, sums, items moved outside their band, items
 * kept as placed, shapes and pictures, rotated labels, print events, alignment and rows per page.
 * Two tests also write a PDF and read it back through the pdftotext tool.
 */
#include "platform/rpt/Prepare.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Formatters.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/RotatedLabelGeometry.h"
#include "platform/rpt/TextLayout.h"

#include <QBuffer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/Waits.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace preparetest {

// Rows in memory, by column name.
class Rows : public rpt::DataSource {
  public:
    // Each row's values must follow the order of the column list, because value indexes a row by
    // the column's position. The cursor starts at row 0.
    Rows(QStringList columns, std::vector<QVariantList> rows)
        : columns_(std::move(columns)), rows_(std::move(rows)) {}

    int rowCount() const override { return int(rows_.size()); }
    int currentRow() const override { return row_; }
    void first() override { row_ = 0; }
    // next stops at rowCount, one past the last row, so repeated calls never run off the vector.
    // value then relies on eof() to return nothing.
    void next() override { row_ = std::min(row_ + 1, rowCount()); }
    bool hasColumn(const QString& column) const override { return index(column) >= 0; }
    QVariant value(const QString& column) const override {
        // An unknown column, or eof(), yields a null QVariant. index is searched twice: once for
        // the test and once for the lookup.
        return index(column) < 0 || eof() ? QVariant() : rows_[std::size_t(row_)][index(column)];
    }
    QString text(const QString& column) const override { return value(column).toString(); }
    QString displayLabel(const QString& column) const override { return column; }
    // Visibility mirrors hasColumn: every known column shows and no other does.
    bool visible(const QString& column) const override { return hasColumn(column); }
    // Only a QByteArray value counts as a blob, such as the PNG bytes in the Photo column of the
    // picture test. A null value from an unknown column or from eof() is not a blob.
    bool blob(const QString& column) const override {
        return value(column).typeId() == QMetaType::QByteArray;
    }

  private:
    // The search is linear and ignores case, so "amt", "Amt" and "AMT" all give 2 for the goods
    // columns. The first of two duplicate names wins, and an absent name gives -1.
    int index(const QString& column) const {
        for (int i = 0; i < columns_.size(); ++i)
            if (columns_[i].compare(column, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QStringList columns_;
    std::vector<QVariantList> rows_;
    // The current row index, shared by value, text and blob; it is 0 until first() or next() moves
    // it.
    int row_ = 0;
};

// Goods rows: name "货品 n", quantity n, amount 10·n.
std::shared_ptr<Rows> goods(int count) {
    // For count 2 this builds ("货品 1", 1, 10.0) and ("货品 2", 2, 20.0). Count 0 gives a source with
    // no rows, which the empty-report cases use.
    std::vector<QVariantList> rows;
    for (int n = 1; n <= count; ++n)
        rows.push_back({QStringLiteral("货品 %1").arg(n), n, 10.0 * n});
    return std::make_shared<Rows>(QStringList{"Name", "Qty", "Amt"}, std::move(rows));
}

// Sets only kind, name and height. Every other Band field keeps its default, so tests add items
// and events afterwards.
rpt::Band band(rpt::BandKind kind, const char* name, double height) {
    rpt::Band made;
    made.kind = kind;
    made.name = QString::fromUtf8(name);
    made.height = height;
    return made;
}

// Works for any item type that has name, left, top, width and height fields. Everything else keeps
// its default, such as a Shape's kind in the picture test.
template <class T> T item(const char* name, double left, double top, double width, double height) {
    T made;
    made.name = QString::fromUtf8(name);
    made.left = left;
    made.top = top;
    made.width = width;
    made.height = height;
    return made;
}

// Every label gets a 200 by 17 box. Tests that need another width, alignment or frame change the
// returned copy, or the item found in the report.
rpt::Label label(const char* name, const QString& caption, double left = 10, double top = 4) {
    auto made = item<rpt::Label>(name, left, top, 200, 17);
    made.caption = caption;
    return made;
}

// A page header of 87, a detail of 24 and a footer of 122 pixels on a page
// long enough for exactly 17 rows (no margins).
constexpr double pageForRows = 87 + 17 * 24 + 122;

// Later tests index bands[0], bands[1] and bands[2] as header, detail and footer, and rely on the
// detail's dName text and its shpRule line. bandCorners counts one shpRule line for each printed
// row.
rpt::Report stockList() {
    rpt::Report report;
    report.name = QStringLiteral("QuickRepStock");
    report.title = QStringLiteral("库存清单");
    report.dataSourceName = QStringLiteral("Query");
    // pageForRows is 87 + 408 + 122 = 617 pixels, converted to tenths for the custom paper height;
    // the width is 2100 tenths.
    report.page.setCustom(2100, rpt::pixelsToTenths(pageForRows));
    rpt::Band header = band(rpt::BandKind::PageHeader, "PageHeader1", 87);
    header.items.push_back(label("lHead", QStringLiteral("库存清单")));
    rpt::Band detail = band(rpt::BandKind::Detail, "Detail1", 24);
    auto name = item<rpt::DataText>("dName", 10, 4, 200, 17);
    name.dataField = QStringLiteral("Name");
    detail.items.push_back(name);
    // The rule sits at 22 with a height of 2 inside the 24-pixel detail. Its start point therefore
    // lands 23 pixels below each row's top in the column test.
    auto rule = item<rpt::Shape>("shpRule", 0, 22, 700, 2);
    rule.kind = rpt::ShapeKind::HorizontalLine;
    detail.items.push_back(rule);
    rpt::Band footer = band(rpt::BandKind::PageFooter, "PageFooter1", 122);
    footer.items.push_back(label("lSign", QStringLiteral("签字")));
    report.bands = {header, detail, footer};
    return report;
}

// Inserting before the last band puts the summary between the detail and the page footer, because
// stockList places the footer last.
void addSummary(rpt::Report& report, double height) {
    rpt::Band summary = band(rpt::BandKind::Summary, "Summary1", height);
    summary.items.push_back(label("lTotal", QStringLiteral("合计")));
    report.bands.insert(report.bands.end() - 1, summary);
}

// The bands of every page in print order, one letter a band and a detail
// run as its count: "HD17F|HD1F".
QString outline(const rpt::Document& document) {
    QStringList pages;
    for (int pageNo = 1; pageNo <= document.pageCount(); ++pageNo) {
        QString page;
        int details = 0;
        // flush writes the run of detail bands seen since the last other band, so 17 details and
        // then a footer give "D17F". A page with no details writes no D at all.
        const auto flush = [&] {
            if (details > 0)
                page += QStringLiteral("D%1").arg(details);
            details = 0;
        };
        for (const rpt::BandText& band : rpt::bandTexts(document, pageNo)) {
            if (band.bandKind == QLatin1String("detail")) {
                ++details;
                continue;
            }
            flush();
            // The map is built once. letters.at throws std::out_of_range for any band kind not
            // listed, which fails the test rather than writing a wrong letter.
            static const std::map<QString, QString> letters = {{"title", "T"},
                                                               {"pageHeader", "H"},
                                                               {"columnHeader", "C"},
                                                               {"summary", "S"},
                                                               {"pageFooter", "F"}};
            page += letters.at(band.bandKind);
        }
        // Flushes a detail run that ends the page, as in "HD1" when the last page prints no
        // footer.
        flush();
        pages << page;
    }
    // A document with no pages gives an empty string, as the case that prints nothing when empty
    // expects.
    return pages.join('|');
}

// The top of every placed band of a kind on a page.
std::vector<QPointF> bandCorners(const rpt::Document& document, int pageNo, const QString& itemName) {
    // Collects the start point of each line entry tagged with itemName, in the page's entry order.
    // Rectangles, texts and other entries are skipped, so for the detail's rule this yields one
    // point per printed row.
    std::vector<QPointF> corners;
    for (const rpt::Entry& entry : document.page(pageNo).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry); line && line->tag.itemName == itemName)
            corners.push_back(line->from);
    return corners;
}

TEST(Prepare, PagesFollowTheBandsAndTheOptions) {
    struct Case {
        const char* name;
        int rows;
        std::function<void(rpt::Report&)> change;
        const char* pages;
    };
    // The room above the footer is 617 - 122 = 495, and the 87-pixel header leaves 408, or 17 rows
    // of 24. Without the header on page 1, 495 / 24 allows 20 rows, leaving 5 for page 2. Sixteen
    // rows plus a 24-pixel summary end exactly at 495. Seventeen rows leave no room for a 30-pixel
    // summary, so it moves to a page with its own header and footer.
    const std::vector<Case> cases = {
        {"no rows, printed when empty", 0, {}, "HF"},
        {"no rows, nothing when empty", 0, [](rpt::Report& r) { r.printIfEmpty = false; }, ""},
        {"17 rows fill one page", 17, {}, "HD17F"},
        {"the 18th row starts page 2", 18, {}, "HD17F|HD1F"},
        {"no page header on page 1: more rows fit", 25,
         [](rpt::Report& r) { r.pageHeaderOnFirstPage = false; }, "D20F|HD5F"},
        {"no page footer on the last page", 18, [](rpt::Report& r) { r.pageFooterOnLastPage = false; },
         "HD17F|HD1"},
        {"a summary that fits follows the rows", 16, [](rpt::Report& r) { addSummary(r, 24); }, "HD16SF"},
        {"a summary that does not fit goes to a new page", 17, [](rpt::Report& r) { addSummary(r, 30); },
         "HD17F|HSF"},
        {"with columns the summary goes below the longest column", 20,
         [](rpt::Report& r) {
             // Three columns hold 17 rows each on one page, so 20 rows spill into a second column.
             // The 10-pixel summary goes below the longest column, which ends at 495, and so moves
             // to page 2.
             r.page.columns = 3;
             addSummary(r, 10);
         },
         "HD20F|HSF"},
        {"a title on page 1 only, under the page header", 18,
         [](rpt::Report& r) {
             rpt::Band title = band(rpt::BandKind::Title, "Title1", 48);
             title.items.push_back(label("lTitle", QStringLiteral("标题")));
             // With the 48-pixel title the rows start at 87 + 48 = 135, leaving (495 - 135) / 24 =
             // 15 rows on page 1 and the other 3 for page 2.
             r.bands.insert(r.bands.begin(), title);
         },
         "HTD15F|HD3F"},
        {"continuous paper sized to its rows", 5,
         [](rpt::Report& r) { r.page.setCustom(2100, rpt::pixelsToTenths(87 + 5 * 24 + 122)); }, "HD5F"},
        {"a band taller than the page stands alone on its pages", 2,
         [](rpt::Report& r) { r.band(rpt::BandKind::Detail)->height = 700; }, "HD1F|HD1F"},
        {"a band's before-print leaves it out", 18,
         [](rpt::Report& r) {
             // The counter lives in a shared_ptr, so every copy of the std::function shares it.
             // Only the 2nd, 4th and later even calls print, so 9 of the 18 rows show and all of
             // them fit on page 1.
             r.band(rpt::BandKind::Detail)->beforePrint =
                 [row = std::make_shared<int>(0)](rpt::Band&, bool& print) { print = ++*row % 2 == 0; };
         },
         "HD9F"},
    };
    for (const Case& c : cases) {
        rpt::Report report = stockList();
        report.dataSource = goods(c.rows);
        // The change is empty for the plain cases.
        if (c.change)
            c.change(report);
        const auto document = rpt::prepare(report);
        EXPECT_EQ(outline(*document), QString::fromUtf8(c.pages)) << c.name;
    }
}

TEST(Prepare, ABandTallerThanThePageIsCutAboveTheFooter) {
    rpt::Report report = stockList();
    report.dataSource = goods(2);
    report.band(rpt::BandKind::Detail)->height = 700;
    // The detail starts below the 87-pixel header, so the rule would lie at 87 + 650 = 737, beyond
    // the 617-pixel page.
    report.find<rpt::Shape>("shpRule").top = 650;
    // The name spans 87 + 400 = 487 to 527. It crosses the footer's top at 617 - 122 = 495, where
    // its clip must end.
    report.find<rpt::DataText>("dName").top = 400;
    report.find<rpt::DataText>("dName").height = 40;
    const auto document = rpt::prepare(report);
    ASSERT_EQ(document->pageCount(), 2);
    for (int pageNo = 1; pageNo <= 2; ++pageNo) {
        // The rule lies beyond the page's foot: nothing of it prints; the
        // name reaches into the footer and is cut where the footer starts.
        EXPECT_TRUE(bandCorners(*document, pageNo, "shpRule").empty());
        const auto texts = rpt::pageText(*document, pageNo);
        const auto name = std::find_if(texts.begin(), texts.end(),
                                       [](const rpt::TextRun& run) { return run.tag.itemName == "dName"; });
        ASSERT_NE(name, texts.end());
        EXPECT_DOUBLE_EQ(name->clip.bottom(), pageForRows - 122);
    }
}

TEST(Prepare, ReportColumnsFillDownThenAcross) {
    rpt::Report report = stockList();
    report.page.columns = 3;
    report.page.columnSpace = 100;
    report.find<rpt::Shape>("shpRule").width = 200;
    report.dataSource = goods(40);
    const auto document = rpt::prepare(report);
    ASSERT_EQ(document->pageCount(), 1);
    const std::vector<QPointF> rows = bandCorners(*document, 1, "shpRule");
    ASSERT_EQ(rows.size(), 40u);
    // The 2100-tenth page width, less two column gaps, is split three ways. Column k starts at k
    // times one column plus one gap, with no left margin and the rule at left 0.
    const double column = (rpt::tenthsToPixels(2100) - 2 * rpt::tenthsToPixels(100)) / 3;
    const double across[] = {0, column + rpt::tenthsToPixels(100), 2 * (column + rpt::tenthsToPixels(100))};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Forty rows fill columns of 17, 17 and 6, so row i lies in column i / 17. Row 18 (i = 17)
        // opens the second column.
        EXPECT_NEAR(rows[i].x(), across[i / 17], 1e-9) << "row " << i + 1;
        // y is the 87-pixel header, plus the row's 24-pixel slot within its column, plus 23 for
        // the rule's start within the row.
        EXPECT_NEAR(rows[i].y(), 87 + double(i % 17) * 24 + 23, 1e-9) << "row " << i + 1;
    }
    // Reading order: the first rows of the three columns side by side.
    EXPECT_EQ(rpt::itemText(*document, 1, "dName").mid(0, 3), (QStringList{"货品 1", "货品 18", "货品 35"}));
}

// The document layouts' way of filling: rows fed through need-data, blank
// rows to fill the last page, page subtotals and the page number through
// the items' print events.
struct FedReport {
    // The lambdas set in the constructor capture this, so a FedReport must stay where it was built
    // while its report is prepared.
    rpt::Report report = stockList();
    std::vector<double> quantities;
    // The index of the next quantity to feed.
    int next = 0;
    // The empty rows still to feed after the data, so that the last page is full.
    int blankRows = 0;
    // pageSums[k] is the quantity total printed on page k + 1.
    std::vector<double> pageSums;
    // The 1-based page whose subtotal the next footer print event shows. It advances on each call.
    int subtotalPage = 1;
    int rowsPerPage = 17;

    explicit FedReport(int lines) {
        for (int n = 1; n <= lines; ++n)
            quantities.push_back(n);
        // Ceiling division: 18 lines give (18 + 16) / 17 = 2 pages, and 0 lines still give one
        // page.
        const int pageCount = std::max(1, (lines + rowsPerPage - 1) / rowsPerPage);
        // Eighteen lines leave 18 % 17 = 1 row on the last page, so 16 blank rows are needed.
        // Seventeen or 34 lines need none, and 0 lines need a full page of 17.
        blankRows = lines % rowsPerPage == 0 && lines > 0 ? 0 : rowsPerPage - lines % rowsPerPage;
        pageSums.assign(std::size_t(pageCount), 0);
        for (int i = 0; i < lines; ++i)
            pageSums[std::size_t(i / rowsPerPage)] += quantities[std::size_t(i)];

        rpt::Band& detail = report.bands[1];
        // Replaces the data-bound dName with a label whose caption need-data fills in, since this
        // report has no data source.
        detail.items[0] = label("lName", QString());
        // Each call feeds the next quantity, then the blank rows. Once both are spent, more is
        // left as it was passed in.
        report.needData = [this](bool& more) {
            auto& name = report.find<rpt::Label>("lName");
            if (next < int(quantities.size())) {
                name.caption = QStringLiteral("货品 %1").arg(quantities[std::size_t(next++)]);
                more = true;
            } else if (blankRows > 0) {
                name.caption.clear();
                --blankRows;
                more = true;
            }
        };
        rpt::Label page = label("lPage", QString(), 400);
        page.onPrint = [](const rpt::ItemBase&, int pageNo, int count, QString& text) {
            text = QStringLiteral("第 %1 页 / 共 %2 页").arg(pageNo).arg(count);
        };
        report.bands[0].items.push_back(page);
        rpt::Label subtotal = label("lSumNum", QStringLiteral("小计"), 400);
        // This event reads the running subtotalPage rather than its page argument. It therefore
        // counts on the footer event running exactly once per page, in page order.
        subtotal.onPrint = [this](const rpt::ItemBase&, int, int, QString& text) {
            text = QString::number(pageSums[std::size_t(subtotalPage - 1)]);
            ++subtotalPage;
        };
        report.bands[2].items.push_back(subtotal);
    }
};

TEST(Prepare, NeedDataFeedsRowsThenBlankRowsAndFootersShowTheirPagesSums) {
    // Eighteen lines give 17 rows, then 1 row plus 16 blanks: two full pages.
    FedReport fed(18);
    const auto document = rpt::prepare(fed.report);
    EXPECT_EQ(outline(*document), QStringLiteral("HD17F|HD17F"));
    EXPECT_EQ(rpt::itemText(*document, 1, "lSumNum"), QStringList{"153"});
    EXPECT_EQ(rpt::itemText(*document, 2, "lSumNum"), QStringList{"18"});
    EXPECT_EQ(rpt::itemText(*document, 1, "lPage"), QStringList{"第 1 页 / 共 2 页"});
    EXPECT_EQ(rpt::itemText(*document, 2, "lPage"), QStringList{"第 2 页 / 共 2 页"});
    // Page 2: one line, then sixteen ruled rows without text.
    EXPECT_EQ(rpt::itemText(*document, 2, "lName"), QStringList{"货品 18"});
    // Each of page 2's 17 rows draws its rule, whether it holds text or not.
    EXPECT_EQ(bandCorners(*document, 2, "shpRule").size(), 17u);
    EXPECT_EQ(fed.subtotalPage, 3) << "each footer's print event runs once";
}

TEST(Prepare, SystemValuesReadTheirPageAndTheFinalCounts) {
    rpt::Report report = stockList();
    // Forty rows at 17 a page give 3 pages of 17, 17 and 6 rows.
    report.dataSource = goods(40);
    auto pageNo = item<rpt::SysData>("sdPage", 300, 4, 100, 17);
    pageNo.kind = rpt::SysDataKind::PageNumber;
    pageNo.text = QStringLiteral("页 ");
    auto pages = item<rpt::SysData>("sdPages", 400, 4, 100, 17);
    pages.kind = rpt::SysDataKind::PageCount;
    pages.text = QStringLiteral("共 ");
    auto title = item<rpt::SysData>("sdTitle", 500, 4, 100, 17);
    title.kind = rpt::SysDataKind::ReportTitle;
    report.bands[0].items.insert(report.bands[0].items.end(), {pageNo, pages, title});
    auto record = item<rpt::SysData>("sdRecord", 300, 4, 100, 17);
    record.kind = rpt::SysDataKind::RecordNumber;
    auto records = item<rpt::SysData>("sdRecords", 400, 4, 100, 17);
    records.kind = rpt::SysDataKind::RecordCount;
    report.bands[1].items.insert(report.bands[1].items.end(), {record, records});

    const auto document = rpt::prepare(report);
    ASSERT_EQ(document->pageCount(), 3);
    EXPECT_EQ(rpt::itemText(*document, 1, "sdPage"), QStringList{"页 1"});
    // Page 1 is expected to show the final count of 3 already.
    EXPECT_EQ(rpt::itemText(*document, 1, "sdPages"), QStringList{"共 3"});
    EXPECT_EQ(rpt::itemText(*document, 3, "sdPage"), QStringList{"页 3"});
    EXPECT_EQ(rpt::itemText(*document, 1, "sdTitle"), QStringList{"库存清单"});
    // The first row on page 2 is record 18. value(0) gives an empty string if the list is empty,
    // so that case fails the check.
    EXPECT_EQ(rpt::itemText(*document, 2, "sdRecord").value(0), QStringLiteral("18"));
    EXPECT_EQ(rpt::itemText(*document, 3, "sdRecords").value(0), QStringLiteral("40"));
}

TEST(Prepare, SumItemsAddTheirColumnAndPrintChineseCapitalsThroughTheInstalledRoutine) {
    // The capitals routine is global. The test saves it, installs a lambda that prints the amount
    // after 大写, and restores it once prepare returns, before any check runs.
    const auto previous = rpt::Formatters::capitals;
    rpt::Formatters::capitals = [](const QVariant& amount) {
        return QStringLiteral("大写%1").arg(amount.toDouble());
    };
    rpt::Report report = stockList();
    report.dataSource = goods(18);
    // Eighteen rows put 17 on page 1, and row 18 plus the 60-pixel summary on page 2, which the
    // checks read.
    addSummary(report, 60);
    rpt::Band& summary = *report.band(rpt::BandKind::Summary);
    struct Sum {
        const char* name;
        const char* expression;
        rpt::ResultType type;
        QString mask;
        QString printed;
    };
    // Over 18 rows, Qty sums to 171 and Amt to 1710. Column names match in any case, with or
    // without brackets or the report's "Query" source name. A sum over another source, or a
    // function other than sum, prints nothing, so its joined text is empty.
    const std::vector<Sum> sums = {
        {"eBrackets", "sum([Qty])", rpt::ResultType::Number, {}, "171"},
        {"ePlain", "SUM(amt)", rpt::ResultType::Number, "#,##0.00", "1,710.00"},
        {"eSource", "Sum(Query.Amt)", rpt::ResultType::Chinese, {}, "大写1710"},
        {"eOtherSource", "sum(Other.Amt)", rpt::ResultType::Number, {}, ""},
        {"eNoSum", "avg(Amt)", rpt::ResultType::Number, {}, ""},
    };
    double left = 0;
    for (const Sum& sum : sums) {
        // left += 100 places the five items at 100, 200 and so on up to 500 across the summary.
        auto expr = item<rpt::Expr>(sum.name, left += 100, 4, 100, 17);
        expr.expression = QString::fromUtf8(sum.expression);
        expr.resultType = sum.type;
        expr.mask = sum.mask;
        summary.items.push_back(expr);
    }
    const auto document = rpt::prepare(report);
    rpt::Formatters::capitals = previous;
    for (const Sum& sum : sums)
        EXPECT_EQ(rpt::itemText(*document, 2, sum.name).join('|'), sum.printed) << sum.name;
}

// Writes all pages to a PDF in a temporary directory, which is removed when dir goes out of scope.
// A failed write gives false, as does tool output that lacks the text.
bool pdfShows(const rpt::Document& document, const QString& text) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("pages.pdf");
    if (!rpt::writePdf(document, pdf, 1, document.pageCount()))
        return false;
    QProcess process;
    process.start("pdftotext", {pdf, "-"});
    process.waitForFinished(patientWaitMs);
    return QString::fromUtf8(process.readAllStandardOutput()).contains(text);
}

TEST(Prepare, AnItemParkedOutsideItsBandLeavesNothingAndPrintsAgainWhenMovedBack) {
    rpt::Report report = stockList();
    report.dataSource = goods(3);
    report.bands[0].items.push_back(label("lClient", QStringLiteral("客户甲"), 300));
    // lClinet is not a name in the report, and the test expects missingNames to report exactly
    // that one lookup.
    report.find<rpt::Label>("lClinet").caption = QStringLiteral("typo"); // the filler's misspelling
    EXPECT_EQ(report.missingNames(), QStringList{"lClinet"});

    // For each left edge, the test expects no entry, text run, band text or PDF text to show the
    // label.
    for (double parked : {-5000.0, -1000.0, -500.0, 800.0}) {
        report.find<rpt::Label>("lClient").left = parked;
        const auto document = rpt::prepare(report);
        for (const rpt::Entry& entry : document->page(1).entries)
            EXPECT_NE(rpt::tagOf(entry).itemName, QLatin1String("lClient")) << parked;
        for (const rpt::TextRun& run : rpt::pageText(*document, 1))
            EXPECT_NE(run.text(), QStringLiteral("客户甲")) << parked;
        // The header's band text holds only lHead's caption.
        EXPECT_EQ(rpt::bandTexts(*document, 1).at(0).texts, QStringList{"库存清单"}) << parked;
        EXPECT_FALSE(pdfShows(*document, QStringLiteral("客户甲"))) << parked;
    }
    // Moved back inside, the same report prints the label again, so parking it leaves no lasting
    // state.
    report.find<rpt::Label>("lClient").left = 300;
    const auto document = rpt::prepare(report);
    EXPECT_EQ(rpt::itemText(*document, 1, "lClient"), QStringList{"客户甲"});
    EXPECT_TRUE(pdfShows(*document, QStringLiteral("客户甲")));

    // Partly outside: printed, cut at the band's edge.
    report.find<rpt::Label>("lClient").left = rpt::tenthsToPixels(2100) - 50;
    const auto cut = rpt::prepare(report);
    const QStringList cutText = rpt::itemText(*cut, 1, "lClient");
    EXPECT_EQ(cutText, QStringList{"客户甲"});
    for (const rpt::TextRun& run : rpt::pageText(*cut, 1)) {
        if (run.tag.itemName == QLatin1String("lClient")) {
            EXPECT_DOUBLE_EQ(run.clip.right(), rpt::tenthsToPixels(2100));
        }
    }
}

// A need-data event that moves, widens, realigns or resizes items between
// rows (a rule shown on some rows only, a text set further in, a last row
// laid out as a summary): with items kept as placed each row prints them
// where and as they stood when it was fed; without, every row prints them
// where the last row left them.
TEST(Prepare, ItemsKeptAsPlacedPrintWhereTheyStoodWhenTheirRowWasFed) {
    rpt::Report report = stockList();
    report.itemsStayAsPlaced = true;
    rpt::Band& detail = report.bands[1];
    detail.items.clear();
    detail.items.push_back(label("lName", QString(), 10));
    // A 1-pixel vertical rule at 300 that runs the full 24-pixel height of the row.
    auto rule = item<rpt::Shape>("shpSide", 300, 0, 1, 24);
    rule.kind = rpt::ShapeKind::VerticalLine;
    detail.items.push_back(rule);
    struct Row {
        double left;
        double width;
        rpt::Alignment alignment;
        double rule;
        double top;
        double height;
        double points;
    };
    // Row 2 moves the rule to -500, outside the band, so only rows 1 and 3 draw it.
    const Row rows[] = {{10, 200, rpt::Alignment::Left, 300, 2, 17, 9},
                        {60, 400, rpt::Alignment::Right, -500, 4, 20, 12},
                        {10, 200, rpt::Alignment::Center, 300, 0, 15, 7}};
    // The count of rows fed, captured by reference; it is reset before the second prepare.
    std::size_t fed = 0;
    report.needData = [&](bool& more) {
        // The report has no data source, so need-data alone decides, and feeding ends after the
        // three rows.
        more = fed < std::size(rows);
        if (!more)
            return;
        auto& name = report.find<rpt::Label>("lName");
        name.left = rows[fed].left;
        name.width = rows[fed].width;
        name.alignment = rows[fed].alignment;
        name.top = rows[fed].top;
        name.height = rows[fed].height;
        // parentFont is set to false so that the row's own point size applies.
        name.parentFont = false;
        name.font.points = rows[fed].points;
        name.caption = QStringLiteral("行 %1").arg(fed + 1);
        report.find<rpt::Shape>("shpSide").left = rows[fed].rule;
        ++fed;
    };
    const auto document = rpt::prepare(report);
    std::vector<const rpt::TextRun*> names;
    const std::vector<rpt::TextRun> runs = rpt::pageText(*document, 1);
    for (const rpt::TextRun& run : runs)
        if (run.tag.itemName == QLatin1String("lName"))
            names.push_back(&run);
    ASSERT_EQ(names.size(), std::size(rows));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i]->rect.left(), rows[i].left) << i;
        EXPECT_EQ(names[i]->rect.width(), rows[i].width) << i;
        // The rows follow one another down the page.
        EXPECT_DOUBLE_EQ(names[i]->rect.top() - names[0]->rect.top(),
                         double(i) * detail.height + rows[i].top - rows[0].top)
            << i;
        EXPECT_EQ(names[i]->rect.height(), rows[i].height) << i;
        EXPECT_EQ(names[i]->font.points, rows[i].points) << i;
        // Maps the item's Alignment to the HAlign carried by the text run.
        EXPECT_EQ(names[i]->alignment, rows[i].alignment == rpt::Alignment::Right    ? rpt::HAlign::Right
                                       : rows[i].alignment == rpt::Alignment::Center ? rpt::HAlign::Center
                                                                                     : rpt::HAlign::Left)
            << i;
    }
    std::vector<int> ruledRows;
    for (const rpt::Entry& entry : document->page(1).entries)
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry); line && line->tag.itemName == "shpSide")
            ruledRows.push_back(line->tag.bandOrdinal);
    // The page header is band 0 of the page: the rows are bands 1 to 3.
    EXPECT_EQ(ruledRows, (std::vector<int>{1, 3}));

    // Without items kept as placed, every row takes the last fed row's left of 10.
    report.itemsStayAsPlaced = false;
    fed = 0;
    const auto asLeft = rpt::prepare(report);
    for (const rpt::TextRun& run : rpt::pageText(*asLeft, 1)) {
        if (run.tag.itemName == QLatin1String("lName")) {
            EXPECT_EQ(run.rect.left(), rows[2].left);
        }
    }
}

TEST(Prepare, ShapesPicturesAndFramesBecomeTheirEntries) {
    rpt::Report report = stockList();
    // A 30 by 12 picture, encoded as PNG bytes for the Photo column of both rows.
    QImage logo(30, 12, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    report.dataSource = std::make_shared<Rows>(QStringList{"Name", "Photo"},
                                               std::vector<QVariantList>{{"一", png}, {"二", png}});
    rpt::Band& header = report.bands[0];
    auto picture = item<rpt::Image>("imgLogo", 500, 2, 10, 10);
    picture.setPicture(logo);
    // With autoSize, the 10 by 10 box gives way to the picture's 30 by 12.
    picture.autoSize = true;
    header.items.push_back(picture);
    auto frame = item<rpt::Shape>("shpBox", 0, 40, 300, 40);
    // shpBox keeps the Shape's default kind, which the checks expect to draw as one rectangle.
    header.items.push_back(frame);
    auto seal = item<rpt::Shape>("shpSeal", 320, 40, 40, 40);
    seal.kind = rpt::ShapeKind::Circle;
    header.items.push_back(seal);
    auto sides = item<rpt::Shape>("shpSides", 380, 40, 40, 40);
    // LeftAndRightLines draws two lines, and lSign's bottom frame adds one, making the 3 lines
    // counted.
    sides.kind = rpt::ShapeKind::LeftAndRightLines;
    header.items.push_back(sides);
    auto photo = item<rpt::DbImage>("dbPhoto", 300, 0, 60, 24);
    photo.dataField = QStringLiteral("Photo");
    photo.stretch = true;
    report.bands[1].items.push_back(photo);
    report.find<rpt::Label>("lSign").frame.bottom = true;
    // The report's frame has only its left side set. The 100-tenth left margin offsets every x,
    // including the logo's.
    report.frame.left = true;
    report.page.leftMargin = 100;

    const auto document = rpt::prepare(report);
    int images = 0, rects = 0, ellipses = 0, lines = 0, pageFrames = 0;
    std::shared_ptr<const QImage> first;
    for (const rpt::Entry& entry : document->page(1).entries) {
        const QString& name = rpt::tagOf(entry).itemName;
        if (const auto* image = std::get_if<rpt::ImageEntry>(&entry)) {
            ++images;
            // The header logo sits at the margin plus its left of 500.
            if (name == QLatin1String("imgLogo"))
                EXPECT_EQ(image->rect, QRectF(rpt::tenthsToPixels(100) + 500, 2, 30, 12))
                    << "sized to its picture";
            else
                EXPECT_EQ(image->rect.size(), QSizeF(60, 24)) << "stretched to its box";
        }
        // Each bool adds 0 or 1 to its count.
        rects += std::holds_alternative<rpt::RectEntry>(entry) && name == QLatin1String("shpBox");
        ellipses += std::holds_alternative<rpt::EllipseEntry>(entry) && name == QLatin1String("shpSeal");
        lines += std::holds_alternative<rpt::LineEntry>(entry) &&
                 (name == QLatin1String("shpSides") || name == QLatin1String("lSign"));
        // Entries with a negative band ordinal belong to the page rather than a band; here that is
        // the report frame's single line, starting at the margin at y 0.
        if (const auto* line = std::get_if<rpt::LineEntry>(&entry);
            line && rpt::tagOf(entry).bandOrdinal < 0) {
            ++pageFrames;
            EXPECT_EQ(line->from, QPointF(rpt::tenthsToPixels(100), 0));
        }
    }
    // Three images: the logo, and the photo of each of the two rows.
    EXPECT_EQ(images, 3);
    EXPECT_EQ(rects, 1);
    EXPECT_EQ(ellipses, 1);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(pageFrames, 1) << "the report's frame: its left side only";
}

TEST(Prepare, ARotatedLabelDrawsItsCopiesBeforeItsCaptionWhereTheGeometrySays) {
    rpt::Report report = stockList();
    report.dataSource = goods(1);
    auto stamp = item<rpt::RotatedLabel>("rlStamp", 300, 10, 106, 26);
    stamp.caption = QStringLiteral("已审核");
    stamp.textStyle = rpt::TextStyle::Raise2;
    stamp.setAngle(900);
    report.bands[0].items.push_back(stamp);

    const auto document = rpt::prepare(report);
    std::vector<rpt::TextRun> runs;
    for (const rpt::Entry& entry : document->page(1).entries)
        if (const auto* run = std::get_if<rpt::TextRun>(&entry); run && run->tag.itemName == "rlStamp")
            runs.push_back(*run);
    // Raise2 yields two decoration copies before the caption, so there are three runs with the
    // caption last.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].decoration && runs[1].decoration && !runs[2].decoration);

    // Recomputes the expected layout with the library's own routines. The pixel character height
    // becomes points at 72 points per 96 pixels.
    const rpt::RotatedLabelFont size = rpt::rotatedLabelFont(stamp, 100);
    rpt::PageFont font;
    font.family = stamp.font.family;
    font.points = size.charHeight * 72.0 / 96.0;
    font.charWidth = size.charWidth;
    const double width = rpt::textWidth(font, stamp.caption);
    const auto geometry =
        rpt::rotatedLabelGeometry(stamp, QRect(0, 0, 106, 26), 100, width, rpt::fontMetrics(font).lineHeight);
    EXPECT_EQ(runs[2].angle, 900);
    // The geometry is computed for a box at the origin, so the item's left of 300 and top of 10
    // are added.
    EXPECT_EQ(runs[2].lines.at(0).pos, QPointF(300 + geometry.text.x(), 10 + geometry.text.y()));
    EXPECT_EQ(runs[2].rect.size(), QSizeF(geometry.boxWidth, geometry.boxHeight))
        << "auto-size: the box follows";
    EXPECT_EQ(runs[0].lines.at(0).pos,
              QPointF(300 + geometry.copies[0].at.x(), 10 + geometry.copies[0].at.y()));
    EXPECT_EQ(rpt::itemText(*document, 1, "rlStamp"), QStringList{"已审核"}) << "copies are not read as text";
}

TEST(Prepare, AWrappedRichTextBreaksAtTheSameWordsInThePdf) {
    rpt::Report report = stockList();
    report.dataSource = goods(1);
    auto note = item<rpt::RichText>("rtNote", 10, 30, 220, 50);
    note.text =
        QStringLiteral("Goods delivered in good order unless noted 货物完好无损，如有异议请于三日内提出");
    report.bands[2].items.push_back(note);
    const auto document = rpt::prepare(report);
    const QStringList printed = rpt::itemText(*document, 1, "rtNote");
    // The whole note is one text, with its wrapped lines separated by newlines.
    ASSERT_EQ(printed.size(), 1);
    const QStringList lines = printed[0].split('\n');
    ASSERT_GE(lines.size(), 2) << "the note wraps";

    QTemporaryDir dir;
    ASSERT_TRUE(rpt::writePdf(*document, dir.filePath("note.pdf"), 1, 1));
    QProcess process;
    // -layout keeps each printed line on a line of its own in the output.
    process.start("pdftotext", {"-layout", dir.filePath("note.pdf"), "-"});
    ASSERT_TRUE(process.waitForFinished(patientWaitMs));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    QStringList pdfLines;
    // Blank output lines are dropped and runs of spaces collapsed, so only the words and where
    // they break are compared.
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty())
            pdfLines << line.simplified();
    for (const QString& line : lines)
        EXPECT_TRUE(pdfLines.contains(line.simplified())) << line.toStdString() << "\n" << text.toStdString();
}

} // namespace preparetest

namespace preparetest {

TEST(Prepare, PrintEventsOfDetailItemsFindTheDataOnTheirOwnRow) {
    rpt::Report report = stockList();
    const auto rows = goods(20);
    report.dataSource = rows;
    auto& name = report.find<rpt::DataText>("dName");
    // The event reads Qty straight from the shared source, so the source's current row must be the
    // row being printed. Row 17 is the last on page 1, and row 20 the third on page 2.
    name.onPrint = [rows](const rpt::ItemBase&, int page, int, QString& text) {
        text = QStringLiteral("%1 @%2 p%3").arg(text, rows->text("Qty")).arg(page);
    };
    const auto document = rpt::prepare(report);
    EXPECT_EQ(rpt::itemText(*document, 1, "dName").value(16), QStringLiteral("货品 17 @17 p1"));
    EXPECT_EQ(rpt::itemText(*document, 2, "dName").value(2), QStringLiteral("货品 20 @20 p2"));
}

TEST(Prepare, APrintEventMayMakeItsItemsFontSmallerForOneLine) {
    rpt::Report report = stockList();
    const auto rows = goods(3);
    report.dataSource = rows;
    // A pointer to the report, so the event edits the live item rather than a copy.
    rpt::Report* filled = &report;
    report.find<rpt::DataText>("dName").onPrint = [filled, rows](const rpt::ItemBase&, int, int, QString&) {
        rpt::DataText& name = filled->find<rpt::DataText>("dName");
        // Only row 2 uses its own 7-point font. The other rows set parentFont back to true and
        // print in the inherited size.
        name.parentFont = rows->text("Qty") != QLatin1String("2");
        name.font.points = 7;
    };
    const auto document = rpt::prepare(report);
    std::vector<double> sizes;
    for (const rpt::TextRun& run : rpt::pageText(*document, 1))
        if (run.tag.itemName == QLatin1String("dName"))
            sizes.push_back(run.font.points);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes, (std::vector<double>{sizes[0], 7, sizes[0]}));
    EXPECT_NE(sizes[0], 7);
}

TEST(Prepare, AnAutoSizedTextKeepsTheEdgeItIsAlignedTo) {
    struct Case {
        rpt::Alignment alignment;
        double left; // of the text's box, for a 200-pixel item at 100
    };
    rpt::PageFont song;
    song.family = QStringLiteral("宋体");
    // lSign is moved to 100 and keeps its 200 width, spanning 100 to 300. The left edge stays at
    // 100, the right edge keeps 300 - width, and the centre keeps 200 - width / 2.
    const double width = rpt::textWidth(song, QStringLiteral("合计金额"));
    for (const Case& c : {Case{rpt::Alignment::Left, 100}, Case{rpt::Alignment::Right, 300 - width},
                          Case{rpt::Alignment::Center, 200 - width / 2}}) {
        rpt::Report report = stockList();
        rpt::Label& sign = report.find<rpt::Label>("lSign");
        sign.caption = QStringLiteral("合计金额");
        sign.left = 100;
        sign.alignment = c.alignment;
        // autoSize shrinks the box to the caption's width, so the line starts where the box does.
        sign.autoSize = true;
        const auto document = rpt::prepare(report);
        const auto runs = rpt::pageText(*document, 1);
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [](const rpt::TextRun& r) { return r.tag.itemName == "lSign"; });
        ASSERT_NE(run, runs.end());
        EXPECT_NEAR(run->rect.left(), c.left, 1e-9) << int(c.alignment);
        EXPECT_NEAR(run->rect.width(), width, 1e-9) << int(c.alignment);
        EXPECT_NEAR(run->lines.at(0).pos.x(), c.left, 1e-9) << int(c.alignment);
    }
}

TEST(Prepare, TextKeepsOffTheRuleOfAFramedSide) {
    struct Case {
        rpt::Alignment alignment;
        bool leftRule;
        bool rightRule;
        double x; // of the line, for a 200-pixel item at 100 with a pen of 2
    };
    rpt::PageFont song;
    song.family = QStringLiteral("宋体");
    const double width = rpt::textWidth(song, QStringLiteral("248.00"));
    // With a rule on the aligned side, the text stands 3 pixels in for a pen of 2: left at 103,
    // right ending at 297. Without a rule it starts at 100 or ends at 300, and centred text does
    // not move.
    const Case cases[] = {
        {rpt::Alignment::Left, true, true, 103},
        {rpt::Alignment::Right, true, true, 297 - width},
        {rpt::Alignment::Center, true, true, 200 - width / 2},
        {rpt::Alignment::Right, true, false, 300 - width},
        {rpt::Alignment::Left, false, true, 100},
    };
    for (const Case& c : cases) {
        rpt::Report report = stockList();
        rpt::Label& sign = report.find<rpt::Label>("lSign");
        sign.caption = QStringLiteral("248.00");
        sign.left = 100;
        sign.width = 200;
        sign.alignment = c.alignment;
        sign.frame.left = c.leftRule;
        sign.frame.right = c.rightRule;
        sign.frame.width = 2;
        const auto document = rpt::prepare(report);
        const auto runs = rpt::pageText(*document, 1);
        const auto run = std::find_if(runs.begin(), runs.end(),
                                      [](const rpt::TextRun& r) { return r.tag.itemName == "lSign"; });
        ASSERT_NE(run, runs.end());
        EXPECT_NEAR(run->lines.at(0).pos.x(), c.x, 1e-9) << int(c.alignment) << c.leftRule << c.rightRule;
        // The box itself stays from 100 to 300 whatever the frame.
        EXPECT_NEAR(run->rect.left(), 100, 1e-9);
        EXPECT_NEAR(run->rect.width(), 200, 1e-9);
    }
}

// A report of `lines` rows of 20 pixels fed by need-data under a header of
// 40, on a page `roomRows` rows long between the header and the margins.
rpt::Report fedReport(int lines, int roomRows) {
    rpt::Report report;
    report.name = "Fed";
    // The page height is 40 pixels for the header, roomRows rows of 20, and 10 more pixels.
    report.page.setCustom(2100, rpt::pixelsToTenths(40 + 20 * roomRows + 10));
    rpt::Band header;
    header.kind = rpt::BandKind::PageHeader;
    header.height = 40;
    rpt::Band detail;
    detail.kind = rpt::BandKind::Detail;
    detail.height = 20;
    rpt::Label cell;
    cell.name = "lRow";
    cell.caption = "行";
    cell.width = 100;
    cell.height = 20;
    detail.items.push_back(cell);
    report.bands = {header, detail};
    // A counter of need-data calls, shared by both events.
    auto fed = std::make_shared<int>(0);
    // beforePrint resets the counter, so a second prepare feeds the same lines again; the last
    // check relies on that.
    report.beforePrint = [fed] { *fed = 0; };
    // Calls 1 to lines give true and the next gives false, so 7 lines feed 7 rows.
    report.needData = [fed, lines](bool& more) { more = ++*fed <= lines; };
    return report;
}

TEST(Prepare, RowsPerPageBreaksThePagesOrTheRoomDoes) {
    const struct {
        int lines, rows, roomRows;
        std::vector<int> perPage;
    } cases[] = {
        {7, 3, 10, {3, 3, 1}},   // the count breaks the pages
        {6, 3, 10, {3, 3}},      // a full last page: no empty page after it
        {7, 3, 2, {2, 2, 2, 1}}, // the room breaks first: each page counts afresh
        {5, 10, 10, {5}},
    };
    for (const auto& c : cases) {
        rpt::Report report = fedReport(c.lines, c.roomRows);
        // rowsPerPage caps the rows on a page. The room can cut a page shorter, and the count
        // restarts on each new page.
        report.rowsPerPage = c.rows;
        const auto pages = rpt::prepare(report);
        std::vector<int> perPage;
        for (int page = 1; page <= pages->pageCount(); ++page) {
            int rows = 0;
            for (const rpt::BandText& band : rpt::bandTexts(*pages, page))
                rows += band.bandKind == QLatin1String("detail") ? 1 : 0;
            perPage.push_back(rows);
        }
        EXPECT_EQ(perPage, c.perPage)
            << c.lines << " lines, " << c.rows << " a page, room for " << c.roomRows;
        // Prepared again, the same pages.
        EXPECT_EQ(rpt::prepare(report)->pageCount(), pages->pageCount());
    }
}

} // namespace preparetest
