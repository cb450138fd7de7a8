/*
 * Builds, from plain values, what the four pages of the stock-on-hand window need: each page's
 * view statement and title, the shared field list, each page's column order and summed columns,
 * the full search statement, and the visibility rules that come from system switches and operator
 * rights. StockCellColour and ConditionFitsFields are pure checks that callers run per cell and
 * per carried condition. No state is kept here. StockFields and StockColumnRules read TSysPara
 * words or switches at call time, so their output follows the current settings.
 */
#include "inventory/QryHaveNum/QryHaveNumSql.h"

#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/db/SqlText.h"

namespace inventory {

// Each statement ends in "where 1=1 ", so BuildStockOnHandSql can append " and …" fragments
// without testing whether a where clause exists yet.
QString StockPageSql(StockPage page) {
    switch (page) {
    case StockPage::Sum:
        return QStringLiteral("select * from V_HaveNum where 1=1 ");
    case StockPage::Memo:
        return QStringLiteral("select * from V_HaveNumMemo where 1=1 ");
    case StockPage::InRec:
        return QStringLiteral("select * from V_HaveNumInRec where 1=1 ");
    case StockPage::Supply:
        return QStringLiteral("select * from V_HaveSupply where 1=1 ");
    }
    // Reached only for a value outside the four enumerators; callers get an empty statement.
    return {};
}

QString StockPageTitle(StockPage page) {
    switch (page) {
    case StockPage::Sum:
        return QStringLiteral("库存汇总表");
    case StockPage::Memo:
        return QStringLiteral("库存明细表");
    case StockPage::InRec:
        return QStringLiteral("库存表(按入库记录显示)");
    case StockPage::Supply:
        return QStringLiteral("库存汇总表(按供应商)");
    }
    return {};
}

// Tags: 1 code, 2 date, 4 real, else text; the frame makes numeric fields
// numbers.
QList<QueryField> StockFields() {
    // Read once per call: the goods word prefixes the two goods captions, so changing it in the
    // settings changes the next field list.
    const QString goods = TSysPara.GoodsWord;
    return {
        {"List_No", "入库序号"},
        {"iBillType_Name", "单据种类"},
        {"InWare_No", "入库单号"},
        {"In_Date", "入库日期", 2},
        {"StorePos_Name", "仓库", 1},
        {"SupplierCom_Name", "供应商", 1},
        {"Material_ID", goods + "号"},
        {"Material_Name", goods + "名称", 1},
        {"Batch_No", "批号"},
        {"Valid_Date", "有效期"},
        {"Material_Pattern", "规格型号"},
        {"SelfDef_No", "自设编号"},
        {"In_Num", "入库数量", 4},
        {"Remain_Num", "库存数量", 4},
        {"Out_Num", "累计出库数量", 4},
        {"Remain_Amt", "库存金额"},
        {"Create_Date", "生产日期", 2},
        {"Unit_Price", "入库单价"},
        {"In_Amt", "入库金额", 4},
        {"InTax_Amt", "含税入库金额"},
        {"Retail_Price", "默认零售价"},
        {"PreSell_Amt", "默认预售金额"},
        {"PreProfit_Amt", "默认预售利润"},
        {"Job_Price", "默认批发价"},
        {"PreJob_Amt", "默认预批发金额"},
        {"JobProfit_Amt", "默认预批发利润"},
        {"Pre_RetailPrice", "预定零售价"},
        {"InPreSell_Amt", "预零售金额"},
        {"InPreProfit_Amt", "预零售利润"},
        {"Pre_JobPrice", "预定批发价"},
        {"InPreJob_Amt", "预批发金额"},
        {"InJobProfit_Amt", "预批发利润"},
        {"Back_Num", "退货抵消数量"},
        {"Ware_No", "货位"},
        {"MaterialBigType_Name", "大类", 1},
        {"MidType_Name", "中类", 1},
        {"MaterialTinyType_Name", "小类", 1},
        {"MaterialUnit_Name", "单位", 1},
        {"Create_Addr", TSysPara.OriginWord},
        {"Use_Flag", "商品状态"},
        {"Color_Name", "颜色", 1},
        {"IsAgentSale", "是否代销"},
        {"StorePos_ID", "仓库编号", 0, false},
    };
}

namespace {

// The ten goods columns every page ends with, in grid order.
QStringList goodsTail() {
    return {"Ware_No",           "MaterialBigType_Name", "MidType_Name", "MaterialTinyType_Name",
            "MaterialUnit_Name", "Create_Addr",          "Use_Flag",     "Color_Name",
            "IsAgentSale",       "StorePos_ID"};
}

// The nine amount and price columns the Sum, Memo and Supply pages place after their quantities.
QStringList amountColumns() {
    return {"In_Amt",        "InTax_Amt", "Remain_Amt", "Retail_Price", "PreSell_Amt",
            "PreProfit_Amt", "Job_Price", "PreJob_Amt", "JobProfit_Amt"};
}

} // namespace

// InRec lists its row-level columns outright. The other pages share a skeleton with page-specific
// inserts, e.g. Sum gives 8 + 9 + 10 = 27 columns, Supply adds SupplierCom_Name for 28, and Memo
// adds Batch_No and Valid_Date for 29.
QStringList StockPageColumns(StockPage page) {
    if (page == StockPage::InRec) {
        return QStringList{"List_No",       "iBillType_Name",  "InWare_No",        "In_Date",
                           "StorePos_Name", "Material_ID",     "Material_Name",    "Batch_No",
                           "Valid_Date",    "In_Num",          "Out_Num",          "Remain_Num",
                           "SelfDef_No",    "Create_Date",     "Material_Pattern", "In_Amt",
                           "InTax_Amt",     "Remain_Amt",      "Retail_Price",     "Unit_Price",
                           "PreSell_Amt",   "PreProfit_Amt",   "Job_Price",        "PreJob_Amt",
                           "JobProfit_Amt", "Pre_RetailPrice", "InPreSell_Amt",    "InPreProfit_Amt",
                           "Pre_JobPrice",  "InPreJob_Amt",    "InJobProfit_Amt",  "Back_Num"} +
               goodsTail();
    }
    // Append order is grid order, so each insert must sit exactly where its page shows it.
    QStringList columns{"StorePos_Name"};
    if (page == StockPage::Supply)
        columns << "SupplierCom_Name";
    columns << "Material_ID"
            << "Material_Name";
    if (page == StockPage::Memo)
        columns << "Batch_No"
                << "Valid_Date";
    columns << "Material_Pattern"
            << "SelfDef_No"
            << "In_Num"
            << "Out_Num"
            << "Remain_Num";
    return columns + amountColumns() + goodsTail();
}

// Ten totals on every page. InRec adds its five own columns for fifteen. Unit prices are never
// summed.
QStringList StockPageSums(StockPage page) {
    QStringList sums{"In_Num",     "Out_Num",     "Remain_Num",    "In_Amt",     "InTax_Amt",
                     "Remain_Amt", "PreSell_Amt", "PreProfit_Amt", "PreJob_Amt", "JobProfit_Amt"};
    if (page == StockPage::InRec)
        sums << "InPreSell_Amt"
             << "InPreProfit_Amt"
             << "InPreJob_Amt"
             << "InJobProfit_Amt"
             << "Back_Num";
    return sums;
}

// Order is page statement, unit, conditions, audit filter, service exclusion. Conditions are
// joined with no separator, so each must bring its own leading " and ", e.g. {" and A=1", " and
// B=2"} becomes " and A=1 and B=2".
QString BuildStockOnHandSql(const QString& pageSql, const QString& unit, const QStringList& conditions,
                            bool passedOnly) {
    QString sql = pageSql + QStringLiteral(" and ComUnit_ID=") + db::quote(unit) + QStringLiteral(" ") +
                  conditions.join(QString());
    if (passedOnly)
        sql += QStringLiteral(" and Audit_State='通过' ");
    // Drops rows whose Material_ID begins with 'FW'. BuildSubstringArgs supplies the current
    // database kind's argument form for start 1 and length 2.
    return sql + QStringLiteral(" and substring(") +
           TDBVar::BuildSubstringArgs(QStringLiteral("Material_ID"), 1, 2) + QStringLiteral(")<>'FW' ");
}

// Scans identifier-like words and fails on the first one that is a field of some page but not of
// this one. SQL keywords and functions are not in knownFields, so they pass. Matching ignores
// case. E.g. " and Batch_No='X'" fails on Sum but fits Memo; an empty fragment fits every page.
bool ConditionFitsFields(const QString& fragment, const QStringList& pageFields,
                         const QStringList& knownFields) {
    const auto isWordStart = [](QChar c) { return c.isLetter() || c == QLatin1Char('_'); };
    const auto isWordPart = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    qsizetype i = 0;
    while (i < fragment.size()) {
        const QChar c = fragment[i];
        if (c == QLatin1Char('\'')) {
            // A quoted value, doubled quotes inside it.
            ++i;
            while (i < fragment.size()) {
                if (fragment[i] == QLatin1Char('\'')) {
                    // A doubled quote stays inside the literal, so 'A''B' is skipped whole.
                    if (i + 1 < fragment.size() && fragment[i + 1] == QLatin1Char('\'')) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            // Steps past the closing quote; on an unterminated literal this runs past the end and
            // the outer loop stops.
            ++i;
            continue;
        }
        // Digits, spaces and operators are skipped one character at a time, so "1=1" yields no
        // word.
        if (!isWordStart(c)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < fragment.size() && isWordPart(fragment[i]))
            ++i;
        const QString word = fragment.mid(start, i - start);
        // A word counts only when it is complete: "In_Num" inside "In_NumX" never matches, because
        // the scan takes the whole run of letters, digits and underscores.
        if (knownFields.contains(word, Qt::CaseInsensitive) &&
            !pageFields.contains(word, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// Each rule pairs a field with whether switches and rights leave it shown. The pre-price columns
// need both their view switch and the matching right. They are columnOnly, so they can still be
// used as conditions. StorePos_ID is hidden on every page.
QList<StockColumnRule> StockColumnRules(const TSysParaRecord& para, const TsOperatorRecord& op) {
    const bool preRetail = isOn(para.ViewPreRetailPrice) && op.P2;
    const bool preJob = isOn(para.ViewPreJobPrice) && op.P3;
    return {
        {"SelfDef_No", isOn(para.SelfDef)},
        {"InTax_Amt", !isOn(para.HideInTax) && op.P1},
        {"IsAgentSale", isOn(para.AgentSale)},
        {"MidType_Name", isOn(para.FourDir)},
        {"Color_Name", !isOn(para.PF7)},
        {"In_Amt", op.P1},
        {"Remain_Amt", op.P1},
        {"Retail_Price", op.P2},
        {"PreSell_Amt", op.P2},
        {"Job_Price", op.P3},
        {"PreJob_Amt", op.P3},
        {"PreProfit_Amt", op.P6},
        {"JobProfit_Amt", op.P6},
        {"Batch_No", isOn(para.ViewBatch_No)},
        {"Valid_Date", isOn(para.ViewValid_Date)},
        {"Create_Date", isOn(para.ViewCreate_Date)},
        {"Pre_RetailPrice", preRetail, true},
        {"InPreSell_Amt", preRetail, true},
        {"InPreProfit_Amt", preRetail, true},
        {"Pre_JobPrice", preJob, true},
        {"InPreJob_Amt", preJob, true},
        {"InJobProfit_Amt", preJob, true},
        {"StorePos_ID", false},
    };
}

namespace {

// Eight digits, so a Valid_Date text in the same form compares by string order as it would by
// date.
QString dayDigits(const QDate& date) {
    return date.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// Tests in order: group headings, Remain_Num on any page, Valid_Date on the lot pages, In_Date on
// InRec. Any other field gets the grid's colour.
QColor StockCellColour(StockPage page, const QString& field, const QString& value, const QDate& today,
                       const QString& warnMonths) {
    // A group row's heading ("仓库 : 总库") is no value of the field.
    if (value.contains(QLatin1Char(':')))
        return {};
    const auto is = [&field](const char* name) {
        return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("Remain_Num")) {
        bool number = false;
        // "0" and "-3" turn red, "0.5" does not, and non-numeric text gets no colour.
        const double remain = value.trimmed().toDouble(&number);
        return number && remain <= 0.0001 ? QColor(Qt::red) : QColor();
    }
    const bool lots = page == StockPage::Memo || page == StockPage::InRec;
    if (lots && is("Valid_Date")) {
        bool months = false;
        // Text that is not an integer warns three months ahead. A lot dated at or before today
        // plus the warning span is red, already expired lots included. An empty date is never red.
        int warn = warnMonths.trimmed().toInt(&months);
        if (!months)
            warn = 3;
        const QString valid = value.trimmed();
        return !valid.isEmpty() && valid <= dayDigits(today.addMonths(warn)) ? QColor(Qt::red) : QColor();
    }
    if (page == StockPage::InRec && is("In_Date")) {
        // Only the first ten characters are parsed, so a trailing time is ignored. The year test
        // runs first, so a row thirteen months old is blue, not green.
        const QDate in = QDate::fromString(value.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
        if (!in.isValid())
            return {};
        if (in <= today.addMonths(-12))
            return Qt::blue;
        if (in <= today.addMonths(-6))
            return Qt::darkGreen;
    }
    return {};
}

// The two default-price blocks always appear. The InRec page adds a pre-price block per granted
// view. Each block ends in a newline, so joining with another leaves a blank line between them.
QString StockHelpText(const QString& goodsWord, bool inRecPage, bool preRetail, bool preJob) {
    QStringList blocks{"默认零售价：" + goodsWord +
                           "字典中的零售价\n默认预售金额 ＝ 默认零售价×库存数量\n"
                           "默认预售利润：指按默认零售价销售能挣多少钱？\n"
                           "默认预售利润 ＝ （默认零售价-入库单价）×库存数量\n",
                       "默认批发价：" + goodsWord +
                           "字典中的批发价\n默认预批发金额 ＝ 默认批发价×库存数量\n"
                           "默认预批发利润：指按默认批发价销售能挣多少钱？\n"
                           "默认预批发利润 ＝ （默认批发价-入库单价）×库存数量\n"};
    if (inRecPage && preRetail)
        blocks << QStringLiteral("预定零售价：入库时录入的预定零售价\n预售金额 ＝ 预定零售价×库存数量\n"
                                 "预售利润：指按预定零售价销售能挣多少钱？\n"
                                 "预售利润 ＝ （预定零售价-入库单价）×库存数量\n");
    if (inRecPage && preJob)
        blocks << QStringLiteral("预定批发价：入库时录入的预定批发价\n预批发金额 ＝ 预定批发价×库存数量\n"
                                 "预批发利润：指按预定批发价销售能挣多少钱？\n"
                                 "预批发利润 ＝ （预定批发价-入库单价）×库存数量\n");
    return blocks.join(QStringLiteral("\n"));
}

} // namespace inventory
