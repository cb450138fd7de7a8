/*
 * Builds the statements and checks for recoding one goods row. BuildRecodeBatch joins one update
 * per table that holds the old code: the first table group, then the goods row's class columns and
 * code, then the group for the product kind. MakeNewRecodeSequence proposes the next sequence from
 * the largest one stored under the new prefix. CheckRecode runs the input checks in a fixed order
 * and returns the first stop, and RecodeQuestion words the confirmation shown after the checks
 * pass.
 */
#include "goods/ModiMateID/ModiMateIDSql.h"

#include "core/records/TrSetup.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"

QStringList RecodedTablesBefore() {
    return {"aAuditor",   "aCheck",       "aCraft",      "aOutMemo",  "aHold",      "aIndent",
            "aMateGroup", "aOutPrice",    "aPact",       "aReceipt",  "aRemainNum", "aMateFlow",
            "aMateSel",   "aSaleInvoice", "aBuyInvoice", "rSalePrize"};
}

QStringList RecodedTablesAfter(QChar productKind) {
    // Product kind '4' and drug products each add their own tables after the goods row; any other
    // kind adds none.
    if (productKind == '4')
        return {"bCarSubFix", "bSettle"};
    if (IsDrugProduct(productKind))
        return {"gMediCare", "gNotQuaMedi", "gReciCn", "gReciWest", "gReciFee"};
    return {};
}

QStringList RecodeSkippedTables() {
    return {"rJXCMemo",    "rKCMemo",        "rKCHis",      "rKCMonth",   "rPeriodWarn",
            "rInDateWarn", "rUnSalableWarn", "rResortDays", "rInvoiceNum"};
}

QString BuildRecodeBatch(const QString& oldId, const QString& newId, const MaterialClasses& newClasses,
                         QChar productKind, const QString& terminator,
                         const std::function<bool(const QString& table)>& exists) {
    // The where clause and terminator are built once and end every statement, so each update
    // matches only rows that still carry the old code.
    const QString where = " where Material_ID=" + db::quote(oldId) + " " + terminator;
    const auto set = [&](const QString& table, const QString& column, const QString& value) {
        return " update " + table + " set " + column + "=" + db::quote(value) + " " + where;
    };
    QString batch;
    const auto follow = [&](const QStringList& tables) {
        // With no exists callback every listed table is included; otherwise only the tables it
        // accepts.
        for (const QString& table : tables)
            if (!exists || exists(table))
                batch += set(table, "Material_ID", newId);
    };
    follow(RecodedTablesBefore());
    // The class columns are set while the goods row still has the old code; once its Material_ID
    // is rewritten the shared where clause no longer matches it.
    batch += set("aMaterial", "Material_BigType", newClasses.top.trimmed());
    // The middle class column is written only for four-level classes.
    if (newClasses.fourLevel)
        batch += set("aMaterial", "MidType_ID", newClasses.middle.trimmed());
    batch += set("aMaterial", "Material_TinyType", newClasses.small.trimmed());
    batch += set("aMaterial", "Material_ID", newId);
    follow(RecodedTablesAfter(productKind));
    return batch;
}

QString MakeNewRecodeSequence(const MaterialClasses& classes) {
    // An empty prefix gives an empty sequence without querying.
    if (MaterialCodePrefix(classes).isEmpty())
        return {};
    const SqlDialect dialect = IsFirebird() ? SqlDialect::Firebird : SqlDialect::SqlServer;
    const QStringList row = TMVars::QueryRow(BuildSequenceMaxSql(dialect, classes, false));
    SequenceMax byPrefix;
    bool ok = false;
    // With no row or a non-numeric first value, byPrefix stays default-constructed and
    // NextMaterialSequence gets no maximum.
    const qint64 value = row.value(0).toLongLong(&ok);
    if (ok)
        byPrefix = {value, row.value(1).toInt()};
    return NextMaterialSequence({}, byPrefix);
}

std::optional<RecodeCheckStop> CheckRecode(const RecodeInput& in,
                                           const std::function<QStringList(const QString& newId)>& existing) {
    // Every stop except the duplicate is an information box naming the control to focus.
    const auto info = [](const QString& message, const char* focus) {
        return RecodeCheckStop{message, false, focus};
    };
    if (in.classes.top.trimmed().isEmpty())
        return info("请选择新大类！", "eMaterial_BigType");
    if (in.classes.fourLevel && in.classes.middle.trimmed().isEmpty())
        return info("请选择新中类！", "eMidType_ID");
    if (in.classes.small.trimmed().isEmpty())
        return info("请选择新小类！", "eMaterial_TinyType");
    const QString newId = in.newId.trimmed();
    // The sequence length is checked before the code itself: "12" with an empty code stops here.
    if (in.sequence.size() != 4)
        return info("新顺序号必须为4位！", "eOrderID_N");
    if (newId.isEmpty())
        return info("新编号不能为空！", "eOrderID_N");
    // Three-level codes must be 8 characters and four-level codes 10; for example a four-level
    // class with an 8-character code stops at the 10-character message.
    if (!in.classes.fourLevel && newId.size() != 8)
        return info("新编号必须为8位！", "eOrderID_N");
    if (in.classes.fourLevel && newId.size() != 10)
        return info("新编号必须为10位！", "eOrderID_N");
    // Both codes are compared trimmed, so trailing spaces do not make them differ.
    if (newId == in.oldId.trimmed())
        return info("新旧编号一样了，请重新输入新顺序号！", "eOrderID_N");
    // A code already in use is the only warning stop; the holder is named by the first three
    // values `existing` returns.
    const QStringList row = existing(newId);
    if (!row.isEmpty())
        return RecodeCheckStop{"已有(" + row.value(0) + " " + row.value(1) + " " + row.value(2) +
                                   ")的编号与新编号重复！",
                               true, "eOrderID_N"};
    return std::nullopt;
}

QString RecodeQuestion(const QString& name) {
    return "您确实要修改[" + name +
           "]的编号吗？请慎重考虑！\n如果您的其它库房/分部/历史数据/"
           "已打印数据也使用了该编号\n，请务必同时修改其编号，否则会造成数据的不一致！";
}
