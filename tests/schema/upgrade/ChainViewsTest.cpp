// The chain's views on the embedded engine: what each delivers against its
// description, a second run of the view step, what the computed columns show
// on small fixtures, and which product gets which views.

#include "support/ChainDatabase.h"

#include "schema/model/ViewModel.h"
#include "schema/render/ViewText.h"
#include "schema/upgrade/ChainObjectSteps.h"

#include "support/QtPrinters.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace schema;
using testdb::Group;

namespace {

// The three product groups that the catalogue tests build a database for, one each.
constexpr Group productGroups[] = {Group::General, Group::Drug, Group::Repair};

// The names are upper-cased because Firebird stores unquoted identifiers in upper case. This lets
// described names be compared with catalogue names, for example Statement with STATEMENT.
QStringList upperNames(QStringList names) {
    for (QString& name : names)
        name = name.toUpper();
    return names;
}

QStringList catalogueColumns(ChainDatabase& db, const QString& view) {
    // Reads the view's field names in field-position order. They are trimmed because the catalogue
    // pads names with spaces. The view name is upper-cased to match how it is stored.
    QSqlQuery query(db.database.connection());
    query.exec("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '" +
               view.toUpper() + "' order by RDB$FIELD_POSITION");
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

// Every row of the query, its values joined by "|", null as "null".
QStringList rows(ChainDatabase& db, const QString& sql) {
    // Returns one line, "error: " plus the driver text, when the query fails. An expectation then
    // fails with the reason in view. For example, a row of 1, null and 'a' becomes "1|null|a". A
    // stored text "null" can't be told apart from a real null.
    QSqlQuery query(db.database.connection());
    if (!query.exec(sql))
        return {"error: " + query.lastError().text()};
    QStringList result;
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.isNull(i) ? QStringLiteral("null") : query.value(i).toString());
        result << values.join('|');
    }
    return result;
}

// The names the items of a select list deliver: the word after "as", else
// the column a "table.Column" item names.
QStringList deliveredNames(const QString& select) {
    // The seven characters skipped are those of "select\n". The list ends where the from clause
    // starts.
    const qsizetype start = select.indexOf("select\n") + 7;
    const QString list = select.mid(start, select.indexOf("\nfrom ") - start);
    QStringList names;
    // Commas inside parentheses or inside a quoted literal do not end an item. For example, the
    // commas of a cast(...) or of 'a,b' are kept.
    int depth = 0;
    bool quoted = false;
    QString item;
    // lastIndexOf(" as ") finds the alias even when a cast earlier in the item also holds " as ".
    // For example, "case ... cast('' as varchar(1)) end as Car_Status" yields Car_Status. Without
    // an alias, "bCarPre.\"STATEMENT\"" yields "\"STATEMENT\"". trimmed() strips the newline and
    // the indent that each item carries.
    auto finish = [&] {
        const qsizetype as = item.lastIndexOf(" as ");
        names << (as >= 0 ? item.mid(as + 4) : item.mid(item.lastIndexOf('.') + 1)).trimmed();
        item.clear();
    };
    for (QChar c : list) {
        // A doubled quote inside a literal toggles twice and so leaves the state unchanged.
        if (c == '\'')
            quoted = !quoted;
        else if (!quoted && c == '(')
            ++depth;
        else if (!quoted && c == ')')
            --depth;
        // Separating commas are dropped and not added to the next item.
        if (!quoted && depth == 0 && c == ',')
            finish();
        else
            item += c;
    }
    // The last item has no comma after it, so it is finished here.
    finish();
    return names;
}

// One row per state letter, numbered from 1 in order; an empty letter is null.
QStringList linesInStates(const QString& insert, const QStringList& letters) {
    // insert must hold %1 for the row number and %2 for the state. The first arg() fills %1 and
    // the second fills %2. For example, letters {"R", ""} give values(...,1,'R') and
    // values(...,2,null).
    QStringList statements;
    for (qsizetype i = 0; i < letters.size(); ++i)
        statements << insert.arg(i + 1).arg(letters[i].isEmpty() ? QString("null") : "'" + letters[i] + "'");
    return statements;
}

} // namespace

// Checks the rendered text only, with no database involved. On SQL Server the delivered names must
// equal the described columns. On Firebird they must equal viewColumns, which can differ, as with
// "STATEMENT".
TEST(ChainViews, BothDialectsDeliverTheDescribedColumnsInOrder) {
    for (const ViewDescription& view : viewDescriptions()) {
        SCOPED_TRACE(view.name.toStdString());
        EXPECT_EQ(deliveredNames(viewSelect(view, DbKind::SqlServer)), view.columns);
        EXPECT_EQ(deliveredNames(viewSelect(view, DbKind::Firebird)), viewColumns(view, DbKind::Firebird));
    }
}

