/*
 * Fills the finance tables with a random but repeatable ledger, and recomputes the reminder
 * figures one partner at a time to compare against. Seeder::run calls its steps in a fixed order:
 * advances() only adds up advance amounts in memory, the bill steps draw on them through
 * useAdvance, and writeAdvances stores each advance with what was used of it last. Every insert
 * goes through put, which does nothing once an error is recorded, so the first failing statement
 * is the one reported. SeedLedger wraps the whole run in one transaction. ReminderByLoop lists a
 * unit's partners and then runs three sum statements per partner, adding the results in cents.
 */
#include "support/SeededLedger.h"

#include <QDate>
#include <QMap>
#include <QPair>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

#include <memory>

namespace {

// One prepared insert, run once per row.
class Insert {
  public:
    // The statement is prepared once here; if that fails, prepared_ stays false and every later
    // row() call reports the statement with the driver's message.
    Insert(const QSqlDatabase& connection, const QString& sql) : query_(connection), sql_(sql) {
        prepared_ = query_.prepare(sql);
    }
    // Values are bound by position, so the list must follow the order of the placeholders; on
    // failure, error receives the statement text followed by the database's message.
    bool row(const QVariantList& values, QString& error) {
        if (prepared_) {
            for (int i = 0; i < values.size(); ++i)
                query_.bindValue(i, values[i]);
            if (query_.exec())
                return true;
        }
        error = sql_ + "\n" + query_.lastError().text();
        return false;
    }

  private:
    QSqlQuery query_;
    QString sql_;
    bool prepared_ = false;
};

// Cents are turned into a decimal text with two places, e.g. 123456 becomes "1234.56".
QString amount(qint64 cents) {
    return QString::number(double(cents) / 100.0, 'f', 2);
}

// An advance's total and the part of it that bills have taken, both in cents; useAdvance never
// lets used go past amount.
struct Advance {
    qint64 amount = 0;
    qint64 used = 0;
};

class Seeder {
  public:
    // Every random draw goes through one generator seeded from size.seed, so the same size and
    // seed always write the same rows.
    Seeder(const QSqlDatabase& c, const LedgerSize& s) : size(s), random(s.seed), connection(c) {}

    // The order is needed: advances must exist before the bills draw on them, and writeAdvances
    // must run last so each used amount is complete.
    QString run() {
        units();
        partners();
        advances();
        outBills();
        inBills();
        otherMoney();
        writeAdvances();
        return error;
    }

  private:
    QString unit(int u) const { return "U" + QString::number(u); }
    // Gives a value from 1 to below, never zero; e.g. cents(500000) gives at most 5000.00.
    qint64 cents(qint64 below) { return qint64(random.bounded(quint64(below))) + 1; }
    bool chance(int percent) { return int(random.bounded(100)) < percent; }
    // 2024 is a leap year, so the 366 possible offsets cover every day of it.
    QString date() { return QDate(2024, 1, 1).addDays(random.bounded(366)).toString("yyyy-MM-dd"); }

    // Once error is set, no further insert runs, which keeps the first failure message from being
    // overwritten.
    bool put(Insert& insert, const QVariantList& values) {
        return error.isEmpty() && insert.row(values, error);
    }

    void units() {
        Insert in(connection, "insert into cComUnit (ComUnit_ID, ComUnit_Name) values (?, ?)");
        for (int u = 1; u <= size.units; ++u)
            put(in, {unit(u), "单位" + QString::number(u)});
    }
    void partners() {
        Insert client(connection, "insert into aClient (ComUnit_ID, Client_ID, Client_Name, C_Seller) values "
                                  "(?, ?, ?, ?)");
        Insert supplier(connection, "insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) "
                                    "values (?, ?, ?)");
        // Every unit gets the same client and supplier codes; suppliers 1 to 5 take the names of
        // clients 1 to 5, so lookups by name can match across the two sides.
        for (int u = 1; u <= size.units; ++u) {
            for (int n = 1; n <= size.clients; ++n)
                put(client,
                    {unit(u), LedgerClientId(n), LedgerClientName(n), "业务" + QString::number(n % 3)});
            for (int n = 1; n <= size.suppliers; ++n)
                put(supplier, {unit(u), LedgerSupplierId(n),
                               n <= 5 ? LedgerClientName(n) : "供应商" + QString::number(n)});
        }
    }
    // Advances taken before the bills; what the bills use of them is
    // written with them at the end.
    void advances() {
        // One sixth of otherRows goes to advances, e.g. 100 draws out of 600, and the rest goes to
        // otherMoney. A partner drawn more than once gets one advance holding the sum of its
        // draws.
        for (int i = 0; i < size.otherRows / 6; ++i) {
            const bool client = chance(60);
            const auto key = qMakePair(unit(int(random.bounded(size.units)) + 1),
                                       client ? LedgerClientId(pick(size.clients))
                                              : LedgerSupplierId(pick(size.suppliers)));
            (client ? clientAdvances : supplierAdvances)[key].amount += cents(300000);
        }
    }
    int pick(int count) { return int(random.bounded(count)) + 1; }

