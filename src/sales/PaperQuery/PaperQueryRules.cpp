/*
 * Builds the SQL text and the messages the paper queries use: the lines of one paper, the header
 * order, the print base, the use count and the delete. It also builds a delete request whose check
 * re-counts the outbound uses, and the lines' captions, which depend on the system parameters.
 * Each statement names the paper by its prefix-derived number column together with the unit.
 */
#include "sales/PaperQuery/PaperQueryRules.h"

#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"

#include <QHash>

namespace paperqry {

namespace {

// For example, prefix "Price" gives the column "Price_No".
QString numberColumn(const salesdoc::PaperKind& kind) {
    return kind.prefix + QStringLiteral("_No");
}

// The paper's rows, or the outbound rows naming it: the number column and
// the unit, both quoted.
QString numberAndUnit(const salesdoc::PaperKind& kind, const QString& number, const QString& unit) {
    return numberColumn(kind) + "=" + db::quote(number) + " and ComUnit_ID=" + db::quote(unit);
}

// The outbound rows of a used paper are there after the delete, in its own
// transaction: a count of 0 lets the delete stand. A count that cannot be
// read keeps nothing either, and tells the database's message, not the
// warning.
TDBVar::BillSaveRefusal checkNotUsed(const salesdoc::PaperKind& kind, const QString& number,
                                     const QString& unit, TDBVar::BillSaveRunner& runner) {
    QString count;
    // The count is read through the runner. If the read fails, the refusal carries the runner's
    // last error as an error box. If it succeeds, the trimmed text must be exactly "0".
    if (!runner.exec(BuildPaperUseCountSql(kind, number, unit), &count))
        return TDBVar::BillSaveRefusal(runner.lastError(), ui::BoxKind::Error);
    if (count.trimmed() != QLatin1String("0"))
        return TDBVar::BillSaveRefusal(PaperUsedText(kind));
    // An empty refusal lets the delete go on.
    return {};
}

} // namespace

QString BuildPaperLinesSql(const QString& lineBaseSql, const salesdoc::PaperKind& kind, const QString& number,
                           const QString& unit) {
    // The text is appended with " and ", so lineBaseSql must already end inside a where clause.
    // The trailing space leaves room for further text.
    return lineBaseSql + " and " + numberColumn(kind) + "=" + db::quote(number) +
           " and ComUnit_ID = " + db::quote(unit) + " ";
}

QString PaperHeaderOrder(const salesdoc::PaperKind& kind) {
    // Orders by the prefix's _Date column, then by its number column.
    return " order by " + kind.prefix + "_Date," + numberColumn(kind);
}

QString PaperPrintBaseSql(const salesdoc::PaperKind& kind) {
    // The "where 1=1" lets callers append their conditions, each starting with " and ".
    return " select * from " + kind.view + " where 1=1 ";
}

QString BuildPaperUseCountSql(const salesdoc::PaperKind& kind, const QString& number, const QString& unit) {
    // Counts the outbound memo rows that name this paper's number within the unit.
    return "select count(*) from aOutMemo where " + numberAndUnit(kind, number, unit) + " ";
}

QString PaperUsedText(const salesdoc::PaperKind& kind) {
    return "此" + kind.documentWord + QStringLiteral("已被出库表使用，不能删除！");
}

QString BuildPaperDeleteSql(const salesdoc::PaperKind& kind, const QString& number, const QString& unit) {
    // The same condition guards the delete: when outbound rows name the paper, the not-exists test
    // matches nothing and no row is deleted.
    return " delete from " + kind.table + " where " + numberAndUnit(kind, number, unit) +
           " and not exists (select 1 from aOutMemo where " + numberAndUnit(kind, number, unit) + ") ";
}

TDBVar::BillSaveRequest BuildPaperDeleteRequest(const salesdoc::PaperKind& kind, const QString& number,
                                                const QString& unit, TDBVar::BillSaveRunner* runner) {
    TDBVar::BillSaveRequest request;
    request.unitId = unit;
    // Nothing is numbered: the save's number is the paper's own, and the
    // statement names it itself (SQL Server builds a modify's statements
    // with an empty number).
    request.modifyNumber = number;
    // Both callbacks ignore the number the save passes in and use the captured one.
    request.statements = [kind, number, unit](const QString&) {
        return QStringList{BuildPaperDeleteSql(kind, number, unit)};
    };
    // With no runner given, the check opens a runner on the shared connection from TMVars. A
    // runner that is given is captured as a raw pointer, so it must outlive the check.
    request.check = [kind, number, unit, runner](const QString&) {
        if (runner)
            return checkNotUsed(kind, number, unit, *runner);
        TDBVar::ConnectionBillSaveRunner shared(TMVars::state().Connection);
        return checkNotUsed(kind, number, unit, shared);
    };
    return request;
}

QString PaperLineCaption(const QString& field, const TSysParaRecord& para) {
    // Wholesale wording is used when JobPriceSale is on.
    const bool wholesale = isOn(para.JobPriceSale);
    static const QHash<QString, QString> fixed{
        {"RowNo", "行号"},
        {"Material_Pattern", "规格"},
        {"MaterialUnit_Name", "单位"},
        {"Price_Num", "数量"},
        {"Pact_Num", "数量"},
        {"Hold_Num", "数量"},
        {"Deliver_Num", "交货数量"},
        {"OutH_Num", "已出库数量"},
        {"Odd_Num", "剩余数量"},
        {"UnitPrice", "单价"},
        {"CurOut_Amt", "销售金额"},
        {"FitPrice", "优惠额"},
        {"Row_Remark", "行备注"},
        {"MaterialBigType_Name", "大类"},
        {"MidType_Name", "中类"},
        {"MaterialTinyType_Name", "小类"},
        {"Color_Name", "颜色"},
    };
    // The fields whose captions depend on the parameters are answered before the fixed table. For
    // example, a goods word "商品" makes Material_ID read "商品号".
    if (field == QLatin1String("Material_ID"))
        return para.GoodsWord + "号";
    if (field == QLatin1String("Material_Name"))
        return para.GoodsWord + "名称";
    if (field == QLatin1String("Create_Addr"))
        return para.OriginWord;
    if (field == QLatin1String("Out_Agio"))
        return para.DiscountWord;
    if (field == QLatin1String("Retail_Price"))
        return wholesale ? QStringLiteral("批发价") : QStringLiteral("零售价");
    if (field == QLatin1String("Sell_Amt"))
        return wholesale ? QStringLiteral("批发金额") : QStringLiteral("零售金额");
    // A field in neither set is captioned with its own name.
    return fixed.value(field, field);
}

QList<std::pair<QString, QString>> PaperLineLabels(const QStringList& fields, const TSysParaRecord& para) {
    QList<std::pair<QString, QString>> labels;
    // The labels keep the order of the fields given.
    for (const QString& field : fields)
        labels.append({field, PaperLineCaption(field, para)});
    return labels;
}

} // namespace paperqry
