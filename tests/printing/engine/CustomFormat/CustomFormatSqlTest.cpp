// The custom-format statements on a real database: an outbound bill prints
// one row per group of its own unit's lines (another unit's bill of the same
// number never mixes in), the fields carry the template format's names in
// their order, prices print 0 when they are not to be printed, and the price
// tags read the view and condition the dialog's statement names. The SQL
// Server texts as golden files.

#include "printing/engine/CustomFormat/CustomFormatSql.h"

#include "CustomFormatFixture.h"

#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace custom_format_sql_test {

// Builds the CustomFormatBill that the statement builders take, with its fields in the order
// number, unit, nonePrice, items. nonePrice defaults to false and items to a default-built
// PrintItemChoices, so bill("XS1", "01") asks for prices. The cases below set the first of the
// three item flags when they want service items.
printing::CustomFormatBill bill(const QString& number, const QString& unit, bool nonePrice = false,
                                TDBVar::PrintItemChoices items = {}) {
    return {number, unit, nonePrice, items};
}

// The exact column aliases that BuildCustomOutboundSql must produce, in this order. The field-name
// test compares them element by element, so adding, dropping or moving a column in the builder
// fails that test.
const QStringList outboundAliases = {
    "行号",     "出库日期", "出库单号", "商品编号", "自设编号", "商品名称", "单位",     "规格型号",
    "产地",     "仓库",     "客户类型", "客户名称", "客户电话", "客户手机", "客户地址", "出库数量",
    "折扣",     "出库单价", "零售金额", "优惠额",   "销售金额", "成本额",   "利润额",   "零售价",
    "应收金额", "实收金额", "欠款",     "运费",     "运输方式", "票据号",   "行备注",   "业务员",
    "大类",     "小类",     "中类",     "条码号",   "备注",     "质检员",   "保管员",   "会计",
    "复核员",   "付款方式", "业务类型", "经手人",   "会员卡号", "批号",     "生产日期", "有效期至",
    "批准文号", "审核日期", "外观质量", "保质期",   "包装数量", "剂型",     "进货价",   "默认零售价",
    "最低售价", "批发价",   "是否开票", "车型",     "车牌号",   "维修里程", "刷卡费",   "发票费"};
// With nonePrice set, these outbound aliases, together with outboundOtherPriceAliases, must read 0
// on every row.
const QStringList outboundPriceAliases = {"出库单价", "零售金额", "优惠额",   "销售金额", "成本额",
                                          "利润额",   "零售价",   "应收金额", "实收金额", "欠款"};
// The cost, wholesale and fee columns among the outbound line's others.
const QStringList outboundOtherPriceAliases = {"运费",   "进货价", "默认零售价", "最低售价",
                                               "批发价", "刷卡费", "发票费"};
// The inbound builder's aliases in template order, checked element by element like the outbound
// list.
const QStringList inboundAliases = {
    "入库日期", "入库单号", "商品编号", "自设编号", "商品名称", "单位",     "规格型号", "产地",
    "仓库",     "供应商",   "入库数量", "单价",     "入库金额", "应付金额", "实付金额", "欠款",
    "批发价",   "零售价",   "含税单价", "含税金额", "付款方式", "经手人",   "业务类型", "说明",
    "票据号",   "行备注",   "包装数量", "条码号",   "批号",     "有效期至", "生产日期", "剂型",
    "外观质量", "验收结论", "质检员",   "保管员",   "会计",     "采购员"};
// The inbound fields that must read 0 on every row when the bill's nonePrice is set.
const QStringList inboundPriceAliases = {"单价",   "入库金额", "应付金额", "实付金额", "欠款",
                                         "批发价", "零售价",   "含税单价", "含税金额"};
// Every price-tag statement must carry exactly these columns, whichever view the dialog's base
// statement names.
const QStringList priceTagAliases = {"商品号", "商品名称", "计量单位", "规格型号", "零售价",
                                     "批发价", "商品条码", "产地",     "通用名称", "自设编号",
                                     "大类",   "中类",     "小类"};

// Every query here runs on the connection of the fixture's database copy, so every statement sees
// the same seeded bills and goods.
class CustomFormatSql : public CustomFormatFixture {
  protected:
    // Opens the statement; fails the test when it does not open.
    void open(db::Dataset& query, const QString& sql) {
        query.setConnection(database.copy.connection());
        query.setSql(sql);
        // On failure the message carries the driver's error and the whole statement, so a broken
        // text can be read from the log. An ASSERT inside a void helper returns only from the
        // helper.
        ASSERT_TRUE(query.open()) << query.lastError().toStdString() << "\n" << sql.toStdString();
    }

    // The named fields of every row, joined by blanks, in the result's order.
    QStringList rows(const QString& sql, const QStringList& fields) {
        db::Dataset query;
        open(query, sql);
        QStringList lines;
        // The loop walks from first to eof, so an empty result gives an empty list, which is what
        // cases expecting {} compare against.
        for (query.first(); !query.eof(); query.next()) {
            QStringList cells;
            for (const QString& field : fields)
                cells << query.text(field).trimmed();
            // Cells are trimmed and joined by single blanks, so a row reads like "1 P1 3 27".
            lines << cells.join(' ');
        }
        return lines;
    }

