/*
 * Tests TSMReport's loading, opening, saving and running of report templates. The fixture
 * registers test forms under the names TQRSMEditor_F and TQRSMSave_F, so the designer window and
 * the save dialog the component builds by name come from test classes. These classes log what they
 * are told. Scripted message and file-dialog ports answer prompts and record them. A template is a
 * header from printing::writeTemplateHeader followed by the layout JSON from rpt::writeLayout,
 * while a .json file holds the layout alone. The global TSMStruct is reset in every SetUp, because
 * the component reads and writes its TemplatePath, StyleChar and SaveInPlace.
 */
#include "printing/designer/SMReport/SMReport.h"

#include "core/ports/Bindings.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/ui/Form.h"
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"

#include "printing/designer/SaveDialogStandIn.h"
#include "support/FileBytes.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShowEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace smreporttest {

using savedialogstandin::SaveAnswer;
using savedialogstandin::StandInSaveDialog;

// Shorthand for UTF-8 literals, since most of the strings checked here are not ASCII.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

using filebytes::readAll;
using filebytes::writeAll;

// A list layout: the goods name and quantity per row, their total below.
rpt::Report goodsList(const QString& title = u("出库单"), const QString& nameField = u("商品名称"),
                      const QString& quantityField = u("出库数量")) {
    // A detail band holding two data fields, and a summary band whose expression sums the quantity
    // field. With the RunTemplateTest fields, the expression becomes sum([PerOut_Num]).
    rpt::Report report;
    report.name = QStringLiteral("QuickRep1");
    report.title = title;
    rpt::Band detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.kind = rpt::BandKind::Detail;
    detail.height = 24;
    rpt::DataText name;
    name.name = QStringLiteral("dName");
    name.dataField = nameField;
    name.width = 200;
    detail.items.push_back(name);
    rpt::DataText quantity;
    quantity.name = QStringLiteral("dQuantity");
    quantity.dataField = quantityField;
    quantity.left = 220;
    detail.items.push_back(quantity);
    report.bands.push_back(detail);
    rpt::Band summary;
    summary.name = QStringLiteral("SummaryBand1");
    summary.kind = rpt::BandKind::Summary;
    summary.height = 24;
    rpt::Expr total;
    total.name = QStringLiteral("eTotal");
    total.expression = u("sum([%1])").arg(quantityField);
    total.left = 220;
    summary.items.push_back(total);
    report.bands.push_back(summary);
    return report;
}

// writeTemplate puts the header before the layout. The default layout is goodsList with its
// default field names.
QByteArray templateBytes(const printing::TemplateHeader& header, const rpt::Report& layout = goodsList()) {
    return printing::writeTemplate(header, layout);
}

// What the stand-in designer was told; it outlives the window.
struct DesignerLog {
    std::shared_ptr<TSMReport> component;
    std::shared_ptr<db::Dataset> rows;
    QString status;
    // Layouts are kept as their written JSON, because rpt::Report is compared through
    // rpt::writeLayout throughout these tests.
    QStringList loaded; // the layouts put on the surface, as JSON
    int refreshed = 0;
    int shown = 0;
    bool modal = false;
    bool maximised = false;
};

// Stands in for the designer window: notes what it is told and, run
// modally, closes again at once.
class StandInDesigner : public ui::Form, public TemplateDesigner {
  public:
    explicit StandInDesigner(DesignerLog& log) : log_(log) {}

    void SetTemplateComponent(std::shared_ptr<TSMReport> component) override { log_.component = component; }
    void SetDataSet(std::shared_ptr<db::Dataset> rows) override { log_.rows = rows; }
    void SetStatusText(const QString& text) override { log_.status = text; }
    void LoadLayout(const rpt::Report& layout) override {
        log_.loaded << QString::fromUtf8(rpt::writeLayout(layout));
    }
    void Refresh() override { ++log_.refreshed; }

