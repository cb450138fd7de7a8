// Popup maintenance on a real database: every dispatch row refusing without
// its right and deleting on Yes only; the guards, the owning windows' own
// refusals, the editors' requests, the row the list comes back on, the
// company-unit partners, goods groups and the client delete by card balance.

#include "codes/PopMaintain/PopMaintain.h"

#include "codes/ClientDelete/ClientDelete.h"
#include "codes/Openers/Openers.h"
#include "codes/PopCode/PopCode.h"
#include "codes/PopCode/PopCodeSql.h"
#include "codes/PopCode/PopupSeam.h"
#include "codes/Stuff/Stuff.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/CodeResult.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QPushButton>

#include <QSqlError>
#include <QSqlQuery>

#include <memory>
#include <optional>

namespace {

// Fixture for the popup tests. A right is granted only while its code is in `held`, and every
// check is appended to `asked`. The editor windows are replaced by recorders that append one line
// per request to `editors`, so a test can see what an editor would have been asked to do without
// any window opening.
class PopMaintain : public ServicesFixture {
  protected:
    // The constructor only installs global hooks and one row. The destructor puts each of them
    // back, because they are process-wide and would otherwise carry into the next test.
    PopMaintain() {
        registerPopupMaintenance();
        TSysPara.GoodsWord = "商品";
        Bindings& b = bindings();
        // The order of `asked` matters: the row test reads asked.value(0) to prove that the
        // table's own right was the first thing checked.
        b.rightCheck = [this](const QString& code) {
            asked << code;
            return held.contains(code);
        };
        // Builds one recorder per form name, so client and supplier requests differ only in their
        // first word. Each line is "form mode partnerType recordSql" joined by single spaces, e.g.
        // "client E 03  select * from V_aClient ...".
        const auto partner = [this](const char* form) {
            return [this, form](const TDBVar::PartnerFormRequest& r) {
                editors << QString("%1 %2 %3 %4").arg(form, r.mode, r.partnerType, r.recordSql);
            };
        };
        b.clientForm = partner("client");
        b.supplierForm = partner("supplier");
        // Records "goods mode kind recordSql", e.g. "goods E F  select * from aMaterial where 1=1
        // and Material_ID='FW01' ".
        b.goodsForm = [this](const TDBVar::GoodsFormRequest& r) {
            editors << QString("goods %1 %2 %3").arg(r.mode, r.kind, r.recordSql);
        };
        b.goodsDictionaryForm = [this](const TDBVar::GoodsDictionaryRequest& r) {
            editors << QString("dictionary %1").arg(r.kind);
        };
        b.goodsGroupForm = [this](const TDBVar::GoodsGroupFormRequest& r) {
            editors << QString("group %1 %2").arg(r.mode, r.recordSql);
        };
        // Forms opened through RunOpenedForm are not shown. A staff editor is recorded as "stuff"
        // with its edit mode and ID. Every form then clears crTable, so the editors test can check
        // that the popup restores it afterwards.
        codes::RunOpenedForm = [this](ui::Form& form) {
            if (auto* stuff = qobject_cast<TStuff_F*>(&form))
                editors << "stuff " + QString(stuff->EditMode) + " " + stuff->StuffID;
            // An editor's own popup clears the shared table mode as it closes.
            TCodeResult.crTable.clear();
        };
        // Unit '01' is the ComUnit_ID that the partner rows and the editors' record filters use.
        database.exec(
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level) values ('01','本店','00')");
    }
    // Clearing Maintain stops a hook set by one test, such as the keyset test's relocation lambda,
    // from reaching the next. RunOpenedForm goes back to showing forms modally.
    ~PopMaintain() override {
        TPopCode_F::Maintain = nullptr;
        codes::RunOpenedForm = [](ui::Form& form) { form.showModal(); };
        TSysPara = TSysParaRecord{};
        TCodeResult = {};
    }

    // The code popup over the statement, prepared, on row `row`.
    std::unique_ptr<TPopCode_F> popup(const QString& table, const QString& sql, const QStringList& fields,
                                      int row = 0) {
        // crTable must be set before the popup is built. It names the table whose maintenance row
        // the buttons use, and a name with no row (see "WarePos") leaves Delete only reopening the
        // list.
        TCodeResult.crTable = table;
        // The field names fill both name lists of the request, and their count is passed as well.
        auto form =
            std::make_unique<TPopCode_F>(true, PopupRequest{sql, fields, fields, int(fields.size()), 1, {}});
        // Prepare has to open the statement before a row can be focused. A failure is reported
        // here rather than as a confusing row mismatch later.
        EXPECT_TRUE(form->Prepare());
        // Row 0 is the first record in the statement's own order, which is why several cases add
        // "order by".
        form->DBGrid_Code->setFocusedRow(row);
        return form;
    }
    QString current(TPopCode_F& f, const QString& field) { return f.currentText(field); }
    // The count comes back as text, so the tests compare it with "0", "1" or "2".
    QString count(const QString& sql) { return TMVars::QueryScalarText(sql); }

