// The checks before an outbound bill's save, run on the form: what the user
// sees (the boxes in order) and where the cursor lands, the values the
// checks cleaned left on the form, and a modified card bill checked against
// the card part it carried when it was loaded.

#include "../../codes/RecordingPopups.h"
#include "OutMemoGoodsFixture.h"

#include "core/records/MVarsState.h"
#include "core/sql/SqlExec.h"

#include <QDateEdit>

#include <functional>

namespace {

using namespace outmemo;

class OutMemoCheckRun : public OutMemoGoodsForm {
  protected:
    OutMemoCheckRun() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        for (const char* client : {"'C1','张三','01','K1','Y',500", "'C3','王五','01','K3','Y',20"})
            database.exec(QString("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID,"
                                  "Leaguer_Card,Card_Status,CardRemain_Amt) values('01',%1)")
                              .arg(client));
        goods({"M1", "阿莫西林", "6901"});
        goods({"M2", "头孢", "6902"});
        goods({"M3", "布洛芬", "6903"});
        for (int listNo : {1, 2, 3})
            lot({.listNo = listNo, .store = "1", .material = "M" + QString::number(listNo)});
    }

    // A new sale of two boxes of M1 (stock 10, lowest price 9) on the work
    // date, paid in cash in full by client C1.
    void newBill() {
        newForm();
        form->FAction = 'A';
        form->eOut_Date->setDate(QDate(2024, 5, 10));
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        form->eLeaguer_Card->setText("K1");
        form->eAmtMode_ID->setText("1");
        form->eAmtMode_Name->setText("现金");
        form->eOShould_Amt->setText("25");
        form->eOReal_Amt->setText("25");
        form->eNumSum->setText("2");
        grid->setRowCount(4);
        line(1, "2");
    }

    void line(int row, const QString& quantity, const QString& price = "12.5", const QString& code = "M1",
              const QString& name = "阿莫西林") {
        for (const auto& [col, text] : {std::pair{iID, code},
                                        {iName, name},
                                        {iPattern, "10片"},
                                        {iSaveNum, "1"},
                                        {iNum, quantity},
                                        {iLowest_Price, "9"},
                                        {iRetail_Price, price},
                                        {iOut_UnitPrice, price}})
            grid->setCell(col, row, text);
    }

    // A card bill of 80 saved and loaded for a change, its card C3 holding
    // 20 since; paid by card when saved unless the mode says otherwise.
    void loadedCardBill(const QString& amount, const QString& savedMode = "-1") {
        form->FAction = 'E';
        form->OldAmtMode_ID = savedMode;
        form->OldOReal_Amt = "80.00";
        form->OldOut_Date = "2024-05-10";
        form->eOutBase_No->setText("XS0001");
        form->eClient_ID2->setText("C3");
        form->eLeaguer_Card->setText("K3");
        form->eAmtMode_ID->setText("-1");
        form->eAmtMode_Name->setText("储值卡刷卡");
        form->eOShould_Amt->setText(amount);
        form->eOReal_Amt->setText(amount);
        grid->setCell(iPreNum, 1, "2");
        grid->setCell(iOrder_ID, 1, "1");
    }

    // The boxes shown, the result, where the cursor went (a grid as its
    // [row,column]) and what the checks left in the received amount and in
    // row 1's quantity and stock cells.
    std::string run() {
        form->FModLogStatements = QStringList{"left from an earlier run"};
        const bool refused = form->CheckOutMemo();
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.caption + " " + box.text;
        seen << (refused ? "refused" : "pass");
        if (refused) {
            EXPECT_TRUE(form->FModLogStatements.isEmpty());
            const QWidget* focus = form->focusWidget();
            if (auto* cells = qobject_cast<const grid::StringGrid*>(focus))
                seen.last() +=
                    QString(" @%1[%2,%3]").arg(cells->objectName()).arg(cells->row()).arg(cells->col());
            else if (focus)
                seen.last() += " @" + focus->objectName();
        }
        for (const RecordingPopups::Call& call : popups.calls)
            seen << (call.request.sql.contains(" and Material_ID='M1' and (Batch_No<>'' ) ")
                         ? "the picker of M1's other batches"
                         : "another picker");
        seen << form->eOReal_Amt->text() + "/" + cells(1, {iNum, iSaveNum});
        return seen.join(" | ").toStdString();
    }

    // The pickers a short batch opens, cancelled (the grid's totals are
    // then counted again).
    RecordingPopups popups;
};

