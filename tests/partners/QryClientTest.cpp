// The client list on a real database: its uses, the reminder filters with
// the lunar birthdays' solar dates, the rights limits, the delete that keeps
// money on cards, the status toggle, the abbreviation blocks and the columns.

#include "partners/QryClient/QryClient.h"
#include "partners/QryClient/QryClientSql.h"
#include "partners/Register.h"

#include "core/grids/GridColumns.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRegistry.h"
#include "core/ports/Rights.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/LunarDates.h"
#include "platform/grid/DataGrid.h"

#include "platform/office/XlsxReader.h"

#include "support/ChainDatabase.h"
#include "support/ScriptedFileDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test starts from the same state: a work date of 2026-12-25, the operator 小王, current unit
// "1" and an empty aClient. Rights checks grant every code except restriction codes, and a
// restriction code holds only once a test adds it to restrictions.
class QryClientTest : public testing::Test {
  protected:
    QryClientTest() {
        // The SQL dialect is filled first, before any form builds a query from it.
        TDBVar::FillSqlLang();
        // A fixed work date keeps the reminder windows stable: with the default 15 days, the
        // window runs from 2026-12-25 to 2027-01-09.
        TMVars::SetLoginDate(QDate(2026, 12, 25));
        // This name matches the default Input_Man1 in addClient and the C_Seller checked by the
        // seller restriction test.
        TsOperator.Operator_Name = "小王";
        TDBVar::state().CurComUnit_ID = "1";
        database.exec("delete from aClient");
        // Non-restriction codes return true, so no limit applies unless a test appends a code such
        // as "XE" to restrictions.
        bindings().rightCheck = [this](const QString& code) {
            return TDBVar::IsRestrictionCode(code) ? restrictions.contains(code) : true;
        };
        // Registration fills the form registry that open() creates its instances from.
        registerPartners();
    }
    ~QryClientTest() override {
        // The database state, the operator and the bindings are global, so they are reset here to
        // keep them from leaking into the next test.
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        resetBindings();
    }
    // One client; the remaining columns given as "Column=value" SQL texts.
    void addClient(const QString& id, const QString& unit = "1", const QStringList& columns = {}) {
        QStringList names = {"ComUnit_ID", "Client_ID", "ClientType_ID", "Client_Name", "Input_Man1"};
        QStringList values = {"'" + unit + "'", "'" + id + "'", "'01'", "'客户" + id + "'", "'小王'"};
        for (const QString& column : columns) {
            // The split is at the first '=', so a value that itself holds '=' stays whole in
            // mid(at + 1).
            const int at = column.indexOf('=');
            const QString name = column.left(at);
            const int existing = names.indexOf(name);
            if (existing >= 0)
                values[existing] = column.mid(at + 1);
            else {
                names << name;
                values << column.mid(at + 1);
            }
        }
        database.exec("insert into aClient (" + names.join(',') + ") values (" + values.join(',') + ")");
    }
    // The caption goes into PendingCaption before creation, so the form can read which use it was
    // opened for. The static_cast relies on every client list use creating a TQryClient_F.
    std::unique_ptr<TQryClient_F> open(const QString& caption) {
        TMVars::state().PendingCaption = caption;
        std::unique_ptr<ui::Form> made = bindings().forms.create(partners::ClientListUseOf(caption).instance);
        return std::unique_ptr<TQryClient_F>(static_cast<TQryClient_F*>(made.release()));
    }
    // IDs are trimmed because they may come back padded. They are sorted so comparisons ignore the
    // query's row order.
    QStringList listed(TQryClient_F& form) {
        QStringList ids;
        for (int row = 0; row < form.QSearch.recordCount(); ++row)
            ids << form.QSearch.textAt(row, form.QSearch.fieldIndex("Client_ID")).trimmed();
        ids.sort();
        return ids;
    }
    // A reminder run is open, set the day span, then press OK. The result is the listed client
    // IDs.
    QStringList remind(const QString& caption, int days = 15) {
        auto form = open(caption);
        form->eMaxDays->setValue(days);
        form->btnOKClick();
        return listed(*form);
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }
    // These are the texts of every message box shown so far, in order. Tests compare them with an
    // empty list to prove no box appeared.
    QStringList texts() const {
        QStringList shown;
        for (const auto& box : database.messages.port.shown)
            shown << box.text;
        return shown;
    }

