// The client entry form on a real database: the checks in their order, the
// card suggestions, new saves through the numbering procedure, and modify
// with the copies on outbound bills and the top-ups of a changed card.

#include "partners/ClientIn/ClientIn.h"

#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "partners/Register.h"

#include "support/ChainDatabase.h"
#include "support/CutOff.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The name has an apostrophe, a semicolon and CJK text, so the tests can show how each piece of
// built SQL quotes it.
const QString tricky = QStringLiteral("O'Hara;张");

class ClientInTest : public testing::Test {
  protected:
    // Unit 1 has card prefix 88. There are three client types (01, 03, 05) and two card types (1
    // and 12), one of them one character long and one two characters long.
    ClientInTest() {
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 3, 1));
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "1";
        TDBVar::state().LeaguerCard_Pre = "88";
        for (const char* table : {"cClientType", "cCardType", "aClient"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('01', '个人')");
        database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('03', '批发公司')");
        database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('05', '其他')");
        database.exec("insert into cCardType (CardType_ID, CardType_Name) values ('1', '普通卡')");
        database.exec("insert into cCardType (CardType_ID, CardType_Name) values ('12', '金卡')");
    }
    // RunRecordForm is not reset here. The tests that replace it set it back themselves.
    ~ClientInTest() override {
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
        resetBindings();
    }
    // Clicking Add puts a new form into its add mode before any test fills it.
    std::unique_ptr<TClientIn_F> newEntry() {
        auto form = std::make_unique<TClientIn_F>("ClientIn_F");
        form->btnAdd->click();
        return form;
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }
    // The message texts are collected in the order they were shown, so a test can expect exactly
    // one message or none.
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }

    ChainDatabase database;
};

