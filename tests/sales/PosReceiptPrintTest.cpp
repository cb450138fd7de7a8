// Printing a saved bill's receipt from a real database to a file or a
// device path: what reaches the target, when the drawer follows, and what the
// cashier is told when nothing can be printed.
#include "sales/Devices/PosReceipt.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "platform/pos/EscPos.h"
#include "platform/text/Gbk.h"

#include "PosGolden.h"
#include "support/ChainDatabase.h"
#include "support/FixedClock.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds bill XS1 of unit U1 on the chain database, with its goods and client, and sets the till
// settings each case starts from. The two hooks capture this, so the struct must outlive every
// print call made with it.
struct ReceiptDatabase : ChainDatabase {
    ReceiptDatabase() {
        TDBVar::state().CurComUnit_ID = "U1";
        TDBVar::state().CurComUnit_Name = "总店";
        TsOperator.Operator_Name = "张三";
        exec("insert into aMaterial (Material_ID, Material_Name, Gen_Name, Material_Pattern, Create_Addr, "
             "Authorize_No) values ('G1', '感冒清热颗粒', '感冒清热颗粒', '12g*10袋', '北京制药', "
             "'Z11020001')");
        exec("insert into aMaterial (Material_ID, Material_Name, Gen_Name, Material_Pattern, Create_Addr) "
             "values "
             "('G2', '活动扳手', '活动扳手', '250mm', '杭州')");
        exec("insert into aMaterial (Material_ID, Material_Name) values ('FW01', '代煎服务')");
        exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Mobile, Tel) values ('U1', 'C1', "
             "'李四', "
             "' ', '0571-8888')");
        // Two rows of G1 at one price and batch, a service row and a line of
        // quantity 0, which the receipt leaves out.
        const char* rows[] = {"1, 1, 'G1', 1, 12.5, 'B1', 30", "2, 2, 'G1', 2, 12.5, 'B1', 0",
                              "3, 3, 'FW01', 1, 5, '', 0", "4, 4, 'G2', 1, 36, '', 0",
                              "5, 5, 'G2', 0, 36, 'B9', 0"};
        // Each row string fills the first seven columns; unit U1, bill XS1, the date and client C1
        // are the same for all. For example, "1, 1, 'G1', 1, 12.5, 'B1', 30" gives RowNo 1,
        // Order_ID 1, goods G1, quantity 1, price 12.5, batch B1 and Balance_Integral 30.
        for (const char* row : rows)
            exec(
                QString(
                    "insert into aOutMemo (ComUnit_ID, OutBase_No, RowNo, Order_ID, Material_ID, PerOut_Num, "
                    "Out_UnitPrice, Batch_No, Balance_Integral, PerOut_Date, Client_ID2, Client_Name) values "
                    "('U1', "
                    "'XS1', %1, '2008-03-05', 'C1', '李四')")
                    .arg(row));
        // These values hold unless a case's setUp changes them before the print call, for example
        // PosCopys "2" or LPTPort "  ".
        TSysPara.LPTPort = "LPT1";
        TSysPara.PosSelStyle = "1";
        TSysPara.PosPageWidth = "55mm";
        TSysPara.PosCopys = "1";
        TSysPara.PosNullNums = "1";
        TSysPara.PosTel = "Y";
        TSysPara.PosTitle1 = "欢迎光临";
        // Each kick is counted and appends the drawer pulse to lastTarget. A golden file of a case
        // that kicks the drawer therefore ends with those bytes after the receipt.
        bindings().openCashBox = [this] {
            ++drawerKicks;
            QFile file(lastTarget);
            if (file.open(QIODevice::Append))
                file.write(pos::drawerPulse());
        };
        // Refuses only refusedRight. It is empty by default, so every right passes; the
        // "without_right_B2_nothing" case sets it to "B2".
        bindings().rightCheck = [this](const QString& code) { return code != refusedRight; };
    }
    // Clears the operator and the database state that the constructor set, so the next test starts
    // without them.
    ~ReceiptDatabase() {
        TsOperator = {};
        TDBVar::resetState();
    }

    // Pins the clock so the date and time printed on the receipt match the golden files.
    FixedClock clock{QDateTime(QDate(2008, 3, 5), QTime(10, 11, 12))};
    // The file the test reads after printing and the drawer hook appends to. Each test sets it
    // before printing.
    QString lastTarget;
    QString refusedRight;
    int drawerKicks = 0;
};

// One parameterised case. The name becomes the gtest name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct PrintCase {
    const char* name;
    // The target as the desk names it: a bare name is a file in the
    // workstation folder.
    const char* target;
    std::function<void(ReceiptDatabase&)> setUp;
    // The golden file of what reaches the target; empty when nothing may.
    const char* golden;
    // The expected number of drawer kicks for the whole print, whatever the copy count.
    int drawerKicks;
    // The expected start of the single Warning box's text. Empty means no box may be shown at all.
    const char* warning;
};

class PosReceiptPrint : public testing::TestWithParam<PrintCase> {};

