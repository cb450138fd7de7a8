// The quick-adds on a real database (found or created, the defaults of a new
// row, a failed insert ending the caller's save) and their SQL Server batches
// as text.

#include "codes/QuickAdds/QuickAdds.h"

#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/sql/SqlLang.h"
#include "documents/Numbering.h"
#include "platform/db/SqlText.h"
#include "platform/ui/Abort.h"

#include "support/ChainDatabase.h"

#include <gtest/gtest.h>

namespace {

// Unit "U1", operator "店长", server date 2026-03-01.
class QuickAddsTest : public testing::Test {
  protected:
    // FillSqlLang picks the statement language for the current database kind before any quick-add
    // builds SQL. The unit, date and operator set here appear in the expected rows.
    QuickAddsTest() {
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "U1";
        TMVars::state().ServerDateText = "2026-03-01";
        TsOperator.Operator_Name = "店长";
    }
    // Clears the state, operator and code result so that no values set by one test reach the next.
    ~QuickAddsTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }
    // The argument is placed straight after "from", so it can carry a where clause, as in
    // count("cMaterialUnit where ...").
    int count(const QString& table) { return scalar("select count(*) from " + table).toInt(); }

    ChainDatabase database;
};

// A blank name returns "" and creates nothing. Names are trimmed, so " O'Brien " is stored as
// O'Brien. The ID is the type plus a six-digit number: type 01 gives 01000001. The same name in
// the same type is found again, and another type makes another client.
TEST_F(QuickAddsTest, ClientsAreFoundOrCreatedWithTheirDefaults) {
    EXPECT_EQ(TDBVar::EnsureClientByName("01", "  "), "");
    const QString walkIn = TDBVar::EnsureClientByName("01", " O'Brien ");
    EXPECT_EQ(walkIn, "01000001");
    EXPECT_EQ(TDBVar::EnsureClientByName("01", "O'Brien"), walkIn);
    EXPECT_EQ(TDBVar::EnsureClientByName("03", "O'Brien"), "03000001"); // another type, another client
    EXPECT_EQ(count("aClient"), 2);
    EXPECT_EQ(
        scalar("select ComUnit_ID||'|'||Client_Name||'|'||C_Abbr||'|'||Input_Man1||'|'||Tick_Level||'|'||"
               "cast(Agio_Rate as numeric(4,1))||'|'||Province_ID||'|'||City_ID||'|'||trim(Sex)||'|'||"
               "Enrollment_ID||'|'||EduDegree_ID||'|'||Metier_ID||'|'||FamilyStructrue_ID||'|'||"
               "FamilyMInclude_ID||'|'||trim(Code_Status)||'|'||cast(Input_Date as date) from aClient "
               "where Client_ID='01000001'"),
        "U1|O'Brien|OBRIEN|店长|好|1.0|01|01001|男|01|04|15|05|04|使用|2026-03-01");
    // A new client gets a non-empty Leaguer_Card.
    EXPECT_FALSE(scalar("select Leaguer_Card from aClient where Client_ID='01000001'").isEmpty());
    // The type '03' client has a null Sex, unlike the type '01' client above, which gets 男.
    EXPECT_EQ(scalar("select coalesce(Sex,'-') from aClient where Client_ID='03000001'"), "-");
}

// Repair clients are matched on name and car number. A different car under the same name gives a
// new client, and repeating a car finds its own client again.
TEST_F(QuickAddsTest, RepairClientsAreOnePerNameAndCar) {
    const codes::RepairClientDetails carA{"5551234", "轿车", "A-1", "北街1号", "小李"};
    codes::RepairClientDetails carB = carA;
    carB.carNumber = "B-2";
    codes::RepairClientDetails noCar = carA;
    noCar.carNumber.clear();

    const QString first = TDBVar::EnsureRepairClientByName("03", "张三", carA);
    EXPECT_EQ(TDBVar::EnsureRepairClientByName("03", "张三", carA), first);
    const QString second = TDBVar::EnsureRepairClientByName("03", "张三", carB);
    EXPECT_NE(second, first);
    EXPECT_EQ(TDBVar::EnsureRepairClientByName("03", "张三", carB), second); // the client of that car
    EXPECT_EQ(scalar("select Tel||'|'||Car_Type||'|'||Car_No||'|'||Post_Addr||'|'||C_Seller from aClient "
                     "where Client_ID='" +
                     first + "'"),
              "5551234|轿车|A-1|北街1号|小李");

    // A client without a car is reused and takes the car number.
    const QString walker = TDBVar::EnsureRepairClientByName("03", "李四", noCar);
    EXPECT_EQ(TDBVar::EnsureRepairClientByName("03", "李四", noCar), walker);
    EXPECT_EQ(TDBVar::EnsureRepairClientByName("03", "李四", carA), walker);
    EXPECT_EQ(scalar("select Car_No from aClient where Client_ID='" + walker + "'"), "A-1");
    // Without a car number, a name whose only client has a car gets a new one.
    EXPECT_NE(TDBVar::EnsureRepairClientByName("03", "李四", noCar), walker);
    EXPECT_EQ(count("aClient"), 4);
}

