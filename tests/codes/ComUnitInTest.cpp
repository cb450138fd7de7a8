// The company units on a real database: the proposed code, the formats
// shown, the three saves with their client and supplier rows, the refusals,
// the current unit's name, the forced first unit, the form's visibility
// rules and presets, and the unit query.

#include "codes/ComUnitIn/ComUnitIn.h"
#include "codes/Guards/GuardsSql.h"
#include "codes/QrycComUnit/QrycComUnit.h"

#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "platform/grid/DataGrid.h"
#include "shell/Menu/MenuTable.h"

#include "support/ChainDatabase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Operator "店长", server date 2026-03-01, the unit picker answering with
// pickedUnit, the format reloads counted.
class ComUnitInTest : public testing::Test {
  protected:
    // Sets the SQL dialect words, server date, operator and pact parameter, and stubs the unit
    // picker and the format reload. The picker records each condition and answers in TCodeResult's
    // fields with pickedUnit and, when that is not empty, a name.
    ComUnitInTest() {
        TDBVar::FillSqlLang();
        TMVars::state().ServerDateText = "2026-03-01";
        TsOperator.Operator_Name = "店长";
        TSysPara.ViewPact = "Y";
        bindings().companyUnitPicker = [this](const QString&, const QString& condition) {
            pickerConditions << condition;
            TCodeResult.crFields[0] = pickedUnit;
            TCodeResult.crFields[1] = pickedUnit.isEmpty() ? QString() : QStringLiteral("名称");
        };
        // Counts reloads so tests can tell whether a save reached this step.
        bindings().companyNumberFormats = [this] { ++formatReloads; };
    }
    // Globals written by the constructor and by the form are reset so the next test starts clean.
    ~ComUnitInTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
        resetBindings();
    }
    // Builds an editor for one unit level; the tests use "00" for the own unit, saved with level
    // 00, and "02" for subordinate units, saved with level 02.
    std::unique_ptr<TcComUnitIn_F> form(const QString& level) {
        auto made = std::make_unique<TcComUnitIn_F>("cComUnitInX_F");
        made->UnitLevel = level;
        return made;
    }
    // Values are spliced into the SQL text, so ids and names passed here hold no quotes.
    void addUnit(const QString& id, const QString& name = "单位", const QString& level = "00") {
        database.exec("insert into cComUnit (ComUnit_ID, ComUnit_Name, ComUnit_Level) values ('" + id +
                      "', '" + name + "', '" + level + "')");
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }
    // Texts of every message box shown so far, in order; tests clear the list between steps to
    // check one step's messages.
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }

    ChainDatabase database;
    // Unit the picker stub answers with.
    QString pickedUnit;
    // Conditions the form passed to the picker, in call order.
    QStringList pickerConditions;
    int formatReloads = 0;
};

// The proposal is the highest number plus one: with ids 1, 2 and 10 it gives "11", where comparing
// as text would take "2" and give "3"; with no units it gives "1".
TEST_F(ComUnitInTest, TheNextCodeFollowsTheHighestNumber) {
    auto unit = form("02");
    EXPECT_EQ(unit->ProposeNextUnitId(), "1");
    for (const char* id : {"1", "2", "10"})
        addUnit(id);
    EXPECT_EQ(unit->ProposeNextUnitId(), "11");
    // New fills the code and the card prefix with the proposal and enters mode 'A'.
    unit->btnAdd->click();
    EXPECT_EQ(unit->eComUnit_ID->text(), "11");
    EXPECT_EQ(unit->eLeaguerCard_Pre->text(), "11");
    EXPECT_EQ(unit->EditMode, 'A');
}

