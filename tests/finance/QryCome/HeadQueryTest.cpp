// The receipt and payment lists on a real database: 查询 and the advance
// item split the heads, the own-data limits, a head's ledger rows, and 修改
// through the entry opener with the list back on the same head.

#include "../MoneyQuery/MoneyQueryFixture.h"

#include "core/dialogs/ChildForm.h"
#include "core/records/Operator.h"
#include "documents/BillEntry/EntryPorts.h"
#include "finance/MoneyQuery/LedgerQuery.h"
#include "finance/QryCome/QryCome.h"
#include "finance/QryGoAmt/QryGoAmt.h"
#include "shell/Menu/Openers.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>

using finance::HeadQueryWindow;

namespace {

class HeadQuery : public MoneyQueryFixture {
  protected:
    static QString numberOf(const HeadQueryWindow& form) { return form.side().numberField; }
};

} // namespace

// 查询 lists the business heads of the unit, the item those that used an
// advance; 修改 follows 查询 alone.
TEST_F(HeadQuery, TheSearchAndTheAdvanceItemSplitTheHeads) {
    const struct {
        const char* instance;
        QStringList business;
        QStringList advance;
    } cases[] = {
        {"QryCome_F", {"1", "2", "4"}, {"3"}},
        {"QryGoAmt_F", {"1", "3"}, {"2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        auto form = made<HeadQueryWindow>(c.instance);
        EXPECT_FALSE(form->btnEdit->isEnabled());
        EXPECT_FALSE(form->NBizMemo->isEnabled());
        form->bAppendClick();
        EXPECT_EQ(listed(*form, numberOf(*form)), c.business);
        EXPECT_TRUE(form->btnEdit->isEnabled());
        form->N5Click();
        EXPECT_EQ(listed(*form, numberOf(*form)), c.advance);
        database.exec(QString("delete from %1 where %2_Type='B'")
                          .arg(form->side().view.mid(2),
                               form->side().typeField.left(form->side().typeField.indexOf('_'))));
        form->N5Click();
        EXPECT_FALSE(form->NBizMemo->isEnabled());
        EXPECT_FALSE(form->btnBizMemo->isEnabled());
        EXPECT_TRUE(form->btnEdit->isEnabled()) << "修改 keeps the state of the last 查询";
    }
}

// VT keeps the operator's own receipts, XF those of his clients; the
// payments know no salesman.
TEST_F(HeadQuery, OwnDataLimitsOfTheHeads) {
    const struct {
        bool vt;
        bool xf;
        QStringList receipts;
        QStringList payments;
    } cases[] = {
        {false, false, {"1", "2", "4"}, {"1", "3"}},
        {true, false, {"1", "2"}, {"1"}},
        {false, true, {"1", "4"}, {"1", "3"}},
        {true, true, {"1"}, {"1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "VT " << c.vt << " XF " << c.xf);
        TsOperator.VT = c.vt;
        TsOperator.XF = c.xf;
        auto receipts = made<HeadQueryWindow>("QryCome_F");
        receipts->bAppendClick();
        EXPECT_EQ(listed(*receipts, "ComeNo"), c.receipts);
        auto payments = made<HeadQueryWindow>("QryGoAmt_F");
        payments->bAppendClick();
        EXPECT_EQ(listed(*payments, "GoNo"), c.payments);
    }
}

// A head's ledger rows, its advance among them, in the linked window; asked
// again for another head, the open window lists that one's.
TEST_F(HeadQuery, AHeadsLedgerRowsOpenInTheLinkedWindow) {
    FakeMainWindow main;
    const struct {
        const char* instance;
        const char* linked;
        const char* key;
        QStringList first;
        const char* other;
        QStringList second;
    } cases[] = {
        {"QryCome_F", "QrySupplierGetLink_F", "GetOrder_ID", {"1", "3"}, "2", {"6", "8"}},
        {"QryGoAmt_F", "QrySupplierPayLink_F", "ListNo", {"1", "3"}, "3", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        auto form = made<HeadQueryWindow>(c.instance);
        form->bAppendClick();
        focus(*form, numberOf(*form), "1");
        form->btnBizMemo->click();
        auto* linked = qobject_cast<QueryWindow*>(TMVars::FindChildForm(c.linked));
        ASSERT_TRUE(linked);
        EXPECT_EQ(listed(*linked, c.key), c.first);
        focus(*form, numberOf(*form), c.other);
        form->NBizMemo->trigger();
        EXPECT_EQ(TMVars::FindChildForm(c.linked), linked);
        EXPECT_EQ(listed(*linked, c.key), c.second);
    }
}

// 修改 opens the focused head in its entry window in 'E'; after a save the
// list is read again and stands on the same head.
TEST_F(HeadQuery, ModifyReopensTheHeadAndTheListComesBackToIt) {
    const struct {
        const char* instance;
        const char* entryClass;
        const char* number;
    } cases[] = {
        {"QryCome_F", "TSupplyIn_F", "2"},
        {"QryGoAmt_F", "TGoAmt_F", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instance);
        auto form = made<HeadQueryWindow>(c.instance);
        form->bAppendClick();
        focus(*form, numberOf(*form), c.number);
        QString seen;
        StandInForm::whileShown() = [&](StandInForm& entry) {
            const QString old = entry.formClass == "TSupplyIn_F" ? static_cast<SupplyInPort&>(entry).OldComeNo
                                                                 : static_cast<GoAmtPort&>(entry).OldGoNo;
            seen = entry.formClass + " " + QString(entry.EditMode) + " " + old;
            TDBVar::BillSaved = true;
        };
        database.exec(QString("update %1 set Remark='改过'").arg(form->side().view.mid(2)));
        form->btnEdit->click();
        EXPECT_EQ(seen, QString("%1 E %2").arg(c.entryClass, c.number));
        EXPECT_EQ(focused(*form, numberOf(*form)), c.number);
        EXPECT_EQ(focused(*form, "Remark"), "改过") << "the list was read again";
    }
}

// Without its right 修改 opens nothing and says why.
TEST_F(HeadQuery, ModifyWithoutTheRightOpensNothing) {
    for (const char* right : {"VR", "W3"})
        refuse(right);
    for (const char* instance : {"QryCome_F", "QryGoAmt_F"}) {
        SCOPED_TRACE(instance);
        auto form = made<HeadQueryWindow>(instance);
        form->bAppendClick();
        messages.port.answer(ui::AnswerOk);
        form->btnEdit->click();
        EXPECT_EQ(StandInForm::created(), 0);
    }
    EXPECT_EQ(boxes(), QStringList(2, "权限不够，请与超级管理员联系！"));
}

// The salesman column and field follow the parameter; the receipt list
// alone offers the two reports.
TEST_F(HeadQuery, TheSalesmanFollowsTheParameterAndOnlyReceiptsOfferReports) {
    for (const char* shown : {"Y", "N"}) {
        SCOPED_TRACE(shown);
        TSysPara.ViewSeller = shown;
        auto form = made<TQryCome_F>("QryCome_F");
        form->SetColumnVisibility();
        const bool on = QString(shown) == "Y";
        EXPECT_EQ(columnShown(*form->dxDBGrid1, "C_Seller"), on);
        EXPECT_EQ(form->eField->findText("默认业务员") >= 0, on);
    }
    auto payments = made<TQryGoAmt_F>("QryGoAmt_F");
    EXPECT_FALSE(payments->findChild<QPushButton*>("btnSupplyStat"));
    EXPECT_TRUE(columnShown(*payments->dxDBGrid1, "S_Seller"));
}