// With the default SysModel no supplier is created and the passed ID is left unchanged. With
// SysModel 1 the first call creates 0300001, the second finds it, and a blank name clears the ID.
TEST_F(QuickAddsTest, SuppliersOnlyInTheConciseInterface) {
    QString id = "kept";
    TDBVar::EnsureSupplierByName("U1", "新供应商", id);
    EXPECT_EQ(id, "kept");
    EXPECT_EQ(count("cSupplierCom"), 0);

    TSysPara.SysModel = 1;
    TDBVar::EnsureSupplierByName("U1", "新供应商", id);
    EXPECT_EQ(id, "0300001");
    TDBVar::EnsureSupplierByName("U1", "新供应商", id);
    EXPECT_EQ(count("cSupplierCom"), 1);
    EXPECT_EQ(scalar("select Supplier_Level||'|'||SupplySelf_ID||'|'||trim(Code_Status)||'|'||Input_Man from "
                     "cSupplierCom"),
              "03|0101001|使用|店长");
    TDBVar::EnsureSupplierByName("U1", " ", id);
    EXPECT_EQ(id, "");
}

// A service item ID is "FW" plus six digits, and the item is placed in class FW/-/01. A blank name
// leaves the passed ID unchanged.
TEST_F(QuickAddsTest, ServiceItemsColoursAndUnitsAreFoundOrCreated) {
    QString goods = "kept";
    TDBVar::EnsureServiceItemByName(" ", goods);
    EXPECT_EQ(goods, "kept");
    TDBVar::EnsureServiceItemByName("洗车", goods);
    EXPECT_TRUE(QRegularExpression("^FW[0-9]{6}$").match(goods).hasMatch()) << goods.toStdString();
    QString again;
    TDBVar::EnsureServiceItemByName("洗车", again);
    EXPECT_EQ(again, goods);
    EXPECT_EQ(scalar("select Material_BigType||'|'||MidType_ID||'|'||Material_TinyType||'|'||Use_Flag from "
                     "aMaterial"),
              "FW|-|01|Y");
    EXPECT_EQ(scalar("select count(*) from cMaterialTinyType where MaterialBigType_ID='FW' and "
                     "MaterialTinyType_ID='01'"),
              "1");

    // An empty colour name turns the ID into "0" even when it held "7".
    QString colour = "7";
    TDBVar::EnsureColorByName("", colour);
    EXPECT_EQ(colour, "0");
    TDBVar::EnsureColorByName("红", colour);
    const QString red = colour;
    EXPECT_NE(red, "0");
    TDBVar::EnsureColorByName("红", colour);
    EXPECT_EQ(colour, red);
    // With PF7 "Y" no colour row is created. A passed ID is kept, an empty one becomes "0", and
    // the colour count stays the same.
    TSysPara.PF7 = "Y"; // colours hidden: the passed id stays, a blank one gives "0"
    const int colours = count("cColor");
    colour = "7";
    TDBVar::EnsureColorByName("蓝", colour);
    EXPECT_EQ(colour, "7");
    colour.clear();
    TDBVar::EnsureColorByName("蓝", colour);
    EXPECT_EQ(colour, "0");
    EXPECT_EQ(count("cColor"), colours);

    // Asking for the same unit name twice gives one row and the same ID.
    QString unit;
    TDBVar::EnsureGoodsUnitByName("箱", unit);
    EXPECT_FALSE(unit.isEmpty());
    QString same;
    TDBVar::EnsureGoodsUnitByName("箱", same);
    EXPECT_EQ(same, unit);
    EXPECT_EQ(count("cMaterialUnit where MaterialUnit_Name='箱'"), 1);
}

