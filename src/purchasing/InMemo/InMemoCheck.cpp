/*
 * Runs the save checks of a stock-in bill held as plain values: the header first, then each named
 * grid line, ending at the first step that stops the save. Each check builds a CheckStep of
 * message, box kind and focus target and hands it to StopAtCheckStep, which decides whether the
 * save ends; the date checks instead report through a BillSaveRefusal. Along the way the checks
 * also rewrite the bill: pay mode, blank dates, operator name, number texts, per-line tax rate and
 * store. In the concise interface, supplier and goods codes are found or made by name.
 */
#include "purchasing/InMemo/InMemoCheck.h"

#include "codes/QuickAdds/QuickAdds.h"
#include "core/controls/DateCompletion.h"
#include "core/ports/Messages.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/ValidDates.h"
#include "core/sql/SqlExec.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "platform/db/SqlText.h"
#include "platform/text/Gbk.h"
#include "platform/ui/Abort.h"
#include "purchasing/InMemo/InMemoSql.h"
#include "purchasing/SaveChecks.h"
#include "shell/Menu/MainMenu.h"

#include <cmath>
#include <optional>

namespace purchasing {

namespace {

// The upper bound for amounts, quantities and prices; a larger value is refused rather than saved.
constexpr double numberLimit = 9999999999999.0;

using Step = CheckStep;

class Checks {
  public:
    // The bill is held by reference because the checks write normalised values back into it;
    // refusal may be null.
    Checks(InMemoBill& bill, TDBVar::BillSaveRefusal* refusal) : bill_(bill), refusal_(refusal) {}

    // The line checks run only when the header passes, because || short-circuits.
    bool refused() { return header() || lines(); }

  private:
    // True when the step ends the save.
    bool stop(const Step& step) { return StopAtCheckStep(step, refusal_); }

    // The focus target of a column on this line's own grid row.
    static QString cell(const InMemoLine& line, const QString& column) {
        return InMemoCellFocus(line.row, column);
    }

