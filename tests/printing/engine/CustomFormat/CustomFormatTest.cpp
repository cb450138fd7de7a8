// The print dialog's custom format: printing through the workstation's
// template of the kind or designing it, a missing template started anew
// (after asking, when printing), no rows told, and the fields the product
// kind does not use kept out of the designer's field lists. A stand-in
// designer registered under the designer's form name notes what it is given.

#include "CustomFormatFixture.h"

#include "core/ports/Bindings.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/DataSource.h"
#include "platform/rpt/Output.h"
#include "platform/ui/Form.h"
#include "printing/designer/QRSMPreRpt/QRSMPreRpt.h"
#include "printing/designer/SMReport/SMReport.h"
#include "printing/engine/BeginPrint/BeginPrint.h"
#include "printing/engine/CustomFormat/CustomFormatSql.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QShowEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace custom_format_test {

// What the stand-in designer was told; it outlives the window.
struct DesignerLog {
    // The dataset the dialog handed to the designer, kept shared so tests can walk its rows after
    // the window has closed.
    std::shared_ptr<db::Dataset> rows;
    QString status;
    // loaded counts LoadLayout calls, shown counts show events, and modal tells whether the last
    // show happened inside a modal run.
    int loaded = 0;
    int shown = 0;
    bool modal = false;
};

// Stands in for the designer window; run modally, it closes again at once.
class StandInDesigner : public ui::Form, public TemplateDesigner {
  public:
    // Holds a reference to the log, so the log must outlive the window. The fixture's designer
    // member does.
    explicit StandInDesigner(DesignerLog& log) : log_(log) {}

    void SetTemplateComponent(std::shared_ptr<TSMReport>) override {}
    void SetDataSet(std::shared_ptr<db::Dataset> rows) override { log_.rows = rows; }
    void SetStatusText(const QString& text) override { log_.status = text; }
    void LoadLayout(const rpt::Report&) override { ++log_.loaded; }
    void Refresh() override {}

  protected:
    // Each show is counted and its modality noted. In a modal run, a zero-delay timer closes the
    // window once the modal loop has started, so the dialog's call returns and the test goes on
    // instead of waiting.
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        ++log_.shown;
        log_.modal = inModalRun();
        if (inModalRun())
            QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    DesignerLog& log_;
};

// A list of the goods name and quantity per row.
rpt::Report goodsList() {
    // One detail band binds dName to 商品名称 and dQuantity to 出库数量. The print case reads the dName
    // texts back from the preview.
    rpt::Report report;
    rpt::Band detail;
    detail.kind = rpt::BandKind::Detail;
    detail.height = 24;
    rpt::DataText name;
    name.name = "dName";
    name.dataField = "商品名称";
    name.width = 200;
    detail.items.push_back(name);
    rpt::DataText quantity;
    quantity.name = "dQuantity";
    quantity.dataField = "出库数量";
    quantity.left = 220;
    detail.items.push_back(quantity);
    report.bands.push_back(detail);
    return report;
}

class CustomFormat : public CustomFormatFixture {
  protected:
    // Registering a factory under "TQRSMEditor_F" makes the dialog's request for that form build a
    // StandInDesigner that writes into designer. TSMStruct is reset so values from earlier tests
    // don't carry over.
    CustomFormat() {
        bindings().forms.add({"TQRSMEditor_F"},
                             [this] { return std::make_unique<StandInDesigner>(designer); });
        TSMStruct = {};
    }
    // Frees the editor window that the dialog's TemplateReport points at and the current preview
    // window, both of which the dialog may have opened during the test.
    ~CustomFormat() override {
        if (dialog.TemplateReport)
            delete dialog.TemplateReport->EditorForm.data();
        delete TQRSMPreRpt_F::current();
    }

    // The dialog prepared for the bill, prices and service items as given.
    void prepare(const QString& kind, const QString& billNo, const QString& baseSql = {}) {
        // After Setup, both boxes are unticked, so each test starts with prices printed and
        // service items left out and ticks only what it needs.
        dialog.Setup(kind, baseSql, billNo, {});
        dialog.setChecked("cbNonePrice", false);
        dialog.setChecked("cbPrnFW", false);
    }

    // Template paths are taken under the workstation's ProgramFolder, the same root the dialog
    // uses.
    static QString pathOf(const QString& kind) {
        return printing::CustomFormatTemplatePath(TrSetup.ProgramFolder, kind);
    }