TEST_F(ClientInTest, EachCheckTellsItsMessageAndFocusesItsField) {
    const struct {
        const char* name;
        std::function<void(TClientIn_F&)> set;
        QString message;
        const char* focus;
    } cases[] = {
        {"no id", [](TClientIn_F& f) { f.eClient_ID->clear(); }, "客户编号不能为空！", "eClient_ID"},
        {"no type",
         [](TClientIn_F& f) {
             f.eClientType_ID->clear();
             // The id is filled again, so the id check, which runs first, passes and the type
             // check is the one reached.
             f.eClient_ID->setText("01000001");
         },
         "客户类别不能为空！", "eClientType_ID"},
        {"no card type under Y",
         [](TClientIn_F& f) {
             TSysPara.CardTypePre = "Y";
             f.eCardType_ID->clear();
         },
         "卡别不能为空！", "eCardType_ID"},
        {"unit type", [](TClientIn_F& f) { f.eClientType_ID->setText("02"); }, "客户类别输入错误！",
         "eClientType_ID"},
        {"unknown type", [](TClientIn_F& f) { f.eClientType_ID->setText("09"); }, "客户类别输入错误！",
         "eClientType_ID"},
        {"no name", [](TClientIn_F& f) { f.eClient_Name->clear(); }, "客户名称不能为空！", "eClient_Name"},
        {"no contract prefix",
         [](TClientIn_F& f) {
             f.ePact_Prefix->show();
             f.ePact_Prefix->clear();
         },
         "合同前缀不能为空！", "ePact_Prefix"},
        {"suffix of 5", [](TClientIn_F& f) { f.eLeaguer_Card->setText("12345"); }, "会员卡后缀必须为6位！",
         "eLeaguer_Card"},
        {"empty suffix", [](TClientIn_F& f) { f.eLeaguer_Card->clear(); }, "会员卡后缀必须为6位！",
         "eLeaguer_Card"},
        {"id card of 16",
         [](TClientIn_F& f) {
             f.eCertifiType_ID->setText("3");
             f.eIDcard->setText("1234567890123456");
         },
         "身份证号只能15位或18位！", "eIDcard"},
        {"post code of 5", [](TClientIn_F& f) { f.ePostNo->setText("12345"); }, "邮编长度为6位！", "ePostNo"},
        {"bad birthday", [](TClientIn_F& f) { f.eBirthDay->setText("20261399"); }, TMVars::DateErrorText,
         "eBirthDay"},
        {"bad end of membership", [](TClientIn_F& f) { f.eEnrollmentEnd_Date->setText("2026-02-30"); },
         TMVars::DateErrorText, "eEnrollmentEnd_Date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from "N", because the card-type case switches to "Y".
        TSysPara.CardTypePre = "N";
        auto form = newEntry();
        form->show();
        form->eClient_Name->setText("张三");
        c.set(*form);
        // Clearing the shown messages first means only this case's message is compared.
        database.messages.port.shown.clear();
        database.messages.port.answer(1);
        // Each case must fail with exactly one message and put the focus on the field that caused
        // it.
        EXPECT_FALSE(form->ValidateEntry());
        EXPECT_EQ(texts(), QStringList{c.message});
        ASSERT_NE(form->focusWidget(), nullptr);
        EXPECT_EQ(form->focusWidget()->objectName(), QLatin1String(c.focus));
    }
}

TEST_F(ClientInTest, SuffixesAreCutToSixAndDirectCardsTakeAnyLength) {
    const struct {
        QString source;
        QString typed;
        QString card; // after the prefix; the whole card under "I"
    } cases[] = {
        {"N", "1234567", "234567"},
        {"N", "000001", "000001"},
        {"I", "", ""},
        {"I", "A1234", "A1234"},
    };
    // Under "N" only the last six digits are kept: 1234567 becomes 234567. Under "I" the typed
    // card is kept whole, at any length, even when empty.
    for (const auto& c : cases) {
        SCOPED_TRACE((c.source + " " + c.typed).toStdString());
        TSysPara.CardTypePre = c.source;
        auto form = newEntry();
        form->eClient_Name->setText("张三");
        form->eLeaguer_Card->setText(c.typed);
        EXPECT_TRUE(form->ValidateEntry());
        // After the checks, the card field holds the prefix field's text followed by the expected
        // part.
        EXPECT_EQ(form->eLeaguer_Card->text(), form->eLeaguerCard_Pre->text() + c.card);
    }
}

TEST_F(ClientInTest, TheCardIsSuggestedByTheNumberingParameter) {
    // This card of unit 2 is 812000041, and the "Y"/12 case still suggests 000042 from it.
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Leaguer_Card) "
                  "values ('2', '01000009', '01', '别家', '812000041')");
    // A one-character card type is numbered by the unit's own cards.
    database.exec("update or insert into cComUnit (ComUnit_ID, ComUnit_Name, LeaguerCard_Pre) "
                  "values ('1', '总店', '88') matching (ComUnit_ID)");
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Leaguer_Card) "
                  "values ('1', '01000008', '01', '本店', '881000007')");
    // This unit 2 card, 881000050, is ignored for type 1, which suggests 000008 after unit 1's own
    // 881000007.
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Leaguer_Card) "
                  "values ('2', '01000010', '01', '别家', '881000050')");
    const struct {
        QString source;
        QString cardType;
        QString prefix;
        QString suffix;
        bool prefixShown;
    } cases[] = {
        {"Y", "12", "812", "000042", true},
        {"Y", "1", "881", "000008", true},
        {"I", "1", "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        TSysPara.CardTypePre = c.source;
        auto form = newEntry();
        form->eCardType_ID->setText(c.cardType);
        EXPECT_EQ(form->eLeaguerCard_Pre->text(), c.prefix);
        EXPECT_EQ(form->eLeaguer_Card->text(), c.suffix);
        EXPECT_EQ(!form->eLeaguerCard_Pre->isHidden(), c.prefixShown);
        if (c.source == QLatin1String("I")) {
            // Under "I" the prefix is hidden and empty, and the card field accepts up to 15
            // characters.
            EXPECT_EQ(form->eLeaguer_Card->MaxLength, 15);
        }
    }
}

