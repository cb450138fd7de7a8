// The property pages of the text items (fixed text, data-bound text, sum,
// system value) over a band holding one of each: every control writes its
// value to its item at once and nothing else; filling shows the item and
// writes nothing; the field lists by display name; the sum's expression and
// its "大写" caption; the font an item takes over from its band.

#include "printing/designer/QRSMEditor/FieldPage.h"
#include "printing/designer/QRSMEditor/LabelPage.h"
#include "printing/designer/QRSMEditor/SumPage.h"
#include "printing/designer/QRSMEditor/SysPage.h"

#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Report.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace textpages_test {

using printing::DesignerField;

// The band's items, in this order.
enum Slot { LabelSlot, FieldSlot, SumSlot, SysSlot };

// Field name, display name and whether the field is numeric: the field page lists all four by
// display name, the sum page only the two marked true.
const std::vector<DesignerField> fields = {
    {"商品名称", "名称", false},
    {"出库数量", "数量", true},
    {"单价", "单价", true},
    {"备注", "备注", false},
};

// Selects the entry and emits activated as a user's pick does; setCurrentIndex alone sends nothing
// when the index is already current.
void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

class TextPages : public testing::Test {
  protected:
    // The band's font is 楷体_GB2312 at 12 points while its items take their own font (parentFont
    // false), so each page starts from the item font, not the band's.
    TextPages() {
        rpt::Band band;
        band.name = "DetailBand1";
        band.font.family = QStringLiteral("楷体_GB2312");
        band.font.points = 12;
        rpt::Label label;
        label.caption = "AB";
        rpt::DataText text;
        text.dataField = "商品名称";
        rpt::Expr sum;
        sum.expression = "sum([出库数量])";
        sum.designCaption = "数量";
        rpt::SysData value;
        value.kind = rpt::SysDataKind::Time;
        // The loop variable is a copy, so parentFont is cleared on it before it goes into the
        // band.
        for (rpt::Item item : std::initializer_list<rpt::Item>{label, text, sum, value}) {
            rpt::common(item).parentFont = false;
            band.items.push_back(item);
        }
        report.bands.push_back(band);

        // Each page gets a target for its slot; after the first Fill the counter is restarted so
        // tests count only their own writes.
        labelPage = std::make_unique<printing::TLabelPage>(target(LabelSlot));
        fieldPage = std::make_unique<printing::TFieldPage>(target(FieldSlot));
        sumPage = std::make_unique<printing::TSumPage>(target(SumSlot));
        sysPage = std::make_unique<printing::TSysPage>(target(SysSlot));
        fieldPage->SetFields(fields);
        sumPage->SetFields(fields);
        for (printing::PropertyPage* page : pages())
            page->Fill();
        writes = 0;
    }

    printing::PageTarget target(Slot slot) {
        printing::PageTarget t;
        // The item is looked up on every call, so it follows band().items when a test replaces the
        // vector; with hasItems false the page gets no item at all.
        t.item = [this, slot]() -> rpt::Item* { return hasItems ? &band().items.at(slot) : nullptr; };
        t.band = [this] { return &band(); };
        // Counts each write a page reports.
        t.written = [this] { ++writes; };
        // Records where the colour dialog would start and answers with nextColour; an empty
        // optional answers as a cancelled dialog does.
        t.chooseColor = [this](const QColor& start) {
            colourStarts.push_back(start);
            return nextColour;
        };
        return t;
    }

    // In Slot order: label, field, sum, system value.
    std::vector<printing::PropertyPage*> pages() const {
        return {labelPage.get(), fieldPage.get(), sumPage.get(), sysPage.get()};
    }

    rpt::Band& band() { return report.bands.front(); }
    rpt::Item& item(Slot slot) { return band().items.at(slot); }
    template <class T> T& at(Slot slot) { return std::get<T>(item(slot)); }

