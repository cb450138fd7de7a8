// The checks run on a quotation form: the boxes in order, where the cursor
// lands and what the checks leave on the form; in the concise interface the
// client and goods typed by name, a found goods' update kept for the save
// while its catalogue row stays, and a refused save giving the lines back
// their typed codes so that the next save takes the update anew. On a
// contract: the transport controls found by name, the delivery dates and
// the stock read from the database. On a slip: its store and hold days found
// by name, the stock and holds read from the database.

#include "sales/OutPrice/OutPrice.h"
#include "sales/aHold/aHold.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/controls/SMPanel.h"
#include "core/records/MVarsState.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "support/ServicesFixture.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <memory>

namespace paper_check_run_test {

using salesdoc::Role;

class PaperEntryCheckRun : public ServicesFixture {
  protected:
    PaperEntryCheckRun() {
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        TSysPara.GoodsWord = "商品";
        TSysPara.DiscountWord = "折扣";
        TSysPara.OriginWord = "产 地";
        TSysPara.ProductKind = '1';
        TsOperator.P2 = TsOperator.P5 = true;
        for (const char* sql : {
                 "update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')",
                 "insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
                 "values('01','C1','张三','01')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Use_Flag) values('M1','扳手','','',8,'Y')",
                 "insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                 "Use_Flag) values('M2','板蓝根','10g','',5,'Y')",
             })
            database.exec(sql);
    }
    ~PaperEntryCheckRun() override {
        form.reset();
        TSysPara = TSysParaRecord{};
    }

    // A new quotation of M1 and M2 for client C1 on the work date.
    void newQuotation() {
        form = std::make_unique<TOutPrice_F>();
        form->show();
        grid = form->StringGrid1;
        // New enables the controls a refusal puts the cursor on.
        form->btnAdd->click();
        form->eDate->setDate(QDate(2024, 5, 10));
        form->eNo->setText("BJ2405100001");
        form->eClientType_ID->setText("01");
        form->eClient_ID2->setText("C1");
        line(1, "M1", "扳手", "", "2", "8");
        line(2, "M2", "板蓝根", "10g", "1", "5");
        form->eNumSum->setText("3");
        form->eSum_Amt->setText("1,021.00");
        form->eDuty->clear();
    }

    void line(int row, const QString& id, const QString& name, const QString& pattern,
              const QString& quantity, const QString& price) {
        for (const auto& [role, text] : {std::pair{Role::Material_ID, id},
                                         {Role::Material_Name, name},
                                         {Role::Material_Pattern, pattern},
                                         {Role::Num, quantity},
                                         {Role::Retail_Price, price},
                                         {Role::Out_Agio, "1.0"},
                                         {Role::UnitPrice, price}})
            form->setCell(role, row, text);
    }

    // The concise interface: goods and client typed by name.
    void conciseQuotation(const QString& clientName) {
        TSysPara.SysModel = 1;
        newQuotation();
        form->eClient_ID2->clear();
        form->mClient_Name->setText(clientName);
    }

    // The boxes shown, the result with where the cursor went (a grid as
    // [row,column]), then the total and the responsible person left.
    std::string run(QList<int> answers = {}) {
        for (int answer : answers)
            messages.port.answer(answer);
        QStringList seen = checked(*form);
        seen << form->eSum_Amt->text() + "/" + form->eDuty->text();
        return seen.join(" | ").toStdString();
    }

    // The checks run on a paper: the boxes shown, then the result with where
    // the cursor went (a grid as [row,column]).
    QStringList checked(salesdoc::PaperEntryForm& paper) {
        const bool refused = paper.CheckBeforeSave();
        QStringList seen;
        for (const ScriptedMessages::Shown& box : messages.port.shown)
            seen << box.kind + " " + box.text;
        messages.port.shown.clear();
        seen << (refused ? "refused" : "pass");
        if (refused) {
            const QWidget* focus = paper.focusWidget();
            if (auto* cells = qobject_cast<const grid::StringGrid*>(focus))
                seen.last() += QString(" @[%1,%2]").arg(cells->row()).arg(cells->col());
            else if (focus)
                seen.last() += " @" + focus->objectName();
        }
        return seen;
    }

