// Smaller print for long texts: the rule tables of the layouts and how a
// layout's rules carry a size from line to line.

#include "printing/layouts/FontRules.h"
#include "printing/layouts/StatRules/StatRules.h"

#include "platform/rpt/Report.h"

#include <QString>

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace fontrulestest {

using printing::layouts::FontRule;
using printing::layouts::FontRules;
using printing::layouts::ruleSize;

// n Chinese characters: 2n GBK bytes.
QString chinese(int characters) {
    return QString(characters, QChar(0x5546)); // 商
}

struct SizeCase {
    const char* name;
    FontRule rule;
    QString text;
    std::optional<double> points; // none: the item keeps its size
};

TEST(FontRules, TheLayoutsTablesGiveTheirSizes) {
    const double band = 11;
    // The goods name of the line note: above 32: 6; 27 to 32: 7; 21 to 26: 8.
    const FontRule lineName = FontRule::elseBand({{32, 6}, {26, 7}, {20, 8}});
    // The freight list's destination: n ≥ 37: 8; 33..36: 9; 29..32: 10.
    const FontRule destination = FontRule::elseBand({{36, 8}, {32, 9}, {28, 10}});
    const SizeCase cases[] = {
        {"a 28-byte name at size 7", lineName, chinese(14), 7},
        {"33 bytes: the longest step", lineName, chinese(16) + "x", 6},
        {"32 bytes: still the second step", lineName, chinese(16), 7},
        {"21 bytes: the last step", lineName, chinese(10) + "x", 8},
        {"20 bytes: the band's size", lineName, chinese(10), band},
        {"an empty text: the band's size", lineName, QString(), band},
        {"a destination of 30 bytes at 10", destination, chinese(15), 10},
        {"a destination of 40 bytes at 8", destination, chinese(20), 8},
        {"letters and digits count one byte", FontRule::elseBand({{8, 10}}), "AB商品de", band},
        {"9 bytes of mixed text pass 8", FontRule::elseBand({{8, 10}}), "AB商品def", 10},
        {"a short text at the rule's own size", FontRule::elseSize({{20, 9}}, 10), chinese(10), 10},
        {"a long text past the rule's own size", FontRule::elseSize({{20, 9}}, 10), chinese(10) + "x", 9},
        {"sticky: a long code gets the size", FontRule::sticky({{8, 10}}), "ABCDEFGHI", 10},
        {"sticky: a short code keeps the size it has", FontRule::sticky({{8, 10}}), "ABCDEFGH", std::nullopt},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(ruleSize(c.rule, c.text, band), c.points) << c.name;
}

// The statistics tables' rules by GBK bytes: at least a: 7; at least b: 8;
// at most c: the band's size; between: 9. Codes: longer than n: 9.
TEST(FontRules, TheStatisticsStepsFallOnTheirBounds) {
    using printing::layouts::statFit;
    using printing::layouts::statFitOneStep;
    const double band = 10.5;
    const FontRule name = statFit(45, 39, 32); // the stock warning's goods name
    const FontRule kind = statFit(15, 12);     // a class or pattern of the stock warning
    const SizeCase cases[] = {
        {"45 bytes: 7", name, chinese(22) + "x", 7},
        {"44 bytes: 8", name, chinese(22), 8},
        {"39 bytes: 8", name, chinese(19) + "x", 8},
        {"38 bytes: 9", name, chinese(19), 9},
        {"33 bytes: 9", name, chinese(16) + "x", 9},
        {"32 bytes: the band's size", name, chinese(16), band},
        {"a class of 15 bytes: 8", kind, chinese(7) + "x", 8},
        {"a class of 13 bytes: 9", kind, chinese(6) + "x", 9},
        {"a class of 12 bytes: the band's size", kind, chinese(6), band},
        {"a code of 12 bytes: 9", statFitOneStep(11), "YP0000000001", 9},
        {"a code of 11 bytes: the band's size", statFitOneStep(11), "YP000000001", band},
    };
    for (const SizeCase& c : cases)
        EXPECT_EQ(ruleSize(c.rule, c.text, band), c.points) << c.name;
}

// A detail band in 宋体 11 with a code and a name in the band's font and a
// maker in its own font.
rpt::Report lineLayout() {
    rpt::Report report;
    rpt::Band& detail = report.bands.emplace_back();
    detail.kind = rpt::BandKind::Detail;
    detail.font.points = 11;
    for (const char* name : {"Material_ID", "Material_Name"}) {
        rpt::DataText text;
        text.name = name;
        detail.items.emplace_back(text);
    }
    rpt::Label maker;
    maker.name = "lCreate_Addr";
    maker.parentFont = false;
    maker.font.family = "Arial Narrow";
    maker.font.points = 9;
    detail.items.emplace_back(maker);
    return report;
}

const rpt::ItemBase& item(const rpt::Report& report, const QString& name) {
    for (const rpt::Item& entry : report.bands.front().items)
        if (rpt::common(entry).name == name)
            return rpt::common(entry);
    throw std::logic_error("no such item");
}

// The size the item prints at.
double printed(const rpt::Report& report, const QString& name) {
    const rpt::ItemBase& it = item(report, name);
    return it.parentFont ? report.bands.front().font.points : it.font.points;
}

TEST(FontRules, StickySizesStayAndBandSizesReturnFromLineToLine) {
    rpt::Report report = lineLayout();
    FontRules rules({
        {"Material_ID", FontRule::sticky({{8, 10}})},
        {"Material_Name", FontRule::elseBand({{34, 10}})},
        {"lCreate_Addr", FontRule::elseSize({{16, 7}}, 9)},
    });
    struct Line {
        QString code, name, maker;
        double codePoints, namePoints, makerPoints;
    };
    const Line lines[] = {
        {"A1", chinese(5), chinese(3), 11, 11, 9},
        {"ABCDEFGHI", chinese(18), chinese(9), 10, 10, 7},
        {"A2", chinese(5), chinese(3), 10, 11, 9},
        {"A3", chinese(17), chinese(8), 10, 11, 9},
    };
    int row = 0;
    for (const Line& line : lines) {
        ++row;
        rules.apply(report, "Material_ID", line.code);
        rules.apply(report, "Material_Name", line.name);
        rules.apply(report, "lCreate_Addr", line.maker);
        EXPECT_EQ(printed(report, "Material_ID"), line.codePoints) << "row " << row;
        EXPECT_EQ(printed(report, "Material_Name"), line.namePoints) << "row " << row;
        EXPECT_EQ(printed(report, "lCreate_Addr"), line.makerPoints) << "row " << row;
    }
    // A smaller size keeps the family the item printed in.
    EXPECT_EQ(item(report, "Material_ID").font.family, "宋体");
    EXPECT_EQ(item(report, "lCreate_Addr").font.family, "Arial Narrow");

    // The next run of the report starts from the design fonts again.
    rules.restart(report);
    EXPECT_TRUE(item(report, "Material_ID").parentFont);
    EXPECT_TRUE(item(report, "Material_Name").parentFont);
    EXPECT_EQ(item(report, "lCreate_Addr").font.points, 9);
    EXPECT_EQ(item(report, "lCreate_Addr").font.family, "Arial Narrow");
    rules.apply(report, "Material_ID", "A1");
    EXPECT_EQ(printed(report, "Material_ID"), 11);
    EXPECT_TRUE(report.missingNames().isEmpty());
}

TEST(FontRules, AnItemMissingFromTheLayoutIsNotedAndTheRestApplies) {
    rpt::Report report = lineLayout();
    FontRules rules({
        {"lMaterial_Pattern", FontRule::elseBand({{22, 8}})},
        {"Material_Name", FontRule::elseBand({{34, 10}})},
    });
    rules.apply(report, "lMaterial_Pattern", chinese(20));
    rules.apply(report, "Material_Name", chinese(18));
    EXPECT_EQ(report.missingNames(), QStringList{"lMaterial_Pattern"});
    EXPECT_EQ(printed(report, "Material_Name"), 10);
}

} // namespace fontrulestest
