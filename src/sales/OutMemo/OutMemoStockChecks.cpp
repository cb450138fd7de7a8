/*
 * Checks an outbound bill's lines against stock and collects the net quantities by which lines
 * raise stock use. CheckStock runs one StockPass over the lines. For each stock-checked line the
 * pass refreshes the stock cell, then checks for a shortage, for duplicate lines and, when
 * ViewHold is "Y", for reserved quantities. It stops at the first refusal or batch pick. Questions
 * go through the Asker, and StockLookups caches each database lookup by a tagged key for the life
 * of the object. The pass writes the refreshed stock, the held quantities and, for a merged
 * shortage, the restored quantity back into the lines.
 */
#include "sales/OutMemo/OutMemoStockChecks.h"

#include "core/records/SysPara.h"
#include "core/text/DisplayFormats.h"
#include "core/text/NumberText.h"
#include "documents/Lookups.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoStockChecksSql.h"

namespace outmemo {

QString StockLookups::stock(const QString& goods, const QString& store) {
    // Keys start with a kind letter and join their parts with \x1f, which keeps stock, batch, lot
    // and held lookups apart. For example, goods A1 in store 02 gives the key S\x1fA1\x1f02.
    const QString key = "S\x1f" + goods + "\x1f" + store;
    if (!known_.contains(key))
        known_.insert(key, TDBVar::GetStockNum(goods, store));
    return known_.value(key);
}

QString StockLookups::batchStock(const QString& goods, const QString& store, const QString& batch) {
    const QString key = "B\x1f" + goods + "\x1f" + store + "\x1f" + batch;
    if (!known_.contains(key))
        known_.insert(key, TDBVar::GetBatchStockNum(goods, store, batch));
    return known_.value(key);
}

QString StockLookups::lotRemain(const QString& goods, const QString& listNo, const QString& inWareNo) {
    const QString key = "L\x1f" + goods + "\x1f" + listNo + "\x1f" + inWareNo;
    if (!known_.contains(key))
        known_.insert(key, TDBVar::GetLotRemainNum(goods, listNo, inWareNo));
    return known_.value(key);
}

QString StockLookups::held(const QString& goods, const QString& store, const QString& paperNo,
                           const QString& paperCaption) {
    const QString key = "H\x1f" + goods + "\x1f" + store + "\x1f" + paperNo + "\x1f" + paperCaption;
    if (!known_.contains(key))
        known_.insert(key,
                      TDBVar::GetHeldNum(goods, store, paperNo, paperCaption).value_or(QStringLiteral("0")));
    return known_.value(key);
}

namespace {

double num(const QString& text) {
    return TMVars::TextToFloat(text);
}
QString plain(double value) {
    // Prints up to 15 significant digits, so 3 prints as "3" and 2.5 as "2.5" in messages.
    return QString::number(value, 'g', 15);
}

bool stockChecked(const CheckLine& line) {
    const QString code = line.iID.trimmed();
    // Lines with no code, with a code starting with F or f, or with a quantity of 0 or less are
    // not stock-checked.
    return !code.isEmpty() && code.at(0).toUpper() != 'F' && num(line.iNum) > 0;
}

// One run of the pass over the lines.
class StockPass {
  public:
    StockPass(QList<CheckLine>& rows, const StockCheckBill& bill, StockLookups& lookups, const Asker& ask)
        : rows_(rows), bill_(bill), lookups_(lookups), ask_(ask) {}

    LinePassResult run() {
        // Lines are checked in order, and the first result that does not pass ends the pass and is
        // returned.
        for (int index = 0; index < rows_.size(); ++index) {
            if (!stockChecked(rows_[index]))
                continue;
            refreshStock(index);
            LinePassResult result = shortage(index);
            // Duplicates are checked only once the shortage check passes, and reservations only
            // after both.
            if (result.passed())
                result = duplicates(index);
            if (result.passed() && TSysPara.ViewHold == "Y")
                result = reservation(index);
            if (!result.passed())
                return result;
        }
        // An empty result means every checked line passed.
        return {};
    }

  private:
    static LinePassResult refuse(const QString& message, ui::BoxKind box, int index, int column = iNum) {
        // The Refusal row is 1-based, so it is the index + 1. The column defaults to the quantity
        // column.
        return {Refusal{message, box, index + 1, column}, {}};
    }