  protected:
    // The base showEvent runs first, and then the call records whether this show is part of a
    // modal run and whether the window is maximised. In a modal run, a zero-delay close ends the
    // loop as soon as it starts, so modal designer calls return without any input.
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        ++log_.shown;
        log_.modal = inModalRun();
        log_.maximised = windowState() & Qt::WindowMaximized;
        if (inModalRun())
            QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    // A reference into the fixture's log, so what the window records stays readable after the
    // window is deleted.
    DesignerLog& log_;
};

class SMReportTest : public testing::Test {
  protected:
    // Registering these names makes the component build the test classes when it creates its
    // designer and save forms by class name. The lambdas capture this, so each window logs into
    // the current fixture's members.
    void SetUp() override {
        bindings().forms.add({"TQRSMEditor_F"},
                             [this] { return std::make_unique<StandInDesigner>(designer); });
        bindings().forms.add({"TQRSMSave_F"}, [this] { return std::make_unique<StandInSaveDialog>(saving); });
        // TSMStruct is global and survives from test to test, so it is cleared here.
        TSMStruct = {};
    }
    // Deletes the editor window and any preview still open. Deleting a null pointer does nothing,
    // so tests that opened neither need no cleanup of their own.
    void TearDown() override {
        delete component->EditorForm.data();
        delete TQRSMPreRpt_F::current();
    }

    // Files live in the QTemporaryDir, which removes its folder when the fixture is destroyed.
    QString path(const char* name) const { return folder.filePath(u(name)); }

    QTemporaryDir folder;
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    DesignerLog designer;
    SaveAnswer saving;
    std::shared_ptr<TSMReport> component = std::make_shared<TSMReport>();
};

// One refused file: its bytes, the kind of box expected, the start of its text, and a part of the
// reason that follows.
struct DamagedCase {
    const char* what;
    QByteArray bytes;
    const char* kind;    // of the box shown
    QString message;     // the box's text, up to the layout reader's reason
    const char* because; // a part of the reason; empty: none follows
};

TEST_F(SMReportTest, DamagedForeignAndRefusedTemplatesLoadNothingAndKeepTheFileName) {
    // Public, not read-only, with empty texts: a header the rights checks accept, so the layout
    // part decides each case built on it.
    const printing::TemplateHeader open{{}, {}, {}, {}, 1, 0};
    const QByteArray header = printing::writeTemplateHeader(open);
    const QByteArray layout = rpt::writeLayout(goodsList());
    QByteArray newer = layout;
    // The version and item kind are changed by text replacement. The asserts below make sure each
    // replacement found its target, since otherwise the case would test an intact layout.
    newer.replace("\"version\": 1", "\"version\": 99");
    QByteArray unknownKind = layout;
    unknownKind.replace("\"kind\": \"dataText\"", "\"kind\": \"chart\"");
    ASSERT_NE(newer, layout);
    ASSERT_NE(unknownKind, layout);

    // Two message families: a damaged file ends with the file path, while a wrong layout starts
    // with this prefix and newline and is followed by the reader's reason.
    const QString damaged = u("报表模板文件已损坏：");
    const QString wrong = u("打开模板有误！\n");
    const DamagedCase cases[] = {
        {"empty file", {}, "Error", damaged, ""},
        {"87 bytes", header.left(87), "Error", damaged, ""},
        {"the header alone", header, "Info", wrong, "empty"},
        {"a layout cut short", header + layout.left(layout.size() / 2), "Info", wrong, "JSON"},
        {"the Windows program's binary body", header + QByteArray("TPF0\x0bTQuickRep", 14), "Info", wrong,
         "binary form"},
        {"a layout of version 99", header + newer, "Info", wrong, "version 99"},
        {"an unknown item kind", header + unknownKind, "Info", wrong, "chart"},
        {"another template name", templateBytes({{}, {}, u("入库单"), {}, 1, 0}), "Error",
         u("报表模板选择错误!"), ""},
        {"private to another creator", templateBytes({{}, u("李四"), {}, {}, 0, 0}), "Info",
         u("您无权打开此报表模板!"), ""},
        {"public and read-only", templateBytes({{}, {}, {}, {}, 1, 1}), "Info", u("您无权编辑此报表模板！"),
         ""},
    };
    // An editor window titled for an earlier file, with FileName set to match. Each refused load
    // must leave both unchanged and put no layout on the surface.
    auto* window = new StandInDesigner(designer);
    window->setWindowTitle(u("报表 - previous.er"));
    component->EditorForm = window;
    component->FileName = path("previous.er");
    for (const DamagedCase& c : cases) {
        // SCOPED_TRACE tags every failure inside the loop with the case name.
        SCOPED_TRACE(c.what);
        const QString file = path("出库单.er");
        writeAll(file, c.bytes);
        messages.port.shown.clear();
        // One OK answer is queued per case, for the one box expected.
        messages.port.answer(ui::AnswerOk);

        EXPECT_FALSE(component->LoadIntoEditor(file));

        ASSERT_EQ(messages.port.shown.size(), 1);
        const auto& box = messages.port.shown.front();
        EXPECT_EQ(box.kind, u(c.kind));
        EXPECT_EQ(box.caption, u("报表"));
        // Damaged-file messages are compared whole; the others are compared by prefix.
        if (c.message == damaged)
            EXPECT_EQ(box.text, damaged + file);
        else
            EXPECT_TRUE(box.text.startsWith(c.message)) << box.text.toStdString();
        // The reason is searched only after the prefix, so words in the prefix cannot satisfy the
        // check.
        EXPECT_TRUE(box.text.mid(c.message.size()).contains(u(c.because))) << box.text.toStdString();
        EXPECT_TRUE(designer.loaded.isEmpty());
        EXPECT_EQ(window->windowTitle(), u("报表 - previous.er"));
        EXPECT_EQ(component->FileName, path("previous.er"));
    }
}