TEST_P(PosReceiptPrint, WritesTheTargetAndKicksTheDrawer) {
    const PrintCase& row = GetParam();
    ReceiptDatabase db;
    // A target starting with '/' is used as it is. Any other target is resolved inside the
    // workstation folder, the same way the desk resolves it.
    db.lastTarget = QString(row.target).startsWith('/') ? row.target : db.workstation.path(row.target);
    if (row.setUp)
        row.setUp(db);
    // An OK answer is queued only when a warning is expected, so the message box has an answer to
    // return.
    if (!QString(row.warning).isEmpty())
        db.messages.port.answer(ui::AnswerOk);
    // The amounts go in as text. The result must be true exactly when the case names a golden
    // file.
    const bool printed = TZwVar::PrintPosReceipt(row.target, "XS1", "现金", "4", "73.5", "100", "26.5", "");
    EXPECT_EQ(printed, QString(row.golden) != "");
    EXPECT_EQ(db.drawerKicks, row.drawerKicks);
    QFile written(db.lastTarget);
    // When nothing may print, the target must not even be created.
    if (QString(row.golden).isEmpty()) {
        EXPECT_FALSE(written.exists());
    } else {
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // posGolden rewrites the file first when ZQ_UPDATE_GOLDEN is set; otherwise the bytes must
        // match the committed file.
        EXPECT_EQ(bytes, posGolden(row.golden, bytes));
    }
    QStringList warnings;
    // Each box becomes "kind: text", so the check below can demand the "Warning: " kind and the
    // text prefix together.
    for (const auto& box : db.messages.port.shown)
        warnings << box.kind + ": " + box.text;
    if (QString(row.warning).isEmpty())
        EXPECT_EQ(warnings, QStringList());
    else
        EXPECT_TRUE(warnings.size() == 1 && warnings[0].startsWith(QString("Warning: ") + row.warning))
            << warnings.join('\n').toStdString();
}

// The copy cases expect one kick even for two copies. An unreadable PosCopys ("x") still prints,
// still kicks once and returns true.
INSTANTIATE_TEST_SUITE_P(
    Targets, PosReceiptPrint,
    testing::Values(
        PrintCase{"one_copy_then_the_drawer", "receipt", {}, "print_one_copy.prn", 1, ""},
        PrintCase{"two_copies_with_the_drawer_once_at_the_end", "receipt",
                  [](ReceiptDatabase&) {
                      TSysPara.PosCopys = "2";
                      TSysPara.PosNullNums = "2";
                      TSysPara.PosTel = "";
                      TSysPara.PosSelStyle = "13";
                      TSysPara.PosPageWidth = "75mm";
                  },
                  "print_two_copies_style13_75.prn", 1, ""},
        PrintCase{"a_txt_file_in_utf8_without_the_drawer", "小票.txt", {}, "print_preview.txt", 0, ""},
        PrintCase{"no_drawer_when_switched_off", "receipt",
                  [](ReceiptDatabase&) { TSysPara.PrnPOSNotCashBox = "Y"; }, "print_without_drawer.prn", 0,
                  ""},
        PrintCase{"no_copies_for_an_invalid_count", "receipt",
                  [](ReceiptDatabase&) { TSysPara.PosCopys = "x"; }, "print_no_copies.prn", 1, ""},
        PrintCase{"a_blank_port_prints_nothing", "receipt", [](ReceiptDatabase&) { TSysPara.LPTPort = "  "; },
                  "", 0, "请在参数设置->本机中设置Pos机打印端口"},
        PrintCase{"without_right_B2_nothing", "receipt", [](ReceiptDatabase& db) { db.refusedRight = "B2"; },
                  "", 0, ""},
        PrintCase{"a_target_that_cannot_be_opened",
                  "/nonexistent-folder/lp0",
                  {},
                  "",
                  0,
                  "打印小票时出错，请检查小票打印机连接是否正常？\r\n错误: "}),
    [](const testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

// The folder does not exist, so opening the target fails. The warning must carry the system's own
// reason text, not only the fixed prefix.
TEST(PosReceiptPrintFailure, TheWarningNamesTheSystemsReason) {
    ReceiptDatabase db;
    db.messages.port.answer(ui::AnswerOk);
    TZwVar::PrintPosReceipt("/nonexistent-folder/lp0", "XS1", "", "", "", "", "", "");
    ASSERT_EQ(db.messages.port.shown.size(), 1);
    EXPECT_TRUE(db.messages.port.shown[0].text.contains("No such file or directory"))
        << db.messages.port.shown[0].text.toStdString();
}

} // namespace

namespace {

// The quoted bill number must be matched as one literal value. The print still succeeds, but no
// line of bill XS1 (such as the G2 wrench) may appear.
TEST(PosReceiptPrintQuoting, AQuoteInTheBillNumberFindsNoLinesAndBreaksNoStatement) {
    ReceiptDatabase db;
    db.lastTarget = db.workstation.path("receipt");
    EXPECT_TRUE(TZwVar::PrintPosReceipt("receipt", "XS1' or '1'='1", "", "", "1", "", "", ""));
    QFile written(db.lastTarget);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains(text::toGbk("活动扳手")));
}

} // namespace
