// The sales papers' line grid in a window on a real database, driven by keys
// and commands: a scan fills its line and moves on, Enter in the quantity
// moves as the table says, a stored line is never deleted, the category
// pick keeps its list's order, the total discount and the business type's
// re-pricing reach the lines.

#include "sales/PaperEntry/PaperEntryForm.h"

#include "../../codes/RecordingPopups.h"
#include "../../shell/PickDialogs/WhenModal.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/grids/GridRows.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "goods/SelByType/SelByType.h"
#include "platform/db/SqlText.h"
#include "platform/grid/DataGrid.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/QtPrinters.h"
#include "support/ServicesFixture.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace salesdoc {
namespace {

// The quotation's entry form after New, as the menu opens it, with the
// cursor in the grid.
class GridForm : public PaperEntryForm {
  public:
    // Calls the add handler before the grid's enter handler, so the grid is set up only after the
    // form has entered its new-paper state. That is the state a user reaches after pressing New
    // and clicking into the lines.
    GridForm() : PaperEntryForm(Kind::Quotation, "OutPrice_F") {
        resize(1000, 520);
        btnAddClick();
        // With the editor always shown, typing() finds an open editor, so key clicks land in the
        // cell being edited and not on the grid itself.
        StringGrid1->alwaysShowEditor = true;
        StringGrid1Enter();
    }

  protected:
    // Gives the form a fixed paper number from Firebird's one-row rdb$database, so no numbering
    // table is needed.
    QString NumberPreviewSql(const QDate&) const override { return "select 'BJ0001' from rdb$database"; }
    // An empty request is enough because no test in this file saves the paper.
    TDBVar::BillSaveRequest BuildSaveRequest() override { return {}; }
};

// Sets up the shared globals and one unit row that every test relies on. The goods() helper then
// adds stock records as each test needs them.
class PaperEntryGrid : public ServicesFixture {
  protected:
    PaperEntryGrid() {
        // Starts from a fresh record because ScanBar, SysModel and CacuAgio are set by single
        // tests; the destructor resets it again so nothing leaks into the next fixture.
        TSysPara = TSysParaRecord();
        TSysPara.GoodsWord = "商品";
        TSysPara.DiscountWord = "折扣";
        // P2 decides whether a history price is taken, and AHistoryPriceIsTakenWithThePriceRight
        // flips it. Both rights start on for every test.
        TsOperator.P2 = true;
        TsOperator.P5 = true;
        // Unit id '1' is the Material_Unit that goods() stores, so every line's unit cell reads 盒.
        database.exec("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
    }
    ~PaperEntryGrid() override { TSysPara = TSysParaRecord(); }

    // Retail as given, wholesale 11, default quantity 2.
    void goods(const QString& id, const QString& name, const QString& barcode, const QString& retail) {
        // Id, name and barcode go through db::quote, so a quote in them, as in 6901'23, is stored
        // as typed. The retail price is spliced in raw and must be a numeric literal.
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,"
            "Material_TinyType,Bar_No,Material_Unit,Material_Pattern,Color_ID,Retail_Price,Job_Price,"
            "Def_Num,Use_Flag) values(" +
            db::quote(id) + "," + db::quote(name) + ",'01','-','01'," + db::quote(barcode) +
            ",'1','10片',0," + retail + ",11,2,'Y')");
    }

