/*
 * Prints two pre-printed forms of TRptPos_F and takes receipt numbers under a lock. vatInvoiceList
 * checks the print right, divides the bill's total by vatDivisor and splits it into digit boxes
 * before opening the lines, then pages them fifteen rows a page. clinicFeeReceipt sums each line's
 * amount into one of eighteen fee categories found from its class names. It then takes and stores
 * the next receipt number, records the print position and moves cells for position 2.
 * TakeReceiptNumber runs NextReceiptNumberSql through tryTake up to numberAttempts times, and
 * RegisterPreprinted adds both routines under their dispatch names.
 */
#include "printing/routines/Preprinted/Preprinted.h"

#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/startup/SystemParameters.h"
#include "core/text/ChineseCapitals.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/Money.h"
#include "core/text/NumberText.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/rpt/Report.h"
#include "printing/engine/PrintOptions.h"
#include "printing/routines/FillerSteps.h"
#include "printing/routines/LayoutForms.h"
#include "printing/routines/Preprinted/PreprintedSql.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include <array>
#include <memory>

namespace printing {

namespace preprinted {

namespace steps = FillerSteps;

const QString outRight = QStringLiteral("B2");
const QString posForm = QStringLiteral("TRptPos_F");
const QString linesQuery = QStringLiteral("ADOQuery1");
const QString vatReport = QStringLiteral("QuickRepAddTax");
const QString receiptReport = QStringLiteral("QuickRepMediFee");
constexpr double vatDivisor = 1.17;
constexpr int vatRowsPerPage = 15;
constexpr int yuanBoxes = 7;
constexpr int numberAttempts = 10;
constexpr double secondPositionLengthMm = 162;

QString unitId() {
    return TDBVar::state().CurComUnit_ID;
}

// The categories in the order their keywords are tried, with their labels.
struct FeeCategory {
    QStringList keywords;
    QString label;
};

// Index i holds category i + 1. FeeCategoryOf's return value and clinicFeeReceipt's 18-slot totals
// array both depend on this order and count.
const std::array<FeeCategory, 18>& feeCategories() {
    static const std::array<FeeCategory, 18> categories{{
        {{QStringLiteral("西药")}, QStringLiteral("lMediWest")},
        {{QStringLiteral("放射")}, QStringLiteral("lRadiate")},
        {{QStringLiteral("检查费")}, QStringLiteral("lCheck")},
        {{QStringLiteral("输氧费")}, QStringLiteral("lOxygen")},
        {{QStringLiteral("司法鉴定")}, QStringLiteral("lJudge")},
        {{QStringLiteral("中成药")}, QStringLiteral("lCnMedi")},
        {{QStringLiteral("B超"), QStringLiteral("b超")}, QStringLiteral("lBUtra")},
        {{QStringLiteral("治疗费")}, QStringLiteral("lCure")},
        {{QStringLiteral("输血费")}, QStringLiteral("lBlood")},
        {{QStringLiteral("其他"), QStringLiteral("其它")}, QStringLiteral("lOther")},
        {{QStringLiteral("中草药"), QStringLiteral("草药")}, QStringLiteral("lCnGrass")},
        {{QStringLiteral("CT"), QStringLiteral("ct")}, QStringLiteral("lCT")},
        {{QStringLiteral("材料费")}, QStringLiteral("lMate")},
        {{QStringLiteral("正畸费")}, QStringLiteral("lJust")},
        {{QStringLiteral("化验")}, QStringLiteral("lTest")},
        {{QStringLiteral("核磁")}, QStringLiteral("lMRI")},
        {{QStringLiteral("手术费")}, QStringLiteral("lOPS")},
        {{QStringLiteral("镶牙费")}, QStringLiteral("lTooth")},
    }};
    return categories;
}

// Printing position 2 sits lower and further left on the form: each cell
// moves left and down by its pixels.
struct Move {
    QString item;
    double left;
    double down;
};

// The list is built once, on first use. Within a column, each item moves 5 further down than the
// one above: lClient_Name2 moves down 5, lMediWest 10, and so on to lFeeMan at 40, all 25 to the
// left.
const std::vector<Move>& secondPositionMoves() {
    static const std::vector<Move> moves = [] {
        std::vector<Move> all;
        auto column = [&all](const QStringList& items, double left, double firstDown) {
            double down = firstDown;
            for (const QString& item : items) {
                all.push_back({item, left, down});
                down += 5;
            }
        };
        column({"lClient_Name2", "lMediWest", "lRadiate", "lCheck", "lOxygen", "lJudge", "lCnAmt", "lFeeMan"},
               -25, 5);
        column({"lCnMedi", "lBUtra", "lCure", "lBlood", "lOther"}, -35, 10);
        column({"lCnGrass", "lCT", "lMate", "lJust"}, -35, 10);
        column({"lTest", "lMRI", "lOPS", "lTooth"}, -35, 10);
        for (const char* item : {"lBarID", "lMediDate"})
            all.push_back({item, -55, 45});
        all.push_back({QStringLiteral("lAmt"), -50, 40});
        for (const char* item : {"QRShape15", "QRLabel2", "QRLabel3"})
            all.push_back({item, -15, 40});
        // The detail-row items and the frame between them move left only, so the rows stay at
        // their design height.
        for (const char* item : {"lName_Pattern1", "lNum_Price1", "lSelfPay_Type1", "QRShape17",
                                 "lName_Pattern2", "lNum_Price2", "lSelfPay_Type2"})
            all.push_back({item, -15, 0});
        return all;
    }();
    return moves;
}

// The item list of the receipt: its captions, frames and the two items of a
// detail row.
const QStringList& itemListCells() {
    static const QStringList cells{"QRLabel2",       "QRLabel3",      "QRShape15",      "QRShape17",
                                   "lName_Pattern1", "lNum_Price1",   "lSelfPay_Type1", "lName_Pattern2",
                                   "lNum_Price2",    "lSelfPay_Type2"};
    return cells;
}

std::optional<QStringList> DigitBoxes(double amount) {
    // With two fixed decimals the last two characters are always the jiao and fen digits. Example:
    // 1234.5 becomes "1234.50", giving boxes "0","5","4","3","2","1" and empty boxes 7 to 9.
    const QString text = QString::number(amount, 'f', 2);
    QString whole = text.left(text.indexOf(QLatin1Char('.')));
    whole.remove(QLatin1Char('-'));
    // The sign is removed before counting, so 12345678.9, with eight whole digits, returns none.
    if (whole.size() > yuanBoxes)
        return std::nullopt;
    QStringList boxes;
    const qsizetype length = text.size();
    // Box 1 is the last character, box 2 the one before; the point is
    // skipped, so box k (k ≥ 3) is the character k + 1 from the end.
    for (int box = 1; box <= 9; ++box) {
        const qsizetype index = box <= 2 ? length - box : length - box - 1;
        boxes << (index >= 0 ? QString(text.at(index)) : QString());
    }
    return boxes;
}

// Categories form the outer loop, so the earliest matching category wins whichever name matched. A
// line whose small class holds a category-1 keyword and whose top class holds a category-10
// keyword counts as 1. Matching is case-sensitive, which is why both cases are listed.
int FeeCategoryOf(const QStringList& classNames) {
    const auto& categories = feeCategories();
    for (std::size_t index = 0; index < categories.size(); ++index)
        for (const QString& keyword : categories[index].keywords)
            for (const QString& name : classNames)
                if (name.contains(keyword))
                    return static_cast<int>(index) + 1;
    return 0;
}

struct Attempt {
    QString number;
    QSqlError error;
};

// One try in a transaction of its own (a SQL Server batch carries its own):
// the block runs, and its row is locked, only when its row is fetched.
Attempt tryTake(QSqlDatabase& connection, const QString& sql) {
    Attempt attempt;
    // On Firebird each attempt opens its own transaction. If transaction() fails, the statement
    // runs without one, and nothing is committed or rolled back here.
    const bool ownTransaction = IsFirebird() && connection.transaction();
    {
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        if (query.exec(sql)) {
            // SQL Server hands back a result for each statement before the
            // number.
            do {
                if (query.isSelect() && query.next())
                    attempt.number = query.value(0).toString().trimmed();
            } while (attempt.number.isEmpty() && !query.lastError().isValid() && query.nextResult());
        }
        // The error is read after the loop, so an error raised by any result of the batch marks
        // the attempt as failed.
        attempt.error = query.lastError();
    }
    if (!ownTransaction)
        return attempt;
    // An empty number rolls back just like an error, so an attempt never leaves its own
    // transaction open on the connection.
    if (attempt.error.isValid() || attempt.number.isEmpty())
        connection.rollback();
    else if (!connection.commit())
        attempt.error = connection.lastError();
    return attempt;
}

// Worth another try: a conflict with another workstation's transaction, or,
// before the first receipt has stored its number, the other workstation's
// row stored first.
bool worthAnotherTry(const QSqlError& error) {
    // The test accepts a conflict as db::isConflict judges it, or either of the two duplicate-key
    // reports matched below, one by message text and one by native code.
    return db::isConflict(error) ||
           error.text().contains(QLatin1String("violation of PRIMARY or UNIQUE KEY")) ||
           error.nativeErrorCode() == QLatin1String("2627");
}

ReceiptNumber TakeReceiptNumber(QSqlDatabase connection, const QString& dialogText) {
    ReceiptNumber result;
    // At most 18 digits keeps toLongLong within a signed 64-bit value. Text that fails the match
    // is returned untrimmed, exactly as typed, with counted left false.
    static const QRegularExpression wholeNumber(QStringLiteral("^[0-9]{1,18}$"));
    const QString typed = dialogText.trimmed();
    if (!wholeNumber.match(typed).hasMatch()) {
        result.taken = true;
        result.number = dialogText;
        return result;
    }
    const QString sql = NextReceiptNumberSql(typed.toLongLong());
    // Each attempt reruns the whole statement. The loop ends after numberAttempts tries, or at the
    // first failure that is not worth another try, keeping that attempt's error.
    for (int attempt = 1; attempt <= numberAttempts; ++attempt) {
        result.attempts = attempt;
        const Attempt taken = tryTake(connection, sql);
        // Success needs both no error and a non-empty number. Only then is counted set, meaning
        // the statement itself stored the number.
        if (!taken.error.isValid() && !taken.number.isEmpty()) {
            result.taken = result.counted = true;
            result.number = taken.number;
            return result;
        }
        result.error =
            taken.error.isValid() ? db::errorText(taken.error) : QStringLiteral("执行失败！返回单据号为空");
        // Another workstation stored its number while this one waited: the
        // next try reads that number and counts on from it.
        if (!worthAnotherTry(taken.error))
            break;
    }
    // failedSql is set only on this failure path, for the caller's error report.
    result.failedSql = sql;
    return result;
}

void vatInvoiceList(const PrintCall& call) {
    if (!steps::CheckRight(outRight))
        return;
    // The total is computed and checked before the form is created, so an amount too long for the
    // boxes shows only the warning and opens nothing.
    const double total =
        TMVars::TextToFloat(TMVars::QueryScalarText(VatInvoiceTotalSql(call.billNo, unitId()))) / vatDivisor;
    // A total the boxes cannot hold would print its last digits alone.
    const std::optional<QStringList> totalBoxes = DigitBoxes(total);
    if (!totalBoxes) {
        TMVars::ShowWarning(AmountTooLongText);
        return;
    }
    std::unique_ptr<LayoutForm> form = steps::CreateForm(posForm);
    if (!form)
        return;
    db::Dataset& lines = form->query(linesQuery);
    if (!steps::OpenQuery(lines, VatInvoiceLinesSql(call.billNo, unitId())))
        return;
    lines.first();
    rpt::Report& report = form->report(vatReport);

    steps::SetCaption(report, QStringLiteral("lComUnit_Name"), TDBVar::state().CurComUnit_Name);
    steps::SetCaption(report, QStringLiteral("lClient_Name"),
                      steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lInvoice_No"),
                      steps::HeaderText(lines, QStringLiteral("Invoice_No")));
    steps::SetCaption(report, QStringLiteral("lCheque_No"), QString());
    steps::SetCaption(report, QStringLiteral("lOut_Name"),
                      steps::HeaderText(lines, QStringLiteral("Out_Name")));
    // The date boxes show the login's working date, not the clock's date.
    const QDate workingDate = TMVars::state().LoginDate;
    steps::SetCaption(report, QStringLiteral("lYear"), TMVars::YearText(workingDate));
    steps::SetCaption(report, QStringLiteral("lMonth"), TMVars::MonthText(workingDate));
    steps::SetCaption(report, QStringLiteral("lDay"), TMVars::DayText(workingDate));

    // Box k goes into label s followed by k, so s1 gets the fen digit and s9 the highest yuan
    // digit.
    for (int box = 1; box <= 9; ++box)
        steps::SetCaption(report, QStringLiteral("s%1").arg(box), totalBoxes->at(box - 1));

    steps::PageByRows(*form, lines.recordCount(), vatRowsPerPage);
    // The line feeding fills the line cells.
    steps::SetCaption(report, QStringLiteral("lOut_UnitPrice"), QString());
    for (int box = 1; box <= 9; ++box)
        steps::SetCaption(report, QStringLiteral("l%1").arg(box), QString());
    // The page is set to a custom paper size so the page length set in the layout is kept.
    report.page.paper = QPageSize::Custom;
    form->preview(vatReport);
}

QString amountText(TMVars::Money amount) {
    // A zero amount prints as empty text, so unused categories leave their boxes blank.
    return TMVars::BlankZeroText(TMVars::FormatAmount(amount.toDouble()));
}

void moveToSecondPosition(rpt::Report& report) {
    // Position 2 shortens the page to 162 mm, moves each listed item by its offsets, and makes the
    // title band 40 taller.
    steps::SetPageLength(report, secondPositionLengthMm);
    for (const Move& move : secondPositionMoves()) {
        rpt::ItemBase& item = steps::ItemNamed(report, move.item);
        item.left += move.left;
        item.top += move.down;
    }
    if (rpt::Band* title = steps::BandNamed(report, QStringLiteral("TitleBand1")))
        title->height += 40;
}

void clinicFeeReceipt(const PrintCall& call) {
    PrintOptions& options = call.options;
    if (!steps::CheckRight(outRight))
        return;
    std::unique_ptr<LayoutForm> form = steps::CreateForm(posForm);
    if (!form)
        return;
    db::Dataset& lines = form->query(linesQuery);
    if (!steps::OpenQuery(lines, ClinicReceiptLinesSql(call.billNo, unitId())))
        return;
    lines.first();
    rpt::Report& report = form->report(receiptReport);

    steps::SetCaption(report, QStringLiteral("lClient_Name2"),
                      steps::HeaderText(lines, QStringLiteral("Client_Name")));
    steps::SetCaption(report, QStringLiteral("lFeeMan"), TsOperator.Operator_Name);
    steps::SetCaption(report, QStringLiteral("lMediDate"), TMVars::state().LoginDateText);

    // Exact sums: the categories add up to the printed total.
    std::array<TMVars::Money, 18> totals{};
    const int big = lines.fieldIndex(QStringLiteral("MaterialBigType_Name"));
    const int mid = lines.fieldIndex(QStringLiteral("MidType_Name"));
    const int tiny = lines.fieldIndex(QStringLiteral("MaterialTinyType_Name"));
    const int amount = lines.fieldIndex(QStringLiteral("CurOut_Amt"));
    // A line of category 0 adds to no category, and so it is also left out of lAmt and the
    // capitals amount.
    for (int row = 0; row < lines.recordCount(); ++row) {
        const int category =
            FeeCategoryOf({lines.textAt(row, big).trimmed(), lines.textAt(row, mid).trimmed(),
                           lines.textAt(row, tiny).trimmed()});
        if (category > 0)
            totals[category - 1] += TMVars::Money::fromDouble(lines.valueAt(row, amount).toDouble());
    }
    TMVars::Money sum;
    for (std::size_t index = 0; index < totals.size(); ++index) {
        // Labels are filled in category order, including zeros, so each category label is written
        // on every print.
        steps::SetCaption(report, feeCategories()[index].label, amountText(totals[index]));
        sum += totals[index];
    }
    steps::SetCaption(report, QStringLiteral("lAmt"), amountText(sum));
    steps::SetCaption(report, QStringLiteral("lCnAmt"), TMVars::AmountInChineseCapitals(sum.toDouble()));

    // The number is taken and stored before anything prints: a receipt whose
    // number could not be stored would let another workstation print it too.
    const ReceiptNumber number =
        TakeReceiptNumber(TMVars::state().Connection, options.text(QStringLiteral("eMediBarNo")));
    // When no number could be taken, the statement and message are reported and nothing is
    // previewed.
    if (!number.taken) {
        TMVars::ReportSqlError(number.failedSql, number.error);
        return;
    }
    // Text taken as typed is stored here under ReceiptNumberKey. A counted number was already
    // stored by the locked statement.
    if (!number.counted)
        TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(ReceiptNumberKey, number.number));
    steps::SetCaption(report, QStringLiteral("lBarID"), number.number);
    options.setText(QStringLiteral("eMediBarNo"), number.number);

