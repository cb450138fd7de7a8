// The goods groups: the save statements as text, and on a real database the
// row checks of both modes, a new group's name, the whole-group replace and
// a save that fails part-way leaving the old group as it was.

#include "goods/MateGroup/MateGroup.h"
#include "goods/MateGroup/MateGroupSql.h"
#include "goods/Register.h"

#include "../codes/RecordingPopups.h"
#include "codes/Openers/Openers.h"
#include "core/ports/Bindings.h"
#include "core/ports/FormRequests.h"
#include "core/records/DBVarState.h"
#include "core/records/SysPara.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/MessagePort.h"
#include "support/ServicesFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

TEST(GoodsGroupSql, StatementsOfBothKinds) {
    const goods::GoodsGroupRow empty{"0101", "", "", "", "", ""};
    const goods::GoodsGroupRow full{"0102", "C1", "医院", "2.50", "张三", "3"};
    // On SQL Server each row is an insert whose List_No is the table's max plus one; isnull gives
    // 1 on an empty table. The quote in the group name is doubled, and empty cells go in as ''.
    EXPECT_EQ(
        goods::BuildGoodsGroupInsertSql(SqlDialect::SqlServer, "Tom's", "01", empty),
        " insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID,Client_ID ,Flow_Dest,Flow_Fee,"
        "Duty_Man,Mate_Num)  select isnull(max(List_No),0)+1,'Tom''s','0101','01','','','','','' from "
        "aMateGroup ");
    // On Firebird each row is a procedure call, and an empty fee and quantity go in as '0'.
    EXPECT_EQ(goods::BuildGoodsGroupInsertSql(SqlDialect::Firebird, "Tom's", "01", empty),
              " EXECUTE PROCEDURE P_aMateGroup('Tom''s','0101','01','','','0','','0' ); ");
    // On SQL Server one block holds the delete of the old group followed by every insert.
    EXPECT_EQ(
        goods::BuildGoodsGroupSaveBlocks(SqlDialect::SqlServer, "早茶", "01", {empty, full}),
        QStringList{" delete from aMateGroup where MateGroup_Name='早茶' "
                    " insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID,Client_ID ,"
                    "Flow_Dest,Flow_Fee,Duty_Man,Mate_Num)  select isnull(max(List_No),0)+1,'早茶','0101',"
                    "'01','','','','','' from aMateGroup "
                    " insert into aMateGroup(List_No,MateGroup_Name,Material_ID,ComUnit_ID,Client_ID ,"
                    "Flow_Dest,Flow_Fee,Duty_Man,Mate_Num)  select isnull(max(List_No),0)+1,'早茶','0102',"
                    "'01','C1','医院','2.50','张三','3' from aMateGroup "});
    // For 120 Firebird rows the calls split 49, 50 and 21 across three blocks, adding up to 120,
    // with the delete in front of the first block's 49.
    const QStringList blocks = goods::BuildGoodsGroupSaveBlocks(SqlDialect::Firebird, "早茶", "01",
                                                                QList<goods::GoodsGroupRow>(120, full));
    ASSERT_EQ(blocks.size(), 3);
    EXPECT_TRUE(
        blocks[0].startsWith(" delete from aMateGroup where MateGroup_Name='早茶' ; EXECUTE PROCEDURE"));
    EXPECT_EQ(blocks[0].count("EXECUTE PROCEDURE"), 49);
    EXPECT_EQ(blocks[1].count("EXECUTE PROCEDURE"), 50);
    EXPECT_EQ(blocks[2].count("EXECUTE PROCEDURE"), 21);
}

