/*
 * Checks a bill's lines before save, working on plain values copied out of the grid. LinesOfGrid
 * and WriteLinesToGrid move rows between the grid and CheckLine through the single lineFields
 * table. CheckLines runs the checks line by line, changes cells along the way, and stops at the
 * first refusal. Database reads go through the TMVars query helpers and questions go through the
 * caller's Asker, so the pass itself shows nothing.
 */
#include "sales/OutMemo/OutMemoLineChecks.h"

#include "core/ports/Rights.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoStockChecksSql.h"

#include <cmath>

namespace outmemo {

namespace {

constexpr double numberLimit = 9999999999999.0;

// Why a cell fails the range check: none, no number, or beyond the limit
// (its error shown first).
enum class Range { Fine, NoNumber, Beyond };
Range rangeOf(const QString& text) {
    // Thousands separators are dropped first, so "12,345.6" reads as 12345.6. A blank cell passes,
    // and so does a lone "-" or ".", which is an entry still being typed.
    const QString plain = text.trimmed().remove(',');
    if (plain.isEmpty() || plain == "-" || plain == ".")
        return Range::Fine;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return Range::NoNumber;
    // The absolute value is compared, so -1e14 counts as Beyond just as 1e14 does.
    return std::abs(value) > numberLimit ? Range::Beyond : Range::Fine;
}

LinePassResult refuse(const QString& message, ui::BoxKind box, int row, int column) {
    return {Refusal{message, box, row, column}, {}};
}

QString number(double value) {
    // Prints up to 15 significant digits with no trailing zeros, so 5.0 prints as "5".
    return QString::number(value, 'g', 15);
}

double scalar(const QString& sql) {
    return TMVars::TextToFloat(TMVars::QueryScalarText(sql));
}

// L1 to L3: a cell that is not empty must pass the range check.
std::optional<Refusal> rangeRefusal(const CheckLine& line, int row) {
    const struct {
        const QString& text;
        const char* message;
        Col column;
    } cells[] = {{line.iNum, "数量录入错误！", iNum},
                 {line.iRetail_Price, "价格录入错误！", iRetail_Price},
                 {line.iOut_UnitPrice, "单价录入错误！", iOut_UnitPrice}};
    // Cells are checked in the order quantity, retail price, unit price, and only the first
    // failing cell is reported.
    for (const auto& cell : cells) {
        const Range range = rangeOf(cell.text);
        if (range == Range::Fine)
            continue;
        Refusal refusal{QString::fromUtf8(cell.message), ui::BoxKind::Warning, row, cell.column};
        // Only an out-of-range number gets the extra box shown before the column's own message.
        if (range == Range::Beyond)
            refusal.errorFirst = QStringLiteral("数字越界，数字不能大于9999999999999");
        return refusal;
    }
    return std::nullopt;
}

// L7: the number cells as clean numbers.
void normaliseNumbers(CheckLine& line) {
    for (QString* cell : {&line.iNum, &line.iOut_UnitPrice, &line.iRetail_Price, &line.iOut_Agio,
                          &line.iOut_Tax, &line.iProtect_Month, &line.iScore_Amt, &line.iSaveNum, &line.iAmt,
                          &line.iFitPrice, &line.iLowest_Price, &line.iRefPrice, &line.iHold_Num,
                          &line.iPrior_SalePrice, &line.iCost_Price, &line.iSaleProfit})
        *cell = TMVars::NormalizeNumberText(*cell);
}

// L9: what the client has returned of the goods, with this line on a new
// bill (a saved line is already in the sums), against what it bought.
bool returnsBeyondSales(const CheckLine& line, const LineCheckBill& bill) {
    const QString goods = line.iID.trimmed();
    // Example: recorded returns of -3 read as 3. A new line of -2 adds 2 for a total of 5, which
    // is more than the 4 sold, so the return is refused. A saved line is not added again because
    // it is already in the first sum.
    double returned = std::abs(scalar(BuildClientGoodsOutSql(bill.clientId, goods, true)));
    if (bill.action == 'A')
        returned += std::abs(TMVars::TextToFloat(line.iNum));
    return returned > scalar(BuildClientGoodsOutSql(bill.clientId, goods, false));
}

// L10: a saved line may not go below what has been invoiced on it.
std::optional<QString> invoicedRefusal(const CheckLine& line, const LineCheckBill& bill) {
    const double invoiced = scalar(BuildInvoicedNumSql(bill.billNo, line.iOrder_ID.trimmed()));
    const double quantity = TMVars::TextToFloat(line.iNum);
    // On bills that are not returns, only positive quantities are held to the invoiced amount, so
    // a quantity of 0 passes. For example, invoiced 5 with quantity 3 is refused, and the message
    // names 5.
    if (bill.billType != "4") {
        if (invoiced > 0 && quantity > 0 && quantity < invoiced)
            return "出库数量不能小于已开票数量" + number(invoiced) + "！";
    } else if (std::abs(quantity) < std::abs(invoiced)) {
        return "退货数量绝对值不能小于已退票数量绝对值" + number(std::abs(invoiced)) + "！";
    }
    return std::nullopt;
}

// L11: the lengths the catalogue holds for goods typed by name.
std::optional<Refusal> lengthRefusal(const CheckLine& line, int row) {
    const struct {
        const QString& text;
        int limit;
        QString message;
        Col column;
    } cells[] = {{line.iName, 120, TSysPara.GoodsWord + "名称超长，最长120位！", iName},
                 {line.iUnit, 12, QStringLiteral("单位超长，最长12位！"), iUnit},
                 {line.iPattern, 60, QStringLiteral("规格超长，最长60位！"), iPattern},
                 {line.iCreate_Addr, 60, TSysPara.OriginWord.trimmed() + "超长，最长60位！", iCreate_Addr}};
    // size() counts UTF-16 code units. The first over-long cell, in the listed order, is the one
    // reported.
    for (const auto& cell : cells)
        if (cell.text.size() > cell.limit)
            return Refusal{cell.message, ui::BoxKind::Warning, row, cell.column};
    return std::nullopt;
}

// L12 to L17: the line's store and the lengths of its outbound batch and
// remark.
std::optional<Refusal> storeAndLengthRefusal(CheckLine& line, const LineCheckBill& bill, int row) {
    // With the header store shown, every line takes the header store id. The line's store name
    // cell is left as it was.
    if (bill.storeShown) {
        line.iStorePos_ID = bill.headerStoreId;
    } else {
        // Two fixed item names take the header store id and name before the empty-name check, so
        // they never fail it.
        if (line.iName.trimmed() == "客户返利" || line.iName.trimmed() == "运输费用") {
            line.iStorePos_ID = bill.headerStoreId;
            line.iStorePos_Name = bill.headerStoreName;
        }
        if (line.iStorePos_Name.isEmpty())
            return Refusal{QStringLiteral("仓库不能为空！"), ui::BoxKind::Warning, row, iStorePos_Name};
        // The store id is checked against the database only when its code column is shown. A count
        // of 0 refuses the line.
        if (bill.storeCodeShown && scalar(BuildStoreCountSql(line.iStorePos_ID.trimmed())) <= 0)
            return Refusal{QStringLiteral("仓库错误，请重新选择！"), ui::BoxKind::Warning, row,
                           iStorePos_Name};
    }
    // The batch and remark lengths are checked only for columns shown on the form.
    if (bill.outBatchShown && line.iOBat_No.size() > 15)
        return Refusal{QStringLiteral("批号超长，最长15位！"), ui::BoxKind::Warning, row, iOBat_No};
    if (bill.remarkShown && line.iRow_Remark.size() > 100)
        return Refusal{QStringLiteral("备注超长，最长100位！"), ui::BoxKind::Warning, row, iRow_Remark};
    return std::nullopt;
}

// Each field of a line and the column it is read from.
struct LineField {
    Col column;
    QString CheckLine::*field;
};
// Both LinesOfGrid and WriteLinesToGrid walk this one table. A CheckLine field missing from it is
// neither read from nor written to the grid.
constexpr LineField lineFields[] = {
    {iID, &CheckLine::iID},
    {iName, &CheckLine::iName},
    {iPattern, &CheckLine::iPattern},
    {iUnit, &CheckLine::iUnit},
    {iSaveNum, &CheckLine::iSaveNum},
    {iNum, &CheckLine::iNum},
    {iLowest_Price, &CheckLine::iLowest_Price},
    {iRefPrice, &CheckLine::iRefPrice},
    {iRetail_Price, &CheckLine::iRetail_Price},
    {iOut_Agio, &CheckLine::iOut_Agio},
    {iOut_Tax, &CheckLine::iOut_Tax},
    {iOut_UnitPrice, &CheckLine::iOut_UnitPrice},
    {iAmt, &CheckLine::iAmt},
    {iScore_Amt, &CheckLine::iScore_Amt},
    {iFitPrice, &CheckLine::iFitPrice},
    {iCreate_Addr, &CheckLine::iCreate_Addr},
    {iBatch_No, &CheckLine::iBatch_No},
    {iCreate_Date, &CheckLine::iCreate_Date},
    {iHold_Num, &CheckLine::iHold_Num},
    {iStorePos_Name, &CheckLine::iStorePos_Name},
    {iOBat_No, &CheckLine::iOBat_No},
    {iRow_Remark, &CheckLine::iRow_Remark},
    {iStorePos_ID, &CheckLine::iStorePos_ID},
    {iPrior_SalePrice, &CheckLine::iPrior_SalePrice},
    {iCost_Price, &CheckLine::iCost_Price},
    {iSaleProfit, &CheckLine::iSaleProfit},
    {iProtect_Month, &CheckLine::iProtect_Month},
    {iOutInWare_No, &CheckLine::iOutInWare_No},
    {iPreUnitPrice, &CheckLine::iPreUnitPrice},
    {iOutList_No, &CheckLine::iOutList_No},
    {iPreNum, &CheckLine::iPreNum},
    {iOrder_ID, &CheckLine::iOrder_ID},
};

} // namespace

QList<CheckLine> LinesOfGrid(const grid::StringGrid& grid) {
    QList<CheckLine> lines;
    // Lines are 0-based while grid data rows start at 1, so line i comes from row i + 1.
    for (int row = 1; row < grid.rowCount(); ++row) {
        CheckLine& line = lines.emplace_back();
        for (const LineField& f : lineFields)
            line.*f.field = grid.cell(f.column, row);
    }
    return lines;
}

void WriteLinesToGrid(grid::StringGrid& grid, const QList<CheckLine>& lines) {
    // Stops at whichever runs out first, the lines or the grid rows. Cells whose text already
    // matches are not set again.
    for (int index = 0; index < lines.size() && index + 1 < grid.rowCount(); ++index)
        for (const LineField& f : lineFields)
            if (grid.cell(f.column, index + 1) != lines[index].*f.field)
                grid.setCell(f.column, index + 1, lines[index].*f.field);
}

bool IsServiceCode(const QString& code) {
    // The match is trimmed and case-insensitive, so " fw01" counts as a service code.
    return code.trimmed().toUpper().startsWith(QStringLiteral("FW"));
}

LinePassResult CheckLines(QList<CheckLine>& rows, const LineCheckBill& bill, const Asker& ask) {
    // Transfers (K) and losses (B) skip the cost and lowest-price checks, which apply only when
    // stock moves out.
    const bool stockMoves = bill.outState != 'K' && bill.outState != 'B';
    // An answer of YesToAll sets this flag, which silences the lowest-price question for every
    // later line in this pass.
    bool lowestAllowed = false;
    for (int index = 0; index < rows.size(); ++index) {
        CheckLine& line = rows[index];
        const int row = index + 1;
        // Rows with a blank name are skipped whole: they get no checks, no defaults and no
        // cleaning.
        if (line.iName.trimmed().isEmpty())
            continue;
        // Runs on the raw text before normaliseNumbers, so a cell that is not a number is refused
        // rather than cleaned.
        if (std::optional<Refusal> refusal = rangeRefusal(line, row))
            return {refusal, {}};
        // A discount cell that is filled in must be above zero, while a blank cell means no
        // discount.
        if (!line.iOut_Agio.trimmed().isEmpty() && TMVars::TextToFloat(line.iOut_Agio) <= 0)
            return refuse(TSysPara.DiscountWord.trimmed() + "值必须>0！示例：0.88表示打八八折。",
                          ui::BoxKind::Warning, row, iOut_Agio);
        // Defaults are filled in before the checks that follow. They stay filled even if a later
        // check refuses the line.
        if (line.iOut_Tax.isEmpty())
            line.iOut_Tax = bill.headerTax;
        // On Firebird, a blank production date gets a placeholder date. The batch copy treats that
        // placeholder as blank.
        if (IsFirebird() && line.iCreate_Date.isEmpty())
            line.iCreate_Date = QStringLiteral("1900-01-01");
        normaliseNumbers(line);
        const double quantity = TMVars::TextToFloat(line.iNum);
        // Return bills accept only zero or negative quantities.
        if (bill.billType == "4" && quantity > 0)
            return refuse(QStringLiteral("退货时数量只能录入负数或0！"), ui::BoxKind::Info, row, iNum);
        if (bill.billType == "4" && TSysPara.OutRidByOuted == "Y" && returnsBeyondSales(line, bill))
            return refuse(QStringLiteral("退货总数不能大于该客户的出货总数！"), ui::BoxKind::Warning, row,
                          iNum);
        // Only saved lines, meaning the modify action with an Order_ID, are held against their
        // invoiced quantity.
        if (TSysPara.SaleInvoiceNum == "Y" && bill.action == 'E' && !line.iOrder_ID.trimmed().isEmpty())
            if (std::optional<QString> message = invoicedRefusal(line, bill))
                return refuse(*message, ui::BoxKind::Info, row, iNum);
        // The lengths of name, unit, pattern and origin are checked only on the concise interface.
        if (bill.concise)
            if (std::optional<Refusal> refusal = lengthRefusal(line, row))
                return {refusal, {}};
        if (std::optional<Refusal> refusal = storeAndLengthRefusal(line, bill, row))
            return {refusal, {}};
        const double unitPrice = TMVars::TextToFloat(line.iOut_UnitPrice);
        // Service items and zero unit prices skip the cost check. The refusal puts focus on the
        // unit price when CacuAgio is Y, else on the retail price.
        if (TSysPara.MustHighInPrice == "Y" && stockMoves && !IsServiceCode(line.iID) && unitPrice != 0) {
            const QString cost = TMVars::QueryScalarText(BuildCostPriceSql(line.iID.trimmed()));
            if (TMVars::TextToFloat(cost) > unitPrice)
                return refuse("折后单价必须大于进货价(" + cost.trimmed() + ")才能出库", ui::BoxKind::Info,
                              row, TSysPara.CacuAgio == "Y" ? iOut_UnitPrice : iRetail_Price);
        }
        if (stockMoves && bill.lowestShown && !IsServiceCode(line.iID) &&
            !line.iLowest_Price.trimmed().isEmpty() && !line.iRetail_Price.trimmed().isEmpty() &&
            TMVars::TextToFloat(line.iRetail_Price) < TMVars::TextToFloat(line.iLowest_Price)) {
            // When CheckRight returns true for WN, a sale below the lowest price is refused
            // outright, without asking.
            if (TDBVar::CheckRight(QStringLiteral("WN")))
                return refuse(QStringLiteral("权限不够，禁止低于最低售价销售，请与超级管理员联系"),
                              ui::BoxKind::Info, row, iRetail_Price);
            if (!lowestAllowed) {
                // The lowest price appears in the question only when CheckRight returns true for
                // P4.
                const QString lowest =
                    TDBVar::CheckRight(QStringLiteral("P4")) ? "（" + line.iLowest_Price + "）" : QString();
                const Answer answer =
                    ask({Question::Three, line.iName.trimmed() + bill.priceCaption.trimmed() +
                                              "小于最低售价" + lowest + "，保存吗？"});
                // No refuses with an empty message, since the question has already been shown. Yes
                // lets this line through and asks again on the next low-priced line.
                if (answer == Answer::No)
                    return refuse({}, ui::BoxKind::Info, row, iRetail_Price);
                lowestAllowed = answer == Answer::YesToAll;
            }
        }
    }
    // Reaching here means every named line passed. The default result has neither a refusal nor a
    // batch pick.
    return {};
}

} // namespace outmemo