    // The order matters: the supplier code check is skipped for the concise interface, which gets
    // its supplier code further down and only then meets the empty-supplier check.
    bool header() {
        const QString goodsWord = TSysPara.GoodsWord;
        const QString loginDate = TMVars::state().LoginDateText;
        // The dates are compared as text, which orders correctly only while the login date has the
        // same yyyy-MM-dd form.
        if (bill_.In_Date.toString("yyyy-MM-dd") > loginDate &&
            stop(
                {"入库日期 大于 系统日期" + loginDate + "，保存吗？", ui::BoxKind::WarningYesNo, "eIn_Date"}))
            return true;
        if (bill_.shown.headerStore && bill_.StorePos_ID.trimmed().isEmpty())
            return stop({"仓库不能为空！", ui::BoxKind::Info, "eStorePos_ID"});
        if (bill_.InWare_No.trimmed().isEmpty())
            return stop({"入库单号不能为空！", ui::BoxKind::Info, "eInWare_No"});
        if (bill_.AmtMode_ID.trimmed().isEmpty())
            return stop({"付款方式不能为空！", ui::BoxKind::Info, "eAmtMode_ID"});
        if (bill_.AmtMode_Name.trimmed().isEmpty())
            return stop({"付款方式输入错误！", ui::BoxKind::Error, "eAmtMode_ID"});
        // value(0) yields an empty default line when the grid has no lines, so an empty bill fails
        // the first-goods check instead of indexing out of range.
        const InMemoLine first = bill_.lines.value(0);
        const bool concise = TSysPara.SysModel == 1;
        if (!concise && first.Material_ID.trimmed().isEmpty())
            return stop({"请双击光标所在处选择" + goodsWord + "！", ui::BoxKind::Warning,
                         InMemoCellFocus(1, "colMaterial_ID")});
        if (concise && first.Material_Name.trimmed().isEmpty())
            return stop({"第一行必须输入" + goodsWord + "！", ui::BoxKind::Warning,
                         InMemoCellFocus(1, "colMaterial_Name")});
        // The concise interface finds or makes its supplier by name below: its
        // hidden code is not the user's to get wrong.
        if (!concise && TMVars::QueryScalarText(" select count(*) from cSupplierCom where SupplierCom_ID=" +
                                                db::quote(bill_.Supplier_Com) + " and ComUnit_ID=" +
                                                db::quote(bill_.ComUnit_ID) + " ") == "0")
            return stop({"供应商输入错误！", ui::BoxKind::Error, "eSupplier_Com"});
        if (bill_.shown.headerStore && bill_.StorePos_Name.trimmed().isEmpty())
            return stop({"仓库输入错误！", ui::BoxKind::Error, "eStorePos_ID"});
        // Runs after the checks that could stop the save for a bad header, so a supplier or goods
        // made by name is not created for a bill that fails earlier.
        if (concise) {
            TDBVar::EnsureSupplierByName(bill_.ComUnit_ID, bill_.mSupplier_Com, bill_.Supplier_Com);
            ResolveConciseGoods(bill_);
        }
        if (bill_.Supplier_Com.trimmed().isEmpty())
            return stop({"供应商不能为空！", ui::BoxKind::Info, "eSupplier_Com"});
        // The zero-total question is asked only while the form is on screen.
        if (bill_.shown.formVisible && InMemoNumber(bill_.NumSum) == 0 &&
            stop({"数量合计为零，确实要保存吗？", ui::BoxKind::YesNo, InMemoCellFocus(1, "colIn_Num")}))
            return true;
        if (TSysPara.Need_InAudit == "Y" && bill_.Audit_StateIndex < 0)
            return stop({"请设置审核状态！", ui::BoxKind::Info, "eAudit_State"});
        // The owed rule runs before the paid rule, so the paid rule wins when both apply. Owe_Amt
        // 100 with Real_Amt 0 ends with the pay mode "5", or the mode named "未付款", or "1" when no
        // mode has that name.
        if (InMemoNumber(bill_.Owe_Amt) != 0)
            bill_.AmtMode_ID = "0";
        if (InMemoNumber(bill_.Real_Amt) == 0) {
            bill_.AmtMode_ID = "5";
            if (TMVars::QueryScalarText("select AmtMode_Name from cAmtMode where AmtMode_ID='5' ") !=
                "未付款") {
                const QString unpaid =
                    TMVars::QueryScalarText("select AmtMode_ID from cAmtMode where AmtMode_Name='未付款' ");
                bill_.AmtMode_ID = unpaid.isEmpty() ? QStringLiteral("1") : unpaid;
            }
        }
        // Any ui::Abort thrown by the limit helper is swallowed here; the save is stopped by the
        // following step either way.
        if (InMemoNumber(bill_.Real_Amt) > numberLimit) {
            try {
                TMVars::CheckNumberLimit(TMVars::VariantToNumberText(bill_.Real_Amt));
            } catch (const ui::Abort&) {
            }
            return stop({"金额录入错误！", ui::BoxKind::Warning, "eReal_Amt"});
        }
        // Normalised only after the limit check, which reads the text as typed.
        for (QString* value : {&bill_.Should_Amt, &bill_.Real_Amt, &bill_.sPay_EndDays, &bill_.Tax_Rate})
            *value = TMVars::NormalizeNumberText(*value);
        // Blank dates are stored as the SQL dialect's empty date.
        for (QString* date : {&bill_.ShouldPay_Date, &bill_.Audit_Date})
            if (date->trimmed().isEmpty())
                *date = TSQLLang.EmptyDate;
        if (bill_.In_Name.trimmed().isEmpty())
            bill_.In_Name = TsOperator.Operator_Name;
        // The unequal-amounts question is skipped when the paid field is hidden, when AccDefAmt is
        // "Y", and for the open kinds 'B', 'D' and 'K'.
        const QChar outKind = TDBVar::openKinds().OutKind;
        if (bill_.shown.realAmt && TSysPara.AccDefAmt != "Y" && outKind != 'B' && outKind != 'D' &&
            outKind != 'K' && InMemoNumber(bill_.Real_Amt) != InMemoNumber(bill_.Should_Amt) &&
            stop({bill_.ShouldAmtCaption + "与" + bill_.RealAmtCaption + "不相等，确实要保存吗？",
                  ui::BoxKind::YesNo, "eReal_Amt"}))
            return true;
        return false;
    }