    // Creates the kind's folder first, then writes goodsList as the template. A failed open ends
    // only this helper.
    static void writeTemplate(const QString& kind) {
        QDir().mkpath(QFileInfo(pathOf(kind)).path());
        QFile file(pathOf(kind));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(printing::writeTemplate({}, goodsList()));
    }

    DesignerLog designer;
    TBeginPrint_F dialog;
};

TEST_F(CustomFormat, ModesPrintOrDesignTheKindsTemplateAndStartAMissingOne) {
    // answer is the scripted reply to the question about making the template, designs is the
    // expected number of designer shows, modal is whether that show was modal, and style is the
    // style character recorded in TSMStruct.
    const struct {
        const char* name;
        const char* kind;
        QChar mode;
        bool templateThere;
        int answer; // to the question whether to make the template; 0: not asked
        int designs;
        bool modal;
        QChar style;
    } cases[] = {
        {"print without a template, No: nothing", "出库单", 'P', false, ui::AnswerNo, 0, false, 'R'},
        {"print without a template, Yes: a new design", "出库单", 'P', false, ui::AnswerYes, 1, true, 'R'},
        {"design without a template: a new design, not asked", "出库单", 'E', false, 0, 1, true, 'R'},
        {"design with a template: it opens beside the dialog", "出库单", 'E', true, 0, 1, false, 'R'},
        {"price tags without a template: a new price-tag design", "价签", 'E', false, 0, 1, true, 'D'},
        {"print with a template: no designer", "出库单", 'P', true, 0, 0, false, 'R'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case clears the log, the shown messages and the kind's whole folder, so a template
        // written by an earlier case can't count.
        TSMStruct = {};
        designer = {};
        messages.port.shown.clear();
        QDir(TrSetup.ProgramFolder + printing::CustomFormatFolder(c.kind)).removeRecursively();
        if (c.templateThere)
            writeTemplate(c.kind);
        prepare(c.kind, "XS1", "select * from V_aMateSel where SelType_ID='JQ' order by RowNo ");
        // A reply is scripted only where the case expects the question, and the count check below
        // requires no message when answer is 0.
        if (c.answer)
            messages.port.answer(c.answer);

        // Designing is the menu item "设计自定义报表"; printing the dispatch's call.
        if (c.mode == 'E')
            dialog.NSelfRptClick();
        else
            dialog.RunCustomFormat(c.mode);

        const QString path = pathOf(c.kind);
        EXPECT_EQ(dialog.styleList()->currentText(), "自定义格式");
        // After every case the template folder exists, including the "No" case where nothing is
        // designed.
        EXPECT_TRUE(QFileInfo(QFileInfo(path).path()).isDir());
        EXPECT_EQ(messages.port.shown.size(), c.answer ? 1 : 0);
        if (c.answer && !messages.port.shown.isEmpty()) {
            EXPECT_EQ(messages.port.shown[0].text, "自定义格式报表文件 " + path + " 不存在，要新建吗？");
        }
        EXPECT_EQ(designer.shown, c.designs);
        EXPECT_EQ(designer.modal, c.modal);
        // Whenever a design runs, TSMStruct names the path, style and kind, and the designer
        // receives two rows: XS1's two unit-01 lines, or the two goods of the JQ list.
        if (c.designs) {
            EXPECT_EQ(TSMStruct.TemplatePath, path);
            EXPECT_EQ(TSMStruct.StyleChar, c.style);
            EXPECT_EQ(TSMStruct.KindTitle, c.kind);
            ASSERT_TRUE(designer.rows);
            EXPECT_EQ(designer.rows->recordCount(), 2);
        }
        // Editing an existing template loads its layout once, shows the path in the status text
        // and saves back in place.
        if (c.templateThere && c.mode == 'E') {
            EXPECT_EQ(designer.loaded, 1);
            EXPECT_EQ(designer.status, "编辑报表 - " + path);
            EXPECT_TRUE(TSMStruct.SaveInPlace);
        }
        // Printing with a template opens a preview whose dName items hold both goods names in row
        // order.
        if (c.templateThere && c.mode == 'P') {
            ASSERT_TRUE(TQRSMPreRpt_F::current());
            EXPECT_EQ(rpt::itemText(*TQRSMPreRpt_F::current()->document(), 1, "dName"),
                      (QStringList{"甲茶", "乙茶"}));
        }
        EXPECT_FALSE(QFileInfo::exists(path) && !c.templateThere) << "nothing writes a template by itself";
        // The editor window is freed between cases, so the next case's count of shows starts from
        // a closed designer.
        if (dialog.TemplateReport)
            delete dialog.TemplateReport->EditorForm.data();
    }
}

TEST_F(CustomFormat, ABillWithNothingToPrintIsToldAndNothingRuns) {
    // Bill XS9 holds only service items, so with cbPrnFW unticked there is nothing to print. A
    // warning is shown and the designer never opens.
    prepare("出库单", "XS9");
    messages.port.answer(ui::AnswerOk);
    dialog.RunCustomFormat('E');
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Warning");
    EXPECT_EQ(messages.port.shown[0].text, "没有可打印的记录");
    EXPECT_EQ(designer.shown, 0);

    // With service items ticked, the same bill has rows: the designer opens once, and no second
    // message is added.
    dialog.setChecked("cbPrnFW", true);
    dialog.RunCustomFormat('E');
    EXPECT_EQ(messages.port.shown.size(), 1) << "with service items the bill prints";
    EXPECT_EQ(designer.shown, 1);
}

TEST_F(CustomFormat, AFailingStatementIsToldAndNothingRuns) {
    // The condition names a column the view lacks. The error text shown must name that column, and
    // the designer must not open.
    prepare("价签", {}, "select * from v_aMaterial where NoSuchColumn=1");
    messages.port.answer(ui::AnswerOk);
    dialog.RunCustomFormat('E');
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_TRUE(messages.port.shown[0].text.contains("NOSUCHCOLUMN", Qt::CaseInsensitive))
        << messages.port.shown[0].text.toStdString();
    EXPECT_EQ(designer.shown, 0);
}

// The dialog's ticks reach the rows: prices print 0 and service items join.
TEST_F(CustomFormat, TheDialogsTicksShapeTheRows) {
    // With both boxes ticked, the rows hold P1, P2 and the service item FW01, each with 销售金额 0.
    prepare("出库单", "XS1");
    dialog.setChecked("cbNonePrice", true);
    dialog.setChecked("cbPrnFW", true);
    dialog.RunCustomFormat('E');
    ASSERT_TRUE(designer.rows);
    QStringList rows;
    for (designer.rows->first(); !designer.rows->eof(); designer.rows->next())
        rows << designer.rows->text("商品编号").trimmed() + " " + designer.rows->text("销售金额");
    EXPECT_EQ(rows, (QStringList{"P1 0", "P2 0", "FW01 0"}));
}

// Fields a product kind does not use stay in the rows (a template that binds
// them still prints) but the designer does not offer them.
TEST_F(CustomFormat, FieldsTheProductKindDoesNotUseAreNotOffered) {
    const struct {
        const char* kind;
        char productKind;
        QStringList offered;
        QStringList notOffered;
    } cases[] = {
        {"出库单", '0', {"商品名称"}, {"车型", "车牌号", "维修里程", "剂型"}},
        {"出库单", '4', {"车型", "车牌号", "维修里程"}, {"剂型"}},
        {"出库单", '3', {"剂型"}, {"车型", "车牌号", "维修里程"}},
        {"入库单", '2', {"商品名称"}, {"剂型"}},
        {"入库单", '5', {"剂型"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.productKind);
        // ProductKind is set before prepare, so the dataset handed to the designer is built under
        // that kind.
        TSysPara.ProductKind = QChar(c.productKind);
        designer = {};
        prepare(c.kind, QString(c.kind) == "出库单" ? "XS1" : "RK1");
        dialog.RunCustomFormat('E');
        ASSERT_TRUE(designer.rows);
        // Each field in notOffered must still be a column of the rows while being hidden from the
        // field lists. For example, '4' offers the car fields but hides 剂型.
        const rpt::DatasetSource fields(*designer.rows);
        for (const QString& field : c.offered)
            EXPECT_TRUE(fields.visible(field)) << field.toStdString();
        for (const QString& field : c.notOffered) {
            EXPECT_TRUE(fields.hasColumn(field)) << field.toStdString();
            EXPECT_FALSE(fields.visible(field)) << field.toStdString();
        }
    }
}

} // namespace custom_format_test
