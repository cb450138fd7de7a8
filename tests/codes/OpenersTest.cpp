// The record openers: for each opener and mode, the request handed to a later
// subsystem's form or the real unit and employee forms, with the locks the
// opener decides; sizes by screen width; the code change and the visit query.

#include "codes/Openers/Openers.h"

#include "codes/ComUnitIn/ComUnitIn.h"
#include "codes/Stuff/Stuff.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/dialogs/ChildForm.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlExec.h"
#include "platform/db/Dataset.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <functional>
#include <optional>

namespace {

// What a form was asked to show: the request's mode, caption and locks, or
// the real form's title, mode and state, as one line.
class Openers : public ServicesFixture {
  protected:
    // The operator is ADMIN in group G1. Every form binding turns its request into one line in
    // `shown`, and RunOpenedForm describes the real unit and employee forms instead of showing
    // them modally. The seeded rows are unit '01' at level 00, unit '09' at level 04, client C1 of
    // unit 01 and employee 5.
    Openers() {
        TSysPara.GoodsWord = "商品";
        TsOperator.Operator_ID = "ADMIN";
        TsOperator.Group_ID = "G1";
        TDBVar::state().SavedFlag = false;
        Bindings& b = bindings();
        // Records each right asked in `asked` and refuses only those listed in `denied`.
        b.rightCheck = [this](const QString& code) {
            asked << code;
            return !denied.contains(code);
        };
        // Client and supplier requests share one format from partner(), with a prefix naming which
        // binding received them.
        b.clientForm = [this](const TDBVar::PartnerFormRequest& r) { shown << "client " + partner(r); };
        b.supplierForm = [this](const TDBVar::PartnerFormRequest& r) { shown << "supplier " + partner(r); };
        b.goodsForm = [this](const TDBVar::GoodsFormRequest& r) {
            shown << QString("goods %1 %2 %3 %4%5")
                         .arg(r.mode, r.kind, r.caption, r.recordSql, r.readOnly ? " read-only" : "");
        };
        b.goodsGroupForm = [this](const TDBVar::GoodsGroupFormRequest& r) {
            shown << QString("group %1 %2 %3").arg(r.mode, r.caption, r.recordSql);
        };
        b.goodsDictionaryForm = [this](const TDBVar::GoodsDictionaryRequest& r) {
            shown << QString("dictionary %1 %2").arg(r.kind, r.caption);
        };
        // qobject_cast picks the form type. A unit form is described by title, level, edit mode,
        // code text and whether the code edit is open; an employee form by title, mode, name and
        // whether OK is enabled. Visible list commands are noted for both.
        codes::RunOpenedForm = [this](ui::Form& form) {
            if (auto* unit = qobject_cast<TcComUnitIn_F*>(&form))
                shown << QString("unit %1 %2 %3 code %4 %5")
                                 .arg(unit->windowTitle(), unit->UnitLevel, QString(unit->EditMode),
                                      unit->eComUnit_ID->text(),
                                      unit->eComUnit_ID->isEnabled() ? "open" : "locked") +
                             (unit->btnAdd->isVisibleTo(unit) ? " with list commands" : "");
            if (auto* stuff = qobject_cast<TStuff_F*>(&form))
                shown << QString("stuff %1 %2 %3 save %4")
                                 .arg(stuff->windowTitle(), QString(stuff->EditMode),
                                      stuff->eStuff_Name->text(), stuff->btnOK->isEnabled() ? "on" : "off") +
                             (stuff->btnAdd->isVisibleTo(stuff) ? " with list commands" : "");
        };
        // Unit '09' is at level 04 and is the row modified through the unit form; client C1
        // belongs to unit '01'.
        database.exec(
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level) values ('01','本店','00')");
        database.exec(
            "insert into cComUnit(ComUnit_ID,ComUnit_Name,ComUnit_Level) values ('09','分店','04')");
        database.exec("insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Audit_CState) "
                      "values ('01','C1','03','张三','通过')");
        // Employee 5 is the record EditStuffRecord('E', "5") loads, so its name appears in the
        // expected line.
        database.exec("insert into aStuff(Stuff_ID,Stuff_Name) values (5,'李四')");
    }
    ~Openers() override {
        // Restores the modal show, so later tests that open real forms are unaffected.
        codes::RunOpenedForm = [](ui::Form& form) { form.showModal(); };
        TSysPara = TSysParaRecord{};
        TDBVar::state().CurrentClientType.clear();
    }
    static QString partner(const TDBVar::PartnerFormRequest& r) {
        // Parts are joined by single spaces, so an empty hint or record statement leaves the
        // doubled spaces seen in the expected lines. The lock and card flags are appended only
        // when set.
        return QString("%1 %2 %3 %4 %5").arg(r.mode, r.partnerType, r.caption, r.hint, r.recordSql) +
               (r.directCardNumber ? " direct-card" : "") + (r.auditedLock ? " audited-lock" : "") +
               (r.amountLock ? " amount-lock" : "");
    }