    // Returns the open editor when there is one, else the grid, so synthetic keys go where a
    // user's keys would.
    static QWidget* typing(GridForm& f) {
        grid::StringGrid* g = f.StringGrid1;
        return g->editorMode() ? static_cast<QWidget*>(g->editor()) : g;
    }
    // Sends one key click per character, narrowed to a char, so only ASCII text is typed this way.
    // Chinese names are put in with setCell.
    static void type(GridForm& f, const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(typing(f), char(c.unicode()));
    }
    static void enter(GridForm& f) { QTest::keyClick(typing(f), Qt::Key_Return); }
    // Focuses the grid before moving, so the move happens as it would for a user already in the
    // grid.
    static void at(GridForm& f, Role role, int row = 1) {
        f.StringGrid1->setFocus();
        f.StringGrid1->moveCurrent(f.col(role), row);
    }
    // Writes a line straight into the cells with no look-up. The name "药"+id makes it a named
    // line, which is what the totals count. No barcode and no List_No are set, so the line is not
    // a stored one.
    static void line(GridForm& f, int row, const QString& id, const QString& quantity, const QString& price) {
        f.setCell(Role::Material_ID, row, id);
        f.setCell(Role::Material_Name, row, "药" + id);
        f.setCell(Role::Num, row, quantity);
        f.setCell(Role::Retail_Price, row, price);
        f.setCell(Role::Out_Agio, row, "1.0");
    }
    // "row:column-role" of the current cell.
    static QString current(const GridForm& f) {
        // Joins the row number with the column's name from the grid's column list. For example, a
        // cursor on row 2 in the barcode column gives "2:colBar_No".
        return QString::number(f.StringGrid1->row()) + ":" +
               f.gridColumnNames("StringGrid1").value(f.StringGrid1->col());
    }