    QString goodsText(const CheckLine& line) const {
        return line.iName.trimmed() + " " + line.iPattern.trimmed();
    }
    QString rowText(int index) const { return "第" + QString::number(index + 1) + "行，"; }
    QString batchText(const CheckLine& line) const {
        return "批号为：" + line.iBatch_No + "的" + goodsText(line);
    }
    // The quantity the line adds over its previous one: iNum 10 with iPreNum 6 adds 4.
    double added(const CheckLine& line) const { return num(line.iNum) - num(line.iPreNum); }
    bool byBatch() const { return TSysPara.OutArith == "B"; }
    bool permitOut() const { return TSysPara.PermitOut == "Y"; }
    // In a modification only a stock of 0 or more short of what the line
    // adds is refused: a stock already negative was allowed when saved.
    bool modifiedShort(const CheckLine& line, double stock) const {
        // For example, stock 3 against an added 4 is short, while a stock of -1 passes whatever
        // the line adds.
        return stock >= 0 && stock < added(line);
    }

    void refreshStock(int index) {
        CheckLine& line = rows_[index];
        const QString code = line.iID.trimmed();
        // For 'V', the stock shown is what remains of the outbound lot the line draws on.
        if (bill_.action == 'V') {
            line.iSaveNum =
                TMVars::FormatQuantity(num(lookups_.lotRemain(code, line.iOutList_No, line.iOutInWare_No)));
            return;
        }
        // Actions other than 'V', 'A' and 'E' keep the stock cell as it stands.
        if (bill_.action != 'A' && bill_.action != 'E')
            return;
        // A reopened first-in-first-out bill shows the stock on the last line
        // of a goods only; the first line met carries it for the rest.
        if (!line.iSaveNum.isEmpty() && !met_.contains(code))
            line.iSaveNum = TMVars::FormatQuantity(
                num(byBatch() ? lookups_.batchStock(code, line.iStorePos_ID, line.iBatch_No)
                              : lookups_.stock(code, line.iStorePos_ID)));
        // The code is marked as met even when its cell was empty, so at most the first line of
        // each code is refreshed in a pass.
        met_.insert(code);
    }

    // The Yes of a short batch: the user picks another batch for the rest.
    LinePassResult pickOtherBatch(const CheckLine& line, int index, const QString& question) {
        // A No refuses with an empty message. A Yes returns a batch pick that excludes the line's
        // batch, aimed at the 1-based row below the line (index + 2).
        if (ask_({Question::YesNo, question}) != Answer::Yes)
            return refuse({}, ui::BoxKind::WarningYesNo, index);
        return {{}, BatchPick{BuildOtherBatchWhere(line.iID, line.iBatch_No), index + 2}};
    }

    // A three-button question whose Yes-to-all silences it for the run.
    LinePassResult askOnce(bool& allowed, int index, const QString& question) {
        // HideOutStockWarn set to "Y", or an earlier Yes-to-all in this pass, lets the line
        // through without asking.
        if (TSysPara.HideOutStockWarn == "Y" || allowed)
            return {};
        const Answer answer = ask_({Question::Three, question});
        if (answer == Answer::No)
            return refuse({}, ui::BoxKind::Warning, index);
        // A plain Yes lets only this line through. Yes-to-all sets the flag for the rest of the
        // pass.
        allowed = answer == Answer::YesToAll;
        return {};
    }

    LinePassResult shortage(int index) {
        CheckLine& line = rows_[index];
        const double stock = num(line.iSaveNum);
        // A quantity within stock passes. For example, 5 against a stock of 5 passes, while 6 goes
        // on to the rules below.
        if (num(line.iNum) <= stock)
            return {};
        const QString cannot = StockShortText(line, index + 1);
        // Without batches and without PermitOut, an 'A' bill is refused, and an 'E' bill only when
        // modifiedShort holds.
        if (!byBatch() && !permitOut()) {
            if (bill_.action == 'A')
                return refuse(cannot, ui::BoxKind::Info, index);
            if (bill_.action == 'E' && modifiedShort(line, stock))
                return mergedShortage(index, cannot);
            return {};
        }
        // With PermitOut and without batches, an 'A' bill asks once and other actions pass.
        if (!byBatch()) {
            if (bill_.action != 'A')
                return {};
            return askOnce(stockAllowed_, index,
                           rowText(index) + goodsText(line) + " 库存不足，确实要出库吗？");
        }
        // By batch, an 'A' bill offers another batch, an 'E' bill refuses a modifiedShort line,
        // and a 'V' bill whose audit passed with stock of 0 or more goes to auditShortage.
        if (bill_.action == 'A')
            return pickOtherBatch(line, index,
                                  rowText(index) + batchText(line) + " 库存不足，选择其它批号的吗？");
        if (bill_.action == 'E' && modifiedShort(line, stock))
            return refuse(rowText(index) + batchText(line) + " 库存不足，请修改出库数量！",
                          ui::BoxKind::Warning, index);
        if (bill_.action == 'V' && bill_.auditPassed && stock >= 0)
            return auditShortage(index);
        return {};
    }

