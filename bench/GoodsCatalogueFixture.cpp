/*
 * Fills a Firebird database with a made-up goods catalogue in which every value is worked out from
 * a row number, so the public helpers at the end can rebuild any goods item's code, name,
 * abbreviation and barcode without reading the table. fillGoodsCatalogue sets the order: company
 * units, stores, units and classes first, then one PSQL execute block per small class for the
 * goods, then lots, outbound lines and the other recoded tables through fillTable. Those later
 * blocks come from blockOf, whose loop turns row i into goods number g = i mod goods() and its
 * code m, so each row names a goods code the goods step wrote. Every step returns an empty string
 * on success or an error text, and the first error stops the fill.
 */
#include "GoodsCatalogueFixture.h"

#include "core/text/PinyinInitials.h"
#include "platform/db/FbStatement.h"
#include "platform/db/SqlText.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace goodsbench {

namespace {

// Indexed by top class number t, so topNames[0] is the name of class "01"; topClassName reads it
// with no range check.
const char* const topNames[20] = {"食品", "饮料", "酒类", "乳品", "粮油", "调味品", "日化",
                                  "个护", "纸品", "家居", "厨具", "文具", "家电",   "数码",
                                  "服装", "鞋包", "母婴", "玩具", "生鲜", "保健"};

// smallNames[t][s] is the name of small class s under top class t; smallClassName reads it, and
// the goods name, generic name and abbreviations are all built from it.
const char* const smallNames[20][15] = {
    {"饼干", "糖果", "巧克力", "方便面", "罐头", "膨化食品", "坚果", "肉干", "蜜饯", "糕点", "面包", "果冻",
     "海苔", "麦片", "速冻水饺"},
    {"矿泉水", "纯净水", "果汁", "碳酸饮料", "茶饮料", "咖啡", "功能饮料", "乳饮料", "植物蛋白饮料", "凉茶",
     "苏打水", "椰汁", "酸梅汤", "运动饮料", "奶茶"},
    {"白酒", "啤酒", "葡萄酒", "黄酒", "米酒", "果酒", "威士忌", "白兰地", "伏特加", "清酒", "预调酒", "药酒",
     "起泡酒", "梅酒", "露酒"},
    {"纯牛奶", "酸奶", "奶粉", "奶酪", "黄油", "炼乳", "豆奶", "羊奶", "儿童奶", "低脂奶", "早餐奶", "乳酸菌",
     "奶片", "奶油", "复原乳"},
    {"大米", "面粉", "挂面", "调和油", "花生油", "菜籽油", "橄榄油", "小米", "绿豆", "红豆", "糯米", "燕麦",
     "玉米面", "黑米", "薏米"},
    {"酱油", "食醋", "食盐", "白糖", "味精", "鸡精", "料酒", "蚝油", "豆瓣酱", "辣椒酱", "花椒", "胡椒粉",
     "八角", "芝麻酱", "火锅底料"},
    {"洗发水", "护发素", "沐浴露", "香皂", "洗衣粉", "洗衣液", "洗洁精", "牙膏", "牙刷", "漱口水", "洗手液",
     "消毒液", "柔顺剂", "肥皂", "空气清新剂"},
    {"面霜", "乳液", "爽肤水", "洗面奶", "面膜", "防晒霜", "护手霜", "润唇膏", "剃须刀", "卫生巾", "纸尿裤",
     "湿巾", "棉签", "化妆棉", "香水"},
    {"卷纸", "抽纸", "手帕纸", "厨房用纸", "湿厕纸", "餐巾纸", "面巾纸", "擦手纸", "盒装纸", "软抽", "压花纸",
     "迷你纸巾", "纸杯", "纸盘", "保鲜膜"},
    {"毛巾", "浴巾", "拖鞋", "衣架", "收纳箱", "垃圾袋", "保鲜袋", "拖把", "扫帚", "抹布", "晾衣架", "脸盆",
     "水桶", "靠垫", "床单"},
    {"炒锅", "汤锅", "蒸锅", "菜刀", "砧板", "饭碗", "盘子", "筷子", "汤勺", "保温杯", "水壶", "饭盒", "漏勺",
     "锅铲", "油壶"},
    {"中性笔", "圆珠笔", "铅笔", "橡皮", "笔记本", "文件夹", "订书机", "胶水", "剪刀", "直尺", "便利贴",
     "修正带", "荧光笔", "计算器", "美工刀"},
    {"电饭煲", "电水壶", "微波炉", "电磁炉", "豆浆机", "榨汁机", "电风扇", "吹风机", "电熨斗", "加湿器",
     "吸尘器", "电暖器", "电饼铛", "空气炸锅", "咖啡机"},
    {"数据线", "充电器", "移动电源", "耳机", "音箱", "鼠标", "键盘", "优盘", "内存卡", "读卡器", "手机壳",
     "贴膜", "插线板", "电池", "台灯"},
    {"衬衫", "短袖", "卫衣", "外套", "羽绒服", "毛衣", "牛仔裤", "休闲裤", "运动裤", "连衣裙", "半身裙",
     "内衣", "睡衣", "袜子", "帽子"},
    {"运动鞋", "皮鞋", "帆布鞋", "凉鞋", "雪地靴", "双肩包", "手提包", "钱包", "行李箱", "腰包", "斜挎包",
     "鞋垫", "鞋油", "鞋带", "登山鞋"},
    {"婴儿奶粉", "米粉", "奶瓶", "奶嘴", "婴儿湿巾", "婴儿洗护", "爽身粉", "围兜", "婴儿服", "学步鞋", "牙胶",
     "辅食", "婴儿车", "安抚巾", "隔尿垫"},
    {"积木", "拼图", "毛绒玩具", "遥控车", "娃娃", "模型", "益智玩具", "皮球", "水枪", "风筝", "魔方",
     "橡皮泥", "画板", "跳绳", "陀螺"},
    {"苹果", "香蕉", "橙子", "葡萄", "西瓜", "白菜", "土豆", "西红柿", "黄瓜", "鸡蛋", "猪肉", "牛肉", "鸡肉",
     "带鱼", "虾仁"},
    {"维生素", "钙片", "蛋白粉", "鱼油", "蜂蜜", "枸杞", "燕窝", "阿胶", "人参", "孢子粉", "葡萄糖", "益生菌",
     "胶原蛋白", "红枣", "西洋参"},
};

// Made-up makers' names; goods k of a small class is brand k mod 40 and
// variant k / 40 mod 25, so a class of 1,000 has 1,000 different names.
const char* const brands[40] = {"金禾", "康悦", "福瑞", "佳禾", "百润", "华丰", "中广", "天禧",
                                "新悦", "宏润", "顺达", "恒丰", "瑞祥", "东禾", "大信", "永祥",
                                "同乐", "嘉润", "万盛", "美源", "金泉", "富源", "喜乐", "优邦",
                                "绿野", "春禾", "晨曦", "海润", "青禾", "明德", "安康", "鸿福",
                                "德润", "盛源", "利民", "兴隆", "和美", "旺家", "乐享", "雅洁"};

// Picked by k / 40 mod 25, so with the 40 brands every k from 0 to 999 gets its own brand and
// variant pair.
const char* const variants[25] = {"经典装", "家庭装", "礼盒装", "实惠装", "精品",   "特惠装", "升级版",
                                  "尊享装", "小包装", "大包装", "旅行装", "组合装", "原味",   "清香型",
                                  "加强型", "儿童款", "青春版", "豪华装", "简装",   "新品",   "标准装",
                                  "量贩装", "便携装", "袋装",   "盒装"};

// Material_Pattern is picked by k mod 12 within the class, and origins by the global goods number
// g mod 12.
const char* const patterns[12] = {"500g",    "250ml×24", "1L",   "100g×10", "12支装", "2kg",
                                  "350ml×6", "80g",      "1.5L", "200g",    "5kg",    "30片"};

const char* const origins[12] = {"广州", "上海", "北京", "杭州", "成都", "武汉",
                                 "青岛", "厦门", "南京", "天津", "重庆", "西安"};

// Unit IDs are written as the index plus one ("1" to "8"); unitOfTop holds those IDs, so top class
// 0 gets unit "3", which is units[2].
const char* const units[8] = {"盒", "瓶", "袋", "个", "支", "件", "包", "箱"};

// The unit of measure of a top class's goods.
const int unitOfTop[20] = {3, 2, 2, 1, 3, 2, 2, 1, 7, 4, 4, 5, 4, 4, 6, 6, 1, 1, 3, 1};

// The modulus for a lot's StorePos_ID (1 + i mod 5); it matches the five store positions that
// classesAndUnits creates under each company unit.
constexpr int lotsPerStore = 5;

// Turns the UTF-8 literals in these tables into QString; every Chinese text is passed through it
// before quoting.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// decode(<selector>, 0, v0, 1, v1, ...) over quoted texts.
QString decodeOf(const QString& selector, const QStringList& values) {
    // For example, decodeOf("mod(:k, 12)", patterns) gives decode(mod(:k, 12), 0, '500g', 1,
    // '250ml×24', ...), so the selector must yield 0 to values.size() - 1.
    QString sql = "decode(" + selector;
    for (int i = 0; i < values.size(); ++i)
        sql += ", " + QString::number(i) + ", " + db::quote(values[i]);
    return sql + ")";
}

// Takes the array size as N from the array's type, so each table is copied in full and in order.
template <int N> QStringList textsOf(const char* const (&texts)[N]) {
    QStringList list;
    for (const char* text : texts)
        list << u(text);
    return list;
}

// Keeps the order of its input, so a decode built over these abbreviations picks the one that
// belongs to the name chosen by the same selector.
QStringList initialsOf(const QStringList& texts) {
    QStringList list;
    for (const QString& text : texts)
        list << TMVars::MakeAbbreviationOfLength(text, 30);
    return list;
}

// Cuts the statement to 600 characters so a failing execute block of 1,000 inserts does not flood
// the report.
QString failure(const QString& sql, const QSqlQuery& query) {
    return sql.left(600) + "\n" + query.lastError().text();
}

// Runs one statement and returns an empty string on success, or the statement head and the
// driver's error.
QString exec(QSqlDatabase& connection, const QString& sql) {
    QSqlQuery query(connection);
    return query.exec(sql) ? QString() : failure(sql, query);
}

// The PSQL expression of the code of goods number :g.
QString codeExpression(const CatalogueShape& shape) {
    // With smallClasses 15 and goodsPerClass 1000, perTop is 15000 and g = 123456 gives "09"
    // (123456 / 15000 + 1), "04" (mod(123, 15) + 1) and "0457", which is "09040457", the same as
    // goodsCode.
    const int perTop = shape.smallClasses * shape.goodsPerClass;
    return QString("lpad(cast(:g / %1 + 1 as varchar(2)), 2, '0') || "
                   "lpad(cast(mod(:g / %2, %3) + 1 as varchar(2)), 2, '0') || "
                   "lpad(cast(mod(:g, %2) + 1 as varchar(4)), 4, '0')")
        .arg(perTop)
        .arg(shape.goodsPerClass)
        .arg(shape.smallClasses);
}

QString classesAndUnits(QSqlDatabase& connection, const CatalogueShape& shape) {
    // Two company units, and a block that creates store positions 1 to 5 named '库' plus the number
    // under each of them, so every StorePos_ID from 1 to 5 exists for both units.
    QStringList statements{"insert into cComUnit(ComUnit_ID,ComUnit_Name) values('01','总店')",
                           "insert into cComUnit(ComUnit_ID,ComUnit_Name) values('02','分店')",
                           "execute block as declare u integer = 1; declare s integer; begin "
                           "while (u <= 2) do begin s = 1; while (s <= 5) do begin "
                           "insert into aStorePos(ComUnit_ID,StorePos_ID,StorePos_Name) "
                           "values('0' || :u, :s, '库' || :s); s = s + 1; end u = u + 1; end end"};
    for (int i = 0; i < 8; ++i)
        statements << "insert into cMaterialUnit(MaterialUnit_ID,MaterialUnit_Name) values(" +
                          db::quote(QString::number(i + 1)) + "," + db::quote(u(units[i])) + ")";
    // Every small class is written under MidType_ID '-', the same middle class the goods rows and
    // the bench use.
    for (int t = 0; t < shape.topClasses; ++t) {
        statements << "insert into cMaterialBigType(MaterialBigType_ID,MaterialBigType_Name) values(" +
                          db::quote(topClassId(t)) + "," + db::quote(topClassName(t)) + ")";
        for (int s = 0; s < shape.smallClasses; ++s)
            statements << "insert into cMaterialTinyType(MaterialBigType_ID,MidType_ID,MaterialTinyType_ID,"
                          "MaterialTinyType_Name) values(" +
                              db::quote(topClassId(t)) + ",'-'," + db::quote(smallClassId(s)) + "," +
                              db::quote(smallClassName(t, s)) + ")";
    }
    // Runs the statements in order and stops at the first one that fails; nothing here opens a
    // transaction, so rows already written stay.
    for (const QString& sql : statements)
        if (const QString error = exec(connection, sql); !error.isEmpty())
            return error;
    return {};
}

// One small class's goods in one statement. The barcode is "69", ten digits
// that differ for every goods number, and the EAN-13 check digit.
QString smallClassGoods(const CatalogueShape& shape, int t, int s) {
    // The .arg calls below fill %1 to %18 in order; %16 and %17 add the Lowest_Num column and its
    // value only when warningColumns is set, and %18 is the IsAgentSale value.
    const QString small = smallClassName(t, s);
    const QStringList brandNames = textsOf(brands);
    const QStringList variantNames = textsOf(variants);
    const QString brand = "mod(:k, 40)";
    const QString variant = "mod(:k / 40, 25)";
    // The global goods number of the class's first item: top 8, small 3 with 15 classes of 1000
    // gives (8 * 15 + 3) * 1000 = 123000, so g = first + k.
    const int first = (t * shape.smallClasses + s) * shape.goodsPerClass;
    // The loop computes the same barcode as goodsBarcode, using bigint so g * 7919 cannot
    // overflow. The check loop runs n from 1, so even n is an even position and is weighted 3,
    // which matches index n % 2 == 1 in the C++. The name is brand || small class || variant and
    // M_Abbr joins the three parts' abbreviations. Cost is (100 + mod(g * 37, 9900)) / 100, so g =
    // 1 gives 1.37, retail 1.71 and job price 1.51.
    return QString("execute block as declare k integer = 0; declare g integer; declare n integer; "
                   "declare c integer; declare d varchar(13); begin while (k < %1) do begin "
                   "g = %2 + :k; "
                   "d = '69' || lpad(cast(mod(cast(:g as bigint) * 7919 + 104729, 10000000000) as "
                   "varchar(10)), 10, "
                   "'0'); "
                   "c = 0; n = 1; while (n <= 12) do begin "
                   "c = c + cast(substring(:d from :n for 1) as integer) * iif(mod(:n, 2) = 0, 3, 1); "
                   "n = n + 1; end "
                   "d = :d || mod(10 - mod(:c, 10), 10); "
                   "insert into aMaterial(Material_ID,Material_Name,M_Abbr,Material_BigType,MidType_ID,"
                   "Material_TinyType,Material_Unit,Material_Pattern,Gen_Name,Gen_Abbr,Create_Addr,Bar_No,"
                   "Cost_Price,Retail_Price,Job_Price,Use_Flag,IsAgentSale,mtInput_Date%16) values(%3, "
                   "%4 || %5 || %6, %7 || %8 || %9, %10, '-', %11, %12, %13, %5, %14, %15, :d, "
                   "(100 + mod(:g * 37, 9900)) / 100e0, round((100 + mod(:g * 37, 9900)) * 1.25e0 / 100, 2), "
                   "round((100 + mod(:g * 37, 9900)) * 1.1e0 / 100, 2), 'Y', %18, "
                   "dateadd(mod(:g, 700) day to date '2024-01-01')%17); "
                   "k = k + 1; end end")
        .arg(shape.goodsPerClass)
        .arg(first)
        .arg(db::quote(topClassId(t) + smallClassId(s)) + " || lpad(cast(:k + 1 as varchar(4)), 4, '0')")
        .arg(decodeOf(brand, brandNames))
        .arg(db::quote(small))
        .arg(decodeOf(variant, variantNames))
        .arg(decodeOf(brand, initialsOf(brandNames)))
        .arg(db::quote(TMVars::MakeAbbreviationOfLength(small, 30)))
        .arg(decodeOf(variant, initialsOf(variantNames)))
        .arg(db::quote(topClassId(t)))
        .arg(db::quote(smallClassId(s)))
        .arg(db::quote(QString::number(unitOfTop[t])))
        .arg(decodeOf("mod(:k, 12)", textsOf(patterns)))
        .arg(db::quote(TMVars::MakeAbbreviation(small)))
        .arg(decodeOf("mod(:g, 12)", textsOf(origins)))
        .arg(shape.warningColumns ? QString(",Lowest_Num") : QString())
        .arg(shape.warningColumns ? QString(", iif(mod(:g, 3) = 0, 2 + mod(:g / 3, 4), 0)") : QString())
        .arg(shape.agentSaleEvery > 0 ? QString("iif(mod(:g, %1) = 0, '是', '否')").arg(shape.agentSaleEvery)
                                      : QString("'否'"));
}

// All goods go in one transaction: a failing class block rolls back every class written before it,
// and a failed commit is reported as an error.
QString goodsRows(QSqlDatabase& connection, const CatalogueShape& shape) {
    if (!connection.transaction())
        return "transaction: " + connection.lastError().text();
    for (int t = 0; t < shape.topClasses; ++t)
        for (int s = 0; s < shape.smallClasses; ++s)
            if (const QString error = exec(connection, smallClassGoods(shape, t, s)); !error.isEmpty()) {
                connection.rollback();
                return error;
            }
    return connection.commit() ? QString() : "commit: " + connection.lastError().text();
}

// Row :i of a table names goods :g = i mod goods: the first `goods` rows
// name every goods item once in code order, later rows start over.
QString goodsOfRow(const CatalogueShape& shape) {
    // With 300000 goods, row i = 300001 names g = 1 and so the code of goods 1; the block declares
    // g and m before this text runs.
    return QString("g = mod(:i, %1); m = %2; ").arg(shape.goods()).arg(codeExpression(shape));
}

// The number of outbound line :i's client: 0 to namedClients - 1, or 0 to
// 4999 for the unnamed ones.
QString clientNumberOfLine(const CatalogueShape& shape) {
    // With named clients, twenty lines in a row share a client and the numbers cycle through
    // namedClients; without them, ten lines share one of 5000 numbers.
    return shape.namedClients > 0 ? QString("mod(:i / 20, %1)").arg(shape.namedClients)
                                  : QString("mod(:i / 10, 5000)");
}

// The digits of a named client's number.
int clientDigits(const CatalogueShape& shape) {
    // At least three digits: namedClients 50 gives "KH001" to "KH050", while 1200 widens them to
    // four digits, "KH0001".
    return std::max(3, int(QString::number(shape.namedClients).size()));
}

// The value for line :i: the member's when the line is the member's.
QString orMember(const CatalogueShape& shape, const QString& member, const QString& other) {
    // With memberEvery 0 or less no line is a member's; otherwise every line with i mod
    // memberEvery = 0 takes the member's value.
    if (shape.memberEvery <= 0)
        return other;
    return QString("iif(mod(:i, %1) = 0, %2, %3)").arg(shape.memberEvery).arg(member, other);
}

// The client of outbound line :i and, with named clients or a member, its
// name column and value.
QString clientOfLine(const CatalogueShape& shape) {
    // Unnamed clients become 'C' plus a number from 0 to 4999; named ones 'KH' plus the padded
    // number from one.
    const QString client = shape.namedClients <= 0
                               ? QString("'C' || mod(:i / 10, 5000)")
                               : QString("'KH' || lpad(cast(%1 + 1 as varchar(%2)), %2, '0')")
                                     .arg(clientNumberOfLine(shape))
                                     .arg(clientDigits(shape));
    return orMember(shape, db::quote(memberClient()), client);
}

QString clientNameColumn(const CatalogueShape& shape) {
    // The column list and clientNameOfLine's value list must agree: both are present exactly when
    // there are named clients or members.
    return shape.namedClients > 0 || shape.memberEvery > 0 ? QString(",Client_Name") : QString();
}

QString clientNameOfLine(const CatalogueShape& shape) {
    if (shape.namedClients <= 0 && shape.memberEvery <= 0)
        return {};
    // Without named clients, only member lines get a name and every other line writes null.
    const QString name = shape.namedClients > 0
                             ? QString("'客户' || lpad(cast(%1 + 1 as varchar(%2)), %2, '0')")
                                   .arg(clientNumberOfLine(shape))
                                   .arg(clientDigits(shape))
                             : QString("null");
    return ", " + orMember(shape, "'会员0001'", name);
}

// The sales analysis columns of outbound line :i and their values (see
// CatalogueShape::sellers); none without salesmen.
QString salesColumns(const CatalogueShape& shape) {
    // The six columns must match the six values of salesValuesOfLine, in the same order.
    return shape.sellers > 0
               ? QString(",Co_Seller,oBillType_ID,ClientType_ID,Client_Property,CardFee,InvoiceFee")
               : QString();
}

QString salesValuesOfLine(const CatalogueShape& shape) {
    if (shape.sellers <= 0)
        return {};
    // A client's parity chooses its type: even numbers get '01' and '零售', odd ones '03' and '批发',
    // member lines '01' and '会员'. The seller number is padded into varchar(2), so it holds only up
    // to 99 sellers.
    const QString evenClient = "mod(" + clientNumberOfLine(shape) + ", 2) = 0";
    return QString(", '业务员' || lpad(cast(mod(:i / 20, %1) + 1 as varchar(2)), 2, '0'), 1, %2, %3, "
                   "iif(mod(:i, 4) = 0, 0.35, 0), iif(mod(:i, 3) = 0, 0.66, 0)")
        .arg(shape.sellers)
        .arg(orMember(shape, "'01'", "iif(" + evenClient + ", '01', '03')"),
             orMember(shape, "'会员'", "iif(" + evenClient + ", '零售', '批发')"));
}

// The table's indexes that no key or constraint owns.
QStringList plainIndexesOf(QSqlDatabase& connection, const QString& table) {
    QSqlQuery query(connection);
    // Also skips system indexes and ones already inactive, so fillTable turns active again only
    // the indexes it turned off.
    query.exec("select trim(i.RDB$INDEX_NAME) from RDB$INDICES i where i.RDB$RELATION_NAME = " +
               db::quote(table.toUpper()) +
               " and coalesce(i.RDB$SYSTEM_FLAG, 0) = 0 and coalesce(i.RDB$INDEX_INACTIVE, 0) = 0 "
               "and not exists(select 1 from RDB$RELATION_CONSTRAINTS c where c.RDB$INDEX_NAME = "
               "i.RDB$INDEX_NAME)");
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

} // namespace

// Building an index once over the rows is faster than keeping it up row by row.
QString fillTable(QSqlDatabase& connection, const QString& table, const QString& sql) {
    // Every plain index is turned off before the fill and each one is turned on again even when
    // the fill failed.
    const QStringList indexes = plainIndexesOf(connection, table);
    for (const QString& index : indexes)
        if (const QString error = db::execFirebirdStatement(connection, "alter index " + index + " inactive");
            !error.isEmpty())
            return error;
    // The fill's own error is kept ahead of any error from turning an index back on; among those,
    // the first one is kept.
    QString error = exec(connection, sql);
    for (const QString& index : indexes)
        if (const QString failed = db::execFirebirdStatement(connection, "alter index " + index + " active");
            error.isEmpty())
            error = failed;
    return error;
}

QString blockOf(const CatalogueShape& shape, int rows, const QString& insert) {
    // The insert text is given without a terminator; this appends the semicolon after it. m is
    // varchar(15), wider than the eight-character codes.
    return QString("execute block as declare i integer = 0; declare g integer; declare m varchar(15); "
                   "begin while (i < %1) do begin %2%3; i = i + 1; end end")
        .arg(rows)
        .arg(goodsOfRow(shape))
        .arg(insert);
}

namespace {

// The date expiringFrom as a PSQL literal.
QString expiringFromLiteral(const CatalogueShape& shape) {
    // Formatted as yyyy-MM-dd inside a quoted PSQL date literal, the form the dateadd expressions
    // expect.
    return "date " + db::quote(shape.expiringFrom.toString("yyyy-MM-dd"));
}

// The first ledger day as a PSQL literal of the kind ("date", "timestamp").
QString ledgerFromLiteral(const CatalogueShape& shape, const char* kind) {
    // kind must be a PSQL type keyword such as "date" or "timestamp"; outbound lines need a
    // timestamp, lots a date.
    return QLatin1String(kind) + " " + db::quote(shape.ledgerFrom.toString("yyyy-MM-dd"));
}

// Lot i: unit 1 + i mod 2, store 1 + i mod 5, 2 in and 1 out, so every lot
// holds one.
QString lots(const CatalogueShape& shape) {
    // Without warning columns the single extra value is '' for Batch_No.
    QString columns;
    QString values = ", ''";
    if (shape.warningColumns) {
        const QString from = expiringFromLiteral(shape);
        columns = ",Valid_Date,Create_Date";
        // Batch_No is 'P' plus i / goods / 2, so with 300000 goods rows 0 to 599999 are P0. Every
        // tenth lot's Valid_Date, an eight-digit text without dashes, falls 0 to 89 days after
        // expiringFrom and the rest fall 365 to 1064 days after; Create_Date lies 400 to 101 days
        // before it.
        values =
            QString(", 'P' || (:i / %1 / 2), replace(cast(dateadd(iif(mod(:i, 10) = 0, mod(:i / 10, 90), "
                    "365 + mod(:i, 700)) day to %2) as varchar(10)), '-', ''), "
                    "cast(dateadd(-400 + mod(:i, 300) day to %2) as timestamp)")
                .arg(shape.goods())
                .arg(from);
    }
    // Company unit alternates by i mod 2, List_No is i, ten lots share one 'RK' bill, In_Date
    // spreads over 730 days, and In_Num 2 with Out_Num 1 leaves each lot holding one.
    return blockOf(
        shape, shape.lotRows,
        "insert into aAuditor(ComUnit_ID,List_No,InWare_No,aOrder_ID,Material_ID,StorePos_ID,In_Date,"
        "Unit_Price,In_Num,Out_Num,Back_Num,Audit_State,iBillType_ID,Batch_No" +
            columns +
            ") values("
            "'0' || (1 + mod(:i, 2)), :i, 'RK' || (:i / 10), 1, :m, 1 + mod(:i, " +
            QString::number(lotsPerStore) + "), dateadd(mod(:i, 730) day to " +
            ledgerFromLiteral(shape, "date") + "), 7, 2, 1, 0, 'V', 1" + values + ")");
}

QString outbound(const CatalogueShape& shape) {
    // Ten lines share a bill ('XS' plus i / 10), a day, a company unit and a store, and RowNo runs
    // 1 to 10 within the bill.
    const QString day = "dateadd(mod(:i / 10, 730) day to " + ledgerFromLiteral(shape, "timestamp") + ")";
    const QString columns = shape.warningColumns ? ",Input_Man,Input_Date,Input_Time" : "";
    const QString values =
        shape.warningColumns ? ", '收银员' || mod(:i / 10, 6), " + day + ", mod(:i / 7300, 24)" : QString();
    return blockOf(shape, shape.outboundRows,
                   "insert into aOutMemo(ComUnit_ID,Order_ID,OutBase_No,RowNo,Material_ID,PerOut_Num,"
                   "PerOut_Date,Out_UnitPrice,Retail_Price,Unit_Price,OStorePos_ID,Client_ID2,CurState,"
                   "Audit_State" +
                       columns + clientNameColumn(shape) + salesColumns(shape) +
                       ") values('0' || (1 + mod(:i / 10, 2)), :i, 'XS' || (:i / 10), 1 + mod(:i, 10), "
                       ":m, 1, " +
                       day +
                       ", 11, 12.5, 7, "
                       "1 + mod(:i / 10, 5), " +
                       clientOfLine(shape) + ", 'S', 'V'" + values + clientNameOfLine(shape) +
                       salesValuesOfLine(shape) + ")");
}

// One table column as read from the system tables, just as much as valueOf needs to pick a value.
struct ColumnInfo {
    QString name;
    int type = 0;
    int length = 0;
    bool notNull = false;
    // Such columns are never given a value in the insert.
    bool filledBySystem = false; // computed or identity
};

QList<ColumnInfo> columnsOf(QSqlDatabase& connection, const QString& table) {
    QSqlQuery query(connection);
    // The length is the character length when there is one, else the byte length; NOT NULL counts
    // when set on either the column or its domain.
    query.exec("select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
               "coalesce(f.RDB$CHARACTER_LENGTH, f.RDB$FIELD_LENGTH), "
               "coalesce(rf.RDB$NULL_FLAG, f.RDB$NULL_FLAG, 0), "
               "iif(f.RDB$COMPUTED_BLR is null and rf.RDB$IDENTITY_TYPE is null, 0, 1) "
               "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
               "where rf.RDB$RELATION_NAME = " +
               db::quote(table.toUpper()) + " order by rf.RDB$FIELD_POSITION");
    QList<ColumnInfo> columns;
    while (query.next())
        columns.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(),
                        query.value(3).toInt() != 0, query.value(4).toInt() != 0});
    return columns;
}

