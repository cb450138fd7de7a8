#pragma once

#include "documents/BillSave.h"
#include "inventory/ChkIn/ChkInChecks.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// Equalising the stock to a stocktaking count: a surplus becomes one stock-in
// row copied from the goods' fullest stock-in row, a shortage becomes return
// rows taken from the unit's oldest stock-in rows, which are marked as
// returned. Every row is bill type 8 under the sheet's number. The requests
// here write the adjustments and the sheet (or the one row) in one save, so a
// count never half-applies; their builders only read and build, under the
// save's lock on Firebird.
namespace inventory {

// What one equalising save leaves for the window, filled while its builder
// and check run.
struct EqualiseOutcome {
    // Rows whose shortage had no stock-in row to return while negative stock
    // is not allowed ("…无货可退，否则产生负库存，找平失败！"), in grid order;
    // the window shows them after the commit.
    QStringList refusals;
    // A stored sheet: the first row whose stock moved since its book was
    // read (another workstation's bill), and that stock. The save was refused
    // with the warning naming it.
    int changedRow = 0;
    QString changedBook;
    // A row equalised on its own in a new sheet: the inbound numbers its
    // rows were given, so the sheet's own save can name the sheet on them.
    QStringList inboundNumbers;
    // Told after each row's look-ups: the rows done and the rows in all.
    std::function<void(int done, int rows)> progress;
};

// The warning that names a stored sheet's row whose stock moved since its
// book was read, with that stock.
QString BookChangedWarning(const ChkLine& line, const QString& stock);

// The difference book - counted as the grid shows it (quantity format, read
// back), so that a difference the grid shows as 0 writes nothing.
double EqualiseDifference(const ChkLine& line);

// The sheet's remarks as the equalisation stores them: each counted line's
// remark gains "找平数" + the surplus (or "-" + the shortage) + ";", the sheet
// remark the work date + "整个盘点单找平 ". Lines without a difference keep theirs.
void ApplyWholeSheetRemarks(ChkSheet& sheet);
// The one row's remark only.
void ApplyRowRemark(ChkLine& line);

// The whole sheet: every counted row's adjustments in grid order (and for a
// shortage its P_Back_Num_U call, alone when its returns were refused), then
// the sheet's lines with the book the writes leave, under one number: a new
// sheet draws it first, a stored sheet keeps its own (its stored lines
// updated, its added lines inserted). The sheet has passed CheckSheet and
// carries the remarks of ApplyWholeSheetRemarks. A stored sheet's check
// refuses the whole save when a row's stock differs after the writes from
// what they should leave.
TDBVar::BillSaveRequest BuildSheetEqualiseRequest(const ChkSheet& sheet,
                                                  std::shared_ptr<EqualiseOutcome> outcome);

// One row (its grid row index): its adjustments; in a stored sheet under the
// sheet's number, with the stored line's update when the row comes out equal
// and the same check as the whole sheet; in a new sheet under the preview
// number, the inbound numbers recorded in the outcome.
TDBVar::BillSaveRequest BuildRowEqualiseRequest(const ChkSheet& sheet, int row,
                                                std::shared_ptr<EqualiseOutcome> outcome);

// What an adjustment row copies from a stock-in row: the model row of a
// surplus (the goods' fullest stock-in row in any unit and store) or the lot
// a return takes from. Texts as read; blank when the goods never came in.
struct EqualiseSource {
    QString unitPrice;
    QString preRetailPrice;
    QString preJobPrice;
    QString taxRate;
    QString unitPriceTax;
    QString payEndDays;
    QString shouldPayDate;
    QString supplier;
    QString inName;
    QString batchNo;
    QString validDate;
    QString amtMode;
    QString createDate;
    QString faceQuali;
    QString chkConclu;
    QString chkMan;
    QString keepMan;
    QString accMan;
    QString buyMan;
    QString auditMan;
    QString auditDate;
};

// The P_aAuditor_I call of a surplus: one stock-in row of the surplus with
// the line's remark. headNumber is the sheet's number; empty on SQL Server
// for a new sheet, whose rows name @NewNo.
QString BuildStockInSql(const ChkSheet& sheet, const ChkLine& line, double surplus,
                        const EqualiseSource& model, const QString& headNumber);
// The P_aAuditor_I call of one return row: the quantity taken from one lot
// (positive), written negative.
QString BuildReturnSql(const ChkSheet& sheet, const ChkLine& line, double taken, const EqualiseSource& lot,
                       const QString& headNumber);
// The P_Back_Num_U call marking a shortage as returned on the sheet's store.
QString BuildBackNumSql(const ChkSheet& sheet, const ChkLine& line, double shortage);
// A stored line's book and count brought in line with the stock.
QString BuildLineAlignSql(const ChkSheet& sheet, const ChkLine& line);
// The reads: the goods' model row, and the unit's lots of the goods that
// still hold an unreturned remainder, oldest first.
QString BuildModelRowSql(const QString& code);
QString BuildReturnLotsSql(const QString& unitId, const QString& code);

// The statement a new sheet's save adds to name the sheet on the rows a
// single-row equalisation wrote under the preview number (the number as the
// save's builder is given it: empty on SQL Server, which names @NewNo).
QString BuildHeadNoSql(const QString& unitId, const QStringList& inboundNumbers, const QString& number);

} // namespace inventory