    // A saved first-in-first-out bill keeps the stock of a goods on its last
    // line: raising an earlier line is sent there.
    LinePassResult mergedShortage(int index, const QString& cannot) {
        CheckLine& line = rows_[index];
        const QString code = line.iID.trimmed();
        for (int other = rows_.size() - 1; other > index; --other) {
            if (rows_[other].iID.trimmed() != code || num(rows_[other].iID) <= 0)
                continue;
            const QString n = QString::number(other + 1);
            // The quantity is put back to its previous value, and the refusal points at the later
            // line's 1-based row.
            line.iNum = line.iPreNum;
            return {Refusal{goodsText(line) + "的库存已合并至第" + n + "行，请到第" + n + "行修改",
                            ui::BoxKind::Info, other + 1, iNum},
                    {}};
        }
        // When no later line of the goods is found, the line gets a plain refusal.
        return refuse(cannot, ui::BoxKind::Info, index);
    }

    LinePassResult auditShortage(int index) {
        const CheckLine& line = rows_[index];
        // After the notice, the batch's stock in the store decides. Below the quantity it refuses,
        // and otherwise the user may choose to continue.
        ask_({Question::Notice, rowText(index) + batchText(line) + " 库存不足，不能审核通过！"});
        const double batch = num(lookups_.batchStock(line.iID.trimmed(), line.iStorePos_ID, line.iBatch_No));
        if (batch < num(line.iNum))
            return refuse({}, ui::BoxKind::Warning, index);
        if (ask_({Question::YesNo, QStringLiteral("同一批号的其它入库单里还有库存，继续审核吗？")}) !=
            Answer::Yes)
            return refuse({}, ui::BoxKind::WarningYesNo, index);
        return {};
    }

    LinePassResult duplicateRefusal(int index, int other, const QString& note, bool withBatch) {
        const QString message =
            DuplicateLinesText(rows_[index], index + 1, other + 1, TSysPara.GoodsWord, withBatch, note);
        return duplicateFocus(message, ui::BoxKind::Info, index, other);
    }

    LinePassResult duplicateFocus(const QString& message, ui::BoxKind box, int index, int other) const {
        // For 'A' the focus goes to the other line, and otherwise to this one. The concise
        // interface focuses the name column, otherwise the code column.
        const int row = bill_.action == 'A' ? other : index;
        return refuse(message, box, row, bill_.concise ? iName : iID);
    }

    // The lines of a goods (and batch) as "[1,3]" and their total.
    struct Total {
        double quantity = 0;
        QString rows;
    };
    Total totalOf(const QString& code, const QString* batch, bool addedOnly) const {
        // addedOnly sums what each line adds over its previous quantity instead of its full
        // quantity.
        Total total;
        QStringList numbers;
        for (int i = 0; i < rows_.size(); ++i) {
            const CheckLine& line = rows_[i];
            // A null batch totals every line of the goods in any store. Otherwise only the lines
            // of that batch count.
            if (line.iID.trimmed() != code || (batch && line.iBatch_No != *batch))
                continue;
            total.quantity += addedOnly ? added(line) : num(line.iNum);
            numbers << QString::number(i + 1);
        }
        total.rows = "[" + numbers.join(',') + "]";
        return total;
    }