// The columns of the table's primary key and unique keys and indexes.
QStringList keyColumnsOf(QSqlDatabase& connection, const QString& table) {
    QSqlQuery query(connection);
    // Counts a column from any unique index, so a nullable column that takes part in a key still
    // gets a value from valueOf.
    query.exec("select distinct trim(s.RDB$FIELD_NAME) from RDB$INDICES i "
               "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
               "where i.RDB$RELATION_NAME = " +
               db::quote(table.toUpper()) + " and i.RDB$UNIQUE_FLAG = 1");
    QStringList columns;
    while (query.next())
        columns << query.value(0).toString();
    return columns;
}

bool tableExists(QSqlDatabase& connection, const QString& table) {
    QSqlQuery query(connection);
    // True when the table exists; fillGoodsCatalogue uses it to skip recoded tables this database
    // lacks.
    query.exec("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = " + db::quote(table.toUpper()));
    return query.next();
}

// The value a column of row :i takes: the goods code, the unit, a store;
// else, for a column that must hold one, a value of its type that differs
// from row to row where the type allows.
QString valueOf(const ColumnInfo& column, bool key) {
    // The code treats field types 14 and 37 as text and 7, 8 and 16 as integers.
    const QString name = column.name.toUpper();
    const bool text = column.type == 14 || column.type == 37;
    const bool integer = column.type == 7 || column.type == 8 || column.type == 16;
    // These three checks come before the nullable test, so goods, company unit and store columns
    // are filled even when they may be null.
    if (name == "MATERIAL_ID")
        return ":m";
    if (name == "COMUNIT_ID" && text)
        return "'0' || (1 + mod(:i, 2))";
    if (name.endsWith("STOREPOS_ID") && integer)
        return "1 + mod(:i, 5)";
    // An empty result means the column is left out of the insert.
    if (!column.notNull && !key)
        return {};
    switch (column.type) {
    case 7:
        return "mod(:i, 32000)";
    case 8:
    case 16:
        return ":i";
    case 10:
    case 27:
        return "1 + mod(:i, 10)";
    case 12:
        return "dateadd(mod(:i, 730) day to date '2024-01-01')";
    case 35:
        return "dateadd(mod(:i, 730) day to timestamp '2024-01-01')";
    case 13:
        return "time '12:00:00'";
    case 23:
        return "false";
    case 14:
    case 37:
        // Short text columns take the number's last digits: length 4 and i = 12345 give '2345', so
        // such values repeat every 10^length rows.
        return column.length >= 7 ? QString("cast(:i as varchar(12))")
                                  : QString("right(cast(:i as varchar(12)), %1)").arg(column.length);
    default:
        // A required column of any other type is left out as well.
        return {};
    }
}

