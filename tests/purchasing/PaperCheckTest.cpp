// The checks before an order or receipt is saved, one table over both
// forms: what each failed check tells or asks, where the focus goes, and
// what the checks write back into the paper.

#include "purchasing/PaperEntry/PaperBill.h"

#include "core/records/SysPara.h"
#include "purchasing/PaperFixture.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"

#include <functional>

namespace {

using purchasing::PaperBill;
using purchasing::PaperKind;
using purchasing::PaperLine;

// A paper every check lets through.
PaperBill passingPaper(PaperKind kind) {
    // Row 1 is 2 of G1 at the default price 10 and row 2 is 3 of G2 at 5, so the amounts 20 + 15
    // give the total "35". newPaper adds the quantities into NumSum "5", which keeps the
    // zero-total check quiet.
    return newPaper(kind, {paperLine(1, "G1", "2"), paperLine(2, "G2", "3", "5")}, "35");
}

// In the '1' face, lines received now.
void receivedNow(PaperBill& bill) {
    // Mode '1' with the batch and both date columns shown brings the receive-now checks into play.
    // Each line gets one piece received now, a batch named after its row ("B1", "B2") and a
    // valid-until date of 20100501. That date is far enough past the working date 2008-03-05 that
    // no expiry question is asked.
    bill.EditMode = '1';
    bill.shown.batch = bill.shown.createDate = bill.shown.validDate = true;
    for (PaperLine& line : bill.lines) {
        line.This_Num = "1";
        line.Batch_No = "B" + QString::number(line.row);
        line.Valid_Date = "20100501";
    }
}

// One row of the table. change turns the passing paper into the case, and answers are queued on
// the scripted message port before the check. box and focus are compared only when message is
// non-empty, and after looks at what the check wrote back into the paper.
struct PaperCheckCase {
    const char* name;
    std::function<void(PaperBill&)> change;
    // Queued in order. The raw values 2 and 3 used below are passed as they stand, not through a
    // named answer.
    QList<int> answers = {};
    // Empty: the paper passes. "{o|r}" picks the order's or the receipt's
    // words, "{P}" the form's control prefix.
    QString message = {};
    ui::BoxKind box = ui::BoxKind::Info;
    // The control the refusal must point at. Grid cells read "StringGrid1:row:column", so
    // "StringGrid1:2:colUnit_Price" is row 2's price. It goes through forKind like the message.
    QString focus = {};
    std::function<void(const PaperBill&)> after = {};
};

// Fits a case's text to the form. "{P}" becomes "InDent" or "Receipt", and each "{a|b}" keeps a on
// an order and b on a receipt, so "e{P}_No" is "eInDent_No" for an order and "eReceipt_No" for a
// receipt. An empty text stays empty, which is what a passing case compares against.
QString forKind(QString text, PaperKind kind) {
    const bool order = kind == PaperKind::Order;
    // Each alternative excludes '|', '{' and '}', so a match never spans two choices. The pattern
    // is static, so it is built once.
    static const QRegularExpression choice("\\{([^|{}]*)\\|([^|{}]*)\\}");
    text.replace("{P}", order ? "InDent" : "Receipt");
    QRegularExpressionMatch match;
    // Matching again from the start after each replacement avoids offsets made stale by the
    // shorter text. The loop ends when no choice is left.
    while ((match = choice.match(text)).hasMatch())
        text.replace(match.capturedStart(), match.capturedLength(), match.captured(order ? 1 : 2));
    return text;
}

TEST(PaperCheck, EachCheckTellsOrAsksAndFocusesInTurnOnBothForms) {
    const QList<PaperCheckCase> cases = {
        {"a sound paper passes",
         {},
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const PaperBill& b) {
             // With ViewTax "Y" each line keeps its own 0.13 and a filled handler is left as it
             // is. The case that sets ViewTax "N" and clears the handler expects the opposite.
             EXPECT_EQ(b.Handle_Man, "张三");
             EXPECT_EQ(b.lines[1].Tax_Rate, "0.13");
         }},
        {"a date after the working date, not saved",
         [](PaperBill& b) { b.Paper_Date = QDate(2008, 3, 6); },
         {ui::AnswerNo},
         "开单日期 大于 系统日期2008-03-05，保存吗？",
         ui::BoxKind::WarningYesNo,
         "e{P}_Date"},
        {"no number",
         [](PaperBill& b) { b.Paper_No = " "; },
         {ui::AnswerOk},
         "{订单号|回执单号}不能为空！",
         ui::BoxKind::Info,
         "e{P}_No"},
        {"row 1 without goods, though row 2 has some",
         [](PaperBill& b) {
             // The row number is kept at 1 so the expected focus names grid row 1. Row 2 still
             // carries goods, so the blank row sits between filled ones rather than at the end.
             b.lines[0] = PaperLine();
             b.lines[0].row = 1;
         },
         {ui::AnswerOk},
         "请双击光标所在处选择商品！",
         ui::BoxKind::Warning,
         "StringGrid1:1:colMaterial_ID"},
        {"a supplier of no record",
         [](PaperBill& b) { b.SupplierCom_ID = "S9"; },
         {ui::AnswerOk},
         "供应商输入错误！",
         ui::BoxKind::Error,
         "eSupplierCom_ID"},
        {"no supplier",
         [](PaperBill& b) { b.SupplierCom_ID.clear(); },
         {ui::AnswerOk},
         "供应商不能为空！",
         ui::BoxKind::Info,
         "eSupplierCom_ID"},
        {"a zero quantity total, not saved",
         [](PaperBill& b) { b.NumSum = "0"; },
         {ui::AnswerNo},
         "数量合计为零，确实要保存吗？",
         ui::BoxKind::YesNo,
         "StringGrid1:1:colIn_Num"},
        {"a zero quantity total, saved", [](PaperBill& b) { b.NumSum = "0"; }, {ui::AnswerYes}},
        {"a price beyond 13 digits",
         [](PaperBill& b) { b.lines[1].Unit_Price = "12345678901234"; },
         {ui::AnswerOk},
         "价格录入错误！",
         ui::BoxKind::Warning,
         "StringGrid1:2:colUnit_Price"},
        {"a tax rate that is no number",
         [](PaperBill& b) { b.lines[1].Tax_Rate = "x"; },
         {ui::AnswerOk},
         "税率录入错误！",
         ui::BoxKind::Warning,
         "StringGrid1:2:colTax_Rate"},
        {"a line without store",
         [](PaperBill& b) { b.lines[1].StorePos_Name.clear(); },
         {ui::AnswerOk},
         "仓库不能为空！",
         ui::BoxKind::Info,
         "StringGrid1:2:colStorePos_Name"},
        {"a modify below what was received",
         [](PaperBill& b) {
             // A modify of a saved row (List_No "2") that already has 4 received while its
             // quantity is 3.
             b.EditMode = 'E';
             b.lines[1].List_No = "2";
             b.lines[1].InI_Num = "4";
         },
         {ui::AnswerOk},
         "{采购|供货}数量不能小于已入库数量！",
         ui::BoxKind::Warning,
         "StringGrid1:2:colIn_Num"},
        {"the same goods, store and price twice: a new paper goes to the later row",
         [](PaperBill& b) { b.lines << paperLine(3, "G1", "1"); },
         {ui::AnswerOk},
         "第1行和3行的商品重复，\r\n均为 总仓 药G110片 单价：10，请手工合并为一行",
         ui::BoxKind::Info,
         "StringGrid1:3:colMaterial_ID"},
        {"the same goods, store and price twice: a modify goes to the earlier row",
         [](PaperBill& b) {
             // In modify the duplicate of row 2 (G2 at 5) is added as row 3, and the expected
             // focus is row 2, the reverse of the new-paper case just above.
             b.EditMode = 'E';
             b.lines << paperLine(3, "G2", "1", "5");
         },
         {ui::AnswerOk},
         "第2行和3行的商品重复，\r\n均为 总仓 药G210片 单价：5，请手工合并为一行",
         ui::BoxKind::Info,
         "StringGrid1:2:colMaterial_ID"},
        {"the same goods in another store, and at another price text",
         [](PaperBill& b) {
             // Row 3 is G1 in store 2 and row 4 is G1 at "10.00" against row 1's "10". The case
             // expects no refusal, so neither counts as a repeat of row 1.
             PaperLine other = paperLine(3, "G1", "1");
             other.StorePos_ID = "2";
             other.StorePos_Name = "分仓";
             b.lines << other << paperLine(4, "G1", "1", "10.00");
         }},
        {"a remark beyond 100 bytes",
         [](PaperBill& b) {
             // The remark column is marked shown and row 1 gets 51 copies of one CJK character,
             // which exceeds 100 bytes when each character counts as two.
             b.shown.rowRemark = true;
             b.lines[0].Row_Remark = QString(51, QChar(0x5907));
         },
         {ui::AnswerOk},
         "备注超长，最长100位！",
         ui::BoxKind::Warning,
         "StringGrid1:1:colRow_Remark"},
        {"rates, numbers and the handler filled in",
         [](PaperBill& b) {
             // Four write-backs at once. With ViewTax "N" the header rate 0.17 replaces each
             // line's 0.13, the separators leave "1,000" and "10,015", and the cleared handler
             // becomes the operator "op" from PaperDatabase. TSysPara is reset after every case,
             // so the switch does not reach later cases.
             TSysPara.ViewTax = "N";
             b.Tax_Rate = "0.17";
             b.Handle_Man.clear();
             b.lines[0].In_Num = "1,000";
             b.Should_Amt = "10,015";
         },
         {},
         {},
         ui::BoxKind::Info,
         {},
         [](const PaperBill& b) {
             EXPECT_EQ(b.lines[0].Tax_Rate, "0.17");
             EXPECT_EQ(b.lines[1].Tax_Rate, "0.17");
             EXPECT_EQ(b.lines[0].In_Num, "1000");
             EXPECT_EQ(b.Should_Amt, "10015");
             EXPECT_EQ(b.Handle_Man, "op");
         }},
        {"received now without a valid-until date on row 1, not saved",
         [](PaperBill& b) {
             // The valid-until date goes missing on row 1 only. Answering No refuses the save with
             // the focus on that cell.
             receivedNow(b);
             b.lines[0].Valid_Date.clear();
         },
         {ui::AnswerNo},
         "有效期没有录入，继续保存吗？",
         ui::BoxKind::WarningYesNo,
         "StringGrid1:1:colValid_Date"},
        {"received now without a batch",
         [](PaperBill& b) {
             receivedNow(b);
             b.lines[1].Batch_No.clear();
         },
         {ui::AnswerOk},
         "批号不能为空！",
         ui::BoxKind::Warning,
         "StringGrid1:2:colBatch_No"},
        {"received now: a 7-digit valid-until date",
         [](PaperBill& b) {
             receivedNow(b);
             // Seven digits are refused. Six digits such as "200804" and eight such as "20080501"
             // pass in the next case.
             b.lines[1].Valid_Date = "2010051";
         },
         {ui::AnswerOk},
         "有效期至必须6位或8位，4位年2位月，如：200506，或4位年2位月2位日，如：20050611\r\n "
         "不输入日默认为1日，如："
         "200506默认为20050601",
         ui::BoxKind::Warning,
         "StringGrid1:2:colValid_Date"},
        {"received now: two lines expiring, 全是&A asks once; a line not received now is not asked",
         [](PaperBill& b) {
             // Row 3 is added after receivedNow, so it has no This_Num and its date 20080301,
             // before the working date, is not asked about. Rows 1 and 2 both expire soon, and one
             // queued answer covers both.
             receivedNow(b);
             b.lines << paperLine(3, "G3", "1");
             b.lines[0].Valid_Date = "200804";
             b.lines[1].Valid_Date = "20080501";
             b.lines[2].Valid_Date = "20080301";
             b.lines[1].Create_Date = "20070501";
         },
         {2},
         {},
         ui::BoxKind::Info,
         {},
         [](const PaperBill& b) {
             // Six digits get day 01 (200804 to 20080401), an eight-digit production date gets
             // dashes, and an empty one is written as "1900-01-01".
             EXPECT_EQ(b.lines[0].Valid_Date, "20080401");
             EXPECT_EQ(b.lines[1].Create_Date, "2007-05-01");
             EXPECT_EQ(b.lines[0].Create_Date, "1900-01-01");
         }},
        {"received now: an expiring line refused",
         [](PaperBill& b) {
             // Only row 2 expires. The answer 3 refuses the save and the message names that line's
             // goods.
             receivedNow(b);
             b.lines[1].Valid_Date = "20080501";
         },
         {3},
         "药G2 10片将要过期或已过期，保存吗？",
         ui::BoxKind::Warning,
         "StringGrid1:2:colValid_Date"},
    };
    // Every case runs once per kind, each with a fresh database, message script and parameters.
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt})
        for (const PaperCheckCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (kind == PaperKind::Order ? " (order)" : " (receipt)"));
            // PaperDatabase supplies unit U1, supplier S1, goods G1 to G3, operator "op" and the
            // working date 2008-03-05 that the date checks compare with.
            PaperDatabase db;
            ScriptedMessagesScope messages;
            // Set before change so a case can override them.
            TSysPara.GoodsWord = "商品";
            TSysPara.ViewTax = "Y";
            PaperBill bill = passingPaper(kind);
            if (c.change)
                c.change(bill);
            // Answers must be queued before CheckPaper, because the questions are asked during the
            // call.
            for (int answer : c.answers)
                messages.port.answer(answer);
            TDBVar::BillSaveRefusal refusal;
            // CheckPaper returns true when it refuses the paper, so a refusal is expected exactly
            // when the case has a message.
            EXPECT_EQ(purchasing::CheckPaper(bill, &refusal), !c.message.isEmpty());
            // Compared even for passing cases, where the refusal text must stay empty.
            EXPECT_EQ(refusal.text, forKind(c.message, kind));
            if (!c.message.isEmpty()) {
                EXPECT_EQ(refusal.kind, c.box);
                EXPECT_EQ(refusal.focus, forKind(c.focus, kind));
            }
            if (c.after)
                c.after(bill);
            // TSysPara is global, so it is reset to defaults before the next case.
            TSysPara = TSysParaRecord{};
        }
}