    // The pages' targets capture this; the pages, declared last, are destroyed before the report
    // and counters they reach.
    rpt::Report report;
    bool hasItems = true;
    int writes = 0;
    std::optional<QColor> nextColour = QColor(Qt::red);
    std::vector<QColor> colourStarts;
    std::unique_ptr<printing::TLabelPage> labelPage;
    std::unique_ptr<printing::TFieldPage> fieldPage;
    std::unique_ptr<printing::TSumPage> sumPage;
    std::unique_ptr<printing::TSysPage> sysPage;
};

// One control each: it writes once, to its own item, and the value is there.
TEST_F(TextPages, EachControlWritesItsValueAtOnce) {
    // A control, the slot it belongs to, the action on it, and a test that the item holds the new
    // value with its neighbouring values unchanged; those show the item's own defaults, 宋体 at 9
    // points, width 65, black text, white fill.
    struct Case {
        const char* control;
        Slot slot;
        std::function<void()> act;
        std::function<bool(const rpt::ItemBase&)> holds;
    };
    // Font colours leave transparent as it was, fill buttons set it false; positions take negative
    // and large values as given.
    const Case cases[] = {
        {"wFontName", LabelSlot, [&] { choose(labelPage->wFontName, "黑体"); },
         [](const rpt::ItemBase& b) { return b.font.family == "黑体" && b.font.points == 9; }},
        {"wLabelSize", LabelSlot, [&] { choose(labelPage->wLabelSize, "14"); },
         [](const rpt::ItemBase& b) { return b.font.points == 14 && b.font.family == "宋体"; }},
        {"wLabelFontBold", LabelSlot, [&] { labelPage->wLabelFontBold->click(); },
         [](const rpt::ItemBase& b) { return b.font.bold && !b.font.italic; }},
        {"wLabelFontItalic", LabelSlot, [&] { labelPage->wLabelFontItalic->click(); },
         [](const rpt::ItemBase& b) { return b.font.italic && !b.font.bold; }},
        {"wLabelFontUnderLine", LabelSlot, [&] { labelPage->wLabelFontUnderLine->click(); },
         [](const rpt::ItemBase& b) { return b.font.underline && !b.font.bold; }},
        {"wLabelFontColor", LabelSlot, [&] { labelPage->wLabelFontColor->click(); },
         [](const rpt::ItemBase& b) { return b.fontColor == Qt::red && b.transparent; }},
        {"btnLabelFill", LabelSlot, [&] { labelPage->btnLabelFill->click(); },
         [](const rpt::ItemBase& b) { return b.fillColor == Qt::red && !b.transparent; }},
        {"eLabelLeft", LabelSlot, [&] { labelPage->eLabelLeft->setValue(-5); },
         [](const rpt::ItemBase& b) { return b.left == -5 && b.top == 0; }},
        {"eLabelTop", LabelSlot, [&] { labelPage->eLabelTop->setValue(1000); },
         [](const rpt::ItemBase& b) { return b.top == 1000 && b.left == 0; }},
        {"eLabelAlignment", LabelSlot, [&] { choose(labelPage->eLabelAlignment, "右对齐"); },
         [](const rpt::ItemBase& b) { return b.alignment == rpt::Alignment::Right; }},

        {"wTextFont", FieldSlot, [&] { choose(fieldPage->wTextFont, "黑体"); },
         [](const rpt::ItemBase& b) { return b.font.family == "黑体"; }},
        {"wTextSize", FieldSlot, [&] { choose(fieldPage->wTextSize, "72"); },
         [](const rpt::ItemBase& b) { return b.font.points == 72; }},
        {"wTextFontBold", FieldSlot, [&] { fieldPage->wTextFontBold->click(); },
         [](const rpt::ItemBase& b) { return b.font.bold; }},
        {"wTextFontColor", FieldSlot, [&] { fieldPage->wTextFontColor->click(); },
         [](const rpt::ItemBase& b) { return b.fontColor == Qt::red; }},
        {"BtnTextFull", FieldSlot, [&] { fieldPage->BtnTextFull->click(); },
         [](const rpt::ItemBase& b) { return b.fillColor == Qt::red && !b.transparent; }},
        {"wTextHeight", FieldSlot, [&] { fieldPage->wTextHeight->setValue(30); },
         [](const rpt::ItemBase& b) { return b.height == 30 && b.width == 65; }},
        {"eFieldLeft", FieldSlot, [&] { fieldPage->eFieldLeft->setValue(120); },
         [](const rpt::ItemBase& b) { return b.left == 120; }},
        {"eFieldTop", FieldSlot, [&] { fieldPage->eFieldTop->setValue(7); },
         [](const rpt::ItemBase& b) { return b.top == 7; }},
        {"eFieldAlignment", FieldSlot, [&] { choose(fieldPage->eFieldAlignment, "居中"); },
         [](const rpt::ItemBase& b) { return b.alignment == rpt::Alignment::Center; }},

        {"eSumAlignment", SumSlot, [&] { choose(sumPage->eSumAlignment, "右对齐"); },
         [](const rpt::ItemBase& b) { return b.alignment == rpt::Alignment::Right; }},
        {"eExprFont", SumSlot, [&] { choose(sumPage->eExprFont, "黑体"); },
         [](const rpt::ItemBase& b) { return b.font.family == "黑体"; }},
        {"eExprSize", SumSlot, [&] { choose(sumPage->eExprSize, "8"); },
         [](const rpt::ItemBase& b) { return b.font.points == 8; }},
        {"eExprFontItalic", SumSlot, [&] { sumPage->eExprFontItalic->click(); },
         [](const rpt::ItemBase& b) { return b.font.italic; }},
        {"SpeedButton1", SumSlot, [&] { sumPage->SpeedButton1->click(); },
         [](const rpt::ItemBase& b) { return b.fillColor == Qt::red && b.fontColor == Qt::black; }},
        {"SpeedButton2", SumSlot, [&] { sumPage->SpeedButton2->click(); },
         [](const rpt::ItemBase& b) { return b.fontColor == Qt::red && b.fillColor == Qt::white; }},
        {"eSumLeft", SumSlot, [&] { sumPage->eSumLeft->setValue(44); },
         [](const rpt::ItemBase& b) { return b.left == 44; }},
        {"eSumTop", SumSlot, [&] { sumPage->eSumTop->setValue(3); },
         [](const rpt::ItemBase& b) { return b.top == 3; }},

        {"wSysFont", SysSlot, [&] { choose(sysPage->wSysFont, "黑体"); },
         [](const rpt::ItemBase& b) { return b.font.family == "黑体"; }},
        {"wSysSize", SysSlot, [&] { choose(sysPage->wSysSize, "20"); },
         [](const rpt::ItemBase& b) { return b.font.points == 20; }},
        {"wSysFontUnderLine", SysSlot, [&] { sysPage->wSysFontUnderLine->click(); },
         [](const rpt::ItemBase& b) { return b.font.underline; }},
        {"wSysFontColor", SysSlot, [&] { sysPage->wSysFontColor->click(); },
         [](const rpt::ItemBase& b) { return b.fontColor == Qt::red; }},
        {"BtnSysFull", SysSlot, [&] { sysPage->BtnSysFull->click(); },
         [](const rpt::ItemBase& b) { return b.fillColor == Qt::red && !b.transparent; }},
        {"eSysLeft", SysSlot, [&] { sysPage->eSysLeft->setValue(9); },
         [](const rpt::ItemBase& b) { return b.left == 9; }},
        {"eSysTop", SysSlot, [&] { sysPage->eSysTop->setValue(-1); },
         [](const rpt::ItemBase& b) { return b.top == -1; }},
        {"eSysAlignment", SysSlot, [&] { choose(sysPage->eSysAlignment, "居中"); },
         [](const rpt::ItemBase& b) { return b.alignment == rpt::Alignment::Center; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Snapshots of the items and of the whole layout let each case be undone and compared.
        const std::vector<rpt::Item> before = band().items;
        const QByteArray layoutBefore = rpt::writeLayout(report);
        writes = 0;
        c.act();
        EXPECT_EQ(writes, 1);
        EXPECT_TRUE(c.holds(rpt::common(item(c.slot))));
        // The other items are untouched.
        rpt::Report others = report;
        others.bands.front().items[c.slot] = before[c.slot];
        EXPECT_EQ(rpt::writeLayout(others), layoutBefore);
        // Restores the items and refills every page, so the next case starts from the
        // constructor's state and no control shows the previous case's value.
        band().items = before;
        for (printing::PropertyPage* page : pages())
            page->Fill();
    }
}

TEST_F(TextPages, CaptionIsWrittenWithEveryKeystroke) {
    // keyClicks sends one key event per character, so "CD" writes twice.
    QTest::keyClicks(labelPage->wCaption, "CD");
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(at<rpt::Label>(LabelSlot).caption, "ABCD");
    // Deleting writes too: ABCD becomes ABC.
    QTest::keyClick(labelPage->wCaption, Qt::Key_Backspace);
    EXPECT_EQ(at<rpt::Label>(LabelSlot).caption, "ABC");
}

TEST_F(TextPages, FillShowsTheItemAndWritesNothing) {
    for (rpt::Item& each : band().items) {
        rpt::ItemBase& b = rpt::common(each);
        // Bold and underline on, italic off, at 10.5 points, so each part can be seen on every
        // page.
        b.font = {QStringLiteral("黑体"), 10.5, true, false, true};
        b.fontColor = Qt::blue;
        b.fillColor = Qt::yellow;
        b.left = 33;
        b.top = 7;
        b.height = 150;
        b.alignment = rpt::Alignment::Center;
    }
    at<rpt::Label>(LabelSlot).caption = "出库单";
    at<rpt::DataText>(FieldSlot).dataField = "单价";
    at<rpt::Expr>(SumSlot).expression = "SUM(单价)";
    at<rpt::Expr>(SumSlot).resultType = rpt::ResultType::Chinese;
    at<rpt::SysData>(SysSlot).kind = rpt::SysDataKind::RecordCount;
    // Serialized before filling, so any write by Fill would show as a difference.
    const QByteArray before = rpt::writeLayout(report);

    for (printing::PropertyPage* page : pages())
        page->Fill();

    EXPECT_EQ(writes, 0);
    EXPECT_EQ(rpt::writeLayout(report), before);
    EXPECT_EQ(labelPage->wCaption->text(), "出库单");
    EXPECT_EQ(fieldPage->wTextField->currentText(), "单价");
    EXPECT_EQ(sumPage->eExprField->currentText(), "单价");
    EXPECT_EQ(sumPage->eResultType->currentText(), "中文大写金额格式");
    EXPECT_EQ(sysPage->wSysField->currentText(), "记录总数");
    // The height list stops at 100 and shows a taller item at its limit.
    EXPECT_EQ(fieldPage->wTextHeight->value(), 100);

    // The controls each page shows a font and position with; a swatch is null where that page has
    // none.
    struct Shown {
        const char* page;
        QComboBox *name, *size, *alignment;
        QCheckBox *bold, *italic, *underline;
        QSpinBox *left, *top;
        QLabel *fontSwatch, *fillSwatch;
    };
    const Shown shown[] = {
        {"label", labelPage->wFontName, labelPage->wLabelSize, labelPage->eLabelAlignment,
         labelPage->wLabelFontBold, labelPage->wLabelFontItalic, labelPage->wLabelFontUnderLine,
         labelPage->eLabelLeft, labelPage->eLabelTop, labelPage->wLabelFontColorShp, nullptr},
        {"field", fieldPage->wTextFont, fieldPage->wTextSize, fieldPage->eFieldAlignment,
         fieldPage->wTextFontBold, fieldPage->wTextFontItalic, fieldPage->wTextFontUnderLine,
         fieldPage->eFieldLeft, fieldPage->eFieldTop, fieldPage->wTextColor, fieldPage->wTextFull},
        {"sum", sumPage->eExprFont, sumPage->eExprSize, sumPage->eSumAlignment, sumPage->eExprFontBold,
         sumPage->eExprFontItalic, sumPage->eExprFontUnderLine, sumPage->eSumLeft, sumPage->eSumTop, nullptr,
         nullptr},
        {"sys", sysPage->wSysFont, sysPage->wSysSize, sysPage->eSysAlignment, sysPage->wSysFontBold,
         sysPage->wSysFontItalic, sysPage->wSysFontUnderLine, sysPage->eSysLeft, sysPage->eSysTop,
         sysPage->wSysColor, sysPage->wSysFull},
    };
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.page);
        EXPECT_EQ(s.name->currentText(), "黑体");
        EXPECT_EQ(s.size->currentText(), "10.5");
        EXPECT_EQ(s.alignment->currentText(), "居中");
        EXPECT_TRUE(s.bold->isChecked());
        EXPECT_FALSE(s.italic->isChecked());
        EXPECT_TRUE(s.underline->isChecked());
        EXPECT_EQ(s.left->value(), 33);
        EXPECT_EQ(s.top->value(), 7);
        if (s.fontSwatch) {
            EXPECT_EQ(printing::swatchColour(s.fontSwatch), QColor(Qt::blue));
        }
        if (s.fillSwatch) {
            EXPECT_EQ(printing::swatchColour(s.fillSwatch), QColor(Qt::yellow));
        }
    }
}