TEST(ChainViews, EachNewDatabaseHoldsItsViewsWithTheDescribedColumns) {
    // The drug products add the ten clinic and GSP views, the repair product its five.
    const QMap<Group, int> viewCounts{{Group::General, 39}, {Group::Drug, 49}, {Group::Repair, 44}};
    for (Group group : productGroups) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        ChainDatabase db(group);
        // V_aStorePos is not registered, so it is added by hand. It still needs a description,
        // because the column check below looks it up with viewDescription.
        QStringList names{"V_aStorePos"}; // from the installed base
        for (const ChainView& view : registeredViews()) {
            // Views of the SqlServer step are not created on this Firebird database, so they don't
            // count.
            if (view.step != ViewStep::SqlServer && inGroup(view.products, testdb::productOf(group)))
                names << view.name;
        }
        // The count catches a registered view that is missing, or one that is there by mistake.
        // The loop below then compares each view's catalogue columns, in position order, with its
        // described columns in upper case.
        EXPECT_EQ(names.size(), viewCounts[group]);
        for (const QString& name : names)
            EXPECT_EQ(catalogueColumns(db, name), upperNames(viewDescription(name).columns))
                << name.toStdString();
    }
}

TEST(ChainViews, ViewStepRunsTwiceAndLeavesTheSameViews) {
    ChainDatabase db;
    // Records the hash of each view's source on the new database before the step runs.
    const QMap<QString, QString> before = db.catalogue().viewSourceHashes;
    QtSqlRunner runner(db.database.connection());
    Upgrade upgrade{runner, DbKind::Firebird, "sorvane", Products::Kind("sorvane")};
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        // Two runs, each compared with the first state. A second run has to replace views that
        // already exist, and must leave their sources the same as the first.
        EXPECT_TRUE(createFbViews(upgrade)) << runner.lastError().toStdString();
        EXPECT_EQ(db.catalogue().viewSourceHashes, before);
    }
}

// No procedure may read a view: Firebird refuses to drop a view a procedure
// depends on, so the next run of the view step would fail.
TEST(ChainViews, NoProcedureReadsAView) {
    // The join to RDB$RELATIONS with a non-null RDB$VIEW_BLR keeps only dependencies on views. Any
    // hit appears as "X reads Y" in the failure. A failing query appears as an "error:" line
    // instead of the expected empty list.
    for (Group group : productGroups) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        ChainDatabase db(group);
        EXPECT_EQ(
            rows(db, "select trim(d.RDB$DEPENDENT_NAME) || ' reads ' || trim(d.RDB$DEPENDED_ON_NAME) "
                     "from RDB$DEPENDENCIES d join RDB$RELATIONS r on r.RDB$RELATION_NAME = "
                     "d.RDB$DEPENDED_ON_NAME where d.RDB$DEPENDENT_TYPE = 5 and r.RDB$VIEW_BLR is not null"),
            QStringList());
    }
}

