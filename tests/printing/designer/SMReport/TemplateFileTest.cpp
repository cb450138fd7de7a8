/*
 * Tests the template file: an 88-byte header of four length-prefixed GBK text fields and two flag
 * bytes, followed by the layout. The header cases build the expected bytes field by field, check
 * the length and flag offsets, then read the bytes back. The rights cases fix the order of
 * refusals and their messages. A layout with every band and item kind must round-trip byte for
 * byte. The whole-file write is driven through an injected writer that fails halfway, and the old
 * file must survive.
 */
#include "printing/designer/SMReport/TemplateFile.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/text/Gbk.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace templatefiletest {

using printing::TemplateHeader;
using printing::TemplateRefusal;
using printing::TemplateUse;

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A text field as stored: its length byte, the GBK text, zeros to the end.
QByteArray field(const char* stored, int room) {
    const QByteArray bytes = text::toGbk(u(stored));
    return char(bytes.size()) + bytes + QByteArray(room - int(bytes.size()), '\0');
}

// One header as given to the writer, paired with what the header should keep once each text is cut
// to its field's room.
struct HeaderCase {
    const char* what;
    const char* description;
    const char* creator;
    const char* name;
    const char* date;
    quint8 publicFlag;
    quint8 readOnlyFlag;
    // What the header keeps of each text, and the length bytes at 22, 43, 54
    // and 75.
    const char* storedDescription;
    const char* storedCreator;
    const char* storedName;
    int lengths[4];
};

// Field offsets: 22 zero bytes, then description (length byte at 22, room 20), creator (43, room
// 10), name (54, room 20) and date (75, room 10). Total: 22 + 21 + 11 + 21 + 11 + 2 = 88.
TEST(TemplateHeaderBytes, TextsAreCutOnCharacterBoundariesAndFlagsSitAt86And87) {
    // Cutting keeps whole GBK characters. "a张三李四王" is 1 + 5×2 = 11 bytes, and a 10-byte cut would
    // split 王, so 9 bytes remain. The name "x出库单自定义格式模板一" is 23 bytes and keeps 19 for the same
    // reason. The description keeps 10 of its 13 characters, exactly 20 bytes.
    const HeaderCase cases[] = {
        {"the save dialog's first choices, no creator or name",
         "QRMemo\n",
         "",
         "",
         "2001-02-08",
         1,
         0,
         "QRMemo\n",
         "",
         "",
         {7, 0, 0, 10}},
        {"creator of 10 bytes", "", "operator01", "", "", 1, 0, "", "operator01", "", {0, 10, 0, 0}},
        {"creator of 12 bytes keeps 10",
         "",
         "operator0123",
         "",
         "",
         1,
         0,
         "",
         "operator01",
         "",
         {0, 10, 0, 0}},
        {"creator of 11 bytes ending in half a character",
         "",
         "a张三李四王",
         "",
         "",
         0,
         0,
         "",
         "a张三李四",
         "",
         {0, 9, 0, 0}},
        {"description and name of more than 20 bytes",
         "出库单模板说明文字很长很长",
         "",
         "x出库单自定义格式模板一",
         "2026-12-15",
         1,
         1,
         "出库单模板说明文字很",
         "",
         "x出库单自定义格式模",
         {20, 0, 19, 10}},
        {"private and read-only", "", "张三", "出库单", "", 0, 1, "", "张三", "出库单", {0, 4, 6, 0}},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateHeader header{u(c.description), u(c.creator), u(c.name),
                                    u(c.date),        c.publicFlag, c.readOnlyFlag};
        const QByteArray bytes = printing::writeTemplateHeader(header);

        // The expected header is built independently of the writer, so a wrong offset or padding
        // shows up in the hex diff.
        const QByteArray expected = QByteArray(22, '\0') + field(c.storedDescription, 20) +
                                    field(c.storedCreator, 10) + field(c.storedName, 20) + field(c.date, 10) +
                                    char(c.publicFlag) + char(c.readOnlyFlag);
        ASSERT_EQ(bytes.size(), 88);
        // Comparing hex with spaced bytes makes a failure point at the exact differing byte.
        EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));
        EXPECT_EQ(quint8(bytes[22]), c.lengths[0]);
        EXPECT_EQ(quint8(bytes[43]), c.lengths[1]);
        EXPECT_EQ(quint8(bytes[54]), c.lengths[2]);
        EXPECT_EQ(quint8(bytes[75]), c.lengths[3]);
        EXPECT_EQ(quint8(bytes[86]), c.publicFlag);
        EXPECT_EQ(quint8(bytes[87]), c.readOnlyFlag);

        // The reader must return the cut texts, not the originals, so what is kept is what later
        // rights checks compare against.
        const std::optional<TemplateHeader> read = printing::readTemplateHeader(bytes);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, (TemplateHeader{u(c.storedDescription), u(c.storedCreator), u(c.storedName),
                                         u(c.date), c.publicFlag, c.readOnlyFlag}));
    }
}