// The dialog starts from the swatch, or from the item's colour where the
// button has none; a cancelled dialog changes nothing.
TEST_F(TextPages, ColourButtonsStartFromTheShownColour) {
    // The label page has no fill swatch, so its fill button starts from the item's fill colour;
    // the field page is refilled so its swatch shows cyan and the dialog starts there.
    at<rpt::Label>(LabelSlot).fillColor = Qt::green;
    at<rpt::DataText>(FieldSlot).fillColor = Qt::cyan;
    fieldPage->Fill();
    labelPage->btnLabelFill->click();
    fieldPage->BtnTextFull->click();
    ASSERT_EQ(colourStarts.size(), 2U);
    EXPECT_EQ(colourStarts[0], QColor(Qt::green));
    EXPECT_EQ(colourStarts[1], QColor(Qt::cyan));
    // After a pick the swatch shows the chosen red.
    EXPECT_EQ(printing::swatchColour(fieldPage->wTextFull), QColor(Qt::red));

    // An empty answer works as a cancelled dialog: no write, the layout bytes unchanged, and the
    // swatch keeps its colour.
    nextColour.reset();
    writes = 0;
    const QByteArray before = rpt::writeLayout(report);
    fieldPage->wTextFontColor->click();
    sumPage->SpeedButton2->click();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(rpt::writeLayout(report), before);
    EXPECT_EQ(printing::swatchColour(fieldPage->wTextColor), QColor(Qt::black));
}

