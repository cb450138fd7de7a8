// The line pass and the stock pass of an outbound bill's checks, over lines
// as the grid gives them, on a real database holding a few goods, lots,
// sales and reservations; and the quantities a save raises.

#include "sales/OutMemo/OutMemoStockChecks.h"
#include "../../documents/DocumentsFixture.h"
#include "core/ports/Bindings.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"

#include <gtest/gtest.h>

namespace stock_checks_test {

using namespace outmemo;

// A line of goods "甲 10片" in store 1. Its stock cell as the grid filled
// it: the pass refreshes the first line of a goods only.
CheckLine line(const QString& code, const QString& quantity, const QString& batch = {}) {
    // Builds a bare line of M1-style goods whose stock cell holds "1", a figure the stock pass may
    // overwrite; tests that need the cell to carry real stock pass the line through stocked()
    // instead.
    CheckLine made;
    made.iID = code;
    made.iName = "甲";
    made.iPattern = "10片";
    made.iSaveNum = "1";
    made.iNum = quantity;
    made.iBatch_No = batch;
    made.iStorePos_ID = "1";
    return made;
}
// Adds what a loaded bill carries: iPreNum is the quantity as saved and iOrder_ID the saved line.
// Empty values stand for a line added since loading, as in the save-rule cases marked "added".
CheckLine saved(const QString& code, const QString& quantity, const QString& before, const QString& orderId,
                const QString& batch = {}) {
    CheckLine result = line(code, quantity, batch);
    result.iPreNum = before;
    result.iOrder_ID = orderId;
    return result;
}
// Takes the line by value and returns the copy, so a call can wrap line() or saved() directly. The
// duplicate cases weigh their summed quantities against this cell, such as 6 + 6 = 12 against
// "11".
CheckLine stocked(CheckLine result, const QString& stockCell) {
    result.iSaveNum = stockCell;
    return result;
}

// The outcome as one text: "pass", "refuse row/column box: message" or
// "pick row: condition".
QString outcomeOf(const LinePassResult& result) {
    // A batch pick is reported ahead of any refusal, so a result carrying both reads as "pick".
    if (result.batchPick)
        return "pick " + QString::number(result.batchPick->row) + ":" + result.batchPick->where;
    if (!result.refusal)
        return "pass";
    const Refusal& r = *result.refusal;
    // Indexed by the integer value of the refusal's box kind, so the names must follow that enum's
    // order.
    const char* boxes[] = {"Error", "Info", "Warning", "Help", "YesNo", "WarningYesNo", "YesNoCancel"};
    // errorFirst, when set, comes before the message with " | ", giving texts such as "refuse 1/8
    // Warning: 数字越界… | 数量录入错误！".
    return QString("refuse %1/%2 %3: %4%5")
        .arg(r.row)
        .arg(r.column)
        .arg(boxes[int(r.box)], r.errorFirst.isEmpty() ? QString() : r.errorFirst + " | ", r.message);
}

// Every case reads the captions set here, and stock comes from the lots: M1 in store 1 is 2 + 5 +
// 4 = 11 (B1 2 + 4 = 6, B2 5), goods 1001 is 7 − 5 = 2, and M2 is 1 − 3 = −2.
class OutMemoChecksTest : public testing::Test {
  protected:
    OutMemoChecksTest() {
        TSysPara.GoodsWord = "商品";
        TSysPara.DiscountWord = "折扣";
        TSysPara.OriginWord = "产 地";
        database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('U1',1,'一号库')");
        database.exec(
            "insert into aMaterial(Material_ID,Material_Name,Cost_Price,Use_Flag) values('M1','甲',8,'Y')");
        // Goods M1 in store 1: batch B1 holds 2 + 4, batch B2 holds 5 (11 in all).
        lot(1, "M1", "B1", 10, 8);
        lot(2, "M1", "B2", 5, 0);
        lot(3, "M1", "B1", 4, 0);
        // A goods whose code is a number, as the catalogue numbers them: stock 2.
        lot(4, "1001", "", 7, 5);
        // M2 has gone below 0: -2.
        lot(5, "M2", "", 1, 3);
    }
    // The cases write the global switches, so they are reset to an empty record after each test.
    ~OutMemoChecksTest() override { TSysPara = TSysParaRecord{}; }