    // Takes up to `wanted` of the partner's advance.
    qint64 useAdvance(QMap<QPair<QString, QString>, Advance>& advances, const QPair<QString, QString>& key,
                      qint64 wanted) {
        // A partner with no advance in that unit supplies nothing.
        auto it = advances.find(key);
        if (it == advances.end())
            return 0;
        // Only the unused remainder can be taken; e.g. with amount 1000, used 700 and wanted 500,
        // taken is 300.
        const qint64 taken = qMin(wanted, it->amount - it->used);
        it->used += taken;
        return taken;
    }

    void outBills() {
        Insert row(
            connection,
            "insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
            "Client_Name, OShould_Amt, OReal_Amt, AmtMode_ID, Input_Man, Co_Seller) values (?, ?, ?, ?, "
            "?, ?, ?, ?, ?, ?, 'op', '业务')");
        // Each bill writes two aOutMemo rows under one OutBase_No, and only RowNo 1 carries
        // amounts, which is the row ReminderByLoop sums. Order_IDs 2k and 2k+1 keep the two rows'
        // ids distinct.
        for (int b = 1; b <= size.outBills; ++b) {
            const QString u = unit(int(random.bounded(size.units)) + 1);
            const int n = pick(size.clients);
            const QString client = LedgerClientId(n);
            const QString no = "XS" + QString::number(b).rightJustified(6, '0');
            const QString day = date();
            const qint64 due = cents(500000);
            // kind picks nothing received, all of it, or a random part from 1 to due; AmtMode_ID 5
            // marks a bill with nothing received.
            const int kind = int(random.bounded(3));
            const qint64 received = kind == 0 ? 0 : kind == 1 ? due : cents(due);
            // 30% of bills draw part of the receipt from the client's advance in the same unit.
            // The receivable rows then split into a cash receipt and an advance receipt marked
            // "Y", and these two always add up to received.
            const qint64 fromAdvance = chance(30) ? useAdvance(clientAdvances, {u, client}, received) : 0;
            ++orderId;
            put(row, {u, orderId * 2, no, 1, day, client, LedgerClientName(n), amount(due), amount(received),
                      received == 0 ? 5 : 0});
            put(row, {u, orderId * 2 + 1, no, 2, day, client, LedgerClientName(n), 0, 0, 0});
            // A kind 1 row holds the bill's due amount, and the receipts follow it as separate
            // rows with the same bill number.
            clientRow(u, client, 1, due, 0, 0, no, QString(), day);
            if (received > fromAdvance)
                clientRow(u, client, 1, 0, received - fromAdvance, 0, no, QString(), day);
            if (fromAdvance > 0)
                clientRow(u, client, 1, 0, fromAdvance, 0, no, "Y", day);
        }
    }

    void inBills() {
        Insert row(connection,
                   "insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, "
                   "In_Date, Supplier_Com, Should_Amt, Real_Amt, AmtMode_ID, Input_Man, In_Num, "
                   "Out_Num, Back_Num) values (?, ?, ?, 1, 'G1', ?, ?, ?, ?, ?, 'op', 1, 0, 0)");
        // List_No is the bill counter and aOrder_ID is always 1, which is the value the supplier
        // reminder filters on.
        for (int b = 1; b <= size.inBills; ++b) {
            const QString u = unit(int(random.bounded(size.units)) + 1);
            const QString supplier = LedgerSupplierId(pick(size.suppliers));
            const QString no = "RK" + QString::number(b).rightJustified(6, '0');
            const QString day = date();
            const qint64 due = cents(800000);
            const int kind = int(random.bounded(3));
            const qint64 paid = kind == 0 ? 0 : kind == 1 ? due : cents(due);
            const qint64 fromAdvance = chance(30) ? useAdvance(supplierAdvances, {u, supplier}, paid) : 0;
            put(row, {u, b, no, day, supplier, amount(due), amount(paid), paid == 0 ? 5 : 0});
            supplierRow(u, supplier, 1, due, 0, 0, no, QString(), day);
            if (paid > fromAdvance)
                supplierRow(u, supplier, 1, 0, paid - fromAdvance, 0, no, QString(), day);
            if (fromAdvance > 0)
                supplierRow(u, supplier, 1, 0, fromAdvance, 0, no, "Y", day);
        }
    }