    LinePassResult duplicates(int index) {
        const CheckLine& line = rows_[index];
        if (line.iName.trimmed().isEmpty())
            return {};
        // A line without an Order_ID is compared with every other line. A line that has one is
        // compared only with the lines after it.
        const bool added = line.iOrder_ID.trimmed().isEmpty();
        if (byBatch()) {
            // By batch, only 'A' and 'E' bills with non-service goods are checked. Otherwise, 'A'
            // bills are checked, and 'E' bills only for lines without an Order_ID.
            if ((bill_.action != 'A' && bill_.action != 'E') || IsServiceCode(line.iID))
                return {};
        } else if (bill_.action != 'A' && !(bill_.action == 'E' && added)) {
            return {};
        }
        // On an 'A' bill of type "5" or "2", any duplicate is refused outright.
        const bool distribution = bill_.action == 'A' && (bill_.billType == "5" || bill_.billType == "2");
        // Without PermitOut, ViewHold or NeedAudit set to "Y" also refuses any duplicate.
        const bool noDuplicates = !permitOut() && (TSysPara.ViewHold == "Y" || TSysPara.NeedAudit == "Y");
        const QString code = line.iID.trimmed();
        for (int other = added ? 0 : index + 1; other < rows_.size(); ++other) {
            const CheckLine& twin = rows_[other];
            // Twins share the code and also the batch when checking by batch, or the store
            // otherwise.
            if (other == index || twin.iID.trimmed() != code ||
                (byBatch() ? twin.iBatch_No != line.iBatch_No : twin.iStorePos_ID != line.iStorePos_ID))
                continue;
            if (distribution)
                return duplicateRefusal(index, other,
                                        QStringLiteral("注：分店配货、库间调拨时不能重复，否则两边不一致"),
                                        byBatch());
            if (noDuplicates)
                return duplicateRefusal(index, other,
                                        QStringLiteral("注：有审核管理、预留管理时不能重复，否则产生负库存"),
                                        byBatch());
            // In every other case twins are allowed as long as stock covers them.
            LinePassResult result = byBatch() ? batchTwins(index, other) : storeTwins(index, other);
            if (!result.passed())
                return result;
        }
        return {};
    }

    LinePassResult storeTwins(int index, int other) {
        if (permitOut())
            return {};
        const CheckLine& line = rows_[index];
        const CheckLine& twin = rows_[other];
        const double stock = num(line.iSaveNum);
        // For example, a stock of 10 with lines of 6 and 5 gives 11, which is refused.
        const double pair = num(line.iNum) + num(twin.iNum);
        if (stock < pair)
            return duplicateFocus(goodsText(line) + "出库总数(" + plain(pair) + ")大于库存数(" +
                                      line.iSaveNum + ")，会产生负库存，请修改第" +
                                      QString::number(index + 1) + "或" + QString::number(other + 1) +
                                      "行的数量",
                                  ui::BoxKind::Warning, index, other);
        // Only when this line comes first and both show the same stock are all lines of the goods
        // summed, whatever their store. This catches three or more lines that the pair test
        // misses.
        if (index < other && line.iSaveNum == twin.iSaveNum) {
            const Total total = totalOf(line.iID.trimmed(), nullptr, false);
            if (stock < total.quantity)
                return duplicateFocus(goodsText(line) + "出库总数(" + plain(total.quantity) + ")大于库存数(" +
                                          line.iSaveNum + ")，会产生负库存，请修改相应行" + total.rows +
                                          "的数量",
                                      ui::BoxKind::Warning, index, other);
        }
        return {};
    }

    LinePassResult batchTwins(int index, int other) {
        const CheckLine& line = rows_[index];
        // Only the earlier line of a pair showing the same stock triggers the total, so each pair
        // is tested once.
        if (index > other || line.iSaveNum != rows_[other].iSaveNum)
            return {};
        // For 'E' the total counts what each line adds; for other actions it counts full
        // quantities.
        const Total total = totalOf(line.iID.trimmed(), &line.iBatch_No, bill_.action == 'E');
        if (num(line.iSaveNum) >= total.quantity)
            return {};
        return duplicateFocus(goodsText(line) + " 批号" + line.iBatch_No + " 出库总数(" +
                                  plain(total.quantity) + ")大于库存数(" + line.iSaveNum +
                                  ")，会产生负库存，请修改相应行" + total.rows + "的数量",
                              ui::BoxKind::Warning, index, other);
    }

