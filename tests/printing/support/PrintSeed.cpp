/*
 * Writes the print-proof bills from fixed tables: the unit, client, supplier and business type,
 * then every goods record, the outbound and settlement lines, the stock-in lines and the
 * stocktaking lines. Every row goes through Writer::insert with bound parameters, so the quote in
 * the client's name needs no escaping. The inserts are chained through ok, so after the first
 * failure none runs and that statement's error is kept. The whole set is then rolled back, and
 * otherwise committed. settleTotal sums the settlement table itself, so the expected total follows
 * any change to those lines.
 */
#include "printing/support/PrintSeed.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace printseed {

const QString unitName = QStringLiteral("杭州西湖区龙井路东方名茶贸易有限责任公司");
const QString unitAddress = QStringLiteral("浙江省杭州市西湖区龙井路一百八十八号三楼");
const QString clientName = QStringLiteral("王记'老字号'茶庄");
const QString supplierName = QStringLiteral("安徽黄山祁门红茶原产地合作社");

namespace {

// One goods record. Its retail price is written to aMaterial and also copied onto every outbound
// line of that goods.
struct Goods {
    const char* id;
    const char* name;
    const char* pattern;
    const char* origin;
    double retail;
};

// Names and patterns (pack sizes) from short to the longest a line holds.
const Goods goods[] = {
    {"G001", "特级明前西湖龙井茶叶礼盒装（二百五十克）", "250g×2罐/盒 铁罐真空包装", "浙江杭州", 368},
    {"G002", "祁门红茶", "100g/袋", "安徽祁门", 45.5},
    {"G003", "高山云雾绿茶散装一级", "500g/包", "江西婺源", 120},
    {"G004", "福鼎白毫银针白茶饼（三百五十七克）陈年珍藏版", "357g/饼 棉纸包装 竹箬提篮", "福建福鼎", 980},
    {"G005", "普洱熟茶砖", "1kg/砖", "云南勐海", 210},
    {"G006", "安溪铁观音浓香型", "7g×36泡/盒", "福建安溪", 156},
    {"G007", "武夷山大红袍岩茶传统炭焙工艺特级品", "8g×20泡 礼盒", "福建武夷山", 599},
    {"G008", "茉莉花茶", "250g/罐", "广西横县", 38},
    {"G009", "紫砂壶（原矿朱泥西施壶二百毫升）", "200ml 手工", "江苏宜兴", 1280},
    {"G010", "玻璃公道杯", "350ml", "河北沧州", 28.8},
    {"G011", "竹制茶盘", "60×40cm", "浙江安吉", 265},
    {"G012", "黄山毛峰", "125g/盒", "安徽黄山", 88},
    {"G013", "信阳毛尖明前特级嫩芽", "250g/盒", "河南信阳", 176},
    {"G014", "碧螺春", "200g/罐", "江苏苏州", 140},
    {"G015", "青瓷盖碗三件套", "150ml", "浙江龙泉", 66},
    {"FW100001", "上门安装服务费", "次", "", 80},
    {"FW100002", "设备检测维修工时费", "小时", "", 45},
    {"FL0001", "客户返利", "", "", 0},
};

struct Line {
    const char* goods;
    double quantity;
    double price;
    const char* batch;
};

// The outbound bill: two batches of G001 first, then a line of quantity zero,
// the service and the rebate last.
const Line outLines[] = {
    {"G001", 2, 330, "B2401"}, {"G001", 3, 330, "B2402"}, {"G002", 0, 42, ""},     {"G003", 5, 110, ""},
    {"G004", 1, 920, "B2311"}, {"G005", 4, 198.5, ""},    {"G006", 6, 148, ""},    {"G007", 2, 560, ""},
    {"G008", 10, 35.2, ""},    {"G009", 1, 1180, ""},     {"G010", 12, 26, ""},    {"G011", 1, 248, ""},
    {"G012", 8, 82.5, ""},     {"G013", 3, 165, ""},      {"G014", 4, 132, ""},    {"G015", 6, 60, ""},
    {"G002", 20, 42, "B2403"}, {"G008", 2.5, 35.2, ""},   {"FW100001", 1, 80, ""}, {"FL0001", 1, -50, ""},
};

// The stock-in lines follow the outbound goods order with the same batches, and add a
// zero-quantity line (G003) and a fractional one (G012, 2.5).
const Line inLines[] = {
    {"G001", 20, 260, "B2401"},  {"G001", 30, 262.5, "B2402"}, {"G002", 50, 30, ""},  {"G003", 40, 85, ""},
    {"G004", 6, 700, "B2311"},   {"G005", 24, 150, ""},        {"G006", 36, 110, ""}, {"G007", 10, 420, ""},
    {"G008", 100, 24.6, ""},     {"G009", 3, 900, ""},         {"G010", 48, 18, ""},  {"G011", 5, 190, ""},
    {"G012", 60, 60, ""},        {"G013", 30, 128, ""},        {"G014", 40, 100, ""}, {"G015", 24, 45, ""},
    {"G002", 80, 29.5, "B2403"}, {"G003", 0, 85, ""},          {"G006", 12, 112, ""}, {"G012", 2.5, 61, ""},
};

// Stocktaking: book quantity then counted quantity.
const Line checkLines[] = {
    {"G001", 25, 24, "B2401"}, {"G001", 30, 30, "B2402"}, {"G002", 48, 50, ""}, {"G003", 35, 35, ""},
    {"G004", 5, 4, "B2311"},   {"G005", 20, 20, ""},      {"G006", 30, 31, ""}, {"G007", 8, 8, ""},
    {"G008", 90, 88.5, ""},    {"G009", 2, 2, ""},        {"G010", 36, 35, ""}, {"G011", 4, 4, ""},
    {"G012", 52, 52, ""},      {"G013", 27, 26, ""},      {"G014", 36, 36, ""}, {"G015", 18, 20, ""},
    {"G002", 60, 60, "B2403"}, {"G003", 0, 2, ""},        {"G006", 12, 12, ""}, {"G012", 2.5, 2.5, ""},
};

const Line settleLines[] = {
    {"FW100001", 1, 80, ""}, {"FW100002", 2.5, 45, ""}, {"G010", 2, 26, ""},
    {"G011", 1, 248, ""},    {"G015", 3, 60, ""},
};

using Values = std::vector<std::pair<const char*, QVariant>>;

// Holds the connection and the text of the last failed statement. insert builds "<verb> into
// table(columns) values(?,…)" from the value list, so verb can be "insert" or "update or insert".
class Writer {
  public:
    explicit Writer(const QSqlDatabase& connection) : connection_(connection) {}

