/*
 * Tests the report model: finding layout items by name and type, reading a single-column sum out
 * of an expression, formatting a sum through a mask or a replaceable capitals routine, and
 * converting page sizes between tenths of a millimetre, millimetres and pixels. invoiceLayout
 * builds a one-band layout for the lookup test to edit. WarningCount captures Qt warnings through
 * a message handler for as long as it lives, so the test can count what find reports.
 * WarningCount::lines and Formatters::capitals are shared across tests, so the tests empty the
 * first and restore the second.
 */
#include "platform/rpt/Formatters.h"
#include "platform/rpt/Report.h"

#include <gtest/gtest.h>

#include <functional>

namespace modeltest {

// Counts the warnings written while it lives.
class WarningCount {
  public:
    // Installs handle as the process-wide Qt message handler and keeps the one it replaced, so the
    // destructor can put it back. lines is static because a message handler is a plain function
    // with no object to write to.
    WarningCount() { previous_ = qInstallMessageHandler(&WarningCount::handle); }
    ~WarningCount() { qInstallMessageHandler(previous_); }
    static inline QStringList lines;

  private:
    // Only warnings are kept. While this object lives, other message types are dropped and are not
    // passed on to the previous handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg)
            lines.append(text);
    }
    QtMessageHandler previous_ = nullptr;
};

// One page header holds a Label named lTitle and a SysData named QRSysData2_21. A lookup can
// therefore hit the right name with the right type, a wrong name, or a right name with the wrong
// type.
rpt::Report invoiceLayout() {
    rpt::Report report;
    report.name = QStringLiteral("QuickRepOut_21");
    rpt::Band header;
    header.kind = rpt::BandKind::PageHeader;
    rpt::Label title;
    title.name = QStringLiteral("lTitle");
    title.caption = QStringLiteral("出库单");
    header.items.push_back(title);
    rpt::SysData page;
    page.name = QStringLiteral("QRSysData2_21");
    page.kind = rpt::SysDataKind::PageNumber;
    header.items.push_back(page);
    report.bands.push_back(header);
    return report;
}

TEST(ReportModel, FindsItemsByNameAndAnswersAFillersTypoWithADetachedItem) {
    // lines is static and outlives each WarningCount, so it is emptied before counting starts.
    WarningCount::lines.clear();
    WarningCount warnings;
    rpt::Report report = invoiceLayout();

    // find returns a reference into the band's item, so assigning through it edits the layout
    // itself, as the next check reads back.
    report.find<rpt::Label>(QStringLiteral("lTitle")).caption = QStringLiteral("销售出库单");
    EXPECT_EQ(std::get<rpt::Label>(report.bands[0].items[0]).caption, QStringLiteral("销售出库单"));
    EXPECT_TRUE(report.missingNames().isEmpty());

    // A typo and a name of another kind: both noted once, in the order asked.
    rpt::Label& typo = report.find<rpt::Label>(QStringLiteral("lTitel"));
    // Neither name yields a Label in the layout: lTitel is absent and QRSysData2_21 is a SysData.
    // find still hands back a writable detached Label, the same object on a repeated lookup. Each
    // distinct missing name is recorded once in missingNames and warned about once, so three
    // lookups give two warnings.
    typo.caption = QStringLiteral("lost");
    report.find<rpt::Label>(QStringLiteral("QRSysData2_21")).caption = QStringLiteral("x");
    EXPECT_EQ(&report.find<rpt::Label>(QStringLiteral("lTitel")), &typo) << "the same stand-in each time";
    EXPECT_EQ(report.missingNames(), QStringList({"lTitel", "QRSysData2_21"}));
    EXPECT_EQ(WarningCount::lines.size(), 2) << WarningCount::lines.join('\n').toStdString();

    // Nothing of the stand-ins reaches the layout.
    ASSERT_EQ(report.bands[0].items.size(), 2u);
    // The detached Labels now hold the captions lost and x, yet the band still has only its two
    // original items with their original values.
    EXPECT_EQ(std::get<rpt::Label>(report.bands[0].items[0]).caption, QStringLiteral("销售出库单"));
    EXPECT_EQ(std::get<rpt::SysData>(report.bands[0].items[1]).kind, rpt::SysDataKind::PageNumber);

    // A copy of the layout is its own: changing it leaves the first alone.
    rpt::Report copy = report;
    // The test requires the copy's items to be independent of the original's, so an edit through
    // the copy's find must not reach report.
    copy.find<rpt::Label>(QStringLiteral("lTitle")).caption = QStringLiteral("copy");
    EXPECT_EQ(report.find<rpt::Label>(QStringLiteral("lTitle")).caption, QStringLiteral("销售出库单"));
}