    QStringList asked;
    QStringList denied;
    QStringList shown;
};

TEST_F(Openers, EachOpenerAndModeGivesItsRequestOrForm) {
    const QString clientWhere = " and Client_ID='C1' ";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::function<void()> open;
        QStringList expected;
    };
    const Case cases[] = {
        {"every record opener ignores 'D'",
         {},
         [&] {
             // The 'D' mode opens nothing in any record opener, so `shown` must stay empty.
             TDBVar::EditClientRecord('D', clientWhere, "03");
             TDBVar::EditSupplierRecord('D', "", "04");
             TDBVar::EditGoodsRecord('D', "", 'M');
             TDBVar::EditStuffRecord('D', "5");
             TDBVar::EditGoodsGroupRecord('D', "");
         },
         {}},
        {"a new client of a bill of type 02 is a subordinate unit",
         [] { TDBVar::state().CurrentClientType = "02"; },
         [&] { TDBVar::EditClientRecord('A', "", "03"); },
         {"unit 新建下属单位 02 A code 10 open"}},
        {"a client of type 04 is modified in the unit form with its code locked",
         {},
         [&] { TDBVar::EditClientRecord('E', " and ComUnit_ID='09' ", "04"); },
         {"unit 修改上级/平级单位 04 E code 09 locked"}},
        {"a new client takes the bill's client type",
         [] {
             // The bill's client type "05" wins over the "03" passed in, as the request's partner
             // type shows.
             TDBVar::state().CurrentClientType = "05";
             // With this prefix set, the request carries the direct-card flag.
             TSysPara.CardTypePre = "I";
         },
         [&] { TDBVar::EditClientRecord('A', "", "03"); },
         {"client A 05 客户档案   direct-card"}},
        {"modify: audited lock and the amount lock of a client without outbound rows",
         [] {
             // Client auditing gives the audited lock, and AccDefAmt the amount lock. The seeded
             // client has no outbound rows, so the amount lock applies.
             TSysPara.ClientMustAudit = "Y";
             TSysPara.AccDefAmt = "Y";
         },
         [&] { TDBVar::EditClientRecord('E', clientWhere, "03"); },
         {"client E 03 客户修改 修改记录  select * from V_aClient where ComUnit_ID='01'  and Client_ID='C1'  "
          "audited-lock amount-lock"}},
        {"modify without the two parameters locks nothing",
         {},
         [&] { TDBVar::EditClientRecord('E', clientWhere, "03"); },
         {"client E 03 客户修改 修改记录  select * from V_aClient where ComUnit_ID='01'  and "
          "Client_ID='C1' "}},
        {"audit",
         {},
         [&] { TDBVar::EditClientRecord('V', clientWhere, "03"); },
         {"client V 03 客户审核 审核记录  select * from V_aClient where ComUnit_ID='01'  and "
          "Client_ID='C1' "}},
        {"a new supplier of level 02 is a supplier",
         {},
         [&] { TDBVar::EditSupplierRecord('A', "", "02"); },
         {"supplier A 02 供应商  "}},
        {"a supplier of level 04 is modified in the unit form",
         {},
         [&] { TDBVar::EditSupplierRecord('E', " and ComUnit_ID='09' ", "04"); },
         {"unit 修改上级/平级单位 04 E code 09 locked"}},
        {"goods modify",
         {},
         [&] { TDBVar::EditGoodsRecord('E', " and Material_ID='G1' ", 'M'); },
         {"goods E M 商品字典 － 修改  select * from aMaterial where 1=1  and Material_ID='G1' "}},
        {"an XX group keeps even ADMIN from saving",
         [this] { database.exec("insert into sGroupPower(Group_ID,Function_ID) values ('G1','XX')"); },
         [&] { TDBVar::EditGoodsRecord('J', " and Material_ID='G1' ", 'M'); },
         {"goods J M 商品字典 － 修改  select * from aMaterial where 1=1  and Material_ID='G1'  read-only"}},
        {"a new goods item opens the dictionary",
         {},
         [&] { TDBVar::EditGoodsRecord('A', "", 'M'); },
         {"dictionary M 商品字典"}},
        {"goods groups",
         {},
         [&] {
             // Modify passes the record statement on V_aMateGroup built from the filter; the new
             // group at 636 passes an empty one.
             TDBVar::EditGoodsGroupRecord('E', " and MateGroup_Name='套餐' ");
             TDBVar::EditGoodsGroupRecord('A', "");
         },
         {"group E 商品组  select * from V_aMateGroup where 1=1  and MateGroup_Name='套餐' ",
          "group A 商品组 "}},
        {"a goods group without A4 opens nothing",
         [this] { denied << "A4"; },
         [&] { TDBVar::EditGoodsGroupRecord('E', ""); },
         {}},
        {"employees",
         {},
         [&] {
             // Modify loads employee 5's name, while the new record at 648 has an empty name. OK
             // stays enabled in both.
             TDBVar::EditStuffRecord('E', "5");
             TDBVar::EditStuffRecord('A', "");
         },
         {"stuff 员工信息 E 李四 save on", "stuff 员工信息 A  save on"}},
    };
    // Each case starts from default parameters and an empty sGroupPower, so no case's setup
    // carries into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        TSysPara = TSysParaRecord{};
        // Goods captions are built from GoodsWord, so it is set again after the reset.
        TSysPara.GoodsWord = "商品";
        denied.clear();
        // Removes the XX group power that one case inserts.
        database.exec("delete from sGroupPower");
        if (c.setUp)
            c.setUp();
        c.open();
        EXPECT_EQ(shown, c.expected);
    }
}

