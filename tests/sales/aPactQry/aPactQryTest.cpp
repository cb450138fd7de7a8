// The contract query on a real database: the commands each delivery state
// allows, "ADMIN" modifying a delivered contract after the warning, the
// contracts no bill names made undelivered again when the window opens (with
// outbound rows that name no contract present) and then deleted whole, the
// contract print, and the hand-back that an outbound bill issuing by batch
// never offers; the menu's contract and slip windows.

#include "../PaperQuery/PaperQueryFixture.h"

#include "core/dialogs/ChildForm.h"
#include "core/ports/Messages.h"
#include "documents/QueryWindow/QueryPicker.h"
#include "sales/aPact/aPact.h"
#include "sales/aPactQry/aPactQry.h"
#include "sales/aPactQry/aPactQrySql.h"
#include "shell/Menu/Openers.h"
#include "support/FakeMainWindow.h"

#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Unit "01": HT1 undelivered, HT2 … HT4 partly, wholly and over-delivered,
// each named by an outbound row; HT5 marked wholly delivered though no bill
// names it any more; an outbound row naming no contract. HT5 of unit "02"
// likewise, and left alone.
class ContractQuery : public PaperQueryFixture {
  protected:
    ContractQuery() {
        contract("HT1", 'N');
        contract("HT2", 'G');
        contract("HT3", 'E');
        contract("HT4", 'L');
        contract("HT5", 'E');
        contract("HT5", 'E', "02");
        for (const char* named : {"'HT2'", "'HT3'", "'HT4'", "null"})
            outbound(QLatin1String(named));
    }

    void contract(const QString& number, char state, const QString& unit = "01") {
        for (int rowNo : {1, 2})
            database.exec(
                QString("insert into aPact (ComUnit_ID, List_No, Pact_No, Pact_Date, RowNo, Material_ID, "
                        "Client_ID2, Pact_Num, Deliver_Num, Retail_Price, Out_Agio, UnitPrice, Sum_Amt, "
                        "Input_Man, Input_Date, Pact_State) values ('%1', %2, '%3', '2006-01-19', %4, "
                        "'01010001', 'C1', 2, 0, 20, 1, 20, 80, '店长', '2006-01-19', '%5')")
                    .arg(unit)
                    .arg(++listNo)
                    .arg(number)
                    .arg(rowNo)
                    .arg(QLatin1Char(state)));
    }
    void outbound(const QString& pactNo) {
        database.exec(
            "insert into aOutMemo(ComUnit_ID, Order_ID, OutBase_No, RowNo, Pact_No) values ('01', " +
            QString::number(++listNo) + ", 'XS1', 1, " + pactNo + ")");
    }
    QString rows(const QString& number, const QString& unit = "01") {
        return TMVars::QueryScalarText("select count(*) from aPact where Pact_No='" + number +
                                       "' and ComUnit_ID='" + unit + "'");
    }
    std::unique_ptr<TaPactQry_F> queried(const QString& name = "aPactQry_F") {
        auto form = open<TaPactQry_F>(name);
        form->RunQuery();
        return form;
    }

    int listNo = 0;
};

} // namespace

TEST_F(ContractQuery, EachDeliveryStateAllowsItsCommandsAndAdminMayAlwaysModify) {
    const struct {
        const char* number;
        const char* operatorId;
        const char* state;
        bool modify;
        bool remove;
        bool handBack;
    } cases[] = {
        {"HT1", "01", "未出库", true, true, true},        {"HT2", "01", "部分出库", false, false, true},
        {"HT3", "01", "全部出库", false, false, false},   {"HT4", "01", "超额出库", false, false, false},
        {"HT3", "ADMIN", "全部出库", true, false, false}, {"HT2", "ADMIN", "部分出库", true, false, true},
    };
    auto form = queried();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " " << c.operatorId);
        TsOperator.Operator_ID = c.operatorId;
        focusPaper(*form, c.number);
        EXPECT_EQ(form->paperState(), c.state);
        EXPECT_EQ(form->btnUpdate->isEnabled(), c.modify);
        EXPECT_EQ(form->btnDel->isEnabled(), c.remove);
        EXPECT_EQ(form->btnGetInfor->isEnabled(), c.handBack);
        EXPECT_TRUE(form->NOutView->isEnabled());
        EXPECT_TRUE(form->btnOutPrice->isEnabled());
    }
}