// A length byte of 200 in the creator field must not spill into the name that follows. The reader
// stops at the field's 10 bytes of room.
TEST(TemplateHeaderBytes, ForeignLengthBytesReadNoFurtherThanTheirFieldAndShortInputHasNoHeader) {
    QByteArray bytes = printing::writeTemplateHeader({{}, u("abcdefghij"), u("出库单"), {}, 1, 0});
    bytes[43] = char(200);
    const std::optional<TemplateHeader> read = printing::readTemplateHeader(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->creator, u("abcdefghij"));
    EXPECT_EQ(read->name, u("出库单"));

    // One byte short of the 88-byte header gives no header at all, rather than a partial one.
    EXPECT_FALSE(printing::readTemplateHeader(bytes.left(87)));
}

// A stored header's creator, name and flags, the user and template name asking, the use, and the
// refusal expected.
struct RightsCase {
    const char* what;
    const char* storedCreator;
    const char* storedName;
    quint8 publicFlag;
    quint8 readOnlyFlag;
    const char* creator; // the user's
    const char* name;    // the template name asked for
    TemplateUse use;
    TemplateRefusal expected;
};

// Checks run in a fixed order. The name is checked first, then a private template (public flag 0)
// refuses anyone but its creator, even for printing. Only then does read-only refuse editing, and
// only on a public template: a private read-only one stays editable by its creator.
TEST(TemplateRights, NameThenReadRightThenEditRight) {
    const auto print = TemplateUse::Print;
    const auto edit = TemplateUse::Edit;
    // The user's creator name and the requested name are matched as the header would store them. A
    // 12-byte creator matches its 10-byte stored form, and a name cut at a character boundary
    // still matches.
    const RightsCase cases[] = {
        {"name differs", "", "入库单", 1, 0, "", "出库单", print, TemplateRefusal::WrongName},
        {"name differs on a private template of another", "李四", "入库单", 0, 1, "张三", "出库单", print,
         TemplateRefusal::WrongName},
        {"private, printed by another", "李四", "", 0, 0, "张三", "", print, TemplateRefusal::NoReadRight},
        {"private, edited by another", "李四", "", 0, 0, "张三", "", edit, TemplateRefusal::NoReadRight},
        {"private read-only, edited by its creator", "张三", "", 0, 1, "张三", "", edit,
         TemplateRefusal::None},
        {"public read-only, printed by another", "李四", "", 1, 1, "张三", "", print, TemplateRefusal::None},
        {"public read-only, edited by its creator", "张三", "", 1, 1, "张三", "", edit,
         TemplateRefusal::NoEditRight},
        {"public modifiable, edited by another", "李四", "", 1, 0, "张三", "", edit, TemplateRefusal::None},
        {"the print dialog's template: no creator, no name", "", "", 1, 0, "", "", edit,
         TemplateRefusal::None},
        {"private, its creator of 12 bytes stored as 10", "operator01", "", 0, 0, "operator0123", "", edit,
         TemplateRefusal::None},
        {"private, its creator stored without the half character", "a张三李四", "", 0, 0, "a张三李四王", "",
         edit, TemplateRefusal::None},
        {"a name of more than 20 bytes matches as stored", "", "x出库单自定义格式模", 1, 0, "",
         "x出库单自定义格式模板一", print, TemplateRefusal::None},
    };
    for (const RightsCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TemplateHeader header{{}, u(c.storedCreator), u(c.storedName),
                                    {}, c.publicFlag,       c.readOnlyFlag};
        EXPECT_EQ(printing::checkTemplateRights(header, u(c.creator), u(c.name), c.use), c.expected);
    }
    EXPECT_EQ(printing::refusalMessage(TemplateRefusal::WrongName), u("报表模板选择错误!"));
    EXPECT_EQ(printing::refusalMessage(TemplateRefusal::NoReadRight), u("您无权打开此报表模板!"));
    EXPECT_EQ(printing::refusalMessage(TemplateRefusal::NoEditRight), u("您无权编辑此报表模板！"));
}

