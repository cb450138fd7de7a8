// The checks before a stock-in save: what each failed check tells or asks,
// where the focus goes, and what the checks write back into the bill.

#include "purchasing/InMemo/InMemoCheck.h"
#include "purchasing/InMemo/InMemoSql.h"

#include "core/records/SysPara.h"
#include "documents/Numbering.h"
#include "purchasing/InMemoFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

// A bill every check lets through.
InMemoBill passingBill() {
    // The bill has two lines: G1 with quantity 2 and G2 with quantity 3, so the NumSum of "5" set
    // below matches their total. The two amounts are both "50", which keeps the check that
    // compares paid and payable quiet until a case changes one of them.
    InMemoBill bill = newBill({inLine(1, "G1", "2"), inLine(2, "G2", "3")}, "50", "50");
    bill.StorePos_Name = "总仓";
    // A payment mode with an empty name is refused and the focus goes to eAmtMode_ID, so a passing
    // bill needs the name filled.
    bill.AmtMode_Name = "现金";
    bill.NumSum = "5";
    for (InMemoLine& line : bill.lines)
        line.StorePos_Name = "总仓";
    return bill;
}

// One row of the table. change edits the fresh database and bill before the check runs. answers
// are queued for the message boxes the checks show, in the order the boxes appear. box and focus
// are compared only when message is not empty. after inspects the fields that CheckBill wrote back
// into the bill.
struct CheckCase {
    const char* name;
    std::function<void(InMemoDatabase&, InMemoBill&)> change;
    // Each answer is a button number or a ui::Answer value. By the expiring-line case names, 1 is
    // 是&Y, 2 is 全是&A and 3 is 否&N.
    QList<int> answers = {};
    QString message = {}; // empty: the bill passes
    ui::BoxKind box = ui::BoxKind::Info;
    QString focus = {};
    // What the checks left in the bill.
    std::function<void(const InMemoBill&)> after = {};
};

// Makes a line with quantity 1 in the header's store, whose Valid_Date is the given digit string.
InMemoLine withValidity(int row, const QString& goods, const QString& valid) {
    InMemoLine line = inLine(row, goods, "1");
    line.StorePos_Name = "总仓";
    line.Valid_Date = valid;
    return line;
}

// Three lines expiring within the warning's months of 2008-03-05.
void expiringLines(InMemoDatabase&, InMemoBill& bill) {
    // The validity column is shown here, as it is in every case in this test that checks
    // Valid_Date.
    bill.shown.validDate = true;
    bill.lines = {withValidity(1, "G1", "20080401"), withValidity(2, "G2", "20080501"),
                  withValidity(3, "G3", "20080601")};
}

