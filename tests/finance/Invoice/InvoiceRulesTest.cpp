// The invoice state of a line from its entries, the checks before a save,
// and the SQL Server texts of a save as golden files.

#include "finance/Invoice/InvoiceSql.h"

#include "core/records/SysPara.h"
#include "core/text/DateHelpers.h"
#include "documents/DocumentsFixture.h"
#include "support/GoldenFiles.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace invoice_rules_test {

using namespace finance::InvoiceCol;

struct StateCase {
    const char* quantity;
    QStringList invoiced;
    const char* digits;
    char state;
};

// Exact decimals at the quantity decimals: parts that add up in floating
// point still make the whole line, a difference below the decimals shown
// does not count, and a return line counts its negative refunds.
TEST(InvoiceRules, TheStateFollowsTheInvoicedTotalAtTheQuantityDecimals) {
    const StateCase cases[] = {
        {"10", {"0"}, "3", 'C'},           {"10", {"0", "0"}, "3", 'C'},
        {"10", {"2.5", "2.5"}, "3", 'B'},  {"10", {"6", "4"}, "3", 'A'},
        {"0.3", {"0.1", "0.2"}, "3", 'A'}, {"2.75", {"1.375", "1.375"}, "3", 'A'},
        {"5", {"5.004"}, "2", 'A'},        {"5", {"5.004"}, "3", 'B'},
        {"8", {"7.5"}, "0", 'A'},          {"-3", {"-1"}, "3", 'B'},
        {"-3", {"-1", "-2"}, "3", 'A'},    {"-3", {"0"}, "3", 'C'},
    };
    for (const StateCase& c : cases) {
        TSysPara.DigitNumOfNum = c.digits;
        QList<finance::InvoiceEntry> entries;
        for (const QString& q : c.invoiced) {
            finance::InvoiceEntry entry;
            entry.rowNo = int(entries.size()) + 1;
            entry.date = "2024-06-01";
            entry.quantity = q;
            entries << entry;
        }
        EXPECT_EQ(finance::InvoiceStateOf(c.quantity, finance::InvoicedTotal(entries)), QChar(c.state))
            << c.quantity << " " << c.invoiced.join('+').toStdString() << " at " << c.digits;
    }
    TSysPara = TSysParaRecord{};
}

struct CheckCase {
    const char* name;
    QList<QStringList> rows; // columns 1 to 9 of each row
    bool returnLine;
    int row, col;
    QString text;
};

QStringList cells(const QString& date, const QString& quantity, const QString& invoicer = "张三",
                  const QString& number = "FP1", const QString& back = "", const QString& remark = "",
                  const QString& kind = "") {
    return {"", date, quantity, number, invoicer, back, remark, "", "", kind};
}

// Each check in its turn, at its limit and one past it; lengths are counted
// in GBK bytes, so ten Chinese characters fill the invoicer's twenty.
TEST(InvoiceRules, TheChecksRefuseTheFirstFaultyCell) {
    const QString d = "2024-06-01";
    const QString ten = QString(10, QChar(0x5F20));
    const QString fifty = QString(50, QChar(0x5907));
    const CheckCase cases[] = {
        {"nothing entered", {cells("", "")}, false, 1, Date, finance::InvoiceFirstDateText},
        {"first row without date",
         {cells("", "3"), cells(d, "3")},
         false,
         1,
         Date,
         finance::InvoiceFirstDateText},
        {"lengths at their limits",
         {cells(d, "3", ten, QString(30, 'N'), QString(100, '1'), fifty, QString(10, QChar(0x666E)))},
         false,
         0,
         0,
         {}},
        {"invoicer of eleven Chinese characters",
         {cells(d, "3", ten + "三")},
         false,
         1,
         Invoicer,
         "开票人超长，最长20位！"},
        {"invoice number of 31",
         {cells(d, "3", "张三", QString(31, 'N'))},
         false,
         1,
         InvoiceNo,
         "发票号超长，最长30位！"},
        {"payment dates of 101",
         {cells(d, "3", "张三", "FP", QString(101, '1'))},
         false,
         1,
         BackDates,
         "回款日期超长，最长100位！"},
        {"remark of 51 Chinese",
         {cells(d, "3", "张三", "FP", "", fifty + "注")},
         false,
         1,
         Remark,
         "备注超长，最长100位！"},
        {"kind of 21",
         {cells(d, "3", "张三", "FP", "", "", QString(21, 'K'))},
         false,
         1,
         Kind,
         "开票类型，最长20位！"},
        {"blank invoicer", {cells(d, "3"), cells(d, "1", "  ")}, false, 2, Invoicer, "开票人不能为空！"},
        {"quantity no number", {cells(d, "1a")}, false, 1, Quantity, finance::InvoiceQuantityErrorText},
        {"invalid date", {cells("2024-13-45", "1")}, false, 1, Date, TMVars::DateErrorText},
        {"total above the quantity",
         {cells(d, "6"), cells("", "9"), cells(d, "4.001")},
         false,
         1,
         Quantity,
         "开票总数不能大于出库数量"},
        {"total equal to the quantity", {cells(d, "6"), cells(d, "4")}, false, 0, 0, {}},
        {"positive quantity on a return line",
         {cells(d, "-1"), cells(d, "1")},
         true,
         2,
         Quantity,
         finance::InvoiceReturnPositiveText},
        {"refunds beyond the return",
         {cells(d, "-2"), cells(d, "-1.5")},
         true,
         1,
         Quantity,
         finance::InvoiceReturnOverText},
        {"refunds of the whole return", {cells(d, "-2"), cells(d, "-1")}, true, 0, 0, {}},
    };
    for (const CheckCase& c : cases) {
        QList<QStringList> rows = c.rows;
        const auto fault = finance::CheckInvoiceRows(finance::SalesInvoiceSide(), rows,
                                                     c.returnLine ? "-3" : "10", c.returnLine);
        if (c.text.isEmpty()) {
            EXPECT_FALSE(fault) << c.name << ": " << (fault ? fault->text.toStdString() : "");
            continue;
        }
        ASSERT_TRUE(fault) << c.name;
        EXPECT_EQ(QString("%1 %2 %3").arg(fault->row).arg(fault->col).arg(fault->text),
                  QString("%1 %2 %3").arg(c.row).arg(c.col).arg(c.text))
            << c.name;
    }
}

