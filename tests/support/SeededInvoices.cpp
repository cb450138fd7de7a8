/*
 * Fills a database with repeatable pseudorandom sales and purchase lines and their invoice
 * entries, and computes an invoice statistic one key at a time. SeedInvoices opens a transaction,
 * lets InvoiceSeeder insert units, clients, suppliers and goods and then the outgoing and incoming
 * lines, and commits only when no statement failed. The seeder stops issuing statements after the
 * first error, which it keeps together with its SQL. InvoiceStatByLoop rebuilds rInvoiceNum, fills
 * each key's figures with separate sum queries, and returns the rows with a positive sold quantity
 * keyed by their first seven columns, or nothing on any failure.
 */
#include "support/SeededInvoices.h"

#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariantList>

namespace {

class InvoiceSeeder {
  public:
    // The generator is seeded from size.seed, so the same size yields the same rows on every run;
    // the order of the random draws below is part of that, and reordering them changes every later
    // row.
    InvoiceSeeder(const QSqlDatabase& c, const InvoiceSeedSize& s) : size(s), random(s.seed), connection(c) {}

    // Codes first, then sales lines, then purchase lines; returns the first failure, empty when
    // every insert succeeded.
    QString run() {
        codes();
        outLines();
        inLines();
        return error;
    }

  private:
    // Letter plus number padded to four digits: code("C", 7) gives "C0007"; longer numbers are not
    // cut.
    static QString code(const char* letter, int n) {
        return letter + QString::number(n).rightJustified(4, '0');
    }
    // bounded(units) gives 0 to units-1, so the ids run U1 to U<units>, the same ids codes()
    // inserts.
    QString unit() { return "U" + QString::number(random.bounded(size.units) + 1); }
    // One of 366 consecutive days from a fixed start.
    QDate day() { return QDate(2024, 1, 1).addDays(random.bounded(366)); }
    // A quantity in halves, 0.5 to `most`.
    double halves(int most) { return double(random.bounded(most * 2) + 1) / 2; }
    // True for draws 0 to percent-1 out of 100: chance(15) holds for 15 of the 100 values.
    bool chance(int percent) { return int(random.bounded(100)) < percent; }

    // After the first error every further call returns false without touching the database, so
    // error names the first failing statement and its message; values bind by position to the ?
    // marks.
    bool exec(const QString& sql, const QVariantList& values) {
        if (!error.isEmpty())
            return false;
        QSqlQuery query(connection);
        query.prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            query.bindValue(i, values[i]);
        if (query.exec())
            return true;
        error = sql + "\n" + query.lastError().text();
        return false;
    }