    // Each lot is a row in store 1 with Back_Num 0, so its stock is In_Num minus Out_Num; lot 1
    // gives 10 − 8 = 2.
    void lot(int listNo, const QString& goods, const QString& batch, double in, double out) {
        database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Batch_No,"
                      "Create_Date,In_Date,In_Num,Out_Num,Back_Num) values('U1'," +
                      QString::number(listNo) + ",'RK1'," + db::quote(goods) + ",1," + db::quote(batch) +
                      ",'2024-01-01','2024-01-02'," + QString::number(in) + "," + QString::number(out) +
                      ",0)");
    }

    // Answers the questions in turn (No once they run out) and keeps their texts.
    Asker scripted(QList<Answer> answers) {
        // The lambda is mutable and owns its copy of the answers, so each question consumes one. A
        // Notice always gets No and keeps the queue intact, yet its text is still added to asked,
        // so notices count toward a case's questions.
        return [this, answers](const Question& question) mutable {
            asked << question.text;
            return question.kind == Question::Notice || answers.isEmpty() ? Answer::No : answers.takeFirst();
        };
    }

    // Holds the tables that the constructor and the tests fill.
    DocumentsDatabase database;
    QStringList asked;
};

// ---------------------------------------------------------------- line pass

// A line of M1 with its price, lowest price and discounted price.
CheckLine priced(const QString& quantity, const QString& price, const QString& lowest = {},
                 const QString& unitPrice = {}) {
    // Empty arguments leave the lowest and discounted price cells blank, and the pass then treats
    // them as unset; see the filled "0" in TheLinePassFillsAndCleansTheCells.
    CheckLine result = line("M1", quantity);
    result.iRetail_Price = price;
    result.iLowest_Price = lowest;
    result.iOut_UnitPrice = unitPrice;
    return result;
}
// Takes a plain function pointer, so only captureless lambdas can be passed, as the cases do.
CheckLine edited(CheckLine result, void (*edit)(CheckLine&)) {
    edit(result);
    return result;
}

// Each switch defaults to "N", and a case sets only the fields that differ from that.
struct LineCase {
    const char* name;
    QString outRidByOuted = "N", saleInvoiceNum = "N", mustHighInPrice = "N", cacuAgio = "N";
    // rightCheck answers true for exactly these codes. Holding "WN" is what turns the
    // below-lowest-price question into a refusal in the case that sets it.
    QStringList rightsHeld = {"P4"}; // restrictions held forbid
    LineCheckBill bill = {};
    QList<CheckLine> rows;
    QList<Answer> answers = {};
    QString outcome;
    // Counts every text the scripted asker saw, notices included.
    int questions = 0;
};

