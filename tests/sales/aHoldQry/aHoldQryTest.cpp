// The reservation query on a real database: the commands each slip state
// allows (an expired slip browses only), slips without hold days repaired
// when the window opens, the exact total of the slips in the footer, the
// delete of a whole slip and its refusal while a bill names it, and a new
// slip from the outbound bill's pick.

#include "../PaperQuery/PaperQueryFixture.h"

#include "core/ports/Messages.h"
#include "sales/aHold/aHold.h"
#include "sales/aHoldQry/aHoldQry.h"

#include <QAction>
#include <QPushButton>

namespace {

// Unit "01": YL1 … YL5 in each state word, two lines each, the slips'
// totals 0.1, 0.2 and 0 for the rest; YL6 saved without hold days.
class SlipQuery : public PaperQueryFixture {
  protected:
    SlipQuery() {
        slip("YL1", 'N', "0.1");
        slip("YL2", 'G', "0.2");
        slip("YL3", 'E');
        slip("YL4", 'L');
        slip("YL5", 'C');
        slip("YL6", 'N', "0", "null");
    }

    void slip(const QString& number, char state, const QString& total = "0", const QString& days = "7") {
        for (int rowNo : {1, 2})
            database.exec(
                QString("insert into aHold (ComUnit_ID, List_No, Hold_No, Hold_Date, RowNo, StorePos_ID, "
                        "Material_ID, Client_ID2, Hold_Num, OutH_Num, Retail_Price, Out_Agio, UnitPrice, "
                        "Sum_Amt, Input_Man, Input_Date, Hold_Days, Hold_State) values ('01', %1, '%2', "
                        "'2006-01-19', %3, 1, '01010001', 'C1', 2, 0, 20, 1, 20, %4, '店长', '2006-01-19', "
                        "%5, '%6')")
                    .arg(++listNo)
                    .arg(number)
                    .arg(rowNo)
                    .arg(total, days, QString(QLatin1Char(state))));
    }
    QString rows(const QString& number) {
        return TMVars::QueryScalarText("select count(*) from aHold where Hold_No='" + number + "'");
    }
    std::unique_ptr<TaHoldQry_F> queried(const QString& name = "aHoldQry_F") {
        auto form = open<TaHoldQry_F>(name);
        form->RunQuery();
        return form;
    }

    int listNo = 0;
};

} // namespace

TEST_F(SlipQuery, EachSlipStateAllowsItsCommands) {
    const struct {
        const char* number;
        const char* state;
        bool modify;
        bool remove;
        bool handBack;
    } cases[] = {
        {"YL1", "未出库", true, true, true},      {"YL2", "部分出库", true, false, true},
        {"YL3", "全部出库", false, false, false}, {"YL4", "超额出库", false, false, false},
        {"YL5", "失效", false, false, false},
    };
    auto form = queried();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        focusPaper(*form, c.number);
        EXPECT_EQ(form->paperState(), c.state);
        EXPECT_EQ(form->btnUpdate->isEnabled(), c.modify);
        EXPECT_EQ(form->btnDel->isEnabled(), c.remove);
        EXPECT_EQ(form->btnGetInfor->isEnabled(), c.handBack);
        EXPECT_TRUE(form->NOutView->isEnabled());
        ASSERT_TRUE(form->NHoldNum);
        EXPECT_TRUE(form->NHoldNum->isEnabled());
    }
    EXPECT_EQ(form->btnOutPrice, nullptr) << "slips are not printed from here";
}

// The slips' totals add exactly in the footer, and the lines' quantities too.
TEST_F(SlipQuery, OpeningRepairsHoldDaysAndTheFooterTotalsTheSlipsExactly) {
    auto form = queried();
    EXPECT_EQ(TMVars::QueryScalarText("select count(*) from aHold where Hold_Days is null"), "0");
    const int total = form->dxDBGrid1->columnOfField("Sum_Amt");
    ASSERT_GE(total, 0);
    EXPECT_EQ(form->dxDBGrid1->footerText(total), "0.30");
    focusPaper(*form, "YL1");
    EXPECT_EQ(form->dxDBGrid2->footerText(form->dxDBGrid2->columnOfField("Hold_Num")), "4");
}

TEST_F(SlipQuery, ADeleteRemovesTheWholeSlipUnlessABillNamesIt) {
    auto form = queried();
    focusPaper(*form, "YL1");
    database.exec("insert into aOutMemo(ComUnit_ID, Order_ID, OutBase_No, RowNo, Hold_No) values ('01', 1, "
                  "'XS1', 1, 'YL1')");
    messages.port.answer(ui::AnswerOk);
    form->btnDel->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此预留单已被出库表使用，不能删除！");
    EXPECT_EQ(rows("YL1"), "2");

    focusPaper(*form, "YL6");
    messages.port.answer(ui::AnswerYes);
    form->btnDel->click();
    EXPECT_EQ(rows("YL6"), "0");
    EXPECT_FALSE(listed(*form, "Hold_No").contains("YL6"));
}

TEST_F(SlipQuery, ANewSlipOpensInItsOwnFormAndTheQueryRunsAgain) {
    auto form = open<TaHoldQry_F>("TaHoldQry_F");
    const bool seen = withModal([&] { form->btnNewOutPrice->click(); },
                                [&](QWidget& shown) {
                                    auto* entry = qobject_cast<TaHold_F*>(&shown);
                                    ASSERT_TRUE(entry);
                                    EXPECT_EQ(entry->windowTitle(), "新建预留单");
                                    EXPECT_EQ(entry->EditMode, QChar('A'));
                                    entry->EditMode = '0';
                                });
    EXPECT_TRUE(seen);
    EXPECT_EQ(form->QSearch.recordCount(), 6);

    refused << "VD";
    EXPECT_FALSE(withModal([&] { form->btnNewOutPrice->click(); }, [](QWidget&) {}));
}