    QString scalar(const QString& sql) { return TMVars::QueryScalarText(sql); }

    std::unique_ptr<TOutPrice_F> form;
    grid::StringGrid* grid = nullptr;
};

TEST_F(PaperEntryCheckRun, RefusalsShowTheirBoxAndPutTheCursorAtTheFault) {
    const int nameCol = salesdoc::ColumnOf(salesdoc::Kind::Quotation, Role::Material_Name);
    const struct Case {
        const char* name;
        std::function<void()> change;
        QList<int> answers;
        std::string expected;
    } cases[] = {
        {"a quotation that passes: total and responsible person normalised",
         [] {},
         {},
         "pass | 1021.00/店长"},
        {"a later date, No: the question was the box",
         [this] { form->eDate->setDate(QDate(2024, 5, 11)); },
         {ui::AnswerNo},
         "WarningYesNo 报价日期 大于 系统日期2024-05-10，保存吗？ | refused @ePrice_Date | 1,021.00/"},
        {"a later date, Yes",
         [this] { form->eDate->setDate(QDate(2024, 5, 11)); },
         {ui::AnswerYes},
         "WarningYesNo 报价日期 大于 系统日期2024-05-10，保存吗？ | pass | 1021.00/店长"},
        {"client type unknown",
         [this] { form->eClientType_ID->setText("09"); },
         {ui::AnswerOk},
         "Error 客户类别输入错误！ | refused @eClientType_ID | 1,021.00/"},
        {"quantity total 0, Yes",
         [this] { form->eNumSum->setText("0"); },
         {ui::AnswerYes},
         "YesNo 数量合计为零，确实要保存吗？ | pass | 1021.00/店长"},
        {"quantity total 0, No: line 1's quantity",
         [this] { form->eNumSum->setText("0"); },
         {ui::AnswerNo},
         "YesNo 数量合计为零，确实要保存吗？ | refused @[1,8] | 1,021.00/"},
        {"the same goods on lines 2 and 5: the cursor to line 5",
         [this] { line(5, "M2", "板蓝根", "", "1", "5"); },
         {ui::AnswerOk},
         "Info 第2行和5行的商品重复，\r\n均为板蓝根10g，请手工合并为一行 | refused @[5,2] | 1021.00/店长"},
        {"a line discount above 1 accepted",
         [this] { form->setCell(Role::Out_Agio, 2, "1.25"); },
         {},
         "pass | 1021.00/店长"},
    };
    ASSERT_EQ(nameCol, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        newQuotation();
        c.change();
        EXPECT_EQ(run(c.answers), c.expected);
    }
}

// Two lines typed alike get one goods and are refused as duplicates; the
// client typed with ', ; and % is made by that name; the lines keep their
// typed (empty) codes after the refusal.
TEST_F(PaperEntryCheckRun, ConciseLinesTypedAlikeMakeOneGoodsAndAreRefused) {
    conciseQuotation("O'Neil; 100% 好");
    for (int row : {1, 2})
        line(row, "", "螺丝", "M6", "1", "0.5");
    EXPECT_EQ(run({ui::AnswerOk}),
              "Info 第1行和2行的商品重复，\r\n均为螺丝M6，请手工合并为一行 | refused @[2,3] | 1021.00/店长");
    EXPECT_EQ(scalar("select count(*) from aMaterial where Material_Name='螺丝'"), "1");
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "");
    EXPECT_EQ(form->cell(Role::Material_ID, 2), "");
    EXPECT_TRUE(form->FGoodsUpdates.isEmpty());
    const QString client = form->eClient_ID2->text();
    EXPECT_EQ(scalar("select Client_Name from aClient where Client_ID=" + db::quote(client)),
              "O'Neil; 100% 好");

    // Merged into one line, the same names find what the refused save made.
    line(2, "", "", "", "", "");
    form->eNumSum->setText("1");
    EXPECT_EQ(run(), "pass | 1021.00/店长");
    EXPECT_EQ(form->eClient_ID2->text(), client);
    EXPECT_EQ(form->cell(Role::Material_ID, 1),
              scalar("select Material_ID from aMaterial where Material_Name='螺丝'"));
}