class GoodsGroups : public ServicesFixture {
  protected:
    // Rights checks always pass. C1 belongs to unit 01, where the form saves, and C2 to unit 02.
    GoodsGroups() {
        TSysPara.GoodsWord = "商品";
        TSysPara.ProductKind = '0';
        TDBVar::state().SavedFlag = false;
        bindings().rightCheck = [](const QString&) { return true; };
        database.exec("insert into aClient(ComUnit_ID, Client_ID, ClientType_ID, Client_Name) "
                      "values('01','C1','01','甲')");
        database.exec("insert into aClient(ComUnit_ID, Client_ID, ClientType_ID, Client_Name) "
                      "values('02','C2','01','乙')");
    }
    // The opener, the settings and the bindings are put back, so the next fixture starts from the
    // defaults.
    ~GoodsGroups() override {
        goods::RunGoodsGroupForm = [](TMateGroup_F& form) { form.showModal(); };
        TSysPara = TSysParaRecord{};
        resetBindings();
    }
    void addGroupRow(const QString& name, const QString& id, const QString& unit) {
        // List_No is the max plus one, and coalesce makes the first row 1. Mate_Num is 1 and the
        // flow fields are left null, which stored() shows as -1.
        database.exec("insert into aMateGroup(List_No, MateGroup_Name, Material_ID, ComUnit_ID, Mate_Num) "
                      "select coalesce(max(List_No),0)+1, '" +
                      QString(name).replace("'", "''") + "','" + id + "','" + unit + "',1 from aMateGroup");
    }
    std::unique_ptr<TMateGroup_F> open(QChar mode, const QString& name = {}) {
        auto form = std::make_unique<TMateGroup_F>();
        // Only edit mode gets a record statement, for the named group with its quotes doubled. The
        // name is typed in afterwards when one is given.
        form->ApplyRequest({mode, "商品组",
                            mode == 'E'
                                ? codes::BuildGoodsGroupRecordSql(" and MateGroup_Name='" +
                                                                  QString(name).replace("'", "''") + "'")
                                : QString()});
        if (!name.isEmpty())
            form->eMateGroup_Name->setText(name);
        return form;
    }
    // Row i of the grid (from 1): id, name, then the cells from the client id on.
    static void setRow(TMateGroup_F& form, int row, const QStringList& cells) {
        grid::StringGrid* g = form.StringGrid1;
        // The grid grows to hold the row. Row 0 is never filled here, since rows count from 1.
        if (g->rowCount() <= row)
            g->setRowCount(row + 1);
        for (int i = 0; i < cells.size(); ++i)
            g->setCell(TMateGroup_F::ColId + i, row, cells[i]);
    }
    // The group's rows in order: id|unit|client|fee|quantity, -1 for a null number.
    QStringList stored(const QString& name) {
        QStringList rows;
        QSqlQuery query(database.copy.connection());
        // Null fees and quantities become -1 so they differ from stored zeros. Ordering by List_No
        // gives the rows in insert order.
        query.exec(
            "select Material_ID, ComUnit_ID, Client_ID, coalesce(Flow_Fee, -1), coalesce(Mate_Num, -1) "
            "from aMateGroup where MateGroup_Name='" +
            QString(name).replace("'", "''") + "' order by List_No");
        while (query.next())
            rows << QStringList{query.value(0).toString().trimmed(), query.value(1).toString().trimmed(),
                                query.value(2).toString().trimmed(),
                                QString::number(query.value(3).toDouble()),
                                QString::number(query.value(4).toDouble())}
                        .join('|');
        return rows;
    }
    QString lastText() const {
        // The text is empty when no message was shown.
        return messages.port.shown.isEmpty() ? QString() : messages.port.shown.last().text;
    }
};

// Plain mode refuses the same goods on rows 1 and 3, names both rows, puts the cursor on row 3 and
// stores nothing. Flow mode stores both rows. The empty fee and quantity are saved as 0, every row
// takes unit 01, and SavedFlag is set.
TEST_F(GoodsGroups, DuplicatesRefusedInPlainModeAcceptedWithGoodsFlow) {
    auto plain = open('A', "早茶");
    setRow(*plain, 1, {"0101", "龙井"});
    setRow(*plain, 2, {"0102", "毛峰"});
    setRow(*plain, 3, {"0101", "龙井"});
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(plain->btnOKClick());
    EXPECT_EQ(lastText(), "第1行和3行的商品重复，\r\n均为龙井");
    EXPECT_EQ(plain->StringGrid1->row(), 3) << "a new group stands on the later row";
    EXPECT_TRUE(plain->btnOK->isEnabled());
    EXPECT_EQ(stored("早茶"), QStringList());

    TSysPara.ViewMateFlow = "Y";
    auto flow = open('A', "早茶");
    setRow(*flow, 1, {"0101", "龙井", "", "", "", "", "张三", "2"});
    setRow(*flow, 2, {"0101", "龙井", "C1", "甲", "", "1.5", "李四", ""});
    EXPECT_TRUE(flow->btnOKClick());
    EXPECT_EQ(stored("早茶"), (QStringList{"0101|01||0|2", "0101|01|C1|1.5|0"}));
    EXPECT_TRUE(TDBVar::state().SavedFlag);
}