// A caller saving in its own transaction takes the found goods' update
// instead of having it run: the catalogue row stays until that save. What
// is new is made at once either way.
TEST_F(QuickAddsTest, AFoundGoodsUpdateWaitsForTheCallerWhenAsked) {
    // M1 starts at price 8 with no unit, so row() returns "8.00|-" until an update runs.
    database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                  "Use_Flag) values('M1','扳手','','',8,'Y')");
    const auto row = [this] {
        return scalar("select cast(Retail_Price as numeric(9,2))||'|'||coalesce(Material_Unit,'-') from "
                      "aMaterial where Material_ID='M1'");
    };
    const TDBVar::TypedGoodsLine found{"", "扳手", "", "", "把", "", "12"};
    QList<TDBVar::TypedGoodsLine> lines{found, {"", "螺母", "M6", "", "个", "", "1"}};
    QStringList updates;
    // With an update list passed, the found goods' update is collected rather than run, so M1
    // still reads "8.00|-". The new goods 螺母 is inserted at once and gets its ID in lines[1].
    TDBVar::EnsureGoodsByName(lines, codes::TypedGoodsPrice::Retail, &updates);
    EXPECT_EQ(lines[0].id, "M1");
    EXPECT_EQ(row(), "8.00|-");
    ASSERT_EQ(updates.size(), 1);
    EXPECT_TRUE(updates[0].startsWith("update aMaterial set ")) << updates[0].toStdString();
    EXPECT_EQ(scalar("select Material_Name from aMaterial where Material_ID=" + db::quote(lines[1].id)),
              "螺母");

    lines = {found};
    // Without the list the update runs at once, so M1 takes price 12 and its unit is no longer
    // null.
    TDBVar::EnsureGoodsByName(lines, codes::TypedGoodsPrice::Retail);
    EXPECT_TRUE(row().startsWith("12.00|")) << row().toStdString();
    EXPECT_NE(row(), "12.00|-");
}

// Running each class maker twice must leave one big class and one small class per ID, in the form
// "big+mid+tiny:name".
TEST_F(QuickAddsTest, ClassMakersRunTwiceMakeOneRow) {
    for (int run = 0; run < 2; ++run) {
        TDBVar::EnsureQuickGoodsClass("50");
        TDBVar::EnsureQuickGoodsClass("FW");
        TDBVar::EnsureServiceGoodsClass();
    }
    EXPECT_EQ(scalar("select list(MaterialBigType_ID||':'||MaterialBigType_Name, ',') from (select * from "
                     "cMaterialBigType order by 1)"),
              "50:简明大类,FW:服务");
    EXPECT_EQ(
        scalar("select list(MaterialBigType_ID||MidType_ID||MaterialTinyType_ID||':'||MaterialTinyType_Name, "
               "',') from (select * from cMaterialTinyType order by 1)"),
        "50-01:简明小类,FW-01:专业服务");
}