    // Every unit gets the same client codes C0000 onward and supplier codes P0000 onward, one row
    // per unit; goods are inserted once for all units, with the pattern cycling through four
    // values.
    void codes() {
        for (int u = 1; u <= size.units; ++u) {
            const QString id = "U" + QString::number(u);
            exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values (?, ?)",
                 {id, "单位" + QString::number(u)});
            for (int n = 0; n < size.clients; ++n)
                exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Client_Property) values (?, "
                     "?, ?, ?)",
                     {id, code("C", n), "客户" + QString::number(n), n % 2 ? "批发" : "零售"});
            for (int n = 0; n < size.clients; ++n)
                exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name) values (?, ?, "
                     "?)",
                     {id, code("P", n), "供应商" + QString::number(n)});
        }
        for (int n = 0; n < size.goods; ++n)
            exec("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values (?, ?, ?)",
                 {code("G", n), "商品" + QString::number(n), "型号" + QString::number(n % 4)});
    }

    // The key's parts: seller, partner and goods numbers.
    void key(int& seller, int& partner, int& goods) {
        // One draw picks all three parts, split as mixed-radix digits: with sellers 3 and clients
        // 5, k = 37 gives seller 37 % 3 = 1, partner 12 % 5 = 2, goods 37 / 15 = 2 (mod goods), so
        // different draws can land on one key.
        const int k = int(random.bounded(size.keys));
        seller = k % size.sellers;
        partner = (k / size.sellers) % size.clients;
        goods = (k / (size.sellers * size.clients)) % size.goods;
    }

    // The entries of a line of `quantity`: up to three, none before the
    // line's day, the first numbered 1; a positive line may get a refund.
    QList<QPair<QDate, double>> entries(const QDate& lineDay, double quantity, int lines) {
        QList<QPair<QDate, double>> made;
        if (int(random.bounded(lines)) >= size.entries / 2)
            return made;
        const int count = int(random.bounded(3)) + 1;
        const double sign = quantity < 0 ? -1 : 1;
        double left = qAbs(quantity);
        for (int i = 0; i < count && left > 0; ++i) {
            // Each part is up to the whole quantity plus one in halves, cut to what is left, so
            // the parts never pass the line: for 3.5, halves(4) gives 0.5 to 4 and the first part
            // is at most 3.5.
            const double part = qMin(left, halves(int(qAbs(quantity)) + 1));
            left -= part;
            // Each entry is dated 0 to 39 days after the line's day and carries the line's sign.
            made << qMakePair(lineDay.addDays(random.bounded(40)), sign * part);
        }
        // Only positive lines may add a refund of -0.5 to -2, dated up to 59 days after the line.
        if (sign > 0 && chance(15))
            made << qMakePair(lineDay.addDays(random.bounded(60)), -halves(2));
        return made;
    }

    // Each sales line is bill XS plus its number padded to six digits, with RowNo 1 and price 10;
    // about 8 in 100 are returns of -0.5 to -6, the rest 0.5 to 20. The loop stops at the first
    // error.
    void outLines() {
        for (int line = 1; line <= size.outLines && error.isEmpty(); ++line) {
            int seller = 0, client = 0, goods = 0;
            key(seller, client, goods);
            const QString u = unit();
            const QDate d = day();
            const double quantity = chance(8) ? -halves(6) : halves(20);
            const QString bill = "XS" + QString::number(line).rightJustified(6, '0');
            exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, RowNo, PerOut_Date, Client_ID2, "
                 "Client_Name, Co_Seller, Material_ID, PerOut_Num, Out_UnitPrice, Input_Man) values (?, ?, "
                 "?, 1, "
                 "?, ?, ?, ?, ?, ?, 10, 'op')",
                 {u, line, bill, d, code("C", client), "客户" + QString::number(client), code("S", seller),
                  code("G", goods), quantity});
            // Invoice rows of a line number from 1 through the pre-increment; the row numbered 1
            // is what the loop statistic uses to count a line's quantity once.
            int row = 0;
            for (const auto& [when, invoiced] : entries(d, quantity, size.outLines))
                exec("insert into aSaleInvoice (ComUnit_ID, Order_ID, RowNo, OutBase_No, Material_ID, "
                     "InVoice_Date, InVoice_Num, InVoice_Man) values (?, ?, ?, ?, ?, ?, ?, 'op')",
                     {u, line, ++row, bill, code("G", goods), when, invoiced});
        }
    }

    // Purchase lines mirror the sales lines with bill RK, the partner taken as supplier code P,
    // and the same draws in the same order.
    void inLines() {
        for (int line = 1; line <= size.inLines && error.isEmpty(); ++line) {
            int seller = 0, supplier = 0, goods = 0;
            key(seller, supplier, goods);
            const QString u = unit();
            const QDate d = day();
            const double quantity = chance(8) ? -halves(6) : halves(20);
            const QString bill = "RK" + QString::number(line).rightJustified(6, '0');
            exec("insert into aAuditor (ComUnit_ID, List_No, InWare_No, aOrder_ID, Material_ID, In_Date, "
                 "Supplier_Com, In_Num, Unit_Price, Out_Num, Back_Num, Input_Man) values (?, ?, ?, 1, ?, ?, "
                 "?, "
                 "?, 10, 0, 0, 'op')",
                 {u, line, bill, code("G", goods), d, code("P", supplier), quantity});
            int row = 0;
            for (const auto& [when, invoiced] : entries(d, quantity, size.inLines))
                exec("insert into aBuyInvoice (ComUnit_ID, List_No, RowNo, InWare_No, Material_ID, "
                     "InVoice_Date, InVoice_Num, InVoice_Man) values (?, ?, ?, ?, ?, ?, ?, 'op')",
                     {u, line, ++row, bill, code("G", goods), when, invoiced});
        }
    }

    // size is a copy, so the caller's object need not outlive the seeder; error doubles as the
    // stop flag for exec and both line loops.
    const InvoiceSeedSize size;
    QRandomGenerator random;
    QSqlDatabase connection;
    QString error;
};