// Opening the service dictionary asks V3 and leaves exactly one 'FW' row in cMaterialBigType. With
// the client binding set to null, opening a client only shows a message.
TEST_F(Openers, ServiceItemsMakeTheirClassFirstAndAFormNotInstalledIsSaid) {
    TDBVar::OpenGoodsDictionaryWindow('F');
    EXPECT_EQ(shown, QStringList{"dictionary F 服务项目(指为客户提供的服务项目)"});
    EXPECT_EQ(committedText("select count(*) from cMaterialBigType where MaterialBigType_ID='FW'"), "1");
    EXPECT_TRUE(asked.contains("V3"));

    bindings().clientForm = nullptr;
    // The "not installed" message needs an answer, so Ok is scripted first.
    messages.port.answer(ui::AnswerOk);
    TDBVar::EditClientRecord('A', "", "03");
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "此功能尚未安装");
}

// Both batch editors ask AO. The goods editor is one pixel narrower than the screen, and the
// service editor is half the screen width plus 50. The height is 678 at width 1024 and 538
// otherwise.
TEST_F(Openers, TheBatchPriceEditorsNeedAOAndHandModeCaptionAndSize) {
    QStringList requests;
    bindings().priceSetForm = [&](const TDBVar::PriceSetRequest& r) {
        requests << QString("%1 %2 %3x%4").arg(r.mode).arg(r.caption).arg(r.width).arg(r.height);
    };
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the test assumes 1024, which gives height 678.
    const int width = screen ? screen->size().width() : 1024;
    const int height = width == 1024 ? 678 : 538;
    TDBVar::OpenBatchGoodsEditor();
    TDBVar::OpenBatchServiceEditor();
    EXPECT_EQ(asked, (QStringList{"AO", "AO"}));
    EXPECT_EQ(requests, (QStringList{QString("M 成批修改商品 %1x%2").arg(width - 1).arg(height),
                                     QString("F 成批修改服务 %1x%2").arg(width / 2 + 50).arg(height)}));
    // With AO refused, neither editor sends a request.
    denied << "AO";
    TDBVar::OpenBatchGoodsEditor();
    TDBVar::OpenBatchServiceEditor();
    EXPECT_EQ(requests.size(), 2) << "no request without the right";
}

