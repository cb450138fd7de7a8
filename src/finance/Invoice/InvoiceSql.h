#pragma once

#include "documents/BillSave.h"
#include "finance/Settlement/SettlementSql.h"
#include "platform/ui/MessagePort.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The invoices of one saved goods line: an outbound line's sales invoices or
// a stock-in line's purchase invoices, entered in as many parts as needed.
// The entries of a line are replaced whole, together with the line's invoice
// state, in one TDBVar::SaveBill that checks under the unit's lock that
// neither the entries nor the line's quantity changed since the window read
// them, so a line is never invoiced beyond its quantity.
namespace finance {

// What differs between the two kinds of line.
struct InvoiceSide {
    bool sales = true;
    QString right;      // the opener's right
    QString entryTable; // the invoice entries
    QString lineTable;  // the goods lines
    QString lineView;   // the lines with their names and kinds
    QString lineKey;    // the line's number within its bill
    QString billKey;    // the bill's number
    QString quantity;   // the line's quantity
    QString kindId;     // the bill kind and its name in the view
    QString kindName;
    QString returnKind;   // the bill kind whose lines are returns
    QString defaultTitle; // the title before a line is read
    QString billCaption, quantityCaption, priceCaption, amountCaption;
    QString moneyWord; // "回款" or "付款": the footer, column 5, 7 and 8 words
    QString overQuantityText;
    QString emptyBillText;
};

const InvoiceSide& SalesInvoiceSide();
const InvoiceSide& PurchaseInvoiceSide();

inline const QString InvoiceChangedText = QStringLiteral("开票信息已被其他操作修改，请重新打开！");
inline const QString InvoiceFirstDateText = QStringLiteral("第一行的开票日期必须录入");
inline const QString InvoiceQuantityErrorText = QStringLiteral("数量录入错误！");
inline const QString InvoiceReturnPositiveText = QStringLiteral("退票时数量只能录入负数或0！");
inline const QString InvoiceReturnOverText = QStringLiteral("退票总数绝对值不能大于退货数量绝对值");

// The grid's columns.
namespace InvoiceCol {
enum : int {
    RowNo = 0,
    Date = 1,
    Quantity = 2,
    InvoiceNo = 3,
    Invoicer = 4,
    BackDates = 5,
    Remark = 6,
    Amount = 7,
    Uncovered = 8,
    Kind = 9,
    Count = 10
};
}

// The grid's titles; column 2 reads "退票数量" on a return line.
QStringList InvoiceGridTitles(const InvoiceSide& side, bool returnLine);

// One saved line of the current unit.
struct InvoiceLineKey {
    const InvoiceSide* side = nullptr;
    QString unit;
    qint64 lineNo = 0;
    QString billNo;
};

// The line number as the callers hand it: an integer, else nothing.
std::optional<qint64> InvoiceLineNumber(const QString& text);

// InvoiceState (as its words), bill kind, kind name, goods name, pattern,
// quantity.
QString InvoiceLineSql(const InvoiceLineKey& line);
// The line's entries in row order: date, quantity, invoice number, invoicer,
// payment dates, kind, remark, RowNo.
QString InvoiceEntriesSql(const InvoiceLineKey& line);
// The outbound bill's client, and that client's name and invoice bar.
QString InvoiceBillClientSql(const QString& unit, const QString& billNo);
QString InvoiceClientBarSql(const QString& unit, const QString& clientId);
QString InvoiceBarredText(const QString& clientName, const QString& clientId);

// The quantity decimals of DigitNumOfNum (0 to 4).
int InvoiceQuantityDigits();
// The number text at those decimals as a whole count, rounded half away from
// zero; a text that is no number reads as 0.
qint64 QuantityUnits(const QString& text, int digits);
// 'A' when the invoiced total equals the line's quantity at the quantity
// decimals, 'C' when it is 0 there, 'B' otherwise.
QChar InvoiceStateOf(const QString& quantity, const QString& invoiced);
// The total fits the line: at most its quantity, on a return line at most
// its quantity in absolute value.
bool InvoicedWithinQuantity(const QString& quantity, const QString& invoiced, bool returnLine);

// One grid row with a date, as it is stored: RowNo is its grid row.
struct InvoiceEntry {
    int rowNo = 0;
    QString date, quantity, invoiceNo, invoicer, backDates, remark, kind;
};
// An entry as the window read it.
struct LoadedInvoiceEntry {
    int rowNo = 0;
    QString quantity;
};

// A failed check: the grid cell to select and the box to show.
struct InvoiceRowFault {
    int row = 0;
    int col = 0;
    QString text;
    ui::BoxKind kind = ui::BoxKind::Warning;
};

// The checks before a save over the grid's rows (index 0 is grid row 1, each
// row its cells from column 0): row 1 needs a date; every row with a date has
// a number or nothing as quantity (rewritten as stored, a blank one as 0),
// a valid date (completed), the lengths of its columns in GBK bytes, an
// invoicer, and on a return line no quantity above 0; and the total fits the
// line. The first failure, or nothing.
std::optional<InvoiceRowFault> CheckInvoiceRows(const InvoiceSide& side, QList<QStringList>& rows,
                                                const QString& lineQuantity, bool returnLine);
// The rows with a date, as they are saved.
QList<InvoiceEntry> InvoiceEntriesOf(const QList<QStringList>& rows);
// The sum of the quantities of those rows, exact.
QString InvoicedTotal(const QList<InvoiceEntry>& entries);

struct InvoiceSave {
    InvoiceLineKey line;
    QString goodsId;
    bool returnLine = false;
    QString quantity; // the line's quantity as read
    QList<LoadedInvoiceEntry> loaded;
    QList<InvoiceEntry> entries;
};

// SQL Server's head of the batch: ends it with InvoiceChangedText when the
// line's entries are no longer those the window read.
QString InvoiceUnchangedGuardSql(const InvoiceSave& save);
// The delete of the line's entries, their inserts and the state.
QStringList InvoiceWriteStatements(const InvoiceSave& save);
// The line's quantity now.
QString InvoiceLineQuantitySql(const InvoiceLineKey& line);

// The save: on Firebird the entries are compared after the lock, before the
// writes; on SQL Server at the head of the batch. After the writes the line's
// quantity must still be the one read, and hold the new total.
TDBVar::BillSaveRequest BuildInvoiceSaveRequest(const InvoiceSave& save, const SettlementReader& reader = {});

} // namespace finance
