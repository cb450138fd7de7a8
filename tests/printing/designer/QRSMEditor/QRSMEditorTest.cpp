// The template designer window: new layouts, adding and moving items with the
// mouse, deleting, the questions before changes are lost, saving and opening
// through the template component, page set-up, zoom and "刷新".

#include "printing/designer/QRSMEditor/QRSMEditor.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/LayoutFile.h"
#include "platform/rpt/Output.h"
#include "platform/rpt/Prepare.h"
#include "printing/designer/QRSMEditor/DesignerRules.h"
#include "printing/designer/QRSMPageSet/QRSMPageSet.h"
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"
#include "printing/designer/SMReport/TemplateFile.h"
#include "printing/layouts/LayoutFiles.h"

#include "printing/designer/SaveDialogStandIn.h"
#include "support/FileBytes.h"
#include "support/FixedClock.h"
#include "support/MouseSteps.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessages.h"
#include "support/TempDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace qrsmeditortest {

using savedialogstandin::SaveAnswer;
using savedialogstandin::StandInSaveDialog;

using filebytes::readAll;
using filebytes::writeAll;

// Picks the entry as a user does: the list moves to it and reports the choice.
void choose(QComboBox* box, const QString& text) {
    // findText gives -1 for a missing entry; the fatal assertion then returns from this helper
    // only, with the text in the message. The explicit activated signal is what reaches handlers
    // tied to a user's pick: setCurrentIndex alone emits only currentIndexChanged, and nothing at
    // all when the entry is already current, so choosing the same entry twice still reaches the
    // handler both times.
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Types the text as one key press, as an input method hands Chinese over.
void typeText(QWidget* edit, const QString& text) {
    // Key code 0 with the whole string as the event text: the edit receives every character from
    // this single event, so it sees one change rather than one per character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(edit, &press);
}

// Searches the window's children recursively by object name. EXPECT rather than ASSERT, because
// fatal gtest assertions only compile in functions returning void; a missing control is reported
// by its name and nullptr comes back.
template <class W> W* control(QWidget* window, const char* name) {
    W* found = window->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The first page the report prints over a copy of the rows (a run leaves
// the rows it reads on their last row).
QImage firstPage(rpt::Report report, db::Dataset rows) {
    // The report arrives by value, so setting its data source here leaves the caller's report as
    // it was; the prepared report is then rendered at its first page.
    report.dataSource = std::make_shared<rpt::DatasetSource>(rows);
    return rpt::renderPage(*rpt::prepare(report), 1, 96);
}

// A page header over a detail band, as a saved template holds them.
rpt::Report headerAndDetail() {
    // Band 0 is the header with one label at left 300, band 1 the detail with one data-bound text;
    // the tests address items by these band and item indices, so {0, 0} is the title and {1, 0}
    // the field text.
    rpt::Report report;
    report.name = QStringLiteral("QuickRep1");
    rpt::Band header;
    header.name = QStringLiteral("PageHeaderBand1");
    header.kind = rpt::BandKind::PageHeader;
    header.height = 60;
    rpt::Label title;
    title.name = QStringLiteral("QRLabel1");
    title.caption = QStringLiteral("出库单");
    title.left = 300;
    title.top = 10;
    title.width = 80;
    title.height = 20;
    header.items.push_back(title);
    rpt::Band detail;
    detail.name = QStringLiteral("DetailBand1");
    detail.kind = rpt::BandKind::Detail;
    detail.height = 30;
    rpt::DataText name;
    name.name = QStringLiteral("QRDBText1");
    name.dataField = QStringLiteral("Material_Name");
    name.width = 200;
    detail.items.push_back(name);
    report.bands = {header, detail};
    return report;
}

// The designer over two stock-out lines, its template component saving into
// a temporary folder; boxes, file dialogs and the save information scripted.
class QRSMEditorTest : public testing::Test {
  protected:
    // Runs before every test: the save-information form is registered to build StandInSaveDialog
    // over `saving`, and the shared TSMStruct is reset so one test's template path or flags never
    // reach the next.
    void SetUp() override {
        bindings().forms.add({"TQRSMSave_F"}, [this] { return std::make_unique<StandInSaveDialog>(saving); });
        TSMStruct = {};
        // Two rows are enough for a detail band; Memo gets no display label below, while the other
        // three columns get the Chinese captions the designer's field lists show, so picking 单价
        // writes Price.
        database.exec(R"(create table OUTROWS ("Material_Name" varchar(40), "CurOut_Num" numeric(18,2),
            "Price" numeric(18,2), "Memo" varchar(40)))");
        database.exec("insert into OUTROWS values ('阿莫西林胶囊', 12, 3.5, 'a')");
        database.exec("insert into OUTROWS values ('板蓝根颗粒', 3, 10, 'b')");
        rows->setSql("select * from OUTROWS");
        // Asserting here stops the test before it runs against a data set that failed to open, and
        // prints the database error.
        ASSERT_TRUE(rows->open()) << rows->lastError().toStdString();
        rows->setDisplayLabel("Material_Name", QStringLiteral("商品名称"));
        rows->setDisplayLabel("CurOut_Num", QStringLiteral("出库数量"));
        rows->setDisplayLabel("Price", QStringLiteral("单价"));
        window.SetTemplateComponent(component);
        window.SetDataSet(rows);
        // Replaced by a function that returns the same colour without opening any window, so
        // colour buttons act at once.
        window.ColorDialog = [](const QColor&) { return std::optional<QColor>(QColor(0x11, 0x22, 0x33)); };
        window.resize(1000, 700);
        // Shown so visibility checks and mouse steps act on a laid-out window.
        window.show();
    }
    void TearDown() override {
        // Clears the change mark before the members are torn down, and deletes the preview window
        // that printing leaves behind; current() is null when no preview was made, and deleting
        // null does nothing.
        window.Surface->setChanged(false);
        delete TQRSMPreRpt_F::current();
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // A template on disk made by `creator`, private or public.
    QString templateFile(const char* name, const QString& creator, bool isPublic,
                         const rpt::Report& layout = headerAndDetail()) {
        // Writes a template whose header names its creator and its public flag over the given
        // layout; the tests use a public file of their own and a private one made by another
        // creator, which the editor refuses.
        const QString file = path(name);
        printing::TemplateHeader header;
        header.creator = creator;
        header.publicFlag = isPublic ? 1 : 0;
        writeAll(file, printing::writeTemplate(header, layout));
        return file;
    }

    // Opens the file through "打开" as the user does.
    void open(const QString& file) {
        // The file answer is queued before the click, since the click shows the open dialog at
        // once and takes the next scripted answer.
        dialogs.port.choose(file);
        window.BtnOpen->click();
    }

    // The point of the band at (left, top) pixels of the layout.
    QPoint inBand(int band, QPointF at) const {
        // Zoom is a percentage: at zoom 100 and a band rectangle starting at (20, 50), layout
        // point (40, 12) becomes (60, 62); at zoom 50 it becomes (40, 56). toPoint rounds to whole
        // pixels.
        const double scale = window.Surface->zoom() / 100.0;
        return window.Surface->bandRect(band).topLeft() + (at * scale).toPoint();
    }

    // Returns a reference into the band's item vector; it stays valid only while that vector is
    // not resized, so take it again after adding or deleting items.
    rpt::Item& item(int band, int index) {
        return window.CurrentReport()->bands[std::size_t(band)].items[std::size_t(index)];
    }

    QTemporaryDir folder;
    ScriptedMessagesScope messages;
    ScriptedFileDialogsScope dialogs;
    SaveAnswer saving;
    // Members are built in declaration order, so the database must come before `rows`, which takes
    // its connection when constructed.
    TempDatabase database;
    std::shared_ptr<db::Dataset> rows = std::make_shared<db::Dataset>(database.connection());
    std::shared_ptr<TSMReport> component = std::make_shared<TSMReport>();
    // Declared last, so destroyed first, while the component, data set and scripted ports it works
    // with still exist.
    TQRSMEditor_F window;
};

TEST_F(QRSMEditorTest, StartsWithoutAReportAndTheCommandsSaySo) {
    EXPECT_EQ(window.windowTitle(), "报表编辑器");
    // isVisible is false whenever the widget or any parent is hidden; the isHidden check below
    // asks whether the buttons themselves were hidden.
    EXPECT_FALSE(window.pSecondBtn->isVisible());
    EXPECT_FALSE(window.PageControl1->isVisible());
    for (QPushButton* hidden : {window.BtnLabel2, window.BtnDBImage, window.BtnCopy, window.BtnPaste})
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    // Each command without a report shows its own message; one OK answer is queued before each
    // click so every message box gets its answer.
    const struct {
        QPushButton* button;
        const char* message;
    } cases[] = {
        {window.BtnSave, "当前没有要保存的报表模板！"},
        {window.btnSaveAs, "当前没有要保存的报表模板！"},
        {window.BtnPrint, "当前没有要预览的报表!"},
        {window.BtnFitToWin, "请先选定一个报表!"},
    };
    for (const auto& c : cases) {
        messages.port.answer(ui::AnswerOk);
        c.button->click();
        ASSERT_FALSE(messages.port.shown.isEmpty());
        EXPECT_EQ(messages.port.shown.last().text, QString::fromUtf8(c.message));
    }
    EXPECT_EQ(messages.port.shown.last().caption, "提示");
    // Delete has its own message without a report.
    messages.port.answer(ui::AnswerOk);
    // Called directly: QAbstractButton::click does nothing while a button is disabled, and BtnDel
    // is disabled while nothing is selected.
    window.BtnDelClick();
    EXPECT_EQ(messages.port.shown.last().text, "当前没有要删除的项目!");
}

TEST_F(QRSMEditorTest, NewLaysTheChosenFieldsOutAndACancelledChoiceLeavesNoReport) {
    TSMStruct.KindTitle = QStringLiteral("销售出库单");
    TSMStruct.TemplatePath = path("new.er");
    QStringList offered;
    // Records the status text at the moment the fields are asked for, showing that the status
    // names the new template before the choice.
    window.ChooseFields = [&]() -> std::optional<QStringList> {
        offered << window.StatusText();
        return QStringList{"Material_Name", "CurOut_Num"};
    };
    window.BtnNew->click();
    ASSERT_TRUE(window.CurrentReport());
    EXPECT_EQ(offered, QStringList{"新建报表：" + path("new.er")});
    EXPECT_TRUE(TSMStruct.SaveInPlace) << "a template not yet on disk is saved where it was asked for";
    EXPECT_EQ(window.CurrentReport()->units, rpt::Units::Millimetres);
    EXPECT_TRUE(window.pSecondBtn->isVisible());
    // A freshly built layout is not marked changed, and with nothing selected Delete is disabled.
    EXPECT_FALSE(window.Surface->changed());
    EXPECT_FALSE(window.BtnDel->isEnabled());
    // The builder's columns: a caption and a data-bound text per field.
    QStringList fields;
    // Collects the data-bound texts of every band in band order; the expected list keeps the order
    // the fields were chosen in.
    for (const rpt::Band& band : window.CurrentReport()->bands)
        for (const rpt::Item& item : band.items)
            if (const auto* text = std::get_if<rpt::DataText>(&item))
                fields << text->dataField;
    EXPECT_EQ(fields, (QStringList{"Material_Name", "CurOut_Num"}));

    // A cancelled choice: no report, and Save says so.
    window.ChooseFields = [] { return std::optional<QStringList>(); };
    window.BtnNew->click();
    EXPECT_EQ(window.CurrentReport(), nullptr);
    EXPECT_FALSE(window.pSecondBtn->isVisible());
    messages.port.answer(ui::AnswerOk);
    window.BtnSave->click();
    EXPECT_EQ(messages.port.shown.last().text, "当前没有要保存的报表模板！");
}

TEST_F(QRSMEditorTest, ALabelIsPlacedWithItsDefaultsThenDraggedAndSized) {
    window.LoadLayout(headerAndDetail());
    // The label button arms the label tool; the next press on the surface places the label where
    // it lands.
    window.BtnLabel->click();
    EXPECT_EQ(window.lCtrType->text(), "标签");
    mousesteps::click(window.Surface, inBand(0, {40, 12}));
    ASSERT_EQ(window.CurrentReport()->bands[0].items.size(), 2u);
    const auto& placed = std::get<rpt::Label>(item(0, 1));
    EXPECT_EQ(placed.caption, "请输入标签标题");
    EXPECT_EQ(placed.width, 120);
    EXPECT_EQ(QPointF(placed.left, placed.top), QPointF(40, 12));
    EXPECT_TRUE(placed.parentFont);
    EXPECT_TRUE(placed.autoSize);
    EXPECT_TRUE(window.Surface->changed());
    EXPECT_TRUE(window.BtnDel->isEnabled());

    // Dragged by (30, 5), then its right edge pulled 20 further.
    const QRect box = window.Surface->itemRect({0, 1});
    mousesteps::dragBy(window.Surface, box.center(), {30, 5});
    const auto& moved = std::get<rpt::Label>(item(0, 1));
    // (70, 17) is (40 + 30, 12 + 5): the test expects screen and layout pixels to match at the
    // starting zoom.
    EXPECT_EQ(QPointF(moved.left, moved.top), QPointF(70, 17));
    const QRect after = window.Surface->itemRect({0, 1});
    // Pressing on the right edge pulls that edge; QRect::right is left + width - 1, the last pixel
    // column. The 1.5 tolerance absorbs rounding between the whole-pixel rectangle and the stored
    // width.
    mousesteps::dragBy(window.Surface, QPoint(after.right(), after.center().y()), {20, 0});
    EXPECT_NEAR(std::get<rpt::Label>(item(0, 1)).width, after.width() + 20, 1.5);
}

TEST_F(QRSMEditorTest, PlacedItemsStartWithTheirKindsDefaults) {
    // Each kind with a check of the default it must start with.
    const struct {
        rpt::ItemKind kind;
        std::function<void(const rpt::Item&)> check;
    } cases[] = {
        {rpt::ItemKind::DataText,
         [](const rpt::Item& i) { EXPECT_EQ(std::get<rpt::DataText>(i).dataField, "请选择字段名称"); }},
        {rpt::ItemKind::Expr,
         [](const rpt::Item& i) {
             EXPECT_EQ(std::get<rpt::Expr>(i).designCaption, "请选择求和字段");
             EXPECT_EQ(std::get<rpt::Expr>(i).alignment, rpt::Alignment::Right);
         }},
        {rpt::ItemKind::SysData,
         [](const rpt::Item& i) { EXPECT_EQ(std::get<rpt::SysData>(i).kind, rpt::SysDataKind::Date); }},
        {rpt::ItemKind::Shape,
         [](const rpt::Item& i) { EXPECT_EQ(std::get<rpt::Shape>(i).pen, rpt::Pen()); }},
        {rpt::ItemKind::Image, [](const rpt::Item& i) { EXPECT_EQ(std::get<rpt::Image>(i).frame.width, 1); }},
        {rpt::ItemKind::RotatedLabel,
         [](const rpt::Item& i) {
             const auto& label = std::get<rpt::RotatedLabel>(i);
             EXPECT_EQ(label.caption, "请输入艺术字标题");
             EXPECT_TRUE(label.autoFit);
         }},
    };
    window.LoadLayout(headerAndDetail());
    int placed = 0;
    // Items go into the detail band 60 pixels apart, at x 10, 70, 130 and on, so a press never
    // lands on an item already placed. The band starts with its field text at index 0, so after
    // the increment `placed` is the new item's index.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        window.AddClick(c.kind, QStringLiteral("x"));
        mousesteps::click(window.Surface, inBand(1, {10.0 + 60 * placed, 5}));
        ++placed;
        ASSERT_EQ(window.CurrentReport()->bands[1].items.size(), std::size_t(1 + placed));
        c.check(item(1, placed));
    }
}

TEST_F(QRSMEditorTest, DeleteAsksAndOnlyYesRemovesTheSelection) {
    window.LoadLayout(headerAndDetail());
    // Selecting the title enables Delete.
    mousesteps::click(window.Surface, window.Surface->itemRect({0, 0}).center());
    ASSERT_TRUE(window.BtnDel->isEnabled());
    // No keeps the item and leaves the surface unmarked.
    messages.port.answer(ui::AnswerNo);
    window.BtnDel->click();
    EXPECT_EQ(messages.port.shown.last().kind, "WarningYesNo");
    EXPECT_EQ(messages.port.shown.last().caption, "询问");
    EXPECT_EQ(messages.port.shown.last().text, "确实要删除当前所选项目吗？");
    EXPECT_EQ(window.CurrentReport()->bands[0].items.size(), 1u);
    EXPECT_FALSE(window.Surface->changed());

    messages.port.answer(ui::AnswerYes);
    window.BtnDel->click();
    EXPECT_TRUE(window.CurrentReport()->bands[0].items.empty());
    EXPECT_TRUE(window.Surface->changed());
    // Nothing selected any more: the message says so.
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    window.BtnDelClick();
    EXPECT_EQ(messages.port.shown.last().text, "请选择要要删除的项目!");
}

TEST_F(QRSMEditorTest, ClosingWithChangesAsksAndKeepsTheWindowUnlessTheChangesAreSavedOrDropped) {
    window.LoadLayout(headerAndDetail());
    // Changing the orientation marks the surface changed, which makes closing ask.
    window.BtnOrientClick(rpt::Orientation::Landscape);
    ASSERT_TRUE(window.Surface->changed());

    // Cancel: close() returns false and the window stays.
    messages.port.answer(ui::AnswerCancel);
    EXPECT_FALSE(window.close());
    EXPECT_EQ(messages.port.shown.last().text, "当前报表已经改动，是否保存?");
    EXPECT_TRUE(window.isVisible());

    // Yes, but the save dialog is cancelled: nothing written, still open and changed.
    messages.port.answer(ui::AnswerYes);
    // An empty file name answers the save dialog as a cancel would.
    dialogs.port.choose(QString());
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Surface->changed());
    // No file of any kind in the temporary folder: the cancelled save wrote nothing.
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());

    // Yes and a name: written, then closed.
    messages.port.answer(ui::AnswerYes);
    dialogs.port.choose(path("kept.er"));
    EXPECT_TRUE(window.close());
    // readTemplateLayout returns a variant that holds a Report when the bytes read back as a
    // template layout.
    const auto saved = printing::readTemplateLayout(readAll(path("kept.er")));
    ASSERT_TRUE(std::holds_alternative<rpt::Report>(saved));
    EXPECT_EQ(std::get<rpt::Report>(saved).page.orientation, rpt::Orientation::Landscape);
}

