#pragma once

#include "documents/BillSave.h"
#include "finance/SalePrize/PrizeRules.h"
#include "finance/Settlement/SettlementSql.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The statements of the salesperson commission ledger: the rows of one
// salesperson's period and the save of the signed-off rows as one
// TDBVar::SaveBill without a number.
//
// A sale is counted once: each outbound line is listed under the collection
// row its ledger row was saved with, or, before it is saved, under the latest
// collection row of its bill, so a bill collected in instalments (or on credit
// at the sale and later) yields its lines once, in the period of the date its
// money last came in. A ledger row belongs to a line by unit, salesperson,
// goods, client, sale date, quantity and price, and to one of the bill's
// collection dates.
namespace finance {

inline const QString PrizeSavedElsewhereText = QStringLiteral("提成数据已被其他工作站保存，请重新读取！");

enum class PrizePaidFilter { Unpaid, Paid, All };

struct PrizeQuery {
    QString unit, seller;
    int year = 0;
    int month = 0; // 0: the whole year
    PrizePaidFilter paid = PrizePaidFilter::Unpaid;
    bool noneZero = false;
};

QString PrizeLinesSql(const PrizeQuery& query);

// The rows read into grid lines: amounts exact, dates "YYYY-MM-DD", the
// database's empty date read as empty. A paid row keeps its saved award,
// penalty, percentage and fixed commission; an unpaid one takes the
// settings' percentage (or the goods' own) and gets its award and penalty
// worked out, and in styles two and three the working date as its payout
// date. Nothing is computed beyond that: ComputePrizeLines follows.
QList<PrizeLine> PrizeLinesFromRows(const QList<QStringList>& rows, const PrizeSettings& settings,
                                    const QString& workDate);

// Reads and fills; nullopt with the database's message in error on failure.
std::optional<QList<PrizeLine>> LoadPrizeLines(const PrizeQuery& query, const PrizeSettings& settings,
                                               const QString& workDate, const SettlementReader& reader = {},
                                               QString* error = nullptr);

struct PrizeSave {
    QString unit, seller, operatorName, inputDate;
    // The lines as loaded and edited; those without a collection date are
    // left out.
    QList<PrizeLine> lines;
};

// Inserts of the new rows (the SQL Server ones numbered through @List_No,
// declared once in front), then updates of the saved ones by ledger number.
QStringList PrizeSaveStatements(const PrizeSave& save);
// The ledger rows of the salesperson, counted per line they belong to.
QString PrizeRowCountsSql(const PrizeSave& save);

// The save: after its writes, under the unit's lock, a line given a new row
// that now has more rows than the grid holds for it was saved meanwhile by
// another workstation, and the save is refused with
// PrizeSavedElsewhereText. The reader must read on the save's connection.
TDBVar::BillSaveRequest BuildPrizeSaveRequest(const PrizeSave& save, const SettlementReader& reader = {});
bool SavePrizeLines(const PrizeSave& save, TDBVar::BillSaveRefusal* refusal = nullptr);

} // namespace finance