    // Openings, the income window's receivables and receipts, borrowed
    // money, other expenses and money lent, outside any bill.
    void otherMoney() {
        // The other five sixths of otherRows, e.g. 500 out of 600.
        for (int i = 0; i < size.otherRows - size.otherRows / 6; ++i) {
            const QString u = unit(int(random.bounded(size.units)) + 1);
            const QString client = LedgerClientId(pick(size.clients));
            // Loans by name go to the suppliers that bear clients' names.
            const QString supplier = LedgerSupplierId(pick(size.suppliers));
            const QString day = date();
            // Each row takes one of eight cases. The default branch covers draws 6 and 7, so
            // supplier kind 4 rows come up about twice as often as each of the other cases.
            switch (random.bounded(8)) {
            case 0:
                clientRow(u, client, 0, cents(400000), 0, 0, "-1", QString(), day);
                break;
            case 1: {
                const qint64 due = cents(200000);
                clientRow(u, client, 5, due, chance(50) ? cents(due) : 0, 0, "-1", QString(), day);
                break;
            }
            case 2:
                clientRow(u, client, 3, 0, cents(100000), 0, "-1", QString(), day);
                break;
            case 3:
                // Kind 2 client rows use only the first six client codes; the supplier reminder
                // reads them through the client's name.
                clientRow(u, LedgerClientId(pick(6)), 2, 0, cents(300000), 0, "-1", QString(), day);
                break;
            case 4:
                supplierRow(u, supplier, 0, cents(400000), 0, 0, "-1", QString(), day);
                break;
            case 5: {
                const qint64 due = cents(150000);
                supplierRow(u, supplier, 3, due, chance(50) ? due : 0, 0, "-1", QString(), day);
                break;
            }
            default:
                // Kind 4 supplier rows use only the first eight supplier codes; the client
                // reminder reads them through the supplier's name.
                supplierRow(u, LedgerSupplierId(pick(8)), 4, 0, cents(300000), 0, "-1", QString(), day);
                break;
            }
        }
    }

    // Advances are written with bill "-1" and mark "N", dated 2024-01-01, with the used part in
    // the set-off column. The reminder's received-less-set-off therefore counts only the unused
    // part; e.g. an advance of 1000.00 with 300.00 used adds 700.00.
    void writeAdvances() {
        for (auto it = clientAdvances.cbegin(); it != clientAdvances.cend(); ++it)
            clientRow(it.key().first, it.key().second, 4, 0, it->amount, it->used, "-1", "N", "2024-01-01");
        for (auto it = supplierAdvances.cbegin(); it != supplierAdvances.cend(); ++it)
            supplierRow(it.key().first, it.key().second, 5, 0, it->amount, it->used, "-1", "N", "2024-01-01");
    }

    void clientRow(const QString& u, const QString& client, int kind, qint64 due, qint64 received,
                   qint64 setOff, const QString& bill, const QString& mark, const QString& day) {
        // The insert is created the first time a row is written, so one prepared statement serves
        // every step that writes receivable rows.
        if (!shouldGet)
            shouldGet = std::make_unique<Insert>(
                connection,
                "insert into aShouldGet (ComUnit_ID, GetOrder_ID, Get_ComName, sGet_Date, sGet_Amt, "
                "EarnType_ID, sReal_Amt, OutListNo, Rid_Amt, RidMark, Input_Man, ComeNo) values "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'op', 0)");
        // Row ids are counted per unit starting at 1, which keeps each unit and id pair unique.
        put(*shouldGet,
            {u, ++getOrder[u], client, day, amount(due), kind, amount(received), bill, amount(setOff), mark});
    }
    void supplierRow(const QString& u, const QString& supplier, int kind, qint64 due, qint64 paid,
                     qint64 setOff, const QString& bill, const QString& mark, const QString& day) {
        if (!supplierPay)
            supplierPay = std::make_unique<Insert>(
                connection,
                "insert into aSupplierPay (ComUnit_ID, ListNo, Supplier_Com, sPay_Date, sPay_Amt, "
                "PayType_ID, pReal_Amt, InListNo, Rid_Amt2, RidMark2, Input_Man, GoNo) values "
                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'op', 0)");
        put(*supplierPay,
            {u, ++payList[u], supplier, day, amount(due), kind, amount(paid), bill, amount(setOff), mark});
    }