TEST_F(SMReportTest, SaveAsWritesTheHeaderOfTheSaveDialogAndTheLayoutThatReadsBack) {
    component->Creator = u("张三");
    component->TemplateName = u("出库单");
    component->FileName = path("出库单.er");
    saving.isPublic = false;
    const QString target = path("新模板.er");
    dialogs.port.choose(target);
    const rpt::Report layout = goodsList(u("销售出库单"));

    ASSERT_TRUE(component->SaveTemplateAs(layout));

    EXPECT_EQ(saving.author, u("张三"));
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].folder, folder.path());
    EXPECT_EQ(dialogs.port.asked[0].fileName, u("出库单.er"));
    EXPECT_EQ(dialogs.port.asked[0].filter, u("自定义报表(*.er);;报表布局(*.json)"));
    EXPECT_EQ(dialogs.port.asked[0].defaultSuffix, u("er"));
    // Expected header: the memo text with a trailing newline, the creator, the template name and
    // the dialog's date. It is not public because saving.isPublic is false, and it is not
    // read-only.
    EXPECT_EQ(readAll(target),
              templateBytes({u("QRMemo\n"), u("张三"), u("出库单"), u("2026-12-15"), 0, 0}, layout));
    EXPECT_EQ(component->FileName, target);
    EXPECT_EQ(TSMStruct.TemplatePath, target);

    // Reading back goes through OpenForEditByName. Its rights checks let this private template
    // through, because Creator is the one written in the header.
    const std::optional<rpt::Report> read = component->OpenForEditByName(target);
    ASSERT_TRUE(read);
    EXPECT_EQ(rpt::writeLayout(*read), rpt::writeLayout(layout));
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// Three ways a save can fail: the save dialog is cancelled, the file dialog is cancelled, or the
// write fails partway. None of them may touch the old file.
TEST_F(SMReportTest, CancelledOrFailedSavesLeaveTheOldTemplateWhole) {
    const QString file = path("出库单.er");
    const QByteArray old = templateBytes({{}, {}, {}, {}, 1, 0});
    writeAll(file, old);
    component->FileName = file;
    TSMStruct.TemplatePath = file;
    const rpt::Report changed = goodsList(u("改过的"));

    // The save dialog cancelled: no file dialog either.
    saving.save = false;
    EXPECT_FALSE(component->SaveTemplateAs(changed));
    EXPECT_TRUE(dialogs.port.asked.isEmpty());
    // The file dialog cancelled.
    saving.save = true;
    // Choosing an empty name means the file dialog was cancelled.
    dialogs.port.choose({});
    EXPECT_FALSE(component->SaveTemplateAs(changed));
    EXPECT_EQ(readAll(file), old);

    // A disc that fills up halfway through the write.
    struct FullDisc : TSMReport {
        bool writeTemplateFile(const QString& path, const QByteArray& bytes) override {
            return printing::writeFileWhole(path, bytes, [](QFileDevice& out, const QByteArray& all) {
                out.write(all.left(all.size() / 2));
                return false;
            });
        }
    };
    auto full = std::make_shared<FullDisc>();
    full->FileName = file;
    dialogs.port.choose(file);
    // Two OK answers are queued, one for each failed save's message.
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk);
    EXPECT_FALSE(full->SaveTemplateAs(changed));
    // SaveTemplate onto the same path fails through the same override.
    EXPECT_FALSE(full->SaveTemplate(changed, file));
    EXPECT_EQ(readAll(file), old);
    ASSERT_EQ(messages.port.shown.size(), 2);
    EXPECT_EQ(messages.port.shown[0].caption, u("报表"));
    EXPECT_EQ(messages.port.shown[0].text, u("报表模板无法保存到文件：") + file);

    // The fixture's own component was never given a successful save, so its FileName and the
    // template path stay as set.
    EXPECT_EQ(component->FileName, file);
    EXPECT_EQ(TSMStruct.TemplatePath, file);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u("出库单.er")});
}

