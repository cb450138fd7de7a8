// The batch entry of clients as a window on a real database: its opening
// from the client form, its columns, the keys and pickers, the save through
// the template, and the import of workbooks into its columns.

#include "partners/ClientBat/ClientBat.h"

#include "../codes/RecordingPopups.h"
#include "../platform/office/XlsFixture.h"
#include "core/controls/ComboSMEdit.h"
#include "core/controls/SMEdit.h"
#include "core/ports/Bindings.h"
#include "core/records/CodeResult.h"
#include "core/records/DBVarState.h"
#include "core/records/MVarsState.h"
#include "core/records/Operator.h"
#include "core/records/SysPara.h"
#include "core/sql/SqlLang.h"
#include "core/text/DateHelpers.h"
#include "partners/ClientIn/ClientIn.h"
#include "partners/Register.h"
#include "platform/grid/StringGrid.h"
#include "platform/office/Sheet.h"
#include "platform/office/XlsxWriter.h"
#include "support/ChainDatabase.h"
#include "support/RecordingShell.h"
#include "support/ScriptedFileDialogs.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace client_bat_test {

using namespace partners::ClientCol;

// Each test gets a fresh database and a fixed set of globals: the constructor sets the login date,
// operator, unit, seller title and user folder, and the destructor puts the shared records and
// bindings back so the next test starts from the same state.
class ClientBatTest : public testing::Test {
  protected:
    ClientBatTest() {
        // The tables are emptied so later counts start from zero. Only client type 03 exists,
        // which is the type every batch form below is opened with.
        TDBVar::FillSqlLang();
        TMVars::SetLoginDate(QDate(2026, 3, 1));
        TsOperator.Operator_Name = "店长";
        TDBVar::state().CurComUnit_ID = "1";
        TSysPara.SellerTitle = "业务员";
        TrSetup.UserFolder = database.workstation.home();
        for (const char* table : {"aClient", "cClientType", "cProvince", "cCity"})
            database.exec(QStringLiteral("delete from %1").arg(QLatin1String(table)));
        database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('03', '批发公司')");
        // The partner forms are registered here, so a client entry form can open the batch form
        // through the bindings.
        registerPartners();
    }
    // Tests swap RunRecordForm for lambdas that capture their own locals, so it is set back to the
    // modal show before those locals are gone.
    ~ClientBatTest() override {
        partners::RunRecordForm = [](ui::Form& form) { form.showModal(); };
        TDBVar::resetState();
        TsOperator = TsOperatorRecord{};
        TCodeResult = TCodeResultRecord{};
        resetBindings();
    }

    // The form is fixed to type 03/批发公司, matching the row the constructor inserted. The save
    // confirmation quotes that name back.
    std::unique_ptr<TClientBat_F> newForm() {
        auto form = std::make_unique<TClientBat_F>("ClientBat_F");
        form->eClientType_ID->setText("03");
        form->eClientType_Name->setText("批发公司");
        return form;
    }
    // The key handler acts on the grid's current cell, so the cursor is moved before the key is
    // sent.
    static void press(TClientBat_F& form, int col, int row, QChar key) {
        form.StringGrid1->moveCurrent(col, row);
        form.StringGrid1KeyPress(key);
    }
    QString path(const QString& name) const { return database.workstation.home() + '/' + name; }
    // A workbook with the shown titles and the given rows, cell for cell.
    QString xlsx(const QString& name, const QList<QStringList>& rows) const {
        // Only the title cell of the first column is written on row 1. The data start on row 2, so
        // rows[0][0] goes to cell (2,1) and rows[1][1] goes to cell (3,2).
        office::XlsxWriter writer(path(name));
        writer.writeText(1, 1, "客户名称");
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < rows[r].size(); ++c)
                writer.writeText(r + 2, c + 1, rows[r][c]);
        // A failed save is reported, but the path is still returned, so the import step that
        // follows shows its own failure.
        EXPECT_TRUE(writer.save());
        return path(name);
    }
    // The file choice and the Yes for the import question are planned before the click, because
    // the handler asks for both while it runs.
    void importFile(TClientBat_F& form, const QString& file) {
        dialogs.port.choose(file);
        database.messages.port.answer(ui::AnswerYes);
        form.btnXLSInClick();
    }
    QString scalar(const QString& sql) { return database.scalar(sql); }

    // The database is declared before the dialogs and is built before the constructor body runs,
    // so the constructor can already use it.
    ChainDatabase database;
    ScriptedFileDialogsScope dialogs;
};

