/*
 * Decides, from a report's name alone, which condition fields the report centre shows and which
 * presets choosing the report applies. ReportConditions hands mode 'B' to recordTableConditions;
 * otherwise it tests the name against fixed names and substrings, some built from the goods word
 * and seller word, one field group after another, and later groups reuse the class result.
 * FirstGoodsSql builds the statement the first-goods preset reads.
 */
#include "reports/BeginRpt/BeginRptConditions.h"

#include <QStringList>

namespace reports::beginrpt {

// True at the first part the name contains; empty parts are skipped, since every string contains
// an empty one, so a blank word in the list matches nothing.
bool nameContainsAny(const QString& name, const QStringList& parts) {
    for (const QString& part : parts)
        if (!part.isEmpty() && name.contains(part))
            return true;
    return false;
}

bool nameIsOneOf(const QString& name, const QStringList& names) {
    return names.contains(name);
}

// The drug-trade record tables read the dates and classes, and each its own
// acceptance fields; nothing of the statistics reports besides.
ConditionView recordTableConditions(const QString& name, const BeginRptParams& params) {
    const QString& gw = params.goodsWord;
    ConditionView view;
    view.dates = true;
    view.bigClass = view.tinyClass = true;
    view.midClass = params.fourDir;
    view.year = false;
    view.clearButton = false;
    // With goods word "药品", for example, "药品入库记录" shows the acceptor and inbound number but
    // neither the paper size nor the title and certificate, which only "药品购进验收记录" gets.
    view.acceptor = view.inWareNo =
        nameIsOneOf(name, {gw + "购进验收记录", "医疗器械进货验收记录", "保健食品购进验收记录",
                           gw + "入库验收记录", gw + "入库记录"});
    view.paperSize = nameIsOneOf(name, {gw + "购进验收记录", gw + "入库验收记录"});
    view.titleAndCertificate = name == gw + "购进验收记录";
    return view;
}

} // namespace reports::beginrpt

namespace reports {

using beginrpt::nameContainsAny;
using beginrpt::nameIsOneOf;

ConditionView ReportConditions(QChar mode, const QString& reportName, const BeginRptParams& params) {
    const QString& name = reportName;
    if (mode == QLatin1Char('B'))
        return beginrpt::recordTableConditions(name, params);

    const QString& gw = params.goodsWord;
    const QString& st = params.sellerWord;
    ConditionView view;

    // 1. The class fields.
    const bool classes = !(nameIsOneOf(name, {"客户购物排行榜", "销售业绩表", "销售情况月份汇总表"}) ||
                           nameContainsAny(name, {"收支", st, "登录人员", "代销"}));
    // False for the three named reports and for any name containing 收支, the seller word, 登录人员 or
    // 代销; it also gates notFW, agentSale and hint below.
    view.bigClass = view.tinyClass = classes;
    // The mid class shows only when the four-level class parameter is on.
    view.midClass = classes && params.fourDir;

    // 2. The date range.
    view.dates =
        !((name.contains("库存") && !nameIsOneOf(name, {"库存余额明细表", "库存历史表"})) ||
          name.contains("有效期") ||
          nameIsOneOf(name, {"入库日期预警", "仓库预留数量表", "仓库库存数量表", "销售情况月份汇总表"}));

    // 3. "数量=0的不打印".
    view.printZero = name.contains("仓库") ||
                     nameIsOneOf(name, {"库存一览表", "库存数量表", "库存预售表", "库存成本一览表",
                                        gw + "销售排行榜", "销售明细表", "销售情况汇总表", "客户购物明细表",
                                        "登录人员销售统计表", "登录人员销售日报", "入库明细表",
                                        "库存余额明细表", st + "销售明细表", "客户购物排行榜"});

    // 4. The salesman.
    view.seller = params.viewSeller &&
                  ((!st.isEmpty() && name.contains(st + "销售明细表")) || name == "客户购物排行榜");

    // 5. The client.
    view.client = !(nameContainsAny(name, {"仓库", "库存", "入库", "退货", "进销存", "榜", "收支", "有效期",
                                           st, "登录人员", "代销", "销售情况月份汇总表", "采购销售"}) ||
                    nameIsOneOf(name, {"销售业绩表", "客户购物数量表"}));

    // 6. The store.
    view.store = !(nameContainsAny(name, {"现金", st, "登录人员", "代销", "销售情况月份汇总表", "仓库"}) ||
                   name == "客户购物排行榜");

    // 7. The two orders.
    view.sortDate = name == "客户购物明细表";
    // Any ranking ("榜") sorts by quantity or amount; the same substring hides the client field
    // above.
    view.sortQuantity = name.contains("榜");

    // 8. One goods item, with its presets.
    if (nameIsOneOf(name, {"库存历史表", "月份库存表", "进销存一览表"})) {
        view.goods = true;
        // The big class starts at "01" for these three reports.
        view.presetBigClass = QStringLiteral("01");
    } else if (nameIsOneOf(name, {"进销存明细台帐", "库存余额明细表"})) {
        view.goods = true;
        // An empty goods field is then filled with the first goods id, which FirstGoodsSql reads.
        view.presetFirstGoods = true;
    }

    // 9. "不包含服务项目".
    view.notFW = (classes || name == "客户购物排行榜") &&
                 !(params.hideFWItem || nameContainsAny(name, {"库存", "入库", "仓库", "退货"}) ||
                   name == "有效期预警" || (name.contains("采购") && !name.contains("采购销售")));

    // 10. "不包含库间调拨".
    view.kuNone = name.contains("客户") ||
                  nameIsOneOf(name, {gw + "销售排行榜", "销售情况汇总表", "销售业绩表", "销售明细表",
                                     "代销" + gw + "销售汇总表", "代销" + gw + "销售明细表",
                                     st + "销售排行榜", st + "销售明细表"});

    // 11. Consignment goods only.
    view.agentSale = classes && params.agentSale;

    // 12. The hint that an empty field means all.
    view.hint = classes || view.store || view.client;

    // 13. The shift hours.
    view.shift = nameIsOneOf(name, {"入库明细表", "销售明细表"});

    // 14. The monthly summaries read the tab "日期范围" instead.
    view.arrangeTab = nameIsOneOf(name, {"月份收支汇总表", "销售情况月份汇总表"});
    // Both boxes of the "日期范围" tab show only for the monthly sales summary, not for "月份收支汇总表",
    // which uses the same tab.
    view.notFW2 = view.kuNone2 = name == "销售情况月份汇总表";

    // 15. Fields of single reports.
    view.validWarn = name == "有效期预警";
    // Each of these belongs to one or two reports by exact name, so any other name leaves them
    // false.
    view.inDateWarn = name == "入库日期预警";
    view.costPriceFrom = name == "库存成本一览表";
    view.monthCut = name == "月份库存表";
    view.viewCurKC = name == "库存历史表";
    view.selfDefNo = name == "库存数量表";
    view.notPrnLessZero = nameIsOneOf(name, {"库存预售表", "库存成本一览表"});
    return view;
}

QString FirstGoodsSql(bool sqlServer) {
    // SQL Server takes "top", the other dialect "FIRST"; the extra blanks around the word change
    // nothing.
    return QStringLiteral("select ") + (sqlServer ? QStringLiteral(" top ") : QStringLiteral(" FIRST ")) +
           QStringLiteral(" 1 Material_ID from aMaterial ");
}

} // namespace reports
