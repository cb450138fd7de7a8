/*
 * Writes a drug care record into the test database: the unit, a material unit, store positions of
 * two units, the goods, then gMediCare rows for unit "01" and one row for the other unit. Every
 * value goes in as a bound parameter through insert, inside one transaction. Once a statement
 * fails, every later put is skipped. The first failure's statement and message are then returned
 * after a rollback.
 */
#include "CareSeed.h"

#include "PrintSeed.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace careseed {

namespace {

using Values = std::vector<std::pair<const char*, QVariant>>;

// One good's texts as UTF-8 literals, converted with QString::fromUtf8 when inserted.
struct Goods {
    const char* id;
    const char* name;
    const char* generic;
    const char* pattern;
    const char* maker;
};

// Name 10, pattern 7 and maker 8 GBK bytes (small); then 9, 6 and 7 (large);
// then texts that wrap.
const Goods goods[] = {
    {"YP01", "阿莫西林片", "阿莫西林", "0.25g*6", "华北制药"},
    {"YP02", "维C银翘片", "维C银翘", "10g*10", "ABC制药"},
    {"YP03", "复方甘草口服溶液", "复方甘草合剂", "100ml/瓶", "北京同仁堂制药有限公司"},
};

// One row, every value a bound parameter; false with the error noted.
bool insert(const QSqlDatabase& connection, const QString& verb, const QString& table, const Values& values,
            QString& error) {
    // Column names and "?" marks are built in step: two pairs give "insert into T(A,B)
    // values(?,?)", and the values are bound in the same order. The verb lets a row be upserted
    // with "update or insert".
    QStringList columns;
    QStringList marks;
    for (const auto& value : values) {
        columns << QString::fromLatin1(value.first);
        marks << "?";
    }
    QSqlQuery query(connection);
    query.prepare(verb + " into " + table + "(" + columns.join(",") + ") values(" + marks.join(",") + ")");
    for (const auto& value : values)
        query.addBindValue(value.second);
    if (query.exec())
        return true;
    // The prepared statement text and the driver's message, for the caller to return.
    error = query.lastQuery() + "\n" + query.lastError().text();
    return false;
}

} // namespace

// The sum 1 + 2 + … + rows, matching Care_Num = row number for unit "01": rows 3 gives 6.0.
double stockTotal(int rows) {
    return rows * (rows + 1) / 2.0;
}

QString seedCareRecord(const QSqlDatabase& connection, int rows) {
    // A copy of the connection handle, used only to run the transaction calls.
    QSqlDatabase db = connection;
    db.transaction();
    QString error;
    const QDate date(2024, 5, 1);
    // Short-circuits once error is set, so only the first failure is kept and nothing runs after
    // it.
    const auto put = [&](const QString& verb, const QString& table, const Values& values) {
        return error.isEmpty() && insert(connection, verb, table, values, error);
    };
    // Uses "update or insert" so the unit row may already exist without failing the seed.
    put("update or insert", "cComUnit",
        {{"ComUnit_ID", printseed::unit}, {"ComUnit_Name", printseed::unitName}});
    put("insert", "cMaterialUnit", {{"MaterialUnit_ID", "01"}, {"MaterialUnit_Name", QString("盒")}});
    put("insert", "aStorePos",
        {{"ComUnit_ID", printseed::unit}, {"StorePos_ID", 1}, {"StorePos_Name", QString("一号阴凉库")}});
    put("insert", "aStorePos",
        {{"ComUnit_ID", otherUnit}, {"StorePos_ID", 1}, {"StorePos_Name", QString("别家库")}});
    for (const Goods& g : goods)
        put("insert", "aMaterial",
            {{"Material_ID", QString::fromUtf8(g.id)},
             {"Material_Name", QString::fromUtf8(g.name)},
             {"Gen_Name", QString::fromUtf8(g.generic)},
             {"Material_Pattern", QString::fromUtf8(g.pattern)},
             {"Create_Addr", QString::fromUtf8(g.maker)},
             {"Material_Unit", "01"},
             {"MidType_ID", "-"},
             {"mtInput_Date", date},
             {"Use_Flag", "Y"}});
    // The other unit's good, named otherGoods and given no generic name, pattern, maker or unit.
    put("insert", "aMaterial",
        {{"Material_ID", "YP99"},
         {"Material_Name", otherGoods},
         {"MidType_ID", "-"},
         {"mtInput_Date", date},
         {"Use_Flag", "Y"}});

    // Every row uses the same care number and date. The batch number pads the row number to three
    // digits, so row 7 gets "B24007", and only row 1 carries a row remark.
    const auto row = [&](const QString& unit, int listNo, int rowNo, const QString& goodsId,
                         const QString& careMan, const QString& checker, const QString& remark) {
        put("insert", "gMediCare",
            {{"ComUnit_ID", unit},
             {"ListNo", listNo},
             {"Care_No", careNo},
             {"Care_Date", date},
             {"RowNo", rowNo},
             {"Material_ID", goodsId},
             {"StorePos_ID", 1},
             {"Batch_No", QString("B24%1").arg(rowNo, 3, 10, QChar('0'))},
             {"Valid_Date", "2026-04-30"},
             {"Care_Num", rowNo},
             {"Face_Quali", QString("合格")},
             {"Other_Quali", QString("无")},
             {"Do_Desc", QString("继续销售")},
             {"Care_Man", careMan},
             {"Check_Man", checker},
             {"Row_Remark", rowNo == 1 ? QString("避光") : QString()},
             {"Remark", remark}});
    };
    // Goods cycle through the three entries: rows 1, 4, 7 use YP01, rows 2, 5 use YP02, and rows
    // 3, 6 use YP03. ListNo and RowNo both equal i.
    for (int i = 1; i <= rows; ++i) {
        // The first row's care man runs to 9 bytes (small), its checker to 8 (large).
        const bool first = i == 1;
        row(printseed::unit, i, i, QString::fromUtf8(goods[(i - 1) % 3].id), first ? "张三(A组)" : "王养护",
            first ? "欧阳玉兰" : "李检查", QString("阴凉处存放，每月检查一次"));
    }
    // Row 1 of list 1 in the other unit, under the same care number, with every text set to
    // otherGoods.
    row(otherUnit, 1, 1, "YP99", otherGoods, otherGoods, otherGoods);

    // Any failure rolls back everything written above.
    if (!error.isEmpty()) {
        db.rollback();
        return error;
    }
    db.commit();
    return {};
}

} // namespace careseed