    LinePassResult reservation(int index) {
        CheckLine& line = rows_[index];
        // The held quantity is written into the line before the test.
        line.iHold_Num =
            lookups_.held(line.iID.trimmed(), line.iStorePos_ID, bill_.paperNo, bill_.paperCaption);
        const double held = num(line.iHold_Num);
        const double stock = num(line.iSaveNum);
        // A line passes when nothing is held or its quantity fits the stock left unheld. For
        // example, stock 10 with 4 held allows up to 6.
        if (held <= 0 || num(line.iNum) <= stock - held)
            return {};
        const QString heldText = rowText(index) + "已被预留(" + line.iHold_Num + ")，";
        if (!byBatch() && !permitOut()) {
            if (bill_.action == 'A' || (bill_.action == 'E' && modifiedShort(line, stock)))
                return refuse(heldText + goodsText(line) + " 库存不足，不能出库！", ui::BoxKind::Info, index);
            return {};
        }
        if (!byBatch())
            return askOnce(heldAllowed_, index, heldText + goodsText(line) + " 库存不足，确实要出库吗？");
        if (bill_.action == 'A')
            return pickOtherBatch(line, index, heldText + batchText(line) + " 库存不足，选择其它批号的吗？");
        if (bill_.action == 'E' && modifiedShort(line, stock))
            return refuse(heldText + batchText(line) + " 库存不足，请修改出库数量！", ui::BoxKind::Warning,
                          index);
        return {};
    }

    // rows_ is changed in place and met_ holds the codes already seen by refreshStock. The two
    // flags keep Yes-to-all apart for shortage questions and reservation questions.
    QList<CheckLine>& rows_;
    const StockCheckBill& bill_;
    StockLookups& lookups_;
    const Asker& ask_;
    QSet<QString> met_;
    bool stockAllowed_ = false;
    bool heldAllowed_ = false;
};

} // namespace

QString DuplicateLinesText(const CheckLine& line, int row, int otherRow, const QString& goodsWord,
                           bool withBatch, const QString& note) {
    // The parts are separated by \r\n, and the batch is included only when withBatch is true.
    return "第" + QString::number(row) + "行和" + QString::number(otherRow) + "行的" + goodsWord +
           "重复，\r\n均为" + line.iName.trimmed() + line.iPattern.trimmed() +
           (withBatch ? " 批号" + line.iBatch_No : QString()) + "，请手工合并为一行\r\n" + note;
}

QString StockShortText(const CheckLine& line, int row) {
    return "第" + QString::number(row) + "行，" + line.iName.trimmed() + " " + line.iPattern.trimmed() +
           " 库存不足，不能出库！";
}

LinePassResult CheckStock(QList<CheckLine>& rows, const StockCheckBill& bill, StockLookups& lookups,
                          const Asker& ask) {
    return StockPass(rows, bill, lookups, ask).run();
}

QList<RaisedQuantity> RaisedStockQuantities(const QList<CheckLine>& rows, QChar action) {
    // Without batches and with PermitOut set to "Y", no quantities are collected.
    const bool byBatch = TSysPara.OutArith == "B";
    if (!byBatch && TSysPara.PermitOut == "Y")
        return {};
    QList<RaisedQuantity> raised;
    for (const CheckLine& line : rows) {
        const QString code = line.iID.trimmed();
        if (code.isEmpty() || code.at(0).toUpper() == 'F')
            continue;
        const QString batch = byBatch ? line.iBatch_No : QString();
        // For 'E' the quantity is net of the previous one, so 10 over 6 counts 4.
        const double quantity = num(line.iNum) - (action == 'E' ? num(line.iPreNum) : 0);
        // Lines sharing goods, store and batch add into one entry, with a blank batch when not by
        // batch. Entries keep the order in which they first appear.
        auto same = std::find_if(raised.begin(), raised.end(), [&](const RaisedQuantity& key) {
            return key.goods == code && key.store == line.iStorePos_ID && key.batch == batch;
        });
        if (same == raised.end())
            raised.append({code, line.iStorePos_ID, batch, quantity});
        else
            same->quantity += quantity;
    }
    // Entries that come to 0 or below, such as lowered quantities, are dropped.
    raised.removeIf([](const RaisedQuantity& key) { return key.quantity <= 0; });
    return raised;
}

} // namespace outmemo