// Net sales to C1 are 3 − 1 = 2, so a return of −2 passes and −3 is refused once OutRidByOuted is
// on. Bill XS9 has 4 invoiced on order 1 and −2 on order 2, which bound the modified quantities
// below.
TEST_F(OutMemoChecksTest, TheLinePassRefusesTheLineAtFault) {
    // Client C1 bought 3 of M1 and returned 1; line 1 of bill XS9 has 4
    // invoiced, line 2 (a return) -2.
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Num) "
        "values('U1',1,'XS1',1,'M1','C1',3)");
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Num) "
        "values('U1',2,'XS2',1,'M1','C1',-1)");
    database.exec("insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,OutBase_No,InVoice_Num) "
                  "values('U1',1,1,'XS9',4)");
    database.exec("insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,OutBase_No,InVoice_Num) "
                  "values('U1',2,1,'XS9',-2)");
    // The caption's spaces are trimmed in the question text, as the check after the loop shows.
    const LineCheckBill sale{
        .clientId = "C1", .headerStoreId = "1", .lowestShown = true, .priceCaption = " 零售价 "};
    // Each variant copies the sale and changes one or two fields, so a case's outcome can be
    // traced to that change alone.
    LineCheckBill giveBack = sale;
    giveBack.billType = "4";
    LineCheckBill modified = sale;
    modified.action = 'E';
    modified.billNo = "XS9";
    LineCheckBill modifiedReturn = modified;
    modifiedReturn.billType = "4";
    LineCheckBill perLine = sale;
    perLine.storeShown = false;
    perLine.storeCodeShown = true;
    LineCheckBill outBatch = sale;
    outBatch.outBatchShown = true;
    LineCheckBill concise = sale;
    concise.concise = true;
    // This prefix is errorFirst for any number past 9999999999999 (thirteen nines), which is why
    // "10000000000000" is refused and the largest quantity passes.
    const QString beyond = "数字越界，数字不能大于9999999999999 | ";
    // An outcome's "row/column" names the grid cell the refusal points at. A yes-then-no run
    // refuses the second row with an empty message once the user has said No.
    const LineCase cases[] = {
        {.name = "the largest quantity",
         .bill = sale,
         .rows = {line("M1", "9999999999999")},
         .outcome = "pass"},
        {.name = "one more",
         .bill = sale,
         .rows = {line("M1", "10000000000000")},
         .outcome = "refuse 1/8 Warning: " + beyond + "数量录入错误！"},
        {.name = "a price that is no number",
         .bill = sale,
         .rows = {priced("1", "12a")},
         .outcome = "refuse 1/11 Warning: 价格录入错误！"},
        {.name = "a discounted price beyond the limit",
         .bill = sale,
         .rows = {priced("1", "12", {}, "-10000000000000")},
         .outcome = "refuse 1/14 Warning: " + beyond + "单价录入错误！"},
        {.name = "a discount of 0",
         .bill = sale,
         .rows = {edited(line("M1", "1"), [](CheckLine& l) { l.iOut_Agio = "0"; })},
         .outcome = "refuse 1/12 Warning: 折扣值必须>0！示例：0.88表示打八八折。"},
        {.name = "a return of a positive quantity",
         .bill = giveBack,
         .rows = {line("M1", "1")},
         .outcome = "refuse 1/8 Info: 退货时数量只能录入负数或0！"},
        {.name = "a return beyond what was sold",
         .outRidByOuted = "Y",
         .bill = giveBack,
         .rows = {line("M1", "-3")},
         .outcome = "refuse 1/8 Warning: 退货总数不能大于该客户的出货总数！"},
        {.name = "a return of what is left",
         .outRidByOuted = "Y",
         .bill = giveBack,
         .rows = {line("M1", "-2")},
         .outcome = "pass"},
        {.name = "a return beyond sales, returns not limited",
         .bill = giveBack,
         .rows = {line("M1", "-9")},
         .outcome = "pass"},
        {.name = "below the invoiced quantity",
         .saleInvoiceNum = "Y",
         .bill = modified,
         .rows = {saved("M1", "3", "5", "1")},
         .outcome = "refuse 1/8 Info: 出库数量不能小于已开票数量4！"},
        {.name = "at the invoiced quantity",
         .saleInvoiceNum = "Y",
         .bill = modified,
         .rows = {saved("M1", "4", "5", "1")},
         .outcome = "pass"},
        {.name = "a return below the invoiced return",
         .saleInvoiceNum = "Y",
         .bill = modifiedReturn,
         .rows = {saved("M1", "-1", "-2", "2")},
         .outcome = "refuse 1/8 Info: 退货数量绝对值不能小于已退票数量绝对值2！"},
        {.name = "below the purchase price",
         .mustHighInPrice = "Y",
         .bill = sale,
         .rows = {priced("1", "7", {}, "7")},
         .outcome = "refuse 1/11 Info: 折后单价必须大于进货价(8)才能出库"},
        {.name = "below the purchase price, discounts worked out",
         .mustHighInPrice = "Y",
         .cacuAgio = "Y",
         .bill = sale,
         .rows = {priced("1", "9", {}, "7")},
         .outcome = "refuse 1/14 Info: 折后单价必须大于进货价(8)才能出库"},
        {.name = "below the lowest price, forbidden",
         .rightsHeld = {"WN"},
         .bill = sale,
         .rows = {priced("1", "8", "9")},
         .outcome = "refuse 1/11 Info: 权限不够，禁止低于最低售价销售，请与超级管理员联系"},
        {.name = "below the lowest price, yes to all asks once",
         .bill = sale,
         .rows = {priced("1", "8", "9"), priced("1", "7", "9"), priced("1", "6", "9")},
         .answers = {Answer::YesToAll},
         .outcome = "pass",
         .questions = 1},
        {.name = "below the lowest price, yes then no",
         .bill = sale,
         .rows = {priced("1", "8", "9"), priced("1", "7", "9")},
         .answers = {Answer::Yes, Answer::No},
         .outcome = "refuse 2/11 Info: ",
         .questions = 2},
        {.name = "below the lowest price of a service",
         .bill = sale,
         .rows = {edited(priced("1", "8", "9"), [](CheckLine& l) { l.iID = "FW01"; })},
         .outcome = "pass"},
        {.name = "a line without a store",
         .bill = perLine,
         .rows = {line("M1", "1")},
         .outcome = "refuse 1/23 Warning: 仓库不能为空！"},
        {.name = "a line in an unknown store",
         .bill = perLine,
         .rows = {edited(line("M1", "1"),
                         [](CheckLine& l) {
                             // Only store 1 is in aStorePos, so store 7 is unknown even though it
                             // has a name.
                             l.iStorePos_ID = "7";
                             l.iStorePos_Name = "七号库";
                         })},
         .outcome = "refuse 1/23 Warning: 仓库错误，请重新选择！"},
        {.name = "an outbound batch too long",
         .bill = outBatch,
         .rows = {edited(line("M1", "1"), [](CheckLine& l) { l.iOBat_No = "1234567890123456"; })},
         .outcome = "refuse 1/24 Warning: 批号超长，最长15位！"},
        {.name = "a name typed too long",
         .bill = concise,
         .rows = {edited(line("M1", "1"), [](CheckLine& l) { l.iName = QString(121, QChar(u'药')); })},
         .outcome = "refuse 1/3 Warning: 商品名称超长，最长120位！"},
    };
    // The four switches and the rights binding are set anew for every case, so no case inherits
    // another's setting. rows is a copy because CheckLines rewrites the lines it is given.
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.OutRidByOuted = c.outRidByOuted;
        TSysPara.SaleInvoiceNum = c.saleInvoiceNum;
        TSysPara.MustHighInPrice = c.mustHighInPrice;
        TSysPara.CacuAgio = c.cacuAgio;
        // Captured by value, the binding stays valid after the loop, where the final CheckLines
        // call still runs with the last case's rights.
        const QStringList held = c.rightsHeld;
        bindings().rightCheck = [held](const QString& code) { return held.contains(code); };
        asked.clear();
        QList<CheckLine> rows = c.rows;
        EXPECT_EQ(outcomeOf(CheckLines(rows, c.bill, scripted(c.answers))).toStdString(),
                  c.outcome.toStdString());
        EXPECT_EQ(asked.size(), c.questions) << asked.join('\n').toStdString();
    }
    // One line priced 8 against a lowest price of 9 asks a single question. It is built from the
    // name 甲, the trimmed caption and the lowest price.
    asked.clear();
    QList<CheckLine> rows = {priced("1", "8", "9")};
    CheckLines(rows, sale, scripted({Answer::Yes}));
    EXPECT_EQ(asked, QStringList{"甲零售价小于最低售价（9），保存吗？"});
}

