#include "reports/BeginRpt/BeginRptSql.h"

#include "platform/db/SqlText.h"

namespace reports {

namespace beginrptsql {

QString dateText(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// " and <column> between '<start>' and '<end>' "
QString betweenDates(const char* column, const ConditionValues& values) {
    return QStringLiteral(" and ") + QLatin1String(column) + QStringLiteral(" between ") +
           db::quote(dateText(values.start)) + QStringLiteral(" and ") + db::quote(dateText(values.end)) +
           QLatin1Char(' ');
}

// The stock-history reports read every unit's lots of the goods item.
bool readsEveryUnit(const QString& reportName) {
    return reportName == QStringLiteral("库存余额明细表") || reportName == QStringLiteral("库存历史表") ||
           reportName == QStringLiteral("月份库存表");
}

bool readsShift(const QString& reportName) {
    return reportName == QStringLiteral("入库明细表") || reportName == QStringLiteral("客户购物明细表") ||
           reportName == QStringLiteral("销售明细表");
}

} // namespace beginrptsql

QString Decimal(const QString& expression) {
    return QStringLiteral("cast(") + expression + QStringLiteral(" as numeric(18,4))");
}

QString DecimalProductSum(const QString& quantity, const QString& price) {
    return QStringLiteral("sum(") + Decimal(quantity) + QLatin1Char('*') + Decimal(price) + QLatin1Char(')');
}

QString PeriodText(const QDate& start, const QDate& end) {
    const QString from = beginrptsql::dateText(start);
    const QString to = beginrptsql::dateText(end);
    return from == to ? QStringLiteral("统计日期：") + from
                      : QStringLiteral("统计日期：") + from + QStringLiteral(" 至 ") + to;
}

RunTexts BuildRunTexts(const QString& reportName, const ConditionView& view, const ConditionValues& values,
                       const BeginRptParams& params) {
    using namespace beginrptsql;
    RunTexts texts;
    if (!readsEveryUnit(reportName))
        texts.CommonWhere =
            QStringLiteral(" and a.ComUnit_ID = ") + db::quote(values.unit) + QLatin1Char(' ');
    texts.PeriodText = PeriodText(values.start, values.end);

    // With outbound lines audited, the stock-in lots are counted as they are.
    const QString audited = QStringLiteral(" and a.Audit_State='V' ");
    if (params.needAudit)
        texts.OutAuditWhere = audited;
    else if (params.needInAudit)
        texts.InAuditWhere = audited;

    if (view.bigClass && !values.bigClass.isEmpty()) {
        texts.CommonWhere +=
            QStringLiteral(" and b.Material_BigType = ") + db::quote(values.bigClass) + QLatin1Char(' ');
        if (view.midClass && !values.midClass.isEmpty())
            texts.CommonWhere +=
                QStringLiteral(" and b.MidType_ID = ") + db::quote(values.midClass) + QLatin1Char(' ');
        if (!values.tinyClass.isEmpty())
            texts.CommonWhere += QStringLiteral(" and b.Material_TinyType = ") + db::quote(values.tinyClass) +
                                 QLatin1Char(' ');
    }

    // Service items are their own big class: choosing it means counting them.
    texts.notFWUnchecked = values.bigClass == QStringLiteral("FW");
    const bool notFW = values.notFW && !texts.notFWUnchecked;
    if (view.notFW && notFW && reportName != QStringLiteral("客户购物排行榜"))
        texts.NoServiceWhere = QStringLiteral(" and b.Material_BigType<>'FW' ");

    if (view.agentSale && values.agentSale)
        texts.CommonWhere += QStringLiteral(" and b.IsAgentSale = '是' ");

    if (view.store && !values.store.isEmpty()) {
        // Stores are numbered: a typed code that is no number names no store,
        // and compared with the number columns it would fail the statement.
        bool numbered = false;
        values.store.toLongLong(&numbered);
        texts.InStoreWhere =
            numbered ? QStringLiteral(" and a.StorePos_ID = ") + db::quote(values.store) + QLatin1Char(' ')
                     : QStringLiteral(" and 1=0 ");
        texts.OutStoreWhere =
            numbered ? QStringLiteral(" and a.OStorePos_ID = ") + db::quote(values.store) + QLatin1Char(' ')
                     : texts.InStoreWhere;
    }

    if (view.client && !values.client.isEmpty())
        texts.CommonWhere +=
            QStringLiteral(" and Client_ID2 = ") + db::quote(values.client) + QLatin1Char(' ');

    if (view.dates) {
        texts.DeliverDateWhere = betweenDates("Deliver_Date", values);
        texts.OutDateWhere = betweenDates("PerOut_Date", values);
        texts.InDateWhere = betweenDates("In_Date", values);
    }

    // A checked shift still limits a report that reads it after the box was
    // hidden by choosing that report. The hours are whole numbers, as the
    // column holds them.
    if (values.shift && readsShift(reportName)) {
        const QString from = QString::number(values.fromHour);
        const QString to = QString::number(values.toHour);
        texts.CommonWhere += QStringLiteral(" and Input_Time between ") + from + QStringLiteral(" and ") +
                             to + QLatin1Char(' ');
        texts.ShiftText =
            QStringLiteral("  班次：从 ") + from + QStringLiteral(" 时 至 ") + to + QStringLiteral(" 时");
    }

    if (view.printZero && values.printZero)
        texts.ZeroHaving = QStringLiteral(" having sum(a.In_Num-a.Out_Num)<>0 ");

    // The monthly sales summary reads its box on the tab "日期范围".
    const bool noTransfer = reportName == QStringLiteral("销售情况月份汇总表")
                                ? view.kuNone2 && values.kuNone2
                                : view.kuNone && values.kuNone;
    if (noTransfer)
        texts.NoTransferWhere = QStringLiteral(" and a.oBillType_ID<>2 ");
    return texts;
}

} // namespace reports