TEST_F(ClientInTest, ANewClientIsNumberedByTheProcedureAndTheNextEntryKeepsTheTypes) {
    TSysPara.CardTypePre = "N";
    auto form = newEntry();
    // A new entry opens in mode 'A' with id 01000001. The sex defaults to 女, and membership ends
    // one year after the 2026-03-01 login date.
    EXPECT_EQ(form->Mode, 'A');
    EXPECT_EQ(form->eClient_ID->text(), "01000001");
    EXPECT_EQ(form->eSex->currentText(), "女");
    EXPECT_EQ(form->eEnrollmentEnd_Date->text(), "2027-03-01");
    form->eClient_Name->setText(tricky);
    form->eLeaguer_Card->setText("000777");
    form->btnOK->click();
    EXPECT_EQ(texts(), QStringList());
    // A single row holds the values stored by the save. The card status is Y, both card amounts
    // are 0, the code status is 使用, the operator is recorded, StartCo is 1900-01-01, and the card
    // is the prefix plus 000777.
    EXPECT_EQ(
        scalar(
            "select Client_ID||'|'||Client_Name||'|'||Card_Status||'|'||cast(CardAdd_Amt as integer)||'|'||"
            "cast(CardRemain_Amt as integer)||'|'||trim(Code_Status)||'|'||Input_Man1||'|'||"
            "cast(StartCo_Date as date)||'|'||Leaguer_Card from aClient where ComUnit_ID='1'"),
        "01000001|" + tricky + "|Y|0|0|使用|店长|1900-01-01|" + form->eLeaguerCard_Pre->text() + "000777");
    // After a save the form stays in add mode with the same type. The id goes on to 01000002 and
    // the name is cleared for the next client.
    EXPECT_EQ(form->Mode, 'A');
    EXPECT_EQ(form->eClientType_ID->text(), "01");
    EXPECT_EQ(form->eClient_ID->text(), "01000002");
    EXPECT_EQ(form->eClient_Name->text(), "");

    // The same card again goes back to its suffix and saves nothing.
    database.messages.port.answer(1);
    form->eClient_Name->setText("李四");
    form->eLeaguer_Card->setText("000777");
    form->btnOK->click();
    EXPECT_EQ(texts().last(), "此会员卡号已存在，请输入其它卡号！");
    // On the refused save the card field goes back to showing only its suffix, and the count of
    // clients stays at 1.
    EXPECT_EQ(form->eLeaguer_Card->text(), "000777");
    EXPECT_EQ(scalar("select count(*) from aClient"), "1");
}

TEST_F(ClientInTest, ANameOfAnotherUnitIsAskedAboutOnNewOnly) {
    TSysPara.CardTypePre = "I";
    // The stored name has its apostrophe doubled, so the insert keeps the tricky name as it is.
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name) "
                  "values ('2', '01000001', '01', '" +
                  QString(tricky).replace("'", "''") + "')");
    auto form = newEntry();
    form->eClient_Name->setText(tricky);
    // The first answer makes the save stop after the question about the duplicate name. The second
    // answer lets the same save through.
    database.messages.port.answer(7);
    form->btnOK->click();
    EXPECT_EQ(texts(), QStringList{"此客户名称已存在，确实要保存吗？"});
    EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='1'"), "0");
    database.messages.port.answer(6);
    form->btnOK->click();
    EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='1'"), "1");
}