// A goods found by name keeps its catalogue row: its update is the save's.
// After a refused save the update is made anew from the line as it is then.
TEST_F(PaperEntryCheckRun, AFoundGoodsUpdateWaitsForTheSave) {
    conciseQuotation("张三");
    line(1, "", "扳手", "", "2", "12");
    line(2, "", "扳手", "", "1", "12");
    const auto price = [this] { return scalar("select Retail_Price from aMaterial where Material_ID='M1'"); };
    EXPECT_EQ(run({ui::AnswerOk}),
              "Info 第1行和2行的商品重复，\r\n均为扳手，请手工合并为一行 | refused @[2,3] | 1021.00/店长");
    EXPECT_TRUE(form->FGoodsUpdates.isEmpty());
    EXPECT_EQ(price(), "8");

    line(2, "", "", "", "", "");
    form->setCell(Role::Retail_Price, 1, "13");
    EXPECT_EQ(run(), "pass | 1021.00/店长");
    EXPECT_EQ(form->cell(Role::Material_ID, 1), "M1");
    EXPECT_EQ(price(), "8");
    ASSERT_EQ(form->FGoodsUpdates.size(), 1);
    EXPECT_TRUE(form->FGoodsUpdates[0].contains("Retail_Price='13'")) << form->FGoodsUpdates[0].toStdString();
}

// The contract as the template builds it, with the transport controls its
// own form adds; the checks find them by name.
class ContractForm final : public salesdoc::PaperEntryForm {
  public:
    ContractForm() : PaperEntryForm(salesdoc::Kind::Contract, QStringLiteral("ContractChecks")) {
        for (const char* name : {"eTrafficMode_ID", "eTraffic_Fee"})
            (new QLineEdit(this))->setObjectName(QLatin1String(name));
    }
    QLineEdit* edit(const char* name) const { return findChild<QLineEdit*>(QLatin1String(name)); }

  protected:
    QString NumberPreviewSql(const QDate&) const override {
        return QStringLiteral("select 'HT240001' from rdb$database");
    }
    TDBVar::BillSaveRequest BuildSaveRequest() override { return {}; }
};