    // Records every picker call and hands back the rows planned with planRow.
    RecordingPopups popups;
};

TEST_F(PaperEntryGrid, AScanFillsItsLineAndMovesToTheNext) {
    // With ScanBar on, Enter in the barcode column looks the code up; the stored code holds a
    // quote so the look-up must match it literally.
    TSysPara.ScanBar = "Y";
    goods("M1", "阿莫西林", "6901'23", "12.5");
    // The amount is the default quantity 2 times the chosen price: 2 × 12.50 = 25.00 for type 2,
    // and 2 × Job_Price 11 = 22.00 for type 1.
    const struct {
        QString bizType;
        QString bizName;
        QString price;
        QString amount;
    } cases[] = {{"2", "零售", "12.50", "25.00"}, {"1", "批发", "11.00", "22.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bizName.toStdString());
        GridForm f;
        f.show();
        // The business type is set before the scan, so the price the scan writes follows it.
        f.eoBizType_ID->setText(c.bizType);
        f.eoBizType_Name->setText(c.bizName);
        at(f, Role::Bar_No);
        type(f, "6901'23");
        enter(f);
        EXPECT_EQ(f.cell(Role::Material_ID, 1), "M1");
        EXPECT_EQ(f.cell(Role::Material_Name, 1), "阿莫西林");
        EXPECT_EQ(f.cell(Role::MaterialUnit_Name, 1), "盒");
        EXPECT_EQ(f.cell(Role::Num, 1), "2");
        EXPECT_EQ(f.cell(Role::Retail_Price, 1), c.price);
        EXPECT_EQ(f.cell(Role::Out_Agio, 1), "1.0");
        // A filled scan moves the cursor to the next row's barcode cell, ready for the next scan.
        EXPECT_EQ(current(f), "2:colBar_No");
        EXPECT_EQ(f.eSum_Amt->text(), c.amount);
        EXPECT_EQ(f.lSelID->text(), "共计：1 行");
        EXPECT_TRUE(f.btnOK->isEnabled());
    }
    // "6901" is only a prefix of the stored "6901'23"; the look-up needs the whole code, so
    // nothing is filled and the cursor stays.
    GridForm f;
    f.show();
    at(f, Role::Bar_No);
    type(f, "6901");
    enter(f);
    EXPECT_EQ(f.cell(Role::Material_ID, 1), "") << "an unknown code fills nothing";
    EXPECT_EQ(current(f), "1:colBar_No");
}

// What the goods picker hands back: 0 id, 1 name, 2 unit, 4 model,
// 5 colour, 6 origin, 9 barcode.
QStringList picked(const QString& id, const QString& name) {
    // Indexes 3, 7 and 8 are left blank. The barcode is "690"+id, unlike the "1" and "2" stored by
    // goods(), so a barcode of "690…" in the line proves it came from the picker's row.
    return {id, name, "盒", "", "10片", "白", "山东", "", "", "690" + id};
}

TEST_F(PaperEntryGrid, APickedGoodsFillsItsLineAndAServiceGoesToThePrice) {
    goods("M1", "阿莫西林", "1", "12.5");
    goods("FW01", "送货", "2", "30");
    // A zero default quantity from the picker becomes 1, and the FW prefix marks a service item,
    // so FW01 should land on 1 × 30.
    database.exec("update aMaterial set Def_Num=0 where Material_ID='FW01'");
    const struct {
        QString id;
        QString quantity;
        QString price;
        QString next;
        QString amount;
    } cases[] = {{"M1", "2", "12.50", "1:colPrice_Num", "25.00"},
                 {"FW01", "1", "30.00", "1:colRetail_Price", "30.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        GridForm f;
        f.show();
        at(f, Role::Material_ID);
        popups.planRow(picked(c.id, "名"));
        // F2 in the id column opens the goods picker, which takes the row planned just above.
        QTest::keyClick(typing(f), Qt::Key_F2);
        EXPECT_EQ(popups.last().kind, popups.calls.last().kind);
        const QStringList cells = {f.cell(Role::Bar_No, 1),           f.cell(Role::Material_ID, 1),
                                   f.cell(Role::Material_Name, 1),    f.cell(Role::MaterialUnit_Name, 1),
                                   f.cell(Role::Material_Pattern, 1), f.cell(Role::Color_Name, 1),
                                   f.cell(Role::Create_Addr, 1),      f.cell(Role::Stock_Num, 1)};
        // The stock cell shows 0 because the picked row carries no stock.
        EXPECT_EQ(cells.join('/'), "690" + c.id + "/" + c.id + "/名/盒/10片/白/山东/0");
        EXPECT_EQ(f.cell(Role::Num, 1), c.quantity);
        EXPECT_EQ(f.cell(Role::Retail_Price, 1), c.price);
        EXPECT_EQ(f.cell(Role::Out_Agio, 1), "1.0");
        // For M1 the cursor goes to the quantity cell, whose column name is colPrice_Num; the
        // service item FW01 skips the quantity and goes straight to its price.
        EXPECT_EQ(current(f), c.next);
        EXPECT_EQ(f.eSum_Amt->text(), c.amount);
    }
    // A stored line keeps its goods in modify mode; a cancelled pick leaves
    // the line as it was.
    GridForm f;
    f.show();
    line(f, 1, "M1", "2", "12.50");
    f.setCell(Role::List_No, 1, "3");
    f.StringGrid1->moveCurrent(f.col(Role::Material_ID), 1);
    // List_No 3 marks the line as stored; in modify mode ('E') the pick must not even open, so the
    // call count stays unchanged.
    f.EditMode = 'E';
    const int calls = popups.calls.size();
    f.PickGoodsForRow();
    EXPECT_EQ(popups.calls.size(), calls);
    // In add mode the picker opens; no row is planned for this call, which the comment above
    // treats as a cancelled pick, and M1 stays.
    f.EditMode = 'A';
    f.PickGoodsForRow();
    EXPECT_EQ(popups.calls.size(), calls + 1);
    EXPECT_EQ(f.cell(Role::Material_ID, 1), "M1");
}

// The key release empties a line whose key was erased: the id of a named
// line in the standard interface, the scanned code with Backspace.
TEST_F(PaperEntryGrid, ErasingALinesKeyEmptiesTheLine) {
    TSysPara.ScanBar = "Y";
    GridForm f;
    f.show();
    line(f, 1, "01010001", "2", "12.50");
    line(f, 2, "01010002", "1", "5");
    f.setCell(Role::Bar_No, 2, "6");
    // The totals start at 25 + 5, so the later drop to 5.00 shows that the emptied line left the
    // total.
    f.CacuLines();
    f.StringGrid1->moveCurrent(f.col(Role::Material_ID), 1);
    // One digit is erased from the id of a named line. The key release then clears that line, as
    // TheKeyReleaseChecksTheRightKeyColumn's cases pick the column.
    f.setCell(Role::Material_ID, 1, "0101000");
    f.StringGrid1KeyUp(Qt::Key_Backspace);
    EXPECT_EQ(f.cell(Role::Material_Name, 1), "");
    EXPECT_EQ(f.cell(Role::Num, 1), "");
    EXPECT_EQ(f.eSum_Amt->text(), "5.00");
    f.StringGrid1->moveCurrent(f.col(Role::Bar_No), 2);
    // With ScanBar on, Backspace makes the barcode the key checked; row 2's emptied code clears it
    // and the total falls to 0.00.
    f.setCell(Role::Bar_No, 2, "");
    f.StringGrid1KeyUp(Qt::Key_Backspace);
    EXPECT_EQ(f.cell(Role::Material_Name, 2), "");
    EXPECT_EQ(f.eSum_Amt->text(), "0.00");
}

TEST_F(PaperEntryGrid, EscapeGoesToTheDateAndABrowsedPaperTakesNoCursor) {
    GridForm f;
    f.show();
    f.activateWindow();
    // Focus moves only inside an active window, so the wait keeps the focus check below from
    // failing at random.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    line(f, 1, "M1", "2", "12.50");
    at(f, Role::Num);
    QTest::keyClick(typing(f), Qt::Key_Escape);
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit in a child of the date editor, such as its inner line edit, so an ancestor
    // also counts.
    EXPECT_TRUE(focus == f.eDate || f.eDate->isAncestorOf(focus));
    // The window title alone switches the form to browsing. In that mode no cell accepts the
    // cursor, so moveCurrent refuses both moves.
    f.setWindowTitle("浏览报价单");
    EXPECT_FALSE(f.StringGrid1->moveCurrent(f.col(Role::Retail_Price), 1));
    EXPECT_FALSE(f.StringGrid1->moveCurrent(f.col(Role::Num), 2));
}

// The sales price history hands back a price, a discount and a unit price:
// only an operator who may see retail prices takes them.
TEST_F(PaperEntryGrid, AHistoryPriceIsTakenWithThePriceRight) {
    // Every right check passes, so only TsOperator.P2 decides the outcome.
    bindings().rightCheck = [](const QString&) { return true; };
    for (const bool p2 : {true, false}) {
        SCOPED_TRACE(p2);
        GridForm f;
        f.show();
        line(f, 1, "M1", "2", "12.50");
        f.CacuLines();
        at(f, Role::Num);
        // P2 is changed after the form is built, so it is read when the history button is clicked.
        TsOperator.P2 = p2;
        // Fields 6, 7 and 8 are the price, discount and unit price. When they are taken, the line
        // is 2 × 9.5 × 0.9 = 17.10; when refused, it stays 2 × 12.50 = 25.00.
        popups.planRow({"", "", "", "", "", "", "9.5", "0.9", "8.55"});
        f.btnHisPriceClick();
        EXPECT_EQ(f.cell(Role::Retail_Price, 1), p2 ? "9.5" : "12.50");
        EXPECT_EQ(f.cell(Role::Out_Agio, 1), p2 ? "0.9" : "1.0");
        EXPECT_EQ(f.eSum_Amt->text(), p2 ? "17.10" : "25.00");
        // The shared code result keeps the price field only when the price was refused; when it is
        // taken, the field comes back emptied.
        EXPECT_EQ(TCodeResult.crFields[6], p2 ? "" : "9.5");
    }
}

TEST_F(PaperEntryGrid, ThePopupMenuFollowsTheButtons) {
    GridForm f;
    f.show();
    line(f, 1, "M1", "2", "12.50");
    // List_No 4 makes row 1 a stored line. Together with modify mode, this is what disables the
    // category pick for it.
    f.setCell(Role::List_No, 1, "4");
    at(f, Role::Num);
    // Each menu item takes the enabled or visible state of its button; it is disabled but still
    // shown, or hidden, as the button is.
    f.btnLoc->setEnabled(false);
    f.btnDelete->hide();
    f.EditMode = 'E';
    f.PopupMenu1Popup();
    EXPECT_FALSE(f.NLoc->isEnabled());
    EXPECT_TRUE(f.NLoc->isVisible());
    EXPECT_FALSE(f.NDelete->isVisible());
    EXPECT_TRUE(f.NInsert->menuAction()->isEnabled());
    EXPECT_TRUE(f.NSelByType->isVisible());
    EXPECT_FALSE(f.NSelByType->isEnabled()) << "a stored line keeps its goods";
    f.StringGrid1->moveCurrent(f.col(Role::Num), 2);
    f.PopupMenu1Popup();
    EXPECT_TRUE(f.NSelByType->isEnabled());
    // Hiding the insert button hides both the insert submenu and the category pick, so the
    // category pick follows insertion.
    f.btnInsert->hide();
    f.PopupMenu1Popup();
    EXPECT_FALSE(f.NSelByType->isVisible());
    EXPECT_FALSE(f.NInsert->menuAction()->isVisible());
}

TEST_F(PaperEntryGrid, DataCellsAreDrawnOnGrey) {
    GridForm f;
    // Draws one cell into a white image and samples pixel (1,1), just inside the cell rectangle.
    // The form is never shown, because drawing needs no window.
    const auto background = [&f](int col, int row, bool fixed, bool current) {
        QImage image(64, 21, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        f.StringGrid1DrawCell(painter, col, row, QRect(0, 0, 64, 21), fixed, current);
        painter.end();
        return image.pixelColor(1, 1);
    };
    const QColor grey(232, 232, 232);
    EXPECT_EQ(background(3, 1, false, false), grey);
    EXPECT_EQ(background(12, 5, false, false), grey);
    // Row 0 and column 0 are the fixed header cells and are drawn on another colour. A current
    // data cell takes the palette's highlight colour instead of grey.
    EXPECT_NE(background(3, 0, true, false), grey);
    EXPECT_NE(background(0, 1, true, false), grey);
    EXPECT_EQ(background(3, 1, false, true), f.StringGrid1->palette().highlight().color());
}

// The concise interface: a typed name finds its goods on Enter, and the
// cursor moves one column on, found or not.
TEST_F(PaperEntryGrid, ATypedNameFindsItsGoodsInTheConciseInterface) {
    // SysModel 1 selects the concise interface, where the name column is open for typing.
    TSysPara.SysModel = 1;
    goods("M1", "O'Neil 牙膏", "1", "12.5");
    // "Neil" is only a middle part of "O'Neil 牙膏", so the name search matches inside the name. The
    // second name matches nothing.
    for (const auto& [typed, found] : {std::pair<QString, QString>{"Neil", "M1"}, {"无此药", ""}}) {
        SCOPED_TRACE(typed.toStdString());
        GridForm f;
        f.show();
        at(f, Role::Material_Name);
        f.setCell(Role::Material_Name, 1, typed);
        enter(f);
        EXPECT_EQ(f.cell(Role::Material_ID, 1), found);
        // The business type is blank, so the retail price 12.50 is used, with the goods' default
        // quantity 2.
        EXPECT_EQ(f.cell(Role::Num, 1), found.isEmpty() ? "" : "2");
        EXPECT_EQ(f.cell(Role::Retail_Price, 1), found.isEmpty() ? "" : "12.50");
        // Found or not, the cursor moves to the model column, which follows the name in the column
        // order.
        EXPECT_EQ(current(f), "1:colMaterial_Pattern");
    }
}

TEST_F(PaperEntryGrid, EnterInTheQuantityMovesAsTheTableSays) {
    const struct {
        const char* what;
        QString typed;
        QString price;
        QString cacuAgio;
        QString next;
    } cases[] = {
        {"a priced line is done", "3", "12.50", "N", "2:colMaterial_ID"},
        {"an unpriced line goes to its price", "3", "", "N", "1:colRetail_Price"},
        {"the discount follows the unit price", "3", "12.50", "Y", "1:colUnitPrice"},
        {"an empty quantity stays", "", "12.50", "N", "1:colPrice_Num"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TSysPara.CacuAgio = c.cacuAgio;
        GridForm f;
        f.show();
        // Each line starts with no quantity, so the typed text alone decides what Enter does.
        line(f, 1, "M1", "", c.price);
        at(f, Role::Num);
        type(f, c.typed);
        enter(f);
        // A priced line goes to the next row's id, and an unpriced one to its price. With CacuAgio
        // "Y" the cursor goes on to the unit price; an empty quantity keeps it in colPrice_Num.
        EXPECT_EQ(current(f), c.next);
    }
    // Letters never reach a number cell.
    TSysPara.CacuAgio = "N";
    GridForm f;
    f.show();
    line(f, 1, "M1", "", "12.50");
    at(f, Role::Num);
    // The letter, the sign and the second point are refused at the key, leaving "2.5", and 2.5 ×
    // 12.50 gives 31.25.
    type(f, "2a-.5.");
    EXPECT_EQ(f.cell(Role::Num, 1), "2.5");
    EXPECT_EQ(f.eSum_Amt->text(), "31.25");
}

TEST_F(PaperEntryGrid, AStoredLineIsNeverDeletedInModifyMode) {
    GridForm f;
    f.show();
    f.EditMode = 'E';
    line(f, 1, "M1", "2", "10");
    f.setCell(Role::List_No, 1, "7");
    line(f, 2, "M2", "1", "5");
    f.CacuLines();
    at(f, Role::Num, 1);
    // Queues the OK that closes the refusal box; every queued answer must be used, as pending()
    // checks at the end.
    messages.port.answer(ui::AnswerOk);
    // Alt+Delete on the stored row 1 (List_No 7) is refused with the message below, and its goods
    // stay.
    QTest::keyClick(typing(f), Qt::Key_Delete, Qt::AltModifier);
    EXPECT_EQ(messages.port.shown.last().text, "已保存过，不能删除！（如需删除，可将其数量改为0）");
    EXPECT_EQ(f.cell(Role::Material_ID, 1), "M1");

    at(f, Role::Num, 2);
    messages.port.answer(ui::AnswerYes);
    // Row 2 has no List_No, so it may be deleted once the Yes is given; the total falls to row 1's
    // 2 × 10 = 20.00.
    f.btnDeleteClick();
    EXPECT_EQ(messages.port.shown.last().text, "确实要删除此行吗");
    EXPECT_EQ(f.cell(Role::Material_ID, 2), "");
    EXPECT_EQ(f.eSum_Amt->text(), "20.00");
    EXPECT_EQ(f.lSelID->text(), "共计：1 行");
    EXPECT_EQ(messages.port.pending(), 0);
}

TEST_F(PaperEntryGrid, TheCategoryPickKeepsTheListsOrder) {
    goods("M1", "甲药", "1", "3");
    goods("M2", "乙药", "2", "4");
    goods("M3", "丙药", "3", "5");
    // Each lambda plays the user's part in the category picker; whenModal runs it once the picker
    // opens modally.
    const auto pickAll = [](TSelByType_F* picker) { picker->btnOKClick(); };
    const auto pickSecond = [](TSelByType_F* picker) {
        // Row index 1 is the second listed goods (M2), which the double click takes alone.
        picker->dxDBGrid1->setFocusedRow(1);
        picker->dxDBGrid1->OnDblClick();
    };
    const auto tickAll = [](TSelByType_F* picker) {
        // Page index 1 holds the tick list; ticking all and pressing OK takes the ticked goods.
        picker->PageControl1->setCurrentIndex(1);
        picker->btnSelAllClick();
        picker->btnOKClick();
    };
    const auto cancel = [](TSelByType_F* picker) { picker->btnCancelClick(); };
    // Each expected line reads "id quantity price", with quantity 2 from Def_Num and each goods'
    // retail price.
    const QString m1 = "M1 2 3.00", m2 = "M2 2 4.00", m3 = "M3 2 5.00", old = "X1 1 9.00";
    const struct {
        const char* what;
        bool filledRow;
        std::function<void(TSelByType_F*)> pick;
        QStringList rows;
    } cases[] = {
        {"every listed goods before a filled line",
         true,
         pickAll,
         {"1 " + m1, "2 " + m2, "3 " + m3, "4 " + old}},
        {"the current goods into an empty line", false, pickSecond, {"1 " + m2}},
        {"the ticked goods", false, tickAll, {"1 " + m1, "2 " + m2, "3 " + m3}},
        {"cancelled", true, cancel, {"1 " + old}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GridForm f;
        f.show();
        // With a filled line, picked goods go in before it and the rows are renumbered, so X1
        // moves from row 1 to row 4.
        if (c.filledRow)
            line(f, 1, "X1", "1", "9.00");
        at(f, Role::Num, 1);
        whenModal<TSelByType_F>(c.pick);
        f.NSelByTypeClick();
        QStringList rows;
        // Collects rows up to the first empty id, reading the row number from column 0.
        for (int row = 1; row < f.StringGrid1->rowCount() && !f.cell(Role::Material_ID, row).isEmpty(); ++row)
            rows << f.StringGrid1->cell(0, row) + " " + f.cell(Role::Material_ID, row) + " " +
                        f.cell(Role::Num, row) + " " + f.cell(Role::Retail_Price, row);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(PaperEntryGrid, TheTotalDiscountReachesEveryNamedLine) {
    GridForm f;
    f.show();
    line(f, 1, "M1", "2", "10");
    line(f, 3, "M2", "1", "5");
    // Row 2 holds a quantity but no name, so it is not a line and must not get the discount.
    f.setCell(Role::Num, 2, "4"); // no name: no line
    // 1.5 is above the maximum of 1.0, so it is refused with the OK box below and the lines keep
    // 1.0.
    f.eTotalOut_Agio->setText("1.5");
    messages.port.answer(ui::AnswerOk);
    f.ApplyTotalDiscount();
    // The message is built with the fixture's DiscountWord "折扣".
    EXPECT_EQ(messages.port.shown.last().text, "折扣最大值为1.0，表示不打折！示例：0.8表示打八折。");
    EXPECT_EQ(f.cell(Role::Out_Agio, 1), "1.0");

    f.eTotalOut_Agio->setText("0.8");
    messages.port.answer(ui::AnswerNo);
    f.ApplyTotalDiscount();
    EXPECT_EQ(f.cell(Role::Out_Agio, 1), "1.0") << "No keeps the lines";

    messages.port.answer(ui::AnswerYes);
    f.ApplyTotalDiscount();
    EXPECT_EQ(messages.port.shown.last().text, "当前单据的所有折扣都将被设置为0.8，继续吗？");
    EXPECT_EQ(f.cell(Role::Out_Agio, 1), "0.8");
    EXPECT_EQ(f.cell(Role::Out_Agio, 2), "");
    EXPECT_EQ(f.cell(Role::Out_Agio, 3), "0.8");
    EXPECT_EQ(f.cell(Role::UnitPrice, 1), "8.00");
    EXPECT_EQ(f.eSum_Amt->text(), "20.00");
}

// Two goods share a name: each line takes its own goods' price.
TEST_F(PaperEntryGrid, RepricingReadsEachLinesOwnGoods) {
    // Both goods share one name; M6 gets its own wholesale price 18, while M5 keeps goods()' 11.
    goods("M5", "同名药", "5", "10");
    goods("M6", "同名药", "6", "20");
    database.exec("update aMaterial set Job_Price=18 where Material_ID='M6'");
    GridForm f;
    f.show();
    line(f, 1, "M6", "1", "20.00");
    line(f, 2, "M5", "1", "10.00");
    f.setCell(Role::Material_Name, 1, "同名药");
    f.setCell(Role::Material_Name, 2, "同名药");
    messages.port.answer(ui::AnswerYes);
    // Type "1" re-prices to wholesale, so each line reads its own goods by id: 18.00 for M6 and
    // 11.00 for M5, which gives 29.00.
    f.RepriceForBusinessType("1");
    // The question quotes the price column's header text from row 0.
    const QString title = f.StringGrid1->cell(f.col(Role::Retail_Price), 0);
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(messages.port.shown.last().text, title + "将被自动更新为批发价，继续吗？");
    EXPECT_EQ(f.cell(Role::Retail_Price, 1), "18.00");
    EXPECT_EQ(f.cell(Role::Retail_Price, 2), "11.00");
    EXPECT_EQ(f.eSum_Amt->text(), "29.00");

    // Nothing to re-price: no question.
    GridForm empty;
    // The second form has no named line, so no question is asked: the count of shown boxes stays
    // at 1, and the Yes queued above has been used.
    empty.RepriceForBusinessType("2");
    EXPECT_EQ(messages.port.pending(), 0);
    EXPECT_EQ(messages.port.shown.size(), 1);
}

} // namespace
} // namespace salesdoc