// The file already holds a template, so SaveTemplate keeps its header bytes exactly and replaces
// only the layout, without showing the save dialog. For a path with no file, the dialog is shown
// on both attempts, which makes the count 2. The cancelled attempt writes nothing.
TEST_F(SMReportTest, SavingInPlaceKeepsTheHeaderAndANewFileAsksForIt) {
    const QString file = path("出库单.er");
    const QByteArray privateHeader =
        printing::writeTemplateHeader({u("张三的"), u("张三"), u("出库单"), u("2020-01-02"), 0, 1});
    writeAll(file, privateHeader + rpt::writeLayout(goodsList()));
    component->Creator = u("张三");
    component->TemplateName = u("出库单");
    const rpt::Report changed = goodsList(u("改过的"));

    ASSERT_TRUE(component->SaveTemplate(changed, file));
    EXPECT_EQ(saving.shown, 0);
    EXPECT_EQ(readAll(file), privateHeader + rpt::writeLayout(changed));
    EXPECT_EQ(component->FileName, file);

    const QString fresh = path("价签.er");
    saving.save = false;
    EXPECT_FALSE(component->SaveTemplate(changed, fresh));
    EXPECT_FALSE(QFile::exists(fresh));
    saving.save = true;
    ASSERT_TRUE(component->SaveTemplate(changed, fresh));
    EXPECT_EQ(saving.shown, 2);
    // This header is public, because saving.isPublic was left unchanged in this test.
    EXPECT_EQ(readAll(fresh),
              templateBytes({u("QRMemo\n"), u("张三"), u("出库单"), u("2026-12-15"), 1, 0}, changed));
}

// The open dialog starts in the folder of TSMStruct.TemplatePath. A cancelled open leaves FileName
// empty and a sound open sets it. A template refused for editing keeps the FileName that was there
// before.
TEST_F(SMReportTest, OpenAndSaveDialogsStartAtTheTemplateInUseAndOnlyASoundOpenChangesTheFileName) {
    const QString file = path("出库单.er");
    writeAll(file, templateBytes({{}, {}, {}, {}, 1, 1}));
    TSMStruct.TemplatePath = file;

    dialogs.port.choose({});
    EXPECT_FALSE(component->OpenForEdit());
    ASSERT_EQ(dialogs.port.openAsked.size(), 1);
    EXPECT_EQ(dialogs.port.openAsked[0].folder, folder.path());
    EXPECT_EQ(dialogs.port.openAsked[0].filter, u("自定义报表(*.er);;报表布局(*.json)"));
    EXPECT_TRUE(component->FileName.isEmpty());

    dialogs.port.choose(file);
    // This public read-only template opens for printing; only opening it for editing is refused.
    EXPECT_TRUE(component->OpenForPrint());
    EXPECT_EQ(component->FileName, file);

    const QString other = path("只读.er");
    writeAll(other, templateBytes({{}, {}, {}, {}, 1, 1}));
    dialogs.port.choose(other);
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(component->OpenForEdit());
    EXPECT_EQ(component->FileName, file);

    // A new template is offered the place the print dialog looks for it.
    auto fresh = std::make_shared<TSMReport>();
    TSMStruct.TemplatePath = path("入库单.er");
    dialogs.port.choose({});
    EXPECT_FALSE(fresh->SaveTemplateAs(goodsList()));
    EXPECT_EQ(dialogs.port.asked.back().folder, folder.path());
    EXPECT_EQ(dialogs.port.asked.back().fileName, u("入库单.er"));
}