// Five of M2 in stock, none of M1; FW01 a service. The first line is short
// of stock, the service line never asked about; on Firebird the line
// without a delivery date gets the empty date; the transport fields become
// numbers on the form.
TEST_F(PaperEntryCheckRun, AContractAsksAboutTheStockTheDatabaseHolds) {
    database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,In_Num,Out_Num) "
                  "values('01',1,'RK1','M2',5,0)");
    database.exec("insert into aMaterial(Material_ID,Material_Name,Material_Pattern,Create_Addr,Retail_Price,"
                  "Use_Flag) values('FW01','安装','','',30,'Y')");
    ContractForm contract;
    contract.show();
    contract.btnAdd->click();
    contract.eDate->setDate(QDate(2024, 5, 10));
    contract.eClientType_ID->setText("01");
    contract.eClient_ID2->setText("C1");
    contract.eNumSum->setText("6");
    contract.edit("eTraffic_Fee")->setText("1,200");
    const auto line = [&](int row, const QString& id, const QString& name, const QString& quantity,
                          const QString& date) {
        for (const auto& [role, text] : {std::pair{Role::Material_ID, id},
                                         {Role::Material_Name, name},
                                         {Role::Num, quantity},
                                         {Role::Retail_Price, "5"},
                                         {Role::Out_Agio, "1.0"},
                                         {Role::UnitPrice, "5"},
                                         {Role::Deliver_Date, date}})
            contract.setCell(role, row, text);
    };
    line(1, "M1", "扳手", "2", "20240105");
    line(2, "M2", "板蓝根", "3", "");
    line(3, "FW01", "安装", "1", "S");
    const auto run = [&] { return checked(contract).join(" | ").toStdString(); };

    messages.port.answer(ui::AnswerNo);
    EXPECT_EQ(run(), "WarningYesNo 第1行，扳手  库存不足，确实要生成合同吗？ | refused @[1,8]");
    messages.port.answer(ui::AnswerYes);
    EXPECT_EQ(run(), "WarningYesNo 第1行，扳手  库存不足，确实要生成合同吗？ | pass");
    const QStringList dates = {contract.cell(Role::Deliver_Date, 1), contract.cell(Role::Deliver_Date, 2),
                               contract.cell(Role::Deliver_Date, 3)};
    EXPECT_EQ(dates, QStringList({"2024-01-05", "1900-01-01", "2024-05-10"}));
    EXPECT_EQ(contract.cell(Role::Stock_Num, 2), "5");
    EXPECT_EQ(contract.edit("eTrafficMode_ID")->text(), "0");
    EXPECT_EQ(contract.edit("eTraffic_Fee")->text(), "1200");
    EXPECT_EQ(contract.eNo->text(), "HT240001");
}

// Store 1 holds 5 of M2, of which another open slip holds 4: a store the
// unit has not puts the cursor on the store; a line above what is left on
// its quantity, with the store's stock shown on it.
TEST_F(PaperEntryCheckRun, ASlipChecksItsStoreAndWhatTheStoreHasLeft) {
    TSysPara.ViewHold = "Y";
    TSysPara.DefHold_Days = "3";
    TSysPara.MaxHold_Days = "5";
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'总仓')");
    database.exec("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Num,Out_Num) "
                  "values('01',1,'RK1','M2',1,5,0)");
    database.exec("insert into aHold(ComUnit_ID,List_No,Hold_No,Material_ID,StorePos_ID,Hold_Num,OutH_Num,"
                  "Hold_State) values('01',1,'YL1','M2',1,4,0,'N')");
    TaHold_F slip;
    slip.show();
    slip.btnAdd->click();
    // The slip takes the server's date; the work date chosen at login is
    // that day.
    TMVars::SetLoginDate(slip.eHold_Date->date());
    slip.eHold_No->setText("YL240510001");
    slip.eClientType_ID->setText("01");
    slip.eClient_ID2->setText("C1");
    slip.eNumSum->setText("2");
    slip.eStorePos_ID->setText("9");
    for (const auto& [role, text] : {std::pair{Role::Material_ID, QString("M2")},
                                     {Role::Material_Name, "板蓝根"},
                                     {Role::Material_Pattern, "10g"},
                                     {Role::Num, "2"},
                                     {Role::Retail_Price, "5"},
                                     {Role::Out_Agio, "1.0"},
                                     {Role::UnitPrice, "5"}})
        slip.setCell(role, 1, text);
    const auto run = [&] { return checked(slip).join(" | ").toStdString(); };

    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(run(), "Error 仓库输入错误！ | refused @eStorePos_ID");
    slip.eStorePos_ID->setText("1");
    messages.port.answer(ui::AnswerOk);
    EXPECT_EQ(run(), "Info 已被预留[4]，板蓝根 10g 最多只能预留[1] | refused @[1,8]");
    EXPECT_EQ(slip.cell(Role::Stock_Num, 1), "5");
    slip.setCell(Role::Num, 1, "1");
    EXPECT_EQ(run(), "pass");
    EXPECT_EQ(slip.eHold_Days->value(), 3);
}

} // namespace paper_check_run_test
