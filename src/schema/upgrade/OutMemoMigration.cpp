/*
 * Moves per-bill values held on points rows (aIntegral) into outbound lines (aOutMemo), client and
 * stock details into those lines, and, for repair products, bill values and client names into
 * settlements (bSettle). Migration runs the stages in order through the Upgrade it wraps and stops
 * at the first failure. Each stage adds the columns it fills and sets NULL columns from the first
 * matching source row with statements built by firstRowFillSql. It adds its marker column to
 * aIntegral last. Firebird gets one statement per call and narrower fills on large tables, while
 * SQL Server sends some statements joined into one batch.
 */
#include "schema/upgrade/OutMemoMigration.h"

#include "core/ports/Messages.h"
#include "core/ports/Progress.h"
#include "core/records/MVarsState.h"
#include "core/records/Products.h"
#include "core/records/SysPara.h"
#include "platform/db/SqlText.h"
#include "schema/render/Probes.h"
#include "schema/render/TableSql.h"

namespace schema {

namespace {

// A column filled from a source row; the source value must be non-empty in
// the dialects marked.
struct Fill {
    const char* column;
    // When true, the fill adds h.<column><>'' to the match, so the first matching row that holds a
    // non-empty value is taken instead of simply the first matching row.
    bool nonEmptyOnSqlServer = true;
    bool nonEmptyOnFirebird = true;
};

QString firstOne(bool firebird) {
    // The row-limiting prefix goes right after select, and the trailing space is what separates it
    // from the h. column that follows.
    return firebird ? "first 1 " : "top 1 ";
}

// X of `target`, where NULL, from the first source row h matching `match`.
QString firstRowFillSql(bool firebird, const QString& target, const QString& column, const QString& source,
                        const QString& match, bool nonEmpty, const QString& outerCondition) {
    // For example, (false, "aOutMemo", "Car_No", "aIntegral", M, true, "RowNo=1 and ") gives:
    // update aOutMemo set Car_No=(select top 1 h.Car_No from aIntegral h where M and h.Car_No<>'')
    // where RowNo=1 and Car_No is NULL. Only rows still NULL are written, so a rerun leaves
    // earlier values alone.
    return "update " + target + " set " + column + "=(select " + firstOne(firebird) + "h." + column +
           " from " + source + " h where " + match + (nonEmpty ? " and h." + column + "<>''" : "") +
           ") where " + outerCondition + column + " is NULL";
}

// An outbound line's points rows: those of its bill.
const QString pointsOfBill = "h.ScoreOutBase_No = aOutMemo.OutBase_No and h.ComUnit_ID=aOutMemo.ComUnit_ID";

// How the first stage fills the line columns that the outbound query's
// conversion fills again; the other columns take any non-empty value.
Fill pointsRowFill(const char* column) {
    // Columns not listed fall through to Fill{column}, which needs a non-empty source in both
    // dialects. For example, AmtMode_ID needs one on SQL Server only, and TrafficMode_ID in
    // neither dialect.
    static const Fill fills[] = {{"TrafficMode_ID", false, false},
                                 {"AmtMode_ID", true, false},
                                 {"oBillType_ID", true, false},
                                 {"oBizType_ID", true, false},
                                 {"Fix_No", true, false}};
    for (const Fill& fill : fills) {
        if (qstrcmp(fill.column, column) == 0)
            return fill;
    }
    return Fill{column};
}

// Firebird narrows the fills of large tables: to the first row of each bill
// above this many points rows, to the last 90 days above this many settlements.
constexpr int pointsRowsLimit = 20000;
constexpr int settlementRowsLimit = 19000;

// Holds the upgrade and whether it targets Firebird. Every probe, statement and failure goes
// through up_, so all stages share its runner and kind.
class Migration {
  public:
    explicit Migration(Upgrade& upgrade) : up_(upgrade), firebird_(upgrade.kind == DbKind::Firebird) {}

    bool run() {
        TDBVar::StepLoginProgress(1);
        // Stages one and two run for every product, and a false from either ends the run before
        // the later stages.
        if (!stageOne() || !stageTwo())
            return false;
        // Stages three and four fill settlements and run only for repair products.
        if (!Products::IsRepairProduct(up_.productCode))
            return true;
        return stageThree() && stageFour();
    }