// The cells the pass fills and cleans, kept whatever follows.
TEST_F(OutMemoChecksTest, TheLinePassFillsAndCleansTheCells) {
    // "1,234" comes back as 1234. A blank discounted price becomes "0", the tax is taken from the
    // header's 13, a blank date becomes 1900-01-01, and the store stays "1".
    QList<CheckLine> rows = {priced("1,234", "12.50"), line("M1", "")};
    // The second line has neither name nor quantity, and it comes back blank apart from its own
    // store "2".
    rows[1].iName.clear();
    rows[1].iStorePos_ID = "2";
    const LineCheckBill bill{.headerTax = "13", .headerStoreId = "1"};
    EXPECT_TRUE(CheckLines(rows, bill, scripted({})).passed());
    const auto cells = [](const CheckLine& l) {
        return QStringList{l.iNum,     l.iRetail_Price, l.iOut_UnitPrice,
                           l.iOut_Tax, l.iCreate_Date,  l.iStorePos_ID}
            .join('/');
    };
    EXPECT_EQ(cells(rows[0]), "1234/12.50/0/13/1900-01-01/1");
    EXPECT_EQ(cells(rows[1]), "/////2");
}

// The form hands its grid over and takes the lines back: every column a
// field names, each row to its own row.
TEST(OutMemoCheckLines, TheGridsCellsGoAndComeBack) {
    // Row 0 is the header, so three rows yield two lines. Row 2 holds each column's own index, so
    // a field's text names its column: iID 2, iSaveNum 7, iStorePos_ID 26, iOrder_ID 35.
    grid::StringGrid grid;
    grid.setColCount(ColCount);
    grid.setRowCount(3);
    for (int col = iID; col < ColCount; ++col)
        grid.setCell(col, 2, QString::number(col));
    QList<CheckLine> lines = LinesOfGrid(grid);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(
        QStringList({lines[1].iID, lines[1].iSaveNum, lines[1].iStorePos_ID, lines[1].iOrder_ID}).join('/'),
        "2/7/26/35");
    lines[0].iHold_Num = "3";
    lines[1].iNum = "5";
    // Lines are written back in order to rows 1 and 2. Row 2's iColor still reads "6", which shows
    // the unedited fields travel back unchanged.
    WriteLinesToGrid(grid, lines);
    EXPECT_EQ(grid.cell(iHold_Num, 1) + "/" + grid.cell(iNum, 2) + "/" + grid.cell(iColor, 2), "3/5/6");
}

