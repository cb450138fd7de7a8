// The code-table editor: its statements as SQL Server text, and the form on a
// real database: every table's insert, update and delete on each product
// group, proposals, the input checks, built-in codes, the store rename, the
// restriction XV, class deletes with goods in use, abbreviations and the
// card-type recode.

#include "codes/CodeIn/CodeIn.h"
#include "codes/CodeIn/CodeInSql.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/db/Dataset.h"
#include "platform/grid/DataGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace {

using codes::CodeKind;

// Every target gets a unit containing a single quote. Any statement that filters by unit therefore
// shows whether the quote is doubled, as in 'U''1'.
codes::CodeTarget targetOf(const QString& table) {
    codes::CodeTarget t = codes::MakeCodeTarget(table);
    t.unit = "U'1";
    return t;
}

// Each builder's output is compared with the exact SQL Server or Firebird text. Every value with a
// single quote must appear doubled: "O'Neil" becomes 'O''Neil' and "0'1" becomes '0''1'.
TEST(CodeInSql, StatementsAsSqlServerTextQuoteEveryValue) {
    codes::CodeTarget tiny = targetOf("V_cMaterialTinyType");
    tiny.bigType = "B'1";
    tiny.midType = "M1";
    tiny.fourLevels = true;
    codes::CodeTarget store = targetOf("V_aStorePos");
    // The tiny-class insert uses the first, second and fourth values, as code, name and No_Agio.
    // The store update uses the second and third, as name and abbreviation.
    const codes::CodeValues v{"07", "O'Neil", "ON", "Y", "", "N"};
    const struct {
        const char* name;
        QString built;
        QString expected;
    } cases[] = {
        {"highest code of digits only", codes::BuildHighestCodeSql(SqlDialect::SqlServer, tiny),
         "select max( convert(int,MaterialTinyType_ID) ) from V_cMaterialTinyType where 1=1  and "
         "MaterialBigType_ID='B''1' and MidType_ID='M1'  and len(MaterialTinyType_ID)>0 and "
         "MaterialTinyType_ID "
         "not like '%[^0-9]%' "},
        {"longest code on Firebird", codes::BuildLongestCodeSql(SqlDialect::Firebird, targetOf("cColor")),
         "select max( CHAR_LENGTH ( CAST(Color_ID as varchar(20)) )) from cColor where 1=1  and "
         "CAST(Color_ID "
         "as varchar(20)) similar to '[0-9]+' "},
        {"four-level small class insert", codes::BuildCodeInsertSql(tiny, v),
         " insert into "
         "cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID,MaterialTinyType_Name,"
         "No_Agio)  values('B''1','M1','07','O''Neil','Y')"},
        {"store rename reaches the partner rows", codes::BuildCodeUpdateSql(SqlDialect::SqlServer, store, v),
         " update aStorePos set StorePos_Name='O''Neil',StorePos_Abbr='ON' where StorePos_ID='07'   and "
         "ComUnit_ID='U''1'  update aClient set Client_Name='O''Neil',C_Abbr='ON' where Client_ID='07' and "
         "ComUnit_ID='U''1' and (ClientType_ID='00' or ClientType_ID='02')  update cSupplierCom set "
         "SupplierCom_Name='O''Neil',S_Abbr='ON' where SupplierCom_ID='07' and ComUnit_ID='U''1' and "
         "(Supplier_Level='00' or Supplier_Level='02') "},
        {"top class with what hangs below it",
         codes::BuildClassDeleteSql(SqlDialect::SqlServer, targetOf("cMaterialBigType"), "0'1", true),
         " delete from cMidType where MaterialBigType_ID = '0''1'  delete from cMaterialTinyType where "
         "MaterialBigType_ID = '0''1'  delete from cMaterialBigType where MaterialBigType_ID='0''1'  "},
        {"other name on modify", codes::BuildOtherNameCountSql(targetOf("cColor"), "红'", "1"),
         " select count(*) from cColor where Color_Name='红''' and  Color_ID<>'1' "},
        {"card-type recode", codes::BuildCardTypeRecodeSql("0'", "金卡", "1"),
         "update cCardType set CardType_ID='0''' where CardType_Name='金卡';  update aClient set "
         "CardType_ID='0''' "
         "where CardType_ID='1'; "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

// Each case is highest, longest, expected. An empty table gives "01". "10" with longest 3 gives 11
// padded to "011". "2" with longest 2 gives "03". "99" with longest 2 gives "100", longer than the
// longest and not cut. "7" with longest 1 gives "8".
TEST(CodeInSql, TheNextCodeIsTheHighestPlusOnePaddedToTheLongest) {
    const struct {
        const char* highest;
        const char* longest;
        const char* next;
    } cases[] = {{"", "", "01"}, {"10", "3", "011"}, {"2", "2", "03"}, {"99", "2", "100"}, {"7", "1", "8"}};
    for (const auto& c : cases)
        EXPECT_EQ(codes::NextCode(c.highest, c.longest), c.next) << c.highest << "/" << c.longest;
}

// The editor on a table, shown but not modal.
class CodeInForm : public ServicesFixture {
  protected:
    // System parameters are set before any form opens, because the form reads them when it builds
    // its list and fields.
    CodeInForm() {
        TSysPara.ProductKind = '0';
        TSysPara.GoodsWord = "商品";
    }
    // Parameters and bindings are restored here. Tests that set SelfMateTypeNo, FourDir or
    // rightCheck therefore do not leak into the next test.
    ~CodeInForm() override {
        TSysPara = TSysParaRecord{};
        resetBindings();
    }

    // Each call replaces and destroys the previous form. The table name must be one FindCodeTable
    // knows, because its result is dereferenced directly. Parent and middle codes are typed before
    // show and LoadCodeList so the list loads already filtered by them.
    TCodeIn_F& open(const QString& table, const QString& parent = {}, const QString& mid = {}) {
        form = std::make_unique<TCodeIn_F>();
        const codes::CodeTableInfo* info = codes::FindCodeTable(table);
        form->SetTable(info->table, info->caption);
        form->SetLimits(info->codeMax, info->nameMax);
        form->eMaterial_BigType->setText(parent);
        form->eMidType_ID->setText(mid);
        form->show();
        form->LoadCodeList();
        return *form;
    }
    // Looks for the row whose code column, trimmed of padding, equals the code. It focuses the
    // first such row. If none matches, it records a non-fatal failure and leaves the focus where
    // it was.
    void focusCode(const QString& code) {
        const int column =
            form->DBGrid1->dataset()->fieldIndex(codes::MakeCodeTarget(form->Table).codeColumn);
        for (int row = 0; row < form->DBGrid1->rowCount(); ++row) {
            if (form->DBGrid1->dataset()->textAt(form->DBGrid1->recordAt(row), column).trimmed() == code) {
                form->DBGrid1->setFocusedRow(row);
                return;
            }
        }
        ADD_FAILURE() << "no row " << code.toStdString();
    }
    void addCode(const QString& code, const QString& name) {
        form->btnAddClick();
        form->eCode->setText(code);
        form->eName->setText(name);
        form->btnOKClick();
    }
    QString scalar(const QString& sql) { return committedText(sql); }
    // Each shown box is formatted as "kind:text". Cases can then compare the joined string, such
    // as "Info:…|Error:…", in one expectation.
    QStringList boxes() const {
        QStringList texts;
        for (const auto& box : messages.port.shown)
            texts << box.kind + ":" + box.text;
        return texts;
    }
    // Replies are queued and consumed by later boxes in order. Each test queues exactly as many as
    // the steps it drives will ask for.
    void answer(int reply) { messages.port.answer(reply); }

    std::unique_ptr<TCodeIn_F> form;
};

// Each case empties cMaterialUnit and inserts its own codes. It then opens a fresh form and
// presses Add. Non-numeric codes such as "A1" or "B" are ignored, so the proposal comes only from
// "01", "02" and "010", or falls back to "01". The code field must stay disabled, because untyped
// tables take the proposal.
TEST_F(CodeInForm, ProposalsSkipCodesThatAreNotNumbers) {
    const struct {
        const char* name;
        QStringList codes;
        const char* proposed;
    } cases[] = {
        {"empty table", {}, "01"},
        {"highest plus one at the longest length", {"01", "02", "010"}, "011"},
        {"a code that is no number blocks nothing", {"01", "02", "010", "A1"}, "011"},
        {"only codes that are no numbers", {"A1", "B"}, "01"},
    };
    for (const auto& c : cases) {
        database.exec("delete from cMaterialUnit");
        for (const QString& code : c.codes)
            database.exec("insert into cMaterialUnit values ('" + code + "', 'u" + code + "')");
        open("cMaterialUnit").btnAddClick();
        EXPECT_EQ(form->eCode->text(), c.proposed) << c.name;
        EXPECT_FALSE(form->eCode->isEnabled()) << c.name;
    }
}

// Proposals count only rows under the current parent and unit. Province P1 already holds city
// "07", so the proposal is "08". The store "09" belongs to unit "02" and is not counted. Big class
// B1 holds "004", so the proposal is "005" at three digits. B2 has none, so it falls back to "01".
TEST_F(CodeInForm, ProposalsCountWithinTheParent) {
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('P1', '甲省')");
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('P2', '乙省')");
    database.exec("insert into cCity (City_ID, City_Name, Province_ID) values ('07', '城', 'P1')");
    database.exec(
        "insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('02', '09', '外库')");
    database.exec(
        "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('B1', '甲')");
    database.exec("insert into cMaterialTinyType (MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                  "MaterialTinyType_Name) values ('B1', '-', '004', '小')");
    open("V_cCity", "P1").btnAddClick();
    EXPECT_EQ(form->eCode->text(), "08");
    // Changing the parent field alone, without pressing Add again, is expected to re-propose the
    // code and show the new province's name.
    form->eMaterial_BigType->setText("P2");
    EXPECT_EQ(form->eCode->text(), "01") << "a new province proposes again";
    EXPECT_EQ(form->pBigTypeName->text(), "乙省");
    open("V_aStorePos").btnAddClick();
    EXPECT_EQ(form->eCode->text(), "01") << "another unit's store counts not";
    open("V_cMaterialTinyType", "B1", "-").btnAddClick();
    EXPECT_EQ(form->eCode->text(), "005");
    open("V_cMaterialTinyType", "B2", "-").btnAddClick();
    EXPECT_EQ(form->eCode->text(), "01");
}

// With SelfMateTypeNo "Y", class codes are typed by hand, so the field is enabled and limited to
// two characters. "1" is refused as too short. "fw" is refused although typed in lower case. Only
// "07" saves without a box.
TEST_F(CodeInForm, TypedClassCodesAreTwoCharactersAndNeverFW) {
    TSysPara.SelfMateTypeNo = "Y";
    const struct {
        const char* code;
        const char* box;
    } cases[] = {
        {"1", "Info:编号必须为两位！如不足，可补0"},
        {"fw", "Info:FW已被系统使用，请输入别的编号"},
        {"07", ""},
    };
    for (const auto& c : cases) {
        messages.port.shown.clear();
        open("cMaterialBigType").btnAddClick();
        EXPECT_TRUE(form->eCode->isEnabled());
        EXPECT_EQ(form->eCode->MaxLength, 2);
        form->eCode->setText(c.code);
        form->eName->setText(QString("类") + c.code);
        // An OK reply is queued only for cases that expect a box. The valid code "07" would
        // otherwise leave an unused reply behind.
        if (*c.box)
            answer(ui::AnswerOk);
        form->btnOKClick();
        EXPECT_EQ(boxes().join("|"), c.box) << c.code;
    }
}

// Each case fails one input check. After the box, the form must still be in Mode 'A', ready to
// correct and retry. FourDir "Y" makes the tiny class ask for a middle class. B9, M9 and P9 exist
// nowhere, so they give Error boxes, while blank fields give Info boxes.
TEST_F(CodeInForm, EachInputCheckStopsTheSaveWithItsBox) {
    database.exec(
        "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('B1', '甲')");
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('P1', '甲省')");
    TSysPara.FourDir = "Y";
    const struct {
        const char* table;
        const char* parent;
        const char* mid;
        const char* code;
        const char* name;
        const char* box;
    } cases[] = {
        {"cColor", "", "", "", "红", "Info:编号不能为空！"},
        {"cColor", "", "", "7", "", "Info:名称不能为空！"},
        {"cMidType", "", "", "1", "中", "Info:大类编号不能为空！"},
        {"cMidType", "B9", "", "1", "中", "Error:大类编号输入错误！"},
        {"V_cMaterialTinyType", "B1", "", "1", "小", "Info:中类编号不能为空！"},
        {"V_cMaterialTinyType", "B1", "M9", "1", "小", "Error:中类编号输入错误！"},
        {"V_cCity", "", "", "1", "城", "Info:省份编号不能为空！"},
        {"V_cCity", "P9", "", "1", "城", "Error:省份编号输入错误！"},
        {"cSupplyType", "", "", "1", "类", "Info:类别编号必须为两位！如不足两位，可在第2位补上0"},
    };
    for (const auto& c : cases) {
        messages.port.shown.clear();
        open(c.table, c.parent, c.mid).btnAddClick();
        // Parent and middle codes are typed again after Add, so the check on OK sees exactly the
        // case's values, including blanks.
        form->eMaterial_BigType->setText(c.parent);
        form->eMidType_ID->setText(c.mid);
        form->eCode->setText(c.code);
        form->eName->setText(c.name);
        answer(ui::AnswerOk);
        form->btnOKClick();
        EXPECT_EQ(boxes().join("|"), c.box) << c.table << " " << c.code;
        EXPECT_EQ(form->Mode, 'A') << c.box;
    }
    // Neither cMidType case wrote a row, which confirms that the refused saves reached no insert.
    EXPECT_EQ(scalar("select count(*) from cMidType"), "0");
}

// Code "01" and name "个" each collide with the existing row, and each collision has its own
// warning. The count stays 1. The later rename to "盒" collides with a row inserted after the list
// loaded. This shows the modify check queries the database rather than the loaded grid, and it
// uses its own box text.
TEST_F(CodeInForm, DuplicateCodeOrNameIsRefused) {
    database.exec("insert into cMaterialUnit values ('01', '个')");
    open("cMaterialUnit");
    const struct {
        const char* code;
        const char* name;
        const char* box;
    } cases[] = {{"01", "箱", "Warning:此编号已存在或非法"}, {"02", "个", "Warning:此代码名称已存在！"}};
    for (const auto& c : cases) {
        messages.port.shown.clear();
        answer(ui::AnswerOk);
        addCode(c.code, c.name);
        EXPECT_EQ(boxes().join("|"), c.box);
    }
    EXPECT_EQ(scalar("select count(*) from cMaterialUnit"), "1");
    focusCode("01");
    form->btnModifyClick();
    database.exec("insert into cMaterialUnit values ('03', '盒')");
    form->eName->setText("盒");
    answer(ui::AnswerOk);
    form->btnOKClick();
    EXPECT_EQ(boxes().last(), "Warning:此代码名称已存在!");
}

// Every table saves, modifies and deletes a code on a new database of each
// product group that has it.
TEST(CodeInTables, EveryTableSavesModifiesAndDeletesOnEachProductGroup) {
    // Each product group gets a fresh database copy. Firebird mode, the shared connection and unit
    // "01" are set, because the form takes them from the shared state. The state is reset at the
    // end of each group so the next copy starts clean.
    for (testdb::Group group : {testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair}) {
        TestDatabase copy(group);
        ASSERT_EQ(copy.error(), QString());
        TempWorkstation ws;
        ScriptedMessagesScope messages;
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
        TMVars::state().Connection = copy.connection();
        TMVars::state().FbScriptReady = true;
        TDBVar::state().CurComUnit_ID = "01";
        QSqlQuery setup(copy.connection());
        setup.exec(
            "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('B1', '甲')");
        setup.exec("insert into cProvince (Province_ID, Province_Name) values ('P1', '甲省')");
        // A table that the group's database lacks is skipped. RDB$RELATIONS is searched with the
        // upper-cased name, because Firebird stores unquoted names in upper case.
        for (const codes::CodeTableInfo& info : codes::CodeTables()) {
            QSqlQuery exists(copy.connection());
            exists.exec("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME='" +
                        info.writes.toUpper() + "'");
            if (!exists.next() || exists.value(0).toInt() == 0)
                continue;
            const std::string name = (testdb::productOf(group) + " " + info.table).toStdString();
            TCodeIn_F form;
            form.SetTable(info.table, info.caption);
            // Cities need an existing province, and class tables need an existing big class. "-"
            // fills the middle code for tiny classes.
            form.eMaterial_BigType->setText(info.kind == CodeKind::City ? "P1" : "B1");
            form.eMidType_ID->setText("-");
            form.show();
            form.LoadCodeList();
            form.btnAddClick();
            // Client types from "00" to "04" are built in.
            if (info.kind == CodeKind::CardType || info.kind == CodeKind::ClientType)
                form.eCode->setText("88");
            // The code, whether proposed or forced to "88", is kept for the modify and delete
            // steps that follow.
            const QString code = form.eCode->text();
            form.eName->setText("新代码");
            form.btnOKClick();
            // A successful save returns Mode to '0'. ASSERT stops this group here, since modify
            // and delete need the inserted row.
            ASSERT_EQ(form.Mode, '0') << name;
            const codes::CodeTarget t = form.target();
            const QString count = "select count(*) from " + t.writes + " where " + t.nameColumn + "='%1'";
            QSqlQuery check(copy.connection());
            check.exec(count.arg("新代码"));
            EXPECT_TRUE(check.next() && check.value(0).toInt() == 1) << name << " insert";
            // A client type saved without touching the quota checkbox must store "N".
            if (info.kind == CodeKind::ClientType) {
                check.exec("select ClientType_IsDE from cClientType where ClientType_ID='88'");
                ASSERT_TRUE(check.next());
                EXPECT_EQ(check.value(0).toString().trimmed(), "N") << "no quota unless chosen";
            }

            // The test sets the saved code and reloads before Modify, expecting Modify to act on
            // the new row; it repeats this before Delete.
            form.eCode->setText(code);
            form.LoadCodeList();
            form.btnModifyClick();
            ASSERT_EQ(form.Mode, 'E') << name;
            form.eName->setText("改代码");
            form.btnOKClick();
            check.exec(count.arg("改代码"));
            EXPECT_TRUE(check.next() && check.value(0).toInt() == 1) << name << " update";

            form.eCode->setText(code);
            form.LoadCodeList();
            // Delete asks one question, and a province asks a second about its cities. A pending
            // count of 0 afterwards shows that exactly these replies were used.
            messages.port.answer(ui::AnswerYes);
            if (info.kind == CodeKind::Province)
                messages.port.answer(ui::AnswerYes);
            form.btnDelClick();
            check.exec(count.arg("改代码"));
            EXPECT_TRUE(check.next() && check.value(0).toInt() == 0) << name << " delete";
            EXPECT_EQ(messages.port.pending(), 0) << name;
        }
        TMVars::resetState();
        TDBVar::resetState();
    }
}

// Built-in earn type "1" cannot be saved, modified or deleted, and each attempt shows the same
// warning. The Cancel after the refused save finds a name waiting, so it needs a Yes. Client type
// "02" may be modified with its name read-only, so only the abbreviation changes; deleting it is
// still refused.
TEST_F(CodeInForm, BuiltInCodesAreRefusedAndClientTypesOnlyModified) {
    const QString refused = "Warning:此代码已被系统使用，不能编辑！";
    open("cEarnType").btnAddClick();
    form->eCode->setText("1");
    form->eName->setText("另一收入");
    answer(ui::AnswerOk);
    form->btnOKClick();
    EXPECT_EQ(boxes().value(0), refused) << "save";
    answer(ui::AnswerYes);
    form->btnCancelClick();
    focusCode("1");
    // Modify and Delete are driven through member pointers, so both face the same expectations.
    for (auto command : {&TCodeIn_F::btnModifyClick, &TCodeIn_F::btnDelClick}) {
        messages.port.shown.clear();
        answer(ui::AnswerOk);
        ((*form).*command)();
        EXPECT_EQ(boxes().join("|"), refused);
        EXPECT_EQ(form->Mode, '0');
    }
    messages.port.shown.clear();
    database.exec("delete from cClientType");
    database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('02', '下属单位')");
    open("cClientType");
    focusCode("02");
    form->btnModifyClick();
    EXPECT_EQ(form->Mode, 'E');
    EXPECT_TRUE(form->eName->isReadOnly());
    form->eClientType_CAbbr->setText("下属");
    form->btnOKClick();
    EXPECT_EQ(scalar("select ClientType_CAbbr from cClientType where ClientType_ID='02'"), "下属");
    focusCode("02");
    answer(ui::AnswerOk);
    form->btnDelClick();
    EXPECT_EQ(boxes().join("|"), refused);
    EXPECT_EQ(scalar("select count(*) from cClientType where ClientType_ID='02'"), "1");
}

// Renaming store "5" of unit "01" must also rename the client and supplier rows of that unit with
// the same code. The name contains a quote. The supplier row of unit "02" keeps its old name.
TEST_F(CodeInForm, AStoreRenameReachesTheUnitPartnerRows) {
    database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name) values ('01', '本店')");
    database.exec("insert into aStorePos (ComUnit_ID, StorePos_ID, StorePos_Name) values ('01', '5', '旧')");
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, ClientType_ID) values "
                  "('01', '5', '旧', '02')");
    database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, Supplier_Level) "
                  "values ('01', '5', '旧', '00')");
    database.exec("insert into cSupplierCom (ComUnit_ID, SupplierCom_ID, SupplierCom_Name, Supplier_Level) "
                  "values ('02', '5', '旧', '02')");
    open("V_aStorePos");
    focusCode("5");
    form->btnModifyClick();
    form->eName->setText("新库'");
    form->btnOKClick();
    EXPECT_EQ(scalar("select StorePos_Name from aStorePos where StorePos_ID='5'"), "新库'");
    EXPECT_EQ(scalar("select Client_Name from aClient where Client_ID='5'"), "新库'");
    EXPECT_EQ(scalar("select SupplierCom_Name from cSupplierCom where ComUnit_ID='01'"), "新库'");
    EXPECT_EQ(scalar("select SupplierCom_Name from cSupplierCom where ComUnit_ID='02'"), "旧")
        << "another unit";
}