// The number as the first version wrote it into a statement.
QString plain(double value) {
    // Up to 15 significant digits, so halves such as 12.5 print exactly and whole numbers as 20
    // with no decimal point.
    return QString::number(value, 'g', 15);
}

} // namespace

QString SeedInvoices(const QSqlDatabase& connection, const InvoiceSeedSize& size) {
    // A copy of the handle names the same connection, so the transaction covers every statement
    // the seeder runs through it.
    QSqlDatabase c = connection;
    if (!c.transaction())
        return c.lastError().text();
    QString error = InvoiceSeeder(c, size).run();
    // Commits only when every insert succeeded; a failed commit is reported like a failed insert,
    // and any failure rolls the transaction back.
    if (error.isEmpty() && !c.commit())
        error = c.lastError().text();
    if (!error.isEmpty())
        c.rollback();
    return error;
}

// Writes sold, invoiced, left and refunded figures per key into rInvoiceNum, one query per figure;
// most above 0 caps how many keys are updated, 0 or less updates all.
std::map<QString, InvoiceStatFigures>
InvoiceStatByLoop(const QSqlDatabase& connection, const InvoiceStatLoopRequest& r, bool& failed, int most) {
    failed = false;
    std::map<QString, InvoiceStatFigures> shown;
    QSqlQuery exec(connection);
    // run and rows share failed: once a statement fails, no later statement runs and every later
    // read comes back empty.
    const auto run = [&](const QString& sql) {
        if (!failed && !exec.exec(sql))
            failed = true;
        return !failed;
    };
    // The rows of a statement, every value as text (null as empty).
    const auto rows = [&](const QString& sql) {
        QList<QStringList> read;
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        if (failed || !query.exec(sql)) {
            failed = true;
            return read;
        }
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            read << values;
        }
        return read;
    };
    const auto sum = [&](const QString& sql) {
        const QList<QStringList> read = rows(sql);
        return read.isEmpty() ? 0.0 : read[0][0].toDouble();
    };
    const QString from = r.from.toString("yyyy-MM-dd");
    const QString to = r.to.toString("yyyy-MM-dd");
    // The date filter uses the line's date (PerOut_Date for sales, In_Date for purchases) or the
    // invoice date, both ends inclusive, as yyyy-MM-dd text.
    const QString D = r.byLineDate ? QString(" and ") + (r.sales ? "PerOut_Date" : "In_Date") + " between '" +
                                         from + "' and '" + to + "' "
                                   : " and Invoice_Date between '" + from + "' and '" + to + "' ";
    // rInvoiceNum is emptied and refilled with one row per distinct key and zero figures; for
    // purchases the supplier's id and name go into the Client columns.
    run(" delete from  rInvoiceNum");
    if (r.sales)
        run(" insert into rInvoiceNum(Co_Seller,Client_ID,Client_Name "
            ",Client_Property,Material_ID,Material_Name,"
            "Material_Pattern ,PerOut_Num,InVoice_Num,InVoice_UnNum,InVoice_BackNum) select distinct "
            "Co_Seller,Client_ID,Client_Name ,Client_Property,Material_ID,Material_Name,Material_Pattern "
            ",0,0,0,0 from V_aSaleInvoice  where 1=1 " +
            r.conditions + " and ComUnit_ID='" + r.unit + "'");
    else
        run(" insert into rInvoiceNum(Client_ID,Client_Name ,Material_ID,Material_Name,Material_Pattern "
            ",PerOut_Num,InVoice_Num,InVoice_UnNum,InVoice_BackNum) select distinct "
            "SupplierCom_ID,SupplierCom_Name ,Material_ID,Material_Name,Material_Pattern ,0,0,0,0 from "
            "V_aBuyInvoice  where 1=1 " +
            r.conditions + " and ComUnit_ID='" + r.unit + "'");
    // Sales keys have three columns, purchase keys two; goods is always last and the partner just
    // before it, so the same indexing serves both.
    const QList<QStringList> keys = rows(r.sales ? "select Co_Seller,Client_ID,Material_ID from rInvoiceNum"
                                                 : "select Client_ID,Material_ID from rInvoiceNum");
    int done = 0;
    for (const QStringList& key : keys) {
        // done counts up only when most is positive: with most 2, the first two keys run and the
        // third breaks.
        if (failed || (most > 0 && done++ >= most))
            break;
        const QString goods = key.last();
        const QString partner = key[key.size() - 2];
        double sold = 0;
        QString K, updateKey;
        if (r.sales) {
            const QString seller = key[0];
            K = " and Material_ID='" + goods + "'and Client_ID='" + partner + "' and Co_Seller='" + seller +
                "' ";
            updateKey = K;
            // By line date sold sums the lines themselves; otherwise it adds the quantity of each
            // view row numbered 1, so a line with several invoice rows counts once.
            if (r.byLineDate)
                sold =
                    sum("select sum(PerOut_Num) from aOutMemo where 1=1 and PerOut_Num>0  and Material_ID='" +
                        goods + "'and Client_ID2='" + partner + "' and Co_Seller='" + seller + "' " + D);
            else
                for (const QStringList& line :
                     rows("select PerOut_Num from V_aSaleInvoice where RowNo=1 and PerOut_Num>0 " + K + D))
                    sold += line[0].toDouble();
        } else {
            K = " and Material_ID='" + goods + "'and SupplierCom_ID='" + partner + "' ";
            // Purchase keys match the view on SupplierCom_ID but rInvoiceNum on Client_ID, where
            // the insert stored the supplier id.
            updateKey = " and Material_ID='" + goods + "'and Client_ID='" + partner + "' ";
            if (r.byLineDate)
                sold = sum("select sum(In_Num) from aAuditor where 1=1 and In_Num>0  and Material_ID='" +
                           goods + "'and Supplier_Com='" + partner + "' " + D);
            else
                for (const QStringList& line :
                     rows("select In_Num from V_aBuyInvoice where RowNo=1 and In_Num>0 " + K + D))
                    sold += line[0].toDouble();
        }
        const QString view = r.sales ? "V_aSaleInvoice" : "V_aBuyInvoice";
        // Invoiced sums positive entries and refunded negates the sum of negative ones, so both
        // are 0 or above; sold 10, invoiced 7, refunded 1 leaves 4.
        const double invoiced = sum("select sum(InVoice_Num) from " + view + " where InVoice_Num>0 " + K + D);
        const double refunded =
            sum("select -1*sum(InVoice_Num) from " + view + " where InVoice_Num<0 " + K + D);
        const double left = sold - invoiced + refunded;
        // Figures go into the update text in plain() form.
        run("update rInvoiceNum set PerOut_Num=" + plain(sold) + ",InVoice_Num=" + plain(invoiced) +
            ",InVoice_UnNum=" + plain(left) + ",InVoice_BackNum=" + plain(refunded) + " where 1=1 " +
            updateKey);
    }
    // Only rows with a positive sold quantity come back, filtered again by the caller's
    // conditions.
    const QList<QStringList> result = rows(
        "select Co_Seller,Client_ID,Client_Name,Client_Property,Material_ID,Material_Name,Material_Pattern,"
        "PerOut_Num,InVoice_Num,InVoice_UnNum,InVoice_BackNum from rInvoiceNum where 1=1" +
        r.conditions + " and PerOut_Num>0 ");
    // The map key is the first seven columns joined with '|', each null read as empty text.
    for (const QStringList& row : result)
        shown[row.mid(0, 7).join('|')] = {row[7].toDouble(), row[8].toDouble(), row[9].toDouble(),
                                          row[10].toDouble()};
    // Any failure along the way yields an empty map rather than partial figures.
    if (failed)
        shown.clear();
    return shown;
}