    const LedgerSize size;
    QRandomGenerator random;
    QSqlDatabase connection;
    QString error;
    // A running counter across all outbound bills; it makes the Order_IDs distinct.
    int orderId = 0;
    // The next row id for each unit, one map per table.
    QMap<QString, int> getOrder, payList;
    QMap<QPair<QString, QString>, Advance> clientAdvances, supplierAdvances;
    // Created lazily by clientRow and supplierRow.
    std::unique_ptr<Insert> shouldGet, supplierPay;
};

} // namespace

QString LedgerClientId(int n) {
    return "C" + QString::number(n).rightJustified(4, '0');
}

QString LedgerSupplierId(int n) {
    return "S" + QString::number(n).rightJustified(4, '0');
}

QString LedgerClientName(int n) {
    return "客户" + QString::number(n).rightJustified(4, '0');
}

QString SeedLedger(const QSqlDatabase& connection, const LedgerSize& size) {
    // A copy of the handle that refers to the same connection; the copy is needed because
    // transaction and commit are not const.
    QSqlDatabase c = connection;
    if (!c.transaction())
        return c.lastError().text();
    QString error = Seeder(c, size).run();
    if (error.isEmpty() && !c.commit())
        error = c.lastError().text();
    // Rolls back on any failure, whether it came from the seeding or from the commit.
    if (!error.isEmpty())
        c.rollback();
    return error;
}

namespace {

// The first row's values of a statement, as doubles (empty sums as 0).
QList<double> sums(const QSqlDatabase& connection, const QString& sql, bool& ok) {
    // ok is only ever set to false here, never back to true, so a caller can chain several calls
    // and check once. Null sums from empty sets read as 0.
    QSqlQuery query(connection);
    QList<double> values;
    if (!query.exec(sql) || !query.next()) {
        ok = false;
        return values;
    }
    for (int i = 0; i < query.record().count(); ++i)
        values << query.value(i).toDouble();
    return values;
}

// Rounds each figure to whole cents before adding, so double noise such as 0.1 + 0.2 does not leak
// into the totals.
qint64 toCents(double value) {
    return qRound64(value * 100.0);
}

} // namespace

