/*
 * Checks the rights read from sGroup, sOperator and sGroupPower. The fixture registers the shell
 * and adds two groups and two operators. One operator has a six-character name to show the
 * ten-byte cut, the other a space-padded name to show trimming. grant inserts one sGroupPower row
 * per code. CheckRight, CheckOwnRecordRight and LoadOperator are run with the table present and
 * dropped, and refusals are compared as shown messages. The function-code catalogue is checked
 * against its own naming rules and against TDBVar::IsRestrictionCode.
 */
#include "core/ports/Rights.h"
#include "core/records/Operator.h"
#include "shell/Register.h"
#include "shell/rights/FunctionCodes.h"
#include "shell/rights/Rights.h"

#include "support/ServicesFixture.h"

#include <QSet>

namespace {

class RightsTest : public ServicesFixture {
  protected:
    RightsTest() {
        registerShell();
        database.exec("insert into sGroup (Group_ID, Group_Name) values ('G1', '收银')");
        database.exec("insert into sGroup (Group_ID, Group_Name) values ('G2', '库管')");
        database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd, Group_ID) "
                      "values ('001', '一二三四五六', '', 'G1')");
        database.exec("insert into sOperator (Operator_ID, Operator_Name, Pwd, Group_ID) "
                      "values ('002', ' 李四 ', '', 'G2')");
    }
    // Codes are inserted as given, with no check that they exist.
    void grant(const QString& group, const QStringList& codes) const {
        for (const QString& code : codes)
            database.exec("insert into sGroupPower (Group_ID, Function_ID) values ('" + group + "', '" +
                          code + "')");
    }
};

const QString refusal = QStringLiteral("权限不够，请与超级管理员联系！");

} // namespace

TEST_F(RightsTest, CheckRightByOperatorKindAndDatabaseState) {
    struct Case {
        const char* operatorId;
        QStringList held; // codes of group G1
        bool dropTable;
        QString code;
        bool expected;
        bool refusalShown;
    };
    // ADMIN passes everything except VT. For group members, a missing ordinary code shows the
    // refusal. P codes and WF fail without a message, and so do VT and a three-letter code. XU
    // comes out true once the table is dropped, like the restriction flags in
    // FlagsFailClosedWhenTheRightsCannotBeRead.
    const QList<Case> cases = {
        {"ADMIN", {}, false, "VT", false, false},
        {"ADMIN", {}, false, "P1", true, false},
        {"ADMIN", {}, false, "A", true, false},
        {"ADMIN", {}, false, "AT", true, false},
        {"001", {}, false, "ABC", false, false},
        {"001", {}, false, "AA", false, true},
        {"001", {}, false, "AT", false, true},
        {"001", {}, false, "P1", false, false},
        {"001", {}, false, "P6", false, false},
        {"001", {}, false, "WF", false, false},
        {"001", {}, false, "VT", false, false},
        {"001", {"AA", "VT"}, false, "AA", true, false},
        {"001", {"AA", "VT"}, false, "VT", true, false},
        {"001", {"P2"}, false, "P2", true, false},
        {"001", {}, true, "AA", false, true},
        {"001", {}, true, "P3", false, false},
        {"001", {}, true, "WF", false, false},
        {"001", {}, true, "XU", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.operatorId + QStringLiteral(" asks ") + c.code).toStdString());
        database.exec("delete from sGroupPower");
        grant("G1", c.held);
        if (c.dropTable)
            database.exec("drop table sGroupPower");
        TsOperator.Operator_ID = c.operatorId;
        TsOperator.Group_ID = "G1";
        messages.port.shown.clear();
        if (c.refusalShown)
            messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(TDBVar::CheckRight(c.code), c.expected);
        ASSERT_EQ(messages.port.shown.size(), c.refusalShown ? 1 : 0);
        if (c.refusalShown) {
            EXPECT_EQ(messages.port.shown[0].text, refusal);
        }
        // Each case starts with a delete from sGroupPower, so a dropped table is recreated before
        // the next case.
        if (c.dropTable)
            database.exec(
                "create table sGroupPower (Group_ID varchar(5) not null, Function_ID char(2) not null)");
    }
}

TEST_F(RightsTest, OwnRecordsByNameCutToTenBytesAndTheRestrictionVI) {
    ASSERT_TRUE(TDBVar::LoadOperator("001"));
    // Five of the six characters survive the ten-byte cut, and the group name is loaded with the
    // operator.
    EXPECT_EQ(TsOperator.Operator_Name, "一二三四五");
    EXPECT_EQ(TsOperator.Group_Name, "收银");
    struct Case {
        QString enteringName;
        bool holdsVI;
        bool expected;
    };
    // Holding VI limits the operator to records entered under their own cut name: another name
    // passes only without VI. The uncut six-character name fails because it no longer equals the
    // loaded name.
    const QList<Case> cases = {
        {"一二三四五", true, true},
        {"张三", false, true},
        {"张三", true, false},
        {"一二三四五六", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enteringName.toStdString());
        database.exec("delete from sGroupPower");
        if (c.holdsVI)
            grant("G1", {"VI"});
        messages.port.shown.clear();
        if (!c.expected)
            messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(TDBVar::CheckOwnRecordRight(c.enteringName), c.expected);
        EXPECT_EQ(messages.port.shown.size(), c.expected ? 0 : 1);
    }
    // ADMIN passes for any name.
    TsOperator.Operator_ID = "ADMIN";
    EXPECT_TRUE(TDBVar::CheckOwnRecordRight("张三"));
}