TEST_F(TextPages, DataTextTakesItsFieldByDisplayName) {
    QStringList listed;
    for (int i = 0; i < fieldPage->wTextField->count(); ++i)
        listed << fieldPage->wTextField->itemText(i);
    // Display names in list order, with the item's field 商品名称 shown as 名称.
    EXPECT_EQ(listed, QStringList({"名称", "数量", "单价", "备注"}));
    EXPECT_EQ(fieldPage->wTextField->currentText(), "名称");

    // One pick, one write: the field name and, as design caption, its display name.
    choose(fieldPage->wTextField, "数量");
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(at<rpt::DataText>(FieldSlot).dataField, "出库数量");
    EXPECT_EQ(at<rpt::DataText>(FieldSlot).designCaption, "数量");

    // A field the list lacks shows blank and stays as it is.
    at<rpt::DataText>(FieldSlot).dataField = "已删除";
    fieldPage->Fill();
    EXPECT_EQ(fieldPage->wTextField->currentIndex(), -1);
    EXPECT_EQ(at<rpt::DataText>(FieldSlot).dataField, "已删除");

    // A new list shows the item's field at once.
    fieldPage->SetFields({{"备注", "说明", false}, {"已删除", "旧字段", false}});
    EXPECT_EQ(fieldPage->wTextField->count(), 2);
    EXPECT_EQ(fieldPage->wTextField->currentText(), "旧字段");
    choose(fieldPage->wTextField, "说明");
    EXPECT_EQ(at<rpt::DataText>(FieldSlot).dataField, "备注");
}