std::map<QString, PartnerSums> ReminderByLoop(const QSqlDatabase& connection, bool client,
                                              const QString& unit, const QString& date, bool writeScratch,
                                              int most) {
    // The unit, codes and names are placed into the SQL as quoted literals, not bound values.
    const QString u = "'" + unit + "'";
    bool ok = true;
    QSqlQuery exec(connection);
    // Empties the scratch table and seeds it with one zero row per partner of the unit.
    if (writeScratch) {
        ok = exec.exec(client ? "delete from r_ShouldGet" : "delete from r_SupplierPay") &&
             exec.exec(client
                           ? "insert into r_ShouldGet(Get_ComName,sShouldGet_Amt,sGet_Amt,sSurplusGet_Amt,"
                             "Get_ComID) select Client_Name,0,0,0,Client_ID from aClient where ComUnit_ID=" +
                                 u
                           : "insert into r_SupplierPay(Supplier_Com,sShouldPay_Amt,sPay_Amt,sSurplus_Amt,"
                             "SupplierCom_ID) select SupplierCom_Name,0,0,0,SupplierCom_ID from cSupplierCom "
                             "where ComUnit_ID=" +
                                 u);
    }
    QList<QPair<QString, QString>> partners;
    {
        QSqlQuery list(connection);
        ok = ok &&
             list.exec(
                 client ? "select Client_ID, Client_Name from aClient where ComUnit_ID=" + u + " order by 1"
                        : "select SupplierCom_ID, SupplierCom_Name from cSupplierCom where ComUnit_ID=" + u +
                              " order by 1");
        // Partners are read in code order, and the loop stops after `most` of them when most is
        // above zero.
        while (ok && list.next() && (most <= 0 || partners.size() < most))
            partners << qMakePair(list.value(0).toString(), list.value(1).toString());
    }
    std::map<QString, PartnerSums> result;
    for (const auto& [code, name] : partners) {
        if (!ok)
            break;
        const QString c = "'" + code + "'";
        const QString n = "'" + name + "'";
        QList<double> bills, other, loan;
        if (client) {
            // Client bills count only up to the given date, while other money has no date limit.
            // The loan figure sums kind 4 payments to the supplier that bears the client's name.
            bills =
                sums(connection,
                     "select sum(a.OShould_Amt),sum(a.OReal_Amt) from aOutMemo a where a.ComUnit_ID=" + u +
                         " and a.Client_ID2=" + c + " and a.PerOut_Date<='" + date + "' and a.RowNo=1 ",
                     ok);
            other = sums(connection,
                         "select sum(a.sGet_Amt),sum(a.sReal_Amt-a.Rid_Amt) from aShouldGet a where "
                         "a.OutListNo='-1' and a.ComUnit_ID=" +
                             u + " and a.Get_ComName=" + c + " ",
                         ok);
            loan = sums(
                connection,
                "select sum(a.pReal_Amt) from aSupplierPay a left join cSupplierCom b on "
                "a.Supplier_Com=b.SupplierCom_ID and a.ComUnit_ID=b.ComUnit_ID  where a.PayType_ID=4 and "
                "a.InListNo='-1' and a.ComUnit_ID=" +
                    u + " and b.SupplierCom_Name=" + n + " ",
                ok);
        } else {
            bills = sums(connection,
                         "select sum(a.Should_Amt),sum(a.Real_Amt) from aAuditor a where a.ComUnit_ID=" + u +
                             " and a.Supplier_Com=" + c + " and a.In_Date<='" + date + "' and a.aOrder_ID=1 ",
                         ok);
            other = sums(connection,
                         "select sum(a.sPay_Amt),sum(a.pReal_Amt-a.Rid_Amt2) from aSupplierPay a where "
                         "InListNo='-1' and a.ComUnit_ID=" +
                             u + " and a.Supplier_Com=" + c + " ",
                         ok);
            // The supplier side mirrors this: its loan figure is the received amount of kind 2
            // client rows whose client has the supplier's name.
            loan = sums(
                connection,
                "select sum(a.sReal_Amt) from aShouldGet a left join aClient b on a.Get_ComName=b.Client_ID "
                "and a.ComUnit_ID=b.ComUnit_ID  where a.EarnType_ID=2 and a.OutListNo='-1' and "
                "a.ComUnit_ID=" +
                    u + " and b.Client_Name=" + n + " ",
                ok);
        }
        if (!ok)
            break;
        PartnerSums s;
        // A loan adds to due but not to done; e.g. bills 100.00/40.00, other 20.00/5.00 and a loan
        // of 10.00 give due 13000, done 4500 and balance 8500.
        s.due = toCents(bills[0]) + toCents(other[0]) + toCents(loan[0]);
        s.done = toCents(bills[1]) + toCents(other[1]);
        result[code] = s;
        if (writeScratch) {
            // Each figure is written back as a two-place decimal built from whole cents.
            const QString due = QString::number(double(s.due) / 100, 'f', 2);
            const QString done = QString::number(double(s.done) / 100, 'f', 2);
            const QString balance = QString::number(double(s.balance()) / 100, 'f', 2);
            ok = exec.exec(client ? " update r_ShouldGet set sShouldGet_Amt=" + due + ",sGet_Amt=" + done +
                                        ",sSurplusGet_Amt=" + balance + " where Get_ComID=" + c
                                  : " update r_SupplierPay set sShouldPay_Amt=" + due + ",sPay_Amt=" + done +
                                        ",sSurplus_Amt=" + balance + " where SupplierCom_ID=" + c);
        }
    }
    // Any failure, even after some partners succeeded, returns an empty map.
    if (!ok)
        result.clear();
    return result;
}