TEST_F(RightsTest, LoadingAnotherOperatorReplacesEveryCachedFlag) {
    grant("G1", {"P1", "P2", "P3", "P4", "P5", "P6", "VT", "XF", "WO", "WN", "WM"});
    grant("G2", {"P3", "WO"});
    ASSERT_TRUE(TDBVar::LoadOperator("001"));
    for (bool flag :
         {TsOperator.P1, TsOperator.P2, TsOperator.P3, TsOperator.P4, TsOperator.P5, TsOperator.P6,
          TsOperator.VT, TsOperator.XF, TsOperator.WO, TsOperator.WN, TsOperator.WM})
        EXPECT_TRUE(flag);
    ASSERT_TRUE(TDBVar::LoadOperator("002"));
    // The padded name comes back trimmed.
    EXPECT_EQ(TsOperator.Operator_Name, "李四");
    // P2 is listed before P1 here; the expected values follow this order, and only P3 and WO are
    // held by G2.
    const QList<bool> flags = {TsOperator.P2, TsOperator.P1, TsOperator.P3, TsOperator.P4,
                               TsOperator.P5, TsOperator.P6, TsOperator.VT, TsOperator.XF,
                               TsOperator.WO, TsOperator.WN, TsOperator.WM};
    EXPECT_EQ(flags,
              QList<bool>({false, false, true, false, false, false, false, false, true, false, false}));
}

TEST_F(RightsTest, FlagsFailClosedWhenTheRightsCannotBeRead) {
    database.exec("drop table sGroupPower");
    ASSERT_TRUE(TDBVar::LoadOperator("002"));
    // When the table cannot be read, the P flags read false and the restriction flags read true,
    // so the operator ends up with fewer rights.
    EXPECT_FALSE(TsOperator.P1 || TsOperator.P2 || TsOperator.P3 || TsOperator.P4 || TsOperator.P5 ||
                 TsOperator.P6);
    EXPECT_TRUE(TsOperator.VT && TsOperator.XF && TsOperator.WO && TsOperator.WN && TsOperator.WM);
}

TEST_F(RightsTest, AnUnknownOperatorIsNotLoadedSilently) {
    TsOperator.Operator_ID = "ADMIN";
    messages.port.answer(ui::AnswerOk);
    // A failed load shows an Error message and keeps the operator already loaded.
    EXPECT_FALSE(TDBVar::LoadOperator("' or '1'='1"));
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].kind, "Error");
    EXPECT_EQ(TsOperator.Operator_ID, "ADMIN");
}

TEST(FunctionCodes, TheCatalogueAgreesWithItselfAndWithTheCoreRestrictions) {
    const QList<shell::FunctionBox>& boxes = shell::functionBoxes();
    EXPECT_EQ(boxes.size(), 218);
    EXPECT_EQ(shell::functionPages(), QStringList({"基础设置", "维修", "采购", "库存管理", "销售", "财务",
                                                   "查询", "报表", "门诊", "GSP", "数据", "价格权限"}));
    QSet<QString> names;
    QStringList restrictions;
    QStringList silent;
    // Each box name must be unique and equal "c" or "cb" followed by its code. The box kind must
    // agree with IsRestrictionCode for every code.
    for (const shell::FunctionBox& box : boxes) {
        const QString name = box.box;
        EXPECT_FALSE(names.contains(name)) << box.box;
        names.insert(name);
        EXPECT_TRUE(name == QString("c") + box.code || name == QString("cb") + box.code) << box.box;
        if (box.kind == shell::RightKind::Restriction)
            restrictions << box.code;
        if (box.kind == shell::RightKind::Silent)
            silent << box.code;
        EXPECT_EQ(TDBVar::IsRestrictionCode(box.code), box.kind == shell::RightKind::Restriction) << box.code;
    }
    EXPECT_EQ(restrictions.size(), 27);
    silent.sort();
    // These are the codes that CheckRight refuses without a message in the cases above.
    EXPECT_EQ(silent, QStringList({"P1", "P2", "P3", "P4", "P5", "P6", "WF"}));
    for (const QString& code : shell::codesWithoutBox())
        EXPECT_FALSE(names.contains("c" + code)) << code.toStdString();
}

TEST(FunctionCodes, GoodsWordCaptions) {
    struct Case {
        const char* box;
        QString caption;
    };
    // Boxes that mention goods take the given word in their caption; cAA and cbAU keep their
    // captions unchanged.
    const QList<Case> cases = {
        {"cAD", "配件使用状态设置"}, {"cW7", "成批设置配件使用状态"},
        {"cAX", "清除配件代码"},     {"cXX", "禁止修改配件"},
        {"cAA", "单位信息"},         {"cbAU", "中类"},
    };
    for (const Case& c : cases) {
        const auto it =
            std::find_if(shell::functionBoxes().begin(), shell::functionBoxes().end(),
                         [&](const shell::FunctionBox& box) { return QString(box.box) == c.box; });
        ASSERT_NE(it, shell::functionBoxes().end()) << c.box;
        EXPECT_EQ(shell::boxCaption(*it, "配件"), c.caption) << c.box;
    }
}