TEST_F(TextPages, SumOfANumericFieldAndItsCapitalsCaption) {
    QStringList listed;
    for (int i = 0; i < sumPage->eExprField->count(); ++i)
        listed << sumPage->eExprField->itemText(i);
    // Only fields marked numeric are listed.
    EXPECT_EQ(listed, QStringList({"数量", "单价"}));
    EXPECT_EQ(sumPage->eExprField->currentText(), "数量");

    rpt::Expr& sum = at<rpt::Expr>(SumSlot);
    choose(sumPage->eExprField, "单价");
    EXPECT_EQ(sum.expression, "sum([单价])");
    EXPECT_EQ(sum.designCaption, "单价");

    // Chosen twice, each pick a write; the caption still gets 大写 only once.
    choose(sumPage->eResultType, "中文大写金额格式");
    choose(sumPage->eResultType, "中文大写金额格式");
    EXPECT_EQ(sum.resultType, rpt::ResultType::Chinese);
    EXPECT_EQ(sum.designCaption, "大写单价");

    // Changing the field keeps the capitals prefix: 大写 + 数量, with the expression naming the field
    // 出库数量.
    choose(sumPage->eExprField, "数量");
    EXPECT_EQ(sum.expression, "sum([出库数量])");
    EXPECT_EQ(sum.designCaption, "大写数量");

    choose(sumPage->eResultType, "数字格式");
    // Back to number format the caption keeps its 大写 prefix. Writes: field, result twice, field,
    // result, five in all.
    EXPECT_EQ(sum.resultType, rpt::ResultType::Number);
    EXPECT_EQ(sum.designCaption, "大写数量");
    EXPECT_EQ(writes, 5);

    // Any spelling of a sum of a listed field shows it; one of another field
    // shows blank.
    const struct {
        const char* expression;
        int index;
    } shown[] = {{"SUM(单价)", 1}, {"sum(Query1.出库数量)", 0}, {"sum([备注])", -1}, {"count([单价])", -1}};
    for (const auto& s : shown) {
        SCOPED_TRACE(s.expression);
        sum.expression = QString::fromUtf8(s.expression);
        sumPage->Fill();
        EXPECT_EQ(sumPage->eExprField->currentIndex(), s.index);
    }
}