// The dictionary is width - 1 for goods and width - 20 for services, with height 600 at 1024 and
// 518 at 1366. The batch editor's service width is width / 2 + 50: 562 at 1024, 733 at 1366.
TEST(OpenerSizes, FollowTheScreenWidth) {
    struct Case {
        QChar kind;
        int screen;
        codes::WindowSize dictionary;
        codes::WindowSize batch;
    };
    const Case cases[] = {
        {'M', 1024, {1023, 600}, {1023, 678}},
        {'F', 1024, {1004, 600}, {562, 678}},
        {'M', 1366, {1365, 518}, {1365, 538}},
        {'F', 1366, {1346, 518}, {733, 538}},
    };
    for (const Case& c : cases) {
        const codes::WindowSize d = codes::GoodsDictionarySize(c.kind, c.screen);
        const codes::WindowSize b = codes::BatchEditorSize(c.kind, c.screen);
        EXPECT_EQ(QList<int>({d.width, d.height, b.width, b.height}),
                  QList<int>({c.dictionary.width, c.dictionary.height, c.batch.width, c.batch.height}))
            << QString(c.kind).toStdString() << c.screen;
    }
}

TEST_F(Openers, TheGoodsCodeChangeIsForAdminOnlyAndPutsTheQueryBackOnTheItem) {
    database.exec("insert into aMaterial(Material_ID,Material_Name,Cost_Price,Use_Flag,MidType_ID) "
                  "values ('G1','甲',1,'Y','-')");
    database.exec("insert into aMaterial(Material_ID,Material_Name,Cost_Price,Use_Flag,MidType_ID) "
                  "values ('G2','乙',2,'Y','-')");
    // Items are read in id order; next() leaves the dataset on G2, the item whose code is changed.
    db::Dataset query(TMVars::state().Connection);
    ASSERT_TRUE(TMVars::OpenQuery(query, "select * from aMaterial order by Material_ID"));
    query.next();
    std::optional<TDBVar::GoodsCodeChangeRequest> asked;
    // Stands in for the code-change form: it records the request, renames G2 to A0 in the database
    // and returns true.
    bindings().goodsCodeChangeForm = [&](const TDBVar::GoodsCodeChangeRequest& r) {
        asked = r;
        database.exec("update aMaterial set Material_ID='A0' where Material_ID='G2'");
        return true;
    };

    // Any operator but ADMIN gets the refusal message and no form request.
    TsOperator.Operator_ID = "U1";
    messages.port.answer(ui::AnswerOk);
    TDBVar::ChangeGoodsCode(query);
    ASSERT_EQ(messages.port.shown.size(), 1);
    EXPECT_EQ(messages.port.shown[0].text, "权限不够，只有超级管理员才能修改！");
    EXPECT_FALSE(asked);

    TsOperator.Operator_ID = "ADMIN";
    TDBVar::ChangeGoodsCode(query);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->caption, "修改编号");
    EXPECT_EQ(asked->nameLabel, "商品名称");
    EXPECT_EQ(asked->goodsId + asked->goodsName, "G2乙");
    // After the change the query is read again and stands on the renamed row, A0.
    EXPECT_EQ(query.text("Material_ID"), "A0") << "the re-read query stands on the renamed item";
    EXPECT_TRUE(TDBVar::state().SavedFlag);
}

// The first call asks WU and opens the window with its pending caption already set. Once a child
// form of that name is registered, a later call asks no right and opens nothing new, even with WU
// refused.
TEST_F(Openers, TheVisitQueryOpensOnceAndThenOnlyComesForward) {
    int opened = 0;
    bindings().clientVisitQueryWindow = [&](const TDBVar::ClientVisitQueryRequest& r) {
        ++opened;
        EXPECT_EQ(r.caption, "客户回访查询");
        // The pending caption must be set before the binding is called.
        EXPECT_EQ(TMVars::state().PendingCaption, "客户回访查询");
    };
    TDBVar::OpenClientVisitQuery(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(asked, QStringList{"WU"});

    ChildForm open("ClientVisitQry_F");
    // Registering a child form under the visit window's name makes the opener treat the window as
    // already open.
    TMVars::RegisterChildForm(&open);
    asked.clear();
    denied << "WU";
    TDBVar::OpenClientVisitQuery(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(asked.isEmpty()) << "no rights check for an open window";
    // Removes the name, so later tests do not see an open visit window.
    TMVars::RemoveOpenFormName("ClientVisitQry_F");
}

} // namespace
