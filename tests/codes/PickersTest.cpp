// The code and list pickers: every row's statement on a new database of each
// product group, the SQL Server texts against their golden file, the rows the
// parameters and restrictions choose, and the registration by name.

#include "codes/Pickers/Pickers.h"
#include "codes/Pickers/PickerTable.h"

#include "RecordingPopups.h"

#include "core/ports/Bindings.h"
#include "core/records/DBVarState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/records/TrSetup.h"
#include "core/services/ConditionValues.h"
#include "core/services/LaterServices.h"
#include "core/sql/SqlLang.h"
#include "platform/db/Dataset.h"

#include "support/QtPrinters.h"
#include "support/ScriptedMessages.h"
#include "support/db/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The words, operator "店长" and unit "01" the rows fill in, and a fresh
// result; restrictAll() also holds every own-row restriction, requires audits
// and hides the service store, so that every marker has text.
class PickerState {
  public:
    // Resets the whole parameter record first, so fields left by an earlier test cannot reach the
    // statements. It then fills only the words and names that the statements and golden texts
    // contain. The result record starts empty, so result slots show only what this test's pickers
    // wrote.
    PickerState() {
        TSysPara = TSysParaRecord{};
        TSysPara.SellerTitle = "业务员";
        TSysPara.GoodsWord = "商品";
        TSysPara.OriginWord = "产 地";
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "01";
        TCodeResult = TCodeResultRecord{};
    }
    // Puts every global back to its default and calls ClearPickers, so the next test starts from
    // empty records whatever this one changed. Tests declare PickerState before RecordingPopups,
    // so the popups recorder is destroyed first.
    ~PickerState() {
        TSysPara = TSysParaRecord{};
        TsOperator = TsOperatorRecord{};
        TDBVar::resetState();
        TCodeResult = TCodeResultRecord{};
        TDBVar::ClearPickers();
    }
    // Every restriction code held, none of the others.
    static void restrictAll() {
        // The chained assignment sets all three switches to "Y". The replacement right test counts
        // any code starting with 'X' as held, so "XB", "XC", "XD" and "XE" all pass and every
        // other code fails.
        TSysPara.ClientMustAudit = TSysPara.SupplierMustAudit = TSysPara.HideFWItem = "Y";
        bindings().rightCheck = [](const QString& code) { return code.startsWith('X'); };
    }
};

// Gives the bare name when the row has no variant, and "name (variant)" otherwise. This keeps rows
// that share a name apart in failure messages and in the golden text.
QString pickerRowLabel(const PickerRow& row) {
    return row.variant.isEmpty() ? row.name : row.name + " (" + row.variant + ")";
}

// The variants are chosen by parameters; showing a row directly reaches each.
QList<RecordingPopups::Call> showEveryPickerRow() {
    // The recorder only captures popups shown while it lives, so the calls are copied out before
    // it goes. Each row is shown with empty text and condition. Callers check that the counts
    // match before pairing calls[i] with PickerRows()[i].
    RecordingPopups popups;
    for (const PickerRow& row : PickerRows())
        ShowPickerRow(row, "", "");
    return popups.calls;
}

// The pickers over tables or views that a product group's database does not
// have, in row order: the drug products' classes and clinic records, the
// repair workshop's modes, settlements and car orders.
const QMap<testdb::Group, QStringList> pickersAbsentByGroup = {
    {testdb::Group::General,
     {"PickFixMode", "PickMediKind", "PickRecipeDoctor", "PickRecipePatient", "PickRecipeChecker",
      "PickRecipeDispenser", "PickRepairWorker", "PickCarPreOrder", "PickTrainingRecord",
      "PickUnqualifiedDrugRecord", "PickStorageConditionRecord", "PickEquipmentRecord"}},
    {testdb::Group::Drug, {"PickFixMode", "PickRepairWorker", "PickCarPreOrder"}},
    {testdb::Group::Repair,
     {"PickMediKind", "PickRecipeDoctor", "PickRecipePatient", "PickRecipeChecker", "PickRecipeDispenser",
      "PickTrainingRecord", "PickUnqualifiedDrugRecord", "PickStorageConditionRecord",
      "PickEquipmentRecord"}},
};