TEST_F(QRSMEditorTest, OpeningLeavesTheSurfaceUnchangedAndPageSettingsMarkIt) {
    const QString mine = templateFile("mine.er", QString(), true);
    open(mine);
    EXPECT_EQ(window.windowTitle(), "报表 - " + mine);
    EXPECT_EQ(window.StatusText(), "编辑报表 - " + mine);
    EXPECT_EQ(TSMStruct.TemplatePath, mine);
    EXPECT_FALSE(window.Surface->changed());
    // No answer is queued, so the close must not ask; show() again to keep using the window.
    EXPECT_TRUE(window.close()) << "nothing to save right after opening";
    window.show();

    // Page settings: a plain cancel keeps the mark as it was, 确定 with a
    // changed margin sets it.
    const auto runPageSet = [&](std::function<void(TQRSMPageSet_F&)> act) {
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<TQRSMPageSet_F*>(top); dialog && dialog->isVisible())
                    act(*dialog);
        });
        window.BtnSet->click();
    };
    runPageSet([](TQRSMPageSet_F& dialog) { dialog.Cancel1->click(); });
    EXPECT_FALSE(window.Surface->changed());
    runPageSet([](TQRSMPageSet_F& dialog) {
        dialog.LeftMargin->setText("25");
        dialog.OK1->click();
    });
    EXPECT_TRUE(window.Surface->changed());
    // The typed 25 is stored as 250: the page set-up keeps the margin at ten times the value in
    // the dialog.
    EXPECT_EQ(window.CurrentReport()->page.leftMargin, 250);
}

