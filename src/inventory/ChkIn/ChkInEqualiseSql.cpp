/*
 * Builds the SQL of an equalisation, which makes each counted line's stock equal to its count. A
 * surplus (count above book) becomes one P_aAuditor_I stock-in row. A shortage becomes returns
 * against the goods' open lots, followed by a P_Back_Num_U call. BuildSheetEqualiseRequest and
 * BuildRowEqualiseRequest wrap this in a bill-save request. Its statements callback starts over
 * with a fresh ledger and RunState on every attempt, and its check callback refuses on a read
 * error or on a book that another bill changed. RunState records every quantity written, so books
 * can be compared and recomputed net of the run's own writes. EqualiseOutcome carries refusals,
 * inbound numbers and the changed row back to the window.
 */
#include "inventory/ChkIn/ChkInEqualiseSql.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Allocation.h"
#include "documents/Lookups.h"
#include "documents/Numbering.h"
#include "inventory/ChkIn/ChkInEqualiseRead.h"
#include "inventory/ChkIn/ChkInSaveSql.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "platform/sys/Clock.h"

#include <QDate>

#include <algorithm>
#include <limits>

namespace inventory {

namespace {

// Quantities are floats: a lot or a need within a millionth of 0 is empty.
constexpr double nearlyNothing = 0.000001;

const QString stockInRemark = QStringLiteral("自动找平生成的\"入库单\"");
const QString returnRemark = QStringLiteral("自动找平生成的\"采购退货单\"");

QString sqlValue(const QString& value) {
    return db::quote(value);
}

double numberOf(const QString& text) {
    return TMVars::ShownAmountToFloat(text);
}

// A quantity as the book cell shows it, "0" for nothing.
QString quantityText(double quantity) {
    return TMVars::NormalizeNumberText(TMVars::FormatQuantity(quantity));
}

QString copiedNumber(const QString& text) {
    return sqlValue(TMVars::NormalizeNumberText(text));
}

QString copiedDate(const QString& text) {
    return sqlValue(TMVars::DateTextOrEmptyDate(text.trimmed()));
}

QString headNoOf(const QString& number) {
    // Off Firebird, an empty number is written as the batch variable @NewNo, which holds the
    // number drawn when the batch runs.
    return number.isEmpty() && !IsFirebird() ? QStringLiteral("@NewNo") : sqlValue(number);
}

// The row's batch; the stock-in row's when the row has none.
QString batchOf(const ChkLine& line, const EqualiseSource& source) {
    // A batch typed on the row wins. A blank one takes the source row's batch, which may be blank
    // too.
    const QString batch = line.batch.trimmed();
    return batch.isEmpty() ? source.batchNo : batch;
}

QString auditorCall(const ChkSheet& sheet, const ChkLine& line, double quantity, const QString& inRemark,
                    const QString& rowRemark, const EqualiseSource& s, const QString& headNumber) {
    // The arguments are positional and must stay in the procedure's parameter order. The quantity
    // is positive for a stock-in and negative for a return, the time argument is the current hour,
    // and the operator name is cut to 10 characters.
    const QStringList arguments{sqlValue(sheet.unitId),
                                sqlValue(sheet.workDate),
                                "''",
                                sqlValue(line.code.trimmed()),
                                "''",
                                TZwVar::QuantityLiteral(quantity),
                                "0",
                                copiedNumber(s.unitPrice),
                                copiedNumber(s.taxRate),
                                copiedNumber(s.unitPriceTax),
                                copiedNumber(s.payEndDays),
                                copiedDate(s.shouldPayDate),
                                "''",
                                sqlValue(s.supplier),
                                sqlValue(inRemark),
                                sqlValue(s.inName),
                                sqlValue(sheet.storeId),
                                sqlValue(batchOf(line, s)),
                                sqlValue(s.validDate),
                                sqlValue(sheet.operatorName.left(10)),
                                copiedDate(sheet.inputDate),
                                sqlValue(sys::clock().now().time().toString(QStringLiteral("HH"))),
                                copiedNumber(s.amtMode),
                                copiedDate(s.createDate),
                                sqlValue(s.faceQuali),
                                sqlValue(s.chkConclu),
                                "''",
                                "8",
                                "1",
                                sqlValue(rowRemark),
                                sqlValue(s.chkMan),
                                sqlValue(s.keepMan),
                                sqlValue(s.accMan),
                                sqlValue(s.buyMan),
                                sqlValue(s.auditMan),
                                copiedDate(s.auditDate),
                                "'V'",
                                "''",
                                "''",
                                "''",
                                headNoOf(headNumber),
                                copiedNumber(s.preRetailPrice),
                                copiedNumber(s.preJobPrice),
                                "0"};
    // Firebird calls the procedure with select into RltNo; the other servers use exec.
    if (IsFirebird())
        return " select * from P_aAuditor_I(" + arguments.join(',') + ") into RltNo;";
    return " exec P_aAuditor_I " + arguments.join(',');
}

// One adjustment row the run writes: what it adds to the stock of its
// goods and batch in the sheet's store.
struct Written {
    QString code;
    QString batch;
    double quantity = 0;
    int row = 0;
};

// What a build leaves for its check; built afresh by every attempt.
struct RunState {
    QList<Written> written;
    // P_aAuditor_I calls, each an inbound number of its own.
    int calls = 0;
    QString readError;