// rightCheck answers true only for the code XV. Under that answer, both Modify and Delete must
// show the rights box, leave Mode at '0' and keep the row.
TEST_F(CodeInForm, RestrictionXVRefusesModifyAndDelete) {
    bindings().rightCheck = [](const QString& code) { return code == "XV"; };
    database.exec("insert into cMaterialUnit values ('01', '个')");
    open("cMaterialUnit");
    for (auto command : {&TCodeIn_F::btnModifyClick, &TCodeIn_F::btnDelClick}) {
        messages.port.shown.clear();
        answer(ui::AnswerOk);
        ((*form).*command)();
        EXPECT_EQ(boxes().join("|"), "Info:权限不够，请与超级管理员联系！");
        EXPECT_EQ(form->Mode, '0');
    }
    EXPECT_EQ(scalar("select count(*) from cMaterialUnit"), "1");
}

// Top class B1 holds middle class M1 with small classes 01 and 02, M2 with
// small class 01; goods G1 (M1/01), G2 (M1/02), G3 (M2/01).
class ClassDeletes : public CodeInForm {
  protected:
    // FourDir "Y" is set before seeding, so tiny classes are keyed by both big and middle class,
    // as in the seeded rows.
    ClassDeletes() {
        TSysPara.FourDir = "Y";
        seed();
    }
    void seed() {
        database.exec(
            "insert into cMaterialBigType (MaterialBigType_ID, MaterialBigType_Name) values ('B1', '甲')");
        for (const char* mid : {"M1", "M2"})
            database.exec(
                QString("insert into cMidType (MaterialBigType_ID, MidType_ID, MidType_Name) values "
                        "('B1', '%1', '中%1')")
                    .arg(mid));
        for (const char* row : {"M1,01", "M1,02", "M2,01"}) {
            const QStringList p = QString(row).split(',');
            database.exec(
                "insert into cMaterialTinyType (MaterialBigType_ID, MidType_ID, MaterialTinyType_ID, "
                "MaterialTinyType_Name) values ('B1', '" +
                p[0] + "', '" + p[1] + "', '小" + p[0] + p[1] + "')");
        }
        const char* goods[][3] = {{"G1", "M1", "01"}, {"G2", "M1", "02"}, {"G3", "M2", "01"}};
        for (const auto& g : goods)
            database.exec(QString("insert into aMaterial (Material_ID, Material_BigType, MidType_ID, "
                                  "Material_TinyType) values ('%1', 'B1', '%2', '%3')")
                              .arg(g[0], g[1], g[2]));
    }
    // Counts big, middle and tiny classes, then lists the remaining goods in order. The seeded
    // state reads "1/2/3/G1,G2,G3". Firebird's list() and rdb$database keep this in one scalar.
    QString rows() {
        return scalar(
            "select (select count(*) from cMaterialBigType) || '/' || (select count(*) from cMidType) || "
            "'/' || (select count(*) from cMaterialTinyType) || '/' || coalesce((select list(Material_ID) "
            "from "
            "(select Material_ID from aMaterial order by Material_ID)), '') from rdb$database");
    }
};