// Each trigger raises E_TEST on insert. Each quick-add must then show one message, throw ui::Abort
// so the caller's save ends, and leave its table empty.
TEST_F(QuickAddsTest, AFailedInsertEndsTheCallersSaveAndLeavesNoRow) {
    // The quick class's top class is there; its small class and the service
    // classes cannot be made.
    database.exec(
        "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('50', '简明大类')");
    database.exec("create exception E_TEST 'refused'");
    database.exec("create trigger T_CLIENT for aClient before insert as begin exception E_TEST; end");
    database.exec("create trigger T_UNIT for cMaterialUnit before insert as begin exception E_TEST; end");
    database.exec("create trigger T_BIG for cMaterialBigType before insert as begin exception E_TEST; end");
    database.exec("create trigger T_TINY for cMaterialTinyType before insert as begin exception E_TEST; end");
    // SysModel 1 makes EnsureSupplierByName attempt the insert that T_SUPPLIER refuses. Without it
    // the routine creates nothing.
    TSysPara.SysModel = 1;
    database.exec("create trigger T_SUPPLIER for cSupplierCom before insert as begin exception E_TEST; end");
    const struct {
        const char* routine;
        std::function<void()> call;
        QString table;
    } cases[] = {
        {"EnsureClientByName", [] { TDBVar::EnsureClientByName("03", "新客户"); }, "aClient"},
        {"EnsureRepairClientByName", [] { TDBVar::EnsureRepairClientByName("03", "新客户", {}); }, "aClient"},
        {"EnsureSupplierByName",
         [] {
             QString id;
             TDBVar::EnsureSupplierByName("U1", "新供应商", id);
         },
         "cSupplierCom"},
        {"EnsureGoodsUnitByName",
         [] {
             QString id;
             TDBVar::EnsureGoodsUnitByName("桶", id);
         },
         "cMaterialUnit"},
        // No service item in a class that is not there.
        {"EnsureServiceItemByName",
         [] {
             QString id;
             TDBVar::EnsureServiceItemByName("洗车", id);
         },
         "aMaterial"},
        {"EnsureQuickGoodsClass", [] { TDBVar::EnsureQuickGoodsClass("50"); }, "cMaterialTinyType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        // Ok dismisses the single error message each case is expected to show.
        database.messages.port.answer(ui::AnswerOk);
        EXPECT_THROW(c.call(), ui::Abort);
        EXPECT_EQ(database.messages.port.shown.size(), 1);
        EXPECT_EQ(count(c.table), 0);
        database.messages.port.shown.clear();
    }
}

// The SQL Server batches number and insert in one transaction.
struct SqlServerQuickAdds : testing::Test {
    // Switches to the SQL Server language for the batch builders. The destructor switches back to
    // Firebird and refills the language.
    SqlServerQuickAdds() {
        TrSetup.DBKind = "MS";
        TDBVar::FillSqlLang();
        TDBVar::state().CurComUnit_ID = "U1";
    }
    ~SqlServerQuickAdds() override {
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TDBVar::resetState();
    }
};

// The @NewNo, @CardNo and @MateID variables are passed through as written, and quotes in names are
// doubled ('O''Brien'). The repair row drops the person columns from Sex to FamilyMInclude_ID and
// adds Tel, Car_Type, Car_No, Post_Addr and C_Seller.
TEST_F(SqlServerQuickAdds, BatchTexts) {
    codes::NewClientRow person{"U1", "@NewNo", "01", "O'Brien", "OBRIEN", "2026-03-01", "店长", "@CardNo"};
    EXPECT_EQ(
        codes::BuildClientInsertSql(person),
        " insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,Input_Man1,"
        "Tick_Level,Agio_Rate,Province_ID,City_ID,Sex,Enrollment_ID,EduDegree_ID,Metier_ID,"
        "FamilyStructrue_ID,FamilyMInclude_ID,Leaguer_Card,Code_Status)  values('U1',@NewNo,'01','O''Brien',"
        "'OBRIEN','2026-03-01','店长','好','1.0','01','01001','男','01','04','15','05','04',@CardNo,'使用')");
    const codes::RepairClientDetails car{"1", "T", "A-1", "P", "S"};
    codes::NewClientRow repair{"U1", "@NewNo", "03", "N", "N", "D", "O", "@CardNo", &car};
    EXPECT_EQ(
        codes::BuildClientInsertSql(repair),
        " insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,C_Abbr,Input_Date,Input_Man1,"
        "Tick_Level,Agio_Rate,Province_ID,City_ID,Leaguer_Card,Tel,Car_Type,Car_No,Post_Addr,C_Seller,"
        "Code_Status)  values('U1',@NewNo,'03','N','N','D','O','好','1.0','01','01001',@CardNo,'1','T','A-1',"
        "'P','S','使用')");
    // The service item batch is the next-ID statement for "FW" followed by the insert, and it ends
    // by selecting @MateID so that the new ID comes back.
    EXPECT_EQ(
        codes::BuildServiceItemBatchSql("洗车", "XC"),
        TDBVar::NextMaterialIdSql("FW") +
            " insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_TinyType,"
            "Use_Flag,M_Abbr)  values(@MateID,'洗车','FW','-','01','Y','XC') select @MateID ");
    EXPECT_EQ(codes::BuildColorBatchSql("红"),
              TDBVar::NextColorIdSql() + " insert into cColor(Color_ID,Color_Name)  values(@MateID,'红' )");
    EXPECT_EQ(codes::BuildGoodsUnitBatchSql("箱"),
              TDBVar::NextMaterialUnitIdSql() +
                  " insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name)  values(@MateID,'箱' )");
    // The supplier insert writes level '03' and SupplySelf_ID '0101001' itself, whatever the other
    // arguments are.
    EXPECT_EQ(
        codes::BuildSupplierInsertSql("U1", "@NewNo", "A", "A", "O", "D"),
        " insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name,S_Abbr,"
        "Input_Man,Input_Date,SupplySelf_ID,Code_Status)  values('U1',@NewNo,'03','A','A','O','D','0101001',"
        "'使用')");
    // The lookup matches on the exact name and on an ID beginning with "FW", using SQL Server's
    // substring.
    EXPECT_EQ(codes::BuildServiceItemLookupSql("洗车"),
              "select Material_ID from aMaterial where Material_Name = '洗车' and "
              "substring(Material_ID,1,2)='FW' ");
}

} // namespace