// ---------------------------------------------------------------- stock pass

struct StockCase {
    // outArith "F" weighs a goods' whole stock in the store, while "B" weighs each batch, as the
    // paired cases below show.
    const char* name;
    QString outArith = "F", permitOut = "N", hide = "N", viewHold = "N", needAudit = "N";
    StockCheckBill bill = {};
    QList<CheckLine> rows;
    QList<Answer> answers = {};
    QString outcome;
    int questions = 0;
};

// The reservation holds 3 of M1 in store 1. With ViewHold on, the free stock is 11 − 3 = 8, so 9
// is refused and 8 passes, unless the bill is reservation YD1 itself.
TEST_F(OutMemoChecksTest, TheStockPassWeighsQuantitiesAgainstStock) {
    database.exec("insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,OutH_Num,"
                  "Hold_State) values('U1',1,'YD1','M1',1,3,0,'N')");
    // Lot 1 of batch B1 holds only 2. Its batch holds 6, so quantity 3 is short on the lot but
    // covered by the batch, while 7 (audited7) exceeds even the batch.
    CheckLine audited = line("M1", "3", "B1");
    audited.iOutList_No = "1";
    audited.iOutInWare_No = "RK1";
    CheckLine audited7 = audited;
    audited7.iNum = "7";
    const QString note = "，请手工合并为一行\r\n注：";
    // Worked figures: a saved 5 raised to 7 needs 2 more against stock 2 and passes, while 8 needs
    // 3 and is refused. A B1 line saved at 2 may rise to 8 (6 more, batch stock 6) but not to 9.
    const StockCase cases[] = {
        {.name = "short, no negative stock",
         .rows = {line("M1", "12")},
         .outcome = "refuse 1/8 Info: 第1行，甲 10片 库存不足，不能出库！"},
        {.name = "enough", .rows = {line("M1", "11")}, .outcome = "pass"},
        {.name = "negative stock allowed, asked",
         .permitOut = "Y",
         .rows = {line("M1", "12")},
         .answers = {Answer::Yes},
         .outcome = "pass",
         .questions = 1},
        {.name = "negative stock allowed, refused",
         .permitOut = "Y",
         .rows = {line("M1", "12")},
         .answers = {Answer::No},
         .outcome = "refuse 1/8 Warning: ",
         .questions = 1},
        {.name = "yes to all asks once",
         .permitOut = "Y",
         .rows = {line("M1", "12"), line("M2", "1"), line("M2", "2")},
         .answers = {Answer::YesToAll},
         .outcome = "pass",
         .questions = 1},
        {.name = "warning hidden",
         .permitOut = "Y",
         .hide = "Y",
         .rows = {line("M1", "12")},
         .outcome = "pass"},
        {.name = "service line never checked",
         .rows = {line("FW01", "100"), line("fw2", "1")},
         .outcome = "pass"},
        {.name = "short batch, other batch wanted",
         .outArith = "B",
         .rows = {line("M1", "7", "B1")},
         .answers = {Answer::Yes},
         .outcome = "pick 2: and Material_ID='M1' and (Batch_No<>'B1' ) ",
         .questions = 1},
        {.name = "short batch declined",
         .outArith = "B",
         .rows = {line("M1", "7", "B1")},
         .answers = {Answer::No},
         .outcome = "refuse 1/8 WarningYesNo: ",
         .questions = 1},
        {.name = "short batch, negative stock allowed all the same",
         .outArith = "B",
         .permitOut = "Y",
         .rows = {line("M1", "6", "B1"), line("M1", "6", "B2")},
         .answers = {Answer::No},
         .outcome = "refuse 2/8 WarningYesNo: ",
         .questions = 1},
        {.name = "modified batch line raised beyond stock",
         .outArith = "B",
         .bill = {.action = 'E'},
         .rows = {saved("M1", "9", "2", "1", "B1")},
         .outcome = "refuse 1/8 Warning: 第1行，批号为：B1的甲 10片 库存不足，请修改出库数量！"},
        {.name = "modified batch line raised within stock",
         .outArith = "B",
         .bill = {.action = 'E'},
         .rows = {saved("M1", "8", "2", "1", "B1")},
         .outcome = "pass"},
        {.name = "saved 5 raised to 7 with stock 2",
         .bill = {.action = 'E'},
         .rows = {saved("1001", "7", "5", "1")},
         .outcome = "pass"},
        {.name = "saved 5 raised to 8 with stock 2",
         .bill = {.action = 'E'},
         .rows = {saved("1001", "8", "5", "1")},
         .outcome = "refuse 1/8 Info: 第1行，甲 10片 库存不足，不能出库！"},
        {.name = "a modification over a negative stock",
         .bill = {.action = 'E'},
         .rows = {saved("M2", "5", "1", "1")},
         .outcome = "pass"},
        {.name = "stock merged on the goods' last line",
         .bill = {.action = 'E'},
         .rows = {saved("1001", "8", "5", "1"), saved("1001", "1", "1", "2")},
         .outcome = "refuse 2/8 Info: 甲 10片的库存已合并至第2行，请到第2行修改"},
        {.name = "duplicate on a new transfer",
         .permitOut = "Y",
         .bill = {.billType = "2"},
         .rows = {line("M1", "1"), line("M1", "1")},
         .outcome = "refuse 2/2 Info: 第1行和2行的商品重复，\r\n均为甲10片" + note +
                    "分店配货、库间调拨时不能重复，否则两边不一致"},
        {.name = "duplicate with audit",
         .needAudit = "Y",
         .rows = {line("M1", "1"), line("M1", "1")},
         .outcome = "refuse 2/2 Info: 第1行和2行的商品重复，\r\n均为甲10片" + note +
                    "有审核管理、预留管理时不能重复，否则产生负库存"},
        {.name = "duplicates beyond stock",
         .rows = {stocked(line("M1", "6"), "11"), stocked(line("M1", "6"), "11")},
         .outcome =
             "refuse 2/2 Warning: 甲 10片出库总数(12)大于库存数(11)，会产生负库存，请修改第1或2行的数量"},
        {.name = "duplicates within stock",
         .rows = {stocked(line("M1", "5"), "11"), stocked(line("M1", "6"), "11")},
         .outcome = "pass"},
        {.name = "duplicate batches beyond stock",
         .outArith = "B",
         .rows = {stocked(line("M1", "3", "B2"), "5"), stocked(line("M1", "3", "B2"), "5")},
         .outcome = "refuse 2/2 Warning: 甲 10片 批号B2 "
                    "出库总数(6)大于库存数(5)，会产生负库存，请修改相应行[1,2]的数量"},
        {.name = "added duplicate on a modified bill, by name in the concise interface",
         .bill = {.action = 'E', .concise = true},
         .rows = {stocked(saved("M1", "6", "6", "1"), "11"), stocked(saved("M1", "6", "", ""), "11")},
         .outcome =
             "refuse 2/3 Warning: 甲 10片出库总数(12)大于库存数(11)，会产生负库存，请修改第2或1行的数量"},
        {.name = "held for a reservation",
         .viewHold = "Y",
         .rows = {line("M1", "9")},
         .outcome = "refuse 1/8 Info: 第1行，已被预留(3)，甲 10片 库存不足，不能出库！"},
        {.name = "held, within what is free", .viewHold = "Y", .rows = {line("M1", "8")}, .outcome = "pass"},
        {.name = "held by the bill's own reservation",
         .viewHold = "Y",
         .bill = {.paperNo = "YD1", .paperCaption = "预留单号"},
         .rows = {line("M1", "9")},
         .outcome = "pass"},
        {.name = "held, negative stock allowed",
         .permitOut = "Y",
         .viewHold = "Y",
         .rows = {line("M1", "9")},
         .answers = {Answer::Yes},
         .outcome = "pass",
         .questions = 1},
        {.name = "audit of a short lot the batch covers",
         .outArith = "B",
         .bill = {.action = 'V', .auditPassed = true},
         .rows = {audited},
         .answers = {Answer::Yes},
         .outcome = "pass",
         .questions = 2},
        {.name = "audit of a short lot, declined",
         .outArith = "B",
         .bill = {.action = 'V', .auditPassed = true},
         .rows = {audited},
         .answers = {Answer::No},
         .outcome = "refuse 1/8 WarningYesNo: ",
         .questions = 2},
        {.name = "audit of a short batch",
         .outArith = "B",
         .bill = {.action = 'V', .auditPassed = true},
         .rows = {audited7},
         .outcome = "refuse 1/8 Warning: ",
         .questions = 1},
        {.name = "audit by first in first out",
         .bill = {.action = 'V', .auditPassed = true},
         .rows = {audited7},
         .outcome = "pass"},
    };
    // A fresh StockLookups per case, because a lookup keeps each key's stock for the whole run and
    // would carry one case's reads into the next.
    for (const StockCase& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.OutArith = c.outArith;
        TSysPara.PermitOut = c.permitOut;
        TSysPara.HideOutStockWarn = c.hide;
        TSysPara.ViewHold = c.viewHold;
        TSysPara.NeedAudit = c.needAudit;
        asked.clear();
        QList<CheckLine> rows = c.rows;
        StockLookups lookups;
        EXPECT_EQ(outcomeOf(CheckStock(rows, c.bill, lookups, scripted(c.answers))).toStdString(),
                  c.outcome.toStdString());
        EXPECT_EQ(asked.size(), c.questions) << asked.join('\n').toStdString();
    }
}