// Each case gets its own database, scripted message scope and bill. Nothing a case changes in the
// bill or the tables reaches the next case.
TEST(InMemoCheck, EachCheckTellsOrAsksAndFocusesInTurn) {
    const QList<CheckCase> cases = {
        {"a sound bill passes", {}, {}, {}},
        {"an in-date after the login date, not saved",
         [](InMemoDatabase&, InMemoBill& b) { b.In_Date = QDate(2008, 3, 6); },
         {ui::AnswerNo},
         "入库日期 大于 系统日期2008-03-05，保存吗？",
         ui::BoxKind::WarningYesNo,
         "eIn_Date"},
        {"an in-date after the login date, saved",
         [](InMemoDatabase&, InMemoBill& b) { b.In_Date = QDate(2008, 3, 6); },
         {ui::AnswerYes},
         {}},
        {"no header store",
         [](InMemoDatabase&, InMemoBill& b) { b.StorePos_ID.clear(); },
         {ui::AnswerOk},
         "仓库不能为空！",
         ui::BoxKind::Info,
         "eStorePos_ID"},
        {"a payment mode without its name",
         [](InMemoDatabase&, InMemoBill& b) { b.AmtMode_Name.clear(); },
         {ui::AnswerOk},
         "付款方式输入错误！",
         ui::BoxKind::Error,
         "eAmtMode_ID"},
        {"no goods on line 1",
         [](InMemoDatabase&, InMemoBill& b) { b.lines[0].Material_ID.clear(); },
         {ui::AnswerOk},
         "请双击光标所在处选择商品！",
         ui::BoxKind::Warning,
         "StringGrid1:1:colMaterial_ID"},
        {"a supplier of another unit",
         [](InMemoDatabase&, InMemoBill& b) { b.Supplier_Com = "S9"; },
         {ui::AnswerOk},
         "供应商输入错误！",
         ui::BoxKind::Error,
         "eSupplier_Com"},
        {"a quantity total of 0, not saved",
         [](InMemoDatabase&, InMemoBill& b) { b.NumSum = "0"; },
         {ui::AnswerNo},
         "数量合计为零，确实要保存吗？",
         ui::BoxKind::YesNo,
         "StringGrid1:1:colIn_Num"},
        {"paid and payable differ, not saved",
         [](InMemoDatabase&, InMemoBill& b) { b.Real_Amt = "40"; },
         {ui::AnswerNo},
         "应付金额与实付金额不相等，确实要保存吗？",
         ui::BoxKind::YesNo,
         "eReal_Amt"},
        {"nothing paid takes the mode named 未付款",
         [](InMemoDatabase& db, InMemoBill& b) {
             // Two modes are inserted so the lookup must pick the one named 未付款. The test expects
             // mode 7, not the first row 5.
             db.exec("insert into cAmtMode (AmtMode_ID, AmtMode_Name) values (5, '赊购')");
             db.exec("insert into cAmtMode (AmtMode_ID, AmtMode_Name) values (7, '未付款')");
             // An empty paid amount counts as nothing paid, and the check writes back "0" for it.
             b.Real_Amt = "";
             b.Should_Amt = "0";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const InMemoBill& b) {
             EXPECT_EQ(b.AmtMode_ID, "7");
             EXPECT_EQ(b.Real_Amt, "0");
         }},
        {"nothing paid and no mode named 未付款",
         [](InMemoDatabase&, InMemoBill& b) {
             // cAmtMode was emptied in the loop and nothing is inserted here, so the expected mode
             // "1" is the check's own fallback.
             b.Real_Amt = "0";
             b.Should_Amt = "0";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const InMemoBill& b) { EXPECT_EQ(b.AmtMode_ID, "1"); }},
        {"a return of a positive quantity",
         [](InMemoDatabase&, InMemoBill& b) { b.InBillType = "2"; },
         {ui::AnswerOk},
         "退货时数量只能录入负数或0！",
         ui::BoxKind::Info,
         "StringGrid1:1:colIn_Num"},
        {"a return beyond the store's stock",
         [](InMemoDatabase& db, InMemoBill& b) {
             // Store 1 holds 1.5 of G1. Returning 2 exceeds that stock, and the message quotes
             // both numbers after the goods name and pattern, joined as 药G110片.
             db.addLot(1, "G1", 1.5);
             b.InBillType = "2";
             // Only the first line is kept. A second positive line would trip the
             // positive-quantity check first.
             b.lines = {b.lines[0]};
             b.lines[0].In_Num = "-2";
         },
         {ui::AnswerOk},
         "药G110片剩余数量1.5，不能退2",
         ui::BoxKind::Info,
         "StringGrid1:1:colIn_Num"},
        {"one goods on two lines",
         [](InMemoDatabase&, InMemoBill& b) { b.lines[1].Material_ID = "G1"; },
         {ui::AnswerOk},
         "第1行和2行的商品重复，\r\n均为药G110片，请手工合并为一行",
         ui::BoxKind::Info,
         "StringGrid1:2:colMaterial_ID"},
        {"one goods in two batches passes",
         [](InMemoDatabase&, InMemoBill& b) {
             // With batches shown, the same goods in batches A and B count as two distinct lines.
             // The next case repeats batch A and is refused on row 2.
             b.shown.batch = true;
             b.lines[1].Material_ID = "G1";
             b.lines[0].Batch_No = "A";
             b.lines[1].Batch_No = "B";
         },
         {},
         {}},
        {"one goods and batch on two lines",
         [](InMemoDatabase&, InMemoBill& b) {
             b.shown.batch = true;
             b.lines[1].Material_ID = "G1";
             b.lines[0].Batch_No = "A";
             b.lines[1].Batch_No = "A";
         },
         {ui::AnswerOk},
         "第1行和2行的商品重复，\r\n均为药G110片 批号：A，请手工合并为一行",
         ui::BoxKind::Info,
         "StringGrid1:2:colMaterial_ID"},
        {"a batch longer than 15 bytes",
         [](InMemoDatabase&, InMemoBill& b) {
             b.shown.batch = true;
             // These eight characters are counted as more than the 15-byte limit, so the refusal
             // focuses the batch cell of row 1.
             b.lines[0].Batch_No = "批号批号批号批号";
             b.lines[1].Batch_No = "B";
         },
         {ui::AnswerOk},
         "批号超长，最长15位！",
         ui::BoxKind::Warning,
         "StringGrid1:1:colBatch_No"},
        {"a month of validity gets its first day",
         [](InMemoDatabase&, InMemoBill& b) {
             b.shown.validDate = true;
             // Six digits are read as year and month. Without ValidDayNot01 the day 01 is
             // appended: 201005 becomes 20100501.
             b.lines[0].Valid_Date = "201005";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const InMemoBill& b) { EXPECT_EQ(b.lines[0].Valid_Date, "20100501"); }},
        {"a month of validity stays with ValidDayNot01",
         [](InMemoDatabase&, InMemoBill& b) {
             TSysPara.ValidDayNot01 = "Y";
             b.shown.validDate = true;
             b.lines[0].Valid_Date = "201005";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const InMemoBill& b) { EXPECT_EQ(b.lines[0].Valid_Date, "201005"); }},
        {"a validity of 7 digits",
         [](InMemoDatabase&, InMemoBill& b) {
             b.shown.validDate = true;
             // Seven digits fit neither the six-digit nor the eight-digit form. The expected text
             // includes the default-day hint, which the next case shows is missing when
             // ValidDayNot01 is "Y".
             b.lines[0].Valid_Date = "2010051";
         },
         {ui::AnswerOk},
         "有效期至必须6位或8位，4位年2位月，如：200506，或4位年2位月2位日，如：20050611\r\n "
         "不输入日默认为1日，如：200506"
         "默认为20050601",
         ui::BoxKind::Warning,
         "StringGrid1:1:colValid_Date"},
        {"a validity of 7 digits with ValidDayNot01",
         [](InMemoDatabase&, InMemoBill& b) {
             TSysPara.ValidDayNot01 = "Y";
             b.shown.validDate = true;
             b.lines[0].Valid_Date = "2010051";
         },
         {ui::AnswerOk},
         "有效期至必须6位或8位，4位年2位月，如：200506，或4位年2位月2位日，如：20050611\r\n",
         ui::BoxKind::Warning,
         "StringGrid1:1:colValid_Date"},
        {"a validity that is no date",
         [](InMemoDatabase&, InMemoBill& b) {
             b.shown.validDate = true;
             // Month 13 has the right length but is no date, so it fails the date check rather
             // than the length check.
             b.lines[0].Valid_Date = "20101301";
         },
         {ui::AnswerOk},
         "有效期至的日期格式不正确，不是有效的日期范围",
         ui::BoxKind::Warning,
         "StringGrid1:1:colValid_Date"},
        {"expiring lines: 全是&A asks no more", expiringLines, {2}, {}},
        {"expiring lines: 是&Y asks again, 否&N refuses",
         expiringLines,
         {1, 3},
         "药G2 10片将要过期或已过期，保存吗？",
         ui::BoxKind::Warning,
         "StringGrid1:2:colValid_Date"},
        {"a production date is completed",
         [](InMemoDatabase&, InMemoBill& b) {
             // The eight-digit production date comes back dashed, and the second line, which had
             // no date, is given 1900-01-01.
             b.shown.createDate = true;
             b.lines[0].Create_Date = "20080101";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const InMemoBill& b) {
             EXPECT_EQ(b.lines[0].Create_Date, "2008-01-01");
             EXPECT_EQ(b.lines[1].Create_Date, "1900-01-01");
         }},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        InMemoDatabase db;
        ScriptedMessagesScope messages;
        // The login date 2008-03-05 is what the in-date 2008-03-06 is compared against, and what
        // the expiring validity dates are measured from.
        TMVars::SetLoginDate(QDate(2008, 3, 5));
        TSysPara.GoodsWord = "商品";
        // The payment-mode table is emptied so that the only modes present are those a case
        // inserts.
        db.exec("delete from cAmtMode");
        InMemoBill bill = passingBill();
        if (c.change)
            c.change(db, bill);
        // The answers are queued before the call, because the boxes are shown from inside
        // CheckBill.
        for (int answer : c.answers)
            messages.port.answer(answer);
        TDBVar::BillSaveRefusal refusal;
        // CheckBill returns true when it refuses the bill, so a non-empty expected message means
        // true.
        EXPECT_EQ(purchasing::CheckBill(bill, &refusal), !c.message.isEmpty());
        EXPECT_EQ(refusal.text, c.message);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(refusal.kind, c.box);
            EXPECT_EQ(refusal.focus, c.focus);
        }
        if (c.after)
            c.after(bill);
    }
}

} // namespace