TEST_F(ClientInTest, ModifyRewritesTheBillCopiesAndMovesTheTopUpsOfAChangedCard) {
    TSysPara.CardTypePre = "N";
    // Both units hold client 01000001 with card 88000001 and one top-up each. The unit id is also
    // used as the top-up's ListNo.
    for (const char* unit : {"1", "2"}) {
        database.exec(
            QStringLiteral("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, "
                           "Leaguer_Card, Audit_CState, Input_Man1) values ('%1', '01000001', '01', "
                           "'旧名', '88000001', '通过', '店长')")
                .arg(QLatin1String(unit)));
        database.exec(QStringLiteral("insert into aCardInAmt (ListNo, ComUnit_ID, Leaguer_Card, Input_Date, "
                                     "Input_Man) values (%1, '%1', '88000001', '2026-02-01', '店长')")
                          .arg(QLatin1String(unit)));
    }
    database.exec("insert into aOutMemo (ComUnit_ID, Order_ID, OutBase_No, Client_ID2, Client_Name) "
                  "values ('1', 1, 'X1', '01000001', '旧名')");
    bool ran = false;
    // The lambda stands in for the modal show. It edits the form in place and presses OK while
    // clientForm is still running.
    partners::RunRecordForm = [&](ui::Form& shown) {
        auto& form = static_cast<TClientIn_F&>(shown);
        ran = true;
        EXPECT_EQ(form.Mode, 'E');
        // In edit mode the stored card 88000001 is split into prefix 88 and suffix 000001, and the
        // type cannot be changed.
        EXPECT_EQ(form.eLeaguerCard_Pre->text(), "88");
        EXPECT_EQ(form.eLeaguer_Card->text(), "000001");
        EXPECT_FALSE(form.eClientType_ID->isEnabled());
        form.eClient_Name->setText(tricky);
        form.eLeaguer_Card->setText("000002");
        form.btnOK->click();
    };
    registerPartners();
    TDBVar::PartnerFormRequest request;
    request.mode = 'E';
    request.partnerType = "01";
    request.caption = "客户修改";
    request.hint = "修改记录";
    request.recordSql = "select * from V_aClient where ComUnit_ID='1' and Client_ID='01000001'";
    bindings().clientForm(request);
    EXPECT_TRUE(ran);
    EXPECT_EQ(texts(), QStringList());
    EXPECT_TRUE(TDBVar::state().SavedFlag);
    // Unit 1's row takes the new name and card 88000002, and its audit state is cleared to empty.
    EXPECT_EQ(scalar("select Client_Name||'|'||Leaguer_Card||'|'||coalesce(Audit_CState,'') from aClient "
                     "where ComUnit_ID='1'"),
              tricky + "|88000002|");
    // Rows of other units keep the old name and card.
    EXPECT_EQ(scalar("select Client_Name||'|'||Leaguer_Card from aClient where ComUnit_ID='2'"),
              "旧名|88000001");
    // The copy on the outbound bill takes the new name and card.
    EXPECT_EQ(scalar("select Client_Name||'|'||Leaguer_Card from aOutMemo"), tricky + "|88000002");
    // Only unit 1's top-up moves to the new card. Unit 2's top-up stays on 88000001.
    EXPECT_EQ(scalar("select list(ComUnit_ID||':'||Leaguer_Card) from (select * from aCardInAmt order by "
                     "ComUnit_ID)"),
              "1:88000002,2:88000001");
    // The modal show is set back by hand, because the destructor leaves RunRecordForm as it is.
    partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
}

// Every caption and field of the record shows whole, on both pages.
TEST_F(ClientInTest, EveryCaptionAndFieldShowsWholeOnBothPages) {
    auto form = newEntry();
    // The form is shown so its widgets are laid out before any text is measured.
    form->show();
    for (int page = 0; page < form->pcClient->count(); ++page) {
        form->pcClient->setCurrentIndex(page);
        // The helper returns the texts that do not fit their widgets, so an empty list on every
        // page passes.
        const QStringList cut = cutOffTexts(*form);
        EXPECT_TRUE(cut.isEmpty()) << form->pcClient->tabText(page).toStdString()
                                   << cut.join('\n').toStdString();
    }
}

TEST_F(ClientInTest, TheClientTypeChoosesThePageAndTheDefaultsOfANewClient) {
    const struct {
        QString type;
        int page;
        QString sex;
        QString startCo;
        QString education;
    } cases[] = {
        {"01", 0, "女", "", "03"},
        {"03", 1, "", "2026-03-01", ""},
        {"05", 0, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString());
        auto form = std::make_unique<TClientIn_F>("ClientIn_F");
        // The default type is set before Add is clicked, so the new record takes its page and
        // defaults from that type.
        form->DefaultClientType = c.type;
        form->btnAdd->click();
        EXPECT_EQ(form->pcClient->currentIndex(), c.page);
        EXPECT_EQ(form->eSex->currentText(), c.sex);
        EXPECT_EQ(form->eStartCo_Date->text(), c.startCo);
        // Type 01 gets sex 女 and education 03 on page 0. Type 03 opens page 1 with StartCo set to
        // the login date, and type 05 gets no defaults.
        EXPECT_EQ(form->text("EduDegree_ID"), c.education);
    }
}