TEST(ReportModel, ReadsTheSumOfOneColumnInTheFormsTheLayoutsUse) {
    // Accepted forms have an optional dataset prefix before a dot, a bare or bracketed column name
    // (brackets allow spaces and non-ASCII), sum in any case, and blanks around every token.
    // Rejected forms are an empty argument, an operator inside, another function, anything after
    // the closing parenthesis, two dots, text after a bracket, and the empty expression.
    struct Case {
        const char* expression;
        std::optional<rpt::SumOf> sum;
    } cases[] = {
        {"sum([数量])", rpt::SumOf{"", "数量"}},
        {"sum([Sell Amt])", rpt::SumOf{"", "Sell Amt"}},
        {"sum(Sell_Amt)", rpt::SumOf{"", "Sell_Amt"}},
        {"SUM(ADOQueryRpt.CurOut_Amt)", rpt::SumOf{"ADOQueryRpt", "CurOut_Amt"}},
        {" Sum ( ADOQueryRpt . CurOut_Amt ) ", rpt::SumOf{"ADOQueryRpt", "CurOut_Amt"}},
        {"sum()", std::nullopt},
        {"sum(a+b)", std::nullopt},
        {"count(Sell_Amt)", std::nullopt},
        {"sum(Sell_Amt) + 1", std::nullopt},
        {"sum(A.B.C)", std::nullopt},
        {"sum([a]b)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rpt::parseSum(QString::fromUtf8(c.expression)), c.sum) << c.expression;
}

TEST(ReportModel, PrintsASumAsANumberOrInChineseCapitalsThroughTheInstalledRoutine) {
    rpt::Expr sum;
    sum.mask = QStringLiteral("#,##0.00");
    // The mask groups thousands and keeps two decimals, and the test expects 12345.675 to print as
    // 12,345.68.
    EXPECT_EQ(rpt::sumText(sum, 12345.675), QStringLiteral("12,345.68"));
    sum.mask.clear();
    // With no mask the shortest form is used: 0.1 + 0.2 is 0.30000000000000004 as a double, yet it
    // must print as 0.3.
    EXPECT_EQ(rpt::sumText(sum, 0.1 + 0.2), QStringLiteral("0.3")) << "no binary noise in the shortest form";

    sum.resultType = rpt::ResultType::Chinese;
    // sumText calls the replaceable capitals routine for ResultType::Chinese. The test installs
    // one with recognisable output and restores the saved routine at the end. EXPECT_EQ does not
    // return on failure, so the restore is always reached.
    const auto saved = rpt::Formatters::capitals;
    rpt::Formatters::capitals = [](const QVariant& amount) {
        return QStringLiteral("capitals of %1").arg(amount.toDouble());
    };
    EXPECT_EQ(rpt::sumText(sum, 3.5), QStringLiteral("capitals of 3.5"));
    rpt::Formatters::capitals = saved;
}

TEST(ReportModel, KeepsThePageInTenthsOfAMillimetreWithMillimetreAndPixelViews) {
    rpt::PageSetup page;
    // A4 landscape gives a width of 2970 and a length of 2100 tenths of a millimetre, which is 297
    // by 210 mm. The A3 portrait call then overwrites both, giving 297 by 420 mm.
    page.setPaper(QPageSize::A4, rpt::Orientation::Landscape);
    EXPECT_EQ(page.width, 2970);
    EXPECT_EQ(page.length, 2100);
    EXPECT_DOUBLE_EQ(page.widthMm(), 297);
    page.setPaper(QPageSize::A3, rpt::Orientation::Portrait);
    EXPECT_EQ(page.width, 2970);
    EXPECT_EQ(page.length, 4200);

    // 96 pixels are 25.4 mm exactly.
    page.setCustom(2540, 1270);
    // setCustom marks the paper as Custom. At 96 pixels per 25.4 mm, 2540 tenths (254 mm) is 960
    // pixels and 1270 tenths is 480.
    EXPECT_EQ(page.paper, QPageSize::Custom);
    EXPECT_DOUBLE_EQ(page.widthPixels(), 960);
    EXPECT_DOUBLE_EQ(page.lengthPixels(), 480);
    page.leftMargin = 127;
    page.rightMargin = 127;
    page.topMargin = 254;
    // Printable width removes both side margins: 127 tenths is 48 pixels, so 960 − 48 − 48 = 864.
    // Printable length removes the top 254 tenths (96 pixels) and a bottom margin left at its
    // default: 480 − 96 = 384.
    EXPECT_DOUBLE_EQ(page.printableWidthPixels(), 864);
    EXPECT_DOUBLE_EQ(page.printableLengthPixels(), 384);
    EXPECT_DOUBLE_EQ(rpt::pixelsToTenths(96), 254);
}

} // namespace modeltest