TEST_F(QRSMEditorTest, ARefusedOpenLeavesTheTemplatePathAndPreviewWritesOnlyThere) {
    const QString mine = templateFile("mine.er", QString(), true);
    const QString theirs = templateFile("theirs.er", QStringLiteral("张三"), false);
    const QByteArray theirsBefore = readAll(theirs);
    open(mine);
    window.BtnOrientClick(rpt::Orientation::Landscape);

    // Asked to save first: No; then the private template is refused.
    messages.port.answer(ui::AnswerNo).answer(ui::AnswerOk);
    open(theirs);
    // The refused file does not become the template path, and the title still names the first
    // file.
    EXPECT_EQ(TSMStruct.TemplatePath, mine);
    EXPECT_EQ(window.windowTitle(), "报表 - " + mine);

    // Printing writes the current layout to the template path before previewing: the private
    // file's bytes stay identical, the first file now holds the landscape page, and the change
    // mark is cleared.
    window.BtnPrint->click();
    EXPECT_EQ(readAll(theirs), theirsBefore);
    const auto saved = printing::readTemplateLayout(readAll(mine));
    ASSERT_TRUE(std::holds_alternative<rpt::Report>(saved));
    EXPECT_EQ(std::get<rpt::Report>(saved).page.orientation, rpt::Orientation::Landscape);
    EXPECT_FALSE(window.Surface->changed());
    ASSERT_NE(TQRSMPreRpt_F::current(), nullptr);
}