namespace {

// The concise interface: goods and supplier typed by name become codes, the
// missing ones made in the quick class.
TEST(InMemoCheck, TheConciseInterfaceMakesItsGoodsAndSupplierByName) {
    InMemoDatabase db;
    ScriptedMessagesScope messages;
    TMVars::SetLoginDate(QDate(2008, 3, 5));
    // SysModel 1 puts the checks in the concise mode that this test exercises.
    TSysPara.SysModel = 1;
    db.exec("update aMaterial set Create_Addr = ''");
    InMemoBill bill = passingBill();
    bill.Supplier_Com.clear();
    bill.mSupplier_Com = "新供应商";
    bill.lines[0].Material_ID.clear();
    InMemoLine typed = inLine(2, "", "3");
    typed.Material_Name = "新药";
    typed.Material_Pattern = "5mg";
    typed.Create_Addr = "某厂";
    typed.StorePos_Name = "总仓";
    bill.lines[1] = typed;
    // If the check refuses, the first shown message is printed to explain the failure.
    EXPECT_FALSE(purchasing::CheckBill(bill)) << messages.port.shown.value(0).text.toStdString();
    EXPECT_EQ(db.scalar("select trim(SupplierCom_Name) from cSupplierCom where SupplierCom_ID = " +
                        db::quote(bill.Supplier_Com)),
              "新供应商");
    EXPECT_EQ(bill.lines[0].Material_ID, "G1");
    EXPECT_FALSE(bill.lines[1].Material_ID.isEmpty());
    // The new goods are written with the typed name, pattern and maker, and with big type 50, the
    // same type the insert statement uses.
    EXPECT_EQ(
        db.scalar("select trim(Material_Name) || ' ' || trim(Material_Pattern) || ' ' || trim(Create_Addr) "
                  "|| ' ' || trim(Material_BigType) from aMaterial where Material_ID = " +
                  db::quote(bill.lines[1].Material_ID)),
        "新药 5mg 某厂 50");
}

} // namespace