    // Codes passed to rightCheck, in call order. Only the row test clears it before use.
    QStringList asked;
    // The granted rights. Tests remove one code to deny it, and add restriction codes such as XV,
    // XY and XB for a single case, which makes the owning window refuse.
    QStringList held = {"A3", "A4", "A5", "A6", "AP", "AU", "AV", "AW", "BA", "BB", "EE",
                        "V1", "V4", "V5", "V6", "VA", "W4", "WX", "WY", "WZ", "XI"};
    // One line per editor request, in the formats built above.
    QStringList editors;
};

// One table with a maintenance row, the right its delete needs, and the statements to create, list
// and count one record.
struct RowCase {
    const char* table;
    const char* right;
    const char* insert;                           // one record, key 'K7' (77 where the key is a number)
    const char* list;                             // the popup's statement
    const char* left;                             // counts the record
    testdb::Group group = testdb::Group::General; // a database that has the table
};

// cMediKind and cFixMode exist only in the Drug and Repair databases. aMateGroup keys on
// MateGroup_Name, so there 'K7' is the group name and 'G1' the goods.
const RowCase rowCases[] = {
    {"aMaterial", "A4",
     "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values ('K7','甲','Y','-')",
     "select Material_ID,Material_Name from aMaterial",
     "select count(*) from aMaterial where Material_ID='K7'"},
    {"cSupplierCom", "BB",
     "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name) values "
     "('01','K7','03','甲')",
     "select SupplierCom_ID,SupplierCom_Name,Supplier_Level from cSupplierCom",
     "select count(*) from cSupplierCom where SupplierCom_ID='K7'"},
    {"aClient", "BA",
     "insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name) values ('01','K7','03','甲')",
     "select Client_ID,Client_Name,ClientType_ID from aClient",
     "select count(*) from aClient where Client_ID='K7'"},
    {"aStorePos", "A5", "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values ('01',77,'甲')",
     "select StorePos_ID,StorePos_Name from aStorePos where StorePos_ID=77",
     "select count(*) from aStorePos where StorePos_ID=77"},
    {"aStuff", "EE", "insert into aStuff(Stuff_ID,Stuff_Name) values (77,'甲')",
     "select Stuff_ID,Stuff_Name from aStuff", "select count(*) from aStuff where Stuff_ID=77"},
    {"cEarnType", "AV", "insert into cEarnType(EarnType_ID,EarnType_Name) values ('77','甲')",
     "select EarnType_ID,EarnType_Name from cEarnType where EarnType_ID='77'",
     "select count(*) from cEarnType where EarnType_ID='77'"},
    {"cPayType", "AW", "insert into cPayType(PayType_ID,PayType_Name) values ('77','甲')",
     "select PayType_ID,PayType_Name from cPayType where PayType_ID='77'",
     "select count(*) from cPayType where PayType_ID='77'"},
    {"cClientType", "A6", "insert into cClientType(ClientType_ID,ClientType_Name) values ('77','甲')",
     "select ClientType_ID,ClientType_Name from cClientType where ClientType_ID='77'",
     "select count(*) from cClientType where ClientType_ID='77'"},
    {"cMaterialUnit", "A3", "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values ('77','甲')",
     "select MaterialUnit_ID,MaterialUnit_Name from cMaterialUnit where MaterialUnit_ID='77'",
     "select count(*) from cMaterialUnit where MaterialUnit_ID='77'"},
    {"cColor", "AU", "insert into cColor(Color_ID,Color_Name) values (77,'甲')",
     "select Color_ID,Color_Name from cColor where Color_ID=77",
     "select count(*) from cColor where Color_ID=77"},
    {"cReagentType", "V5", "insert into cReagentType(ReagentType_ID,ReagentType_Name) values (77,'甲')",
     "select ReagentType_ID,ReagentType_Name from cReagentType where ReagentType_ID=77",
     "select count(*) from cReagentType where ReagentType_ID=77"},
    {"cMateKind", "WX", "insert into cMateKind(MateKind_ID,MateKind_Name) values (77,'甲')",
     "select MateKind_ID,MateKind_Name from cMateKind where MateKind_ID=77",
     "select count(*) from cMateKind where MateKind_ID=77"},
    {"cSelfDefKind", "WY", "insert into cSelfDefKind(SelfDefKind_ID,SelfDefKind_Name) values (77,'甲')",
     "select SelfDefKind_ID,SelfDefKind_Name from cSelfDefKind where SelfDefKind_ID=77",
     "select count(*) from cSelfDefKind where SelfDefKind_ID=77"},
    {"cMediKind", "WZ", "insert into cMediKind(MediKind_ID,MediKind_Name) values (77,'甲')",
     "select MediKind_ID,MediKind_Name from cMediKind where MediKind_ID=77",
     "select count(*) from cMediKind where MediKind_ID=77", testdb::Group::Drug},
    {"cAmtMode", "AP", "insert into cAmtMode(AmtMode_ID,AmtMode_Name) values (77,'甲')",
     "select AmtMode_ID,AmtMode_Name from cAmtMode where AmtMode_ID=77",
     "select count(*) from cAmtMode where AmtMode_ID=77"},
    {"cTrafficMode", "V4", "insert into cTrafficMode(TrafficMode_ID,TrafficMode_Name) values (77,'甲')",
     "select TrafficMode_ID,TrafficMode_Name from cTrafficMode where TrafficMode_ID=77",
     "select count(*) from cTrafficMode where TrafficMode_ID=77"},
    {"coBizType", "V6", "insert into coBizType(oBizType_ID,oBizType_Name) values (77,'甲')",
     "select oBizType_ID,oBizType_Name from coBizType where oBizType_ID=77",
     "select count(*) from coBizType where oBizType_ID=77"},
    {"cCardType", "V1", "insert into cCardType(CardType_ID,CardType_Name) values (77,'甲')",
     "select CardType_ID,CardType_Name from cCardType where CardType_ID=77",
     "select count(*) from cCardType where CardType_ID=77"},
    {"cBalanceMode", "W4", "insert into cBalanceMode(BalanceMode_ID,BalanceMode_Name) values (77,'甲')",
     "select BalanceMode_ID,BalanceMode_Name from cBalanceMode where BalanceMode_ID=77",
     "select count(*) from cBalanceMode where BalanceMode_ID=77"},
    {"cSupplyType", "VA", "insert into cSupplyType(SupplyType_ID,SupplyType_Name) values ('77','甲')",
     "select SupplyType_ID,SupplyType_Name from cSupplyType where SupplyType_ID='77'",
     "select count(*) from cSupplyType where SupplyType_ID='77'"},
    {"cFixMode", "V4", "insert into cFixMode(FixMode_ID,FixMode_Name) values (77,'甲')",
     "select FixMode_ID,FixMode_Name from cFixMode where FixMode_ID=77",
     "select count(*) from cFixMode where FixMode_ID=77", testdb::Group::Repair},
    {"aMateGroup", "XI",
     "insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID) values (1,'K7','G1','01')",
     "select MateGroup_Name,Material_ID from aMateGroup",
     "select count(*) from aMateGroup where MateGroup_Name='K7'"},
};

// For each table: with the right denied, Delete asks for that right first and keeps the row. With
// the right granted, answering No keeps the row, and answering Yes deletes it after the
// confirmation question.
TEST_F(PopMaintain, EveryRowWantsItsRightAndDeletesOnYesOnly) {
    for (const RowCase& c : rowCases) {
        SCOPED_TRACE(c.table);
        // A table outside the general database gets its own database, and the shared connection is
        // pointed at it for the insert, the popup and the counts.
        std::optional<TestDatabase> other;
        if (c.group != testdb::Group::General) {
            other.emplace(c.group);
            TMVars::state().Connection = other->connection();
        }
        QSqlQuery insert(TMVars::state().Connection);
        ASSERT_TRUE(insert.exec(c.insert)) << insert.lastError().text().toStdString();
        // The field list is cut from the statement: the text before " from ", less the 7
        // characters "select ", split on commas. For example, "select Color_ID,Color_Name from
        // cColor ..." gives {"Color_ID","Color_Name"}.
        const QStringList fields = QString(c.list).section(" from ", 0, 0).mid(7).split(',');

        // Only this table's right is denied. Every other code stays held, so the first code asked
        // must be this one.
        held.removeAll(c.right);
        asked.clear();
        auto form = popup(c.table, c.list, fields);
        form->btnDelClick();
        EXPECT_EQ(asked.value(0), c.right);
        EXPECT_EQ(count(c.left), "1");
        // The right is granted again before the No and Yes steps, which must reach the question.
        held << c.right;

        // The port replies with this preset answer to the next question it shows.
        messages.port.answer(ui::AnswerNo);
        form->btnDelClick();
        EXPECT_EQ(count(c.left), "1") << "No keeps it";

        messages.port.answer(ui::AnswerYes);
        form->btnDelClick();
        EXPECT_EQ(count(c.left), "0");
        // The list is checked for content first, because last() on an empty list is undefined.
        ASSERT_FALSE(messages.port.shown.isEmpty());
        EXPECT_EQ(messages.port.shown.last().text, "确实要删除这条记录吗？");
        messages.port.shown.clear();
        // The popup is destroyed before the connection is switched back and before `other`'s
        // database goes out of scope at the end of the iteration.
        form.reset();
        TMVars::state().Connection = database.copy.connection();
    }
}

// Each case must end on exactly one message with no editor opened. A second message would mean the
// code went on to the confirmation question. The final counts show nothing was deleted.
TEST_F(PopMaintain, GuardsAndTheOwningWindowsRefusalsStopBeforeTheQuestion) {
    // Store 71 is an ordinary store, used by the XV case. Store -1 is the store the guard treats
    // as built in.
    database.exec("insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values ('01',71,'甲')");
    // "update or insert ... matching" writes the row whether or not the database already has it,
    // so a plain insert cannot fail on a duplicate key.
    database.exec(
        "update or insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values ('01',-1,'总库') "
        "matching (ComUnit_ID,StorePos_ID)");
    database.exec("insert into cColor(Color_ID,Color_Name) values (77,'甲')");
    database.exec(
        "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values ('G1','甲','Y','-')");
    // The aOutMemo row refers to goods G1, so the goods-in-use guard refuses G1. G2 is not
    // referred to anywhere, so only the XY restriction stops its delete.
    database.exec(
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,Material_ID) values ('01',1,'O1','G1')");
    database.exec(
        "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values ('G2','乙','Y','-')");
    database.exec("update or insert into cClientType(ClientType_ID,ClientType_Name) values ('00','本店') "
                  "matching (ClientType_ID)");
    // Input_Man1 names a different operator from the one entering, which is what the XB
    // restriction checks on Modify.
    database.exec("insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Input_Man1) "
                  "values ('01','C1','03','甲','别人')");
    struct Case {
        const char* name;
        const char* table;
        const char* list;
        QChar command;
        QStringList restrictions;
        const char* message;
    };
    // 'D' clicks Delete and 'E' clicks Modify. Restrictions are added only for their own case.
    const Case cases[] = {
        {"a built-in client type is not deleted",
         "cClientType",
         "select ClientType_ID,ClientType_Name from cClientType where ClientType_ID='00'",
         'D',
         {},
         "此代码已被系统使用，不能编辑！"},
        {"the built-in store",
         "aStorePos",
         "select StorePos_ID,StorePos_Name from aStorePos where StorePos_ID='-1'",
         'E',
         {},
         "此代码已被系统使用，不能编辑！"},
        {"a built-in income type is not modified",
         "cEarnType",
         "select EarnType_ID,EarnType_Name from cEarnType where EarnType_ID='0'",
         'E',
         {},
         "此代码已被系统使用，不能编辑！"},
        {"goods in use",
         "aMaterial",
         "select Material_ID,Material_Name from aMaterial where Material_ID='G1'",
         'D',
         {},
         "此代码已被出库表使用，不能删除！"},
        {"XV keeps code tables",
         "cColor",
         "select Color_ID,Color_Name from cColor where Color_ID=77",
         'D',
         {"XV"},
         "权限不够，请与超级管理员联系！"},
        {"XV keeps stores",
         "aStorePos",
         "select StorePos_ID,StorePos_Name from aStorePos where StorePos_ID=71",
         'D',
         {"XV"},
         "权限不够，请与超级管理员联系！"},
        {"XY keeps goods",
         "aMaterial",
         "select Material_ID,Material_Name from aMaterial where Material_ID='G2'",
         'D',
         {"XY"},
         "权限不够，请与超级管理员联系！"},
        {"XB keeps other operators' clients",
         "aClient",
         "select Client_ID,Client_Name,ClientType_ID from aClient",
         'E',
         {"XB"},
         "您无权编辑其他人录入的客户"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList fields = QString(c.list).section(" from ", 0, 0).mid(7).split(',');
        auto form = popup(c.table, c.list, fields);
        // Restrictions are added after the popup is built and removed at the end of the case, so
        // each one affects only the case that lists it.
        held += c.restrictions;
        editors.clear();
        messages.port.shown.clear();
        // Ok is the answer for a message box, as opposed to Yes or No for a question.
        messages.port.answer(ui::AnswerOk);
        c.command == 'D' ? form->btnDelClick() : form->btnModifyClick();
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text, c.message);
        EXPECT_TRUE(editors.isEmpty());
        for (const QString& r : c.restrictions)
            held.removeAll(r);
    }
    // The cColor row and both goods rows survived every refused delete.
    EXPECT_EQ(count("select count(*) from cColor where Color_ID=77"), "1");
    EXPECT_EQ(count("select count(*) from aMaterial"), "2");
}

// Add and Modify must reach the matching editor with the mode and a record filter built from the
// focused row's key and unit. crTable must also survive the editor.
TEST_F(PopMaintain, EditorsGetTheCommandAndTheRowFilter) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values "
                  "('FW01','服务','Y','-')");
    database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level) values ('09','分店','04')");
    database.exec(
        "insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name) values ('01','C1','03','甲')");
    database.exec(
        "insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name) values ('01','09','04','分店')");
    database.exec("insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name) "
                  "values ('01','P1','01','甲')");
    database.exec("insert into aStuff(Stuff_ID,Stuff_Name) values (5,'李四')");
    database.exec("insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID) values "
                  "(1,'套餐','FW01','01')");
    struct Case {
        const char* table;
        const char* list;
        int row;
        QChar command;
        QStringList expected;
    };
    // In descending order 'C1' sorts before '09', so row 0 is client C1 with type '03', and that
    // type appears in the request. The "where 1=0" list has no rows, and Add on it goes to the
    // goods dictionary with kind "M".
    const Case cases[] = {
        {"aMaterial",
         "select Material_ID,Material_Name from aMaterial",
         0,
         'E',
         {"goods E F  select * from aMaterial where 1=1  and Material_ID='FW01' "}},
        {"aMaterial", "select Material_ID,Material_Name from aMaterial where 1=0", 0, 'A', {"dictionary M"}},
        {"aClient",
         "select Client_ID,Client_Name,ClientType_ID from aClient order by Client_ID desc",
         0,
         'E',
         {"client E 03  select * from V_aClient where ComUnit_ID='01'  and Client_ID='C1'  and "
          "ComUnit_ID='01' "}},
        {"cSupplierCom",
         "select SupplierCom_ID,SupplierCom_Name,Supplier_Level from cSupplierCom",
         0,
         'E',
         {"supplier E 01  select * from V_cSupplierCom where ComUnit_ID='01'  and SupplierCom_ID='P1'  and "
          "ComUnit_ID='01' "}},
        {"aStuff", "select Stuff_ID,Stuff_Name from aStuff", 0, 'E', {"stuff E 5"}},
        {"aMateGroup",
         "select MateGroup_Name,Material_ID from aMateGroup",
         0,
         'E',
         {"group E  select * from V_aMateGroup where 1=1  and MateGroup_Name='套餐' "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        const QStringList fields = QString(c.list).section(" from ", 0, 0).mid(7).split(',');
        auto form = popup(c.table, c.list, fields, c.row);
        editors.clear();
        c.command == 'A' ? form->btnAddClick() : form->btnModifyClick();
        EXPECT_EQ(editors, c.expected);
        // The stuff editor runs through RunOpenedForm, which clears crTable, so this checks that
        // the popup puts the table name back.
        EXPECT_EQ(TCodeResult.crTable, c.table) << "kept across the editor's own popups";
    }
}

// The rows are G1 to G4 and row 1 (G2) is focused. Delete reopens the list on G3, the next row.
// Later, row 2 of G1, G3, G4 is G4, the last row, and deleting it returns to G1.
TEST_F(PopMaintain, TheListComesBackOnTheNextRowAfterADeleteAndOnTheFirstAfterNew) {
    for (const char* id : {"G1", "G2", "G3", "G4"})
        database.exec(QString("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) "
                              "values ('%1','甲','Y','-')")
                          .arg(id));
    const QStringList fields = {"Material_ID", "Material_Name"};
    // Row 1 is G2 in the Material_ID order.
    auto form =
        popup("aMaterial", "select Material_ID,Material_Name from aMaterial order by Material_ID", fields, 1);
    messages.port.answer(ui::AnswerYes);
    form->btnDelClick();
    EXPECT_EQ(current(*form, "Material_ID"), "G3");
    form->btnModifyClick();
    EXPECT_EQ(current(*form, "Material_ID"), "G3") << "Modify comes back on its row";
    form->btnAddClick();
    EXPECT_EQ(current(*form, "Material_ID"), "G1") << "New does not relocate";
    // Row 2 of the remaining G1, G3, G4 is G4.
    form->DBGrid_Code->setFocusedRow(2);
    messages.port.answer(ui::AnswerYes);
    form->btnDelClick();
    EXPECT_EQ(current(*form, "Material_ID"), "G1") << "after the last row, the first";
    EXPECT_EQ(form->totalCount(), 2);
}

// "WarePos" has no maintenance row, so Delete asks no right and deletes nothing. It still reopens
// the list, which is why G2, inserted after Prepare, is counted.
TEST_F(PopMaintain, AListWithoutADispatchRowIsOnlyReopened) {
    database.exec(
        "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values ('G1','甲','Y','-')");
    auto form =
        popup("WarePos", "select Material_ID,Material_Name from aMaterial", {"Material_ID", "Material_Name"});
    database.exec(
        "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values ('G2','乙','Y','-')");
    form->btnDelClick();
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(form->totalCount(), 2);
    EXPECT_EQ(count("select count(*) from aMaterial"), "2");
}

// Partner '09' is also unit '09'. Deleting the supplier row removes the unit and both the client
// and supplier rows keyed '09' in unit '01'.
TEST_F(PopMaintain, APartnerThatIsAUnitGoesWithItsUnitAndBothRows) {
    database.exec("insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level) values ('09','分店','02')");
    database.exec(
        "insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name) values ('01','09','02','分店')");
    database.exec("insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,Supplier_Level,SupplierCom_Name) "
                  "values ('01','09','02','分店')");
    auto form =
        popup("cSupplierCom", "select SupplierCom_ID,SupplierCom_Name,Supplier_Level from cSupplierCom",
              {"SupplierCom_ID", "SupplierCom_Name", "Supplier_Level"});
    messages.port.answer(ui::AnswerYes);
    form->btnDelClick();
    EXPECT_EQ(count("select count(*) from cComUnit where ComUnit_ID='09'"), "0");
    EXPECT_EQ(count("select count(*) from aClient where Client_ID='09'"), "0");
    EXPECT_EQ(count("select count(*) from cSupplierCom where SupplierCom_ID='09'"), "0");
}

// Deleting the service item FW01 also deletes its aAuditor rows. Unlike the aOutMemo reference in
// the guards test, that row does not block the delete.
TEST_F(PopMaintain, AServiceItemTakesItsStockRowsAlong) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values "
                  "('FW01','服务','Y','-')");
    database.exec(
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID) values ('01',1,'I1','FW01')");
    auto form = popup("aMaterial", "select Material_ID,Material_Name from aMaterial",
                      {"Material_ID", "Material_Name"});
    messages.port.answer(ui::AnswerYes);
    form->btnDelClick();
    EXPECT_EQ(count("select count(*) from aMaterial where Material_ID='FW01'"), "0");
    EXPECT_EQ(count("select count(*) from aAuditor where Material_ID='FW01'"), "0");
}

