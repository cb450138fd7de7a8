#pragma once

#include "documents/BillSave.h"
#include "documents/QueryWindow/QueryWindow.h"
#include "sales/PaperEntry/PaperKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

struct TSysParaRecord;

// What the query windows over quotations, contracts and reservation slips
// share, built from values: the kind tells the table, the number column and
// the words.
namespace paperqry {

// What the focused paper's state allows.
struct PaperCommands {
    bool modify = false;
    bool remove = false;
    bool handBack = false;
    bool browse = false;

    bool operator==(const PaperCommands&) const = default;
};

// The lines of one paper: the line statement with its number and unit.
QString BuildPaperLinesSql(const QString& lineBaseSql, const salesdoc::PaperKind& kind, const QString& number,
                           const QString& unit);
// The header list's order, after its conditions: by date, then number (the
// grid's own sort still applies on top).
QString PaperHeaderOrder(const salesdoc::PaperKind& kind);
// What the prints get: every line of the kind's view.
QString PaperPrintBaseSql(const salesdoc::PaperKind& kind);

// The outbound rows of the unit that name the paper.
QString BuildPaperUseCountSql(const salesdoc::PaperKind& kind, const QString& number, const QString& unit);
// "此报价单已被出库表使用，不能删除！" and the contract's and the slip's.
QString PaperUsedText(const salesdoc::PaperKind& kind);
// Every row of the paper in its unit, but only while no outbound row of the
// unit names it: a bill saved from the paper since the window counted keeps
// the paper whole.
QString BuildPaperDeleteSql(const salesdoc::PaperKind& kind, const QString& number, const QString& unit);
// The delete under the unit's lock, which the outbound save also takes; the
// check after it refuses with the kind's warning when a bill names the
// paper, so nothing is kept and the warning shows after the rollback. The
// check reads through the runner when given, else the shared connection.
TDBVar::BillSaveRequest BuildPaperDeleteRequest(const salesdoc::PaperKind& kind, const QString& number,
                                                const QString& unit,
                                                TDBVar::BillSaveRunner* runner = nullptr);

// The caption of a line field in the three kinds' line grids: the goods,
// origin and discount words and the wholesale switch decide some.
QString PaperLineCaption(const QString& field, const TSysParaRecord& para);
// The line grid's fields in order with their captions.
QList<std::pair<QString, QString>> PaperLineLabels(const QStringList& fields, const TSysParaRecord& para);

// One kind's query: what its window is built from.
struct PaperQueryStatements {
    salesdoc::Kind kind = salesdoc::Kind::Quotation;
    QString (*baseSql)() = nullptr;
    QString (*lineBaseSql)() = nullptr;
    // The header fields in grid order, with their labels, their kinds for
    // the condition panel and whether they are shown as designed.
    QList<QueryField> (*fields)() = nullptr;
    // The line grid's fields in order with their captions.
    QList<std::pair<QString, QString>> (*lineLabels)(const TSysParaRecord& para) = nullptr;
    // The guard table: the state word (trimmed inside) and whether the
    // operator is "ADMIN".
    PaperCommands (*commandsByState)(const QString& stateWord, bool admin) = nullptr;
    QString stateField;  // "Price_State"
    QString numberField; // "Price_No"
    QString dateColumn;  // "Price_Date"
    QString dateCaption; // "报价日期 从"

    // " order by Price_Date,Price_No": what the search ends with.
    QString headerOrder() const { return PaperHeaderOrder(salesdoc::KindOf(kind)); }
};

} // namespace paperqry