TEST_F(TextPages, SystemValueKinds) {
    const struct {
        const char* name;
        rpt::SysDataKind kind;
    } kinds[] = {
        {"日期", rpt::SysDataKind::Date},
        {"时间", rpt::SysDataKind::Time},
        {"页码", rpt::SysDataKind::PageNumber},
        {"日期与时间", rpt::SysDataKind::DateTime},
        {"记录号", rpt::SysDataKind::RecordNumber},
        {"记录总数", rpt::SysDataKind::RecordCount},
        {"报表标题", rpt::SysDataKind::ReportTitle},
    };
    // Seven entries, one per kind below; each pick writes the kind and a refill shows its name
    // again.
    ASSERT_EQ(sysPage->wSysField->count(), 7);
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.name);
        choose(sysPage->wSysField, QString::fromUtf8(k.name));
        EXPECT_EQ(at<rpt::SysData>(SysSlot).kind, k.kind);
        sysPage->Fill();
        EXPECT_EQ(sysPage->wSysField->currentText(), QString::fromUtf8(k.name));
    }
    // The page count has no entry: it shows blank and is kept.
    at<rpt::SysData>(SysSlot).kind = rpt::SysDataKind::PageCount;
    sysPage->Fill();
    EXPECT_EQ(sysPage->wSysField->currentText(), "");
    EXPECT_EQ(at<rpt::SysData>(SysSlot).kind, rpt::SysDataKind::PageCount);
}