// Each case inserts CardAdd_Amt and CardRemain_Amt. The client is deleted only when the remaining
// amount is null or within ±0.000001 of zero, whatever was added. So "100, 0" and "null, null" are
// deleted, while 0.01, 50 and -5 are kept.
TEST_F(PopMaintain, AClientIsDeletedOnlyWhileItsCardHoldsNoMoney) {
    struct Case {
        const char* balances; // CardAdd_Amt, CardRemain_Amt
        bool deleted;
    };
    const Case cases[] = {
        {"100, 0", true}, {"null, null", true}, {"0, 0.01", false}, {"0, 50", false}, {"100, -5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balances);
        // Clearing aClient first gives each case exactly one client.
        database.exec("delete from aClient");
        database.exec(
            QString("insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,CardAdd_Amt,"
                    "CardRemain_Amt) values ('01','C1','03','甲',%1)")
                .arg(c.balances));
        auto form = popup("aClient", "select Client_ID,Client_Name,ClientType_ID from aClient",
                          {"Client_ID", "Client_Name", "ClientType_ID"});
        messages.port.shown.clear();
        // Yes answers the confirmation question when the delete is allowed, and Ok dismisses the
        // refusal otherwise. Either way exactly one message is shown.
        messages.port.answer(c.deleted ? ui::AnswerYes : ui::AnswerOk);
        form->btnDelClick();
        EXPECT_EQ(count("select count(*) from aClient"), c.deleted ? "0" : "1");
        ASSERT_EQ(messages.port.shown.size(), 1);
        EXPECT_EQ(messages.port.shown[0].text,
                  c.deleted ? "确实要删除这条记录吗？" : "此卡已充值，且卡內余额不为0，不能删除！");
    }

    // A top-up after the list was read: the statement itself keeps the client.
    database.exec("update aClient set CardRemain_Amt=20");
    messages.port.shown.clear();
    messages.port.answer(ui::AnswerOk);
    // DeleteClient is called directly here. Its statement carries the balance condition, so a
    // client whose balance is now 20 is kept and false is returned. The committed count confirms
    // that.
    EXPECT_FALSE(TDBVar::DeleteClient("C1", "01"));
    EXPECT_EQ(committedText("select count(*) from aClient"), "1");
    EXPECT_EQ(messages.port.shown.value(0).text, "此卡已充值，且卡內余额不为0，不能删除！");
}

// Runs on SQL text only, with no database, and switches the global SQL language for each case.
TEST(PopMaintainSql, DeletesAsTheDatabaseRunsThem) {
    // Rows are looked up by table and a second key. "aClient" with "04" gives the row whose delete
    // also removes the unit. "WarePos" has no row.
    const codes::MaintainRow* unitClient = codes::FindMaintainRow("aClient", "04");
    const codes::MaintainRow* goods = codes::FindMaintainRow("aMaterial", "");
    ASSERT_TRUE(unitClient && goods);
    EXPECT_EQ(codes::MaintainRows().size(), 24);
    EXPECT_EQ(codes::FindMaintainRow("WarePos", ""), nullptr);
    // Sets the global TSQLLang that the builders read.
    const auto fill = [](SqlDialect dialect) { TSQLLang = SqlLangOf(dialect); };
    struct Case {
        const char* name;
        SqlDialect dialect;
        std::function<QString()> built;
        QString expected;
    };
    // Firebird ends each statement with " ;", while SQL Server separates them with spaces only.
    // Quotes in keys are doubled, so "0'9" becomes '0''9' and "C'1" becomes 'C''1'.
    const Case cases[] = {
        {"a unit partner on Firebird, one statement each", SqlDialect::Firebird,
         [&] { return codes::BuildMaintainDeleteSql(*unitClient, "0'9", "", "01"); },
         "delete from cComUnit where ComUnit_ID='0''9' ; delete from aClient where 1=1 and Client_ID='0''9'  "
         "and "
         "ComUnit_ID='01' ; delete from cSupplierCom where 1=1 and SupplierCom_ID='0''9'  and "
         "ComUnit_ID='01' ;"},
        {"a unit partner on SQL Server", SqlDialect::SqlServer,
         [&] { return codes::BuildMaintainDeleteSql(*unitClient, "09", "", "01"); },
         "delete from cComUnit where ComUnit_ID='09'  delete from aClient where 1=1 and Client_ID='09'  and "
         "ComUnit_ID='01'  delete from cSupplierCom where 1=1 and SupplierCom_ID='09'  and ComUnit_ID='01' "},
        {"a service item on SQL Server", SqlDialect::SqlServer,
         [&] { return codes::BuildMaintainDeleteSql(*goods, "FW1", " and Material_ID='FW1' ", "01"); },
         "delete from aMaterial where 1=1  and Material_ID='FW1'  delete from aAuditor where Material_ID "
         "='FW1' "},
        {"the client delete", SqlDialect::SqlServer, [] { return codes::ClientDeleteSql("C'1", "01"); },
         " delete from aClient  where Client_ID ='C''1' and ComUnit_ID='01' and (CardRemain_Amt is null or "
         "(CardRemain_Amt > -0.000001 and CardRemain_Amt < 0.000001)) "},
    };
    for (const Case& c : cases) {
        fill(c.dialect);
        EXPECT_EQ(c.built(), c.expected) << c.name;
    }
    // Resets the language to Firebird so later tests do not inherit SQL Server text.
    fill(SqlDialect::Firebird);
}

// The list holds 1600 goods, G0001 to G1600. The Maintain hook is replaced so that Modify only
// relocates to key G1001, which sits at 0-based record 1000.
TEST_F(PopMaintain, ALongListIsEnteredAtTheKeyAndReadsTheRowsBeforeItWhenAsked) {
    database.exec("execute block as declare i integer = 1; begin while (i <= 1600) do begin "
                  "insert into aMaterial(Material_ID,Material_Name,Use_Flag,MidType_ID) values "
                  "('G' || lpad(:i, 4, '0'), '商品' || :i, 'Y', '-'); i = i + 1; end end");
    auto form = popup("aMaterial", "select Material_ID,Material_Name from aMaterial order by Material_ID",
                      {"Material_ID", "Material_Name"});
    // The lambda ignores the command and moves the list to G1001 by its key.
    TPopCode_F::Maintain = [](TPopCode_F& f, QChar) { f.RelocateTo("Material_ID", "G1001"); };
    form->btnModifyClick();
    EXPECT_EQ(form->DBGrid_Code->focusedRecord(), 1000);
    EXPECT_EQ(current(*form, "Material_ID"), "G1001");
    // Before fetchAll the dataset reports 1500 records and reads a row before the key, such as row
    // 700, on demand. fetchAll brings the full 1600 rows in order.
    EXPECT_EQ(form->Query->recordCount(), 1500) << "the first page and the page from the key";
    EXPECT_EQ(form->Query->textAt(700, 0), "G0701") << "a row before the key, read when asked";
    EXPECT_EQ(form->Query->textAt(999, 0), "G1000");
    EXPECT_TRUE(form->Query->fetchAll());
    EXPECT_EQ(form->Query->recordCount(), 1600);
    EXPECT_EQ(form->Query->textAt(1599, 0), "G1600") << "the rows after the key's page come in order";
    EXPECT_EQ(form->totalCount(), 1600);

    // Modify again: the page is placed where the row stood, and the count
    // run once it is on screen moves it when a row before it went meanwhile.
    TPopCode_F::Maintain = [](TPopCode_F& f, QChar) { f.RelocateTo("Material_ID", "G1001"); };
    form->btnModifyClick();
    EXPECT_EQ(form->DBGrid_Code->focusedRecord(), 1000);
    EXPECT_EQ(current(*form, "Material_ID"), "G1001");
    database.exec("delete from aMaterial where Material_ID='G0005'");
    form->btnModifyClick();
    EXPECT_EQ(form->DBGrid_Code->focusedRecord(), 1000) << "placed where it stood";
    EXPECT_EQ(form->totalCount(), 1599);
    EXPECT_EQ(form->DBGrid_Code->focusedRecord(), 999) << "moved by the count";
    EXPECT_EQ(current(*form, "Material_ID"), "G1001");
    EXPECT_EQ(form->Query->textAt(998, 0), "G1000");

    // "G9" sorts after "G1600" as text, so nothing lies at or after the key and the list falls
    // back to row 0.
    TPopCode_F::Maintain = [](TPopCode_F& f, QChar) { f.RelocateTo("Material_ID", "G9"); };
    form->btnModifyClick();
    EXPECT_EQ(form->DBGrid_Code->focusedRecord(), 0) << "a key past the end: the first row";
}

// Keyset paging is offered only when the order begins with the key, ascending. A page adds a ">=
// key" condition and a ROWS 500 limit. The count-before query counts rows below the key or with a
// null key, inside a derived table named PopupRows (C1,C2).
TEST(PopupKeyset, AListWhoseOrderBeginsWithTheKeyIsEnteredAtTheKey) {
    const QString goods = "select Material_ID,Material_Name from aMaterial where 1=1 order by Material_ID";
    const std::optional<db::Dataset::KeyPaging> paging =
        PopupKeyPaging(SqlDialect::Firebird, goods, "Material_ID");
    ASSERT_TRUE(paging);
    EXPECT_EQ(paging->page({"M1'5"}, {}, false, 500),
              "select Material_ID,Material_Name from aMaterial where 1=1  and (Material_ID >= 'M1''5') "
              "order by Material_ID ROWS 500");
    EXPECT_EQ(BuildPopupCountBeforeSql(SqlDialect::Firebird, goods, "Material_ID", "Material_ID", "M1'5"),
              "select count(*) from (select Material_ID,Material_Name from aMaterial where 1=1  and "
              "((Material_ID < 'M1''5' or Material_ID is null)) ) PopupRows (C1,C2)");
    // Ordering by another column, a descending order, or a "first 10" limit each give an empty
    // count statement.
    for (const char* other : {"select Material_ID from aMaterial where 1=1 order by Material_Name",
                              "select Material_ID from aMaterial where 1=1 order by Material_ID desc",
                              "select first 10 Material_ID from aMaterial where 1=1 order by Material_ID"})
        EXPECT_TRUE(BuildPopupCountBeforeSql(SqlDialect::Firebird, other, "Material_ID", "Material_ID", "M1")
                        .isEmpty())
            << other;
}

} // namespace