// The warning comes before the contract form; No leaves it closed.
TEST_F(ContractQuery, AdminModifiesADeliveredContractOnlyAfterTheWarning) {
    TsOperator.Operator_ID = "ADMIN";
    auto form = queried();
    focusPaper(*form, "HT3");
    for (const int answer : {ui::AnswerNo, ui::AnswerYes}) {
        SCOPED_TRACE(answer == ui::AnswerYes ? "Yes" : "No");
        messages.port.shown.clear();
        messages.port.answer(answer);
        const bool opened = withModal([&] { form->btnUpdate->click(); },
                                      [](QWidget& shown) {
                                          auto* entry = qobject_cast<TaPact_F*>(&shown);
                                          ASSERT_TRUE(entry);
                                          EXPECT_EQ(entry->EditMode, QChar('E'));
                                      });
        EXPECT_EQ(opened, answer == ui::AnswerYes);
        ASSERT_FALSE(messages.port.shown.isEmpty());
        EXPECT_EQ(messages.port.shown[0].kind, "WarningYesNo");
        EXPECT_EQ(messages.port.shown[0].text, apactqry::modifyWarningText);
    }

    messages.port.shown.clear();
    focusPaper(*form, "HT1");
    EXPECT_TRUE(withModal([&] { form->btnUpdate->click(); }, [](QWidget&) {}));
    EXPECT_TRUE(messages.port.shown.isEmpty()) << "an undelivered contract opens without a question";
}

// The outbound row without a contract number must not keep HT5 delivered:
// it is undelivered once the window has opened, and goes whole on delete.
TEST_F(ContractQuery, AContractNoBillNamesIsUndeliveredAgainAndCanBeDeleted) {
    auto form = queried();
    EXPECT_EQ(TMVars::QueryScalarText("select Pact_State from aPact where ComUnit_ID='02' and RowNo=1"), "E");
    focusPaper(*form, "HT3");
    EXPECT_EQ(form->paperState(), "全部出库") << "named by a bill";
    focusPaper(*form, "HT5");
    EXPECT_EQ(form->paperState(), "未出库");
    ASSERT_TRUE(form->btnDel->isEnabled());
    messages.port.answer(ui::AnswerYes);
    form->btnDel->click();
    EXPECT_EQ(rows("HT5"), "0");
    EXPECT_EQ(rows("HT5", "02"), "2");
    EXPECT_FALSE(listed(*form, "Pact_No").contains("HT5"));

    focusPaper(*form, "HT1");
    outbound("'HT1'");
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk);
    form->btnDel->click();
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此合同已被出库表使用，不能删除！");
    EXPECT_EQ(rows("HT1"), "2");
}

TEST_F(ContractQuery, TheContractPrintTakesTheContractUnderTheCursor) {
    QList<std::pair<QString, QString>> printed;
    bindings().printSalesContract = [&](const QString& baseSql, const QString& number) {
        printed << std::pair{baseSql, number};
    };
    auto form = queried();
    EXPECT_EQ(form->btnOutPrice->text(), "合同打印&P");
    focusPaper(*form, "HT2");
    form->btnOutPrice->click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].first, " select * from V_aPact where 1=1 ");
    EXPECT_EQ(printed[0].second, "HT2");
}

// An outbound bill issuing by batch (OutArith "B") cannot take a contract's
// lines, so its pick offers no hand-back.
TEST_F(ContractQuery, ThePickHandsTheNumberBackUnlessTheBillIssuesByBatch) {
    for (const char* arith : {"", "B"}) {
        SCOPED_TRACE(testing::Message() << "OutArith \"" << arith << "\"");
        TSysPara.OutArith = arith;
        const bool offered = QString(arith) != "B";
        auto form = open<TaPactQry_F>("TaPactQry_F");
        QTimer::singleShot(0, [&] {
            form->RunQuery();
            focusPaper(*form, "HT1");
            EXPECT_EQ(form->btnGetInfor->isHidden(), !offered);
            if (offered)
                messages.port.answer(ui::AnswerYes);
            form->btnGetInfor->click();
            if (form->isVisible())
                form->close();
        });
        EXPECT_EQ(TDBVar::PickFromQueryWindow(*form, "btnGetInfor"), offered ? "HT1" : "");
    }
}

// The menu's contract and slip windows, found by the shell's openers under
// their instance names.
TEST_F(ContractQuery, TheMenusWindowsOpenEmptyWithoutNewAndWithTheTotalHidden) {
    const struct {
        void (*opener)(QWidget*);
        const char* instance;
        const char* caption;
    } cases[] = {{TDBVar::OpenContractQuery, "aPactQry_F", "合同查询"},
                 {TDBVar::OpenReservationQuery, "aHoldQry_F", "预留单据查询"}};
    TsOperator.P2 = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        FakeMainWindow main;
        c.opener(nullptr);
        auto* form = qobject_cast<salesdoc::PaperQueryWindow*>(TMVars::FindChildForm(c.instance));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->windowTitle(), c.caption);
        EXPECT_TRUE(form->btnNewOutPrice->isHidden());
        EXPECT_TRUE(form->btnGetInfor->isHidden());
        EXPECT_EQ(form->QSearch.recordCount(), 0) << "nothing until 查询";
        EXPECT_FALSE(columnShown(*form->dxDBGrid1, "Sum_Amt"));
        main.childArea.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
