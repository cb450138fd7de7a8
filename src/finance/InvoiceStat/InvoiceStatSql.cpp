/*
 * Builds and runs the invoice statistics as SQL text. Key rows, read under the scratch table's
 * column names, carry IsKey 1 and zero quantities. Figure rows carry null names, three quantities
 * and IsKey 0. The insert groups both kinds together into rInvoiceNum, so a grouped row survives
 * only where a key exists. RunInvoiceStat clears the table, fills it, then reads back the rows
 * shown.
 */
#include "finance/InvoiceStat/InvoiceStatSql.h"

#include "core/sql/SqlLang.h"
#include "finance/Scratch/ScratchRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"

namespace finance {

namespace {

const QString statColumns = QStringLiteral("Co_Seller,Client_ID,Client_Name,Client_Property,Material_ID,"
                                           "Material_Name,Material_Pattern");

// A typed null of the given width, so a union branch with no value for a text column still lines
// up with the key rows' text columns.
QString noText(int length) {
    return "cast(null as varchar(" + QString::number(length) + "))";
}

// The name columns of a figure's row: only the keys' rows carry names.
QString noNames() {
    return noText(80) + "," + noText(100);
}
QString noGoodsNames() {
    return noText(120) + "," + noText(60);
}

// Both bounds are inclusive and written as quoted yyyy-MM-dd text; the result begins with " and "
// so it appends to a where clause.
QString dateRange(const QString& column, const InvoiceStatRequest& r) {
    return " and " + column + " between " + db::quote(r.from.toString(QStringLiteral("yyyy-MM-dd"))) +
           " and " + db::quote(r.to.toString(QStringLiteral("yyyy-MM-dd"))) + " ";
}

// One grouped figure: seller (or null), partner and goods columns of its
// source, the three quantities, never a key.
QString figure(const QString& seller, const QString& partner, const QString& quantities,
               const QString& source, const QString& where) {
    // Purchases pass no seller: the column becomes a typed null, and the not-null check and the
    // seller grouping are left out.
    const QString sellerColumn = seller.isEmpty() ? noText(10) : seller;
    QString notNull = " and " + partner + " is not null and Material_ID is not null";
    if (!seller.isEmpty())
        notNull += " and " + seller + " is not null";
    QString groups = partner + ",Material_ID";
    if (!seller.isEmpty())
        groups = seller + "," + groups;
    // The trailing 0 is IsKey; the names stay null here, so the insert's max() takes the key row's
    // names.
    return " union all select " + sellerColumn + "," + partner + "," + noNames() + ",Material_ID," +
           noGoodsNames() + "," + quantities + ",0 from " + source + " where " + where + notNull +
           " group by " + groups;
}

QString salesFigures(const InvoiceStatRequest& r) {
    const QString range = dateRange(r.byLineDate ? "PerOut_Date" : "InVoice_Date", r);
    const QString sold = "sum(PerOut_Num),0e0,0e0";
    // Positive entries go to the invoiced column and negative ones to the refunded column as their
    // absolute value: entries of 5 and -2 give 5 and 2.
    const QString invoiced = "0e0,sum(case when InVoice_Num>0 then InVoice_Num else 0e0 end),"
                             "sum(case when InVoice_Num<0 then -InVoice_Num else 0e0 end)";
    // By line date, sold comes from the outbound lines with Client_ID2 as the client. By invoice
    // date, only the RowNo=1 row of each line counts, so a line with several entries is summed
    // once.
    return (r.byLineDate ? figure("Co_Seller", "Client_ID2", sold, "aOutMemo", "PerOut_Num>0" + range)
                         : figure("Co_Seller", "Client_ID", sold, "V_aSaleInvoice",
                                  "RowNo=1 and PerOut_Num>0" + range)) +
           figure("Co_Seller", "Client_ID", invoiced, "V_aSaleInvoice", "InVoice_Num<>0" + range);
}

QString purchaseFigures(const InvoiceStatRequest& r) {
    const QString range = dateRange(r.byLineDate ? "In_Date" : "InVoice_Date", r);
    const QString received = "sum(In_Num),0e0,0e0";
    const QString invoiced = "0e0,sum(case when InVoice_Num>0 then InVoice_Num else 0e0 end),"
                             "sum(case when InVoice_Num<0 then -InVoice_Num else 0e0 end)";
    return (r.byLineDate
                ? figure({}, "Supplier_Com", received, "aAuditor", "In_Num>0" + range)
                : figure({}, "SupplierCom_ID", received, "V_aBuyInvoice", "RowNo=1 and In_Num>0" + range)) +
           figure({}, "SupplierCom_ID", invoiced, "V_aBuyInvoice", "InVoice_Num<>0" + range);
}

// The unit's keys under the scratch table's column names, so that the
// window's conditions read the same here as on the scratch table.
QString keySource(InvoiceStatKind kind, const QString& unit) {
    // The purchase keys map the supplier onto Client_ID and Client_Name. A key read twice only
    // raises its IsKey sum, since key rows add zero quantities.
    if (kind == InvoiceStatKind::Sales)
        return "select " + statColumns + " from V_aSaleInvoice where ComUnit_ID=" + db::quote(unit);
    return "select " + noText(10) +
           " as Co_Seller,SupplierCom_ID as Client_ID,SupplierCom_Name as Client_Name," + noText(100) +
           " as Client_Property,Material_ID,Material_Name,Material_Pattern from V_aBuyInvoice where "
           "ComUnit_ID=" +
           db::quote(unit);
}

} // namespace

QStringList BuildInvoiceStatFillSql(InvoiceStatKind kind, const InvoiceStatRequest& request) {
    const QString keys =
        " select k.Co_Seller,k.Client_ID,k.Client_Name,k.Client_Property,k.Material_ID,"
        "k.Material_Name,k.Material_Pattern,0e0 as Sold,0e0 as Invoiced,0e0 as Refunded,1 as "
        "IsKey from (" +
        keySource(kind, request.unit) + ") k where 1=1 " + request.conditions.join(QString());
    const QString figures = kind == InvoiceStatKind::Sales ? salesFigures(request) : purchaseFigures(request);
    // To invoice is sold less invoiced plus refunded: sold 10, invoiced 6 and refunded 2 give 6.
    // The having clause drops groups that have figures but no key.
    return {TSQLLang.ClearTable + " rInvoiceNum " + TSQLLang.StmtSeparator,
            " insert into rInvoiceNum(" + statColumns +
                ",PerOut_Num,InVoice_Num,InVoice_UnNum,InVoice_BackNum) select f.Co_Seller,f.Client_ID,"
                "max(f.Client_Name),max(f.Client_Property),f.Material_ID,max(f.Material_Name),"
                "max(f.Material_Pattern),sum(f.Sold),sum(f.Invoiced),sum(f.Sold)-sum(f.Invoiced)+sum(f."
                "Refunded),sum(f.Refunded) from (" +
                keys + figures + ") f group by f.Co_Seller,f.Client_ID,f.Material_ID having sum(f.IsKey)>0" +
                TSQLLang.StmtSeparator};
}

QString BuildInvoiceStatResultSql(const QStringList& conditions) {
    // Keys with nothing sold stay in the table but are not shown.
    return "select * from rInvoiceNum where 1=1" + conditions.join(QString()) + " and PerOut_Num>0 ";
}

bool RunInvoiceStat(InvoiceStatKind kind, const InvoiceStatRequest& request, db::Dataset& result) {
    return TDBVar::RunScratchReport([&](TDBVar::ScratchRun& run) {
        // The first failing statement ends the run: the rest and the read are skipped and false is
        // returned.
        for (const QString& sql : BuildInvoiceStatFillSql(kind, request))
            if (!run.exec(sql))
                return false;
        return run.read(BuildInvoiceStatResultSql(request.conditions), result);
    });
}

} // namespace finance
