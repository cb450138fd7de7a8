// The stock grid windows on rows the test writes into their tables: the
// columns each binds, the columns rights and switches hide for good, the
// menu each offers, the column layouts four of them keep, the journal's link
// to the business rows, and the workbook and printout with the window's
// lines.

#include "core/grids/GridColumns.h"
#include "core/grids/GridExcelExport.h"
#include "core/grids/GridLayouts.h"
#include "core/grids/GridPrinter.h"
#include "core/ports/Bindings.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "platform/grid/DataGrid.h"
#include "platform/office/Sheet.h"
#include "platform/ui/Form.h"
#include "reports/GridReports/InDateWarn/InDateWarn.h"
#include "reports/GridReports/JXCMemo/JXCMemo.h"
#include "reports/GridReports/KCHis/KCHis.h"
#include "reports/GridReports/KCMemo/KCMemo.h"
#include "reports/GridReports/KCMonth/KCMonth.h"
#include "reports/GridReports/ReceiptStat/ReceiptStat.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace gridwindowstest {

using reports::GridReportForm;
using MakeWindow = std::function<std::unique_ptr<GridReportForm>()>;

// Returns a factory that builds a fresh Window on every call, so each case gets its own window.
// Wrapping it in MakeWindow lets windows of different types share one table column, converting to
// a GridReportForm pointer on return.
template <class Window> MakeWindow maker() {
    return [] { return std::make_unique<Window>(); };
}

// The business-rows windows the journal links to, recorded as they open:
// each takes the function caption as an activated window does, and closes.
struct Opened {
    // form is the registered name the window was built for, caption is its title when shown, and
    // where is its "FixedWhere" property.
    QString form;
    QString caption;
    QString where;
};

// On showing, appends itself to the shared list, takes over the function caption, then closes
// itself. opened_ is a reference, so the list must outlive every window made.
class LinkedRowsWindow final : public ui::Form {
  public:
    LinkedRowsWindow(QString form, QList<Opened>& opened) : form_(std::move(form)), opened_(opened) {}

  protected:
    void showEvent(QShowEvent* event) override {
        ui::Form::showEvent(event);
        // Read at show time, after the opener has set the title and the "FixedWhere" property; an
        // unset property reads as an empty string.
        opened_.append({form_, windowTitle(), property("FixedWhere").toString()});
        // Overwriting the caption lets the journal test check that the journal restores its own
        // caption after a link.
        TMVars::state().CurrentFunctionCaption = windowTitle();
        // The zero-delay single shot defers the close until the show has finished. Because it is
        // bound to this, it is dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { close(); });
    }

  private:
    QString form_;
    QList<Opened>& opened_;
};

// Stands in for the printer: the printout is written as a PDF file.
class PdfGridPrinter final : public TMVars::GridPrintPort {
  public:
    // Registers itself as the grid printer for its lifetime and unregisters in the destructor.
    // Copies are deleted because a copy's destructor would also unregister the port.
    explicit PdfGridPrinter(QString file) : file_(std::move(file)) { TMVars::setGridPrinter(this); }
    ~PdfGridPrinter() override { TMVars::setGridPrinter(nullptr); }
    PdfGridPrinter(const PdfGridPrinter&) = delete;
    PdfGridPrinter& operator=(const PdfGridPrinter&) = delete;

    // Keeps every printout for inspection, and returns the PDF writer's result, so a failed file
    // counts as a failed print.
    bool print(const GridPrintout& printout) override {
        printed << printout;
        return TMVars::PrintGridToPdf(printout, file_);
    }
    QList<GridPrintout> printed;

  private:
    QString file_;
};