// An item that prints in its band's font shows that font; changing one part
// keeps the others as shown and makes the font the item's own.
TEST_F(TextPages, AFontPartChangesTheFontTheItemPrintsIn) {
    // Items now print in the band's font, so the pages show 楷体_GB2312 at 12.
    for (rpt::Item& each : band().items)
        rpt::common(each).parentFont = true;
    for (printing::PropertyPage* page : pages())
        page->Fill();
    EXPECT_EQ(labelPage->wFontName->currentText(), "楷体_GB2312");
    EXPECT_EQ(sysPage->wSysSize->currentText(), "12");

    // Bold on the label writes the band's family and size with bold added, and the item stops
    // taking the band font; the sum's size 16 keeps the band's family. The field text, untouched,
    // still follows its band.
    labelPage->wLabelFontBold->click();
    choose(sumPage->eExprSize, "16");
    // Family, points and bold; the parts not given keep their defaults.
    const rpt::Font boldBand{QStringLiteral("楷体_GB2312"), 12, true};
    const rpt::Font largerBand{QStringLiteral("楷体_GB2312"), 16};
    EXPECT_EQ(at<rpt::Label>(LabelSlot).font, boldBand);
    EXPECT_FALSE(at<rpt::Label>(LabelSlot).parentFont);
    EXPECT_EQ(at<rpt::Expr>(SumSlot).font, largerBand);
    EXPECT_FALSE(at<rpt::Expr>(SumSlot).parentFont);
    EXPECT_TRUE(at<rpt::DataText>(FieldSlot).parentFont);
    // A size that is no number is ignored.
    sumPage->eExprSize->setEditText("abc");
    QTest::keyClick(sumPage->eExprSize, Qt::Key_Return);
    EXPECT_EQ(at<rpt::Expr>(SumSlot).font, largerBand);
}

TEST_F(TextPages, WithoutItsItemAPageWritesNothing) {
    // Every target now gives no item.
    hasItems = false;
    const QByteArray before = rpt::writeLayout(report);
    for (printing::PropertyPage* page : pages())
        page->Fill();
    // Each kind of control is worked once: typing, a colour button, a field, a result type, a
    // position; none writes, and no colour dialog is even asked for.
    QTest::keyClicks(labelPage->wCaption, "X");
    labelPage->wLabelFontColor->click();
    choose(fieldPage->wTextField, "数量");
    choose(sumPage->eResultType, "中文大写金额格式");
    sysPage->eSysLeft->setValue(50);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(colourStarts.empty());
    EXPECT_EQ(rpt::writeLayout(report), before);
}

// With ZQ_SHOT_DIR set, writes "text-page-<name>.png" for each page.
TEST_F(TextPages, TextPagesShots) {
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    QDir().mkpath(folder);
    // Each page is sized, shown and allowed to paint before it is grabbed; the file name comes
    // from the page's object name.
    for (printing::PropertyPage* page : pages()) {
        page->resize(760, 110);
        page->show();
        QApplication::processEvents();
        EXPECT_TRUE(page->grab().save(folder + "/text-page-" + page->objectName() + ".png"));
    }
}

} // namespace textpages_test