// What the pass leaves on the lines: refreshed stock and held cells, only
// the first line of a goods refreshed, and a raised quantity put back when
// the stock is kept on a later line.
TEST_F(OutMemoChecksTest, TheStockPassRefreshesTheCellsItWeighs) {
    // With the warning hidden and negative stock allowed, the pass only refreshes. The first M1
    // line gets 11 and held 0, the second keeps its "1", the 1001 line whose cell was emptied
    // stays empty, and the FW01 line keeps "1" with held left blank.
    TSysPara.ViewHold = "Y";
    TSysPara.PermitOut = "Y";
    TSysPara.HideOutStockWarn = "Y";
    QList<CheckLine> rows = {line("M1", "1"), line("M1", "1"), line("1001", "1"), line("FW01", "1")};
    rows[1].iStorePos_ID = "2";
    rows[2].iSaveNum.clear();
    StockLookups lookups;
    EXPECT_EQ(outcomeOf(CheckStock(rows, {}, lookups, scripted({}))), "pass");
    QStringList cells;
    for (const CheckLine& row : rows)
        cells << row.iSaveNum + "/" + row.iHold_Num;
    EXPECT_EQ(cells.join(' '), "11/0 1/0 /0 1/");

    // Two 1001 lines keep the stock on the second. The first line's raise from 5 to 8 is put back
    // to its saved 5.
    TSysPara = {};
    rows = {saved("1001", "8", "5", "1"), saved("1001", "1", "1", "2")};
    CheckStock(rows, {.action = 'E'}, lookups, scripted({}));
    EXPECT_EQ(rows[0].iNum, "5");
}