TEST(Pickers, EveryRowListsItsColumnsOnEachProductGroupsNewDatabase) {
    PickerState state;
    PickerState::restrictAll();
    // DBKind must be set before FillSqlLang, since the statements are built in the dialect filled
    // there.
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();
    const QList<RecordingPopups::Call> calls = showEveryPickerRow();
    // Pairing by index below holds only if every row showed exactly one popup; otherwise the test
    // stops here.
    ASSERT_EQ(calls.size(), PickerRows().size());
    for (testdb::Group group : {testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair}) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        // Each product group gets a newly created database, so rows of one group cannot hide a
        // missing table in another.
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        QStringList failed;
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const PickerRow& row = PickerRows()[i];
            const PopupRequest& request = calls[i].request;
            // Each row uses its own dataset, so a statement that failed to open leaves nothing
            // behind for the next row.
            db::Dataset dataset(database.connection());
            dataset.setSql(request.sql);
            // The only accepted failure is an unknown table. The row's name is collected for the
            // comparison at the end, and its columns are not checked.
            if (!dataset.open()) {
                failed << row.name;
                EXPECT_TRUE(dataset.lastError().contains("Table unknown"))
                    << pickerRowLabel(row).toStdString() << ": " << dataset.lastError().toStdString();
                continue;
            }
            // The declared field count, the field list and the captions must agree in size. Every
            // listed field must be a column of the opened result, which fieldIndex reports as 0 or
            // more.
            EXPECT_EQ(request.fieldCount, request.fields.size()) << pickerRowLabel(row).toStdString();
            EXPECT_EQ(request.captions.size(), request.fields.size()) << pickerRowLabel(row).toStdString();
            for (const QString& field : request.fields)
                EXPECT_GE(dataset.fieldIndex(field), 0)
                    << pickerRowLabel(row).toStdString() << ": " << field.toStdString();
        }
        // Rows that share a name but differ in variant can fail together, so each name counts
        // once. The list must then equal the group's entry exactly and in row order. A picker that
        // newly fails, or a listed one that now opens, both break the test.
        failed.removeDuplicates();
        EXPECT_EQ(failed, pickersAbsentByGroup[group]);
    }
}

// One text per row: its popup, mode, search column and columns as a comment,
// then the statement; with every marker filled and again with none.
QString pickersGoldenText() {
    QString text;
    // Appends a heading, then one block per row built from showEveryPickerRow under the globals as
    // they stand at the call. Calling it twice with a change in between therefore yields two
    // sections.
    const auto write = [&](const QString& heading) {
        text += "-- " + heading + "\n\n";
        const QList<RecordingPopups::Call> calls = showEveryPickerRow();
        for (qsizetype i = 0; i < calls.size(); ++i) {
            const RecordingPopups::Call& call = calls[i];
            QStringList columns;
            // Each column is written as its field followed by its caption in double quotes. This
            // indexes captions by the field positions, which the first test checks are equal in
            // number.
            for (qsizetype c = 0; c < call.request.fields.size(); ++c)
                columns << call.request.fields[c] + " \"" + call.request.captions[c] + "\"";
            // The first arg call fills %1 to %3: the label, "code" or "list", and a crTable clause
            // that is empty when the call has none. The following arg calls fill the search
            // column, whether the row uses the text, and the joined columns.
            text += QString("-- %1: %2 popup%3, search column %4, text %5\n-- %6\n")
                        .arg(pickerRowLabel(PickerRows()[i]), call.kind == PopupKind::Code ? "code" : "list",
                             call.crTable.isEmpty() ? QString() : ", crTable " + call.crTable)
                        .arg(call.request.searchColumn)
                        .arg(PickerRows()[i].usesText ? "used" : "ignored", columns.join(", "));
            text += call.request.sql + ";\n\n";
        }
    };
    write("No restriction, audit or hidden store");
    // The restrictions stay on after this section. They are undone only by the caller's
    // PickerState destructor and the next right-test assignment.
    PickerState::restrictAll();
    write("Own clients only, audited rows, service store hidden");
    return text;
}