TEST_F(OutMemoCheckRun, EveryPassRefusesThroughTheFormAndPutsTheCursorAtTheFault) {
    const struct Case {
        const char* name;
        std::function<void()> change;
        QList<int> answers;
        std::string expected;
    } cases[] = {
        {"a bill that passes: the stock cell refreshed", [] {}, {}, "pass | 25/2|10"},
        {"a date after the work date, Yes",
         [this] { form->eOut_Date->setDate(QDate(2024, 5, 11)); },
         {ui::AnswerYes},
         "WarningYesNo 警告 出库日期 大于 系统日期2024-05-10，保存吗？ | pass | 25/2|10"},
        {"a date after the work date, No: the question was the box",
         [this] { form->eOut_Date->setDate(QDate(2024, 5, 11)); },
         {ui::AnswerNo},
         "WarningYesNo 警告 出库日期 大于 系统日期2024-05-10，保存吗？ | refused @eOut_Date | 25/2|1"},
        {"a header refusal on its control",
         [this] { form->eStorePos_Name->clear(); },
         {ui::AnswerOk},
         "Error 出错 仓库输入错误！ | refused @eStorePos_ID | 25/2|1"},
        {"header values cleaned, then refused at the received amount",
         [this] { form->eOReal_Amt->setText("1,000"); },
         {ui::AnswerNo},
         "YesNo 询问 应收金额与实收金额不相等，确实要保存吗？ | refused @eOReal_Amt | 1000/2|1"},
        {"a line refusal on its cell, the range error first",
         [this] { line(1, "2", "10000000000000"); },
         {ui::AnswerOk, ui::AnswerOk},
         "Error 出错 数字越界，数字不能大于9999999999999 | Warning 警告 价格录入错误！ | "
         "refused @StringGrid1[1,11] | 25/2|1"},
        {"below the lowest price on three rows: all of them at one answer",
         [this] {
             grid->setColWidth(iLowest_Price, 64);
             line(1, "1", "8");
             line(2, "1", "8", "M2", "头孢");
             line(3, "1", "8", "M3", "布洛芬");
         },
         {2},
         "Three 警告 阿莫西林零售价小于最低售价（9），保存吗？ | pass | 25/1|10"},
        {"below the lowest price, No",
         [this] {
             grid->setColWidth(iLowest_Price, 64);
             line(1, "2", "8");
         },
         {3},
         "Three 警告 阿莫西林零售价小于最低售价（9），保存吗？ | refused @StringGrid1[1,11] | 25/2|1"},
        {"a shortage on the quantity, the cleaned cells kept",
         [this] { line(1, "1,2"); },
         {ui::AnswerOk},
         "Info 提示 第1行，阿莫西林 10片 库存不足，不能出库！ | refused @StringGrid1[1,8] | 25/12|10"},
        {"a loaded card bill of 80 unchanged, the card holding 20",
         [this] { loadedCardBill("80"); },
         {},
         "pass | 80/2|10"},
        {"the same bill raised to 130",
         [this] { loadedCardBill("130"); },
         {ui::AnswerOk},
         "Warning 警告 卡内余额不足！还剩20元 | refused @eAmtMode_ID | 130/2|1"},
        {"a bill of 80 saved in cash, now paid by card",
         [this] { loadedCardBill("80", "1"); },
         {ui::AnswerOk},
         "Warning 警告 卡内余额不足！还剩20元 | refused @eAmtMode_ID | 80/2|1"},
        {"a short batch, Yes: the batch picker for the row after it",
         [this] {
             TSysPara.OutArith = "B";
             line(1, "20");
         },
         {ui::AnswerYes},
         "WarningYesNo 警告 第1行，批号为：的阿莫西林 10片 库存不足，选择其它批号的吗？ | refused | "
         "the picker of M1's other batches | 0.00/20|10"},
    };
    const TSysParaRecord para = TSysPara;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newBill();
        c.change();
        for (int answer : c.answers)
            messages.port.answer(answer);
        EXPECT_EQ(run(), c.expected);
        messages.port.shown.clear();
        popups.calls.clear();
        TSysPara = para;
    }
}

// A modification that passes hands the save the log of what it changed,
// quoted; nothing is written by the checks themselves.
TEST_F(OutMemoCheckRun, APassedModificationHandsItsChangesToTheSave) {
    newBill();
    loadedCardBill("80");
    line(1, "3", "12.5", "M1", "阿莫'西林");
    grid->setCell(iPreUnitPrice, 1, "12.5");
    EXPECT_EQ(run(), "pass | 80/3|10");
    ASSERT_EQ(form->FModLogStatements.size(), 1);
    EXPECT_TRUE(form->FModLogStatements.first().contains("阿莫''西林10片数量2->3"))
        << form->FModLogStatements.first().toStdString();
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from sLog"), "0");
}

} // namespace