// One run reads a key's stock once: a lot stored in between is not seen.
TEST_F(OutMemoChecksTest, StockLookupsAreKeptForTheRun) {
    // The first reads cache M1 at 2 + 5 + 4 = 11 and batch B1 at 2 + 4 = 6.
    StockLookups lookups;
    EXPECT_EQ(lookups.stock("M1", "1"), "11");
    EXPECT_EQ(lookups.batchStock("M1", "1", "B1"), "6");
    // Adds 100 to B1, yet the same lookups still answer 11 and 6. B2, first read after the insert,
    // is 5 because the insert left it unchanged.
    lot(9, "M1", "B1", 100, 0);
    EXPECT_EQ(lookups.stock("M1", "1"), "11");
    EXPECT_EQ(lookups.batchStock("M1", "1", "B1"), "6");
    EXPECT_EQ(lookups.batchStock("M1", "1", "B2"), "5");
    // A new run reads the table again: 11 + 100 = 111.
    EXPECT_EQ(StockLookups().stock("M1", "1"), "111");
}

// ---------------------------------------------------------------- save rules

TEST_F(OutMemoChecksTest, ASaveRaisesWhatItTakesBeyondTheLoadedBill) {
    // Under "F" the batches merge per goods and store: M1 gives the B1 raise of 1 plus the added 2
    // in B2, so 3. Lowered lines, lines set to 0 and the FW01 service line raise nothing.
    const QList<CheckLine> modified = {saved("M1", "3", "2", "1", "B1"), // up by 1
                                       saved("M2", "1", "4", "2", "B1"), // down
                                       saved("1001", "2", "", "", "B1"), // added
                                       saved("M3", "0", "5", "3", "B1"), // set to 0
                                       saved("M1", "2", "", "", "B2"),   // added, another batch
                                       saved("FW01", "9", "", "")};
    // Formats each key as goods/store/batch=quantity, with the batch empty under first in first
    // out.
    const auto keys = [](const QList<RaisedQuantity>& raised) {
        QStringList texts;
        for (const RaisedQuantity& key : raised)
            texts << key.goods + "/" + key.store + "/" + key.batch + "=" + QString::number(key.quantity);
        return texts.join(' ');
    };
    const struct {
        const char* name;
        QString outArith, permitOut;
        QChar action;
        QString keys;
    } cases[] = {
        {"first in first out", "F", "N", 'E', "M1/1/=3 1001/1/=2"},
        {"by batch", "B", "N", 'E', "M1/1/B1=1 1001/1/B1=2 M1/1/B2=2"},
        {"by batch, negative stock allowed", "B", "Y", 'E', "M1/1/B1=1 1001/1/B1=2 M1/1/B2=2"},
        {"negative stock allowed", "F", "Y", 'E', ""},
        {"a new bill", "F", "N", 'A', "M1/1/=5 M2/1/=1 1001/1/=2"},
    };
    // A new bill ('A') raises every nonzero goods line in full (M1 3 + 2 = 5, M2 1, 1001 2). With
    // negative stock allowed under "F" nothing is raised, while "B" gives the same keys either
    // way.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.OutArith = c.outArith;
        TSysPara.PermitOut = c.permitOut;
        EXPECT_EQ(keys(RaisedStockQuantities(modified, c.action)), c.keys);
    }
}

} // namespace stock_checks_test