TEST_F(QRSMEditorTest, ZoomCommandsFitThePageIntoTheWindow) {
    window.LoadLayout(headerAndDetail());
    // The expected zooms go through FitZoom with the same viewport and page pixels, since the
    // viewport's size depends on the window and its style.
    const QSize view = window.ScrollArea->viewport()->size();
    const rpt::PageSetup& page = window.CurrentReport()->page;
    window.BtnFitToWidth->click();
    EXPECT_EQ(window.Surface->zoom(), printing::FitZoom(view.width(), page.widthPixels()));
    window.BtnFullPage->click();
    // Full page takes the smaller of the width fit and the height fit, so the whole page shows.
    EXPECT_EQ(window.Surface->zoom(), std::min(printing::FitZoom(view.width(), page.widthPixels()),
                                               printing::FitZoom(view.height(), page.lengthPixels())));
    window.BtnFitToWin->click();
    EXPECT_EQ(window.Surface->zoom(), 100);
    // Halves go to the even neighbour.
    EXPECT_EQ(printing::FitZoom(1, 38), 2);   // 2.5
    EXPECT_EQ(printing::FitZoom(3, 38), 8);   // 7.5
    EXPECT_EQ(printing::FitZoom(10, 38), 25); // 25.0
}

TEST_F(QRSMEditorTest, ThePageOfTheSelectedObjectShowsAndWritesAtOnce) {
    window.LoadLayout(headerAndDetail());
    // Names of the tabs the page control currently shows, in tab order.
    const auto visibleTabs = [&] {
        QStringList names;
        for (int i = 0; i < window.PageControl1->count(); ++i)
            if (window.PageControl1->isTabVisible(i))
                names << window.PageControl1->widget(i)->objectName();
        return names;
    };
    mousesteps::click(window.Surface, window.Surface->itemRect({0, 0}).center());
    ASSERT_TRUE(window.PageControl1->isVisible());
    EXPECT_EQ(visibleTabs(), QStringList{"tsLabel"});
    auto* caption = control<QLineEdit>(&window, "wCaption");
    EXPECT_EQ(caption->text(), "出库单");
    // The typed text is appended to the shown caption: 出库单 + 明细.
    typeText(caption, "明细");
    EXPECT_EQ(std::get<rpt::Label>(item(0, 0)).caption, "出库单明细");
    EXPECT_TRUE(window.Surface->changed()) << "a property changed is a change to save";

    mousesteps::click(window.Surface, window.Surface->itemRect({1, 0}).center());
    EXPECT_EQ(visibleTabs(), QStringList{"tsField"});
    // The field list shows display labels; choosing the label 单价 writes the column name Price
    // given to it in SetUp.
    choose(control<QComboBox>(&window, "wTextField"), "单价");
    EXPECT_EQ(std::get<rpt::DataText>(item(1, 0)).dataField, "Price");

    // A sum placed in the detail band: its field by caption, Chinese capitals once.
    window.btnSum->click();
    mousesteps::click(window.Surface, inBand(1, {300, 4}));
    EXPECT_EQ(visibleTabs(), QStringList{"tsSum"});
    choose(control<QComboBox>(&window, "eExprField"), "出库数量");
    auto* resultType = control<QComboBox>(&window, "eResultType");
    choose(resultType, "中文大写金额格式");
    choose(resultType, "中文大写金额格式");
    const auto& sum = std::get<rpt::Expr>(item(1, 1));
    // The expression names the column, while the design caption joins 大写 with the column's display
    // label.
    EXPECT_EQ(sum.expression, "sum([CurOut_Num])");
    EXPECT_EQ(sum.resultType, rpt::ResultType::Chinese);
    EXPECT_EQ(sum.designCaption, "大写出库数量");

    // A band pressed where it has no item: the band page.
    mousesteps::click(window.Surface, inBand(0, {5, 50}));
    EXPECT_EQ(visibleTabs(), QStringList{"tsBand"});
    // Two objects share no page; delete stays possible.
    mousesteps::click(window.Surface, window.Surface->itemRect({1, 0}).center());
    // Shift adds the second item to the selection instead of replacing it.
    mousesteps::click(window.Surface, window.Surface->itemRect({1, 1}).center(), Qt::ShiftModifier);
    EXPECT_EQ(window.Surface->selection().size(), 2u);
    EXPECT_FALSE(window.PageControl1->isVisible());
    EXPECT_TRUE(window.BtnDel->isEnabled());
}

