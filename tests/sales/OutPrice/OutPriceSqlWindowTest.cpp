// The quotation's window as its save and its price-list print read it: the
// header and the counted lines in grid order reach the one save request,
// and "打印价目表&B" prints the number the last save drew while a new
// quotation is entered, else the one shown.

#include "sales/OutPrice/OutPrice.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "documents/BillSave.h"
#include "platform/grid/StringGrid.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QPushButton>

using salesdoc::Role;

namespace {

// Exposes the protected BuildSaveRequest so a test can hand the window's request straight to
// TDBVar::SaveBill without pressing a button.
class SavedQuotationForm : public TOutPrice_F {
  public:
    using TOutPrice_F::BuildSaveRequest;
};

// Each test starts from default system parameters, unit "01" whose Price_Fmt is "BJ;YYMMDD001",
// and goods G1 in use at retail price 12.5.
class QuotationWindowSave : public ServicesFixture {
  protected:
    QuotationWindowSave() {
        // Reset before the inserts so a parameter left by an earlier test cannot change the number
        // drawn or the save.
        TSysPara = TSysParaRecord();
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, Price_Fmt) values ('01', '总店', "
                      "'BJ;YYMMDD001')");
        database.exec("insert into aMaterial(Material_ID, Material_Name, Retail_Price, Use_Flag) values "
                      "('G1', '龙井', 12.5, 'Y')");
    }
    // Defaults and bindings are restored so the print hook a test installs does not reach the next
    // test.
    ~QuotationWindowSave() override {
        TSysPara = TSysParaRecord();
        resetBindings();
    }

    QString scalar(const QString& sql) { return TMVars::QueryScalarText(sql); }
};

TEST_F(QuotationWindowSave, TheHeaderAndTheCountedLinesInGridOrderMakeTheSave) {
    SavedQuotationForm form;
    form.EditMode = 'A';
    form.eDate->setDate(QDate(2006, 1, 19));
    form.eoBizType_ID->setText("2");
    form.eClientType_ID->setText("01");
    // The quote here and the quote, percent sign and semicolon in the remark must come back from
    // the database unchanged.
    form.eClient_ID2->setText("C'1");
    form.eDuty->setText("老王");
    form.eRemark->setText("100% O'Neil;");
    // The grouped "1,234.50" lands as 1234.50 on the first saved line only; the second saved line
    // reads 0.00.
    form.eSum_Amt->setText("1,234.50");
    // Rows 1 to 4; G2 has no name and row 3 no id, so only rows 1 and 4 are saved, numbered 1 and
    // 2.
    const struct {
        int row;
        const char* id;
        const char* name;
        const char* quantity;
    } cells[] = {{1, "G1", "龙井", "2"}, {2, "G2", "", "3"}, {3, "", "无码", "4"}, {4, "G3", "银针", "5"}};
    for (const auto& c : cells) {
        form.setCell(Role::Material_ID, c.row, c.id);
        form.setCell(Role::Material_Name, c.row, c.name);
        form.setCell(Role::Num, c.row, c.quantity);
        form.setCell(Role::Retail_Price, c.row, "10");
        form.setCell(Role::Out_Agio, c.row, "0.9");
        form.setCell(Role::UnitPrice, c.row, "9");
        form.setCell(Role::Row_Remark, c.row, "第" + QString::number(c.row) + "行");
    }
    // This update goes out in the same save request, so G1's retail price moves from 12.5 to 13.
    form.FGoodsUpdates = {"update aMaterial set Retail_Price=13 where Material_ID='G1'"};

    ASSERT_TRUE(TDBVar::SaveBill(form.BuildSaveRequest()));
    // Date 2006-01-19 through "BJ;YYMMDD001" gives BJ060119001 as the first number of that day.
    EXPECT_EQ(TCodeResult.crNewNo, "BJ060119001");
    // Line 2 has no name and line 3 no id: neither counts.
    EXPECT_EQ(
        scalar("select list(r, '; ') from (select RowNo || ' ' || trim(Material_ID) || ' ' || "
               "cast(Price_Num as integer) || ' ' || Row_Remark || ' ' || cast(Sum_Amt as numeric(18,2)) "
               "as r from aOutPrice order by RowNo)"),
        "1 G1 2 第1行 1234.50; 2 G3 5 第4行 0.00");
    // distinct collapses the header fields repeated on each line into one entry; Input_Man is not
    // set in this test.
    EXPECT_EQ(
        scalar("select list(distinct cast(Price_Date as date) || ' ' || oBizType_ID || ' ' || "
               "trim(Client_ID2) || ' ' || trim(Price_Name) || ' ' || Remark || ' ' || trim(Input_Man)) "
               "from aOutPrice"),
        "2006-01-19 2 C'1 老王 100% O'Neil; 店长");
    EXPECT_EQ(scalar("select cast(Retail_Price as integer) from aMaterial where Material_ID='G1'"), "13");
}

// New entry ('A') prints FLastNo, or nothing when no save has happened yet; modify ('E') and
// browse ('0') print ePrice_No even when FLastNo is set.
TEST_F(QuotationWindowSave, ThePriceListPrintsTheLastSavedNumberWhileEnteringElseTheOneShown) {
    const struct {
        const char* name;
        QChar mode;
        const char* lastNo;
        const char* shown;
        QStringList printed;
    } cases[] = {
        {"a new quotation after a save", 'A', "BJ060120001", "BJ060120002", {"BJ060120001"}},
        {"a new quotation before any save", 'A', "", "BJ060120001", {}},
        {"a quotation opened to modify", 'E', "", "BJ060119003", {"BJ060119003"}},
        {"a quotation opened to browse", '0', "BJ060120001", "BJ060119004", {"BJ060119004"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList printed;
        // Replaces the real print: it checks the base SQL and records each number, so an empty
        // list means nothing was printed.
        bindings().printQuotationPriceList = [&](const QString& baseSql, const QString& priceNo) {
            EXPECT_EQ(baseSql, " select * from V_aOutPrice where 1=1 ");
            printed << priceNo;
        };
        // A new form per case keeps one case's mode and FLastNo away from the next.
        TOutPrice_F form;
        form.EditMode = c.mode;
        form.FLastNo = c.lastNo;
        form.ePrice_No->setText(c.shown);
        form.btnOutPriceClick();
        EXPECT_EQ(printed, c.printed);
    }
}

} // namespace