namespace {

TEST(InMemoCheck, TheConciseGoodsStatementsOnSqlServer) {
    SqlServerTexts sqlServer;
    // The fields are taken in this order: name, pattern, maker, unit, colour, cost price and
    // abbreviation, as the update statement below shows. The apostrophe in the name is doubled in
    // every statement.
    purchasing::ConciseGoods goods{"O'Neil片", "", "某厂", "3", "0", "2.5", "ONP"};
    // An empty pattern matches an empty, '0' or null Material_Pattern, so goods entered without a
    // pattern are still found.
    EXPECT_EQ(
        purchasing::BuildConciseGoodsLookupSql(goods),
        "select Material_ID from aMaterial where Material_Name = 'O''Neil片' and Create_Addr='某厂' and "
        "((Material_Pattern='') or (Material_Pattern='0') or (Material_Pattern is null )) ");
    goods.pattern = "5mg";
    EXPECT_EQ(
        purchasing::BuildConciseGoodsLookupSql(goods),
        "select Material_ID from aMaterial where Material_Name = 'O''Neil片' and Material_Pattern='5mg' and "
        "Create_Addr='某厂' ");
    EXPECT_EQ(purchasing::BuildConciseGoodsUpdateSql(goods, "50010001"),
              "update aMaterial set Material_Unit='3',Material_Pattern='5mg',Create_Addr='某厂',Color_ID='0',"
              "Cost_Price='2.5'  where Material_ID='50010001' ");
    // The insert is preceded by the statement that computes the next id for type 50 into @MateID,
    // and ends by selecting that id so the caller gets the new code.
    EXPECT_EQ(
        purchasing::BuildConciseGoodsInsertSql(goods),
        TDBVar::NextMaterialIdSql("50") +
            " insert into aMaterial(Material_ID,Material_Name,Material_BigType,MidType_ID,Material_TinyType,"
            "Material_Unit,Material_Pattern,Use_Flag,mRemark,Cost_Price,M_Abbr,Lowest_Num,Top_Num,Color_ID,"
            "Bar_No,Create_Addr)  values(@MateID,'O''Neil片','50','-','01','3','5mg','Y','','2.5','ONP','0',"
            "'0','0','','某厂') select @MateID ");
}

} // namespace
