// A clinic medical record sold as an outbound bill (its patient, doctor and
// prescription lines, the record written with the bill) and a bill's lines
// registered as a prescription record, linked to the bill its own save
// stored. On a drug product's database, which holds the clinic tables.

#include "OutMemoFixture.h"

#include "../../codes/RecordingPopups.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/records/CodeResult.h"
#include "core/records/MVarsState.h"
#include "core/services/LaterServices.h"
#include "platform/db/SqlText.h"
#include "platform/grid/StringGrid.h"
#include "sales/OutMemo/OutMemoGrid.h"
#include "sales/OutMemo/OutMemoRecipeSql.h"
#include "support/GoldenFiles.h"
#include "support/db/TestDatabase.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <functional>
#include <optional>

using namespace outmemo;

namespace {

// Runs the form against a drug-product database of its own. The constructor points TMVars at it,
// and the destructor points TMVars back at the fixture's copy.
class OutMemoRecipe : public OutMemoForm {
  protected:
    OutMemoRecipe() {
        EXPECT_EQ(drug.error(), QString());
        TMVars::state().Connection = drug.connection();
        TMVars::SetLoginDate(QDate(2024, 5, 10));
        // matching(ComUnit_ID) names the key that the Firebird update or insert looks the row up
        // by.
        run("update or insert into cComUnit(ComUnit_ID,ComUnit_Name,OutBase_Fmt) "
            "values('01','总店','XS;YYMMDD001') matching(ComUnit_ID)");
        run("update or insert into cClientType(ClientType_ID,ClientType_Name) values('01','零售')");
        run("insert into aClient(ComUnit_ID,Client_ID,Client_Name,ClientType_ID) "
            "values('01','C1','张三','01')");
        run("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'1号库')");
        run("insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')");
        // Retail 12.5, wholesale 11 and purchase 8; ten of each drug in store
        // 1. The two fixed fees come with the database.
        for (const auto& [code, name] : {std::pair{"M1", "药1"},
                                         {"M2", "药2"},
                                         {"FW000001", "挂号费"},
                                         {"FW000002", "诊金"},
                                         {"FW000003", "针灸"}})
            run(QString("update or insert into aMaterial(Material_ID,Material_Name,Material_Unit,"
                        "Material_Pattern,Create_Addr,Retail_Price,Lowest_Amt,Job_Price,Cost_Price,Use_Flag) "
                        "values('%1','%2','1','10片','山东',12.5,9,11,8,'Y') matching(Material_ID)")
                    .arg(code, name));
        // Only M1 and M2 get stock, so the fee service loads with a stock of 0.
        for (const auto& [listNo, code] : {std::pair{1, "M1"}, {2, "M2"}})
            run(QString("insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,In_Date,"
                        "In_Num,Out_Num,Back_Num) values('01',%1,'RK1','%2',1,'2024-01-01',10,0,0)")
                    .arg(listNo)
                    .arg(code));
        // Record R1: the Western prescription holds M1 twice alike, the
        // Chinese one M2, the fee list the two fixed fees and acupuncture.
        run("insert into gRecHis(ComUnit_ID,RecMedi_No,Client_ID,Client_Name,Doctor_Name,Recipe_No,"
            "wRecipe_No,Fee_No) values('01','R1','C1','张三','王医生','ZC1','XC1','FY1')");
        // Both Western rows are M1 × 2 at 15. The bill's line for M1 keeps quantity 2, not 4.
        for (int listNo : {1, 2})
            run(QString("insert into gReciWest(ComUnit_ID,List_No,wRecipe_No,RowNo,Material_ID,Sum_Num,"
                        "Unit_Price) values('01',%1,'XC1',%1,'M1',2,15)")
                    .arg(listNo));
        run("insert into gReciCn(ComUnit_ID,List_No,Recipe_No,RowNo,Material_ID,Do_Num,Unit_Price) "
            "values('01',1,'ZC1',1,'M2',3,4)");
        for (const auto& [listNo, code, amount] :
             {std::tuple{1, "FW000001", 5}, {2, "FW000002", 6}, {3, "FW000003", 30}})
            run(QString("insert into gReciFee(ComUnit_ID,List_No,Fee_No,RowNo,Material_ID,Fee_Amt) "
                        "values('01',%1,'FY1',%1,'%2',%3)")
                    .arg(listNo)
                    .arg(code)
                    .arg(amount));
        // Every test starts with a new sale already on screen.
        newForm();
    }
    ~OutMemoRecipe() override {
        // Resets the global code result that picking from the record's popup can leave set, so it
        // doesn't reach the next test.
        TCodeResult = TCodeResultRecord{};
        TMVars::state().Connection = database.copy.connection();
    }