// A layout with a band of every kind and an item of every kind.
rpt::Report everyKind() {
    // Band index 3 is Detail, because the kinds are pushed in the order of the array below.
    rpt::Report report;
    report.name = QStringLiteral("QuickRep1");
    report.title = u("出库单");
    report.page.setCustom(2410, 1397);
    report.page.leftMargin = 61;
    const rpt::BandKind kinds[] = {rpt::BandKind::Title,        rpt::BandKind::PageHeader,
                                   rpt::BandKind::ColumnHeader, rpt::BandKind::Detail,
                                   rpt::BandKind::Summary,      rpt::BandKind::PageFooter};
    for (rpt::BandKind kind : kinds) {
        rpt::Band band;
        band.name = QStringLiteral("Band%1").arg(int(kind));
        band.kind = kind;
        report.bands.push_back(band);
    }
    // All nine item kinds go into the Detail band, so one band exercises every item writer and
    // reader.
    auto& items = report.bands[3].items;
    rpt::Label label;
    label.name = "lTitle";
    label.caption = u("出库单 \"引号\"");
    items.push_back(label);
    rpt::DataText data;
    data.name = "dName";
    data.dataField = u("商品名称");
    items.push_back(data);
    rpt::Expr sum;
    sum.name = "eSum";
    sum.expression = u("sum([销售金额])");
    sum.resultType = rpt::ResultType::Chinese;
    items.push_back(sum);
    rpt::SysData sys;
    sys.name = "sPage";
    sys.kind = rpt::SysDataKind::PageNumber;
    items.push_back(sys);
    rpt::Shape shape;
    shape.name = "sLine";
    shape.kind = rpt::ShapeKind::HorizontalLine;
    items.push_back(shape);
    rpt::Image image;
    image.name = "iLogo";
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    image.setPicture(picture);
    items.push_back(image);
    rpt::DbImage dbImage;
    dbImage.name = "iPhoto";
    dbImage.dataField = u("图片");
    items.push_back(dbImage);
    rpt::RichText rich;
    rich.name = "rNote";
    rich.text = u("第一行\n第二行");
    items.push_back(rich);
    rpt::RotatedLabel rotated;
    rotated.name = "rLabel";
    rotated.setAngle(900);
    rotated.caption = u("竖排");
    items.push_back(rotated);
    return report;
}

TEST(TemplateFile, WrittenTemplateReadsBackWithTheSameHeaderAndLayout) {
    const TemplateHeader header{u("QRMemo\n"), u("张三"), u("出库单"), u("2026-12-15"), 0, 1};
    const rpt::Report layout = everyKind();
    const QByteArray bytes = printing::writeTemplate(header, layout);
    // The layout text starts directly after the 88-byte header.
    ASSERT_TRUE(bytes.mid(88).startsWith('{'));

    auto read = printing::readTemplate(bytes);
    ASSERT_TRUE(std::holds_alternative<printing::Template>(read));
    const auto& got = std::get<printing::Template>(read);
    EXPECT_EQ(got.header, header);
    // Layouts are compared through their written form, so any field lost on reading shows up as a
    // text difference.
    EXPECT_EQ(rpt::writeLayout(got.report), rpt::writeLayout(layout));
    // Writing what was read must reproduce the original bytes exactly.
    EXPECT_EQ(printing::writeTemplate(got.header, got.report), bytes);
}

// The file must either be fully replaced or stay unchanged.
TEST(TemplateFile, WholeWriteReplacesTheFileOrLeavesTheOldOneWhole) {
    QTemporaryDir folder;
    const QString path = folder.filePath("出库单.er");
    ASSERT_TRUE(printing::writeFileWhole(path, "old template"));

    // A disc that fills up after half the bytes.
    const printing::FileWriter halfThenFull = [](QFileDevice& file, const QByteArray& bytes) {
        file.write(bytes.left(bytes.size() / 2));
        return false;
    };
    // The failing writer stores 2048 of 4096 bytes and reports failure, so writeFileWhole must
    // return false.
    EXPECT_FALSE(printing::writeFileWhole(path, QByteArray(4096, 'n'), halfThenFull));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // The old content must still be intact after the failed write.
    EXPECT_EQ(old.readAll(), "old template");
    old.close();
    // Only the template itself is listed, so no partial file is left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u("出库单.er")});

    ASSERT_TRUE(printing::writeFileWhole(path, "new template"));
    // The same QFile object reopens by path and sees the replaced content.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "new template");
    // The replacement file must be readable by other users.
    EXPECT_TRUE(QFileInfo(path).permissions() & QFileDevice::ReadOther);
}

} // namespace templatefiletest