TEST_F(QRSMEditorTest, ATemplateMadeInTheDesignerComesBackExactlyAfterSavingAndOpening) {
    // The list prints its print time.
    const FixedClock clock(QDateTime(QDate(2026, 12, 15), QTime(9, 30)));
    // A small solid picture saved as a JPEG for the picture item; its 24 by 16 size is checked
    // after loading.
    QImage jpeg(24, 16, QImage::Format_RGB32);
    jpeg.fill(QColor(30, 160, 90));
    const QString picture = path("logo.jpg");
    ASSERT_TRUE(jpeg.save(picture, "JPG"));
    window.ChooseFields = [] {
        return std::optional<QStringList>(QStringList{"Material_Name", "CurOut_Num"});
    };
    window.BtnNew->click();
    ASSERT_TRUE(window.CurrentReport());
    // Edited through a reference into the report, not through the surface, so refresh redraws the
    // surface for the new page.
    rpt::PageSetup& page = window.CurrentReport()->page;
    page.setCustom(2410, 1397);
    page.orientation = rpt::Orientation::Landscape;
    page.columns = 3;
    page.columnSpace = 20;
    window.Surface->refresh();

    // Each kind placed in the first band and given its properties on its page.
    const struct {
        rpt::ItemKind kind;
        std::function<void()> setUp;
    } kinds[] = {
        {rpt::ItemKind::Label,
         [&] {
             typeText(control<QLineEdit>(&window, "wCaption"), "合计：");
             choose(control<QComboBox>(&window, "wFontName"), "黑体");
             choose(control<QComboBox>(&window, "wLabelSize"), "14");
             control<QCheckBox>(&window, "wLabelFontBold")->click();
             control<QPushButton>(&window, "wLabelFontColor")->click();
             control<QPushButton>(&window, "btnLabelFill")->click();
             choose(control<QComboBox>(&window, "eLabelAlignment"), "居中");
         }},
        {rpt::ItemKind::DataText,
         [&] {
             choose(control<QComboBox>(&window, "wTextField"), "单价");
             control<QSpinBox>(&window, "wTextHeight")->setValue(20);
             control<QPushButton>(&window, "BtnTextFull")->click();
         }},
        {rpt::ItemKind::Expr,
         [&] {
             choose(control<QComboBox>(&window, "eExprField"), "出库数量");
             choose(control<QComboBox>(&window, "eResultType"), "中文大写金额格式");
             control<QCheckBox>(&window, "eExprFontItalic")->click();
         }},
        {rpt::ItemKind::SysData,
         [&] {
             choose(control<QComboBox>(&window, "wSysField"), "页码");
             control<QCheckBox>(&window, "wSysFontUnderLine")->click();
         }},
        {rpt::ItemKind::Shape,
         [&] {
             choose(control<QComboBox>(&window, "eShpStyle"), "水平线");
             control<QSpinBox>(&window, "eShpPenWidth")->setValue(2);
             control<QPushButton>(&window, "BtnShpPen")->click();
         }},
        {rpt::ItemKind::Image,
         [&] {
             dialogs.port.choose(picture);
             control<QPushButton>(&window, "BtnLoadPic")->click();
         }},
        {rpt::ItemKind::RotatedLabel,
         [&] {
             typeText(control<QLineEdit>(&window, "eCaption"), "药");
             control<QSpinBox>(&window, "eAngle")->setValue(45);
             choose(control<QComboBox>(&window, "eTextStyle"), "自订阴影");
             control<QSpinBox>(&window, "eDepth")->setValue(3);
         }},
        {rpt::ItemKind::DbImage, [] {}},
    };
    int placed = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(int(k.kind));
        window.AddClick(k.kind, QStringLiteral("x"));
        // Placed 90 pixels apart at y 2, at x 10, 100, 190 and on. Exactly one selected item means
        // the new item's page is the one the set-up works.
        mousesteps::click(window.Surface, inBand(0, {10.0 + 90 * placed, 2}));
        ++placed;
        ASSERT_EQ(window.Surface->selection().size(), 1u);
        k.setUp();
    }
    // Finds the last item of type T in band 0, searching from the back; the type comes in a
    // type_identity argument because a lambda's template parameter cannot be named at an ordinary
    // call.
    const auto lastOf = [&]<class T>(std::type_identity<T>) -> const T& {
        const auto& items = window.CurrentReport()->bands[0].items;
        const auto found = std::find_if(items.rbegin(), items.rend(),
                                        [](const rpt::Item& i) { return std::holds_alternative<T>(i); });
        return std::get<T>(*found);
    };
    const auto& art = lastOf(std::type_identity<rpt::RotatedLabel>());
    EXPECT_EQ(art.angle, 450);
    EXPECT_EQ(art.textStyle, rpt::TextStyle::Shadow);
    // Typing appended 药 to the default caption.
    EXPECT_EQ(art.caption, "请输入艺术字标题药");
    EXPECT_EQ(lastOf(std::type_identity<rpt::Image>()).picture().size(), QSize(24, 16));
    EXPECT_EQ(lastOf(std::type_identity<rpt::Label>()).font.family, "黑体");

    // Save as under a chosen name; the serialized layout and the printed first page become the
    // reference for reopening.
    dialogs.port.choose(path("all.er"));
    ASSERT_TRUE(window.btnSaveAsClick());
    const QByteArray made = rpt::writeLayout(*window.CurrentReport());
    const QImage printed = firstPage(*window.CurrentReport(), *rows);
    // Saving cleared the change mark, so the close asks nothing.
    EXPECT_TRUE(window.close()) << "nothing left to save";

    // A second editor with a new, empty component opens the saved file.
    TQRSMEditor_F again;
    again.SetTemplateComponent(std::make_shared<TSMReport>());
    again.SetDataSet(rows);
    again.show();
    dialogs.port.choose(path("all.er"));
    again.BtnOpen->click();
    ASSERT_TRUE(again.CurrentReport());
    // Compared as std::string so a failure prints both layouts; the reopened layout must match
    // byte for byte and print the same first page.
    EXPECT_EQ(rpt::writeLayout(*again.CurrentReport()).toStdString(), made.toStdString());
    EXPECT_TRUE(firstPage(*again.CurrentReport(), *rows) == printed);
    EXPECT_FALSE(again.Surface->changed());
}