// What passes is stored as typed, completed: a full date, the quantity as a
// plain number and a blank one as 0; rows without a date keep their place.
TEST(InvoiceRules, PassedRowsAreStoredCompleted) {
    QList<QStringList> rows = {cells("20240105", "1,000.50"), cells("", "7"), cells("2024-02-03", "")};
    EXPECT_FALSE(finance::CheckInvoiceRows(finance::PurchaseInvoiceSide(), rows, "2000", false));
    const QList<finance::InvoiceEntry> entries = finance::InvoiceEntriesOf(rows);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].rowNo, 1);
    EXPECT_EQ(entries[0].date + " " + entries[0].quantity, "2024-01-05 1000.5");
    EXPECT_EQ(entries[1].rowNo, 3);
    EXPECT_EQ(entries[1].date + " " + entries[1].quantity, "2024-02-03 0");
    // The purchase side's own words.
    rows = {cells("2024-01-05", "3", "张三", "FP", QString(101, '1'))};
    EXPECT_EQ(finance::CheckInvoiceRows(finance::PurchaseInvoiceSide(), rows, "10", false)->text,
              "付款日期超长，最长100位！");
    rows = {cells("2024-01-05", "11")};
    EXPECT_EQ(finance::CheckInvoiceRows(finance::PurchaseInvoiceSide(), rows, "10", false)->text,
              "开票总数不能大于入库数量");
}

// The SQL Server batches: the lock, the comparison with the entries the
// window read, the writes with every value quoted, the state; committed only
// after the check has read the line's quantity.
TEST(InvoiceRules, SqlServerBatchesOfAnInvoiceSave) {
    SqlServerTexts texts;
    finance::InvoiceSave sales;
    sales.line = {&finance::SalesInvoiceSide(), "U1", 5, "XS'1"};
    sales.goodsId = "G'1";
    sales.quantity = "10";
    sales.loaded = {{1, "2"}, {2, "3.5"}};
    sales.entries = {{1, "2024-06-01", "4", "FP'1", "O'Brien", "6月1日", "备'注", "专票"},
                     {3, "2024-06-02", "0.25", "", "李四", "", "", ""}};
    finance::InvoiceSave purchase;
    purchase.line = {&finance::PurchaseInvoiceSide(), "U1", 7, "RK1"};
    purchase.goodsId = "G1";
    purchase.quantity = "-4";
    purchase.returnLine = true;
    purchase.entries = {{1, "2024-06-01", "-4", "FP9", "张三", "", "", ""}};
    const auto batch = [](const finance::InvoiceSave& s) {
        const TDBVar::BillSaveRequest request = finance::BuildInvoiceSaveRequest(s);
        EXPECT_EQ(request.batchRefusals, QStringList{finance::InvoiceChangedText});
        EXPECT_TRUE(request.withoutNumber());
        return TDBVar::BillSaveBatchSql(request, false);
    };
    ExpectGoldenFiles("finance/invoice",
                      {{"sales-replaced", batch(sales)}, {"purchase-first", batch(purchase)}});
}

} // namespace invoice_rules_test