// Each case queues its replies in order and records the state after Delete. Whole top class:
// "0/0/0/". Middle class M1: M1, its two small classes, G1 and G2 go, giving "1/1/1/G3". Small
// class M1/01: it and G1 go, while M2/01 stays, giving "1/2/2/G2,G3". When G1 is in use, no class
// is deleted; in the top-class case the unused G2 and G3 still go.
TEST_F(ClassDeletes, GoodsInUseKeepTheClassAndUnusedGoodsGoAfterTheSecondWarning) {
    const struct {
        const char* name;
        const char* table;
        const char* parent;
        const char* mid;
        const char* code;
        QList<int> answers;
        bool goodsInUse;
        const char* after;
    } cases[] = {
        {"top class, No to the second warning",
         "cMaterialBigType",
         "",
         "",
         "B1",
         {6, 7},
         false,
         "1/2/3/G1,G2,G3"},
        {"top class, unused goods", "cMaterialBigType", "", "", "B1", {6, 6}, false, "0/0/0/"},
        {"top class, one item in use", "cMaterialBigType", "", "", "B1", {6, 6, 1}, true, "1/2/3/G1"},
        {"middle class with its small classes", "cMidType", "B1", "", "M1", {6, 6}, false, "1/1/1/G3"},
        {"four-level small class leaves the other middle class",
         "V_cMaterialTinyType",
         "B1",
         "M1",
         "01",
         {6, 6},
         false,
         "1/2/2/G2,G3"},
        {"small class with its item in use",
         "V_cMaterialTinyType",
         "B1",
         "M1",
         "01",
         {6, 6, 1},
         true,
         "1/2/3/G1,G2,G3"},
    };
    for (const auto& c : cases) {
        // A sales row naming G1 is what makes goods count as in use. Clearing it first keeps the
        // earlier cases free of that row.
        database.exec("delete from aOutMemo");
        if (c.goodsInUse)
            database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Material_ID) values "
                          "('01', 1, 'XS1', 'G1')");
        open(c.table, c.parent, c.mid);
        focusCode(c.code);
        for (int reply : c.answers)
            answer(reply);
        form->btnDelClick();
        EXPECT_EQ(rows(), c.after) << c.name;
        // Every queued reply must have been consumed, so the number of boxes shown equals the
        // length of the case's reply list.
        EXPECT_EQ(messages.port.pending(), 0) << c.name;
        // Rows are removed child-first and then reseeded, so every case starts from the same
        // four-level tree.
        for (const char* table : {"aMaterial", "cMaterialTinyType", "cMidType", "cMaterialBigType"})
            database.exec(QString("delete from ") + table);
        seed();
    }
}

} // namespace