TEST_F(ClientBatTest, OpensWithTheFormsFixedTypeOrAPickedOne) {
    // A second type gives the picker something other than 03 to return.
    database.exec("insert into cClientType (ClientType_ID, ClientType_Name) values ('05', '其他')");
    const struct {
        const char* name;
        bool typeFixed;
        std::optional<QStringList> pick; // nothing: the pick is cancelled
        QString opened;                  // type id and name of the opened form; empty: none
    } cases[] = {
        {"fixed type", true, std::nullopt, "03/批发公司"},
        {"picked type", false, QStringList{"05", "其他"}, "05/其他"},
        {"cancelled pick", false, std::nullopt, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        RecordingPopups popups;
        // When no row is planned, the picker returns nothing, which stands for a cancelled pick.
        if (test.pick)
            popups.planRow(*test.pick);
        QString opened;
        QString caption;
        QSize size;
        // The lambda replaces the modal show. It records what the opened batch form holds and
        // returns at once, so no event loop runs.
        partners::RunRecordForm = [&](ui::Form& form) {
            auto& batch = dynamic_cast<TClientBat_F&>(form);
            opened = batch.eClientType_ID->text() + "/" + batch.eClientType_Name->text();
            caption = batch.windowTitle();
            size = batch.size();
        };
        TClientIn_F entry("ClientIn_F");
        entry.eClientType_ID->setText("03");
        // A disabled type field marks the type as fixed. The entry form then passes 03 on without
        // asking, which is why the fixed case expects no popup.
        entry.eClientType_ID->setEnabled(!test.typeFixed);
        entry.btnBatAddClick();
        EXPECT_EQ(opened, test.opened);
        EXPECT_EQ(popups.calls.size(), test.typeFixed ? 0 : 1);
        if (!test.typeFixed) {
            // The picker's query leaves out client types 00, 02 and 04.
            EXPECT_TRUE(popups.last().request.sql.contains(
                " and ClientType_ID<>'00' and ClientType_ID<>'02' and ClientType_ID<>'04' "));
        }
        if (!opened.isEmpty()) {
            EXPECT_EQ(caption, "成批新建客户");
            EXPECT_EQ(size, QSize(799, 538)) << "the offscreen screen is 800 pixels wide";
        }
    }
    // In both shown cases the width is one pixel less than the screen width: 800 gives 799 and
    // 1024 gives 1023.
    EXPECT_EQ(partners::BatchWindowSize(1024), QSize(1023, 678));
}

TEST_F(ClientBatTest, ColumnsFollowTheSwitchesAndTheProductKind) {
    const struct {
        const char* name;
        std::function<void()> set;
        QList<int> shown;
        QList<int> hidden;
    } cases[] = {
        {"defaults",
         [] {},
         {Card, CardType, Seller, Remark},
         {CarType, IllHis, PactPrefix, AimAddr, ReceiveMan}},
        {"car kind", [] { TSysPara.ProductKind = '4'; }, {CarType}, {IllHis}},
        {"drug kind", [] { TSysPara.ProductKind = '3'; }, {IllHis}, {CarType}},
        {"contracts without client format", [] { TSysPara.ViewPact = "Y"; }, {}, {PactPrefix}},
        {"client contracts",
         [] {
             TSysPara.ViewPact = "Y";
             TSysPara.PactFmtClient = "Y";
         },
         {PactPrefix},
         {}},
        {"traffic", [] { TSysPara.ViewTraffic = "Y"; }, {AimAddr, ReceiveMan}, {}},
        {"no points", [] { TSysPara.PF6 = "Y"; }, {}, {Card, CardType}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // The whole parameter record is reset for each case, so a switch set by an earlier case
        // does not leak into this one. The seller title and product kind are then set again.
        TSysPara = TSysParaRecord{};
        TSysPara.SellerTitle = "业务员";
        TSysPara.ProductKind = '0';
        test.set();
        const auto form = newForm();
        const grid::StringGrid& g = *form->StringGrid1;
        // The column and row counts stay the same whatever the switches are. A width of -1 marks a
        // hidden column.
        EXPECT_EQ(g.colCount(), 63);
        EXPECT_EQ(g.rowCount(), 16);
        for (int col : test.shown)
            EXPECT_NE(g.colWidth(col), -1) << col;
        for (int col : test.hidden)
            EXPECT_EQ(g.colWidth(col), -1) << col;
        // The id columns behind the pickers are hidden under every setting.
        for (int col : {Id, ProvinceId, CityId, EnrollmentId, EduDegreeId, MetierId, FamilyStructId,
                        FamilyIncomeId, CardTypeId, BalanceModeId, CertifiTypeId})
            EXPECT_EQ(g.colWidth(col), -1) << col;
        // Row 0 holds the titles. The name title is padded with a space on each side, and the
        // seller title comes from TSysPara.SellerTitle.
        EXPECT_EQ(g.cell(Name, 0), " 客户名称 ");
        EXPECT_EQ(g.cell(Seller, 0), "业务员");
        EXPECT_EQ(g.cell(CnBirth, 0), "(阴历)对应阳历生日");
    }
}

TEST_F(ClientBatTest, KeysMoveFillAndFilterAsEachColumnWants) {
    RecordingPopups popups;
    const auto form = newForm();
    grid::StringGrid& g = *form->StringGrid1;

    g.setCell(Name, 1, "张三");
    // Enter on a name whose sex is empty fills in 女 and moves the cursor on to Property.
    press(*form, Name, 1, QChar(13));
    EXPECT_EQ(g.cell(Sex, 1), "女");
    EXPECT_EQ(g.col(), Property);
    g.setCell(Name, 2, "李四");
    g.setCell(Sex, 2, "男");
    // When a sex is already typed, Enter keeps it.
    press(*form, Name, 2, QChar(13));
    EXPECT_EQ(g.cell(Sex, 2), "男");

    g.setCell(StartCo, 1, "20260315");
    // An eight-digit date is rewritten as 2026-03-15, and the cursor skips ahead to Province.
    press(*form, StartCo, 1, QChar(13));
    EXPECT_EQ(g.cell(StartCo, 1), "2026-03-15");
    EXPECT_EQ(g.col(), Province);

    // The Ok answers the date error box that this step is expected to show.
    database.messages.port.answer(ui::AnswerOk);
    // Month 13 is refused. The error is shown, the cursor stays on the birthday, and the key is
    // left as it was.
    g.setCell(BirthDay, 1, "20261301");
    QChar enter(13);
    g.moveCurrent(BirthDay, 1);
    form->StringGrid1KeyPress(enter);
    EXPECT_EQ(database.messages.port.shown.last().text, TMVars::DateErrorText);
    EXPECT_EQ(g.col(), BirthDay);
    EXPECT_EQ(enter, QChar(13)) << "the key is not consumed";

    const struct {
        int col;
        QChar key;
        bool passes;
    } keys[] = {{Sex, 'a', false},      {Agio, 'a', false},   {Agio, '1', true},
                {BirthDay, 'a', false}, {CnBirth, '2', true}, {Remark, 'a', true}};
    for (const auto& k : keys) {
        SCOPED_TRACE(k.col);
        g.moveCurrent(k.col, 3);
        QChar key = k.key;
        form->StringGrid1KeyPress(key);
        // The handler clears a refused key to null, so a key that is still set means the column
        // let it through.
        EXPECT_EQ(!key.isNull(), k.passes);
    }

    // Pickers by Enter: the name goes in, the cursor passes the hidden code.
    const struct {
        int col;
        const char* table;
        int next;
    } pickers[] = {{Province, "cProvince", City},
                   {City, "cCity", Enrollment},
                   {Enrollment, "cEnrollment", EduDegree},
                   {EduDegree, "cEduDegree", Metier},
                   {Metier, "cMetier", FamilyStruct},
                   {FamilyStruct, "cFamilyStructrue", FamilyIncome},
                   {FamilyIncome, "cFamilyMInclude", CardType},
                   {CardType, "cCardType", BalanceMode},
                   {BalanceMode, "cBalanceMode", Seller},
                   {CertifiType, "cCertifiType", GspEnd}};
    for (const auto& p : pickers) {
        SCOPED_TRACE(p.table);
        // The planned row carries a code and a name that is unique per column, so each cell can be
        // checked against its own picker.
        popups.planRow({"9", QString("名%1").arg(p.col)});
        press(*form, p.col, 1, QChar(13));
        EXPECT_EQ(g.cell(p.col, 1), QString("名%1").arg(p.col));
        EXPECT_EQ(g.col(), p.next);
        EXPECT_TRUE(popups.last().request.sql.contains(QLatin1String(p.table), Qt::CaseInsensitive))
            << popups.last().request.sql.toStdString();
        // F2 opens the same picker; a cancelled pick leaves the cell.
        g.moveCurrent(p.col, 1);
        // No row is planned for F2, so this pick is cancelled and the name from the Enter pick
        // must stay.
        int f2 = Qt::Key_F2;
        form->StringGrid1KeyDown(f2, Qt::NoModifier);
        EXPECT_EQ(g.cell(p.col, 1), QString("名%1").arg(p.col));
    }
    // There are ten pickers and each is opened twice, once by Enter and once by F2, which makes 20
    // popups.
    EXPECT_EQ(popups.calls.size(), 20);

    // A double click anywhere fills an empty calendar; in the sex column it toggles.
    g.moveCurrent(Sex, 4);
    // On row 4 the first double click sets an empty sex to 男 and fills the empty calendar with 阳历.
    // The second double click toggles the sex to 女.
    form->StringGrid1DblClick();
    EXPECT_EQ(g.cell(Sex, 4), "男");
    EXPECT_EQ(g.cell(BirthCal, 4), "阳历");
    form->StringGrid1DblClick();
    EXPECT_EQ(g.cell(Sex, 4), "女");
    g.setCell(BirthCal, 5, "阴历");
    g.moveCurrent(Remark, 5);
    // Outside the sex column a double click keeps a calendar already set and does not touch the
    // sex.
    form->StringGrid1DblClick();
    EXPECT_EQ(g.cell(BirthCal, 5), "阴历");
    EXPECT_EQ(g.cell(Sex, 5), "");
}

TEST_F(ClientBatTest, SaveStoresEveryRowOnceEvenAfterAFailingRow) {
    // The trigger refuses any insert named 坏, so the second of the three rows fails inside the
    // save.
    database.exec("create exception E_BATCH_FORM 'refused'");
    database.exec("create trigger T_BATCH_FORM for aClient before insert as begin "
                  "if (new.Client_Name = '坏') then exception E_BATCH_FORM; end");
    const auto form = newForm();
    grid::StringGrid& g = *form->StringGrid1;
    const QStringList names = {"甲", "坏", "丙"};
    for (int row = 1; row <= names.size(); ++row)
        g.setCell(Name, row, names[row - 1]);
    g.setCell(Province, 1, "浙江");
    form->StringGrid1Enter();
    // Yes answers the save question, and Ok closes the error raised by the refused row.
    database.messages.port.answer(ui::AnswerYes).answer(ui::AnswerOk);
    form->btnOKClick();
    EXPECT_EQ(database.messages.port.shown[0].text, "当前所有信息都将保存在：批发公司客户类别中，继续吗？");
    // Only 甲 is stored, as 03000001. The save stops at 坏, so 丙 is not stored in this pass.
    EXPECT_EQ(scalar("select list(Client_ID || Client_Name) from aClient"), "03000001甲");
    EXPECT_EQ(g.cell(Name, 1), "坏") << "the saved row left the grid";
    EXPECT_EQ(g.cell(Name, 2), "丙");

    // The refused row is renamed and saved again. 甲 is not stored twice, and the numbering goes on
    // with 03000002 for 乙 and 03000003 for 丙.
    g.setCell(Name, 1, "乙");
    form->StringGrid1Enter();
    database.messages.port.answer(ui::AnswerYes);
    form->btnOKClick();
    EXPECT_EQ(
        scalar("select list(Client_ID || Client_Name, ',') from (select * from aClient order by Client_ID)"),
        "03000001甲,03000002乙,03000003丙");
    // The province typed on row 1 is added to cProvince exactly once across both saves.
    EXPECT_EQ(scalar("select count(*) from cProvince"), "1");
    EXPECT_FALSE(TDBVar::state().SavedFlag);
    EXPECT_FALSE(form->btnOK->isEnabled());
}

TEST_F(ClientBatTest, ACardTheUnitHoldsStopsTheSaveOnItsCell) {
    // Unit 1 already holds card 880001, so row 2 repeats a card of the same unit.
    database.exec("insert into aClient (ComUnit_ID, Client_ID, Client_Name, Leaguer_Card) values "
                  "('1', '03000001', '老会员', '880001')");
    const auto form = newForm();
    form->StringGrid1->setCell(Name, 1, "甲");
    form->StringGrid1->setCell(Name, 2, "乙");
    form->StringGrid1->setCell(Card, 2, "880001");
    form->StringGrid1->setCell(Province, 2, "新省");
    form->StringGrid1Enter();
    // A single Ok is planned, for the duplicate card message that the test expects to see.
    database.messages.port.answer(ui::AnswerOk);
    form->btnOKClick();
    EXPECT_EQ(database.messages.port.shown.last().text, "此会员卡号已存在，请输入其它卡号！");
    // The cursor is put on the offending card cell, at column Card and row 2.
    EXPECT_EQ(form->StringGrid1->col(), Card);
    EXPECT_EQ(form->StringGrid1->row(), 2);
    // Nothing is inserted, not even row 1, and the new province is not added. The check therefore
    // stops the save before any write, and the OK button stays enabled for another try.
    EXPECT_EQ(scalar("select count(*) from aClient"), "1");
    EXPECT_EQ(scalar("select count(*) from cProvince"), "0");
    EXPECT_TRUE(form->btnOK->isEnabled());
}

TEST_F(ClientBatTest, ImportPlacesCellsByPositionIntoShownColumnsAndKeepsEveryCharacter) {
    // With card points switched off, the card columns are hidden, which lets the import show that
    // hidden columns are skipped.
    TSysPara.PF6 = "Y"; // the card columns are hidden
    const auto form = newForm();
    QList<int> shownCols;
    // Column 0 holds the row numbers and is left out, so the list holds only the shown data
    // columns, in order.
    for (int col = 1; col < Count; ++col)
        if (form->StringGrid1->colWidth(col) != -1)
            shownCols << col;
    // The first sheet row has two more values than there are shown columns, so the last two values
    // have no place to go.
    QStringList full;
    for (int i = 0; i < shownCols.size() + 2; ++i)
        full << QString("v%1").arg(i);
    // The apostrophe, brackets, comma and CJK text check that every character arrives unchanged.
    full[0] = "O'Hara (张), Ltd";
    const QString file = xlsx("clients.xlsx", {full, {"乙", "属性"}});
    importFile(*form, file);
    const grid::StringGrid& g = *form->StringGrid1;
    EXPECT_EQ(g.rowCount(), 3) << "no empty row after the imported ones";
    EXPECT_EQ(g.cell(Name, 1), "O'Hara (张), Ltd");
    EXPECT_EQ(g.cell(Property, 1), "v1");
    // Cells are placed by position among the shown columns. v2 is the third value, and it lands in
    // Addr because the hidden Card column is passed over.
    EXPECT_EQ(g.cell(Addr, 1), "v2") << "the hidden card column is skipped";
    EXPECT_EQ(g.cell(Card, 1), "");
    // The last shown column takes value number shownCols.size() - 1, and the two extra values are
    // dropped.
    EXPECT_EQ(g.cell(BizRange, 1), QString("v%1").arg(shownCols.size() - 1)) << "the surplus is dropped";
    EXPECT_EQ(g.cell(Property, 2), "属性");
    EXPECT_EQ(g.cell(Addr, 2), "") << "fewer cells leave the rest empty";
    // Column 0 numbers the rows, so the second imported row shows "2".
    EXPECT_EQ(g.cell(0, 2), "2");
    EXPECT_EQ(form->lRowCount->text(), "共有2条记录");

    // Dates and numbers of the row are not typed here: clear them before the save.
    for (int col : shownCols)
        if (col != Name && col != Property && col != Remark)
            form->StringGrid1->setCell(col, 1, "");
    form->StringGrid1Enter();
    // The three messages are the import question asked earlier, the save question, and the
    // question about titles that follows an import. The two Yes answers here cover the last two.
    database.messages.port.answer(ui::AnswerYes).answer(ui::AnswerYes);
    form->btnOKClick();
    ASSERT_EQ(database.messages.port.shown.size(), 3);
    EXPECT_EQ(database.messages.port.shown[2].text, "请仔细检查各列的标题与数据是否一致？继续保存吗？");
    EXPECT_EQ(scalar("select Client_Name from aClient where Client_ID = '03000001'"), "O'Hara (张), Ltd");
    // After the save, the form no longer counts its rows as imported.
    EXPECT_FALSE(form->Imported);
}

TEST_F(ClientBatTest, ImportStopsAtTenThousandRowsAndReadsOldWorkbooks) {
    const auto form = newForm();
    QList<QStringList> rows;
    // 10001 data rows are written so that the 10000-row limit is passed by exactly one.
    for (int i = 1; i <= 10001; ++i)
        rows << QStringList{QString("客户%1").arg(i)};
    importFile(*form, xlsx("many.xlsx", rows));
    // The grid keeps 10000 rows plus the title row, so 客户10001 is left out.
    EXPECT_EQ(form->StringGrid1->rowCount(), 10001);
    EXPECT_EQ(form->StringGrid1->cell(Name, 10000), "客户10000");
    EXPECT_EQ(form->StringGrid1->cell(0, 10000), "10000");
    EXPECT_EQ(form->lRowCount->text(), "共有10000条记录");
    EXPECT_EQ(database.messages.port.shown[0].text.section("\r\n", 0, 0),
              "确实要导入吗？一次最多只能导入10000行");

    // A new import replaces the earlier rows. Reading stops after five empty first cells in a row,
    // so only 甲 and 乙 come in and the row after the gap is never read.
    importFile(*form, xlsx("gap.xlsx", {{"甲"}, {"乙"}, {""}, {""}, {""}, {""}, {""}, {"after the gap"}}));
    EXPECT_EQ(form->StringGrid1->rowCount(), 3) << "five empty first cells end the sheet";

    // An older .xls workbook goes through the same import path.
    XlsFixture xls;
    xls.text(1, 1, "客户名称");
    xls.text(2, 1, "茶(绿),'店'");
    xls.text(2, 2, "属性");
    xls.text(3, 1, "第二");
    ASSERT_TRUE(xls.save(path("old.xls")));
    importFile(*form, path("old.xls"));
    EXPECT_EQ(form->StringGrid1->rowCount(), 3);
    EXPECT_EQ(form->cellText(Name, 1), "茶(绿),'店'");
    EXPECT_EQ(form->cellText(Property, 1), "属性");
}

TEST_F(ClientBatTest, TheTemplateHoldsTheShownTitles) {
    RecordingShell shell;
    const auto form = newForm();
    database.messages.port.answer(ui::AnswerYes);
    // The chosen path gets the .xlsx extension, while the dialog's suggested name has none.
    dialogs.port.choose(path("客户信息Excel模板.xlsx"));
    form->btnXLSOutClick();
    EXPECT_EQ(dialogs.port.asked[0].fileName, "客户信息Excel模板");
    const auto sheet = office::readFirstSheet(path("客户信息Excel模板.xlsx"));
    ASSERT_TRUE(sheet);
    QStringList titles;
    // Row 1 of the saved sheet is read across all its columns.
    for (int col = 1; col <= sheet->colCount(); ++col)
        titles << sheet->text(1, col);
    QStringList shown;
    // The grid titles are trimmed before comparing, because the name title is stored with spaces
    // around it.
    for (int col = 1; col < Count; ++col)
        if (form->StringGrid1->colWidth(col) != -1)
            shown << form->StringGrid1->cell(col, 0).trimmed();
    EXPECT_EQ(titles, shown);
    EXPECT_EQ(titles.first(), "客户名称");
}

} // namespace client_bat_test