TEST(ChainViews, ComputedColumnsWordsAndJoinsOnSmallFixtures) {
    // Units 01 and 02 both have a store numbered 1. Goods P2 names unit '9', which has no unit
    // row. P3 has a null IsAgentSale. P1's stock-in lines add 0.1 and 0.2, and one stock-out line
    // takes 0.3. P2 has four entries in three audit states, and RK7 has no price. Supplier S7 and
    // supplier S8 share one name.
    ChainDatabase db;
    const char* fixture[] = {
        "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')",
        "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')",
        "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('01',1,'一号库')",
        "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) values('02',1,'分店库')",
        "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values('1','盒')",
        "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,IsAgentSale,Material_Unit,"
        "Retail_Price,Job_Price,Use_Flag,IsODC) values('P1','甲','-','2006-01-20','是','1',10,12,'Y','Y')",
        "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,IsAgentSale,Material_Unit,"
        "Use_Flag,IsODC,Retail_Price,Job_Price) values('P2','乙','-','2006-01-20','否','9','S','N',4,5)",
        "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,IsAgentSale,Use_Flag) "
        "values('P3','丙','-','2006-01-20',null,'N')",
        // P1's quantities cancel: 0.1 + 0.2 - 0.3 is not exactly 0 in doubles.
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State,Create_Date) values('01',1,'RK1','P1',1,5,'B1',0.1,0,'V','1900-01-01')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State,Create_Date) values('01',2,'RK2','P1',1,6,'B1',0.2,0,'V','2026-03-05')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State) values('01',3,'RK3','P1',1,7,'B1',0,0.3,'V')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State) values('01',4,'RK4','P2',1,2,'B2',3,1,'U')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State) values('01',5,'RK5','P2',1,2,'B2',1,0,'D')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State) values('01',6,'RK6','P2',1,2,'B2',1,0,'X')",
        // An entry without a cost counts in the stock, not in the profit.
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State) values('01',7,'RK7','P2',1,null,'B2',1,0,'X')",
        // Two suppliers of one name make one row of the supplier view.
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S7','同名')",
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S8','同名')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State,Supplier_Com) values('01',8,'RK8','P3',1,1,'B3',2,0,'V','S7')",
        "insert into "
        "aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,StorePos_ID,Unit_Price,Batch_No,In_Num,"
        "Out_Num,Audit_State,Supplier_Com) values('01',9,'RK9','P3',1,1,'B3',3,0,'V','S8')",
    };
    for (const char* statement : fixture)
        db.exec(QString::fromUtf8(statement));

    struct Case {
        const char* what;
        QStringList setup;
        const char* query;
        QStringList expected;
    };
    // P2 has retail price 4 and job price 5. Its first row is RK4 alone: 3 - 1 = 2 units at price
    // 2, worth 4. Sales 2·4 = 8 less 4 gives a profit of 4, and job 2·5 = 10 less 4 gives 6. Its
    // last row is RK6 plus the unpriced RK7. Stock is 2 and sales 8, but only RK6's cost of 2 is
    // counted, so the profit is 4 - 2 = 2 and the job profit is 5 - 2 = 3. The supplier row adds 2
    // + 3 = 5 units at price 1.
    const QList<Case> cases = {
        {"stock that cancels has no value",
         {},
         "select Remain_Amt, PreSell_Amt, PreProfit_Amt, PreJob_Amt, JobProfit_Amt from V_HaveNum "
         "where Material_ID='P1'",
         {"0|0|0|0|0"}},
        {"the same by lot",
         {},
         "select Remain_Amt, PreSell_Amt, JobProfit_Amt from V_HaveNumMemo where Material_ID='P1'",
         {"0|0|0"}},
        {"stock that remains keeps its value",
         {},
         "select Audit_State, Remain_Num, Remain_Amt, PreSell_Amt, PreProfit_Amt, PreJob_Amt, JobProfit_Amt "
         "from V_HaveNum where Material_ID='P2' order by Audit_State",
         {"不通过|2|4|8|4|10|6", "不需审|1|2|4|2|5|3", "未审核|2|2|8|2|10|3"}},
        {"suppliers of one name in one row",
         {},
         "select SupplierCom_Name, In_Num, Remain_Amt from V_HaveSupply where Material_ID='P3'",
         {"同名|5|5"}},
        {"audit states as words, an empty date as null",
         {},
         "select InWare_No, Audit_State, Create_Date from V_HaveNumInRec where InWare_No in ('RK1','RK2') "
         "order by InWare_No",
         {"RK1|通过|null", "RK2|通过|2026-03-05T00:00:00.000"}},
        {"goods words; goods without a unit row",
         {},
         "select Material_ID, IsAgentSale, Use_Flag, IsODC, MaterialUnit_Name from V_aMaterial order by "
         "Material_ID",
         {"P1|是|使用|是|盒", "P2|否|禁用|否|null", "P3|否|作废|否|null"}},
        {"a store of the same code in another unit is not picked up",
         {},
         "select distinct StorePos_Name from V_aMateRemain where Material_ID='P2'",
         {"一号库"}},
        {"the pickers' stock: one row per goods item and store, the entries summed",
         {},
         "select StorePos_Name, Remain_Num from V_aMateStock where Material_ID='P2'",
         {"一号库|5"}},
        {"money in as words",
         {"insert into aComeAmt(ComUnit_ID,ComeNo,Client_ID,Come_Amt,Come_Type) values('01',1,'C1',5,'A')",
          "insert into aComeAmt(ComUnit_ID,ComeNo,Client_ID,Come_Amt,Come_Type) values('01',2,'C1',5,'B')",
          "insert into aComeAmt(ComUnit_ID,ComeNo,Client_ID,Come_Amt,Come_Type) values('01',3,'C1',5,'X')",
          "insert into aGoAmt(ComUnit_ID,GoNo,SupplierCom_ID,Go_Amt,Go_Type) values('01',1,'S1',5,'A')",
          "insert into aGoAmt(ComUnit_ID,GoNo,SupplierCom_ID,Go_Amt,Go_Type) values('01',2,'S1',5,'B')",
          "insert into aGoAmt(ComUnit_ID,GoNo,SupplierCom_ID,Go_Amt,Go_Type) values('01',3,'S1',5,null)"},
         "select Come_Type from V_aComeAmt order by ComeNo",
         {"经营收入", "预收款", ""}},
        {"money out as words", {}, "select Go_Type from V_aGoAmt order by GoNo", {"经营支出", "预付款", ""}},
        {"stock movements: the letter and its word",
         {"insert into rJXCMemo(ListNo,Material_ID,BillType_Name) values(1,'P1','I')",
          "insert into rJXCMemo(ListNo,Material_ID,BillType_Name) values(2,'P1','O')"},
         "select BillType_ID, BillType_Name from V_rJXCMemo order by ListNo",
         {"I|入库", "O|出库"}},
        {"receivables: odd amount of earning type 4 only",
         {"insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,EarnType_ID,sGet_Amt,sReal_Amt,Rid_Amt) "
          "values('01',1,'C1',4,100,80,5)",
          "insert into aShouldGet(ComUnit_ID,GetOrder_ID,Get_ComName,EarnType_ID,sGet_Amt,sReal_Amt,Rid_Amt) "
          "values('01',2,'C1',3,100,80,5)"},
         "select GetOrder_ID, Odd_Amt, Remain_Amt from V_aShouldGet order by GetOrder_ID",
         {"1|75|25", "2|0|25"}},
        {"payables: odd amount of pay type 5 only",
         {"insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,PayType_ID,sPay_Amt,pReal_Amt,Rid_Amt2) "
          "values('01',1,'S1',5,100,60,10)",
          "insert into aSupplierPay(ComUnit_ID,ListNo,Supplier_Com,PayType_ID,sPay_Amt,pReal_Amt,Rid_Amt2) "
          "values('01',2,'S1',1,100,60,10)"},
         "select ListNo, Odd_Amt, Remain_Amt from V_aSupplierPay order by ListNo",
         {"1|50|50", "2|0|50"}},
        {"goods flow: year and month texts",
         {"insert into aMateFlow(ComUnit_ID,List_No,Material_ID,Flow_Date,Flow_Num,Flow_Fee) "
          "values('01',1,'P1','2026-03-09',2,1.5)",
          "insert into aMateFlow(ComUnit_ID,List_No,Material_ID,Flow_Date,Flow_Num,Flow_Fee) "
          "values('01',2,'P1','2026-11-30',1,1)"},
         "select Flow_Year, Flow_Month, Flow_Amt from V_aMateFlow order by List_No",
         {"2026|3|3", "2026|11|1"}},
        {"a top-up of a card no client of the unit holds",
         {"insert into "
          "aClient(ComUnit_ID,Client_ID,Client_Name,Leaguer_Card,Code_Status,Card_Status,CardAdd_Amt,"
          "CardRemain_Amt,Birth_Cal) values('02','C9','别店客户','K9','使用','Y',0,0,'阳历')",
          "insert into aCardInAmt(ListNo,ComUnit_ID,Leaguer_Card,ThisAdd_Amt,Input_Date,Input_Man) "
          "values(1,'01','K9',100,'2026-01-01','张')"},
         "select Leaguer_Card, Client_Name from V_aCardInAmt",
         {"K9|null"}},
        {"the client of the same code in the unit, not another unit's",
         {"insert into aClient(ComUnit_ID,Client_ID,Client_Name,Code_Status,Card_Status,CardAdd_Amt,"
          "CardRemain_Amt,Birth_Cal) values('01','C9','本店客户','使用','Y',0,0,'阳历')"},
         "select Client_Name from V_aShouldGet where GetOrder_ID = 1 union all "
         "select Client_Name from V_aComeAmt where ComeNo = 1",
         {"null", "null"}},
        {"supplier level named from the client types",
         {"insert into cClientType(ClientType_ID,ClientType_Name) values('09','批发')",
          "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name,Supplier_Level) "
          "values('01','S1','供应商','09')"},
         "select SupplierCom_Name, ClientType_Name from V_cSupplierCom where SupplierCom_ID = 'S1'",
         {"供应商|批发"}},
        {"daily receivables: the day from its text",
         {"insert into r_ShouldGet(Get_ComName,sShouldGet_Amt,sGet_Amt,sSurplusGet_Amt) "
          "values('2026-03-09',9,4,2)"},
         "select MoneyDay, Get_Amt, Pay_Amt, Remain_Amt, BussCount from V_r_ShouldGet",
         {"2026-03-09T00:00:00.000|9|4|5|2"}},
    };
    // The cases share one database, and their setups run in list order. Rows that a case inserts
    // stay for the cases after it. Reordering or removing a case can therefore change later
    // results.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& statement : c.setup)
            db.exec(statement);
        EXPECT_EQ(rows(db, QString::fromUtf8(c.query)), c.expected);
    }
}