namespace {

// The first Yes confirms the delete, and the second reply answers the warning about cities. No
// keeps everything ("1/2"). Yes removes P1 and its city C1 but keeps C2 of P2 ("0/1"). The No case
// leaves P1 in place for the Yes case.
TEST_F(CodeInForm, AProvinceGoesWithItsCitiesAfterTheWarning) {
    database.exec("delete from cCity");
    database.exec("delete from cProvince");
    database.exec("insert into cProvince (Province_ID, Province_Name) values ('P1', '甲省')");
    database.exec("insert into cCity (City_ID, City_Name, Province_ID) values ('C1', '城', 'P1')");
    database.exec("insert into cCity (City_ID, City_Name, Province_ID) values ('C2', '镇', 'P2')");
    const struct {
        int warning;
        const char* left;
    } cases[] = {{ui::AnswerNo, "1/2"}, {ui::AnswerYes, "0/1"}};
    for (const auto& c : cases) {
        open("cProvince");
        focusCode("P1");
        answer(ui::AnswerYes);
        answer(c.warning);
        form->btnDelClick();
        EXPECT_EQ(
            scalar("select (select count(*) from cProvince) || '/' || (select count(*) from cCity) from "
                   "rdb$database"),
            c.left);
    }
}

// Answering No leaves C1's "X" untouched. Answering Yes and then OK rewrites every city's
// abbreviation from its name, overwriting "X" and filling C2's empty one, and ends with the
// finished box.
TEST_F(CodeInForm, UpdatingAbbreviationsRewritesEveryCity) {
    database.exec("delete from cCity");
    database.exec(
        "insert into cCity (City_ID, City_Name, Province_ID, City_Abbr) values ('C1', '杭州', 'P1', 'X')");
    database.exec(
        "insert into cCity (City_ID, City_Name, Province_ID, City_Abbr) values ('C2', '宁波', 'P1', '')");
    open("V_cCity");
    EXPECT_TRUE(form->btnUpdateAbbr->isVisibleTo(form.get()));
    answer(ui::AnswerNo);
    form->btnUpdateAbbrClick();
    EXPECT_EQ(scalar("select City_Abbr from cCity where City_ID='C1'"), "X");
    answer(ui::AnswerYes);
    answer(ui::AnswerOk);
    form->btnUpdateAbbrClick();
    EXPECT_EQ(scalar("select list(City_Abbr, ',') from (select City_Abbr from cCity order by City_ID)"),
              "HZ,NB");
    EXPECT_EQ(boxes().last(), "Info:更新完毕！");
}

// Client K1 holds card type 1, so a successful recode of type 1 must move it as well. Each case
// types its text and reads the second box recorded. Blank and three-character codes, and the
// existing code "2", leave "1,2/1". Typing "9" gives "2,9/9".
TEST_F(CodeInForm, ChangingACardTypeCodeMovesItsClients) {
    database.exec("delete from cCardType");
    database.exec("insert into cCardType (CardType_ID, CardType_Name) values (1, '金卡')");
    database.exec("insert into cCardType (CardType_ID, CardType_Name) values (2, '银卡')");
    database.exec(
        "insert into aClient (ComUnit_ID, Client_ID, Client_Name, CardType_ID) values ('01', 'K1', '甲', 1)");
    const struct {
        const char* name;
        const char* typed;
        const char* box;
        const char* after; // card types, then the client's card type
    } cases[] = {
        {"blank", " ", "Info:请输入新编号，最长两位！", "1,2/1"},
        {"three characters", "123", "Info:编号超长，最长两位！", "1,2/1"},
        {"a code already used", "2", "Error", "1,2/1"},
        {"success", "9", "Info:编号修改完毕！", "2,9/9"},
    };
    for (const auto& c : cases) {
        messages.port.shown.clear();
        open("cCardType");
        EXPECT_TRUE(form->NChangeCodeID->isVisible());
        focusCode("1");
        // The typed text is queued ahead of the OK, so the typed code and the following box each
        // receive their own reply.
        messages.port.answer(1, c.typed);
        answer(ui::AnswerOk);
        form->NChangeCodeIDClick();
        EXPECT_TRUE(boxes().value(1).startsWith(c.box)) << c.name << ": " << boxes().join("|").toStdString();
        EXPECT_EQ(
            scalar("select list(CardType_ID, ',') from (select CardType_ID from cCardType order by 1)") +
                "/" + scalar("select CardType_ID from aClient"),
            c.after)
            << c.name;
    }
    // After the last, successful case, the form shows the row under its new code.
    EXPECT_EQ(form->eCode->text(), "9") << "the new code's row is shown";
}

} // namespace

