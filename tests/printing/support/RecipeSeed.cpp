/*
 * Seeds medical records with Chinese-medicine, western-medicine and fee lines for the prescription
 * layouts, in one transaction on the given connection. Each row goes through put, which stops
 * writing once an error is noted, so the first failing statement is returned and everything is
 * rolled back. Goods come first (three ZY, westernLines XY and seven FY fee kinds), then three
 * records, then lines keyed by recipe and fee numbers made from recordNo with prefixes C, W and F.
 * Rows under otherUnit reuse recordNo, so only a read filtered by unit keeps them off the print.
 */
#include "RecipeSeed.h"

#include "PrintSeed.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace recipeseed {

namespace {

using Values = std::vector<std::pair<const char*, QVariant>>;

// One row, every value a bound parameter; false with the error noted.
bool insert(const QSqlDatabase& connection, const QString& table, const Values& values, QString& error) {
    QStringList columns;
    QStringList marks;
    for (const auto& value : values) {
        columns << QString::fromLatin1(value.first);
        marks << "?";
    }
    QSqlQuery query(connection);
    query.prepare("insert into " + table + "(" + columns.join(",") + ") values(" + marks.join(",") + ")");
    for (const auto& value : values)
        query.addBindValue(value.second);
    if (query.exec())
        return true;
    // lastQuery gives the prepared text with its ? marks, not the bound values.
    error = query.lastQuery() + "\n" + query.lastError().text();
    return false;
}

// A fixed count of Chinese-medicine goods and lines; the western count comes from the caller.
constexpr int chineseLines = 3;

} // namespace

QString chineseName(int row) {
    return QStringLiteral("中药%1").arg(row);
}

QString westernName(int row) {
    return QStringLiteral("西药%1").arg(row);
}