TEST_F(SMReportTest, PlainLayoutsOpenWithoutHeaderOrRightsAndDamagedOnesAreRefused) {
    // Rights that would refuse every template: a plain layout has none to check.
    component->Creator = u("李四");
    component->TemplateName = u("入库单");
    const QByteArray layout = rpt::writeLayout(goodsList());
    const QString file = path("QRaOutMemo.json");
    writeAll(file, layout);
    const std::optional<rpt::Report> read = component->OpenForEditByName(file);
    ASSERT_TRUE(read);
    EXPECT_EQ(rpt::writeLayout(*read), layout);
    EXPECT_EQ(component->FileName, file);
    EXPECT_TRUE(messages.port.shown.isEmpty());

    QByteArray newer = layout;
    newer.replace("\"version\": 1", "\"version\": 99");
    ASSERT_NE(newer, layout);
    const struct {
        const char* what;
        QByteArray bytes;
        const char* because;
    } cases[] = {
        {"empty file", {}, "empty"},
        {"a layout cut short", layout.left(layout.size() / 2), "JSON"},
        {"a layout of version 99", newer, "version 99"},
        {"a template named as a layout", templateBytes({{}, {}, {}, {}, 1, 0}), "JSON"},
    };
    // LoadIntoEditor gets a window to load into. FileName stays at the layout opened above in
    // every case.
    auto* window = new StandInDesigner(designer);
    component->EditorForm = window;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString damaged = path("damaged.json");
        writeAll(damaged, c.bytes);
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);

        EXPECT_FALSE(component->LoadIntoEditor(damaged));

        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].kind, u("Info"));
        EXPECT_EQ(messages.port.shown[0].caption, u("报表"));
        EXPECT_TRUE(messages.port.shown[0].text.startsWith(u("打开模板有误！\n")));
        EXPECT_TRUE(messages.port.shown[0].text.contains(u(c.because)))
            << messages.port.shown[0].text.toStdString();
        EXPECT_TRUE(designer.loaded.isEmpty());
        EXPECT_EQ(component->FileName, file);
    }
}

// The format follows the chosen file's extension. A .json file gets the layout alone, with no save
// dialog. A .er file shows the save dialog and writes a header. The default suffix follows the
// current file, here json.
TEST_F(SMReportTest, SaveAsWritesAPlainLayoutUnderAJsonNameAndATemplateOtherwise) {
    const rpt::Report layout = goodsList(u("送货清单"));
    component->FileName = path("QRaOutMemo.json");

    // Editing a plain layout: no save information, the layout alone.
    const QString plain = path("窄纸.json");
    dialogs.port.choose(plain);
    ASSERT_TRUE(component->SaveTemplateAs(layout));
    EXPECT_EQ(saving.shown, 0);
    EXPECT_EQ(dialogs.port.asked[0].filter, u("自定义报表(*.er);;报表布局(*.json)"));
    EXPECT_EQ(dialogs.port.asked[0].defaultSuffix, u("json"));
    EXPECT_EQ(readAll(plain), rpt::writeLayout(layout));
    EXPECT_EQ(component->FileName, plain);
    EXPECT_EQ(TSMStruct.TemplatePath, plain);

    // The plain layout kept as a user's template gets its header.
    const QString kept = path("送货清单.er");
    dialogs.port.choose(kept);
    ASSERT_TRUE(component->SaveTemplateAs(layout));
    EXPECT_EQ(saving.shown, 1);
    // The creator and template name are empty because this component's fields were never set.
    EXPECT_EQ(readAll(kept), templateBytes({u("QRMemo\n"), {}, {}, u("2026-12-15"), 1, 0}, layout));
    EXPECT_EQ(component->FileName, kept);

    // And a template saved under a layout's name loses it.
    const QString back = path("回存.json");
    dialogs.port.choose(back);
    ASSERT_TRUE(component->SaveTemplateAs(layout));
    EXPECT_EQ(readAll(back), rpt::writeLayout(layout));
    EXPECT_EQ(TSMStruct.TemplatePath, back);
}