  private:
    QString columnCount(const QString& table, const QString& column) const {
        // The SQL Server form counts syscolumns rows of the dbo-qualified table object that carry
        // that column name.
        return firebird_ ? probe::firebirdColumnCount(table, column)
                         : "select count(*) from syscolumns where name = " + db::quote(column) +
                               " and id = object_id(N" + db::quote("[dbo].[" + table + "]") + ")";
    }
    bool missing(const QString& table, const QString& column) const {
        // Only an exact "0" counts as missing, so a probe that reads empty leaves the column
        // treated as present and its stage as done.
        return up_.runner.scalarText(columnCount(table, column)) == "0";
    }
    // A count that cannot be read becomes 0 through QString::toInt.
    int count(const QString& sql) const { return up_.runner.scalarText(sql).toInt(); }
    bool hasNonEmpty(const QString& table, const QString& column) const {
        // True when at least one row holds a non-empty value. Stages use it to skip fills whose
        // source column is never used.
        return count("select count(*) from " + table + " where " + column + "<>'' ") > 0;
    }
    QString first() const { return firstOne(firebird_); }

    // Adds the model's columns where missing: on SQL Server one batch of
    // guarded additions, on Firebird one statement each.
    bool addColumns(const QString& tableName, const QStringList& columns) {
        // Each name must be a column of the model table, because the pointer that column() returns
        // is dereferenced.
        const Table& table = schema::table(tableName);
        Steps steps;
        for (const QString& column : columns)
            steps.append(addColumn(table, *table.column(column), up_.kind));
        if (firebird_)
            return up_.run(steps);
        // On SQL Server the step texts are joined with newlines and sent in one exec, so a failure
        // anywhere fails the whole call.
        QStringList batch;
        for (const Step& step : steps)
            batch << step.sql;
        return up_.exec(batch.join('\n'));
    }
    // Markers live on aIntegral, and each stage adds its marker last, so the marker appears only
    // after all of that stage's fills have succeeded.
    bool addMarker(const char* marker) { return addColumns("aIntegral", {marker}); }

    bool fill(const QString& hint, const QString& sql) {
        // The hint shown while a fill runs is the column name, or a fixed text when a stage ends.
        TDBVar::ShowLoginUpdateHint(hint);
        return up_.exec(sql);
    }
    QString fillSql(const QString& target, const QString& column, const QString& source, const QString& match,
                    bool nonEmpty, const QString& outerCondition = {}) const {
        return firstRowFillSql(firebird_, target, column, source, match, nonEmpty, outerCondition);
    }
    bool fillAll(const QString& target, const QString& source, const QString& match, const QList<Fill>& fills,
                 const QString& outerCondition = {}) {
        for (const Fill& f : fills) {
            const bool nonEmpty = firebird_ ? f.nonEmptyOnFirebird : f.nonEmptyOnSqlServer;
            // Fills run in list order and stop at the first failing statement, leaving later
            // columns NULL until a rerun.
            if (!fill(f.column, fillSql(target, f.column, source, match, nonEmpty, outerCondition)))
                return false;
        }
        return true;
    }

    bool stageOne();
    bool pointsFill();
    QList<Fill> stageOneRowFills() const;
    bool stageTwo();
    bool stageThree();
    bool settlementFills();
    bool stageFour();