QString seedRecipes(const QSqlDatabase& connection, int westernLines) {
    QSqlDatabase db = connection;
    db.transaction();
    QString error;
    const QDate date(2024, 5, 1);
    // Once error is set, && skips insert, so later calls do nothing and error keeps the first
    // failure.
    const auto put = [&](const QString& table, const Values& values) {
        return error.isEmpty() && insert(connection, table, values, error);
    };
    put("cComUnit", {{"ComUnit_ID", printseed::unit}, {"ComUnit_Name", printseed::unitName}});
    put("cMaterialUnit", {{"MaterialUnit_ID", "01"}, {"MaterialUnit_Name", QString("盒")}});
    put("cMaterialUnit", {{"MaterialUnit_ID", "02"}, {"MaterialUnit_Name", QString("克")}});
    const auto goods = [&](const QString& id, const QString& name, const QString& unit,
                           const QString& pattern) {
        put("aMaterial", {{"Material_ID", id},
                          {"Material_Name", name},
                          {"Material_Pattern", pattern},
                          {"Material_Unit", unit},
                          {"MidType_ID", "-"},
                          {"mtInput_Date", date},
                          {"Use_Flag", "Y"}});
    };
    // ZY1 is counted in unit 01 (盒) and ZY2 and ZY3 in unit 02 (克), so the layout shows two
    // measure units.
    for (int i = 1; i <= chineseLines; ++i)
        goods(QString("ZY%1").arg(i), chineseName(i), i == 1 ? "01" : "02", "饮片");
    for (int i = 1; i <= westernLines; ++i)
        goods(QString("XY%1").arg(i), westernName(i), "01", "0.25g*12");
    const QStringList feeKinds{"床位费", "诊查费", "注射费", "治疗费", "挂号费", "中药费", "西药费"};
    // Fee goods get the ids FY0 to FY6 by their position in feeKinds, and the fee rows below refer
    // to them by that index.
    for (int i = 0; i < feeKinds.size(); ++i)
        goods(QString("FY%1").arg(i), feeKinds[i], {}, {});

    // Every record carries the same clinical texts. Recipe_No, wRecipe_No and Fee_No are derived
    // from no with the prefixes C, W and F, which is how the lines below join to the record.
    const auto record = [&](const QString& unit, const QString& no, const QString& name, const QString& age) {
        put("gRecHis", {{"ComUnit_ID", unit},
                        {"RecMedi_No", no},
                        {"See_Date", date},
                        {"Client_Name", name},
                        {"Sex", QString("男")},
                        {"Age", age},
                        {"Post_Addr", QString("湖滨路1号")},
                        {"Tel", QString("13900001111")},
                        {"Work_Unit", QString("东方机械厂")},
                        {"Doctor_Name", QString("王医生")},
                        {"Main_Info", QString("咳嗽三天")},
                        {"Now_His", QString("发热")},
                        {"Old_His", QString("无")},
                        {"Body_Chk", QString("体温38.5")},
                        {"Assis_Chk", QString("血常规正常")},
                        {"Cure_View", QString("清热解毒")},
                        {"Recipe_No", "C" + no},
                        {"wRecipe_No", "W" + no},
                        {"Fee_No", "F" + no},
                        {"Init_Diag", QString("风热感冒")},
                        {"wInit_Diag", QString("上呼吸道感染")}});
    };
    // The patient's record has age "0", the record under emptyRecordNo gets no lines, and
    // otherUnit holds a record under the same recordNo.
    record(printseed::unit, recordNo, patient, "0");
    record(printseed::unit, emptyRecordNo, QStringLiteral("张三"), "35");
    record(otherUnit, recordNo, otherPatient, "60");

    // List_No runs on from the Chinese lines into the western ones: 1 to 3, then 4 to 3 +
    // westernLines.
    int listNo = 0;
    // ZY1 is 2 at 3.5 with a quote in its usage; ZY2 and ZY3 are 20 and 30 at 0.1.
    for (int i = 1; i <= chineseLines; ++i)
        put("gReciCn", {{"ComUnit_ID", printseed::unit},
                        {"List_No", ++listNo},
                        {"Recipe_No", "C" + recordNo},
                        {"RowNo", i},
                        {"Material_ID", QString("ZY%1").arg(i)},
                        {"Do_Num", i == 1 ? 2.0 : 10.0 * i},
                        {"Unit_Price", i == 1 ? 3.5 : 0.1},
                        {"Usage", i == 1 ? QString("水煎服，每日'一剂'") : QString("先煎")}});
    for (int i = 1; i <= westernLines; ++i)
        put("gReciWest", {{"ComUnit_ID", printseed::unit},
                          {"List_No", ++listNo},
                          {"wRecipe_No", "W" + recordNo},
                          {"RowNo", i},
                          {"Material_ID", QString("XY%1").arg(i)},
                          {"Do_Num", 0.5},
                          {"Sum_Num", i == 1 ? 2.5 : 1.0},
                          {"DoNum_Unit", QString("片")},
                          {"Unit_Price", 1.5},
                          {"Usage", QString("口服，一日三次")}});
    // A line under otherUnit with the same wRecipe_No and outsized values, which reaches the print
    // only if the read ignores ComUnit_ID.
    put("gReciWest", {{"ComUnit_ID", otherUnit},
                      {"List_No", 1},
                      {"wRecipe_No", "W" + recordNo},
                      {"RowNo", 1},
                      {"Material_ID", "XY1"},
                      {"Do_Num", 9},
                      {"Sum_Num", 9},
                      {"Unit_Price", 99},
                      {"Usage", otherPatient}});
    // Pairs of fee-kind index and amount: 床位费 8, 诊查费 5, 治疗费 7, 中药费 30 and 西药费 50, 100 in all. 注射费
    // and 挂号费 get no row.
    const std::vector<std::pair<int, double>> fees{{0, 8}, {1, 5}, {3, 7}, {5, 30}, {6, 50}};
    int feeRow = 0;
    for (const auto& [kind, amount] : fees)
        put("gReciFee", {{"ComUnit_ID", printseed::unit},
                         {"List_No", ++feeRow},
                         {"Fee_No", "F" + recordNo},
                         {"RowNo", feeRow},
                         {"Material_ID", QString("FY%1").arg(kind)},
                         {"Fee_Amt", amount}});
    // The fee counterpart under otherUnit: 999 on the same Fee_No, which would show only if the
    // fees are read without ComUnit_ID.
    put("gReciFee", {{"ComUnit_ID", otherUnit},
                     {"List_No", 1},
                     {"Fee_No", "F" + recordNo},
                     {"RowNo", 1},
                     {"Material_ID", "FY0"},
                     {"Fee_Amt", 999}});

    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    db.commit();
    return {};
}

} // namespace recipeseed