QString otherRows(QSqlDatabase& connection, const CatalogueShape& shape, const QString& table) {
    // The insert names only the columns that got a value, in the order of the table's columns.
    const QStringList keys = keyColumnsOf(connection, table);
    QStringList names;
    QStringList values;
    for (const ColumnInfo& column : columnsOf(connection, table)) {
        if (column.filledBySystem)
            continue;
        const QString value = valueOf(column, keys.contains(column.name, Qt::CaseInsensitive));
        if (value.isEmpty())
            continue;
        names << column.name;
        values << value;
    }
    return blockOf(shape, shape.otherRecodedRows,
                   "insert into " + table + "(" + names.join(',') + ") values(" + values.join(',') + ")");
}

} // namespace

QString topClassId(int t) {
    // t = 0 gives "01" and t = 19 gives "20"; smallClassId pads the same way.
    return QString::number(t + 1).rightJustified(2, '0');
}

QString smallClassId(int s) {
    return QString::number(s + 1).rightJustified(2, '0');
}

QString topClassName(int t) {
    return u(topNames[t]);
}

QString smallClassName(int t, int s) {
    return u(smallNames[t][s]);
}

namespace {

struct GoodsPlace {
    // Worked out by placeOf: top class t, small class s within it and item k within the small
    // class.
    int t, s, k;
};

GoodsPlace placeOf(const CatalogueShape& shape, int g) {
    // g = 123456 with 15 classes of 1000 gives t = 8, s = 123 mod 15 = 3, k = 456, the same split
    // codeExpression makes in PSQL.
    return {g / (shape.smallClasses * shape.goodsPerClass), g / shape.goodsPerClass % shape.smallClasses,
            g % shape.goodsPerClass};
}

} // namespace