// Unit 01 on 2026-12-16 with the goods A'1 (a quote in its code) and B1;
// "XG" not held unless a test says so; the print workbook goes to a
// temporary folder of the test's own.
class GridWindows : public ServicesFixture {
  protected:
    // Sets the login date the workbook name and second line show, and points TMPDIR at the test's
    // home so the print workbook lands there. The previous value is saved for the destructor.
    GridWindows() {
        TMVars::SetLoginDate(QDate(2026, 12, 16));
        TrSetup.UserFolder = ws.home();
        // A null result means TMPDIR was unset; the destructor uses this to decide between
        // unsetting and restoring it.
        savedTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", ws.home().toLocal8Bit());
        // Every code but "XG" counts as held. "XG" counts only while exportsRestricted is set. The
        // flag is read at check time, so it can be changed after a window exists.
        bindings().rightCheck = [this](const QString& code) { return code != "XG" || exportsRestricted; };
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values ('1','盒')");
        // The doubled quote stores the code A'1. The link test expects it doubled again inside the
        // where clauses.
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit) "
                      "values ('A''1','阿莫西林','0.25g*24','1')");
        database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Material_Unit) "
                      "values ('B1','板蓝根','10g*20','1')");
    }
    // Resets the operator and system parameter records that the column cases change, so rights and
    // switches do not leak into later tests.
    ~GridWindows() override {
        TsOperator = TsOperatorRecord{};
        TSysPara = TSysParaRecord{};
        if (savedTemp_.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp_);
    }

    // Reads the rows as the report centre does after its fill.
    static void read(GridReportForm& window, const QString& sql) {
        // An ASSERT in this helper returns from read alone: the test goes on, and only RowsRead is
        // skipped.
        window.QStat.setSql(sql);
        ASSERT_TRUE(window.QStat.open()) << window.QStat.lastError().toStdString();
        window.RowsRead();
    }
    static grid::DataGridColumn& column(GridReportForm& window, const QString& field) {
        // The field must have a column in the grid; the index from columnOfField is used
        // unchecked.
        return window.dxDBGrid1->column(window.dxDBGrid1->columnOfField(field));
    }
    // The journal of 2026-12-06 for A'1: a stock-in and a sale.
    std::unique_ptr<TJXCMemo_F> journal() {
        // Two rows of one day: the stock-in of 15 leaves 35 worth 364, and the sale of 4 leaves 35
        // - 4 = 31, worth 364 - 41.6 = 322.4. Ordered by ListNo, row 0 is the 'I' row and row 1
        // the 'O' row.
        database.exec("insert into rJXCMemo(ListNo,Biz_Date,Material_ID,BillType_Name,Biz_Num,Biz_Amt,Ku_Num,"
                      "Ku_Amt) values (1,'2026-12-06','A''1','I',15,156,35,364)");
        database.exec("insert into rJXCMemo(ListNo,Biz_Date,Material_ID,BillType_Name,Biz_Num,Biz_Amt,Ku_Num,"
                      "Ku_Amt) values (2,'2026-12-06','A''1','O',-4,-41.6,31,322.4)");
        // The caption is set before the window is built so it takes it. The window is returned
        // unread, so the link test can first try it with no rows.
        TMVars::state().PendingCaption = "进销存明细台帐";
        auto window = std::make_unique<TJXCMemo_F>();
        return window;
    }
    // The stock history of two goods items, titled as the report centre
    // titles it.
    std::unique_ptr<TKCHis_F> history() {
        // Ku_Num1..3 are 20, 35, 31 for A'1 and 0, 12.5, 12.5 for B1; the workbook's count row
        // sums these columns.
        database.exec("insert into rKCHis(Material_ID,Ku_Num1,Ku_Num2,Ku_Num3) values ('A''1',20,35,31)");
        database.exec("insert into rKCHis(Material_ID,Ku_Num1,Ku_Num2,Ku_Num3) values ('B1',0,12.5,12.5)");
        TMVars::state().PendingCaption = "库存历史表";
        auto window = std::make_unique<TKCHis_F>();
        // Ordered by Material_ID so A'1 comes before B1 in the expected lines.
        read(*window, window->BaseSql + " order by a.Material_ID");
        window->pSubTitle->setText("  单位名称：仁心药房   统计日期：2026-12-01 至 2026-12-31   所有仓库");
        window->pFooter->setText("  制表人：王制表   制表日期：2026-12-16");
        return window;
    }

    bool exportsRestricted = false;

  private:
    QByteArray savedTemp_;
};