    const bool second = options.checked(QStringLiteral("rbDoorFeePrnPos2"));
    // The chosen position is stored as "1" or "2" under DoorFeePrnPos before the cells are moved.
    TMVars::ExecSQL(TDBVar::BuildExtParamWriteSql(QStringLiteral("DoorFeePrnPos"),
                                                  second ? QStringLiteral("2") : QStringLiteral("1")));
    if (second)
        moveToSecondPosition(report);

    lines.first();
    // The option takes all ten item-list cells (captions, frames and both detail-row pairs) off
    // the page.
    if (options.checked(QStringLiteral("cbNotPrnMateMemo")))
        for (const QString& cell : itemListCells())
            steps::MoveOffPage(report, cell);
    form->preview(receiptReport);
}

} // namespace preprinted

void PrintVatInvoiceList(const PrintCall& call) {
    preprinted::vatInvoiceList(call);
}

void PrintClinicFeeReceipt(const PrintCall& call) {
    preprinted::clinicFeeReceipt(call);
}

void RegisterPreprinted() {
    // These names are what the dispatcher looks up, so they must not change without the callers
    // changing too.
    routines().add(QStringLiteral("TDBVar.PrintVatInvoiceList"), PrintVatInvoiceList);
    routines().add(QStringLiteral("TDBVar.PrintClinicFeeReceipt"), PrintClinicFeeReceipt);
}

} // namespace printing