// The clinic and GSP views on a drug product's new database, the repair views
// on the repair product's.
TEST(ChainViews, ClinicAndRepairViewsOnSmallFixtures) {
    // Cases carry their group and run only on that group's database. Within a group they run in
    // list order and share its rows. The repair-items case updates Fix_ID 1 from the states case.
    // The settlement-memo case reads the rows of the settlement case.
    struct Case {
        Group group;
        const char* what;
        QStringList setup;
        const char* query;
        QStringList expected;
    };
    // Herbal lines: 2 · 3.5 = 7. Unit 02's line finds no record of its own unit, so it gets nulls.
    // Western lines use Sum_Num: 6 · 2 = 12, not Do_Num. They match the record on wRecipe_No W1,
    // so C1 and unit 02 find none. Fee lines match on F1 only.
    const QList<Case> cases = {
        {Group::Drug,
         "herbal lines: the record of the same unit, the amount of the dose",
         {"insert into gRecHis(ComUnit_ID,RecMedi_No,Client_Name,Recipe_No,wRecipe_No,Fee_No) "
          "values('01','M1','张三','C1','W1','F1')",
          "insert into gReciCn(ComUnit_ID,List_No,Recipe_No,Do_Num,Unit_Price) values('01',1,'C1',2,3.5)",
          "insert into gReciCn(ComUnit_ID,List_No,Recipe_No,Do_Num,Unit_Price) values('02',1,'C1',2,3.5)"},
         "select ComUnit_ID, RecMedi_No, Client_Name, Do_Amt from V_gReciCn order by ComUnit_ID",
         {"01|M1|张三|7", "02|null|null|7"}},
        {Group::Drug,
         "western lines: by their own number, the amount of the total quantity",
         {"insert into gReciWest(ComUnit_ID,List_No,wRecipe_No,Do_Num,Sum_Num,Unit_Price) "
          "values('01',1,'W1',1,6,2)",
          "insert into gReciWest(ComUnit_ID,List_No,wRecipe_No,Do_Num,Sum_Num,Unit_Price) "
          "values('02',1,'W1',1,6,2)",
          "insert into gReciWest(ComUnit_ID,List_No,wRecipe_No,Do_Num,Sum_Num,Unit_Price) "
          "values('01',2,'C1',1,6,2)"},
         "select ComUnit_ID, wRecipe_No, RecMedi_No, Do_Amt from V_gReciWest order by ComUnit_ID, List_No",
         {"01|W1|M1|12", "01|C1|null|12", "02|W1|null|12"}},
        {Group::Drug,
         "fee lines: by the fee number",
         {"insert into gReciFee(ComUnit_ID,List_No,Fee_No,Fee_Amt) values('01',1,'F1',5)",
          "insert into gReciFee(ComUnit_ID,List_No,Fee_No,Fee_Amt) values('02',1,'F1',5)",
          "insert into gReciFee(ComUnit_ID,List_No,Fee_No,Fee_Amt) values('01',2,'W1',5)"},
         "select ComUnit_ID, Fee_No, Client_Name from V_gReciFee order by ComUnit_ID, List_No",
         {"01|F1|张三", "01|W1|null", "02|F1|null"}},
        {Group::Repair,
         "repair states as words",
         {"insert into bCarFix(ComUnit_ID,Fix_ID,CurState) values('01',1,'S')",
          "insert into bCarFix(ComUnit_ID,Fix_ID,CurState) values('01',2,'O')",
          "insert into bCarFix(ComUnit_ID,Fix_ID,CurState) values('01',3,'X')",
          "insert into bCarFix(ComUnit_ID,Fix_ID,CurState) values('01',4,null)"},
         "select Fix_ID, CurState from V_bCarFix order by Fix_ID",
         {"1|已结算", "2|已领料", "3|报修", "4|报修"}},
        {Group::Repair,
         "repair items: the order of the same unit, its state, mode and empty date",
         {"insert into cFixMode(FixMode_ID,FixMode_Name) values(99,'保养')",
          "update bCarFix set Fix_No='WX1', FixMode_ID=99, GetCar_Date='1900-01-01' where Fix_ID=1",
          "insert into bCarSubFix(ComUnit_ID,Fix_ID,RowNo) values('01',1,1)",
          "insert into bCarSubFix(ComUnit_ID,Fix_ID,RowNo) values('02',1,1)"},
         "select ComUnit_ID, Fix_No, CurState, FixMode_ID, FixMode_Name, GetCar_Date from V_bCarSubFix "
         "order by ComUnit_ID",
         {"01|WX1|已结算|99|保养|null", "02|null|报修|null|null|null"}},
        {Group::Repair,
         "settlement lines: commission to the cent and amount",
         {"insert into bSettle(ComUnit_ID,Settle_No,RowNo,Settle_Num,UnitPrice,Fix_Per,Settle_Date,"
          "OShould_Amt,OReal_Amt) values('01','JS1',1,2,10.5,5,'2026-03-09',21,15)",
          "insert into bSettle(ComUnit_ID,Settle_No,RowNo,Settle_Num,UnitPrice,Fix_Per) "
          "values('01','JS1',2,1,10.01,3)"},
         "select Settle_No, Fix_Prize, Settle_Amt from V_bSettle order by RowNo",
         {"JS1|1.05|21", "JS1|0.3|10.01"}},
        {Group::Repair,
         "settlement as an outbound bill: number and date under its names, what is owed",
         {},
         "select OutBase_No, PerOut_Date, Settle_Date, Fix_Prize, Settle_Amt, Owe_Amt from V_bSettleMemo "
         "where RowNo = 1",
         {"JS1|2026-03-09T00:00:00.000|2026-03-09T00:00:00.000|1.05|21|6"}},
        {Group::Repair,
         "vehicle order: the statement column by its quoted name",
         {"insert into bCarPre(ComUnit_ID,CarPre_No,\"STATEMENT\",Pick_Date) "
          "values('01','YD1','同意','1900-01-01')"},
         "select CarPre_No, \"STATEMENT\", Pick_Date from V_bCarPre",
         {"YD1|同意|null"}},
    };
    // Only the two groups that have cases get a database, and each gets a new one.
    for (Group group : {Group::Drug, Group::Repair}) {
        SCOPED_TRACE(testdb::productOf(group).toStdString());
        ChainDatabase db(group);
        for (const Case& c : cases) {
            if (c.group != group)
                continue;
            SCOPED_TRACE(c.what);
            for (const QString& statement : c.setup)
                db.exec(statement);
            EXPECT_EQ(rows(db, QString::fromUtf8(c.query)), c.expected);
        }
    }
}