    // One row, every value a bound parameter.
    bool insert(const QString& verb, const QString& table, const Values& values) {
        QStringList columns;
        QStringList marks;
        for (const auto& value : values) {
            columns << QString::fromLatin1(value.first);
            marks << "?";
        }
        const QString sql =
            verb + " into " + table + "(" + columns.join(",") + ") values(" + marks.join(",") + ")";
        QSqlQuery query(connection_);
        query.prepare(sql);
        for (const auto& value : values)
            query.addBindValue(value.second);
        if (query.exec())
            return true;
        // error_ is overwritten on every failure. Because callers stop at the first failure, it
        // holds that statement and the database's message.
        error_ = sql + "\n" + query.lastError().text();
        return false;
    }
    const QString& error() const { return error_; }

  private:
    QSqlDatabase connection_;
    QString error_;
};

// The tables hold UTF-8 literals, so every char* value passes through here before it is bound.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

} // namespace

// For the five settlement lines this gives 1 × 80 + 2.5 × 45 + 2 × 26 + 1 × 248 + 3 × 60 = 672.5.
double settleTotal() {
    double total = 0;
    for (const Line& line : settleLines)
        total += line.quantity * line.price;
    return total;
}

QString seedPrintBills(const QSqlDatabase& connection) {
    // A copied QSqlDatabase refers to the same connection, so this transaction also covers the
    // Writer's inserts.
    QSqlDatabase db = connection;
    db.transaction();
    Writer w(connection);
    const QDate date(2024, 5, 1);
    // The unit row and business type 1 use update or insert and so replace an existing row. The
    // client and supplier are plain inserts.
    bool ok =
        w.insert("update or insert", "cComUnit",
                 {{"ComUnit_ID", unit},
                  {"ComUnit_Name", unitName},
                  {"Post_Addr", unitAddress},
                  {"Tel", "0571-87654321"}}) &&
        w.insert("insert", "aClient",
                 {{"ComUnit_ID", unit},
                  {"Client_ID", clientId},
                  {"Client_Name", clientName},
                  {"Tel", "0571-1234"}}) &&
        w.insert(
            "insert", "cSupplierCom",
            {{"ComUnit_ID", unit}, {"SupplierCom_ID", supplierId}, {"SupplierCom_Name", supplierName}}) &&
        w.insert("update or insert", "coBizType", {{"oBizType_ID", 1}, {"oBizType_Name", text("批发价")}});
    // Every goods record shares MidType_ID "-", the seed date and Use_Flag "Y"; only the name,
    // pattern, origin and retail price vary.
    for (const Goods& g : goods) {
        ok = ok && w.insert("insert", "aMaterial",
                            {{"Material_ID", text(g.id)},
                             {"Material_Name", text(g.name)},
                             {"Material_Pattern", text(g.pattern)},
                             {"Create_Addr", text(g.origin)},
                             {"MidType_ID", "-"},
                             {"mtInput_Date", date},
                             {"Use_Flag", "Y"},
                             {"Retail_Price", g.retail}});
    }
    // Returns the retail price of the goods with this id, or 0 for an id that is not in goods.
    const auto retail = [](const char* id) {
        for (const Goods& g : goods)
            if (QString::fromLatin1(id) == QString::fromLatin1(g.id))
                return g.retail;
        return 0.0;
    };
    // order runs across both outbound bills, so Order_ID is 1 to 20 for outBill and 21 to 25 for
    // settleBill. RowNo restarts at 1 for each bill.
    int order = 0;
    // A generic lambda, so it accepts both outLines (20 lines) and settleLines (5 lines) as arrays
    // of different sizes.
    const auto outBillLines = [&](const QString& bill, const auto& lines, const QString& invoice) {
        int row = 0;
        for (const Line& line : lines) {
            ++order;
            ++row;
            ok = ok && w.insert("insert", "aOutMemo",
                                {{"ComUnit_ID", unit},
                                 {"Order_ID", order},
                                 {"OutBase_No", bill},
                                 {"RowNo", row},
                                 {"Material_ID", text(line.goods)},
                                 {"PerOut_Num", line.quantity},
                                 {"Out_UnitPrice", line.price},
                                 {"Retail_Price", retail(line.goods)},
                                 {"Batch_No", text(line.batch)},
                                 {"PerOut_Date", date},
                                 {"Client_ID2", clientId},
                                 {"Client_Name", clientName},
                                 {"Invoice_No", invoice},
                                 {"oBizType_ID", 1}});
        }
    };
    outBillLines(outBill, outLines, "FP2405001");
    outBillLines(settleBill, settleLines, "FP2405002");
    int row = 0;
    for (const Line& line : inLines) {
        ++row;
        // List_No, aOrder_ID and the line's place in inLines all follow row, from 1 to 20.
        ok = ok && w.insert("insert", "aAuditor",
                            {{"ComUnit_ID", unit},
                             {"List_No", row},
                             {"aOrder_ID", row},
                             {"InWare_No", inBill},
                             {"In_Date", date},
                             {"Material_ID", text(line.goods)},
                             {"Unit_Price", line.price},
                             {"In_Num", line.quantity},
                             {"Batch_No", text(line.batch)},
                             {"Supplier_Com", supplierId}});
    }
    row = 0;
    for (const Line& line : checkLines) {
        ++row;
        // Remain_Num takes line.quantity and Chk_Num takes line.price, so G001 batch B2401 is
        // booked at 25 and counted at 24.
        ok = ok && w.insert("insert", "aCheck",
                            {{"ComUnit_ID", unit},
                             {"List_No", row},
                             {"Chk_No", checkSheet},
                             {"Chk_Date", date},
                             {"Chk_Man", text("李盘点")},
                             {"Input_Man", text("店长")},
                             {"Input_Date", date},
                             {"Row_No", row},
                             {"Material_ID", text(line.goods)},
                             {"Remain_Num", line.quantity},
                             {"Chk_Num", line.price},
                             {"Batch_No", text(line.batch)}});
    }
    // With ok false, every insert after the failing one was skipped, so w.error() describes the
    // first failure.
    if (!ok) {
        db.rollback();
        return w.error();
    }
    db.commit();
    return {};
}

} // namespace printseed
