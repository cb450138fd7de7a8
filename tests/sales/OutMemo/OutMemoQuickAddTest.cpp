// The goods typed by name on an outbound bill in the concise interface: a
// row keeps, takes or gets a goods code, on a real database holding a few
// goods; and the whole way from the header's typed names to the stock pass,
// which refuses what was typed while what the names made stays.

#include "sales/OutMemo/OutMemoQuickAdd.h"
#include "../../documents/DocumentsFixture.h"
#include "codes/QuickAdds/QuickAddsSql.h"
#include "core/sql/SqlExec.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoStockChecks.h"
#include "support/GoldenFiles.h"

#include <gtest/gtest.h>

namespace quick_add_test {

using namespace outmemo;

// A grid row as typed: code, name, model, maker, unit, colour, price
// and quantity, in store 1.
QStringList typed(const QString& code, const QString& name, const QString& pattern, const QString& maker,
                  const QString& unit = {}, const QString& color = {}, const QString& price = {},
                  const QString& quantity = "1") {
    QStringList row(ColCount);
    row[iID] = code;
    row[iName] = name;
    row[iPattern] = pattern;
    row[iCreate_Addr] = maker;
    row[iUnit] = unit;
    row[iColor] = color;
    row[iRetail_Price] = price;
    row[iNum] = quantity;
    row[iStorePos_ID] = "1";
    return row;
}

// The catalogue row of a goods: name, model, maker, class, small
// class, retail and cost price, unit and colour by name.
QString catalogue(const QString& id) {
    return TMVars::QueryRow(
               "select Material_Name,Material_Pattern,Create_Addr,Material_BigType,"
               "Material_TinyType,Retail_Price,Cost_Price,"
               "(select MaterialUnit_Name from cMaterialUnit where MaterialUnit_ID=m.Material_Unit),"
               "(select Color_Name from cColor where Color_ID=m.Color_ID) "
               "from aMaterial m where Material_ID=" +
               db::quote(id))
        .join('|');
}

class OutMemoQuickAdd : public testing::Test {
  protected:
    OutMemoQuickAdd() {
        TMVars::state().ServerDateText = "2024-05-10";
        TSysPara.GoodsWord = "商品";
        TSysPara.OutArith = "F";
        TSysPara.PermitOut = "N";
        for (const char* sql : {
                 "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',1,'一号库')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Cost_Price,Use_Flag) values('M1','甲','10片','某厂',5,8,'Y')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Cost_Price,Use_Flag) values('M2','维C','0','',3,2,'Y')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Cost_Price,Use_Flag) values('M3','丙','','',5,4,'Y')",
                 // M1 holds 2 in store 1.
                 "insert into "
                 "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,Create_Date,"
                 "In_Date,In_Num,Out_Num,Back_Num) "
                 "values('U1',1,'RK1','M1',1,'','2024-01-01','2024-01-02',10,8,0)",
             })
            database.exec(sql);
    }
    ~OutMemoQuickAdd() override { TSysPara = TSysParaRecord{}; }