    // Rows without a goods name are skipped as blank rows; the first line that stops the save ends
    // the loop.
    bool lines() {
        for (qsizetype i = 0; i < bill_.lines.size(); ++i)
            if (bill_.lines[i].named() && line(i))
                return true;
        return false;
    }

    // Empty texts pass, and the preset prices are checked only while their columns are shown.
    std::optional<Step> limits(const InMemoLine& l) const {
        const auto over = [](const QString& text) {
            return !text.trimmed().isEmpty() && InMemoNumber(text) > numberLimit;
        };
        if (over(l.In_Num))
            return Step{"数量录入错误！", ui::BoxKind::Warning, cell(l, "colIn_Num")};
        if (over(l.Unit_Price))
            return Step{"价格录入错误！", ui::BoxKind::Warning, cell(l, "colUnit_Price")};
        if (bill_.shown.preRetailPrice && over(l.Pre_RetailPrice))
            return Step{"预定零售价录入错误！", ui::BoxKind::Warning, cell(l, "colPre_RetailPrice")};
        if (bill_.shown.preJobPrice && over(l.Pre_JobPrice))
            return Step{"预定批发价录入错误！", ui::BoxKind::Warning, cell(l, "colPre_JobPrice")};
        return std::nullopt;
    }

    // The stock a return line draws on, as the user sees it now.
    QString stockOf(const InMemoLine& l) const {
        return bill_.shown.batch ? TDBVar::GetBatchStockNum(l.Material_ID, l.StorePos_ID, l.Batch_No)
                                 : TDBVar::GetStockNum(l.Material_ID, l.StorePos_ID);
    }

    // There are two rules. An edited stock-in line whose quantity changed may not drop below what
    // has already been issued from its lot. A return line must be zero or negative, and only the
    // part it returns beyond the saved quantity must be in stock. Example: saved -3, now -5 gives
    // extra 2, which is checked against the stock held; a new bill checks the whole 5. Both stock
    // rules are skipped when PermitOut is "Y".
    std::optional<Step> stock(const InMemoLine& l) const {
        const double quantity = InMemoNumber(l.In_Num);
        const QChar mode = bill_.EditMode;
        if (!bill_.isReturn() && TSysPara.PermitOut != "Y" && mode == 'E' &&
            quantity != InMemoNumber(l.OldIn_Num)) {
            const QString issued =
                TDBVar::GetLotIssuedNum(l.Material_ID, l.List_No, bill_.InWare_No.trimmed());
            if (quantity < InMemoNumber(issued))
                return Step{IssuedBelowText(l, quantity, issued), ui::BoxKind::Info, cell(l, "colIn_Num")};
        }
        if (!bill_.isReturn())
            return std::nullopt;
        if (quantity > 0)
            return Step{"退货时数量只能录入负数或0！", ui::BoxKind::Info, cell(l, "colIn_Num")};
        // Stock is compared only for a new or modified bill; the audit and browse modes skip it.
        if (TSysPara.PermitOut == "Y" || (mode != 'A' && mode != 'E'))
            return std::nullopt;
        const double returned = std::fabs(quantity);
        const double extra = mode == 'A' ? returned : returned - std::fabs(InMemoNumber(l.OldIn_Num));
        if (extra <= 0)
            return std::nullopt;
        const QString held = stockOf(l);
        if (extra <= InMemoNumber(held))
            return std::nullopt;
        return Step{ReturnBeyondStockText(bill_, l, held, extra), ui::BoxKind::Info, cell(l, "colIn_Num")};
    }