// Every designed column finds its field in the statement the window is read
// with: its own designed statement, or the report centre's select.
TEST_F(GridWindows, EachWindowsColumnsBindToTheFieldsOfItsStatement) {
    // An empty sql means the window is read with its own BaseSql. The check below requires a
    // BaseSql exactly when the case gives none.
    const struct {
        const char* name;
        MakeWindow make;
        QString sql; // empty: the window's designed statement
    } cases[] = {
        {"receipts, stock and sales", maker<TReceiptStat_F>(),
         " select a.ComUnit_ID,c.MaterialBigType_Name,b.Material_ID,b.Material_Name, e.MaterialUnit_Name,"
         "b.Material_Pattern, sum(a.Amt_1) as In_Num,sum(a.Amt_2) as In_Amt, sum(a.Amt_3) as Remain_Num,"
         "sum(a.Amt_4) as Remain_Amt, sum(a.Amt_5) as PerOut_Num,sum(a.Amt_6) as CurOut_Amt  from rStatTmp a "
         "left join aMaterial b on a.Item_ID=b.Material_ID left join cMaterialBigType c on "
         "b.Material_BigType "
         "= c.MaterialBigType_ID left join cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit where 1=1 "
         "and b.Material_ID<>'' and ((Amt_1<>0) or (Amt_3<>0) or (Amt_5<>0))  group by a.ComUnit_ID,"
         "MaterialBigType_Name,Material_ID,Material_Name, MaterialUnit_Name,Material_Pattern "},
        {"old stock", maker<TInDateWarn_F>(), {}},
        {"daily balance", maker<TKCMemo_F>(),
         " select a.Biz_Date,a.Material_ID,a.Ku_Num,a.Ku_Amt,b.Material_Name,e.MaterialUnit_Name,"
         "b.Material_Pattern from rKCMemo a  left join aMaterial b on a.Material_ID=b.Material_ID left join "
         "cMaterialUnit e on e.MaterialUnit_ID = b.Material_Unit where 1=1 "},
        {"journal", maker<TJXCMemo_F>(),
         " select * from V_rJXCMemo where 1=1 order by Biz_Date,Material_ID,BillType_ID,ListNo "},
        {"stock history", maker<TKCHis_F>(), {}},
        {"month-end stock", maker<TKCMonth_F>(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GridReportForm> window = c.make();
        EXPECT_EQ(c.sql.isEmpty(), !window->BaseSql.isEmpty());
        read(*window, c.sql.isEmpty() ? window->BaseSql : c.sql);
        for (int i = 0; i < window->dxDBGrid1->columnCount(); ++i) {
            const grid::DataGridColumn& shown = window->dxDBGrid1->column(i);
            // Every column is checked, hidden ones included; a negative index means the statement
            // lacks the field.
            EXPECT_GE(window->QStat.fieldIndex(shown.fieldName), 0) << shown.fieldName.toStdString();
            // Each column's name must be the grid's name followed by its field name.
            EXPECT_EQ(shown.name, "dxDBGrid1" + shown.fieldName);
        }
    }
}

// Hidden for good: "显示所有列" leaves a column the rights or switches hide.
TEST_F(GridWindows, ColumnsHiddenByRightsAndSwitchesStayHidden) {
    // Hides the current-stock column before converting to the base pointer, since MakeWindow must
    // return a GridReportForm.
    const auto withoutCurrentStock = [] {
        auto window = std::make_unique<TKCHis_F>();
        window->ShowCurrentStock(false);
        return std::unique_ptr<GridReportForm>(std::move(window));
    };
    // The journal amount needs both P1 and P2, while the receipt and balance amounts follow a
    // single right each. Validity and batch follow their switches, whatever the other switch says.
    const struct {
        const char* name;
        MakeWindow make;
        bool P1, P2;
        const char* validDate;
        const char* batchNo;
        const char* field;
        bool shown;
    } cases[] = {
        {"receipt amount without P1", maker<TReceiptStat_F>(), false, true, "Y", "Y", "In_Amt", false},
        {"receipt amount with P1", maker<TReceiptStat_F>(), true, false, "Y", "Y", "In_Amt", true},
        {"stock amount without P1", maker<TReceiptStat_F>(), false, true, "Y", "Y", "Remain_Amt", false},
        {"sales amount without P2", maker<TReceiptStat_F>(), true, false, "Y", "Y", "CurOut_Amt", false},
        {"sales amount with P2", maker<TReceiptStat_F>(), false, true, "Y", "Y", "CurOut_Amt", true},
        {"journal amount with P1 alone", maker<TJXCMemo_F>(), true, false, "Y", "Y", "Biz_Amt", false},
        {"journal amount with P2 alone", maker<TJXCMemo_F>(), false, true, "Y", "Y", "Biz_Amt", false},
        {"journal amount with both", maker<TJXCMemo_F>(), true, true, "Y", "Y", "Biz_Amt", true},
        {"journal balance without P1", maker<TJXCMemo_F>(), false, true, "Y", "Y", "Ku_Amt", false},
        {"daily balance amount without P1", maker<TKCMemo_F>(), false, true, "Y", "Y", "Ku_Amt", false},
        {"daily balance amount with P1", maker<TKCMemo_F>(), true, false, "Y", "Y", "Ku_Amt", true},
        {"validity without ViewValid_Date", maker<TInDateWarn_F>(), true, true, "N", "Y", "Valid_Date",
         false},
        {"validity with ViewValid_Date", maker<TInDateWarn_F>(), true, true, "Y", "N", "Valid_Date", true},
        {"batch without ViewBatch_No", maker<TInDateWarn_F>(), true, true, "Y", "N", "Batch_No", false},
        {"current stock not asked for", withoutCurrentStock, true, true, "Y", "Y", "Ku_Num3", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TsOperator.P1 = c.P1;
        TsOperator.P2 = c.P2;
        TSysPara.ViewValid_Date = c.validDate;
        TSysPara.ViewBatch_No = c.batchNo;
        std::unique_ptr<GridReportForm> window = c.make();
        // Rights and switches are applied after the records above are set. Triggering show-all
        // must then leave the hidden column hidden.
        window->SetColumnVisibility();
        window->NViewAllField->trigger();
        EXPECT_EQ(column(*window, c.field).visible, c.shown);
    }
}

// The popup's items per window, whether opening it gives up whole-row
// selection, and the workbook items following the save button.
TEST_F(GridWindows, EachWindowOffersItsMenuItems) {
    // allItem covers both the show-all item and its separator N3. focusesCells says whether
    // opening the popup turns whole-row selection off.
    const struct {
        const char* name;
        MakeWindow make;
        bool layoutItem, hideItem, allItem;
        bool focusesCells;
    } cases[] = {
        {"receipts, stock and sales", maker<TReceiptStat_F>(), true, true, true, false},
        {"old stock", maker<TInDateWarn_F>(), true, true, true, true},
        {"daily balance", maker<TKCMemo_F>(), true, true, true, true},
        {"journal", maker<TJXCMemo_F>(), false, false, true, true},
        {"stock history", maker<TKCHis_F>(), true, true, true, true},
        {"month-end stock", maker<TKCMonth_F>(), false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<GridReportForm> window = c.make();
        EXPECT_EQ(window->pDxGrid->objectName(), "pDxGrid");
        EXPECT_EQ(window->NColunnSet->isVisible(), c.layoutItem);
        EXPECT_EQ(window->NHideAnField->isVisible(), c.hideItem);
        EXPECT_EQ(window->NViewAllField->isVisible(), c.allItem);
        EXPECT_EQ(window->N3->isVisible(), c.allItem);
        EXPECT_TRUE(window->N3->isSeparator());
        EXPECT_TRUE(window->NFixAnCol->isVisible());
        EXPECT_FALSE(window->pDxGrid->findChild<QAction*>("NSearchBySelected")->isVisible());

        // The workbook and print items are disabled until the save button is enabled, and they
        // follow its state.
        EXPECT_FALSE(window->N_EXCEL->isEnabled());
        EXPECT_FALSE(window->NPrint->isEnabled());
        window->btnSave->setEnabled(true);
        EXPECT_TRUE(window->N_EXCEL->isEnabled());
        EXPECT_TRUE(window->NPrint->isEnabled());

        EXPECT_TRUE(window->dxDBGrid1->rowSelect);
        // The popup is opened and closed straight away; rowSelect is read afterwards, so the
        // change must persist past the close.
        window->pDxGrid->popup(QPoint(0, 0));
        window->pDxGrid->close();
        EXPECT_EQ(window->dxDBGrid1->rowSelect, !c.focusesCells);
    }
}

// Month columns for the cut-offs of one run, captioned by month; a later
// run with fewer months hides the rest again.
TEST_F(GridWindows, TheMonthColumnsFollowTheCutOffs) {
    // All twelve month columns start hidden, before any cut-offs are given.
    TKCMonth_F window;
    for (int k = 1; k <= 12; ++k)
        EXPECT_FALSE(column(window, QString("Ku_Num%1").arg(k)).visible) << k;
    // Cut-offs fill Ku_Num1, Ku_Num2, ... in the order given, each captioned year-month plus "月".
    // Three dates make exactly three visible columns.
    window.ShowMonths({QDate(2026, 11, 30), QDate(2026, 10, 30), QDate(2026, 9, 30)});
    QStringList shown;
    for (int k = 1; k <= 12; ++k) {
        const grid::DataGridColumn& month = column(window, QString("Ku_Num%1").arg(k));
        if (month.visible)
            shown << month.caption;
    }
    EXPECT_EQ(shown, QStringList({"2026-11月", "2026-10月", "2026-09月"}));
    // A run with one cut-off recaptions Ku_Num1 as "2027-01月" and hides Ku_Num2 again.
    window.ShowMonths({QDate(2027, 1, 31)});
    EXPECT_EQ(column(window, "Ku_Num1").caption, "2027-01月");
    EXPECT_TRUE(column(window, "Ku_Num1").visible);
    EXPECT_FALSE(column(window, "Ku_Num2").visible);
}

// A column widened, the window closed and made again: four windows restore
// the width, the journal and the month-end stock keep no layout even when
// one was loaded.
TEST_F(GridWindows, FourWindowsKeepTheirColumnLayout) {
    // kept says whether the layout file survives the close and whether the widened column comes
    // back.
    const struct {
        const char* caption;
        MakeWindow make;
        bool kept;
    } cases[] = {
        {"采购销售一览表", maker<TReceiptStat_F>(), true}, {"入库日期预警", maker<TInDateWarn_F>(), true},
        {"库存余额明细表", maker<TKCMemo_F>(), true},      {"进销存明细台帐", maker<TJXCMemo_F>(), false},
        {"库存历史表", maker<TKCHis_F>(), true},           {"月份库存表", maker<TKCMonth_F>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TMVars::state().CurrentFunctionCaption = c.caption;
        // The pointer is released and the window closed. Posted deferred deletes are then run, so
        // whatever is written on closing or deletion exists before the second window loads.
        GridReportForm* window = c.make().release();
        TMVars::LoadGridLayout(*window->dxDBGrid1);
        // The file path is taken from the first load, so its existence can be checked after the
        // second.
        const QString file = window->dxDBGrid1->layoutFile;
        // 211 is a width no designed column has, so meeting it again means the layout was
        // restored.
        column(*window, "Material_Name").width = 211;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        TMVars::state().CurrentFunctionCaption = c.caption;
        std::unique_ptr<GridReportForm> again = c.make();
        TMVars::LoadGridLayout(*again->dxDBGrid1);
        EXPECT_EQ(QFile::exists(file), c.kept);
        EXPECT_EQ(column(*again, "Material_Name").width == 211, c.kept);
    }
}

// "入库" leads to that day's lots of the goods item, any other row to its
// outbound lines, by the button and by a double click; the function caption
// is the journal's again afterwards. Without rows nothing opens.
TEST_F(GridWindows, TheJournalLinksEachRowToItsBusinessRows) {
    // Both linked forms are registered by name, and each factory appends to the same opened list.
    QList<Opened> opened;
    for (const char* form : {"TQryAuditor_F", "TQryOutMemo_F"})
        bindings().forms.add({form},
                             [form, &opened] { return std::make_unique<LinkedRowsWindow>(form, opened); });
    std::unique_ptr<TJXCMemo_F> window = journal();
    // No rows have been read yet, so clicking the link opens nothing.
    window->btnLinkClick();
    EXPECT_TRUE(opened.isEmpty());

    read(*window, " select * from V_rJXCMemo where 1=1 order by Biz_Date,Material_ID,BillType_ID,ListNo ");
    // Enabled by hand, as the report centre's run does.
    window->btnLink->setEnabled(true);
    // The stock-in row opens the lots form filtered by In_Date, a sale row opens the outbound form
    // filtered by PerOut_Date. Each caption is the goods name with a suffix, and the code keeps
    // its doubled quote.
    const struct {
        const char* name;
        int row;
        bool doubleClick;
        Opened expected;
    } cases[] = {
        {"a stock-in row",
         0,
         false,
         {"TQryAuditor_F", "阿莫西林 关联入库信息",
          " and ComUnit_ID='01'  and In_Date='2026-12-06' and Material_ID='A''1' "}},
        {"a sale row",
         1,
         false,
         {"TQryOutMemo_F", "阿莫西林 关联出库信息",
          " and ComUnit_ID='01'  and PerOut_Date='2026-12-06' and Material_ID='A''1' "}},
        {"a sale row, double-clicked",
         1,
         true,
         {"TQryOutMemo_F", "阿莫西林 关联出库信息",
          " and ComUnit_ID='01'  and PerOut_Date='2026-12-06' and Material_ID='A''1' "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        // The focused row decides which journal row the link follows.
        window->dxDBGrid1->setFocusedRow(c.row);
        if (c.doubleClick)
            window->dxDBGrid1->OnDblClick();
        else
            window->btnLink->click();
        // ASSERT so that opened[0] is not read when nothing opened.
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0].form, c.expected.form);
        EXPECT_EQ(opened[0].caption, c.expected.caption);
        EXPECT_EQ(opened[0].where, c.expected.where);
        // The linked window changed the caption when it showed, so this checks that the journal
        // sets its own caption back.
        EXPECT_EQ(TMVars::state().CurrentFunctionCaption, "进销存明细台帐");
    }
}

// The workbook proposes the caption and the working date as its name and
// carries the caption, the working date, the sub-title and the footer; the
// printout carries the same lines, after the same workbook in the temporary
// folder.
TEST_F(GridWindows, TheWorkbookAndThePrintoutCarryTheWindowsLines) {
    std::unique_ptr<TKCHis_F> window = history();
    ScriptedFileDialogsScope dialogs;
    const QString path = ws.home() + "/history.xlsx";
    // The scripted dialog answers with path, and the message port answers the completion notice
    // with OK.
    dialogs.port.choose(path);
    messages.port.answer(ui::AnswerOk);
    window->btnSave->setEnabled(true);
    window->btnSave->click();
    ASSERT_EQ(dialogs.port.asked.size(), 1);
    EXPECT_EQ(dialogs.port.asked[0].fileName, "库存历史表(2026-12-16)");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "Excel文件保存完毕！");

    // Reads the first sheet and joins each row's non-empty cells with '|'. Blank cells drop out,
    // so the header has eight cells while each goods row has seven, the origin column being empty.
    const auto lines = [](const QString& file) {
        QStringList texts;
        const std::optional<office::Sheet> sheet = office::readFirstSheet(file);
        EXPECT_TRUE(sheet);
        for (int row = 1; sheet && row <= sheet->rowCount(); ++row) {
            QStringList cells;
            for (int col = 1; col <= sheet->colCount(); ++col)
                if (!sheet->text(row, col).isEmpty())
                    cells << sheet->text(row, col);
            texts << cells.join('|');
        }
        return texts;
    };
    // The count row sums the three stock columns: 20 + 0 = 20, 35 + 12.5 = 47.5, 31 + 12.5 = 43.5.
    const QStringList expected{"库存历史表",
                               "2026-12-16",
                               "  单位名称：仁心药房   统计日期：2026-12-01 至 2026-12-31   所有仓库",
                               "商品编号|商品名称|规格型号|单位|产地|期初库存|本期库存|最新库存",
                               "A'1|阿莫西林|0.25g*24|盒|20|35|31",
                               "B1|板蓝根|10g*20|盒|0|12.5|12.5",
                               "记录数 2|20|47.5|43.5",
                               "  制表人：王制表   制表日期：2026-12-16"};
    EXPECT_EQ(lines(path), expected);

    // The printer is registered from here to the end of the test. The print workbook is removed
    // first, so the later check reads the one written by this print.
    PdfGridPrinter printer(ws.home() + "/history.pdf");
    QFile::remove(TMVars::GridPrintFileName());
    window->NPrint->trigger();
    ASSERT_EQ(printer.printed.size(), 1);
    const GridPrintout& printout = printer.printed[0];
    EXPECT_EQ(printout.title, "库存历史表");
    EXPECT_EQ(printout.secondLine, "2026-12-16");
    EXPECT_EQ(printout.printLine, window->pSubTitle->text());
    EXPECT_EQ(printout.tailText, window->pFooter->text());
    EXPECT_EQ(printout.table.rows.size(), 2u);
    // The print workbook written into the temporary folder must hold the same lines as the saved
    // one.
    EXPECT_EQ(lines(TMVars::GridPrintFileName()), expected);
    QFile pdf(ws.home() + "/history.pdf");
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF", so this shows a real PDF was written.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    // Still one message, the save's notice: printing adds none.
    EXPECT_EQ(messages.port.shown.size(), 1) << "the print workbook says nothing";
}

// An operator restricted by "XG" gets the refusal: no workbook is written
// and nothing is printed.
TEST_F(GridWindows, UnderXGNothingIsWrittenOrPrinted) {
    // The window is built before the flag is set; the right check reads the flag when an action
    // runs.
    std::unique_ptr<TKCHis_F> window = history();
    exportsRestricted = true;
    ScriptedFileDialogsScope dialogs;
    PdfGridPrinter printer(ws.home() + "/refused.pdf");
    const QString path = ws.home() + "/refused.xlsx";
    // Each case is an action and the file it must leave unwritten.
    const struct {
        const char* name;
        std::function<void()> run;
        QString unwritten;
    } cases[] = {
        {"the workbook", [&] { window->N_EXCEL->trigger(); }, path},
        {"the printout", [&] { window->NPrint->trigger(); }, TMVars::GridPrintFileName()},
    };
    // The save button is enabled so both items are enabled; the refusal must then come from the
    // right check, not from a disabled item.
    window->btnSave->setEnabled(true);
    dialogs.port.choose(path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so that a file left from before cannot pass for one written here.
        QFile::remove(c.unwritten);
        messages.port.shown.clear();
        messages.port.answer(ui::AnswerOk);
        c.run();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, "权限不够，请与超级管理员联系！");
        EXPECT_FALSE(QFile::exists(c.unwritten));
    }
    // The printer must never have been called by either action.
    EXPECT_TRUE(printer.printed.isEmpty());
}

} // namespace gridwindowstest