QString goodsCode(const CatalogueShape& shape, int g) {
    const GoodsPlace p = placeOf(shape, g);
    return topClassId(p.t) + smallClassId(p.s) + QString::number(p.k + 1).rightJustified(4, '0');
}

QString goodsName(const CatalogueShape& shape, int g) {
    const GoodsPlace p = placeOf(shape, g);
    // k = 456 gives brand 456 mod 40 = 16 and variant 456 / 40 mod 25 = 11, so g = 123456 is
    // "同乐厨房用纸组合装".
    return u(brands[p.k % 40]) + smallClassName(p.t, p.s) + u(variants[p.k / 40 % 25]);
}

QString goodsAbbreviation(const CatalogueShape& shape, int g) {
    // The bench's fill check compares this with M_Abbr as the SQL built it from the abbreviations
    // of the three parts.
    return TMVars::MakeAbbreviationOfLength(goodsName(shape, g), 30);
}

QString goodsBarcode(int g) {
    // qint64 keeps g * 7919 from overflowing int for large g. g = 0 gives "690000104729"; its
    // digits weighted 1 and 3 sum to 88, so the check digit is (10 - 8) % 10 = 2 and the barcode
    // is "6900001047292".
    const QString digits =
        "69" + QString::number((qint64(g) * 7919 + 104729) % 10000000000LL).rightJustified(10, '0');
    int sum = 0;
    for (int n = 0; n < 12; ++n)
        sum += digits[n].digitValue() * (n % 2 == 1 ? 3 : 1);
    return digits + QString::number((10 - sum % 10) % 10);
}