// Three outbound lines; the rows stand on the second.
class RunTemplateTest : public SMReportTest {
  protected:
    // The rows come ordered by RowNo, and next() moves from the first row to the second. That
    // second row is the recNo() of 1 checked in the tests.
    void SetUp() override {
        SMReportTest::SetUp();
        database.exec(
            "create table OUTROWS (RowNo integer, Material_Name varchar(40), PerOut_Num numeric(18,2))");
        database.exec(u("insert into OUTROWS values (1, '十字螺丝刀', 2)"));
        database.exec(u("insert into OUTROWS values (2, '活动扳手', 3.5)"));
        database.exec(u("insert into OUTROWS values (3, '电工胶布', 10)"));
        rows.setSql(u("select RowNo, Material_Name, PerOut_Num from OUTROWS order by RowNo"));
        ASSERT_TRUE(rows.open()) << rows.lastError().toStdString();
        rows.next();
    }
    // The base TearDown runs first, so the windows are gone before the shared copies of the rows
    // are released.
    void TearDown() override {
        SMReportTest::TearDown();
        // The copies of the rows hold the connection; they go before the database.
        component->DataSet.reset();
        designer.rows.reset();
    }

    // The layout's fields are the table's column names, so the report can fill them.
    const rpt::Report layout = goodsList(u("出库单"), u("Material_Name"), u("PerOut_Num"));
    TempDatabase database;
    // Declared after database, so it is destroyed before the database.
    db::Dataset rows{database.connection()};
};

// Pages are numbered from 1 to pageCount. Every text run on every page is collected, and other
// entry kinds are skipped.
QStringList textsOf(const rpt::Document& pages) {
    QStringList texts;
    for (int page = 1; page <= pages.pageCount(); ++page)
        for (const rpt::Entry& entry : pages.page(page).entries)
            if (const auto* text = std::get_if<rpt::TextRun>(&entry))
                texts << text->text();
    return texts;
}

// The value 15.5 is the summary total: 2 + 3.5 + 10. The run must leave the rows on the second row
// and Report null afterwards. It calls Refresh once on the editor window, and the preview's fourth
// panel ends with the file path.
TEST_F(RunTemplateTest, PreviewsTheRowsAndKeepsTheCurrentRow) {
    const QString file = path("出库单.er");
    writeAll(file, templateBytes({{}, {}, {}, {}, 1, 0}, layout));
    DesignerLog log;
    component->EditorForm = new StandInDesigner(log);

    component->RunTemplate(rows, file);

    TQRSMPreRpt_F* preview = TQRSMPreRpt_F::current();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->document());
    const QStringList texts = textsOf(*preview->document());
    for (const char* value : {"十字螺丝刀", "活动扳手", "电工胶布", "3.5", "15.5"})
        EXPECT_TRUE(texts.contains(u(value))) << value << " in " << texts.join('|').toStdString();
    EXPECT_TRUE(preview->panels[3]->text().endsWith(file));
    EXPECT_EQ(rows.recNo(), 1);
    EXPECT_EQ(log.refreshed, 1);
    EXPECT_EQ(component->Report, nullptr);
    EXPECT_TRUE(messages.port.shown.isEmpty());
}