    Upgrade& up_;
    bool firebird_;
};

// These are the columns stage one adds to aOutMemo, and every name must exist in the model's
// aOutMemo table.
const QStringList stageOneOutColumns{"Individual_Integral",
                                     "Product_AddCent",
                                     "Enlist_AddCent",
                                     "Halve_Enjoyment",
                                     "Other_AddCent",
                                     "Integral_Consume",
                                     "Balance_Integral",
                                     "Car_Type",
                                     "Car_No",
                                     "Car_KM",
                                     "Fix_No",
                                     "DrawMate_Man",
                                     "Work_Man",
                                     "Settle_Date",
                                     "AmtMode_ID",
                                     "oBillType_ID",
                                     "oBizType_ID",
                                     "TrafficMode_ID",
                                     "Traffic_Fee",
                                     "Traffic_ToAmt",
                                     "Chk_Man",
                                     "Keep_Man",
                                     "Acc_Man",
                                     "CurState",
                                     "Co_Seller",
                                     "Audit_Man",
                                     "Audit_Date",
                                     "Audit_State",
                                     "Price_No",
                                     "Hold_No",
                                     "Pact_No",
                                     "AutoAgio_State",
                                     "Client_Prize",
                                     "IsCashPrize",
                                     "Head_No",
                                     "Input_DateTime",
                                     "IS_InVoice",
                                     "MediFlow_Code",
                                     "Receive_Man",
                                     "Get_Days"};

// The aIntegral columns that stage one adds differ by dialect. DrawMate_Man is added only on
// Firebird, and ScoreOutBase_No and most of the others only on SQL Server.
const QStringList stageOneIntegralColumnsOnSqlServer{
    "Receive_Man",   "Get_Days",        "Traffic_ToAmt", "IS_InVoice", "IsCashPrize", "Input_DateTime",
    "MediFlow_Code", "Client_Prize",    "Price_No",      "Hold_No",    "Pact_No",     "AutoAgio_State",
    "Head_No",       "Co_Seller",       "Audit_Man",     "Audit_Date", "Audit_State", "Fix_No",
    "Work_Man",      "Settle_Date",     "Chk_Man",       "Keep_Man",   "Acc_Man",     "TrafficMode_ID",
    "Traffic_Fee",   "oBillType_ID",    "oBizType_ID",   "AmtMode_ID", "Car_Type",    "Car_No",
    "Car_KM",        "ScoreOutBase_No", "CurState"};

const QStringList stageOneIntegralColumnsOnFirebird{"Receive_Man", "Get_Days",     "MediFlow_Code",
                                                    "IS_InVoice",  "DrawMate_Man", "Input_DateTime"};

const QStringList stageTwoStockColumns{"iBillType_ID", "Unit_Price", "Batch_No",    "Valid_Date",
                                       "Create_Date",  "Face_Quali", "Supplier_Com"};
const QStringList stageTwoClientColumns{
    "Client_Name", "Leaguer_Card", "Client_Property", "Post_Addr",    "IDcard",
    "Sex",         "Tel",          "Mobile",          "linkMan_Name", "City_Name"};
const QStringList stageThreeSettleColumns{"Fix_No",      "Car_Type",   "Car_No",      "Car_KM",   "Work_Man",
                                          "Settle_Date", "AmtMode_ID", "OShould_Amt", "OReal_Amt"};

// A system-parameter switch is on only for the exact text "Y", so "y" or an empty value counts as
// off.
bool on(const QString& sysParaSwitch) {
    return sysParaSwitch == "Y";
}

bool Migration::stageOne() {
    // Once isToMemo exists, stage one has already finished, so nothing is added or filled again.
    if (!missing("aIntegral", "isToMemo"))
        return true;
    TMVars::ShowInfo(
        "本次升级需较长时间(出库记录数越多，时间越长，从几分钟到几小时)，请点击确定后耐心等待！");
    const QStringList integralColumns =
        firebird_ ? stageOneIntegralColumnsOnFirebird : stageOneIntegralColumnsOnSqlServer;
    // The columns must exist before any fill reads them from aIntegral or writes them into
    // aOutMemo.
    if (!addColumns("aOutMemo", stageOneOutColumns) || !addColumns("aIntegral", integralColumns))
        return false;
    if (!firebird_)
        TDBVar::StepLoginProgress(1);
    if (!pointsFill())
        return false;
    // On Firebird with more than 20000 points rows, for example 25000, the match also requires the
    // same Order_ID, and only lines with RowNo=1 are filled.
    const bool narrow = firebird_ && count("select count(*) from aIntegral ") > pointsRowsLimit;
    const QString match = QString(narrow ? " aOutMemo.Order_ID=h.Order_ID and " : "") + pointsOfBill;
    if (!fillAll("aOutMemo", "aIntegral", match, stageOneRowFills(), narrow ? " RowNo=1 and " : ""))
        return false;
    // Lines still without an input time take PerOut_Date, and Get_Days defaults to 0, before the
    // marker is added.
    if (!up_.exec("update aOutMemo set Input_DateTime=PerOut_Date where Input_DateTime is NULL") ||
        !up_.exec("update aOutMemo set Get_Days=0 where Get_Days is NULL") || !addMarker("isToMemo"))
        return false;
    TDBVar::ShowLoginUpdateHint("111111");
    return true;
}

bool Migration::pointsFill() {
    // Unlike pointsOfBill, this match also ties the line's Order_ID to the points row.
    const QString match = "h.Order_ID=aOutMemo.Order_ID and h.ScoreOutBase_No=aOutMemo.OutBase_No and "
                          "h.ComUnit_ID=aOutMemo.ComUnit_ID";
    const QStringList points{"Individual_Integral", "Product_AddCent",  "Enlist_AddCent",   "Halve_Enjoyment",
                             "Other_AddCent",       "Integral_Consume", "Balance_Integral", "Client_Prize"};
    QStringList statements;
    for (const QString& column : points)
        statements << fillSql("aOutMemo", column, "aIntegral", match, false, "RowNo=1 and ");
    // aOutMemo.TrafficFee takes aIntegral.Traffic_Fee, a column with a different name, so this
    // statement is written out instead of going through fillSql.
    statements << "update aOutMemo set TrafficFee=(select " + first() +
                      "h.Traffic_Fee from aIntegral h where " + match +
                      ") where RowNo=1 and TrafficFee is NULL";
    // Afterwards every points column and Traffic_Fee still NULL becomes 0, including on lines
    // whose RowNo is not 1.
    for (const QString& column : points + QStringList{"Traffic_Fee"})
        statements << "update aOutMemo set " + column + "=0 where " + column + " is NULL";
    TDBVar::ShowLoginUpdateHint("Individual_Integral");
    // SQL Server runs all the statements as one batch, while Firebird runs them one by one and
    // stops at the first failure.
    if (!firebird_)
        return up_.exec(statements.join('\n'));
    for (const QString& sql : statements) {
        if (!up_.exec(sql))
            return false;
    }
    return true;
}

QList<Fill> Migration::stageOneRowFills() const {
    // Builds the fills from the product and the system switches, and columns left out of the list
    // are not filled from aIntegral.
    QList<Fill> fills;
    // The car and work fields are filled for repair products only.
    if (Products::IsRepairProduct(up_.productCode)) {
        fills += {{"Car_Type"},
                  {"Car_No", true, false},
                  {"Car_KM", false, false},
                  pointsRowFill("Fix_No"),
                  {"DrawMate_Man"},
                  {"Work_Man"},
                  {"Settle_Date", false, false},
                  {"CurState"}};
    }
    // MediFlow_Code is filled only for drug products, and only when some points row holds a value
    // in it.
    if (Products::IsDrugProduct(up_.productCode) && hasNonEmpty("aIntegral", "MediFlow_Code"))
        fills += Fill{"MediFlow_Code"};
    if (on(TSysPara.NeedAudit))
        fills += {{"Audit_Man"}, {"Audit_Date", true, false}, {"Audit_State"}};
    // The amount mode and the bill and business types are filled on every run of the stage.
    fills += {pointsRowFill("AmtMode_ID"), pointsRowFill("oBillType_ID"), pointsRowFill("oBizType_ID")};
    if (on(TSysPara.ViewTraffic))
        fills += pointsRowFill("TrafficMode_ID");
    // Pairs each switch in TSysPara with the column that it enables.
    const std::pair<const QString*, const char*> namedMen[] = {{&TSysPara.ViewChkMan, "Chk_Man"},
                                                               {&TSysPara.ViewKeepMan, "Keep_Man"},
                                                               {&TSysPara.ViewAccMan, "Acc_Man"},
                                                               {&TSysPara.ViewSeller, "Co_Seller"}};
    for (const auto& [onSwitch, column] : namedMen) {
        if (on(*onSwitch))
            fills += Fill{column};
    }
    // These columns are filled only when some points row holds a value, which skips fills that
    // could find nothing.
    if (hasNonEmpty("aIntegral", "Price_No"))
        fills += Fill{"Price_No"};
    if (on(TSysPara.ViewHold))
        fills += Fill{"Hold_No"};
    for (const char* column : {"Pact_No", "AutoAgio_State", "IsCashPrize", "Head_No"}) {
        if (hasNonEmpty("aIntegral", column))
            fills += Fill{column};
    }
    // Input_DateTime is always filled and accepts an empty source value. Lines still NULL
    // afterwards take PerOut_Date.
    fills += Fill{"Input_DateTime", false, false};
    if (on(TSysPara.ProfitRidInvoice))
        fills += Fill{"IS_InVoice"};
    if (on(TSysPara.ViewReceiveMan))
        fills += Fill{"Receive_Man"};
    if (on(TSysPara.ViewGetDays))
        fills += Fill{"Get_Days", false, false};
    return fills;
}

bool Migration::stageTwo() {
    // Stage two adds its columns on every run, even when its marker shows the fills are already
    // done.
    if (!addColumns("aOutMemo", stageTwoStockColumns) || !addColumns("aOutMemo", stageTwoClientColumns))
        return false;
    if (!missing("aIntegral", "isFromIn"))
        return true;
    // A line reaches its client through Client_ID2 within the same ComUnit_ID.
    const QString clientMatch = "aOutMemo.Client_ID2=h.Client_ID and aOutMemo.ComUnit_ID=h.ComUnit_ID";
    QList<Fill> clientFills{{"Client_Name", false, false}, {"Leaguer_Card", false, false}};
    // On Firebird, Client_Property here and Face_Quali below are filled only when the source holds
    // a non-empty value. SQL Server always fills them.
    if (!firebird_ || hasNonEmpty("aClient", "Client_Property"))
        clientFills += Fill{"Client_Property"};
    clientFills += {{"Post_Addr"}, {"IDcard"}, {"Sex", false, false}, {"Tel"}, {"Mobile"}, {"linkMan_Name"}};
    if (!fillAll("aOutMemo", "aClient", clientMatch, clientFills))
        return false;
    // City_Name comes through the client's City_ID into cCity, and empty city names are skipped.
    if (!fill("City_Name", "update aOutMemo set City_Name=(select " + first() +
                               "gc.City_Name from aClient h, cCity gc where h.City_ID=gc.City_ID and " +
                               clientMatch + " and gc.City_Name<>'') where City_Name is NULL"))
        return false;
    // A line finds its stock row by its inbound list number, its inbound number, its material and
    // its ComUnit_ID.
    const QString stockMatch = "aOutMemo.OutList_No=h.List_No and aOutMemo.OutInWare_No=h.InWare_No and "
                               "aOutMemo.Material_ID=h.Material_ID and h.ComUnit_ID=aOutMemo.ComUnit_ID";
    QList<Fill> stockFills{{"iBillType_ID", false, false},
                           {"Unit_Price", false, false},
                           {"Batch_No"},
                           {"Valid_Date"},
                           {"Create_Date", false, false}};
    if (!firebird_ || hasNonEmpty("aAuditor", "Face_Quali"))
        stockFills += Fill{"Face_Quali"};
    stockFills += Fill{"Supplier_Com", false, false};
    if (!fillAll("aOutMemo", "aAuditor", stockMatch, stockFills))
        return false;
    // Sets ClientType_ID to the first two characters of each eight-character Client_ID whose type
    // differs. For example, "AB123456" gets "AB", while a seven-character ID is left alone.
    const QString clientType =
        firebird_ ? "update aClient set ClientType_ID=SUBSTRING(Client_ID from 1 for 2) where "
                    "ClientType_ID<>SUBSTRING(Client_ID from 1 for 2) and CHARACTER_LENGTH(Client_ID)=8"
                  : "update aClient set ClientType_ID=substring(Client_ID,1,2) where "
                    "ClientType_ID<>substring(Client_ID,1,2) and len(Client_ID)=8";
    // Unit_Price defaults to 0 where no stock row supplied it, and then the isFromIn marker ends
    // the stage.
    if (!up_.exec(clientType) || !up_.exec("update aOutMemo set Unit_Price=0 where Unit_Price is NULL") ||
        !addMarker("isFromIn"))
        return false;
    TDBVar::ShowLoginUpdateHint("222222");
    return true;
}

bool Migration::stageThree() {
    // On Firebird the FIX_NO index is created outside a transaction, only when the index probe
    // counts none. If that creation fails, the upgrade is marked as failed here before returning
    // false.
    if (firebird_ && count(probe::firebirdIndexCount("IDX_AOUTMEMO_FIXNO")) == 0 &&
        !up_.runner.execNoTransaction(" CREATE INDEX IDX_AOUTMEMO_FIXNO ON AOUTMEMO (FIX_NO); ")) {
        up_.failed = true;
        return false;
    }
    // The settlement columns are added on every run, before the marker is checked.
    if (!addColumns("bSettle", stageThreeSettleColumns))
        return false;
    if (!missing("aIntegral", "isToSettle"))
        return true;
    if (!settlementFills())
        return false;
    if (firebird_)
        TDBVar::StepLoginProgress(1);
    // The && chain stops at the first failing default, so the isToSettle marker is added only
    // after all three defaults succeed.
    return up_.exec("update bSettle set Settle_Date=Input_Date where Settle_Date is NULL") &&
           up_.exec("update bSettle set OShould_Amt=0 where OShould_Amt is NULL") &&
           up_.exec("update bSettle set OReal_Amt=0 where OReal_Amt is NULL") && addMarker("isToSettle");
}

bool Migration::settlementFills() {
    QString recent;
    // On Firebird with more than 19000 settlements, only settlements whose Input_Date falls within
    // the 90 days before the login date are filled. The condition is written as " and
    // Input_Date>='yyyy-MM-dd' ".
    if (firebird_ && count("select count(*) from bSettle ") > settlementRowsLimit)
        recent = " and Input_Date>='" + TMVars::state().LoginDate.addDays(-90).toString("yyyy-MM-dd") + "' ";
    // The outer condition goes before the column test; the recent-days
    // condition closes it, so it is written into both places as one text.
    const QString outer = recent.isEmpty() ? QString() : recent.mid(5) + " and ";
    // Firebird takes the values from the points rows of the settlement's bill, while SQL Server
    // takes them from the bill's first outbound line, which stage one filled.
    const QString match = firebird_
                              ? "h.ScoreOutBase_No = bSettle.Settle_No and h.ComUnit_ID=bSettle.ComUnit_ID"
                              : "h.OutBase_No = bSettle.Settle_No and h.RowNo=1 and "
                                "h.ComUnit_ID=bSettle.ComUnit_ID";
    const QList<Fill> fills{{"Fix_No", false, false},    {"Car_Type"}, {"Car_No", false, false},
                            {"Car_KM", false, false},    {"Work_Man"}, {"Settle_Date", false, false},
                            {"AmtMode_ID", false, false}};
    if (!fillAll("bSettle", firebird_ ? "aIntegral" : "aOutMemo", match, fills, outer))
        return false;
    const QString firstOutRow =
        "h.OutBase_No = bSettle.Settle_No and h.RowNo=1 and h.ComUnit_ID=bSettle.ComUnit_ID";
    // The amounts come from the first outbound line in both dialects, and only settlements with
    // RowNo=1 are written, ahead of any recent-days condition.
    return fillAll("bSettle", "aOutMemo", firstOutRow,
                   {{"OShould_Amt", false, false}, {"OReal_Amt", false, false}}, "RowNo=1 and " + outer);
}

bool Migration::stageFour() {
    if (!addColumns("bSettle", {"Client_Name", "ClientType_Name", "Leaguer_Card"}))
        return false;
    if (!missing("aIntegral", "isFromClient"))
        return true;
    // A settlement reaches its client by Client_ID within the same ComUnit_ID.
    const QString match = "h.ComUnit_ID = bSettle.ComUnit_ID and bSettle.Client_ID = h.Client_ID";
    if (!fillAll("bSettle", "aClient", match,
                 {{"Client_Name", false, false}, {"Leaguer_Card", false, false}}))
        return false;
    // ClientType_Name goes through the client's ClientType_ID into cClientType, and then the
    // isFromClient marker ends the move.
    if (!fill("ClientType_Name", "update bSettle set ClientType_Name=(select " + first() +
                                     "t.ClientType_Name from aClient h, cClientType t where "
                                     "t.ClientType_ID=h.ClientType_ID and " +
                                     match + ") where ClientType_Name is NULL") ||
        !addMarker("isFromClient"))
        return false;
    TDBVar::ShowLoginUpdateHint("333333");
    return true;
}

} // namespace

bool migrateOutMemoColumns(Upgrade& upgrade) {
    // Each call builds a fresh Migration, so nothing carries over between runs except the marker
    // columns in the database.
    return Migration(upgrade).run();
}

QStringList BuildOutMemoPointsFillSql(DbKind kind, const QStringList& columns) {
    QStringList statements;
    for (const QString& column : columns) {
        // pointsRowFill compares C strings, so the name is converted to Latin-1 for the lookup.
        const QByteArray name = column.toLatin1();
        const Fill fill = pointsRowFill(name.constData());
        const bool firebird = kind == DbKind::Firebird;
        // These are the same statements as stage one's unnarrowed row fills: the pointsOfBill
        // match with no RowNo or other outer condition.
        statements << firstRowFillSql(firebird, "aOutMemo", column, "aIntegral", pointsOfBill,
                                      firebird ? fill.nonEmptyOnFirebird : fill.nonEmptyOnSqlServer, {});
    }
    return statements;
}

} // namespace schema