QString memberClient() {
    // The client code written on member lines by clientOfLine.
    return "HY0001";
}

QStringList otherRecodedTables() {
    // Tables missing from the database are skipped by fillGoodsCatalogue; each one present gets
    // otherRecodedRows rows.
    return {"aCheck",      "aCraft",     "aHold",      "aIndent",   "aMateGroup", "aOutPrice",
            "aPact",       "aReceipt",   "aRemainNum", "aMateFlow", "aMateSel",   "aSaleInvoice",
            "aBuyInvoice", "rSalePrize", "bCarSubFix", "bSettle",   "gMediCare",  "gNotQuaMedi",
            "gReciCn",     "gReciWest",  "gReciFee"};
}

QString fillGoodsCatalogue(QSqlDatabase& connection, const CatalogueShape& shape) {
    // Units, stores and classes come before the goods, and the goods before every table whose rows
    // name goods codes; the first error ends the fill and later steps do not run.
    if (QString error = classesAndUnits(connection, shape); !error.isEmpty())
        return error;
    if (QString error = goodsRows(connection, shape); !error.isEmpty())
        return error;
    if (QString error = fillTable(connection, "aAuditor", lots(shape)); !error.isEmpty())
        return error;
    if (QString error = fillTable(connection, "aOutMemo", outbound(shape)); !error.isEmpty())
        return error;
    for (const QString& table : otherRecodedTables()) {
        if (!tableExists(connection, table))
            continue;
        if (QString error = fillTable(connection, table, otherRows(connection, shape, table));
            !error.isEmpty())
            return error;
    }
    return {};
}

} // namespace goodsbench