namespace {

// For each table and product kind, the test checks the list query, the visible column titles and
// the visible optional fields. ProductKind '4' adds the quota column and checkbox for client
// types, while '7' hides them. FourDir "Y" adds the middle-class columns and field for tiny
// classes. The title must always be the caption plus "维护".
TEST_F(CodeInForm, EachKindOfTableListsItsColumnsAndShowsItsFields) {
    const struct {
        const char* table;
        QChar kind;
        const char* fourDir;
        const char* sql;
        const char* titles;
        const char* fields;
    } cases[] = {
        {"cMaterialUnit", '7', "",
         " select MaterialUnit_ID,MaterialUnit_Name from cMaterialUnit order by MaterialUnit_ID ",
         "计量单位编号,计量单位名称", "计量单位:"},
        {"cMaterialBigType", '7', "",
         " select MaterialBigType_ID,MaterialBigType_Name,No_Agio from cMaterialBigType order by "
         "MaterialBigType_ID ",
         "大类编号,大类名称,禁止打折", "大类:cbNo_Agio"},
        {"cMidType", '7', "",
         " select MidType_ID,MidType_Name,MaterialBigType_ID,MaterialBigType_Name,No_Agio from V_cMidType "
         "where 1=1  "
         "order by MaterialBigType_ID,MidType_ID ",
         "中类编号,中类名称,大类编号,大类名称,禁止打折", "中类:大类,cbNo_Agio"},
        {"V_cMaterialTinyType", '7', "",
         " select MaterialTinyType_ID,MaterialTinyType_Name,MaterialBigType_ID,MaterialBigType_Name,No_Agio "
         "from "
         "V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MaterialTinyType_ID ",
         "小类编号,小类名称,大类编号,大类名称,禁止打折", "小类:大类,cbNo_Agio"},
        {"V_cMaterialTinyType", '7', "Y",
         " select MaterialTinyType_ID,MaterialTinyType_Name,MidType_ID,MidType_Name,MaterialBigType_ID,"
         "MaterialBigType_Name,No_Agio from V_cMaterialTinyType where 1=1  order by "
         "MaterialBigType_ID,MidType_ID,MaterialTinyType_ID ",
         "小类编号,小类名称,中类编号,中类名称,大类编号,大类名称,禁止打折", "小类:大类,eMidType_ID,cbNo_Agio"},
        {"cProvince", '7', "",
         " select Province_ID,Province_Name,Province_Abbr from cProvince order by Province_ID ",
         "省份编号,省份名称,省份简码", "省份:eAbbr,btnUpdateAbbr"},
        {"V_cCity", '7', "",
         " select Province_ID,Province_Name,City_ID,City_Name,City_Abbr from V_cCity order by "
         "Province_ID,City_ID ",
         "省份编号,省份名称,城市编号,城市名称,城市简码", "城市:省份,eAbbr,btnUpdateAbbr"},
        {"V_aStorePos", '7', "",
         " select StorePos_ID,StorePos_Name,StorePos_Abbr from V_aStorePos where ComUnit_ID='01' order by "
         "StorePos_ID ",
         "仓库编号,仓库名称,简码", "仓库:eAbbr"},
        {"cClientType", '4', "",
         " select ClientType_ID,ClientType_Name,ClientType_CAbbr,ClientType_IsDE from cClientType order by "
         "ClientType_ID ",
         "客户类别编号,客户类别名称,中文简称,是否定额", "客户类别:eClientType_CAbbr,cbClientType_IsDE"},
        {"cClientType", '7', "",
         " select ClientType_ID,ClientType_Name,ClientType_CAbbr,ClientType_IsDE from cClientType order by "
         "ClientType_ID ",
         "客户类别编号,客户类别名称,中文简称", "客户类别:eClientType_CAbbr"},
        {"cCardType", '7', "", " select CardType_ID,CardType_Name from cCardType order by CardType_ID ",
         "卡别编号,卡别名称", "卡别:NChangeCodeID"},
    };
    for (const auto& c : cases) {
        TSysPara.ProductKind = c.kind;
        TSysPara.FourDir = c.fourDir;
        open(c.table);
        EXPECT_EQ(form->DBGrid1->dataset()->sql(), c.sql) << c.table;
        QStringList titles;
        for (int i = 0; i < form->DBGrid1->columnCount(); ++i) {
            if (form->DBGrid1->column(i).visible)
                titles << form->DBGrid1->column(i).caption;
        }
        EXPECT_EQ(titles.join(","), c.titles) << c.table;
        QStringList fields;
        if (form->eMaterial_BigType->isVisibleTo(form.get()))
            fields << form->lMaterial_BigType->text();
        // The expected fields string is the name label, then the parent label if shown, then the
        // object names of the visible optional widgets, in this fixed order.
        for (QWidget* w : std::initializer_list<QWidget*>{form->eMidType_ID, form->eAbbr, form->btnUpdateAbbr,
                                                          form->cbNo_Agio, form->eClientType_CAbbr,
                                                          form->cbClientType_IsDE}) {
            if (w->isVisibleTo(form.get()))
                fields << w->objectName();
        }
        if (form->NChangeCodeID->isVisible())
            fields << "NChangeCodeID";
        EXPECT_EQ(form->lName->text() + ":" + fields.join(","), c.fields) << c.table;
        EXPECT_EQ(form->windowTitle(), form->Caption + "维护");
    }
}

TEST_F(CodeInForm, NamesTakeNoBlanksAndEnterMovesOn) {
    open("V_aStorePos").btnAddClick();
    form->eName->clear();
    // A plain space and an ideographic space (U+3000) are typed between the characters. Both must
    // be dropped, leaving "北库一". The abbreviation must fill in as the name is typed.
    for (QChar c : QString::fromUtf16(u"北 库\u3000一")) {
        // The events carry text with key code 0, so only the character text is available to the
        // field's handling.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(form->eName, &press);
    }
    EXPECT_EQ(form->eName->text(), "北库一");
    EXPECT_EQ(form->eAbbr->text(), "BKY");
    // Enter moves focus from name to abbreviation to OK on the store form, and from code to name
    // on a typed class code.
    QTest::keyClick(form->eName, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->eAbbr);
    QTest::keyClick(form->eAbbr, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->btnOK);

    TSysPara.SelfMateTypeNo = "Y";
    open("cMaterialBigType").btnAddClick();
    // A space typed into a hand-typed class code is dropped too, leaving "01".
    QTest::keyClicks(form->eCode, "0 1");
    EXPECT_EQ(form->eCode->text(), "01");
    QTest::keyClick(form->eCode, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), form->eName);
}

} // namespace

namespace {

// With no name typed, Cancel returns to idle without asking, and Add, OK and the name field show
// idle state. With a name waiting, No keeps Mode 'A' and the text. Yes clears the name, returns to
// '0' and shows the idle hint.
TEST_F(CodeInForm, CancelAsksOnlyWhileANameWaitsForSaving) {
    open("cColor").btnAddClick();
    form->btnCancelClick();
    EXPECT_EQ(form->Mode, '0') << "no name: back to idle without a question";
    EXPECT_TRUE(form->btnAdd->isEnabled());
    EXPECT_FALSE(form->btnOK->isEnabled());
    EXPECT_FALSE(form->eName->isEnabled());
    form->btnAddClick();
    form->eName->setText("紫");
    answer(ui::AnswerNo);
    form->btnCancelClick();
    EXPECT_EQ(form->Mode, 'A') << "kept editing";
    EXPECT_EQ(form->eName->text(), "紫");
    answer(ui::AnswerYes);
    form->btnCancelClick();
    EXPECT_EQ(form->Mode, '0');
    EXPECT_EQ(form->eName->text(), "");
    EXPECT_EQ(form->pOprHint->text(), "录入请点击新建按钮");
}

} // namespace