TEST_F(ComUnitInTest, StoredFormatsAreSplitAndBlankOnesShowTheDefault) {
    const struct {
        QString stored;
        QString byDefault;
        QString prefix;
        QString format;
    } cases[] = {
        {"RK;YYMM-00001", "YYMMDD001", "RK", "YYMM-00001"},
        {"", "YYMM00001", "", "YYMM00001"},
        {";YYMMDD-001", "YYMM00001", "", "YYMMDD-001"},
        {"A;B;YYMM00001", "YYMMDD001", "A", "B;YYMM00001"},
    };
    // The stored text splits at its first ';': the part before is the prefix, all the rest the
    // format, so "A;B;YYMM00001" keeps "B;YYMM00001"; a blank one gives no prefix and the default
    // format.
    for (const auto& c : cases) {
        const codes::SplitFormat split = codes::SplitNumberFormat(c.stored, c.byDefault);
        EXPECT_EQ(split.prefix, c.prefix) << c.stored.toStdString();
        EXPECT_EQ(split.format, c.format) << c.stored.toStdString();
    }
    addUnit("1");
    // InWare gets a stored format and OutBase none, so the form shows one split value and one
    // default.
    database.exec("update cComUnit set InWare_Fmt='RK;YYMM-00001', OutBase_Fmt=null");
    auto unit = form("00");
    unit->ShowUnitRecord("1");
    EXPECT_EQ(unit->findChild<QLineEdit*>("eInWare_Pre")->text(), "RK");
    EXPECT_EQ(unit->findChild<QComboBox*>("cbInWare_Fmt")->currentText(), "YYMM-00001");
    EXPECT_EQ(unit->findChild<QLineEdit*>("eOutBase_Pre")->text(), "");
    // A null OutBase_Fmt shows the default "YYMM00001" with an empty prefix.
    EXPECT_EQ(unit->findChild<QComboBox*>("cbOutBase_Fmt")->currentText(), "YYMM00001");
}

TEST_F(ComUnitInTest, ASubordinateUnitIsAClientAndASupplierOfTheCurrentUnit) {
    addUnit("1", "总店");
    // Unit 1 is the current unit, so the new unit's client and supplier rows are filed under it.
    TDBVar::state().CurComUnit_ID = "1";
    auto unit = form("02");
    unit->btnAdd->click();
    // Quotes in the name and the prefix must reach the database unchanged.
    unit->eComUnit_Name->setText("O'Brien 分店");
    unit->findChild<QLineEdit*>("eInWare_Pre")->setText("F'1");
    unit->btnOK->click();
    EXPECT_EQ(unit->EditMode, '0');
    // The saved row keeps level 02, joins the prefix to the default inbound format as
    // "F'1;YYMMDD001" and stores 6 as RowCount_In.
    EXPECT_EQ(
        scalar("select ComUnit_Name||'|'||ComUnit_Level||'|'||InWare_Fmt||'|'||RowCount_In from cComUnit "
               "where ComUnit_ID='2'"),
        "O'Brien 分店|02|F'1;YYMMDD001|6");
    const QString client = "select ComUnit_ID||'|'||ClientType_ID||'|'||Client_Name||'|'||Audit_CState||'|'||"
                           "trim(Code_Status) from aClient where Client_ID='2'";
    const QString supplier =
        "select ComUnit_ID||'|'||Supplier_Level||'|'||SupplierCom_Name||'|'||Audit_SState||'|'||"
        "trim(Code_Status)||'|'||SupplySelf_ID from cSupplierCom where SupplierCom_ID='2'";
    // Client and supplier rows share the new unit's id "2", belong to unit 1, carry level 02 and
    // the unit's name, and are stored as passed and in use.
    EXPECT_EQ(scalar(client), "1|02|O'Brien 分店|通过|使用");
    EXPECT_EQ(scalar(supplier), "1|02|O'Brien 分店|通过|使用|0101001");

    // Modify asks the picker for a unit of the form's own level and loads the one answered.
    pickedUnit = "2";
    unit->btnModify->click();
    EXPECT_EQ(pickerConditions.value(0), " and ComUnit_Level='02' ");
    EXPECT_EQ(unit->eComUnit_Name->text(), "O'Brien 分店");
    EXPECT_FALSE(unit->eComUnit_ID->isEnabled());
    unit->eComUnit_Name->setText("南区分店");
    unit->btnOK->click();
    // Renaming the unit renames its client and supplier rows too.
    EXPECT_EQ(scalar(client), "1|02|南区分店|通过|使用");
    EXPECT_EQ(scalar(supplier), "1|02|南区分店|通过|使用|0101001");
    EXPECT_EQ(scalar("select ComUnit_Name from cComUnit where ComUnit_ID='2'"), "南区分店");

    // Delete enters mode 'D'; OK then asks for confirmation, answered Yes, and removes the unit
    // together with its client and supplier rows.
    unit->btnDel->click();
    EXPECT_EQ(unit->EditMode, 'D');
    database.messages.port.answer(ui::AnswerYes);
    unit->btnOK->click();
    EXPECT_EQ(texts(), QStringList{"确实要删除这条记录吗？"});
    EXPECT_EQ(scalar("select count(*) from cComUnit where ComUnit_ID='2'"), "0");
    EXPECT_EQ(scalar("select count(*) from aClient"), "0");
    EXPECT_EQ(scalar("select count(*) from cSupplierCom"), "0");
    EXPECT_EQ(unit->EditMode, '0');
}

