/*
 * Seeds a purchase contract. It first updates the unit and client rows with their postal, fax,
 * contact and bank details, then inserts one aPact row for each entry of lines. The statements are
 * chained with && so that none runs after a failure. All of it happens in one transaction that is
 * rolled back on failure, returning the failing statement and the driver's message.
 */
#include "printing/support/ContractSeed.h"

#include "printing/support/PrintSeed.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace contractseed {

namespace {

// One contract line: goods id, quantity, unit price and row remark (empty for none).
struct Line {
    const char* goods;
    double quantity;
    double price;
    const char* remark;
};

// Fourteen entries inserted in order as rows 1 to 14. Row 11 is the service goods FW100001, and
// row 13 (G012) has quantity 0.
const Line lines[] = {
    {"G001", 2, 330, "礼盒"}, {"G002", 10, 42, ""}, {"G003", 5, 110, ""},        {"G004", 1, 920, "陈年"},
    {"G005", 4, 198.5, ""},   {"G006", 6, 148, ""}, {"G007", 2, 560, ""},        {"G008", 10, 35.2, ""},
    {"G009", 1, 1180, ""},    {"G010", 12, 26, ""}, {"FW100001", 1, 80, "上门"}, {"G011", 1, 248, ""},
    {"G012", 0, 82.5, ""},    {"G013", 3, 165, ""},
};

// Binds the values in order to the statement's "?" marks. On failure, error gets the SQL as given
// plus the driver's message.
bool run(const QSqlDatabase& connection, const QString& sql, const QVariantList& values, QString& error) {
    QSqlQuery query(connection);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    error = sql + "\n" + query.lastError().text();
    return false;
}

} // namespace

QString seedContract(const QSqlDatabase& connection) {
    QSqlDatabase db = connection;
    db.transaction();
    QString error;
    // The client update runs only if the unit update succeeded.
    bool ok =
        run(connection,
            "update cComUnit set PostNo=?,Fax=?,linkMan_Name=?,Client_Bank=?,Bank_AccNo=? "
            "where ComUnit_ID=?",
            {"310013", "0571-87654322", QString::fromUtf8("李国华"),
             QString::fromUtf8("中国工商银行杭州西湖支行营业部"), "1202 0260 0900 1234 567", printseed::unit},
            error) &&
        run(connection,
            "update aClient set Post_Addr=?,PostNo=?,Fax=?,linkMan_Name=?,Client_Bank=?,Bank_AccNo=? "
            "where ComUnit_ID=? and Client_ID=?",
            {QString::fromUtf8("上海市黄浦区南京东路八十八号"), "200001", "021-6321-0000",
             QString::fromUtf8("王建国"), QString::fromUtf8("中国农业银行上海黄浦支行"),
             "6228 4800 1234 5678", printseed::unit, printseed::clientId},
            error);
    // The row number starts at 1. List_No is 9000 + row, so row 1 gets 9001, while Pact_No is the
    // same on every row. Row 4 alone gets a later delivery date.
    int row = 0;
    for (const Line& line : lines) {
        ++row;
        // Once ok is false, the remaining lines are not inserted.
        ok =
            ok && run(connection,
                      "insert into aPact(ComUnit_ID,List_No,Pact_No,Pact_Name,Pact_Date,Pact_Addr,Client_ID2,"
                      "Deliver_Date,RowNo,Material_ID,Pact_Num,UnitPrice,Row_Remark,Quali_Term,Deliver_Addr,"
                      "TrafficMode_ID,Traffic_Fee,Traffic_Desc,Bad_Cacu,Pack_Recy,Check_Doubt,Bak_Serve,"
                      "Settle_Term,Pact_Affix,Fell_Duty,Bother_Solve,Other_Matter) "
                      "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                      {printseed::unit,
                       9000 + row,
                       pactNo,
                       QString::fromUtf8("茶叶购销合同"),
                       QDate(2024, 5, 1),
                       QString::fromUtf8("杭州"),
                       printseed::clientId,
                       row == 4 ? QDate(2024, 6, 15) : QDate(2024, 6, 1),
                       row,
                       QString::fromUtf8(line.goods),
                       line.quantity,
                       line.price,
                       QString::fromUtf8(line.remark),
                       QString::fromUtf8("符合国家标准GB/T 18650，供方对质量负责一年"),
                       QString::fromUtf8("需方上海门店"),
                       1,
                       200,
                       QString::fromUtf8("汽运到上海，运费由供方负担"),
                       QString::fromUtf8("破损率不超过千分之三"),
                       QString::fromUtf8("原厂礼盒，纸箱不回收"),
                       QString::fromUtf8("到货三日内验收，逾期视为合格"),
                       QString::fromUtf8("无"),
                       QString::fromUtf8("货到付款，月结三十天"),
                       QString::fromUtf8("无"),
                       QString::fromUtf8("按合同法执行"),
                       QString::fromUtf8("协商不成由供方所在地法院裁决"),
                       QString::fromUtf8("本合同一式两份")},
                      error);
    }
    // Rolls back both updates and any lines already inserted.
    if (!ok) {
        db.rollback();
        return error;
    }
    db.commit();
    return {};
}

} // namespace contractseed