// A client without a card is audited too: the card field cannot be changed
// then, so its 6-digit rule does not stop the save.
TEST_F(ClientInTest, AnAuditChangesOnlyTheAuditState) {
    TSysPara.ClientMustAudit = "Y";
    database.exec(
        "insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Tel, Audit_CState) "
        "values ('1', '01000001', '01', '张三', '123', '未审核')");
    database.exec("insert into aClient (ComUnit_ID, Client_ID, ClientType_ID, Client_Name, Leaguer_Card) "
                  "values ('1', '01000002', '01', '李四', '88000002')");
    partners::RunRecordForm = [](ui::Form& shown) {
        auto& form = static_cast<TClientIn_F&>(shown);
        // When audit is required, the opened record has its name locked and only the audit state
        // open for change.
        EXPECT_FALSE(form.eClient_Name->isEnabled());
        EXPECT_TRUE(form.eAudit_CState->isEnabled());
        EXPECT_EQ(form.eAudit_CState->currentText(), "未审核");
        form.eAudit_CState->setCurrentText("通过");
        form.btnOK->click();
    };
    registerPartners();
    TDBVar::PartnerFormRequest request;
    request.mode = 'V';
    request.caption = "客户审核";
    request.recordSql = "select * from V_aClient where ComUnit_ID='1' and Client_ID='01000001'";
    bindings().clientForm(request);
    partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
    EXPECT_EQ(texts(), QStringList());
    // Only the audit state changed. The phone is still 123 and the card is still empty.
    EXPECT_EQ(
        scalar("select Client_Name||'|'||Tel||'|'||Audit_CState||'|'||coalesce(Leaguer_Card,'') from aClient "
               "where Client_ID='01000001'"),
        "张三|123|通过|");
    // The second client is saved with OK alone, without any change.
    partners::RunRecordForm = [](ui::Form& shown) { static_cast<TClientIn_F&>(shown).btnOK->click(); };
    request.recordSql = "select * from V_aClient where ComUnit_ID='1' and Client_ID='01000002'";
    bindings().clientForm(request);
    partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
    // Its card is untouched, and it is stored as 未审核 though it was inserted with no audit state.
    EXPECT_EQ(scalar("select Leaguer_Card||'|'||Audit_CState from aClient where Client_ID='01000002'"),
              "88000002|未审核");
}

TEST_F(ClientInTest, TheUpdateBatchQuotesValuesAndCopiesOntoSettlementsWhenAsked) {
    partners::ClientValues values;
    values["Client_ID"] = "01000001";
    values["Client_Name"] = tricky;
    values["Leaguer_Card"] = "88000001";
    partners::ClientCopies copies;
    copies.oldCard = "88000001";
    const QString plain = partners::BuildClientUpdateBatch("1", values, copies);
    // The name's apostrophe is doubled, and fields not given, such as Tel and Post_Addr, are
    // written as empty strings.
    EXPECT_TRUE(plain.startsWith(" update aClient set Client_Name='O''Hara;张',Tel = '' ,Post_Addr = '' "));
    // The settlement copy appears only when asked for. No top-up statement appears when the card
    // is the same as oldCard.
    EXPECT_FALSE(plain.contains("bSettle"));
    EXPECT_FALSE(plain.contains("aCardInAmt"));
    copies.settlements = true;
    copies.clientTypeName = "个'人";
    // The type name is quoted as well, and the settlement update is limited to this client in unit
    // 1.
    EXPECT_TRUE(partners::BuildClientUpdateBatch("1", values, copies)
                    .contains(" update bSettle set Client_Name='O''Hara;张',Leaguer_Card='88000001',"
                              "ClientType_Name='个''人' where Client_ID ='01000001' and ComUnit_ID='1'; "));
    // With an empty third argument, the name count has no unit filter.
    EXPECT_EQ(partners::BuildClientNameCountSql("1", tricky, {}),
              "select count(*) from aClient where Client_Name='O''Hara;张' ");
    // The card count looks within the unit and leaves out the client's own id, so keeping one's
    // own card is not counted as a duplicate.
    EXPECT_EQ(
        partners::BuildCardCountSql("1", "8'1", "01"),
        " select count(*) from aClient where ComUnit_ID ='1' and Leaguer_Card='8''1' and Client_ID <>'01' ");
}

