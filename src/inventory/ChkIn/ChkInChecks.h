#pragma once

#include "platform/ui/MessagePort.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The stocktaking sheet as plain values, and the checks it passes before a
// save. The form copies its header and grid into a ChkSheet, runs
// CheckSheet, copies the cleaned values back and, on a refusal, shows its
// box and moves the focus; the save's statements are built from the same
// values (ChkInSaveSql.h).
namespace inventory {

// One grid row from row 1, each field the text of its cell.
struct ChkLine {
    // The grid row index (from 1): the line number the checks name, and
    // Row_No of a line SQL Server inserts.
    int row = 0;
    QString code;
    QString name;
    QString pattern;
    QString batch;
    QString validDate;
    QString book;
    QString counted;
    QString difference;
    QString differenceValue;
    QString costPrice;
    QString retailPrice;
    QString stockValue;
    QString rowRemark;
    // The stored line's List_No; empty for a line not saved yet.
    QString listNo;

    // A line with goods: the ones saved and checked.
    bool counts() const { return !code.trimmed().isEmpty() && !name.trimmed().isEmpty(); }
    bool stored() const { return !listNo.trimmed().isEmpty(); }
};

struct ChkSheet {
    QString unitId;
    // 'A' a new sheet, 'E' a stored one opened for modify.
    QChar mode = 'A';
    // The stored sheet's number; for a new sheet the preview, which the
    // save does not use.
    QString number;
    QString checkDate; // "YYYY-MM-DD"
    QString storeId;
    QString storeName;
    QString checker;
    QString remark;
    // The operator's whole name; the rows keep its first 10 characters.
    QString operatorName;
    // The entry date read at login, "YYYY-MM-DD".
    QString inputDate;
    // The work date, "YYYY-MM-DD".
    QString workDate;
    // "盈亏总数" as shown.
    QString totalDifference;
    QString goodsWord;
    bool batchesListed = false; // the batch column is shown (ListByBatNo)
    bool remarkColumnShown = true;
    bool concise = false; // the concise interface (SysModel 1): goods are named, not coded
    // Every grid row from row 1, blank ones included.
    QList<ChkLine> lines;
    // Statements saved with the sheet in its transaction (the equalisation's
    // adjustment rows), given the sheet's number; on SQL Server a new
    // sheet's is known only as @NewNo when the batch runs, and they are given
    // an empty text.
    std::function<QStringList(const QString& number)> extraStatements;

    // The lines that are saved, in grid order.
    QList<ChkLine> countedLines() const;
};

// The grid cells a refusal can point at; the form maps them to its columns.
enum class ChkCell { None, Code, Name, Counted, RowRemark };

// Where a refusal puts the cursor: a control by object name and, for the
// grid ("StringGrid1"), its row (0 keeps the current row) and cell.
struct ChkFocus {
    QString control;
    int row = 0;
    ChkCell cell = ChkCell::None;
    // The control's text selected.
    bool selectAll = false;
};

struct ChkCheckResult {
    bool passed = true;
    // Empty when a question answered No refused: the question was the box.
    QString message;
    ui::BoxKind box = ui::BoxKind::Info;
    ChkFocus focus;
};

// Whether a save asks about a total difference other than 0. The
// equalisation's save does not: its writes leave the difference that
// remains, and its closing message reports it.
enum class DifferenceQuestion { Ask, Skip };

// The checks in order, the first failing one stops. The two questions (a
// check date after the work date, a total difference other than 0) are
// asked through the message port. On the way the checker, when blank,
// becomes the operator's name, and the number cells of the lines are
// normalised (a blank becomes "0"); they stay so when a later check refuses.
ChkCheckResult CheckSheet(ChkSheet& sheet, DifferenceQuestion difference = DifferenceQuestion::Ask);

} // namespace inventory