TEST_F(QRSMEditorTest, AnInstalledLayoutAdjustedAndSavedBecomesTheWorkstationsCopy) {
    // Both folders lie inside the temporary folder; layoutFileName gives the same relative name
    // under each.
    const QString installed = path("share") + '/';
    const QString workstation = path("station") + '/';
    printing::layouts::setLayoutFolders(workstation, installed);
    const QString name = printing::layouts::layoutFileName("TQROut_F", "QRaOutMemo");
    const QString shipped = installed + name;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(shipped).absolutePath()));
    writeAll(shipped, rpt::writeLayout(headerAndDetail()));
    const QByteArray shippedBytes = readAll(shipped);
    // The installation is read-only, as it is for a user.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(shipped, QFileDevice::ReadOwner);
    QFile::setPermissions(QFileInfo(shipped).absolutePath(), readOnly);
    // Runs on every exit from the test, fatal assertions included: gives write permission back so
    // the temporary folder can be removed, and clears the layout folders for later tests.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(QFileInfo(shipped).absolutePath(), readOnly | QFileDevice::WriteOwner);
        QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        printing::layouts::setLayoutFolders({}, {});
    });

    open(shipped);
    ASSERT_TRUE(window.CurrentReport());
    // A plain layout opens without any message.
    EXPECT_TRUE(messages.port.shown.isEmpty());
    mousesteps::dragBy(window.Surface, window.Surface->itemRect({0, 0}).center(), {30, 5});
    const double movedTo = std::get<rpt::Label>(item(0, 0)).left;
    ASSERT_NE(movedTo, 300);
    // Saving a layout opened from the installation writes it to the workstation folder under the
    // same name.
    window.BtnSave->click();

    const QString copy = workstation + name;
    EXPECT_EQ(saving.shown, 0) << "a plain layout has no save information";
    EXPECT_FALSE(window.Surface->changed());
    EXPECT_EQ(readAll(copy), rpt::writeLayout(*window.CurrentReport())) << "the layout alone, no header";
    EXPECT_EQ(readAll(shipped), shippedBytes);
    EXPECT_EQ(TSMStruct.TemplatePath, copy);
    EXPECT_EQ(window.StatusText(), "编辑报表 - " + copy);

    // The print takes the workstation's copy, and so does the designer.
    auto loaded = printing::layouts::loadLayout("TQROut_F", "QRaOutMemo");
    ASSERT_TRUE(std::holds_alternative<rpt::Report>(loaded));
    EXPECT_EQ(std::get<rpt::Label>(std::get<rpt::Report>(loaded).bands[0].items[0]).left, movedTo);
    TQRSMEditor_F again;
    again.SetTemplateComponent(std::make_shared<TSMReport>());
    again.SetDataSet(rows);
    again.show();
    dialogs.port.choose(copy);
    again.BtnOpen->click();
    ASSERT_TRUE(again.CurrentReport());
    EXPECT_EQ(std::get<rpt::Label>(again.CurrentReport()->bands[0].items[0]).left, movedTo);
    EXPECT_TRUE(dialogs.port.openAsked.back().filter.endsWith(";;报表布局(*.json)"));
}