TEST_F(ClientInTest, TheSqlServerBatchOfAHiddenCardIsExact) {
    partners::ClientValues values;
    values["ClientType_ID"] = "01";
    values["Client_Name"] = tricky;
    values["Tel"] = "1";
    values["Leaguer_Card"] = "not written";
    values["CertifiType_ID"] = "0";
    const auto blanks = [](int count) { return QStringList(count, "''").join(','); };
    // The card and id snippets come first, and @NewNo and @CardNo replace the id and the typed
    // card. There are 8 blanks from Post_Addr to IDcard, 9 from Province_ID to FamilyMInclude_ID,
    // 20 from C_Abbr to Un_Invoice, and 10 from GSPEnd_Date to Ill_His, followed by Card_Status
    // 'Y'.
    const QString expected =
        "<card><id> insert into "
        "aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Tel,Post_Addr,E_Mail,Fax,"
        "PostNo,Remark,Sex,BirthDay,IDcard,Leaguer_Card,Province_ID,City_ID,Enrollment_ID,EnrollmentBeg_Date,"
        "EnrollmentEnd_Date,EduDegree_ID,Metier_ID,FamilyStructrue_ID,FamilyMInclude_ID,Input_Date,Input_"
        "Man1,"
        "C_Abbr,C_Seller,Client_Bank,Bank_AccNo,Tick_Level,License_No,StartCo_Date,Agio_Rate,linkMan_Name,"
        "Web_Addr,"
        "CardType_ID,Car_Type,Car_No,Mobile,BalanceMode_ID,Aim_Addr,Receive_Man,Pact_Prefix,Client_Property,"
        "Un_Invoice,CertifiType_ID,GSPEnd_Date,PermitEnd_Date,GSP_No,LicenseEnd_Date,Permit_No,Birth_Cal,"
        "Client_Kind,Client_Com,Client_Duty,Ill_His,Card_Status,Law_Man,Biz_Range,Code_Status) "
        "values('1',@NewNo,"
        "'01','O''Hara;张','1'," +
        blanks(8) + ",@CardNo," + blanks(9) + ",'2026-03-01','店长'," + blanks(20) + ",'0'," + blanks(10) +
        ",'Y','','','使用')";
    EXPECT_EQ(partners::BuildClientInsertBatch("1", values, "<card>", "<id>", "2026-03-01", "店长"),
              expected);
}

TEST_F(ClientInTest, TheSqlServerBatchTakesTheTypedCardOrTheMadeOne) {
    partners::ClientValues values;
    values["ClientType_ID"] = "01";
    values["Client_Name"] = tricky;
    values["Leaguer_Card"] = "88000001";
    // With no card snippet, the typed card is written as a quoted literal.
    const QString typed = partners::BuildClientInsertBatch("1", values, {}, "<id>", "2026-03-01", "店长");
    EXPECT_TRUE(
        typed.startsWith("<id> insert into aClient(ComUnit_ID,Client_ID,ClientType_ID,Client_Name,Tel,"));
    EXPECT_TRUE(typed.contains(" values('1',@NewNo,'01','O''Hara;张','',"));
    EXPECT_TRUE(typed.contains(",'88000001',"));
    EXPECT_TRUE(typed.endsWith(",'Y','','','使用')"));
    const QString made =
        partners::BuildClientInsertBatch("1", values, "<card>", "<id>", "2026-03-01", "店长");
    // With a card snippet, @CardNo takes the card's place and the typed card does not appear at
    // all.
    EXPECT_TRUE(made.startsWith("<card><id> insert into aClient("));
    EXPECT_TRUE(made.contains(",@CardNo,"));
    EXPECT_FALSE(made.contains("88000001"));
}

} // namespace
