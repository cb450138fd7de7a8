/*
 * Checks a paper bill (an order or a receipt) before it is saved, and fills in a few values on the
 * way. CheckPaper clears the caller's refusal and hands the bill to PaperChecks. PaperChecks runs
 * the header checks first, then the checks for each named line, and stops at the first one that
 * fails. A failure either goes through stop() with a CheckStep (message, box kind and focus
 * target), or comes back from LotDateChecks as a refusal that is copied to the caller. Some steps
 * also change the bill: number texts are normalized, the handler and tax rate get defaults, and in
 * the concise mode the supplier and goods are resolved.
 */
#include "purchasing/PaperEntry/PaperBill.h"

#include "codes/QuickAdds/QuickAdds.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "core/text/NumberText.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"
#include "purchasing/InMemo/InMemoCheck.h"
#include "purchasing/InMemo/InMemoSql.h"
#include "purchasing/SaveChecks.h"

#include <cmath>
#include <optional>

namespace purchasing {

namespace {

// A cell's number: separators allowed, nothing for a text that is none.
std::optional<double> paperNumber(const QString& text) {
    // Removes every comma, then trims and parses. For example, "1,234.5" gives 1234.5, while "abc"
    // or "" gives nullopt. Infinities and NaN are also refused.
    bool ok = false;
    const double value = QString(text).remove(',').trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// What the number columns hold: 13 digits before the point.
bool badPaperNumber(const QString& text) {
    // A blank cell passes, so only typed text is judged. "12,000" passes, but "x" or "1e14" fails,
    // because 1e14 is above the thirteen-nines limit.
    if (text.trimmed().isEmpty())
        return false;
    const std::optional<double> value = paperNumber(text);
    return !value || std::fabs(*value) > 9999999999999.0;
}

// The concise interface's goods are found or made as the stock-in form
// makes its own.
void resolvePaperGoods(PaperBill& bill) {
    // Copies each line into an InMemoLine in the same order. The IDs are then written back by
    // index, so the loop below expects ResolveConciseGoods to keep goods.lines at the same count
    // and order.
    InMemoBill goods;
    for (const PaperLine& line : bill.lines) {
        InMemoLine l;
        l.Material_ID = line.Material_ID;
        l.Material_Name = line.Material_Name;
        l.Material_Pattern = line.Material_Pattern;
        l.MaterialUnit_Name = line.MaterialUnit_Name;
        l.Color_Name = line.Color_Name;
        l.Create_Addr = line.Create_Addr;
        l.Unit_Price = line.Unit_Price;
        goods.lines << l;
    }
    ResolveConciseGoods(goods);
    for (qsizetype i = 0; i < bill.lines.size(); ++i)
        bill.lines[i].Material_ID = goods.lines[i].Material_ID;
}

// Holds the bill by reference and the caller's optional refusal pointer, and runs every check
// against them. A true result from any step means saving must stop.
class PaperChecks {
  public:
    PaperChecks(PaperBill& bill, TDBVar::BillSaveRefusal* refusal) : bill_(bill), refusal_(refusal) {}

    // lines() runs only when header() has passed, because || short-circuits.
    bool refused() { return header() || lines(); }

  private:
    bool stop(const CheckStep& step) { return StopAtCheckStep(step, refusal_); }

    // An empty refusal means the check passed. Any other refusal is copied to the caller when a
    // pointer was given, and counts as a stop either way.
    bool refused(const TDBVar::BillSaveRefusal& refusal) {
        if (refusal.empty())
            return false;
        if (refusal_)
            *refusal_ = refusal;
        return true;
    }

    static QString cell(const PaperLine& line, const QString& column) {
        return InMemoCellFocus(line.row, column);
    }

    bool concise() const { return TSysPara.SysModel == 1; }
    // Gives the header control names used as focus targets, such as "eInDent_Date" or
    // "eReceipt_Date".
    QString prefix() const { return bill_.isOrder() ? QStringLiteral("InDent") : QStringLiteral("Receipt"); }

    // When no line is numbered 1, a blank line with row 1 is returned. The first-row checks then
    // fail as empty and put the focus on row 1.
    PaperLine firstRow() const {
        for (const PaperLine& line : bill_.lines)
            if (line.row == 1)
                return line;
        PaperLine none;
        none.row = 1;
        return none;
    }

    bool header() {
        const QString goodsWord = TSysPara.GoodsWord;
        const QString loginDate = TMVars::state().LoginDateText;
        // Compares the dates as "yyyy-MM-dd" texts, so the order holds only while LoginDateText
        // has the same zero-padded form. For a warning question like this one, the check halts
        // only when stop() returns true.
        if (bill_.Paper_Date.toString("yyyy-MM-dd") > loginDate &&
            stop({"开单日期 大于 系统日期" + loginDate + "，保存吗？", ui::BoxKind::WarningYesNo,
                  "e" + prefix() + "_Date"}))
            return true;
        if (bill_.Paper_No.trimmed().isEmpty())
            return stop({(bill_.isOrder() ? "订单号" : "回执单号") + QStringLiteral("不能为空！"),
                         ui::BoxKind::Info, "e" + prefix() + "_No"});
        const PaperLine first = firstRow();
        // Without the concise mode, the first row needs a goods code. With it, the first row needs
        // a goods name.
        if (!concise() && first.Material_ID.trimmed().isEmpty())
            return stop({"请双击光标所在处选择" + goodsWord + "！", ui::BoxKind::Warning,
                         cell(first, "colMaterial_ID")});
        if (concise() && first.Material_Name.trimmed().isEmpty())
            return stop(
                {"第一行必须输入" + goodsWord + "！", ui::BoxKind::Warning, cell(first, "colMaterial_Name")});
        const QString supplierFocus = concise() ? "mSupplier_Com" : "eSupplierCom_ID";
        // The supplier is checked only when an ID is typed. A count of "0" for that ID within the
        // current unit means the supplier is not on file.
        if (!bill_.SupplierCom_ID.trimmed().isEmpty() &&
            TMVars::QueryScalarText(
                "select count(*) from cSupplierCom where SupplierCom_ID=" + db::quote(bill_.SupplierCom_ID) +
                " and ComUnit_ID=" + db::quote(bill_.ComUnit_ID) + " ") == "0")
            return stop({"供应商输入错误！", ui::BoxKind::Error, supplierFocus});
        // Runs after the existence query and before the blank-supplier check, so that check sees
        // SupplierCom_ID as EnsureSupplierByName left it. Goods IDs are filled in before the line
        // checks run.
        if (concise()) {
            TDBVar::EnsureSupplierByName(bill_.ComUnit_ID, bill_.mSupplier_Com, bill_.SupplierCom_ID);
            resolvePaperGoods(bill_);
        }
        if (bill_.SupplierCom_ID.trimmed().isEmpty())
            return stop({"供应商不能为空！", ui::BoxKind::Info, supplierFocus});
        // Applies only to stock-in: when the first row is received now (This_Num > 0), the
        // valid-date column is shown and that date is empty, the user is asked.
        if (bill_.isStockIn() && paperNumber(first.This_Num).value_or(0) > 0 && bill_.shown.validDate &&
            first.Valid_Date.trimmed().isEmpty() &&
            stop({"有效期没有录入，继续保存吗？", ui::BoxKind::WarningYesNo, cell(first, "colValid_Date")}))
            return true;
        // A NumSum that cannot be parsed counts as zero, so it triggers the same question.
        if (paperNumber(bill_.NumSum).value_or(0) == 0 &&
            stop({"数量合计为零，确实要保存吗？", ui::BoxKind::YesNo, cell(first, "colIn_Num")}))
            return true;
        bill_.Should_Amt = TMVars::NormalizeNumberText(bill_.Should_Amt);
        if (bill_.Handle_Man.trimmed().isEmpty())
            bill_.Handle_Man = TsOperator.Operator_Name;
        return false;
    }

    // Lines without a name are skipped. The first line that fails ends the loop.
    bool lines() {
        for (qsizetype i = 0; i < bill_.lines.size(); ++i)
            if (bill_.lines[i].named() && line(i))
                return true;
        return false;
    }

    // Checks quantity, then price, then tax rate. The first bad one gets the focus.
    std::optional<CheckStep> limits(const PaperLine& l) const {
        if (badPaperNumber(l.In_Num))
            return CheckStep{"数量录入错误！", ui::BoxKind::Warning, cell(l, "colIn_Num")};
        if (badPaperNumber(l.Unit_Price))
            return CheckStep{"价格录入错误！", ui::BoxKind::Warning, cell(l, "colUnit_Price")};
        if (badPaperNumber(l.Tax_Rate))
            return CheckStep{"税率录入错误！", ui::BoxKind::Warning, cell(l, "colTax_Rate")};
        return std::nullopt;
    }

    // A line received straight into stock now: its batch and dates.
    bool lot(PaperLine& l) {
        if (!bill_.isStockIn() || paperNumber(l.This_Num).value_or(0) <= 0)
            return false;
        // Counts GBK bytes, where a Chinese character takes two. Eight such characters make 16
        // bytes, which is more than the 15 allowed.
        const auto longer = [](const QString& text, int bytes) {
            return text::gbkLength(text.trimmed()) > bytes;
        };
        if (bill_.shown.batch && l.Batch_No.trimmed().isEmpty())
            return stop({"批号不能为空！", ui::BoxKind::Warning, cell(l, "colBatch_No")});
        if (bill_.shown.batch && longer(l.Batch_No, 15))
            return stop({"批号超长，最长15位！", ui::BoxKind::Warning, cell(l, "colBatch_No")});
        if (bill_.shown.validDate && !l.Valid_Date.trimmed().isEmpty() &&
            refused(dates_.validUntil(l.Valid_Date,
                                      l.Material_Name.trimmed() + " " + l.Material_Pattern.trimmed(),
                                      cell(l, "colValid_Date"))))
            return true;
        // The production-date check also gets the valid date and whether that column is shown, so
        // it can judge the two dates together.
        return bill_.shown.createDate && !l.Create_Date.trimmed().isEmpty() &&
               refused(dates_.production(l.Create_Date, l.Valid_Date, bill_.shown.validDate, l.Material_ID,
                                         cell(l, "colCreate_Date")));
    }

    std::optional<CheckStep> lengths(const PaperLine& l) const {
        const auto longer = [](const QString& text, int bytes) {
            return text::gbkLength(text.trimmed()) > bytes;
        };
        // The name, unit, pattern and origin are limited only in the concise mode. The remark is
        // limited only when its column is shown.
        if (concise()) {
            if (longer(l.Material_Name, 120))
                return CheckStep{TSysPara.GoodsWord + "名称超长，最长120位！", ui::BoxKind::Warning,
                                 cell(l, "colMaterial_Name")};
            if (longer(l.MaterialUnit_Name, 12))
                return CheckStep{"单位超长，最长12位！", ui::BoxKind::Warning,
                                 cell(l, "colMaterialUnit_Name")};
            if (longer(l.Material_Pattern, 60))
                return CheckStep{"规格超长，最长60位！", ui::BoxKind::Warning,
                                 cell(l, "colMaterial_Pattern")};
            if (longer(l.Create_Addr, 60))
                return CheckStep{TSysPara.OriginWord + "超长，最长60位！", ui::BoxKind::Warning,
                                 cell(l, "colCreate_Addr")};
        }
        if (bill_.shown.rowRemark && longer(l.Row_Remark, 100))
            return CheckStep{"备注超长，最长100位！", ui::BoxKind::Warning, cell(l, "colRow_Remark")};
        return std::nullopt;
    }

    // The same goods in the same store at the same price text: the user
    // merges them ("10" and "10.00" are two prices).
    std::optional<CheckStep> duplicate(qsizetype at) const {
        // Compares only with later lines, so each pair is reported once, by its earlier line.
        // Prices match after removing commas and trimming, so "1,000" matches "1000".
        const PaperLine& l = bill_.lines[at];
        if (!l.coded())
            return std::nullopt;
        const auto price = [](const PaperLine& line) {
            return QString(line.Unit_Price).remove(',').trimmed();
        };
        const QString column = concise() ? "colMaterial_Name" : "colMaterial_ID";
        for (qsizetype j = at + 1; j < bill_.lines.size(); ++j) {
            const PaperLine& other = bill_.lines[j];
            if (other.Material_ID.trimmed() != l.Material_ID.trimmed() ||
                other.StorePos_ID.trimmed() != l.StorePos_ID.trimmed() || price(other) != price(l))
                continue;
            return CheckStep{"第" + QString::number(l.row) + "行和" + QString::number(other.row) + "行的" +
                                 TSysPara.GoodsWord + "重复，\r\n均为 " + l.StorePos_Name.trimmed() + " " +
                                 l.Material_Name.trimmed() + l.Material_Pattern.trimmed() + " 单价：" +
                                 price(l) + "，请手工合并为一行",
                             ui::BoxKind::Info, bill_.isNew() ? cell(other, column) : cell(l, column)};
        }
        return std::nullopt;
    }

    bool line(qsizetype at) {
        PaperLine& l = bill_.lines[at];
        // Limits run before NormalizeNumberText, so a bad entry is reported as the user typed it.
        if (const auto step = limits(l))
            return stop(*step);
        // When ViewTax is not "Y", the line's tax rate is replaced by the header's rate.
        if (TSysPara.ViewTax != "Y")
            l.Tax_Rate = bill_.Tax_Rate;
        // On Firebird, an empty production date is saved as the text 1900-01-01.
        if (IsFirebird() && l.Create_Date.trimmed().isEmpty())
            l.Create_Date = "1900-01-01";
        for (QString* value : {&l.In_Num, &l.InI_Num, &l.Tax_Rate, &l.Unit_Price, &l.In_Amt, &l.Odd_Num,
                               &l.Remain_Num, &l.Lowest_Price})
            *value = TMVars::NormalizeNumberText(*value);
        if (l.StorePos_Name.trimmed().isEmpty())
            return stop({"仓库不能为空！", ui::BoxKind::Info, cell(l, "colStorePos_Name")});
        if (lot(l))
            return true;
        // On a modify, a line may not have received more than it asks for. For example, In_Num 5
        // with InI_Num 8 stops the save.
        if (bill_.isModify() && paperNumber(l.InI_Num).value_or(0) > paperNumber(l.In_Num).value_or(0))
            return stop({bill_.isOrder() ? "采购数量不能小于已入库数量！" : "供货数量不能小于已入库数量！",
                         ui::BoxKind::Warning, cell(l, "colIn_Num")});
        if (const auto step = lengths(l))
            return stop(*step);
        if (const auto step = duplicate(at))
            return stop(*step);
        return false;
    }

    PaperBill& bill_;
    TDBVar::BillSaveRefusal* refusal_;
    // Checks the valid and production dates for lot(). Its refusals are passed on through
    // refused().
    LotDateChecks dates_;
};

} // namespace

bool CheckPaper(PaperBill& bill, TDBVar::BillSaveRefusal* refusal) {
    // Clears the refusal first, so an earlier result is not left behind when every check passes.
    if (refusal)
        *refusal = {};
    return PaperChecks(bill, refusal).refused();
}

} // namespace purchasing