    // What the run's rows up to grid row upTo add to the stock the row's
    // look-up reads (GetBatchStockNum with batches listed, else GetStockNum).
    double writtenInto(const ChkSheet& sheet, const ChkLine& line,
                       int upTo = std::numeric_limits<int>::max()) const {
        // With rows 2 and 4 of one goods writing +3 and -1, upTo 2 gives 3 and the default gives
        // 2. With batches listed and a blank line batch, writes of every batch of the goods count.
        const QString code = line.code.trimmed();
        // A service item has no stock: the look-ups read 0 whatever is written.
        if (code.startsWith(QLatin1String("FW")))
            return 0;
        const QString batch = sheet.batchesListed ? line.batch.trimmed() : QString();
        double sum = 0;
        for (const Written& w : written)
            if (w.row <= upTo && w.code == code && (batch.isEmpty() || w.batch.trimmed() == batch))
                sum += w.quantity;
        return sum;
    }
};

QString stockOf(const ChkSheet& sheet, const ChkLine& line) {
    return sheet.batchesListed ? TDBVar::GetBatchStockNum(line.code.trimmed(), sheet.storeId, line.batch)
                               : TDBVar::GetStockNum(line.code.trimmed(), sheet.storeId);
}

// The row's statements in the order they run: a surplus's stock-in row, or
// a shortage's returns followed by its P_Back_Num_U call.
QStringList equaliseRow(const ChkSheet& sheet, const ChkLine& line, const QString& headNumber,
                        EqualiseLedger& ledger, RunState& run, EqualiseOutcome& outcome) {
    const QString code = line.code.trimmed();
    // A negative difference is a surplus. Its stock-in copies the model row and is added to the
    // ledger, so a later shortage of the same goods can return from it.
    const double difference = EqualiseDifference(line);
    if (difference < 0) {
        EqualiseSource model;
        if (!ledger.model(code, model)) {
            run.readError = ledger.error();
            return {};
        }
        run.written << Written{code, batchOf(line, model), -difference, line.row};
        ++run.calls;
        EqualiseSource added = model;
        added.batchNo = batchOf(line, model);
        ledger.addStockIn(code, added, -difference, sheet.storeId, sheet.workDate);
        return {BuildStockInSql(sheet, line, -difference, model, headNumber)};
    }
    if (difference == 0)
        return {};
    QList<EqualiseLot>* lots = ledger.lots(code);
    if (!lots) {
        run.readError = ledger.error();
        return {};
    }
    QStringList sql;
    // With no open lot, the shortage is refused unless the PermitOut parameter is "Y". The
    // P_Back_Num_U call and the ledger's marking follow in either branch.
    const bool anyLot = std::any_of(lots->cbegin(), lots->cend(),
                                    [](const EqualiseLot& lot) { return lot.remain > nearlyNothing; });
    if (!anyLot && TSysPara.PermitOut.trimmed() != "Y") {
        outcome.refusals << line.name.trimmed() + code + "无货可退，否则产生负库存，找平失败！";
    } else {
        double need = difference;
        // Lots are taken in ledger order, each up to its remainder: a shortage of 5 against lots
        // of 2 and 4 returns 2 and 3. This loop leaves the remainders as they are; markReturned
        // lowers them afterwards, so later rows of the same goods see what is left.
        for (const EqualiseLot& lot : *lots) {
            if (need <= nearlyNothing)
                break;
            if (lot.remain <= nearlyNothing)
                continue;
            const double take = std::min(lot.remain, need);
            sql << BuildReturnSql(sheet, line, take, lot.source, headNumber);
            run.written << Written{code, batchOf(line, lot.source), -take, line.row};
            ++run.calls;
            need -= take;
        }
    }
    sql << BuildBackNumSql(sheet, line, difference);
    ledger.markReturned(code, sheet.storeId, line.batch, difference);
    return sql;
}

// The stock of each row against the book it was equalised from, after the
// run's writes: another bill that moved it since refuses the whole save.
TDBVar::BillSaveRefusal compareBooks(const ChkSheet& sheet, const QList<ChkLine>& lines, const RunState& run,
                                     EqualiseOutcome& outcome) {
    for (const ChkLine& line : lines) {
        // With book 10 and a run that returned 3, a stock of 7 reads back as 10 and the row
        // passes. A sale of 1 by another bill would read 6, which gives 9, so the save is refused
        // with "9" as the changed book.
        const QString without = quantityText(numberOf(stockOf(sheet, line)) - run.writtenInto(sheet, line));
        if (without == quantityText(numberOf(line.book)))
            continue;
        outcome.changedRow = line.row;
        outcome.changedBook = without;
        return TDBVar::BillSaveRefusal(BookChangedWarning(line, without), ui::BoxKind::Warning);
    }
    return {};
}

// The inbound numbers the run's calls drew, in the order written: under
// the lock no other save of the unit adds a row, so they are the last ones.
TDBVar::BillSaveRefusal readInboundNumbers(const ChkSheet& sheet, const ChkLine& line, const RunState& run,
                                           EqualiseOutcome& outcome) {
    // With no P_aAuditor_I call there is nothing to read and no query runs.
    if (run.calls == 0)
        return {};
    db::Dataset rows(TMVars::state().Connection);
    rows.setSql("select" + TSQLLang.FirstRowsWord + QString::number(run.calls) +
                " InWare_No from aAuditor where ComUnit_ID=" + sqlValue(sheet.unitId) +
                " and Material_ID=" + sqlValue(line.code.trimmed()) + " and iBillType_ID=8 and Head_No=" +
                sqlValue(sheet.number.trimmed()) + " order by List_No desc");
    if (!rows.open())
        return TDBVar::BillSaveRefusal(rows.lastError(), ui::BoxKind::Error);
    // The query returns the newest first. Prepending puts them back in write order, so numbers
    // read as c, b, a end up a, b, c.
    for (rows.first(); !rows.eof(); rows.next())
        outcome.inboundNumbers.prepend(rows.text(0).trimmed());
    return {};
}

void startOver(RunState& run, EqualiseOutcome& outcome) {
    run = {};
    // Everything from the last attempt is cleared except the progress callback, which the window
    // installed before the save.
    const auto progress = outcome.progress;
    outcome = {};
    outcome.progress = progress;
}

const ChkLine* lineAt(const ChkSheet& sheet, int row) {
    // Only a line that counts is found; a row with a blank code or name gives null.
    for (const ChkLine& line : sheet.lines)
        if (line.row == row && line.counts())
            return &line;
    return nullptr;
}

QString remarkOf(const ChkLine& line) {
    return "找平数" + TZwVar::QuantityLiteral(-EqualiseDifference(line)) + ";";
}

} // namespace

QString BookChangedWarning(const ChkLine& line, const QString& stock) {
    return line.code.trimmed() + " " + line.name.trimmed() + " 最新库存为" + stock +
           "，请审核无误后再重新找平";
}

double EqualiseDifference(const ChkLine& line) {
    // Rounding through FormatQuantity makes the difference the one the grid shows. Book 10 and
    // count 12 give -2, a surplus of 2.
    const double difference = numberOf(line.book) - numberOf(line.counted);
    // +0.0: a difference that rounds to nothing is no shortage of "-0".
    return numberOf(TMVars::FormatQuantity(difference)) + 0.0;
}

void ApplyRowRemark(ChkLine& line) {
    // A zero difference adds nothing. Each call appends, so applying it twice repeats the remark.
    if (EqualiseDifference(line) != 0)
        line.rowRemark += remarkOf(line);
}

void ApplyWholeSheetRemarks(ChkSheet& sheet) {
    for (ChkLine& line : sheet.lines)
        if (line.counts())
            ApplyRowRemark(line);
    // The header remark gains the work date and a whole-sheet note, appended after what the user
    // wrote.
    sheet.remark += sheet.workDate + "整个盘点单找平 ";
}

QString BuildStockInSql(const ChkSheet& sheet, const ChkLine& line, double surplus,
                        const EqualiseSource& model, const QString& headNumber) {
    return auditorCall(sheet, line, surplus, stockInRemark, line.rowRemark, model, headNumber);
}

QString BuildReturnSql(const ChkSheet& sheet, const ChkLine& line, double taken, const EqualiseSource& lot,
                       const QString& headNumber) {
    // A return's row remark names only the quantity of that one return, negated as written.
    return auditorCall(sheet, line, -taken, returnRemark, "找平数" + TZwVar::QuantityLiteral(-taken) + ";",
                       lot, headNumber);
}

QString BuildBackNumSql(const ChkSheet& sheet, const ChkLine& line, double shortage) {
    // The exec word and the argument brackets come from TSQLLang for the current server. The
    // shortage is passed as quoted text.
    return TSQLLang.ExecWord + " P_Back_Num_U " + TSQLLang.ArgsOpen + " " + sqlValue(sheet.unitId) + "," +
           sqlValue(line.code.trimmed()) + "," + sqlValue(sheet.storeId) + "," +
           sqlValue(line.batch.trimmed()) + "," + sqlValue(TZwVar::QuantityLiteral(shortage)) +
           TSQLLang.ArgsClose + "; ";
}

QString BuildLineAlignSql(const ChkSheet& sheet, const ChkLine& line) {
    // The statement finds the stored check row by its List_No and sets its book and count to the
    // given line's values.
    return " update aCheck set Remain_Num=" + sqlValue(TMVars::NormalizeNumberText(line.book)) +
           ",Chk_Num=" + sqlValue(TMVars::NormalizeNumberText(line.counted)) +
           " where ComUnit_ID=" + sqlValue(sheet.unitId) +
           " and List_No = " + sqlValue(line.listNo.trimmed()) + " ";
}

QString BuildModelRowSql(const QString& code) {
    // The model is the goods' row with the largest In_Num-Out_Num, and its prices and people are
    // copied onto the stock-in.
    return "select " + TSQLLang.FirstRowsWord +
           " 1 In_Date,Unit_Price,Pre_RetailPrice,Pre_JobPrice,Tax_Rate,UnitPrice_Tax,sPay_EndDays,"
           "ShouldPay_Date,Supplier_Com,In_Name,Batch_No,Valid_Date,AmtMode_ID,Create_Date,Face_Quali,"
           "Chk_Conclu,Chk_Man,Keep_Man,Acc_Man,Buy_Man,Audit_Man,Audit_Date,'V' as Audit_State from "
           "aAuditor "
           "where 1=1  and Material_ID=" +
           sqlValue(code) + " order by In_Num-Out_Num DESC";
}

// The order by In_Date, then List_No, matches the order that placeByDate keeps for rows the run
// adds.
QString BuildReturnLotsSql(const QString& unitId, const QString& code) {
    // List_No and the store: the run marks the lots as P_Back_Num_U will.
    return "select (In_Num-Out_Num-Back_Num) as Remain_Num,In_Date,Unit_Price,Pre_RetailPrice,Pre_JobPrice,"
           "Tax_Rate,UnitPrice_Tax,sPay_EndDays,ShouldPay_Date,Supplier_Com,In_Name,Batch_No,Valid_Date,"
           "AmtMode_ID,Create_Date,Face_Quali,Chk_Conclu,Chk_Man,Keep_Man,Acc_Man,Buy_Man,Audit_Man,"
           "Audit_Date,'V' as Audit_State,List_No,StorePos_ID from aAuditor where 1=1 and " +
           TDBVar::UnitColumn() + "=" + sqlValue(unitId) + "  and Material_ID=" + sqlValue(code) +
           " and (In_Num-Back_Num) > Out_Num order by In_Date,List_No,Batch_No ";
}

TDBVar::BillSaveRequest BuildSheetEqualiseRequest(const ChkSheet& sheet,
                                                  std::shared_ptr<EqualiseOutcome> outcome) {
    auto run = std::make_shared<RunState>();
    TDBVar::BillSaveRequest request;
    request.unitId = sheet.unitId;
    // A stored sheet keeps its number. A new one draws it through numberStatement, in the current
    // server's dialect.
    const bool stored = sheet.mode != 'A';
    if (stored)
        request.modifyNumber = sheet.number.trimmed();
    else if (IsFirebird())
        request.numberStatement = "select NEWNO from P_GETMAXNO_Chk(" + sqlValue(sheet.unitId) + "," +
                                  sqlValue(sheet.checkDate) + ") into RltNo";
    else
        request.numberStatement = TDBVar::NextChkNoSql(QDate::fromString(sheet.checkDate, Qt::ISODate));

    request.statements = [sheet, outcome, run, stored](const QString& drawn) {
        startOver(*run, *outcome);
        // The drawn number is used only by a new sheet.
        const QString number = stored ? sheet.number.trimmed() : drawn;
        EqualiseLedger ledger(sheet.unitId);
        QStringList sql;
        ChkSheet saved = sheet;
        const int rows = int(saved.countedLines().size());
        int done = 0;
        for (ChkLine& line : saved.lines) {
            if (!line.counts())
                continue;
            // equaliseRow takes the header from the original sheet and the line from the copy
            // whose book is rewritten below.
            sql << equaliseRow(sheet, line, number, ledger, *run, *outcome);
            if (outcome->progress)
                outcome->progress(++done, rows);
            // After a read failure, the statements built so far are returned and the check refuses
            // the save.
            if (!run->readError.isEmpty())
                return sql;
            // A stored sheet's book is what its check holds the stock to; a
            // new sheet stores the stock as its own writes leave it.
            const double from = stored ? numberOf(line.book) : numberOf(stockOf(sheet, line));
            // For a new sheet whose stock reads 8 and whose row wrote +4, the stored book becomes
            // "12". upTo limits the sum to writes of rows up to this one.
            line.book = quantityText(from + run->writtenInto(sheet, line, line.row));
        }
        // Stored sheets, and new sheets off Firebird, save through the ordinary sheet statements.
        // A new sheet on Firebird inserts its lines by procedure and appends its extra statements
        // itself.
        if (stored || !IsFirebird())
            return sql + BuildChkSaveRequest(saved).statements(number);
        for (const ChkLine& line : saved.countedLines())
            sql << BuildCheckProcedureSql(saved, line, number);
        return sql + (saved.extraStatements ? saved.extraStatements(number) : QStringList());
    };
    request.check = [sheet, outcome, run](const QString&) {
        if (!run->readError.isEmpty())
            return TDBVar::BillSaveRefusal(run->readError, ui::BoxKind::Error);
        // Sheets not opened for modify have no stored book to hold the stock to, so only a read
        // error refuses them.
        if (sheet.mode != 'E')
            return TDBVar::BillSaveRefusal{};
        return compareBooks(sheet, sheet.countedLines(), *run, *outcome);
    };
    return request;
}

TDBVar::BillSaveRequest BuildRowEqualiseRequest(const ChkSheet& sheet, int row,
                                                std::shared_ptr<EqualiseOutcome> outcome) {
    auto run = std::make_shared<RunState>();
    TDBVar::BillSaveRequest request;
    request.unitId = sheet.unitId;
    request.modifyNumber = sheet.number.trimmed();
    const ChkLine* found = lineAt(sheet, row);
    // A row that does not count gets a request with only the unit and the number set.
    if (!found)
        return request;
    // Cleaned here, before the lock: a cell that is no number is warned
    // about now, not while other workstations wait.
    ChkLine line = *found;
    line.book = TMVars::NormalizeNumberText(line.book);
    line.counted = TMVars::NormalizeNumberText(line.counted);
    request.statements = [sheet, line, outcome, run](const QString&) {
        startOver(*run, *outcome);
        EqualiseLedger ledger(sheet.unitId);
        QStringList sql = equaliseRow(sheet, line, sheet.number.trimmed(), ledger, *run, *outcome);
        // A stored line whose book plus this run's writes equals its count is updated in place, so
        // its check row shows no difference.
        if (sheet.mode == 'E' && line.stored() && run->readError.isEmpty()) {
            ChkLine aligned = line;
            aligned.book = quantityText(numberOf(line.book) + run->writtenInto(sheet, line));
            if (aligned.book == quantityText(numberOf(line.counted)))
                sql << BuildLineAlignSql(sheet, aligned);
        }
        return sql;
    };
    request.check = [sheet, line, outcome, run](const QString&) {
        if (!run->readError.isEmpty())
            return TDBVar::BillSaveRefusal(run->readError, ui::BoxKind::Error);
        if (sheet.mode == 'E')
            return compareBooks(sheet, {line}, *run, *outcome);
        // A sheet not opened for modify has no stored book to compare. The inbound numbers its
        // calls drew are read instead, for the window to collect.
        return readInboundNumbers(sheet, line, *run, *outcome);
    };
    return request;
}

QString BuildHeadNoSql(const QString& unitId, const QStringList& inboundNumbers, const QString& number) {
    // With no inbound numbers the statement is empty. Otherwise the listed rows get the sheet's
    // number as Head_No, or @NewNo off Firebird when the number is empty.
    if (inboundNumbers.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& inbound : inboundNumbers)
        quoted << sqlValue(inbound);
    return " update aAuditor set Head_No=" + headNoOf(number) + " where ComUnit_ID=" + sqlValue(unitId) +
           " and iBillType_ID=8 and InWare_No in (" + quoted.join(',') + ") ";
}

} // namespace inventory