    // Collects the column names from field(0) to field(fieldCount()-1), which keeps the order the
    // statement gives them.
    static QStringList fieldNames(const db::Dataset& query) {
        QStringList names;
        for (int i = 0; i < query.fieldCount(); ++i)
            names << query.field(i).name;
        return names;
    }
};

TEST_F(CustomFormatSql, AnOutboundBillPrintsOneRowPerGroupOfItsOwnUnitsLines) {
    // In the first case, two rows of P1 merge into one line with quantity 3 and amount 27. Unit
    // 02's bill, which has the same number XS1, gives only its own P1 line of 9 and 81. The quoted
    // number must match no bill, so the quote is read as part of the value.
    const struct {
        const char* name;
        printing::CustomFormatBill bill;
        QStringList expected; // 行号 商品编号 出库数量 销售金额
    } cases[] = {
        {"unit 01: P1's two rows one line, service item and empty row left out",
         bill("XS1", "01"),
         {"1 P1 3 27", "2 P2 1 19"}},
        {"unit 02's bill of the same number", bill("XS1", "02"), {"1 P1 9 81"}},
        {"service items asked for",
         bill("XS1", "01", false, {true, false, false}),
         {"1 P1 3 27", "2 P2 1 19", "4 FW01 1 30"}},
        {"prices not printed", bill("XS1", "01", true), {"1 P1 3 0", "2 P2 1 0"}},
        {"a bill of service items only", bill("XS9", "01"), {}},
        {"a quote in the number is a value like any other", bill("XS1' or ''='", "01"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case reads the same four fields. The "prices not printed" case keeps its
        // quantities, but 销售金额 reads 0.
        EXPECT_EQ(
            rows(printing::BuildCustomOutboundSql(c.bill), {"行号", "商品编号", "出库数量", "销售金额"}),
            c.expected);
    }
}

// Both units hold a bill numbered RK1. Unit 01 gets P1 and P2, and unit 02 gets only its P2 line
// of 7 and 105, so the unit condition alone keeps them apart.
TEST_F(CustomFormatSql, AStockInBillPrintsTheLinesOfItsOwnUnit) {
    EXPECT_EQ(rows(printing::BuildCustomInboundSql(bill("RK1", "01")),
                   {"商品编号", "入库数量", "入库金额", "欠款"}),
              (QStringList{"P1 10 60 10", "P2 4 60 0"}));
    EXPECT_EQ(rows(printing::BuildCustomInboundSql(bill("RK1", "02")),
                   {"商品编号", "入库数量", "入库金额", "欠款"}),
              (QStringList{"P2 7 105 105"}));
}

// The aliases are the names templates bind to: their order and spelling are
// the template format. Without prices every price field holds 0 on every row.
TEST_F(CustomFormatSql, FieldsCarryTheTemplateNamesAndNoPricesWithoutThem) {
    // Both statements are built with nonePrice true. The outbound one also asks for service items,
    // so their rows are checked for zero prices too.
    const struct {
        const char* name;
        QString sql;
        QStringList aliases;
        QStringList prices;
    } cases[] = {
        {"outbound", printing::BuildCustomOutboundSql(bill("XS1", "01", true, {true, false, false})),
         outboundAliases, outboundPriceAliases + outboundOtherPriceAliases},
        {"inbound", printing::BuildCustomInboundSql(bill("RK1", "01", true)), inboundAliases,
         inboundPriceAliases},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Dataset query;
        open(query, c.sql);
        EXPECT_EQ(fieldNames(query), c.aliases);
        // Requiring more than one row keeps the zero check from passing on an empty result, where
        // the loop below would check nothing.
        ASSERT_GT(query.recordCount(), 1);
        for (query.first(); !query.eof(); query.next())
            for (const QString& price : c.prices)
                EXPECT_EQ(query.value(price).toDouble(), 0.0)
                    << price.toStdString() << " row " << query.recNo();
    }
}

TEST_F(CustomFormatSql, PriceTagsReadTheViewAndConditionOfTheDialogsStatement) {
    // from is the tail that BuildCustomPriceTagSql must end with: two blanks, the view, two blanks
    // and the base's condition as written, then "; ". For example, "...where InWare_No='RK1' and
    // ComUnit_ID='02'" ends in "...ComUnit_ID='02'; ", and a base with no condition ends in " from
    // v_aMaterial ; ".
    const struct {
        const char* name;
        QString baseSql;
        QString from; // what follows the column list
        QStringList goods;
    } cases[] = {
        {"the shared price-tag list",
         "select * from V_aMateSel where SelType_ID='JQ' order by RowNo ",
         " from  V_aMateSel  where SelType_ID='JQ' order by RowNo ; ",
         {"P2", "P1"}},
        {"a stock-in bill's goods",
         "select * from V_aAuditor where InWare_No='RK1' and ComUnit_ID='02'",
         " from  V_aAuditor  where InWare_No='RK1' and ComUnit_ID='02'; ",
         {"P2"}},
        {"the goods master",
         "select * from v_aMaterial where Material_ID like 'P%' order by Material_ID",
         " from  v_aMaterial  where Material_ID like 'P%' order by Material_ID; ",
         {"P1", "P2"}},
        {"a statement without a condition reads the whole view",
         "select * from v_aMaterial",
         " from  v_aMaterial ; ",
         {"FW01", "P1", "P2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sql = printing::BuildCustomPriceTagSql(c.baseSql);
        // Only the tail is compared as text. The column list in front of it is checked through
        // fieldNames below.
        EXPECT_TRUE(sql.endsWith(c.from)) << sql.toStdString();
        db::Dataset query;
        open(query, sql);
        EXPECT_EQ(fieldNames(query), priceTagAliases);
        QStringList goods;
        for (query.first(); !query.eof(); query.next())
            goods << query.text("商品号").trimmed();
        // A base with no " where " has no order by, so its goods are sorted before the comparison.
        // A base with a condition must keep that condition's own order, as with P2 before P1 in
        // the JQ list ordered by RowNo.
        if (c.baseSql.indexOf(" where ") < 0)
            goods.sort();
        EXPECT_EQ(goods, c.goods);
        // The first row's 商品名称 must be non-empty, so the column has to be filled from the view,
        // not merely present.
        if (!goods.isEmpty()) {
            query.first();
            EXPECT_FALSE(query.text("商品名称").isEmpty());
        }
    }
}

TEST(CustomFormatKinds, FoldersStylesAndFieldsTheProductKindDoesNotUse) {
    const QStringList car = {"车型", "车牌号", "维修里程"};
    const QStringList dosage = {"剂型"};
    // Each row gives a kind and a ProductKind character, with the hidden fields expected in order.
    // For 出库单, '4' hides only 剂型, and '1', '3' and '5' hide only the car fields. 入库单 hides 剂型 for
    // '4' and nothing for the others listed, and 价签 hides nothing.
    const struct {
        const char* kind;
        char productKind;
        QStringList hidden;
    } hiding[] = {
        {"出库单", '0', car + dosage}, {"出库单", '1', car},    {"出库单", '2', car + dosage},
        {"出库单", '3', car},          {"出库单", '4', dosage}, {"出库单", '5', car},
        {"出库单", '8', car + dosage}, {"入库单", '4', dosage}, {"入库单", '1', {}},
        {"入库单", '3', {}},           {"入库单", '5', {}},     {"价签", '0', {}},
    };
    for (const auto& c : hiding) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.productKind);
        EXPECT_EQ(printing::CustomFormatHiddenFields(c.kind, QChar(c.productKind)), c.hidden);
    }

    // The path is the root, then the kind's folder, then the kind and ".er". For example, "/ws/" +
    // "RptOut/" + "出库单" + ".er". The two bill kinds use style 'R', and 价签 uses 'D'.
    const struct {
        const char* kind;
        QString path;
        QChar style;
    } files[] = {
        {"出库单", "/ws/RptOut/出库单.er", 'R'},
        {"入库单", "/ws/RptIn/入库单.er", 'R'},
        {"价签", "/ws/RptPrice/价签.er", 'D'},
    };
    for (const auto& c : files) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(printing::CustomFormatTemplatePath("/ws/", c.kind), c.path);
        EXPECT_EQ(printing::CustomFormatStyleChar(c.kind), c.style);
    }
    // A kind outside the three has no folder, and BuildCustomFormatSql gives empty text for it
    // whatever base statement it is handed.
    EXPECT_TRUE(printing::CustomFormatFolder("结算单").isEmpty());
    EXPECT_TRUE(
        printing::BuildCustomFormatSql("结算单", bill("J1", "01"), "select * from V_bSettle").isEmpty());
}

TEST(CustomFormatSqlText, SqlServerText) {
    TempWorkstation ws; // puts the parameters back afterwards
    // Setting DBKind to "SQL" and refilling the language tables makes every builder below write
    // the SQL Server dialect. The two parameters set to "Y" are part of the input behind the
    // golden texts.
    TrSetup.DBKind = "SQL";
    TDBVar::FillSqlLang();
    TSysPara.RidClientPrize = "Y";
    TSysPara.ViewTraffic = "Y";
    std::map<QString, QString> texts;
    // The bill numbers with a quote show in the golden text how a quote inside a value is written
    // into the statement.
    texts["outbound"] = printing::BuildCustomOutboundSql(bill("XS'1", "01"));
    texts["outbound-no-prices-fees-left-out"] =
        printing::BuildCustomOutboundSql(bill("XS1", "01", true, {true, true, true}));
    texts["inbound"] = printing::BuildCustomInboundSql(bill("RK'1", "01"));
    texts["inbound-no-prices"] = printing::BuildCustomInboundSql(bill("RK1", "01", true));
    texts["price-tags"] =
        printing::BuildCustomPriceTagSql("select * from V_aMateSel where SelType_ID='JQ' order by RowNo ");
    // The dialect is switched back to FB and refilled once all texts are built and before the
    // comparison runs.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    // Each entry is compared, under its key, against the stored text in printing/custom-format.
    ExpectGoldenFiles("printing/custom-format", texts);
}

} // namespace custom_format_sql_test
