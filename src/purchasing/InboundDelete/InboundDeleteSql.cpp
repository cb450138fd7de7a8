#include "purchasing/InboundDelete/InboundDeleteSql.h"

#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/db/SqlText.h"
#include "purchasing/InMemo/InMemoSql.h"

namespace purchasing {

namespace {

bool isLine(const InboundDeleteTarget& target) {
    return !target.listNo.trimmed().isEmpty();
}

// The target's rows; prefix names the table ("a." for a correlated read).
QString rowsCondition(const QString& unit, const InboundDeleteTarget& target, const QString& prefix = {}) {
    QString where = " " + prefix + "ComUnit_ID=" + db::quote(unit) + " and " + prefix +
                    "InWare_No=" + db::quote(target.billNo.trimmed()) + " ";
    if (isLine(target))
        where += "and " + prefix + "List_No=" + db::quote(target.listNo.trimmed()) + " ";
    return where;
}

// The stock-in save counts a bill's rows on its paper only once they pass
// when stock-in auditing is in use.
bool countsOnPaper(const InboundDeleteRow& row) {
    return TSysPara.Need_InAudit != "Y" || row.Audit_State.trimmed() == "V";
}

QString passedCondition(const QString& prefix) {
    return TSysPara.Need_InAudit == "Y" ? " and " + prefix + "Audit_State='V' " : QString();
}

// Firebird: one P_UPDATEPAPERNOSTATE per paper, goods and store, with the
// quantity the rows had added to it taken off again; the procedure sets the
// paper's state, which an order or a receipt takes from its own rows only.
QStringList firebirdPaperSql(const QString& unit, const QString& billNo,
                             const QList<InboundDeleteRow>& rows) {
    struct Key {
        bool order;
        QString paper;
        QString goods;
        QString store;
        bool operator==(const Key&) const = default;
    };
    QList<Key> keys;
    QList<double> quantities;
    for (const InboundDeleteRow& row : rows) {
        if (!countsOnPaper(row))
            continue;
        for (const bool order : {true, false}) {
            const QString paper = (order ? row.Indent_No : row.Receipt_No).trimmed();
            if (paper.isEmpty())
                continue;
            const Key key{order, paper, row.Material_ID.trimmed(), row.StorePos_ID.trimmed()};
            const qsizetype at = keys.indexOf(key);
            if (at < 0) {
                keys << key;
                quantities << row.In_Num;
            } else {
                quantities[at] += row.In_Num;
            }
        }
    }
    QStringList sql;
    for (qsizetype i = 0; i < keys.size(); ++i)
        sql << BuildPaperQuantitySql(keys[i].order, 'A', unit, keys[i].paper, -quantities[i], keys[i].store,
                                     keys[i].goods, billNo);
    return sql;
}

// SQL Server: the paper is read into a variable and lowered by the rows in
// the batch itself, so under the lock; its state is set after the deletes.
struct SqlServerPaper {
    bool order;
    QString variable;
    QString table;
    QString column;
    QString key;
};
const SqlServerPaper sqlServerPapers[] = {{true, "@DelIndent", "aIndent", "Indent_No", "InDent_No"},
                                          {false, "@DelReceipt", "aReceipt", "Receipt_No", "Receipt_No"}};

QStringList sqlServerPaperLowering(const QString& unit, const InboundDeleteTarget& target) {
    QStringList sql{" declare @DelIndent varchar(15),@DelReceipt varchar(15) select @DelIndent=isnull(max("
                    "Indent_No),''),@DelReceipt=isnull(max(Receipt_No),'') from aAuditor where" +
                    rowsCondition(unit, target)};
    for (const SqlServerPaper& paper : sqlServerPapers)
        sql << " update " + paper.table +
                   " set InI_Num=InI_Num-isnull((select sum(a.In_Num) from aAuditor a " + "where" +
                   rowsCondition(unit, target, "a.") + passedCondition("a.") + "and a." + paper.column + "=" +
                   paper.table + "." + paper.key + " and a.Material_ID=" + paper.table +
                   ".Material_ID and a.StorePos_ID=" + paper.table +
                   ".StorePos_ID),0) where ComUnit_ID=" + db::quote(unit) + " and " + paper.key + "=" +
                   paper.variable + " ";
    return sql;
}

QStringList sqlServerPaperStates(const QString& unit, const QString& billNo) {
    QStringList sql;
    for (const SqlServerPaper& paper : sqlServerPapers)
        sql << " if (" + paper.variable + "<>'') begin" +
                   BuildPaperStateSql(paper.order, unit, paper.variable, db::quote(billNo)) + "end ";
    return sql;
}

// SQL Server: the return's negative rows read in the batch, before they go:
// one P_Back_Num_U each, as on Firebird.
QString sqlServerReturnReversals(const QString& unit, const InboundDeleteTarget& target) {
    const QString into = " into @BackGoods,@BackStore,@BackBatch,@BackNum ";
    return " declare @BackGoods varchar(15),@BackStore int,@BackBatch varchar(15),@BackNum float declare "
           "DelBacks cursor local static for select Material_ID,StorePos_ID,Batch_No,In_Num from aAuditor "
           "where" +
           rowsCondition(unit, target) +
           "and In_Num<0 order by aOrder_ID open DelBacks fetch next from DelBacks" + into +
           "while @@fetch_status=0 begin exec P_Back_Num_U " + db::quote(unit) +
           ",@BackGoods,@BackStore,@BackBatch,@BackNum fetch next from DelBacks" + into +
           "end close DelBacks deallocate DelBacks ";
}

} // namespace

bool IsDeletableInboundKind(const QString& kindName) {
    const QString kind = kindName.trimmed();
    return kind == "入库单" || IsReturnInboundKind(kind);
}

bool IsReturnInboundKind(const QString& kindName) {
    const QString kind = kindName.trimmed();
    return kind == "采购退货单" || kind == "盘点自动找平";
}

QString InboundTargetRowSql(const QString& unit, const InboundDeleteTarget& target) {
    return "select iBillType_Name,In_Num,Unit_Price,Should_Amt,Real_Amt from V_aAuditor where" +
           rowsCondition(unit, target) + "order by aOrder_ID";
}

QString InboundIssuedCountSql(const QString& unit, const InboundDeleteTarget& target) {
    return "select count(*) from aAuditor where" + rowsCondition(unit, target) + "and Out_Num>0 ";
}

QString InboundPaidAmountSql(const QString& unit, const QString& billNo) {
    return " select Real_Amt from aAuditor where ComUnit_ID=" + db::quote(unit) +
           " and InWare_No=" + db::quote(billNo.trimmed()) + " and aOrder_ID=1 ";
}

QString InboundRowsSql(const QString& unit, const InboundDeleteTarget& target) {
    return "select Material_ID,StorePos_ID,Batch_No,In_Num,Indent_No,Receipt_No,Audit_State from aAuditor "
           "where" +
           rowsCondition(unit, target) + "order by aOrder_ID";
}

QString InboundLotsIssuedSql(const QString& unit, const InboundDeleteTarget& target) {
    QString sql = "select count(*) from aOutMemo where ComUnit_ID=" + db::quote(unit) +
                  " and OutInWare_No=" + db::quote(target.billNo.trimmed()) + " ";
    if (isLine(target))
        sql += "and OutList_No=" + db::quote(target.listNo.trimmed()) + " ";
    return sql;
}

QStringList BuildInboundDeleteSql(const QString& unit, const InboundDeleteTarget& target,
                                  const QList<InboundDeleteRow>& rows, bool returnKind) {
    const QString billNo = target.billNo.trimmed();
    const bool line = isLine(target);
    QStringList sql;
    if (IsFirebird()) {
        sql << firebirdPaperSql(unit, billNo, rows);
        sql << " EXECUTE PROCEDURE P_aAuditor_D(" + db::quote(line ? "L" : "A") + "," + db::quote(unit) +
                   "," + (line ? db::quote(target.listNo.trimmed()) : QStringLiteral("0")) + "," +
                   db::quote(billNo) + ") ";
        // The return's rows had booked their quantities back onto the lots
        // they were returned from: a negative quantity takes them off again.
        if (returnKind)
            for (const InboundDeleteRow& row : rows)
                if (row.In_Num < 0)
                    sql << BuildBackNumSql(unit, row.Material_ID.trimmed(), row.StorePos_ID.trimmed(),
                                           row.Batch_No.trimmed(), row.In_Num);
        return sql;
    }
    sql << sqlServerPaperLowering(unit, target);
    if (returnKind)
        sql << sqlServerReturnReversals(unit, target);
    sql << " exec P_aAuditor_D " + db::quote(line ? "L" : "A") + "," + db::quote(unit) + "," +
               db::quote(line ? target.listNo.trimmed() : QString()) + "," + db::quote(billNo) + " ";
    sql << sqlServerPaperStates(unit, billNo);
    return sql;
}

QList<InboundDeleteRow> ReadInboundDeleteRows(const QString& unit, const InboundDeleteTarget& target) {
    QList<InboundDeleteRow> rows;
    db::Dataset read;
    if (!TMVars::OpenQuery(read, InboundRowsSql(unit, target)))
        return rows;
    for (read.first(); !read.eof(); read.next())
        rows << InboundDeleteRow{read.text("Material_ID"), read.text("StorePos_ID"),
                                 read.text("Batch_No"),    read.value("In_Num").toDouble(),
                                 read.text("Indent_No"),   read.text("Receipt_No"),
                                 read.text("Audit_State")};
    return rows;
}

TDBVar::BillSaveRequest BuildInboundDeleteRequest(const QString& unit, const InboundDeleteTarget& target,
                                                  bool returnKind) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // A delete draws no number: its statements name the bill itself, also on
    // SQL Server, where the save builds them with an empty number.
    request.modifyNumber = target.billNo.trimmed();
    // Firebird reads the rows here, under the lock; a SQL Server batch reads
    // them itself.
    request.statements = [unit, target, returnKind](const QString&) {
        return BuildInboundDeleteSql(
            unit, target, IsFirebird() ? ReadInboundDeleteRows(unit, target) : QList<InboundDeleteRow>{},
            returnKind);
    };
    // The guard read the rows before the lock: a sale saved since then may
    // have issued from a lot the delete has just removed.
    request.check = [unit, target](const QString&) {
        // A count that could not be read proves nothing: the delete waits.
        if (TMVars::QueryScalarText(InboundLotsIssuedSql(unit, target)) == "0")
            return TDBVar::BillSaveRefusal{};
        return TDBVar::BillSaveRefusal(InboundIssuedText());
    };
    return request;
}

QString InboundIssuedText() {
    return "此" + TSysPara.GoodsWord + "已出库，不能删除入库信息！\r\n提示：清除其相关出库信息后方可删除";
}

} // namespace purchasing