// The destination limit of 70 counts each Chinese character as two, so 35 pass and 36 fail. The
// person limit is 20: ten Chinese characters pass, and one more letter fails. C2 is refused
// because it belongs to unit 02.
TEST_F(GoodsGroups, FlowChecks) {
    TSysPara.ViewMateFlow = "Y";
    const QString chinese35 = QString(35, QChar(0x533B));
    const struct {
        const char* name;
        QStringList cells; // from the client id on: client, client name, destination, fee, person
        QString message;   // empty: saved
    } cases[] = {
        {"empty person", {"", "", "", "", ""}, "负责人不能为空！"},
        {"client of another unit", {"C2", "乙", "", "", "张三"}, "客户输入错误！"},
        {"bad fee", {"", "", "", "1.2.3", "张三"}, "费用录入错误！"},
        {"35 Chinese characters", {"C1", "甲", chinese35, "12", "张三"}, ""},
        {"36 Chinese characters", {"", "", chinese35 + "医", "", "张三"}, "目的地超长，最长70位！"},
        {"20 bytes", {"", "", "", "", "张三李四王五赵六钱七"}, ""},
        {"21 bytes", {"", "", "", "", "张三李四王五赵六钱七A"}, "负责人超长，最长20位！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty table and no messages, so the row count and last text
        // belong to that case alone.
        database.exec("delete from aMateGroup");
        messages.port.shown.clear();
        auto form = open('A', "早茶");
        setRow(*form, 1, QStringList{"0101", "龙井"} + c.cells);
        // An answer is queued only when a message is expected.
        if (!c.message.isEmpty())
            messages.port.answer(ui::AnswerOk);
        EXPECT_EQ(form->btnOKClick(), c.message.isEmpty());
        EXPECT_EQ(lastText(), c.message);
        EXPECT_EQ(stored("早茶").size(), c.message.isEmpty() ? 1 : 0);
    }
}

TEST_F(GoodsGroups, ANewGroupNeedsANewNameAndUnnamedRowsAreSkipped) {
    // The name is already taken, here by a row of unit 02, so the save is refused and that row
    // stays.
    addGroupRow("早茶", "0109", "02");
    auto form = open('A', "早茶");
    setRow(*form, 1, {"0101", "龙井"});
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(form->btnOKClick());
    EXPECT_EQ(lastText(), "此组名称已存在！");
    EXPECT_EQ(stored("早茶"), QStringList{"0109|02||-1|1"});

    form->eMateGroup_Name->setText("Tom's");
    // Row 2 has an id but no name, so it is skipped. Row 3 is saved second, with a fee and
    // quantity of 0.
    setRow(*form, 2, {"0199", ""});
    setRow(*form, 3, {"0102", "毛峰", "", "", "", "", "", ""});
    EXPECT_TRUE(form->btnOKClick());
    EXPECT_EQ(stored("Tom's"), (QStringList{"0101|01||0|0", "0102|01||0|0"}));

    // Opened for editing, the group's name cannot change. The skipped row leaves 0102 on grid row
    // 2, and the count shows 2 rows.
    auto loaded = open('E', "Tom's");
    EXPECT_EQ(loaded->eMateGroup_Name->text(), "Tom's");
    EXPECT_FALSE(loaded->eMateGroup_Name->isEnabled());
    EXPECT_EQ(loaded->StringGrid1->cell(TMateGroup_F::ColId, 2), "0102");
    EXPECT_EQ(loaded->lSelID->text(), "共计：2 行");
}

TEST_F(GoodsGroups, AGroupSavedUnderANameAnotherUnitUsesReplacesItWhole) {
    for (const char* id : {"0107", "0108", "0109"})
        addGroupRow("早茶", id, "02");
    auto form = open('E', "早茶");
    ASSERT_EQ(form->StringGrid1->cell(TMateGroup_F::ColId, 3), "0109");
    // A row count of 2 leaves header row 0 and one data row. Saving replaces all three rows of
    // unit 02 with this single row of unit 01.
    form->StringGrid1->setRowCount(2);
    setRow(*form, 1, {"0101", "龙井", "", "", "", "", "", ""});
    EXPECT_TRUE(form->btnOKClick());
    EXPECT_EQ(stored("早茶"), QStringList{"0101|01||0|0"});
}

TEST_F(GoodsGroups, ARowFailingPartWayLeavesTheOldGroupAsItWas) {
    for (const char* id : {"0107", "0108"})
        addGroupRow("大组", id, "01");
    // The trigger refuses the insert of M110. With 120 rows the save spans several Firebird
    // blocks, and the failure falls in the third.
    database.exec("create exception E_GROUP_ROW 'row 110 refused'");
    database.exec(
        "create trigger T_GROUP_ROW for aMateGroup before insert as begin if (new.Material_ID = 'M110') "
        "then exception E_GROUP_ROW; end");
    auto form = open('E', "大组");
    for (int row = 1; row <= 120; ++row)
        setRow(*form, row, {QString("M%1").arg(row, 3, 10, QChar('0')), "茶"});
    messages.port.answer(ui::AnswerOk);
    EXPECT_FALSE(form->btnOKClick());
    EXPECT_TRUE(lastText().contains("row 110 refused")) << lastText().toStdString();
    // Neither the rows read here nor a committed count show anything of the delete or of the
    // earlier inserts.
    EXPECT_EQ(stored("大组"), (QStringList{"0107|01||-1|1", "0108|01||-1|1"}));
    EXPECT_EQ(committedText("select count(*) from aMateGroup"), "2");
    EXPECT_TRUE(form->btnOK->isEnabled()) << "the rows stay for another try";
    EXPECT_FALSE(TDBVar::state().SavedFlag);
}

TEST_F(GoodsGroups, EnterWalksTheRowsOfEachMode) {
    RecordingPopups popups;
    auto plain = open('A', "早茶");
    grid::StringGrid* g = plain->StringGrid1;
    // In plain mode, Enter on the id picks goods through the planned popup. It fills the name,
    // then moves to the id of a new row added at the end.
    g->setRowCount(2);
    popups.planRow({"0101", "龙井"});
    g->moveCurrent(TMateGroup_F::ColId, 1);
    plain->GridEnter();
    EXPECT_EQ(g->cell(TMateGroup_F::ColName, 1), "龙井");
    EXPECT_EQ(std::pair(g->col(), g->row()), std::pair(int(TMateGroup_F::ColId), 2))
        << "a row added at the end";
    EXPECT_EQ(g->rowCount(), 3);
    // Enter on the quantity of row 2 moves down to the quantity of row 3.
    g->moveCurrent(TMateGroup_F::ColNum, 2);
    plain->GridEnter();
    EXPECT_EQ(std::pair(g->col(), g->row()), std::pair(int(TMateGroup_F::ColNum), 3));

    TSysPara.ViewMateFlow = "Y";
    auto flow = open('A', "早茶");
    g = flow->StringGrid1;
    g->setRowCount(2);
    popups.planRow({"0101", "龙井"});
    g->moveCurrent(TMateGroup_F::ColId, 1);
    // In flow mode, picking goods moves on to the client name.
    flow->GridEnter();
    EXPECT_EQ(g->col(), int(TMateGroup_F::ColClientName));
    const int walk[] = {TMateGroup_F::ColDest, TMateGroup_F::ColFee, TMateGroup_F::ColPerson};
    g->setCell(TMateGroup_F::ColClientId, 1, "C1");
    flow->GridEnter();
    EXPECT_EQ(g->col(), int(TMateGroup_F::ColClientName)) << "a row with a client stays";
    g->moveCurrent(TMateGroup_F::ColDest, 1);
    // Starting at the destination, Enter walks to the fee and then the person. The next Enter goes
    // to the id of row 2.
    for (int i = 1; i < 3; ++i) {
        flow->GridEnter();
        EXPECT_EQ(g->col(), walk[i]);
    }
    flow->GridEnter();
    EXPECT_EQ(std::pair(g->col(), g->row()), std::pair(int(TMateGroup_F::ColId), 2));
}

TEST_F(GoodsGroups, TheOpenerRunsTheFormOnItsRequest) {
    registerGoods();
    addGroupRow("早茶", "0101", "01");
    QStringList seen;
    // The opener is replaced so it records what the form shows instead of running it modally.
    goods::RunGoodsGroupForm = [&seen](TMateGroup_F& form) {
        seen << form.windowTitle() << QString(form.EditMode) << form.eMateGroup_Name->text()
             << (form.btnAdd->isHidden() ? "new hidden" : "new shown");
    };
    TDBVar::EditGoodsGroupRecord('E', " and MateGroup_Name='早茶'");
    TDBVar::EditGoodsGroupRecord('A', QString());
    // Editing loads the named group and adding starts unnamed. Both hide the new button.
    EXPECT_EQ(seen, (QStringList{"商品组", "E", "早茶", "new hidden", "商品组", "A", "", "new hidden"}));
}

} // namespace