TEST_F(ComUnitInTest, AUnitWithBillsCannotBeDeleted) {
    addUnit("1");
    addUnit("5", "分店", "02");
    // Key columns and values each guarded table needs for a bill row of unit 5; every table
    // GuardTests returns needs an entry in both maps.
    const QMap<QString, QString> keys = {{"aAuditor", "List_No,InWare_No"},
                                         {"aOutMemo", "Order_ID,OutBase_No"},
                                         {"aIndent", "List_No"},
                                         {"aOutPrice", "List_No"},
                                         {"aPact", "List_No,Pact_No"}};
    const QMap<QString, QString> values = {{"aAuditor", "1,'RK1'"},
                                           {"aOutMemo", "1,'XS1'"},
                                           {"aIndent", "1"},
                                           {"aOutPrice", "1"},
                                           {"aPact", "1,'HT1'"}};
    auto unit = form("02");
    pickedUnit = "5";
    // Each guard is tested alone: one bill row is inserted, the deletion is refused with that
    // guard's message while the unit and mode 'D' stay, then the row and the message log are
    // cleared for the next guard.
    for (const codes::UseTest& use : codes::GuardTests(codes::Guard::CompanyUnit)) {
        SCOPED_TRACE(use.table.toStdString());
        database.exec("insert into " + use.table + " (ComUnit_ID," + keys[use.table] + ") values ('5'," +
                      values[use.table] + ")");
        unit->btnDel->click();
        database.messages.port.answer(ui::AnswerOk);
        unit->btnOK->click();
        EXPECT_EQ(texts(), QStringList{use.message});
        EXPECT_EQ(scalar("select count(*) from cComUnit where ComUnit_ID='5'"), "1");
        EXPECT_EQ(unit->EditMode, 'D');
        database.messages.port.answer(ui::AnswerYes); // give the deletion up
        unit->btnCancel->click();
        EXPECT_EQ(unit->EditMode, '0');
        database.exec("delete from " + use.table);
        database.messages.port.shown.clear();
    }
}

TEST_F(ComUnitInTest, EditingTheCurrentUnitsNameReachesTheMainWindowAndReloadsTheFormats) {
    // The save is expected to write the new name into the widget named "eCurComUnit_Name" of this
    // window.
    QWidget mainWindow;
    auto* nameBox = new QLineEdit(&mainWindow);
    nameBox->setObjectName("eCurComUnit_Name");
    addUnit("1", "总店");
    TDBVar::state().CurComUnit_ID = "1";
    TDBVar::state().CurComUnit_Name = "总店";
    // At level "00" Modify loads the current unit's name with pickedUnit left empty.
    auto unit = form("00");
    unit->btnModify->click();
    EXPECT_EQ(unit->pOprHint->text(), "编辑记录");
    EXPECT_EQ(unit->eComUnit_Name->text(), "总店");
    unit->eComUnit_Name->setText("新总店");
    // Saving the current unit updates its name in the shared state and in the main window and
    // reloads the number formats once.
    unit->btnOK->click();
    EXPECT_EQ(TDBVar::state().CurComUnit_Name, "新总店");
    EXPECT_EQ(nameBox->text(), "新总店");
    EXPECT_EQ(formatReloads, 1);
    // Afterwards New is hidden and the hint shows its idle text.
    EXPECT_TRUE(unit->btnAdd->isHidden());
    EXPECT_EQ(unit->pOprHint->text(), "录入请点击新建");
}