TEST(ChainViews, BillViewsOnSmallFixtures) {
    ChainDatabase db;
    const char* fixture[] = {
        "insert into aMaterial(Material_ID,Material_Name,MidType_ID,mtInput_Date,Use_Flag,Cost_Price,"
        "Retail_Price) values('P1','甲','-','2006-01-20','Y',2,10)",
        "insert into cSupplierCom(ComUnit_ID,SupplierCom_ID,SupplierCom_Name) values('01','S1','供应商甲')",
        "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Code_Status,Card_Status,CardAdd_Amt,"
        "CardRemain_Amt,Birth_Cal) values('01','C1','本店客户','使用','Y',0,0,'阳历')",
        "insert into aClient(ComUnit_ID,Client_ID,Client_Name,Code_Status,Card_Status,CardAdd_Amt,"
        "CardRemain_Amt,Birth_Cal) values('02','C1','别店客户','使用','Y',0,0,'阳历')",
        // Bill XS1: its first line's stock entry carries no cost, its second a cost of 3.
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Num,"
        "Out_UnitPrice,Retail_Price,Unit_Price,CardFee,InvoiceFee,OShould_Amt,OReal_Amt,PerOut_Date,Get_Days)"
        " "
        "values('01',1,'XS1',1,'P1','C1',2,5,6,0,1,0.5,10,4,'2026-03-30',5)",
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,Client_ID2,PerOut_Num,"
        "Out_UnitPrice,Retail_Price,Unit_Price,CardFee,InvoiceFee) "
        "values('01',2,'XS1',2,'P1','C1',2,5,6,3,1,0.5)",
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo) values('01',3,'XS2',1)",
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo) values('01',4,'XS2',2)",
        "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo) values('01',5,'XS2',3)",
    };
    for (const char* statement : fixture)
        db.exec(QString::fromUtf8(statement));

    struct Case {
        const char* what;
        QStringList setup;
        const char* query;
        QStringList expected;
    };
    const QList<Case> cases = {
        {"an outbound line without a stock cost is valued at the goods' cost",
         {},
         "select Order_ID, In_Amt, Profit_Amt from V_aOutMemo where OutBase_No = 'XS1' order by Order_ID",
         {"1|4|4.5", "2|6|2.5"}},
        {"outbound amounts and the day payment is due",
         {},
         "select Sell_Amt, FitPrice, CurOut_Amt, Owe_Amt, DuePay_Date from V_aOutMemo where Order_ID = 1",
         {"12|2|10|6|2026-04-04T00:00:00.000"}},
        {"points: one row per bill, its first line",
         {},
         "select OutBase_No, Order_ID from V_aIntegral order by OutBase_No",
         {"XS1|1", "XS2|3"}},
        {"outbound states as words",
         {"insert into "
          "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,CurState,Traffic_ToAmt,IS_InVoice,InvoiceState) "
          "values('01',6,'XS3','S','Y','Y','A')",
          "insert into "
          "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,CurState,Traffic_ToAmt,IS_InVoice,InvoiceState) "
          "values('01',7,'XS3','L','N',null,'B')",
          "insert into "
          "aOutMemo(ComUnit_ID,Order_ID,OutBase_No,CurState,Traffic_ToAmt,IS_InVoice,InvoiceState) "
          "values('01',8,'XS3',null,null,'N','X')"},
         "select CurState, Traffic_ToAmt, IS_InVoice, InvoiceState from V_aOutMemo where OutBase_No = 'XS3' "
         "order by Order_ID",
         {"已结算|是|是|全部开票", "零售|||部分开票", "领料|||未开票"}},
        {"purchase order states; 'R' is a returned receipt",
         linesInStates("insert into aIndent(ComUnit_ID,List_No,Indent_State) values('01',%1,%2)",
                       {"R", "L", "E", "G", ""}),
         "select Indent_State from V_aIndent order by List_No",
         {"已回执", "超额入库", "全部入库", "部分入库", "未入库"}},
        {"receipt states; 'R' is no receipt state",
         linesInStates("insert into aReceipt(ComUnit_ID,List_No,Receipt_State) values('01',%1,%2)",
                       {"L", "E", "G", "R"}),
         "select Receipt_State from V_aReceipt order by List_No",
         {"超额入库", "全部入库", "部分入库", "未入库"}},
        {"contract states; 'C' is no contract state",
         linesInStates("insert into aPact(ComUnit_ID,List_No,Pact_No,Pact_State) values('01',%1,'HT1',%2)",
                       {"L", "E", "G", "C"}),
         "select Pact_State from V_aPact order by List_No",
         {"超额出库", "全部出库", "部分出库", "未出库"}},
        {"reservation states; 'C' has lapsed",
         linesInStates("insert into aHold(ComUnit_ID,List_No,Hold_No,Hold_State) values('01',%1,'YD1',%2)",
                       {"L", "E", "G", "C", ""}),
         "select Hold_State from V_aHold order by List_No",
         {"超额出库", "全部出库", "部分出库", "失效", "未出库"}},
        {"quotation states",
         linesInStates("insert into aOutPrice(ComUnit_ID,List_No,Price_State) values('01',%1,%2)",
                       {"E", "L"}),
         "select Price_State from V_aOutPrice order by List_No",
         {"已出库", "未出库"}},
        {"purchase order amounts",
         {"update aIndent set In_Num = 10, InI_Num = 4, Tax_Rate = 0.25, Should_Amt = 100 where List_No = 1"},
         "select Odd_Num, ShouldTax_Amt from V_aIndent where List_No = 1",
         {"6|125"}},
        {"receipt amounts",
         {"update aReceipt set In_Num = 10, InI_Num = 7, Tax_Rate = 0.5, Should_Amt = 20 where List_No = 1"},
         "select Odd_Num, ShouldTax_Amt from V_aReceipt where List_No = 1",
         {"3|30"}},
        {"contract amounts",
         {"update aPact set Pact_Num = 5, Deliver_Num = 2, Retail_Price = 8, UnitPrice = 6 where List_No = "
          "1"},
         "select FitPrice, CurOut_Amt, Odd_Num, Sell_Amt from V_aPact where List_No = 1",
         {"2|30|3|40"}},
        {"reservation amounts",
         {"update aHold set Hold_Num = 4, OutH_Num = 1, Retail_Price = 8, UnitPrice = 7 where List_No = 1"},
         "select FitPrice, CurOut_Amt, Sell_Amt, Odd_Num from V_aHold where List_No = 1",
         {"1|28|32|3"}},
        {"quotation amounts",
         {"update aOutPrice set Price_Num = 3, Retail_Price = 8, UnitPrice = 5 where List_No = 1"},
         "select FitPrice, CurOut_Amt, Sell_Amt from V_aOutPrice where List_No = 1",
         {"3|15|24"}},
        {"stock-in lines: words, owed amount; Firebird passes an empty input date",
         {"insert into aAuditor(ComUnit_ID,List_No,InWare_No,Material_ID,InvoiceState,Should_Amt,Real_Amt,"
          "Input_Date,Create_Date,Supplier_Com,Unit_Price,In_Num) "
          "values('01',1,'RK1','P1','A',10,4,'1900-01-01','1900-01-01','S1',3,4)",
          "insert into aAuditor(ComUnit_ID,List_No,InWare_No,InvoiceState) values('01',2,'RK2','B')",
          "insert into aAuditor(ComUnit_ID,List_No,InWare_No,InvoiceState) values('01',3,'RK3',null)"},
         "select InvoiceState, Owe_Amt, Input_Date, Create_Date from V_aAuditor order by List_No",
         {"全部开票|6|1900-01-01T00:00:00.000|null", "部分开票|null|null|null", "未开票|null|null|null"}},
        {"a sales invoice line: amounts, state and client through its outbound line",
         {"insert into aSaleInvoice(ComUnit_ID,Order_ID,RowNo,OutBase_No,InVoice_Num) "
          "values('01',1,1,'XS1',1.5)"},
         "select InvoiceState, Back_Amt, CurOut_Amt, Client_ID, Client_Name from V_aSaleInvoice",
         {"未开票|7.5|10|C1|本店客户"}},
        {"a purchase invoice line: amounts, state and supplier through its stock-in line",
         {"insert into aBuyInvoice(ComUnit_ID,List_No,RowNo,InWare_No,InVoice_Num) values('01',1,1,'RK1',2)"},
         "select InvoiceState, Back_Amt, In_Amt, SupplierCom_ID, SupplierCom_Name from V_aBuyInvoice",
         {"全部开票|6|12|S1|供应商甲"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& statement : c.setup)
            db.exec(statement);
        EXPECT_EQ(rows(db, QString::fromUtf8(c.query)), c.expected);
    }
}

