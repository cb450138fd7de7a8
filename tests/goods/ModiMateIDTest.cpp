// Recoding one goods row: the proposal under the new prefix, the checks, the
// batch as SQL Server text, and on a real database every holding table
// following the new code (gated tables only in their products), all or
// nothing.

#include "goods/ModiMateID/ModiMateID.h"

#include "../codes/RecordingPopups.h"
#include "core/ports/FormRequests.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "support/ServicesFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>

#include <map>

namespace {

TEST(RecodeSql, SqlServerBatchForTheCarProduct) {
    // With kind '4' and an empty separator, the statements are simply concatenated. The holding
    // tables come first, then aMaterial's class columns and its id, then bCarSubFix and bSettle.
    // No MidType_ID statement appears because the class value has no middle level.
    EXPECT_EQ(BuildRecodeBatch("01030001", "02050013", {"02", "", "05"}, '4', "").toStdString(),
              std::string(" update aAuditor set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aCheck set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aCraft set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aOutMemo set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aHold set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aIndent set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aMateGroup set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aOutPrice set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aPact set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aReceipt set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aRemainNum set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aMateFlow set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aMateSel set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aSaleInvoice set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aBuyInvoice set Material_ID='02050013'  where Material_ID='01030001' "
                          " update rSalePrize set Material_ID='02050013'  where Material_ID='01030001' "
                          " update aMaterial set Material_BigType='02'  where Material_ID='01030001' "
                          " update aMaterial set Material_TinyType='05'  where Material_ID='01030001' "
                          " update aMaterial set Material_ID='02050013'  where Material_ID='01030001' "
                          " update bCarSubFix set Material_ID='02050013'  where Material_ID='01030001' "
                          " update bSettle set Material_ID='02050013'  where Material_ID='01030001' "));
}

TEST(RecodeSql, FourLevelsWriteTheMiddleClassAndQuote) {
    // With the fourth member true, MidType_ID is written too. ";" ends each statement and the
    // quote in the old code is doubled. Kind '1' brings gReciFee and leaves out bSettle.
    const QString batch = BuildRecodeBatch("0'1", "0203050001", {"02", "03", "05", true}, '1', ";");
    EXPECT_TRUE(batch.contains(" update aMaterial set MidType_ID='03'  where Material_ID='0''1' ;"));
    EXPECT_TRUE(batch.contains(" update gReciFee set Material_ID='0203050001'  where Material_ID='0''1' ;"));
    // The class updates select by the old id, so they must run before aMaterial's own id changes;
    // after that they would match no row.
    EXPECT_LT(batch.indexOf("set Material_TinyType"), batch.indexOf("update aMaterial set Material_ID"));
    EXPECT_FALSE(batch.contains("bSettle"));
}

// CheckRecode returns the first failing check with its message, its warning flag and the widget to
// focus, or nothing when all pass. Each input is class, sequence, new code, old code. The first
// case's code "0050013" is also seven characters long, yet the top-class message wins, so class
// checks come before length checks.
TEST(RecodeSql, ChecksInOrder) {
    const QStringList none;
    const struct {
        const char* name;
        RecodeInput input;
        QStringList existing;
        QString message;
        bool warning;
        QString focus;
    } cases[] = {
        {"no top class",
         {{"", "", "05"}, "0013", "0050013", "01030001"},
         none,
         "请选择新大类！",
         false,
         "eMaterial_BigType"},
        {"no middle class",
         {{"02", "", "05", true}, "0013", "02050013", "01030001"},
         none,
         "请选择新中类！",
         false,
         "eMidType_ID"},
        {"no small class",
         {{"02", "", ""}, "0013", "020013", "01030001"},
         none,
         "请选择新小类！",
         false,
         "eMaterial_TinyType"},
        {"three-character sequence",
         {{"02", "", "05"}, "013", "0205013", "01030001"},
         none,
         "新顺序号必须为4位！",
         false,
         "eOrderID_N"},
        {"nine-character code",
         {{"02", "", "05"}, "0013", "020500013", "01030001"},
         none,
         "新编号必须为8位！",
         false,
         "eOrderID_N"},
        {"four levels want ten",
         {{"02", "03", "05", true}, "0013", "02030500013", "01030001"},
         none,
         "新编号必须为10位！",
         false,
         "eOrderID_N"},
        {"the old code",
         {{"01", "", "03"}, "0001", "01030001", "01030001"},
         none,
         "新旧编号一样了，请重新输入新顺序号！",
         false,
         "eOrderID_N"},
        {"a code in use",
         {{"02", "", "05"}, "0013", "02050013", "01030001"},
         {"水果", "苹果", "红富士"},
         "已有(水果 苹果 红富士)的编号与新编号重复！",
         true,
         "eOrderID_N"},
        {"passes", {{"02", "", "05"}, "FW13", "0205FW13", "01030001"}, none, "", false, ""},
    };
    for (const auto& c : cases) {
        // The lookup ignores the code it is given and returns the case's names. Any name makes the
        // "code in use" stop, with the names joined by spaces and warning set.
        const auto stop = CheckRecode(c.input, [&](const QString&) { return c.existing; });
        EXPECT_EQ(stop ? stop->message : QString(), c.message) << c.name;
        if (stop) {
            EXPECT_EQ(stop->warning, c.warning) << c.name;
            EXPECT_EQ(stop->focus, c.focus) << c.name;
        }
    }
}

// Each product's new database names the tables that hold a goods code; all
// but the report work tables follow a recode, so a table added later cannot
// be forgotten.
TEST(RecodeSql, EveryTableWithAGoodsCodeInEveryProductIsRecoded) {
    // The Firebird system tables list every user table, excluding views, that has a MATERIAL_ID
    // column. This is done once per database group.
    std::map<testdb::Group, QStringList> held;
    for (testdb::Group group : {testdb::Group::General, testdb::Group::Drug, testdb::Group::Repair}) {
        TestDatabase database(group);
        ASSERT_EQ(database.error(), QString());
        QSqlQuery query(database.connection());
        ASSERT_TRUE(
            query.exec("select trim(f.rdb$relation_name) from rdb$relation_fields f join rdb$relations r "
                       "on r.rdb$relation_name = f.rdb$relation_name where f.rdb$field_name = "
                       "'MATERIAL_ID' and r.rdb$view_blr is null and coalesce(r.rdb$system_flag, 0) = 0"));
        while (query.next())
            held[group] << query.value(0).toString();
        held[group].sort();
    }
    // For each product, the recoded tables plus the skipped ones are upper-cased as Firebird
    // stores them. They must equal the group's set exactly, so a listed table the schema lacks
    // fails as well as a held table no list names.
    for (const QString& product : Products::Codes()) {
        const QChar kind = Products::Kind(product);
        const testdb::Group group = Products::IsDrugProduct(product)     ? testdb::Group::Drug
                                    : Products::IsRepairProduct(product) ? testdb::Group::Repair
                                                                         : testdb::Group::General;
        QStringList recoded = RecodedTablesBefore() + QStringList{"aMaterial"} + RecodedTablesAfter(kind) +
                              RecodeSkippedTables();
        for (QString& table : recoded)
            table = table.toUpper();
        recoded.sort();
        EXPECT_EQ(recoded, held[group]) << product.toStdString();
    }
}

// On a drug product's database, where every recoded table but the car
// product's exists.
class Recode : public ServicesFixture {
  protected:
    // One goods row, 01030001, and one row in each of six holding tables. The services' connection
    // is pointed at the drug database so the form works on it.
    Recode() {
        EXPECT_EQ(drug.error(), QString());
        TMVars::state().Connection = drug.connection();
        for (const char* sql : {
                 "insert into aMaterial(Material_ID, Material_Name, Material_BigType, MidType_ID, "
                 "Material_TinyType) "
                 "values('01030001', '绿茶', '01', '-', '03')",
                 "insert into aAuditor(ComUnit_ID, List_No, InWare_No, Material_ID) values('01', 1, 'R1', "
                 "'01030001')",
                 "insert into aRemainNum(ComUnit_ID, End_Date, Material_ID) values('01', '2006-01-01', "
                 "'01030001')",
                 "insert into aMateFlow(ComUnit_ID, List_No, Material_ID) values('01', 1, '01030001')",
                 "insert into aMateSel(Material_ID) values('01030001')",
                 "insert into gMediCare(ComUnit_ID, ListNo, Care_No, Material_ID) values('01', 1, '1', "
                 "'01030001')",
                 "insert into gReciCn(ComUnit_ID, List_No, Material_ID) values('01', 1, '01030001')",
             })
            exec(QString::fromUtf8(sql));
        // With FourDir off there is no middle level, so a new code is top class, small class and a
        // four-digit sequence, as in 02050001.
        TSysPara.FourDir = "N";
    }
    ~Recode() override {
        TSysPara = TSysParaRecord{};
        TMVars::state().Connection = database.copy.connection();
        // The named reader is removed so the next test clones one from its own drug database.
        QSqlDatabase::removeDatabase("recode-reader");
    }
    void exec(const QString& sql) {
        QSqlQuery query(drug.connection());
        EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString() << "\n" << sql.toStdString();
    }
    // Read through a connection of its own: only committed rows.
    QString committed(const QString& sql) {
        // The reader is cloned once under a fixed name and reused. A separate connection cannot
        // see the form's uncommitted writes.
        QSqlDatabase reader = QSqlDatabase::contains("recode-reader")
                                  ? QSqlDatabase::database("recode-reader")
                                  : QSqlDatabase::cloneDatabase(drug.connection(), "recode-reader");
        reader.open();
        QString value;
        {
            QSqlQuery query(reader);
            if (query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
        reader.commit();
        return value;
    }

    // Table -> the code its row holds.
    QStringList codes() {
        QStringList all;
        for (const char* table :
             {"aMaterial", "aAuditor", "aRemainNum", "aMateFlow", "aMateSel", "gMediCare", "gReciCn"})
            all << QString(table) + "=" +
                       committed(QString("select Material_ID from ") + table +
                                 (QString(table) == "aMaterial" ? " where Material_Name='绿茶'" : ""));
        return all;
    }
    TestDatabase drug{testdb::Group::Drug};
    // The request fills the dialog with the old code 01030001 and its labels. With classes 02 and
    // 05, MakeNewNumber proposes the sequence, which is 0001 when no 0205 code exists. OK then
    // runs the recode, and Changed reports whether it was applied.
    bool recode(TModiMateID_F& form) {
        ApplyGoodsCodeChangeRequest(form, {"修改编号", "商品名称", "绿茶", "01030001", 5, 200});
        form.eMaterial_BigType->setText("02");
        form.eMaterial_TinyType->setText("05");
        form.MakeNewNumber();
        form.btnOKClick();
        return form.Changed;
    }
};

TEST_F(Recode, ProposalFollowsTheNewPrefixNumerically) {
    // The arg call pads n to four digits, so 1 becomes 0001, giving 02050001 to 02050012.
    for (int n = 1; n <= 12; ++n)
        exec(QString("insert into aMaterial(Material_ID) values('0205%1')").arg(n, 4, 10, QChar('0')));
    exec("insert into aMaterial(Material_ID) values('0205ABCD')");
    // A plain string maximum would pick 0205ABCD. The non-numeric sequence is ignored and 12 + 1
    // gives 0013.
    EXPECT_EQ(MakeNewRecodeSequence({"02", "", "05"}), "0013");
}

TEST_F(Recode, EveryHoldingTableFollowsInItsProduct) {
    const struct {
        QChar kind;
        QStringList expected;
    } cases[] = {
        {'0',
         {"aMaterial=02050001", "aAuditor=02050001", "aRemainNum=02050001", "aMateFlow=02050001",
          "aMateSel=02050001", "gMediCare=01030001", "gReciCn=01030001"}},
        {'1',
         {"aMaterial=02050001", "aAuditor=02050001", "aRemainNum=02050001", "aMateFlow=02050001",
          "aMateSel=02050001", "gMediCare=02050001", "gReciCn=02050001"}},
    };
    for (const auto& c : cases) {
        // Every case first puts all rows back to the old code and classes, so the second case
        // starts like the first.
        exec("update aMaterial set Material_ID='01030001', Material_BigType='01', Material_TinyType='03' "
             "where Material_Name='绿茶'");
        for (const char* table : {"aAuditor", "aRemainNum", "aMateFlow", "aMateSel", "gMediCare", "gReciCn"})
            exec(QString("update ") + table + " set Material_ID='01030001'");
        TSysPara.ProductKind = c.kind;
        // Yes confirms the recode, and Ok dismisses the success message.
        messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
        TModiMateID_F form;
        EXPECT_TRUE(recode(form)) << c.kind.toLatin1();
        // Kind '0' leaves gMediCare and gReciCn on 01030001, while kind '1' moves them too.
        EXPECT_EQ(codes(), c.expected) << c.kind.toLatin1();
        EXPECT_EQ(messages.port.shown.last().text, "编号修改成功！");
        EXPECT_EQ(
            committed("select Material_BigType||Material_TinyType from aMaterial where Material_Name='绿茶'"),
            "0205");
    }
}

TEST_F(Recode, AFailingTableLeavesEverythingUnchanged) {
    exec("create exception E_NO_RECODE 'no recode'");
    // The trigger makes the aRemainNum update fail partway through the batch. aAuditor, updated
    // earlier, must also keep its old code, so the batch applies as a whole or not at all.
    exec("create trigger T_NO_RECODE for aRemainNum before update as begin exception E_NO_RECODE; end");
    const QStringList before = codes();
    messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk).answer(ui::AnswerOk);
    TModiMateID_F form;
    EXPECT_FALSE(recode(form));
    EXPECT_EQ(codes(), before);
    EXPECT_EQ(messages.port.shown.last().text, "编号修改失败，请重试！");
    // After the failure message the dialog is not accepted, so the user can try again.
    EXPECT_EQ(form.result(), 0) << "the dialog stays open";
}

TEST_F(Recode, NoToTheQuestionChangesNothing) {
    const QStringList before = codes();
    // No answers the confirmation question. Nothing is written, and the label keeps the request's
    // text.
    messages.port.answer(ui::AnswerNo);
    TModiMateID_F form;
    EXPECT_FALSE(recode(form));
    EXPECT_EQ(codes(), before);
    EXPECT_TRUE(messages.port.shown.last().text.startsWith("您确实要修改[绿茶]的编号吗？请慎重考虑！\n"));
    EXPECT_EQ(form.lName->text(), "商品名称");
}

TEST_F(Recode, APickMovesTheFocusOnAsEnterDoes) {
    // RecordingPopups answers pick dialogs with the planned row. With no row planned, the pick is
    // cancelled.
    RecordingPopups popups;
    TModiMateID_F form;
    ApplyGoodsCodeChangeRequest(form, {"修改编号", "商品名称", "绿茶", "01030001", 5, 200});
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    form.eMaterial_BigType->setFocus();
    form.eMaterial_BigType->setText("01");
    form.eMaterial_TinyType->setText("03");
    // With FourDir off the middle-class edit is hidden, so Enter skips it and lands on the small
    // class without confirming.
    QTest::keyClick(form.eMaterial_BigType, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), form.eMaterial_TinyType->objectName())
        << "the hidden middle class is passed";
    EXPECT_FALSE(form.Changed) << "Enter in a class edit moves on, it does not confirm";

    form.eMaterial_BigType->setFocus();
    popups.planRow({"02", "水果"});
    // A pick fills the edit and moves focus on, just as Enter does.
    form.btnBigTypeClick();
    EXPECT_EQ(form.eMaterial_BigType->text(), "02");
    EXPECT_EQ(QApplication::focusWidget(), form.eMaterial_TinyType);

    form.eMaterial_TinyType->setFocus();
    // No row is planned, so this pick is cancelled and focus stays on the small class.
    form.btnTinyTypeClick();
    EXPECT_EQ(QApplication::focusWidget(), form.eMaterial_TinyType) << "a cancelled pick keeps the focus";
    popups.planRow({"05", "苹果"});
    form.btnTinyTypeClick();
    // A picked small class moves focus to the sequence edit.
    EXPECT_EQ(QApplication::focusWidget(), form.eOrderID_N);
}

} // namespace