TEST_F(ComUnitInTest, RefusedAndFailedSavesKeepTheEntry) {
    addUnit("1", "总店");
    TDBVar::state().CurComUnit_ID = "1";
    TDBVar::state().CurComUnit_Name = "总店";
    auto unit = form("02");
    unit->btnAdd->click();
    const struct {
        const char* name;
        QString code;
        QString unitName;
        QString message;
    } refusals[] = {
        {"blank name", "2", "", "单位名称不能为空！"},
        {"blank code", "", "分店", "单位编号不能为空！"},
        {"duplicate code", "1", "分店", "此单位编号已存在！"},
    };
    // Each refusal shows one message and keeps mode 'A', so the entry can be corrected and saved
    // again.
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.name);
        unit->eComUnit_ID->setText(c.code);
        unit->eComUnit_Name->setText(c.unitName);
        database.messages.port.answer(ui::AnswerOk);
        unit->btnOK->click();
        EXPECT_EQ(texts(), QStringList{c.message});
        EXPECT_EQ(unit->EditMode, 'A');
        database.messages.port.shown.clear();
    }

    // The insert fails: nothing but the numbering parameters changes.
    database.exec("create exception E_TEST 'refused'");
    database.exec("create trigger T_UNIT for cComUnit before insert as begin exception E_TEST; end");
    unit->eComUnit_ID->setText("1");
    unit->eComUnit_ID->setText("2");
    unit->eComUnit_Name->setText("分店");
    unit->rbCardC->setChecked(true);
    database.messages.port.answer(ui::AnswerOk);
    // The failed save shows one error and keeps the entry, writes no client row, leaves the
    // current unit's name and the formats alone, yet the card prefix "C" picked here is stored.
    unit->btnOK->click();
    ASSERT_EQ(database.messages.port.shown.size(), 1);
    EXPECT_EQ(database.messages.port.shown[0].kind, "Error");
    EXPECT_EQ(unit->EditMode, 'A');
    EXPECT_EQ(unit->eComUnit_Name->text(), "分店");
    EXPECT_EQ(scalar("select count(*) from aClient"), "0");
    EXPECT_EQ(TDBVar::state().CurComUnit_Name, "总店");
    EXPECT_EQ(formatReloads, 0);
    EXPECT_EQ(scalar("select Para_Name from sPaEx where Para_ID='CardTypePre'"), "C");
}

TEST_F(ComUnitInTest, ClosingWithoutAUnitSavesTheFirstOne) {
    auto unit = form("00");
    unit->show();
    database.messages.port.answer(ui::AnswerOk);
    // With no unit saved yet the form refuses to close and asks for a name.
    EXPECT_FALSE(unit->close());
    EXPECT_EQ(texts(), QStringList{"请先填写单位名称！"});

    unit->eComUnit_Name->setText("总店");
    unit->rbPactFmt1->setChecked(true);
    unit->rbCardI->setChecked(true);
    // With a name, closing saves the first unit as id 1 at level 00 and stores the chosen pact and
    // card options both in sPaEx and in TSysPara.
    EXPECT_TRUE(unit->close());
    EXPECT_EQ(scalar("select ComUnit_ID||'|'||ComUnit_Name||'|'||ComUnit_Level from cComUnit"), "1|总店|00");
    EXPECT_EQ(scalar("select Para_Name from sPaEx where Para_ID='PactFmtClient'"), "Y");
    EXPECT_EQ(scalar("select Para_Name from sPaEx where Para_ID='CardTypePre'"), "I");
    EXPECT_EQ(TSysPara.PactFmtClient, "Y");
    EXPECT_EQ(TSysPara.CardTypePre, "I");
}