    // Compares only with later lines, so each pair is reported once, at its first occurrence; the
    // batch is part of the key while its column is shown. Focus goes to the later row on a new
    // bill and to the earlier row otherwise.
    std::optional<Step> duplicate(qsizetype at) const {
        const InMemoLine& l = bill_.lines[at];
        if (!l.coded())
            return std::nullopt;
        const QString column = TSysPara.SysModel == 1 ? "colMaterial_Name" : "colMaterial_ID";
        for (qsizetype j = at + 1; j < bill_.lines.size(); ++j) {
            const InMemoLine& other = bill_.lines[j];
            if (other.Material_ID.trimmed() != l.Material_ID.trimmed() ||
                (bill_.shown.batch && other.Batch_No.trimmed() != l.Batch_No.trimmed()))
                continue;
            const QString batch = bill_.shown.batch ? " 批号：" + l.Batch_No.trimmed() : QString();
            return Step{"第" + QString::number(l.row) + "行和" + QString::number(other.row) + "行的" +
                            TSysPara.GoodsWord + "重复，\r\n均为" + InMemoGoodsText(l) + batch +
                            "，请手工合并为一行",
                        ui::BoxKind::Info, bill_.isNew() ? cell(other, column) : cell(l, column)};
        }
        return std::nullopt;
    }

    // Lengths are counted in GBK bytes of the trimmed text, so one Chinese character counts as
    // two. The name, unit, pattern and origin limits apply only to the concise interface, where
    // these cells are typed.
    std::optional<Step> lengths(const InMemoLine& l) const {
        const auto longer = [](const QString& text, int bytes) {
            return text::gbkLength(text.trimmed()) > bytes;
        };
        if (TSysPara.SysModel == 1) {
            if (longer(l.Material_Name, 120))
                return Step{TSysPara.GoodsWord + "名称超长，最长120位！", ui::BoxKind::Warning,
                            cell(l, "colMaterial_Name")};
            if (longer(l.MaterialUnit_Name, 12))
                return Step{"单位超长，最长12位！", ui::BoxKind::Warning, cell(l, "colMaterialUnit_Name")};
            if (longer(l.Material_Pattern, 60))
                return Step{"规格超长，最长60位！", ui::BoxKind::Warning, cell(l, "colMaterial_Pattern")};
            if (longer(l.Create_Addr, 60))
                return Step{TSysPara.OriginWord + "超长，最长60位！", ui::BoxKind::Warning,
                            cell(l, "colCreate_Addr")};
        }
        if (bill_.shown.batch && longer(l.Batch_No, 15))
            return Step{"批号超长，最长15位！", ui::BoxKind::Warning, cell(l, "colBatch_No")};
        return std::nullopt;
    }

    // A non-empty refusal is copied to the caller's out-parameter when one was given, and returns
    // true to end the save.
    bool refused(const TDBVar::BillSaveRefusal& refusal) {
        if (refusal.empty())
            return false;
        if (refusal_)
            *refusal_ = refusal;
        return true;
    }

    // Checked only when the column is shown and the cell is filled.
    bool validity(InMemoLine& l) {
        if (!bill_.shown.validDate || l.Valid_Date.trimmed().isEmpty())
            return false;
        return refused(dates_.validUntil(l.Valid_Date,
                                         l.Material_Name.trimmed() + " " + l.Material_Pattern.trimmed(),
                                         cell(l, "colValid_Date")));
    }

    // Passes the valid date, and whether that column is shown, so the production date can be
    // checked against it.
    bool production(InMemoLine& l) {
        if (!bill_.shown.createDate)
            return false;
        return refused(dates_.production(l.Create_Date, l.Valid_Date, bill_.shown.validDate, l.Material_ID,
                                         cell(l, "colCreate_Date")));
    }

    std::optional<Step> remarks(const InMemoLine& l) const {
        const auto longer = [](const QString& text, int bytes) {
            return text::gbkLength(text.trimmed()) > bytes;
        };
        if (bill_.shown.faceQuali && longer(l.Face_Quali, 20))
            return Step{"外观质量超长，最长20位！", ui::BoxKind::Warning, cell(l, "colFace_Quali")};
        if (bill_.shown.chkConclu && longer(l.Chk_Conclu, 20))
            return Step{"验收结论超长，最长20位！", ui::BoxKind::Warning, cell(l, "colChk_Conclu")};
        if (bill_.shown.rowRemark && longer(l.Row_Remark, 100))
            return Step{"备注超长，最长100位！", ui::BoxKind::Warning, cell(l, "colRow_Remark")};
        return std::nullopt;
    }