TEST_F(QRSMEditorTest, Shots) {
    // Screenshots are made only when ZQ_SHOT_DIR names a folder; otherwise the test is skipped.
    const QString folder = qEnvironmentVariable("ZQ_SHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "ZQ_SHOT_DIR not set";
    QDir().mkpath(folder);
    window.ChooseFields = [] {
        return std::optional<QStringList>(QStringList{"Material_Name", "CurOut_Num", "Price"});
    };
    TSMStruct.KindTitle = QStringLiteral("销售出库单");
    window.BtnNew->click();
    window.BtnLabel->click();
    mousesteps::click(window.Surface, inBand(0, {40, 12}));
    // Lets pending paint events run so the grab shows the placed label.
    QApplication::processEvents();
    EXPECT_TRUE(window.grab().save(folder + "/designer-label.png"));
}

TEST(DesignerRules, RefreshBringsLostObjectsBackOntoTheirBand) {
    // A4 upright without margins: the band is 793.7 pixels wide.
    const double bandWidth = rpt::PageSetup().printableWidthPixels();
    // Each case is an item's rectangle before and after RefreshGeometry. Below the band a label is
    // lifted to 40 - 4 - 17 = 19 while a shape's top goes to 36; past the right edge a label ends
    // 3 pixels inside, at left bandWidth - 3 - 50, about 740.7, while a shape of width 51 is
    // pulled back by 26. Sizes of zero or less become 5, negative positions 0.
    const struct {
        const char* what;
        bool shape;
        QRectF before;
        QRectF after;
    } cases[] = {
        {"in place", false, {10, 5, 50, 17}, {10, 5, 50, 17}},
        {"zero sizes", false, {10, 5, 0, -3}, {10, 5, 5, 5}},
        {"negative position", false, {-20, -1, 50, 17}, {0, 0, 50, 17}},
        {"beyond the right edge", false, {900, 5, 50, 17}, {bandWidth - 3 - 50, 5, 50, 17}},
        {"shape beyond the right edge", true, {900, 5, 51, 2}, {bandWidth - 3 - 26, 5, 51, 2}},
        {"below the band", false, {10, 60, 50, 17}, {10, 40 - 4 - 17, 50, 17}},
        {"shape below the band", true, {10, 60, 50, 1}, {10, 40 - 4, 50, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rpt::Report report;
        report.bands.emplace_back();
        report.bands[0].height = 40;
        // A shape or a label, set through the fields every item shares.
        rpt::Item made = c.shape ? rpt::Item(rpt::Shape()) : rpt::Item(rpt::Label());
        rpt::ItemBase& base = rpt::common(made);
        base.left = c.before.left();
        base.top = c.before.top();
        base.width = c.before.width();
        base.height = c.before.height();
        report.bands[0].items.push_back(made);
        // RefreshGeometry reports whether it moved or resized anything, so it must be true exactly
        // when the rectangle differs.
        EXPECT_EQ(printing::RefreshGeometry(report), c.before != c.after);
        const rpt::ItemBase& got = rpt::common(report.bands[0].items[0]);
        EXPECT_EQ(QRectF(got.left, got.top, got.width, got.height), c.after);
    }
}

} // namespace qrsmeditortest