    void run(const QString& sql) {
        QSqlQuery query(drug.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    }
    QString value(const QString& sql) {
        QSqlQuery query(drug.connection());
        // Returns an empty string on a failed query or no row, and callers test that as "no bill".
        return query.exec(sql) && query.next() ? query.value(0).toString().trimmed() : QString();
    }

    // A new sale in store 1, cash.
    void newForm() {
        // Replacing the pointer destroys the previous form, so each case in a loop starts clean.
        form = std::make_unique<TOutMemo_F>("TOutMemo_F");
        grid = form->StringGrid1;
        // The price test gives iPrior_SalePrice a width of 64 again before loading, and only then
        // does the client's last price take effect.
        for (outmemo::Col col : {iBatch_No, iCreate_Date, iHold_Num, iStorePos_Name, iPrior_SalePrice})
            grid->setColWidth(col, -1);
        form->FAction = 'A';
        form->OutBillType = "1";
        form->eOut_Date->setDate(QDate(2024, 5, 10));
        form->eStorePos_ID->setText("1");
        form->eClientType_ID->setText("01");
        form->eAmtMode_ID->setText("1");
        form->eAmtMode_Name->setText("现金");
    }

    // The lines as "code quantity price", in code order.
    QStringList lines() const {
        QStringList texts;
        // Starts at row 1 because row 0 is the grid's header. Sorting makes the comparison
        // independent of the order the lines loaded in.
        for (int row = 1; row < grid->rowCount(); ++row)
            texts << grid->cell(iID, row) + " " + grid->cell(iNum, row) + " " +
                         grid->cell(iRetail_Price, row);
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    TestDatabase drug{testdb::Group::Drug};
    std::unique_ptr<TOutMemo_F> form;
    grid::StringGrid* grid = nullptr;
};

TEST_F(OutMemoRecipe, TheRecordsPatientDoctorAndLinesFillTheBill) {
    RecordingPopups popups;
    // The planned row answers the record popup with record R1 and its two prescriptions.
    popups.planRow({"R1", "ZC1", "XC1"});
    form->btnLoadRecHis->click();

    EXPECT_EQ(form->FRecMedi_No, "R1");
    EXPECT_EQ(form->eClient_ID2->text() + " " + form->eClient_Name->text() + " " + form->eCo_Seller->text(),
              "C1 张三 王医生");
    EXPECT_TRUE(form->findChild<QAction*>("NBuyHis")->isVisible());
    // M1 twice alike is one line; the fixed fees never reach the bill; a fee
    // line is one of its service, without unit, pattern or origin.
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(lines(), QStringList({"FW000003 1 12.50", "M1 2 12.50", "M2 3 12.50"}));
    for (int row = 1; row < 4; ++row) {
        const bool fee = grid->cell(iID, row) == "FW000003";
        EXPECT_EQ(grid->cell(iUnit, row) + grid->cell(iPattern, row) + grid->cell(iCreate_Addr, row),
                  fee ? "" : "盒10片山东");
        EXPECT_EQ(grid->cell(iSaveNum, row), fee ? "0" : "10");
        EXPECT_EQ(grid->cell(iOut_Agio, row), "1.0");
    }
    // 2 × 12.5 + 3 × 12.5 + 1 × 12.5 = 25 + 37.5 + 12.5 = 75.00.
    EXPECT_EQ(form->eOShould_Amt->text(), "75.00");
    EXPECT_TRUE(form->btnOK->isEnabled());
}

struct RecipePriceCase {
    const char* name;
    std::function<void()> switches;
    QStringList lines;
};

TEST_F(OutMemoRecipe, TheLinesTakeThePrescriptionsPricesOnlyWhenSwitchedOn) {
    // An earlier sale of M1 to client C1 at 10.5 gives the client a last price to pick up.
    run("insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Date,"
        "oBillType_ID,Out_UnitPrice) values('01',1,'XS0',1,'M1','C1','2024-01-01',1,10.5)");
    const RecipePriceCase cases[] = {
        {"the catalogue's price by the business type",
         [] {},
         {"FW000003 1 12.50", "M1 2 12.50", "M2 3 12.50"}},
        {"the prescription's prices, the fee's amount",
         [] { TSysPara.OutReciPrice = "Y"; },
         {"FW000003 1 30.00", "M1 2 15.00", "M2 3 4.00"}},
        {"the client's last price replaces the catalogue's",
         [] { TSysPara.PriorPriceGet = "Y"; },
         {"FW000003 1 12.50", "M1 2 10.50", "M2 3 12.50"}},
        {"but never the prescription's",
         [] {
             TSysPara.OutReciPrice = "Y";
             TSysPara.PriorPriceGet = "Y";
         },
         {"FW000003 1 30.00", "M1 2 15.00", "M2 3 4.00"}},
    };
    for (const RecipePriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from default switches on a new form, so one case's switch doesn't
        // carry into the next.
        TSysPara = TSysParaRecord();
        c.switches();
        newForm();
        grid->setColWidth(iPrior_SalePrice, 64);
        // As the clinic's direct sale calls it, on a form it made by class name.
        ASSERT_TRUE(QMetaObject::invokeMethod(form.get(), "LoadRecipeRows", Q_ARG(QString, "R1"),
                                              Q_ARG(QString, "ZC1"), Q_ARG(QString, "XC1")));
        EXPECT_EQ(lines(), c.lines);
    }
}

// What a registration does, from the right to the link of the saved bill.
struct RegisterCase {
    const char* name;
    std::function<void()> setUp;
    std::optional<int> answer; // to the question before the register window
    bool registered;           // the register window was opened
    QString recipeBill;        // gRecipe.OutBase_No afterwards, "saved" for the bill saved
    QString savedRecordNo;     // RecMedi_No of the saved bill, "-" for no bill
};

TEST_F(OutMemoRecipe, ARegisteredRecordPointsAtTheBillItsOwnSaveStored) {
    TDBVar::RecipeRequest asked;
    int opened = 0;
    // Takes the place of the register window: it counts each opening, copies the request, files
    // gRecipe row 7 under the bill number it was asked with and reports list number 7.
    bindings().recipeRegister = [&](TDBVar::RecipeRequest& request) {
        ++opened;
        asked = request;
        run("insert into gRecipe(ComUnit_ID,List_No,OutBase_No) values('01',7," + db::quote(request.billNo) +
            ")");
        request.listNo = "7";
        return true;
    };
    const RegisterCase cases[] = {
        {"stored: the record takes the number drawn", [] {}, ui::AnswerYes, true, "saved", "R1"},
        {"refused after an earlier bill of the window: the record keeps its number",
         [this] {
             // The Firebird exception raised by the trigger makes every aOutMemo insert fail. The
             // OK answer closes the error message, and the trigger is dropped again after the
             // case.
             run("create exception e_recipe_save 'the bill refused'");
             run("create trigger t_recipe_save for aOutMemo before insert as begin exception e_recipe_save; "
                 "end");
             messages.port.answer(ui::AnswerOk);
             form->FLastOutBase_No = "XS240510000";
         },
         ui::AnswerYes, true, "XS-SHOWN", "-"},
        {"without the right nothing is asked",
         [] { bindings().rightCheck = [](const QString& code) { return code != "X0"; }; }, std::nullopt,
         false, "", "-"},
        {"answered No", [] {}, ui::AnswerNo, false, "", "-"},
    };
    for (const RegisterCase& c : cases) {
        SCOPED_TRACE(c.name);
        opened = 0;
        run("delete from gRecipe");
        newForm();
        form->LoadRecipeRows("R1", "ZC1", "XC1");
        form->eOutBase_No->setText("XS-SHOWN");
        // A line without a name is no drug of the record.
        grid->setRowCount(grid->rowCount() + 1);
        grid->setCell(iID, grid->rowCount() - 1, "M2");
        if (c.answer)
            messages.port.answer(*c.answer);
        c.setUp();
        form->findChild<QAction*>("NInforRecipe")->trigger();
        // Every answer planned for the case has been used.
        EXPECT_EQ(messages.port.pending(), 0);
        if (c.recipeBill == "XS-SHOWN")
            run("drop trigger t_recipe_save");
        EXPECT_EQ(opened, c.registered ? 1 : 0);
        const QString saved = value("select max(OutBase_No) from aOutMemo");
        // In the stored case the record's link moved from the number shown to the number the save
        // drew. When refused, it keeps XS-SHOWN; without a registration there is no row at all.
        EXPECT_EQ(value("select OutBase_No from gRecipe where List_No=7"),
                  c.recipeBill == "saved" ? saved : c.recipeBill);
        EXPECT_EQ(saved.isEmpty() ? "-"
                                  : value("select RecMedi_No from aOutMemo where OutBase_No=" +
                                          db::quote(saved) + " and RowNo=1"),
                  c.savedRecordNo);
        // Cleared, and the saved bills deleted, so the next case's right check and max(OutBase_No)
        // start empty.
        bindings().rightCheck = nullptr;
        run("delete from aOutMemo");
    }
    // asked holds the refused case's request, the last one that opened the window. The fee line
    // has no pattern, origin or unit, hence 针灸///1.
    EXPECT_EQ(asked.mode, 'A');
    EXPECT_EQ(asked.billNo, "XS-SHOWN");
    EXPECT_EQ(asked.date, "2024-05-10");
    EXPECT_EQ(asked.lines, QStringList({"药2/10片/山东/3盒,", "药1/10片/山东/2盒,", "针灸///1,"}));
}

TEST(OutMemoRecipeTexts, ThePrescriptionTextAndOnSqlServer) {
    const QList<RecipeTextLine> lines{{"M1", "药1", "10片", "山东", "B1", "2", "盒"},
                                      {"M2", "", "10片", "山东", "", "1", "盒"},
                                      {"", "药3", "", "", "", "1", ""}};
    // The flag adds the batch. The line without a name and the line without a code are both left
    // out, and each entry ends with a comma.
    EXPECT_EQ(RecipeTextLines(lines, true), QStringList{"药1/10片/山东/B1/2盒,"});
    EXPECT_EQ(RecipeTextLines(lines, false), QStringList{"药1/10片/山东/2盒,"});
    ExpectGoldenFiles("sales/outmemo-recipe",
                      {{"record-head", BuildRecordHeadSql("U1", "R1")},
                       {"recipe-lines", BuildRecipeLinesSql("U1", "R1", "ZC1", "XC1")},
                       {"recipe-bill-link", BuildRecipeBillLinkSql("U1", "XS1", "7")}});
}

} // namespace