    // Limits are checked before the number texts are normalised. After normalisation, the store,
    // batch, stock, duplicate, length, date and remark checks run in that order, and the first
    // failure stops the save.
    bool line(qsizetype at) {
        InMemoLine& l = bill_.lines[at];
        if (const auto step = limits(l))
            return stop(*step);
        // Without a per-line tax column, every line takes the header's rate.
        if (TSysPara.ViewTax != "Y")
            l.Tax_Rate = bill_.Tax_Rate;
        // On Firebird a blank production date is saved as a fixed placeholder date rather than
        // left empty.
        if (IsFirebird() && l.Create_Date.trimmed().isEmpty())
            l.Create_Date = "1900-01-01";
        for (QString* value : {&l.In_Num, &l.Unit_Price, &l.Tax_Rate, &l.Pre_RetailPrice, &l.Pre_JobPrice,
                               &l.First_Price, &l.In_Amt, &l.Lowest_Price})
            *value = TMVars::NormalizeNumberText(*value);
        // A header store overrides whatever store the line holds; without one, each line needs its
        // own store.
        if (bill_.shown.headerStore) {
            l.StorePos_ID = bill_.StorePos_ID;
        } else {
            if (l.StorePos_Name.trimmed().isEmpty())
                return stop({"仓库不能为空！", ui::BoxKind::Warning, cell(l, "colStorePos_Name")});
            // The code is checked against the database only while its column has a positive width.
            if (bill_.shown.storeCodeColumn &&
                TMVars::QueryScalarText(
                    "select count(*) from aStorePos where ComUnit_ID=" + db::quote(bill_.ComUnit_ID) +
                    " and StorePos_ID=" + db::quote(l.StorePos_ID) + " ") == "0")
                return stop({"仓库错误，请重新选择！", ui::BoxKind::Warning, cell(l, "colStorePos_Name")});
        }
        if (bill_.shown.batch && l.Batch_No.trimmed().isEmpty())
            return stop({"批号不能为空！", ui::BoxKind::Warning, cell(l, "colBatch_No")});
        if (const auto step = stock(l))
            return stop(*step);
        if (const auto step = duplicate(at))
            return stop(*step);
        if (const auto step = lengths(l))
            return stop(*step);
        if (validity(l) || production(l))
            return true;
        if (const auto step = remarks(l))
            return stop(*step);
        return false;
    }

    InMemoBill& bill_;
    TDBVar::BillSaveRefusal* refusal_;
    // The lot date checks used by validity() and production().
    LotDateChecks dates_;
};

} // namespace

// Clears the refusal first, so a refusal left over from an earlier run is never reported. Returns
// true when the save is refused.
bool CheckBill(InMemoBill& bill, TDBVar::BillSaveRefusal* refusal) {
    if (refusal)
        *refusal = {};
    return Checks(bill, refusal).refused();
}

// Outside the concise interface this does nothing. The typed lines are built in grid order, so the
// ids filled in by EnsureGoodsByName are copied back to the same lines by index.
void ResolveConciseGoods(InMemoBill& bill) {
    if (TSysPara.SysModel != 1)
        return;
    QList<TDBVar::TypedGoodsLine> typed;
    for (const InMemoLine& line : bill.lines)
        typed << TDBVar::TypedGoodsLine{line.Material_ID, line.Material_Name,     line.Material_Pattern,
                                        line.Create_Addr, line.MaterialUnit_Name, line.Color_Name,
                                        line.Unit_Price};
    TDBVar::EnsureGoodsByName(typed, codes::TypedGoodsPrice::Cost);
    for (qsizetype i = 0; i < typed.size(); ++i)
        bill.lines[i].Material_ID = typed[i].id;
}

} // namespace purchasing