    DocumentsDatabase database{testdb::Group::Repair};
};

TEST_F(OutMemoQuickAdd, EachNamedRowKeepsTakesOrGetsItsCode) {
    const struct {
        const char* name;
        QStringList row;
        QString code; // "new": a new code
        QString goods;
    } cases[] = {
        {"the code kept when the catalogue names it so, nothing updated",
         typed("M3", " 丙 ", "另一规格", "某厂", "盒", "红", "99"), "M3", "丙|||||5|4||"},
        {"another code's goods by name, maker and model, updated from the row",
         typed("M2", "甲", "10片", "某厂", "盒", "红", "12"), "M1", "甲|10片|某厂|||12|8|盒|红"},
        {"no model typed matches \"0\"", typed("", "维C", "", "", {}, {}, {}), "M2", "维C|||||0|2||"},
        {"another maker: a new goods in the quick class, its price not stored",
         typed("", "甲", "10片", "另厂", "盒", {}, "12"), "new", "甲|10片|另厂|50|01||0|盒|"},
        {"a row without a name left alone", typed("X1", "", "", ""), "X1", ""},
    };
    OutMemoSnapshot s;
    for (const auto& c : cases)
        s.rows << c.row;
    EnsureTypedGoods(s);
    for (int index = 0; index < std::ssize(cases); ++index) {
        const auto& c = cases[index];
        SCOPED_TRACE(c.name);
        const QString code = s.cell(index + 1, iID);
        if (c.code == "new")
            EXPECT_TRUE(code.startsWith("50") && code.size() > 2) << code.toStdString();
        else
            EXPECT_EQ(code, c.code);
        EXPECT_EQ(catalogue(code), c.goods);
    }
}

// The concise interface as a save meets it: the typed client and goods are
// made at the header's step, the stock pass then refuses the row, and what
// was made stays; a name typed for a goods in stock takes its code, and the
// pass weighs that goods' stock.
TEST_F(OutMemoQuickAdd, TypedNamesStayWhenTheStockPassRefuses) {
    const struct {
        const char* name;
        QStringList row;
        QString refusal;
    } cases[] = {
        {"a new client and a new goods", typed("", "新品", "盒装", "", "盒", {}, "10", "3"),
         "第1行，新品 盒装 库存不足，不能出库！"},
        {"an existing goods typed by name", typed("", "甲", "10片", "某厂", {}, {}, "10", "5"),
         "第1行，甲 10片 库存不足，不能出库！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OutMemoSnapshot s;
        s.action = 'A';
        s.workDate = "2024-05-10";
        s.operatorName = "操作员";
        s.switches.concise = true;
        s.switches.productKind = '1';
        s.switches.goodsWord = "商品";
        s.shown.store = s.shown.clientType = s.shown.clientName = s.shown.realAmt = s.shown.form = true;
        OutMemoHeader& h = s.header;
        h.outDate = "2024-05-10";
        h.storeId = "1";
        h.storeName = "一号库";
        h.clientTypeId = "01";
        h.clientName = "新客户";
        h.amtModeId = "1";
        h.amtModeName = "现金";
        h.shouldAmt = h.realAmt = "30";
        h.numSum = c.row[iNum];
        s.rows << c.row;
        CheckHooks hooks;
        hooks.quickAddGoods = EnsureTypedGoods;
        const CheckResult header = CheckHeader(s, hooks);
        ASSERT_TRUE(header.passed()) << header.message.toStdString();

        // The rows as the form hands its grid to the passes.
        grid::StringGrid grid;
        grid.setColCount(ColCount);
        grid.setRowCount(int(s.rows.size()) + 1);
        for (int row = 1; row <= s.rows.size(); ++row)
            for (int col = 0; col < ColCount; ++col)
                grid.setCell(col, row, s.cell(row, col));
        QList<CheckLine> lines = LinesOfGrid(grid);
        StockLookups lookups;
        const LinePassResult stock = CheckStock(lines, {.action = 'A', .concise = true}, lookups,
                                                [](const Question&) { return Answer::No; });
        ASSERT_TRUE(stock.refusal);
        EXPECT_EQ(stock.refusal->message, c.refusal);

        EXPECT_EQ(TMVars::QueryScalarText("select Client_Name from aClient where Client_ID=" +
                                          db::quote(h.clientId)),
                  "新客户");
        EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aClient where Client_Name='新客户'"), "1");
        EXPECT_EQ(TMVars::QueryScalarText("select Material_Name from aMaterial where Material_ID=" +
                                          db::quote(s.cell(1, iID))),
                  c.row[iName]);
    }
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aMaterial where Material_Name='甲'"), "1");
}

TEST(OutMemoQuickAddSql, OnSqlServerTheTypedGoodsStatements) {
    SqlServerTexts sqlServer;
    codes::TypedGoods goods{"O'Neil片", "", "某'厂", "3", "5", "12.5", "ONP"};
    codes::TypedGoods specified = goods;
    specified.pattern = "5'mg";
    ExpectGoldenFiles(
        "sales/outmemo-quickadd",
        {{"goods-name", codes::BuildGoodsNameSql("M'1")},
         {"goods-lookup-no-model", codes::BuildTypedGoodsLookupSql(goods)},
         {"goods-lookup", codes::BuildTypedGoodsLookupSql(specified)},
         {"goods-update",
          codes::BuildTypedGoodsUpdateSql(specified, "50'0001", codes::TypedGoodsPrice::Retail)},
         {"goods-insert", codes::BuildTypedGoodsInsertSql(specified, codes::TypedGoodsPrice::Retail)}});
}

} // namespace quick_add_test