// Which views a product's SQL Server step drops and creates, with one
// stand-in view per product group.
TEST(ChainViews, ProductDecidesWhichViewGroupsAreDroppedAndCreated) {
    // The registry is emptied at the start and again at the end. The three SqlServer-step views,
    // one per product group, are then the only entries. The first batch is the drop batch. The
    // batches after it each create one view, in registration order.
    struct Case {
        const char* product;
        bool clinic;
        bool repair;
    };
    const Case cases[] = {{"kestrix", true, false},  {"ombrant", false, false}, {"pavlune", true, false},
                          {"quentor", false, true},  {"zentavo", true, false},  {"rilvek", false, false},
                          {"sorvane", false, false}, {"tallix", false, false},  {"nosuch", false, false}};
    clearChainRegistry();
    registerView({"V_EVERY", ViewStep::SqlServer, ProductGroup::All, {}, "select 1 as A"});
    registerView({"V_CLINIC", ViewStep::SqlServer, ProductGroup::Clinic, {}, "select 1 as A"});
    registerView({"V_REPAIR", ViewStep::SqlServer, ProductGroup::Repair, {}, "select 1 as A"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        const Steps batches = sqlServerViewBatches(c.product);
        QStringList created;
        for (const Step& batch : batches.mid(1))
            created << batch.object;
        QStringList expected{"V_EVERY"};
        if (c.clinic)
            expected << "V_CLINIC";
        if (c.repair)
            expected << "V_REPAIR";
        EXPECT_EQ(created, expected);
        // A view is named in the drop batch exactly when it is also created for that product.
        for (const char* name : {"V_EVERY", "V_CLINIC", "V_REPAIR"})
            EXPECT_EQ(batches[0].sql.contains(QString("[dbo].[%1]").arg(name)), expected.contains(name))
                << name;
    }
    clearChainRegistry();
}