    ChainDatabase database;
    QStringList restrictions;
};

// For every registered use, the panel widgets exist, the day span starts at 15, nothing is listed
// before a query and delete stays disabled.
TEST_F(QryClientTest, EachUseOpensUnderItsInstanceNameWithItsPanel) {
    for (const partners::ClientListUse& use : partners::ClientListUses()) {
        SCOPED_TRACE(use.instance.toStdString());
        auto form = open(use.caption);
        EXPECT_EQ(form->instanceName(), use.instance);
        for (const char* name :
             {"Panel1", "pWarn", "eMaxDays", "eBirth_Cal", "lBirth_Cal", "btnOK", "dxDBGrid1"})
            EXPECT_NE(form->findChild<QObject*>(QLatin1String(name)), nullptr) << name;
        EXPECT_EQ(form->eMaxDays->value(), 15);
        EXPECT_EQ(form->QSearch.recordCount(), 0);
        EXPECT_FALSE(form->btnDel->isEnabled());
    }
}

// Opening fills only NULL states. Audit_CState becomes 未审核 only when ClientMustAudit is "Y", a
// NULL Code_Status becomes 使用, and values already set stay. a2 belongs to unit 2 and is filled as
// well.
TEST_F(QryClientTest, OpeningFillsMissingAuditAndUseStatesOnly) {
    const struct {
        const char* name;
        QString mustAudit;
        QString audit; // Audit_CState and Code_Status before opening, SQL texts
        QString status;
        QString expected; // both afterwards
    } cases[] = {
        {"both missing, audit on", "Y", "NULL", "NULL", "未审核|使用"},
        {"both missing, audit off", "", "NULL", "NULL", "null|使用"},
        {"both set, audit on", "Y", "'已审核'", "'停用'", "已审核|停用"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aClient");
        addClient("a1", "1", {"Audit_CState=" + c.audit, "Code_Status=" + c.status});
        addClient("a2", "2", {"Audit_CState=" + c.audit, "Code_Status=" + c.status});
        TSysPara.ClientMustAudit = c.mustAudit;
        auto form = open("客户查询");
        for (const char* id : {"a1", "a2"})
            EXPECT_EQ(scalar(QStringLiteral("select coalesce(trim(Audit_CState), 'null') || '|' || "
                                            "coalesce(trim(Code_Status), 'null') from aClient where "
                                            "Client_ID='%1'")
                                 .arg(QLatin1String(id))),
                      c.expected)
                << id;
    }
    // Filling the states shows no message box.
    EXPECT_EQ(texts(), QStringList());
}

// The window runs from 2026-12-25 to 2027-01-09. b1 (Jan 3) is in it and b2 (Jan 20) is not. b3 is
// lunar, so the solar filter skips it, and u2 is in unit 2. k1's Dec 30 falls inside the window,
// yet type '02' is left out.
TEST_F(QryClientTest, RemindersListWhatFallsDueFromTheWorkDate) {
    addClient("b1", "1", {"BirthDay='2000-01-03'"});
    addClient("b2", "1", {"BirthDay='2000-01-20'"});
    addClient("b3", "1", {"BirthDay='2000-01-03'", "Birth_Cal='阴历'"});
    addClient("e1", "1", {"EnrollmentEnd_Date='2026-12-20'"});
    addClient("e2", "1", {"EnrollmentEnd_Date='2027-01-05'"});
    addClient("l1", "1",
              {"LicenseEnd_Date='2026-01-01'", "PermitEnd_Date='2026-01-01'", "GSPEnd_Date='2026-01-01'"});
    addClient("l2", "1",
              {"LicenseEnd_Date='2027-03-01'", "PermitEnd_Date='2027-03-01'", "GSPEnd_Date='2027-03-01'"});
    addClient("u2", "2", {"BirthDay='2000-01-03'", "LicenseEnd_Date='2026-01-01'"});
    addClient("k1", "1", {"ClientType_ID='02'", "BirthDay='2000-12-30'"});
    EXPECT_EQ(remind("客户生日提醒"), QStringList({"b1"}));
    // e1 ended on 2026-12-20, before the work date, and is not listed. e2 ends on 2027-01-05,
    // inside the window. So the membership reminder looks only ahead.
    EXPECT_EQ(remind("会员到期提醒"), QStringList({"e2"}));
    // The three licence reminders list l1, already expired, but not l2, which ends on 2027-03-01
    // beyond the window. These reminders do include past dates.
    for (const char* caption : {"客户营业执照到期预警", "客户经营许可证到期预警", "客户GSP/GMP证到期预警"})
        EXPECT_EQ(remind(QString::fromUtf8(caption)), QStringList({"l1"})) << caption;
    EXPECT_EQ(texts(), QStringList());
}

// With restriction "XE", only clients whose C_Seller is the operator's name are listed. m2 belongs
// to another seller, and m3 is type '02'.
TEST_F(QryClientTest, TheSellerRestrictionHoldsInRemindersAndForEveryRecord) {
    addClient("m1", "1", {"C_Seller='小王'", "LicenseEnd_Date='2026-01-01'"});
    addClient("m2", "1", {"C_Seller='老李'", "LicenseEnd_Date='2026-01-01'"});
    addClient("m3", "1", {"C_Seller='小王'", "ClientType_ID='02'"});
    restrictions << "XE";
    EXPECT_EQ(remind("客户营业执照到期预警"), QStringList({"m1"}));
    auto form = open("客户查询");
    form->RunQuery();
    EXPECT_EQ(listed(*form), QStringList({"m1"}));
    // Show all records lists the company units too, but keeps the limits.
    form->pmdxGrid->findChild<QAction*>("NViewAllRec")->trigger();
    EXPECT_EQ(listed(*form), QStringList({"m1", "m3"}));
}

// The stored birthday takes lunar today's month and day, so the lunar reminder catches it. n2's
// year 1880 cannot be converted, so it is listed but its Cn_Birth stays NULL.
TEST_F(QryClientTest, LunarBirthdaysGetTheirSolarDateOnceAndUnconvertibleOnesNull) {
    const QString lunarToday = TMVars::LunarDateText(QDate(2026, 12, 25));
    const QStringList parts = lunarToday.split('-');
    ASSERT_EQ(parts.size(), 3);
    const QDate stored(1980, parts[1].toInt(), parts[2].toInt());
    addClient("n1", "1", {"Birth_Cal='阴历'", "BirthDay='" + stored.toString(Qt::ISODate) + "'"});
    addClient("n2", "1", {"Birth_Cal='阴历'", "BirthDay='1880-" + stored.toString("MM-dd") + "'"});
    auto form = open("客户生日提醒");
    // Index 1 of eBirth_Cal chooses the lunar birthdays, as the expected n1 and n2 show.
    form->eBirth_Cal->setCurrentIndex(1);
    form->btnOKClick();
    EXPECT_EQ(listed(*form), QStringList({"n1", "n2"}));
    // Cn_Birth now holds the solar date of the stored lunar birthday.
    EXPECT_EQ(scalar("select cast(Cn_Birth as date) from aClient where Client_ID='n1'"),
              TMVars::LunarToSolarText(stored));
    EXPECT_EQ(
        scalar("select coalesce(cast(Cn_Birth as varchar(30)), 'null') from aClient where Client_ID='n2'"),
        "null");
    EXPECT_EQ(texts(), QStringList());
    // The second run finds nothing to write.
    const QList<partners::LunarBirthRow> rows = {
        {"n1", stored.toString(Qt::ISODate),
         scalar("select cast(Cn_Birth as date) from aClient where Client_ID='n1'")},
        {"n2", "1880-" + stored.toString("MM-dd"), ""}};
    EXPECT_EQ(partners::BuildSolarBirthUpdates(rows, "1"), QStringList());
}

// The solar dates are written in one transaction (one commit, not one per
// block of statements): a client refusing its date leaves every date
// unwritten, those of the blocks before it too.
TEST_F(QryClientTest, LunarBirthdaysSolarDatesAreWrittenAllOrNone) {
    // Lunar today's month and day are split out of the lunar text, as in the previous test.
    const QStringList parts = TMVars::LunarDateText(QDate(2026, 12, 25)).split('-');
    ASSERT_EQ(parts.size(), 3);
    const QString birthday = QDate(1980, parts[1].toInt(), parts[2].toInt()).toString(Qt::ISODate);
    // 120 lunar clients, all due today, so the update spans several statements and l119 comes
    // last.
    for (int i = 0; i < 120; ++i)
        addClient(QStringLiteral("l%1").arg(i, 3, 10, QLatin1Char('0')), "1",
                  {"Birth_Cal='阴历'", "BirthDay='" + birthday + "'"});
    // The trigger nulls the key only when l119 gets a solar date, which makes that one update
    // fail.
    database.exec("create trigger T_REFUSE_L119 for aClient before update as begin "
                  "if (new.Client_ID = 'l119' and new.Cn_Birth is not null) then new.Client_ID = null; end");
    auto form = open("客户生日提醒");
    form->eBirth_Cal->setCurrentIndex(1);
    // Answer 1 is queued for the error box that the failed write shows.
    database.messages.port.answer(1);
    form->btnOKClick();
    ASSERT_EQ(database.messages.port.shown.size(), 1);
    EXPECT_EQ(database.messages.port.shown.last().kind, "Error");
    // The list still holds all 120 clients, while count(Cn_Birth)=0 shows that not one date was
    // kept.
    EXPECT_EQ(listed(*form).size(), 120);
    EXPECT_EQ(scalar("select count(Cn_Birth) from aClient"), "0");
}

// Answer 6 confirms the delete, 7 refuses it, and 1 acknowledges a box that refuses the delete.
// Only the zero-balance case is deleted. The last case changes the card amounts after the list is
// read, so the delete checks the database, not the rows already read.
TEST_F(QryClientTest, DeleteKeepsClientsWithMoneyOnTheCardAndOthersThatMayNotGo) {
    const struct {
        const char* name;
        QStringList columns;
        QList<int> answers; // the boxes' answers in order
        bool deleted;
        QString afterListRead = {}; // a statement run once the list is read
    } cases[] = {
        {"zero balance with top-ups", {"CardAdd_Amt=100", "CardRemain_Amt=0"}, {6}, true},
        {"one cent", {"CardAdd_Amt=100", "CardRemain_Amt=0.01"}, {1}, false},
        {"balance without top-ups", {"CardAdd_Amt=0", "CardRemain_Amt=50"}, {1}, false},
        {"overdraft", {"CardAdd_Amt=10", "CardRemain_Amt=-5"}, {1}, false},
        {"loan pseudo-client", {"Input_Man1='借出款项'"}, {1}, false},
        {"answered no", {}, {7}, false},
        {"topped up after the list was read",
         {},
         {1},
         false,
         "update aClient set CardAdd_Amt=20, CardRemain_Amt=20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        database.exec("delete from aClient");
        // The same ID in unit 2 must survive every case, so the delete is limited to the current
        // unit.
        addClient("d1", "1", c.columns);
        addClient("d1", "2", c.columns);
        auto form = open("客户查询");
        form->RunQuery();
        ASSERT_EQ(listed(*form), QStringList({"d1"}));
        if (!c.afterListRead.isEmpty())
            database.exec(c.afterListRead);
        for (int answer : c.answers)
            database.messages.port.answer(answer);
        form->btnDelClick();
        EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='1'"), c.deleted ? "0" : "1");
        EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='2'"), "1");
        // Each queued answer is used, so each case shows exactly as many boxes as it queued
        // answers.
        EXPECT_EQ(database.messages.port.pending(), 0);
    }
}

// s1 exists in units 1 and 2, and s2 only in unit 1. Only unit 1's s1 goes from 使用 to 暂停, and
// SavedFlag is set.
TEST_F(QryClientTest, TheStatusToggleChangesOneClientOfOneUnit) {
    addClient("s1", "1", {"Code_Status='使用'"});
    addClient("s1", "2", {"Code_Status='使用'"});
    addClient("s2", "1", {"Code_Status='使用'"});
    auto form = open("客户查询");
    form->RunQuery();
    // The toggle acts on the focused row, so s1 is focused first.
    form->locateClient("s1");
    database.messages.port.answer(6);
    form->NSetCodeStatusClick();
    EXPECT_EQ(texts().first(), "确实要将s1( 客户s1 )设置为暂停状态吗？");
    EXPECT_EQ(
        scalar("select list(ComUnit_ID||Client_ID||trim(Code_Status)) from (select * from aClient order by "
               "ComUnit_ID, Client_ID)"),
        "1s1暂停,1s2使用,2s1使用");
    EXPECT_TRUE(TDBVar::state().SavedFlag);
}

// 120 items in blocks of 50 give 50, 50 and 20. The separator follows every item, so the last
// block is "x;" twenty times. The name 中国N becomes an abbreviation starting with ZG, and unit 2's
// KEEP stays.
TEST_F(QryClientTest, AbbreviationsAreRewrittenInBlocksOfFifty) {
    for (int i = 0; i < 120; ++i)
        addClient(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0')), "1",
                  {"Client_Name='中国" + QString::number(i) + "'"});
    addClient("a999", "2", {"C_Abbr='KEEP'"});
    const QStringList blocks = partners::JoinInBlocks(QStringList(120, "x"), 50, ";");
    EXPECT_EQ(blocks.size(), 3);
    EXPECT_EQ(blocks.last(), QString("x;").repeated(20));
    auto form = open("客户查询");
    // Answer 6 confirms the rewrite and answer 1 closes the completion box.
    database.messages.port.answer(6).answer(1);
    form->N1Click();
    EXPECT_EQ(texts().last(), "更新完毕！");
    EXPECT_EQ(scalar("select count(*) from aClient where ComUnit_ID='1' and C_Abbr starting with 'ZG'"),
              "120");
    EXPECT_EQ(scalar("select C_Abbr from aClient where ComUnit_ID='2'"), "KEEP");
}

// a060 sits in the second block of fifty, so that block fails. The run shows an error as its
// second box, never the completion box, and fewer than 120 clients carry ZG.
TEST_F(QryClientTest, AFailingAbbreviationBlockStopsTheRunWithoutTheSuccessBox) {
    for (int i = 0; i < 120; ++i)
        addClient(QStringLiteral("a%1").arg(i, 3, 10, QLatin1Char('0')), "1",
                  {"Client_Name='中国'", "Code_Status='使用'"});
    // One client refuses every change: the block that holds it fails.
    database.exec("create trigger T_REFUSE_A060 for aClient before update as begin "
                  "if (new.Client_ID = 'a060') then new.Client_ID = null; end");
    auto form = open("客户查询");
    database.messages.port.answer(6).answer(1);
    form->N1Click();
    ASSERT_EQ(database.messages.port.shown.size(), 2);
    EXPECT_EQ(database.messages.port.shown.last().kind, "Error");
    EXPECT_FALSE(texts().contains("更新完毕！"));
    EXPECT_LT(scalar("select count(*) from aClient where C_Abbr='ZG'").toInt(), 120);
}

// An empty QColor means the caption is not coloured. 省份 is red for clients only, and 供应商 is dark
// green for suppliers only.
TEST_F(QryClientTest, FieldCaptionsAreColouredByKind) {
    const struct {
        QString caption;
        QColor client;
        QColor supplier;
    } cases[] = {
        {"省份", Qt::red, {}},
        {"证件类型", Qt::blue, Qt::blue},
        {"客户", Qt::blue, Qt::blue},
        {"供应商名称", Qt::blue, Qt::blue},
        {"供应商", {}, Qt::darkGreen},
        {"录入日期", Qt::darkGreen, Qt::darkGreen},
        {"客户简码", QColor(128, 0, 128), QColor(128, 0, 128)},
        {"手机", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(partners::ClientFieldColour(c.caption), c.client) << c.caption.toStdString();
        EXPECT_EQ(partners::SupplierFieldColour(c.caption), c.supplier) << c.caption.toStdString();
    }
    auto form = open("客户查询");
    const int province = form->eField->findText("省份");
    // Greater than 0 also checks that 省份 is not the first item.
    ASSERT_GT(province, 0);
    // In the form's field list, the province item carries its colour and is bold.
    EXPECT_EQ(form->eField->itemData(province, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_TRUE(form->eField->itemData(province, Qt::FontRole).value<QFont>().bold());
}

// Each case names a parameter by member pointer. shownWhenOn false means the column shows when the
// parameter is off, so Leaguer_Card is hidden once PF6 is "Y".
TEST_F(QryClientTest, ColumnsFollowTheParametersAndStayHiddenUnderShowAllColumns) {
    const struct {
        const char* column;
        QString TSysParaRecord::*parameter;
        QString on;
        bool shownWhenOn;
    } cases[] = {
        {"Audit_CState", &TSysParaRecord::ClientMustAudit, "Y", true},
        {"Leaguer_Card", &TSysParaRecord::PF6, "Y", false},
        {"Aim_Addr", &TSysParaRecord::ViewTraffic, "Y", true},
        {"Un_Invoice", &TSysParaRecord::SaleInvoiceNum, "Y", true},
    };
    for (const auto& c : cases) {
        for (const bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.column) + (on ? " on" : " off"));
            // The parameters are reset each time so that a value set for an earlier case does not
            // leak into this one.
            TSysPara = TSysParaRecord{};
            TSysPara.*(c.parameter) = on ? c.on : QString();
            auto form = open("客户查询");
            form->SetGridColumns();
            // A field the parameters leave out may have no column at all.
            const int at = form->dxDBGrid1->columnOfField(QLatin1String(c.column));
            // A column that is missing counts as hidden.
            EXPECT_EQ(at >= 0 && form->dxDBGrid1->column(at).visible, on == c.shownWhenOn);
        }
    }
    // GSP_No shows only for kind '1' and Car_Type only for kind '4'. Cn_Birth stays hidden even
    // after ShowAllGridColumns, which also reveals no GSP_No under the other kinds.
    for (const QChar kind : {QChar('0'), QChar('1'), QChar('4')}) {
        SCOPED_TRACE(kind.toLatin1());
        TSysPara = TSysParaRecord{};
        TSysPara.ProductKind = kind;
        auto form = open("客户查询");
        form->SetGridColumns();
        const auto shown = [&form](const char* column) {
            const int at = form->dxDBGrid1->columnOfField(QLatin1String(column));
            return at >= 0 && form->dxDBGrid1->column(at).visible;
        };
        EXPECT_EQ(shown("GSP_No"), kind == QChar('1'));
        EXPECT_EQ(shown("Car_Type"), kind == QChar('4'));
        EXPECT_FALSE(shown("Cn_Birth"));
        TMVars::ShowAllGridColumns(*form->dxDBGrid1);
        EXPECT_FALSE(shown("Cn_Birth"));
        EXPECT_EQ(shown("GSP_No"), kind == QChar('1'));
    }
}

// The client type name comes from cClientType. A name holding a quote and a semicolon comes
// through whole in columns 2 and 3, and the mobile keeps its leading zero.
TEST_F(QryClientTest, TheSmsWorkbookHoldsNameTwiceTheTypeAndTheMobileAsText) {
    database.exec("delete from cClientType");
    database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('01', '个人')");
    addClient("t1", "1", {"Client_Name='O''Hara;张'", "Mobile='013800000001'"});
    auto form = open("客户查询");
    form->RunQuery();
    QTemporaryDir folder;
    const QString file = folder.filePath("sms.xlsx");
    // The scripted dialog returns the temporary path as the chosen save file.
    ScriptedFileDialogsScope dialogs;
    dialogs.port.choose(file);
    database.messages.port.answer(6);
    form->NSendMsgAllClick();
    QString error;
    const auto sheet = office::readXlsx(file, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    const QStringList heading = {"英文称谓", "姓", "名", "中文称谓", "类别", "移动电话"};
    const QStringList client = {"", "O'Hara;张", "O'Hara;张", "", "个人", "013800000001"};
    ASSERT_EQ(sheet->rowCount(), 2);
    for (int col = 1; col <= 6; ++col) {
        EXPECT_EQ(sheet->text(1, col), heading[col - 1]);
        EXPECT_EQ(sheet->text(2, col), client[col - 1]);
    }
    // The offered file name carries the work date.
    EXPECT_EQ(dialogs.port.asked.first().fileName, "短信群发信息2026-12-25.xlsx");
}

} // namespace