// RunTemplate and then EditTemplate on the missing file each show the missing-file message. After
// a public read-only template is written there, EditTemplate is refused for rights. None of the
// three opens a preview or the designer, moves the row, or changes TemplatePath or SaveInPlace.
TEST_F(RunTemplateTest, AMissingOrRefusedTemplateOpensNothing) {
    const QString file = path("出库单.er");
    TSMStruct.TemplatePath = path("入库单.er");
    messages.port.answer(ui::AnswerOk).answer(ui::AnswerOk).answer(ui::AnswerOk);
    component->RunTemplate(rows, file);
    component->EditTemplate(rows, file, 'R', true);
    writeAll(file, templateBytes({{}, {}, {}, {}, 1, 1}, layout));
    component->EditTemplate(rows, file, 'R', true);

    ASSERT_EQ(messages.port.shown.size(), 3);
    for (int box : {0, 1}) {
        EXPECT_EQ(messages.port.shown[box].kind, u("Info"));
        EXPECT_EQ(messages.port.shown[box].text, file + u("  文件丢失！"));
    }
    EXPECT_EQ(messages.port.shown[2].text, u("您无权编辑此报表模板！"));
    EXPECT_EQ(TQRSMPreRpt_F::current(), nullptr);
    EXPECT_EQ(designer.shown, 0);
    EXPECT_EQ(TSMStruct.TemplatePath, path("入库单.er"));
    EXPECT_FALSE(TSMStruct.SaveInPlace);
    EXPECT_EQ(rows.recNo(), 1);
}

// EditTemplate with 'D' opens the designer beside the caller, not modally. It passes the component
// and its own copy of the rows, and writes the file path into the status text and the title. It
// also records the style character, SaveInPlace and the path in TSMStruct.
TEST_F(RunTemplateTest, TheDesignerOpensBesideOrModalOverItsOwnCopyOfTheRows) {
    const QString file = path("价签.er");
    writeAll(file, templateBytes({{}, {}, {}, {}, 1, 0}, layout));
    {
        // This copy of rows goes out of scope at the end of the block. The later checks show the
        // designer still has three records and stands on the second row.
        db::Dataset query = rows;
        component->EditTemplate(query, file, 'D', true);
    }
    ASSERT_EQ(designer.shown, 1);
    EXPECT_FALSE(designer.modal);
    EXPECT_EQ(designer.component, component);
    ASSERT_TRUE(designer.rows);
    EXPECT_EQ(designer.rows->recordCount(), 3);
    EXPECT_EQ(designer.rows->text(u("Material_Name")), u("活动扳手"));
    EXPECT_EQ(designer.status, u("编辑报表 - ") + file);
    EXPECT_EQ(designer.loaded, QStringList{QString::fromUtf8(rpt::writeLayout(layout))});
    ASSERT_TRUE(component->EditorForm);
    EXPECT_EQ(component->EditorForm->windowTitle(), u("报表 - ") + file);
    EXPECT_EQ(TSMStruct.StyleChar, QChar('D'));
    EXPECT_TRUE(TSMStruct.SaveInPlace);
    EXPECT_EQ(TSMStruct.TemplatePath, file);
    // Deleted so that this window is gone before NewTemplate runs.
    delete component->EditorForm.data();

    DesignerLog fresh;
    // Registering the name again replaces the factory, so the next window logs into fresh.
    bindings().forms.add({"TQRSMEditor_F"}, [&] { return std::make_unique<StandInDesigner>(fresh); });
    component->SetDataSet(rows);
    // NewTemplate runs the designer modally and maximised over the rows given to SetDataSet.
    // showEvent closes it at once, and EditorForm is empty afterwards.
    component->NewTemplate();
    EXPECT_EQ(fresh.shown, 1);
    EXPECT_TRUE(fresh.modal);
    EXPECT_TRUE(fresh.maximised);
    EXPECT_EQ(fresh.rows->recordCount(), 3);
    EXPECT_FALSE(component->EditorForm);

    // With the bindings reset, no designer form is registered, and NewTemplate shows the
    // not-installed message instead of opening one.
    resetBindings();
    messages.port.answer(ui::AnswerOk);
    component->NewTemplate();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, u("此功能尚未安装"));
}

} // namespace smreporttest