TEST_F(ComUnitInTest, RowsAndGroupsFollowTheProductKindAndTheParameters) {
    const struct {
        const char* name;
        QChar kind;
        // concise goes into SysModel; each form is built after its case's parameters are set.
        QString clientFixNo, viewHold, viewPact, pointsHidden;
        quint8 concise;
        bool fixRow, fixPrefix, holdRow, pact, pactClient, card;
    } cases[] = {
        {"repair kind, all shown", '4', "N", "Y", "Y", "N", 0, true, true, true, true, true, true},
        {"repair numbers by client type", '4', "Y", "N", "N", "Y", 0, true, false, false, false, true, false},
        {"general kind, concise", '0', "N", "N", "Y", "N", 1, false, false, false, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TSysPara.ProductKind = c.kind;
        TSysPara.ClientFixNo = c.clientFixNo;
        TSysPara.ViewHold = c.viewHold;
        TSysPara.ViewPact = c.viewPact;
        TSysPara.PF6 = c.pointsHidden;
        TSysPara.SysModel = c.concise;
        auto unit = form("00");
        // isVisibleTo(unit) tells whether a widget would show with the form, which is never shown
        // here.
        EXPECT_EQ(unit->findChild<QLabel*>("lFix")->isVisibleTo(unit.get()), c.fixRow);
        EXPECT_EQ(unit->findChild<QComboBox*>("cbFix_Fmt")->isVisibleTo(unit.get()), c.fixRow);
        EXPECT_EQ(unit->findChild<QLineEdit*>("eFix_Pre")->isVisibleTo(unit.get()), c.fixPrefix);
        EXPECT_EQ(unit->findChild<QLabel*>("lHold")->isVisibleTo(unit.get()), c.holdRow);
        EXPECT_EQ(unit->gbPact->isVisibleTo(unit.get()), c.pact);
        // rbPactFmt1 is checked by its own hidden flag because in the second case the pact group
        // is hidden while the button itself is not.
        EXPECT_EQ(!unit->rbPactFmt1->isHidden(), c.pactClient);
        EXPECT_EQ(unit->gbCard->isVisibleTo(unit.get()), c.card);
    }
}

TEST_F(ComUnitInTest, EveryPresetOfTheMenuAndTheClearingWindowResolves) {
    auto unit = form("00");
    QStringList missing;
    // Looks a preset's target up on the form, as a Qt property for Property presets and as a child
    // object by name otherwise, and collects the ones not found.
    const auto resolve = [&](MenuPreset::Kind kind, const QString& target) {
        const bool found = kind == MenuPreset::Property ? unit->property(target.toLatin1()).isValid()
                                                        : unit->findChild<QObject*>(target) != nullptr;
        if (!found)
            missing << target;
    };
    int presets = 0;
    for (const MenuCommand& row : mainMenuCommands()) {
        if (QLatin1String(row.formClass) != QLatin1String("TcComUnitIn_F"))
            continue;
        for (const MenuPreset& preset : row.presets) {
            resolve(preset.kind, preset.target);
            ++presets;
        }
    }
    // At least 8 presets must be checked, so a renamed form class cannot pass with none found.
    EXPECT_GE(presets, 8);
    // What the menu adds for the own unit and what the clearing window addresses.
    for (const char* name : {"btnAdd", "btnModify", "btnDel"})
        resolve(MenuPreset::Click, name);
    resolve(MenuPreset::Property, "UnitLevel");
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

TEST_F(ComUnitInTest, TheUnitQueryListsEveryUnitInItsTwentyColumns) {
    addUnit("1", "总店");
    addUnit("2", "分店", "02");
    TDBVar::state().CurComUnit_ID = "1";
    TQrycComUnit_F query;
    // The grid stays empty until RunQuery.
    EXPECT_EQ(query.dxDBGrid1->rowCount(), 0);
    query.RunQuery();
    EXPECT_EQ(query.dxDBGrid1->rowCount(), 2);
    QStringList shown;
    // Only visible columns count; field names and captions are compared case-insensitively and in
    // order with the 20 declared query fields.
    for (int i = 0; i < query.dxDBGrid1->columnCount(); ++i) {
        const grid::DataGridColumn& column = query.dxDBGrid1->column(i);
        if (column.visible)
            shown << column.fieldName + " " + column.caption;
    }
    QStringList expected;
    for (const QueryField& field : companyUnitQueryFields())
        expected << field.name + " " + field.label;
    EXPECT_EQ(expected.size(), 20);
    EXPECT_EQ(shown.join("\n").toUpper(), expected.join("\n").toUpper());
}

} // namespace