// In the concise interface (SysModel 1) the check is expected to resolve or create two things and
// still pass. One is a supplier given only by name; the other is goods given by name, pattern and
// maker.
TEST(PaperCheck, TheConciseInterfaceMakesItsGoodsAndSupplierByName) {
    for (const PaperKind kind : {PaperKind::Order, PaperKind::Receipt}) {
        PaperDatabase db;
        ScriptedMessagesScope messages;
        TSysPara.SysModel = 1;
        // Empties every stored maker so G1's record agrees with row 1, whose paperLine sets no
        // maker. The check is expected to find G1 from name "药G1" and pattern "10片".
        db.exec("update aMaterial set Create_Addr = ''");
        PaperBill bill = passingPaper(kind);
        bill.SupplierCom_ID.clear();
        // The apostrophe checks that the typed name arrives in cSupplierCom unchanged. It is read
        // back below through the new SupplierCom_ID.
        bill.mSupplier_Com = "Tom's 供应商";
        bill.lines[0].Material_ID.clear();
        // Row 2 has no code, and its name, pattern and maker match no stored goods, so a new
        // aMaterial row with those values is expected.
        PaperLine typed = paperLine(2, "", "3");
        typed.Material_Name = "新药";
        typed.Material_Pattern = "5mg";
        typed.Create_Addr = "某厂";
        bill.lines[1] = typed;
        // A false return means the paper passed. On failure the first shown message is printed.
        EXPECT_FALSE(purchasing::CheckPaper(bill)) << messages.port.shown.value(0).text.toStdString();
        EXPECT_EQ(db.scalar("select trim(SupplierCom_Name) from cSupplierCom where SupplierCom_ID = " +
                            db::quote(bill.SupplierCom_ID)),
                  "Tom's 供应商");
        EXPECT_EQ(bill.lines[0].Material_ID, "G1");
        EXPECT_EQ(db.scalar("select trim(Material_Name) || ' ' || trim(Material_Pattern) || ' ' || "
                            "trim(Create_Addr) from aMaterial where Material_ID = " +
                            db::quote(bill.lines[1].Material_ID)),
                  "新药 5mg 某厂");
        TSysPara = TSysParaRecord{};
    }
}

} // namespace