TEST(Pickers, SqlServerTextsEqualTheGoldenFile) {
    PickerState state;
    // The texts are built with the SQL Server kind "MS". The Firebird kind is restored before any
    // assertion, so a failing ASSERT that returns early cannot leave the "MS" dialect for later
    // tests.
    TrSetup.DBKind = "MS";
    TDBVar::FillSqlLang();
    const QString text = pickersGoldenText();
    TrSetup.DBKind = "FB";
    TDBVar::FillSqlLang();

    // With ZQ_TEST_DATA unset the folder is "/codes/mssql/". Any non-empty ZQ_UPDATE_GOLDEN first
    // rewrites the file from the current text, creating the folder, so the comparison below then
    // passes by construction.
    const QString folder = qEnvironmentVariable("ZQ_TEST_DATA") + "/codes/mssql/";
    QFile file(folder + "pickers.sql");
    if (!qEnvironmentVariableIsEmpty("ZQ_UPDATE_GOLDEN")) {
        QDir().mkpath(folder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
    }
    // The file is read back as UTF-8, as it was written, and compared as one whole text. Any
    // difference in a statement, a caption or spacing fails the test.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    EXPECT_EQ(text, QString::fromUtf8(file.readAll()));
}

// The setUp runs after a fresh PickerState with every right refused. The pick must show exactly
// one popup, and its statement, field count and initial text are compared exactly. The column and
// field check a single position in the field list.
struct PickerCase {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> pick;
    QString sql;
    int fieldCount;
    QString initText;
    // column index and field expected there
    int column;
    QString field;
};

// The unit condition as the callers pass it. The expected statements show it appended verbatim,
// spaces included, after "where 1=1 ".
const QString pickerUnitWhere = " and ComUnit_ID='01' ";

// What the parameters, restrictions and arguments choose.
TEST(Pickers, ParametersRestrictionsAndArgumentsChooseTheStatementAndColumns) {
    // Replaces the right test so only the listed codes count as held. The list is captured by
    // value because the lambda outlives this call.
    const auto right = [](QStringList held) {
        bindings().rightCheck = [held](const QString& code) { return held.contains(code); };
    };
    // The expected statements are compared as whole strings, so their doubled and trailing spaces
    // are part of what each picker must produce.
    const PickerCase cases[] = {
        {"client list of the car products has car columns", [] { TSysPara.ProductKind = '4'; },
         [] { TDBVar::PickClient("C1", pickerUnitWhere); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Car_No,"
         "Car_Type,Tel,Post_Addr,Mobile from V_aClient where 1=1  and ComUnit_ID='01'  and "
         "Code_Status='使用'  "
         "order by Client_ID",
         12, "", 7, "Car_No"},
        {"client list of other products has none", [] { TSysPara.ProductKind = '1'; },
         [] { TDBVar::PickClient("C1", pickerUnitWhere); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,"
         "Post_Addr,Mobile from V_aClient where 1=1  and ComUnit_ID='01'  and Code_Status='使用'  order by "
         "Client_ID",
         10, "", 7, "Tel"},
        {"XC with XE: entered by and assigned to the operator, audited",
         [&] {
             // With XC and XE held, the client list adds both an Input_Man1 and a C_Seller
             // condition on the operator, and the audit switch adds Audit_CState.
             right({"XC", "XE"});
             TSysPara.ClientMustAudit = "Y";
             // The expected 'O''Neil0123' shows the operator name cut to ten characters, giving
             // "O'Neil0123", and then its quote doubled.
             TsOperator.Operator_Name = "O'Neil0123456789";
         },
         [] { TDBVar::PickClient("", ""); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,"
         "Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='O''Neil0123'  "
         "and "
         "C_Seller='O''Neil0123'  and Audit_CState='通过'  order by Client_ID",
         10, "", 0, "Client_ID"},
        {"XC alone", [&] { right({"XC"}); }, [] { TDBVar::PickClientWithPersonalData("", ""); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,"
         "Post_Addr,PostNo,Mobile,Sex,CertifiType_ID,IDcard,Client_Com,Metier_ID,EduDegree_ID from V_aClient "
         "where 1=1  and Code_Status='使用'  and Input_Man1='店长'  order by Client_ID",
         17, "", 16, "EduDegree_ID"},
        {"the client chooser of Modify and Delete answers to XB and XD, not XC and XE",
         [&] {
             // All four are held, yet the edit chooser's filters match what XB and XD bring. The
             // next case shows that XB alone leaves PickClient's list unfiltered.
             right({"XB", "XC", "XD", "XE"});
         },
         [] { TDBVar::PickClientForEdit("", ""); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller from "
         "V_aClient where 1=1  and Code_Status='使用'  and Input_Man1='店长'  and C_Seller='店长'   order by "
         "Client_ID",
         7, "", 6, "C_Seller"},
        {"XB alone narrows the chooser, not the list", [&] { right({"XB"}); },
         [] { TDBVar::PickClient("", ""); },
         " select Client_ID, Client_Name,Leaguer_Card,C_Abbr,ClientType_Name,ClientType_ID,C_Seller,Tel,"
         "Post_Addr,Mobile from V_aClient where 1=1  and Code_Status='使用'  order by Client_ID",
         10, "", 0, "Client_ID"},
        {"suppliers without supply types: level name and code", [] {}, [] { TDBVar::PickSupplier("S1", ""); },
         " select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from "
         "V_cSupplierCom where 1=1  and Code_Status='使用'  order by SupplierCom_ID",
         6, "", 5, "Supplier_Level"},
        {"suppliers with supply types hand back the own number in slot 6, audited",
         [] { TSysPara.UseSupplyType = TSysPara.SupplierMustAudit = "Y"; },
         [] { TDBVar::PickSupplierForEdit("S1", pickerUnitWhere); },
         " select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,SupplyType_Name,Province_Name,"
         "SupplySelf_ID,ClientType_Name,Supplier_Level from V_cSupplierCom where 1=1  and ComUnit_ID='01'  "
         "and "
         "Code_Status='使用'  and Audit_SState='通过'  order by SupplierCom_ID",
         7, "", 6, "SupplySelf_ID"},
        {"HideFWItem hides store -1", [] { TSysPara.HideFWItem = "Y"; },
         [] { TDBVar::PickStore("1", pickerUnitWhere); },
         " select * from V_aStorePos  where 1=1  and ComUnit_ID='01'  and StorePos_ID<>'-1'  order by "
         "StorePos_ID",
         3, "", 2, "StorePos_Abbr"},
        {"stores otherwise include it", [] {}, [] { TDBVar::PickStore("1", ""); },
         " select * from V_aStorePos  where 1=1  order by StorePos_ID", 3, "", 0, "StorePos_ID"},
        {"three-level tiny types", [] {}, [] { TDBVar::PickGoodsTinyType("01", ""); },
         " select * from V_cMaterialTinyType where 1=1  order by MaterialBigType_ID,MaterialTinyType_ID ", 4,
         "01", 3, "MaterialBigType_Name"},
        {"four-level tiny types add the middle class", [] { TSysPara.FourDir = "Y"; },
         [] { TDBVar::PickGoodsTinyType("01", ""); },
         " select * from V_cMaterialTinyType where 1=1  order by "
         "MaterialBigType_ID,MidType_ID,MaterialTinyType_ID ",
         6, "01", 5, "MidType_Name"},
        {"a blank province lists every city", [] {}, [] { TDBVar::PickCity("  ", "北京"); },
         " select * from V_cCity where 1=1  order by City_ID ", 5, "", 4, "City_Abbr"},
        {"a province id enters quoted", [] {}, [] { TDBVar::PickCity("1'1", ""); },
         " select * from V_cCity where 1=1  and Province_ID = '1''1'   order by City_ID ", 5, "", 0,
         "City_ID"},
        {"the current unit enters quoted", [] { TDBVar::state().CurComUnit_ID = "0'1"; },
         [] { TDBVar::PickSupplierPayment("7"); },
         " select * from V_aSupplierPay where ComUnit_ID = '0''1'  order by ListNo", 8, "7", 7, "HandleMan"},
        {"a used text goes to the search box as typed, quote and all", [] {},
         [] { TDBVar::PickCardType("a'b", pickerUnitWhere); },
         " select * from cCardType where 1=1  and ComUnit_ID='01'  order by CardType_ID", 2, "a'b", 1,
         "CardType_Name"},
        {"an ignored text does not", [] {}, [] { TDBVar::PickPaymentMode("01", ""); },
         " select * from cAmtMode where 1=1  order by AmtMode_ID", 2, "", 0, "AmtMode_ID"},
        {"the table-name picker's suppliers: no text, the current unit", [] {},
         [] { TDBVar::PickCodeByTableName("S1", "cSupplierCom"); },
         " select SupplierCom_ID,SupplierCom_Name,csPay_EndDays,S_Abbr,ClientType_Name,Supplier_Level from "
         "V_cSupplierCom where 1=1  and ComUnit_ID='01'  and Code_Status='使用'  order by SupplierCom_ID",
         6, "", 0, "SupplierCom_ID"},
        {"the table-name picker's stores by either name", [] {},
         [] { TDBVar::PickCodeByTableName("1", "V_aStorePos"); },
         " select * from V_aStorePos  where 1=1  and ComUnit_ID='01'  order by StorePos_ID", 3, "", 0,
         "StorePos_ID"},
        {"the table-name picker's cities: all of them", [] {},
         [] { TDBVar::PickCodeByTableName("x", "cCity"); },
         " select * from V_cCity where 1=1  order by City_ID ", 5, "", 0, "City_ID"},
        {"the table-name picker's own list", [] {}, [] { TDBVar::PickCodeByTableName("01", "cMetier"); },
         " select * from cMetier  where 1=1  order by Metier_ID", 2, "01", 1, "Metier_Name"},
        {"the generic picker shows the statement as it is", [] {},
         [] { TDBVar::PickThreeColumnCode(" select A, B, C from T", "A", "B", "C", "a", "b", "c", "x"); },
         " select A, B, C from T", 3, "x", 2, "C"},
    };
    // Each case builds its own PickerState inside the loop, so globals are reset between cases.
    // Every right is refused before setUp, so a case holds only the rights it grants. The recorder
    // exists before setUp and pick, so exactly one popup must be captured.
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        PickerState state;
        bindings().rightCheck = [](const QString&) { return false; };
        RecordingPopups popups;
        c.setUp();
        c.pick();
        ASSERT_EQ(popups.calls.size(), 1);
        const PopupRequest& request = popups.last().request;
        EXPECT_EQ(request.sql, c.sql);
        EXPECT_EQ(request.fieldCount, c.fieldCount);
        EXPECT_EQ(request.initText, c.initText);
        // value() returns an empty string for an index past the end. A field list shorter than
        // expected therefore fails as a mismatch instead of reading out of range.
        EXPECT_EQ(request.fields.value(c.column), c.field);
    }
}

// A name the table-name picker does not know shows nothing and keeps the
// result; a cancelled picker empties only its own slots.
TEST(Pickers, UnknownTableNameShowsNothingAndCancelKeepsLaterSlots) {
    PickerState state;
    RecordingPopups popups;
    // Slots are preset so the test can tell which ones each picker call empties.
    TCodeResult.crFields[0] = "01";
    TCodeResult.crFields[5] = "kept";
    // The unknown name must show no popup and leave slot 0 as it was.
    TDBVar::PickCodeByTableName("01", "cNoSuchTable");
    EXPECT_TRUE(popups.calls.isEmpty());
    EXPECT_EQ(TCodeResult.crFields[0], "01");

    // The recorder picks nothing here. PickGoodsUnit's code popup on cMaterialUnit empties slot 0,
    // while slot 5, which that picker does not use, keeps its value.
    TDBVar::PickGoodsUnit("01", "");
    EXPECT_EQ(popups.last().crTable, "cMaterialUnit");
    EXPECT_EQ(popups.last().kind, PopupKind::Code);
    EXPECT_TRUE(TCodeResult.crFields[0].isEmpty());
    EXPECT_EQ(TCodeResult.crFields[5], "kept");
}

// Rows of a repair workshop's database, through the statements as shown.
class PickerLists : public testing::Test {
  protected:
    // Members are built before this body runs, so the database already exists here. EXPECT is used
    // because a constructor cannot return early the way ASSERT does.
    PickerLists() {
        EXPECT_EQ(database.error(), QString());
        TrSetup.DBKind = "FB";
        TDBVar::FillSqlLang();
    }
    // Runs raw SQL on the test database. A failure reports the driver's error together with the
    // statement.
    void exec(const QString& sql) {
        QSqlQuery query(database.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    }
    // The rows of the statement the picker showed, columns joined by "|".
    QStringList listed(const std::function<void()>& pick) {
        // Captures the statement the picker would show and opens it on the fixture's database. It
        // returns one string per row, with values in the popup's field order. An empty result
        // gives an empty list.
        RecordingPopups popups;
        pick();
        db::Dataset dataset(database.connection());
        dataset.setSql(popups.last().request.sql);
        EXPECT_TRUE(dataset.open()) << dataset.lastError().toStdString();
        QStringList rows;
        for (dataset.first(); !dataset.eof(); dataset.next()) {
            QStringList values;
            for (const QString& field : popups.last().request.fields)
                values << dataset.text(field).trimmed();
            rows << values.join('|');
        }
        return rows;
    }

    // Declared before the database, so the globals are set while the database is built and reset
    // only after it is gone.
    PickerState state;
    TestDatabase database{testdb::Group::Repair};
};

TEST_F(PickerLists, GoodsModelsListTheEmptyModelOnce) {
    // Two goods have an empty model and two have 'A'. The condition limits the list to these G
    // ids, so rows already present in the new database stay out. The joined rows carry a single
    // value each.
    for (const char* row : {"('G1', '甲', '')", "('G2', '乙', 'A')", "('G3', '丙', '')", "('G4', '丁', 'A')"})
        exec(QString("insert into aMaterial (Material_ID, Material_Name, Material_Pattern) values ") + row);
    EXPECT_EQ(listed([] { TDBVar::PickGoodsModel("", " and Material_ID like 'G%' "); }),
              QStringList({"", "A"}));
}

TEST_F(PickerLists, SplitPricesListEachUnitOnceAndCollapseEqualOnes) {
    // G1's middle and small units differ in both name and price, so it must give one row per unit.
    // The sort removes any dependence on row order.
    exec("insert into aMaterial (Material_ID, Material_Name, Mid_Unit, Mid_RetailPrice, Tiny_Unit, "
         "Tiny_RetailPrice) values ('G1', '甲', '盒', 10, '片', 1)");
    // G2 has the same unit and price at both levels, so the two collapse into the single row
    // "G2|乙|盒|5".
    exec("insert into aMaterial (Material_ID, Material_Name, Mid_Unit, Mid_RetailPrice, Tiny_Unit, "
         "Tiny_RetailPrice) values ('G2', '乙', '盒', 5, '盒', 5)");
    QStringList split = listed([] { TDBVar::PickGoodsSplitPrice("", " and Material_ID='G1'"); });
    split.sort();
    EXPECT_EQ(split, QStringList({"G1|甲|片|1", "G1|甲|盒|10"}));
    EXPECT_EQ(listed([] { TDBVar::PickGoodsSplitPrice("", " and Material_ID='G2'"); }),
              QStringList({"G2|乙|盒|5"}));
}

// Workers of settlements stay listed when the condition narrows the
// sub-repairs' workers, and when a sub-repair line has no worker.
TEST_F(PickerLists, RepairWorkersOfSettlementsStayListed) {
    const QString settle = "insert into bSettle (ComUnit_ID, Settle_No, RowNo, Fix_Man) values ";
    // The settlements hold 甲 and 乙, and the sub-repairs hold 乙, 丙 and a line with no worker.
    // Unfiltered, 乙 appears once and the empty worker adds no row.
    exec(settle + "('01', 'S1', 1, '甲')");
    exec(settle + "('01', 'S1', 2, '乙')");
    const QString subFix = "insert into bCarSubFix (ComUnit_ID, Fix_ID, RowNo, Fix_Man) values ";
    exec(subFix + "('01', 1, 1, '乙')");
    exec(subFix + "('01', 1, 2, '丙')");
    exec(subFix + "('01', 1, 3, null)");
    QStringList all = listed([] { TDBVar::PickRepairWorker("", ""); });
    all.sort();
    EXPECT_EQ(all, QStringList({"丙", "乙", "甲"}));
    // The condition narrows the list to 丙 from the sub-repairs, while 甲, which only a settlement
    // holds, stays. 乙, held by both tables, is not listed.
    QStringList narrowed = listed([] { TDBVar::PickRepairWorker("", " and Fix_Man='丙'"); });
    narrowed.sort();
    EXPECT_EQ(narrowed, QStringList({"丙", "甲"}));
}

// The query windows' condition fields reach the pickers by name, and the
// core's picker services reach their rows.
TEST(Pickers, RegisteredNamesAndHooksReachTheirRows) {
    PickerState state;
    // Captures messages instead of showing them. The check at the end requires that no field fell
    // through to a message.
    ScriptedMessagesScope messages;
    // Registration must come before PickValueForField so that the field names can reach their
    // pickers.
    registerPickers();
    struct ReachedPicker {
        const char* field;
        QString from; // a word of the statement shown
    };
    const ReachedPicker reached[] = {
        {"CardType_Name", "cCardType"},
        {"CertifiType_Name", "cCertifiType"},
        {"Client_Property", "aClient"},
        {"Co_Seller", "aOutMemo"},
        {"Operator_Name", "sOperator"},
        {"SupplyType_Name", "cSupplyType"},
        {"MidType_Name", "V_cMidType"},
        {"oBizType_Name", "coBizType"},
        {"oBillType_Name", "coBillType"},
        {"iBillType_Name", "ciBillType"},
        {"TrafficMode_Name", "cTrafficMode"},
        {"MaterialBigType_Name", "cMaterialBigType"},
        {"EarnType_Name", "cEarnType"},
        {"PayType_Name", "cPayType"},
        {"Color_Name", "cColor"},
        {"AmtMode_Name", "cAmtMode"},
        {"ReagentType_Name", "cReagentType"},
        {"SelfDefKind_Name", "cSelfDefKind"},
        {"MateKind_Name", "cMateKind"},
        {"MediKind_Name", "cMediKind"},
        {"ProductType_Name", "cProductType"},
        {"MaterialTinyType_Name", "V_cMaterialTinyType"},
        {"MaterialUnit_Name", "cMaterialUnit"},
        {"ComUnit_Name", "cComUnit"},
        {"SupplierCom_Name", "V_cSupplierCom"},
        {"StorePos_Name", "V_aStorePos"},
        {"Client_Name", "V_aClient"},
        {"Enrollment_Name", "cEnrollment"},
        {"EduDegree_Name", "cEduDegree"},
        {"Metier_Name", "cMetier"},
        {"FamilyStructrue_Name", "cFamilyStructrue"},
        {"FamilyMInclude_Name", "cFamilyMInclude"},
        {"Province_Name", "cProvince"},
        {"City_Name", "V_cCity"},
        {"ClientType_Name", "cClientType"},
    };
    RecordingPopups popups;
    for (const ReachedPicker& r : reached) {
        SCOPED_TRACE(r.field);
        // Counting before each call makes every field add exactly one popup, so a field that shows
        // nothing or shows twice fails.
        const qsizetype before = popups.calls.size();
        TDBVar::PickValueForField(r.field, "");
        ASSERT_EQ(popups.calls.size(), before + 1);
        // The spaces around the table name stop a shorter name from matching inside a longer one.
        // For example, " from cCity " does not match " from V_cCity ".
        EXPECT_TRUE(popups.last().request.sql.contains(" from " + r.from + " "))
            << popups.last().request.sql.toStdString();
    }
    EXPECT_TRUE(messages.port.shown.isEmpty());

    // These calls go through the core's picker services directly. Each is checked on the last
    // recorded popup.
    TDBVar::PickOperator("01");
    EXPECT_EQ(popups.last().request.initText, "01");
    TDBVar::PickOperatorGroup("");
    EXPECT_TRUE(popups.last().request.sql.contains(" from sGroup "));
    TDBVar::PickStaff("", " and Duty='经理'");
    // The condition is placed verbatim after "where 1=1 ", ahead of the order clause.
    EXPECT_EQ(popups.last().request.sql, " select Stuff_ID,Stuff_Name,Stuff_Abbr,Stuff_No,Duty from aStuff "
                                         "where 1=1  and Duty='经理' order by "
                                         "Stuff_ID");
    TDBVar::PickCompanyUnit("", " and ComUnit_ID<>'01' ");
    EXPECT_EQ(popups.last().request.sql,
              " select * from cComUnit where 1=1  and ComUnit_ID<>'01'  order by ComUnit_ID");
    // The company unit popup searches its column 3 rather than the first column.
    EXPECT_EQ(popups.last().request.searchColumn, 3);
}

} // namespace
