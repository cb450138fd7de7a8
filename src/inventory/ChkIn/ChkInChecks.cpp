/*
 * Validates a stocktaking sheet before it is saved, returning the first refusal as a message, a
 * box kind and a place to put the cursor. CheckSheet runs the header checks in a fixed order and
 * asks its two yes/no questions through the message port. It fills a blank checker from the
 * operator's name and then hands the grid to checkLines. checkLines cleans each named line's
 * number cells in place and stops at the first bad quantity, over-long row remark or duplicated
 * goods line, so lines before a refusal stay cleaned and later ones do not.
 */
#include "inventory/ChkIn/ChkInChecks.h"

#include "core/ports/Messages.h"
#include "core/text/NumberText.h"
#include "platform/text/Gbk.h"

namespace inventory {

namespace {

const QString grid = QStringLiteral("StringGrid1");

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

ChkCheckResult refuse(ui::BoxKind box, const QString& message, ChkFocus focus) {
    return {false, message, box, std::move(focus)};
}

// A question answered No: the question was the box.
ChkCheckResult declined(ChkFocus focus = {}) {
    return {false, {}, ui::BoxKind::Info, std::move(focus)};
}

bool confirmed(const QString& question) {
    return TMVars::AskWarningYesNo(question) == ui::AnswerYes;
}

// The duplicate of the line among the later ones, if any: the same goods,
// and with batches listed the same batch too.
const ChkLine* laterDuplicate(const ChkSheet& sheet, qsizetype at) {
    // Only rows after at are searched, so a pair is reported once, from its first row. Codes are
    // compared trimmed, and a later line with a blank name still matches.
    const ChkLine& line = sheet.lines[at];
    for (qsizetype later = at + 1; later < sheet.lines.size(); ++later) {
        const ChkLine& other = sheet.lines[later];
        if (other.code.trimmed() != line.code.trimmed())
            continue;
        if (!sheet.batchesListed || other.batch.trimmed() == line.batch.trimmed())
            return &other;
    }
    return nullptr;
}

QString duplicateText(const ChkSheet& sheet, const ChkLine& line, const ChkLine& duplicate) {
    // For rows 3 and 5 without batches listed, the text names both rows and the goods' name and
    // pattern, and asks the user to merge them into one row by hand.
    const QString rows =
        "第" + QString::number(line.row) + "行和" + QString::number(duplicate.row) + "行的" + sheet.goodsWord;
    if (!sheet.batchesListed)
        return rows + "重复，" + "\r\n" + "均为" + line.name + line.pattern + "，请手工合并为一行";
    return rows + "批号重复，" + "\r\n" + "均为" + line.name + line.pattern + " 批号：" + line.batch +
           "，请手工合并为一行";
}

ChkCheckResult checkLines(ChkSheet& sheet) {
    for (qsizetype at = 0; at < sheet.lines.size(); ++at) {
        ChkLine& line = sheet.lines[at];
        if (blank(line.name))
            continue;
        // The limit is checked only on a filled count. A blank count passes here and becomes "0"
        // in the normalisation below.
        if (!blank(line.counted) && !TMVars::NumberWithinLimit(line.counted))
            return refuse(ui::BoxKind::Warning, QStringLiteral("数量录入错误！"),
                          {grid, line.row, ChkCell::Counted});
        for (QString* cell : {&line.counted, &line.book, &line.stockValue, &line.difference,
                              &line.differenceValue, &line.costPrice, &line.retailPrice})
            *cell = TMVars::NormalizeNumberText(*cell);
        // The limit is measured by gbkLength, not by QString characters.
        if (sheet.remarkColumnShown && text::gbkLength(line.rowRemark) > 100)
            return refuse(ui::BoxKind::Warning, QStringLiteral("备注超长，最长100位！"),
                          {grid, line.row, ChkCell::RowRemark});
        if (blank(line.code))
            continue;
        if (const ChkLine* duplicate = laterDuplicate(sheet, at))
            // A stored line of a modified sheet cannot be re-coded: the
            // cursor stays where the user is.
            return refuse(ui::BoxKind::Info, duplicateText(sheet, line, *duplicate),
                          {grid, sheet.mode == 'A' ? duplicate->row : 0,
                           sheet.concise ? ChkCell::Name : ChkCell::Code});
    }
    return {};
}

} // namespace

QList<ChkLine> ChkSheet::countedLines() const {
    QList<ChkLine> counted;
    for (const ChkLine& line : lines)
        if (line.counts())
            counted << line;
    return counted;
}

ChkCheckResult CheckSheet(ChkSheet& sheet, DifferenceQuestion difference) {
    // Both dates are "YYYY-MM-DD" text, so the plain string comparison orders them as dates.
    // Answering No returns a refusal with no message.
    if (sheet.checkDate > sheet.workDate &&
        !confirmed("盘点日期 大于 系统日期" + sheet.workDate + "，保存吗？"))
        return declined();
    if (blank(sheet.storeId))
        return refuse(ui::BoxKind::Info, QStringLiteral("仓库不能为空！"), {"eStorePos_ID"});
    if (blank(sheet.number))
        return refuse(ui::BoxKind::Info, QStringLiteral("盘点单号不能为空！"), {"eChk_No"});
    // A sheet without any goods line would still draw a number and, on
    // Firebird, store its first row empty.
    const bool firstRowBlank = sheet.lines.isEmpty() || blank(sheet.lines.first().code);
    // The first grid row must hold a code, and at least one line must have both a code and a name.
    // Either failure sends the cursor to row 1's code cell.
    if (firstRowBlank || sheet.countedLines().isEmpty())
        return refuse(ui::BoxKind::Warning, "请双击光标所在处选择" + sheet.goodsWord + "！",
                      {grid, 1, ChkCell::Code});
    if (blank(sheet.storeName))
        return refuse(ui::BoxKind::Error, QStringLiteral("仓库输入错误！"), {"eStorePos_ID"});
    if (text::gbkLength(sheet.remark) > 200)
        return refuse(ui::BoxKind::Warning, QStringLiteral("说明超长，最长200位！"),
                      {"eRemark", 0, ChkCell::None, true});
    // The question is skipped for the equalisation's save. The shown total is parsed, so "0.00"
    // counts as zero.
    if (difference == DifferenceQuestion::Ask && TMVars::ShownAmountToFloat(sheet.totalDifference) != 0 &&
        !confirmed(QStringLiteral("盈亏总数不为0（本期库存数与盘点数量不平），确实要保存吗？")))
        return declined({grid, 1, ChkCell::Counted});
    // The checker is filled before the line checks, so it stays filled even when a line check then
    // refuses.
    if (blank(sheet.checker))
        sheet.checker = sheet.operatorName;
    return checkLines(sheet);
}

} // namespace inventory
