/*
 * Reads one salesperson's commission ledger and writes it back. PrizeLinesSql joins outbound lines
 * to their collections and to any ledger rows already saved. PrizeLinesFromRows turns the result
 * into PrizeLine values, taking the base, percent and fixed amount from the settings. For unpaid
 * lines it recalculates the award and forfeit. On save, PrizeSaveStatements inserts the new lines
 * and updates the saved ones. BuildPrizeSaveRequest adds a check that refuses the save when the
 * ledger holds more rows for a line than this save accounts for.
 */
#include "finance/SalePrize/SalePrizeSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

#include <QHash>

#include <memory>

namespace finance {

namespace {

QString prizeQuoted(const QString& value) {
    return db::quote(value);
}

// Both sides of each quantity and price comparison are cast to the same numeric(18,4), so a stored
// 2.5 and 2.5000 compare equal whatever the column types are.
QString prizeExact(const QString& expression) {
    return "cast(" + expression + " as numeric(18,4))";
}

// A ledger row `r` belongs to the outbound line `a`: the collection date is
// matched by the caller.
QString ledgerRowOfLine(const QString& r, const QString& a = QStringLiteral("a")) {
    return r + ".ComUnit_ID=" + a + ".ComUnit_ID and " + r + ".C_Seller=" + a + ".Co_Seller and " + r +
           ".Material_ID=" + a + ".Material_ID and " + r + ".PerOut_Date=" + a + ".PerOut_Date and " + r +
           ".Client_ID=" + a + ".Client_ID2 and " + prizeExact(r + ".PerOut_Num") + "=" +
           prizeExact(a + ".PerOut_Num") + " and " + prizeExact(r + ".Out_UnitPrice") + "=" +
           prizeExact(a + ".Out_UnitPrice");
}

// Keeps the first ten characters, the date part. The stored dates 1900-01-01 and 1899-12-30 read
// as blank, so an unset date shows as empty rather than as a real date.
QString prizeDateText(const QString& value) {
    const QString text = value.trimmed().left(10);
    return text == QLatin1String("1900-01-01") || text == QLatin1String("1899-12-30") ? QString() : text;
}

// A blank number stays blank instead of becoming zero. Anything else is rewritten in Money's SQL
// form, so later comparisons and keys see one spelling.
QString prizeNumberText(const QString& value) {
    return value.trimmed().isEmpty() ? QString() : TMVars::Money::fromText(value).toSqlText();
}

} // namespace

// Column order here fixes the indexes PrizeLinesFromRows reads: 0 ListNo, 9 quantity, 10 price, 11
// cost, 12–13 award/forfeit, 18 payout date, 22–26 the goods' and ledger's percent and fixed
// values.
QString PrizeLinesSql(const PrizeQuery& query) {
    const QString empty = prizeQuoted(TSQLLang.EmptyDate);
    QString filter;
    // Unpaid takes ledger rows with an empty or NULL payout date, and lines never saved, whose r
    // columns are NULL. Paid needs a real date, so by SQL's NULL comparison it also drops lines
    // never saved.
    if (query.paid == PrizePaidFilter::Unpaid)
        filter += " and (r.Give_Date=" + empty + " or r.Give_Date is NULL) ";
    else if (query.paid == PrizePaidFilter::Paid)
        filter += " and r.Give_Date<>" + empty + " ";
    // Month 0 or below leaves the whole year; the month is matched on the collection date, not the
    // sale date.
    if (query.month > 0)
        filter += " and " + TDBVar::BuildDatePartExpr("mm", "ss.sGet_Date") + "=" +
                  prizeQuoted(QString::number(query.month)) + " ";
    // noneZero keeps only goods whose own commission percent is above zero.
    if (query.noneZero)
        filter += " and  b.mFix_Per>0 ";
    return "select distinct r.ListNo,a.PerOut_Date,ss.sGet_Date,a.Client_ID2,a.Client_Name,a.Material_ID,"
           "b.Material_Name,e.MaterialUnit_Name,b.Material_Pattern," +
           prizeExact("a.PerOut_Num") + " as PerOut_Num," + prizeExact("a.Out_UnitPrice") +
           " as Out_UnitPrice," + prizeExact("b.Cost_Price*a.PerOut_Num") + " as Cost_Amt," +
           prizeExact("r.Award_Amt") + " as Award_Amt," + prizeExact("r.Forfeit_Amt") + " as Forfeit_Amt," +
           prizeExact("r.Back_Amt") +
           " as Back_Amt,r.Seller_Sign,r.Leader_Sign,r.IsFixAmt,case r.Give_Date when " + empty +
           " then null else r.Give_Date end Give_Date," + prizeExact("r.DeDuct_Amt") + " as DeDuct_Amt," +
           prizeExact("r.Deposit_Amt") + " as Deposit_Amt,r.Remark," + prizeExact("b.Mate_PrizeFix") +
           " as Mate_PrizeFix0," + prizeExact("b.SellerLow_Price") + " as SellerLow_Price," +
           prizeExact("b.mFix_Per") + " as mFix_Per," + prizeExact("r.Mate_PrizePer") + " as Mate_PrizePer," +
           prizeExact("r.Mate_PrizeFix") +
           " as Mate_PrizeFix"
           " from aOutMemo a"
           " left join aMaterial b on a.Material_ID = b.Material_ID"
           " left join cMaterialUnit e on b.Material_Unit = e.MaterialUnit_ID"
           " inner join aShouldGet ss on ss.ComUnit_ID = a.ComUnit_ID and ss.OutListNo=a.OutBase_No"
           " left join rSalePrize r on " +
           ledgerRowOfLine("r") + " and r.sGet_Date=ss.sGet_Date where " +
           TDBVar::BuildDatePartExpr("yyyy", "ss.sGet_Date") + "=" +
           prizeQuoted(QString::number(query.year)) +
           " and a.PerOut_Num<>0 and a.Co_Seller=" + prizeQuoted(query.seller) +
           " and a.ComUnit_ID=" + prizeQuoted(query.unit) +
           // Saved lines under the collection date they were saved with; the
           // others once, under their bill's latest collection date. Both are
           // found through the bill's and the goods' indexes, line by line.
           " and (r.ListNo is not null or (ss.sGet_Date=(select max(s2.sGet_Date) from aShouldGet s2 where "
           "s2.ComUnit_ID=a.ComUnit_ID and s2.OutListNo=a.OutBase_No) and not exists (select 1 from "
           "rSalePrize r2 "
           "inner join aShouldGet s3 on s3.ComUnit_ID=r2.ComUnit_ID and s3.sGet_Date=r2.sGet_Date where " +
           ledgerRowOfLine("r2") + " and s3.OutListNo=a.OutBase_No))) " + filter +
           " order by ss.sGet_Date,a.PerOut_Date ";
}

// Builds one PrizeLine per row, by fixed column index. Unpaid lines get a freshly calculated award
// and forfeit; paid lines keep what the ledger stored.
QList<PrizeLine> PrizeLinesFromRows(const QList<QStringList>& rows, const PrizeSettings& settings,
                                    const QString& workDate) {
    QList<PrizeLine> lines;
    lines.reserve(rows.size());
    for (const QStringList& row : rows) {
        const auto v = [&row](int i) { return row.value(i).trimmed(); };
        const auto money = [&row](int i) { return Money::fromText(row.value(i)); };
        PrizeLine l;
        // A line without its ledger row reads a null number.
        const qint64 listNo = v(0).toLongLong();
        l.listNo = listNo > 0 ? QString::number(listNo) : QString();
        // Sale date and collection date go through prizeDateText, so the placeholder dates become
        // blank here too.
        l.saleDate = prizeDateText(v(1));
        l.getDate = prizeDateText(v(2));
        l.clientId = v(3);
        l.clientName = v(4);
        l.goodsId = v(5);
        l.goodsName = v(6);
        l.unitName = v(7);
        l.pattern = v(8);
        l.quantity = prizeNumberText(v(9));
        l.price = prizeNumberText(v(10));
        // Sales is always quantity times price, recomputed rather than read, e.g. 3 × 12.50 =
        // 37.50.
        l.sales = Money::product(l.quantity, l.price);
        l.isFix = v(17);
        l.giveDate = prizeDateText(v(18));
        l.commission = money(19);
        l.backAmt = money(14);
        l.sellerSign = v(15);
        l.leaderSign = v(16);
        l.depositAmt = money(20);
        l.remark = v(21);
        // The percent comes from the goods' own percent when prizeFromDic is set, otherwise from
        // the one global percent in the settings.
        l.percent = settings.prizeFromDic ? prizeNumberText(v(24)) : settings.percentPrize;
        // With sellerLowPrice, the base is the goods' lowest seller price and the fixed amount is
        // the margin above it. For example, price 12 with a low price of 10 gives base 10 and
        // fixed 2. Otherwise the base is the cost amount and fixed is the goods' fixed commission.
        if (settings.sellerLowPrice) {
            l.base = money(23);
            l.fixed = money(10) - money(23);
        } else {
            l.base = money(11);
            l.fixed = money(22);
        }
        // A paid line overwrites award, forfeit, percent and fixed with the ledger's stored
        // values, so later changes to the goods or settings never alter a commission already paid
        // out.
        if (l.paid()) {
            l.award = money(12);
            l.forfeit = money(13);
            l.percent = prizeNumberText(v(25));
            l.fixed = money(26);
        } else {
            // The award or forfeit depends on how long passed between sale and collection,
            // measured against the base and the sales.
            const AwardForfeit af = CalcAwardForfeit(settings, l.saleDate, l.getDate, l.base, l.sales);
            l.award = af.award;
            l.forfeit = af.forfeit;
            // In every style but One, an unpaid line is proposed for payout on the working date.
            if (settings.style != PrizeStyle::One)
                l.giveDate = workDate;
        }
        lines << l;
    }
    return lines;
}

std::optional<QList<PrizeLine>> LoadPrizeLines(const PrizeQuery& query, const PrizeSettings& settings,
                                               const QString& workDate, const SettlementReader& reader,
                                               QString* error) {
    // An empty reader falls back to the live connection. A failed read returns nullopt, and the
    // reader reports through error.
    const SettlementReader read = reader ? reader : ConnectionReader();
    const auto rows = read(PrizeLinesSql(query), error);
    if (!rows)
        return std::nullopt;
    return PrizeLinesFromRows(*rows, settings, workDate);
}

namespace {

QString prizeAmount(Money value) {
    return prizeQuoted(value.toSqlText());
}

QString prizeNumber(const QString& text) {
    return prizeQuoted(Money::fromText(text).toSqlText());
}

QString prizeDateValue(const QString& text) {
    return prizeQuoted(TMVars::DateTextOrEmptyDate(text.trimmed()));
}

// The stored values in the ledger's column order from C_Seller on.
QStringList prizeRowValues(const PrizeSave& save, const PrizeLine& l) {
    return {prizeQuoted(save.seller),
            prizeDateValue(l.saleDate),
            prizeDateValue(l.getDate),
            prizeQuoted(l.clientId),
            prizeQuoted(l.goodsId),
            prizeNumber(l.quantity),
            prizeNumber(l.price),
            prizeAmount(l.tax),
            prizeAmount(l.base),
            prizeAmount(l.commission),
            prizeAmount(l.award.value_or(Money())),
            prizeAmount(l.forfeit.value_or(Money())),
            prizeAmount(l.net),
            prizeAmount(l.backAmt),
            prizeAmount(l.cash),
            prizeQuoted(l.sellerSign),
            prizeQuoted(l.leaderSign),
            prizeDateValue(l.giveDate),
            prizeAmount(l.depositAmt),
            prizeQuoted(l.remark),
            prizeQuoted(save.operatorName),
            prizeDateValue(save.inputDate),
            prizeQuoted(l.isFix.trimmed().toUpper()),
            prizeNumber(l.percent),
            prizeAmount(l.fixed)};
}

const QStringList prizeColumns = {
    "C_Seller",    "PerOut_Date",   "sGet_Date", "Client_ID",     "Material_ID",
    "PerOut_Num",  "Out_UnitPrice", "Tax_Amt",   "Cost_Amt",      "DeDuct_Amt",
    "Award_Amt",   "Forfeit_Amt",   "Real_Amt",  "Back_Amt",      "Pay_Amt",
    "Seller_Sign", "Leader_Sign",   "Give_Date", "Deposit_Amt",   "Remark",
    "Input_Man",   "Input_Date",    "IsFixAmt",  "Mate_PrizePer", "Mate_PrizeFix"};

// Sets every ledger column except the entry operator and date, and finds the row by its ListNo
// within the unit. A ListNo that is not a number becomes 0.
QString prizeUpdateSql(const PrizeSave& save, const PrizeLine& l) {
    const QStringList values = prizeRowValues(save, l);
    QStringList sets;
    for (int i = 0; i < prizeColumns.size(); ++i) {
        // The row keeps who entered it and when.
        if (prizeColumns[i] == QLatin1String("Input_Man") || prizeColumns[i] == QLatin1String("Input_Date"))
            continue;
        sets << prizeColumns[i] + "=" + values[i];
    }
    return " update rSalePrize set " + sets.join(",") +
           " where ListNo =" + QString::number(l.listNo.toLongLong()) +
           " and ComUnit_ID=" + prizeQuoted(save.unit) + " " + TSQLLang.StmtSeparator;
}

// On Firebird, a stored procedure takes the unit and the values. Elsewhere, ListNo is the unit's
// largest plus one, or 1 for the unit's first row. This relies on the @List_No declaration that
// PrizeSaveStatements puts first.
QString prizeInsertSql(const PrizeSave& save, const PrizeLine& l) {
    const QString values = prizeRowValues(save, l).join(",");
    if (IsFirebird())
        return " EXECUTE PROCEDURE P_RSALEPRIZE('A', " + prizeQuoted(save.unit) + ", 0, " + values + ");";
    return " select @List_No=max(ListNo)+1 from rSalePrize where ComUnit_ID=" + prizeQuoted(save.unit) +
           "  if (@List_No is NULL) select @List_No=1  insert into rSalePrize(ComUnit_ID,ListNo," +
           prizeColumns.join(",") + ")  values(" + prizeQuoted(save.unit) + ",@List_No," + values + ")";
}

// A line's identity in the ledger, as PrizeRowCountsSql reads it back.
QString prizeLineKey(const QString& goods, const QString& client, const QString& saleDate,
                     const QString& getDate, const QString& quantity, const QString& price) {
    // Fields are joined with the 0x1f separator so no field's text can blur into the next.
    // Quantity and price compare as Money units, so "2" and "2.0000" give the same key.
    return QStringList{goods.trimmed(),
                       client.trimmed(),
                       saleDate.trimmed().left(10),
                       getDate.trimmed().left(10),
                       QString::number(Money::fromText(quantity).units()),
                       QString::number(Money::fromText(price).units())}
        .join(QChar(0x1f));
}

QString prizeLineKey(const PrizeLine& l) {
    return prizeLineKey(l.goodsId, l.clientId, l.saleDate, l.getDate, l.quantity, l.price);
}

struct PrizeCheckPlan {
    // The rows the grid holds for each line given a new row.
    QHash<QString, int> expected;
};

} // namespace

// Lines that are not counted are left out. A line without a ListNo is new and inserted; the rest
// are updated. All inserts come before all updates.
QStringList PrizeSaveStatements(const PrizeSave& save) {
    QStringList inserts, updates;
    for (const PrizeLine& l : save.lines) {
        if (!l.counted())
            continue;
        if (l.listNo.trimmed().isEmpty())
            inserts << prizeInsertSql(save, l);
        else
            updates << prizeUpdateSql(save, l);
    }
    // The T-SQL variable is declared once, ahead of every insert, and only when there is an insert
    // to use it.
    if (!IsFirebird() && !inserts.isEmpty())
        inserts.prepend(QStringLiteral(" declare @List_No int "));
    return inserts + updates;
}

// Counts the ledger rows of this seller and unit per line identity. The column order matches
// prizeLineKey's arguments, and the count comes last at index 6.
QString PrizeRowCountsSql(const PrizeSave& save) {
    return "select Material_ID,Client_ID,PerOut_Date,sGet_Date," + prizeExact("PerOut_Num") + "," +
           prizeExact("Out_UnitPrice") +
           ",count(*) from rSalePrize where ComUnit_ID=" + prizeQuoted(save.unit) +
           " and C_Seller=" + prizeQuoted(save.seller) +
           " group by Material_ID,Client_ID,PerOut_Date,sGet_Date," + prizeExact("PerOut_Num") + "," +
           prizeExact("Out_UnitPrice");
}

// The save is copied into a shared pointer, so the statement and check callbacks still hold it
// after the caller's PrizeSave is gone.
TDBVar::BillSaveRequest BuildPrizeSaveRequest(const PrizeSave& save, const SettlementReader& reader) {
    auto kept = std::make_shared<PrizeSave>(save);
    auto plan = std::make_shared<PrizeCheckPlan>();
    QSet<QString> inserted;
    for (const PrizeLine& l : save.lines) {
        if (l.counted() && l.listNo.trimmed().isEmpty())
            inserted.insert(prizeLineKey(l));
    }
    // The expected count for a key holds every counted line of this save that bears it, the saved
    // ones included. So two new lines with the same goods, client, dates, quantity and price
    // expect 2.
    for (const PrizeLine& l : save.lines) {
        if (l.counted() && inserted.contains(prizeLineKey(l)))
            ++plan->expected[prizeLineKey(l)];
    }
    TDBVar::BillSaveRequest request;
    request.unitId = save.unit;
    request.statements = [kept](const QString&) { return PrizeSaveStatements(*kept); };
    // With nothing to insert, no duplicate can arise and the request carries no check.
    if (inserted.isEmpty())
        return request;
    const SettlementReader read = reader ? reader : ConnectionReader();
    // A failed count read refuses the save as an error box.
    request.check = [kept, plan, read](const QString&) {
        QString error;
        const auto rows = read(PrizeRowCountsSql(*kept), &error);
        if (!rows)
            return TDBVar::BillSaveRefusal(error, ui::BoxKind::Error);
        for (const QStringList& row : *rows) {
            const auto it = plan->expected.constFind(prizeLineKey(row.value(0), row.value(1), row.value(2),
                                                                  row.value(3), row.value(4), row.value(5)));
            // More ledger rows than expected for a new line's key, for example 3 against an
            // expected 2, means the same line was saved elsewhere, and the save is refused. Keys
            // outside the plan are ignored.
            if (it != plan->expected.constEnd() && row.value(6).trimmed().toInt() > *it)
                return TDBVar::BillSaveRefusal(PrizeSavedElsewhereText);
        }
        return TDBVar::BillSaveRefusal{};
    };
    return request;
}

// Uses the default reader, the live connection. Any refusal reason is passed back through refusal.
bool SavePrizeLines(const PrizeSave& save, TDBVar::BillSaveRefusal* refusal) {
    return TDBVar::SaveBill(BuildPrizeSaveRequest(save), refusal);
}

} // namespace finance
